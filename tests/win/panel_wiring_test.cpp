// The panel as the program's start-up makes it (Form1::Load with the shipped save period, in a
// first run: no settings file yet), driven by the messages Windows sends it: the first tick says
// that the start-up is over, a display that turns off saves a total that grew, and its notice is
// asked for the panel's window until the end; a move to a monitor of another DPI lays the panel
// out again; a reset while the tick sleeps counts the move it owes before it sets the new total;
// a timer message left from before the sleep is no tick. A scale changed with no WM_DPICHANGED
// (the monitor-DPI lookup replaced) is found by the shown panel's check, a WM_DPICHANGED brought
// by the panel's own move is not handled inside the first, a dragged panel flush in the corner
// stays so, and the dialog's first show ends beside the panel. The expected figures are the
// design's, worked out by hand.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

#include "forms/form1.h"
#include "forms/form2.h"
#include "forms/panel_place.h"
#include "settings/settings_file.h"
#include "settings/windows_directory.h"
#include "system/dpi.h"
#include "system/messages.h"
#include "system/panel_timers.h"
#include "tests/support/monitor_dpi_answer.h"
#include "toolkit/control_ids.h"
#include "toolkit/toolkit.h"
#include "tray/ff.h"

namespace velmora {
namespace {

// The settings file the panel writes, in the Windows directory as the program finds it.
std::string SettingsPath() { return SettingsFolderFrom(WindowsDirectory()) + kSettingsFileName; }

// The file's total, or -1 without a file or a count in it.
long FileTotal() {
  std::ifstream file(SettingsPath(), std::ios::binary);
  std::string line;
  while (std::getline(file, line)) {
    if (line.rfind("value=", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

// Runs the message loop (the panel's timers, its look, its tick) for `ms`.
void Pump(DWORD ms) {
  const DWORD start = GetTickCount();
  for (DWORD waited = 0; waited < ms; waited = GetTickCount() - start) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, ms - waited, QS_ALLINPUT);
    MSG message = {};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) continue;  // the panel ends only when the tests do
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
}

std::string TextOf(HWND window) {
  char text[64] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

// Moves the cursor and runs the loop until the panel shows the point (up to five seconds).
bool MoveAndWait(int x, int y) {
  SetCursorPos(x, y);
  const std::string shown = std::to_string(x) + " x " + std::to_string(y);
  for (int i = 0; i < 100; ++i) {
    Pump(50);
    if (TextOf(GetForm1().er.hWnd()) == shown) return true;
  }
  return false;
}

// The test build's tick count (0 where the build does not count: the 32-bit one).
LRESULT Ticks() {
  return SendMessageW(GetForm1().hWnd(), RegisterWindowMessageW(kTickCountMessageName),
                      kTickCount, 0);
}

// Runs the loop until the tick sleeps: the half second of rest it sleeps after, then until the
// test build's tick count stands still (the 32-bit build counts nothing: its rest is the same).
bool WaitForTheSleep() {
  Pump(700);
  for (int look = 0; look < 10; ++look) {
    const LRESULT before = Ticks();
    Pump(300);
    if (Ticks() == before) return true;
  }
  return false;
}

int FontHeight(HWND control) {
  LOGFONTW font = {};
  const auto handle = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  if (handle == nullptr || GetObjectW(handle, sizeof font, &font) == 0) return 0;
  return font.lfHeight;
}

class PanelWiring : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    DeleteFileA(SettingsPath().c_str());
    SetCursorPos(300, 300);
    // As the program's entry does; a class another suite of this run registered counts.
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const auto registered = [](bool done) {
      return done || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    };
    ASSERT_TRUE(registered(Form1::Register(instance)) && registered(Form2::Register(instance)) &&
                registered(ff::Register(instance)) && registered(Frame::Register(instance)));
    ASSERT_EQ(GetForm1().Load(kPeriodicSaveInterval), StartResult::kStarted);
    // The start-up has run, but no tick yet: the program does not yet say it started.
    ASSERT_EQ(GetPropW(GetForm1().hWnd(), kStartedPropertyName), nullptr);
  }
  static void TearDownTestSuite() {
    GetForm1().Unload();
    EXPECT_EQ(GetForm1().DisplayNotices().Recipient(), nullptr)
        << "the display-state notice outlived the panel's window";
    MSG quit = {};
    while (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    DeleteFileA(SettingsPath().c_str());
  }
};

// The first tick after the start-up says that the start-up is over, with the readouts on the
// labels by then: the scripts read them as soon as the program says so.
TEST_F(PanelWiring, TheFirstTickSaysTheStartUpIsOverWithItsReadoutsShown) {
  bool started = false;
  for (int look = 0; look < 500 && !started; ++look) {
    Pump(10);
    started = GetPropW(GetForm1().hWnd(), kStartedPropertyName) != nullptr;
  }
  ASSERT_TRUE(started) << "the program never said it started";
  EXPECT_EQ(TextOf(GetForm1().er.hWnd()), "300 x 300");
}

// The tests that need the tick asleep come first, the cursor where the suite's start put it: a
// move no input announced (SetCursorPos) keeps the tick awake for long after.
//
// KillTimer leaves a WM_TIMER already posted in the queue: one that comes once the tick sleeps
// is no tick. Here it comes after a move that is undone before any look: it shows no new point
// and counts nothing, and the tick sleeps on (a move it had taken would have woken it as one no
// input announced, for half a minute, and the way back would have been counted too). It leaves
// the cursor at its resting point, where the suite's start put it, for the next test.
TEST_F(PanelWiring, ATimerMessageLeftFromBeforeTheSleepIsNoTick) {
  Form1& panel = GetForm1();
  ASSERT_TRUE(MoveAndWait(300, 300)) << "the panel never showed the cursor's point";
  ASSERT_TRUE(WaitForTheSleep()) << "the tick did not sleep with the cursor at rest";
  // A panel at rest shows the exact total (a read of it would paint the labels again, and a tick
  // within the next 33 ms would not).
  const std::string total = TextOf(panel.lableth.hWnd());
  const LRESULT ticks = Ticks();
  SetCursorPos(300, 450);
  SendMessageW(panel.hWnd(), WM_TIMER, kTimer1Id, 0);
  EXPECT_EQ(TextOf(panel.er.hWnd()), "300 x 300") << "the stale timer message ticked";
  SetCursorPos(300, 300);
  Pump(400);  // the looks of the sleep find the cursor at its resting point
  EXPECT_EQ(Ticks(), ticks) << "the tick woke";
  EXPECT_EQ(std::to_string(panel.Total()), total);
}

// The reset comes with no message between it and the move: no look has seen the move, and no
// tick.
TEST_F(PanelWiring, AResetWhileTheTickSleepsCountsTheOwedMoveBeforeIt) {
  ASSERT_TRUE(MoveAndWait(300, 300)) << "the panel never showed the cursor's point";
  ASSERT_TRUE(WaitForTheSleep()) << "the tick did not sleep with the cursor at rest";
  SetCursorPos(300, 700);  // 400 px the tick owes
  GetForm1().SetTotal(5000);
  EXPECT_EQ(GetForm1().Total(), 5000);
  Pump(300);  // the ticks that follow find the cursor where the reset's sample left it
  EXPECT_EQ(GetForm1().Total(), 5000) << "the move made before the reset was counted after it";
  EXPECT_EQ(TextOf(GetForm1().lableth.hWnd()), "5000");
}

// The display-off save hears the display's notice only where it is asked for the panel's window
// (the notice's GUID and kind: display_state_test.cpp); the panel's end gives it up
// (TearDownTestSuite).
TEST_F(PanelWiring, TheDisplayStateNoticeIsAskedForThePanelsWindow) {
  EXPECT_EQ(GetForm1().DisplayNotices().Recipient(), GetForm1().hWnd());
}

// The tick runs: the panel has just shown a point, and no rest of half a second followed. A read
// between two of its timer messages counts the move the timer has not seen yet, as a close would.
TEST_F(PanelWiring, AReadWhileTheTickRunsCountsTheMoveItsTimerHasNotSeen) {
  ASSERT_TRUE(MoveAndWait(500, 500)) << "the panel never showed the cursor's point";
  const std::int32_t before = GetForm1().Total();
  SetCursorPos(500, 700);  // 200 px, with no message handled between the move and the read
  EXPECT_EQ(GetForm1().Total(), before + 200);
}

TEST_F(PanelWiring, TheDisplayTurningOffSavesTheTotalThatGrew) {
  // The console display's state (GUID_CONSOLE_DISPLAY_STATE): 0 off, 1 on, 2 dimmed.
  constexpr GUID kConsoleDisplayState = {
      0x6fe69556, 0x704a, 0x47a0, {0x8f, 0x24, 0xc2, 0x8d, 0x93, 0x6f, 0xda, 0x47}};
  const struct {
    DWORD state;
    bool saves;
    int x, y;  // where the cursor goes first
  } cases[] = {{1, false, 300, 400}, {2, false, 400, 400}, {0, true, 400, 600}};
  for (const auto& c : cases) {
    SCOPED_TRACE("display state " + std::to_string(c.state));
    ASSERT_TRUE(MoveAndWait(c.x, c.y));
    const long saved = FileTotal();
    const long total = GetForm1().Total();
    ASSERT_GE(saved, 0) << "no settings file with a total";
    ASSERT_NE(saved, total) << "the total did not grow";
    struct {
      POWERBROADCAST_SETTING setting;
      DWORD data;
    } notice = {};
    notice.setting.PowerSetting = kConsoleDisplayState;
    notice.setting.DataLength = sizeof(DWORD);
    std::memcpy(notice.setting.Data, &c.state, sizeof c.state);
    EXPECT_TRUE(SendMessageW(GetForm1().hWnd(), WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE,
                             reinterpret_cast<LPARAM>(&notice.setting)));
    EXPECT_EQ(FileTotal(), c.saves ? total : saved);
  }
}

// The panel is 1995 x 1005 twips, at dpi / 1440 pixels a twip (a half to the even neighbour);
// its fonts 8.25 pt, 8.25 * dpi / 72 pixels tall (a half up, as MulDiv rounds).
TEST_F(PanelWiring, AMoveToAMonitorOfAnotherDpiLaysThePanelOutAgain) {
  const struct {
    int dpi;
    SIZE size;
    int fontHeight;
  } cases[] = {{144, {200, 100}, -17}, {192, {266, 134}, -22}, {96, {133, 67}, -11}};
  Form1& panel = GetForm1();
  for (const auto& c : cases) {
    SCOPED_TRACE("dpi " + std::to_string(c.dpi));
    // Windows suggests a place of the size the old DPI's would scale to; the panel takes its
    // own size for the new DPI there.
    const RECT suggested = {40, 30, 40 + c.size.cx + 3, 30 + c.size.cy + 3};
    SendMessageW(panel.hWnd(), WM_DPICHANGED, MAKEWPARAM(c.dpi, c.dpi),
                 reinterpret_cast<LPARAM>(&suggested));
    RECT window = {};
    GetWindowRect(panel.hWnd(), &window);
    EXPECT_EQ(window.right - window.left, c.size.cx);
    EXPECT_EQ(window.bottom - window.top, c.size.cy);
    for (const Label* label : {&panel.er, &panel.lableth, &panel.labelkm, &panel.Label1}) {
      EXPECT_EQ(FontHeight(label->hWnd()), c.fontHeight) << TextOf(label->hWnd());
      RECT place = {};
      GetWindowRect(label->hWnd(), &place);
      EXPECT_LE(place.bottom, window.bottom) << TextOf(label->hWnd()) << " below the panel";
    }
  }
}

RECT WindowRect(HWND window) {
  RECT rect = {};
  GetWindowRect(window, &rect);
  return rect;
}

// The panel's size and its labels' fonts are those of `dpi` (the figures of the test above).
void ExpectLaidOutFor(int dpi, SIZE size, int fontHeight) {
  SCOPED_TRACE("laid out for " + std::to_string(dpi) + " dpi");
  Form1& panel = GetForm1();
  const RECT window = WindowRect(panel.hWnd());
  EXPECT_EQ(window.right - window.left, size.cx);
  EXPECT_EQ(window.bottom - window.top, size.cy);
  for (const Label* label : {&panel.er, &panel.lableth, &panel.labelkm, &panel.Label1}) {
    EXPECT_EQ(FontHeight(label->hWnd()), fontHeight) << TextOf(label->hWnd());
  }
}

// Windows 11 sends a tool window no WM_DPICHANGED when its monitor's scale is changed in
// Settings. The shown panel compares its monitor's DPI (the lookup's answer) with the one it is
// laid out for at a setting change, a display change and its once-a-second look, and lays itself
// out again; the lookup's own answer again brings it back.
TEST_F(PanelWiring, AScaleChangedWithNoDpiMessageIsFoundByTheCheck) {
  Form1& panel = GetForm1();
  ASSERT_TRUE(IsWindowVisible(panel.hWnd()));
  ExpectLaidOutFor(96, {133, 67}, -11);
  const struct {
    const char* what;
    UINT message;
    WPARAM wParam;
  } checks[] = {
      {"a setting change", WM_SETTINGCHANGE, 0},
      {"a work area's change", WM_SETTINGCHANGE, SPI_SETWORKAREA},
      {"a display change", WM_DISPLAYCHANGE, 32},
      {"the once-a-second look", WM_TIMER, kFullScreenTimerId},
  };
  for (const auto& check : checks) {
    SCOPED_TRACE(check.what);
    {
      const testing::MonitorDpiAnswer monitor(144);
      SendMessageW(panel.hWnd(), check.message, check.wParam, 0);
      ExpectLaidOutFor(144, {200, 100}, -17);
    }
    SendMessageW(panel.hWnd(), check.message, check.wParam, 0);
    ExpectLaidOutFor(96, {133, 67}, -11);
  }
}

// The panel's own move inside its handling of a DPI change may bring another WM_DPICHANGED (Windows
// gives it the DPI of the monitor that holds most of its new place); that one is not handled
// inside the first, whose place holds the DPI it took. Played by a hook that sends the panel 96
// dpi at its first move.
HWND gMovedWindow = nullptr;
bool gSendAtMove = false;
int gNestedDpi = 0;
LRESULT CALLBACK SendDpiAtMove(int code, WPARAM wParam, LPARAM lParam) {
  const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && gSendAtMove && sent->hwnd == gMovedWindow &&
      sent->message == WM_WINDOWPOSCHANGED) {
    gSendAtMove = false;
    const RECT suggested = {5, 5, 600, 500};
    SendMessageW(gMovedWindow, WM_DPICHANGED, MAKEWPARAM(gNestedDpi, gNestedDpi),
                 reinterpret_cast<LPARAM>(&suggested));
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Sends the hooked window WM_DPICHANGED for `dpi` at its first move while alive.
class DpiAtFirstMove {
 public:
  DpiAtFirstMove(HWND window, int dpi)
      : hook_(SetWindowsHookExW(WH_CALLWNDPROC, SendDpiAtMove, nullptr, GetCurrentThreadId())) {
    gMovedWindow = window;
    gNestedDpi = dpi;
    gSendAtMove = true;
  }
  ~DpiAtFirstMove() {
    gSendAtMove = false;
    UnhookWindowsHookEx(hook_);
  }
  bool Hooked() const { return hook_ != nullptr; }
  bool Sent() const { return !gSendAtMove; }

 private:
  HHOOK hook_;
};

TEST_F(PanelWiring, ADpiChangeBroughtByThePanelsOwnMoveIsNotHandledInsideTheFirst) {
  Form1& panel = GetForm1();
  const struct {
    const char* what;
    UINT message;
  } changes[] = {{"WM_DPICHANGED", WM_DPICHANGED}, {"the check at a setting change", 0}};
  for (const auto& change : changes) {
    SCOPED_TRACE(change.what);
    {
      const testing::MonitorDpiAnswer monitor(144);
      const DpiAtFirstMove nested(panel.hWnd(), 96);
      ASSERT_TRUE(nested.Hooked());
      const RECT suggested = {40, 30, 240, 130};
      if (change.message == WM_DPICHANGED) {
        SendMessageW(panel.hWnd(), WM_DPICHANGED, MAKEWPARAM(144, 144),
                     reinterpret_cast<LPARAM>(&suggested));
      } else {
        SendMessageW(panel.hWnd(), WM_SETTINGCHANGE, 0, 0);
      }
      EXPECT_TRUE(nested.Sent()) << "the panel did not move";
      ExpectLaidOutFor(144, {200, 100}, -17);
    }
    SendMessageW(panel.hWnd(), WM_SETTINGCHANGE, 0, 0);  // the lookup's own answer
    ExpectLaidOutFor(96, {133, 67}, -11);
  }
}

// The dialog's first show: placed beside the panel at its size for the panel's monitor (the
// lookup says 144 dpi), whose move brings a WM_DPICHANGED suggesting another place. It ends
// beside the panel all the same, where BesidePanel puts a dialog of its size, with the design's
// client area at 144 dpi.
TEST_F(PanelWiring, TheDialogsFirstShowEndsBesideThePanelWhateverTheMoveBrings) {
  Form1& panel = GetForm1();
  Form2& dialog = GetForm2();
  ASSERT_FALSE(dialog.Visible());
  {
    const testing::MonitorDpiAnswer monitor(144);
    SendMessageW(panel.hWnd(), WM_SETTINGCHANGE, 0, 0);  // the panel at 144 too
    const DpiAtFirstMove windowsAnswer(dialog.hWnd(), 144);
    ASSERT_TRUE(windowsAnswer.Hooked());
    dialog.ShowDialog();
    EXPECT_TRUE(windowsAnswer.Sent()) << "the dialog did not move";
  }
  RECT client = {};
  GetClientRect(dialog.hWnd(), &client);
  EXPECT_EQ(client.right, 465);
  EXPECT_EQ(client.bottom, 364);
  const RECT at = WindowRect(dialog.hWnd());
  const RECT beside = WindowRect(panel.hWnd());
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof monitor;
  ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(panel.hWnd(), MONITOR_DEFAULTTOPRIMARY), &monitor));
  const RECT& work = monitor.rcWork;
  const PixelRect expected =
      BesidePanel({beside.left, beside.top, beside.right, beside.bottom}, at.right - at.left,
                  at.bottom - at.top, {work.left, work.top, work.right, work.bottom});
  EXPECT_EQ(at.left, expected.left);
  EXPECT_EQ(at.top, expected.top);
  dialog.Hide();
  SendMessageW(panel.hWnd(), WM_SETTINGCHANGE, 0, 0);
  ExpectLaidOutFor(96, {133, 67}, -11);
}

// The system suspends, or asks whether the session may end, and the program goes on after it.
// With the dialog hidden the total is written; open, it is written too, but after a reset in it
// not: the reset is not confirmed, and Storno brings back the total of the last save.
TEST_F(PanelWiring, ASuspendOrTheSessionsQuestionWritesNoResetTheDialogHasNotConfirmed) {
  Form1& panel = GetForm1();
  Form2& dialog = GetForm2();
  const auto suspend = [&panel] {
    SendMessageW(panel.hWnd(), WM_POWERBROADCAST, PBT_APMSUSPEND, 0);
  };
  const auto question = [&panel] { SendMessageW(panel.hWnd(), WM_QUERYENDSESSION, 0, 0); };
  const auto press = [&dialog](int button) {
    SendMessageW(dialog.hWnd(), WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
  };
  ASSERT_TRUE(MoveAndWait(600, 400));
  suspend();
  ASSERT_EQ(FileTotal(), panel.Total()) << "a suspend with the dialog hidden";
  dialog.ShowDialog();
  ASSERT_TRUE(dialog.Visible());
  ASSERT_TRUE(MoveAndWait(600, 500));
  const long grown = panel.Total();
  ASSERT_NE(FileTotal(), grown) << "the total did not grow";
  question();
  EXPECT_EQ(FileTotal(), grown) << "the question with the dialog open";
  press(kIdCommand6);  // "Vynuloavat"
  ASSERT_TRUE(MoveAndWait(600, 600));
  ASSERT_NE(panel.Total(), grown) << "the travel after the reset";
  suspend();
  question();
  EXPECT_EQ(FileTotal(), grown) << "the reset was written before Ok or Storno";
  press(kIdCommand2);  // Storno
  EXPECT_FALSE(dialog.Visible());
  EXPECT_EQ(panel.Total(), grown) << "Storno brings back the total of the last save";
}

// The user drags the panel flush into the corner of the work area; its monitor's scale goes to
// 150 % with no WM_DPICHANGED, then back. Found by the check, the panel stays flush in the corner
// at each size, inside the work area: grown from its top left it would stick 67 px past the
// right edge and 33 px under the bottom. Last of the suite: the panel stays dragged.
TEST_F(PanelWiring, ADraggedPanelFlushInTheCornerStaysSoAtAnotherScale) {
  Form1& panel = GetForm1();
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof monitor;
  ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(panel.hWnd(), MONITOR_DEFAULTTONEAREST), &monitor));
  const RECT work = monitor.rcWork;
  // Grabbed in its mouse area and dragged by the left button alone: a first move shows where
  // the grab holds it, the second puts it into the corner.
  const RECT start = WindowRect(panel.hWnd());
  ASSERT_TRUE(SetCursorPos(start.left + 60, start.top + 30));
  SendMessageW(panel.hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, 30));
  ASSERT_TRUE(SetCursorPos(300, 300));
  SendMessageW(panel.hWnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(60, 30));
  const RECT held = WindowRect(panel.hWnd());
  ASSERT_TRUE(SetCursorPos(work.right - 133 + 300 - held.left, work.bottom - 67 + 300 - held.top));
  SendMessageW(panel.hWnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(60, 30));
  SendMessageW(panel.hWnd(), WM_LBUTTONUP, 0, MAKELPARAM(60, 30));
  const RECT dropped = WindowRect(panel.hWnd());
  ASSERT_EQ(dropped.right, work.right) << "the drag did not reach the corner";
  ASSERT_EQ(dropped.bottom, work.bottom) << "the drag did not reach the corner";
  {
    const testing::MonitorDpiAnswer scaled(144);
    SendMessageW(panel.hWnd(), WM_TIMER, kFullScreenTimerId, 0);  // the once-a-second look
    ExpectLaidOutFor(144, {200, 100}, -17);
    const RECT at = WindowRect(panel.hWnd());
    EXPECT_EQ(at.right, work.right);
    EXPECT_EQ(at.bottom, work.bottom);
  }
  SendMessageW(panel.hWnd(), WM_TIMER, kFullScreenTimerId, 0);
  ExpectLaidOutFor(96, {133, 67}, -11);
  const RECT back = WindowRect(panel.hWnd());
  EXPECT_EQ(back.right, work.right);
  EXPECT_EQ(back.bottom, work.bottom);
}

// The build that ships saves every five minutes: a crash or a power cut loses at most that.
TEST(ShippedBuild, SavesEveryFiveMinutes) { EXPECT_EQ(kPeriodicSaveInterval, 300000u); }

}  // namespace
}  // namespace velmora
