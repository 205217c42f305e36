#include "platform/InstanceLock.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace pelmor {
namespace {

// The lock files go into a runtime directory of the test's own. Windows
// mutex names are shared by the whole session, so there each test process
// uses a name of its own.
class InstanceLockTest : public testing::Test {
protected:
    void SetUp() override { test::SetEnv("XDG_RUNTIME_DIR", runtime_.Path().string().c_str()); }
    void TearDown() override { test::SetEnv("XDG_RUNTIME_DIR", nullptr); }

#ifdef _WIN32
    const std::string name_ = "Pelmor_Inspection_test_" + std::to_string(GetCurrentProcessId());
#else
    const std::string name_ = "Pelmor_Inspection_test";
#endif
    test::TempDir runtime_;
};

TEST_F(InstanceLockTest, SecondHolderIsRefusedUntilTheFirstLetsGo)
{
    auto first = std::make_unique<InstanceLock>(name_);
    ASSERT_TRUE(first->TryAcquire());
    EXPECT_TRUE(first->TryAcquire()) << "asking again keeps the lock";

    InstanceLock second(name_);
    EXPECT_FALSE(second.TryAcquire());
    EXPECT_FALSE(second.TryAcquire()) << "a refused lock is not taken by asking again";
    EXPECT_TRUE(InstanceLock(name_ + "_another").TryAcquire());

    first.reset();
    EXPECT_TRUE(second.TryAcquire());
    EXPECT_FALSE(InstanceLock(name_).TryAcquire()) << "the second holder has it now";
#ifndef _WIN32
    EXPECT_TRUE(std::filesystem::exists(runtime_ / (name_ + ".lock")));
#endif
}

#ifdef _WIN32

// Another process that takes the lock (LOCK_HOLDER, which answers y or n
// on its standard output and then waits) and is then killed.
TEST_F(InstanceLockTest, LockDiesWithAKilledProcess)
{
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    ASSERT_TRUE(CreatePipe(&readEnd, &writeEnd, &inherit, 0));
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    std::wstring command = L"\"" + std::filesystem::path(LOCK_HOLDER).wstring() + L"\" " +
                           std::filesystem::path(name_).wstring();
    PROCESS_INFORMATION child{};
    ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &child));
    CloseHandle(writeEnd);
    char answer = 0;
    DWORD n = 0;
    ASSERT_TRUE(ReadFile(readEnd, &answer, 1, &n, nullptr));
    ASSERT_EQ(answer, 'y');
    EXPECT_FALSE(InstanceLock(name_).TryAcquire()) << "another process holds it";

    TerminateProcess(child.hProcess, 9);
    WaitForSingleObject(child.hProcess, INFINITE);
    EXPECT_TRUE(InstanceLock(name_).TryAcquire()) << "the system dropped the dead process's lock";
    CloseHandle(child.hProcess);
    CloseHandle(child.hThread);
    CloseHandle(readEnd);
}

#else

TEST_F(InstanceLockTest, LockDiesWithAKilledProcess)
{
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        InstanceLock lock(name_);
        const char answer = lock.TryAcquire() ? 'y' : 'n';
        (void)!write(ready[1], &answer, 1);
        pause();
        _exit(0);
    }
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');
    EXPECT_FALSE(InstanceLock(name_).TryAcquire()) << "another process holds it";

    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(InstanceLock(name_).TryAcquire()) << "the system dropped the dead process's lock";
    close(ready[0]);
    close(ready[1]);
}

TEST_F(InstanceLockTest, WithoutRuntimeDirectoryUsesAPerUserFileInTheTemporaryDirectory)
{
    unsetenv("XDG_RUNTIME_DIR");
    const char* oldTmp = std::getenv("TMPDIR");
    const std::string saved = oldTmp ? oldTmp : "";
    setenv("TMPDIR", runtime_.Path().c_str(), 1);

    InstanceLock lock(name_);
    EXPECT_TRUE(lock.TryAcquire());
    EXPECT_FALSE(InstanceLock(name_).TryAcquire());
    EXPECT_TRUE(std::filesystem::exists(runtime_ / (name_ + "-" + std::to_string(getuid()) + ".lock")));

    if (oldTmp)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");
}

#endif

} // namespace
} // namespace pelmor
