/*
 * Reduces series of per-round figures to medians, extremes and per-round ratios, and reads the
 * machine's load and CPU usage. The median, largest and smallest of an empty series are all 0.
 */
#include "BenchReport.h"

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace orvane::bench {

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // An odd count takes the middle value and an even count averages the two middle ones; for
    // example, {4, 1, 3, 2} sorts to 1 2 3 4 and gives 2.5.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double largest(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

double smallest(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

Spread spread(std::vector<double> values)
{
    // The worst is taken before values is moved into median.
    const double worst = largest(values);
    return {median(std::move(values)), worst};
}

Spread spreadOfRates(std::vector<double> values)
{
    const double worst = smallest(values);
    return {median(std::move(values)), worst};
}

std::vector<double> ratios(const std::vector<double> &ours, const std::vector<double> &reference)
{
    std::vector<double> r;
    // Pairs past the end of the shorter series are dropped.
    for (std::size_t i = 0; i < ours.size() && i < reference.size(); ++i)
        r.push_back(ours[i] / reference[i]);
    return r;
}

double loadAverage()
{
    double load = -1;
    if (FILE *f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1)
            load = -1;
        std::fclose(f);
    }
    return load;
}

namespace {

double cpuOf(int who)
{
    rusage usage {};
    getrusage(who, &usage);
    // User plus system time, with both the seconds and microseconds parts converted to ms.
    return usage.ru_utime.tv_sec * 1e3 + usage.ru_utime.tv_usec / 1e3 + usage.ru_stime.tv_sec * 1e3
           + usage.ru_stime.tv_usec / 1e3;
}

} // namespace

double processCpuMs() { return cpuOf(RUSAGE_SELF); }

double childrenCpuMs() { return cpuOf(RUSAGE_CHILDREN); }

} // namespace orvane::bench
