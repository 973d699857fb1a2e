// The value list editor as the user meets it: the cell editor on the selected row (edit, edit combo,
// ellipsis button), typing and picking with the events they fire, leaving a cell, refused selection,
// the keys that move the row, the column border dragged with the mouse, an owner-drawn cell seen on
// the screen, and painting held back while redrawing is off. Input by SendInput from a helper process.
#include "ui/value_list_win.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/prozess_win.h"
#include "support/testbin.h"
#include "ui/form_win.h"

namespace tx::ui {
namespace {

bool Sichtbar(HWND h) { return h && IsWindowVisible(h); }

RECT BildschirmRechteck(HWND h) {
    RECT r{};
    GetWindowRect(h, &r);
    return r;
}

class ValueListFenster : public ::testing::Test {
protected:
    void SetUp() override {
        FormStyle stil;
        stil.clientWidth = 380;
        stil.clientHeight = 240;
        form = std::make_unique<Form>(L"TformValueListTest", L"Werte", stil);
        ASSERT_TRUE(form->Create());
        ASSERT_TRUE(liste.Create(form->Handle(), 10, 10, 360, 220));
        liste.SetTitles(L"Eigenschaft", L"Wert");
        for (const auto& [k, v] : std::vector<std::pair<std::wstring, std::wstring>>{
                 {L"Klasse", L"TButton"}, {L"Name", L"Button1"}, {L"Position", L"Ohne"}, {L"X", L"10"},
                 {L"Y", L"20"}, {L"Text", L"Hallo"}, {L"Farbe", L"255"}})
            liste.AddRow(k, v);
        liste.SetEditStyle(1, EditStyle::Ellipsis);
        liste.SetReadOnly(1, true);
        liste.SetEditStyle(2, EditStyle::PickList);
        liste.SetPickList(2, {L"Ohne", L"Oben", L"Unten", L"Links", L"Rechts", L"Füllend"});
        liste.SetEditStyle(5, EditStyle::Ellipsis);
        form->MoveTo(60, 60);
        form->Show();
        for (int i = 0; i < 20 && GetForegroundWindow() != form->Handle(); ++i) {
            SetForegroundWindow(form->Handle());
            test::PumpenBis([] { return false; }, 50);
        }
        liste.SelectRow(3);  // X
        SetFocus(liste.Handle());
        test::PumpenBis([] { return false; }, 50);
    }
    void TearDown() override { form.reset(); }

    // Real input from a process of its own; this thread handles it meanwhile.
    void Eingabe(const std::vector<std::wstring>& schritte) {
        std::wstring zeile = test::InAnfuehrungszeichen(test::BinDir() + L"\\tests\\EingabeHelfer.exe");
        for (const auto& s : schritte) zeile += L" " + test::InAnfuehrungszeichen(s);
        test::Prozess helfer(zeile);
        ASSERT_TRUE(helfer.ok) << "start failed, error " << helfer.fehler;
        test::PumpenBis([&] { return helfer.WaitExit(0) != STILL_ACTIVE; }, 20000);
        test::PumpenBis([] { return false; }, 80);
    }
    // A client point of the list as a helper step "m:X,Y".
    std::wstring Zu(int x, int y) {
        POINT p{x, y};
        ClientToScreen(liste.Handle(), &p);
        return L"m:" + std::to_wstring(p.x) + L"," + std::to_wstring(p.y);
    }

    ValueListEditor liste;
    std::unique_ptr<Form> form;
};

TEST_F(ValueListFenster, ZellenEditorFolgtDerZeileUndIhremStil) {
    ASSERT_EQ(ValueListEditor::FromHandle(liste.Handle()), &liste);
    wchar_t klasse[64]{};
    GetClassNameW(liste.Handle(), klasse, 64);
    EXPECT_STREQ(klasse, L"TValueListEditor");

    struct Fall {
        int row;
        HWND sichtbar;  // the editor shown for the value
        bool knopf;
        bool schreibgeschuetzt;
    } faelle[] = {
        {3, liste.CellEdit(), false, false},
        {2, liste.CellCombo(), false, false},
        {1, liste.CellEdit(), true, true},
        {5, liste.CellEdit(), true, false},
    };
    for (const Fall& f : faelle) {
        ASSERT_TRUE(liste.SelectRow(f.row));
        test::PumpenBis([] { return false; }, 30);
        EXPECT_TRUE(Sichtbar(f.sichtbar)) << f.row;
        EXPECT_EQ(Sichtbar(liste.EllipsisButton()), f.knopf) << f.row;
        EXPECT_EQ(Sichtbar(liste.CellCombo()), f.sichtbar == liste.CellCombo()) << f.row;
        EXPECT_EQ(Sichtbar(liste.CellEdit()), f.sichtbar == liste.CellEdit()) << f.row;
        EXPECT_EQ(liste.EditText(), liste.Value(f.row)) << f.row;
        // The editor lies in the row's value cell.
        const RECT zelle = liste.ValueCellRect(f.row);
        RECT e = BildschirmRechteck(f.sichtbar);
        MapWindowPoints(nullptr, liste.Handle(), reinterpret_cast<POINT*>(&e), 2);
        EXPECT_GE(e.left, zelle.left) << f.row;
        EXPECT_LE(e.top - zelle.top, 2) << f.row;
        if (f.sichtbar == liste.CellEdit()) {
            EXPECT_LE(e.right, zelle.right) << f.row;
            EXPECT_EQ((GetWindowLongW(liste.CellEdit(), GWL_STYLE) & ES_READONLY) != 0, f.schreibgeschuetzt) << f.row;
        }
    }
    // The pick list holds the row's entries.
    liste.SelectRow(2);
    EXPECT_EQ(SendMessageW(liste.CellCombo(), CB_GETCOUNT, 0, 0), 6);
    // Editing off: no editor; on again: back on the row.
    liste.SetEditing(false);
    EXPECT_FALSE(Sichtbar(liste.CellCombo()));
    EXPECT_FALSE(Sichtbar(liste.CellEdit()));
    liste.SetEditing(true);
    EXPECT_TRUE(Sichtbar(liste.CellCombo()));
    // A program's value reaches the editor of the selected row.
    liste.SelectRow(3);
    liste.SetValueOf(L"x", L"77");
    EXPECT_EQ(liste.EditText(), L"77");
    // Emptied: nothing selected, nothing shown.
    liste.Clear();
    EXPECT_EQ(liste.Row(), -1);
    EXPECT_FALSE(Sichtbar(liste.CellEdit()));
}

TEST_F(ValueListFenster, TippenMeldetJedesZeichenUndPruefungBeimVerlassen) {
    std::vector<std::wstring> gesetzt, geprueft;
    int geaendert = 0, enter = 0;
    liste.OnSetEditText = [&](int col, int row, const std::wstring& text) {
        gesetzt.push_back(std::to_wstring(col) + L":" + std::to_wstring(row) + L"=" + text);
    };
    liste.OnStringsChange = [&] { ++geaendert; };
    liste.OnKeyPress = [&](wchar_t& c) {
        if (c == L'q') c = 0;  // dropped
        if (c == L'a') c = L'A';  // changed
        if (c == L'\r') ++enter;
    };
    liste.OnValidate = [&](int col, int row, const std::wstring& key, const std::wstring& value) {
        geprueft.push_back(key + L"=" + value);
        if (value != L"-5") liste.SetValue(row, L"10");  // refused: the old value back
    };
    ASSERT_EQ(GetFocus(), liste.CellEdit());
    Eingabe({L"k:END", L"k:BACK", L"k:BACK", L"t:12qa", L"k:ENTER"});
    EXPECT_EQ(liste.Value(3), L"12A");
    EXPECT_EQ(liste.EditText(), L"12A");
    EXPECT_EQ(enter, 1);
    ASSERT_EQ(gesetzt.size(), 5u);  // two deletions, "1", "2", "A"; "q" and Enter never arrive
    EXPECT_EQ(gesetzt.back(), L"1:3=12A");
    EXPECT_EQ(geaendert, 5);
    EXPECT_TRUE(geprueft.empty());  // still in the cell

    // Down leaves the cell: checked, refused, set back.
    Eingabe({L"k:DOWN"});
    ASSERT_EQ(geprueft.size(), 1u);
    EXPECT_EQ(geprueft[0], L"X=12A");
    EXPECT_EQ(liste.Value(3), L"10");
    EXPECT_EQ(liste.Row(), 4);
    // Leaving an untouched cell checks nothing.
    Eingabe({L"k:UP"});
    EXPECT_EQ(geprueft.size(), 1u);
    EXPECT_EQ(liste.Row(), 3);
    // Focus going to another window leaves the cell too.
    Eingabe({L"k:HOME", L"k:S+END", L"t:-5"});
    SetFocus(form->Handle());
    ASSERT_EQ(geprueft.size(), 2u);
    EXPECT_EQ(geprueft[1], L"X=-5");
    EXPECT_EQ(liste.Value(3), L"-5");
}

TEST_F(ValueListFenster, AuswahllisteAufklappenWaehlenUndTippen) {
    std::vector<std::wstring> gesetzt;
    liste.OnSetEditText = [&](int, int row, const std::wstring& text) { gesetzt.push_back(text); };
    ASSERT_TRUE(liste.SelectRow(2));
    SetFocus(liste.Handle());
    test::PumpenBis([] { return false; }, 30);
    // Alt+Down opens the list; Down goes from "Ohne" to "Oben"; Enter takes it.
    Eingabe({L"k:A+DOWN", L"s:200", L"k:DOWN", L"k:DOWN", L"k:ENTER"});
    EXPECT_EQ(liste.Value(2), L"Unten");
    ASSERT_FALSE(gesetzt.empty());
    EXPECT_EQ(gesetzt.back(), L"Unten");
    EXPECT_EQ(liste.Row(), 2);  // the keys inside the open list did not move the row
    // A click on the list's entry takes it as well.
    const RECT zelle = liste.ValueCellRect(2);
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    GetComboBoxInfo(liste.CellCombo(), &info);
    POINT knopf{(info.rcButton.left + info.rcButton.right) / 2, (info.rcButton.top + info.rcButton.bottom) / 2};
    MapWindowPoints(liste.CellCombo(), liste.Handle(), &knopf, 1);
    Eingabe({Zu(knopf.x, knopf.y), L"ld", L"lu", L"s:300"});
    ASSERT_TRUE(SendMessageW(liste.CellCombo(), CB_GETDROPPEDSTATE, 0, 0));
    const int hoehe = static_cast<int>(SendMessageW(liste.CellCombo(), CB_GETITEMHEIGHT, 0, 0));
    RECT l{};
    GetWindowRect(info.hwndList, &l);
    // The sixth entry ("Füllend").
    const std::wstring ziel =
        L"m:" + std::to_wstring(l.left + 20) + L"," + std::to_wstring(l.top + 2 + hoehe * 5 + hoehe / 2);
    Eingabe({ziel, L"ld", L"lu"});
    EXPECT_EQ(liste.Value(2), L"Füllend");
    EXPECT_EQ(gesetzt.back(), L"Füllend");
    EXPECT_GT(zelle.right, zelle.left);
    // Typed text that is no entry is taken as typed; the owner checks it.
    Eingabe({L"k:HOME", L"k:S+END", L"t:ja"});
    EXPECT_EQ(liste.Value(2), L"ja");
    EXPECT_EQ(gesetzt.back(), L"ja");
}

// Ctrl+A in the cell editor, an edit or a pick list's edit, selects its text: typing replaces the value.
// Its character reaches neither the text nor the owner's key handler.
TEST_F(ValueListFenster, StrgAWaehltDenTextDerZelleAus) {
    std::vector<wchar_t> gedrueckt;
    liste.OnKeyPress = [&](wchar_t& c) { gedrueckt.push_back(c); };
    struct Fall {
        int row;
        const wchar_t* tippen;
    } const faelle[] = {{3, L"t:77"}, {2, L"t:Rechts"}};
    for (const Fall& f : faelle) {
        ASSERT_TRUE(liste.SelectRow(f.row));
        SetFocus(liste.Handle());
        test::PumpenBis([] { return false; }, 30);
        gedrueckt.clear();
        Eingabe({L"k:HOME", L"k:C+A", f.tippen});
        EXPECT_EQ(liste.Value(f.row), std::wstring(f.tippen).substr(2)) << f.row;
        EXPECT_EQ(std::count(gedrueckt.begin(), gedrueckt.end(), L'\x01'), 0) << f.row;
    }
}

TEST_F(ValueListFenster, EllipsisKnopfMeldetSichUndGibtDenFokusZurueck) {
    int geklickt = 0;
    liste.OnEditButtonClick = [&] { ++geklickt; };
    ASSERT_TRUE(liste.SelectRow(5));
    SetFocus(liste.Handle());
    const RECT k = BildschirmRechteck(liste.EllipsisButton());
    Eingabe({L"m:" + std::to_wstring((k.left + k.right) / 2) + L"," + std::to_wstring((k.top + k.bottom) / 2), L"ld",
             L"lu"});
    EXPECT_EQ(geklickt, 1);
    EXPECT_EQ(GetFocus(), liste.CellEdit());
    EXPECT_EQ(liste.Row(), 5);
}

TEST_F(ValueListFenster, TastenBewegenDieZeileUndVerweigerteAuswahlBleibtStehen) {
    // Enough rows for pages: 7 + 30.
    for (int i = 0; i < 30; ++i) liste.AddRow(L"Zeile" + std::to_wstring(i), std::to_wstring(i));
    std::vector<int> gefragt;
    liste.OnSelectCell = [&](int, int row) {
        gefragt.push_back(row);
        return liste.Key(row) != L"Klasse";
    };
    RECT rc{};
    GetClientRect(liste.Handle(), &rc);
    const int seite = liste.Model().PageRows(rc.bottom);
    ASSERT_GT(seite, 3);
    struct Schritt {
        const wchar_t* taste;
        int zeile;
    } schritte[] = {
        {L"k:DOWN", 4},
        {L"k:NEXT", 4 + seite},
        {L"k:NEXT", 4 + 2 * seite},
        {L"k:PRIOR", 4 + seite},
        {L"k:UP", 3 + seite},
    };
    for (const Schritt& s : schritte) {
        Eingabe({s.taste});
        EXPECT_EQ(liste.Row(), s.zeile) << s.taste;
        // The selected row is scrolled into view and its editor shown there.
        const RECT zelle = liste.ValueCellRect(liste.Row());
        EXPECT_GT(zelle.bottom, zelle.top) << s.taste;
        EXPECT_LE(zelle.bottom, rc.bottom) << s.taste;
        EXPECT_TRUE(Sichtbar(liste.CellEdit())) << s.taste;
    }
    // The wheel scrolls the selected row out of sight: its editor goes, the keys go to the grid, and
    // Down brings the next row into sight with its editor.
    const int vorher = liste.Row();
    const RECT mitte = liste.ValueCellRect(vorher);
    POINT p{(mitte.left + mitte.right) / 2, (mitte.top + mitte.bottom) / 2};
    ClientToScreen(liste.Handle(), &p);
    Eingabe({L"m:" + std::to_wstring(p.x) + L"," + std::to_wstring(p.y), L"w:-120", L"w:-120", L"w:-120",
             L"w:-120", L"w:-120", L"w:-120", L"w:-120", L"w:-120", L"w:-120", L"w:-120", L"w:-120", L"w:-120"});
    EXPECT_EQ(liste.ValueCellRect(vorher).bottom, 0);
    EXPECT_FALSE(Sichtbar(liste.CellEdit()));
    EXPECT_EQ(GetFocus(), liste.Handle());
    Eingabe({L"k:DOWN"});
    EXPECT_EQ(liste.Row(), vorher + 1);
    EXPECT_TRUE(Sichtbar(liste.CellEdit()));
    EXPECT_GT(liste.ValueCellRect(vorher + 1).bottom, 0);

    // Up to "Name", then once more: "Klasse" refuses and the row stays.
    liste.SelectRow(1);
    gefragt.clear();
    Eingabe({L"k:UP"});
    EXPECT_EQ(liste.Row(), 1);
    ASSERT_EQ(gefragt.size(), 1u);
    EXPECT_EQ(gefragt[0], 0);
    // Nor by a click on its key.
    liste.SelectRow(0 + 3);
    Eingabe({Zu(20, liste.ValueCellRect(0).top + 5), L"ld", L"lu"});
    EXPECT_EQ(liste.Row(), 3);
    // A click on another row's key selects it; the value cell's editor takes the keys.
    Eingabe({Zu(20, liste.ValueCellRect(4).top + 5), L"ld", L"lu"});
    EXPECT_EQ(liste.Row(), 4);
    EXPECT_EQ(GetFocus(), liste.CellEdit());
}

TEST_F(ValueListFenster, SpaltenbreiteMitDerMausGezogen) {
    const int vorher = liste.ColWidth(0);
    const int titel = liste.ValueCellRect(0).top / 2;
    Eingabe({Zu(vorher, titel), L"ld", Zu(vorher + 20, titel), Zu(vorher + 40, titel), L"lu"});
    EXPECT_NEAR(liste.ColWidth(0), vorher + 40, 1);
    // The editor went with the value column.
    RECT e = BildschirmRechteck(liste.CellEdit());
    MapWindowPoints(nullptr, liste.Handle(), reinterpret_cast<POINT*>(&e), 2);
    EXPECT_GE(e.left, liste.ColWidth(0));
    EXPECT_LE(e.left, liste.ColWidth(0) + 4);
    EXPECT_EQ(liste.Row(), 3);  // a border drag selects nothing
}

TEST_F(ValueListFenster, EigenesZeichnenIstAufDemBildschirm) {
    liste.SetColor(RGB(250, 250, 240));
    liste.OnDrawCell = [&](HDC dc, int col, int row, const RECT& r) {
        if (col != 1 || liste.Key(row) != L"Farbe") return false;
        HBRUSH grund = CreateSolidBrush(liste.Color());
        FillRect(dc, &r, grund);
        DeleteObject(grund);
        RECT feld{r.left, r.top, r.left + 15, r.bottom};
        HBRUSH b = CreateSolidBrush(static_cast<COLORREF>(std::stoul(liste.Value(row))));
        FillRect(dc, &feld, b);
        DeleteObject(b);
        return true;
    };
    liste.Redraw();
    test::PumpenBis([] { return false; }, 100);
    auto pixel = [&](int x, int y) {
        POINT p{x, y};
        ClientToScreen(liste.Handle(), &p);
        HDC schirm = GetDC(nullptr);
        const COLORREF c = GetPixel(schirm, p.x, p.y);
        ReleaseDC(nullptr, schirm);
        return c;
    };
    const RECT farbe = liste.ValueCellRect(6);
    EXPECT_EQ(pixel(farbe.left + 7, (farbe.top + farbe.bottom) / 2), RGB(255, 0, 0));
    EXPECT_EQ(pixel(farbe.left + 40, farbe.top + 1), RGB(250, 250, 240));
    // Another row is the grid's, in the grid's colour.
    const RECT y = liste.ValueCellRect(4);
    EXPECT_EQ(pixel(y.right - 3, y.top + 1), RGB(250, 250, 240));
    liste.SetValue(6, std::to_wstring(RGB(0, 0, 255)));
    test::PumpenBis([] { return false; }, 100);
    EXPECT_EQ(pixel(farbe.left + 7, (farbe.top + farbe.bottom) / 2), RGB(0, 0, 255));

    // Told which cells the owner draws, the grid offers it those alone; they still show its drawing.
    std::vector<std::pair<int, int>> angeboten;
    liste.DrawsCell = [&](int col, int row) { return col == 1 && liste.Key(row) == L"Farbe"; };
    liste.OnDrawCell = [&, zeichnen = liste.OnDrawCell](HDC dc, int col, int row, const RECT& r) {
        angeboten.push_back({col, row});
        return zeichnen(dc, col, row, r);
    };
    liste.SetValue(6, std::to_wstring(RGB(0, 255, 0)));
    InvalidateRect(liste.Handle(), nullptr, FALSE);
    UpdateWindow(liste.Handle());
    test::PumpenBis([] { return false; }, 100);
    EXPECT_EQ(pixel(farbe.left + 7, (farbe.top + farbe.bottom) / 2), RGB(0, 255, 0));
    EXPECT_EQ(pixel(y.right - 3, y.top + 1), RGB(250, 250, 240));
    ASSERT_FALSE(angeboten.empty());
    for (const auto& [col, row] : angeboten) EXPECT_TRUE(col == 1 && row == 6) << col << "," << row;
}

TEST_F(ValueListFenster, OhneNeuzeichnenWirdErstAmEndeEinmalGemalt) {
    int gemalt = 0;
    liste.OnDrawCell = [&](HDC, int, int, const RECT&) {
        ++gemalt;
        return false;
    };
    SendMessageW(liste.Handle(), WM_SETREDRAW, FALSE, 0);
    liste.Clear();
    for (int i = 0; i < 34; ++i) liste.AddRow(L"Zeile" + std::to_wstring(i), std::to_wstring(i));
    for (int i = 0; i < 34; ++i) liste.SetValue(i, L"neu" + std::to_wstring(i));
    liste.SelectRow(2);
    test::PumpenBis([] { return false; }, 100);
    EXPECT_EQ(gemalt, 0);
    SendMessageW(liste.Handle(), WM_SETREDRAW, TRUE, 0);
    liste.Redraw();
    EXPECT_GT(gemalt, 0);
    const int einmal = gemalt;
    test::PumpenBis([] { return false; }, 100);
    EXPECT_EQ(gemalt, einmal);  // nothing left to paint afterwards
    EXPECT_TRUE(Sichtbar(liste.CellEdit()));
    EXPECT_EQ(liste.EditText(), L"neu2");

    // A step that only sets values (as a drag step lists the position rows) paints those rows.
    std::vector<int> zeilen;
    liste.OnDrawCell = [&](HDC, int, int row, const RECT&) {
        zeilen.push_back(row);
        return false;
    };
    SendMessageW(liste.Handle(), WM_SETREDRAW, FALSE, 0);
    liste.SetValue(2, L"x2");
    liste.SetValue(3, L"x3");
    liste.SetValue(3, L"y3");
    SendMessageW(liste.Handle(), WM_SETREDRAW, TRUE, 0);
    liste.Redraw();
    std::sort(zeilen.begin(), zeilen.end());
    EXPECT_EQ(zeilen, (std::vector<int>{2, 2, 3, 3}));
    EXPECT_EQ(liste.EditText(), L"x2");
    // A covered part that waited for its paint when redrawing went off is not lost.
    zeilen.clear();
    InvalidateRect(liste.Handle(), nullptr, FALSE);
    SendMessageW(liste.Handle(), WM_SETREDRAW, FALSE, 0);
    liste.SetValue(5, L"z5");
    SendMessageW(liste.Handle(), WM_SETREDRAW, TRUE, 0);
    liste.Redraw();
    EXPECT_EQ(zeilen.size(), static_cast<size_t>(einmal));
    // Asked to redraw with nothing changed, it paints all.
    zeilen.clear();
    liste.Redraw();
    EXPECT_EQ(zeilen.size(), static_cast<size_t>(einmal));
    const RECT zelle = liste.ValueCellRect(2);
    RECT e = BildschirmRechteck(liste.CellEdit());
    MapWindowPoints(nullptr, liste.Handle(), reinterpret_cast<POINT*>(&e), 2);
    EXPECT_GE(e.top, zelle.top);
    EXPECT_LE(e.bottom, zelle.bottom + 1);
}

}  // namespace
}  // namespace tx::ui
