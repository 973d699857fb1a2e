#include <gtest/gtest.h>

#include "editor_test_util.h"

namespace tx::editor {
namespace {

class ZeilenTest : public ::testing::Test, public MemoAufbau {
protected:
    TEditorBlock Block(int zeile) {
        TEditorBlock b;
        BlockErmitteln(memo, zeile, b);
        return b;
    }
    TEditorMarkierung Auswahl(int von, int bis, const Erweiterung& art) {
        memo.SetCaretXY(0, bis);
        memo.SetSelection(0, von, bis == von ? 3 : 0, bis);
        TEditorMarkierung m;
        MarkierungErmitteln(memo, art, m);
        return m;
    }
};

// Header, begin, header, begin, body, end, body line Y, end.
const std::vector<std::wstring> kVerschachtelt = {Z(L"Wiederholungen(5)"),
                                                  Z(L"begin"),
                                                  Z(L"Var_Wenn_Dann(\u00B7a\u00B7)"),
                                                  Z(L"  begin"),
                                                  Z(L"    Pause_Intervall(1)"),
                                                  Z(L"  end"),
                                                  Z(L"  Y(1)"),
                                                  Z(L"end"),
                                                  Z(L"Ende(1)")};

TEST(ZeilenText, EinzugUndPlatzhalter) {
    struct Fall {
        std::wstring text;
        int einzug;
    } faelle[] = {{L"[0000000000]  x", 0},
                  {L"[0000000000]   x", 0},
                  {L"[0000000000]    x", 2},
                  {L"[0000000000]     x", 3},
                  {L"[0000000000]    ", 2},
                  {L"[0000000000]  ", 0},
                  {L"   text", 3},
                  {L" ", 0},
                  {L"", 0}};
    for (const auto& f : faelle) EXPECT_EQ(Einzug(f.text), f.einzug) << std::string(f.text.begin(), f.text.end());

    // The text control trims the placeholder " " to "": both stand for an empty macro.
    EXPECT_TRUE(IstPlatzhalterZeile(L" "));
    EXPECT_TRUE(IstPlatzhalterZeile(L""));
    EXPECT_FALSE(IstPlatzhalterZeile(L"  "));
    EXPECT_FALSE(IstPlatzhalterZeile(L"x"));

    std::wstring t = L"abc";
    ZeichenAnhaengen(t, L'\x81');
    ZeichenAnhaengen(t, L'\x81');
    EXPECT_EQ(t, L"abc\x81");
    t = L"a\x81"
        L"b\x81";
    ZeichenAnhaengen(t, L'\x81');
    EXPECT_EQ(t,
              L"a\x81"
              L"b\x81");
    ZeichenEntfernen(t, L'\x81');
    EXPECT_EQ(t, L"ab");
}

TEST_F(ZeilenTest, BloeckeVerschachtelt) {
    Setze(kVerschachtelt);
    for (int zeile : {6, 7, 0, 1}) {
        const auto b = Block(zeile);
        EXPECT_EQ(b.Befehl, L"Wiederholungen") << zeile;
        EXPECT_EQ(b.BeginZeile, 1);
        EXPECT_EQ(b.EndZeile, 7);
        EXPECT_EQ(b.ErsteZeile, 2);
        EXPECT_EQ(b.LetzteZeile, 6);
        EXPECT_EQ(b.Anzahl, 5);
        EXPECT_EQ(b.Gesamt, 8);
        ASSERT_EQ(b.Parameter.size(), 1u);
        EXPECT_EQ(b.Parameter[0], L"5");
    }
    EXPECT_EQ(Block(4).BeginZeile, 3);
    EXPECT_EQ(Block(2).Befehl, L"Var_Wenn_Dann");
    const auto aussen = Block(8);
    EXPECT_EQ(aussen.Befehl, L"Ende");
    EXPECT_EQ(aussen.Gesamt, 0);
    EXPECT_EQ(aussen.BeginZeile, 8);
    EXPECT_EQ(Block(20).Befehl, L"");
    EXPECT_EQ(BefehlsnameEditorZeile(memo, 1), L"Wiederholungen");
    EXPECT_EQ(BefehlsnameEditorZeile(memo, 4), L"Pause_Intervall");
}

TEST_F(ZeilenTest, KommentarblockUndOffeneBloecke) {
    Setze({L"              \u2026( Titel )\x8F", L"              \u201E\x8F", L"              Text\x8F",
           L"              \u201C\x8F"});
    for (int z = 0; z < 4; ++z) EXPECT_TRUE(IstKommentarBlock(memo, z)) << z;
    EXPECT_EQ(BefehlsnameEditorZeile(memo, 2), L"Kommentar");

    // A block without its "end" is no block.
    Setze({Z(L"Wiederholungen(2)"), Z(L"begin"), Z(L"Pause(1)")});
    auto b = Block(1);
    EXPECT_EQ(b.BeginZeile, 1);
    EXPECT_EQ(b.EndZeile, 1);
    EXPECT_EQ(b.Gesamt, 0);

    // An unbalanced "begin" on line 0 has no header: its lines stand outside every block.
    Setze({Z(L"begin"), Z(L"Pause_Intervall(1)"), Z(L"end")});
    b = Block(1);
    EXPECT_EQ(b.Befehl, L"Pause_Intervall");
    EXPECT_EQ(b.BeginZeile, 1);
    EXPECT_EQ(b.Gesamt, 0);
    EXPECT_FALSE(b.Eingeklappt);
    b = Block(0);
    EXPECT_EQ(b.BeginZeile, 0);
    EXPECT_EQ(b.Gesamt, 0);
    TEditorMarkierung m;
    ZeileErmitteln(memo, 0, {true, true, true, 0, true}, m);
    EXPECT_EQ(m.Von, 0);
    EXPECT_EQ(m.Bis, 0);
}

TEST_F(ZeilenTest, KommentarblockInEinemDurchgangWieEinzeln) {
    // Comment blocks nested in blocks, an "end" without a block, a "begin" without its "end" and
    // one on line 0: the one pass from the top answers for every line as the scan upwards does.
    const std::wstring c = L"              ";
    const std::vector<std::vector<std::wstring>> texte = {
        {Z(L"begin"), Z(L"end"), c + L"\u2026( T )\x8F", c + L"\u201E\x8F", c + L"t\x8F", c + L"\u201C\x8F", Z(L"a(1)")},
        {Z(L"W(1)"), Z(L"begin"), c + L"\u2026( T )\x8F", c + L"\u201E\x8F", Z(L"end"), c + L"t\x8F", c + L"\u201C\x8F",
         Z(L"end"), Z(L"end"), Z(L"V(1)"), Z(L"begin"), c + L"x\x8F"},
        {c + L"\u201E\x8F", c + L"t\x8F", c + L"\u201C\x8F", c + L"\u2026( U )\x8F", c + L"\u201E\x8F",
         Z(L"Kommentar(1)"), Z(L"begin"), c + L"u\x8F", Z(L"end"), c + L"\u201C\x8F"},
    };
    for (const auto& text : texte) {
        Setze(text);
        const auto offen = OffeneBloecke(memo, memo.Lines().Count() - 1);
        ASSERT_EQ(offen.size(), text.size());
        for (int z = 0; z < memo.Lines().Count(); ++z)
            EXPECT_EQ(IstKommentarBlock(memo, z, offen[static_cast<std::size_t>(z)]), IstKommentarBlock(memo, z))
                << z << " in a text of " << text.size() << " lines";
    }
}

TEST_F(ZeilenTest, BlockFolgtJederAenderung) {
    // A block of 3,000 body lines: the begin and end of a block that wide lie beyond a search's reach
    // and come from what is kept about the text. Each edit changes which block a line belongs to;
    // the lines are asked about before and after it, so that an answer kept from before shows.
    std::vector<std::wstring> text = {Z(L"Wiederholungen(5)"), Z(L"begin")};
    for (int i = 0; i < 3000; ++i) text.push_back(Z(L"  Pause(1)"));
    text.insert(text.end(), {Z(L"end"), Z(L"Ende(1)")});
    Setze(text);
    const int unten = 3001, ende = 3002;
    const auto imBlock = [&](int zeile, int begin, int bis, const char* nach) {
        const auto b = Block(zeile);
        EXPECT_EQ(b.BeginZeile, begin) << zeile << " after " << nach;
        EXPECT_EQ(b.EndZeile, bis) << zeile << " after " << nach;
        EXPECT_EQ(b.Befehl, begin == zeile ? L"Pause" : L"Wiederholungen") << zeile << " after " << nach;
    };
    imBlock(unten, 1, ende, "loading");
    imBlock(0, 1, ende, "loading");

    // A body line changed in place into an "end": the block closes there, the lines below stand alone.
    memo.Lines().Put(1500, Z(L"end"));
    imBlock(unten, unten, unten, "a line became an end");
    imBlock(0, 1, 1500, "a line became an end");
    memo.Lines().Put(1500, Z(L"  Pause(1)"));
    imBlock(unten, 1, ende, "the end became a body line again");

    // An inserted "end" moves every line below it by one.
    memo.Lines().Insert(1500, Z(L"end"));
    imBlock(unten + 1, unten + 1, unten + 1, "an end was inserted");
    imBlock(0, 1, 1500, "an end was inserted");
    memo.Lines().Delete(1500);
    imBlock(unten, 1, ende, "the end was deleted");
    imBlock(0, 1, ende, "the end was deleted");
}

TEST_F(ZeilenTest, AufruferTabelle) {
    Setze(kVerschachtelt);
    const Erweiterung ausschneiden{true, true, true, 0, true}, einfuegen{true, false, true, 0, false},
        kopf{true, true, true, 0, false};
    struct Fall {
        int zeile;
        Erweiterung art;
        int von, bis;
    } faelle[] = {{1, ausschneiden, 0, 7}, {0, ausschneiden, 0, 7}, {7, ausschneiden, 0, 7},
                  {7, kopf, 7, 7},         {0, einfuegen, 0, 0},    {1, einfuegen, 0, 7},
                  {3, einfuegen, 2, 5},    {4, ausschneiden, 4, 4}, {1, kRoh, 1, 1}};
    for (const auto& f : faelle) {
        const auto m = Auswahl(f.zeile, f.zeile, f.art);
        EXPECT_EQ(m.Von, f.von) << f.zeile;
        EXPECT_EQ(m.Bis, f.bis) << f.zeile;
        EXPECT_EQ(m.Anzahl, f.bis - f.von + 1);
        EXPECT_EQ(m.AuswahlVon, f.zeile);
        EXPECT_EQ(m.AuswahlAnzahl, 1);
    }
    // Two plain body lines stay as they are.
    auto m = Auswahl(4, 6, kRoh);
    EXPECT_EQ(m.Anzahl, 3);
}

TEST_F(ZeilenTest, MehrzeiligeAuswahlNimmtJedenAngeschnittenenBlock) {
    Setze(kVerschachtelt);
    const Erweiterung ausschneiden{true, true, true, 0, true, true};
    // Shift+click from inside the inner block to below the outer one.
    auto m = Auswahl(4, 8, ausschneiden);
    EXPECT_EQ(m.Von, 0);
    EXPECT_EQ(m.Bis, 8);
    EXPECT_EQ(m.AuswahlVon, 4);
    EXPECT_EQ(m.AuswahlAnzahl, 5);
    // Lines within one body cut no block; a body line with the inner "end" takes the inner block.
    m = Auswahl(4, 6, ausschneiden);
    EXPECT_EQ(m.Von, 2);  // the inner block's "end" on line 5 takes its header and "begin"
    EXPECT_EQ(m.Bis, 6);
    m = Auswahl(6, 6, ausschneiden);
    EXPECT_EQ(m.Von, 6);
    // Callers that do not keep blocks whole keep the raw range, also with every block line asked for.
    for (const Erweiterung& art : {Erweiterung{true, true, true, 0, false}, Erweiterung{true, true, true, 0, true}}) {
        m = Auswahl(4, 8, art);
        EXPECT_EQ(m.Von, 4);
        EXPECT_EQ(m.Bis, 8);
    }
}

TEST_F(ZeilenTest, TextBehaeltLeereZeilenUndMarker) {
    Setze({L"", Z(L"x(1)"), L"", Z(L"y(1)")});
    auto m = Auswahl(0, 3, kRoh);
    EXPECT_EQ(m.Text, L"\r\n" + Z(L"x(1)") + L"\r\n\r\n" + Z(L"y(1)"));
    EXPECT_EQ(MarkierungsZeilen(m.Text).size(), 4u);
    EXPECT_TRUE(m.Marker.empty());
    EXPECT_EQ(MarkierungsZeilen(L"").size(), 1u);

    memo.MarkerList.Markers.AddMarker(2, 0, L"Marker");
    m = Auswahl(1, 3, kRoh);
    ASSERT_EQ(m.Marker.size(), 3u);
    EXPECT_EQ(m.Marker[0].Zeile, -1);
    EXPECT_EQ(m.Marker[1].Zeile, 2);
    EXPECT_EQ(m.Marker[1].Text, L"Marker");
    EXPECT_EQ(m.Marker[2].Zeile, -1);
}

TEST_F(ZeilenTest, StatusZaehltNurEingeklappteBloecke) {
    Setze(kVerschachtelt);
    const Erweiterung status{true, true, false, 1, false};
    EXPECT_EQ(Auswahl(0, 0, status).Anzahl, 1);
    memo.SetExpanded(0, false);
    ASSERT_TRUE(Block(0).Eingeklappt);
    EXPECT_EQ(Auswahl(0, 0, status).Anzahl, 8);
}

TEST_F(ZeilenTest, CaretUndZeilenauswahl) {
    Setze({Z(L"a(1)"), Z(L"b(1)"), Z(L"c(1)"), Z(L"d(1)"), Z(L"e(1)"), Z(L"f(1)")});
    ZeileAnwaehlen(memo, -5, true);
    EXPECT_EQ(memo.CurY(), 0);
    ZeileAnwaehlen(memo, 1000, true);
    EXPECT_EQ(memo.CurY(), 5);
    ZeilenAuswaehlen(memo, 2, 4, 9);
    EXPECT_EQ(memo.CurY(), 2);
    EXPECT_EQ(memo.SelStartY(), 2);
    EXPECT_EQ(memo.SelEndY(), 4);
    EXPECT_EQ(memo.GetSelText(), Z(L"c(1)") + L"\r\n" + Z(L"d(1)") + L"\r\n" + Z(L"e(1)"));
}

}  // namespace
}  // namespace tx::editor
