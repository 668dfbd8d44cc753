// The timers on the panel's window, in system/ as its listeners set theirs there: one id each.
#pragma once

#include <windows.h>

#include <cstdint>

namespace velmora {

// Form1's timers: the odometer's tick, the periodic save of the settings file, and the tray
// icon's retries.
inline constexpr UINT_PTR kTimer1Id = 1;
inline constexpr UINT kTimer1Interval = 10;  // ms
inline constexpr UINT_PTR kSaveTimerId = 2;
inline constexpr UINT kPeriodicSaveInterval = 5 * 60 * 1000;  // ms
// The slow timers below may come late by their tolerance (system/slow_timer.h), each chosen
// from what it serves. The periodic save bounds what a crash loses to one period, so it is set
// this share of the period early and may come as much late: 15 s of five minutes, which lets
// Windows fold it into nearly any wake-up, and still within the period.
inline constexpr UINT kSaveToleranceShare = 20;
// While the shell has not taken the tray icon (busy at logon), it is asked again on this timer;
// when it still has none after kTrayGiveUpAfter, the panel is shown even if the user chose to
// start hidden, so that the program is never running with neither an icon nor a window.
inline constexpr UINT_PTR kTrayRetryTimerId = 3;
inline constexpr UINT kTrayRetryInterval = 5000;     // ms
// A busy shell at sign-in: an icon a second later goes unnoticed, and the panel shows after
// about a minute without one anyway.
inline constexpr ULONG kTrayRetryTolerance = 1000;  // ms
inline constexpr UINT kTrayGiveUpAfter = 60 * 1000;  // ms

// A settings file that another program (an antivirus scan, a backup) holds at start-up: the
// start-up tries again for a while, then a timer of Form1's tries every few seconds until it
// reads it.
inline constexpr std::uint32_t kStartLoadPatience = 2000;  // ms
inline constexpr std::uint32_t kStartLoadPause = 100;      // ms
inline constexpr UINT_PTR kLoadRetryTimerId = 4;
inline constexpr UINT kLoadRetryInterval = 3000;  // ms
// Meanwhile the panel shows the default colours and no save writes; a scanner's hold lasts
// seconds, and a second more of either changes nothing the user would see.
inline constexpr ULONG kLoadRetryTolerance = 1000;  // ms
// The session's notices are asked for again while the session services are not up yet (a start
// at sign-in): every few seconds, for about ten minutes.
inline constexpr UINT_PTR kSessionRegisterTimerId = 5;
inline constexpr UINT kSessionRegisterRetryInterval = 5000;  // ms
inline constexpr int kSessionRegisterTries = 120;
// Nothing waits on it but a lock that may come in minutes: half a period later is as good.
inline constexpr ULONG kSessionRegisterRetryTolerance = 2500;  // ms
// While the tick sleeps, a slow look at the cursor catches what the pointer's raw input does not
// bring: a move by another program (SetCursorPos), a remote session's pointer, input while an
// elevated window or the Start menu is in front.
inline constexpr UINT_PTR kSleepLookTimerId = 6;
inline constexpr UINT kSleepLookInterval = 250;  // ms
// A move the look finds a tenth of a second later counts the same, from the resting point; only
// a curve that raw input did not announce is a little more its chord, and a program gone full
// screen (every fourth look) waits that much longer for the panel to step aside.
inline constexpr ULONG kSleepLookTolerance = 100;  // ms
// The slow look at the foreground window, for a program that goes full screen by changing its
// size alone (foreground changes are told as they happen).
inline constexpr UINT_PTR kFullScreenTimerId = 7;
inline constexpr UINT kFullScreenLookInterval = 1000;  // ms
// Only a program that goes full screen by its size alone waits for it (foreground changes are
// heard at once): half a second more to step aside is not noticed beside the second it waits.
inline constexpr ULONG kFullScreenLookTolerance = 500;  // ms
// The timers share Form1's window, and the tray's hook takes its own timer's messages before
// Form1 sees them: every id must differ.
inline constexpr UINT_PTR kForm1TimerIds[] = {
    kTimer1Id,         kSaveTimerId,           kTrayRetryTimerId, kLoadRetryTimerId,
    kSessionRegisterTimerId, kSleepLookTimerId, kFullScreenTimerId};
constexpr bool TimerIdsDiffer() {
  for (const UINT_PTR a : kForm1TimerIds) {
    int same = 0;
    for (const UINT_PTR b : kForm1TimerIds) same += a == b ? 1 : 0;
    if (same != 1) return false;
  }
  return true;
}
static_assert(TimerIdsDiffer(), "one id a timer");

}  // namespace velmora
