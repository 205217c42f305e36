#include "platform/UrlOpener.h"

#include "platform/posix/DesktopUri.h"

#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace pelmor {

void ShellUrlOpener::Open(std::string_view url)
{
    // xdg-open starts the desktop's handler for the URI. It is started
    // directly, with the URI as its one argument (no shell sees it), and
    // not waited for; a small thread collects its exit so no zombie stays.
    std::string uri = DesktopUri(url);
    std::string program = "xdg-open";
    char* argv[] = {program.data(), uri.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0)
        return;
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
}

} // namespace pelmor
