#pragma once
// The program's code page 932 text as the UTF-16 text that the wide
// Windows functions take. Never the ANSI code page: the program's text is
// code page 932 whatever the system's locale.

#include <string>
#include <string_view>

namespace pelmor {

// Each character of `cp932` as UTF-16; a byte sequence that code page 932
// does not define becomes what Windows makes of it.
std::wstring Cp932ToWide(std::string_view cp932);

} // namespace pelmor
