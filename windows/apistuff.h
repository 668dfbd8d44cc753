// APIStuff: the program's shared routines. They wire the settings file and the colour scheme to
// the windows: the settings folder lives in Form1's Tag, the settings fields in Form2's
// controls, the colours go to Form1, its labels and Form2's swatches. Distance (the total) is
// odometer/travel.h's; the tray routines are tray/tray.h's.
#pragma once

#include <string>

namespace velmora {

// The Windows directory with one trailing backslash, into Form1's Tag.
void FindSettingsFolder();
// Reads the settings file into Form2's controls and Distance (the first access creates Form2,
// hidden) and applies the colours; what it made of the file goes to Form1's SettingsFile.
// `wroteDefaults`, when given, tells whether the load wrote the default file.
void LoadSettings(bool* wroteDefaults = nullptr);
// Writes the settings file; false when it could not be written (the old file is then kept) or
// when the fields hold only their start values because the start-up load could not read the
// file.
bool SaveSettings();
// Paints the colours of the six component texts; a component out of range is clamped.
void ApplyColours();
// Folder and name of the settings file, for telling the user.
std::string SettingsFilePath();

}  // namespace velmora
