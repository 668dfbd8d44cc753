// One program per session: the mutex, and the second start's hand-over to the running
// program. See single_instance.h.
#include "app/single_instance.h"

#include "system/answer_window.h"
#include "system/messages.h"
#include "toolkit/control_ids.h"
#include "toolkit/toolkit.h"

namespace velmora {

namespace {

// One program per session: the running program owns this mutex.
constexpr wchar_t kSingleInstanceMutexName[] = L"Velmora.SingleInstance";
// How long a second start waits for the running program's answer, or for its end when it is on
// its way out. A program still starting answers once its start-up is done; one that is hung is
// left alone.
constexpr DWORD kHandOverWait = 30000;  // ms
// How often the waiting start looks again for the running panel, which may be made or go.
constexpr DWORD kLookAgain = 100;  // ms

// Asks the running program to bring its panel back, as a left click on its tray icon does, and
// to answer to `answer`. The request is posted, so it queues behind a close already asked for:
// a program on its way out never gets to it. A window's handle fits 32 bits in either
// bitness, so a program of the other one reads it whole.
void AskToComeBack(HWND running, UINT request, HWND answer) noexcept {
  DWORD process = 0;
  GetWindowThreadProcessId(running, &process);
  AllowSetForegroundWindow(process);
  PostMessageW(running, request, reinterpret_cast<WPARAM>(answer), 0);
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

  // The answer comes to a window of this start's own, which lets it through from a program at a
  // lower integrity level (this start run as administrator beside the user's own program).
  // Without one the running program is asked all the same, and this start waits to the end.
  const UINT request = RegisterWindowMessageW(kShowPanelMessageName);
  AnswerWindow answer;
  answer.Create(request, AllowFromLowerProcesses);
  HWND asked = nullptr;
  const DWORD started = GetTickCount();
  for (;;) {
    HWND running = FindWindowW(kForm1Class, nullptr);
    if (running != nullptr && running != asked) {
      AskToComeBack(running, request, answer.hWnd());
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
    if (answer.Answered()) return false;
    // A mutex this start may not open cannot be waited on: the program that made it has ended
    // once the mutex can be made anew.
    if (handles == 0 && Create() == Mutex::kOwned) return true;
  }
}

}  // namespace velmora
