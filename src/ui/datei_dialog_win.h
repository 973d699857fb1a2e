// The platform's open and save dialogs, set up in one place for every window of the program.
#pragma once

#include <windows.h>

#include <commdlg.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/datei_filter.h"

namespace tx::ui {

struct DateiDialogAnfrage {
    HWND Besitzer = nullptr;
    bool Speichern = false;           // the save dialog; otherwise the open dialog
    std::wstring Titel;               // empty: the platform's own title
    std::vector<DateiFilter> Filter;  // empty: no type box; the first entry is chosen at the start
    std::wstring StandardEndung;      // without the dot, added to a name typed without one; empty: none
    std::wstring Ordner;              // the folder shown first; empty: the platform's choice
    std::wstring Name;                // the file name (or path) proposed
    DWORD Optionen = 0;               // OFN_ flags (OFN_OVERWRITEPROMPT, OFN_FILEMUSTEXIST, ...)
    LPOFNHOOKPROC Hook = nullptr;     // a hook for the dialog's child; OFN_ENABLEHOOK comes with it
};

struct DateiDialogErgebnis {
    std::wstring Pfad;
    int FilterNummer = 1;    // the entry of the filter list chosen, counted from 1
    bool MitEndung = false;  // the name chosen has an extension (or ends in a dot)
};

// The longest path the dialog hands back, terminator included: the platform's limit for paths.
constexpr size_t kDateiDialogPfadLaenge = 32768;

// Shows the dialog; nothing when it is cancelled or cannot show. A proposed name the dialog refuses (or
// one too long for any path) does not keep it from opening: it then starts without a name.
std::optional<DateiDialogErgebnis> DateiDialogZeigen(const DateiDialogAnfrage& anfrage);

}  // namespace tx::ui
