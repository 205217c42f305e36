#include "platform/posix/DesktopUri.h"

#include "text/Codec.h"

namespace pelmor {

std::string DesktopUri(std::string_view cp932Url)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    const std::string utf8 = Cp932ToUtf8(cp932Url);
    std::string uri;
    uri.reserve(utf8.size() * 3);
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte > 0x20 && byte < 0x7F) {
            uri += c;
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0x0F];
        }
    }
    return uri;
}

} // namespace pelmor
