/*
 * Times one action in milliseconds on the steady clock, and picks the median of several such
 * timings.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

// The wall time of one action, in milliseconds.
template <class Action>
double millis(Action&& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // Needs at least one value; with an even count it takes the upper middle one, as 3 from 1, 2,
    // 3, 4.
    return values[values.size() / 2];
}
