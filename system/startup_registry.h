// The start-with-Windows entry in the user's registry (settings/startup_entry.h has the rules):
// the value "Velmora" under HKCU\Software\Microsoft\Windows\CurrentVersion\Run and its mark
// under ...\Explorer\StartupApproved\Run. The registry's functions are advapi32's, loaded by
// name so that the program file imports only what every Windows loads at start; without them
// the box shows unticked and a change fails as a denied write would.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "settings/startup_entry.h"

namespace velmora {

// The file system's names: GetLongPathNameW, and the file system's case-blind comparison.
class SystemFileNames final : public FileNames {
 public:
  std::wstring LongPath(const std::wstring& path) const override;
  bool SamePath(const std::wstring& a, const std::wstring& b) const override;
};

class RegistryStartupStore final : public StartupStore {
 public:
  RegistryStartupStore() noexcept;
  ~RegistryStartupStore();
  RegistryStartupStore(const RegistryStartupStore&) = delete;
  RegistryStartupStore& operator=(const RegistryStartupStore&) = delete;

  StartupEntry Read() const override;
  bool WriteCommand(const std::wstring& command) override;
  bool DeleteCommand() override;
  bool DeleteMark() override;

 private:
  using OpenKeyProc = LONG(WINAPI*)(HKEY, LPCWSTR, DWORD, REGSAM, PHKEY);
  using CreateKeyProc = LONG(WINAPI*)(HKEY, LPCWSTR, DWORD, LPWSTR, DWORD, REGSAM,
                                      const SECURITY_ATTRIBUTES*, PHKEY, LPDWORD);
  using QueryValueProc = LONG(WINAPI*)(HKEY, LPCWSTR, LPDWORD, LPDWORD, LPBYTE, LPDWORD);
  using SetValueProc = LONG(WINAPI*)(HKEY, LPCWSTR, DWORD, DWORD, const BYTE*, DWORD);
  using DeleteValueProc = LONG(WINAPI*)(HKEY, LPCWSTR);
  using CloseKeyProc = LONG(WINAPI*)(HKEY);

  // The value's type and bytes; false when the key or the value is missing or unreadable.
  bool ReadValue(const wchar_t* key, DWORD& type, std::vector<unsigned char>& bytes) const;
  bool DeleteValue(const wchar_t* key);

  HMODULE library_ = nullptr;
  OpenKeyProc openKey_ = nullptr;
  CreateKeyProc createKey_ = nullptr;
  QueryValueProc queryValue_ = nullptr;
  SetValueProc setValue_ = nullptr;
  DeleteValueProc deleteValue_ = nullptr;
  CloseKeyProc closeKey_ = nullptr;
};

// The full path of the running program's file, however long.
std::wstring OwnProgramPath();

// What Form2's check box shows, and what its Ok does with it (false when the registry refused
// the change).
bool StartsWithWindowsNow();
bool SetStartsWithWindows(bool wanted);

}  // namespace velmora
