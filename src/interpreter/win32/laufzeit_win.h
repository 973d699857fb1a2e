// The host of the Windows build: real clock and waits, the synchronised call
// into the main thread through a hidden window, the hidden macro window of
// each running macro, and the messages of the end of a macro.
#pragma once

#include "interpreter/kern/laufzeit.h"

namespace tx::interpreter {

class WinMacroHost : public MacroHost {
public:
    // Call on the main thread before the first macro starts.
    WinMacroHost();
    ~WinMacroHost() override;

    void RunOnMainThread(const std::function<void()>& f) override;
    uint32_t RegisterMessage(const std::wstring& name) override;

    void TasteLoslassen(int vk) override;
    void SperrlisteErneuern(TMakroThread& t) override;
    void EndeFensterSchliessen(TMakroThread& t) override;
    bool DebuggerVorhanden(const TMakroThread& t) override;
    void BrowserSchliessen(TMakroThread& t) override;
    void AufruferFortsetzen(TMakroThread& t) override;
    void DebugStop(TMakroThread& t, int zeile) override;

    // Control flow, waits and requests (anfragen_win.cpp).
    void Protokoll(const std::wstring& text) override;
    void MakroFensterText(TMakroThread& t, const std::wstring& text) override;
    void MakroFensterNachricht(TMakroThread& t, uint32_t nachricht, intptr_t wParam, intptr_t lParam) override;
    void ZwischenablageBeobachten(TMakroThread& t, bool an) override;
    bool ProgrammOeffnen(const std::wstring& pfad, const std::wstring& argumente, bool sichtbar) override;
    bool IstFenster(intptr_t fenster) override;
    bool TextAnFensterSenden(intptr_t ziel, uint32_t kennung, const std::wstring& text, uint32_t zeitlimitMs) override;
    void MakroNachrichtSenden(const std::wstring& art, intptr_t ziel, uint32_t nachricht, int32_t wParam,
                              int32_t lParam, const std::wstring* copyDataText, uint32_t zeitlimitMs) override;
    bool FensterPasstEintrag(TMakroThread& t, const std::wstring& fenster, int feld, const std::wstring& wert,
                             bool grossKlein, bool genau) override;
    void ProgrammBeendenAusloesen() override;

    void FensterErstellen(TMakroDaten& daten, TMakroThread& t) override;
    void FensterFreigeben(TMakroDaten& daten) override;
};

// Window class of the hidden macro window of a running macro.
inline constexpr wchar_t kMakroFensterKlasse[] = L"TformTavolexMakroFenster";

}  // namespace tx::interpreter
