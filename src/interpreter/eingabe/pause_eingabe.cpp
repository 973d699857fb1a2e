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

// All three modifiers must agree exactly: a held Shift that the wait did not ask for rejects the
// event just as a missing one does.
bool Modifikatoren(const ErwartetesEreignis& e, const EingabeZustand& z) {
    return e.ErwartetShift == z.Shift && e.ErwartetStrg == z.Strg && e.ErwartetAlt == z.Alt;
}

// Any other comparison word, the empty one included, sets no condition on the coordinate.
bool Position(const std::wstring& vergleich, int32_t ist, int32_t soll) {
    if (vergleich == L"<") return ist < soll;
    if (vergleich == L"=") return ist == soll;
    if (vergleich == L">") return ist > soll;
    return true;
}

// Switches off the lock entries of this macro file that carry the given code and the modifiers of
// the current wait. The entries stay in the list with Aktiv at 0, and entries of other macro files
// are untouched.
void SperrenAufheben(const TMakroThread& t, int32_t code) {
    const ErwartetesEreignis& w = t.Erwartet;
    // The callers run under the macro's event lock, so SperrSync is taken inside it. Code that
    // needs both locks has to keep this order, or two threads can block each other.
    SchreibSperre s(Prg().SperrSync);
    for (TSperrInfo& e : Prg().SperrEintraege)
        if (e.Code == code && e.Datei == t.Datei && e.Shift == w.ErwartetShift && e.Strg == w.ErwartetStrg &&
            e.Alt == w.ErwartetAlt)
            e.Aktiv = 0;
}

// For every running macro that waits: `pruefen` decides under the event lock
// on the awaited event and names the results; matched waits end and their
// threads go on.
template <class F>
bool FuerWartendeMakros(F pruefen) {
    // While the program is frozen no wait is ended; the event counts as not taken and the waits
    // stay as they are.
    if (Prg().Eingefroren) return false;
    bool genommen = false;
    TWiedergabe& w = Prg().Wiedergabe;
    for (int i = 0; i < w.Anzahl(); ++i) {
        TMakroDaten* d = w.Slot(i);
        // Leaves out empty slots, macros without a thread, those whose status is not 0 and those
        // not waiting now. The thread is dereferenced only after this test.
        if (!d || !d->Thread || d->StatusLesen() != 0 || !MakroWartet(i)) continue;
        TMakroThread& t = *d->Thread;
        std::vector<TVariable> ergebnisse;
        bool sperrliste = false;
        {
            // Test and clearing share one lock, so a wait is matched against a complete set of
            // conditions and ends once. The block closes before the results are stored, which
            // keeps the lock short.
            SchreibSperre s(d->SyncEreignis);
            if (!pruefen(t, t.Erwartet, ergebnisse, sperrliste)) continue;
            // Each callback first compares this field with its own kind of event, so an empty text
            // keeps further events from matching until a new wait is set up.
            t.Erwartet.Ereignis.clear();
        }
        // The results have to be stored before MakroFortsetzen, or the macro could go on and read
        // the old values. The loop then continues with the next slot, so one event can end the
        // waits of several macros.
        for (const TVariable& v : ergebnisse) MakroVariableSetzen(v, i);
        // The callback only raises the flag; the list is sent here, after the event lock and
        // SperrSync are released.
        if (sperrliste) ActivePlatform().SperrlisteSenden();
        MakroFortsetzen(i, false);
        genommen = true;
    }
    return genommen;
}

}  // namespace

bool TastaturWarteBeenden(int32_t keyCode, bool unten, const EingabeZustand& z) {
    return FuerWartendeMakros(
        [&](TMakroThread& t, const ErwartetesEreignis& e, std::vector<TVariable>& erg, bool& sperrliste) {
            if (e.Ereignis != L"Tastatur") return false;
            // With "JEDE TASTE" the awaited code is ignored, but the modifiers and the state below
            // must still match.
            if (e.ErwarteterCode != keyCode && e.ErwarteteTaste != L"JEDE TASTE") return false;
            if (!Modifikatoren(e, z)) return false;
            if (!(e.ErwarteterStatus == L"UNTEN ODER OBEN" ||
                  (unten ? e.ErwarteterStatus == L"UNTEN" : e.ErwarteterStatus == L"OBEN")))
                return false;
            erg.push_back(WertVariable(e.ErgebnisTaste, std::to_wstring(keyCode)));
            erg.push_back(WertVariable(e.ErgebnisStatus, unten ? L"1" : L"0"));
            if (e.EingabeSperren) {
                SperrenAufheben(t, keyCode);
                sperrliste = true;
            }
            return true;
        });
}

bool MausWarteBeenden(int32_t taste, bool unten, int32_t x, int32_t y, const EingabeZustand& z) {
    static const wchar_t* const kTasten[] = {L"", L"LINKS", L"MITTE", L"RECHTS"};
    return FuerWartendeMakros(
        [&](TMakroThread& t, const ErwartetesEreignis& e, std::vector<TVariable>& erg, bool& sperrliste) {
            if (e.Ereignis != L"Maus") return false;
            if (!(e.ErwarteterStatus == L"UNTEN ODER OBEN" ||
                  (unten ? e.ErwarteterStatus == L"UNTEN" : e.ErwarteterStatus == L"OBEN")))
                return false;
            if (!Modifikatoren(e, z)) return false;
            // The range test comes before the table access and keeps the index within kTasten.
            // Another button number can therefore satisfy only a wait for "JEDE TASTE".
            const bool tastePasst =
                e.ErwarteteTaste == L"JEDE TASTE" || (taste >= 1 && taste <= 3 && e.ErwarteteTaste == kTasten[taste]);
            if (!tastePasst || !Position(e.VergleichX, x, e.ErwartetX) || !Position(e.VergleichY, y, e.ErwartetY))
                return false;
            erg.push_back(WertVariable(e.ErgebnisTaste, std::to_wstring(taste)));
            erg.push_back(WertVariable(e.ErgebnisStatus, unten ? L"1" : L"0"));
            if (e.EingabeSperren) {
                SperrenAufheben(t, taste);
                // A wait for any button locked all three under code 254; it is satisfied now.
                if (e.ErwarteteTaste == L"JEDE TASTE") SperrenAufheben(t, 254);
                sperrliste = true;
            }
            return true;
        });
}

bool MausBewegungWarteBeenden(int32_t x, int32_t y, bool links, bool mitte, bool rechts, const EingabeZustand& z) {
    const bool irgendeine = links || mitte || rechts;
    return FuerWartendeMakros([&](TMakroThread&, const ErwartetesEreignis& e, std::vector<TVariable>& erg, bool&) {
        if (e.Ereignis != L"Maus") return false;
        // A wait that names a button matches a move only with the state "UNTEN". With "OBEN" or
        // "UNTEN ODER OBEN" gilt stays false, and the wait is left for a button event.
        bool gilt = false;
        if (e.ErwarteteTaste.empty())
            gilt = true;
        else if (e.ErwarteterStatus == L"UNTEN")
            gilt = (e.ErwarteteTaste == L"LINKS" && links) || (e.ErwarteteTaste == L"MITTE" && mitte) ||
                   (e.ErwarteteTaste == L"RECHTS" && rechts) || (e.ErwarteteTaste == L"JEDE TASTE" && irgendeine);
        if (!gilt || !Position(e.VergleichX, x, e.ErwartetX) || !Position(e.VergleichY, y, e.ErwartetY) ||
            !Modifikatoren(e, z))
            return false;
        // One number has to stand for all held buttons, so left goes before middle and middle
        // before right: left and right together give "1" with state "1", a move without buttons
        // gives "0" and "0".
        erg.push_back(WertVariable(e.ErgebnisTaste, links ? L"1" : mitte ? L"2" : rechts ? L"3" : L"0"));
        erg.push_back(WertVariable(e.ErgebnisStatus, irgendeine ? L"1" : L"0"));
        return true;
    });
}

bool ScrollRadWarteBeenden(int32_t delta) {
    return FuerWartendeMakros([&](TMakroThread&, const ErwartetesEreignis& e, std::vector<TVariable>& erg, bool&) {
        if (e.Ereignis != L"ScrollRad") return false;
        // "Hoch" needs a positive delta and "Runter" a negative one, so 0 satisfies neither. Any
        // other state word accepts every delta.
        if ((e.ErwarteterStatus == L"Hoch" && delta <= 0) || (e.ErwarteterStatus == L"Runter" && delta >= 0))
            return false;
        erg.push_back(WertVariable(e.ErgebnisStatus, std::to_wstring(delta)));
        return true;
    });
}

}  // namespace tx::interpreter
