// The interpreter's platform in the program: the Win32 platform with the designed message windows, the
// playback hints as toasts (shown on the main thread, as they may come from a macro's thread), and the
// lock list, the version check, the editor and the list of running macros of the shell.
#pragma once

#include <string>
#include <vector>

#include "designer/makromeldung_win.h"

namespace tx::shell {

// A toast asked for by any thread; posted to the main window, which shows it and frees it.
struct HinweisAuftrag {
    std::wstring text;
    bool fehler = false;
    std::wstring titel;  // empty: a playback hint
    bool immer = false;
    bool ausblenden = false;
    bool nurProtokoll = false;  // only a line for the program log
};

class ShellPlatform : public designer::MeldungsPlattform {
public:
    void Hinweis(const std::wstring& text, bool fehler) override;
    void HinweisAnzeigen(const std::wstring& titel, const std::wstring& text, bool immer) override;
    void HinweisAusblenden() override;
    // Macro log texts and the interpreter's notes go to the program log, written on the main thread.
    void Protokoll(const std::wstring& text) override;
    void SperrlisteSenden() override;
    bool MakroVersionPruefen(const std::wstring& datei) override;
    void ProgrammBeendenAusloesen() override;
    bool EditorTextLeer() override;
    void EditorTestlauf() override;
    bool ListeSichtbar() override;
    bool ListeZeigen(const std::vector<std::wstring>& aktiv, const std::vector<std::wstring>& pausiert) override;
    void DebugModusSetzen(bool an) override;
    void ZuletztGestartetGeaendert() override;
    // The macro window, then the macro's hidden debugger window.
    void FensterErstellen(interpreter::TMakroDaten& daten, interpreter::TMakroThread& t) override;
    // A message window whose caption buttons react to the presses the input hook saw.
    std::intptr_t MeldungsfensterErstellen(interpreter::TMakroDaten& daten, int slot, int index) override;

private:
    // Hints are shown on the main thread, whichever thread asks.
    static void Senden(HinweisAuftrag* auftrag);
};

// The platform the program installs (made on the first call, which must come from the main thread).
ShellPlatform& ProgramPlatform();

}  // namespace tx::shell
