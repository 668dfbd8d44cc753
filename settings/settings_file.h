// The settings file "vl.ini" in the Windows directory: key=value lines in the system's ANSI
// code page, ended by CR LF, one for each key of settings/settings_keys.h. It keeps every
// option and, when the user asked for it, the travel total between runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "settings/settings_fields.h"
#include "settings/settings_keys.h"

namespace velmora {

inline constexpr const char* kSettingsFileName = "vl.ini";

// The longest line LoadSettings holds: a longer one is skipped and the reading goes on with
// the next line. Far beyond any file the program writes.
inline constexpr std::size_t kLongestSettingsLine = std::size_t{16} << 20;

// What a load made of the settings file.
enum class LoadResult {
  kRead,      // read to its end (the defaults written first when it was missing)
  kDefaults,  // missing, and none could be made: the fields took the defaults in memory
  kNotRead,   // exists but could not be opened or read: the fields and the total are as they were
};

// Where the settings fields' values come from, as a save must know it.
enum class FieldsSource {
  // A load read the file or gave the defaults; the user may have changed them since.
  kSettingsFile,
  // Their start values (the default file's, SetDefaultFields): no load has read the file, which
  // exists. Written over it they would throw away the stored total and colours.
  kStartValues,
};

// The line last read by LoadSettings.
extern std::string SettingsLine;

// The folder from the Windows directory as the system gives it: cut at its first NUL, with a
// backslash appended unless it already ends in one (an empty directory gives a lone backslash).
std::string SettingsFolderFrom(const std::string& windowsDirectory);

// Writes the default file, the same safe way as SaveSettings. False when the file could not be
// written.
bool WriteDefaultSettings(const std::string& folder);

// Reads `folder`+"vl.ini" into the fields and `distance`, writing the defaults first when the
// file does not exist. What the fields do to the windows is the caller's (the panel's
// ApplySettings, after every load that filled them). A line or value that cannot be used leaves
// what it would have set as it was. A missing file that cannot be created either (a read-only
// folder) reads as the default file would. A file that exists but cannot be opened, or whose
// reading fails part-way, changes nothing (kNotRead): the values are taken only from a file
// read to its end. `decimalSeparator` is the user's: colour texts are stored back as
// normalised numbers with it. `wroteDefaults`, when given, tells whether this load wrote the
// default file (the program's first run in this folder).
LoadResult LoadSettings(const std::string& folder, SettingsFields& fields, std::int32_t& distance,
                        char decimalSeparator, bool* wroteDefaults = nullptr);

// Sets every field to what the default file gives it, as if that file were read: the fields'
// start values, before any load. A file held by another program all through the start-up then
// leaves the panel in the default colours and every check box at its default, not at zero
// (empty colour texts would paint black on black).
void SetDefaultFields(SettingsFields& fields, char decimalSeparator);

// The reading part of LoadSettings, from a file open for reading: kRead and the values stored
// once the file has been read to its end; kNotRead and nothing changed when a read fails.
// `keys` other than the program's show how a program with other keys reads the file.
LoadResult ReadSettingsFile(std::FILE* file, SettingsFields& fields, std::int32_t& distance,
                            char decimalSeparator, SettingsKeys keys = kProgramKeys);

// The default file's bytes: every key's name=default line, in the table's order.
std::string DefaultSettingsContent(SettingsKeys keys = kProgramKeys);

// The bytes SaveSettings writes for the fields and `distance`: every key's line, in the table's
// order.
std::string SettingsContent(const SettingsFields& fields, std::int32_t distance,
                            SettingsKeys keys = kProgramKeys);

// Writes the file from the fields and `distance`. The new content goes to a temporary file in
// the same folder that replaces the old file only once complete: a failed save (false) leaves
// the previous file as it was. `folder` ends in its separator. Fields that hold only their
// start values (`source`) are never written: false, and the file is left alone.
bool SaveSettings(const std::string& folder, const SettingsFields& fields, std::int32_t distance,
                  FieldsSource source);

}  // namespace velmora
