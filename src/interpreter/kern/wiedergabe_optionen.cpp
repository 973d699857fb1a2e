/*
 * Carries out the choices made in the options window through the platform: a start goes to the
 * editor's test run or to MakroStarten, and an accepted hotkey change in Prg().HotKeys is followed
 * by SperrlisteSenden.
 */
#include "interpreter/kern/wiedergabe_optionen.h"

#include "interpreter/kern/platform.h"
#include "interpreter/kern/prg.h"
#include "interpreter/kern/wiedergabe.h"

namespace tx::interpreter {

bool WiedergabeOptionenStarten(const std::wstring& auswahl) {
    if (ActivePlatform().ListeSichtbar()) return false;
    if (auswahl == L"Test aus Editor")
        ActivePlatform().EditorTestlauf();
    else
        MakroStarten(auswahl, L"", false, false, L"");
    return true;
}

void WiedergabeOptionenUmschalttaste(int hotkey, int umschalttaste, bool gesetzt) {
    // The number indexes HotKeys directly, so one outside 0 to HK_Anzahl - 1 is dropped first.
    if (hotkey < 0 || hotkey >= HK_Anzahl) return;
    THotKey& h = Prg().HotKeys[hotkey];
    const uint8_t wert = gesetzt ? 1 : 0;
    switch (umschalttaste) {
        case 0: h.Shift = wert; break;
        case 1: h.Strg = wert; break;
        case 2: h.Alt = wert; break;
        // An unknown modifier number changed nothing, so nothing is sent.
        default: return;
    }
    ActivePlatform().SperrlisteSenden();
}

void WiedergabeOptionenHotkeyLoeschen(int hotkey) {
    if (hotkey < 0 || hotkey >= HK_Anzahl) return;
    THotKey& h = Prg().HotKeys[hotkey];
    h.Bezeichnung.clear();
    h.Code = 0;
    ActivePlatform().SperrlisteSenden();
}

}  // namespace tx::interpreter
