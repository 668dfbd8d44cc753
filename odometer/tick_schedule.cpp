// When the odometer's tick runs, sleeps or stops. See tick_schedule.h.
#include "odometer/tick_schedule.h"

#include <algorithm>

namespace velmora {

TickMode TickSchedule::Mode() const noexcept {
  if (away_) return TickMode::kStopped;
  return asleep_ ? TickMode::kAsleep : TickMode::kTicking;
}

void TickSchedule::Ticked(std::uint32_t now, bool still) noexcept {
  if (asleep_) {
    if (!still) Wake(now, WakeCause::kUnannounced);
    return;
  }
  if (!still || !stillSinceKnown_) RestsFrom(now);
  // Unsigned difference: right across the clock's wrap.
  asleep_ = now - stillSince_ >= stillBeforeSleep_;
}

void TickSchedule::Wake(std::uint32_t now, WakeCause cause) noexcept {
  const bool asleep = Mode() == TickMode::kAsleep;
  RestsFrom(now);
  if (!asleep) return;  // an awake tick learns nothing about the input from this
  asleep_ = false;
  if (cause == WakeCause::kInput) {
    stillBeforeSleep_ = kStillBeforeSleep;
  } else if (cause == WakeCause::kUnannounced) {
    stillBeforeSleep_ = stillBeforeSleep_ < kStillWithoutInput
                            ? kStillWithoutInput
                            : std::min(2 * stillBeforeSleep_, kStillWithoutInputMost);
  }
}

void TickSchedule::SetAway(std::uint32_t now, bool away) noexcept {
  away_ = away;
  asleep_ = false;
  RestsFrom(now);  // back, the tick starts from a fresh sample
}

void TickSchedule::RestsFrom(std::uint32_t now) noexcept {
  stillSince_ = now;
  stillSinceKnown_ = true;
}

}  // namespace velmora
