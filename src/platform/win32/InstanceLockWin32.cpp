#include "platform/InstanceLock.h"

#include "platform/win32/WideText.h"

#include <utility>
#include <windows.h>

namespace pelmor {

// A named mutex of the session: the system closes it with the process.
struct InstanceLock::Handle {
    explicit Handle(HANDLE h) : mutex(h) {}
    ~Handle() { CloseHandle(mutex); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE mutex;
};

InstanceLock::InstanceLock(std::string name) : name_(std::move(name)) {}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::TryAcquire()
{
    if (handle_)
        return true;
    // Creating the mutex and learning that it existed already is one step.
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, Cp932ToWide(name_).c_str());
    if (!mutex) {
        // A mutex of that name made by someone who does not let us open it
        // is held all the same; any other failure leaves us unguarded.
        return GetLastError() != ERROR_ACCESS_DENIED;
    }
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return false;
    }
    handle_ = std::make_unique<Handle>(mutex);
    return true;
}

} // namespace pelmor
