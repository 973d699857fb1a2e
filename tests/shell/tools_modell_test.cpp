/*
 * Checks the logic of the window tools on hand-made data, without real windows. Window data
 * becomes row texts through ZeilenTexte, and AnwendenPlanen compares two such sets to decide what
 * to apply. A flat window list becomes a depth-first node vector through FensterBaumBauen, and
 * search and marking return indices into that vector. In the style editor Zuruecksetzen loads the
 * given style into label colours, Klick and KombinationenAktualisieren change them, and
 * StyleBerechnen turns them back into bits. The last test covers how the message sender reads its
 * text fields.
 */
#include "shell/tools/tools_modell.h"

#include "interpreter/fenster/fenster_befehle_tabellen.h"

#include <gtest/gtest.h>

#include <map>

namespace tx::shell {

namespace {

using interpreter::TFensterDaten;

TEST(ToolsDetails, RowsShowTheEntriesAsReadAndTruthValuesAsJaNein) {
    TFensterDaten d;
    interpreter::DatenSatzAusZahl(d[interpreter::FD_Handle], 4242);
    interpreter::DatenSatzAusText(d[interpreter::FD_Titel], L"Editor");
    interpreter::DatenSatzAusBool(d[interpreter::FD_Sichtbar], true);
    interpreter::DatenSatzAusBool(d[interpreter::FD_EingabeFokus], false);
    // The top bit is set, so the value turns negative as a 32-bit integer: 2496593920 - 4294967296
    // = -1798373376.
    interpreter::DatenSatzAusZahl(d[interpreter::FD_Style], static_cast<std::int32_t>(0x94CF0000u));
    interpreter::DatenSatzAusZahl(d[interpreter::FD_FensterGroesse], 2);
    // The colour is not part of the window data but comes as the second argument; 0x00FF00 is
    // 65280 in decimal.
    const DetailTexte t = ZeilenTexte(d, 0x00FF00);
    EXPECT_EQ(t[0], L"4242");
    EXPECT_EQ(t[kZeileTitel], L"Editor");
    EXPECT_EQ(t[17], L"Ja");
    EXPECT_EQ(t[kZeileFokus], L"Nein");
    EXPECT_EQ(t[kZeileStyle], L"-1798373376");  // signed decimal
    EXPECT_EQ(t[kZeileFarbe], L"65280");
    EXPECT_EQ(t[kZeileGroesse], L"2");
    // These rows start out empty after reading, so text found in them later counts as a change
    // when all rows are applied.
    for (int r : {kZeileTransparenz, kZeileFensterform, kZeileTranspFarbe}) EXPECT_EQ(t[r], L"");

    // Green rows are exactly 1, 4, 8-11, 14-19, 23, 24, 27-30; "..." on 14, 15, 21, 29.
    for (int r = 0; r < kDetailZeilenAnzahl; ++r) {
        // The last condition has no upper limit, so a row appended to the table would be expected
        // to be green as well.
        const bool gruen =
            r == 1 || r == 4 || (r >= 8 && r <= 11) || (r >= 14 && r <= 19) || r == 23 || r == 24 || r >= 27;
        EXPECT_EQ(kDetailZeilen[r].gruen, gruen) << r;
        EXPECT_EQ(kDetailZeilen[r].details, r == 14 || r == 15 || r == 21 || r == 29) << r;
    }
    EXPECT_STREQ(kDetailZeilen[27].name, L"Fenstergr\u00F6\u00DFe");
}

// The weight is 2 * red + 5 * green + blue with red in the lowest byte; above 1024 the contrast is
// black, otherwise white. Negative values are handled apart: the low 24 bits of -1 would weigh
// 2040 and give black, but white is expected.
TEST(ToolsDetails, ContrastColour) {
    const std::pair<std::int32_t, std::uint32_t> faelle[] = {
        {0x000000, 0xFFFFFF}, {0xFFFFFF, 0},
        {-1, 0xFFFFFF},       {static_cast<std::int32_t>(0x80000005u), 0xFFFFFF},  // a system colour
        {0x0000FF, 0xFFFFFF},                                                      // 2*255
        {0x00CC02, 0xFFFFFF},                                                      // 2*2 + 5*204 = 1024 exactly
        {0x01CC02, 0},                                                             // 1025
    };
    for (auto [farbe, erwartet] : faelle) EXPECT_EQ(KontrastFarbe(farbe), erwartet) << std::hex << farbe;
}

TEST(ToolsDetails, ApplyAllTouchesOnlyWhatChanged) {
    DetailTexte vorher;
    vorher[1] = L"Titel";
    vorher[8] = L"10";
    vorher[17] = L"Nein";
    vorher[27] = L"1";
    DetailTexte jetzt = vorher;

    // In the mode for all rows the row number adds nothing: row 1 is passed but unchanged, so the
    // plan stays empty.
    AnwendenPlan p = AnwendenPlanen(vorher, jetzt, true, 1);
    EXPECT_TRUE(p.zeilen.empty());
    EXPECT_FALSE(p.transparenz);
    EXPECT_FALSE(p.fensterform);
    EXPECT_FALSE(p.rahmenFrage);

    jetzt[8] = L"20";
    jetzt[17] = L"Ja";
    jetzt[kZeileTransparenz] = L"128";
    // Rows 8 and 17 differ and are listed in ascending order. Transparency is reported through its
    // own flag and does not appear in zeilen.
    p = AnwendenPlanen(vorher, jetzt, true, 1);
    EXPECT_EQ(p.zeilen, (std::vector<int>{8, 17}));
    EXPECT_TRUE(p.transparenz);
    EXPECT_FALSE(p.fensterform);

    jetzt[kZeileFensterform] = L"C:\\form.bmp";
    p = AnwendenPlanen(vorher, jetzt, true, 1);
    EXPECT_TRUE(p.fensterform);
    EXPECT_TRUE(p.rahmenFrage);
}

// Both text sets are identical in these calls, so a single row is planned without regard to
// whether it changed.
TEST(ToolsDetails, ApplyOneRowRunsThatRowAsItStands) {
    DetailTexte t;
    EXPECT_EQ(AnwendenPlanen(t, t, false, 17).zeilen, std::vector<int>{17});
    EXPECT_TRUE(AnwendenPlanen(t, t, false, 0).zeilen.empty());  // not editable
    // Applying the transparency row alone also sets fensterform, unlike the run over all rows,
    // where transparency by itself left that flag false.
    const AnwendenPlan form = AnwendenPlanen(t, t, false, kZeileTransparenz);
    EXPECT_TRUE(form.zeilen.empty());
    EXPECT_TRUE(form.transparenz && form.fensterform);
    EXPECT_FALSE(form.rahmenFrage);
    EXPECT_TRUE(AnwendenPlanen(t, t, false, kZeileTranspFarbe).rahmenFrage);
}

// Builds one list entry whose number fields and matching texts agree, because the node text is
// joined from the texts while the tree is linked by the numbers. A parent of 0 means top level.
ListenFenster F(std::int32_t h, std::int32_t p, const wchar_t* klasse = L"K") {
    return {h, p, std::to_wstring(h), std::to_wstring(p), klasse, L"1", L"T" + std::to_wstring(h)};
}

std::vector<std::int32_t> Handles(const std::vector<BaumKnoten>& k) {
    std::vector<std::int32_t> h;
    for (const auto& n : k) h.push_back(n.handle);
    return h;
}

TEST(ToolsBaum, DepthFirstUnderParentsEachHandleOnce) {
    // 10 owns 30; 20 has children 21, 22; 21 has 23. 30 is listed twice (top level and under 10).
    const std::vector<ListenFenster> liste = {F(10, 0),  F(20, 0),  F(21, 20), F(23, 21),
                                              F(22, 20), F(30, 10), F(30, 10), F(40, 99)};
    int schritte = 0;
    // The callback runs once per node placed in the tree. Of the eight entries the second 30 is
    // skipped, and 40 is never reached because its parent 99 is not in the list, which leaves six.
    const auto k = FensterBaumBauen(liste, [&] { ++schritte; });
    EXPECT_EQ(Handles(k), (std::vector<std::int32_t>{10, 30, 20, 21, 23, 22}));
    EXPECT_EQ(schritte, 6);
    EXPECT_EQ(k[1].ebene, 1);
    // eltern is a position in the result vector, not a handle: 30 sits under node 0, which is
    // window 10.
    EXPECT_EQ(k[1].eltern, 0);
    EXPECT_EQ(k[4].ebene, 2);
    EXPECT_EQ(k[0].text, L"10  |  0  |  K  |  1  |  T10");
    // The handle is read back from the number at the start of the node text, so a change to the
    // text format must keep it first. Text without a leading number gives 0.
    EXPECT_EQ(KnotenHandle(k[0].text), 10);
    EXPECT_EQ(KnotenHandle(L"x  |  1"), 0);
    EXPECT_EQ(BaumAlsText({k[0], k[1]}), L"10  |  0  |  K  |  1  |  T10\r\n30  |  10  |  K  |  1  |  T30\r\n");
}

TEST(ToolsBaum, SnapshotsWithCyclesAndDuplicatesEnd) {
    // 5 is top-level and also under 6, 6 under 5: each appears once.
    const std::vector<ListenFenster> liste = {F(5, 0), F(6, 5), F(5, 6), F(7, 7), F(8, 9), F(9, 8)};
    // The walk starts from windows with parent 0. From 5 it reaches 6 and skips the second 5; 7 is
    // its own parent and 8 and 9 name each other, so none of them is ever reached.
    EXPECT_EQ(Handles(FensterBaumBauen(liste)), (std::vector<std::int32_t>{5, 6}));
    EXPECT_TRUE(FensterBaumBauen({}).empty());

    std::map<std::int32_t, std::int32_t> parents = {{1, 2}, {2, 3}, {3, 2}, {4, 0}, {5, 5}};
    // Unknown handles answer 0, which ends the climb just as a top-level window does.
    auto p = [&](std::int32_t h) { return parents.count(h) ? parents[h] : 0; };
    // A top-level window yields 0 and not itself, the value with which Markieren expands nothing.
    EXPECT_EQ(ObersterVorfahr(4, p), 0);
    // The path runs 1, 2, 3 and back to 2. Which member of the loop is returned is left open; what
    // counts is that the climb ends.
    const std::int32_t t = ObersterVorfahr(1, p);
    EXPECT_TRUE(t == 2 || t == 3);
    ObersterVorfahr(5, p);  // ends
}

TEST(ToolsBaum, SearchContinuesBelowAndWrapsAfterAMiss) {
    const auto k = FensterBaumBauen({F(1, 0, L"Notepad"), F(2, 1, L"Edit"), F(3, 0, L"notepad")});
    // pos is both input and output: a hit at index i leaves i + 1, so the next call continues
    // below it. The class name is compared without regard to case.
    int pos = 0;
    EXPECT_EQ(BaumSuchen(k, L"NOTEPAD", pos), 0);
    EXPECT_EQ(pos, 1);
    EXPECT_EQ(BaumSuchen(k, L"notepad", pos), 2);
    EXPECT_EQ(pos, 3);
    // Found in the last node: the next search starts at the count and restarts at 0.
    EXPECT_EQ(BaumSuchen(k, L"Notepad", pos), 0);
    pos = 1;
    EXPECT_EQ(BaumSuchen(k, L"fehlt", pos), -1);
    EXPECT_EQ(pos, 0);
}

TEST(ToolsBaum, MarkExpandsTheTopAncestorAndSelectsTheWindow) {
    const auto k = FensterBaumBauen({F(1, 0), F(2, 1), F(3, 2), F(4, 0)});
    // The third argument is the handle of the top ancestor, here 1, while treffer and aufklappen
    // hold node indices. Window 3 is therefore found at index 2 and node 0 is expanded.
    MarkierenErgebnis e = Markieren(k, 3, 1);
    EXPECT_EQ(e.treffer, 2);
    EXPECT_EQ(e.aufklappen, std::vector<int>{0});
    e = Markieren(k, 4, 0);  // top-level without owner: nothing expanded
    EXPECT_EQ(e.treffer, 3);
    EXPECT_TRUE(e.aufklappen.empty());
    EXPECT_EQ(Markieren(k, 99, 0).treffer, -1);
}

// Returns the captions of the green labels in table order, for the Style groups or, with style
// false, for all remaining groups.
std::vector<std::wstring> Gruene(const StyleModell& m, bool style) {
    std::vector<std::wstring> g;
    const auto& labels = StyleLabels();
    for (int i = 0; i < kStyleLabelAnzahl; ++i) {
        const bool s = labels[i].gruppe == StyleGruppe::Style || labels[i].gruppe == StyleGruppe::StyleKombination;
        if (s == style && m.Farbe(i) == LabelFarbe::Gruen) g.push_back(labels[i].caption);
    }
    return g;
}

TEST(StyleEditor, ShowsAnOverlappedWindow) {
    ASSERT_EQ(static_cast<int>(StyleLabels().size()), kStyleLabelAnzahl);
    StyleModell m;
    // The bits are VISIBLE 0x10000000, CLIPSIBLINGS 0x04000000, CAPTION 0x00C00000, SYSMENU
    // 0x00080000, THICKFRAME 0x00040000 and 0x00030000. The last two bits each have two names, so
    // GROUP and TABSTOP turn green together with MINIMIZEBOX and MAXIMIZEBOX.
    m.StyleVorgabe = 0x14CF0000u;
    m.Zuruecksetzen();
    EXPECT_EQ(Gruene(m, true),
              (std::vector<std::wstring>{L"OVERLAPPED", L"VISIBLE", L"CLIPSIBLINGS", L"BORDER", L"DLGFRAME", L"SYSMENU",
                                         L"THICKFRAME", L"GROUP", L"TABSTOP", L"MINIMIZEBOX", L"MAXIMIZEBOX",
                                         L"CAPTION", L"TILED", L"SIZEBOX", L"OVERLAPPEDWINDOW", L"TILEDWINDOW"}));
    // The ExStyle labels of value 0 are always green.
    EXPECT_EQ(Gruene(m, false), (std::vector<std::wstring>{L"EX_LEFT", L"EX_LTRREADING", L"EX_RIGHTSCROLLBAR"}));
    m.StyleBerechnen();
    EXPECT_EQ(m.StyleErgebnis, 0x14CF0000u);
}

TEST(StyleEditor, OverlappedFollowsPopupAndChild) {
    // OVERLAPPED has the value 0, so no bit can show its state and it depends on POPUP and CHILD.
    // Loading turns it red when both are set, but with POPUP alone it stays green until the
    // combinations are updated.
    const int ov = StyleLabelIndex(L"OVERLAPPED");
    StyleModell m;
    m.StyleVorgabe = 0x80000000u;  // POPUP only
    m.Zuruecksetzen();
    EXPECT_EQ(m.Farbe(ov), LabelFarbe::Gruen);
    m.KombinationenAktualisieren();  // the first mouse-up on any label
    EXPECT_EQ(m.Farbe(ov), LabelFarbe::Rot);
    m.StyleVorgabe = 0xC0000000u;
    m.Zuruecksetzen();
    EXPECT_EQ(m.Farbe(ov), LabelFarbe::Rot);

    // Clicking OVERLAPPED green toggles POPUP and CHILD to red.
    m.Klick(ov);
    EXPECT_EQ(m.Farbe(ov), LabelFarbe::Gruen);
    EXPECT_EQ(m.Farbe(StyleLabelIndex(L"POPUP")), LabelFarbe::Rot);
    EXPECT_EQ(m.Farbe(StyleLabelIndex(L"CHILD")), LabelFarbe::Rot);
}

TEST(StyleEditor, CombinationClicksPassOnToMembers) {
    StyleModell m;
    m.Zuruecksetzen();
    const int cap = StyleLabelIndex(L"CAPTION"), b = StyleLabelIndex(L"BORDER"), d = StyleLabelIndex(L"DLGFRAME");
    // BORDER starts green and DLGFRAME red, so the click on CAPTION must bring both to green and
    // not simply toggle them. The second click then clears BORDER too, although it was green
    // beforehand.
    m.FarbeSetzen(b, LabelFarbe::Gruen);
    m.Klick(cap);
    m.KombinationenAktualisieren();
    EXPECT_EQ(m.Farbe(cap), LabelFarbe::Gruen);
    EXPECT_EQ(m.Farbe(b), LabelFarbe::Gruen);
    EXPECT_EQ(m.Farbe(d), LabelFarbe::Gruen);
    m.Klick(cap);
    m.KombinationenAktualisieren();
    EXPECT_EQ(m.Farbe(cap), LabelFarbe::Rot);
    EXPECT_EQ(m.Farbe(b), LabelFarbe::Rot);
    EXPECT_EQ(m.Farbe(d), LabelFarbe::Rot);

    // TILEDWINDOW passes on through OVERLAPPEDWINDOW and CAPTION down to the flags.
    m.StyleVorgabe = 0;
    m.Zuruecksetzen();
    m.Klick(StyleLabelIndex(L"TILEDWINDOW"));
    m.KombinationenAktualisieren();
    m.StyleBerechnen();
    // Everything started at 0, so all these bits come from the one click: CAPTION 0x00C00000,
    // SYSMENU 0x00080000, THICKFRAME 0x00040000 and the two box bits 0x00030000.
    EXPECT_EQ(m.StyleErgebnis, 0x00CF0000u);

    // EX_NOPARENTNOTIFY has no click behaviour.
    const int np = StyleLabelIndex(L"EX_NOPARENTNOTIFY");
    const LabelFarbe vorher = m.Farbe(np);
    m.Klick(np);
    EXPECT_EQ(m.Farbe(np), vorher);
}

TEST(StyleEditor, SharedBitsAndBitsWithoutLabelSurviveOk) {
    StyleModell m;
    // An edit control: ES_MULTILINE (4) and ES_AUTOVSCROLL (0x40) have no label.
    m.StyleVorgabe = 0x50010044u;
    m.ExStyleVorgabe = 0x00000200u | 0x00800000u;  // client edge + a bit no label covers
    m.Zuruecksetzen();
    // Adding up the green labels would not be enough: 0x44 and 0x00800000 belong to no label and
    // have to be carried over from the given values.
    m.StyleBerechnen();
    EXPECT_EQ(m.StyleErgebnis, 0x50010044u);
    EXPECT_EQ(m.ExStyleErgebnis, 0x00800200u);

    // GROUP and MINIMIZEBOX share a bit: clicking GROUP green sets it on Ok, MINIMIZEBOX keeps its colour.
    m.StyleVorgabe = 0;
    m.Zuruecksetzen();
    m.Klick(StyleLabelIndex(L"GROUP"));
    EXPECT_EQ(m.Farbe(StyleLabelIndex(L"MINIMIZEBOX")), LabelFarbe::Rot);
    // MINIMIZEBOX is still red at this point, and its colour must not clear the bit that GROUP has
    // just set.
    m.StyleBerechnen();
    EXPECT_EQ(m.StyleErgebnis, 0x00020000u);

    m.StyleVorgabe = 7;
    m.Klick(StyleLabelIndex(L"VISIBLE"));
    // Cancelling discards the click and hands back the given style unchanged as the result.
    m.Abbrechen();
    EXPECT_EQ(m.StyleErgebnis, 7u);
}

TEST(MessageSender, NumbersParametersAndResults) {
    // Names are matched with their exact case, and other text must be a decimal number. -1 wraps
    // to 0xFFFFFFFF, and anything else gives no number, which differs from a valid message 0.
    const struct {
        const wchar_t* text;
        std::optional<std::uint32_t> nummer;
    } faelle[] = {
        {L"WM_COPYDATA", 0x4A}, {L"WM_KEYDOWN", 0x100}, {L"WM_RBUTTONUP", 0x205},  {L"wm_keydown", std::nullopt},
        {L"4924", 4924},        {L"-1", 0xFFFFFFFFu},   {L"TxTest", std::nullopt}, {L"", std::nullopt},
    };
    for (const auto& f : faelle) EXPECT_EQ(SenderNachrichtNummer(f.text), f.nummer) << f.text;

    EXPECT_EQ(LowHighParameter(L"65535", L"1"), 0x0001FFFFu);
    // Each half is cut to 16 bits, so 70000 becomes 4464 and does not spill into the high word.
    EXPECT_EQ(LowHighParameter(L"70000", L"0"), 70000u & 0xFFFFu);
    EXPECT_EQ(LowHighParameter(L"x", L"2"), 0x00020000u);
    EXPECT_EQ(SenderParameter(L"abc"), 0);
    EXPECT_EQ(SenderErgebnisText(-1), L"4294967295");
    // Results are shown as the unsigned low 32 bits, so this value loses its bit 32 and reads the
    // same as -1.
    EXPECT_EQ(SenderErgebnisText(0x1FFFFFFFFLL), L"4294967295");
    EXPECT_EQ(SenderErgebnisText(0), L"0");
    EXPECT_EQ(SenderTimeOut(L"300"), 300u);
    // Text that is no number falls back to 1500, whereas a parameter in the same situation becomes
    // 0.
    EXPECT_EQ(SenderTimeOut(L"bald"), 1500u);

    // Messages whose pointer the system copies between processes; the input messages carry none.
    for (std::uint32_t n : {0x000Cu, 0x000Du, 0x00C4u, 0x0143u, 0x0189u, 0x018Fu})
        EXPECT_TRUE(interpreter::NachrichtMitUmkopiertemZeiger(n)) << std::hex << n;
    // 0x0400 is WM_USER; from there upward the system does not copy pointers between processes,
    // which also covers 0x133C.
    for (std::uint32_t n : {0x004Au, 0x0100u, 0x0201u, 0x0400u, 0x133Cu})
        EXPECT_FALSE(interpreter::NachrichtMitUmkopiertemZeiger(n)) << std::hex << n;
}

}  // namespace

}  // namespace tx::shell
