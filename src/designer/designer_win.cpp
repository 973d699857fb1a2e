#include "designer/designer_win.h"

#include <commctrl.h>

#include <algorithm>

#include "common/deutsch.h"
#include "common/notation.h"
#include "common/zahlen.h"
#include "designer/designer_input_win.h"
#include "designer/designer_regeln.h"
#include "designer/makromeldung.h"
#include "ui/window_proc_win.h"
#include "interpreter/kern/platform.h"
#include "interpreter/kern/prg.h"
#include "interpreter/system/dateipfad.h"
#include "interpreter/werte/bild.h"
#include "interpreter/win32/fensterroutinen_win.h"

namespace tx::designer {

using common::ElementArt;
using common::TElementArray;
using common::TMeldungsElement;

namespace {

constexpr COLORREF kNodeFarbe = RGB(0, 0, 255);
constexpr int kLinksBreite = 349;
constexpr int kSplitterBreite = 5;
constexpr int kUntenHoehe = 35;
constexpr int32_t kButtonFace = -16777201;
constexpr int32_t kWindowFarbe = -16777211;
const wchar_t kAnsichtKlasse[] = L"TDesignerAnsicht";
const wchar_t kNodeKlasse[] = L"TDesignerNode";
const wchar_t kNodeIndexProp[] = L"TxDesignerNode";
// Posted to itself: a deferred restore after a minimise or maximise.
constexpr UINT kWiederherstellen = WM_APP + 0x151;

TformTavolexDesignerMeldung* gDesigner = nullptr;


ui::FormStyle Stil() {
    ui::FormStyle s;
    s.clientWidth = 384;
    s.clientHeight = 164;
    s.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME |
              WS_CLIPCHILDREN;
    return s;
}

POINT Cursor() {
    POINT p{};
    GetCursorPos(&p);
    return p;
}

RECT FensterRechteck(HWND h) {
    RECT r{};
    GetWindowRect(h, &r);
    return r;
}

// The bounds of a control in its parent's client area.
ui::Bounds LageIn(HWND h) {
    RECT r = FensterRechteck(h);
    MapWindowPoints(nullptr, GetParent(h), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// Registers a window class of the view or the nodes once.
void KlasseRegistrieren(const wchar_t* name, WNDPROC proc) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    if (GetClassInfoExW(GetModuleHandleW(nullptr), name, &wc)) return;
    wc = WNDCLASSEXW{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    RegisterClassExW(&wc);
}

std::wstring JaNein(bool b) { return b ? L"Ja" : L"Nein"; }

// The class word a record of the element carries in the designer.
std::wstring KlassenWortVon(ElementArt art) { return std::wstring(DesignerKlasse(art)); }

// First size and text of a new element (the table of the insert items).
struct NeuesElement {
    ElementArt Art;
    int Breite, Hoehe;
};
constexpr NeuesElement kNeu[] = {
    {ElementArt::Button, 75, 25},   {ElementArt::Panel, 75, 25},    {ElementArt::Label, 75, 13},
    {ElementArt::Edit, 120, 21},    {ElementArt::Memo, 100, 100},   {ElementArt::ComboBox, 120, 21},
    {ElementArt::ListBox, 150, 75}, {ElementArt::Image, 50, 50},    {ElementArt::CheckBox, 100, 17},
    {ElementArt::RadioButton, 100, 17},
};

}  // namespace

TformTavolexDesignerMeldung* DesignerForm() { return gDesigner; }

// ---------------------------------------------------------------- the form

TformTavolexDesignerMeldung::TformTavolexDesignerMeldung()
    : ui::Form(kDesignerKlasse, L"Tavolex II - Meldung", Stil()) {
    gDesigner = this;
    timerDesigner_.SetInterval(50);
    timerDesigner_.SetPeriodic(false);
    timerDesigner_.OnTimer = [this](common::TMMTimer&, unsigned) { timerDesignerTimer(); };
    LinksLoslassen = [](int x, int y) {
        INPUT in{};
        in.type = INPUT_MOUSE;
        const int b = GetSystemMetrics(SM_CXSCREEN) - 1, h = GetSystemMetrics(SM_CYSCREEN) - 1;
        in.mi.dx = b > 0 ? MulDiv(x, 65535, b) : 0;
        in.mi.dy = h > 0 ? MulDiv(y, 65535, h) : 0;
        in.mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
        SendInput(1, &in, sizeof(in));
    };
}

TformTavolexDesignerMeldung::~TformTavolexDesignerMeldung() {
    timerDesigner_.SetEnabled(false);
    // The grid's and the splitter's windows go with the view: their events find nothing from here on.
    grid_.OnSelectCell = nullptr;
    grid_.OnValidate = nullptr;
    grid_.OnKeyPress = nullptr;
    grid_.OnSetEditText = nullptr;
    grid_.OnEditButtonClick = nullptr;
    grid_.OnDrawCell = nullptr;
    grid_.DrawsCell = nullptr;
    splitter_.OnMoved = nullptr;
    if (gDesigner == this) gDesigner = nullptr;
    for (HWND n : nodes_)
        if (n && IsWindow(n)) DestroyWindow(n);
    steuerungen_.clear();
    vorrat_.clear();
    if (panel_ && IsWindow(panel_)) DestroyWindow(panel_);
    if (Handle()) DestroyWindow(Handle());
    for (HGDIOBJ o : {static_cast<HGDIOBJ>(formSchrift_), static_cast<HGDIOBJ>(formPinsel_),
                      static_cast<HGDIOBJ>(labelSchrift_), static_cast<HGDIOBJ>(panelPinsel_)})
        if (o) DeleteObject(o);
}

void TformTavolexDesignerMeldung::FormCreate() {
    LOGFONTW lf{};
    lf.lfHeight = -11;
    lf.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(lf.lfFaceName, L"Tahoma", LF_FACESIZE);
    formSchrift_ = CreateFontIndirectW(&lf);
    SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(formSchrift_), FALSE);
    CreateNodes();

    popup_.OnPopup = [this] { PopupDesignerPopup(); };
    popup_.Add(L"itemPopupDesignerNeu", L"Neue Meldung", [this] { ablauf_->NeueMeldung(false); });
    popup_.AddSeparator();
    popup_.Add(L"itemPopupDesignerOeffnen", L"\u00D6ffnen (aus Makro)", [this] { ablauf_->Oeffnen(); });
    popup_.Add(L"itemPopupDesignerSpeichern", L"Speichern (in Makro)", [this] { ablauf_->MeldungSpeichern(L""); });
    popup_.AddSeparator();
    popup_.Add(L"itemPopupDesignerLoeschen", L"L\u00F6schen", [this] { ablauf_->Loeschen(); });
    popup_.AddSeparator();
    ui::PopupMenu& einfuegen = popup_.AddSubmenu(L"itemPopupDesignerElementEinfuegen", L"Element einf\u00FCgen");
    const std::pair<const wchar_t*, ElementArt> arten[] = {
        {L"Button", ElementArt::Button},     {L"Panel", ElementArt::Panel},       {L"Label", ElementArt::Label},
        {L"Edit", ElementArt::Edit},         {L"Memo", ElementArt::Memo},         {L"ComboBox", ElementArt::ComboBox},
        {L"ListBox", ElementArt::ListBox},   {L"Image", ElementArt::Image},       {L"CheckBox", ElementArt::CheckBox},
        {L"RadioButton", ElementArt::RadioButton},
    };
    for (const auto& [wort, art] : arten) {
        const ElementArt a = art;
        einfuegen.Add(std::wstring(L"itemPopupDesigner") + wort, wort, [this, a] { ElementEinfuegen(a); });
    }
    popup_.Add(L"itemPopupDesignerElementLoeschen", L"Element l\u00F6schen",
               [this] { itemPopupDesignerElementLoeschenClick(); });
    popup_.AddSeparator();
    popup_.Add(L"itemPopupDesignerImportieren", L"Importieren (aus Datei)", [this] { ablauf_->Importieren(); });
    popup_.Add(L"itemPopupDesignerExportieren", L"Exportieren (in Datei)", [this] { ablauf_->Exportieren(); });
    popup_.AddSeparator();
    popup_.Add(L"itemPopupDesignerSchliessen", L"Schlie\u00DFen", [this] { itemPopupDesignerSchliessenClick(); });

    ui::PopupMenu& menu = designerMenu_.AddSubmenu(L"itemDesigner", L"Designer");
    menu.Add(L"itemDesignerNeu", L"Neue Meldung", [this] { popup_.Click(L"itemPopupDesignerNeu"); });
    menu.AddSeparator();
    menu.Add(L"itemDesignerOeffnen", L"\u00D6ffnen (aus Makro)", [this] { popup_.Click(L"itemPopupDesignerOeffnen"); });
    menu.Add(L"itemDesignerSpeichern", L"Speichern (in Makro)",
             [this] { popup_.Click(L"itemPopupDesignerSpeichern"); });
    menu.AddSeparator();
    menu.Add(L"itemDesignerLoeschen", L"L\u00F6schen (aus Makro)", [this] { popup_.Click(L"itemPopupDesignerLoeschen"); });
    menu.AddSeparator();
    menu.Add(L"itemDesignerImportieren", L"Importieren (aus Datei)",
             [this] { popup_.Click(L"itemPopupDesignerImportieren"); });
    menu.Add(L"itemDesignerExportieren", L"Exportieren (in Datei)",
             [this] { popup_.Click(L"itemPopupDesignerExportieren"); });
    menu.AddSeparator();
    menu.Add(L"itemDesignerHintergrundfarbe", L"Hintergrundfarbe", [this] {
        const std::optional<int32_t> f =
            dienste_.FarbeWaehlen ? dienste_.FarbeWaehlen(static_cast<int32_t>(panelFarbe_)) : std::nullopt;
        if (!f) return;
        panelFarbe_ = FarbeAus(*f);
        if (panelPinsel_) DeleteObject(panelPinsel_);
        panelPinsel_ = CreateSolidBrush(panelFarbe_);
        if (panel_) InvalidateRect(panel_, nullptr, TRUE);
    });
    menu.AddSeparator();
    menu.Add(L"itemDesignerSchliessen", L"Schlie\u00DFen", [this] { popup_.Click(L"itemPopupDesignerSchliessen"); });
}

void TformTavolexDesignerMeldung::FormClose(ui::CloseAction& action) {
    // The user cannot close the form; only the view's "Schließen" hides it.
    action = ui::CloseAction::None;
}

void TformTavolexDesignerMeldung::Verbinden(DesignerHost& host, HWND parent, DesignerDienste dienste) {
    host_ = &host;
    dienste_ = std::move(dienste);
    if (!dienste_.TextEingeben)
        dienste_.TextEingeben = [this](const std::wstring& wert,
                                       const std::vector<std::wstring>& variablen) -> std::optional<std::wstring> {
            DesignerEingabeAnfrage a;
            a.editor = host_ ? static_cast<HWND>(host_->EditorFenster()) : nullptr;
            a.variablen = variablen;
            a.wert = wert;
            const DesignerEingabe e = DesignerEingabeZeigen(a);
            if (e.ErgebnisArt.empty()) return std::nullopt;
            return e.ErgebnisWert;
        };
    ablauf_ = std::make_unique<DesignerAblauf>(host, *this, dienste_);
    if (Handle()) {
        HWND besitzer = GetAncestor(parent, GA_ROOT);
        SetWindowLongPtrW(Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(besitzer));
    }
    AnsichtErstellen(parent);
}

void TformTavolexDesignerMeldung::DesignerOeffnen() {
    if (!ablauf_) return;
    ablauf_->AnsichtOeffnen();
    if (panel_) {
        ShowWindow(panel_, SW_SHOW);
        SetWindowPos(panel_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
}

bool TformTavolexDesignerMeldung::DesignerMenueAktiv() const { return ablauf_ && ablauf_->AnsichtOffen(); }

void TformTavolexDesignerMeldung::itemPopupDesignerSchliessenClick() {
    if (ablauf_) ablauf_->Schliessen();
}

bool TformTavolexDesignerMeldung::FormSichtbar() const { return Handle() && IsWindowVisible(Handle()); }

// ---------------------------------------------------------------- the view

LRESULT CALLBACK TformTavolexDesignerMeldung::AnsichtProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    auto* self = reinterpret_cast<TformTavolexDesignerMeldung*>(GetWindowLongPtrW(h, GWLP_USERDATA));
    try {
        if (self) switch (msg) {
                case WM_ERASEBKGND: {
                    RECT r;
                    GetClientRect(h, &r);
                    HBRUSH b = h == self->panel_ && self->panelPinsel_ ? self->panelPinsel_
                                                                        : GetSysColorBrush(COLOR_BTNFACE);
                    FillRect(reinterpret_cast<HDC>(wp), &r, b);
                    return 1;
                }
                case WM_COMMAND:
                    self->AnsichtBefehl(reinterpret_cast<HWND>(lp), HIWORD(wp));
                    return 0;
                case WM_CTLCOLORSTATIC:
                    if (reinterpret_cast<HWND>(lp) == self->label_) {
                        HDC dc = reinterpret_cast<HDC>(wp);
                        SetTextColor(dc, self->gespeichert_ ? RGB(0, 128, 0) : RGB(128, 0, 0));
                        SetBkMode(dc, TRANSPARENT);
                        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
                    }
                    break;
                case WM_SIZE:
                    if (h == self->panel_) self->AnsichtAnordnen();
                    break;
                case WM_SETCURSOR:
                    if (reinterpret_cast<HWND>(wp) == self->label_) {
                        SetCursor(LoadCursorW(nullptr, IDC_HAND));
                        return TRUE;
                    }
                    break;
            }
    } catch (...) {
    }
    return DefWindowProcW(h, msg, wp, lp);
}

void TformTavolexDesignerMeldung::AnsichtErstellen(HWND parent) {
    if (panel_) return;
    KlasseRegistrieren(kAnsichtKlasse, AnsichtProc);
    RECT k{};
    GetClientRect(parent, &k);
    auto neu = [&](HWND eltern, const wchar_t* name) {
        HWND h = CreateWindowExW(WS_EX_CONTROLPARENT, kAnsichtKlasse, name, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0,
                                 0, 10, 10, eltern, nullptr, GetModuleHandleW(nullptr), nullptr);
        SetWindowLongPtrW(h, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        return h;
    };
    panelPinsel_ = CreateSolidBrush(panelFarbe_);
    panel_ = CreateWindowExW(WS_EX_CONTROLPARENT, kAnsichtKlasse, L"panlMeldungsDesigner",
                             WS_CHILD | WS_CLIPCHILDREN, 0, 0, k.right, k.bottom, parent, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(panel_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    links_ = neu(panel_, L"panlLimks");
    splitter_.Create(panel_, splitterPos_, 0, kSplitterBreite, k.bottom, RGB(0, 0, 128));
    splitter_.OnMoved = [this](int pos) {
        splitterPos_ = pos;
        SplittDesignerMoved();
    };
    combo_ = CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, 0, 0,
                             kLinksBreite, 20 * 16 + 24, links_, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(combo_, WM_SETFONT, reinterpret_cast<WPARAM>(ui::DefaultFont()), FALSE);
    SendMessageW(combo_, CB_SETMINVISIBLE, 20, 0);
    grid_.Create(links_, 0, 24, kLinksBreite, 100);
    grid_.SetTitles(L"Eigenschaft", L"Wert");
    grid_.SetColWidth(0, 150);
    grid_.SetColWidth(1, 197);
    grid_.OnSelectCell = [this](int, int row) {
        const ZeilenEditor z =
            ZeilenEditorFuer(grid_.Key(row), ablauf_->Elemente, static_cast<size_t>(std::max(0, RecordIndex(NameVon(aktiv_)))),
                             host_ ? host_->Variablen(ablauf_->Makro()) : std::vector<std::wstring>{});
        if (!z.Waehlbar) {
            grid_.SetEditing(false);
            return false;
        }
        grid_.SetItemProp(row, z.Prop);
        if (!z.Typ.empty()) {
            zeilenTyp_ = z.Typ;
            zeilenListe_ = z.Prop.pickList;
        }
        zeilenWert_ = grid_.Value(row);
        grid_.SetEditing(true);
        return true;
    };
    grid_.OnValidate = [this](int col, int row, const std::wstring& key, const std::wstring& value) {
        EigenschaftUebernehmen(col, row, value, key);
    };
    grid_.OnKeyPress = [this](wchar_t& key) {
        const int row = grid_.Row();
        if (row < 0) return;
        const std::wstring text = grid_.EditText();
        if (host_ && !text.empty()) {
            const std::vector<std::wstring> v = host_->Variablen(ablauf_->Makro());
            if (std::find(v.begin(), v.end(), text) != v.end()) {
                key = 0;
                return;
            }
        }
        if (key == L'\r') {
            EigenschaftUebernehmen(1, row, grid_.EditText(), grid_.Key(row));
            key = 0;
        }
    };
    grid_.OnSetEditText = [this](int col, int row, const std::wstring& text) {
        if (laden_ || row != grid_.Row() || zeilenListe_.empty() || text == zeilenWert_) return;
        if (ui::PickListEntry(zeilenListe_, text)) EigenschaftUebernehmen(col, row, text, grid_.Key(row));
    };
    grid_.OnEditButtonClick = [this] { EditButtonClick(); };
    grid_.OnDrawCell = [this](HDC dc, int col, int row, const RECT& r) { return DrawCell(dc, col, row, r); };
    grid_.DrawsCell = [this](int col, int row) { return EigeneZelle(col, row); };
    unten_ = neu(links_, L"panlDesignerUnten");
    label_ = CreateWindowExW(0, L"STATIC", L"ungespeichert", WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_LEFT, 8, 10, 200,
                             16, unten_, nullptr, GetModuleHandleW(nullptr), nullptr);
    LOGFONTW lf{};
    GetObjectW(ui::DefaultFont(), sizeof(lf), &lf);
    lf.lfWeight = FW_BOLD;
    labelSchrift_ = CreateFontIndirectW(&lf);
    SendMessageW(label_, WM_SETFONT, reinterpret_cast<WPARAM>(labelSchrift_), FALSE);
    AnsichtAnordnen();
}

void TformTavolexDesignerMeldung::AnsichtAnordnen() {
    if (!panel_) return;
    RECT k{};
    GetClientRect(panel_, &k);
    const int links = std::clamp(splitterPos_, 0, std::max(0, static_cast<int>(k.right) - kSplitterBreite));
    MoveWindow(links_, 0, 0, links, k.bottom, TRUE);
    splitter_.Place(links, 0, kSplitterBreite, k.bottom);
    MoveWindow(combo_, 0, 0, links, 20 * 16 + 24, TRUE);
    RECT c{};
    GetWindowRect(combo_, &c);
    const int comboHoehe = c.bottom - c.top;
    const int gridHoehe = std::max(0, static_cast<int>(k.bottom) - comboHoehe - kUntenHoehe);
    if (grid_.Handle()) MoveWindow(grid_.Handle(), 0, comboHoehe, links, gridHoehe, TRUE);
    MoveWindow(unten_, 0, k.bottom - kUntenHoehe, links, kUntenHoehe, TRUE);
}

void TformTavolexDesignerMeldung::AnsichtBefehl(HWND quelle, int code) {
    if (quelle == combo_) {
        if (code == CBN_DROPDOWN) ElementeListen();
        if (code == CBN_SELCHANGE) {
            const int i = static_cast<int>(SendMessageW(combo_, CB_GETCURSEL, 0, 0));
            if (i < 0) return;
            const std::wstring text = FensterText(combo_);
            const std::wstring formName = ablauf_->Elemente.empty() ? std::wstring() : ablauf_->Elemente[0].Name;
            ElementAuswaehlen(text == formName ? Handle() : ElementControlSuchen(text));
        }
    } else if (quelle == label_ && (code == STN_CLICKED || code == STN_DBLCLK)) {
        ablauf_->MeldungSpeichern(L"");
    }
}

void TformTavolexDesignerMeldung::ElementeListen() {
    if (!combo_) return;
    std::vector<std::wstring> namen;
    for (const TMeldungsElement& e : ablauf_->Elemente)
        if (!e.Name.empty()) namen.push_back(e.Name);
    // The same names in the same order: the box already shows them.
    const int anzahl = static_cast<int>(SendMessageW(combo_, CB_GETCOUNT, 0, 0));
    if (namen == comboNamen_ && anzahl == static_cast<int>(namen.size())) return;
    SendMessageW(combo_, CB_RESETCONTENT, 0, 0);
    for (const std::wstring& n : namen) SendMessageW(combo_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(n.c_str()));
    comboNamen_ = std::move(namen);
}

void TformTavolexDesignerMeldung::SpeicherStatusAnzeigen(bool gespeichert) {
    gespeichert_ = gespeichert;
    if (!label_) return;
    SetWindowTextW(label_, gespeichert ? L"GESPEICHERT" : L"ungespeichert");
    InvalidateRect(label_, nullptr, TRUE);
}

void TformTavolexDesignerMeldung::AnsichtLeeren() {
    const bool vorher = laden_;
    laden_ = true;
    SetNodesVisible(false);
    if (combo_) SendMessageW(combo_, CB_RESETCONTENT, 0, 0);
    comboNamen_.clear();
    grid_.Clear();
    timerDesigner_.SetEnabled(false);
    if (Handle()) ShowWindow(Handle(), SW_HIDE);
    VorratLeeren();
    aktiv_ = Handle();
    laden_ = vorher;
}

POINT TformTavolexDesignerMeldung::DesignerPunkt() const {
    POINT p{splitter_.Handle() ? splitter_.Position() + kSplitterBreite : splitterPos_ + kSplitterBreite, 0};
    if (panel_) ClientToScreen(panel_, &p);
    const Punkt d = DesignerPosition(p.x, p.y);
    return {d.x, d.y};
}

void TformTavolexDesignerMeldung::Zeigen() {
    ShowWindow(Handle(), SW_SHOWNOACTIVATE);
    SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TformTavolexDesignerMeldung::FormPlatzieren() {
    if (!Handle()) return;
    const POINT p = DesignerPunkt();
    const RECT r = FensterRechteck(Handle());
    if (r.left != p.x || r.top != p.y)
        SetWindowPos(Handle(), nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TformTavolexDesignerMeldung::timerDesignerTimer() {
    if (!FormSichtbar()) return;
    FormPlatzieren();
    timerDesigner_.SetEnabled(true);
}

void TformTavolexDesignerMeldung::SplittDesignerMoved() {
    AnsichtAnordnen();
    FormPlatzieren();
    if (nodeElement_ == Handle()) PositionNodes(Handle());
}

// ---------------------------------------------------------------- nodes

LRESULT CALLBACK TformTavolexDesignerMeldung::NodeProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    TformTavolexDesignerMeldung* self = gDesigner;
    const int i = static_cast<int>(reinterpret_cast<INT_PTR>(GetPropW(h, kNodeIndexProp))) - 1;
    try {
        switch (msg) {
            case WM_ERASEBKGND: {
                RECT r;
                GetClientRect(h, &r);
                HBRUSH b = CreateSolidBrush(kNodeFarbe);
                FillRect(reinterpret_cast<HDC>(wp), &r, b);
                DeleteObject(b);
                return 1;
            }
            case WM_SETCURSOR: {
                static const LPCWSTR kZeiger[] = {IDC_SIZENWSE, IDC_SIZENS, IDC_SIZENESW, IDC_SIZEWE,
                                                  IDC_SIZENWSE, IDC_SIZENS, IDC_SIZENESW, IDC_SIZEWE};
                if (i >= 0 && i < 8) SetCursor(LoadCursorW(nullptr, kZeiger[i]));
                return TRUE;
            }
            case WM_LBUTTONDOWN:
            case WM_RBUTTONDOWN:
            case WM_MBUTTONDOWN:
                if (self) self->NodeMouseDown(i);
                return 0;
            case WM_MOUSEMOVE:
                if (self) self->NodeMouseMove(i);
                return 0;
            case WM_LBUTTONUP:
            case WM_RBUTTONUP:
            case WM_MBUTTONUP:
                if (self) self->NodeMouseUp(i);
                return 0;
            case WM_NCDESTROY: RemovePropW(h, kNodeIndexProp); break;
        }
    } catch (...) {
    }
    return DefWindowProcW(h, msg, wp, lp);
}

void TformTavolexDesignerMeldung::CreateNodes() {
    KlasseRegistrieren(kNodeKlasse, NodeProc);
    for (int i = 0; i < 8; ++i) {
        const std::wstring name = L"Node" + std::to_wstring(i);
        HWND n = CreateWindowExW(0, kNodeKlasse, name.c_str(), WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 5, 5, Handle(),
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
        SetPropW(n, kNodeIndexProp, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(i + 1)));
        nodes_[static_cast<size_t>(i)] = n;
    }
}

void TformTavolexDesignerMeldung::PositionNodes(HWND control) {
    if (!control || !Handle()) return;
    nodeElement_ = nullptr;
    std::array<Punkt, 8> punkte;
    HWND eltern;
    if (control == Handle()) {
        if (!panel_) return;
        const RECT r = FensterRechteck(Handle());
        POINT ecke{splitter_.Position() + kSplitterBreite, 0};
        const Punkt d = DesignerPosition(ecke.x, ecke.y);
        punkte = FormNodes(d, r.right - r.left, r.bottom - r.top);
        eltern = panel_;
    } else {
        punkte = ControlNodes(LageIn(control));
        // From the container's client area into the control's own.
        HWND container = GetParent(control);
        for (Punkt& p : punkte) {
            POINT q{p.x, p.y};
            MapWindowPoints(container, control, &q, 1);
            p = {q.x, q.y};
        }
        eltern = control;
    }
    for (HWND n : nodes_)
        if (GetParent(n) != eltern) SetParent(n, eltern);
    HDWP lage = BeginDeferWindowPos(8);
    for (size_t i = 0; i < 8 && lage; ++i)
        lage = DeferWindowPos(lage, nodes_[i], HWND_TOP, punkte[i].x, punkte[i].y, 5, 5, SWP_NOACTIVATE);
    if (lage) EndDeferWindowPos(lage);
    nodeElement_ = control;
    SetNodesVisible(true);
}

void TformTavolexDesignerMeldung::SetNodesVisible(bool sichtbar) {
    for (HWND n : nodes_) {
        if (!n) continue;
        if (sichtbar) {
            if (!(GetWindowLongPtrW(n, GWL_STYLE) & WS_VISIBLE)) ShowWindow(n, SW_SHOWNA);
        } else {
            ShowWindow(n, SW_HIDE);
            if (GetParent(n) != Handle()) SetParent(n, Handle());
        }
    }
    if (!sichtbar) nodeElement_ = nullptr;
}

void TformTavolexDesignerMeldung::NodeMouseDown(int node) {
    if (node < 0 || node > 7) return;
    nodeZiehen_ = true;
    SetCapture(nodes_[static_cast<size_t>(node)]);
    mausPosition_ = Cursor();
}

void TformTavolexDesignerMeldung::NodeMouseMove(int node) {
    if (!nodeZiehen_ || node < 0 || node > 7) return;
    const POINT p = Cursor();
    if (p.x == mausPosition_.x && p.y == mausPosition_.y) return;
    HWND element = nodeElement_;
    if (!element) return;
    const int dx = p.x - mausPosition_.x, dy = p.y - mausPosition_.y;
    mausPosition_ = p;
    if (element == Handle()) {
        const RECT r = FensterRechteck(element);
        const ui::Bounds b = NodeGezogen({r.left, r.top, r.right - r.left, r.bottom - r.top}, node, dx, dy, true);
        SetWindowPos(element, nullptr, b.x, b.y, b.w, b.h, SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        const ui::Bounds b = NodeGezogen(LageIn(element), node, dx, dy, false);
        SetWindowPos(element, nullptr, b.x, b.y, b.w, b.h, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ElementEigenschaftenAnzeigen(element, true, false);
    PositionNodes(element);
}

void TformTavolexDesignerMeldung::NodeMouseUp(int) {
    if (!nodeZiehen_) return;
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    ReleaseCapture();
    nodeZiehen_ = false;
}

// ---------------------------------------------------------------- elements

TformTavolexDesignerMeldung::Steuerung* TformTavolexDesignerMeldung::SteuerungVon(HWND control) {
    for (Steuerung& s : steuerungen_)
        if (s.Fenster && (s.Fenster->Hwnd == control || (s.Fenster->Innen && s.Fenster->Innen == control))) return &s;
    return nullptr;
}

const TformTavolexDesignerMeldung::Steuerung* TformTavolexDesignerMeldung::SteuerungVon(HWND control) const {
    return const_cast<TformTavolexDesignerMeldung*>(this)->SteuerungVon(control);
}

int TformTavolexDesignerMeldung::RecordIndex(const std::wstring& name) const {
    if (!ablauf_) return -1;
    const TElementArray& e = ablauf_->Elemente;
    for (size_t i = 0; i < e.size(); ++i)
        if (e[i].Name == name) return static_cast<int>(i);
    return -1;
}

std::wstring TformTavolexDesignerMeldung::NameVon(HWND control) const {
    if (control && control == Handle()) return ablauf_ && !ablauf_->Elemente.empty() ? ablauf_->Elemente[0].Name : L"";
    const Steuerung* s = SteuerungVon(control);
    return s ? s->Name : std::wstring();
}

HWND TformTavolexDesignerMeldung::ElementControlSuchen(const std::wstring& name) const {
    const int i = RecordIndex(name);
    if (i <= 0) return Handle();
    for (const Steuerung& s : steuerungen_)
        if (!s.Geloescht && s.Name == name && s.Fenster) return s.Fenster->Hwnd;
    return Handle();
}

HWND TformTavolexDesignerMeldung::Container(HWND control) const {
    return control == Handle() ? nullptr : GetParent(control);
}

std::wstring TformTavolexDesignerMeldung::ContainerName(HWND control) const {
    HWND c = Container(control);
    return c ? NameVon(c) : std::wstring();
}

// The mouse input of an element's windows goes to the designer; the handler's data is the element's control.
LRESULT TformTavolexDesignerMeldung::ElementProc(const ui::ProcMessage& m) {
    TformTavolexDesignerMeldung* self = gDesigner;
    HWND element = static_cast<HWND>(m.data);
    try {
        switch (m.msg) {
            case WM_LBUTTONDOWN:
            case WM_RBUTTONDOWN:
            case WM_MBUTTONDOWN:
            case WM_LBUTTONDBLCLK:
            case WM_RBUTTONDBLCLK:
            case WM_MBUTTONDBLCLK:
                if (self) self->ControlMouseDown(element);
                return 0;
            case WM_MOUSEMOVE:
                if (self) self->ControlMouseMove(element);
                return 0;
            case WM_LBUTTONUP:
            case WM_MBUTTONUP:
                if (self) self->ControlMouseUp(element);
                return 0;
            case WM_RBUTTONUP:
                if (self) {
                    self->ControlMouseUp(element);
                    self->popup_.ShowAtCursor(self->Handle());
                }
                return 0;
            case WM_CONTEXTMENU: return 0;
            case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
            case WM_SETCURSOR:
                SetCursor(LoadCursorW(nullptr, IDC_ARROW));
                return TRUE;
        }
    } catch (...) {
    }
    return m.CallNext();
}

void TformTavolexDesignerMeldung::MausUmleiten(HWND control) {
    // A window redirected before (a control taken over by the next message) keeps its place.
    const auto umleiten = [control](HWND h) { ui::ReplaceProc(h, ElementProc, control); };
    umleiten(control);
    // The edit field of a combo box, the label of a label element, the picture of an image.
    for (HWND kind = GetWindow(control, GW_CHILD); kind; kind = GetWindow(kind, GW_HWNDNEXT))
        if (!SteuerungVon(kind) && std::find(nodes_.begin(), nodes_.end(), kind) == nodes_.end()) umleiten(kind);
}

TformTavolexDesignerMeldung::Steuerung* TformTavolexDesignerMeldung::ControlErstellen(ElementArt art, HWND parent,
                                                                                      const std::wstring& name,
                                                                                      const TMeldungsElement* e) {
    // Making a window costs far more than applying a record to one the last message left.
    if (e) {
        const auto frei = std::find_if(vorrat_.begin(), vorrat_.end(), [&](const Steuerung& v) {
            return v.Fenster && v.Fenster->Art == art && IsWindow(v.Fenster->Hwnd);
        });
        if (frei != vorrat_.end()) {
            // After the last control built into the same parent, as a new window would come; the first
            // after the label or picture of an element that holds one.
            HWND nach = nullptr;
            for (auto it = steuerungen_.rbegin(); it != steuerungen_.rend() && !nach; ++it)
                if (it->Fenster && GetParent(it->Fenster->Hwnd) == parent) nach = it->Fenster->Hwnd;
            if (!nach)
                if (const Steuerung* c = SteuerungVon(parent)) nach = c->Fenster->Innen;
            Steuerung& s = steuerungen_.emplace_back();
            s.Name = name;
            s.Fenster = std::move(frei->Fenster);
            vorrat_.erase(frei);
            // Its mouse input goes to the designer already.
            ElementWiederverwenden(*s.Fenster, parent, nach, *e);
            return &s;
        }
    }
    std::unique_ptr<ElementFenster> f = ElementErstellen(art, parent, 0, e);
    if (!f) return nullptr;
    Steuerung& s = steuerungen_.emplace_back();
    s.Name = name;
    s.Fenster = std::move(f);
    MausUmleiten(s.Fenster->Hwnd);
    return &s;
}

void TformTavolexDesignerMeldung::VorratLeeren() {
    // The innermost first: a container's window takes its children with it.
    for (auto it = vorrat_.rbegin(); it != vorrat_.rend(); ++it)
        if (it->Fenster && IsWindow(it->Fenster->Hwnd)) DestroyWindow(it->Fenster->Hwnd);
    vorrat_.clear();
}

void TformTavolexDesignerMeldung::ControlsFreigeben() {
    ControlsAbgeben(true);
}

void TformTavolexDesignerMeldung::ControlsWeitergeben() {
    // What is built next redraws the form once, when it is done.
    ControlsAbgeben(false);
}

void TformTavolexDesignerMeldung::ControlsAbgeben(bool verbergen) {
    SetNodesVisible(false);
    ReleaseCapture();
    ziehen_ = nodeZiehen_ = false;
    // The form stays where it is: what follows either builds the next message into it or hides it.
    HWND h = Handle();
    if (verbergen) SendMessageW(h, WM_SETREDRAW, FALSE, 0);
    // Kept for the next message.
    for (Steuerung& s : steuerungen_) {
        if (!s.Fenster || !IsWindow(s.Fenster->Hwnd)) continue;
        if (verbergen)
            SetWindowPos(s.Fenster->Hwnd, nullptr, 0, 0, 0, 0,
                         SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
        vorrat_.push_back(std::move(s));
    }
    steuerungen_.clear();
    if (verbergen) {
        SendMessageW(h, WM_SETREDRAW, TRUE, 0);
        if (IsWindowVisible(h)) RedrawWindow(h, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
    aktiv_ = h;
}

void TformTavolexDesignerMeldung::ControlMouseDown(HWND control) {
    ziehen_ = true;
    SetCapture(control);
    ElementAuswaehlen(control);
}

void TformTavolexDesignerMeldung::ControlMouseMove(HWND control) {
    if (!ziehen_ || control == Handle()) return;
    const POINT p = Cursor();
    if (p.x == mausPosition_.x && p.y == mausPosition_.y) return;
    SetCursor(LoadCursorW(nullptr, IDC_SIZEALL));
    const ui::Bounds b = LageIn(control);
    SetWindowPos(control, nullptr, b.x + p.x - mausPosition_.x, b.y + p.y - mausPosition_.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    mausPosition_ = p;
    PositionNodes(control);
    ElementEigenschaftenAnzeigen(control, true, false);
}

void TformTavolexDesignerMeldung::ControlMouseUp(HWND control) {
    if (!ziehen_) return;
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    ReleaseCapture();
    ziehen_ = false;
    ElementEigenschaftenAnzeigen(control, false, false);
}

void TformTavolexDesignerMeldung::FormMouseDown() {
    SetNodesVisible(false);
    aktiv_ = Handle();
    ElementEigenschaftenAnzeigen(Handle(), false, false);
    ziehen_ = true;
    SetCapture(Handle());
    ElementAuswaehlen(Handle());
}

void TformTavolexDesignerMeldung::ElementAuswaehlen(HWND control) {
    if (!control || !IsWindow(control)) return;
    mausPosition_ = Cursor();
    aktiv_ = control;
    PositionNodes(control);
    ElementEigenschaftenAnzeigen(control, false, false);
}

void TformTavolexDesignerMeldung::PopupDesignerPopup() {
    popupPosition_ = Cursor();
    const bool sichtbar = FormSichtbar();
    popup_.SetEnabled(L"itemPopupDesignerElementLoeschen", sichtbar && aktiv_ && aktiv_ != Handle());
}

void TformTavolexDesignerMeldung::ElementEinfuegen(ElementArt art) {
    if (!FormSichtbar() || !ablauf_) return;
    HWND container = aktiv_ && IsWindow(aktiv_) ? aktiv_ : Handle();
    TElementArray& elemente = ablauf_->Elemente;
    const std::wstring name = NeuerElementName(elemente, art, [this](std::wstring_view n) {
        for (const Steuerung& s : steuerungen_)
            if (common::GleichOhneGrossKlein(s.Name, n)) return true;
        return !ablauf_->Elemente.empty() && common::GleichOhneGrossKlein(ablauf_->Elemente[0].Name, n);
    });
    Steuerung* s = ControlErstellen(art, container, name);
    if (!s) return;
    POINT p = popupPosition_;
    ScreenToClient(container, &p);
    const NeuesElement* groesse = std::find_if(std::begin(kNeu), std::end(kNeu),
                                               [&](const NeuesElement& n) { return n.Art == art; });

    // What a new control has: its container's font, anchors left and top, no alignment.
    TMeldungsElement e;
    const int c = RecordIndex(NameVon(container));
    if (c >= 0) {
        const TMeldungsElement& k = elemente[static_cast<size_t>(c)];
        e.Schriftart = k.Schriftart;
        e.SchriftFarbe = k.SchriftFarbe;
        e.SchriftGroesse = k.SchriftGroesse;
        e.SchriftFett = k.SchriftFett;
        e.SchriftKursiv = k.SchriftKursiv;
        e.SchriftUnterstrichen = k.SchriftUnterstrichen;
        e.SchriftDurchgestrichen = k.SchriftDurchgestrichen;
    }
    e.Name = name;
    e.Klasse = KlassenWortVon(art);
    e.Kontainer = NameVon(container);
    e.Position = L"Ohne";
    e.AnkerLinks = e.AnkerOben = true;
    e.X = p.x;
    e.Y = p.y;
    e.Breite = groesse->Breite;
    e.Hoehe = groesse->Hoehe;
    switch (art) {
        case ElementArt::Panel:
            e.Text = name;
            e.Farbe = kButtonFace;
            e.KanteAussen = L"Erhoben";
            e.KanteInnen = L"Ohne";
            e.KantenBreite = 1;
            break;
        case ElementArt::Label:
        case ElementArt::Image: e.Text = art == ElementArt::Label ? name : L""; e.Farbe = kButtonFace; break;
        case ElementArt::Edit:
        case ElementArt::Memo:
        case ElementArt::ComboBox:
        case ElementArt::ListBox:
            e.Farbe = kWindowFarbe;
            if (art == ElementArt::ListBox) e.Items = name;
            else e.Text = name;
            e.ItemIndex = -1;
            break;
        case ElementArt::CheckBox:
        case ElementArt::RadioButton: e.Text = name; e.Farbe = kButtonFace; break;
        default: e.Text = name; break;
    }
    int tab = 0;
    for (const TMeldungsElement& x : elemente)
        if (x.Kontainer == e.Kontainer && &x != &elemente[0]) ++tab;
    e.TabIndex = tab;
    elemente.push_back(e);
    ControlSetzen(*s, elemente.back());
    aktiv_ = s->Fenster->Hwnd;
    PositionNodes(aktiv_);
    ElementEigenschaftenAnzeigen(aktiv_, false, false);
}

void TformTavolexDesignerMeldung::itemPopupDesignerElementLoeschenClick() {
    if (!FormSichtbar() || !aktiv_ || aktiv_ == Handle() || !ablauf_) return;
    Steuerung* s = SteuerungVon(aktiv_);
    if (!s) return;
    laden_ = true;
    HWND control = s->Fenster->Hwnd;
    HWND container = GetParent(control);
    aktiv_ = SteuerungVon(container) || container == Handle() ? container : Handle();
    grid_.Clear();
    SetNodesVisible(false);
    // The elements inside go with their container: their records would place them on the form at
    // the next opening.
    TElementArray& elemente = ablauf_->Elemente;
    const int index = RecordIndex(s->Name);
    if (index > 0) {
        const std::vector<size_t> weg = ElementMitInhalt(elemente, static_cast<size_t>(index));
        for (size_t w : weg)
            for (Steuerung& x : steuerungen_)
                if (x.Name == elemente[w].Name && x.Fenster) x.Geloescht = true;
        for (auto it = weg.rbegin(); it != weg.rend(); ++it)
            elemente.erase(elemente.begin() + static_cast<std::ptrdiff_t>(*it));
    }
    s->Geloescht = true;
    ShowWindow(control, SW_HIDE);
    laden_ = false;
    if (aktiv_ != Handle()) PositionNodes(aktiv_);
    ElementEigenschaftenAnzeigen(aktiv_, false, false);
}

// ---------------------------------------------------------------- records and rows

void TformTavolexDesignerMeldung::RecordAuffrischen(TMeldungsElement& e, HWND control, bool newMessage) {
    if (control == Handle()) {
        HWND h = Handle();
        e.Klasse = std::wstring(kDesignerFormKlasse);
        e.Kontainer.clear();
        const RECT r = NormalRechteck(h);
        e.Breite = r.right - r.left;
        e.Hoehe = r.bottom - r.top;
        e.Text = FensterText(h);
        e.RahmenStil = FormRahmenWort(h);
        const DWORD stil = static_cast<DWORD>(GetWindowLongPtrW(h, GWL_STYLE));
        e.IconSys = (stil & WS_SYSMENU) != 0;
        e.IconMin = (stil & WS_MINIMIZEBOX) != 0;
        e.IconMax = (stil & WS_MAXIMIZEBOX) != 0;
        const bool oben = (GetWindowLongPtrW(h, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
        e.FormStil = oben ? L"Vordergrund" : L"Normal";
        e.FensterStatus = IsIconic(h) ? L"Minimiert" : IsZoomed(h) ? L"Maximiert" : L"Normal";
        if (newMessage) {
            e.AnkerLinks = e.AnkerOben = true;
            e.AnkerRechts = e.AnkerUnten = false;
            e.X = e.Y = 0;
        }
        return;
    }
    if (const Steuerung* s = SteuerungVon(control))
        ElementDatenAktualisieren(*s->Fenster, e, ContainerName(control));
    e.Klasse = KlassenWortVon(SteuerungVon(control)->Fenster->Art);
}

void TformTavolexDesignerMeldung::ZeilenSetzen(const TMeldungsElement& e, ElementArt art) {
    for (std::wstring_view k : ZeilenSchluessel(art)) {
        const common::ElementSchluessel* s = common::SchluesselSuchen(k);
        grid_.AddRow(std::wstring(k), s ? common::FeldText(e, *s) : std::wstring());
    }
}

void TformTavolexDesignerMeldung::ElementEigenschaftenAnzeigen(HWND control, bool onlyBounds, bool newMessage) {
    if (!FormSichtbar() || !control || !ablauf_) return;
    if (!malenAufschieben_) UpdateWindow(Handle());
    const bool vorher = laden_;
    laden_ = true;
    if (grid_.Handle()) SendMessageW(grid_.Handle(), WM_SETREDRAW, FALSE, 0);
    if (!onlyBounds) grid_.Clear();
    TElementArray& elemente = ablauf_->Elemente;
    const std::wstring name = NameVon(control);
    int i = RecordIndex(name);
    if (i < 0) {
        elemente.emplace_back().Name = name;
        i = static_cast<int>(elemente.size()) - 1;
    }
    TMeldungsElement& e = elemente[static_cast<size_t>(i)];
    const bool form = control == Handle();
    const Steuerung* s = form ? nullptr : SteuerungVon(control);
    const ElementArt art = form ? ElementArt::Formular : s ? s->Fenster->Art : ElementArt::Button;
    if (!onlyBounds) {
        RecordAuffrischen(e, control, newMessage);
        ZeilenSetzen(e, art);
    }
    if (form) {
        const RECT r = FensterRechteck(Handle());
        e.Breite = r.right - r.left;
        e.Hoehe = r.bottom - r.top;
    } else {
        const ui::Bounds b = LageIn(control);
        e.X = b.x;
        e.Y = b.y;
        e.Breite = b.w;
        e.Hoehe = b.h;
    }
    grid_.SetValueOf(L"X", std::to_wstring(e.X));
    grid_.SetValueOf(L"Y", std::to_wstring(e.Y));
    grid_.SetValueOf(L"Breite", std::to_wstring(e.Breite));
    grid_.SetValueOf(L"Hoehe", std::to_wstring(e.Hoehe));
    if (!onlyBounds) {
        ElementeListen();
        SendMessageW(combo_, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name.c_str()));
    }
    if (grid_.Handle()) {
        SendMessageW(grid_.Handle(), WM_SETREDRAW, TRUE, 0);
        grid_.Redraw();
    }
    laden_ = vorher;
}

void TformTavolexDesignerMeldung::FormularSetzen(const TMeldungsElement& e) {
    HWND h = Handle();
    if (!h) return;
    if (FensterText(h) != e.Text) SetWindowTextW(h, e.Text.c_str());
    const bool rahmen = FormRahmenSetzen(h, e.RahmenStil, e.IconSys, e.IconMin, e.IconMax);
    const DWORD ex = static_cast<DWORD>(GetWindowLongPtrW(h, GWL_EXSTYLE));
    HWND z = nullptr;
    if (e.FormStil == L"Vordergrund") z = HWND_TOPMOST;
    if (e.FormStil == L"Normal" && (ex & WS_EX_TOPMOST)) z = HWND_NOTOPMOST;
    const RECT r = FensterRechteck(h);
    if (z || rahmen || r.right - r.left != e.Breite || r.bottom - r.top != e.Hoehe)
        SetWindowPos(h, z, 0, 0, e.Breite, e.Hoehe,
                     SWP_NOMOVE | SWP_NOACTIVATE | (rahmen ? SWP_FRAMECHANGED : 0) | (z ? 0 : SWP_NOZORDER));

    const COLORREF farbe = FarbeAus(e.Farbe);
    if (!formPinsel_ || farbe != formFarbe_) {
        if (formPinsel_) DeleteObject(formPinsel_);
        formFarbe_ = farbe;
        formPinsel_ = CreateSolidBrush(farbe);
    }
    const Durchsicht d = DurchsichtAus(e.Durchsichtigkeit);
    const bool schluessel = FarbSchluesselAus(e.TransparenteFarbe).has_value();
    if (d.Ein || schluessel || (ex & WS_EX_LAYERED))
        interpreter::FensterTransparenzSetzen(h, static_cast<COLORREF>(e.TransparenteFarbe), 255 - d.Alpha, d.Ein,
                                              schluessel);
    InvalidateRect(h, nullptr, TRUE);
}

void TformTavolexDesignerMeldung::Ausrichten(HWND container) {
    if (!container || !ablauf_) return;
    const std::wstring name = NameVon(container);
    std::vector<ui::Aligned> liste;
    std::vector<ElementFenster*> welche;
    for (const TMeldungsElement& e : ablauf_->Elemente) {
        if (e.Kontainer != name || &e == &ablauf_->Elemente[0]) continue;
        const std::optional<ui::Align> a = AusrichtungAus(e.Position);
        if (!a || *a == ui::Align::None) continue;
        for (Steuerung& s : steuerungen_)
            if (!s.Geloescht && s.Name == e.Name && s.Fenster && GetParent(s.Fenster->Hwnd) == container) {
                liste.push_back({*a, LageIn(s.Fenster->Hwnd)});
                welche.push_back(s.Fenster.get());
            }
    }
    if (liste.empty()) return;
    const SIZE k = InnenGroesse(container);
    const Steuerung* c = SteuerungVon(container);
    const int kante = c ? c->Fenster->Kanten : 0;
    ui::AlignWithin({kante, kante, k.cx - 2 * kante, k.cy - 2 * kante}, liste.data(), static_cast<int>(liste.size()));
    for (size_t j = 0; j < liste.size(); ++j) ElementLageSetzen(*welche[j], liste[j].bounds);
}

void TformTavolexDesignerMeldung::ControlSetzen(Steuerung& s, TMeldungsElement& e) {
    HWND parent = ElementControlSuchen(e.Kontainer);
    // A container inside the element itself would take it out of the form.
    for (HWND p = parent; p && p != Handle(); p = GetParent(p))
        if (p == s.Fenster->Hwnd) parent = Handle();
    ElementWerte werte;
    // The designer shows what is stored: a memo its own text, an image only its file.
    if (s.Fenster->Art == ElementArt::Memo) werte.MemoText = e.Text;
    if (s.Fenster->Art == ElementArt::Image) {
        werte.Bild = interpreter::Pixelbild{};
        const std::wstring makroPfad = ablauf_ ? ablauf_->MakroPfad() : std::wstring();
        if (!e.Datei.empty()) {
            interpreter::Platform& p = interpreter::ActivePlatform();
            const std::wstring pfad = interpreter::DateiPfadAufloesen(p.Dateien(), {interpreter::Prg().Dirs.Programm, interpreter::Prg().Dirs.Temp}, e.Datei, makroPfad, true, false,
                                                                      std::wstring());
            if (!pfad.empty() && p.FileExists(pfad))
                if (auto bild = interpreter::BildLaden(pfad)) werte.Bild = std::move(*bild);
        }
    }
    const HWND vorher = s.Fenster->Hwnd;
    ElementEigenschaftenSetzen(*s.Fenster, e, parent, werte);
    // A combo box whose style changed is a new window.
    if (s.Fenster->Hwnd != vorher) MausUmleiten(s.Fenster->Hwnd);
    Ausrichten(GetParent(s.Fenster->Hwnd));
}

void TformTavolexDesignerMeldung::ElementEigenschaftenUebernehmen(HWND control) {
    if (!FormSichtbar() || !control || !ablauf_) return;
    SpeicherStatusAnzeigen(false);
    const int i = RecordIndex(NameVon(control));
    if (i < 0) return;
    const bool vorher = laden_;
    laden_ = true;
    TElementArray& elemente = ablauf_->Elemente;
    TMeldungsElement& e = elemente[static_cast<size_t>(i)];
    const bool form = control == Handle();
    Steuerung* s = form ? nullptr : SteuerungVon(control);
    const ElementArt art = form ? ElementArt::Formular : s ? s->Fenster->Art : ElementArt::Button;
    const std::wstring alterName = e.Name;
    for (std::wstring_view k : ZeilenSchluessel(art)) {
        if (k == L"Klasse") continue;
        const int row = grid_.FindRow(std::wstring(k));
        if (row < 0) continue;
        const std::wstring wert = grid_.Value(row);
        if (k == L"Kontainer") {
            if (form) continue;
            // Only an element of the list, and none inside this one.
            const int ziel = RecordIndex(wert);
            if (ziel >= 0 && ziel != i && !LiegtIn(elemente, wert, e.Name)) e.Kontainer = wert;
            else grid_.SetValue(row, e.Kontainer);
            continue;
        }
        const common::ElementSchluessel* sk = common::SchluesselSuchen(k);
        if (sk) common::FeldSetzen(e, *sk, wert);
    }
    if (e.Name != alterName) {
        if (s) s->Name = e.Name;
        for (TMeldungsElement& x : elemente)
            if (&x != &e && x.Kontainer == alterName) x.Kontainer = e.Name;
    }
    if (form) {
        FormularSetzen(e);
        Ausrichten(Handle());
    } else if (s) {
        ControlSetzen(*s, e);
        control = s->Fenster->Hwnd;
        if (aktiv_ != control && aktiv_ && !IsWindow(aktiv_)) aktiv_ = control;
    }
    laden_ = vorher;
    PositionNodes(control);
}

void TformTavolexDesignerMeldung::EigenschaftUebernehmen(int col, int row, const std::wstring& wert,
                                                         const std::wstring& key) {
    (void)key;
    if (laden_) return;
    const std::optional<std::wstring> gueltig = WertPruefen(zeilenTyp_, zeilenListe_, wert);
    if (gueltig) {
        zeilenWert_ = *gueltig;
        laden_ = true;
        if (grid_.Value(row) != *gueltig) grid_.SetValue(row, *gueltig);
        laden_ = false;
        ElementEigenschaftenUebernehmen(aktiv_);
        // Values that only the control decides (a Durchsichtigkeit's low byte) are listed as applied.
        if (aktiv_ == Handle() || SteuerungVon(aktiv_)) {
            const int i = RecordIndex(NameVon(aktiv_));
            if (i >= 0) {
                laden_ = true;
                TMeldungsElement& e = ablauf_->Elemente[static_cast<size_t>(i)];
                if (grid_.Key(row) == L"Durchsichtigkeit") {
                    e.Durchsichtigkeit = 255 - DurchsichtAus(e.Durchsichtigkeit).Alpha;
                    grid_.SetValue(row, std::to_wstring(e.Durchsichtigkeit));
                    zeilenWert_ = grid_.Value(row);
                }
                laden_ = false;
            }
        }
    } else {
        (void)col;
        laden_ = true;
        grid_.SetValue(row, zeilenWert_);
        laden_ = false;
    }
}

void TformTavolexDesignerMeldung::EditButtonClick() {
    const int row = grid_.Row();
    if (row < 0 || !ablauf_) return;
    const std::wstring key = grid_.Key(row);
    const int i = RecordIndex(NameVon(aktiv_));
    if (i < 0) return;
    if (key == L"Name") {
        const std::optional<std::wstring> name = ablauf_->Umbenennen(static_cast<size_t>(i));
        if (!name) return;
        laden_ = true;
        grid_.SetValue(row, *name);
        laden_ = false;
        ElementEigenschaftenUebernehmen(aktiv_);
        ElementeListen();
        SendMessageW(combo_, CB_SETCURSEL, 0, 0);
        return;
    }
    if (key == L"Schriftart") {
        const TMeldungsElement& e = ablauf_->Elemente[static_cast<size_t>(i)];
        SchriftWahl alt{e.Schriftart, e.SchriftFarbe, e.SchriftGroesse, e.SchriftFett, e.SchriftKursiv,
                        e.SchriftUnterstrichen, e.SchriftDurchgestrichen};
        alt.Name = grid_.Value(row);
        const std::optional<SchriftWahl> neu = dienste_.SchriftWaehlen ? dienste_.SchriftWaehlen(alt) : std::nullopt;
        if (!neu) return;
        laden_ = true;
        grid_.SetValueOf(L"Schriftart", neu->Name);
        grid_.SetValueOf(L"SchriftFarbe", std::to_wstring(neu->Farbe));
        grid_.SetValueOf(L"SchriftGroesse", std::to_wstring(neu->Groesse));
        grid_.SetValueOf(L"SchriftFett", JaNein(neu->Fett));
        grid_.SetValueOf(L"SchriftKursiv", JaNein(neu->Kursiv));
        grid_.SetValueOf(L"SchriftUnterstrichen", JaNein(neu->Unterstrichen));
        grid_.SetValueOf(L"SchriftDurchgestrichen", JaNein(neu->Durchgestrichen));
        laden_ = false;
        ElementEigenschaftenUebernehmen(aktiv_);
        return;
    }
    if (key == L"SchriftFarbe" || key == L"Farbe") {
        const std::optional<int32_t> alt = common::GanzzahlLesen(grid_.Value(row));
        const std::optional<int32_t> neu = dienste_.FarbeWaehlen ? dienste_.FarbeWaehlen(alt.value_or(0)) : std::nullopt;
        if (!neu) return;
        laden_ = true;
        grid_.SetValue(row, std::to_wstring(*neu));
        laden_ = false;
        ElementEigenschaftenUebernehmen(aktiv_);
        return;
    }
    if (key == L"Text" || key == L"Items") {
        if (!dienste_.TextEingeben) return;
        const std::optional<std::wstring> neu =
            dienste_.TextEingeben(grid_.Value(row), host_ ? host_->Variablen(ablauf_->Makro()) : std::vector<std::wstring>{});
        if (!neu) return;
        laden_ = true;
        grid_.SetValue(row, *neu);
        laden_ = false;
        EigenschaftUebernehmen(1, row, grid_.Value(row), key);
    }
}

bool TformTavolexDesignerMeldung::EigeneZelle(int col, int row) const {
    const std::wstring& key = grid_.Key(row);
    return (col == 0 && key == L"Aktion") || (col == 1 && (key == L"SchriftFarbe" || key == L"Farbe"));
}

bool TformTavolexDesignerMeldung::DrawCell(HDC dc, int col, int row, const RECT& rect) {
    const std::wstring key = grid_.Key(row);
    if (col == 0 && key == L"Aktion") {
        HBRUSH b = CreateSolidBrush(grid_.Color());
        FillRect(dc, &rect, b);
        DeleteObject(b);
        SetBkMode(dc, TRANSPARENT);
        const wchar_t text[] = L"Aktion (bei Mausklick)";
        TextOutW(dc, rect.left + 2, rect.top + 2, text, static_cast<int>(std::size(text) - 1));
        return true;
    }
    if (col == 1 && (key == L"SchriftFarbe" || key == L"Farbe")) {
        HBRUSH b = CreateSolidBrush(grid_.Color());
        FillRect(dc, &rect, b);
        DeleteObject(b);
        const std::wstring wert = grid_.Value(row);
        HBRUSH f = CreateSolidBrush(FarbeAus(common::GanzzahlLesen(wert).value_or(0)));
        RECT feld{rect.left, rect.top, std::min(rect.left + 15, rect.right), rect.bottom};
        FillRect(dc, &feld, f);
        DeleteObject(f);
        SetBkMode(dc, TRANSPARENT);
        TextOutW(dc, rect.left + 17, rect.top + 2, wert.c_str(), static_cast<int>(wert.size()));
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- whole messages

void TformTavolexDesignerMeldung::NeuesFormular(TElementArray& elemente, const std::wstring& name) {
    HWND h = Handle();
    laden_ = true;
    SetNodesVisible(false);
    VorratLeeren();
    grid_.Clear();
    TMeldungsElement e;
    e.Name = name;
    e.Klasse = std::wstring(kDesignerFormKlasse);
    e.Position = L"Ohne";
    e.AnkerLinks = e.AnkerOben = true;
    e.Breite = 400;
    e.Hoehe = 200;
    e.Text = L"Tavolex II - Meldung";
    e.Schriftart = L"Tahoma";
    e.SchriftFarbe = 0;
    e.SchriftGroesse = 8;
    e.RahmenStil = L"Sizeable";
    e.IconSys = e.IconMin = e.IconMax = true;
    e.FormStil = L"Normal";
    e.Ctl3D = true;
    e.Farbe = kButtonFace;
    e.Magnetisch = true;
    e.Durchsichtigkeit = 0;
    e.TransparenteFarbe = -1;
    e.FensterStatus = L"Normal";
    e.TabIndex = -1;
    FormularSetzen(e);
    const POINT p = DesignerPunkt();
    SetWindowPos(h, nullptr, p.x, p.y, e.Breite, e.Hoehe, SWP_NOZORDER | SWP_NOACTIVATE);
    aktiv_ = h;
    rahmenZiehen_ = false;
    Zeigen();
    laden_ = false;
    elemente.clear();
    elemente.push_back(e);
    ElementEigenschaftenAnzeigen(h, false, true);
    SendMessageW(combo_, CB_SETCURSEL, 0, 0);
    timerDesigner_.SetEnabled(true);
}

void TformTavolexDesignerMeldung::MeldungAufbauen(TElementArray& elemente) {
    HWND h = Handle();
    SetNodesVisible(false);
    laden_ = true;
    grid_.Clear();
    if (grid_.Handle()) SendMessageW(grid_.Handle(), WM_SETREDRAW, FALSE, 0);
    SendMessageW(h, WM_SETREDRAW, FALSE, 0);
    // The form first, then each element in the order of the text; a container named later or not at
    // all gives the form.
    elemente[0].Klasse = std::wstring(kDesignerFormKlasse);
    FormularSetzen(elemente[0]);
    const POINT p = DesignerPunkt();
    SetWindowPos(h, nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    rahmenZiehen_ = false;
    for (size_t i = 1; i < elemente.size(); ++i) {
        const std::optional<ElementArt> art = common::ElementArtAusKlasse(elemente[i].Klasse);
        if (!art || *art == ElementArt::Formular) continue;
        HWND container = h;
        for (const Steuerung& s : steuerungen_)
            if (s.Name == elemente[i].Kontainer && s.Fenster) container = s.Fenster->Hwnd;
        // Made where the record puts it and with its text; ControlSetzen then applies only the rest.
        Steuerung* s = ControlErstellen(*art, container, elemente[i].Name, &elemente[i]);
        if (!s) continue;
        ControlSetzen(*s, elemente[i]);
    }
    VorratLeeren();
    SendMessageW(h, WM_SETREDRAW, TRUE, 0);
    Zeigen();
    // Painted once, with the next messages.
    RedrawWindow(h, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
    laden_ = false;
    timerDesigner_.SetEnabled(true);
    aktiv_ = h;
    // The form with all its elements paints from the message loop, after the grid.
    malenAufschieben_ = true;
    ElementEigenschaftenAnzeigen(h, false, false);
    malenAufschieben_ = false;
    SendMessageW(combo_, CB_SETCURSEL, 0, 0);
    PositionNodes(h);
}

// ---------------------------------------------------------------- window messages and the mouse hook

void TformTavolexDesignerMeldung::FormRahmenNeuZeichnen() {
    HWND h = Handle();
    SendMessageW(h, WM_SETREDRAW, FALSE, 0);
    const LONG_PTR stil = GetWindowLongPtrW(h, GWL_STYLE);
    SetWindowLongPtrW(h, GWL_STYLE, stil & ~static_cast<LONG_PTR>(WS_CAPTION | WS_THICKFRAME));
    SetWindowPos(h, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    SetWindowLongPtrW(h, GWL_STYLE, stil);
    SetWindowPos(h, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    SendMessageW(h, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(h, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void TformTavolexDesignerMeldung::DesignerMaus(int art, int taste, int x, int y) {
    if (!FormSichtbar()) return;
    HWND h = Handle();
    if (art == 1) {
        // WindowFromPoint hit-tests the form once more; RahmenZiehen keeps what the mouse's own hit
        // test said before the press.
        const bool rahmen = rahmenZiehen_;
        const bool getroffen = taste == 1 && WindowFromPoint(POINT{x, y}) == h;
        rahmenZiehen_ = rahmen;
        if (!getroffen) return;
        if (!rahmenZiehen_ && LinksLoslassen) LinksLoslassen(x, y);
        aktiv_ = h;
        ElementEigenschaftenAnzeigen(h, false, false);
        PositionNodes(h);
    } else if (art == 0) {
        if (aktiv_ != h) return;
        if (taste == 1) {
            ElementEigenschaftenAnzeigen(h, true, false);
            PositionNodes(h);
        } else {
            rahmenZiehen_ = false;
        }
    } else if (art == 2 && rahmenZiehen_) {
        rahmenZiehen_ = false;
        FormRahmenNeuZeichnen();
    }
}

bool TformTavolexDesignerMeldung::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    HWND h = Handle();
    switch (msg) {
        case WM_NCHITTEST:
            result = DefWindowProcW(h, msg, wp, lp);
            rahmenZiehen_ = result == HTRIGHT || result == HTBOTTOM || result == HTBOTTOMRIGHT;
            return true;
        case WM_SIZE:
            if (wp == SIZE_MINIMIZED || wp == SIZE_MAXIMIZED) {
                PostMessageW(h, WM_SYSCOMMAND, SC_RESTORE, 0);
            } else if (!laden_ && FormSichtbar()) {
                if (aktiv_) ElementEigenschaftenAnzeigen(aktiv_, true, false);
                PositionNodes(h);
                if (aktiv_ && aktiv_ != h) PositionNodes(aktiv_);
            }
            return false;
        case WM_ERASEBKGND:
            if (formPinsel_) {
                RECT r;
                GetClientRect(h, &r);
                FillRect(reinterpret_cast<HDC>(wp), &r, formPinsel_);
                result = 1;
                return true;
            }
            return false;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            FormMouseDown();
            result = 0;
            return true;
        case WM_LBUTTONUP:
        case WM_MBUTTONUP:
            ControlMouseUp(h);
            result = 0;
            return true;
        case WM_RBUTTONUP:
            ControlMouseUp(h);
            popup_.ShowAtCursor(h);
            result = 0;
            return true;
        case WM_CONTEXTMENU: result = 0; return true;
        case WM_COMMAND:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX: {
            // The colours of the elements: their own brushes and text colours.
            if (msg == WM_COMMAND) return false;
            const ElementFenster* e = ElementFenster::Von(reinterpret_cast<HWND>(lp));
            if (!e) return false;
            HDC dc = reinterpret_cast<HDC>(wp);
            SetTextColor(dc, e->SchriftFarbe);
            if (e->Pinsel) {
                SetBkColor(dc, e->Farbe);
                result = reinterpret_cast<LRESULT>(e->Pinsel);
                return true;
            }
            SetBkMode(dc, TRANSPARENT);
            result = reinterpret_cast<LRESULT>(formPinsel_ ? formPinsel_ : GetSysColorBrush(COLOR_BTNFACE));
            return true;
        }
    }
    return false;
}

}  // namespace tx::designer
