// Where the tray menu opens. See menu_place.h.
#include "tray/menu_place.h"

#include <shellapi.h>

#include "toolkit/toolkit.h"

namespace velmora {

namespace {

// The windows of the notification area's overflow flyout (before Windows 11, and since).
constexpr const wchar_t* kOverflowClasses[] = {
    L"NotifyIconOverflowWindow",
    L"TopLevelWindowForOverflowXamlIsland",
};

// Only the icon's middle point is tested against each flyout, so an icon straddling the flyout's
// edge counts by where its centre falls.
bool InOverflow(const RECT& icon) noexcept {
  const POINT middle = {icon.left + (icon.right - icon.left) / 2,
                        icon.top + (icon.bottom - icon.top) / 2};
  for (const wchar_t* overflowClass : kOverflowClasses) {
    HWND flyout = FindWindowW(overflowClass, nullptr);
    RECT area = {};
    // A flyout class that is absent, hidden or whose rectangle cannot be read is skipped.
    if (flyout != nullptr && IsWindowVisible(flyout) && GetWindowRect(flyout, &area) &&
        PtInRect(&area, middle)) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::optional<POINT> MenuAtIcon(POINT pointer, const std::optional<RECT>& icon) noexcept {
  // An empty or inverted rectangle gives nothing. With icon {100,200,116,216}, pointer (108,208)
  // is on it and gets nothing; pointer (500,10) gets (108,208).
  if (!icon || icon->right <= icon->left || icon->bottom <= icon->top ||
      PtInRect(&*icon, pointer)) {
    return std::nullopt;
  }
  return POINT{icon->left + (icon->right - icon->left) / 2,
               icon->top + (icon->bottom - icon->top) / 2};
}

std::optional<RECT> TrayIconRect(HWND window, UINT id) noexcept {
  using GetRectProc = HRESULT(WINAPI*)(const NOTIFYICONIDENTIFIER*, RECT*);
  // GetModuleHandleW does not load shell32, so if shell32 is not already loaded the result is
  // nothing.
  HMODULE shell32 = GetModuleHandleW(L"shell32.dll");
  const auto getRect =
      shell32 != nullptr ? ProcFrom<GetRectProc>(shell32, "Shell_NotifyIconGetRect") : nullptr;
  if (getRect == nullptr) return std::nullopt;
  NOTIFYICONIDENTIFIER identifier = {};
  identifier.cbSize = sizeof identifier;
  identifier.hWnd = window;
  identifier.uID = id;
  RECT icon = {};
  // A failed query or an icon in the overflow flyout gives nothing, and the menu opens at the
  // pointer.
  if (FAILED(getRect(&identifier, &icon)) || InOverflow(icon)) return std::nullopt;
  return icon;
}

}  // namespace velmora
