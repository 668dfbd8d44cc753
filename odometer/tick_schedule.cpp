#include "odometer/tick_schedule.h"

namespace velmora {

TickMode TickSchedule::Mode() const noexcept {
  if (away_) return TickMode::kStopped;
  return stillTicks_ >= kStillTicksBeforeSleep ? TickMode::kAsleep : TickMode::kTicking;
}

void TickSchedule::Ticked(bool still) noexcept {
  if (!still) {
    stillTicks_ = 0;
  } else if (stillTicks_ < kStillTicksBeforeSleep) {
    ++stillTicks_;
  }
}

void TickSchedule::Wake() noexcept { stillTicks_ = 0; }

void TickSchedule::SetAway(bool away) noexcept {
  away_ = away;
  stillTicks_ = 0;  // back, the tick starts from a fresh sample
}

}  // namespace velmora
