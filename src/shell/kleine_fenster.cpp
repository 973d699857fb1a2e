/*
 * Decision rules for the message box, the toast, the tray icon and the caption buttons: the caller
 * hands in the state, gets an answer back, and does all work on windows and timers itself. Two
 * parts carry state from call to call, the fade of a toast and the blinking of the tray icon. Both
 * move one step per Tick, whose result tells the caller whether to hide the toast or change the
 * picture.
 */
#include "shell/kleine_fenster.h"

namespace tx::shell {

std::wstring MeldungAntwort(MeldungKnopf knopf, bool mitAuswahl, const std::wstring& auswahl) {
    switch (knopf) {
        case MeldungKnopf::Ja: return mitAuswahl ? auswahl : L"Ja";
        case MeldungKnopf::OK: return mitAuswahl ? auswahl : L"Ok";
        case MeldungKnopf::Nein: return L"Nein";
        default: return L"Abbrechen";
    }
}

MeldungKnopf MeldungFokusKnopf(bool abbrechen, bool ok, bool nein, bool ja) {
    if (ja) return MeldungKnopf::Ja;
    if (ok) return MeldungKnopf::OK;
    if (abbrechen) return MeldungKnopf::Abbrechen;
    if (nein) return MeldungKnopf::Nein;
    return MeldungKnopf::Keiner;
}

std::wstring HinweisProtokollText(const std::wstring& titel, const std::wstring& text) {
    return titel + L"\n\r" + text;
}

// The kind of toast is read from its title by a case-sensitive substring search. A title holding
// both words needs both settings on; one holding neither is shown.
bool HinweisSichtbar(const std::wstring& titel, bool immer, bool hinweiseAufnahme, bool hinweiseWiedergabe) {
    if (immer) return true;
    if (titel.find(L"Aufnahme") != std::wstring::npos && !hinweiseAufnahme) return false;
    if (titel.find(L"Wiedergabe") != std::wstring::npos && !hinweiseWiedergabe) return false;
    return true;
}

// Works only after Start has set Aktiv. The first tick takes Alpha from 255 to 250 and shortens
// the interval to 100; tick 41 reaches 50, and tick 42, 6100 ms after the start, returns true with
// Aktiv left false, so later ticks do nothing.
bool HinweisVerlauf::Tick() {
    if (!Aktiv) return false;
    Aktiv = false;
    Intervall = 100;
    if (Alpha <= 50) return true;
    Alpha -= 5;
    Aktiv = true;
    return false;
}

// One step of the blink cycle. With three macros, one of them paused, and no recording it runs
// Normal, Wiedergabe, Pause, Normal; with all three paused Wiedergabe is left out.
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
        // The first idle tick puts the normal picture back; later ones end here.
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

TrayKlick TrayIconKlick(int programmStatus, int aufnahmeStatus, bool klicksAufnehmen) {
    TrayKlick k;
    if (programmStatus == 1 && (aufnahmeStatus == 0 || aufnahmeStatus == 1)) {
        k.aktion = TrayKlickAktion::AufnahmeBeenden;
        k.letzteZeilenVerwerfen = (klicksAufnehmen && aufnahmeStatus == 0) ? 1 : 0;
    }
    return k;
}

NachAufnahme NachAufnahmeStopp(bool zieldateiExistiert, bool schnelleAufnahme) {
    if (zieldateiExistiert) return NachAufnahme::GespeichertMelden;
    return schnelleAufnahme ? NachAufnahme::Nichts : NachAufnahme::LetzteAufnahmeLaden;
}

void NCHitTestRegeln(int& zustand, long& ergebnis, bool druckGesehen, bool& verbergen, bool& schliessen) {
    verbergen = false;
    schliessen = false;
    constexpr long kMin = 8, kMax = 9, kClose = 20;
    switch (ergebnis) {
        case kMin:
            // Set to 0 (HTNOWHERE) even without a press, so that Windows does not treat the point
            // as its own button.
            ergebnis = 0;
            if (druckGesehen) zustand = zustand == wsMinimized ? wsNormal : wsMinimized;
            break;
        case kMax:
            ergebnis = 0;
            if (druckGesehen) zustand = zustand == wsMaximized ? wsNormal : wsMaximized;
            break;
        case kClose:
            ergebnis = 0;
            if (druckGesehen) {
                verbergen = true;
                schliessen = true;
            }
            break;
        default: break;
    }
}

void ZentriertUeber(const Rechteck& bezug, int breite, int hoehe, int& links, int& oben) {
    // C++ integer division truncates toward zero, as the placement rule asks.
    links = bezug.links + (bezug.breite - breite) / 2;
    // Height 400 over a window at 100 with height 301: -99 / 2 is -49, so oben becomes 51;
    // rounding down would give 50.
    oben = bezug.oben + (bezug.hoehe - hoehe) / 2;
}

}  // namespace tx::shell
