// The forms' placement rules: the panel's corner, its place in the work area, the dialog beside
// it, and the dialog kept in its work area and clear of the panel.
#include "forms/panel_place.h"

#include <gtest/gtest.h>

#include "forms/design.h"

namespace velmora {
namespace {

// The panel's corner: one pixel from the right edge, 500 twips above the bottom edge.
TEST(PanelPlace, PanelCornerOnCommonScreens) {
  struct Case {
    int screenWidth, screenHeight, dpi;
    int left, top;  // pixels
  };
  const Case cases[] = {
      {1024, 768, 96, 890, 668},
      {1920, 1080, 96, 1786, 980},
      // At 120 dpi the panel is 166 x 84 pixels and still one pixel from the edge.
      {1024, 768, 120, 857, 642},
  };
  for (const Case& c : cases) {
    const double tpp = TwipsPerPixelFromDpi(c.dpi);
    const int widthPx = PixelsFromTwips(kForm1Width, tpp);
    const int heightPx = PixelsFromTwips(kForm1Height, tpp);
    const TwipsPoint corner = PanelCorner(c.screenWidth * tpp, c.screenHeight * tpp,
                                          widthPx * tpp, heightPx * tpp, tpp);
    const int left = PixelsFromTwips(corner.left, tpp);
    const int top = PixelsFromTwips(corner.top, tpp);
    EXPECT_EQ(left, c.left) << c.screenWidth << "x" << c.screenHeight << " at " << c.dpi;
    EXPECT_EQ(top, c.top) << c.screenWidth << "x" << c.screenHeight << " at " << c.dpi;
    EXPECT_EQ(c.screenWidth - (left + widthPx), 1);
  }
}

// The corner where the work area allows it; above or beside the taskbar where it does not.
// The screen's size and the taskbar's are in physical pixels, as a program that knows the
// system's dpi sees them: a 48 px taskbar is 72 px at 150 %.
TEST(PanelPlace, ThePanelLiesInsideTheWorkArea) {
  struct Case {
    const char* desktop;
    int screenWidth, screenHeight, dpi;
    PixelRect work;
    int left, top;
  };
  const Case cases[] = {
      {"no taskbar", 1024, 768, 96, {0, 0, 1024, 768}, 890, 668},
      {"30 px taskbar at the bottom", 1024, 768, 96, {0, 0, 1024, 738}, 890, 668},
      {"40 px taskbar at the bottom", 1024, 768, 96, {0, 0, 1024, 728}, 890, 661},
      {"48 px taskbar at the bottom", 1024, 768, 96, {0, 0, 1024, 720}, 890, 653},
      {"40 px taskbar at 150 %", 1920, 1080, 144, {0, 0, 1920, 1020}, 1719, 920},
      {"48 px taskbar at 150 %", 1920, 1080, 144, {0, 0, 1920, 1008}, 1719, 908},
      {"62 px taskbar on the right", 1024, 768, 96, {0, 0, 962, 768}, 829, 668},
      {"40 px taskbar at the top", 1024, 768, 96, {0, 40, 1024, 768}, 890, 668},
      {"62 px taskbar on the left", 1024, 768, 96, {62, 0, 1024, 768}, 890, 668},
      {"48 px taskbar at the bottom, 125 %", 1280, 720, 120, {0, 0, 1280, 660}, 1113, 576},
      {"a work area smaller than the panel", 1024, 768, 96, {10, 20, 100, 50}, 10, 20},
  };
  for (const Case& c : cases) {
    const double tpp = TwipsPerPixelFromDpi(c.dpi);
    const int width = PixelsFromTwips(kForm1Width, tpp);
    const int height = PixelsFromTwips(kForm1Height, tpp);
    const PixelRect at =
        PanelPlace(c.screenWidth, c.screenHeight, width, height, tpp, tpp, c.work);
    EXPECT_EQ(at.left, c.left) << c.desktop;
    EXPECT_EQ(at.top, c.top) << c.desktop;
    EXPECT_EQ(at.right - at.left, width) << c.desktop;
    EXPECT_EQ(at.bottom - at.top, height) << c.desktop;
  }
}

// After a display or work-area change, and when shown: only a dragged panel that a monitor
// still holds keeps its place.
TEST(PanelPlace, ThePanelComesBackToTheCornerUnlessDraggedAndOnScreen) {
  const PixelRect corner = {890, 653, 1023, 720};
  const PixelRect away = {100, 100, 233, 167};
  struct Case {
    bool dragged, onAMonitor;
    PixelRect expected;
  };
  const Case cases[] = {
      {false, true, corner},   // follows the work area
      {false, false, corner},
      {true, true, away},      // the user's place is kept
      {true, false, corner},   // lost off every monitor
  };
  for (const Case& c : cases) {
    const PixelRect at = PanelAfterDesktopChange(away, c.dragged, c.onAMonitor, corner);
    EXPECT_EQ(at.left, c.expected.left) << c.dragged << c.onAMonitor;
    EXPECT_EQ(at.top, c.expected.top) << c.dragged << c.onAMonitor;
  }
}

TEST(PanelPlace, TheDialogOpensBesideThePanelOnItsScreen) {
  const PixelRect work = {0, 0, 1024, 738};
  struct Case {
    PixelRect panel;
    PixelRect work;
    int left, top;
  };
  const Case cases[] = {
      {{445, 335, 578, 402}, work, 354, 87},     // centred on its column, above it
      {{890, 668, 1023, 735}, work, 708, 420},   // in its corner: above it, inside the screen
      {{300, 0, 433, 67}, work, 209, 67},        // at the top: below it
      {{-50, -40, 10, 10}, work, 0, 10},         // off the top-left: below it, inside
      {{0, 100, 133, 167}, {0, 0, 1024, 300}, 0, 10},  // room neither above nor below: centred
  };
  for (const Case& c : cases) {
    const PixelRect at = BesidePanel(c.panel, 316, 248, c.work);
    EXPECT_EQ(at.left, c.left) << c.panel.left << "," << c.panel.top;
    EXPECT_EQ(at.top, c.top) << c.panel.left << "," << c.panel.top;
    EXPECT_EQ(at.right - at.left, 316);
    EXPECT_EQ(at.bottom - at.top, 248);
  }
}

// After a DPI change (from where Windows suggests) and at every show (from where it stands), the
// dialog lies inside its monitor's work area and clear of the topmost panel, moved the shortest
// way; the sizes are the dialog's at the DPI it takes.
TEST(PanelPlace, TheDialogStaysInItsWorkAreaAndClearOfThePanel) {
  const PixelRect work = {0, 0, 1024, 738};
  const PixelRect corner = {890, 668, 1023, 735};  // the panel in its corner
  const PixelRect hidden = {};
  const struct {
    const char* what;
    int left, top, width, height;
    PixelRect panel, work;
    PixelRect at;
  } cases[] = {
      {"inside and clear: where it is", 100, 100, 316, 248, corner, work, {100, 100, 416, 348}},
      {"a suggestion past the work area's right and bottom: moved in", 900, 600, 316, 248, hidden,
       work, {708, 490, 1024, 738}},
      {"moved in over the corner panel: just above it, the shortest way", 900, 600, 316, 248,
       corner, work, {708, 420, 1024, 668}},
      {"a suggestion under a panel in the middle: just below it, the shortest way", 400, 300, 316,
       248, {445, 335, 578, 402}, work, {400, 402, 716, 650}},
      {"a suggestion under it, nearest its left", 180, 200, 316, 248, {445, 335, 578, 402}, work,
       {129, 200, 445, 448}},
      // Opened at 100 % just above the corner panel of a 1920 x 1080 monitor with a 48 px
      // taskbar; the monitor now at 150 %: grown from its top left it would stick out 158 px to
      // the right and 78 px under the taskbar, its button row under the larger panel.
      {"its monitor at 150 % now, the panel too", 1604, 717, 474, 393, {1719, 932, 1919, 1032},
       {0, 0, 1920, 1032}, {1446, 539, 1920, 932}},
      {"a suggestion on a monitor left of the main one", -100, 300, 316, 248, corner,
       {-1024, 40, 0, 768}, {-316, 300, 0, 548}},
      {"no way clear inside the work area: beside the panel", 0, 0, 316, 248, {100, 100, 233, 167},
       {0, 0, 400, 300}, {9, 10, 325, 258}},
      {"larger than the work area: at its left and top", 50, 50, 316, 248, hidden,
       {0, 0, 300, 200}, {0, 0, 316, 248}},
  };
  for (const auto& c : cases) {
    const PixelRect at = DialogPlace(c.left, c.top, c.width, c.height, c.panel, c.work);
    EXPECT_EQ(at.left, c.at.left) << c.what;
    EXPECT_EQ(at.top, c.at.top) << c.what;
    EXPECT_EQ(at.right, c.at.right) << c.what;
    EXPECT_EQ(at.bottom, c.at.bottom) << c.what;
  }
}

}  // namespace
}  // namespace velmora
