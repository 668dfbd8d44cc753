// The pointer's raw input, which wakes the sleeping tick: the mouse (precision touchpads arrive
// as one), pens and touch screens, delivered to the panel's window as WM_INPUT also while
// another program has the focus. Only while the tick sleeps: a 1,000 Hz mouse would otherwise
// send a flood of messages while the timer runs.
#pragma once

#include <windows.h>

namespace velmora {

class PointerInput {
 public:
  PointerInput() = default;
  PointerInput(const PointerInput&) = delete;
  PointerInput& operator=(const PointerInput&) = delete;
  ~PointerInput() { Stop(); }

  // Asks for the input at `window`; false when the system gives none (the tick then stays
  // awake).
  bool Listen(HWND window) noexcept;
  // Ends the registration; WM_INPUT still queued may arrive after it.
  void Stop() noexcept;
  bool Listening() const noexcept { return listening_; }

 private:
  bool listening_ = false;
  UINT devices_ = 0;  // how many of the devices below are registered
};

}  // namespace velmora
