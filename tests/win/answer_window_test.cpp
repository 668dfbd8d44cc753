// The second start's answer window: it asks the system to let exactly the answer through from
// a lower integrity level, and it hears the answer posted to it, not a thread message.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "system/answer_window.h"

namespace velmora {
namespace {

struct Allowed {
  HWND window;
  UINT message;
};
std::vector<Allowed> gAllowed;

void RecordAllow(HWND window, UINT message) { gAllowed.push_back({window, message}); }

TEST(AnswerWindow, LetsExactlyTheAnswerThrough) {
  gAllowed.clear();
  const UINT answer = RegisterWindowMessageW(L"Velmora.Test.Answer");
  AnswerWindow window;
  ASSERT_TRUE(window.Create(answer, RecordAllow));
  ASSERT_NE(window.hWnd(), nullptr);
  ASSERT_EQ(gAllowed.size(), 1u);
  EXPECT_EQ(gAllowed[0].window, window.hWnd());
  EXPECT_EQ(gAllowed[0].message, answer);
}

TEST(AnswerWindow, HearsTheAnswerPostedToItAlone) {
  const UINT answer = RegisterWindowMessageW(L"Velmora.Test.Answer");
  AnswerWindow window;
  ASSERT_TRUE(window.Create(answer, RecordAllow));
  EXPECT_FALSE(window.Answered()) << "nothing posted yet";

  const struct {
    const char* what;
    bool toWindow;
    UINT message;
    bool answered;
  } cases[] = {
      {"the answer, posted to the window", true, answer, true},
      {"another message to the window", true, WM_USER + 7, false},
      {"the answer as a thread message", false, answer, false},
  };
  for (const auto& c : cases) {
    if (c.toWindow) {
      ASSERT_TRUE(PostMessageW(window.hWnd(), c.message, 0, 0)) << c.what;
    } else {
      ASSERT_TRUE(PostThreadMessageW(GetCurrentThreadId(), c.message, 0, 0)) << c.what;
    }
    EXPECT_EQ(window.Answered(), c.answered) << c.what;
    EXPECT_FALSE(window.Answered()) << c.what << ": taken once";
  }
}

}  // namespace
}  // namespace velmora
