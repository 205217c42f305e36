#pragma once
// Where the running program lives. Its data files sit next to it.

#include <filesystem>

namespace pelmor {

// Full path of the running executable; empty if the system cannot tell.
std::filesystem::path ExecutablePath();

// The directory that holds the running executable.
std::filesystem::path ExecutableDirectory();

// `fileName` in the executable's directory.
std::filesystem::path FileNextToExecutable(const std::filesystem::path& fileName);

} // namespace pelmor
