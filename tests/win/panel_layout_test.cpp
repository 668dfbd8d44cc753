// The panel at the DPI of its monitor: its size and labels from the designer's twips, every label
// inside the panel; and where it goes when its monitor's DPI changes, in its own drag too.
#include "forms/panel_layout.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace velmora {
namespace {

bool Inside(const RECT& inner, SIZE outer) {
  return inner.left >= 0 && inner.top >= 0 && inner.right <= outer.cx &&
         inner.bottom <= outer.cy && inner.right > inner.left && inner.bottom > inner.top;
}

TEST(PanelLayout, SizeFollowsTheDpiAndEveryLabelIsInside) {
  const struct {
    int dpi;
    SIZE size;
  } cases[] = {
      {96, {133, 67}}, {120, {166, 84}}, {144, {200, 100}},
      {168, {233, 117}}, {192, {266, 134}}, {240, {332, 168}},
  };
  for (const auto& c : cases) {
    const PanelLayout layout = PanelLayoutAt(c.dpi);
    EXPECT_EQ(layout.size.cx, c.size.cx) << c.dpi;
    EXPECT_EQ(layout.size.cy, c.size.cy) << c.dpi;
    for (const RECT* label : {&layout.label1, &layout.er, &layout.lableth, &layout.labelkm,
                              &layout.image1}) {
      EXPECT_TRUE(Inside(*label, layout.size)) << c.dpi;
    }
    // The readouts one under another, as designed.
    EXPECT_LE(layout.er.bottom, layout.lableth.top) << c.dpi;
    EXPECT_LE(layout.lableth.bottom, layout.labelkm.top) << c.dpi;
  }
}

// WM_DPICHANGED: Windows suggests a place; the panel takes it at the new size. In its own drag
// the grab offset scales with the DPI and the panel goes under the cursor by it, wherever the
// suggestion was (a suggestion on the old monitor would flip it back at the edge).
TEST(PanelLayout, AfterADpiChangeThePanelTakesThePlaceOrStaysUnderTheCursor) {
  const struct {
    const char* what;
    RECT suggested;
    int oldDpi, newDpi;
    bool dragging;
    POINT cursor, grab;
    RECT rect;
    POINT newGrab;
  } cases[] = {
      {"not dragged: the suggested place, the new size", {1000, 600, 1266, 734}, 96, 192, false,
       {0, 0}, {10, 10}, {1000, 600, 1266, 734}, {10, 10}},
      {"a suggestion of another size still gets the panel's", {1000, 600, 1100, 700}, 192, 96,
       false, {0, 0}, {10, 10}, {1000, 600, 1133, 667}, {10, 10}},
      {"dragged onto a 200 % monitor: the grab doubles", {1900, 500, 2166, 634}, 96, 192, true,
       {1930, 540}, {60, 30}, {1810, 480, 2076, 614}, {120, 60}},
      {"dragged back onto 100 %: the grab halves", {1800, 500, 1933, 567}, 192, 96, true,
       {1910, 540}, {120, 60}, {1850, 510, 1983, 577}, {60, 30}},
      {"dragged onto 150 %", {0, 0, 200, 100}, 96, 144, true, {2000, 700}, {50, 20},
       {1925, 670, 2125, 770}, {75, 30}},
  };
  for (const auto& c : cases) {
    const PanelMove move =
        PanelAfterDpiChange(c.suggested, c.oldDpi, c.newDpi, c.dragging, c.cursor, c.grab);
    EXPECT_EQ(move.rect.left, c.rect.left) << c.what;
    EXPECT_EQ(move.rect.top, c.rect.top) << c.what;
    EXPECT_EQ(move.rect.right, c.rect.right) << c.what;
    EXPECT_EQ(move.rect.bottom, c.rect.bottom) << c.what;
    EXPECT_EQ(move.grab.x, c.newGrab.x) << c.what;
    EXPECT_EQ(move.grab.y, c.newGrab.y) << c.what;
  }
}

}  // namespace
}  // namespace velmora
