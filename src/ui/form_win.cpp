#include "ui/form_win.h"

#include "ui/popup_menu_win.h"

#include <commctrl.h>
#include <richedit.h>

#include "ui/frame_cache_win.h"
#include "ui/scroll_box_win.h"
#include "ui/window_proc_win.h"

#include <algorithm>
#include <string_view>

namespace tx::ui {

namespace {

const wchar_t kFormProp[] = L"TxForm";
const wchar_t kContainerClass[] = L"TxContainer";

void EnsureCommonControls() {
    static bool done = false;
    if (done) return;
    INITCOMMONCONTROLSEX icc{};
    icc.dwSize = sizeof(icc);
    icc.dwICC =
        ICC_TAB_CLASSES | ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS | ICC_LISTVIEW_CLASSES | ICC_TREEVIEW_CLASSES;
    InitCommonControlsEx(&icc);
    done = true;
}

WNDCLASSEXW EmptyClass() {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    return wc;
}

RECT ToRect(const Bounds& b) { return RECT{b.x, b.y, b.x + b.w, b.y + b.h}; }

BOOL CALLBACK CollectEnabled(HWND hwnd, LPARAM lp) {
    auto* list = reinterpret_cast<std::vector<HWND>*>(lp);
    if (IsWindowVisible(hwnd) && IsWindowEnabled(hwnd)) list->push_back(hwnd);
    return TRUE;
}

// The one column of a check list spans its client area (which leaves out a vertical scroll bar).
void FitSingleColumn(HWND list) {
    RECT rc{};
    GetClientRect(list, &rc);
    SendMessageW(list, LVM_SETCOLUMNWIDTH, 0, std::max<LONG>(0, rc.right - rc.left));
}

}  // namespace

ControlClass ClassFor(Kind kind) {
    const DWORD child = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    switch (kind) {
        case Kind::Label: return {L"STATIC", child | SS_LEFT | SS_NOTIFY, 0};
        case Kind::Button: return {L"BUTTON", child | WS_TABSTOP | BS_PUSHBUTTON, 0};
        case Kind::CheckBox: return {L"BUTTON", child | WS_TABSTOP | BS_AUTOCHECKBOX, 0};
        case Kind::RadioButton: return {L"BUTTON", child | WS_TABSTOP | BS_AUTORADIOBUTTON, 0};
        case Kind::Edit: return {L"EDIT", child | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
        case Kind::Memo:
            return {L"EDIT", child | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL,
                    WS_EX_CLIENTEDGE};
        case Kind::ComboBox: return {L"COMBOBOX", child | WS_TABSTOP | CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL, 0};
        case Kind::ListBox: return {L"LISTBOX", child | WS_TABSTOP | LBS_NOTIFY | WS_VSCROLL, WS_EX_CLIENTEDGE};
        case Kind::GroupBox: return {L"BUTTON", child | BS_GROUPBOX, 0};
        case Kind::Panel:
        case Kind::Gradient:
        case Kind::TabPage: return {kContainerClass, child | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
        case Kind::Tabs: return {WC_TABCONTROLW, child | WS_TABSTOP | WS_CLIPCHILDREN, 0};
        case Kind::HotKey: return {L"EDIT", child | WS_TABSTOP | ES_READONLY | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
        case Kind::ProgressBar: return {PROGRESS_CLASSW, child | PBS_SMOOTH, 0};
        case Kind::ListView:
            return {WC_LISTVIEWW, child | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS, WS_EX_CLIENTEDGE};
        case Kind::CheckList:
            return {WC_LISTVIEWW,
                    child | WS_TABSTOP | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SHOWSELALWAYS | LVS_SINGLESEL,
                    WS_EX_CLIENTEDGE};
        case Kind::RichEdit:
            return {MSFTEDIT_CLASS, child | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
                    WS_EX_CLIENTEDGE};
        case Kind::PickList: return {L"COMBOBOX", child | WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL, 0};
        case Kind::ScrollBox:
            return {kContainerClass, child | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL, WS_EX_CONTROLPARENT};
        case Kind::TreeView:
            return {WC_TREEVIEWW,
                    child | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS |
                        TVS_DISABLEDRAGDROP,
                    WS_EX_CLIENTEDGE};
        case Kind::ImageButton: return {L"BUTTON", child | WS_TABSTOP | BS_OWNERDRAW | BS_NOTIFY, 0};
    }
    return {L"STATIC", child, 0};
}

// ---- fonts, gradient, classes ----------------------------------------------

Font::Font(const wchar_t* face, int points, bool bold, bool italic, bool underline) {
    LOGFONTW lf{};
    lf.lfHeight = -MulDiv(points, 96, 72);
    lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(lf.lfFaceName, face, LF_FACESIZE);
    handle_ = CreateFontIndirectW(&lf);
}

Font::~Font() {
    if (handle_) DeleteObject(handle_);
}

HFONT DefaultFont() {
    static Font font(L"Tahoma", 8);
    return font.Handle();
}

void PaintGradient(HDC dc, const RECT& rect, COLORREF top, COLORREF bottom, bool horizontal) {
    const int length = horizontal ? rect.right - rect.left : rect.bottom - rect.top;
    if (length <= 0) return;
    const int bands = std::min(length, 128);
    for (int i = 0; i < bands; ++i) {
        RECT band = rect;
        if (horizontal) {
            band.left = rect.left + MulDiv(i, length, bands);
            band.right = rect.left + MulDiv(i + 1, length, bands);
        } else {
            band.top = rect.top + MulDiv(i, length, bands);
            band.bottom = rect.top + MulDiv(i + 1, length, bands);
        }
        HBRUSH brush = CreateSolidBrush(GradientColourAt(top, bottom, i, bands));
        FillRect(dc, &band, brush);
        DeleteObject(brush);
    }
}

COLORREF GradientColourAt(COLORREF from, COLORREF to, int position, int length) {
    const int p = std::clamp(position, 0, std::max(0, length - 1));
    auto mix = [&](int a, int b) { return a + (b - a) * p / std::max(1, length - 1); };
    return RGB(mix(GetRValue(from), GetRValue(to)), mix(GetGValue(from), GetGValue(to)),
               mix(GetBValue(from), GetBValue(to)));
}

bool RegisterFormClass(const wchar_t* name, const FormClassStyle& style) {
    const HINSTANCE inst = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc = EmptyClass();
    if (GetClassInfoExW(inst, name, &wc)) return true;
    wc = EmptyClass();
    wc.style = style.style;
    wc.lpfnWndProc = style.procedure;
    wc.hInstance = inst;
    if (style.cursor) wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    if (style.background) wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    if (style.icon) wc.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    wc.lpszClassName = name;
    return RegisterClassExW(&wc) != 0;
}

POINT BottomRightOfWorkArea(SIZE outer) {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return POINT{(work.right - work.left) - outer.cx, (work.bottom - work.top) - outer.cy};
}

// ---- Form --------------------------------------------------------------------

Form::Form(const wchar_t* className, const wchar_t* caption, const FormStyle& style,
           std::span<const ControlSpec> controls)
    : className_(className), caption_(caption), style_(style) {
    for (const auto& row : controls) items_.push_back(Item{row});
    // Items are only ever added, and their names stay where they are: each is indexed as it comes.
    for (; itemsIndexed_ < items_.size(); ++itemsIndexed_)
        if (const wchar_t* n = items_[itemsIndexed_].row.name) itemsByName_.emplace(n, itemsIndexed_);
}

Form::~Form() {
    if (hwnd_ && IsWindow(hwnd_)) {
        RemovePropW(hwnd_, kFormProp);
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
    if (backgroundBrush_) DeleteObject(backgroundBrush_);
    for (Item& item : items_)
        if (item.backBrush) DeleteObject(item.backBrush);
}

Form* Form::FromHandle(HWND hwnd) { return hwnd ? static_cast<Form*>(GetPropW(hwnd, kFormProp)) : nullptr; }

bool Form::Create(HWND owner, const RECT* bounds) {
    if (hwnd_) return true;
    EnsureCommonControls();
    HINSTANCE inst = GetModuleHandleW(nullptr);
    FormClassStyle formClass;
    formClass.procedure = &Form::WindowProc;
    // A child window shows no icon; registering one would have a small copy made of it for every
    // class (each panel has its own).
    formClass.icon = !(style_.style & WS_CHILD);
    if (!RegisterFormClass(className_.c_str(), formClass)) return false;
    FormClassStyle containerClass;
    containerClass.procedure = &Form::ContainerProc;
    RegisterFormClass(kContainerClass, containerClass);

    RECT r{0, 0, style_.clientWidth, style_.clientHeight};
    AdjustWindowRectEx(&r, style_.style, FALSE, style_.exStyle);
    int x = CW_USEDEFAULT, y = CW_USEDEFAULT;
    if (bounds) {
        x = bounds->left, y = bounds->top;
        r = {0, 0, bounds->right - bounds->left, bounds->bottom - bounds->top};
    }
    // The controls are placed for the designed size; Relayout below fits the anchored ones to the
    // window's actual size.
    hwnd_ = CreateWindowExW(style_.exStyle, className_.c_str(), caption_.c_str(), style_.style, x, y, r.right - r.left,
                            r.bottom - r.top, owner, nullptr, inst, this);
    if (!hwnd_) return false;
    if (style_.ownColours) backgroundBrush_ = CreateSolidBrush(style_.gradientTop);
    for (size_t i = 0; i < items_.size(); ++i) CreateControl(i);
    // Pages know their final area only once all tabs exist (tabs may wrap into rows).
    Relayout();
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].row.kind == Kind::Tabs) ShowPageOf(static_cast<int>(i), 0);
    try {
        FormCreate();
    } catch (...) {
    }
    return true;
}

void Form::CreateControl(size_t index) {
    Item& item = items_[index];
    item.parent = hwnd_;
    if (item.row.parent) {
        for (size_t p = 0; p < index; ++p)
            if (items_[p].row.name && std::wstring(items_[p].row.name) == item.row.parent) {
                item.parentIndex = static_cast<int>(p);
                item.parent = items_[p].hwnd;
            }
    }
    ControlClass cc = ClassFor(item.row.kind);
    RECT r = ToRect(item.row.bounds);
    HWND parent = item.parent;
    if (item.row.kind == Kind::TabPage && item.parentIndex >= 0 && items_[item.parentIndex].row.kind == Kind::Tabs) {
        // A page lies over its tabs' display area, as a sibling of the tabs, so
        // that its controls report to the form like any other container.
        Item& tabs = items_[item.parentIndex];
        int page = 0;
        for (size_t p = 0; p < index; ++p)
            if (items_[p].parentIndex == item.parentIndex && items_[p].row.kind == Kind::TabPage) ++page;
        item.pageIndex = page;
        TCITEMW tci{};
        tci.mask = TCIF_TEXT;
        tci.pszText = const_cast<wchar_t*>(item.row.caption);
        SendMessageW(tabs.hwnd, TCM_INSERTITEMW, page, reinterpret_cast<LPARAM>(&tci));
        parent = tabs.parent;
        item.parent = parent;
    }
    // The rich-text control's class comes with its library, loaded once a form needs it.
    if (item.row.kind == Kind::RichEdit) {
        static const HMODULE richEdit = LoadLibraryW(L"msftedit.dll");
        (void)richEdit;
    }
    DWORD style = cc.style | item.row.extraStyle;
    if (item.row.kind == Kind::TabPage) style &= ~WS_VISIBLE;
    item.hwnd = CreateWindowExW(cc.exStyle, cc.windowClass, item.row.caption, style, r.left, r.top, r.right - r.left,
                                r.bottom - r.top, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(1000 + index)),
                                GetModuleHandleW(nullptr), nullptr);
    if (!item.hwnd) return;
    SetPropW(item.hwnd, kFormProp, this);
    if (cc.windowClass == kContainerClass)
        SetWindowLongPtrW(item.hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SendMessageW(item.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(DefaultFont()), FALSE);
    if (item.row.kind == Kind::ListView)
        SendMessageW(item.hwnd, LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
                     LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER);
    if (item.row.kind == Kind::CheckList) {
        SendMessageW(item.hwnd, LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
                     LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
        LVCOLUMNW column{};
        column.mask = LVCF_WIDTH;
        SendMessageW(item.hwnd, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
        FitSingleColumn(item.hwnd);
    }
    // A text box's scroll bars are slow to draw: its frame is kept for when it is shown again.
    if (item.row.kind == Kind::Memo) KeepFrame(item.hwnd);
    if (item.row.kind == Kind::ImageButton) ReplaceProc(item.hwnd, &Form::MouseReportProc, this);
    if (item.row.kind == Kind::Gradient) {
        item.gradientTop = style_.gradientTop;
        item.gradientBottom = style_.gradientBottom;
    }
    if (item.row.kind == Kind::TabPage) {
        Item& tabs = items_[item.parentIndex];
        RECT tr{};
        GetWindowRect(tabs.hwnd, &tr);
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&tr), 2);
        SendMessageW(tabs.hwnd, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&tr));
        SetWindowPos(item.hwnd, HWND_TOP, tr.left, tr.top, tr.right - tr.left, tr.bottom - tr.top, SWP_NOACTIVATE);
    }
}

const Form::Item* Form::FindItem(const std::wstring& name) const {
    const auto it = itemsByName_.find(name);
    return it == itemsByName_.end() ? nullptr : &items_[it->second];
}

const Form::Item* Form::FindItem(HWND hwnd) const {
    for (const auto& item : items_)
        if (item.hwnd == hwnd) return &item;
    return nullptr;
}

HWND Form::Control(const std::wstring& name) const {
    const Item* item = FindItem(name);
    return item ? item->hwnd : nullptr;
}

std::vector<HWND> Form::ControlsIn(HWND parent) const {
    std::vector<HWND> controls;
    for (const Item& item : items_)
        if (item.hwnd && parent && GetParent(item.hwnd) == parent) controls.push_back(item.hwnd);
    return controls;
}

std::vector<HWND> Form::Controls() const {
    std::vector<HWND> controls;
    for (const Item& item : items_)
        if (item.hwnd) controls.push_back(item.hwnd);
    return controls;
}

void Form::AdoptControl(const wchar_t* name, HWND control, const wchar_t* parent) {
    if (!control) return;
    Item item;
    item.row = ControlSpec{Kind::Panel, name, {}, L"", AnchorTopLeft, parent};
    item.hwnd = control;
    item.parent = GetParent(control);
    if (parent)
        for (size_t i = 0; i < items_.size(); ++i)
            if (items_[i].row.name && std::wstring(parent) == items_[i].row.name)
                item.parentIndex = static_cast<int>(i);
    items_.push_back(std::move(item));
    for (; itemsIndexed_ < items_.size(); ++itemsIndexed_)
        if (const wchar_t* n = items_[itemsIndexed_].row.name) itemsByName_.emplace(n, itemsIndexed_);
}

std::wstring Form::NameOf(HWND control) const {
    if (control == hwnd_) return className_;
    const Item* item = FindItem(control);
    return item && item->row.name ? item->row.name : L"";
}

std::vector<std::wstring> Form::NamePath(HWND control) const {
    std::vector<std::wstring> path;
    if (control == hwnd_) return {className_};
    const Item* item = FindItem(control);
    if (!item) return path;
    for (int guard = 0; item && guard <= static_cast<int>(items_.size()); ++guard) {
        if (item->row.name && *item->row.name) path.push_back(item->row.name);
        item = item->parentIndex >= 0 ? &items_[static_cast<size_t>(item->parentIndex)] : nullptr;
    }
    path.push_back(className_);
    std::reverse(path.begin(), path.end());
    return path;
}

std::wstring Form::Text(const std::wstring& name) const {
    HWND h = Control(name);
    if (!h) return L"";
    int len = GetWindowTextLengthW(h);
    std::wstring text(static_cast<size_t>(len) + 1, L'\0');
    int got = GetWindowTextW(h, text.data(), len + 1);
    text.resize(static_cast<size_t>(std::max(0, got)));
    return text;
}

void Form::SetText(const std::wstring& name, const std::wstring& text) {
    if (HWND h = Control(name)) SetWindowTextW(h, text.c_str());
}

bool Form::Checked(const std::wstring& name) const {
    HWND h = Control(name);
    return h && SendMessageW(h, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Form::SetChecked(const std::wstring& name, bool checked) {
    if (HWND h = Control(name)) SendMessageW(h, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void Form::SetFont(const std::wstring& name, HFONT font) {
    if (HWND h = Control(name)) SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void Form::SetGradient(const std::wstring& name, COLORREF top, COLORREF bottom, bool horizontal) {
    for (auto& item : items_)
        if (item.row.name && name == item.row.name) {
            item.gradientTop = top;
            item.gradientBottom = bottom;
            item.gradientHorizontal = horizontal;
            if (item.hwnd) InvalidateRect(item.hwnd, nullptr, TRUE);
        }
}

void Form::SetColours(COLORREF background, COLORREF text) {
    style_.gradientTop = style_.gradientBottom = background;
    style_.textColour = text;
    if (style_.ownColours && hwnd_) {
        if (backgroundBrush_) DeleteObject(backgroundBrush_);
        backgroundBrush_ = CreateSolidBrush(background);
    }
    if (hwnd_) RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}

void Form::ShowGradient(const std::wstring& name, bool visible) {
    for (auto& item : items_)
        if (item.row.name && name == item.row.name && item.gradientShown != visible) {
            item.gradientShown = visible;
            if (item.hwnd) RedrawWindow(item.hwnd, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
        }
}

bool Form::GradientShown(const std::wstring& name) const {
    const Item* item = FindItem(name);
    return item && item->row.kind == Kind::Gradient && item->gradientShown;
}

void Form::SetVisible(const std::wstring& name, bool visible) {
    HWND h = Control(name);
    if (!h) return;
    const HWND focus = GetFocus();
    if (visible || focus == h || IsChild(h, focus)) {
        // Hiding the control with the focus hands the focus to its parent.
        ShowWindow(h, visible ? SW_SHOWNA : SW_HIDE);
        return;
    }
    // Hidden without erasing its parent at once: the uncovered part is drawn with the next paint,
    // as when it is shown, and a form hiding several controls draws once.
    SetWindowPos(h, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_DEFERERASE);
}

bool Form::IsShown(const std::wstring& name) const {
    HWND h = Control(name);
    return h && (GetWindowLongW(h, GWL_STYLE) & WS_VISIBLE) != 0;
}

std::wstring Form::FocusedName() const {
    for (HWND h = GetFocus(); h && h != hwnd_; h = GetParent(h))
        if (const Item* item = FindItem(h); item && item->row.name) return item->row.name;
    return L"";
}

void Form::FocusControl(const std::wstring& name) {
    if (HWND h = Control(name)) SetFocus(h);
}

void Form::SetTransparentCaption(const std::wstring& name, COLORREF colour) {
    for (auto& item : items_)
        if (item.row.name && name == item.row.name) {
            item.transparent = true;
            item.captionColour = colour;
            if (item.hwnd) InvalidateRect(item.hwnd, nullptr, TRUE);
        }
}

HWND Form::RecreateAs(const std::wstring& name, Kind kind) {
    for (size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        if (!item.row.name || name != item.row.name || !item.hwnd) continue;
        const HWND old = item.hwnd;
        RECT r{};
        GetWindowRect(old, &r);
        MapWindowPoints(nullptr, item.parent, reinterpret_cast<POINT*>(&r), 2);
        const bool visible = (GetWindowLongW(old, GWL_STYLE) & WS_VISIBLE) != 0;
        const std::wstring text = Text(name);
        const ControlClass cc = ClassFor(kind);
        DWORD style = cc.style | item.row.extraStyle;
        if (!visible) style &= ~WS_VISIBLE;
        // A combo box's height is that of its open list, which GetWindowRect does not report.
        const int height = (kind == Kind::ComboBox || kind == Kind::PickList) ? std::max<int>(item.row.bounds.h, 200)
                                                                              : r.bottom - r.top;
        HWND neu = CreateWindowExW(cc.exStyle, cc.windowClass, L"", style, r.left, r.top, r.right - r.left, height,
                                   item.parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(1000 + i)),
                                   GetModuleHandleW(nullptr), nullptr);
        if (!neu) return old;
        SetPropW(neu, kFormProp, this);
        SendMessageW(neu, WM_SETFONT, SendMessageW(old, WM_GETFONT, 0, 0), FALSE);
        SetWindowPos(neu, old, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        RemovePropW(old, kFormProp);
        DestroyWindow(old);
        item.hwnd = neu;
        item.row.kind = kind;
        if (kind != Kind::PickList) SetWindowTextW(neu, text.c_str());
        return neu;
    }
    return nullptr;
}

int Form::PageCount(const std::wstring& tabs) const {
    HWND h = Control(tabs);
    return h ? static_cast<int>(SendMessageW(h, TCM_GETITEMCOUNT, 0, 0)) : 0;
}

std::wstring Form::PageCaption(const std::wstring& tabs, int index) const {
    HWND h = Control(tabs);
    if (!h) return L"";
    wchar_t buffer[256] = {};
    TCITEMW tci{};
    tci.mask = TCIF_TEXT;
    tci.pszText = buffer;
    tci.cchTextMax = 255;
    if (!SendMessageW(h, TCM_GETITEMW, index, reinterpret_cast<LPARAM>(&tci))) return L"";
    return buffer;
}

int Form::ActivePage(const std::wstring& tabs) const {
    HWND h = Control(tabs);
    return h ? static_cast<int>(SendMessageW(h, TCM_GETCURSEL, 0, 0)) : -1;
}

void Form::SelectPage(const std::wstring& tabs, int index) {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].row.name && tabs == items_[i].row.name) ShowPageOf(static_cast<int>(i), index);
}

void Form::ShowPageOf(int tabsIndex, int page) {
    HWND tabs = items_[tabsIndex].hwnd;
    if (!tabs) return;
    SendMessageW(tabs, TCM_SETCURSEL, page, 0);
    for (const auto& item : items_)
        if (item.parentIndex == tabsIndex && item.row.kind == Kind::TabPage && item.hwnd)
            ShowWindow(item.hwnd, item.pageIndex == page ? SW_SHOWNA : SW_HIDE);
}

void Form::Relayout() {
    // Parents come before their children in the table, so every parent already
    // has its new size when its children are placed. What a move uncovers is
    // erased with the next paint, once, not at once for every control.
    constexpr UINT kMove = SWP_NOZORDER | SWP_NOACTIVATE | SWP_DEFERERASE;
    for (auto& item : items_) {
        if (!item.hwnd) continue;
        int designedW = style_.clientWidth, designedH = style_.clientHeight;
        if (item.parentIndex >= 0 && item.row.kind != Kind::TabPage) {
            designedW = items_[item.parentIndex].row.bounds.w;
            designedH = items_[item.parentIndex].row.bounds.h;
        }
        RECT pr{};
        GetClientRect(item.parent, &pr);
        if (item.row.kind == Kind::TabPage) {
            const Item& tabs = items_[item.parentIndex];
            RECT tr{};
            GetWindowRect(tabs.hwnd, &tr);
            MapWindowPoints(nullptr, item.parent, reinterpret_cast<POINT*>(&tr), 2);
            SendMessageW(tabs.hwnd, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&tr));
            SetWindowPos(item.hwnd, nullptr, tr.left, tr.top, tr.right - tr.left, tr.bottom - tr.top, kMove);
            continue;
        }
        if (item.row.anchors == AnchorTopLeft) continue;
        Bounds b = Anchored(item.row.bounds, item.row.anchors, designedW, designedH, pr.right, pr.bottom);
        SetWindowPos(item.hwnd, nullptr, b.x, b.y, b.w, b.h, kMove);
        if (item.row.kind == Kind::CheckList) FitSingleColumn(item.hwnd);
    }
}

void Form::Show() {
    if (!hwnd_) return;
    try {
        FormShow();
    } catch (...) {
    }
    ShowWindow(hwnd_, SW_SHOW);
}

void Form::Hide() {
    if (hwnd_) ShowWindow(hwnd_, SW_HIDE);
}

bool Form::Visible() const { return hwnd_ && IsWindowVisible(hwnd_); }

void Form::MoveTo(int left, int top) {
    if (hwnd_) SetWindowPos(hwnd_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

SIZE Form::OuterSize() const {
    RECT r{};
    if (hwnd_) GetWindowRect(hwnd_, &r);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

void Form::Close() {
    if (!hwnd_) return;
    CloseAction action = mainForm_ ? CloseAction::Free : CloseAction::Hide;
    try {
        FormClose(action);
    } catch (...) {
    }
    if (action == CloseAction::None) return;
    if (inModal_ && modalResult_ == mrNone) modalResult_ = mrCancel;
    if (mainForm_) {
        DestroyWindow(hwnd_);
        return;
    }
    Hide();
    if (action == CloseAction::Free) DestroyWindow(hwnd_);
}

int Form::ShowModal() {
    if (!hwnd_ || inModal_) return mrNone;
    std::vector<HWND> disabled;
    EnumThreadWindows(GetCurrentThreadId(), CollectEnabled, reinterpret_cast<LPARAM>(&disabled));
    disabled.erase(std::remove(disabled.begin(), disabled.end(), hwnd_), disabled.end());
    for (HWND w : disabled) EnableWindow(w, FALSE);
    inModal_ = true;
    modalResult_ = mrNone;
    Show();
    SetForegroundWindow(hwnd_);
    MSG msg;
    bool quit = false;
    int quitCode = 0;
    while (modalResult_ == mrNone && IsWindow(hwnd_) && IsWindowVisible(hwnd_)) {
        BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0 || got == -1) {
            quit = got == 0;
            quitCode = static_cast<int>(msg.wParam);
            break;
        }
        if (!FilterMessage(msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    inModal_ = false;
    for (HWND w : disabled)
        if (IsWindow(w)) EnableWindow(w, TRUE);
    if (IsWindow(hwnd_)) Hide();
    if (quit) PostQuitMessage(quitCode);
    int result = modalResult_ == mrNone ? mrCancel : modalResult_;
    return result;
}

// ---- window procedures ----------------------------------------------------------

LRESULT CALLBACK Form::WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCTW*>(lp);
        auto* form = static_cast<Form*>(cs->lpCreateParams);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
        SetPropW(hwnd, kFormProp, form);
        form->hwnd_ = hwnd;
    }
    auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!form) return DefWindowProcW(hwnd, msg, wp, lp);
    // No exception leaves a window procedure.
    try {
        return form->Dispatch(hwnd, msg, wp, lp);
    } catch (...) {
        return DefWindowProcW(hwnd, msg, wp, lp);
    }
}

LRESULT CALLBACK Form::ContainerProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    // The form is kept in the window itself too: a window property is a request to the window manager,
    // and panels see every notification of the controls on them.
    Form* form = reinterpret_cast<Form*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!form) form = FromHandle(hwnd);
    if (form) {
        try {
            LRESULT result = 0;
            if (msg == WM_ERASEBKGND) {
                const Item* item = form->FindItem(hwnd);
                if (item && item->row.kind == Kind::Gradient && item->gradientShown) {
                    RECT rc;
                    GetClientRect(hwnd, &rc);
                    PaintGradient(reinterpret_cast<HDC>(wp), rc, item->gradientTop, item->gradientBottom,
                                  item->gradientHorizontal);
                    return 1;
                }
                if (form->style_.gradient || form->style_.ownColours) {
                    // Pages and panels show the form's background through.
                    RECT rc;
                    GetClientRect(hwnd, &rc);
                    if (form->backgroundBrush_)
                        FillRect(reinterpret_cast<HDC>(wp), &rc, form->backgroundBrush_);
                    else
                        FillRect(reinterpret_cast<HDC>(wp), &rc, GetSysColorBrush(COLOR_BTNFACE));
                    return 1;
                }
            }
            if (form->CommonMessage(hwnd, msg, wp, lp, result)) return result;
            const Item* item = form->FindItem(hwnd);
            if (item && item->row.kind == Kind::ScrollBox && ScrollBoxMessage(hwnd, msg, wp, lp, result)) return result;
        } catch (...) {
        }
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

bool Form::CommonMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    (void)hwnd;
    switch (msg) {
        case WM_COMMAND: {
            HWND control = reinterpret_cast<HWND>(lp);
            if (!control) {
                // A menu bar's item (an accelerator's code 1 never reaches us: shortcuts are the form's own).
                if (menuBar_ && HIWORD(wp) == 0 && menuBar_->Command(LOWORD(wp))) {
                    result = 0;
                    return true;
                }
                return false;
            }
            const Item* item = FindItem(control);
            if (!item || !item->row.name) return false;
            ControlCommand(item->row.name, HIWORD(wp));
            result = 0;
            return true;
        }
        case WM_NOTIFY: {
            auto* hdr = reinterpret_cast<NMHDR*>(lp);
            if (!hdr) return false;
            for (size_t i = 0; i < items_.size(); ++i) {
                if (items_[i].hwnd != hdr->hwndFrom) continue;
                if (items_[i].row.kind == Kind::Tabs && hdr->code == TCN_SELCHANGE) {
                    int page = static_cast<int>(SendMessageW(hdr->hwndFrom, TCM_GETCURSEL, 0, 0));
                    ShowPageOf(static_cast<int>(i), page);
                    ControlCommand(items_[i].row.name, static_cast<int>(TCN_SELCHANGE));
                    result = 0;
                    return true;
                }
                if (!items_[i].row.name) return false;
                // A copy: the handler may change the table.
                const std::wstring name = items_[i].row.name;
                result = 0;
                return ControlNotify(name, hdr, result);
            }
            return false;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN: {
            if (msg == WM_CTLCOLORSTATIC) {
                const Item* item = FindItem(reinterpret_cast<HWND>(lp));
                if (item && item->transparent) {
                    const Item* parent = item->parentIndex >= 0 ? &items_[item->parentIndex] : nullptr;
                    HDC dc = reinterpret_cast<HDC>(wp);
                    if (parent && parent->row.kind == Kind::Gradient && parent->gradientShown) {
                        // The part of the parent's gradient that lies under the control.
                        RECT area{};
                        GetClientRect(parent->hwnd, &area);
                        MapWindowPoints(parent->hwnd, item->hwnd, reinterpret_cast<POINT*>(&area), 2);
                        PaintGradient(dc, area, parent->gradientTop, parent->gradientBottom,
                                      parent->gradientHorizontal);
                    }
                    SetBkMode(dc, TRANSPARENT);
                    SetTextColor(dc, item->captionColour);
                    result = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
                    return true;
                }
            }
            if (msg != WM_CTLCOLORBTN) {
                const Item* item = FindItem(reinterpret_cast<HWND>(lp));
                if (item && item->row.name) {
                    if (HBRUSH brush = ControlColours(item->row.name, reinterpret_cast<HDC>(wp))) {
                        result = reinterpret_cast<LRESULT>(brush);
                        return true;
                    }
                }
            }
            if (const Item* item = FindItem(reinterpret_cast<HWND>(lp));
                item && (item->textColour != kNoColour || item->backBrush)) {
                HDC dc = reinterpret_cast<HDC>(wp);
                if (item->textColour != kNoColour) SetTextColor(dc, item->textColour);
                if (item->backBrush) {
                    SetBkColor(dc, item->backColour);
                    result = reinterpret_cast<LRESULT>(item->backBrush);
                    return true;
                }
                if (style_.ownColours) {
                    SetBkColor(dc, style_.gradientTop);
                    result = reinterpret_cast<LRESULT>(backgroundBrush_);
                    return true;
                }
                SetBkMode(dc, TRANSPARENT);
                result =
                    reinterpret_cast<LRESULT>(GetSysColorBrush(msg == WM_CTLCOLOREDIT ? COLOR_WINDOW : COLOR_BTNFACE));
                return true;
            }
            if (!style_.ownColours || msg == WM_CTLCOLOREDIT) return false;
            HDC dc = reinterpret_cast<HDC>(wp);
            SetTextColor(dc, style_.textColour);
            SetBkColor(dc, style_.gradientTop);
            result = reinterpret_cast<LRESULT>(backgroundBrush_);
            return true;
        }
        case WM_DRAWITEM: {
            const auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
            const Item* item = draw ? FindItem(draw->hwndItem) : nullptr;
            if (!item || (item->row.kind != Kind::ImageButton && item->row.kind != Kind::Button)) return false;
            DrawImageButton(*item, *draw);
            result = TRUE;
            return true;
        }
        default: return false;
    }
}

void Form::DrawImageButton(const Item& item, const DRAWITEMSTRUCT& draw) {
    RECT rc = draw.rcItem;
    const bool pressed = (draw.itemState & ODS_SELECTED) != 0;
    DrawFrameControl(draw.hDC, &rc, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
    InflateRect(&rc, -3, -3);
    if (pressed) OffsetRect(&rc, 1, 1);
    const std::wstring caption = item.hwnd ? Text(item.row.name ? item.row.name : L"") : L"";
    RECT glyph = rc;
    if (!caption.empty() && item.glyph) glyph.right = glyph.left + (glyph.bottom - glyph.top);
    if (item.glyph) item.glyph(draw.hDC, glyph);
    if (!caption.empty()) {
        RECT text = rc;
        if (item.glyph) text.left = glyph.right + 2;
        SetBkMode(draw.hDC, TRANSPARENT);
        SetTextColor(draw.hDC, (draw.itemState & ODS_DISABLED) ? GetSysColor(COLOR_GRAYTEXT)
                               : item.textColour != kNoColour  ? item.textColour
                                                               : GetSysColor(COLOR_BTNTEXT));
        HGDIOBJ old = SelectObject(draw.hDC, reinterpret_cast<HFONT>(SendMessageW(item.hwnd, WM_GETFONT, 0, 0)));
        DrawTextW(draw.hDC, caption.c_str(), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        SelectObject(draw.hDC, old);
    }
    if (draw.itemState & ODS_FOCUS) {
        RECT focus = draw.rcItem;
        InflateRect(&focus, -2, -2);
        DrawFocusRect(draw.hDC, &focus);
    }
}

void Form::SetControlColours(const std::wstring& name, COLORREF text, COLORREF background) {
    for (Item& item : items_) {
        if (!item.row.name || name != item.row.name) continue;
        item.textColour = text;
        if (item.backBrush && item.backColour != background) {
            DeleteObject(item.backBrush);
            item.backBrush = nullptr;
        }
        item.backColour = background;
        if (background != kNoColour && !item.backBrush) item.backBrush = CreateSolidBrush(background);
        // A push button ignores the text colour its parent hands it: one with a colour of its own is drawn
        // here, as the image buttons are.
        if (item.row.kind == Kind::Button && text != kNoColour && item.hwnd) {
            const LONG_PTR style = GetWindowLongPtrW(item.hwnd, GWL_STYLE);
            SetWindowLongPtrW(item.hwnd, GWL_STYLE, (style & ~static_cast<LONG_PTR>(BS_TYPEMASK)) | BS_OWNERDRAW);
        }
        if (item.hwnd) InvalidateRect(item.hwnd, nullptr, TRUE);
        return;
    }
}

void Form::SetGlyph(const std::wstring& name, std::function<void(HDC, const RECT&)> paint) {
    for (Item& item : items_) {
        if (!item.row.name || name != item.row.name) continue;
        item.glyph = std::move(paint);
        if (item.hwnd) InvalidateRect(item.hwnd, nullptr, TRUE);
        return;
    }
}

void Form::ReportMouse(const std::wstring& name) {
    if (HWND h = Control(name)) ReplaceProc(h, &Form::MouseReportProc, this);
}

LRESULT Form::MouseReportProc(const ProcMessage& m) {
    switch (m.msg) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_RBUTTONDBLCLK: {
            auto* form = static_cast<Form*>(m.data);
            const Item* item = form->FindItem(m.hwnd);
            if (item && item->row.name) {
                const std::wstring name = item->row.name;
                if (form->ControlMouse(name, m.msg, m.wp, m.lp)) return 0;
            }
            break;
        }
        default: break;
    }
    return m.CallNext();
}

LRESULT Form::Dispatch(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    LRESULT result = 0;
    if (HandleMessage(msg, wp, lp, result)) return result;
    if (CommonMessage(hwnd, msg, wp, lp, result)) return result;
    switch (msg) {
        case WM_ERASEBKGND:
            if (style_.gradient) {
                RECT rc;
                GetClientRect(hwnd, &rc);
                PaintGradient(reinterpret_cast<HDC>(wp), rc, style_.gradientTop, style_.gradientBottom);
                return 1;
            }
            break;
        case WM_SIZE:
            Relayout();
            if (style_.gradient) InvalidateRect(hwnd, nullptr, TRUE);
            return 0;
        case WM_CLOSE: Close(); return 0;
        case WM_NCDESTROY:
            RemovePropW(hwnd, kFormProp);
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
            hwnd_ = nullptr;
            if (mainForm_) PostQuitMessage(0);
            return DefWindowProcW(hwnd, msg, wp, lp);
        default: break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

void FormularSchliessen(Form& form) {
    form.Hide();
    form.Close();
}

int ControlIdOf(std::span<const ControlSpec> controls, const std::wstring& name) {
    for (size_t i = 0; i < controls.size(); ++i)
        if (controls[i].name && name == controls[i].name) return 1000 + static_cast<int>(i);
    return -1;
}

bool Form::SetMenuBar(PopupMenu& menu) {
    if (!hwnd_) return false;
    RECT client{};
    GetClientRect(hwnd_, &client);
    if (!menu.AttachAsMenuBar(hwnd_)) return false;
    menuBar_ = &menu;
    // The bar takes its height from the window, not from the designed client area.
    RECT outer = client;
    AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_STYLE)), TRUE,
                       static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_EXSTYLE)));
    SetWindowPos(hwnd_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

void Form::AddShortcut(Shortcut shortcut) { shortcuts_.push_back(std::move(shortcut)); }

bool Form::HandleShortcut(const MSG& msg) {
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
    unsigned mods = 0;
    if (GetKeyState(VK_SHIFT) < 0) mods |= ModShift;
    if (GetKeyState(VK_CONTROL) < 0) mods |= ModCtrl;
    if (GetKeyState(VK_MENU) < 0) mods |= ModAlt;
    const HWND focus = GetFocus();
    for (const Shortcut& s : shortcuts_) {
        if (s.key != msg.wParam || s.modifiers != mods) continue;
        if (s.onlyWhileFocused && !(focus == s.onlyWhileFocused || IsChild(s.onlyWhileFocused, focus))) continue;
        if (!s.action) continue;
        // A copy: the action may change the table.
        const std::function<void()> action = s.action;
        try {
            action();
        } catch (...) {
        }
        return true;
    }
    return false;
}

namespace {
bool IsModelessDialog(HWND root) {
    wchar_t name[16] = {};
    return GetClassNameW(root, name, 16) > 0 && std::wstring_view(name) == L"#32770";
}
}  // namespace

bool FilterMessage(MSG& msg) {
    HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    if (!root) return false;
    Form* form = Form::FromHandle(root);
    if (form && form->HandleShortcut(msg)) return true;
    if ((form || IsModelessDialog(root)) && IsDialogMessageW(root, &msg)) return true;
    return false;
}

int RunMessageLoop(const std::function<void(const MSG&)>& beforeDispatch) {
    MSG msg;
    while (true) {
        BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) return static_cast<int>(msg.wParam);
        if (got == -1) return 1;
        if (beforeDispatch) {
            try {
                beforeDispatch(msg);
            } catch (...) {
            }
        }
        if (FilterMessage(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

}  // namespace tx::ui
