// When the tick runs: the rests before it sleeps, by the clock at either tick length, the wakes and
// the session's absence.
#include "odometer/tick_schedule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace velmora {
namespace {

// The thresholds as a user knows them, written out here rather than taken from the header, so
// that a changed constant fails these tests: half a second of rest before the sleep; after a
// wake no input announced half a minute, doubled at each such wake, at most five minutes.
constexpr std::uint32_t kHalfASecond = 500;
constexpr std::uint32_t kHalfAMinute = 30000;
constexpr std::uint32_t kFiveMinutes = 300000;

// The two tick lengths a 10 ms timer has: 15.625 ms at Windows' default resolution (since
// Windows 10 2004 whatever other programs do), 10 ms under Wine and on older Windows where
// another program raised the resolution.
constexpr double kTickLengths[] = {10.0, 15.625};
// Where the millisecond clock starts: at 0, and 0.2 s before it wraps round (49.7 days).
constexpr std::uint32_t kClockStarts[] = {0, 0xFFFFFFFFu - 200};

// A schedule driven by a timer of one tick length on a clock that may wrap; its first tick, at
// `start`, begins the first rest.
class Day {
 public:
  Day(double tickLength, std::uint32_t start) : tick_(tickLength), start_(start) {
    schedule.Ticked(start, true);
  }

  std::uint32_t Now() const {
    return start_ + static_cast<std::uint32_t>(std::llround(elapsed_));
  }
  void Tick(bool still) {
    elapsed_ += tick_;
    schedule.Ticked(Now(), still);
  }
  // Still ticks until `ms` have passed.
  void Rest(std::uint32_t ms) {
    const double until = elapsed_ + ms;
    while (elapsed_ < until) Tick(true);
  }
  // Time passes with no tick (the tick asleep, a slow look to come).
  void Pass(double ms) { elapsed_ += ms; }

  TickSchedule schedule;

 private:
  double tick_;
  std::uint32_t start_;
  double elapsed_ = 0;
};

// A day of events, one letter each: 's' a still tick, 'm' a tick that found the cursor moved,
// 'S' half a second of still ticks, 'H' half a minute, 'F' five minutes; wakes, a quarter of a
// second after the last tick: 'i' the pointer's input, 'u' a move the slow look found with no
// input before it, 'y' the system (a display change); 'a' the session away, 'b' back.
void Live(Day& day, const std::string& events) {
  for (const char event : events) {
    switch (event) {
      case 's': day.Tick(true); break;
      case 'm': day.Tick(false); break;
      case 'S': day.Rest(kHalfASecond); break;
      case 'H': day.Rest(kHalfAMinute); break;
      case 'F': day.Rest(kFiveMinutes); break;
      case 'i': day.Pass(250); day.schedule.Wake(day.Now(), WakeCause::kInput); break;
      case 'u': day.Pass(250); day.schedule.Wake(day.Now(), WakeCause::kUnannounced); break;
      case 'y': day.Pass(250); day.schedule.Wake(day.Now(), WakeCause::kSystem); break;
      case 'a': day.Pass(250); day.schedule.SetAway(day.Now(), true); break;
      case 'b': day.Pass(250); day.schedule.SetAway(day.Now(), false); break;
      default: ADD_FAILURE() << "no such event: " << event;
    }
  }
}

// Each case at both tick lengths and with the clock wrapping round during it.
template <typename Check>
void AtEveryTickLength(Check check) {
  for (const double tick : kTickLengths) {
    for (const std::uint32_t start : kClockStarts) {
      SCOPED_TRACE(testing::Message() << "ticks of " << tick << " ms from " << start);
      Day day(tick, start);
      check(day);
    }
  }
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
      {"Sisss", TickMode::kTicking},      // and the rest starts again
      {"SiS", TickMode::kAsleep},
      {"SsSs", TickMode::kAsleep},        // asleep, a sample for a save finds it still
      {"Sm", TickMode::kTicking},         // or moved: awake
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
    AtEveryTickLength([&c](Day& day) {
      Live(day, c.events);
      EXPECT_EQ(day.schedule.Mode(), c.mode) << '"' << c.events << '"';
    });
  }
}

// Any input wakes a sleeping tick, also input with the cursor where it was (a game holding it in
// a small clip, a hovering pen): the tick sleeps again after half a second, so a mouse that
// reports all the time costs at most what a tick that never sleeps costs, and no report is
// handled one by one.
TEST(TickSchedule, InputWithTheCursorAtRestWakesItForHalfASecond) {
  AtEveryTickLength([](Day& day) {
    Live(day, "S");
    for (int round = 0; round < 3; ++round) {
      day.schedule.Wake(day.Now(), WakeCause::kInput);
      day.Rest(kHalfASecond - 20);
      EXPECT_EQ(day.schedule.Mode(), TickMode::kTicking) << round;
      day.Rest(20);
      EXPECT_EQ(day.schedule.Mode(), TickMode::kAsleep) << round;
    }
  });
}

// A move no input announced: the tick stays awake half a minute, twice as long at each such
// wake that follows, at most five minutes; the pointer's input brings the half second back.
// A sample taken while asleep (a save's) that finds a move is such a wake too.
TEST(TickSchedule, StaysAwakeLongerWhileMovesComeWithoutInput) {
  const struct {
    const char* events;
    std::uint32_t stillBeforeSleep;  // ms
  } cases[] = {
      {"", 500},
      {"Su", 30000},
      {"Sm", 30000},                   // a save's sample found the move
      {"SuHu", 60000},
      {"SuHuHHu", 120000},
      {"SuHuHHuFu", 240000},
      {"SuHuHHuFuFu", 300000},         // and no further
      {"SuHuHHuFuFuFu", 300000},
      {"SuHi", 500},                   // input reaches it again
      {"SuHuHHi", 500},
      {"SuHy", 30000},                 // a display change says nothing
      {"Sumu", 30000},                 // awake, a wake teaches nothing
      {"Sumi", 30000},
      {"Suab", 30000},                 // a lock does not either
      {"Si", 500},
  };
  for (const auto& c : cases) {
    AtEveryTickLength([&c](Day& day) {
      Live(day, c.events);
      EXPECT_EQ(day.schedule.StillBeforeSleep(), c.stillBeforeSleep) << '"' << c.events << '"';
    });
  }
}

// The rests are measured by the clock, not counted in ticks: the tick sleeps at the first tick
// once the rest has lasted its limit, at 10 ms ticks and at 15.6 ms ticks alike (counted in
// 10 ms ticks, half a second would last 0.8 s at the default resolution), also where the clock
// wraps round during the rest.
TEST(TickSchedule, TheRestsAreMeasuredInTime) {
  const struct {
    const char* before;
    std::uint32_t limit;  // ms
  } cases[] = {
      {"", 500},
      {"m", 500},
      {"Si", 500},
      {"Su", 30000},
      {"SuHu", 60000},
      {"SuHuHHuFuFu", 300000},
  };
  for (const auto& c : cases) {
    for (const double tick : kTickLengths) {
      // Where the rest begins on a day that starts at 0: the day that starts that much and half
      // the limit before the wrap has the clock wrap round in the middle of the rest.
      Day fromZero(tick, 0);
      Live(fromZero, c.before);
      fromZero.Tick(false);
      const std::uint32_t wrapMidRest = 0u - fromZero.Now() - c.limit / 2;
      for (const std::uint32_t start : {0u, wrapMidRest}) {
        Day day(tick, start);
        Live(day, c.before);
        day.Tick(false);
        const std::uint32_t restBegan = day.Now();
        std::uint32_t sleptAt = restBegan;
        while (day.schedule.Mode() == TickMode::kTicking &&
               sleptAt - restBegan < 2 * c.limit) {
          day.Tick(true);
          sleptAt = day.Now();
        }
        const std::uint32_t rested = sleptAt - restBegan;
        if (start == wrapMidRest) {
          EXPECT_LT(sleptAt, restBegan) << "the clock wraps in the rest";
        }
        EXPECT_GE(rested, c.limit) << '"' << c.before << "\" at " << tick << " ms ticks";
        EXPECT_LT(rested, c.limit + tick) << '"' << c.before << "\" at " << tick << " ms ticks";
      }
    }
  }
}

// Right across the wrap: a rest that starts 0.2 s before the clock wraps round sleeps half a
// second later, not at once and not 49.7 days later.
TEST(TickSchedule, ARestAcrossTheClocksWrap) {
  TickSchedule schedule;
  const std::uint32_t beforeWrap = 0xFFFFFFFFu - 199;
  schedule.Ticked(beforeWrap, false);
  schedule.Ticked(beforeWrap + 100, true);
  EXPECT_EQ(schedule.Mode(), TickMode::kTicking);
  schedule.Ticked(299, true);  // 499 ms after the move, past the wrap
  EXPECT_EQ(schedule.Mode(), TickMode::kTicking);
  schedule.Ticked(300, true);
  EXPECT_EQ(schedule.Mode(), TickMode::kAsleep);
}

}  // namespace
}  // namespace velmora
