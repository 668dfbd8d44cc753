// The panel as the dialog sees it (DialogPanel, SettingsOwner), held by plain objects: no window
// to open beside (the dialog opens where the system puts it), a total of 0 that nothing moves,
// and settings that take effect nowhere. A test that watches when they take effect overrides
// ApplySettings.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <utility>

#include "forms/apistuff.h"
#include "forms/form2.h"
#include "settings/settings_file_state.h"
#include "tests/support/settings_doubles.h"

namespace velmora::testing {

class PlainPanel : public DialogPanel, public SettingsOwner {
 public:
  explicit PlainPanel(std::string folder = {}) : folder_(std::move(folder)) {}

  HWND hWnd() const noexcept override { return nullptr; }
  void ShowCurrentTotal() noexcept override {}
  SettingsOwner& Settings() noexcept override { return *this; }
  const std::string& Folder() const noexcept override { return folder_; }
  SettingsFileState& File() noexcept override { return file_; }
  std::int32_t Total() noexcept override { return 0; }
  void SetTotal(std::int32_t) noexcept override {}
  void ApplyLateRead(std::int32_t) noexcept override {}
  SettingsFields& Fields() noexcept override { return fields_; }
  ColourTargets& Colours() noexcept override { return colours_; }
  void ApplySettings(SettingsMoment) noexcept override {}

 private:
  std::string folder_;
  SettingsFileState file_;
  PlainFields fields_;
  RecordingTargets colours_;
};

}  // namespace velmora::testing
