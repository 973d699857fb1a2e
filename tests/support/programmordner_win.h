// A copy of the program folder for tests that run the whole program: the programs of the build that
// the test names, and a settings file that gives the playback a stop hotkey (without one no macro may
// start) and a few settings of every section's kind.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "common/textdatei.h"
#include "shell/basis/ini_file.h"
#include "support/testbin.h"

namespace tx::test {

struct ProgrammOrdner {
    std::wstring dir;              // without a trailing backslash
    std::wstring ini;              // Tavolex_II.ini in it
    shell::IniFile einstellungen;  // as written
    bool ok = false;
};

inline ProgrammOrdner ProgrammOrdnerAnlegen(const std::wstring& name, const std::vector<std::wstring>& programme) {
    ProgrammOrdner o;
    o.dir = TempDir(name);
    std::vector<std::wstring> dateien = programme;
    // The program does not start without its input-hook library.
    for (const std::wstring& exe : programme)
        if (exe == L"Tavolex_II.exe") dateien.push_back(L"Tavolex_II.dll");
    for (const std::wstring& exe : dateien)
        if (!CopyFileW((BinDir() + L"\\" + exe).c_str(), (o.dir + L"\\" + exe).c_str(), FALSE)) return o;
    o.ini = o.dir + L"\\Tavolex_II.ini";
    shell::IniFile& ini = o.einstellungen;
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
    o.ok = common::AnsiDateiSchreiben(o.ini, ini.Format());
    return o;
}

}  // namespace tx::test
