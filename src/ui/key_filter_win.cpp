#include "ui/key_filter_win.h"

#include <commctrl.h>

namespace tx::ui {

namespace {

constexpr UINT_PTR kFilterId = 0x4B46;  // "KF"

LRESULT CALLBACK FilterProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR id, DWORD_PTR data) {
    auto* allow = reinterpret_cast<std::function<bool(wchar_t)>*>(data);
    if (msg == WM_CHAR && allow && *allow) {
        bool pass = true;
        try {
            pass = (*allow)(static_cast<wchar_t>(wp));
        } catch (...) {
        }
        if (!pass) return 0;
    }
    if (msg == WM_NCDESTROY) {
        RemoveWindowSubclass(hwnd, FilterProc, id);
        delete allow;
    }
    return DefSubclassProc(hwnd, msg, wp, lp);
}

}  // namespace

void SetKeyFilter(HWND control, std::function<bool(wchar_t)> allow) {
    if (!control) return;
    RemoveKeyFilter(control);
    auto* data = new std::function<bool(wchar_t)>(std::move(allow));
    if (!SetWindowSubclass(control, FilterProc, kFilterId, reinterpret_cast<DWORD_PTR>(data))) delete data;
}

void RemoveKeyFilter(HWND control) {
    DWORD_PTR data = 0;
    if (control && GetWindowSubclass(control, FilterProc, kFilterId, &data)) {
        RemoveWindowSubclass(control, FilterProc, kFilterId);
        delete reinterpret_cast<std::function<bool(wchar_t)>*>(data);
    }
}

}  // namespace tx::ui
