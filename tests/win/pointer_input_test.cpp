// The pointer's input is asked for while the tick sleeps and given up when it wakes; a removal
// the system refuses leaves the registration listed, to be tried again.
#include "system/pointer_input.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

struct Call {
  UINT count;
  DWORD flags;
};
std::vector<Call> gCalls;
bool gRemovalFails = false;

BOOL WINAPI FakeRegister(PCRAWINPUTDEVICE devices, UINT count, UINT size) {
  EXPECT_EQ(size, sizeof(RAWINPUTDEVICE));
  gCalls.push_back({count, devices[0].dwFlags});
  return devices[0].dwFlags == RIDEV_REMOVE && gRemovalFails ? FALSE : TRUE;
}

// Listen, then Stop as often as the tick asks (once when it wakes, again at each WM_INPUT that
// still comes while it is awake): a refused removal keeps the state "listening" and is asked
// again; one that succeeds ends it, and a Stop after it asks nothing.
TEST(PointerInput, ARefusedRemovalStaysListeningAndIsTriedAgain) {
  const struct {
    const char* what;
    std::vector<bool> removalFails;  // at each Stop
    std::vector<bool> listening;     // after each Stop
    int removalsAsked;
  } cases[] = {
      {"removed at once", {false, false}, {false, false}, 1},
      {"refused once, removed at the next input", {true, false, false}, {true, false, false}, 2},
      {"refused twice", {true, true, false}, {true, true, false}, 3},
  };
  for (const auto& c : cases) {
    gCalls.clear();
    PointerInput input(FakeRegister);
    gRemovalFails = false;
    ASSERT_TRUE(input.Listen(GetDesktopWindow())) << c.what;
    EXPECT_TRUE(input.Listening()) << c.what;
    for (size_t i = 0; i < c.removalFails.size(); ++i) {
      gRemovalFails = c.removalFails[i];
      input.Stop();
      EXPECT_EQ(input.Listening(), c.listening[i]) << c.what << ", stop " << i;
    }
    int removals = 0;
    for (const Call& call : gCalls) {
      if (call.flags == RIDEV_REMOVE) ++removals;
    }
    EXPECT_EQ(removals, c.removalsAsked) << c.what;
    gRemovalFails = false;
  }
}

// A removal names the devices the registration took.
TEST(PointerInput, TheRemovalNamesTheDevicesRegistered) {
  gCalls.clear();
  PointerInput input(FakeRegister);
  ASSERT_TRUE(input.Listen(GetDesktopWindow()));
  input.Stop();
  ASSERT_EQ(gCalls.size(), 2u);
  EXPECT_EQ(gCalls[0].flags, static_cast<DWORD>(RIDEV_INPUTSINK));
  EXPECT_EQ(gCalls[1].flags, static_cast<DWORD>(RIDEV_REMOVE));
  EXPECT_EQ(gCalls[1].count, gCalls[0].count);
}

}  // namespace
}  // namespace velmora
