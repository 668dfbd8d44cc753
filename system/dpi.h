// The DPI a window is drawn at, and the calls of newer Windows that follow it. The program is
// per-monitor aware (its manifest): window, cursor and monitor coordinates are physical pixels
// on every monitor, while sizes, fonts and offsets inside a window follow its monitor's DPI.
// Every call newer than Windows 7 is looked up by name; where it is missing the answer is the
// one Windows 7 and 8 give, where every monitor has the system DPI.
#pragma once

#include <windows.h>

namespace velmora {

// The system DPI (the one of the primary monitor at sign-in); 96 when the screen cannot tell.
int SystemDpi() noexcept;

// The DPI of `window`'s monitor: GetDpiForWindow (10 1607 and later), else GetDpiForMonitor's
// effective DPI from shcore (8.1 to 10 1511), else the system DPI.
int WindowDpi(HWND window) noexcept;

// The effective DPI of `monitor`: GetDpiForMonitor from shcore (8.1 and later), else the system
// DPI, which every monitor has before 8.1. Asked through the lookup below.
int MonitorDpi(HMONITOR monitor) noexcept;

// What MonitorDpi asks: the system's answer, or another one put in its place. Wine gives every
// monitor one DPI, so a test puts in a lookup that answers another scale, as a monitor whose
// scale the user changed would; it gives back the lookup it replaced, to be put back after.
using MonitorDpiLookup = int (*)(HMONITOR monitor) noexcept;
MonitorDpiLookup SetMonitorDpiLookup(MonitorDpiLookup lookup) noexcept;

// The effective DPI of the monitor `window` is on, or the nearest one. Unlike the window's own
// DPI it follows a scale changed while the window was hidden, which sent no WM_DPICHANGED.
int MonitorDpiOf(HWND window) noexcept;

// The DPI Windows draws `window`'s caption and frame at: the window's own (GetDpiForWindow, 10
// 1607 and later), which stays the old one while a hidden window misses a WM_DPICHANGED; where
// the call is missing, `otherwise`, as FrameAroundClient then draws the system's frame anyway.
int CaptionDpi(HWND window, int otherwise) noexcept;

// The window rectangle around the client rectangle `rect` at `dpi`: AdjustWindowRectExForDpi
// (10 1607 and later), else AdjustWindowRectEx, whose frame is the system DPI's.
void FrameAroundClient(RECT& rect, DWORD style, DWORD exStyle, int dpi) noexcept;

// Asks Windows to scale the caption and frame of a top-level window that is per-monitor aware
// of the first kind (8.1 to 10 1607 do not scale them otherwise). Called in WM_NCCREATE; a
// Windows without the call, or one that scales them anyway, changes nothing.
void ScaleNonClientArea(HWND window) noexcept;

// WM_GETDPISCALEDSIZE (10 1703 and later), which the headers show only to a program built for
// that Windows: asks a window its size at the coming DPI.
inline constexpr UINT kGetDpiScaledSize = 0x02E4;

// The new DPI of WM_DPICHANGED's and kGetDpiScaledSize's wParam.
inline int DpiOfDpiChanged(WPARAM wParam) noexcept { return LOWORD(wParam); }

}  // namespace velmora
