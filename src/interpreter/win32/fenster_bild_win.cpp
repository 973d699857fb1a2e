// Pixels and pictures of the screen, transparency and shape of windows, and the frame drawn around one.
#include <cstdint>
#include <mutex>
#include <vector>

#include "common/win32/gdi.h"
#include "interpreter/fenster/fenster_geometrie.h"
#include "interpreter/win32/fenster_hilfen_win.h"
#include "interpreter/win32/fensterroutinen_win.h"

namespace tx::interpreter {

namespace {
// Gives the device context back on every way out of the scope. w must be the window the context
// was fetched for, null for the screen. A copy would release the same context twice, so it stays a
// plain local.
struct DcFreigabe {
    HWND w;
    HDC dc;
    ~DcFreigabe() {
        if (dc) ReleaseDC(w, dc);
    }
};
}  // namespace

// x and y count from the outer corner of the window, or are screen coordinates if the window is
// null or gone. The result is a COLORREF (0x00BBGGRR), or -1 if there is no pixel to read.
std::int32_t PixelFarbeLesen(HWND fenster, int x, int y) {
    if (fenster && IsWindow(fenster)) {
        const RECT r = AussenRechteck(fenster);
        x += r.left;
        y += r.top;
    }
    const int vx = GetSystemMetrics(SM_XVIRTUALSCREEN), vy = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int vb = GetSystemMetrics(SM_CXVIRTUALSCREEN), vh = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    // The virtual screen can begin below zero: with vx = -1920 and vb = 3840, x is valid from
    // -1920 to 1919.
    if (x < vx || y < vy || x >= vx + vb || y >= vy + vh) return -1;
    DcFreigabe dc{nullptr, GetDC(nullptr)};
    if (!dc.dc) return -1;
    const COLORREF f = GetPixel(dc.dc, x, y);
    return f == CLR_INVALID ? -1 : static_cast<std::int32_t>(f);
}

void FensterTransparenzSetzen(HWND fenster, COLORREF farbe, int menge, bool alpha, bool farbschluessel) {
    const Transparenz t = TransparenzBerechnen(menge, alpha, farbschluessel);
    const LONG_PTR ex = GetWindowLongPtrW(fenster, GWL_EXSTYLE);
    if (t.layered) {
        // The style has to be set first, as SetLayeredWindowAttributes fails on a window without
        // it.
        if (!(ex & WS_EX_LAYERED)) SetWindowLongPtrW(fenster, GWL_EXSTYLE, ex | WS_EX_LAYERED);
        COLORREF rgb = farbe;
        // A set top bit marks a system colour index in the low byte: 0x8000000F asks for colour
        // 15. The value -1 is exempt and passes through as a plain colour.
        if (static_cast<std::int32_t>(farbe) < 0 && static_cast<std::int32_t>(farbe) != -1)
            rgb = GetSysColor(static_cast<int>(farbe & 0xFF));  // a system colour
        DWORD flags = 0;
        if (t.alphaFlag) flags |= LWA_ALPHA;
        if (t.farbschluessel) flags |= LWA_COLORKEY;
        SetLayeredWindowAttributes(fenster, rgb & 0x00FFFFFF, t.alpha, flags);
    } else {
        if (ex & WS_EX_LAYERED) SetWindowLongPtrW(fenster, GWL_EXSTYLE, ex & ~static_cast<LONG_PTR>(WS_EX_LAYERED));
        // Without a full repaint, frame and child windows could keep showing the state from before
        // the style was removed.
        RedrawWindow(fenster, nullptr, nullptr, RDW_FRAME | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE);
    }
}

// Starts with the full rectangle and cuts out every run of pixels that FarbLaeufe reports for
// farbe. An unusable bitmap gives an empty region, and unreadable pixels give the uncut rectangle.
// The caller receives the region handle.
HRGN RegionAusBitmap(HBITMAP bitmap, COLORREF farbe) {
    BITMAP bm{};
    if (!bitmap || !GetObjectW(bitmap, sizeof bm, &bm) || bm.bmWidth <= 0 || bm.bmHeight <= 0)
        return CreateRectRgn(0, 0, 0, 0);
    const int b = bm.bmWidth, h = bm.bmHeight;
    // Rows of a DIB are padded to multiples of four bytes: a width of 5 needs 15 bytes and takes
    // 16.
    const int schritt = ((b * 3 + 3) / 4) * 4;
    std::vector<std::uint8_t> pixel(static_cast<std::size_t>(schritt) * h);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = b;
    info.bmiHeader.biHeight = -h;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    HDC dc = GetDC(nullptr);
    const int zeilen = GetDIBits(dc, bitmap, 0, h, pixel.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    HRGN region = CreateRectRgn(0, 0, b, h);
    if (zeilen != h) return region;
    for (const Rechteck& r : FarbLaeufe(pixel.data(), b, h, schritt, farbe)) {
        HRGN loch = CreateRectRgn(r.links, r.oben, r.rechts, r.unten);
        CombineRgn(region, region, loch, RGN_DIFF);
        // CombineRgn has copied the shape. Keeping one region per run would soon use up the GDI
        // handles of the process.
        DeleteObject(loch);
    }
    return region;
}

HBITMAP FensterBildErfassen(HWND fenster, int x, int y, int breite, int hoehe, bool mitCursor) {
    RECT bereich;
    if (fenster && IsWindow(fenster)) {
        bereich = AussenRechteck(fenster);
    } else {
        bereich.left = GetSystemMetrics(SM_XVIRTUALSCREEN);
        bereich.top = GetSystemMetrics(SM_YVIRTUALSCREEN);
        bereich.right = bereich.left + GetSystemMetrics(SM_CXVIRTUALSCREEN);
        bereich.bottom = bereich.top + GetSystemMetrics(SM_CYVIRTUALSCREEN);
    }
    // Zero means up to the far edge: an area 800 wide with x = 100 gives 700. An x beyond the edge
    // leaves nothing and ends in null below.
    if (breite == 0) breite = (bereich.right - bereich.left) - x;
    if (hoehe == 0) hoehe = (bereich.bottom - bereich.top) - y;
    if (breite <= 0 || hoehe <= 0) return nullptr;

    DcFreigabe schirm{nullptr, GetDC(nullptr)};
    if (!schirm.dc) return nullptr;
    void* bits = nullptr;
    // A DIB section holds its own pixels: the copy no longer depends on the screen.
    HBITMAP bild = common::TopDownBitmap(schirm.dc, breite, hoehe, &bits);
    if (!bild) return nullptr;
    HDC speicher = CreateCompatibleDC(schirm.dc);
    HGDIOBJ alt = SelectObject(speicher, bild);
    // CAPTUREBLT brings layered windows into the copy as well.
    BitBlt(speicher, 0, 0, breite, hoehe, schirm.dc, bereich.left + x, bereich.top + y, SRCCOPY | CAPTUREBLT);
    if (mitCursor) {
        POINT p{};
        GetCursorPos(&p);
        const HWND unter = WindowFromPoint(p);
        CURSORINFO ci{};
        ci.cbSize = sizeof ci;
        HCURSOR cursor = nullptr;
        {
            // GetCursor answers only for the calling thread's input, so v is given the thread
            // under the pointer; the inner block ends its life right after the call.
            EingabeVerbindung v(unter ? GetWindowThreadProcessId(unter, nullptr) : 0);
            cursor = GetCursor();
        }
        if (!cursor && GetCursorInfo(&ci) && (ci.flags & CURSOR_SHOWING)) cursor = ci.hCursor;
        if (cursor) {
            ICONINFO ii{};
            if (GetIconInfo(cursor, &ii)) {
                // The pointer position is that of the hotspot, so the hotspot offset and the
                // origin of the picture are both subtracted: p.x 500, hotspot 10 and origin 400
                // draw at 90.
                DrawIconEx(speicher, p.x - static_cast<int>(ii.xHotspot) - (bereich.left + x),
                           p.y - static_cast<int>(ii.yHotspot) - (bereich.top + y), cursor, 0, 0, 0, nullptr,
                           DI_NORMAL);
                // GetIconInfo creates these bitmaps for the caller, who has to delete them.
                if (ii.hbmMask) DeleteObject(ii.hbmMask);
                if (ii.hbmColor) DeleteObject(ii.hbmColor);
            }
        }
    }
    GdiFlush();
    // The bitmap must leave the context before the context goes; it then belongs to the caller,
    // who deletes it.
    SelectObject(speicher, alt);
    DeleteDC(speicher);
    return bild;
}

void FensterRahmenZeichnen(HWND fenster, const RECT& rechteck, COLORREF farbe, bool fensterDC, bool rechteckNutzen,
                           bool ohneFuellung) {
    if (!fenster || !IsWindowVisible(fenster)) return;
    DcFreigabe dc{fensterDC ? fenster : nullptr, fensterDC ? GetWindowDC(fenster) : GetDC(nullptr)};
    if (!dc.dc) return;
    RECT r = rechteck;
    if (!rechteckNutzen) {
        r = AussenRechteck(fenster);
        // The pen is 3 pixels wide and centred on the edge, so moving in by one keeps its outer
        // side within the window.
        InflateRect(&r, -1, -1);
    }
    HPEN stift = CreatePen(PS_SOLID, 3, farbe);
    HGDIOBJ altStift = SelectObject(dc.dc, stift);
    HGDIOBJ altPinsel = SelectObject(dc.dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc.dc, r.left, r.top, r.right, r.bottom);
    if (!ohneFuellung) {
        HBRUSH gelb = CreateSolidBrush(0x0000FFFF);
        SelectObject(dc.dc, gelb);
        // Combines the yellow with the screen by AND, which clears only blue: white turns yellow,
        // black stays, 0x00C08040 becomes 0x00008040. The contents remain readable.
        const int altMix = SetROP2(dc.dc, R2_MASKPEN);
        Rectangle(dc.dc, r.left, r.top, r.right, r.bottom);
        SetROP2(dc.dc, altMix);
        // A brush still selected into a context cannot be deleted properly, so another takes its
        // place first.
        SelectObject(dc.dc, GetStockObject(NULL_BRUSH));
        DeleteObject(gelb);
    }
    SelectObject(dc.dc, altPinsel);
    SelectObject(dc.dc, altStift);
    DeleteObject(stift);
}

namespace {
std::mutex& NeuZeichnenSperre() {
    static std::mutex m;
    return m;
}
std::function<void(const RECT&)>& NeuZeichnenAusfuehrung() {
    static std::function<void(const RECT&)> f;
    return f;
}
}  // namespace

// Replaces the previous function; an empty one turns the redrawing off.
void BereichNeuZeichnenEinrichten(std::function<void(const RECT&)> ausfuehren) {
    std::lock_guard<std::mutex> sperre(NeuZeichnenSperre());
    NeuZeichnenAusfuehrung() = std::move(ausfuehren);
}

void BereichNeuZeichnen(const RECT& bereich) {
    std::function<void(const RECT&)> f;
    {
        std::lock_guard<std::mutex> sperre(NeuZeichnenSperre());
        // Copied under the lock and called after it is released, so the function may take its time
        // or even call BereichNeuZeichnenEinrichten without a deadlock.
        f = NeuZeichnenAusfuehrung();
    }
    if (f) f(bereich);
}

}  // namespace tx::interpreter
