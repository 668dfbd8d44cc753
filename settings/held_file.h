// A file that another program holds for a moment: an antivirus scan or a backup often opens a
// file just written, or just about to be read, for a few hundred milliseconds. What one try at
// such a file gave, and trying again while it is held.
#pragma once

#include <cstdint>

#ifdef _WIN32
#include <windows.h>
#endif

namespace velmora {

enum class FileTry {
  kDone,
  kHeld,    // another program holds the file: a later try may succeed
  kFailed,  // anything else: trying again would not help
};

// Calls `attempt` until it gives anything but kHeld, or until `patience` ms have passed since the
// first try, pausing `pause` ms between tries; returns the last try's result. `now` is a clock
// in ms that may wrap (the system's tick count), `sleep` waits the given ms.
template <typename Attempt, typename Clock, typename Sleep>
FileTry RetryWhileHeld(Attempt attempt, Clock now, Sleep sleep, std::uint32_t patience,
                       std::uint32_t pause) {
  const std::uint32_t start = now();
  for (;;) {
    const FileTry result = attempt();
    if (result != FileTry::kHeld || static_cast<std::uint32_t>(now() - start) >= patience) {
      return result;
    }
    sleep(pause);
  }
}

#ifdef _WIN32
// The same on the system's clock, waiting in Sleep.
template <typename Attempt>
FileTry RetryWhileHeld(Attempt attempt, std::uint32_t patience, std::uint32_t pause) {
  return RetryWhileHeld(
      attempt, [] { return static_cast<std::uint32_t>(GetTickCount()); },
      [](std::uint32_t ms) { Sleep(ms); }, patience, pause);
}
#endif

}  // namespace velmora
