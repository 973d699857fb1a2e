// The value list's model: rows of key and value, row editors, the selection through adding and
// removing rows, editing on and off, pick-list matching, columns and geometry.
#include "ui/value_list.h"

#include <gtest/gtest.h>

namespace tx::ui {

namespace {

ValueListModel DreiZeilen() {
    ValueListModel m;
    m.AddRow(L"Klasse", L"TButton");
    m.AddRow(L"Name", L"Button1");
    m.AddRow(L"X", L"10");
    return m;
}

TEST(ValueListModel, ZeilenLesenSchreibenUndFinden) {
    ValueListModel m = DreiZeilen();
    ASSERT_EQ(m.RowCount(), 3);
    EXPECT_EQ(m.Key(1), L"Name");
    EXPECT_EQ(m.Value(2), L"10");
    EXPECT_TRUE(m.SetValue(2, L"-5"));
    EXPECT_FALSE(m.SetValue(2, L"-5"));  // unchanged
    EXPECT_FALSE(m.SetValue(3, L"x"));   // no such row
    EXPECT_FALSE(m.SetValue(-1, L"x"));
    EXPECT_EQ(m.Value(2), L"-5");
    EXPECT_EQ(m.Value(3), L"");
    EXPECT_EQ(m.Key(-1), L"");
    EXPECT_EQ(m.FindRow(L"name"), 1);  // keys match with letter case ignored
    EXPECT_EQ(m.FindRow(L"Y"), -1);
    // The grid holds the titles in its fixed row and each key row one row below.
    EXPECT_EQ(m.Grid().RowCount(), 4);
    EXPECT_EQ(m.Grid().Cell(0, 0), L"Eigenschaft");
    EXPECT_EQ(m.Grid().Cell(1, 0), L"Wert");
    EXPECT_EQ(m.Grid().Cell(1, 3), L"-5");
}

TEST(ValueListModel, AuswahlBeimHinzufuegenLoeschenUndLeeren) {
    ValueListModel m;
    EXPECT_EQ(m.Row(), -1);
    m.SetRow(0);  // nothing to select
    EXPECT_EQ(m.Row(), -1);
    EXPECT_EQ(m.RowAfter(1), -1);
    m.AddRow(L"a", L"1");
    EXPECT_EQ(m.Row(), 0);  // the first row of an empty list is selected
    m.AddRow(L"b", L"2");
    m.AddRow(L"c", L"3");
    m.SetRow(2);
    EXPECT_EQ(m.Row(), 2);
    EXPECT_EQ(m.Grid().Col(), 1);  // the value column is the current one
    m.DeleteRow(0);
    EXPECT_EQ(m.Key(0), L"b");
    EXPECT_EQ(m.Value(1), L"3");
    EXPECT_EQ(m.Row(), 1);  // the same index, now the new last row
    m.DeleteRow(1);
    EXPECT_EQ(m.Row(), 0);
    m.DeleteRow(5);  // ignored
    EXPECT_EQ(m.RowCount(), 1);
    m.Clear();
    EXPECT_EQ(m.RowCount(), 0);
    EXPECT_EQ(m.Row(), -1);
    EXPECT_EQ(m.Grid().RowCount(), 1);
    m.AddRow(L"neu", L"");
    EXPECT_EQ(m.Row(), 0);
}

TEST(ValueListModel, SchritteUndSeitenBleibenInDenZeilen) {
    ValueListModel m;
    for (int i = 0; i < 34; ++i) m.AddRow(L"k" + std::to_wstring(i), L"");
    m.SetRowHeight(18);
    // Title row 18 + line, then rows of 18 + line: a client 200 high shows (200 - 19) / 19 = 9 rows.
    EXPECT_EQ(m.PageRows(200), 9);
    EXPECT_EQ(m.PageRows(10), 1);
    struct Fall {
        int von, schritt, nach;
    } faelle[] = {{0, -1, 0}, {0, 1, 1}, {5, -9, 0}, {30, 9, 33}, {33, 1, 33}, {10, 9, 19}, {0, 2147483647, 33}};
    for (const Fall& f : faelle) {
        m.SetRow(f.von);
        EXPECT_EQ(m.RowAfter(f.schritt), f.nach) << f.von << " + " << f.schritt;
    }
    m.SetRow(99);
    EXPECT_EQ(m.Row(), 33);
    m.SetRow(-4);
    EXPECT_EQ(m.Row(), 0);
}

TEST(ValueListModel, ZeilenEditorUndSchreibschutz) {
    ValueListModel m = DreiZeilen();
    EXPECT_EQ(m.Prop(0), ItemProp{});  // a new row is typed, without list, writable
    m.SetEditStyle(1, EditStyle::Ellipsis);
    m.SetReadOnly(1, true);
    m.SetPickList(2, {L"Ja", L"Nein"});
    m.SetEditStyle(2, EditStyle::PickList);
    EXPECT_EQ(m.Prop(1).editStyle, EditStyle::Ellipsis);
    EXPECT_FALSE(m.CanType(1));
    EXPECT_TRUE(m.CanType(2));
    EXPECT_FALSE(m.CanType(3));
    m.SetEditing(false);
    EXPECT_FALSE(m.CanType(2));
    m.SetEditing(true);
    // Row editors move with their rows when a row above goes.
    m.DeleteRow(0);
    EXPECT_TRUE(m.Prop(0).readOnly);
    EXPECT_EQ(m.Prop(1).pickList, (std::vector<std::wstring>{L"Ja", L"Nein"}));
    m.SetItemProp(0, {});
    EXPECT_FALSE(m.Prop(0).readOnly);
    m.SetItemProp(7, {EditStyle::PickList, {L"x"}, true});  // ignored
    EXPECT_EQ(m.Prop(7), ItemProp{});
    m.AddRow(L"Neu", L"");
    EXPECT_EQ(m.Prop(2), ItemProp{});  // a row added later starts plain even where one was removed
}

TEST(ValueListModel, AuswahllisteFindetDenEintragInSeinerSchreibweise) {
    const std::vector<std::wstring> position{L"Ohne", L"Oben", L"Unten", L"Links", L"Rechts", L"Füllend"};
    const std::vector<std::wstring> mitLeerem{L"", L"Panel1", L"Button1"};
    struct Fall {
        const std::vector<std::wstring>* liste;
        const wchar_t* text;
        const wchar_t* eintrag;  // nullptr: not in the list
    } faelle[] = {
        {&position, L"füllend", L"Füllend"}, {&position, L"FÜLLEND", L"Füllend"}, {&position, L"Oben", L"Oben"},
        {&position, L"Obe", nullptr},        {&position, L"", nullptr},           {&position, L"Oben ", nullptr},
        {&mitLeerem, L"", L""},              {&mitLeerem, L"panel1", L"Panel1"},  {&mitLeerem, L"Panel2", nullptr},
    };
    for (const Fall& f : faelle) {
        const auto e = PickListEntry(*f.liste, f.text);
        if (f.eintrag) {
            ASSERT_TRUE(e.has_value()) << f.text;
            EXPECT_EQ(*e, f.eintrag);
        } else {
            EXPECT_FALSE(e.has_value()) << f.text;
        }
    }
}

TEST(ValueListModel, SpaltenTitelBreitenUndTrefferFlaeche) {
    ValueListModel m = DreiZeilen();
    EXPECT_EQ(m.ColWidth(0), 150);
    EXPECT_EQ(m.ColWidth(1), 197);
    m.SetTitle(0, L"Key");
    m.SetColWidth(0, 123);
    m.SetColWidth(1, 125);
    m.SetRowHeight(20);
    EXPECT_EQ(m.Title(0), L"Key");
    // Title row 0..20, key rows from 21 in steps of 21; value column from 124.
    const GridRect r = m.ValueRect(1);
    EXPECT_EQ(r, (GridRect{124, 42, 249, 62}));
    EXPECT_EQ(m.RowAt(10, 30), 0);
    EXPECT_EQ(m.RowAt(130, 50), 1);  // a value cell
    EXPECT_EQ(m.RowAt(10, 5), -1);   // titles
    EXPECT_EQ(m.RowAt(10, 300), -1); // below the rows
    // The column border is dragged in the title row only.
    EXPECT_TRUE(m.Grid().BeginSizing(123, 5));
    m.Grid().SizeTo(153, 5);
    m.Grid().EndSizing();
    EXPECT_EQ(m.ColWidth(0), 153);
    EXPECT_FALSE(m.Grid().BeginSizing(153, 30));
}

}  // namespace

}  // namespace tx::ui
