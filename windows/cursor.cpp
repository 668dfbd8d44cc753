#include "windows/cursor.h"

#include "windows/toolkit.h"

namespace velmora {

namespace {

// Looked up once: user32 is loaded with the program, and the call is missing before Windows 10
// 1607. The per-monitor context of 1607 is enough for the cursor; its "V2" came only with 1703.
const SetThreadDpiContext kSetThreadDpiContext = ProcFrom<SetThreadDpiContext>(
    GetModuleHandleW(L"user32.dll"), "SetThreadDpiAwarenessContext");

bool CursorFrom(BOOL(WINAPI* query)(LPPOINT), ScreenPoint& point) noexcept {
  POINT cursor = {};
  if (!query(&cursor)) return false;
  point.x = cursor.x;
  point.y = cursor.y;
  return true;
}

}  // namespace

PerMonitorDpiScope::PerMonitorDpiScope(SetThreadDpiContext setContext) noexcept
    : setContext_(setContext) {
  if (setContext_ != nullptr) previous_ = setContext_(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
}

PerMonitorDpiScope::~PerMonitorDpiScope() {
  if (previous_ != nullptr) setContext_(previous_);
}

bool PhysicalCursorPosition(ScreenPoint& point) noexcept {
  return PhysicalCursorPosition(point, kSetThreadDpiContext);
}

bool PhysicalCursorPosition(ScreenPoint& point, SetThreadDpiContext setContext) noexcept {
  const PerMonitorDpiScope perMonitor(setContext);
  return CursorFrom(GetPhysicalCursorPos, point);
}

bool PhysicalPointOnAMonitor(ScreenPoint point) noexcept {
  const PerMonitorDpiScope perMonitor(kSetThreadDpiContext);
  return MonitorFromPoint({point.x, point.y}, MONITOR_DEFAULTTONULL) != nullptr;
}

bool LogicalCursorPosition(ScreenPoint& point) noexcept { return CursorFrom(GetCursorPos, point); }

}  // namespace velmora
