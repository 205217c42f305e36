#include "platform/FileIo.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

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

} // namespace
} // namespace pelmor
