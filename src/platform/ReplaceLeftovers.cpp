/*
 * Works on names and paths alone, without touching the disk: one function recognises the temporary
 * names of replacements, the other groups files by folder.
 */
#include "platform/FileIo.h"

#include <algorithm>

namespace pelmor {

namespace {

constexpr std::size_t kRandomPartLength = 6;

bool IsLetterOrDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

bool IsReplaceTemporaryName(std::string_view candidate, std::string_view fileName)
{
    const std::string_view ending = kReplaceTemporaryEnding;
    // The length is tested first, which keeps the index and the substr calls after it in range.
    // For Pelmor.ini a match has 10 + 1 + 6 + 11 = 28 characters.
    if (candidate.size() != fileName.size() + 1 + kRandomPartLength + ending.size() ||
        candidate.substr(0, fileName.size()) != fileName || candidate[fileName.size()] != '.' ||
        candidate.substr(candidate.size() - ending.size()) != ending)
        return false;
    const std::string_view random = candidate.substr(fileName.size() + 1, kRandomPartLength);
    return std::all_of(random.begin(), random.end(), IsLetterOrDigit);
}

std::vector<std::pair<FilePath, std::vector<FilePath>>> FilesByFolder(std::initializer_list<FilePath> paths)
{
    std::vector<std::pair<FilePath, std::vector<FilePath>>> folders;
    for (const FilePath& path : paths) {
        // A bare file name has no parent, so the current folder is named explicitly.
        const FilePath directory = path.has_parent_path() ? path.parent_path() : FilePath(".");
        // Compared as text: two spellings of one folder make two entries.
        auto folder = std::find_if(folders.begin(), folders.end(),
                                   [&](const auto& entry) { return entry.first.native() == directory.native(); });
        if (folder == folders.end())
            folder = folders.insert(folders.end(), {directory, {}});
        folder->second.push_back(path.filename());
    }
    return folders;
}

} // namespace pelmor
