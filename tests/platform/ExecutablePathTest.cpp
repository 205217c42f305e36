/*
 * Checks that the running program's path is absolute and names a real file, and that it and a
 * neighbour file's path survive a change of directory.
 */
#include "platform/ExecutablePath.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pelmor {
namespace {

#ifdef _WIN32
constexpr const char* kProgramName = "platform_test.exe";
#else
constexpr const char* kProgramName = "platform_test";
#endif

TEST(ExecutablePath, NamesThisProgramWhateverTheCurrentDirectory)
{
    const std::filesystem::path before = ExecutablePath();
    ASSERT_TRUE(before.is_absolute());
    EXPECT_EQ(before.filename(), kProgramName);
    EXPECT_TRUE(std::filesystem::is_regular_file(before));

    const auto cwd = std::filesystem::current_path();
    // A path resolved against the current directory would now come out different.
    std::filesystem::current_path(before.root_path());
    EXPECT_EQ(std::filesystem::path(ExecutablePath()), before);
    EXPECT_EQ(std::filesystem::path(FileNextToExecutable("Pelmor.ini")), before.parent_path() / "Pelmor.ini");
    // The directory belongs to the whole process, so later tests would inherit the root; the
    // checks above use EXPECT, which carries on to this line after a mismatch.
    std::filesystem::current_path(cwd);
}

} // namespace
} // namespace pelmor
