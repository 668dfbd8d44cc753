// APIStuff: the settings file and the colours wired to what the panel passes in
// (SettingsOwner). See apistuff.h.
#include "forms/apistuff.h"

#include <windows.h>

#include <optional>

#include "odometer/travel.h"
#include "settings/held_file.h"
#include "settings/settings_file.h"
#include "settings/windows_directory.h"
#include "system/panel_timers.h"
#include "toolkit/locale.h"

namespace velmora {

std::string FindSettingsFolder() { return SettingsFolderFrom(WindowsDirectory()); }

namespace {

// LoadSettings, with what the load made of the file.
LoadResult LoadAndTell(SettingsOwner& owner, bool* wroteDefaults) {
  SettingsFileState& file = owner.File();
  // Until a load has read the file, the travel counted so far is this run's alone (none at the
  // start-up's first load): once read, it goes on top of the stored total, which is 0 when the
  // file holds no count the reader takes. A later load (Storno) takes the file's total, and
  // one that finds no count leaves the total as it is.
  const bool firstRead = file.Source() == FieldsSource::kStartValues;
  const std::int32_t counted = owner.Total();
  std::int32_t stored = firstRead ? 0 : counted;
  SettingsFields& fields = owner.Fields();
  const LoadResult result =
      LoadSettings(owner.Folder(), fields, stored, UserDecimalSeparator(), wroteDefaults);
  if (firstRead) {
    if (result != LoadResult::kNotRead) owner.ApplyLateRead(stored);
  } else if (stored != counted) {
    // Only a total the file gave: setting back the figure read before the file would drop the
    // travel counted while it was read.
    owner.SetTotal(stored);
  }
  file.Loaded(result, stored, fields);
  if (result != LoadResult::kNotRead) owner.ApplySettings(SettingsMoment::kLoad);
  return result;
}

}  // namespace

bool LoadSettings(SettingsOwner& owner, bool* wroteDefaults) {
  LoadAndTell(owner, wroteDefaults);
  return owner.File().Source() == FieldsSource::kSettingsFile;
}

void LoadSettingsForStorno(SettingsOwner& owner, bool afterReset) {
  SettingsFileState& file = owner.File();
  if (LoadAndTell(owner, nullptr) != LoadResult::kNotRead ||
      file.Source() != FieldsSource::kSettingsFile) {
    return;
  }
  CopyFields(file.Fields(), owner.Fields());
  const std::optional<std::int32_t> stored = file.StoredDistance();
  if (afterReset && stored) owner.SetTotal(*stored);
  owner.ApplySettings(SettingsMoment::kLoad);
}

bool LoadSettingsAtStart(SettingsOwner& owner, StartFile* found) {
  SetDefaultFields(owner.Fields(), UserDecimalSeparator());
  bool wrote = false;
  bool noneMade = false;
  const auto attempt = [&owner, &wrote, &noneMade] {
    bool wroteNow = false;
    const LoadResult result = LoadAndTell(owner, &wroteNow);
    // The default file written by one try and held by a scanner at the next is still this run's.
    wrote = wrote || wroteNow;
    noneMade = result == LoadResult::kDefaults;
    const bool read = owner.File().Source() == FieldsSource::kSettingsFile;
    return read ? FileTry::kDone : FileTry::kHeld;
  };
  const bool read =
      RetryWhileHeld(attempt, kStartLoadPatience, kStartLoadPause) == FileTry::kDone;
  // A held file filled nothing: the panel shows the defaults the fields hold until a load reads it.
  if (!read) owner.ApplySettings(SettingsMoment::kLoad);
  if (found != nullptr) {
    *found = wrote ? StartFile::kWroteDefaults
                   : noneMade ? StartFile::kNoneMade : StartFile::kFound;
  }
  return read;
}

bool SaveSettings(SettingsOwner& owner) {
  const std::int32_t total = owner.Total();
  SettingsFileState& file = owner.File();
  const SettingsFields& fields = owner.Fields();
  if (!SaveSettings(owner.Folder(), fields, total, file.Source())) return false;
  file.Saved(total, fields);
  return true;
}

bool SaveTotal(SettingsOwner& owner) {
  const std::int32_t total = owner.Total();
  SettingsFileState& file = owner.File();
  if (!SaveSettings(owner.Folder(), file.Fields(), total, file.Source())) return false;
  file.SavedTotal(total);
  return true;
}

void ApplyColours(SettingsOwner& owner) {
  ApplyColours(owner.Fields(), owner.Colours(), ComponentOverflow::kClamp);
}

std::string SettingsFilePath(const SettingsOwner& owner) {
  return owner.Folder() + kSettingsFileName;
}

}  // namespace velmora
