/*
 * Shows one browser page as a child form: a title bar with name, address, title and load progress,
 * the page's view, and a status bar beneath. Clicks, Enter in the address field and closing go
 * through halter_, which owns the page list and runs longer work as operations. Engine events
 * arrive in SeitenEreignisVerarbeiten, update the load state and redraw the progress bar. Apart
 * from them a one-shot timer tests that state and, when loading is complete, releases the answer
 * and brings address and title up to date. Calls into the engine may serve messages, and the page
 * may be closed meanwhile, so Geschlossen and web_ are checked again after such waits.
 */
#include "webmodule/framebrowser_win.h"

#include <commctrl.h>

#include "common/utf8.h"
#include "webmodule/engine/maschinen_warten_win.h"
#include "webmodule/engine/seite_win.h"
#include "webmodule/linkliste.h"
#include "webmodule/scrollstellen.h"
#include "webmodule/web_befehle_win.h"

namespace tx::webmodule {

namespace {

// The two ends of the bars' gradient. FarbeUnter works out the labels' backgrounds from the same
// pair, so bars and labels match.
constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kHell = RGB(184, 190, 250);
// The bar heights also fix the room of the view: at the design height of 347 it gets 347 - 20 - 16
// = 311.
constexpr int kInfoHoehe = 20;
constexpr int kStatusHoehe = 16;
constexpr int kRand = 3;                           // the margins of the title bar's controls
constexpr UINT kTitelLeisteAnordnen = WM_APP + 1;  // lays out address and title after the bar's resize
constexpr int64_t kNeuLadenFrist = 30000;          // a reload waits at most so long for the page

using ui::ControlSpec;
using ui::Kind;
constexpr unsigned kObenBreit = ui::AnchorLeft | ui::AnchorTop | ui::AnchorRight;
constexpr unsigned kUntenBreit = ui::AnchorLeft | ui::AnchorBottom | ui::AnchorRight;

// Positions are relative to the parent named in the entry, at the design size of 479 x 347. The
// places of editURL and editTitel hold only until panlInfoResize computes them from the bar's real
// width. SS_NOPREFIX lets an "&" in a name or status text appear as it is.
const ControlSpec kFrameBrowserControls[] = {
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
    {Kind::Label, L"imgeClose", {461, 2, 16, 16}, L"\u00D7", ui::AnchorTopRight, L"panlInfo", SS_CENTER | SS_NOTIFY},
    {Kind::Gradient, L"panlStatus", {0, 347 - kStatusHoehe, 479, kStatusHoehe}, L"", kUntenBreit},
    {Kind::Label, L"lablStatus", {3, 1, 420, 14}, L"", kObenBreit, L"panlStatus", SS_ENDELLIPSIS | SS_NOPREFIX},
    {Kind::Label, L"lablDebugInfo", {426, 1, 50, 14}, L"", ui::AnchorTopRight, L"panlStatus"},
};

// The style has no WS_VISIBLE, so a page is created hidden. WS_CLIPSIBLINGS keeps overlapping
// pages from painting over each other.
ui::FormStyle FrameStil() {
    ui::FormStyle s;
    s.clientWidth = 479;
    s.clientHeight = 347;
    s.style = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    return s;
}

}  // namespace

// Only prepares the form and its timer; the window comes with Erzeugen.
TframeBrowser::TframeBrowser(SeitenId id, SeitenHalter& halter)
    : ui::Form(L"TframeBrowser", L"", FrameStil(), kFrameBrowserControls),
      id_(id),
      halter_(halter),
      nameSchrift_(L"Tahoma", 8, true),
      urlSchrift_(L"Tahoma", 7) {
    timerProgressTest_.SetInterval(100);
    timerProgressTest_.SetResolution(1);
    // One shot at a time: timerProgressTestTimer starts the next one when it is done, so tests do
    // not pile up while a handler waits.
    timerProgressTest_.SetPeriodic(false);
    timerProgressTest_.OnTimer = [this](common::TMMTimer&, unsigned) { timerProgressTestTimer(); };
}

TframeBrowser::~TframeBrowser() {
    // The timer goes off first, as its callback uses this object; then the view lets go of the
    // page.
    timerProgressTest_.SetEnabled(false);
    ansicht_.SeiteSetzen(nullptr);
    for (auto& [farbe, p] : pinsel_) DeleteObject(p);
}

std::span<const ui::ControlSpec> TframeBrowser::Steuerelemente() { return kFrameBrowserControls; }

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
        // A changed frame style takes effect only with the SWP_FRAMECHANGED of the next call.
        SetWindowLongPtrW(h, GWL_EXSTYLE, GetWindowLongPtrW(h, GWL_EXSTYLE) & ~WS_EX_CLIENTEDGE);
        SetWindowPos(h, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    }
    LadenAnzeigen(false);
    ansicht_.Erzeugen(Handle(), 0, kInfoHoehe, 479, 347 - kInfoHoehe - kStatusHoehe);
    AktivAnzeigen(false);
    for (const wchar_t* name : {L"panlInfo", L"lablName", L"editURL", L"editTitel", L"panlStatus", L"lablStatus",
                                L"lablDebugInfo", L"imgeClose"})
        ReportMouse(name);
    // Passes this as the data from which AdressFeldProc gets its form back.
    for (const wchar_t* name : {L"editURL", L"editTitel"}) ui::ReplaceProc(Control(name), AdressFeldProc, this);
    ansicht_.beiKlick = [this] { WebClick(); };
    // The reload waits for the page, so it runs as an operation: a page closed during the wait is
    // destroyed only afterwards.
    ansicht_.beiAktualisieren = [this] { halter_.AlsVorgang([this] { NeuLadenMitScrollPos(); }); };
    panlInfoResize();
}

// Keeps a plain pointer and hands the same page to the view. Users of web_ have to expect nullptr.
void TframeBrowser::WebSetzen(Seite* web) {
    web_ = web;
    ansicht_.SeiteSetzen(web);
}

void TframeBrowser::NameSetzen(const std::wstring& name) { SetText(L"lablName", name); }

void TframeBrowser::AktivAnzeigen(bool aktiv) {
    // Set before the repaint, because ControlColours reads it to choose between gradient and plain
    // colours.
    aktiv_ = aktiv;
    ShowGradient(L"panlInfo", aktiv);
    ShowGradient(L"panlStatus", aktiv);
    for (const wchar_t* bar : {L"panlInfo", L"panlStatus"})
        RedrawWindow(Control(bar), nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void TframeBrowser::LadenAnzeigen(bool laedt) {
    // SW_SHOWNA shows the controls without activating them.
    ShowWindow(Control(L"pbarStatus"), laedt ? SW_SHOWNA : SW_HIDE);
    ShowWindow(Control(L"lablTimeOut"), laedt ? SW_SHOWNA : SW_HIDE);
}

void TframeBrowser::Platzieren(const Rechteck& r) {
    // HWND_TOP also raises the page above its siblings, so when several pages are placed in turn,
    // the last lies on top.
    SetWindowPos(Handle(), HWND_TOP, r.x, r.y, r.breite, r.hoehe, SWP_NOACTIVATE);
}

// The bars are switched first, since AnsichtPlatzieren reads their visible style to find the room
// left for the view.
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
    // At a client height of 347 with both bars the view starts at 20 and is 311 high; without the
    // status bar it is 327 high. A window lower than its bars gives height 0, not a negative one.
    const int oben = sichtbar(L"panlInfo") ? kInfoHoehe : 0;
    const int unten = sichtbar(L"panlStatus") ? kStatusHoehe : 0;
    if (ansicht_.Handle())
        MoveWindow(ansicht_.Handle(), 0, oben, r.right, std::max(0, static_cast<int>(r.bottom) - oben - unten), TRUE);
}

bool TframeBrowser::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (msg == kTitelLeisteAnordnen) {
        panlInfoResize();
        return true;
    }
    if (msg == WM_SIZE) {
        AnsichtPlatzieren();  // the layer lays out the bars after this; the title bar's fields follow it
        // Posted, not called: the message is handled only after the current WM_SIZE, when the bar
        // has its new width.
        PostMessageW(Handle(), kTitelLeisteAnordnen, 0, 0);
        // A gradient changes over its whole width: the bars are painted anew, not only where they grew.
        for (const wchar_t* bar : {L"panlInfo", L"panlStatus"})
            RedrawWindow(Control(bar), nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
    return false;
}

// Brushes are kept by colour until the destructor, because a brush returned for a control is still
// needed after the call, while the control paints.
HBRUSH TframeBrowser::Pinsel(COLORREF farbe) {
    auto it = pinsel_.find(farbe);
    if (it != pinsel_.end()) return it->second;
    return pinsel_[farbe] = CreateSolidBrush(farbe);
}

// The gradient's colour at the middle of the control. Both rectangles are in screen coordinates,
// so the difference is the place within the panel: lablName from 3 to 93 in a bar 479 wide gives
// position 48 of 479.
COLORREF TframeBrowser::FarbeUnter(const std::wstring& panel, const std::wstring& control) const {
    RECT p{}, c{};
    GetWindowRect(Control(panel), &p);
    GetWindowRect(Control(control), &c);
    return ui::GradientColourAt(kNavy, kHell, (c.left + c.right) / 2 - p.left, p.right - p.left);
}

// Gives each label one solid colour that matches the gradient behind its middle, or the button
// face while the page is inactive. A control not named here gets nullptr.
HBRUSH TframeBrowser::ControlColours(const std::wstring& name, HDC dc) {
    const bool titel = name == L"lablName" || name == L"lablTimeOut" || name == L"imgeClose";
    const bool status = name == L"lablStatus" || name == L"lablDebugInfo";
    // The title field looks the same whether the page is active or not.
    if (name == L"editTitel") {
        SetTextColor(dc, kNavy);
        SetBkColor(dc, kHell);
        return Pinsel(kHell);
    }
    if (!titel && !status) return nullptr;
    const COLORREF grund = aktiv_ ? FarbeUnter(titel ? L"panlInfo" : L"panlStatus", name) : GetSysColor(COLOR_BTNFACE);
    COLORREF schrift = aktiv_ ? RGB(255, 255, 255) : RGB(0, 0, 0);
    // The time-out label and, on an active page, the close sign stand at the light end of the
    // gradient, where white would be hard to read.
    if (name == L"lablTimeOut" || (name == L"imgeClose" && aktiv_)) schrift = kNavy;
    SetTextColor(dc, schrift);
    SetBkColor(dc, grund);
    return Pinsel(grund);
}

// ---- title bar and status bar ------------------------------------------------------------------

bool TframeBrowser::ControlMouse(const std::wstring& name, UINT msg, WPARAM wp, LPARAM lp) {
    // Acts when the button is released. Apart from the close sign, a click on any reported control
    // activates the page, the address field included.
    if (msg != WM_LBUTTONUP) return false;
    if (name == L"imgeClose")
        imgeCloseClick();
    else
        panlInfoClick();
    return false;
}

void TframeBrowser::panlInfoClick() { halter_.SeiteAktivieren(id_); }
void TframeBrowser::WebClick() { halter_.SeiteAktivieren(id_); }
void TframeBrowser::imgeCloseClick() { halter_.SeiteSchliessen(id_); }

// Shares the bar between address and title. At a width of 479 with name 90, progress bar 50 and
// close sign 16, 479 - 96 - 56 - 22 = 305 is left, and the address gets half, 152, from 96 on. The
// title starts at 96 + 152 + 3 = 251 and ends 3 before the time-out label at 372, so it is 118
// wide.
void TframeBrowser::panlInfoResize() {
    auto breite = [&](const wchar_t* name) {
        RECT r{};
        GetWindowRect(Control(name), &r);
        return static_cast<int>(r.right - r.left);
    };
    RECT info{};
    GetClientRect(Control(L"panlInfo"), &info);
    const int name = breite(L"lablName"), balken = breite(L"pbarStatus"), zu = breite(L"imgeClose");
    const int url =
        std::max(0, (static_cast<int>(info.right) - (name + 2 * kRand) - (balken + 2 * kRand) - (zu + 2 * kRand)) / 2);
    const int links = name + 2 * kRand;
    RECT t{};
    GetWindowRect(Control(L"lablTimeOut"), &t);
    // From screen to bar coordinates, as SetWindowPos below expects them for child windows.
    MapWindowPoints(nullptr, Control(L"panlInfo"), reinterpret_cast<POINT*>(&t), 2);
    const int titelLinks = links + url + kRand;
    SetWindowPos(Control(L"editURL"), nullptr, links, 4, url, 13, SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(Control(L"editTitel"), nullptr, titelLinks, 4,
                 std::max(0, static_cast<int>(t.left) - kRand - titelLinks), 13, SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT TframeBrowser::AdressFeldProc(const ui::ProcMessage& m) {
    auto* f = static_cast<TframeBrowser*>(m.data);
    switch (m.msg) {
        case WM_GETDLGCODE:
            // Enter is the field's, not the window's default button.
            if (m.lp && reinterpret_cast<const MSG*>(m.lp)->message == WM_KEYDOWN &&
                reinterpret_cast<const MSG*>(m.lp)->wParam == VK_RETURN)
                return DLGC_WANTALLKEYS | m.CallNext();
            break;
        case WM_CHAR:
            // Enter is swallowed here; a single-line edit control would answer it with a beep.
            if (m.wp == 13) {
                f->editURLKeyPress(13);
                return 0;
            }
            break;
        default: break;
    }
    return m.CallNext();
}

void TframeBrowser::editURLKeyPress(wchar_t taste) {
    if (taste != 13) return;
    halter_.AlsVorgang([this] {
        // Checked inside the operation, just before the page is used.
        if (Geschlossen || !web_ || web_->Weg()) return;
        web_->NavigationStarten(Text(L"editURL"));
    });
}

void TframeBrowser::WebStatusTextChange(const std::wstring& text) {
    SetText(L"lablStatus", text);
    halter_.StatusText(id_, text);
}

// ---- load state --------------------------------------------------------------------------------

void TframeBrowser::LadenStarten() {
    // Begins a new round of load tests: the state is reset before the timer is armed, and
    // schliesstSich_ is cleared because it would keep the timer from being armed again.
    Laden.Zuruecksetzen();
    LadenAnzeigen(false);
    schliesstSich_ = false;
    timerProgressTest_.SetEnabled(true);
}

// Load events leave the switch with break and refresh the progress display; the other kinds return
// early. Events for a closed page are dropped.
void TframeBrowser::SeitenEreignisVerarbeiten(const SeitenEreignis& e) {
    if (Geschlossen) return;
    using A = SeitenEreignis::Art;
    switch (e.art) {
        case A::LadenBegonnen:
            // Counts load starts of the top document only. NeuLadenMitScrollPos compares the count
            // to see that its reload has begun.
            if (e.oben) ++ladeBeginne_;
            ladeEreignisse_.LadenBegonnen(e.oben);
            break;
        case A::Navigiert: ladeEreignisse_.Navigiert(e.oben, e.url); break;
        case A::Geladen: ladeEreignisse_.Geladen(e.oben); break;
        case A::Gestoppt: ladeEreignisse_.Gestoppt(e.oben); break;
        case A::AnfrageBegonnen: ladeEreignisse_.AnfrageBegonnen(e.oben, e.typ); break;
        case A::AnfrageFertig: ladeEreignisse_.AnfrageFertig(e.typ); break;
        case A::Bindung: Bindung(e); return;
        case A::Weg:
            // e.text holds the reason. Only a window closed by its site takes the page along;
            // otherwise the page stays, its load state is stopped and the status bar shows the
            // reason.
            if (e.text == L"geschlossen") {
                // The site closed its window: the page goes as if its close picture was pressed.
                halter_.SeiteSchliessen(id_);
            } else {
                Laden.WebStop();
                SetText(L"lablStatus", e.text == L"abgestürzt" ? std::wstring(L"Seite abgestürzt") : e.text);
            }
            // Also reached after SeiteSchliessen, so closing must not destroy this object at once.
            LadenAnzeigen(false);
            return;
        default: return;
    }
    WebProgressChange();
    LadenAnzeigen(Laden.LadenSichtbar());
}

void TframeBrowser::WebProgressChange() {
    // The maximum first: the bar clamps a position to the maximum it has.
    HWND balken = Control(L"pbarStatus");
    SendMessageW(balken, PBM_SETRANGE32, 0, Laden.FortschrittMax);
    SendMessageW(balken, PBM_SETPOS, static_cast<WPARAM>(Laden.Fortschritt), 0);
}

// Ends the load state and its display only; neither the page nor the test timer is stopped here.
void TframeBrowser::WebStop() {
    Laden.WebStop();
    LadenAnzeigen(false);
}

// Takes a JSON message from the page, with its kind in "art" and its content in "daten". Text that
// is not JSON and unknown kinds are ignored.
void TframeBrowser::Bindung(const SeitenEreignis& e) {
    const auto meldung = JsonWert::Lesen(common::Utf8Kodieren(e.text));
    if (!meldung) return;
    const std::string art = meldung->FeldText("art");
    if (art == "status") {
        const std::wstring text = meldung->Feld("daten").AlsWText();
        // A repeated status text is not reported again; status_ holds the last one.
        if (text != status_) WebStatusTextChange(status_ = text);
    } else if (art == "maus") {
        halter_.MausElement(id_, SchnappschussAusJson(meldung->Feld("daten"), e.frame));
    }
}

void TframeBrowser::timerProgressTestTimer() {
    halter_.AlsVorgang([this] {
        if (Geschlossen) return;
        // A failure in the test or in the completion must not skip the lines below, or the timer
        // would not be armed again and the tests would end.
        try {
            if (Laden.Testen()) {
                LadenAnzeigen(false);
                WebRQ_OnAllComplete();
            }
        } catch (...) {
        }
        // Checked anew, because the completion may have closed the page. Then the timer stays off.
        if (Geschlossen || schliesstSich_) return;
        Laden.NachTest();
        timerProgressTest_.SetEnabled(true);
    });
}

void TframeBrowser::WebRQ_OnAllComplete() {
    // Comes first, so the waiting result is released even when the page closes itself below.
    halter_.ErgebnisFreigeben();
    std::wstring u;
    if (web_) u = web_->Url();
    // Tag becomes 1 at the end of a completed load. A first load that ends at about:blank
    // therefore leaves the page open, while a return to about:blank after that closes it.
    if (Tag == 1 && u == L"about:blank") {
        schliesstSich_ = true;
        halter_.SeiteSchliessen(id_);
        return;
    }
    // Compared with the field, not with the previous address: text typed but not sent is replaced
    // when a load completes. The title is read only when the two differ.
    if (u != Text(L"editURL")) {
        SetText(L"editURL", u);
        const std::wstring titel = web_ && !web_->Weg() ? web_->Titel() : L"";
        if (Geschlossen) return;  // closed while the title was read
        SetText(L"editTitel", titel);
        // Selects the whole address, so that typing replaces it.
        SendMessageW(Control(L"editURL"), EM_SETSEL, 0, -1);
    }
    Tag = 1;
    LadenAnzeigen(false);
}

// ---- collectors and reload ---------------------------------------------------------------------

void TframeBrowser::HTMLSammeln() {
    // Joins the HTML of the documents in their order. One missing or non-text answer fails the
    // whole command, and HTMLText then keeps what was joined before it.
    HTMLText.clear();
    if (!web_ || web_->Weg()) throw BefehlsFehler{};
    Seite& s = *web_;
    for (const auto& html : s.AufrufenInAllen(s.Dokumente(false), "kx.html")) {
        if (!html || !html->IstText()) throw BefehlsFehler{};
        HTMLText += html->AlsWText();
    }
}

// Works like HTMLSammeln, but an answer that LinksAnhaengen cannot take in counts as a failure
// too.
void TframeBrowser::LinksSammeln() {
    LinksText.clear();
    if (!web_ || web_->Weg()) throw BefehlsFehler{};
    Seite& s = *web_;
    for (const auto& links : s.AufrufenInAllen(s.Dokumente(false), "kx.links")) {
        if (!links || !links->IstText() || !LinksAnhaengen(links->AlsWText(), LinksText)) throw BefehlsFehler{};
    }
}

void TframeBrowser::ElementeAktualisieren() {
    HTMLText.clear();
    ElementListe.clear();
    if (!web_ || web_->Weg()) throw BefehlsFehler{};
    Seite& s = *web_;
    // Read once before the loop, so the elements of all documents are measured against the same
    // position of the page.
    const JsonWert lage = SeitenLage(s);
    for (const Dokument& d : s.Dokumente()) {
        const auto html = s.Aufrufen(d, "kx.html", {});
        if (!html || !html->IstText()) throw BefehlsFehler{};
        HTMLText += html->AlsWText();
        if (!DokumentElemente(s, d, lage, ElementListe)) throw BefehlsFehler{};
    }
    ElementAnzahl = static_cast<int>(ElementListe.size());
}

// Each position is stored with the index of its document in `dokumente`. A document without an
// answer is skipped but keeps its index: if the second of three is silent, the entries carry 0 and
// 2.
std::vector<ScrollStelle> ScrollStellenMerken(Seite& s, const std::vector<Dokument>& dokumente) {
    std::vector<ScrollStelle> stellen;
    const auto gemerkt = s.AufrufenInAllen(dokumente, "kx.scrollMerken");
    for (size_t k = 0; k < gemerkt.size(); ++k)
        if (gemerkt[k]) ScrollStellenLesen(*gemerkt[k], static_cast<int>(k), stellen);
    return stellen;
}

// Documents are matched by index alone, as a reload makes new ones. With positions for 0 and 2 of
// three documents, ziele holds those two and argumente their lists in the same order; both must
// grow together.
void ScrollStellenSetzen(Seite& s, const std::vector<Dokument>& dokumente, const std::vector<ScrollStelle>& stellen) {
    const std::vector<JsonWert> je = ScrollStellenJeDokument(stellen, static_cast<int>(dokumente.size()));
    std::vector<Dokument> ziele;
    std::vector<std::vector<JsonWert>> argumente;
    for (size_t k = 0; k < je.size(); ++k)
        if (je[k].Laenge() > 0) {
            ziele.push_back(dokumente[k]);
            argumente.push_back({je[k]});
        }
    if (!ziele.empty()) s.AufrufenJeDokument(ziele, "kx.scrollSetzen", argumente);
}

void TframeBrowser::NeuLadenMitScrollPos() {
    if (Geschlossen || !web_ || web_->Weg()) return;
    // Remembered so that lebt also notices when web_ has been given another page meanwhile.
    Seite* s = web_;
    // The page is looked up again on every pass: a handler run inside the waits may close it.
    auto lebt = [&] { return !Geschlossen && web_ == s && !s->Weg(); };
    std::vector<Dokument> dokumente = s->Dokumente(false);
    if (!lebt()) return;
    const std::vector<ScrollStelle> stellen = ScrollStellenMerken(*s, dokumente);
    if (!lebt()) return;
    // Read before the navigation starts, so that a load start reported during that call counts as
    // well.
    const int beginne = ladeBeginne_;
    s->NavigationStarten(s->Url());
    // AllesGeladen may still be true from the old page right after the navigation. It counts only
    // once a new load has begun or 500 ms have passed: at 120 ms without a load start the wait
    // goes on, at 500 ms it ends. That also covers a navigation that reports no start.
    const int64_t start = common::MillisekundenZaehler();
    // Until the reload has started and the page is completely loaded again.
    MaschinenWarten(kNeuLadenFrist, [&] {
        return !lebt() ||
               (Laden.AllesGeladen && (ladeBeginne_ != beginne || common::MillisekundenZaehler() - start >= 500));
    });
    // If the page is not loaded when the time limit runs out, the positions are given up.
    if (!lebt() || !Laden.AllesGeladen || stellen.empty()) return;
    // Fetched again, because the documents from before the reload are no longer those of the page.
    dokumente = s->Dokumente(false);
    if (lebt()) ScrollStellenSetzen(*s, dokumente, stellen);
}

}  // namespace tx::webmodule
