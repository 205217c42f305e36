#pragma once
// An exclusive lock on a file, held by every copy of the program that
// reads, merges and replaces a file that other copies share (several desks
// on one folder of a file server).

#include "platform/FilePath.h"

#include <memory>

namespace pelmor {

class FileLock {
public:
    // Takes the lock on `lockFile`, creating the file where it is missing,
    // and waits at most `timeoutMs` for another holder to let it go. The
    // lock goes with the object, and with the process however it ends.
    FileLock(const FilePath& lockFile, int timeoutMs);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // False when the lock could not be had in time or cannot be made here
    // (a read-only folder); the caller then goes on without it.
    bool Held() const { return handle_ != nullptr; }

private:
    struct Handle; // each platform's own
    std::unique_ptr<Handle> handle_;
};

} // namespace pelmor
