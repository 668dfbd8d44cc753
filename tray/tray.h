// The notification-area icon and the hook on the main window's procedure. The icon's clicks
// (message kTrayCallback) and the system's minimise and restore commands are answered by
// TrayWindowProc; everything else goes on to the procedure the hook replaced. An icon the shell
// did not take is asked for again on the retry timer (TrayIconKeeper, tray/icon_keeper.h), and
// the first run's balloon waits for the icon.
//
// What must stay true: the icon and the hook exist from start-up to shut-down and are removed
// before the window is destroyed; TrayData keeps its last values between calls.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <string_view>

#include "tray/icon_keeper.h"
#include "tray/notify_icon_data.h"

namespace velmora {

// The tray icon.
inline constexpr UINT kTrayIconId = 0;

class Menu;

// What the tray needs of the hooked form (Form1).
class TrayHost {
 public:
  virtual HWND hWnd() const noexcept = 0;
  virtual HICON Icon() const noexcept = 0;
  virtual void Show() noexcept = 0;
  virtual void Hide() noexcept = 0;
  virtual bool Visible() const noexcept = 0;
  virtual int WindowState() const noexcept = 0;
  virtual void SetWindowState(int state) noexcept = 0;
  // The state to return to when the window comes back from the tray.
  virtual int LastState() const noexcept = 0;
  virtual void SetFocus() noexcept = 0;
  // At the cursor, or at `at` (screen points); false when it closed without a choice.
  virtual bool PopupMenu(const Menu& menu, const POINT* at) noexcept = 0;

 protected:
  ~TrayHost() = default;
};

extern TrayHost* HookedForm;
extern const Menu* TrayMenu;
extern WNDPROC OldWindowProc;
extern NotifyIconDataV1 TrayData;
// Every call to the shell about the icon goes through it, but the balloon's (Unicode, once).
extern TrayIconKeeper TrayIcon;

// The tip field: the text (cut to 63 characters so the terminating NUL always fits), one NUL,
// then blanks to the end of the 64 characters.
void FillTrayTip(NotifyIconDataV1& data, std::string_view text) noexcept;

// Installs the hook on the form's window and adds the icon.
void AddTrayIcon(TrayHost& form, const Menu& menu) noexcept;
void SetTrayTip(std::string_view text) noexcept;
// Deletes the icon and puts the previous window procedure back.
void RemoveTrayIcon() noexcept;

// The balloon of the run that wrote the default file, which starts later runs hidden (and a
// newer Windows puts a new icon out of sight): where the program is and how to show the panel.
// Shown over the icon once the shell holds it; only once. That run shows the panel too, as the
// balloon may be filed away unseen.
void ShowFirstRunBalloon() noexcept;
// The balloon's record: the texts (code page 1250) converted and cut to their fields, the
// program's icon as the balloon's. The Unicode call, so that the Czech texts read right on any
// system code page.
void FillTrayBalloon(NOTIFYICONDATAW& data, HWND window, HICON icon, std::string_view title,
                     std::string_view text) noexcept;

LRESULT CALLBACK TrayWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace velmora
