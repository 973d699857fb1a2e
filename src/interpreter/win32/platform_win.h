// The platform of the Windows build: the real clock and waits, the synchronised call into the main
// thread through a hidden window, the real window manager and input stream, the shell's file
// operations, processes, the clipboard, and the hidden macro window of each running macro. Its
// operations are defined by topic: platform_win.cpp (main thread, macro windows, the end of a
// macro), anfragen_win.cpp (requests), fenstersystem_win.cpp (windows and input),
// dateiroutinen_win.cpp (files and processes), zwischenablage_win.cpp, infos_win.cpp.
//
// What only the program around the interpreter can give stays abstract here: the hints, the lock list,
// the version check, the editor, the list of running macros and the designed messages' windows. The
// program's ShellPlatform (shell/start/shell_platform_win.h) fills them; tests and benchmarks fill
// them in a class of their own.
#pragma once

#include <windows.h>

#include "interpreter/kern/platform.h"

namespace tx::interpreter {

class Win32Platform : public Platform {
public:
    // Call on the main thread before the first macro starts.
    Win32Platform();
    ~Win32Platform() override;

    void RunOnMainThread(const std::function<void()>& f) override;
    void Protokoll(const std::wstring& text) override;

    // --- windows and messages ---
    bool IstFenster(std::intptr_t fenster) override;
    bool IstEigenesFenster(FensterHandle fenster) override;
    std::wstring KlassenName(FensterHandle fenster) override;
    bool KlasseVonUns(FensterHandle fenster) override;
    uint32_t NachrichtRegistrieren(const std::wstring& name) override;
    std::intptr_t NachrichtSenden(const std::wstring& modus, FensterHandle fenster, uint32_t nachricht,
                                  std::intptr_t wParam, std::intptr_t lParam, uint32_t timeOutMs) override;
    std::optional<std::intptr_t> CopyDataSenden(const std::wstring& modus, std::intptr_t fenster, std::intptr_t dwData,
                                                const std::wstring& text, uint32_t timeOutMs) override;
    void DatenLesen(FensterHandle fenster, TFensterDaten& daten) override;
    FensterHandle StandardFenster(FensterTyp typ, FensterHandle quelle) override;
    SuchUmgebung& Suche() override;
    void Anpassen(FensterHandle fenster, Anpassung was, const AnpassenWerte& werte) override;
    void Schliessen(FensterHandle fenster, bool topLevel, bool warten, int64_t timeOutMs, uint32_t erstePauseMs,
                    const std::function<bool()>& stop) override;
    int32_t PixelFarbe(FensterHandle fenster, int32_t x, int32_t y) override;
    void BildErfassen(FensterHandle fenster, bool mitCursor, int32_t x, int32_t y, int32_t breite, int32_t hoehe,
                      Pixelbild& bild) override;
    bool AussenRechteck(FensterHandle fenster, Rechteck& r) override;
    bool FensterPasstEintrag(TMakroThread& t, const std::wstring& fenster, int feld, const std::wstring& wert,
                             bool grossKlein, bool genau) override;

    // --- input ---
    Punkt CursorPosition() override;
    void EingabeSenden(FensterHandle fenster, bool maus, bool relativX, bool relativY, int32_t x, int32_t y,
                       int32_t code, int32_t zustand, bool erweitert) override;
    void SperrlisteMelden(int32_t code, int32_t zustand) override;
    void TextTippen(const std::wstring& text, bool pos1NachEingabe, std::array<uint8_t, 6>* gehalten,
                    const std::function<bool()>& abgebrochen) override;
    bool TastenStatus(int32_t code, const std::wstring& modus) override;
    void TasteLoslassen(int vk) override;

    // --- the macro's own windows ---
    void MakroFensterText(TMakroThread& t, const std::wstring& text) override;
    void MakroFensterNachricht(TMakroThread& t, uint32_t nachricht, std::intptr_t wParam,
                               std::intptr_t lParam) override;
    void ZwischenablageBeobachten(TMakroThread& t, bool an) override;
    void DebugFensterZeigen(TMakroThread& t, int zeile) override;
    bool DebuggerVorhanden(const TMakroThread& t) override;
    void EingabeMerken(TMakroThread& t) override;
    void EingabeWiederherstellen(TMakroThread& t) override;
    void SperrlisteErneuern(TMakroThread& t) override;
    void EndeFensterSchliessen(TMakroThread& t) override;
    void BrowserSchliessen(TMakroThread& t) override;
    void AufruferFortsetzen(TMakroThread& t) override;

    // --- programs, files and processes ---
    long ProgrammAusfuehrenUndWarten(const std::wstring& verb, const std::wstring& datei, const std::wstring& parameter,
                                     long long zeitlimitMs, bool warten, int anzeige, const std::wstring& ordner,
                                     const std::function<bool()>& abbrechen) override;
    unsigned long ProgrammStarten(const std::wstring& text, bool warten, long long zeitlimitMs,
                                  const std::function<bool()>& abbrechen, std::wstring* grund) override;
    std::wstring ZugeordnetesProgramm(const std::wstring& datei) override;
    bool BegleiterStarten(TMakroThread& t, Begleitprogramm programm, const std::wstring& pfad,
                          const std::wstring& parameter, int anzeige) override;
    const Dateisystem& Dateien() override;
    bool DateiKopieren(const std::wstring& quelle, const std::wstring& ziel) override;
    bool DateiVerschieben(const std::wstring& quelle, const std::wstring& ziel) override;
    bool DateiUmbenennen(const std::wstring& quelle, const std::wstring& ziel) override;
    bool DateiLoeschen(const std::wstring& pfad, bool papierkorb) override;
    bool VerzeichnisErstellen(const std::wstring& pfad) override;
    bool LeereDateiErstellen(const std::wstring& pfad, bool ersetzen) override;
    std::wstring SpezialOrdner(int csidl) override;
    std::wstring LangerPfadname(const std::wstring& pfad) override;
    std::wstring KurzerPfadname(const std::wstring& pfad) override;
    void DateienAuflisten(const std::wstring& ordner, const std::wstring& maske,
                          std::vector<std::wstring>& liste) override;
    std::vector<std::wstring> UnterordnerAuflisten(const std::wstring& ordner) override;
    int TexteOrtsueblichVergleichen(const std::wstring& a, const std::wstring& b, bool grossKlein) override;
    bool ProzessListeLesen(TProzessListe& liste) override;
    bool ProzessMitIdBeenden(unsigned long id) override;
    std::wstring InfosSystemWert(const std::wstring& information, const std::wstring& option,
                                 unsigned long long millisekunden) override;

    // --- the clipboard ---
    bool ZwischenablageSpeichern(const std::wstring& datei) override;
    bool ZwischenablageLaden(const std::wstring& datei) override;
    bool ZwischenablageLeeren() override;
    std::wstring ZwischenablageFormate() override;
    bool ZwischenablageTextSetzen(const std::wstring& text) override;
    std::optional<std::wstring> ZwischenablageTextLesen() override;
    bool ZwischenablageDateienSetzen(const std::vector<std::wstring>& dateien) override;
    bool ZwischenablageBildSetzen(const Pixelbild& bild) override;
    std::optional<Pixelbild> ZwischenablageBildLesen() override;

    // --- main thread ---
    void FensterErstellen(TMakroDaten& daten, TMakroThread& t) override;
    void FensterFreigeben(TMakroDaten& daten) override;
    void ProgrammBeendenAusloesen() override;
};

// Sent to each message window of a macro still alive when the macro's windows are released: it frees
// itself.
inline constexpr UINT kMeldungsfensterFreigeben = WM_APP + 0x121;

// Posted to a macro's debugger window when the macro ends: it destroys itself once no handler of its
// own is running (a close by its abort button, its pop-up menu).
inline constexpr UINT kDebugFensterFreigeben = WM_APP + 0x124;

// Window class of the hidden macro window of a running macro.
inline constexpr wchar_t kMakroFensterKlasse[] = L"TformTavolexMakroFenster";

}  // namespace tx::interpreter
