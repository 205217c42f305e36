#include "text/Codec.h"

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

TEST(Codec, EmptyText)
{
    EXPECT_EQ(Cp932ToUtf8(""), "");
    EXPECT_EQ(Utf8ToCp932(""), "");
}

} // namespace
} // namespace pelmor
