// The program's entry: one instance per session (app/single_instance.h); registers the window
// classes, loads Form1 (whose Form_Load is the whole start-up) and runs the message loop until
// the last form is unloaded.
#include <windows.h>

#include "app/single_instance.h"
#include "forms/form1.h"
#include "forms/form2.h"
#include "odometer/cp1250.h"
#include "system/panel_timers.h"
#include "toolkit/toolkit.h"
#include "tray/ff.h"

namespace {

using namespace velmora;

// The period of the save while the program runs. A test build (velmora_quicksave, never
// shipped) is compiled with a short one, so that its tests need not wait five minutes.
#ifdef VELMORA_SAVE_INTERVAL_MS
constexpr UINT kSaveInterval = VELMORA_SAVE_INTERVAL_MS;
#else
constexpr UINT kSaveInterval = kPeriodicSaveInterval;
#endif

bool RegisterClasses(HINSTANCE instance) {
  return Form1::Register(instance) && Form2::Register(instance) && ff::Register(instance) &&
         Frame::Register(instance);
}

// A start that failed is told once, in the user's language, and the program ends.
void ReportStartFailure(StartResult result) {
  const char* text = result == StartResult::kNoTimer
                         ? CP1250("Program Velmora se nepodařilo spustit: systém mu nepřidělil "
                                  "časovač.")
                         : CP1250("Program Velmora se nepodařilo spustit.");
  MsgBox(nullptr, text, "Velmora", MB_OK | MB_ICONERROR);
}

// Runs until the last form is unloaded. That is checked after every message as well as told
// by WM_QUIT: a modal loop of the system's that runs inside a message (the settings dialog
// being dragged by its caption) may take the quit message for itself.
int MessageLoop() {
  MSG message = {};
  while (AnyFormLoaded() && GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Tab, Enter, Esc and the access keys of the modeless settings dialog.
    HWND dialog = Form2Window();
    if (dialog != nullptr && IsDialogMessageW(dialog, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return message.message == WM_QUIT ? static_cast<int>(message.wParam) : 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  SingleInstance session;
  if (!session.Claim()) return 0;
  const StartResult started =
      RegisterClasses(instance) ? GetForm1().Load(kSaveInterval) : StartResult::kNoWindow;
  if (started != StartResult::kStarted) {
    ReportStartFailure(started);
    return 1;
  }
  return MessageLoop();
}
