// The tray menu mnuTray, one row an item in the menu's order: ff builds the menu from it and
// dispatches its clicks by it, the menu test reads it, and the test probe names the items and
// prints their captions from it (Wine lends no menu to another process). Each row names its
// handler in TrayMenuActions, which the panel implements above the tray (forms/form1.cpp).
//
// A new item: one row here, its handler in TrayMenuActions and the panel's implementation of
// it (see the checklist in docs/ARCHITECTURE.md).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "odometer/cp1250.h"

namespace velmora {

// Room for a caption's code page 1250 bytes and its NUL.
inline constexpr std::size_t kTrayCaptionSize = 32;
using TrayCaption = Cp1250Text<kTrayCaptionSize>;

namespace tray_menu_detail {
// Declared, never defined: a caption the code page lacks, or one too long for its room, reaches
// this call while compiling the table, and the build stops there.
TrayCaption NotATrayCaption();
}  // namespace tray_menu_detail

// A UTF-8 caption as code page 1250, while compiling.
constexpr TrayCaption TrayCaptionOf(std::string_view utf8) {
  const std::size_t length = Cp1250Length(utf8);
  if (length == kNotCp1250 || length >= kTrayCaptionSize) {
    return tray_menu_detail::NotATrayCaption();
  }
  return ToCp1250<kTrayCaptionSize>(utf8);
}

// What the menu's items do: the handlers ff runs for a click, one per row. The tray owns the
// interface and names no form; the panel (Form1) implements it, the menu test fakes it.
class TrayMenuActions {
 public:
  virtual void mnuTrayMove_Click() noexcept = 0;      // "&Info": the information box
  virtual void mnuTraysetup_Click() noexcept = 0;     // "&Nastevení": the settings dialog
  virtual void mnuTrayMinimize_Click() noexcept = 0;  // "&Hide": hides the panel
  virtual void mnuTrayMaximize_Click() noexcept = 0;  // "&Show": shows the panel
  virtual void mnuTrayClose_Click() noexcept = 0;     // "&Close": ends the program

 protected:
  ~TrayMenuActions() = default;
};

struct TrayMenuItem {
  std::string_view name;  // the item's name in the program, as scripts name it ("ff mnuTrayClose")
  int id;                 // its command id: unique, never 0
  TrayCaption caption;    // "&" marks the access key
  bool separatorBefore;
  void (TrayMenuActions::*click)() noexcept;
};

inline constexpr TrayMenuItem kTrayMenu[] = {
    {"mnuTrayMove", 301, TrayCaptionOf("&Info"), false, &TrayMenuActions::mnuTrayMove_Click},
    {"mnuTraysetup", 302, TrayCaptionOf("&Nastevení"), false, &TrayMenuActions::mnuTraysetup_Click},
    {"mnuTrayMinimize", 303, TrayCaptionOf("&Hide"), false, &TrayMenuActions::mnuTrayMinimize_Click},
    {"mnuTrayMaximize", 304, TrayCaptionOf("&Show"), false, &TrayMenuActions::mnuTrayMaximize_Click},
    {"mnuTrayClose", 305, TrayCaptionOf("&Close"), true, &TrayMenuActions::mnuTrayClose_Click},
};

// The item with that command id, or nullptr.
constexpr const TrayMenuItem* FindTrayMenuItem(int id) {
  for (const TrayMenuItem& item : kTrayMenu) {
    if (item.id == id) return &item;
  }
  return nullptr;
}

// Two items with one id would run one handler for both; with one name, scripts would reach
// only the first.
constexpr bool EachTrayMenuItemHasItsOwnIdAndName() {
  for (const TrayMenuItem& item : kTrayMenu) {
    if (item.id == 0 || FindTrayMenuItem(item.id) != &item) return false;
    for (const TrayMenuItem& other : kTrayMenu) {
      if (&other != &item && other.name == item.name) return false;
    }
  }
  return true;
}
static_assert(EachTrayMenuItemHasItsOwnIdAndName(), "two tray menu items share an id or a name");

// The rows without their handlers, for a reader that does not link the program (the probe):
// worked out while compiling, so that reading them names no handler.
struct TrayMenuText {
  std::string_view name;
  int id;
  TrayCaption caption;
  bool separatorBefore;
};

constexpr std::array<TrayMenuText, std::size(kTrayMenu)> TrayMenuTextsOf() {
  std::array<TrayMenuText, std::size(kTrayMenu)> texts{};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    texts[i] = {kTrayMenu[i].name, kTrayMenu[i].id, kTrayMenu[i].caption,
                kTrayMenu[i].separatorBefore};
  }
  return texts;
}
inline constexpr auto kTrayMenuTexts = TrayMenuTextsOf();

// The item of that name (matched exactly), or nullptr.
constexpr const TrayMenuText* FindTrayMenuText(std::string_view name) {
  for (const TrayMenuText& text : kTrayMenuTexts) {
    if (text.name == name) return &text;
  }
  return nullptr;
}

// The item with that command id, or nullptr.
constexpr const TrayMenuText* FindTrayMenuText(int id) {
  for (const TrayMenuText& text : kTrayMenuTexts) {
    if (text.id == id) return &text;
  }
  return nullptr;
}

}  // namespace velmora
