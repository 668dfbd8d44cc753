// Twips and pixels. Window geometry is held in twips (1/1440 inch); the screen has
// 1440 / dpi twips per pixel (15 at 96 dpi, 12 at 120 dpi).
#pragma once

#include <cstdint>

namespace velmora {

double TwipsPerPixelFromDpi(int dpi);

// Whole pixels for a length in twips, halves to the even neighbour.
int PixelsFromTwips(double twips, double twipsPerPixel);

struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Button mask of a mouse message's wParam: 1 left, 2 right, 4 middle; an X button adds 8 so
// that "the left button alone" is exactly 1.
int ButtonMask(std::uintptr_t keyState);
// Shift mask of a mouse message's wParam (1 Shift, 2 Ctrl) plus 4 when Alt is down.
int ShiftMask(std::uintptr_t keyState, bool altDown);

}  // namespace velmora
