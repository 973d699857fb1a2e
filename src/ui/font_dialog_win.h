// The platform's font dialog with the fields our windows keep of a font.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace tx::ui {

struct SchriftAuswahl {
    std::wstring Name;
    int Groesse = 8;  // points
    int Farbe = 0;    // a COLORREF number
    bool Fett = false, Kursiv = false, Unterstrichen = false, Durchgestrichen = false;
};

// The font dialog over `besitzer`, prepared with `vorgabe`; nothing when cancelled.
std::optional<SchriftAuswahl> SchriftDialogZeigen(HWND besitzer, const SchriftAuswahl& vorgabe);

}  // namespace tx::ui
