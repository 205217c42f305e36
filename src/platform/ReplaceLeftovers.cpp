#include "platform/FileIo.h"

#include <algorithm>
#include <system_error>

namespace pelmor {

namespace {

constexpr std::size_t kRandomPartLength = 6;

// A save writes its new file at once and renames it within seconds, even
// with a slow sync; a temporary file left alone for this long belongs to
// no save any more.
constexpr auto kLeftoverAge = std::chrono::minutes(10);

bool IsLetterOrDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

bool IsReplaceTemporaryName(std::string_view candidate, std::string_view fileName)
{
    const std::string_view ending = kReplaceTemporaryEnding;
    if (candidate.size() != fileName.size() + 1 + kRandomPartLength + ending.size() ||
        candidate.substr(0, fileName.size()) != fileName || candidate[fileName.size()] != '.' ||
        candidate.substr(candidate.size() - ending.size()) != ending)
        return false;
    const std::string_view random = candidate.substr(fileName.size() + 1, kRandomPartLength);
    return std::all_of(random.begin(), random.end(), IsLetterOrDigit);
}

void RemoveReplaceLeftovers(const std::filesystem::path& path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path directory = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const std::string fileName = path.filename().string();
    const fs::file_time_type oldest = fs::file_time_type::clock::now() - kLeftoverAge;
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
