// Where the cursor is, in physical pixels. See cursor.h.
#include "system/cursor.h"

#include "toolkit/toolkit.h"

namespace velmora {

namespace {

// DPI_AWARENESS_PER_MONITOR_AWARE and PROCESS_PER_MONITOR_DPI_AWARE: the same value.
constexpr int kPerMonitorAware = 2;
// DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE, which the headers show only to a program built for
// 10 1607.
const HANDLE kPerMonitorContext = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-3));

// The point is changed only when the query succeeds.
bool CursorFrom(BOOL(WINAPI* query)(LPPOINT), ScreenPoint& point) noexcept {
  POINT cursor = {};
  if (!query(&cursor)) return false;
  point.x = cursor.x;
  point.y = cursor.y;
  return true;
}

bool ReadPhysicalCursor(ScreenPoint& point) noexcept {
  return CursorFrom(GetPhysicalCursorPos, point);
}

DpiAwarenessCalls LookUpAwarenessCalls() noexcept {
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  // The fourth call stays null unless user32 lacks the thread's context call.
  DpiAwarenessCalls calls = {
      ProcFrom<DpiAwarenessCalls::ThreadContextProc>(user32, "GetThreadDpiAwarenessContext"),
      ProcFrom<DpiAwarenessCalls::AwarenessProc>(user32, "GetAwarenessFromDpiAwarenessContext"),
      ProcFrom<DpiAwarenessCalls::SetThreadContextProc>(user32, "SetThreadDpiAwarenessContext"),
      nullptr};
  // shcore only where user32 cannot tell (8.1 to 10 1511); it is missing before 8.1.
  if (calls.threadContext == nullptr) {
    const HMODULE shcore = LoadSystemLibrary(L"shcore.dll");
    if (shcore != nullptr) {
      calls.processAwareness =
          ProcFrom<DpiAwarenessCalls::ProcessAwarenessProc>(shcore, "GetProcessDpiAwareness");
    }
  }
  return calls;
}

// Read once at start: the awareness is the process's from its start on.
const DpiAwarenessCalls kAwarenessCalls = LookUpAwarenessCalls();
// kAwarenessCalls is declared above, so it is initialised first within this file.
const CursorSampling kSampling = SamplingFor(kAwarenessCalls);

}  // namespace

CursorSampling SamplingFor(const DpiAwarenessCalls& calls) noexcept {
  if (calls.threadContext != nullptr && calls.awarenessFromContext != nullptr) {
    // Per-monitor aware needs no help. Otherwise the thread is switched around the sample where
    // the set call exists, and the result is scaled where it does not.
    if (calls.awarenessFromContext(calls.threadContext()) == kPerMonitorAware) {
      return CursorSampling::kAsItIs;
    }
    return calls.setThreadContext != nullptr ? CursorSampling::kPerMonitorScope
                                             : CursorSampling::kScaled;
  }
  int awareness = 0;
  // Only a successful answer other than per-monitor gives kScaled. A missing call or a failed
  // answer falls through to kAsItIs.
  if (calls.processAwareness != nullptr &&
      SUCCEEDED(calls.processAwareness(nullptr, &awareness)) && awareness != kPerMonitorAware) {
    return CursorSampling::kScaled;
  }
  return CursorSampling::kAsItIs;
}

bool SampleWith(CursorSampling sampling, DpiAwarenessCalls::SetThreadContextProc setThreadContext,
                bool (*read)(ScreenPoint&), ScreenPoint& point) noexcept {
  if (sampling != CursorSampling::kPerMonitorScope || setThreadContext == nullptr) {
    return read(point);
  }
  // The set call returns the thread's former context, or null when it failed. A null result is not
  // given back, and the read still happens in the thread's unchanged context.
  const HANDLE own = setThreadContext(kPerMonitorContext);
  const bool done = read(point);
  if (own != nullptr) setThreadContext(own);
  return done;
}

CursorSampling RunsCursorSampling() noexcept { return kSampling; }

bool PhysicalCursorPosition(ScreenPoint& point) noexcept {
  return SampleWith(kSampling, kAwarenessCalls.setThreadContext, ReadPhysicalCursor, point);
}

bool PhysicalPointOnAMonitor(ScreenPoint point) noexcept {
  // Capturing nothing, the lambda converts to the plain function pointer SampleWith takes. It
  // works on a copy of the point, so the caller's point is not changed.
  const auto onAMonitor = [](ScreenPoint& at) {
    return MonitorFromPoint({at.x, at.y}, MONITOR_DEFAULTTONULL) != nullptr;
  };
  return SampleWith(kSampling, kAwarenessCalls.setThreadContext, onAMonitor, point);
}

// No awareness scope here: the point comes out in the process's own coordinates.
bool LogicalCursorPosition(ScreenPoint& point) noexcept { return CursorFrom(GetCursorPos, point); }

}  // namespace velmora
