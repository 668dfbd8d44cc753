// ff: the never-shown form that owns the tray menu. See ff.cpp.
#pragma once

#include <windows.h>

#include "toolkit/toolkit.h"
#include "tray/tray_menu.h"

namespace velmora {

class ff final : public Form {
 public:
  static bool Register(HINSTANCE instance) noexcept;
  // A click on an item runs that item's handler in `actions`.
  bool Load(TrayMenuActions& actions) noexcept;

  Menu mnuTray;

 private:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) noexcept override;
  void Form_Unload() noexcept override;
  void MenuClick(UINT id) noexcept override;

  TrayMenuActions* actions_ = nullptr;
};

// The one ff: Form1's start-up creates it hidden, with the panel's actions; false when its
// window cannot be created.
bool LoadFf(TrayMenuActions& actions) noexcept;
// The loaded ff; never creates a window.
ff& GetFf() noexcept;
// Unloads ff if it is loaded.
void UnloadFf() noexcept;

// The information box of the menu's "&Info" (mnuTrayMove_Click).
void ShowTrayInfo() noexcept;

}  // namespace velmora
