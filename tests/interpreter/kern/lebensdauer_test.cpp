// Freezing all macros for the list of running macros, and stopping them all
// (as shut-down does): no macro may stay parked with nobody left to wake it.
#include <atomic>
#include <map>
#include <memory>
#include <optional>

#include "interpreter/ablauf_fixture.h"
#include "interpreter/eingabe/pause_eingabe.h"

namespace tx::interpreter {

namespace {

class Einfrieren : public Ablauf {
protected:
    const std::wstring schleife = L"C:\\Makros\\schleife.kx2";
    const std::wstring taste = L"C:\\Makros\\taste.kx2";
    const std::wstring pausiert = L"C:\\Makros\\pausiert.kx2";
    std::mutex rm;
    std::map<std::wstring, int> runden;  // dispatched lines per file

    void SetUp() override {
        Ablauf::SetUp();
        beiZeile = [this](TMakroThread& t, int) {
            std::lock_guard<std::mutex> l(rm);
            ++runden[t.Datei];
        };
    }
    int Runden(const std::wstring& datei) {
        std::lock_guard<std::mutex> l(rm);
        return runden[datei];
    }
    // A loop of assignments that only a stop ends.
    int SchleifeStarten(const std::wstring& pfad) {
        return StartenMitVariablen({Z(L"WiedergabePosition(\u00ABSetzen\u00BB" + T + L"\u2039p\u203A)"),
                                    Z(L"Var_Zuweisen(\u00B7a\u00B7" + T + L"\u2039x\u203A)"),
                                    Z(L"WiedergabePosition(\u00ABGeheZu\u00BB" + T + L"\u2039p\u203A)")},
                                   pfad);
    }
    // Parks on a key that only the test reports.
    int TasteStarten() {
        return StartenMitVariablen({Z(L"Pause_Tastatur(\u2039F24\u203A" + T + L"135" + T + L"\u00ABUnten\u00BB" + T +
                                      L"\u00ABNein\u00BB" + T + L"\u00ABNein\u00BB" + T + L"\u00ABNein\u00BB" + T +
                                      L"\u00ABNein\u00BB" + T + L"\u00B7a\u00B7" + T + L"\u00B7b\u00B7)")},
                                   taste);
    }
};

// Without a list window (none exists, or it cannot be shown) the macros must not
// stay frozen: they would be parked for good and every later start refused.
TEST_F(Einfrieren, OhneListenfensterLaufenDieMakrosWeiter) {
    const int s = SchleifeStarten(schleife);
    const int k = TasteStarten();
    ASSERT_TRUE(Warten([&] { return MakroWartet(k) && Runden(schleife) > 3; }));

    WiedergabeListeAnzeigen();
    EXPECT_FALSE(Prg().Eingefroren);
    const int stand = Runden(schleife);
    EXPECT_TRUE(Warten([&] { return Runden(schleife) > stand + 3; }, 2)) << "the loop goes on";
    EXPECT_TRUE(MakroWartet(k)) << "the key wait is still in force";
    EXPECT_TRUE(TastaturWarteBeenden(135, true, {}));
    EXPECT_TRUE(Ende(k, 2));
    EXPECT_GE(MakroStarten(pausiert, L"", false, false, L""), 0) << "starts are taken again";
    WiedergabeStoppen(schleife);
    EXPECT_TRUE(Ende(s, 2));
}

// A freeze that reaches a macro after it has published its key wait but before
// it has parked in it must still keep the thaw from ending that wait: the thaw
// wakes the macros that parked for the freeze, not the ones waiting for a key.
// The macro is held at that point by its halt lock, which the test keeps until
// the macros are frozen and then lets go while they stay so.
TEST_F(Einfrieren, TastenwarteUeberstehtEinfrierenWaehrendSieParkt) {
    // 1: the key line has begun; 2: it may go on.
    const auto stand = std::make_shared<std::atomic<int>>(0);
    beiZeile = [this, stand](TMakroThread& t, int zeile) {
        if (t.Datei != taste || zeile != 0 || *stand != 0) return;
        *stand = 1;
        while (*stand != 2 && !t.Beendet()) std::this_thread::yield();
    };
    for (const bool liste : {false, true}) {
        SCOPED_TRACE(liste ? "list shown, then closed" : "no list window");
        host.ListeMoeglich = liste;
        *stand = 0;
        const int k = TasteStarten();
        ASSERT_GE(k, 0);
        ASSERT_TRUE(Warten([&] { return *stand == 1; }));
        common::ReadWriteLock& halt = Prg().Wiedergabe.Slot(k)->SyncHalt;
        std::optional<SchreibSperre> gehalten;
        gehalten.emplace(halt);
        *stand = 2;
        ASSERT_TRUE(Warten([&] { return MakroWartet(k); })) << "the key wait is published";

        host.BeimListeZeigen = [&] {
            // Letting go ends one write section; the macro's own is the next one.
            const uint32_t vorher = halt.WriteCount();
            gehalten.reset();
            EXPECT_TRUE(Warten([&] { return halt.WriteCount() - vorher >= 2; })) << "the macro parks while frozen";
        };
        WiedergabeListeAnzeigen();
        host.BeimListeZeigen = nullptr;
        if (liste) {
            EXPECT_TRUE(Prg().Eingefroren);
            host.Liste = false;
            WiedergabeListeGeschlossen();
        }
        EXPECT_FALSE(Prg().Eingefroren);
        EXPECT_TRUE(MakroWartet(k)) << "the key wait is still in force";
        EXPECT_TRUE(TastaturWarteBeenden(135, true, {}));
        EXPECT_TRUE(Ende(k, 2));
    }
}

// While the list is shown a stop by file does nothing, so stopping for shut-down
// must reach the frozen macros itself: running, paused and waiting ones alike.
TEST_F(Einfrieren, AlleMakrosBeendenErreichtAuchEingefroreneMakros) {
    host.ListeMoeglich = true;
    const int s = SchleifeStarten(schleife);
    const int k = TasteStarten();
    const int p = SchleifeStarten(pausiert);
    ASSERT_TRUE(Warten([&] { return MakroWartet(k) && Runden(schleife) > 3 && Runden(pausiert) > 3; }));
    WiedergabePausieren(pausiert);
    ASSERT_TRUE(Warten([&] { return MakroWartet(p); }));

    WiedergabeListeAnzeigen();
    ASSERT_TRUE(Prg().Eingefroren);
    ASSERT_TRUE(Warten([&] { return MakroWartet(s); })) << "frozen: halted at its next line";
    // A pause counted while frozen is replayed by the stop; it must not keep the macro.
    MakroFortsetzen(s, false);
    MakroAnhalten(s);
    WiedergabeStoppen(schleife);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_NE(Prg().Wiedergabe.Slot(s)->StatusLesen(), 2) << "a stop by file waits for the list";

    EXPECT_TRUE(AlleMakrosBeenden());
    EXPECT_FALSE(Prg().Eingefroren);
    for (const int slot : {s, k, p}) EXPECT_TRUE(Ende(slot, 2)) << "slot " << slot;
    EXPECT_EQ(AnzahlAktiveMakros(), 0);
    EXPECT_FALSE(AlleMakrosBeenden()) << "nothing left that had not ended";
}

}  // namespace
}  // namespace tx::interpreter
