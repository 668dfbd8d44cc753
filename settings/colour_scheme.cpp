// The colour scheme: component texts to colours, and where they are painted. See
// colour_scheme.h.
#include "settings/colour_scheme.h"

#include "odometer/conversions.h"

namespace velmora {
namespace {

constexpr int kComponentMax = 255;

// Text indices of a colour's red component; green and blue follow.
constexpr int kBackgroundRedText = 1;
constexpr int kTextRedText = 4;

int RedTextOf(ColourTarget target) {
  switch (target) {
    case ColourTarget::kMainBackground:
    case ColourTarget::kBackgroundSwatch:
      return kBackgroundRedText;
    default:
      return kTextRedText;
  }
}

int ClampToByte(int value) {
  if (value < 0) return 0;
  return value > kComponentMax ? kComponentMax : value;
}

Colour FromComponents(int red, int green, int blue) {
  return static_cast<Colour>(red) | static_cast<Colour>(green) << 8 |
         static_cast<Colour>(blue) << 16;
}

}  // namespace

std::optional<int> ColourComponent(const std::string& text) {
  const auto value = NumericValue(text);
  if (!value) return std::nullopt;
  const auto component = RoundToInt16(*value);
  if (!component) return std::nullopt;
  return ClampToByte(*component);
}

std::optional<Colour> ComposeColour(const std::string& red, const std::string& green,
                                    const std::string& blue) {
  const auto r = ColourComponent(red);
  const auto g = ColourComponent(green);
  const auto b = ColourComponent(blue);
  if (!r || !g || !b) return std::nullopt;
  return FromComponents(*r, *g, *b);
}

int ApplyColours(const SettingsFields& fields, ColourTargets& targets,
                 ComponentOverflow overflow) {
  for (int i = 0; i < kColourTargetCount; ++i) {
    const auto target = static_cast<ColourTarget>(i);
    const int red = RedTextOf(target);
    // The texts are read afresh for every target, as the painting always did.
    int components[3];
    for (int c = 0; c < 3; ++c) {
      const auto component = ColourComponent(fields.Text(red + c));
      if (component) {
        components[c] = *component;
      } else if (overflow == ComponentOverflow::kClamp) {
        components[c] = kComponentMax;
      } else {
        return i;
      }
    }
    targets.SetColour(target, FromComponents(components[0], components[1], components[2]));
  }
  return kColourTargetCount;
}

}  // namespace velmora
