#include <gtest/gtest.h>

#include "common/notation.h"
#include "editor/operationen.h"
#include "editor_test_util.h"
#include "panels/beschreibung/panel_einstellungen.h"

namespace tx::editor {
namespace {

const std::wstring K = L"\u201A";  // argument separator
std::wstring Setzen(const std::wstring& n) { return Z(L"WiedergabePosition(\u00ABSetzen\u00BB" + K + L" \u2039" + n + L"\u203A)\x81"); }
std::wstring GeheZu(const std::wstring& n) { return Z(L"WiedergabePosition(\u00ABGeheZu\u00BB" + K + L" \u2039" + n + L"\u203A)"); }
std::wstring Erstellen(const std::wstring& n) {
    return Z(L"WiedergabeBlock\x81(\u00ABErstellen\u00BB" + K + L" \u2039" + n + L"\u203A" + K + L" 1)");
}
const std::wstring kBlock = Z(L"Wiederholungen(5)") + L"\r\n" + Z(L"begin") + L"\r\n" + Z(L"end");

class Ops : public ::testing::Test, public MemoAufbau, public Umgebung {
protected:
    void SetUp() override {
        editor = std::make_unique<MakroEditor>(memo, &styler, Dienste(), *this);
        ops = std::make_unique<EditorOperationen>(*editor, einst);
        ops->WindowsZwischenablage = [this](const std::wstring& t) { windows = t; };
        ops->BefehlsDetailsAnzeigen = [this](const std::wstring& z) { details.push_back(z); };
        ops->Eingabe = [this](const std::wstring&, const std::wstring& text, const std::wstring&) {
            eingabeTexte.push_back(text);
            std::optional<std::wstring> a;
            if (!eingaben.empty()) {
                a = eingaben.front();
                eingaben.pop_front();
            }
            return a;
        };
    }
    MakroEditor& E() { return *editor; }
    void Text(const std::vector<std::wstring>& zeilen) {
        memo.Lines().Assign(zeilen);
        memo.MarkerList.Markers.Clear();
        E().EditorAktualisieren();
        E().Aktiv().Gespeichert = true;
        E().UndoSchritt(false);
    }
    std::vector<std::wstring> Zeilen() {
        std::vector<std::wstring> z;
        for (int i = 0; i < memo.Lines().Count(); ++i) z.push_back(memo.Lines().Get(i));
        return z;
    }
    void Waehle(int von, int bis) { E().ZeilenAuswaehlen(von, bis, bis); }
    void Zeile(int z) { E().ZeileAnwaehlen(z, true); }
    std::vector<int> Marker() {
        std::vector<int> m;
        for (int i = 0; i < memo.MarkerList.Markers.GetMarkerCount(); ++i)
            m.push_back(memo.MarkerList.Markers.Items(i).LineNumber);
        std::sort(m.begin(), m.end());
        return m;
    }
    void Markiere(std::initializer_list<int> zeilen) {
        for (int z : zeilen) memo.MarkerList.Markers.AddMarker(z, 0, L"Marker");
    }
    size_t Schritte() { return E().Aktiv().Undo.Daten.size(); }
    std::vector<int> Geaendert() {
        std::vector<int> g;
        for (int i = 0; i < memo.Lines().Count(); ++i)
            if (memo.GetLineModified(i)) g.push_back(i);
        return g;
    }

    panels::PanelEinstellungen einst;
    std::unique_ptr<MakroEditor> editor;
    std::unique_ptr<EditorOperationen> ops;
    std::wstring windows;
    std::vector<std::wstring> details, eingabeTexte;
    std::deque<std::wstring> eingaben;
};

TEST(Zwischenablage, ZustandsZeichenFallenAusserHervorhebung) {
    EXPECT_EQ(common::ZwischenablageText(L"a\x81" L"b\x8D\x8F\x90\x9D\x7F" L"c"), L"ab\x7F" L"c");
    EXPECT_EQ(common::ZwischenablageText(L"x\r\ny"), L"x\r\ny");
    MemoAufbau m;
    m.Setze({L"[0000000000]  a(1)\x90\x7F"});
    m.memo.SelectAll();
    EXPECT_EQ(m.memo.CopyText(), L"[0000000000]  a(1)\x7F");
}

TEST(Zwischenablage, VariablenPaarweiseJeZeile) {
    struct Fall {
        std::wstring text;
        std::vector<std::wstring> namen;
    } faelle[] = {
        {L"a(\u00B7x\u00B7" + K + L" \u00B7y\u00B7)", {L"\u00B7x\u00B7", L"\u00B7y\u00B7"}},
        // An odd "·" does not pair with one on the next line.
        {L"a(\u00B7x)\r\nb(y\u00B7)", {}},
        {L"\u00B7a\u00B7\u00B7b\u00B7\u00B7", {L"\u00B7a\u00B7", L"\u00B7b\u00B7"}},
    };
    for (const auto& f : faelle) EXPECT_EQ(VariablenImText(f.text), f.namen);
}

TEST(Zwischenablage, TimeCodeWerte) {
    struct Fall {
        std::wstring ein;
        std::optional<std::wstring> aus;
    } faelle[] = {{L"500", L"0000000500"},          {L"", L"0000000000"},
                  {L"2147483647", L"2147483647"},   {L"2147483648", std::nullopt},
                  {L"12345678901", std::nullopt},  {L"-5", std::nullopt},
                  {L"-123456789", std::nullopt},   {L"5x", std::nullopt},
                  {L"]", std::nullopt},            {L" 5", std::nullopt}};
    for (const auto& f : faelle) EXPECT_EQ(TimeCodeWert(f.ein), f.aus) << std::string(f.ein.begin(), f.ein.end());
}

// ---------------------------------------------------------------- insert and replace

TEST_F(Ops, EinfuegenInLeeresMakroErsetztPlatzhalter) {
    E().UndoSchritt(false);
    const size_t vorher = Schritte();
    ops->BefehlEinfuegen(Z(L"a(1)"), true, true, L"");
    EXPECT_EQ(Zeilen(), std::vector<std::wstring>{Z(L"a(1)")});
    EXPECT_EQ(Schritte(), vorher + 1);
    EXPECT_FALSE(E().Aktiv().Gespeichert);
}

TEST_F(Ops, EinfuegenAnAuswahl) {
    struct Fall {
        std::vector<std::wstring> text;
        int von, bis;
        std::vector<std::wstring> danach;
        int caret;
    } faelle[] = {
        // Last line: appended; another line: before it.
        {{Z(L"a(1)"), Z(L"b(1)")}, 1, 1, {Z(L"a(1)"), Z(L"b(1)"), Z(L"n(1)")}, 2},
        {{Z(L"a(1)"), Z(L"b(1)")}, 0, 0, {Z(L"n(1)"), Z(L"a(1)"), Z(L"b(1)")}, 1},
        // Three single lines: three copies.
        {{Z(L"a(1)"), Z(L"b(1)"), Z(L"c(1)")},
         0,
         2,
         {Z(L"n(1)"), Z(L"a(1)"), Z(L"n(1)"), Z(L"b(1)"), Z(L"c(1)"), Z(L"n(1)")},
         5},
        // A whole block: once, before its header (the caret counts every target line).
        {{Z(L"a(1)"), Z(L"W(1)"), Z(L"begin"), Z(L"  x(1)"), Z(L"end"), Z(L"b(1)")},
         1,
         4,
         {Z(L"a(1)"), Z(L"n(1)"), Z(L"W(1)"), Z(L"begin"), Z(L"  x(1)"), Z(L"end"), Z(L"b(1)")},
         6},
        // The "end" line alone: into the body, two blanks deeper.
        {{Z(L"W(1)"), Z(L"begin"), Z(L"end"), Z(L"b(1)")},
         2,
         2,
         {Z(L"W(1)"), Z(L"begin"), Z(L"  n(1)"), Z(L"end"), Z(L"b(1)")},
         3},
        // Also when that "end" is the macro's last line, and in an empty block there.
        {{Z(L"W(1)"), Z(L"begin"), Z(L"  x(1)"), Z(L"end")},
         3,
         3,
         {Z(L"W(1)"), Z(L"begin"), Z(L"  x(1)"), Z(L"  n(1)"), Z(L"end")},
         4},
        {{Z(L"W(1)"), Z(L"begin"), Z(L"end")}, 2, 2, {Z(L"W(1)"), Z(L"begin"), Z(L"  n(1)"), Z(L"end")}, 3},
        // Many targets across a comment block: the body line's copy is commented out, the others not.
        {{Z(L"a(1)"), L"              \u2026( T )\x8F", L"              \u201E\x8F", L"              t\x8F",
          L"              \u201C\x8F"},
         0,
         3,
         {Z(L"n(1)"), Z(L"a(1)"), Z(L"n(1)"), L"              \u2026( T )\x8F", L"              \u201E\x8F",
          Z(L"n(1)\x90"), L"              t\x8F", L"              \u201C\x8F"},
         7},
    };
    for (const auto& f : faelle) {
        Text(f.text);
        memo.ClearModifiedLines();
        Waehle(f.von, f.bis);
        ops->BefehlEinfuegen(Z(L"n(1)"), true, false, L"");
        EXPECT_EQ(Zeilen(), f.danach) << f.von << "-" << f.bis;
        EXPECT_EQ(memo.CurY(), f.caret);
        EXPECT_FALSE(memo.HasSelection());
        for (int g : Geaendert()) EXPECT_EQ(memo.Lines().Get(g), Z(L"n(1)").substr(0, 14) + memo.Lines().Get(g).substr(14));
    }
}

TEST_F(Ops, EinzugKommentarblockHervorhebungUndTimeCode) {
    // Indentations 0 and 2 before a line indented 4 give 4 and 6.
    Text({Z(L"W(1)"), Z(L"begin"), Z(L"  V(1)"), Z(L"  begin"), Z(L"    x(1)"), Z(L"  end"), Z(L"end")});
    Zeile(4);
    ops->BefehlEinfuegen(Z(L"a(1)") + L"\r\n" + Z(L"  b(1)"), true, false, L"");
    EXPECT_EQ(memo.Lines().Get(4), Z(L"    a(1)"));
    EXPECT_EQ(memo.Lines().Get(5), Z(L"      b(1)"));

    // Into a titled comment block: every line commented out.
    Text({L"              \u2026( T )\x8F", L"              \u201E\x8F", L"              Text\x8F",
          L"              \u201C\x8F", Z(L"z(1)")});
    Zeile(2);
    ops->BefehlEinfuegen(Z(L"a(1)"), true, false, L"");
    EXPECT_EQ(memo.Lines().Get(2), Z(L"a(1)\x90"));

    // A highlighted command gets U+007F; the kept time code comes from the target line.
    einst.HervorgehobeneBefehle = L",a,";
    Text({L"[0000000777]  z(1)"});
    Zeile(0);
    ops->BefehlEinfuegen(Z(L"a(1)"), true, true, L"");
    EXPECT_EQ(memo.Lines().Get(1), L"[0000000777]  a(1)\x7F");
}

// Many targets at once: every command line of the text takes the time code of the line it goes
// above, or at the end of the line it follows; markers move down with their lines; one undo step
// brings back the text and the markers.
TEST_F(Ops, EinfuegenAnVielenZielenTimeCodeMarkerUndEinRueckgaengig) {
    const std::vector<std::wstring> text = {L"[0000000011]  a(1)", L"[0000000022]  b(1)",
                                            std::wstring(14, L' ') + L"x\x8F", L"[0000000033]  c(1)"};
    Text(text);
    Markiere({0, 1, 3});
    Waehle(0, 3);
    const size_t vorher = Schritte();
    ops->BefehlEinfuegen(Z(L"W(1)") + L"\r\n" + Z(L"begin") + L"\r\n" + Z(L"end"), true, true, L"");
    const auto block = [](const std::wstring& tc) {
        return std::vector<std::wstring>{L"[" + tc + L"]  W(1)", L"[" + tc + L"]  begin", L"[" + tc + L"]  end"};
    };
    std::vector<std::wstring> danach;
    for (const auto& teil : {block(L"0000000011"),
                             {text[0]},
                             block(L"0000000022"),
                             {text[1]},
                             block(L"0000000000"),
                             {text[2], text[3]},
                             block(L"0000000033")})
        danach.insert(danach.end(), teil.begin(), teil.end());
    EXPECT_EQ(Zeilen(), danach);
    EXPECT_EQ(Marker(), (std::vector<int>{3, 7, 12}));
    EXPECT_EQ(Geaendert().size(), 12u);
    EXPECT_EQ(memo.CurY(), 15);
    EXPECT_EQ(Schritte(), vorher + 1);
    E().Rueckgaengig();
    EXPECT_EQ(Zeilen(), text);
    EXPECT_EQ(Marker(), (std::vector<int>{0, 1, 3}));
}

TEST_F(Ops, Ersetzen) {
    // A whole block is replaced by the new text as one unit.
    Text({Z(L"a(1)"), Z(L"W(1)"), Z(L"begin"), Z(L"  x(1)"), Z(L"end"), Z(L"b(1)")});
    Waehle(1, 4);
    ops->BefehlErsetzen(Z(L"n(1)"), true, false, L"");
    EXPECT_EQ(Zeilen(), (std::vector<std::wstring>{Z(L"a(1)"), Z(L"n(1)"), Z(L"b(1)")}));
    EXPECT_EQ(memo.CurY(), 1);

    // A block panel's replace with the header alone: only the header changes.
    for (int z : {1, 2, 4}) {
        Text({Z(L"a(1)"), Z(L"W(1)"), Z(L"begin"), Z(L"  x(1)"), Z(L"end"), Z(L"b(1)")});
        Zeile(z);
        ops->BefehlErsetzen(Z(L"W(2)") + L"\r\n" + Z(L"begin") + L"\r\n" + Z(L"end"), true, false, Z(L"W(2)"));
        EXPECT_EQ(Zeilen(), (std::vector<std::wstring>{Z(L"a(1)"), Z(L"W(2)"), Z(L"begin"), Z(L"  x(1)"), Z(L"end"),
                                                       Z(L"b(1)")}))
            << z;
    }

    // Keeping the time code: the replaced line and every line of a block text get it.
    Text({L"[0000000042]  a(1)", Z(L"b(1)")});
    Zeile(0);
    ops->BefehlErsetzen(L"[0000000009]  W(1)\r\n[0000000009]  begin\r\n[0000000009]  end", true, true, L"");
    EXPECT_EQ(Zeilen(), (std::vector<std::wstring>{L"[0000000042]  W(1)", L"[0000000042]  begin",
                                                   L"[0000000042]  end", Z(L"b(1)")}));
}

TEST_F(Ops, MarkerModus) {
    // Replace: every replaced command keeps one marker, on its first line; the block is one unit.
    Text({Z(L"a(1)"), Z(L"W(1)"), Z(L"begin"), Z(L"end"), Z(L"b(1)"), Z(L"c(1)")});
    Markiere({0, 3, 5});
    memo.MarkerList.Markers.AddMarker(4, 2, L"Fehler");
    ops->BefehlErsetzen(Z(L"n(1)") + L"\r\n" + Z(L"m(1)"), false, false, L"");
    EXPECT_EQ(Zeilen(), (std::vector<std::wstring>{Z(L"n(1)"), Z(L"m(1)"), Z(L"n(1)"), Z(L"m(1)"), Z(L"b(1)"),
                                                   Z(L"n(1)"), Z(L"m(1)")}));
    EXPECT_EQ(Marker(), (std::vector<int>{0, 2, 5}));
    EXPECT_FALSE(einst.EinfuegenAnAuswahl);

    // Insert at marked lines; a mark on "begin" stands for its header.
    Text({Z(L"a(1)"), Z(L"W(1)"), Z(L"begin"), Z(L"end")});
    Markiere({0, 2});
    ops->BefehlEinfuegen(Z(L"n(1)"), false, false, L"");
    EXPECT_EQ(Zeilen(), (std::vector<std::wstring>{Z(L"n(1)"), Z(L"a(1)"), Z(L"n(1)"), Z(L"W(1)"), Z(L"begin"),
                                                   Z(L"end")}));
    EXPECT_EQ(Marker(), (std::vector<int>{1, 4}));
    EXPECT_EQ(memo.CurY(), 3);  // base 1 + 1 line x 2 targets

    // No marker at all: nothing inserted, yet unsaved and one undo step, caret on line 0.
    Text({Z(L"a(1)"), Z(L"b(1)")});
    Zeile(1);
    const size_t vorher = Schritte();
    ops->BefehlEinfuegen(Z(L"n(1)"), false, false, L"");
    EXPECT_EQ(Zeilen().size(), 2u);
    EXPECT_EQ(memo.CurY(), 0);
    EXPECT_EQ(Schritte(), vorher + 1);
    EXPECT_FALSE(E().Aktiv().Gespeichert);
}

TEST_F(Ops, LeertasteGibtLeereKommentarZeile) {
    Text({Z(L"a(1)"), Z(L"b(1)"), Z(L"c(1)")});
    Zeile(1);
    ops->LeereKommentarZeile();
    EXPECT_EQ(memo.Lines().Get(1), std::wstring(14, L' ') + L"\x8F");
    EXPECT_EQ(Zeilen().size(), 4u);
}

TEST_F(Ops, ZeileLoeschenPrimitiv) {
    Text({Z(L"a(1)"), Z(L"b(1)"), Z(L"c(1)")});
    Markiere({0, 2});
    memo.ClearModifiedLines();
    ops->ZeileLoeschen(1, true);
    EXPECT_EQ(Marker(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Geaendert(), std::vector<int>{0});
    ops->ZeileLoeschen(5, true);  // past the end: nothing
    ops->ZeileLoeschen(0, false);
    ops->ZeileLoeschen(0, false);
    EXPECT_TRUE(IstLeererText(memo));
    EXPECT_TRUE(Marker().empty());
}

// ---------------------------------------------------------------- clipboard

TEST_F(Ops, KopierenUndEinfuegenBenenntPositionenUm) {
    Text({Setzen(L"P1"), GeheZu(L"P1"), Z(L"x(1)")});
    E().PositionsmarkeRegistrieren(L"P1");
    Waehle(0, 1);
    ops->Kopieren();
    EXPECT_EQ(windows, Z(L"WiedergabePosition(\u00ABSetzen\u00BB" + K + L" \u2039P1\u203A)") + L"\r\n" + GeheZu(L"P1"));
    EXPECT_EQ(ops->ClipBoard().Markierung.Text, Setzen(L"P1") + L"\r\n" + GeheZu(L"P1"));
    for (const wchar_t* nummer : {L"P1_001", L"P1_002"}) {
        Zeile(0);
        antworten = {L"Ja"};
        fragen.clear();
        ops->Einfuegen();
        ASSERT_EQ(fragen.size(), 1u);
        EXPECT_NE(fragen[0].find(L"Diese ist im aktuellen Makro schon vorhanden."), std::wstring::npos);
        EXPECT_EQ(memo.Lines().Get(0), Setzen(nummer));
        EXPECT_EQ(memo.Lines().Get(1), GeheZu(nummer));
        EXPECT_TRUE(E().PositionsmarkeVorhanden(nummer));
        // The clipboard keeps the original names.
        EXPECT_EQ(ops->ClipBoard().Markierung.Text, Setzen(L"P1") + L"\r\n" + GeheZu(L"P1"));
    }

    // Two selected lines: refused, nothing inserted.
    const auto vorher = Zeilen();
    Waehle(0, 1);
    fragen.clear();
    ops->Einfuegen();
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_NE(fragen[0].find(L"Es sind mehr als eine Zeile ausgew\u00E4hlt,"), std::wstring::npos);
    EXPECT_EQ(Zeilen(), vorher);
}

TEST_F(Ops, BlockFrageNeinNimmtAllesZurueck) {
    // Fault: "Nein" at a block question left the new position names registered and in the clipboard.
    Text({Setzen(L"P"), Erstellen(L"B"), Z(L"x(1)")});
    E().PositionsmarkeRegistrieren(L"P");
    E().WiedergabeBlockRegistrieren(L"B");
    Waehle(0, 1);
    ops->Kopieren();
    Zeile(2);
    antworten = {L"Ja", L"Nein"};
    const auto vorher = Zeilen();
    ops->Einfuegen();
    EXPECT_EQ(fragen.size(), 2u);
    EXPECT_EQ(Zeilen(), vorher);
    EXPECT_EQ(ops->ClipBoard().Markierung.Text, Setzen(L"P") + L"\r\n" + Erstellen(L"B"));
    EXPECT_EQ(E().Aktiv().WiedergabePositionen.find(L"P_001"), std::wstring::npos);
}

TEST_F(Ops, EinfuegenInAndereMakros) {
    // Variables and named texts travel from macro A to macro B.
    Text({Z(L"Var(\u00B7v\u00B7" + K + L" \u00B7w\u00B7)"), Z(L"T(\u2039Gruss\u203A)")});
    E().VariableRegistrieren(L"\u00B7v\u00B7");
    E().Aktiv().Texte = {{0, L"Gruss", L"Hallo"}};
    Waehle(0, 1);
    ops->Kopieren();
    E().MakroNeu(L"", L"");
    E().Aktiv().Texte = {{0, L"Gruss", L"alt"}};
    antworten = {L"Ja", L"Nein", L"Ja"};
    ops->Einfuegen();
    ASSERT_EQ(fragen.size(), 3u);
    EXPECT_NE(fragen[0].find(L"\u00B7v\u00B7"), std::wstring::npos);
    EXPECT_NE(fragen[2].find(L"Soll der Text ersetzt werden?"), std::wstring::npos);
    EXPECT_TRUE(E().IstVariable(L"\u00B7v\u00B7"));
    EXPECT_FALSE(E().IstVariable(L"\u00B7w\u00B7"));
    EXPECT_EQ(E().TextLesen(L"Gruss"), L"Hallo");
    // Fault: the paste into the placeholder-only macro replaces the placeholder.
    EXPECT_EQ(Zeilen(), (std::vector<std::wstring>{Z(L"Var(\u00B7v\u00B7" + K + L" \u00B7w\u00B7)"), Z(L"T(\u2039Gruss\u203A)")}));

    // Fault: "Marker" -> "Kopieren" takes the source from the active macro, so pasting back into
    // that macro asks nothing about its texts.
    E().Aktiv().Texte = {{0, L"Gruss", L"B"}};
    Markiere({1});
    ops->MarkerKopieren();
    EXPECT_EQ(ops->ClipBoard().QuellId, E().Aktiv().Id);
    EXPECT_EQ(ops->ClipBoard().Texte.size(), 1u);
    fragen.clear();
    Zeile(0);
    ops->Einfuegen();
    EXPECT_TRUE(fragen.empty());
}

TEST_F(Ops, AusschneidenLoeschenUndMarkerFormen) {
    // Cutting a selected "end" cuts its whole block; the block's names go from the registry.
    Text({Z(L"a(1)"), Erstellen(L"B"), Z(L"begin"), Z(L"  x(1)\x7F\x90"), Z(L"end"), Z(L"b(1)")});
    E().WiedergabeBlockRegistrieren(L"B");
    Zeile(4);
    ops->Ausschneiden();
    EXPECT_EQ(Zeilen(), (std::vector<std::wstring>{Z(L"a(1)"), Z(L"b(1)")}));
    EXPECT_EQ(ops->ClipBoard().Markierung.Anzahl, 4);
    EXPECT_NE(windows.find(L"x(1)\x7F"), std::wstring::npos);
    EXPECT_EQ(windows.find(L"\x90"), std::wstring::npos);
    EXPECT_EQ(E().Aktiv().WiedergabeBloecke.find(L"B"), std::wstring::npos);

    // "Löschen": "Abbrechen" changes nothing and takes no step; OK deletes.
    Text({Z(L"a(1)"), Z(L"b(1)"), Z(L"c(1)")});
    Waehle(0, 1);
    size_t vorher = Schritte();
    antworten = {L"Abbrechen"};
    ops->Loeschen();
    EXPECT_EQ(Zeilen().size(), 3u);
    EXPECT_EQ(Schritte(), vorher);
    antworten = {L"Ok"};
    ops->Loeschen();
    EXPECT_EQ(Zeilen(), std::vector<std::wstring>{Z(L"c(1)")});
    EXPECT_EQ(fragen.back(), L"Zeilen l\u00F6schen: Sollen die ausgew\u00E4hlten Zeilen gel\u00F6scht werden?");

    // Marker forms: delete asks nothing; cut gathers in text order.
    Text({Z(L"a(1)"), Z(L"b(1)"), Z(L"c(1)"), Z(L"d(1)")});
    Markiere({0, 2});
    fragen.clear();
    ops->MarkerAusschneiden();
    EXPECT_EQ(Zeilen(), (std::vector<std::wstring>{Z(L"b(1)"), Z(L"d(1)")}));
    EXPECT_EQ(ops->ClipBoard().Markierung.Text, Z(L"a(1)") + L"\r\n" + Z(L"c(1)"));
    Markiere({1});
    ops->MarkerLoeschen();
    EXPECT_EQ(Zeilen(), std::vector<std::wstring>{Z(L"b(1)")});
    EXPECT_TRUE(fragen.empty());
}

TEST_F(Ops, AusschneidenVerschiebtMarkerUndHaltepunkteDarunter) {
    // A range cut at once: the marks, breakpoints and the caret below it move up with their lines.
    struct Fall {
        int von, bis;
        std::vector<std::wstring> danach;
        std::vector<int> marker, geaendert;
        int haltepunkt, caret;
    } faelle[] = {
        {1, 2, {Z(L"a(1)"), Z(L"d(1)"), Z(L"e(1)")}, {0, 1}, {0}, 2, 1},
        {0, 1, {Z(L"c(1)"), Z(L"d(1)"), Z(L"e(1)")}, {0, 1}, {0}, 2, 0},
        {3, 4, {Z(L"a(1)"), Z(L"b(1)"), Z(L"c(1)")}, {0, 2}, {2}, -1, 2},
    };
    for (const auto& f : faelle) {
        Text({Z(L"a(1)"), Z(L"b(1)"), Z(L"c(1)"), Z(L"d(1)"), Z(L"e(1)")});
        memo.ClearModifiedLines();
        Markiere({0, 2, 3});
        memo.SetBreakPoint(4, true);
        Waehle(f.von, f.bis);
        ops->Ausschneiden();
        EXPECT_EQ(Zeilen(), f.danach) << f.von;
        EXPECT_EQ(Marker(), f.marker) << f.von;
        EXPECT_EQ(Geaendert(), f.geaendert) << f.von;
        for (int z = 0; z < memo.Lines().Count(); ++z) EXPECT_EQ(memo.GetBreakPoint(z), z == f.haltepunkt) << f.von;
        EXPECT_EQ(memo.CurY(), f.caret) << f.von;
        EXPECT_FALSE(memo.HasSelection());
        EXPECT_EQ(ops->ClipBoard().Markierung.Anzahl, 2);
    }
}

// A closing "end" on the macro's last line takes what is inserted or pasted at it into its block,
// as every other "end" does, and as the new lines are indented for.
TEST_F(Ops, AmLetztenEndeLandetEinfuegenImBlock) {
    const std::vector<std::wstring> text = {Z(L"a(1)"), Z(L"W(1)"), Z(L"begin"), Z(L"end")};
    const std::vector<std::wstring> danach = {Z(L"a(1)"), Z(L"W(1)"), Z(L"begin"), Z(L"  n(1)"), Z(L"end")};
    enum class Weg { Auswahl, Marker, Einfuegen, MarkerEinfuegen };
    for (const Weg weg : {Weg::Auswahl, Weg::Marker, Weg::Einfuegen, Weg::MarkerEinfuegen}) {
        if (weg == Weg::Einfuegen || weg == Weg::MarkerEinfuegen) {
            Text({Z(L"n(1)")});
            Waehle(0, 0);
            ops->Kopieren();
        }
        Text(text);
        Zeile(3);
        if (weg == Weg::Marker || weg == Weg::MarkerEinfuegen) Markiere({3});
        switch (weg) {
            case Weg::Auswahl: ops->BefehlEinfuegen(Z(L"n(1)"), true, false, L""); break;
            case Weg::Marker: ops->BefehlEinfuegen(Z(L"n(1)"), false, false, L""); break;
            case Weg::Einfuegen: ops->Einfuegen(); break;
            case Weg::MarkerEinfuegen: ops->MarkerEinfuegen(); break;
        }
        EXPECT_EQ(Zeilen(), danach) << static_cast<int>(weg);
    }
}

TEST_F(Ops, EinfuegenJedesZielNeuEingerueckt) {
    // Fault: the U+0090 added for a target inside a comment block stayed on the lines for the
    // targets above it.
    Text({Z(L"a(1)"), L"              \u2026( T )\x8F", L"              \u201E\x8F", L"              t\x8F",
          L"              \u201C\x8F"});
    Waehle(0, 0);
    ops->Kopieren();
    memo.MarkerList.Markers.Clear();
    Markiere({0, 3});
    ops->MarkerEinfuegen();
    EXPECT_EQ(memo.Lines().Get(0), Z(L"a(1)"));
    EXPECT_EQ(memo.Lines().Get(4), Z(L"a(1)\x90"));
    // Empty clipboard: nothing, but a step and unsaved.
    ops->ClipBoard() = {};
    Text({Z(L"a(1)")});
    const size_t vorher = Schritte();
    ops->Einfuegen();
    EXPECT_EQ(Zeilen().size(), 1u);
    EXPECT_GT(Schritte(), vorher);
    EXPECT_FALSE(E().Aktiv().Gespeichert);
}

TEST_F(Ops, ZiehenUndAblegen) {
    const std::vector<std::wstring> text = {Z(L"a(1)"), Z(L"b(1)"), Z(L"W(1)"), Z(L"begin"), Z(L"end"), Z(L"c(1)")};
    ops->DragDrop = true;
    struct Fall {
        int von, bis, ziel;
        bool kopieren;
        std::vector<std::wstring> danach;
    } faelle[] = {
        {0, 1, 5, false, {Z(L"W(1)"), Z(L"begin"), Z(L"end"), Z(L"a(1)"), Z(L"b(1)"), Z(L"c(1)")}},
        {0, 1, 5, true, {Z(L"a(1)"), Z(L"b(1)"), Z(L"W(1)"), Z(L"begin"), Z(L"end"), Z(L"a(1)"), Z(L"b(1)"), Z(L"c(1)")}},
        {5, 5, 0, false, {Z(L"c(1)"), Z(L"a(1)"), Z(L"b(1)"), Z(L"W(1)"), Z(L"begin"), Z(L"end")}},
        {0, 1, 3, false, text},  // onto a "begin": refused
        {0, 1, 1, false, text},  // into the dragged range: refused
    };
    for (const auto& f : faelle) {
        Text(text);
        memo.MarkerList.Markers.Clear();
        Markiere({f.von});
        Waehle(f.von, f.bis);
        ops->MausGedrueckt(true, 3, f.von);
        EXPECT_EQ(ops->ZiehMarkierung().Von, f.von);
        const bool an = ops->ZiehenUeber(f.ziel);
        EXPECT_EQ(an, f.danach != text);
        if (an) ops->Ablegen(f.ziel, f.kopieren);
        EXPECT_EQ(Zeilen(), f.danach) << f.von << "->" << f.ziel;
        // The block underline stands where the moved text has the block's words now.
        const memo::BlockSeite start = memo.BlockStartHighlight(), ende = memo.BlockEndHighlight();
        memo.UpdateBlockHighlight();
        EXPECT_EQ(start.Line, memo.BlockStartHighlight().Line) << f.von << "->" << f.ziel;
        EXPECT_EQ(ende.Line, memo.BlockEndHighlight().Line) << f.von << "->" << f.ziel;
    }
    // The dragged marker travels with the moved lines.
    EXPECT_EQ(Marker(), std::vector<int>{0});
    // Without drag and drop a press in the selection clears it; outside it, details may show.
    ops->DragDrop = false;
    ops->DetailsSofortAnzeigen = true;
    Waehle(0, 1);
    ops->MausGedrueckt(true, 3, 1);
    EXPECT_FALSE(memo.HasSelection());
    ops->MausGedrueckt(true, 3, 4);
    EXPECT_EQ(details, std::vector<std::wstring>{L"4"});
}

// ---------------------------------------------------------------- marks, comments, time codes

TEST_F(Ops, KommentarAktivierenEinzug) {
    Text({Z(L"W(1)"), Z(L"begin"), Z(L"  x(1)"), Z(L"end"), Z(L"b(1)")});
    Zeile(0);
    ops->ZeichenAendern(ZeilenZeichen::Deaktivieren, false);
    for (int z = 0; z < 4; ++z) EXPECT_EQ(memo.Lines().Get(z).back(), L'\x8D') << z;
    EXPECT_EQ(memo.Lines().Get(4), Z(L"b(1)"));
    Zeile(4);
    ops->ZeichenAendern(ZeilenZeichen::Auskommentieren, false);
    ops->ZeichenAendern(ZeilenZeichen::Auskommentieren, false);
    EXPECT_EQ(memo.Lines().Get(4), Z(L"b(1)\x90"));
    ops->ZeichenAendern(ZeilenZeichen::Einkommentieren, false);
    EXPECT_EQ(memo.Lines().Get(4), Z(L"b(1)"));
    ops->EinzugAendern(true, false);
    EXPECT_EQ(memo.Lines().Get(4), Z(L"  b(1)"));
    ops->EinzugAendern(false, false);
    EXPECT_EQ(memo.Lines().Get(4), Z(L"b(1)"));
    // Marker form: each marked line by itself.
    memo.MarkerList.Markers.Clear();
    Markiere({2, 4});
    ops->ZeichenAendern(ZeilenZeichen::Aktivieren, true);
    EXPECT_EQ(memo.Lines().Get(2), Z(L"  x(1)"));
    EXPECT_EQ(memo.Lines().Get(0).back(), L'\x8D');
}

TEST_F(Ops, TimeCodeAendern) {
    const std::vector<std::wstring> text = {Z(L"a(1)"), Z(L"W(1)"), Z(L"begin"), Z(L"  x(1)"), Z(L"end"),
                                            L"              \u2026 Notiz"};
    Text(text);
    Waehle(0, 5);
    eingaben = {L"12345678901", L"2147483648", L"500"};
    ops->TimeCodeAendern(false);
    ASSERT_EQ(eingabeTexte.size(), 3u);
    EXPECT_EQ(eingabeTexte[1].rfind(L"Der TimeCode muss als Integer mit maximal 10 Stellen angegeben werden.\r\n", 0), 0u);
    EXPECT_EQ(Zeilen(), (std::vector<std::wstring>{L"[0000000500]  a(1)", L"[0000000500]  W(1)", L"[0000000500]  begin",
                                                   L"[0000000500]    x(1)", L"[0000000500]  end", text[5]}));
    // Cancelled: no change, no step.
    const size_t vorher = Schritte();
    eingaben = {};
    ops->TimeCodeAendern(true);
    EXPECT_EQ(Schritte(), vorher);
}

TEST_F(Ops, GutterMarkerUndHaltepunkte) {
    Text({Z(L"a(1)"), Z(L"b(1)"), Z(L"c(1)")});
    const size_t vorher = Schritte();
    ops->GutterKlick(1, false);
    EXPECT_EQ(Marker(), std::vector<int>{1});
    memo.MarkerList.Markers.AddMarker(2, 3, L"Fehler");
    ops->GutterKlick(2, false);
    ops->GutterKlick(1, false);
    EXPECT_TRUE(Marker().empty());
    ops->GutterKlick(0, true);
    EXPECT_TRUE(memo.GetBreakPoint(0));
    EXPECT_FALSE(E().Aktiv().Gespeichert);
    E().Aktiv().Gespeichert = true;
    Waehle(0, 1);
    ops->HaltepunktUmschalten();
    EXPECT_FALSE(memo.GetBreakPoint(0));
    EXPECT_TRUE(memo.GetBreakPoint(1));
    EXPECT_TRUE(E().Aktiv().Gespeichert);
    ops->AusgewaehlteZeilenMarkieren();
    EXPECT_EQ(Marker(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Schritte(), vorher);
    ops->AlleMarkerLoeschen();
    EXPECT_TRUE(Marker().empty());
    ops->AlleHaltepunkteLoeschen();
    EXPECT_FALSE(memo.GetBreakPoint(1));
}

// Breakpoints and markers take the selected lines: only a lone header, "begin" or "end" line stands for
// its whole block. Copying keeps blocks whole, several lines too.
TEST_F(Ops, HaltepunkteUndMarkerNehmenDieAusgewaehltenZeilen) {
    const std::vector<std::wstring> text = {
        Z(L"a(1)"), Z(L"Wiederholungen(2)"), Z(L"begin"), Z(L"  x(1)"), Z(L"  y(1)"), Z(L"end"), Z(L"b(1)")};
    struct Fall {
        int von, bis;
        std::vector<int> zeilen;
    };
    const Fall faelle[] = {{4, 5, {4, 5}}, {5, 6, {5, 6}}, {2, 3, {2, 3}}, {0, 1, {0, 1}}, {5, 5, {1, 2, 3, 4, 5}}};
    const auto waehlen = [&](const Fall& f) {
        if (f.von == f.bis)
            Zeile(f.von);
        else
            Waehle(f.von, f.bis);
    };
    for (const Fall& f : faelle) {
        Text(text);
        waehlen(f);
        ops->HaltepunktUmschalten();
        std::vector<int> halte;
        for (int z = 0; z < memo.Lines().Count(); ++z)
            if (memo.GetBreakPoint(z)) halte.push_back(z);
        EXPECT_EQ(halte, f.zeilen) << f.von << ".." << f.bis;

        ops->AusgewaehlteZeilenMarkieren();
        EXPECT_EQ(Marker(), f.zeilen) << f.von << ".." << f.bis;

        memo.MarkerList.Markers.Clear();
        Markiere({0, 1, 2, 3, 4, 5, 6});
        waehlen(f);
        ops->AusgewaehlteMarkerLoeschen();
        std::vector<int> rest;
        for (int z = 0; z < 7; ++z)
            if (std::find(f.zeilen.begin(), f.zeilen.end(), z) == f.zeilen.end()) rest.push_back(z);
        EXPECT_EQ(Marker(), rest) << f.von << ".." << f.bis;
    }
    Text(text);
    Waehle(4, 5);
    ops->Kopieren();
    EXPECT_EQ(ops->ClipBoard().Markierung.Von, 1);
    EXPECT_EQ(ops->ClipBoard().Markierung.Bis, 5);
}

TEST_F(Ops, DoppelKlickUndFeld) {
    Text({Z(L"  a(1)"), L"              \u2026 Notiz", L"  x", Z(L"b(1)")});
    struct Fall {
        int zeile, spalte;
        DoppelKlickZiel ziel;
    } faelle[] = {{0, 5, DoppelKlickZiel::TimeCodeFeld},
                  {0, 16, DoppelKlickZiel::BefehlsDetails},
                  {1, 5, DoppelKlickZiel::BefehlsDetails},
                  // Fault: an indented line without the prefix opened the field.
                  {2, 0, DoppelKlickZiel::BefehlsDetails}};
    for (const auto& f : faelle) {
        memo.SetCaretXY(f.spalte, f.zeile);
        EXPECT_EQ(ops->DoppelKlick(), f.ziel) << f.zeile << "," << f.spalte;
    }
    // Fault: the field took any text; now only what makes a time code.
    memo.SetCaretXY(3, 0);
    EXPECT_FALSE(ops->TimeCodeFeldAnwenden(L"5x"));
    EXPECT_FALSE(ops->TimeCodeFeldAnwenden(L"]"));
    EXPECT_EQ(memo.Lines().Get(0), Z(L"  a(1)"));
    EXPECT_TRUE(ops->TimeCodeFeldAnwenden(L"500"));
    EXPECT_EQ(memo.Lines().Get(0), L"[0000000500]    a(1)");
}

TEST_F(Ops, AlleHervorhebungenEntfernen) {
    Text({Z(L"a(1)\x7F"), L"[0000000000]  WiedergabePosition(\u00ABSetzen\u00BB" + K + L" \u2039P\u203A)\x9D"});
    einst.HervorgehobeneBefehle = L",a,";
    einst.PositionsmarkenHervorgehoben = true;
    memo.ClearModifiedLines();
    const size_t vorher = Schritte();
    ops->AlleHervorhebungenEntfernen();
    EXPECT_EQ(memo.Lines().Get(0), Z(L"a(1)"));
    EXPECT_EQ(memo.Lines().Get(1).back(), L'\x81');
    EXPECT_TRUE(einst.HervorgehobeneBefehle.empty());
    EXPECT_FALSE(einst.PositionsmarkenHervorgehoben);
    EXPECT_EQ(Schritte(), vorher);
    EXPECT_TRUE(Geaendert().empty());
}

}  // namespace
}  // namespace tx::editor
