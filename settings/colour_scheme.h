// The colour scheme: six component texts become a background and a text colour, painted on
// the main window, its four labels and the dialog's two swatches.
#pragma once

#include <optional>
#include <string>

#include "odometer/colour.h"
#include "settings/settings_fields.h"

namespace velmora {

// In the order they are painted.
enum class ColourTarget {
  kMainBackground,    // Form1's BackColor: background colour
  kBackgroundSwatch,  // Form2's Shape1: background colour
  kTextSwatch,        // Form2's Shape2: text colour
  kTitleText,         // Form1's Label1
  kCoordinatesText,   // Form1's er
  kPixelsText,        // Form1's lableth
  kKilometresText,    // Form1's labelkm
};
constexpr int kColourTargetCount = 7;

class ColourTargets {
 public:
  virtual void SetColour(ColourTarget target, Colour colour) = 0;

 protected:
  ~ColourTargets() = default;
};

// What a component that does not fit 16 bits does.
enum class ComponentOverflow {
  // Settings load: the painting stops at that target; the targets before it keep their new
  // colour, the later ones their old one.
  kStop,
  // The "<>" button: a value beyond the signed 16-bit range (on either side, or beyond the
  // double range) is taken as one more case of "above 255" and counts as 255, so the press
  // always paints all seven targets and never stops half-way.
  kClamp,
};

// Component from a text: numeric value rounded half-to-even into a signed 16-bit value; a
// negative one counts as 0 (the darkest the component can be) and one above 255 as 255.
// Empty when it does not fit 16 bits (32767.5 already does not).
std::optional<int> ColourComponent(const std::string& text);

// Red, green and blue texts into a colour; empty when a component does not fit 16 bits.
std::optional<Colour> ComposeColour(const std::string& red, const std::string& green,
                                    const std::string& blue);

// Paints the seven targets in order; returns how many were painted (7 when all were).
int ApplyColours(const SettingsFields& fields, ColourTargets& targets, ComponentOverflow overflow);

}  // namespace velmora
