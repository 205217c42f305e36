#pragma once
// A recording stand-in named xdg-open, first on PATH while the object
// lives: it writes its argument count and arguments, one a line, to a log
// and ends with the exit status it is given.

#include "TestFiles.h"

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace pelmor::test {

class FakeXdgOpen {
public:
    explicit FakeXdgOpen(int exitStatus = 0)
    {
        const char* path = std::getenv("PATH");
        oldPath_ = path ? path : "";
        Write(exitStatus);
        setenv("PATH", (bin_.Path().string() + ":" + oldPath_).c_str(), 1);
    }
    ~FakeXdgOpen() { setenv("PATH", oldPath_.c_str(), 1); }
    FakeXdgOpen(const FakeXdgOpen&) = delete;
    FakeXdgOpen& operator=(const FakeXdgOpen&) = delete;

    // From now on it ends with `exitStatus`.
    void Write(int exitStatus)
    {
        const std::string log = Log().string();
        WriteBytes(bin_ / "xdg-open", "#!/bin/sh\n"
                                      "printf '%s\\n' \"$#\" \"$@\" > \"" + log + ".tmp\"\n"
                                      "mv \"" + log + ".tmp\" \"" + log + "\"\n"
                                      "exit " + std::to_string(exitStatus) + "\n");
        std::filesystem::permissions(bin_ / "xdg-open", std::filesystem::perms::owner_all);
    }

    // No xdg-open anywhere on PATH.
    void RemoveFromPath()
    {
        setenv("PATH", bin_.Path().c_str(), 1);
        std::filesystem::remove(bin_ / "xdg-open");
    }

    // What it recorded, once it has run (up to five seconds).
    std::string WaitForLog() const
    {
        for (int i = 0; i < 500 && !std::filesystem::exists(Log()); ++i)
            usleep(10000);
        return ReadBytes(Log());
    }

private:
    std::filesystem::path Log() const { return bin_ / "args.log"; }

    TempDir bin_;
    std::string oldPath_;
};

} // namespace pelmor::test
