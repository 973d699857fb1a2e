/*
 * Sends text by WM_COPYDATA from the test thread to a window on another thread and checks what
 * arrives, what is answered and when the sender gives up. The helper class runs window and message
 * loop on its own thread, so each send to it crosses threads as it would between programs. Its
 * window procedure stores the message in plain fields, which a test reads after the send has
 * returned; that return is what orders the two threads. The last two tests start no receiver: one
 * sends to handles without a window, the other calls the reader directly.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "common/protokolltext.h"
#include "common/protokolltext_win.h"

namespace tx::common {

namespace {

// A window on its own thread that records the last WM_COPYDATA it received.
class Empfaenger {
public:
    // Returns only once the window exists and its user data points back to this object, so a test
    // can send to Fenster() at once.
    explicit Empfaenger(bool haengt = false) : haengt_(haengt) {
        thread_ = std::thread([this] { Laufen(); });
        while (!bereit_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Only the creating thread may destroy a window, hence the posted WM_CLOSE. It leads to
    // WM_DESTROY and WM_QUIT, which ends the loop and lets join return; a busy receiver first
    // sleeps out its 1500 ms.
    ~Empfaenger() {
        PostMessageW(fenster_, WM_CLOSE, 0, 0);
        thread_.join();
    }
    HWND Fenster() const { return fenster_; }

    ULONG_PTR kennung = 0;
    DWORD groesse = 0;
    std::wstring text;

private:
    static LRESULT CALLBACK Prozedur(HWND h, UINT msg, WPARAM w, LPARAM l) {
        // Still null for the messages CreateWindowW itself sends; those go on to DefWindowProcW.
        auto* selbst = reinterpret_cast<Empfaenger*>(GetWindowLongPtrW(h, GWLP_USERDATA));
        // A busy receiver handles the message only after the sender has given up; inside one
        // process the data is not copied, so it must not be read then.
        if (msg == WM_COPYDATA && selbst && !selbst->haengt_) {
            const auto* daten = reinterpret_cast<const COPYDATASTRUCT*>(l);
            selbst->kennung = daten->dwData;
            selbst->groesse = daten->cbData;
            // The sender's data is valid only while the message is handled, so the text is kept in
            // the object's own string.
            selbst->text = CopyDataTextLesen(daten);
            return 4711;
        }
        if (msg == WM_CLOSE) {
            DestroyWindow(h);
            return 0;
        }
        if (msg == WM_DESTROY) {
            PostQuitMessage(0);
            return 0;
        }
        return DefWindowProcW(h, msg, w, l);
    }

    void Laufen() {
        WNDCLASSW klasse{};
        klasse.lpfnWndProc = Prozedur;
        klasse.hInstance = GetModuleHandleW(nullptr);
        klasse.lpszClassName = L"TxTestCopyDataEmpfaenger";
        // For a second instance the class already exists: this call fails and the window is
        // created from the existing class.
        RegisterClassW(&klasse);
        fenster_ = CreateWindowW(klasse.lpszClassName, L"", 0, 0, 0, 0, 0, nullptr, nullptr, klasse.hInstance, nullptr);
        SetWindowLongPtrW(fenster_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        // Set last, because this store releases the constructor, which relies on fenster_ and the
        // user data.
        bereit_ = true;
        if (haengt_) {
            // A receiver that does not answer for a while.
            Sleep(1500);
        }
        MSG msg;
        while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    }

    bool haengt_;
    std::atomic<bool> bereit_{false};
    HWND fenster_ = nullptr;
    std::thread thread_;
};

TEST(CopyData, ProtocolTextArrivesWithItsSizeAndKennung) {
    Empfaenger empfaenger;
    const std::wstring text = ProtokollTextBauen(
        {L"KXWeb_Ergebnis", L"Web_Text_Abfragen", L"Zeile 1\r\nZ\x00E4ile 2", L"\x00B7v\x00B7"}, true);
    LRESULT antwort = 0;
    ASSERT_TRUE(
        CopyDataSenden(empfaenger.Fenster(), nullptr, kProtokollKennung, text, CopyDataSendeArt::Senden, 0, &antwort));
    EXPECT_EQ(antwort, 4711);
    EXPECT_EQ(empfaenger.kennung, kProtokollKennung);
    // cbData counts bytes and includes the terminator, at 2 bytes a character.
    EXPECT_EQ(empfaenger.groesse, (text.size() + 1) * 2);
    EXPECT_EQ(empfaenger.text, text);
    const auto felder = ProtokollTextZerlegen(empfaenger.text);
    ASSERT_EQ(felder.size(), 4u);
    EXPECT_EQ(ProtokollFeldWert(felder[2]), L"Zeile 1\r\nZ\x00E4ile 2");

    ASSERT_TRUE(CopyDataSenden(empfaenger.Fenster(), nullptr, 0, L"Ausblenden", CopyDataSendeArt::Zeitlimit, 250));
    EXPECT_EQ(empfaenger.kennung, 0u);
    EXPECT_EQ(empfaenger.text, L"Ausblenden");
}

TEST(CopyData, TimeLimitedSendGivesUpOnABusyReceiver) {
    Empfaenger empfaenger(true);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(
        CopyDataSenden(empfaenger.Fenster(), nullptr, kProtokollKennung, L"x", CopyDataSendeArt::Zeitlimit, 100));
    // Well below the receiver's 1500 ms sleep, so the 100 ms limit ended the send, not an answer.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
}

TEST(CopyData, NoWindowNoSend) {
    EXPECT_FALSE(CopyDataSenden(nullptr, nullptr, kProtokollKennung, L"x"));
    EXPECT_FALSE(
        CopyDataSenden(reinterpret_cast<HWND>(static_cast<INT_PTR>(0x7FFF0)), nullptr, kProtokollKennung, L"x"));
}

TEST(CopyData, ReceiverReadsWithinCbData) {
    const wchar_t text[] = L"KXWiedergabe_Stoppen";  // the sender claims less than it holds
    COPYDATASTRUCT daten{};
    daten.dwData = kProtokollKennung;
    daten.lpData = const_cast<wchar_t*>(text);
    // 5 bytes hold two whole characters and half of a third; the half is dropped, which leaves
    // "KX".
    daten.cbData = 5;
    EXPECT_EQ(CopyDataTextLesen(&daten), L"KX");
    daten.lpData = nullptr;
    daten.cbData = 100;
    EXPECT_EQ(CopyDataTextLesen(&daten), L"");
    EXPECT_EQ(CopyDataTextLesen(static_cast<const COPYDATASTRUCT*>(nullptr)), L"");
}

}  // namespace

}  // namespace tx::common
