#include "odometer/tick_schedule.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

// A day of events, one letter each: 's' a still tick, 'm' a tick that found the cursor moved,
// 'S' half a second of still ticks, 'w' a wake (the pointer's input, the slow look, a display
// change), 'a' the session away, 'b' back.
TickSchedule After(const std::string& events) {
  TickSchedule schedule;
  for (const char event : events) {
    switch (event) {
      case 's': schedule.Ticked(true); break;
      case 'm': schedule.Ticked(false); break;
      case 'S':
        for (int i = 0; i < kStillTicksBeforeSleep; ++i) schedule.Ticked(true);
        break;
      case 'w': schedule.Wake(); break;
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
      {"Sw", TickMode::kTicking},         // a wake: the next tick counts from the resting point
      {"Swsss", TickMode::kTicking},      // and the still count starts again
      {"SwS", TickMode::kAsleep},
      {"SsSs", TickMode::kAsleep},        // asleep, a sample for a save finds it still
      {"Sm", TickMode::kTicking},         // a sample for a save finds it moved
      {"Sm" "sssss", TickMode::kTicking},
      {"a", TickMode::kStopped},          // the session away stops it, whatever it was doing
      {"Sa", TickMode::kStopped},
      {"aw", TickMode::kStopped},         // the pointer cannot wake a locked session's tick
      {"ab", TickMode::kTicking},         // back, it ticks from a fresh sample
      {"Sab", TickMode::kTicking},
      {"abS", TickMode::kAsleep},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(After(c.events).Mode(), c.mode) << '"' << c.events << '"';
  }
}

// One still tick short of the limit is awake; the limit itself sleeps.
TEST(TickSchedule, TheLimitIsExact) {
  TickSchedule schedule;
  for (int i = 1; i < kStillTicksBeforeSleep; ++i) schedule.Ticked(true);
  EXPECT_EQ(schedule.Mode(), TickMode::kTicking);
  schedule.Ticked(true);
  EXPECT_EQ(schedule.Mode(), TickMode::kAsleep);
}

}  // namespace
}  // namespace velmora
