#pragma once
// What both start-up probes print once their window is up, its lists
// loaded and the event loop idle: the time since the runner started the
// process, and the peak memory so far.

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>

namespace pelmor::bench {

// `launchedNs` is the runner's CLOCK_MONOTONIC reading just before it
// started this process.
inline void PrintStartupReport(const char* launchedNs)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long nowNs = now.tv_sec * 1000000000LL + now.tv_nsec;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("startup_ms=%.2f peak_rss_kb=%ld\n", (nowNs - std::atoll(launchedNs)) / 1e6, usage.ru_maxrss);
    std::fflush(stdout);
}

} // namespace pelmor::bench
