// Where the cursor is, as the odometer's tick and the panel's drag read it.
#pragma once

#include <windows.h>

#include "odometer/travel.h"

namespace velmora {

// The tick's sample, in physical pixels on every monitor: the program is per-monitor aware (its
// manifest), so the cursor's coordinates are never scaled, on 8.1 to 10 1511 too, and no DPI
// context is switched around the sample. On Windows 7 and 8, system aware, every monitor has the
// system DPI and nothing is scaled either. False when the system cannot tell (the lock screen,
// the secure desktop).
bool PhysicalCursorPosition(ScreenPoint& point) noexcept;

// Whether a point in the tick's physical pixels lies on a monitor there is now.
bool PhysicalPointOnAMonitor(ScreenPoint point) noexcept;

// The drag's, in the coordinates window positions are given in (the same pixels).
bool LogicalCursorPosition(ScreenPoint& point) noexcept;

}  // namespace velmora
