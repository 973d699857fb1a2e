// The two panels of window criteria: their lines, masks and messages, the shared list filler and key
// filter, lines read back; and what the interpreter makes of the lines the window panels write.
#include <gtest/gtest.h>

#include "common/befehlszeile.h"
#include "common/deutsch.h"
#include "common/notation.h"
#include "interpreter/fakehost.h"
#include "interpreter/fenster/fenster_befehle_tabellen.h"
#include "interpreter/fenster/fenster_geometrie.h"
#include "interpreter/fenster/detailsuche.h"
#include "panels/fenster/panel_fenster.h"
#include "support/makrozeilen.h"
#include "test_panel_host.h"

namespace tx::panels {

namespace {

using test::Kw;
using test::Lit;
using test::Var;
using test::Zeile;

const PanelBeschreibung& Suche() { return FensterSuchenDetailsBeschreibung(); }
const PanelBeschreibung& Pause() { return PauseFensterEreignisBeschreibung(); }

// 34 arguments of a search: the criteria by position, then the rest.
std::vector<std::wstring> SuchArgumente(const std::vector<std::pair<int, std::wstring>>& kriterien,
                                        const std::wstring& ergebnis, const std::wstring& gross,
                                        const std::wstring& genau, const std::wstring& wiederholen,
                                        const std::wstring& timeOut, const std::wstring& alle) {
    // The 28 criteria come first, blank unless given, and the 6 texts below bring the list to 34.
    // The index of a pair must lie in 0 to 27; if one occurs twice, the later pair wins.
    std::vector<std::wstring> a(28);
    for (const auto& [i, k] : kriterien) a[static_cast<size_t>(i)] = k;
    a.insert(a.end(), {ergebnis, gross, genau, wiederholen, timeOut, alle});
    return a;
}

const std::wstring E = Var(L"Editor");

}  // namespace

TEST(PanelKriterien, ZeilenUndMeldungen) {
    TestPanelHost host;
    // Both variables used as input below are made known to the host before any line is built.
    host.VariablenListe = {E, Var(L"h")};
    const std::wstring nein = Kw(L"Nein");
    struct Fall {
        const PanelBeschreibung* b;
        std::vector<std::pair<std::wstring, std::wstring>> werte;
        std::wstring zeile;  // empty: refused
        std::vector<std::wstring> meldungen;
    };
    // With every exact box ticked the mask has bits 0 to 27 set, which is 2^28 - 1 = 268435455.
    std::vector<std::pair<std::wstring, std::wstring>> alleGenau = {{L"cmbxErgebnis", E}};
    for (const Kriterium& k : Kriterien()) alleGenau.push_back({GenauName(k), L"1"});
    // Every criterion gets "1x", but a message is expected for the numeric ones alone, in the
    // order of Kriterien(). No result variable is set either, so its message leads the list.
    std::vector<std::pair<std::wstring, std::wstring>> alleZahlenFalsch;
    std::vector<std::wstring> alleZahlenMeldungen = {
        L"Sie m\u00FCssen eine Variable w\u00E4hlen, in der das Suchergebnis gespeichert werden soll."};
    for (const Kriterium& k : Kriterien()) {
        alleZahlenFalsch.push_back({k.Name, L"1x"});
        if (k.Art == KriteriumArt::Zahl)
            alleZahlenMeldungen.push_back(std::wstring(k.Label) + L" muss als Integer (Ganzzahl) angegeben werden.");
    }
    // The event wait refuses the same input with the same messages, preceded by the one for its
    // own unset event.
    std::vector<std::wstring> pauseMeldungen = alleZahlenMeldungen;
    pauseMeldungen.insert(pauseMeldungen.begin(),
                          L"Sie m\u00FCssen ein Ereignis w\u00E4hlen, auf dessen Eintreten gewartet werden soll.");
    // Criterion i owns bit i of both masks. Klasse is index 2, so its box alone gives «4»; Titel
    // at index 1 and Klasse together give 2 + 4 = «6». The time-out is normalised as well: "007"
    // is written as 7, and "12s", which is no number, as 0.
    const Fall faelle[] = {
        {&Suche(),
         {{L"cmbxKlasse", L"Notepad"},
          {L"cmbxSichtbar", Kw(L"Ja")},
          {L"chbxKlasseGrossKlein", L"1"},
          {L"chbxKlasseGenau", L"1"},
          {L"cmbxErgebnis", E},
          {L"chbxWiederholung", L"1"},
          {L"editTimeOut", L"10"}},
         L"[0000000000]  Fenster_Suchen_Details(\u201A \u201A \u2039Notepad\u203A\u201A \u201A \u201A \u201A \u201A "
         L"\u201A \u201A \u201A \u201A \u201A \u201A \u201A \u201A \u201A \u201A \u00ABJa\u00BB\u201A \u201A \u201A "
         L"\u201A \u201A \u201A \u201A \u201A \u201A \u201A \u201A "
         L"\u00B7Editor\u00B7\u201A \u00AB4\u00BB\u201A \u00AB4\u00BB\u201A \u00ABJa\u00BB\u201A 10\u201A "
         L"\u00ABNein\u00BB)",
         {}},
        // Text criteria: wrapped, except «leer», a variable and the empty text; case mask of Titel and Klasse.
        {&Suche(),
         {{L"cmbxTitel", L"Rechner"},
          {L"cmbxKlasse", Kw(L"leer")},
          {L"cmbxExeName", Var(L"h")},
          {L"cmbxHandle", Var(L"h")},
          {L"cmbxFensterGroesse", L"Riesig"},
          {L"chbxTitelGrossKlein", L"1"},
          {L"chbxKlasseGrossKlein", L"1"},
          {L"cmbxErgebnis", E},
          {L"editTimeOut", L"12s"},
          {L"chbxAlleFenster", L"1"}},
         Zeile(L"Fenster_Suchen_Details",
               SuchArgumente({{0, Var(L"h")}, {1, Lit(L"Rechner")}, {2, Kw(L"leer")}, {26, Var(L"h")}, {27, L"Riesig"}},
                             E, Kw(L"6"), Kw(L"0"), nein, L"0", Kw(L"Ja"))),
         {}},
        {&Suche(),
         alleGenau,
         Zeile(L"Fenster_Suchen_Details", SuchArgumente({}, E, Kw(L"0"), Kw(L"268435455"), nein, L"0", nein)),
         {}},
        {&Suche(),
         {{L"cmbxErgebnis", E}, {L"editTimeOut", L"007"}},
         Zeile(L"Fenster_Suchen_Details", SuchArgumente({}, E, Kw(L"0"), Kw(L"0"), nein, L"7", nein)),
         {}},
        {&Suche(),
         {{L"cmbxHandle", L"12a"}, {L"cmbxErgebnis", E}},
         L"",
         {L"Handle muss als Integer (Ganzzahl) angegeben werden."}},
        {&Suche(), alleZahlenFalsch, L"", alleZahlenMeldungen},
        {&Pause(), alleZahlenFalsch, L"", pauseMeldungen},
        {&Pause(),
         {{L"cmbxEreignis", Kw(L"Close")}, {L"cmbxTitel", L"Rechner"}, {L"cmbxErgebnis", E}, {L"editTimeOut", L"5"}},
         [&] {
             // The event goes in front of the 28 criteria, and result, case mask, exact mask and
             // time-out follow, which makes 33 arguments. The title is set at index 1 before the
             // event is inserted and so ends up at index 2.
             std::vector<std::wstring> a(28);
             a[1] = Lit(L"Rechner");
             a.insert(a.begin(), Kw(L"Close"));
             a.insert(a.end(), {E, Kw(L"0"), Kw(L"0"), L"5"});
             return Zeile(L"Pause_FensterEreignis", a);
         }(),
         {}},
    };
    for (const Fall& f : faelle) {
        PanelState st = Anfangszustand(*f.b);
        for (const auto& [n, w] : f.werte) st.Setzen(n, w);
        const BauErgebnis e = BefehlErstellen(*f.b, st, BauKontext{host});
        // An empty expected line stands for a refusal, so success and a non-empty expectation must
        // agree.
        EXPECT_EQ(e.Ok, !f.zeile.empty()) << S(f.zeile);
        if (e.Ok) EXPECT_EQ(e.Text, f.zeile);
        EXPECT_EQ(e.Meldungen, f.meldungen) << S(f.zeile);
        // Blank arguments count too: a search has 28 + 6 = 34, an event wait 1 + 28 + 4 = 33.
        if (e.Ok) EXPECT_EQ(common::ParameterZerlegen(e.Text, L"\u201A", true).size(), f.b == &Pause() ? 33u : 34u);
    }
}

TEST(PanelKriterien, ListenUndTastenfilter) {
    TestPanelHost host;
    // Listed out of order on purpose of the check: the lists below are expected with A before b.
    host.VariablenListe = {Var(L"b"), Var(L"A")};
    const std::vector<std::wstring> vars = {Var(L"A"), Var(L"b")};
    // Fixed entries come first and the variables follow; the fixed list is taken by value so it
    // can be extended and returned.
    const auto mit = [&vars](std::vector<std::wstring> fest) {
        fest.insert(fest.end(), vars.begin(), vars.end());
        return fest;
    };
    for (const PanelBeschreibung* b : {&Suche(), &Pause()}) {
        const PanelState st = Anfangszustand(*b);
        for (const Kriterium& k : Kriterien()) {
            std::vector<std::wstring> erwartet;
            // The kind of a criterion decides the fixed entries, and each list starts with a blank
            // one, so a criterion can be left out again.
            switch (k.Art) {
                case KriteriumArt::Text: erwartet = mit({L"", Kw(L"leer")}); break;
                case KriteriumArt::Zahl: erwartet = mit({L""}); break;
                case KriteriumArt::JaNein: erwartet = mit({L"", Kw(L"Ja"), Kw(L"Nein")}); break;
                case KriteriumArt::Groesse: erwartet = mit({L"", Kw(L"Minimiert"), Kw(L"Normal"), Kw(L"Maximiert")});
            }
            EXPECT_EQ(ListeFuellen(*b, k.Name, st, host), erwartet) << S(k.Name);
            const ArgRow& row = *b->Zeile(k.Name);
            // Yes/no criteria are the ones offered as a pure selection list; the other kinds use a
            // different control.
            EXPECT_EQ(row.Art == Steuerung::Auswahlliste, k.Art == KriteriumArt::JaNein) << S(k.Name);
            // Letters pass into the text boxes and the two focus lists only.
            const std::wstring n = k.Name;
            const bool frei = k.Art == KriteriumArt::Text || n == L"cmbxEingabeFokus" || n == L"cmbxImVordergrund";
            EXPECT_EQ(TasteErlaubt(row.Tasten, L'a', false), frei) << S(k.Name);
            // The minus sign passes in every row, numeric ones included, since a criterion may be
            // negative.
            EXPECT_TRUE(TasteErlaubt(row.Tasten, L'-', false));
            // With the last argument true the letter passes even in rows that refuse it above.
            EXPECT_TRUE(TasteErlaubt(row.Tasten, L'a', true));
            // MaskenLesen and the mask cases look up both boxes by these derived names, so each
            // panel must have a row for them.
            for (const std::wstring& kasten : {GrossKleinName(k), GenauName(k)}) EXPECT_NE(b->Zeile(kasten), nullptr);
        }
        EXPECT_EQ(ListeFuellen(*b, L"cmbxErgebnis", st, host), mit({L""}));
    }
    const std::vector<std::wstring> ereignisse = ListeFuellen(Pause(), L"cmbxEreignis", Anfangszustand(Pause()), host);
    // The entry at index 17 is read below, so a wrong length stops the test first.
    ASSERT_EQ(ereignisse.size(), 57u);
    EXPECT_EQ(ereignisse.front(), Kw(L"Create"));
    // An entry from the middle pins the order as well as the two ends.
    EXPECT_EQ(ereignisse[17], Kw(L"HScroll_LeftBy1Unit"));
    EXPECT_EQ(ereignisse.back(), Kw(L"Undo"));
}

TEST(PanelKriterien, MaskenLesen) {
    TestPanelHost host;
    host.VariablenListe = {E};
    struct Fall {
        std::wstring maske;
        // Bit i stands for the exact box of criterion i, the same numbering as in the written
        // mask.
        std::int64_t bits;  // the boxes checked
    };
    // «Ja» ticks all boxes; «Nein», other words and negative numbers tick none. A value above 2^28
    // - 1 counts as all boxes and is not cut to its low bits: 268435456 is 2^28, whose low 28 bits
    // are zero, yet all are expected. 134217729 is 2^27 + 1, so boxes 0 and 27, and it is read
    // without its «» too. 178956970 ticks the odd indices.
    const Fall faelle[] = {
        {Kw(L"Ja"), 0x0FFFFFFF},
        {Kw(L"Nein"), 0},
        {Kw(L"abc"), 0},
        {Kw(L"-1"), 0},
        {Kw(L"268435456"), 0x0FFFFFFF},
        {Kw(L"2147483647"), 0x0FFFFFFF},
        {Kw(L"0"), 0},
        {Kw(L"6"), 6},
        {L"134217729", 0x08000001},
        {Kw(L"178956970"), 0x0AAAAAAA},
    };
    for (const PanelBeschreibung* b : {&Suche(), &Pause()}) {
        for (const Fall& f : faelle) {
            // The exact mask carries the case; the case mask is 0.
            std::vector<std::wstring> a = SuchArgumente({}, E, Kw(L"0"), f.maske, Kw(L"Nein"), L"0", Kw(L"Nein"));
            if (b == &Pause()) {
                // The first 31 entries are the 28 criteria, the result and the two masks. Repeat,
                // time-out and all-windows are cut off, then a time-out is appended and the event
                // put in front, giving the 33 arguments of the event wait.
                a = std::vector<std::wstring>(a.begin(), a.begin() + 31);
                a.push_back(L"0");
                a.insert(a.begin(), Kw(L"Show"));
            }
            const std::wstring zeile = Zeile(b->Befehl, a);
            const PanelState st = Gelesen(*b, host, zeile);
            for (int i = 0; i < 28; ++i) {
                const Kriterium& k = Kriterien()[i];
                // The bit is shifted down to position 0 and compared with the box, so a shifted or
                // swapped bit shows the mask and the index.
                EXPECT_EQ(st.Gehakt(GenauName(k)), ((f.bits >> i) & 1) != 0) << S(f.maske) << " " << i;
                EXPECT_FALSE(st.Gehakt(GrossKleinName(k)));
            }
            // Built again twice: the second build writes what the first wrote.
            const BauErgebnis eins = BefehlErstellen(*b, st, BauKontext{host});
            ASSERT_TRUE(eins.Ok) << S(zeile);
            // The comparison is with the first build and not with the line read, because building
            // normalises the mask: a line with «Ja» comes back with «268435455».
            const BauErgebnis zwei = BefehlErstellen(*b, Gelesen(*b, host, eins.Text), BauKontext{host});
            EXPECT_EQ(zwei.Text, eins.Text);
        }
    }
}

TEST(PanelKriterien, JedeZeileKommtGleichZurueck) {
    TestPanelHost host;
    host.VariablenListe = {E, Var(L"v")};
    // One value for every criterion, matched to its kind and mostly different by index, so that
    // arguments which change places are noticed.
    std::vector<std::pair<int, std::wstring>> alle;
    for (int i = 0; i < 28; ++i) {
        switch (Kriterien()[i].Art) {
            case KriteriumArt::Text: alle.push_back({i, Lit(L"t" + std::to_wstring(i))}); break;
            // Numbers start below zero: index 0 gets -5, which takes negative values through
            // reading and building.
            case KriteriumArt::Zahl: alle.push_back({i, std::to_wstring(i - 5)}); break;
            case KriteriumArt::JaNein: alle.push_back({i, i % 2 ? Kw(L"Ja") : Kw(L"Nein")}); break;
            case KriteriumArt::Groesse: alle.push_back({i, Kw(L"Maximiert")}); break;
        }
    }
    // The two masks differ so that exchanging them would change the line. The last three texts are
    // placeholders, cut off by the resize to 31.
    std::vector<std::wstring> pause = SuchArgumente(alle, E, Kw(L"12345"), Kw(L"54321"), L"", L"", L"");
    pause.resize(31);
    pause.insert(pause.begin(), Kw(L"KillFocus"));
    pause.push_back(L"9");
    // Criteria left blank throughout, with a variable where the event keyword normally stands.
    std::vector<std::wstring> variablenEreignis(28);
    variablenEreignis.insert(variablenEreignis.begin(), Var(L"v"));
    variablenEreignis.insert(variablenEreignis.end(), {E, Kw(L"0"), Kw(L"0"), L"0"});
    // Odd values must survive as well: the unknown word «Vielleicht», a plain 7 as window size and
    // a time-out of -3 are kept as they are. The mask 131072 is 2^17, the bit of the criterion at
    // index 17.
    const std::pair<const PanelBeschreibung*, std::vector<std::wstring>> faelle[] = {
        {&Suche(), SuchArgumente(alle, E, Kw(L"268435455"), Kw(L"0"), Kw(L"Ja"), L"30", Kw(L"Ja"))},
        {&Suche(), SuchArgumente({{1, Kw(L"leer")}, {3, Var(L"v")}, {17, Kw(L"Vielleicht")}, {27, L"7"}}, E, Kw(L"2"),
                                 Kw(L"131072"), Kw(L"Nein"), L"-3", Kw(L"Nein"))},
        {&Pause(), pause},
        // A variable as event is kept, and the line comes back unchanged.
        {&Pause(), variablenEreignis},
    };
    const auto& satz = interpreter::Befehlssatz::Programm();
    for (const auto& [b, args] : faelle) {
        const std::wstring zeile = Zeile(b->Befehl, args);
        const BauErgebnis e = BefehlErstellen(*b, Gelesen(*b, host, zeile), BauKontext{host, false});
        // The text is compared next, so a refused build ends the test and prints the line.
        ASSERT_TRUE(e.Ok) << S(zeile);
        EXPECT_EQ(e.Text, zeile) << S(zeile);
        // Splitting the line must give back the arguments it was made from, blank ones included.
        EXPECT_EQ(common::ParameterZerlegen(zeile, L"\u201A", true), args);
        // A negative row means the interpreter's command set has no entry for the line.
        const int row = satz.Finden(common::BefehlsnameAusZeile(zeile), zeile);
        // The wait for a window event has no execution.
        if (b == &Pause())
            EXPECT_LT(row, 0);
        else
            EXPECT_GE(row, 0);
    }
}

// ---- the lines as the interpreter runs them

namespace {

// Records the details of a search and the messages sent; one window of six is maximised.
class Aufzeichnung : public interpreter::FakeHost, public interpreter::SuchUmgebung {
public:
    // Gets one entry per window examined, so a single search over six windows may leave several;
    // tests read the first.
    std::vector<interpreter::TFenster_Suchen_Details> details;
    std::vector<std::wstring> log;
    // Every handle passes as a window, so an invented one such as 77 can receive messages.
    bool IstFenster(std::intptr_t) override { return true; }
    bool IstEigenesFenster(interpreter::FensterHandle) override { return false; }
    // The object is its own search environment, so the searches of the interpreter end up in
    // ListeErstellen and Pruefen below. Inside this class the name hides the file's function
    // Suche().
    interpreter::SuchUmgebung& Suche() override { return *this; }
    std::size_t ListeErstellen() override { return 6; }
    std::wstring Pruefen(const interpreter::TFenster_Suchen_Details& d, std::size_t i) override {
        details.push_back(d);
        // Six handles to match ListeErstellen; index i is handle 10 + i.
        const std::vector<interpreter::FensterHandle> liste = {10, 11, 12, 13, 14, 15};
        // The matching itself is the interpreter's own FensterPruefen; just the window data it
        // asks for is made up.
        return interpreter::FensterPruefen(d.Kriterien, d.GrossMaske, d.ExaktMaske, liste, i,
                                           [](interpreter::FensterHandle h, int e) {
                                               interpreter::TFensterDatenSatz s;
                                               // Size 2 is what «Maximiert» is turned into, so
                                               // handle 13 alone matches it and the others report
                                               // 1. Any other property is answered with a default
                                               // record.
                                               if (e == interpreter::FD_FensterGroesse)
                                                   interpreter::DatenSatzAusZahl(s, h == 13 ? 2 : 1);
                                               return s;
                                           });
    }
    void DatenLesen(interpreter::FensterHandle h, interpreter::TFensterDaten& d) override {
        // The whole record is initialised before the handle is written, so the other entries are
        // not left over from an earlier window.
        interpreter::FensterDatenInitialisieren(d);
        interpreter::DatenSatzAusZahl(d[interpreter::FD_Handle], h);
    }
    // The clock stands still, so a time-out measured against it cannot run out; Ausfuehren bounds
    // the number of calls instead.
    std::int64_t Jetzt() override { return 0; }
    void RundenPause() override {}
    std::intptr_t NachrichtSenden(const std::wstring& modus, interpreter::FensterHandle h, std::uint32_t n,
                                  std::intptr_t w, std::intptr_t l, std::uint32_t) override {
        // The parts are joined by blanks in the order mode, handle, message, first and second
        // parameter; the last argument is not recorded.
        log.push_back(L"msg " + modus + L" " + std::to_wstring(h) + L" " + std::to_wstring(n) + L" " +
                      std::to_wstring(w) + L" " + std::to_wstring(l));
        return 0;
    }
    std::optional<std::intptr_t> CopyDataSenden(const std::wstring& modus, std::intptr_t h, std::intptr_t dw,
                                                const std::wstring& text, std::uint32_t) override {
        log.push_back(L"copydata " + modus + L" " + std::to_wstring(h) + L" " + std::to_wstring(dw) + L" " + text);
        return 1;
    }
};

// Runs lines from the window panels against the recording host: Bauen fills a panel and returns
// its line, Ausfuehren hands it to a command of the interpreter, and the tests then look at sys
// and at the variables of t.
class PanelLauf : public ::testing::Test {
protected:
    Aufzeichnung sys;
    interpreter::TMakroDaten daten;
    // The thread is constructed from daten, so daten has to be declared first.
    interpreter::TMakroThread t{daten};
    TestPanelHost host;

    void SetUp() override {
        // The installed platform is a pointer to a member of this fixture; TearDown takes it back
        // before sys is destroyed.
        interpreter::InstallPlatform(&sys);
        t.Seam = &sys;
        // The names go to both sides, to the thread that runs the line and to the host that builds
        // it. ·E· is added first and is therefore t.Variablen[0].
        for (const wchar_t* n : {L"E", L"F"}) {
            interpreter::TVariable v;
            v.Name = Var(n);
            t.Variablen.push_back(v);
            host.VariablenListe.push_back(Var(n));
        }
        // ·F· holds the window handle 77 that the message test expects in the log.
        t.VariableSetzen(interpreter::WertVariable(Var(L"F"), L"77"));
    }
    void TearDown() override { interpreter::InstallPlatform(nullptr); }

    void Ausfuehren(interpreter::Befehlskoerper befehl, const std::wstring& zeile) {
        int n = 0;
        // A command may ask to be run again on the same line, so it is called until neither flag
        // is set. The counter stops a command that keeps asking after 100 calls.
        do befehl(t, zeile);
        while ((t.ZeileErneut || t.ZeileWiederholen) && ++n < 100);
    }
    std::wstring Bauen(const PanelBeschreibung& b, const std::vector<std::pair<std::wstring, std::wstring>>& werte) {
        PanelState st = Anfangszustand(b);
        // The fields are set in the order given, and Aendern lets the panel react after each one.
        // That is why the values are a vector of pairs and not a map: a field that changes others
        // has to come before them.
        for (const auto& [n, w] : werte) {
            st.Setzen(n, w);
            Aendern(b, n, st, host);
        }
        const BauErgebnis e = BefehlErstellen(b, st, BauKontext{host});
        EXPECT_TRUE(e.Ok) << S(e.Meldungen.empty() ? L"" : e.Meldungen.front());
        return e.Text;
    }
};

}  // namespace

// Each criterion alone, with both its boxes: the search receives that criterion only, of its kind,
// and exactly its bit in both masks.
TEST_F(PanelLauf, JedesKriteriumErreichtDieSuche) {
    using interpreter::FensterEintragArt;
    for (int i = 0; i < 28; ++i) {
        const Kriterium& k = Kriterien()[i];
        std::wstring eingabe, erwartet;
        // Numbers and the window size share this default; the other two kinds replace it.
        FensterEintragArt art = FensterEintragArt::Zahl;
        switch (k.Art) {
            case KriteriumArt::Text:
                eingabe = L"abc";
                erwartet = L"abc";
                art = FensterEintragArt::Text;
                break;
            case KriteriumArt::Zahl:
                eingabe = L"42";
                erwartet = L"42";
                break;
            case KriteriumArt::JaNein:
                eingabe = Kw(L"Ja");
                erwartet = L"Ja";
                art = FensterEintragArt::Wahrheit;
                break;
            case KriteriumArt::Groesse:
                // The keyword reaches the search as a number, so «Maximiert» is expected as 2.
                eingabe = Kw(L"Maximiert");
                erwartet = L"2";
                break;
        }
        // Panel and interpreter each have a table of criteria, and position is what links them;
        // the kinds must agree at each index.
        EXPECT_EQ(interpreter::kFensterEintraege[static_cast<size_t>(i)].Art, art) << i;
        // Details of the previous criterion would otherwise still be at the front.
        sys.details.clear();
        Ausfuehren(interpreter::Befehl_Fenster_Suchen_Details, Bauen(Suche(), {{k.Name, eingabe},
                                                                               {GrossKleinName(k), L"1"},
                                                                               {GenauName(k), L"1"},
                                                                               {L"cmbxErgebnis", Var(L"E")},
                                                                               {L"editTimeOut", L"3"},
                                                                               {L"chbxAlleFenster", L"1"}}));
        // front() needs an entry, so a search that examined no window stops the test here.
        ASSERT_FALSE(sys.details.empty()) << i;
        const interpreter::TFenster_Suchen_Details& d = sys.details.front();
        for (int j = 0; j < 28; ++j) {
            // Being blank is expected for each index except i, so a value that slipped to a
            // neighbour fails twice.
            EXPECT_EQ(d.Kriterien[j].Unbelegt, j != i) << i << " " << j;
            EXPECT_EQ(interpreter::MaskenBit(d.GrossMaske, j), j == i) << i << " " << j;
            EXPECT_EQ(interpreter::MaskenBit(d.ExaktMaske, j), j == i) << i << " " << j;
        }
        EXPECT_EQ(d.Kriterien[i].Text, erwartet) << i;
        // The panel takes seconds and the search works in milliseconds: 3 becomes 3000.
        EXPECT_EQ(d.TimeOut, 3000);
        EXPECT_TRUE(d.AlleFenster);
        EXPECT_FALSE(d.Wiederholen);
        EXPECT_EQ(d.Ergebnisname, Var(L"E"));
    }
    // «Maximiert» finds the maximised window.
    sys.details.clear();
    // No box for the exact mask, the case mask or all windows is ticked this time, and the repeat
    // box is, the reverse of the loop above.
    Ausfuehren(interpreter::Befehl_Fenster_Suchen_Details, Bauen(Suche(), {{L"cmbxFensterGroesse", Kw(L"Maximiert")},
                                                                           {L"cmbxErgebnis", Var(L"E")},
                                                                           {L"chbxWiederholung", L"1"}}));
    EXPECT_TRUE(sys.details.front().Wiederholen);
    // ·E· receives the handle of the window at index 3, the one that reports size 2.
    EXPECT_EQ(t.Variablen[0].Wert, L"13");
}

TEST_F(PanelLauf, NachrichtenErreichenDasFenster) {
    const PanelBeschreibung& n = FensterNachrichtBeschreibung();
    // The low and high halves are joined into one parameter: 2 * 65536 + 1 = 131073. The box
    // chbxLowHigh1 comes before the two halves. WM_KEYDOWN is sent as its number, 256.
    Ausfuehren(interpreter::Befehl_Fenster_Nachricht, Bauen(n, {{L"cmbxFenster", Var(L"F")},
                                                                {L"cmbxNachricht", Kw(L"WM_KEYDOWN")},
                                                                {L"chbxLowHigh1", L"1"},
                                                                {L"cmbxParameter_1LOW", L"1"},
                                                                {L"cmbxParameter_1HIGH", L"2"},
                                                                {L"cmbxParameter_2", L"13"},
                                                                {L"cmbxSendeOption", Kw(L"Post")}}));
    // WM_COPYDATA takes the other route, through CopyDataSenden, with the first parameter as a
    // number and the second as text.
    Ausfuehren(interpreter::Befehl_Fenster_Nachricht, Bauen(n, {{L"cmbxFenster", Var(L"F")},
                                                                {L"cmbxNachricht", Kw(L"WM_COPYDATA")},
                                                                {L"cmbxParameter_1", L"1234554321"},
                                                                {L"cmbxParameter_2", L"Hallo"},
                                                                {L"cmbxSendeOption", Kw(L"Send")}}));
    // The handle is 77, the value of ·F· and not its name, and the entries stand in the order
    // sent.
    EXPECT_EQ(sys.log, (std::vector<std::wstring>{L"msg Post 77 256 131073 13", L"copydata Send 77 1234554321 Hallo"}));
}

// The keywords the window panels offer are the ones the interpreter knows.
TEST(PanelKriterien, SchluesselwoerterSindDemInterpreterBekannt) {
    // Takes off one pair of «», since the interpreter's lookups are given the bare word.
    const auto ohne = [](const std::wstring& kw) {
        return common::BegrenzerEntfernen(kw, L"\u00AB", L"\u00BB", 1, 1, true);
    };
    const auto eintraege = [](const PanelBeschreibung& b, const wchar_t* zeile) { return b.Zeile(zeile)->Eintraege; };
    const auto typen = eintraege(FensterSuchenStandardBeschreibung(), L"cmbxFensterTyp");
    // The counts pin the length of each list; an empty list would otherwise pass the loops without
    // a single check.
    EXPECT_EQ(typen.size(), 7u);
    for (const std::wstring& w : typen)
        EXPECT_NE(interpreter::FensterTypAusText(ohne(w)), interpreter::FensterTyp::Keiner) << S(w);
    const auto richtungen = eintraege(FensterScrollenBeschreibung(), L"cmbxRichtung");
    EXPECT_EQ(richtungen.size(), 12u);
    for (const std::wstring& w : richtungen) EXPECT_TRUE(interpreter::ScrollRichtung(ohne(w))) << S(w);
    const auto nachrichten = eintraege(FensterNachrichtBeschreibung(), L"cmbxNachricht");
    EXPECT_EQ(nachrichten.size(), 9u);
    for (const std::wstring& w : nachrichten) EXPECT_TRUE(interpreter::BenannteNachricht(ohne(w))) << S(w);
    const auto eigenschaften = eintraege(FensterAnpassenBeschreibung(), L"cmbxEigenschaft");
    EXPECT_EQ(eigenschaften.size(), 22u);
    for (const std::wstring& w : eigenschaften)
        EXPECT_NE(interpreter::AnpassungAusText(common::GrossSchreiben(ohne(w))), interpreter::Anpassung::Keine)
            << S(w);
    const auto einheiten = eintraege(FensterSchliessenBeschreibung(), L"cmbxEinheit");
    // In the order of the panel's list: a time of 1 must come back as 1, 1000, 60000 and 3600000,
    // that is milliseconds, seconds, minutes and hours.
    const std::int32_t faktoren[] = {1, 1000, 60000, 3600000};
    // Both arrays are indexed up to 3 below, so the length has to be right first.
    ASSERT_EQ(einheiten.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(interpreter::SchliessenTimeOut(1, common::GrossSchreiben(ohne(einheiten[i]))), faktoren[i]);
}

}  // namespace tx::panels
