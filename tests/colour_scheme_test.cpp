// The colour scheme: the component texts read, clamped and composed, and painted where each colour
// goes.
#include "settings/colour_scheme.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/settings_doubles.h"

namespace velmora {
namespace {

using testing::PlainFields;
using testing::RecordingTargets;

constexpr Colour kDefaultBackground = 0x0000BF00;  // red 0, green 191, blue 0
constexpr Colour kDefaultText = 0x00003278;        // red 120, green 50, blue 0

TEST(ColourComponent, RoundsHalfToEvenAndClampsIntoAByte) {
  const struct { const char* text; std::optional<int> component; } cases[] = {
      {"0", 0}, {"191", 191}, {"255", 255},
      {"", 0}, {"abc", 0},                   // no number: black
      {"256", 255}, {"999", 255}, {"32767", 255},
      {"12.5", 12}, {"13.5", 14}, {"254.5", 254}, {"255.5", 255},
      {"7a", 7}, {" 12", 12}, {"1e2", 100}, {"0,9", 0},  // "," is not a decimal point here
      {"-5", 0}, {"-0.5", 0}, {"-32768", 0}, {"-32768.5", 0},  // negative: 0
      {"32767.5", std::nullopt}, {"40000", std::nullopt},     // beyond 16 bits
      {"-32769", std::nullopt}, {"1e400", std::nullopt},      // ... and beyond a double
  };
  for (const auto& c : cases) EXPECT_EQ(ColourComponent(c.text), c.component) << c.text;
}

TEST(ComposeColour, RedInTheLowByte) {
  EXPECT_EQ(ComposeColour("0", "191", "0"), kDefaultBackground);
  EXPECT_EQ(ComposeColour("120", "50", "0"), kDefaultText);
  EXPECT_EQ(ComposeColour("1", "2", "3"), Colour{0x00030201});
  EXPECT_EQ(ComposeColour("999", "999", "999"), Colour{0x00FFFFFF});  // top byte stays 0
  EXPECT_EQ(ComposeColour("", "", ""), Colour{0});
  EXPECT_EQ(ComposeColour("1", "2", "40000"), std::nullopt);
}

PlainFields DefaultFields() {
  PlainFields fields;
  fields.texts = {"0", "191", "0", "120", "50", "0"};
  return fields;
}

TEST(ApplyColours, PaintsTheSevenTargetsInOrder) {
  PlainFields fields = DefaultFields();
  RecordingTargets targets;
  EXPECT_EQ(ApplyColours(fields, targets, ComponentOverflow::kStop), kColourTargetCount);
  const std::vector<std::pair<ColourTarget, Colour>> expected = {
      {ColourTarget::kMainBackground, kDefaultBackground},
      {ColourTarget::kBackgroundSwatch, kDefaultBackground},
      {ColourTarget::kTextSwatch, kDefaultText},
      {ColourTarget::kTitleText, kDefaultText},
      {ColourTarget::kCoordinatesText, kDefaultText},
      {ColourTarget::kPixelsText, kDefaultText},
      {ColourTarget::kKilometresText, kDefaultText},
  };
  EXPECT_EQ(targets.painted, expected);
  // Every target reads its three texts afresh.
  EXPECT_EQ(fields.textReads, 3 * kColourTargetCount);
}

// A component beyond 16 bits: a load stops at the first target that needs it, the "<>" button
// counts it as 255 and paints everything.
TEST(ApplyColours, OverflowStopsTheLoadAndIsClampedByTheButton) {
  const struct {
    int index;              // which of Text1..Text6 overflows
    const char* value;
    ComponentOverflow overflow;
    int painted;
    Colour background, text;  // the colours of the targets that were painted
  } cases[] = {
      {4, "40000", ComponentOverflow::kStop, 2, kDefaultBackground, 0},
      {6, "1e9", ComponentOverflow::kStop, 2, kDefaultBackground, 0},
      {2, "40000", ComponentOverflow::kStop, 0, 0, 0},
      {4, "40000", ComponentOverflow::kClamp, 7, kDefaultBackground, 0x000032FF},
      {2, "-40000", ComponentOverflow::kClamp, 7, 0x0000FF00, kDefaultText},
      {3, "1e400", ComponentOverflow::kClamp, 7, 0x00FFBF00, kDefaultText},
  };
  for (const auto& c : cases) {
    PlainFields fields = DefaultFields();
    fields.texts[c.index - 1] = c.value;
    RecordingTargets targets;
    EXPECT_EQ(ApplyColours(fields, targets, c.overflow), c.painted) << c.index << c.value;
    ASSERT_EQ(targets.painted.size(), static_cast<std::size_t>(c.painted));
    for (std::size_t i = 0; i < targets.painted.size(); ++i) {
      EXPECT_EQ(targets.painted[i].first, static_cast<ColourTarget>(i));
      EXPECT_EQ(targets.painted[i].second, i < 2 ? c.background : c.text) << i;
    }
  }
}

}  // namespace
}  // namespace velmora
