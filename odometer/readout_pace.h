// When the tick's readouts go onto the labels. The tick samples the cursor a hundred times a
// second and counts every sample, but a monitor shows about 60 frames a second and nobody reads
// digits that change faster than a few times a second, while every new text is a repaint: while
// the cursor moves the labels take the readouts at most once a period, and the first tick that
// finds the cursor still shows them at once, so a panel at rest shows the exact total. Labels
// nobody can see take nothing.
//
// What must stay true: the labels never rest on an old value. A tick whose readouts are held
// back leaves them due, and the next still tick, or the next tick once a period has passed or
// once the labels are shown, paints them.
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
  bool Painted(std::uint32_t now) noexcept;

  std::uint32_t paintedAt_ = 0;
  bool paintedOnce_ = false;  // paintedAt_ holds a time
  bool behind_ = true;        // the labels show less than the last tick worked out (at first:
                              // their placeholders)
  bool forced_ = false;
};

}  // namespace velmora
