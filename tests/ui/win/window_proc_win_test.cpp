// Replacement window procedures: handlers in front of a window's own procedure, in order, on the
// window's own data; put on twice, taken off again, and gone with the window, also when a handler
// destroys its own window or takes itself off while it runs.
#include "ui/window_proc_win.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace tx::ui {
namespace {

constexpr UINT kFrage = WM_APP + 1;       // the window's own procedure answers 42
constexpr UINT kZerstoeren = WM_APP + 2;  // handler "zerstoert" destroys the window, then passes it on
constexpr UINT kAbnehmen = WM_APP + 3;    // handler "nimmt ab" takes itself off, then passes it on

// Who saw what, in order: "name:message".
std::vector<std::string> gSpur;

void Notieren(const char* wer, UINT msg) {
    if (msg == kFrage || msg == kZerstoeren || msg == kAbnehmen || msg == WM_NCDESTROY)
        gSpur.push_back(std::string(wer) + ":" + (msg == kFrage ? "frage" : msg == kZerstoeren ? "zerstoeren"
                                                                       : msg == kAbnehmen      ? "abnehmen"
                                                                                               : "ncdestroy"));
}

LRESULT CALLBACK EigeneProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    Notieren("eigen", msg);
    if (msg == kFrage) return 42;
    return DefWindowProcW(h, msg, wp, lp);
}

// Notes its data's name and passes the message on.
LRESULT Weiter(const ProcMessage& m) {
    Notieren(static_cast<const char*>(m.data), m.msg);
    return m.CallNext();
}

// The same as Weiter, for a second handler on a window (counting keeps the two functions apart).
int gWeiter2 = 0;
LRESULT Weiter2(const ProcMessage& m) {
    ++gWeiter2;
    Notieren(static_cast<const char*>(m.data), m.msg);
    return m.CallNext();
}

// Answers kFrage itself.
LRESULT Schlucken(const ProcMessage& m) {
    Notieren("schluckt", m.msg);
    if (m.msg == kFrage) return 7;
    return m.CallNext();
}

LRESULT Zerstoerer(const ProcMessage& m) {
    Notieren("zerstoert", m.msg);
    if (m.msg == kZerstoeren) DestroyWindow(m.hwnd);
    return m.CallNext();
}

LRESULT Abnehmer(const ProcMessage& m) {
    Notieren("nimmt ab", m.msg);
    if (m.msg == kAbnehmen) RestoreProc(m.hwnd, Abnehmer);
    return m.CallNext();
}

class Ersatzprozedur : public ::testing::Test {
protected:
    void SetUp() override {
        static bool registriert = false;
        if (!registriert) {
            WNDCLASSW wc{};
            wc.lpfnWndProc = EigeneProc;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.lpszClassName = L"TxErsatzprozedurTest";
            ASSERT_TRUE(RegisterClassW(&wc));
            registriert = true;
        }
        fenster = CreateWindowExW(0, L"TxErsatzprozedurTest", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(fenster, nullptr);
        gSpur.clear();
    }
    void TearDown() override {
        if (IsWindow(fenster)) DestroyWindow(fenster);
    }
    WNDPROC Prozedur() const { return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(fenster, GWLP_WNDPROC)); }
    std::vector<std::string> Frage(LRESULT erwartet) {
        gSpur.clear();
        EXPECT_EQ(SendMessageW(fenster, kFrage, 0, 0), erwartet);
        return gSpur;
    }

    HWND fenster = nullptr;
};

using Spur = std::vector<std::string>;

TEST_F(Ersatzprozedur, HandlersSeeMessagesNewestFirstThenTheOwnProcedureAnswers) {
    char a[] = "a", b[] = "b";
    ASSERT_TRUE(ReplaceProc(fenster, Weiter, a));
    EXPECT_EQ(Frage(42), (Spur{"a:frage", "eigen:frage"}));
    ASSERT_TRUE(ReplaceProc(fenster, Weiter2, b));
    EXPECT_EQ(Frage(42), (Spur{"b:frage", "a:frage", "eigen:frage"}));
    // A handler that answers itself keeps the message from those below it.
    ASSERT_TRUE(ReplaceProc(fenster, Schlucken, nullptr));
    EXPECT_EQ(Frage(7), (Spur{"schluckt:frage"}));
}

TEST_F(Ersatzprozedur, PutOnTwiceTheHandlerKeepsItsPlaceAndTakesTheNewData) {
    char a[] = "a", neu[] = "neu", b[] = "b";
    ASSERT_TRUE(ReplaceProc(fenster, Weiter, a));
    ASSERT_TRUE(ReplaceProc(fenster, Weiter2, b));
    // Put on again it must not call itself as the procedure it replaced.
    ASSERT_TRUE(ReplaceProc(fenster, Weiter, neu));
    EXPECT_EQ(Frage(42), (Spur{"b:frage", "neu:frage", "eigen:frage"}));
    // Taken off once, it is gone; the window has its own procedure back with the last one.
    EXPECT_TRUE(RestoreProc(fenster, Weiter));
    EXPECT_FALSE(HasProc(fenster, Weiter));
    EXPECT_EQ(Frage(42), (Spur{"b:frage", "eigen:frage"}));
    EXPECT_TRUE(RestoreProc(fenster, Weiter2));
    EXPECT_EQ(Prozedur(), EigeneProc);
    EXPECT_EQ(Frage(42), (Spur{"eigen:frage"}));
    EXPECT_FALSE(RestoreProc(fenster, Weiter2));
}

TEST_F(Ersatzprozedur, TakingOffTheLowerHandlerKeepsTheUpperOne) {
    char a[] = "a", b[] = "b";
    ASSERT_TRUE(ReplaceProc(fenster, Weiter, a));
    ASSERT_TRUE(ReplaceProc(fenster, Weiter2, b));
    EXPECT_TRUE(RestoreProc(fenster, Weiter));
    EXPECT_NE(Prozedur(), EigeneProc);
    EXPECT_EQ(Frage(42), (Spur{"b:frage", "eigen:frage"}));
}

// Another procedure put in front of ours after it: taking our handler off must not cut it out.
WNDPROC gUnter = nullptr;
LRESULT CALLBACK FremdeProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    Notieren("fremd", msg);
    return CallWindowProcW(gUnter, h, msg, wp, lp);
}

TEST_F(Ersatzprozedur, AProcedurePutInFrontLaterStaysWhenTheHandlerGoes) {
    char a[] = "a";
    ASSERT_TRUE(ReplaceProc(fenster, Weiter, a));
    gUnter = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(fenster, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FremdeProc)));
    EXPECT_EQ(Frage(42), (Spur{"fremd:frage", "a:frage", "eigen:frage"}));
    EXPECT_TRUE(RestoreProc(fenster, Weiter));
    EXPECT_EQ(Prozedur(), FremdeProc);
    EXPECT_EQ(Frage(42), (Spur{"fremd:frage", "eigen:frage"}));
    // Put on again, it stands behind the other procedure as before.
    ASSERT_TRUE(ReplaceProc(fenster, Weiter, a));
    EXPECT_EQ(Prozedur(), FremdeProc);
    EXPECT_EQ(Frage(42), (Spur{"fremd:frage", "a:frage", "eigen:frage"}));
}

TEST_F(Ersatzprozedur, DestroyedTheHandlersAndTheOwnProcedureSeeNcDestroyAndTheHandlersGo) {
    char a[] = "a", b[] = "b";
    ASSERT_TRUE(ReplaceProc(fenster, Weiter, a));
    ASSERT_TRUE(ReplaceProc(fenster, Weiter2, b));
    gSpur.clear();
    DestroyWindow(fenster);
    EXPECT_EQ(gSpur, (Spur{"b:ncdestroy", "a:ncdestroy", "eigen:ncdestroy"}));
    EXPECT_FALSE(HasProc(fenster, Weiter));
    EXPECT_FALSE(HasProc(fenster, Weiter2));
}

TEST_F(Ersatzprozedur, AHandlerDestroyingItsWindowEndsTheMessageThere) {
    char a[] = "a";
    ASSERT_TRUE(ReplaceProc(fenster, Weiter, a));
    ASSERT_TRUE(ReplaceProc(fenster, Zerstoerer, nullptr));
    gSpur.clear();
    EXPECT_EQ(SendMessageW(fenster, kZerstoeren, 0, 0), 0);
    EXPECT_FALSE(IsWindow(fenster));
    // The destruction went through every procedure; the message that caused it reaches none after it.
    EXPECT_EQ(gSpur, (Spur{"zerstoert:zerstoeren", "zerstoert:ncdestroy", "a:ncdestroy", "eigen:ncdestroy"}));
    EXPECT_FALSE(HasProc(fenster, Zerstoerer));
}

TEST_F(Ersatzprozedur, AHandlerTakingItselfOffPassesTheMessageOnToTheRest) {
    char a[] = "a";
    ASSERT_TRUE(ReplaceProc(fenster, Weiter, a));
    ASSERT_TRUE(ReplaceProc(fenster, Abnehmer, nullptr));
    gSpur.clear();
    EXPECT_EQ(SendMessageW(fenster, kAbnehmen, 0, 0), 0);
    EXPECT_EQ(gSpur, (Spur{"nimmt ab:abnehmen", "a:abnehmen", "eigen:abnehmen"}));
    EXPECT_EQ(Frage(42), (Spur{"a:frage", "eigen:frage"}));
    // The last handler taking itself off gives the window its own procedure back.
    ASSERT_TRUE(RestoreProc(fenster, Weiter));
    ASSERT_TRUE(ReplaceProc(fenster, Abnehmer, nullptr));
    gSpur.clear();
    SendMessageW(fenster, kAbnehmen, 0, 0);
    EXPECT_EQ(gSpur, (Spur{"nimmt ab:abnehmen", "eigen:abnehmen"}));
    EXPECT_EQ(Prozedur(), EigeneProc);
}

TEST_F(Ersatzprozedur, AStandardControlKeepsWorkingAndWindowsOfOtherThreadsAreRefused) {
    HWND feld = CreateWindowExW(0, L"EDIT", L"alt", WS_POPUP, 0, 0, 100, 20, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(feld, nullptr);
    char a[] = "a";
    ASSERT_TRUE(ReplaceProc(feld, Weiter, a));
    SetWindowTextW(feld, L"neu");
    wchar_t text[16]{};
    GetWindowTextW(feld, text, 16);
    EXPECT_EQ(std::wstring(text), L"neu");
    bool fremd = true;
    std::thread([&] { fremd = ReplaceProc(fenster, Weiter, a) || RestoreProc(feld, Weiter); }).join();
    EXPECT_FALSE(fremd);
    EXPECT_EQ(Prozedur(), EigeneProc);
    EXPECT_FALSE(ReplaceProc(nullptr, Weiter, a));
    DestroyWindow(feld);
    EXPECT_FALSE(HasProc(feld, Weiter));
}

}  // namespace
}  // namespace tx::ui
