// The framework's own copy of a combo box's items: the Windows order of a
// sorted box and the two searches, without any window.
#include "framework/ComboBoxItems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelmor {
namespace {

std::vector<std::string> Items(const ComboBoxItems& items)
{
    std::vector<std::string> all;
    for (int i = 0; i < items.Count(); ++i)
        all.push_back(items.Text(i));
    return all;
}

TEST(ComboBoxItems, SortedBoxFoldsLetterCaseAndPutsEqualItemsAfterTheEarlierOnes)
{
    ComboBoxItems items(true);
    std::vector<int> indexes;
    for (const char* name : {"b", "A", "c", "B", "ａ", "Ａb", "ＡB", "a"})
        indexes.push_back(items.Add(name));
    EXPECT_EQ(indexes, (std::vector<int>{0, 0, 2, 2, 4, 5, 6, 1}));
    EXPECT_EQ(Items(items), (std::vector<std::string>{"A", "a", "b", "B", "c", "ａ", "Ａb", "ＡB"}));
}

TEST(ComboBoxItems, UnsortedBoxKeepsTheOrderOfAdding)
{
    ComboBoxItems items(false);
    for (const char* name : {"z", "a", "Z"})
        items.Add(name);
    EXPECT_EQ(Items(items), (std::vector<std::string>{"z", "a", "Z"}));
    EXPECT_EQ(items.FindExact("Z"), 0) << "the first of two equal items";
    EXPECT_EQ(items.Add("b"), 3);
}

TEST(ComboBoxItems, FindsByWholeTextOrPrefixIgnoringCaseOnly)
{
    ComboBoxItems items(true);
    // "\x83\x41" is a double-byte character whose second byte is "A".
    for (const char* name : {"Sato", "Suzuki", "Ｓａｔｏ", "\x83\x41", "Sa"})
        items.Add(name);
    ASSERT_EQ(Items(items), (std::vector<std::string>{"Sa", "Sato", "Suzuki", "Ｓａｔｏ", "\x83\x41"}));
    const struct {
        const char* text;
        int exact;
        int prefix;
    } cases[] = {
        {"sato", 1, 1},
        {"SA", 0, 0},            // the first item in box order that begins so
        {"su", -1, 2},
        {"ｓＡ", -1, 3},          // full-width letters fold too
        {"Satoh", -1, -1},       // longer than every item
        {"\x83\x61", -1, -1},    // the second byte of a character is no letter
        {"", -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(items.FindExact(c.text), c.exact);
        EXPECT_EQ(items.FindPrefix(c.text), c.prefix);
    }
}

TEST(ComboBoxItems, OutOfRangeReadsEmptyAndClearEmptiesTheBox)
{
    ComboBoxItems items(true);
    EXPECT_EQ(items.FindPrefix(""), -1);
    items.Add("x");
    EXPECT_EQ(items.Text(-1), "");
    EXPECT_EQ(items.Text(1), "");
    items.Clear();
    EXPECT_EQ(items.Count(), 0);
    EXPECT_EQ(items.FindExact("x"), -1);
    EXPECT_EQ(items.Add("y"), 0);
}

} // namespace
} // namespace pelmor
