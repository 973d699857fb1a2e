// The designer's input dialog for the `Text` and `Items` rows: the user types a multi-line text or
// picks one of the macro's variables. Shown modally through DesignerEingabeZeigen, which tests (and
// logic that asks) can answer in advance through DesignerEingabeDienstSetzen.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/form_win.h"

namespace tx::designer {

inline constexpr wchar_t kDesignerInputKlasse[] = L"TformDesignerInputTavolex";

class TformDesignerInputTavolex : public ui::Form {
public:
    TformDesignerInputTavolex();
    ~TformDesignerInputTavolex() override;

    // The single instance: the one made first and still alive, nullptr when there is none.
    static TformDesignerInputTavolex* Instanz();

    // Empties the results and fills the dialog: the variable list (sorted as given); a value that is
    // one of the variables is chosen in the list, any other value goes unchanged into the memo.
    void Vorbereiten(const std::vector<std::wstring>& variablen, const std::wstring& wert);

    void rbtnVariableClick();
    void butnOkClick();
    void butnAbbrechenClick();

    // "Variable", "Text", or empty when cancelled.
    std::wstring ErgebnisArt;
    // The chosen variable, or the memo's lines joined with "¬¤".
    std::wstring ErgebnisWert;

protected:
    void FormCreate() override;
    void ControlCommand(const std::wstring& name, int code) override;

private:
    ui::Font font_;
};

struct DesignerEingabeAnfrage {
    HWND editor = nullptr;               // the editor window the dialog is placed by
    std::vector<std::wstring> variablen;  // the active macro's variable names, sorted
    std::wstring wert;                    // the row's value
};

struct DesignerEingabe {
    std::wstring ErgebnisArt;
    std::wstring ErgebnisWert;
};

using DesignerEingabeDienst = std::function<DesignerEingabe(const DesignerEingabeAnfrage&)>;
// Replaces the dialog; an empty function restores it. Returns the previous service.
DesignerEingabeDienst DesignerEingabeDienstSetzen(DesignerEingabeDienst dienst);

// Prepares the dialog, places it by the editor window's size and shows it modally; returns its
// result kind and value (both empty when it was cancelled or closed).
DesignerEingabe DesignerEingabeZeigen(const DesignerEingabeAnfrage& anfrage);

}  // namespace tx::designer
