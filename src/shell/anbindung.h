// Seams that the parts of the program built later fill in, grouped by the part that fills them. An
// empty function is the harmless default: the shell then skips that step.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/hotkey_belegung.h"
#include "shell/palette.h"

namespace tx::shell {

// The recorder.
struct AufnahmeAnbindung {
    std::function<void(const std::wstring& file)> Starten;  // an empty file: the recorder's default target
    std::function<void()> Stoppen;
    std::function<void()> Pausieren;
    std::function<void()> Fortsetzen;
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
};

// The input hooks; kind 0 is the keyboard, 1 the mouse.
struct HookAnbindung {
    std::function<void(int kind)> Start;
    std::function<void(int kind)> Stop;
};

// The message designer.
struct DesignerAnbindung {
    std::function<Palette()> EntworfenePalette;
};

struct ShellAnbindung {
    AufnahmeAnbindung Aufnahme;
    EditorAnbindung Editor;
    WiedergabeListeAnbindung WiedergabeListe;
    SchnellStartAnbindung SchnellStart;
    HookAnbindung Hooks;
    DesignerAnbindung Designer;
};

ShellAnbindung& Anbindung();

}  // namespace tx::shell
