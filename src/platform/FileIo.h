#pragma once
// Whole-file reads and safe whole-file replacement.

#include "platform/FilePath.h"

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pelmor {

// More than any list of 500 entries or any settings file holds; a file
// larger than this is not a file of ours.
constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

// What reading a whole file found.
enum class FileState {
    Read,       // the bytes are there
    Missing,    // no such file, or not a regular file once links are
                // followed (a pipe, a device, a folder)
    Unreadable, // a file that is there but could not be read (no access,
                // an error), or that holds more than the bound
};

struct FileContent {
    FileState state = FileState::Missing;
    std::string bytes; // empty unless Read
};

// Reads the whole file. Never blocks on the opening, and stops reading
// soon after `maxBytes`, whatever the file is.
FileContent ReadFileContent(const FilePath& path, std::size_t maxBytes = kMaxFileBytes);

// The file's bytes, or nothing when it is missing or unreadable.
inline std::optional<std::string> ReadFileBytes(const FilePath& path,
                                                std::size_t maxBytes = kMaxFileBytes)
{
    FileContent content = ReadFileContent(path, maxBytes);
    if (content.state != FileState::Read)
        return std::nullopt;
    return std::move(content.bytes);
}

// Writes `bytes` to a new file in the same directory and renames it over
// `path` once every byte is on disk, then makes the rename itself durable,
// so a crash, a power cut or a full disk never leaves a cut-off file and a
// confirmed save stays saved. On failure `path` is untouched and the result
// is false. The new file keeps the replaced file's mode, and its group where
// the user may set it. Until it is renamed it is named `path` + "." + six
// letters or digits + ".pelmor-tmp", a name no person would give a file.
bool ReplaceFileAtomically(const FilePath& path, std::string_view bytes);

// Writes `bytes` at the end of the regular file at `path`, made (empty)
// where nothing is there, and returns once they are on disk. False, with
// nothing written, when `path` is anything but a regular file (a folder, a
// device, a link) or cannot be opened; false too when a write failed part
// way.
bool AppendFileBytes(const FilePath& path, std::string_view bytes);

// How the temporary name of a replacement ends.
constexpr std::string_view kReplaceTemporaryEnding = ".pelmor-tmp";

// A save writes its new file at once and renames it within seconds, even
// with a slow sync; a temporary file left alone for this long belongs to
// no save any more.
constexpr int kReplaceLeftoverAgeMinutes = 10;

// Removes what interrupted replacements of each of `paths` left beside it:
// regular files named as ReplaceFileAtomically names its new files, last
// written longer ago than any save takes, and nothing else. A younger one
// may be the save in flight of another copy (another desk on a shared
// folder). Each folder is read once, for all the files in it.
void RemoveReplaceLeftovers(std::initializer_list<FilePath> paths);

// True when `candidate` is a name that ReplaceFileAtomically gives its new
// file for a file named `fileName`.
bool IsReplaceTemporaryName(std::string_view candidate, std::string_view fileName);

// The folders of `paths`, each once and in the order given, each with the
// names of its files among them (for RemoveReplaceLeftovers).
std::vector<std::pair<FilePath, std::vector<FilePath>>> FilesByFolder(std::initializer_list<FilePath> paths);

// Whether anything stands at `path` (a file, a folder, a device). False
// with `failed` set when the system cannot tell (no access to the folder).
bool PathExists(const FilePath& path, bool& failed);

} // namespace pelmor
