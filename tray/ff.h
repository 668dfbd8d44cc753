// ff: the never-shown form that owns the tray menu. See ff.cpp.
#pragma once

#include <windows.h>

#include "toolkit/toolkit.h"

namespace velmora {

class ff final : public Form {
 public:
  static bool Register(HINSTANCE instance) noexcept;
  bool Load() noexcept;

  Menu mnuTray;

  // The items' handlers, which the menu's table (tray/tray_menu.h) names.
  void mnuTrayMove_Click() noexcept;
  void mnuTraysetup_Click() noexcept;
  void mnuTrayMinimize_Click() noexcept;
  void mnuTrayMaximize_Click() noexcept;
  void mnuTrayClose_Click() noexcept;

 private:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) noexcept override;
  void Form_Unload() noexcept override;
  void MenuClick(UINT id) noexcept override;
};

// The one ff: Form1's start-up creates it hidden; false when its window cannot be created.
bool LoadFf() noexcept;
// The loaded ff; never creates a window.
ff& GetFf() noexcept;
// Unloads ff if it is loaded.
void UnloadFf() noexcept;

}  // namespace velmora
