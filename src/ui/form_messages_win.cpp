// The form layer's messages: the procedures of forms and containers, what every form does with its
// controls' notifications, mouse reports, closing, modal forms, shortcuts and the message loops.
#include "ui/form_win.h"

#include "ui/popup_menu_win.h"

#include <commctrl.h>

#include "ui/form_shared_win.h"
#include "ui/scroll_box_win.h"

#include <algorithm>
#include <string_view>

namespace tx::ui {

namespace {

// Takes only windows that are enabled now: one already disabled, say by an outer modal form, must
// not be enabled when the inner one ends.
BOOL CALLBACK CollectEnabled(HWND hwnd, LPARAM lp) {
    auto* list = reinterpret_cast<std::vector<HWND>*>(lp);
    if (IsWindowVisible(hwnd) && IsWindowEnabled(hwnd)) list->push_back(hwnd);
    return TRUE;
}

}  // namespace

// FormClose may change the proposed action; None keeps the form open. The main form is destroyed
// for any other action, which ends the message loop through WM_NCDESTROY; other forms are hidden,
// and destroyed only for Free.
void Form::Close() {
    if (!hwnd_) return;
    CloseAction action = mainForm_ ? CloseAction::Free : CloseAction::Hide;
    try {
        FormClose(action);
    } catch (...) {
    }
    if (action == CloseAction::None) return;
    // Ends the loop in ShowModal; a result already set, by a button for instance, is kept.
    if (inModal_ && modalResult_ == mrNone) modalResult_ = mrCancel;
    if (mainForm_) {
        DestroyWindow(hwnd_);
        return;
    }
    Hide();
    if (action == CloseAction::Free) DestroyWindow(hwnd_);
}

// Runs its own message loop until a result is set or the form is hidden or destroyed, with the
// thread's other visible windows disabled meanwhile. Without a window, or when already modal, it
// returns mrNone at once; an end without a result counts as mrCancel.
int Form::ShowModal() {
    if (!hwnd_ || inModal_) return mrNone;
    std::vector<HWND> disabled;
    EnumThreadWindows(GetCurrentThreadId(), CollectEnabled, reinterpret_cast<LPARAM>(&disabled));
    disabled.erase(std::remove(disabled.begin(), disabled.end(), hwnd_), disabled.end());
    for (HWND w : disabled) EnableWindow(w, FALSE);
    inModal_ = true;
    // Reset before Show, so that a result set during FormShow survives; the loop then ends before
    // its first message.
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
    // Enabled again before this form is hidden: with the others still disabled, Windows could
    // activate a window of another program.
    for (HWND w : disabled)
        if (IsWindow(w)) EnableWindow(w, TRUE);
    if (IsWindow(hwnd_)) Hide();
    // The loop above has taken WM_QUIT off the queue, so it is posted again with its code for the
    // loop outside.
    if (quit) PostQuitMessage(quitCode);
    int result = modalResult_ == mrNone ? mrCancel : modalResult_;
    return result;
}

// The form's pointer arrives with WM_NCCREATE and is tied to the window there, hwnd_ included, so
// handlers running while the window is still being created can use it. Messages that come earlier,
// or after WM_NCDESTROY has cleared the pointer, get the default treatment.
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

// Controls notify their direct parent, so a panel or page passes their messages to CommonMessage,
// where the form handles them like those of controls placed directly on it. Backgrounds are
// painted before that, the panel's own gradient taking precedence over the form's background. What
// is left goes to the scroll box code, then to Windows.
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
            // Looked up only now, since a handler run by CommonMessage may have changed the table.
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
                // The page is switched before the handler is told, so the handler finds the new
                // page already showing.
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
        // The first source that has an answer wins: a transparent caption, the form's
        // ControlColours (not asked for buttons), the item's own colours, the form's colours. The
        // brush returned fills the control's background, and the text background is set to go with
        // it, so that no differently coloured boxes stand behind the letters.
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
                        // Puts the parent's whole area into the control's coordinates so that both
                        // gradients line up: for a control at (10, 20) on a 200 by 100 panel it
                        // runs from (-10, -20) to (190, 80).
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
                // Only a text colour is set here, but Windows still needs a background brush: the
                // form's own, else the system's.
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
        case WM_MEASUREITEM: return PopupMenu::PictureMessage(msg, lp, result);
        case WM_DRAWITEM: {
            if (PopupMenu::PictureMessage(msg, lp, result)) return true;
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

void Form::ReportMouse(const std::wstring& name) {
    if (HWND h = Control(name)) ReplaceProc(h, &Form::MouseReportProc, this);
}

// ReportMouse puts this in front of the control's own procedure. When ControlMouse returns true
// the control does not see the click; otherwise it goes on through CallNext.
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

// The form's HandleMessage goes first, then CommonMessage, then the steps below. A message
// answered earlier skips them: WM_SIZE taken by HandleMessage moves no anchored control, and
// WM_NCDESTROY taken there leaves hwnd_ set.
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
        // Answered here because the default would destroy the window whatever FormClose decided.
        case WM_CLOSE: Close(); return 0;
        case WM_ACTIVATE:
            // As in a dialog, the control that had the focus when the window was left gets it back; by
            // default the window would take the focus itself, and typing would reach no control.
            if (LOWORD(wp) == WA_INACTIVE) {
                const HWND focus = GetFocus();
                focusOnLeave_ = focus && IsChild(hwnd, focus) ? focus : nullptr;
            } else if (!IsIconic(hwnd) && focusOnLeave_ && IsChild(hwnd, focusOnLeave_) &&
                       IsWindowVisible(focusOnLeave_) && IsWindowEnabled(focusOnLeave_)) {
                SetFocus(focusOnLeave_);
                return 0;
            }
            break;
        case WM_NCDESTROY:
            RemovePropW(hwnd, kFormProp);
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
            // The last message a window gets: with hwnd_ cleared, later calls such as Show or
            // Close do nothing. The default call below therefore uses the parameter, not the
            // member.
            hwnd_ = nullptr;
            if (mainForm_) PostQuitMessage(0);
            return DefWindowProcW(hwnd, msg, wp, lp);
        default: break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

// Hidden first, so the form is gone from the screen even when FormClose answers None; hiding alone
// also ends ShowModal's loop.
void FormularSchliessen(Form& form) {
    form.Hide();
    form.Close();
}

bool Form::SetMenuBar(PopupMenu& menu) {
    if (!hwnd_) return false;
    RECT client{};
    // Measured before the bar is attached, as the bar then takes its row out of this area. The
    // window grows by that row: a client area 300 pixels high keeps its 300 instead of shrinking
    // to 280 under a 20 pixel bar.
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

// Shift, Ctrl and Alt must match exactly: Ctrl+Shift+S does not set off a shortcut for Ctrl+S.
// Keys pressed with Alt arrive as WM_SYSKEYDOWN, hence the second message. The first match in the
// order added wins, and the key counts as used even when its action throws.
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
// #32770 is the window class of the system's dialogs; a longer name is cut to 15 characters and
// cannot match.
bool IsModelessDialog(HWND root) {
    wchar_t name[16] = {};
    return GetClassNameW(root, name, 16) > 0 && std::wstring_view(name) == L"#32770";
}
}  // namespace

// Shortcuts come before IsDialogMessageW, which would otherwise use up keys such as Tab, Enter and
// Esc. After true the caller must not dispatch the message, because it has already been dealt
// with.
bool FilterMessage(MSG& msg) {
    HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    if (!root) return false;
    Form* form = Form::FromHandle(root);
    if (form && form->HandleShortcut(msg)) return true;
    if ((form || IsModelessDialog(root)) && IsDialogMessageW(root, &msg)) return true;
    return false;
}

// Returns the code of WM_QUIT, or 1 when GetMessageW fails. beforeDispatch sees a message before a
// shortcut can take it, and an exception from it does not hold the message back. Messages fetched
// by ShowModal's loop do not pass through it.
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
