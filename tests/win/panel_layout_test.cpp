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

// WM_DPICHANGED in the panel's own drag: the grab offset scales with the DPI and the panel goes
// under the cursor by it, wherever Windows suggested (a suggestion on the old monitor would flip
// it back at the edge), and then with its larger part onto the cursor's monitor where the scaled
// grab leaves it mostly off it.
TEST(PanelLayout, AfterADpiChangeInItsDragThePanelStaysUnderTheCursor) {
  const struct {
    const char* what;
    int oldDpi, newDpi;
    POINT cursor, grab;
    RECT cursorMonitor;
    RECT rect;
    POINT newGrab;
  } cases[] = {
      {"dragged onto a 200 % monitor: the grab doubles", 96, 192, {1930, 540}, {60, 30},
       kRightMonitor, {1810, 480, 2076, 614}, {120, 60}},
      {"dragged back onto 100 %: the grab halves", 192, 96, {1910, 540}, {120, 60}, kLeftMonitor,
       {1850, 510, 1983, 577}, {60, 30}},
      {"dragged onto 150 %", 96, 144, {2000, 700}, {50, 20}, kRightMonitor,
       {1925, 670, 2125, 770}, {75, 30}},
      // Held 100 px from its left, 133 px wide, the panel reaches 200 % with 67 px past the
      // edge: by the doubled grab only 100 of its 266 px would be on the new monitor, which
      // would give the old DPI back at the next move. It goes just far enough right (134 px
      // on the new monitor), the cursor 166 px from its left.
      {"the doubled grab would leave it mostly on the old monitor", 96, 192, {1954, 540},
       {100, 20}, kRightMonitor, {1788, 500, 2054, 634}, {166, 40}},
      {"and the way back", 192, 96, {1952, 540}, {166, 40}, kLeftMonitor,
       {1853, 520, 1986, 587}, {99, 20}},
  };
  for (const auto& c : cases) {
    const PanelMove move =
        PanelAfterDpiChange(c.oldDpi, c.newDpi, c.cursor, c.grab, c.cursorMonitor);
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
            const PanelMove move =
                PanelAfterDpiChange(dpi, windowsDpi, cursor, grab, screen.Under(cursor).rect);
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

// A scale change that is not the panel's own drag, on the left of two 1920 x 1080 monitors (the
// right one at 100 %), or a monitor gone: the panel at the new DPI's size stays wholly inside the
// work area of its monitor, flush against the edges it was flush against, from where Windows
// suggests (here: its old left and top). Wholly on the monitor whose DPI it took, no place asks
// for the other monitor's DPI, so the change ends there: grown from its left and top, the panel
// flush in the corner would stick out of the monitor (past the taskbar), and at 250 % lie mostly
// on the 100 % monitor, which gives it 96 dpi, then 240 again, and so on; at 200 % it would be a
// tie, 133 px on each.
TEST(PanelLayout, AScaleChangeNotItsDragKeepsThePanelOnItsMonitor) {
  constexpr RECT kCorner = {1787, 1013, 1920, 1080};  // flush in the corner at 100 %
  constexpr RECT kWork = kLeftMonitor;                 // the taskbar on the other monitor
  constexpr RECT kTaskbar48 = {0, 0, 1920, 1032};      // a 48 px taskbar at the bottom
  const struct {
    const char* what;
    RECT panel;
    POINT from;
    int dpi;  // the left monitor's now, which the panel takes
    RECT work;
    RECT at;
  } cases[] = {
      {"100 % to 150 %, flush in the corner: flush in it at the new size", kCorner, {1787, 1013},
       144, kWork, {1720, 980, 1920, 1080}},
      {"100 % to 250 % beside a 100 % monitor: wholly on its own", kCorner, {1787, 1013}, 240,
       kWork, {1588, 912, 1920, 1080}},
      {"100 % to 200 %: no tie with the other monitor", kCorner, {1787, 1013}, 192, kWork,
       {1654, 946, 1920, 1080}},
      {"150 % back to 100 %: still flush in the corner", {1720, 980, 1920, 1080}, {1720, 980}, 96,
       kWork, {1787, 1013, 1920, 1080}},
      {"flush against the left and top edges: stays so", {0, 0, 133, 67}, {0, 0}, 192, kWork,
       {0, 0, 266, 134}},
      {"in the middle: where Windows suggests", {800, 500, 933, 567}, {790, 490}, 144, kWork,
       {790, 490, 990, 590}},
      {"flush against the taskbar: flush against it", {1787, 965, 1920, 1032}, {1787, 965}, 144,
       kTaskbar48, {1720, 932, 1920, 1032}},
      {"over the taskbar: inside the work area", {1000, 1013, 1133, 1080}, {1000, 1013}, 144,
       kTaskbar48, {1000, 932, 1200, 1032}},
      {"the right monitor gone under a panel across the edge", {1850, 500, 1983, 567},
       {1850, 500}, 96, kWork, {1787, 500, 1920, 567}},
      {"larger than the work area: at its left and top", {10, 10, 143, 77}, {10, 10}, 240,
       {0, 0, 300, 150}, {0, 0, 332, 168}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const RECT at = PanelKeptOnItsMonitor(c.panel, c.from, PanelLayoutAt(c.dpi).size, c.work);
    EXPECT_EQ(at.left, c.at.left);
    EXPECT_EQ(at.top, c.at.top);
    EXPECT_EQ(at.right, c.at.right);
    EXPECT_EQ(at.bottom, c.at.bottom);
    const TwoMonitors screen(c.dpi, 96);
    EXPECT_EQ(screen.Holding(at).dpi, c.dpi) << "the place asks for another DPI";
    EXPECT_TRUE(screen.Clear(at)) << "a tie between the monitors";
  }
}

}  // namespace
}  // namespace velmora
