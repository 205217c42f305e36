#include "platform/FileLock.h"

#include <windows.h>

namespace pelmor {

namespace {

constexpr DWORD kRetryMs = 10;

// An exclusive lock on the file's first byte. It excludes every other
// handle, in this process too, and a file server honours it for every
// client of the share.
bool TryLock(HANDLE file)
{
    OVERLAPPED at{};
    return LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != 0;
}

} // namespace

struct FileLock::Handle {
    HANDLE file;
};

FileLock::FileLock(const FilePath& lockFile, int timeoutMs)
{
    const HANDLE file = CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        return;
    }
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(timeoutMs);
    while (!TryLock(file)) {
        if (GetLastError() != ERROR_LOCK_VIOLATION || GetTickCount64() >= deadline) {
            CloseHandle(file);
            return;
        }
        Sleep(kRetryMs);
    }
    handle_ = std::make_unique<Handle>(Handle{file});
}

FileLock::~FileLock()
{
    if (handle_)
        CloseHandle(handle_->file);
}

} // namespace pelmor
