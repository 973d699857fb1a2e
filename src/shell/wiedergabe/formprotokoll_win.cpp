/*
 * Shows the program log in a read-only memo and lets the user switch logging on or off. Showing
 * the window loads the whole log from Prg().Protokoll; after that, new entries are appended one at
 * a time while it stays visible. Entries skipped while it was hidden therefore turn up at the next
 * showing.
 */
#include "shell/wiedergabe/formprotokoll_win.h"

#include "common/thread.h"
#include "interpreter/kern/prg.h"
#include "shell/basis/nchittest_win.h"

namespace tx::shell {

using namespace tx::interpreter;
namespace {

using ui::ControlSpec;
using ui::Kind;

// Read-only stops typing but not EM_REPLACESEL, which Anhaengen relies on.
const ControlSpec kControls[] = {
    {Kind::Memo, L"memoProtokoll", {0, 0, 520, 330}, L"", ui::AnchorTopLeft, nullptr,
     ES_READONLY | ES_AUTOHSCROLL | WS_HSCROLL},
    {Kind::CheckBox, L"chbxAktiviert", {8, 338, 120, 20}, L"Aktiviert"},
    {Kind::Label, L"lablLoeschen", {470, 340, 42, 16}, L"l\u00F6schen"},
};

ui::FormStyle Style() {
    ui::FormStyle s;
    s.clientWidth = 520;
    s.clientHeight = 364;
    s.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    s.exStyle = WS_EX_TOOLWINDOW;
    return s;
}

// Set by the constructor and cleared by the destructor. It has no lock, so the thread check in
// ProtokollfensterAnhaengen comes before it is read.
TformProtokollTavolex* gFenster = nullptr;

void CaretAnsEnde(HWND memo) {
    const LRESULT n = GetWindowTextLengthW(memo);
    SendMessageW(memo, EM_SETSEL, static_cast<WPARAM>(n), n);
    SendMessageW(memo, EM_SCROLLCARET, 0, 0);
}

}  // namespace

TformProtokollTavolex* Protokollfenster() { return gFenster; }

void ProtokollfensterAnhaengen(const std::wstring& text) {
    if (!common::DefaultMainThreadCalls().OnMainThread()) return;
    if (TformProtokollTavolex* f = Protokollfenster()) f->Anhaengen(text);
}

TformProtokollTavolex::TformProtokollTavolex()
    : ui::Form(L"TformProtokollTavolex", L"Tavolex II - Protokoll", Style(), kControls) {
    gFenster = this;
}

TformProtokollTavolex::~TformProtokollTavolex() {
    // Only the registered window clears the pointer, so destroying an older one would leave a
    // newer one registered.
    if (gFenster == this) gFenster = nullptr;
}

void TformProtokollTavolex::FormCreate() {
    // The default limit of an edit control would stop appending long before the log ends.
    if (HWND memo = Control(L"memoProtokoll")) SendMessageW(memo, EM_SETLIMITTEXT, 0, 0);
}

// The checkbox and the memo are set afresh at each showing, which also brings back text emptied by
// the delete label. The caret goes last, since it needs the final length.
void TformProtokollTavolex::FormShow() {
    const POINT p = ui::BottomRightOfWorkArea(OuterSize());
    MoveTo(p.x, p.y);
    SetChecked(L"chbxAktiviert", Prg().Protokoll.Aktiv);
    SetText(L"memoProtokoll", Prg().Protokoll.Speicher);
    if (HWND memo = Control(L"memoProtokoll")) CaretAnsEnde(memo);
}

void TformProtokollTavolex::Anhaengen(const std::wstring& text) {
    HWND memo = Control(L"memoProtokoll");
    if (!memo || !Visible()) return;
    // An empty selection at the end turns the replacement into an append: with 120 characters in
    // the memo, 120 to 120 is selected and the text goes in there. FALSE keeps the insertion out
    // of the undo buffer.
    const LRESULT n = GetWindowTextLengthW(memo);
    SendMessageW(memo, EM_SETSEL, static_cast<WPARAM>(n), n);
    SendMessageW(memo, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageW(memo, EM_SCROLLCARET, 0, 0);
}

void TformProtokollTavolex::chbxAktiviertClick() { Prg().Protokoll.Aktiv = Checked(L"chbxAktiviert"); }

// Empties what the window shows; the log itself is kept, so the next showing shows it all again.
void TformProtokollTavolex::lablLoeschenClick() { SetText(L"memoProtokoll", L""); }

void TformProtokollTavolex::ControlCommand(const std::wstring& name, int code) {
    // Check boxes report BN_CLICKED, labels STN_CLICKED; both are 0.
    if (code != BN_CLICKED) return;
    if (name == L"chbxAktiviert") return chbxAktiviertClick();
    if (name == L"lablLoeschen") return lablLoeschenClick();
}

// Only the hit test is answered here; false leaves any other message to the caller.
bool TformProtokollTavolex::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (msg != WM_NCHITTEST) return false;
    result = NCHitTestBehandeln(*this, wp, lp);
    return true;
}

}  // namespace tx::shell
