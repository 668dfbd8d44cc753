// The session's notices to a window (WM_WTSSESSION_CHANGE): locked and unlocked, a Remote
// Desktop or console session disconnected and connected again. While the session is away the
// cursor cannot be read, and the odometer's 10 ms tick would wake the processor for nothing.
#pragma once

#include <windows.h>

namespace velmora {

// What a notice means for the tick.
enum class SessionChange {
  kAway,   // locked or disconnected: the cursor cannot be read
  kBack,   // unlocked or connected again
  kOther,  // a logon, a logoff, a remote control change: nothing for the tick
};
SessionChange SessionChangeOf(WPARAM event) noexcept;

// Asks the system for the notices for one window. The functions are wtsapi32's, loaded by name
// so that the program file imports only what every Windows loads at start; without them there
// are no notices and the tick runs on as before. The registration must end before the window
// is destroyed.
class SessionNotices {
 public:
  SessionNotices() = default;
  SessionNotices(const SessionNotices&) = delete;
  SessionNotices& operator=(const SessionNotices&) = delete;
  ~SessionNotices() { Unregister(); }

  void Register(HWND window) noexcept;
  void Unregister() noexcept;

 private:
  HMODULE library_ = nullptr;
  HWND window_ = nullptr;
};

}  // namespace velmora
