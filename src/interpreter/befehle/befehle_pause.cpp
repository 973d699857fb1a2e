// Pause commands: waits on time, a moment, a window, the mouse, a key, a
// window message, the mouse wheel and the clipboard.
#include "common/datumzeit.h"
#include "common/deutsch.h"
#include "common/notation.h"
#include "common/zahlen.h"
#include "interpreter/kern/bloecke.h"
#include "interpreter/befehle/befehle.h"
#include "interpreter/befehle/befehle_hilfe.h"
#include "interpreter/fenster/fensterdaten_tabelle.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/kern/prg.h"
#include "interpreter/kern/wiedergabe.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

std::wstring Ersetzen(std::wstring s, wchar_t von, wchar_t nach) {
    for (wchar_t& c : s)
        if (c == von) c = nach;
    return s;
}

// Declared ahead because AufEreignisWarten, which withdraws a lock, stands before the lock
// functions.
void SperrenZuruecknehmen(TMakroThread& t, int32_t code, bool shift, bool strg, bool alt);

// Parks the thread on a published wait; a stop leaves the wait behind, so it
// is cleared here. A wait woken while its event is still awaited (the list of
// running macros asked for the debugger) withdraws itself: its input lock, its
// clipboard watch and its event go, and the line runs again, once.
void AufEreignisWarten(TMakroThread& t) {
    // Blocks until the thread is woken. Callers must have called AnhaltenVorbereiten and filled
    // Erwartet before.
    t.ThreadAnhalten();
    ErwartetesEreignis offen;
    {
        SchreibSperre s(t.Daten.SyncEreignis);
        // An empty event means the wait was already taken off, so there is nothing to withdraw and
        // the macro goes on with the next line.
        if (t.Erwartet.Ereignis.empty()) return;
        // Copied under the lock because the clean-up below runs without it: it takes the lock
        // list's own lock and calls the platform.
        if (!t.Beendet()) offen = t.Erwartet;
        t.Erwartet.Ereignis.clear();
    }
    if (t.Beendet()) return;
    if (offen.EingabeSperren) {
        int32_t code = offen.ErwarteterCode;
        if (offen.Ereignis == L"Maus") {
            const std::wstring& k = offen.ErwarteteTaste;
            // Must give the same codes as Befehl_Pause_Maus, or the entries set there would not be
            // found again. Any other button word stands for 254.
            code = k == L"LINKS" ? 1 : k == L"MITTE" ? 2 : k == L"RECHTS" ? 3 : 254;
        }
        SperrenZuruecknehmen(t, code, offen.ErwartetShift, offen.ErwartetStrg, offen.ErwartetAlt);
    }
    if (offen.Ereignis == L"Zwischenablage") PlatformOf(t).ZwischenablageBeobachten(t, false);
    // A jump, not a repeat: a repeat request would outlive the run of the line and repeat its wait.
    t.Sprungziel = t.Zeile;
}

void SperrlisteMelden(TMakroThread& t) {
    // Tells the macro's window that the lock list has changed. Both callers have released
    // SperrSync by then, so whoever reads the list in answer to the message is not held up by
    // them.
    PlatformOf(t).MakroFensterNachricht(t, ProgrammNachricht(t, MSG_SperrListe, L"MSG_TavolexSperrListe"), 0, 0);
}

void SperrenZuruecknehmen(TMakroThread& t, int32_t code, bool shift, bool strg, bool alt) {
    {
        SchreibSperre s(Prg().SperrSync);
        // Entries are switched off, not erased, and SperrenSetzen revives them later. Unten is not
        // compared, so press and release go together; the comparison with Datei leaves the locks
        // of other macros in force.
        for (TSperrInfo& v : Prg().SperrEintraege)
            if (v.Code == code && v.Shift == shift && v.Strg == strg && v.Alt == alt && v.Datei == t.Datei) v.Aktiv = 0;
    }
    SperrlisteMelden(t);
}

// Two lock-list entries (press and release) of the macro for a key or button.
void SperrenSetzen(TMakroThread& t, int32_t code, bool shift, bool strg, bool alt) {
    {
        SchreibSperre s(Prg().SperrSync);
        for (uint8_t unten : {uint8_t{1}, uint8_t{0}}) {
            TSperrInfo e;
            e.Code = code;
            e.Unten = unten;
            e.Shift = shift;
            e.Strg = strg;
            e.Alt = alt;
            e.Aktiv = 1;
            e.Datei = t.Datei;
            bool vorhanden = false;
            // An entry the macro already has is only switched on again, so a pause in a loop does
            // not make the list grow: however often the line runs, it holds one press and one
            // release entry for this key.
            for (TSperrInfo& v : Prg().SperrEintraege)
                if (v.Code == e.Code && v.Unten == e.Unten && v.Shift == e.Shift && v.Strg == e.Strg &&
                    v.Alt == e.Alt && v.Datei == e.Datei) {
                    v.Aktiv = 1;
                    vorhanden = true;
                }
            if (!vorhanden) Prg().SperrEintraege.push_back(e);
        }
    }
    SperrlisteMelden(t);
}

}  // namespace

void Befehl_Pause_Intervall(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    const std::optional<int32_t> anzahl = GanzzahlLesen(t.ParameterWert(Arg(a, 0)));
    if (!anzahl) return;
    const std::wstring einheit = GrossSchreiben(t.ParameterWert(Arg(a, 1)));
    // The unit is matched in capitals, so its spelling in the macro does not matter; an unknown
    // unit is passed on as empty text.
    const int64_t ms = IntervallMillisekunden(*anzahl, einheit == L"STUNDEN"    ? L"Stunden"
                                                       : einheit == L"MINUTEN"  ? L"Minuten"
                                                       : einheit == L"SEKUNDEN" ? L"Sekunden"
                                                                                : L"");
    // A long wait is not slept through here: one second is waited and the rest left in
    // Restwartezeit. 5000 ms gives 1000 here and 4000 left over; exactly 1000 ms is waited in full
    // with no rest, and 0 or less not at all.
    if (ms > 1000) {
        t.Restwartezeit = ms - 1000;
        t.PraeziseWarten(1000);
    } else {
        t.Restwartezeit = 0;
        if (ms > 0) t.PraeziseWarten(ms);
    }
}

// Tests the target time anew on each run and asks for the line to be repeated until it is reached.
// Moments are day numbers with the time as a fraction of the day, so 18:00 adds 0.75.
void Befehl_Pause_DatumZeit(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    Platform& platform = PlatformOf(t);
    const double jetzt = platform.JetztDatumZeit();
    double tag = DatumTeil(jetzt);
    // Either separator is accepted, in the time below as well: 18.30 is read as 18:30. An
    // unreadable date leaves today's.
    if (const auto d = DatumLesen(Ersetzen(t.ParameterWert(Arg(a, 0)), L':', L'.')))
        tag = static_cast<double>(TagesNummer(*d));
    double zeit;
    if (const auto u = UhrzeitLesen(Ersetzen(t.ParameterWert(Arg(a, 1)), L'.', L':')))
        zeit = Tagesanteil(*u);
    else
        zeit = jetzt - DatumTeil(jetzt);
    if (jetzt >= tag + zeit) {
        t.Restwartezeit = 0;
        // Withdraws the repeat request of the earlier runs; left set, it would keep the macro on
        // this line.
        t.ZeileWiederholen = 0;
        return;
    }
    t.Restwartezeit = 1000;
    t.ZeileWiederholen = 1;
    t.PraeziseWarten(1000);
}

void Befehl_Pause_Fenster(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    const std::wstring fenster = t.ParameterWert(Arg(a, 0));
    const int feld = FensterEintragNachFeld(GrossSchreiben(t.ParameterWert(Arg(a, 1))));
    const std::wstring wert = t.ParameterWert(Arg(a, 2));
    // An unknown field name (feld below 0) counts as a match, since waiting for it could never
    // end.
    const bool passt = feld < 0 || PlatformOf(t).FensterPasstEintrag(t, fenster, feld, wert, IstJaWort(Arg(a, 3)),
                                                                     IstJaWort(Arg(a, 4)));
    if (passt) {
        t.Restwartezeit = 0;
        t.ZeileWiederholen = 0;
    } else {
        // Does not sleep itself: it leaves half a second as remaining time and asks for the line
        // to run again.
        t.Restwartezeit = 500;
        t.ZeileWiederholen = 1;
    }
}

void Befehl_Pause_Maus(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    if (a.size() < 12) return;
    const std::wstring taste = GrossSchreiben(t.ParameterWert(a[0]));
    // Cuts the axis name out of the comparison and leaves the operator: "X >" with axis "X "
    // becomes ">". Text without the axis name is only trimmed.
    auto vergleich = [&](const std::wstring& arg, const std::wstring& achse) {
        std::wstring v = t.ParameterWert(arg);
        const size_t p = v.find(achse);
        if (p != std::wstring::npos) v.erase(p, achse.size());
        return Trimmen(v);
    };
    const bool shift = IstJaWort(a[6]), strg = IstJaWort(a[7]), alt = IstJaWort(a[8]), sperren = IstJaWort(a[9]);
    // The event waits all keep this order: prepare, publish under SyncEreignis, set up what the
    // wait needs, park last. If the event were published before the preparation, a wake could come
    // too early for it.
    t.AnhaltenVorbereiten();
    {
        SchreibSperre s(t.Daten.SyncEreignis);
        ErwartetesEreignis& e = t.Erwartet;
        e.Ereignis = L"Maus";
        e.ErwarteteTaste = taste;
        e.ErwarteterStatus = GrossSchreiben(t.ParameterWert(a[1]));
        e.VergleichX = vergleich(a[2], L"X ");
        e.ErwartetX = GanzzahlLesen(t.ParameterWert(a[3])).value_or(0);
        e.VergleichY = vergleich(a[4], L"Y ");
        e.ErwartetY = GanzzahlLesen(t.ParameterWert(a[5])).value_or(0);
        e.ErwartetShift = shift;
        e.ErwartetStrg = strg;
        e.ErwartetAlt = alt;
        e.EingabeSperren = sperren;
        // The names of the result variables as written, not their values, because they are to be
        // filled when the event comes.
        e.ErgebnisTaste = a[10];
        e.ErgebnisStatus = a[11];
    }
    if (sperren) {
        // Numbers the button for the lock list; AufEreignisWarten derives the same number when it
        // withdraws the lock.
        const int32_t code = taste == L"LINKS" ? 1 : taste == L"MITTE" ? 2 : taste == L"RECHTS" ? 3 : 254;
        SperrenSetzen(t, code, shift, strg, alt);
    }
    AufEreignisWarten(t);
}

void Befehl_Pause_Tastatur(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    if (a.size() < 9) return;
    const int32_t code = GanzzahlLesen(t.ParameterWert(a[1])).value_or(0);
    // A modifier key brings its own modifier along: while left Ctrl (162) is pressed Ctrl is down,
    // so strg is expected even if the macro did not ask for it. The lock entries get the same
    // flags.
    const bool shift = IstJaWort(a[3]) || code == 160 || code == 161;
    const bool strg = IstJaWort(a[4]) || code == 162 || code == 163;
    const bool alt = IstJaWort(a[5]) || code == 164 || code == 165;
    const bool sperren = IstJaWort(a[6]);
    t.AnhaltenVorbereiten();
    {
        SchreibSperre s(t.Daten.SyncEreignis);
        ErwartetesEreignis& e = t.Erwartet;
        e.Ereignis = L"Tastatur";
        e.ErwarteteTaste = GrossSchreiben(t.ParameterWert(a[0]));
        e.ErwarteterCode = code;
        e.ErwarteterStatus = GrossSchreiben(t.ParameterWert(a[2]));
        e.ErwartetShift = shift;
        e.ErwartetStrg = strg;
        e.ErwartetAlt = alt;
        e.EingabeSperren = sperren;
        e.ErgebnisTaste = a[7];
        e.ErgebnisStatus = a[8];
    }
    if (sperren) SperrenSetzen(t, code, shift, strg, alt);
    AufEreignisWarten(t);
}

void Befehl_Pause_Nachricht(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    if (a.size() < 5) return;
    const std::wstring nachricht = t.ParameterWert(a[0]);
    struct Modus {
        bool Ignorieren, Vergleichen;
        std::wstring Wert;
    };
    // Sorts a parameter by the ending of its mode text. Only for a comparison is the parameter
    // evaluated; otherwise it is kept as written.
    auto modus = [&](const std::wstring& m, const std::wstring& p) {
        Modus r{EndetMit(m, L" ignorieren\u00BB"), EndetMit(m, L" vergleichen\u00BB"), {}};
        r.Wert = r.Vergleichen ? t.ParameterWert(p) : p;
        return r;
    };
    const Modus m1 = modus(a[1], a[2]);
    const Modus m2 = modus(a[3], a[4]);
    t.AnhaltenVorbereiten();
    {
        SchreibSperre s(t.Daten.SyncEreignis);
        ErwartetesEreignis& e = t.Erwartet;
        e.Ereignis = L"Nachricht";
        e.NachrichtParameter1 = m1.Wert;
        e.NachrichtParameter2 = m2.Wert;
        e.Parameter1Ignorieren = m1.Ignorieren;
        e.Parameter1Vergleichen = m1.Vergleichen;
        e.Parameter2Ignorieren = m2.Ignorieren;
        e.Parameter2Vergleichen = m2.Vergleichen;
    }
    if (nachricht == L"WM_QUERYENDSESSION") {
        // Not a registered message: the macro window hands this system message
        // to the wait by its own number.
        SchreibSperre s(t.Daten.SyncNachrichten);
        bool vorhanden = false;
        // The list outlives this line, so the message is entered only if an earlier run has not
        // done so.
        for (const MakroNachricht& n : t.Nachrichten) vorhanden = vorhanden || n.Name == nachricht;
        if (!vorhanden) t.Nachrichten.push_back({nachricht, 0x0011});
    } else if (nachricht != L"WM_COPYDATA") {
        // Other messages are registered by name; WM_COPYDATA gets no entry at all.
        t.NachrichtRegistrieren(nachricht);
    }
    AufEreignisWarten(t);
}

void Befehl_Pause_ScrollRad(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    if (a.size() < 2) return;
    t.AnhaltenVorbereiten();
    {
        SchreibSperre s(t.Daten.SyncEreignis);
        ErwartetesEreignis& e = t.Erwartet;
        e.Ereignis = L"ScrollRad";
        // The awaited direction is evaluated, while the result variable below is kept by name.
        e.ErwarteterStatus = t.ParameterWert(a[0]);
        e.ErgebnisStatus = a[1];
    }
    AufEreignisWarten(t);
}

void Befehl_Pause_Zwischenablage(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    Platform& platform = PlatformOf(t);
    t.AnhaltenVorbereiten();
    {
        SchreibSperre s(t.Daten.SyncEreignis);
        ErwartetesEreignis& e = t.Erwartet;
        e.Ereignis = L"Zwischenablage";
        // Records when the wait began, on the platform's millisecond counter; set under the same
        // lock as the event, so both become visible together.
        e.WarteBeginn = platform.MillisekundenZaehler();
        e.ErgebnisVariable = Arg(a, 0);
    }
    // Joined without the event lock: the window takes that lock when the
    // clipboard tells it about a change.
    platform.ZwischenablageBeobachten(t, true);
    AufEreignisWarten(t);
    // After a stop AufEreignisWarten returns before its own clean-up, so the clipboard watch is
    // ended here.
    if (t.Beendet()) platform.ZwischenablageBeobachten(t, false);
}

}  // namespace tx::interpreter
