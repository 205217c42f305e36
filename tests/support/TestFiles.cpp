#include "TestFiles.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/mount.h>
#include <unistd.h>
#include <utility>

namespace pelmor::test {

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "pelmor-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir()
{
    std::error_code error;
    // A test may have made the directory read-only; make it writable again
    // so that it can be removed.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(path_, error);
}

std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

ReadOnlyDirectory::ReadOnlyDirectory(std::filesystem::path dir) : dir_(std::move(dir))
{
    if (geteuid() != 0) {
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_write |
                                               std::filesystem::perms::group_write |
                                               std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove);
        return;
    }
    if (mount(dir_.c_str(), dir_.c_str(), nullptr, MS_BIND, nullptr) != 0)
        throw std::runtime_error("cannot bind-mount " + dir_.string());
    if (mount(nullptr, dir_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        umount2(dir_.c_str(), MNT_DETACH);
        throw std::runtime_error("cannot remount read-only " + dir_.string());
    }
    mounted_ = true;
}

ReadOnlyDirectory::~ReadOnlyDirectory()
{
    if (mounted_)
        umount2(dir_.c_str(), MNT_DETACH);
    else
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
}

int RunWithReadOnlyDirectory(const std::filesystem::path& dir, const std::function<int()>& body)
{
    const ReadOnlyDirectory readOnly(dir);
    return body();
}

double MonotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

std::string Hex(std::string_view bytes)
{
    std::string out;
    char pair[4];
    for (const char c : bytes) {
        std::snprintf(pair, sizeof pair, "%02X ", static_cast<unsigned char>(c));
        out += pair;
    }
    if (!out.empty())
        out.pop_back();
    return out;
}

} // namespace pelmor::test
