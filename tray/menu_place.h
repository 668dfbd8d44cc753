// Where the tray menu opens. A click with the right button opens it at the pointer. Chosen
// from the keyboard (Windows+B, the arrows, then Enter or Shift+F10) the icon gets the same
// right-button notice, and the pointer may be anywhere on the screen: the menu opens at the
// icon instead, and once it closes without a choice the keyboard's place goes back to the
// notification area.
#pragma once

#include <windows.h>

#include <optional>

namespace velmora {

// Where the menu opens for the pointer at `pointer`, given the icon's rectangle (`icon`; none
// where the shell cannot tell it, or the icon sits in the overflow flyout): the icon's middle
// when the pointer is off the icon, nothing (at the pointer) otherwise. Both in the same
// pixels.
std::optional<POINT> MenuAtIcon(POINT pointer, const std::optional<RECT>& icon) noexcept;

// The icon's rectangle in physical pixels, as the shell tells it (Windows 7 and later, looked
// up by name); none before, when the shell cannot tell, or for an icon in the overflow flyout,
// where the flyout's own keys already take the keyboard back.
std::optional<RECT> TrayIconRect(HWND window, UINT id) noexcept;

}  // namespace velmora
