/*
 * Runs the shared message box through its own modal loop and checks the answer it hands back. The
 * call blocks until the box closes, so each test arranges its input beforehand: as a posted
 * message, or through a timer and a message hook when the box must be inspected while it is up.
 * Afterwards the tests read the answer, the typed input and the state of the controls.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shell/fenster/formfehlermeldung_win.h"
#include "shell/fenster/formmeldung_win.h"
#include "shell/basis/nachfrage.h"
#include "shell/start/programmfenster_win.h"

namespace tx::shell {

namespace {

enum class Aktion { KlickJa, KlickNein, KlickOK, KlickAbbrechen, Enter, Esc, Schliessen };

// Queues the action so that the box's own modal loop meets it once the box is shown.
void Vormerken(TformMeldungTavolex& box, Aktion a) {
    // Imitates the notification a real button sends, with the control's id and handle. It is
    // posted because a sent message would be handled before the box is shown.
    auto klick = [&](const wchar_t* name) {
        HWND b = box.Control(name);
        PostMessageW(box.Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(b), BN_CLICKED), reinterpret_cast<LPARAM>(b));
    };
    switch (a) {
        case Aktion::KlickJa: klick(L"butnJa"); break;
        case Aktion::KlickNein: klick(L"butnNein"); break;
        case Aktion::KlickOK: klick(L"butnOK"); break;
        case Aktion::KlickAbbrechen: klick(L"butnAbbrechen"); break;
        // Sent to the box and not to a button, so the box itself has to find the button that Enter
        // stands for.
        case Aktion::Enter: PostMessageW(box.Handle(), WM_KEYDOWN, VK_RETURN, 0); break;
        case Aktion::Esc: PostMessageW(box.Handle(), WM_KEYDOWN, VK_ESCAPE, 0); break;
        case Aktion::Schliessen: PostMessageW(box.Handle(), WM_CLOSE, 0, 0); break;
    }
}

TEST(MeldungFenster, AnswersEachButtonEnterAndEsc) {
    FensterDiensteEinrichten();
    // With a list of choices, OK answers with the chosen line, here the first, "Eins", instead of
    // "Ok". Closing answers "Abbrechen" even where that button is not shown.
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
        Vormerken(box, c.aktion);
        std::wstring antwort;
        MeldungModalZeigen(L"Zeilen löschen", L"Sollen die ausgewählten Zeilen gelöscht werden?", L"", antwort, L"",
                           c.auswahl, c.abbrechen, c.ok, c.nein, c.ja, false, 200, 400, -1, -1);
        EXPECT_EQ(antwort, c.antwort) << static_cast<int>(c.aktion);
        EXPECT_FALSE(IsWindowVisible(box.Handle()));
    }
}

TEST(MeldungFenster, ButtonsNotAskedForAreHiddenAndDisabledAndInputIsKept) {
    FensterDiensteEinrichten();
    TformMeldungTavolex& box = MeldungFenster();
    // While the box is up, look at it, type into the input field, then press OK.
    PostMessageW(box.Handle(), WM_NULL, 0, 0);
    bool gesehen = false;
    std::wstring titel;
    bool neinSichtbar = true, neinAktiv = true, okSichtbar = false;
    std::wstring antwort;
    HWND edit = box.Control(L"editEingabe");
    // The timer fires only once messages are being pumped, which happens inside the box's loop. It
    // ends itself after one tick and posts the message that the hook waits for.
    SetTimer(box.Handle(), 77, 50, [](HWND hwnd, UINT, UINT_PTR id, DWORD) {
        KillTimer(hwnd, id);
        PostMessageW(hwnd, WM_APP + 7, 0, 0);
    });
    // The check runs from the box's own loop through a thread message hook of ours.
    static std::function<void()> pruefen;
    // Static, because a hook procedure cannot capture anything. It refers to locals of this test,
    // so it may run only while the test is still inside the modal call.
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
        PostMessageW(box.Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(ok), BN_CLICKED), reinterpret_cast<LPARAM>(ok));
    };
    HHOOK hook = SetWindowsHookExW(
        WH_GETMESSAGE,
        [](int code, WPARAM wp, LPARAM lp) -> LRESULT {
            auto* m = reinterpret_cast<MSG*>(lp);
            // The hook also sees messages that are merely peeked at and stay in the queue;
            // PM_REMOVE limits the check to the moment the message is taken out.
            if (code >= 0 && wp == PM_REMOVE && m->message == WM_APP + 7 && pruefen) {
                // Copied and cleared before the call, so the check runs once even if more messages
                // arrive while it is working.
                auto f = pruefen;
                pruefen = nullptr;
                f();
            }
            return CallNextHookEx(nullptr, code, wp, lp);
        },
        nullptr, GetCurrentThreadId());
    MeldungModalZeigen(L"TimeCode ändern", L"Geben Sie den neuen TimeCode für die markierten Befehle an:", L"", antwort,
                       L"0000000000", L"", true, true, false, false, true, 200, 400, -1, -1);
    // Removed as soon as the box is closed, or the hook would go on seeing the messages of later
    // tests on this thread.
    UnhookWindowsHookEx(hook);
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(titel, L"TimeCode ändern");
    EXPECT_FALSE(neinSichtbar);
    EXPECT_FALSE(neinAktiv);
    EXPECT_TRUE(okSichtbar);
    EXPECT_EQ(antwort, L"Ok");
    // The input started as "0000000000", so this value can only come from the text set while the
    // box was up.
    EXPECT_EQ(LetzteMeldungEingabe(), L"0000002500");
}

TEST(MeldungFenster, MissingOrBrokenPictureIsHidden) {
    FensterDiensteEinrichten();
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    std::wstring kaputt = std::wstring(temp) + L"tx_kaputt.bmp";
    HANDLE f = CreateFileW(kaputt.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD n = 0;
    // The file starts with the bitmap mark "BM" but has no usable header after it, so it can be
    // opened but not loaded as a picture.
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

}  // namespace
}  // namespace tx::shell
