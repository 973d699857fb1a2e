// The panel framework on a panel of its own: builder protocol, reserved characters, the re-split,
// list fillers, read-back rules, key filters, the highlight plan, values reached by their places.
#include <gtest/gtest.h>

#include "common/zahlen.h"
#include "panels/beschreibung/hervorheben.h"
#include "panels/beschreibung/panel_beschreibung.h"
#include "panels/rahmen/panel_tabelle.h"
#include "panel_test_hilfen.h"
#include "support/makrozeilen.h"
#include "test_panel_host.h"

namespace tx::panels {

namespace {

using test::Kw;
using test::Lit;
using test::Var;

// A panel with a text, a whole number and a pick list, each checked.
const PanelBeschreibung& TestBeschreibung() {
    // The lambda runs once, at the first call, and later calls return the same object. The tests
    // therefore share one description, and the place test below can compare the address of its
    // name table.
    static const PanelBeschreibung beschreibung = [] {
        PanelBeschreibung s;
        s.Befehl = L"Test_Befehl";
        // The class name is derived from the command and is also the key under which SpeicherFuer
        // keeps the last built line.
        s.Klasse = KlassenName(s.Befehl);
        s.Titel = s.Befehl;
        // The order of the rows is the order of the arguments in the written line and of reading
        // it back. Six rows give six arguments, so a row added, moved or removed here changes the
        // expected lines and counts below.
        s.Zeilen = {
            {.Name = L"editText",
             .Art = Steuerung::Eingabe,
             .Schreiben = Schreibregel::Umschlossen,
             .Lesen = Leseregel::Entklammern},
            {.Name = L"cmbxZahl",
             .Art = Steuerung::Kombibox,
             .Schreiben = Schreibregel::GanzzahlOhneNullen,
             .Lesen = Leseregel::Unveraendert,
             .Tasten = Tastensatz::Ganzzahl},
            {.Name = L"cmbxListe",
             .Art = Steuerung::Auswahlliste,
             .Eintraege = {L"", Kw(L"Eins"), Kw(L"Zwei")},
             .Lesen = Leseregel::Auswaehlen},
            {.Name = L"chbxJa",
             .Art = Steuerung::Haken,
             .Schreiben = Schreibregel::JaNein,
             .Lesen = Leseregel::HakenBeiJa},
            {.Name = L"chbxWort",
             .Art = Steuerung::Haken,
             .Schreiben = Schreibregel::WortWennGehakt,
             .Lesen = Leseregel::HakenBeiWort,
             .Wort = Kw(L"Wort")},
            {.Name = L"editExtra",
             .Art = Steuerung::Eingabe,
             .Lesen = Leseregel::Unveraendert,
             .NurWennVorhanden = true,
             .Vorgabe = L"voreingestellt"},
        };
        // Each check returns true when its rule is broken, and its text then becomes a message.
        // The build reports the messages in the order given here.
        s.Pruefungen = {
            {[](const PanelState& st, const BauKontext&) { return st.Wert(L"editText").empty(); },
             L"Sie m\u00FCssen einen Text angeben."},
            {[](const PanelState& st, const BauKontext& k) {
                 // A variable passes unseen, because its content is not known while the line is
                 // built. Other text must be a whole number: "x1" is refused, while "007" passes
                 // and is shortened later by the row's write rule.
                 const std::wstring& z = st.Wert(L"cmbxZahl");
                 return !k.Host.IstVariable(z) && !common::IstGanzzahl(z);
             },
             L"Die Zahl muss eine Ganzzahl sein."},
            {[](const PanelState& st, const BauKontext&) { return st.Wert(L"cmbxListe").empty(); },
             L"Sie m\u00FCssen einen Eintrag w\u00E4hlen."},
        };
        return s;
    }();
    return beschreibung;
}

// Fills just the three checked rows, so a test can change one value and know that a failed build
// comes from that change. Both check boxes stay unchecked and editExtra keeps its preset. The
// zeros of "007" are there to show the write rule at work.
PanelState Gueltig() {
    PanelState st = Anfangszustand(TestBeschreibung());
    st.Setzen(L"editText", L"Hallo");
    st.Setzen(L"cmbxZahl", L"007");
    st.Setzen(L"cmbxListe", Kw(L"Eins"));
    return st;
}

// Sets only the host in the context; its other members keep their defaults.
BauErgebnis TestPanelBauen(const PanelState& st, const TestPanelHost& host) {
    return BefehlErstellen(TestBeschreibung(), st, BauKontext{host});
}

}  // namespace

TEST(PanelProtokoll, AlleFehlerInIhrerReihenfolgeUndNichtsGebaut) {
    TestPanelHost host;
    // The stored line belongs to the class and outlives a single test, so it may already hold the
    // result of an earlier one. It is compared with its value before the build, not with an empty
    // text.
    const std::wstring vorher = SpeicherFuer(TestBeschreibung().Klasse).LetzteZeile;
    PanelState st = Anfangszustand(TestBeschreibung());
    // The text and the list stay empty and the number is no number, so all three checks fire in
    // one build.
    st.Setzen(L"cmbxZahl", L"x1");
    const BauErgebnis e = TestPanelBauen(st, host);
    EXPECT_FALSE(e.Ok);
    EXPECT_TRUE(e.Text.empty());
    // The whole vector is compared, so a build that stopped at the first broken rule or sorted its
    // messages would fail here.
    EXPECT_EQ(e.Meldungen,
              (std::vector<std::wstring>{L"Sie m\u00FCssen einen Text angeben.", L"Die Zahl muss eine Ganzzahl sein.",
                                         L"Sie m\u00FCssen einen Eintrag w\u00E4hlen."}));
    // A refused build must not replace the last good line of the panel.
    EXPECT_EQ(SpeicherFuer(TestBeschreibung().Klasse).LetzteZeile, vorher);
}

TEST(PanelProtokoll, ZeileMitLeerenArgumentenAnIhremPlatz) {
    TestPanelHost host;
    // Row by row: Hallo is enclosed, 007 becomes 7, the list entry is written as it stands, the
    // unchecked chbxJa writes its No, the unchecked chbxWort writes nothing, and editExtra writes
    // its preset. The empty argument keeps its separator, which holds editExtra at the sixth
    // place.
    const BauErgebnis e = TestPanelBauen(Gueltig(), host);
    ASSERT_TRUE(e.Ok);
    EXPECT_EQ(e.Text,
              L"[0000000000]  Test_Befehl(\u2039Hallo\u203A\u201A 7\u201A \u00ABEins\u00BB\u201A "
              L"\u00ABNein\u00BB\u201A \u201A voreingestellt)");
    // A successful build stores exactly the text it returns.
    EXPECT_EQ(SpeicherFuer(TestBeschreibung().Klasse).LetzteZeile, e.Text);

    PanelState st = Gueltig();
    // An emptied field overrides the preset. The separator before it is still written, so the line
    // ends in an empty sixth argument and does not shrink to five.
    st.Setzen(L"editExtra", L"");
    EXPECT_TRUE(TestPanelBauen(st, host).Text.ends_with(L"\u201A )"));
}

TEST(PanelProtokoll, ReservierteZeichenUndDerNeueZerlegungsvergleich) {
    TestPanelHost host;
    struct Fall {
        std::wstring text;
        bool ok;
    };
    // BEGIN is refused as the whole text in either case, but "begin now" passes. A lone closing
    // mark would end the enclosed argument early and is refused, while a matched pair inside the
    // text is accepted. The middle dot, a guillemet and the ellipsis are refused even inside other
    // text.
    const Fall faelle[] = {
        {L"BEGIN", false},    {L"begin", false},       {L"\u203A", false},
        {L"begin now", true}, {L"a\u203Ab", false},    {L"a\u00B7b", false},
        {L"x\u00ABy", false}, {L"Hallo\u2026", false}, {L"a\u2039b\u203Ac", true},
    };
    for (const Fall& f : faelle) {
        PanelState st = Gueltig();
        st.Setzen(L"editText", f.text);
        const BauErgebnis e = TestPanelBauen(st, host);
        // The narrowing to char loses the special marks, which only affects the label printed on a
        // failure.
        EXPECT_EQ(e.Ok, f.ok) << std::string(f.text.begin(), f.text.end());
        // The state passes the description's own checks, so this message comes from the
        // framework's check of reserved characters.
        if (!f.ok) EXPECT_EQ(e.Meldungen, common::ReservierteZeichenMeldung());
        if (f.ok) {
            // What the interpreter splits is what the panel wrote.
            const common::TStringArray args = common::ParameterZerlegen(e.Text, L"\u201A", true);
            // Stops the test before args[0] is touched if the split yields another count, for
            // instance because a mark in the text swallowed a separator.
            ASSERT_EQ(args.size(), 6u);
            // The splitter leaves the enclosing marks on the argument, so the comparison needs the
            // enclosed form.
            EXPECT_EQ(args[0], Lit(f.text));
        }
    }
}

TEST(PanelProtokoll, EinLeeresArgumentGleichtLeerenKlammern) {
    // A panel whose only argument is empty writes "()"; the re-split agrees with it.
    PanelBeschreibung s;
    // A description local to this test, with a class of its own, so that its stored line is kept
    // apart from that of the shared panel.
    s.Befehl = L"Leer";
    s.Klasse = L"TframeLeer";
    // No write rule is set, so the value goes into the line as typed, without enclosing marks.
    // There are no checks either, which lets an empty value build.
    s.Zeilen = {{.Name = L"edit", .Art = Steuerung::Eingabe}};
    TestPanelHost host;
    const BauErgebnis e = BefehlErstellen(s, Anfangszustand(s), BauKontext{host});
    ASSERT_TRUE(e.Ok);
    EXPECT_EQ(e.Text, L"[0000000000]  Leer()");
    // An argument of blanks only is built as any other single argument.
    for (const std::wstring wert : {L" ", L"   ", L"\t"}) {
        PanelState st = Anfangszustand(s);
        st.Setzen(L"edit", wert);
        const BauErgebnis b = BefehlErstellen(s, st, BauKontext{host});
        EXPECT_TRUE(b.Ok) << testing::PrintToString(wert);
        EXPECT_TRUE(b.Meldungen.empty()) << testing::PrintToString(wert);
        // The blanks come back uncut between the brackets: three spaces in the field are three
        // spaces in the line.
        EXPECT_EQ(b.Text, L"[0000000000]  Leer(" + wert + L")");
    }
}

TEST(PanelListen, FesteEintraegeDannVariablenOhneGrossKleinSortiert) {
    TestPanelHost host;
    // Handed over unsorted, so the expected order can only come from the filler. The sorting
    // covers the variables alone; the fixed entries, the empty one included, stay in front in the
    // order of the description.
    host.VariablenListe = {Var(L"zeta"), Var(L"Alpha"), Var(L"beta")};
    const PanelState st = Anfangszustand(TestBeschreibung());
    EXPECT_EQ(ListeFuellen(TestBeschreibung(), L"cmbxListe", st, host),
              (std::vector<std::wstring>{L"", Kw(L"Eins"), Kw(L"Zwei"), Var(L"Alpha"), Var(L"beta"), Var(L"zeta")}));
    // A declared variable counts as an entry although the description does not list it.
    EXPECT_TRUE(IstEintrag(TestBeschreibung(), L"cmbxListe", st, host, Var(L"beta")));
    EXPECT_FALSE(IstEintrag(TestBeschreibung(), L"cmbxListe", st, host, Kw(L"eins")));  // exactly, case included
}

TEST(PanelLesen, RegelnJeZeile) {
    TestPanelHost host;
    host.VariablenListe = {Var(L"v")};
    // The map names only the fields a case is about; fields left out are not compared. An empty
    // zusatz means that reading must not have added an entry.
    struct Fall {
        std::wstring zeile;
        std::map<std::wstring, std::wstring> erwartet;
        std::wstring zusatz;  // extra entry of cmbxListe
    };
    const Fall faelle[] = {
        // One pair stripped, "«Ja»" checks, the word checks.
        {test::Zeile(L"Test_Befehl", {Lit(Lit(L"x")), L"5", Kw(L"Zwei"), Kw(L"Ja"), Kw(L"Wort"), L"e"}),
         {{L"editText", Lit(L"x")},
          {L"cmbxListe", Kw(L"Zwei")},
          {L"chbxJa", L"1"},
          {L"chbxWort", L"1"},
          {L"editExtra", L"e"}},
         L""},
        // "Ja" without guillemets does not check; an unknown entry becomes an extra entry.
        {test::Zeile(L"Test_Befehl", {L"a", L"5", Kw(L"Drei"), L"Ja", L"Wort"}),
         {{L"editText", L"a"},
          {L"cmbxListe", Kw(L"Drei")},
          {L"chbxJa", L""},
          {L"chbxWort", L""},
          {L"editExtra", L"voreingestellt"}},
         Kw(L"Drei")},
        // Missing arguments read as empty; the row read only when present keeps its preset.
        {test::Zeile(L"Test_Befehl", {Lit(L"t")}),
         {{L"editText", L"t"}, {L"cmbxZahl", L""}, {L"cmbxListe", L""}, {L"editExtra", L"voreingestellt"}},
         L""},
    };
    for (const Fall& f : faelle) {
        // Each case starts from the preset, so nothing read in the case before can show through.
        // This is also where editExtra gets the value it keeps when the line has no sixth
        // argument, as in the second and third case.
        PanelState st = Anfangszustand(TestBeschreibung());
        // LadeArgumente splits the line, and ZeileLesen hands the arguments to the rows by
        // position, each through its own read rule.
        ZeileLesen(TestBeschreibung(), LadeArgumente(TestBeschreibung(), f.zeile), host, st);
        for (const auto& [name, wert] : f.erwartet)
            EXPECT_EQ(st.Wert(name), wert) << std::string(name.begin(), name.end());
        // The count comes first because at() throws for a missing key. A row without an extra
        // entry is thus compared as empty text.
        EXPECT_EQ(st.Zusatz.count(L"cmbxListe") ? st.Zusatz.at(L"cmbxListe") : L"", f.zusatz);
    }
}

TEST(PanelLesen, FremderEintragBleibtBeimNeuFuellenUndWirdGeprueft) {
    TestPanelHost host;
    PanelState st = Anfangszustand(TestBeschreibung());
    // Reading takes values without checking them: "x" lands in the number field, and the unknown
    // variable is kept as the extra entry of the list. Refusing them is left to the build.
    ZeileLesen(TestBeschreibung(),
               LadeArgumente(TestBeschreibung(), test::Zeile(L"Test_Befehl", {L"a", L"x", Var(L"fehlt")})), host, st);
    const auto liste = ListeFuellen(TestBeschreibung(), L"cmbxListe", st, host);
    // The extra entry stands behind the fixed entries and the variables, and the refill must not
    // add it twice.
    EXPECT_EQ(liste.back(), Var(L"fehlt"));
    EXPECT_EQ(std::count(liste.begin(), liste.end(), Var(L"fehlt")), 1);
    // Declared later: it stands once, among the variables.
    host.VariablenListe = {Var(L"fehlt")};
    // The state is the same as before and still holds the extra entry; only the host has changed.
    // The filler must notice that the entry is now among the variables and leave the extra one
    // out.
    const auto neu = ListeFuellen(TestBeschreibung(), L"cmbxListe", st, host);
    EXPECT_EQ(std::count(neu.begin(), neu.end(), Var(L"fehlt")), 1);
    // Its checks still apply: "x" is no whole number.
    EXPECT_EQ(TestPanelBauen(st, host).Meldungen, std::vector<std::wstring>{L"Die Zahl muss eine Ganzzahl sein."});
}

TEST(PanelTasten, GanzzahlUndKoordinateMitUndOhneStrg) {
    // strg says that the control key is held, strgFrei whether combinations with it are let
    // through.
    struct Fall {
        Tastensatz satz;
        wchar_t taste;
        bool strg, strgFrei, erlaubt;
    };
    // The two rows for v differ only in strgFrei, which decides the result while control is held.
    // Signs and decimal marks separate the two number sets: minus is refused for a whole number
    // and allowed for a coordinate.
    const Fall faelle[] = {
        {Tastensatz::Ganzzahl, L'5', false, true, true},    {Tastensatz::Ganzzahl, kRuecktaste, false, true, true},
        {Tastensatz::Ganzzahl, L'a', false, true, false},   {Tastensatz::Ganzzahl, L'-', false, true, false},
        {Tastensatz::Ganzzahl, L'v', true, true, true},     {Tastensatz::Ganzzahl, L'v', true, false, false},
        {Tastensatz::Koordinate, L'-', false, true, true},  {Tastensatz::Koordinate, L'+', false, true, true},
        {Tastensatz::Koordinate, L',', false, true, true},  {Tastensatz::Koordinate, L'.', false, true, true},
        {Tastensatz::Koordinate, L'e', false, true, false}, {Tastensatz::Alle, L'e', false, false, true},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(TasteErlaubt(f.satz, f.taste, f.strg, f.strgFrei), f.erlaubt) << int(f.taste) << " " << f.strg;
}

TEST(PanelHervorheben, TeiltextVarianteFavoritUndZweitesUmschalten) {
    // The mark is a single character appended to the end of a highlighted line.
    const std::wstring del(1, common::kZeichenSuchtreffer);
    // The name of the first command is also the beginning of the second, so a search by part of
    // the text finds both. The third line shares only the first word and must stay out of the
    // plan.
    std::vector<std::wstring> zeilen = {
        test::Zeile(L"Pause_Fenster", {Lit(L"a")}),
        test::Zeile(L"Pause_FensterEreignis", {Lit(L"b")}),
        test::Zeile(L"Pause_Intervall", {L"1"}),
    };
    // The name is not in the list yet, so this call switches highlighting on. It is appended with
    // its own comma on each side, and ",X," followed by ",Pause_Fenster," gives the double comma
    // expected here.
    HervorhebenPlan an = HervorhebenUmschalten(L"Pause_Fenster", L",X,", zeilen);
    EXPECT_EQ(an.HervorgehobeneBefehle, L",X,,Pause_Fenster,");
    ASSERT_EQ(an.Geaendert.size(), 2u);
    // Each change is a pair of line index and new text.
    EXPECT_EQ(an.Geaendert[1].first, 1);
    EXPECT_EQ(an.Geaendert[1].second, zeilen[1] + del);
    // The plan only describes the changes. They are written into the lines here, because the
    // second call has to see the marked lines to take the marks off.
    for (const auto& [i, t] : an.Geaendert) zeilen[static_cast<size_t>(i)] = t;
    // Now the name is in the list, so the same call switches highlighting off. Removing it with
    // both its commas leaves ",X," as it was at the start.
    HervorhebenPlan aus = HervorhebenUmschalten(L"Pause_Fenster", an.HervorgehobeneBefehle, zeilen);
    EXPECT_EQ(aus.HervorgehobeneBefehle, L",X,");
    ASSERT_EQ(aus.Geaendert.size(), 2u);
    // The line is back to its first text, with the mark gone.
    EXPECT_EQ(aus.Geaendert[0].second, test::Zeile(L"Pause_Fenster", {Lit(L"a")}));

    // The first line carries another variant of the command than the one asked for below.
    const std::vector<std::wstring> wp = {test::Zeile(L"WiedergabePosition", {Kw(L"Setzen"), Lit(L"m")}),
                                          test::Zeile(L"Maus_Taste_Senden", {Kw(L"Links")})};
    // The variant is cut from the name, so the list holds the plain command and the line with
    // another variant is highlighted as well.
    const HervorhebenPlan variante = HervorhebenUmschalten(L"WiedergabePosition_GeheZu", L"", wp);
    EXPECT_EQ(variante.HervorgehobeneBefehle, L",WiedergabePosition,");
    EXPECT_EQ(variante.Geaendert.size(), 1u);
    // The trailing blank must be cut before searching. Otherwise the name would not match the
    // second line, where a bracket follows it directly.
    const HervorhebenPlan favorit = HervorhebenUmschalten(L"Maus_Taste_Senden ", L"", wp);
    EXPECT_EQ(favorit.HervorgehobeneBefehle, L",Maus_Taste_Senden,");
    ASSERT_EQ(favorit.Geaendert.size(), 1u);
    EXPECT_EQ(favorit.Geaendert[0].first, 1);
}

TEST(PanelHervorheben, LeererNameAendertNichts) {
    const std::vector<std::wstring> zeilen = {L"a", L"b"};
    // An empty search text is part of every line, so without this exception both lines would be
    // marked. Blanks alone count as empty.
    for (const wchar_t* name : {L"", L"  "}) {
        const HervorhebenPlan p = HervorhebenUmschalten(name, L",A,,B,", zeilen);
        EXPECT_FALSE(p.Wirksam);
        // The list comes back character for character; the double comma is not tidied up.
        EXPECT_EQ(p.HervorgehobeneBefehle, L",A,,B,");
        EXPECT_TRUE(p.Geaendert.empty());
    }
}

TEST(PanelKlassen, NamenOhneUmlaute) {
    // Umlauts are spelled out as two letters and the sharp s as two s, after the prefix Tframe.
    // The panel table is searched with names of this form.
    EXPECT_EQ(KlassenName(L"Var_Pr\u00FCfen"), L"TframeVar_Pruefen");
    EXPECT_EQ(KlassenName(L"Dialog_Men\u00FC"), L"TframeDialog_Menue");
    EXPECT_EQ(KlassenName(L"Meldung_Schlie\u00DFen"), L"TframeMeldung_Schliessen");
}

// A value reached by its place is the value of its name, in a state made for the description, in
// a state made without one, and in a state made for a copy with a row more, whose places differ.
TEST(PanelPlaetze, WertNachPlatzIstWertDesNamens) {
    const PanelBeschreibung& b = TestBeschreibung();
    // The places are taken once from the shared description and then used on all three states.
    // editFremd is no row of it, so its place has to fall back on the name.
    const WertPlatz zahl = b.PlatzFuer(L"cmbxZahl"), ja = b.PlatzFuer(L"chbxJa"), fremd = b.PlatzFuer(L"editFremd");
    PanelBeschreibung kopie = b;
    // Inserting in front moves every row by one. cmbxZahl has index 1 in the shared description,
    // but index 1 in the copy is editText, so a place that trusted its index alone would write
    // into the wrong field.
    kopie.Zeilen.insert(kopie.Zeilen.begin(), {.Name = L"editDavor", .Art = Steuerung::Eingabe});
    PanelState zustaende[] = {Anfangszustand(b), PanelState(), Anfangszustand(kopie)};
    for (PanelState& st : zustaende) {
        // Which kind of state is at hand follows from its name table: the same address as the
        // description's, another one, or none.
        SCOPED_TRACE(st.Namen() == b.Namen().get() ? "eigene" : st.Namen() ? "kopie" : "ohne");
        st.Setzen(L"editDavor", L"davor");
        st.Setzen(L"editText", L"Text");
        // First direction: written by place, read back by name.
        zahl.Setzen(st, L"42");
        ja.Haken(st, true);
        fremd.Setzen(st, L"weiter");
        EXPECT_EQ(st.Wert(L"cmbxZahl"), L"42");
        EXPECT_TRUE(st.Gehakt(L"chbxJa"));
        EXPECT_EQ(st.Wert(L"editFremd"), L"weiter");
        // The neighbouring values must be untouched, which catches a write that went to a shifted
        // index.
        EXPECT_EQ(st.Wert(L"editText"), L"Text");
        EXPECT_EQ(st.Wert(L"editDavor"), L"davor");
        // Second direction: written by name, read by place. The new values differ from the first
        // ones, so a stale copy would show.
        st.Setzen(L"cmbxZahl", L"7");
        st.Haken(L"chbxJa", false);
        EXPECT_EQ(zahl.Wert(st), L"7");
        EXPECT_FALSE(ja.Gehakt(st));
        EXPECT_EQ(fremd.Wert(st), L"weiter");
        EXPECT_EQ(zahl.Name(), L"cmbxZahl");
    }
}

// The panels that reach their values by place build and read a line the same from a state made
// without their description, where every value goes by name.
TEST(PanelPlaetze, EigeneHandlerGleichOhneZustandDerBeschreibung) {
    TestPanelHost host;
    host.VariablenListe = {Var(L"d"), Var(L"e")};
    // werte lists only what differs from the panel's preset.
    struct Fall {
        const wchar_t* klasse;
        std::vector<std::pair<std::wstring, std::wstring>> werte;
    };
    // A case need not build. Values such as "31.02.x" are there so that the messages, too, can be
    // compared between the two states.
    const Fall faelle[] = {
        {L"TframeFenster_Suchen_Details",
         {{L"cmbxTitel", L"Rechner"},
          {L"chbxTitelGrossKlein", L"1"},
          {L"cmbxIndex", L"3"},
          {L"chbxIndexGenau", L"1"},
          {L"chbxFensterGroesseGenau", L"1"},
          {L"cmbxErgebnis", Var(L"d")},
          {L"editTimeOut", L"10"},
          {L"chbxAlleFenster", L"1"}}},
        {L"TframeFenster_Suchen_Details", {{L"cmbxIndex", L"x"}, {L"cmbxErgebnis", L"kein"}}},
        {L"TframePause_FensterEreignis",
         {{L"cmbxEreignis", Kw(L"Show")},
          {L"cmbxTitel", Var(L"e")},
          {L"chbxTitelGenau", L"1"},
          {L"chbxExeNameGrossKlein", L"1"},
          {L"cmbxErgebnis", Var(L"d")},
          {L"editTimeOut", L"5"}}},
        {L"TframePause_FensterEreignis", {{L"cmbxErgebnis", Var(L"d")}}},
        {L"TframeDatei_Suchen",
         {{L"cmbxFileName", L"*.txt"},
          {L"cmbxLocation", L"C:\\"},
          {L"chbxCBD", L"1"},
          {L"cmbxCBD", L"01.03.2008"},
          {L"chbxAAT", L"1"},
          {L"cmbxAAT", L"13:26:03"},
          {L"cmbxMBT", L"nicht gehakt"},
          {L"chbxHidden", L"1"},
          {L"chbxArchive", L""},
          {L"cmbxErgebnis", Var(L"d")}}},
        {L"TframeDatei_Suchen",
         {{L"cmbxLocation", L"D:\\"}, {L"chbxMAD", L"1"}, {L"cmbxMAD", L"31.02.x"}, {L"cmbxErgebnis", Var(L"e")}}},
        {L"TframeZahlen_Rechnen",
         {{L"cmbxAktion", Kw(L"Division")},
          {L"cmbxZahl1", L"7"},
          {L"cmbxZahl2", L"2"},
          {L"cmbxOption", Kw(L"Ohne Rest")},
          {L"cmbxErgebnis", Var(L"d")}}},
        {L"TframeZahlen_Rechnen", {{L"cmbxAktion", Kw(L"Sin")}, {L"cmbxZahl1", L"1"}, {L"cmbxErgebnis", Var(L"d")}}},
    };
    for (const Fall& f : faelle) {
        // The result is dereferenced at once, so each class named above must be in the panel
        // table.
        const PanelBeschreibung& b = *PanelBeschreibungFuer(f.klasse);
        // Several cases share a class, so the trace adds the index of the case in the table.
        SCOPED_TRACE(testing::Message() << S(f.klasse) << " " << (&f - faelle));
        // The same values, once at the description's places and once by name only.
        const PanelState vorgabe = Anfangszustand(b);
        // eigen begins as a copy of the preset, ohne as a state without any description.
        PanelState eigen = vorgabe, ohne;
        // The presets are carried over by name. Without them the two states would differ in
        // content, and the comparison would say nothing about how values are reached.
        for (const std::wstring& name : b.Namen()->Namen) ohne.Setzen(name, vorgabe.Wert(name));
        for (const auto& [name, wert] : f.werte) {
            eigen.Setzen(name, wert);
            ohne.Setzen(name, wert);
        }
        const BauErgebnis e = BefehlErstellen(b, eigen, BauKontext{host});
        const BauErgebnis o = BefehlErstellen(b, ohne, BauKontext{host});
        EXPECT_EQ(e.Ok, o.Ok);
        EXPECT_EQ(e.Text, o.Text);
        EXPECT_EQ(e.Argumente, o.Argumente);
        EXPECT_EQ(e.Meldungen, o.Meldungen);
        // A refused build leaves no line to read back.
        if (!e.Ok) continue;
        // Read back into both kinds of state: every named value the same.
        const common::TStringArray argumente = LadeArgumente(b, e.Text);
        // Both states start from the same preset again, because reading may leave fields alone
        // that the line does not carry.
        PanelState gelesen = vorgabe, gelesenOhne;
        for (const std::wstring& name : b.Namen()->Namen) gelesenOhne.Setzen(name, vorgabe.Wert(name));
        ZeileLesen(b, argumente, host, gelesen);
        ZeileLesen(b, argumente, host, gelesenOhne);
        for (const std::wstring& name : b.Namen()->Namen)
            EXPECT_EQ(gelesen.Wert(name), gelesenOhne.Wert(name)) << S(name);
        // Closes the circle: the line read into the state without a description builds the same
        // line again.
        EXPECT_EQ(BefehlErstellen(b, gelesenOhne, BauKontext{host}).Text, e.Text);
    }
}

}  // namespace tx::panels
