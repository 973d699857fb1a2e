// Real macros in real threads of the test process: the Windows platform, a program folder of the test's
// own, macro files written from lines, and waiting with the main thread's messages handled.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/textdatei.h"
#include "interpreter/win32/platform_win.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/kern/prg.h"
#include "interpreter/kern/wiedergabe.h"
#include "support/prozess_win.h"
#include "support/testplattform_win.h"

namespace tx::interpreter {

class MakroUmgebung : public ::testing::Test {
protected:
    std::unique_ptr<Win32Platform> host;

    // The platform and the program state a start needs (a stop hotkey, no recording, not frozen), with
    // `programmOrdner` as the program folder.
    void UmgebungAufbauen(const std::wstring& programmOrdner) {
        host = std::make_unique<test::Win32TestPlatform>();
        InstallPlatform(host.get());
        TPrg& prg = Prg();
        prg.HotKeys[HK_WiedergabeStoppen].Code = 27;
        prg.Aufnahme.AufnahmeStatus = 2;
        prg.Eingefroren = false;
        prg.Dirs.Setzen(programmOrdner);
    }

    // Stops what still runs and waits for each macro's end.
    static void LaufendeMakrosStoppen() {
        for (int i = 0; i < Prg().Wiedergabe.Anzahl(); ++i) {
            TMakroDaten* d = Prg().Wiedergabe.Slot(i);
            if (d->Thread && d->StatusLesen() != 2) WiedergabeStoppen(d->Thread->Datei);
            Pumpen([&] { return d->StatusLesen() == 2; }, 3000);
        }
    }

    void UmgebungAbbauen() {
        InstallPlatform(nullptr);
        host.reset();
    }

    template <class F>
    static bool Pumpen(F bedingung, int ms) {
        return test::PumpenBis(bedingung, ms);
    }

    // A macro file's text: the variables, then the source lines.
    static std::wstring MakroText(const std::vector<std::wstring>& variablen, const std::vector<std::wstring>& quelle) {
        std::wstring text = L"[Variablen<]\r\n";
        for (const std::wstring& v : variablen) text += v + L"\r\n";
        text += L"[>Variablen]\r\n[QuellCode<]\r\n";
        for (const std::wstring& z : quelle) text += z + L"\r\n";
        return text + L"[>QuellCode]\r\n";
    }

    // Writes the macro and starts it; the slot, or below 0 when the start was refused.
    static int MakroSchreibenUndStarten(const std::wstring& pfad, const std::vector<std::wstring>& variablen,
                                        const std::vector<std::wstring>& quelle) {
        EXPECT_TRUE(common::AnsiDateiSchreiben(pfad, MakroText(variablen, quelle)));
        return MakroStarten(pfad, L"", false, false, L"");
    }

    static bool Beendet(int slot, int ms = 15000) {
        return Pumpen([slot] { return Prg().Wiedergabe.Slot(slot)->StatusLesen() == 2; }, ms);
    }
    static std::wstring Wert(int slot, const std::wstring& variable) {
        return Prg().Wiedergabe.Slot(slot)->Thread->VariablenFeldLesen(variable, L"WERT");
    }
};

}  // namespace tx::interpreter
