// The key handler's steps as rules that need no window: what a key event captures, which hotkey it
// is, what it records and which prepared playbacks it lets start. The Windows half gathers the state
// into the records below and carries out the answers in the order of the steps.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "interpreter/kern/prg.h"

namespace tx::shell {

struct TastenEreignis {
    int Code = 0;
    bool Unten = false;
    bool Shift = false, Strg = false, Alt = false;
};

bool IstModifikatorTaste(int code);
bool IstWindowsTaste(int code);
// The event's modifiers equal the hotkey's.
bool ModifikatorenGleich(const interpreter::THotKey& h, bool shift, bool strg, bool alt);
// A hotkey matches: hotkeys switched on, a press of its key with exactly its modifiers. A hotkey
// without a key (a code below 2: none, cleared, or the left button, which is never one) matches
// nothing.
bool HotkeyPasst(const interpreter::THotKeys& hotkeys, int index, const TastenEreignis& e);

// Step 1: a key the program simulated itself is taken out of `ignorierte` and skipped.
bool IgnorierteTasteEntnehmen(std::wstring& ignorierte, int code);
// Ctrl+Alt+Del: the lock list is suspended.
bool IstSicherheitsTasten(const TastenEreignis& e);

// Step 2: key capture.
enum class ErfassungsFenster { Keins, Aufnahme, Wiedergabe, Editor, Einstellungen, SchnellStartOptionen };
struct ErfassungsLage {
    ErfassungsFenster Fenster = ErfassungsFenster::Keins;  // the first of the windows that applies
    int Feld = -1;  // index of the program hotkey whose field has the focus there, -1 none
    bool Eingefroren = false;
};
enum class ErfassungsArt {
    Weiter,             // on to the main steps
    Erfassen,           // into program hotkey `Hotkey`
    Ende,               // the event ends
    EditorFragen,       // the editor decides (true: the event ends)
    SchnellStartFragen  // the quick-start options decide (true: the event ends)
};
struct Erfassung {
    ErfassungsArt Art = ErfassungsArt::Weiter;
    int Hotkey = -1;
};
// Which window applies: the recording window while visible (presses only), else the playback window
// while visible, else whichever of the editor, the settings window and the quick-start options is in
// front. Only presses are captured, so that releasing a modifier first cannot store the key alone; a
// release in a capturing field ends the event.
Erfassung ErfassungPruefen(const ErfassungsLage& lage, const TastenEreignis& e);
// Writes the key into a program hotkey; a Windows key clears it.
void HotkeyErfassen(interpreter::THotKey& h, const TastenEreignis& e, const std::wstring& name);

// Step 3: the main steps.
struct HauptLage {
    const interpreter::THotKeys* HotKeys = nullptr;
    bool VonMakro = false;  // a macro sent this key
    int AktiveMakros = 0;
    const interpreter::TAufnahme* Aufnahme = nullptr;  // the user recording
    bool WiedergabeWaehrendAufnahme = false;
    bool Eingefroren = false;
    // The key history with this event in place 0.
    interpreter::TTastenVerlaufEintrag Jetzt, Vorher;
    std::wstring SchnellStartVerweis;  // link of the quick-start entry whose hotkey matches, or empty
    bool SchnellStartEintragPasst = false;
};

enum class WiedergabeAktion { Keine, Schnelle, Starten, Stoppen, Pausieren, Positionsmarke };

struct HauptEntscheidung {
    bool Behandelt = false;
    int AufnahmeHotkey = 0;       // 1, 2, 3, 4 or 5: the recorder's hotkey that matched
    bool StoppAnfordern = false;  // the stop hotkey while no recording exists cancels a countdown
    bool BenutzerAufnahme = false;  // the key goes into the user recording
    bool MakroAufnahmen = false;    // macro recordings are tested, slot by slot
    bool InspektorStrg = false;     // a Ctrl press for the inspector's search
    WiedergabeAktion Wiedergabe = WiedergabeAktion::Keine;
    bool WiedergabeVerweigert = false;  // refused while a recording exists: a hint, and the event ends
    bool EditorOeffnen = false;
    bool SchnellStartZeigen = false;
    bool SchnellStartEintrag = false;
    bool Warten = false;   // waiting macros are tested
    bool Faellige = false;  // the prepared playbacks are tested
};
// Everything the main steps would do, for the case that the recorder's seam does not end the event.
HauptEntscheidung HauptschrittePruefen(const HauptLage& lage, const TastenEreignis& e);

// The repeat test of a recording: the same code and pressed flag as the previous event; with
// `nurUmschalt`, only for the modifier keys.
bool IstWiederholung(const interpreter::TTastenVerlaufEintrag& jetzt, const interpreter::TTastenVerlaufEintrag& vorher,
                     bool keineWiederholung, bool nurUmschalt);

// Step 3.10: a prepared playback is due once its key and every modifier it recorded are up.
bool WiedergabeFaellig(const interpreter::TVorbereiteteWiedergabe& w, const std::function<bool(int code)>& gedrueckt);

// The modifier keys held at a hotkey, as the prepared playback keeps them.
std::array<int32_t, 6> Umschalttasten(const std::function<bool(int code)>& gedrueckt);

}  // namespace tx::shell
