// The pointer's raw input, which wakes the sleeping tick: the mouse (precision touchpads arrive
// as one), pens and touch screens, delivered to the panel's window as WM_INPUT also while
// another program has the focus. Only while the tick sleeps: a 1,000 Hz mouse would otherwise
// send a flood of messages while the timer runs.
#pragma once

#include <windows.h>

namespace velmora {

class PointerInput {
 public:
  // RegisterRawInputDevices, or a stand-in for tests.
  using RegisterProc = BOOL(WINAPI*)(PCRAWINPUTDEVICE, UINT, UINT);
  explicit PointerInput(RegisterProc registerDevices = RegisterRawInputDevices) noexcept
      : register_(registerDevices) {}
  PointerInput(const PointerInput&) = delete;
  PointerInput& operator=(const PointerInput&) = delete;
  ~PointerInput() { Stop(); }

  // Asks for the input at `window`; false when the system gives none (the tick then stays
  // awake).
  bool Listen(HWND window) noexcept;
  // Ends the registration; WM_INPUT still queued may arrive after it. A removal the system
  // refuses leaves it listening: the input keeps coming, and a Stop at the next WM_INPUT while
  // the tick is awake asks again, but not before a tick period (kTimer1Interval) has passed
  // since the refusal by the clock `now` (GetTickCount, ms): a 1,000 Hz mouse would otherwise
  // make a failing kernel call at every report for as long as the refusal lasts.
  void Stop(DWORD now) noexcept;
  // The same, asked whenever the last refusal was: the program's end.
  void Stop() noexcept;
  bool Listening() const noexcept { return listening_; }

 private:
  bool RegisterDevices(UINT count, DWORD flags, HWND window) noexcept;

  RegisterProc register_;
  bool listening_ = false;
  UINT devices_ = 0;  // how many of the devices below are registered
  bool refused_ = false;  // the last removal was refused, at refusedAt_
  DWORD refusedAt_ = 0;
};

}  // namespace velmora
