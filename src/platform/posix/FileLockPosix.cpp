#include "platform/FileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace pelmor {

namespace {

constexpr int kRetryMs = 10;

double MonotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A write lock on the whole file, owned by the open file description: it
// excludes another opening in this same process too, and NFS and SMB
// mounts pass it on to the file server.
bool TryLock(int fd)
{
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

} // namespace

struct FileLock::Handle {
    int fd;
};

FileLock::FileLock(const std::filesystem::path& lockFile, int timeoutMs)
{
    // No link is followed, and no pipe can hold up the opening.
    const int fd = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (fd < 0)
        return;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return;
    }
    // Whoever shares the folder must be able to take the lock; the file
    // never holds anything.
    fchmod(fd, 0666);
    const double deadline = MonotonicMs() + timeoutMs;
    while (!TryLock(fd)) {
        if ((errno != EAGAIN && errno != EACCES && errno != EINTR) || MonotonicMs() >= deadline) {
            close(fd);
            return;
        }
        const timespec pause{0, kRetryMs * 1000000L};
        nanosleep(&pause, nullptr);
    }
    handle_ = std::make_unique<Handle>(Handle{fd});
}

FileLock::~FileLock()
{
    if (handle_)
        close(handle_->fd);
}

} // namespace pelmor
