// The palette's rules over its model: searching, dropping dragged buttons, moving the selection off a
// heading, collapsing after a load, the panel class of a name, and the parameter hints.
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/befehls_palette.h"
#include "editor/parameter_hinweise.h"

namespace tx::editor {

namespace {

// Checks the palette's rules on a model filled from the designed palette, without a window, and
// then the parameter hints against that same design. Categories and buttons are added in design
// order, so an index in the model equals the one in the design until a test moves something.
// Positions travel as category and button pairs: button -1 means the category's heading, and
// category -1 means empty space. Dropping, selecting and collapsing change the model in place, so
// each test that needs one builds its own.
ui::CategoryButtonsModel Palette() {
    ui::CategoryButtonsModel m;
    for (const auto& k : EntworfenePalette()) {
        ui::Category c;
        c.caption = k.Caption;
        c.collapsed = k.Eingeklappt;
        for (const auto& b : k.Buttons) c.buttons.push_back({b, {}});
        m.AddCategory(c);
    }
    return m;
}

// Returns the captions in model order, so tests can compare positions as well as content. The
// category must exist, as its buttons are read straight from the lookup.
std::vector<std::wstring> Captions(const ui::CategoryButtonsModel& m, const std::wstring& kategorie) {
    std::vector<std::wstring> v;
    for (const auto& b : m.CategoryAt(m.FindCategory(kategorie))->buttons) v.push_back(b.caption);
    return v;
}

// The pair holds indexes, not the button itself, so it goes stale once buttons before it are added
// or removed. Look it up again after a drop.
ui::HitResult Button(const ui::CategoryButtonsModel& m, const std::wstring& kategorie, const std::wstring& caption) {
    const int k = m.FindCategory(kategorie);
    return {k, m.FindButton(k, caption)};
}

int Anzahl(const std::vector<std::wstring>& v, const std::wstring& s) {
    return static_cast<int>(std::count(v.begin(), v.end(), s));
}

}  // namespace

TEST(Palette, EntwurfHatAlleKategorienUndFarben) {
    const auto& p = EntworfenePalette();
    // Must stop the test on failure, because the lines below index up to 19.
    ASSERT_EQ(p.size(), 21u);
    EXPECT_EQ(p.front().Caption, L"Favoriten");
    EXPECT_FALSE(p.front().Eingeklappt);
    EXPECT_EQ(p.front().Farbe, 0x008000u);
    EXPECT_EQ(p[19].Caption, L"Sitorra");
    EXPECT_EQ(p[19].Buttons.size(), 39u);
    EXPECT_EQ(p[19].Farbe, 4227327u);
    EXPECT_EQ(p[19].Verlauf, 9816831u);
    EXPECT_EQ(p[19].Text, 0u);
    EXPECT_TRUE(p[6].Eingeklappt);  // Pause
}

TEST(Palette, PanelKlasseEinesNamens) {
    // The usual class is "Tframe" plus the name without its trailing blank, but the table pins the
    // exceptions. Umlauts are mostly spelled out (Var_Prüfen gives Pruefen), yet Fenster_Schließen
    // keeps its ß where Meldung_Schließen does not. Several names share one class, such as the
    // Web_ commands and the variants of a group. An empty class means that the name has no panel.
    const std::pair<std::wstring, std::wstring> faelle[] = {
        {L"Kommentar", L"TframeKommentar"},
        {L"Maus_Taste_Senden ", L"TframeMaus_Taste_Senden"},  // a Favoriten caption
        {L"Var_Pr\u00FCfen", L"TframeVar_Pruefen"},
        {L"Dialog_Men\u00FC", L"TframeDialog_Menue"},
        {L"Meldung_Schlie\u00DFen", L"TframeMeldung_Schliessen"},
        {L"Fenster_Schlie\u00DFen", L"TframeFenster_Schlie\u00DFen"},
        {L"Addon_Ausf\u00FChren", L"TframeAddons"},
        {L"Wiederholungen_Anzahl", L"TframeWiederholungen"},
        {L"Zwischenablage_Formate", L"TframeZwischenablage"},
        {L"Web_CacheLeeren", L"TframeWeb_1"},
        {L"Web_Element_Anpassen", L"TframeWeb_3"},
        {L"Web_Zur\u00FCck", L"TframeWeb_2"},
        {L"Pause_FensterEreignis", L"TframePause_FensterEreignis"},
        {L"Aufnahme_Pausiert", L""},
        {L"Makro_Abbrechen", L""},
        {L"maus_taste_senden", L""},  // exact, case included
        {L"", L""},
    };
    for (const auto& [name, klasse] : faelle) EXPECT_EQ(PanelKlasse(name), klasse) << name;
}

TEST(Palette, BefehlsButtonSuchenOhneGrossKleinInReihenfolge) {
    auto m = Palette();
    // The trailing blank is part of a Favoriten caption and tells it from the same command in its
    // own category. That is why the next search, without the blank, passes over Favoriten and ends
    // in Maus.
    EXPECT_EQ(BefehlsButtonSuchen(m, L"Maus_Taste_Senden "), Button(m, L"Favoriten", L"Maus_Taste_Senden "));
    EXPECT_EQ(BefehlsButtonSuchen(m, L"maus_taste_senden"), Button(m, L"Maus", L"Maus_Taste_Senden"));
    EXPECT_EQ(BefehlsButtonSuchen(m, L"Kommentar"), Button(m, L"Kommentar", L"Kommentar"));
    EXPECT_EQ(BefehlsButtonSuchen(m, L"Aufnahme_Pausiert").category, -1);
    EXPECT_EQ(KategorieSuchen(m, L"Sitorra"), 19);
    EXPECT_EQ(KategorieSuchen(m, L"Gibtsnicht"), -1);
}

TEST(Palette, AblegenInFavoritenEinmalUndWiederHeraus) {
    auto m = Palette();
    // Pause_Intervall is at index 3 of Favoriten, so a button dropped on it takes index 3 and
    // pushes it to 4.
    const auto ziel = Button(m, L"Favoriten", L"Pause_Intervall ");
    EXPECT_TRUE(PaletteAblegen(m, Button(m, L"Maus", L"Maus_ScrollRad"), ziel));
    // A command already in Favoriten is refused, and the return value says that nothing changed.
    EXPECT_FALSE(PaletteAblegen(m, Button(m, L"Maus", L"Maus_ScrollRad"), ziel));
    auto fav = Captions(m, L"Favoriten");
    EXPECT_EQ(Anzahl(fav, L"Maus_ScrollRad "), 1);
    EXPECT_EQ(fav[3], L"Maus_ScrollRad ");  // at the target's place
    // Dragging into Favoriten copies: the source category keeps its button, and the copy gets the
    // trailing blank.
    EXPECT_EQ(Anzahl(Captions(m, L"Maus"), L"Maus_ScrollRad"), 1);

    // Onto the Favoriten heading: at the top.
    EXPECT_TRUE(PaletteAblegen(m, Button(m, L"Pause", L"Pause_Maus"), {0, -1}));
    EXPECT_EQ(Captions(m, L"Favoriten").front(), L"Pause_Maus ");

    // Out of Favoriten, onto another category or empty space: gone.
    EXPECT_TRUE(PaletteAblegen(m, Button(m, L"Favoriten", L"Maus_ScrollRad "), Button(m, L"Maus", L"Maus_ScrollRad")));
    EXPECT_TRUE(PaletteAblegen(m, Button(m, L"Favoriten", L"Pause_Maus "), {-1, -1}));
    // Both additions are gone and the designed buttons are back in their old order.
    EXPECT_EQ(Captions(m, L"Favoriten"), EntworfenePalette().front().Buttons);
}

TEST(Palette, AblegenZwischenAnderenKategorienAendertNichts) {
    auto m = Palette();
    // A copy, not a reference, so the comparison below sees the state before the drops.
    const auto vorher = m.Categories();
    EXPECT_FALSE(PaletteAblegen(m, Button(m, L"Maus", L"Maus_ScrollRad"), Button(m, L"Pause", L"Pause_Maus")));
    EXPECT_FALSE(PaletteAblegen(m, Button(m, L"Maus", L"Maus_ScrollRad"), {m.FindCategory(L"Pause"), -1}));
    EXPECT_FALSE(PaletteAblegen(m, Button(m, L"Maus", L"Maus_ScrollRad"), {-1, -1}));
    EXPECT_FALSE(PaletteAblegen(m, Button(m, L"Maus", L"Maus_ScrollRad"), Button(m, L"Maus", L"Maus_ScrollRad")));
    // Within a category, onto its heading: nothing either.
    EXPECT_FALSE(PaletteAblegen(m, Button(m, L"Maus", L"Maus_ScrollRad"), {m.FindCategory(L"Maus"), -1}));
    for (int k = 0; k < m.CategoryCount(); ++k) {
        // Has to stop on a mismatch, since the inner loop indexes the model by the old size.
        ASSERT_EQ(m.CategoryAt(k)->buttons.size(), vorher[k].buttons.size());
        for (size_t b = 0; b < vorher[k].buttons.size(); ++b)
            EXPECT_EQ(m.CategoryAt(k)->buttons[b].caption, vorher[k].buttons[b].caption);
    }
}

TEST(Palette, VerschiebenInnerhalbDerKategorie) {
    // Put in at the target's index, then the dragged one taken out.
    struct Fall {
        std::wstring gezogen, ziel;
        std::vector<std::wstring> danach;
    };
    // The start order is Taste_Senden, Text_Senden, Taste_Abfragen. Dragging the first onto the
    // third inserts it at index 2 and then removes the original at 0, so it ends up just before
    // its target. Dragging it onto its direct successor inserts at 1 and removes 0, which leaves
    // the order as it was.
    const Fall faelle[] = {
        {L"Tastatur_Taste_Senden",
         L"Tastatur_Taste_Abfragen",
         {L"Tastatur_Text_Senden", L"Tastatur_Taste_Senden", L"Tastatur_Taste_Abfragen"}},
        {L"Tastatur_Taste_Abfragen",
         L"Tastatur_Taste_Senden",
         {L"Tastatur_Taste_Abfragen", L"Tastatur_Taste_Senden", L"Tastatur_Text_Senden"}},
        {L"Tastatur_Taste_Senden",
         L"Tastatur_Text_Senden",
         {L"Tastatur_Taste_Senden", L"Tastatur_Text_Senden", L"Tastatur_Taste_Abfragen"}},
    };
    for (const auto& f : faelle) {
        auto m = Palette();
        PaletteAblegen(m, Button(m, L"Tastatur", f.gezogen), Button(m, L"Tastatur", f.ziel));
        EXPECT_EQ(Captions(m, L"Tastatur"), f.danach) << f.gezogen << L" -> " << f.ziel;
    }
}

TEST(Palette, SelektionVomKopfAufEinenButton) {
    struct Fall {
        ui::HitResult auswahl;
        // True when the selection is moving up; a heading then yields to the category above
        // instead of its own first button.
        bool hoch;
        // Empty when nothing is selected, so there is no command to show.
        std::optional<std::wstring> name;
    };
    auto m = Palette();
    const int pause = m.FindCategory(L"Pause"), fav = 0, kommentar = 1, addons = m.CategoryCount() - 1;
    // Kommentar's button counts as a heading when going up, because its caption equals the
    // category's. It therefore passes on to the last Favoriten button, whereas Pause_Fenster, an
    // ordinary button, stays selected in the same direction.
    const Fall faelle[] = {
        {{pause, -1}, false, L"Pause_Intervall"},
        {{pause, -1}, true, L"Wiederholungen_BisVariable"},  // the last button of the category above
        {{fav, -1}, true, L"Maus_Taste_Senden "},            // Favoriten: its first button also going up
        {{kommentar, 0}, false, L"Kommentar"},               // the button shares its category's caption
        {{kommentar, 0}, true, L"Pause_Intervall "},
        {{pause, 2}, true, L"Pause_Fenster"},  // a button stays
        {{addons, -1}, false, L"Addon_Ausf\u00FChren"},
        {{-1, -1}, false, std::nullopt},
    };
    for (const auto& f : faelle) {
        m.Select(f.auswahl.category, f.auswahl.button);
        EXPECT_EQ(SelektionAufButton(m, f.hoch), f.name) << f.auswahl.category << L"," << f.auswahl.button;
    }
    // A heading without buttons passes on to the first button of the category below.
    m.RemoveButton(kommentar, 0);
    m.Select(kommentar, -1);
    EXPECT_EQ(SelektionAufButton(m, false), L"Makro_Aufnahme");
}

TEST(Palette, EinklappenNachDemLaden) {
    for (bool automatisch : {true, false}) {
        auto m = Palette();
        const int maus = m.FindCategory(L"Maus"), sitorra = m.FindCategory(L"Sitorra");
        // Collapsed by hand beforehand, to show that loading does not open Favoriten again.
        m.SetCollapsed(0, true);
        m.Select(maus, 2);
        EXPECT_TRUE(KategorienNachLaden(m, automatisch));
        EXPECT_TRUE(m.CategoryAt(0)->collapsed) << "Favoriten stays as it is";
        EXPECT_FALSE(m.CategoryAt(maus)->collapsed);
        // Sitorra is collapsed only in automatic mode, while Pause is collapsed by design and
        // stays so in both. The category holding the selection must be open either way.
        EXPECT_EQ(m.CategoryAt(sitorra)->collapsed, automatisch);
        EXPECT_TRUE(m.CategoryAt(m.FindCategory(L"Pause"))->collapsed);
        // A second run on the settled model reports no change, so the return value tells a caller
        // whether anything moved.
        EXPECT_FALSE(KategorienNachLaden(m, automatisch)) << "nothing left to change";
    }
}

TEST(Palette, VarianteAusDemErstenArgument) {
    // The variant comes from an argument in « » and only for a group that has variants. «Formate
    // lesen» adds just "_Formate", WiedergabeBlock keeps its name, and an argument without the
    // quotes adds nothing.
    EXPECT_EQ(VarianteAusArgument(L"Wiederholungen", L"\u00ABAnzahl\u00BB"), L"Wiederholungen_Anzahl");
    EXPECT_EQ(VarianteAusArgument(L"Zwischenablage", L"\u00ABFormate lesen\u00BB"), L"Zwischenablage_Formate");
    EXPECT_EQ(VarianteAusArgument(L"WiedergabeBlock", L"\u00ABSetzen\u00BB"), L"WiedergabeBlock");
    EXPECT_EQ(VarianteAusArgument(L"Wiederholungen", L"Anzahl"), L"Wiederholungen");
}

}  // namespace tx::editor

namespace tx::editor {

TEST(ParameterHinweise, EineVorlageProBefehlMitDenAuffaelligenEintraegen) {
    const auto& h = ParameterHinweise();
    EXPECT_EQ(h.size(), 114u);
    EXPECT_EQ(h.back(), L"Web_CacheLeeren(*keine Parameter*);");
    // Compares whole entries, so separators count: most hints here use U+201A, but the one for
    // Tastatur_Text_Senden has an ordinary comma.
    auto hat = [&](const std::wstring& t) { return std::find(h.begin(), h.end(), t) != h.end(); };
    EXPECT_TRUE(hat(L"Makro_Abbrechen(*keine Parameter erwartet*);"));
    EXPECT_TRUE(hat(L"Makro_Nachricht(Makro\u201A Nachricht\u201A P1\u201A P2\u201A SendeOption\u201A TimeOut);"));
    EXPECT_TRUE(hat(L"Makro_Nachricht(Abfrage\u201A Typ\u201A Nr der Nachricht\u201A Ergebnis);"));
    EXPECT_TRUE(hat(L"Tastatur_Text_Senden(Text, Zeilenumbruch + Pos1);"));
    // Every command that writes a line has its template: the palette's (a variant group once), and
    // the recorder's, Makro_Abbrechen and Pause_FensterEreignis.
    std::vector<std::wstring> befehle = {L"Aufnahme_Positionsmarke", L"Aufnahme_Pausiert", L"Aufnahme_Fortgesetzt",
                                         L"Makro_Abbrechen", L"Pause_FensterEreignis"};
    for (const auto& k : EntworfenePalette()) {
        // Favoriten repeats commands with a trailing blank, which would match no template.
        if (k.Caption == L"Favoriten" || k.Caption == L"Kommentar") continue;
        for (const auto& b : k.Buttons) {
            if (b == L"Var_Verwalten") continue;
            std::wstring name = b;
            // Reduces a variant to its group, as the hints are listed per group:
            // Wiederholungen_Anzahl is looked up as Wiederholungen. A group therefore enters the
            // list once per variant, which only repeats the same check.
            for (const auto& g : VariantenGruppen())
                if (b.rfind(g, 0) == 0) name = g;
            befehle.push_back(name);
        }
    }
    for (const auto& b : befehle) {
        // The "(" belongs to the prefix; without it Pause_Fenster would also count the template of
        // Pause_FensterEreignis.
        const auto n =
            std::count_if(h.begin(), h.end(), [&](const std::wstring& t) { return t.rfind(b + L"(", 0) == 0; });
        // Makro_Nachricht has two templates, one for sending and one for querying; a count of 0 or
        // 2 elsewhere means a missing or doubled hint.
        EXPECT_EQ(n, b == L"Makro_Nachricht" ? 2 : 1) << b;
    }
    // Needs entries of at least two characters; on a shorter one the start position wraps around
    // and substr throws.
    for (const auto& t : h) EXPECT_EQ(t.substr(t.size() - 2), L");") << t;
}

}  // namespace tx::editor
