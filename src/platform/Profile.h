#pragma once
// Profile functions over an initialisation file ("[Section]" headers and
// "Key=Value" lines), with the semantics the Windows program relies on:
// section and key names match without regard to letter case; a missing
// file, section or key reads as the caller's default; a write replaces the
// key's value in place or adds the key at the end of its section, creates
// the file and the section when they do not exist, and leaves every other
// line as it was, byte for byte. Lines that are written end with CR LF, as
// Windows writes them; lines ending in a lone LF read as well. Lines whose
// first non-blank character is ";" are comments. When a section or a key
// appears twice, the first one counts.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pelmor {

// The value of `key` in `section` of the file's text, if the key is there.
std::optional<std::string> FindProfileValue(std::string_view fileText, std::string_view section,
                                            std::string_view key);

// The file's text with `key` of `section` set to `value`. A key that is
// there keeps everything before its value and gets CR LF; a new key goes
// after the last line of its section that is neither blank nor a comment
// (a missing line end on that line is added first); a new section goes at
// the end of the text.
std::string SetProfileValue(std::string_view fileText, std::string_view section,
                            std::string_view key, std::string_view value);

// An initialisation file read once, for several values: reads and writes
// work on the text as read, and Save replaces the file with it.
class ProfileFile {
public:
    // Reads the file; a missing or unreadable file reads as empty.
    explicit ProfileFile(std::filesystem::path file);

    // Reads an integer; `defaultValue` when the section or key is missing
    // or the value does not start with a decimal number. The value is read
    // as blanks, an optional sign and decimal digits; text after the digits
    // is ignored, and a number outside the range of int gives the default.
    int ReadInt(std::string_view section, std::string_view key, int defaultValue) const;

    // Sets `value`, as signed decimal text, in the text (see SetProfileValue).
    void WriteInt(std::string_view section, std::string_view key, int value);

    // Replaces the file with the text, only once the new content is on
    // disk, when the text differs from what the file holds. False when the
    // file was there but could not be read, or could not be written; the
    // file is then as it was.
    bool Save();

private:
    std::filesystem::path file_;
    std::string text_;
    std::string saved_; // what the file holds
    bool readable_ = true;
};

} // namespace pelmor
