// The display's power notices. See display_state.h.
#include "system/display_state.h"

#include <cstring>

#include "toolkit/toolkit.h"

namespace velmora {

namespace {

// GUID_CONSOLE_DISPLAY_STATE, {6FE69556-704A-47A0-8F24-C28D936FDA47}: spelt out here, since the
// headers define it only where the program is built for Windows 8.
constexpr GUID kConsoleDisplayState = {
    0x6fe69556, 0x704a, 0x47a0, {0x8f, 0x24, 0xc2, 0x8d, 0x93, 0x6f, 0xda, 0x47}};
constexpr DWORD kDisplayOff = 0;

using RegisterProc = HPOWERNOTIFY(WINAPI*)(HANDLE, LPCGUID, DWORD);
using UnregisterProc = BOOL(WINAPI*)(HPOWERNOTIFY);

HMODULE User32() noexcept { return GetModuleHandleW(L"user32.dll"); }

}  // namespace

bool DisplayTurnedOff(const POWERBROADCAST_SETTING* setting) noexcept {
  if (setting == nullptr || !IsEqualGUID(setting->PowerSetting, kConsoleDisplayState) ||
      setting->DataLength < sizeof(DWORD)) {
    return false;
  }
  DWORD state = 0;
  std::memcpy(&state, setting->Data, sizeof state);
  return state == kDisplayOff;
}

void DisplayStateNotices::Register(HWND window) noexcept {
  Unregister();
  const auto registerFor =
      ProcFrom<RegisterProc>(User32(), "RegisterPowerSettingNotification");
  if (registerFor != nullptr) {
    registration_ = registerFor(window, &kConsoleDisplayState, DEVICE_NOTIFY_WINDOW_HANDLE);
  }
}

void DisplayStateNotices::Unregister() noexcept {
  if (registration_ == nullptr) return;
  const auto unregister =
      ProcFrom<UnregisterProc>(User32(), "UnregisterPowerSettingNotification");
  if (unregister != nullptr) unregister(registration_);
  registration_ = nullptr;
}

}  // namespace velmora
