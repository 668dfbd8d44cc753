// Timers that may come late. Every timer that fires on its own wakes the processor; one that
// may come somewhat late, Windows 8 and later fold into a wake-up made anyway
// (SetCoalescableTimer, looked up by name). Windows 7 lacks the call: there it is an ordinary
// timer. Only slow timers take a tolerance: a timer that stands for something the user waits
// for stays an ordinary one.
#pragma once

#include <windows.h>

namespace velmora {

using CoalescableTimerCall = UINT_PTR(WINAPI*)(HWND, UINT_PTR, UINT, TIMERPROC, ULONG);

// SetCoalescableTimer in `user32`, or null where the module has no such call.
CoalescableTimerCall FindCoalescableTimer(HMODULE user32) noexcept;

// Sets the timer `id` of `window` to fire every `interval` ms, each time up to `tolerance` ms
// late (1 to about 2 billion), through `call`, or SetTimer when `call` is null. A timer of the
// same id is replaced, tolerance and all. True when the timer is set.
bool SetSlowTimer(HWND window, UINT_PTR id, UINT interval, ULONG tolerance,
                  CoalescableTimerCall call) noexcept;
// The same through this system's call.
bool SetSlowTimer(HWND window, UINT_PTR id, UINT interval, ULONG tolerance) noexcept;

}  // namespace velmora
