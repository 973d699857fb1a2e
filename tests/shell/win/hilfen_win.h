// Small helpers the shell's Windows tests share: files, a window's text and place, a mouse button, a form's
// button, and waiting while this thread's messages are handled.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "common/textdatei.h"
#include "shell/basis/ini_file.h"
#include "support/prozess_win.h"
#include "ui/form_win.h"

namespace tx::shell {

inline bool Existiert(const std::wstring& pfad) { return GetFileAttributesW(pfad.c_str()) != INVALID_FILE_ATTRIBUTES; }

inline IniFile IniLesen(const std::wstring& path) {
    std::wstring text;
    if (auto z = common::TextDateiZeilenLesen(path))
        for (const auto& l : *z) text += l + L"\r\n";
    return IniFile::Parse(text);
}

// Handles this thread's messages for `ms`.
inline void Warten(int ms) {
    test::PumpenBis([] { return false; }, ms);
}

// The whole text of a window or control, also of another process.
inline std::wstring Text(HWND h) {
    const LRESULT n = SendMessageW(h, WM_GETTEXTLENGTH, 0, 0);
    std::wstring t(static_cast<size_t>(n) + 1, L'\0');
    SendMessageW(h, WM_GETTEXT, static_cast<WPARAM>(n + 1), reinterpret_cast<LPARAM>(t.data()));
    t.resize(static_cast<size_t>(n));
    return t;
}

// The text of a window or control, also of another process, up to 4095 characters; asked with a limit of
// two seconds, should its thread not answer.
inline std::wstring FensterText(HWND h) {
    wchar_t puffer[4096] = {};
    SendMessageTimeoutW(h, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(puffer), SMTO_BLOCK, 2000, nullptr);
    return puffer;
}

// The whole text of a memo of this process.
inline std::wstring MemoText(HWND h) {
    const int n = GetWindowTextLengthW(h);
    std::wstring t(static_cast<size_t>(n) + 1, L'\0');
    t.resize(static_cast<size_t>(GetWindowTextW(h, t.data(), n + 1)));
    return t;
}

// A mouse button pressed or released (`flag`) where the pointer is, as the user's mouse gives it.
inline void Maustaste(DWORD flag) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flag;
    SendInput(1, &in, sizeof(INPUT));
}

inline POINT Mitte(HWND h) {
    RECT r{};
    GetWindowRect(h, &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

inline bool UntenRechts(HWND w) {
    RECT arbeit{}, r{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &arbeit, 0);
    GetWindowRect(w, &r);
    return r.right == arbeit.right - arbeit.left && r.bottom == arbeit.bottom - arbeit.top;
}

// The notification `code` (a click by default) of the form's control `name`, as the control sends it.
inline void KnopfKlicken(ui::Form& form, const wchar_t* name, int code = BN_CLICKED) {
    HWND knopf = form.Control(name);
    ASSERT_NE(knopf, nullptr) << name;
    SendMessageW(form.Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(knopf), code), reinterpret_cast<LPARAM>(knopf));
}

}  // namespace tx::shell
