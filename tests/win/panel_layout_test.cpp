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

constexpr RECT kLeftMonitor = {0, 0, 1920, 1080};
constexpr RECT kRightMonitor = {1920, 0, 3840, 1080};

// WM_DPICHANGED: Windows suggests a place; the panel takes it at the new size. In its own drag
// the grab offset scales with the DPI and the panel goes under the cursor by it, wherever the
// suggestion was (a suggestion on the old monitor would flip it back at the edge), and then
// with its larger part onto the cursor's monitor where the scaled grab leaves it mostly off it.
TEST(PanelLayout, AfterADpiChangeThePanelTakesThePlaceOrStaysUnderTheCursor) {
  const struct {
    const char* what;
    RECT suggested;
    int oldDpi, newDpi;
    bool dragging;
    POINT cursor, grab;
    RECT cursorMonitor;
    RECT rect;
    POINT newGrab;
  } cases[] = {
      {"not dragged: the suggested place, the new size", {1000, 600, 1266, 734}, 96, 192, false,
       {0, 0}, {10, 10}, kLeftMonitor, {1000, 600, 1266, 734}, {10, 10}},
      {"a suggestion of another size still gets the panel's", {1000, 600, 1100, 700}, 192, 96,
       false, {0, 0}, {10, 10}, kLeftMonitor, {1000, 600, 1133, 667}, {10, 10}},
      {"dragged onto a 200 % monitor: the grab doubles", {1900, 500, 2166, 634}, 96, 192, true,
       {1930, 540}, {60, 30}, kRightMonitor, {1810, 480, 2076, 614}, {120, 60}},
      {"dragged back onto 100 %: the grab halves", {1800, 500, 1933, 567}, 192, 96, true,
       {1910, 540}, {120, 60}, kLeftMonitor, {1850, 510, 1983, 577}, {60, 30}},
      {"dragged onto 150 %", {0, 0, 200, 100}, 96, 144, true, {2000, 700}, {50, 20},
       kRightMonitor, {1925, 670, 2125, 770}, {75, 30}},
      // Held 100 px from its left, 133 px wide, the panel reaches 200 % with 67 px past the
      // edge: by the doubled grab only 100 of its 266 px would be on the new monitor, which
      // would give the old DPI back at the next move. It goes just far enough right (134 px
      // on the new monitor), the cursor 166 px from its left.
      {"the doubled grab would leave it mostly on the old monitor", {1854, 500, 2120, 634}, 96,
       192, true, {1954, 540}, {100, 20}, kRightMonitor, {1788, 500, 2054, 634}, {166, 40}},
      {"and the way back", {1786, 500, 1919, 567}, 192, 96, true, {1952, 540}, {166, 40},
       kLeftMonitor, {1853, 520, 1986, 587}, {99, 20}},
  };
  for (const auto& c : cases) {
    const PanelMove move = PanelAfterDpiChange(c.suggested, c.oldDpi, c.newDpi, c.dragging,
                                               c.cursor, c.grab, c.cursorMonitor);
    EXPECT_EQ(move.rect.left, c.rect.left) << c.what;
    EXPECT_EQ(move.rect.top, c.rect.top) << c.what;
    EXPECT_EQ(move.rect.right, c.rect.right) << c.what;
    EXPECT_EQ(move.rect.bottom, c.rect.bottom) << c.what;
    EXPECT_EQ(move.grab.x, c.newGrab.x) << c.what;
    EXPECT_EQ(move.grab.y, c.newGrab.y) << c.what;
  }
}

// Just far enough for the monitor to hold more than half of it; near a corner where four
// monitors meet, more than half of its area.
TEST(PanelLayout, LargerPartOnAMonitor) {
  const struct {
    const char* what;
    RECT rect, monitor, moved;
  } cases[] = {
      {"already mostly on it", {1850, 500, 1983, 567}, kLeftMonitor, {1850, 500, 1983, 567}},
      {"half is not more than half", {1854, 500, 1986, 567}, kLeftMonitor,
       {1853, 500, 1985, 567}},
      {"mostly on the right-hand one", {1900, 500, 2033, 567}, kLeftMonitor,
       {1853, 500, 1986, 567}},
      {"mostly on the left-hand one", {1754, 500, 2020, 634}, kRightMonitor,
       {1788, 500, 2054, 634}},
      {"wholly off it", {100, 500, 233, 567}, kRightMonitor, {1854, 500, 1987, 567}},
      {"from below", {100, 1050, 233, 1117}, kLeftMonitor, {100, 1046, 233, 1113}},
      {"at a corner: one way inside whole", {1860, 1040, 1993, 1107}, kLeftMonitor,
       {1853, 1013, 1986, 1080}},
      {"larger than the monitor one way", {-10, 500, 1930, 567}, kLeftMonitor,
       {-10, 500, 1930, 567}},
  };
  for (const auto& c : cases) {
    const RECT moved = LargerPartOn(c.rect, c.monitor);
    EXPECT_EQ(moved.left, c.moved.left) << c.what;
    EXPECT_EQ(moved.top, c.moved.top) << c.what;
    EXPECT_EQ(moved.right, c.moved.right) << c.what;
    EXPECT_EQ(moved.bottom, c.moved.bottom) << c.what;
  }
}

// Two monitors side by side, as Windows sees them: a window has the DPI of the monitor that
// holds the larger part of it.
class TwoMonitors {
 public:
  TwoMonitors(int leftDpi, int rightDpi)
      : monitors_{{kLeftMonitor, leftDpi}, {kRightMonitor, rightDpi}} {}

  static long long Held(const RECT& rect, const RECT& monitor) {
    RECT both = {};
    if (!IntersectRect(&both, &rect, &monitor)) return 0;
    return static_cast<long long>(both.right - both.left) * (both.bottom - both.top);
  }
  // The monitor that holds most of `rect` (MonitorFromRect: the first of equals).
  const MonitorView& Holding(const RECT& rect) const {
    return Held(rect, monitors_[1].rect) > Held(rect, monitors_[0].rect) ? monitors_[1]
                                                                         : monitors_[0];
  }
  // Whether one monitor holds more of `rect` than the other: no tie for Windows to break.
  bool Clear(const RECT& rect) const {
    return Held(rect, monitors_[0].rect) != Held(rect, monitors_[1].rect);
  }
  const MonitorView& Under(POINT point) const {
    return point.x >= monitors_[1].rect.left ? monitors_[1] : monitors_[0];
  }

 private:
  MonitorView monitors_[2];
};

// The panel dragged by Image1 across the edge of two monitors of different scales, a pixel at a
// time, there and back: each way the DPI changes once, the panel stays under the cursor, and
// after each change the cursor's monitor holds the larger part of the panel, so that no position
// asks for the other DPI again. Grabbed anywhere across its width, from 96 dpi to 120, 144 and
// 192 and from those to 96.
TEST(PanelLayout, ADragThroughTheEdgeChangesTheDpiOnceEachWay) {
  const int pairs[][2] = {{96, 120}, {96, 144}, {96, 192}, {120, 96}, {144, 96}, {192, 96}};
  for (const auto& pair : pairs) {
    const TwoMonitors screen(pair[0], pair[1]);
    const int width = PanelLayoutAt(pair[0]).size.cx;
    for (int grabX = 0; grabX < width; grabX += 7) {
      SCOPED_TRACE(testing::Message() << pair[0] << " to " << pair[1] << " dpi, held " << grabX
                                      << " px from the left");
      int dpi = pair[0];
      POINT grab = {grabX, 20};
      const auto walk = [&](int fromX, int toX) {
        int changes = 0;
        const int step = toX > fromX ? 1 : -1;
        for (int x = fromX; x != toX; x += step) {
          const POINT cursor = {x, 540};
          const SIZE size = PanelLayoutAt(dpi).size;
          const RECT wanted = {x - grab.x, cursor.y - grab.y, x - grab.x + size.cx,
                               cursor.y - grab.y + size.cy};
          RECT rect = PanelInDrag(wanted, screen.Under(cursor), screen.Holding(wanted));
          const int windowsDpi = screen.Holding(rect).dpi;
          if (windowsDpi != dpi) {
            ++changes;
            // Windows' suggestion: the old place at the new size; a drag does not take it.
            const SIZE next = PanelLayoutAt(windowsDpi).size;
            const RECT suggested = {rect.left, rect.top, rect.left + next.cx, rect.top + next.cy};
            const PanelMove move = PanelAfterDpiChange(suggested, dpi, windowsDpi, true, cursor,
                                                       grab, screen.Under(cursor).rect);
            rect = move.rect;
            grab = move.grab;
            dpi = windowsDpi;
            EXPECT_EQ(screen.Holding(rect).dpi, dpi) << "at x = " << x << ": flips back";
            EXPECT_TRUE(screen.Clear(rect)) << "at x = " << x << ": a tie";
          }
          EXPECT_TRUE(PtInRect(&rect, cursor)) << "at x = " << x << ": off the cursor";
          if (::testing::Test::HasFailure()) return -1;
        }
        return changes;
      };
      EXPECT_EQ(walk(1920 - 400, 1920 + 400), 1) << "dragged right";
      EXPECT_EQ(dpi, pair[1]);
      EXPECT_EQ(walk(1920 + 400, 1920 - 400), 1) << "dragged back";
      EXPECT_EQ(dpi, pair[0]);
      if (::testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace velmora
