// Time and figures shared by the benchmarks.
#pragma once

#include <windows.h>

#include <algorithm>
#include <vector>

namespace tx::bench {

// Milliseconds of the performance counter.
inline double Jetzt() {
    static const double frequenz = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return double(f.QuadPart);
    }();
    LARGE_INTEGER z;
    QueryPerformanceCounter(&z);
    return 1000.0 * double(z.QuadPart) / frequenz;
}

inline double Median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    return werte.empty() ? 0 : werte[werte.size() / 2];
}

}  // namespace tx::bench
