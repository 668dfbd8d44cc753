// The cursor's sample in physical pixels, whatever DPI awareness the process really has.
#include "system/cursor.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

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

// What the fake lookups answer, and what the thread's context is while a sample is read.
int gThreadAwareness = 0;
int gProcessAwareness = 0;
HRESULT gProcessAnswer = S_OK;
INT_PTR gThreadContext = 0;
std::vector<INT_PTR> gContextsSet;
INT_PTR gContextAtRead = 0;

HANDLE WINAPI FakeThreadContext() { return reinterpret_cast<HANDLE>(gThreadContext); }
int WINAPI FakeAwarenessFromContext(HANDLE) { return gThreadAwareness; }
HANDLE WINAPI FakeSetThreadContext(HANDLE context) {
  const INT_PTR old = gThreadContext;
  gThreadContext = reinterpret_cast<INT_PTR>(context);
  gContextsSet.push_back(gThreadContext);
  return reinterpret_cast<HANDLE>(old);
}
HRESULT WINAPI FakeProcessAwareness(HANDLE, int* awareness) {
  *awareness = gProcessAwareness;
  return gProcessAnswer;
}
bool FakeRead(ScreenPoint& point) {
  gContextAtRead = gThreadContext;
  point = {2500, 300};
  return true;
}

// The awareness in effect decides the sample: per-monitor aware, the cursor is read as it is;
// made system aware or unaware by an override, from 10 1607 the sample is read with the thread
// per-monitor aware, while 8.1 to 1511 have no way to physical pixels; 7 and 8 tell nothing and
// need nothing.
TEST(CursorSampling, TheAwarenessInEffectDecides) {
  constexpr int kUnaware = 0, kSystem = 1, kPerMonitor = 2, kInvalid = -1;
  const struct {
    const char* what;
    bool threadCalls, processCall;
    int awareness;
    HRESULT answer;
    CursorSampling sampling;
  } cases[] = {
      {"10 1607 on, per-monitor aware (the manifest)", true, false, kPerMonitor, S_OK,
       CursorSampling::kAsItIs},
      {"10 1607 on, overridden to System", true, false, kSystem, S_OK,
       CursorSampling::kPerMonitorScope},
      {"10 1607 on, overridden to System (Enhanced): unaware", true, false, kUnaware, S_OK,
       CursorSampling::kPerMonitorScope},
      {"10 1607 on, an answer it cannot give", true, false, kInvalid, S_OK,
       CursorSampling::kPerMonitorScope},
      {"8.1 to 1511, per-monitor aware", false, true, kPerMonitor, S_OK, CursorSampling::kAsItIs},
      {"8.1 to 1511, overridden to System", false, true, kSystem, S_OK, CursorSampling::kScaled},
      {"8.1 to 1511, unaware", false, true, kUnaware, S_OK, CursorSampling::kScaled},
      {"8.1 to 1511, the call fails: the manifest's word", false, true, kSystem, E_FAIL,
       CursorSampling::kAsItIs},
      {"7 and 8: every monitor at the system DPI", false, false, kSystem, S_OK,
       CursorSampling::kAsItIs},
  };
  for (const auto& c : cases) {
    gThreadAwareness = c.awareness;
    gProcessAwareness = c.awareness;
    gProcessAnswer = c.answer;
    const DpiAwarenessCalls calls = {
        c.threadCalls ? FakeThreadContext : nullptr,
        c.threadCalls ? FakeAwarenessFromContext : nullptr,
        c.threadCalls ? FakeSetThreadContext : nullptr,
        c.processCall ? FakeProcessAwareness : nullptr,
    };
    EXPECT_EQ(SamplingFor(calls), c.sampling) << c.what;
  }
}

// In the scope the sample is read with the thread per-monitor aware
// (DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE, -3), and the thread's own context comes back after
// it; read as it is, or scaled, no context is touched.
TEST(CursorSampling, TheScopeIsPerMonitorAroundTheSampleAlone) {
  constexpr INT_PTR kSystemAwareContext = -2;
  constexpr INT_PTR kPerMonitorContext = -3;
  const struct {
    CursorSampling sampling;
    INT_PTR atRead;
    std::vector<INT_PTR> set;
  } cases[] = {
      {CursorSampling::kPerMonitorScope, kPerMonitorContext,
       {kPerMonitorContext, kSystemAwareContext}},
      {CursorSampling::kAsItIs, kSystemAwareContext, {}},
      {CursorSampling::kScaled, kSystemAwareContext, {}},
  };
  for (const auto& c : cases) {
    gThreadContext = kSystemAwareContext;
    gContextsSet.clear();
    ScreenPoint point = {};
    EXPECT_TRUE(SampleWith(c.sampling, FakeSetThreadContext, FakeRead, point));
    EXPECT_EQ(point.x, 2500);
    EXPECT_EQ(gContextAtRead, c.atRead) << static_cast<int>(c.sampling);
    EXPECT_EQ(gContextsSet, c.set) << static_cast<int>(c.sampling);
    EXPECT_EQ(gThreadContext, kSystemAwareContext) << "the thread's own context is back";
  }
}

}  // namespace
}  // namespace velmora
