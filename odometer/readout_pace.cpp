// When the tick's readouts go onto the labels. See readout_pace.h.
#include "odometer/readout_pace.h"

namespace velmora {

bool ReadoutPace::Paint(std::uint32_t now, bool moved, bool shown) noexcept {
  if (moved) behind_ = true;
  if (forced_) return Painted(now);
  if (!shown || !behind_) return false;
  if (!moved || !paintedOnce_) return Painted(now);
  // Unsigned differences: right across the clock's wrap.
  const std::uint32_t sinceSlot = now - slot_;
  if (sinceSlot < kReadoutPeriod) return false;
  // The next slot follows the last one; a cursor that paused longer starts the slots afresh.
  return Painted(sinceSlot < 2 * kReadoutPeriod ? slot_ + kReadoutPeriod : now);
}

void ReadoutPace::PaintNext() noexcept { forced_ = true; }

bool ReadoutPace::Painted(std::uint32_t slot) noexcept {
  slot_ = slot;
  paintedOnce_ = true;
  behind_ = false;
  forced_ = false;
  return true;
}

}  // namespace velmora
