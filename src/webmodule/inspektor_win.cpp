#include "webmodule/inspektor_win.h"

#include <commctrl.h>

#include <algorithm>

#include "memo/model/makro_memo.h"
#include "ui/layout.h"
#include "ui/message_box_win.h"
#include "webmodule/befehlslauf.h"
#include "webmodule/engine/seite_win.h"
#include "webmodule/formmain_win.h"
#include "webmodule/framebrowser_win.h"
#include "webmodule/web_befehle_win.h"
#include "webmodule/zoom_win.h"

namespace tx::webmodule {

namespace {

using ui::Kind;

constexpr int kInspektorBreite = 698, kInspektorHoehe = 564;
constexpr int kObenHoehe = 27, kUntenHoehe = 23, kSplitterBreite = 3;
constexpr UINT kMausAbgleichen = WM_APP + 0x61;  // the window was shown or hidden

const ui::ControlSpec kToolsSteuerelemente[] = {
    {Kind::Panel, L"panlOben", {0, 0, kInspektorBreite, kObenHoehe}},
    {Kind::ImageButton, L"butnParent", {2, 2, 70, 23}, L"Parent", ui::AnchorTopLeft, L"panlOben"},
    {Kind::CheckBox, L"chbxEigenschaften", {82, 5, 260, 17}, L"Eigenschaftsanzeige AN/AUS = F12", ui::AnchorTopLeft,
     L"panlOben"},
    {Kind::Tabs, L"pageTools", {253, kObenHoehe, kInspektorBreite - 253, kInspektorHoehe - kObenHoehe - kUntenHoehe}},
    {Kind::TabPage, L"tabsMehrzeilig", {}, L"Mehrzeilige Ansicht", ui::AnchorTopLeft, L"pageTools"},
    {Kind::TabPage, L"tabsManipulation", {}, L"Elementmanipulation testen", ui::AnchorTopLeft, L"pageTools"},
    {Kind::TabPage, L"tabsElemente", {}, L"Elemente", ui::AnchorTopLeft, L"pageTools"},
    {Kind::TabPage, L"tabsHTML", {}, L"HTML", ui::AnchorTopLeft, L"pageTools"},
    {Kind::TabPage, L"tabsText", {}, L"Text", ui::AnchorTopLeft, L"pageTools"},
    {Kind::TabPage, L"tabsLinks", {}, L"Links", ui::AnchorTopLeft, L"pageTools"},
    {Kind::Label, L"panlMehrzeiligTitel", {0, 0, 400, 20}, L"", ui::AnchorTopLeft, L"tabsMehrzeilig",
     SS_CENTERIMAGE | SS_SUNKEN},
    {Kind::Label, L"lablSuche", {8, 8, 420, 30},
     L"Suche Element mit den links angegebenen Werten (k\u00F6nnen angepasst werden)    und setze folgende Werte:",
     ui::AnchorTopLeft, L"tabsManipulation"},
    {Kind::Label, L"lablValue", {8, 51, 100, 13}, L"Value", ui::AnchorTopLeft, L"tabsManipulation"},
    {Kind::Edit, L"editValue", {112, 48, 220, 21}, L"", ui::AnchorTopLeft, L"tabsManipulation"},
    {Kind::Label, L"lablIndex", {8, 78, 100, 13}, L"Index", ui::AnchorTopLeft, L"tabsManipulation"},
    {Kind::Edit, L"editIndex", {112, 75, 80, 21}, L"", ui::AnchorTopLeft, L"tabsManipulation"},
    {Kind::Label, L"lablScrollLeft", {8, 105, 100, 13}, L"HScrollPos", ui::AnchorTopLeft, L"tabsManipulation"},
    {Kind::Edit, L"editScrollLeft", {112, 102, 80, 21}, L"", ui::AnchorTopLeft, L"tabsManipulation"},
    {Kind::Label, L"lablScrollTop", {8, 132, 100, 13}, L"VScrollPos", ui::AnchorTopLeft, L"tabsManipulation"},
    {Kind::Edit, L"editScrollTop", {112, 129, 80, 21}, L"", ui::AnchorTopLeft, L"tabsManipulation"},
    {Kind::Label, L"lablEvent", {8, 159, 420, 13}, L"Event ausl\u00F6sen (Name des Events eingeben z.B \"OnClick\")",
     ui::AnchorTopLeft, L"tabsManipulation"},
    {Kind::Edit, L"editEvent", {8, 175, 220, 21}, L"", ui::AnchorTopLeft, L"tabsManipulation"},
    {Kind::CheckBox, L"chbxScrollIntoView", {8, 208, 160, 17}, L"ScrollIntoView", ui::AnchorTopLeft,
     L"tabsManipulation"},
    {Kind::CheckBox, L"chbxFocus", {8, 230, 160, 17}, L"Focus (setzen)", ui::AnchorTopLeft, L"tabsManipulation"},
    {Kind::CheckBox, L"chbxChecked", {8, 252, 160, 17}, L"Checked", ui::AnchorTopLeft, L"tabsManipulation"},
    {Kind::CheckBox, L"chbxKlick", {8, 274, 160, 17}, L"Klick", ui::AnchorTopLeft, L"tabsManipulation"},
    {Kind::CheckBox, L"chbxCaseSensitiv", {200, 208, 160, 17}, L"CaseSensitiv", ui::AnchorTopLeft,
     L"tabsManipulation"},
    {Kind::CheckBox, L"chbxKomplett", {200, 230, 160, 17}, L"Komplett", ui::AnchorTopLeft, L"tabsManipulation"},
    {Kind::Button, L"butnSetElement", {8, 306, 120, 25}, L"Set Element", ui::AnchorTopLeft, L"tabsManipulation"},
    {Kind::Button, L"butnElementeAktualisieren", {4, 4, 100, 23}, L"Aktualisieren", ui::AnchorTopLeft,
     L"tabsElemente"},
    {Kind::Button, L"butnHTMLAktualisieren", {4, 4, 100, 23}, L"Aktualisieren", ui::AnchorTopLeft, L"tabsHTML"},
    {Kind::Button, L"butnTextAktualisieren", {4, 4, 100, 23}, L"Aktualisieren", ui::AnchorTopLeft, L"tabsText"},
    {Kind::Button, L"butnAlleLinks", {4, 4, 100, 23}, L"Aktualisieren", ui::AnchorTopLeft, L"tabsLinks"},
    {Kind::Panel, L"panlUnten", {0, kInspektorHoehe - kUntenHoehe, kInspektorBreite, kUntenHoehe}},
    {Kind::Edit, L"editStatus", {0, 1, kInspektorBreite, 21}, L"", ui::AnchorTopLeft, L"panlUnten"},
};

ui::FormStyle ToolsStil() {
    ui::FormStyle s;
    s.clientWidth = kInspektorBreite;
    s.clientHeight = kInspektorHoehe;
    s.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MAXIMIZEBOX | WS_THICKFRAME;
    s.exStyle = WS_EX_TOPMOST;
    return s;
}

constexpr int kObenKnopf = 31;  // the memos below the "Aktualisieren" buttons

void PfeilZeichnen(HDC dc, const RECT& r) {
    // A small arrow pointing up, centred in the glyph's room.
    const int mx = (r.left + r.right) / 2, my = (r.top + r.bottom) / 2;
    const POINT spitze[] = {{mx, my - 5}, {mx - 5, my}, {mx - 2, my}, {mx - 2, my + 5},
                            {mx + 2, my + 5}, {mx + 2, my}, {mx + 5, my}};
    HBRUSH pinsel = CreateSolidBrush(RGB(0, 0, 128));
    HGDIOBJ alterPinsel = SelectObject(dc, pinsel);
    HGDIOBJ alterStift = SelectObject(dc, GetStockObject(NULL_PEN));
    Polygon(dc, spitze, static_cast<int>(std::size(spitze)));
    SelectObject(dc, alterStift);
    SelectObject(dc, alterPinsel);
    DeleteObject(pinsel);
}

}  // namespace

TformTools::TformTools(TformMainSitorra& haupt)
    : ui::Form(kToolsKlasse, kToolsTitel, ToolsStil(), kToolsSteuerelemente),
      haupt_(haupt),
      schrift_(L"Tahoma", 8),
      fett_(L"Tahoma", 8, true) {}

TformTools::~TformTools() {
    haupt_.werkzeugeZeigen = nullptr;
    haupt_.zoomZeigen = nullptr;
    haupt_.eigenschaftenUmschalten = nullptr;
    haupt_.mausElementZeigen = nullptr;
    haupt_.statusZeigen = nullptr;
    Timer1.SetEnabled(false);
    FindDialog.CloseDialog();
}

std::span<const ui::ControlSpec> TformTools::Steuerelemente() { return kToolsSteuerelemente; }

void TformTools::FormCreate() {
    MausAnzeigeLaeuft = false;
    for (const ui::ControlSpec& c : kToolsSteuerelemente) SetFont(c.name, schrift_.Handle());
    for (const wchar_t* n : {L"panlMehrzeiligTitel", L"lablSuche", L"butnSetElement"}) SetFont(n, fett_.Handle());
    SendMessageW(Control(L"editStatus"), EM_SETREADONLY, TRUE, 0);
    SetGlyph(L"butnParent", PfeilZeichnen);

    ValueListEditor1.Create(Handle(), 0, kObenHoehe, linksBreite_, kInspektorHoehe - kObenHoehe - kUntenHoehe);
    ValueListEditor1.SetFont(schrift_.Handle());
    ValueListEditor1.SetColor(RGB(255, 255, 255));
    ValueListEditor1.SetTitles(L"Eigenschaft", L"Wert");
    ValueListEditor1.SetColWidth(0, 123);
    ValueListEditor1.SetColWidth(1, 125);
    for (const wchar_t* s : InspektorSchluessel()) ValueListEditor1.AddRow(s, L"");
    ValueListEditor1.SetEditStyle(InspektorZeile(L"Items"), ui::EditStyle::PickList);
    ValueListEditor1.OnSelectCell = [this](int col, int row) { return ValueListEditor1SelectCell(col, row); };
    ValueListEditor1.OnSetEditText = [this](int col, int row, const std::wstring& text) {
        ValueListEditor1SetEditText(col, row, text);
    };
    ValueListEditor1.OnDrawCell = [this](HDC dc, int col, int row, const RECT& r) {
        return ValueListEditor1DrawCell(dc, col, row, r);
    };

    splitter_.Create(Handle(), linksBreite_, kObenHoehe, kSplitterBreite, kInspektorHoehe - kObenHoehe - kUntenHoehe,
                     GetSysColor(COLOR_BTNFACE));
    splitter_.MinBefore = 30;
    splitter_.MinAfter = 60;
    splitter_.OnMoved = [this](int position) {
        linksBreite_ = position;
        Anordnen();
    };

    PopupMenu1.Add(L"itemAllesMarkieren", L"Alles markieren", [this] { itemAllesMarkierenClick(); }, 'A', ui::ModCtrl);
    PopupMenu1.Add(L"itemKopieren", L"Kopieren", [this] { itemKopierenClick(); }, 'C', ui::ModCtrl);
    PopupMenu1.AddSeparator();
    PopupMenu1.Add(L"itemSuchen", L"Suchen", [this] { itemSuchenClick(); });

    const std::pair<memo::MemoWindow*, const wchar_t*> memos[] = {{&memoMehrzeilig, L"tabsMehrzeilig"},
                                                                  {&memoElemente, L"tabsElemente"},
                                                                  {&memoHTML, L"tabsHTML"},
                                                                  {&memoText, L"tabsText"},
                                                                  {&memoLinks, L"tabsLinks"}};
    for (const auto& [m, seite] : memos) {
        memo::InspektorMemoEinrichten(*m);
        m->Create(Control(seite), 0, 0, 100, 100);
        m->KontextMenue = [this](POINT p) { PopupMenu1.ShowAt(Handle(), p); };
    }
    memoMehrzeilig.OnChange = [this] { memoMehrzeiligChange(); };

    FindDialog.NotFoundMessage = L"Finished searching the document. The search item was not found.";

    Timer1.SetInterval(3000);
    Timer1.SetPeriodic(true);
    Timer1.OnTimer = [this](common::TMMTimer&, unsigned) { Timer1Timer(); };

    SelectPage(L"pageTools", 1);
    Anordnen();
}

void TformTools::Anordnen() {
    if (!Handle()) return;
    RECT c{};
    GetClientRect(Handle(), &c);
    const int w = c.right, h = c.bottom;
    const int mitte = std::max(0, h - kObenHoehe - kUntenHoehe);
    linksBreite_ = ui::SplitterPosition(linksBreite_, kSplitterBreite, w, splitter_.MinBefore, splitter_.MinAfter);
    MoveWindow(Control(L"panlOben"), 0, 0, w, kObenHoehe, TRUE);
    MoveWindow(Control(L"panlUnten"), 0, h - kUntenHoehe, w, kUntenHoehe, TRUE);
    MoveWindow(Control(L"editStatus"), 0, 1, w, 21, TRUE);
    if (ValueListEditor1.Handle()) MoveWindow(ValueListEditor1.Handle(), 0, kObenHoehe, linksBreite_, mitte, TRUE);
    splitter_.Place(linksBreite_, kObenHoehe, kSplitterBreite, mitte);
    const int rechts = linksBreite_ + kSplitterBreite;
    HWND tabs = Control(L"pageTools");
    MoveWindow(tabs, rechts, kObenHoehe, std::max(0, w - rechts), mitte, TRUE);
    // The pages fill their tabs; the memos fill their pages below the buttons and the title.
    RECT tr{0, 0, std::max(0, w - rechts), mitte};
    SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&tr));
    const int pw = std::max(0L, tr.right - tr.left), ph = std::max(0L, tr.bottom - tr.top);
    for (const wchar_t* seite :
         {L"tabsMehrzeilig", L"tabsManipulation", L"tabsElemente", L"tabsHTML", L"tabsText", L"tabsLinks"})
        MoveWindow(Control(seite), tr.left, tr.top, pw, ph, TRUE);
    MoveWindow(Control(L"panlMehrzeiligTitel"), 0, 0, pw, 20, TRUE);
    if (memoMehrzeilig.Handle()) MoveWindow(memoMehrzeilig.Handle(), 0, 20, pw, std::max(0, ph - 20), TRUE);
    for (memo::MemoWindow* m : {&memoElemente, &memoHTML, &memoText, &memoLinks})
        if (m->Handle()) MoveWindow(m->Handle(), 0, kObenKnopf, pw, std::max(0, ph - kObenKnopf), TRUE);
}

bool TformTools::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    (void)wp, (void)result;
    if (msg == WM_SIZE && wp != SIZE_MINIMIZED && LOWORD(lp) > 0) Anordnen();
    if (msg == WM_SHOWWINDOW) {
        // The engine reports the element under the mouse only while the display can show it.
        PostMessageW(Handle(), kMausAbgleichen, 0, 0);
    }
    if (msg == kMausAbgleichen) {
        MausMeldungenAbgleichen();
        return true;
    }
    return false;
}

void TformTools::FormClose(ui::CloseAction& action) {
    action = ui::CloseAction::Hide;
}

void TformTools::Zeigen() {
    if (!Handle() && !Create()) return;
    RECT r{};
    GetWindowRect(haupt_.Handle(), &r);
    const SIZE aussen = OuterSize();
    const ui::Bounds b =
        ui::CentredOver({r.left, r.top, r.right - r.left, r.bottom - r.top}, aussen.cx, aussen.cy);
    MoveTo(b.x, b.y);
    Show();
    MausMeldungenAbgleichen();
}

void TformTools::MausMeldungenAbgleichen() {
    const bool an = Handle() && Visible() && Checked(L"chbxEigenschaften");
    if (an == mausMeldungen_) return;
    mausMeldungen_ = an;
    haupt_.MausMeldungenSchalten(an);
}

void TformTools::EigenschaftenUmschalten() {
    if (!Handle()) return;
    SetChecked(L"chbxEigenschaften", !Checked(L"chbxEigenschaften"));
    MausMeldungenAbgleichen();
}

std::wstring TformTools::Schluessel(int row) const {
    return row >= 0 && row < static_cast<int>(kInspektorZeilen) ? InspektorSchluessel()[static_cast<size_t>(row)]
                                                                 : std::wstring();
}

void TformTools::ControlCommand(const std::wstring& name, int code) {
    if (code != BN_CLICKED) return;
    if (name == L"butnParent") butnParentClick();
    else if (name == L"butnSetElement") butnSetElementClick();
    else if (name == L"butnElementeAktualisieren") butnElementeAktualisierenClick();
    else if (name == L"butnHTMLAktualisieren") butnHTMLAktualisierenClick();
    else if (name == L"butnTextAktualisieren") butnTextAktualisierenClick();
    else if (name == L"butnAlleLinks") butnAlleLinksClick();
    else if (name == L"chbxEigenschaften") MausMeldungenAbgleichen();
}

// ---- the live display ------------------------------------------------------------------------

void TformTools::WebRQ_OnMouseOver(const TElemente& element) {
    if (!Handle() || !Visible() || !Checked(L"chbxEigenschaften")) return;
    MausAnzeigeLaeuft = true;
    AnzeigeElement = element;
    EigenschaftenAnzeigen();
    const int row = ValueListEditor1.Row();
    const std::wstring s = Schluessel(row);
    memoMehrzeilig.Lines().SetText(AnsichtText(AnzeigeElement, s, ValueListEditor1.Value(row)));
    SetText(L"panlMehrzeiligTitel", s);
    MausAnzeigeLaeuft = false;
}

void TformTools::WebStatusTextChange(const std::wstring& text) {
    if (Handle() && Checked(L"chbxEigenschaften")) SetText(L"editStatus", text);
}

void TformTools::EigenschaftenAnzeigen() {
    const InspektorAnzeige a = webmodule::EigenschaftenAnzeigen(AnzeigeElement);
    SendMessageW(ValueListEditor1.Handle(), WM_SETREDRAW, FALSE, 0);
    ValueListEditor1.SetPickList(InspektorZeile(L"Items"), a.Items);
    for (size_t i = 0; i < kInspektorZeilen; ++i) ValueListEditor1.SetValue(static_cast<int>(i), a.Texte[i]);
    SendMessageW(ValueListEditor1.Handle(), WM_SETREDRAW, TRUE, 0);
    ValueListEditor1.Redraw();
}

// ---- the grid and the multi-line view ----------------------------------------------------------

bool TformTools::ValueListEditor1SelectCell(int col, int row) {
    (void)col;
    const std::wstring s = Schluessel(row);
    GridTag = 1;
    SetText(L"panlMehrzeiligTitel", s);
    ValueListEditor1.SetEditing(!IstLangerText(s));
    memoMehrzeilig.Lines().SetText(AnsichtText(AnzeigeElement, s, ValueListEditor1.Value(row)));
    // The grid reports no edit of the cell it leaves: the view writes back from now on.
    GridTag = 0;
    return true;
}

void TformTools::ValueListEditor1SetEditText(int col, int row, const std::wstring& text) {
    (void)col;
    try {
        if (!MausAnzeigeLaeuft && !memoMehrzeilig.Focused() && GridTag != 1) {
            // A row the grid does not store (Items) leaves the view alone: its text would replace the
            // whole list of entries.
            if (GridTextSpeichern(AnzeigeElement, Schluessel(row), text)) memoMehrzeilig.Lines().SetText(text);
        }
    } catch (...) {
    }
    GridTag = 0;
}

void TformTools::memoMehrzeiligChange() {
    // The program filling the view writes nothing back.
    if (GridTag == 1 || MausAnzeigeLaeuft) return;
    try {
        if (AnsichtSpeichern(AnzeigeElement, Text(L"panlMehrzeiligTitel"), memoMehrzeilig.Lines().GetText()))
            EigenschaftenAnzeigen();
    } catch (...) {
    }
}

bool TformTools::ValueListEditor1DrawCell(HDC dc, int col, int row, const RECT& rect) {
    if (col != 1 || Schluessel(row) != L"IsReady") return false;
    HBRUSH grau = CreateSolidBrush(RGB(192, 192, 192));
    FillRect(dc, &rect, grau);
    DeleteObject(grau);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    HGDIOBJ alt = SelectObject(dc, schrift_.Handle());
    const std::wstring t = ValueListEditor1.Value(row);
    TextOutW(dc, rect.left + 2, rect.top + 2, t.c_str(), static_cast<int>(t.size()));
    SelectObject(dc, alt);
    return true;
}

// ---- the buttons ---------------------------------------------------------------------------------

void TformTools::butnParentClick() {
    if (AnzeigeElement.Frame.empty()) return;
    try {
        haupt_.AlsOperation([&] {
            TframeBrowser* f = haupt_.AktiverFrame();
            if (!f || !f->Web() || f->Web()->Weg()) return;
            if (auto eltern = ElternSchnappschuss(*f->Web(), AnzeigeElement.Frame)) {
                AnzeigeElement = std::move(*eltern);
                EigenschaftenAnzeigen();
            }
        });
    } catch (...) {
    }
}

void TformTools::butnSetElementClick() {
    std::array<std::wstring, kInspektorZeilen> gridTexte;
    for (size_t i = 0; i < kInspektorZeilen; ++i) gridTexte[i] = ValueListEditor1.Value(static_cast<int>(i));
    TestEingaben e;
    e.Value = Text(L"editValue");
    e.Index = Text(L"editIndex");
    e.HScrollPos = Text(L"editScrollLeft");
    e.VScrollPos = Text(L"editScrollTop");
    e.Event = Text(L"editEvent");
    e.ScrollIntoView = Checked(L"chbxScrollIntoView");
    e.Fokus = Checked(L"chbxFocus");
    e.Checked = Checked(L"chbxChecked");
    e.Klick = Checked(L"chbxKlick");
    e.CaseSensitiv = Checked(L"chbxCaseSensitiv");
    e.Komplett = Checked(L"chbxKomplett");
    const SetElementPlan plan = SetElementPlanen(AnzeigeElement, gridTexte, e);
    bool ok = false;
    try {
        haupt_.AlsOperation([&] {
            TframeBrowser* f = haupt_.AktiverFrame();
            if (f && f->Web() && !f->Web()->Weg()) ok = ElementAktionenAusfuehren(*f->Web(), plan.Kriterien, plan.Aktionen);
        });
    } catch (...) {
        ok = false;
    }
    if (!ok) return;
    SetText(L"butnSetElement", L"OK");
    Timer1.SetEnabled(true);
}

void TformTools::Timer1Timer() { SetText(L"butnSetElement", L"Set Element"); }

void TformTools::Aktualisieren(const std::function<void()>& arbeit) {
    try {
        haupt_.AlsOperation([&] {
            TframeBrowser* f = haupt_.AktiverFrame();
            if (!f) throw BefehlsFehler{};
            arbeit();
        });
    } catch (...) {
        ui::PlatformMessageBox(Handle(), L"Der Browser hat nicht geantwortet.", kToolsTitel, MB_OK | MB_ICONERROR);
    }
}

void TformTools::butnElementeAktualisierenClick() {
    Aktualisieren([this] {
        TframeBrowser* f = haupt_.AktiverFrame();
        f->ElementeAktualisieren();
        memoElemente.Lines().SetText(ElementListeText(f->ElementListe, f->ElementAnzahl));
    });
}

void TformTools::butnHTMLAktualisierenClick() {
    Aktualisieren([this] {
        TframeBrowser* f = haupt_.AktiverFrame();
        f->HTMLSammeln();
        memoHTML.Lines().SetText(f->HTMLText);
    });
}

void TformTools::butnTextAktualisierenClick() {
    Aktualisieren([this] {
        TframeBrowser* f = haupt_.AktiverFrame();
        if (!f->Web() || f->Web()->Weg()) throw BefehlsFehler{};
        memoText.Lines().SetText(SeitenText(*f->Web(), WebKontext::Inhalt::Text));
    });
}

void TformTools::butnAlleLinksClick() {
    Aktualisieren([this] {
        TframeBrowser* f = haupt_.AktiverFrame();
        f->LinksSammeln();
        memoLinks.Lines().SetText(f->LinksText);
    });
}

// ---- the pop-up menu -----------------------------------------------------------------------------

memo::MemoWindow* TformTools::MemoDesTabs() {
    switch (ActivePage(L"pageTools")) {
        case 0: return &memoMehrzeilig;
        case 2: return &memoElemente;
        case 3: return &memoHTML;
        case 4: return &memoText;
        case 5: return &memoLinks;
        default: return nullptr;
    }
}

void TformTools::itemAllesMarkierenClick() {
    if (memo::MemoWindow* m = MemoDesTabs()) m->SelectAll();
}

void TformTools::itemKopierenClick() {
    if (memo::MemoWindow* m = MemoDesTabs()) m->CopyToClipboard();
}

void TformTools::itemSuchenClick() {
    if (memo::MemoWindow* m = MemoDesTabs()) FindDialog.QuellMemo = m;
    FindDialog.Execute();
}

}  // namespace tx::webmodule

namespace tx::webmodule {

void WerkzeugeVerbinden(TformMainSitorra& haupt, TformTools& tools, TformZoom& zoom) {
    tools.Create();
    zoom.Create();
    haupt.werkzeugeZeigen = [&tools] { tools.Zeigen(); };
    haupt.zoomZeigen = [&zoom] { zoom.Zeigen(); };
    haupt.eigenschaftenUmschalten = [&tools] { tools.EigenschaftenUmschalten(); };
    haupt.mausElementZeigen = [&tools](const TElemente& e) { tools.WebRQ_OnMouseOver(e); };
    haupt.statusZeigen = [&haupt, &tools](TframeBrowser& seite, const std::wstring& text) {
        if (&seite == haupt.AktiverFrame()) tools.WebStatusTextChange(text);
    };
}

}  // namespace tx::webmodule
