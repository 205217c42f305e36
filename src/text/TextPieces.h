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

// `text` with every byte for which `escaped(byte)` is true written as "%"
// and two upper-case hexadecimal digits, in one pass, so that an escape
// written here is never escaped again.
std::string PercentEscape(std::string_view text, bool (*escaped)(unsigned char byte));

// `text` without its control characters (bytes below 0x20, and 0x7F). No
// second byte of a double-byte character is one of them, so the walk is by
// byte.
std::string WithoutControlCharacters(std::string_view text);

} // namespace pelmor
