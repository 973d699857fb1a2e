/*
 * Asks the user, in one modal dialog, for either a variable's name or a free text, and returns the
 * kind together with the value. DesignerEingabeZeigen passes the request to the service if one is
 * set; otherwise it takes the existing dialog or makes one, fills it through Vorbereiten and reads
 * the two result fields once ShowModal has returned. Vorbereiten empties these fields and
 * butnOkClick is what fills them, so a dialog closed in another way answers with empty strings.
 */
#include "designer/designer_input_win.h"

#include <algorithm>

#include "common/notation.h"
#include "ui/combo_box_win.h"

namespace tx::designer {

namespace {

const ui::ControlSpec kControls[] = {
    {ui::Kind::RadioButton, L"rbtnVariable", {8, 8, 365, 17}, L"Text / Inhalt aus Variable übernehmen"},
    {ui::Kind::PickList, L"cmbxVariable", {8, 28, 365, 21}},
    {ui::Kind::RadioButton, L"rbtnText", {8, 58, 365, 17}, L"Text eingeben"},
    {ui::Kind::Memo, L"memoText", {8, 78, 365, 167}},
    {ui::Kind::Button, L"butnAbbrechen", {218, 249, 75, 21}, L"Abbrechen"},
    {ui::Kind::Button, L"butnOk", {298, 249, 75, 21}, L"Ok"},
};

ui::FormStyle Stil() {
    ui::FormStyle s;
    s.clientWidth = 381;
    s.clientHeight = 272;
    return s;
}

TformDesignerInputTavolex* gInstanz = nullptr;
DesignerEingabeDienst gDienst;

}  // namespace

TformDesignerInputTavolex::TformDesignerInputTavolex()
    : ui::Form(kDesignerInputKlasse, L"Tavolex II - Editor", Stil(), kControls), font_(L"Tahoma", 10) {
    // The first object made becomes the instance; a further one leaves the pointer alone, and the
    // destructor clears it just for the object it points to.
    if (!gInstanz) gInstanz = this;
}

TformDesignerInputTavolex::~TformDesignerInputTavolex() {
    if (gInstanz == this) gInstanz = nullptr;
}

TformDesignerInputTavolex* TformDesignerInputTavolex::Instanz() { return gInstanz; }

void TformDesignerInputTavolex::FormCreate() {
    SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.Handle()), FALSE);
    for (const ui::ControlSpec& c : kControls) SetFont(c.name, font_.Handle());
    SetChecked(L"rbtnVariable", true);
    EnableWindow(Control(L"memoText"), FALSE);
}

void TformDesignerInputTavolex::ControlCommand(const std::wstring& name, int code) {
    if (code != BN_CLICKED) return;
    // Both radio buttons share one handler, which reads the marks instead of being told which
    // button was clicked.
    if (name == L"rbtnVariable" || name == L"rbtnText")
        rbtnVariableClick();
    else if (name == L"butnOk")
        butnOkClick();
    else if (name == L"butnAbbrechen")
        butnAbbrechenClick();
}

void TformDesignerInputTavolex::Vorbereiten(const std::vector<std::wstring>& variablen, const std::wstring& wert) {
    ErgebnisArt.clear();
    ErgebnisWert.clear();
    const HWND liste = Control(L"cmbxVariable");
    ui::ComboSetItems(liste, variablen);
    SetText(L"memoText", L"");
    // The comparison is exact, including case: with the variables "Pfad" and "Ziel", the value
    // "Ziel" is chosen in the list, while "ziel" goes into the memo as text.
    const bool istVariable = std::find(variablen.begin(), variablen.end(), wert) != variablen.end();
    SetChecked(L"rbtnVariable", istVariable);
    SetChecked(L"rbtnText", !istVariable);
    if (istVariable)
        ui::ComboSelectExact(liste, wert);
    else
        SetText(L"memoText", wert);
    // Called directly so that the enabled fields match the marks just set, without waiting for a
    // click.
    rbtnVariableClick();
}

void TformDesignerInputTavolex::rbtnVariableClick() {
    const bool variable = Checked(L"rbtnVariable");
    EnableWindow(Control(L"cmbxVariable"), variable);
    EnableWindow(Control(L"memoText"), !variable);
}

void TformDesignerInputTavolex::butnOkClick() {
    if (Checked(L"rbtnVariable")) {
        ErgebnisArt = L"Variable";
        ErgebnisWert = ui::ComboText(Control(L"cmbxVariable"));
    } else {
        ErgebnisArt = L"Text";
        ErgebnisWert = common::ZeilenumbruchWandeln(Text(L"memoText"), 0);
    }
    ui::FormularSchliessen(*this);
}

void TformDesignerInputTavolex::butnAbbrechenClick() {
    ErgebnisArt.clear();
    ErgebnisWert.clear();
    ui::FormularSchliessen(*this);
}

DesignerEingabeDienst DesignerEingabeDienstSetzen(DesignerEingabeDienst dienst) {
    // The old service is moved out before the new one takes its place, so a caller can keep it and
    // set it again afterwards.
    DesignerEingabeDienst vorher = std::move(gDienst);
    gDienst = std::move(dienst);
    return vorher;
}

DesignerEingabe DesignerEingabeZeigen(const DesignerEingabeAnfrage& anfrage) {
    if (gDienst) return gDienst(anfrage);
    TformDesignerInputTavolex* dialog = TformDesignerInputTavolex::Instanz();
    if (!dialog) {
        // Outside the program's start-up (which makes every window once) the dialog is made on first
        // use and kept, as the program keeps its windows.
        dialog = new TformDesignerInputTavolex();
        if (!dialog->Create()) return {};
    }
    // An instance can exist without a window; the request then ends like a cancelled one.
    if (!dialog->Handle()) return {};
    dialog->Vorbereiten(anfrage.variablen, anfrage.wert);
    RECT editor{}, eigen{};
    if (anfrage.editor && IsWindow(anfrage.editor)) GetWindowRect(anfrage.editor, &editor);
    GetWindowRect(dialog->Handle(), &eigen);
    const int breite = eigen.right - eigen.left, hoehe = eigen.bottom - eigen.top;
    dialog->MoveTo(((editor.right - editor.left) - breite) / 2, ((editor.bottom - editor.top) - hoehe) / 2);
    dialog->ShowModal();
    return {dialog->ErgebnisArt, dialog->ErgebnisWert};
}

}  // namespace tx::designer
