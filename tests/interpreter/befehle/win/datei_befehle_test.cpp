// File, picture, variable-file and clipboard commands run as macros with the real host.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "common/md5.h"
#include "common/textdatei.h"
#include "interpreter/werte/bild.h"
#include "interpreter/system/dateiroutinen.h"
#include "interpreter/win32/platform_win.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/kern/prg.h"
#include "interpreter/kern/wiedergabe.h"
#include "interpreter/makrozeile.h"
#include "interpreter/win/makro_umgebung_win.h"
#include "support/makrozeilen.h"
#include "support/testbin.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

using tx::test::Kw;
using tx::test::Lit;

std::wstring V(const std::wstring& s) { return L"\u00B7" + s + L"\u00B7"; }
std::wstring Befehl(const std::wstring& name, const std::vector<std::wstring>& args) {
    std::wstring z = L"[0000000000]  " + name + L"(";
    for (size_t i = 0; i < args.size(); ++i) z += (i ? T : L"") + args[i];
    return z + L")";
}
// Saves a variable's value into a file beside the macro, for the test to read.
std::wstring Ablegen(const std::wstring& variable) {
    return Befehl(L"Var_Datei", {Kw(L"Speichern"), V(variable), Kw(L"Wert"), Lit(L"wert_" + variable + L".txt")});
}

class DateiBefehle : public MakroUmgebung {
protected:
    std::wstring ordner;       // the program folder, with everything else below it
    std::wstring makroOrdner;  // where the macros lie

    void SetUp() override {
        ordner = tx::test::TempDir(L"dateibefehle");
        UmgebungAufbauen(ordner);
        TPrg& prg = Prg();
        makroOrdner = ordner + L"makros\\";
        ASSERT_TRUE(host->VerzeichnisErstellen(makroOrdner));
        ASSERT_TRUE(host->VerzeichnisErstellen(prg.Dirs.Temp));
    }

    void TearDown() override {
        host->DateiLoeschen(ordner, false);
        UmgebungAbbauen();
    }

    // Runs a macro to its end.
    void Ausfuehren(const std::wstring& name, const std::vector<std::wstring>& quelle) {
        std::vector<std::wstring> variablen;
        for (const wchar_t* v : {L"a", L"b", L"c", L"d", L"e", L"f", L"g", L"h"}) variablen.push_back(V(v));
        const int slot = MakroSchreibenUndStarten(makroOrdner + name, variablen, quelle);
        ASSERT_GE(slot, 0);
        ASSERT_TRUE(Beendet(slot, 20000));
    }

    std::wstring Wert(const std::wstring& variable) {
        return TextDateiLesen(makroOrdner + L"wert_" + variable + L".txt").value_or(L"<keine Datei>");
    }
    bool Da(const std::wstring& pfad) { return GetFileAttributesW(pfad.c_str()) != INVALID_FILE_ATTRIBUTES; }
};

TEST_F(DateiBefehle, FileOperationsStayInsideTheirFolder) {
    ASSERT_TRUE(AnsiDateiSchreiben(makroOrdner + L"a.txt", L"Inhalt"));
    ASSERT_TRUE(AnsiDateiSchreiben(ordner + L"draussen.txt", L"bleibt"));
    auto op = [](const wchar_t* operation, const wchar_t* option, const std::wstring& p1, const std::wstring& p2,
                 const wchar_t* ergebnis) {
        return Befehl(L"Datei_Operation", {Kw(operation), option ? Kw(option) : Kw(L"leer"), p1, p2, V(ergebnis)});
    };
    Ausfuehren(L"datei.kx2",
               {op(L"Kopieren", L"Nummer", Lit(L"a.txt"), Lit(L"a.txt"), L"a"), Ablegen(L"a"),
                op(L"Erstellen", nullptr, Lit(L"sub\\tief\\"), Kw(L"leer"), L"b"), Ablegen(L"b"),
                op(L"Verschieben", L"Ersetzen", Lit(L"a 00001.txt"), Lit(L"sub\\tief\\b.txt"), L"c"), Ablegen(L"c"),
                op(L"Umbenennen", L"Ersetzen", Lit(L"sub\\tief\\b.txt"), Lit(L"c.txt"), L"d"), Ablegen(L"d"),
                // an empty name deletes nothing, least of all the macro's folder
                op(L"L\u00F6schen", nullptr, Kw(L"leer"), Kw(L"leer"), L"e"), Ablegen(L"e"),
                op(L"L\u00F6schen", nullptr, Lit(L"\\draussen.txt"), Kw(L"leer"), L"f"), Ablegen(L"f"),
                op(L"Existiert?", nullptr, Lit(L"sub\\tief\\c.txt"), Kw(L"leer"), L"g"), Ablegen(L"g"),
                op(L"Pr\u00FCfsumme", nullptr, Lit(L"fehlt.txt"), Kw(L"leer"), L"h"), Ablegen(L"h")});
    EXPECT_EQ(Wert(L"a"), makroOrdner + L"a 00001.txt\r\n");
    EXPECT_EQ(Wert(L"b"), makroOrdner + L"sub\\tief\\\r\n");
    EXPECT_EQ(Wert(L"c"), makroOrdner + L"sub\\tief\\b.txt\r\n");
    EXPECT_EQ(Wert(L"d"), makroOrdner + L"sub\\tief\\c.txt\r\n");
    EXPECT_EQ(Wert(L"e"), L"Nein\r\n");
    EXPECT_EQ(Wert(L"f"), L"Nein\r\n");  // "\draussen.txt" is relative: beside the macro, where it is not
    EXPECT_EQ(Wert(L"g"), L"Ja\r\n");
    EXPECT_EQ(Wert(L"h"), L"");
    EXPECT_TRUE(Da(makroOrdner + L"a.txt"));
    EXPECT_FALSE(Da(makroOrdner + L"a 00001.txt"));
    EXPECT_TRUE(Da(makroOrdner + L"sub\\tief\\c.txt"));
    EXPECT_TRUE(Da(ordner + L"draussen.txt"));

    Ausfuehren(L"loeschen.kx2", {op(L"L\u00F6schen", nullptr, Lit(L"sub"), Kw(L"leer"), L"a"), Ablegen(L"a"),
                                 op(L"Pr\u00FCfsumme", nullptr, Lit(L"a.txt"), Kw(L"leer"), L"b"), Ablegen(L"b")});
    EXPECT_EQ(Wert(L"a"), L"Ja\r\n");
    EXPECT_FALSE(Da(makroOrdner + L"sub"));
    EXPECT_TRUE(Da(makroOrdner));
    EXPECT_EQ(Wert(L"b"), L"c2df5977adbdb81ae855081f1b60c6d2\r\n");
}

TEST_F(DateiBefehle, RunningProcessIsFoundAndEnded) {
    Ausfuehren(
        L"prozess.kx2",
        {Befehl(L"Datei_\u00D6ffnen", {Lit(L"notepad.exe"), Kw(L"Nein"), Lit(L"0"), Kw(L"leer"), Kw(L"leer")}),
         Befehl(L"Datei_Operation", {Kw(L"L\u00E4uft?"), Kw(L"leer"), Lit(L"notepad.exe"), Kw(L"leer"), V(L"a")}),
         Ablegen(L"a"),
         Befehl(L"Datei_Operation", {Kw(L"Beenden"), Kw(L"leer"), Lit(L"NOTEPAD.EXE"), Kw(L"leer"), V(L"b")}),
         Ablegen(L"b"),
         Befehl(L"Datei_Operation", {Kw(L"L\u00E4uft?"), Kw(L"leer"), Lit(L"tx_gibtsnicht.exe"), Kw(L"leer"), V(L"c")}),
         Ablegen(L"c")});
    EXPECT_EQ(Wert(L"a"), L"Ja\r\n");
    EXPECT_EQ(Wert(L"b"), L"Ja\r\n");
    EXPECT_EQ(Wert(L"c"), L"Nein\r\n");
    while (ProzessBeenden(*host, L"notepad.exe", false) == 1) {
    }
}

// A file named relative to the macro is opened where the macro lies, as "Existiert?" finds it there; a
// plain program name still goes to the shell (the test above). Each batch file writes its parameter
// into a file beside itself; the command waits for it.
TEST_F(DateiBefehle, DateiOeffnenFindetDateienNebenDemMakro) {
    ASSERT_TRUE(host->VerzeichnisErstellen(makroOrdner + L"sub\\"));
    const wchar_t kSchreiber[] = L"@echo %1> \"%~dp0aus_%1.txt\"\r\n";
    for (const wchar_t* datei : {L"schreibe.bat", L"sub\\schreibe.bat", L"sub\\mit blank.bat"})
        ASSERT_TRUE(AnsiDateiSchreiben(makroOrdner + datei, kSchreiber));
    const struct {
        const wchar_t* text;  // Datei_Öffnen's first argument
        std::wstring aus;     // the file its start writes
    } faelle[] = {
        {L"schreibe.bat eins", makroOrdner + L"aus_eins.txt"},
        {L"sub\\schreibe.bat zwei", makroOrdner + L"sub\\aus_zwei.txt"},
        {L"\"sub\\mit blank.bat\" drei", makroOrdner + L"sub\\aus_drei.txt"},
    };
    std::vector<std::wstring> zeilen;
    for (const auto& f : faelle)
        zeilen.push_back(
            Befehl(L"Datei_\u00D6ffnen", {Lit(f.text), Kw(L"Ja"), Lit(L"20"), Kw(L"Sekunden"), Kw(L"leer")}));
    zeilen.push_back(
        Befehl(L"Datei_Operation", {Kw(L"Existiert?"), Kw(L"leer"), Lit(L"schreibe.bat"), Kw(L"leer"), V(L"a")}));
    zeilen.push_back(Ablegen(L"a"));
    Ausfuehren(L"oeffnen.kx2", zeilen);
    EXPECT_EQ(Wert(L"a"), L"Ja\r\n");
    for (const auto& f : faelle) EXPECT_TRUE(Da(f.aus)) << testing::PrintToString(std::wstring(f.text));
}

// Paths compared in the user's locale-aware order with case ignored: "-" counts for nothing, "_"
// comes before letters and digits, upper and lower case are one.
TEST_F(DateiBefehle, TextsAreComparedInTheLocalesOrderWithoutCase) {
    const struct {
        const wchar_t* a;
        const wchar_t* b;
        int richtung;
    } faelle[] = {
        {L"ab.txt", L"a-c.txt", -1},  // by character code "-" would come first
        {L"a_b.txt", L"ab.txt", -1},  // by character code of the upper-cased texts "_" would come after "B"
        {L"A1.txt", L"a_b.txt", 1},  {L"a_b.txt", L"B.txt", -1},
        {L"ABC.txt", L"abc.txt", 0}, {L"\u00E4.txt", L"b.txt", -1},
    };
    for (const auto& f : faelle) {
        const int r = host->TexteOrtsueblichVergleichen(f.a, f.b, false);
        EXPECT_EQ((r > 0) - (r < 0), f.richtung)
            << testing::PrintToString(std::wstring(f.a)) << " / " << testing::PrintToString(std::wstring(f.b));
    }
}

// Lines sorted as the platform sorts texts for the user (locale-aware, letter case counting): "-" and
// "'" count for nothing at the first level, umlauts and ß stand beside their letters, digits before
// letters. Both directions, against the order the platform's own comparison gives.
TEST_F(DateiBefehle, StringsSortierenOrdnetWieDiePlattform) {
    const std::vector<std::wstring> zeilen = {L"co-op",       L"coa",     L"coop",   L"it's",    L"ita",   L"its",
                                              L"\u00C4pfel",  L"apfel",   L"Apfel",  L"Zebra",   L"zebra", L"\u00E4",
                                              L"Stra\u00DFe", L"Strasse", L"Strand", L"10",      L"9",     L"1a",
                                              L"a1",          L"-x",      L"x",      L"\u00F6l", L"Ol",    L"ol"};
    ASSERT_TRUE(AnsiDateiSchreiben(makroOrdner + L"zeilen.txt", ZeilenVerbinden(zeilen)));
    auto sortieren = [](const wchar_t* art, const wchar_t* ergebnis) {
        return Befehl(L"Strings_Sortieren", {V(L"a"), Kw(art), V(ergebnis)});
    };
    Ausfuehren(L"sortieren.kx2",
               {Befehl(L"Var_Datei", {Kw(L"Laden"), V(L"a"), Kw(L"Wert"), Lit(L"zeilen.txt")}),
                sortieren(L"Aufsteigend", L"b"), Ablegen(L"b"), sortieren(L"Absteigend", L"c"), Ablegen(L"c")});

    std::vector<std::wstring> erwartet = zeilen;
    std::stable_sort(erwartet.begin(), erwartet.end(), [](const std::wstring& x, const std::wstring& y) {
        return CompareStringW(LOCALE_USER_DEFAULT, 0, x.c_str(), static_cast<int>(x.size()), y.c_str(),
                              static_cast<int>(y.size())) == CSTR_LESS_THAN;
    });
    EXPECT_EQ(Wert(L"b"), ZeilenVerbinden(erwartet));
    std::reverse(erwartet.begin(), erwartet.end());
    EXPECT_EQ(Wert(L"c"), ZeilenVerbinden(erwartet));
    // What the character codes would put the other way round.
    const std::wstring auf = L"\r\n" + Wert(L"b");
    EXPECT_LT(auf.find(L"\r\ncoa\r\n"), auf.find(L"\r\nco-op\r\n"));
    EXPECT_LT(auf.find(L"\r\nita\r\n"), auf.find(L"\r\nit's\r\n"));
    EXPECT_LT(auf.find(L"\r\n\u00C4pfel\r\n"), auf.find(L"\r\nZebra\r\n"));
}

// A folder's checksum hashes its files' checksums in that order.
TEST_F(DateiBefehle, TheFolderChecksumTakesItsFilesInTheLocalesOrder) {
    const std::wstring pruef = makroOrdner + L"pruef\\";
    ASSERT_TRUE(host->VerzeichnisErstellen(pruef));
    // In the expected order; by character code it would be a-c, ab, a_b, B.
    const std::vector<std::wstring> namen = {L"a_b.txt", L"ab.txt", L"a-c.txt", L"B.txt"};
    std::wstring summen;
    for (size_t i = 0; i < namen.size(); ++i) {
        ASSERT_TRUE(AnsiDateiSchreiben(pruef + namen[i], L"Inhalt " + std::to_wstring(i)));
        summen += MD5DateiPruefsumme(pruef + namen[i]).value_or(L"?");
    }
    Ausfuehren(L"pruefsumme.kx2",
               {Befehl(L"Datei_Operation", {Kw(L"Pr\u00FCfsumme"), Kw(L"leer"), Lit(L"pruef"), Kw(L"leer"), V(L"a")}),
                Ablegen(L"a")});
    EXPECT_EQ(Wert(L"a"), MD5Pruefsumme(summen, false) + L"\r\n");
}

TEST_F(DateiBefehle, PicturesKeepTheirSizeThroughBmpPngAndJpeg) {
    std::vector<uint32_t> px(13 * 7);
    for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint32_t>(i * 0x030507);
    ASSERT_TRUE(BildSpeichern(BildAusPixeln(13, 7, px), makroOrdner + L"bild.bmp"));
    auto laden = [](const wchar_t* v, const wchar_t* datei) {
        return Befehl(L"Var_Datei", {Kw(L"Laden"), V(v), Kw(L"Bild"), Lit(datei)});
    };
    auto speichern = [](const wchar_t* v, const wchar_t* datei) {
        return Befehl(L"Var_Datei", {Kw(L"Speichern"), V(v), Kw(L"Bild"), Lit(datei)});
    };
    Ausfuehren(
        L"bild.kx2",
        {Befehl(L"Var_Zuweisen", {V(L"a"), L"Datei: " + Lit(L"bild.bmp")}), speichern(L"a", L"x.png"),
         laden(L"b", L"x.png"), speichern(L"b", L"x.jpg"), laden(L"c", L"x.jpg"), speichern(L"c", L"y.bmp"),
         Befehl(L"Var_Pr\u00FCfen", {V(L"a"), Kw(L"Bild"), Kw(L"gleich"), V(L"b"), Kw(L"Bild"), Kw(L"leer"), V(L"d")}),
         Ablegen(L"d")});
    for (const wchar_t* datei : {L"x.png", L"x.jpg", L"y.bmp"}) {
        auto b = BildLaden(makroOrdner + datei);
        ASSERT_TRUE(b) << testing::PrintToString(std::wstring(datei));
        EXPECT_EQ(b->Breite, 13);
        EXPECT_EQ(b->Hoehe, 7);
    }
    EXPECT_EQ(BildLaden(makroOrdner + L"x.png")->Format, BildFormat::Png);
    EXPECT_EQ(BildLaden(makroOrdner + L"x.jpg")->Format, BildFormat::Jpeg);
    EXPECT_EQ(Wert(L"d"), L"Ja\r\n");  // PNG loses nothing
}

// A value that begins with the characters of a byte-order mark ("ÿþ", "þÿ", "ï»¿") is saved by Var_Datei in
// a form that loads back as itself; a value without them keeps its Windows-1252 bytes.
TEST_F(DateiBefehle, WerteWieEineBytereihenfolgemarkeLadenSichZurueck) {
    const std::vector<std::wstring> werte = {L"\u00FF\u00FEabcd", L"\u00FE\u00FFzwei W\u00F6rter",
                                             L"\u00EF\u00BB\u00BFabc", L"\u00FF\u00FF\u00FEabc"};
    const wchar_t* const variablen[] = {L"a", L"b", L"c", L"d"};
    std::vector<std::wstring> zeilen;
    for (size_t i = 0; i < werte.size(); ++i) {
        const std::wstring datei = L"wert" + std::to_wstring(i) + L".txt";
        zeilen.push_back(Befehl(L"Var_Zuweisen", {V(variablen[i]), Lit(werte[i])}));
        zeilen.push_back(Befehl(L"Var_Datei", {Kw(L"Speichern"), V(variablen[i]), Kw(L"Wert"), Lit(datei)}));
        zeilen.push_back(Befehl(L"Var_Datei", {Kw(L"Laden"), V(variablen[i]), Kw(L"Wert"), Lit(datei)}));
        zeilen.push_back(Ablegen(variablen[i]));
    }
    Ausfuehren(L"marken.kx2", zeilen);
    for (size_t i = 0; i < werte.size(); ++i) EXPECT_EQ(Wert(variablen[i]), werte[i] + L"\r\n");
    EXPECT_EQ(DateiBytesLesen(makroOrdner + L"wert3.txt"), std::optional<std::string>("\xFF\xFF\xFE" "abc\r\n"));
}

TEST_F(DateiBefehle, WholeVariableSurvivesSaveAndLoad) {
    ASSERT_TRUE(AnsiDateiSchreiben(makroOrdner + L"titel.txt", L"Erste Zeile\r\nZweite Zeile"));
    Ausfuehren(L"alles.kx2",
               {Befehl(L"Var_Datei", {Kw(L"Laden"), V(L"a"), Kw(L"Titel"), Lit(L"titel.txt")}),
                Befehl(L"Var_Datei", {Kw(L"Speichern"), V(L"a"), Kw(L"Alles"), Lit(L"alles.var")}),
                Befehl(L"Var_Datei", {Kw(L"Laden"), V(L"b"), Kw(L"Alles"), Lit(L"alles.var")}),
                Befehl(L"Var_Datei", {Kw(L"Speichern"), V(L"b"), Kw(L"Titel"), Lit(L"titel2.txt")}), Ablegen(L"b"),
                Befehl(L"Var_Pr\u00FCfen",
                       {V(L"a"), Kw(L"Bild"), Kw(L"leer"), Kw(L"leer"), Kw(L"leer"), Kw(L"leer"), V(L"c")}),
                Ablegen(L"c"),
                Befehl(L"Var_Pr\u00FCfen",
                       {V(L"b"), Kw(L"Index"), Kw(L"gleich"), Lit(L"-1"), Kw(L"leer"), Kw(L"leer"), V(L"d")}),
                Ablegen(L"d")});
    EXPECT_EQ(Wert(L"b"), L"Erste Zeile\r\nZweite Zeile\r\n");
    EXPECT_EQ(TextDateiLesen(makroOrdner + L"titel2.txt"),
              std::optional<std::wstring>(L"Erste Zeile\r\nZweite Zeile\r\n"));
    EXPECT_EQ(Wert(L"c"), L"Ja\r\n");  // saving wrote a 1 x 1 picture but left the variable's picture empty
    EXPECT_EQ(Wert(L"d"), L"Ja\r\n");  // the other window entries kept their places

    const auto datei = DateiBytesLesen(makroOrdner + L"alles.var");
    ASSERT_TRUE(datei);
    ASSERT_GT(datei->size(), 4u);
    const auto* p = reinterpret_cast<const unsigned char*>(datei->data() + datei->size() - 4);
    const uint32_t offset = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
    auto bild = BildAusBmp(reinterpret_cast<const uint8_t*>(datei->data()), offset);
    ASSERT_TRUE(bild);
    EXPECT_EQ(bild->Breite, 1);
    EXPECT_EQ(bild->Hoehe, 1);
    EXPECT_TRUE(Da(makroOrdner + L"alles.var"));  // loading left the file under its own name
}

TEST_F(DateiBefehle, ClipboardTextPassesFromOneMacroToAnother) {
    Ausfuehren(L"eins.kx2", {Befehl(L"Var_Zuweisen", {V(L"a"), Lit(L"Zwischen Makros")}),
                             Befehl(L"Var_Zwischenablage", {Kw(L"Speichern"), V(L"a"), Kw(L"Wert"), Kw(L"leer")})});
    Ausfuehren(L"zwei.kx2", {Befehl(L"Var_Zwischenablage", {Kw(L"Laden"), V(L"b"), Kw(L"Wert"), Kw(L"leer")}),
                             Ablegen(L"b"), Befehl(L"Zwischenablage", {Kw(L"Formate lesen"), V(L"c")}), Ablegen(L"c"),
                             Befehl(L"Infos_Makro", {Kw(L"Makro Ordner"), V(L"d")}), Ablegen(L"d")});
    EXPECT_EQ(Wert(L"b"), L"Zwischen Makros\r\n");
    EXPECT_NE(Wert(L"c").find(L"UNICODETEXT"), std::wstring::npos);
    EXPECT_EQ(Wert(L"d"), makroOrdner + L"\r\n");
}

}  // namespace

}  // namespace tx::interpreter
