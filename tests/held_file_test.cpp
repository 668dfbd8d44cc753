// A file another program holds for a moment is tried again, and only within the patience given.
#include "settings/held_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace velmora {
namespace {

// A file held for a while by another program, on a clock that moves only while the caller
// sleeps: the tries, the pauses between them and the last result.
TEST(RetryWhileHeld, TriesAgainOnlyWhileHeldAndOnlyWithinItsPatience) {
  constexpr std::uint32_t kPatience = 1000;
  constexpr std::uint32_t kPause = 50;
  const struct {
    const char* what;
    std::string answers;  // one letter a try: d done, h held, f failed; the last one repeats
    std::uint32_t clockStart;
    FileTry result;
    int tries;
  } cases[] = {
      {"free at once", "d", 0, FileTry::kDone, 1},
      {"held for a moment", "hhhd", 0, FileTry::kDone, 4},
      {"held until the last try", std::string(20, 'h') + "d", 0, FileTry::kDone, 21},
      {"held for good: gives up after the patience", "h", 0, FileTry::kHeld, 21},
      {"another error: no second try", "f", 0, FileTry::kFailed, 1},
      {"held, then another error", "hhf", 0, FileTry::kFailed, 3},
      {"the clock wraps meanwhile", "h", 0xFFFFFF00u, FileTry::kHeld, 21},
  };
  for (const auto& c : cases) {
    std::uint32_t clock = c.clockStart;
    std::uint32_t slept = 0;
    int tries = 0;
    const auto attempt = [&] {
      const char answer = c.answers[std::min<std::size_t>(tries, c.answers.size() - 1)];
      ++tries;
      return answer == 'd' ? FileTry::kDone : answer == 'h' ? FileTry::kHeld : FileTry::kFailed;
    };
    const auto now = [&] { return clock; };
    const auto sleep = [&](std::uint32_t ms) {
      EXPECT_EQ(ms, kPause) << c.what;
      clock += ms;
      slept += ms;
    };
    EXPECT_EQ(RetryWhileHeld(attempt, now, sleep, kPatience, kPause), c.result) << c.what;
    EXPECT_EQ(tries, c.tries) << c.what;
    EXPECT_EQ(slept, kPause * static_cast<std::uint32_t>(c.tries - 1)) << c.what;
  }
}

}  // namespace
}  // namespace velmora
