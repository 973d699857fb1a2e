/*
 * Runs a mouse drag in a message loop of its own and finds drop targets through a property on
 * their windows. DragZielSetzen stores the target pointer there; ZielBei looks it up from the
 * window under the pointer upwards. While DragAusfuehren holds the capture, each move past the
 * threshold asks the target through Fragen and sets the cursor, and the release asks once more
 * before dropping. Because other messages are still dispatched, windows and capture can change
 * while the loop runs.
 */
#include "common/drag_win.h"

#include <windowsx.h>

#include <array>
#include <cstdint>

namespace tx::common {

namespace {

const wchar_t kZielEigenschaft[] = L"TxDragZiel";

// The registered target under a screen point: the window there or its nearest registered parent.
DragTarget* ZielBei(POINT bildschirm, HWND& fenster) {
    // For a popup window GetParent gives the owner, so the climb can continue there.
    for (HWND h = WindowFromPoint(bildschirm); h; h = GetParent(h)) {
        if (auto* ziel = static_cast<DragTarget*>(GetPropW(h, kZielEigenschaft))) {
            fenster = h;
            return ziel;
        }
    }
    fenster = nullptr;
    return nullptr;
}

bool Fragen(DragSource* quelle, POINT bildschirm) {
    HWND fenster = nullptr;
    DragTarget* ziel = ZielBei(bildschirm, fenster);
    if (!ziel) return false;
    POINT p = bildschirm;
    ScreenToClient(fenster, &p);
    // A target that leaves the flag alone refuses.
    bool annehmen = false;
    ziel->DragOver(quelle, p.x, p.y, annehmen);
    return annehmen;
}

// An arrow with a small box below its tip, drawn into the two planes of a 32 × 32 cursor.
HCURSOR DragCursorBauen() {
    // 32 rows of 4 bytes each. A set AND bit with a clear XOR bit leaves the screen as it is, so
    // the cursor starts out transparent; clearing the AND bit makes a point black or, with the XOR
    // bit, white.
    std::array<std::uint8_t, 128> und;
    std::array<std::uint8_t, 128> xoder{};
    und.fill(0xFF);
    auto punkt = [&](int x, int y, bool weiss) {
        // The leftmost pixel is the highest bit: point (19, 14) is byte 58, bit 0x10.
        const int i = y * 4 + x / 8;
        const std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> (x % 8));
        und[std::size_t(i)] &= static_cast<std::uint8_t>(~bit);
        if (weiss)
            xoder[std::size_t(i)] |= bit;
        else
            xoder[std::size_t(i)] &= static_cast<std::uint8_t>(~bit);
    };
    // The outline of the arrow is black, its inside white.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x <= y && x < 8; ++x) punkt(x, y, x != 0 && x != y && y != 11 && x < 7);
    for (int x = 8; x < 20; ++x) {
        punkt(x, 14, (x % 2) == 0);
        punkt(x, 22, (x % 2) == 0);
    }
    for (int y = 14; y <= 22; ++y) {
        punkt(8, y, (y % 2) == 0);
        punkt(19, y, (y % 2) == 0);
    }
    return CreateCursor(GetModuleHandleW(nullptr), 0, 0, 32, 32, und.data(), xoder.data());
}

}  // namespace

void DragZielSetzen(HWND fenster, DragTarget* ziel) {
    if (!fenster) return;
    if (ziel)
        SetPropW(fenster, kZielEigenschaft, ziel);
    else
        RemovePropW(fenster, kZielEigenschaft);
}

HCURSOR DragCursor() {
    // Built on first use and kept from then on; if that failed, the plain arrow serves.
    static const HCURSOR cursor = DragCursorBauen();
    return cursor ? cursor : LoadCursorW(nullptr, IDC_ARROW);
}

HCURSOR KeinDropCursor() { return LoadCursorW(nullptr, IDC_NO); }

DragAusgang DragAusfuehren(DragSource* quelle, HWND fenster, POINT druck, int schwelle) {
    DragAusgang aus;
    aus.Punkt = druck;
    if (!fenster) return aus;
    // The threshold is measured in screen coordinates, because msg.pt is in them.
    POINT start = druck;
    ClientToScreen(fenster, &start);
    SetCapture(fenster);
    bool begonnen = false;
    bool fertig = false;
    while (!fertig) {
        // Checked before each message, since a dispatched one may have taken the capture away; the
        // result is then a cancelled drag.
        if (GetCapture() != fenster) {
            aus.Ergebnis = DragErgebnis::Abgebrochen;
            break;
        }
        MSG msg;
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got <= 0) {
            // WM_QUIT is put back with its exit code, or the outer message loop would never see
            // it.
            if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
            aus.Ergebnis = DragErgebnis::Abgebrochen;
            break;
        }
        switch (msg.message) {
            case WM_MOUSEMOVE:
                if (!begonnen && DragSchwelleErreicht(start.x, start.y, msg.pt.x, msg.pt.y, schwelle)) begonnen = true;
                if (begonnen) SetCursor(Fragen(quelle, msg.pt) ? DragCursor() : KeinDropCursor());
                break;
            case WM_LBUTTONUP: {
                aus.Punkt = msg.pt;
                ScreenToClient(fenster, &aus.Punkt);
                aus.Strg = (msg.wParam & MK_CONTROL) != 0;
                fertig = true;
                if (!begonnen) {
                    // On a busy machine the moves of a quick drag can reach this loop merged into the
                    // move that started it, so that the release comes next: where the button came up
                    // tells whether the pointer went past the threshold.
                    POINT auf{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
                    // The coordinates in lParam belong to the window the message was sent to,
                    // which need not be the source.
                    ClientToScreen(msg.hwnd ? msg.hwnd : fenster, &auf);
                    begonnen = DragSchwelleErreicht(start.x, start.y, auf.x, auf.y, schwelle);
                }
                if (!begonnen) {
                    aus.Ergebnis = DragErgebnis::NichtBegonnen;
                    break;
                }
                HWND zielFenster = nullptr;
                DragTarget* ziel = ZielBei(msg.pt, zielFenster);
                aus.Ergebnis = DragErgebnis::Abgebrochen;
                // Asked again at the release point, as no move may have come in for it.
                if (ziel && Fragen(quelle, msg.pt)) {
                    POINT p = msg.pt;
                    ScreenToClient(zielFenster, &p);
                    // The capture goes before the drop, so that the target's handler does not run
                    // while the source still holds the mouse.
                    ReleaseCapture();
                    aus.Ergebnis = DragErgebnis::Abgelegt;
                    ziel->DragDrop(quelle, p.x, p.y);
                }
                break;
            }
            case WM_KEYDOWN:
            case WM_SYSKEYDOWN:
                if (msg.wParam == VK_ESCAPE) {
                    aus.Ergebnis = DragErgebnis::Abgebrochen;
                    fertig = true;
                }
                break;
            case WM_RBUTTONDOWN:
                aus.Ergebnis = DragErgebnis::Abgebrochen;
                fertig = true;
                break;
            // These, like keys other than Esc, are swallowed: the source and other windows get no
            // typing or second click during a drag.
            case WM_LBUTTONDOWN:
            case WM_LBUTTONDBLCLK:
            case WM_KEYUP:
            case WM_SYSKEYUP:
            case WM_CHAR: break;
            default:
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
                break;
        }
    }
    // After a drop the capture is already released, and after a loss it may belong to another
    // window.
    if (GetCapture() == fenster) ReleaseCapture();
    if (begonnen) {
        // The pointer takes the shape of what lies under it again, not the drag's until the next move (a
        // window whose class names no pointer would keep the drag's).
        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
        POINT p{};
        GetCursorPos(&p);
        const HWND unter = WindowFromPoint(p);
        // Only windows of this thread are asked; SendMessageW to another thread would wait for it
        // to answer.
        if (unter && GetWindowThreadProcessId(unter, nullptr) == GetCurrentThreadId()) {
            // WM_SETCURSOR needs the hit-test code in its low word, as after a real mouse move, so
            // it is fetched first.
            const LRESULT treffer = SendMessageW(unter, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y));
            SendMessageW(unter, WM_SETCURSOR, reinterpret_cast<WPARAM>(unter),
                         MAKELPARAM(static_cast<WORD>(treffer), WM_MOUSEMOVE));
        }
    }
    return aus;
}

}  // namespace tx::common
