/*
 * Decides what a toast logs, whether it shows and how it fades.
 */
#include "shell/fenster/formhinweis.h"

namespace tx::shell {

std::wstring HinweisProtokollText(const std::wstring& titel, const std::wstring& text) {
    return titel + L"\n\r" + text;
}

bool HinweisSichtbar(const std::wstring& titel, bool immer, bool hinweiseAufnahme, bool hinweiseWiedergabe) {
    if (immer) return true;
    if (titel.find(L"Aufnahme") != std::wstring::npos && !hinweiseAufnahme) return false;
    if (titel.find(L"Wiedergabe") != std::wstring::npos && !hinweiseWiedergabe) return false;
    return true;
}

// The caller rearms the timer after false. From 255, 41 ticks reach 50 and the 42nd returns true.
bool HinweisVerlauf::Tick() {
    if (!Aktiv) return false;
    Aktiv = false;
    Intervall = 100;
    if (Alpha <= 50) return true;
    Alpha -= 5;
    Aktiv = true;
    return false;
}

}  // namespace tx::shell
