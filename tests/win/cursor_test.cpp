#include "windows/cursor.h"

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

// A thread's DPI context, as a fake SetThreadDpiAwarenessContext keeps it; `refuse` makes the
// call fail (null), as Windows does for a context it does not know.
class DpiContextTest : public ::testing::Test {
 protected:
  static DPI_AWARENESS_CONTEXT WINAPI Set(DPI_AWARENESS_CONTEXT context) {
    ++calls;
    if (refuse) return nullptr;
    const DPI_AWARENESS_CONTEXT previous = current;
    current = context;
    return previous;
  }
  void SetUp() override {
    current = DPI_AWARENESS_CONTEXT_SYSTEM_AWARE;
    calls = 0;
    refuse = false;
  }
  static inline DPI_AWARENESS_CONTEXT current = nullptr;
  static inline int calls = 0;
  static inline bool refuse = false;
};

// The sample is taken in the per-monitor context, and the window's own context comes back after
// it; a call that failed changed nothing and is not undone; a system without the call is left as
// it is.
TEST_F(DpiContextTest, TheSampleIsTakenPerMonitorAndTheContextRestored) {
  {
    const PerMonitorDpiScope perMonitor(&Set);
    EXPECT_EQ(current, DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
  }
  EXPECT_EQ(current, DPI_AWARENESS_CONTEXT_SYSTEM_AWARE);
  EXPECT_EQ(calls, 2);

  refuse = true;
  calls = 0;
  { const PerMonitorDpiScope perMonitor(&Set); }
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(current, DPI_AWARENESS_CONTEXT_SYSTEM_AWARE);

  { const PerMonitorDpiScope none(nullptr); }
}

// The tick's sample goes through the scope: the context is set for it and restored after it.
TEST_F(DpiContextTest, TheTicksSampleUsesTheScope) {
  ASSERT_TRUE(SetCursorPos(222, 111));
  ScreenPoint point;
  EXPECT_TRUE(PhysicalCursorPosition(point, &Set));
  EXPECT_EQ(point.x, 222);
  EXPECT_EQ(point.y, 111);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(current, DPI_AWARENESS_CONTEXT_SYSTEM_AWARE);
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
