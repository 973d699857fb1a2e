#include "interpreter/kern/wiedergabe_optionen.h"

#include "interpreter/kern/laufzeit.h"
#include "interpreter/kern/prg.h"
#include "interpreter/kern/wiedergabe.h"

namespace tx::interpreter {

bool WiedergabeOptionenStarten(const std::wstring& auswahl) {
    if (Host().ListeSichtbar()) return false;
    if (auswahl == L"Test aus Editor")
        Host().EditorTestlauf();
    else
        MakroStarten(auswahl, L"", false, false, L"");
    return true;
}

void WiedergabeOptionenUmschalttaste(int hotkey, int umschalttaste, bool gesetzt) {
    if (hotkey < 0 || hotkey >= HK_Anzahl) return;
    THotKey& h = Prg().HotKeys[hotkey];
    const uint8_t wert = gesetzt ? 1 : 0;
    switch (umschalttaste) {
        case 0: h.Shift = wert; break;
        case 1: h.Strg = wert; break;
        case 2: h.Alt = wert; break;
        default: return;
    }
    Host().SperrlisteSenden();
}

void WiedergabeOptionenHotkeyLoeschen(int hotkey) {
    if (hotkey < 0 || hotkey >= HK_Anzahl) return;
    THotKey& h = Prg().HotKeys[hotkey];
    h.Bezeichnung.clear();
    h.Code = 0;
    Host().SperrlisteSenden();
}

}  // namespace tx::interpreter
