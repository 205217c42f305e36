// A Windows process without a window that waits until it is killed, for
// bench/startup-wine.sh: while it runs, Wine keeps its desktop process and
// services up between the timed runs.
#include <windows.h>

int wmain()
{
    Sleep(INFINITE);
    return 0;
}
