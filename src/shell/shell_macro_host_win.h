// The shell's host of the interpreter: playback hints become toasts (shown on the main thread, as
// they may come from a macro's thread); the lock list and version check are the shell's.
#pragma once

#include <string>

#include "interpreter/win32/laufzeit_win.h"

namespace tx::shell {

// A toast asked for by any thread; posted to the main window, which shows it and frees it.
struct HinweisAuftrag {
    std::wstring text;
    bool fehler = false;
    std::wstring titel;  // empty: a playback hint
    bool immer = false;
    bool ausblenden = false;
};

class ShellMacroHost : public interpreter::WinMacroHost {
public:
    void Hinweis(const std::wstring& text, bool fehler) override;
    void HinweisAnzeigen(const std::wstring& titel, const std::wstring& text, bool immer) override;
    void HinweisAusblenden() override;
    void SperrlisteSenden() override;
    bool MakroVersionPruefen(const std::wstring& datei) override;
    void ProgrammBeendenAusloesen() override;
    void EditorTestlauf() override;
    bool ListeSichtbar() override;
    void ZuletztGestartetGeaendert() override;

private:
    // Hints are shown on the main thread, whichever thread asks.
    static void Senden(HinweisAuftrag* auftrag);
};

// The interpreter's host of the program (create on the main thread).
interpreter::MacroHost& ShellHost();

}  // namespace tx::shell
