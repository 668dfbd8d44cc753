// Plain stand-ins for the settings dialog's controls and for the painted elements, shared by
// the settings tests and the fuzz target.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "settings/colour_scheme.h"
#include "settings/settings_fields.h"

namespace velmora::testing {

struct PlainFields final : SettingsFields {
  int check1 = 0;
  int check2 = 0;
  std::array<std::string, 6> texts;  // Text1 .. Text6
  mutable int textReads = 0;

  PlainFields() = default;
  PlainFields(int keepCount, int startHidden, std::array<std::string, 6> colourTexts)
      : check1(keepCount), check2(startHidden), texts(std::move(colourTexts)) {}

  int Check1() const override { return check1; }
  void SetCheck1(int value) override { check1 = value; }
  int Check2() const override { return check2; }
  void SetCheck2(int value) override { check2 = value; }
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
