// A colour as the program stores and paints it: 0x00BBGGRR, red in the low byte and the top
// byte 0, the layout of a Windows COLORREF. Here, at the bottom, so that the settings file and
// the window toolkit share it without either reaching into the other.
#pragma once

#include <cstdint>

namespace velmora {

using Colour = std::uint32_t;

}  // namespace velmora
