// Bad numbers in the window and mouse commands against the real window system: every line returns at
// once, asks for no absurd bitmap, and leaves the window it names alive with a sane rectangle.

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>

#include "echte_fenster_makro.h"
#include "interpreter/win/fenster_testfenster.h"
#include "interpreter/win32/fensterroutinen_win.h"
#include "support/makrozeilen.h"

namespace tx::interpreter {

namespace {

using tx::test::Kw;
using tx::test::Lit;
using tx::test::Zahl;
using tx::test::Zeile;

class Robustheit : public EchteFensterMakro {
protected:
    // Runs one line and checks that it returned at once: a line that waited for a time made of its bad
    // numbers (65536 or more milliseconds, or without end) takes far longer than a busy machine adds.
    void Schnell(Befehlskoerper befehl, const std::wstring& zeile) {
        const auto start = std::chrono::steady_clock::now();
        befehl(t, zeile);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10))
            << std::string(zeile.begin(), zeile.end());
    }
};

const std::int64_t kBoese[] = {-1, 0, 2147483647, -2147483647 - 1, 65536, -99999};

TEST_F(Robustheit, BadNumbersInWindowAndMouseLinesReturnAtOnceAndHarmNothing) {
    FensterThread ft;
    const HWND f = ft.Fenster(L"Robustheit", 50, 60, 200, 150, RGB(10, 200, 30));
    const std::wstring h = Zahl(HandleAusFenster(f));
    for (std::int64_t n : kBoese) {
        SCOPED_TRACE(n);
        const std::wstring z = Zahl(n);
        for (const std::wstring& fenster : {h, Zahl(0), z}) {
            Schnell(Befehl_FarbePruefen, Zeile(L"FarbePr\u00FCfen", {fenster, z, z, ErgebnisVar}));
            if (n == 2147483647 || n == -2147483647 - 1 || n == -99999) {
                EXPECT_EQ(Ergebnis().Wert, L"-1") << "a point off every screen has no colour";
            }
            for (const auto& [x, b] : {std::pair{z, Zahl(5)}, std::pair{Zahl(0), z}}) {
                Schnell(Befehl_BildschirmFoto, Zeile(L"BildschirmFoto", {fenster, Kw(L"Ja"), x, x, b, b, ErgebnisVar}));
                const Pixelbild& bild = Ergebnis().Bild;
                EXPECT_LE(std::int64_t{bild.Breite} * bild.Hoehe, std::int64_t{1} << 28);
            }
            Schnell(Befehl_Maus_Position_Setzen, Zeile(L"Maus_Position_Setzen", {z, z, fenster}));
            Schnell(Befehl_Maus_ScrollRad, Zeile(L"Maus_ScrollRad", {fenster, z}));
            Schnell(Befehl_Fenster_Scrollen,
                    Zeile(L"Fenster_Scrollen", {fenster, Kw(L"Seite nach unten"), n <= 0 ? z : Zahl(2)}));
        }
        for (const wchar_t* was : {L"X", L"Y", L"Breite", L"H\u00F6he", L"Transparenz", L"Fenstergr\u00F6\u00DFe"})
            Schnell(Befehl_Fenster_Anpassen, Zeile(L"Fenster_Anpassen", {h, Kw(was), z, Zahl(0), Kw(L"")}));
        Schnell(Befehl_Fenster_Anpassen, Zeile(L"Fenster_Anpassen", {h, Kw(L"Transp. Farbe"), z, z, Kw(L"")}));
        Schnell(Befehl_Fenster_Nachricht,
                Zeile(L"Fenster_Nachricht", {z, Kw(L"WM_KEYDOWN"), z, Zahl(0), Zahl(0), z, Zahl(0), Zahl(0),
                                             Kw(L"Senden"), Zahl(n < 0 ? n : 10), ErgebnisVar}));
        ASSERT_TRUE(IsWindow(f));
        RECT r{};
        ASSERT_TRUE(GetWindowRect(f, &r));
        EXPECT_LE(r.left, r.right);
        EXPECT_LE(r.top, r.bottom);
        // Back to a size and place a later round can work with.
        SetWindowPos(f, nullptr, 50, 60, 200, 150, SWP_NOZORDER | SWP_NOACTIVATE);
        SetLayeredWindowAttributes(f, 0, 255, LWA_ALPHA);
    }
    ft.Schliessen(f);
}

}  // namespace

}  // namespace tx::interpreter
