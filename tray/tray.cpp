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

// The icon comes back with its tip after the shell restarts.
void OnTaskbarCreated() noexcept {
  TrayData.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  Notify(NIM_ADD);
}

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
      switch (lParam) {
        case WM_LBUTTONUP: return OnTrayLeftButtonUp(), 0;
        case WM_RBUTTONUP: return OnTrayRightButtonUp(), 0;
        default: return PassOn(window, message, wParam, lParam);
      }
    case WM_SYSCOMMAND:
      // wParam is compared whole, its low four bits included.
      if (wParam == SC_MINIMIZE) return HookedForm->Hide(), 0;
      if (wParam == SC_RESTORE && !HookedForm->Visible()) return HookedForm->Show(), 0;
      return PassOn(window, message, wParam, lParam);
    default:
      if (gTaskbarCreated != 0 && message == gTaskbarCreated) OnTaskbarCreated();
      return PassOn(window, message, wParam, lParam);
  }
}

}  // namespace velmora
