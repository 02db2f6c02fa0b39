#include "core/StartupTrace.h"

#include <QElapsedTimer>
#include <QtGlobal>
#include <cstdio>
#include <ctime>

namespace orvane {

namespace {

// Milliseconds since the process started, from the kernel's start time of
// the process, so that the dynamic loader's share is counted too.
double msSinceProcessStart()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    static const double startMs = [] {
        double start = -1;
        if (FILE *f = std::fopen("/proc/self/stat", "r")) {
            char buffer[1024] = {};
            const size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
            std::fclose(f);
            // Field 22 (starttime, in clock ticks since boot) after the
            // command's closing parenthesis.
            const char *p = nullptr;
            for (size_t i = n; i > 0; --i)
                if (buffer[i - 1] == ')') {
                    p = buffer + i;
                    break;
                }
            unsigned long long ticks = 0;
            if (p && std::sscanf(p, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d %*d %*d %llu",
                                 &ticks) == 1)
                start = double(ticks) * 1000.0 / double(sysconf(_SC_CLK_TCK));
        }
        return start;
    }();
    const double nowMs = double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
    return startMs < 0 ? 0 : nowMs - startMs;
}

} // namespace

void StartupMark(const char *what)
{
    static const bool on = qEnvironmentVariableIsSet("ORVANE_STARTUP_TRACE");
    if (!on)
        return;
    static double last = 0;
    const double now = msSinceProcessStart();
    std::fprintf(stderr, "startup %8.1f ms (+%6.1f) %s\n", now, now - last, what);
    last = now;
}

} // namespace orvane
