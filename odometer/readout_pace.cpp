// When the tick's readouts go onto the labels. See readout_pace.h.
#include "odometer/readout_pace.h"

namespace velmora {

bool ReadoutPace::Paint(std::uint32_t now, bool moved, bool shown) noexcept {
  if (moved) behind_ = true;
  if (forced_) return Painted(now);
  if (!shown || !behind_) return false;
  // Unsigned difference: right across the clock's wrap.
  if (!moved || !paintedOnce_ || now - paintedAt_ >= kReadoutPeriod) return Painted(now);
  return false;
}

void ReadoutPace::PaintNext() noexcept { forced_ = true; }

bool ReadoutPace::Painted(std::uint32_t now) noexcept {
  paintedAt_ = now;
  paintedOnce_ = true;
  behind_ = false;
  forced_ = false;
  return true;
}

}  // namespace velmora
