// Typing plan, mouse scaling, coordinate arguments and the relative mouse mode.

#include <gtest/gtest.h>

#include "interpreter/eingabe/eingabe_plan.h"

namespace tx::interpreter {

namespace {

using Schritt = TippSchritt;
Schritt TippTaste(int vk, int zustand) { return {Schritt::Art::Taste, vk, zustand, 0}; }
Schritt TippZeichen(wchar_t c) { return {Schritt::Art::Unicode, 0, 0, c}; }

// A US layout as far as the tests need it.
std::int16_t UsLayout(wchar_t c) {
    if (c >= L'a' && c <= L'z') return static_cast<std::int16_t>(c - L'a' + 'A');
    if (c >= L'A' && c <= L'Z') return static_cast<std::int16_t>(0x100 | c);
    if (c == L'\r') return 13;
    if (c == L'\n') return 0x020D;  // the layout's answer for a line feed: Ctrl+Enter
    if (c == L'@') return 0x0632;   // Ctrl+Alt+2 as on a German layout
    return -1;
}

// All steps for a whole text, with a marker (vk 0, state -1) for each 25 ms pause.
std::vector<Schritt> Plan(std::wstring_view text, bool pos1) {
    std::vector<Schritt> alle;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto p = ZeichenTippen(text, i, UsLayout(text[i]), pos1);
        if (p.empty()) continue;
        alle.insert(alle.end(), p.begin(), p.end());
        alle.push_back(TippTaste(0, -1));
    }
    return alle;
}
const Schritt Pause = TippTaste(0, -1);

TEST(TippPlan, Zeilenumbrueche) {
    struct Fall {
        const wchar_t* text;
        bool pos1;
        std::vector<Schritt> plan;
    };
    const Fall faelle[] = {
        // CR LF is one Enter, the line feed passed over without a pause; Home after Enter with Pos1.
        {L"ab\r\nc",
         true,
         {TippTaste('A', 2), Pause, TippTaste('B', 2), Pause, TippTaste(13, 2), TippTaste(36, 2), Pause,
          TippTaste('C', 2), Pause}},
        {L"ab\r\nc",
         false,
         {TippTaste('A', 2), Pause, TippTaste('B', 2), Pause, TippTaste(13, 2), Pause, TippTaste('C', 2), Pause}},
        // A lone line feed is a line break too, not Ctrl+Enter.
        {L"a\nb", false, {TippTaste('A', 2), Pause, TippTaste(13, 2), Pause, TippTaste('B', 2), Pause}},
        {L"\n\n", true, {TippTaste(13, 2), TippTaste(36, 2), Pause, TippTaste(13, 2), TippTaste(36, 2), Pause}},
        // A lone CR, and CR CR LF: two line breaks.
        {L"\r\r\n", false, {TippTaste(13, 2), Pause, TippTaste(13, 2), Pause}},
        {L"", false, {}},
    };
    for (const auto& f : faelle) EXPECT_EQ(Plan(f.text, f.pos1), f.plan) << f.text;
}

TEST(TippPlan, UmschalttastenUndFehlendeZeichen) {
    // Shift around an upper-case letter, pressed before and released after it.
    EXPECT_EQ(Plan(L"A", false),
              (std::vector<Schritt>{TippTaste(160, 1), TippTaste('A', 2), TippTaste(160, 0), Pause}));
    // Ctrl and Alt pressed in the order Shift, Ctrl, Alt and released in reverse.
    EXPECT_EQ(Plan(L"@", false), (std::vector<Schritt>{TippTaste(162, 1), TippTaste(164, 1), TippTaste('2', 2),
                                                       TippTaste(164, 0), TippTaste(162, 0), Pause}));
    // A character the layout lacks goes as a Unicode key event, never as Shift+Ctrl+Alt with key 255.
    EXPECT_EQ(Plan(L"\u00E4\u00DF", false),
              (std::vector<Schritt>{TippZeichen(L'\u00E4'), Pause, TippZeichen(L'\u00DF'), Pause}));
    for (std::int16_t antwort : {std::int16_t{-1}, std::int16_t{0x00FF}, std::int16_t{0x08 << 8 | 'A'}})
        EXPECT_EQ(ZeichenTippen(L"x", 0, antwort, false), (std::vector<Schritt>{TippZeichen(L'x')})) << antwort;
}

TEST(ErweiterteTasten, FesteListe) {
    for (int vk = 0; vk < 256; ++vk) {
        const bool erwartet = vk == 13 || vk == 19 || (vk >= 33 && vk <= 40) || vk == 44 || vk == 45 || vk == 46 ||
                              vk == 91 || vk == 92 || vk == 93 || vk == 111 || vk == 144 || vk == 163 || vk == 165;
        EXPECT_EQ(IstErweiterteTaste(vk), erwartet) << vk;
    }
}

TEST(MausKoordinate, Normieren) {
    struct Fall {
        std::int32_t p, groesse, n;
    };
    const Fall faelle[] = {
        {0, 1024, 1},    // 0 gives 1
        {8, 1024, 513},  // exactly 512.0 gives 513
        {1023, 1024, 65473},
        {1, 1280, 52},                // 51.2 -> 52
        {-1, 1024, -65},              // negative: integer part minus 1
        {100, 0, 0},                  // no screen size: no division by zero
        {2147483647, 1, 2147483647},  // held within 32 bits
    };
    for (const auto& f : faelle) EXPECT_EQ(MausKoordinateNormieren(f.p, f.groesse), f.n) << f.p << "/" << f.groesse;
}

TEST(MausKoordinate, RelArgumente) {
    struct Fall {
        const wchar_t* roh;
        bool modus;
        bool relativ;
        const wchar_t* rest;
    };
    const Fall faelle[] = {
        {L"rel 10", false, true, L"10"},
        {L"rel 10", true, false, L"10"},  // relative mode on: "rel " removed and ignored
        {L"10", false, false, L"10"},
        {L"Rel 10", false, false, L"Rel 10"},  // case-sensitive
        {L"10rel ", false, false, L"10"},
        {L"rel rel ", false, true, L""},
        {L"\u00B7X\u00B7", false, false, L"\u00B7X\u00B7"},
    };
    for (const auto& f : faelle) {
        const auto a = MausKoordinateZerlegen(f.roh, f.modus);
        EXPECT_EQ(a.relativZumCursor, f.relativ) << f.roh;
        EXPECT_EQ(a.rest, f.rest) << f.roh;
    }
}

TEST(MausKoordinate, RelativerModusNimmtVersatzBeimErstenMal) {
    MausRelativStand r;
    std::int32_t x = 100, y = 100;
    r.Anwenden(500, 400, x, y);  // mode off: unchanged
    EXPECT_EQ(x, 100);
    r.Schalten(true);
    r.Anwenden(500, 400, x, y);
    EXPECT_EQ(x, 500);
    EXPECT_EQ(y, 400);
    x = 150, y = 100;
    r.Anwenden(999, 999, x, y);  // the cursor no longer matters
    EXPECT_EQ(x, 550);
    EXPECT_EQ(y, 400);
    r.Schalten(true);  // switching again takes a new offset
    x = 0, y = 0;
    r.Anwenden(10, 20, x, y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
}

TEST(Woerter, TastenUndZustaende) {
    EXPECT_EQ(MausTasteAusWort(L"LINKS"), 1);
    EXPECT_EQ(MausTasteAusWort(L"MITTE"), 2);
    EXPECT_EQ(MausTasteAusWort(L"RECHTS"), 3);
    EXPECT_EQ(MausTasteAusWort(L"OBEN"), 9);
    EXPECT_EQ(MausZustandAusWort(L"UNTEN + OBEN"), 2);
    EXPECT_EQ(MausZustandAusWort(L"UNTEN"), 1);
    EXPECT_EQ(MausZustandAusWort(L"OBEN"), 0);
    EXPECT_EQ(MausZustandAusWort(L"UNTENOBEN"), 9);
    EXPECT_EQ(MausTastenCodeAusWort(L"MITTE"), 4);
    EXPECT_EQ(MausTastenCodeAusWort(L"RECHTS"), 2);
    EXPECT_EQ(MausTastenCodeAusWort(L"IRGENDWAS"), 1);
    EXPECT_EQ(TastenZustandAusWort(L"UNTEN"), 1);
    EXPECT_EQ(TastenZustandAusWort(L"OBEN"), 0);
    EXPECT_EQ(TastenZustandAusWort(L"UNTEN + OBEN"), 2);
    EXPECT_EQ(TastenZustandAusWort(L"QUATSCH"), 2);
}

}  // namespace

}  // namespace tx::interpreter
