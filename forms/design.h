// The forms' design: Form1's and Form2's sizes in twips and their colours, beside the forms.
#pragma once

#include "odometer/colour.h"

namespace velmora {

// Form1: 1995 x 1005 twips (133 x 67 pixels at 96 dpi), design position 6165, 6840.
inline constexpr double kForm1Width = 1995;
inline constexpr double kForm1Height = 1005;
inline constexpr double kForm1DesignLeft = 6165;
inline constexpr double kForm1DesignTop = 6840;
// The panel's bottom edge stays this far above the bottom of the screen.
inline constexpr double kPanelBottomMargin = 500;
// Form2's client area. Its pages lie on top of each other, all of one size; the row of Ok and
// Storno sits under the lowest page, and the dialog ends a margin below that row.
inline constexpr double kForm2Width = 4650;
inline constexpr double kForm2PageWidth = 4400;
inline constexpr double kForm2PageHeight = 2600;
inline constexpr double kForm2LowestPageTop = 540;  // the page "Informace"
inline constexpr double kForm2ButtonRowGap = 70;
inline constexpr double kForm2ButtonHeight = 330;
inline constexpr double kForm2BottomMargin = 105;
inline constexpr double kForm2ButtonRowTop =
    kForm2LowestPageTop + kForm2PageHeight + kForm2ButtonRowGap;
inline constexpr double kForm2Height =
    kForm2ButtonRowTop + kForm2ButtonHeight + kForm2BottomMargin;

// Colours, 0x00BBGGRR.
inline constexpr Colour kForm1DesignBackColor = 0x0000C000;  // green 192
inline constexpr Colour kLabelDesignForeColor = 0x00000000;  // black
inline constexpr Colour kSwatchDesignColor = 0x00FFFFFF;     // white
inline constexpr Colour kTintRed = 0x00C0C0FF;
inline constexpr Colour kTintGreen = 0x00C0FFC0;
inline constexpr Colour kTintBlue = 0x00FFC0C0;

// System colours of the dialog's two lines (&H8000000C& and &H8000000E&).
inline constexpr int kLine1SysColour = 12;
inline constexpr int kLine2SysColour = 14;

// Text boxes take at most this many characters from the keyboard.
inline constexpr int kColourTextMaxLength = 3;

}  // namespace velmora
