#include "shell/fenster/formmeldung_win.h"

#include <algorithm>

#include "shell/basis/nchittest_win.h"
#include "shell/basis/fenstersatz_win.h"
#include "shell/fenster/farben_win.h"

namespace tx::shell {

using namespace tx::common;
namespace {

constexpr COLORREF kWeiss = RGB(255, 255, 255);
constexpr int kKnopfBreite = 75, kKnopfHoehe = 25, kRand = 8;
HWND g_bezug = nullptr;

const ui::ControlSpec kMeldungControls[] = {
    {ui::Kind::Label, L"imgeBild", {8, 8, 32, 32}, L"", ui::AnchorTopLeft, nullptr, SS_BITMAP},
    {ui::Kind::Memo, L"memoText", {48, 8, 328, 100}, L"", ui::AnchorAll, nullptr, ES_READONLY},
    {ui::Kind::Panel, L"panlEingabe", {0, 100, 384, 30}},
    {ui::Kind::Edit, L"editEingabe", {8, 4, 368, 22}, L"", ui::AnchorTopLeft, L"panlEingabe"},
    {ui::Kind::Panel, L"panlResult", {0, 130, 384, 34}},
    {ui::Kind::ComboBox, L"cmbxSonderfall", {8, 5, 60, 200}, L"", ui::AnchorTopLeft, L"panlResult", CBS_DROPDOWNLIST},
    {ui::Kind::Panel, L"panlButtons", {70, 0, 314, 34}, L"", ui::AnchorTopLeft, L"panlResult"},
    {ui::Kind::Button, L"butnAbbrechen", {0, 4, 75, 25}, L"Abbrechen", ui::AnchorTopLeft, L"panlButtons"},
    {ui::Kind::Button, L"butnOK", {0, 4, 75, 25}, L"OK", ui::AnchorTopLeft, L"panlButtons"},
    {ui::Kind::Button, L"butnNein", {0, 4, 75, 25}, L"Nein", ui::AnchorTopLeft, L"panlButtons"},
    {ui::Kind::Button, L"butnJa", {0, 4, 75, 25}, L"Ja", ui::AnchorTopLeft, L"panlButtons"},
};

ui::FormStyle MeldungStil() {
    ui::FormStyle s;
    s.clientWidth = 384;
    s.clientHeight = 164;
    s.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    s.exStyle = WS_EX_TOPMOST | WS_EX_DLGMODALFRAME;
    s.gradient = true;
    s.gradientTop = kNavy;
    s.gradientBottom = kNavy;
    s.ownColours = true;
    s.textColour = kWeiss;
    return s;
}

const wchar_t* KnopfName(MeldungKnopf k) {
    switch (k) {
        case MeldungKnopf::Ja: return L"butnJa";
        case MeldungKnopf::Nein: return L"butnNein";
        case MeldungKnopf::OK: return L"butnOK";
        case MeldungKnopf::Abbrechen: return L"butnAbbrechen";
        default: return nullptr;
    }
}

std::vector<std::wstring> Zeilen(const std::wstring& text) {
    std::vector<std::wstring> out;
    std::wstring cur;
    for (size_t i = 0; i < text.size(); ++i) {
        wchar_t c = text[i];
        if (c == L'\r' || c == L'\n') {
            out.push_back(cur);
            cur.clear();
            if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

// The memo shows line breaks only as CR LF.
std::wstring MitCrLf(const std::wstring& text) {
    std::wstring out;
    for (const auto& z : Zeilen(text)) {
        if (!out.empty()) out += L"\r\n";
        out += z;
    }
    return out;
}

// The window a box belongs to: the one asked for, else the program's active window; a shown top-level
// window other than the box, or none. A window without a caption (the quick-start bar) owns no box: Wine
// shows such a window unmanaged, and a box it owned would be drawn only where it covers it. The box, on
// top of every window itself, stands in front of such a window without it.
HWND MeldungBesitzer(std::intptr_t gewuenscht, HWND box) {
    HWND w = gewuenscht ? reinterpret_cast<HWND>(gewuenscht) : GetActiveWindow();
    if (w) w = GetAncestor(w, GA_ROOT);
    if (!w || w == box || !IsWindowVisible(w)) return nullptr;
    if ((GetWindowLongPtrW(w, GWL_STYLE) & WS_CAPTION) != WS_CAPTION) return nullptr;
    return w;
}

}  // namespace

void TformMeldungTavolex::BezugsfensterSetzen(HWND bezug) { g_bezug = bezug; }

TformMeldungTavolex::TformMeldungTavolex()
    : ui::Form(L"TformMeldungTavolex", L"Überschrift", MeldungStil(), kMeldungControls),
      timerVordergrund_(std::make_unique<TMMTimer>()) {
    timerVordergrund_->SetInterval(250);
    timerVordergrund_->SetPeriodic(false);
    timerVordergrund_->OnTimer = [this](TMMTimer&, unsigned) { timerVordergrundTimer(); };
}

TformMeldungTavolex::~TformMeldungTavolex() { timerVordergrund_->SetEnabled(false); }

HWND TformMeldungTavolex::KnopfFenster(MeldungKnopf k) const {
    const wchar_t* name = KnopfName(k);
    return name ? Control(name) : nullptr;
}

void TformMeldungTavolex::BildLaden(const std::wstring& datei) {
    bild_.Reset();
    bildGroesse_ = {0, 0};
    if (datei.empty() || GetFileAttributesW(datei.c_str()) == INVALID_FILE_ATTRIBUTES) return;
    // A picture that cannot be loaded is simply not shown: the message matters more than the picture.
    bild_.Reset(static_cast<HBITMAP>(LoadImageW(nullptr, datei.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)));
    if (!bild_) return;
    BITMAP bm{};
    GetObjectW(bild_.Get(), sizeof(bm), &bm);
    bildGroesse_ = {bm.bmWidth, bm.bmHeight};
}

void TformMeldungTavolex::Anordnen() {
    RECT rc;
    GetClientRect(Handle(), &rc);
    const int w = rc.right, h = rc.bottom;
    const int resultH = 34, eingabeH = eingabe_ ? 30 : 0;
    int unten = h - resultH;
    HWND panlResult = Control(L"panlResult");
    MoveWindow(panlResult, 0, unten, w, resultH, TRUE);

    // The buttons panel sizes itself to its visible buttons, from right to left Ja, Nein, OK, Abbrechen.
    const MeldungKnopf reihe[4] = {MeldungKnopf::Ja, MeldungKnopf::Nein, MeldungKnopf::OK, MeldungKnopf::Abbrechen};
    const bool sichtbar[4] = {knopf_[0], knopf_[1], knopf_[2], knopf_[3]};
    int anzahl = static_cast<int>(std::count(std::begin(sichtbar), std::end(sichtbar), true));
    int panelBreite = anzahl * (kKnopfBreite + 4) + kRand;
    MoveWindow(Control(L"panlButtons"), w - panelBreite, 0, panelBreite, resultH, TRUE);
    int x = panelBreite - kRand;
    for (int i = 0; i < 4; ++i) {
        HWND b = KnopfFenster(reihe[i]);
        if (!sichtbar[i]) {
            // A button that was not asked for is hidden and disabled, so neither Enter nor Tab reach it.
            ShowWindow(b, SW_HIDE);
            EnableWindow(b, FALSE);
            continue;
        }
        x -= kKnopfBreite;
        MoveWindow(b, x, (resultH - kKnopfHoehe) / 2, kKnopfBreite, kKnopfHoehe, TRUE);
        EnableWindow(b, TRUE);
        ShowWindow(b, SW_SHOW);
        x -= 4;
    }
    HWND cmbx = Control(L"cmbxSonderfall");
    MoveWindow(cmbx, kRand, 5, std::max(0, w - panelBreite - kRand - 4), 200, TRUE);
    ShowWindow(cmbx, auswahl_ ? SW_SHOW : SW_HIDE);
    EnableWindow(cmbx, auswahl_);

    HWND panlEingabe = Control(L"panlEingabe");
    unten -= eingabeH;
    MoveWindow(panlEingabe, 0, unten, w, 30, TRUE);
    MoveWindow(Control(L"editEingabe"), kRand, 4, std::max(0, w - 2 * kRand), 22, TRUE);
    ShowWindow(panlEingabe, eingabe_ ? SW_SHOW : SW_HIDE);
    EnableWindow(Control(L"editEingabe"), eingabe_);

    int links = kRand;
    HWND img = Control(L"imgeBild");
    if (bild_) {
        MoveWindow(img, kRand, kRand, bildGroesse_.cx, bildGroesse_.cy, TRUE);
        ShowWindow(img, SW_SHOW);
        links += bildGroesse_.cx + kRand;
    } else {
        ShowWindow(img, SW_HIDE);
    }
    MoveWindow(Control(L"memoText"), links, kRand, std::max(0, w - links - kRand), std::max(0, unten - 2 * kRand),
               TRUE);
}

MeldungsSchluss TformMeldungTavolex::Zeigen(const MeldungsAnfrage& a) {
    if (!Handle()) Create();
    SetWindowTextW(Handle(), a.Ueberschrift.c_str());
    SetText(L"memoText", MitCrLf(a.Text));
    SetWindowPos(Handle(), nullptr, 0, 0, std::max(120, a.Breite), std::max(100, a.Hoehe),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    BildLaden(a.BildDatei);
    SendMessageW(Control(L"imgeBild"), STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bild_.Get()));

    eingabe_ = a.MitEingabe;
    SetText(L"editEingabe", a.EingabeVorgabe);

    knopf_[0] = a.MitJa;
    knopf_[1] = a.MitNein;
    knopf_[2] = a.MitOK;
    knopf_[3] = a.MitAbbrechen;
    fokus_ = MeldungFokusKnopf(a.MitAbbrechen, a.MitOK, a.MitNein, a.MitJa);
    // Only a shown button can be the default button.
    for (MeldungKnopf k : {MeldungKnopf::Ja, MeldungKnopf::Nein, MeldungKnopf::OK, MeldungKnopf::Abbrechen}) {
        SendMessageW(KnopfFenster(k), BM_SETSTYLE, k == fokus_ ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, FALSE);
    }

    HWND cmbx = Control(L"cmbxSonderfall");
    SendMessageW(cmbx, CB_RESETCONTENT, 0, 0);
    for (const auto& z : MeldungsAuswahl(a)) SendMessageW(cmbx, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(z.c_str()));
    auswahl_ = SendMessageW(cmbx, CB_GETCOUNT, 0, 0) > 0;
    if (auswahl_) SendMessageW(cmbx, CB_SETCURSEL, 0, 0);

    Anordnen();

    // Owned by the window it belongs to, the box stands in front of that window, however high that one
    // stands (a topmost tool window), and the window manager keeps it there.
    const HWND besitzer = MeldungBesitzer(a.Besitzer, Handle());
    SetWindowLongPtrW(Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(besitzer));

    int links = a.Links, oben = a.Oben;
    if (a.Links == -1 && a.Oben == -1) {
        RECT self{};
        GetWindowRect(Handle(), &self);
        RECT bezug{};
        if (besitzer) {
            GetWindowRect(besitzer, &bezug);
        } else if (g_bezug && IsWindow(g_bezug)) {
            GetWindowRect(g_bezug, &bezug);
        } else {
            SystemParametersInfoW(SPI_GETWORKAREA, 0, &bezug, 0);
        }
        const ui::Bounds lage =
            ui::CentredOver({bezug.left, bezug.top, bezug.right - bezug.left, bezug.bottom - bezug.top},
                            self.right - self.left, self.bottom - self.top);
        links = lage.x;
        oben = lage.y;
    }
    MoveTo(links, oben);

    // The caller's colours for this showing; once closed the box is navy with white text again.
    const bool eigeneFarben = a.Farbe >= 0 || a.SchriftFarbe >= 0;
    if (eigeneFarben)
        SetColours(a.Farbe >= 0 ? static_cast<COLORREF>(a.Farbe) : kNavy,
                   a.SchriftFarbe >= 0 ? static_cast<COLORREF>(a.SchriftFarbe) : kWeiss);
    geschlossenMit_ = MeldungKnopf::Keiner;
    timerVordergrund_->SetEnabled(true);
    ShowModal();
    timerVordergrund_->SetEnabled(false);
    // Owned no longer: an owner that goes would take the box with it.
    SetWindowLongPtrW(Handle(), GWLP_HWNDPARENT, 0);
    if (eigeneFarben) SetColours(kNavy, kWeiss);

    MeldungsSchluss s;
    s.Knopf = geschlossenMit_;
    s.Eingabe = Text(L"editEingabe");
    s.Auswahl = auswahl_ ? Text(L"cmbxSonderfall") : std::wstring();
    return s;
}

void TformMeldungTavolex::FormShow() {
    // Focus the chosen button; with the input field shown, the field.
    if (eingabe_) {
        SetFocus(Control(L"editEingabe"));
        SendMessageW(Control(L"editEingabe"), EM_SETSEL, 0, -1);
    } else if (HWND b = KnopfFenster(fokus_)) {
        SetFocus(b);
    }
}

void TformMeldungTavolex::timerVordergrundTimer() {
    if (Handle() && IsWindowVisible(Handle()))
        SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TformMeldungTavolex::ControlCommand(const std::wstring& name, int code) {
    if (code != BN_CLICKED) return;
    if (name == L"butnJa") {
        geschlossenMit_ = MeldungKnopf::Ja;
        SetModalResult(ui::mrYes);
    } else if (name == L"butnNein") {
        geschlossenMit_ = MeldungKnopf::Nein;
        SetModalResult(ui::mrNo);
    } else if (name == L"butnOK") {
        geschlossenMit_ = MeldungKnopf::OK;
        SetModalResult(ui::mrOk);
    } else if (name == L"butnAbbrechen") {
        geschlossenMit_ = MeldungKnopf::Abbrechen;
        SetModalResult(ui::mrCancel);
    }
}

bool TformMeldungTavolex::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    switch (msg) {
        case DM_GETDEFID: {
            // Enter presses the focus button, when one is shown.
            HWND b = KnopfFenster(fokus_);
            if (!b || !IsWindowVisible(b)) return false;
            result = MAKELONG(GetDlgCtrlID(b), DC_HASDEFID);
            return true;
        }
        case WM_COMMAND:
            if (LOWORD(wp) == IDCANCEL && (lp == 0 || GetDlgCtrlID(reinterpret_cast<HWND>(lp)) == IDCANCEL)) {
                geschlossenMit_ = MeldungKnopf::Keiner;  // Esc: cancel
                SetModalResult(ui::mrCancel);
                result = 0;
                return true;
            }
            return false;
        case WM_ACTIVATE:
            if (LOWORD(wp) != WA_INACTIVE) FormShow();
            return false;
        case WM_SIZE:
            Anordnen();
            result = 0;
            return true;
        case WM_NCHITTEST: result = NCHitTestBehandeln(*this, wp, lp); return true;
        default: return false;
    }
}

TformMeldungTavolex& MeldungFenster() {
    return static_cast<TformMeldungTavolex&>(*FensterDesSatzes(L"TformMeldungTavolex"));
}

}  // namespace tx::shell
