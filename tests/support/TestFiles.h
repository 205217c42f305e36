#pragma once
// Small helpers for tests that work on real files.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pelmor::test {

// A fresh directory under the system's temporary directory, removed with
// everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// The file's bytes; empty when it cannot be read.
std::string ReadBytes(const std::filesystem::path& path);

// Creates or replaces the file with exactly `bytes`.
void WriteBytes(const std::filesystem::path& path, std::string_view bytes);

// Makes `dir` read-only for this process while the object lives, its files
// still readable: by its permissions, or as root, whom permissions do not
// stop, by a read-only bind mount of the folder over itself. A Windows test
// under Wine has the Linux side do the same to the folder behind the
// Windows path; on Windows itself the folder's access list denies writes.
// Where none of this can be done the constructor throws.
class ReadOnlyDirectory {
public:
    explicit ReadOnlyDirectory(std::filesystem::path dir);
    ~ReadOnlyDirectory();
    ReadOnlyDirectory(const ReadOnlyDirectory&) = delete;
    ReadOnlyDirectory& operator=(const ReadOnlyDirectory&) = delete;

private:
    std::filesystem::path dir_;
    bool mounted_ = false;
};

// Runs `body` while `dir` is read-only (see ReadOnlyDirectory) and returns
// its result.
int RunWithReadOnlyDirectory(const std::filesystem::path& dir, const std::function<int()>& body);

#ifndef _WIN32
// Runs `body` in a child process as user `uid` of group `gid` and the
// supplementary `groups`, and returns its result. Only root can become
// another user; any other process runs `body` as itself.
bool AsUser(unsigned uid, unsigned gid, const std::vector<unsigned>& groups, const std::function<bool()>& body);

// As a user other than this file's owner: nobody, when this process is
// root; anyone else is stopped by the permissions already. The files that
// `body` touches must be reachable by that user.
inline bool AsAnotherUser(const std::function<bool()>& body)
{
    return AsUser(65534, 65534, {}, body);
}
#endif

// Sets the environment variable of this process, or removes it when
// `value` is null.
void SetEnv(const char* name, const char* value);

// Seconds on a clock that only goes forward, for timing a step. (<chrono>
// cannot be used in code page 932 sources: it holds a literal that code
// page 932 cannot encode.)
double MonotonicSeconds();

// Shows bytes as hexadecimal pairs, for readable failure messages.
std::string Hex(std::string_view bytes);

} // namespace pelmor::test
