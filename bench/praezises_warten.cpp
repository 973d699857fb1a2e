// How close the interpreter's precise wait comes to the time asked for.
// Prints, for each wait length, the median and the 99th percentile of the
// error, measured on the performance counter in microseconds.
#include <windows.h>
#include <mmsystem.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "common/uhr.h"

using namespace tx::common;

namespace {

double MikroJetzt() {
    static const double proUs = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return static_cast<double>(f.QuadPart) / 1e6;
    }();
    LARGE_INTEGER c;
    QueryPerformanceCounter(&c);
    return static_cast<double>(c.QuadPart) / proUs;
}

double Perzentil(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(std::ceil(p * v.size())) - 1);
    return v[i];
}

}  // namespace

int main(int argc, char** argv) {
    const int runden = argc > 1 ? std::max(10, atoi(argv[1])) : 300;
    timeBeginPeriod(1);  // as the program's timers do for their whole life
    std::printf("precise wait, %d waits per length (error in ms = measured - wanted)\n", runden);
    std::printf("%8s %12s %12s %12s %12s %12s\n", "wait ms", "median", "p99 |err|", "min", "max", "<= 1 ms");
    bool alleImZiel = true;
    for (int ms : {1, 5, 20, 100}) {
        std::vector<double> fehler, betrag;
        for (int i = 0; i < runden; ++i) {
            const double a = MikroJetzt();
            PraeziseWarten(ms, SystemClock());
            const double e = (MikroJetzt() - a) / 1000.0 - ms;
            fehler.push_back(e);
            betrag.push_back(std::fabs(e));
        }
        const double p99 = Perzentil(betrag, 0.99);
        alleImZiel = alleImZiel && p99 <= 1.0;
        const auto imZiel = std::count_if(betrag.begin(), betrag.end(), [](double e) { return e <= 1.0; });
        std::printf("%8d %12.3f %12.3f %12.3f %12.3f %11.1f%%\n", ms, Perzentil(fehler, 0.5), p99,
                    *std::min_element(fehler.begin(), fehler.end()), *std::max_element(fehler.begin(), fehler.end()),
                    100.0 * static_cast<double>(imZiel) / static_cast<double>(betrag.size()));
    }
    timeEndPeriod(1);
    std::printf("target (p99 within 1 ms for every length): %s\n", alleImZiel ? "met" : "missed");
    return 0;
}
