#include "ui/key_filter_win.h"

#include <commctrl.h>

namespace tx::ui {

namespace {

constexpr UINT_PTR kFilterId = 0x4B46;  // "KF"
const wchar_t kFilterProp[] = L"TxKeyFilter";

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
        RemovePropW(hwnd, kFilterProp);
        delete allow;
    }
    return DefSubclassProc(hwnd, msg, wp, lp);
}

}  // namespace

void SetKeyFilter(HWND control, std::function<bool(wchar_t)> allow) {
    if (!control) return;
    RemoveKeyFilter(control);
    auto* data = new std::function<bool(wchar_t)>(std::move(allow));
    if (!SetWindowSubclass(control, FilterProc, kFilterId, reinterpret_cast<DWORD_PTR>(data))) {
        delete data;
        return;
    }
    SetPropW(control, kFilterProp, data);
}

void RemoveKeyFilter(HWND control) {
    auto* data = control ? static_cast<std::function<bool(wchar_t)>*>(GetPropW(control, kFilterProp)) : nullptr;
    if (!data) return;
    RemoveWindowSubclass(control, FilterProc, kFilterId);
    RemovePropW(control, kFilterProp);
    delete data;
}

}  // namespace tx::ui
