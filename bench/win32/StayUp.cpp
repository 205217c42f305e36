// A Windows process without a window that waits until it is killed, for
// bench/startup-wine.sh. It uses the desktop (a user32 call attaches it),
// so that while it runs Wine keeps its desktop process (explorer.exe) and
// services up between the timed runs: Wine closes a desktop a moment
// after its last process leaves it.
#include <windows.h>

int wmain()
{
    GetDesktopWindow();
    Sleep(INFINITE);
    return 0;
}
