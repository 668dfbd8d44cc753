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

PowerNoticeCalls User32PowerNoticeCalls() noexcept {
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  return {ProcFrom<PowerNoticeCalls::RegisterProc>(user32, "RegisterPowerSettingNotification"),
          ProcFrom<PowerNoticeCalls::UnregisterProc>(user32, "UnregisterPowerSettingNotification")};
}

// For the window itself (DEVICE_NOTIFY_WINDOW_HANDLE): the notice arrives as WM_POWERBROADCAST.
void DisplayStateNotices::Register(HWND window) noexcept {
  Unregister();
  if (calls_.registerFor == nullptr) return;
  registration_ = calls_.registerFor(window, &kConsoleDisplayState, DEVICE_NOTIFY_WINDOW_HANDLE);
  if (registration_ != nullptr) recipient_ = window;
}

void DisplayStateNotices::Unregister() noexcept {
  if (registration_ == nullptr) return;
  if (calls_.unregister != nullptr) calls_.unregister(registration_);
  registration_ = nullptr;
  recipient_ = nullptr;
}

}  // namespace velmora
