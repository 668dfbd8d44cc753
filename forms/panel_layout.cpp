// The panel's layout at a DPI. See panel_layout.h.
#include "forms/panel_layout.h"

#include "toolkit/constants.h"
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

PanelMove PanelAfterDpiChange(const RECT& suggested, int oldDpi, int newDpi, bool dragging,
                              POINT cursor, POINT grab) noexcept {
  const SIZE size = PanelLayoutAt(newDpi).size;
  PanelMove move = {
      {suggested.left, suggested.top, suggested.left + size.cx, suggested.top + size.cy}, grab};
  if (!dragging || oldDpi <= 0) return move;
  move.grab = {MulDiv(grab.x, newDpi, oldDpi), MulDiv(grab.y, newDpi, oldDpi)};
  move.rect = {cursor.x - move.grab.x, cursor.y - move.grab.y, cursor.x - move.grab.x + size.cx,
               cursor.y - move.grab.y + size.cy};
  return move;
}

}  // namespace velmora
