// Twips and pixels, and the mouse's button and shift masks.
#include "toolkit/geometry.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace velmora {
namespace {

// 1440 twips to the inch over dpi: 96 gives 15, 120 gives 12, 144 gives 10; a dpi of 0 gets 96's
// 15.
TEST(Geometry, TwipsPerPixelFollowsTheDpi) {
  EXPECT_EQ(TwipsPerPixelFromDpi(96), 15);
  EXPECT_EQ(TwipsPerPixelFromDpi(120), 12);
  EXPECT_EQ(TwipsPerPixelFromDpi(144), 10);
  EXPECT_EQ(TwipsPerPixelFromDpi(0), 15);  // a screen that cannot tell
}

// Halves go to the even neighbour: 7.5/15 is 0.5, so 0; 22.5/15 is 1.5, so 2; 1995 at 1440/168 is
// 232.75, so 233.
TEST(Geometry, PixelsFromTwipsRoundsHalvesToEven) {
  struct Case {
    double twips, twipsPerPixel;
    int pixels;
  };
  const Case cases[] = {
      {1995, 15, 133},   {1005, 15, 67},    {15, 15, 1},        {7.5, 15, 0},
      {22.5, 15, 2},     {10015, 15, 668},  {1995, 12, 166},    {6165, 15, 411},
      {-15, 15, -1},     {1995, 1440.0 / 168, 233},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PixelsFromTwips(c.twips, c.twipsPerPixel), c.pixels) << c.twips << " / "
                                                                    << c.twipsPerPixel;
  }
}

// Left is 1, right 2, middle 4, first extra 8; MK_SHIFT and MK_CONTROL add nothing.
TEST(Geometry, OnlyTheLeftButtonAloneDrags) {
  struct Case {
    std::uintptr_t keys;
    int mask;
  };
  const Case cases[] = {
      {MK_LBUTTON, 1},
      {MK_LBUTTON | MK_SHIFT | MK_CONTROL, 1},  // keys do not count as buttons
      {MK_RBUTTON, 2},
      {MK_LBUTTON | MK_RBUTTON, 3},
      {MK_MBUTTON, 4},
      {MK_LBUTTON | MK_XBUTTON1, 9},
      {0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ButtonMask(c.keys), c.mask) << c.keys;
  // Shift gives 1 though a button is down; control with true gives 6.
  EXPECT_EQ(ShiftMask(MK_SHIFT | MK_LBUTTON, false), 1);
  EXPECT_EQ(ShiftMask(MK_CONTROL, true), 6);
}

}  // namespace
}  // namespace velmora
