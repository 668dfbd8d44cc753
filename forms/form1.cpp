// Form1: the panel, the program's start-up form. A borderless 1995 x 1005 twip popup that
// floats above all windows in the bottom-right corner of the work area (above the taskbar),
// off the taskbar, showing the title, the cursor coordinates and the two totals. It steps aside
// for a full-screen program on its monitor (system/fullscreen.h) unless the user asks for it.
// Its 10 ms timer drives the odometer while the cursor moves (every 15.6 ms, about 64 times a
// second, at Windows' default timer resolution), also while the panel is hidden; while the
// cursor rests the tick sleeps (TickSchedule) until the pointer's input or a slow look wakes it,
// and while the session is locked or disconnected it is stopped. A second timer saves the total
// every five minutes while it changes, the dialog open or not, and the file is saved too when
// the system suspends or asks to end the session, at a lock and when the display turns off.
// Image1, the mouse area over the whole window (its left edge 15 twips in), drags the panel
// with the left button alone and hides it on a double-click. A panel the user has not dragged
// follows the work area; none is ever left off every monitor. Its size, fonts and label places
// follow the DPI of its monitor (forms/panel_layout.h), also where no WM_DPICHANGED tells of it
// (a check while shown), and a change of scale or of the monitors that is not its own drag keeps
// it wholly on its monitor; its place on the screen is in pixels.
//
// What must stay true: start-up and shut-down run in their fixed order (Form_Load,
// Form_Unload); Form_Load is where Form2 and ff are created, and nothing refers to them before;
// a program whose odometer cannot tick says so and ends; the tray icon and the hook on this
// window are gone before it is destroyed; every way the program ends (tray "Close", WM_CLOSE,
// the end of the Windows session) goes through Form_Unload, which saves the settings; a label
// is repainted only when its text changes, at a human rate while the cursor moves (ReadoutPace)
// and never while its window is hidden; whatever the settings do to the windows at once is done
// by ApplySettings alone; the start-up is over, for other processes, once the window carries
// kStartedPropertyName.
#include "forms/form1.h"

#include <windowsx.h>

#include "forms/apistuff.h"
#include "forms/design.h"
#include "forms/form2.h"
#include "forms/panel_layout.h"
#include "forms/panel_place.h"
#include "odometer/conversions.h"
#include "system/cursor.h"
#include "system/dpi.h"
#include "system/messages.h"
#include "system/panel_timers.h"
#include "system/session_notices.h"
#include "system/slow_timer.h"
#include "toolkit/constants.h"
#include "toolkit/control_ids.h"
#include "toolkit/geometry.h"
#include "toolkit/locale.h"
#include "tray/ff.h"
#include "tray/tray.h"
#include "velmora_version.h"

namespace velmora {

namespace {

Form1 gForm1;

std::string VersionText() {
  return IntegerText(VELMORA_VERSION_MAJOR) + "." + IntegerText(VELMORA_VERSION_MINOR);
}

// The tray's view of the panel: the icon's clicks and the window hook show, hide and restore
// it, and pop the menu up over it; the menu's items act on it.
class PanelInTray final : public TrayHost, public TrayMenuActions {
 public:
  explicit PanelInTray(Form1& panel) : panel_(panel) {}
  HWND hWnd() const noexcept override { return panel_.hWnd(); }
  HICON Icon() const noexcept override { return panel_.Icon(); }
  void Show() noexcept override { panel_.ShowAsked(); }
  void Hide() noexcept override { panel_.Hide(); }
  bool Visible() const noexcept override { return panel_.Visible(); }
  int WindowState() const noexcept override { return panel_.WindowState(); }
  void SetWindowState(int state) noexcept override { panel_.SetWindowState(state); }
  int LastState() const noexcept override { return panel_.LastState(); }
  void SetFocus() noexcept override { panel_.SetFocus(); }
  bool PopupMenu(const Menu& menu, const POINT* at) noexcept override {
    return panel_.PopupMenu(menu, at);
  }

  void mnuTrayMove_Click() noexcept override { ShowTrayInfo(); }
  // Modeless; an open dialog keeps its page and its unsaved edits.
  void mnuTraysetup_Click() noexcept override { GetForm2().ShowDialog(); }
  void mnuTrayMinimize_Click() noexcept override { panel_.Hide(); }
  void mnuTrayMaximize_Click() noexcept override { panel_.ShowAsked(); }
  void mnuTrayClose_Click() noexcept override { panel_.Unload(); }

 private:
  Form1& panel_;
};

PanelInTray gPanelInTray(gForm1);

// The settings fields are Form2's controls; every access goes through the loaded form.
class Form2Fields final : public SettingsFields {
 public:
  int Check(int index) const override { return GetForm2().CheckBoxOf(index).Value(); }
  void SetCheck(int index, int value) override { GetForm2().CheckBoxOf(index).SetValue(value); }
  std::string Text(int index) const override { return GetForm2().ColourText(index).Text(); }
  void SetText(int index, const std::string& text) override {
    GetForm2().ColourText(index).SetText(text);
  }
};

class WindowColours final : public ColourTargets {
 public:
  void SetColour(ColourTarget target, Colour colour) override {
    switch (target) {
      case ColourTarget::kMainBackground: gForm1.SetBackColor(colour); break;
      case ColourTarget::kBackgroundSwatch: GetForm2().Shape1.SetFillColor(colour); break;
      case ColourTarget::kTextSwatch: GetForm2().Shape2.SetFillColor(colour); break;
      case ColourTarget::kTitleText: gForm1.Label1.SetForeColor(colour); break;
      case ColourTarget::kCoordinatesText: gForm1.er.SetForeColor(colour); break;
      case ColourTarget::kPixelsText: gForm1.lableth.SetForeColor(colour); break;
      case ColourTarget::kKilometresText: gForm1.labelkm.SetForeColor(colour); break;
    }
  }
};

// What apistuff and the dialog get of the panel: the settings folder in its Tag, its record of
// the file, its total, and the fields and colours above.
class PanelSettings final : public SettingsOwner, public DialogPanel {
 public:
  explicit PanelSettings(Form1& panel) : panel_(panel) {}
  const std::string& Folder() const noexcept override { return panel_.Tag(); }
  SettingsFileState& File() noexcept override { return panel_.SettingsFile(); }
  std::int32_t Total() noexcept override { return panel_.Total(); }
  void SetTotal(std::int32_t total) noexcept override { panel_.SetTotal(total); }
  void ApplyLateRead(std::int32_t stored) noexcept override {
    velmora::ApplyLateRead(panel_, stored);
  }
  SettingsFields& Fields() noexcept override { return fields_; }
  ColourTargets& Colours() noexcept override { return colours_; }
  void ApplySettings(SettingsMoment moment) noexcept override { panel_.ApplySettings(moment); }

  HWND hWnd() const noexcept override { return panel_.hWnd(); }
  void ShowCurrentTotal() noexcept override { panel_.ShowCurrentTotal(); }
  SettingsOwner& Settings() noexcept override { return *this; }

 private:
  Form1& panel_;
  Form2Fields fields_;
  WindowColours colours_;
};

PanelSettings gPanelSettings(gForm1);

}  // namespace

Form1& GetForm1() noexcept { return gForm1; }

bool Form1::Register(HINSTANCE instance) noexcept {
  return RegisterFormClass(instance, kForm1Class, CS_DBLCLKS, nullptr);
}

StartResult Form1::Load(UINT saveInterval) noexcept {
  if (Form::hWnd() != nullptr) return StartResult::kStarted;
  SetBackColor(kForm1DesignBackColor);
  const Design design = {kForm1Class,        WS_POPUP | WS_CLIPCHILDREN, WS_EX_TOOLWINDOW,
                         kForm1DesignLeft,   kForm1DesignTop,            kForm1Width,
                         kForm1Height,       "Info v",                   nullptr};
  if (!CreateFormWindow(design) || !CreateControls()) return StartResult::kNoWindow;
  showPanelMessage_ = RegisterWindowMessageW(kShowPanelMessageName);
  AllowFromLowerProcesses(Form::hWnd(), showPanelMessage_);
#ifdef VELMORA_REPAINT_COUNTER
  repaintCountMessage_ = RegisterWindowMessageW(kRepaintCountMessageName);
  tickCountMessage_ = RegisterWindowMessageW(kTickCountMessageName);
#endif
  decimalSeparator_ = UserDecimalSeparator();
  // The timers tick only once the message loop runs, after Form_Load. Without the odometer's
  // tick the program would show a total that never moves; without the periodic save it still
  // saves on the way out, at a suspend and at the end of the session, so it runs on.
  tickRunning_ = SetTimer(Form::hWnd(), kTimer1Id, kTimer1Interval, nullptr) != 0;
  if (!tickRunning_) return StartResult::kNoTimer;
  const UINT saveTolerance = saveInterval / kSaveToleranceShare;
  SetSlowTimer(Form::hWnd(), kSaveTimerId, saveInterval - saveTolerance, saveTolerance);
  session_ = SessionPresence(OwnSessionId());
  RegisterSessionNotices();
  displayNotices_.Register(Form::hWnd());
  fullScreen_.Start(Form::hWnd());
  return Form_Load() ? StartResult::kStarted : StartResult::kNoWindow;
}

// The labels are made, then laid out with the panel for the DPI of its monitor.
bool Form1::CreateControls() noexcept {
  HWND form = Form::hWnd();
  constexpr Layout kLaidOutLater = {0, 0, 0, 0};
  er.SetForeColor(kLabelDesignForeColor);
  const bool created =
      er.Create(form, kIdEr, kLaidOutLater, "souradnice", SS_CENTER, nullptr) &&
      lableth.Create(form, kIdLableth, kLaidOutLater, "delka v px", SS_CENTER, nullptr) &&
      labelkm.Create(form, kIdLabelkm, kLaidOutLater, "delka v km", SS_CENTER, nullptr) &&
      Label1.Create(form, kIdLabel1, kLaidOutLater, "Velmora v", SS_LEFT, nullptr);
  if (!created) return false;
  LayOut(WindowDpi(form));
  const SIZE size = PanelLayoutAt(dpi_).size;
  SetWindowPos(form, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  return true;
}

// Fonts made for `dpi` and the labels in their places; the old fonts go once the labels have
// the new ones. A font the system will not make leaves the labels the one they have.
void Form1::LayOut(int dpi) noexcept {
  UniqueFont title = CreateFormFont(true, dpi);
  UniqueFont label = CreateFormFont(false, dpi);
  const PanelLayout layout = PanelLayoutAt(dpi);
  er.Place(layout.er, label.get());
  lableth.Place(layout.lableth, label.get());
  labelkm.Place(layout.labelkm, label.get());
  Label1.Place(layout.label1, title.get());
  if (title) titleFont_ = std::move(title);
  if (label) labelFont_ = std::move(label);
  dpi_ = dpi;
}

// Its size, fonts and labels for the DPI of the monitor it is on, where that is not the one they
// are laid out for: a hidden panel gets no WM_DPICHANGED, and on Windows 11 a shown tool window
// gets none when its monitor's scale is changed in Settings. It stays on that monitor, from where
// it stands (FollowDpiChange). Not inside the handling of a DPI change, whose own move may ask
// this again.
void Form1::LayOutForItsMonitor() noexcept {
  const int dpi = MonitorDpiOf(Form::hWnd());
  RECT panel = {};
  if (dpi == dpi_ || inDpiChange_ || !GetWindowRect(Form::hWnd(), &panel)) return;
  inDpiChange_ = true;
  FollowDpiChange(dpi, {panel.left, panel.top});
  inDpiChange_ = false;
}

// The check for a scale change no WM_DPICHANGED told of, while the panel is shown: at a setting
// change, a display change and the once-a-second look. A hidden panel is checked at its show;
// in its own drag Windows tells of every change.
void Form1::CheckDpiWhileShown() noexcept {
  if (Visible() && !image1Captured_) LayOutForItsMonitor();
}

// A change of DPI that is not the panel's own drag (its monitor's scale, a monitor come or gone):
// fonts and labels for `dpi`, its size for it, and from `from` wholly inside the work area of the
// monitor that holds most of it, an edge it was flush against kept (PanelKeptOnItsMonitor). So
// Windows gives it no other DPI: the change ends here. A panel the user has not dragged goes to
// its corner again, whose margin follows the DPI.
void Form1::FollowDpiChange(int dpi, POINT from) noexcept {
  RECT panel = {};
  if (!GetWindowRect(Form::hWnd(), &panel)) return;
  LayOut(dpi);
  const RECT at =
      PanelKeptOnItsMonitor(panel, from, PanelLayoutAt(dpi).size, WorkAreaHolding(panel));
  SetWindowPos(Form::hWnd(), nullptr, at.left, at.top, at.right - at.left, at.bottom - at.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  if (!dragged_) OnDesktopChange();
}

// WM_DPICHANGED: the panel reached a monitor of another DPI, or its monitor's DPI changed. Its
// size is the new DPI's (given for WM_GETDPISCALEDSIZE). In its own drag the grab offset is
// scaled by new over old, so that the grabbed point stays under the cursor, and the panel keeps
// its larger part on the cursor's monitor, so that it does not flip back over the monitors'
// edge. Any other change starts from the left and top Windows suggests, or from where the panel
// stands when it is laid out for this DPI already (the check came first), and keeps the panel on
// its monitor (FollowDpiChange). A WM_DPICHANGED that the panel's own move brings while it
// handles one is not handled inside it: the place just chosen holds the DPI just taken.
void Form1::OnDpiChanged(int dpi, const RECT& suggested) noexcept {
  RECT panel = {};
  if (dpi <= 0 || inDpiChange_ || !GetWindowRect(Form::hWnd(), &panel)) return;
  inDpiChange_ = true;
  ScreenPoint cursor;
  // The drag is the left button's alone (Image1_MouseMove); another held button moves nothing.
  const bool dragging =
      image1Captured_ && GetKeyState(VK_LBUTTON) < 0 && LogicalCursorPosition(cursor);
  if (dragging) {
    const int old = dpi_;
    LayOut(dpi);
    const POINT at = {cursor.x, cursor.y};
    const PanelMove move = PanelAfterDpiChange(old, dpi, at, {GrabX, GrabY}, MonitorRectAt(at));
    GrabX = move.grab.x;
    GrabY = move.grab.y;
    SetWindowPos(Form::hWnd(), nullptr, move.rect.left, move.rect.top,
                 move.rect.right - move.rect.left, move.rect.bottom - move.rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  } else {
    FollowDpiChange(dpi, dpi == dpi_ ? POINT{panel.left, panel.top}
                                     : POINT{suggested.left, suggested.top});
  }
  inDpiChange_ = false;
}

LRESULT Form1::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  switch (message) {
    case WM_TIMER:
#ifdef VELMORA_REPAINT_COUNTER
      ++timerWakeups_;
#endif
      OnTimer(wParam);
      return 0;
    case WM_INPUT:
#ifdef VELMORA_REPAINT_COUNTER
      ++pointerInputs_;
#endif
      OnPointerInput();
      break;  // the default procedure frees the input
    case WM_SIZE:
      Form_Resize();
      return 0;
    case WM_LBUTTONDOWN:
      OnMouseDown(1, wParam, lParam);
      return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      OnMouseDown(2, wParam, lParam);
      return 0;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      OnMouseDown(4, wParam, lParam);
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(wParam, lParam);
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      OnMouseUp(wParam);
      return 0;
    case WM_LBUTTONDBLCLK:
      OnDoubleClick(lParam);
      return 0;
    case WM_CAPTURECHANGED:
      OnCaptureChanged();
      return 0;
    case WM_ERASEBKGND:
      return EraseBackground(reinterpret_cast<HDC>(wParam));
    case WM_CTLCOLORSTATIC:
      return OnCtlColorStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_SETTINGCHANGE:
      OnSettingChange(wParam);
      break;  // the default procedure sees it too
    case WM_DISPLAYCHANGE:
      OnDisplayChange();
      break;
    case WM_SHOWWINDOW:
      OnShowWindow(wParam != FALSE);
      break;
    case WM_CLOSE:
      Unload();
      return 0;
    case kGetDpiScaledSize:
      *reinterpret_cast<SIZE*>(lParam) = PanelLayoutAt(DpiOfDpiChanged(wParam)).size;
      return TRUE;
    case WM_DPICHANGED:
      OnDpiChanged(DpiOfDpiChanged(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_POWERBROADCAST:
      OnPowerBroadcast(wParam, lParam);
      return TRUE;
    case WM_QUERYENDSESSION:
      return OnQueryEndSession();
    case WM_ENDSESSION:
      OnEndSession(wParam != FALSE);
      return 0;
    case WM_WTSSESSION_CHANGE:
      OnSessionChange(wParam, lParam);
      return 0;
    default:
      if (showPanelMessage_ != 0 && message == showPanelMessage_) {
        ComeBack(wParam);
        return 0;
      }
#ifdef VELMORA_REPAINT_COUNTER
      if (repaintCountMessage_ != 0 && message == repaintCountMessage_) {
        return Label::Repaints();
      }
      if (tickCountMessage_ != 0 && message == tickCountMessage_) {
        if (wParam == kTickCount) return ticks_;
        return wParam == kTimerWakeupCount ? timerWakeups_ : pointerInputs_;
      }
#endif
      break;
  }
  return DefaultProc(message, wParam, lParam);
}

// Start-up, in this order: settings folder, Form2 (created hidden: its controls hold the
// settings fields), settings (which take effect through ApplySettings), LastState, captions with
// the version, ff with the tray menu, tray icon and hook, tip, the first run's balloon, first
// cursor sample, placement, and hiding when the user's file says to start hidden. False when
// Form2 or ff cannot be created.
bool Form1::Form_Load() noexcept {
  SetTag(FindSettingsFolder());
  if (!LoadForm2(gPanelSettings)) return false;
  StartFile startFile = StartFile::kFound;
  const bool read = LoadSettingsAtStart(gPanelSettings, &startFile);
  if (!read) SetSlowTimer(Form::hWnd(), kLoadRetryTimerId, kLoadRetryInterval, kLoadRetryTolerance);
  lastState_ = static_cast<std::int16_t>(
      WindowState() == kStateMinimized ? kStateNormal : WindowState());
  SetCaption(Caption() + VersionText());
  Label1.SetCaption(Label1.Caption() + VersionText());
  if (!LoadFf(gPanelInTray)) return false;
  AddTrayIcon(gPanelInTray, GetFf().mnuTray);
  SetTrayTip("Velmora v" + VersionText());
  if (startFile == StartFile::kWroteDefaults) ShowFirstRunBalloon();
  // While the shell takes the icon, messages sent from other threads are answered: a close
  // among them has already shut the program down, and the start-up ends here.
  if (Form::hWnd() == nullptr) return true;
  StartSample(samples_, PhysicalCursorPosition);
  ShowInCorner();
  // A run without the user's file (a first run) shows the panel whatever the default file
  // says: its balloon may be filed away unseen (Do not disturb, a full-screen program), and the
  // program would seem not to have started. The next run starts hidden as the file says. A file
  // held all through the start-up says nothing yet (the fields hold the defaults): the panel
  // shows, as it does when the file lets the start-up read it and says to show it.
  if (GetForm2().Check2.Value() == 1 && startFile == StartFile::kFound && read) Hide();
  startedUp_ = true;
  return true;
}

// The one place where the settings act on the windows at once: after every load that filled the
// fields (apistuff's loads: the start-up's, the late read, Storno) and after the dialog's Ok. A
// setting that acts at once adds its line here; one read at a moment of its own (Check2 "start
// hidden" at the start-up, Check1 "keep the count" at a save) reads its control there instead.
// The colours take effect at a load (a component that does not fit stops the painting there, as
// the file is read) and never at Ok: a colour Ok stored shows at the next start or Storno, or at
// once through "<>" (Command7).
void Form1::ApplySettings(SettingsMoment moment) noexcept {
  if (moment == SettingsMoment::kLoad) {
    ApplyColours(gPanelSettings.Fields(), gPanelSettings.Colours(), ComponentOverflow::kStop);
  }
}

// Shut-down: the icon and the hook go first, then the settings are saved while Form2 still
// holds them, then the other two forms. A save that fails keeps the previous file and does not
// hold up the exit.
void Form1::Form_Unload() noexcept {
  // A last tick counts the last move first, while every window still stands: a window's end may
  // move the system's idea of the cursor for a moment.
  TickNow();
  sessionNotices_.Unregister();
  displayNotices_.Unregister();
  fullScreen_.Stop();
  RemoveTrayIcon();
  SaveOnTheWayOut();
  pointerInput_.Stop();  // after the last tick, which may have asked for it again
  RemovePropW(Form::hWnd(), kStartedPropertyName);  // a window's properties go before it does
  UnloadFf();
  UnloadForm2();
}

void Form1::Form_Resize() noexcept {
  if (WindowState() != kStateMinimized) lastState_ = static_cast<std::int16_t>(WindowState());
}

void Form1::Timer1_Timer() noexcept {
  const bool moved = Tick(samples_, Distance, PhysicalCursorPosition, PhysicalPointOnAMonitor,
                          decimalSeparator_, readouts_);
  const DWORD now = GetTickCount();
  if (readoutPace_.Paint(now, moved, Visible() || GetForm2().Visible())) ShowReadouts();
  tickSchedule_.Ticked(now, !moved);
  // Outside the 10 ms timer (a sample for a save, the look standing in for the timer) the timer
  // may be off while the schedule wants it.
  if (tickSchedule_.Mode() != TickMode::kTicking || !tickRunning_) ApplyTickMode();
  // The first tick after the start-up says that the start-up is over (kStartedPropertyName),
  // once its readouts are on the labels: another process may read them the moment it is set.
  if (startedUp_ && !saidStarted_) {
    const HANDLE yes = reinterpret_cast<HANDLE>(1);
    saidStarted_ = SetPropW(Form::hWnd(), kStartedPropertyName, yes) != FALSE;
  }
}

// One tick now, outside the timer: it counts the travel no tick has seen yet, that of a sleeping
// tick (up to a slow look's worth) and that of a running one since its last sample (up to a
// timer period of it). Whatever the pace, the readouts go onto the labels now, and the next
// tick's too (a load or a reset changes the total after this). Nothing is sampled while the
// session is away (the cursor cannot be read), nor before the start-up's first sample (the
// start-up's load reads the total then, and no travel is owed yet).
void Form1::TickNow() noexcept {
  readoutPace_.PaintNext();
  const TickMode mode = tickSchedule_.Mode();
  if (mode == TickMode::kAsleep || (mode == TickMode::kTicking && samples_.hasPrevious)) {
    return Timer1_Timer();
  }
  ShowReadouts();
}

// The readouts as they are now, for a window about to be shown or a new separator: a sleeping
// tick takes one tick for them, a running one shows what its last tick worked out (the next
// comes within a timer period). No tick here before the message loop runs: the first show
// comes from the start-up, and the first tick after it.
void Form1::TickIfAsleep() noexcept {
  readoutPace_.PaintNext();
  if (tickSchedule_.Mode() == TickMode::kAsleep) return Timer1_Timer();
  ShowReadouts();
}

// Labels of a hidden window are held: they keep the texts without a repaint.
void Form1::ShowReadouts() noexcept {
  if (!readouts_.valid) return;  // no tick yet: the placeholders stay
  er.SetCaption(readouts_.coordinates);
  lableth.SetCaption(readouts_.pixels);
  labelkm.SetCaption(readouts_.kilometres);
  Form2& settings = GetForm2();
  settings.hodnotapx.SetCaption(readouts_.pixels);
  settings.hodnotakm.SetCaption(readouts_.kilometres);
}

// Hidden, the panel touches no window for its readouts; shown, it shows them as they are now (a
// sleeping tick counts the move no look has seen yet), laid out for its monitor's DPI if that
// changed while it was hidden with no WM_DPICHANGED.
void Form1::OnShowWindow(bool shown) noexcept {
  if (shown) LayOutForItsMonitor();
  if (shown) TickIfAsleep();
  er.Hold(!shown);
  lableth.Hold(!shown);
  labelkm.Hold(!shown);
  if (shown) OnDesktopChange();
}

std::int32_t Form1::Total() noexcept {
  TickNow();
  return Distance;
}

void Form1::SetTotal(std::int32_t total) noexcept {
  TickNow();
  Distance = total;
  TickNow();
}

// The slow look, while the tick sleeps: a cursor that has left its resting point wakes the
// tick, whose next sample counts from that point. No input announced this move, so the schedule
// keeps the tick awake longer before it sleeps again.
void Form1::WakeIfMoved() noexcept {
  if (tickSchedule_.Mode() != TickMode::kAsleep) return;
  ScreenPoint now;
  if (!PhysicalCursorPosition(now) || !IsNewPoint(samples_, now)) return;
  tickSchedule_.Wake(GetTickCount(), WakeCause::kUnannounced);
  ApplyTickMode();
}

// Any of the pointer's input wakes a sleeping tick, also input that has not moved the cursor
// (yet: the system may move it just after it sends the input; or never: a game holding the
// cursor in a small clip, a hovering pen). The tick's own samples then find the move, and half
// a second still puts it to sleep again. Input still queued from before the wake changes
// nothing; input that keeps coming while the tick is awake means the system refused to end the
// registration, which is asked again at most once a tick period.
void Form1::OnPointerInput() noexcept {
  if (tickSchedule_.Mode() != TickMode::kAsleep) return pointerInput_.Stop(GetTickCount());
  tickSchedule_.Wake(GetTickCount(), WakeCause::kInput);
  ApplyTickMode();
}

// While the tick sleeps, every fourth look is also the once-a-second look (the full-screen
// watch's own timer is off then). While the tick should run but the system would not start its
// timer, the look ticks.
void Form1::OnSleepLook() noexcept {
  if (tickSchedule_.Mode() == TickMode::kTicking) return Timer1_Timer();
  if (++sleepLooks_ % 4 == 0) OnSecondLook();
  WakeIfMoved();
}

// The look once a second, on the full-screen watch's own timer while the tick runs and on every
// fourth slow look while it sleeps: the full-screen check and the DPI check, with no timer of
// their own.
void Form1::OnSecondLook() noexcept {
  fullScreen_.Look();
  CheckDpiWhileShown();
}

// The one place that starts and stops the tick, the pointer's input, the slow look and the
// full-screen watch's own timer, as the schedule says. A sleep whose input cannot be asked for
// stays awake instead: the slow look alone would count a curve as its chord.
void Form1::ApplyTickMode() noexcept {
  if (tickSchedule_.Mode() == TickMode::kAsleep && !pointerInput_.Listen(Form::hWnd())) {
    tickSchedule_.Wake(GetTickCount(), WakeCause::kSystem);
  }
  const TickMode mode = tickSchedule_.Mode();
  if (mode != TickMode::kAsleep) pointerInput_.Stop(GetTickCount());
  SetTimerRunning(kTimer1Id, kTimer1Interval, kExact, mode == TickMode::kTicking, tickRunning_);
  // A tick the system would not start again is stood in for by the slow look, on time: the
  // sleep's look may come late. One id for both, and setting it again replaces the timer,
  // tolerance and all: a change of arm sets it again.
  const bool standIn = mode == TickMode::kTicking && !tickRunning_;
  if (sleepLookRunning_ && standIn != lookStandsIn_) {
    KillTimer(Form::hWnd(), kSleepLookTimerId);
    sleepLookRunning_ = false;
  }
  lookStandsIn_ = standIn;
  SetTimerRunning(kSleepLookTimerId, kSleepLookInterval, standIn ? kExact : kSleepLookTolerance,
                  mode == TickMode::kAsleep || standIn, sleepLookRunning_);
  fullScreen_.LookEverySecond(mode == TickMode::kTicking);
}

void Form1::SetTimerRunning(UINT_PTR id, UINT interval, ULONG tolerance, bool wanted,
                            bool& running) noexcept {
  if (wanted && !running) {
    running = tolerance == kExact ? SetTimer(Form::hWnd(), id, interval, nullptr) != 0
                                  : SetSlowTimer(Form::hWnd(), id, interval, tolerance);
  } else if (!wanted && running) {
    KillTimer(Form::hWnd(), id);
    running = false;
  }
}

// A message of the 10 ms timer is a tick only while that timer runs: KillTimer leaves a
// WM_TIMER already posted in the queue, and taken once the tick sleeps, a move it found would
// count as a wake no input announced and keep the tick awake half a minute.
void Form1::OnTimer(UINT_PTR id) noexcept {
  switch (id) {
    case kTimer1Id:
      if (!tickRunning_) return;
#ifdef VELMORA_REPAINT_COUNTER
      ++ticks_;
#endif
      return Timer1_Timer();
    case kSleepLookTimerId: return OnSleepLook();
    case kSaveTimerId: return SaveIfTotalChanged();
    case kLoadRetryTimerId: return OnLoadRetryTimer();
    case kSessionRegisterTimerId: return RegisterSessionNotices();
    case kFullScreenTimerId: return OnSecondLook();
    default: return;
  }
}

// The periodic save, so that a crash or a power cut loses at most one period of travel, also
// while the dialog stays open behind other windows: while the file keeps the count, a total it
// does not hold yet is written the same safe way as on Ok, with the fields as the file holds
// them, never the dialog's unconfirmed edits. After a reset in the open dialog it waits for Ok
// or Storno, so that Storno still brings back the total of the last save. A save that fails
// tells nobody; the next period tries again. A lock and a display that turns off (a laptop on
// its way to sleep) save the same way.
void Form1::SaveIfTotalChanged() noexcept {
  if (settingsFile_.PeriodicSaveDue(GetForm2().SaveState(), Total())) SaveTotal(gPanelSettings);
}

// The settings file that the start-up could not read (another program held it) is tried again
// until it is read, here or by the dialog's Storno. Until then no save writes it. An open
// dialog takes the file's values too: until now it showed only the fields' start values, and the
// file's are what Ok may then write.
void Form1::OnLoadRetryTimer() noexcept {
  if (settingsFile_.Source() == FieldsSource::kStartValues && !LoadSettings(gPanelSettings)) {
    return;
  }
  KillTimer(Form::hWnd(), kLoadRetryTimerId);
}

// The save on the way out (the program ends, the session ends). A file
// the start-up could not read, free by now, is read first, or the save would be refused and
// the run's travel lost.
void Form1::SaveOnTheWayOut() noexcept {
  if (settingsFile_.Source() == FieldsSource::kStartValues) LoadSettings(gPanelSettings);
  SaveSettings(gPanelSettings);
}

// The system suspends or asks whether the session may end: the program may well go on after it
// (a wake, an end another program refused), and the session's real end saves on the way out.
// So an open dialog's unconfirmed edits, and a reset in it, are not written: the total goes as
// the periodic save writes it, and Storno still brings back the total of the last save. A
// hidden dialog's fields are the file's: they go as a shut-down writes them.
void Form1::SaveBeforeAPause() noexcept {
  if (!GetForm2().Visible()) return SaveOnTheWayOut();
  if (settingsFile_.Source() == FieldsSource::kStartValues) LoadSettings(gPanelSettings);
  SaveIfTotalChanged();
}

// The system is about to suspend, and may never wake (a battery that runs out): save now
// (SaveBeforeAPause). With Modern Standby the suspend notice may come late or never, but the
// display turns off first.
void Form1::OnPowerBroadcast(WPARAM event, LPARAM data) noexcept {
  if (event == PBT_APMSUSPEND) SaveBeforeAPause();
  if (event == PBT_POWERSETTINGCHANGE &&
      DisplayTurnedOff(reinterpret_cast<const POWERBROADCAST_SETTING*>(data))) {
    SaveIfTotalChanged();
  }
}

// The session may end: save now, then say yes. WM_ENDSESSION saves again and shuts down when
// the end comes; if it does not, the program runs on.
BOOL Form1::OnQueryEndSession() noexcept {
  SaveBeforeAPause();
  return TRUE;
}

void Form1::Image1_MouseDown(int, int, double x, double y) noexcept {
  const double tpp = TwipsPerPixelFromDpi(dpi_);
  GrabX = RoundToInt32(x / tpp).value_or(0);
  GrabY = RoundToInt32(y / tpp).value_or(0);
}

void Form1::Image1_MouseMove(int button, int, double, double) noexcept {
  if (button != 1) return;
  dragged_ = true;
  LogicalCursorPosition(samples_.CurPos);
  // Under the cursor by the grab, but mostly on the cursor's monitor where the monitors' DPIs
  // differ: the DPI changes once, when the cursor crosses.
  const POINT cursor = {samples_.CurPos.x, samples_.CurPos.y};
  RECT panel = {};
  GetWindowRect(Form::hWnd(), &panel);
  const RECT wanted = {cursor.x - GrabX, cursor.y - GrabY,
                       cursor.x - GrabX + (panel.right - panel.left),
                       cursor.y - GrabY + (panel.bottom - panel.top)};
  const RECT at = PanelInDragOnScreen(wanted, cursor);
  MoveTo({at.left, at.top, at.right, at.bottom});
}

void Form1::Image1_DblClick() noexcept { Hide(); }

void Form1::OnMouseDown(int button, WPARAM keys, LPARAM at) noexcept {
  if (!InImage1(at) && !image1Captured_) return;
  SetCapture(Form::hWnd());
  image1Captured_ = true;
  Image1_MouseDown(button, ShiftMask(keys, GetKeyState(VK_MENU) < 0), Image1X(at), Image1Y(at));
}

void Form1::OnMouseMove(WPARAM keys, LPARAM at) noexcept {
  if (!InImage1(at) && !image1Captured_) return;
  Image1_MouseMove(ButtonMask(keys), ShiftMask(keys, GetKeyState(VK_MENU) < 0), Image1X(at),
                   Image1Y(at));
}

void Form1::OnMouseUp(WPARAM keys) noexcept {
  if (image1Captured_ && ButtonMask(keys) == 0) ReleaseCapture();
}

void Form1::OnDoubleClick(LPARAM at) noexcept {
  if (InImage1(at)) Image1_DblClick();
}

void Form1::OnCaptureChanged() noexcept { image1Captured_ = false; }

LRESULT Form1::OnCtlColorStatic(HDC dc, HWND label) noexcept {
  const Label* const labels[] = {&Label1, &er, &lableth, &labelkm};
  for (const Label* shown : labels) {
    if (shown->hWnd() == label) SetTextColor(dc, shown->ForeColor());
  }
  SetBkMode(dc, TRANSPARENT);
  return reinterpret_cast<LRESULT>(BackBrush());
}

// A setting changed: the scale of the panel's monitor may be among them (on Windows 11 no
// WM_DPICHANGED tells a tool window), the work area, the decimal separator.
void Form1::OnSettingChange(WPARAM action) noexcept {
  CheckDpiWhileShown();
  if (action == SPI_SETWORKAREA) KeepOnItsMonitor();
  const char separator = UserDecimalSeparator();
  if (separator == decimalSeparator_) return;
  decimalSeparator_ = separator;
  readouts_.valid = false;
  TickIfAsleep();  // a sleeping tick would show the new separator only at the next move
}

// The session ends: the process may be ended once this returns, so shut down now.
void Form1::OnEndSession(bool ending) noexcept {
  if (ending) Unload();
}

// While this session is locked or disconnected the cursor cannot be read: the tick stops rather
// than wake the processor some 64 times a second for nothing (the periodic save goes on).
// A lid that closes locks first and then sleeps, so the total is saved at once. Back, the tick
// starts again from a fresh sample, so the travel made meanwhile is not counted. Notices about
// other sessions change nothing.
void Form1::OnSessionChange(WPARAM event, LPARAM session) noexcept {
  if (!session_.Take(event, session)) return;
  const bool wasAway = tickSchedule_.Mode() == TickMode::kStopped;
  if (session_.Away() == wasAway) return;
  if (session_.Away()) {
    SaveIfTotalChanged();
  } else {
    StartSample(samples_, PhysicalCursorPosition);
    readoutPace_.PaintNext();  // the new point shows, though no tick finds it moved
  }
  tickSchedule_.SetAway(GetTickCount(), session_.Away());
  ApplyTickMode();
}

// The session services may not be up yet at sign-in: the registration is tried again on a slow
// timer until it succeeds or gives up.
void Form1::RegisterSessionNotices() noexcept {
  if (sessionNotices_.Register(Form::hWnd()) == Registration::kTryLater) {
    SetSlowTimer(Form::hWnd(), kSessionRegisterTimerId, kSessionRegisterRetryInterval,
                 kSessionRegisterRetryTolerance);
  } else {
    KillTimer(Form::hWnd(), kSessionRegisterTimerId);
  }
}

// The monitors changed: the system may have moved the cursor onto those that are left, which is
// nobody's travel, so the next sample only sets the previous point. Then the panel is laid out
// for its monitor's DPI, which may have changed with them, and placed on its monitor.
void Form1::OnDisplayChange() noexcept {
  ForgetPrevious(samples_);
  if (tickSchedule_.Mode() == TickMode::kAsleep) {
    tickSchedule_.Wake(GetTickCount(), WakeCause::kSystem);
    ApplyTickMode();
  }
  CheckDpiWhileShown();
  KeepOnItsMonitor();
}

// A second start asks the running panel to come back, as a left click on the tray icon does,
// and waits for the answer, posted to its window `asker` (a window lets the answer through to a
// start run as administrator; a thread message could not pass). An older start gave its thread.
void Form1::ComeBack(WPARAM asker) noexcept {
  ShowAsked();
  if (WindowState() == kStateMinimized) SetWindowState(lastState_);
  SetFocus();
  HWND answer = reinterpret_cast<HWND>(asker);
  if (IsWindow(answer)) {
    PostMessageW(answer, showPanelMessage_, 0, 0);
  } else if (asker != 0) {
    PostThreadMessageW(static_cast<DWORD>(asker), showPanelMessage_, 0, 0);
  }
}

void Form1::ShowAsked() noexcept {
  Show();
  fullScreen_.UserShowed();
}

bool Form1::InImage1(LPARAM at) const noexcept {
  const POINT point = {GET_X_LPARAM(at), GET_Y_LPARAM(at)};
  const RECT image1 = PanelLayoutAt(dpi_).image1;
  return PtInRect(&image1, point) != FALSE;
}

// Mouse position relative to Image1, in twips at the panel's DPI.
double Form1::Image1X(LPARAM at) const noexcept {
  return (GET_X_LPARAM(at) - PanelLayoutAt(dpi_).image1.left) * TwipsPerPixelFromDpi(dpi_);
}

double Form1::Image1Y(LPARAM at) const noexcept {
  return (GET_Y_LPARAM(at) - PanelLayoutAt(dpi_).image1.top) * TwipsPerPixelFromDpi(dpi_);
}

// Topmost and shown without taking the focus, then into the bottom-right corner.
void Form1::ShowInCorner() noexcept {
  const double tx = Screen::TwipsPerPixelX();
  const double ty = Screen::TwipsPerPixelY();
  SetWindowPos(Form::hWnd(), HWND_TOPMOST, PixelsFromTwips(Left(), tx),
               PixelsFromTwips(Top(), ty), PixelsFromTwips(Width(), tx),
               PixelsFromTwips(Height(), ty), SWP_SHOWWINDOW | SWP_NOACTIVATE);
  MoveTo(CornerPlace());
}

// The corner of the primary screen, inside its work area: a taskbar of today (40 to 48 px at
// 100 %, more when scaled, on any edge) would otherwise cover the panel's last rows, and the
// panel, topmost, would cover the clock.
PixelRect Form1::CornerPlace() const noexcept {
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  RECT work = {0, 0, screenWidth, screenHeight};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  RECT panel = {};
  GetWindowRect(Form::hWnd(), &panel);
  // The margins are the panel's, at its DPI; the screen's pixels are physical.
  const double tpp = TwipsPerPixelFromDpi(dpi_);
  return PanelPlace(screenWidth, screenHeight, panel.right - panel.left, panel.bottom - panel.top,
                    tpp, tpp, {work.left, work.top, work.right, work.bottom});
}

// The screen, the monitors or the taskbar changed, or the panel is being shown: the panel is
// placed again where the user can see it (PanelAfterDesktopChange), so that "Show" never shows
// a panel off every monitor.
void Form1::OnDesktopChange() noexcept {
  RECT panel = {};
  if (!GetWindowRect(Form::hWnd(), &panel)) return;
  const bool onAMonitor = MonitorFromRect(&panel, MONITOR_DEFAULTTONULL) != nullptr;
  const PixelRect corner = CornerPlace();
  const PixelRect at = PanelAfterDesktopChange({panel.left, panel.top, panel.right, panel.bottom},
                                               dragged_, onAMonitor, corner);
  if (at.left == corner.left && at.top == corner.top) dragged_ = false;
  if (at.left != panel.left || at.top != panel.top) MoveTo(at);
}

// The monitors or a work area changed: a dragged panel that a monitor still holds goes wholly
// inside the work area of the one that holds most of it, an edge it was flush against kept
// (PanelKeptOnItsMonitor at its size); otherwise as at any desktop change (OnDesktopChange).
// Unlike a show, which leaves a dragged panel where the user put it while a monitor holds part of
// it, the change was not the user's.
void Form1::KeepOnItsMonitor() noexcept {
  RECT panel = {};
  if (dragged_ && GetWindowRect(Form::hWnd(), &panel) &&
      MonitorFromRect(&panel, MONITOR_DEFAULTTONULL) != nullptr) {
    const RECT at = PanelKeptOnItsMonitor(panel, {panel.left, panel.top},
                                          {panel.right - panel.left, panel.bottom - panel.top},
                                          WorkAreaHolding(panel));
    if (at.left != panel.left || at.top != panel.top) {
      MoveTo({at.left, at.top, at.right, at.bottom});
    }
  }
  OnDesktopChange();
}

void Form1::MoveTo(const PixelRect& at) noexcept {
  Move(at.left * Screen::TwipsPerPixelX(), at.top * Screen::TwipsPerPixelY());
}

}  // namespace velmora
