#pragma once
// Small helpers for tests that work on real files.

#include <filesystem>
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

// Shows bytes as hexadecimal pairs, for readable failure messages.
std::string Hex(std::string_view bytes);

} // namespace pelmor::test
