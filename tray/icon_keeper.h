// Whether the shell holds the tray icon, and what to do while it does not. A shell that is busy
// (a logon with many start-up programs) may fail an add or time out on it, and the program,
// started hidden, would then run with neither an icon nor a window. The keeper asks again on a
// timer; since an add that timed out may still have been taken, a retry first asks the shell to
// modify the icon and adds it only when that fails. When the retries have failed for
// kTrayGiveUpAfter, the panel is to be shown, once; the retries go on until the shell takes the
// icon.
//
// The shell's call is the seam: Shell_NotifyIconA in the program, a fake in the tests.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include "system/panel_timers.h"
#include "tray/notify_icon_data.h"

namespace velmora {

using ShellNotify = BOOL(WINAPI*)(DWORD action, PNOTIFYICONDATAA data);

class TrayIconKeeper {
 public:
  // What the tray does next.
  enum class Next {
    kNothing,    // the shell holds the icon: no more retries
    kRetry,      // ask again when the retry timer fires
    kShowPanel,  // ask again, and show the panel: the shell has held no icon for too long
  };

  explicit TrayIconKeeper(ShellNotify notify) noexcept : notify_(notify) {}

  // Adds the icon (at start-up, and when a restarted shell has lost it).
  Next Add(NotifyIconDataV1& data) noexcept;
  // One retry from the timer.
  Next Retry(NotifyIconDataV1& data) noexcept;
  // Deletes the icon; nothing is retried after it.
  void Delete(NotifyIconDataV1& data) noexcept;
  // Any other call (the tip), which changes nothing the keeper knows.
  bool Notify(DWORD action, NotifyIconDataV1& data) noexcept;

  bool Present() const noexcept { return present_; }

  // Failed retries, one every kTrayRetryInterval, before the panel is shown.
  static constexpr int kRetriesBeforeShowing = kTrayGiveUpAfter / kTrayRetryInterval;

 private:
  Next Missing() noexcept;

  ShellNotify notify_;
  bool present_ = false;
  int failedRetries_ = 0;
};

}  // namespace velmora
