// Finding the controls of another process's window by their text or class, at any depth.
#pragma once

#include <windows.h>

#include <string>

namespace tx::test {

namespace detail {

struct KindSuche {
    std::wstring gesucht;
    enum Art { Text, TextTeil, Klasse } art;
    HWND gefunden = nullptr;
};

inline BOOL CALLBACK KindPruefen(HWND h, LPARAM lp) {
    auto* s = reinterpret_cast<KindSuche*>(lp);
    wchar_t t[1024] = {};
    // Asked by message: GetWindowText does not read the text of another process's edit or hotkey field.
    if (s->art == KindSuche::Klasse)
        GetClassNameW(h, t, 1024);
    else
        SendMessageTimeoutW(h, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(t), SMTO_BLOCK, 2000, nullptr);
    const bool passt =
        s->art == KindSuche::TextTeil ? std::wstring(t).find(s->gesucht) != std::wstring::npos : s->gesucht == t;
    if (!passt) return TRUE;
    s->gefunden = h;
    return FALSE;
}

inline HWND KindSuchen(HWND eltern, const std::wstring& gesucht, KindSuche::Art art) {
    KindSuche s{gesucht, art};
    EnumChildWindows(eltern, KindPruefen, reinterpret_cast<LPARAM>(&s));
    return s.gefunden;
}

}  // namespace detail

// The first child with exactly this text, or nullptr.
inline HWND KindMitText(HWND eltern, const std::wstring& text) {
    return detail::KindSuchen(eltern, text, detail::KindSuche::Text);
}

// The first child with the control ID (and of the window class, unless that is empty), or nullptr.
inline HWND KindMitId(HWND eltern, int id, const std::wstring& klasse = L"") {
    struct Suche {
        int id;
        const std::wstring& klasse;
        HWND gefunden = nullptr;
    } s{id, klasse};
    EnumChildWindows(
        eltern,
        [](HWND h, LPARAM lp) -> BOOL {
            auto* s = reinterpret_cast<Suche*>(lp);
            wchar_t k[64] = {};
            if (!s->klasse.empty()) GetClassNameW(h, k, 64);
            if (GetDlgCtrlID(h) != s->id || (!s->klasse.empty() && lstrcmpiW(k, s->klasse.c_str()) != 0)) return TRUE;
            s->gefunden = h;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&s));
    return s.gefunden;
}

// The file name field of an open or save dialog, wherever the dialog's layout puts it, or nullptr: the
// edit field with the identifier of the name box (0x47C), however deep it lies, or the older layout's (0x480).
inline HWND DateinamenFeld(HWND dialog) {
    for (const int id : {0x47C, 0x480}) {
        if (HWND feld = KindMitId(dialog, id, L"Edit")) return feld;
        if (HWND box = GetDlgItem(dialog, id))
            if (HWND feld = FindWindowExW(box, nullptr, L"Edit", nullptr)) return feld;
    }
    return nullptr;
}

// The first child whose text holds `teil`, or nullptr.
inline HWND KindMitTextTeil(HWND eltern, const std::wstring& teil) {
    return detail::KindSuchen(eltern, teil, detail::KindSuche::TextTeil);
}

// The first child of the window class, or nullptr.
inline HWND KindDerKlasse(HWND eltern, const std::wstring& klasse) {
    return detail::KindSuchen(eltern, klasse, detail::KindSuche::Klasse);
}

}  // namespace tx::test
