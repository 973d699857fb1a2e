// Time bounds in tests: the shortest of a few runs. A slow way of working is slow in every run, while
// a busy machine (other test programs, a build) slows one run now and then.
#pragma once

#include <chrono>
#include <ctime>

namespace tx::test {

template <class Lauf>
long long KuerzesteLaufzeitMs(Lauf&& lauf, int runden = 3) {
    long long kuerzeste = -1;
    for (int i = 0; i < runden; ++i) {
        const auto a = std::chrono::steady_clock::now();
        lauf();
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - a).count();
        if (kuerzeste < 0 || ms < kuerzeste) kuerzeste = ms;
    }
    return kuerzeste;
}

// The same in the processor time of the program (under Linux, where the native tests run; Windows'
// clock() counts the time since the start): what a busy machine takes away from it does not count.
template <class Lauf>
long long KuerzesteRechenzeitMs(Lauf&& lauf, int runden = 3) {
    long long kuerzeste = -1;
    for (int i = 0; i < runden; ++i) {
        const std::clock_t a = std::clock();
        lauf();
        const long long ms = static_cast<long long>(std::clock() - a) * 1000 / CLOCKS_PER_SEC;
        if (kuerzeste < 0 || ms < kuerzeste) kuerzeste = ms;
    }
    return kuerzeste;
}

}  // namespace tx::test
