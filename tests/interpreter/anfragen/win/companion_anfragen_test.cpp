// Macros that ask the companion programs through the real interpreter path:
// the dialog program's input and message windows answered by clicks, an
// add-on's result ready for the next line, and the web module's handshake with
// a stand-in that serves every web command of the macro.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

#include "common/addon_beschreibung.h"
#include "common/textdatei.h"
#include "interpreter/werte/bild.h"
#include "interpreter/win32/platform_win.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/kern/prg.h"
#include "interpreter/kern/wiedergabe.h"
#include "interpreter/makrozeile.h"
#include "interpreter/win/makro_umgebung_win.h"
#include "support/makrozeilen.h"
#include "support/testbin.h"
#include "support/testplattform_win.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

using tx::test::Kw;
using tx::test::Lit;

const std::wstring A = L"\u00B7a\u00B7", B = L"\u00B7b\u00B7";
// Keeps the macro and so its variables alive until the test stops it.
const std::wstring kWarten = Z(L"Pause_Intervall(" + Lit(L"5") + T + Kw(L"Minuten") + L")");

class CompanionAnfragen : public MakroUmgebung {
protected:
    std::wstring ordner;

    void SetUp() override {
        // A program folder of the test's own, with the companions where the
        // interpreter looks for them; the stand-in takes the web module's place.
        ordner = tx::test::TempDir(L"companions") + L"\\";
        namespace fs = std::filesystem;
        const std::wstring bin = tx::test::BinDir() + L"\\";
        fs::create_directories(fs::path(ordner + L"Addons"));
        fs::copy_file(fs::path(bin + L"KXDialog.exe"), fs::path(ordner + L"KXDialog.exe"));
        fs::copy_file(fs::path(bin + L"Addons\\Textwerkzeug.exe"), fs::path(ordner + L"Addons\\Textwerkzeug.exe"));
        fs::copy_file(fs::path(bin + L"tests\\KXWebStandin.exe"), fs::path(ordner + L"KXBrowser.exe"));
        UmgebungAufbauen(ordner);
    }

    void TearDown() override {
        LaufendeMakrosStoppen();
        UmgebungAbbauen();
        // The programs end by themselves once their macro window is gone.
        Pumpen([] { return false; }, 300);
        std::error_code f;
        std::filesystem::remove_all(ordner, f);
    }

    int Starten(const std::wstring& name, const std::vector<std::wstring>& quelle,
                const std::vector<std::wstring>& variablen = {A, B}) {
        return MakroSchreibenUndStarten(ordner + name, variablen, quelle);
    }

    // The dialog window of that class and caption, once it is shown.
    static HWND DialogFinden(const wchar_t* klasse, const std::wstring& titel) {
        HWND fenster = nullptr;
        Pumpen([&] { return (fenster = FindWindowW(klasse, titel.c_str())) && IsWindowVisible(fenster); }, 15000);
        return fenster;
    }

    static HWND Knopf(HWND dialog, const wchar_t* text) { return FindWindowExW(dialog, nullptr, L"Button", text); }

    // A click as the button reports it to its window.
    static void Klicken(HWND dialog, HWND knopf) {
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(knopf), BN_CLICKED), reinterpret_cast<LPARAM>(knopf));
    }

    static std::wstring FensterText(HWND fenster) {
        // Another process's control: its text comes by message, not from the caption.
        wchar_t puffer[512] = {};
        SendMessageTimeoutW(fenster, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(puffer), SMTO_ABORTIFHUNG, 2000,
                            nullptr);
        return puffer;
    }
};

TEST_F(CompanionAnfragen, EingabeUndMeldungDesDialogprogramms) {
    const int m = Starten(
        L"dialog.kx2", {Z(L"Dialog_Eingabe(" + Lit(L"Frage") + T + Lit(L"Wie hei\u00DFt du?") + T + Lit(L"40") + T +
                          Lit(L"Vorgabe") + T + Lit(L"0") + T + Lit(L"0") + T + Lit(L"400") + T + Lit(L"200") + T +
                          Kw(L"Ja") + T + Kw(L"Ja") + T + A + L")"),
                        Z(L"Dialog_Meldung(" + Lit(L"Bitte w\u00E4hlen") + T + A + T + Kw(L"Ja") + T + Kw(L"Nein") + T +
                          Kw(L"Nein") + T + Kw(L"Ja") + T + Lit(L"30") + T + Lit(L"40") + T + Lit(L"500") + T +
                          Lit(L"180") + T + Kw(L"Nein") + T + Kw(L"Nein") + T + Kw(L"Ja") + T + B + L")"),
                        kWarten});
    ASSERT_GE(m, 0);

    HWND eingabe = DialogFinden(L"TformKXDialogEingabe", L"Frage");
    ASSERT_TRUE(eingabe);
    HWND feld = FindWindowExW(eingabe, nullptr, L"Edit", nullptr);
    ASSERT_TRUE(feld);
    EXPECT_EQ(FensterText(feld), L"Vorgabe");
    EXPECT_TRUE(FindWindowExW(eingabe, nullptr, L"Static", L"Wie hei\u00DFt du?"));
    SendMessageW(feld, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Antwort \u00E4\u00F6\u00FC 42"));
    ASSERT_TRUE(Knopf(eingabe, L"Ok"));
    Klicken(eingabe, Knopf(eingabe, L"Ok"));
    ASSERT_TRUE(Pumpen([&] { return Wert(m, A) == L"Antwort \u00E4\u00F6\u00FC 42"; }, 15000)) << Wert(m, A).size();

    // The message shows the text just typed and only the buttons asked for, at
    // the place and in the size asked for.
    HWND meldung = DialogFinden(L"TformKXDialogMeldung", L"Bitte w\u00E4hlen");
    ASSERT_TRUE(meldung);
    RECT r;
    GetWindowRect(meldung, &r);
    EXPECT_EQ(r.left, 30);
    EXPECT_EQ(r.top, 40);
    EXPECT_EQ(r.right - r.left, 500);
    EXPECT_EQ(r.bottom - r.top, 180);
    EXPECT_TRUE(FindWindowExW(meldung, nullptr, L"Static", L"Antwort \u00E4\u00F6\u00FC 42"));
    for (const auto& [text, sichtbar] :
         {std::pair{L"Ja", true}, {L"Nein", false}, {L"Ok", false}, {L"Abbrechen", true}}) {
        HWND k = Knopf(meldung, text);
        ASSERT_TRUE(k) << text;
        EXPECT_EQ(IsWindowVisible(k) != FALSE, sichtbar) << text;
    }
    Klicken(meldung, Knopf(meldung, L"Abbrechen"));
    EXPECT_TRUE(Pumpen([&] { return Wert(m, B) == L"Abbrechen"; }, 15000));
}

TEST_F(CompanionAnfragen, AddonErgebnisIstFuerDieNaechsteZeileDa) {
    const int m = Starten(
        L"addon.kx2",
        {Z(L"Addon_Ausf\u00FChren(" + Kw(L"Textwerkzeug") + T + Lit(L"Hallo Welt") + T + Kw(L"Gro\u00DFbuchstaben") +
           T + A + L")"),
         Z(L"Addon_Ausf\u00FChren(" + Kw(L"Textwerkzeug") + T + A + T + Kw(L"Umkehren") + T + B + L")"), kWarten});
    ASSERT_GE(m, 0);
    ASSERT_TRUE(Pumpen([&] { return !Wert(m, B).empty(); }, 15000));
    EXPECT_EQ(Wert(m, A), L"HALLO WELT");
    EXPECT_EQ(Wert(m, B), L"TLEW OLLAH");
}

// Every option the add-on's description offers is one the add-on carries out.
TEST_F(CompanionAnfragen, AddonKannJedeOptionSeinerBeschreibung) {
    const std::optional<std::vector<std::wstring>> info =
        TextDateiZeilenLesen(tx::test::BinDir() + L"\\Addons\\Textwerkzeug.info");
    ASSERT_TRUE(info);
    const std::vector<std::wstring> optionen = AddonAbschnitt(*info, L"[Optionen]");
    const std::map<std::wstring, std::wstring> erwartet = {{Kw(L"Gro\u00DFbuchstaben"), L"HALLO SCH\u00D6NE  WELT"},
                                                           {Kw(L"Kleinbuchstaben"), L"hallo sch\u00F6ne  welt"},
                                                           {Kw(L"Umkehren"), L"tleW  en\u00F6hcs ollaH"},
                                                           {Kw(L"Anzahl Zeichen"), L"18"},
                                                           {Kw(L"Anzahl W\u00F6rter"), L"3"}};
    ASSERT_EQ(optionen.size(), erwartet.size());
    std::vector<std::wstring> quelle, variablen;
    for (size_t i = 0; i < optionen.size(); ++i) {
        variablen.push_back(L"\u00B7v" + std::to_wstring(i) + L"\u00B7");
        quelle.push_back(Z(L"Addon_Ausf\u00FChren(" + Kw(L"Textwerkzeug") + T + Lit(L"Hallo sch\u00F6ne  Welt") + T +
                           optionen[i] + T + variablen.back() + L")"));
    }
    quelle.push_back(kWarten);
    const int m = Starten(L"optionen.kx2", quelle, variablen);
    ASSERT_GE(m, 0);
    ASSERT_TRUE(Pumpen([&] { return !Wert(m, variablen.back()).empty(); }, 20000));
    for (size_t i = 0; i < optionen.size(); ++i) {
        ASSERT_TRUE(erwartet.count(optionen[i])) << optionen[i];
        EXPECT_EQ(Wert(m, variablen[i]), erwartet.at(optionen[i])) << optionen[i];
    }
}

TEST_F(CompanionAnfragen, DateiSucheDesDialogprogramms) {
    namespace fs = std::filesystem;
    const std::wstring suche = ordner + L"Suche\\";
    fs::create_directories(fs::path(suche + L"unter"));
    for (const wchar_t* name : {L"a.txt", L"b.log", L"unter\\c.txt"}) AnsiDateiSchreiben(suche + name, L"Inhalt");
    std::vector<std::wstring> args(26, Lit(L""));
    args[0] = Lit(L"*.txt");
    args[1] = Lit(suche);
    args[2] = Kw(L"Ja");
    args[4] = args[5] = Kw(L"Nein");
    args[18] = args[20] = Lit(L"0");
    args[19] = args[21] = Kw(L"Bytes");
    args[22] = Lit(L"222222222222222");
    args[24] = Lit(L"0");
    args[25] = A;
    std::wstring zeile = L"Datei_Suchen(";
    for (size_t i = 0; i < args.size(); ++i) zeile += (i ? T : L"") + args[i];
    const int m = Starten(L"suche.kx2", {Z(zeile + L")"), kWarten});
    ASSERT_GE(m, 0);
    ASSERT_TRUE(Pumpen([&] { return !Wert(m, A).empty(); }, 15000));
    std::wstring gefunden = Wert(m, A);
    const std::wstring erwartet1 = suche + L"a.txt\r\n" + suche + L"unter\\c.txt";
    EXPECT_EQ(gefunden, erwartet1) << std::string(gefunden.begin(), gefunden.end());
}

// Printing awaits no reply: the macro goes on at once, and the dialog program
// ends after the print request (here without a printer, nothing is printed).
TEST_F(CompanionAnfragen, DruckenWartetAufKeineAntwort) {
    std::wstring zeile = L"Var_Drucken(" + A + T + Kw(L"Wert");
    for (const wchar_t* w :
         {L"", L"Titel", L"10", L"10", L"50", L"20", L"0", L"0", L"Nein", L"Nein", L"Arial", L"10", L"0", L""})
        zeile += T + Lit(w);
    const int m =
        Starten(L"drucken.kx2",
                {Z(zeile + L")"),
                 Z(L"Addon_Ausf\u00FChren(" + Kw(L"Textwerkzeug") + T + Lit(L"weiter") + T + Lit(L"") + T + B + L")"),
                 kWarten});
    ASSERT_GE(m, 0);
    EXPECT_TRUE(Pumpen([&] { return Wert(m, B) == L"weiter"; }, 15000));
    // The dialog program was started and announced itself for the request.
    EXPECT_NE(Prg().Wiedergabe.Slot(m)->Thread->DialogFenster, 0);
    EXPECT_TRUE(Pumpen([] { return FindWindowW(L"TformKXDialog", nullptr) == nullptr; }, 5000));
}

int Fenster(const wchar_t* klasse) {
    int anzahl = 0;
    for (HWND w = FindWindowExW(nullptr, nullptr, klasse, nullptr); w; w = FindWindowExW(nullptr, w, klasse, nullptr))
        ++anzahl;
    return anzahl;
}

TEST_F(CompanionAnfragen, WebModulMeldetSichAnUndBedientAlleWebBefehle) {
    const int m = Starten(L"web.kx2", {Z(L"Web_Text_Abfragen(" + Lit(L"Seite") + T + Kw(L"leer") + T + A + L")"),
                                       Z(L"Web_URL_Abfragen(" + A + T + B + L")"), kWarten});
    ASSERT_GE(m, 0);
    // "«leer»" arrives as written, a variable by its value.
    ASSERT_TRUE(Pumpen([&] { return Wert(m, B) == L"Seite|\u00ABleer\u00BB"; }, 15000)) << Wert(m, A).size();
    EXPECT_EQ(Wert(m, A), L"Seite|\u00ABleer\u00BB");
    EXPECT_EQ(Fenster(L"TformKXWebStandin"), 1);
    // The end of the macro closes its web module.
    WiedergabeStoppen(ordner + L"web.kx2");
    ASSERT_TRUE(Beendet(m));
    EXPECT_TRUE(Pumpen([] { return Fenster(L"TformKXWebStandin") == 0; }, 5000));
}

// Every click is answered once, whether the reply comes in the pause after the click or late, while
// the macro waits for its next command; the one-line reply of Web_Stopp that follows is not taken for
// the click's, and the macro goes on.
TEST_F(CompanionAnfragen, KlickantwortenInDerPauseUndSpaet) {
    std::wstring klick = L"Web_Element_Anpassen(" + Lit(L"Seite");
    for (int i = 0; i < 25; ++i) klick += T + Lit(i == 4 ? L"knopf" : L"");
    klick += T + Kw(L"Klick ausl\u00F6sen") + T + Kw(L"Nein") + T + Kw(L"Nein") + T + Lit(L"") + L")";
    for (const wchar_t* ms : {L"100", L"800"}) {
        SetEnvironmentVariableW(L"TX_STANDIN_KLICK_MS", ms);
        const int m = Starten(std::wstring(L"klick") + ms + L".kx2",
                              {Z(klick), Z(L"Web_Stopp(" + Lit(L"Seite") + L")"), Z(klick),
                               Z(L"Web_URL_Abfragen(" + Lit(L"Seite") + T + A + L")"), kWarten});
        SetEnvironmentVariableW(L"TX_STANDIN_KLICK_MS", nullptr);
        ASSERT_GE(m, 0);
        EXPECT_TRUE(Pumpen([&] { return Wert(m, A) == L"Seite"; }, 15000)) << ms;
        WiedergabeStoppen(ordner + L"klick" + ms + L".kx2");
        ASSERT_TRUE(Beendet(m));
        Pumpen([] { return Fenster(L"TformKXWebStandin") == 0; }, 5000);
    }
}

// A web module that does not close at the end of its macro is ended: its window gets WM_CLOSE, and
// a second later its program is ended.
TEST_F(CompanionAnfragen, EinHaengendesWebModulWirdAmMakroendeBeendet) {
    // The stand-in inherits the setting when the macro starts it.
    SetEnvironmentVariableW(L"TX_STANDIN_HAENGT", L"1");
    const int m = Starten(L"haengt.kx2", {Z(L"Web_URL_Abfragen(" + Lit(L"Seite") + T + A + L")")});
    const bool beendet = m >= 0 && Beendet(m);
    SetEnvironmentVariableW(L"TX_STANDIN_HAENGT", nullptr);
    ASSERT_TRUE(beendet);
    EXPECT_TRUE(Pumpen([] { return Fenster(L"TformKXWebStandin") == 0; }, 3000));
}

// A Web_Bild reply names a picture file: the variable holds its picture and the
// file name as value; a reply naming a missing or broken file stores the value
// with an empty picture, and the macro goes on in both cases.
TEST_F(CompanionAnfragen, WebBildLaedtDasBildDerAntwort) {
    std::vector<uint32_t> pixel(4 * 3);
    for (size_t i = 0; i < pixel.size(); ++i) pixel[i] = static_cast<uint32_t>(0x00102030u * (i + 1)) & 0x00FFFFFFu;
    const Pixelbild muster = BildAusPixeln(4, 3, pixel);
    const std::wstring gut = ordner + L"seite.bmp", kaputt = ordner + L"kaputt.bmp", fehlt = ordner + L"fehlt.bmp";
    ASSERT_TRUE(BildSpeichern(muster, gut));
    ASSERT_TRUE(AnsiDateiSchreiben(kaputt, L"BM kein Bild"));
    const std::wstring C = L"\u00B7c\u00B7";
    const int m = Starten(L"webbild.kx2",
                          {Z(L"Web_Bild(" + Lit(gut) + T + A + L")"), Z(L"Web_Bild(" + Lit(kaputt) + T + B + L")"),
                           Z(L"Web_Bild(" + Lit(fehlt) + T + C + L")"), kWarten},
                          {A, B, C});
    ASSERT_GE(m, 0);
    ASSERT_TRUE(Pumpen([&] { return Wert(m, C) == fehlt; }, 15000)) << Wert(m, C).size();
    EXPECT_EQ(Wert(m, A), gut);
    EXPECT_EQ(Wert(m, B), kaputt);
    TMakroDaten& daten = *Prg().Wiedergabe.Slot(m);
    LeseSperre s(daten.SyncVariablen);
    const std::vector<TVariable>& v = daten.Thread->Variablen;
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].Bild.Breite, 4);
    EXPECT_EQ(v[0].Bild.Hoehe, 3);
    EXPECT_TRUE(BilderGleich(v[0].Bild, muster));
    EXPECT_TRUE(v[1].Bild.Leer());
    EXPECT_TRUE(v[2].Bild.Leer());
}

// The log of the platform, kept for the test.
class ProtokollPlatform : public test::Win32TestPlatform {
public:
    void Protokoll(const std::wstring& text) override {
        std::lock_guard<std::mutex> l(sperre_);
        zeilen_.push_back(text);
    }
    bool Enthaelt(const std::wstring& teil) {
        std::lock_guard<std::mutex> l(sperre_);
        for (const std::wstring& z : zeilen_)
            if (z.find(teil) != std::wstring::npos) return true;
        return false;
    }

private:
    std::mutex sperre_;
    std::vector<std::wstring> zeilen_;
};

// A companion that ends before it announced itself (a web module or an add-on that fails at once,
// played by a stand-in that ends without a word) ends the macro's wait: the macro goes on with its
// next line at once, its result variable as it was, and the log names the program.
TEST_F(CompanionAnfragen, BegleiterOhneMeldungHaeltDasMakroNichtAuf) {
    namespace fs = std::filesystem;
    const std::wstring bin = tx::test::BinDir() + L"\\";
    fs::copy_file(fs::path(bin + L"tests\\AddonOhneAntwort.exe"), fs::path(ordner + L"KXBrowser.exe"),
                  fs::copy_options::overwrite_existing);
    fs::copy_file(fs::path(bin + L"tests\\AddonOhneAntwort.exe"), fs::path(ordner + L"Addons\\Stumm.exe"));
    auto protokoll = std::make_unique<ProtokollPlatform>();
    ProtokollPlatform& log = *protokoll;
    InstallPlatform(protokoll.get());
    host = std::move(protokoll);

    struct Fall {
        const wchar_t* Datei;
        std::wstring Zeile;
        std::wstring Programm;
    };
    const Fall faelle[] = {
        {L"web.kx2", Z(L"Web_Text_Abfragen(" + Lit(L"Seite") + T + Kw(L"leer") + T + A + L")"),
         ordner + L"KXBrowser.exe"},
        {L"addon.kx2", Z(L"Addon_Ausf\u00FChren(" + Kw(L"Stumm") + T + Lit(L"x") + T + Kw(L"Umkehren") + T + A + L")"),
         ordner + L"Addons\\Stumm.exe"},
    };
    for (const Fall& f : faelle) {
        const auto beginn = std::chrono::steady_clock::now();
        const int m = Starten(f.Datei, {Z(L"Var_Zuweisen(" + A + T + Lit(L"vorher") + L")"), f.Zeile,
                                        Z(L"Var_Zuweisen(" + B + T + Lit(L"weiter") + L")"), kWarten});
        ASSERT_GE(m, 0) << f.Datei;
        // Starting a program under Wine takes a few hundred milliseconds; the wait itself ends
        // within a second of the program's end.
        ASSERT_TRUE(Pumpen([&] { return Wert(m, B) == L"weiter"; }, 15000)) << f.Datei;
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - beginn).count();
        EXPECT_LT(ms, 3000) << f.Datei;
        std::printf("%ls: weiter nach %lld ms\n", f.Datei, static_cast<long long>(ms));
        EXPECT_EQ(Wert(m, A), L"vorher") << f.Datei;
        EXPECT_TRUE(log.Enthaelt(f.Programm + L" wurde beendet, bevor es sich gemeldet hat")) << f.Datei;
        WiedergabeStoppen(ordner + f.Datei);
        ASSERT_TRUE(Beendet(m)) << f.Datei;
    }
}

}  // namespace

}  // namespace tx::interpreter
