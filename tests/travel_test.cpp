// One tick's arithmetic: the step added to the total, and the readouts' texts.
#include "odometer/travel.h"

#include <gtest/gtest.h>

#include <limits>

#include "odometer/conversions.h"

namespace velmora {
namespace {

TEST(AddStep, CutsToHundredthsThenRoundsHalfToEven) {
  const struct { std::int32_t distance; ScreenPoint from, to; std::int32_t total; } cases[] = {
      {0, {10, 10}, {10, 10}, 0},        // no movement
      {57, {10, 10}, {10, 10}, 57},
      {0, {10, 10}, {11, 10}, 1},        // one pixel along each axis, both directions
      {0, {10, 10}, {10, 9}, 1},
      {0, {0, 0}, {1, 1}, 1},            // 1.414...
      {0, {0, 0}, {1, 2}, 2},            // 2.236...
      {0, {0, 0}, {2, 2}, 3},            // 2.828...
      {0, {0, 0}, {24, 41}, 48},         // 47.50 rounds up to the even 48
      {1, {0, 0}, {24, 41}, 48},         // 48.50 rounds down to the even 48: adds 47
      {0, {0, 0}, {300, 400}, 500},
      {0, {-1280, 0}, {1023, 767}, 2427},  // a monitor to the left: 2426.69...
      {-10, {0, 0}, {3, 4}, -5},         // a negative stored total just moves up
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AddStep(c.distance, c.from, c.to), c.total)
        << c.distance << " + (" << c.to.x - c.from.x << ", " << c.to.y - c.from.y << ")";
  }
}

TEST(AddStep, StopsAtTheTopOfTheRangeInsteadOfFailing) {
  constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(AddStep(top - 1, {0, 0}, {1, 0}), top);
  EXPECT_EQ(AddStep(top, {0, 0}, {1000, 0}), top);
  EXPECT_EQ(AddStep(top - 5, {0, 0}, {30, 40}), top);
  // Wild samples cannot overflow the arithmetic either.
  constexpr std::int32_t low = std::numeric_limits<std::int32_t>::min();
  EXPECT_EQ(AddStep(0, {low, low}, {top, top}), top);
}

TEST(KilometresText, CutToTenthsOfAMetre) {
  const struct { std::int32_t distance; char separator; const char* text; } cases[] = {
      {0, '.', "0"},
      {285, '.', "0"},
      {286, '.', "0.0001"},
      {286, ',', "0,0001"},
      {1000000, '.', "0.3499"},          // a hair below 0.35, cut
      {2857142, '.', "0.9999"},
      {2857143, '.', "1"},               // the first whole number above 2857142.857...
      {std::numeric_limits<std::int32_t>::max(), ',', "751,6192"},
  };
  for (const auto& c : cases) EXPECT_EQ(KilometresText(c.distance, c.separator), c.text) << c.distance;
}

TEST(CoordinatesText, XThenY) {
  EXPECT_EQ(CoordinatesText({512, 384}), "512 x 384");
  EXPECT_EQ(CoordinatesText({-1280, 0}), "-1280 x 0");
}

// A scripted cursor for the tick: the fixture's path is what the "system" answers.
class TickTest : public ::testing::Test {
 protected:
  static bool Query(ScreenPoint& point) {
    if (failing) return false;  // the system could not answer: the point keeps its value
    point = cursor;
    return true;
  }
  // The monitors: one of 1024 x 768 at the origin, and a second to its right until it goes.
  static bool OnAMonitor(ScreenPoint point) {
    ++monitorLooks;
    const int right = secondMonitor ? 2048 : 1024;
    return point.x >= 0 && point.y >= 0 && point.x < right && point.y < 768;
  }
  void SetUp() override {
    cursor = {100, 100};
    failing = false;
    secondMonitor = true;
    monitorLooks = 0;
  }
  void TickTo(ScreenPoint point) {
    cursor = point;
    Tick(samples, distance, &Query, &OnAMonitor, ',', readouts);
  }

  static inline ScreenPoint cursor;
  static inline bool failing = false;
  static inline bool secondMonitor = true;
  static inline int monitorLooks = 0;
  CursorSamples samples;
  std::int32_t distance = 0;
  TravelReadouts readouts;
};

TEST_F(TickTest, FirstTickAddsOnlyTheMovementSinceTheStartSample) {
  cursor = {500, 500};
  StartSample(samples, &Query);
  TickTo({503, 504});
  EXPECT_EQ(distance, 5);
  EXPECT_EQ(readouts.coordinates, "503 x 504");
  EXPECT_EQ(readouts.pixels, "5");
  EXPECT_EQ(readouts.kilometres, "0");
}

TEST_F(TickTest, ShowsZeroInBothReadoutsAndSetsTextsWithoutMovement) {
  StartSample(samples, &Query);
  TickTo({100, 100});
  TickTo({100, 100});
  EXPECT_EQ(distance, 0);
  EXPECT_EQ(readouts.coordinates, "100 x 100");
  EXPECT_EQ(readouts.pixels, "0");
  EXPECT_EQ(readouts.kilometres, "0");
}

TEST_F(TickTest, KilometresFollowAStoredTotal) {
  distance = 999997;
  StartSample(samples, &Query);
  TickTo({100, 100});
  EXPECT_EQ(readouts.kilometres, "0,3499");
  TickTo({100, 103});
  EXPECT_EQ(readouts.pixels, "1000000");
  EXPECT_EQ(readouts.kilometres, "0,3499");
  distance = 2857140;
  TickTo({103, 103});
  EXPECT_EQ(readouts.pixels, "2857143");
  EXPECT_EQ(readouts.kilometres, "1");
}

TEST_F(TickTest, AfterAResetTheNextTickShowsThatTicksMovementOnly) {
  StartSample(samples, &Query);
  TickTo({130, 140});
  EXPECT_EQ(distance, 50);
  distance = 0;  // the reset button
  TickTo({133, 144});
  EXPECT_EQ(distance, 5);
  EXPECT_EQ(readouts.pixels, "5");
}

// The system cannot tell the cursor while the workstation is locked or the secure desktop is
// up, also across a suspend: those ticks add nothing and keep the last point, so the first tick
// that can tell it again adds only the step from that point, never a jump from anywhere else.
TEST_F(TickTest, AFailedCursorQueryKeepsThePreviousPoint) {
  const struct { ScreenPoint back; std::int32_t distance; } cases[] = {
      {{110, 100}, 10},  // back where it was: nothing more
      {{110, 140}, 50},  // moved meanwhile: one straight step from the last point
  };
  for (const auto& c : cases) {
    distance = 0;
    failing = false;
    cursor = {100, 100};
    StartSample(samples, &Query);
    TickTo({110, 100});
    failing = true;
    const ScreenPoint whileLocked[] = {{500, 500}, {0, 0}, {-7, 3}};
    for (const ScreenPoint hidden : whileLocked) {
      TickTo(hidden);
      EXPECT_EQ(distance, 10);
      EXPECT_EQ(readouts.coordinates, "110 x 100");
    }
    failing = false;
    TickTo(c.back);
    EXPECT_EQ(distance, c.distance);
  }
}

// A start on the lock screen or the secure desktop (after an update signs the user in and
// locks), and a restart of the tick after an unlock: the system cannot tell the cursor at the
// start sample, and the first sample it does tell must only set the previous point, not add a
// step from (0, 0) or from wherever the cursor was before the lock.
TEST_F(TickTest, TheFirstGoodSampleAfterAStartItCouldNotTakeAddsNothing) {
  const struct {
    const char* what;
    bool tickedBefore;  // the tick ran (from 100, 100) before the start sample
    int failedTicks;    // ticks that cannot tell the cursor after the start sample
  } cases[] = {
      {"at start-up, the first tick tells it", false, 0},
      {"at start-up, later ticks tell it", false, 3},
      {"at a restart after the tick ran", true, 0},
      {"at a restart, later ticks tell it", true, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    samples = {};
    distance = 7;
    failing = false;
    cursor = {100, 100};
    if (c.tickedBefore) {
      StartSample(samples, &Query);
      TickTo({100, 100});
    }
    failing = true;
    StartSample(samples, &Query);
    for (int i = 0; i < c.failedTicks; ++i) TickTo({900 + i, 700});
    EXPECT_EQ(distance, 7);
    failing = false;
    TickTo({1900, 1100});  // far from the screen's corner and from the last point
    EXPECT_EQ(distance, 7);
    EXPECT_EQ(readouts.coordinates, "1900 x 1100");
    TickTo({1903, 1104});
    EXPECT_EQ(distance, 12);
  }
}

// The tick keeps texts whose number did not change; they must still be the texts of the
// number now shown, across tenth-of-a-metre steps, separator changes and jumps of the total.
TEST_F(TickTest, KeptTextsAlwaysMatchTheTotalAndTheCursor) {
  StartSample(samples, &Query);
  struct Step {
    ScreenPoint to;
    char separator;
    std::int32_t setTotal;  // -1: leave the total as the tick left it
  };
  const Step steps[] = {
      {{100, 100}, ',', 280},  {{103, 104}, ',', -1},      {{103, 105}, ',', -1},
      {{103, 105}, '.', -1},  // only the separator changes
      {{103, 105}, ',', -1},   {{104, 105}, '.', -1},      {{104, 105}, '.', 999999},
      {{105, 105}, ',', -1},   {{105, 105}, ',', 2857142}, {{106, 105}, ',', -1},
      {{90, 90}, ',', 0},      {{90, 90}, ',', 2147483000}, {{95, 90}, ',', -1},
  };
  for (const Step& step : steps) {
    if (step.setTotal >= 0) distance = step.setTotal;
    cursor = step.to;
    Tick(samples, distance, &Query, &OnAMonitor, step.separator, readouts);
    SCOPED_TRACE(testing::Message() << "total " << distance);
    EXPECT_EQ(readouts.coordinates, CoordinatesText(step.to));
    EXPECT_EQ(readouts.pixels, IntegerText(distance));
    EXPECT_EQ(readouts.kilometres, KilometresText(distance, step.separator));
  }
  EXPECT_EQ(readouts.kilometres, "751,619");
}

// Undocking: the second monitor goes and the system puts the cursor onto the first. That jump
// is not travel, whether a tick sees it before the display change is announced (its previous
// point lies on no monitor now) or after (the announcement forgets the previous point). Long
// steps between points the monitors still hold count in full, and only long steps are looked at.
TEST_F(TickTest, AJumpMadeByTheSystemAddsNothing) {
  struct Case {
    const char* what;
    bool forgetFirst;        // the display change was announced before the tick
    bool monitorGone;        // the second monitor is gone at the tick
    ScreenPoint from, to;
    std::int32_t added;
    int looks;
  };
  const Case cases[] = {
      {"jump off a monitor that is gone", false, true, {1800, 400}, {1000, 400}, 0, 1},
      {"the same after the announcement", true, true, {1800, 400}, {1000, 400}, 0, 0},
      {"a long step across monitors that are there", false, false, {1800, 400}, {1000, 400},
       800, 1},
      {"a long step on one monitor", false, true, {100, 100}, {400, 500}, 500, 1},
      {"short steps are never looked at", false, true, {1800, 400}, {1803, 404}, 5, 0},
      {"an announcement without a jump loses one tick's step", true, false, {500, 500},
       {503, 504}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    distance = 0;
    cursor = c.from;
    StartSample(samples, &Query);
    if (c.forgetFirst) ForgetPrevious(samples);
    secondMonitor = !c.monitorGone;
    TickTo(c.to);
    EXPECT_EQ(distance, c.added);
    EXPECT_EQ(monitorLooks, c.looks);
    EXPECT_EQ(readouts.coordinates, CoordinatesText(c.to));
    TickTo({c.to.x + 30, c.to.y + 40});  // the count goes on from the new point
    EXPECT_EQ(distance, c.added + 50);
  }
}

// The tick tells whether it found the cursor somewhere new, which decides when it may sleep.
TEST_F(TickTest, SaysWhetherTheCursorMoved) {
  const struct {
    const char* what;
    bool startGiven, failing;
    ScreenPoint to;
    bool moved;
  } cases[] = {
      {"where it was", true, false, {100, 100}, false},
      {"a pixel on", true, false, {101, 100}, true},
      {"not given", true, true, {300, 300}, false},
      {"the first point given after a start that was not", false, false, {100, 100}, true},
  };
  for (const auto& c : cases) {
    SetUp();
    failing = !c.startGiven;
    StartSample(samples, &Query);
    failing = c.failing;
    cursor = c.to;
    EXPECT_EQ(Tick(samples, distance, &Query, &OnAMonitor, ',', readouts), c.moved) << c.what;
  }
}

TEST_F(TickTest, ManySmallStepsAreEachRoundedNotCarried) {
  StartSample(samples, &Query);
  // Each diagonal (1, 1) adds 1, not 1.414: no fraction survives a tick.
  for (int i = 1; i <= 100; ++i) TickTo({100 + i, 100 + i});
  EXPECT_EQ(distance, 100);
}

}  // namespace
}  // namespace velmora
