/*
 * Decides the tray icon's picture, hint text and click result from plain state values, without
 * touching a window. Tick steps the picture through NaechstesTraySymbol while something is
 * recorded or played, and otherwise puts the normal picture back.
 */
#include "shell/basis/trayicon.h"

namespace tx::shell {

// Each call gives the next picture of a cycle. With two active macros, one paused and no
// recording, it goes Normal, Wiedergabe, Pause, Normal; with both paused, Wiedergabe is left out.
TraySymbol NaechstesTraySymbol(TraySymbol aktuell, const TrayZustand& z) {
    bool allePausiert = z.aktiv > 0 && z.pausiert >= z.aktiv;
    switch (aktuell) {
        case TraySymbol::Normal:
            if (z.aufnahme) return TraySymbol::Aufnahme;
            if (z.aktiv > 0) return allePausiert ? TraySymbol::Pause : TraySymbol::Wiedergabe;
            return TraySymbol::Normal;
        case TraySymbol::Aufnahme:
            if (z.aktiv <= 0) return TraySymbol::Normal;
            return allePausiert ? TraySymbol::Pause : TraySymbol::Wiedergabe;
        case TraySymbol::Wiedergabe: return z.pausiert > 0 ? TraySymbol::Pause : TraySymbol::Normal;
        case TraySymbol::Pause: return TraySymbol::Normal;
    }
    return TraySymbol::Normal;
}

bool TrayIconLauf::Tick(bool schliessend, const TrayZustand& z) {
    if (schliessend) return false;
    if (!z.aufnahme && z.aktiv <= 0) {
        // The first idle tick restores the normal picture; later idle ticks stop here and report
        // no change.
        if (!blinkt) return false;
        blinkt = false;
        bool changed = symbol != TraySymbol::Normal;
        symbol = TraySymbol::Normal;
        return changed;
    }
    blinkt = true;
    TraySymbol next = NaechstesTraySymbol(symbol, z);
    bool changed = next != symbol;
    symbol = next;
    return changed;
}

std::wstring TrayHinweisText(const TrayZustand& z) {
    std::wstring hint = L"Tavolex II\r\n\r\n";
    if (z.aufnahme) hint += L"Aufnahme aktiv\r\n";
    hint += L"Wiedergaben (" + std::to_wstring(z.aktiv) + L")\r\n";
    hint += L"davon pausiert (" + std::to_wstring(z.pausiert) + L")";
    return hint;
}

TrayKlick TrayIconKlick(int programmStatus, int aufnahmeStatus, bool klicksAufnehmen, bool letzteZeileMausDruck) {
    TrayKlick k;
    if (programmStatus == 1 && (aufnahmeStatus == 0 || aufnahmeStatus == 1)) {
        k.aktion = TrayKlickAktion::AufnahmeBeenden;
        // A paused recording did not take the click, so nothing is dropped then.
        k.letzteZeilenVerwerfen = (klicksAufnehmen && aufnahmeStatus == 0 && letzteZeileMausDruck) ? 1 : 0;
    }
    return k;
}

NachAufnahme NachAufnahmeStopp(bool zielGegeben, bool geschrieben, bool schnelleAufnahme) {
    if (zielGegeben) return geschrieben ? NachAufnahme::GespeichertMelden : NachAufnahme::Nichts;
    return schnelleAufnahme ? NachAufnahme::Nichts : NachAufnahme::LetzteAufnahmeLaden;
}

}  // namespace tx::shell
