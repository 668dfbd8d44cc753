// The panel steps aside for a full-screen program (a video, a game, a slide show) on its
// monitor, and comes back by itself when that program leaves full screen, closes, is minimised
// or loses the foreground to another window on the panel's monitor (a window brought forward
// on another monitor leaves it aside). Stepping aside leaves the panel shown but no longer
// topmost, at the bottom of the stack below the full-screen window: a panel the user hid stays
// hidden, as nothing here shows or hides it.
//
// What decides is pure (IsFullScreen, PanelStepAside) and table-tested; FullScreenWatch is the
// seam to the system: it hears foreground changes from a window-event hook, looks again on a
// slow timer for a window that only changed its size, and restacks the panel.
#pragma once

#include <windows.h>

#include <cstdint>

#include "toolkit/geometry.h"

namespace velmora {

// What a look at the foreground window found.
struct ForegroundFacts {
  PixelRect window;        // its rectangle on the screen
  PixelRect monitor;       // the whole monitor that holds most of it
  bool zoomed = false;     // maximised (IsZoomed)
  bool framed = false;     // with a caption or a sizing frame
  bool shell = false;      // the desktop, a taskbar, Start, Search, Task View and the like
  bool panelMonitor = true;  // its monitor is the one that holds the panel
};

// Whether the foreground window is a full-screen program that the panel must not cover: it
// covers the whole monitor that holds the panel and is not one of the shell's own windows. A
// maximised window with a caption or a frame is not: it leaves the taskbar in view (with an
// auto-hidden taskbar its frame alone reaches past the monitor's edges). A maximised borderless
// one is.
bool IsFullScreen(const ForegroundFacts& facts) noexcept;

// When the panel steps aside and comes back, from one look at the foreground to the next.
class PanelStepAside {
 public:
  enum class Act {
    kNothing,
    kStepAside,  // below the foreground window (again, when another one took over)
    kComeBack,   // topmost again
  };

  // One look: `foreground` (any id that tells windows apart; 0 for none), whether it is a
  // full-screen program (IsFullScreen), whether it is on another monitor than the panel's
  // (`elsewhere`), and whether the window the panel stepped aside from is still shown, not
  // minimised and covering the panel's monitor (`asideStillCovers`). Judged per monitor, as the
  // shell does: a window brought forward on another monitor leaves the panel aside while that
  // window still covers its own.
  Act Look(std::uintptr_t foreground, bool fullScreen, bool elsewhere = false,
           bool asideStillCovers = false) noexcept;
  // The user asked for the panel (the tray icon's click or Show, a second start) while
  // `foreground` was in front: it is shown over it until the foreground changes.
  Act UserShowed(std::uintptr_t foreground) noexcept;
  bool Aside() const noexcept { return asideFrom_ != 0; }
  // The full-screen window the panel stepped aside from; 0 when it has not.
  std::uintptr_t AsideFrom() const noexcept { return asideFrom_; }

 private:
  std::uintptr_t asideFrom_ = 0;  // the full-screen window the panel is below
  bool userAsked_ = false;        // the panel is shown over shownOver_ at the user's asking
  std::uintptr_t shownOver_ = 0;  // the foreground when the user asked for the panel
};

// The seam to the system. Start and Stop bracket the panel window's life; Look runs on the
// slow timer and on every foreground change; UserShowed when the user asks for the panel. The
// slow timer runs only while the odometer ticks: while its tick sleeps, the tick's own slow
// look calls Look, so that a resting program wakes no more often than that look.
class FullScreenWatch {
 public:
  FullScreenWatch() = default;
  FullScreenWatch(const FullScreenWatch&) = delete;
  FullScreenWatch& operator=(const FullScreenWatch&) = delete;
  ~FullScreenWatch() { Stop(); }

  void Start(HWND panel) noexcept;
  void Stop() noexcept;
  void Look() noexcept;
  void UserShowed() noexcept;
  // Whether the slow timer runs.
  void LookEverySecond(bool on) noexcept;

 private:
  void Apply(PanelStepAside::Act act) noexcept;

  HWND panel_ = nullptr;
  HWINEVENTHOOK hook_ = nullptr;
  bool timerRunning_ = false;
  PanelStepAside state_;
};

}  // namespace velmora
