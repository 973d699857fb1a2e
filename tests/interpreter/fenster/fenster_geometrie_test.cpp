// Centring, moving by parent-relative coordinates, shape runs, transparency, close time-outs and the
// word tables of the window commands.

#include <gtest/gtest.h>

#include "interpreter/fenster/fenster_befehle_tabellen.h"
#include "interpreter/fenster/fenster_geometrie.h"

namespace tx::interpreter {

namespace {

TEST(Zentrieren, AufDemBildschirmGehalten) {
    const Rechteck schirm{0, 0, 1024, 768};
    struct Fall {
        Rechteck fenster, bezug;
        Punkt ziel;
    };
    const Fall faelle[] = {
        {{0, 0, 200, 100}, schirm, {412, 334}},
        {{0, 0, 201, 101}, schirm, {411, 333}},                // rounding toward zero
        {{0, 0, 300, 1000}, schirm, {362, 0}},                 // taller than the screen: top at 0
        {{0, 0, 200, 200}, {0, 600, 100, 768}, {0, 568}},      // bottom edge kept on the screen
        {{0, 0, 200, 200}, {900, 0, 1024, 100}, {824, 0}},     // right edge kept on the screen
        {{0, 0, 100, 100}, {100, 100, 300, 300}, {150, 150}},  // over a reference window
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(ZentriertePosition(f.fenster, f.bezug, 1024, 768), f.ziel)
            << f.fenster.Breite() << "x" << f.fenster.Hoehe();
    }
}

TEST(Verschieben, XUndYRelativZumAeusserenRechteckDesParents) {
    // A child read with X 30 relative to its parent's outer rectangle (frame 8 px, caption 31 px) must be
    // moved to client position 22 / -19 + Y so that writing X back moves nothing.
    const Rechteck parentAussen{100, 50, 500, 450};
    const Punkt clientUrsprung{108, 89};
    EXPECT_EQ(VerschiebeZiel(30, 60, parentAussen, true, clientUrsprung), (Punkt{22, 21}));
    // An owned top-level window is moved in screen coordinates.
    EXPECT_EQ(VerschiebeZiel(30, 60, parentAussen, false, clientUrsprung), (Punkt{130, 110}));
    // A window without parent: relative to the desktop, which starts at 0, 0.
    EXPECT_EQ(VerschiebeZiel(30, 60, Rechteck{0, 0, 1024, 768}, false, {}), (Punkt{30, 60}));
}

// Builds a 24-bit top-down bitmap row by row from 0x00BBGGRR colours, rows padded to 4 bytes.
struct Bild {
    std::int32_t breite, hoehe, schritt;
    std::vector<std::uint8_t> bytes;
    Bild(std::int32_t b, std::vector<std::vector<std::uint32_t>> zeilen)
        : breite(b),
          hoehe(static_cast<std::int32_t>(zeilen.size())),
          schritt(((b * 3 + 3) / 4) * 4),
          bytes(static_cast<std::size_t>(schritt) * zeilen.size(), 0xEE) {
        for (std::size_t y = 0; y < zeilen.size(); ++y)
            for (std::size_t x = 0; x < zeilen[y].size(); ++x) {
                std::uint8_t* p = &bytes[y * schritt + x * 3];
                p[0] = (zeilen[y][x] >> 16) & 0xFF;
                p[1] = (zeilen[y][x] >> 8) & 0xFF;
                p[2] = zeilen[y][x] & 0xFF;
            }
    }
    std::vector<Rechteck> Laeufe(std::uint32_t farbe) const {
        return FarbLaeufe(bytes.data(), breite, hoehe, schritt, farbe);
    }
};

TEST(FensterForm, LaeufeDerFarbe) {
    constexpr std::uint32_t W = 0xFFFFFF, S = 0x000000, R = 0x0000FF;
    // White, black, white with the colour white keeps exactly the middle pixel.
    EXPECT_EQ(Bild(3, {{W, S, W}}).Laeufe(W), (std::vector<Rechteck>{{0, 0, 1, 1}, {2, 0, 3, 1}}));
    // Runs to the end of the row, several rows, red told from blue by byte order.
    EXPECT_EQ(Bild(4, {{S, R, R, R}, {R, R, S, S}}).Laeufe(R), (std::vector<Rechteck>{{1, 0, 4, 1}, {0, 1, 2, 2}}));
    EXPECT_TRUE(Bild(2, {{0xFF0000, 0xFF0000}}).Laeufe(R).empty());
    // The fourth byte of the colour is ignored: "no colour" (0x1FFFFFFF) acts as white.
    EXPECT_EQ(Bild(2, {{W, S}}).Laeufe(0x1FFFFFFF), (std::vector<Rechteck>{{0, 0, 1, 1}}));
    // Degenerate input gives no runs rather than reading outside the rows.
    EXPECT_TRUE(FarbLaeufe(nullptr, 3, 1, 12, W).empty());
    EXPECT_TRUE(Bild(3, {{W, W, W}}).Laeufe(S).empty());
    const Bild b(5, {{W, W, W, W, W}});
    EXPECT_TRUE(FarbLaeufe(b.bytes.data(), 5, 1, 4, W).empty());  // stride shorter than a row
}

TEST(Transparenz, MengeUndFlags) {
    struct Fall {
        std::int32_t menge;
        bool alpha, schluessel;
        bool layered;
        int wert;
        bool alphaFlag;
    };
    const Fall faelle[] = {
        {128, true, false, true, 127, true},  {300, true, false, true, 0, true},  // above 255: fully transparent
        {0, false, false, false, 255, false},  // neither flag: the layered style goes
        {-5, true, false, false, 255, false},  // negative: opaque and the alpha flag cleared
        {0, false, true, true, 255, false},    // colour key alone
    };
    for (const auto& f : faelle) {
        const auto t = TransparenzBerechnen(f.menge, f.alpha, f.schluessel);
        EXPECT_EQ(t.layered, f.layered) << f.menge;
        EXPECT_EQ(t.alpha, f.wert) << f.menge;
        EXPECT_EQ(t.alphaFlag, f.alphaFlag) << f.menge;
        EXPECT_EQ(t.farbschluessel, f.schluessel) << f.menge;
    }
}

TEST(Schliessen, TimeOutNachEinheit) {
    EXPECT_EQ(SchliessenTimeOut(2, L"MINUTEN"), 120000);
    EXPECT_EQ(SchliessenTimeOut(3, L"SEKUNDEN"), 3000);
    EXPECT_EQ(SchliessenTimeOut(1, L"STUNDEN"), 3600000);
    EXPECT_EQ(SchliessenTimeOut(250, L"MILLISEKUNDEN"), 250);
    EXPECT_EQ(SchliessenTimeOut(0, L"STUNDEN"), 0);
    // Beyond 32 bits the time-out is held at the limit instead of wrapping into a negative one, which
    // would end the program after one second.
    EXPECT_EQ(SchliessenTimeOut(1000, L"STUNDEN"), 2147483647);
    EXPECT_EQ(SchliessenTimeOut(-1000, L"STUNDEN"), -2147483647 - 1);
}

TEST(BefehlsWoerter, ScrollRichtungen) {
    struct Fall {
        const wchar_t* wort;
        std::uint32_t n;
        std::uint32_t w;
    };
    const Fall faelle[] = {
        {L"Links", 0x114, 0},
        {L"Rechts", 0x114, 1},
        {L"Oben", 0x115, 0},
        {L"Unten", 0x115, 1},
        {L"Ganz links", 0x114, 6},
        {L"Ganz rechts", 0x114, 7},
        {L"Ganz oben", 0x115, 6},
        {L"Ganz unten", 0x115, 7},
        {L"Seite nach links", 0x114, 2},
        {L"Seite nach rechts", 0x114, 3},
        {L"Seite nach oben", 0x115, 2},
        {L"Seite nach unten", 0x115, 3},
    };
    for (const auto& f : faelle) {
        const auto r = ScrollRichtung(f.wort);
        ASSERT_TRUE(r) << f.wort;
        EXPECT_EQ(r->nachricht, f.n);
        EXPECT_EQ(r->wParam, f.w);
    }
    EXPECT_FALSE(ScrollRichtung(L"seite nach unten"));
    EXPECT_FALSE(ScrollRichtung(L""));
}

TEST(BefehlsWoerter, NachrichtenUndEigeneFenster) {
    EXPECT_EQ(BenannteNachricht(L"WM_COPYDATA"), 0x4Au);
    EXPECT_EQ(BenannteNachricht(L"WM_RBUTTONUP"), 0x205u);
    EXPECT_EQ(BenannteNachricht(L"wm_copydata"), std::nullopt);
    EXPECT_EQ(BenannteNachricht(L"WM_SETTEXT"), std::nullopt);
    // Messages × windows of our own process: a form of ours, a form whose class name looks like a
    // system class, a tab control and a RichEdit (classes of the system, whatever module they are in).
    struct Fenster {
        std::wstring_view klasse;
        bool vonUns;
    };
    const Fenster form{L"TformEinstellungen", true}, eigenerName{L"Edit", true}, tab{L"SysTabControl32", false},
        rich{L"RICHEDIT50W", false}, progress{L"msctls_progress32", true};
    struct Fall {
        std::uint32_t n;
        bool anForm, anSystemKlasse;
    };
    const Fall faelle[] = {
        {0x004A, true, true},  // WM_COPYDATA: built by the command itself
        {0x0100, true, true},  // WM_KEYDOWN and the other named input messages
        {0x0201, true, true},   {0x0205, true, true},    {0x0400, true, false},  // WM_USER range
        {0x133C, true, false},                                                   // TCM_GETITEMW: lParam is a pointer
        {0x7FFF, true, false},  {0xC000, true, false},   {0xFFFF, true, false},  // registered messages
        {0x000C, false, false},                                                  // WM_SETTEXT: lParam is a pointer
        {0x000D, false, false},                                                  // WM_GETTEXT
        {0x0010, false, false},                                                  // WM_CLOSE
        {0x0002, false, false}, {0x0082, false, false},  {0x8000, false, false},
        {0x03FF, false, false}, {0x10000, false, false},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(NachrichtAnEigenesFensterErlaubt(f.n, form.klasse, form.vonUns), f.anForm) << std::hex << f.n;
        for (const Fenster& s : {eigenerName, tab, rich, progress})
            EXPECT_EQ(NachrichtAnEigenesFensterErlaubt(f.n, s.klasse, s.vonUns), f.anSystemKlasse)
                << std::hex << f.n << " " << std::string(s.klasse.begin(), s.klasse.end());
    }
    // A class of ours that is not registered by us (a foreign module's) gets no WM_USER message either.
    EXPECT_FALSE(NachrichtAnEigenesFensterErlaubt(0x0401, L"TformFremd", false));
    struct KlassenFall {
        std::wstring_view klasse;
        bool system;
    };
    const KlassenFall klassen[] = {
        {L"Edit", true},
        {L"BUTTON", true},
        {L"combobox", true},
        {L"ListBox", true},
        {L"SysTabControl32", true},
        {L"RichEdit20W", true},
        {L"RICHEDIT50W", true},
        {L"SysTreeView32", true},
        {L"SysListView32", true},
        {L"msctls_trackbar32", true},
        {L"tooltips_class32", true},
        {L"ScrollBar", true},
        {L"Static", true},
        {L"#32770", true},
        {L"TformMain", false},
        {L"TQuellMemo", false},
        {L"Editor", false},
        {L"", false},
    };
    for (const auto& k : klassen)
        EXPECT_EQ(IstSystemKlasse(k.klasse), k.system) << std::string(k.klasse.begin(), k.klasse.end());
}

TEST(BefehlsWoerter, FenstertypenUndEigenschaften) {
    EXPECT_EQ(FensterTypAusText(L"Fenster im Vordergrund"), FensterTyp::Vordergrund);
    EXPECT_EQ(FensterTypAusText(L"KXWebBrowser"), FensterTyp::Browser);
    EXPECT_EQ(FensterTypAusText(L"desktop"), FensterTyp::Keiner);
    struct Fall {
        const wchar_t* wort;
        Anpassung a;
    };
    const Fall faelle[] = {
        {L"MITTIG ZENTRIEREN", Anpassung::MittigZentrieren},
        {L"TITEL", Anpassung::Titel},
        {L"H\u00D6HE", Anpassung::Hoehe},
        {L"FREIGESCHALTET", Anpassung::Freigeschaltet},
        {L"FENSTERGR\u00D6\u00DFE", Anpassung::FensterGroesse},
        {L"TRANSP. FARBE", Anpassung::TranspFarbe},
        {L"IMMER IM VORDERGRUND", Anpassung::ImmerImVordergrund},
        {L"ITEMINDEX", Anpassung::ItemIndex},
        // Entries that cannot be changed, and the short facet keywords, change nothing.
        {L"KLASSE", Anpassung::Keine},
        {L"SCREENX", Anpassung::Keine},
        {L"HANDLE", Anpassung::Keine},
        {L"Titel", Anpassung::Keine},
        {L"FENSTERGR\u00D6SSE", Anpassung::Keine},
    };
    for (const auto& f : faelle) EXPECT_EQ(AnpassungAusText(f.wort), f.a) << f.wort;
}

}  // namespace

}  // namespace tx::interpreter
