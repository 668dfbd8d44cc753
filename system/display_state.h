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

// The system's calls for power-setting notices, or a test's stand-ins; null where the system
// lacks them.
struct PowerNoticeCalls {
  using RegisterProc = HPOWERNOTIFY(WINAPI*)(HANDLE, LPCGUID, DWORD);
  using UnregisterProc = BOOL(WINAPI*)(HPOWERNOTIFY);
  RegisterProc registerFor;   // RegisterPowerSettingNotification
  UnregisterProc unregister;  // UnregisterPowerSettingNotification
};
// user32's, looked up by name.
PowerNoticeCalls User32PowerNoticeCalls() noexcept;

// Asks the system for the display's notices for one window; where the system lacks the calls
// or the setting, there are no notices. The registration must end before the window is
// destroyed.
class DisplayStateNotices {
 public:
  explicit DisplayStateNotices(PowerNoticeCalls calls = User32PowerNoticeCalls()) noexcept
      : calls_(calls) {}
  DisplayStateNotices(const DisplayStateNotices&) = delete;
  DisplayStateNotices& operator=(const DisplayStateNotices&) = delete;
  ~DisplayStateNotices() { Unregister(); }

  void Register(HWND window) noexcept;
  void Unregister() noexcept;
  // The window the notices go to; null while none are registered.
  HWND Recipient() const noexcept { return recipient_; }

 private:
  PowerNoticeCalls calls_;
  HPOWERNOTIFY registration_ = nullptr;
  HWND recipient_ = nullptr;
};

}  // namespace velmora
