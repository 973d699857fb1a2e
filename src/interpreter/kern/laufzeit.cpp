/*
 * Supplies the default host, which lets the interpreter run without windows, and the switch that
 * replaces it. Host() gives the installed host or else the built-in one. Clock, waits, files and
 * message numbers really work here; most window and debugger operations do nothing or return a
 * fixed answer. A host derived from MacroHost overrides what it can do better and inherits the
 * rest.
 */
#include "interpreter/kern/laufzeit.h"

#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "common/datumzeit.h"
#include "common/uhr.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/werte/text.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

MacroHost gStandard;
// Not owned: the installer keeps the host alive until another one, or nullptr, is set.
MacroHost* gHost = nullptr;

}  // namespace

MacroHost& Host() { return gHost ? *gHost : gStandard; }
void HostSetzen(MacroHost* host) { gHost = host; }

int64_t MacroHost::Millis() { return MillisekundenZaehler(); }

bool MacroHost::Wait(int64_t ms, const std::function<bool()>& stop) { return PraeziseWarten(ms, SystemClock(), stop); }

// The sleep keeps a polling loop from using a full core; a change of state is noticed about 10 ms
// late at worst, plus scheduling.
void MacroHost::Idle() { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }

std::optional<std::wstring> MacroHost::LoadText(const std::wstring& path) { return TextDateiLesen(path); }

bool MacroHost::FileExists(const std::wstring& path) { return DateiVorhanden(path); }

bool MacroHost::SaveText(const std::wstring& path, const std::wstring& text) { return AnsiDateiSchreiben(path, text); }

// Runs f on the calling thread, so f must not wait for a lock the caller already holds.
void MacroHost::RunOnMainThread(const std::function<void()>& f) { f(); }

uint32_t MacroHost::RegisterMessage(const std::wstring& name) {
    // Outside Windows: one stable number per name, in the registered range.
    static std::mutex m;
    static std::map<std::wstring, uint32_t> namen;
    // Held over lookup and insertion, so two threads asking for the same new name get one number.
    std::lock_guard<std::mutex> l(m);
    auto it = namen.find(name);
    if (it != namen.end()) return it->second;
    // Names are never removed, so the size is always an unused offset: the first name gets 0xC000,
    // the second 0xC001.
    const uint32_t id = 0xC000u + static_cast<uint32_t>(namen.size());
    namen.emplace(name, id);
    return id;
}

void MacroHost::DebugStop(TMakroThread&, int) {}
bool MacroHost::DebuggerVorhanden(const TMakroThread&) { return true; }
void MacroHost::EingabeMerken(TMakroThread&) {}
void MacroHost::EingabeWiederherstellen(TMakroThread&) {}
void MacroHost::TasteLoslassen(int) {}
void MacroHost::SperrlisteErneuern(TMakroThread&) {}
void MacroHost::EndeFensterSchliessen(TMakroThread&) {}
void MacroHost::BrowserSchliessen(TMakroThread&) {}
void MacroHost::AufruferFortsetzen(TMakroThread&) {}
void MacroHost::Hinweis(const std::wstring&, bool) {}
void MacroHost::SperrlisteSenden() {}
bool MacroHost::MakroVersionPruefen(const std::wstring&) { return true; }
bool MacroHost::EditorTextLeer() { return false; }
void MacroHost::EditorTestlauf() {}
void MacroHost::FensterErstellen(TMakroDaten&, TMakroThread&) {}
intptr_t MacroHost::MeldungsfensterErstellen(TMakroDaten&, int, int) { return 0; }
void MacroHost::MeldungErstellen(TMakroDaten&, int, intptr_t, const std::wstring&) {}

// Only forgets the list and the handles; no window is destroyed here.
void MacroHost::FensterFreigeben(TMakroDaten& daten) {
    daten.Meldungen.clear();
    daten.MakroFormular = 0;
    daten.DebugFormular = 0;
}

void MacroHost::HinweisAnzeigen(const std::wstring&, const std::wstring&, bool) {}
void MacroHost::HinweisAusblenden() {}
// The qualifier is needed: without it the name would find this member and call itself endlessly.
bool MacroHost::MillisekundenWarten(int64_t ms) { return common::MillisekundenWarten(ms); }

bool MacroHost::ListeSichtbar() { return false; }
bool MacroHost::ListeZeigen(const std::vector<std::wstring>&, const std::vector<std::wstring>&) { return false; }
void MacroHost::ZuletztGestartetGeaendert() {}

std::wstring MacroHost::UhrzeitText() { return common::UhrzeitText(common::LokaleZeitJetzt().Uhrzeit()); }

}  // namespace tx::interpreter
