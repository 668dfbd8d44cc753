// The travel accumulator: one tick samples the cursor, adds the straight-line distance since
// the previous sample to the running total and produces the three readout texts.
//
// What must stay true: no fraction survives a tick (the total is cut to hundredths, then
// rounded half-to-even to a whole pixel), and the total never ends the program: at the top of
// the signed 32-bit range it stops (about 751.6 km).
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

struct ScreenPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

// One pixel is taken as 0.35 mm.
constexpr double kPixelsPerKilometre = 2857142.85714286;

// The total after moving from `previous` to `current`.
std::int32_t AddStep(std::int32_t distance, ScreenPoint previous, ScreenPoint current) noexcept;

// "512 x 384"
std::string CoordinatesText(ScreenPoint point);
// The total in whole tenths of a metre (cut, not rounded), and in kilometres as text: the
// real text of that number times 0.0001.
double TenthsOfMetre(std::int32_t distance) noexcept;
std::string KilometresText(std::int32_t distance, char decimalSeparator);

// The three texts the labels show. Kept between ticks so that their storage is reused and
// each text is worked out again only when what it shows has changed: the coordinates when the
// point moved, the pixels when the total changed, the kilometres when the total crossed a
// tenth of a metre (about every 286 pixels) or the separator changed.
struct TravelReadouts {
  std::string coordinates;
  std::string pixels;
  std::string kilometres;
  ScreenPoint shownPoint;
  std::int32_t shownDistance = 0;
  double shownTenthsOfMetre = 0;
  char shownSeparator = 0;
  bool valid = false;
};

// The cursor as sampled now and at the previous tick (the main window's fields), and whether
// PrevPos holds a point the system really gave: until it does, there is nothing to measure a
// step from.
struct CursorSamples {
  ScreenPoint PrevPos;
  ScreenPoint CurPos;
  bool hasPrevious = false;
};

// Fills `point` with the cursor position and returns true; returns false and leaves `point` as
// it was when the system cannot answer (the lock screen, the secure desktop).
using CursorQuery = bool (*)(ScreenPoint& point);

// Whether a point lies on one of the monitors there are now.
using MonitorCheck = bool (*)(ScreenPoint point);

// A step at least this long (in pixels along either axis) is looked at before it is counted:
// when a monitor goes (undocking, a change of display mode), the system moves the cursor onto
// the monitors that are left, and that jump is nobody's travel. Shorter steps, every tick of
// real movement, are never looked at.
inline constexpr std::int32_t kLongStep = 200;

// Both points at the cursor, so the first tick adds only the movement since now. When the
// system cannot answer now, the first sample it answers only sets the previous point: a step
// from a point never sampled (the screen's corner) would be a phantom jump.
void StartSample(CursorSamples& samples, CursorQuery queryCursor);

// Whether `point` is somewhere new for the samples: no previous point yet, or another one. The
// tick tells so, and a sleeping tick wakes on it.
bool IsNewPoint(const CursorSamples& samples, ScreenPoint point) noexcept;

// The next sample only sets the previous point, as after a start sample the system could not
// give: the display changed, and the cursor may have been moved by the system meanwhile.
void ForgetPrevious(CursorSamples& samples) noexcept;

// One tick: sample, add the step to `distance`, refresh `readouts`. A sample the system cannot
// give adds nothing and keeps both points. A long step whose previous point lies on no monitor
// any more (`onAMonitor` says; null: never asked) only moves the previous point. True when the
// cursor was found somewhere new: a sample given, and no previous point or another one.
bool Tick(CursorSamples& samples, std::int32_t& distance, CursorQuery queryCursor,
          MonitorCheck onAMonitor, char decimalSeparator, TravelReadouts& readouts);

}  // namespace velmora
