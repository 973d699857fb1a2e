/*
 * Drives the macro editor through loading, editing, undo, saving, closing and test runs, then
 * checks the memo, the active macro and what the environment recorded. The fixture creates the
 * editor on first use and hands it the memo, the services and itself as the program. Memo, files,
 * queues and recorded lists belong to the fixture and outlive an editor that is reset, so tests
 * that loop over cases clear what they count. Changes to the text mostly go through one helper
 * that wraps them in two snapshots, because undo works on snapshots.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "common/makrodatei.h"
#include "editor_test_util.h"
#include "memo/model/memo_source.h"
#include "panels/beschreibung/panel_einstellungen.h"

namespace tx::editor {
namespace {

const std::wstring kB = L"C:\\Makros\\b.kx2";
// The sections a saved macro has before its folding data, each of them empty. Order and line
// breaks matter, since DateiSchreibenUndLesen compares the result with the written file character
// by character.
const std::wstring kSkelettVorQuelle =
    L"[Texte<]\r\n[>Texte]\r\n[Variablen<]\r\n[>Variablen]\r\n[WiedergabePositionen<]\r\n[>WiedergabePositionen]\r\n"
    L"[WiedergabeBloecke<]\r\n[>WiedergabeBloecke]\r\n[Meldungen<]\r\n[>Meldungen]\r\n";

std::wstring Datei(const std::wstring& falten, const std::wstring& halte, const std::vector<std::wstring>& quelle) {
    std::wstring t = kSkelettVorQuelle + L"[Codefolding<]\r\n" + falten + L"\r\n[>Codefolding]\r\n[HaltePunkte<]\r\n" +
                     halte + L"\r\n[>HaltePunkte]\r\n[QuellCode<]\r\n";
    for (const auto& z : quelle) t += z + L"\r\n";
    return t + L"[>QuellCode]\r\n";
}

// The editor is a member here while memo, styler and services sit in the base classes. It is
// therefore destroyed before them, and what it was given stays valid to its end.
class Editor : public ::testing::Test, public MemoAufbau, public Umgebung {
protected:
    // Created on first use, so a test can prepare files beforehand. After editor.reset() the next
    // call builds a fresh editor on the same memo and the same files.
    MakroEditor& E() {
        if (!editor) editor = std::make_unique<MakroEditor>(memo, &styler, Dienste(), *this);
        return *editor;
    }
    // The editor has to exist before the lines are assigned, because creating it opens a new macro
    // with a text of its own.
    void Text(const std::vector<std::wstring>& zeilen) {
        E();
        memo.Lines().Assign(zeilen);
        E().EditorAktualisieren();
    }
    // A change as the editor's operations make it: snapshot before and after, lines flagged modified.
    void Einfuegen(int zeile, const std::wstring& text) {
        E().UndoSchritt(true);
        memo.Lines().Insert(zeile, text);
        // Set before the second snapshot, since snapshots carry the line flags: after a redo,
        // UndoUndRedo expects the inserted line to be modified again.
        memo.SetLineModified(zeile, true);
        E().Aktiv().Gespeichert = false;
        E().UndoSchritt(false);
    }
    std::wstring Inhalt() { return memo.Lines().GetText(); }
    std::unique_ptr<MakroEditor> editor;
};

TEST_F(Editor, TabsUndNamen) {
    // The tab text is the Id, an underscore, the name and a space. The number in a new name is the
    // Id plus one, and a loaded file uses up an Id too: with Ids 0 and 1 taken, the next new macro
    // is "2_ Neues Makro 3 ".
    EXPECT_EQ(E().Tabs(), std::vector<std::wstring>{L"0_ Neues Makro 1 "});
    EXPECT_EQ(E().Caption(), L"Tavolex II - Editor   [Neues Makro 1]");
    EXPECT_EQ(E().SpeicherStatus(), L"ungespeichert");
    EXPECT_EQ(E().SpeicherStatusFarbe(), kFarbeUngespeichert);
    EXPECT_EQ(E().MarkierungsText(), L"1 Zeile von 1 ausgewählt");
    EXPECT_EQ(Inhalt(), L" ");
    dateien[kA] = Datei(L"", L"", {Z(L"a(1)")});
    ASSERT_TRUE(E().MakroLaden(kA, L""));
    EXPECT_EQ(E().Caption(), L"Tavolex II - Editor   [" + kA + L"]");
    EXPECT_EQ(E().SpeicherStatus(), L"GESPEICHERT");
    E().MakroNeu(L"", L"");
    EXPECT_EQ(E().Tabs().back(), L"2_ Neues Makro 3 ");
    // Moving a tab keeps which macro it shows.
    E().TabVerschieben(2, 0);
    // The tabs now show the macros in the order 2, 0, 1. The active macro is still index 2, and
    // tab 1 shows index 0.
    EXPECT_EQ(E().AktuellerMakroIndex(), 2);
    EXPECT_EQ(E().MakroIndexVonTab(1), 0);
    // Closing every tab leaves one new macro with the next number and Id.
    E().AllesSchliessen();
    EXPECT_EQ(E().Tabs(), std::vector<std::wstring>{L"3_ Neues Makro 4 "});
    // A new macro without changes has the status "ungespeichert" and still closes without a
    // question; what counts is a change, not the lack of a file.
    EXPECT_TRUE(fragen.empty());
}

TEST_F(Editor, RegisterUndTexte) {
    E().VariableRegistrieren(L"\u00B7a\u00B7");
    E().VariableRegistrieren(L"\u00B7a\u00B7");
    // The register is one string with the separator U+201A before, between and after the names.
    // Registering a name twice stores it once, and removing the last one leaves a single
    // separator, to which the next name can be added.
    EXPECT_EQ(E().Aktiv().Variablen.Text(), L"\u201A\u00B7a\u00B7\u201A");
    E().VariableEntfernen(L"\u00B7a\u00B7");
    EXPECT_EQ(E().Aktiv().Variablen.Text(), L"\u201A");
    E().VariableRegistrieren(L"\u00B7a\u00B7");
    EXPECT_EQ(E().Aktiv().Variablen.Text(), L"\u201A\u00B7a\u00B7\u201A");

    Text({Z(L"WiedergabePosition(\u00ABSetzen\u00BB\u201A \u2039P1\u203A)\x81")});
    E().PositionsmarkeRegistrieren(L"\u2039P1\u203A");
    E().PositionsmarkeRegistrieren(L"P2");
    std::vector<std::wstring> liste;
    E().PositionsmarkenAuflisten(E().AktuellerMakroIndex(), liste);
    // P2 stands in no line of the text, so it appears neither in the list nor in the register
    // afterwards. The quotes around P1 are not part of the stored name.
    EXPECT_EQ(liste, std::vector<std::wstring>{L"P1"});
    EXPECT_EQ(E().Aktiv().WiedergabePositionen, L"\u201AP1\u201A");

    // A name found only as the start of another name's line is not in the text.
    Text({Z(L"WiedergabePosition(\u00ABSetzen\u00BB\u201A \u2039AB\u203A)"),
          Z(L"WiedergabeBlock\u0081(\u00ABErstellen\u00BB\u201A \u2039Blk\u203A\u201A 1)")});
    E().Aktiv().WiedergabePositionen = L"\u201AA\u201AAB\u201A";
    E().WiedergabeBlockRegistrieren(L"\u2039Blk\u203A");
    E().WiedergabeBlockRegistrieren(L"Bl");
    liste.clear();
    E().PositionsmarkenAuflisten(E().AktuellerMakroIndex(), liste);
    // Both listing calls append to the list they are given. It is not cleared in between, which is
    // why the mark AB and the block Blk end up together.
    E().WiedergabeBloeckeAuflisten(E().AktuellerMakroIndex(), liste);
    EXPECT_EQ(liste, (std::vector<std::wstring>{L"AB", L"Blk"}));
    EXPECT_FALSE(E().PositionsmarkeVorhanden(L"A"));
    EXPECT_TRUE(E().WiedergabeBlockVorhanden(L"Blk"));

    auto& texte = E().Aktiv().Texte;
    // The numbers 0, 1 and 3 leave a gap: the new text takes 2, the lowest free number, but is
    // placed at the end. Saving "B" then finds "b", because names ignore case, and replaces its
    // text instead of adding a fifth entry.
    texte = {{0, L"a", L""}, {1, L"b", L""}, {3, L"c", L""}};
    E().TextSpeichern(L"neu", L"x", true);
    EXPECT_EQ(texte.back().Nummer, 2);
    E().TextSpeichern(L"B", L"y", true);
    EXPECT_EQ(texte.size(), 4u);
    EXPECT_EQ(E().TextLesen(L"b"), L"y");
    EXPECT_TRUE(E().TextVorhanden(L"NEU"));
}

// The macro is changed in every case, so closing has to ask. "Nein" discards the change, "Ja"
// closes only if the save goes through, and any other answer given here keeps the macro open.
TEST_F(Editor, SchliessenFragtUndNurNeinVerwirft) {
    struct Fall {
        std::wstring antwort;
        std::optional<std::wstring> dialog;
        bool geschlossen;
    } faelle[] = {{L"Nein", std::nullopt, true},
                  {L"", std::nullopt, false},  // the question's X
                  {L"Abbrechen", std::nullopt, false},
                  {L"Ja", std::nullopt, false},  // a new macro asks for a file; cancelled
                  {L"Ja", L"C:\\Makros\\neu.kx2", true}};
    for (const auto& f : faelle) {
        editor.reset();
        dateien.clear();
        E();
        Einfuegen(0, Z(L"a(1)"));
        antworten = {f.antwort};
        dialoge = {f.dialog};
        EXPECT_EQ(E().MakroSchliessen(), f.geschlossen) << std::string(f.antwort.begin(), f.antwort.end());
        EXPECT_EQ(E().Tabs().size(), 1u);
        // Closing the only tab opens a new macro in its place, so the tab count is 1 either way.
        // The index tells the cases apart: 1 is the replacement, 0 the macro that was kept.
        EXPECT_EQ(E().AktuellerMakroIndex(), f.geschlossen ? 1 : 0);
        EXPECT_EQ(dateien.count(L"C:\\Makros\\neu.kx2"), f.dialog ? 1u : 0u);
    }
}

// The designed messages are part of the macro: a change the designer made to them asks like a changed
// line, and is no longer a change once the macro is saved.
TEST_F(Editor, SchliessenFragtNachGeaendertenMeldungen) {
    using Meldungen = std::vector<common::MakroDateiMeldung>;
    // aendern edits the message list directly, with no undo step and without clearing Gespeichert.
    // The question can therefore only come from the messages differing from those in the file.
    struct Fall {
        const char* was;
        std::function<void(Meldungen&)> aendern;
        bool fragt;
    } faelle[] = {{"unchanged", [](Meldungen&) {}, false},
                  {"saved anew", [](Meldungen& m) { m[0].Text += L"Breite=9\r\n"; }, true},
                  {"added",
                   [](Meldungen& m) {
                       m.push_back({L"Ende", L"x"});
                   },
                   true},
                  {"renamed", [](Meldungen& m) { m[0].Name = L"Anfang"; }, true},
                  {"deleted", [](Meldungen& m) { m[0].Name.clear(); }, true}};
    const std::wstring datei =
        L"[Meldungen<]\r\n[Meldung<]\r\n\"Start\"\r\n[<\"Start\"]\r\nName=Start\r\n"
        L"[>\"Start\"]\r\n[>Meldung]\r\n[>Meldungen]\r\n[QuellCode<]\r\n" +
        Z(L"a(1)") + L"\r\n[>QuellCode]\r\n";
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        editor.reset();
        dateien.clear();
        fragen.clear();
        dateien[kA] = datei;
        ASSERT_TRUE(E().MakroLaden(kA, L""));
        ASSERT_EQ(E().Aktiv().Meldungen.size(), 1u);
        f.aendern(E().Aktiv().Meldungen);
        // Cancelling keeps the macro open, which the second half of the case needs in order to
        // save it and close it again.
        antworten = {L"Abbrechen"};
        EXPECT_EQ(E().MakroSchliessen(), !f.fragt);
        EXPECT_EQ(fragen.size(), f.fragt ? 1u : 0u);
        // The unchanged macro has already been closed at this point, so there is nothing left to
        // save.
        if (!f.fragt) continue;
        // Saved, the file holds the messages: closing asks nothing.
        ASSERT_TRUE(E().Speichern());
        EXPECT_TRUE(E().MakroSchliessen());
        // The one question is still that from before the save; the list is cleared per case, not
        // between the two closings.
        EXPECT_EQ(fragen.size(), 1u);
    }
    // A message designed in a new macro that has never been saved.
    editor.reset();
    fragen.clear();
    // No line was changed here, and without the message this macro would close silently.
    E().Aktiv().Meldungen.push_back({L"Start", L"x"});
    antworten = {L"Nein"};
    EXPECT_TRUE(E().MakroSchliessen());
    EXPECT_EQ(fragen.size(), 1u);
}

// Macros 0 to 3 are open, 1 is modified and 0 is active. Closing runs from the last tab towards
// the first, so 3 and 2 are gone before 1 asks its question.
TEST_F(Editor, AlleAnderenSchliessenHaeltBeimAbgebrochenen) {
    E().MakroNeu(L"", L"");
    Einfuegen(0, Z(L"geaendert(1)"));
    E().MakroNeu(L"", L"");
    E().MakroNeu(L"", L"");
    E().MakroAktivieren(0);
    antworten = {L""};  // 3 and 2 close, the modified 1 is kept and the closing stops there
    E().AlleAnderenSchliessen();
    EXPECT_EQ(E().Tabs(), (std::vector<std::wstring>{L"0_ Neues Makro 1 ", L"1_ Neues Makro 2 "}));
    // The macro whose closing was cancelled becomes the active one, so 0 has to be activated again
    // before the second attempt.
    EXPECT_EQ(E().AktuellerMakroIndex(), 1);

    E().MakroAktivieren(0);
    antworten = {L"Nein"};
    E().AlleAnderenSchliessen();
    EXPECT_EQ(E().Tabs(), std::vector<std::wstring>{L"0_ Neues Makro 1 "});
}

TEST_F(Editor, NeuesMakroBehaeltDieMarkerDesVorigen) {
    E();
    // The marker is put straight into the memo, which all macros share. The editor has to store it
    // with macro 0 when the new macro is shown and put it back when 0 is activated again.
    memo.MarkerList.Markers.AddMarker(0, 0, L"Marker");
    E().MakroNeu(L"", L"");
    EXPECT_FALSE(memo.HasMarkers());
    E().MakroAktivieren(0);
    EXPECT_TRUE(memo.MarkerList.Markers.HasMarker(0));
}

TEST_F(Editor, Positionsmarken) {
    Text({Z(L"a(1)"), Z(L"* Aufnahme_Positionsmarke 1\x81"), Z(L"b(1)"),
          Z(L"WiedergabePosition(\u00ABSetzen\u00BB\u201A \u2039AB\u203A)\x81"),
          Z(L"WiedergabePosition(\u00ABSetzen\u00BB\u201A \u2039A\u203A)\x81")});
    E().PositionsmarkeRegistrieren(L"AB");
    E().PositionsmarkeRegistrieren(L"A");
    // A macro without a path reads the side file named after the MD5 of the empty text.
    dateien[E().SeitenDatei(L"")] = L"Halt\r\n2\r\nKaputt\r\nx\r\nNegativ\r\n-1\r\nWeit\r\n99\r\nHalt0\r\n0\r\n";
    // The side file alternates a name with a zero-based line number. Of its five pairs only Halt
    // at 2 and Halt0 at 0 are taken: "x" is no number, -1 is negative and 99 lies beyond the five
    // lines.
    E().PositionsmarkenLaden();
    // Indexes 0 to 2 are fixed entries. After them come the recorded mark, the marks of the side
    // file and the registered ones, with A before AB although AB was registered first. The calls
    // of PositionsmarkeGewaehlt below use these indexes, so 4 means Halt.
    EXPECT_EQ(E().PositionsmarkenEintraege(),
              (std::vector<std::wstring>{L"Positionsmarken", L"Alle farblich hervorheben", L"Hervorhebungen entfernen",
                                         Z(L"* Aufnahme_Positionsmarke 1"), L"Halt", L"Halt0", L"A", L"AB"}));
    EXPECT_EQ(memo.Lines().Get(2), Z(L"b(1)\x81"));
    EXPECT_EQ(memo.Lines().Get(0), Z(L"a(1)\x81"));
    EXPECT_EQ(E().PositionsmarkeZeileSuchen(L"A"), 4);
    EXPECT_EQ(E().PositionsmarkeZeileSuchen(L"AB"), 3);
    EXPECT_EQ(E().PositionsmarkeAnZeile(2), L"Halt");

    // Chosen twice on purpose: highlighting replaces \x81 by \x9D, and a second run must not add
    // another. All five lines carry a mark, so each must hold exactly one \x9D. Entry 2 then
    // brings \x81 back.
    E().PositionsmarkeGewaehlt(1);
    E().PositionsmarkeGewaehlt(1);
    for (int z = 0; z < 5; ++z) {
        EXPECT_EQ(memo.Lines().Get(z).find(L'\x81'), std::wstring::npos) << z;
        EXPECT_EQ(std::count(memo.Lines().Get(z).begin(), memo.Lines().Get(z).end(), L'\x9D'), 1) << z;
    }
    E().PositionsmarkeGewaehlt(2);
    EXPECT_EQ(memo.Lines().Get(3).back(), L'\x81');
    E().PositionsmarkeGewaehlt(4);
    EXPECT_EQ(memo.CurY(), 2);

    // A side file that cannot be read counts as absent.
    unlesbar.push_back(E().SeitenDatei(L""));
    E().PositionsmarkenLaden();
    // The eight entries from before without Halt and Halt0, which came from the side file.
    EXPECT_EQ(E().PositionsmarkenEintraege().size(), 6u);
}

TEST_F(Editor, KopieSchreibtKeineSeitendateiUndHatEigeneGeschichte) {
    dateien[kA] = Datei(L"", L",1,", {Z(L"a(1)"), Z(L"b(1)")});
    dateien[E().SeitenDatei(kA)] = L"M\r\n0\r\n";
    ASSERT_TRUE(E().MakroLaden(kA, L""));
    Einfuegen(0, Z(L"neu(1)"));
    E().KopieErstellen();
    const int kopie = E().AktuellerMakroIndex();
    // The copy has no path, so a side file written for it would land under the name belonging to
    // the empty path.
    EXPECT_EQ(dateien.count(E().SeitenDatei(L"")), 0u);
    EXPECT_EQ(Inhalt(), Z(L"neu(1)") + L"\r\n" + Z(L"a(1)") + L"\r\n" + Z(L"b(1)"));
    EXPECT_TRUE(memo.GetBreakPoint(2));
    EXPECT_TRUE(memo.GetLineModified(0));
    EXPECT_EQ(E().Makro(kopie).Name, L"Neues Makro 3");
    // Undo in the copy leaves the source as it is, and the other way round.
    E().Rueckgaengig();
    EXPECT_EQ(memo.Lines().Count(), 2);
    E().MakroAktivieren(1);
    EXPECT_EQ(memo.Lines().Count(), 3);
    // A new change drops the steps that can be redone. Made in the source while the copy has an
    // undone step, it shows that the histories are separate: the copy can still redo its own.
    Einfuegen(0, Z(L"quelle(1)"));
    E().MakroAktivieren(2);
    E().Wiederherstellen();
    EXPECT_EQ(memo.Lines().Get(0), Z(L"neu(1)"));
    EXPECT_EQ(memo.Lines().Count(), 3);
}

TEST_F(Editor, UmbenennenBehaeltZeileneigenschaften) {
    Text({Z(L"Var_Setzen(\u00B7alt\u00B7\u201A 1)"), Z(L"Pause(1)"), Z(L"Text(\u00B7ALT\u00B7)")});
    memo.SetBreakPoint(1, true);
    E().VariableRegistrieren(L"\u00B7alt\u00B7");
    E().VariableUmbenennen(L"\u00B7alt\u00B7", L"\u00B7neu\u00B7");
    EXPECT_EQ(E().Aktiv().Variablen.Text(), L"\u201A\u00B7neu\u00B7\u201A");
    EXPECT_EQ(memo.Lines().Get(2), Z(L"Text(\u00B7neu\u00B7)"));
    EXPECT_TRUE(memo.GetBreakPoint(1));
    EXPECT_TRUE(memo.GetLineModified(0));
    EXPECT_FALSE(memo.GetLineModified(1));
    EXPECT_TRUE(memo.GetLineModified(2));
    // Renaming counts as a change, so closing asks; the empty answer keeps the macro open.
    antworten = {L""};
    EXPECT_FALSE(E().MakroSchliessen());
    EXPECT_EQ(fragen.size(), 1u);
}

TEST_F(Editor, UndoUndRedo) {
    E();
    EXPECT_TRUE(E().Aktiv().Undo.Daten.empty());
    Einfuegen(0, Z(L"a(1)"));
    // A new macro starts without snapshots, so the first change adds two, the state before and the
    // state after. A loaded file already has one as its base.
    EXPECT_EQ(E().Aktiv().Undo.Daten.size(), 2u);
    memo.SetBreakPoint(0, true);  // toggling takes no snapshot
    E().Rueckgaengig();
    EXPECT_EQ(Inhalt(), L" ");
    E().Wiederherstellen();
    EXPECT_EQ(Inhalt(), Z(L"a(1)") + L"\r\n ");
    // The breakpoint was set after the last snapshot, so the redo, which restores that snapshot,
    // does not bring it back.
    EXPECT_FALSE(memo.GetBreakPoint(0));
    EXPECT_TRUE(memo.GetLineModified(0));

    // The selection before a change comes back with its undo.
    Text({Z(L"a(1)"), Z(L"b(1)"), Z(L"c(1)"), Z(L"d(1)")});
    Einfuegen(4, Z(L"e(1)"));
    E().ZeilenAuswaehlen(1, 2, 2);
    Einfuegen(0, Z(L"f(1)"));
    E().ZeilenAuswaehlen(3, 3, 3);
    Einfuegen(0, Z(L"g(1)"));
    E().Rueckgaengig();
    EXPECT_EQ(memo.SelStartY(), 3);
    E().Rueckgaengig();
    EXPECT_EQ(memo.SelStartY(), 1);
    EXPECT_EQ(memo.SelEndY(), 2);
    // A change after undo drops the undone steps.
    Einfuegen(0, Z(L"h(1)"));
    const auto anzahl = E().Aktiv().Undo.Daten.size();
    E().Wiederherstellen();
    EXPECT_EQ(E().Aktiv().Undo.Daten.size(), anzahl);
    EXPECT_EQ(memo.Lines().Get(0), Z(L"h(1)"));
}

TEST_F(Editor, UndoUeberDasSpeichernHinweg) {
    dateien[kA] = Datei(L"", L"", {Z(L"a(1)")});
    ASSERT_TRUE(E().MakroLaden(kA, L""));
    EXPECT_EQ(E().Aktiv().Undo.Daten.size(), 1u);
    // With only the base snapshot there is no step back, and the call must not turn the loaded
    // macro into an unsaved one.
    E().Rueckgaengig();  // nothing to undo
    EXPECT_TRUE(E().Aktiv().Gespeichert);
    Einfuegen(0, Z(L"b(1)"));
    ASSERT_TRUE(E().Speichern());
    // Saving turns the modified flag of a line into the saved flag.
    EXPECT_FALSE(memo.GetLineModified(0));
    EXPECT_TRUE(memo.GetLineSaved(0));
    E().Rueckgaengig();
    // The file holds the text with b(1), so the state before it no longer matches the file and
    // closing has to ask.
    EXPECT_FALSE(E().Aktiv().Gespeichert);
    EXPECT_EQ(E().SpeicherStatus(), L"ungespeichert");
    antworten = {L""};
    EXPECT_FALSE(E().MakroSchliessen());
    EXPECT_EQ(fragen.size(), 1u);
    E().Wiederherstellen();
    // The redo returns to exactly the state that was saved. The macro counts as saved again and
    // closes without a second question.
    EXPECT_TRUE(E().Aktiv().Gespeichert);
    EXPECT_TRUE(E().MakroSchliessen());
    EXPECT_EQ(fragen.size(), 1u);
}

// Steps that change lines at many places, with lines equal to others around them: undo and redo give
// back each text exactly, and a line a step kept shares the earlier snapshot's characters.
TEST_F(Editor, UndoNachAenderungenAnVielenStellen) {
    const std::wstring a = Z(L"a(1)"), b = Z(L"b(1)"), x = Z(L"x(1)"), leer;
    struct Fall {
        const char* name;
        std::vector<std::wstring> vorher, nach;
        int geteilt;  // lines of the second snapshot that share the first's characters
    };
    // The expected sharing is not always the greatest possible. In the third case all four
    // remaining lines occur in the same order in the first text, yet only 2 share its characters;
    // what must be exact is the text after undo and redo.
    const Fall faelle[] = {
        {"an jeder Zeile eingefuegt", {a, b, a, b, a}, {x, a, x, b, x, a, x, b, x, a}, 5},
        {"gleiche Zeilen eingefuegt", {a, a, b, a}, {a, a, a, a, b, a, a}, 4},
        {"jede zweite Zeile entfernt", {a, x, b, x, a, x, b}, {a, b, a, b}, 2},
        {"ersetzt und verschoben", {a, b, leer, b, a}, {b, a, leer, x, a, b}, 2},
        {"alles neu", {a, b}, {x, x, x}, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        editor.reset();
        Text(f.vorher);
        // The three calls leave two snapshots, as the size check below confirms: the text before,
        // which the second call does not store again, and the text after.
        E().UndoSchritt(false);
        E().UndoSchritt(true);
        memo.Lines().Assign(f.nach);
        E().UndoSchritt(false);
        const auto& daten = E().Aktiv().Undo.Daten;
        ASSERT_EQ(daten.size(), 2u);
        int geteilt = 0;
        // Compares addresses, not contents: equal text at another address is a copy and does not
        // count. Pairs with an empty line are left out of the number.
        for (const auto& neu : daten[1].Text)
            for (const auto& alt : daten[0].Text)
                if ((*neu).data() == (*alt).data() && !(*neu).empty() && !(*alt).empty()) ++geteilt;
        EXPECT_EQ(geteilt, f.geteilt);
        // The first line is recognised by its address as well, so that an empty line at the start
        // would still be followed by a line break.
        const auto verbunden = [](const std::vector<std::wstring>& zeilen) {
            std::wstring t;
            for (const auto& z : zeilen) t += (t.empty() && &z == &zeilen.front() ? L"" : L"\r\n") + z;
            return t;
        };
        E().Rueckgaengig();
        EXPECT_EQ(Inhalt(), verbunden(f.vorher));
        E().Wiederherstellen();
        EXPECT_EQ(Inhalt(), verbunden(f.nach));
    }
}

TEST_F(Editor, FaltungUeberstehtUndo) {
    Text({Z(L"Wiederholungen(2)"), Z(L"begin"), Z(L"  a(1)"), Z(L"end"), Z(L"b(1)")});
    memo.SetExpanded(0, false);
    Einfuegen(5, Z(L"c(1)"));
    E().Rueckgaengig();
    EXPECT_TRUE(memo.IsRegionStart(0));
    EXPECT_FALSE(memo.IsExpanded(0));
}

// A step replaces only the lines it changed: a region below keeps its line and stays collapsed, and
// the flags and breakpoints are those of the snapshot, not of the lines before the step.
TEST_F(Editor, UndoEinerZeileBehaeltDieFaltungDarunter) {
    std::vector<std::wstring> zeilen;
    // The text has 20 lines: a on 0 to 9, the region on 10 to 13 and c on 14 to 19. Inserting at 2
    // moves the region start from 10 to 11 and the breakpoint from 16 to 17; undo and redo have to
    // move both back and forth.
    for (int i = 0; i < 10; ++i) zeilen.push_back(Z(L"a(" + std::to_wstring(i) + L")"));
    for (const auto* z : {L"Wiederholungen(2)", L"begin", L"  b(1)", L"end"}) zeilen.push_back(Z(z));
    for (int i = 0; i < 6; ++i) zeilen.push_back(Z(L"c(" + std::to_wstring(i) + L")"));
    Text(zeilen);
    memo.SetExpanded(10, false);
    // Set before Einfuegen, so its first snapshot contains the breakpoint, unlike the one in
    // UndoUndRedo that is toggled after the last snapshot.
    memo.SetBreakPoint(16, true);
    Einfuegen(2, Z(L"neu(1)"));
    memo.SetLineModified(5, true);  // not in any snapshot
    std::wstring vorher;
    for (const auto& z : zeilen) vorher += (vorher.empty() ? L"" : L"\r\n") + z;

    E().Rueckgaengig();
    EXPECT_EQ(Inhalt(), vorher);
    EXPECT_TRUE(memo.IsRegionStart(10));
    EXPECT_FALSE(memo.IsExpanded(10));
    EXPECT_TRUE(memo.GetBreakPoint(16));
    for (int z = 0; z < memo.Lines().Count(); ++z) EXPECT_FALSE(memo.GetLineModified(z)) << z;

    E().Wiederherstellen();
    EXPECT_EQ(memo.Lines().Get(2), Z(L"neu(1)"));
    EXPECT_EQ(memo.Lines().Count(), 21);
    EXPECT_TRUE(memo.IsRegionStart(11));
    EXPECT_FALSE(memo.IsExpanded(11));
    EXPECT_TRUE(memo.GetBreakPoint(17));
    EXPECT_FALSE(memo.GetBreakPoint(16));
    EXPECT_TRUE(memo.GetLineModified(2));
    EXPECT_FALSE(memo.GetLineModified(5));
}

// A tab switch shows each document's own regions, collapsed as they were left.
TEST_F(Editor, TabwechselZeigtDieFaltungDesDokuments) {
    dateien[kA] = Datei(L"0,", L"", {Z(L"Wiederholungen(2)"), Z(L"begin"), Z(L"  a(1)"), Z(L"end"), Z(L"b(1)")});
    dateien[E().SeitenDatei(kA)] = L"M\r\n4\r\n";
    ASSERT_TRUE(E().MakroLaden(kA, L""));
    const int a = E().AktiverTab();
    E().MakroNeu(L"", L"");
    Text({Z(L"b(1)"), Z(L"Wiederholungen(3)"), Z(L"begin"), Z(L"  c(1)"), Z(L"end")});
    EXPECT_TRUE(memo.IsRegionStart(1));
    E().MakroAktivieren(a);
    EXPECT_TRUE(memo.IsRegionStart(0));
    EXPECT_FALSE(memo.IsExpanded(0));
    EXPECT_FALSE(memo.IsRegionStart(1));
    E().MakroAktivieren(a + 1);
    EXPECT_FALSE(memo.IsRegionStart(0));
    EXPECT_TRUE(memo.IsRegionStart(1));
    EXPECT_TRUE(memo.IsExpanded(1));
}

// ---------------------------------------------------------------- the macro file

TEST_F(Editor, DateiSchreibenUndLesen) {
    Text({Z(L"x(1)")});
    EXPECT_EQ(E().MakroSerialisieren(0), Datei(L"", L"", {Z(L"x(1)")}));

    std::vector<std::wstring> quelle;
    // These lines name the text T1, which keeps it in the file when saving; no line names the text
    // "Unbenutzt".
    for (int i = 0; i < 20; ++i) quelle.push_back(Z(L"Tastatur_Text_Senden(\u2039T1\u203A\u201A 0)"));
    quelle[3] = Z(L"Wiederholungen(2)");
    quelle[4] = Z(L"begin");
    quelle[6] = Z(L"end");
    const std::wstring texte =
        L"[Texte<]\r\n[Text<0]\r\nT1\r\n\r\nzweite\r\n[0>Text]\r\n[Text<1]\r\nUnbenutzt\r\nx\r\n[1>Text]\r\n[>Texte]"
        L"\r\n";
    std::wstring datei = Datei(L"3,", L",3,,17,", quelle);
    datei.replace(0, std::wstring(L"[Texte<]\r\n[>Texte]\r\n").size(), texte);
    dateien[kA] = datei;
    ASSERT_TRUE(E().MakroLaden(kA, L""));
    EXPECT_TRUE(memo.GetBreakPoint(3));
    EXPECT_TRUE(memo.GetBreakPoint(17));
    // The list contains 17 but not 1, so a digit inside another number must not count as a
    // breakpoint.
    EXPECT_FALSE(memo.GetBreakPoint(1));
    EXPECT_FALSE(memo.IsExpanded(3));
    // The first line after the opening tag is the name and the rest is the text, so the empty line
    // that follows belongs to the text and is kept.
    EXPECT_EQ(E().TextLesen(L"T1"), L"\r\nzweite");
    ASSERT_TRUE(E().Speichern());
    // The saved file equals the loaded one except for the text that no command line uses, which
    // saving leaves out.
    std::wstring erwartet = datei;
    erwartet.replace(erwartet.find(L"[Text<1]"), std::wstring(L"[Text<1]\r\nUnbenutzt\r\nx\r\n[1>Text]\r\n").size(),
                     L"");
    EXPECT_EQ(dateien[kA], erwartet);
    EXPECT_TRUE(hinweise.empty());
}

TEST_F(Editor, DateiOhneTagsUndTagsOhneGrossKlein) {
    // Without any section tag the whole file is read as command lines.
    dateien[kA] = Z(L"a(1)") + L"\r\n" + Z(L"b(1)") + L"\r\n";
    ASSERT_TRUE(E().MakroLaden(kA, L""));
    EXPECT_EQ(Inhalt(), Z(L"a(1)") + L"\r\n" + Z(L"b(1)"));
    dateien[kB] = L"[haltepunkte<]\r\n3,17\r\n[quellcode<]\r\nq\r\n[>quellcode]\r\nnoch\r\n";
    ASSERT_TRUE(E().MakroLaden(kB, L""));
    // The opening tag is recognised in lower case, the closing one is not: it stays in the text as
    // a line, and so does what follows it.
    EXPECT_EQ(Inhalt(), L"q\r\n[>quellcode]\r\nnoch");
    EXPECT_FALSE(memo.GetBreakPoint(17));
    // A text section without lines opens as the placeholder line.
    dateien[kB] = L"[QuellCode<]\r\n[>QuellCode]\r\n";
    ASSERT_TRUE(E().MakroLaden(kB, L""));
    EXPECT_EQ(Inhalt(), L" ");
    EXPECT_FALSE(E().MakroLaden(L"C:\\fehlt.kx2", L""));
    // One hint in total: the missing file reported itself, and the three loads before it gave
    // none.
    EXPECT_EQ(hinweise, std::vector<std::wstring>{L"Die Datei konnte nicht geöffnet werden."});
}

TEST_F(Editor, BeschaedigteDatei) {
    // ende follows a complete section of command lines, so the damage sits behind them and they
    // must still open. An unclosed text or breakpoint section counts as damage, an unclosed
    // version section does not.
    struct Fall {
        std::wstring ende;
        bool beschaedigt;
    } faelle[] = {{L"[Texte<]\r\n[Text<x]\r\nName\r\n[>Texte]\r\n", true},
                  {L"[HaltePunkte<]\r\n", true},
                  {L"[Version<]\r\n", false}};
    for (const auto& f : faelle) {
        hinweise.clear();
        dateien[kA] = L"[QuellCode<]\r\n" + Z(L"a(1)") + L"\r\n[>QuellCode]\r\n" + f.ende;
        ASSERT_TRUE(E().MakroLaden(kA, L""));
        EXPECT_EQ(Inhalt(), Z(L"a(1)"));
        EXPECT_EQ(E().Aktiv().Undo.Daten.size(), 1u);
        // A damaged file opens as unsaved, since the text in the editor may no longer be all that
        // the file held.
        EXPECT_EQ(E().Aktiv().Gespeichert, !f.beschaedigt);
        EXPECT_EQ(hinweise.size(), f.beschaedigt ? 1u : 0u);
        if (f.beschaedigt) {
            EXPECT_EQ(hinweise[0], L"Die Datei konnte nicht vollständig gelesen werden.");
        }
    }
}

// Damaged files whose sections lack their closing lines: opening one warns, and what the first
// save writes opens and saves again to the same bytes. Before, the section tags that followed an
// unclosed section were read into it, written inside it, and came back as command lines.
TEST_F(Editor, OffeneAbschnitteWandernNichtBeimSpeichern) {
    using namespace std::string_view_literals;
    const std::wstring v = L"\u00B7";  // ·
    const struct {
        const char* name;
        // A view with the sv suffix because one text contains null characters; built from a plain
        // literal it would end at the first of them.
        std::wstring_view text;
        bool beschaedigt;
        std::vector<std::wstring> quelle;  // the command lines opened, empty: not compared
        std::vector<std::wstring> variablen;
    } faelle[] = {
        {"variables unclosed, cut short", L"[Variablen<]\r[QuellCode<]"sv, true, {L" "}, {}},
        {"variables unclosed before the command lines",
         L"[Variablen<]\r\n\u00B7a\u00B7\r\n[QuellCode<]\r\n[0000000000]  Pause_Intervall(5)\r\n[>QuellCode]\r\n"sv,
         true,
         {Z(L"Pause_Intervall(5)")},
         {v + L"a" + v}},
        {"variables unclosed in a fuller file",
         L"[Texte<]\r\n[>Texte]\r\n[Variablen<]\r\n\u00B7X\u00B7\r\n[>WiedergabeBloecke]\r\n[Meldungen<]\r\n"
         L"[>Meldungen]\r\n[Codefolding<]\r\n\r\n[>Codefolding]\r\n[HaltePunkte<]\r\n\r\n[>HaltePunkte]\r\n"
         L"[QuellCode<]\r\n[0000000000]  Infos_Makro(\u00ABMakro Ordner\u00BB\u201A \u00B7Ordner\u00B7)\r\n"
         L"[0000000000]  Strings_Einf\u00FCgen(\u00B7Ordner\u00B7\u201A \u2039suche\u203A\u201A "
         L"\u00ABAnh\u00E4ngen\u00BB\u201A \u00B7Ort\u00B7)\r\n"
         L"[0000000000]  Datei_Suchen(\u2039*.txt\u203A\u201A \u00B7Ort\u00B7\u201A \u00ABJa\u00BB\u201A "
         L"\u2039\u203A\u201A \u00ABNein\u00BB\u201A \u00ABNein\u00BB\u201A \u2039\u203A\u201A \u2039\u203A\u201A "
         L"\u2039\u203A\u201A \u2039\u203A\u201A \u2039\u203A\u201And\u00BB\0\0\0\0\0\0\0\0\u201A \u00B7X\u00B7\0"sv,
         true,
         {},
         {L"[>WiedergabeBloecke]", v + L"X" + v}},
        {"text unclosed",
         L"[Texte<]\r\n[Text<1]\r\nListe\r\neins\r\n[Variablen<]\r\n\u00B7a\u00B7\r\n[>Variablen]\r\n[QuellCode<]\r\n"
         L"[0000000000]  Var_Zuweisen(\u00B7a\u00B7\u201A Liste)\r\n[>QuellCode]\r\n"sv,
         true,
         {Z(L"Var_Zuweisen(\u00B7a\u00B7\u201A Liste)")},
         {v + L"a" + v}},
        {"messages unclosed",
         L"[Meldungen<]\r\n[Meldung<]\r\n\"M\"\r\nForm;1\r\n[QuellCode<]\r\n[0000000000]  a(1)\r\n[>QuellCode]\r\n"sv,
         true,
         {Z(L"a(1)")},
         {}},
        {"variable line holding the separator",
         L"[Texte<]\r\n[>Texte]\r\n[Variablen<]\r\n \u201A \u201A\r\n[>Variablen]\r\n[QuellCode<]\r\n"
         L"[0000000000]  Pause_Intervall(5\u201A \u00ABms\u00BB)\r\n[>QuellCode]\r\n"sv,
         true,
         {Z(L"Pause_Intervall(5\u201A \u00ABms\u00BB)")},
         {}},
        {"whole file",
         L"[Variablen<]\r\n\u00B7a\u00B7\r\n[>Variablen]\r\n[QuellCode<]\r\n[0000000000]  a(1)\r\n[>QuellCode]\r\n"sv,
         false,
         {Z(L"a(1)")},
         {v + L"a" + v}},
    };
    // The damaged file, its first save and the second save each get a path of their own, so the
    // last two can be compared.
    const std::wstring kC = L"C:\\Makros\\c.kx2";
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        hinweise.clear();
        dateien[kA] = std::wstring(f.text);
        ASSERT_TRUE(E().MakroLaden(kA, L""));
        EXPECT_EQ(hinweise.size(), f.beschaedigt ? 1u : 0u);
        if (!hinweise.empty()) {
            EXPECT_EQ(hinweise[0], L"Die Datei konnte nicht vollständig gelesen werden.");
        }
        EXPECT_EQ(E().Aktiv().Gespeichert, !f.beschaedigt);
        if (!f.quelle.empty()) {
            EXPECT_EQ(memo.Lines().Count(), static_cast<int>(f.quelle.size()));
            // The count check above does not stop the test, so the loop is bounded by both
            // lengths.
            for (int z = 0; z < memo.Lines().Count() && z < static_cast<int>(f.quelle.size()); ++z)
                EXPECT_EQ(memo.Lines().Get(z), f.quelle[static_cast<size_t>(z)]) << "line " << z;
        }
        // Runs in every case, also where the expected lines are left open: no section tag may have
        // ended up among the command lines.
        for (int z = 0; z < memo.Lines().Count(); ++z)
            EXPECT_FALSE(common::IstAbschnittsKopf(memo.Lines().Get(z), true)) << "line " << z;
        std::vector<std::wstring> variablen;
        E().VariablenAuflisten(E().AktuellerMakroIndex(), variablen);
        EXPECT_EQ(variablen, f.variablen);

        // The first save may differ from the damaged file. From then on the result must be stable,
        // so what was written is loaded and saved again, and both outputs must match.
        ASSERT_TRUE(E().MakroSpeichern(E().AktuellerMakroIndex(), kB));
        ASSERT_TRUE(E().MakroLaden(kB, L""));
        ASSERT_TRUE(E().MakroSpeichern(E().AktuellerMakroIndex(), kC));
        EXPECT_EQ(dateien[kC], dateien[kB]);
    }
}

TEST_F(Editor, ArbeitsordnerUndZuletztListe) {
    Einfuegen(0, Z(L"a(1)"));
    const std::wstring temp = L"C:\\Tavolex\\Temp\\t.kx2";
    ASSERT_TRUE(E().MakroSpeichern(0, temp));
    // Saving into the work folder only puts a copy there: the line stays modified, the macro
    // unsaved and the list of recent files empty.
    EXPECT_TRUE(memo.GetLineModified(0));
    EXPECT_FALSE(E().Aktiv().Gespeichert);
    EXPECT_TRUE(E().Zuletzt()[0].empty());

    for (const auto& p : {kA, kA, kB, kA}) ASSERT_TRUE(E().MakroSpeichern(0, p));
    // A path that is already at the top is not entered again, but an older entry further down is
    // not removed either. Saving A, A, B, A therefore gives A, B, A.
    EXPECT_EQ(E().Zuletzt()[0], L"&1 " + kA);
    EXPECT_EQ(E().Zuletzt()[1], L"&2 " + kB);
    EXPECT_EQ(E().Zuletzt()[2], L"&3 " + kA);
    EXPECT_TRUE(E().Zuletzt()[3].empty());

    ZuletztListe liste;
    // Adds m10 first and m1 last. Each new path goes to the top, so m10 ends in the tenth and last
    // place, where the number in front of the path has two digits.
    for (int i = 1; i <= 10; ++i) ZuletztAktualisieren(liste, L"C:\\m" + std::to_wstring(11 - i) + L".kx2");
    EXPECT_EQ(liste[9], L"&10 C:\\m10.kx2");
    EXPECT_EQ(ZuletztPfad(liste[9]), L"C:\\m10.kx2");
    dateien[L"C:\\m10.kx2"] = L"z\r\n";
    E().Zuletzt() = liste;
    E().ZuletztGewaehlt(9);
    EXPECT_EQ(E().Aktiv().Pfad, L"C:\\m10.kx2");

    // A failed write changes nothing and says so.
    ASSERT_FALSE(E().MakroSpeichern(0, L"C:\\gesperrt\\x.kx2"));
    // A failed write is reported through a question, not a hint, so the message is found in
    // fragen.
    EXPECT_EQ(fragen.back(), L"Fehler beim Speichern: Das Makro konnte nicht gespeichert werden!");
}

TEST_F(Editor, ZeichenOhneByteWerdenErfragt) {
    Text({Z(L"Text(\u2039\u4E2D\u203A)")});
    antworten = {L"Abbrechen"};
    EXPECT_FALSE(E().MakroSpeichern(0, kA));
    EXPECT_EQ(dateien.count(kA), 0u);
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_NE(fragen[0].find(L"U+4E2D"), std::wstring::npos);
    EXPECT_NE(fragen[0].find(L"Zeile 18"), std::wstring::npos);
    antworten = {L"Ok"};
    EXPECT_TRUE(E().MakroSpeichern(0, kA));
    EXPECT_NE(dateien[kA].find(L"\u4E2D"), std::wstring::npos);  // the writer makes it "?"
}

TEST_F(Editor, SicherungUndWiederherstellen) {
    Text({Z(L"eins(1)")});
    dateien[kA] = Datei(L"", L"", {Z(L"zwei(1)")});
    ASSERT_TRUE(E().MakroLaden(kA, L""));
    E().MakroNeu(L"Schnelle Aufnahme", L"");
    // The tab order becomes Schnelle Aufnahme, Neues Makro 1, a.kx2. The backup follows the tabs
    // and not the Ids, as the numbering of the restored macros below shows.
    E().TabVerschieben(2, 0);
    E().SicherungSchreiben();
    const std::wstring& sicherung = dateien[L"C:\\Tavolex\\AutomatischeSicherung.~kx2~"];
    EXPECT_EQ(sicherung.substr(0, 26), L"[Makro<Schnelle Aufnahme>]");
    EXPECT_EQ(sicherung.substr(sicherung.size() - 5), L"]\r\n\r\n");

    E().SicherungLaden();
    // The three backups are added to the three open macros rather than replacing them, and the
    // last one restored is the active one.
    ASSERT_EQ(E().Tabs().size(), 6u);
    EXPECT_EQ(E().Tabs()[3], L"3_ ~Sicherung1 Schnelle Aufnahme~ ");
    EXPECT_EQ(E().Tabs()[4], L"4_ ~Sicherung2 Neues Makro 1~ ");
    EXPECT_EQ(E().Tabs()[5], L"5_ ~Sicherung3 a.kx2~ ");
    EXPECT_EQ(Inhalt(), Z(L"zwei(1)"));
    EXPECT_FALSE(E().Aktiv().Gespeichert);
    // "Speichern" asks for a file.
    dialoge = {std::nullopt};
    EXPECT_FALSE(E().Speichern());
    // The empty queue proves that a file was asked for: the restored macro does not simply save to
    // the path a.kx2 came from.
    EXPECT_TRUE(dialoge.empty());
}

TEST_F(Editor, Testlauf) {
    Einfuegen(0, Z(L"a(1)"));
    E().Testen();
    // A macro without a path is written to the work folder under its bare name, and that file is
    // the one started.
    const std::wstring ziel = L"C:\\Tavolex\\Temp\\Neues Makro 1";
    EXPECT_EQ(gestartet, std::vector<std::wstring>{ziel});
    EXPECT_TRUE(geschlossen);
    EXPECT_EQ(dateien[ziel], E().MakroSerialisieren(0));
    EXPECT_EQ(dateien.count(L"C:\\Tavolex\\AutomatischeSicherung.~kx2~"), 1u);
    // The file for the run is not a save by the user, so the macro still counts as changed.
    EXPECT_FALSE(E().Aktiv().Gespeichert);

    // A failed save starts nothing and keeps the editor open.
    gestartet.clear();
    geschlossen = false;
    // With a path of its own the macro is saved there before the run. The path contains
    // "gesperrt", so the write fails, and nothing may be started or closed after that.
    E().Aktiv().Pfad = L"C:\\gesperrt\\x.kx2";
    E().Aktiv().Name = L"x.kx2";
    dateien[L"C:\\gesperrt\\x.kx2"] = L"alt\r\n";
    E().Testen();
    EXPECT_TRUE(gestartet.empty());
    EXPECT_FALSE(geschlossen);

    listeOffen = true;
    // Emptied so that any write would show: while the playback list is open, a test run must write
    // neither the macro nor the backup.
    dateien.clear();
    E().Testen();
    EXPECT_TRUE(dateien.empty());
}

}  // namespace
}  // namespace tx::editor

namespace tx::editor {
namespace {

TEST_F(Editor, LetzteAufnahmeUndHervorhebung) {
    dateien[L"C:\\Tavolex\\Temp\\LetzteAufnahme.txt"] = Z(L"a(1)") + L"\r\n" + Z(L"b(1)") + L"\r\n";
    E().LetzteAufnahmeLaden(L"Aufnahme 13.12.2026 10_00_00");
    // The text comes from the fixed recording file, but the macro gets a path in the work folder
    // made from the given name. It starts with one base snapshot and counts as unsaved.
    EXPECT_EQ(E().Aktiv().Pfad, L"C:\\Tavolex\\Temp\\Aufnahme 13.12.2026 10_00_00");
    EXPECT_EQ(Inhalt(), Z(L"a(1)") + L"\r\n" + Z(L"b(1)"));
    EXPECT_EQ(E().Aktiv().Undo.Daten.size(), 1u);
    EXPECT_FALSE(E().Aktiv().Gespeichert);

    E().PositionsmarkeGewaehlt(1);
    // This setting lives outside the fixture and is not reset with it; choosing entry 2 switches
    // it off again before the test ends.
    EXPECT_TRUE(panels::Panels().PositionsmarkenHervorgehoben);
    E().PositionsmarkeGewaehlt(2);
    EXPECT_FALSE(panels::Panels().PositionsmarkenHervorgehoben);
}

}  // namespace
}  // namespace tx::editor
