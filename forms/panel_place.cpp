// Where the panel and the dialog go. See panel_place.h.
#include "forms/panel_place.h"

#include "forms/design.h"

namespace velmora {

// Computes screen rectangles for the panel and the dialog beside it. PanelPlace turns
// PanelCorner's twips corner into pixels and clamps it into the work area. BesidePanel and
// DialogPlace place the dialog relative to the panel, and DialogPlace falls back to BesidePanel
// when no side of the panel fits. Each clamp tests the right and bottom edges before the left and
// top ones, so the left and top edges win when a rectangle is larger than the area.
TwipsPoint PanelCorner(double screenWidth, double screenHeight, double width, double height,
                       double twipsPerPixel) {
  // The right margin is twipsPerPixel twips, which is one pixel in the horizontal scale.
  return {screenWidth - width - twipsPerPixel, screenHeight - height - kPanelBottomMargin};
}

PixelRect PanelPlace(int screenWidth, int screenHeight, int width, int height,
                     double twipsPerPixelX, double twipsPerPixelY, const PixelRect& workArea) {
  const TwipsPoint corner =
      PanelCorner(screenWidth * twipsPerPixelX, screenHeight * twipsPerPixelY,
                  width * twipsPerPixelX, height * twipsPerPixelY, twipsPerPixelX);
  int left = PixelsFromTwips(corner.left, twipsPerPixelX);
  int top = PixelsFromTwips(corner.top, twipsPerPixelY);
  // Right and bottom first, left and top after: a 1200-pixel panel in a 1000-pixel-wide area ends
  // with left at workArea.left.
  if (left + width > workArea.right) left = workArea.right - width;
  if (top + height > workArea.bottom) top = workArea.bottom - height;
  if (left < workArea.left) left = workArea.left;
  if (top < workArea.top) top = workArea.top;
  return {left, top, left + width, top + height};
}

PixelRect PanelAfterDesktopChange(const PixelRect& panel, bool dragged, bool onAMonitor,
                                  const PixelRect& corner) {
  // An undragged panel always returns to the corner, even when it is still on a monitor.
  return dragged && onAMonitor ? panel : corner;
}

PixelRect BesidePanel(const PixelRect& panel, int width, int height, const PixelRect& workArea) {
  int left = panel.left + ((panel.right - panel.left) - width) / 2;
  int top = panel.top - height;
  // Only when below also sticks out of the bottom does the next line centre the window on the
  // panel's row.
  if (top < workArea.top) top = panel.bottom;
  if (top + height > workArea.bottom) top = panel.top + ((panel.bottom - panel.top) - height) / 2;
  if (left + width > workArea.right) left = workArea.right - width;
  if (top + height > workArea.bottom) top = workArea.bottom - height;
  if (left < workArea.left) left = workArea.left;
  if (top < workArea.top) top = workArea.top;
  return {left, top, left + width, top + height};
}

namespace {

int Inside(int start, int length, int lowest, int highest) {
  // Example: start 900, length 200, range [0, 1000): 1100 exceeds 1000, so start becomes 800.
  if (start + length > highest) start = highest - length;
  return start < lowest ? lowest : start;
}

}  // namespace

PixelRect DialogPlace(int left, int top, int width, int height, const PixelRect& panel,
                      const PixelRect& workArea) {
  left = Inside(left, width, workArea.left, workArea.right);
  top = Inside(top, height, workArea.top, workArea.bottom);
  // Strict comparisons, so a dialog that only touches an edge of the panel does not count as over
  // it.
  const bool overPanel = panel.left < panel.right && panel.top < panel.bottom &&
                         left < panel.right && panel.left < left + width && top < panel.bottom &&
                         panel.top < top + height;
  if (!overPanel) return {left, top, left + width, top + height};
  struct Way {
    int left, top;
  };
  // Each way keeps the other coordinate of the clamped place, in the order above, below, left,
  // right.
  const Way ways[] = {{left, panel.top - height},
                      {left, panel.bottom},
                      {panel.left - width, top},
                      {panel.right, top}};
  const Way* best = nullptr;
  int bestLength = 0;
  for (const Way& way : ways) {
    const bool fits = way.left >= workArea.left && way.left + width <= workArea.right &&
                      way.top >= workArea.top && way.top + height <= workArea.bottom;
    // Distance is horizontal plus vertical; the strict less-than keeps the earlier way on a tie.
    const int length = (way.left > left ? way.left - left : left - way.left) +
                       (way.top > top ? way.top - top : top - way.top);
    if (fits && (best == nullptr || length < bestLength)) {
      best = &way;
      bestLength = length;
    }
  }
  if (best == nullptr) return BesidePanel(panel, width, height, workArea);
  return {best->left, best->top, best->left + width, best->top + height};
}

}  // namespace velmora
