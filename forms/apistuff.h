// APIStuff: the program's shared routines. They wire the settings file and the colour scheme to
// the windows: the settings folder lives in Form1's Tag, the settings fields in Form2's
// controls, the colours go to Form1, its labels and Form2's swatches. The total is Form1's
// (Total, SetTotal); the tray routines are tray/tray.h's.
#pragma once

#include <string>

namespace velmora {

// The Windows directory with one trailing backslash, into Form1's Tag.
void FindSettingsFolder();
// Reads the settings file into Form2's controls and the total (the first access creates Form2,
// hidden) and applies the colours; what it made of the file goes to Form1's SettingsFile. The
// first load that reads the file (the start-up's, or a later one when another program held the
// file at start-up) sets the total to the stored one plus the travel counted until then, when
// the count is kept. While no load has read the file, the colours are the default file's and the
// saves are refused. True once a load has read the file. `wroteDefaults`, when given, tells
// whether the load wrote the default file.
bool LoadSettings(bool* wroteDefaults = nullptr);
// What the start-up found of the settings file.
enum class StartFile {
  kFound,          // the user's file (read, or held by another program all the while)
  kWroteDefaults,  // none: this run wrote the default file
  kNoneMade,       // none, and none could be made (a folder that may not be written)
};
// The start-up's LoadSettings: a file that another program holds is tried again for about two
// seconds. True once it was read; `found` tells what it found.
bool LoadSettingsAtStart(StartFile* found);
// Writes the settings file; false when it could not be written (the old file is then kept) or
// when the fields hold only their start values because the start-up load could not read the
// file.
bool SaveSettings();
// Paints the colours of the six component texts; a component out of range is clamped.
void ApplyColours();
// Folder and name of the settings file, for telling the user.
std::string SettingsFilePath();

}  // namespace velmora
