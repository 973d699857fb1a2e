/*
 * Pure decisions on mouse input: which clicks and moves a recording takes, and whether a button
 * press matches the quick-start hotkey.
 */
#include "shell/eingabe/mausereignis.h"

namespace tx::shell {

using namespace tx::interpreter;

std::wstring MausTastenWort(int taste) {
    switch (taste) {
        case 1: return L"\u00ABLinks\u00BB";
        case 2: return L"\u00ABMitte\u00BB";
        case 3: return L"\u00ABRechts\u00BB";
        default: return L"";
    }
}

std::wstring MausTastenName(int taste) {
    switch (taste) {
        case 1: return L"Linke Maustaste";
        case 2: return L"Mittlere Maustaste";
        case 3: return L"Rechte Maustaste";
        default: return L"";
    }
}

bool MausKlickAufnehmen(const TAufnahme& a) { return a.AufnahmeStatus == 0 && a.RecMausklick; }

// One difference is enough, so press and release at the same point both count, but an exact repeat
// doesn't.
bool MausKlickNeu(const TMausVerlaufEintrag& jetzt, const TMausVerlaufEintrag& vorher) {
    return jetzt.X != vorher.X || jetzt.Y != vorher.Y || jetzt.Taste != vorher.Taste ||
           jetzt.Gedrueckt != vorher.Gedrueckt;
}

bool MausBewegungAufnehmen(const TAufnahme& a, TShiftState s, const TMausVerlaufEintrag& jetzt,
                           const TMausVerlaufEintrag& vorher) {
    if (a.AufnahmeStatus != 0 || !a.RecMausbewegung) return false;
    // A double-click flag alone also counts as a held button.
    const bool taste = (s & (ssLeft | ssRight | ssMiddle | ssDouble)) != 0;
    if (!taste && a.RecMausNurMitTaste) return false;
    // Buttons are not compared here: a press without a change of position is no movement.
    return jetzt.X != vorher.X || jetzt.Y != vorher.Y;
}

bool SchnellStartTasteErfassbar(int taste) { return taste == 2 || taste == 3; }

bool SchnellStartMaustastePasst(const THotKeys& hotkeys, int taste, TShiftState s) {
    // Modifiers must match exactly: a hotkey with only Strg set fails if Shift is held too.
    // Comparing with 0 makes flag bits and hotkey fields comparable.
    const THotKey& h = hotkeys[HK_SchnellstartAnzeigen];
    return hotkeys.Aktiviert && SchnellStartTasteErfassbar(taste) && h.Code == taste &&
           (h.Shift != 0) == ((s & ssShift) != 0) && (h.Strg != 0) == ((s & ssCtrl) != 0) &&
           (h.Alt != 0) == ((s & ssAlt) != 0);
}

}  // namespace tx::shell
