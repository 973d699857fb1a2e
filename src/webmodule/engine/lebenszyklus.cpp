/*
 * Keeps the state of one browser and lets it move only along the permitted steps. The caller
 * reports what happened, and a step that does not fit the current state changes nothing. Starting
 * and closing each set the clock value from which the time limits are measured, so FristenPruefen
 * has to be called repeatedly for a limit to take effect.
 */
#include "webmodule/engine/lebenszyklus.h"

namespace tx::webmodule {

const wchar_t* ZustandName(BrowserZustand z) {
    switch (z) {
        case BrowserZustand::Aus: return L"Aus";
        case BrowserZustand::Startet: return L"Startet";
        case BrowserZustand::Verbindet: return L"Verbindet";
        case BrowserZustand::Bereit: return L"Bereit";
        case BrowserZustand::Schliesst: return L"Schliesst";
        case BrowserZustand::Beendet: return L"Beendet";
        case BrowserZustand::Fehlgeschlagen: return L"Fehlgeschlagen";
        case BrowserZustand::Verloren: return L"Verloren";
    }
    return L"";
}

bool Lebenszyklus::Ende() const {
    return zustand_ == BrowserZustand::Beendet || zustand_ == BrowserZustand::Fehlgeschlagen ||
           zustand_ == BrowserZustand::Verloren;
}

void Lebenszyklus::Wechseln(BrowserZustand z) { zustand_ = z; }

bool Lebenszyklus::Starten() {
    if (zustand_ != BrowserZustand::Aus) return false;
    // PortGelesen does not set this again, so one start limit covers both waiting for the port and
    // waiting for the first answer.
    seit_ = uhr_.NowMs();
    Wechseln(BrowserZustand::Startet);
    return true;
}

bool Lebenszyklus::PortGelesen() {
    if (zustand_ != BrowserZustand::Startet) return false;
    Wechseln(BrowserZustand::Verbindet);
    return true;
}

bool Lebenszyklus::Geantwortet() {
    if (zustand_ != BrowserZustand::Verbindet) return false;
    Wechseln(BrowserZustand::Bereit);
    return true;
}

void Lebenszyklus::Fehler(const std::wstring& grund) {
    switch (zustand_) {
        case BrowserZustand::Aus:
        case BrowserZustand::Startet:
        case BrowserZustand::Verbindet:
            grund_ = grund;
            Wechseln(BrowserZustand::Fehlgeschlagen);
            break;
        case BrowserZustand::Bereit:
            grund_ = grund;
            Wechseln(BrowserZustand::Verloren);
            break;
        // While closing, a broken connection is the expected end, so the reason is not kept.
        case BrowserZustand::Schliesst: Wechseln(BrowserZustand::Beendet); break;
        // An ended state keeps its first reason; later failures change nothing.
        default: break;
    }
}

bool Lebenszyklus::Schliessen() {
    if (zustand_ != BrowserZustand::Startet && zustand_ != BrowserZustand::Verbindet &&
        zustand_ != BrowserZustand::Bereit)
        return false;
    // The close limit counts from here, however long the browser has been running.
    seit_ = uhr_.NowMs();
    Wechseln(BrowserZustand::Schliesst);
    return true;
}

void Lebenszyklus::Geschlossen() {
    if (zustand_ == BrowserZustand::Schliesst) Wechseln(BrowserZustand::Beendet);
}

bool Lebenszyklus::FristenPruefen() {
    const int64_t vergangen = uhr_.NowMs() - seit_;
    if ((zustand_ == BrowserZustand::Startet || zustand_ == BrowserZustand::Verbindet) && vergangen >= startFrist_) {
        // The reason depends on the state before Fehler changes it. The result is false although
        // the start has failed, because true is reserved for a close that took too long.
        Fehler(zustand_ == BrowserZustand::Startet ? L"der Browser meldet keinen Port"
                                                   : L"der Browser antwortet nicht");
        return false;
    }
    if (zustand_ == BrowserZustand::Schliesst && vergangen >= schliessFrist_) {
        Wechseln(BrowserZustand::Beendet);
        return true;
    }
    return false;
}

// A limit that has run out also gives 0, so 0 alone does not mean that no limit is running.
int64_t Lebenszyklus::Restzeit() {
    int64_t frist = 0;
    if (zustand_ == BrowserZustand::Startet || zustand_ == BrowserZustand::Verbindet) frist = startFrist_;
    if (zustand_ == BrowserZustand::Schliesst) frist = schliessFrist_;
    if (frist == 0) return 0;
    // Started at 5000 with a limit of 10000, the clock at 12000 leaves 3000.
    const int64_t rest = seit_ + frist - uhr_.NowMs();
    return rest > 0 ? rest : 0;
}

}  // namespace tx::webmodule
