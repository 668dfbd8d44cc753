// Form2: the settings dialog "Nastavení", modeless, with three pages ("Nastavení",
// "Informace", "Hodnoty") as frames on top of each other, only one visible. Its check boxes and
// text boxes are the only store of the settings fields while the program runs: created hidden
// by the first settings load, shown by the tray menu, hidden by Ok and Storno, unloaded at
// shut-down after the settings have been saved. "Start with Windows" is no settings field:
// Windows keeps it in the user's Run list (settings/startup_entry.h), read each time the dialog
// opens and written by Ok.
//
// The form is created at the first settings load, its controls' windows (with the common
// controls 6 look and the tooltips) only when it is first shown: until then the control
// objects hold the fields, and the common controls, which would cost the panel megabytes, are
// not loaded at all. While the dialog is hidden its live values are held, not painted.
//
// It is laid out for the DPI of its monitor: placed beside the panel first and then laid out for
// the monitor it is on when first shown, again on WM_DPICHANGED, and again when it is shown on a
// monitor whose DPI changed meanwhile; each control with the font made for that DPI and its
// caption given the room that font needs (forms/dialog_layout.h). After a DPI change and at every
// show it lies inside its monitor's work area and clear of the panel (forms/panel_place.h).
//
// What must stay true: Command1 is IDOK and Command2 IDCANCEL, so Enter and Esc work through
// the message loop's IsDialogMessage; the close box acts as Storno and never ends the program;
// a failed save is told to the user and the dialog stays open; Storno changes nothing in the
// Run list, and brings back the fields and the total of the last save (the periodic save, which
// goes on while the dialog is open, writes no unconfirmed edit and no unconfirmed reset); the
// text boxes' length limit applies to typing only; the live values on the page "Hodnoty" are the
// panel's latest when the dialog is shown.
#include "forms/form2.h"

#include <commctrl.h>

#include <cassert>
#include <initializer_list>
#include <iterator>

#include "forms/apistuff.h"
#include "forms/design.h"
#include "forms/dialog_layout.h"
#include "forms/panel_layout.h"
#include "forms/panel_place.h"
#include "odometer/cp1250.h"
#include "odometer/travel.h"
#include "settings/settings_keys.h"
#include "system/dpi.h"
#include "system/startup_registry.h"
#include "toolkit/control_ids.h"
#include "toolkit/geometry.h"

namespace velmora {

// IsDialogMessage turns Enter and Esc into IDOK and IDCANCEL.
static_assert(kIdCommand1 == IDOK && kIdCommand2 == IDCANCEL,
              "Ok and Storno answer Enter and Esc");

namespace {

Form2 gForm2;

// Loads the common controls with the tooltip class; false when they cannot be had. Loaded by
// name rather than imported, so that start-up does not load them.
bool LoadCommonControls() noexcept {
  HMODULE library = LoadLibraryW(L"comctl32.dll");
  if (library == nullptr) return false;
  using InitProc = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
  const auto init = ProcFrom<InitProc>(library, "InitCommonControlsEx");
  const INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};
  return init != nullptr && init(&controls);
}

}  // namespace

bool LoadForm2(DialogPanel& panel) noexcept { return gForm2.Load(panel); }

Form2& GetForm2() noexcept {
  assert(gForm2.hWnd() != nullptr && "Form1's start-up creates Form2 before any use");
  return gForm2;
}

void UnloadForm2() noexcept { gForm2.UnloadWithOwner(); }

HWND Form2Window() noexcept { return gForm2.hWnd(); }

bool Form2::Register(HINSTANCE instance) noexcept {
  return RegisterFormClass(instance, kForm2Class, 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
}

bool Form2::Load(DialogPanel& panel) noexcept {
  panel_ = &panel;
  if (hWnd() != nullptr) return true;
  // The dialog is owned by a window of its own that is never shown: an owned window gets no
  // taskbar button, and an owner that is not topmost keeps the dialog an ordinary window (owned
  // by the topmost panel it would float above every program too).
  owner_.reset(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr));
  if (!owner_) return false;
  const Design design = {kForm2Class,
                         WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
                         WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT,
                         CW_USEDEFAULT,
                         CW_USEDEFAULT,
                         kForm2Width,
                         kForm2Height,
                         CP1250("Nastavení"),
                         owner_.get()};
  if (!CreateFormWindow(design)) return false;
  dpi_ = WindowDpi(hWnd());
  Shape1.SetFillColor(kSwatchDesignColor);
  Shape2.SetFillColor(kSwatchDesignColor);
  Form_Load();
  return true;
}

CheckBox& Form2::CheckBoxOf(int index) noexcept {
  CheckBox* const checks[] = {&Check1, &Check2};
  static_assert(std::size(checks) == kCheckCount, "a check box for every check box key");
  return *checks[index >= 1 && index <= kCheckCount ? index - 1 : 0];
}

TextBox& Form2::ColourText(int index) noexcept {
  TextBox* const texts[] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6};
  static_assert(std::size(texts) == kTextCount, "a text box for every colour key");
  return *texts[index >= 1 && index <= kTextCount ? index - 1 : 0];
}

// The controls' windows, in the look of the common controls 6. Creation order is the tab order.
bool Form2::CreateControls() noexcept {
  const CommonControlsLook look;
  font_ = CreateFormFont(false, dpi_);
  HFONT font = font_.get();
  HWND form = hWnd();
  const bool created =
      Command3.Create(form, kIdCommand3, DialogDesign(kIdCommand3), CP1250("Nastavení"), false,
                      font) &&
      Command4.Create(form, kIdCommand4, DialogDesign(kIdCommand4), "Informace", false, font) &&
      Command5.Create(form, kIdCommand5, DialogDesign(kIdCommand5), "Hodnoty", false, font) &&
      CreateFrame1(font) && CreateFrame2(font) && CreateFrame3(font) &&
      Command1.Create(form, kIdCommand1, DialogDesign(kIdCommand1), "Ok", true, font) &&
      Command2.Create(form, kIdCommand2, DialogDesign(kIdCommand2), "Storno", false, font);
  if (created) AddTips();
  return created;
}

bool Form2::CreateFrame1(HFONT font) noexcept {
  if (!Frame1.Create(hWnd(), kIdFrame1, DialogDesign(kIdFrame1), CP1250("Nastavení"), font)) {
    return false;
  }
  HWND page = Frame1.hWnd();
  const bool created =
      Check1.Create(page, kIdCheck1, DialogDesign(kIdCheck1),
                    CP1250("Při startu přičítat k minulé hodnotě"), BoxSide::kRight, font) &&
      Check2.Create(page, kIdCheck2, DialogDesign(kIdCheck2), CP1250("Spouštět minimalizavané"),
                    BoxSide::kLeft, font) &&
      Text1.Create(page, kIdText1, DialogDesign(kIdText1), kColourTextMaxLength, kTintRed, font) &&
      Text2.Create(page, kIdText2, DialogDesign(kIdText2), kColourTextMaxLength, kTintGreen,
                   font) &&
      Text3.Create(page, kIdText3, DialogDesign(kIdText3), kColourTextMaxLength, kTintBlue, font) &&
      Text4.Create(page, kIdText4, DialogDesign(kIdText4), kColourTextMaxLength, kTintRed, font) &&
      Text5.Create(page, kIdText5, DialogDesign(kIdText5), kColourTextMaxLength, kTintGreen,
                   font) &&
      Text6.Create(page, kIdText6, DialogDesign(kIdText6), kColourTextMaxLength, kTintBlue, font) &&
      Command7.Create(page, kIdCommand7, DialogDesign(kIdCommand7), "<>", false, font) &&
      Line1.Create(page, kIdLine1, DialogDesign(kIdLine1), kLine1SysColour) &&
      Line2.Create(page, kIdLine2, DialogDesign(kIdLine2), kLine2SysColour) &&
      Label1.Create(page, kIdForm2Label1, DialogDesign(kIdForm2Label1), CP1250("Barva pozadí"),
                    SS_LEFT, font) &&
      Label2.Create(page, kIdForm2Label2, DialogDesign(kIdForm2Label2), "Barva textu", SS_LEFT,
                    font) &&
      Shape1.Create(page, kIdShape1, DialogDesign(kIdShape1)) &&
      Shape2.Create(page, kIdShape2, DialogDesign(kIdShape2)) &&
      StartWithWindows.Create(page, kIdStartWithWindows, DialogDesign(kIdStartWithWindows),
                              CP1250("Spouštět při startu Windows"), BoxSide::kLeft, font);
  Frame1.Complete();
  return created;
}

bool Form2::CreateFrame2(HFONT font) noexcept {
  if (!Frame2.Create(hWnd(), kIdFrame2, DialogDesign(kIdFrame2), "Informace", font)) return false;
  HWND page = Frame2.hWnd();
  const bool created =
      Label3.Create(page, kIdForm2Label3, DialogDesign(kIdForm2Label3),
                    CP1250("Zdravím příznivce zajímavých prográmků. Tento byl vytvořen za "
                           "účelem pobavit se představte si že za den lze najezdit až půl "
                           "kilometru. :-)"),
                    SS_CENTER, font) &&
      Label4.Create(page, kIdForm2Label4, DialogDesign(kIdForm2Label4),
                    CP1250("Hodnoty jsou zobrazeny v pixelech a v kilometrech zaokroulených "
                           "na decimetry."),
                    SS_LEFT, font) &&
      Label5.Create(page, kIdForm2Label5, DialogDesign(kIdForm2Label5),
                    CP1250("Barvy zadábejte dle stupnice RGB nebude li barva zorbrazitelná "
                           "nastaví se jako aktuální defalutní barva programu"),
                    SS_LEFT, font) &&
      Label6.Create(page, kIdForm2Label6, DialogDesign(kIdForm2Label6), "autor@example.org",
                    SS_LEFT, font);
  Frame2.Complete();
  return created;
}

bool Form2::CreateFrame3(HFONT font) noexcept {
  if (!Frame3.Create(hWnd(), kIdFrame3, DialogDesign(kIdFrame3), "Hodnoty", font)) return false;
  HWND page = Frame3.hWnd();
  const bool created =
      Label7.Create(page, kIdForm2Label7, DialogDesign(kIdForm2Label7),
                    "Hodnota v pixelech :", SS_LEFT, font) &&
      hodnotapx.Create(page, kIdHodnotapx, DialogDesign(kIdHodnotapx), hodnotapx.Caption(),
                       SS_CENTER, font) &&
      Label8.Create(page, kIdForm2Label8, DialogDesign(kIdForm2Label8),
                    "Hodnota v kilometrech :", SS_LEFT, font) &&
      hodnotakm.Create(page, kIdHodnotakm, DialogDesign(kIdHodnotakm), hodnotakm.Caption(),
                       SS_CENTER, font) &&
      Command6.Create(page, kIdCommand6, DialogDesign(kIdCommand6), "Vynuloavat", false, font);
  Frame3.Complete();
  return created;
}

namespace {

// Captions measured with the font they are to get, in the dialog's controls.
class ControlCaptions final : public CaptionMeasure {
 public:
  ControlCaptions(Form2& dialog, HFONT font) : dialog_(dialog), font_(font) {}
  SIZE Needs(int id, int width) const override {
    HWND control = nullptr;
    for (const DialogItem& item : kDialogItems) {
      if (item.id != id) continue;
      HWND parent = item.parent == 0 ? dialog_.hWnd() : GetDlgItem(dialog_.hWnd(), item.parent);
      control = GetDlgItem(parent, id);
    }
    return control != nullptr ? StaticTextNeeds(control, font_, width) : SIZE{0, 0};
  }

 private:
  Form2& dialog_;
  HFONT font_;
};

}  // namespace

Control* Form2::ControlOf(int id) noexcept {
  Control* const controls[] = {
      &Command3,  &Command4, &Command5,  &Check1,   &Check2,   &StartWithWindows, &Text1,  &Text2,
      &Text3,     &Text4,    &Text5,     &Text6,    &Command7, &Shape1,           &Shape2, &Line1,
      &Line2,     &Label1,   &Label2,    &Label3,   &Label4,   &Label5,           &Label6, &Label7,
      &hodnotapx, &Label8,   &hodnotakm, &Command6, &Command1, &Command2};
  // Every row of the layout but the three pages, which LayOut places as frames.
  static_assert(std::size(controls) + 3 == std::size(kDialogItems), "a control for every row");
  for (Control* control : controls) {
    if (control->hWnd() != nullptr && GetDlgCtrlID(control->hWnd()) == id) return control;
  }
  return nullptr;
}

// The old font stays until every control has the new one; a font the system will not make
// leaves them the one they have, which the captions are then measured with.
void Form2::LayOut(int dpi) noexcept {
  UniqueFont font = CreateFormFont(false, dpi);
  const ControlCaptions captions(*this, font ? font.get() : font_.get());
  for (const PlacedItem& item : DialogLayout(dpi, captions)) {
    Frame* const page = item.id == kIdFrame1   ? &Frame1
                        : item.id == kIdFrame2 ? &Frame2
                        : item.id == kIdFrame3 ? &Frame3
                                               : nullptr;
    if (page != nullptr) {
      page->Place(item.rect, font.get());
    } else if (Control* control = ControlOf(item.id)) {
      control->Place(item.rect, font.get());
    }
  }
  if (tips_ != nullptr && font) {
    SendMessageW(tips_, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
  }
  if (font) font_ = std::move(font);
  dpi_ = dpi;
}

// The window's size around the client area at `dpi`, in a caption and frame drawn at
// `captionDpi`.
SIZE Form2::FrameSize(int dpi, int captionDpi) const noexcept {
  const SIZE client = DialogClientSize(dpi);
  RECT frame = {0, 0, client.cx, client.cy};
  FrameAroundClient(frame, static_cast<DWORD>(GetWindowLongPtrW(hWnd(), GWL_STYLE)),
                    static_cast<DWORD>(GetWindowLongPtrW(hWnd(), GWL_EXSTYLE)), captionDpi);
  return {frame.right - frame.left, frame.bottom - frame.top};
}

// Its size at `dpi` as Windows will draw it now: the caption and frame at the window's own DPI
// (CaptionDpi), which a hidden dialog that missed a WM_DPICHANGED still has. Sized for the
// monitor's DPI instead, its client area would come out short or tall by the caption's change.
SIZE Form2::OwnSize(int dpi) const noexcept { return FrameSize(dpi, CaptionDpi(hWnd(), dpi)); }

// The panel's rectangle while it is shown, which the dialog keeps clear of; empty while hidden.
PixelRect Form2::ShownPanel() const noexcept {
  HWND panel = panel_ != nullptr ? panel_->hWnd() : nullptr;
  RECT rect = {};
  if (panel == nullptr || !IsWindowVisible(panel) || !GetWindowRect(panel, &rect)) return {};
  return {rect.left, rect.top, rect.right, rect.bottom};
}

// At `left`, `top` and the size `size`, inside the work area of the monitor that holds most of
// it and clear of the shown panel (DialogPlace).
void Form2::KeepOnItsMonitor(LONG left, LONG top, SIZE size) noexcept {
  const RECT wanted = {left, top, left + size.cx, top + size.cy};
  const RECT work = WorkAreaHolding(wanted);
  const PixelRect at = DialogPlace(left, top, size.cx, size.cy, ShownPanel(),
                                   {work.left, work.top, work.right, work.bottom});
  SetWindowPos(hWnd(), nullptr, at.left, at.top, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Another monitor's DPI: fonts and controls for the new DPI, from the left and top Windows
// suggests but at the dialog's own size for that DPI (OwnSize), inside that monitor's work area
// and clear of the panel. Before 10 1703 the suggestion is the whole window scaled, and before
// 1607 the caption and frame are never scaled: its size would leave the client area too tall or
// too short by the frame's share. A scale changed under the dialog grows it from its top left:
// past the monitor's edge, or under the topmost panel, without the move. In the user's own move
// of the dialog the suggestion stands, under the cursor: where the user drops it is the user's.
// A WM_DPICHANGED that the dialog's own move brings while it handles one is not handled inside
// it: the place just chosen lies wholly on one monitor, whose DPI it takes.
void Form2::OnDpiChanged(int dpi, const RECT& suggested) noexcept {
  if (dpi <= 0 || inDpiChange_) return;
  inDpiChange_ = true;
  LayOut(dpi);
  const SIZE size = OwnSize(dpi);
  if (movedByUser_) {
    SetWindowPos(hWnd(), nullptr, suggested.left, suggested.top, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  } else {
    KeepOnItsMonitor(suggested.left, suggested.top, size);
  }
  inDpiChange_ = false;
}

// Shown on a monitor whose DPI is not the one the controls are laid out for (its scale changed
// while the dialog was hidden and no WM_DPICHANGED came, or it was just placed there): laid out
// again for that DPI, at its size for it, where it stands.
void Form2::LayOutForItsMonitor() noexcept {
  const int dpi = MonitorDpiOf(hWnd());
  if (dpi == dpi_) return;
  LayOut(dpi);
  const SIZE size = OwnSize(dpi);
  SetWindowPos(hWnd(), nullptr, 0, 0, size.cx, size.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Tooltips of the check boxes and the colour texts.
void Form2::AddTips() noexcept {
  if (!LoadCommonControls()) return;
  tips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hWnd(),
                          nullptr, GetModuleHandleW(nullptr), nullptr);
  if (tips_ == nullptr) return;
  struct Tip {
    const Control* control;
    const wchar_t* text;
  };
  const Tip tips[] = {
      {&Check1, L"počítadlo se nebude nulovat při novém spuštění aplikace"},
      {&Check2, L"Spustí se jen v TaskBaru a na poklik se může objevit"},
      {&StartWithWindows, L"Spustí se sám po přihlášení do Windows"},
      {&Text1, L"Červená"},
      {&Text2, L"Zelená"},
      {&Text3, L"Modrá"},
      {&Text4, L"Červená"},
      {&Text5, L"Zelená"},
      {&Text6, L"Modrá"},
  };
  for (const Tip& tip : tips) {
    TTTOOLINFOW info = {};
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = GetParent(tip.control->hWnd());
    info.uId = reinterpret_cast<UINT_PTR>(tip.control->hWnd());
    info.lpszText = const_cast<wchar_t*>(tip.text);
    SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
  }
}

// Beside the panel, where the panel is now, and on its screen, at the size `frame`.
void Form2::PlaceBesidePanel(SIZE frame) noexcept {
  HWND panel = panel_->hWnd();
  RECT panelRect = {};
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof monitor;
  if (panel == nullptr || !GetWindowRect(panel, &panelRect) ||
      !GetMonitorInfoW(MonitorFromWindow(panel, MONITOR_DEFAULTTOPRIMARY), &monitor)) {
    return;
  }
  const RECT& work = monitor.rcWork;
  const PixelRect at =
      BesidePanel({panelRect.left, panelRect.top, panelRect.right, panelRect.bottom}, frame.cx,
                  frame.cy, {work.left, work.top, work.right, work.bottom});
  SetWindowPos(hWnd(), nullptr, at.left, at.top, frame.cx, frame.cy,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT Form2::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_CTLCOLOREDIT:
      return OnCtlColorEdit(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_CTLCOLORSTATIC:
      return OnCtlColorStatic(message, wParam, lParam);
    case WM_ACTIVATE:
      OnActivate(LOWORD(wParam) != WA_INACTIVE);
      return 0;
    case WM_SHOWWINDOW:
      OnShowWindow(wParam != FALSE);
      return 0;
    case WM_CLOSE:  // the close box acts as Storno
      Command2_Click();
      return 0;
    case WM_NCCREATE: ScaleNonClientArea(hWnd()); return DefaultProc(message, wParam, lParam);
    case kGetDpiScaledSize:
      // After the change Windows draws the caption at the new DPI too.
      *reinterpret_cast<SIZE*>(lParam) =
          FrameSize(DpiOfDpiChanged(wParam), DpiOfDpiChanged(wParam));
      return TRUE;
    case WM_DPICHANGED:
      OnDpiChanged(DpiOfDpiChanged(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_ENTERSIZEMOVE:
    case WM_EXITSIZEMOVE:
      movedByUser_ = message == WM_ENTERSIZEMOVE;
      return DefaultProc(message, wParam, lParam);
    case DM_GETDEFID:
      return MAKELRESULT(kIdCommand1, DC_HASDEFID);
    default:
      return DefaultProc(message, wParam, lParam);
  }
}

void Form2::UnloadWithOwner() noexcept {
  Unload();
  owner_.reset();
  placed_ = false;  // its controls' windows are gone with it: a new load makes them again
}

// Opens on the page "Informace".
void Form2::Form_Load() noexcept { ShowPage(Frame2); }

// The three pages lie on top of each other; only `page` is visible.
void Form2::ShowPage(Frame& page) noexcept {
  for (Frame* frame : {&Frame1, &Frame2, &Frame3}) frame->SetVisible(frame == &page);
}

// The first time it is shown the dialog gets its controls and opens beside the panel, where
// the panel is then; afterwards it opens where the user left it, with its page and edits as
// they were, inside its monitor's work area and clear of the panel (a scale or a taskbar changed
// meanwhile), unless no monitor holds it any more (one unplugged, a smaller remote screen): then
// beside the panel again. A dialog whose controls could not be made (the system out of window
// resources) is not shown. "Start with Windows" shows what Windows holds each time the dialog
// opens (the user may have switched it off in Task Manager meanwhile); an open dialog keeps the
// user's click.
void Form2::ShowDialog() noexcept {
  if (!Visible()) {
    StartWithWindows.SetValue(StartsWithWindowsNow() ? 1 : 0);
    resetInThisShow_ = false;
  }
  if (!placed_ && !CreateControls()) return;
  if (!placed_) dpi_ = 0;  // the new controls stand at their design places: not laid out yet
  if (!placed_ || MonitorFromWindow(hWnd(), MONITOR_DEFAULTTONULL) == nullptr) {
    // Placed first, at its size for the panel's monitor, where it opens; then laid out once,
    // below, for the monitor it is on. Laid out while still on another monitor, it would be laid
    // out a second time by the WM_DPICHANGED of the move.
    // The monitor's DPI, not the panel's window's: a hidden panel keeps the DPI it last had.
    HWND panel = panel_->hWnd();
    const int dpi = MonitorDpiOf(panel != nullptr ? panel : hWnd());
    PlaceBesidePanel(FrameSize(dpi, dpi));
    LayOutForItsMonitor();
    // The move may have brought a WM_DPICHANGED, which left the dialog where Windows suggested,
    // and the caption's DPI is only known now: beside the panel again, at the size it ends with.
    PlaceBesidePanel(OwnSize(dpi_));
  } else {
    LayOutForItsMonitor();
    RECT now = {};
    GetWindowRect(hWnd(), &now);
    KeepOnItsMonitor(now.left, now.top, {now.right - now.left, now.bottom - now.top});
  }
  placed_ = true;
  panel_->ShowCurrentTotal();  // the page "Hodnoty" shows the total as it is now
  Show();
  SetForegroundWindow(hWnd());
}

void Form2::Form_Activate() noexcept {}

DialogState Form2::SaveState() const noexcept {
  if (!Visible()) return DialogState::kHidden;
  return resetInThisShow_ ? DialogState::kOpenAfterReset : DialogState::kOpen;
}

// Ok: "Start with Windows" goes to the Run list, the rest to the settings file; the dialog
// closes only when the file was written, and the settings then act on the panel as written.
void Form2::Command1_Click() noexcept {
  ApplyStartWithWindows();
  if (SaveSettings(panel_->Settings())) {
    panel_->Settings().ApplySettings(SettingsMoment::kOk);
    Hide();
    return;
  }
  MsgBox(hWnd(),
         CP1250("Nastavení se nepodařilo uložit.\r\n") + SettingsFilePath(panel_->Settings()),
         CP1250("Nastavení"), MB_OK | MB_ICONWARNING);
}

// A change the registry refuses (a key the user may not write) is told; the box goes back to
// what Windows holds, and the rest of Ok goes on.
void Form2::ApplyStartWithWindows() noexcept {
  if (SetStartsWithWindows(StartWithWindows.Value() == 1)) return;
  StartWithWindows.SetValue(StartsWithWindowsNow() ? 1 : 0);
  MsgBox(hWnd(),
         CP1250("Spouštění při startu Windows se nepodařilo změnit: systém nedovolil zápis do "
                "registru.\r\nHKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Run"),
         CP1250("Nastavení"), MB_OK | MB_ICONWARNING);
}

// Storno: the fields, the total and the colours come back from the file. A file that cannot be
// read just now (another program holds it) gives back what the run knows it holds, its total
// only after a reset in this show (LoadSettingsForStorno): the travel stays, the edits and the
// reset go, and the saves after it go ahead as before. A file that the start-up could not read
// either is read as its first read: the travel counted meanwhile is kept.
void Form2::Command2_Click() noexcept {
  LoadSettingsForStorno(panel_->Settings(), resetInThisShow_);
  Hide();
}

void Form2::Command3_Click() noexcept { ShowPage(Frame1); }

void Form2::Command4_Click() noexcept { ShowPage(Frame2); }

void Form2::Command5_Click() noexcept { ShowPage(Frame3); }

// "Vynuloavat": travel made before the press, which a sleeping tick may not have seen yet, is
// counted before the reset, not after it (SetTotal sees to it). The periodic save then waits
// until Ok or Storno (SaveState), or Storno would find the reset in the file.
void Form2::Command6_Click() noexcept {
  resetInThisShow_ = true;
  panel_->Settings().SetTotal(0);
}

void Form2::Command7_Click() noexcept { ApplyColours(panel_->Settings()); }

void Form2::OnCommand(int id, int code) noexcept {
  if (code != BN_CLICKED) return;
  switch (id) {
    case kIdCommand1: return Command1_Click();
    case kIdCommand2: return Command2_Click();
    case kIdCommand3: return Command3_Click();
    case kIdCommand4: return Command4_Click();
    case kIdCommand5: return Command5_Click();
    case kIdCommand6: return Command6_Click();
    case kIdCommand7: return Command7_Click();
    default: return;
  }
}

LRESULT Form2::OnCtlColorEdit(HDC dc, HWND edit) noexcept {
  for (int index = 1; index <= 6; ++index) {
    if (ColourText(index).hWnd() == edit) {
      return reinterpret_cast<LRESULT>(ColourText(index).Paint(dc));
    }
  }
  return DefaultProc(WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(edit));
}

LRESULT Form2::OnCtlColorStatic(UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  const HWND control = reinterpret_cast<HWND>(lParam);
  if (control == Shape1.hWnd()) return reinterpret_cast<LRESULT>(Shape1.Paint());
  if (control == Shape2.hWnd()) return reinterpret_cast<LRESULT>(Shape2.Paint());
  if (control == Line1.hWnd()) return reinterpret_cast<LRESULT>(Line1.Paint());
  if (control == Line2.hWnd()) return reinterpret_cast<LRESULT>(Line2.Paint());
  return DefaultProc(message, wParam, lParam);
}

// The live values are painted only while the dialog is shown; it is given the latest before it
// appears.
void Form2::OnShowWindow(bool shown) noexcept {
  hodnotapx.Hold(!shown);
  hodnotakm.Hold(!shown);
}

// Keyboard focus comes back to the control that had it when the dialog is activated again.
void Form2::OnActivate(bool active) noexcept {
  if (!active) {
    HWND focus = GetFocus();
    if (focus != nullptr && IsChild(hWnd(), focus)) lastFocus_ = focus;
    return;
  }
  Form_Activate();
  if (lastFocus_ == nullptr || !IsChild(hWnd(), lastFocus_) || !IsWindowVisible(lastFocus_)) {
    lastFocus_ = GetNextDlgTabItem(hWnd(), nullptr, FALSE);
  }
  if (lastFocus_ != nullptr) ::SetFocus(lastFocus_);
}

}  // namespace velmora
