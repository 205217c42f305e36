#include "text/Utf16.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace pelmor {
namespace {

using namespace std::string_literals;
using test::Hex;

// Each pair converts into the other, both ways, byte for byte.
TEST(Utf16, EveryUnitSequenceRoundTripsExactly)
{
    const struct {
        std::string utf16le;
        std::string utf8;
    } cases[] = {
        {"A\0\x42\x30"s, "A\xE3\x81\x82"},                                 // Aあ
        {"\0\0\x80\0\xFF\x07\0\x08\xFF\xFF"s, "\0\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"s}, // the length limits
        {"\x3D\xD8\x00\xDE\xFF\xDB\xFF\xDF"s, "\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"}, // 😀, U+10FFFF
        {"\0\xD8" "A\0"s, "\xED\xA0\x80" "A"},                             // a high surrogate alone
        {"A\0\x3D\xD8"s, "A\xED\xA0\xBD"},                                 // ... at the end
        {"\0\xDC\0\xD8"s, "\xED\xB0\x80\xED\xA0\x80"},                     // low before high
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Hex(c.utf16le));
        EXPECT_EQ(Hex(Utf16LeToUtf8(c.utf16le)), Hex(c.utf8));
        EXPECT_EQ(Hex(Utf8ToUtf16Le(c.utf8)), Hex(c.utf16le));
    }
}

TEST(Utf16, OddByteIsLeftOutAndBrokenUtf8BecomesReplacementCharacters)
{
    EXPECT_EQ(Utf16LeToUtf8("A\0B"s), "A");

    const std::string fffd = "\xFD\xFF";
    const struct {
        std::string utf8;
        std::string utf16le;
    } cases[] = {
        {"\xC0\xAF" "a", fffd + fffd + "a\0"s},       // an overlong "/" is two stray bytes
        {"\xE0\x80\x80" "a", fffd + "a\0"s},          // an overlong NUL
        {"\xF4\x90\x80\x80" "a", fffd + "a\0"s},      // beyond U+10FFFF
        {"\x80" "a\xE3\x81", fffd + "a\0"s + fffd},   // a stray and a cut-off sequence
        {"\xED\xA0\x80\xED\xB0\x80", "\0\xD8\0\xDC"s}, // two surrogate forms are the pair's units
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Hex(c.utf8));
        EXPECT_EQ(Hex(Utf8ToUtf16Le(c.utf8)), Hex(c.utf16le));
    }
}

} // namespace
} // namespace pelmor
