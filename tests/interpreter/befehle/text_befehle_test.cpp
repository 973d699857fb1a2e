// The text, number, assignment and test commands run as macro lines through the interpreter.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/datumzeit.h"
#include "interpreter/ablauf_fixture.h"
#include "interpreter/werte/zahlwerte.h"
#include "support/zeitzone.h"

namespace tx::interpreter {

namespace {

const std::wstring S = L"\u00B7s\u00B7";  // source
const std::wstring R = L"\u00B7r\u00B7";  // result
const std::wstring N = L"\u00B7n\u00B7";  // a second value

std::wstring Lit(const std::wstring& text) { return L"\u2039" + text + L"\u203A"; }
std::wstring K(const std::wstring& wort) { return L"\u00AB" + wort + L"\u00BB"; }
std::wstring Befehl(const std::wstring& name, const std::vector<std::wstring>& args) {
    std::wstring z = name + L"(";
    for (size_t i = 0; i < args.size(); ++i) z += (i ? T : L"") + args[i];
    return Z(z + L")");
}

class TextBefehle : public Ablauf {
protected:
    std::map<std::wstring, TVariable> ende;  // the variables as the closing line found them

    void SetUp() override {
        Ablauf::SetUp();
        beiZeile = [this](TMakroThread& th, int z) {
            if (z != static_cast<int>(th.Quelltext.size()) - 1) return;
            LeseSperre s(th.Daten.SyncVariablen);
            for (const TVariable& v : th.Variablen) ende[v.Name] = v;
        };
    }

    // Runs the lines with ·s·, ·r· and ·n· declared and the given values set first.
    void Ausfuehren(const std::vector<std::wstring>& quelle, const std::vector<std::wstring>& texte = {}) {
        ende.clear();
        zeilen.clear();
        Prg().Wiedergabe.Makros.clear();
        std::vector<std::wstring> davor = texte;
        for (const auto& z : {L"[Variablen<]", L"\u00B7s\u00B7", L"\u00B7r\u00B7", L"\u00B7n\u00B7", L"[>Variablen]"})
            davor.push_back(z);
        const int slot = Starten(Makrodatei(quelle, davor));
        ASSERT_GE(slot, 0);
        ASSERT_TRUE(Ende(slot));
    }

    std::wstring Ergebnis(const std::wstring& quelle, const std::wstring& zeile) {
        werte = {{S, quelle}, {R, L"alt"}, {N, L""}};
        Ausfuehren({zeile});
        return ende[R].Wert;
    }
};

TEST_F(TextBefehle, CommandLinesGiveTheirResults) {
    const struct {
        const wchar_t* quelle;
        std::wstring zeile;
        const wchar_t* ergebnis;
    } faelle[] = {
        {L"ab cd", Befehl(L"Strings_Suchen", {S, Lit(L"cd"), Lit(L"1"), K(L"Nein"), K(L"Ja"), R}), L"4"},
        {L"a\r\nb\r\ncx", Befehl(L"Strings_Suchen", {S, Lit(L"x"), Lit(L"1"), K(L"Nein"), K(L"Nein"), K(L"Ja"), R}),
         L"3"},
        {L"a\tb", Befehl(L"Strings_Suchen", {S, K(L"Tabulator"), K(L"leer"), K(L"Nein"), K(L"Nein"), R}), L"2"},
        {L"ab\r\ncde",
         Befehl(L"Strings_Kopieren", {S, Lit(L"2"), Lit(L"1"), K(L"Ende"), K(L"Ende"), Lit(L"0"), K(L"leer"), R}),
         L"cde"},
        {L"ab\r\ncde",
         Befehl(L"Strings_L\u00F6schen", {S, Lit(L"1"), Lit(L"2"), Lit(L"2"), Lit(L"1"), Lit(L"0"), K(L"leer"), R}),
         L"ade"},
        {L"x\ty\tz",
         Befehl(L"Strings_Kopieren", {S, Lit(L"3"), Lit(L"1"), K(L"Ende"), K(L"Ende"), Lit(L"0"), K(L"Tabulator"), R}),
         L"z"},
        {L"Abc123def", Befehl(L"Strings_Ersetzen", {S, K(L"Ziffern"), K(L"leer"), K(L"Nein"), K(L"Nein"), R}),
         L"Abcdef"},
        {L"a\r\nb", Befehl(L"Strings_Ersetzen", {S, K(L"Zeilenumbruch"), Lit(L";"), K(L"Nein"), K(L"Nein"), R}),
         L"a;b"},
        {L"a\rb", Befehl(L"Strings_Ersetzen", {S, K(L"Chr(13)"), K(L"Tabulator"), K(L"Ja"), K(L"Nein"), R}), L"a\tb"},
        {L"abc", Befehl(L"Strings_Ersetzen", {S, K(L"leer"), Lit(L"x"), K(L"Ja"), K(L"Nein"), R}), L"abc"},
        {L"abc", Befehl(L"Strings_Einf\u00FCgen", {S, Lit(L"X"), K(L"Anh\u00E4ngen"), R}), L"abcX"},
        {L"abc", Befehl(L"Strings_Einf\u00FCgen", {S, K(L"Zeilenumbruch"), Lit(L"2"), R}), L"a\r\nbc"},
        {L"--x--", Befehl(L"Strings_Trimmen", {S, Lit(L"-"), K(L"Alle"), Lit(L"-"), Lit(L"1"), K(L"Ja"), R}), L"x-"},
        {L"xXax", Befehl(L"Strings_Trimmen", {S, Lit(L"x"), K(L"Alle"), K(L"leer"), Lit(L"0"), K(L"Nein"), R}), L"ax"},
        {L"B\r\na\r\nb", Befehl(L"Strings_Sortieren", {S, K(L"Dubletten l\u00F6schen"), R}), L"B\r\na\r\n"},
        {L"b\r\na", Befehl(L"Strings_Sortieren", {S, K(L"Aufsteigend"), R}), L"a\r\nb\r\n"},
        {L"stra\u00DFe", Befehl(L"Strings_GrossKleinschreibung", {S, K(L"Gross"), R}), L"STRA\u00DFE"},
        {L"abc", Befehl(L"Strings_Pr\u00FCfsumme", {S, R}), L"900150983cd24fb0d6963f7d28e17f72"},
        {L"C:\\a\\b.txt", Befehl(L"Strings_Dateinamen", {S, K(L"Erweiterung"), R}), L".txt\r\n"},
        {L"", Befehl(L"Zahlen_Rechnen", {K(L"Addition"), Lit(L"1.5"), K(L"leer"), Lit(L"2,25"), K(L"leer"), R}),
         L"3,75"},
        {L"7", Befehl(L"Zahlen_Rechnen", {K(L"Division"), S, K(L"leer"), Lit(L"2"), K(L"Nur Rest"), R}), L"0,5"},
        {L"", Befehl(L"Zahlen_Rechnen", {K(L"Runden"), Lit(L"-2,5"), K(L"leer"), Lit(L"0"), K(L"Normal"), R}), L"-3"},
        // failures keep the result's old value
        {L"", Befehl(L"Zahlen_Rechnen", {K(L"Division"), Lit(L"1"), K(L"leer"), Lit(L"0"), K(L"leer"), R}), L"alt"},
        {L"", Befehl(L"Zahlen_Rechnen", {K(L"Quadratwurzel"), Lit(L"-1"), K(L"leer"), K(L"leer"), K(L"leer"), R}),
         L"alt"},
        {L"ab",
         Befehl(L"Strings_L\u00F6schen", {S, Lit(L"5"), Lit(L"1"), K(L"Ende"), K(L"Ende"), Lit(L"0"), K(L"leer"), R}),
         L"alt"},
        {L"abc", Befehl(L"Strings_Suchen", {S, Lit(L"b"), R}), L"alt"},  // too few arguments
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Ergebnis(f.quelle, f.zeile), f.ergebnis) << testing::PrintToString(f.zeile);
    }
}

TEST_F(TextBefehle, NumberArgumentsNamingAVariableAfterTheirPointsAreResolvedAgain) {
    werte = {{S, L"\u00B7n\u00B7"}, {R, L""}, {N, L"4"}};
    Ausfuehren({Befehl(L"Zahlen_Rechnen", {K(L"Multiplikation"), S, K(L"leer"), Lit(L"2.5"), K(L"leer"), R})});
    EXPECT_EQ(ende[R].Wert, L"10");
}

TEST_F(TextBefehle, AssignmentFromTextsLiteralsAndVariables) {
    const std::vector<std::wstring> texte = {L"[Texte<]", L"[Text<1]", L"Gruss",   L"Hallo",
                                             L"Welt",     L"[1>Text]", L"[>Texte]"};
    werte = {{S, L"Quelle"}, {R, L""}, {N, L""}};
    Ausfuehren({Befehl(L"Var_Zuweisen", {R, L"Text: " + Lit(L"gRUSS")}), Befehl(L"Var_Zuweisen", {N, L"Text: Gruss"}),
                Befehl(L"Var_Zuweisen", {S, L"Text: fehlt"})},
               texte);
    EXPECT_EQ(ende[R].Wert, L"Hallo\r\nWelt");
    EXPECT_EQ(ende[N].Wert, L"Hallo\r\nWelt");  // the first letter of a hand-written name counts
    EXPECT_EQ(ende[S].Wert, L"");

    werte = {{S, L"Quelle"}, {R, L""}, {N, L""}};
    Ausfuehren({Befehl(L"Var_Zuweisen", {R, S, K(L"Wert")}), Befehl(L"Var_Zuweisen", {N, Lit(L"a\u00B7b")}),
                Befehl(L"Var_Zuweisen", {S, K(L"x")})});
    EXPECT_EQ(ende[R].Wert, L"Quelle");
    EXPECT_EQ(ende[N].Wert, L"a\u00B7b");
    EXPECT_EQ(ende[S].Wert, L"\u00ABx\u00BB");  // a keyword literal keeps its delimiters
}

TEST_F(TextBefehle, AssignmentReplacesWindowDataAndPictureOrCopiesThem) {
    werte = {{S, L"s"}, {R, L"r"}, {N, L""}};
    beiZeile = [this, alt = beiZeile](TMakroThread& th, int z) {
        if (z == 0) {
            TVariable v = WertVariable(S, L"mit Fenster");
            DatenSatzAusText(v.Fenster[FD_Titel], L"Titel");
            v.Bild = BildAusPixeln(2, 1, {1, 2});
            th.VariableSetzen(v);
        }
        alt(th, z);
    };
    Ausfuehren({Befehl(L"Var_Zuweisen", {R, S, K(L"Bild")}), Befehl(L"Var_Zuweisen", {N, S, K(L"Alles kopieren")}),
                Befehl(L"Var_Zuweisen", {S, Lit(L"neu")})});
    EXPECT_EQ(ende[R].Wert, L"r");  // only the picture came over
    EXPECT_EQ(ende[R].Bild.Breite, 2);
    EXPECT_EQ(ende[N].Wert, L"mit Fenster");
    EXPECT_EQ(ende[N].Fenster[FD_Titel].Text, L"Titel");
    EXPECT_EQ(ende[S].Wert, L"neu");
    EXPECT_TRUE(ende[S].Bild.Leer());
    EXPECT_EQ(ende[S].Fenster, TFensterDaten());
}

TEST_F(TextBefehle, TestCommandStoresItsAnswer) {
    const struct {
        std::vector<std::wstring> args;  // all but the result
        const wchar_t* ergebnis;
    } faelle[] = {
        {{S, K(L"Wert"), K(L"kleiner"), Lit(L"10"), K(L"leer"), K(L"leer")}, L"Ja"},
        {{S, K(L"Wert"), K(L"gleich"), N, K(L"leer"), K(L"leer")}, L"Nein"},
        {{N, K(L"Wert"), K(L"leer"), K(L"leer"), K(L"leer"), K(L"leer")}, L"Ja"},
        {{S, K(L"Wert"), K(L"Anzahl Zeichen"), K(L"leer"), K(L"leer"), K(L"leer")}, L"1"},
        {{S, K(L"Titel"), K(L"leer"), K(L"leer"), K(L"leer"), K(L"leer")}, L"Ja"},
        {{S, K(L"Bild"), K(L"leer"), K(L"leer"), K(L"leer"), K(L"leer")}, L"Ja"},
        {{S, K(L"Bild"), K(L"gleich"), N, K(L"Bild"), K(L"leer")}, L"Ja"},
        {{S, K(L"Bild"), K(L"gleich"), Lit(L"x"), K(L"Bild"), K(L"leer")}, L"ung\u00FCltige Variable"},
        {{L"\u00B7fehlt\u00B7", K(L"Bild"), K(L"leer"), K(L"leer"), K(L"leer"), K(L"leer")},
         L"ung\u00FCltige Variable"},
        {{S, K(L"Bild"), K(L"kleiner"), N, K(L"Bild"), K(L"leer")}, L"ung\u00FCltige Pr\u00FCfung"},
        {{S, K(L"Wert"), K(L"ist Fenster"), K(L"leer"), K(L"leer"), K(L"leer")}, L"Nein"},
    };
    for (const auto& f : faelle) {
        werte = {{S, L"9"}, {R, L"alt"}, {N, L""}};
        std::vector<std::wstring> args = f.args;
        args.push_back(R);
        Ausfuehren({Befehl(L"Var_Pr\u00FCfen", args)});
        EXPECT_EQ(ende[R].Wert, f.ergebnis) << testing::PrintToString(args);
    }
}

#ifndef _WIN32
// «Datum, Zeit des Makrostarts» is the local time of the start, in every zone.
TEST_F(TextBefehle, MacroStartTimeIsLocalTime) {
    for (const char* zone : {"UTC0", "<+05>-5", "<-0330>3:30"}) {
        const test::Zeitzone z(zone);
        const std::wstring start = Ergebnis(L"", Befehl(L"Infos_Makro", {K(L"Datum, Zeit des Makrostarts"), R}));
        const std::optional<double> wert = DatumZeitWert(start);
        ASSERT_TRUE(wert) << zone << " " << testing::PrintToString(start);
        EXPECT_NEAR(*wert, common::DatumZeitSerie(common::LokaleZeitJetzt()), 2.0 / 86400.0) << zone;
    }
}
#endif

}  // namespace
}  // namespace tx::interpreter
