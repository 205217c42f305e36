#include "platform/ExecutablePath.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace pelmor {
namespace {

TEST(ExecutablePath, NamesThisProgramWhateverTheCurrentDirectory)
{
    const auto before = ExecutablePath();
    ASSERT_TRUE(before.is_absolute());
    EXPECT_EQ(before.filename(), "platform_test");
    EXPECT_TRUE(std::filesystem::is_regular_file(before));

    const auto cwd = std::filesystem::current_path();
    ASSERT_EQ(chdir("/"), 0);
    EXPECT_EQ(ExecutablePath(), before);
    EXPECT_EQ(FileNextToExecutable("Pelmor.ini"), before.parent_path() / "Pelmor.ini");
    std::filesystem::current_path(cwd);
}

} // namespace
} // namespace pelmor
