#include "text/Codec.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace pelmor {
namespace {

TEST(Codec, RoundTripsJapaneseText)
{
    // The literal is code page 932 bytes; u8"" gives the same text in UTF-8.
    const std::string cp932 = "■鈴木　様より ｱｲｳ ～ ソ表\\~";
    const std::u8string expected = u8"■鈴木　様より ｱｲｳ ～ ソ表\\~";
    const std::string utf8 = Cp932ToUtf8(cp932);
    EXPECT_EQ(utf8, std::string(expected.begin(), expected.end()));
    EXPECT_EQ(Utf8ToCp932(utf8), cp932);
}

TEST(Codec, InvalidCodePage932BytesBecomeReplacementCharacters)
{
    // A lead byte followed by a byte that cannot be a second byte, a byte
    // that is never used, and a lead byte cut off at the end.
    const std::string utf8 = Cp932ToUtf8("A\x81\x20" "B\xA0" "C\x88");
    EXPECT_EQ(utf8.substr(0, 1), "A");
    EXPECT_NE(utf8.find("B"), std::string::npos);
    EXPECT_NE(utf8.find("C"), std::string::npos);
    EXPECT_NE(utf8.find("\xEF\xBF\xBD"), std::string::npos);
}

TEST(Codec, CharactersOutsideCodePage932BecomeQuestionMarks)
{
    const std::u8string emoji = u8"a😀b한c";
    EXPECT_EQ(Utf8ToCp932(std::string(emoji.begin(), emoji.end())), "a?b?c");
    // Malformed UTF-8: a stray continuation byte and a cut-off sequence.
    EXPECT_EQ(Utf8ToCp932("x\x80y\xE3\x81"), "x?y?");
    EXPECT_EQ(Utf8ToCp932("\xE3" "A"), "?A") << "a broken sequence does not swallow the next character";
}

// The exact text for each kind of fault, the same on every system: one
// U+FFFD for each code page 932 byte that starts no defined character (a
// double-byte code with no character gives up its lead byte only), one "?"
// for each broken UTF-8 sequence or character outside code page 932.
TEST(Codec, EachFaultGivesTheSameReplacementEverywhere)
{
    const std::string fffd = "\xEF\xBF\xBD";
    const struct {
        std::string cp932;
        std::string utf8;
    } toUtf8[] = {
        {"A\x81\x20" "B", "A" + fffd + " B"},
        {"\x80|\xA0|\xFD|\xFE|\xFF", fffd + "|" + fffd + "|" + fffd + "|" + fffd + "|" + fffd},
        {"\x85\x40" "x", fffd + "@x"},                 // no character has the code 8540
        {"\x81\x7F", fffd + "\x7F"},
        {"\x88", fffd},
        {"\x82\xA0\x81\x80", "\xE3\x81\x82\xC3\xB7"}, // あ÷: A0 and 80 as second bytes
    };
    for (const auto& c : toUtf8) {
        SCOPED_TRACE(test::Hex(c.cp932));
        const std::string utf8 = Cp932ToUtf8(c.cp932);
        EXPECT_EQ(utf8, c.utf8) << test::Hex(utf8);
    }
    const struct {
        std::string utf8;
        std::string cp932;
    } toCp932[] = {
        {"\xC0\xAF" "a", "??a"},               // an overlong "/" is two stray bytes
        {"\xED\xA0\x80" "a", "?a"},           // a surrogate
        {"\xF4\x90\x80\x80" "a", "?a"},       // beyond U+10FFFF
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80", "??"}, // one "?" per emoji, not per UTF-16 unit
        {"\xEF\xBD\x9E", "\x81\x60"},           // the full-width tilde
    };
    for (const auto& c : toCp932) {
        SCOPED_TRACE(test::Hex(c.utf8));
        const std::string cp932 = Utf8ToCp932(c.utf8);
        EXPECT_EQ(cp932, c.cp932) << test::Hex(cp932);
    }
}

TEST(Codec, EmptyText)
{
    EXPECT_EQ(Cp932ToUtf8(""), "");
    EXPECT_EQ(Utf8ToCp932(""), "");
}

} // namespace
} // namespace pelmor
