#pragma once
// Where the program keeps its settings and lists: next to itself, except a
// Linux program installed with the system, whose folder the user may not
// write to.

#include "platform/FilePath.h"

namespace pelmor {

#ifndef _WIN32
// True for a program in a folder `usr/bin`: /usr/bin, or the same tree
// unpacked under another root. Such a program was installed with the
// system (a package) and does not keep its files beside itself.
bool IsInstalledProgramDirectory(const FilePath& executableDirectory);

// The data folder for a program in `executableDirectory`: that folder
// itself, or for an installed one `pelmor` in the user's data folder,
// $XDG_DATA_HOME when it is an absolute path, else HOME/.local/share.
// `xdgDataHome` and `home` may be null (unset). Empty when an installed
// program has neither.
FilePath DataDirectoryFor(const FilePath& executableDirectory, const char* xdgDataHome, const char* home);
#endif

// The running program's data folder (always its own folder on Windows).
// The user's data folder is made with mode 0700 where it is missing; when
// it cannot be found or made, the program's own folder stands.
FilePath DataDirectory();

} // namespace pelmor
