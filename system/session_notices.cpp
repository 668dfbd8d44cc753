// The session's notices: lock, unlock, disconnect, connect. See session_notices.h.
#include "system/session_notices.h"

#include <wtsapi32.h>

#include "system/panel_timers.h"
#include "toolkit/toolkit.h"

namespace velmora {

DWORD OwnSessionId() noexcept {
  DWORD session = 0;
  ProcessIdToSessionId(GetCurrentProcessId(), &session);
  return session;
}

bool SessionPresence::Take(WPARAM event, LPARAM session) noexcept {
  if (static_cast<DWORD>(session) != ownSession_) return false;
  switch (event) {
    case WTS_SESSION_LOCK: locked_ = true; break;
    case WTS_SESSION_UNLOCK: locked_ = false; break;
    case WTS_CONSOLE_DISCONNECT:
    case WTS_REMOTE_DISCONNECT: disconnected_ = true; break;
    case WTS_CONSOLE_CONNECT:
    case WTS_REMOTE_CONNECT: disconnected_ = false; break;
    default: break;
  }
  return true;
}

bool RegisterAgainLater(DWORD error, int tries) noexcept {
  return error == RPC_S_INVALID_BINDING && tries < kSessionRegisterTries;
}

bool SessionNotices::LoadCalls() noexcept {
  // Loads once: calls already set, including a test's, skip the load, and library_ then stays
  // null, so Unregister keeps those calls.
  if (calls_.registerFor != nullptr) return true;
  HMODULE library = LoadSystemLibrary(L"wtsapi32.dll");
  if (library == nullptr) return false;
  const SessionNoticeCalls calls = {
      ProcFrom<decltype(calls_.registerFor)>(library, "WTSRegisterSessionNotification"),
      ProcFrom<decltype(calls_.unregister)>(library, "WTSUnRegisterSessionNotification")};
  // Both calls or neither: a library missing one is freed, so calls_ never holds half a pair.
  if (calls.registerFor == nullptr || calls.unregister == nullptr) {
    FreeLibrary(library);
    return false;
  }
  library_ = library;
  calls_ = calls;
  return true;
}

Registration SessionNotices::Register(HWND window) noexcept {
  if (window_ != nullptr) return Registration::kRegistered;
  if (!LoadCalls()) return Registration::kNone;
  // Counted before the call, so the first try is 1. With kSessionRegisterTries at 120, try 119
  // failing with RPC_S_INVALID_BINDING asks for another, and try 120 ends the tries.
  ++tries_;
  if (calls_.registerFor(window, NOTIFY_FOR_THIS_SESSION)) {
    window_ = window;
    return Registration::kRegistered;
  }
  // Any error other than RPC_S_INVALID_BINDING ends the tries at once.
  return RegisterAgainLater(GetLastError(), tries_) ? Registration::kTryLater
                                                    : Registration::kNone;
}

void SessionNotices::Unregister() noexcept {
  // The window is unregistered before the library is freed, since the call lives in it. Clearing
  // calls_ lets a later Register load it again.
  if (window_ != nullptr) calls_.unregister(window_);
  window_ = nullptr;
  if (library_ == nullptr) return;
  calls_ = {};  // wtsapi32's calls go with it
  FreeLibrary(library_);
  library_ = nullptr;
}

}  // namespace velmora
