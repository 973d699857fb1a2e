// Fixture that starts macros through MakroStarten against a fake platform and
// records every dispatched pass.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "fakehost.h"

namespace tx::interpreter {

// The fake is a FakeHost, or a class derived from it that stands in for more of the platform.
template <class Fake>
class LaufMit : public ::testing::Test {
protected:
    Fake host;
    std::mutex m;
    std::vector<Durchlauf> laeufe;
    // Extra behaviour of a line before the standard pre-delay protocol; returns
    // true when it handled the line itself.
    std::function<bool(TMakroThread&, int)> sonderzeile;

    void SetUp() override {
        InstallPlatform(&host);
        TPrg& prg = Prg();
        prg.HotKeys[HK_WiedergabeStoppen].Code = 27;
        prg.Aufnahme.AufnahmeStatus = 2;
        prg.Eingefroren = false;
        prg.ProgrammStatus = 0;
        prg.Wiedergabe.DebugModus = false;
        prg.Wiedergabe.Beschleunigen = false;
        prg.Dirs.Setzen(L"C:\\Tavolex\\");
        host.BeimStart = [this](TMakroThread& t) {
            t.Verteiler = [this](TMakroThread& th, int z, Befehlskoerper k) { Aufzeichnen(th, z, k); };
        };
    }

    void TearDown() override {
        for (int i = 0; i < Prg().Wiedergabe.Anzahl(); ++i) {
            TMakroDaten* d = Prg().Wiedergabe.Slot(i);
            if (d->Thread) {
                d->Thread->Beenden();
                d->Thread->Verbinden();
            }
        }
        Prg().Eingefroren = false;
        Prg().ProgrammStatus = 0;
        InstallPlatform(nullptr);
    }

    void Aufzeichnen(TMakroThread& t, int z, Befehlskoerper koerper) {
        if (sonderzeile && sonderzeile(t, z)) return;
        bool ausgefuehrt;
        if (koerper == Befehl_Abschluss)
            ausgefuehrt = !t.ZeilenVerzoegerung(0);
        else
            ausgefuehrt = ZeitcodeAbwarten(t, std::wstring(t.Quelltext[static_cast<size_t>(z)]));
        std::lock_guard<std::mutex> l(m);
        laeufe.push_back({z, ausgefuehrt});
    }

    std::vector<Durchlauf> Laeufe() {
        std::lock_guard<std::mutex> l(m);
        return laeufe;
    }

    int Starten(const std::vector<std::wstring>& datei, const std::wstring& pfad = L"C:\\Makros\\a.kx2") {
        host.Makrodateien[pfad] = datei;
        return MakroStarten(pfad, L"", false, false, L"");
    }

    // Waits (in real time) until the macro in the slot has ended.
    bool Ende(int slot, int sekunden = 10) {
        TMakroDaten* d = Prg().Wiedergabe.Slot(slot);
        const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(sekunden);
        while (d->StatusLesen() != 2) {
            if (std::chrono::steady_clock::now() > bis) {
                d->Thread->Beenden();
                d->Thread->Verbinden();
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        d->Thread->Verbinden();
        return true;
    }

    // Polls `p`: for the first millisecond only yielding the processor, as a hand-over between the
    // threads mostly takes less (a sleep lasts a whole millisecond or more on Windows, which thousands
    // of hand-overs add up to), then sleeping between polls.
    template <class Pred>
    static bool Warten(Pred p, int sekunden = 10) {
        const auto start = std::chrono::steady_clock::now();
        const auto bis = start + std::chrono::seconds(sekunden);
        while (!p()) {
            const auto jetzt = std::chrono::steady_clock::now();
            if (jetzt > bis) return false;
            if (jetzt - start < std::chrono::milliseconds(1))
                std::this_thread::yield();
            else
                std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
        return true;
    }
};

using Lauf = LaufMit<FakeHost>;

}  // namespace tx::interpreter
