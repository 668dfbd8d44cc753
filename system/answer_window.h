// The window through which a second start hears the running program's answer. A window, not
// the thread's queue: a copy run as administrator started by the user, or the other way round,
// runs at another integrity level, and the system drops a message posted from a lower level
// unless the receiving window lets that very message through. A thread has no such filter.
#pragma once

#include <windows.h>

namespace velmora {

class AnswerWindow {
 public:
  // How a window is told to let one message through from lower levels (the toolkit's
  // AllowFromLowerProcesses, or a test's record of the call).
  using Allow = void (*)(HWND window, UINT message);

  AnswerWindow() = default;
  AnswerWindow(const AnswerWindow&) = delete;
  AnswerWindow& operator=(const AnswerWindow&) = delete;
  ~AnswerWindow();

  // A message-only window of this thread that lets `answer` through, and only it; false when no
  // window could be made.
  bool Create(UINT answer, Allow allow) noexcept;
  HWND hWnd() const noexcept { return window_; }
  // Takes every message waiting in this thread's queue; true when the answer to this window was
  // among them.
  bool Answered() noexcept;

 private:
  HWND window_ = nullptr;
  UINT answer_ = 0;
};

}  // namespace velmora
