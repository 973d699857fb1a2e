// Pause commands against the fake clock: interval slicing, moments, and the
// event waits that the input handlers end or a stop breaks off.
#include "interpreter/ablauf_fixture.h"
#include "interpreter/eingabe/pause_eingabe.h"

namespace tx::interpreter {

namespace {

// Wartezeiten lists every wait of the whole run, so it includes those of the second line and of
// the end of the macro. Name becomes part of the test's name and may contain only letters, digits
// and underscores.
struct IntervallFall {
    const char* Name;
    std::wstring Anzahl, Einheit;
    std::vector<int64_t> Wartezeiten;
};
// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const IntervallFall& f, std::ostream* os) { *os << f.Name; }

class PauseIntervall : public Ablauf, public ::testing::WithParamInterface<IntervallFall> {};

// The closing quarter second of the end of a macro is the last wait.
TEST_P(PauseIntervall, WartetInScheibenUndDerRestGehtAufDieNaechsteZeile) {
    const IntervallFall& f = GetParam();
    // The second line has a delay of 300 ms of its own, so the waits show whether the pause left a
    // rest that takes its place.
    Lauf({Z(L"Pause_Intervall(\u2039" + f.Anzahl + L"\u203A" + T + f.Einheit + L")"),
          Zeile(L"0000000300", L"Var_Zuweisen(\u00B7a\u00B7" + T + L"\u2039x\u203A)")});
    EXPECT_EQ(host.Waits(), f.Wartezeiten);
}

// 2500 ms is one slice of 1000 and a rest waited as 1000 and 500. 40 ms fits into one slice and
// leaves no rest, so the 300 ms of the next line are waited as usual. Zero, negative and
// unreadable amounts add no wait at all.
INSTANTIATE_TEST_SUITE_P(
    Faelle, PauseIntervall,
    ::testing::Values(
        // The rest of 1500 ms is waited by the next line, whose own 300 ms are not.
        IntervallFall{"Millisekunden_2500", L"2500", L"\u00ABMilliSekunden\u00BB", {1000, 1000, 500, 250}},
        IntervallFall{"Sekunden_klein_geschrieben", L"2", L"\u00ABsekunden\u00BB", {1000, 1000, 250}},
        IntervallFall{"Kurz_ohne_Rest", L"40", L"\u00ABMilliSekunden\u00BB", {40, 300, 250}},
        IntervallFall{"Null_Stunden_wartet_nichts", L"0", L"\u00ABStunden\u00BB", {300, 250}},
        IntervallFall{"Negative_Sekunden_warten_nichts", L"-5", L"\u00ABSekunden\u00BB", {300, 250}},
        IntervallFall{"Keine_Zahl_tut_nichts", L"fuenf", L"\u00ABSekunden\u00BB", {300, 250}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Ablauf, PauseIntervallInStundenRechnetUeber32Bit) {
    // 700 hours do not fit in 32 bits of milliseconds; stop after a few slices.
    std::atomic<int> scheiben{0};
    // Called for the waits of the macro, which runs in its own thread, hence the atomic counter.
    // Comparing with exactly 5 requests the stop once.
    host.BeiWarten = [&](int64_t) {
        if (++scheiben == 5) WiedergabeStoppen(L"C:\\Makros\\a.kx2");
    };
    // 700 hours are 2520000000 ms, more than the 2147483647 a signed 32-bit number can hold.
    const int slot = StartenMitVariablen({Z(L"Pause_Intervall(\u2039700\u203A" + T + L"\u00ABStunden\u00BB)")});
    ASSERT_TRUE(Ende(slot));
    const std::vector<int64_t> w = host.Waits();
    // Must hold before the loop reads the first five entries. More are allowed, because the stop
    // need not take effect within the fifth wait.
    ASSERT_GE(w.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(w[i], 1000);
}

TEST_F(Ablauf, PauseDatumZeitVergangenEndetSofortZukunftPruefAlleZweiSekunden) {
    // A past moment, and an unreadable time on today's date, end at once.
    Lauf({Z(L"Pause_DatumZeit(\u203901:01:2001\u203A" + T + L"\u203912.00.00\u203A)"),
          Z(L"Pause_DatumZeit(\u2039heute\u203A" + T + L"\u2039keine Zeit\u203A)")});
    // Only the closing quarter second remains, so neither line waited.
    EXPECT_EQ(host.Waits(), (std::vector<int64_t>{250}));
}

// Replaces the fixture's host with one whose date is known, so that a moment in the future can be
// reached by fake waits alone.
class FesteUhr : public Ablauf {
protected:
    struct Host2 : FakeHost {
        // A day number whose fraction is the time of day.
        double Datum = 46000.5;  // noon
        // Adds the fake clock's milliseconds as a fraction of a day (86400000 ms), so the date
        // advances along with the waits.
        double JetztDatumZeit() override { return Datum + static_cast<double>(Jetzt.load()) / 86400000.0; }
    } uhr;
    // The base set-up comes first, because BeimStart is copied from its host, and installing uhr
    // last makes it the platform in use.
    void SetUp() override {
        Ablauf::SetUp();
        uhr.BeimStart = host.BeimStart;
        InstallPlatform(&uhr);
    }
};

TEST_F(FesteUhr, PauseDatumZeitInDerZukunftPrueftEtwaAlleZweiSekunden) {
    // 46000 is 09.12.2025; wait until 12:00:05 of that day.
    uhr.Makrodateien[L"C:\\Makros\\a.kx2"] =
        Makrodatei({Z(L"Pause_DatumZeit(\u203909.12.2025\u203A" + T + L"\u203912:00:05\u203A)")});
    // Started by path, since the macro file was placed in uhr, the platform now installed.
    const int slot = MakroStarten(L"C:\\Makros\\a.kx2", L"", false, false, L"");
    const bool ende = Ende(slot);
    ASSERT_TRUE(ende);
    const std::vector<int64_t> w = uhr.Waits();
    // Three rounds of a 1000 ms wait and a 1000 ms rest, then the end.
    EXPECT_EQ(w, (std::vector<int64_t>{1000, 1000, 1000, 1000, 1000, 1000, 250}));
}

TEST_F(Ablauf, TastaturWarteEndetNurMitDerErwartetenTasteUndSpeichertSie) {
    std::wstring gelesen;
    // The hook sees the second line before that line overwrites the first variable, so it reads
    // what the wait stored.
    beiZeile = [&](TMakroThread& t, int z) {
        if (z == 1)
            gelesen = t.VariablenFeldLesen(L"\u00B7a\u00B7", L"WERT") + L"/" +
                      t.VariablenFeldLesen(L"\u00B7b\u00B7", L"WERT");
    };
    // Code 160 is left Shift: Shift must be down even though SHIFT is «Nein».
    const int slot =
        StartenMitVariablen({Z(L"Pause_Tastatur(\u2039SHIFT-Links\u203A" + T + L"160" + T + L"\u00ABUnten\u00BB" + T +
                               L"\u00ABNein\u00BB" + T + L"\u00ABNein\u00BB" + T + L"\u00ABNein\u00BB" + T +
                               L"\u00ABNein\u00BB" + T + L"\u00B7a\u00B7" + T + L"\u00B7b\u00B7)"),
                             Z(L"Var_Zuweisen(\u00B7a\u00B7" + T + L"\u2039x\u203A)")});
    // The macro runs in its own thread. Without waiting here the handler calls could come before
    // there is a wait to end.
    ASSERT_TRUE(Warten([slot] { return MakroWartet(slot); }, 5));
    // The return value says whether the event ended a wait, so each call that gives false must
    // leave the macro waiting for the next one.
    EXPECT_FALSE(TastaturWarteBeenden(65, true, {}));
    EXPECT_FALSE(TastaturWarteBeenden(160, true, {}));       // Shift not reported down
    EXPECT_FALSE(TastaturWarteBeenden(160, false, {true}));  // a release
    EXPECT_TRUE(TastaturWarteBeenden(160, true, {true}));
    ASSERT_TRUE(Ende(slot));
    // Key code and state, with 1 for down.
    EXPECT_EQ(gelesen, L"160/1");
}

TEST_F(Ablauf, MausUndRadWartenPruefenTasteStatusUndPosition) {
    std::wstring gelesen;
    beiZeile = [&](TMakroThread& t, int z) {
        if (z == 1)
            gelesen += t.VariablenFeldLesen(L"\u00B7a\u00B7", L"WERT") + L"/" +
                       t.VariablenFeldLesen(L"\u00B7b\u00B7", L"WERT") + L";";
        if (z == 2) gelesen += t.VariablenFeldLesen(L"\u00B7b\u00B7", L"WERT");
    };
    // The first wait needs the right button released with X above 100, Y equal to 5 and no
    // modifier held. Each rejected call below breaks one of these conditions.
    const int slot = StartenMitVariablen(
        {Z(L"Pause_Maus(\u00ABRechts\u00BB" + T + L"\u00ABOben\u00BB" + T + L"\u00AB X > \u00BB" + T + L"100" + T +
           L"\u00AB Y = \u00BB" + T + L"5" + T + L"\u00ABNein\u00BB" + T + L"\u00ABNein\u00BB" + T +
           L"\u00ABNein\u00BB" + T + L"\u00ABNein\u00BB" + T + L"\u00B7a\u00B7" + T + L"\u00B7b\u00B7)"),
         Z(L"Pause_ScrollRad(\u00ABRunter\u00BB" + T + L"\u00B7b\u00B7)"),
         Z(L"Var_Zuweisen(\u00B7a\u00B7" + T + L"\u2039x\u203A)")});
    ASSERT_TRUE(Warten([slot] { return MakroWartet(slot); }, 5));
    EXPECT_FALSE(MausWarteBeenden(3, true, 200, 5, {}));                     // a press
    EXPECT_FALSE(MausWarteBeenden(1, false, 200, 5, {}));                    // the left button
    EXPECT_FALSE(MausWarteBeenden(3, false, 100, 5, {}));                    // X not beyond 100
    EXPECT_FALSE(MausWarteBeenden(3, false, 200, 5, {false, true, false}));  // Strg held
    // 101 is the first X that lies beyond 100.
    EXPECT_TRUE(MausWarteBeenden(3, false, 101, 5, {}));
    // MakroWartet alone could still refer to the first wait, so the second line must have started
    // too. The macro thread fills zeilen, which is why it is read under the mutex.
    ASSERT_TRUE(Warten(
        [&] {
            std::lock_guard<std::mutex> l(zm);
            return zeilen.size() >= 2 && MakroWartet(slot);
        },
        5));
    EXPECT_FALSE(ScrollRadWarteBeenden(120));
    // The wait is for turning down, which means a negative amount; the whole -240 is stored, sign
    // included.
    EXPECT_TRUE(ScrollRadWarteBeenden(-240));
    ASSERT_TRUE(Ende(slot));
    EXPECT_EQ(gelesen, L"3/0;-240");
}

// A move ends a wait for a held button ("Unten" only) or a wait without a button word; the stored
// button is the held one.
TEST_F(Ablauf, MausBewegungBeendetWartenNachGehaltenerTaste) {
    // endet says whether the move should end the wait, and ergebnis is button and state as stored.
    // It stays empty where the wait goes on.
    struct Fall {
        const wchar_t* taste;
        const wchar_t* status;
        bool links, mitte, rechts;
        bool endet;
        const wchar_t* ergebnis;
    };
    // Without a button word the move suffices and 0/0 is stored. "Jede Taste" needs some button
    // held and stores that one, 3 for the right. A wait for "Oben" or for the wheel is not ended
    // by a move, even with the left button down.
    const Fall faelle[] = {
        {L"", L"Unten", false, false, false, true, L"0/0"},
        {L"Jede Taste", L"Unten", false, false, true, true, L"3/1"},
        {L"Jede Taste", L"Unten", false, false, false, false, L""},
        {L"Links", L"Unten", false, true, false, false, L""},
        {L"Mitte", L"Unten", false, true, false, true, L"2/1"},
        {L"Links", L"Oben", true, false, false, false, L""},
        {L"Mausrad", L"Unten", true, false, false, false, L""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::wstring(f.taste) + L" " + f.status);
        std::wstring gelesen;
        // The hook refers to gelesen of this round, so the macro must have ended before the round
        // does.
        beiZeile = [&](TMakroThread& t, int z) {
            if (z == 1)
                gelesen = t.VariablenFeldLesen(L"\u00B7a\u00B7", L"WERT") + L"/" +
                          t.VariablenFeldLesen(L"\u00B7b\u00B7", L"WERT");
        };
        const int slot = StartenMitVariablen(
            {Z(L"Pause_Maus(\u00AB" + std::wstring(f.taste) + L"\u00BB" + T + L"\u00AB" + f.status + L"\u00BB" + T +
               L"\u00AB X < \u00BB" + T + L"100" + T + L"\u00AB Y \u00BB" + T + L"0" + T + L"\u00ABNein\u00BB" + T +
               L"\u00ABNein\u00BB" + T + L"\u00ABNein\u00BB" + T + L"\u00ABNein\u00BB" + T + L"\u00B7a\u00B7" + T +
               L"\u00B7b\u00B7)"),
             Z(L"Var_Zuweisen(\u00B7a\u00B7" + T + L"\u00B7a\u00B7)")});
        ASSERT_TRUE(Warten([slot] { return MakroWartet(slot); }, 5));
        // Position and modifiers are tested before the button matters: these two calls fail in
        // every row, even in those that end afterwards.
        EXPECT_FALSE(MausBewegungWarteBeenden(150, 0, f.links, f.mitte, f.rechts, {}));  // X not below 100
        EXPECT_FALSE(MausBewegungWarteBeenden(50, 0, f.links, f.mitte, f.rechts, {true}));  // Shift held
        EXPECT_EQ(MausBewegungWarteBeenden(50, 0, f.links, f.mitte, f.rechts, {}), f.endet);
        // A wait the move did not end would last for ever, so the macro is stopped to let Ende
        // succeed.
        if (!f.endet) WiedergabeStoppen(L"C:\\Makros\\a.kx2");
        ASSERT_TRUE(Ende(slot));
        if (f.endet) EXPECT_EQ(gelesen, f.ergebnis);
        // Lines of this run must not remain in the list for the next one.
        std::lock_guard<std::mutex> l(zm);
        zeilen.clear();
    }
}

// A locking wait for any button locks all three under code 254; once a button satisfies it, those
// entries are out of force, so later clicks are not blocked.
TEST_F(Ablauf, JedeTasteMitSperreHebtDieSperreAufWennErfuellt) {
    // The last «Ja» requests the lock. The ranges for X and Y carry no comparison, so any position
    // will do.
    const int slot = StartenMitVariablen(
        {Z(L"Pause_Maus(\u00ABJede Taste\u00BB" + T + L"\u00ABUnten\u00BB" + T + L"\u00AB X \u00BB" + T + L"0" + T +
           L"\u00AB Y \u00BB" + T + L"0" + T + L"\u00ABNein\u00BB" + T + L"\u00ABNein\u00BB" + T + L"\u00ABNein\u00BB" +
           T + L"\u00ABJa\u00BB" + T + L"\u00B7a\u00B7" + T + L"\u00B7b\u00B7)"),
         Z(L"Var_Zuweisen(\u00B7a\u00B7" + T + L"\u00B7a\u00B7)")});
    ASSERT_TRUE(Warten([slot] { return MakroWartet(slot); }, 5));
    // Counts under the read lock, because the entries are shared with the macro's thread. An entry
    // that still exists but is no longer active does not count.
    auto aktive254 = [] {
        LeseSperre s(Prg().SperrSync);
        int n = 0;
        for (const TSperrInfo& e : Prg().SperrEintraege) n += e.Code == 254 && e.Aktiv;
        return n;
    };
    EXPECT_EQ(aktive254(), 2);
    EXPECT_TRUE(MausWarteBeenden(1, true, 10, 10, {}));
    // Checked before the macro has ended, so it is the satisfied wait and not the end of the macro
    // that takes the entries out of force.
    EXPECT_EQ(aktive254(), 0);
    ASSERT_TRUE(Ende(slot));
}

// Every kind of event wait ends when its macro is stopped.
class StoppBeendetWarte : public Ablauf, public ::testing::WithParamInterface<std::wstring> {};

// The second line would run if the stop merely ended the wait and let the macro continue.
TEST_P(StoppBeendetWarte, Sofort) {
    const int slot = StartenMitVariablen({Z(GetParam()), Z(L"Var_Zuweisen(\u00B7a\u00B7" + T + L"\u2039nie\u203A)")});
    ASSERT_TRUE(Warten([slot] { return MakroWartet(slot); }, 5));
    // Measured with the real steady clock, because the question is how long the waiting thread
    // takes to wake.
    const auto vorher = std::chrono::steady_clock::now();
    WiedergabeStoppen(L"C:\\Makros\\a.kx2");
    ASSERT_TRUE(Ende(slot, 2));
    EXPECT_LT(std::chrono::steady_clock::now() - vorher, std::chrono::seconds(1));
    // Index 1 is the second line. The macro has ended by now, so the list is read without the
    // mutex.
    EXPECT_EQ(std::count(zeilen.begin(), zeilen.end(), 1), 0);
}

// Each value is a complete macro line, so a new kind of event wait needs only one more entry. The
// conditions hardly matter, since no event is delivered and only the stop can end the wait.
INSTANTIATE_TEST_SUITE_P(
    Arten, StoppBeendetWarte,
    ::testing::Values(L"Pause_Tastatur(\u00ABJede Taste\u00BB" + T + L"0" + T + L"\u00ABUnten\u00BB" + T +
                          L"\u00ABNein\u00BB" + T + L"\u00ABNein\u00BB" + T + L"\u00ABNein\u00BB" + T +
                          L"\u00ABJa\u00BB" + T + L"\u00B7a\u00B7" + T + L"\u00B7b\u00B7)",
                      L"Pause_Maus(\u00ABLinks\u00BB" + T + L"\u00ABUnten\u00BB" + T + L"\u00AB X = \u00BB" + T + L"0" +
                          T + L"\u00AB Y = \u00BB" + T + L"0" + T + L"\u00ABNein\u00BB" + T + L"\u00ABNein\u00BB" + T +
                          L"\u00ABNein\u00BB" + T + L"\u00ABNein\u00BB" + T + L"\u00B7a\u00B7" + T + L"\u00B7b\u00B7)",
                      L"Pause_ScrollRad(\u00ABHoch\u00BB" + T + L"\u00B7b\u00B7)",
                      L"Pause_Nachricht(\u2039KX_Test\u203A" + T + L"\u00ABP1 ignorieren\u00BB" + T +
                          L"\u00ABleer\u00BB" + T + L"\u00ABP2 ignorieren\u00BB" + T + L"\u00ABleer\u00BB)",
                      L"Pause_Zwischenablage(\u00B7a\u00B7)"));

}  // namespace
}  // namespace tx::interpreter
