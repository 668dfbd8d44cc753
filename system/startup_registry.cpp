// The start-with-Windows entry in the user's registry, through advapi32. See
// startup_registry.h.
#include "system/startup_registry.h"

#include <cstring>

#include "toolkit/toolkit.h"

namespace velmora {

namespace {

// The Run value holds the command line itself; `Read` expands it when it is stored as
// REG_EXPAND_SZ, and `WriteCommand` always stores plain REG_SZ.
constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr wchar_t kApprovedKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run";
// Explorer reads the 64-bit view; the 32-bit program asks for it too (the user's Software key
// is one in both views today, but was not on every 64-bit Windows).
constexpr REGSAM kView = KEY_WOW64_64KEY;

// A string value's text, up to its first NUL (a value need not end in one).
std::wstring TextOf(const std::vector<unsigned char>& bytes) {
  // An odd byte count drops the last byte: 7 bytes give 3 characters. The copy is skipped for an
  // empty value because an empty vector need not have a usable data pointer.
  std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
  if (!text.empty()) std::memcpy(text.data(), bytes.data(), text.size() * sizeof(wchar_t));
  const std::size_t end = text.find(L'\0');
  if (end != std::wstring::npos) text.resize(end);
  return text;
}

// Expands environment variables, or returns the text unchanged when the call fails.
std::wstring Expanded(const std::wstring& text) {
  std::wstring expanded(text.size() + 64, L'\0');
  for (;;) {
    const DWORD needed = ExpandEnvironmentStringsW(text.c_str(), expanded.data(),
                                                   static_cast<DWORD>(expanded.size()));
    // The call returns the size it needs, counting the NUL. When that fits, e.g. 30 in a buffer of
    // 74, the text is cut to 29 characters. When it does not fit, the buffer grows to exactly that
    // size and the call runs again.
    if (needed == 0) return text;
    if (needed <= expanded.size()) {
      expanded.resize(needed - 1);
      return expanded;
    }
    expanded.resize(needed);
  }
}

}  // namespace

// On success GetLongPathNameW returns the length without the NUL; when the buffer is too small it
// returns the size it needs, NUL included. So a 300-character path first returns 301, the buffer
// grows to 301, and the second call returns 300. A path that cannot be resolved gives an empty
// string.
std::wstring SystemFileNames::LongPath(const std::wstring& path) const {
  std::wstring found(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetLongPathNameW(path.c_str(), found.data(), static_cast<DWORD>(found.size()));
    if (length == 0) return {};
    if (length < found.size()) {
      found.resize(length);
      return found;
    }
    found.resize(length);
  }
}

// The comparison is ordinal and ignores case, with no locale rules, so "C:\A.EXE" equals
// "c:\a.exe". The explicit lengths mean each whole string is compared.
bool SystemFileNames::SamePath(const std::wstring& a, const std::wstring& b) const {
  return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                              static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

// The six functions are all or nothing: if any one is missing, the library is released and
// `library_` stays null. Every other member checks only `library_` before calling through the
// pointers.
RegistryStartupStore::RegistryStartupStore() noexcept
    : library_(LoadSystemLibrary(L"advapi32.dll")) {
  if (library_ == nullptr) return;
  openKey_ = ProcFrom<OpenKeyProc>(library_, "RegOpenKeyExW");
  createKey_ = ProcFrom<CreateKeyProc>(library_, "RegCreateKeyExW");
  queryValue_ = ProcFrom<QueryValueProc>(library_, "RegQueryValueExW");
  setValue_ = ProcFrom<SetValueProc>(library_, "RegSetValueExW");
  deleteValue_ = ProcFrom<DeleteValueProc>(library_, "RegDeleteValueW");
  closeKey_ = ProcFrom<CloseKeyProc>(library_, "RegCloseKey");
  if (!openKey_ || !createKey_ || !queryValue_ || !setValue_ || !deleteValue_ || !closeKey_) {
    FreeLibrary(library_);
    library_ = nullptr;
  }
}

// Copying is deleted, so each store frees its module exactly once.
RegistryStartupStore::~RegistryStartupStore() {
  if (library_ != nullptr) FreeLibrary(library_);
}

bool RegistryStartupStore::ReadValue(const wchar_t* key, DWORD& type,
                                     std::vector<unsigned char>& bytes) const {
  HKEY opened = nullptr;
  if (library_ == nullptr ||
      openKey_(HKEY_CURRENT_USER, key, 0, KEY_QUERY_VALUE | kView, &opened) != ERROR_SUCCESS) {
    return false;
  }
  // On ERROR_MORE_DATA the query writes the size it needs into `size`, and the next pass resizes
  // to it. A value that grows between calls simply takes another pass. The key is closed on every
  // path after it opens.
  LONG result = ERROR_MORE_DATA;
  for (DWORD size = 256; result == ERROR_MORE_DATA;) {
    bytes.resize(size);
    result = queryValue_(opened, kStartupValueName, nullptr, &type, bytes.data(), &size);
    if (result == ERROR_SUCCESS) bytes.resize(size);
  }
  closeKey_(opened);
  return result == ERROR_SUCCESS;
}

StartupEntry RegistryStartupStore::Read() const {
  StartupEntry entry;
  DWORD type = 0;
  std::vector<unsigned char> bytes;
  // Any other value type leaves `command` empty. `type` and `bytes` are reused for the second
  // read, and the mark keeps its raw bytes whatever its type.
  if (ReadValue(kRunKey, type, bytes) && (type == REG_SZ || type == REG_EXPAND_SZ)) {
    entry.command = type == REG_EXPAND_SZ ? Expanded(TextOf(bytes)) : TextOf(bytes);
  }
  if (ReadValue(kApprovedKey, type, bytes)) entry.mark = std::move(bytes);
  return entry;
}

// Creating the key makes Run if it is missing. The byte count includes the terminating NUL: a
// 10-character command writes 22 bytes.
bool RegistryStartupStore::WriteCommand(const std::wstring& command) {
  HKEY run = nullptr;
  if (library_ == nullptr ||
      createKey_(HKEY_CURRENT_USER, kRunKey, 0, nullptr, 0, KEY_SET_VALUE | kView, nullptr, &run,
                 nullptr) != ERROR_SUCCESS) {
    return false;
  }
  const LONG result = setValue_(run, kStartupValueName, 0, REG_SZ,
                                reinterpret_cast<const BYTE*>(command.c_str()),
                                static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));
  closeKey_(run);
  return result == ERROR_SUCCESS;
}

// Removes the value from `key`; a key or a value that is not there is nothing to remove.
bool RegistryStartupStore::DeleteValue(const wchar_t* key) {
  if (library_ == nullptr) return false;
  HKEY opened = nullptr;
  LONG result = openKey_(HKEY_CURRENT_USER, key, 0, KEY_SET_VALUE | kView, &opened);
  // A missing key counts as removed, so deleting twice succeeds.
  if (result == ERROR_FILE_NOT_FOUND) return true;
  if (result != ERROR_SUCCESS) return false;
  result = deleteValue_(opened, kStartupValueName);
  closeKey_(opened);
  return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
}

bool RegistryStartupStore::DeleteCommand() { return DeleteValue(kRunKey); }

bool RegistryStartupStore::DeleteMark() { return DeleteValue(kApprovedKey); }

std::wstring OwnProgramPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    // A length equal to the buffer size means the path was truncated, so the buffer doubles: 260,
    // then 520, and so on.
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);  // cut short: the call does not say how long it is
  }
}

// Each call loads advapi32 through a fresh store and releases it when the store goes out of scope.
bool StartsWithWindowsNow() {
  const RegistryStartupStore store;
  return StartsWithWindows(store.Read(), OwnProgramPath(), SystemFileNames());
}

bool SetStartsWithWindows(bool wanted) {
  RegistryStartupStore store;
  return SetStartsWithWindows(wanted, store, OwnProgramPath(), SystemFileNames());
}

}  // namespace velmora
