/*
 * Checks how Settings reads and writes the keys of the [Setup] section, comparing whole files byte
 * for byte. A Settings object takes its values from the file once; ReadDonationsLink also writes
 * its key where it is missing, while the other reads leave the disk alone. SaveSettings then edits
 * the file's current text, replacing the values of keys it finds and adding the rest, so comments,
 * other sections and the encoding survive.
 */
#include "settings/Settings.h"

#include "TestFiles.h"
#include "text/Utf16.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace pelmor {
namespace {

using test::Hex;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

TEST(Settings, FirstStartCreatesTheFileAndCloseAppendsTheKeysInOrder)
{
    TempDir dir;
    const Settings settings(dir / "Pelmor.ini");
    // This read comes first because it is the one that creates the file; the three reads after it
    // give defaults for keys that are not there yet.
    EXPECT_EQ(settings.ReadDonationsLink(), 1);
    EXPECT_EQ(ReadBytes(settings.File()), "[Setup]\r\nDonationsLink=1\r\n");

    EXPECT_EQ(settings.ReadSavedRect(), (SavedRect{0, 0, 639, 319}));
    EXPECT_EQ(settings.ReadDeliveryMode(), 0);
    EXPECT_EQ(settings.ReadSortByName(), 1);

    settings.SaveSettings({-1280, -40, -640, 280}, 2, 0);
    const std::string expected = "[Setup]\r\nDonationsLink=1\r\nLeft=-1280\r\nTop=-40\r\nRight=-640\r\n"
                                 "Bottom=280\r\nPelmorJob=2\r\nDistSort=0\r\n";
    EXPECT_EQ(ReadBytes(settings.File()), expected) << Hex(ReadBytes(settings.File()));
    // The same object now answers with the saved values, so a save also replaces what the object
    // had read before.
    EXPECT_EQ(settings.ReadSavedRect(), (SavedRect{-1280, -40, -640, 280}));
    EXPECT_EQ(settings.ReadDeliveryMode(), 2);
    EXPECT_EQ(settings.ReadSortByName(), 0);
}

// A value that is already there is returned as it stands, even 2 or -1, and the default of 1 does
// not overwrite it.
TEST(Settings, DonationsLinkIsWrittenBackUnchanged)
{
    for (const char* value : {"0", "2", "-1"}) {
        SCOPED_TRACE(value);
        TempDir dir;
        const std::string before = std::string("[Setup]\r\nDonationsLink=") + value + "\r\nLeft=7\r\n";
        WriteBytes(dir / "Pelmor.ini", before);
        EXPECT_EQ(Settings(dir / "Pelmor.ini").ReadDonationsLink(), std::stoi(value));
        EXPECT_EQ(ReadBytes(dir / "Pelmor.ini"), before);
    }
}

TEST(Settings, SaveChangesOnlyTheValuesOfAHandEditedFile)
{
    TempDir dir;
    const Settings settings(dir / "Pelmor.ini");
    // What the save must leave alone, byte for byte.
    const std::string head = "; Pelmor\r\n\r\n[Other]\r\nLeft=99\r\n\r\n[SETUP]\nDonationsLink=0\r\n";
    const std::string tail = "\r\n[Tail]\r\nx=1";
    // The section is found as [SETUP] and the key as left, so case does not matter, and Left=99
    // under [Other] is not taken. Right and Bottom are missing, so they alone fall back to 639 and
    // 319.
    WriteBytes(settings.File(), head + "left=5\r\n; where the window was\r\ntop = -7\n" + tail);
    EXPECT_EQ(settings.ReadSavedRect(), (SavedRect{5, -7, 639, 319}));

    settings.SaveSettings({-1200, 30, -560, 350}, 1, 0);
    // Each replaced value keeps its key's spelling and the spaces around the equals sign, but the
    // top line now ends in CR LF where it had LF. The four new keys go after the section's last
    // key, before the blank line that precedes [Tail].
    const std::string expected = head + "left=-1200\r\n; where the window was\r\ntop = 30\r\n"
                                        "Right=-560\r\nBottom=350\r\nPelmorJob=1\r\nDistSort=0\r\n" + tail;
    EXPECT_EQ(ReadBytes(settings.File()), expected) << Hex(ReadBytes(settings.File()));
    EXPECT_EQ(settings.ReadSavedRect(), (SavedRect{-1200, 30, -560, 350}));
}

// The values are those of the file as it was when the window opened; the
// save starts from the file as it is then, so what was edited by hand in
// between stays.
TEST(Settings, ReadsTheFileOnceAndSavesOverItsLatestText)
{
    TempDir dir;
    const Settings settings(dir / "Pelmor.ini");
    WriteBytes(settings.File(), "[Setup]\r\nLeft=5\r\n");
    EXPECT_EQ(settings.ReadDonationsLink(), 1);
    const std::string started = "[Setup]\r\nLeft=5\r\nDonationsLink=1\r\n";
    EXPECT_EQ(ReadBytes(settings.File()), started);

    // Changes the file behind the object's back. The rectangle read next still has the old Left of
    // 5, but the save works on this text: Left=6 becomes 1 in its place, while DonationsLink=0 and
    // [Mine] stay, since SaveSettings does not write them.
    WriteBytes(settings.File(), "[Setup]\r\nLeft=6\r\nDonationsLink=0\r\n[Mine]\r\nx=1\r\n");
    EXPECT_EQ(settings.ReadSavedRect(), (SavedRect{5, 0, 639, 319}));
    settings.SaveSettings({1, 2, 3, 4}, 2, 0);
    EXPECT_EQ(ReadBytes(settings.File()), "[Setup]\r\nLeft=1\r\nDonationsLink=0\r\nTop=2\r\nRight=3\r\n"
                                          "Bottom=4\r\nPelmorJob=2\r\nDistSort=0\r\n[Mine]\r\nx=1\r\n");
}

// A settings file saved from Notepad with a byte-order mark: the values are
// read, and the start and the close write them into its one [Setup] in its
// encoding, every other line as it was.
TEST(Settings, FileWithAByteOrderMarkKeepsItsEncodingAndItsSection)
{
    // A u8 literal is UTF-8 whatever character set the other strings of the program are compiled
    // to, so the bytes of the file are known exactly.
    const auto bytes = [](std::u8string_view text) { return std::string(text.begin(), text.end()); };
    const std::string head = bytes(u8"[Setup]\r\nLeft=5\r\nTop=-7\r\n");
    // The emoji lies outside the basic plane and takes a surrogate pair in UTF-16, so a conversion
    // that handles single units only would damage this line.
    const std::string tail = bytes(u8"; 窓の位置 😀\r\n[他]\r\nx=1\r\n");
    const struct {
        const char* what;
        std::string (*file)(std::string_view utf8);
    } encodings[] = {
        {"UTF-8", [](std::string_view utf8) { return "\xEF\xBB\xBF" + std::string(utf8); }},
        {"UTF-16 LE", [](std::string_view utf8) { return "\xFF\xFE" + Utf8ToUtf16Le(utf8); }},
    };
    for (const auto& encoding : encodings) {
        SCOPED_TRACE(encoding.what);
        TempDir dir;
        const Settings settings(dir / "Pelmor.ini");
        WriteBytes(settings.File(), encoding.file(head + tail));
        EXPECT_EQ(settings.ReadDonationsLink(), 1);
        // The new key goes after Top=-7, the last key of [Setup], and not after the comment that
        // ends the section. The comparison is in hex because the UTF-16 text is not readable as a
        // plain string.
        EXPECT_EQ(Hex(ReadBytes(settings.File())), Hex(encoding.file(head + "DonationsLink=1\r\n" + tail)));
        EXPECT_EQ(settings.ReadSavedRect(), (SavedRect{5, -7, 639, 319}));

        settings.SaveSettings({1, 2, 3, 4}, 2, 0);
        const std::string saved = "[Setup]\r\nLeft=1\r\nTop=2\r\nDonationsLink=1\r\nRight=3\r\nBottom=4\r\n"
                                  "PelmorJob=2\r\nDistSort=0\r\n";
        EXPECT_EQ(Hex(ReadBytes(settings.File())), Hex(encoding.file(saved + tail)));
        // A fresh object has read nothing yet, so these values must come from the file just saved.
        EXPECT_EQ(Settings(settings.File()).ReadSavedRect(), (SavedRect{1, 2, 3, 4}));
    }
}

TEST(Settings, MissingFileSectionOrKeyGivesTheDefaults)
{
    // The keys are absent in three ways: no file, the right keys under another section, and a key
    // that is only a comment.
    const char* const files[] = {
        nullptr, // no file at all
        "[Other]\r\nLeft=5\r\nTop=5\r\nRight=5\r\nBottom=5\r\nPelmorJob=2\r\nDistSort=0\r\n",
        "[Setup]\r\n; Left=5\r\n",
    };
    for (const char* content : files) {
        SCOPED_TRACE(content ? content : "no file");
        TempDir dir;
        const Settings settings(dir / "Pelmor.ini");
        if (content)
            WriteBytes(settings.File(), content);
        EXPECT_EQ(settings.ReadSavedRect(), (SavedRect{0, 0, 639, 319}));
        EXPECT_EQ(settings.ReadDeliveryMode(), 0);
        EXPECT_EQ(settings.ReadSortByName(), 1);
        EXPECT_EQ(std::filesystem::exists(settings.File()), content != nullptr) << "reading writes nothing";
    }
}

// KeepSent is set by hand: read with its bounds, never written.
TEST(Settings, KeepSentIsReadWithItsBoundsAndNeverWritten)
{
    // A number above 10000 is cut to 10000, while a negative one or one that cannot be read gives
    // the default of 1000. So 2000000000, which fits 32 bits, gives 10000, but 99999999999 does
    // not fit and gives 1000. Zero is a valid value and stays.
    const struct {
        const char* line; // nullptr: no such key
        std::int32_t keep;
    } cases[] = {
        {nullptr, 1000},
        {"KeepSent=0", 0},
        {"KeepSent=25", 25},
        {"keepsent = 9999", 9999},
        {"KeepSent=10001", 10000},
        {"KeepSent=2000000000", 10000},
        {"KeepSent=-1", 1000},
        {"KeepSent=many", 1000},
        {"KeepSent=", 1000},
        {"KeepSent=99999999999", 1000}, // past the range of an int
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line ? c.line : "no key");
        TempDir dir;
        const Settings settings(dir / "Pelmor.ini");
        const std::string file = std::string("[Setup]\r\n") + (c.line ? std::string(c.line) + "\r\n" : "");
        WriteBytes(settings.File(), file);
        EXPECT_EQ(settings.ReadKeepSent(), c.keep);
        EXPECT_EQ(ReadBytes(settings.File()), file) << "reading writes nothing";
        // The save adds its six keys after the KeepSent line and leaves that line as typed, even
        // KeepSent=many, rather than writing back the value it was read as.
        settings.SaveSettings({1, 2, 3, 4}, 0, 1);
        EXPECT_EQ(ReadBytes(settings.File()),
                  file + "Left=1\r\nTop=2\r\nRight=3\r\nBottom=4\r\nPelmorJob=0\r\nDistSort=1\r\n");
    }
}

TEST(Settings, SaveIntoAReadOnlyDirectoryLeavesTheOldFile)
{
    TempDir dir;
    const Settings settings(dir / "Pelmor.ini");
    const std::string before = "[Setup]\r\nDonationsLink=1\r\nLeft=3\r\n";
    WriteBytes(settings.File(), before);
    // The save is meant to fail here, and what counts is that the old text stays whole, with
    // neither new values nor a shortened file in its place.
    test::RunWithReadOnlyDirectory(dir.Path(), [&] {
        settings.SaveSettings({10, 20, 30, 40}, 1, 0);
        return 0;
    });
    EXPECT_EQ(ReadBytes(settings.File()), before);
}

} // namespace
} // namespace pelmor
