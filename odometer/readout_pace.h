// When the tick's readouts go onto the labels. The tick samples the cursor 64 to 100 times a
// second and counts every sample, but a monitor shows about 60 frames a second and nobody reads
// digits that change faster than a few times a second, while every new text is a repaint: while
// the cursor moves the labels take the readouts at most once a period, and the first tick that
// finds the cursor still shows them at once, so a panel at rest shows the exact total. Labels
// nobody can see take nothing.
//
// What must stay true: the labels never rest on an old value. A tick whose readouts are held
// back leaves them due, and the next still tick, or the next tick once a period has passed or
// once the labels are shown, paints them.
//
// The period is kept by the clock, not by the ticks: a 10 ms timer fires every 15.6 ms on a
// default Windows, and "33 ms since the last text" would then paint every third tick, about 21
// a second. The texts of a moving cursor keep to slots 33 ms apart instead, one text in each
// slot at the first tick in it: about 30 a second at either tick length.
#pragma once

#include <cstdint>

namespace velmora {

// The least time between two texts of a label while the cursor moves: about 30 a second.
inline constexpr std::uint32_t kReadoutPeriod = 33;  // ms

class ReadoutPace {
 public:
  // After each tick, at `now` (ms on a clock that may wrap round): whether its readouts go onto
  // the labels. `moved`: the tick found the cursor somewhere new; `shown`: a window showing the
  // readouts is on the screen.
  bool Paint(std::uint32_t now, bool moved, bool shown) noexcept;
  // The next tick's readouts go onto the labels whatever the time, also when no one sees them
  // (a hidden window's held labels keep them): a load, a reset or a save changed what they say,
  // or a window is about to show them.
  void PaintNext() noexcept;

 private:
  // A text painted; its slot began at `slot`.
  bool Painted(std::uint32_t slot) noexcept;

  std::uint32_t slot_ = 0;    // when the slot of the last text began
  bool paintedOnce_ = false;  // slot_ holds a time
  bool behind_ = true;        // the labels show less than the last tick worked out (at first:
                              // their placeholders)
  bool forced_ = false;
};

}  // namespace velmora
