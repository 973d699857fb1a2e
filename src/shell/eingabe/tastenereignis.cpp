/*
 * Decides what a key event means and returns the answer as a record for the caller to carry out.
 * ErfassungPruefen tells whether the key belongs to a hotkey field, and HauptschrittePruefen
 * matches it against the hotkeys and settles recording, playback and waiting. Nothing is kept
 * between calls: key history, recording status and held keys come in as arguments. Only
 * HotkeyErfassen and IgnorierteTasteEntnehmen change what they are given.
 */
#include "shell/eingabe/tastenereignis.h"

namespace tx::shell {

using namespace tx::interpreter;

bool IstModifikatorTaste(int code) { return code >= 160 && code <= 165; }
bool IstWindowsTaste(int code) { return code == 91 || code == 92; }

bool ModifikatorenGleich(const THotKey& h, bool shift, bool strg, bool alt) {
    return (h.Shift != 0) == shift && (h.Strg != 0) == strg && (h.Alt != 0) == alt;
}

bool HotkeyPasst(const THotKeys& hotkeys, int index, const TastenEreignis& e) {
    const THotKey& h = hotkeys[index];
    return hotkeys.Aktiviert && e.Unten && h.Code > 1 && h.Code == e.Code && ModifikatorenGleich(h, e.Shift, e.Strg, e.Alt);
}

// Each entry needs its own two commas, as in ",65,,66,": taking out 65 leaves ",66,", and 6 does
// not match inside 65. Only the first match goes, so a code entered twice is skipped twice.
bool IgnorierteTasteEntnehmen(std::wstring& ignorierte, int code) {
    const std::wstring stueck = L"," + std::to_wstring(code) + L",";
    const size_t pos = ignorierte.find(stueck);
    if (pos == std::wstring::npos) return false;
    ignorierte.erase(pos, stueck.size());
    return true;
}

bool IstSicherheitsTasten(const TastenEreignis& e) { return e.Code == 46 && e.Strg && e.Alt && !e.Shift && e.Unten; }

Erfassung ErfassungPruefen(const ErfassungsLage& lage, const TastenEreignis& e) {
    auto feld = [&](bool erlaubt) -> Erfassung {
        // A modifier alone goes on to the main steps, so Ctrl can be held down first without being
        // stored as the hotkey's key.
        if (!erlaubt || lage.Feld < 0 || IstModifikatorTaste(e.Code)) return {};
        if (!e.Unten) return {ErfassungsArt::Ende, -1};
        return {ErfassungsArt::Erfassen, lage.Feld};
    };
    switch (lage.Fenster) {
        case ErfassungsFenster::Keins: return {};
        case ErfassungsFenster::Aufnahme: return feld(true);
        case ErfassungsFenster::Wiedergabe: return feld(!lage.Eingefroren);
        case ErfassungsFenster::Editor: return {ErfassungsArt::EditorFragen, -1};
        case ErfassungsFenster::Einstellungen: return feld(true);
        case ErfassungsFenster::SchnellStartOptionen: return {ErfassungsArt::SchnellStartFragen, -1};
    }
    return {};
}

void HotkeyErfassen(THotKey& h, const TastenEreignis& e, const std::wstring& name) {
    if (IstWindowsTaste(e.Code)) {
        h = THotKey{};
        // Code 0 keeps HotkeyPasst from matching this hotkey, whatever the modifiers.
        h.Code = 0;
        return;
    }
    h.Bezeichnung = name;
    h.Code = e.Code;
    h.Shift = e.Shift;
    h.Strg = e.Strg;
    h.Alt = e.Alt;
}

bool IstWiederholung(const TTastenVerlaufEintrag& jetzt, const TTastenVerlaufEintrag& vorher, bool keineWiederholung,
                     bool nurUmschalt) {
    if (!keineWiederholung) return false;
    // A held key repeats its press, so press after press is a repeat, while press, release, press
    // is not. With nurUmschalt a held letter is still recorded each time.
    if (jetzt.Code != vorher.Code || jetzt.Gedrueckt != vorher.Gedrueckt) return false;
    return !nurUmschalt || IstModifikatorTaste(jetzt.Code);
}

HauptEntscheidung HauptschrittePruefen(const HauptLage& lage, const TastenEreignis& e) {
    HauptEntscheidung d;
    const THotKeys& hk = *lage.HotKeys;
    const TAufnahme& a = *lage.Aufnahme;
    // Behandelt is the lock of all later steps: once it is set, passt matches nothing more, so the
    // first match wins. A key sent by a macro starts out locked and triggers no hotkey.
    d.Behandelt = lage.VonMakro;
    auto passt = [&](int index) { return !d.Behandelt && HotkeyPasst(hk, index, e); };
    const bool aufnahmeLaeuft = a.AufnahmeStatus == 0 || a.AufnahmeStatus == 1;

    // The recorder's hotkeys.
    if (passt(HK_SchnelleAufnahme))
        d.AufnahmeHotkey = 1;
    else if (passt(HK_AufnahmeStarten))
        d.AufnahmeHotkey = 2;
    // Tested without passt and without setting Behandelt, so it also holds for a key sent by a
    // macro, and the same key may still match a later hotkey.
    if (a.AufnahmeStatus == 2 && hk.Aktiviert && e.Unten && hk[HK_AufnahmeStoppen].Code > 1 &&
        e.Code == hk[HK_AufnahmeStoppen].Code && ModifikatorenGleich(hk[HK_AufnahmeStoppen], e.Shift, e.Strg, e.Alt))
        d.StoppAnfordern = true;
    if (!d.AufnahmeHotkey && aufnahmeLaeuft) {
        if (passt(HK_AufnahmeStoppen))
            d.AufnahmeHotkey = 4;
        else if (passt(HK_AufnahmePausieren))
            d.AufnahmeHotkey = 3;
        else if (passt(HK_AufnahmePositionsmarke))
            d.AufnahmeHotkey = 5;
    }
    if (d.AufnahmeHotkey) d.Behandelt = true;

    // Recording of the key.
    d.BenutzerAufnahme = a.AufnahmeStatus == 0 && a.RecTastatur && !d.Behandelt &&
                         !IstWiederholung(lage.Jetzt, lage.Vorher, a.KeineWiederholung, a.KeineWiederholungShift);
    // Does not depend on Behandelt: hotkeys and keys sent by macros reach the macro recordings
    // too.
    d.MakroAufnahmen = lage.AktiveMakros > 0;
    d.InspektorStrg = e.Unten && (e.Code == 162 || e.Code == 163);

    // Playback hotkeys.
    if (!lage.Eingefroren) {
        const bool verweigert = a.AufnahmeStatus != 2 && !lage.WiedergabeWaehrendAufnahme;
        // Stop, pause and position mark need an active macro. Without one their key stays
        // unhandled and may still open the editor, for example.
        if (passt(HK_SchnelleWiedergabe)) {
            d.Wiedergabe = WiedergabeAktion::Schnelle;
            d.WiedergabeVerweigert = verweigert;
        } else if (passt(HK_WiedergabeStarten)) {
            d.Wiedergabe = WiedergabeAktion::Starten;
            d.WiedergabeVerweigert = verweigert;
        } else if (lage.AktiveMakros > 0 && passt(HK_WiedergabeStoppen)) {
            d.Wiedergabe = WiedergabeAktion::Stoppen;
        } else if (lage.AktiveMakros > 0 && passt(HK_WiedergabePausieren)) {
            d.Wiedergabe = WiedergabeAktion::Pausieren;
        } else if (lage.AktiveMakros > 0 && passt(HK_WiedergabePositionsmarke)) {
            d.Wiedergabe = WiedergabeAktion::Positionsmarke;
        }
        if (d.Wiedergabe != WiedergabeAktion::Keine) d.Behandelt = true;
        // A refused playback ends the steps here, so Warten and Faellige stay false even on a
        // release.
        if (d.WiedergabeVerweigert) return d;
    }

    if (passt(HK_EditorOeffnen)) d.EditorOeffnen = d.Behandelt = true;
    if (passt(HK_SchnellstartAnzeigen)) d.SchnellStartZeigen = d.Behandelt = true;
    if (!d.Behandelt && hk.Aktiviert && e.Unten && lage.SchnellStartEintragPasst)
        d.SchnellStartEintrag = d.Behandelt = true;

    // A key used as a hotkey or sent by a macro does not count as the input a macro waits for.
    d.Warten = lage.AktiveMakros > 0 && !d.Behandelt && !lage.Eingefroren;
    // A prepared playback waits for keys to come up, so only a release can make it due.
    d.Faellige = !e.Unten;
    return d;
}

bool WiedergabeFaellig(const TVorbereiteteWiedergabe& w, const std::function<bool(int code)>& gedrueckt) {
    // Codes of 0 mean no key and are skipped, here and in the modifier list.
    if (w.Taste > 0 && gedrueckt(w.Taste)) return false;
    for (int32_t c : w.Umschalttasten)
        if (c > 0 && gedrueckt(c)) return false;
    return true;
}

std::array<int32_t, 6> Umschalttasten(const std::function<bool(int code)>& gedrueckt) {
    std::array<int32_t, 6> u{};
    // Each modifier keeps its fixed place, with 0 for one not held: left Ctrl and left Alt give 0,
    // 0, 162, 0, 164, 0.
    for (int i = 0; i < 6; ++i) u[static_cast<size_t>(i)] = gedrueckt(160 + i) ? 160 + i : 0;
    return u;
}

}  // namespace tx::shell
