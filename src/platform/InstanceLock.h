#pragma once
// Keeps a second copy of the program from running in the same session.

#include <memory>
#include <string>

namespace pelmor {

class InstanceLock {
public:
    explicit InstanceLock(std::string name);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True when this process now holds the lock, false when another copy
    // holds it. The test and the taking are one atomic step, and the system
    // drops the lock when the process ends, however it ends. Where the lock
    // cannot be made at all, or what stands under its name is not a file of
    // this user's own, the program runs without the guard (true).
    bool TryAcquire();

private:
    // What the system holds the lock by, once taken (each platform's own).
    struct Handle;
    std::string name_;
    std::unique_ptr<Handle> handle_;
};

} // namespace pelmor
