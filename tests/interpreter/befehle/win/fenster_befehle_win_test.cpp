// Macro lines of the window, keyboard and mouse commands against real windows: our own test windows
// and Wine's notepad.

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "echte_fenster_makro.h"
#include "interpreter/win/fenster_testfenster.h"
#include "interpreter/win32/fensterroutinen_win.h"
#include "support/prozess_win.h"
#include "interpreter/werte/text.h"
#include "support/makrozeilen.h"

namespace tx::interpreter {

namespace {

using tx::test::Kw;
using tx::test::Lit;
using tx::test::Zahl;
using tx::test::Zeile;
std::wstring H(HWND w) { return Zahl(HandleAusFenster(w)); }
const std::wstring& E = ErgebnisVar;

// Stacks the windows of `ft` in the given order, the first on top, and waits until they stay so: the
// window manager stacks newly mapped windows (and activates them) some time after they were shown, which
// changes the Z order again. Sets the order anew while it still changes; true once it has held for a while.
bool ZOrdnungSetzen(FensterThread& ft, const std::vector<HWND>& oben) {
    auto steht = [&] {
        for (std::size_t i = 0; i + 1 < oben.size(); ++i)
            if (GetWindow(oben[i], GW_HWNDNEXT) != oben[i + 1]) return false;
        return true;
    };
    auto setzen = [&] {
        ft.Ausfuehren([&] {
            for (auto w = oben.rbegin(); w != oben.rend(); ++w)
                SetWindowPos(*w, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        });
    };
    constexpr DWORD kRuhe = 1000;  // how long the order must hold unchanged
    const DWORD start = GetTickCount();
    setzen();
    DWORD gesetzt = GetTickCount();
    while (GetTickCount() - start < 60000) {
        Sleep(20);
        if (!steht()) {
            setzen();
            gesetzt = GetTickCount();
        } else if (GetTickCount() - gesetzt >= kRuhe) {
            return true;
        }
    }
    return false;
}

class Makro : public EchteFensterMakro {
protected:
    // Runs a line like the interpreter loop: again while it asks for its line to run again.
    int Zeile(Befehlskoerper befehl, const std::wstring& zeile) {
        int n = 0;
        do {
            befehl(t, zeile);
            ++n;
        } while ((t.ZeileErneut || t.ZeileWiederholen) && n < 100000);
        return n;
    }

    std::wstring SucheNachKlasse(const std::wstring& klasse, const std::wstring& gross, const std::wstring& exakt,
                                 const std::wstring& alle = Kw(L"Nein")) {
        std::vector<std::wstring> a(28);
        a[FD_Klasse] = Lit(klasse);
        a.insert(a.end(), {E, gross, exakt, Kw(L"Nein"), Zahl(0), alle});
        Zeile(Befehl_Fenster_Suchen_Details, test::Zeile(L"Fenster_Suchen_Details", a));
        return Ergebnis().Wert;
    }
};

TEST_F(Makro, KlassensucheMitUndOhneGrossUndExakt) {
    FensterThread ft;
    // A class of our own that no other window on the desktop has, and one that merely contains it.
    WNDCLASSW k{};
    k.lpfnWndProc = DefWindowProcW;
    k.hInstance = GetModuleHandleW(nullptr);
    k.lpszClassName = L"TxSuchKlasseZiel";
    RegisterClassW(&k);
    k.lpszClassName = L"TxSuchKlasseZielMitZusatz";
    RegisterClassW(&k);
    HWND mitZusatz = ft.Fenster(L"Mit Zusatz", 10, 10, 200, 100, 0, nullptr, L"TxSuchKlasseZielMitZusatz");
    HWND ziel = ft.Fenster(L"Ziel", 30, 30, 200, 100, 0, nullptr, L"TxSuchKlasseZiel");
    HWND zweites = ft.Fenster(L"Ziel 2", 50, 50, 200, 100, 0, nullptr, L"TxSuchKlasseZiel");
    ASSERT_TRUE(ZOrdnungSetzen(ft, {mitZusatz, ziel, zweites}));
    // Ignoring case and exact: the first of the class in Z order, not the one that only contains it.
    EXPECT_EQ(SucheNachKlasse(L"txsuchklasseziel", Kw(L"Nein"), Kw(L"Ja")), std::to_wstring(HandleAusFenster(ziel)));
    EXPECT_EQ(Ergebnis().Fenster[FD_Titel].Text, L"Ziel");
    EXPECT_EQ(Ergebnis().Fenster[FD_Index].Text, L"1");
    // With case: nothing.
    EXPECT_EQ(SucheNachKlasse(L"txsuchklasseziel", Kw(L"Ja"), Kw(L"Ja")), L"0");
    EXPECT_EQ(Ergebnis().Fenster, TFensterDaten());
    // Not exact: the class that contains the criterion comes first in Z order.
    EXPECT_EQ(SucheNachKlasse(L"TxSuchKlasseZiel", Kw(L"Ja"), Kw(L"Nein")),
              std::to_wstring(HandleAusFenster(mitZusatz)));
    // All windows: every match, one per line, in Z order.
    EXPECT_EQ(SucheNachKlasse(L"TxSuchKlasseZiel", Kw(L"Ja"), Kw(L"Ja"), Kw(L"Ja")),
              std::to_wstring(HandleAusFenster(ziel)) + L"\r\n" + std::to_wstring(HandleAusFenster(zweites)));
    // Fenster_Abfragen of the second: Index 2.
    Zeile(Befehl_Fenster_Abfragen, test::Zeile(L"Fenster_Abfragen", {H(zweites), E}));
    EXPECT_EQ(Ergebnis().Fenster[FD_Index].Text, L"2");
}

TEST_F(Makro, BreiteEinesKindknopfsVerschiebtIhnNicht) {
    FensterThread ft;
    HWND f = ft.Fenster(L"Anpassfenster", 100, 100, 400, 300);
    HWND knopf = ft.Kind(f, L"BUTTON", L"Knopf", 30, 40, 80, 24);
    RECT vorher;
    GetWindowRect(knopf, &vorher);
    Zeile(Befehl_Fenster_Anpassen,
          test::Zeile(L"Fenster_Anpassen", {H(knopf), Kw(L"Breite"), Lit(L"120"), Zahl(0), Kw(L"")}));
    RECT nachher;
    GetWindowRect(knopf, &nachher);
    EXPECT_EQ(nachher.left, vorher.left);
    EXPECT_EQ(nachher.top, vorher.top);
    EXPECT_EQ(nachher.right - nachher.left, 120);
    // Reading X and writing it back moves nothing; X + 10 moves by 10.
    Zeile(Befehl_Fenster_Abfragen, test::Zeile(L"Fenster_Abfragen", {H(knopf), E}));
    const std::wstring x = Ergebnis().Fenster[FD_X].Text;
    Zeile(Befehl_Fenster_Anpassen, test::Zeile(L"Fenster_Anpassen", {H(knopf), Kw(L"X"), Lit(x)}));
    GetWindowRect(knopf, &nachher);
    EXPECT_EQ(nachher.left, vorher.left);
    Zeile(Befehl_Fenster_Anpassen, test::Zeile(L"Fenster_Anpassen", {H(knopf), Kw(L"Y"), Lit(L"50")}));
    Zeile(Befehl_Fenster_Abfragen, test::Zeile(L"Fenster_Abfragen", {H(knopf), E}));
    EXPECT_EQ(Ergebnis().Fenster[FD_Y].Text, L"50");
    // An owned window keeps its place relative to its owner too.
    HWND besessen = ft.Fenster(L"Besessen", 300, 250, 150, 100, 0, f);
    Zeile(Befehl_Fenster_Anpassen, test::Zeile(L"Fenster_Anpassen", {H(besessen), Kw(L"H\u00F6he"), Lit(L"140")}));
    RECT b;
    GetWindowRect(besessen, &b);
    EXPECT_EQ(b.left, 300);
    EXPECT_EQ(b.top, 250);
    EXPECT_EQ(b.bottom - b.top, 140);
    // Size, transparency and the colour key.
    Zeile(Befehl_Fenster_Anpassen, test::Zeile(L"Fenster_Anpassen", {H(f), Kw(L"Transparenz"), Lit(L"128")}));
    BYTE alpha = 0;
    DWORD flags = 0;
    COLORREF key = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(f, &key, &alpha, &flags));
    EXPECT_EQ(alpha, 127);
    EXPECT_EQ(flags, static_cast<DWORD>(LWA_ALPHA));
    Zeile(Befehl_Fenster_Anpassen, test::Zeile(L"Fenster_Anpassen", {H(f), Kw(L"Transp. Farbe"), Lit(L"255")}));
    ASSERT_TRUE(GetLayeredWindowAttributes(f, &key, &alpha, &flags));
    EXPECT_EQ(flags, static_cast<DWORD>(LWA_COLORKEY));
    EXPECT_EQ(key, 255u);
    Zeile(Befehl_Fenster_Anpassen, test::Zeile(L"Fenster_Anpassen", {H(f), Kw(L"Fenstergr\u00F6\u00DFe"), Lit(L"2")}));
    EXPECT_TRUE(tx::test::WarteBis(30000, [&] { return IsZoomed(f) != FALSE; }));
    Zeile(Befehl_Fenster_Anpassen,
          test::Zeile(L"Fenster_Anpassen", {H(f), Kw(L"Fenstergr\u00F6\u00DFe"), Lit(L"abc")}));
    for (int i = 0; i < 40 && IsZoomed(f); ++i) Sleep(25);
    EXPECT_FALSE(IsZoomed(f));
    Zeile(Befehl_Fenster_Anpassen, test::Zeile(L"Fenster_Anpassen", {H(knopf), Kw(L"Sichtbar"), Kw(L"Nein")}));
    EXPECT_FALSE(IsWindowVisible(knopf));
    Zeile(Befehl_Fenster_Anpassen, test::Zeile(L"Fenster_Anpassen", {H(knopf), Kw(L"Sichtbar"), Kw(L"vielleicht")}));
    EXPECT_FALSE(IsWindowVisible(knopf));
}

// A window that stores the text of every WM_COPYDATA it receives.
std::wstring gEmpfangen;
ULONG_PTR gDwData = 0;
LRESULT CALLBACK EmpfaengerProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_COPYDATA) {
        const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(lp);
        gDwData = cds->dwData;
        gEmpfangen.assign(static_cast<const wchar_t*>(cds->lpData), cds->cbData / 2);
        return 1;
    }
    if (m == WM_USER + 1) return 77;
    return DefWindowProcW(w, m, wp, lp);
}

TEST_F(Makro, CopyDataUndNachrichtenAnEigeneFenster) {
    FensterThread ft;
    WNDCLASSW k{};
    k.lpfnWndProc = EmpfaengerProc;
    k.hInstance = GetModuleHandleW(nullptr);
    k.lpszClassName = L"TxEmpfaenger";
    RegisterClassW(&k);
    HWND f = ft.Fenster(L"Empf\u00E4nger", 10, 10, 200, 100, 0, nullptr, L"TxEmpfaenger");
    auto nachricht = [&](const std::wstring& n, const std::wstring& p1, const std::wstring& p2,
                         const std::wstring& modus) {
        Zeile(Befehl_Fenster_Nachricht, test::Zeile(L"Fenster_Nachricht", {H(f), n, p1, Zahl(0), Zahl(0), p2, Zahl(0),
                                                                           Zahl(0), modus, Zahl(250), E}));
        return Ergebnis().Wert;
    };
    EXPECT_EQ(
        nachricht(Kw(L"WM_COPYDATA"), Zahl(1234554321), Lit(L"KXWeb_Ergebnis\r\nGr\u00FC\u00DFe"), Kw(L"SendTimeOut")),
        L"1");
    EXPECT_EQ(gDwData, 1234554321u);
    EXPECT_EQ(gEmpfangen, std::wstring(L"KXWeb_Ergebnis\r\nGr\u00FC\u00DFe") + L'\0');
    EXPECT_EQ(Ergebnis().Fenster[FD_Titel].Text, L"Empf\u00E4nger");
    gEmpfangen.clear();
    EXPECT_EQ(nachricht(Kw(L"WM_COPYDATA"), Zahl(5), Lit(L"gepostet"), Kw(L"Post")), L"0");
    EXPECT_EQ(gEmpfangen, L"");
    // A pointer-carrying message with integer parameters to our own window is not sent: the program lives
    // on, and the title stays.
    EXPECT_EQ(nachricht(Zahl(WM_SETTEXT), Zahl(0), Zahl(1234), Kw(L"Send")), L"0");
    EXPECT_EQ(nachricht(Zahl(WM_GETTEXT), Zahl(100), Zahl(4096), Kw(L"Send")), L"0");
    EXPECT_EQ(TextVon(f), L"Empf\u00E4nger");
    // Scrolling posts to the window; a registered message by name.
    Zeile(Befehl_Fenster_Scrollen, test::Zeile(L"Fenster_Scrollen", {H(f), Kw(L"Seite nach unten"), Zahl(3)}));
    EXPECT_EQ(nachricht(Lit(L"TxEigeneNachricht"), Zahl(1), Zahl(2), Kw(L"Send")), L"0");
    // The WM_USER range reaches a class of ours, but not the common controls of our own process, which
    // would follow the integer as a pointer: TCM_GETITEMW with 0x1234 to a tab control used to crash.
    EXPECT_EQ(nachricht(Zahl(WM_USER + 1), Zahl(0), Zahl(0), Kw(L"Send")), L"77");
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_TAB_CLASSES | ICC_TREEVIEW_CLASSES};
    InitCommonControlsEx(&icc);
    for (const wchar_t* klasse : {WC_TABCONTROLW, WC_TREEVIEWW}) {
        HWND kind = ft.Kind(f, klasse, L"", 0, 0, 100, 50);
        ASSERT_NE(kind, nullptr);
        if (klasse == WC_TABCONTROLW) {
            TCITEMW item{};
            item.mask = TCIF_TEXT;
            item.pszText = const_cast<wchar_t*>(L"Reiter");
            ft.Ausfuehren([&] { SendMessageW(kind, TCM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)); });
        }
        for (const UINT n : {UINT(TCM_GETITEMW), UINT(TVM_INSERTITEMW), UINT(WM_USER + 1)}) {
            Zeile(Befehl_Fenster_Nachricht,
                  test::Zeile(L"Fenster_Nachricht",
                              {H(kind), Zahl(static_cast<std::int32_t>(n)), Zahl(0), Zahl(0), Zahl(0), Zahl(0x1234),
                               Zahl(0), Zahl(0), Kw(L"Send"), Zahl(250), E}));
            EXPECT_EQ(Ergebnis().Wert, L"0") << n;
        }
    }
}

TEST_F(Makro, FarbePruefenUndBildschirmFoto) {
    FensterThread ft;
    const COLORREF farbe = RGB(200, 30, 60);
    HWND f = ft.Fenster(L"Farbe", 200, 150, 240, 180, farbe);
    ft.Ausfuehren([&] {
        SetWindowPos(f, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        RedrawWindow(f, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME);
    });
    RECT r, c;
    POINT m{};
    // Acts once the window stands painted on the screen: the window manager maps and places it some
    // time after it is shown.
    auto gezeigt = [&] {
        GetWindowRect(f, &r);
        GetClientRect(f, &c);
        m = {c.right / 2, c.bottom / 2};
        ClientToScreen(f, &m);
        HDC schirm = GetDC(nullptr);
        const COLORREF dort = GetPixel(schirm, m.x, m.y);
        ReleaseDC(nullptr, schirm);
        return dort == farbe;
    };
    ASSERT_TRUE(tx::test::WarteBis(30000, gezeigt));
    Zeile(Befehl_FarbePruefen, test::Zeile(L"FarbePr\u00FCfen", {H(f), Zahl(m.x - r.left), Zahl(m.y - r.top), E}));
    EXPECT_EQ(Ergebnis().Wert, std::to_wstring(farbe));
    Zeile(Befehl_FarbePruefen, test::Zeile(L"FarbePr\u00FCfen", {Zahl(0), Zahl(m.x), Zahl(m.y), E}));
    EXPECT_EQ(Ergebnis().Wert, std::to_wstring(farbe));
    Zeile(Befehl_FarbePruefen, test::Zeile(L"FarbePr\u00FCfen", {Zahl(0), Zahl(-10), Zahl(5), E}));
    EXPECT_EQ(Ergebnis().Wert, L"-1");

    Zeile(Befehl_BildschirmFoto,
          test::Zeile(L"BildschirmFoto", {H(f), Kw(L"Nein"), Zahl(10), Zahl(20), Zahl(0), Zahl(0), E}));
    const TVariable e = Ergebnis();
    EXPECT_EQ(e.Wert, L"");
    ASSERT_EQ(e.Bild.Breite, r.right - r.left - 10);
    ASSERT_EQ(e.Bild.Hoehe, r.bottom - r.top - 20);
    const std::uint32_t p =
        e.Bild.Pixel[static_cast<std::size_t>((m.y - r.top - 20) * e.Bild.Breite + (m.x - r.left - 10))];
    EXPECT_EQ(p, (static_cast<std::uint32_t>(GetRValue(farbe)) << 16) | (GetGValue(farbe) << 8) | GetBValue(farbe));
}

TEST_F(Makro, NotepadTextMitUmlautenUndZeilenumbruechen) {
    tx::test::Prozess notepad(L"notepad.exe");
    ASSERT_TRUE(notepad.ok) << "CreateProcessW: GetLastError() = " << notepad.fehler;
    const PROCESS_INFORMATION& pi = notepad.pi;
    WaitForInputIdle(pi.hProcess, 5000);
    // Find it the way a macro does: by class, waiting until it is there.
    std::vector<std::wstring> a(28);
    a[FD_Klasse] = Lit(L"Notepad");
    a[FD_ProzessID] = Zahl(pi.dwProcessId);
    a.insert(a.end(), {E, Kw(L"Ja"), Kw(L"Ja"), Kw(L"Ja"), Zahl(10), Kw(L"Nein")});
    Zeile(Befehl_Fenster_Suchen_Details, test::Zeile(L"Fenster_Suchen_Details", a));
    const std::int32_t np = common::GanzzahlLesen(Ergebnis().Wert).value_or(0);
    ASSERT_NE(np, 0);
    HWND edit = FindWindowExW(FensterAusHandle(np), nullptr, L"Edit", nullptr);
    ASSERT_NE(edit, nullptr);
    Zeile(Befehl_Fenster_Anpassen, test::Zeile(L"Fenster_Anpassen", {H(edit), Kw(L"EingabeFokus"), Kw(L"Ja")}));
    const std::wstring text = L"Gr\u00FC\u00DFe aus dem Makro\r\n\u00C4pfel, \u00D6l & \u00DCbel\nEnde";
    TVariable v = WertVariable(E, text);
    t.VariableSetzen(v);
    const std::wstring erwartet = L"Gr\u00FC\u00DFe aus dem Makro\r\n\u00C4pfel, \u00D6l & \u00DCbel\r\nEnde";
    // Keys sent as input change Wine's key state, not the X server's: when the X focus reaches the new
    // window a moment later, Wine takes the X server's state again and can let go of the Shift the macro
    // holds ("ende"). The text is typed again into the emptied field until it arrives as sent; a fault of
    // the typing itself shows every time.
    std::wstring gelesen;
    for (int versuch = 0; versuch < 5 && gelesen != erwartet; ++versuch) {
        SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
        Zeile(Befehl_Tastatur_Text_Senden, test::Zeile(L"Tastatur_Text_Senden", {E, Kw(L"Nein")}));
        tx::test::WarteBis(10000, [&] {
            Zeile(Befehl_Fenster_Abfragen, test::Zeile(L"Fenster_Abfragen", {H(edit), E}));
            gelesen = Ergebnis().Fenster[FD_Titel].Text;
            return gelesen.size() >= erwartet.size();
        });
    }
    EXPECT_EQ(gelesen, erwartet);
}

TEST_F(Makro, FensterSchliessenEigenesFensterUndFremdesProgramm) {
    FensterThread ft;
    HWND stur = ft.Fenster(L"Stur im Makro", 10, 10, 200, 100);
    Zeile(Befehl_Fenster_Schliessen,
          test::Zeile(L"Fenster_Schlie\u00DFen", {H(stur), Zahl(0), Kw(L"Sekunden"), Kw(L"Ja")}));
    EXPECT_TRUE(IsWindow(stur));  // and we are still here
    HWND folgsam = ft.Fenster(L"Folgsam im Makro", 10, 10, 200, 100);
    Zeile(Befehl_Fenster_Schliessen,
          test::Zeile(L"Fenster_Schlie\u00DFen", {H(folgsam), Zahl(2), Kw(L"Sekunden"), Kw(L"Nein")}));
    EXPECT_FALSE(IsWindow(folgsam));
}

}  // namespace

}  // namespace tx::interpreter
