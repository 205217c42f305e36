#pragma once
// A file's path as the system names it.
//
// On Windows a small path of our own around the UTF-16 name that the wide
// Windows functions take. The program only joins a name to a folder and
// takes a file's folder; std::filesystem::path would bring the C++
// library's locale, stream and file-system code into Pelmor.exe for that
// (most of its size). Elsewhere it is std::filesystem::path itself.

#ifdef _WIN32
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#else
#include <filesystem>
#endif

namespace pelmor {

#ifndef _WIN32

using FilePath = std::filesystem::path;

#else

class FilePath {
public:
    using string_type = std::wstring;

    FilePath() = default;
    FilePath(std::wstring native) : native_(std::move(native)) {}
    FilePath(const wchar_t* native) : native_(native) {}
    // The program's own file names, which are ASCII: each byte is one
    // character, as the C++ library's path takes them.
    FilePath(std::string_view ascii) : native_(Widen(ascii)) {}
    FilePath(const char* ascii) : FilePath(std::string_view(ascii)) {}
    FilePath(const std::string& ascii) : FilePath(std::string_view(ascii)) {}

    // To and from std::filesystem::path, which the tests work with, without
    // naming it here: only a type with the path's wide native name matches.
    template <typename Path, typename = decltype(Path::preferred_separator),
              typename = std::enable_if_t<
                  std::is_same_v<decltype(std::declval<const Path&>().native()), const std::wstring&>>>
    FilePath(const Path& path) : native_(path.native())
    {
    }
    template <typename Path, typename = decltype(Path::preferred_separator),
              typename = std::enable_if_t<std::is_constructible_v<Path, const std::wstring&>>>
    operator Path() const
    {
        return Path(native_);
    }

    const std::wstring& native() const { return native_; }
    const wchar_t* c_str() const { return native_.c_str(); }
    std::wstring wstring() const { return native_; }
    // The path in UTF-8, as the C++ library's path gives it.
    std::string string() const;
    bool empty() const { return native_.empty(); }
    void clear() { native_.clear(); }

    // Appends `name` after a backslash, unless the path is empty, ends in a
    // separator or is a drive alone ("C:"); a name that starts at a root
    // (a separator, or a drive) takes the path's place.
    FilePath& operator/=(const FilePath& name);
    friend FilePath operator/(FilePath path, const FilePath& name) { return path /= name; }

    // The path without its last name and the separators before it, but
    // never less than its root: "C:\Pelmor\Pelmor.exe" gives "C:\Pelmor",
    // "C:\Pelmor.exe" gives "C:\", "Pelmor.ini" gives "".
    FilePath parent_path() const;
    bool has_parent_path() const { return !parent_path().empty(); }
    // The last name: what follows the last separator (or a drive's colon).
    FilePath filename() const;
    // The last name without its extension: up to its last dot, unless that
    // dot is its first character or the name is "." or "..".
    FilePath stem() const;

    friend bool operator==(const FilePath& a, const FilePath& b) { return a.native_ == b.native_; }
    friend bool operator!=(const FilePath& a, const FilePath& b) { return !(a == b); }

private:
    static std::wstring Widen(std::string_view ascii)
    {
        std::wstring wide;
        wide.reserve(ascii.size());
        for (const char c : ascii)
            wide += static_cast<wchar_t>(static_cast<unsigned char>(c));
        return wide;
    }

    std::wstring native_;
};

#endif

} // namespace pelmor
