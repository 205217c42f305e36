/*
 * Edits byte strings in single forward passes that build a new string and leave the input alone.
 * The functions that escape or drop bytes judge each byte by itself, while the name replacement
 * steps by whole UTF-8 characters, as measured by Utf8CharacterBytes. Both name lookups read the
 * same constant table, one by UTF-16 unit and one by UTF-8 bytes.
 */
#include "text/TextPieces.h"

namespace pelmor {

std::size_t Utf8CharacterBytes(std::string_view rest)
{
    // Reading the first byte is why `rest` must not be empty.
    const auto lead = static_cast<unsigned char>(rest[0]);
    const std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xC2 && lead <= 0xDF ? 2
                                                            : 1;
    // The count starts at 1, so a caller that advances by it always makes progress. For E3 81 41
    // the lead asks for three bytes, 81 is accepted and 41 stops the loop: the result is 2.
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
    // The search runs once, so a "%1" inside the argument stays as it is. Without a placeholder
    // the text comes back unchanged.
    if (const auto at = out.find("%1"); at != std::string::npos)
        out.replace(at, 2, argument);
    return out;
}

std::string WithoutControlCharacters(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and fail the test below
        // without this cast.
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
            // The high half of the byte comes first: 0x2F is written as "%2F".
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        } else {
            out += c;
        }
    }
    return out;
}

namespace {

struct TwoNames {
    char16_t jis;
    char16_t cp932;
    const char* jisUtf8;
    const char* cp932Utf8;
};

// The two spellings of a name must agree in each row. No code page name is also a JIS name here,
// so converting a text twice changes nothing more.
constexpr TwoNames kTwoNames[] = {
    {0x301C, 0xFF5E, "\xE3\x80\x9C", "\xEF\xBD\x9E"}, {0x2016, 0x2225, "\xE2\x80\x96", "\xE2\x88\xA5"},
    {0x2212, 0xFF0D, "\xE2\x88\x92", "\xEF\xBC\x8D"}, {0x00A2, 0xFFE0, "\xC2\xA2", "\xEF\xBF\xA0"},
    {0x00A3, 0xFFE1, "\xC2\xA3", "\xEF\xBF\xA1"},      {0x00AC, 0xFFE2, "\xC2\xAC", "\xEF\xBF\xA2"},
    {0x2014, 0x2015, "\xE2\x80\x94", "\xE2\x80\x95"},
};

} // namespace

char16_t WithCp932Name(char16_t code)
{
    for (const TwoNames& names : kTwoNames)
        if (code == names.jis)
            return names.cp932;
    return code;
}

std::string WithCp932Names(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::string_view character = utf8.substr(pos, Utf8CharacterBytes(utf8.substr(pos)));
        const TwoNames* found = nullptr;
        for (const TwoNames& names : kTwoNames)
            if (character == names.jisUtf8)
                found = &names;
        // A broken sequence matches no row and is copied byte for byte.
        out += found ? std::string_view(found->cp932Utf8) : character;
        pos += character.size();
    }
    return out;
}

} // namespace pelmor
