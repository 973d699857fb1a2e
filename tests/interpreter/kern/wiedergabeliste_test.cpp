// The actions of the list of running macros on the selected macro and on all of them, with the thaw
// that follows when the list closes: what they change, what they report, and that no macro is let go
// from a wait without its event or from a debugger stop without the debugger's "go on".
#include <algorithm>
#include <atomic>
#include <map>

#include "interpreter/ablauf_fixture.h"
#include "interpreter/eingabe/pause_eingabe.h"

namespace tx::interpreter {

namespace {

// Runs list actions against macros that either loop for good or wait for one key, and checks
// status, hints and debugger stops afterwards. The sequence is that of the program: showing the
// list freezes playback, an action returns a ListenErgebnis, and Schliessen thaws and then wakes
// the debugger stops named in that result. Macro threads report their progress through a hook that
// counts dispatched lines per file, which is how the tests tell a running loop from a halted one.
// Hints and debugger stops are written by several threads and are read under the host's mutex.
const std::wstring kSchleife = L"C:\\Makros\\schleife.kx2";
const std::wstring kTaste = L"C:\\Makros\\taste.kx2";

class WiedergabeListe : public Ablauf {
protected:
    // Guards runden, which the macro threads write while the test reads it.
    std::mutex rm;
    std::map<std::wstring, int> runden;  // dispatched lines per file

    void SetUp() override {
        Ablauf::SetUp();
        host.ListeMoeglich = true;
        // Called on the thread of the macro concerned, so several threads may be in here at once.
        // The counts add up over successive starts of the same file.
        beiZeile = [this](TMakroThread& t, int) {
            std::lock_guard<std::mutex> l(rm);
            ++runden[t.Datei];
        };
    }
    int Runden(const std::wstring& datei) {
        std::lock_guard<std::mutex> l(rm);
        // A file that has not run yet is entered here with 0, so a caller may ask before the first
        // line is dispatched.
        return runden[datei];
    }
    int SchleifeStarten(const std::wstring& pfad) {
        // Sets position p, assigns, and jumps back to p, so it does not end by itself and must be
        // stopped by the test.
        return StartenMitVariablen({Z(L"WiedergabePosition(\u00ABSetzen\u00BB" + T + L"\u2039p\u203A)"),
                                    Z(L"Var_Zuweisen(\u00B7a\u00B7" + T + L"\u2039x\u203A)"),
                                    Z(L"WiedergabePosition(\u00ABGeheZu\u00BB" + T + L"\u2039p\u203A)")},
                                   pfad);
    }
    // Waits for key 135 and then ends; the key's name goes into ·a·.
    int TasteStarten(const std::wstring& pfad) {
        // Key code 135 is F24 on Windows. The wait is the macro's one line, so taking the key also
        // ends the macro.
        return StartenMitVariablen({Z(L"Pause_Tastatur(\u2039F24\u203A" + T + L"135" + T + L"\u00ABUnten\u00BB" + T +
                                      L"\u00ABNein\u00BB" + T + L"\u00ABNein\u00BB" + T + L"\u00ABNein\u00BB" + T +
                                      L"\u00ABNein\u00BB" + T + L"\u00B7a\u00B7" + T + L"\u00B7b\u00B7)")},
                                   pfad);
    }
    std::wstring Ereignis(int slot) {
        TMakroDaten& d = *Prg().Wiedergabe.Slot(slot);
        // The macro's own thread sets and withdraws the expected event, hence the lock. The text
        // is "Tastatur" while the key wait is in force and empty once it has withdrawn.
        LeseSperre s(d.SyncEreignis);
        return d.Thread->Erwartet.Ereignis;
    }
    size_t DebugStopps() {
        std::lock_guard<std::mutex> l(host.M);
        return host.DebugStopps.size();
    }
    std::vector<std::wstring> Hinweise() {
        std::lock_guard<std::mutex> l(host.M);
        // Returns a copy, so callers can compare and filter it after the lock is gone.
        return host.Hinweise;
    }
    void HinweiseLeeren() {
        std::lock_guard<std::mutex> l(host.M);
        host.Hinweise.clear();
    }
    // Showing the list as the program does, and closing it: the thaw, then the debugger wake.
    void Schliessen(const ListenErgebnis& e) {
        host.Liste = false;
        // The thaw comes before the wake, as in the program. An empty result thaws and wakes no
        // debugger stop.
        WiedergabeListeGeschlossen();
        FehlersucheWecken(e.Fehlersuche);
    }
    // Running: its loop goes on; halted: it does not.
    bool Laeuft(const std::wstring& datei) {
        const int stand = Runden(datei);
        // More than three further lines exceed one pass of the three-line loop, so it must have
        // jumped back; a line just under way when the macro was halted is not enough. For a halted
        // macro this uses up the whole time limit.
        return Warten([&] { return Runden(datei) > stand + 3; }, 1);
    }
};

struct ListenFall {
    const char* name;
    ListenAktion aktion;
    bool wartet;       // the macro waits for a key (else it loops)
    bool pausiert;     // paused before the list is shown
    bool eingefroren;  // the action runs while the list is shown
    // 0 is playing, 1 paused, 2 ended.
    uint8_t status;    // afterwards
    // The start of the expected hint, to which the file name is added; null means that the action
    // must stay silent.
    const wchar_t* hinweis;
    bool debugStopp;
};

TEST_F(WiedergabeListe, AktionAufDerAuswahl) {
    using A = ListenAktion;
    const wchar_t* P = L"Wiedergabe pausiert!\r\n\r\n";
    const wchar_t* F = L"Wiedergabe fortgesetzt!\r\n\r\n";
    // Actions that change nothing, such as pausing a paused macro, give no hint. The debug rows
    // keep the status the macro had before: a paused one stops in its debugger and is still
    // paused.
    const ListenFall faelle[] = {
        {"pause a running loop", A::Pausieren, false, false, true, 1, P, false},
        {"pause a running loop, not frozen", A::Pausieren, false, false, false, 1, P, false},
        {"pause a paused loop", A::Pausieren, false, true, true, 1, nullptr, false},
        {"pause a key wait", A::Pausieren, true, false, true, 1, P, false},
        {"resume a paused loop", A::Fortsetzen, false, true, true, 0, F, false},
        {"resume a paused loop, not frozen", A::Fortsetzen, false, true, false, 0, F, false},
        {"resume a running loop", A::Fortsetzen, false, false, true, 0, nullptr, false},
        {"resume a paused key wait", A::Fortsetzen, true, true, true, 0, F, false},
        {"stop a loop", A::Beenden, false, false, true, 2, nullptr, false},
        {"stop a paused key wait", A::Beenden, true, true, true, 2, nullptr, false},
        {"debug a running loop", A::Fehlersuche, false, false, true, 0, nullptr, true},
        {"debug a paused loop", A::Fehlersuche, false, true, true, 1, nullptr, true},
        {"debug a key wait", A::Fehlersuche, true, false, true, 0, nullptr, true},
        {"debug a paused key wait", A::Fehlersuche, true, true, true, 1, nullptr, true},
    };
    for (const ListenFall& f : faelle) {
        SCOPED_TRACE(f.name);
        {
            std::lock_guard<std::mutex> l(host.M);
            host.Hinweise.clear();
            host.DebugStopps.clear();
        }
        // A debug case switches this on, and the check further down must see it set by its own
        // case.
        Prg().Wiedergabe.DebugModus = false;
        const std::wstring datei = f.wartet ? kTaste : kSchleife;
        const int slot = f.wartet ? TasteStarten(datei) : SchleifeStarten(datei);
        ASSERT_GE(slot, 0);
        // The action must meet the macro in the state the row names: well into its loop, or
        // already standing in its key wait.
        ASSERT_TRUE(Warten([&] { return f.wartet ? MakroWartet(slot) : Runden(datei) > 3; }));
        if (f.pausiert) {
            WiedergabePausieren(datei);
            // A pause takes hold when the macro's thread reaches it, so a loop needs this wait. A
            // macro in its key wait counts as waiting already.
            ASSERT_TRUE(Warten([&] { return MakroWartet(slot); }));
        }
        if (f.eingefroren) {
            WiedergabeListeAnzeigen();
            ASSERT_TRUE(Prg().Eingefroren);
        }
        // The start and the preparing pause may have left hints of their own, which would be taken
        // for those of the action.
        HinweiseLeeren();
        const ListenErgebnis e = ListeAuswahlAktion(f.aktion, datei);
        EXPECT_TRUE(e.Schliessen);
        EXPECT_TRUE(e.Neuladen);
        // Without the list there is nothing to thaw, and the action has to take effect by itself.
        if (f.eingefroren) Schliessen(e);
        EXPECT_FALSE(Prg().Eingefroren);

        // Works on a copy, since the macro's thread may still add its end hint to the host's list.
        std::vector<std::wstring> h = Hinweise();
        // The end of a macro has its own hint.
        std::erase_if(h, [](const std::wstring& t) { return t.rfind(L"Wiedergabe beendet!", 0) == 0; });
        if (f.hinweis)
            EXPECT_EQ(h, std::vector<std::wstring>{f.hinweis + DateiNameOhneOrdner(datei)});
        else
            EXPECT_TRUE(h.empty());

        if (f.status == 2) {
            EXPECT_TRUE(Ende(slot, 5));
            // The macro has ended, so the checks on a living one and the closing stop do not
            // apply.
            continue;
        }
        if (f.debugStopp) {
            ASSERT_TRUE(Warten([&] { return DebugStopps() == 1; })) << "its debugger shows";
            EXPECT_TRUE(Prg().Wiedergabe.DebugModus);
            // Gives a stop that is wrongly let go by the thaw time to show itself.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            EXPECT_TRUE(MakroWartet(slot)) << "the stop holds until the debugger lets it go";
            // At the stop the macro no longer expects its event. That is why the key offered next
            // is taken by nobody and the call returns false.
            if (f.wartet) EXPECT_EQ(Ereignis(slot), L"") << "the wait withdrew for the stop";
            EXPECT_FALSE(TastaturWarteBeenden(135, true, {})) << "no key is taken at the stop";
            // Ends the debugger stop but not a pause: the status checked next is still 1 for the
            // paused rows.
            MakroFortsetzen(slot, false);  // the debugger's "go on"
        }
        EXPECT_EQ(Prg().Wiedergabe.Slot(slot)->StatusLesen(), f.status);
        if (f.wartet) {
            if (f.status == 0) {
                // After the stop the wait is entered anew. Waiting for the event name as well
                // matters, because MakroWartet is also true while the macro stands in its
                // debugger.
                ASSERT_TRUE(Warten([&] { return MakroWartet(slot) && Ereignis(slot) == L"Tastatur"; }))
                    << "the wait is in force";
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                EXPECT_NE(Prg().Wiedergabe.Slot(slot)->StatusLesen(), 2) << "not ended without its key";
                // Returns true because a macro took the key; the key line was the last one, so the
                // macro then ends by itself.
                EXPECT_TRUE(TastaturWarteBeenden(135, true, {}));
                EXPECT_TRUE(Ende(slot, 5));
            } else {
                // Let go by the debugger, the paused macro stands again once its thread is back in the pause.
                EXPECT_TRUE(Warten([&] { return MakroWartet(slot); }));
                EXPECT_FALSE(TastaturWarteBeenden(135, true, {})) << "a paused macro takes no key";
            }
        } else {
            // With status 0 the loop must gain lines again; with status 1 it must stand still
            // although the list has closed.
            EXPECT_EQ(Laeuft(datei), f.status == 0);
        }
        MakroStoppen(slot);
        // The next row may start the same file, and a start is refused while a macro of that file
        // is still running.
        EXPECT_TRUE(Ende(slot, 5));
    }
}

TEST_F(WiedergabeListe, OhneAuswahlNurDerHinweis) {
    const int slot = SchleifeStarten(kSchleife);
    ASSERT_TRUE(Warten([&] { return Runden(kSchleife) > 3; }));
    HinweiseLeeren();
    WiedergabeListeAnzeigen();
    // Two different actions, each leaving the same hint, so the list of hints below holds the text
    // twice.
    for (const ListenAktion a : {ListenAktion::Pausieren, ListenAktion::Beenden}) {
        const ListenErgebnis e = ListeAuswahlAktion(a, L"");
        EXPECT_FALSE(e.Schliessen) << "the list stays";
    }
    EXPECT_EQ(Hinweise(), (std::vector<std::wstring>{L"Sie m\u00FCssen ein Makro ausw\u00E4hlen!",
                                                     L"Sie m\u00FCssen ein Makro ausw\u00E4hlen!"}));
    // The refused actions neither thaw playback nor touch the macro. The empty result passed on
    // below then closes the list, and the loop must go on as before.
    EXPECT_TRUE(Prg().Eingefroren);
    EXPECT_EQ(Prg().Wiedergabe.Slot(slot)->StatusLesen(), 0);
    Schliessen({});
    EXPECT_TRUE(Laeuft(kSchleife));
    MakroStoppen(slot);
    EXPECT_TRUE(Ende(slot));
}

TEST_F(WiedergabeListe, AktionAufAlle) {
    const std::wstring zweite = L"C:\\Makros\\zweite.kx2";
    const int a = SchleifeStarten(kSchleife);
    const int b = SchleifeStarten(zweite);
    const int k = TasteStarten(kTaste);
    // Waits until the three macros are really under way before clearing the hints, so that hints
    // from the starts do not mix with those of the action.
    ASSERT_TRUE(Warten([&] { return Runden(kSchleife) > 3 && Runden(zweite) > 3 && MakroWartet(k); }));
    HinweiseLeeren();

    WiedergabeListeAnzeigen();
    ListenErgebnis e = ListeAlleAktion(ListenAktion::Pausieren);
    EXPECT_TRUE(e.Neuladen);
    Schliessen(e);
    // Each macro gets its own log line, in the order of the starts, but the action as a whole
    // gives a single hint without a file name.
    EXPECT_EQ(host.Protokolle, (std::vector<std::wstring>{L"Wiedergabe pausiert (" + kSchleife + L")",
                                                          L"Wiedergabe pausiert (" + zweite + L")",
                                                          L"Wiedergabe pausiert (" + kTaste + L")"}));
    EXPECT_EQ(Hinweise(), std::vector<std::wstring>{L"Wiedergabe pausiert!"});
    EXPECT_EQ(AnzahlPausierteMakros(), 3);
    // The list has closed by now, so it is the pause and no longer the freeze that holds the loop.
    EXPECT_FALSE(Laeuft(kSchleife));

    host.Protokolle.clear();
    WiedergabeListeAnzeigen();
    e = ListeAlleAktion(ListenAktion::Fortsetzen);
    Schliessen(e);
    EXPECT_EQ(host.Protokolle.size(), 3u);
    EXPECT_EQ(host.Protokolle[0], L"Wiedergabe fortgesetzt (" + kSchleife + L")");
    EXPECT_EQ(Hinweise().back(), L"Wiedergabe fortgesetzt!");
    EXPECT_TRUE(Laeuft(kSchleife));
    EXPECT_TRUE(Laeuft(zweite));
    // Leaves the key wait time to end wrongly after the resume; it must still be expecting its
    // event afterwards.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(Ereignis(k), L"Tastatur") << "the key wait goes on with its key only";

    // Nothing paused: no line, no hint.
    host.Protokolle.clear();
    const size_t hinweise = Hinweise().size();
    WiedergabeListeAnzeigen();
    // The argument is evaluated first, so the action still runs while playback is frozen and the
    // thaw follows it.
    Schliessen(ListeAlleAktion(ListenAktion::Fortsetzen));
    EXPECT_TRUE(host.Protokolle.empty());
    EXPECT_EQ(Hinweise().size(), hinweise);

    WiedergabeListeAnzeigen();
    e = ListeAlleAktion(ListenAktion::Beenden);
    EXPECT_FALSE(e.Neuladen) << "stopping all does not show the list again";
    Schliessen(e);
    auto alleBeendet = [&] {
        const std::vector<std::wstring> h = Hinweise();
        // Counted by text because the ending macros add hints of their own at times that are not
        // fixed.
        return std::count(h.begin(), h.end(), L"Alle Wiedergaben beendet!");
    };
    EXPECT_EQ(alleBeendet(), 1);
    for (const int s : {a, b, k}) EXPECT_TRUE(Ende(s)) << "slot " << s;
    // A second stop finds nothing running and must not repeat the hint, so the count stays at 1.
    EXPECT_FALSE(ListeAlleAktion(ListenAktion::Beenden).Neuladen);
    EXPECT_EQ(alleBeendet(), 1) << "nothing was left running: no hint";
}

// Several macros, some waiting, asked for their debugger and thawed many times over: every one stops
// in its debugger, no stop is let go without the debugger's "go on", and no wait ends without its key.
TEST_F(WiedergabeListe, FehlersucheUndAuftauenUeberMehrereMakros) {
    host.DebuggerDa = true;
    std::vector<std::pair<int, std::wstring>> makros;
    for (int i = 0; i < 3; ++i) {
        // The first letter of the file name tells the two kinds apart later on: s loops, w waits
        // for its key.
        const std::wstring s = L"C:\\Makros\\s" + std::to_wstring(i) + L".kx2";
        const std::wstring w = L"C:\\Makros\\w" + std::to_wstring(i) + L".kx2";
        makros.push_back({SchleifeStarten(s), s});
        makros.push_back({TasteStarten(w), w});
    }
    ASSERT_TRUE(Warten([&] {
        for (const auto& [slot, datei] : makros)
            if (datei.find(L"\\w") != std::wstring::npos ? !MakroWartet(slot) : Runden(datei) < 3) return false;
        return true;
    }));
    for (int runde = 0; runde < 10; ++runde) {
        SCOPED_TRACE(runde);
        {
            std::lock_guard<std::mutex> l(host.M);
            // Cleared for each round, so the number of stops can be compared directly with the six
            // macros.
            host.DebugStopps.clear();
        }
        WiedergabeListeAnzeigen();
        const ListenErgebnis e = ListeAlleAktion(ListenAktion::Fehlersuche);
        // The result names the six macros whose debugger is to be woken after the thaw; one
        // missing here would not get its stop.
        ASSERT_EQ(e.Fehlersuche.size(), makros.size());
        Schliessen(e);
        // A few more freezes and thaws while they stand in their debuggers.
        for (int i = 0; i < 3; ++i) {
            // A freeze and thaw must neither let go a macro standing at its stop nor make its
            // debugger show a second time, which the count of stops checks below.
            WiedergabeListeAnzeigen();
            Schliessen({});
        }
        ASSERT_TRUE(Warten([&] { return DebugStopps() == makros.size(); })) << "each shows its debugger once";
        ASSERT_TRUE(Warten([&] {
            for (const auto& [slot, datei] : makros)
                if (!MakroWartet(slot)) return false;
            return true;
        })) << "each is held at its stop" << [&] {
            // GoogleTest evaluates this text only when the assertion fails. It lists the halt
            // state of the macros, so that the one not held can be found.
            std::string z;
            for (const auto& [slot, datei] : makros) {
                TMakroThread& t = *Prg().Wiedergabe.Slot(slot)->Thread;
                z += std::string(datei.begin(), datei.end()) + " wartet=" + std::to_string(MakroWartet(slot)) +
                     " geparkt=" + std::to_string(t.Geparkt) + " halt=" + std::to_string(t.HalteAnforderung) +
                     " schritt=" + std::to_string(t.Debug.Einzelschritt.load()) +
                     " zeile=" + std::to_string(t.AktuelleZeile.load()) + "\n";
            }
            return z;
        }();
        // Time for a late second stop or a wrong release to appear before the counts and states
        // are checked again.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(DebugStopps(), makros.size());
        for (const auto& [slot, datei] : makros) {
            EXPECT_TRUE(MakroWartet(slot)) << "held in the debugger: " << std::string(datei.begin(), datei.end());
            EXPECT_NE(Prg().Wiedergabe.Slot(slot)->StatusLesen(), 2);
        }
        // The macros are let go first and waited for afterwards, so they leave their stops side by
        // side.
        for (const auto& [slot, datei] : makros) MakroFortsetzen(slot, false);
        for (const auto& [slot, datei] : makros)
            if (datei.find(L"\\w") != std::wstring::npos)
                ASSERT_TRUE(Warten([&] { return MakroWartet(slot) && Ereignis(slot) == L"Tastatur"; }))
                    << "back in its key wait";
    }
    for (const auto& [slot, datei] : makros) EXPECT_NE(Prg().Wiedergabe.Slot(slot)->StatusLesen(), 2);
    // The key ends every wait at once, each with its key.
    EXPECT_TRUE(TastaturWarteBeenden(135, true, {}));
    for (const auto& [slot, datei] : makros)
        if (datei.find(L"\\w") != std::wstring::npos) EXPECT_TRUE(Ende(slot, 5));
    // The key has already ended the waiting macros, so this call stops the three loops.
    EXPECT_TRUE(AlleMakrosBeenden());
    // Asks again about the macros that ended by their key; waiting for an ended slot succeeds as
    // well.
    for (const auto& [slot, datei] : makros) EXPECT_TRUE(Ende(slot, 5));
}

}  // namespace
}  // namespace tx::interpreter
