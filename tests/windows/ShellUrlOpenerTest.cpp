#include "platform/UrlOpener.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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

// The shell is loaded at the first hand-off: what it can start (here a
// program that ends at once) opens with no failure reported.
TEST(ShellUrlOpener, WhatTheShellCanStartOpensWithoutAFailure)
{
    std::string program = SHELL_URL_PROBE;
    std::replace(program.begin(), program.end(), '/', '\\');
    ShellUrlOpener opener(nullptr);
    int failures = 0;
    for (int i = 0; i < 2; ++i)
        opener.Open(program, [&] { ++failures; });
    EXPECT_EQ(failures, 0);
}

// The shell's bound counts UTF-16 characters: a double-byte character of
// code page 932 is one, as an ASCII byte is. The bound stays below the
// 984 characters at which Wine's ShellExecuteW overflows its buffer.
TEST(ShellUrlOpener, CountsUtf16CharactersAgainstABoundBelowWinesLimit)
{
    const ShellUrlOpener opener(nullptr);
    const struct {
        const char* url;
        std::size_t length;
    } cases[] = {
        {"mailto:a@example.com", 20},
        {"mailto:?Subject=【ペルモア】鈴木様より", 16 + 7 + 4},
        {"ｷｬﾝｾﾙ", 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(opener.UrlLength(c.url), c.length) << c.url;
    EXPECT_LT(opener.MaxUrlLength(), 984u);
    EXPECT_GE(opener.MaxUrlLength(), 512u);
}

} // namespace
} // namespace pelmor
