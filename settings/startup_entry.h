// "Start with Windows": the one setting that lives where Windows keeps it, not in the settings
// file. The entry is the value "Velmora" of the user's Run key, a command line that names the
// program; Task Manager and Settings switch an entry off without removing it, with a mark of
// the same name under Explorer's StartupApproved\Run. The dialog's check box shows whether
// this copy of the program starts, and Ok changes the entry only when the box says otherwise.
//
// The rules are here, free of the system; the registry and the file system are the seams
// (StartupStore, FileNames), which system/startup_registry.h implements and the tests fake.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmora {

// The name of the Run value and of its StartupApproved mark.
inline constexpr wchar_t kStartupValueName[] = L"Velmora";

// What the system knows of file names.
class FileNames {
 public:
  // The long form of the path of an existing file (each short 8.3 part made long), or empty
  // when no file has that path.
  virtual std::wstring LongPath(const std::wstring& path) const = 0;
  // Whether two long paths name one file: without regard to case, as the file system compares.
  virtual bool SamePath(const std::wstring& a, const std::wstring& b) const = 0;

 protected:
  ~FileNames() = default;
};

// The entry as the registry holds it.
struct StartupEntry {
  // The Run value's command line, its environment variables expanded when it is REG_EXPAND_SZ;
  // nothing when there is no such value or it holds no text.
  std::optional<std::wstring> command;
  // The StartupApproved mark's bytes; nothing when there is no mark (or no such key, as on
  // Windows 7), which means the entry is on.
  std::optional<std::vector<unsigned char>> mark;
};

// The registry's side of the entry.
class StartupStore {
 public:
  virtual StartupEntry Read() const = 0;
  // Each is true when it did its part, also when there was nothing to remove.
  virtual bool WriteCommand(const std::wstring& command) = 0;  // the Run value, REG_SZ
  virtual bool DeleteCommand() = 0;                            // the Run value
  virtual bool DeleteMark() = 0;                               // the StartupApproved mark

 protected:
  ~StartupStore() = default;
};

// Whether a StartupApproved mark says the user switched the entry off. Windows writes 02 or 06
// as the first byte of an entry that is on and 03 or 07 of one that is off: the lowest bit.
bool MarkSwitchesOff(const std::optional<std::vector<unsigned char>>& mark) noexcept;

// The long path of the program a command line starts, as Windows reads it: a quoted path up to
// its closing quote; unquoted, the first of the text's beginnings that end at a blank or at its
// end and name an existing file (".exe" added to one without an extension), so that a path
// with blanks and arguments is found. Only a full path counts (a drive's or a share's); empty
// when it names no file.
std::wstring ProgramOfCommand(const std::wstring& command, const FileNames& names);

// The check box's state: the Run value names the program at `ownPath`, and no mark switches it
// off.
bool StartsWithWindows(const StartupEntry& entry, const std::wstring& ownPath,
                       const FileNames& names);

// The Run value that starts the program at `ownPath`: its long path, quoted.
std::wstring StartupCommand(const std::wstring& ownPath, const FileNames& names);

// Makes the entry say `wanted`, when it does not already: ticked, the Run value names this
// program (replacing another copy's) and a mark that switched it off goes; unticked, the Run
// value goes (it is this program's: otherwise the entry already said no). False when a write
// failed.
bool SetStartsWithWindows(bool wanted, StartupStore& store, const std::wstring& ownPath,
                          const FileNames& names);

}  // namespace velmora
