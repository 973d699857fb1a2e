/*
 * Win32FensterSystem fills in the FensterSystem interface with the real system, so that commands
 * written against the interface need no Win32 types. Windows pass through it as FensterHandle
 * numbers, and larger results are written into objects the caller supplies. The two free functions
 * after the class take native window and bitmap handles instead and serve code that already works
 * with those.
 */
#pragma once
// The window, keyboard and mouse commands' view of the real window manager and input stream.

#include <windows.h>

#include "interpreter/fenster/fenstersystem.h"

namespace tx::interpreter {

class Win32FensterSystem : public FensterSystem {
public:
    bool IstFenster(FensterHandle fenster) override;
    bool IstEigenesFenster(FensterHandle fenster) override;
    std::wstring KlassenName(FensterHandle fenster) override;
    bool KlasseVonUns(FensterHandle fenster) override;
    void DatenLesen(FensterHandle fenster, TFensterDaten& daten) override;
    FensterHandle StandardFenster(FensterTyp typ, FensterHandle quelle) override;
    // Returned by reference: the caller uses the search environment but does not own it and must
    // not delete it.
    SuchUmgebung& Suche() override;
    std::intptr_t NachrichtSenden(const std::wstring& modus, FensterHandle fenster, std::uint32_t nachricht,
                                  std::intptr_t wParam, std::intptr_t lParam, std::uint32_t timeOutMs) override;
    std::intptr_t CopyDataSenden(const std::wstring& modus, FensterHandle fenster, std::intptr_t dwData,
                                 const std::wstring& text, std::uint32_t timeOutMs) override;
    std::uint32_t NachrichtRegistrieren(const std::wstring& name) override;
    void Anpassen(FensterHandle fenster, Anpassung was, const AnpassenWerte& werte) override;
    void Schliessen(FensterHandle fenster, bool topLevel, bool warten, std::int64_t timeOutMs,
                    std::uint32_t erstePauseMs, const std::function<bool()>& stop) override;
    // The result is signed so that -1 can mean "no pixel there"; a colour of the form 0x00BBGGRR
    // is never negative.
    std::int32_t PixelFarbe(FensterHandle fenster, std::int32_t x, std::int32_t y) override;
    void BildErfassen(FensterHandle fenster, bool mitCursor, std::int32_t x, std::int32_t y, std::int32_t breite,
                      std::int32_t hoehe, TBild& bild) override;
    // Success is reported apart from r, as no rectangle could stand for a missing window:
    // coordinates may be zero, or negative on a desktop with several screens.
    bool AussenRechteck(FensterHandle fenster, Rechteck& r) override;

    Punkt CursorPosition() override;
    void EingabeSenden(FensterHandle fenster, bool maus, bool relativX, bool relativY, std::int32_t x, std::int32_t y,
                       std::int32_t code, std::int32_t zustand, bool erweitert) override;
    void SperrlisteMelden(std::int32_t code, std::int32_t zustand) override;
    void TextTippen(const std::wstring& text, bool pos1NachEingabe, std::array<std::uint8_t, 6>* gehalten,
                    const std::function<bool()>& abgebrochen) override;
    bool TastenStatus(std::int32_t code, const std::wstring& modus) override;

    // The one instance the program installs.
    static Win32FensterSystem& Instanz();
};

// Fenster_Anpassen for one window (every property, the centring ones included).
void FensterAnpassen(HWND fenster, Anpassung was, const AnpassenWerte& werte);
// A screen capture as a picture of 32-bit pixels (0x00RRGGBB, top row first).
void BildAusBitmap(HBITMAP bitmap, TBild& bild);

}  // namespace tx::interpreter
