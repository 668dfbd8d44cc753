// Twips and pixels, and the mouse's button and shift masks. See geometry.h.
#include "toolkit/geometry.h"

#include <windows.h>

#include "odometer/conversions.h"
#include "toolkit/constants.h"

namespace velmora {

// Zero or a negative dpi, which a failed device query can give, falls back to 15, the 96 dpi
// value; otherwise 1440 / dpi, e.g. 12 at 120 dpi.
double TwipsPerPixelFromDpi(int dpi) {
  return dpi > 0 ? kTwipsPerInch / dpi : 15.0;
}

// A quotient RoundToInt32 gives no value for comes out as 0 pixels; 150 twips at 15 twips a pixel
// gives 10.
int PixelsFromTwips(double twips, double twipsPerPixel) {
  return RoundToInt32(twips / twipsPerPixel).value_or(0);
}

int ButtonMask(std::uintptr_t keyState) {
  int mask = 0;
  if (keyState & MK_LBUTTON) mask |= 1;
  if (keyState & MK_RBUTTON) mask |= 2;
  if (keyState & MK_MBUTTON) mask |= 4;
  // Both X buttons set the one bit 8, so the mask cannot tell them apart.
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
