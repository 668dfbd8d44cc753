// The display's power notice: only the display turning off asks for a save.
#include "system/display_state.h"

#include <gtest/gtest.h>

#include <cstring>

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

}  // namespace
}  // namespace velmora
