#include "ui/key_filter_win.h"

#include "ui/window_proc_win.h"

namespace tx::ui {

namespace {

using Filter = std::function<bool(wchar_t)>;

// The filter stands in front of the control's procedure by the process's own table: every message
// the control gets passes it, and a comctl32 subclass would ask the window server for a property on
// each (reading a filtered box's text took two such requests under Wine).
LRESULT FilterProc(const ProcMessage& m) {
    auto* allow = static_cast<Filter*>(m.data);
    if (m.msg == WM_CHAR && allow && *allow) {
        bool pass = true;
        try {
            pass = (*allow)(static_cast<wchar_t>(m.wp));
        } catch (...) {
        }
        if (!pass) return 0;
    }
    if (m.msg == WM_NCDESTROY) {
        const LRESULT r = m.CallNext();
        RestoreProc(m.hwnd, FilterProc);
        delete allow;
        return r;
    }
    return m.CallNext();
}

}  // namespace

void SetKeyFilter(HWND control, std::function<bool(wchar_t)> allow) {
    if (!control) return;
    RemoveKeyFilter(control);
    auto* data = new Filter(std::move(allow));
    if (!ReplaceProc(control, FilterProc, data)) delete data;
}

void RemoveKeyFilter(HWND control) {
    auto* data = control ? static_cast<Filter*>(ProcData(control, FilterProc)) : nullptr;
    if (!data) return;
    RestoreProc(control, FilterProc);
    delete data;
}

}  // namespace tx::ui
