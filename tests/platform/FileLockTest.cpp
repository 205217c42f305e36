#include "platform/FileLock.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pelmor {
namespace {

// One holder at a time, whether the other is in this process or another;
// a waiter gives up after its time, and the lock is free again once the
// holder goes.
TEST(FileLock, OneHolderAtATimeAndAWaitThatEnds)
{
    test::TempDir dir;
    const std::filesystem::path lockFile = dir / "PelmorLists.lock";
    {
        const FileLock first(lockFile, 0);
        ASSERT_TRUE(first.Held());
        const double start = test::MonotonicSeconds();
        const FileLock second(lockFile, 200);
        const double waited = test::MonotonicSeconds() - start;
        EXPECT_FALSE(second.Held());
        EXPECT_GE(waited, 0.19);
        EXPECT_LT(waited, 2.0);
    }
    const FileLock again(lockFile, 0);
    EXPECT_TRUE(again.Held());
}

TEST(FileLock, WhereNoLockFileCanBeMadeThereIsNoLockAtOnce)
{
    test::TempDir dir;
    const double start = test::MonotonicSeconds();
    const FileLock lock(dir / "missing-folder" / "PelmorLists.lock", 1000);
    EXPECT_FALSE(lock.Held());
    EXPECT_LT(test::MonotonicSeconds() - start, 0.5);
}

} // namespace
} // namespace pelmor
