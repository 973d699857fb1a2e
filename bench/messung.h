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

// The value below which the share `p` (0 to 1) of the measurements lie.
inline double Perzentil(std::vector<double> werte, double p) {
    std::sort(werte.begin(), werte.end());
    return werte.empty() ? 0 : werte[std::min(werte.size() - 1, static_cast<size_t>(p * double(werte.size())))];
}

inline double P99(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    return werte.empty() ? 0 : werte[std::min(werte.size() - 1, werte.size() * 99 / 100)];
}

// Handles the messages waiting for this thread.
inline void Pumpen() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

}  // namespace tx::bench
