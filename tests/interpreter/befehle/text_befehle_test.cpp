// The text, number, assignment and test commands run as macro lines through the interpreter.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/datumzeit.h"
#include "interpreter/ablauf_fixture.h"
#include "interpreter/werte/zahlwerte.h"
#include "support/makrozeilen.h"
#include "support/zeitzone.h"

namespace tx::interpreter {

namespace {

using tx::test::Kw;
using tx::test::Lit;

const std::wstring S = L"\u00B7s\u00B7";  // source
const std::wstring R = L"\u00B7r\u00B7";  // result
const std::wstring N = L"\u00B7n\u00B7";  // a second value

// Places the separator T between arguments only, so an empty list gives "name()" and two arguments
// give one T. Z then turns the call into a macro line.
std::wstring AufrufZeile(const std::wstring& name, const std::vector<std::wstring>& args) {
    std::wstring z = name + L"(";
    for (size_t i = 0; i < args.size(); ++i) z += (i ? T : L"") + args[i];
    return Z(z + L")");
}

// A test fills werte, calls Ausfuehren and then reads ende. The snapshot is taken by the beiZeile
// hook while the macro thread still has its variables, so a test that installs its own hook has to
// call this one as well.
class TextBefehle : public Ablauf {
protected:
    // Reading with [] adds a default TVariable for a name the snapshot does not hold, so such a
    // name reads as an empty value.
    std::map<std::wstring, TVariable> ende;  // the variables as the closing line found them

    void SetUp() override {
        Ablauf::SetUp();
        beiZeile = [this](TMakroThread& th, int z) {
            // The cast comes before the subtraction, so an empty source gives -1 instead of
            // wrapping round. With five lines only z == 4 passes.
            if (z != static_cast<int>(th.Quelltext.size()) - 1) return;
            // Held until the hook returns, so the list cannot change under the loop by anyone
            // taking the same lock. The entries are copied and stay readable after the thread is
            // gone.
            LeseSperre s(th.Daten.SyncVariablen);
            for (const TVariable& v : th.Variablen) ende[v.Name] = v;
        };
    }

    // Runs the lines with ·s·, ·r· and ·n· declared and the given values set first.
    void Ausfuehren(const std::vector<std::wstring>& quelle, const std::vector<std::wstring>& texte = {}) {
        // Table tests run many macros in one fixture; without clearing, a run that never reaches
        // its closing line would show the values of the run before.
        ende.clear();
        zeilen.clear();
        Prg().Wiedergabe.Makros.clear();
        std::vector<std::wstring> davor = texte;
        // The declaration block goes behind the given texts, and its names must match S, R and N.
        for (const auto& z : {L"[Variablen<]", L"\u00B7s\u00B7", L"\u00B7r\u00B7", L"\u00B7n\u00B7", L"[>Variablen]"})
            davor.push_back(z);
        const int slot = Starten(Makrodatei(quelle, davor));
        // A failed ASSERT leaves only this function: the caller carries on and compares against an
        // empty ende.
        ASSERT_GE(slot, 0);
        ASSERT_TRUE(Ende(slot));
    }

    // Runs one line with the source in ·s· and returns what ·r· holds afterwards. Because ·r·
    // starts as "alt", a command that leaves its result alone can be told from one that stores an
    // empty text.
    std::wstring Ergebnis(const std::wstring& quelle, const std::wstring& zeile) {
        werte = {{S, quelle}, {R, L"alt"}, {N, L""}};
        Ausfuehren({zeile});
        return ende[R].Wert;
    }
};

TEST_F(TextBefehle, CommandLinesGiveTheirResults) {
    const struct {
        // The starting value of ·s·; empty where the line does not use it.
        const wchar_t* quelle;
        std::wstring zeile;
        const wchar_t* ergebnis;
    } faelle[] = {
        {L"ab cd", AufrufZeile(L"Strings_Suchen", {S, Lit(L"cd"), Lit(L"1"), Kw(L"Nein"), Kw(L"Ja"), R}), L"4"},
        {L"a\r\nb\r\ncx",
         AufrufZeile(L"Strings_Suchen", {S, Lit(L"x"), Lit(L"1"), Kw(L"Nein"), Kw(L"Nein"), Kw(L"Ja"), R}), L"3"},
        {L"a\tb", AufrufZeile(L"Strings_Suchen", {S, Kw(L"Tabulator"), Kw(L"leer"), Kw(L"Nein"), Kw(L"Nein"), R}),
         L"2"},
        {L"ab\r\ncde",
         AufrufZeile(L"Strings_Kopieren",
                     {S, Lit(L"2"), Lit(L"1"), Kw(L"Ende"), Kw(L"Ende"), Lit(L"0"), Kw(L"leer"), R}),
         L"cde"},
        {L"ab\r\ncde",
         AufrufZeile(L"Strings_L\u00F6schen",
                     {S, Lit(L"1"), Lit(L"2"), Lit(L"2"), Lit(L"1"), Lit(L"0"), Kw(L"leer"), R}),
         L"ade"},
        {L"x\ty\tz",
         AufrufZeile(L"Strings_Kopieren",
                     {S, Lit(L"3"), Lit(L"1"), Kw(L"Ende"), Kw(L"Ende"), Lit(L"0"), Kw(L"Tabulator"), R}),
         L"z"},
        {L"Abc123def", AufrufZeile(L"Strings_Ersetzen", {S, Kw(L"Ziffern"), Kw(L"leer"), Kw(L"Nein"), Kw(L"Nein"), R}),
         L"Abcdef"},
        {L"a\r\nb", AufrufZeile(L"Strings_Ersetzen", {S, Kw(L"Zeilenumbruch"), Lit(L";"), Kw(L"Nein"), Kw(L"Nein"), R}),
         L"a;b"},
        {L"a\rb", AufrufZeile(L"Strings_Ersetzen", {S, Kw(L"Chr(13)"), Kw(L"Tabulator"), Kw(L"Ja"), Kw(L"Nein"), R}),
         L"a\tb"},
        {L"abc", AufrufZeile(L"Strings_Ersetzen", {S, Kw(L"leer"), Lit(L"x"), Kw(L"Ja"), Kw(L"Nein"), R}), L"abc"},
        {L"abc", AufrufZeile(L"Strings_Einf\u00FCgen", {S, Lit(L"X"), Kw(L"Anh\u00E4ngen"), R}), L"abcX"},
        {L"abc", AufrufZeile(L"Strings_Einf\u00FCgen", {S, Kw(L"Zeilenumbruch"), Lit(L"2"), R}), L"a\r\nbc"},
        {L"--x--", AufrufZeile(L"Strings_Trimmen", {S, Lit(L"-"), Kw(L"Alle"), Lit(L"-"), Lit(L"1"), Kw(L"Ja"), R}),
         L"x-"},
        {L"xXax", AufrufZeile(L"Strings_Trimmen", {S, Lit(L"x"), Kw(L"Alle"), Kw(L"leer"), Lit(L"0"), Kw(L"Nein"), R}),
         L"ax"},
        {L"B\r\na\r\nb", AufrufZeile(L"Strings_Sortieren", {S, Kw(L"Dubletten l\u00F6schen"), R}), L"B\r\na\r\n"},
        {L"b\r\na", AufrufZeile(L"Strings_Sortieren", {S, Kw(L"Aufsteigend"), R}), L"a\r\nb\r\n"},
        {L"stra\u00DFe", AufrufZeile(L"Strings_GrossKleinschreibung", {S, Kw(L"Gross"), R}), L"STRA\u00DFE"},
        {L"abc", AufrufZeile(L"Strings_Pr\u00FCfsumme", {S, R}), L"900150983cd24fb0d6963f7d28e17f72"},
        {L"C:\\a\\b.txt", AufrufZeile(L"Strings_Dateinamen", {S, Kw(L"Erweiterung"), R}), L".txt\r\n"},
        {L"", AufrufZeile(L"Zahlen_Rechnen", {Kw(L"Addition"), Lit(L"1.5"), Kw(L"leer"), Lit(L"2,25"), Kw(L"leer"), R}),
         L"3,75"},
        {L"7", AufrufZeile(L"Zahlen_Rechnen", {Kw(L"Division"), S, Kw(L"leer"), Lit(L"2"), Kw(L"Nur Rest"), R}),
         L"0,5"},
        {L"", AufrufZeile(L"Zahlen_Rechnen", {Kw(L"Runden"), Lit(L"-2,5"), Kw(L"leer"), Lit(L"0"), Kw(L"Normal"), R}),
         L"-3"},
        // failures keep the result's old value
        {L"", AufrufZeile(L"Zahlen_Rechnen", {Kw(L"Division"), Lit(L"1"), Kw(L"leer"), Lit(L"0"), Kw(L"leer"), R}),
         L"alt"},
        {L"",
         AufrufZeile(L"Zahlen_Rechnen", {Kw(L"Quadratwurzel"), Lit(L"-1"), Kw(L"leer"), Kw(L"leer"), Kw(L"leer"), R}),
         L"alt"},
        {L"ab",
         AufrufZeile(L"Strings_L\u00F6schen",
                     {S, Lit(L"5"), Lit(L"1"), Kw(L"Ende"), Kw(L"Ende"), Lit(L"0"), Kw(L"leer"), R}),
         L"alt"},
        {L"abc", AufrufZeile(L"Strings_Suchen", {S, Lit(L"b"), R}), L"alt"},  // too few arguments
    };
    for (const auto& f : faelle) {
        // EXPECT lets the remaining rows run, and the printed line tells which one failed.
        EXPECT_EQ(Ergebnis(f.quelle, f.zeile), f.ergebnis) << testing::PrintToString(f.zeile);
    }
}

TEST_F(TextBefehle, NumberArgumentsNamingAVariableAfterTheirPointsAreResolvedAgain) {
    // ·s· holds the text "·n·" and not a number, so it takes a second lookup to reach 4; 4 * 2.5
    // is then stored as "10", without decimals.
    werte = {{S, L"\u00B7n\u00B7"}, {R, L""}, {N, L"4"}};
    Ausfuehren({AufrufZeile(L"Zahlen_Rechnen", {Kw(L"Multiplikation"), S, Kw(L"leer"), Lit(L"2.5"), Kw(L"leer"), R})});
    EXPECT_EQ(ende[R].Wert, L"10");
}

TEST_F(TextBefehle, AssignmentFromTextsLiteralsAndVariables) {
    // Text 1 is named Gruss and has two lines, which arrive joined by one line break with none at
    // the end.
    const std::vector<std::wstring> texte = {L"[Texte<]", L"[Text<1]", L"Gruss",   L"Hallo",
                                             L"Welt",     L"[1>Text]", L"[>Texte]"};
    werte = {{S, L"Quelle"}, {R, L""}, {N, L""}};
    // The delimited name is found although its case differs.
    Ausfuehren({AufrufZeile(L"Var_Zuweisen", {R, L"Text: " + Lit(L"gRUSS")}),
                AufrufZeile(L"Var_Zuweisen", {N, L"Text: Gruss"}), AufrufZeile(L"Var_Zuweisen", {S, L"Text: fehlt"})},
               texte);
    EXPECT_EQ(ende[R].Wert, L"Hallo\r\nWelt");
    EXPECT_EQ(ende[N].Wert, L"Hallo\r\nWelt");  // the first letter of a hand-written name counts
    // An unknown text name empties the variable; "Quelle" is not kept, unlike the results of
    // failing commands above.
    EXPECT_EQ(ende[S].Wert, L"");

    werte = {{S, L"Quelle"}, {R, L""}, {N, L""}};
    Ausfuehren({AufrufZeile(L"Var_Zuweisen", {R, S, Kw(L"Wert")}), AufrufZeile(L"Var_Zuweisen", {N, Lit(L"a\u00B7b")}),
                AufrufZeile(L"Var_Zuweisen", {S, Kw(L"x")})});
    EXPECT_EQ(ende[R].Wert, L"Quelle");
    // A single point inside a literal is plain text and starts no variable name.
    EXPECT_EQ(ende[N].Wert, L"a\u00B7b");
    EXPECT_EQ(ende[S].Wert, L"\u00ABx\u00BB");  // a keyword literal keeps its delimiters
}

TEST_F(TextBefehle, AssignmentReplacesWindowDataAndPictureOrCopiesThem) {
    werte = {{S, L"s"}, {R, L"r"}, {N, L""}};
    // Keeps the fixture's hook in alt and calls it for each line; otherwise ende would stay empty.
    beiZeile = [this, alt = beiZeile](TMakroThread& th, int z) {
        // werte supplies texts only, so the window title and picture are put into ·s· here, before
        // the assignments read them.
        if (z == 0) {
            TVariable v = WertVariable(S, L"mit Fenster");
            DatenSatzAusText(v.Fenster[FD_Titel], L"Titel");
            v.Bild = BildAusPixeln(2, 1, {1, 2});
            th.VariableSetzen(v);
        }
        alt(th, z);
    };
    // ·s· is overwritten last because the first two lines copy from it.
    Ausfuehren({AufrufZeile(L"Var_Zuweisen", {R, S, Kw(L"Bild")}),
                AufrufZeile(L"Var_Zuweisen", {N, S, Kw(L"Alles kopieren")}),
                AufrufZeile(L"Var_Zuweisen", {S, Lit(L"neu")})});
    EXPECT_EQ(ende[R].Wert, L"r");  // only the picture came over
    EXPECT_EQ(ende[R].Bild.Breite, 2);
    EXPECT_EQ(ende[N].Wert, L"mit Fenster");
    EXPECT_EQ(ende[N].Fenster[FD_Titel].Text, L"Titel");
    EXPECT_EQ(ende[S].Wert, L"neu");
    // Assigning a plain text replaces the whole variable: the picture goes and the window data
    // return to their defaults.
    EXPECT_TRUE(ende[S].Bild.Leer());
    EXPECT_EQ(ende[S].Fenster, TFensterDaten());
}

// "9" is less than "10" only when compared as numbers; as texts the order would be reversed. An
// invalid variable or test writes its message into the result instead of leaving "alt", and
// "Anzahl Zeichen" without a comparison stores the count itself.
TEST_F(TextBefehle, TestCommandStoresItsAnswer) {
    const struct {
        std::vector<std::wstring> args;  // all but the result
        const wchar_t* ergebnis;
    } faelle[] = {
        {{S, Kw(L"Wert"), Kw(L"kleiner"), Lit(L"10"), Kw(L"leer"), Kw(L"leer")}, L"Ja"},
        {{S, Kw(L"Wert"), Kw(L"gleich"), N, Kw(L"leer"), Kw(L"leer")}, L"Nein"},
        {{N, Kw(L"Wert"), Kw(L"leer"), Kw(L"leer"), Kw(L"leer"), Kw(L"leer")}, L"Ja"},
        {{S, Kw(L"Wert"), Kw(L"Anzahl Zeichen"), Kw(L"leer"), Kw(L"leer"), Kw(L"leer")}, L"1"},
        {{S, Kw(L"Titel"), Kw(L"leer"), Kw(L"leer"), Kw(L"leer"), Kw(L"leer")}, L"Ja"},
        {{S, Kw(L"Bild"), Kw(L"leer"), Kw(L"leer"), Kw(L"leer"), Kw(L"leer")}, L"Ja"},
        {{S, Kw(L"Bild"), Kw(L"gleich"), N, Kw(L"Bild"), Kw(L"leer")}, L"Ja"},
        {{S, Kw(L"Bild"), Kw(L"gleich"), Lit(L"x"), Kw(L"Bild"), Kw(L"leer")}, L"ung\u00FCltige Variable"},
        {{L"\u00B7fehlt\u00B7", Kw(L"Bild"), Kw(L"leer"), Kw(L"leer"), Kw(L"leer"), Kw(L"leer")},
         L"ung\u00FCltige Variable"},
        {{S, Kw(L"Bild"), Kw(L"kleiner"), N, Kw(L"Bild"), Kw(L"leer")}, L"ung\u00FCltige Pr\u00FCfung"},
        {{S, Kw(L"Wert"), Kw(L"ist Fenster"), Kw(L"leer"), Kw(L"leer"), Kw(L"leer")}, L"Nein"},
    };
    for (const auto& f : faelle) {
        werte = {{S, L"9"}, {R, L"alt"}, {N, L""}};
        std::vector<std::wstring> args = f.args;
        // The result variable is the command's last argument.
        args.push_back(R);
        Ausfuehren({AufrufZeile(L"Var_Pr\u00FCfen", args)});
        EXPECT_EQ(ende[R].Wert, f.ergebnis) << testing::PrintToString(args);
    }
}

#ifndef _WIN32
// «Datum, Zeit des Makrostarts» is the local time of the start, in every zone.
TEST_F(TextBefehle, MacroStartTimeIsLocalTime) {
    // POSIX zone strings count west as positive: "<+05>-5" is five hours ahead of UTC,
    // "<-0330>3:30" three and a half behind.
    for (const char* zone : {"UTC0", "<+05>-5", "<-0330>3:30"}) {
        // Lives through the macro run and the clock reading below, so both use the same zone.
        const test::Zeitzone z(zone);
        const std::wstring start = Ergebnis(L"", AufrufZeile(L"Infos_Makro", {Kw(L"Datum, Zeit des Makrostarts"), R}));
        const std::optional<double> wert = DatumZeitWert(start);
        // Must stop here if the text is no date, since the next line dereferences wert.
        ASSERT_TRUE(wert) << zone << " " << testing::PrintToString(start);
        // The values are in days, so the tolerance is two seconds for the time between start and
        // check. A UTC time would miss by 5/24, about 0.208, in the second zone.
        EXPECT_NEAR(*wert, common::DatumZeitSerie(common::LokaleZeitJetzt()), 2.0 / 86400.0) << zone;
    }
}
#endif

}  // namespace
}  // namespace tx::interpreter
