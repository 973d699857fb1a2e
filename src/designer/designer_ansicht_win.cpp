// The designer's view in the host window: the designer panel with the element combo box, the property
// grid and the save label, the splitter, and the form placed beside the panel by the placing timer.
#include "designer/designer_win.h"

#include <commctrl.h>

#include <algorithm>

#include "designer/designer_gemeinsam_win.h"
#include "designer/designer_regeln.h"

namespace tx::designer {

using namespace designer_intern;

namespace {

// The combo box and the grid start with this width; AnsichtAnordnen then sizes both from the
// splitter position. The grid's columns of 150 and 197 use 347 of it.
constexpr int kLinksBreite = 349;
constexpr int kUntenHoehe = 35;
const wchar_t kAnsichtKlasse[] = L"TDesignerAnsicht";

}  // namespace

// ---------------------------------------------------------------- the view

LRESULT CALLBACK TformTavolexDesignerMeldung::AnsichtProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    // The pointer is stored only after CreateWindowExW has returned, so messages sent during
    // creation find null here and go to DefWindowProcW. Exceptions end in this procedure, because
    // they must not pass through the system code that called it.
    auto* self = reinterpret_cast<TformTavolexDesignerMeldung*>(GetWindowLongPtrW(h, GWLP_USERDATA));
    try {
        if (self) switch (msg) {
                case WM_ERASEBKGND: {
                    RECT r;
                    GetClientRect(h, &r);
                    HBRUSH b =
                        h == self->panel_ && self->panelPinsel_ ? self->panelPinsel_ : GetSysColorBrush(COLOR_BTNFACE);
                    FillRect(reinterpret_cast<HDC>(wp), &r, b);
                    return 1;
                }
                case WM_COMMAND: self->AnsichtBefehl(reinterpret_cast<HWND>(lp), HIWORD(wp)); return 0;
                case WM_CTLCOLORSTATIC:
                    if (reinterpret_cast<HWND>(lp) == self->label_) {
                        HDC dc = reinterpret_cast<HDC>(wp);
                        SetTextColor(dc, self->gespeichert_ ? RGB(0, 128, 0) : RGB(128, 0, 0));
                        SetBkMode(dc, TRANSPARENT);
                        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
                    }
                    break;
                case WM_SIZE:
                    // Only the panel lays out its children. AnsichtAnordnen resizes links_ and
                    // unten_, which are of this class too, and their own WM_SIZE would otherwise
                    // start the layout again.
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

// Builds the panel once; a second call returns at once. links_ holds the combo box, the grid and
// unten_ with the label, and the splitter stands beside it. The sizes given here are provisional
// until AnsichtAnordnen at the end. panel_ is created without WS_VISIBLE, so nothing appears while
// the children are made.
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
    panel_ = CreateWindowExW(WS_EX_CONTROLPARENT, kAnsichtKlasse, L"panlMeldungsDesigner", WS_CHILD | WS_CLIPCHILDREN,
                             0, 0, k.right, k.bottom, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(panel_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    links_ = neu(panel_, L"panlLimks");
    splitter_.Create(panel_, splitterPos_, 0, kSplitterBreite, k.bottom, RGB(0, 0, 128));
    splitter_.OnMoved = [this](int pos) {
        splitterPos_ = pos;
        SplittDesignerMoved();
    };
    // The height of a drop-down combo box includes its opened list: 20 * 16 + 24 = 344. The closed
    // field takes its own height from the font, which AnsichtAnordnen measures.
    combo_ = CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, 0, 0,
                             kLinksBreite, 20 * 16 + 24, links_, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(combo_, WM_SETFONT, reinterpret_cast<WPARAM>(ui::DefaultFont()), FALSE);
    SendMessageW(combo_, CB_SETMINVISIBLE, 20, 0);
    grid_.Create(links_, 0, 24, kLinksBreite, 100);
    grid_.SetTitles(L"Eigenschaft", L"Wert");
    grid_.SetColWidth(0, 150);
    grid_.SetColWidth(1, 197);
    // The answer tells whether the row can be edited. The row's type and pick list are kept for
    // WertPruefen, and its present value in zeilenWert_, to which EigenschaftUebernehmen returns
    // when an input is refused. An element with no record counts as record 0, since the index goes
    // in unsigned.
    grid_.OnSelectCell = [this](int, int row) {
        const ZeilenEditor z = ZeilenEditorFuer(
            grid_.Key(row), ablauf_->Elemente, static_cast<size_t>(std::max(0, RecordIndex(NameVon(aktiv_)))),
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
        // A choice from the list is applied at once, without Enter. The guards drop texts set
        // while laden_ is on, rows without a list, and a text equal to the value already accepted,
        // so repeating that text does nothing.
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
    // WM_SETFONT doesn't copy the font, so labelSchrift_ has to live as long as the label uses it.
    labelSchrift_ = CreateFontIndirectW(&lf);
    SendMessageW(label_, WM_SETFONT, reinterpret_cast<WPARAM>(labelSchrift_), FALSE);
    AnsichtAnordnen();
}

// The left side takes the splitter position as its width, and the grid gets the height that the
// combo box and the bottom strip leave. With a panel 600 high and a closed combo box of 24 that is
// 600 - 24 - 35 = 541.
void TformTavolexDesignerMeldung::AnsichtAnordnen() {
    if (!panel_) return;
    RECT k{};
    GetClientRect(panel_, &k);
    // A panel narrower than the splitter makes the upper bound 0 and not negative, as std::clamp
    // needs a range that isn't reversed. splitterPos_ itself stays as set, so the width returns
    // when the panel grows again.
    const int links = std::clamp(splitterPos_, 0, std::max(0, static_cast<int>(k.right) - kSplitterBreite));
    MoveWindow(links_, 0, 0, links, k.bottom, TRUE);
    splitter_.Place(links, 0, kSplitterBreite, k.bottom);
    MoveWindow(combo_, 0, 0, links, 20 * 16 + 24, TRUE);
    // Measured after the move, because the window takes the closed height and not the 344 asked
    // for.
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
    // Refilling would also drop the selection. The count is compared too, so a box emptied without
    // comboNamen_ being cleared is filled again.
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

// Takes the current message out of view: nodes, list, grid, timer, form and the stored windows.
// laden_ is put back to its former value instead of false, so a call from within a loading step
// doesn't end that step's guard.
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

// The point is the top of the panel just right of the splitter, in screen coordinates, passed
// through DesignerPosition. Before the splitter exists, the position planned for it is used.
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

// Keeps the form beside the panel while it is visible. With the form hidden, this returns before
// the timer is enabled again.
void TformTavolexDesignerMeldung::timerDesignerTimer() {
    if (!FormSichtbar()) return;
    FormPlatzieren();
    timerDesigner_.SetEnabled(true);
}

void TformTavolexDesignerMeldung::SplittDesignerMoved() {
    AnsichtAnordnen();
    FormPlatzieren();
    // The form has moved on the screen, so nodes set on the form itself are placed again. An
    // element inside keeps its position within the form.
    if (nodeElement_ == Handle()) PositionNodes(Handle());
}

}  // namespace tx::designer
