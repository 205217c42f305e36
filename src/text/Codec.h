#pragma once
// Conversion between the program's code page 932 text and UTF-8, the
// encoding of the Linux desktop, or UTF-16, that of the wide Windows
// functions. Never fails: a byte sequence that is not valid code page 932
// becomes U+FFFD, and each character that code page 932 cannot hold (an
// emoji, a surrogate pair, is one) becomes one "?", never a look-alike
// (no backslash for a yen sign, no "e" for an e acute).

#include <cstddef>
#include <string>
#include <string_view>

namespace pelmor {

std::string Cp932ToUtf8(std::string_view cp932);
std::string Utf8ToCp932(std::string_view utf8);

// Into `out`, which has room for cp932.size() units (each code page 932
// character is one or two bytes and one unit, each byte that is none one
// U+FFFD); returns the units written.
std::size_t Cp932ToUtf16(std::string_view cp932, char16_t* out);
inline std::u16string Cp932ToUtf16(std::string_view cp932)
{
    std::u16string utf16(cp932.size(), u'\0');
    utf16.resize(Cp932ToUtf16(cp932, utf16.data()));
    return utf16;
}
// A surrogate without its partner is a character of its own: one "?".
std::string Utf16ToCp932(std::u16string_view utf16);

} // namespace pelmor
