// The form layer: control classes, class registration, creating a form and its controls, and the
// table of controls by their designed names with their texts, checks and focus.
#include "ui/form_win.h"

#include <commctrl.h>
#include <richedit.h>

#include "ui/combo_pool_win.h"
#include "ui/form_shared_win.h"
#include "ui/frame_cache_win.h"

#include <algorithm>

namespace tx::ui {

namespace {

// Has to run before a form makes its controls: the tabs, progress bar, list view and tree view
// classes exist only once the common controls library has registered them. The static flag makes
// later forms skip the call. The rich-text class is not among these; CreateControl loads its
// library.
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

// Windows reads cbSize to tell which layout of the structure it was given, so it is set before
// both the class query and the registration in RegisterFormClass.
WNDCLASSEXW EmptyClass() {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    return wc;
}

// Turns position and size into edges: x 10, y 20, w 100, h 30 becomes left 10, top 20, right 110,
// bottom 50.
RECT ToRect(const Bounds& b) { return RECT{b.x, b.y, b.x + b.w, b.y + b.h}; }

}  // namespace

void FitSingleColumn(HWND list) {
    RECT rc{};
    GetClientRect(list, &rc);
    // The width is kept from going below 0 because LVM_SETCOLUMNWIDTH reads -1 and -2 as requests
    // to size the column by its contents.
    SendMessageW(list, LVM_SETCOLUMNWIDTH, 0, std::max<LONG>(0, rc.right - rc.left));
}

// CreateControl and RecreateAs both start from these styles and add the row's extraStyle, so a
// change here reaches new and recreated controls alike. WS_TABSTOP marks the kinds that the Tab
// key stops at.
ControlClass ClassFor(Kind kind) {
    const DWORD child = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    switch (kind) {
        // Without SS_NOTIFY a static control lets the mouse through to its parent and reports no
        // clicks.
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
        // WS_EX_CONTROLPARENT lets Tab navigation go on into the container's children instead of
        // treating it as a single control.
        case Kind::TabPage: return {kContainerClass, child | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
        case Kind::Tabs: return {WC_TABCONTROLW, child | WS_TABSTOP | WS_CLIPCHILDREN, 0};
        // A read-only edit takes the focus but ignores typed characters, so the shown key
        // combination changes only when the program sets the text.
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
    // Each Kind has its case above; this plain static answers only for a value outside the
    // enumeration.
    return {L"STATIC", child, 0};
}

bool RegisterFormClass(const wchar_t* name, const FormClassStyle& style) {
    const HINSTANCE inst = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc = EmptyClass();
    // An existing class wins and the given style is ignored, so two callers that need different
    // procedures or backgrounds must use different names.
    if (GetClassInfoExW(inst, name, &wc)) return true;
    // Starts again from an empty structure, so that nothing from the query gets into the
    // registration.
    wc = EmptyClass();
    wc.style = style.style;
    wc.lpfnWndProc = style.procedure;
    wc.hInstance = inst;
    if (style.cursor) wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour stands in for a brush as its index plus one, which keeps index 0 distinct
    // from no brush at all.
    if (style.background) wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    if (style.icon) {
        wc.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
        // The small icon is loaded once and shared: without one the system makes a small copy of the
        // large icon for every class it registers.
        static const HICON klein = static_cast<HICON>(LoadImageW(nullptr, IDI_APPLICATION, IMAGE_ICON,
                                                                 GetSystemMetrics(SM_CXSMICON),
                                                                 GetSystemMetrics(SM_CYSMICON), LR_SHARED));
        wc.hIconSm = klein;
    }
    wc.lpszClassName = name;
    return RegisterClassExW(&wc) != 0;
}

// Only the table is built here; windows come with Create. The rows are copied, but their names,
// captions and parent names stay pointers, and itemsByName_ keys are views of those names, so the
// strings must outlive the form. Where a name occurs twice, emplace keeps the first row.
Form::Form(const wchar_t* className, const wchar_t* caption, const FormStyle& style,
           std::span<const ControlSpec> controls)
    : className_(className), caption_(caption), style_(style) {
    for (const auto& row : controls) items_.push_back(Item{row});
    // Items are only ever added, and their names stay where they are: each is indexed as it comes.
    for (; itemsIndexed_ < items_.size(); ++itemsIndexed_)
        if (const wchar_t* n = items_[itemsIndexed_].row.name) itemsByName_.emplace(n, itemsIndexed_);
}

Form::~Form() {
    // The window may already be gone, destroyed by the system or together with its owner. The
    // links back to the form are cut before DestroyWindow, because that call sends further
    // messages while the derived class's part of the object no longer exists.
    if (hwnd_ && IsWindow(hwnd_)) {
        RemovePropW(hwnd_, kFormProp);
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
    // The brushes go after the window, which may still paint with them until it is destroyed.
    if (backgroundBrush_) DeleteObject(backgroundBrush_);
    for (Item& item : items_)
        if (item.backBrush) DeleteObject(item.backBrush);
}

// Works for controls too, as CreateControl and RecreateAs put the property on each window they
// make. AdoptControl does not set it.
Form* Form::FromHandle(HWND hwnd) { return hwnd ? static_cast<Form*>(GetPropW(hwnd, kFormProp)) : nullptr; }

// A second call does nothing and returns true. The order matters: classes first, then the window,
// then the controls in table order, then the layout, the first tab pages, and last FormCreate,
// which can therefore use every control that was made.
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

    // The designed size is that of the client area; this adds the caption and borders the styles
    // call for, as CreateWindowExW wants the outer size.
    RECT r{0, 0, style_.clientWidth, style_.clientHeight};
    AdjustWindowRectEx(&r, style_.style, FALSE, style_.exStyle);
    int x = CW_USEDEFAULT, y = CW_USEDEFAULT;
    if (bounds) {
        x = bounds->left, y = bounds->top;
        // Given bounds replace the designed size and are already the outer one: left 20, top 30,
        // right 320, bottom 230 gives a window of 300 by 200 at 20, 30.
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
    // Tab pages are created hidden, so each page control needs its first page opened here.
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].row.kind == Kind::Tabs) ShowPageOf(static_cast<int>(i), 0);
    // An exception from FormCreate goes no further: the form keeps its window and controls, and
    // Create still returns true.
    try {
        FormCreate();
    } catch (...) {
    }
    return true;
}

// Makes the window of one row. The row's index gives the control id, 1000 + index, which
// ControlIdOf and RecreateAs compute the same way.
void Form::CreateControl(size_t index) {
    Item& item = items_[index];
    item.parent = hwnd_;
    if (item.row.parent) {
        // Only earlier rows are searched, since a parent's window must exist before its child's: a
        // container has to stand above its children in the table. A name not found there leaves
        // the form as the parent.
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
        // Counts the pages of the same tabs that stand earlier in the table: the third page row
        // finds two and gets index 2, so the new tab is appended at the end.
        int page = 0;
        for (size_t p = 0; p < index; ++p)
            if (items_[p].parentIndex == item.parentIndex && items_[p].row.kind == Kind::TabPage) ++page;
        item.pageIndex = page;
        TCITEMW tci{};
        tci.mask = TCIF_TEXT;
        tci.pszText = const_cast<wchar_t*>(item.row.caption);
        SendMessageW(tabs.hwnd, TCM_INSERTITEMW, page, reinterpret_cast<LPARAM>(&tci));
        // From here the window parent and the designed parent differ: item.parent is the parent of
        // the tabs, while parentIndex still points to the tabs, which NamePath relies on.
        parent = tabs.parent;
        item.parent = parent;
    }
    // The rich-text control's class comes with its library, loaded once a form needs it.
    if (item.row.kind == Kind::RichEdit) {
        static const HMODULE richEdit = LoadLibraryW(L"msftedit.dll");
        (void)richEdit;
    }
    DWORD style = cc.style | item.row.extraStyle;
    // Otherwise all pages would be visible on top of each other until Create opens the first.
    if (item.row.kind == Kind::TabPage) style &= ~WS_VISIBLE;
    // A list box made ahead is only moved in.
    const bool liste = item.row.kind == Kind::ComboBox || item.row.kind == Kind::PickList;
    // The pool is asked only for boxes without a caption or extended style, as neither is passed
    // to it. When it returns null, the box is created below like any other control.
    if (liste && cc.exStyle == 0 && (!item.row.caption || !*item.row.caption))
        item.hwnd = ComboPoolTake(style, parent, r, static_cast<int>(1000 + index));
    if (!item.hwnd)
        item.hwnd = CreateWindowExW(
            cc.exStyle, cc.windowClass, item.row.caption, style, r.left, r.top, r.right - r.left, r.bottom - r.top,
            parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(1000 + index)), GetModuleHandleW(nullptr), nullptr);
    // A row whose window could not be made stays in the table, so later indexes and ids do not
    // shift; Control returns null for it and Controls leaves it out.
    if (!item.hwnd) return;
    SetPropW(item.hwnd, kFormProp, this);
    // Comparing the pointers is enough: ClassFor returns kContainerClass itself, and an inline
    // constant has one address in the whole program.
    if (cc.windowClass == kContainerClass)
        SetWindowLongPtrW(item.hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    if (reinterpret_cast<HFONT>(SendMessageW(item.hwnd, WM_GETFONT, 0, 0)) != DefaultFont())
        SendMessageW(item.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(DefaultFont()), FALSE);
    if (item.row.kind == Kind::ListView)
        SendMessageW(item.hwnd, LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
                     LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER);
    if (item.row.kind == Kind::CheckList) {
        SendMessageW(item.hwnd, LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
                     LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
        // A report view shows its rows only once it has a column. It is inserted with width 0 and
        // then fitted to the client area.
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
    // The tabs' window rectangle is taken in screen coordinates, mapped to the shared parent, and
    // reduced by TCM_ADJUSTRECT to the area below the tab headers. HWND_TOP keeps the page above
    // its sibling. A TabPage row has to name an earlier Tabs row, as parentIndex is used as an
    // index here.
    if (item.row.kind == Kind::TabPage) {
        Item& tabs = items_[item.parentIndex];
        RECT tr{};
        GetWindowRect(tabs.hwnd, &tr);
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&tr), 2);
        SendMessageW(tabs.hwnd, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&tr));
        SetWindowPos(item.hwnd, HWND_TOP, tr.left, tr.top, tr.right - tr.left, tr.bottom - tr.top, SWP_NOACTIVATE);
    }
}

// The result points into items_, so it must not be kept across AdoptControl, whose push_back may
// move the items.
const Form::Item* Form::FindItem(const std::wstring& name) const {
    const auto it = itemsByName_.find(name);
    return it == itemsByName_.end() ? nullptr : &items_[it->second];
}

const Form::Item* Form::FindItem(HWND hwnd) const {
    for (const auto& item : items_)
        if (item.hwnd == hwnd) return &item;
    return nullptr;
}

// Null means either an unknown name or a row whose window could not be made; the methods below
// that take a name then do nothing or return an empty value.
HWND Form::Control(const std::wstring& name) const {
    const Item* item = FindItem(name);
    return item ? item->hwnd : nullptr;
}

// Goes by the real window parent, not the designed one: a tab page is listed under the parent of
// its tabs, and asking for the tabs' own window does not return it. A null parent gives an empty
// list.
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

// Name is kept as a pointer and must outlive the form. The parent name sets only the designed
// parent for NamePath; the window parent is read from the control itself. Kind Panel and the empty
// bounds are entered whatever the control really is.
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
    // Continues where the constructor or the last call stopped, so only the new row is indexed. A
    // name already in the table keeps leading to its first row.
    for (; itemsIndexed_ < items_.size(); ++itemsIndexed_)
        if (const wchar_t* n = items_[itemsIndexed_].row.name) itemsByName_.emplace(n, itemsIndexed_);
}

std::wstring Form::NameOf(HWND control) const {
    if (control == hwnd_) return className_;
    const Item* item = FindItem(control);
    return item && item->row.name ? item->row.name : L"";
}

// Collects names from the control upwards and reverses them at the end: a button on a page gives
// button, page, tabs, form class, returned as form class, tabs, page, button. Rows without a name
// are left out.
std::vector<std::wstring> Form::NamePath(HWND control) const {
    std::vector<std::wstring> path;
    if (control == hwnd_) return {className_};
    const Item* item = FindItem(control);
    if (!item) return path;
    // The guard ends the walk after at most one step more than there are items, even if the parent
    // indexes formed a loop.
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
    // One character more than the length, because GetWindowTextW also writes the terminating null.
    std::wstring text(static_cast<size_t>(len) + 1, L'\0');
    int got = GetWindowTextW(h, text.data(), len + 1);
    // The reported length may exceed the real one, so the text is cut to what was copied; an empty
    // text or a failure gives an empty string.
    text.resize(static_cast<size_t>(std::max(0, got)));
    return text;
}

// A single-line edit sends EN_CHANGE for this as it does for typing, so a change handler that sets
// its own control's text calls itself again.
void Form::SetText(const std::wstring& name, const std::wstring& text) {
    if (HWND h = Control(name)) SetWindowTextW(h, text.c_str());
}

// The third, indeterminate state of a check box counts as not checked.
bool Form::Checked(const std::wstring& name) const {
    HWND h = Control(name);
    return h && SendMessageW(h, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// BM_SETCHECK sends no BN_CLICKED, and checking a radio button this way does not clear the others
// of its group.
void Form::SetChecked(const std::wstring& name, bool checked) {
    if (HWND h = Control(name)) SendMessageW(h, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

std::wstring Form::FocusedName() const {
    // Climbs from the focused window to the first one in the table with a name: a combo box's
    // inner edit field is not in the table, but its parent, the box, is. Focus in another window
    // ends the climb at null and gives an empty name.
    for (HWND h = GetFocus(); h && h != hwnd_; h = GetParent(h))
        if (const Item* item = FindItem(h); item && item->row.name) return item->row.name;
    return L"";
}

void Form::FocusControl(const std::wstring& name) {
    if (HWND h = Control(name)) SetFocus(h);
}

// The new window is made before the old one goes, so on failure the old control stays and is
// returned. List entries, selection and enabled state are not carried over, and handles to the old
// window kept elsewhere become invalid. An unknown name gives null.
HWND Form::RecreateAs(const std::wstring& name, Kind kind) {
    for (size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        if (!item.row.name || name != item.row.name || !item.hwnd) continue;
        const HWND old = item.hwnd;
        RECT r{};
        // Takes the current place, which the layout may have changed since the designed bounds,
        // and maps it from the screen to the parent.
        GetWindowRect(old, &r);
        MapWindowPoints(nullptr, item.parent, reinterpret_cast<POINT*>(&r), 2);
        // Reads the control's own flag; IsWindowVisible would also report false when only a parent
        // is hidden, and the new control would then stay hidden for good.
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
        // Passes on the font of the old control, which need not be the default one.
        SendMessageW(neu, WM_SETFONT, SendMessageW(old, WM_GETFONT, 0, 0), FALSE);
        // Placing the new window directly behind the old one keeps its position in the tab order,
        // which follows the sibling order. This has to happen while the old window still exists.
        SetWindowPos(neu, old, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        RemovePropW(old, kFormProp);
        DestroyWindow(old);
        item.hwnd = neu;
        item.row.kind = kind;
        // A pick list has no edit field to take a free text; it shows only a chosen entry.
        if (kind != Kind::PickList) SetWindowTextW(neu, text.c_str());
        return neu;
    }
    return nullptr;
}

// Follows the numbering of CreateControl, so the table must be the one the form was built from:
// the third row gives 1002. Adopted controls are not in that table and get -1.
int ControlIdOf(std::span<const ControlSpec> controls, const std::wstring& name) {
    for (size_t i = 0; i < controls.size(); ++i)
        if (controls[i].name && name == controls[i].name) return 1000 + static_cast<int>(i);
    return -1;
}

}  // namespace tx::ui
