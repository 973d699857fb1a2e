/*
 * Keeps a time-stamped list of sent keys that one side fills with Merken and the other empties
 * with Entnehmen. Both drop outdated entries first, under the same mutex, so the list stays short
 * without a timer.
 */
#include "interpreter/eingabe/gesendete_tasten.h"

#include <chrono>

namespace tx::interpreter {

GesendeteTasten::GesendeteTasten(std::function<int64_t()> uhr) : uhr_(std::move(uhr)) {}

void GesendeteTasten::Veraltete(int64_t jetzt) {
    // An entry exactly kLebensdauer old still counts; it goes one millisecond later.
    std::erase_if(eintraege_, [&](const Eintrag& e) { return jetzt - e.zeit > kLebensdauer; });
}

void GesendeteTasten::Merken(int32_t code, int32_t zustand) {
    const int64_t jetzt = uhr_();
    std::lock_guard<std::mutex> s(sync_);
    Veraltete(jetzt);
    eintraege_.push_back({code, zustand, jetzt});
}

bool GesendeteTasten::Entnehmen(int32_t code, int32_t zustand) {
    const int64_t jetzt = uhr_();
    std::lock_guard<std::mutex> s(sync_);
    Veraltete(jetzt);
    for (auto it = eintraege_.begin(); it != eintraege_.end(); ++it)
        if (it->code == code && it->zustand == zustand) {
            // Only the oldest match goes, so a key sent twice can be recognised twice.
            eintraege_.erase(it);
            return true;
        }
    return false;
}

GesendeteTasten& GesendeteTastenListe() {
    static GesendeteTasten liste([] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    });
    return liste;
}

}  // namespace tx::interpreter
