// The reply text and the reply sender on fake ticks: when a reply goes out, what the time-out label
// shows meanwhile, and that every reply goes out exactly once and in order.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/notation.h"
#include "webmodule/antwort.h"

namespace tx::webmodule {
namespace {

// Checks the reply text and drives an AntwortSender by hand against a fake environment that
// records what it is told. A test puts the wait into Ergebnis().RestWarten and the page's state
// into the fake, then calls Vorbereiten, which either sends at once or plans a tick. Since the
// fake only counts planned ticks, the test calls Tick itself and reads the recorded texts, labels
// and dialogs afterwards.
TEST(Antwort, Text) {
    // Without a variable the reply is its head line alone; command and result are dropped.
    EXPECT_EQ(ErgebnisText(L"Web_Stopp", L"egal", L""), L"KXWeb_Ergebnis\r\n");
    EXPECT_EQ(ErgebnisText(L"Web_Text_Abfragen", L"a\r\nb", L"\u00B7x\u00B7"),
              L"KXWeb_Ergebnis\r\nWeb_Text_Abfragen\r\na\u00AC\u00A4b\r\n\u00B7x\u00B7\r\n");
    // An empty result still takes up its line, so the variable stays on the fourth. A line break
    // inside a result is encoded above for the same reason.
    EXPECT_EQ(ErgebnisText(L"Web_URL_Abfragen", L"", L"\u00B7u\u00B7"),
              L"KXWeb_Ergebnis\r\nWeb_URL_Abfragen\r\n\r\n\u00B7u\u00B7\r\n");
    // The other direction decodes only the pair: a lone "¬" or "¤" stays what it is.
    EXPECT_EQ(common::ZeilenumbruchWandeln(L"a\u00AC\u00A4b", 1), L"a\r\nb");
    EXPECT_EQ(common::ZeilenumbruchWandeln(L"5 \u00AC 3 \u00A4", 1), L"5 \u00AC 3 \u00A4");
}

class FakeUmgebung : public AntwortUmgebung {
public:
    // A page that is not in the map counts as gone.
    std::map<SeitenId, SeitenStand> seiten;
    std::vector<std::wstring> gesendet;
    std::vector<std::wstring> dialoge;
    std::vector<std::wstring> labels;
    int ticksGeplant = 0;
    int abgeschickt = 0;
    bool dialogScheitert = false;
    bool standScheitertEinmal = false;

    SeitenStand Stand(SeitenId s) override {
        if (standScheitertEinmal) {
            // Cleared before the throw, so that exactly one query fails and the next one answers
            // normally.
            standScheitertEinmal = false;
            throw 1;
        }
        auto it = seiten.find(s);
        return it == seiten.end() ? SeitenStand::Weg : it->second;
    }
    void Senden(const std::wstring& text) override { gesendet.push_back(text); }
    void Abgeschickt() override { ++abgeschickt; }
    void DialogZeigen(SeitenId, const std::wstring& befehl) override {
        // Noted before the throw, so a failed dialog still shows up as an attempt.
        dialoge.push_back(befehl);
        if (dialogScheitert) throw 2;
    }
    void TimeOutZeigen(SeitenId, const std::wstring& text) override { labels.push_back(text); }
    void TickPlanen() override { ++ticksGeplant; }
};

// A reply that waits `warten` ms for page 1, which is loading.
class WartendeAntwort : public ::testing::Test {
protected:
    void Vorbereiten(int64_t warten, const std::wstring& befehl = L"Web_\u00D6ffnen") {
        u.seiten[1] = SeitenStand::Laedt;
        // Must be set before Vorbereiten, which decides by it whether the reply waits.
        s.Ergebnis().RestWarten = warten;
        s.Vorbereiten(1, befehl, L"", L"");
    }
    // Declared before the sender, which refers to it and so has to be built after it and destroyed
    // before it.
    FakeUmgebung u;
    AntwortSender s{u};
};

TEST_F(WartendeAntwort, SeiteWirdNieFertig) {
    Vorbereiten(250);
    EXPECT_TRUE(u.gesendet.empty());
    EXPECT_EQ(u.ticksGeplant, 1);
    for (int tick = 1; tick <= 3; ++tick) {
        s.Tick();
        EXPECT_TRUE(u.gesendet.empty()) << tick;
    }
    // Three ticks use up the time, 250, 150, 50 and then nothing left; the fourth finds it over
    // and sends.
    s.Tick();
    EXPECT_EQ(u.gesendet, std::vector<std::wstring>{L"KXWeb_Ergebnis\r\n"});
    EXPECT_EQ(u.labels, (std::vector<std::wstring>{L"250", L"150", L"50", L" "}));
    EXPECT_EQ(u.ticksGeplant, 4);  // none after the reply
    EXPECT_FALSE(s.Offen());
    s.Tick();
    EXPECT_EQ(u.gesendet.size(), 1u);
}

TEST(AntwortSender, WannDieAntwortHinausgeht) {
    struct Fall {
        const char* was;
        int64_t warten;
        SeitenId seite;
        SeitenStand stand;    // at the start
        int fertigNachTicks;  // the page completes after so many ticks, -1 never
        int gesendetBeiTick;  // 0: at once
    };
    const Fall faelle[] = {
        {"ohne Warten", -1, 1, SeitenStand::Laedt, -1, 0},
        {"Warten 0", 0, 1, SeitenStand::Laedt, -1, 0},
        {"Seite weg", 5000, 9, SeitenStand::Weg, -1, 0},
        {"ohne Seite", -1, 0, SeitenStand::Weg, -1, 0},
        {"Seite schon fertig", 5000, 1, SeitenStand::Geladen, -1, 0},
        {"fertig waehrenddessen", 5000, 1, SeitenStand::Laedt, 2, 3},
        {"Zeit vorbei", 100, 1, SeitenStand::Laedt, -1, 2},
    };
    for (const Fall& f : faelle) {
        FakeUmgebung u;
        // A gone page is simply not entered, as the fake reports missing pages that way.
        if (f.stand != SeitenStand::Weg) u.seiten[f.seite] = f.stand;
        AntwortSender s(u);
        s.Ergebnis().RestWarten = f.warten;
        s.Vorbereiten(f.seite, L"Web_WarteBisGeladen", L"", L"");
        int tick = 0;
        while (u.gesendet.empty() && tick < 100) {
            // Set before the tick with the same index: with 2, the third call sees the loaded page
            // and sends, so the count ends at 3. The -1 matches no tick.
            if (tick == f.fertigNachTicks) u.seiten[f.seite] = SeitenStand::Geladen;
            s.Tick();
            ++tick;
        }
        EXPECT_EQ(u.gesendet.size(), 1u) << f.was;
        EXPECT_EQ(tick, f.gesendetBeiTick) << f.was;
        EXPECT_EQ(u.abgeschickt, 1) << f.was;
    }
}

TEST(AntwortSender, DialogNachDerAntwortUndNurEinmal) {
    FakeUmgebung u;
    u.seiten[3] = SeitenStand::Geladen;
    u.dialogScheitert = true;
    AntwortSender s(u);
    // The page is loaded, so the reply goes out inside this call, and the dialog's exception must
    // not leave it.
    s.Vorbereiten(3, L"Web_Drucken_Dialog", L"", L"");
    EXPECT_EQ(u.gesendet.size(), 1u);
    EXPECT_EQ(u.dialoge, std::vector<std::wstring>{L"Web_Drucken_Dialog"});
    // The failed dialog repeats nothing: the reply went out once.
    for (int i = 0; i < 3; ++i) s.Tick();
    EXPECT_EQ(u.gesendet.size(), 1u);
    EXPECT_EQ(u.ticksGeplant, 0);
    // No dialog for a page that is gone, nor for other commands.
    u.seiten.erase(3);
    s.Vorbereiten(3, L"Web_Suchen_Dialog", L"", L"");
    s.Vorbereiten(0, L"Web_Stopp", L"", L"");
    EXPECT_EQ(u.dialoge.size(), 1u);
    EXPECT_EQ(u.gesendet.size(), 3u);
}

TEST_F(WartendeAntwort, EineOffeneAntwortGehtVorDerNaechstenHinaus) {
    Vorbereiten(5000);
    ASSERT_TRUE(u.gesendet.empty());
    s.Ergebnis().RestWarten = -1;
    // The first reply still had 5000 ms to wait; preparing the next one pushes it out first
    // instead of losing it.
    s.Vorbereiten(0, L"Web_URL_Abfragen", L"u", L"\u00B7u\u00B7");
    ASSERT_EQ(u.gesendet.size(), 2u);
    EXPECT_EQ(u.gesendet[0], L"KXWeb_Ergebnis\r\n");
    EXPECT_EQ(u.gesendet[1], L"KXWeb_Ergebnis\r\nWeb_URL_Abfragen\r\nu\r\n\u00B7u\u00B7\r\n");
}

TEST_F(WartendeAntwort, EinFehlerVorDemSendenWiederholtDenTick) {
    Vorbereiten(100, L"Web_WarteBisGeladen");
    u.standScheitertEinmal = true;
    s.Tick();  // fails: planned again, nothing counted down
    // One tick from Vorbereiten and one from the failed tick; without the second the reply would
    // be stuck.
    EXPECT_EQ(u.ticksGeplant, 2);
    EXPECT_TRUE(u.gesendet.empty());
    s.Tick();  // 100 → 0
    s.Tick();
    EXPECT_EQ(u.gesendet.size(), 1u);
}

}  // namespace
}  // namespace tx::webmodule
