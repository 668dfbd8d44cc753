// Twips and pixels, and where the panel and the dialog go. See geometry.h.
#include "toolkit/geometry.h"

#include <windows.h>

#include "odometer/conversions.h"
#include "toolkit/constants.h"

namespace velmora {

double TwipsPerPixelFromDpi(int dpi) {
  return dpi > 0 ? kTwipsPerInch / dpi : 15.0;
}

int PixelsFromTwips(double twips, double twipsPerPixel) {
  return RoundToInt32(twips / twipsPerPixel).value_or(0);
}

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

int ButtonMask(std::uintptr_t keyState) {
  int mask = 0;
  if (keyState & MK_LBUTTON) mask |= 1;
  if (keyState & MK_RBUTTON) mask |= 2;
  if (keyState & MK_MBUTTON) mask |= 4;
  if (keyState & (MK_XBUTTON1 | MK_XBUTTON2)) mask |= 8;
  return mask;
}

int ShiftMask(std::uintptr_t keyState, bool altDown) {
  int mask = 0;
  if (keyState & MK_SHIFT) mask |= 1;
  if (keyState & MK_CONTROL) mask |= 2;
  if (altDown) mask |= 4;
  return mask;
}

}  // namespace velmora
