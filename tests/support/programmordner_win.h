// The whole program for tests and benchmarks: a copy of the program folder (the programs of the build
// that the test names, and a settings file that gives the playback a stop hotkey, without which no
// macro may start, and a few settings of every section's kind), the program started from it, and the
// wait until it is ready.
#pragma once

#include <windows.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/textdatei.h"
#include "shell/basis/ini_file.h"
// Included by their own names: the benchmarks, which include this file too, have no tests/ on their
// include path.
#include "prozess_win.h"
#include "testbin.h"
#include "vordergrund_win.h"

namespace tx::test {

struct ProgrammOrdner {
    std::wstring dir;              // without a trailing backslash
    std::wstring ini;              // Tavolex_II.ini in it
    shell::IniFile einstellungen;  // as written
    bool ok = false;
};

// Copies the programs from the folder `quelle` into the folder `ziel`; with Tavolex_II.exe its
// input-hook library, without which it does not start.
inline bool ProgrammeKopieren(const std::wstring& quelle, const std::wstring& ziel,
                              const std::vector<std::wstring>& programme) {
    std::vector<std::wstring> dateien = programme;
    for (const std::wstring& exe : programme)
        if (exe == L"Tavolex_II.exe") dateien.push_back(L"Tavolex_II.dll");
    for (const std::wstring& exe : dateien)
        if (!CopyFileW((quelle + L"\\" + exe).c_str(), (ziel + L"\\" + exe).c_str(), FALSE)) return false;
    return true;
}

// The settings most whole-program tests start with.
inline shell::IniFile TestEinstellungen() {
    shell::IniFile ini;
    ini.WriteInteger(L"HotKeys", L"Wiedergabe_Stoppen_Code", 123);
    ini.WriteString(L"HotKeys", L"Wiedergabe_Stoppen_Bezeichnung", L"F12");
    // Strg+Alt+F11: a plain key would fire whenever a test types it.
    ini.WriteInteger(L"HotKeys", L"Editor_Oeffnen_Code", 122);
    ini.WriteString(L"HotKeys", L"Editor_Oeffnen_Bezeichnung", L"F11");
    ini.WriteBool(L"HotKeys", L"Editor_Oeffnen_Strg", true);
    ini.WriteBool(L"HotKeys", L"Editor_Oeffnen_Alt", true);
    ini.WriteString(L"Aufnahme", L"AufnahmeVerz\u00F6gerung", L"3");
    ini.WriteInteger(L"Editor", L"Schriftgr\u00F6\u00DFe", 13);
    ini.WriteString(L"Wiedergabe", L"Verlauf", L"Test aus Editor\u00AC\u00A4C:\\M\u00FCll\\b.kx2");
    ini.WriteString(L"Befehle", L"Favoriten", L"Pause_Intervall ,Tastatur_Taste_Senden ,");
    ini.WriteString(L"Zuletzt_bearbeitet", L"10", L"C:\\zehn.kx2");
    ini.WriteString(L"Eigenes", L"Fremd", L"bleibt");
    return ini;
}

// A fresh folder with the programs of the build and `einstellungen` as its settings file (none: no
// settings file at all).
inline ProgrammOrdner ProgrammOrdnerAnlegen(const std::wstring& name, const std::vector<std::wstring>& programme,
                                            const std::optional<shell::IniFile>& einstellungen = TestEinstellungen()) {
    ProgrammOrdner o;
    o.dir = TempDir(name);
    o.ini = o.dir + L"\\Tavolex_II.ini";
    if (!ProgrammeKopieren(BinDir(), o.dir, programme)) return o;
    if (!einstellungen) {
        o.ok = true;
        return o;
    }
    o.einstellungen = *einstellungen;
    o.ok = common::AnsiDateiSchreiben(o.ini, o.einstellungen.Format());
    return o;
}

// True once no main window of the program is left (of an earlier test, or of an earlier start in this
// one): the remote commands meant for the next start would reach it.
inline bool KeinProgrammLaeuft(DWORD ms = kLangeWarten) {
    return WarteBis(ms, [] { return !FindWindowW(L"TformMainTavolex_II", L"Tavolex_II"); });
}

// Starts Tavolex_II.exe of the folder `dir` in that folder, `argumente` after it on its command line,
// and waits until its main window is there and its start-up has made the work folder Temp. The main
// window, or null when the program did not start (`prozess->ok`) or did not get ready within `ms`.
inline HWND ProgrammStarten(std::unique_ptr<Prozess>& prozess, const std::wstring& dir,
                            const std::wstring& argumente = L"", DWORD ms = kLangeWarten) {
    prozess = std::make_unique<Prozess>(
        InAnfuehrungszeichen(dir + L"\\Tavolex_II.exe") + (argumente.empty() ? L"" : L" " + argumente), dir);
    if (!prozess->ok) return nullptr;
    const DWORD pid = prozess->pi.dwProcessId;
    HWND main = nullptr;
    if (!WarteBis(ms, [&] { return (main = FensterVon(pid, L"TformMainTavolex_II", L"Tavolex_II")) != nullptr; }))
        return nullptr;
    if (!WarteBis(ms, [&] { return GetFileAttributesW((dir + L"\\Temp").c_str()) != INVALID_FILE_ATTRIBUTES; }))
        return nullptr;
    return main;
}

// True once the program `pid` has set its keyboard and mouse hooks, which its start-up does after the
// settings: the hooks' message-only receiver window is there and the main thread, which makes it and
// sets both hooks in one go, has answered a message sent to it since. Input sent before may pass by.
inline bool HakenGesetzt(DWORD pid, DWORD ms = kLangeWarten) {
    HWND empfaenger = nullptr;
    if (!WarteBis(ms, [&] {
            empfaenger = nullptr;
            while ((empfaenger = FindWindowExW(HWND_MESSAGE, empfaenger, L"TRQ_SystemHookEmpfaenger", nullptr))) {
                DWORD p = 0;
                GetWindowThreadProcessId(empfaenger, &p);
                if (p == pid) return true;
            }
            return false;
        }))
        return false;
    DWORD_PTR antwort = 0;
    return SendMessageTimeoutW(empfaenger, WM_NULL, 0, 0, SMTO_BLOCK, ms, &antwort) != 0;
}

// True while a lock-list program runs that holds a list (its hidden text field, ID 1, shows the last one).
inline bool SperrlisteHaeltListe() {
    const HWND liste = GetDlgItem(FindWindowW(L"TformTavolexIISperrliste", L"Tavolex II - Sperrliste"), 1);
    DWORD_PTR laenge = 0;
    return liste && SendMessageTimeoutW(liste, WM_GETTEXTLENGTH, 0, 0, SMTO_BLOCK, 1000, &laenge) && laenge > 0;
}

// ProgrammStarten, and then until the start-up is through with its hooks: the main window hidden, the
// hooks set and the lock-list program there with the program's list. The main window, or null.
// A step that did not come is named on the error output, for the failure's log.
inline HWND ProgrammMitHakenStarten(std::unique_ptr<Prozess>& prozess, const std::wstring& dir) {
    auto fehlt = [&](const char* schritt) -> HWND {
        DWORD code = 0;
        const bool laeuft = prozess && prozess->ok && GetExitCodeProcess(prozess->pi.hProcess, &code) &&
                            code == STILL_ACTIVE;
        std::fprintf(stderr, "program start: %s did not come (program %s, exit code %lu)\n", schritt,
                     laeuft ? "running" : "ended", laeuft ? 0ul : static_cast<unsigned long>(code));
        return nullptr;
    };
    HWND main = ProgrammStarten(prozess, dir);
    if (!main) return fehlt("the main window");
    // The main window hides itself at the end of the start-up.
    if (!WarteBis(kLangeWarten, [&] { return !IsWindowVisible(main); })) return fehlt("the end of the start-up");
    const HWND sperr = WarteAufFenster(L"TformTavolexIISperrliste", L"Tavolex II - Sperrliste", kLangeWarten);
    if (!sperr) return fehlt("the lock-list window");
    if (!HakenGesetzt(prozess->pi.dwProcessId)) return fehlt("the hooks");
    // Keys are blocked once the lock-list program holds the program's list, which its text field shows; the
    // list can come a while after its window (the program resends it until the window is there, and starts
    // the lock-list program again when its window goes).
    if (!WarteBis(kLangeWarten, SperrlisteHaeltListe)) return fehlt("the lock list's text");
    return main;
}

// Closes the program started with `prozess`, waits for its end, and closes the lock-list program and waits
// until its window is gone.
inline void ProgrammUndSperrlisteSchliessen(std::unique_ptr<Prozess>& prozess) {
    if (prozess) {
        if (HWND main = FindWindowW(L"TformMainTavolex_II", L"Tavolex_II")) PostMessageW(main, WM_CLOSE, 0, 0);
        prozess->WaitExit(10000);
        prozess.reset();
    }
    if (HWND s = FindWindowW(L"TformTavolexIISperrliste", L"Tavolex II - Sperrliste")) PostMessageW(s, WM_CLOSE, 0, 0);
    // Gone before the next test starts the program: its start would find this one's window.
    WarteBis(kLangeWarten, [] { return !FindWindowW(L"TformTavolexIISperrliste", L"Tavolex II - Sperrliste"); });
}

}  // namespace tx::test
