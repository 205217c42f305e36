/*
 * Deletes old temporary files that file replacements left in the folders of the given paths; an
 * entry goes only when its name, its type and its age all qualify.
 */
#include "platform/FileIo.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

namespace pelmor {

void RemoveReplaceLeftovers(std::initializer_list<FilePath> paths)
{
    namespace fs = std::filesystem;
    // A younger file may belong to a replacement still under way, so it stays.
    const fs::file_time_type oldest =
        fs::file_time_type::clock::now() - std::chrono::minutes(kReplaceLeftoverAgeMinutes);
    for (const auto& [directory, fileNames] : FilesByFolder(paths)) {
        std::error_code error;
        for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
            const fs::path& entry = it->path();
            const std::string name = entry.filename().string();
            if (std::none_of(fileNames.begin(), fileNames.end(),
                             [&](const FilePath& fileName) { return IsReplaceTemporaryName(name, fileName.native()); }))
                continue;
            // A link or a folder of that name is nothing this program made.
            std::error_code statError;
            if (!fs::is_regular_file(fs::symlink_status(entry, statError)))
                continue;
            // On failure last_write_time returns the earliest time there is, which would pass as
            // old; statError therefore has to be tested too.
            const fs::file_time_type written = fs::last_write_time(entry, statError);
            if (!statError && written < oldest)
                fs::remove(entry, statError);
        }
    }
}

} // namespace pelmor
