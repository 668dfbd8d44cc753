// The tray icon: its data, the balloon, the keeper's retries and the hook on the panel's window.
#include "tray/tray.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "odometer/cp1250.h"
#include "system/messages.h"
#include "system/panel_timers.h"
#include "toolkit/constants.h"
#include "toolkit/toolkit.h"

namespace velmora {
namespace {

TEST(TrayData, TipIsTheTextOneNulThenBlanks) {
  NotifyIconDataV1 data = {};
  std::memset(data.szTip, 'x', sizeof data.szTip);
  FillTrayTip(data, "Velmora v1.4");
  EXPECT_EQ(std::string(data.szTip, 12), "Velmora v1.4");
  EXPECT_EQ(data.szTip[12], '\0');
  EXPECT_EQ(std::string(data.szTip + 13, 51), std::string(51, ' '));
}

TEST(TrayData, LongTipIsCutSoItsNulStillFits) {
  NotifyIconDataV1 data = {};
  const std::string text(80, 'a');
  FillTrayTip(data, text);
  EXPECT_EQ(std::string(data.szTip, 63), std::string(63, 'a'));
  EXPECT_EQ(data.szTip[63], '\0');
  FillTrayTip(data, "");
  EXPECT_EQ(data.szTip[0], '\0');
  EXPECT_EQ(data.szTip[1], ' ');
}

// The first run's balloon goes to the Unicode call: the texts converted from code page 1250 and
// cut to their fields, only the balloon's flag (the icon and its tip stay as they are), and the
// program's icon as the balloon's, on both the newer and the older systems' field.
TEST(TrayBalloon, CarriesTheTextsInUnicodeAndTheProgramsIcon) {
  const HWND window = reinterpret_cast<HWND>(0x1230);
  const HICON icon = reinterpret_cast<HICON>(0x4560);
  NOTIFYICONDATAW data = {};
  FillTrayBalloon(data, window, icon, CP1250("Velmora běží"), CP1250("Klikněte na ikonu ^"));
  EXPECT_EQ(data.cbSize, sizeof data);
  EXPECT_EQ(data.hWnd, window);
  EXPECT_EQ(data.uID, kTrayIconId);
  EXPECT_EQ(data.uFlags, static_cast<UINT>(NIF_INFO));
  EXPECT_EQ(std::wstring(data.szInfoTitle), L"Velmora běží");
  EXPECT_EQ(std::wstring(data.szInfo), L"Klikněte na ikonu ^");
  EXPECT_EQ(data.dwInfoFlags, static_cast<DWORD>(NIIF_USER));
  EXPECT_EQ(data.hBalloonIcon, icon);
  EXPECT_EQ(data.hIcon, icon);

  FillTrayBalloon(data, window, icon, std::string(100, 't'), std::string(300, 'x'));
  EXPECT_EQ(std::wstring(data.szInfoTitle), std::wstring(63, L't'));
  EXPECT_EQ(std::wstring(data.szInfo), std::wstring(255, L'x'));
}

// A shell for the keeper: it refuses its first `refusals` calls, and a refused add may still
// take the icon (as one that timed out does). Adding an icon it holds fails, as the real one's
// does. It records every call.
struct FakeShell {
  int refusals = 0;
  bool refusedAddTakes = false;
  bool holdsIcon = false;
  std::string calls;  // A add, M modify, D delete
};
FakeShell gShell;

FakeShell Refusing(int refusals, bool refusedAddTakes) {
  FakeShell shell;
  shell.refusals = refusals;
  shell.refusedAddTakes = refusedAddTakes;
  return shell;
}

BOOL WINAPI FakeNotify(DWORD action, PNOTIFYICONDATAA) {
  const bool refused = gShell.refusals > 0;
  if (refused) --gShell.refusals;
  switch (action) {
    case NIM_ADD:
      gShell.calls += 'A';
      if (refused) {
        gShell.holdsIcon = gShell.holdsIcon || gShell.refusedAddTakes;
        return FALSE;
      }
      if (gShell.holdsIcon) return FALSE;
      gShell.holdsIcon = true;
      return TRUE;
    case NIM_MODIFY:
      gShell.calls += 'M';
      return !refused && gShell.holdsIcon;
    case NIM_DELETE:
      gShell.calls += 'D';
      gShell.holdsIcon = false;
      return TRUE;
    default:
      return FALSE;
  }
}

using Next = TrayIconKeeper::Next;
constexpr int kRetriesBeforeShowing = TrayIconKeeper::kRetriesBeforeShowing;

// The keeper's answers, one letter each (N nothing, R retry, S show the panel): to the add, then
// to each retry, until it has the icon or after `maxRetries`.
std::string Answers(TrayIconKeeper& keeper, int maxRetries) {
  NotifyIconDataV1 data = {};
  auto letter = [](Next next) {
    return next == Next::kNothing ? 'N' : next == Next::kRetry ? 'R' : 'S';
  };
  std::string answers(1, letter(keeper.Add(data)));
  for (int i = 0; i < maxRetries && answers.back() != 'N'; ++i) {
    answers += letter(keeper.Retry(data));
  }
  return answers;
}

TEST(TrayIconKeeper, RetriesModifyFirstThenAdd) {
  const struct {
    const char* what;
    int refusals;
    bool refusedAddTakes;
    const char* calls;
    const char* answers;
  } cases[] = {
      {"the shell takes the add", 0, false, "A", "N"},
      {"the add timed out but took the icon: modify finds it", 1, true, "AM", "RN"},
      {"the add failed: the first retry adds it", 1, false, "AMA", "RN"},
      {"the add timed out but took it, the shell refuses the first modify: the add fails, "
       "as the icon is there, and the next modify finds it", 2, true, "AMAM", "RRN"},
      {"busy for two retries", 5, false, "AMAMAMA", "RRRN"},
  };
  for (const auto& c : cases) {
    gShell = Refusing(c.refusals, c.refusedAddTakes);
    TrayIconKeeper keeper(&FakeNotify);
    EXPECT_EQ(Answers(keeper, kRetriesBeforeShowing + 5), c.answers) << c.what;
    EXPECT_EQ(gShell.calls, c.calls) << c.what;
    EXPECT_TRUE(keeper.Present()) << c.what;
    EXPECT_TRUE(gShell.holdsIcon) << c.what;
  }
}

// About a minute of failed retries shows the panel once; the retries go on and the icon still
// comes; a shell restart later (a new add) starts the count again.
TEST(TrayIconKeeper, ShowsThePanelOnceAfterAboutAMinuteAndRetriesOn) {
  EXPECT_GE(kRetriesBeforeShowing * kTrayRetryInterval, 50000u);
  EXPECT_LE(kRetriesBeforeShowing * kTrayRetryInterval, 70000u);
  const int failedRetries = kRetriesBeforeShowing + 3;
  gShell = Refusing(1 + 2 * failedRetries, false);
  TrayIconKeeper keeper(&FakeNotify);
  const std::string answers = Answers(keeper, 100);
  EXPECT_EQ(answers, "R" + std::string(kRetriesBeforeShowing - 1, 'R') + "S" + "RRR" + "N");
  EXPECT_TRUE(keeper.Present());

  NotifyIconDataV1 data = {};
  gShell.calls.clear();
  EXPECT_EQ(keeper.Retry(data), Next::kNothing);  // held: the shell is not asked
  EXPECT_EQ(gShell.calls, "");

  keeper.Delete(data);  // the shell restarted and lost it, as far as the keeper knows
  EXPECT_FALSE(keeper.Present());
  gShell.refusals = 1 + 2 * kRetriesBeforeShowing;
  EXPECT_EQ(Answers(keeper, 100), std::string(kRetriesBeforeShowing, 'R') + "S" + "N");
}

// A form that records what the tray's window procedure asks of it.
class FakeForm final : public TrayHost {
 public:
  HWND hWnd() const noexcept override { return nullptr; }
  HICON Icon() const noexcept override { return nullptr; }
  void Show() noexcept override {
    calls.push_back("Show");
    visible = true;
  }
  void Hide() noexcept override {
    calls.push_back("Hide");
    visible = false;
  }
  bool Visible() const noexcept override { return visible; }
  int WindowState() const noexcept override { return state; }
  void SetWindowState(int value) noexcept override {
    calls.push_back("WindowState=" + std::to_string(value));
    state = value;
  }
  int LastState() const noexcept override { return lastState; }
  void SetFocus() noexcept override { calls.push_back("SetFocus"); }
  bool PopupMenu(const Menu& menu, const POINT*) noexcept override {
    calls.push_back(&menu == TrayMenu ? "PopupMenu(TrayMenu)" : "PopupMenu(other)");
    return true;
  }

  std::vector<std::string> calls;
  bool visible = true;
  int state = kStateNormal;
  int lastState = kStateNormal;
};

struct PassedOn {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};
std::vector<PassedOn> gPassedOn;
constexpr LRESULT kPreviousResult = 4242;

LRESULT CALLBACK PreviousProcedure(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
  gPassedOn.push_back({message, wParam, lParam});
  return kPreviousResult;
}

class TrayWindowProcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gPassedOn.clear();
    HookedForm = &form;
    TrayMenu = &menu;
    OldWindowProc = &PreviousProcedure;
  }
  void TearDown() override {
    HookedForm = nullptr;
    TrayMenu = nullptr;
    OldWindowProc = nullptr;
    if (TrayData.hWnd != nullptr) DestroyWindow(TrayData.hWnd);
    TrayData = {};
    TrayIcon = TrayIconKeeper(&Shell_NotifyIconA);
  }
  LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) {
    return TrayWindowProc(nullptr, message, wParam, lParam);
  }

  FakeForm form;
  Menu menu;
};

using Calls = std::vector<std::string>;

TEST_F(TrayWindowProcTest, LeftClickShowsAndFocuses) {
  form.visible = false;
  EXPECT_EQ(Send(kTrayCallback, 0, WM_LBUTTONUP), 0);
  EXPECT_EQ(form.calls, (Calls{"Show", "SetFocus"}));
  EXPECT_TRUE(gPassedOn.empty());
}

TEST_F(TrayWindowProcTest, LeftClickOnAMinimisedFormRestoresItsLastState) {
  form.state = kStateMinimized;
  form.lastState = kStateMaximized;
  EXPECT_EQ(Send(kTrayCallback, 0, WM_LBUTTONUP), 0);
  EXPECT_EQ(form.calls, (Calls{"Show", "WindowState=2", "SetFocus"}));
}

TEST_F(TrayWindowProcTest, RightClickPopsUpTheTrayMenu) {
  EXPECT_EQ(Send(kTrayCallback, 0, WM_RBUTTONUP), 0);
  EXPECT_EQ(form.calls, (Calls{"PopupMenu(TrayMenu)"}));
  EXPECT_TRUE(gPassedOn.empty());
}

TEST_F(TrayWindowProcTest, OtherIconNoticesGoOnUnchanged) {
  for (LPARAM notice : {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_LBUTTONDBLCLK, WM_MOUSEMOVE,
                        WM_MBUTTONUP}) {
    gPassedOn.clear();
    EXPECT_EQ(Send(kTrayCallback, 7, notice), kPreviousResult);
    ASSERT_EQ(gPassedOn.size(), 1u);
    EXPECT_EQ(gPassedOn[0].message, kTrayCallback);
    EXPECT_EQ(gPassedOn[0].wParam, 7u);
    EXPECT_EQ(gPassedOn[0].lParam, notice);
  }
  EXPECT_TRUE(form.calls.empty());
}

TEST_F(TrayWindowProcTest, SystemMinimiseHides) {
  EXPECT_EQ(Send(WM_SYSCOMMAND, SC_MINIMIZE, 0), 0);
  EXPECT_EQ(form.calls, (Calls{"Hide"}));
  EXPECT_TRUE(gPassedOn.empty());
}

TEST_F(TrayWindowProcTest, SystemRestoreShowsOnlyAHiddenForm) {
  form.visible = false;
  EXPECT_EQ(Send(WM_SYSCOMMAND, SC_RESTORE, 0), 0);
  EXPECT_EQ(form.calls, (Calls{"Show"}));
  EXPECT_TRUE(gPassedOn.empty());

  form.calls.clear();
  EXPECT_EQ(Send(WM_SYSCOMMAND, SC_RESTORE, 0), kPreviousResult);  // now visible
  EXPECT_TRUE(form.calls.empty());
  ASSERT_EQ(gPassedOn.size(), 1u);
  EXPECT_EQ(gPassedOn[0].wParam, static_cast<WPARAM>(SC_RESTORE));
}

// wParam is compared whole: a command with its low four bits set is not "minimise".
TEST_F(TrayWindowProcTest, OtherSystemCommandsGoOnUnchanged) {
  for (WPARAM command : {static_cast<WPARAM>(SC_CLOSE), static_cast<WPARAM>(SC_MINIMIZE | 2),
                         static_cast<WPARAM>(SC_MAXIMIZE), static_cast<WPARAM>(SC_MOVE)}) {
    gPassedOn.clear();
    EXPECT_EQ(Send(WM_SYSCOMMAND, command, 5), kPreviousResult);
    ASSERT_EQ(gPassedOn.size(), 1u);
    EXPECT_EQ(gPassedOn[0].message, static_cast<UINT>(WM_SYSCOMMAND));
    EXPECT_EQ(gPassedOn[0].wParam, command);
    EXPECT_EQ(gPassedOn[0].lParam, 5);
  }
  EXPECT_TRUE(form.calls.empty());
}

// The retry timer reaches the keeper through the hook and never the form; when the retries
// have failed for about a minute the form is shown, once, and the retries stop when the shell
// takes the icon.
TEST_F(TrayWindowProcTest, RetryTimerShowsTheFormOnceWhenTheShellKeepsRefusing) {
  // A window for the retry timer; it never runs a message loop here.
  TrayData.hWnd = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(TrayData.hWnd, nullptr);
  gShell = Refusing(1000, false);
  TrayIcon = TrayIconKeeper(&FakeNotify);
  form.visible = false;
  TrayIcon.Add(TrayData);
  for (int retry = 1; retry <= kRetriesBeforeShowing + 2; ++retry) {
    EXPECT_EQ(Send(WM_TIMER, kTrayRetryTimerId, 0), 0);
    EXPECT_EQ(form.calls.size(), retry < kRetriesBeforeShowing ? 0u : 1u) << retry;
  }
  EXPECT_EQ(form.calls, (Calls{"Show"}));
  EXPECT_TRUE(gPassedOn.empty());
  EXPECT_EQ(TrayData.uFlags, static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP));

  gShell.refusals = 0;
  gShell.calls.clear();
  Send(WM_TIMER, kTrayRetryTimerId, 0);
  Send(WM_TIMER, kTrayRetryTimerId, 0);
  EXPECT_EQ(gShell.calls, "MA");  // the second retry finds the icon held and asks nothing
  EXPECT_TRUE(TrayIcon.Present());
}

TEST_F(TrayWindowProcTest, EverythingElseGoesOnUnchanged) {
  EXPECT_EQ(Send(WM_TIMER, 1, 0), kPreviousResult);
  EXPECT_EQ(Send(WM_NULL, 0, 0), kPreviousResult);
  EXPECT_EQ(Send(WM_LBUTTONUP, 0, 0), kPreviousResult);
  ASSERT_EQ(gPassedOn.size(), 3u);
  EXPECT_EQ(gPassedOn[0].message, static_cast<UINT>(WM_TIMER));
  EXPECT_TRUE(form.calls.empty());
}

}  // namespace
}  // namespace velmora
