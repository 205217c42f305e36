#include "platform/FileIo.h"

#include <filesystem>
#include <system_error>

namespace pelmor {

void RemoveReplaceLeftovers(const std::filesystem::path& path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path directory = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const std::string fileName = path.filename().string();
    const fs::file_time_type oldest =
        fs::file_time_type::clock::now() - std::chrono::minutes(kReplaceLeftoverAgeMinutes);
    for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        const fs::path& entry = it->path();
        if (!IsReplaceTemporaryName(entry.filename().string(), fileName))
            continue;
        // A link or a folder of that name is nothing this program made.
        std::error_code statError;
        if (!fs::is_regular_file(fs::symlink_status(entry, statError)))
            continue;
        const fs::file_time_type written = fs::last_write_time(entry, statError);
        if (!statError && written < oldest)
            fs::remove(entry, statError);
    }
}

} // namespace pelmor
