// The display's power notice: only the display turning off asks for a save, and the notice is
// asked for the window that saves, as a window's notice, until it is given up.
#include "system/display_state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace velmora {
namespace {

constexpr GUID kConsoleDisplayState = {
    0x6fe69556, 0x704a, 0x47a0, {0x8f, 0x24, 0xc2, 0x8d, 0x93, 0x6f, 0xda, 0x47}};
// GUID_ACDC_POWER_SOURCE: another setting whose notice has the same shape.
constexpr GUID kPowerSource = {
    0x5d3e9a59, 0xe9d5, 0x4b00, {0xa6, 0xbd, 0xff, 0x34, 0xff, 0x51, 0x65, 0x48}};

// A notice as the system lays it out: the setting, the length, then the data.
struct Notice {
  POWERBROADCAST_SETTING setting;
  BYTE more[4];
};

Notice NoticeOf(const GUID& setting, DWORD length, DWORD value) {
  Notice notice{};
  notice.setting.PowerSetting = setting;
  notice.setting.DataLength = length;
  std::memcpy(notice.setting.Data, &value, sizeof value);
  return notice;
}

TEST(DisplayTurnedOff, OnlyTheDisplayGoingOff) {
  const struct {
    const char* what;
    Notice notice;
    bool off;
  } cases[] = {
      {"off", NoticeOf(kConsoleDisplayState, sizeof(DWORD), 0), true},
      {"on", NoticeOf(kConsoleDisplayState, sizeof(DWORD), 1), false},
      {"dimmed", NoticeOf(kConsoleDisplayState, sizeof(DWORD), 2), false},
      {"another setting at 0", NoticeOf(kPowerSource, sizeof(DWORD), 0), false},
      {"too short to hold the state", NoticeOf(kConsoleDisplayState, 1, 0), false},
  };
  for (const auto& c : cases) EXPECT_EQ(DisplayTurnedOff(&c.notice.setting), c.off) << c.what;
  EXPECT_FALSE(DisplayTurnedOff(nullptr));
}

// What the stand-ins for user32's calls were asked, and what they answer.
struct Registration {
  HANDLE recipient;
  GUID setting;
  DWORD flags;
};
std::vector<Registration> gRegistered;
std::vector<HPOWERNOTIFY> gUnregistered;
HPOWERNOTIFY gAnswer = nullptr;  // what the next registration gives

HPOWERNOTIFY WINAPI FakeRegisterFor(HANDLE recipient, LPCGUID setting, DWORD flags) {
  gRegistered.push_back({recipient, *setting, flags});
  return gAnswer;
}
BOOL WINAPI FakeUnregister(HPOWERNOTIFY registration) {
  gUnregistered.push_back(registration);
  return TRUE;
}

HPOWERNOTIFY Handle(INT_PTR value) { return reinterpret_cast<HPOWERNOTIFY>(value); }
HWND Window(INT_PTR value) { return reinterpret_cast<HWND>(value); }

// DEVICE_NOTIFY_WINDOW_HANDLE, written out: the notice comes to the window as WM_POWERBROADCAST
// (DEVICE_NOTIFY_SERVICE_HANDLE, 1, would take the window for a service's status handle).
constexpr DWORD kForAWindow = 0;

// Registered for the window with the display's GUID as a window's notice; the registration the
// system gave is the one given up, once, and a second registration gives up the first.
TEST(DisplayStateNotices, AskedForTheWindowAndGivenUpOnce) {
  gRegistered.clear();
  gUnregistered.clear();
  {
    DisplayStateNotices notices({FakeRegisterFor, FakeUnregister});
    EXPECT_EQ(notices.Recipient(), nullptr);
    gAnswer = Handle(0x51);
    notices.Register(Window(0x1234));
    ASSERT_EQ(gRegistered.size(), 1u);
    EXPECT_EQ(gRegistered[0].recipient, Window(0x1234));
    EXPECT_TRUE(IsEqualGUID(gRegistered[0].setting, kConsoleDisplayState));
    EXPECT_EQ(gRegistered[0].flags, kForAWindow);
    EXPECT_EQ(notices.Recipient(), Window(0x1234));

    gAnswer = Handle(0x52);
    notices.Register(Window(0x5678));
    EXPECT_EQ(gUnregistered, std::vector<HPOWERNOTIFY>{Handle(0x51)});
    EXPECT_EQ(notices.Recipient(), Window(0x5678));

    notices.Unregister();
    notices.Unregister();
    EXPECT_EQ(gUnregistered, (std::vector<HPOWERNOTIFY>{Handle(0x51), Handle(0x52)}));
    EXPECT_EQ(notices.Recipient(), nullptr);
  }
  EXPECT_EQ(gUnregistered.size(), 2u) << "given up again when it ended";
}

// A registration still held when the owner ends is given up then; one the system refused, or a
// system without the calls (before Vista), gives up nothing and has no recipient.
TEST(DisplayStateNotices, NothingHeldNothingGivenUp) {
  const struct {
    const char* what;
    PowerNoticeCalls calls;
    HPOWERNOTIFY answer;
    bool registered;
  } cases[] = {
      {"held at the end", {FakeRegisterFor, FakeUnregister}, Handle(0x61), true},
      {"refused", {FakeRegisterFor, FakeUnregister}, nullptr, false},
      {"no calls", {nullptr, nullptr}, Handle(0x62), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    gUnregistered.clear();
    gAnswer = c.answer;
    {
      DisplayStateNotices notices(c.calls);
      notices.Register(Window(0x1234));
      EXPECT_EQ(notices.Recipient(), c.registered ? Window(0x1234) : nullptr);
    }
    EXPECT_EQ(gUnregistered.size(), c.registered ? 1u : 0u);
    if (c.registered) {
      EXPECT_EQ(gUnregistered[0], c.answer);
    }
  }
}

}  // namespace
}  // namespace velmora
