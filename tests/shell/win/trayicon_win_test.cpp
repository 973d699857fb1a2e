/*
 * Drives a tray icon by handing it callback messages directly, so no message loop runs and the
 * host window needs no procedure of its own. The shared program state decides what a left press
 * does: with AufnahmeStatus 2 it opens the tray menu, with 0 it stops the recording through the
 * callbacks set on the icon. The steps build on each other, as the counters and the state carry
 * over from one click to the next.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "interpreter/kern/prg.h"
#include "shell/fenster/formmenue_win.h"
#include "shell/start/trayicon_win.h"

namespace tx::shell {

using namespace tx::interpreter;
namespace {

TEST(TrayIcon, CallbackMessageOpensTheTrayMenu) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"TxTrayHost";
    RegisterClassW(&wc);
    HWND host = CreateWindowExW(0, L"TxTrayHost", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    const UINT kCallback = WM_APP + 20;
    TrayIcon icon(host, kCallback);
    Prg().ProgrammStatus = 1;
    Prg().Aufnahme.AufnahmeStatus = 2;
    TformMenueTavolex& menue = MenueFenster();
    // Hidden first, so that being visible afterwards can only come from the click.
    menue.Hide();
    EXPECT_TRUE(icon.Nachricht(kCallback, 1, WM_LBUTTONDOWN));
    EXPECT_TRUE(IsWindowVisible(menue.Handle()));
    EXPECT_EQ(menue.CategoryButtons().Model().CategoryAt(0)->buttons.size(), 10u);
    // The caption names what a click would do, so it is the opposite of the current hotkey state.
    EXPECT_EQ(menue.CategoryButtons().Model().CategoryAt(0)->buttons[7].caption,
              Prg().HotKeys.Aktiviert ? L"HotKeys deaktivieren" : L"HotKeys aktivieren");

    // An entry's click runs its action and hides the menu.
    bool ausgefuehrt = false;
    menue.AktionSetzen(kMenueTools, [&] { ausgefuehrt = true; });
    menue.EintragAusfuehren(kMenueTools);
    EXPECT_TRUE(ausgefuehrt);
    EXPECT_FALSE(IsWindowVisible(menue.Handle()));

    // While a recording runs, the click stops it instead.
    int verworfen = -1;
    int geladen = 0;
    // Starting from -1, the value tells a call with 0 from no call.
    icon.Verbindung().AufnahmeStoppen = [&](int n) {
        verworfen = n;
        return true;
    };
    icon.Verbindung().LetzteAufnahmeLaden = [&] { ++geladen; };
    Prg().Aufnahme.Zieldatei.clear();
    Prg().Aufnahme.IstSchnelleAufnahme = 0;
    icon.Verbindung().KlicksAufnehmen = [] { return true; };
    Prg().Aufnahme.AufnahmeStatus = 0;
    // The icon's press came in last: it is dropped; any other last line stays.
    Prg().Aufnahme.Aufzeichnung =
        L"[0000000010]  Maus_Taste_Senden(\u00ABLinks\u00BB\u201A \u00ABUnten\u00BB\u201A 200\u201A 150)\r\n";
    icon.Nachricht(kCallback, 1, WM_LBUTTONDOWN);
    EXPECT_EQ(verworfen, 1);
    EXPECT_EQ(geladen, 1) << "a recording without a target file opens in the editor";
    EXPECT_FALSE(IsWindowVisible(menue.Handle()));
    // A quick recording is not opened.
    Prg().Aufnahme.IstSchnelleAufnahme = 1;
    // Zieldatei is still empty, so only the quick flag can keep the editor closed.
    Prg().Aufnahme.Aufzeichnung = L"[0000000010]  Aufnahme_Fortgesetzt(\u203910:00:00\u203A)\r\n";
    icon.Nachricht(kCallback, 1, WM_LBUTTONDOWN);
    // The first click left 1 here, so 0 shows that the stop callback ran again.
    EXPECT_EQ(verworfen, 0);
    EXPECT_EQ(geladen, 1);
    Prg().Aufnahme.Aufzeichnung.clear();
    Prg().Aufnahme.IstSchnelleAufnahme = 0;
    // Prg() outlives this test: left at 0, a later press would stop a recording instead of opening
    // the menu.
    Prg().Aufnahme.AufnahmeStatus = 2;

    icon.TrayIconMouseMove();
    EXPECT_EQ(icon.Hinweis(), L"Tavolex II\r\n\r\nWiedergaben (0)\r\ndavon pausiert (0)");
    DestroyWindow(host);
}

}  // namespace
}  // namespace tx::shell
