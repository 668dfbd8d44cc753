// The Windows directory, where the settings file lives.
#pragma once

#ifdef _WIN32

#include <string>

namespace velmora {

// The Windows directory as the system gives it (ANSI), in full however long it is: the first
// call uses a buffer of 145 characters and, when that is too small, asks again with one of the
// size the system named. Empty when the system gives nothing.
std::string WindowsDirectory();

}  // namespace velmora

#endif
