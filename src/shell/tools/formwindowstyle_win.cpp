/*
 * Shows each entry of StyleLabels as a clickable label and leaves the logic to Modell. The
 * position in StyleLabels is the shared key: LabelNamen, LabelAusName and the model's colours use
 * the same index. FormShow resets the model from its input values, so these have to be set before
 * the form is shown. A click changes the model and recolours the labels; only butnOkClick turns
 * the colours into result values.
 */
#include "shell/tools/formwindowstyle_win.h"

#include "shell/basis/nchittest_win.h"
#include "shell/tools/tools_aussehen_win.h"

namespace tx::shell {

using ui::ControlSpec;
using ui::Kind;

namespace {

// Label names live as long as the program: the table keeps pointers to them.
const std::vector<std::wstring>& LabelNamen() {
    static const std::vector<std::wstring> namen = [] {
        std::vector<std::wstring> n;
        for (const StyleLabel& l : StyleLabels()) n.push_back(std::wstring(L"labl") + l.caption);
        return n;
    }();
    return namen;
}

// Group boxes first, so that the labels lie above them as siblings: a group box keeps the notifications
// of controls inside it.
std::vector<ControlSpec> Tabelle() {
    std::vector<ControlSpec> t = {
        {Kind::GroupBox, L"grpbStyle", {8, 6, 270, 392}, L" Style "},
        {Kind::GroupBox, L"grpbStyleKombinationen", {140, 22, 132, 164}, L" Kombinationen "},
        {Kind::GroupBox, L"grpbExStyle", {286, 6, 306, 392}, L" ExStyle "},
        {Kind::GroupBox, L"grpbExStyleKombinationen", {436, 22, 150, 60}, L" Kombinationen "},
    };
    const auto& labels = StyleLabels();
    // Each group counts its own rows, so the entries of the groups may be mixed in StyleLabels:
    // the Style labels lie at 26, 45, 64 and so on, whatever stands between them.
    int flag = 0, kombi = 0, ex = 0, exKombi = 0;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        ui::Bounds b{};
        switch (labels[i].gruppe) {
            case StyleGruppe::Style: b = {16, 26 + 19 * flag++, 120, 16}; break;
            case StyleGruppe::StyleKombination: b = {148, 40 + 18 * kombi++, 120, 16}; break;
            case StyleGruppe::ExStyle: b = {294, 24 + 15 * ex++, 138, 14}; break;
            case StyleGruppe::ExStyleKombination: b = {444, 40 + 18 * exKombi++, 138, 16}; break;
        }
        t.push_back({Kind::Label, LabelNamen()[i].c_str(), b, labels[i].caption});
    }
    t.push_back({Kind::Button, L"butnOk", {8, 406, 90, 26}, L"Ok"});
    t.push_back({Kind::Button, L"butnAbbrechen", {104, 406, 90, 26}, L"Abbrechen"});
    t.push_back({Kind::Button, L"butnZuruecksetzen", {472, 406, 120, 26}, L"Zur\u00FCcksetzen"});
    return t;
}

// Gives -1 for a control that is not a flag label, which LabelKlick ignores.
int LabelAusName(const std::wstring& name) {
    const auto& namen = LabelNamen();
    for (std::size_t i = 0; i < namen.size(); ++i)
        if (namen[i] == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

TformWindowStyleTavolex::TformWindowStyleTavolex()
    : ui::Form(L"TformWindowStyleTavolex", L"Style & ExStyle", ToolsDialogStil(600, 440), Tabelle()) {}

void TformWindowStyleTavolex::FormCreate() {
    for (const std::wstring& n : LabelNamen()) ReportMouse(n);
    SetControlColours(L"butnZuruecksetzen", kToolsBlau);
    Einfaerben();
}

void TformWindowStyleTavolex::Einfaerben() {
    const auto& namen = LabelNamen();
    for (std::size_t i = 0; i < namen.size(); ++i) {
        const LabelFarbe f = Modell.Farbe(static_cast<int>(i));
        SetControlColours(namen[i], f == LabelFarbe::Gruen ? kToolsGruen
                                    : f == LabelFarbe::Rot ? kToolsRot
                                                           : kToolsGrau);
    }
}

// Drops colours and results left from an earlier showing.
void TformWindowStyleTavolex::FormShow() { butnZuruecksetzenClick(); }

void TformWindowStyleTavolex::butnZuruecksetzenClick() {
    Modell.Zuruecksetzen();
    Einfaerben();
}

void TformWindowStyleTavolex::LabelKlick(int label) {
    if (label < 0) return;
    Modell.Klick(label);
    // Klick may leave combinations out of step with their flags, so they are worked out again
    // before the labels are coloured.
    Modell.KombinationenAktualisieren();
    Einfaerben();
}

void TformWindowStyleTavolex::butnOkClick() {
    // The results have to be ready before the form closes, and the modal result has to be set
    // before FormularSchliessen: the WM_CLOSE branch in HandleMessage takes mrNone for a cancel.
    Modell.StyleBerechnen();
    SetModalResult(ui::mrOk);
    ui::FormularSchliessen(*this);
}

void TformWindowStyleTavolex::butnAbbrechenClick() {
    Modell.Abbrechen();
    SetModalResult(ui::mrCancel);
    ui::FormularSchliessen(*this);
}

void TformWindowStyleTavolex::ControlCommand(const std::wstring& name, int code) {
    if (code != BN_CLICKED) return;
    if (name == L"butnOk")
        butnOkClick();
    else if (name == L"butnAbbrechen")
        butnAbbrechenClick();
    else if (name == L"butnZuruecksetzen")
        butnZuruecksetzenClick();
}

bool TformWindowStyleTavolex::ControlMouse(const std::wstring& name, UINT msg, WPARAM, LPARAM) {
    // Every release counts, also the second one of a quick double click.
    if (msg == WM_LBUTTONUP) LabelKlick(LabelAusName(name));
    return false;
}

bool TformWindowStyleTavolex::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (msg == WM_NCHITTEST) {
        result = NCHitTestBehandeln(*this, wp, lp);
        return true;
    }
    // After "Ok" the modal result is mrOk, so a WM_CLOSE that follows keeps the calculated values.
    // Without this test they would be overwritten with the input values.
    if (msg == WM_CLOSE && ModalResultValue() == ui::mrNone) {
        // Closing by the title bar is "Abbrechen".
        Modell.Abbrechen();
    }
    return false;
}

}  // namespace tx::shell
