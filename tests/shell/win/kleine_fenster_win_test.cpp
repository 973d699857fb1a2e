/*
 * Runs the shell's message box, error box, hint window and tray icon inside the test process and
 * checks answers, visibility and logged text. A modal box blocks the test's thread, so a test
 * first queues the click or key, or a check that a message hook will run, and then opens the box,
 * whose own loop meets it. The hint test handles messages itself while the window fades. The
 * windows and the Prg() settings are shared, so tests set the state they depend on before acting.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "interpreter/kern/prg.h"
#include "shell/fehlermeldung_tavolex_win.h"
#include "shell/hinweis_tavolex_win.h"
#include "shell/meldung_tavolex_win.h"
#include "shell/menue_tavolex_win.h"
#include "shell/nachfrage.h"
#include "shell/protokoll.h"
#include "shell/trayicon_win.h"

namespace tx::shell {

using namespace tx::interpreter;
namespace {

// Handles messages at least once, even for 0 ms. The unsigned difference stays right when the tick
// count wraps: from 0xFFFFFFF0 to 0x10 it gives 32.
void PumpFor(DWORD ms) {
    DWORD start = GetTickCount();
    do {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(5);
    } while (GetTickCount() - start < ms);
}

// The condition is asked between slices of about 10 ms and once more after the time is up, so one
// that came true in the last slice still counts.
template <class Pred>
bool PumpUntil(Pred pred, DWORD ms) {
    DWORD start = GetTickCount();
    while (GetTickCount() - start < ms) {
        if (pred()) return true;
        PumpFor(10);
    }
    return pred();
}

enum class Aktion { KlickJa, KlickNein, KlickOK, KlickAbbrechen, Enter, Esc, Schliessen };

// Queues the action so that the box's own modal loop meets it once the box is shown.
void Vormerken(TformMeldungTavolex& box, Aktion a) {
    // Posts what a clicked button sends its parent: id and BN_CLICKED in wParam, the button's
    // handle in lParam. It must be posted, not sent, because a sent message would be handled at
    // once, before the box is up.
    auto klick = [&](const wchar_t* name) {
        HWND b = box.Control(name);
        PostMessageW(box.Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(b), BN_CLICKED), reinterpret_cast<LPARAM>(b));
    };
    switch (a) {
        case Aktion::KlickJa: klick(L"butnJa"); break;
        case Aktion::KlickNein: klick(L"butnNein"); break;
        case Aktion::KlickOK: klick(L"butnOK"); break;
        case Aktion::KlickAbbrechen: klick(L"butnAbbrechen"); break;
        // The key goes to the box's window, not to a button, so the box itself has to find the
        // button that Enter or Esc stands for.
        case Aktion::Enter: PostMessageW(box.Handle(), WM_KEYDOWN, VK_RETURN, 0); break;
        case Aktion::Esc: PostMessageW(box.Handle(), WM_KEYDOWN, VK_ESCAPE, 0); break;
        case Aktion::Schliessen: PostMessageW(box.Handle(), WM_CLOSE, 0, 0); break;
    }
}

// Each case names the buttons to offer, the choice list, the action and the answer expected. With
// a choice list, OK answers with an entry: "Eins\r\nZwei" gives "Eins" instead of "Ok", while Esc
// still gives "Abbrechen". Closing the box also answers "Abbrechen", even when only OK is offered.
TEST(MeldungFenster, AnswersEachButtonEnterAndEsc) {
    // Has to come before the box is fetched. Four tests call it, so it must bear being repeated in
    // one process.
    KleineFensterErstellen();
    struct Case {
        bool abbrechen, ok, nein, ja;
        const wchar_t* auswahl;
        Aktion aktion;
        const wchar_t* antwort;
    } cases[] = {
        {true, true, false, false, L"", Aktion::KlickOK, L"Ok"},
        {true, true, false, false, L"", Aktion::KlickAbbrechen, L"Abbrechen"},
        {false, false, true, true, L"", Aktion::KlickJa, L"Ja"},
        {false, false, true, true, L"", Aktion::KlickNein, L"Nein"},
        {true, true, false, false, L"Eins\r\nZwei", Aktion::KlickOK, L"Eins"},
        {true, true, false, false, L"Eins\r\nZwei", Aktion::Esc, L"Abbrechen"},
        {true, true, false, false, L"", Aktion::Enter, L"Ok"},  // OK is the focus button
        {false, false, true, true, L"", Aktion::Enter, L"Ja"},  // Ja comes first
        {false, false, true, false, L"", Aktion::Enter, L"Nein"},
        {false, true, false, false, L"", Aktion::Schliessen, L"Abbrechen"},
    };
    for (const Case& c : cases) {
        TformMeldungTavolex& box = MeldungFenster();
        // Must come before MeldungModalZeigen, which returns only once the box is answered; queued
        // afterwards, the action would never be reached.
        Vormerken(box, c.aktion);
        std::wstring antwort;
        MeldungModalZeigen(L"Zeilen löschen", L"Sollen die ausgewählten Zeilen gelöscht werden?", L"", antwort, L"",
                           c.auswahl, c.abbrechen, c.ok, c.nein, c.ja, false, 200, 400, -1, -1);
        EXPECT_EQ(antwort, c.antwort) << static_cast<int>(c.aktion);
        // The box is hidden, not destroyed: the next case uses the same one again.
        EXPECT_FALSE(IsWindowVisible(box.Handle()));
    }
}

TEST(MeldungFenster, ButtonsNotAskedForAreHiddenAndDisabledAndInputIsKept) {
    KleineFensterErstellen();
    TformMeldungTavolex& box = MeldungFenster();
    // While the box is up, look at it, type into the input field, then press OK.
    PostMessageW(box.Handle(), WM_NULL, 0, 0);
    // These start as the opposite of what is expected, so the test fails if the check never runs.
    bool gesehen = false;
    std::wstring titel;
    bool neinSichtbar = true, neinAktiv = true, okSichtbar = false;
    std::wstring antwort;
    HWND edit = box.Control(L"editEingabe");
    // The timer fires only when a loop dispatches messages, which here is the box's own, so the
    // box is up by then. A plain callback cannot capture the test's variables; it therefore stops
    // the timer and posts WM_APP + 7 for the hook to pick up.
    SetTimer(box.Handle(), 77, 50, [](HWND hwnd, UINT, UINT_PTR id, DWORD) {
        KillTimer(hwnd, id);
        PostMessageW(hwnd, WM_APP + 7, 0, 0);
    });
    // The check runs from the box's own loop through a thread message hook of ours.
    static std::function<void()> pruefen;
    // Static, so the captureless hook function can reach it. It refers to locals of this test,
    // which are alive because it runs inside the MeldungModalZeigen call below.
    pruefen = [&] {
        gesehen = IsWindowVisible(box.Handle()) != 0;
        wchar_t buf[128] = {};
        GetWindowTextW(box.Handle(), buf, 128);
        titel = buf;
        neinSichtbar = IsWindowVisible(box.Control(L"butnNein")) != 0;
        neinAktiv = IsWindowEnabled(box.Control(L"butnNein")) != 0;
        okSichtbar = IsWindowVisible(box.Control(L"butnOK")) != 0;
        SetWindowTextW(edit, L"0000002500");
        HWND ok = box.Control(L"butnOK");
        // Without this click the modal call would never return.
        PostMessageW(box.Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(ok), BN_CLICKED), reinterpret_cast<LPARAM>(ok));
    };
    // Hooks this thread only, so no module handle is needed.
    HHOOK hook = SetWindowsHookExW(
        WH_GETMESSAGE,
        [](int code, WPARAM wp, LPARAM lp) -> LRESULT {
            auto* m = reinterpret_cast<MSG*>(lp);
            // Only a message being taken off the queue counts; one merely peeked at would be seen
            // again.
            if (code >= 0 && wp == PM_REMOVE && m->message == WM_APP + 7 && pruefen) {
                // Moved out and cleared before the call, so the check runs once, even if it leads
                // to further messages passing through the hook.
                auto f = pruefen;
                pruefen = nullptr;
                f();
            }
            return CallNextHookEx(nullptr, code, wp, lp);
        },
        nullptr, GetCurrentThreadId());
    MeldungModalZeigen(L"TimeCode ändern", L"Geben Sie den neuen TimeCode für die markierten Befehle an:", L"", antwort,
                       L"0000000000", L"", true, true, false, false, true, 200, 400, -1, -1);
    UnhookWindowsHookEx(hook);
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(titel, L"TimeCode ändern");
    EXPECT_FALSE(neinSichtbar);
    EXPECT_FALSE(neinAktiv);
    EXPECT_TRUE(okSichtbar);
    EXPECT_EQ(antwort, L"Ok");
    // The answer tells only which button was pressed; the typed text is fetched separately and
    // outlives the closing of the box.
    EXPECT_EQ(LetzteMeldungEingabe(), L"0000002500");
}

TEST(MeldungFenster, MissingOrBrokenPictureIsHidden) {
    KleineFensterErstellen();
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // This file exists and begins with a bitmap's "BM" but holds no valid header; the second name
    // in the loop does not exist. Neither may stop the box from opening and being answered.
    std::wstring kaputt = std::wstring(temp) + L"tx_kaputt.bmp";
    HANDLE f = CreateFileW(kaputt.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD n = 0;
    WriteFile(f, "BMnonsense", 10, &n, nullptr);
    CloseHandle(f);
    for (const std::wstring& bild : {kaputt, std::wstring(temp) + L"tx_gibt_es_nicht.bmp"}) {
        TformMeldungTavolex& box = MeldungFenster();
        Vormerken(box, Aktion::KlickOK);
        std::wstring antwort;
        MeldungModalZeigen(L"Bild", L"Text", bild, antwort, L"", L"", false, true, false, false, false, 200, 400, 10,
                           10);
        EXPECT_EQ(antwort, L"Ok");
        EXPECT_FALSE(IsWindowVisible(box.Control(L"imgeBild")));
    }
    DeleteFileW(kaputt.c_str());
}

TEST(FehlerFenster, ListsProblemsInOrderUnderThePlace) {
    KleineFensterErstellen();
    TformFehlerMeldungTavolex& f = FehlerFenster();
    // The window is shared, so lines from an earlier use would otherwise be counted below.
    f.Leeren();
    f.ZeileHinzufuegen(L"Sie müssen die Länge des Intervalls als ganzzahligen (Integer) Wert eingeben.");
    f.ZeileHinzufuegen(L"Zweites Problem");
    f.OrtSetzen(L"Editor");
    HWND ok = f.Control(L"butnOK");
    // Queued first, because FehlerMeldungAnzeigen does not return until the box is closed.
    PostMessageW(f.Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(ok), BN_CLICKED), reinterpret_cast<LPARAM>(ok));
    FehlerMeldungAnzeigen(nullptr);
    EXPECT_FALSE(IsWindowVisible(f.Handle()));
    // Closing the window keeps its lines; they can still be read in the order they were added.
    auto zeilen = f.Zeilen();
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0], L"Sie müssen die Länge des Intervalls als ganzzahligen (Integer) Wert eingeben.");
    EXPECT_EQ(zeilen[1], L"Zweites Problem");
    EXPECT_EQ(f.Text(L"lablFehlerOrt"), L"Editor");
    wchar_t caption[64] = {};
    GetWindowTextW(f.Handle(), caption, 64);
    EXPECT_STREQ(caption, L"Tavolex II - Fehlermeldung");
}

TEST(Hinweis, FadesOutAndIsLogged) {
    Prg().Protokoll.Aktiv = true;
    // Keeps the log in memory, where the test can search it.
    Prg().Protokoll.DirektSchreiben = false;
    Prg().Protokoll.Speicher.clear();
    Prg().HinweiseWiedergabe = true;
    HinweisAnzeigen(L"Tavolex - Wiedergabe", L"Makro gestartet", false);
    TformHinweisTavolex& h = HinweisFenster();
    ASSERT_TRUE(IsWindowVisible(h.Handle()));
    BYTE alpha = 0;
    DWORD flags = 0;
    GetLayeredWindowAttributes(h.Handle(), nullptr, &alpha, &flags);
    // 255 is fully opaque, 0 invisible.
    EXPECT_EQ(alpha, 255);
    // Bottom right of the work area.
    RECT wa, wr;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &wa, 0);
    GetWindowRect(h.Handle(), &wr);
    EXPECT_EQ(wr.right, wa.right - wa.left);
    EXPECT_EQ(wr.bottom, wa.bottom - wa.top);
    // Still fully there after one second, fading after three, gone after seven.
    PumpFor(1000);
    GetLayeredWindowAttributes(h.Handle(), nullptr, &alpha, &flags);
    EXPECT_EQ(alpha, 255);
    PumpFor(2000);
    GetLayeredWindowAttributes(h.Handle(), nullptr, &alpha, &flags);
    EXPECT_LT(alpha, 255);
    EXPECT_TRUE(IsWindowVisible(h.Handle()));
    // With the three seconds already passed, the hint has until about the eighth second to
    // disappear.
    EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(h.Handle()); }, 5000));
    // Title and text are joined by "\n\r", in that order; a search with "\r\n" would find nothing.
    EXPECT_NE(Prg().Protokoll.Speicher.find(L"Tavolex - Wiedergabe\n\rMakro gestartet"), std::wstring::npos)
        << std::string(Prg().Protokoll.Speicher.begin(), Prg().Protokoll.Speicher.end());

    // Playback hints off: logged, not shown; shown when it must be.
    Prg().HinweiseWiedergabe = false;
    // The window had already faded away, so the check that follows shows that this call did not
    // bring it back.
    HinweisAnzeigen(L"Tavolex - Wiedergabe", L"leise", false);
    EXPECT_FALSE(IsWindowVisible(h.Handle()));
    EXPECT_NE(Prg().Protokoll.Speicher.find(L"leise"), std::wstring::npos);
    // The last argument forces the hint to show although playback hints are off.
    HinweisAnzeigen(L"Tavolex - Wiedergabe", L"laut", true);
    EXPECT_TRUE(IsWindowVisible(h.Handle()));
    HinweisAusblenden();
    EXPECT_FALSE(IsWindowVisible(h.Handle()));
    // Prg() outlives the test, so the setting is put back.
    Prg().HinweiseWiedergabe = true;
}

// The test hands the callback message straight to the icon instead of sending it through the host
// window, whose procedure is only DefWindowProcW.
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
    // 2 stands here for no recording under way; further down, 0 makes the same click stop a
    // recording instead of opening the menu.
    Prg().Aufnahme.AufnahmeStatus = 2;
    TformMenueTavolex& menue = MenueFenster();
    menue.Hide();
    // The arguments follow the notification area's callback: the icon's id in wParam, the mouse
    // message in lParam.
    EXPECT_TRUE(icon.Nachricht(kCallback, 1, WM_LBUTTONDOWN));
    EXPECT_TRUE(IsWindowVisible(menue.Handle()));
    EXPECT_EQ(menue.CategoryButtons().Model().CategoryAt(0)->buttons.size(), 10u);
    // The caption names what a click will do, not the present state: active hotkeys are offered as
    // "deaktivieren".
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
    // These stand in for the real recorder and editor and only note the call. AufnahmeStatus
    // therefore stays 0 after the first stop, and the second click below meets a running recording
    // again.
    icon.Verbindung().AufnahmeStoppen = [&](int n) { verworfen = n; };
    icon.Verbindung().LetzteAufnahmeLaden = [&] { ++geladen; };
    // The recording is opened after stopping because there is no target file and it is not a quick
    // one; both conditions are set explicitly.
    Prg().Aufnahme.Zieldatei.clear();
    Prg().Aufnahme.IstSchnelleAufnahme = 0;
    icon.Verbindung().KlicksAufnehmen = [] { return true; };
    Prg().Aufnahme.AufnahmeStatus = 0;
    icon.Nachricht(kCallback, 1, WM_LBUTTONDOWN);
    // With KlicksAufnehmen answering true, the stop is handed 1.
    EXPECT_EQ(verworfen, 1);
    EXPECT_EQ(geladen, 1) << "a recording without a target file opens in the editor";
    EXPECT_FALSE(IsWindowVisible(menue.Handle()));
    // A quick recording is not opened.
    Prg().Aufnahme.IstSchnelleAufnahme = 1;
    // The count stays at 1 although this click stops too: a quick recording is not loaded, even
    // without a target file.
    icon.Nachricht(kCallback, 1, WM_LBUTTONDOWN);
    EXPECT_EQ(geladen, 1);
    Prg().Aufnahme.IstSchnelleAufnahme = 0;
    Prg().Aufnahme.AufnahmeStatus = 2;

    // Moving the mouse over the icon brings its hint text up to date; with nothing playing, both
    // counts are 0.
    icon.TrayIconMouseMove();
    EXPECT_EQ(icon.Hinweis(), L"Tavolex II\r\n\r\nWiedergaben (0)\r\ndavon pausiert (0)");
    DestroyWindow(host);
}

}  // namespace
}  // namespace tx::shell
