// The command-details loader with a stand-in panel area and a queue in place of the message loop.
#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>

#include "editor/befehls_details.h"
#include "editor_test_util.h"

namespace tx::editor {

namespace {

// Tests the loader that turns a text, either a command name or a line index, into the matching
// details panel. The fixture fills a memo with seven lines and gives the loader a recording panel
// area, so a test can read back what was created, filled and freed, and in which order. Loads put
// off while a panel handler runs land in `queue` and happen only when the test calls the entry
// itself. The tests cover finding the target, swapping panels, deferred loads, a failing creation,
// the key field's handle and a loader that ends before its posted call.
const std::wstring kSep = L"\u201A ";

// Records what the loader asks of the panel area; panels exist for the classes in `klassen`.
struct StandIn : PanelBereich {
    std::vector<std::wstring> klassen = {L"TframeMaus_Taste_Senden", L"TframeTastatur_Taste_Senden",
                                         L"TframeVar_Wenn_Dann",     L"TframeWiederholungen",
                                         L"TframeKommentar",         L"TframePause_Intervall"};
    std::vector<std::wstring> log;
    std::wstring gezeigt;  // the panel in view
    int freigaben = 0;
    bool erstellenWirft = false;
    common::TStringArray gefuellt;
    // A palette name resolves to line -1, so -2 can only mean that Fuellen was not called.
    int gefuellteZeile = -2;

    bool HatPanel(const std::wstring& k, const std::wstring&) override {
        return std::find(klassen.begin(), klassen.end(), k) != klassen.end();
    }
    bool Erstellen(const std::wstring& k, const std::wstring& befehl) override {
        // Throws before the log and `gezeigt` are touched, so a failed creation leaves no panel in
        // view and no entry.
        if (erstellenWirft) throw std::runtime_error("kaputt");
        log.push_back(L"Erstellen " + k + L" " + befehl);
        gezeigt = k;
        return true;
    }
    void Freigeben() override {
        ++freigaben;
        // Logged before `gezeigt` is cleared, or the entry would lose the name of the panel freed.
        log.push_back(L"Freigeben " + gezeigt);
        gezeigt.clear();
    }
    void Fuellen(const common::TStringArray& a, int zeile) override {
        gefuellt = a;
        gefuellteZeile = zeile;
    }
    void VarianteSetzen(const std::wstring& name) override { log.push_back(L"Variante " + name); }
    // Only the keyboard panel has a key field; 0 stands for none, and 4711 is an arbitrary handle
    // the tests look for.
    intptr_t Tastenfeld() override { return gezeigt == L"TframeTastatur_Taste_Senden" ? 4711 : 0; }
    void ComboBoxenEinrichten() override {}
};

class Lader : public ::testing::Test {
protected:
    MemoAufbau m;
    StandIn bereich;
    panels::PanelEinstellungen werte;
    BefehlsDetailsLader lader{m.memo, bereich, werte};
    std::deque<std::function<void()>> queue;
    std::vector<intptr_t> sperrliste;
    std::vector<std::wstring> gewaehlt;

    void SetUp() override {
        // Indexes used by the tests: 0 the condition's header, 1 "begin", 2 the mouse command, 3
        // "end", 4 the repetition, 5 a command without a panel, 6 free text.
        m.Setze({Z(L"Var_Wenn_Dann(\u00B7a\u00B7" + kSep + L"\u00ABWert\u00BB" + kSep + L"\u2039x\u203A)"), Z(L"begin"),
                 Z(L"Maus_Taste_Senden(\u00ABLinks\u00BB" + kSep + L"\u00ABKlick\u00BB)"), Z(L"end"),
                 Z(L"Wiederholungen(\u00ABAnzahl\u00BB" + kSep + L"3)"), Z(L"Aufnahme_Pausiert()"),
                 L"  eins\u201A zwei \u008F"});
        lader.Posten = [this](std::function<void()> f) { queue.push_back(std::move(f)); };
        lader.SperrlisteSenden = [this](intptr_t h) { sperrliste.push_back(h); };
        lader.ButtonWaehlen = [this](const std::wstring& n) { gewaehlt.push_back(n); };
    }
};

}  // namespace

TEST_F(Lader, NamenAusZeileOderCaption) {
    struct Fall {
        std::wstring text, name, klasse;
        int zeile;
        common::TStringArray argumente;
    };
    const common::TStringArray wenn = {L"\u00B7a\u00B7", L"\u00ABWert\u00BB", L"\u2039x\u203A"};
    const Fall faelle[] = {
        {L"Maus_Taste_Senden ", L"Maus_Taste_Senden ", L"TframeMaus_Taste_Senden", -1, {}},
        {L"1", L"Var_Wenn_Dann", L"TframeVar_Wenn_Dann", 0, wenn},  // "begin": the header
        {L"3", L"Var_Wenn_Dann", L"TframeVar_Wenn_Dann", 0, wenn},  // "end"
        {L"2", L"Maus_Taste_Senden", L"TframeMaus_Taste_Senden", 2, {L"\u00ABLinks\u00BB", L"\u00ABKlick\u00BB"}},
        {L"4", L"Wiederholungen_Anzahl", L"TframeWiederholungen", 4, {L"\u00ABAnzahl\u00BB", L"3"}},
        {L"5", L"Aufnahme_Pausiert", L"", 5, {}},
        {L"6", L"Kommentar", L"TframeKommentar", 6, {L"  eins", L" zwei "}},  // untrimmed
        {L"-1", L"", L"", -1, {}},
        {L"99", L"", L"", 99, {}},
    };
    for (const auto& f : faelle) {
        const LaderZiel z = LaderZielErmitteln(m.memo, f.text);
        EXPECT_EQ(z.Name, f.name) << f.text;
        EXPECT_EQ(z.Klasse, f.klasse) << f.text;
        EXPECT_EQ(z.Zeile, f.zeile) << f.text;
        EXPECT_EQ(z.Argumente, f.argumente) << f.text;
    }
}

TEST_F(Lader, ZeigtPanelFuelltUndMerktDenNamen) {
    lader.BefehlsDetailsAnzeigen(L"Maus_Taste_Senden ");
    EXPECT_EQ(bereich.gezeigt, L"TframeMaus_Taste_Senden");
    EXPECT_EQ(werte.AktuellerBefehl, L"Maus_Taste_Senden ");
    EXPECT_EQ(bereich.gefuellteZeile, -2) << "palette mode fills nothing";

    lader.BefehlsDetailsAnzeigen(L"3");
    EXPECT_EQ(bereich.gezeigt, L"TframeVar_Wenn_Dann");
    EXPECT_EQ(bereich.gefuellteZeile, 0);
    EXPECT_EQ(werte.AktuellerBefehl, L"Var_Wenn_Dann");
    // The first load found nothing to free; the second freed the mouse panel, hence one.
    EXPECT_EQ(bereich.freigaben, 1);

    // A line without a panel keeps the panel, but still moves the palette and the name.
    lader.BefehlsDetailsAnzeigen(L"5");
    EXPECT_EQ(bereich.gezeigt, L"TframeVar_Wenn_Dann");
    EXPECT_EQ(werte.AktuellerBefehl, L"Aufnahme_Pausiert");
    // A class the framework cannot make yet: nothing freed either.
    lader.BefehlsDetailsAnzeigen(L"Pause_Maus");
    EXPECT_EQ(bereich.freigaben, 1);
    EXPECT_EQ(werte.AktuellerBefehl, L"Pause_Maus");
    // No line is behind -1, so the name is emptied and the palette is told to choose the empty
    // name too.
    lader.BefehlsDetailsAnzeigen(L"-1");
    EXPECT_EQ(werte.AktuellerBefehl, L"");
    EXPECT_EQ(gewaehlt, (std::vector<std::wstring>{L"Maus_Taste_Senden ", L"Var_Wenn_Dann", L"Aufnahme_Pausiert",
                                                   L"Pause_Maus", L""}));

    lader.VarianteAnzeigen(L"Wiederholungen_Anzahl");
    EXPECT_EQ(bereich.log.back(), L"Variante Wiederholungen_Anzahl");
}

TEST_F(Lader, LadenWaehrendEinesPanelHandlersWartetBisErZurueckIst) {
    lader.BefehlsDetailsAnzeigen(L"Maus_Taste_Senden ");
    {
        // While this guard lives, requests are only remembered; its end posts one call, however
        // many came in. Freeing at once would destroy the panel whose handler is still on the
        // stack.
        BefehlsDetailsLader::HandlerLaeuft handler(lader);
        // "Einfügen" moved the caret: the active-line handler asks for that line's panel.
        lader.BefehlsDetailsAnzeigen(L"2");
        lader.BefehlsDetailsAnzeigen(L"4");
        EXPECT_EQ(bereich.freigaben, 0) << "the panel whose handler runs stays";
        EXPECT_TRUE(queue.empty());
    }
    ASSERT_EQ(queue.size(), 1u);
    queue.front()();
    EXPECT_EQ(bereich.gezeigt, L"TframeWiederholungen") << "the latest request";
    EXPECT_EQ(bereich.freigaben, 1);
}

TEST_F(Lader, FehlerNachDemFreigebenGibtNieZweimalFrei) {
    lader.BefehlsDetailsAnzeigen(L"Maus_Taste_Senden ");
    // The old panel is freed first and creation throws after that, so the loader must already have
    // forgotten the old one. Otherwise the next load would free it again.
    bereich.erstellenWirft = true;
    lader.BefehlsDetailsAnzeigen(L"Kommentar");
    EXPECT_EQ(bereich.freigaben, 1);
    EXPECT_TRUE(lader.AktuellesPanel().empty());
    EXPECT_EQ(werte.AktuellerBefehl, L"Maus_Taste_Senden ") << "the failing call ends quietly";
    bereich.erstellenWirft = false;
    lader.BefehlsDetailsAnzeigen(L"Kommentar");
    EXPECT_EQ(bereich.freigaben, 1) << "nothing left to free";
    EXPECT_EQ(bereich.gezeigt, L"TframeKommentar");
}

TEST_F(Lader, TastenfeldKommtInDieSperrlisteUndGehtMitDemPanel) {
    lader.BefehlsDetailsAnzeigen(L"Tastatur_Taste_Senden ");
    EXPECT_EQ(sperrliste, (std::vector<intptr_t>{4711}));
    lader.BefehlsDetailsAnzeigen(L"Tastatur_Taste_Senden");
    lader.BefehlsDetailsAnzeigen(L"Kommentar");
    // The second load has the same class but still rebuilds the panel: 0 withdraws the old handle
    // and 4711 reports the new one. Changing to Kommentar then sends the last 0.
    EXPECT_EQ(sperrliste, (std::vector<intptr_t>{4711, 0, 4711, 0}));
    lader.BefehlsDetailsAnzeigen(L"Maus_Taste_Senden");
    EXPECT_EQ(sperrliste.size(), 4u) << "no key field, no list";
}

TEST_F(Lader, EinGeposteterAufrufNachDemEndeDesLadersTutNichts) {
    // A loader of its own, since the test must destroy it while the posted call is still queued.
    auto eigener = std::make_unique<BefehlsDetailsLader>(m.memo, bereich, werte);
    eigener->Posten = [this](std::function<void()> f) { queue.push_back(std::move(f)); };
    {
        BefehlsDetailsLader::HandlerLaeuft h(*eigener);
        eigener->BefehlsDetailsAnzeigen(L"Kommentar");
    }
    eigener.reset();
    ASSERT_EQ(queue.size(), 1u);
    // The queued call outlives its loader and has to notice that; an untouched log shows that no
    // panel was asked for.
    queue.front()();
    EXPECT_TRUE(bereich.log.empty());
}

}  // namespace tx::editor
