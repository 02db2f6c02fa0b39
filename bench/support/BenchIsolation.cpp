#include "BenchIsolation.h"

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace orvane::bench {

namespace {
// Tests take blocks of 16 ports from 20000 up; the program's default block
// starts at 47810. Benchmarks take blocks between them, one per process.
constexpr int kFirstBenchPort = 30000;
constexpr int kBenchBlocks = 1000;
constexpr int kBlockPorts = 16;
} // namespace

int isolateFromOtherCopies()
{
    const int base = kFirstBenchPort + static_cast<int>(getpid() % kBenchBlocks) * kBlockPorts;
    setenv("ORVANE_LAN_SCOPE", "loopback", 1);
    setenv("ORVANE_LAN_PORT_BASE", std::to_string(base).c_str(), 1);
    return base;
}

} // namespace orvane::bench
