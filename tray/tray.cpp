// The tray icon, its balloon and the hook on the panel's window procedure. See tray.h.
#include "tray/tray.h"

#include <cstring>

#include "odometer/cp1250.h"
#include "system/cursor.h"
#include "system/messages.h"
#include "system/panel_timers.h"
#include "system/slow_timer.h"
#include "toolkit/constants.h"
#include "toolkit/text.h"
#include "toolkit/toolkit.h"
#include "tray/menu_place.h"

namespace velmora {

TrayHost* HookedForm = nullptr;
const Menu* TrayMenu = nullptr;
WNDPROC OldWindowProc = nullptr;
NotifyIconDataV1 TrayData = {};
TrayIconKeeper TrayIcon(&Shell_NotifyIconA);

namespace {

// The shell's "TaskbarCreated": it was restarted and has lost our icon.
UINT gTaskbarCreated = 0;

// The first run's balloon is still to be shown.
bool gBalloonDue = false;

void Notify(DWORD action) noexcept { TrayIcon.Notify(action, TrayData); }

void ShowDueBalloon() noexcept {
  if (!gBalloonDue || !TrayIcon.Present()) return;
  gBalloonDue = false;
  NOTIFYICONDATAW balloon = {};
  FillTrayBalloon(balloon, TrayData.hWnd, TrayData.hIcon,
                  CP1250("Velmora běží v oznamovací oblasti"),
                  CP1250("Panel zobrazíte kliknutím na její ikonu. Pokud ikonu nevidíte, "
                         "klikněte na šipku ^ u hodin."));
  Shell_NotifyIconW(NIM_MODIFY, &balloon);
}

// Acts on the keeper's answer: the retry timer runs while the shell holds no icon, the panel is
// shown when it has held none for too long, and the balloon waits for the icon.
void Keep(TrayIconKeeper::Next next) noexcept {
  switch (next) {
    case TrayIconKeeper::Next::kNothing:
      KillTimer(TrayData.hWnd, kTrayRetryTimerId);
      ShowDueBalloon();
      return;
    case TrayIconKeeper::Next::kShowPanel:
      HookedForm->Show();
      [[fallthrough]];
    case TrayIconKeeper::Next::kRetry:
      SetSlowTimer(TrayData.hWnd, kTrayRetryTimerId, kTrayRetryInterval, kTrayRetryTolerance);
      return;
  }
}

// After a failed add or a shell restart the icon is asked for whole: the tip set since goes
// with it.
constexpr UINT kWholeIcon = NIF_MESSAGE | NIF_ICON | NIF_TIP;

void OnRetryTimer() noexcept {
  TrayData.uFlags = kWholeIcon;
  Keep(TrayIcon.Retry(TrayData));
}

void OnTrayLeftButtonUp() noexcept {
  HookedForm->Show();
  if (HookedForm->WindowState() == kStateMinimized) {
    HookedForm->SetWindowState(HookedForm->LastState());
  }
  HookedForm->SetFocus();
}

// The menu opens at the pointer, or at the icon when the pointer is off it (the icon chosen from
// the keyboard). The shell tells the icon's place in the program's own coordinates, as the
// pointer is read here and as the menu takes its point: physical pixels in a per-monitor aware
// program, Windows' scaled ones where an override made it otherwise. One opened at the icon
// and closed without a choice gives the keyboard back to the notification area.
void OnTrayRightButtonUp() noexcept {
  if (TrayMenu == nullptr) return;
  ScreenPoint cursor;
  LogicalCursorPosition(cursor);  // in the coordinates of the icon's rectangle and the menu
  const POINT pointer = {cursor.x, cursor.y};
  const std::optional<POINT> atIcon =
      MenuAtIcon(pointer, TrayIconRect(TrayData.hWnd, TrayData.uID));
  POINT at = atIcon.value_or(POINT{});
  const bool chosen = HookedForm->PopupMenu(*TrayMenu, atIcon ? &at : nullptr);
  if (atIcon && !chosen) {
    TrayData.uFlags = 0;
    Notify(NIM_SETFOCUS);
  }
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
  TrayData.uFlags = kWholeIcon;
  Keep(TrayIcon.Add(TrayData));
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

void FillTrayBalloon(NOTIFYICONDATAW& data, HWND window, HICON icon, std::string_view title,
                     std::string_view text) noexcept {
  data.cbSize = sizeof data;
  data.hWnd = window;
  data.uID = kTrayIconId;
  data.uFlags = NIF_INFO;
  lstrcpynW(data.szInfoTitle, WideFromText(title).c_str(), ARRAYSIZE(data.szInfoTitle));
  lstrcpynW(data.szInfo, WideFromText(text).c_str(), ARRAYSIZE(data.szInfo));
  // The program's icon: from hBalloonIcon on Windows Vista and later, from hIcon before.
  data.dwInfoFlags = NIIF_USER;
  data.hIcon = icon;
  data.hBalloonIcon = icon;
}

void ShowFirstRunBalloon() noexcept {
  gBalloonDue = true;
  ShowDueBalloon();
}

void AddTrayIcon(TrayHost& form, const Menu& menu) noexcept {
  HookedForm = &form;
  TrayMenu = &menu;
  gTaskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
  AllowFromLowerProcesses(form.hWnd(), gTaskbarCreated);
  OldWindowProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
      form.hWnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TrayWindowProc)));
  TrayData.uID = kTrayIconId;
  TrayData.cbSize = sizeof TrayData;
  TrayData.hWnd = form.hWnd();
  TrayData.hIcon = form.Icon();
  TrayData.uCallbackMessage = kTrayCallback;
  TrayData.uFlags = NIF_MESSAGE | NIF_ICON;
  Keep(TrayIcon.Add(TrayData));
}

void SetTrayTip(std::string_view text) noexcept {
  FillTrayTip(TrayData, text);
  TrayData.uFlags = NIF_TIP;
  Notify(NIM_MODIFY);
}

void RemoveTrayIcon() noexcept {
  KillTimer(TrayData.hWnd, kTrayRetryTimerId);
  gBalloonDue = false;
  TrayData.uFlags = 0;
  TrayIcon.Delete(TrayData);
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
    case WM_TIMER:
      if (wParam != kTrayRetryTimerId) break;
      OnRetryTimer();
      return 0;
    default:
      if (gTaskbarCreated != 0 && message == gTaskbarCreated) OnTaskbarCreated();
      break;
  }
  return PassOn(window, message, wParam, lParam);
}

}  // namespace velmora
