// List views inside panels report to their form; check lists; pop-up menus chosen with real keys,
// their shortcuts and a menu bar, which Enter and Escape in a field leave alone.
#include "ui/form_win.h"
#include "ui/list_view_win.h"
#include "ui/popup_menu_win.h"
#include "ui/value_list_win.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "common/win32/gdi.h"
#include "support/gezeigte_pixel_win.h"
#include "support/prozess_win.h"
#include "support/testbin.h"

namespace tx::ui {
namespace {

// The check list is a child of the panel, so its notifications start one level below the form,
// while lvDaten sits directly on it. Rectangles are left, top, width, height: lvDaten ends at 170
// + 220 = 390 inside the client width of 400.
const ControlSpec kListenControls[] = {
    {Kind::Panel, L"panlLinks", {0, 0, 160, 240}, L"", AnchorTopLeft | AnchorBottom},
    {Kind::CheckList, L"libxVariablen", {4, 4, 150, 230}, L"", AnchorAll, L"panlLinks"},
    {Kind::ListView, L"lvDaten", {170, 4, 220, 200}, L"", AnchorAll},
    {Kind::Edit, L"editName", {170, 210, 220, 22}, L""},
};

// Passes FilterMessage along, so keys handled while pumping take the same route through dialog
// keys and shortcuts in each test here. Callers without a condition use it as a plain wait.
void Pumpen(int ms, const std::function<bool()>& bis = nullptr) { test::PumpenBis(bis, ms, FilterMessage); }

class ListenForm : public Form {
public:
    ListenForm() : Form(L"TformListenTest", L"Listen", Style(), kListenControls) {}
    static FormStyle Style() {
        FormStyle s;
        s.clientWidth = 400;
        s.clientHeight = 240;
        s.style |= WS_THICKFRAME;
        return s;
    }
    // One entry per recognised notification, in order of arrival, such as "lvDaten select 1" or
    // "libxVariablen check 0 an". Tests clear it before the step they want to look at.
    std::vector<std::wstring> meldungen;

protected:
    // Only records: the result is left alone and the return value is false in each case. A check
    // change is asked for first and the branches exclude each other, so one notification adds at
    // most one entry.
    bool ControlNotify(const std::wstring& name, NMHDR* header, LRESULT&) override {
        int row = -1;
        bool checked = false;
        if (ListView::CheckChanged(header, row, checked))
            meldungen.push_back(name + L" check " + std::to_wstring(row) + (checked ? L" an" : L" aus"));
        else if (ListView::Selected(header, row))
            meldungen.push_back(name + L" select " + std::to_wstring(row));
        return false;
    }
};

// Each test gets a fresh, visible form. Input comes from a second process, so the form must have
// the foreground before a test sends keys, and this thread must keep handling messages while the
// helper runs.
class Listen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(form.Create());
        form.MoveTo(40, 40);
        form.Show();
        // Windows may refuse or delay a change of the foreground window, so it is asked for up to
        // 20 times with 50 ms of pumping between, about one second in all.
        for (int i = 0; i < 20 && GetForegroundWindow() != form.Handle(); ++i) {
            SetForegroundWindow(form.Handle());
            Pumpen(50);
        }
    }
    // Real input from a process of its own; this thread handles it meanwhile.
    void Eingabe(const std::vector<std::wstring>& schritte, const std::function<void()>& waehrenddessen = nullptr) {
        // Each step becomes one quoted argument of the helper's command line and so keeps any
        // blanks inside it.
        std::wstring zeile = test::InAnfuehrungszeichen(test::BinDir() + L"\\tests\\EingabeHelfer.exe");
        for (const auto& s : schritte) zeile += L" " + test::InAnfuehrungszeichen(s);
        test::Prozess helfer(zeile);
        // A fatal assertion leaves only this function; the calling test goes on with its next
        // line.
        ASSERT_TRUE(helfer.ok);
        // Runs once the helper has started, so a call that blocks here, such as ShowAt, gets its
        // keys from outside. Those tests begin with a pause step to let the menu open first.
        if (waehrenddessen) waehrenddessen();
        // Ends as soon as the helper has exited, or after 20 seconds. The short wait that follows
        // lets input be handled that was still queued at its exit.
        Pumpen(20000, [&] { return helfer.WaitExit(0) != STILL_ACTIVE; });
        Pumpen(80);
    }
    ListenForm form;
};

TEST_F(Listen, RowsCellsAndNotificationsFromInsideAPanel) {
    ListView daten(form.Control(L"lvDaten"));
    daten.AddColumn(L"Name", 100);
    daten.AddColumn(L"Wert", 100);
    EXPECT_EQ(daten.ColumnCount(), 2);
    const std::wstring lang(1000, L'x');
    EXPECT_EQ(daten.AddRow({L"a", L"1"}, 11), 0);
    EXPECT_EQ(daten.AddRow({L"b", lang}, 22), 1);
    EXPECT_EQ(daten.RowCount(), 2);
    EXPECT_EQ(daten.Cell(0, 1), L"1");
    EXPECT_EQ(daten.Cell(1, 1), lang);  // longer than a first guess of the buffer
    daten.SetCell(0, 1, L"eins");
    EXPECT_EQ(daten.Cell(0, 1), L"eins");
    EXPECT_EQ(daten.RowData(1), 22);
    EXPECT_EQ(daten.SelectedRow(), -1);
    // Selecting from code reports to the form just as a user's selection would, which the last
    // entry of meldungen shows.
    daten.SelectRow(1);
    EXPECT_EQ(daten.SelectedRow(), 1);
    ASSERT_FALSE(form.meldungen.empty());
    EXPECT_EQ(form.meldungen.back(), L"lvDaten select 1");

    // The check list lies inside a panel: its notifications still reach the form by name.
    ListView variablen(form.Control(L"libxVariablen"));
    EXPECT_EQ(variablen.ColumnCount(), 1);
    variablen.AddRow({L"$Eins"});
    variablen.AddRow({L"$Zwei"});
    // Drops whatever adding the rows reported, so that the count of one below belongs to
    // SetChecked alone.
    form.meldungen.clear();
    variablen.SetChecked(1, true);
    EXPECT_TRUE(variablen.Checked(1));
    EXPECT_FALSE(variablen.Checked(0));
    ASSERT_EQ(form.meldungen.size(), 1u);
    EXPECT_EQ(form.meldungen[0], L"libxVariablen check 1 an");

    // A click on a row's check box, as the user does it.
    const RECT zeile = variablen.CellRect(0, 0);
    RECT ganz{};
    ListView_GetItemRect(variablen.Handle(), 0, &ganz, LVIR_BOUNDS);
    // The row's bounds include the check box, while the cell begins to the right of it, so the
    // middle of the gap lies on the box. With bounds from 0 and a cell from 20, x is 10.
    POINT box{ganz.left + (zeile.left - ganz.left) / 2, (ganz.top + ganz.bottom) / 2};
    ClientToScreen(variablen.Handle(), &box);
    form.meldungen.clear();
    Eingabe({L"m:" + std::to_wstring(box.x) + L"," + std::to_wstring(box.y), L"ld", L"lu"});
    EXPECT_TRUE(variablen.Checked(0));
    // The entry is searched for among all reports, since a click may cause others besides the
    // check.
    bool gemeldet = false;
    for (const auto& m : form.meldungen) gemeldet |= m == L"libxVariablen check 0 an";
    EXPECT_TRUE(gemeldet);
}

TEST_F(Listen, CheckListColumnFollowsTheWidth) {
    ListView variablen(form.Control(L"libxVariablen"));
    const int vorher = ListView_GetColumnWidth(variablen.Handle(), 0);
    EXPECT_GT(vorher, 100);
    SetWindowPos(form.Handle(), nullptr, 0, 0, 300, 300, SWP_NOMOVE | SWP_NOZORDER);
    Pumpen(50);
    // The client area leaves out borders and a vertical scroll bar, so a column of this width
    // fills the list without needing a horizontal one.
    RECT rc{};
    GetClientRect(variablen.Handle(), &rc);
    EXPECT_EQ(ListView_GetColumnWidth(variablen.Handle(), 0), rc.right);
}

TEST_F(Listen, PopupMenuChosenWithKeysRunsItsItemAfterClosing) {
    PopupMenu menu;
    std::vector<std::wstring> gelaufen;
    menu.Add(L"itemEins", L"Eins", [&] { gelaufen.push_back(L"eins"); });
    menu.AddSeparator();
    PopupMenu& unter = menu.AddSubmenu(L"itemUnter", L"Unter");
    unter.Add(L"itemTief", L"Tief", [&] {
        // The menu has closed when the action runs.
        HWND offen = FindWindowW(L"#32768", nullptr);
        gelaufen.push_back(offen && IsWindowVisible(offen) ? L"tief offen" : L"tief");
    });
    // Add returns a reference to the new item, which is how it is greyed here before the menu is
    // ever shown.
    menu.Add(L"itemAus", L"Aus", [&] { gelaufen.push_back(L"aus"); }).enabled = false;
    int vorher = 0;
    menu.OnPopup = [&] { ++vorher; };
    POINT p{120, 120};
    bool gewaehlt = false;
    // Down moves to "Eins", then over the separator to "Unter"; Right opens it.
    Eingabe({L"s:400", L"k:DOWN", L"k:DOWN", L"k:RIGHT", L"k:ENTER"},
            [&] { gewaehlt = menu.ShowAt(form.Handle(), p); });
    EXPECT_TRUE(gewaehlt);
    // The handler hangs on the outer menu only, and opening the submenu on the way did not call it
    // a second time.
    EXPECT_EQ(vorher, 1);
    ASSERT_EQ(gelaufen.size(), 1u);
    EXPECT_EQ(gelaufen[0], L"tief");

    // Escape chooses nothing.
    gelaufen.clear();
    Eingabe({L"s:400", L"k:ESC", L"s:100", L"k:ESC"}, [&] { gewaehlt = menu.ShowAt(form.Handle(), p); });
    EXPECT_FALSE(gewaehlt);
    EXPECT_TRUE(gelaufen.empty());
    // A greyed item cannot be chosen.
    Eingabe({L"s:400", L"k:UP", L"k:ENTER", L"s:100", L"k:ESC", L"s:100", L"k:ESC"},
            [&] { gewaehlt = menu.ShowAt(form.Handle(), p); });
    // In a freshly opened menu Up goes to the last entry, here the greyed one, so Enter meets
    // exactly that. The Escapes end the menu if it is still open; until it closes, ShowAt does not
    // return.
    EXPECT_FALSE(gewaehlt);
    EXPECT_TRUE(gelaufen.empty());
}

// A picture beside an item keeps its transparency on screen: around its opaque middle the menu's own
// ground shows (a plain copy of the pixels showed black there).
TEST_F(Listen, PopupMenuPictureIsDrawnWithItsTransparency) {
    constexpr int kSeite = 16;
    // Red as 0xRRGGBB without alpha, the form in which the screen pixels are compared. The
    // bitmap's own pixels add 0xFF000000 for opaque; the rest are 0, fully transparent.
    constexpr uint32_t kRot = 0xFF0000;
    void* bits = nullptr;
    const common::WindowDC bildschirm(nullptr);
    const common::UniqueBitmap bild(common::TopDownBitmap(bildschirm.Get(), kSeite, kSeite, &bits));
    ASSERT_TRUE(bild.Get() && bits);
    auto* punkte = static_cast<uint32_t*>(bits);
    for (int y = 0; y < kSeite; ++y)
        for (int x = 0; x < kSeite; ++x)
            punkte[y * kSeite + x] = x >= 6 && x < 10 && y >= 6 && y < 10 ? 0xFF000000u | kRot : 0u;
    GdiFlush();
    PopupMenu menu;
    // The item holds the bare handle and bild keeps ownership; declared earlier, bild is destroyed
    // after the menu.
    menu.Add(L"itemBild", L"Bild", [] {}).bitmap = bild.Get();

    // Another thread reads the open menu's pixels once the picture shows, then closes the menu.
    std::vector<uint32_t> pixel;
    int breite = 0;
    // ShowAt blocks the test's thread, so the watching needs another one. It writes pixel and
    // breite without a lock, which holds because the test reads them only after join.
    std::thread zuschauer([&] {
        HWND offen = nullptr;
        test::WarteBis(30000, [&] {
            offen = FindWindowW(L"#32768", nullptr);
            if (!offen || !IsWindowVisible(offen)) return false;
            RECT r{};
            GetWindowRect(offen, &r);
            breite = r.right - r.left;
            pixel = test::GezeigtePixel(offen, true);
            // The opaque middle is 4 by 4, so 16 red pixels mean the whole picture is drawn, and
            // at its own size.
            return std::count(pixel.begin(), pixel.end(), kRot) == 16;
        });
        // Posted after a timeout too: without it the menu would stay open and join would never be
        // reached.
        if (offen) PostMessageW(offen, WM_KEYDOWN, VK_ESCAPE, 0);
    });
    menu.ShowAt(form.Handle(), POINT{120, 120});
    zuschauer.join();

    const auto rot = std::find(pixel.begin(), pixel.end(), kRot);
    ASSERT_NE(rot, pixel.end()) << "the picture is drawn";
    // The first red pixel in row order is the picture's point (6, 6). With a width of 200, index
    // 2030 gives x 30 and y 10. Offset (-6, -6) is then the picture's corner (0, 0), and (9, 9)
    // its corner (15, 15).
    const int i = static_cast<int>(rot - pixel.begin()), x = i % breite, y = i / breite;
    const COLORREF grund = GetSysColor(COLOR_MENU);
    // A COLORREF keeps red in the lowest byte, the pixels keep blue there, so the channels are put
    // together anew.
    const uint32_t erwartet = (uint32_t{GetRValue(grund)} << 16) | (uint32_t{GetGValue(grund)} << 8) | GetBValue(grund);
    // The picture's corners and a spot beside the red middle.
    for (const auto& [dx, dy] : {std::pair{-6, -6}, {9, -6}, {-6, 9}, {9, 9}, {-2, 1}}) {
        SCOPED_TRACE(std::to_string(dx) + "," + std::to_string(dy));
        EXPECT_EQ(pixel[static_cast<size_t>((y + dy) * breite + x + dx)], erwartet);
    }
}

TEST_F(Listen, ShortcutsActOnlyWhileEnabledAndFocused) {
    PopupMenu menu;
    int kopiert = 0, entfernt = 0;
    menu.Add(
        L"itemKopieren", L"Kopieren", [&] { ++kopiert; }, 'C', ModCtrl);
    menu.Add(
        L"itemEntfernen", L"Entfernen", [&] { ++entfernt; }, VK_DELETE, 0);
    HWND liste = form.Control(L"lvDaten");
    // Ties the shortcuts to the focus being in this list; the edit field further down is the
    // counterexample.
    menu.RegisterShortcuts(form, liste);
    SetFocus(liste);
    Eingabe({L"k:C+C", L"k:DELETE"});
    EXPECT_EQ(kopiert, 1);
    EXPECT_EQ(entfernt, 1);
    menu.SetEnabled(L"itemKopieren", false);
    Eingabe({L"k:C+C"});
    EXPECT_EQ(kopiert, 1);
    // Del in the edit field stays the field's.
    SetFocus(form.Control(L"editName"));
    form.SetText(L"editName", L"ab");
    // With the caret before the "a", Del turns "ab" into "b", which shows that the key reached the
    // field and was not merely swallowed.
    SendMessageW(form.Control(L"editName"), EM_SETSEL, 0, 0);
    Eingabe({L"k:DELETE"});
    EXPECT_EQ(entfernt, 1);
    EXPECT_EQ(form.Text(L"editName"), L"b");
}

TEST_F(Listen, MenuBarCommandsRunTheirItemsAndKeepTheClientSize) {
    RECT vorher{};
    GetClientRect(form.Handle(), &vorher);
    PopupMenu leiste;
    int neu = 0;
    PopupMenu& datei = leiste.AddSubmenu(L"itemMakro", L"Makro");
    datei.Add(
        L"itemNeu", L"Neu", [&] { ++neu; }, 'N', ModCtrl);
    ASSERT_TRUE(form.SetMenuBar(leiste));
    RECT nachher{};
    GetClientRect(form.Handle(), &nachher);
    // The bar takes its height from outside the client area, so the window has to grow for the
    // controls to keep their room.
    EXPECT_EQ(nachher.bottom, vorher.bottom);
    EXPECT_EQ(nachher.right, vorher.right);
    HMENU unter = GetSubMenu(GetMenu(form.Handle()), 0);
    ASSERT_TRUE(unter);
    wchar_t text[64] = {};
    GetMenuStringW(unter, 0, text, 64, MF_BYPOSITION);
    EXPECT_STREQ(text, L"Neu\tStrg+N");
    // The message Windows sends when a menu item is picked: the item's id in the low word, 0 in
    // the high word and no control handle.
    SendMessageW(form.Handle(), WM_COMMAND, MAKEWPARAM(GetMenuItemID(unter, 0), 0), 0);
    EXPECT_EQ(neu, 1);
    // Called on the bar although the item lies in its submenu: the name is found below, and the
    // menu already attached to the window changes.
    leiste.SetChecked(L"itemNeu", true);
    EXPECT_TRUE(GetMenuState(unter, 0, MF_BYPOSITION) & MF_CHECKED);
}

// Enter and Escape in an edit box or a grid cell of a form with a menu bar: the platform's dialog keys
// turn them into the dialog commands 1 and 2, which must run no item of the bar. Enter stays the grid's.
TEST_F(Listen, EnterAndEscapeInAFieldRunNoMenuCommand) {
    PopupMenu leiste;
    std::vector<std::wstring> gelaufen;
    PopupMenu& makro = leiste.AddSubmenu(L"itemMakro", L"Makro");
    // Several items, so that ids counted from 1 would collide with the dialog commands 1 and 2 and
    // show up in gelaufen. The action copies the name pointer, as the loop variable is gone when
    // it runs.
    for (const wchar_t* name : {L"itemNeu", L"itemOeffnen", L"itemSpeichern"})
        makro.Add(name, name, [&gelaufen, name] { gelaufen.push_back(name); });
    ASSERT_TRUE(form.SetMenuBar(leiste));
    ValueListEditor raster;
    ASSERT_TRUE(raster.Create(form.Handle(), 170, 4, 220, 120));
    raster.AddRow(L"Text", L"");
    raster.SelectRow(0);
    std::vector<wchar_t> gedrueckt;
    raster.OnKeyPress = [&](wchar_t& key) { gedrueckt.push_back(key); };
    HWND zelle = nullptr;
    // The callback is a plain function pointer and cannot capture, so the address of zelle travels
    // in the LPARAM. Returning FALSE stops the search at the first visible edit.
    EnumChildWindows(
        raster.Handle(),
        [](HWND h, LPARAM lp) -> BOOL {
            wchar_t klasse[16] = {};
            GetClassNameW(h, klasse, 16);
            if (lstrcmpiW(klasse, L"Edit") != 0 || !IsWindowVisible(h)) return TRUE;
            *reinterpret_cast<HWND*>(lp) = h;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&zelle));
    ASSERT_TRUE(zelle) << "the selected row shows its cell editor";

    struct Fall {
        const wchar_t* feld;
        HWND fenster;
        const wchar_t* taste;
    };
    const Fall faelle[] = {{L"edit box", form.Control(L"editName"), L"k:ENTER"},
                           {L"edit box", form.Control(L"editName"), L"k:ESC"},
                           {L"grid cell", zelle, L"k:ENTER"},
                           {L"grid cell", zelle, L"k:ESC"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::wstring(f.feld) + L" " + f.taste);
        // Emptied for each case, or the letter left by the case before would end the wait at once.
        SetWindowTextW(f.fenster, L"");
        SetFocus(f.fenster);
        gedrueckt.clear();
        // The letter after the key shows that the key has been handled.
        Eingabe({f.taste, L"k:X"});
        ASSERT_TRUE(test::PumpenBis(
            [&] {
                wchar_t text[16] = {};
                GetWindowTextW(f.fenster, text, 16);
                return wcschr(text, L'x') || wcschr(text, L'X');
            },
            30000, FilterMessage));
        EXPECT_EQ(gelaufen, std::vector<std::wstring>{});
        if (f.fenster == zelle) {
            const bool enter = std::wstring(f.taste) == L"k:ENTER";
            // Enter arrives as one carriage return. After Escape the count must be 0, so a stray
            // Enter would be noticed as well.
            EXPECT_EQ(std::count(gedrueckt.begin(), gedrueckt.end(), L'\r'), enter ? 1 : 0)
                << "Enter reaches the grid, which applies the value";
        }
    }
}

}  // namespace
}  // namespace tx::ui
