// Where the cursor is, in physical pixels. See cursor.h.
#include "system/cursor.h"

namespace velmora {

namespace {

bool CursorFrom(BOOL(WINAPI* query)(LPPOINT), ScreenPoint& point) noexcept {
  POINT cursor = {};
  if (!query(&cursor)) return false;
  point.x = cursor.x;
  point.y = cursor.y;
  return true;
}

}  // namespace

bool PhysicalCursorPosition(ScreenPoint& point) noexcept {
  return CursorFrom(GetPhysicalCursorPos, point);
}

bool PhysicalPointOnAMonitor(ScreenPoint point) noexcept {
  return MonitorFromPoint({point.x, point.y}, MONITOR_DEFAULTTONULL) != nullptr;
}

bool LogicalCursorPosition(ScreenPoint& point) noexcept { return CursorFrom(GetCursorPos, point); }

}  // namespace velmora
