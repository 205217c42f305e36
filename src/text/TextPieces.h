#pragma once
// Small helpers on byte texts that the codecs and the string tables share.

#include <cstddef>
#include <string>
#include <string_view>

namespace pelmor {

// The bytes of the UTF-8 character at the start of `rest` (not empty): its
// lead byte and the continuation bytes that follow it, up to one
// character. A broken or cut-off sequence counts as far as it goes, a stray
// byte as one, so the next character survives a replacement.
std::size_t Utf8CharacterBytes(std::string_view rest);

// `text` with its first "%1" replaced by `argument`, as message texts with
// one placeholder are filled in.
std::string WithArgument(std::string_view text, std::string_view argument);

// Seven characters of JIS X 0208 have two Unicode names: the JIS mapping's
// (U+301C WAVE DASH, U+2016, U+2212, U+00A2, U+00A3, U+00AC, U+2014),
// which the input methods of Linux type, and the one code page 932 holds
// them under (U+FF5E FULLWIDTH TILDE, U+2225, U+FF0D, U+FFE0, U+FFE1,
// U+FFE2, U+2015). These give the code page's name for the JIS one, and
// leave every other character as it is.
char16_t WithCp932Name(char16_t code);
std::string WithCp932Names(std::string_view utf8);

// `text` with every byte for which `escaped(byte)` is true written as "%"
// and two upper-case hexadecimal digits, in one pass, so that an escape
// written here is never escaped again.
std::string PercentEscape(std::string_view text, bool (*escaped)(unsigned char byte));

// `text` without its control characters (bytes below 0x20, and 0x7F). No
// second byte of a double-byte character is one of them, so the walk is by
// byte.
std::string WithoutControlCharacters(std::string_view text);

} // namespace pelmor
