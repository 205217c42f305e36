#include "platform/FileIo.h"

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

void RemoveReplaceLeftovers(const FilePath& path)
{
    const FilePath directory = path.has_parent_path() ? path.parent_path() : FilePath(L".");
    const std::wstring fileName = path.filename().native();
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    // File times count 100 ns.
    const ULONGLONG age = ULONGLONG{kReplaceLeftoverAgeMinutes} * 60 * 10'000'000;
    const ULONGLONG oldest = FileTimeValue(now) - age;

    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW((directory / L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        if (!IsTemporaryNameOf(found.cFileName, fileName))
            continue;
        // A link or a folder of that name is nothing this program made.
        if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0)
            continue;
        if (FileTimeValue(found.ftLastWriteTime) < oldest)
            DeleteFileW((directory / found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

} // namespace pelmor
