#include "windows/session_notices.h"

#include <wtsapi32.h>

namespace velmora {

namespace {

using RegisterProc = BOOL(WINAPI*)(HWND, DWORD);
using UnregisterProc = BOOL(WINAPI*)(HWND);

template <typename Proc>
Proc ProcOf(HMODULE library, const char* name) noexcept {
  return reinterpret_cast<Proc>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

}  // namespace

SessionChange SessionChangeOf(WPARAM event) noexcept {
  switch (event) {
    case WTS_SESSION_LOCK:
    case WTS_CONSOLE_DISCONNECT:
    case WTS_REMOTE_DISCONNECT:
      return SessionChange::kAway;
    case WTS_SESSION_UNLOCK:
    case WTS_CONSOLE_CONNECT:
    case WTS_REMOTE_CONNECT:
      return SessionChange::kBack;
    default:
      return SessionChange::kOther;
  }
}

void SessionNotices::Register(HWND window) noexcept {
  Unregister();
  HMODULE library = LoadLibraryW(L"wtsapi32.dll");
  if (library == nullptr) return;
  const auto registerFor = ProcOf<RegisterProc>(library, "WTSRegisterSessionNotification");
  if (registerFor == nullptr || !registerFor(window, NOTIFY_FOR_THIS_SESSION)) {
    FreeLibrary(library);
    return;
  }
  library_ = library;
  window_ = window;
}

void SessionNotices::Unregister() noexcept {
  if (library_ == nullptr) return;
  const auto unregister = ProcOf<UnregisterProc>(library_, "WTSUnRegisterSessionNotification");
  if (unregister != nullptr) unregister(window_);
  FreeLibrary(library_);
  library_ = nullptr;
  window_ = nullptr;
}

}  // namespace velmora
