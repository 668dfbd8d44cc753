// Whether the shell holds the tray icon, and the retries while it does not. See
// icon_keeper.h.
#include "tray/icon_keeper.h"

namespace velmora {

TrayIconKeeper::Next TrayIconKeeper::Add(NotifyIconDataV1& data) noexcept {
  failedRetries_ = 0;
  present_ = Notify(NIM_ADD, data) != FALSE;
  return present_ ? Next::kNothing : Next::kRetry;
}

TrayIconKeeper::Next TrayIconKeeper::Retry(NotifyIconDataV1& data) noexcept {
  if (present_) return Next::kNothing;
  present_ = Notify(NIM_MODIFY, data) || Notify(NIM_ADD, data);
  return present_ ? Next::kNothing : Missing();
}

void TrayIconKeeper::Delete(NotifyIconDataV1& data) noexcept {
  Notify(NIM_DELETE, data);
  present_ = false;
  failedRetries_ = 0;
}

bool TrayIconKeeper::Notify(DWORD action, NotifyIconDataV1& data) noexcept {
  return notify_(action, reinterpret_cast<NOTIFYICONDATAA*>(&data)) != FALSE;
}

// A retry failed: the panel is shown once, when the retries reach the limit.
TrayIconKeeper::Next TrayIconKeeper::Missing() noexcept {
  if (failedRetries_ >= kRetriesBeforeShowing) return Next::kRetry;
  ++failedRetries_;
  return failedRetries_ == kRetriesBeforeShowing ? Next::kShowPanel : Next::kRetry;
}

}  // namespace velmora
