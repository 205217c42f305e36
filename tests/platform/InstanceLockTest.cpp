#include "platform/InstanceLock.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace pelmor {
namespace {

constexpr const char* kName = "Pelmor_Inspection_test";

class InstanceLockTest : public testing::Test {
protected:
    void SetUp() override { setenv("XDG_RUNTIME_DIR", runtime_.Path().c_str(), 1); }
    void TearDown() override { unsetenv("XDG_RUNTIME_DIR"); }
    test::TempDir runtime_;
};

TEST_F(InstanceLockTest, SecondHolderIsRefusedUntilTheFirstLetsGo)
{
    auto first = std::make_unique<InstanceLock>(kName);
    ASSERT_TRUE(first->TryAcquire());
    EXPECT_TRUE(first->TryAcquire()) << "asking again keeps the lock";

    InstanceLock second(kName);
    EXPECT_FALSE(second.TryAcquire());
    EXPECT_TRUE(InstanceLock("another_name").TryAcquire());

    first.reset();
    EXPECT_TRUE(second.TryAcquire());
    EXPECT_TRUE(std::filesystem::exists(runtime_ / (std::string(kName) + ".lock")));
}

TEST_F(InstanceLockTest, LockDiesWithAKilledProcess)
{
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        InstanceLock lock(kName);
        const char answer = lock.TryAcquire() ? 'y' : 'n';
        (void)!write(ready[1], &answer, 1);
        pause();
        _exit(0);
    }
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');
    EXPECT_FALSE(InstanceLock(kName).TryAcquire()) << "another process holds it";

    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(InstanceLock(kName).TryAcquire()) << "the system dropped the dead process's lock";
    close(ready[0]);
    close(ready[1]);
}

TEST_F(InstanceLockTest, WithoutRuntimeDirectoryUsesAPerUserFileInTheTemporaryDirectory)
{
    unsetenv("XDG_RUNTIME_DIR");
    const char* oldTmp = std::getenv("TMPDIR");
    const std::string saved = oldTmp ? oldTmp : "";
    setenv("TMPDIR", runtime_.Path().c_str(), 1);

    InstanceLock lock(kName);
    EXPECT_TRUE(lock.TryAcquire());
    EXPECT_FALSE(InstanceLock(kName).TryAcquire());
    EXPECT_TRUE(std::filesystem::exists(runtime_ / (std::string(kName) + "-" + std::to_string(getuid()) + ".lock")));

    if (oldTmp)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");
}

} // namespace
} // namespace pelmor
