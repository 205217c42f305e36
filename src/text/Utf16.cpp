/*
 * Converts between UTF-16 LE bytes and UTF-8 by way of single code values. One direction joins
 * surrogate pairs and writes one to four bytes for each code; the other measures a sequence with
 * Utf8CharacterBytes, decodes it and splits codes from 0x10000 up into pairs again. Lone
 * surrogates pass through both directions as ordinary three-byte codes, and that keeps the round
 * trip exact, so neither side may reject them.
 */
#include "text/Utf16.h"

#include "text/TextPieces.h"

namespace pelmor {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void AppendUtf8(char32_t code, std::string& out)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Writes the low byte first. The unit must fit in 16 bits, so larger codes have to be split before
// they come here.
void AppendUnit(char32_t unit, std::string& out)
{
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>(unit >> 8);
}

// The code of the UTF-8 sequence of `length` bytes at the start of
// `rest`, or kReplacement when it is cut off, overlong or beyond U+10FFFF.
// Surrogates are accepted: they are the form a lone one is kept in.
char32_t DecodeUtf8(std::string_view rest, std::size_t length)
{
    const auto lead = static_cast<unsigned char>(rest[0]);
    // A single byte from 0x80 up is a stray continuation byte, an invalid lead or a lead cut off
    // at once.
    if (length == 1)
        return lead < 0x80 ? lead : kReplacement;
    // The lead tells the intended length. E3 81 with no third byte has length 2 where 3 is
    // expected, so it becomes one replacement character.
    const std::size_t expected = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (length != expected)
        return kReplacement;
    // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
        code = (code << 6) | (static_cast<unsigned char>(rest[i]) & 0x3F);
    // A smaller code would have fitted a shorter form: E0 80 80 decodes to 0, below 0x800, and is
    // refused as overlong.
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    return code < least || code > 0x10FFFF ? kReplacement : code;
}

} // namespace

std::string Utf16LeToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    // The division drops an odd last byte, so unitAt never reads past the end.
    const std::size_t units = bytes.size() / 2;
    const auto unitAt = [&](std::size_t i) {
        return static_cast<char32_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                     static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    };
    for (std::size_t i = 0; i < units; ++i) {
        const char32_t unit = unitAt(i);
        if (IsHighSurrogate(unit) && i + 1 < units && IsLowSurrogate(unitAt(i + 1))) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The low half is then
            // skipped, or it would be written a second time.
            AppendUtf8(0x10000 + ((unit - 0xD800) << 10) + (unitAt(i + 1) - 0xDC00), out);
            ++i;
        } else {
            AppendUtf8(unit, out);
        }
    }
    return out;
}

std::string Utf8ToUtf16Le(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size() * 2);
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t length = Utf8CharacterBytes(utf8.substr(pos));
        const char32_t code = DecodeUtf8(utf8.substr(pos), length);
        // The position moves by the measured length even when decoding failed, so each broken
        // sequence yields one replacement and the loop ends.
        pos += length;
        if (code >= 0x10000) {
            // The reverse of the joining above: 0x1F600 less 0x10000 is 0xF600, which splits into
            // 0x3D and 0x200, giving D83D DE00.
            AppendUnit(0xD800 + ((code - 0x10000) >> 10), out);
            AppendUnit(0xDC00 + ((code - 0x10000) & 0x3FF), out);
        } else {
            AppendUnit(code, out);
        }
    }
    return out;
}

} // namespace pelmor
