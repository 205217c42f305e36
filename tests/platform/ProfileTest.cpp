#include "platform/Profile.h"

#include "TestFiles.h"
#include "platform/FileIo.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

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

// Each UTF-16 unit as two bytes, low first.
std::string Utf16Le(std::u16string_view text)
{
    std::string bytes;
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

std::string Bytes(std::u8string_view text)
{
    return std::string(text.begin(), text.end());
}

// A file saved with a byte-order mark, as Notepad saves it, is read past
// the mark and written back with it, in its own encoding: the section is
// found (not added a second time) and the lines that hold no written key
// keep their bytes, characters that code page 932 cannot hold included.
TEST(ProfileFile, FileWithAByteOrderMarkIsReadAndWrittenInItsEncoding)
{
    const std::string utf8 = "\xEF\xBB\xBF";
    const std::string utf16 = "\xFF\xFE";
    struct Case {
        const char* what;
        std::string before;
        int left;
        std::string after; // once Left is 5 and Top 7
    };
    const Case cases[] = {
        // The second byte of "あ" read as code page 932 would take the "]".
        {"UTF-8", utf8 + Bytes(u8"[Setup]\r\nLeft=12\r\n; 窓 😀\r\n[あ]\r\nTop=3\r\n"), 12,
         utf8 + Bytes(u8"[Setup]\r\nLeft=5\r\nTop=7\r\n; 窓 😀\r\n[あ]\r\nTop=3\r\n")},
        {"UTF-8 mark only", utf8, 99, utf8 + "[Setup]\r\nLeft=5\r\nTop=7\r\n"},
        // ഊ (U+0D0A) is the bytes LF CR; 嬀 (U+5B00) NUL and "[".
        {"UTF-16", utf16 + Utf16Le(u"[Setup]\r\nLeft=12\r\n; 窓 😀 ഊ\r\n[嬀]\r\nTop=3\r\n"), 12,
         utf16 + Utf16Le(u"[Setup]\r\nLeft=5\r\nTop=7\r\n; 窓 😀 ഊ\r\n[嬀]\r\nTop=3\r\n")},
        {"UTF-16 mark only", utf16, 99, utf16 + Utf16Le(u"[Setup]\r\nLeft=5\r\nTop=7\r\n")},
        // Surrogates without their partners, and an odd last byte: kept.
        {"broken UTF-16", utf16 + Utf16Le(u"; \xDE00\xD83D\r\n[Setup]\r\nLeft=12") + "\x41", 12,
         utf16 + Utf16Le(u"; \xDE00\xD83D\r\n[Setup]\r\nLeft=5\r\nTop=7\r\n") + "\x41"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const auto file = dir / "Pelmor.ini";
        WriteBytes(file, c.before);
        ProfileFile profile(file);
        EXPECT_EQ(profile.ReadInt("Setup", "Left", 99), c.left);
        EXPECT_EQ(profile.ReadInt("Setup", "Top", 99), 99);
        profile.WriteInt("Setup", "Left", 5);
        profile.WriteInt("Setup", "Top", 7);
        ASSERT_TRUE(profile.Save());
        EXPECT_EQ(Hex(ReadBytes(file)), Hex(c.after));
        EXPECT_EQ(ProfileFile(file).ReadInt("setup", "top", 99), 7);
    }
}

// Whatever the bytes, a file read and written back unchanged is the same
// file: a mark with nothing valid after it, a UTF-16 BE mark (not one of
// the encodings read: the bytes as they stand), a text without any mark.
TEST(ProfileText, DecodedAndEncodedGivesTheSameBytes)
{
    using namespace std::string_literals;
    const std::string files[] = {
        "\xEF\xBB\xBF\xEF\xBB\xBF\xFF[Setup]"s,
        "\xFF\xFE\x00"s,
        "\xFF\xFE\x00\xD8\x00\xDC\x00\xDC\x00\xD8\x0A"s,
        "\xFE\xFF\x00[\x00S"s,
        "\xEF\xBB[Setup]\r\n\x81"s,
    };
    for (const std::string& bytes : files) {
        SCOPED_TRACE(Hex(bytes));
        EXPECT_EQ(Hex(EncodeProfileText(DecodeProfileText(bytes))), Hex(bytes));
    }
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

// A settings file that is there but cannot be read (here: larger than any
// settings file, sparse where the file system can) reads as empty and is
// never replaced by one that holds only what the program writes.
TEST(ProfileFile, AFileThatIsThereButCannotBeReadIsNeverReplaced)
{
    TempDir dir;
    const auto file = dir / "Pelmor.ini";
    {
        std::ofstream big(file, std::ios::binary);
        big.seekp(static_cast<std::streamoff>(kMaxFileBytes));
        big.put('x');
    }
    ProfileFile profile(file);
    EXPECT_EQ(profile.ReadInt("Setup", "Left", 7), 7);
    profile.WriteInt("Setup", "Left", 1);
    EXPECT_FALSE(profile.Save());
    EXPECT_EQ(std::filesystem::file_size(file), kMaxFileBytes + 1);
}

} // namespace
} // namespace pelmor
