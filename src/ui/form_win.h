// Our small form layer over plain Win32: a window class bound to its window
// procedure, controls created from a per-window table that keeps each
// control's designed name, tab pages, anchors, a gradient background, fonts
// and a modal loop.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/layout.h"
#include "ui/window_proc_win.h"

namespace tx::ui {

class PopupMenu;

enum class Kind {
    Label,
    Button,
    CheckBox,
    RadioButton,
    Edit,
    Memo,      // multi-line edit
    ComboBox,  // drop-down list with an edit field
    ListBox,
    GroupBox,
    Panel,     // plain container
    Gradient,  // container painting a two-colour gradient
    Tabs,      // page control; its pages are TabPage rows naming it as parent
    TabPage,
    HotKey,       // field showing a key combination; keys reach it through the input hook
    ProgressBar,  // smooth progress bar
    ListView,     // report view with full-row select and grid lines (see ui/list_view_win.h)
    CheckList,    // list view of one column without header, a check box per row
    RichEdit,     // the system's rich-text control (RICHEDIT50W), multi-line
    PickList,     // drop-down list without an edit field: only its entries can be chosen
    ScrollBox,    // container that scrolls its children when they reach beyond it
    TreeView,     // read-only tree with lines and buttons, keeps its selection visible (ui/tree_view_win.h)
    ImageButton,  // owner-drawn button painting a glyph (SetGlyph) and its caption; see ReportMouse
};

// One row of a window's control table. Bounds are relative to the parent's
// client area (for a TabPage they are ignored: the page fills its tabs).
struct ControlSpec {
    Kind kind;
    const wchar_t* name;
    Bounds bounds;
    const wchar_t* caption = L"";
    unsigned anchors = AnchorTopLeft;
    const wchar_t* parent = nullptr;  // designed name of the parent; none: the form
    DWORD extraStyle = 0;
};

// The window class and styles of a control of that kind.
struct ControlClass {
    const wchar_t* windowClass;
    DWORD style;
    DWORD exStyle;
};
ControlClass ClassFor(Kind kind);

// No colour of its own: the control keeps the usual one.
inline constexpr COLORREF kNoColour = 0xFFFFFFFF;

// Modifier keys of a shortcut.
enum ShortcutModifier : unsigned { ModShift = 1, ModCtrl = 2, ModAlt = 4 };

// A key combination that a form takes before its focused control sees it, as a menu's shortcut.
struct Shortcut {
    UINT key = 0;            // virtual key
    unsigned modifiers = 0;  // ShortcutModifier flags, exactly these held
    std::function<void()> action;
    HWND onlyWhileFocused = nullptr;  // only while this control (or one inside it) has the focus
};

// The choices of a form's close handler, as the close paths use them.
enum class CloseAction { None, Hide, Free };

// Modal results as the dialogs return them.
enum ModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// A font owned by the caller; sized in points on a 96-dpi screen.
class Font {
public:
    Font(const wchar_t* face, int points, bool bold = false, bool italic = false, bool underline = false);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    HFONT Handle() const { return handle_; }

private:
    HFONT handle_;
};

// The font of all controls unless a form sets another one.
HFONT DefaultFont();

// Paints a two-colour gradient into `rect`: from top to bottom, or from left to right.
void PaintGradient(HDC dc, const RECT& rect, COLORREF top, COLORREF bottom, bool horizontal = false);
// The colour a gradient from `from` to `to` has at `position` of `length` (clamped to its ends).
COLORREF GradientColourAt(COLORREF from, COLORREF to, int position, int length);

// How RegisterFormClass makes a class: the arrow cursor and the button face behind a form's window.
struct FormClassStyle {
    WNDPROC procedure = DefWindowProcW;  // DefWindowProcW: each window takes its procedure (ReplaceProc)
    UINT style = 0;                      // CS_ flags
    bool background = true;              // erased in the button face colour; false: it paints all of itself
    bool icon = false;                   // the application icon (a top-level window's class)
    bool cursor = true;                  // the arrow; false: the window sets its cursor itself
};
// The class of a control that paints itself and takes its window procedure per window: double
// clicks, arrow cursor, no background brush.
inline const FormClassStyle kControlClass{DefWindowProcW, CS_DBLCLKS, false};

// Registers a window class under `name` for windows created by this layer; registering an existing
// name does nothing. False when the class could not be registered.
bool RegisterFormClass(const wchar_t* name, const FormClassStyle& style = {});

struct FormStyle {
    int clientWidth = 400;
    int clientHeight = 300;
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    DWORD exStyle = 0;
    bool gradient = false;
    COLORREF gradientTop = RGB(0, 0, 128);
    COLORREF gradientBottom = RGB(184, 190, 250);
    bool ownColours = false;  // labels and check boxes drawn in textColour on the background
    COLORREF textColour = RGB(255, 255, 255);
};

class Form {
public:
    Form(const wchar_t* className, const wchar_t* caption, const FormStyle& style,
         std::span<const ControlSpec> controls = {});
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Creates the (hidden) window and its controls, then runs FormCreate. `bounds`: the window's
    // place in its owner's client area (a child window made at the size it is shown at lays out its
    // controls once); none: the designed size at the default place.
    bool Create(HWND owner = nullptr, const RECT* bounds = nullptr);
    HWND Handle() const { return hwnd_; }
    const std::wstring& ClassName() const { return className_; }

    // The control with this designed name, or nullptr.
    HWND Control(const std::wstring& name) const;
    // Takes a control that a control class of this layer made itself (the category buttons) into the
    // table under its designed name, so that Control, NameOf and NamePath know it; its maker places it.
    void AdoptControl(const wchar_t* name, HWND control, const wchar_t* parent = nullptr);
    // The windows of the form's controls that stand directly in `parent`, in the table's order.
    std::vector<HWND> ControlsIn(HWND parent) const;
    // The windows of all the form's controls, in the table's order.
    std::vector<HWND> Controls() const;
    // The designed name of a control (or the form's class name for the form).
    std::wstring NameOf(HWND control) const;
    // The designed names from the form (its class name) down to this control, through the designed
    // parents (a tab page's parent is its tabs); empty for a window the form did not make.
    std::vector<std::wstring> NamePath(HWND control) const;
    std::wstring Text(const std::wstring& name) const;
    void SetText(const std::wstring& name, const std::wstring& text);
    bool Checked(const std::wstring& name) const;
    void SetChecked(const std::wstring& name, bool checked);
    void SetFont(const std::wstring& name, HFONT font);
    void SetGradient(const std::wstring& name, COLORREF top, COLORREF bottom, bool horizontal = false);
    // The form's own background (both gradient ends) and, with own colours, the caption colour of its
    // labels and read-only fields; repaints the form.
    void SetColours(COLORREF background, COLORREF text);
    // A gradient control that is not shown paints like a plain panel; its children stay.
    void ShowGradient(const std::wstring& name, bool visible);
    bool GradientShown(const std::wstring& name) const;

    // Shows or hides a control; IsShown is the control's own flag, whatever its parents do.
    void SetVisible(const std::wstring& name, bool visible);
    bool IsShown(const std::wstring& name) const;
    // The designed name of the control that has the focus (or holds it, as a combo box's edit
    // field), empty when it is none of this form's.
    std::wstring FocusedName() const;
    void FocusControl(const std::wstring& name);
    // A label, check box or radio button on a gradient: the gradient shows through its caption,
    // which is drawn in `colour`.
    void SetTransparentCaption(const std::wstring& name, COLORREF colour);
    // Makes the control anew as another kind under the same name, place, parent and caption (a box
    // switched between pick list and editable); returns the new window.
    HWND RecreateAs(const std::wstring& name, Kind kind);

    int PageCount(const std::wstring& tabs) const;
    std::wstring PageCaption(const std::wstring& tabs, int index) const;
    int ActivePage(const std::wstring& tabs) const;
    void SelectPage(const std::wstring& tabs, int index);

    void Show();
    void Hide();
    bool Visible() const;
    // Closes the form as the close paths expect: runs FormClose and acts on its
    // answer (hide by default). The main form ends the message loop instead.
    void Close();
    void SetMainForm(bool main) { mainForm_ = main; }
    void MoveTo(int left, int top);
    // The window's outer size.
    SIZE OuterSize() const;

    // Shows the form modally: every other enabled top-level window of this
    // thread is disabled until the form closes or sets a modal result.
    int ShowModal();
    void SetModalResult(int result) { modalResult_ = result; }
    int ModalResultValue() const { return modalResult_; }

    // The form behind a window handle created by this layer, or nullptr.
    static Form* FromHandle(HWND hwnd);

    // The form's shortcut table, run before the focused control.
    void AddShortcut(Shortcut shortcut);
    void ClearShortcuts() { shortcuts_.clear(); }
    // Runs the shortcut a key-down message stands for; true when one ran.
    bool HandleShortcut(const MSG& msg);

    // Makes the menu the form's menu bar; its commands run its items. The menu must outlive the form.
    bool SetMenuBar(PopupMenu& menu);

    // The text and background colour of one label, check box, edit or push button (kNoColour: the usual
    // one; a push button takes the text colour only, once created). Asked after ControlColours, which may
    // still decide otherwise.
    void SetControlColours(const std::wstring& name, COLORREF text, COLORREF background = kNoColour);
    // Paints the glyph of an image button into the given rectangle (the part left of its caption).
    void SetGlyph(const std::wstring& name, std::function<void(HDC, const RECT&)> paint);
    // From now on the control's mouse-button presses and releases reach ControlMouse before the control
    // sees them (image buttons report them from the start).
    void ReportMouse(const std::wstring& name);

protected:
    virtual void FormCreate() {}
    virtual void FormShow() {}
    virtual void FormClose(CloseAction& action) { (void)action; }
    // A control's notification (BN_CLICKED, EN_CHANGE, CBN_SELCHANGE ...).
    virtual void ControlCommand(const std::wstring& name, int code) {
        (void)name;
        (void)code;
    }
    // A control's WM_NOTIFY (list views, tabs ...), also from controls inside panels and tab pages;
    // return true when handled, with `result` as the answer.
    virtual bool ControlNotify(const std::wstring& name, NMHDR* header, LRESULT& result) {
        (void)name, (void)header, (void)result;
        return false;
    }
    // A press or release (WM_xBUTTONDOWN/UP, WM_xBUTTONDBLCLK) on a control that reports its mouse;
    // return true to keep it from the control.
    virtual bool ControlMouse(const std::wstring& name, UINT msg, WPARAM wp, LPARAM lp) {
        (void)name, (void)msg, (void)wp, (void)lp;
        return false;
    }
    // Any message before the layer's own handling; return true when handled.
    virtual bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
        (void)msg, (void)wp, (void)lp, (void)result;
        return false;
    }
    // Colours of a label or edit control (WM_CTLCOLORSTATIC, WM_CTLCOLOREDIT): set the DC's colours
    // and return the background brush, or nullptr for the layer's own colours.
    virtual HBRUSH ControlColours(const std::wstring& name, HDC dc) {
        (void)name, (void)dc;
        return nullptr;
    }

private:
    struct Item {
        ControlSpec row;
        HWND hwnd = nullptr;
        HWND parent = nullptr;
        int parentIndex = -1;  // index into items_, -1: the form
        int pageIndex = -1;    // for tab pages: their index in the tabs
        COLORREF gradientTop = 0, gradientBottom = 0;
        bool gradientHorizontal = false;
        bool gradientShown = true;
        bool transparent = false;
        COLORREF captionColour = 0;
        COLORREF textColour = kNoColour, backColour = kNoColour;
        HBRUSH backBrush = nullptr;
        std::function<void(HDC, const RECT&)> glyph;
    };

    static LRESULT MouseReportProc(const ProcMessage& m);
    void DrawImageButton(const Item& item, const DRAWITEMSTRUCT& draw);

    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    static LRESULT CALLBACK ContainerProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT Dispatch(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    bool CommonMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
    void CreateControl(size_t index);
    void Relayout();
    void ShowPageOf(int tabsIndex, int page);
    const Item* FindItem(const std::wstring& name) const;
    const Item* FindItem(HWND hwnd) const;

    std::wstring className_;
    std::wstring caption_;
    FormStyle style_;
    std::vector<Item> items_;
    // The first item of each name, indexed as items are added.
    mutable std::unordered_map<std::wstring_view, size_t> itemsByName_;
    mutable size_t itemsIndexed_ = 0;
    HWND hwnd_ = nullptr;
    HWND focusOnLeave_ = nullptr;  // the control that had the focus when the window was last left
    bool mainForm_ = false;
    bool inModal_ = false;
    int modalResult_ = mrNone;
    HBRUSH backgroundBrush_ = nullptr;
    std::vector<Shortcut> shortcuts_;
    PopupMenu* menuBar_ = nullptr;
};

// Hides the form, then closes it: the close path of every dialog.
void FormularSchliessen(Form& form);

// A window's rectangle while it is dragged (WM_MOVING) snapped to the edges of the work area of the
// screen it is moved on that it comes within `distance` pixels of.
void SnapToWorkArea(RECT& moving, int distance);

// The id a control of this table gets: 1000 + its row; -1 for a name the table does not hold.
int ControlIdOf(std::span<const ControlSpec> controls, const std::wstring& name);

// The one filter every message loop of the program runs before dispatching: the shortcuts of the
// form the message is for, then the dialog keys (Tab, Enter, arrows) of our forms and of modeless
// dialogs ("#32770"). True when the message was handled and must not be dispatched.
bool FilterMessage(MSG& msg);

// The message loop of a program: runs until WM_QUIT and returns its code. `beforeDispatch` sees every
// message of the loop before the filter and the dispatch.
int RunMessageLoop(const std::function<void(const MSG&)>& beforeDispatch = {});

// Left and top that put a window of this outer size at the bottom-right corner
// of the work area.
POINT BottomRightOfWorkArea(SIZE outer);

// Left and top nearest to `topLeft` that keep a window of this outer size on the work area (its left
// and top edges win when the window is larger).
POINT InsideWorkArea(POINT topLeft, SIZE outer);

}  // namespace tx::ui
