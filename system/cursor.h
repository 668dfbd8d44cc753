// Where the cursor is, as the odometer's tick and the panel's drag read it.
#pragma once

#include <windows.h>

#include "odometer/travel.h"

namespace velmora {

// How the tick's sample comes out in physical pixels, from the DPI awareness the process really
// has. The manifest asks for per-monitor awareness, but a user may pick "Override high DPI
// scaling behaviour: System" (or "System (Enhanced)") on the file's Compatibility tab, and a
// shim may do the same: Windows then gives the program points scaled by the ratio of the
// monitor's scale to the system's on every monitor at another scale, and the count would be
// scaled there, with phantom steps where the cursor crosses between monitors. The panel and the
// dialog are then stretched by Windows as bitmaps; their layout does not change.
enum class CursorSampling {
  // Per-monitor aware; or Windows 7 and 8, where every monitor has the system DPI and
  // GetPhysicalCursorPos undoes the scaling of a program that is not aware at all.
  kAsItIs,
  // 10 1607 and later, not per-monitor aware: the sample is taken with the thread per-monitor
  // aware for its moment (SetThreadDpiAwarenessContext), which gives physical pixels.
  kPerMonitorScope,
  // 8.1 to 10 1511, not per-monitor aware: no call gives physical pixels. From 8.1 Windows gives
  // every point in the process's own coordinates, and the physical and logical point calls no
  // longer convert (GetPhysicalCursorPos answers as GetCursorPos does). The count is then scaled
  // on monitors at another scale than the system's; Windows 10 1607 and later count right.
  kScaled,
};

// The calls that tell the awareness and change the thread's, as looked up by name; null where
// the system lacks them. A DPI awareness context is a handle.
struct DpiAwarenessCalls {
  using ThreadContextProc = HANDLE(WINAPI*)();
  using AwarenessProc = int(WINAPI*)(HANDLE);
  using SetThreadContextProc = HANDLE(WINAPI*)(HANDLE);
  using ProcessAwarenessProc = HRESULT(WINAPI*)(HANDLE, int*);
  ThreadContextProc threadContext;       // GetThreadDpiAwarenessContext, 10 1607 and later
  AwarenessProc awarenessFromContext;    // GetAwarenessFromDpiAwarenessContext, the same
  SetThreadContextProc setThreadContext;  // SetThreadDpiAwarenessContext, the same
  ProcessAwarenessProc processAwareness;  // shcore's GetProcessDpiAwareness, 8.1 and later
};

// The sampling for the awareness the calls tell: the thread's from 1607, the process's on 8.1 to
// 1511; a Windows that tells neither is 7 or 8, and one whose answer fails is taken at its
// manifest's word.
CursorSampling SamplingFor(const DpiAwarenessCalls& calls) noexcept;

// One sample by `read`, the way `sampling` says: with the thread per-monitor aware around it for
// kPerMonitorScope (by `setThreadContext`), its own awareness given back after it.
bool SampleWith(CursorSampling sampling, DpiAwarenessCalls::SetThreadContextProc setThreadContext,
                bool (*read)(ScreenPoint&), ScreenPoint& point) noexcept;

// The sampling this run chose at its start.
CursorSampling RunsCursorSampling() noexcept;

// The tick's sample, in physical pixels on every monitor, whatever awareness is in effect where
// Windows allows it (CursorSampling). False when the system cannot tell (the lock screen, the
// secure desktop).
bool PhysicalCursorPosition(ScreenPoint& point) noexcept;

// Whether a point in the tick's physical pixels lies on a monitor there is now.
bool PhysicalPointOnAMonitor(ScreenPoint point) noexcept;

// The drag's and the menus', in the coordinates window positions are given in (the same pixels
// where the process is per-monitor aware).
bool LogicalCursorPosition(ScreenPoint& point) noexcept;

}  // namespace velmora
