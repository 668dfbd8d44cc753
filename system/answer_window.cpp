// The window at which a second start hears the running program's answer. See
// answer_window.h.
#include "system/answer_window.h"

namespace velmora {

AnswerWindow::~AnswerWindow() {
  if (window_ != nullptr) DestroyWindow(window_);
}

bool AnswerWindow::Create(UINT answer, Allow allow) noexcept {
  // A message-only window of a class every process has: it is never shown and needs no
  // procedure of its own, as its one message is taken from the queue, never dispatched.
  window_ = CreateWindowExW(0, L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
  if (window_ == nullptr) return false;
  answer_ = answer;
  allow(window_, answer);
  return true;
}

bool AnswerWindow::Answered() noexcept {
  MSG message = {};
  bool answered = false;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (window_ != nullptr && message.hwnd == window_ && message.message == answer_) {
      answered = true;
    }
  }
  return answered;
}

}  // namespace velmora
