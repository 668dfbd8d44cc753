// When the panel steps aside for a full-screen program, and the watch that tells.
// See fullscreen.h.
#include "system/fullscreen.h"

#include <cwchar>

#include "system/panel_timers.h"
#include "system/slow_timer.h"

namespace velmora {

namespace {

// The shell's own windows that cover a monitor and take the foreground, by class: the desktop
// (Progman, WorkerW), the taskbars, Task View and the switcher, the notification area's
// overflow. File Explorer's own windows (CabinetWClass) are not among them: one in full screen
// (F11) is a full-screen program as any other.
constexpr const wchar_t* kShellClasses[] = {
    L"Progman",
    L"WorkerW",
    L"Shell_TrayWnd",
    L"Shell_SecondaryTrayWnd",
    L"MultitaskingViewFrame",
    L"XamlExplorerHostIslandWindow",
    L"ForegroundStaging",
    L"NotifyIconOverflowWindow",
    L"TopLevelWindowForOverflowXamlIsland",
};

// The shell's hosts of Start, Search and the panels that fly out of the taskbar (their windows
// are all of the class Windows.UI.Core.CoreWindow, which apps use too): every window of these.
constexpr const wchar_t* kShellHosts[] = {
    L"StartMenuExperienceHost.exe",
    L"SearchHost.exe",
    L"SearchApp.exe",
    L"ShellExperienceHost.exe",
};

// The one watch that the hook's callback reaches: the hook passes no context of its own.
FullScreenWatch* gWatch = nullptr;

bool Covers(const PixelRect& window, const PixelRect& monitor) noexcept {
  return window.left <= monitor.left && window.top <= monitor.top &&
         window.right >= monitor.right && window.bottom >= monitor.bottom &&
         monitor.right > monitor.left && monitor.bottom > monitor.top;
}

PixelRect PixelRectOf(const RECT& r) noexcept { return {r.left, r.top, r.right, r.bottom}; }

// Whether the program that made `window` has one of the file `names` (its folder aside); false
// when the system will not say.
bool MadeBy(HWND window, const wchar_t* const* names, size_t count) noexcept {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (process == nullptr) return false;
  wchar_t path[MAX_PATH] = {};
  DWORD length = MAX_PATH;
  const bool named = QueryFullProcessImageNameW(process, 0, path, &length) != FALSE;
  CloseHandle(process);
  if (!named) return false;
  const wchar_t* file = std::wcsrchr(path, L'\\');
  file = file != nullptr ? file + 1 : path;
  for (size_t i = 0; i < count; ++i) {
    if (_wcsicmp(file, names[i]) == 0) return true;
  }
  return false;
}

bool IsShellWindow(HWND window) noexcept {
  if (window == GetShellWindow() || window == GetDesktopWindow()) return true;
  wchar_t windowClass[64] = {};
  GetClassNameW(window, windowClass, 64);
  for (const wchar_t* shellClass : kShellClasses) {
    if (std::wcscmp(windowClass, shellClass) == 0) return true;
  }
  return MadeBy(window, kShellHosts, sizeof kShellHosts / sizeof kShellHosts[0]);
}

// Whether `foreground`, shown and not minimised, is a full-screen program on the monitor that
// holds `panel`.
bool FullScreenOver(HWND foreground, HWND panel) noexcept {
  RECT window = {};
  if (foreground == nullptr || !IsWindowVisible(foreground) || IsIconic(foreground) ||
      !GetWindowRect(foreground, &window)) {
    return false;
  }
  const HMONITOR monitor = MonitorFromWindow(foreground, MONITOR_DEFAULTTONEAREST);
  MONITORINFO info = {};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoW(monitor, &info)) return false;
  const LONG_PTR style = GetWindowLongPtrW(foreground, GWL_STYLE);
  ForegroundFacts facts;
  facts.window = PixelRectOf(window);
  facts.monitor = PixelRectOf(info.rcMonitor);
  facts.zoomed = IsZoomed(foreground) != FALSE;
  facts.framed = (style & WS_CAPTION) == WS_CAPTION || (style & WS_THICKFRAME) != 0;
  facts.panelMonitor = monitor == MonitorFromWindow(panel, MONITOR_DEFAULTTONEAREST);
  // The look at the shell's windows asks for the window's program: only where it matters.
  facts.shell = Covers(facts.window, facts.monitor) && IsShellWindow(foreground);
  return IsFullScreen(facts);
}

// Whether `window`, the one the panel stepped aside from, is still shown, not minimised, and
// covers the monitor that holds `panel`.
bool StillCovers(HWND window, HWND panel) noexcept {
  RECT rect = {};
  MONITORINFO info = {};
  info.cbSize = sizeof info;
  return IsWindow(window) && IsWindowVisible(window) && !IsIconic(window) &&
         GetWindowRect(window, &rect) &&
         GetMonitorInfoW(MonitorFromWindow(panel, MONITOR_DEFAULTTONEAREST), &info) &&
         Covers(PixelRectOf(rect), PixelRectOf(info.rcMonitor));
}

void CALLBACK OnForegroundChange(HWINEVENTHOOK, DWORD, HWND, LONG, LONG, DWORD, DWORD) {
  if (gWatch != nullptr) gWatch->Look();
}

constexpr UINT kRestack = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

}  // namespace

bool IsFullScreen(const ForegroundFacts& facts) noexcept {
  return facts.panelMonitor && !facts.shell && !(facts.zoomed && facts.framed) &&
         Covers(facts.window, facts.monitor);
}

PanelStepAside::Act PanelStepAside::Look(std::uintptr_t foreground, bool fullScreen,
                                         bool elsewhere, bool asideStillCovers) noexcept {
  if (userAsked_) {
    // No window in front is the moment between two, not a change of the foreground.
    if (foreground == shownOver_ || foreground == 0) return Act::kNothing;
    userAsked_ = false;
  }
  if (fullScreen) {
    if (asideFrom_ == foreground) return Act::kNothing;
    asideFrom_ = foreground;
    return Act::kStepAside;
  }
  if (asideFrom_ == 0 || (elsewhere && asideStillCovers)) return Act::kNothing;
  asideFrom_ = 0;
  return Act::kComeBack;
}

PanelStepAside::Act PanelStepAside::UserShowed(std::uintptr_t foreground) noexcept {
  userAsked_ = true;
  shownOver_ = foreground;
  if (asideFrom_ == 0) return Act::kNothing;
  asideFrom_ = 0;
  return Act::kComeBack;
}

void FullScreenWatch::Start(HWND panel) noexcept {
  Stop();
  panel_ = panel;
  gWatch = this;
  // Out of context: the system queues the notice to this thread, and the message loop calls
  // back. Foreground changes only: a hook on every move of every window would wake the program
  // for each move of the mouse cursor and the caret too.
  hook_ = SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND, nullptr,
                          OnForegroundChange, 0, 0, WINEVENT_OUTOFCONTEXT);
  // A window that only changes its size (a player's full-screen button) is seen on this timer.
  LookEverySecond(true);
}

void FullScreenWatch::LookEverySecond(bool on) noexcept {
  if (panel_ == nullptr || on == timerRunning_) return;
  if (on) {
    timerRunning_ = SetSlowTimer(panel_, kFullScreenTimerId, kFullScreenLookInterval,
                                 kFullScreenLookTolerance);
  } else {
    KillTimer(panel_, kFullScreenTimerId);
    timerRunning_ = false;
  }
}

void FullScreenWatch::Stop() noexcept {
  if (hook_ != nullptr) UnhookWinEvent(hook_);
  hook_ = nullptr;
  LookEverySecond(false);
  panel_ = nullptr;
  if (gWatch == this) gWatch = nullptr;
}

void FullScreenWatch::Look() noexcept {
  if (panel_ == nullptr) return;
  HWND foreground = GetForegroundWindow();
  const bool fullScreen = FullScreenOver(foreground, panel_);
  // Only while the panel stands aside does another monitor's window need a look at the one it
  // stepped aside from.
  bool elsewhere = false;
  bool asideStillCovers = false;
  if (!fullScreen && state_.Aside() && foreground != nullptr) {
    elsewhere = MonitorFromWindow(foreground, MONITOR_DEFAULTTONEAREST) !=
                MonitorFromWindow(panel_, MONITOR_DEFAULTTONEAREST);
    asideStillCovers =
        elsewhere && StillCovers(reinterpret_cast<HWND>(state_.AsideFrom()), panel_);
  }
  Apply(state_.Look(reinterpret_cast<std::uintptr_t>(foreground), fullScreen, elsewhere,
                    asideStillCovers));
}

void FullScreenWatch::UserShowed() noexcept {
  if (panel_ == nullptr) return;
  HWND foreground = GetForegroundWindow();
  Apply(state_.UserShowed(reinterpret_cast<std::uintptr_t>(foreground)));
}

// Stepping aside leaves the panel's visibility alone: it is no longer topmost and goes to the
// bottom of the stack, below the full-screen window whether that one is topmost or not, and
// stays there when the program raises its window again (placed just below it, the panel would
// be left above it by the next raise).
void FullScreenWatch::Apply(PanelStepAside::Act act) noexcept {
  switch (act) {
    case PanelStepAside::Act::kNothing:
      return;
    case PanelStepAside::Act::kStepAside:
      SetWindowPos(panel_, HWND_BOTTOM, 0, 0, 0, 0, kRestack);
      return;
    case PanelStepAside::Act::kComeBack:
      SetWindowPos(panel_, HWND_TOPMOST, 0, 0, 0, 0, kRestack);
      return;
  }
}

}  // namespace velmora
