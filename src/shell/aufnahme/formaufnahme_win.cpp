/*
 * The recording window keeps its choices in two places. The record boxes and the delay live in the
 * controls and pass to and from the program settings through EinstellungenAnzeigen and
 * EinstellungenUebernehmen, while the playback and repeat switches go into Prg().Aufnahme with
 * each click. The recorder reaches the window through the functions that FormCreate puts into
 * AufnahmeFenster() and the destructor takes out again. Clicks arrive in ControlCommand, where the
 * hotkey base class has the first say. The Start button hides the window and starts a recording
 * without a target file, after the delay if one is set.
 */
#include "shell/aufnahme/formaufnahme_win.h"

#include <commctrl.h>

#include <string>

#include "common/zahlen.h"
#include "interpreter/aufnahme/aufnahme.h"
#include "interpreter/kern/prg.h"
#include "interpreter/kern/wiedergabe_optionen.h"
#include "shell/basis/einstellungen.h"

namespace tx::shell {

using namespace tx::interpreter;
namespace {

using ui::ControlSpec;
using ui::Kind;

// The five hotkey rows, top to bottom.
const HotkeyZeile kHotkeyZeilen[] = {
    {L"SchnelleAufnahme", HK_SchnelleAufnahme},
    {L"Aufnahme_Starten", HK_AufnahmeStarten},
    {L"Aufnahme_Pausieren", HK_AufnahmePausieren},
    {L"Aufnahme_Stoppen", HK_AufnahmeStoppen},
    {L"Aufnahme_Positionsmarke", HK_AufnahmePositionsmarke},
};

// Controls are found by these names, so a renamed one must be renamed in the code below too. The
// hotkey controls carry the names from kHotkeyZeilen between prefix and suffix, such as
// hkeyAufnahme_Stoppen and chbxAufnahme_Stoppen_ALT. The five rows lie 28 apart, from 224 to 336
// for the key fields.
const ControlSpec kControls[] = {
    {Kind::Label, L"lablAufnehmen", {12, 10, 436, 16}, L"Aufnehmen:"},
    {Kind::CheckBox, L"chbxRecTastatur", {24, 30, 200, 20}, L"Tastatur"},
    {Kind::CheckBox, L"chbxRecMausklick", {24, 52, 200, 20}, L"Mausklick"},
    {Kind::CheckBox, L"chbxRecMausbewegung", {24, 74, 200, 20}, L"Mausbewegung"},
    {Kind::CheckBox, L"chbxRecMausNurMitTaste", {42, 96, 406, 20}, L"Mausbewegung NUR bei gedr\u00FCckter Maustaste"},
    {Kind::CheckBox,
     L"chbxAufnahmeWaehrendWiedergabe",
     {12, 126, 436, 20},
     L"Aufnahme w\u00E4hrend einer Wiedergabe zulassen"},
    {Kind::CheckBox,
     L"chbxAufnahmeWiederholung",
     {12, 150, 436, 20},
     L"Durch das Festhalten einer Taste bedingte Wiederholungen nicht aufnehmen"},
    {Kind::CheckBox, L"chbxAufnahmeWiederholungShift", {30, 172, 418, 20}, L"gilt nur f\u00FCr SHIFT, STRG und ALT"},

    {Kind::Label, L"lablHotKeys", {12, 202, 436, 16}, L"HotKeys:"},
    {Kind::Label, L"lablSchnelleAufnahme", {12, 227, 170, 16}, L"Schnelle Aufnahme"},
    {Kind::HotKey, L"hkeySchnelleAufnahme", {186, 224, 100, 22}},
    {Kind::CheckBox, L"chbxSchnelleAufnahme_SHIFT", {294, 225, 56, 20}, L"SHIFT"},
    {Kind::CheckBox, L"chbxSchnelleAufnahme_STRG", {352, 225, 52, 20}, L"STRG"},
    {Kind::CheckBox, L"chbxSchnelleAufnahme_ALT", {406, 225, 44, 20}, L"ALT"},
    {Kind::Label, L"lablAufnahme_Starten", {12, 255, 170, 16}, L"Aufnahme starten"},
    {Kind::HotKey, L"hkeyAufnahme_Starten", {186, 252, 100, 22}},
    {Kind::CheckBox, L"chbxAufnahme_Starten_SHIFT", {294, 253, 56, 20}, L"SHIFT"},
    {Kind::CheckBox, L"chbxAufnahme_Starten_STRG", {352, 253, 52, 20}, L"STRG"},
    {Kind::CheckBox, L"chbxAufnahme_Starten_ALT", {406, 253, 44, 20}, L"ALT"},
    {Kind::Label, L"lablAufnahme_Pausieren", {12, 283, 170, 16}, L"Aufnahme pausieren"},
    {Kind::HotKey, L"hkeyAufnahme_Pausieren", {186, 280, 100, 22}},
    {Kind::CheckBox, L"chbxAufnahme_Pausieren_SHIFT", {294, 281, 56, 20}, L"SHIFT"},
    {Kind::CheckBox, L"chbxAufnahme_Pausieren_STRG", {352, 281, 52, 20}, L"STRG"},
    {Kind::CheckBox, L"chbxAufnahme_Pausieren_ALT", {406, 281, 44, 20}, L"ALT"},
    {Kind::Label, L"lablAufnahme_Stoppen", {12, 311, 170, 16}, L"Aufnahme stoppen"},
    {Kind::HotKey, L"hkeyAufnahme_Stoppen", {186, 308, 100, 22}},
    {Kind::CheckBox, L"chbxAufnahme_Stoppen_SHIFT", {294, 309, 56, 20}, L"SHIFT"},
    {Kind::CheckBox, L"chbxAufnahme_Stoppen_STRG", {352, 309, 52, 20}, L"STRG"},
    {Kind::CheckBox, L"chbxAufnahme_Stoppen_ALT", {406, 309, 44, 20}, L"ALT"},
    {Kind::Label, L"lablAufnahme_Positionsmarke", {12, 339, 170, 16}, L"Aufnahme Positionsmarke"},
    {Kind::HotKey, L"hkeyAufnahme_Positionsmarke", {186, 336, 100, 22}},
    {Kind::CheckBox, L"chbxAufnahme_Positionsmarke_SHIFT", {294, 337, 56, 20}, L"SHIFT"},
    {Kind::CheckBox, L"chbxAufnahme_Positionsmarke_STRG", {352, 337, 52, 20}, L"STRG"},
    {Kind::CheckBox, L"chbxAufnahme_Positionsmarke_ALT", {406, 337, 44, 20}, L"ALT"},

    {Kind::Label, L"lablVerzoegerung1", {12, 377, 170, 16}, L"Den Start der Aufnahme um"},
    {Kind::Edit, L"editVerzoegerung", {186, 374, 40, 22}, L"0"},
    {Kind::Label, L"lablVerzoegerung2", {232, 377, 130, 16}, L"Sekunden verz\u00F6gern."},
    {Kind::Button, L"butnAufnahme", {372, 372, 76, 26}, L"Start"},
};

// The client area fits the table: the Start button ends at 372 + 76 = 448 across and 372 + 26 =
// 398 down, which leaves a margin of 12 on both sides. Without a sizing frame the fixed positions
// hold.
ui::FormStyle Style() {
    ui::FormStyle s;
    s.clientWidth = 460;
    s.clientHeight = 410;
    s.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    s.exStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
    return s;
}

// Does not own the window; the constructor sets it and the destructor clears it.
TformAufnahmeTavolex* gFenster = nullptr;

}  // namespace

TformAufnahmeTavolex* Aufnahmefenster() { return gFenster; }

TformAufnahmeTavolex::TformAufnahmeTavolex()
    : THotkeyFormular(L"TformAufnahmeTavolex", L"Tavolex II - Aufnahme", Style(), kControls, kHotkeyZeilen) {
    gFenster = this;
}

TformAufnahmeTavolex::~TformAufnahmeTavolex() {
    // Only the window registered last clears up, so an older one going away leaves its successor's
    // entries alone. AufnahmeFenster(), with a capital F, is the recorder's set of functions and
    // not the getter above; its functions hold this and must not outlive the window.
    if (gFenster == this) {
        gFenster = nullptr;
        AufnahmeFenster() = AufnahmeFensterAnbindung{};
    }
}

void TformAufnahmeTavolex::FormCreate() {
    // These are the ticks until EinstellungenAnzeigen puts the stored values in their place.
    SetChecked(L"chbxRecTastatur", true);
    SetChecked(L"chbxRecMausklick", true);
    SetChecked(L"chbxRecMausbewegung", true);
    HotkeyFelderEinrichten();
    if (HWND edit = Control(L"editVerzoegerung")) ui::ReplaceProc(edit, VerzoegerungProc, nullptr);
    // The boxes are read at the moment of the call, so the recorder gets the ticks as they stand
    // then, even if they were never copied into the settings.
    AufnahmeFenster().Auswahl = [this] {
        return AufnahmeAuswahl{Checked(L"chbxRecTastatur"), Checked(L"chbxRecMausklick"),
                               Checked(L"chbxRecMausbewegung"), Checked(L"chbxRecMausNurMitTaste")};
    };
    AufnahmeFenster().Zeigen = [this] { Show(); };
    chbxRecMausbewegungClick();
}

void TformAufnahmeTavolex::EinstellungenAnzeigen() {
    const Einstellungen& e = ProgrammEinstellungen();
    const TPrg& prg = Prg();
    SetChecked(L"chbxRecTastatur", e.RecTastatur);
    SetChecked(L"chbxRecMausklick", e.RecMausklick);
    SetChecked(L"chbxRecMausbewegung", e.RecMausbewegung);
    SetChecked(L"chbxRecMausNurMitTaste", e.RecMausNurMitTaste);
    SetText(L"editVerzoegerung", e.AufnahmeVerzoegerung);
    SetChecked(L"chbxAufnahmeWaehrendWiedergabe", prg.Aufnahme.AufnahmeWaehrendWiedergabe != 0);
    SetChecked(L"chbxAufnahmeWiederholung", prg.Aufnahme.KeineWiederholung != 0);
    SetChecked(L"chbxAufnahmeWiederholungShift", prg.Aufnahme.KeineWiederholungShift != 0);
    for (const auto& z : kHotkeyZeilen) HotkeyZeileAnzeigen(z.hotkey);
    // Brings the dependent box into line with the values just set: if motion is stored as off but
    // "only with the button held" as on, the latter is unticked and greyed.
    chbxRecMausbewegungClick();
}

// The playback and repeat switches are absent because their click handlers already wrote them to
// Prg(). The delay is kept as text and only read as a number at the start.
void TformAufnahmeTavolex::EinstellungenUebernehmen() {
    Einstellungen& e = ProgrammEinstellungen();
    e.RecTastatur = Checked(L"chbxRecTastatur");
    e.RecMausklick = Checked(L"chbxRecMausklick");
    e.RecMausbewegung = Checked(L"chbxRecMausbewegung");
    e.RecMausNurMitTaste = Checked(L"chbxRecMausNurMitTaste");
    e.AufnahmeVerzoegerung = Text(L"editVerzoegerung");
}

// Recorder hotkeys count from 1, the row's index from 0: hotkey 3 shows index 2. This holds only
// while the HK_ values of the rows run from 0 in the order of kHotkeyZeilen.
void TformAufnahmeTavolex::HotkeyAnzeigen(int hotkey) { HotkeyZeileAnzeigen(hotkey - 1); }

void TformAufnahmeTavolex::FormClick() {
    if (HWND box = Control(L"chbxRecTastatur")) SetFocus(box);
}

void TformAufnahmeTavolex::ControlCommand(const std::wstring& name, int code) {
    // Labels report their clicks as STN_CLICKED, buttons as BN_CLICKED; both are 0.
    if (code != BN_CLICKED || HotkeyFormularBefehl(name)) return;
    if (name == L"butnAufnahme") return butnAufnahmeClick();
    if (name == L"chbxRecMausbewegung") return chbxRecMausbewegungClick();
    if (name == L"chbxAufnahmeWaehrendWiedergabe") return chbxAufnahmeWaehrendWiedergabeClick();
    if (name == L"chbxAufnahmeWiederholung" || name == L"chbxAufnahmeWiederholungShift") return WiederholungClick();
}

void TformAufnahmeTavolex::butnAufnahmeClick() {
    // Hidden first, so that the window is out of the way before the recording or its countdown
    // begins.
    Hide();
    // A recording a hotkey started while the window was open ends first: it is saved, not emptied.
    if (Prg().Aufnahme.AufnahmeStatus != 2) AufnahmeStoppen(0, -1);
    // The field can also hold text that was not typed, since the settings fill it. Text that gives
    // no number counts as 0 and a negative number is raised to 0, so both start at once; "5" waits
    // five seconds.
    const int sekunden = common::GanzzahlLesen(Text(L"editVerzoegerung")).value_or(0);
    AufnahmeStarten(L"", sekunden > 0 ? sekunden : 0, false, -1);
}

void TformAufnahmeTavolex::chbxRecMausbewegungClick() {
    const bool bewegung = Checked(L"chbxRecMausbewegung");
    // Switching motion off drops the dependent tick for good: switching it on again enables the
    // box but leaves it empty.
    if (!bewegung) SetChecked(L"chbxRecMausNurMitTaste", false);
    if (HWND box = Control(L"chbxRecMausNurMitTaste")) EnableWindow(box, bewegung);
}

void TformAufnahmeTavolex::chbxAufnahmeWaehrendWiedergabeClick() {
    // The start hotkeys read this flag when they are pressed during playback, so the change counts
    // from the next press.
    Prg().Aufnahme.AufnahmeWaehrendWiedergabe = Checked(L"chbxAufnahmeWaehrendWiedergabe") ? 1 : 0;
}

// The repeat switches take effect at once.
void TformAufnahmeTavolex::WiederholungClick() {
    TAufnahme& a = Prg().Aufnahme;
    // Both boxes are read whichever was clicked, so the two flags match the window together.
    a.KeineWiederholung = Checked(L"chbxAufnahmeWiederholung") ? 1 : 0;
    a.KeineWiederholungShift = Checked(L"chbxAufnahmeWiederholungShift") ? 1 : 0;
}

// Only digits and backspace are typed into the delay.
LRESULT TformAufnahmeTavolex::VerzoegerungProc(const ui::ProcMessage& m) {
    // Returning 0 without CallNext keeps the character from the edit control: "a" is dropped, "7"
    // goes through. Messages other than WM_CHAR pass on unchanged.
    if (m.msg == WM_CHAR && !(m.wp >= L'0' && m.wp <= L'9') && m.wp != VK_BACK) return 0;
    return m.CallNext();
}

}  // namespace tx::shell
