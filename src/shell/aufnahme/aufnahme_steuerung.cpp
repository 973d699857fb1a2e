/*
 * Turns the recorder's hotkeys into actions on the one recording in Prg().Aufnahme and decides
 * what follows when the user stops it. The flow hangs on AufnahmeStatus: 0 is recording, 1 paused
 * and 2 none. Besides the recorded lines, hotkey traces are noted by line index while keys are
 * recorded, so that the hotkey's own keys can be told from the user's. A stop by the user runs
 * through BenutzerAufnahmeBeenden into the follow-up.
 */
#include "shell/aufnahme/aufnahme_steuerung.h"

#include <string>

#include "interpreter/aufnahme/aufnahme.h"
#include "interpreter/kern/platform.h"
#include "interpreter/kern/prg.h"
#include "interpreter/kern/wiedergabe.h"
#include "shell/basis/anbindung.h"
#include "shell/basis/trayicon.h"

namespace tx::shell {

using namespace tx::interpreter;

namespace {

const wchar_t kTitel[] = L"Tavolex - Aufnahme";

void Hinweis(const std::wstring& text, bool immer) { ActivePlatform().HinweisAnzeigen(kTitel, text, immer); }

// A trace entry for hotkey `index` at the last recorded line; code 0 names its modifiers only.
void Spur(int index, bool mitCode, int64_t zeile, const wchar_t* richtung) {
    const THotKey& h = Prg().HotKeys[index];
    HotkeySpurMerken(zeile, mitCode ? h.Code : 0, h.Shift != 0, h.Strg != 0, h.Alt != 0, richtung);
}

// Gives true only for the refusal during playback; every other way out is false, even when no
// recording began.
bool Starten(int index, bool schnell) {
    TAufnahme& a = Prg().Aufnahme;
    if (AnzahlAktiveMakros() > 0 && !a.AufnahmeWaehrendWiedergabe) {
        Hinweis(std::wstring(schnell ? L"Schnelle Aufnahme" : L"Aufnahme") +
                    L" kann nicht gestartet werden!\r\n\r\nEs werden zurzeit Makros wiedergegeben.\r\n"
                    L"Sie k\u00F6nnen diese Einstellung im Aufnahme-Dialog \u00E4ndern.",
                true);
        return true;
    }
    // A countdown of the Start button runs: its recording is the one that starts.
    if (AufnahmeCountdownLaeuft()) return false;
    // A recording still running or paused ends here without dropping lines. This calls
    // AufnahmeStoppen directly, so the follow-up of a user's stop (message or editor) is left out.
    if (a.AufnahmeStatus != 2) AufnahmeStoppen(0, -1);
    // The hotkey's own keys are still held: their releases follow and are left out.
    if (AufnahmeStarten(L"", 0, schnell, -1) && a.RecTastatur) Spur(index, true, 0, L"vor");
    return false;
}

void PauseOderFortsetzen() {
    TAufnahme& a = Prg().Aufnahme;
    const std::wstring zeit = L"\u2039" + ActivePlatform().UhrzeitText() + L"\u203A";
    // Both branches write their line while the recording is paused: before it resumes, or after it
    // was paused. AnzahlZeilen - 1 is then the last line's index, 11 with 12 lines.
    if (a.AufnahmeStatus == 1) {
        AufnahmeZeileHinzufuegen(L"Aufnahme_Fortgesetzt", {zeit}, -1);
        AufnahmeFortsetzen(-1);
        if (a.RecTastatur) Spur(HK_AufnahmePausieren, true, a.AnzahlZeilen - 1, L"vor");
    } else if (a.AufnahmeStatus == 0) {
        AufnahmePausieren(-1);
        AufnahmeZeileHinzufuegen(L"Aufnahme_Pausiert", {zeit}, -1);
        if (a.RecTastatur) Spur(HK_AufnahmePausieren, true, a.AnzahlZeilen - 1, L"zur\u00FCck");
    }
}

void Positionsmarke() {
    TAufnahme& a = Prg().Aufnahme;
    // Counted up before use: after two marks the next one is number 3, in the line and in the
    // message alike.
    const int32_t n = ++a.MarkenZaehler;
    const std::wstring zeit = ActivePlatform().UhrzeitText();
    AufnahmeZeileHinzufuegen(AufnahmePositionsmarkeZeile(n, zeit), {}, -1);
    Hinweis(L"Positionsmarke(" + std::to_wstring(n) + L"): " + zeit, false);
    if (a.RecTastatur) {
        Spur(HK_AufnahmePositionsmarke, false, a.AnzahlZeilen - 1, L"zur\u00FCck");
        Spur(HK_AufnahmePositionsmarke, true, a.AnzahlZeilen - 1, L"vor");
    }
}

}  // namespace

void NachAufnahmeStoppAusfuehren(bool geschrieben, const std::function<void()>& letzteAufnahmeLaden) {
    const TAufnahme& a = Prg().Aufnahme;
    const bool schnell = a.IstSchnelleAufnahme != 0;
    // A quick recording counts as having no target file, even when Zieldatei is filled.
    switch (NachAufnahmeStopp(!a.Zieldatei.empty() && !schnell, geschrieben, schnell)) {
        case NachAufnahme::GespeichertMelden:
            Hinweis(L"Das Makro wurde gespeichert:\r\n\r\n" + a.Zieldatei, false);
            break;
        case NachAufnahme::LetzteAufnahmeLaden:
            if (letzteAufnahmeLaden) letzteAufnahmeLaden();
            break;
        case NachAufnahme::Nichts: break;
    }
}

void BenutzerAufnahmeBeenden(int verwerfen) {
    // Without a recording there is nothing to follow up, so a second stop neither reports nor
    // loads again.
    if (Prg().Aufnahme.AufnahmeStatus == 2) return;
    const bool geschrieben = AufnahmeStoppen(verwerfen, -1);
    NachAufnahmeStoppAusfuehren(geschrieben, Anbindung().Editor.LetzteAufnahmeLaden);
}

bool AufnahmeHotkeyAusfuehren(int hotkey) {
    TAufnahme& a = Prg().Aufnahme;
    switch (hotkey) {
        case 1: return Starten(HK_SchnelleAufnahme, true);
        case 2: return Starten(HK_AufnahmeStarten, false);
        case 3: PauseOderFortsetzen(); return false;
        case 4:
            // Checked before the trace, which would otherwise be noted although no recording is
            // there to stop.
            if (a.AufnahmeStatus == 2) return false;
            // The modifiers' presses were recorded just before; the key's own press never was.
            if (a.RecTastatur) Spur(HK_AufnahmeStoppen, false, a.AnzahlZeilen - 1, L"zur\u00FCck");
            BenutzerAufnahmeBeenden(0);
            return false;
        case 5:
            if (a.AufnahmeStatus != 2) Positionsmarke();
            return false;
        default: return false;
    }
}

}  // namespace tx::shell
