/*
 * Tracks whether the session is away from the notices its window receives, and registers that
 * window for them through wtsapi32, which is loaded at run time and held until unregistering.
 */
#include "windows/session_notices.h"

#include <wtsapi32.h>

#include "windows/toolkit.h"

namespace velmora {

namespace {

using RegisterProc = BOOL(WINAPI*)(HWND, DWORD);
using UnregisterProc = BOOL(WINAPI*)(HWND);

}  // namespace

// Each notice sets or clears only its own flag, so a reconnect leaves an earlier lock in place
// until its unlock arrives.
void SessionPresence::Take(WPARAM event) noexcept {
  switch (event) {
    case WTS_SESSION_LOCK: locked_ = true; return;
    case WTS_SESSION_UNLOCK: locked_ = false; return;
    case WTS_CONSOLE_DISCONNECT:
    case WTS_REMOTE_DISCONNECT: disconnected_ = true; return;
    case WTS_CONSOLE_CONNECT:
    case WTS_REMOTE_CONNECT: disconnected_ = false; return;
    default: return;
  }
}

void SessionNotices::Register(HWND window) noexcept {
  // Ending any earlier registration first moves it to the new window without leaking the first
  // library handle.
  Unregister();
  HMODULE library = LoadSystemLibrary(L"wtsapi32.dll");
  if (library == nullptr) return;
  const auto registerFor = ProcFrom<RegisterProc>(library, "WTSRegisterSessionNotification");
  // On failure the library is freed and both members stay null, so a later Unregister does
  // nothing.
  if (registerFor == nullptr || !registerFor(window, NOTIFY_FOR_THIS_SESSION)) {
    FreeLibrary(library);
    return;
  }
  library_ = library;
  window_ = window;
}

void SessionNotices::Unregister() noexcept {
  if (library_ == nullptr) return;
  const auto unregister = ProcFrom<UnregisterProc>(library_, "WTSUnRegisterSessionNotification");
  if (unregister != nullptr) unregister(window_);
  FreeLibrary(library_);
  library_ = nullptr;
  window_ = nullptr;
}

}  // namespace velmora
