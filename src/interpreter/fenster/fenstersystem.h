#pragma once
// What the window, keyboard and mouse commands need of the window manager and the input stream. Every
// operation has a harmless default, so the commands run natively without windows; the Windows build
// installs the implementation over the real system (fenstersystem_win.cpp), tests may install a fake.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "interpreter/fenster/fenster_befehle_tabellen.h"
#include "interpreter/fenster/fenster_geometrie.h"
#include "interpreter/fenster/detailsuche.h"
#include "interpreter/werte/variablen.h"

namespace tx::interpreter {

// The values Fenster_Anpassen hands to one property.
struct AnpassenWerte {
    std::wstring option;  // one "«" and one "»" removed
    std::int32_t farbe = 0x1FFFFFFF;
    std::wstring wert;            // the value of the raw argument
    std::wstring roh;             // the raw argument as written
    const TBild* bild = nullptr;  // the picture when the raw argument names a declared variable
};

class FensterSystem {
public:
    virtual ~FensterSystem() = default;

    // --- windows ---
    virtual bool IstFenster(FensterHandle fenster);
    // True for a window that belongs to this program's own process.
    virtual bool IstEigenesFenster(FensterHandle fenster);
    // The window's class name, and whether this program registered that class itself.
    virtual std::wstring KlassenName(FensterHandle fenster);
    virtual bool KlasseVonUns(FensterHandle fenster);
    // Full window data; defaults when the window is 0 or gone.
    virtual void DatenLesen(FensterHandle fenster, TFensterDaten& daten);
    // The window of a type of Fenster_Suchen_Standard (quelle: the window whose parent "Parent" asks for).
    virtual FensterHandle StandardFenster(FensterTyp typ, FensterHandle quelle);
    // The detailed search of the calling thread.
    virtual SuchUmgebung& Suche();
    virtual std::intptr_t NachrichtSenden(const std::wstring& modus, FensterHandle fenster, std::uint32_t nachricht,
                                          std::intptr_t wParam, std::intptr_t lParam, std::uint32_t timeOutMs);
    // WM_COPYDATA with the text (UTF-16 with its terminating zero) and dwData; only sent, never posted.
    virtual std::intptr_t CopyDataSenden(const std::wstring& modus, FensterHandle fenster, std::intptr_t dwData,
                                         const std::wstring& text, std::uint32_t timeOutMs);
    virtual std::uint32_t NachrichtRegistrieren(const std::wstring& name);
    virtual void Anpassen(FensterHandle fenster, Anpassung was, const AnpassenWerte& werte);
    // Waits end early once stop() is true (the macro was stopped); nothing is then forced.
    virtual void Schliessen(FensterHandle fenster, bool topLevel, bool warten, std::int64_t timeOutMs,
                            std::uint32_t erstePauseMs, const std::function<bool()>& stop);
    virtual std::int32_t PixelFarbe(FensterHandle fenster, std::int32_t x, std::int32_t y);
    // The picture of a screen area; an empty picture when nothing could be captured.
    virtual void BildErfassen(FensterHandle fenster, bool mitCursor, std::int32_t x, std::int32_t y,
                              std::int32_t breite, std::int32_t hoehe, TBild& bild);
    // The outer rectangle in screen coordinates; false when the window does not exist.
    virtual bool AussenRechteck(FensterHandle fenster, Rechteck& r);

    // --- input ---
    virtual Punkt CursorPosition();
    virtual void EingabeSenden(FensterHandle fenster, bool maus, bool relativX, bool relativY, std::int32_t x,
                               std::int32_t y, std::int32_t code, std::int32_t zustand, bool erweitert);
    virtual void SperrlisteMelden(std::int32_t code, std::int32_t zustand);
    virtual void TextTippen(const std::wstring& text, bool pos1NachEingabe, std::array<std::uint8_t, 6>* gehalten,
                            const std::function<bool()>& abgebrochen);
    virtual bool TastenStatus(std::int32_t code, const std::wstring& modus);
};

// The system in use (a harmless default unless one was installed).
FensterSystem& AktivesFensterSystem();
// Installs a system; nullptr restores the default. Call before macros run.
void FensterSystemSetzen(FensterSystem* system);

}  // namespace tx::interpreter
