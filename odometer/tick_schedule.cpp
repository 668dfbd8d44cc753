// When the odometer's tick runs, sleeps or stops. See tick_schedule.h.
#include "odometer/tick_schedule.h"

#include <algorithm>

namespace velmora {

TickMode TickSchedule::Mode() const noexcept {
  if (away_) return TickMode::kStopped;
  return stillTicks_ >= stillTicksBeforeSleep_ ? TickMode::kAsleep : TickMode::kTicking;
}

void TickSchedule::Ticked(bool still) noexcept {
  if (!still) {
    if (Mode() == TickMode::kAsleep) return Wake(WakeCause::kUnannounced);
    stillTicks_ = 0;
  } else if (stillTicks_ < stillTicksBeforeSleep_) {
    ++stillTicks_;
  }
}

void TickSchedule::Wake(WakeCause cause) noexcept {
  const bool asleep = Mode() == TickMode::kAsleep;
  stillTicks_ = 0;
  if (!asleep) return;  // an awake tick learns nothing about the input from this
  if (cause == WakeCause::kInput) {
    stillTicksBeforeSleep_ = kStillTicksBeforeSleep;
  } else if (cause == WakeCause::kUnannounced) {
    stillTicksBeforeSleep_ =
        stillTicksBeforeSleep_ < kStillTicksWithoutInput
            ? kStillTicksWithoutInput
            : std::min(2 * stillTicksBeforeSleep_, kStillTicksWithoutInputMost);
  }
}

void TickSchedule::SetAway(bool away) noexcept {
  away_ = away;
  stillTicks_ = 0;  // back, the tick starts from a fresh sample
}

}  // namespace velmora
