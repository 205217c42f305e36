#pragma once
// The URI that a Linux desktop program reads for one of our URLs.

#include <string>
#include <string_view>

namespace pelmor {

// Converts the code page 932 URL to UTF-8 and percent-encodes every byte
// outside printable ASCII, and the space. Everything else stays as it is,
// so the escapes that the URL already carries keep their meaning.
std::string DesktopUri(std::string_view cp932Url);

} // namespace pelmor
