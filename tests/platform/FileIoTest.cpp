#include "platform/FileIo.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

#ifdef _WIN32

// A named pipe with one instance, waiting for a client that never comes
// while it lives.
class ListeningPipe {
public:
    ListeningPipe()
        : name_(L"\\\\.\\pipe\\pelmor-test-" + std::to_wstring(GetCurrentProcessId())),
          handle_(CreateNamedPipeW(name_.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, 0, 0, 0, nullptr))
    {
    }
    ~ListeningPipe()
    {
        if (handle_ != INVALID_HANDLE_VALUE)
            CloseHandle(handle_);
    }
    ListeningPipe(const ListeningPipe&) = delete;
    ListeningPipe& operator=(const ListeningPipe&) = delete;

    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    fs::path Path() const { return name_; }

private:
    std::wstring name_;
    HANDLE handle_;
};

#endif

// Whatever stands under the name, the read returns at once with bounded
// memory: a pipe, an endless device and a folder read as a missing file; a
// file larger than the bound is there but cannot be read.
TEST(ReadFileContent, WhatIsNotARegularFileIsMissingAndTooLargeIsUnreadableAtOnce)
{
    TempDir dir;
    fs::create_directory(dir / "folder");
    WriteBytes(dir / "eleven", "01234567890");
    WriteBytes(dir / "ten", "0123456789");
    // Sparse where the file system can: its size is what counts.
    {
        std::ofstream sparse(dir / "sparse", std::ios::binary);
        sparse.seekp(static_cast<std::streamoff>(kMaxFileBytes));
        sparse.put('x');
    }
    ASSERT_EQ(fs::file_size(dir / "sparse"), kMaxFileBytes + 1);
    struct Case {
        fs::path path;
        std::size_t maxBytes;
        FileState state;
        std::string bytes;
    };
    std::vector<Case> cases = {
        {dir / "missing", kMaxFileBytes, FileState::Missing, ""},
        {dir / "missing" / "below", kMaxFileBytes, FileState::Missing, ""},
        {dir / "folder", kMaxFileBytes, FileState::Missing, ""},
        {dir / "sparse", kMaxFileBytes, FileState::Unreadable, ""},
        {dir / "eleven", 10, FileState::Unreadable, ""},
        {dir / "ten", 10, FileState::Read, "0123456789"},
    };
#ifdef _WIN32
    const ListeningPipe pipe;
    ASSERT_TRUE(pipe.Valid());
    cases.push_back({pipe.Path(), kMaxFileBytes, FileState::Missing, ""});
    cases.push_back({L"\\\\.\\NUL", kMaxFileBytes, FileState::Missing, ""});
    cases.push_back({L"NUL", kMaxFileBytes, FileState::Missing, ""});
    cases.push_back({L"CONIN$", kMaxFileBytes, FileState::Missing, ""});
    // Held by another program that shares it with nobody.
    WriteBytes(dir / "held", "x");
    const HANDLE held = CreateFileW((dir / "held").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    cases.push_back({dir / "held", kMaxFileBytes, FileState::Unreadable, ""});
#else
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "zero");
    fs::create_symlink(dir / "ten", dir / "link-to-ten");
    fs::create_symlink(dir / "missing", dir / "dangling");
    cases.push_back({dir / "fifo", kMaxFileBytes, FileState::Missing, ""});
    cases.push_back({dir / "zero", kMaxFileBytes, FileState::Missing, ""});
    cases.push_back({dir / "dangling", kMaxFileBytes, FileState::Missing, ""});
    cases.push_back({dir / "link-to-ten", 10, FileState::Read, "0123456789"});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        const double start = test::MonotonicSeconds();
        const FileContent content = ReadFileContent(c.path, c.maxBytes);
        EXPECT_EQ(content.state, c.state);
        EXPECT_EQ(content.bytes, c.bytes);
        EXPECT_EQ(ReadFileBytes(c.path, c.maxBytes),
                  c.state == FileState::Read ? std::optional<std::string>(c.bytes) : std::nullopt);
        EXPECT_LT(test::MonotonicSeconds() - start, 1.0);
    }
#ifdef _WIN32
    CloseHandle(held);
#endif
}

#ifndef _WIN32
// A file of another user that this one may not read is there all the same.
TEST(ReadFileContent, AFileWithoutReadAccessIsUnreadable)
{
    TempDir dir;
    fs::permissions(dir.Path(), fs::perms::owner_all | fs::perms::others_exec);
    WriteBytes(dir / "theirs", "x");
    fs::permissions(dir / "theirs", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(test::AsAnotherUser([&] { return ReadFileContent(dir / "theirs").state == FileState::Unreadable; }));
}
#endif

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

#ifndef _WIN32
// Windows gives the new file the folder's inherited access rights.
TEST(ReplaceFileAtomically, KeepsThePermissionsOfTheReplacedFile)
{
    TempDir dir;
    WriteBytes(dir / "list", "old");
    fs::permissions(dir / "list", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(ReplaceFileAtomically(dir / "list", "new"));
    EXPECT_EQ(fs::status(dir / "list").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

#endif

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

// The new file is written and then cannot take the name: what stands there
// stays as it was, and the new file goes.
TEST(ReplaceFileAtomically, ARenameThatFailsLeavesNoTemporaryFile)
{
    TempDir dir;
    fs::create_directory(dir / "list");
    WriteBytes(dir / "list" / "inside", "kept");
    std::vector<fs::path> inUse = {dir / "list"};
#ifdef _WIN32
    // A file that another program holds open without letting it be
    // replaced (no FILE_SHARE_DELETE).
    WriteBytes(dir / "open", "old");
    const HANDLE held = CreateFileW((dir / "open").c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    inUse.push_back(dir / "open");
#endif
    for (const fs::path& target : inUse) {
        SCOPED_TRACE(target.string());
        EXPECT_FALSE(ReplaceFileAtomically(target, "new"));
    }
#ifdef _WIN32
    CloseHandle(held);
    EXPECT_EQ(ReadBytes(dir / "open"), "old");
#endif
    EXPECT_EQ(ReadBytes(dir / "list" / "inside"), "kept");
    std::set<std::string> present;
    for (const auto& entry : fs::directory_iterator(dir.Path()))
        present.insert(entry.path().filename().string());
#ifdef _WIN32
    EXPECT_EQ(present, (std::set<std::string>{"list", "open"}));
#else
    EXPECT_EQ(present, (std::set<std::string>{"list"}));
#endif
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
    std::set<std::string> expected = kept;
    expected.insert("PelmorWhite.lst.folder");
#ifndef _WIN32
    // (The C++ library of the Windows build cannot make links.)
    fs::create_symlink(dir / "PelmorWhite.lst", dir / "PelmorWhite.lst.link01");
    expected.insert("PelmorWhite.lst.link01");
#endif

    RemoveReplaceLeftovers(dir / "PelmorWhite.lst");

    std::set<std::string> present;
    for (const auto& entry : fs::directory_iterator(dir.Path()))
        present.insert(entry.path().filename().string());
    EXPECT_EQ(present, expected);
    EXPECT_EQ(ReadBytes(dir / "PelmorWhite.lst"), "keep");

    // A missing folder is no error.
    RemoveReplaceLeftovers(dir / "missing" / "PelmorWhite.lst");
}

} // namespace
} // namespace pelmor
