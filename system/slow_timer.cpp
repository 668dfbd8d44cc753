// Timers that may come late. See slow_timer.h.
#include "system/slow_timer.h"

#include "toolkit/toolkit.h"

namespace velmora {

CoalescableTimerCall FindCoalescableTimer(HMODULE user32) noexcept {
  if (user32 == nullptr) return nullptr;
  return ProcFrom<CoalescableTimerCall>(user32, "SetCoalescableTimer");
}

bool SetSlowTimer(HWND window, UINT_PTR id, UINT interval, ULONG tolerance,
                  CoalescableTimerCall call) noexcept {
  if (call == nullptr) return SetTimer(window, id, interval, nullptr) != 0;
  return call(window, id, interval, nullptr, tolerance) != 0;
}

namespace {

// Looked up once, by the window's thread: user32 is loaded with any window and stays.
CoalescableTimerCall gCoalescableTimer = nullptr;
bool gLookedUp = false;

}  // namespace

bool SetSlowTimer(HWND window, UINT_PTR id, UINT interval, ULONG tolerance) noexcept {
  if (!gLookedUp) {
    gCoalescableTimer = FindCoalescableTimer(GetModuleHandleW(L"user32.dll"));
    gLookedUp = true;
  }
  return SetSlowTimer(window, id, interval, tolerance, gCoalescableTimer);
}

}  // namespace velmora
