// The dialog program's own message and input windows: German buttons on every
// system, whatever the host's language.
#pragma once

#include <windows.h>

#include <string>

#include "ui/form_win.h"

namespace tx::kxdialog {

// Where a dialog goes: a position, an outer size (0 keeps the designed one)
// and a centring flag per axis.
struct DialogPlatz {
    int X = 0, Y = 0, Breite = 0, Hoehe = 0;
    bool HZentrieren = true, VZentrieren = true;
};

// Moves and sizes a top-level window as the request asks, kept on the work area.
void DialogPlatzieren(HWND fenster, const DialogPlatz& platz);

// A message with up to four buttons; the result is the word of the button
// pressed, "Abbrechen" when the window is closed otherwise.
class TformKXDialogMeldung : public tx::ui::Form {
public:
    struct Knoepfe {
        bool Ja = false, Nein = false, Ok = false, Abbrechen = false;
    };
    TformKXDialogMeldung(const std::wstring& titel, const std::wstring& text, Knoepfe knoepfe, bool zeilenUmbruch);
    std::wstring Ausfuehren(const DialogPlatz& platz);

protected:
    void FormCreate() override;
    void ControlCommand(const std::wstring& name, int code) override;

private:
    std::wstring text_;
    Knoepfe knoepfe_;
    bool zeilenUmbruch_;
    std::wstring ergebnis_ = L"Abbrechen";
};

// A text above an edit field with Ok and Abbrechen; the result is the typed
// text after Ok, nothing after Abbrechen or closing.
class TformKXDialogEingabe : public tx::ui::Form {
public:
    TformKXDialogEingabe(const std::wstring& titel, const std::wstring& text, int textbereich,
                         const std::wstring& vorgabe);
    // True after Ok, with the text in `eingabe`.
    bool Ausfuehren(const DialogPlatz& platz, std::wstring& eingabe);

protected:
    void FormCreate() override;
    void ControlCommand(const std::wstring& name, int code) override;

private:
    std::wstring text_, vorgabe_;
    int textbereich_;
};

}  // namespace tx::kxdialog
