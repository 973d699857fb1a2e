#pragma once
// The page view, window class "TKXSeitenAnsicht": shows a page live and forwards mouse and keys to
// it. Its client size is the page's viewport. While it is visible, not empty and not minimised the
// page sends frames (a screencast), which the decoding thread turns into pixels; the view paints the
// newest one, white before the first.

#include <winsock2.h>
#include <windows.h>

#include <cstdint>
#include <functional>

#include "webmodule/engine/bildpost.h"
#include "webmodule/engine/eingabe.h"

namespace tx::webmodule {

class Seite;

inline constexpr wchar_t kSeitenAnsichtKlasse[] = L"TKXSeitenAnsicht";

class SeitenAnsicht {
public:
    SeitenAnsicht() = default;
    ~SeitenAnsicht();
    SeitenAnsicht(const SeitenAnsicht&) = delete;
    SeitenAnsicht& operator=(const SeitenAnsicht&) = delete;

    // A child window of `eltern` at that place.
    bool Erzeugen(HWND eltern, int x, int y, int breite, int hoehe);
    HWND Handle() const { return hwnd_; }
    // Binds the view to a page (nullptr: to none).
    void SeiteSetzen(Seite* seite);
    Seite* AngezeigteSeite() const { return seite_; }

    // The newest frame, as painted (empty before the first).
    const BgrxBild& Bild() const { return bild_; }
    int BilderGezeigt() const { return bilder_; }

    // A press into the view (before it goes to the page), and F5 or Ctrl+R (which do not).
    std::function<void()> beiKlick;
    std::function<void()> beiAktualisieren;

    // For the engine.
    void BildAbholen();
    void Neuzeichnen();
    void GroesseGeaendert();
    // The page shows a new document in its top frame.
    void NeuesDokument();
    void SeiteLoesen() { seite_ = nullptr; }

private:
    static LRESULT CALLBACK FensterProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT Nachricht(UINT msg, WPARAM wp, LPARAM lp);
    void Zeichnen();
    void ScreencastPruefen();
    void Weiterleiten(UINT msg, WPARAM wp, LPARAM lp);

    HWND hwnd_ = nullptr;
    Seite* seite_ = nullptr;
    BgrxBild bild_;
    int bilder_ = 0;
    EingabeZustand eingabe_;
    bool screencast_ = false;
    int castBreite_ = 0, castHoehe_ = 0, castZoom_ = 0;
    // A screencast that has sent no frame since it began or since the page's new document is started
    // again after this long; waiting longer each time it stays without one.
    int64_t ohneBildSeit_ = 0;
    int bilderDamals_ = 0;
    int64_t ohneBildFrist_ = 0;
};

}  // namespace tx::webmodule
