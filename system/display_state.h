// The display's power notices: a laptop with Modern Standby turns its display off before it
// sleeps, and the suspend notice may come late or not at all, so the program saves when the
// display goes off (Windows 8 and later announce it as GUID_CONSOLE_DISPLAY_STATE).
#pragma once

#include <windows.h>

namespace velmora {

// Whether one WM_POWERBROADCAST PBT_POWERSETTINGCHANGE notice (its lParam) says that the
// display has turned off. Dimmed (2) and on (1) are not off; a notice about any other setting,
// or too short to hold the state, is not either.
bool DisplayTurnedOff(const POWERBROADCAST_SETTING* setting) noexcept;

// Asks the system for the display's notices for one window. user32's calls are looked up by
// name; where the system lacks them or the setting, there are no notices. The registration
// must end before the window is destroyed.
class DisplayStateNotices {
 public:
  DisplayStateNotices() = default;
  DisplayStateNotices(const DisplayStateNotices&) = delete;
  DisplayStateNotices& operator=(const DisplayStateNotices&) = delete;
  ~DisplayStateNotices() { Unregister(); }

  void Register(HWND window) noexcept;
  void Unregister() noexcept;

 private:
  HPOWERNOTIFY registration_ = nullptr;
};

}  // namespace velmora
