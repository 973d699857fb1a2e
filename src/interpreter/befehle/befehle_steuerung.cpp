// Control flow and macro control: play positions, playback blocks, loops,
// conditions, recordings, other macros, program hotkeys, program end and
// messages between macros.
#include <algorithm>

#include "common/befehlszeile.h"
#include "common/datumzeit.h"
#include "common/deutsch.h"
#include "common/protokolltext.h"
#include "common/zahlen.h"
#include "interpreter/kern/bloecke.h"
#include "interpreter/aufnahme/aufnahme.h"
#include "interpreter/befehle/befehle.h"
#include "interpreter/befehle/befehle_hilfe.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/kern/prg.h"
#include "interpreter/kern/wiedergabe.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

// An "end" line as the dispatch sees it: no command name, begins with "end".
bool IstEndeZeile(TMakroThread& t, const std::wstring& zeile) {
    // The line's own test first: it needs no copy of the command name.
    return BeginntMitBefehl(L"end", zeile) && t.BefehlsName(t.Zeile).empty();
}

// The search is a plain, case-sensitive substring match, so the text may stand anywhere in a line.
// Indices count from 0 and the first match wins: of two marks with the same name, the upper one is
// the jump target. Without a match the result is -1.
int SucheZeileMit(const TMakroThread& t, const std::wstring& text) {
    for (size_t i = 0; i < t.Quelltext.size(); ++i)
        if (t.Quelltext[i].find(text) != std::wstring::npos) return static_cast<int>(i);
    return -1;
}

// The jump commands rebuild the head line of their target as text and look for it in the source,
// so this has to be the separator the macro lines are written with. Only the first character of
// the setting counts; an empty setting falls back to U+201A.
std::wstring Trenner() {
    const std::wstring& t = Prg().Editor.Trennzeichen;
    return t.empty() ? std::wstring(1, L'\u201A') : t.substr(0, 1);
}

// Return lines kept per stack. A jump that never returns (a "GeheZu" used as
// a plain loop) would otherwise grow the stack with every pass for as long as
// the macro runs; beyond this depth the oldest returns are given up.
constexpr size_t kRuecksprungTiefe = 16384;
constexpr size_t kRuecksprungAufgeben = 1024;

void RuecksprungMerken(std::vector<int32_t>& stapel, int32_t zeile) {
    // The oldest entries go in one batch, so the remaining ones are not shifted on each push at
    // the limit. At 16384 entries the erase leaves 15360 and the push makes it 15361.
    if (stapel.size() >= kRuecksprungTiefe)
        stapel.erase(stapel.begin(), stapel.begin() + static_cast<std::ptrdiff_t>(kRuecksprungAufgeben));
    stapel.push_back(zeile);
}

// Unreadable text counts as 0; for a loop of the kind "Anzahl" this means that its body is
// skipped.
int32_t ZahlOder0(const std::wstring& text) { return GanzzahlLesen(text).value_or(0); }

// The loop's end as a date-time: the date of the first value (today when it is
// none) and the time of the second ("00:00:01" when it is none).
double DatumZeitEnde(TMakroThread& t, const std::wstring& datum, const std::wstring& zeit) {
    // The result is a day number plus a fraction of a day, the scale of the clock value the loop
    // compares it with. For day number 45000 and the time 06:00:00 it is 45000.25.
    const double jetzt = PlatformOf(t).JetztDatumZeit();
    double tag = DatumTeil(jetzt);
    if (const std::optional<Kalenderdatum> d = DatumLesen(datum)) tag = static_cast<double>(TagesNummer(*d));
    return tag + Tagesanteil(UhrzeitLesen(zeit).value_or(Tageszeit{0, 0, 1}));
}

void ProtokolltextAnMakrofenster(TMakroThread& t, const std::vector<std::wstring>& felder) {
    PlatformOf(t).MakroFensterText(t, ProtokollTextBauen(felder, false));
}

// The status change and the halt happen under one hold of the status lock, so no other holder of
// that lock can come between them.
void SelbstPausieren(TMakroThread& t) {
    SchreibSperre s(t.Daten.SyncStatus);
    t.Status = 1;
    MakroAnhalten(t.Slot);
}

}  // namespace

void Befehl_WiedergabePosition(TMakroThread& t, const std::wstring& zeile) {
    // A false result ends the command before its arguments are evaluated, so it has no effect
    // beyond the wait.
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    const std::wstring aktion = t.ParameterWert(Arg(a, 0));
    if (aktion == L"GeheZu") {
        const std::wstring name = t.ParameterWert(Arg(a, 1));
        RuecksprungMerken(t.PositionsStapel, t.Zeile);
        const int i =
            SucheZeileMit(t, L"WiedergabePosition(\u00ABSetzen\u00BB" + Trenner() + L" \u2039" + name + L"\u203A)");
        if (i >= 0) t.Sprungziel = i + 1;
    } else if (aktion == L"Zur\u00FCck") {
        // A "Zurück" without a noted jump sets no target, so the macro runs on with the next line.
        if (!t.PositionsStapel.empty()) {
            t.Sprungziel = t.PositionsStapel.back() + 1;
            t.PositionsStapel.pop_back();
        }
    }
}

void Befehl_WiedergabeBlock(TMakroThread& t, const std::wstring& zeile) {
    if (IstEndeZeile(t, zeile)) {
        // The end of a called block returns to the line after the call; no pre-delay.
        for (auto it = t.Bloecke.rbegin(); it != t.Bloecke.rend(); ++it) {
            if (it->Ende != t.Zeile) continue;
            // A block that was entered through its head and not by a call has no return line; the
            // end line then sets no target and is simply passed.
            if (!it->Ruecksprung.empty()) {
                t.Sprungziel = it->Ruecksprung.back() + 1;
                it->Ruecksprung.pop_back();
            }
            break;
        }
        return;
    }
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    const std::wstring aktion = t.ParameterWert(Arg(a, 0));
    if (aktion == L"Erstellen") {
        const bool ueberspringen = t.ParameterWert(Arg(a, 2)) == L"\u00DCberspringen";
        // The body starts two lines below the head, because the line between them is the block's
        // opening line, kept as Beginn by a call. When skipped, the block is left by jumping to
        // the line after its end.
        t.Sprungziel = ueberspringen ? BlockEndeErmitteln(t.Quelltext, t.Zeile) + 1 : t.Zeile + 2;
    } else if (aktion == L"GeheZu") {
        const std::wstring name = t.ParameterWert(Arg(a, 1));
        const int i = SucheZeileMit(
            t, L"WiedergabeBlock\u0081(\u00ABErstellen\u00BB" + Trenner() + L" \u2039" + name + L"\u203A");
        // An unknown block name leaves the stack and the jump target untouched, so no return is
        // noted for a call that never happened.
        if (i < 0) return;
        t.Sprungziel = i + 2;
        // Each name has one entry, which carries the stack of its return lines. A block that calls
        // itself therefore pushes onto the same stack, and its end line unwinds the calls one at a
        // time, the latest first.
        auto it =
            std::find_if(t.Bloecke.begin(), t.Bloecke.end(), [&](const TWiedergabeBlock& b) { return b.Name == name; });
        if (it == t.Bloecke.end()) it = t.Bloecke.insert(t.Bloecke.end(), TWiedergabeBlock{});
        it->Name = name;
        RuecksprungMerken(it->Ruecksprung, t.Zeile);
        it->Beginn = i + 1;
        it->Ende = BlockEndeErmitteln(t.Quelltext, i);
    }
}

// The head line is visited again before each pass, and the end line does no more than jump back to
// it. An entry in Schleifen whose Kopf is the current line tells a further pass from a fresh
// start: on a fresh start the limits are computed and stored, on later passes the stored ones are
// checked.
void Befehl_Wiederholungen(TMakroThread& t, const std::wstring& zeile) {
    if (IstEndeZeile(t, zeile)) {
        for (auto it = t.Schleifen.rbegin(); it != t.Schleifen.rend(); ++it) {
            if (it->Ende == t.Zeile) {
                // The target is the head itself and not the body, since the end condition is
                // tested there. The head's time code is also waited for again on each pass.
                t.Sprungziel = it->Kopf;
                break;
            }
        }
        return;
    }
    if (!ZeitcodeAbwarten(t, zeile)) return;
    Platform& platform = PlatformOf(t);
    const Argumentliste a = Argumente(t, zeile);
    const std::wstring art = t.ParameterWert(Arg(a, 0));
    std::wstring wert1, wert2;
    if (art == L"BisVariable") {
        // An existing variable is kept by name, so that the comparison below reads its current
        // value on each pass. Anything else is resolved once and stays fixed.
        wert1 = t.VariableExistiert(Arg(a, 1)) ? Arg(a, 1) : t.ParameterWert(Arg(a, 1));
        wert2 = t.VariableExistiert(Arg(a, 2)) ? Arg(a, 2) : t.ParameterWert(Arg(a, 2));
    } else {
        wert1 = t.ParameterWert(Arg(a, 1));
        wert2 = t.ParameterWert(Arg(a, 2));
    }

    TWiederholungen* aktiv = nullptr;
    // The newest entries are searched first. Finished loops have a Kopf of -1 and so cannot match
    // a line.
    for (auto it = t.Schleifen.rbegin(); it != t.Schleifen.rend(); ++it)
        if (it->Kopf == t.Zeile) {
            aktiv = &*it;
            break;
        }

    TWiederholungen neu;
    neu.Art = art;
    if (aktiv) {
        // A running loop keeps the limits of its first pass. Computing them anew would push the
        // end of an interval further away with each pass, and the loop would not finish.
        neu = *aktiv;
    } else {
        if (art == L"Intervall")
            neu.EndeMs = platform.MillisekundenZaehler() + IntervallMillisekunden(ZahlOder0(wert1), wert2);
        else if (art == L"DatumZeit")
            neu.EndeZeit = DatumZeitEnde(t, wert1, wert2);
        else if (art == L"Anzahl")
            neu.Anzahl = ZahlOder0(wert1);
        neu.Wert1 = wert1;
        neu.Wert2 = wert2;
        neu.Ende = BlockEndeErmitteln(t.Quelltext, t.Zeile);
    }

    bool fertig = false;
    if (art == L"Intervall") {
        fertig = platform.MillisekundenZaehler() >= neu.EndeMs;
    } else if (art == L"DatumZeit") {
        fertig = platform.JetztDatumZeit() >= neu.EndeZeit;
    } else if (art == L"Anzahl") {
        // The test uses the copy made before the decrement. With a count of 3 the first visit
        // stores 2, the next two visits see 2 and 1 and lower the entry to 1 and 0, and the fourth
        // visit sees 0 and ends the loop after three passes. A count of 0 or less skips the body
        // at once.
        fertig = neu.Anzahl <= 0;
        if (aktiv && aktiv->Anzahl > 0) --aktiv->Anzahl;
    } else if (art == L"BisVariable") {
        fertig = t.ParameterWert(neu.Wert1) == t.ParameterWert(neu.Wert2);
    }

    if (fertig) {
        t.Sprungziel = neu.Ende + 1;
        if (aktiv) {
            // The entry is emptied and not removed, which makes it free for the next loop.
            // Clearing it also lets an inner loop start afresh with a full count when the outer
            // loop reaches its head again; -1 is not a valid line, so neither the head nor the end
            // search finds it.
            aktiv->Art.clear();
            aktiv->Kopf = -1;
            aktiv->Ende = -1;
        }
        return;
    }
    // A running loop is already stored; with no jump target set, execution moves on into the body.
    if (aktiv) return;
    TWiederholungen* frei = nullptr;
    // An empty Art marks a free entry. Reusing one keeps the list from growing when an inner loop
    // is started over and over.
    for (auto it = t.Schleifen.rbegin(); it != t.Schleifen.rend(); ++it)
        if (it->Art.empty()) {
            frei = &*it;
            break;
        }
    if (!frei) frei = &*t.Schleifen.insert(t.Schleifen.end(), TWiederholungen{});
    *frei = neu;
    // The pass that begins now is already counted, so one less is stored.
    if (art == L"Anzahl") frei->Anzahl = neu.Anzahl - 1;
    frei->Kopf = t.Zeile;
    frei->Koerper = t.Zeile + 1;
}

// A true condition sets no target and lets the macro run into the block; a false one jumps behind
// the block's end. Fewer than five arguments leave the command without effect, so the block is
// entered.
void Befehl_Var_Wenn_Dann(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    if (a.size() < 5) return;
    const std::wstring& quelle = a[0];
    const std::wstring feld = GrossSchreiben(t.ParameterWert(a[1]));
    const bool nicht = GrossSchreiben(t.ParameterWert(a[2])) == L"NICHT";
    const std::wstring option = GrossSchreiben(t.ParameterWert(a[3]));

    bool bedingung;
    if (feld == L"BILD") {
        // If either variable is missing, the condition stays false, with or without "NICHT".
        bedingung = false;
        // The lock is held until the comparison is done, because both pointers lead straight into
        // the variable list.
        LeseSperre s(t.Daten.SyncVariablen);
        auto finden = [&](const std::wstring& name) -> const TVariable* {
            for (const TVariable& v : t.Variablen)
                if (VariablenNameGleich(v.Name, name)) return &v;
            return nullptr;
        };
        const TVariable* v1 = finden(quelle);
        const TVariable* v2 = finden(a[4]);
        if (v1 && v2) bedingung = BilderGleich(v1->Bild, v2->Bild) != nicht;
    } else {
        std::wstring text = t.VariablenFeldLesen(quelle, feld);
        std::wstring wert = t.ParameterWert(a[4]);
        if (option != L"GRO\u00DFKLEINSCHREIBUNG") {
            text = GrossSchreiben(text);
            wert = GrossSchreiben(wert);
        }
        // The inequality works as an exclusive or: equal texts with "NICHT" give true != true,
        // hence false, and differing texts with "NICHT" give true.
        bedingung = (text == wert) != nicht;
    }
    if (!bedingung) t.Sprungziel = BlockEndeErmitteln(t.Quelltext, t.Zeile) + 1;
}

void Befehl_Makro_Aufnahme(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    // The action is compared as written, with its quotation marks, and is not resolved as a value.
    const std::wstring& aktion = Arg(a, 0);
    if (aktion == L"\u00ABStart\u00BB") {
        const std::wstring ziel = t.ParameterWert(Arg(a, 1));
        bool laeuft;
        {
            LeseSperre s(t.Daten.SyncAufnahme);
            // Each status other than 2 counts as running, a paused recording included if it has a
            // status of its own.
            laeuft = t.Aufnahme.AufnahmeStatus != 2;
        }
        // A running recording is saved first; its file is written with no lock held.
        if (laeuft) AufnahmeStoppen(0, t.Slot);
        {
            // The settings are in place before the recording starts, and the lock is released at
            // the end of this scope, ahead of the call to AufnahmeStarten.
            SchreibSperre s(t.Daten.SyncAufnahme);
            t.Aufnahme.Zieldatei = ziel;
            t.Aufnahme.RecTastatur = IstJaWort(Arg(a, 2));
            t.Aufnahme.RecMausklick = IstJaWort(Arg(a, 3));
            t.Aufnahme.RecMausbewegung = IstJaWort(Arg(a, 4));
            t.Aufnahme.RecMausNurMitTaste = IstJaWort(Arg(a, 5));
            t.Aufnahme.KeineWiederholung = IstJaWort(Arg(a, 6));
            t.Aufnahme.KeineWiederholungShift = IstJaWort(Arg(a, 7));
        }
        AufnahmeStarten(ziel, 0, false, t.Slot);
    } else if (aktion == L"\u00ABPause\u00BB") {
        AufnahmePausieren(t.Slot);
    } else if (aktion == L"\u00ABFortsetzen\u00BB") {
        AufnahmeFortsetzen(t.Slot);
    } else if (aktion == L"\u00ABStopp\u00BB") {
        AufnahmeStoppen(0, t.Slot);
    }
}

void Befehl_Makro_Wiedergabe(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    const std::wstring aktion = t.ParameterWert(Arg(a, 0));
    const std::wstring roh = t.ParameterWert(Arg(a, 1));
    // The unresolved name is kept beside the path, because "Alle Makros" is recognised by it
    // further down.
    const std::wstring datei = roh == L"Dieses Makro" ? t.Datei : MakroDateiAufloesen(t, roh);

    if (aktion == L"Start") {
        // The pause comes before the start request, so this macro is already marked as paused when
        // the window receives the request.
        if (IstJaWort(Arg(a, 3))) SelbstPausieren(t);
        ProtokolltextAnMakrofenster(t, {L"KXWiedergabe_Starten", datei, t.ParameterWert(Arg(a, 2)), L"Nein", t.Datei});
    } else if (aktion == L"Pause") {
        // An empty path refers to the calling macro, which is paused directly and not through the
        // window.
        if (datei.empty())
            SelbstPausieren(t);
        else
            ProtokolltextAnMakrofenster(t, {L"KXWiedergabe_Pausieren", datei});
    } else if (aktion == L"Fortsetzen") {
        ProtokolltextAnMakrofenster(t, {L"KXWiedergabe_Fortsetzen", datei});
    } else if (aktion == L"Stopp") {
        if (datei.empty()) {
            t.Beenden();
        } else if (roh == L"Alle Makros") {
            // The files are collected on the main thread first and the stop requests go out
            // afterwards, so the list of slots is not walked while macros are being told to stop.
            std::vector<std::wstring> dateien;
            PlatformOf(t).RunOnMainThread([&] {
                TWiedergabe& w = Prg().Wiedergabe;
                for (int i = 0; i < w.Anzahl(); ++i)
                    if (TMakroDaten* d = w.Slot(i); d && d->Thread) dateien.push_back(d->Thread->Datei);
            });
            for (const std::wstring& d : dateien) ProtokolltextAnMakrofenster(t, {L"KXWiedergabe_Stoppen", d});
        } else {
            ProtokolltextAnMakrofenster(t, {L"KXWiedergabe_Stoppen", datei});
        }
    }
}

void Befehl_Makro_Hotkeys(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    Platform& platform = PlatformOf(t);
    // Whatever is not written exactly as «Aktivieren» is sent as 0. The second message follows in
    // both cases.
    platform.MakroFensterNachricht(t, ProgrammNachricht(t, MSG_KXHotKeys, L"Tavolex_KXHotKeysMsgID"),
                                   Arg(a, 0) == L"\u00ABAktivieren\u00BB" ? 1 : 0, 0);
    platform.MakroFensterNachricht(t, ProgrammNachricht(t, MSG_SperrListe, L"MSG_TavolexSperrListe"), 0, 0);
}

void Befehl_Makro_Tavolex_Beenden(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    Platform& platform = PlatformOf(t);
    platform.RunOnMainThread([&platform] { platform.ProgrammBeendenAusloesen(); });
}

void Befehl_Makro_Nachricht(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    Platform& platform = PlatformOf(t);
    if (t.ParameterWert(Arg(a, 0)) == L"Abfragen") {
        // A query passes its last argument on as written, while the two before it are resolved to
        // their values.
        if (a.size() < 4) return;
        ProtokolltextAnMakrofenster(
            t, {L"Makro_Nachricht_Abfragen", t.ParameterWert(a[1]), t.ParameterWert(a[2]), a[3], L"0"});
        return;
    }
    if (a.size() < 6) return;
    const std::wstring datei = MakroDateiAufloesen(t, t.ParameterWert(a[0]));
    intptr_t ziel = 0;
    // The lambda writes to a local variable that is used right afterwards, so this relies on
    // RunOnMainThread returning only once the lambda has run. If no running macro has this file,
    // ziel stays 0.
    platform.RunOnMainThread([&] {
        TWiedergabe& w = Prg().Wiedergabe;
        for (int i = 0; i < w.Anzahl(); ++i) {
            TMakroDaten* d = w.Slot(i);
            if (d && d->Thread && GleichOhneGrossKlein(d->Thread->Datei, datei)) {
                ziel = d->MakroFormular;
                break;
            }
        }
    });
    const std::wstring name = t.ParameterWert(a[1]);
    const std::wstring p1 = t.ParameterWert(a[2]);
    const std::wstring p2 = t.ParameterWert(a[3]);
    const std::wstring art = t.ParameterWert(a[4]);
    const uint32_t zeitlimit = static_cast<uint32_t>(GanzzahlLesen(t.ParameterWert(a[5])).value_or(10));

    constexpr uint32_t kCopyData = 0x004A;
    constexpr uint32_t kErsteEigene = 0x0400;
    uint32_t nachricht;
    // The message may be given by this name, as a number or as a name to register. The branch
    // below tests the resulting number, so "74" (0x4A) is treated just like "WM_COPYDATA".
    if (name == L"WM_COPYDATA") {
        nachricht = kCopyData;
    } else if (const std::optional<int32_t> n = GanzzahlLesen(name)) {
        nachricht = static_cast<uint32_t>(*n);
    } else {
        nachricht = platform.NachrichtRegistrieren(name);
    }
    if (nachricht == kCopyData) {
        // The detour through uint32_t extends the number with zeros: -1 becomes 4294967295 where
        // intptr_t has 64 bits, and not a value with all bits set.
        if (platform.IstFenster(ziel))
            platform.CopyDataSenden(art, ziel, static_cast<intptr_t>(static_cast<uint32_t>(ZahlOder0(p1))), p2,
                                    zeitlimit);
        return;
    }
    // Macro windows live in this process: a system message with made-up
    // parameters (pointers among them) must never reach one.
    if (nachricht < kErsteEigene) {
        platform.Protokoll(L"Makro_Nachricht: Nachricht " + std::to_wstring(nachricht) +
                           L" wird nicht an ein Makrofenster gesendet");
        return;
    }
    // The window is checked just before sending, since it was looked up before the other arguments
    // were resolved and may have closed meanwhile.
    if (platform.IstFenster(ziel))
        platform.NachrichtSenden(art, static_cast<FensterHandle>(ziel), nachricht, ZahlOder0(p1), ZahlOder0(p2),
                                 zeitlimit);
}

}  // namespace tx::interpreter
