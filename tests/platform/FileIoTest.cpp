#include "platform/FileIo.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace pelmor {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

TEST(ReadFileBytes, ReadsEveryByteAndReportsAMissingFile)
{
    TempDir dir;
    const std::string bytes("a\r\n\0b\x81\x40\r", 8);
    WriteBytes(dir / "f", bytes);
    EXPECT_EQ(ReadFileBytes(dir / "f"), bytes);
    EXPECT_EQ(ReadFileBytes(dir / "missing"), std::nullopt);
    WriteBytes(dir / "empty", "");
    EXPECT_EQ(ReadFileBytes(dir / "empty"), "");
}

// Whatever stands under the name, the read returns at once with bounded
// memory: a pipe with no writer, an endless device, a folder and a file
// larger than the bound all read as a missing file.
TEST(ReadFileBytes, WhatIsNotARegularFileOrTooLargeReadsAsMissingAndAtOnce)
{
    TempDir dir;
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "zero");
    fs::create_directory(dir / "folder");
    WriteBytes(dir / "eleven", "01234567890");
    WriteBytes(dir / "ten", "0123456789");
    fs::create_symlink(dir / "ten", dir / "link-to-ten");
    {
        const int fd = open((dir / "sparse").c_str(), O_CREAT | O_WRONLY, 0600);
        ASSERT_EQ(ftruncate(fd, static_cast<off_t>(kMaxFileBytes) + 1), 0);
        close(fd);
    }
    const struct {
        const char* name;
        std::size_t maxBytes;
        std::optional<std::string> expected;
    } cases[] = {
        {"fifo", kMaxFileBytes, std::nullopt},
        {"zero", kMaxFileBytes, std::nullopt},
        {"folder", kMaxFileBytes, std::nullopt},
        {"sparse", kMaxFileBytes, std::nullopt},
        {"eleven", 10, std::nullopt},
        {"ten", 10, "0123456789"},
        {"link-to-ten", 10, "0123456789"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double start = test::MonotonicSeconds();
        EXPECT_EQ(ReadFileBytes(dir / c.name, c.maxBytes), c.expected);
        EXPECT_LT(test::MonotonicSeconds() - start, 1.0);
    }
}

TEST(ReplaceFileAtomically, CreatesOrReplacesAndLeavesNothingBehind)
{
    TempDir dir;
    ASSERT_TRUE(ReplaceFileAtomically(dir / "list", "new\r\n"));
    EXPECT_EQ(ReadBytes(dir / "list"), "new\r\n");

    ASSERT_TRUE(ReplaceFileAtomically(dir / "list", "second"));
    EXPECT_EQ(ReadBytes(dir / "list"), "second");

    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.Path()))
        ++files;
    EXPECT_EQ(files, 1) << "no temporary file stays";
}

TEST(ReplaceFileAtomically, KeepsThePermissionsOfTheReplacedFile)
{
    TempDir dir;
    WriteBytes(dir / "list", "old");
    fs::permissions(dir / "list", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(ReplaceFileAtomically(dir / "list", "new"));
    EXPECT_EQ(fs::status(dir / "list").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(ReplaceFileAtomically, FailureLeavesTheOldFileWhole)
{
    TempDir dir;
    WriteBytes(dir / "list", "old\r\n");
    const int result = test::RunWithReadOnlyDirectory(dir.Path(), [&] {
        return ReplaceFileAtomically(dir / "list", "new\r\n") ? 1 : 0;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReadBytes(dir / "list"), "old\r\n");

    // The target's directory is missing altogether.
    EXPECT_FALSE(ReplaceFileAtomically(dir / "no" / "list", "x"));
}

// An interrupted save leaves "NAME.XXXXXX" beside NAME. Only such names of
// the file asked for go; look-alikes, other files' leftovers and anything
// that is not a regular file stay.
TEST(RemoveReplaceLeftovers, RemovesOnlyTheLeftoversOfThatFile)
{
    TempDir dir;
    const std::set<std::string> leftovers = {"PelmorWhite.lst.a1B2c3", "PelmorWhite.lst.XXXXXX"};
    const std::set<std::string> kept = {
        "PelmorWhite.lst",         "PelmorWhite.lst.bak",     "PelmorWhite.lst.a1B2c3d",
        "PelmorWhite.lst.a1-2c3",  "PelmorWhite.lsta1B2c3",   "PelmorDist.lst.a1B2c3",
        "xPelmorWhite.lst.a1B2c3", "PelmorWhite.lst.a1B2c3.x",
    };
    for (const std::string& name : leftovers)
        WriteBytes(dir / name, "partial");
    for (const std::string& name : kept)
        WriteBytes(dir / name, "keep");
    fs::create_directory(dir / "PelmorWhite.lst.folder");
    fs::create_symlink(dir / "PelmorWhite.lst", dir / "PelmorWhite.lst.link01");

    RemoveReplaceLeftovers(dir / "PelmorWhite.lst");

    std::set<std::string> present;
    for (const auto& entry : fs::directory_iterator(dir.Path()))
        present.insert(entry.path().filename().string());
    std::set<std::string> expected = kept;
    expected.insert({"PelmorWhite.lst.folder", "PelmorWhite.lst.link01"});
    EXPECT_EQ(present, expected);
    EXPECT_EQ(ReadBytes(dir / "PelmorWhite.lst"), "keep");

    // A missing folder is no error.
    RemoveReplaceLeftovers(dir / "missing" / "PelmorWhite.lst");
}

} // namespace
} // namespace pelmor
