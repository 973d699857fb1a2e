// A running macro stores values at full speed while other threads of the
// program (the debugger, the list of running macros, message windows) read and
// write its variables: every value they see is whole, and no store is lost.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "interpreter/lauf_fixture.h"
#include "support/makrozeilen.h"

namespace tx::interpreter {

namespace {

using tx::test::Var;

TEST_F(Lauf, FremdeThreadsSehenNurGanzeWerteUndKeinWertGehtVerloren) {
    // Two values of different lengths, both longer than a string keeps in place.
    const std::wstring wertA(40, L'A');
    const std::wstring wertB(70, L'B');
    const std::wstring T = L"\u201A ";
    auto zuweisen = [&](const std::wstring& ziel, const std::wstring& quelle) {
        return Zeile(L"0000000000", L"Var_Zuweisen(" + ziel + T + quelle + L")");
    };
    const int runden = 5000;
    // The bodies run as the program runs them, without a recording dispatcher.
    host.BeimStart = nullptr;
    // The first line waits until the other threads are at work; the closing line waits there
    // the macro holds until they have looked.
    std::mutex m;
    std::condition_variable cv;
    bool amEnde = false, weiter = false;
    std::atomic<long> gelesen{0};
    std::atomic<int> letzter{0};
    host.BeiWarten = [&](int64_t ms) {
        if (ms == 3) {
            for (int i = 0; i < 60000 && (gelesen.load() < 3 || letzter.load() < 1); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return;
        }
        if (ms != 7) return;
        std::unique_lock<std::mutex> l(m);
        amEnde = true;
        cv.notify_all();
        cv.wait_for(l, std::chrono::seconds(60), [&] { return weiter; });
    };
    const int slot = Starten(Makrodatei(
        {Zeile(L"0000000003", L"Var_Zuweisen(" + Var(L"d") + T + L"\u2039start\u203A)"),
         Zeile(L"0000000000", L"Wiederholungen(\u00ABAnzahl\u00BB" + T + L"\u2039" + std::to_wstring(runden) +
                                  L"\u203A" + T + L"\u00ABleer\u00BB)"),
         Zeile(L"0000000000", L"begin"), zuweisen(Var(L"a"), L"\u2039" + wertA + L"\u203A"),
         zuweisen(Var(L"a"), L"\u2039" + wertB + L"\u203A"), zuweisen(Var(L"c"), Var(L"b") + T + L"\u00ABWert\u00BB"),
         Zeile(L"0000000000", L"end"), Zeile(L"0000000007", L"Var_Zuweisen(" + Var(L"d") + T + L"\u2039x\u203A)")},
        {L"[Variablen<]", Var(L"a"), Var(L"b"), Var(L"c"), Var(L"d"), L"[>Variablen]"}));
    ASSERT_GE(slot, 0);
    auto amEndeAngekommen = [&] {
        std::lock_guard<std::mutex> l(m);
        return amEnde;
    };

    // Readers of the stored values, and a writer of ·b· that the macro copies into ·c·.
    std::atomic<bool> falsch{false};
    std::vector<std::thread> leser;
    for (int i = 0; i < 3; ++i)
        leser.emplace_back([&] {
            while (!amEndeAngekommen()) {
                const auto a = MakroVariableLesen(Var(L"a"), slot);
                const auto c = MakroVariableLesen(Var(L"c"), slot);
                if (!a || !c) continue;  // before loading
                if (a->Wert != L"" && a->Wert != wertA && a->Wert != wertB) falsch = true;
                if (!c->Wert.empty() && (c->Wert.size() < 2 || c->Wert[0] != L'w')) falsch = true;
                ++gelesen;
            }
        });
    while (!amEndeAngekommen()) {
        if (MakroVariableSetzen(WertVariable(Var(L"b"), L"w" + std::to_wstring(letzter + 1)), slot)) ++letzter;
        std::this_thread::yield();
    }
    for (std::thread& l : leser) l.join();

    EXPECT_FALSE(falsch.load()) << "a value was seen half written";
    EXPECT_GT(gelesen.load(), 0);
    EXPECT_GT(letzter.load(), 0);
    // The macro held at its last line: what each side stored last is there for the other.
    const auto a = MakroVariableLesen(Var(L"a"), slot);
    const auto b = MakroVariableLesen(Var(L"b"), slot);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Wert, wertB);
    EXPECT_EQ(b->Wert, L"w" + std::to_wstring(letzter.load()));
    {
        std::lock_guard<std::mutex> l(m);
        weiter = true;
    }
    cv.notify_all();
    ASSERT_TRUE(Ende(slot, 60));
}

}  // namespace

}  // namespace tx::interpreter
