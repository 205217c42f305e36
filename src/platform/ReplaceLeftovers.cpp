#include "platform/FileIo.h"

#include <algorithm>
#include <system_error>

namespace pelmor {

namespace {

constexpr std::size_t kTemporarySuffixLength = 6;

bool IsLetterOrDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

bool IsReplaceTemporaryName(std::string_view candidate, std::string_view fileName)
{
    if (candidate.size() != fileName.size() + 1 + kTemporarySuffixLength ||
        candidate.substr(0, fileName.size()) != fileName || candidate[fileName.size()] != '.')
        return false;
    const std::string_view suffix = candidate.substr(fileName.size() + 1);
    return std::all_of(suffix.begin(), suffix.end(), IsLetterOrDigit);
}

void RemoveReplaceLeftovers(const std::filesystem::path& path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path directory = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const std::string fileName = path.filename().string();
    for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        const fs::path& entry = it->path();
        std::error_code statError;
        // A link or a folder of that name is nothing this program made.
        if (IsReplaceTemporaryName(entry.filename().string(), fileName) &&
            fs::is_regular_file(fs::symlink_status(entry, statError)))
            fs::remove(entry, statError);
    }
}

} // namespace pelmor
