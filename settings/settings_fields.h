// The persisted options. While the program runs they are held by the settings dialog's controls
// (its check boxes and colour texts); the settings file and the colour scheme reach them only
// through this interface, so both work the same on a plain object in the tests. The check boxes
// and the texts are numbered from 1 as in the table of keys (settings/settings_keys.h).
#pragma once

#include <string>

namespace velmora {

class SettingsFields {
 public:
  // Check box 1 to kCheckCount: 0 or 1.
  virtual int Check(int index) const = 0;
  virtual void SetCheck(int index, int value) = 0;
  // Colour components as typed: 1 to 3 background red, green, blue; 4 to 6 text red, green, blue.
  virtual std::string Text(int index) const = 0;
  virtual void SetText(int index, const std::string& text) = 0;

 protected:
  ~SettingsFields() = default;
};

}  // namespace velmora
