// The code page 932 text helpers on any bytes: CodeOrder and the
// case-folded compare are orders (antisymmetric, transitive, CodeOrderKey
// agrees with CodeOrder); conversion to UTF-8 gives valid UTF-8, and
// conversion from UTF-8 gives text that converts back without a
// replacement character; DesktopUri gives printable ASCII only, and
// undoing its escapes gives the UTF-8 text again.
//
// Input: up to three texts separated by NUL (the last keeps further NULs);
// the conversions take the whole input.

#include "FuzzSupport.h"
#include "platform/posix/DesktopUri.h"
#include "text/Codec.h"
#include "text/Cp932.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using pelmor::fuzz::Shown;

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

int KeyOrder(std::string_view a, std::string_view b)
{
    // std::string compares as unsigned bytes, a prefix first.
    return Sign(pelmor::CodeOrderKey(a).compare(pelmor::CodeOrderKey(b)));
}

using Compare = int (*)(std::string_view, std::string_view);

void CheckOrder(const char* name, Compare compare, const std::vector<std::string_view>& texts)
{
    for (const std::string_view a : texts) {
        PELMOR_FUZZ_CHECK(compare(a, a) == 0, std::string(name) + " of " + Shown(a) + " with itself");
        for (const std::string_view b : texts) {
            const int ab = Sign(compare(a, b));
            PELMOR_FUZZ_CHECK(ab == -Sign(compare(b, a)), std::string(name) + " " + Shown(a) + " " + Shown(b));
            for (const std::string_view c : texts) {
                if (ab <= 0 && Sign(compare(b, c)) <= 0)
                    PELMOR_FUZZ_CHECK(compare(a, c) <= 0, std::string(name) + " not transitive: " + Shown(a) +
                                                              " " + Shown(b) + " " + Shown(c));
            }
        }
    }
}

// Strict UTF-8: shortest forms only, no surrogates, nothing past U+10FFFF.
bool IsValidUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

void CheckDesktopUri(std::string_view cp932)
{
    const std::string uri = pelmor::DesktopUri(cp932);
    for (const char c : uri) {
        const auto byte = static_cast<unsigned char>(c);
        PELMOR_FUZZ_CHECK(byte > 0x20 && byte < 0x7F, Shown(cp932) + " gave " + Shown(uri));
    }
    // Without a "%" of its own, every "%" in the URI is one of its escapes.
    if (cp932.find('%') != std::string_view::npos)
        return;
    std::string decoded;
    for (std::size_t i = 0; i < uri.size(); ++i) {
        if (uri[i] != '%') {
            decoded += uri[i];
            continue;
        }
        const int high = i + 2 < uri.size() ? HexValue(uri[i + 1]) : -1;
        const int low = i + 2 < uri.size() ? HexValue(uri[i + 2]) : -1;
        PELMOR_FUZZ_CHECK(high >= 0 && low >= 0, "broken escape in " + Shown(uri));
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
    }
    PELMOR_FUZZ_CHECK(decoded == pelmor::Cp932ToUtf8(cp932), Shown(cp932) + " gave " + Shown(uri));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string_view> texts = pelmor::fuzz::Fields(input, 3);

    CheckOrder("CodeOrder", pelmor::CodeOrder, texts);
    CheckOrder("CompareIgnoringCase", pelmor::CompareIgnoringCase, texts);
    for (const std::string_view a : texts) {
        for (const std::string_view b : texts) {
            PELMOR_FUZZ_CHECK(KeyOrder(a, b) == Sign(pelmor::CodeOrder(a, b)),
                              "CodeOrderKey disagrees: " + Shown(a) + " " + Shown(b));
            if (pelmor::EqualsIgnoringCase(a, b))
                PELMOR_FUZZ_CHECK(pelmor::StartsWithIgnoringCase(a, b), Shown(a) + " " + Shown(b));
        }
    }

    const std::string utf8 = pelmor::Cp932ToUtf8(input);
    PELMOR_FUZZ_CHECK(IsValidUtf8(utf8), Shown(input) + " gave " + Shown(utf8));
    const std::string cp932 = pelmor::Utf8ToCp932(input);
    const std::string back = pelmor::Cp932ToUtf8(cp932);
    PELMOR_FUZZ_CHECK(back.find("\xEF\xBF\xBD") == std::string::npos,
                      Shown(input) + " gave " + Shown(cp932) + ", which reads back as " + Shown(back));
    CheckDesktopUri(input);
    return 0;
}
