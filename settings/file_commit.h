// The two steps of a safe save that differ between Windows and POSIX: forcing a written file
// to the disk, and putting it in place of another file in one step.
#pragma once

#include <cstdio>
#include <string>

namespace velmora {

// Flushes the C library's buffer and the system's cache of `file` to the disk. False when
// either fails (for example on a full disk).
bool FlushToDisk(std::FILE* file);

// Moves the closed file `from` over `to` in the same folder, replacing `to` if it exists, so
// that `to` names either the old or the new content, never a partial one. On Windows a target
// that another program holds is waited for, about a second. False when the move failed (the
// target is a folder or stays locked, the folder is read-only); both files are then as they
// were.
bool MoveFileOver(const std::string& from, const std::string& to);

}  // namespace velmora
