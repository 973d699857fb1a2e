/*
 * Drives one common-controls tooltip window: it is made once for an owner, then controls are
 * registered as tools and their texts replaced. Adding and changing a text build the same
 * description, because the tooltip finds a tool again by its owner and control handle.
 */
#include "ui/tooltip_win.h"

#include <commctrl.h>

namespace tx::ui {

namespace {

TTTOOLINFOW Tool(HWND owner, HWND control, const std::wstring& text) {
    TTTOOLINFOW ti{};
    ti.cbSize = sizeof(ti);
    // TTF_IDISHWND makes uId a window handle, so the tool is that whole window; TTF_SUBCLASS lets
    // the tooltip watch the window's mouse messages itself, and nobody has to relay them.
    ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    ti.hwnd = owner;
    ti.uId = reinterpret_cast<UINT_PTR>(control);
    // The tooltip keeps a copy of the text.
    ti.lpszText = const_cast<wchar_t*>(text.c_str());
    return ti;
}

}  // namespace

HWND TooltipCreate(HWND owner) {
    HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    if (tip) SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0, 600);
    return tip;
}

void TooltipAddTool(HWND tooltip, HWND owner, HWND control, const std::wstring& text) {
    if (!tooltip) return;
    TTTOOLINFOW ti = Tool(owner, control, text);
    SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
}

void TooltipSetText(HWND tooltip, HWND owner, HWND control, const std::wstring& text) {
    if (!tooltip) return;
    TTTOOLINFOW ti = Tool(owner, control, text);
    SendMessageW(tooltip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&ti));
    SendMessageW(tooltip, TTM_ACTIVATE, text.empty() ? FALSE : TRUE, 0);
    if (text.empty()) SendMessageW(tooltip, TTM_POP, 0, 0);
}

}  // namespace tx::ui
