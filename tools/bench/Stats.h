/*
 * Reduces a list of run times to count, median, 95th percentile and maximum, with zeros for an
 * empty list.
 */
#pragma once

#include <QString>
#include <algorithm>
#include <vector>

namespace bench {

// Times in milliseconds, summarised.
struct Summary
{
    std::size_t count = 0;
    double median = 0;
    double p95 = 0;
    double max = 0;
};

inline double percentile(std::vector<double> sorted, double p)
{
    if (sorted.empty())
        return 0;
    std::sort(sorted.begin(), sorted.end());
    const double rank = p * double(sorted.size() - 1);
    const auto low = std::size_t(rank);
    const auto high = std::min(low + 1, sorted.size() - 1);
    return sorted[low] + (sorted[high] - sorted[low]) * (rank - double(low));
}

inline Summary summarise(const std::vector<double> &times)
{
    Summary s;
    s.count = times.size();
    if (times.empty())
        return s;
    s.median = percentile(times, 0.5);
    s.p95 = percentile(times, 0.95);
    s.max = *std::max_element(times.begin(), times.end());
    return s;
}

} // namespace bench
