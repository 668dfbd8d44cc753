// Form1: the panel. See form1.cpp.
#pragma once

#include <windows.h>

#include <cstdint>

#include "forms/apistuff.h"
#include "odometer/readout_pace.h"
#include "odometer/tick_schedule.h"
#include "odometer/travel.h"
#include "settings/settings_file_state.h"
#include "system/display_state.h"
#include "system/fullscreen.h"
#include "system/pointer_input.h"
#include "system/session_notices.h"
#include "toolkit/geometry.h"
#include "toolkit/handles.h"
#include "toolkit/toolkit.h"

namespace velmora {

// How a start of the panel ended: the program runs only when it is kStarted.
enum class StartResult {
  kStarted,
  kNoWindow,  // a form's window could not be created
  kNoTimer,   // the system gave no timer: the odometer could not tick
};

class Form1 final : public Form {
 public:
  static bool Register(HINSTANCE instance) noexcept;
  // Creates the window and its controls, starts the timers, then runs Form_Load (the program's
  // start-up). The settings file is saved every `saveInterval` ms while the program runs.
  StartResult Load(UINT saveInterval) noexcept;

  // Shows the panel as the user asked for it (the tray icon, its menu's Show, a second start):
  // over a full-screen program too, until the foreground changes.
  void ShowAsked() noexcept;

  // The window state to come back to from the tray; never minimised.
  int LastState() const noexcept { return lastState_; }

  // The total travelled, in whole pixels: the program's one precious value, kept here alone.
  // Reading it counts first the move no tick has seen yet (a sleeping tick's, at most one slow
  // look's worth, or a running one's since its last timer message); setting it (a load, the
  // reset) counts the travel before it first, then shows the new total at once.
  std::int32_t Total() noexcept;
  void SetTotal(std::int32_t total) noexcept;
  // Sets the total to `rule` of the total as it stands once the travel before it is counted (a
  // late first read puts the stored total on top of it: ApplyLateRead).
  template <typename Rule>
  void ChangeTotal(Rule rule) noexcept {
    TickNow();
    Distance = rule(Distance);
    TickNow();
  }
  // The readouts as they are now, for a window about to be shown (the dialog's live values):
  // the labels take them at once, not at the pace of a moving cursor.
  void ShowCurrentTotal() noexcept { TickIfAsleep(); }

  // What this run knows of the settings file in the folder of Tag: every load reports to it,
  // every save asks it.
  SettingsFileState& SettingsFile() noexcept { return settingsFile_; }
  // The display's power notice, which the display-off save hears: asked for the panel's window
  // at Load, ended at unload.
  const DisplayStateNotices& DisplayNotices() const noexcept { return displayNotices_; }
  // Whatever the settings do to the windows at once (see form1.cpp).
  void ApplySettings(SettingsMoment moment) noexcept;

  // Controls, from the top of the stacking order down (Image1 is the window's own mouse area
  // between labelkm and Label1).
  Label er;
  Label lableth;
  Label labelkm;
  Label Label1;

 private:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) noexcept override;
  bool CreateControls() noexcept;
  void LayOut(int dpi) noexcept;
  void LayOutForItsMonitor() noexcept;
  void CheckDpiWhileShown() noexcept;
  void FollowDpiChange(int dpi, POINT from) noexcept;
  void OnDpiChanged(int dpi, const RECT& suggested) noexcept;

  bool Form_Load() noexcept;
  void Form_Unload() noexcept override;
  void Form_Resize() noexcept;
  void Timer1_Timer() noexcept;
  void TickNow() noexcept;
  void TickIfAsleep() noexcept;
  void ShowReadouts() noexcept;
  void OnShowWindow(bool shown) noexcept;
  void Image1_MouseDown(int button, int shift, double x, double y) noexcept;
  void Image1_MouseMove(int button, int shift, double x, double y) noexcept;
  void Image1_DblClick() noexcept;

  // Window messages that become the events above.
  void OnTimer(UINT_PTR id) noexcept;
  void SaveIfTotalChanged() noexcept;
  void SaveOnTheWayOut() noexcept;
  void SaveBeforeAPause() noexcept;
  void OnLoadRetryTimer() noexcept;
  void OnSessionChange(WPARAM event, LPARAM session) noexcept;
  void RegisterSessionNotices() noexcept;
  void OnPowerBroadcast(WPARAM event, LPARAM data) noexcept;
  void OnDisplayChange() noexcept;
  void WakeIfMoved() noexcept;
  void OnPointerInput() noexcept;
  void OnSleepLook() noexcept;
  void OnSecondLook() noexcept;
  void ApplyTickMode() noexcept;
  // A tolerance of kExact sets an ordinary timer; any other, a slow one (system/slow_timer.h).
  static constexpr ULONG kExact = 0;
  void SetTimerRunning(UINT_PTR id, UINT interval, ULONG tolerance, bool wanted,
                       bool& running) noexcept;
  BOOL OnQueryEndSession() noexcept;
  void OnMouseDown(int button, WPARAM keys, LPARAM at) noexcept;
  void OnMouseMove(WPARAM keys, LPARAM at) noexcept;
  void OnMouseUp(WPARAM keys) noexcept;
  void OnDoubleClick(LPARAM at) noexcept;
  void OnCaptureChanged() noexcept;
  LRESULT OnCtlColorStatic(HDC dc, HWND label) noexcept;
  void OnSettingChange(WPARAM action) noexcept;
  void OnDesktopChange() noexcept;
  void KeepOnItsMonitor() noexcept;
  void OnEndSession(bool ending) noexcept;
  void ComeBack(WPARAM asker) noexcept;
  bool InImage1(LPARAM at) const noexcept;
  double Image1X(LPARAM at) const noexcept;
  double Image1Y(LPARAM at) const noexcept;
  void ShowInCorner() noexcept;
  PixelRect CornerPlace() const noexcept;
  void MoveTo(const PixelRect& at) noexcept;

  // The total; only Timer1_Timer, Total, SetTotal and ChangeTotal touch it.
  std::int32_t Distance = 0;
  SettingsFileState settingsFile_;
  std::int16_t lastState_ = 0;  // LastState: never 1 (minimised)
  CursorSamples samples_;
  SessionNotices sessionNotices_;
  SessionPresence session_;
  DisplayStateNotices displayNotices_;
  TickSchedule tickSchedule_;
  PointerInput pointerInput_;
  bool tickRunning_ = false;       // Timer1
  bool sleepLookRunning_ = false;  // kSleepLookTimerId
  bool lookStandsIn_ = false;      // it is set as the stand-in for the tick, on time
  unsigned sleepLooks_ = 0;
  FullScreenWatch fullScreen_;
  std::int32_t GrabX = 0;
  std::int32_t GrabY = 0;
  TravelReadouts readouts_;
  ReadoutPace readoutPace_;
  char decimalSeparator_ = '.';
  bool image1Captured_ = false;
  // The user has dragged the panel from its corner: it keeps that place while a monitor holds it.
  bool dragged_ = false;
  UINT showPanelMessage_ = 0;
  bool startedUp_ = false;    // Form_Load has ended
  bool saidStarted_ = false;  // the window carries kStartedPropertyName
#ifdef VELMORA_REPAINT_COUNTER
  UINT repaintCountMessage_ = 0;
  UINT tickCountMessage_ = 0;
  LRESULT ticks_ = 0;
  LRESULT timerWakeups_ = 0;
  LRESULT pointerInputs_ = 0;
#endif
  int dpi_ = 0;  // the DPI the panel is laid out for
  bool inDpiChange_ = false;  // handling a change of DPI, whose own move may bring another
  UniqueFont titleFont_;
  UniqueFont labelFont_;
};

// The one Form1; loaded at start-up by the program's entry.
Form1& GetForm1() noexcept;

}  // namespace velmora
