// One program per session. The running program owns a named mutex until its message loop has
// ended; a second start asks it to bring its panel back and ends once it has answered. A
// program already on its way out does not answer: the second start then waits for it to end
// and runs in its place, so that a start during a shut-down still leaves one program running.
#pragma once

#include <windows.h>

namespace velmora {

class SingleInstance {
 public:
  SingleInstance() = default;
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;
  // Lets go of the session for the next start.
  ~SingleInstance();

  // True when this start is to run: no program ran, or the one that ran has ended. False when
  // the running program has answered (or did not end within the wait): this start ends.
  bool Claim() noexcept;

 private:
  enum class Mutex {
    kOwned,  // made by this start: no program runs
    kHeld,   // a running program holds it (mutex_ may be null: one that may not be opened)
    kNone,   // none could be made
  };
  Mutex Create() noexcept;

  HANDLE mutex_ = nullptr;
  bool owned_ = false;
};

}  // namespace velmora
