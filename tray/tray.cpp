#include "tray/tray.h"

#include <cstring>

#include "windows/constants.h"

namespace velmora {

TrayHost* HookedForm = nullptr;
const Menu* TrayMenu = nullptr;
WNDPROC OldWindowProc = nullptr;
NotifyIconDataV1 TrayData = {};

namespace {

// The shell's "TaskbarCreated": it was restarted and has lost our icon.
UINT gTaskbarCreated = 0;

void Notify(DWORD action) noexcept {
  Shell_NotifyIconA(action, reinterpret_cast<NOTIFYICONDATAA*>(&TrayData));
}

void OnTrayLeftButtonUp() noexcept {
  HookedForm->Show();
  if (HookedForm->WindowState() == kStateMinimized) {
    HookedForm->SetWindowState(HookedForm->LastState());
  }
  HookedForm->SetFocus();
}

void OnTrayRightButtonUp() noexcept {
  if (TrayMenu != nullptr) HookedForm->PopupMenu(*TrayMenu);
}

// The icon's notice; false for the ones passed on.
bool OnTrayIcon(LPARAM notice) noexcept {
  switch (notice) {
    case WM_LBUTTONUP:
      OnTrayLeftButtonUp();
      return true;
    case WM_RBUTTONUP:
      OnTrayRightButtonUp();
      return true;
    default:
      return false;
  }
}

// Minimise hides the form in the tray; restore shows a hidden one. False for the commands
// passed on. wParam is compared whole, its low four bits included.
bool OnSysCommand(WPARAM command) noexcept {
  if (command == SC_MINIMIZE) {
    HookedForm->Hide();
    return true;
  }
  if (command == SC_RESTORE && !HookedForm->Visible()) {
    HookedForm->Show();
    return true;
  }
  return false;
}

// The icon comes back with its tip after the shell restarts.
void OnTaskbarCreated() noexcept {
  TrayData.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  Notify(NIM_ADD);
}

// Both ANSI: SetWindowLongPtrA may hand back a thunk that only CallWindowProcA calls right.
LRESULT PassOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcA(OldWindowProc, window, message, wParam, lParam);
}

}  // namespace

void FillTrayTip(NotifyIconDataV1& data, std::string_view text) noexcept {
  const size_t length = text.size() < sizeof data.szTip - 1 ? text.size() : sizeof data.szTip - 1;
  std::memset(data.szTip, ' ', sizeof data.szTip);
  std::memcpy(data.szTip, text.data(), length);
  data.szTip[length] = '\0';
}

void AddTrayIcon(TrayHost& form, const Menu& menu) noexcept {
  HookedForm = &form;
  TrayMenu = &menu;
  gTaskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
  OldWindowProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
      form.hWnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TrayWindowProc)));
  TrayData.uID = kTrayIconId;
  TrayData.cbSize = sizeof TrayData;
  TrayData.hWnd = form.hWnd();
  TrayData.hIcon = form.Icon();
  TrayData.uCallbackMessage = kTrayCallback;
  TrayData.uFlags = NIF_MESSAGE | NIF_ICON;
  Notify(NIM_ADD);
}

void SetTrayTip(std::string_view text) noexcept {
  FillTrayTip(TrayData, text);
  TrayData.uFlags = NIF_TIP;
  Notify(NIM_MODIFY);
}

void RemoveTrayIcon() noexcept {
  TrayData.uFlags = 0;
  Notify(NIM_DELETE);
  if (HookedForm != nullptr && OldWindowProc != nullptr) {
    SetWindowLongPtrA(HookedForm->hWnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(OldWindowProc));
  }
  gTaskbarCreated = 0;
}

LRESULT CALLBACK TrayWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kTrayCallback:
      if (OnTrayIcon(lParam)) return 0;
      break;
    case WM_SYSCOMMAND:
      if (OnSysCommand(wParam)) return 0;
      break;
    default:
      if (gTaskbarCreated != 0 && message == gTaskbarCreated) OnTaskbarCreated();
      break;
  }
  return PassOn(window, message, wParam, lParam);
}

}  // namespace velmora
