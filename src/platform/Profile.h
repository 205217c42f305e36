#pragma once
// Profile functions over an initialisation file ("[Section]" headers and
// "Key=Value" lines), with the semantics the Windows program relies on:
// section and key names match without regard to letter case; a missing
// file, section or key reads as the caller's default; a write replaces the
// key's value in place or adds the key at the end of its section, creates
// the file and the section when they do not exist, and leaves every other
// line as it was. Lines end with CR LF, as Windows writes them.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pelmor {

// The value of `key` in `section` of the file's text, if the key is there.
std::optional<std::string> FindProfileValue(std::string_view fileText, std::string_view section,
                                            std::string_view key);

// The file's text with `key` of `section` set to `value`.
std::string SetProfileValue(std::string_view fileText, std::string_view section,
                            std::string_view key, std::string_view value);

// Reads an integer; `defaultValue` when the file, section or key is
// missing or the value does not start with a decimal number.
int GetProfileInt(const std::filesystem::path& file, std::string_view section,
                  std::string_view key, int defaultValue);

// Writes `value` as signed decimal text. False when the file could not be
// written; the file is then as it was.
bool WriteProfileInt(const std::filesystem::path& file, std::string_view section,
                     std::string_view key, int value);

} // namespace pelmor
