#pragma once
// Conversion between the program's code page 932 text and UTF-8, the
// encoding of the Linux desktop. Never fails: a byte sequence that is not
// valid code page 932 becomes U+FFFD, and a character that code page 932
// cannot hold becomes "?" (what Windows itself substitutes for it).

#include <string>
#include <string_view>

namespace pelmor {

std::string Cp932ToUtf8(std::string_view cp932);
std::string Utf8ToCp932(std::string_view utf8);

} // namespace pelmor
