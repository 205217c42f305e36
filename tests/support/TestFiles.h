#pragma once
// Small helpers for tests that work on real files.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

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

// Makes `dir` read-only, runs `body` where that holds and returns its
// result, then makes `dir` writable again. Root ignores permissions, so as
// root `body` runs in a child process that has given up root for the
// unprivileged "nobody" user (which can still read the files in `dir`).
int RunWithReadOnlyDirectory(const std::filesystem::path& dir, const std::function<int()>& body);

// Shows bytes as hexadecimal pairs, for readable failure messages.
std::string Hex(std::string_view bytes);

} // namespace pelmor::test
