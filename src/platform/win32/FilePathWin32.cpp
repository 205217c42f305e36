/*
 * Joins Windows paths and takes them apart as text alone, without asking the file system.
 * parent_path, filename and stem all split at LastNameStart, so they agree on where the last name
 * begins.
 */
#include "platform/FilePath.h"

#include <windows.h>

namespace pelmor {

namespace {

bool IsSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

bool IsDriveLetter(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

// "C:" at the start.
bool StartsWithDrive(std::wstring_view path)
{
    return path.size() >= 2 && path[1] == L':' && IsDriveLetter(path[0]);
}

// Where the last name starts: after the last separator, or after a drive's
// colon.
std::size_t LastNameStart(std::wstring_view path)
{
    // "C:\a\b" gives 5; a path ending in a separator gives its full size, so its last name is
    // empty.
    for (std::size_t i = path.size(); i > 0; --i) {
        if (IsSeparator(path[i - 1]))
            return i;
    }
    return StartsWithDrive(path) ? 2 : 0;
}

} // namespace

std::string FilePath::string() const
{
    if (native_.empty())
        return {};
    const int wideLength = static_cast<int>(native_.size());
    // The first call only measures; with an explicit length no terminating null is counted.
    const int length = WideCharToMultiByte(CP_UTF8, 0, native_.data(), wideLength, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (length > 0)
        WideCharToMultiByte(CP_UTF8, 0, native_.data(), wideLength, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

FilePath& FilePath::operator/=(const FilePath& name)
{
    const std::wstring& add = name.native_;
    // A rooted name or one with a drive replaces the whole path: "C:\a" joined with "\b" is "\b",
    // without the drive.
    if (native_.empty() || (!add.empty() && IsSeparator(add.front())) || StartsWithDrive(add)) {
        native_ = add;
        return *this;
    }
    // A bare "C:" gets no separator, since "C:x" is relative to the drive's current folder and
    // "C:\x" is not.
    if (!IsSeparator(native_.back()) && !(native_.size() == 2 && StartsWithDrive(native_)))
        native_ += L'\\';
    native_ += add;
    return *this;
}

FilePath FilePath::parent_path() const
{
    const std::wstring_view path = native_;
    std::size_t end = LastNameStart(path);
    if (end == 0)
        return {};
    // The separators before the last name go, down to the root: a drive's
    // or the path's leading separator stays.
    const std::size_t rootEnd = StartsWithDrive(path) ? 2 : 0;
    // For "C:\a\\b" end goes from 6 to 5 here and to 4 below, leaving "C:\a"; for "C:\a" it stays
    // 3, leaving "C:\".
    while (end > rootEnd + 1 && IsSeparator(path[end - 1]) && IsSeparator(path[end - 2]))
        --end;
    if (end > rootEnd + 1 && IsSeparator(path[end - 1]))
        --end;
    return std::wstring(path.substr(0, end));
}

FilePath FilePath::filename() const
{
    return native_.substr(LastNameStart(native_));
}

FilePath FilePath::stem() const
{
    const std::wstring name = native_.substr(LastNameStart(native_));
    if (name == L"." || name == L"..")
        return name;
    // Only the last ending goes ("a.tar.gz" gives "a.tar"), and a leading dot starts no ending.
    const std::size_t dot = name.rfind(L'.');
    if (dot == std::wstring::npos || dot == 0)
        return name;
    return name.substr(0, dot);
}

} // namespace pelmor
