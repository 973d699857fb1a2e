// The debugger window's rules without a window: breakpoint texts, the fields, the variables table,
// picture scale, hints, the stop line and the state of a stop.
#include "shell/debugger/debugger.h"

#include <gtest/gtest.h>

#include "support/laufzeit.h"

namespace tx::shell {

namespace {

using namespace tx::interpreter;

// A number counts only with a comma directly on each side, and only when written without sign,
// leading zero or blank. The result is sorted and free of duplicates.
TEST(Haltepunkte, LesenNimmtNurKanonischeZahlenZwischenKommas) {
    struct Fall {
        const wchar_t* text;
        std::vector<int> zeilen;
    };
    // One comma may close a number and open the next, as in the second case. 2147483648 is one
    // above the largest int and is dropped rather than wrapped, while its valid neighbour is still
    // read.
    const Fall faelle[] = {
        {L"", {}},
        {L",3,17,", {3, 17}},
        {L",3,,17,", {3, 17}},
        {L",17,,3,,3,", {3, 17}},  // sorted, each once
        {L",0,", {0}},
        {L",03,,+3,,-3,, 3,,3 ,", {}},  // not as the thread writes them: the thread never stops there
        {L"3,17", {}},                  // no comma on one side
        {L"x,5,y", {5}},
        {L",2147483647,,2147483648,", {2147483647}},
        {L",,,", {}},
        {L",a,,1a,", {}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(HaltepunkteLesen(f.text), f.zeilen) << std::wstring(f.text).c_str();
}

TEST(Haltepunkte, SchreibenUndWiederLesen) {
    EXPECT_EQ(HaltepunkteSchreiben({}), L"");
    EXPECT_EQ(HaltepunkteSchreiben({2, 3}), L",2,,3,");
    EXPECT_EQ(HaltepunkteSchreiben({0, 12}), L",0,,12,");
    // 9 and 10 tell numeric order from text order, in which "10" would come first.
    const std::vector<int> zeilen{0, 9, 10, 99999};
    EXPECT_EQ(HaltepunkteLesen(HaltepunkteSchreiben(zeilen)), zeilen);
}

TEST(Haltepunkte, HunderttausendZeilenMitZehntausendHaltepunktenSindSchnell) {
    std::vector<int> zeilen;
    for (int i = 0; i < 100000; i += 10) zeilen.push_back(i);
    std::wstring text;
    std::vector<int> gelesen;
    // Both lambdas assign their result instead of appending, so the check below holds however
    // often they are run.
    const long long schreiben = test::KuerzesteLaufzeitMs([&] { text = HaltepunkteSchreiben(zeilen); });
    const long long lesen = test::KuerzesteLaufzeitMs([&] { gelesen = HaltepunkteLesen(text); });
    EXPECT_EQ(gelesen, zeilen);
    // Generous bounds for sanitizer builds; the benchmark measures the real figures.
    EXPECT_LT(schreiben, 100);
    EXPECT_LT(lesen, 100);
}

TEST(DebugFelder, DreissigFelderInIhrerOrdnungMitIhrenEintraegen) {
    // An assertion that ends the test, because the checks below index up to 29.
    ASSERT_EQ(kDebugFelder.size(), 30u);
    EXPECT_EQ(std::wstring(kDebugFelder[0].Name), L"Wert");
    EXPECT_EQ(kDebugFelder[0].Eintrag, kFeldWert);
    EXPECT_EQ(kDebugFelder[1].Eintrag, kFeldBild);
    // The window-data fields follow in the order of the window data.
    for (int i = 2; i < 30; ++i) EXPECT_EQ(kDebugFelder[static_cast<size_t>(i)].Eintrag, i - 2);
    EXPECT_EQ(std::wstring(kDebugFelder[13].Name), L"H\u00F6he");
    EXPECT_EQ(kDebugFelder[13].Eintrag, FD_Hoehe);
    EXPECT_EQ(std::wstring(kDebugFelder[18].Name), L"Freigeschaltet");
    EXPECT_EQ(kDebugFelder[18].Eintrag, FD_Enabled);
    EXPECT_EQ(std::wstring(kDebugFelder[29].Name), L"FensterGr\u00F6\u00DFe");
    EXPECT_EQ(kDebugFelder[29].Eintrag, FD_FensterGroesse);
}

// The second variable has the text "[Bild]" as its plain value and no title, which lets a test
// tell a value that merely looks like a picture from a real picture cell.
std::vector<TVariable> Variablen() {
    std::vector<TVariable> v(3);
    v[0].Name = L"\u00B7a\u00B7";
    v[0].Wert = L"eins";
    v[0].Fenster[FD_Titel].Text = L"Editor";
    v[1].Name = L"\u00B7b\u00B7";
    v[1].Wert = L"[Bild]";
    v[2].Name = L"\u00B7c\u00B7";
    v[2].Wert = L"drei";
    v[2].Fenster[FD_Titel].Text = L"Notizen";
    return v;
}

// Builds the 30 ticks from positions in kDebugFelder, not from FD_ constants: 0 is "Wert", 1
// "Bild" and 3 "Titel".
std::vector<bool> Felder(std::initializer_list<int> an) {
    std::vector<bool> f(30);
    for (int i : an) f[static_cast<size_t>(i)] = true;
    return f;
}

TEST(VariablenTabelle, GewaehlteVariablenMitGewaehltenFeldern) {
    // "Wert", "Titel", "Bild" ticked: the columns follow the list's order.
    const VariablenTabelle t = VariablenTabelleBauen(Variablen(), {true, false, true}, Felder({0, 1, 3}));
    // A header row plus two ticked variables makes 3 rows; a name column plus three fields makes 4
    // columns. The unticked middle variable leaves no gap.
    ASSERT_EQ(t.Zeilen(), 3);
    ASSERT_EQ(t.Spalten(), 4);
    EXPECT_EQ(t.Zellen[0], (std::vector<std::wstring>{L"", L"Wert", L"Bild", L"Titel"}));
    EXPECT_EQ(t.Zellen[1], (std::vector<std::wstring>{L"\u00B7a\u00B7", L"eins", L"[Bild]", L"Editor"}));
    EXPECT_EQ(t.Zellen[2], (std::vector<std::wstring>{L"\u00B7c\u00B7", L"drei", L"[Bild]", L"Notizen"}));
    EXPECT_TRUE(t.IstBildZelle(1, 2));
    EXPECT_FALSE(t.IstBildZelle(0, 2));  // the header
    EXPECT_FALSE(t.IstBildZelle(1, 1));
}

// Whether a cell holds a picture depends on the field of its column, not on its text: "[Bild]"
// under "Wert" remains text.
TEST(VariablenTabelle, EinWertBildBleibtText) {
    const VariablenTabelle t = VariablenTabelleBauen(Variablen(), {false, true, false}, Felder({0}));
    ASSERT_EQ(t.Zeilen(), 2);
    EXPECT_EQ(t.Zelle(1, 1), L"[Bild]");
    EXPECT_FALSE(t.IstBildZelle(1, 1));
}

TEST(VariablenTabelle, ImmerMindestensZweiZeilenUndSpalten) {
    struct Fall {
        const char* name;
        std::vector<bool> variablen, felder;
        int zeilen, spalten;
    };
    // Two ticked fields plus the name column give 3 columns, even with no variable ticked. One
    // variable without fields would need only one column but gets 2. Five ticks for three
    // variables give 1 + 3 = 4 rows, so surplus ticks are ignored.
    const Fall faelle[] = {
        {"nichts gewaehlt", {}, Felder({0, 3}), 2, 3},
        {"keine Felder", {true, false, false}, Felder({}), 2, 2},
        {"mehr Haken als Variablen", {true, true, true, true, true}, Felder({0}), 4, 2},
    };
    for (const Fall& f : faelle) {
        const VariablenTabelle t = VariablenTabelleBauen(Variablen(), f.variablen, f.felder);
        EXPECT_EQ(t.Zeilen(), f.zeilen) << f.name;
        EXPECT_EQ(t.Spalten(), f.spalten) << f.name;
    }
    // Without a ticked variable not even the header row is filled.
    EXPECT_EQ(VariablenTabelleBauen(Variablen(), {}, Felder({0})).Zelle(0, 1), L"");
}

TEST(VariablenTabelle, TausendVariablenMitDreissigFeldernSindSchnell) {
    std::vector<TVariable> v(1000);
    for (size_t i = 0; i < v.size(); ++i) {
        v[i].Name = L"\u00B7v" + std::to_wstring(i) + L"\u00B7";
        v[i].Wert = std::to_wstring(i);
    }
    VariablenTabelle t;
    const long long ms = test::KuerzesteLaufzeitMs(
        [&] { t = VariablenTabelleBauen(v, std::vector<bool>(1000, true), std::vector<bool>(30, true)); });
    EXPECT_EQ(t.Zeilen(), 1001);
    EXPECT_EQ(t.Spalten(), 31);
    // Row 0 is the header, so row 1000 holds the variable with index 999; column 1 is "Wert".
    EXPECT_EQ(t.Zelle(1000, 1), L"999");
    EXPECT_LT(ms, 500);
}

TEST(DebugZeichnen, BildMassstabHinweisUndZeile) {
    // The smaller of the two ratios scales both sides: 100/200 = 0.5 and 100/100 = 1, so 200 x 100
    // becomes 100 x 50. In the 64 x 24 cell the height decides, and 3 x 3 grows eightfold to 24 x
    // 24. A zero side in the picture or the cell gives 0 x 0.
    EXPECT_EQ(BildInZelle(100, 100, 200, 100), (Groesse{100, 50}));
    EXPECT_EQ(BildInZelle(100, 100, 50, 50), (Groesse{100, 100}));  // small pictures grow
    EXPECT_EQ(BildInZelle(64, 24, 3, 3), (Groesse{24, 24}));
    EXPECT_EQ(BildInZelle(100, 100, 0, 50), (Groesse{0, 0}));
    EXPECT_EQ(BildInZelle(0, 100, 10, 10), (Groesse{0, 0}));

    // Exactly 1000 characters pass unchanged. Anything longer is cut to 1000 and gets three dots,
    // hence 1003.
    EXPECT_EQ(HinweisKuerzen(std::wstring(1000, L'x')).size(), 1000u);
    const std::wstring lang = HinweisKuerzen(std::wstring(1500, L'x'));
    EXPECT_EQ(lang.size(), 1003u);
    EXPECT_EQ(lang.substr(1000), L"...");

    // The second argument is the number of lines; the result is held between 0 and that number
    // minus 1. With no lines there is no valid index, and the result is -1.
    EXPECT_EQ(ZeileBegrenzen(5, 1), 0);
    EXPECT_EQ(ZeileBegrenzen(-3, 4), 0);
    EXPECT_EQ(ZeileBegrenzen(2, 4), 2);
    EXPECT_EQ(ZeileBegrenzen(0, 0), -1);
}

TEST(DebugStopp, EreignisseJeZustand) {
    // One row per event: the state before it, the expected answer, and whether the stop still
    // counts as shown afterwards.
    struct Fall {
        const char* name;
        bool gezeigt, angekuendigt;
        DebugEreignis ereignis;
        DebugAntwort antwort;
        bool danachGezeigt;
    };
    using E = DebugEreignis;
    // Continuing and aborting give the same answer except for the last flag, which only the abort
    // sets.
    const DebugAntwort nichts{}, zeigen{true}, verbergen{false, true}, weiter{false, true, true, true, false},
        abbruch{false, true, true, true, true};
    // A closing event lets the thread go on only if the stop is both shown and announced; if
    // either is missing, the window is just hidden. Showing needs the announcement, and repeating
    // it for a stop already on screen loads the data again. After every closing event the stop no
    // longer counts as shown.
    const Fall faelle[] = {
        {"angekuendigter Stopp zeigt", false, true, E::Zeigen, zeigen, true},
        {"wParam 1 ohne Ankuendigung tut nichts", false, false, E::Zeigen, nichts, false},
        {"wParam 1 bei gezeigtem Stopp laedt neu", true, true, E::Zeigen, zeigen, true},
        {"anderer wParam schliesst den Stopp", true, true, E::AndererWParam, weiter, false},
        {"WM_CLOSE schliesst den Stopp", true, true, E::FensterSchliessen, weiter, false},
        {"Weiter", true, true, E::Weiter, weiter, false},
        {"Abbrechen", true, true, E::Abbrechen, abbruch, false},
        {"WM_CLOSE ohne Stopp verbirgt nur", false, false, E::FensterSchliessen, verbergen, false},
        {"anderer wParam ohne Stopp verbirgt nur", false, false, E::AndererWParam, verbergen, false},
        {"vor dem ersten Zeigen angekuendigt", false, true, E::FensterSchliessen, verbergen, false},
        {"Thread schon weitergelaufen", true, false, E::Weiter, verbergen, false},
        {"Abbrechen ohne Stopp", false, false, E::Abbrechen, verbergen, false},
    };
    for (const Fall& f : faelle) {
        // The call changes this flag through its argument, so it works on a copy of the constant
        // table entry.
        bool gezeigt = f.gezeigt;
        EXPECT_EQ(DebugEreignisBehandeln(gezeigt, f.angekuendigt, f.ereignis), f.antwort) << f.name;
        EXPECT_EQ(gezeigt, f.danachGezeigt) << f.name;
    }
}

}  // namespace

}  // namespace tx::shell
