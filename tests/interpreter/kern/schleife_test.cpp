// The main loop against a fake clock: pre-delays, lines that cost nothing,
// breakpoints, single steps, debugger jumps, halts and stops.
#include "interpreter/lauf_fixture.h"

namespace tx::interpreter {

namespace {

using D = Durchlauf;

// Waits include the quarter second the end of a macro gives its companions.
struct ZeitFall {
    const char* Name;
    std::vector<std::wstring> Quelle;
    std::vector<int64_t> Wartezeiten;
    std::vector<Durchlauf> Laeufe;  // the closing line is left out
};

void PrintTo(const ZeitFall& f, std::ostream* os) { *os << f.Name; }

class Zeitverhalten : public Lauf, public ::testing::WithParamInterface<ZeitFall> {};

TEST_P(Zeitverhalten, WartetVorlaufUndUeberspringtLeeres) {
    const ZeitFall& f = GetParam();
    const int slot = Starten(Makrodatei(f.Quelle));
    ASSERT_GE(slot, 0);
    ASSERT_TRUE(Ende(slot));
    EXPECT_EQ(host.Waits(), f.Wartezeiten);
    std::vector<Durchlauf> ohneAbschluss;
    const int abschluss = static_cast<int>(f.Quelle.size());
    for (const Durchlauf& d : Laeufe())
        if (d.Zeile != abschluss) ohneAbschluss.push_back(d);
    EXPECT_EQ(ohneAbschluss, f.Laeufe);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Zeitverhalten,
    ::testing::Values(ZeitFall{"Scheiben_1000_1000_500",
                               {Zeile(L"0000002500", L"Maus_Position_Setzen(\u2039100\u203A\u201A \u2039200\u203A)")},
                               {1000, 1000, 500, 250},
                               {D{0, false}, D{0, false}, D{0, false}, D{0, true}}},
                      ZeitFall{"Genau_1000_eine_Scheibe",
                               {Zeile(L"0000001000", L"Var_Zuweisen(\u00B7a\u00B7\u201A \u2039x\u203A)")},
                               {1000, 250},
                               {D{0, false}, D{0, true}}},
                      ZeitFall{"Zustandszeichen_kosten_nichts",
                               {Zeile(L"0000005000", L"Maus_Position_Setzen(\u20391\u203A\u201A \u20392\u203A)\u0090"),
                                Zeile(L"0000005000", L"Maus_Position_Setzen(\u20391\u203A\u201A \u20392\u203A)\u008D"),
                                Zeile(L"0000005000", L"Maus_Position_Setzen(\u20391\u203A\u201A \u20392\u203A)\u008F"),
                                Zeile(L"0000000000", L"Maus_Position_Setzen(\u20391\u203A\u201A \u20392\u203A)")},
                               {250},
                               {D{3, true}}},
                      ZeitFall{
                          "Unbekannte_Namen_und_begin_kosten_nichts",
                          {Zeile(L"0000001000", L"begin"), Zeile(L"0000003000", L"Gibt_Es_Nicht(\u2039a\u203A)"), L"",
                           Zeile(L"0000002000", L"WiedergabePosition(\u00ABSetzen\u00BB\u201A \u2039p\u203A)"),
                           Zeile(L"0000001000", L"end")},
                          {250},
                          {}},
                      ZeitFall{"Zeitcode_ueber_32_Bit_tut_nichts",
                               {Zeile(L"9999999999", L"Maus_Position_Setzen(\u20391\u203A\u201A \u20392\u203A)"),
                                Zeile(L"0000000300", L"Maus_Position_Setzen(\u20391\u203A\u201A \u20392\u203A)")},
                               {300, 250},
                               {D{0, false}, D{1, false}, D{1, true}}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Lauf, ResteinerWartezeitGehtAufDieNaechsteZeileUndDenAbschluss) {
    // Line 0 leaves 1500 ms without asking for a repeat: line 1 waits that rest
    // in slices and then runs without its own pre-delay.
    sonderzeile = [](TMakroThread& t, int z) {
        if (z != 0) return false;
        t.Restwartezeit = 1500;
        return true;
    };
    int slot = Starten(Makrodatei({Zeile(L"0000000000", L"Var_Zuweisen(\u00B7a\u00B7\u201A \u2039x\u203A)"),
                                   Zeile(L"0000003000", L"Var_Zuweisen(\u00B7a\u00B7\u201A \u2039y\u203A)")}));
    ASSERT_TRUE(Ende(slot));
    EXPECT_EQ(host.Waits(), (std::vector<int64_t>{1000, 500, 250}));
    EXPECT_EQ(Laeufe(), (std::vector<Durchlauf>{D{1, false}, D{1, false}, D{1, true}, D{2, true}}));

    // A rest left by the last line is waited by the closing line.
    host.Wartezeiten.clear();
    laeufe.clear();
    sonderzeile = [](TMakroThread& t, int z) {
        if (z != 0) return false;
        t.Restwartezeit = 700;
        return true;
    };
    slot = Starten(Makrodatei({Zeile(L"0000000000", L"Var_Zuweisen(\u00B7a\u00B7\u201A \u2039x\u203A)")}));
    ASSERT_TRUE(Ende(slot));
    EXPECT_EQ(host.Waits(), (std::vector<int64_t>{700, 250}));
    EXPECT_EQ(Laeufe(), (std::vector<Durchlauf>{D{1, false}, D{1, true}}));
}

std::vector<std::wstring> MitHaltepunkten(const std::wstring& haltepunkte, const std::vector<std::wstring>& quelle) {
    return Makrodatei(quelle, {L"[HaltePunkte<]", haltepunkte, L"[>HaltePunkte]"});
}

TEST_F(Lauf, HaltepunktHaeltEinmalProAnkunftAuchBeiWartescheiben) {
    Prg().Wiedergabe.DebugModus = true;
    // The debugger continues at once; the resume reaches the thread before it parks.
    host.BeiDebugStopp = [](TMakroThread& t, int) { MakroFortsetzen(t.Slot, false); };
    // Line 2 jumps back to line 1 once: a second arrival stops again.
    bool zurueck = false;
    sonderzeile = [&](TMakroThread& t, int z) {
        if (z != 2 || zurueck) return false;
        zurueck = true;
        t.Sprungziel = 1;
        return true;
    };
    const int slot = Starten(
        MitHaltepunkten(L",1,", {Zeile(L"0000000000", L"Var_Zuweisen(\u00B7a\u00B7\u201A \u2039x\u203A)"),
                                 Zeile(L"0000002500", L"Maus_Position_Setzen(\u20391\u203A\u201A \u20392\u203A)"),
                                 Zeile(L"0000000000", L"Var_Zuweisen(\u00B7a\u00B7\u201A \u2039y\u203A)")}));
    ASSERT_TRUE(Ende(slot));
    EXPECT_EQ(host.DebugStopps, (std::vector<int>{1, 1}));
    EXPECT_EQ(host.Wiederhergestellt, 2);
    EXPECT_EQ(host.Waits(), (std::vector<int64_t>{1000, 1000, 500, 1000, 1000, 500, 250}));
}

TEST_F(Lauf, OhneDebugModusKeinHaltepunkt) {
    host.BeiDebugStopp = [](TMakroThread& t, int) { MakroFortsetzen(t.Slot, false); };
    const int slot =
        Starten(MitHaltepunkten(L",0,", {Zeile(L"0000000000", L"Var_Zuweisen(\u00B7a\u00B7\u201A \u2039x\u203A)")}));
    ASSERT_TRUE(Ende(slot));
    EXPECT_TRUE(host.DebugStopps.empty());
}

// Without a debugger window nothing could let a stopped macro go on: its breakpoints are passed over.
TEST_F(Lauf, OhneDebuggerfensterLaeuftDerMakroUeberHaltepunkteHinweg) {
    Prg().Wiedergabe.DebugModus = true;
    host.DebuggerDa = false;
    const int slot =
        Starten(MitHaltepunkten(L",0,1,", {Zeile(L"0000000000", L"Var_Zuweisen(\u00B7a\u00B7\u201A \u2039x\u203A)"),
                                           Zeile(L"0000000000", L"Var_Zuweisen(\u00B7a\u00B7\u201A \u2039y\u203A)")}));
    ASSERT_TRUE(Ende(slot));
    EXPECT_TRUE(host.DebugStopps.empty());
    EXPECT_EQ(host.Wiederhergestellt, 0);
    std::vector<int> zeilen;
    for (const Durchlauf& d : Laeufe()) zeilen.push_back(d.Zeile);
    EXPECT_EQ(zeilen, (std::vector<int>{0, 1, 2}));  // both lines and the closing line
}

// A single step asked for while no debugger window can let the macro go on is dropped: the macro ends.
TEST_F(Lauf, EinzelschrittOhneDebuggerfensterLaesstDenMakroEnden) {
    Prg().Wiedergabe.DebugModus = true;
    host.DebuggerDa = false;
    host.BeimStart = [](TMakroThread& t) { t.Debug.Einzelschritt = 1; };
    const int slot = Starten(Makrodatei({Zeile(L"0000000000", L"Var_Zuweisen(\u00B7a\u00B7\u201A \u2039x\u203A)")}));
    ASSERT_TRUE(Ende(slot)) << "the single step parked the macro for good";
    EXPECT_TRUE(host.DebugStopps.empty());
}

// The thread announces each stop before it tells the window, and withdraws it once it goes on.
TEST_F(Lauf, StoppWirdAngekuendigtBisDerThreadWeiterlaeuft) {
    Prg().Wiedergabe.DebugModus = true;
    std::vector<bool> angekuendigt;
    host.BeiDebugStopp = [&](TMakroThread& t, int) {
        angekuendigt.push_back(t.Debug.StoppAngekuendigt.load());
        MakroFortsetzen(t.Slot, false);
    };
    TMakroThread* thread = nullptr;
    host.BeimStart = [&](TMakroThread& t) { thread = &t; };
    const int slot =
        Starten(MitHaltepunkten(L",0,", {Zeile(L"0000000000", L"Var_Zuweisen(\u00B7a\u00B7\u201A \u2039x\u203A)")}));
    ASSERT_TRUE(Ende(slot));
    EXPECT_EQ(angekuendigt, (std::vector<bool>{true}));
    ASSERT_NE(thread, nullptr);
    EXPECT_FALSE(thread->Debug.StoppAngekuendigt.load());
}

TEST_F(Lauf, EinzelschrittZwischenScheibenUndSprungAufBegin) {
    Prg().Wiedergabe.DebugModus = true;
    TMakroThread* thread = nullptr;
    host.BeiWarten = [&](int64_t) {
        if (thread && host.Waits().size() == 1) thread->Debug.Einzelschritt = 1;
    };
    // The debugger continues at the "begin" line 2; the line after it must run
    // once and the macro must end.
    host.BeiDebugStopp = [](TMakroThread& t, int) {
        t.Debug.DebugSprungziel = 2;
        MakroFortsetzen(t.Slot, false);
    };
    host.BeimStart = [&](TMakroThread& t) {
        thread = &t;
        t.Verteiler = [this](TMakroThread& th, int z, Befehlskoerper k) { Aufzeichnen(th, z, k); };
    };
    const int slot = Starten(Makrodatei(
        {Zeile(L"0000000000", L"Var_Zuweisen(\u00B7a\u00B7\u201A \u2039x\u203A)"),
         Zeile(L"0000002500", L"Maus_Position_Setzen(\u20391\u203A\u201A \u20392\u203A)"),
         Zeile(L"0000000000", L"begin"), Zeile(L"0000000000", L"Var_Zuweisen(\u00B7a\u00B7\u201A \u2039y\u203A)")}));
    ASSERT_TRUE(Ende(slot, 5)) << "the jump left the repeat flag set";
    EXPECT_EQ(host.DebugStopps, (std::vector<int>{1}));
    EXPECT_EQ(host.Wiederhergestellt, 1);
    // The rest of line 1's pre-delay goes with the jump to the next command.
    EXPECT_EQ(Laeufe(),
              (std::vector<Durchlauf>{D{0, true}, D{1, false}, D{3, false}, D{3, false}, D{3, true}, D{4, true}}));
    EXPECT_EQ(host.Waits(), (std::vector<int64_t>{1000, 1000, 500, 250}));
}

// "Fehlersuche" from the list of running macros asks for a single step while debug mode is still
// off and switches it on while the macro is stopped: the line chosen then is taken at once, and no
// later stop sends the macro back to it.
TEST_F(Lauf, SprungzielNachEinzelschrittMitSpaeterEingeschaltetemDebugModus) {
    TMakroThread* thread = nullptr;
    host.BeiWarten = [&](int64_t) {
        if (thread && host.Waits().size() == 1) thread->Debug.Einzelschritt = 1;
    };
    host.BeiDebugStopp = [](TMakroThread& t, int) {
        TMakroDaten* d = Prg().Wiedergabe.Slot(t.Slot);
        if (t.Debug.DebugModus == 0) {
            SchreibSperre s(d->SyncDebug);
            t.Debug.DebugModus = 1;
            t.Debug.DebugSprungziel = 3;
        }
        MakroFortsetzen(t.Slot, false);
    };
    host.BeimStart = [&](TMakroThread& t) {
        thread = &t;
        t.Verteiler = [this](TMakroThread& th, int z, Befehlskoerper k) { Aufzeichnen(th, z, k); };
    };
    const int slot = Starten(
        MitHaltepunkten(L",4,", {Zeile(L"0000000000", L"Var_Zuweisen(\u00B7a\u00B7\u201A \u2039x\u203A)"),
                                 Zeile(L"0000002500", L"Maus_Position_Setzen(\u20391\u203A\u201A \u20392\u203A)"),
                                 Zeile(L"0000000000", L"Var_Zuweisen(\u00B7a\u00B7\u201A \u2039y\u203A)"),
                                 Zeile(L"0000000000", L"Var_Zuweisen(\u00B7a\u00B7\u201A \u2039z\u203A)"),
                                 Zeile(L"0000000000", L"Var_Zuweisen(\u00B7a\u00B7\u201A \u2039w\u203A)")}));
    ASSERT_TRUE(Ende(slot, 6));
    EXPECT_EQ(host.DebugStopps, (std::vector<int>{1, 4}));
    // Line 2 never runs; the rest of line 1's pre-delay goes with the jump to line 3, and line 4's stop
    // does not send the macro back.
    EXPECT_EQ(Laeufe(), (std::vector<Durchlauf>{D{0, true}, D{1, false}, D{3, false}, D{3, false}, D{3, true},
                                                D{4, true}, D{5, true}}));
}

TEST_F(Lauf, HalteanforderungWirktNachDerLaufendenScheibe) {
    std::atomic<bool> angefordert{false};
    int slot = -1;
    host.BeiWarten = [&](int64_t) {
        if (!angefordert.exchange(true)) MakroAnhalten(slot);
    };
    host.BeimStart = [&](TMakroThread& t) {
        slot = t.Slot;
        t.Verteiler = [this](TMakroThread& th, int z, Befehlskoerper k) { Aufzeichnen(th, z, k); };
    };
    slot = Starten(Makrodatei({Zeile(L"0000002500", L"Maus_Position_Setzen(\u20391\u203A\u201A \u20392\u203A)")}));
    ASSERT_TRUE(Warten([&] { return MakroWartet(slot); }));
    EXPECT_EQ(host.Waits(), (std::vector<int64_t>{1000}));
    MakroFortsetzen(slot, true);
    ASSERT_TRUE(Ende(slot));
    EXPECT_EQ(host.Waits(), (std::vector<int64_t>{1000, 1000, 500, 250}));
}

TEST_F(Lauf, StoppWecktGeparktenThreadUndBeendetVorDerNaechstenZeile) {
    Prg().Wiedergabe.DebugModus = true;
    const int slot =
        Starten(MitHaltepunkten(L",1,", {Zeile(L"0000000000", L"Var_Zuweisen(\u00B7a\u00B7\u201A \u2039x\u203A)"),
                                         Zeile(L"0000000000", L"Var_Zuweisen(\u00B7a\u00B7\u201A \u2039y\u203A)")}));
    ASSERT_TRUE(Warten([&] { return MakroWartet(slot); }));
    WiedergabeStoppen(L"C:\\Makros\\a.kx2");
    ASSERT_TRUE(Ende(slot));
    EXPECT_EQ(Laeufe(), (std::vector<Durchlauf>{D{0, true}}));
}

TEST_F(Lauf, PausierenUndFortsetzenAusDemHauptthread) {
    // Line 0 loops back to itself until the test lets it go.
    std::atomic<bool> weiter{true};
    std::atomic<int> runden{0};
    sonderzeile = [&](TMakroThread& t, int z) {
        if (z != 0) return false;
        ++runden;
        if (weiter) t.Sprungziel = 0;
        return true;
    };
    const std::wstring pfad = L"C:\\Makros\\schleife.kx2";
    const int slot =
        Starten(Makrodatei({Zeile(L"0000000000", L"Var_Zuweisen(\u00B7a\u00B7\u201A \u2039x\u203A)")}), pfad);
    ASSERT_TRUE(Warten([&] { return runden > 0; }));

    WiedergabePausieren(pfad);
    EXPECT_EQ(AnzahlPausierteMakros(), 1);
    ASSERT_TRUE(Warten([&] { return MakroWartet(slot); }));
    const int stand = runden;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(runden, stand) << "a paused macro runs no line";

    WiedergabeFortsetzen(pfad);
    ASSERT_TRUE(Warten([&] { return runden > stand; }));
    EXPECT_EQ(AnzahlPausierteMakros(), 0);
    weiter = false;
    ASSERT_TRUE(Ende(slot));
}

// Lines that change nothing take no lock; a change made from outside while
// the loop runs must still be seen at the next line boundary.
TEST_F(Lauf, DebugModusWaehrendDesLaufsWirktAmNaechstenHaltepunkt) {
    for (const bool an : {true, false}) {
        SCOPED_TRACE(an ? "switched on" : "switched off");
        laeufe.clear();
        host.DebugStopps.clear();
        Prg().Wiedergabe.DebugModus = !an;
        host.BeiDebugStopp = [](TMakroThread& t, int) { MakroFortsetzen(t.Slot, false); };
        // Line 0 loops back to itself until the test lets it go on to line 1.
        std::atomic<bool> weiter{true};
        std::atomic<int> runden{0};
        sonderzeile = [&](TMakroThread& t, int z) {
            if (z != 0) return false;
            ++runden;
            if (weiter) t.Sprungziel = 0;
            return true;
        };
        const int slot = Starten(
            MitHaltepunkten(L",1,", {Zeile(L"0000000000", L"Var_Zuweisen(\u00B7a\u00B7\u201A \u2039x\u203A)"),
                                     Zeile(L"0000000000", L"Var_Zuweisen(\u00B7a\u00B7\u201A \u2039y\u203A)")}));
        ASSERT_GE(slot, 0);
        ASSERT_TRUE(Warten([&] { return runden > 100; }));
        TMakroDaten* d = Prg().Wiedergabe.Slot(slot);
        {
            SchreibSperre s(d->SyncDebug);
            d->Thread->Debug.DebugModus = an ? 1 : 0;
        }
        weiter = false;
        ASSERT_TRUE(Ende(slot));
        EXPECT_EQ(host.DebugStopps, an ? std::vector<int>{1} : std::vector<int>{});
        sonderzeile = nullptr;
    }
}

// Many pauses and resumes in quick succession, without waiting for the thread
// to park in between: every resume must reach the thread, whether it arrives
// before, while or after it parks.
TEST_F(Lauf, VieleHalteUndWeckrufeOhneVerlorenenWeckruf) {
    std::atomic<bool> weiter{true};
    std::atomic<long> runden{0};
    sonderzeile = [&](TMakroThread& t, int z) {
        if (z != 0) return false;
        ++runden;
        if (weiter) t.Sprungziel = 0;
        return true;
    };
    const std::wstring pfad = L"C:\\Makros\\stress.kx2";
    const int slot =
        Starten(Makrodatei({Zeile(L"0000000000", L"Var_Zuweisen(\u00B7a\u00B7\u201A \u2039x\u203A)")}), pfad);
    for (int i = 0; i < 2000; ++i) {
        WiedergabePausieren(pfad);
        if (i % 3 == 0) std::this_thread::yield();
        WiedergabeFortsetzen(pfad);
        const long stand = runden;
        ASSERT_TRUE(Warten([&] { return runden > stand; }, 5)) << "resume " << i << " was lost";
    }
    weiter = false;
    ASSERT_TRUE(Ende(slot));
}

// The thread waits for an outside event: it publishes the event and parks; the
// main thread ends the event and resumes it, possibly before it has parked.
TEST_F(Lauf, VieleEreignisseOhneVerlorenenWeckruf) {
    constexpr int kAnzahl = 20000;
    std::atomic<int> erledigt{0};
    sonderzeile = [&](TMakroThread& t, int z) {
        if (z != 0) return false;
        for (int i = 0; i < kAnzahl && !t.Beendet(); ++i) {
            t.AnhaltenVorbereiten();
            {
                SchreibSperre s(t.Daten.SyncEreignis);
                t.Erwartet.Ereignis = L"Nachricht";
            }
            t.ThreadAnhalten();
            ++erledigt;
        }
        return true;
    };
    const int slot = Starten(Makrodatei({Zeile(L"0000000000", L"Pause_Nachricht(\u2039x\u203A)")}));
    TMakroDaten* d = Prg().Wiedergabe.Slot(slot);
    for (int i = 0; i < kAnzahl; ++i) {
        ASSERT_TRUE(Warten(
            [&] {
                LeseSperre s(d->SyncEreignis);
                return !d->Thread->Erwartet.Ereignis.empty();
            },
            5))
            << "event " << i << " never published";
        {
            SchreibSperre s(d->SyncEreignis);
            d->Thread->Erwartet.Ereignis.clear();
        }
        MakroFortsetzen(slot, false);
    }
    ASSERT_TRUE(Ende(slot));
    EXPECT_EQ(erledigt, kAnzahl);
}

}  // namespace
}  // namespace tx::interpreter
