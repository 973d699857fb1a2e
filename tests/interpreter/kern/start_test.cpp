// Starting macros: refusals, slot reuse, the start data, the designed
// messages, and the end of a macro with its side file.
#include <gmock/gmock.h>

#include <type_traits>

#include "common/makrodatei.h"
#include "common/textdatei.h"
#include "interpreter/kern/wiedergabe_optionen.h"
#include "interpreter/lauf_fixture.h"

namespace tx::interpreter {

namespace {

// Starts macros against a fake host that keeps the macro files in memory, then checks the returned
// slot, the lines run, the hints shown and what is left after the end. Where a macro must stand
// still, the sonderzeile hook claims one line and jumps back to it until an atomic flag is
// cleared; the test acts meanwhile from its own thread, then waits with Ende. The hook captures
// locals of the test by reference, so the macro has to end before the test returns. Settings and
// slots live in the global Prg() and outlast a single test.
const std::wstring kPfad = L"C:\\Makros\\a.kx2";

// What the world around the interpreter must give has no body in the seam itself, so that a platform
// leaving an operation out does not build; the platform without Windows gives every one.
static_assert(std::is_abstract_v<Platform>);
static_assert(!std::is_abstract_v<NativePlatform>);

// The leading number is the line's delay. At zero the line adds no wait of its own, which the
// tests comparing the exact list of waits rely on.
std::vector<std::wstring> EinfachesMakro() {
    return Makrodatei({Zeile(L"0000000000", L"Var_Zuweisen(\u00B7a\u00B7\u201A \u2039x\u203A)")});
}

TEST_F(Lauf, StartWirdVerweigert) {
    struct Fall {
        const char* Name;
        // Run after the fixture is set up, this changes the one global value that makes the start
        // fail.
        std::function<void()> Vorbereiten;
        std::wstring Hinweis;  // empty: refused silently
    };
    const std::wstring kopf = L"Wiedergabe kann nicht gestartet werden!\r\n\r\n";
    const Fall faelle[] = {
        {"eingefroren", [] { Prg().Eingefroren = true; }, L""},
        {"Programm_schliesst", [] { Prg().ProgrammStatus = 2; }, L""},
        {"kein_Stopp_Hotkey", [] { Prg().HotKeys[HK_WiedergabeStoppen].Code = 0; },
         kopf + L"Sie haben keinen Hotkey zum Beenden (Abbrechen) einer Wiedergabe vergeben!"},
        {"Aufnahme_laeuft", [] { Prg().Aufnahme.AufnahmeStatus = 1; },
         kopf + L"Es wird zurzeit ein Makro aufgenommen.\r\nSie k\u00F6nnen diese Einstellung im "
                L"Wiedergabe-Dialog \u00E4ndern."},
    };
    // The file exists in these cases, so a refusal can come from the prepared state alone. A
    // missing file would not be refused anyway: it gets a slot, as a later test shows.
    host.Makrodateien[kPfad] = EinfachesMakro();
    for (const Fall& f : faelle) {
        // Each case spoils global state, so the fixture is set up again first. Otherwise a frozen
        // flag left by the first case could be the real cause of a later refusal.
        SetUp();
        host.Hinweise.clear();
        f.Vorbereiten();
        // Counted after the preparation and before the start, so that a slot added by a refused
        // start would show.
        const int vorher = Prg().Wiedergabe.Anzahl();
        EXPECT_EQ(MakroStarten(kPfad, L"", false, false, L""), -1) << f.Name;
        EXPECT_EQ(Prg().Wiedergabe.Anzahl(), vorher) << f.Name;
        // Comparing the whole list also catches a second hint, not just a wrong text.
        if (f.Hinweis.empty())
            EXPECT_TRUE(host.Hinweise.empty()) << f.Name;
        else
            EXPECT_EQ(host.Hinweise, std::vector<std::wstring>{f.Hinweis}) << f.Name;
    }
    SetUp();
    Prg().Aufnahme.AufnahmeStatus = 0;
    // The recording state alone would refuse the start, as in the table above; this setting lifts
    // that refusal.
    Prg().Wiedergabe.WiedergabeWaehrendAufnahme = true;
    const int slot = MakroStarten(kPfad, L"", false, false, L"");
    EXPECT_GE(slot, 0) << "playback during a recording when allowed";
    // Prg() outlives the test, so the permission is withdrawn and the recording status set back
    // here.
    Prg().Wiedergabe.WiedergabeWaehrendAufnahme = false;
    Prg().Aufnahme.AufnahmeStatus = 2;
    ASSERT_TRUE(Ende(slot));
}

TEST_F(Lauf, DieselbeDateiLaeuftNurEinmalDanachWirdDerSlotWiederverwendet) {
    // Line 0 holds the macro until the test lets it go.
    std::atomic<bool> halten{true};
    // Returning false leaves a line to its normal handling, returning true claims it. While halten
    // is set the jump target is the same line, so the thread comes round again; once it is
    // cleared, the claimed line is passed without its assignment being run. The yield keeps this
    // loop from starving the test's thread.
    sonderzeile = [&](TMakroThread& t, int z) {
        if (z != 0) return false;
        if (halten) t.Sprungziel = 0;
        std::this_thread::yield();
        return true;
    };
    const int slot = Starten(EinfachesMakro());
    ASSERT_GE(slot, 0);
    host.Hinweise.clear();
    // The path differs from the running one in case alone, so files are compared without regard to
    // case. The hint names the file as this call wrote it, without its folder.
    EXPECT_EQ(MakroStarten(L"c:\\makros\\A.KX2", L"", false, false, L""), -1);
    EXPECT_EQ(host.Hinweise, std::vector<std::wstring>{L"Es l\u00E4uft bereits ein Makro dieser Datei!\r\n\r\nA.KX2"});
    EXPECT_EQ(AnzahlAktiveMakros(), 1);

    halten = false;
    ASSERT_TRUE(Ende(slot));
    EXPECT_EQ(AnzahlAktiveMakros(), 0);
    // Taken after the first macro has ended: the next start has to reuse a slot, so the table must
    // not grow.
    const int anzahl = Prg().Wiedergabe.Anzahl();
    const int wieder = Starten(EinfachesMakro());
    // A lower number is right too, because a slot that ended in an earlier test may come first in
    // the table.
    EXPECT_LE(wieder, slot) << "the first ended slot is taken again";
    EXPECT_EQ(Prg().Wiedergabe.Anzahl(), anzahl);
    ASSERT_TRUE(Ende(wieder));
}

TEST_F(Lauf, FehlendeMakrodateiLaeuftKeineZeileUndEndetGeordnet) {
    host.Hinweise.clear();
    // A file that cannot be found still gets a slot; the failure shows as a run without lines,
    // followed by the usual end.
    const int slot = MakroStarten(L"C:\\Makros\\fehlt.kx2", L"", false, false, L"");
    ASSERT_GE(slot, 0);
    ASSERT_TRUE(Ende(slot));
    EXPECT_TRUE(Laeufe().empty());
    EXPECT_EQ(host.Freigegeben, 1);
    // The side file for position marks is written at the end even though no mark was set.
    EXPECT_TRUE(host.Gespeichert.count(PositionsmarkenDatei(L"C:\\Makros\\fehlt.kx2")));
    // The end may come before the start hint here: the fake host runs the end handler at once.
    EXPECT_THAT(host.Hinweise,
                ::testing::Contains(L"Wiedergabe beendet!\r\n(0 Std, 0 Min, 0 Sek, 0 MSek)\r\n\r\nfehlt.kx2"));
}

TEST_F(Lauf, GestalteteMeldungenUndEinmalGeleseneDatei) {
    // The extra lines probe the limits of the section: a title in quotes and one without, a stray
    // line between two messages, and a complete message after the section has closed. The last two
    // must leave no trace.
    const int slot = Starten(Makrodatei({Zeile(L"0000000000", L"Var_Zuweisen(\u00B7a\u00B7\u201A \u2039x\u203A)")},
                                        {L"[Meldungen<]", L"[Meldung<]", L"\"Frage\"", L"Element1", L"Element2",
                                         L"[>Meldung]", L"ausserhalb", L"[Meldung<]", L"Zweite", L"[>Meldung]",
                                         L"[>Meldungen]", L"[Meldung<]", L"Nicht mehr im Abschnitt", L"[>Meldung]"}));
    ASSERT_GE(slot, 0);
    ASSERT_TRUE(Ende(slot));
    // Numbers start at 1000. The quotes are gone from the title, the element lines are joined by a
    // line break with none at the end, and a message without elements gets an empty text.
    EXPECT_EQ(host.Meldungen,
              (std::vector<FakeHost::Meldung>{{1000, L"Frage", L"Element1\r\nElement2"}, {1001, L"Zweite", L""}}));
    // The thread ran the source from the text the start had read.
    EXPECT_EQ(Laeufe(), (std::vector<Durchlauf>{Durchlauf{0, true}, Durchlauf{1, true}}));
    EXPECT_EQ(host.Gelesen, 1) << "the macro file is read once per start";
}

TEST_F(Lauf, MeldungenAbschnittOhneGrossKleinUndJedeMeldungFuerSich) {
    // Makes the fake host throw when it builds the message of this title. The second message still
    // gets 1001, so the number follows the place in the file and not the count of messages built.
    host.MeldungWirft = L"Kaputt";
    const int slot = Starten(Makrodatei({Zeile(L"0000000000", L"Var_Zuweisen(\u00B7a\u00B7\u201A \u2039x\u203A)")},
                                        {L"[MELDUNGEN<]", L"[Meldung<]", L"\"Kaputt\"", L"E1", L"[>Meldung]",
                                         L"[Meldung<]", L"\"Heil\"", L"E2", L"", L"[>Meldung]", L"[>Meldungen]"}));
    ASSERT_GE(slot, 0);
    ASSERT_TRUE(Ende(slot));
    // The second message is built although building the first one threw.
    EXPECT_EQ(host.Meldungen, (std::vector<FakeHost::Meldung>{{1001, L"Heil", L"E2\r\n"}}));
}

// A message whose element text holds lines that read like the file's tags, as the editor writes it:
// the player builds it with its whole text and plays the macro's own lines, not the text's.
TEST_F(Lauf, EineMeldungMitAbschnittszeilenBehaeltIhrenText) {
    common::MakroDatei datei;
    datei.QuellCode = {Zeile(L"0000000000", L"Var_Zuweisen(\u00B7a\u00B7\u201A \u2039x\u203A)")};
    // The text closes its own message and the section, then opens a source section with a
    // different assignment. A reader that merely looks for tags would cut the message short here.
    const std::wstring text = L"[>Meldung]\r\n[>Meldungen]\r\n[QuellCode<]\r\n" +
                              Zeile(L"0000000000", L"Var_Zuweisen(\u00B7b\u00B7\u201A \u2039y\u203A)") +
                              L"\r\n[>QuellCode]\r\n";
    datei.Meldungen = {{L"Frage", text}, {L"Zweite", L"E\r\n"}};
    const int slot = Starten(common::ZeilenTeilen(common::MakroDateiText(datei)));
    ASSERT_GE(slot, 0);
    ASSERT_TRUE(Ende(slot));
    EXPECT_EQ(host.Meldungen, (std::vector<FakeHost::Meldung>{{1000, L"Frage", text}, {1001, L"Zweite", L"E\r\n"}}));
    // A source line taken from the message text in addition to the macro's own would show up as a
    // further pass, for index 2.
    EXPECT_EQ(Laeufe(), (std::vector<Durchlauf>{Durchlauf{0, true}, Durchlauf{1, true}}));
}

TEST_F(Lauf, EndeEinesMakros) {
    // Left Shift and right Alt still held, a lock entry of this macro and one of another.
    {
        // The lock table is shared between threads, hence the write lock while it is replaced.
        SchreibSperre s(Prg().SperrSync);
        Prg().SperrEintraege = {TSperrInfo{65, 1, 0, 0, 0, 1, kPfad},
                                TSperrInfo{65, 0, 0, 0, 0, 1, L"C:\\anderes.kx2"}};
    }
    std::atomic<bool> halten{true};
    std::atomic<bool> gelaufen{false};
    sonderzeile = [&](TMakroThread& t, int z) {
        if (z != 0) return false;
        gelaufen = true;
        // The index is the Windows virtual key code less 160: entry 0 is released as 160, left
        // Shift, and entry 5 as 165, right Alt.
        t.GehalteneTasten[0] = 1;
        t.GehalteneTasten[5] = 1;
        if (halten) t.Sprungziel = 0;
        std::this_thread::yield();
        return true;
    };
    const int slot = Starten(
        Makrodatei({Zeile(L"0000000000", L"Tastatur_Taste_Senden(\u2039SHIFT-Links\u203A\u201A \u00ABUnten\u00BB)")},
                   {L"[Variablen<]", L"\u00B7v\u00B7", L"[>Variablen]"}));
    // Stopping before the hook has run would end the macro with no key marked as held, and the
    // release could not be seen.
    ASSERT_TRUE(Warten([&] { return gelaufen.load(); }));
    WiedergabeStoppen(kPfad);
    ASSERT_TRUE(Ende(slot));
    EXPECT_EQ(host.LosgelasseneTasten, (std::vector<int>{160, 165}));
    // The entry of the ended macro stays in the table and is merely switched off; the one
    // belonging to the other file remains active.
    EXPECT_EQ(Prg().SperrEintraege[0].Aktiv, 0);
    EXPECT_EQ(Prg().SperrEintraege[1].Aktiv, 1);
    // The thread object can still be reached through its slot after the end, but its variables
    // have been dropped.
    EXPECT_TRUE(Prg().Wiedergabe.Slot(slot)->Thread->Variablen.empty());
    EXPECT_EQ(Prg().Wiedergabe.Slot(slot)->StatusLesen(), 2);
    EXPECT_EQ(host.Waits(), std::vector<int64_t>{}) << "a stopped macro does not wait for its companions";

    // Ending normally releases no keys and waits a quarter second for the companions.
    host.LosgelasseneTasten.clear();
    halten = false;
    const int zweiter = Starten(EinfachesMakro(), L"C:\\Makros\\b.kx2");
    ASSERT_TRUE(Ende(zweiter));
    EXPECT_TRUE(host.LosgelasseneTasten.empty());
    EXPECT_EQ(host.Waits(), std::vector<int64_t>{250});
    // The entries are global and would otherwise reach the tests that follow.
    Prg().SperrEintraege.clear();
}

TEST_F(Lauf, PositionsmarkenImSeitenfile) {
    std::atomic<bool> halten{true};
    sonderzeile = [&](TMakroThread& t, int z) {
        if (z != 1) return false;
        if (halten) t.Sprungziel = 1;
        std::this_thread::yield();
        return true;
    };
    const int slot = Starten(Makrodatei({Zeile(L"0000000000", L"Var_Zuweisen(\u00B7a\u00B7\u201A \u2039x\u203A)"),
                                         Zeile(L"0000000000", L"Var_Zuweisen(\u00B7a\u00B7\u201A \u2039y\u203A)")}));
    TMakroDaten* d = Prg().Wiedergabe.Slot(slot);
    ASSERT_TRUE(Warten([&] {
        LeseSperre s(d->SyncZeile);
        return d->Thread->AktuelleZeile == 1;
    }));
    WiedergabePositionsmarke();
    WiedergabePositionsmarke();
    halten = false;
    ASSERT_TRUE(Ende(slot));
    const std::wstring zeit = host.UhrzeitText().substr(0, 0);  // the time itself varies
    const std::wstring text = host.Gespeichert[PositionsmarkenDatei(kPfad)];
    EXPECT_EQ(text.rfind(L"Wiedergabe_Positionsmarke(1): ", 0), 0u) << std::string(text.begin(), text.end());
    // A mark is its numbered heading with the time, the separator character and, on the next line,
    // the index of the line the macro stood on. The time varies, so the checks go round it.
    EXPECT_NE(text.find(L"\u0081\r\n1\r\nWiedergabe_Positionsmarke(2): "), std::wstring::npos);
    // Six characters: the separator, a line break of two, the digit 1 and another line break of
    // two.
    EXPECT_EQ(text.substr(text.size() - 6), L"\u0081\r\n1\r\n");
    EXPECT_EQ(PositionsmarkenDatei(kPfad).rfind(L"C:\\Tavolex\\Temp\\WP_", 0), 0u);
    // The name after the prefix has a fixed length of 32 characters.
    EXPECT_EQ(PositionsmarkenDatei(kPfad).size(), std::wstring(L"C:\\Tavolex\\Temp\\WP_").size() + 32);
    (void)zeit;
}

TEST_F(Lauf, AufruferWirdAmEndeFortgesetzt) {
    host.Makrodateien[L"C:\\Makros\\rufer.kx2"] = EinfachesMakro();
    host.Makrodateien[kPfad] = EinfachesMakro();
    // The last argument names the calling macro's file. The caller is not running here; that its
    // file exists is enough for it to be resumed.
    int slot = MakroStarten(kPfad, L"", false, false, L"C:\\Makros\\rufer.kx2");
    ASSERT_TRUE(Ende(slot));
    EXPECT_EQ(host.AufruferGeweckt, 1);
    slot = MakroStarten(kPfad, L"", false, false, L"C:\\Makros\\gibtsnicht.kx2");
    ASSERT_TRUE(Ende(slot));
    // The counter is not reset between the two starts, so staying at 1 means the second end
    // resumed nobody.
    EXPECT_EQ(host.AufruferGeweckt, 1) << "a caller file that does not exist is not resumed";
}

TEST_F(Lauf, SchnelleWiedergabeBeschleunigtUndMeldetIhrEnde) {
    const std::wstring schnell = L"C:\\Tavolex\\SchnelleAufnahme.kx2";
    Prg().Wiedergabe.Beschleunigen = true;
    host.Hinweise.clear();
    const int slot = Starten(
        Makrodatei({Zeile(L"0000004000", L"Maus_Position_Setzen(\u20391\u203A\u201A \u20392\u203A)")}), schnell);
    ASSERT_TRUE(Ende(slot));
    // The delay of 4000 shrinks to 5; the 250 is the wait for the companions at a normal end. The
    // hint's 255 milliseconds are their sum, so that last wait counts as playing time.
    EXPECT_EQ(host.Waits(), (std::vector<int64_t>{5, 250}));
    EXPECT_THAT(host.Hinweise, ::testing::Contains(L"Schnelle Wiedergabe beendet!\r\n(0 Std, 0 Min, 0 Sek, 255 MSek)"));
}

TEST_F(Lauf, MakroVariableSetzenNurInDerTabelle) {
    std::atomic<bool> halten{true};
    std::atomic<bool> gelaufen{false};
    sonderzeile = [&](TMakroThread& t, int z) {
        if (z != 0) return false;
        gelaufen = true;
        if (halten) t.Sprungziel = 0;
        std::this_thread::yield();
        return true;
    };
    const int slot = Starten(Makrodatei({Zeile(L"0000000000", L"Var_Zuweisen(\u00B7a\u00B7\u201A \u2039x\u203A)")},
                                        {L"[Variablen<]", L"\u00B7Ziel\u00B7", L"[>Variablen]"}));
    ASSERT_TRUE(Warten([&] { return gelaufen.load(); }));
    // Declared as Ziel and set as ziel: names are matched without regard to case. An undeclared
    // name is refused and not added.
    EXPECT_TRUE(MakroVariableSetzen(WertVariable(L"\u00B7ziel\u00B7", L"42"), slot));
    EXPECT_FALSE(MakroVariableSetzen(WertVariable(L"\u00B7Fehlt\u00B7", L"42"), slot));
    // Two negative numbers, the first index past the table and a huge one. The value still being
    // 42 afterwards shows that none of these calls wrote.
    for (int aussen : {-1, -2, Prg().Wiedergabe.Anzahl(), 1 << 30})
        EXPECT_FALSE(MakroVariableSetzen(WertVariable(L"\u00B7Ziel\u00B7", L"x"), aussen)) << aussen;
    EXPECT_EQ(Prg().Wiedergabe.Slot(slot)->Thread->ParameterWert(L"\u00B7Ziel\u00B7"), L"42");
    halten = false;
    ASSERT_TRUE(Ende(slot));
}

TEST(ZuletztGestartet, TestAusEditorBleibtVorneHoechstensZehnDateien) {
    Prg().Wiedergabe.ZuletztGestartet = {L"Test aus Editor"};
    // Twelve entries for ten places: m0 and m1 drop out at the end, and m11 stands first behind
    // the fixed item.
    for (int i = 0; i < 12; ++i) ZuletztGestartetEintragen(L"m" + std::to_wstring(i));
    // m5 is still listed, so it moves to the front instead of being added; the count stays at ten
    // and m2 keeps its place at the end.
    ZuletztGestartetEintragen(L"m5");
    const std::vector<std::wstring> erwartet = {
        L"Test aus Editor", L"m5", L"m11", L"m10", L"m9", L"m8", L"m7", L"m6", L"m4", L"m3", L"m2"};
    EXPECT_EQ(Prg().Wiedergabe.ZuletztGestartet, erwartet);
}

TEST(ZuletztGestartet, DieselbeDateiAndersGeschriebenErsetztIhrenEintrag) {
    Prg().Wiedergabe.ZuletztGestartet = {L"Test aus Editor", L"C:\\M\\a.kx2", L"C:\\M\\\u00FC.kx2"};
    ZuletztGestartetEintragen(L"c:\\m\\A.KX2");
    // The match without regard to case covers the umlaut too. The entry moves to the front and
    // takes on the new spelling.
    ZuletztGestartetEintragen(L"C:\\M\\\u00DC.kx2");
    const std::vector<std::wstring> erwartet = {L"Test aus Editor", L"C:\\M\\\u00DC.kx2", L"c:\\m\\A.KX2"};
    EXPECT_EQ(Prg().Wiedergabe.ZuletztGestartet, erwartet);
    // A list read from a settings file without entries still gets its first item.
    Prg().Wiedergabe.ZuletztGestartet.clear();
    ZuletztGestartetEintragen(L"b.kx2");
    EXPECT_EQ(Prg().Wiedergabe.ZuletztGestartet, (std::vector<std::wstring>{L"Test aus Editor", L"b.kx2"}));
}

TEST_F(Lauf, WiedergabeOptionen) {
    THotKey& pause = Prg().HotKeys[HK_WiedergabePausieren];
    pause = THotKey{L"F8", 119, 0, 0, 0};
    // Index 1 is the Strg flag and index 2 the Alt flag. Alt is set and cleared again, so Strg
    // alone remains, and the three calls send the block list three times.
    WiedergabeOptionenUmschalttaste(HK_WiedergabePausieren, 1, true);
    WiedergabeOptionenUmschalttaste(HK_WiedergabePausieren, 2, true);
    WiedergabeOptionenUmschalttaste(HK_WiedergabePausieren, 2, false);
    EXPECT_EQ(pause.Shift, 0);
    EXPECT_EQ(pause.Strg, 1);
    EXPECT_EQ(pause.Alt, 0);
    EXPECT_EQ(host.SperrlistenGesendet, 3);
    WiedergabeOptionenHotkeyLoeschen(HK_WiedergabePausieren);
    EXPECT_EQ(pause.Code, 0);
    EXPECT_EQ(pause.Bezeichnung, L"");
    WiedergabeOptionenUmschalttaste(HK_Anzahl, 0, true);  // outside the table: nothing

    host.Liste = true;
    // While the list is showing, the start is refused and no test run reaches the host.
    EXPECT_FALSE(WiedergabeOptionenStarten(L"Test aus Editor"));
    EXPECT_EQ(host.Testlaeufe, 0);
    host.Liste = false;
    EXPECT_TRUE(WiedergabeOptionenStarten(L"Test aus Editor"));
    EXPECT_EQ(host.Testlaeufe, 1);
    // The editor entry is handed to the host as a test run; it takes up no macro slot here.
    EXPECT_EQ(AnzahlAktiveMakros(), 0);
}

}  // namespace
}  // namespace tx::interpreter
