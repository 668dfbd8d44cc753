/*
 * Wires the settings file and the colour scheme to the program's windows through two adapters.
 * Form2Fields reads and writes the settings fields as Form2's check boxes and colour texts, and
 * WindowColours sends each colour target to a Form1 or Form2 control. Each routine builds these
 * adapters, passes Form1's Tag as the folder along with the global Distance, and records what
 * happened in Form1's SettingsFile. FindSettingsFolder has to run first, since every other routine
 * reads the folder from Tag.
 */
#include "windows/apistuff.h"

#include <windows.h>

#include "odometer/travel.h"
#include "settings/held_file.h"
#include "settings/settings_file.h"
#include "settings/windows_directory.h"
#include "windows/constants.h"
#include "windows/form1.h"
#include "windows/form2.h"
#include "windows/locale.h"

namespace velmora {

namespace {

// The settings fields are Form2's controls; every access goes through the loaded form.
class Form2Fields final : public SettingsFields {
 public:
  // Each access calls GetForm2() again instead of holding the form, so the adapter keeps no state
  // of its own.
  int Check1() const override { return GetForm2().Check1.Value(); }
  void SetCheck1(int value) override { GetForm2().Check1.SetValue(value); }
  int Check2() const override { return GetForm2().Check2.Value(); }
  void SetCheck2(int value) override { GetForm2().Check2.SetValue(value); }
  std::string Text(int index) const override { return GetForm2().ColourText(index).Text(); }
  void SetText(int index, const std::string& text) override {
    GetForm2().ColourText(index).SetText(text);
  }
};

class WindowColours final : public ColourTargets {
 public:
  // A target that is not one of the listed cases paints nothing.
  void SetColour(ColourTarget target, Colour colour) override {
    switch (target) {
      case ColourTarget::kMainBackground: GetForm1().SetBackColor(colour); break;
      case ColourTarget::kBackgroundSwatch: GetForm2().Shape1.SetFillColor(colour); break;
      case ColourTarget::kTextSwatch: GetForm2().Shape2.SetFillColor(colour); break;
      case ColourTarget::kTitleText: GetForm1().Label1.SetForeColor(colour); break;
      case ColourTarget::kCoordinatesText: GetForm1().er.SetForeColor(colour); break;
      case ColourTarget::kPixelsText: GetForm1().lableth.SetForeColor(colour); break;
      case ColourTarget::kKilometresText: GetForm1().labelkm.SetForeColor(colour); break;
    }
  }
};

}  // namespace

void FindSettingsFolder() {
  GetForm1().SetTag(SettingsFolderFrom(WindowsDirectory()));
}

void LoadSettings(bool* wroteDefaults) {
  Form2Fields fields;
  WindowColours colours;
  Form1& form1 = GetForm1();
  const LoadResult result = LoadSettings(form1.Tag(), fields, Distance, colours,
                                         UserDecimalSeparator(), wroteDefaults);
  form1.SettingsFile().Loaded(result, Distance);
  // Fields that no load has filled hold no colour texts, which paint black on black.
  if (form1.SettingsFile().Source() == FieldsSource::kStartValues) {
    ApplyDefaultColours(colours, UserDecimalSeparator());
  }
}

bool LoadSettingsAtStart(bool* wroteDefaults) {
  const SettingsFileState& file = GetForm1().SettingsFile();
  bool wrote = false;
  // A try counts as held while the fields still hold their start values, so RetryWhileHeld tries
  // again until the patience runs out.
  const auto attempt = [&file, &wrote] {
    bool wroteNow = false;
    LoadSettings(&wroteNow);
    // The default file written by one try and held by a scanner at the next is still this run's.
    wrote = wrote || wroteNow;
    return file.Source() == FieldsSource::kStartValues ? FileTry::kHeld : FileTry::kDone;
  };
  const bool read =
      RetryWhileHeld(attempt, kStartLoadPatience, kStartLoadPause) == FileTry::kDone;
  // A null wroteDefaults is allowed, and the result is then only returned.
  if (wroteDefaults != nullptr) *wroteDefaults = wrote;
  return read;
}

bool LoadHeldSettings() {
  Form2Fields fields;
  Form1& form1 = GetForm1();
  std::int32_t stored = 0;
  const LoadResult result = ReadSettings(form1.Tag(), fields, stored, UserDecimalSeparator());
  // An unread file leaves Distance, the file state and the colours as they were.
  if (result == LoadResult::kNotRead) return false;
  Distance = TotalAfterLateRead(fields.Check1(), stored, Distance);
  form1.SettingsFile().Loaded(result, stored);
  WindowColours colours;
  // A late read stops at a component that overflows, while ApplyColours below clamps it instead.
  ApplyColours(fields, colours, ComponentOverflow::kStop);
  return true;
}

bool SaveSettings() {
  const Form2Fields fields;
  Form1& form1 = GetForm1();
  SettingsFileState& file = form1.SettingsFile();
  // The file state takes the new Distance only after a successful write.
  if (!SaveSettings(form1.Tag(), fields, Distance, file.Source())) return false;
  file.Saved(Distance);
  return true;
}

void ApplyColours() {
  const Form2Fields fields;
  WindowColours colours;
  ApplyColours(fields, colours, ComponentOverflow::kClamp);
}

// Tag already ends in a backslash, so the file name is appended directly.
std::string SettingsFilePath() { return GetForm1().Tag() + kSettingsFileName; }

}  // namespace velmora
