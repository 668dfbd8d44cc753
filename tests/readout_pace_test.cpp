// When the readouts go onto the labels: a text in each 33 ms slot while the cursor moves, at once
// when it stops.
#include "odometer/readout_pace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

namespace velmora {
namespace {

// Ticks, one word each: a letter, the time in ms, and whether its readouts are painted ('+') or
// held back ('-'). 'm' a tick that found the cursor moved, 's' one that found it still, with the
// panel or the dialog shown; 'M' and 'S' the same with both hidden. The word "f" asks for the
// next tick's readouts (a load, a reset, a save, a window about to show them).
void ExpectPaints(const char* ticks) {
  ReadoutPace pace;
  std::istringstream words(ticks);
  std::string word;
  while (words >> word) {
    if (word == "f") {
      pace.PaintNext();
      continue;
    }
    const char kind = word.front();
    const bool painted = word.back() == '+';
    const auto now = static_cast<std::uint32_t>(std::stoul(word.substr(1, word.size() - 2)));
    const bool moved = kind == 'm' || kind == 'M';
    const bool shown = kind == 'm' || kind == 's';
    EXPECT_EQ(pace.Paint(now, moved, shown), painted) << "at " << word << " in: " << ticks;
  }
}

TEST(ReadoutPace, PaintsWhatAPersonCanSee) {
  const char* const cases[] = {
      // The first tick replaces the placeholders, moving or not.
      "s0+ s10- s20-",
      "m0+",
      // Moving every 10 ms: a text at most once per 33 ms, each as soon as that has passed.
      "m0+ m10- m20- m30- m40+ m50- m60- m73+ m80- m106+",
      // The first still tick shows the exact total at once, however soon after the last
      // paint; the still ticks after it have nothing new.
      "m0+ m10- s20+ s30- s40-",
      "m0+ m10- s20+ s30- m40- m50- m53+",
      // A tick still after a painted one has nothing new.
      "m0+ s10- s20- m30- m40+",
      // The cursor that starts again after a rest shows its first step at once.
      "m0+ m10- s20+ s30- m600+ m610-",
      // A still tick after a move held back paints even when it comes in the same period.
      "m0+ m5- s6+",
      // Hidden: nothing is painted, moving or still; once shown, the held-back readouts at
      // once (the still tick), or as soon as the period allows.
      "m0+ M10- M20- M50- S60- s70+",
      "m0+ M10- M50- m60+",
      "S0- s10+",
      // Asked for: the next tick paints whatever the time, also while hidden (held labels
      // keep the texts), and only that one.
      "m0+ f m10+ m20- m43+",
      "M0- f S10+ S20- S30-",
      "m0+ s10- f s20+ s30-",
      // The millisecond clock wraps round after 49.7 days.
      "m4294967290+ m4294967295- m26- m27+",
      // Slots 33 ms apart: a text at the first tick in each, so a slot begun late (40) does
      // not push the next ones back; a pause longer than a slot starts them afresh.
      "m0+ m40+ m50- m60- m70+ m80- m90- m100+",
      "m0+ m40+ m100+ m110- m120- m133+",
      // At the default Windows tick, 15.6 ms (15 and 16 on the millisecond clock): two or three
      // ticks a text, not every third.
      "m0+ m16- m31- m47+ m62- m78+ m94- m109+ m125- m141+",
  };
  for (const char* ticks : cases) ExpectPaints(ticks);
}

// The pace is kept by the clock: a cursor moving for a second gets about 30 texts (one in each
// 33 ms slot), at 10 ms ticks and at the 15.6 ms ticks of a default Windows alike, also across
// the clock's wrap; never more than one a slot.
TEST(ReadoutPace, AboutThirtyTextsASecondAtEitherTickLength) {
  const struct {
    double tick;           // ms
    std::uint32_t start;   // the clock at the first tick
  } cases[] = {
      {10.0, 0},
      {15.625, 0},
      {10.0, 0xFFFFFFFFu - 500},
      {15.625, 0xFFFFFFFFu - 500},
  };
  for (const auto& c : cases) {
    ReadoutPace pace;
    int texts = 0;
    for (double elapsed = 0; elapsed < 1000; elapsed += c.tick) {
      const std::uint32_t offset = static_cast<std::uint32_t>(std::lround(elapsed));
      if (!pace.Paint(c.start + offset, true, true)) continue;
      EXPECT_GE(offset, 33u * static_cast<std::uint32_t>(texts))
          << "text " << texts << " at " << c.tick << " ms ticks: a second text in a slot";
      ++texts;
    }
    EXPECT_GE(texts, 29) << c.tick << " ms ticks from " << c.start;
    EXPECT_LE(texts, 31) << c.tick << " ms ticks from " << c.start;
  }
}

}  // namespace
}  // namespace velmora
