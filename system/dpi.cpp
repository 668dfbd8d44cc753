// The DPI a window is drawn at, and the newer calls looked up by name. See dpi.h.
#include "system/dpi.h"

#include "toolkit/constants.h"
#include "toolkit/toolkit.h"

namespace velmora {

namespace {

// GetDpiForMonitor's MDT_EFFECTIVE_DPI: what the user chose for the monitor.
constexpr int kEffectiveDpi = 0;

// Looked up once: user32 is loaded with the program.
const HMODULE kUser32 = GetModuleHandleW(L"user32.dll");
using ForWindowProc = UINT(WINAPI*)(HWND);
const auto kDpiForWindow = ProcFrom<ForWindowProc>(kUser32, "GetDpiForWindow");
using AdjustProc = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
const auto kAdjustForDpi = ProcFrom<AdjustProc>(kUser32, "AdjustWindowRectExForDpi");
using EnableProc = BOOL(WINAPI*)(HWND);
const auto kEnableNonClientScaling = ProcFrom<EnableProc>(kUser32, "EnableNonClientDpiScaling");

// shcore's GetDpiForMonitor, looked up on the first window whose DPI is asked for where user32
// cannot tell it (8.1 to 10 1511); null before 8.1.
using ForMonitorProc = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
ForMonitorProc gDpiForMonitor = nullptr;
bool gShcoreAsked = false;

ForMonitorProc DpiForMonitor() noexcept {
  if (!gShcoreAsked) {
    gShcoreAsked = true;
    HMODULE shcore = LoadSystemLibrary(L"shcore.dll");
    if (shcore != nullptr) gDpiForMonitor = ProcFrom<ForMonitorProc>(shcore, "GetDpiForMonitor");
  }
  return gDpiForMonitor;
}

// The effective DPI Windows gives the monitor, or the system's where it cannot tell.
int SystemsMonitorDpi(HMONITOR monitor) noexcept {
  const ForMonitorProc forMonitor = DpiForMonitor();
  UINT x = 0;
  UINT y = 0;
  if (forMonitor != nullptr && monitor != nullptr &&
      SUCCEEDED(forMonitor(monitor, kEffectiveDpi, &x, &y)) && y > 0) {
    return static_cast<int>(y);
  }
  return SystemDpi();
}

MonitorDpiLookup gMonitorDpiLookup = SystemsMonitorDpi;

}  // namespace

int SystemDpi() noexcept {
  HDC screen = GetDC(nullptr);
  if (screen == nullptr) return kBitmapFontDpi;
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : kBitmapFontDpi;
}

int WindowDpi(HWND window) noexcept {
  if (kDpiForWindow != nullptr && window != nullptr) {
    const UINT dpi = kDpiForWindow(window);
    if (dpi > 0) return static_cast<int>(dpi);
  }
  const ForMonitorProc forMonitor = kDpiForWindow == nullptr ? DpiForMonitor() : nullptr;
  UINT x = 0;
  UINT y = 0;
  if (forMonitor != nullptr && window != nullptr &&
      SUCCEEDED(
          forMonitor(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), kEffectiveDpi, &x, &y)) &&
      y > 0) {
    return static_cast<int>(y);
  }
  return SystemDpi();
}

int CaptionDpi(HWND window, int otherwise) noexcept {
  const UINT dpi = kDpiForWindow != nullptr && window != nullptr ? kDpiForWindow(window) : 0;
  return dpi > 0 ? static_cast<int>(dpi) : otherwise;
}

int MonitorDpi(HMONITOR monitor) noexcept { return gMonitorDpiLookup(monitor); }

MonitorDpiLookup SetMonitorDpiLookup(MonitorDpiLookup lookup) noexcept {
  const MonitorDpiLookup replaced = gMonitorDpiLookup;
  gMonitorDpiLookup = lookup != nullptr ? lookup : SystemsMonitorDpi;
  return replaced;
}

int MonitorDpiOf(HWND window) noexcept {
  return MonitorDpi(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
}

void FrameAroundClient(RECT& rect, DWORD style, DWORD exStyle, int dpi) noexcept {
  if (kAdjustForDpi != nullptr &&
      kAdjustForDpi(&rect, style, FALSE, exStyle, static_cast<UINT>(dpi))) {
    return;
  }
  AdjustWindowRectEx(&rect, style, FALSE, exStyle);
}

void ScaleNonClientArea(HWND window) noexcept {
  if (kEnableNonClientScaling != nullptr) kEnableNonClientScaling(window);
}

}  // namespace velmora
