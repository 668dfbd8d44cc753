// A slow timer, set through the Windows 8 call and, where the lookup finds none (Windows 7),
// through SetTimer: either way the window gets its timer's messages.
#include "system/slow_timer.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// True when `window` gets WM_TIMER `id` within `patience` ms.
bool TimerFires(HWND window, UINT_PTR id, DWORD patience) {
  const DWORD start = GetTickCount();
  for (;;) {
    MSG message;
    while (PeekMessageW(&message, window, 0, 0, PM_REMOVE)) {
      if (message.message == WM_TIMER && message.wParam == id) return true;
      DispatchMessageW(&message);
    }
    const DWORD waited = GetTickCount() - start;
    if (waited >= patience) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, patience - waited, QS_ALLINPUT);
  }
}

UINT_PTR WINAPI RefusingCall(HWND, UINT_PTR, UINT, TIMERPROC, ULONG) { return 0; }

TEST(SlowTimer, TheLookupFindsTheCallOnlyInUser32) {
  EXPECT_NE(FindCoalescableTimer(GetModuleHandleW(L"user32.dll")), nullptr);
  EXPECT_EQ(FindCoalescableTimer(GetModuleHandleW(L"kernel32.dll")), nullptr);
  EXPECT_EQ(FindCoalescableTimer(nullptr), nullptr);
}

TEST(SlowTimer, FiresWithTheCallAndWithout) {
  HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  const struct {
    const char* what;
    CoalescableTimerCall call;
  } cases[] = {
      {"Windows 8 and later", FindCoalescableTimer(GetModuleHandleW(L"user32.dll"))},
      // Windows 7: the lookup, made to fail by a module without the call.
      {"Windows 7", FindCoalescableTimer(GetModuleHandleW(L"kernel32.dll"))},
  };
  constexpr UINT_PTR kId = 7;
  for (const auto& c : cases) {
    ASSERT_TRUE(SetSlowTimer(window, kId, 20, 10, c.call)) << c.what;
    EXPECT_TRUE(TimerFires(window, kId, 5000)) << c.what;
    KillTimer(window, kId);
  }
  // This system's own lookup.
  ASSERT_TRUE(SetSlowTimer(window, kId, 20, 10));
  EXPECT_TRUE(TimerFires(window, kId, 5000));
  KillTimer(window, kId);
  // A timer the system refuses is told.
  EXPECT_FALSE(SetSlowTimer(window, kId, 20, 10, RefusingCall));
  DestroyWindow(window);
}

}  // namespace
}  // namespace velmora
