// Twips and pixels. Window geometry is held in twips (1/1440 inch); the screen has
// 1440 / dpi twips per pixel (15 at 96 dpi, 12 at 120 dpi).
#pragma once

#include <cstdint>

namespace velmora {

double TwipsPerPixelFromDpi(int dpi);

// Whole pixels for a length in twips, halves to the even neighbour.
int PixelsFromTwips(double twips, double twipsPerPixel);

struct TwipsPoint {
  double left = 0;
  double top = 0;
};

// Where the panel goes: one pixel from the right edge of the screen and kPanelBottomMargin
// twips above its bottom edge. All lengths in twips.
TwipsPoint PanelCorner(double screenWidth, double screenHeight, double width, double height,
                       double twipsPerPixel);

struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Where a window of the given size opens beside the panel: centred on the panel's column, just
// above it, or just below it when there is no room above; moved inside `workArea` where it
// would stick out (the left and top edges win). Never over the panel where the screen leaves
// room: the panel floats above every other window and would hide that part of it.
PixelRect BesidePanel(const PixelRect& panel, int width, int height, const PixelRect& workArea);

// Button mask of a mouse message's wParam: 1 left, 2 right, 4 middle; an X button adds 8 so
// that "the left button alone" is exactly 1.
int ButtonMask(std::uintptr_t keyState);
// Shift mask of a mouse message's wParam (1 Shift, 2 Ctrl) plus 4 when Alt is down.
int ShiftMask(std::uintptr_t keyState, bool altDown);

}  // namespace velmora
