#include "platform/FileIo.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

// A list in a folder that a group shares, saved by another member of the
// group: the new file keeps the list's group and mode, so that the others
// can still read it. A group the saver is not in cannot be given: the save
// goes on, and the file gets the saver's group, or the folder's where the
// folder is setgid.
TEST(ReplaceFileAtomically, KeepsTheGroupOfTheReplacedFileWhereTheSaverMaySetIt)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to make files of other users and groups";
    struct Case {
        const char* what;
        gid_t oldGroup;
        mode_t oldMode;
        mode_t folderMode;
        gid_t newGroup;
        mode_t newMode;
    };
    const Case cases[] = {
        {"a group of the saver's", 3000, 0660, 0775, 3000, 0660},
        {"setgid, which a change of group after it would clear", 3000, 02770, 0775, 3000, 02770},
        {"a group the saver is not in", 4000, 0640, 0775, 2002, 0640},
        {"a group the saver is not in, setgid folder", 4000, 0640, 02775, 3000, 0640},
    };
    TempDir dir;
    fs::permissions(dir.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = dir / ("shared" + std::to_string(n++));
        const fs::path list = folder / "PelmorWhite.lst";
        fs::create_directory(folder);
        ASSERT_EQ(chown(folder.c_str(), 0, 3000), 0);
        ASSERT_EQ(chmod(folder.c_str(), c.folderMode), 0);
        WriteBytes(list, "old\r\n");
        ASSERT_EQ(chown(list.c_str(), 2001, c.oldGroup), 0);
        ASSERT_EQ(chmod(list.c_str(), c.oldMode), 0);

        // User 2002, a member of group 3000 (the group that shares the folder).
        EXPECT_TRUE(test::AsUser(2002, 2002, {3000}, [&] { return ReplaceFileAtomically(list, "new\r\n"); }));

        EXPECT_EQ(ReadBytes(list), "new\r\n");
        struct stat saved {};
        ASSERT_EQ(stat(list.c_str(), &saved), 0);
        EXPECT_EQ(saved.st_uid, 2002u);
        EXPECT_EQ(saved.st_gid, c.newGroup);
        EXPECT_EQ(saved.st_mode & 07777, c.newMode);
    }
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

// Makes the entry look last written `age` ago. (The Windows build's C++
// library can set that time on files only, not on folders.)
bool SetAge(const fs::path& path, std::chrono::minutes age)
{
#ifdef _WIN32
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER time{};
    time.LowPart = now.dwLowDateTime;
    time.HighPart = now.dwHighDateTime;
    time.QuadPart -= static_cast<ULONGLONG>(age.count()) * 60 * 10000000; // in 100 ns
    const FILETIME then{time.LowPart, time.HighPart};
    const HANDLE entry = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (entry == INVALID_HANDLE_VALUE)
        return false;
    const bool set = SetFileTime(entry, nullptr, nullptr, &then) != 0;
    CloseHandle(entry);
    return set;
#else
    std::error_code error;
    fs::last_write_time(path, fs::file_time_type::clock::now() - age, error);
    return !error;
#endif
}

// An interrupted save leaves "NAME.XXXXXX.pelmor-tmp" beside NAME. Only
// such names of the file asked for go, and only once they are old enough
// that no save (another copy's, on a shared folder) can still be writing
// them; look-alikes, names a person gives (NAME.backup), other files'
// leftovers and anything that is not a regular file stay.
TEST(RemoveReplaceLeftovers, RemovesOnlyOldLeftoversOfThatFile)
{
    TempDir dir;
    const std::set<std::string> leftovers = {"PelmorWhite.lst.a1B2c3.pelmor-tmp", "PelmorWhite.lst.XXXXXX.pelmor-tmp"};
    const std::set<std::string> kept = {
        "PelmorWhite.lst",
        "PelmorWhite.lst.bak",
        "PelmorWhite.lst.backup",
        "PelmorWhite.lst.a1B2c3",
        "PelmorWhite.lst.a1B2c3d.pelmor-tmp",
        "PelmorWhite.lst.a1-2c3.pelmor-tmp",
        "PelmorWhite.lsta1B2c3.pelmor-tmp",
        "PelmorWhite.lst.a1B2c3pelmor-tmp",
        "PelmorWhite.lst.a1B2c3.pelmor-tmp.x",
        "PelmorWhite.lst.a1B2c3.pelmor-tm",
        "PelmorDist.lst.a1B2c3.pelmor-tmp",
        "xPelmorWhite.lst.a1B2c3.pelmor-tmp",
    };
    // Leftovers of the right name that a save may still be writing.
    const std::set<std::string> young = {"PelmorWhite.lst.Fresh0.pelmor-tmp", "PelmorWhite.lst.Nine00.pelmor-tmp"};
    const std::chrono::minutes eleven(11);
    for (const std::string& name : leftovers) {
        WriteBytes(dir / name, "partial");
        ASSERT_TRUE(SetAge(dir / name, eleven));
    }
    for (const std::string& name : kept) {
        WriteBytes(dir / name, "keep");
        ASSERT_TRUE(SetAge(dir / name, eleven));
    }
    WriteBytes(dir / "PelmorWhite.lst.Fresh0.pelmor-tmp", "being written");
    WriteBytes(dir / "PelmorWhite.lst.Nine00.pelmor-tmp", "being written");
    ASSERT_TRUE(SetAge(dir / "PelmorWhite.lst.Nine00.pelmor-tmp", std::chrono::minutes(9)));
    fs::create_directory(dir / "PelmorWhite.lst.folder.pelmor-tmp");
    ASSERT_TRUE(SetAge(dir / "PelmorWhite.lst.folder.pelmor-tmp", eleven));
    std::set<std::string> expected = kept;
    expected.insert(young.begin(), young.end());
    expected.insert("PelmorWhite.lst.folder.pelmor-tmp");
#ifndef _WIN32
    // (The C++ library of the Windows build cannot make links.) The link
    // names an old file.
    fs::create_symlink(dir / "PelmorWhite.lst", dir / "PelmorWhite.lst.link01.pelmor-tmp");
    expected.insert("PelmorWhite.lst.link01.pelmor-tmp");
#endif

    RemoveReplaceLeftovers({dir / "PelmorWhite.lst"});

    std::set<std::string> present;
    for (const auto& entry : fs::directory_iterator(dir.Path()))
        present.insert(entry.path().filename().string());
    EXPECT_EQ(present, expected);
    EXPECT_EQ(ReadBytes(dir / "PelmorWhite.lst"), "keep");
    for (const std::string& name : young)
        EXPECT_EQ(ReadBytes(dir / name), "being written") << name;

    // A missing folder is no error.
    RemoveReplaceLeftovers({dir / "missing" / "PelmorWhite.lst"});
}

// One call for the files of two folders: each file's old leftovers go, in
// its own folder only.
TEST(RemoveReplaceLeftovers, TakesTheFilesOfSeveralFoldersAtOnce)
{
    TempDir dir;
    fs::create_directory(dir / "settings");
    const std::chrono::minutes eleven(11);
    for (const char* name : {"PelmorWhite.lst.a1B2c3.pelmor-tmp", "PelmorDist.lst.a1B2c3.pelmor-tmp",
                             "Pelmor.ini.a1B2c3.pelmor-tmp", "settings/Pelmor.ini.a1B2c3.pelmor-tmp",
                             "settings/PelmorDist.lst.a1B2c3.pelmor-tmp"}) {
        WriteBytes(dir / name, "partial");
        ASSERT_TRUE(SetAge(dir / name, eleven));
    }

    RemoveReplaceLeftovers({dir / "PelmorWhite.lst", dir / "PelmorDist.lst", dir / "settings" / "Pelmor.ini"});

    std::set<std::string> present;
    for (const auto& entry : fs::recursive_directory_iterator(dir.Path()))
        present.insert(fs::relative(entry.path(), dir.Path()).generic_string());
    EXPECT_EQ(present, (std::set<std::string>{"Pelmor.ini.a1B2c3.pelmor-tmp", "settings",
                                              "settings/PelmorDist.lst.a1B2c3.pelmor-tmp"}));
}

#ifndef _WIN32
// The name a save gives its new file, seen as the save makes it, is one
// that the clean-up of leftovers knows.
TEST(ReplaceFileAtomically, NamesItsNewFileAsTheCleanUpKnowsIt)
{
    TempDir dir;
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, dir.Path().c_str(), IN_CREATE), 0);
    ASSERT_TRUE(ReplaceFileAtomically(dir / "PelmorWhite.lst", "new"));
    alignas(inotify_event) char events[4096];
    const ssize_t n = read(watch, events, sizeof events);
    close(watch);
    std::vector<std::string> created;
    for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        if (event->len > 0)
            created.emplace_back(event->name);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
    ASSERT_EQ(created.size(), 1u);
    EXPECT_TRUE(IsReplaceTemporaryName(created[0], "PelmorWhite.lst")) << created[0];
    EXPECT_EQ(created[0].substr(0, 16), "PelmorWhite.lst.");
    EXPECT_EQ(created[0].substr(created[0].size() - 11), ".pelmor-tmp");
}
#endif

} // namespace
} // namespace pelmor
