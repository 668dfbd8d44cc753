// Where the cursor is, as the odometer's tick and the panel's drag read it.
#pragma once

#include <windows.h>

#include "odometer/travel.h"

namespace velmora {

// The tick's sample, in physical pixels on every monitor. The program is system-DPI aware: on
// a monitor scaled apart from the main one, GetCursorPos answers in scaled coordinates, which
// would stretch the travel there by the ratio of the scales and add a phantom step at every
// crossing between monitors. Since Windows 8.1 GetPhysicalCursorPos answers the same as
// GetCursorPos in the caller's own DPI context, so where the thread can be put into the
// per-monitor context (Windows 10 1607 and later) the sample is taken there. False when the
// system cannot tell (the lock screen, the secure desktop).
bool PhysicalCursorPosition(ScreenPoint& point) noexcept;

// user32's SetThreadDpiAwarenessContext, or a test's.
using SetThreadDpiContext = DPI_AWARENESS_CONTEXT(WINAPI*)(DPI_AWARENESS_CONTEXT);

// The same, with the thread's context set by `setContext` (PhysicalCursorPosition passes
// user32's, a test a fake).
bool PhysicalCursorPosition(ScreenPoint& point, SetThreadDpiContext setContext) noexcept;

// Whether a point in the tick's physical pixels lies on a monitor there is now.
bool PhysicalPointOnAMonitor(ScreenPoint point) noexcept;

// The drag's, in the coordinates window positions are given in.
bool LogicalCursorPosition(ScreenPoint& point) noexcept;

// While one lives, the thread is in the per-monitor DPI context, when `setContext` is given
// (null: the system has no such call) and takes it. The context the thread had comes back at
// its end, and only when the call returned one: the window procedure goes on in its window's
// context.
class PerMonitorDpiScope {
 public:
  explicit PerMonitorDpiScope(SetThreadDpiContext setContext) noexcept;
  ~PerMonitorDpiScope();
  PerMonitorDpiScope(const PerMonitorDpiScope&) = delete;
  PerMonitorDpiScope& operator=(const PerMonitorDpiScope&) = delete;

 private:
  SetThreadDpiContext setContext_;
  DPI_AWARENESS_CONTEXT previous_ = nullptr;
};

}  // namespace velmora
