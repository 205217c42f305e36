#pragma once
// The program's code page 932 text as the UTF-16 text that the wide
// Windows functions take, and back, by the codec (text/Codec.h). Never the
// ANSI code page: the program's text is code page 932 whatever the
// system's locale.

#include <string>
#include <string_view>

namespace pelmor {

// A byte sequence that code page 932 does not define becomes U+FFFD.
std::wstring Cp932ToWide(std::string_view cp932);
// Each character that code page 932 cannot hold becomes one "?".
std::string WideToCp932(std::wstring_view wide);

} // namespace pelmor
