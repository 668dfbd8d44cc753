// Plain stand-ins for the settings dialog's controls and for the painted elements, shared by
// the settings tests and the fuzz target.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "settings/colour_scheme.h"
#include "settings/settings_fields.h"
#include "settings/settings_keys.h"

namespace velmora::testing {

// The fields as numbered in the table of keys: checks[0] is check box 1, texts[0] Text1. Given
// fewer values than there are check boxes, the rest start unticked.
struct PlainFields final : SettingsFields {
  std::array<int, kCheckCount> checks{};
  std::array<std::string, kTextCount> texts;
  mutable int textReads = 0;

  PlainFields() = default;
  PlainFields(std::array<int, kCheckCount> checkValues,
              std::array<std::string, kTextCount> colourTexts)
      : checks(checkValues), texts(std::move(colourTexts)) {}

  int Check(int index) const override { return checks.at(static_cast<std::size_t>(index - 1)); }
  void SetCheck(int index, int value) override {
    checks.at(static_cast<std::size_t>(index - 1)) = value;
  }
  std::string Text(int index) const override {
    ++textReads;
    return texts.at(static_cast<std::size_t>(index - 1));
  }
  void SetText(int index, const std::string& text) override {
    texts.at(static_cast<std::size_t>(index - 1)) = text;
  }
};

struct RecordingTargets final : ColourTargets {
  std::vector<std::pair<ColourTarget, Colour>> painted;

  void SetColour(ColourTarget target, Colour colour) override {
    painted.emplace_back(target, colour);
  }
};

}  // namespace velmora::testing
