// KXBrowser serving real macros in this process: the interpreter starts it, it announces itself and
// answers; the user's close stops the macro; pages close, open from the menu and tile; without a
// browser every web line is still answered.
#include "webmodule/win/browser_umgebung_win.h"

#include <filesystem>
#include <map>

#include "interpreter/win/makro_umgebung_win.h"
#include "support/makrozeilen.h"
#include "webmodule/win/modul_umgebung_win.h"

namespace tx::webmodule {
namespace {

using test::Kw;
using test::Lit;
using test::Var;
using test::Zeile;

// Each test has to start without a module window, because ModulFenster() would find a leftover one
// and the test would take it for its own.
class KXBrowserMakro : public interpreter::MakroUmgebung {
protected:
    std::wstring ordner;

    void SetUp() override {
        ASSERT_TRUE(Pumpen([] { return !ModulFenster(); }, 20000)) << "ein Modul von vorher läuft noch";
        ordner = test::TempDir(L"kxbrowser_makro") + L"\\";
        UmgebungAufbauen(ordner);
    }
    void TearDown() override {
        // Macros are stopped before their environment is torn down. The wait after that gives the
        // window time to go, so that the next SetUp finds none.
        LaufendeMakrosStoppen();
        UmgebungAbbauen();
        Pumpen([] { return !ModulFenster(); }, 20000);
    }
    // The result identifies the macro for Wert and Beendet; the tests treat a negative one as a
    // failed start. Every variable that the lines use is passed in variablen.
    int Starten(const std::vector<std::wstring>& quelle, const std::vector<std::wstring>& variablen = {}) {
        return MakroSchreibenUndStarten(ordner + L"web.kx2", variablen, quelle);
    }
};

TEST_F(KXBrowserMakro, DasSchliessenDurchDenNutzerStopptDasMakro) {
    TX_BROWSER_NOETIG();
    ASSERT_TRUE(ModulBereitstellen(ordner));
    // kWarten keeps the macro running after the query, so that the close below is what ends it.
    const int m = Starten({Zeile(L"Web_Anordnung_Abfragen", {Var(L"a")}), kWarten}, {Var(L"a")});
    ASSERT_GE(m, 0);
    ASSERT_TRUE(Pumpen([&] { return Wert(m, Var(L"a")) == L"Kacheln"; }, 60000)) << Wert(m, Var(L"a")).size();
    HWND modul = ModulFenster();
    ASSERT_TRUE(modul);
    EXPECT_EQ(ModulBrowserProzesse(ordner) > 0, true);
    // Posted rather than sent, so this thread can go on pumping for the interpreter, which runs in
    // this process.
    PostMessageW(modul, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(Beendet(m, 20000));
    EXPECT_TRUE(Pumpen([] { return !ModulFenster(); }, 20000));
    EXPECT_TRUE(Pumpen([&] { return ModulBrowserProzesse(ordner) == 0; }, 20000));
}

TEST_F(KXBrowserMakro, SeitenSchliessenNeuUndKacheln) {
    TX_BROWSER_NOETIG();
    ASSERT_TRUE(ModulBereitstellen(ordner));
    const int m = Starten(
        {Zeile(L"Web_Schlie\u00DFen", {Lit(L"Browser 1")}), Zeile(L"Web_Anordnung_Abfragen", {Var(L"a")}), kWarten},
        {Var(L"a")});
    ASSERT_GE(m, 0);
    ASSERT_TRUE(Pumpen([&] { return Wert(m, Var(L"a")) == L"Kacheln"; }, 60000));
    HWND modul = ModulFenster();
    ASSERT_TRUE(modul);
    // The only page closed: a new one with the next name took its place.
    std::vector<HWND> seiten;
    // The condition also assigns seiten, so after the wait it holds the handles that were counted.
    ASSERT_TRUE(Pumpen([&] { return (seiten = Seiten(modul)).size() == 1; }, 30000)) << seiten.size();
    EXPECT_EQ(SeitenName(seiten[0]), L"Browser 2");

    // "Neu" twice, as the menu sends it; three pages tile the panel.
    ShowWindow(modul, SW_RESTORE);
    PostMessageW(modul, WM_COMMAND, kMenueNeu, 0);
    PostMessageW(modul, WM_COMMAND, kMenueNeu, 0);
    ASSERT_TRUE(Pumpen([&] { return (seiten = Seiten(modul)).size() == 3; }, 30000)) << seiten.size();
    RECT panel{};
    GetClientRect(GetParent(seiten[0]), &panel);
    // A minimized window has an empty client area, and places computed from that would prove
    // nothing.
    ASSERT_GT(panel.right, 0);
    // The expected places come from the panel's real size, so the test does not depend on screen
    // or window size.
    const auto schritte = AnordnungBerechnen(Kacheln, panel.right, panel.bottom, 3, 2);
    ASSERT_EQ(schritte.size(), 3u);
    // Numbering goes on after the closed "Browser 1". A step's index picks the name here: index 0
    // is "Browser 2", index 2 is "Browser 4".
    const wchar_t* namen[] = {L"Browser 2", L"Browser 3", L"Browser 4"};
    std::map<std::wstring, Rechteck> plaetze;
    // Places are keyed by name, so the order in which Seiten returns the pages does not matter.
    // The map is rebuilt on each poll, which keeps an outdated place from matching.
    const auto gekachelt = [&] {
        plaetze.clear();
        for (HWND s : Seiten(modul)) plaetze[SeitenName(s)] = Platz(s);
        for (const auto& s : schritte)
            if (plaetze[namen[s.index]] != s.platz) return false;
        return true;
    };
    // Not fatal, so that on a timeout the loop below still reports which page is out of place.
    EXPECT_TRUE(Pumpen(gekachelt, 30000));
    for (const auto& s : schritte)
        EXPECT_EQ(plaetze[namen[s.index]], s.platz) << s.index << " " << s.platz.x << "," << s.platz.y;
}

TEST_F(KXBrowserMakro, OhneBrowserWirdJedeZeileOhneErgebnisBeantwortet) {
    ASSERT_TRUE(ModulBereitstellen(ordner, L"/usr/bin/kein-solcher-browser"));
    // a starts as "alt", so a query that wrote any other result would show. b is set last and
    // becomes "fertig" only once the web lines before it have been passed.
    const int m = Starten(
        {Zeile(L"Var_Zuweisen", {Var(L"a"), Lit(L"alt")}),
         Zeile(L"Web_\u00D6ffnen",
               {Lit(L"Browser 1"), Lit(L"file:///x.html"), Kw(L"Kacheln"), Lit(L"100"), Lit(L"5000")}),
         Zeile(L"Web_URL_Abfragen", {Lit(L"Browser 1"), Var(L"a")}), Zeile(L"Web_Anordnung_Abfragen", {Var(L"a")}),
         Zeile(L"Web_WarteBisGeladen", {Lit(L"Browser 1"), Lit(L"5000")}),
         Zeile(L"Var_Zuweisen", {Var(L"b"), Lit(L"fertig")}), kWarten},
        {Var(L"a"), Var(L"b")});
    ASSERT_GE(m, 0);
    ASSERT_TRUE(Pumpen([] { return ModulFenster() != nullptr; }, 30000));
    // The clock starts once the module window exists, which keeps most of the start-up time out of
    // the measurement.
    const DWORD start = GetTickCount();
    ASSERT_TRUE(Pumpen([&] { return Wert(m, Var(L"b")) == L"fertig"; }, 30000));
    // Answered at once: none of the lines waits its 5 s, even on a busy machine.
    EXPECT_LE(GetTickCount() - start, 4000u);
    EXPECT_EQ(Wert(m, Var(L"a")), L"alt");
    // The page tells why.
    const std::vector<HWND> seiten = Seiten(ModulFenster());
    ASSERT_EQ(seiten.size(), 1u);
    // The configured path names no real browser, and the status label has to contain its file
    // name.
    EXPECT_NE(FensterText(SeitenSteuerelement(seiten[0], L"lablStatus")).find(L"kein-solcher-browser"),
              std::wstring::npos);
}

}  // namespace
}  // namespace tx::webmodule
