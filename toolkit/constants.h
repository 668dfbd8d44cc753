// Named constants of the form toolkit: resources, the twip, the font, a text box's digits and a
// form's window states. Control ids and window class names are in control_ids.h.
#pragma once

#include <windows.h>

#include "odometer/colour.h"

namespace velmora {

// Resources.
inline constexpr int kIconResourceId = 1;
// The manifest that asks for the common controls 6, apart from the program's own (resource 1).
inline constexpr int kCommonControlsManifestId = 2;

// Geometry. The toolkit's unit is the twip, 1/1440 inch.
inline constexpr double kTwipsPerInch = 1440;
// Fonts: "MS Sans Serif" 8.25 pt, Central European character set. It is a bitmap font, drawn
// as designed only at 96 dpi; above that the TrueType face of the same design takes its place.
inline constexpr wchar_t kFontFace[] = L"MS Sans Serif";
inline constexpr wchar_t kTrueTypeFontFace[] = L"Microsoft Sans Serif";
inline constexpr int kBitmapFontDpi = 96;
inline constexpr int kFontSizeHundredthsPt = 825;
inline constexpr BYTE kCentralEuropeanCharset = 238;

// The digits on a text box's tint, dark whatever window text colour the theme has (white in a
// dark high-contrast theme would vanish on them).
inline constexpr Colour kTintTextColor = 0x00000000;  // black

// Window states of a form.
inline constexpr int kStateNormal = 0;
inline constexpr int kStateMinimized = 1;
inline constexpr int kStateMaximized = 2;

}  // namespace velmora
