// Control flow run by the interpreter against the fake clock: loops, blocks,
// play positions and conditions, seen through the lines the loop dispatches.
#include <map>

#include "interpreter/kern/bloecke.h"
#include "interpreter/ablauf_fixture.h"

namespace tx::interpreter {

namespace {

// Builds small macros as lists of source lines, runs them through the interpreter's loop and
// checks which line indexes were dispatched, in exact order or by count. The helpers compose the
// command lines; the fixture's Lauf runs a list and hands back the indexes, counted from zero
// within that list. A "begin" line leaves no entry, so an expected list shows only the lines that
// ran a command. A test that runs more than one macro clears the recorded lines and the list of
// macros before each run. The first two tests need no run: they call the block search and the
// interval conversion directly.
std::wstring Arbeit(const std::wstring& name) {
    return Z(L"Var_Zuweisen(\u00B7a\u00B7" + T + L"\u2039" + name + L"\u203A)");
}
// The third argument stays «leer» here; the interval form of the same command puts its unit in
// that place.
std::wstring Anzahl(int n) {
    return Z(L"Wiederholungen(\u00ABAnzahl\u00BB" + T + L"\u2039" + std::to_wstring(n) + L"\u203A" + T +
             L"\u00ABleer\u00BB)");
}
const std::wstring Begin = Z(L"begin");
const std::wstring End = Z(L"end");

TEST(BlockEnde, PaareMitVerschachtelungUndKommentarbloecken) {
    const std::vector<std::wstring> q = {
        Anzahl(2),                 // 0
        Begin,                     // 1
        Z(L"\u201E"),              // 2  comment block opens
        Arbeit(L"x"),              // 3
        Z(L"\u201C"),              // 4
        Anzahl(2),                 // 5
        L"[0000000000]    begin",  // 6
        Arbeit(L"y"),              // 7
        L"[0000000000]    end ",   // 8  trailing blank
        End + L"\u0081",           // 9  state character
        Arbeit(L"z"),              // 10
    };
    struct Fall {
        int Zeile, Ende;
    };
    // From 0 the search passes over the comment block, and the end at 8 closes only the inner
    // begin at 6, so the answer is 9. From 7 the next unmatched end is 8; from 3, inside the
    // comment block, it is the closing mark at 4. A start on a closing line (4, 9) or with nothing
    // left to close (10) gives the start itself, so a caller cannot tell these two cases apart by
    // the result.
    for (const Fall f : {Fall{0, 9}, Fall{5, 8}, Fall{7, 8}, Fall{3, 4}, Fall{4, 4}, Fall{10, 10}, Fall{9, 9}})
        EXPECT_EQ(BlockEndeErmitteln(q, f.Zeile), f.Ende) << "Zeile " << f.Zeile;
    // A block that is never closed has no end.
    EXPECT_EQ(BlockEndeErmitteln({Anzahl(1), Begin, Arbeit(L"x")}, 0), 0);
}

TEST(Intervall, StundenRechnenIn64Bit) {
    // 700 * 3,600,000 exceeds 2,147,483,647, so the multiplication itself has to be done in 64
    // bits; widening a finished int product would come too late.
    EXPECT_EQ(IntervallMillisekunden(700, L"Stunden"), 2520000000LL);
    EXPECT_EQ(IntervallMillisekunden(-3, L"Minuten"), -180000LL);
    EXPECT_EQ(IntervallMillisekunden(5, L"Sekunden"), 5000LL);
    EXPECT_EQ(IntervallMillisekunden(5, L"sekunden"), 5LL);  // the loop compares the unit exactly
}

TEST_F(Ablauf, AnzahlSchleifenLaufenSoOftWieVerlangt) {
    for (int n : {0, 1, 3}) {
        // Each count starts from an empty record, so the passes of an earlier n are not added to
        // this one.
        zeilen.clear();
        Prg().Wiedergabe.Makros.clear();
        const std::vector<int> z = Lauf({Anzahl(n), Begin, Arbeit(L"x"), End, Arbeit(L"danach")});
        EXPECT_EQ(std::count(z.begin(), z.end(), 2), n) << n;
        // back() on an empty vector is undefined, so the test stops here if nothing was
        // dispatched.
        ASSERT_FALSE(z.empty());
        EXPECT_EQ(z.back(), 4) << n;
    }
}

TEST_F(Ablauf, VerschachtelteSchleifenKehrenZuIhremKopfZurueck) {
    const std::vector<int> z =
        Lauf({Anzahl(2), Begin, Anzahl(3), Begin, Arbeit(L"innen"), End, Arbeit(L"aussen"), End});
    // 2 outer passes times 3 inner ones. The inner counter has to start anew when its header is
    // reached in the second outer pass; a counter left used up would give 3.
    EXPECT_EQ(std::count(z.begin(), z.end(), 4), 6);
    EXPECT_EQ(std::count(z.begin(), z.end(), 6), 2);
    EXPECT_EQ(z.back(), 0);  // the last evaluation of the outer header ends it
}

TEST_F(Ablauf, IntervallSchleifeJenseitsVon32BitMillisekunden) {
    // The clock starts beyond 32 bits. Cut to 32 bits it would read 123, and a loop that kept its
    // start time that way would measure from a wrong moment.
    host.Jetzt = (int64_t{1} << 32) + 123;
    // The passes begin after 0, 500, 1000 and 1500 ms. At 2000 ms the header ends the loop, so
    // reaching the limit exactly already counts as over.
    const std::vector<int> z =
        Lauf({Z(L"Wiederholungen(\u00ABIntervall\u00BB" + T + L"\u20392\u203A" + T + L"\u00ABSekunden\u00BB)"), Begin,
              Zeile(L"0000000500", L"Var_Zuweisen(\u00B7a\u00B7" + T + L"\u2039x\u203A)"), End});
    // Each pass of the body costs 500 ms: two seconds hold four passes.
    EXPECT_EQ(std::count(z.begin(), z.end(), 3), 4);
}

TEST_F(Ablauf, BisVariableTestetVorJedemDurchlauf) {
    werte[L"\u00B7a\u00B7"] = L"1";
    werte[L"\u00B7b\u00B7"] = L"1";
    std::vector<int> z =
        Lauf({Z(L"Wiederholungen(\u00ABBisVariable\u00BB" + T + L"\u00B7a\u00B7" + T + L"\u00B7b\u00B7)"), Begin,
              Arbeit(L"x"), End});
    // The variables are equal before the run, so the first test of the header ends the loop; a
    // test placed after the body would have added index 2.
    EXPECT_EQ(z, (std::vector<int>{0}));
}

TEST_F(Ablauf, AufgerufenerBlockKehrtAuchVonEinemEndeMitLeerzeichenOderZustandszeichenZurueck) {
    // The three forms differ only behind the word. Comparing the whole text with "end" would miss
    // two of them, and the call would not find its way back.
    for (const std::wstring& ende : {End, End + L" ", End + L"\u0081"}) {
        zeilen.clear();
        Prg().Wiedergabe.Makros.clear();
        const std::vector<int> z = Lauf({
            Z(L"WiedergabeBlock\u0081(\u00ABErstellen\u00BB" + T + L"\u2039B\u203A" + T +
              L"\u00AB\u00DCberspringen\u00BB)"),
            Begin,
            Arbeit(L"im Block"),
            ende,
            Z(L"WiedergabeBlock(\u00ABGeheZu\u00BB" + T + L"\u2039B\u203A)"),
            Arbeit(L"nach dem Aufruf"),
            Z(L"WiedergabeBlock(\u00ABGeheZu\u00BB" + T + L"\u2039B\u203A)"),
        });
        EXPECT_EQ(z, (std::vector<int>{0, 4, 2, 3, 5, 6, 2, 3}));
    }
}

TEST_F(Ablauf, BlockOhneUeberspringenLaeuftAnOrtUndSeinEndeFuehrtNirgendwohin) {
    const std::vector<int> z =
        Lauf({Z(L"WiedergabeBlock\u0081(\u00ABErstellen\u00BB" + T + L"\u2039B\u203A" + T + L"\u00ABleer\u00BB)"),
              Begin, Arbeit(L"x"), End, Arbeit(L"y")});
    // The end at 3 is missing from the list: with no call to return from, it does nothing and the
    // loop walks on to 4.
    EXPECT_EQ(z, (std::vector<int>{0, 2, 4}));
}

TEST_F(Ablauf, WiedergabepositionSpringtUndKehrtZurueck) {
    const std::vector<int> z = Lauf({
        Z(L"WiedergabePosition(\u00ABGeheZu\u00BB" + T + L"\u2039P\u203A)"),          // 0
        Arbeit(L"uebersprungen"),                                                     // 1
        Z(L"WiedergabePosition(\u00ABSetzen\u00BB" + T + L"\u2039P\u203A)"),          // 2 never runs
        Arbeit(L"hinter der Marke"),                                                  // 3
        Z(L"WiedergabePosition(\u00ABZur\u00FCck\u00BB" + T + L"\u00ABleer\u00BB)"),  // 4
        Z(L"WiedergabePosition(\u00ABGeheZu\u00BB" + T + L"\u2039Fehlt\u203A)"),      // 5 not found
    });
    EXPECT_EQ(z, (std::vector<int>{0, 3, 4, 1, 3, 4, 5}));
}

// A body for rows that no line of the macros below reaches.
void NieErreicht(TMakroThread&, const std::wstring&) { ADD_FAILURE() << "a row added for the test ran"; }

TEST_F(Ablauf, BloeckeUndSchleifenFindenIhreZeilenNachIhrerArtNichtNachIhrerLage) {
    // The program's rows in their order, with an added row above each of them:
    // every row stands elsewhere, and so do the two "end" rows.
    const Befehlssatz& programm = Befehlssatz::Programm();
    // Program row i lands at 2i + 1, for example row 3 at 7. Code that relied on a fixed row
    // number would meet an added row or the wrong command.
    std::vector<BefehlsZeile> tabelle;
    for (int i = 0; i < programm.Laenge(); ++i) {
        tabelle.push_back({BefehlsZeile::Name, L"Test_Zusatz", nullptr, NieErreicht});
        tabelle.push_back(programm.Zeile(i));
    }
    const Befehlssatz verschoben(tabelle);

    const std::wstring aufruf = Z(L"WiedergabeBlock(\u00ABGeheZu\u00BB" + T + L"\u2039B\u203A)");
    // The second macro puts a loop inside the called block: its end at 5 must lead back to the
    // loop header, the one at 6 to the caller.
    const std::vector<std::vector<std::wstring>> makros = {
        {Anzahl(2), Begin, Anzahl(3), Begin, Arbeit(L"innen"), End, Arbeit(L"aussen"), End},
        {Z(L"WiedergabeBlock\u0081(\u00ABErstellen\u00BB" + T + L"\u2039B\u203A" + T +
           L"\u00AB\u00DCberspringen\u00BB)"),
         Begin, Anzahl(2), Begin, Arbeit(L"im Block"), End, End, aufruf, Arbeit(L"nach dem Aufruf"), aufruf},
    };
    // Kept as a copy, because the hook set below calls it; calling host.BeimStart from inside
    // would call the new hook again.
    const auto start = host.BeimStart;
    for (const std::vector<std::wstring>& makro : makros) {
        std::vector<int> laeufe[2];
        for (const Befehlssatz* befehle : {&programm, &verschoben}) {
            zeilen.clear();
            Prg().Wiedergabe.Makros.clear();
            // The hook holds befehle by reference, so Lauf has to run within this iteration. It
            // swaps the command table after the fixture's own start work.
            host.BeimStart = [&](TMakroThread& t) {
                start(t);
                t.Befehle = befehle;
            };
            // The comparison serves as the index: 0 for the program's table, 1 for the shifted
            // one.
            laeufe[befehle == &verschoben] = Lauf(makro);
        }
        EXPECT_EQ(laeufe[1], laeufe[0]);
        // Each macro passes an "end" line more than once.
        EXPECT_GT(laeufe[0].size(), makro.size());
    }
}

// The texts enter the command line unchanged, marks included, so a case sets the form of each
// argument as well as its content. Wert is what ·a· holds before the run.
struct WennFall {
    const char* Name;
    std::wstring Wert, Feld, Nicht, Option, Vergleich;
    bool Blockläuft;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WennFall; otherwise a failure prints the parameter's raw bytes.
void PrintTo(const WennFall& f, std::ostream* os) { *os << f.Name; }

// WithParamInterface adds GetParam to a fixture that already has its own base, where TestWithParam
// could not be used.
class Bedingung : public Ablauf, public ::testing::WithParamInterface<WennFall> {};

TEST_P(Bedingung, UeberspringtDenBlockWennSieNichtGilt) {
    const WennFall& f = GetParam();
    werte[L"\u00B7a\u00B7"] = f.Wert;
    const std::vector<int> z =
        Lauf({Z(L"Var_Wenn_Dann(\u00B7a\u00B7" + T + f.Feld + T + f.Nicht + T + f.Option + T + f.Vergleich + L")"),
              Begin, Arbeit(L"dann"), End, Arbeit(L"danach")});
    EXPECT_EQ(std::count(z.begin(), z.end(), 2), f.Blockläuft ? 1 : 0);
    EXPECT_EQ(z.back(), 4);
}

// The picture cases show that «Nicht» does not turn an unknown variable into a match, while two
// empty pictures count as equal. The names become parts of the test names, so they must be unique
// and use only ASCII letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Bedingung,
    ::testing::Values(WennFall{"Ohne_Option_ignoriert_Grossklein", L"abc", L"\u00ABWert\u00BB", L"\u00ABleer\u00BB",
                               L"\u00ABleer\u00BB", L"\u2039ABC\u203A", true},
                      WennFall{"Mit_Option_beachtet_Grossklein", L"abc", L"\u00ABWert\u00BB", L"\u00ABleer\u00BB",
                               L"\u00ABGro\u00DFKleinschreibung\u00BB", L"\u2039ABC\u203A", false},
                      WennFall{"Ungleich", L"abc", L"\u00ABWert\u00BB", L"\u00ABleer\u00BB", L"\u00ABleer\u00BB",
                               L"\u2039abd\u203A", false},
                      WennFall{"Nicht_kehrt_um", L"abc", L"\u00ABWert\u00BB", L"\u00ABNicht\u00BB", L"\u00ABleer\u00BB",
                               L"\u2039abd\u203A", true},
                      WennFall{"Bild_mit_unbekannter_Variable_gilt_nie", L"", L"\u00ABBild\u00BB", L"\u00ABNicht\u00BB",
                               L"\u00ABleer\u00BB", L"\u00B7gibtsnicht\u00B7", false},
                      WennFall{"Leere_Bilder_sind_gleich", L"", L"\u00ABBild\u00BB", L"\u00ABleer\u00BB",
                               L"\u00ABleer\u00BB", L"\u00B7b\u00B7", true}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Ablauf, StoppOhneDateiBeendetDasEigeneMakro) {
    const std::vector<int> z = Lauf({Z(L"Makro_Wiedergabe(\u00ABStopp\u00BB" + T + L"\u00ABleer\u00BB" + T +
                                       L"\u00ABleer\u00BB" + T + L"\u00ABNein\u00BB)"),
                                     Arbeit(L"nie")});
    // The stop has to take effect before the loop moves on, or index 1 would follow.
    EXPECT_EQ(z, (std::vector<int>{0}));
}

}  // namespace
}  // namespace tx::interpreter
