// A platform for running the interpreter natively: a fake clock that advances by
// the waits it is asked for, macro files held in memory, and a record of what
// the loop asked of the world around it.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "interpreter/befehle/befehle.h"
#include "interpreter/kern/platform.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/kern/wiedergabe.h"

namespace tx::interpreter {

class FakeHost : public NativePlatform {
public:
    std::atomic<int64_t> Jetzt{0};
    std::mutex M;
    std::vector<int64_t> Wartezeiten;
    std::map<std::wstring, std::vector<std::wstring>> Makrodateien;
    std::map<std::wstring, std::wstring> Gespeichert;
    std::vector<std::wstring> Hinweise;
    std::vector<int> DebugStopps;
    int Wiederhergestellt = 0;
    std::vector<int> LosgelasseneTasten;
    int Freigegeben = 0;
    int AufruferGeweckt = 0;
    int SperrlistenGesendet = 0;
    int Testlaeufe = 0;
    bool Liste = false;
    std::function<void(TMakroThread&, int)> BeiDebugStopp;
    std::function<void(int64_t)> BeiWarten;
    std::function<void()> BeiLeerlauf;
    std::function<void(TMakroThread&)> BeimStart;

    int64_t MillisekundenZaehler() override { return Jetzt.load(); }
    bool PraeziseWarten(int64_t ms, const std::function<bool()>&) override {
        {
            std::lock_guard<std::mutex> l(M);
            Wartezeiten.push_back(ms);
        }
        Jetzt += ms;
        if (BeiWarten) BeiWarten(ms);
        return true;
    }
    void Idle() override {
        Jetzt += 10;
        if (BeiLeerlauf)
            BeiLeerlauf();
        else
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    // Designed messages whose run-time window was made: window, name, element text.
    struct Meldung {
        intptr_t Fenster;
        std::wstring Name;
        std::wstring Elemente;
        bool operator==(const Meldung&) const = default;
    };
    std::vector<Meldung> Meldungen;
    std::wstring MeldungWirft;  // building the message of this name throws
    int Gelesen = 0;  // LoadText calls

    intptr_t MeldungsfensterErstellen(TMakroDaten&, int, int index) override { return 1000 + index; }
    void MeldungErstellen(TMakroDaten& daten, int, intptr_t fenster, const std::wstring& name) override {
        std::lock_guard<std::mutex> l(M);
        if (!MeldungWirft.empty() && name == MeldungWirft) throw std::runtime_error("Meldung");
        Meldungen.push_back({fenster, name, daten.Meldungen.empty() ? L"" : daten.Meldungen.back().ElementText});
    }

    std::optional<std::wstring> LoadText(const std::wstring& path) override {
        std::lock_guard<std::mutex> l(M);
        ++Gelesen;
        auto it = Makrodateien.find(path);
        if (it == Makrodateien.end()) return std::nullopt;
        size_t laenge = 0;
        for (const std::wstring& z : it->second) laenge += z.size() + 2;
        std::wstring text;
        text.reserve(laenge);
        for (const std::wstring& z : it->second) text.append(z).append(L"\r\n");
        return text;
    }
    bool FileExists(const std::wstring& path) override {
        std::lock_guard<std::mutex> l(M);
        return Makrodateien.count(path) != 0;
    }
    bool SaveText(const std::wstring& path, const std::wstring& text) override {
        std::lock_guard<std::mutex> l(M);
        Gespeichert[path] = text;
        return true;
    }
    bool DebuggerDa = true;
    bool DebuggerVorhanden(const TMakroThread&) override { return DebuggerDa; }
    void DebugFensterZeigen(TMakroThread& t, int zeile) override {
        {
            std::lock_guard<std::mutex> l(M);
            DebugStopps.push_back(zeile);
        }
        if (BeiDebugStopp) BeiDebugStopp(t, zeile);
    }
    void FensterErstellen(TMakroDaten&, TMakroThread& t) override {
        if (BeimStart) BeimStart(t);
    }
    void EingabeWiederherstellen(TMakroThread&) override { ++Wiederhergestellt; }
    void TasteLoslassen(int vk) override { LosgelasseneTasten.push_back(vk); }
    void AufruferFortsetzen(TMakroThread&) override { ++AufruferGeweckt; }
    void Hinweis(const std::wstring& text, bool) override {
        std::lock_guard<std::mutex> l(M);
        Hinweise.push_back(text);
    }
    std::vector<std::wstring> Protokolle;  // lines for the program log
    void Protokoll(const std::wstring& text) override {
        std::lock_guard<std::mutex> l(M);
        Protokolle.push_back(text);
    }
    void SperrlisteSenden() override { ++SperrlistenGesendet; }
    void EditorTestlauf() override { ++Testlaeufe; }
    bool ListeSichtbar() override { return Liste; }
    // Whether the list of running macros can be shown; it then stays visible until the test says otherwise.
    bool ListeMoeglich = false;
    // Called while the macros are frozen, before the list would be shown.
    std::function<void()> BeimListeZeigen;
    bool ListeZeigen(const std::vector<std::wstring>&, const std::vector<std::wstring>&) override {
        if (BeimListeZeigen) BeimListeZeigen();
        if (ListeMoeglich) Liste = true;
        return ListeMoeglich;
    }
    void FensterFreigeben(TMakroDaten& d) override {
        NativePlatform::FensterFreigeben(d);
        ++Freigegeben;
    }
    std::vector<int64_t> Waits() {
        std::lock_guard<std::mutex> l(M);
        return Wartezeiten;
    }
};

// One dispatched pass: the line, and whether its body got past the pre-delay.
struct Durchlauf {
    int Zeile;
    bool Ausgefuehrt;
    bool operator==(const Durchlauf&) const = default;
};

// A macro file in memory from its source lines and optional further sections.
inline std::vector<std::wstring> Makrodatei(const std::vector<std::wstring>& quelle,
                                            const std::vector<std::wstring>& davor = {}) {
    std::vector<std::wstring> z = davor;
    z.push_back(L"[QuellCode<]");
    z.insert(z.end(), quelle.begin(), quelle.end());
    z.push_back(L"[>QuellCode]");
    return z;
}

// A command line with time code.
inline std::wstring Zeile(const std::wstring& zeitcode, const std::wstring& befehl) {
    return L"[" + zeitcode + L"]  " + befehl;
}

}  // namespace tx::interpreter
