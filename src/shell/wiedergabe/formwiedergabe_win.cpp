/*
 * Lets the user choose a macro, start it and set the playback options and hotkeys. The form reads
 * from and writes to Prg().Wiedergabe directly: EinstellungenAnzeigen fills the controls, and each
 * checkbox click stores its value at once, with no confirming step. Hotkey rows are left to the
 * base class, which sees each click before this form does. The file dialog is a separate path:
 * DateiWaehlen opens it with a hook, and the hook replaces the dialog's window procedure to place
 * it at the bottom right of the work area.
 */
#include "shell/wiedergabe/formwiedergabe_win.h"

#include <commctrl.h>
#include <commdlg.h>

#include <vector>

#include "interpreter/kern/prg.h"
#include "interpreter/kern/wiedergabe_optionen.h"
#include "ui/datei_dialog_win.h"

namespace tx::shell {

using namespace tx::interpreter;
namespace {

using ui::AnchorTopLeft;
using ui::ControlSpec;
using ui::Kind;

// What the open dialog is sent once it is visible.
constexpr WPARAM kOpenDialogBefehl = 40964;

const wchar_t kTitel[] = L"Tavolex - Wiedergabe";
// Stands in the edit field when the history is empty; it is not added to the list.
const wchar_t kTestAusEditor[] = L"Test aus Editor";

// The rows of the five hotkeys, top to bottom.
const HotkeyZeile kHotkeyZeilen[] = {
    {L"Wiedergabe_Starten", HK_WiedergabeStarten},  {L"Wiedergabe_Pausieren", HK_WiedergabePausieren},
    {L"Wiedergabe_Stoppen", HK_WiedergabeStoppen},  {L"Wiedergabe_Positionsmarke", HK_WiedergabePositionsmarke},
    {L"SchnelleWiedergabe", HK_SchnelleWiedergabe},
};

// ControlCommand and the text and check calls find controls by these names, so a rename must be
// made there too. The hotkey rows are built on the names in kHotkeyZeilen: Wiedergabe_Starten has
// a label, a hkey field and three chbx boxes ending in _SHIFT, _STRG and _ALT. The combo box's
// height of 240 reaches over the rows below because it includes the opened list.
const ControlSpec kWiedergabeControls[] = {
    {Kind::Label, L"lablWiedergabeMakro", {12, 10, 436, 16}, L"Makro, das wiedergegeben werden soll:"},
    {Kind::ComboBox, L"cmbxWiedergabeMakro", {12, 30, 332, 240}},
    {Kind::Button, L"imgeWiedergabeMakro", {350, 29, 30, 24}, L"..."},
    {Kind::Button, L"imgeWiedergabeStart", {386, 29, 62, 24}, L"Start"},
    {Kind::CheckBox,
     L"chbxWiedergabeWaehrendAufnahme",
     {12, 62, 436, 20},
     L"Wiedergabe w\u00E4hrend einer Aufnahme zulassen"},

    {Kind::Label, L"lablHotKeys", {12, 94, 436, 16}, L"HotKeys:"},
    {Kind::Label, L"lablWiedergabe_Starten", {12, 119, 170, 16}, L"Wiedergabe starten"},
    {Kind::HotKey, L"hkeyWiedergabe_Starten", {186, 116, 100, 22}},
    {Kind::CheckBox, L"chbxWiedergabe_Starten_SHIFT", {294, 117, 56, 20}, L"SHIFT"},
    {Kind::CheckBox, L"chbxWiedergabe_Starten_STRG", {352, 117, 52, 20}, L"STRG"},
    {Kind::CheckBox, L"chbxWiedergabe_Starten_ALT", {406, 117, 44, 20}, L"ALT"},
    {Kind::Label, L"lablWiedergabe_Pausieren", {12, 147, 170, 16}, L"Wiedergabe pausieren"},
    {Kind::HotKey, L"hkeyWiedergabe_Pausieren", {186, 144, 100, 22}},
    {Kind::CheckBox, L"chbxWiedergabe_Pausieren_SHIFT", {294, 145, 56, 20}, L"SHIFT"},
    {Kind::CheckBox, L"chbxWiedergabe_Pausieren_STRG", {352, 145, 52, 20}, L"STRG"},
    {Kind::CheckBox, L"chbxWiedergabe_Pausieren_ALT", {406, 145, 44, 20}, L"ALT"},
    {Kind::Label, L"lablWiedergabe_Stoppen", {12, 175, 170, 16}, L"Wiedergabe stoppen"},
    {Kind::HotKey, L"hkeyWiedergabe_Stoppen", {186, 172, 100, 22}},
    {Kind::CheckBox, L"chbxWiedergabe_Stoppen_SHIFT", {294, 173, 56, 20}, L"SHIFT"},
    {Kind::CheckBox, L"chbxWiedergabe_Stoppen_STRG", {352, 173, 52, 20}, L"STRG"},
    {Kind::CheckBox, L"chbxWiedergabe_Stoppen_ALT", {406, 173, 44, 20}, L"ALT"},
    {Kind::Label, L"lablWiedergabe_Positionsmarke", {12, 203, 170, 16}, L"Wiedergabe Positionsmarke"},
    {Kind::HotKey, L"hkeyWiedergabe_Positionsmarke", {186, 200, 100, 22}},
    {Kind::CheckBox, L"chbxWiedergabe_Positionsmarke_SHIFT", {294, 201, 56, 20}, L"SHIFT"},
    {Kind::CheckBox, L"chbxWiedergabe_Positionsmarke_STRG", {352, 201, 52, 20}, L"STRG"},
    {Kind::CheckBox, L"chbxWiedergabe_Positionsmarke_ALT", {406, 201, 44, 20}, L"ALT"},

    {Kind::Label, L"lablSchnelleWiedergabe", {12, 243, 170, 16}, L"Schnelle Wiedergabe"},
    {Kind::HotKey, L"hkeySchnelleWiedergabe", {186, 240, 100, 22}},
    {Kind::CheckBox, L"chbxSchnelleWiedergabe_SHIFT", {294, 241, 56, 20}, L"SHIFT"},
    {Kind::CheckBox, L"chbxSchnelleWiedergabe_STRG", {352, 241, 52, 20}, L"STRG"},
    {Kind::CheckBox, L"chbxSchnelleWiedergabe_ALT", {406, 241, 44, 20}, L"ALT"},
    {Kind::CheckBox, L"chbxSchnelleWiedergabeBeschleunigen", {30, 268, 418, 20}, L"Beschleunigen"},
    {Kind::CheckBox,
     L"chbxSchnelleWiedergabeRelativ",
     {30, 292, 418, 20},
     L"Mauspositionen relativ zur Startposition wiedergeben"},
};

ui::FormStyle WiedergabeStyle() {
    ui::FormStyle s;
    s.clientWidth = 460;
    s.clientHeight = 324;
    s.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    s.exStyle = WS_EX_TOOLWINDOW;
    return s;
}

// Set by the constructor, and cleared by the destructor only if it still points to the window
// being destroyed.
TformWiedergabeTavolex* gWiedergabefenster = nullptr;

// ---- open dialog ----------------------------------------------------------------

LRESULT OpenDialogProc(const ui::ProcMessage& m) {
    const HWND hwnd = m.hwnd;
    // The dialog handles the message first, so the placing below works on what it has already
    // done, and at WM_NCDESTROY the old procedure has finished before this one is taken off.
    const LRESULT result = m.CallNext();
    if (m.msg == WM_SHOWWINDOW && m.wp) {
        RECT r{};
        GetWindowRect(hwnd, &r);
        const POINT p = ui::BottomRightOfWorkArea(SIZE{r.right - r.left, r.bottom - r.top});
        // Only the position changes: SWP_NOSIZE makes the two zeros count for nothing, and neither
        // the stacking order nor the activation is touched.
        SetWindowPos(hwnd, nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(hwnd, WM_COMMAND, kOpenDialogBefehl, 0);
    } else if (m.msg == WM_NCDESTROY) {
        // WM_NCDESTROY is the last message a window gets, and so the last chance to take the
        // procedure off. The hook asks for the same at the child's WM_DESTROY, which comes
        // earlier.
        OpenDialogClose(hwnd);
    }
    return result;
}

// The hook of the open dialog: its child dialog learns of the frame's start and end.
UINT_PTR CALLBACK OpenDialogHook(HWND kind, UINT msg, WPARAM, LPARAM lp) {
    // The system calls this hook, so no C++ exception may leave it; a failure only means that the
    // dialog is not moved. In an Explorer-style dialog the hook's window is a child of the real
    // dialog, hence GetParent.
    try {
        if (msg == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lp)->code == CDN_INITDONE)
            OpenDialogShow(GetParent(kind));
        else if (msg == WM_DESTROY)
            OpenDialogClose(GetParent(kind));
    } catch (...) {
    }
    // Zero leaves the message to the default handling.
    return 0;
}

}  // namespace

// Returns false and leaves gewaehlt as it was when the dialog yields no file; otherwise gewaehlt
// receives the full path result.
bool DateiWaehlen(HWND owner, const std::wstring& titel, const std::wstring& start, std::wstring& gewaehlt) {
    ui::DateiDialogAnfrage a;
    a.Besitzer = owner;
    a.Titel = titel;
    // A start text the dialog refuses as a file name (wrong characters, too long) does not keep it from
    // opening: it then starts empty.
    a.Name = start;
    // OFN_EXPLORER gives the child window and the CDN_INITDONE notification that the hook depends
    // on. With a hook, the dialog can be resized only if OFN_ENABLESIZING is given.
    a.Optionen = OFN_EXPLORER | OFN_ENABLESIZING | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    a.Hook = OpenDialogHook;
    const auto datei = ui::DateiDialogZeigen(a);
    if (!datei) return false;
    gewaehlt = datei->Pfad;
    return true;
}

void OpenDialogShow(HWND dialog) {
    if (dialog) ui::ReplaceProc(dialog, OpenDialogProc, nullptr);
}

// Names the same procedure as OpenDialogShow, so that exactly this replacement is undone.
void OpenDialogClose(HWND dialog) {
    if (dialog) ui::RestoreProc(dialog, OpenDialogProc);
}

TformWiedergabeTavolex* Wiedergabefenster() { return gWiedergabefenster; }

TformWiedergabeTavolex::TformWiedergabeTavolex()
    : THotkeyFormular(L"TformWiedergabeTavolex", L"Tavolex II - Wiedergabe", WiedergabeStyle(), kWiedergabeControls,
                      kHotkeyZeilen) {
    gWiedergabefenster = this;
}

TformWiedergabeTavolex::~TformWiedergabeTavolex() {
    if (gWiedergabefenster == this) gWiedergabefenster = nullptr;
}

// The hotkey fields are set up first, since EinstellungenAnzeigen then shows values in them.
void TformWiedergabeTavolex::FormCreate() {
    HotkeyFelderEinrichten();
    EinstellungenAnzeigen();
}

// The list is filled before the edit field is set, because VerlaufAnzeigen puts the old text back.
// With a history of A and B the list holds both and the field shows A; with none the list is empty
// and the field shows "Test aus Editor".
void TformWiedergabeTavolex::EinstellungenAnzeigen() {
    const TPrg& prg = Prg();
    VerlaufAnzeigen();
    const auto& verlauf = prg.Wiedergabe.ZuletztGestartet;
    SetText(L"cmbxWiedergabeMakro", verlauf.empty() ? std::wstring(kTestAusEditor) : verlauf.front());
    SetChecked(L"chbxWiedergabeWaehrendAufnahme", prg.Wiedergabe.WiedergabeWaehrendAufnahme);
    SetChecked(L"chbxSchnelleWiedergabeBeschleunigen", prg.Wiedergabe.Beschleunigen);
    SetChecked(L"chbxSchnelleWiedergabeRelativ", prg.Wiedergabe.Relativ);
    for (const auto& z : kHotkeyZeilen) HotkeyAnzeigen(z.hotkey);
}

// Refreshes the list without losing what the field holds: a typed C is still there afterwards,
// even if the history does not contain it.
void TformWiedergabeTavolex::VerlaufAnzeigen() {
    HWND combo = Control(L"cmbxWiedergabeMakro");
    if (!combo) return;
    // Emptying the list empties the edit field as well.
    const std::wstring text = Text(L"cmbxWiedergabeMakro");
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    for (const std::wstring& eintrag : Prg().Wiedergabe.ZuletztGestartet)
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(eintrag.c_str()));
    SetWindowTextW(combo, text.c_str());
}

// Takes a hotkey id such as HK_WiedergabeStarten, not the index of a row.
void TformWiedergabeTavolex::HotkeyAnzeigen(int hotkey) { HotkeyZeileAnzeigen(hotkey); }

std::wstring TformWiedergabeTavolex::MakroText() const { return Text(L"cmbxWiedergabeMakro"); }

void TformWiedergabeTavolex::FormClick() {
    if (HWND combo = Control(L"cmbxWiedergabeMakro")) SetFocus(combo);
}

// The code check also drops the combo box's own notifications, such as CBN_SELCHANGE (1), so
// picking an entry triggers nothing; the text is read when it is needed. A name that
// HotkeyFormularBefehl accepts goes no further.
void TformWiedergabeTavolex::ControlCommand(const std::wstring& name, int code) {
    // Labels report their clicks as STN_CLICKED, buttons as BN_CLICKED; both are 0.
    if (code != BN_CLICKED || HotkeyFormularBefehl(name)) return;
    if (name == L"imgeWiedergabeMakro") return imgeWiedergabeMakroClick();
    if (name == L"imgeWiedergabeStart") return imgeWiedergabeStartClick();
    if (name == L"chbxWiedergabeWaehrendAufnahme") return chbxWiedergabeWaehrendAufnahmeClick();
    if (name == L"chbxSchnelleWiedergabeBeschleunigen") return chbxSchnelleWiedergabeBeschleunigenClick();
    if (name == L"chbxSchnelleWiedergabeRelativ") return chbxSchnelleWiedergabeRelativClick();
}

// The field's current text is the dialog's start name. Cancelling leaves the field unchanged.
void TformWiedergabeTavolex::imgeWiedergabeMakroClick() {
    std::wstring datei;
    if (DateiWaehlen(Handle(), kTitel, Text(L"cmbxWiedergabeMakro"), datei)) SetText(L"cmbxWiedergabeMakro", datei);
}

// The window closes only when the start reports success; otherwise it stays open with its text,
// ready for another try.
void TformWiedergabeTavolex::imgeWiedergabeStartClick() {
    if (WiedergabeOptionenStarten(Text(L"cmbxWiedergabeMakro"))) ui::FormularSchliessen(*this);
}

void TformWiedergabeTavolex::chbxWiedergabeWaehrendAufnahmeClick() {
    Prg().Wiedergabe.WiedergabeWaehrendAufnahme = Checked(L"chbxWiedergabeWaehrendAufnahme");
}

void TformWiedergabeTavolex::chbxSchnelleWiedergabeBeschleunigenClick() {
    Prg().Wiedergabe.Beschleunigen = Checked(L"chbxSchnelleWiedergabeBeschleunigen");
}

void TformWiedergabeTavolex::chbxSchnelleWiedergabeRelativClick() {
    Prg().Wiedergabe.Relativ = Checked(L"chbxSchnelleWiedergabeRelativ");
}

}  // namespace tx::shell
