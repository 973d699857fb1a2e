/*
 * Turns a key event into its effects: it updates the pressed set and the key history, lets an open
 * window capture the key for a hotkey field, then has HauptschrittePruefen decide what the key
 * triggers and carries that decision out. Playbacks do not start on the hotkey press itself:
 * Vorbereiten queues them in the program state, and VorbereiteteWiedergabenStarten starts them
 * once WiedergabeFaellig allows it. Other windows are reached through optional callbacks in
 * Anbindung(), each tested before its call. The order of the steps matters, because an event
 * consumed by an earlier step returns before the later ones see it.
 */
#include "shell/eingabe/tastenereignis_win.h"

#include <windows.h>

#include "common/notation.h"
#include "interpreter/aufnahme/aufnahme.h"
#include "interpreter/eingabe/gesendete_tasten.h"
#include "interpreter/eingabe/pause_eingabe.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/kern/platform.h"
#include "interpreter/kern/prg.h"
#include "interpreter/kern/wiedergabe.h"
#include "shell/basis/anbindung.h"
#include "shell/fenster/formhinweis_win.h"
#include "shell/wiedergabe/formwiedergabe_win.h"
#include "shell/basis/gedrueckte_tasten.h"
#include "shell/basis/fenstersatz_win.h"
#include "shell/basis/sperrliste_senden_win.h"
#include "shell/eingabe/tastenereignis.h"

namespace tx::shell {

using namespace tx::common;
using namespace tx::interpreter;
namespace {

// Both names are lookup keys: form must equal the window's class name and feld the control's name,
// or FokusFeld no longer finds the field.
struct HotkeyFeld {
    const wchar_t* form;
    const wchar_t* feld;
    int hotkey;
};

// The capturing fields of the three windows, with the program hotkey each edits.
const HotkeyFeld kFelder[] = {
    {L"TformAufnahmeTavolex", L"hkeySchnelleAufnahme", HK_SchnelleAufnahme},
    {L"TformAufnahmeTavolex", L"hkeyAufnahme_Starten", HK_AufnahmeStarten},
    {L"TformAufnahmeTavolex", L"hkeyAufnahme_Pausieren", HK_AufnahmePausieren},
    {L"TformAufnahmeTavolex", L"hkeyAufnahme_Positionsmarke", HK_AufnahmePositionsmarke},
    {L"TformAufnahmeTavolex", L"hkeyAufnahme_Stoppen", HK_AufnahmeStoppen},
    {L"TformWiedergabeTavolex", L"hkeySchnelleWiedergabe", HK_SchnelleWiedergabe},
    {L"TformWiedergabeTavolex", L"hkeyWiedergabe_Starten", HK_WiedergabeStarten},
    {L"TformWiedergabeTavolex", L"hkeyWiedergabe_Pausieren", HK_WiedergabePausieren},
    {L"TformWiedergabeTavolex", L"hkeyWiedergabe_Positionsmarke", HK_WiedergabePositionsmarke},
    {L"TformWiedergabeTavolex", L"hkeyWiedergabe_Stoppen", HK_WiedergabeStoppen},
    {L"TformEinstellungenTavolex", L"hkeyEditor_Oeffnen", HK_EditorOeffnen},
    {L"TformEinstellungenTavolex", L"hkeySchnellStart", HK_SchnellstartAnzeigen},
};

// Returns the hotkey whose field has the keyboard focus, or -1 if none has. The class name is
// compared first, so the form is asked only for its own controls.
int FokusFeld(const wchar_t* form) {
    ui::Form* f = FensterVonKlasse(form);
    const HWND fokus = GetFocus();
    if (!f || !fokus) return -1;
    for (const HotkeyFeld& h : kFelder)
        if (std::wstring(h.form) == form && f->Control(h.feld) == fokus) return h.hotkey;
    return -1;
}

bool Sichtbar(const wchar_t* form) {
    ui::Form* f = FensterVonKlasse(form);
    return f && f->Handle() && f->Visible();
}

// Asking for the window in front goes to the window system: it is asked once per event, and only
// when one of the windows that capture in front is visible at all (a hidden window is never in front).
class FensterVorne {
public:
    // The handle test also keeps a form without a window from matching when GetForegroundWindow
    // returns null.
    bool Ist(const wchar_t* form) {
        ui::Form* f = FensterVonKlasse(form);
        if (!f || !f->Handle() || !f->Visible()) return false;
        if (!gefragt_) {
            vorne_ = GetForegroundWindow();
            gefragt_ = true;
        }
        return vorne_ == f->Handle();
    }

private:
    bool gefragt_ = false;
    HWND vorne_ = nullptr;
};

// The first match wins. A visible recording or playback window captures even when it is not in
// front, and recording goes before playback; the editor, settings and quick start options must be
// the foreground window. The three Ist calls share one FensterVorne, so the foreground window is
// queried at most once per event.
ErfassungsLage ErfassungsLageLesen() {
    ErfassungsLage l;
    l.Eingefroren = Prg().Eingefroren;
    FensterVorne vorne;
    if (Sichtbar(L"TformAufnahmeTavolex")) {
        l.Fenster = ErfassungsFenster::Aufnahme;
        l.Feld = FokusFeld(L"TformAufnahmeTavolex");
    } else if (Sichtbar(L"TformWiedergabeTavolex")) {
        l.Fenster = ErfassungsFenster::Wiedergabe;
        l.Feld = FokusFeld(L"TformWiedergabeTavolex");
    } else if (vorne.Ist(L"TformEditorTavolex")) {
        l.Fenster = ErfassungsFenster::Editor;
    } else if (vorne.Ist(L"TformEinstellungenTavolex")) {
        l.Fenster = ErfassungsFenster::Einstellungen;
        l.Feld = FokusFeld(L"TformEinstellungenTavolex");
    } else if (vorne.Ist(L"TformSchnellStartOptionen")) {
        l.Fenster = ErfassungsFenster::SchnellStartOptionen;
    }
    return l;
}

// Passing true for "always show" gets the message past HinweisSichtbar, which would otherwise hide
// a title containing "Wiedergabe" while playback hints are off.
void Hinweis(const wchar_t* titel, const std::wstring& text) { HinweisAnzeigen(titel, text, true); }

// Starts with a space because the callers put the name of the refused action in front of it.
const wchar_t kWiedergabeVerweigert[] =
    L" kann nicht gestartet werden!\r\n\r\nEs wird zurzeit ein Makro aufgenommen.\r\n"
    L"Sie k\u00F6nnen diese Einstellung im Wiedergabe-Dialog \u00E4ndern.";

// The modifiers are read from the pressed set now, while the hotkey is still held; by the time the
// playback starts they are up, and the start still needs to know whether left Alt (164) was among
// them.
void Vorbereiten(const std::wstring& vorgang, const std::wstring& datei, bool relativ, int taste) {
    TVorbereiteteWiedergabe w;
    w.Vorgang = vorgang;
    w.Datei = datei;
    w.Relativ = relativ ? 1 : 0;
    w.Taste = taste;
    w.Umschalttasten = Umschalttasten([](int c) { return TasteGedrueckt(c); });
    Prg().VorbereiteteWiedergaben.push_back(w);
}

// A key counts as still down only while both the pressed set and the system say so: a release the
// hook never saw must not hold a prepared playback forever.
bool NochGedrueckt(int code) {
    if (!TasteGedrueckt(code)) return false;
    if ((GetAsyncKeyState(code) & 0x8000) != 0) return true;
    // Drops the stale entry from the pressed set, so later checks already fail at the first test.
    TasteMerken(code, false);
    return false;
}

void LinkeAltTasteTippen() {
    // Registered before SendInput, because the injected events come back through
    // TastenEreignisBehandeln, which looks there for keys to ignore. 164 is VK_LMENU.
    Prg().IgnorierteTasten += L",164,";
    INPUT in[2]{};
    in[0].type = in[1].type = INPUT_KEYBOARD;
    in[0].ki.wVk = in[1].ki.wVk = VK_LMENU;
    in[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, in, sizeof(INPUT));
}

}  // namespace

// The range tests rely on the numbering of the HK_ constants: recording hotkeys come first, up to
// HK_AufnahmePositionsmarke, then playback up to HK_WiedergabePositionsmarke, then the two of the
// settings window. A new constant has to fit into this order.
void HotkeyFeldAnzeigen(int hotkey) {
    TPrg& prg = Prg();
    const THotKey& h = prg.HotKeys[hotkey];
    if (hotkey <= HK_AufnahmePositionsmarke) {
        // The callback gets the number one higher than the index into HotKeys, so index 0 arrives
        // as 1.
        if (Anbindung().Aufnahme.HotkeyAnzeigen) Anbindung().Aufnahme.HotkeyAnzeigen(hotkey + 1);
        return;
    }
    if (hotkey <= HK_WiedergabePositionsmarke) {
        if (TformWiedergabeTavolex* w = Wiedergabefenster()) {
            w->HotkeyAnzeigen(hotkey);
            w->FormClick();
        }
        return;
    }
    if (ui::Form* e = FensterVonKlasse(L"TformEinstellungenTavolex")) {
        const std::wstring n = hotkey == HK_EditorOeffnen ? L"Editor_Oeffnen" : L"SchnellStart";
        e->SetText(L"hkey" + n, h.Bezeichnung);
        e->SetChecked(L"chbx" + n + L"_SHIFT", h.Shift);
        e->SetChecked(L"chbx" + n + L"_STRG", h.Strg);
        e->SetChecked(L"chbx" + n + L"_ALT", h.Alt);
    }
}

void VorbereiteteWiedergabenStarten() {
    TPrg& prg = Prg();
    // By index: a start may show a modal box whose message loop runs this handler again and changes
    // the list.
    for (size_t i = 0; i < prg.VorbereiteteWiedergaben.size(); ++i) {
        // An empty Vorgang marks an entry that was already started. Entries are blanked rather
        // than erased, so the indices of the others stay put.
        if (prg.VorbereiteteWiedergaben[i].Vorgang.empty()) continue;
        if (!WiedergabeFaellig(prg.VorbereiteteWiedergaben[i], NochGedrueckt)) continue;
        // A copy, since a nested run may clear or grow the vector while this start is still under
        // way, which would leave a reference dangling.
        const TVorbereiteteWiedergabe w = prg.VorbereiteteWiedergaben[i];
        // Blanked before the start, so that a nested run does not start the same playback again.
        prg.VorbereiteteWiedergaben[i].Vorgang.clear();
        // The Alt release of the hotkey would open the menu of the window in front; a tap of its own
        // cancels that. Only for the playback that starts now.
        for (int32_t c : w.Umschalttasten)
            if (c == 164) LinkeAltTasteTippen();
        if (w.Vorgang == L"SchnelleWiedergabe" || w.Vorgang == L"WiedergabeStarten")
            MakroStarten(w.Datei, w.Parameter, w.Relativ != 0, false, L"");
        else if (w.Vorgang == L"Test aus Editor") {
            if (Anbindung().Editor.Testlauf) Anbindung().Editor.Testlauf();
        } else if (w.Vorgang == L"SchnellStartEintrag") {
            if (Anbindung().SchnellStart.Starten) Anbindung().SchnellStart.Starten(w.Datei);
        }
    }
    // The list is emptied only when no entry is waiting any more; one whose keys are still down
    // keeps the whole list until a later event.
    bool offen = false;
    for (const auto& w : prg.VorbereiteteWiedergaben) offen = offen || !w.Vorgang.empty();
    if (!offen) prg.VorbereiteteWiedergaben.clear();
}

// Shift, Strg and Alt come from the event's own shift state, while the modifiers stored with a
// prepared playback come from the pressed set.
void TastenEreignisBehandeln(int code, const std::wstring& name, TKeyStatus status, TShiftState shift) {
    SperrlisteAufschub aufschub;
    TPrg& prg = Prg();
    const TastenEreignis e{code, status == TKX_Unten, (shift & ssShift) != 0, (shift & ssCtrl) != 0,
                           (shift & ssAlt) != 0};

    // Step 1: bookkeeping.
    TasteMerken(code, e.Unten);
    // Comes after TasteMerken, so an ignored key still updates the pressed set but enters neither
    // the history nor capture, hotkeys or recordings.
    if (IgnorierteTasteEntnehmen(prg.IgnorierteTasten, code)) return;
    const std::wstring statusWort = e.Unten ? L"\u00ABUnten\u00BB" : L"\u00ABOben\u00BB";
    // Must precede step 3, which reads entry 0 as the current event and entry 1 as the one before
    // it to recognise repetitions.
    prg.TastenVerlauf.Eintragen({code, static_cast<uint8_t>(e.Unten ? 1 : 0)});
    // The safety keys do not end the event; it goes on to capture and the main steps.
    if (IstSicherheitsTasten(e)) {
        prg.SperrlisteAusgesetzt = 1;
        SperrlisteSenden(0);
        if (Anbindung().Hauptfenster.SperreDeaktiviert) Anbindung().Hauptfenster.SperreDeaktiviert();
    }

    // Step 2: key capture.
    const Erfassung erfassung = ErfassungPruefen(ErfassungsLageLesen(), e);
    // Capture comes before the hotkeys, so that a key pressed in a hotkey field redefines that
    // hotkey instead of triggering one. The editor and the quick start options are only asked: if
    // their callback is unset or returns false, the event continues with step 3.
    switch (erfassung.Art) {
        case ErfassungsArt::Erfassen:
            HotkeyErfassen(prg.HotKeys[erfassung.Hotkey], e, name);
            // Follows HotkeyErfassen because it reads the new values back from prg.HotKeys.
            HotkeyFeldAnzeigen(erfassung.Hotkey);
            SperrlisteSenden(0);
            return;
        case ErfassungsArt::Ende: return;
        case ErfassungsArt::EditorFragen:
            if (Anbindung().Editor.TasteErfassen && Anbindung().Editor.TasteErfassen(code, e.Unten)) return;
            break;
        case ErfassungsArt::SchnellStartFragen:
            if (Anbindung().SchnellStart.TasteErfassen &&
                Anbindung().SchnellStart.TasteErfassen(code, e.Unten, e.Shift, e.Strg, e.Alt))
                return;
            break;
        case ErfassungsArt::Weiter: break;
    }

    // Step 3: the main steps.
    HauptLage lage;
    lage.HotKeys = &prg.HotKeys;
    lage.VonMakro = GesendeteTastenListe().Entnehmen(code, e.Unten ? 1 : 0);
    lage.AktiveMakros = AnzahlAktiveMakros();
    lage.Aufnahme = &prg.Aufnahme;
    lage.WiedergabeWaehrendAufnahme = prg.Wiedergabe.WiedergabeWaehrendAufnahme;
    lage.Eingefroren = prg.Eingefroren;
    lage.Jetzt = prg.TastenVerlauf[0];
    lage.Vorher = prg.TastenVerlauf[1];
    // Looked up only on a press and while hotkeys are enabled. An empty result means no entry
    // matches; otherwise the reference is kept in lage and becomes the file of the playback
    // prepared below.
    if (e.Unten && prg.HotKeys.Aktiviert && Anbindung().SchnellStart.Eintrag) {
        lage.SchnellStartVerweis = Anbindung().SchnellStart.Eintrag(code, e.Shift, e.Strg, e.Alt);
        lage.SchnellStartEintragPasst = !lage.SchnellStartVerweis.empty();
    }
    const HauptEntscheidung d = HauptschrittePruefen(lage, e);

    // A recording hotkey that its callback accepts ends the event here, so it is neither written
    // into a recording nor able to start a playback.
    if (d.AufnahmeHotkey && Anbindung().Aufnahme.Hotkey && Anbindung().Aufnahme.Hotkey(d.AufnahmeHotkey)) return;
    if (d.StoppAnfordern) prg.Aufnahme.StoppAngefordert = 1;
    if (d.BenutzerAufnahme)
        AufnahmeZeileHinzufuegen(SprachText(L"Tastatur_Taste_Senden", prg.Sprache),
                                 {L"\u2039" + name + L"\u203A", std::to_wstring(code), statusWort, L"\u2039\u203A"}, -1);
    if (d.MakroAufnahmen) {
        const std::wstring befehl = SprachText(L"Tastatur_Taste_Senden", prg.Sprache);
        const std::vector<std::wstring> argumente{L"\u2039" + name + L"\u203A", std::to_wstring(code), statusWort};
        // Each playback can have a recording of its own with its own repetition filters, so the
        // filter is evaluated per recording, while the command and its arguments are built once
        // for all.
        for (int i = 0; i < prg.Wiedergabe.Anzahl(); ++i)
            AufnahmeZeileWennAktiv(
                i,
                [&](const TAufnahme& a) {
                    return a.AufnahmeStatus == 0 && a.RecTastatur &&
                           !IstWiederholung(lage.Jetzt, lage.Vorher, a.KeineWiederholung, a.KeineWiederholungShift);
                },
                befehl, argumente);
    }
    if (d.InspektorStrg && Anbindung().Inspektor.SucheBeenden) Anbindung().Inspektor.SucheBeenden(true);

    switch (d.Wiedergabe) {
        case WiedergabeAktion::Schnelle:
            // The refusal leaves the whole handler, so the steps after the switch do not run for
            // this event.
            if (d.WiedergabeVerweigert) return Hinweis(L"Tavolex - Wiedergabe", L"Schnelle Wiedergabe" + std::wstring(kWiedergabeVerweigert));
            Vorbereiten(L"SchnelleWiedergabe", prg.Dirs.Programm + L"SchnelleAufnahme." + prg.Dateiendung,
                        prg.Wiedergabe.Relativ, code);
            break;
        case WiedergabeAktion::Starten: {
            if (d.WiedergabeVerweigert) return Hinweis(L"Tavolex - Wiedergabe", L"Wiedergabe" + std::wstring(kWiedergabeVerweigert));
            const TformWiedergabeTavolex* w = Wiedergabefenster();
            const std::wstring makro = w ? w->MakroText() : L"";
            // This text in the playback window is a marker, not a file name: the start then goes
            // to the editor's Testlauf callback instead of MakroStarten.
            if (makro == L"Test aus Editor")
                Vorbereiten(L"Test aus Editor", L"", false, code);
            else
                Vorbereiten(L"WiedergabeStarten", makro, false, code);
            break;
        }
        case WiedergabeAktion::Stoppen: WiedergabeStoppen(L""); break;
        case WiedergabeAktion::Pausieren:
            // With exactly one active macro the hotkey toggles between pause and resume; with none
            // or several there is no single target, so the list is shown.
            if (AnzahlAktiveMakros() == 1) {
                if (AnzahlPausierteMakros() > 0)
                    WiedergabeFortsetzen(L"");
                else
                    WiedergabePausieren(L"");
            } else {
                WiedergabeListeAnzeigen();
            }
            break;
        case WiedergabeAktion::Positionsmarke: WiedergabePositionsmarke(); break;
        case WiedergabeAktion::Keine: break;
    }
    if (d.EditorOeffnen && Anbindung().Editor.NachVorne) Anbindung().Editor.NachVorne();
    if (d.SchnellStartZeigen && Anbindung().SchnellStart.Zeigen)
        Anbindung().SchnellStart.Zeigen(prg.MausVerlauf[0].X, prg.MausVerlauf[0].Y);
    if (d.SchnellStartEintrag) {
        if (Anbindung().SchnellStart.Sichtbar && Anbindung().SchnellStart.Sichtbar() && Anbindung().SchnellStart.NachWahl)
            Anbindung().SchnellStart.NachWahl();
        Vorbereiten(L"SchnellStartEintrag", lage.SchnellStartVerweis, false, code);
    }
    if (d.Warten) TastaturWarteBeenden(code, e.Unten, {e.Shift, e.Strg, e.Alt});
    // Runs last, when the pressed set and the list are up to date. Pressing F5 (116) as the start
    // hotkey queues a playback with Taste 116; the release takes 116 out of the set, and the
    // playback can start in that later event.
    if (d.Faellige) VorbereiteteWiedergabenStarten();
}

}  // namespace tx::shell
