// The pixels of a window as it stands on screen, read back from its device context.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "common/win32/gdi.h"

namespace tx::test {

// Row by row, without the alpha byte; `mitRahmen` takes the whole window, frame included, else its
// client area.
inline std::vector<uint32_t> GezeigtePixel(HWND fenster, bool mitRahmen) {
    RECT r{};
    if (mitRahmen) {
        GetWindowRect(fenster, &r);
        OffsetRect(&r, -r.left, -r.top);
    } else {
        GetClientRect(fenster, &r);
    }
    const int breite = r.right, hoehe = r.bottom;
    if (breite <= 0 || hoehe <= 0) return {};
    std::vector<uint32_t> pixel(static_cast<size_t>(breite) * static_cast<size_t>(hoehe));
    const common::WindowDC dc(fenster, mitRahmen);
    const common::UniqueDC speicher(CreateCompatibleDC(dc.Get()));
    void* bits = nullptr;
    const common::UniqueBitmap bild(common::TopDownBitmap(dc.Get(), breite, hoehe, &bits));
    if (!bild.Get() || !bits) return {};
    const common::SelectGuard hinein(speicher.Get(), bild.Get());
    BitBlt(speicher.Get(), 0, 0, breite, hoehe, dc.Get(), 0, 0, SRCCOPY);
    GdiFlush();
    const auto* p = static_cast<const uint32_t*>(bits);
    for (size_t i = 0; i < pixel.size(); ++i) pixel[i] = p[i] & 0xFFFFFF;
    return pixel;
}

}  // namespace tx::test
