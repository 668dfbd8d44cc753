// A safe save's two system steps, for Windows and for POSIX. See file_commit.h.
#include "settings/file_commit.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include "settings/held_file.h"
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace velmora {

#ifdef _WIN32

bool FlushToDisk(std::FILE* file) {
  if (std::fflush(file) != 0) return false;
  return _commit(_fileno(file)) == 0;
}

namespace {

// A target that another program holds for a moment (opened without letting others delete or
// replace it) makes the move fail with one of these two errors: the move is tried again for
// about a second before the save gives up. Any other error ends it at once.
constexpr std::uint32_t kHeldTargetPatience = 1000;  // ms
constexpr std::uint32_t kHeldTargetPause = 50;       // ms

FileTry MoveOnce(const std::string& from, const std::string& to) {
  if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return FileTry::kDone;
  }
  const DWORD error = GetLastError();
  return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED ? FileTry::kHeld
                                                                          : FileTry::kFailed;
}

}  // namespace

bool MoveFileOver(const std::string& from, const std::string& to) {
  return RetryWhileHeld([&] { return MoveOnce(from, to); }, kHeldTargetPatience,
                        kHeldTargetPause) == FileTry::kDone;
}

#else

bool FlushToDisk(std::FILE* file) {
  if (std::fflush(file) != 0) return false;
  return fsync(fileno(file)) == 0;
}

namespace {

// The folder part of `path`, "." when it has none.
std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool MoveFileOver(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) return false;
  // Make the new name itself durable; the move has happened either way.
  const int folder = open(FolderOf(to).c_str(), O_RDONLY | O_DIRECTORY);
  if (folder >= 0) {
    fsync(folder);
    close(folder);
  }
  return true;
}

#endif

}  // namespace velmora
