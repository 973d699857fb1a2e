// The input-hook library on its own, loaded into the test program.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <utility>
#include <vector>

#include "support/prozess_win.h"
#include "support/testbin.h"
#include "hilfen_win.h"

namespace tx::shell {
namespace {

using StartWatchingFn = void(WINAPI*)(int);
using StopAllFn = void(WINAPI*)();
using StillWatchingFn = BOOLEAN(WINAPI*)();
using SetReceiverFn = BOOLEAN(WINAPI*)(HWND);
using GetReceiverFn = HWND(WINAPI*)();
using EventTimeFn = BOOLEAN(WINAPI*)(BOOLEAN, WPARAM, LPARAM, LONGLONG*);

// Points at the running test's own vector and is null otherwise, so the window procedure can reach
// a local of the test. The first number of an entry is 0 for a key and 1 for the mouse, followed
// by the message's wParam and lParam.
std::vector<std::pair<UINT, std::pair<WPARAM, LPARAM>>>* gEmpfangen = nullptr;

// RegisterWindowMessageW gives the same number for the same string throughout the session, so the
// library and this window agree on the messages by name alone. The procedure runs on the thread
// that made the window, while the test handles messages, so the vector needs no lock.
LRESULT CALLBACK Empfaenger(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    static const UINT taste = RegisterWindowMessageW(L"WATCH_KEY_EVENT");
    static const UINT maus = RegisterWindowMessageW(L"WATCH_MOUSE_EVENT");
    if ((msg == taste || msg == maus) && gEmpfangen) {
        gEmpfangen->push_back({msg == taste ? 0u : 1u, {wp, lp}});
        return 0;
    }
    return DefWindowProcW(h, msg, wp, lp);
}

// A missing export comes back as null and stays null through both casts, which is why the tests
// assert the pointers before calling them. Nothing checks that F matches the exported signature.
template <class F>
F Export(HMODULE dll, const char* name) {
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(dll, name)));
}

// A message-only window: it is never shown and takes part in no broadcast. From the second call on
// RegisterClassW fails because the class exists already; its result is ignored, and the window is
// still created from the first registration.
HWND Fenster() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = Empfaenger;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"TxHookEmpfaengerTest";
    RegisterClassW(&wc);
    return CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
}

// The input is injected system-wide, so every press needs its release, or the key stays down for
// whatever runs next.
void Taste(WORD vk, bool los) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.dwFlags = los ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &in, sizeof(in));
}

TEST(HookBibliothek, ExportsReceiverKeysMouseFilterAndUnload) {
    HMODULE dll = LoadLibraryW((test::BinDir() + L"\\Tavolex_II.dll").c_str());
    ASSERT_NE(dll, nullptr);
    auto start = Export<StartWatchingFn>(dll, "StartWatching");
    auto stop = Export<StartWatchingFn>(dll, "StopWatching");
    auto stopAll = Export<StopAllFn>(dll, "StopAll");
    auto still = Export<StillWatchingFn>(dll, "StillWatching");
    auto setzen = Export<SetReceiverFn>(dll, "SetReceiver");
    auto lesen = Export<GetReceiverFn>(dll, "GetReceiver");
    ASSERT_TRUE(start && stop && stopAll && still && setzen && lesen);

    std::vector<std::pair<UINT, std::pair<WPARAM, LPARAM>>> empfangen;
    gEmpfangen = &empfangen;
    HWND w1 = Fenster(), w2 = Fenster();
    ASSERT_TRUE(w1 && w2);
    // The first receiver keeps its place as long as its window exists; w2 is refused and
    // GetReceiver still names w1.
    EXPECT_TRUE(setzen(w1));
    EXPECT_FALSE(setzen(w2));  // w1 still exists
    EXPECT_EQ(lesen(), w1);
    EXPECT_FALSE(still());
    start(0);
    start(1);
    EXPECT_TRUE(still());

    // An injected key arrives as it was sent, press then release; generic Shift as the left one.
    Taste('A', false);
    Taste('A', true);
    Taste(VK_SHIFT, false);
    Taste(VK_SHIFT, true);
    // The messages wait in this thread's queue until they are handled here; checking `empfangen`
    // without this wait would find it empty.
    Warten(300);
    std::vector<std::pair<WPARAM, LPARAM>> tasten;
    for (const auto& e : empfangen)
        if (e.first == 0) tasten.push_back(e.second);
    // wParam is the virtual key and lParam 1 for a press, 0 for a release. VK_SHIFT is sent as 16
    // and expected as 160, VK_LSHIFT.
    EXPECT_EQ(tasten, (std::vector<std::pair<WPARAM, LPARAM>>{{65, 1}, {65, 0}, {160, 1}, {160, 0}}));

    // An X button posts nothing.
    empfangen.clear();
    INPUT x[2]{};
    x[0].type = x[1].type = INPUT_MOUSE;
    x[0].mi.dwFlags = MOUSEEVENTF_XDOWN;
    x[1].mi.dwFlags = MOUSEEVENTF_XUP;
    x[0].mi.mouseData = x[1].mi.mouseData = XBUTTON1;
    SendInput(2, x, sizeof(INPUT));
    Warten(300);
    // Mouse moves may arrive meanwhile and are let through; a button message fails the test.
    for (const auto& e : empfangen)
        EXPECT_TRUE(e.first == 1 && e.second.first == WM_MOUSEMOVE) << std::hex << e.second.first;

    // Ending one of the two watches leaves the other running, so StillWatching stays true until
    // StopAll.
    stop(0);
    EXPECT_TRUE(still());
    // The second covers StopAll and FreeLibrary together: neither may hang on a hook still in use.
    const auto vorher = std::chrono::steady_clock::now();
    stopAll();
    EXPECT_FALSE(still());
    EXPECT_TRUE(FreeLibrary(dll));
    EXPECT_LT(std::chrono::steady_clock::now() - vorher, std::chrono::seconds(1));
    gEmpfangen = nullptr;
    DestroyWindow(w1);
    DestroyWindow(w2);
}

// Turns performance counter ticks into milliseconds: at 10,000,000 ticks a second, 25,000 ticks
// give 2.5.
double ZaehlerMs(LONGLONG z) {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(z) * 1000.0 / static_cast<double>(f.QuadPart);
}

double JetztMs() {
    LARGE_INTEGER z;
    QueryPerformanceCounter(&z);
    return ZaehlerMs(z.QuadPart);
}

// A receiver busy for a while still learns when each event happened; each time is given once.
TEST(HookBibliothek, EventTimeGivesWhenTheEventHappenedNotWhenItIsHandled) {
    HMODULE dll = LoadLibraryW((test::BinDir() + L"\\Tavolex_II.dll").c_str());
    ASSERT_NE(dll, nullptr);
    auto start = Export<StartWatchingFn>(dll, "StartWatching");
    auto stopAll = Export<StopAllFn>(dll, "StopAll");
    auto setzen = Export<SetReceiverFn>(dll, "SetReceiver");
    auto zeit = Export<EventTimeFn>(dll, "EventTime");
    ASSERT_TRUE(start && stopAll && setzen && zeit);
    std::vector<std::pair<UINT, std::pair<WPARAM, LPARAM>>> empfangen;
    gEmpfangen = &empfangen;
    HWND w = Fenster();
    ASSERT_TRUE(setzen(w));
    start(0);

    std::vector<std::pair<double, double>> gesendet;  // before and after each SendInput
    for (bool los : {false, true}) {
        const double vor = JetztMs();
        Taste('B', los);
        gesendet.push_back({vor, JetztMs()});
        // Sleep instead of Warten keeps the messages queued, so the release is handled at least
        // 150 ms after it was sent. A time taken at handling would miss the 20 ms allowance below.
        Sleep(150);  // the receiver does not handle anything meanwhile
    }
    Warten(300);
    std::vector<std::pair<WPARAM, LPARAM>> tasten;
    for (const auto& e : empfangen)
        if (e.first == 0) tasten.push_back(e.second);
    ASSERT_EQ(tasten, (std::vector<std::pair<WPARAM, LPARAM>>{{66, 1}, {66, 0}}));
    const double behandelt = JetztMs();
    for (size_t i = 0; i < tasten.size(); ++i) {
        LONGLONG z = 0;
        ASSERT_TRUE(zeit(FALSE, tasten[i].first, tasten[i].second, &z)) << i;
        EXPECT_GE(ZaehlerMs(z), gesendet[i].first - 2) << i;
        EXPECT_LE(ZaehlerMs(z), gesendet[i].second + 20) << i << " handled " << behandelt - ZaehlerMs(z) << " ms later";
    }
    LONGLONG z = 0;
    // The loop has already fetched the release of key 66, so asking again fails. The next call
    // asks for a mouse event, which was not watched, and the last passes no place for the result.
    EXPECT_FALSE(zeit(FALSE, 66, 0, &z));  // already given
    EXPECT_FALSE(zeit(TRUE, WM_LBUTTONDOWN, 0, &z));
    EXPECT_FALSE(zeit(FALSE, 66, 0, nullptr));

    setzen(nullptr);
    stopAll();
    EXPECT_TRUE(FreeLibrary(dll));
    gEmpfangen = nullptr;
    DestroyWindow(w);
}

}  // namespace
}  // namespace tx::shell
