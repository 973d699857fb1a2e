// Lines per second of the whole program: Tavolex_II.exe runs in a copy of
// the program folder whose settings give the playback a stop hotkey; once it
// is up, a macro of 100,000 zero-delay lines is started as a remote command
// ("<wiedergabe start><file>", as a second start of the program hands it on).
// The macro's last lines store the milliseconds since its thread began in a
// file.
//
// Two figures per macro, medians of several runs:
// - start command to last line: from sending the remote command to the
//   result file, so everything from MakroStarten on: its reading of the file,
//   the thread's loading and the 100,000 lines (the program's own start-up is
//   not in it);
// - in the macro: from the start of the interpreter thread to the last line.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "messung.h"
#include "programm_kopie.h"
#include "common/textdatei.h"

using namespace tx::common;

namespace {

using tx::bench::Jetzt;
using tx::bench::Median;

constexpr int kZeilen = 100000;
constexpr int kRunden = 7;

bool Existiert(const std::wstring& p) { return GetFileAttributesW(p.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::wstring MakroSchreiben(const std::wstring& ordner, const std::wstring& name, const std::wstring& befehl,
                            const std::wstring& ergebnis) {
    std::wstring text = L"[Variablen<]\r\n\u00B7a\u00B7\r\n\u00B7t\u00B7\r\n[>Variablen]\r\n[QuellCode<]\r\n";
    const std::wstring zeile = L"[0000000000]  " + befehl + L"\r\n";
    text.reserve(text.size() + zeile.size() * kZeilen + 512);
    for (int i = 0; i < kZeilen; ++i) text += zeile;
    text += L"[0000000000]  Infos_Makro(\u2039Zeit in Msek. seit Makrostart\u203A\u201A \u00B7t\u00B7)\r\n";
    text += L"[0000000000]  Var_Datei(\u2039Speichern\u203A\u201A \u00B7t\u00B7\u201A \u2039Wert\u203A\u201A \u2039" +
            ergebnis + L"\u203A)\r\n[>QuellCode]\r\n";
    const std::wstring pfad = ordner + L"\\" + name;
    AnsiDateiSchreiben(pfad, text);
    return pfad;
}

struct Lauf {
    bool ok = false;
    double gesamt = 0;   // ms from the start command to the result file
    double imMakro = 0;  // ms, as the macro measured itself
};

HWND Hauptfenster() { return FindWindowW(L"TformMainTavolex_II", L"Tavolex_II"); }

Lauf Starten(const std::wstring& makro, const std::wstring& ergebnis) {
    Lauf lauf;
    DeleteFileW(ergebnis.c_str());
    const std::wstring befehl = L"<wiedergabe start><" + makro + L">";
    COPYDATASTRUCT cds{};
    cds.dwData = 1;
    cds.cbData = static_cast<DWORD>((befehl.size() + 1) * sizeof(wchar_t));
    cds.lpData = const_cast<wchar_t*>(befehl.c_str());
    const double start = Jetzt();
    SendMessageW(Hauptfenster(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds));
    while (!Existiert(ergebnis) && Jetzt() - start < 60000) Sleep(1);
    lauf.gesamt = Jetzt() - start;
    // Written to a temporary file and moved into place; read again for a moment
    // should the file system still hold it back.
    for (int versuch = 0; versuch < 50 && !lauf.ok; ++versuch) {
        if (versuch) Sleep(2);
        if (const auto text = TextDateiLesen(ergebnis)) {
            lauf.imMakro = _wtof(text->c_str());
            lauf.ok = !text->empty();
        }
    }
    if (!lauf.ok) std::printf(" [no result after %.0f ms]", lauf.gesamt);
    // The macro ends after its last line (its companions get a quarter second)
    // and its hidden macro window goes: only then is the program idle again.
    for (int i = 0; i < 500 && FindWindowW(L"TformTavolexMakroFenster", nullptr); ++i) Sleep(20);
    Sleep(200);
    return lauf;
}

}  // namespace

int main() {
    const std::wstring ordner = tx::bench::ProgrammKopieAnlegen(L"tx_programm_zeilen");
    if (ordner.empty()) return 1;
    const std::wstring ergebnis = ordner + L"\\zeit.txt";

    tx::test::KeinProgrammLaeuft();  // an earlier run still ending
    std::unique_ptr<tx::test::Prozess> programm;
    if (!tx::test::ProgrammStarten(programm, ordner) && !programm->ok) {
        std::printf("cannot start the program\n");
        return 1;
    }
    Sleep(500);

    const struct {
        const char* name;
        const wchar_t* datei;
        const wchar_t* befehl;
    } arten[] = {
        {"unknown-name lines:", L"unbekannt.kx2", L"Unbekannt(\u2039x\u203A)"},
        {"literal Var_Zuweisen:", L"zuweisung.kx2", L"Var_Zuweisen(\u00B7a\u00B7\u201A \u2039x\u203A)"},
    };
    std::printf("%d lines, whole program:\n", kZeilen);
    for (const auto& art : arten) {
        // Two files taken in turn: a file starts only once its last run has ended.
        const std::wstring makros[] = {MakroSchreiben(ordner, std::wstring(L"1_") + art.datei, art.befehl, ergebnis),
                                       MakroSchreiben(ordner, std::wstring(L"2_") + art.datei, art.befehl, ergebnis)};
        std::vector<double> gesamt, imMakro;
        std::printf("  runs (start command to last line / in the macro, ms):");
        for (int r = 0; r < kRunden; ++r) {
            const Lauf l = Starten(makros[r % 2], ergebnis);
            if (!l.ok) continue;
            gesamt.push_back(l.gesamt);
            imMakro.push_back(l.imMakro);
            std::printf(" %.0f/%.0f", l.gesamt, l.imMakro);
        }
        std::printf("\n");
        if (gesamt.empty()) {
            std::printf("%-22s no result: the macro did not run\n", art.name);
            continue;
        }
        std::printf(
            "%-22s %10.0f lines/s start command to last line (%.0f ms); %10.0f lines/s in the macro "
            "(%.0f ms); medians of %zu\n",
            art.name, kZeilen / (Median(gesamt) / 1000.0), Median(gesamt), kZeilen / (Median(imMakro) / 1000.0),
            Median(imMakro), gesamt.size());
        for (const std::wstring& makro : makros) DeleteFileW(makro.c_str());
    }
    PostMessageW(Hauptfenster(), WM_CLOSE, 0, 0);
    programm->WaitExit(20000);  // ended by force when it has not ended by then
    // The lock-list program of this copy ends with the main program.
    for (int i = 0; i < 100; ++i) {
        HWND s = FindWindowW(L"TformTavolexIISperrliste", L"Tavolex II - Sperrliste");
        if (!s) break;
        PostMessageW(s, WM_CLOSE, 0, 0);
        Sleep(20);
    }
    DeleteFileW(ergebnis.c_str());
    return 0;
}
