// The main-thread entries that end key, mouse-button and wheel waits of running macros.
#include "interpreter/eingabe/pause_eingabe.h"

#include <string>
#include <vector>

#include "interpreter/kern/platform.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/kern/prg.h"
#include "interpreter/kern/sync.h"
#include "interpreter/kern/wiedergabe.h"
#include "interpreter/werte/variablen.h"

namespace tx::interpreter {

namespace {

bool Modifikatoren(const TMakroThread& t, const EingabeZustand& z) {
    return t.Erwartet.ErwartetShift == z.Shift && t.Erwartet.ErwartetStrg == z.Strg && t.Erwartet.ErwartetAlt == z.Alt;
}

bool Position(const std::wstring& vergleich, int32_t ist, int32_t soll) {
    if (vergleich == L"<") return ist < soll;
    if (vergleich == L"=") return ist == soll;
    if (vergleich == L">") return ist > soll;
    return true;
}

void SperrenAufheben(const TMakroThread& t, int32_t code) {
    SchreibSperre s(Prg().SperrSync);
    for (TSperrInfo& e : Prg().SperrEintraege)
        if (e.Code == code && e.Datei == t.Datei && e.Shift == t.Erwartet.ErwartetShift &&
            e.Strg == t.Erwartet.ErwartetStrg && e.Alt == t.Erwartet.ErwartetAlt)
            e.Aktiv = 0;
}

// For every running macro that waits: `pruefen` decides under the event lock
// and names the results; matched waits end and their threads go on.
template <class F>
bool FuerWartendeMakros(F pruefen) {
    if (Prg().Eingefroren) return false;
    bool genommen = false;
    TWiedergabe& w = Prg().Wiedergabe;
    for (int i = 0; i < w.Anzahl(); ++i) {
        TMakroDaten* d = w.Slot(i);
        if (!d || !d->Thread || d->StatusLesen() != 0 || !MakroWartet(i)) continue;
        TMakroThread& t = *d->Thread;
        std::vector<TVariable> ergebnisse;
        bool sperrliste = false;
        {
            SchreibSperre s(d->SyncEreignis);
            if (!pruefen(t, ergebnisse, sperrliste)) continue;
            t.Erwartet.Ereignis.clear();
        }
        for (const TVariable& v : ergebnisse) MakroVariableSetzen(v, i);
        if (sperrliste) ActivePlatform().SperrlisteSenden();
        MakroFortsetzen(i, false);
        genommen = true;
    }
    return genommen;
}

}  // namespace

bool TastaturWarteBeenden(int32_t keyCode, bool unten, const EingabeZustand& z) {
    return FuerWartendeMakros([&](TMakroThread& t, std::vector<TVariable>& erg, bool& sperrliste) {
        if (t.Erwartet.Ereignis != L"Tastatur") return false;
        if (t.Erwartet.ErwarteterCode != keyCode && t.Erwartet.ErwarteteTaste != L"JEDE TASTE") return false;
        if (!Modifikatoren(t, z)) return false;
        if (!(t.Erwartet.ErwarteterStatus == L"UNTEN ODER OBEN" ||
              (unten ? t.Erwartet.ErwarteterStatus == L"UNTEN" : t.Erwartet.ErwarteterStatus == L"OBEN")))
            return false;
        erg.push_back(WertVariable(t.Erwartet.ErgebnisTaste, std::to_wstring(keyCode)));
        erg.push_back(WertVariable(t.Erwartet.ErgebnisStatus, unten ? L"1" : L"0"));
        if (t.Erwartet.EingabeSperren) {
            SperrenAufheben(t, keyCode);
            sperrliste = true;
        }
        return true;
    });
}

bool MausWarteBeenden(int32_t taste, bool unten, int32_t x, int32_t y, const EingabeZustand& z) {
    static const wchar_t* const kTasten[] = {L"", L"LINKS", L"MITTE", L"RECHTS"};
    return FuerWartendeMakros([&](TMakroThread& t, std::vector<TVariable>& erg, bool& sperrliste) {
        if (t.Erwartet.Ereignis != L"Maus") return false;
        if (!(t.Erwartet.ErwarteterStatus == L"UNTEN ODER OBEN" ||
              (unten ? t.Erwartet.ErwarteterStatus == L"UNTEN" : t.Erwartet.ErwarteterStatus == L"OBEN")))
            return false;
        if (!Modifikatoren(t, z)) return false;
        const bool tastePasst = t.Erwartet.ErwarteteTaste == L"JEDE TASTE" ||
                                (taste >= 1 && taste <= 3 && t.Erwartet.ErwarteteTaste == kTasten[taste]);
        if (!tastePasst || !Position(t.Erwartet.VergleichX, x, t.Erwartet.ErwartetX) ||
            !Position(t.Erwartet.VergleichY, y, t.Erwartet.ErwartetY))
            return false;
        erg.push_back(WertVariable(t.Erwartet.ErgebnisTaste, std::to_wstring(taste)));
        erg.push_back(WertVariable(t.Erwartet.ErgebnisStatus, unten ? L"1" : L"0"));
        if (t.Erwartet.EingabeSperren) {
            SperrenAufheben(t, taste);
            sperrliste = true;
        }
        return true;
    });
}

bool ScrollRadWarteBeenden(int32_t delta) {
    return FuerWartendeMakros([&](TMakroThread& t, std::vector<TVariable>& erg, bool&) {
        if (t.Erwartet.Ereignis != L"ScrollRad") return false;
        if ((t.Erwartet.ErwarteterStatus == L"Hoch" && delta <= 0) ||
            (t.Erwartet.ErwarteterStatus == L"Runter" && delta >= 0))
            return false;
        erg.push_back(WertVariable(t.Erwartet.ErgebnisStatus, std::to_wstring(delta)));
        return true;
    });
}

}  // namespace tx::interpreter
