// ff: a form that is never shown and exists only to own the tray menu mnuTray ("Form2",
// 4680 x 2910 twips, off the taskbar, at the system's default position). It is created hidden
// by Form1's start-up, just before the tray icon that pops the menu up, and unloaded at shut-down.
//
// What must stay true: the menu's items, captions and order are its table's (tray/tray_menu.h);
// a click runs its row's handler in the actions the panel gave at load, and nothing else;
// "&Close" ends the program only through Form1's unload.
#include "tray/ff.h"

#include <cassert>

#include "odometer/cp1250.h"
#include "toolkit/control_ids.h"

namespace velmora {

namespace {

// ff's client area.
constexpr double kFfWidth = 4680;
constexpr double kFfHeight = 2910;

ff gFf;

}  // namespace

bool LoadFf(TrayMenuActions& actions) noexcept { return gFf.Load(actions); }

ff& GetFf() noexcept {
  assert(gFf.hWnd() != nullptr && "Form1's start-up creates ff before any use");
  return gFf;
}

void UnloadFf() noexcept { gFf.Unload(); }

bool ff::Register(HINSTANCE instance) noexcept {
  return RegisterFormClass(instance, kFfClass, 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
}

bool ff::Load(TrayMenuActions& actions) noexcept {
  actions_ = &actions;
  if (hWnd() != nullptr) return true;
  const Design design = {kFfClass,  WS_OVERLAPPEDWINDOW, WS_EX_TOOLWINDOW, CW_USEDEFAULT,
                         CW_USEDEFAULT, kFfWidth,          kFfHeight,        "Form2",
                         nullptr};
  if (!CreateFormWindow(design)) return false;
  if (!mnuTray.Create(*this)) return false;
  for (const TrayMenuItem& item : kTrayMenu) {
    if (item.separatorBefore) mnuTray.Append(0, "-");
    mnuTray.Append(static_cast<UINT>(item.id), item.caption.text);
  }
  return true;
}

LRESULT ff::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  switch (message) {
    case WM_CLOSE:  // never shown; a stray close only hides it
      Hide();
      return 0;
    default:
      return DefaultProc(message, wParam, lParam);
  }
}

void ff::Form_Unload() noexcept { mnuTray.Destroy(); }

void ff::MenuClick(UINT id) noexcept {
  const TrayMenuItem* item = FindTrayMenuItem(static_cast<int>(id));
  if (item != nullptr && actions_ != nullptr) (actions_->*item->click)();
}

void ShowTrayInfo() noexcept {
  MsgBox(nullptr,
         CP1250("Tento program sleduje chování myši a počítá vzdálenost kterou urazila."
                "\r"
                " "),
         "Informace", MB_OK);
}

}  // namespace velmora
