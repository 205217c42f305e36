#include "text/TextPieces.h"

namespace pelmor {

std::size_t Utf8CharacterBytes(std::string_view rest)
{
    const auto lead = static_cast<unsigned char>(rest[0]);
    const std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xC2 && lead <= 0xDF ? 2
                                                            : 1;
    std::size_t bytes = 1;
    while (bytes < length && bytes < rest.size()) {
        const auto next = static_cast<unsigned char>(rest[bytes]);
        if (next < 0x80 || next > 0xBF)
            break;
        ++bytes;
    }
    return bytes;
}

std::string WithArgument(std::string_view text, std::string_view argument)
{
    std::string out(text);
    if (const auto at = out.find("%1"); at != std::string::npos)
        out.replace(at, 2, argument);
    return out;
}

std::string WithoutControlCharacters(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F)
            out += c;
    }
    return out;
}

std::string PercentEscape(std::string_view text, bool (*escaped)(unsigned char byte))
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (escaped(byte)) {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace pelmor
