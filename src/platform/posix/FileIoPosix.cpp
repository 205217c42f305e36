#include "platform/FileIo.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelmor {

namespace {

// Closes the descriptor when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    // Closes now and tells whether every write reached the file.
    bool Close()
    {
        const int fd = fd_;
        fd_ = -1;
        return close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A rename is durable only once the directory that holds the name is on
// disk too. Best effort: some file systems cannot sync a directory, and
// the file itself is already whole.
void SyncDirectoryOf(const std::filesystem::path& path)
{
    const std::filesystem::path directory = path.has_parent_path() ? path.parent_path() : ".";
    FileDescriptor dir(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0)
        fsync(dir.Get());
}

// Why an open failed: no such file, or what stands there is no regular
// file (both read as missing), or a file there that cannot be read.
FileState StateAfterFailedOpen(const std::filesystem::path& path, int openError)
{
    if (openError == ENOENT || openError == ENOTDIR)
        return FileState::Missing;
    struct stat info {};
    if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        return FileState::Missing;
    return FileState::Unreadable;
}

} // namespace

FileContent ReadFileContent(const std::filesystem::path& path, std::size_t maxBytes)
{
    // O_NONBLOCK: opening a FIFO with no writer would otherwise wait for one.
    FileDescriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.Get() < 0)
        return {StateAfterFailedOpen(path, errno), {}};
    struct stat info {};
    if (fstat(fd.Get(), &info) != 0)
        return {FileState::Unreadable, {}};
    if (!S_ISREG(info.st_mode))
        return {FileState::Missing, {}};
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return {FileState::Unreadable, {}};
    FileContent content{FileState::Read, {}};
    std::string& bytes = content.bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    // The file may grow while it is read; the bound holds all the same.
    while (bytes.size() <= maxBytes) {
        const ssize_t n = read(fd.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {FileState::Unreadable, {}};
        if (n == 0)
            return content;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return {FileState::Unreadable, {}};
}

bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes)
{
    // Close-on-exec: a program started while the save is in flight must
    // not keep the new file open.
    std::string temp = path.string() + ".XXXXXX" + std::string(kReplaceTemporaryEnding);
    FileDescriptor fd(mkostemps(temp.data(), static_cast<int>(kReplaceTemporaryEnding.size()), O_CLOEXEC));
    if (fd.Get() < 0)
        return false;
    bool written = WriteAll(fd.Get(), bytes);
    // The new file keeps the group and the permissions of the regular file
    // it replaces, so that in a folder shared by a group the others can
    // still read it. Only a group the user belongs to can be set; where
    // that fails the save goes on, and the file keeps the group it was made
    // with: the user's own, or the folder's when the folder is setgid.
    // Both come after the writing and the group before the mode, since a
    // write or a change of group can clear the setgid bit.
    // A new file gets the usual permissions (0666 less the umask) rather
    // than mkostemps's 0600.
    struct stat old {};
    if (stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        (void)!fchown(fd.Get(), static_cast<uid_t>(-1), old.st_gid);
        fchmod(fd.Get(), old.st_mode & 07777);
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        fchmod(fd.Get(), 0666 & ~mask);
    }
    written = written && fsync(fd.Get()) == 0;
    if (!fd.Close() || !written || rename(temp.c_str(), path.c_str()) != 0) {
        unlink(temp.c_str());
        return false;
    }
    SyncDirectoryOf(path);
    return true;
}

// O_NOFOLLOW: a link, even one to a file, is never written through.
bool AppendFileBytes(const std::filesystem::path& path, std::string_view bytes)
{
    FileDescriptor fd(open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0666));
    struct stat info {};
    if (fd.Get() < 0 || fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    const bool written = WriteAll(fd.Get(), bytes) && fdatasync(fd.Get()) == 0;
    return fd.Close() && written;
}

bool PathExists(const std::filesystem::path& path, bool& failed)
{
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    failed = static_cast<bool>(error);
    return exists;
}

} // namespace pelmor
