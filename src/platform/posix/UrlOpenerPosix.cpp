#include "platform/UrlOpener.h"

#include "platform/posix/DesktopUri.h"

#include <cerrno>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <utility>

extern char** environ;

namespace pelmor {

ShellUrlOpener::ShellUrlOpener(UiThreadPoster post) : post_(std::move(post)) {}

// xdg-open takes its URI as one argument, which Linux bounds only far
// beyond any memo (128 KiB).
std::size_t ShellUrlOpener::MaxUrlLength() const
{
    return kNoUrlBound;
}

std::size_t ShellUrlOpener::UrlLength(std::string_view url) const
{
    return url.size();
}

void ShellUrlOpener::Open(std::string_view url, FailureHandler failed)
{
    // xdg-open starts the desktop's handler for the URI. It is started
    // directly, with the URI as its one argument (no shell sees it), and
    // not waited for: a small thread collects its exit, so that no zombie
    // stays, and reports an exit status other than 0 (xdg-open's way of
    // saying that nothing could open the URI) to the user-interface thread.
    std::string uri = DesktopUri(url);
    std::string program = "xdg-open";
    char* argv[] = {program.data(), uri.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        if (failed)
            failed();
        return;
    }
    std::thread([pid, post = post_, failed = std::move(failed)]() mutable {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        const bool succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!succeeded && failed && post)
            post(std::move(failed));
    }).detach();
}

} // namespace pelmor
