// The module's page list (names, the active page after closing, lookups) and the four arrangements.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "webmodule/seitenliste.h"

namespace tx::webmodule {

inline void PrintTo(const Rechteck& r, std::ostream* os) {
    *os << r.x << "," << r.y << " " << r.breite << "x" << r.hoehe;
}

namespace {

std::vector<std::wstring> Namen(const TSeitenListe& l) {
    std::vector<std::wstring> n;
    for (const auto& e : l.Eintraege()) n.push_back(e.name);
    return n;
}

TEST(SeitenListe, StandardnamenZaehlenJedeNeueSeite) {
    TSeitenListe l;
    EXPECT_EQ(l.Anhaengen(L""), 0);
    EXPECT_EQ(l.Anhaengen(L"Suche"), 1);
    EXPECT_EQ(l.Anhaengen(L""), 2);
    EXPECT_EQ(Namen(l), (std::vector<std::wstring>{L"Browser 1", L"Suche", L"Browser 3"}));
    EXPECT_EQ(l.AktiverIndex(), 2);
    EXPECT_EQ(l.BrowserZaehler(), 3);
    // Ids stay with their page and are never given again, not even after a close.
    const SeitenId suche = l.IdVon(1);
    l.Entfernen(1);
    EXPECT_EQ(l.BrowserIndexVonWeb(suche), -1);
    l.Anhaengen(L"Suche");
    EXPECT_NE(l.IdVon(2), suche);
    EXPECT_EQ(l.IdVon(2), 4u);
}

TEST(SeitenListe, FensterEinerSeiteHeissenNachIhr) {
    TSeitenListe l;
    l.Anhaengen(L"Suche");
    EXPECT_EQ(FensterName(l, L"Suche"), L"Suche.1");
    l.Anhaengen(FensterName(l, L"Suche"));
    l.Anhaengen(FensterName(l, L"Suche"));
    EXPECT_EQ(Namen(l), (std::vector<std::wstring>{L"Suche", L"Suche.1", L"Suche.2"}));
    // The smallest free number: a closed window's name is given again.
    l.Entfernen(1);
    EXPECT_EQ(FensterName(l, L"Suche"), L"Suche.1");
    // Names are compared exactly: another case is another name.
    l.Anhaengen(L"suche.1");
    EXPECT_EQ(FensterName(l, L"Suche"), L"Suche.1");
    // A window opened from a window.
    l.Anhaengen(L"Browser 1.1");
    EXPECT_EQ(FensterName(l, L"Browser 1.1"), L"Browser 1.1.1");
}

TEST(SeitenListe, AktiveSeiteNachDemSchliessen) {
    TSeitenListe l;
    l.Anhaengen(L"A");
    l.Anhaengen(L"B");
    l.Anhaengen(L"C");
    l.Aktivieren(1);
    // The active B closes: its follower C becomes active.
    EXPECT_EQ(l.Entfernen(1), 1);
    EXPECT_EQ(Namen(l), (std::vector<std::wstring>{L"A", L"C"}));
    // The active C is the last: the one before it.
    EXPECT_EQ(l.Entfernen(1), 0);
    EXPECT_EQ(Namen(l), (std::vector<std::wstring>{L"A"}));

    TSeitenListe m;
    m.Anhaengen(L"A");
    m.Anhaengen(L"C");
    // A closes while C is active: C stays active at its new index.
    EXPECT_EQ(m.Entfernen(0), 0);
    EXPECT_EQ(m.AktiveSeite(), m.IdVon(0));
    EXPECT_EQ(Namen(m), (std::vector<std::wstring>{L"C"}));
    // Outside the list nothing happens.
    EXPECT_EQ(m.Entfernen(5), -1);
    EXPECT_EQ(m.Entfernen(-1), -1);
    EXPECT_EQ(m.Anzahl(), 1);
}

TEST(SeitenListe, DieEinzigeSeiteWeichtEinerNeuen) {
    // Closing the only page appends a new empty one first, which stays alone.
    TSeitenListe l;
    l.Anhaengen(L"");
    l.Anhaengen(L"");
    EXPECT_EQ(l.Entfernen(0), 0);
    EXPECT_EQ(Namen(l), (std::vector<std::wstring>{L"Browser 2"}));
    // Without the new page the list is empty and names no active page.
    TSeitenListe leer;
    leer.Anhaengen(L"x");
    EXPECT_EQ(leer.Entfernen(0), -1);
    EXPECT_EQ(leer.AktiveSeite(), 0u);
}

TEST(SeitenListe, SuchenMitUndOhneGrossKlein) {
    TSeitenListe l;
    l.Anhaengen(L"");
    l.Anhaengen(L"Stra\u00DFe");
    l.Anhaengen(L"Browser 1");  // a duplicate: the first one is found
    EXPECT_EQ(l.BrowserIndex(L"browser 1"), -1);
    EXPECT_EQ(l.WebVonName(L"browser 1"), l.IdVon(0));
    EXPECT_EQ(l.BrowserIndex(L"Browser 1"), 0);
    EXPECT_EQ(l.WebVonName(L"STRA\u00DFE"), l.IdVon(1));
    EXPECT_EQ(l.WebVonName(L"\u00C4"), 0u);
    EXPECT_EQ(l.BrowserIndexVonWeb(l.IdVon(2)), 2);
    EXPECT_EQ(l.BrowserIndexVonWeb(0), -1);
}

TEST(Anordnung, NamenUndUnbekannteTexte) {
    EXPECT_EQ(AnordnungsName(Einzeln), L"Einzeln");
    EXPECT_EQ(AnordnungsName(Kacheln), L"Kacheln");
    EXPECT_EQ(AnordnungsName(4), L"");
    EXPECT_EQ(AnordnungVonName(L"Untereinander"), 2);
    EXPECT_FALSE(AnordnungVonName(L"kacheln"));
    EXPECT_FALSE(AnordnungVonName(L""));
}

std::vector<Rechteck> Plaetze(const std::vector<PlatzSchritt>& s) {
    std::vector<Rechteck> r(s.size());
    for (const auto& x : s) r[static_cast<size_t>(x.index)] = x.platz;
    return r;
}

TEST(Anordnung, Kacheln) {
    struct Fall {
        int breite, hoehe, anzahl;
        std::vector<Rechteck> plaetze;
    };
    const Fall faelle[] = {
        {800, 600, 1, {{0, 0, 800, 600}}},
        {800, 600, 2, {{0, 0, 400, 600}, {400, 0, 400, 600}}},
        {800, 600, 3, {{0, 0, 400, 300}, {400, 0, 400, 300}, {0, 300, 400, 300}}},
        {800, 600, 4, {{0, 0, 400, 300}, {400, 0, 400, 300}, {0, 300, 400, 300}, {400, 300, 400, 300}}},
        {600, 800, 2, {{0, 0, 600, 400}, {0, 400, 600, 400}}},
        // Three columns and two rows; the sixth cell stays empty.
        {800,
         600,
         5,
         {{0, 0, 266, 300}, {266, 0, 266, 300}, {532, 0, 266, 300}, {0, 300, 266, 300}, {266, 300, 266, 300}}},
    };
    for (const Fall& f : faelle) {
        const auto s = AnordnungBerechnen(Kacheln, f.breite, f.hoehe, f.anzahl, 0);
        ASSERT_EQ(s.size(), static_cast<size_t>(f.anzahl));
        EXPECT_EQ(Plaetze(s), f.plaetze) << f.breite << "x" << f.hoehe << " " << f.anzahl;
        EXPECT_EQ(s.back().index, f.anzahl - 1);  // placed from the first on: the last lies on top
    }
}

TEST(Anordnung, NebeneinanderUntereinanderEinzeln) {
    const auto neben = AnordnungBerechnen(Nebeneinander, 800, 600, 3, 0);
    EXPECT_EQ(Plaetze(neben), (std::vector<Rechteck>{{0, 0, 266, 600}, {266, 0, 266, 600}, {532, 0, 266, 600}}));
    EXPECT_EQ(neben.back().index, 0);  // from the last to the first: the first lies on top
    const auto unter = AnordnungBerechnen(Untereinander, 800, 600, 4, 0);
    EXPECT_EQ(Plaetze(unter),
              (std::vector<Rechteck>{{0, 0, 800, 150}, {0, 150, 800, 150}, {0, 300, 800, 150}, {0, 450, 800, 150}}));
    const auto einzeln = AnordnungBerechnen(Einzeln, 800, 600, 3, 1);
    ASSERT_EQ(einzeln.size(), 4u);
    for (const auto& s : einzeln) EXPECT_EQ(s.platz, (Rechteck{0, 0, 800, 600}));
    EXPECT_EQ(einzeln.back().index, 1);  // the active page ends in front
    EXPECT_TRUE(AnordnungBerechnen(Kacheln, 800, 600, 0, 0).empty());
    EXPECT_TRUE(AnordnungBerechnen(7, 800, 600, 2, 0).empty());
}

}  // namespace
}  // namespace tx::webmodule
