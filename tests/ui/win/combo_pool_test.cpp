#include "ui/combo_pool_win.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/prozess_win.h"
#include "ui/combo_box_win.h"
#include "ui/form_win.h"
#include "ui/window_proc_win.h"

namespace tx::ui {

namespace {

// Sizes no other form of these tests has, so that the boxes made ahead are these tests' own.
const ControlSpec kVorratControls[] = {
    {Kind::Panel, L"panlInnen", {0, 0, 300, 200}},
    {Kind::Edit, L"editVor", {8, 8, 120, 22}, L"", AnchorTopLeft, L"panlInnen"},
    {Kind::ComboBox, L"cmbxWert", {8, 40, 203, 241}, L"", AnchorTopLeft, L"panlInnen"},
    {Kind::PickList, L"pklsArt", {8, 70, 157, 241}, L"", AnchorTopLeft, L"panlInnen"},
    {Kind::ComboBox, L"cmbxBreiter", {8, 100, 251, 241}, L"", AnchorTopLeft, L"panlInnen"},
    {Kind::Button, L"butnNach", {8, 130, 90, 26}, L"Nach", AnchorTopLeft, L"panlInnen"},
};

class VorratForm : public Form {
public:
    VorratForm() : Form(L"TformComboVorratTest", L"Vorrat", Stil(), kVorratControls) {}
    static FormStyle Stil() {
        FormStyle s;
        s.clientWidth = 300;
        s.clientHeight = 200;
        return s;
    }
    std::vector<std::pair<std::wstring, int>> befehle;

protected:
    void ControlCommand(const std::wstring& name, int code) override { befehle.push_back({name, code}); }
};

// The edit fields whose colours the panel was asked for.
LRESULT FarbFragenMerken(const ProcMessage& m) {
    if (m.msg == WM_CTLCOLOREDIT) static_cast<std::vector<HWND>*>(m.data)->push_back(reinterpret_cast<HWND>(m.lp));
    return m.CallNext();
}

// Counts the combo boxes this thread makes while it lives.
class ComboZaehler {
public:
    ComboZaehler() {
        anzahl_ = 0;
        hook_ = SetWindowsHookExW(WH_CBT, &ComboZaehler::Hook, nullptr, GetCurrentThreadId());
    }
    ~ComboZaehler() { UnhookWindowsHookEx(hook_); }
    int Anzahl() const { return anzahl_; }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wp, LPARAM lp) {
        if (code == HCBT_CREATEWND) {
            const auto* cbt = reinterpret_cast<const CBT_CREATEWNDW*>(lp);
            const wchar_t* klasse = cbt->lpcs->lpszClass;
            wchar_t name[32] = L"";
            if (IS_INTRESOURCE(klasse))
                GetClassNameW(reinterpret_cast<HWND>(wp), name, 32);
            else
                lstrcpynW(name, klasse, 32);
            if (lstrcmpiW(name, L"ComboBox") == 0) ++anzahl_;
        }
        return CallNextHookEx(nullptr, code, wp, lp);
    }
    static inline int anzahl_ = 0;
    HHOOK hook_ = nullptr;
};

RECT ImEltern(HWND h) {
    RECT r{};
    GetWindowRect(h, &r);
    MapWindowPoints(nullptr, GetParent(h), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

RECT OffeneListe(HWND box) {
    RECT r{};
    SendMessageW(box, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&r));
    return r;
}

// A form made once the boxes are ready makes none: it takes them, each where a box made there would
// stand (parent, place, size of the open list, id, place among its siblings), reporting to the form as
// such a box does; a box of a size not kept is sized. What was taken is made again while the thread
// waits.
TEST(ComboPool, AFormTakesReadyBoxesThatActAsBoxesMadeInIt) {
    const DWORD kombi = ClassFor(Kind::ComboBox).style, liste = ClassFor(Kind::PickList).style;
    ComboPoolReserve(kombi, 203, 241, 1);
    ComboPoolReserve(kombi, 211, 241, 1);
    ComboPoolReserve(liste, 157, 241, 1);
    ASSERT_TRUE(test::PumpenBis(ComboPoolFull, 30000));

    VorratForm f;
    {
        ComboZaehler zaehler;
        ASSERT_TRUE(f.Create());
        EXPECT_EQ(zaehler.Anzahl(), 0);
    }
    EXPECT_FALSE(ComboPoolFull());
    HWND innen = f.Control(L"panlInnen");
    for (const ControlSpec& c : kVorratControls) {
        if (c.kind != Kind::ComboBox && c.kind != Kind::PickList) continue;
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.name)));
        HWND box = f.Control(c.name);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(GetParent(box), innen);
        EXPECT_EQ(GetDlgCtrlID(box), ControlIdOf(kVorratControls, c.name));
        const HWND gemacht =
            CreateWindowExW(0, L"COMBOBOX", L"", ClassFor(c.kind).style, c.bounds.x, c.bounds.y, c.bounds.w, c.bounds.h,
                            innen, nullptr, GetModuleHandleW(nullptr), nullptr);
        SendMessageW(gemacht, WM_SETFONT, reinterpret_cast<WPARAM>(DefaultFont()), FALSE);
        EXPECT_EQ(GetWindowLongW(box, GWL_STYLE), GetWindowLongW(gemacht, GWL_STYLE));
        const RECT r = ImEltern(box), soll = ImEltern(gemacht);
        EXPECT_EQ(std::make_pair(r.left, r.top), std::make_pair(soll.left, soll.top));
        EXPECT_EQ(std::make_pair(r.right - r.left, r.bottom - r.top),
                  std::make_pair(soll.right - soll.left, soll.bottom - soll.top));
        const RECT offen = OffeneListe(box), offenSoll = OffeneListe(gemacht);
        EXPECT_EQ(offen.bottom - offen.top, offenSoll.bottom - offenSoll.top);
        EXPECT_EQ(offen.right - offen.left, offenSoll.right - offenSoll.left);
        DestroyWindow(gemacht);
    }
    // in the order they were made in, for the tab key
    EXPECT_EQ(GetWindow(f.Control(L"editVor"), GW_HWNDNEXT), f.Control(L"cmbxWert"));
    EXPECT_EQ(GetWindow(f.Control(L"cmbxWert"), GW_HWNDNEXT), f.Control(L"pklsArt"));
    EXPECT_EQ(GetWindow(f.Control(L"cmbxBreiter"), GW_HWNDNEXT), f.Control(L"butnNach"));

    // typing, choosing and the colours of the edit field reach the form
    f.Show();
    HWND feld = ComboEditField(f.Control(L"cmbxWert"));
    ASSERT_NE(feld, nullptr);
    SendMessageW(feld, WM_CHAR, L'x', 1);
    EXPECT_EQ(f.Text(L"cmbxWert"), L"x");
    SendMessageW(f.Control(L"pklsArt"), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"eins"));
    SetFocus(f.Control(L"pklsArt"));
    SendMessageW(f.Control(L"pklsArt"), WM_KEYDOWN, VK_DOWN, 0);
    const auto hat = [&f](const wchar_t* name, int code) {
        for (const auto& [n, c] : f.befehle)
            if (n == name && c == code) return true;
        return false;
    };
    EXPECT_TRUE(hat(L"cmbxWert", CBN_EDITCHANGE));
    EXPECT_TRUE(hat(L"pklsArt", CBN_SELCHANGE));
    std::vector<HWND> farbFragen;
    ASSERT_TRUE(ReplaceProc(innen, FarbFragenMerken, &farbFragen));
    RedrawWindow(feld, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    EXPECT_NE(std::find(farbFragen.begin(), farbFragen.end(), feld), farbFragen.end());

    EXPECT_TRUE(test::PumpenBis(ComboPoolFull, 30000));
}

}  // namespace

}  // namespace tx::ui
