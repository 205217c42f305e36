// Takes the instance lock named on the command line, writes y (taken) or
// n (held by another) and keeps it until it is killed.
#include "platform/InstanceLock.h"

#include <cstdio>
#include <windows.h>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    pelmor::InstanceLock lock(argv[1]);
    std::fputc(lock.TryAcquire() ? 'y' : 'n', stdout);
    std::fflush(stdout);
    Sleep(INFINITE);
    return 0;
}
