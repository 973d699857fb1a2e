// A copy of the built program folder for the benchmarks that start the whole program.
#pragma once

#include <windows.h>

#include <cstdio>
#include <string>

#include "common/textdatei.h"
// The copying step as the tests take it.
#include "../tests/support/programmordner_win.h"

namespace tx::bench {

// The folder of the built programs (bin\bench\x.exe -> bin).
inline std::wstring ProgrammOrdner() {
    wchar_t pfad[MAX_PATH];
    GetModuleFileNameW(nullptr, pfad, MAX_PATH);
    std::wstring p(pfad);
    for (int i = 0; i < 2; ++i) p.erase(p.find_last_of(L'\\'));
    return p;
}

// Copies the program, the lock-list program and the remote-start program into the temporary
// folder `name`, with settings that give the playback a stop hotkey (without one no macro may
// start) and show no hints. The folder, or empty when the copy failed.
inline std::wstring ProgrammKopieAnlegen(const wchar_t* name) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring ordner = std::wstring(temp) + name;
    CreateDirectoryW(ordner.c_str(), nullptr);
    const std::wstring quelle = ProgrammOrdner();
    if (!tx::test::ProgrammeKopieren(quelle, ordner,
                                     {L"Tavolex_II.exe", L"TavolexIISperrliste.exe", L"Quellarin.exe"})) {
        std::printf("cannot copy the programs from %ls\n", quelle.c_str());
        return {};
    }
    common::AnsiDateiSchreiben(ordner + L"\\Tavolex_II.ini",
                               L"[HotKeys]\r\nWiedergabe_Stoppen_Code=123\r\nWiedergabe_Stoppen_Bezeichnung=F12\r\n"
                               L"[Einstellungen]\r\nHinweiseAufnahme=0\r\nHinWeiseWiedergabe=0\r\n");
    return ordner;
}

}  // namespace tx::bench
