#pragma once
// Runs step(0) ... step(count - 1) on a few worker threads. Items are taken in
// order; once cancel is set or a step returns false, no further item starts
// (those running finish). Returns true when every item ran.
#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace orvane::batch {

inline bool runOnPool(int count, int threads, const std::atomic<bool> *cancel, const std::function<bool(int)> &step)
{
    if (threads <= 0)
        threads = int(std::max(1u, std::thread::hardware_concurrency()));
    threads = std::max(1, std::min(threads, count));
    std::atomic<int> next{0};
    std::atomic<bool> stop{false};
    std::atomic<int> ran{0};
    auto work = [&] {
        for (;;) {
            if (stop.load() || (cancel && cancel->load()))
                return;
            const int i = next.fetch_add(1);
            if (i >= count)
                return;
            if (!step(i)) {
                stop = true;
                return;
            }
            ++ran;
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread &t : pool)
        t.join();
    return ran.load() == count;
}

} // namespace orvane::batch
