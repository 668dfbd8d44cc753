// Where the cursor is, as the odometer's tick and the panel's drag read it.
#pragma once

#include "odometer/travel.h"

namespace velmora {

// The tick's sample, in physical pixels on every monitor. The program is system-DPI aware: on
// a monitor scaled apart from the main one, GetCursorPos answers in scaled coordinates, which
// would stretch the travel there by the ratio of the scales and add a phantom step at every
// crossing between monitors. False when the system cannot tell (the lock screen, the secure
// desktop).
bool PhysicalCursorPosition(ScreenPoint& point) noexcept;

// The drag's, in the coordinates window positions are given in.
bool LogicalCursorPosition(ScreenPoint& point) noexcept;

}  // namespace velmora
