// Window data table, masks, criterion comparison, search list, sibling index and the search passes.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "interpreter/fenster/fenstersuche.h"
#include "interpreter/fenster/detailsuche.h"
#include "interpreter/fenster/fenstersuche_runde.h"

namespace tx::interpreter {

namespace {

TEST(FensterTabelle, NamenMaskenUndFelderPassenZusammen) {
    std::set<std::wstring_view> namen;
    std::int32_t alle = 0;
    for (const auto& e : kFensterEintraege) {
        EXPECT_EQ(e.Maske, std::int32_t{1} << e.Index) << e.Index;
        EXPECT_EQ(FensterEintragNachName(e.Name), e.Index);
        EXPECT_EQ(FensterEintragNachFeld(e.Feld), e.Index);
        EXPECT_TRUE(namen.insert(e.Name).second);
        alle |= e.Maske;
    }
    EXPECT_EQ(alle, kMaskeAlle);
    EXPECT_EQ(kMaskeAlle, 268435455);
    EXPECT_EQ(kFensterEintraege[FD_FensterGroesse].Maske, 134217728);
    // Entry names are compared exactly; facet keywords are the upper-cased ones of the variable facets.
    EXPECT_EQ(FensterEintragNachName(L"titel"), -1);
    EXPECT_EQ(FensterEintragNachFeld(L"SCREENX"), FD_Screen_X);
    EXPECT_EQ(FensterEintragNachFeld(L"SCREENY"), FD_Screen_Y);
    EXPECT_EQ(FensterEintragNachFeld(L"FREIGESCHALTET"), FD_Enabled);
    EXPECT_EQ(FensterEintragNachFeld(L"FENSTERGR\u00D6\u00DFE"), FD_FensterGroesse);
    EXPECT_EQ(FensterEintragNachFeld(L"BILD"), -1);
    EXPECT_EQ(FensterEintragNachFeld(L"WERT"), -1);
}

TEST(FensterTabelle, StandardTexteStimmenMitDenVariablenUeberein) {
    TFensterDaten d;
    FensterDatenInitialisieren(d);
    for (const auto& e : kFensterEintraege) EXPECT_EQ(d[e.Index].Text, e.StandardText) << e.Index;
}

TEST(FensterMaske, BitsWerdenGierigZerlegt) {
    struct Fall {
        std::int32_t maske;
        std::vector<int> bits;
    };
    const Fall faelle[] = {
        {0, {}},           {2, {1}}, {5, {0, 2}}, {0x0FFFFFFF, {}},  // all, checked below
        {134217728, {27}}, {-1, {}},
    };
    for (const auto& f : faelle) {
        for (int i = 0; i < 28; ++i) {
            const bool erwartet = f.maske == 0x0FFFFFFF || std::find(f.bits.begin(), f.bits.end(), i) != f.bits.end();
            EXPECT_EQ(MaskenBit(f.maske, i), erwartet) << f.maske << " bit " << i;
        }
    }
    for (int i = 0; i < 28; ++i) EXPECT_TRUE(MaskenBit(0x10000000, i));  // above all bits: every bit
    for (int i = 0; i < 28; ++i) EXPECT_TRUE(MaskenBit(0x7FFFFFFF, i));
}

TEST(FensterMaske, TextArgumente) {
    struct Fall {
        const wchar_t* text;
        std::int32_t maske;
    };
    const Fall faelle[] = {
        {L"\u00ABJa\u00BB", kMaskeAlle},
        {L"Ja", kMaskeAlle},
        {L"\u00ABNein\u00BB", 0},
        {L"2", 2},
        {L"\u00AB6\u00BB", 6},
        {L"abc", 0},
        {L"", 0},
        {L"ja", 0},
    };
    for (const auto& f : faelle) EXPECT_EQ(MaskeAusText(f.text), f.maske) << f.text;
}

TEST(FensterMaske, Wahrheitswerte) {
    EXPECT_EQ(WahrheitAusText(L"Ja"), true);
    EXPECT_EQ(WahrheitAusText(L"wahr"), true);
    EXPECT_EQ(WahrheitAusText(L"RICHTIG"), true);
    EXPECT_EQ(WahrheitAusText(L"17"), true);
    EXPECT_EQ(WahrheitAusText(L"Nein"), false);
    EXPECT_EQ(WahrheitAusText(L"Unwahr"), false);
    EXPECT_EQ(WahrheitAusText(L"0"), false);
    EXPECT_EQ(WahrheitAusText(L"vielleicht"), std::nullopt);
    EXPECT_EQ(WahrheitAusText(L""), std::nullopt);
}

TFensterDatenSatz Satz(const std::wstring& text) {
    TFensterDatenSatz s;
    s.Unbelegt = true;
    DatenSatzAusText(s, text);
    return s;
}

TEST(EintragVergleichen, GrossUndExakt) {
    struct Fall {
        const wchar_t* kriterium;
        const wchar_t* eintrag;
        bool gross, exakt, passt;
    };
    const Fall faelle[] = {
        {L"Editor", L"Unbenannt - Editor", false, false, true},
        {L"Editor", L"UNBENANNT - EDITOR", false, false, true},
        {L"Editor", L"UNBENANNT - EDITOR", true, false, false},
        {L"Editor", L"Editor", true, true, true},
        {L"Editor", L"Unbenannt - Editor", false, true, false},
        {L"editor", L"EDITOR", false, true, true},
        {L"\u00E4rger", L"\u00C4RGER", false, true, true},  // umlauts follow German upper case
        {L"12", L"112", false, false, true},                // numbers compare as text
        {L"12", L"1200", false, false, true},
        {L"12", L"112", false, true, false},
        {L"", L"", false, false, false},  // an empty criterion never occurs
        {L"", L"irgendwas", false, false, false},
        {L"", L"", false, true, true},  // ... but equals an empty text
        {L"", L"x", false, true, false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(EintragVergleichen(Satz(f.kriterium), Satz(f.eintrag), f.gross, f.exakt), f.passt)
            << f.kriterium << " / " << f.eintrag << " gross " << f.gross << " exakt " << f.exakt;

    TFensterDatenSatz frei;
    frei.Unbelegt = true;
    EXPECT_TRUE(EintragVergleichen(frei, Satz(L"x"), true, true));
}

// A small desktop: handle -> (parent or owner, class, title, children in enumeration order).
struct TestFenster {
    FensterHandle parent;
    std::wstring klasse;
    std::wstring titel;
};

class TestQuelle : public FensterQuelle {
public:
    std::vector<FensterHandle> oben;
    std::map<FensterHandle, std::vector<FensterHandle>> kinder;
    std::map<FensterHandle, TestFenster> fenster;
    int gelesen = 0;
    int aufzaehlungen = 0;
    int titelGelesen = 0;
    // Class keys as the window manager hands them out: one per class name, when switched on.
    bool mitSchluesseln = false;
    std::map<std::wstring, std::uint32_t> schluessel;
    int namenGelesen = 0, schluesselGelesen = 0, parentsGelesen = 0;

    void Oben(FensterHandle h, std::wstring klasse, std::wstring titel, FensterHandle owner = 0) {
        oben.push_back(h);
        fenster[h] = {owner, std::move(klasse), std::move(titel)};
    }
    void Kind(FensterHandle h, FensterHandle parent, std::wstring klasse, std::wstring titel = L"") {
        fenster[h] = {parent, std::move(klasse), std::move(titel)};
        // descendants of the top-level window, in depth-first order
        FensterHandle top = parent;
        while (std::find(oben.begin(), oben.end(), top) == oben.end()) top = fenster[top].parent;
        kinder[top].push_back(h);
    }
    std::vector<FensterHandle> TopLevelFenster() override {
        ++aufzaehlungen;
        return oben;
    }
    std::vector<FensterHandle> Nachfahren(FensterHandle h) override { return kinder[h]; }
    // Whether the source tells the tree a parent's children live in.
    bool mitBaeumen = false;
    std::optional<FensterHandle> BaumVon(FensterHandle h) override {
        if (!mitBaeumen) return std::nullopt;
        if (h == 0) return 0;
        while (fenster.count(h) && std::find(oben.begin(), oben.end(), h) == oben.end()) h = fenster[h].parent;
        return h;
    }
    // Whether the enumeration tells each descendant's parent.
    bool mitParents = false;
    std::vector<FensterHandle> NachfahrenMitParents(FensterHandle h, std::vector<FensterHandle>& parents) override {
        parents.clear();
        if (mitParents)
            for (FensterHandle k : kinder[h]) parents.push_back(fenster[k].parent);
        return kinder[h];
    }
    FensterHandle ParentVon(FensterHandle h) override {
        ++parentsGelesen;
        return fenster.count(h) ? fenster[h].parent : 0;
    }
    std::wstring KlasseVon(FensterHandle h) override {
        ++namenGelesen;
        return fenster.count(h) ? fenster[h].klasse : L"";
    }
    std::uint32_t KlassenSchluessel(FensterHandle h) override {
        if (!mitSchluesseln) return 0;
        ++schluesselGelesen;
        if (!fenster.count(h)) return 0;
        return schluessel.try_emplace(fenster[h].klasse, static_cast<std::uint32_t>(schluessel.size() + 1))
            .first->second;
    }

    EintragLeser Leser() {
        return [this](FensterHandle h, int i) {
            ++gelesen;
            TFensterDatenSatz s;
            s.Unbelegt = true;
            if (i == FD_Klasse)
                DatenSatzAusText(s, KlasseVon(h));
            else if (i == FD_Titel) {
                ++titelGelesen;
                DatenSatzAusText(s, fenster[h].titel);
            } else if (i == FD_Handle)
                DatenSatzAusZahl(s, h);
            else if (i == FD_Index)
                DatenSatzAusZahl(s, FensterIndexZaehlen(*this, h));
            else if (i == FD_Parent)
                DatenSatzAusZahl(s, ParentVon(h));
            return s;
        };
    }
};

TestQuelle Desktop() {
    TestQuelle q;
    q.Oben(100, L"Notepad", L"Unbenannt - Editor");
    q.Kind(101, 100, L"Edit");
    q.Oben(200, L"TestFenster", L"Erstes");
    q.Kind(201, 200, L"Button", L"Ok");
    q.Kind(202, 200, L"Button", L"Abbrechen");
    q.Kind(203, 201, L"Button", L"Enkel");  // grandchild: another parent
    q.Oben(300, L"TestFenster", L"Zweites");
    q.Kind(301, 300, L"Button", L"Ok");
    q.Oben(400, L"TestFenster", L"Besessen", 200);  // owned by 200
    return q;
}

TEST(FensterListe, TopLevelInZOrderJeweilsMitNachfahren) {
    TestQuelle q = Desktop();
    EXPECT_EQ(FensterListeAufbauen(q, -1), (std::vector<FensterHandle>{100, 101, 200, 201, 202, 203, 300, 301, 400}));
    EXPECT_EQ(FensterListeAufbauen(q, 200), (std::vector<FensterHandle>{201, 202, 400}));
    EXPECT_EQ(FensterListeAufbauen(q, 0), (std::vector<FensterHandle>{100, 200, 300}));
}

TEST(FensterIndex, ZaehltGeschwisterDerselbenKlasseInListenfolge) {
    TestQuelle q = Desktop();
    struct Fall {
        FensterHandle h;
        std::int32_t index;
    };
    const Fall faelle[] = {
        {200, 1}, {300, 2},  // two top-level windows of one class: higher in Z order first
        {201, 1}, {202, 2},  // buttons of one parent
        {203, 1},            // the grandchild has a parent of its own
        {301, 1},            // another parent starts again at 1
        {400, 1},            // owned by 200: its siblings are those with owner 200
        {100, 1}, {101, 1}, {0, 0},
    };
    // A window missing from the enumeration counts every sibling of its class.
    q.fenster[999] = {0, L"TestFenster", L""};
    for (const bool baeume : {false, true}) {
        q.mitBaeumen = baeume;
        for (const auto& f : faelle) EXPECT_EQ(FensterIndexZaehlen(q, f.h), f.index) << f.h << " trees " << baeume;
        EXPECT_EQ(FensterIndexZaehlen(q, 999), 3);
    }
}

// A larger desktop: top-level windows of a few classes, some owned by earlier ones, each with children
// and grandchildren of a few classes, in a fixed pseudo-random arrangement.
TestQuelle GrosserDesktop() {
    TestQuelle q;
    std::uint32_t zufall = 12345;
    auto naechste = [&](std::uint32_t n) {
        zufall = zufall * 1103515245u + 12345u;
        return (zufall >> 16) % n;
    };
    const wchar_t* obenKlassen[] = {L"Haupt", L"Dialog", L"Haupt2"};
    const wchar_t* kindKlassen[] = {L"Button", L"Static", L"Edit"};
    FensterHandle h = 1000;
    for (int i = 0; i < 40; ++i) {
        const FensterHandle t = h++;
        const FensterHandle owner = i > 0 && naechste(3) == 0 ? q.oben[naechste(static_cast<std::uint32_t>(i))] : 0;
        q.Oben(t, obenKlassen[naechste(3)], L"", owner);
        std::vector<FensterHandle> eltern{t};
        for (std::uint32_t k = naechste(8); k > 0; --k) {
            const FensterHandle kind = h++;
            q.Kind(kind, eltern[naechste(static_cast<std::uint32_t>(eltern.size()))], kindKlassen[naechste(3)]);
            eltern.push_back(kind);
        }
    }
    return q;
}

TEST(FensterIndex, EinmalGezaehltGleichWieJedesFensterEinzeln) {
    for (TestQuelle q : {Desktop(), GrosserDesktop()}) {
        // Windows missing from the enumeration: a top-level one of a known class, a child, an unknown class.
        q.fenster[999] = {0, L"TestFenster", L""};
        q.fenster[998] = {200, L"Button", L""};
        q.fenster[997] = {0, L"Unbekannt", L""};
        for (const int art : {0, 1, 2, 3}) {
            q.mitSchluesseln = art & 1;
            q.mitParents = art & 2;
            const auto liste = FensterListeAufbauen(q, -1);
            std::vector<FensterHandle> fenster = liste;
            fenster.insert(fenster.end(), {0, 999, 998, 997});

            // In list order, as a search walks, and backwards, where a late window is asked for first.
            for (const bool rueckwaerts : {false, true}) {
                SuchRunde r;
                r.Beginnen(q);
                EXPECT_EQ(r.Liste(), liste);
                const int aufzaehlungen = q.aufzaehlungen, parents = q.parentsGelesen;
                std::vector<std::size_t> folge(fenster.size());
                for (std::size_t i = 0; i < folge.size(); ++i) folge[i] = rueckwaerts ? folge.size() - 1 - i : i;
                std::vector<std::int32_t> einmal(fenster.size());
                for (std::size_t i : folge) einmal[i] = r.Index(q, fenster[i]);
                // Counted over the round's enumeration: no window is enumerated again, none asked twice.
                EXPECT_EQ(q.aufzaehlungen, aufzaehlungen);
                // With the parents from the enumeration only the top-level windows and those missing from it are
                // asked for theirs.
                EXPECT_LE(q.parentsGelesen - parents,
                          static_cast<int>(q.mitParents ? q.oben.size() + 4 : fenster.size()));

                // Also when only the tree of the window's parent is walked.
                for (const bool baeume : {false, true}) {
                    q.mitBaeumen = baeume;
                    for (std::size_t i = 0; i < fenster.size(); ++i)
                        EXPECT_EQ(einmal[i], FensterIndexZaehlen(q, fenster[i]))
                            << fenster[i] << " backwards " << rueckwaerts << " trees " << baeume;
                }
                q.mitBaeumen = false;
                EXPECT_GE(*std::max_element(einmal.begin(), einmal.end()), 3);  // siblings of one class do occur
            }
        }
    }
}

// The class names of a round: the key is read for every window, the name once per key and round. A
// handle that comes back on a window of another class, or a key that comes back for another class,
// never gives the name known from before.
TEST(SuchRunde, KlassenNamenJeSchluesselUndRunde) {
    TestQuelle q = Desktop();
    q.mitSchluesseln = true;
    SuchRunde r;
    r.Beginnen(q);
    for (FensterHandle h : r.Liste()) EXPECT_EQ(r.Klasse(q, h), q.fenster[h].klasse) << h;
    // Four classes on the desktop: four names read, every other window known by its key alone.
    EXPECT_EQ(q.namenGelesen, 4);
    EXPECT_EQ(q.schluesselGelesen, static_cast<int>(r.Liste().size()) + 4);
    // Asked again in the same round: nothing is read.
    const int schluessel = q.schluesselGelesen;
    EXPECT_EQ(r.Klasse(q, 201), L"Button");
    EXPECT_EQ(q.schluesselGelesen, schluessel);

    // Between rounds handle 201 goes and comes back on an Edit control; and the key of Button is handed
    // out again for a new class.
    q.fenster[201].klasse = L"Edit";
    q.schluessel[L"NeueKlasse"] = q.schluessel[L"Button"];
    q.schluessel.erase(L"Button");
    q.fenster[202].klasse = L"NeueKlasse";
    r.Beginnen(q);
    EXPECT_EQ(r.Klasse(q, 201), L"Edit");
    EXPECT_EQ(r.Klasse(q, 202), L"NeueKlasse");
    EXPECT_EQ(r.Klasse(q, 203), L"Button");
    EXPECT_EQ(r.Klasse(q, 0), L"");

    // A window whose key cannot be read: its name is read, and it is not seen to exist.
    q.mitSchluesseln = false;
    r.Beginnen(q);
    r.NeuerDurchgang();
    EXPECT_EQ(r.Klasse(q, 101), L"Edit");
    EXPECT_TRUE(r.Bestaetigt(101));
    EXPECT_EQ(r.Klasse(q, 12345), L"");
    EXPECT_FALSE(r.Bestaetigt(12345));
    EXPECT_TRUE(r.KlasseJetztGelesen(101));
    // Seen in one pass is not seen in the next, and what was read is known, not read again.
    r.NeuerDurchgang();
    EXPECT_FALSE(r.Bestaetigt(101));
    EXPECT_EQ(r.Klasse(q, 101), L"Edit");
    EXPECT_FALSE(r.KlasseJetztGelesen(101));
    EXPECT_EQ(r.Parent(q, 101), 100);
    EXPECT_TRUE(r.ParentJetztGelesen(101));
}

TEST(SuchRunde, FilterTopLevelUndTitelEinmalJeRunde) {
    TestQuelle q = Desktop();
    SuchRunde r;
    r.Beginnen(q, 200);
    EXPECT_EQ(r.Liste(), (std::vector<FensterHandle>{201, 202, 400}));
    // The indexes still count the whole enumeration.
    EXPECT_EQ(r.Index(q, 300), 2);
    EXPECT_TRUE(r.IstTopLevel(400));
    EXPECT_FALSE(r.IstNachfahre(400));
    EXPECT_TRUE(r.IstNachfahre(203));
    EXPECT_FALSE(r.IstTopLevel(203));
    EXPECT_FALSE(r.IstNachfahre(12345));

    int gelesen = 0;
    auto lesen = [&] {
        ++gelesen;
        return std::wstring(L"Titel");
    };
    EXPECT_EQ(r.Titel(200, lesen), L"Titel");
    EXPECT_EQ(r.Titel(200, lesen), L"Titel");
    EXPECT_EQ(gelesen, 1);
    r.Beginnen(q);
    r.Titel(200, lesen);
    EXPECT_EQ(gelesen, 2);
}

TFensterDaten Kriterien(std::initializer_list<std::pair<int, const wchar_t*>> werte) {
    TFensterDaten k;
    FensterDatenInitialisieren(k);
    for (const auto& [i, t] : werte) DatenSatzAusText(k[i], t);
    return k;
}

TEST(FensterPruefen, NurGesetzteKriterienWerdenGelesen) {
    TestQuelle q = Desktop();
    const auto liste = FensterListeAufbauen(q, -1);
    const auto k = Kriterien({{FD_Klasse, L"button"}, {FD_Titel, L"Ok"}});
    std::vector<std::wstring> treffer;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const auto r = FensterPruefen(k, 0, kMaskeAlle, liste, i, q.Leser());
        if (r != L"0") treffer.push_back(r);
    }
    EXPECT_EQ(treffer, (std::vector<std::wstring>{L"201", L"301"}));
    // Two criteria, and the title (a message to the window's program) only for windows whose class matched.
    EXPECT_LE(q.gelesen, static_cast<int>(liste.size()) + 4);
    EXPECT_EQ(q.titelGelesen, 4);
    EXPECT_EQ(FensterPruefen(k, 0, kMaskeAlle, liste, liste.size(), q.Leser()), L"0");
}

TEST(FensterPruefen, MaskenbitsGeltenJeEintrag) {
    TestQuelle q = Desktop();
    const auto liste = FensterListeAufbauen(q, -1);
    const std::size_t i200 = 2;
    // Case mask 2: only the title is compared with case.
    const auto k = Kriterien({{FD_Klasse, L"testfenster"}, {FD_Titel, L"erstes"}});
    EXPECT_EQ(FensterPruefen(k, 2, 0, liste, i200, q.Leser()), L"0");
    const auto k2 = Kriterien({{FD_Klasse, L"testfenster"}, {FD_Titel, L"Erst"}});
    EXPECT_EQ(FensterPruefen(k2, 2, 0, liste, i200, q.Leser()), L"200");
    EXPECT_EQ(FensterPruefen(k2, 2, 4, liste, i200, q.Leser()), L"200");  // class exact ignoring case
    EXPECT_EQ(FensterPruefen(k2, 2, 2, liste, i200, q.Leser()), L"0");    // title exact: "Erst" != "Erstes"
}

TEST(FensterPasst, EinzelnerEintragOderAlle) {
    TestQuelle q = Desktop();
    const auto k = Kriterien({{FD_Klasse, L"Button"}, {FD_Titel, L"Ok"}});
    EXPECT_TRUE(FensterPasst(202, k, L"Klasse", true, true, q.Leser()));
    EXPECT_FALSE(FensterPasst(202, k, L"", true, true, q.Leser()));
    EXPECT_TRUE(FensterPasst(202, k, L"KeinEintrag", true, true, q.Leser()));
    EXPECT_TRUE(FensterPasst(201, k, L"", true, true, q.Leser()));
}

// ---------------------------------------------------------------- the search over several passes

class TestSuche : public SuchUmgebung {
public:
    TestQuelle q = Desktop();
    SuchZustand zustand;
    TFenster_Suchen_Details& d = zustand.SuchDetails;
    std::int32_t &index = zustand.SuchIndex, &treffer = zustand.SuchTreffer;
    std::int64_t& start = zustand.SuchStart;
    TVariable& erg = zustand.SuchErgebnis;
    std::size_t& laenge = zustand.SuchListenLaenge;
    std::vector<FensterHandle> liste;
    std::int64_t uhr = 0;
    int pausen = 0, aufbauten = 0;

    TestSuche() { d.ExaktMaske = kMaskeAlle; }
    SuchZustand& Stand() { return zustand; }

    std::size_t ListeErstellen() override {
        ++aufbauten;
        liste = FensterListeAufbauen(q, -1);
        return liste.size();
    }
    std::wstring Pruefen(const TFenster_Suchen_Details& k, std::size_t i) override {
        uhr += 10;  // each pass costs time
        return FensterPruefen(k.Kriterien, k.GrossMaske, k.ExaktMaske, liste, i, q.Leser());
    }
    void DatenLesen(FensterHandle h, TFensterDaten& daten) override {
        FensterDatenInitialisieren(daten);
        DatenSatzAusZahl(daten[FD_Handle], h);
        DatenSatzAusText(daten[FD_Klasse], q.KlasseVon(h));
    }
    std::int64_t Jetzt() override { return uhr; }
    void RundenPause() override {
        ++pausen;
        uhr += 50;
    }

    // Runs passes until the search ends; returns the number of passes.
    int Laufen(int hoechstens = 10000) {
        SucheBeginnen(Stand(), *this);
        int n = 1;
        while (SuchSchritt(Stand(), *this) && n < hoechstens) ++n;
        return n;
    }
};

TEST(FensterSucheAblauf, EinzelsucheFindetErstesInListenfolge) {
    struct Fall {
        std::vector<std::pair<int, const wchar_t*>> k;
        std::int32_t gross, exakt;
        const wchar_t* wert;
        int durchlaeufe;
    };
    const Fall faelle[] = {
        {{{FD_Klasse, L"testfenster"}}, 0, kMaskeAlle, L"200", 3},  // ignoring case, exact
        {{{FD_Klasse, L"testfenster"}}, kMaskeAlle, kMaskeAlle, L"0", 9},
        {{{FD_Klasse, L"Test"}}, kMaskeAlle, 0, L"200", 3},  // contained
        {{{FD_Klasse, L"Test"}}, kMaskeAlle, kMaskeAlle, L"0", 9},
    };
    for (const auto& f : faelle) {
        TestSuche u;
        u.d.Kriterien = Kriterien({});
        for (auto [i, t] : f.k) DatenSatzAusText(u.d.Kriterien[i], t);
        u.d.GrossMaske = f.gross;
        u.d.ExaktMaske = f.exakt;
        // A result left from an earlier search must not survive.
        DatenSatzAusText(u.erg.Fenster[FD_Titel], L"alt");
        EXPECT_EQ(u.Laufen(), f.durchlaeufe);
        EXPECT_EQ(u.erg.Wert, f.wert);
        if (std::wstring(f.wert) == L"0") {
            EXPECT_EQ(u.erg.Fenster, TFensterDaten());
        } else {
            EXPECT_EQ(u.erg.Fenster[FD_Handle].Text, f.wert);
        }
        EXPECT_EQ(u.pausen, 0);
    }
}

TEST(FensterSucheAblauf, LeererTitelMitUndOhneExakt) {
    for (const bool exakt : {true, false}) {
        TestSuche u;
        u.d.Kriterien = Kriterien({{FD_Titel, L""}});
        u.d.ExaktMaske = exakt ? 2 : 0;
        u.Laufen();
        EXPECT_EQ(u.erg.Wert, exakt ? L"101" : L"0");  // the first window without a title is the Edit child
    }
}

TEST(FensterSucheAblauf, AlleFensterEinesProZeile) {
    TestSuche u;
    u.d.Kriterien = Kriterien({{FD_Klasse, L"Button"}});
    u.d.AlleFenster = true;
    EXPECT_EQ(u.Laufen(), 9);
    EXPECT_EQ(u.erg.Wert, L"201\r\n202\r\n203\r\n301");
    EXPECT_EQ(u.erg.Fenster, TFensterDaten());

    TestSuche leer;
    leer.d.Kriterien = Kriterien({{FD_Klasse, L"Gibtsnicht"}});
    leer.d.AlleFenster = true;
    leer.Laufen();
    EXPECT_EQ(leer.erg.Wert, L"");
}

TEST(FensterSucheAblauf, WiederholenMitTimeOutEndetNachDerZeitUndPausiertZwischenRunden) {
    for (const bool alle : {false, true}) {
        TestSuche u;
        u.d.Kriterien = Kriterien({{FD_Klasse, L"Gibtsnicht"}});
        u.d.AlleFenster = alle;
        u.d.Wiederholen = true;
        u.d.TimeOut = 2000;
        u.Laufen();
        EXPECT_GT(u.uhr, 2000);
        EXPECT_LT(u.uhr, 2100);  // the restarts do not renew the time-out
        EXPECT_EQ(u.erg.Wert, alle ? L"" : L"0");
        EXPECT_GT(u.aufbauten, 2);
        EXPECT_EQ(u.pausen, u.aufbauten - 1);  // a rest before every new round
    }
}

TEST(FensterSucheAblauf, WiederholenOhneTimeOutFindetSpaeterErscheinendesFenster) {
    TestSuche u;
    u.d.Kriterien = Kriterien({{FD_Titel, L"Sp\u00E4t"}});
    u.d.ExaktMaske = 0;
    u.d.Wiederholen = true;
    SucheBeginnen(u.Stand(), u);
    int n = 0;
    while (SuchSchritt(u.Stand(), u)) {
        if (++n == 30) u.q.Oben(500, L"Neu", L"Sp\u00E4ter Gast");
        ASSERT_LT(n, 1000);
    }
    EXPECT_EQ(u.erg.Wert, L"500");
    EXPECT_GE(u.pausen, 3);
}

}  // namespace

}  // namespace tx::interpreter
