// The Windows directory, where the settings file lives. See windows_directory.h.
#include "settings/windows_directory.h"

#ifdef _WIN32

#include <windows.h>

#include <vector>

namespace velmora {

namespace {
constexpr UINT kWindowsDirectoryBuffer = 145;
}  // namespace

std::string WindowsDirectory() {
  std::vector<char> buffer(kWindowsDirectoryBuffer, '\0');
  // The size the system asks for can only change between calls if the directory does; a few
  // rounds are plenty.
  for (int round = 0; round < 4; ++round) {
    const UINT size = static_cast<UINT>(buffer.size());
    const UINT length = GetWindowsDirectoryA(buffer.data(), size);
    if (length == 0) return std::string();
    // Success gives the length without the NUL; too small a buffer gives the size it needs.
    if (length < size) return std::string(buffer.data(), length);
    buffer.assign(length + 1, '\0');
  }
  return std::string();
}

}  // namespace velmora

#endif
