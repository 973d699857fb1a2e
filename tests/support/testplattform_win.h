// The Windows platform of tests and benchmarks that play macros without the program around the
// interpreter. What only the program's shell gives (its ShellPlatform fills it) is answered here as a
// program without those windows would: hints go nowhere, no lock list is sent, every macro file passes
// the version check, there is no editor, and no list of running macros can be shown (so a request for
// it lets the macros go on at once). The debug mode is set in the program state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "interpreter/kern/prg.h"
#include "interpreter/kern/wiedergabe.h"
#include "interpreter/win32/platform_win.h"

namespace tx::test {

template <class Basis>
class WithoutShell : public Basis {
public:
    void Hinweis(const std::wstring&, bool) override {}
    void HinweisAnzeigen(const std::wstring&, const std::wstring&, bool) override {}
    void HinweisAusblenden() override {}
    void SperrlisteSenden() override {}
    bool MakroVersionPruefen(const std::wstring&) override { return true; }
    bool EditorTextLeer() override { return false; }
    void EditorTestlauf() override {}
    bool ListeSichtbar() override { return false; }
    bool ListeZeigen(const std::vector<std::wstring>&, const std::vector<std::wstring>&) override { return false; }
    void ZuletztGestartetGeaendert() override {}
    void DebugModusSetzen(bool an) override {
        interpreter::Prg().Wiedergabe.DebugModus = an;
        interpreter::MakroDebugModusSetzen(an);
    }
};

// Without the message designer too: a macro's designed messages get no window.
class Win32TestPlatform : public WithoutShell<interpreter::Win32Platform> {
public:
    std::intptr_t MeldungsfensterErstellen(interpreter::TMakroDaten&, int, int) override { return 0; }
    void MeldungErstellen(interpreter::TMakroDaten&, int, std::intptr_t, const std::wstring&) override {}
};

}  // namespace tx::test
