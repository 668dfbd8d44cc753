// APIStuff: the program's shared routines. They wire the settings file and the colour scheme to
// the windows through SettingsOwner, which the panel passes in: the settings folder (Form1's
// Tag), what the run knows of the file, the total (Form1's Total and SetTotal), the settings
// fields (Form2's controls) and where the colours go (Form1, its labels and Form2's swatches).
// No routine here reaches a form itself. The tray routines are tray/tray.h's.
#pragma once

#include <cstdint>
#include <string>

#include "settings/colour_scheme.h"
#include "settings/settings_fields.h"
#include "settings/settings_file_state.h"

namespace velmora {

// When the settings act on the windows.
enum class SettingsMoment {
  kLoad,  // a load filled the fields: the start-up's (the defaults when it could not read the
          // file), a late read, Storno
  kOk,    // the dialog's Ok wrote them
};

// What the routines work on; the panel implements it (forms/form1.cpp), which owns all of it.
class SettingsOwner {
 public:
  // The settings folder, with one trailing backslash.
  virtual const std::string& Folder() const noexcept = 0;
  // What this run knows of the settings file: every load reports to it, every save asks it.
  virtual SettingsFileState& File() noexcept = 0;
  // The total travelled, in whole pixels.
  virtual std::int32_t Total() noexcept = 0;
  virtual void SetTotal(std::int32_t total) noexcept = 0;
  // A file the start-up could not read, read at last: its stored total goes on top of the total
  // as it stands once the travel before it is counted (ApplyLateRead).
  virtual void ApplyLateRead(std::int32_t stored) noexcept = 0;
  virtual SettingsFields& Fields() noexcept = 0;
  virtual ColourTargets& Colours() noexcept = 0;
  // Whatever the settings do to the windows at once, done in one place (Form1::ApplySettings):
  // every load that filled the fields calls it here, and the dialog's Ok.
  virtual void ApplySettings(SettingsMoment moment) noexcept = 0;

 protected:
  ~SettingsOwner() = default;
};

// The Windows directory with one trailing backslash, for Form1's Tag.
std::string FindSettingsFolder();
// Reads the settings file into the fields and the total, then has the owner apply the settings when
// the load filled the fields (a file that could not be read fills nothing and applies nothing);
// what it made of the file goes to the owner's File. The first load that reads the file (the
// start-up's, or a later one when another program held the file at start-up) sets the total to the
// stored one plus the travel counted until then, when the count is kept. While no load has read the
// file, the fields hold the default file's values and the saves are refused. True once a load has
// read the file. `wroteDefaults`, when given, tells whether the load wrote the default file.
bool LoadSettings(SettingsOwner& owner, bool* wroteDefaults = nullptr);
// Storno's load. A file that cannot be read just now (another program holds it) gives back what
// the run knows the file holds: the fields as the last load or save left them, applied as a
// load's are, and after a reset in the open dialog (`afterReset`) the total the file took last.
// So Storno still cancels the dialog's edits and its reset, and no later save writes them. While
// no load has read the file the run knows nothing of it: the fields and the total stay.
void LoadSettingsForStorno(SettingsOwner& owner, bool afterReset);
// What the start-up found of the settings file.
enum class StartFile {
  kFound,          // the user's file (read, or held by another program all the while)
  kWroteDefaults,  // none: this run wrote the default file
  kNoneMade,       // none, and none could be made (a folder that may not be written)
};
// The start-up's LoadSettings, the first load: the fields take the default file's values first
// (SetDefaultFields), and a file that another program holds is tried again for about two seconds.
// The settings are applied either way, the file's or, while it is held, the defaults. True once it
// was read; `found` tells what it found.
bool LoadSettingsAtStart(SettingsOwner& owner, StartFile* found);
// Writes the settings file; false when it could not be written (the old file is then kept) or
// when the fields hold only their start values because the start-up load could not read the
// file.
bool SaveSettings(SettingsOwner& owner);
// Writes the total with the fields as the file holds them (SettingsFileState::Fields), not as
// the dialog shows them: the periodic save's, which must not write edits that Ok has not
// confirmed. False as SaveSettings.
bool SaveTotal(SettingsOwner& owner);
// Paints the colours of the six component texts; a component out of range is clamped.
void ApplyColours(SettingsOwner& owner);
// Folder and name of the settings file, for telling the user.
std::string SettingsFilePath(const SettingsOwner& owner);

}  // namespace velmora
