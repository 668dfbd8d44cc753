#include "windows/cursor.h"

#include <windows.h>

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

bool LogicalCursorPosition(ScreenPoint& point) noexcept { return CursorFrom(GetCursorPos, point); }

}  // namespace velmora
