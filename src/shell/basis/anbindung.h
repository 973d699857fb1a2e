// Seams that the parts of the program built later fill in, grouped by the part that fills them. An
// empty function is the harmless default: the shell then skips that step.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/basis/hotkey_belegung.h"
#include "shell/basis/palette.h"

namespace tx::shell {

// The recorder.
struct AufnahmeAnbindung {
    // One of the recorder's hotkeys (1, 2, 3, 4, 5) was pressed; true when the event ends there.
    std::function<bool(int hotkey)> Hotkey;
    // A recorder's hotkey was captured: the recording window shows it.
    std::function<void(int hotkey)> HotkeyAnzeigen;
};

// The macro editor.
struct EditorAnbindung {
    std::function<void(const std::wstring& file)> MakroLaden;
    std::function<void()> NachVorne;
    std::function<void()> Testlauf;             // the test run of the macro it shows
    std::function<void()> SicherungSchreiben;   // the automatic backup
    std::function<void()> LetzteAufnahmeLaden;  // the last recording as a new macro, the editor in front
    std::function<bool()> TextLeer;             // the macro it shows is blank (a test run starts nothing)
    // Once the folders and the settings are loaded: takes the work folder, the backup's place and the
    // recent files.
    std::function<void()> Einrichten;
    // Before the settings file is written: its view and palette into the program's settings.
    std::function<void()> EinstellungenUebernehmen;
    // A key while the editor is in front; true when its time-code field or a key box took it.
    std::function<bool(int code, bool unten)> TasteErfassen;
    // For the context help: the editor shows its designer menu; the command a web panel edits now
    // (the panel's window handle).
    std::function<bool()> DesignerMenueSichtbar;
    std::function<std::wstring(intptr_t panel)> WebPanelBefehl;
};

// The list of running macros.
struct WiedergabeListeAnbindung {
    std::function<void()> AlleMakrosStoppen;
};

// The quick-start buttons.
struct SchnellStartAnbindung {
    std::function<void()> Laden;
    std::function<void()> Speichern;
    std::function<std::vector<BelegbarerHotkey>()> Hotkeys;  // their hotkeys, for the lock list
    std::function<void(int x, int y)> Zeigen;  // centred on the point
    std::function<bool()> Sichtbar;
    // The link of the entry whose hotkey this is, or empty.
    std::function<std::wstring(int code, bool shift, bool strg, bool alt)> Eintrag;
    // Starts a link as the entry's button does (a message when nothing starts).
    std::function<void(const std::wstring& verknuepfung)> Starten;
    // After an entry's hotkey: closed unless pinned, the focus and the cursor back.
    std::function<void()> NachWahl;
    std::function<void(int x, int y)> MausBewegt;
    // A key while its options window is in front; true when the event ends there.
    std::function<bool(int code, bool unten, bool shift, bool strg, bool alt)> TasteErfassen;
};

// The input hooks; kind 0 is the keyboard, 1 the mouse.
struct HookAnbindung {
    std::function<void(int kind)> Start;
    std::function<void(int kind)> Stop;
};

// The message designer.
struct DesignerAnbindung {
    std::function<Palette()> EntworfenePalette;
    // A mouse event for the designer's own form; art 0 move, 1 press, 2 release; taste the button 1 to 3
    // (for a move 1 while the left button is held, else 0).
    std::function<void(int art, int taste, int x, int y)> Maus;
};

// The window inspector.
struct InspektorAnbindung {
    // Ends a search in progress that was started with the right (true) or the left button.
    std::function<void(bool rechteTaste)> SucheBeenden;
};

// The context help.
struct HilfeAnbindung {
    std::function<void(int x, int y)> KontextHilfeAnMaus;
};

// The main window, for the windows below it; empty until the window table made it.
struct HauptfensterAnbindung {
    // The lock-list program was just started: the list is sent once more when it had time to start.
    std::function<void()> SperrlisteNochmal;
    // The program's hotkeys were switched off: the main window says so once the keys are up.
    std::function<void()> SperreDeaktiviert;
    // The help window showed its first page: the start-up the main window deferred goes on.
    std::function<void()> ProgrammBereit;
};

struct ShellAnbindung {
    HauptfensterAnbindung Hauptfenster;
    AufnahmeAnbindung Aufnahme;
    EditorAnbindung Editor;
    WiedergabeListeAnbindung WiedergabeListe;
    SchnellStartAnbindung SchnellStart;
    HookAnbindung Hooks;
    DesignerAnbindung Designer;
    InspektorAnbindung Inspektor;
    HilfeAnbindung Hilfe;
};

ShellAnbindung& Anbindung();

}  // namespace tx::shell
