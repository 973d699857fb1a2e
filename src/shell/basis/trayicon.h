// The rules of the tray icon that do not need a window: its pictures, its hint and what a click does.
#pragma once

#include <string>

namespace tx::shell {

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
// are being recorded; letzteZeileMausDruck: the last recorded line is a button press. The click on the
// icon is dropped only when it is that line: the icon's callback and the hook's notification of the
// press come in either order.
TrayKlick TrayIconKlick(int programmStatus, int aufnahmeStatus, bool klicksAufnehmen, bool letzteZeileMausDruck);

// What follows a stopped recording (the tray click and the stop hotkey): a recording into a given file
// is reported when it was written (a failed save shows its own hint); a recording without a given file
// opens in the editor unless it is a quick one.
enum class NachAufnahme { GespeichertMelden, LetzteAufnahmeLaden, Nichts };
NachAufnahme NachAufnahmeStopp(bool zielGegeben, bool geschrieben, bool schnelleAufnahme);

}  // namespace tx::shell
