// The eight persisted options. While the program runs they are held by the settings dialog's
// controls (two check boxes, six colour texts); the settings file and the colour scheme reach
// them only through this interface, so both work the same on a plain object in the tests.
#pragma once

#include <string>

namespace velmora {

class SettingsFields {
 public:
  // Keep the count across runs ("nulovat"): 0 or 1.
  virtual int Check1() const = 0;
  virtual void SetCheck1(int value) = 0;
  // Start hidden ("taskbar"): 0 or 1.
  virtual int Check2() const = 0;
  virtual void SetCheck2(int value) = 0;
  // Colour components as typed: 1 to 3 background red, green, blue; 4 to 6 text red, green, blue.
  virtual std::string Text(int index) const = 0;
  virtual void SetText(int index, const std::string& text) = 0;

 protected:
  ~SettingsFields() = default;
};

}  // namespace velmora
