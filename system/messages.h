// Messages the windows take from the shell and other processes, in system/ for all who send them.
#pragma once

#include <windows.h>

namespace velmora {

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
// A property of the panel's window, set (to 1) by the first tick after the start-up: the
// start-up is over whatever the settings say (the panel shown or hidden, any label or colour),
// and the readouts are the odometer's, no longer the placeholders. Any process reads it with
// GetProp, with no message for the program to answer: the end-to-end and stress scripts wait
// for it (the probe's "started"). It is in the shipped program too.
inline constexpr wchar_t kStartedPropertyName[] = L"Velmora.Started";

}  // namespace velmora
