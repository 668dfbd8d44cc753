// The settings file "vl.ini" in the Windows directory: key=value lines in the system's ANSI
// code page, ended by CR LF. It keeps the eight options and, when the user asked for it, the
// travel total between runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "settings/colour_scheme.h"
#include "settings/settings_fields.h"

namespace velmora {

inline constexpr const char* kSettingsFileName = "vl.ini";

// The longest line LoadSettings holds: a longer one ends the reading (what was read before it
// stays). Far beyond any file the program writes.
inline constexpr std::size_t kLongestSettingsLine = std::size_t{16} << 20;

// The line last read by LoadSettings.
extern std::string SettingsLine;

// The folder from the Windows directory as the system gives it: cut at its first NUL, with a
// backslash appended unless it already ends in one (an empty directory gives a lone backslash).
std::string SettingsFolderFrom(const std::string& windowsDirectory);

// Writes the nine default lines, the same safe way as SaveSettings. False when the file could
// not be written.
bool WriteDefaultSettings(const std::string& folder);

// Reads `folder`+"vl.ini" into the fields and `distance`, writing the defaults first when the
// file does not exist, then applies the colours. A line or value that cannot be used leaves
// what it would have set as it was. A missing file that cannot be created either (a read-only
// folder) reads as the default file would; one that exists but cannot be read reads as empty.
// `decimalSeparator` is the user's: colour texts are stored back as normalised numbers with it.
void LoadSettings(const std::string& folder, SettingsFields& fields, std::int32_t& distance,
                  ColourTargets& colours, char decimalSeparator);

// Writes the file from the fields and `distance`. The new content goes to a temporary file in
// the same folder that replaces the old file only once complete: a failed save (false) leaves
// the previous file as it was. `folder` ends in its separator. A file that exists but that the
// last LoadSettings could not read (locked at start-up, a read error) is not replaced either
// (false): the fields do not hold what it stores. A later load that reads it lifts this.
bool SaveSettings(const std::string& folder, const SettingsFields& fields, std::int32_t distance);

}  // namespace velmora
