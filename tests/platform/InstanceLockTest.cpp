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
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>
#include <vector>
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

// Without a runtime directory the lock file goes into the temporary
// directory ($TMPDIR), here a folder of the test's own.
class InstanceLockInTempDirTest : public InstanceLockTest {
protected:
    void SetUp() override
    {
        unsetenv("XDG_RUNTIME_DIR");
        if (const char* tmp = std::getenv("TMPDIR"))
            savedTmp_ = tmp;
        setenv("TMPDIR", runtime_.Path().c_str(), 1);
    }
    void TearDown() override
    {
        if (savedTmp_)
            setenv("TMPDIR", savedTmp_->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }

    std::filesystem::path LockFile() const
    {
        return runtime_ / (name_ + "-" + std::to_string(getuid()) + ".lock");
    }

    std::optional<std::string> savedTmp_;
};

TEST_F(InstanceLockInTempDirTest, UsesAPerUserFileInTheTemporaryDirectory)
{
    InstanceLock lock(name_);
    EXPECT_TRUE(lock.TryAcquire());
    EXPECT_FALSE(InstanceLock(name_).TryAcquire());
    EXPECT_TRUE(std::filesystem::exists(LockFile()));
}

// What a look at the entry itself (not where a link leads) shows of it.
std::tuple<mode_t, uid_t, off_t, time_t, long> Snapshot(const std::filesystem::path& path)
{
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0)
        return {};
    return {info.st_mode, info.st_uid, info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
}

// Another process that opens `path` and holds a lock on it until it goes.
class ForeignHolder {
public:
    explicit ForeignHolder(const std::filesystem::path& path)
    {
        int ready[2];
        if (pipe(ready) != 0)
            return;
        child_ = fork();
        if (child_ == 0) {
            const int fd = open(path.c_str(), O_RDWR | O_NONBLOCK);
            const char answer = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
            (void)!write(ready[1], &answer, 1);
            pause();
            _exit(0);
        }
        char answer = 0;
        held_ = child_ > 0 && read(ready[0], &answer, 1) == 1 && answer == 'y';
        close(ready[0]);
        close(ready[1]);
    }
    ~ForeignHolder()
    {
        if (child_ > 0) {
            kill(child_, SIGKILL);
            waitpid(child_, nullptr, 0);
        }
    }
    ForeignHolder(const ForeignHolder&) = delete;
    ForeignHolder& operator=(const ForeignHolder&) = delete;

    bool Held() const { return held_; }

private:
    pid_t child_ = -1;
    bool held_ = false;
};

// In the shared temporary directory another user can put something under
// the lock's name first and hold a lock on it. Only a regular file of the
// user's own is a lock: with anything else the program starts without the
// guard, and leaves what it found as it was.
TEST_F(InstanceLockInTempDirTest, WhatAnotherUserPutUnderTheNameDoesNotStopTheStart)
{
    namespace fs = std::filesystem;
    struct Case {
        std::string what;
        std::function<void(const fs::path& lockFile)> make;
        fs::path held; // what the other process holds locked
    };
    const fs::path elsewhere = runtime_ / "elsewhere";
    std::vector<Case> cases;
    cases.push_back({"a pipe", [](const fs::path& lockFile) { ASSERT_EQ(mkfifo(lockFile.c_str(), 0666), 0); }, {}});
    cases.push_back({"a link to a file",
                     [&](const fs::path& lockFile) {
                         test::WriteBytes(elsewhere, "theirs");
                         fs::create_symlink(elsewhere, lockFile);
                     },
                     elsewhere});
    if (geteuid() == 0) {
        cases.push_back({"a file of another user, open to all",
                         [](const fs::path& lockFile) {
                             test::WriteBytes(lockFile, "theirs");
                             ASSERT_EQ(chown(lockFile.c_str(), 65534, 65534), 0);
                             ASSERT_EQ(chmod(lockFile.c_str(), 0666), 0);
                         },
                         {}});
    } else {
        std::cout << "(not root: no file of another user can be made, that case is left out)\n";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(LockFile());
        fs::remove(elsewhere);
        c.make(LockFile());
        const fs::path held = c.held.empty() ? LockFile() : c.held;
        const ForeignHolder holder(held);
        ASSERT_TRUE(holder.Held());
        const auto lockFileBefore = Snapshot(LockFile());
        const auto heldBefore = Snapshot(held);

        EXPECT_TRUE(InstanceLock(name_).TryAcquire()) << "started without the guard";

        EXPECT_EQ(Snapshot(LockFile()), lockFileBefore) << "what stands under the name is left as it was";
        EXPECT_EQ(Snapshot(held), heldBefore) << "nothing written to it";
        if (S_ISREG(std::get<0>(heldBefore))) {
            EXPECT_EQ(test::ReadBytes(held), "theirs");
        }
    }
}

#endif

} // namespace
} // namespace pelmor
