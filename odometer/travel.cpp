// One tick of the odometer: the sample, the step, the total and the readouts. See travel.h.
#include "odometer/travel.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "odometer/conversions.h"

namespace velmora {

std::int32_t AddStep(std::int32_t distance, ScreenPoint previous, ScreenPoint current) noexcept {
  // Differences in 64 bits: points come from the screen, but a bad sample must not overflow.
  const double dy = static_cast<double>(std::llabs(std::int64_t{previous.y} - current.y));
  const double dx = static_cast<double>(std::llabs(std::int64_t{previous.x} - current.x));
  const double step = std::sqrt(dx * dx + dy * dy);
  const double hundredths = IntegerPart((step + distance) * 100);
  const double total = hundredths * 0.01;
  if (const auto whole = RoundToInt32(total)) return *whole;
  // Past the signed 32-bit range the total stops at its end instead of failing the tick.
  return total > 0 ? std::numeric_limits<std::int32_t>::max()
                   : std::numeric_limits<std::int32_t>::min();
}

std::string CoordinatesText(ScreenPoint point) {
  std::string text = IntegerText(point.x);
  text += " x ";
  text += IntegerText(point.y);
  return text;
}

double TenthsOfMetre(std::int32_t distance) noexcept {
  return IntegerPart(distance / kPixelsPerKilometre * 10000);
}

std::string KilometresText(std::int32_t distance, char decimalSeparator) {
  return RealText(TenthsOfMetre(distance) * 0.0001, decimalSeparator);
}

void StartSample(CursorSamples& samples, CursorQuery queryCursor) {
  samples.hasPrevious = queryCursor(samples.CurPos);
  samples.PrevPos = samples.CurPos;
}

bool IsNewPoint(const CursorSamples& samples, ScreenPoint point) noexcept {
  return !samples.hasPrevious || point.x != samples.PrevPos.x || point.y != samples.PrevPos.y;
}

void ForgetPrevious(CursorSamples& samples) noexcept { samples.hasPrevious = false; }

namespace {

bool IsLongStep(ScreenPoint from, ScreenPoint to) noexcept {
  return std::llabs(std::int64_t{to.x} - from.x) >= kLongStep ||
         std::llabs(std::int64_t{to.y} - from.y) >= kLongStep;
}

// A long step from a point that no monitor holds any more was made by the system.
bool CountsAsTravel(const CursorSamples& samples, MonitorCheck onAMonitor) {
  if (!samples.hasPrevious) return false;
  if (onAMonitor == nullptr || !IsLongStep(samples.PrevPos, samples.CurPos)) return true;
  return onAMonitor(samples.PrevPos);
}

}  // namespace

bool Tick(CursorSamples& samples, std::int32_t& distance, CursorQuery queryCursor,
          MonitorCheck onAMonitor, char decimalSeparator, TravelReadouts& readouts) {
  bool moved = false;
  if (queryCursor(samples.CurPos)) {
    moved = IsNewPoint(samples, samples.CurPos);
    if (CountsAsTravel(samples, onAMonitor)) {
      distance = AddStep(distance, samples.PrevPos, samples.CurPos);
    }
    samples.PrevPos = samples.CurPos;
    samples.hasPrevious = true;
  }
  const ScreenPoint point = samples.CurPos;
  if (!readouts.valid || point.x != readouts.shownPoint.x || point.y != readouts.shownPoint.y) {
    readouts.coordinates = CoordinatesText(point);
    readouts.shownPoint = point;
  }
  if (!readouts.valid || readouts.shownDistance != distance) {
    readouts.pixels = IntegerText(distance);
    readouts.shownDistance = distance;
  }
  // The real text is the tick's one costly step; the kilometres change far more rarely than
  // the pixels.
  const double tenths = TenthsOfMetre(distance);
  if (!readouts.valid || tenths != readouts.shownTenthsOfMetre ||
      decimalSeparator != readouts.shownSeparator) {
    readouts.kilometres = RealText(tenths * 0.0001, decimalSeparator);
    readouts.shownTenthsOfMetre = tenths;
    readouts.shownSeparator = decimalSeparator;
  }
  readouts.valid = true;
  return moved;
}

}  // namespace velmora
