#pragma once
// Whole-file reads and safe whole-file replacement.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pelmor {

// The file's bytes, or nothing when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// Writes `bytes` to a new file in the same directory and renames it over
// `path` once every byte is on disk, so a crash or a full disk never leaves
// a cut-off file. On failure `path` is untouched and the result is false.
bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes);

} // namespace pelmor
