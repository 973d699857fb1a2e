// The list of running macros and the protocol window inside the test process, with the program's
// own platform: what the list shows, which closes thaw and show it again, and the protocol window's
// memo following the log.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "interpreter/kern/makrothread.h"
#include "interpreter/kern/platform.h"
#include "interpreter/kern/prg.h"
#include "interpreter/kern/wiedergabe.h"
#include "shell/wiedergabe/formprotokoll_win.h"
#include "shell/wiedergabe/formwiedergabeliste_win.h"
#include "shell/basis/protokoll.h"
#include "shell/start/shell_platform_win.h"
#include "support/makrozeilen.h"
#include "support/prozess_win.h"
#include "support/testbin.h"
#include "hilfen_win.h"

namespace tx::shell {

using namespace tx::interpreter;
namespace {

using test::PumpenBis;

class ListeImProzess : public ::testing::Test {
protected:
    void SetUp() override {
        InstallPlatform(&ProgramPlatform());
        Prg().Eingefroren = false;
        Prg().ProgrammStatus = 1;
        Prg().Protokoll = {};
        Prg().Protokoll.Aktiv = true;
        ProtokollUmgebungSetzen(
            {[] { return common::DatumZeit{2026, 1, 2, 3, 4, 5}; }, nullptr, ProtokollfensterAnhaengen});
        ASSERT_TRUE(liste_.Create());
        ASSERT_TRUE(protokoll_.Create());
    }
    void TearDown() override {
        liste_.Hide();
        Prg().Eingefroren = false;
        Prg().ProgrammStatus = 0;
        ProtokollUmgebungSetzen({});
        InstallPlatform(nullptr);
    }

    TformWiedergabeListeTavolex liste_;
    TformProtokollTavolex protokoll_;
};

TEST_F(ListeImProzess, ZeigtDieMakrosNachIhremZustand) {
    ASSERT_TRUE(ActivePlatform().ListeZeigen({L"C:\\M\\a.kx2", L"C:\\M\\b.kx2"}, {L"D:\\p.kx2"}));
    EXPECT_TRUE(liste_.Visible());
    const ui::CategoryButtonsModel& m = liste_.CategoryButtons().Model();
    ASSERT_EQ(m.CategoryCount(), 2);
    EXPECT_EQ(m.CategoryAt(0)->caption, L"Aktive Makros");
    EXPECT_EQ(m.CategoryAt(0)->textColour, 0x00FF00u);
    EXPECT_EQ(m.CategoryAt(1)->caption, L"Pausierte Makros");
    EXPECT_EQ(m.CategoryAt(1)->textColour, 0x0000FFu);
    ASSERT_EQ(m.CategoryAt(0)->buttons.size(), 2u);
    EXPECT_EQ(m.CategoryAt(0)->buttons[1].caption, L"b.kx2");
    EXPECT_EQ(m.CategoryAt(0)->buttons[1].data, L"C:\\M\\b.kx2");
    ASSERT_EQ(m.CategoryAt(1)->buttons.size(), 1u);
    EXPECT_EQ(m.CategoryAt(1)->buttons[0].caption, L"p.kx2");

    // Shown again: the items are the new ones, nothing is selected.
    liste_.CategoryButtons().SelectItem({0, 0});
    ASSERT_TRUE(ActivePlatform().ListeZeigen({}, {L"D:\\q.kx2"}));
    EXPECT_TRUE(m.CategoryAt(0)->buttons.empty());
    EXPECT_EQ(m.CategoryAt(1)->buttons.size(), 1u);
    EXPECT_EQ(liste_.AusgewaehlterPfad(), L"");

    // A mouse press on an item selects it, whichever button.
    const ui::ItemRect r = m.ButtonRect(1, 0, 300);
    SendMessageW(liste_.CategoryButtons().Handle(), WM_MBUTTONDOWN, 0, MAKELPARAM(r.left + 5, r.top + 5));
    EXPECT_EQ(liste_.AusgewaehlterPfad(), L"D:\\q.kx2");
    KnopfKlicken(liste_, L"butnOk");
    EXPECT_FALSE(liste_.Visible());
}

// The list that froze the macros thaws them when it closes, and shows itself again unless "Ok"
// closed it; a close of the hidden list, or of one that did not freeze them, thaws nothing.
TEST_F(ListeImProzess, NurDieSichtbareListeTautAufUndErscheintWieder) {
    WiedergabeListeAnzeigen();
    ASSERT_TRUE(liste_.Visible());
    ASSERT_TRUE(Prg().Eingefroren);
    EXPECT_TRUE(liste_.EingefrorenDurchAnzeige());

    SendMessageW(liste_.Handle(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(liste_.Visible());
    EXPECT_FALSE(Prg().Eingefroren);
    // Under Wine without a window manager a hide holds the thread for a while: no time is asked here.
    EXPECT_TRUE(PumpenBis([&] { return liste_.Visible(); }, 5000)) << "shows itself again";
    EXPECT_TRUE(Prg().Eingefroren);

    KnopfKlicken(liste_, L"butnOk");
    EXPECT_FALSE(Prg().Eingefroren);
    Warten(300);
    EXPECT_FALSE(liste_.Visible()) << "\"Ok\" closes it for good";

    // Hidden, with the macros frozen by someone else: a WM_CLOSE from another program only hides.
    Prg().Eingefroren = true;
    PostMessageW(liste_.Handle(), WM_CLOSE, 0, 0);
    Warten(100);
    EXPECT_TRUE(Prg().Eingefroren);
    EXPECT_FALSE(liste_.Visible());
    Prg().Eingefroren = false;

    // While the program closes the list does not freeze the macros again.
    WiedergabeListeAnzeigen();
    ASSERT_TRUE(liste_.Visible());
    Prg().ProgrammStatus = 2;
    SendMessageW(liste_.Handle(), WM_CLOSE, 0, 0);
    Warten(300);
    EXPECT_FALSE(liste_.Visible());
    EXPECT_FALSE(Prg().Eingefroren);

    // Stopping all closes it for good as well.
    Prg().ProgrammStatus = 1;
    WiedergabeListeAnzeigen();
    KnopfKlicken(liste_, L"butnAllesBeenden");
    Warten(300);
    EXPECT_FALSE(liste_.Visible());
    EXPECT_FALSE(Prg().Eingefroren);
}

TEST_F(ListeImProzess, OhneAuswahlBleibtDieListeUndDerHinweisStehtImProtokoll) {
    WiedergabeListeAnzeigen();
    liste_.AuswahlAktion(ListenAktion::Pausieren);
    Warten(20);
    EXPECT_TRUE(liste_.Visible());
    EXPECT_TRUE(Prg().Eingefroren);
    // Without a main window the hint goes straight into the log.
    EXPECT_NE(Prg().Protokoll.Speicher.find(L"Sie m\u00FCssen ein Makro ausw\u00E4hlen!"), std::wstring::npos);
    KnopfKlicken(liste_, L"butnOk");
}

// A macro stopped from the list ends on its own thread, which needs the main thread for the last steps:
// the list that shows itself again meanwhile lists only what still runs, not the macro on its way out.
TEST_F(ListeImProzess, EinBeendetesMakroStehtBeimWiedererscheinenNichtMehrDarin) {
    TPrg& prg = Prg();
    prg.HotKeys[HK_WiedergabeStoppen].Code = 27;
    prg.Aufnahme.AufnahmeStatus = 2;
    const std::wstring dir = tx::test::TempDir(L"wiedergabeliste");
    prg.Dirs.Setzen(dir + L"\\");
    const std::wstring pfad = dir + L"\\wartet.kx2";
    ASSERT_TRUE(common::AnsiDateiSchreiben(
        pfad, L"[QuellCode<]\r\n" +
                  test::Zeile(L"Pause_Nachricht", {test::Lit(L"KX_Liste_Wartet"), test::Kw(L"P1 ignorieren"),
                                                   test::Lit(L"0"), test::Kw(L"P2 ignorieren"), test::Lit(L"0")}) +
                  L"\r\n[>QuellCode]\r\n"));
    const int slot = MakroStarten(pfad, L"", false, false, L"");
    ASSERT_GE(slot, 0);
    TMakroDaten& daten = *prg.Wiedergabe.Slot(slot);
    ASSERT_TRUE(PumpenBis([&] { return MakroWartet(slot); }, 5000));

    WiedergabeListeAnzeigen();
    const ui::CategoryButtonsModel& m = liste_.CategoryButtons().Model();
    ASSERT_EQ(m.CategoryAt(0)->buttons.size(), 1u);
    liste_.CategoryButtons().SelectItem({0, 0});
    liste_.AuswahlAktion(ListenAktion::Beenden);
    EXPECT_FALSE(liste_.Visible());
    // The reload, before the macro's end has reached this thread.
    ASSERT_NE(daten.StatusLesen(), 2);
    WiedergabeListeAnzeigen();
    EXPECT_TRUE(liste_.Visible());
    EXPECT_TRUE(m.CategoryAt(0)->buttons.empty()) << "the stopped macro is no longer listed";
    EXPECT_TRUE(m.CategoryAt(1)->buttons.empty());

    KnopfKlicken(liste_, L"butnOk");
    EXPECT_TRUE(PumpenBis([&] { return daten.StatusLesen() == 2; }, 5000)) << "it ends";
    EXPECT_FALSE(liste_.Visible()) << "\"Ok\" ends the reloads";
}

TEST_F(ListeImProzess, ProtokollfensterFolgtDemProtokoll) {
    HWND memo = protokoll_.Control(L"memoProtokoll");
    ASSERT_NE(memo, nullptr);
    ProtokollSchreiben(L"erster");
    protokoll_.Show();
    EXPECT_EQ(MemoText(memo), Prg().Protokoll.Speicher);
    EXPECT_TRUE(protokoll_.Checked(L"chbxAktiviert"));

    // "löschen" empties what it shows; the next entry adds only itself.
    KnopfKlicken(protokoll_, L"lablLoeschen", STN_CLICKED);
    EXPECT_EQ(MemoText(memo), L"");
    ProtokollSchreiben(L"zweiter");
    EXPECT_EQ(MemoText(memo), L"\r\n" + std::wstring(76, L'.') + L"\r\n02.01.2026 03:04:05   zweiter\r\n");
    EXPECT_NE(Prg().Protokoll.Speicher.find(L"erster"), std::wstring::npos) << "the log itself is kept";

    // Shown again: all of it.
    protokoll_.Hide();
    protokoll_.Show();
    EXPECT_EQ(MemoText(memo), Prg().Protokoll.Speicher);

    // A long log: the memo takes all of it, and an entry after it.
    Prg().Protokoll.Speicher = std::wstring(100000, L'x') + L"\r\n";
    protokoll_.Hide();
    protokoll_.Show();
    ProtokollSchreiben(L"danach");
    EXPECT_EQ(MemoText(memo), Prg().Protokoll.Speicher);
    EXPECT_GT(GetWindowTextLengthW(memo), 100000);

    // Switched off: nothing more is added.
    SendMessageW(protokoll_.Control(L"chbxAktiviert"), BM_SETCHECK, BST_UNCHECKED, 0);
    KnopfKlicken(protokoll_, L"chbxAktiviert");
    EXPECT_FALSE(Prg().Protokoll.Aktiv);
    const std::wstring vorher = MemoText(memo);
    ProtokollSchreiben(L"aus");
    EXPECT_EQ(MemoText(memo), vorher);
    protokoll_.Hide();
}

}  // namespace
}  // namespace tx::shell
