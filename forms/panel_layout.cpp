// The panel's layout at a DPI. See panel_layout.h.
#include "forms/panel_layout.h"

#include <algorithm>
#include <cstdlib>

#include "forms/design.h"
#include "system/dpi.h"
#include "toolkit/toolkit.h"

namespace velmora {

namespace {

// Designer layout, twips.
constexpr Layout kLabel1Layout = {120, 30, 1950, 255};
constexpr Layout kImage1Layout = {15, 0, 1995, 1005};
constexpr Layout kLabelkmLayout = {30, 765, 1905, 225};
constexpr Layout kLablethLayout = {45, 495, 1815, 225};
constexpr Layout kErLayout = {150, 240, 1635, 210};

}  // namespace

PanelLayout PanelLayoutAt(int dpi) noexcept {
  const RECT panel = PixelsAt({0, 0, kForm1Width, kForm1Height}, dpi);
  // The designer let the title and the mouse area run past the right edge, where the window
  // cuts them anyway.
  const auto inPanel = [&panel](const RECT& r) {
    RECT clipped = {};
    IntersectRect(&clipped, &r, &panel);
    return clipped;
  };
  PanelLayout layout = {};
  layout.size = {panel.right, panel.bottom};
  layout.label1 = inPanel(PixelsAt(kLabel1Layout, dpi));
  layout.er = inPanel(PixelsAt(kErLayout, dpi));
  layout.lableth = inPanel(PixelsAt(kLablethLayout, dpi));
  layout.labelkm = inPanel(PixelsAt(kLabelkmLayout, dpi));
  layout.image1 = inPanel(PixelsAt(kImage1Layout, dpi));
  return layout;
}

namespace {

// How far [low, high) moves for more than half of it to lie in [lowest, highest); none when it
// already does or is longer than that.
LONG ShiftForLargerPart(LONG low, LONG high, LONG lowest, LONG highest) noexcept {
  const LONG length = high - low;
  const LONG more = length / 2 + 1;
  if (length > highest - lowest) return 0;
  if (std::min(high, highest) - std::max(low, lowest) >= more) return 0;
  return low < lowest ? lowest + more - high : highest - more - low;
}

// How far [low, high) moves to lie in [lowest, highest) whole, where it fits.
LONG ShiftInside(LONG low, LONG high, LONG lowest, LONG highest) noexcept {
  if (high - low > highest - lowest) return 0;
  if (low < lowest) return lowest - low;
  return high > highest ? highest - high : 0;
}

LONG Overlap(LONG low, LONG high, LONG lowest, LONG highest) noexcept {
  return std::max<LONG>(0, std::min(high, highest) - std::max(low, lowest));
}

}  // namespace

RECT LargerPartOn(const RECT& rect, const RECT& monitor) noexcept {
  RECT moved = rect;
  OffsetRect(&moved, ShiftForLargerPart(rect.left, rect.right, monitor.left, monitor.right),
             ShiftForLargerPart(rect.top, rect.bottom, monitor.top, monitor.bottom));
  // More than half each way may still be less than half the area (near a corner where four
  // monitors meet): then the direction that needs the shorter way goes inside whole.
  const LONG width = moved.right - moved.left;
  const LONG height = moved.bottom - moved.top;
  const long long held =
      static_cast<long long>(Overlap(moved.left, moved.right, monitor.left, monitor.right)) *
      Overlap(moved.top, moved.bottom, monitor.top, monitor.bottom);
  if (2 * held > static_cast<long long>(width) * height) return moved;
  const LONG dx = ShiftInside(moved.left, moved.right, monitor.left, monitor.right);
  const LONG dy = ShiftInside(moved.top, moved.bottom, monitor.top, monitor.bottom);
  if (dx != 0 && (dy == 0 || std::abs(dx) <= std::abs(dy))) {
    OffsetRect(&moved, dx, 0);
  } else {
    OffsetRect(&moved, 0, dy);
  }
  return moved;
}

RECT PanelInDrag(const RECT& wanted, const MonitorView& cursorMonitor,
                 const MonitorView& wantedMonitor) noexcept {
  if (cursorMonitor.dpi == wantedMonitor.dpi) return wanted;
  return LargerPartOn(wanted, cursorMonitor.rect);
}

namespace {

MonitorView ViewOf(HMONITOR monitor) noexcept {
  MONITORINFO info = {};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoW(monitor, &info)) return {{0, 0, 0, 0}, 0};
  return {info.rcMonitor, MonitorDpi(monitor)};
}

}  // namespace

RECT PanelInDragOnScreen(const RECT& wanted, POINT cursor) noexcept {
  const HMONITOR under = MonitorFromPoint(cursor, MONITOR_DEFAULTTONEAREST);
  const HMONITOR most = MonitorFromRect(&wanted, MONITOR_DEFAULTTONEAREST);
  if (under == most) return wanted;
  return PanelInDrag(wanted, ViewOf(under), ViewOf(most));
}

RECT MonitorRectAt(POINT point) noexcept {
  return ViewOf(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST)).rect;
}

RECT WorkAreaHolding(const RECT& rect) noexcept {
  MONITORINFO info = {};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoW(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &info)) return rect;
  return info.rcWork;
}

PanelMove PanelAfterDpiChange(int oldDpi, int newDpi, POINT cursor, POINT grab,
                              const RECT& cursorMonitor) noexcept {
  const SIZE size = PanelLayoutAt(newDpi).size;
  const POINT scaled =
      oldDpi > 0 ? POINT{MulDiv(grab.x, newDpi, oldDpi), MulDiv(grab.y, newDpi, oldDpi)} : grab;
  const RECT underCursor = {cursor.x - scaled.x, cursor.y - scaled.y,
                            cursor.x - scaled.x + size.cx, cursor.y - scaled.y + size.cy};
  PanelMove move = {LargerPartOn(underCursor, cursorMonitor), {}};
  move.grab = {cursor.x - move.rect.left, cursor.y - move.rect.top};
  return move;
}

namespace {

// Where [low, high) starts again at `length`, from `from`: flush against the edge of
// [lowest, highest) it touched or crossed, the low one first, and inside.
LONG KeptStart(LONG low, LONG high, LONG from, LONG length, LONG lowest, LONG highest) noexcept {
  LONG start = from;
  if (high >= highest) start = highest - length;
  if (low <= lowest) start = lowest;
  return std::max(lowest, std::min(start, highest - length));
}

}  // namespace

RECT PanelKeptOnItsMonitor(const RECT& panel, POINT from, SIZE size,
                           const RECT& workArea) noexcept {
  const LONG left =
      KeptStart(panel.left, panel.right, from.x, size.cx, workArea.left, workArea.right);
  const LONG top =
      KeptStart(panel.top, panel.bottom, from.y, size.cy, workArea.top, workArea.bottom);
  return {left, top, left + size.cx, top + size.cy};
}

}  // namespace velmora
