#include "webmodule/framebrowser_win.h"

#include <commctrl.h>

namespace tx::webmodule {

namespace {

constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kHell = RGB(184, 190, 250);
constexpr int kInfoHoehe = 20;
constexpr int kStatusHoehe = 16;

using ui::ControlSpec;
using ui::Kind;
constexpr unsigned kObenBreit = ui::AnchorLeft | ui::AnchorTop | ui::AnchorRight;
constexpr unsigned kUntenBreit = ui::AnchorLeft | ui::AnchorBottom | ui::AnchorRight;

const ControlSpec kControls[] = {
    {Kind::Gradient, L"panlInfo", {0, 0, 479, kInfoHoehe}, L"", kObenBreit},
    {Kind::Label,
     L"lablName",
     {3, 3, 90, 14},
     L"Browser 1",
     ui::AnchorTopLeft,
     L"panlInfo",
     SS_ENDELLIPSIS | SS_NOPREFIX},
    {Kind::Edit, L"editURL", {96, 4, 150, 13}, L"", ui::AnchorTopLeft, L"panlInfo"},
    {Kind::Edit, L"editTitel", {249, 4, 120, 13}, L"", kObenBreit, L"panlInfo", ES_READONLY},
    {Kind::Label, L"lablTimeOut", {372, 3, 34, 14}, L" ", ui::AnchorTopRight, L"panlInfo", SS_RIGHT},
    {Kind::ProgressBar, L"pbarStatus", {408, 4, 50, 12}, L"", ui::AnchorTopRight, L"panlInfo"},
    {Kind::Label, L"imgeClose", {461, 2, 16, 16}, L"\u00D7", ui::AnchorTopRight, L"panlInfo", SS_CENTER},
    {Kind::Gradient, L"panlStatus", {0, 347 - kStatusHoehe, 479, kStatusHoehe}, L"", kUntenBreit},
    {Kind::Label, L"lablStatus", {3, 1, 420, 14}, L"", kObenBreit, L"panlStatus", SS_ENDELLIPSIS | SS_NOPREFIX},
    {Kind::Label, L"lablDebugInfo", {426, 1, 50, 14}, L"", ui::AnchorTopRight, L"panlStatus"},
};

ui::FormStyle FrameStil() {
    ui::FormStyle s;
    s.clientWidth = 479;
    s.clientHeight = 347;
    s.style = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    return s;
}

}  // namespace

TframeBrowser::TframeBrowser(SeitenId id)
    : ui::Form(L"TframeBrowser", L"", FrameStil(), kControls),
      id_(id),
      nameSchrift_(L"Tahoma", 8, true),
      urlSchrift_(L"Tahoma", 7) {}

TframeBrowser::~TframeBrowser() {
    ansicht_.SeiteSetzen(nullptr);
    for (auto& [farbe, p] : pinsel_) DeleteObject(p);
}

std::span<const ui::ControlSpec> TframeBrowser::Steuerelemente() { return kControls; }

bool TframeBrowser::Erzeugen(HWND eltern) { return Create(eltern); }

void TframeBrowser::FormCreate() {
    SetGradient(L"panlInfo", kNavy, kHell, true);
    SetGradient(L"panlStatus", kNavy, kHell, true);
    SetFont(L"lablName", nameSchrift_.Handle());
    SetFont(L"editURL", urlSchrift_.Handle());
    SetFont(L"editTitel", urlSchrift_.Handle());
    // Address and title lie flat on the bar.
    for (const wchar_t* name : {L"editURL", L"editTitel"}) {
        HWND h = Control(name);
        SetWindowLongPtrW(h, GWL_EXSTYLE, GetWindowLongPtrW(h, GWL_EXSTYLE) & ~WS_EX_CLIENTEDGE);
        SetWindowPos(h, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    }
    LadenAnzeigen(false);
    ansicht_.Erzeugen(Handle(), 0, kInfoHoehe, 479, 347 - kInfoHoehe - kStatusHoehe);
    AktivAnzeigen(false);
}

void TframeBrowser::WebSetzen(Seite* web) {
    web_ = web;
    ansicht_.SeiteSetzen(web);
}

void TframeBrowser::NameSetzen(const std::wstring& name) { SetText(L"lablName", name); }

void TframeBrowser::AktivAnzeigen(bool aktiv) {
    aktiv_ = aktiv;
    ShowGradient(L"panlInfo", aktiv);
    ShowGradient(L"panlStatus", aktiv);
    for (const wchar_t* name : {L"lablName", L"lablStatus", L"lablTimeOut", L"imgeClose", L"lablDebugInfo"})
        if (HWND h = Control(name)) InvalidateRect(h, nullptr, TRUE);
}

void TframeBrowser::LadenAnzeigen(bool laedt) {
    ShowWindow(Control(L"pbarStatus"), laedt ? SW_SHOWNA : SW_HIDE);
    ShowWindow(Control(L"lablTimeOut"), laedt ? SW_SHOWNA : SW_HIDE);
}

void TframeBrowser::Platzieren(const Rechteck& r) {
    SetWindowPos(Handle(), HWND_TOP, r.x, r.y, r.breite, r.hoehe, SWP_NOACTIVATE);
}

void TframeBrowser::LeistenZeigen(bool info, bool status) {
    ShowWindow(Control(L"panlInfo"), info ? SW_SHOWNA : SW_HIDE);
    ShowWindow(Control(L"panlStatus"), status ? SW_SHOWNA : SW_HIDE);
    AnsichtPlatzieren();
}

void TframeBrowser::AnsichtPlatzieren() {
    RECT r;
    GetClientRect(Handle(), &r);
    // By their own style: a page that is still hidden lays out as it will show.
    auto sichtbar = [&](const wchar_t* bar) { return (GetWindowLongPtrW(Control(bar), GWL_STYLE) & WS_VISIBLE) != 0; };
    const int oben = sichtbar(L"panlInfo") ? kInfoHoehe : 0;
    const int unten = sichtbar(L"panlStatus") ? kStatusHoehe : 0;
    if (ansicht_.Handle())
        MoveWindow(ansicht_.Handle(), 0, oben, r.right, std::max(0, static_cast<int>(r.bottom) - oben - unten), TRUE);
}

bool TframeBrowser::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (msg == WM_SIZE) {
        AnsichtPlatzieren();  // the layer lays out the bars after this
        // A gradient changes over its whole width: the bars are painted anew, not only where they grew.
        for (const wchar_t* bar : {L"panlInfo", L"panlStatus"})
            RedrawWindow(Control(bar), nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
    return false;
}

HBRUSH TframeBrowser::Pinsel(COLORREF farbe) {
    auto it = pinsel_.find(farbe);
    if (it != pinsel_.end()) return it->second;
    return pinsel_[farbe] = CreateSolidBrush(farbe);
}

COLORREF TframeBrowser::FarbeUnter(const std::wstring& panel, const std::wstring& control) const {
    RECT p{}, c{};
    GetWindowRect(Control(panel), &p);
    GetWindowRect(Control(control), &c);
    return ui::GradientColourAt(kNavy, kHell, (c.left + c.right) / 2 - p.left, p.right - p.left);
}

HBRUSH TframeBrowser::ControlColours(const std::wstring& name, HDC dc) {
    const bool titel = name == L"lablName" || name == L"lablTimeOut" || name == L"imgeClose";
    const bool status = name == L"lablStatus" || name == L"lablDebugInfo";
    if (name == L"editTitel") {
        SetTextColor(dc, kNavy);
        SetBkColor(dc, kHell);
        return Pinsel(kHell);
    }
    if (!titel && !status) return nullptr;
    const COLORREF grund = aktiv_ ? FarbeUnter(titel ? L"panlInfo" : L"panlStatus", name) : GetSysColor(COLOR_BTNFACE);
    COLORREF schrift = aktiv_ ? RGB(255, 255, 255) : RGB(0, 0, 0);
    if (name == L"lablTimeOut" || (name == L"imgeClose" && aktiv_)) schrift = kNavy;
    SetTextColor(dc, schrift);
    SetBkColor(dc, grund);
    return Pinsel(grund);
}

}  // namespace tx::webmodule
