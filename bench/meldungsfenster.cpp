// The run-time message window under Wine: building a message of 200 elements (no combo boxes), showing
// it until the send returns and until it is fully painted, and one "Element_Abfragen" round trip; then
// a message of 20 combo boxes and its first full paint. Medians of 9 runs. As the floor, the same 200
// controls made by bare window calls: each window with its class, style, bounds and text, the font set,
// a list's entries added.
//   scripts/wine-env.sh wine build/windows/bin/bench/meldungsfenster.exe
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/elementtext.h"
#include "common/protokolltext_win.h"
#include "designer/element_win.h"
#include "designer/makromeldung_win.h"
#include "ui/form_win.h"
#include "messung.h"

using namespace tx::common;
using namespace tx::designer;

namespace {

using tx::bench::Jetzt;
using tx::bench::Median;

// Times a message window on generated element text: building, showing, painting and querying it,
// beside the same controls created directly. The two texts are made once, and each of nine runs
// gives them to new window objects. The direct build works on the elements parsed back from the
// first text, so both sides start from the same input. Pending messages are handled between the
// measurements, because leftovers of one window would otherwise be charged to the next.
TMeldungsElement Element(const std::wstring& name, const std::wstring& klasse, int i) {
    TMeldungsElement e;
    e.Name = name;
    e.Klasse = klasse;
    e.Position = L"Ohne";
    // Ten columns 60 apart and rows 24 apart: element 37 lands at X 5 + 7 * 60 = 425 and Y 5 + 3 *
    // 24 = 77. At 55 by 21 no two overlap, and the last of 200 ends at 600, 482, inside the 640 by
    // 560 given to the form.
    e.X = 5 + (i % 10) * 60;
    e.Y = 5 + (i / 10) * 24;
    e.Breite = 55;
    e.Hoehe = 21;
    e.Text = L"Text " + std::to_wstring(i);
    // Three entries, a, b and c, parted by a pair of characters. NackterAufbau adds the same three
    // by hand, so a change here must be made there too.
    e.Items = L"a\u00AC\u00A4b\u00AC\u00A4c";
    e.ItemIndex = 1;
    e.Schriftart = L"Tahoma";
    e.SchriftGroesse = 8;
    e.Farbe = -16777201;
    e.TransparenteFarbe = -1;
    e.TabIndex = i;
    return e;
}

// Entry 0 is the form and the controls follow from 1, an order NackterAufbau depends on. Without
// nurCombos nine classes take turns: 200 controls are 22 full rounds and two more, a button and a
// panel.
std::wstring Meldung(bool nurCombos, int anzahl) {
    const wchar_t* const klassen[] = {L"TButton", L"TPanel", L"TLabelPanel", L"TEdit", L"TMemo",
                                      L"TListBox", L"TImagePanel", L"TCheckBox", L"TRadioButton"};
    TElementArray m;
    TMeldungsElement f = Element(L"Bench", L"TformTavolexDesignerMeldung", 0);
    f.X = 20;
    f.Y = 20;
    f.Breite = 640;
    f.Hoehe = 560;
    f.FormStil = L"Normal";
    m.push_back(f);
    for (int i = 0; i < anzahl; ++i)
        m.push_back(Element(L"E" + std::to_wstring(i), nurCombos ? L"TComboBoxNeu" : klassen[i % 9], i));
    return ElementText(m);
}

// The controls of the message made with nothing but the window calls each needs; the time taken.
double NackterAufbau(const TElementArray& m) {
    // The static initializer runs on the first call only, so the class name is registered once,
    // and it runs before the clock starts.
    static const bool registriert = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"TBenchNackt";
        RegisterClassExW(&wc);
        tx::designer::ElementKlassenRegistrieren();
        return true;
    }();
    (void)registriert;
    // Made from the first control, so m needs at least two entries. All controls share this font,
    // and creating it is not timed.
    HFONT schrift = tx::designer::SchriftErstellen(m[1]);
    const double t0 = Jetzt();
    // Created without WS_VISIBLE, so the window stays hidden and no painting enters the figure.
    HWND fenster = CreateWindowExW(0, L"TBenchNackt", L"Bench", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, m[0].X, m[0].Y,
                                   m[0].Breite, m[0].Hoehe, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    for (size_t i = 1; i < m.size(); ++i) {
        const TMeldungsElement& e = m[i];
        // A plain child style that the tests below replace or extend. The class name starts empty,
        // so m may hold only classes handled here; a TComboBoxNeu would get no window.
        tx::ui::ControlClass cc{L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0};
        const wchar_t* innen = nullptr;
        DWORD innenStil = 0;
        if (e.Klasse == L"TButton") cc = tx::ui::ClassFor(tx::ui::Kind::Button);
        if (e.Klasse == L"TCheckBox") cc = tx::ui::ClassFor(tx::ui::Kind::CheckBox);
        if (e.Klasse == L"TRadioButton") cc = tx::ui::ClassFor(tx::ui::Kind::RadioButton);
        if (e.Klasse == L"TEdit") cc = tx::ui::ClassFor(tx::ui::Kind::Edit);
        if (e.Klasse == L"TMemo") {
            cc = tx::ui::ClassFor(tx::ui::Kind::Memo);
            cc.style |= WS_HSCROLL | ES_AUTOHSCROLL;
        }
        if (e.Klasse == L"TListBox") {
            cc = tx::ui::ClassFor(tx::ui::Kind::ListBox);
            cc.style |= LBS_NOINTEGRALHEIGHT;
        }
        // These styles are added to the default above. WS_CLIPCHILDREN keeps a panel from painting
        // over its inner window, and WS_EX_CONTROLPARENT lets dialog keyboard navigation enter it.
        if (e.Klasse == L"TPanel" || e.Klasse == L"TLabelPanel" || e.Klasse == L"TImagePanel") {
            cc.style |= WS_CLIPCHILDREN;
            cc.exStyle = WS_EX_CONTROLPARENT;
        }
        if (e.Klasse == L"TPanel") cc.windowClass = L"TPanel";
        // Label and image panels are two windows each: the panel and a STATIC of the same size
        // inside it. A non-null innen asks for the second one.
        if (e.Klasse == L"TLabelPanel") {
            cc.windowClass = L"TLabelPanel";
            innen = L"STATIC";
            innenStil = SS_LEFT | SS_NOTIFY;
        }
        if (e.Klasse == L"TImagePanel") {
            cc.windowClass = L"TImagePanel";
            innen = L"STATIC";
            innenStil = SS_OWNERDRAW | SS_NOTIFY;
        }
        // Must come after innen is set: a label panel's text belongs to its inner STATIC. The memo
        // gets its text after creation, and the list box gets entries instead.
        const bool mitText = e.Klasse != L"TMemo" && e.Klasse != L"TListBox" && e.Klasse != L"TImagePanel" && !innen;
        // For a child window the menu argument is its identifier, here the index in m, starting at
        // 1.
        HWND h = CreateWindowExW(cc.exStyle, cc.windowClass, mitText ? e.Text.c_str() : L"", cc.style, e.X, e.Y,
                                 e.Breite, e.Hoehe, fenster, reinterpret_cast<HMENU>(i), GetModuleHandleW(nullptr),
                                 nullptr);
        SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(schrift), FALSE);
        if (innen) {
            HWND k = CreateWindowExW(0, innen, e.Klasse == L"TLabelPanel" ? e.Text.c_str() : L"",
                                     WS_CHILD | WS_VISIBLE | innenStil, 0, 0, e.Breite, e.Hoehe, h, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
            SendMessageW(k, WM_SETFONT, reinterpret_cast<WPARAM>(schrift), FALSE);
        }
        if (e.Klasse == L"TMemo") SetWindowTextW(h, e.Text.c_str());
        if (e.Klasse == L"TListBox") {
            for (const wchar_t* z : {L"a", L"b", L"c"}) SendMessageW(h, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(z));
            // The index counts from zero, so 1 selects "b". The entries must be in the list before
            // one can be selected.
            SendMessageW(h, LB_SETCURSEL, e.ItemIndex, 0);
        }
    }
    // The clock stops before the teardown. Destroying the window takes its children along, and
    // only then is the font they use deleted.
    const double t = Jetzt() - t0;
    DestroyWindow(fenster);
    DeleteObject(schrift);
    return t;
}

// Returns once the queue is empty instead of waiting, so it also handles messages that were posted
// while it was dispatching.
void Pumpen() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

}  // namespace

int main() {
    const std::wstring zweihundert = Meldung(false, 200);
    const std::wstring combos = Meldung(true, 20);
    const TElementArray zweihundertElemente = ElementTextLesen(zweihundert).Elemente;
    std::vector<double> bauen, einblenden, gemalt, abfragen, comboBauen, comboMalen, nackt;
    for (int lauf = 0; lauf < 9; ++lauf) {
        nackt.push_back(NackterAufbau(zweihundertElemente));
        Pumpen();
        {
            // The block ends the form's life before the combo box form is made.
            TformMakroMeldung f(-1, 0, L"C:\\bench.kx2");
            f.Create(nullptr);
            double t0 = Jetzt();
            f.MeldungErstellen(zweihundert, L"Bench");
            bauen.push_back(Jetzt() - t0);
            // The window of a running macro takes the command from its handler; the send is the same.
            t0 = Jetzt();
            f.BefehlAusfuehren(L"Einblenden");
            einblenden.push_back(Jetzt() - t0);
            // The window paints from the message loop.
            Pumpen();
            // Without RDW_INVALIDATE this paints only what the message loop has left invalid, so
            // finished areas are not drawn twice.
            RedrawWindow(f.Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
            // t0 still dates from before Einblenden, so this figure includes the one in
            // einblenden.
            gemalt.push_back(Jetzt() - t0);
            t0 = Jetzt();
            const int runden = 100;
            // E7 is a check box, since 7 % 9 picks TCheckBox in Meldung. The clock spans all 100
            // queries and the division gives their mean: 5 ms in total would be recorded as 0.05.
            for (int i = 0; i < runden; ++i) f.BefehlAusfuehren(L"Element_Abfragen\r\nE7\r\nChecked\r\n\u00B7v\u00B7");
            abfragen.push_back((Jetzt() - t0) / runden);
        }
        {
            TformMakroMeldung f(-1, 0, L"C:\\bench.kx2");
            f.Create(nullptr);
            double t0 = Jetzt();
            f.MeldungErstellen(combos, L"Bench");
            comboBauen.push_back(Jetzt() - t0);
            t0 = Jetzt();
            ShowWindow(f.Handle(), SW_SHOWNORMAL);
            // Here everything is invalidated and painted before the call returns, so the figure
            // needs no message loop.
            RedrawWindow(f.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            comboMalen.push_back(Jetzt() - t0);
        }
        // Clears what the closed windows left in the queue before the next run starts its clock.
        Pumpen();
    }
    std::printf("MeldungErstellen, 200 elements without combo boxes: median %.2f ms of 9\n", Median(bauen));
    std::printf("the same 200 controls by bare window calls:        median %.2f ms of 9\n", Median(nackt));
    std::printf("Einblenden of it until the handler returns:        median %.2f ms of 9\n", Median(einblenden));
    std::printf("Einblenden until it is fully painted:              median %.2f ms of 9\n", Median(gemalt));
    std::printf("Element_Abfragen round trip:                        median %.3f ms of 9\n", Median(abfragen));
    std::printf("MeldungErstellen, 20 combo boxes:                   median %.2f ms of 9\n", Median(comboBauen));
    std::printf("first full paint of the 20 combo boxes:             median %.2f ms of 9\n", Median(comboMalen));
    return 0;
}
