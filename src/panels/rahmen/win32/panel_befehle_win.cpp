/*
 * Holds the panels that need more than their description: extra buttons that open dialogs, tabs
 * drawn by hand and a text box with special styles. Each class passes its description to
 * PanelFrame and overrides only the hooks it needs. Button clicks are caught in ControlCommand,
 * and everything else goes on to the base class. EigeneFenster maps class names to functions that
 * create these panels.
 */
#include "panels/rahmen/win32/panel_befehle_win.h"

#include <commctrl.h>

#include <map>

#include "panels/addons/panel_addon.h"
#include "panels/dateien/panel_datei.h"
#include "panels/fenster/panel_fenster.h"
#include "panels/fenster/stil_flaggen.h"
#include "panels/rahmen/win32/stil_auswahl_win.h"
#include "panels/variablen/panel_variablen.h"
#include "ui/combo_box_win.h"

namespace tx::panels {

namespace {

// Every instantiation has the same signature whatever the panel class, so the addresses of all of
// them fit into one map.
template <class T>
std::unique_ptr<PanelFrame> EigenesFensterMachen(PanelHost& host) {
    return std::make_unique<T>(host);
}

}  // namespace

// The map is built anew on each call, so a caller that looks up often should keep it. A panel
// class with its own window has to be entered here under its class name.
std::map<std::wstring, PanelFabrik> EigeneFenster() {
    return {
        {L"TframeVar_Verwalten", &EigenesFensterMachen<TframeVar_Verwalten>},
        {L"TframeVar_Zuweisen", &EigenesFensterMachen<TframeVar_Zuweisen>},
        {L"TframeVar_Drucken", &EigenesFensterMachen<TframeVar_Drucken>},
        {L"TframeDatei_Oeffnen", &EigenesFensterMachen<TframeDatei_Oeffnen>},
        {L"TframeZwischenablage", &EigenesFensterMachen<TframeZwischenablage>},
        {L"TframeDatei_Suchen", &EigenesFensterMachen<TframeDatei_Suchen>},
        {L"TframeFenster_Anpassen", &EigenesFensterMachen<TframeFenster_Anpassen>},
        {L"TframeAddons", &EigenesFensterMachen<TframeAddons>},
    };
}

// ---- Var_Verwalten ----------------------------------------------------------------------------

TframeVar_Verwalten::TframeVar_Verwalten(PanelHost& host) : PanelFrame(VarVerwaltenBeschreibung(), host) {}

// The three buttons return before the base class sees the click. Other controls and other
// notification codes have to reach PanelFrame, or its own handling would be lost.
void TframeVar_Verwalten::ControlCommand(const std::wstring& name, int code) {
    if (code == BN_CLICKED) {
        if (name == L"butnNeu") return butnNeuClick();
        if (name == L"butnUmbenennen") return butnUmbenennenClick();
        if (name == L"butnLoeschen") return butnLoeschenClick();
    }
    PanelFrame::ControlCommand(name, code);
}

// The list is refreshed first because a variable just created or renamed is not in the old entries
// and could not be selected.
void TframeVar_Verwalten::Auswaehlen(const std::wstring& name) {
    ListeAuffrischen(L"cmbxVariable");
    ui::ComboSelectExact(Control(L"cmbxVariable"), name);
}

// No name comes back if no variable was created; the list and its selection then stay untouched.
void TframeVar_Verwalten::butnNeuClick() {
    if (const auto name = VariableNeu(Host())) Auswaehlen(*name);
}

void TframeVar_Verwalten::butnUmbenennenClick() {
    if (const auto name = VariableUmbenennenFragen(Host(), ui::ComboText(Control(L"cmbxVariable")))) Auswaehlen(*name);
}

// CB_RESETCONTENT removes the entries and also the text in the edit field, so the deleted name
// does not stay behind as the current choice. This happens only if the deletion is reported as
// done.
void TframeVar_Verwalten::butnLoeschenClick() {
    if (VariableLoeschenFragen(Host(), ui::ComboText(Control(L"cmbxVariable"))))
        SendMessageW(Control(L"cmbxVariable"), CB_RESETCONTENT, 0, 0);
}

// ---- file dialogs ---------------------------------------------------------------------------

TframeVar_Zuweisen::TframeVar_Zuweisen(PanelHost& host) : PanelFrame(VarZuweisenBeschreibung(), host) {}

void TframeVar_Zuweisen::ControlCommand(const std::wstring& name, int code) {
    if (name == L"butnDatei" && code == BN_CLICKED) return butnDateiClick();
    PanelFrame::ControlCommand(name, code);
}

// The field is overwritten only if a path comes back, so what was typed before survives a dialog
// without a result.
void TframeVar_Zuweisen::butnDateiClick() {
    if (const auto pfad = Host().DateiWaehlen(L"Variable zuweisen")) SetText(L"cmbxZuweisung", *pfad);
}

TframeDatei_Oeffnen::TframeDatei_Oeffnen(PanelHost& host) : PanelFrame(DateiOeffnenBeschreibung(), host) {}

void TframeDatei_Oeffnen::ControlCommand(const std::wstring& name, int code) {
    if (name == L"butnDatei" && code == BN_CLICKED) return butnDateiClick();
    PanelFrame::ControlCommand(name, code);
}

void TframeDatei_Oeffnen::butnDateiClick() {
    if (const auto pfad = Host().DateiWaehlen(L"Datei_\u00D6ffnen")) SetText(L"cmbxDatei", *pfad);
}

TframeZwischenablage::TframeZwischenablage(PanelHost& host) : PanelFrame(ZwischenablageBeschreibung(), host) {}

void TframeZwischenablage::ControlCommand(const std::wstring& name, int code) {
    if (name == L"butnDatei" && code == BN_CLICKED) return butnDateiClick();
    PanelFrame::ControlCommand(name, code);
}

// The checked radio button decides which dialog opens: one for saving, where the file need not
// exist yet, or one for loading. With neither checked, the path stays empty and the click has no
// effect.
void TframeZwischenablage::butnDateiClick() {
    std::optional<std::wstring> pfad;
    if (Checked(L"rbtnSpeichern"))
        pfad = Host().DateiSpeichernWaehlen(L"Zwischenablage speichern");
    else if (Checked(L"rbtnLaden"))
        pfad = Host().DateiWaehlen(L"Zwischenablage laden");
    if (pfad) SetText(L"cmbxDatei", *pfad);
}

// ---- Var_Drucken ------------------------------------------------------------------------------

TframeVar_Drucken::TframeVar_Drucken(PanelHost& host) : PanelFrame(VarDruckenBeschreibung(), host) {}

void TframeVar_Drucken::ControlCommand(const std::wstring& name, int code) {
    if (name == L"butnSchriftart" && code == BN_CLICKED) return butnSchriftartClick();
    PanelFrame::ControlCommand(name, code);
}

// The dialog starts from the font now set in the panel. The result goes into an empty PanelState
// first, which serves only to turn the font into field texts. Just the four font fields are then
// copied to the controls, so the other inputs keep their values.
void TframeVar_Drucken::butnSchriftartClick() {
    const auto schrift = Host().SchriftWaehlen(SchriftAusZustand(Zustand()));
    if (!schrift) return;
    PanelState st;
    SchriftInZustand(*schrift, st);
    for (const wchar_t* n : {L"cmbxSchriftart", L"cmbxSchriftgroesse", L"cmbxSchriftfarbe", L"cmbxSchriftstyle"})
        SetText(n, st.Wert(n));
}

// ---- Datei_Suchen -----------------------------------------------------------------------------

TframeDatei_Suchen::TframeDatei_Suchen(PanelHost& host) : PanelFrame(DateiSuchenBeschreibung(), host) {}

// The base class goes first, since the tab control is looked up right after it. TCS_OWNERDRAWFIXED
// makes the tab control ask for its drawing with WM_DRAWITEM, and Windows sends that message to
// its parent window. That is why the procedure of the parent is replaced and not that of the tab
// control.
void TframeDatei_Suchen::FormCreate() {
    PanelFrame::FormCreate();
    HWND tabs = Control(L"pgctSuchen");
    if (!tabs) return;
    SetWindowLongPtrW(tabs, GWL_STYLE, GetWindowLongPtrW(tabs, GWL_STYLE) | TCS_OWNERDRAWFIXED);
    ui::ReplaceProc(GetParent(tabs), ElternProc, this);
}

// As a static function it gets its panel through the data pointer given to ReplaceProc. The parent
// may receive WM_DRAWITEM for other controls too, so only the matching window is drawn here, and
// TRUE reports it as done. Everything else goes on to the previous procedure.
LRESULT TframeDatei_Suchen::ElternProc(const ui::ProcMessage& m) {
    auto* panel = static_cast<TframeDatei_Suchen*>(m.data);
    if (m.msg == WM_DRAWITEM && panel) {
        const auto* zeichnen = reinterpret_cast<const DRAWITEMSTRUCT*>(m.lp);
        if (zeichnen && zeichnen->hwndItem == panel->Control(L"pgctSuchen")) {
            panel->PageControlDrawTab(*zeichnen);
            return TRUE;
        }
    }
    return m.CallNext();
}

// For a tab control, itemID is the index of the tab. The active tab gets the light blue of the
// bars, the others the normal button colour.
void TframeDatei_Suchen::PageControlDrawTab(const DRAWITEMSTRUCT& zeichnen) {
    const int index = static_cast<int>(zeichnen.itemID);
    const bool aktiv = index == ActivePage(L"pgctSuchen");
    HBRUSH pinsel = aktiv ? CreateSolidBrush(RGB(184, 190, 250)) : GetSysColorBrush(COLOR_BTNFACE);
    FillRect(zeichnen.hDC, &zeichnen.rcItem, pinsel);
    // Only the brush made here may be deleted. The one from GetSysColorBrush belongs to the
    // system.
    if (aktiv) DeleteObject(pinsel);
    const std::wstring titel = PageCaption(L"pgctSuchen", index);
    SetBkMode(zeichnen.hDC, TRANSPARENT);
    SetTextColor(zeichnen.hDC, RGB(0, 0, 0));
    TextOutW(zeichnen.hDC, zeichnen.rcItem.left + 5, zeichnen.rcItem.top + 3, titel.c_str(),
             static_cast<int>(titel.size()));
}

// ---- Fenster_Anpassen --------------------------------------------------------------------------

TframeFenster_Anpassen::TframeFenster_Anpassen(PanelHost& host) : PanelFrame(FensterAnpassenBeschreibung(), host) {}

void TframeFenster_Anpassen::ControlCommand(const std::wstring& name, int code) {
    if (name == L"butnStyle" && code == BN_CLICKED) return butnStyleClick();
    PanelFrame::ControlCommand(name, code);
}

// Works only for the two style properties; for others the click does nothing. The selection starts
// with the value in the field, or with 0 if that cannot be read as a style. The reference
// eigenschaft points into alt, so the new value goes into a copy, and the whole state is then set
// again with only cmbxWert changed.
void TframeFenster_Anpassen::butnStyleClick() {
    const PanelState alt = Zustand();
    const std::wstring& eigenschaft = alt.Wert(L"cmbxEigenschaft");
    if (eigenschaft != L"\u00ABStyle\u00BB" && eigenschaft != L"\u00ABExStyle\u00BB") return;
    StilAuswahl auswahl;
    const auto wert = auswahl.Waehlen(GetAncestor(Handle(), GA_ROOT), eigenschaft == L"\u00ABExStyle\u00BB",
                                      StilWertLesen(alt.Wert(L"cmbxWert")).value_or(0));
    if (!wert) return;
    PanelState neu = alt;
    neu.Setzen(L"cmbxWert", StilWertText(*wert));
    ZustandSetzen(neu);
}

// ---- Addons -----------------------------------------------------------------------------------

TframeAddons::TframeAddons(PanelHost& host) : PanelFrame(AddonsBeschreibung(), host) {}

// Read-only is set by a message, since an edit control does not take it from a later change of its
// style. The scroll bar and the missing border are style bits, changed after the base class has
// run.
void TframeAddons::FormCreate() {
    PanelFrame::FormCreate();
    HWND memo = Control(L"memoInfo");
    if (!memo) return;
    SendMessageW(memo, EM_SETREADONLY, TRUE, 0);
    SetWindowLongPtrW(memo, GWL_STYLE, GetWindowLongPtrW(memo, GWL_STYLE) | WS_VSCROLL);
    SetWindowLongPtrW(memo, GWL_EXSTYLE, GetWindowLongPtrW(memo, GWL_EXSTYLE) & ~WS_EX_CLIENTEDGE);
    // Windows keeps the old frame after such style changes until SWP_FRAMECHANGED has it worked
    // out again. The zeros for position and size are ignored because of the other flags.
    SetWindowPos(memo, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
}

// The add-on name is taken from the state passed in, not from the control. Without arguments the
// state is left as it is and no description is looked up.
void TframeAddons::VorDemSetzen(PanelState& state, const common::TStringArray& argumente) {
    // The description goes in with the line's values: the box is set once.
    if (!argumente.empty())
        state.Setzen(L"memoInfo", AddonBeschreibung(Host().AddonOrdner(), state.Wert(L"cmbxAddon")));
}

}  // namespace tx::panels
