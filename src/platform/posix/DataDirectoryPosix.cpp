/*
 * Chooses the data folder from the program's folder and the environment by path text alone, then
 * makes sure that it exists. DataDirectory gathers the inputs and runs both steps; an empty choice
 * or a folder that cannot be made leads back to the program's own folder, so the caller sees no
 * error.
 */
#include "platform/DataDirectory.h"

#include "platform/ExecutablePath.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelmor {

namespace fs = std::filesystem;

bool IsInstalledProgramDirectory(const fs::path& executableDirectory)
{
    const fs::path dir = executableDirectory.lexically_normal();
    // A trailing slash survives normalising and leaves the last name empty, so /usr/bin/ is first
    // cut to /usr/bin.
    const fs::path bin = dir.has_filename() ? dir : dir.parent_path();
    return bin.filename() == "bin" && bin.parent_path().filename() == "usr";
}

fs::path DataDirectoryFor(const fs::path& executableDirectory, const char* xdgDataHome, const char* home)
{
    if (!IsInstalledProgramDirectory(executableDirectory))
        return executableDirectory;
    // A relative $XDG_DATA_HOME is not valid and is ignored.
    if (xdgDataHome && fs::path(xdgDataHome).is_absolute())
        return fs::path(xdgDataHome) / "pelmor";
    if (home && fs::path(home).is_absolute())
        return fs::path(home) / ".local" / "share" / "pelmor";
    return {};
}


namespace {

// Makes `dir` and each missing folder above it with mode 0700.
bool MakePrivateDirectories(const fs::path& dir)
{
    std::error_code error;
    if (fs::is_directory(dir, error))
        return true;
    const fs::path parent = dir.parent_path();
    // The root is its own parent, which ends the recursion.
    if (parent != dir && !MakePrivateDirectories(parent))
        return false;
    // Another process may make the folder after the first check; mkdir then fails, but the folder
    // is there.
    return ::mkdir(dir.c_str(), 0700) == 0 || fs::is_directory(dir, error);
}

} // namespace

fs::path DataDirectory()
{
    const fs::path own = ExecutableDirectory();
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = ::getpwuid(::getuid());
        home = user ? user->pw_dir : nullptr;
    }
    const fs::path data = DataDirectoryFor(own, std::getenv("XDG_DATA_HOME"), home);
    if (data.empty() || !MakePrivateDirectories(data))
        return own;
    return data;
}

} // namespace pelmor
