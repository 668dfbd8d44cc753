#include "forms/apistuff.h"

#include <windows.h>

#include "odometer/travel.h"
#include "settings/held_file.h"
#include "settings/settings_file.h"
#include "settings/windows_directory.h"
#include "toolkit/constants.h"
#include "forms/form1.h"
#include "forms/form2.h"
#include "toolkit/locale.h"

namespace velmora {

namespace {

// The settings fields are Form2's controls; every access goes through the loaded form.
class Form2Fields final : public SettingsFields {
 public:
  int Check(int index) const override { return GetForm2().CheckBoxOf(index).Value(); }
  void SetCheck(int index, int value) override { GetForm2().CheckBoxOf(index).SetValue(value); }
  std::string Text(int index) const override { return GetForm2().ColourText(index).Text(); }
  void SetText(int index, const std::string& text) override {
    GetForm2().ColourText(index).SetText(text);
  }
};

class WindowColours final : public ColourTargets {
 public:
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

namespace {

// LoadSettings, with what the load made of the file.
LoadResult LoadAndTell(bool* wroteDefaults) {
  Form2Fields fields;
  WindowColours colours;
  Form1& form1 = GetForm1();
  SettingsFileState& file = form1.SettingsFile();
  // Until a load has read the file, the travel counted so far is this run's alone (none at the
  // start-up's first load): once read, it goes on top of the stored total, which is 0 when the
  // file holds no count the reader takes. A later load (Storno) takes the file's total, and
  // one that finds no count leaves the total as it is.
  const bool firstRead = file.Source() == FieldsSource::kStartValues;
  const std::int32_t counted = form1.Total();
  std::int32_t stored = firstRead ? 0 : counted;
  const LoadResult result = LoadSettings(form1.Tag(), fields, stored, colours,
                                         UserDecimalSeparator(), wroteDefaults);
  if (firstRead) {
    if (result != LoadResult::kNotRead) ApplyLateRead(form1, stored);
  } else {
    form1.SetTotal(stored);
  }
  file.Loaded(result, stored);
  // Fields that no load has filled hold no colour texts, which paint black on black.
  if (file.Source() != FieldsSource::kSettingsFile) {
    ApplyDefaultColours(colours, UserDecimalSeparator());
  }
  return result;
}

}  // namespace

bool LoadSettings(bool* wroteDefaults) {
  LoadAndTell(wroteDefaults);
  return GetForm1().SettingsFile().Source() == FieldsSource::kSettingsFile;
}

bool LoadSettingsAtStart(StartFile* found) {
  bool wrote = false;
  bool noneMade = false;
  const auto attempt = [&wrote, &noneMade] {
    bool wroteNow = false;
    const LoadResult result = LoadAndTell(&wroteNow);
    // The default file written by one try and held by a scanner at the next is still this run's.
    wrote = wrote || wroteNow;
    noneMade = result == LoadResult::kDefaults;
    const bool read = GetForm1().SettingsFile().Source() == FieldsSource::kSettingsFile;
    return read ? FileTry::kDone : FileTry::kHeld;
  };
  const bool read =
      RetryWhileHeld(attempt, kStartLoadPatience, kStartLoadPause) == FileTry::kDone;
  if (found != nullptr) {
    *found = wrote ? StartFile::kWroteDefaults
                   : noneMade ? StartFile::kNoneMade : StartFile::kFound;
  }
  return read;
}

bool SaveSettings() {
  const Form2Fields fields;
  Form1& form1 = GetForm1();
  const std::int32_t total = form1.Total();
  SettingsFileState& file = form1.SettingsFile();
  if (!SaveSettings(form1.Tag(), fields, total, file.Source())) return false;
  file.Saved(total);
  return true;
}

void ApplyColours() {
  const Form2Fields fields;
  WindowColours colours;
  ApplyColours(fields, colours, ComponentOverflow::kClamp);
}

std::string SettingsFilePath() { return GetForm1().Tag() + kSettingsFileName; }

}  // namespace velmora
