#include "platform/Profile.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <climits>

namespace pelmor {
namespace {

using test::Hex;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

TEST(FindProfileValue, FindsTheKeyOfTheFirstMatchingSection)
{
    struct Case {
        const char* text;
        const char* section;
        const char* key;
        std::optional<std::string> value;
    };
    const Case cases[] = {
        {"[SETUP]\nleft = 12 \n", "Setup", "Left", "12"},
        {"[Setup]\r\nLeft=\r\n", "Setup", "Left", ""},
        {"[Setup]\r\nLeft=1\r\n[Setup]\r\nLeft=2\r\nTop=3\r\n", "Setup", "Left", "1"},
        {"[Setup]\r\nLeft=1\r\n[Setup]\r\nLeft=2\r\nTop=3\r\n", "Setup", "Top", std::nullopt},
        {"[Other]\r\nLeft=1\r\n[Setup]\r\nTop=2\r\n", "Setup", "Left", std::nullopt},
        {"Left=1\r\n[Setup]\r\n", "Setup", "Left", std::nullopt},
        {"[Setup]\r\n;Left=1\r\n  ; Left=2\r\n", "Setup", "Left", std::nullopt},
        {"[Setup]\r\nLeft 1\r\n", "Setup", "Left", std::nullopt},
        // The second byte of ゾ is ']': the header still names ゾ.
        {"[ゾ]\r\nk=1", "ゾ", "k", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FindProfileValue(c.text, c.section, c.key), c.value);
    }
}

TEST(SetProfileValue, ReplacesInPlaceOrAppendsToTheSectionAndLeavesTheRest)
{
    struct Case {
        const char* before;
        const char* key;
        const char* value;
        const char* after;
    };
    const Case cases[] = {
        {"", "Left", "1", "[Setup]\r\nLeft=1\r\n"},
        // Another letter case, blanks around "=", lone LF line ends: only
        // the value and its line end change.
        {"; c\r\n[setup]\n  LEFT = 5  \nTop=2\n", "Left", "-7", "; c\r\n[setup]\n  LEFT = -7\r\nTop=2\n"},
        {"[Setup]\r\nLeft=1", "Left", "2", "[Setup]\r\nLeft=2\r\n"},
        // A new key goes after the section's last key, before comments,
        // blank lines and the next section.
        {"[Setup]\r\nLeft=1\r\n; note\r\n\r\n[Other]\r\nTop=9\r\n", "Top", "3",
         "[Setup]\r\nLeft=1\r\nTop=3\r\n; note\r\n\r\n[Other]\r\nTop=9\r\n"},
        {"[Setup]\r\n;Left=1\r\n\r\n[Other]\n", "Left", "2", "[Setup]\r\nLeft=2\r\n;Left=1\r\n\r\n[Other]\n"},
        {"[Setup]\r\nLeft=1", "Top", "2", "[Setup]\r\nLeft=1\r\nTop=2\r\n"},
        {"[Setup]", "Top", "2", "[Setup]\r\nTop=2\r\n"},
        {"[Setup]\r\nLeft=1\r\n[setup]\r\nTop=2\r\n", "Top", "5", "[Setup]\r\nLeft=1\r\nTop=5\r\n[setup]\r\nTop=2\r\n"},
        // A missing section goes at the end, after a line end if the last
        // line has none.
        {"[Other]\nLeft=1", "Left", "2", "[Other]\nLeft=1\r\n[Setup]\r\nLeft=2\r\n"},
        {"[Other]\r\nLeft=1\r\n\r\n", "Left", "2", "[Other]\r\nLeft=1\r\n\r\n[Setup]\r\nLeft=2\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        const std::string after = SetProfileValue(c.before, "Setup", c.key, c.value);
        EXPECT_EQ(after, c.after) << Hex(after);
    }
}

TEST(ProfileFile, ReadsPlainDecimalAndFallsBackToTheDefault)
{
    TempDir dir;
    const auto file = dir / "Pelmor.ini";
    EXPECT_EQ(ProfileFile(file).ReadInt("Setup", "Key", 99), 99) << "missing file";

    struct Case {
        const char* value;
        int expected;
    };
    const Case cases[] = {
        {"7", 7},
        {"  -12  ", -12},
        {"+7", 7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", 99},
        {"-99999999999999999999", 99},
        {"12abc", 12},
        {"0x10", 0},
        {"", 99},
        {"abc", 99},
        {"-", 99},
        {"+-3", 99},
        {"- 3", 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        WriteBytes(file, std::string("[Setup]\r\nKey=") + c.value + "\r\n");
        EXPECT_EQ(ProfileFile(file).ReadInt("Setup", "Key", 99), c.expected);
    }
}

TEST(ProfileFile, SaveCreatesTheFileAndKeepsTheSign)
{
    TempDir dir;
    const auto file = dir / "Pelmor.ini";
    ProfileFile profile(file);
    profile.WriteInt("Setup", "Left", -1280);
    profile.WriteInt("Setup", "Top", 0);
    ASSERT_TRUE(profile.Save());
    EXPECT_EQ(ReadBytes(file), "[Setup]\r\nLeft=-1280\r\nTop=0\r\n");
    EXPECT_EQ(ProfileFile(file).ReadInt("Setup", "Left", 5), -1280);
    EXPECT_EQ(ProfileFile(file).ReadInt("setup", "TOP", 5), 0);
}

TEST(ProfileFile, FailedSaveLeavesTheFileWhole)
{
    TempDir dir;
    const auto file = dir / "Pelmor.ini";
    const std::string before = "; mine\r\n[Setup]\r\nLeft=1\r\n";
    WriteBytes(file, before);
    const int result = test::RunWithReadOnlyDirectory(dir.Path(), [&] {
        ProfileFile profile(file);
        profile.WriteInt("Setup", "Left", 2);
        profile.WriteInt("Setup", "Top", 3);
        return profile.Save() ? 1 : 0;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReadBytes(file), before);

    ProfileFile missing(dir / "missing" / "Pelmor.ini");
    missing.WriteInt("Setup", "Left", 1);
    EXPECT_FALSE(missing.Save());
}

} // namespace
} // namespace pelmor
