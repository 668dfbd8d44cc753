#include "odometer/tick_schedule.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

void StillTicks(TickSchedule& schedule, int count) {
  for (int i = 0; i < count; ++i) schedule.Ticked(true);
}

// A day of events, one letter each: 's' a still tick, 'm' a tick that found the cursor moved,
// 'S' half a second of still ticks, 'H' half a minute, 'F' five minutes; wakes: 'i' the
// pointer's input, 'u' a move the slow look found with no input before it, 'y' the system (a
// display change); 'a' the session away, 'b' back.
TickSchedule After(const std::string& events) {
  TickSchedule schedule;
  for (const char event : events) {
    switch (event) {
      case 's': schedule.Ticked(true); break;
      case 'm': schedule.Ticked(false); break;
      case 'S': StillTicks(schedule, kStillTicksBeforeSleep); break;
      case 'H': StillTicks(schedule, kStillTicksWithoutInput); break;
      case 'F': StillTicks(schedule, kStillTicksWithoutInputMost); break;
      case 'i': schedule.Wake(WakeCause::kInput); break;
      case 'u': schedule.Wake(WakeCause::kUnannounced); break;
      case 'y': schedule.Wake(WakeCause::kSystem); break;
      case 'a': schedule.SetAway(true); break;
      case 'b': schedule.SetAway(false); break;
      default: ADD_FAILURE() << "no such event: " << event;
    }
  }
  return schedule;
}

TEST(TickSchedule, SleepsAfterHalfASecondStillAndWakesAtOnce) {
  const struct {
    const char* events;
    TickMode mode;
  } cases[] = {
      {"", TickMode::kTicking},
      {"sss", TickMode::kTicking},
      {"S", TickMode::kAsleep},
      {"mS", TickMode::kAsleep},
      {"Si", TickMode::kTicking},         // input: the next tick counts from the resting point
      {"Sisss", TickMode::kTicking},      // and the still count starts again
      {"SiS", TickMode::kAsleep},
      {"SsSs", TickMode::kAsleep},        // asleep, a sample for a save finds it still
      {"Sy", TickMode::kTicking},         // a display change
      {"SyS", TickMode::kAsleep},         // says nothing of the input: half a second again
      {"a", TickMode::kStopped},          // the session away stops it, whatever it was doing
      {"Sa", TickMode::kStopped},
      {"ai", TickMode::kStopped},         // the pointer cannot wake a locked session's tick
      {"au", TickMode::kStopped},
      {"ab", TickMode::kTicking},         // back, it ticks from a fresh sample
      {"Sab", TickMode::kTicking},
      {"abS", TickMode::kAsleep},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(After(c.events).Mode(), c.mode) << '"' << c.events << '"';
  }
}

// Any input wakes a sleeping tick, also input with the cursor where it was (a game holding it in
// a small clip, a hovering pen): the tick sleeps again after half a second, so a mouse that
// reports all the time costs at most what a tick that never sleeps costs, and no report is
// handled one by one.
TEST(TickSchedule, InputWithTheCursorAtRestWakesItForHalfASecond) {
  TickSchedule schedule = After("S");
  for (int round = 0; round < 3; ++round) {
    schedule.Wake(WakeCause::kInput);
    StillTicks(schedule, kStillTicksBeforeSleep - 1);
    EXPECT_EQ(schedule.Mode(), TickMode::kTicking) << round;
    schedule.Ticked(true);
    EXPECT_EQ(schedule.Mode(), TickMode::kAsleep) << round;
  }
}

// A move no input announced: the tick stays awake half a minute, twice as long at each such
// wake that follows, at most five minutes; the pointer's input brings the half second back.
// A sample taken while asleep (a save's) that finds a move is such a wake too.
TEST(TickSchedule, StaysAwakeLongerWhileMovesComeWithoutInput) {
  const struct {
    const char* events;
    int stillTicksBeforeSleep;
  } cases[] = {
      {"", kStillTicksBeforeSleep},
      {"Su", kStillTicksWithoutInput},
      {"Sm", kStillTicksWithoutInput},                 // a save's sample found the move
      {"SuHu", 2 * kStillTicksWithoutInput},
      {"SuHuHHu", 4 * kStillTicksWithoutInput},
      {"SuHuHHuFu", 8 * kStillTicksWithoutInput},
      {"SuHuHHuFuFu", kStillTicksWithoutInputMost},    // and no further
      {"SuHuHHuFuFuFu", kStillTicksWithoutInputMost},
      {"SuHi", kStillTicksBeforeSleep},                // input reaches it again
      {"SuHuHHi", kStillTicksBeforeSleep},
      {"SuHy", kStillTicksWithoutInput},               // a display change says nothing
      {"Sumu", kStillTicksWithoutInput},               // awake, a wake teaches nothing
      {"Sumi", kStillTicksWithoutInput},
      {"Suab", kStillTicksWithoutInput},               // a lock does not either
      {"Si", kStillTicksBeforeSleep},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(After(c.events).StillTicksBeforeSleep(), c.stillTicksBeforeSleep)
        << '"' << c.events << '"';
  }
}

// The limits are exact: one still tick short of them is awake, the limit itself sleeps.
TEST(TickSchedule, TheLimitsAreExact) {
  const struct {
    const char* before;
    int limit;
  } cases[] = {
      {"", kStillTicksBeforeSleep},
      {"Su", kStillTicksWithoutInput},
      {"SuHu", 2 * kStillTicksWithoutInput},
  };
  for (const auto& c : cases) {
    TickSchedule schedule = After(c.before);
    StillTicks(schedule, c.limit - 1);
    EXPECT_EQ(schedule.Mode(), TickMode::kTicking) << '"' << c.before << '"';
    schedule.Ticked(true);
    EXPECT_EQ(schedule.Mode(), TickMode::kAsleep) << '"' << c.before << '"';
  }
}

}  // namespace
}  // namespace velmora
