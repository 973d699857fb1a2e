// The rules of the shared small windows that do not need a window: the message box's answer and
// focus, the toast's visibility and fade, the tray icon's pictures and hint, the caption-button
// hit test, and centring one window over another.
#pragma once

#include <string>

namespace tx::shell {

// ------------------------------------------------------------------ message box
enum class MeldungKnopf { Ja, Nein, OK, Abbrechen, Keiner };

// The answer for the button that closed the box. With a choice list, "Ja" and "OK" answer the chosen
// entry's text. Closing by the caption button, Esc or anything else answers "Abbrechen".
std::wstring MeldungAntwort(MeldungKnopf knopf, bool mitAuswahl, const std::wstring& auswahl);

// The button that gets the focus when the box shows: "Ja", else "OK", else "Abbrechen", else "Nein".
// Only a shown button is ever chosen; with none shown, none.
MeldungKnopf MeldungFokusKnopf(bool abbrechen, bool ok, bool nein, bool ja);

// ------------------------------------------------------------------ toast
// What the log gets for a toast: title, line feed, carriage return, text.
std::wstring HinweisProtokollText(const std::wstring& titel, const std::wstring& text);
// False when the toast is only logged: recording toasts while recording hints are off, playback
// toasts while playback hints are off, unless it is always shown.
bool HinweisSichtbar(const std::wstring& titel, bool immer, bool hinweiseAufnahme, bool hinweiseWiedergabe);

// The fade of a toast: fully visible for 2000 ms, then 5 alpha steps every 100 ms down to 50, then gone.
struct HinweisVerlauf {
    int Alpha = 255;
    int Intervall = 2000;
    bool Aktiv = false;
    void Start() {
        Alpha = 255;
        Intervall = 2000;
        Aktiv = true;
    }
    // One timer tick; true when the toast is to be hidden now.
    bool Tick();
};

// ------------------------------------------------------------------ tray icon
enum class TraySymbol { Normal = 0, Aufnahme = 1, Wiedergabe = 2, Pause = 3 };

struct TrayZustand {
    bool aufnahme = false;  // a recording exists (running or paused)
    int aktiv = 0;          // active macros
    int pausiert = 0;       // of them paused
};

// The icon timer's state: the picture shown and whether it blinks (the timer's tag).
struct TrayIconLauf {
    TraySymbol symbol = TraySymbol::Normal;
    bool blinkt = false;
    // One 500 ms tick. Returns true when the picture changed.
    bool Tick(bool schliessend, const TrayZustand& z);
};

TraySymbol NaechstesTraySymbol(TraySymbol aktuell, const TrayZustand& z);
std::wstring TrayHinweisText(const TrayZustand& z);

// What a click on the tray icon does.
enum class TrayKlickAktion { AufnahmeBeenden, MenueZeigen };
struct TrayKlick {
    TrayKlickAktion aktion = TrayKlickAktion::MenueZeigen;
    int letzteZeilenVerwerfen = 0;  // lines dropped at the end of the recording (the click itself)
};
// programmStatus 1 = ready; aufnahmeStatus 0 running, 1 paused, 2 none; klicksAufnehmen: mouse clicks
// are being recorded.
TrayKlick TrayIconKlick(int programmStatus, int aufnahmeStatus, bool klicksAufnehmen);

// What follows a recording stopped by a tray click, as with the recording's stop hotkey: a recording
// into an existing file is reported, any other recording but a quick one opens in the editor.
enum class NachAufnahme { GespeichertMelden, LetzteAufnahmeLaden, Nichts };
NachAufnahme NachAufnahmeStopp(bool zieldateiExistiert, bool schnelleAufnahme);

// ------------------------------------------------------------------ caption buttons
enum FensterZustand { wsNormal = 0, wsMinimized = 1, wsMaximized = 2 };
// Applies the caption-button rules to an inherited hit-test result. `druckGesehen` tells whether the
// input hook saw the left button pressed (the caller consumes that press whatever the result).
void NCHitTestRegeln(int& zustand, long& ergebnis, bool druckGesehen, bool& verbergen, bool& schliessen);

// ------------------------------------------------------------------ placement
struct Rechteck {
    int links = 0, oben = 0, breite = 0, hoehe = 0;
};
// Left and top that centre a window of the given size over `bezug` (divisions round toward zero).
void ZentriertUeber(const Rechteck& bezug, int breite, int hoehe, int& links, int& oben);

}  // namespace tx::shell
