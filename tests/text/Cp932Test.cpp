#include "text/Cp932.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace pelmor {
namespace {

TEST(NextCharCode, WalksSingleAndDoubleByteCharacters)
{
    // "Aｱア" then a lone lead byte at the end.
    const std::string text = "A\xB1\x83\x41\x88";
    std::size_t pos = 0;
    EXPECT_EQ(NextCharCode(text, pos), 0x41u);
    EXPECT_EQ(NextCharCode(text, pos), 0xB1u);
    EXPECT_EQ(NextCharCode(text, pos), 0x8341u);
    EXPECT_EQ(pos, 4u);
    EXPECT_EQ(NextCharCode(text, pos), 0u) << "a lead byte at the end counts as the end";
    EXPECT_EQ(pos, text.size());
    EXPECT_EQ(NextCharCode(text, pos), 0u);
}

TEST(NextCharCode, LeadByteRangesAreExactly81To9FAndE0ToFC)
{
    for (int b = 0; b < 256; ++b) {
        const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        EXPECT_EQ(IsLeadByte(static_cast<unsigned char>(b)), lead) << std::hex << b;
    }
}

TEST(CodeOrder, OrdersByCharacterCode)
{
    const struct {
        const char* smaller;
        const char* greater;
    } cases[] = {
        {"B", "a"},         // upper case first
        {"Z", "ｱ"},         // ASCII before half-width kana
        {"ｱ", "ア"},        // single-byte before double-byte
        {"ｱ", "亜"},
        {"ア", "亜"},       // 8341 before 889F
        {"abc", "abcd"},    // a prefix comes first
        {"", "a"},
        {"ソ", "表"},       // 835C before 955C: the trail byte 5C is part of the code
        {"\x7F", "\x80"}, // bytes compare unsigned
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.smaller) + " < " + c.greater);
        EXPECT_LT(CodeOrder(c.smaller, c.greater), 0);
        EXPECT_GT(CodeOrder(c.greater, c.smaller), 0);
    }
}

TEST(CodeOrder, EqualTextsAndTrailingLeadByte)
{
    EXPECT_EQ(CodeOrder("鈴木", "鈴木"), 0);
    EXPECT_EQ(CodeOrder("", ""), 0);
    EXPECT_EQ(CodeOrder("a\x88", "a"), 0) << "a cut-off character is the end";
    EXPECT_NE(CodeOrder("a", "A"), 0);
}

// Comparing the keys of two texts must give their CodeOrder on every text,
// also on bytes that are not valid code page 932.
TEST(CodeOrderKey, OrdersAsCodeOrder)
{
    const auto sign = [](int n) { return (n > 0) - (n < 0); };
    const char alphabet[] = {'\0', 'A', 'a', '\x5C', '\x40', '\x81', '\x9F', '\xA1', '\xE0', '\xFC'};
    unsigned seed = 12345;
    const auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    for (int i = 0; i < 20000; ++i) {
        std::string a;
        for (unsigned n = next() % 7; n > 0; --n)
            a += alphabet[next() % sizeof alphabet];
        // Often share a prefix, so the difference falls inside characters.
        std::string b = a.substr(0, next() % (a.size() + 1));
        for (unsigned n = next() % 4; n > 0; --n)
            b += alphabet[next() % sizeof alphabet];
        ASSERT_EQ(sign(CodeOrderKey(a).compare(CodeOrderKey(b))), sign(CodeOrder(a, b)))
            << test::Hex(a) << " vs " << test::Hex(b);
    }
}

TEST(EqualsIgnoringCase, FoldsOnlyAsciiAndFullWidthLatinLetters)
{
    EXPECT_TRUE(EqualsIgnoringCase("Suzuki", "sUZUKI"));
    EXPECT_TRUE(EqualsIgnoringCase("ＡＢＣＺ", "ａｂｃｚ"));
    EXPECT_TRUE(EqualsIgnoringCase("鈴木Ａb", "鈴木ａB"));
    EXPECT_FALSE(EqualsIgnoringCase("Ａ", "A")) << "full-width and ASCII letters differ";
    EXPECT_FALSE(EqualsIgnoringCase("Α", "α")) << "Greek is compared by code";
    EXPECT_FALSE(EqualsIgnoringCase("Д", "д")) << "Cyrillic is compared by code";
    EXPECT_FALSE(EqualsIgnoringCase("[", "{")) << "only letters fold";
    EXPECT_FALSE(EqualsIgnoringCase("abc", "abcd"));
}

TEST(StartsWithIgnoringCase, ComparesWholeCharacters)
{
    EXPECT_TRUE(StartsWithIgnoringCase("Suzuki", "su"));
    EXPECT_TRUE(StartsWithIgnoringCase("ＡＢＣ商事", "ａｂ"));
    EXPECT_TRUE(StartsWithIgnoringCase("abc", ""));
    EXPECT_TRUE(StartsWithIgnoringCase("abc", "ABC"));
    EXPECT_FALSE(StartsWithIgnoringCase("ab", "abc"));
    EXPECT_TRUE(StartsWithIgnoringCase("アイ", "ア"));
    EXPECT_FALSE(StartsWithIgnoringCase("イ", "ア")) << "same lead byte, other character";
}

} // namespace
} // namespace pelmor
