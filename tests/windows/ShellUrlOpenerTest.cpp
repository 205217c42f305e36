#include "platform/UrlOpener.h"

#include <gtest/gtest.h>

namespace pelmor {
namespace {

// What the shell cannot start (a scheme no program is registered for, a
// file that is not there) fails inside Open; nothing is posted for later.
// Without a handler the failure goes unremarked.
TEST(ShellUrlOpener, WhatTheShellCannotStartFailsBeforeOpenReturns)
{
    int posted = 0;
    ShellUrlOpener opener([&](std::function<void()>) { ++posted; });
    for (const char* url : {"pelmor-no-such-scheme:鈴木様", "Z:\\no\\such\\folder\\memo.txt"}) {
        SCOPED_TRACE(url);
        int failures = 0;
        opener.Open(url, [&] { ++failures; });
        EXPECT_EQ(failures, 1);
        opener.Open(url, {});
    }
    EXPECT_EQ(posted, 0);
}

} // namespace
} // namespace pelmor
