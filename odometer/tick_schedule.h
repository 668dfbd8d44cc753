// When the odometer's 10 ms tick runs. Most of a day the cursor rests, and a timer that finds
// it where it was wakes the processor for nothing: after half a second of still ticks the tick
// sleeps, and the program waits for the pointer's input (and looks now and then) instead. While
// the session is away the tick is stopped altogether: the cursor cannot be read.
//
// Time is measured, never counted in ticks: Windows fires a 10 ms timer at the timer's
// resolution, every 15.6 ms (about 64 ticks a second; since Windows 10 2004 whatever other
// programs do), every 10 ms under Wine and, before 2004, where another program had raised the
// resolution. Every call is given the time now, in ms on a clock that wraps round
// (GetTickCount); the schedule reads only differences.
//
// The sleep is only as exact as the input that ends it. A wake on the pointer's input comes
// with the first report of a move, so the next tick counts from the resting point and nothing
// is lost. A wake that no input announced (the slow look, or a sample for a save, found the
// cursor moved: another program's SetCursorPos, a remote pointer, input that does not reach
// this program) counts the path travelled within that look as its chord. So once that happens
// the tick stays awake much longer before it sleeps again, longer still each time it happens
// again, and back to half a second once input wakes it: without input only the first look
// after a long rest can lose a curve.
//
// Any input while asleep wakes the tick, even one that finds the cursor where it was (a game
// holding the cursor in a small clip, a pen hovering): the tick then sleeps again after half a
// second, so a busy mouse costs at most what a tick that never sleeps costs, and the input is
// asked for at most twice a second, never handled report by report.
//
// What must stay true: one place, this schedule, decides whether the tick runs.
#pragma once

#include <cstdint>

namespace velmora {

enum class TickMode {
  kTicking,  // the 10 ms timer runs
  kAsleep,   // no timer: the pointer's input or the slow look wakes it
  kStopped,  // the session is away: nothing runs
};

// What woke a sleeping tick.
enum class WakeCause {
  kInput,        // the pointer's input: it reaches this program
  kUnannounced,  // the cursor was found moved with no input before it: it may not reach us
  kSystem,       // something else needs the tick at once (the display changed); says nothing
};

// How long the cursor rests, by the clock, before the tick sleeps while input wakes it: half a
// second.
inline constexpr std::uint32_t kStillBeforeSleep = 500;  // ms
// After a wake no input announced: half a minute, doubled at each such wake while it lasts, up
// to five minutes (a tick that never sleeps costs little more).
inline constexpr std::uint32_t kStillWithoutInput = 30000;      // ms
inline constexpr std::uint32_t kStillWithoutInputMost = 300000;  // ms

class TickSchedule {
 public:
  TickMode Mode() const noexcept;
  // The rest, in ms, after which the tick sleeps now.
  std::uint32_t StillBeforeSleep() const noexcept { return stillBeforeSleep_; }

  // After every tick, at `now`: whether it found the cursor where the previous sample left it.
  // A tick taken while asleep (a sample for a save) that finds it moved is a wake no input
  // announced.
  void Ticked(std::uint32_t now, bool still) noexcept;
  // Wakes a sleeping tick; a tick that is awake stays so, and its rest starts again at `now`.
  void Wake(std::uint32_t now, WakeCause cause) noexcept;
  // The session went away or came back.
  void SetAway(std::uint32_t now, bool away) noexcept;

 private:
  void RestsFrom(std::uint32_t now) noexcept;

  std::uint32_t stillSince_ = 0;  // when the cursor was last found moving (or the tick woke)
  bool stillSinceKnown_ = false;  // no tick yet: the first one starts the rest
  std::uint32_t stillBeforeSleep_ = kStillBeforeSleep;
  bool asleep_ = false;
  bool away_ = false;
};

}  // namespace velmora
