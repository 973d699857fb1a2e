/*
 * Shows a list of problems in a modal window with a read-only memo under a place name.
 * FehlerZeigen runs the whole sequence on the window set's one error window: clear, add lines, set
 * the place, centre, show. The memo's text is the only store of the lines, so Zeilen splits it
 * again to return them.
 */
#include "shell/fenster/formfehlermeldung_win.h"

#include "shell/basis/nchittest_win.h"
#include "shell/fenster/formmeldung_win.h"
#include "shell/basis/nachfrage.h"
#include "shell/basis/fenstersatz_win.h"

namespace tx::shell {

namespace {

const ui::ControlSpec kFehlermeldungControls[] = {
    {ui::Kind::Label, L"lablFehlerOrt", {12, 10, 414, 19}, L"Editor"},
    {ui::Kind::Memo, L"memoFehlerText", {12, 36, 414, 256}, L"", ui::AnchorAll, nullptr, ES_READONLY},
    {ui::Kind::Button, L"butnOK", {351, 302, 75, 25}, L"Ok", ui::AnchorBottomRight},
};

// The Ok button ends at 351 + 75 = 426 and 302 + 25 = 327, leaving a 12 pixel margin in the 438 by
// 339 client area.
ui::FormStyle Stil() {
    ui::FormStyle s;
    s.clientWidth = 438;
    s.clientHeight = 339;
    s.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    s.exStyle = WS_EX_TOPMOST | WS_EX_DLGMODALFRAME;
    s.gradient = true;
    s.gradientTop = RGB(0, 0, 128);
    s.gradientBottom = RGB(166, 202, 240);
    s.ownColours = true;
    s.textColour = RGB(255, 255, 255);
    return s;
}

// Splits at CR LF pairs only; a lone CR or LF stays in its line. Text after the last break counts
// only if it is not empty: "a\r\n\r\nb\r\n" gives "a", "" and "b".
std::vector<std::wstring> InZeilen(const std::wstring& text) {
    std::vector<std::wstring> out;
    std::wstring cur;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') {
            out.push_back(cur);
            cur.clear();
            ++i;
        } else {
            cur += text[i];
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

}  // namespace

TformFehlerMeldungTavolex::TformFehlerMeldungTavolex()
    : ui::Form(L"TformFehlerMeldungTavolex", L"Tavolex II - Fehlermeldung", Stil(), kFehlermeldungControls),
      ortSchrift_(L"Tahoma", 11, true, false, true) {}

TformFehlerMeldungTavolex::~TformFehlerMeldungTavolex() = default;

void TformFehlerMeldungTavolex::Leeren() {
    // The controls exist only once the window is created, so each method that fills it creates it
    // on demand.
    if (!Handle()) Create();
    SetText(L"memoFehlerText", L"");
}

void TformFehlerMeldungTavolex::ZeileHinzufuegen(const std::wstring& zeile) {
    if (!Handle()) Create();
    std::wstring text = Text(L"memoFehlerText");
    // The break goes before the new line, so the text never gains a trailing one.
    if (!text.empty()) text += L"\r\n";
    SetText(L"memoFehlerText", text + zeile);
}

std::vector<std::wstring> TformFehlerMeldungTavolex::Zeilen() const { return InZeilen(Text(L"memoFehlerText")); }

void TformFehlerMeldungTavolex::OrtSetzen(const std::wstring& ort) {
    if (!Handle()) Create();
    SetFont(L"lablFehlerOrt", ortSchrift_.Handle());
    SetText(L"lablFehlerOrt", ort);
}

void TformFehlerMeldungTavolex::ControlCommand(const std::wstring& name, int code) {
    if (name == L"butnOK" && code == BN_CLICKED) ui::FormularSchliessen(*this);
}

bool TformFehlerMeldungTavolex::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    // Names Ok as the default button when the dialog keyboard handling asks, so Enter presses it.
    if (msg == DM_GETDEFID) {
        result = MAKELONG(GetDlgCtrlID(Control(L"butnOK")), DC_HASDEFID);
        return true;
    }
    if (msg == WM_NCHITTEST) {
        result = NCHitTestBehandeln(*this, wp, lp);
        return true;
    }
    // Esc arrives as IDCANCEL with a null lp, since no control sent it.
    if (msg == WM_COMMAND && LOWORD(wp) == IDCANCEL && lp == 0) {
        ui::FormularSchliessen(*this);
        result = 0;
        return true;
    }
    return false;
}

TformFehlerMeldungTavolex& FehlerFenster() {
    return static_cast<TformFehlerMeldungTavolex&>(*FensterDesSatzes(L"TformFehlerMeldungTavolex"));
}

// The window must already exist, because its size is read before it is shown; FehlerZeigen ensures
// this through Leeren.
void FehlerMeldungAnzeigen(HWND bezug) {
    TformFehlerMeldungTavolex& f = FehlerFenster();
    RECT self{}, ref{};
    GetWindowRect(f.Handle(), &self);
    if (bezug && IsWindow(bezug)) {
        GetWindowRect(bezug, &ref);
    } else {
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &ref, 0);
    }
    const ui::Bounds lage = ui::CentredOver({ref.left, ref.top, ref.right - ref.left, ref.bottom - ref.top},
                                            self.right - self.left, self.bottom - self.top);
    f.MoveTo(lage.x, lage.y);
    f.ShowModal();
}

void FehlerZeigen(const std::wstring& ort, const std::vector<std::wstring>& zeilen, HWND bezug) {
    TformFehlerMeldungTavolex& f = FehlerFenster();
    f.Leeren();
    for (const auto& z : zeilen) f.ZeileHinzufuegen(z);
    f.OrtSetzen(ort);
    FehlerMeldungAnzeigen(bezug);
}

}  // namespace tx::shell
