// The structure panels: their lines and messages, the names a position or block defines, and the
// insertion of a block around the selected lines, run against a host that logs every call.
#include <gtest/gtest.h>

#include "panels/ablauf/panel_block.h"
#include "panel_test_hilfen.h"
#include "support/makrozeilen.h"

namespace tx::panels {

namespace {

using test::Kw;
using test::Lit;
using test::Var;
using test::Zeile;

const std::wstring kHervor(1, L'\x9D');
const std::wstring kKeinePosition = L"Es gibt schon eine WiedergabePosition mit diesem Namen.";
const std::wstring kKeinBlock = L"Es gibt schon einen WiedergabeBlock mit diesem Namen.";
// U+201A, not the ASCII comma, separates the arguments of a macro line, as the spelled-out search
// texts further down show. A name holding it would read as two arguments, so BaueZeile has to
// reject it.
const std::wstring kKomma = L"Der Name darf das Zeichen \u201A nicht enthalten.";

// Sets all three radios, so exactly the one named is checked whatever Anfangszustand chose. A name
// outside the list would leave all three unchecked.
PanelState Position(const wchar_t* radio, const std::wstring& name) {
    PanelState st = Anfangszustand(WiedergabePositionBeschreibung());
    // The std::wstring makes this a comparison of text; two const wchar_t* would compare
    // addresses.
    for (const wchar_t* r : {L"rbtnSetzen", L"rbtnGeheZu", L"rbtnZurueck"}) st.Haken(r, std::wstring(r) == radio);
    st.Setzen(L"cmbxWiedergabePosition", name);
    return st;
}

// Both radios are written as opposites, so one is always checked. Aendern is not called here, so a
// test of what a mode switch does to the other fields has to call it itself.
PanelState Block(bool erstellen, const std::wstring& name) {
    PanelState st = Anfangszustand(WiedergabeBlockBeschreibung());
    st.Haken(L"rbtnErstellen", erstellen);
    st.Haken(L"rbtnGeheZu", !erstellen);
    st.Setzen(L"cmbxWiedergabeBlock", name);
    return st;
}

PanelState Wiederholung(const wchar_t* radio, const std::wstring& eins, const std::wstring& zwei) {
    PanelState st = Anfangszustand(WiederholungenBeschreibung());
    // This must come before the values are set: Aendern switches the mode and empties both
    // parameter boxes. In the other order each build would see empty fields.
    Aendern(WiederholungenBeschreibung(), radio, st);
    st.Setzen(L"cmbxParam1", eins);
    st.Setzen(L"cmbxParam2", zwei);
    return st;
}

// A run of the bottom bar's button: build, then insert or replace as the panel says.
std::vector<std::wstring> Lauf(const PanelBeschreibung& b, const PanelState& st, TestPanelHost& host, bool einfuegen,
                               bool anAuswahl = true) {
    const BauErgebnis e = BaueZeile(b, st, host, einfuegen, anAuswahl);
    // A refused build returns before ZeileEinsetzen is reached, so the host gets no insert and no
    // registration. An empty result therefore stands for success, which the callers check with
    // empty().
    if (!e.Ok) return e.Meldungen;
    ZeileEinsetzen(b, e, st, host, einfuegen, anAuswahl, false);
    return {};
}

// The empty body that follows a header in the same insert. Each line has the 12 characters of the
// bracketed number and two blanks, 14 in all, the same start that substr(14) cuts off a header
// below.
const std::wstring kBeginEnd = L"\r\n[0000000000]  begin\r\n[0000000000]  end";

}  // namespace

TEST(PanelBlock, WiederholungenUndBedingung) {
    TestPanelHost host;
    host.VariablenListe = {Var(L"q")};
    // A row with an empty meldungen expects success and compares args; otherwise only the messages
    // are compared and args stays empty.
    struct Fall {
        const wchar_t* radio;
        std::wstring eins, zwei;
        std::vector<std::wstring> args;
        std::vector<std::wstring> meldungen;
    };
    // The rows fix how input is encoded: 5 and 7 stay bare, x and an empty text become Lit,
    // variables and keywords keep their own form. Anzahl drops the second value, so "egal" comes
    // out as Lit(L""). DatumZeit accepts two empty boxes, while the other modes name each missing
    // field by its caption in that mode.
    const Fall faelle[] = {
        {L"rbtnAnzahl", L"5", L"egal", {Kw(L"Anzahl"), L"5", Lit(L"")}, {}},
        {L"rbtnDatumZeit", L"", L"", {Kw(L"DatumZeit"), Lit(L""), Lit(L"")}, {}},
        {L"rbtnIntervall", L"x", Kw(L"Minuten"), {Kw(L"Intervall"), Lit(L"x"), Kw(L"Minuten")}, {}},
        {L"rbtnBisVar", Var(L"q"), L"7", {Kw(L"BisVariable"), Var(L"q"), L"7"}, {}},
        {L"rbtnIntervall", L"", L"", {}, {L"Sie m\u00FCssen Intervall w\u00E4hlen.", L"Sie m\u00FCssen Einheit w\u00E4hlen."}},
        {L"rbtnBisVar", L"", L"", {}, {L"Sie m\u00FCssen QuellVariable w\u00E4hlen.", L"Sie m\u00FCssen Wert w\u00E4hlen."}},
        {L"rbtnAnzahl", L"", L"", {}, {L"Sie m\u00FCssen Anzahl w\u00E4hlen."}},
    };
    for (const Fall& f : faelle) {
        const BauErgebnis e = BaueZeile(WiederholungenBeschreibung(), Wiederholung(f.radio, f.eins, f.zwei), host);
        if (f.meldungen.empty())
            EXPECT_EQ(e.Text, Zeile(L"Wiederholungen", f.args)) << S(f.radio);
        else
            EXPECT_EQ(e.Meldungen, f.meldungen) << S(f.radio);
    }
    // An untouched panel reports both missing fields in one go, in this order, instead of stopping
    // at the first.
    EXPECT_EQ(BaueZeile(VarWennDannBeschreibung(), Anfangszustand(VarWennDannBeschreibung()), host).Meldungen,
              (std::vector<std::wstring>{L"Sie m\u00FCssen eine Quell-Variable w\u00E4hlen.",
                                         L"Sie m\u00FCssen ein Feld der Variable w\u00E4hlen."}));
}

// A mode's radio button sets the captions, hides the second box for Anzahl, makes it a pick list
// for Intervall and empties both boxes; the key sets follow the mode, Ctrl no exception.
TEST(PanelBlock, WiederholungenModusWechsel) {
    const PanelBeschreibung& b = WiederholungenBeschreibung();
    // Both boxes start filled, so that the switch to Anzahl has something to empty.
    PanelState st = Wiederholung(L"rbtnIntervall", L"5", Kw(L"Sekunden"));
    EXPECT_TRUE(b.Listenart(st).at(L"cmbxParam2"));
    EXPECT_EQ(TastensatzFuer(b, *b.Zeile(L"cmbxParam1"), st), Tastensatz::Ganzzahl);
    Aendern(b, L"rbtnAnzahl", st);
    EXPECT_EQ(st.Wert(L"cmbxParam1"), L"");
    EXPECT_EQ(st.Wert(L"cmbxParam2"), L"");
    EXPECT_FALSE(SichtbarkeitFuer(b, st).at(L"cmbxParam2"));
    Aendern(b, L"rbtnDatumZeit", st);
    EXPECT_FALSE(b.Listenart(st).at(L"cmbxParam2"));
    EXPECT_TRUE(SichtbarkeitFuer(b, st).at(L"cmbxParam2"));
    EXPECT_EQ(BeschriftungenFuer(b, st).at(L"lablParam1"), L"Datum");
    EXPECT_EQ(BeschriftungenFuer(b, st).at(L"lablParam2"), L"Zeit");
    EXPECT_EQ(TastensatzFuer(b, *b.Zeile(L"cmbxParam1"), st), Tastensatz::Datum);
    EXPECT_EQ(TastensatzFuer(b, *b.Zeile(L"cmbxParam2"), st), Tastensatz::Uhrzeit);
    EXPECT_FALSE(b.Zeile(L"cmbxParam1")->StrgFrei);
    TestPanelHost host;
    // In DatumZeit the second box takes free text, so it offers no entries, in contrast to the
    // four units it offers in Intervall.
    EXPECT_TRUE(ListeFuellen(b, L"cmbxParam2", st, host).empty());
    // Read back in Intervall: the unit list holds its entries before the unit is chosen.
    const PanelState gelesen = LeseZeile(b, host, Zeile(L"Wiederholungen", {Kw(L"Intervall"), L"3", Kw(L"Minuten")}));
    // LeseZeile is the way back from BaueZeile: the third argument returns to the second box in
    // its Kw form, the same form in which the list holds it, so IstEintrag finds it.
    EXPECT_EQ(gelesen.Wert(L"cmbxParam2"), Kw(L"Minuten"));
    const auto liste = ListeFuellen(b, L"cmbxParam2", gelesen, host);
    EXPECT_EQ(liste.size(), 4u);
    EXPECT_TRUE(IstEintrag(b, L"cmbxParam2", gelesen, host, Kw(L"Minuten")));
}

TEST(PanelBlock, PositionUndBlockZeilenTragenIhreSuchtexte) {
    TestPanelHost host;
    BauErgebnis e = BaueZeile(WiedergabePositionBeschreibung(), Position(L"rbtnSetzen", L"P1"), host);
    EXPECT_EQ(e.Text, Zeile(L"WiedergabePosition", {Kw(L"Setzen"), Lit(L"P1")}) + kMarke);
    // Spelled out character by character, because Zeile, Kw and Lit are helpers: a change in them
    // could shift both sides of the comparison above, but not this text.
    EXPECT_NE(e.Text.find(L"WiedergabePosition(\u00ABSetzen\u00BB\u201A \u2039P1\u203A)"), std::wstring::npos);
    host.Werte.PositionsmarkenHervorgehoben = true;
    e = BaueZeile(WiedergabePositionBeschreibung(), Position(L"rbtnSetzen", L"P1"), host);
    EXPECT_TRUE(e.Text.ends_with(L")" + kMarke + kHervor));
    // The highlighting option is still on here. A jump back defines no position, so its line ends
    // at the parenthesis, with neither kMarke nor kHervor.
    e = BaueZeile(WiedergabePositionBeschreibung(), Position(L"rbtnZurueck", L"P1"), host);
    EXPECT_EQ(e.Text, Zeile(L"WiedergabePosition", {Kw(L"Zur\u00FCck"), Lit(L"P1")}));
    e = BaueZeile(WiedergabeBlockBeschreibung(), Block(true, L"B1"), host);
    // A line that creates a block carries the extra character \x81 between the command name and
    // the parenthesis.
    EXPECT_NE(e.Text.find(L"WiedergabeBlock\x81(\u00ABErstellen\u00BB\u201A \u2039B1\u203A"), std::wstring::npos);
    // The definition must start right after the number and the two blanks, 12 + 2 = 14 characters
    // in.
    EXPECT_EQ(e.Text.find(BlockDefinition(L"B1")), 14u);
    // "GeheZu" hides and unchecks the skip box.
    PanelState b = Block(true, L"B1");
    // Checked by hand before the switch, so the check below proves that Aendern cleared it.
    b.Haken(L"chbxUeberspringen", true);
    b.Haken(L"rbtnErstellen", false);
    b.Haken(L"rbtnGeheZu", true);
    Aendern(WiedergabeBlockBeschreibung(), L"rbtnGeheZu", b);
    EXPECT_FALSE(b.Gehakt(L"chbxUeberspringen"));
    EXPECT_FALSE(SichtbarkeitFuer(WiedergabeBlockBeschreibung(), b).at(L"chbxUeberspringen"));
    // The lists hold the macro's names, not its variables.
    host.Marken = {L"A", L"B"};
    // The variable is a decoy: it would show up in the result if the list were filled from the
    // wrong source.
    host.VariablenListe = {Var(L"v")};
    EXPECT_EQ(ListeFuellen(WiedergabePositionBeschreibung(), L"cmbxWiedergabePosition", b, host),
              (std::vector<std::wstring>{L"A", L"B"}));
}

TEST(PanelBlock, NamenPruefenUndRegistrieren) {
    struct Fall {
        const char* was;
        bool position;  // else block
        bool definieren;
        std::wstring name;
        bool einfuegen, anAuswahl;
        // Counts of selected and of marked lines. Which one is held against the limit of one
        // depends on anAuswahl.
        int auswahl, marker;
        std::wstring ziel;  // what the replace hits
        std::vector<std::wstring> meldungen;
        // The expected registration entry in the host's log, or empty if no name may be
        // registered.
        std::wstring registriert;
    };
    // PositionsDefinition ends before the closing parenthesis, so that and the mark are added
    // here. As target of a replace, this line is the one that already defines P, which is why P
    // may be used again.
    const std::wstring pDef = L"[0000000000]  " + PositionsDefinition(L"P") + L")" + kMarke;
    const std::wstring bDef = L"[0000000000]  " + BlockDefinition(L"B") + L"\u201A )";
    const std::wstring einmal = L"\r\nEine WiedergabePosition kann nur einmal eingef\u00FCgt werden.";
    // The two replace rows for P differ only in their target: over its own definition the name is
    // accepted, over x() it counts as a duplicate. A jump to the existing P passes, since it
    // defines nothing, yet the marker limit applies to a position's jump and the separator check
    // to a block's jump as well.
    const Fall faelle[] = {
        {"neue Position", true, true, L"N", true, true, 1, 0, L"", {}, L"Marke|N"},
        {"zwei Zeilen gewaehlt", true, true, L"N", true, true, 2, 0, L"", {L"Es sind zuviele Zeilen ausgew\u00E4hlt." + einmal}, L""},
        // Only "Marker" markers count (the host counts those).
        {"zwei Marker", true, false, L"P", true, false, 0, 2, L"", {L"Es sind zuviele Zeilen markiert." + einmal}, L""},
        {"Position doppelt", true, true, L"P", true, true, 1, 0, L"", {kKeinePosition}, L""},
        {"eigene Zeile ersetzt", true, true, L"P", false, true, 1, 0, pDef, {}, L"Marke|P"},
        {"anderswo definiert", true, true, L"P", false, true, 1, 0, L"[0000000000]  x()", {kKeinePosition}, L""},
        {"Komma", true, true, L"a\u201Ab", true, true, 1, 0, L"", {kKomma}, L""},
        {"GeheZu", true, false, L"P", true, true, 1, 0, L"", {}, L""},
        {"neuer Block", false, true, L"N", true, true, 1, 0, L"", {}, L"Block|N"},
        {"Block doppelt", false, true, L"B", true, true, 1, 0, L"", {kKeinBlock}, L""},
        {"eigener Block ersetzt", false, true, L"B", false, true, 1, 0, bDef, {}, L"Block|B"},
        {"Block anderswo", false, true, L"B", false, false, 0, 1, L"[0000000000]  x()", {kKeinBlock}, L""},
        {"Block Komma", false, false, L"a\u201Ab", true, true, 1, 0, L"", {kKomma}, L""},
        {"Block zwei Marker", false, true, L"N", true, false, 0, 2, L"",
         {L"Es sind zuviele Zeilen markiert.\r\nEin WiedergabeBlock kann nur einmal eingef\u00FCgt werden."}, L""},
    };
    for (const Fall& f : faelle) {
        TestPanelHost host;
        host.Marken = {L"P"};
        host.Bloecke = {L"B"};
        // The fields are the text, the number of lines, and the first and last index. Two lines
        // give 0 to 1; none gives a last index of -1.
        host.Gewaehlt = {L"", f.auswahl, 0, f.auswahl - 1};
        host.Marker = f.marker;
        host.Ziel = f.ziel;
        const PanelBeschreibung& b = f.position ? WiedergabePositionBeschreibung() : WiedergabeBlockBeschreibung();
        const PanelState st = f.position ? Position(f.definieren ? L"rbtnSetzen" : L"rbtnGeheZu", f.name)
                                         : Block(f.definieren, f.name);
        EXPECT_EQ(Lauf(b, st, host, f.einfuegen, f.anAuswahl), f.meldungen) << f.was;
        std::wstring registriert;
        // The log also holds the insert or replace itself, so only the registration entries are
        // picked out; the last one wins.
        for (const std::wstring& l : host.Log)
            if (l.starts_with(L"Marke|") || l.starts_with(L"Block|")) registriert = l;
        EXPECT_EQ(registriert, f.registriert) << f.was;
        if (!f.meldungen.empty()) {
            // A refused row must leave the macro and the name lists untouched, so not one call may
            // have been logged.
            EXPECT_TRUE(host.Log.empty()) << f.was;
        }
    }
}

// Three lines at indentation 2: header and "begin" at 2 above, the lines two deeper, "end" at 2
// below, in one undo step.
TEST(PanelBlock, EinfuegenUmschliesstDieAuswahl) {
    TestPanelHost host;
    host.VariablenListe = {Var(L"q")};
    host.Zeilen = {L"[0000000000]  a()", L"[0000000000]    b()", L"[0000000000]    c()", L"[0000000000]    d()"};
    // The selection is b() to d(), indexes 1 to 3, inclusive. a() stays outside and must not be
    // indented.
    host.Gewaehlt = {host.Zeilen[1], 3, 1, 3};
    PanelState st = Anfangszustand(VarWennDannBeschreibung());
    st.Setzen(L"cmbxQuelle", Var(L"q"));
    st.Setzen(L"cmbxFeld", Kw(L"Wert"));
    ASSERT_TRUE(Lauf(VarWennDannBeschreibung(), st, host, true).empty());
    const std::wstring kopf = Zeile(L"Var_Wenn_Dann", {Var(L"q"), Kw(L"Wert"), Kw(L""), L"", Lit(L"")});
    // The same header two deeper: the first 14 characters are cut off and replaced by the number
    // with four blanks, the depth at which b() stood.
    const std::wstring tief = L"[0000000000]    " + kopf.substr(14);
    // The order matters. "end" goes in first, at index 4 just behind the selection, which leaves
    // index 1 valid for the header and "begin". Inserting those two lines first would push the
    // place for "end" from 4 to 6.
    EXPECT_EQ(host.Log, (std::vector<std::wstring>{
                            L"Undo|vorher",
                            L"Einruecken|1-3",
                            L"Anwaehlen|4",
                            L"Einfuegen|[0000000000]    end|Auswahl|" + kopf,
                            L"Anwaehlen|1",
                            L"Einfuegen|" + tief + L"\r\n[0000000000]    begin|Auswahl|" + kopf,
                            L"Undo|nachher",
                            L"Status",
                            L"Aktualisieren",
                        }));
}

TEST(PanelBlock, EinfuegenOhneUmschliessenUndErsetzen) {
    const std::wstring kopf = Zeile(L"Wiederholungen", {Kw(L"Anzahl"), L"5", Lit(L"")});
    struct Fall {
        const char* was;
        std::vector<std::wstring> zeilen;
        // First and last selected index, both inclusive, so 0 and 1 mean two lines.
        int von, bis;
        bool einfuegen, anAuswahl;
        std::vector<std::wstring> log;
    };
    // Wrapping needs an insert at the selection with more than one line. In the other rows header,
    // "begin" and "end" go out in a single call, without indenting and without undo entries. In
    // the comment row 16 - 14 = 2, the same depth as b(), whose text also starts at character 16
    // after number and four blanks.
    const Fall faelle[] = {
        {"eine Zeile", {L"[0000000000]  a()"}, 0, 0, true, true,
         {L"Einfuegen|" + kopf + kBeginEnd + L"|Auswahl|", L"Aktualisieren"}},
        // On "Marker" the block goes to the marker lines, never around the selection.
        {"Marker", {L"[0000000000]  a()", L"[0000000000]  b()"}, 0, 1, true, false,
         {L"Einfuegen|" + kopf + kBeginEnd + L"|Marker|", L"Aktualisieren"}},
        // Replacing: the bare header as variant keeps a block's body.
        {"Ersetzen", {L"[0000000000]  a()", L"[0000000000]  b()"}, 0, 1, false, true,
         {L"Ersetzen|" + kopf + kBeginEnd + L"|Auswahl|" + kopf, L"Aktualisieren"}},
        // A comment stands 14 deeper than its command column: at 16 blanks its block goes at 2.
        {"Kommentar zuerst", {std::wstring(16, L' ') + L"Notiz\x8F", L"[0000000000]    b()"}, 0, 1, true, true,
         {L"Undo|vorher", L"Einruecken|0-1", L"Anwaehlen|2", L"Einfuegen|[0000000000]    end|Auswahl|" + kopf,
          L"Anwaehlen|0",
          L"Einfuegen|[0000000000]    " + kopf.substr(14) + L"\r\n[0000000000]    begin|Auswahl|" + kopf,
          L"Undo|nachher", L"Status", L"Aktualisieren"}},
    };
    for (const Fall& f : faelle) {
        TestPanelHost host;
        host.Zeilen = f.zeilen;
        host.Gewaehlt = {f.zeilen[0], f.bis - f.von + 1, f.von, f.bis};
        // ASSERT ends the whole test at the first refused build, so a log is compared only after a
        // run that went through.
        ASSERT_TRUE(Lauf(WiederholungenBeschreibung(), Wiederholung(L"rbtnAnzahl", L"5", L""), host, f.einfuegen,
                         f.anAuswahl)
                        .empty());
        EXPECT_EQ(host.Log, f.log) << f.was;
    }
    // "GeheZu" of a block is one line, no block, no name.
    TestPanelHost host;
    // Two lines are selected on purpose: a block would be wrapped around them, and creating one is
    // limited to a single line. The jump is inserted plainly, and the log shows neither a
    // registration nor the "Aktualisieren" that follows a block.
    host.Gewaehlt = {L"", 2, 0, 1};
    ASSERT_TRUE(Lauf(WiedergabeBlockBeschreibung(), Block(false, L"B"), host, true).empty());
    EXPECT_EQ(host.Log, (std::vector<std::wstring>{L"Einfuegen|" +
                                                    Zeile(L"WiedergabeBlock", {Kw(L"GeheZu"), Lit(L"B"), L""}) +
                                                    L"|Auswahl|"}));
}

}  // namespace tx::panels
