// The keys macros sent, kept for a second, so that the key handler can tell them from the user's
// without asking another program while it decides.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace tx::interpreter {

class GesendeteTasten {
public:
    // How long a sent key counts as sent by a macro.
    static constexpr int64_t kLebensdauer = 1000;

    explicit GesendeteTasten(std::function<int64_t()> uhr);
    // A macro sent the key (zustand 1 press, 0 release). Any thread.
    void Merken(int32_t code, int32_t zustand);
    // Whether a macro sent this key within the last second; the matching entry is removed.
    bool Entnehmen(int32_t code, int32_t zustand);

private:
    struct Eintrag {
        int32_t code;
        int32_t zustand;
        int64_t zeit;
    };
    void Veraltete(int64_t jetzt);

    std::function<int64_t()> uhr_;
    std::mutex sync_;
    std::vector<Eintrag> eintraege_;  // [sync_]
};

// The one record of the program, on the millisecond clock.
GesendeteTasten& GesendeteTastenListe();

}  // namespace tx::interpreter
