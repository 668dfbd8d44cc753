#include "tray/tray.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "windows/constants.h"
#include "windows/toolkit.h"

namespace velmora {
namespace {

TEST(TrayData, TipIsTheTextOneNulThenBlanks) {
  NotifyIconDataV1 data = {};
  std::memset(data.szTip, 'x', sizeof data.szTip);
  FillTrayTip(data, "Velmora v1.4");
  EXPECT_EQ(std::string(data.szTip, 12), "Velmora v1.4");
  EXPECT_EQ(data.szTip[12], '\0');
  EXPECT_EQ(std::string(data.szTip + 13, 51), std::string(51, ' '));
}

TEST(TrayData, LongTipIsCutSoItsNulStillFits) {
  NotifyIconDataV1 data = {};
  const std::string text(80, 'a');
  FillTrayTip(data, text);
  EXPECT_EQ(std::string(data.szTip, 63), std::string(63, 'a'));
  EXPECT_EQ(data.szTip[63], '\0');
  FillTrayTip(data, "");
  EXPECT_EQ(data.szTip[0], '\0');
  EXPECT_EQ(data.szTip[1], ' ');
}

// A form that records what the tray's window procedure asks of it.
class FakeForm final : public TrayHost {
 public:
  HWND hWnd() const noexcept override { return nullptr; }
  HICON Icon() const noexcept override { return nullptr; }
  void Show() noexcept override {
    calls.push_back("Show");
    visible = true;
  }
  void Hide() noexcept override {
    calls.push_back("Hide");
    visible = false;
  }
  bool Visible() const noexcept override { return visible; }
  int WindowState() const noexcept override { return state; }
  void SetWindowState(int value) noexcept override {
    calls.push_back("WindowState=" + std::to_string(value));
    state = value;
  }
  int LastState() const noexcept override { return lastState; }
  void SetFocus() noexcept override { calls.push_back("SetFocus"); }
  void PopupMenu(const Menu& menu) noexcept override {
    calls.push_back(&menu == TrayMenu ? "PopupMenu(TrayMenu)" : "PopupMenu(other)");
  }

  std::vector<std::string> calls;
  bool visible = true;
  int state = kStateNormal;
  int lastState = kStateNormal;
};

struct PassedOn {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};
std::vector<PassedOn> gPassedOn;
constexpr LRESULT kPreviousResult = 4242;

LRESULT CALLBACK PreviousProcedure(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
  gPassedOn.push_back({message, wParam, lParam});
  return kPreviousResult;
}

class TrayWindowProcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gPassedOn.clear();
    HookedForm = &form;
    TrayMenu = &menu;
    OldWindowProc = &PreviousProcedure;
  }
  void TearDown() override {
    HookedForm = nullptr;
    TrayMenu = nullptr;
    OldWindowProc = nullptr;
  }
  LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) {
    return TrayWindowProc(nullptr, message, wParam, lParam);
  }

  FakeForm form;
  Menu menu;
};

using Calls = std::vector<std::string>;

TEST_F(TrayWindowProcTest, LeftClickShowsAndFocuses) {
  form.visible = false;
  EXPECT_EQ(Send(kTrayCallback, 0, WM_LBUTTONUP), 0);
  EXPECT_EQ(form.calls, (Calls{"Show", "SetFocus"}));
  EXPECT_TRUE(gPassedOn.empty());
}

TEST_F(TrayWindowProcTest, LeftClickOnAMinimisedFormRestoresItsLastState) {
  form.state = kStateMinimized;
  form.lastState = kStateMaximized;
  EXPECT_EQ(Send(kTrayCallback, 0, WM_LBUTTONUP), 0);
  EXPECT_EQ(form.calls, (Calls{"Show", "WindowState=2", "SetFocus"}));
}

TEST_F(TrayWindowProcTest, RightClickPopsUpTheTrayMenu) {
  EXPECT_EQ(Send(kTrayCallback, 0, WM_RBUTTONUP), 0);
  EXPECT_EQ(form.calls, (Calls{"PopupMenu(TrayMenu)"}));
  EXPECT_TRUE(gPassedOn.empty());
}

TEST_F(TrayWindowProcTest, OtherIconNoticesGoOnUnchanged) {
  for (LPARAM notice : {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_LBUTTONDBLCLK, WM_MOUSEMOVE,
                        WM_MBUTTONUP}) {
    gPassedOn.clear();
    EXPECT_EQ(Send(kTrayCallback, 7, notice), kPreviousResult);
    ASSERT_EQ(gPassedOn.size(), 1u);
    EXPECT_EQ(gPassedOn[0].message, kTrayCallback);
    EXPECT_EQ(gPassedOn[0].wParam, 7u);
    EXPECT_EQ(gPassedOn[0].lParam, notice);
  }
  EXPECT_TRUE(form.calls.empty());
}

TEST_F(TrayWindowProcTest, SystemMinimiseHides) {
  EXPECT_EQ(Send(WM_SYSCOMMAND, SC_MINIMIZE, 0), 0);
  EXPECT_EQ(form.calls, (Calls{"Hide"}));
  EXPECT_TRUE(gPassedOn.empty());
}

TEST_F(TrayWindowProcTest, SystemRestoreShowsOnlyAHiddenForm) {
  form.visible = false;
  EXPECT_EQ(Send(WM_SYSCOMMAND, SC_RESTORE, 0), 0);
  EXPECT_EQ(form.calls, (Calls{"Show"}));
  EXPECT_TRUE(gPassedOn.empty());

  form.calls.clear();
  EXPECT_EQ(Send(WM_SYSCOMMAND, SC_RESTORE, 0), kPreviousResult);  // now visible
  EXPECT_TRUE(form.calls.empty());
  ASSERT_EQ(gPassedOn.size(), 1u);
  EXPECT_EQ(gPassedOn[0].wParam, static_cast<WPARAM>(SC_RESTORE));
}

// wParam is compared whole: a command with its low four bits set is not "minimise".
TEST_F(TrayWindowProcTest, OtherSystemCommandsGoOnUnchanged) {
  for (WPARAM command : {static_cast<WPARAM>(SC_CLOSE), static_cast<WPARAM>(SC_MINIMIZE | 2),
                         static_cast<WPARAM>(SC_MAXIMIZE), static_cast<WPARAM>(SC_MOVE)}) {
    gPassedOn.clear();
    EXPECT_EQ(Send(WM_SYSCOMMAND, command, 5), kPreviousResult);
    ASSERT_EQ(gPassedOn.size(), 1u);
    EXPECT_EQ(gPassedOn[0].message, static_cast<UINT>(WM_SYSCOMMAND));
    EXPECT_EQ(gPassedOn[0].wParam, command);
    EXPECT_EQ(gPassedOn[0].lParam, 5);
  }
  EXPECT_TRUE(form.calls.empty());
}

TEST_F(TrayWindowProcTest, EverythingElseGoesOnUnchanged) {
  EXPECT_EQ(Send(WM_TIMER, 1, 0), kPreviousResult);
  EXPECT_EQ(Send(WM_NULL, 0, 0), kPreviousResult);
  EXPECT_EQ(Send(WM_LBUTTONUP, 0, 0), kPreviousResult);
  ASSERT_EQ(gPassedOn.size(), 3u);
  EXPECT_EQ(gPassedOn[0].message, static_cast<UINT>(WM_TIMER));
  EXPECT_TRUE(form.calls.empty());
}

}  // namespace
}  // namespace velmora
