// How long the program keeps a user waiting for the everyday steps: a menu choice that opens a window
// (the tray menu's "Editor" and "Hilfe"), closing the editor ("Editor schließen"), and quitting.
// Each time runs from the click (or the command) until the window has changed and the program's main
// thread answers again: a window shown or hidden while the thread is still blocked has not finished.
// Run it where the program runs for a user, e.g. `scripts/wine-env.sh wine build/windows/bin/bench/bedienung.exe`.
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "messung.h"
#include "common/textdatei.h"
// The step that starts the whole program, as the tests take it.
#include "../tests/support/programmordner_win.h"
#include "programm_kopie.h"

using namespace tx::common;

namespace {

using tx::bench::Jetzt;
using tx::bench::Median;

constexpr int kRunden = 5;
constexpr int kEintragEditor = 3;  // tray menu entries below the header
constexpr int kEintragHilfe = 8;

// True once the window's thread has handled a message sent now.
bool Antwortet(HWND w) {
    DWORD_PTR r = 0;
    return SendMessageTimeoutW(w, WM_NULL, 0, 0, SMTO_NORMAL, 30000, &r) != 0;
}

// Waits until `f` holds (at most 30 s); the milliseconds since `start`, or -1.
template <class F>
double Bis(double start, F f) {
    while (!f()) {
        if (Jetzt() - start > 30000) return -1;
        Sleep(1);
    }
    return Jetzt() - start;
}

// The command id of the menu item with this text (without its "&" marks and shortcut) in the menu or
// its sub-menus; 0 when there is none.
UINT MenueBefehl(HMENU menue, const std::wstring& text) {
    for (int k = 0; menue && k < GetMenuItemCount(menue); ++k) {
        if (HMENU sub = GetSubMenu(menue, k)) {
            if (const UINT id = MenueBefehl(sub, text)) return id;
            continue;
        }
        wchar_t t[128] = {};
        GetMenuStringW(menue, k, t, 128, MF_BYPOSITION);
        std::wstring s(t);
        s = s.substr(0, s.find(L'\t'));
        std::wstring::size_type amp;
        while ((amp = s.find(L'&')) != std::wstring::npos) s.erase(amp, 1);
        if (s == text) return GetMenuItemID(menue, k);
    }
    return 0;
}

void Zeigen(const char* name, const std::vector<double>& zeiten) {
    std::printf("%-34s", name);
    for (double z : zeiten) std::printf(" %6.0f", z);
    if (!zeiten.empty()) std::printf("   median %.0f ms", Median(zeiten));
    std::printf("\n");
}

}  // namespace

int main() {
    const std::wstring ordner = tx::bench::ProgrammKopieAnlegen(L"tx_bedienung");
    if (ordner.empty()) return 1;
    const std::wstring makro = ordner + L"\\leer.kx2";
    AnsiDateiSchreiben(makro,
                       L"[QuellCode<]\r\n[0000000000]  Pause_Intervall(1\u201A \u00ABms\u00BB)\r\n[>QuellCode]\r\n");

    std::vector<double> editorAuf, editorZu, hilfeAuf, beenden;
    for (int runde = 0; runde < kRunden; ++runde) {
        tx::test::KeinProgrammLaeuft();
        std::unique_ptr<tx::test::Prozess> programm;
        const HWND main = tx::test::ProgrammMitHakenStarten(programm, ordner);
        if (!main) {
            std::printf("the program did not start\n");
            return 1;
        }
        const DWORD pid = programm->pi.dwProcessId;

        // The editor from the tray menu, then closed from its own menu.
        if (tx::test::TrayEintragWaehlen(pid, main, kEintragEditor)) {
            const double start = Jetzt();
            HWND editor = nullptr;
            const double t = Bis(start, [&] {
                editor = tx::test::FensterVon(pid, L"TformEditorTavolex", nullptr);
                return editor && IsWindowVisible(editor) && Antwortet(editor);
            });
            if (t >= 0) editorAuf.push_back(t);
            tx::test::ImVordergrund(editor);
            // "Editor schließen" through the menu bar when it is the system's; else the caption's close,
            // which the menu item does too (the form closes and hides).
            if (editor) {
                const UINT id = MenueBefehl(GetMenu(editor), L"Editor schlie\u00DFen");
                const double s = Jetzt();
                if (id)
                    PostMessageW(editor, WM_COMMAND, id, 0);
                else
                    PostMessageW(editor, WM_SYSCOMMAND, SC_CLOSE, 0);
                const double z =
                    Bis(s, [&] { return !IsWindowVisible(editor) && Antwortet(editor) && Antwortet(main); });
                if (z >= 0) editorZu.push_back(z);
            }
        }
        // The help window from the tray menu.
        if (tx::test::TrayEintragWaehlen(pid, main, kEintragHilfe)) {
            const double start = Jetzt();
            HWND hilfe = nullptr;
            const double t = Bis(start, [&] {
                hilfe = tx::test::FensterVon(pid, L"TformHilfeTavolex", L"Tavolex II - Hilfe");
                return hilfe && IsWindowVisible(hilfe) && Antwortet(hilfe);
            });
            if (t >= 0) hilfeAuf.push_back(t);
            if (hilfe) PostMessageW(hilfe, WM_SYSCOMMAND, SC_CLOSE, 0);
            Bis(Jetzt(), [&] { return !IsWindowVisible(hilfe); });
        }
        // Quitting: the tray menu's "Beenden" posts the main window's close.
        const double start = Jetzt();
        PostMessageW(main, WM_CLOSE, 0, 0);
        if (programm->WaitExit(30000) != STILL_ACTIVE) beenden.push_back(Jetzt() - start);
        if (HWND s = FindWindowW(L"TformTavolexIISperrliste", L"Tavolex II - Sperrliste"))
            PostMessageW(s, WM_CLOSE, 0, 0);
    }
    std::printf("ms per run:\n");
    Zeigen("tray menu -> editor shown:", editorAuf);
    Zeigen("\"Editor schliessen\" -> hidden:", editorZu);
    Zeigen("tray menu -> help window shown:", hilfeAuf);
    Zeigen("quit -> process ended:", beenden);
    return 0;
}
