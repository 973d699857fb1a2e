/*
 * Turns the desktop's mouse presses, releases, moves and wheel turns into recorded lines, ended
 * macro waits, hotkey actions and calls to other parts of the program. The press, release and move
 * handlers first enter the event in the shared mouse history, because the recording rules compare
 * its places 0 and 1. They then write to the user recording and to those of active macros, and
 * only afterwards end macro waits and use the callbacks in Anbindung(), which may be unset and are
 * tested first. A wheel turn is neither entered nor recorded.
 */
#include "shell/eingabe/mausereignis_win.h"

#include <windows.h>

#include "common/notation.h"
#include "interpreter/aufnahme/aufnahme.h"
#include "interpreter/eingabe/pause_eingabe.h"
#include "interpreter/kern/prg.h"
#include "interpreter/kern/wiedergabe.h"
#include "shell/basis/anbindung.h"
#include "shell/basis/gedrueckte_tasten.h"
#include "shell/basis/nchittest_win.h"
#include "shell/eingabe/mausereignis.h"
#include "shell/basis/fenstersatz_win.h"
#include "shell/basis/sperrliste_senden_win.h"

namespace tx::shell {

using namespace tx::common;
using namespace tx::interpreter;
namespace {

// The fields are filled by position as Shift, Ctrl, Alt, which is not the order of the bits: ssAlt
// is 2 and ssCtrl is 4.
EingabeZustand Zustand(TShiftState s) { return {(s & ssShift) != 0, (s & ssCtrl) != 0, (s & ssAlt) != 0}; }

// The window under the event's point; the cursor itself may already be elsewhere.
HWND FensterAmPunkt(int x, int y) { return WindowFromPoint(POINT{x, y}); }

// Needs the event already in the history, since MausKlickNeu compares place 0 with place 1. The
// user recording takes a click whenever its settings allow; macro recordings also drop one that
// does not differ from the previous event.
void KlickAufnehmen(int taste, bool unten, int x, int y) {
    TPrg& prg = Prg();
    const std::wstring befehl = SprachText(L"Maus_Taste_Senden", prg.Sprache);
    const std::vector<std::wstring> argumente{MausTastenWort(taste), unten ? L"\u00ABUnten\u00BB" : L"\u00ABOben\u00BB",
                                              std::to_wstring(x), std::to_wstring(y)};
    if (MausKlickAufnehmen(prg.Aufnahme)) AufnahmeZeileHinzufuegen(befehl, argumente, -1);
    if (AnzahlAktiveMakros() <= 0) return;
    const bool neu = MausKlickNeu(prg.MausVerlauf[0], prg.MausVerlauf[1]);
    if (!neu) return;
    for (int i = 0; i < prg.Wiedergabe.Anzahl(); ++i)
        AufnahmeZeileWennAktiv(i, [](const TAufnahme& a) { return MausKlickAufnehmen(a); }, befehl, argumente);
}

void Verlauf(int taste, int x, int y, bool unten) {
    Prg().MausVerlauf.Eintragen({taste, x, y, static_cast<uint8_t>(unten ? 1 : 0)});
}

// While the program is frozen, events leave waiting macros alone, so a click made then does not
// end a wait.
bool MakrosWarten() { return AnzahlAktiveMakros() > 0 && !Prg().Eingefroren; }

}  // namespace

void MausUntenBehandeln(TMouseButton button, TShiftState s, int x, int y) {
    SperrlisteAufschub aufschub;
    const int b = Tastencode(button);
    TasteMerken(b, true);
    Verlauf(b, x, y, true);
    KlickAufnehmen(b, true, x, y);
    if (MakrosWarten()) MausWarteBeenden(b, true, x, y, Zustand(s));
    if (Anbindung().Designer.Maus) Anbindung().Designer.Maus(1, b, x, y);
    if (b == 1) NCHitTestNachDruck(x, y);
}

void MausObenBehandeln(TMouseButton button, TShiftState s, int x, int y) {
    SperrlisteAufschub aufschub;
    TPrg& prg = Prg();
    const int b = Tastencode(button);
    TasteMerken(b, false);
    Verlauf(b, x, y, false);
    KlickAufnehmen(b, false, x, y);

    // The quick-start hotkey by mouse button: released over its field on the settings window.
    ui::Form* einstellungen = FensterVonKlasse(L"TformEinstellungenTavolex");
    if (SchnellStartTasteErfassbar(b) && einstellungen && einstellungen->Handle() && einstellungen->Visible()) {
        const HWND feld = einstellungen->Control(L"hkeySchnellStart");
        // The field is visible only while its page is the active one.
        const bool seiteAktiv = feld && IsWindowVisible(feld);
        if (seiteAktiv && FensterAmPunkt(x, y) == feld) {
            // Only the name and the code change. The modifier flags stay as stored and are shown
            // again in the check boxes, so a hotkey of Ctrl plus a key becomes Ctrl plus this
            // button.
            THotKey& h = prg.HotKeys[HK_SchnellstartAnzeigen];
            h.Bezeichnung = MausTastenName(b);
            h.Code = b;
            einstellungen->SetText(L"hkeySchnellStart", h.Bezeichnung);
            einstellungen->SetChecked(L"chbxSchnellStart_SHIFT", h.Shift);
            einstellungen->SetChecked(L"chbxSchnellStart_STRG", h.Strg);
            einstellungen->SetChecked(L"chbxSchnellStart_ALT", h.Alt);
            SperrlisteSenden(0);
            // Ends the event here, so the release that sets the hotkey does not at once show the
            // quick-start window or end a macro's wait. The history and the recordings have
            // already taken it.
            return;
        }
    }
    const bool schnellStartSichtbar = Anbindung().SchnellStart.Sichtbar && Anbindung().SchnellStart.Sichtbar();
    if (!schnellStartSichtbar && SchnellStartMaustastePasst(prg.HotKeys, b, s) && Anbindung().SchnellStart.Zeigen)
        Anbindung().SchnellStart.Zeigen(x, y);
    if (MakrosWarten()) MausWarteBeenden(b, false, x, y, Zustand(s));
    if (b == 1 && Anbindung().Inspektor.SucheBeenden) Anbindung().Inspektor.SucheBeenden(false);
    if (Anbindung().Designer.Maus) Anbindung().Designer.Maus(2, b, x, y);
}

void MausBewegungBehandeln(TShiftState s, int x, int y) {
    SperrlisteAufschub aufschub;
    TPrg& prg = Prg();
    // A move is entered as button 0, not pressed. It can therefore stand between a press and its
    // release as the previous event.
    Verlauf(0, x, y, false);
    const std::wstring befehl = SprachText(L"Maus_Position_Setzen", prg.Sprache);
    const std::vector<std::wstring> argumente{std::to_wstring(x), std::to_wstring(y)};
    const TMausVerlaufEintrag jetzt = prg.MausVerlauf[0], vorher = prg.MausVerlauf[1];
    if (MausBewegungAufnehmen(prg.Aufnahme, s, jetzt, vorher)) AufnahmeZeileHinzufuegen(befehl, argumente, -1);
    if (AnzahlAktiveMakros() > 0) {
        for (int i = 0; i < prg.Wiedergabe.Anzahl(); ++i)
            AufnahmeZeileWennAktiv(
                i, [&](const TAufnahme& a) { return MausBewegungAufnehmen(a, s, jetzt, vorher); }, befehl, argumente);
    }
    if (MakrosWarten())
        MausBewegungWarteBeenden(x, y, (s & ssLeft) != 0, (s & ssMiddle) != 0, (s & ssRight) != 0, Zustand(s));
    // The first argument tells the kind of event: 0 move, 1 press, 2 release. For a move the
    // second is 1 only while the left button is held.
    if (Anbindung().Designer.Maus) Anbindung().Designer.Maus(0, (s & ssLeft) ? 1 : 0, x, y);
    if (Anbindung().SchnellStart.MausBewegt) Anbindung().SchnellStart.MausBewegt(x, y);
    // Only while the context-help window shows: hidden, it would load (and in authoring mode save)
    // pages nobody sees.
    ui::Form* hilfe = FensterVonKlasse(L"TformKontextHilfeTavolex");
    // 162 and 163 are the left and right Ctrl keys: the help follows the mouse only while one of
    // them is held.
    if (Anbindung().Hilfe.KontextHilfeAnMaus && hilfe && hilfe->Handle() && hilfe->Visible() &&
        (TasteGedrueckt(162) || TasteGedrueckt(163)))
        Anbindung().Hilfe.KontextHilfeAnMaus(x, y);
}

void MausRadBehandeln(TShiftState, int delta) {
    SperrlisteAufschub aufschub;
    // While the list of running macros is shown, the wheel belongs to it.
    ui::Form* liste = FensterVonKlasse(L"TformWiedergabeListeTavolex");
    if (liste && liste->Handle() && liste->Visible()) return;
    if (MakrosWarten()) ScrollRadWarteBeenden(delta);
}

}  // namespace tx::shell
