#include "platform/InstanceLock.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace pelmor {
namespace {

// The user's runtime directory is private to the user and the session; the
// temporary directory is shared, so there the file name carries the user id.
std::filesystem::path LockFilePath(const std::string& name)
{
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        return std::filesystem::path(runtime) / (name + ".lock");
    std::error_code error;
    std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    if (error)
        temp = "/tmp";
    return temp / (name + "-" + std::to_string(getuid()) + ".lock");
}

} // namespace

// The open lock file: flock's lock goes with the descriptor.
struct InstanceLock::Handle {
    explicit Handle(int descriptor) : fd(descriptor) {}
    ~Handle() { close(fd); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    int fd;
};

InstanceLock::InstanceLock(std::string name) : name_(std::move(name)) {}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::TryAcquire()
{
    if (handle_)
        return true;
    const std::filesystem::path path = LockFilePath(name_);
    // Where the lock cannot be made the program runs without the guard.
    // In the shared temporary directory another user may have put a file
    // or a pipe under the name first, and could hold a lock on it for ever:
    // only a regular file of this user's own is a lock. O_NONBLOCK keeps a
    // pipe from holding up the opening; nothing is ever written to the file.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0)
        return true;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid()) {
        close(fd);
        return true;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool heldByOther = errno == EWOULDBLOCK;
        close(fd);
        return !heldByOther;
    }
    handle_ = std::make_unique<Handle>(fd);
    return true;
}

} // namespace pelmor
