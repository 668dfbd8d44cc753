// Where the panel and the dialog go. See panel_place.h.
#include "forms/panel_place.h"

#include "forms/design.h"

namespace velmora {

TwipsPoint PanelCorner(double screenWidth, double screenHeight, double width, double height,
                       double twipsPerPixel) {
  return {screenWidth - width - twipsPerPixel, screenHeight - height - kPanelBottomMargin};
}

PixelRect PanelPlace(int screenWidth, int screenHeight, int width, int height,
                     double twipsPerPixelX, double twipsPerPixelY, const PixelRect& workArea) {
  const TwipsPoint corner =
      PanelCorner(screenWidth * twipsPerPixelX, screenHeight * twipsPerPixelY,
                  width * twipsPerPixelX, height * twipsPerPixelY, twipsPerPixelX);
  int left = PixelsFromTwips(corner.left, twipsPerPixelX);
  int top = PixelsFromTwips(corner.top, twipsPerPixelY);
  if (left + width > workArea.right) left = workArea.right - width;
  if (top + height > workArea.bottom) top = workArea.bottom - height;
  if (left < workArea.left) left = workArea.left;
  if (top < workArea.top) top = workArea.top;
  return {left, top, left + width, top + height};
}

PixelRect PanelAfterDesktopChange(const PixelRect& panel, bool dragged, bool onAMonitor,
                                  const PixelRect& corner) {
  return dragged && onAMonitor ? panel : corner;
}

PixelRect BesidePanel(const PixelRect& panel, int width, int height, const PixelRect& workArea) {
  int left = panel.left + ((panel.right - panel.left) - width) / 2;
  int top = panel.top - height;
  if (top < workArea.top) top = panel.bottom;
  if (top + height > workArea.bottom) top = panel.top + ((panel.bottom - panel.top) - height) / 2;
  if (left + width > workArea.right) left = workArea.right - width;
  if (top + height > workArea.bottom) top = workArea.bottom - height;
  if (left < workArea.left) left = workArea.left;
  if (top < workArea.top) top = workArea.top;
  return {left, top, left + width, top + height};
}

}  // namespace velmora
