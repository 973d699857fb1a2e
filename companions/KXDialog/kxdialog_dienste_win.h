// The dialog program's work behind the system dialogs, the menu, the file
// search and printing.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "common/dialogprogramm.h"
#include "kxdialog_formulare_win.h"

namespace tx::kxdialog {

// The chosen folder, file or colour; nullopt when the user cancelled.
std::optional<std::wstring> VerzeichnisWaehlen(HWND besitzer, const std::wstring& titel, const std::wstring& vorgabe,
                                               const DialogPlatz& platz);
std::optional<std::wstring> DateiWaehlen(HWND besitzer, bool speichern, const std::wstring& titel,
                                         const std::wstring& vorgabe, const DialogPlatz& platz);
std::optional<std::wstring> FarbeWaehlen(HWND besitzer, const std::wstring& titel, const std::wstring& vorgabe,
                                         const DialogPlatz& platz);
// The text of the chosen entry; empty when none was chosen.
std::wstring MenueZeigen(HWND besitzer, const std::wstring& konfiguration, int x, int y);

// The paths found, in the order the folders are walked.
std::vector<std::wstring> DateienSuchen(const common::DateiSuche& suche);

// Prints a text or a bitmap file as the "Drucken" request describes it.
void Drucken(HWND besitzer, const common::DialogprogrammAnfrage& anfrage);

}  // namespace tx::kxdialog
