#include "app/single_instance.h"

#include "windows/constants.h"
#include "windows/control_ids.h"

namespace velmora {

namespace {

// Asks the running program to bring its panel back, as a left click on its tray icon does, and
// to answer this thread. The request is posted, so it queues behind a close already asked for:
// a program on its way out never gets to it.
void AskToComeBack(HWND running, UINT request) noexcept {
  DWORD process = 0;
  GetWindowThreadProcessId(running, &process);
  AllowSetForegroundWindow(process);
  PostMessageW(running, request, GetCurrentThreadId(), 0);
}

// Whether the running program's answer, a thread message, has come.
bool Answered(UINT request) noexcept {
  MSG message = {};
  bool answered = false;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.hwnd == nullptr && message.message == request) answered = true;
  }
  return answered;
}

}  // namespace

SingleInstance::~SingleInstance() {
  if (owned_) ReleaseMutex(mutex_);
  if (mutex_ != nullptr) CloseHandle(mutex_);
}

SingleInstance::Mutex SingleInstance::Create() noexcept {
  mutex_ = CreateMutexW(nullptr, TRUE, kSingleInstanceMutexName);
  if (mutex_ == nullptr) {
    // A program run as administrator made the mutex with rights that keep the user's own
    // starts from opening it: it runs all the same.
    return GetLastError() == ERROR_ACCESS_DENIED ? Mutex::kHeld : Mutex::kNone;
  }
  if (GetLastError() == ERROR_ALREADY_EXISTS) return Mutex::kHeld;
  owned_ = true;
  return Mutex::kOwned;
}

bool SingleInstance::Claim() noexcept {
  const Mutex first = Create();
  if (first != Mutex::kHeld) return true;  // owned, or no guard to be had: run

  // The answer is a thread message: this thread's queue must exist before anyone posts to it.
  MSG unused = {};
  PeekMessageW(&unused, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
  const UINT request = RegisterWindowMessageW(kShowPanelMessageName);
  HWND asked = nullptr;
  const DWORD started = GetTickCount();
  for (;;) {
    HWND running = FindWindowW(kForm1Class, nullptr);
    if (running != nullptr && running != asked) {
      AskToComeBack(running, request);
      asked = running;
    }
    const DWORD waited = GetTickCount() - started;
    if (waited >= kHandOverWait) return false;
    const DWORD left = kHandOverWait - waited;
    const DWORD handles = mutex_ != nullptr ? 1 : 0;
    const DWORD result = MsgWaitForMultipleObjects(handles, &mutex_, FALSE,
                                                   left < kLookAgain ? left : kLookAgain,
                                                   QS_POSTMESSAGE);
    // The running program has ended (or was killed): this start takes its place.
    if (handles == 1 && (result == WAIT_OBJECT_0 || result == WAIT_ABANDONED_0)) {
      owned_ = true;
      return true;
    }
    if (Answered(request)) return false;
    // A mutex this start may not open cannot be waited on: the program that made it has ended
    // once the mutex can be made anew.
    if (handles == 0 && Create() == Mutex::kOwned) return true;
  }
}

}  // namespace velmora
