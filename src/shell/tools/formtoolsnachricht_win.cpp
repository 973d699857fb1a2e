/*
 * Carries one send through a chain: butnSendenClick locks the button and starts a one-shot timer,
 * timerSendenTimer reads the controls into a Sendung and checks it, a detached thread runs Senden,
 * and the posted WM_TX_GESENDET comes back through HandleMessage to Fertig, which shows the result
 * and unlocks. sendet_ stays true along this chain, so a path out of timerSendenTimer has to start
 * the thread or call Fertig. The thread works on its own copy and answers only by a posted
 * message.
 */
#include "shell/tools/formtoolsnachricht_win.h"

#include <thread>

#include "common/zahlen.h"
#include "interpreter/win32/fensterroutinen_win.h"
#include "shell/tools/formtools_win.h"
#include "shell/basis/nchittest_win.h"
#include "shell/tools/tools_aussehen_win.h"
#include "shell/tools/tools_modell.h"
#include "ui/message_box_win.h"

namespace tx::shell {

using namespace tx::interpreter;
using ui::ControlSpec;
using ui::Kind;

namespace {

// Posted by the sending thread: wParam 1 (a result), lParam the result's low 32 bits.
constexpr UINT WM_TX_GESENDET = WM_APP + 62;
const wchar_t kTitel[] = L"Tavolex II - Tools - Nachricht senden";

// The single field of a parameter and its Low/High pair share one spot: 97 + 6 + 97 = 200 for
// parameter 1 and 101 + 6 + 101 = 208 for parameter 2. The checkbox handlers show one and hide the
// other, so they have to be moved together.
const ControlSpec kToolsNachrichtControls[] = {
    {Kind::Label, L"lablNachricht", {8, 10, 200, 16}, L"Nachricht"},
    {Kind::ComboBox, L"cmbxNachricht", {8, 28, 200, 220}},
    {Kind::Label, L"lablParameter1", {220, 10, 200, 16}, L"Parameter 1 (Integer)"},
    {Kind::Edit, L"editParameter1", {220, 28, 200, 22}},
    {Kind::Edit, L"editParameter1_Low", {220, 28, 97, 22}},
    {Kind::Edit, L"editParameter1_High", {323, 28, 97, 22}},
    {Kind::CheckBox, L"chbxLowHigh1", {220, 54, 200, 18}, L"Low/High-Word"},
    {Kind::Label, L"lablParameter2", {432, 10, 208, 16}, L"Parameter 2 (Integer)"},
    {Kind::Edit, L"editParameter2", {432, 28, 208, 22}},
    {Kind::Edit, L"editParameter2_Low", {432, 28, 101, 22}},
    {Kind::Edit, L"editParameter2_High", {539, 28, 101, 22}},
    {Kind::CheckBox, L"chbxLowHigh2", {432, 54, 208, 18}, L"Low/High-Word"},
    {Kind::Label, L"lablErgebnis", {8, 92, 110, 16}, L"Ergebnis (Cardinal):"},
    {Kind::Edit, L"editErgebnis", {120, 92, 160, 16}},
    {Kind::CheckBox, L"chbxVordergrund", {8, 120, 300, 18}, L"In Vordergrund holen, Fokus setzen"},
    {Kind::Label, L"lablSendeOption", {8, 154, 80, 16}, L"SendeOption"},
    {Kind::ComboBox, L"cmbxSendeOption", {90, 150, 120, 100}, L"", ui::AnchorTopLeft, nullptr, CBS_DROPDOWNLIST},
    {Kind::Panel, L"panlTimeOut", {220, 146, 220, 28}},
    {Kind::Label, L"lablTimeOut", {4, 6, 100, 16}, L"TimeOut (MSek)", ui::AnchorTopLeft, L"panlTimeOut"},
    {Kind::Edit, L"editTimeOut", {106, 3, 100, 22}, L"1500", ui::AnchorTopLeft, L"panlTimeOut"},
    {Kind::Button, L"butnSenden", {540, 172, 100, 28}, L"Senden"},
};

// Suggestions only: the edit part also takes other names or a number, which timerSendenTimer
// resolves.
const wchar_t* const kListe[] = {L"WM_COPYDATA",    L"WM_KEYDOWN",     L"WM_KEYUP",
                                 L"WM_LBUTTONDOWN", L"WM_LBUTTONUP",   L"WM_MBUTTONDOWN",
                                 L"WM_MBUTTONUP",   L"WM_RBUTTONDOWN", L"WM_RBUTTONUP"};

// False for a window that no longer exists: GetWindowThreadProcessId then returns 0 and pid is not
// compared.
bool EigenesFenster(HWND w) {
    DWORD pid = 0;
    return GetWindowThreadProcessId(w, &pid) && pid == GetCurrentProcessId();
}

// A class registered by a system library carries that library's module handle, so a standard
// control gives false even inside one of our own forms.
bool KlasseVonUns(HWND w) {
    return reinterpret_cast<HMODULE>(GetClassLongPtrW(w, GCLP_HMODULE)) == GetModuleHandleW(nullptr);
}

// What the sending thread needs; it owns its copy.
struct Sendung {
    HWND ziel = nullptr;
    // The form that gets WM_TX_GESENDET, not the target of the message.
    HWND antwort = nullptr;
    std::wstring option;
    UINT timeout = 1500;
    // Chooses the fields Senden uses: kennung and text when true, otherwise nachricht, wParam and
    // lParam.
    bool copyData = false;
    ULONG_PTR kennung = 0;
    std::wstring text;
    UINT nachricht = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// Runs on the sending thread, so it touches no control and hands its result over by PostMessageW,
// which does not wait for the form.
void Senden(const Sendung& s) {
    std::uint64_t ergebnis = 0;
    if (s.copyData) {
        // Nothing sent (a post, a vanished window, the time ran out) shows 0.
        const auto r = FensterCopyDataSenden(s.option, s.ziel, s.kennung, s.text, s.timeout);
        ergebnis = r ? static_cast<std::uint64_t>(*r) : 0;
    } else {
        ergebnis = static_cast<std::uint64_t>(
            FensterNachrichtSenden(s.option, s.ziel, s.nachricht, s.wParam, s.lParam, s.timeout, kTimeOutFlags));
    }
    // The cut to 32 bits comes before the widening to LPARAM, so no sign bits are added: a result
    // of -1 travels as 0xFFFFFFFF and shows as 4294967295.
    PostMessageW(s.antwort, WM_TX_GESENDET, 1, static_cast<LPARAM>(static_cast<std::uint32_t>(ergebnis)));
}

}  // namespace

TformToolsNachricht::TformToolsNachricht()
    : ui::Form(L"TformToolsNachricht", kTitel, ToolsDialogStil(648, 207), kToolsNachrichtControls),
      timerSenden_(std::make_unique<common::TMMTimer>()) {
    timerSenden_->SetInterval(250);
    // One click gives one send; a periodic timer would start further ones.
    timerSenden_->SetPeriodic(false);
    timerSenden_->OnTimer = [this](common::TMMTimer&, unsigned) { timerSendenTimer(); };
}

TformToolsNachricht::~TformToolsNachricht() {
    // The timer's callback holds this, so the timer is stopped before anything else goes. A thread
    // that is still sending is not waited for.
    timerSenden_->SetEnabled(false);
    if (ergebnisPinsel_) DeleteObject(ergebnisPinsel_);
}

void TformToolsNachricht::FormCreate() {
    ergebnisPinsel_ = CreateSolidBrush(kToolsErgebnisFarbe);
    HWND ergebnis = Control(L"editErgebnis");
    // Clearing the extended style drops a sunken border. Windows keeps the old frame until the
    // SWP_FRAMECHANGED call below makes it calculate the frame again.
    SetWindowLongPtrW(ergebnis, GWL_EXSTYLE, 0);
    SetWindowLongPtrW(ergebnis, GWL_STYLE, GetWindowLongPtrW(ergebnis, GWL_STYLE) | ES_READONLY);
    SendMessageW(ergebnis, EM_SETREADONLY, TRUE, 0);
    SetWindowPos(ergebnis, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    HWND option = Control(L"cmbxSendeOption");
    for (const wchar_t* o : {L"Send", L"Post", L"SendTimeOut"})
        SendMessageW(option, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(o));
    SendMessageW(option, CB_SETCURSEL, 0, 0);
    // Matches the starting state: both Low/High boxes are unchecked and "Send", which needs no
    // time-out, is selected.
    for (const wchar_t* n :
         {L"editParameter1_Low", L"editParameter1_High", L"editParameter2_Low", L"editParameter2_High", L"panlTimeOut"})
        ShowWindow(Control(n), SW_HIDE);
    cmbxNachrichtDropDown();
}

void TformToolsNachricht::cmbxNachrichtDropDown() {
    HWND c = Control(L"cmbxNachricht");
    // CB_RESETCONTENT also empties the edit part, so the typed text is saved here and put back
    // after the list is filled.
    const std::wstring text = Text(L"cmbxNachricht");
    SendMessageW(c, CB_RESETCONTENT, 0, 0);
    for (const wchar_t* n : kListe) SendMessageW(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(n));
    SetWindowTextW(c, text.c_str());
}

void TformToolsNachricht::cmbxNachrichtChange() {
    const bool copy = Text(L"cmbxNachricht") == L"WM_COPYDATA";
    SetText(L"lablParameter1", copy ? L"ID (Integer)" : L"Parameter 1 (Integer)");
    SetText(L"lablParameter2", copy ? L"Text" : L"Parameter 2 (Integer)");
    // The boxes are about to be hidden, so they are unchecked and their handlers run directly to
    // bring the single fields back. For WM_COPYDATA timerSendenTimer reads just editParameter1 and
    // editParameter2.
    if (copy) {
        SetChecked(L"chbxLowHigh1", false);
        SetChecked(L"chbxLowHigh2", false);
        chbxLowHigh1Click();
        chbxLowHigh2Click();
    }
    ShowWindow(Control(L"chbxLowHigh1"), copy ? SW_HIDE : SW_SHOW);
    ShowWindow(Control(L"chbxLowHigh2"), copy ? SW_HIDE : SW_SHOW);
}

void TformToolsNachricht::chbxLowHigh1Click() {
    const bool lh = Checked(L"chbxLowHigh1");
    ShowWindow(Control(L"editParameter1"), lh ? SW_HIDE : SW_SHOW);
    ShowWindow(Control(L"editParameter1_Low"), lh ? SW_SHOW : SW_HIDE);
    ShowWindow(Control(L"editParameter1_High"), lh ? SW_SHOW : SW_HIDE);
}

void TformToolsNachricht::chbxLowHigh2Click() {
    const bool lh = Checked(L"chbxLowHigh2");
    ShowWindow(Control(L"editParameter2"), lh ? SW_HIDE : SW_SHOW);
    ShowWindow(Control(L"editParameter2_Low"), lh ? SW_SHOW : SW_HIDE);
    ShowWindow(Control(L"editParameter2_High"), lh ? SW_SHOW : SW_HIDE);
}

void TformToolsNachricht::cmbxSendeOptionSelect() {
    ShowWindow(Control(L"panlTimeOut"), Text(L"cmbxSendeOption") == L"SendTimeOut" ? SW_SHOW : SW_HIDE);
}

void TformToolsNachricht::butnSendenClick() {
    // The method can also be called directly, where the disabled button would not hold back a
    // second send.
    if (sendet_) return;
    sendet_ = true;
    EnableWindow(Control(L"butnSenden"), FALSE);
    timerSenden_->SetEnabled(true);
}

void TformToolsNachricht::timerSendenTimer() {
    Sendung s;
    s.option = Text(L"cmbxSendeOption");
    s.timeout = SenderTimeOut(Text(L"editTimeOut"));
    s.antwort = Handle();
    // Cleared before the checks, so a refused send leaves an empty field and not the result of the
    // send before.
    SetText(L"editErgebnis", L"");
    s.ziel = ToolsAktuellesFenster();
    // The inspected window may have closed since it was picked.
    if (!s.ziel || !IsWindow(s.ziel)) return Fertig(false, 0);
    if (Checked(L"chbxVordergrund")) FensterInVordergrund(s.ziel);

    const std::wstring name = Text(L"cmbxNachricht");
    // Gives the 32-bit pattern of parameter "1" or "2"; the caller decides how it is widened.
    const auto parameter = [this](const wchar_t* nummer) {
        const std::wstring n = nummer;
        if (Checked(L"chbxLowHigh" + n))
            return static_cast<std::uint32_t>(
                LowHighParameter(Text(L"editParameter" + n + L"_Low"), Text(L"editParameter" + n + L"_High")));
        return static_cast<std::uint32_t>(SenderParameter(Text(L"editParameter" + n)));
    };
    if (name == L"WM_COPYDATA") {
        s.copyData = true;
        // Set for the check below only: Senden does not read it when copyData is true, and lParam
        // stays 0.
        s.nachricht = kWmCopyData;
        // Widened with its sign, so an ID of -1 sets all bits of the ULONG_PTR.
        s.kennung = static_cast<ULONG_PTR>(static_cast<std::int64_t>(SenderParameter(Text(L"editParameter1"))));
        s.text = Text(L"editParameter2");
    } else {
        const auto nummer = SenderNachrichtNummer(name);
        // A text that is neither a known name nor a number counts as a registered message. Windows
        // gives the same number to each program that registers the same name.
        s.nachricht = nummer ? *nummer : RegisterWindowMessageW(name.c_str());
        s.wParam = static_cast<WPARAM>(parameter(L"1"));
        // Parameter 2 keeps its sign and parameter 1 does not: in a 64-bit build "-1" becomes
        // lParam -1 with all 64 bits set, but wParam 0x00000000FFFFFFFF.
        s.lParam = static_cast<LPARAM>(static_cast<std::int32_t>(parameter(L"2")));
    }
    // A message our own windows could take as a pointer, or one whose pointer the system would copy
    // out of our own memory, is not sent.
    const bool eigen = EigenesFenster(s.ziel);
    // Class name and class origin are looked up for our own windows only; a foreign window is
    // judged by message and lParam.
    const bool erlaubt = NachrichtPruefen(s.nachricht, s.lParam, eigen, eigen ? KlassenName(s.ziel) : L"",
                                          eigen && KlasseVonUns(s.ziel)) == NachrichtVerweigert::Nein;
    if (!erlaubt) {
        ui::PlatformMessageBox(Handle(),
                               eigen ? L"Diese Nachricht wird an Fenster von Tavolex II nicht gesendet."
                                     : L"Diese Nachricht wird nur mit Parameter 2 = 0 gesendet: ihr Zeiger "
                                       L"w\u00FCrde auf Speicher von Tavolex II zeigen.",
                               kTitel, MB_OK | MB_ICONWARNING);
        return Fertig(false, 0);
    }
    // The thread owns its copy; nobody waits for it, so a hung target holds nothing but the thread.
    std::thread([s] { Senden(s); }).detach();
}

// The common end of a send. With mitErgebnis false the field stays empty, as timerSendenTimer left
// it.
void TformToolsNachricht::Fertig(bool mitErgebnis, std::uint64_t ergebnis) {
    if (mitErgebnis) SetText(L"editErgebnis", SenderErgebnisText(static_cast<std::int64_t>(ergebnis)));
    sendet_ = false;
    EnableWindow(Control(L"butnSenden"), TRUE);
}

void TformToolsNachricht::ControlCommand(const std::wstring& name, int code) {
    // The name is tested before the code because the numbers overlap between kinds of control:
    // CBN_SELCHANGE and BN_PAINT are both 1.
    if (name == L"cmbxNachricht") {
        if (code == CBN_DROPDOWN) cmbxNachrichtDropDown();
        if (code == CBN_EDITCHANGE) cmbxNachrichtChange();
        if (code == CBN_SELCHANGE) {
            // The edit part takes the chosen text only after this notification.
            HWND c = Control(name);
            const int i = static_cast<int>(SendMessageW(c, CB_GETCURSEL, 0, 0));
            if (i >= 0) {
                // CB_GETLBTEXT does not check the size. The longest entry of kListe has 14
                // characters plus the terminator; a longer entry than 63 needs a larger buffer.
                wchar_t puffer[64] = {};
                SendMessageW(c, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(puffer));
                SetWindowTextW(c, puffer);
            }
            cmbxNachrichtChange();
        }
        return;
    }
    if (name == L"cmbxSendeOption" && code == CBN_SELCHANGE) return cmbxSendeOptionSelect();
    if (code != BN_CLICKED) return;
    if (name == L"chbxLowHigh1")
        chbxLowHigh1Click();
    else if (name == L"chbxLowHigh2")
        chbxLowHigh2Click();
    else if (name == L"butnSenden")
        butnSendenClick();
}

// The brush fills the field and SetBkColor colours the ground behind the digits, so both need the
// same colour. The brush stays the form's own and is deleted in the destructor.
HBRUSH TformToolsNachricht::ControlColours(const std::wstring& name, HDC dc) {
    if (name != L"editErgebnis") return nullptr;
    SetBkColor(dc, kToolsErgebnisFarbe);
    return ergebnisPinsel_;
}

bool TformToolsNachricht::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (msg == WM_NCHITTEST) {
        result = NCHitTestBehandeln(*this, wp, lp);
        return true;
    }
    if (msg == WM_TX_GESENDET) {
        Fertig(wp != 0, static_cast<std::uint32_t>(lp));
        result = 0;
        return true;
    }
    return false;
}

}  // namespace tx::shell
