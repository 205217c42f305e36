#pragma once
// Where the running program lives. Its data files sit next to it.

#include "platform/FilePath.h"

namespace pelmor {

// Full path of the running executable; empty if the system cannot tell.
FilePath ExecutablePath();

// The directory that holds the running executable.
FilePath ExecutableDirectory();

// `fileName` in the executable's directory.
FilePath FileNextToExecutable(const FilePath& fileName);

} // namespace pelmor
