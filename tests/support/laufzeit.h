// Time bounds in tests: the shortest of a few runs. A slow way of working is slow in every run, while
// a busy machine (other test programs, a build) slows one run now and then.
#pragma once

#include <chrono>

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

}  // namespace tx::test
