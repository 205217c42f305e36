#include "platform/FileIo.h"

#include <algorithm>
#include <string>

#include <windows.h>

namespace pelmor {

namespace {

// True when `candidate` is `fileName` followed by what a replacement adds.
// That part is ASCII, so a name with anything else there is not one.
bool IsTemporaryNameOf(std::wstring_view candidate, std::wstring_view fileName)
{
    if (candidate.size() <= fileName.size() || candidate.substr(0, fileName.size()) != fileName)
        return false;
    std::string added;
    for (const wchar_t c : candidate.substr(fileName.size())) {
        if (c >= 0x80)
            return false;
        added += static_cast<char>(c);
    }
    return IsReplaceTemporaryName(added, {});
}

ULONGLONG FileTimeValue(const FILETIME& time)
{
    return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

} // namespace

void RemoveReplaceLeftovers(std::initializer_list<FilePath> paths)
{
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    // File times count 100 ns.
    const ULONGLONG age = ULONGLONG{kReplaceLeftoverAgeMinutes} * 60 * 10'000'000;
    const ULONGLONG oldest = FileTimeValue(now) - age;

    for (const auto& [directory, fileNames] : FilesByFolder(paths)) {
        WIN32_FIND_DATAW found{};
        const HANDLE search = FindFirstFileW((directory / L"*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE)
            continue;
        do {
            if (std::none_of(fileNames.begin(), fileNames.end(),
                             [&](const FilePath& name) { return IsTemporaryNameOf(found.cFileName, name.native()); }))
                continue;
            // A link or a folder of that name is nothing this program made.
            if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0)
                continue;
            if (FileTimeValue(found.ftLastWriteTime) < oldest)
                DeleteFileW((directory / found.cFileName).c_str());
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
}

} // namespace pelmor
