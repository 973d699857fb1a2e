// Macro windows with real messages: two macros talk through a registered
// message, a clipboard change and a window title end waits, and a stop ends a
// wait at once.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>

#include "interpreter/win32/platform_win.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/kern/prg.h"
#include "interpreter/werte/text.h"
#include "interpreter/kern/wiedergabe.h"
#include "interpreter/makrozeile.h"
#include "interpreter/win/makro_umgebung_win.h"
#include "support/testbin.h"

namespace tx::interpreter {

namespace {

class MakroFenster : public MakroUmgebung {
protected:
    std::wstring ordner;

    void SetUp() override {
        ordner = tx::test::TempDir(L"makrofenster");
        UmgebungAufbauen(ordner);
        TPrg& prg = Prg();
        const wchar_t* namen[] = {nullptr, L"Tavolex_KXHotKeysMsgID", L"MSG_TavolexSperrListe"};
        // Index 0 has no name and stays untouched; the names stand at the indices their message
        // numbers take in Nachrichten.
        for (int i = 1; i <= 2; ++i) prg.Nachrichten[static_cast<size_t>(i)] = RegisterWindowMessageW(namen[i]);
    }

    void TearDown() override {
        // The macros are stopped before the environment they run in is taken down.
        LaufendeMakrosStoppen();
        UmgebungAbbauen();
    }

    int Starten(const std::wstring& name, const std::vector<std::wstring>& quelle) {
        // Every macro here gets the two variables ·a· and ·b·. The result is its slot; the tests
        // take a negative one as a failed start.
        return MakroSchreibenUndStarten(ordner + name, {L"\u00B7a\u00B7", L"\u00B7b\u00B7"}, quelle);
    }

    static bool Wartet(int slot) {
        return Pumpen([slot] { return MakroWartet(slot); }, 5000);
    }
};

// Macro b passes through three waits in turn, and each must be ended by its own event: the message
// with first parameter 7, the clipboard change, then the window title. The values left in ·b· and
// ·a· show which waits are already over.
TEST_F(MakroFenster, NachrichtZwischenablageUndFensterBeendenIhreWarten) {
    const std::wstring fensterTitel = L"Tavolex Testfenster Warte";
    const int b = Starten(
        L"b.kx2", {Z(L"Pause_Nachricht(\u2039KX_Test_Hallo\u203A" + T + L"\u00ABP1 vergleichen\u00BB" + T +
                     L"\u20397\u203A" + T + L"\u00ABP2 speichern\u00BB" + T + L"\u00B7b\u00B7)"),
                   Z(L"Pause_Zwischenablage(\u00B7a\u00B7)"),
                   Z(L"Pause_Fenster(\u00ABFenster im Vordergrund\u00BB" + T + L"\u00ABTitel\u00BB" + T + L"\u2039" +
                     fensterTitel + L"\u203A" + T + L"\u00ABNein\u00BB" + T + L"\u00ABNein\u00BB)")});
    ASSERT_GE(b, 0);
    ASSERT_TRUE(Wartet(b));

    // Builds a one-line macro that sends the message to b with the given first parameter and -5 as
    // the second. The target is written B.KX2 although the file is b.kx2, so finding it must not
    // depend on case.
    auto senden = [&](const wchar_t* name, int p1) {
        return Starten(name, {Z(L"Makro_Nachricht(\u2039" + ordner + L"B.KX2\u203A" + T + L"\u2039KX_Test_Hallo\u203A" +
                                T + L"\u2039" + std::to_wstring(p1) + L"\u203A" + T + L"\u2039-5\u203A" + T +
                                L"\u2039Send\u203A" + T + L"\u2039100\u203A)")});
    };
    // A first parameter other than the awaited 7 leaves the wait in force.
    const int a1 = senden(L"a1.kx2", 8);
    ASSERT_TRUE(Beendet(a1));
    // Gives a wrongly accepted message 200 ms to take effect before the wait is checked.
    Pumpen([] { return false; }, 200);
    EXPECT_TRUE(MakroWartet(b));
    const int a2 = senden(L"a2.kx2", 7);
    ASSERT_TRUE(Beendet(a2));

    // Now on the clipboard wait, which ended the message wait with lParam stored.
    ASSERT_TRUE(Pumpen([&] { return MakroWartet(b) && Wert(b, L"\u00B7b\u00B7") == L"-5"; }, 5000));
    Pumpen([] { return false; }, 150);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    const wchar_t text[] = L"Zwischenablage";
    // The clipboard requires movable memory. The size includes the terminator: 15 characters of
    // two bytes, 30 in all.
    HGLOBAL speicher = GlobalAlloc(GMEM_MOVEABLE, sizeof text);
    memcpy(GlobalLock(speicher), text, sizeof text);
    GlobalUnlock(speicher);
    // Once this succeeds the memory belongs to the system, so it is not freed here.
    SetClipboardData(CF_UNICODETEXT, speicher);
    CloseClipboard();
    // The format list names the formats as «Formate lesen» does: a line "UNICODETEXT", not "CF_UNICODETEXT".
    auto formatZeile = [&](const std::wstring& name) {
        // Line breaks around both texts make only a whole line match: "UNICODETEXT" is not found
        // within "CF_UNICODETEXT", and the first and last lines match too.
        return (L"\r\n" + Wert(b, L"\u00B7a\u00B7") + L"\r\n").find(L"\r\n" + name + L"\r\n") != std::wstring::npos;
    };
    ASSERT_TRUE(Pumpen([&] { return formatZeile(L"UNICODETEXT"); }, 5000))
        << std::string(Wert(b, L"\u00B7a\u00B7").begin(), Wert(b, L"\u00B7a\u00B7").end());
    EXPECT_EQ(Wert(b, L"\u00B7a\u00B7").find(L"CF_"), std::wstring::npos);

    // The window wait polls until a window with the title is in front.
    Pumpen([] { return false; }, 700);
    // The macro must still be running while no such window exists; otherwise its end below would
    // prove nothing about the title.
    EXPECT_NE(Prg().Wiedergabe.Slot(b)->StatusLesen(), 2);
    HWND fenster = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", fensterTitel.c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10,
                                   10, 200, 100, nullptr, nullptr, nullptr, nullptr);
    SetForegroundWindow(fenster);
    EXPECT_TRUE(Beendet(b));
    DestroyWindow(fenster);
}

TEST_F(MakroFenster, StoppBeendetEineZwischenablageWarteSofort) {
    // The five-minute pause after the clipboard wait catches a stop that ends only the wait: the
    // macro would then go on into the pause and miss the limit of one second.
    const int b = Starten(L"c.kx2", {Z(L"Pause_Zwischenablage(\u00B7a\u00B7)"),
                                     Z(L"Pause_Intervall(\u20395\u203A" + T + L"\u00ABMinuten\u00BB)")});
    ASSERT_TRUE(Wartet(b));
    // A steady clock is not affected when the system time is set during the measurement.
    const auto vorher = std::chrono::steady_clock::now();
    WiedergabeStoppen(ordner + L"c.kx2");
    ASSERT_TRUE(Beendet(b));
    EXPECT_LT(std::chrono::steady_clock::now() - vorher, std::chrono::seconds(1));
}

}  // namespace

}  // namespace tx::interpreter
