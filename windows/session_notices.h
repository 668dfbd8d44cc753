// The session's notices to a window (WM_WTSSESSION_CHANGE): locked and unlocked, a Remote
// Desktop or console session disconnected and connected again. While the session is away the
// cursor cannot be read, and the odometer's 10 ms tick would wake the processor for nothing.
#pragma once

#include <windows.h>

namespace velmora {

// Whether the session is away, as its notices tell: locked, or disconnected, or both. The two
// are kept apart, since a Remote Desktop reconnect to a locked session connects before it
// unlocks: the cursor can be read only once both are over.
class SessionPresence {
 public:
  // Takes one notice (WM_WTSSESSION_CHANGE's wParam); others (a logon, a remote control change)
  // change nothing.
  void Take(WPARAM event) noexcept;
  bool Away() const noexcept { return locked_ || disconnected_; }

 private:
  bool locked_ = false;
  bool disconnected_ = false;
};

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
