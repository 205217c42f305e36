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

// Characters that code page 932 cannot hold but that a best-fit mapping
// (Windows', or iconv's one-way entries) would turn into a look-alike, some
// of them an ASCII backslash or tilde that changes what a command line or
// a path means: one "?" each, from UTF-8 and from UTF-16 alike.
TEST(Codec, ACharacterOutsideCodePage932IsOneQuestionMarkNeverALookAlike)
{
    const struct {
        std::u16string utf16;
        std::u8string utf8;
        const char* why;
    } cases[] = {
        {u"\u00E9", u8"\u00E9", "e acute, best fit \"e\""},
        {u"\u00A5", u8"\u00A5", "yen sign, best fit backslash"},
        {u"\u203E", u8"\u203E", "overline, best fit tilde"},
        {u"\u00A6", u8"\u00A6", "broken bar, best fit \"|\""},
        {u"\u00AB", u8"\u00AB", "left guillemet, best fit the double-byte much-less-than"},
        {u"\U0001F600", u8"\U0001F600", "an emoji: a surrogate pair, one character"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Utf16ToCp932(u"a" + c.utf16 + u"\\"), "a?\\");
        const std::string utf8 = "a" + std::string(c.utf8.begin(), c.utf8.end()) + "\\";
        EXPECT_EQ(Utf8ToCp932(utf8), "a?\\") << test::Hex(utf8);
    }
}

// The JIS names of seven characters that code page 932 holds under other
// names (a Linux input method types 〜 as U+301C) give those characters.
TEST(Codec, TheJisNamesOfCodePage932CharactersGiveThem)
{
    const struct {
        std::u16string utf16;
        std::u8string utf8;
        std::string cp932;
    } cases[] = {
        {u"\u301C", u8"\u301C", "\x81\x60"}, // wave dash: ～
        {u"\u2016", u8"\u2016", "\x81\x61"}, // double vertical line: ∥
        {u"\u2212", u8"\u2212", "\x81\x7C"}, // minus sign: －
        {u"\u00A2", u8"\u00A2", "\x81\x91"}, // cent sign: ￠
        {u"\u00A3", u8"\u00A3", "\x81\x92"}, // pound sign: ￡
        {u"\u00AC", u8"\u00AC", "\x81\xCA"}, // not sign: ￢
        {u"\u2014", u8"\u2014", "\x81\x5C"}, // em dash: ―
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(test::Hex(c.cp932));
        EXPECT_EQ(Utf16ToCp932(u"1" + c.utf16 + u"2"), "1" + c.cp932 + "2");
        EXPECT_EQ(Utf8ToCp932("1" + std::string(c.utf8.begin(), c.utf8.end()) + "2"), "1" + c.cp932 + "2");
    }
}

TEST(Codec, Utf16RoundTripsJapaneseTextAndMarksEachFault)
{
    const std::string cp932 = "■鈴木　様より ｱｲｳ ～ ソ表\\~";
    const std::u16string utf16 = u"■鈴木　様より ｱｲｳ ～ ソ表\\~";
    EXPECT_EQ(Cp932ToUtf16(cp932), utf16);
    EXPECT_EQ(Utf16ToCp932(utf16), cp932);
    // Each code page 932 byte that starts no character gives one U+FFFD.
    EXPECT_EQ(Cp932ToUtf16("A\x81\x20" "B\xA0\x88"), u"A\uFFFD B\uFFFD\uFFFD");
    // A surrogate without its partner, either half, is one character.
    const char16_t lone[] = {u'x', 0xD83D, u'y', 0xDE00, 0xDE00, u'z'};
    EXPECT_EQ(Utf16ToCp932(std::u16string_view(lone, 6)), "x?y??z");
    EXPECT_EQ(Cp932ToUtf16(""), u"");
    EXPECT_EQ(Utf16ToCp932(u""), "");
}

// Text longer than the converter's buffer, with a byte that starts no
// character at the start, in the middle and cut off at the end: each gives
// its one U+FFFD wherever the buffer happens to end.
TEST(Codec, LongTextConvertsWholeWithEachFault)
{
    std::string cp932 = "\xA0";
    std::string utf8 = "\xEF\xBF\xBD";
    std::u16string utf16 = u"\uFFFD";
    for (int i = 0; i < 700; ++i) {
        cp932 += i == 350 ? "\xFF" : "\x82\xA0"; // あ
        utf8 += i == 350 ? "\xEF\xBF\xBD" : "\xE3\x81\x82";
        utf16 += i == 350 ? u'\uFFFD' : u'\u3042';
    }
    cp932 += "\x88";
    utf8 += "\xEF\xBF\xBD";
    utf16 += u'\uFFFD';
    EXPECT_EQ(Cp932ToUtf8(cp932), utf8);
    EXPECT_EQ(Cp932ToUtf16(cp932), utf16);
    EXPECT_EQ(Utf8ToCp932(utf8), "?" + cp932.substr(1, 700) + "?" + cp932.substr(702, 698) + "?");
}

TEST(Codec, EmptyText)
{
    EXPECT_EQ(Cp932ToUtf8(""), "");
    EXPECT_EQ(Utf8ToCp932(""), "");
}

} // namespace
} // namespace pelmor
