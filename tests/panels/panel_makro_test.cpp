// The comment and macro control panels: their lines, messages, lists, what they show, and every
// line read back and built again.
#include <gtest/gtest.h>

#include "common/befehlszeile.h"
#include "interpreter/befehle/befehle.h"
#include "panels/ablauf/panel_kommentar.h"
#include "panels/ablauf/panel_makro.h"
#include "panels/rahmen/panel_tabelle.h"
#include "support/makrozeilen.h"
#include "test_panel_host.h"

namespace tx::panels {

namespace {

using test::Kw;
using test::Lit;
using test::Var;
using test::Zeile;

// A one-character string built from the constant, so that it can be joined to literals with +. The
// expected comment lines below carry it as their last character, after the text.
const std::wstring kKommentarMarke(1, common::kZeichenKommentarBlock);

// Chooses the builder by the description's Kommentar flag, so that one loop or test can drive both
// kinds of panel. The comment builder gets no description, only state, host and the insert flag;
// commands pass the last two inside a BauContext-style bundle. The flag changes the result for an
// empty comment: true gives a space and the mark, false the mark alone.
BauErgebnis KommentarOderBefehlBauen(const PanelBeschreibung& beschreibung, const PanelState& st,
                                     const TestPanelHost& host, bool einfuegen = true) {
    if (beschreibung.Kommentar) return KommentarErstellen(st, host, einfuegen);
    return BefehlErstellen(beschreibung, st, BauKontext{host, einfuegen});
}

// Starts from the panel's initial state, so a field the line says nothing about keeps its default.
// The index goes unchecked into host.Zeilen, so the caller must fill the host first and pass a
// position that exists.
PanelState HostZeileGelesen(const PanelBeschreibung& beschreibung, const TestPanelHost& host, int index) {
    PanelState st = Anfangszustand(beschreibung);
    const std::wstring& zeile = host.Zeilen[static_cast<size_t>(index)];
    // A comment is read with its index and the host because it may be one line of a block, and the
    // heading and text then come from its neighbours. A command is split into arguments from its
    // own line alone.
    if (beschreibung.Kommentar)
        KommentarLesen(zeile, index, host, st);
    else
        ZeileLesen(beschreibung, LadeArgumente(beschreibung, zeile), host, st);
    return st;
}

}  // namespace

// Every line a panel writes, read back into it and built again, is the same line; the interpreter
// splits it into the intended arguments and finds the command's row.
TEST(PanelRueckweg, JedeZeileKommtGleichZurueck) {
    TestPanelHost host;
    host.VariablenListe = {Var(L"d"), Var(L"v"), Var(L"m"), Var(L"e")};
    struct Fall {
        const PanelBeschreibung* beschreibung;
        std::vector<std::wstring> args;
    };
    // The argument count depends on the first argument: recording takes one for «Stopp» or «Pause»
    // but eight for «Start». An empty argument in the middle still holds its place, as in the
    // playback case with L"" before the last keyword. The value a‹b›c shows that a paired ‹ and ›
    // inside a text survives; a lone › is refused in ZeilenUndMeldungenDerPanels.
    const Fall faelle[] = {
        {&MakroAufnahmeBeschreibung(), {Kw(L"Stopp")}},
        {&MakroAufnahmeBeschreibung(), {Kw(L"Pause")}},
        {&MakroAufnahmeBeschreibung(),
         {Kw(L"Start"), Lit(L"C:\\a.kx2"), Kw(L"Ja"), Kw(L"Ja"), Kw(L"Nein"), Kw(L"Nein"), Kw(L"Ja"), Kw(L"Nein")}},
        {&MakroAufnahmeBeschreibung(),
         {Kw(L"Start"), Var(L"d"), Kw(L"Nein"), Kw(L"Nein"), Kw(L"Nein"), Kw(L"Ja"), Kw(L"Nein"), Kw(L"Ja")}},
        {&MakroAufnahmeBeschreibung(),
         {Kw(L"Start"), Lit(L""), Kw(L"Ja"), Kw(L"Ja"), Kw(L"Ja"), Kw(L"Nein"), Kw(L"Nein"), Kw(L"Nein")}},
        {&MakroWiedergabeBeschreibung(), {Kw(L"Stopp"), Kw(L"Alle Makros")}},
        {&MakroWiedergabeBeschreibung(), {Kw(L"Pause"), Var(L"d")}},
        {&MakroWiedergabeBeschreibung(), {Kw(L"Start"), Lit(L"x.kx2"), Lit(L"p q"), Kw(L"Ja")}},
        {&MakroWiedergabeBeschreibung(), {Kw(L"Start"), Kw(L"Dieses Makro"), Lit(Var(L"v")), Kw(L"Nein")}},
        {&MakroWiedergabeBeschreibung(), {Kw(L"Start"), Lit(L"a\u2039b\u203Ac"), L"", Kw(L"Nein")}},
        {&MakroHotkeysBeschreibung(), {Kw(L"Aktivieren")}},
        {&MakroHotkeysBeschreibung(), {Kw(L"Deaktivieren")}},
        {&MakroTavolexBeendenBeschreibung(), {}},
        {&MakroNachrichtBeschreibung(), {Lit(L"M"), Kw(L"WM_COPYDATA"), L"5", Lit(L"x"), Kw(L"Send"), L""}},
        {&MakroNachrichtBeschreibung(), {Var(L"m"), Lit(L"N"), L"", L"", Kw(L"SendTimeOut"), L"500"}},
        {&MakroNachrichtBeschreibung(), {L"12", L"7", Var(L"v"), L"-3", Var(L"v"), Var(L"v")}},
        {&MakroNachrichtBeschreibung(), {Kw(L"Abfragen"), Kw(L"Anzahl Nachrichten"), L"", Var(L"e")}},
        {&MakroNachrichtBeschreibung(), {Kw(L"Abfragen"), Kw(L"ID einer Nachricht"), L"3", Var(L"e")}},
        {&MakroNachrichtBeschreibung(), {Kw(L"Abfragen"), Kw(L"Text vorhanden?"), Var(L"v"), Var(L"e")}},
    };
    for (const Fall& f : faelle) {
        const std::wstring zeile = Zeile(f.beschreibung->Befehl, f.args);
        // The host must hold the line before HostZeileGelesen runs, since that fetches it from
        // there by index 0.
        host.Zeilen = {zeile};
        const BauErgebnis e =
            KommentarOderBefehlBauen(*f.beschreibung, HostZeileGelesen(*f.beschreibung, host, 0), host, false);
        // An ASSERT leaves the whole test, so the cases after a refused line are not run; the
        // EXPECT checks below let the loop go on.
        ASSERT_TRUE(e.Ok) << S(zeile);
        EXPECT_EQ(e.Text, zeile) << S(zeile);
        std::vector<std::wstring> erwartet = f.args;
        if (erwartet.size() == 1 && erwartet[0].empty()) erwartet.clear();
        // The split is at U+201A, the low quote that separates arguments. The parts are compared
        // in their written form, keywords and texts still in their wrapping, so a separator taken
        // from inside a value would show up here as an extra part.
        EXPECT_EQ(common::ParameterZerlegen(zeile, L"\u201A", true), erwartet) << S(zeile);
        const auto& satz = interpreter::Befehlssatz::Programm();
        const int row = satz.Finden(common::BefehlsnameAusZeile(zeile), zeile);
        // Finden reports a miss as a negative number. This has to be an ASSERT because the row is
        // used as an index right after it.
        ASSERT_GE(row, 0) << S(zeile);
        EXPECT_EQ(std::wstring(satz.Zeile(row).Text), f.beschreibung->Befehl);
    }
}

TEST(PanelRueckweg, KommentarzeilenUndBloeckeKommenGleichZurueck) {
    TestPanelHost host;
    // Three shapes: a single line whose text contains the argument separator, an empty comment of
    // one space, and a full block of header, „, two body lines and “. The separator must stay
    // plain text in all of them.
    const std::vector<std::vector<std::wstring>> texte = {
        {L"Hallo\u201A Welt" + kKommentarMarke},
        {L" " + kKommentarMarke},
        {L"\u2026( Titel\u201A mit Komma )" + kKommentarMarke, L"\u201E" + kKommentarMarke, L"  eins" + kKommentarMarke,
         L"  zwei\u201A drei" + kKommentarMarke, L"\u201C" + kKommentarMarke},
    };
    for (const auto& zeilen : texte) {
        host.Zeilen = zeilen;
        // Each line of a block takes its turn as the one being opened, so the five-line block is
        // read five times, from its header down to its closing mark.
        for (int i = 0; i < static_cast<int>(zeilen.size()); ++i) {
            // Built with the insert flag set, because the empty comment is a space and the mark;
            // with false the space would be gone and the second text would not match.
            const BauErgebnis e = KommentarOderBefehlBauen(
                KommentarBeschreibung(), HostZeileGelesen(KommentarBeschreibung(), host, i), host, true);
            ASSERT_TRUE(e.Ok);
            // The header, "„" and "“" open the whole block; a body line opens as a comment line of
            // its own, without its indentation.
            const std::wstring& z = zeilen[static_cast<size_t>(i)];
            std::wstring alle;
            // Two leading spaces mark a body line: "  eins" is expected back as "eins" plus the
            // mark. The empty comment has only one space, so it takes the other branch and is
            // expected back whole.
            if (z.starts_with(L"  ")) {
                alle = z.substr(2);
            } else {
                // The line break goes before every line but the first, so the expected text has
                // none at its end.
                for (size_t k = 0; k < zeilen.size(); ++k) alle += (k ? L"\r\n" : L"") + zeilen[k];
            }
            EXPECT_EQ(e.Text, alle) << S(z);
            // A comment has no row in the command set, so the lookup has to miss. Just the first
            // line of each text is looked up.
            EXPECT_LT(interpreter::Befehlssatz::Programm().Finden(common::BefehlsnameAusZeile(zeilen[0]), zeilen[0]),
                      0);
        }
    }
}

TEST(PanelKommentar, UeberschriftLeerUndErsetzen) {
    TestPanelHost host;
    PanelState st = Anfangszustand(KommentarBeschreibung());
    // A heading turns the comment into a block: the header with the title in "…( )", a „ line, the
    // text indented by two spaces, and a “ line, each ending in the mark.
    st.Setzen(L"editUeberschrift", L"Kopf");
    st.Setzen(L"memoKommentar", L"eins\r\nzwei\r\n");  // a final line break adds no line
    EXPECT_EQ(KommentarOderBefehlBauen(KommentarBeschreibung(), st, host).Text,
              L"\u2026( Kopf )" + kKommentarMarke + L"\r\n\u201E" + kKommentarMarke + L"\r\n  eins" + kKommentarMarke +
                  L"\r\n  zwei" + kKommentarMarke + L"\r\n\u201C" + kKommentarMarke);
    // With the heading empty no frame is written, and a text that already ends in the mark does
    // not get a second one.
    st.Setzen(L"editUeberschrift", L"");
    st.Setzen(L"memoKommentar", L"schon markiert" + kKommentarMarke);
    EXPECT_EQ(KommentarOderBefehlBauen(KommentarBeschreibung(), st, host).Text, L"schon markiert" + kKommentarMarke);
    // A fresh state, since st still holds the text set above. The same empty panel is built twice
    // to show that the insert flag alone decides whether a space comes before the mark.
    const PanelState leer = Anfangszustand(KommentarBeschreibung());
    EXPECT_EQ(KommentarOderBefehlBauen(KommentarBeschreibung(), leer, host, true).Text, L" " + kKommentarMarke);
    EXPECT_EQ(KommentarOderBefehlBauen(KommentarBeschreibung(), leer, host, false).Text, kKommentarMarke);
}

TEST(PanelKommentar, ZeilenDieBloeckeBeginnenOderEndenWerdenAbgelehnt) {
    TestPanelHost host;
    PanelState st = Anfangszustand(KommentarBeschreibung());
    st.Setzen(L"memoKommentar", L"gut\r\nendlich\r\n  begin\r\n\u201EZitat\u201C\r\n\u201C\r\nBeginn\r\nnoch gut");
    const BauErgebnis e = KommentarOderBefehlBauen(KommentarBeschreibung(), st, host);
    EXPECT_FALSE(e.Ok);
    // The number in the message counts from 1, in the order of the lines in the memo.
    const auto meldung = [](int n) {
        return L"Die Kommentarzeile " + std::to_wstring(n) +
               L" darf nicht mit begin, end, \u201E oder \u201C beginnen.";
    };
    // Every offending line gets its own message, in line order; the build does not stop at the
    // first one.
    EXPECT_EQ(e.Meldungen, (std::vector<std::wstring>{meldung(2), meldung(3), meldung(4), meldung(5)}));
}

TEST(PanelKommentar, LesenNimmtDenGanzenText) {
    TestPanelHost host;
    // Index 0 is an ordinary comment directly above a block that fills indexes 1 to 4. Reading one
    // must not pull in the other.
    host.Zeilen = {L"  Hallo\u201A Welt" + kKommentarMarke, L"\u2026( A\u201A B )" + kKommentarMarke,
                   L"\u201E" + kKommentarMarke, L"    x" + kKommentarMarke, L"\u201C" + kKommentarMarke};
    PanelState st = HostZeileGelesen(KommentarBeschreibung(), host, 0);
    // The indentation and the mark are gone, and the separator inside the text has not cut it
    // short.
    EXPECT_EQ(st.Wert(L"memoKommentar"), L"Hallo\u201A Welt");
    EXPECT_EQ(st.Wert(L"editUeberschrift"), L"");
    // Opened at the closing “, the reader has to go back to the header at index 1 to find the
    // title. The body "    x" comes back as "x", so all four spaces are dropped, not just the two
    // a panel writes.
    st = HostZeileGelesen(KommentarBeschreibung(), host, 4);
    EXPECT_EQ(st.Wert(L"editUeberschrift"), L"A\u201A B");
    EXPECT_EQ(st.Wert(L"memoKommentar"), L"x");
}

TEST(PanelMakro, ZeilenUndMeldungenDerPanels) {
    TestPanelHost host;
    host.VariablenListe = {Var(L"v")};
    struct Fall {
        const PanelBeschreibung* beschreibung;
        // These values are laid over the panel's initial state, so a case names only what differs
        // from it. Being a map, it hands the fields over in name order, not in the order written
        // here.
        std::map<std::wstring, std::wstring> werte;
        std::wstring zeile;  // empty: refused
        // Compared as a whole and in order; a case that succeeds must produce no message.
        std::vector<std::wstring> meldungen;
    };
    const std::wstring dieses = Kw(L"Dieses Makro");
    // Fields that do not apply are left out rather than refused: «Stopp» drops a file or parameter
    // that is still set, and the count query writes an empty argument in place of number 4.
    // Likewise the time-out "bald" is written as it stands with «Post», and is refused as no
    // integer only with «SendTimeOut». A variable given as playback parameter is wrapped as text,
    // while the keyword «Dieses Makro» goes in unchanged.
    const Fall faelle[] = {
        {&MakroAufnahmeBeschreibung(),
         {{L"cmbxAktion", Kw(L"Stopp")}, {L"cmbxDatei", L"x"}},
         Zeile(L"Makro_Aufnahme", {Kw(L"Stopp")}),
         {}},
        {&MakroAufnahmeBeschreibung(),
         {{L"cmbxAktion", Kw(L"Start")}},
         Zeile(L"Makro_Aufnahme",
               {Kw(L"Start"), Lit(L""), Kw(L"Ja"), Kw(L"Ja"), Kw(L"Ja"), Kw(L"Nein"), Kw(L"Nein"), Kw(L"Nein")}),
         {}},
        {&MakroAufnahmeBeschreibung(), {}, L"", {L"Sie m\u00FCssen eine Aktion ausw\u00E4hlen."}},
        {&MakroWiedergabeBeschreibung(),
         {{L"cmbxAktion", Kw(L"Start")}, {L"cmbxDatei", dieses}, {L"cmbxParameter", Var(L"v")}},
         Zeile(L"Makro_Wiedergabe", {Kw(L"Start"), dieses, Lit(Var(L"v")), Kw(L"Nein")}),
         {}},
        {&MakroWiedergabeBeschreibung(),
         {{L"cmbxAktion", Kw(L"Stopp")}, {L"cmbxDatei", L"a.kx2"}, {L"cmbxParameter", L"p"}},
         Zeile(L"Makro_Wiedergabe", {Kw(L"Stopp"), Lit(L"a.kx2")}),
         {}},
        {&MakroWiedergabeBeschreibung(),
         {},
         L"",
         {L"Sie m\u00FCssen eine Aktion ausw\u00E4hlen.", L"Sie m\u00FCssen die Datei des Makros angeben."}},
        {&MakroHotkeysBeschreibung(), {}, Zeile(L"Makro_Hotkeys", {Kw(L"Deaktivieren")}), {}},
        {&MakroHotkeysBeschreibung(),
         {{L"rbtnAktivieren", L"1"}, {L"rbtnDeaktivieren", L""}},
         Zeile(L"Makro_Hotkeys", {Kw(L"Aktivieren")}),
         {}},
        {&MakroTavolexBeendenBeschreibung(), {}, L"[0000000000]  Makro_Tavolex_Beenden()", {}},
        {&MakroNachrichtBeschreibung(),
         {{L"cmbxMakro", L"M"}, {L"cmbxNachricht", L"N"}, {L"cmbxSendeOption", Kw(L"Post")}, {L"cmbxTimeOut", L"bald"}},
         Zeile(L"Makro_Nachricht", {Lit(L"M"), Lit(L"N"), L"", L"", Kw(L"Post"), L"bald"}),
         {}},
        {&MakroNachrichtBeschreibung(),
         {{L"cmbxMakro", L"M"},
          {L"cmbxNachricht", L"N"},
          {L"cmbxSendeOption", Kw(L"SendTimeOut")},
          {L"cmbxTimeOut", L"bald"}},
         L"",
         {L"Sie m\u00FCssen \"TimeOut\" als Integer angeben."}},
        {&MakroNachrichtBeschreibung(),
         {},
         L"",
         {L"Sie m\u00FCssen ein Makro w\u00E4hlen.", L"Sie m\u00FCssen eine Nachricht w\u00E4hlen.",
          L"Sie m\u00FCssen eine SendeOption w\u00E4hlen."}},
        {&MakroNachrichtBeschreibung(),
         {{L"pageMakro_Nachricht", L"tabsAbfragen"}},
         L"",
         {L"Sie m\u00FCssen eine Abfrage w\u00E4hlen.", L"Sie m\u00FCssen eine Ergebnisvariable w\u00E4hlen."}},
        {&MakroNachrichtBeschreibung(),
         {{L"pageMakro_Nachricht", L"tabsAbfragen"},
          {L"cmbxAbfrage", Kw(L"Anzahl Nachrichten")},
          {L"cmbxNachrichtenNr", L"4"},
          {L"cmbxErgebnis", Var(L"v")}},
         Zeile(L"Makro_Nachricht", {Kw(L"Abfragen"), Kw(L"Anzahl Nachrichten"), L"", Var(L"v")}),
         {}},
        // An unpaired reserved character inside a value would split the line elsewhere.
        {&MakroNachrichtBeschreibung(),
         {{L"cmbxMakro", L"M"},
          {L"cmbxNachricht", Kw(L"WM_COPYDATA")},
          {L"cmbxParameter_1", L"a\u203Ab"},
          {L"cmbxParameter_2", L"x"},
          {L"cmbxSendeOption", Kw(L"Send")}},
         L"",
         common::ReservierteZeichenMeldung()},
    };
    for (const Fall& f : faelle) {
        PanelState st = Anfangszustand(*f.beschreibung);
        for (const auto& [n, w] : f.werte) st.Setzen(n, w);
        const BauErgebnis e = KommentarOderBefehlBauen(*f.beschreibung, st, host);
        // Success is derived from the expected line: an empty one means the panel has to refuse.
        // The text is then compared only for a successful build, but the messages in both cases.
        EXPECT_EQ(e.Ok, !f.zeile.empty()) << S(f.beschreibung->Befehl);
        if (e.Ok) EXPECT_EQ(e.Text, f.zeile);
        EXPECT_EQ(e.Meldungen, f.meldungen) << S(f.beschreibung->Befehl);
    }
}

TEST(PanelMakro, SichtbarkeitUndBeschriftungen) {
    TestPanelHost host;
    PanelState st = Anfangszustand(MakroAufnahmeBeschreibung());
    // No action is chosen yet, so the file box is hidden while the action box shows. Choosing
    // «Start» below brings up the box together with its label, its button and the options.
    EXPECT_FALSE(SichtbarkeitFuer(MakroAufnahmeBeschreibung(), st).at(L"cmbxDatei"));
    EXPECT_TRUE(SichtbarkeitFuer(MakroAufnahmeBeschreibung(), st).at(L"cmbxAktion"));
    st.Setzen(L"cmbxAktion", kStart);
    for (const wchar_t* n : {L"lablDatei", L"cmbxDatei", L"butnDatei", L"chbxKeineWiederholungShift"})
        EXPECT_TRUE(SichtbarkeitFuer(MakroAufnahmeBeschreibung(), st).at(n)) << S(n);

    // The state is replaced, not changed, so nothing set for the recording panel reaches the
    // playback panel.
    st = Anfangszustand(MakroWiedergabeBeschreibung());
    EXPECT_FALSE(SichtbarkeitFuer(MakroWiedergabeBeschreibung(), st).at(L"chbxPause"));

    // A «SendTimeOut» line shows its time-out box once read back.
    host.Zeilen = {Zeile(L"Makro_Nachricht", {Lit(L"M"), Lit(L"N"), L"", L"", Kw(L"SendTimeOut"), L"500"})};
    // Visibility is worked out from the state, so reading the line has to restore the send option
    // as well as the 500; without the option the time-out box would have no reason to appear.
    st = HostZeileGelesen(MakroNachrichtBeschreibung(), host, 0);
    EXPECT_EQ(st.Wert(L"cmbxTimeOut"), L"500");
    EXPECT_TRUE(SichtbarkeitFuer(MakroNachrichtBeschreibung(), st).at(L"cmbxTimeOut"));
    // The page is not written as an argument of its own. It follows from the first one: «Abfragen»
    // selects the query page, a macro name like here the send page.
    EXPECT_EQ(st.Wert(L"pageMakro_Nachricht"), L"tabsSenden");
    EXPECT_EQ(BeschriftungenFuer(MakroNachrichtBeschreibung(), st).at(L"lablParameter1"), L"Parameter 1 (Integer)");
    // The captions depend on the chosen message. "N" leaves the general "Parameter 1 (Integer)",
    // while the keyword WM_COPYDATA renames both parameters. They have to be fetched again after
    // the change.
    st.Setzen(L"cmbxNachricht", Kw(L"WM_COPYDATA"));
    const auto b = BeschriftungenFuer(MakroNachrichtBeschreibung(), st);
    EXPECT_EQ(b.at(L"lablParameter1"), L"ID (Integer)");
    EXPECT_EQ(b.at(L"lablParameter2"), L"Text");

    host.Zeilen = {Zeile(L"Makro_Nachricht", {Kw(L"Abfragen"), Kw(L"Anzahl Nachrichten"), L"", Var(L"e")})};
    st = HostZeileGelesen(MakroNachrichtBeschreibung(), host, 0);
    EXPECT_EQ(st.Wert(L"pageMakro_Nachricht"), L"tabsAbfragen");
    // Counting messages needs no number, so its box is hidden. The query «ID vorhanden?» below
    // shows the same box again, but labelled "ID:".
    EXPECT_FALSE(SichtbarkeitFuer(MakroNachrichtBeschreibung(), st).at(L"cmbxNachrichtenNr"));
    EXPECT_EQ(BeschriftungenFuer(MakroNachrichtBeschreibung(), st).at(L"lablInfo"),
              L"Die Anzahl der Nachrichten werden gespeichert.");
    st.Setzen(L"cmbxAbfrage", Kw(L"ID vorhanden?"));
    EXPECT_TRUE(SichtbarkeitFuer(MakroNachrichtBeschreibung(), st).at(L"cmbxNachrichtenNr"));
    EXPECT_EQ(BeschriftungenFuer(MakroNachrichtBeschreibung(), st).at(L"lablNachrichtenNr"), L"ID:");
}

TEST(PanelMakro, DateilisteJeAktion) {
    TestPanelHost host;
    // Given out of order, so that the list shows its sorting: b, A has to come out as A, b, after
    // the keywords.
    host.VariablenListe = {Var(L"b"), Var(L"A")};
    PanelState st = Anfangszustand(MakroWiedergabeBeschreibung());
    st.Setzen(L"cmbxAktion", Kw(L"Stopp"));
    EXPECT_EQ(ListeFuellen(MakroWiedergabeBeschreibung(), L"cmbxDatei", st, host),
              (std::vector<std::wstring>{Kw(L"Dieses Makro"), Kw(L"Alle Makros"), Var(L"A"), Var(L"b")}));
    st.Setzen(L"cmbxAktion", Kw(L"Pause"));
    EXPECT_EQ(ListeFuellen(MakroWiedergabeBeschreibung(), L"cmbxDatei", st, host).front(), Kw(L"Dieses Makro"));
    // For «Start» the list begins with the first variable instead of a keyword. «Dieses Makro» is
    // still accepted as a value there, as the playback case in ZeilenUndMeldungenDerPanels shows.
    st.Setzen(L"cmbxAktion", kStart);
    EXPECT_EQ(ListeFuellen(MakroWiedergabeBeschreibung(), L"cmbxDatei", st, host).front(), Var(L"A"));
    // Keywords only: no variables in the action list.
    EXPECT_EQ(ListeFuellen(MakroWiedergabeBeschreibung(), L"cmbxAktion", st, host), AktionsEintraege());
}

TEST(PanelTabelle, KlassenFindenIhrPanel) {
    for (const wchar_t* k : {L"TframeKommentar", L"TframeMakro_Aufnahme", L"TframeMakro_Wiedergabe",
                             L"TframeMakro_Hotkeys", L"TframeMakro_Tavolex_Beenden", L"TframeMakro_Nachricht"}) {
        const PanelBeschreibung* beschreibung = PanelBeschreibungFuer(k);
        // Checked with ASSERT because the pointer is followed on the next line, and the lookup
        // returns null for a class it does not know.
        ASSERT_NE(beschreibung, nullptr) << S(k);
        EXPECT_EQ(beschreibung->Klasse, k);
    }
    EXPECT_EQ(PanelBeschreibungFuer(L"TframeGibtEsNicht"), nullptr);
    EXPECT_EQ(KommentarBeschreibung().Titel, L"Kommentar einf\u00FCgen");
}

}  // namespace tx::panels
