// Named constants of the window layer: messages, the timer, colours, the forms' design sizes
// in twips. Control ids and window class names are in control_ids.h.
#pragma once

#include <windows.h>

#include <cstdint>

#include "odometer/colour.h"

namespace velmora {

// Messages.
inline constexpr UINT kTrayCallback = 2025;  // the shell's notice about a click on our icon
// Posted to the running panel by a second start: "come back as a tray left click does".
inline constexpr wchar_t kShowPanelMessageName[] = L"Velmora.ShowPanel";
// Answered by the panel of a test build (the 64-bit one) with how many times a label's text has
// been set since start (each set repaints the label); tools/bench and the stress cases read it
// through the probe. The shipped 32-bit program leaves it out.
inline constexpr wchar_t kRepaintCountMessageName[] = L"Velmora.RepaintCount";
// Answered by the panel of the test build alike with how many times the odometer's tick has run
// (wParam kTickCount) or the panel's window has taken any timer's message (kTimerWakeupCount)
// since start: the end-to-end tests and tools/bench tell a sleeping tick from a running one.
inline constexpr wchar_t kTickCountMessageName[] = L"Velmora.TickCount";
inline constexpr WPARAM kTickCount = 0;
inline constexpr WPARAM kTimerWakeupCount = 1;
inline constexpr WPARAM kPointerInputCount = 2;
// One program per session: the running program owns this mutex.
inline constexpr wchar_t kSingleInstanceMutexName[] = L"Velmora.SingleInstance";
// How long a second start waits for the running program's answer, or for its end when it is on
// its way out. A program still starting answers once its start-up is done; one that is hung is
// left alone.
inline constexpr DWORD kHandOverWait = 30000;  // ms
// How often the waiting start looks again for the running panel, which may be made or go.
inline constexpr DWORD kLookAgain = 100;  // ms

// The tray icon.
inline constexpr UINT kTrayIconId = 0;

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

// Resources.
inline constexpr int kIconResourceId = 1;
// The manifest that asks for the common controls 6, apart from the program's own (resource 1).
inline constexpr int kCommonControlsManifestId = 2;

// Geometry. The toolkit's unit is the twip, 1/1440 inch.
inline constexpr double kTwipsPerInch = 1440;
// Form1: 1995 x 1005 twips (133 x 67 pixels at 96 dpi), design position 6165, 6840.
inline constexpr double kForm1Width = 1995;
inline constexpr double kForm1Height = 1005;
inline constexpr double kForm1DesignLeft = 6165;
inline constexpr double kForm1DesignTop = 6840;
// The panel's bottom edge stays this far above the bottom of the screen.
inline constexpr double kPanelBottomMargin = 500;
// Form2's client area. Its pages lie on top of each other, all of one size; the row of Ok and
// Storno sits under the lowest page, and the dialog ends a margin below that row.
inline constexpr double kForm2Width = 4650;
inline constexpr double kForm2PageWidth = 4400;
inline constexpr double kForm2PageHeight = 2600;
inline constexpr double kForm2LowestPageTop = 540;  // the page "Informace"
inline constexpr double kForm2ButtonRowGap = 70;
inline constexpr double kForm2ButtonHeight = 330;
inline constexpr double kForm2BottomMargin = 105;
inline constexpr double kForm2ButtonRowTop =
    kForm2LowestPageTop + kForm2PageHeight + kForm2ButtonRowGap;
inline constexpr double kForm2Height =
    kForm2ButtonRowTop + kForm2ButtonHeight + kForm2BottomMargin;
// ff's client area.
inline constexpr double kFfWidth = 4680;
inline constexpr double kFfHeight = 2910;
// Fonts: "MS Sans Serif" 8.25 pt, Central European character set. It is a bitmap font, drawn
// as designed only at 96 dpi; above that the TrueType face of the same design takes its place.
inline constexpr wchar_t kFontFace[] = L"MS Sans Serif";
inline constexpr wchar_t kTrueTypeFontFace[] = L"Microsoft Sans Serif";
inline constexpr int kBitmapFontDpi = 96;
inline constexpr int kFontSizeHundredthsPt = 825;
inline constexpr BYTE kCentralEuropeanCharset = 238;

// Colours, 0x00BBGGRR.
inline constexpr Colour kForm1DesignBackColor = 0x0000C000;  // green 192
inline constexpr Colour kLabelDesignForeColor = 0x00000000;  // black
inline constexpr Colour kSwatchDesignColor = 0x00FFFFFF;     // white
inline constexpr Colour kTintRed = 0x00C0C0FF;
inline constexpr Colour kTintGreen = 0x00C0FFC0;
inline constexpr Colour kTintBlue = 0x00FFC0C0;
// The digits on those tints, dark whatever window text colour the theme has (white in a dark
// high-contrast theme would vanish on them).
inline constexpr Colour kTintTextColor = 0x00000000;  // black
// System colours of the dialog's two lines (&H8000000C& and &H8000000E&).
inline constexpr int kLine1SysColour = 12;
inline constexpr int kLine2SysColour = 14;

// Text boxes take at most this many characters from the keyboard.
inline constexpr int kColourTextMaxLength = 3;

// Window states of a form.
inline constexpr int kStateNormal = 0;
inline constexpr int kStateMinimized = 1;
inline constexpr int kStateMaximized = 2;

}  // namespace velmora
