// The whole program with its web module: Tavolex_II.exe from a copied program folder plays a macro
// whose first web line starts KXBrowser.exe; the page's address reaches a file through the macro; at
// the macro's end, or when the module is ended by force, no browser of its profile is left.
#include "webmodule/win/browser_umgebung_win.h"

#include "common/notation.h"
#include "common/textdatei.h"
#include "support/makrozeilen.h"
#include "support/programmordner_win.h"
#include "support/prozess_win.h"
#include "webmodule/win/modul_umgebung_win.h"

namespace tx::webmodule {
namespace {

using namespace tx::test;

class KXBrowserProgramm : public ::testing::Test {
protected:
    void SetUp() override {
        TX_BROWSER_NOETIG();
        ASSERT_TRUE(KeinProgrammLaeuft());
        ASSERT_TRUE(WarteBis(10000, [] { return !ModulFenster(); }));
        ordner = ProgrammOrdnerAnlegen(L"kxbrowser_programm",
                                       {L"Tavolex_II.exe", L"TavolexIISperrliste.exe", L"Quellarin.exe"});
        ASSERT_TRUE(ordner.ok);
        dir = ordner.dir + L"\\";
        ASSERT_TRUE(ModulBereitstellen(dir));
    }
    void TearDown() override {
        if (HWND h = FindWindowW(L"TformMainTavolex_II", L"Tavolex_II")) PostMessageW(h, WM_CLOSE, 0, 0);
        KeinProgrammLaeuft();
        for (const wchar_t* k : {L"TformTavolexIISperrliste", L"TformTavolex2Quellarin"})
            if (HWND h = FindWindowW(k, nullptr)) PostMessageW(h, WM_CLOSE, 0, 0);
    }
    std::wstring Makro(const std::wstring& name, const std::vector<std::wstring>& variablen,
                       const std::vector<std::wstring>& zeilen) {
        std::wstring text = L"[Variablen<]\r\n";
        for (const auto& v : variablen) text += v + L"\r\n";
        text += L"[>Variablen]\r\n[QuellCode<]\r\n";
        for (const auto& z : zeilen) text += z + L"\r\n";
        const std::wstring pfad = dir + name;
        common::AnsiDateiSchreiben(pfad, text + L"[>QuellCode]\r\n");
        return pfad;
    }

    ProgrammOrdner ordner;
    std::wstring dir;
};

TEST_F(KXBrowserProgramm, DasMakroOeffnetEineSeiteUndLiestIhreAdresse) {
    const std::wstring seite = dir + L"seite.html";
    ASSERT_TRUE(common::AnsiDateiSchreiben(seite, L"<title>KX</title><p>Hallo</p>"));
    const std::wstring url = L"file://" + UnixPfad(seite);
    const std::wstring ergebnis = dir + L"url.txt";
    const std::wstring makro =
        Makro(L"web.kx2", {Var(L"u")},
              {Zeile(L"Web_\u00D6ffnen", {Lit(L"Browser 1"), Lit(url), Kw(L"Kacheln"), Lit(L"100"), Lit(L"5000")}),
               Zeile(L"Web_URL_Abfragen", {Lit(L"Browser 1"), Var(L"u")}),
               Zeile(L"Var_Datei", {Kw(L"Speichern"), Var(L"u"), Kw(L"Wert"), Lit(ergebnis)})});
    Prozess p(InAnfuehrungszeichen(ordner.dir + L"\\Tavolex_II.exe") + L" " + InAnfuehrungszeichen(makro));
    ASSERT_TRUE(p.ok);
    // The first web line opens the module; the macro goes on once it has announced itself.
    EXPECT_TRUE(WarteAufFenster(kHauptKlasse, kHauptTitel, 60000));
    // The file is moved into place; it can show a moment before it can be opened.
    std::optional<std::wstring> inhalt;
    ASSERT_TRUE(WarteBis(60000, [&] { return (inhalt = common::TextDateiLesen(ergebnis)).has_value(); }));
    EXPECT_EQ(common::Trimmen(*inhalt), url);
    // The macro's end closes the module, and its browser goes with it.
    EXPECT_TRUE(WarteBis(30000, [] { return !ModulFenster(); }));
    EXPECT_TRUE(WarteBis(20000, [&] { return ModulBrowserProzesse(dir) == 0; }));
}

// Element commands of a macro in the real program: a field read by its id and given the focus, a button
// clicked with its own click() and its handler's text read back; each result goes to its own file. The
// click presses no mouse button and leaves the focus in the field.
TEST_F(KXBrowserProgramm, DasMakroLiestUndKlicktElemente) {
    const std::wstring seite = dir + L"seite.html";
    ASSERT_TRUE(common::AnsiDateiSchreiben(
        seite,
        L"<title>KX Testseite</title><input id=benutzer title=Benutzername>"
        L"<button id=knopf>Knopf</button><div id=ausgabe></div><div id=log>Log:</div><script>let n = 0;"
        L"knopf.addEventListener('click', e => ausgabe.textContent = 'Klick ' + (++n) + ' ' + "
        L"(e.isTrusted ? 'echt' : 'unecht'));"
        L"for (const t of ['mousedown', 'mouseup']) knopf.addEventListener(t, () => log.textContent += ' ' + t);"
        L"benutzer.addEventListener('blur', () => log.textContent += ' blur');</script>"));
    const std::wstring b = Lit(L"Browser 1");
    // page, criteria 0..24 (4 is the id), A27, case, complete match, A30
    const auto element = [&](const wchar_t* befehl, const wchar_t* id, const wchar_t* a27, const std::wstring& a30) {
        std::vector<std::wstring> a = {b};
        for (int i = 0; i < 25; ++i) a.push_back(Lit(i == 4 ? id : L""));
        a.insert(a.end(), {Kw(a27), Kw(L"Nein"), Kw(L"Nein"), a30});
        return Zeile(befehl, a);
    };
    const auto speichern = [&](const wchar_t* v) {
        return Zeile(L"Var_Datei", {Kw(L"Speichern"), Var(v), Kw(L"Wert"), Lit(dir + v + L".txt")});
    };
    const std::wstring makro =
        Makro(L"element.kx2", {Var(L"titel"), Var(L"feld"), Var(L"klick"), Var(L"log")},
              {Zeile(L"Web_\u00D6ffnen", {b, Lit(seite), Kw(L"Einzeln"), Lit(L"100"), Lit(L"5000")}),
               Zeile(L"Web_Titel_Abfragen", {b, Var(L"titel")}), speichern(L"titel"),
               element(L"Web_Element_Abfragen", L"benutzer", L"Titel", Var(L"feld")), speichern(L"feld"),
               element(L"Web_Element_Anpassen", L"benutzer", L"Fokus setzen", Lit(L"")),
               element(L"Web_Element_Anpassen", L"knopf", L"Klick ausl\u00F6sen", Lit(L"")),
               element(L"Web_Element_Abfragen", L"ausgabe", L"InnerText", Var(L"klick")), speichern(L"klick"),
               element(L"Web_Element_Abfragen", L"log", L"InnerText", Var(L"log")), speichern(L"log")});
    Prozess p(InAnfuehrungszeichen(ordner.dir + L"\\Tavolex_II.exe") + L" " + InAnfuehrungszeichen(makro));
    ASSERT_TRUE(p.ok);
    // The first file waits for the program, the module and its browser to start.
    int frist = 60000;
    const auto gelesen = [&](const wchar_t* v) -> std::wstring {
        const std::wstring datei = dir + v + L".txt";
        std::optional<std::wstring> inhalt;
        const int ms = std::exchange(frist, 20000);
        if (!WarteBis(ms, [&] { return (inhalt = common::TextDateiLesen(datei)).has_value(); }))
            return GetFileAttributesW(datei.c_str()) != INVALID_FILE_ATTRIBUTES ? L"(nicht lesbar)" : L"(keine Datei)";
        return common::Trimmen(*inhalt);
    };
    EXPECT_EQ(gelesen(L"titel"), L"KX Testseite");
    EXPECT_EQ(gelesen(L"feld"), L"Benutzername");
    EXPECT_EQ(gelesen(L"klick"), L"Klick 1 unecht");
    EXPECT_EQ(gelesen(L"log"), L"Log:");
    EXPECT_TRUE(WarteBis(30000, [] { return !ModulFenster(); }));
}

TEST_F(KXBrowserProgramm, KeinBrowserNachTerminateProcessDesModuls) {
    const std::wstring makro =
        Makro(L"web.kx2", {Var(L"a")},
              {Zeile(L"Web_Anordnung_Abfragen", {Var(L"a")}), Zeile(L"Pause_Intervall", {Lit(L"5"), Kw(L"Minuten")})});
    Prozess p(InAnfuehrungszeichen(ordner.dir + L"\\Tavolex_II.exe") + L" " + InAnfuehrungszeichen(makro));
    ASSERT_TRUE(p.ok);
    HWND modul = WarteAufFenster(kHauptKlasse, kHauptTitel, 60000);
    ASSERT_TRUE(modul);
    ASSERT_TRUE(WarteBis(30000, [&] { return ModulBrowserProzesse(dir) > 0; }));
    DWORD pid = 0;
    GetWindowThreadProcessId(modul, &pid);
    HANDLE h = OpenProcess(PROCESS_TERMINATE, FALSE, pid);
    ASSERT_TRUE(h);
    TerminateProcess(h, 9);
    CloseHandle(h);
    EXPECT_TRUE(WarteBis(20000, [&] { return ModulBrowserProzesse(dir) == 0; }));
}

}  // namespace
}  // namespace tx::webmodule
