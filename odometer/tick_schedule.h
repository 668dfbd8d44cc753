// When the odometer's 10 ms tick runs. Most of a day the cursor rests, and a timer that finds
// it where it was wakes the processor for nothing: after half a second of still ticks the tick
// sleeps, and the program waits for the pointer's input (and looks now and then) instead. While
// the session is away the tick is stopped altogether: the cursor cannot be read.
//
// What must stay true: the count is the same as a tick that never sleeps would give for the
// same moves, since a wake restarts the tick from the point where the cursor rested; one place,
// this schedule, decides whether the tick runs.
#pragma once

namespace velmora {

enum class TickMode {
  kTicking,  // the 10 ms timer runs
  kAsleep,   // no timer: the pointer's input or the slow look wakes it
  kStopped,  // the session is away: nothing runs
};

// Still ticks in a row (10 ms each) before the tick sleeps: about half a second.
inline constexpr int kStillTicksBeforeSleep = 50;

class TickSchedule {
 public:
  TickMode Mode() const noexcept;

  // After every tick: whether it found the cursor where the previous sample left it.
  void Ticked(bool still) noexcept;
  // The cursor has left its resting point (the pointer's input or the slow look saw it), or
  // something else needs the tick at once (the display changed, sleep could not be prepared).
  void Wake() noexcept;
  // The session went away or came back.
  void SetAway(bool away) noexcept;

 private:
  int stillTicks_ = 0;
  bool away_ = false;
};

}  // namespace velmora
