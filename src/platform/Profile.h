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
//
// A file may start with a byte-order mark, as Notepad saves one: after a
// UTF-8 mark (EF BB BF) the text is UTF-8, after a UTF-16 LE mark (FF FE)
// UTF-16 LE, and a write keeps the mark and the encoding. The functions
// work on such a text in UTF-8: the section and key names and the values
// the program uses are ASCII, the same bytes in code page 932 and UTF-8,
// and they match the same lines in either; every line the program does not
// write keeps its bytes.

#include "platform/FilePath.h"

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

enum class ProfileEncoding {
    Plain,   // no byte-order mark: the bytes as they stand (code page 932)
    Utf8,    // UTF-8 after its mark
    Utf16Le, // UTF-16 LE after its mark
};

// A settings file's content as the profile functions work on it.
struct ProfileText {
    ProfileEncoding encoding = ProfileEncoding::Plain;
    // Without the mark; a UTF-16 text in UTF-8, a surrogate without its
    // partner in a form of its own (see text/Utf16.h).
    std::string text;
    // The odd last byte of a UTF-16 file, which holds no character: kept,
    // after the text, where it was.
    std::string oddByte;
};

// The file's bytes as text. EncodeProfileText gives back the same bytes.
ProfileText DecodeProfileText(std::string fileBytes);

// The bytes of a file that holds `content`, with its mark and encoding.
std::string EncodeProfileText(const ProfileText& content);

// An initialisation file read once, for several values: reads and writes
// work on the text as read, and Save replaces the file with it.
class ProfileFile {
public:
    // Reads the file; a missing or unreadable file reads as empty, and is
    // written without a byte-order mark.
    explicit ProfileFile(FilePath file);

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
    FilePath file_;
    ProfileText content_;
    std::string saved_; // the text that the file holds
    bool readable_ = true;
};

} // namespace pelmor
