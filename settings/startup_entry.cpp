// The rules of the start-with-Windows entry, pure and portable. See startup_entry.h.
#include "settings/startup_entry.h"

namespace velmora {

namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

bool IsLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

// "C:\…" or "\\server\share\…": a path that does not depend on the current folder or PATH.
bool IsFullPath(const std::wstring& path) {
  // Either a drive letter, colon and slash of either kind ("C:/x" counts), or two leading
  // backslashes; a text shorter than that matches neither.
  const bool drive = path.size() >= 3 && IsLetter(path[0]) && path[1] == L':' &&
                     (path[2] == L'\\' || path[2] == L'/');
  return drive || path.compare(0, 2, L"\\\\") == 0;
}

bool HasExtension(const std::wstring& path) {
  const std::size_t dot = path.find_last_of(L'.');
  // A dot counts only after the last separator, so "C:\a.b\prog" has no extension and gets ".exe"
  // tried. A full path always has a separator, so npos never reaches this comparison for one.
  return dot != std::wstring::npos && dot > path.find_last_of(L"\\/");
}

// The long path of the file `path` names, ".exe" added as Windows adds it; empty when none.
std::wstring ExistingProgram(const std::wstring& path, const FileNames& names) {
  if (!IsFullPath(path)) return {};
  std::wstring found = names.LongPath(path);
  // ".exe" is tried only when the path as given names no file and has no extension of its own.
  if (found.empty() && !HasExtension(path)) found = names.LongPath(path + L".exe");
  return found;
}

}  // namespace

bool MarkSwitchesOff(const std::optional<std::vector<unsigned char>>& mark) noexcept {
  // No mark, or an empty one, means the entry is on.
  return mark && !mark->empty() && ((*mark)[0] & 1) != 0;
}

std::wstring ProgramOfCommand(const std::wstring& command, const FileNames& names) {
  const std::size_t start = command.find_first_not_of(L" \t");
  if (start == std::wstring::npos) return {};
  if (command[start] == L'"') {
    // A quote that never closes takes the rest of the text as the path.
    const std::size_t end = command.find(L'"', start + 1);
    return ExistingProgram(command.substr(start + 1, end == std::wstring::npos
                                                         ? std::wstring::npos
                                                         : end - start - 1),
                           names);
  }
  // The end runs up to and including the text's size, so the whole text is tried last. "C:\Program
  // Files\V\v.exe -x" tries "C:\Program", then "C:\Program Files\V\v.exe", which is found and
  // returned.
  for (std::size_t end = start; end <= command.size(); ++end) {
    if (end < command.size() && !IsBlank(command[end])) continue;
    std::wstring found = ExistingProgram(command.substr(start, end - start), names);
    if (!found.empty()) return found;
  }
  return {};
}

bool StartsWithWindows(const StartupEntry& entry, const std::wstring& ownPath,
                       const FileNames& names) {
  if (!entry.command || MarkSwitchesOff(entry.mark)) return false;
  const std::wstring program = ProgramOfCommand(*entry.command, names);
  if (program.empty()) return false;
  const std::wstring own = names.LongPath(ownPath);
  // Where this program's own path has no long form, it is compared as given.
  return names.SamePath(program, own.empty() ? ownPath : own);
}

std::wstring StartupCommand(const std::wstring& ownPath, const FileNames& names) {
  const std::wstring own = names.LongPath(ownPath);
  // Quoted so that a path with blanks reads as one program; no arguments follow.
  return L"\"" + (own.empty() ? ownPath : own) + L"\"";
}

bool SetStartsWithWindows(bool wanted, StartupStore& store, const std::wstring& ownPath,
                          const FileNames& names) {
  const StartupEntry entry = store.Read();
  // An entry that already agrees is not written at all, and the call counts as done.
  if (StartsWithWindows(entry, ownPath, names) == wanted) return true;
  if (!wanted) return store.DeleteCommand();
  if (!store.WriteCommand(StartupCommand(ownPath, names))) return false;
  // The command is written before the mark goes, so a failed write leaves the mark untouched. The
  // mark is deleted only when it switched the entry off.
  return !MarkSwitchesOff(entry.mark) || store.DeleteMark();
}

}  // namespace velmora
