#include "system/cursor.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace velmora {
namespace {

// On one monitor (and under Wine, whose GetPhysicalCursorPos is GetCursorPos) the tick's
// physical sample and the drag's logical one are the same point: the one the cursor was put at.
// Where they part, on monitors of different scales, only Windows itself can show.
TEST(CursorSources, OnOneMonitorTheTickAndTheDragReadTheSamePoint) {
  const POINT points[] = {{321, 234}, {0, 0}, {1023, 767}};
  for (const POINT& at : points) {
    ASSERT_TRUE(SetCursorPos(at.x, at.y));
    ScreenPoint tick = {-1, -1};
    ScreenPoint drag = {-1, -1};
    EXPECT_TRUE(PhysicalCursorPosition(tick));
    EXPECT_TRUE(LogicalCursorPosition(drag));
    EXPECT_EQ(tick.x, at.x);
    EXPECT_EQ(tick.y, at.y);
    EXPECT_EQ(drag.x, at.x);
    EXPECT_EQ(drag.y, at.y);
  }
}

// The tick asks whether a long step's previous point still lies on a monitor: the screen's points
// do, points beyond it do not.
TEST(CursorSources, APointBeyondEveryMonitorIsOnNone) {
  EXPECT_TRUE(PhysicalPointOnAMonitor({0, 0}));
  EXPECT_TRUE(PhysicalPointOnAMonitor({GetSystemMetrics(SM_CXSCREEN) - 1, 10}));
  const int beyond = GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN);
  EXPECT_FALSE(PhysicalPointOnAMonitor({beyond + 500, 10}));
  EXPECT_FALSE(PhysicalPointOnAMonitor({-5000, -5000}));
}

}  // namespace
}  // namespace velmora
