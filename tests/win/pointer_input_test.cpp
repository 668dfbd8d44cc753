// The pointer's input is asked for while the tick sleeps and given up when it wakes; a removal
// the system refuses leaves the registration listed, to be tried again at most once a tick
// period.
#include "system/pointer_input.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

struct Call {
  UINT count;
  DWORD flags;
};
std::vector<Call> gCalls;
bool gRemovalFails = false;

BOOL WINAPI FakeRegister(PCRAWINPUTDEVICE devices, UINT count, UINT size) {
  EXPECT_EQ(size, sizeof(RAWINPUTDEVICE));
  gCalls.push_back({count, devices[0].dwFlags});
  return devices[0].dwFlags == RIDEV_REMOVE && gRemovalFails ? FALSE : TRUE;
}

// Listen, then Stop as the tick asks: once when it wakes, and again at each WM_INPUT that still
// comes while it is awake, at the clock's time (ms). A removal that succeeds ends the
// registration, and a Stop after it asks nothing; a refused one keeps it listening and is asked
// again, but at most once a tick period (10 ms) from the refusal: a 1,000 Hz mouse reports every
// millisecond while the removal keeps failing.
TEST(PointerInput, ARefusedRemovalIsAskedAgainAtMostOnceATickPeriod) {
  struct Stop {
    DWORD at;
    bool removalFails;
  };
  const auto everyMs = [](DWORD from, DWORD to, bool fails) {
    std::vector<Stop> stops;
    for (DWORD at = from; at != to + 1; ++at) stops.push_back({at, fails});
    return stops;
  };
  const auto join = [](std::vector<Stop> a, const std::vector<Stop>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  constexpr DWORD kWrap = 0xFFFFFFFFu;
  const struct {
    const char* what;
    std::vector<Stop> stops;
    bool listening;  // after the last Stop
    int removalsAsked;
  } cases[] = {
      {"removed at once", {{0, false}, {1, false}, {50, false}}, false, 1},
      {"refused, then removed a period later", {{0, true}, {10, false}, {11, false}}, false, 2},
      {"always refused: ten inputs within one period", everyMs(0, 9, true), true, 1},
      {"always refused: the next period asks once more", everyMs(0, 19, true), true, 2},
      {"always refused for 100 ms", everyMs(1000, 1099, true), true, 10},
      {"refused, an input in the period, removed at the next",
       join(everyMs(0, 9, true), {{10, false}, {11, false}}), false, 2},
      {"refused across the clock's wrap", everyMs(kWrap - 4, 4, true), true, 1},
      {"refused across the clock's wrap, a period later", everyMs(kWrap - 4, 5, true), true, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    gCalls.clear();
    PointerInput input(FakeRegister);
    gRemovalFails = false;
    ASSERT_TRUE(input.Listen(GetDesktopWindow()));
    for (const Stop& stop : c.stops) {
      gRemovalFails = stop.removalFails;
      input.Stop(stop.at);
    }
    EXPECT_EQ(input.Listening(), c.listening);
    int removals = 0;
    for (const Call& call : gCalls) {
      if (call.flags == RIDEV_REMOVE) ++removals;
    }
    EXPECT_EQ(removals, c.removalsAsked);
    gRemovalFails = false;
  }
}

// The program's end asks for the removal whenever the last refusal was.
TEST(PointerInput, TheEndAsksAgainWithinThePeriod) {
  gCalls.clear();
  PointerInput input(FakeRegister);
  ASSERT_TRUE(input.Listen(GetDesktopWindow()));
  gRemovalFails = true;
  input.Stop(100);
  gRemovalFails = false;
  input.Stop();
  EXPECT_FALSE(input.Listening());
  ASSERT_EQ(gCalls.size(), 3u);
  EXPECT_EQ(gCalls[2].flags, static_cast<DWORD>(RIDEV_REMOVE));
}

// A removal names the devices the registration took.
TEST(PointerInput, TheRemovalNamesTheDevicesRegistered) {
  gCalls.clear();
  PointerInput input(FakeRegister);
  ASSERT_TRUE(input.Listen(GetDesktopWindow()));
  input.Stop(0);
  ASSERT_EQ(gCalls.size(), 2u);
  EXPECT_EQ(gCalls[0].flags, static_cast<DWORD>(RIDEV_INPUTSINK));
  EXPECT_EQ(gCalls[1].flags, static_cast<DWORD>(RIDEV_REMOVE));
  EXPECT_EQ(gCalls[1].count, gCalls[0].count);
}

}  // namespace
}  // namespace velmora
