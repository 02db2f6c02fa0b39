// Figures of a benchmark's rounds: median and worst of a series, ratios of
// ours to an outside reference measured side by side, and the machine's load
// and CPU time, so every benchmark reports its rounds the same way.
#pragma once

#include <vector>

namespace orvane::bench {

// The median (of an even count, the mean of the middle two) and the worst of
// a series.
struct Spread {
    double median = 0;
    double worst = 0;
};

// Times and time ratios: more is worse, the worst is the largest.
Spread spread(std::vector<double> values);
// Rates (frames per second, ratios of a rate to a reference's): less is
// worse, the worst is the smallest.
Spread spreadOfRates(std::vector<double> values);

double median(std::vector<double> values);
double largest(const std::vector<double> &values);
double smallest(const std::vector<double> &values);

// The ratio of each round, ours[i] / reference[i], over the rounds both have.
std::vector<double> ratios(const std::vector<double> &ours, const std::vector<double> &reference);

// One measured case: ours and the reference, one figure of each per round,
// measured one right after the other so both meet the same load.
struct Comparison {
    std::vector<double> ours, reference;
    void add(double oursValue, double referenceValue)
    {
        ours.push_back(oursValue);
        reference.push_back(referenceValue);
    }
    Spread oursSpread() const { return spread(ours); }
    Spread referenceSpread() const { return spread(reference); }
    // ours / reference per round; below 1: ours takes less.
    Spread ratio() const { return spread(ratios(ours, reference)); }
};

// The one-minute load average (-1 when unknown).
double loadAverage();
// CPU time of this process (all threads) and of its finished child
// processes, in ms.
double processCpuMs();
double childrenCpuMs();

} // namespace orvane::bench
