// Pick lists and editable boxes, a box switched between the two, and a scroll box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/combo_box_win.h"
#include "ui/form_win.h"
#include "ui/scroll_box_win.h"

namespace tx::ui {

namespace {

const ControlSpec kListen[] = {
    {Kind::PickList, L"cmbxWahl", {8, 8, 160, 200}},
    {Kind::ComboBox, L"cmbxFrei", {8, 40, 160, 200}},
    {Kind::ScrollBox, L"ScrollBox", {180, 8, 100, 100}},
    {Kind::Label, L"lablTief", {4, 300, 50, 16}, L"tief", AnchorTopLeft, L"ScrollBox"},
};

FormStyle Stil() {
    FormStyle s;
    s.clientWidth = 300;
    s.clientHeight = 150;
    return s;
}

}  // namespace

TEST(ComboBoxen, GenauAuswaehlenNeuFuellenUndUmschalten) {
    Form f(L"TformComboTest", L"Listen", Stil(), kListen);
    ASSERT_TRUE(f.Create());
    HWND wahl = f.Control(L"cmbxWahl");
    EXPECT_TRUE(IsPickList(wahl));
    EXPECT_EQ(ComboEditField(wahl), nullptr);
    ComboSetItems(wahl, {L"\u00ABJa\u00BB", L"\u00ABja\u00BB"});
    EXPECT_EQ(ComboSelectExact(wahl, L"\u00ABja\u00BB"), 1);  // letter case counts
    EXPECT_EQ(ComboSelectExact(wahl, L"\u00ABJA\u00BB"), -1);
    EXPECT_EQ(ComboText(wahl), L"");
    ComboSelectExact(wahl, L"\u00ABja\u00BB");
    ComboSetItems(wahl, {L"x", L"\u00ABja\u00BB"});  // the choice survives a refill that holds it
    EXPECT_EQ(ComboText(wahl), L"\u00ABja\u00BB");

    HWND frei = f.Control(L"cmbxFrei");
    ASSERT_NE(ComboEditField(frei), nullptr);
    SetWindowTextW(frei, L"getippt");
    ComboSetItems(frei, {L"a", L"b"});
    EXPECT_EQ(ComboText(frei), L"getippt");
    EXPECT_EQ(ComboItems(frei), (std::vector<std::wstring>{L"a", L"b"}));

    // Switched to a pick list under its name, and back.
    HWND neu = f.RecreateAs(L"cmbxFrei", Kind::PickList);
    ASSERT_TRUE(neu && neu != frei);
    EXPECT_FALSE(IsWindow(frei));
    EXPECT_EQ(f.Control(L"cmbxFrei"), neu);
    EXPECT_EQ(f.NameOf(neu), L"cmbxFrei");
    EXPECT_TRUE(IsPickList(neu));
    HWND zurueck = f.RecreateAs(L"cmbxFrei", Kind::ComboBox);
    EXPECT_NE(ComboEditField(zurueck), nullptr);

    f.SetVisible(L"cmbxWahl", false);
    EXPECT_FALSE(f.IsShown(L"cmbxWahl"));
    f.SetVisible(L"cmbxWahl", true);
    EXPECT_TRUE(f.IsShown(L"cmbxWahl"));
}

// A double-buffered box (made so twice) still answers as a box, paints through its handler and goes
// with it.
TEST(ComboBoxen, DoppeltGepuffertAntwortetUndZeichnet) {
    Form f(L"TformComboPuffer", L"Listen", Stil(), kListen);
    ASSERT_TRUE(f.Create());
    HWND frei = f.Control(L"cmbxFrei");
    ComboDoubleBuffered(frei);
    ComboDoubleBuffered(frei);
    ComboSetItems(frei, {L"a", L"b"});
    SetWindowTextW(frei, L"WWWWWWWW");
    EXPECT_EQ(ComboText(frei), L"WWWWWWWW");
    EXPECT_EQ(ComboItems(frei), (std::vector<std::wstring>{L"a", L"b"}));
    ShowWindow(f.Handle(), SW_SHOWNOACTIVATE);
    RedrawWindow(frei, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT offen{};
    EXPECT_FALSE(GetUpdateRect(frei, &offen, FALSE));  // painted, nothing left to paint
    HWND feld = ComboEditField(frei);
    ASSERT_NE(feld, nullptr);
    wchar_t text[32] = L"";
    GetWindowTextW(feld, text, 32);
    EXPECT_STREQ(text, L"WWWWWWWW");
    DestroyWindow(frei);  // goes with its handler
    EXPECT_FALSE(IsWindow(frei));
}

TEST(ScrollBoxen, BereichFolgtDenKindernUndScrolltSie) {
    Form f(L"TformScrollTest", L"Scroll", Stil(), kListen);
    ASSERT_TRUE(f.Create());
    HWND box = f.Control(L"ScrollBox");
    UpdateScrollBox(box);
    SCROLLINFO si{sizeof(si), SIF_ALL};
    ASSERT_TRUE(GetScrollInfo(box, SB_VERT, &si));
    EXPECT_GE(si.nMax, 316);
    SendMessageW(box, WM_VSCROLL, SB_BOTTOM, 0);
    RECT r{};
    GetWindowRect(f.Control(L"lablTief"), &r);
    MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&r), 2);
    RECT c{};
    GetClientRect(box, &c);
    EXPECT_LE(r.bottom, c.bottom);  // the deep label came into view
    EXPECT_GE(r.top, 0);
}

// The range measured over the children the form keeps is the one measured over the box's windows:
// a hidden child no longer counts, shown again it does.
TEST(ScrollBoxen, BereichUeberDieKinderDerFormWieUeberDieFenster) {
    Form f(L"TformScrollKinder", L"Scroll", Stil(), kListen);
    ASSERT_TRUE(f.Create());
    HWND box = f.Control(L"ScrollBox");
    EXPECT_EQ(f.ControlsIn(box), (std::vector<HWND>{f.Control(L"lablTief")}));
    EXPECT_TRUE(f.ControlsIn(nullptr).empty());
    const auto bereich = [box] {
        SCROLLINFO si{sizeof(si), SIF_RANGE | SIF_PAGE};
        if (!GetScrollInfo(box, SB_VERT, &si)) return 0;
        return si.nMax;
    };
    UpdateScrollBox(box);
    const int ueberFenster = bereich();
    EXPECT_GE(ueberFenster, 316);
    f.SetVisible(L"lablTief", false);
    UpdateScrollBox(box, f.ControlsIn(box));
    EXPECT_EQ(bereich(), 0);
    f.SetVisible(L"lablTief", true);
    UpdateScrollBox(box, f.ControlsIn(box));
    EXPECT_EQ(bereich(), ueberFenster);
    // A window given that is not the box's child does not count.
    f.SetVisible(L"lablTief", false);
    UpdateScrollBox(box, {f.Control(L"cmbxWahl")});
    EXPECT_EQ(bereich(), 0);
}

}  // namespace tx::ui
