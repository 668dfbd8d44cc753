// Form2: the settings dialog. See form2.cpp.
#pragma once

#include <windows.h>

#include "forms/apistuff.h"
#include "toolkit/geometry.h"
#include "toolkit/handles.h"
#include "toolkit/toolkit.h"

namespace velmora {

// What the dialog needs of the panel, which gives it at load (Form1): the dialog names no form
// above it.
class DialogPanel {
 public:
  // The panel's window, beside which the dialog first opens; nullptr before it exists.
  virtual HWND hWnd() const noexcept = 0;
  // Puts the readouts onto the labels now (the page "Hodnoty" is about to show).
  virtual void ShowCurrentTotal() noexcept = 0;
  // The settings file, the fields and the total, for Ok, Storno, "Vynuloavat" and "<>".
  virtual SettingsOwner& Settings() noexcept = 0;

 protected:
  ~DialogPanel() = default;
};

class Form2 final : public Form {
 public:
  static bool Register(HINSTANCE instance) noexcept;
  bool Load(DialogPanel& panel) noexcept;

  // Shows the dialog modeless and in front.
  void ShowDialog() noexcept;
  // Unloads the form, then its hidden owner.
  void UnloadWithOwner() noexcept;
  // Hidden, open, or open after "Vynuloavat": what the periodic save must know of the dialog.
  DialogState SaveState() const noexcept;

  // The check boxes and the colour texts by their number in the table of keys
  // (settings/settings_keys.h); a number outside the table gives the first.
  CheckBox& CheckBoxOf(int index) noexcept;
  TextBox& ColourText(int index) noexcept;

  Button Command3;  // page "Nastavení"
  Button Command4;  // page "Informace"
  Button Command5;  // page "Hodnoty"
  Frame Frame1;     // page "Nastavení"
  CheckBox Check1;
  CheckBox Check2;
  CheckBox StartWithWindows;  // kept in the user's Run list, not in the settings file
  TextBox Text1;
  TextBox Text2;
  TextBox Text3;
  TextBox Text4;
  TextBox Text5;
  TextBox Text6;
  Button Command7;  // "<>"
  Shape Shape1;
  Shape Shape2;
  Line Line1;
  Line Line2;
  Label Label1;
  Label Label2;
  Frame Frame2;  // page "Informace"
  Label Label3;
  Label Label4;
  Label Label5;
  Label Label6;
  Frame Frame3;  // page "Hodnoty"
  Label Label7;
  Label hodnotapx;
  Label Label8;
  Label hodnotakm;
  Button Command6;  // "Vynuloavat"
  Button Command1;  // "Ok"
  Button Command2;  // "Storno"

 private:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) noexcept override;
  bool CreateControls() noexcept;
  bool CreateFrame1(HFONT font) noexcept;
  bool CreateFrame2(HFONT font) noexcept;
  bool CreateFrame3(HFONT font) noexcept;
  void AddTips() noexcept;
  void PlaceBesidePanel(SIZE frame) noexcept;
  void ShowPage(Frame& page) noexcept;
  void ApplyStartWithWindows() noexcept;
  // Fonts and places of every control for `dpi`, the tooltips' font too.
  void LayOut(int dpi) noexcept;
  SIZE FrameSize(int dpi, int captionDpi) const noexcept;
  SIZE OwnSize(int dpi) const noexcept;
  PixelRect ShownPanel() const noexcept;
  void KeepOnItsMonitor(LONG left, LONG top, SIZE size) noexcept;
  void LayOutForItsMonitor() noexcept;
  Control* ControlOf(int id) noexcept;

  void Form_Load() noexcept;
  void Form_Activate() noexcept;
  void Command1_Click() noexcept;
  void Command2_Click() noexcept;
  void Command3_Click() noexcept;
  void Command4_Click() noexcept;
  void Command5_Click() noexcept;
  void Command6_Click() noexcept;
  void Command7_Click() noexcept;

  void OnCommand(int id, int code) noexcept;
  LRESULT OnCtlColorEdit(HDC dc, HWND edit) noexcept;
  LRESULT OnCtlColorStatic(UINT message, WPARAM wParam, LPARAM lParam) noexcept;
  void OnActivate(bool active) noexcept;
  void OnShowWindow(bool shown) noexcept;
  void OnDpiChanged(int dpi, const RECT& suggested) noexcept;

  DialogPanel* panel_ = nullptr;  // given at Load
  UniqueWindow owner_;  // hidden; see Load
  UniqueFont font_;
  int dpi_ = 0;  // the DPI the controls are laid out for (0: their design places)
  HWND tips_ = nullptr;
  HWND lastFocus_ = nullptr;
  bool placed_ = false;
  bool resetInThisShow_ = false;  // "Vynuloavat" pressed since the dialog was last shown
  bool movedByUser_ = false;  // in the system's move loop, between WM_ENTERSIZEMOVE and its end
  bool inDpiChange_ = false;  // handling WM_DPICHANGED, whose own move may bring another
};

// The one Form2. Form1's start-up creates it hidden (its Form_Load runs then), before anything
// refers to it, with the panel's seam; false when its window cannot be created.
bool LoadForm2(DialogPanel& panel) noexcept;
// The loaded Form2; never creates a window.
Form2& GetForm2() noexcept;
// Unloads Form2 if it is loaded.
void UnloadForm2() noexcept;
// Form2's window when it is loaded, for the message loop's dialog keys; no creation.
HWND Form2Window() noexcept;

}  // namespace velmora
