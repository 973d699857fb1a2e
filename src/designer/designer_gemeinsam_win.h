// What the files of the designer form share: sizes, the designer itself and small window helpers.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "designer/designer_regeln.h"
#include "designer/element_win.h"
#include "ui/form_win.h"

namespace tx::designer {
class TformTavolexDesignerMeldung;
}

namespace tx::designer::designer_intern {

using common::ElementArt;
using common::TElementArray;
using common::TMeldungsElement;

inline constexpr int kSplitterBreite = 5;
// The colour value of the system colour "button face".
inline constexpr int32_t kButtonFace = -16777201;

// The designer form of the program, once it has been made.
inline TformTavolexDesignerMeldung* gDesigner = nullptr;

inline POINT Cursor() {
    POINT p{};
    GetCursorPos(&p);
    return p;
}

inline RECT FensterRechteck(HWND h) {
    RECT r{};
    GetWindowRect(h, &r);
    return r;
}

// The bounds of a control in its parent's client area.
inline ui::Bounds LageIn(HWND h) {
    RECT r = FensterRechteck(h);
    MapWindowPoints(nullptr, GetParent(h), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// Registers a window class of the view or the nodes once.
inline void KlasseRegistrieren(const wchar_t* name, WNDPROC proc) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    if (GetClassInfoExW(GetModuleHandleW(nullptr), name, &wc)) return;
    wc = WNDCLASSEXW{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    RegisterClassExW(&wc);
}

// The class word a record of the element carries in the designer.
inline std::wstring KlassenWortVon(common::ElementArt art) { return std::wstring(DesignerKlasse(art)); }

// Lays out a container's aligned controls, in their order, in its client area less its bevels.
inline void ElementeAusrichten(HWND container, const std::vector<std::pair<ui::Align, ElementFenster*>>& ausgerichtet) {
    if (ausgerichtet.empty()) return;
    std::vector<ui::Aligned> liste;
    for (const auto& [a, f] : ausgerichtet) liste.push_back({a, LageIn(f->Hwnd)});
    const SIZE k = InnenGroesse(container);
    const ElementFenster* c = ElementFenster::Von(container);
    const int kante = c && c->Hwnd == container ? c->Kanten : 0;
    ui::AlignWithin({kante, kante, k.cx - 2 * kante, k.cy - 2 * kante}, liste.data(), static_cast<int>(liste.size()));
    for (size_t j = 0; j < liste.size(); ++j) ElementLageSetzen(*ausgerichtet[j].second, liste[j].bounds);
}

}  // namespace tx::designer::designer_intern
