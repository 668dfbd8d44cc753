// The session's notices to a window (WM_WTSSESSION_CHANGE): locked and unlocked, a Remote
// Desktop or console session disconnected and connected again. While the session is away the
// cursor cannot be read, and the odometer's 10 ms tick would wake the processor for nothing.
#pragma once

#include <windows.h>

namespace velmora {

// This process's session: on a terminal server one of many.
DWORD OwnSessionId() noexcept;

// Whether the session is away, as its notices tell: locked, or disconnected, or both. The two
// are kept apart, since a Remote Desktop reconnect to a locked session connects before it
// unlocks: the cursor can be read only once both are over.
class SessionPresence {
 public:
  SessionPresence() = default;
  explicit SessionPresence(DWORD ownSession) noexcept : ownSession_(ownSession) {}

  // Takes one notice (WM_WTSSESSION_CHANGE's wParam, and the session it is about from its
  // lParam). A notice about another session changes nothing and gives false, whatever the
  // registration promised: on a terminal server another user's lock must not stop this user's
  // count. Other events (a logon, a remote control change) change nothing either.
  bool Take(WPARAM event, LPARAM session) noexcept;
  bool Away() const noexcept { return locked_ || disconnected_; }

 private:
  DWORD ownSession_ = 0;
  bool locked_ = false;
  bool disconnected_ = false;
};

// What a try to register for the notices came to.
enum class Registration {
  kRegistered,
  kTryLater,  // the session services are not up yet (a start at sign-in): try again later
  kNone,      // no notices for this run: the tick runs on while the session is away
};

// Whether a registration that failed with `error` on try number `tries` (from 1) is tried
// again. The Remote Desktop services answer RPC_S_INVALID_BINDING until they are up, which a
// program started at sign-in can meet; where they are switched off no try ever succeeds, so the
// tries end after kSessionRegisterTries.
bool RegisterAgainLater(DWORD error, int tries) noexcept;

// wtsapi32's two calls, or a test's.
struct SessionNoticeCalls {
  BOOL(WINAPI* registerFor)(HWND, DWORD) = nullptr;
  BOOL(WINAPI* unregister)(HWND) = nullptr;
};

// Asks the system for the notices for one window. The functions are wtsapi32's, loaded by name
// so that the program file imports only what every Windows loads at start; without them there
// are no notices and the tick runs on as before. The registration must end before the window
// is destroyed.
class SessionNotices {
 public:
  SessionNotices() = default;
  // With a test's calls instead of wtsapi32's.
  explicit SessionNotices(SessionNoticeCalls calls) noexcept : calls_(calls) {}
  SessionNotices(const SessionNotices&) = delete;
  SessionNotices& operator=(const SessionNotices&) = delete;
  ~SessionNotices() { Unregister(); }

  // One try; after kTryLater the caller tries again in kSessionRegisterRetryInterval.
  Registration Register(HWND window) noexcept;
  void Unregister() noexcept;

 private:
  bool LoadCalls() noexcept;

  SessionNoticeCalls calls_;
  HMODULE library_ = nullptr;
  HWND window_ = nullptr;
  int tries_ = 0;
};

}  // namespace velmora
