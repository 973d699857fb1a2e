// The windows and the input stream of the Win32 platform: window data, the standard windows, the
// search, messages, Fenster_Anpassen, closing, pixels and captures, the cursor, keys and typing.
#include <windows.h>

#include <cstring>

#include "common/win32/gdi.h"
#include "interpreter/win32/platform_win.h"

#include "interpreter/win32/eingabe_win.h"
#include "interpreter/win32/fensterroutinen_win.h"
#include "interpreter/werte/text.h"

namespace tx::interpreter {

namespace {
// The 32-bit value is sign-extended to pointer size, so a handle survives the round trip through a
// macro's number: -1 becomes a pointer with all bits set, not 0x00000000FFFFFFFF.
HWND W(FensterHandle h) { return FensterAusHandle(h); }

// The rectangle starts zeroed, so callers have defined numbers to calculate with even when the
// window vanishes just before the call.
RECT Aussen(HWND w) {
    RECT r{};
    GetWindowRect(w, &r);
    return r;
}

// A 32-bit top-down DIB section holding the picture's pixels.
HBITMAP BitmapAusBild(const Pixelbild& bild) {
    if (bild.Leer()) return nullptr;
    void* bits = nullptr;
    HBITMAP b = common::TopDownBitmap(nullptr, bild.Breite, bild.Hoehe, &bits);
    if (!b || !bits) return b;
    // The smaller of the two counts limits the copy, so a pixel vector that does not match the
    // stated size overruns neither buffer. A 4 x 3 picture copies 12 values, 48 bytes; rows of
    // 32-bit pixels need no padding, which is why one block copy is enough.
    std::memcpy(
        bits, bild.Pixel.data(),
        std::min(bild.Pixel.size(), static_cast<std::size_t>(bild.Breite) * bild.Hoehe) * sizeof(std::uint32_t));
    return b;
}

}  // namespace

// A null region takes the window's shape away. Ownership passes only when the call succeeds, so
// the region is deleted here just on failure; deleting it after success would destroy a region the
// system is using.
static void RegionSetzen(HWND w, HRGN region) {
    // The window owns the region from here on.
    if (!SetWindowRgn(w, region, TRUE) && region) DeleteObject(region);
}

// The sources are tried in a fixed order and the first one recognised ends the search, even if it
// then yields nothing: an existing file that does not load as a bitmap leaves the shape as it was
// and does not fall back to the picture. A number that is no live window goes on to the file test,
// since digits can also be a file name.
void FensterformSetzen(HWND w, const AnpassenWerte& a) {
    const std::wstring& v = a.wert;
    const COLORREF farbe = static_cast<COLORREF>(a.farbe);
    if (const auto quelle = common::GanzzahlLesen(v); quelle && IsWindow(W(*quelle))) {
        // GetWindowRgn copies into a region that must already exist, hence the empty one made
        // first.
        HRGN kopie = CreateRectRgn(0, 0, 0, 0);
        const int art = GetWindowRgn(W(*quelle), kopie);
        if (art == ERROR) {
            // The source has no shape of its own: the window gets its full rectangle back.
            DeleteObject(kopie);
            RegionSetzen(w, nullptr);
        } else {
            RegionSetzen(w, kopie);
        }
        return;
    }
    const DWORD attribute = v.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(v.c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, the directory bit included, so it is ruled out
    // before that bit is tested.
    if (attribute != INVALID_FILE_ATTRIBUTES && !(attribute & FILE_ATTRIBUTE_DIRECTORY)) {
        HBITMAP b = static_cast<HBITMAP>(
            LoadImageW(nullptr, v.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
        if (b) {
            // RegionSetzen deals with the region; the bitmap stays ours and is deleted right
            // after.
            RegionSetzen(w, RegionAusBitmap(b, farbe));
            DeleteObject(b);
        }
        return;
    }
    if (a.bild) {
        // An empty picture removes the shape, whereas a bitmap that cannot be created below leaves
        // the shape unchanged.
        if (a.bild->Leer()) {
            RegionSetzen(w, nullptr);
            return;
        }
        HBITMAP b = BitmapAusBild(*a.bild);
        if (b) {
            RegionSetzen(w, RegionAusBitmap(b, farbe));
            DeleteObject(b);
        }
        return;
    }
    RegionSetzen(w, nullptr);
}

static void OhneRahmen(HWND w, const std::wstring& option) {
    if (option != L"kein Fensterrahmen") return;
    const LONG_PTR stil = GetWindowLongPtrW(w, GWL_STYLE);
    // WS_CAPTION consists of WS_BORDER and WS_DLGFRAME, so clearing WS_DLGFRAME takes the title
    // bar away as well, and WS_THICKFRAME the sizing border. All other style bits are kept.
    SetWindowLongPtrW(w, GWL_STYLE, stil & ~static_cast<LONG_PTR>(WS_DLGFRAME | WS_THICKFRAME));
}

// Fenster_Anpassen for one window (every property, the centring ones included).
void FensterAnpassen(HWND w, Anpassung was, const AnpassenWerte& a) {
    if (!w || !IsWindow(w)) return;
    const std::wstring& v = a.wert;
    // The value is read both as a truth value and as a number, and each case below picks the
    // reading it needs. An empty optional means unreadable, which most cases treat as "change
    // nothing" and a few replace by a default.
    const std::optional<bool> wahr = WahrheitAusText(v);
    const std::optional<std::int32_t> zahl = common::GanzzahlLesen(v);
    switch (was) {
        case Anpassung::HorizontalZentrieren:
        case Anpassung::VertikalZentrieren: {
            // Centring works on both axes, so the window is centred first and the axis not asked
            // for is then put back. From (100, 50) with a centred position of (560, 340), the
            // horizontal case ends at (560, 50) and the vertical one at (100, 340).
            const RECT alt = Aussen(w);
            FensterZentrieren(nullptr, w);
            const RECT neu = Aussen(w);
            if (was == Anpassung::HorizontalZentrieren)
                FensterBewegenBildschirm(w, neu.left, alt.top);
            else
                FensterBewegenBildschirm(w, alt.left, neu.top);
            break;
        }
        case Anpassung::MittigZentrieren: FensterZentrieren(nullptr, w); break;
        case Anpassung::Titel: FensterTextSetzen(w, v, a.option == L"Ersetzen"); break;
        case Anpassung::Parent: {
            // Unreadable input leaves the window where it is rather than taking it out of its parent.
            if (!zahl) break;
            HWND p = W(*zahl);
            // 0 is accepted and gives the window to the desktop, while any other value must be a
            // live window. Naming the present parent or owner again does nothing.
            if (p != ParentOderOwner(w) && (!p || IsWindow(p))) SetParent(w, p);
            break;
        }
        case Anpassung::X:
        case Anpassung::Y:
        case Anpassung::Breite:
        case Anpassung::Hoehe: {
            // X and Y are read relative to the outer rectangle of the parent or owner; they are written the
            // same way, so that writing back what was read moves nothing.
            const RECT r = Aussen(w);
            HWND q = ParentOderOwner(w);
            // A real child is measured against its parent, other windows against their parent or
            // owner. With neither, b stays zero and the coordinates are plain screen coordinates.
            const bool kind = (GetWindowLongPtrW(w, GWL_STYLE) & WS_CHILD) && GetParent(w);
            if (kind) q = GetParent(w);
            RECT b{};
            if (q) b = Aussen(q);
            // All four values start from the present state and the switch replaces just one, as
            // MoveWindow sets position and size together. A window from 250 to 650 whose parent
            // starts at 200 has x = 50 and br = 400; an unreadable number keeps these.
            std::int32_t x = r.left - b.left, y = r.top - b.top, br = r.right - r.left, h = r.bottom - r.top;
            switch (was) {
                case Anpassung::X: x = zahl.value_or(x); break;
                case Anpassung::Y: y = zahl.value_or(y); break;
                case Anpassung::Breite: br = zahl.value_or(br); break;
                default: h = zahl.value_or(h); break;
            }
            POINT ursprung{0, 0};
            // MoveWindow takes a child's position in its parent's client area but that of other
            // windows on the screen, so the client origin is needed too. With the parent's outer
            // edge at 200 and its client area starting at 208, an x of 50 is 250 on the screen and
            // 42 for the child.
            if (kind) ClientToScreen(q, &ursprung);
            const Punkt ziel = VerschiebeZiel(x, y, {b.left, b.top, b.right, b.bottom}, kind, {ursprung.x, ursprung.y});
            MoveWindow(w, ziel.x, ziel.y, br, h, TRUE);
            break;
        }
        case Anpassung::Style:
        case Anpassung::ExStyle:
            if (zahl) {
                // Styles with the top bit set, such as WS_POPUP (0x80000000), reach this point as
                // negative numbers; the casts keep their 32 bits unchanged.
                SetWindowLongPtrW(w, was == Anpassung::Style ? GWL_STYLE : GWL_EXSTYLE,
                                  static_cast<LONG_PTR>(static_cast<LONG>(*zahl)));
                // The frame follows the new styles only when it is asked to recompute itself.
                SetWindowPos(w, nullptr, 0, 0, 0, 0,
                             SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            }
            break;
        case Anpassung::Freigeschaltet:
            if (wahr) EnableWindow(w, *wahr);
            break;
        case Anpassung::Sichtbar:
            if (wahr) ShowWindow(w, *wahr ? SW_SHOW : SW_HIDE);
            break;
        case Anpassung::Checked:
            if (wahr) CheckboxSetzen(w, *wahr);
            break;
        // An unreadable number is passed on as -1, which is no entry's index.
        case Anpassung::ItemIndex: ComboboxAuswaehlen(w, zahl.value_or(-1)); break;
        case Anpassung::EingabeFokus:
            // Only a true value acts; false does not take the focus away. The window may be a
            // control, so its top-level window is brought forward before the control itself gets
            // the focus.
            if (wahr && *wahr) {
                FensterInVordergrund(GetAncestor(w, GA_ROOT));
                FokusSetzen(w);
            }
            break;
        case Anpassung::ImVordergrund:
            if (wahr && *wahr) FensterInVordergrund(w);
            break;
        case Anpassung::ImmerImVordergrund:
            // Position and size stay as they are.
            if (wahr && *wahr) {
                FensterInVordergrund(w);
                SetWindowPos(w, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
            } else if (wahr) {
                // False takes the window out of the topmost group without activating it. An
                // unreadable value reaches neither branch.
                SetWindowPos(w, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            }
            break;
        case Anpassung::FensterGroesse: {
            // An unreadable number counts as 1 and restores the window; numbers other than 0, 1
            // and 2 give no command and send nothing. The command is posted, so a window that does
            // not respond cannot hold up the macro here.
            const std::int32_t g = zahl.value_or(1);
            const WPARAM befehl = g == 1 ? SC_RESTORE : g == 0 ? SC_MINIMIZE : g == 2 ? SC_MAXIMIZE : 0;
            if (befehl) PostMessageW(w, WM_SYSCOMMAND, befehl, 0);
            break;
        }
        case Anpassung::Transparenz: {
            // An amount of 0 or less, or an unreadable one, passes alpha as false. The colour -1
            // only fills the parameter, as the colour key flag is false.
            const std::int32_t menge = zahl.value_or(0);
            FensterTransparenzSetzen(w, static_cast<COLORREF>(-1), menge, menge > 0, false);
            break;
        }
        case Anpassung::Fensterform:
            FensterformSetzen(w, a);
            OhneRahmen(w, a.option);
            break;
        case Anpassung::TranspFarbe: {
            // Black is 0 and therefore a valid key colour, so the test is k >= 0. A negative or
            // unreadable number passes the flag as false.
            const std::int32_t k = zahl.value_or(-1);
            FensterTransparenzSetzen(w, static_cast<COLORREF>(k), 0, false, k >= 0);
            OhneRahmen(w, a.option);
            break;
        }
        case Anpassung::Keine: break;
    }
    // Every case leaves the switch by break and arrives here, so a pending repaint is carried out
    // before the caller goes on.
    UpdateWindow(w);
}

namespace {
// A screen capture as a picture of 32-bit pixels (0x00RRGGBB, top row first).
void BildAusBitmap(HBITMAP bitmap, Pixelbild& bild) {
    // The picture is emptied first and filled only at the very end, so each early return leaves it
    // empty instead of holding an earlier capture.
    bild.Leeren();
    BITMAP bm{};
    if (!bitmap || !GetObjectW(bitmap, sizeof bm, &bm) || bm.bmWidth <= 0 || bm.bmHeight <= 0) return;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = bm.bmWidth;
    // The negative height asks for the rows from top to bottom; a positive one would deliver the
    // picture upside down.
    info.bmiHeader.biHeight = -bm.bmHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<std::uint32_t> pixel(static_cast<std::size_t>(bm.bmWidth) * bm.bmHeight);
    HDC dc = GetDC(nullptr);
    const int zeilen = GetDIBits(dc, bitmap, 0, bm.bmHeight, pixel.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    // A partial read is discarded whole, so the picture never holds rows that were not read.
    if (zeilen != bm.bmHeight) return;
    // The top byte of a BI_RGB pixel carries no defined value. Clearing it lets pixels be compared
    // as plain numbers: 0xFF112233 becomes 0x00112233.
    for (auto& p : pixel) p &= 0x00FFFFFF;
    bild.Breite = bm.bmWidth;
    bild.Hoehe = bm.bmHeight;
    bild.Pixel = std::move(pixel);
}

}  // namespace

// This takes the pointer-sized value itself, not the 32-bit handle the neighbouring methods
// convert with W.
bool Win32Platform::IstFenster(std::intptr_t h) { return h != 0 && IsWindow(reinterpret_cast<HWND>(h)); }

bool Win32Platform::IstEigenesFenster(FensterHandle h) {
    DWORD pid = 0;
    return h && IsWindow(W(h)) && GetWindowThreadProcessId(W(h), &pid) && pid == GetCurrentProcessId();
}

std::wstring Win32Platform::KlassenName(FensterHandle h) {
    // A class name has at most 256 characters, plus the terminating null. Handle 0 and a failed
    // call both give an empty string.
    wchar_t name[257] = {};
    const int n = h ? GetClassNameW(W(h), name, 257) : 0;
    return std::wstring(name, n > 0 ? static_cast<std::size_t>(n) : 0);
}

// The classes of the system and of the common controls belong to their own modules; ours to the program.
bool Win32Platform::KlasseVonUns(FensterHandle h) {
    // GCLP_HMODULE is the module that registered the class, and GetModuleHandleW(nullptr) is the
    // program file, so a class registered by a DLL does not count, even one loaded into our
    // process.
    return h && IsWindow(W(h)) &&
           reinterpret_cast<HMODULE>(GetClassLongPtrW(W(h), GCLP_HMODULE)) == GetModuleHandleW(nullptr);
}

void Win32Platform::DatenLesen(FensterHandle h, TFensterDaten& daten) { FensterDatenLesen(W(h), false, L"", daten); }

FensterHandle Win32Platform::StandardFenster(FensterTyp typ, FensterHandle quelle) {
    switch (typ) {
        case FensterTyp::Desktop: return HandleAusFenster(GetDesktopWindow());
        case FensterTyp::Vordergrund: return HandleAusFenster(GetForegroundWindow());
        case FensterTyp::UnterMaus: return HandleAusFenster(FensterUnterMaus());
        case FensterTyp::EingabeFokus: return HandleAusFenster(FokusFensterLesen());
        // The parent is the only kind that looks at quelle; a source that no longer exists gives
        // 0, as do the kinds not listed.
        case FensterTyp::Parent:
            return quelle && IsWindow(W(quelle)) ? HandleAusFenster(ParentOderOwner(W(quelle))) : 0;
        default: return 0;
    }
}

// The local static is initialised exactly once, even when several threads make the first call
// together.
SuchUmgebung& Win32Platform::Suche() {
    // Keeps nothing itself (each thread's search round is its own), so all threads share it; never
    // destroyed, as macro threads may still search while the program ends.
    static Win32SuchUmgebung* const suche = new Win32SuchUmgebung;
    return *suche;
}

std::intptr_t Win32Platform::NachrichtSenden(const std::wstring& modus, FensterHandle h, std::uint32_t n,
                                             std::intptr_t wParam, std::intptr_t lParam, std::uint32_t timeOut) {
    return FensterNachrichtSenden(modus, W(h), n, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam), timeOut,
                                  kTimeOutFlags);
}

std::optional<std::intptr_t> Win32Platform::CopyDataSenden(const std::wstring& modus, std::intptr_t fenster,
                                                           std::intptr_t dwData, const std::wstring& text,
                                                           std::uint32_t timeOut) {
    const std::optional<LRESULT> antwort =
        FensterCopyDataSenden(modus, reinterpret_cast<HWND>(fenster), static_cast<ULONG_PTR>(dwData), text, timeOut);
    // No answer stays distinct from an answer of 0, which a receiver may well return.
    if (!antwort) return std::nullopt;
    return static_cast<std::intptr_t>(*antwort);
}

std::uint32_t Win32Platform::NachrichtRegistrieren(const std::wstring& name) {
    // Windows gives the same number to every program that registers the same name, which lets
    // separate programs agree on a message; 0 means that the registration failed.
    return RegisterWindowMessageW(name.c_str());
}

void Win32Platform::Anpassen(FensterHandle h, Anpassung was, const AnpassenWerte& werte) {
    FensterAnpassen(W(h), was, werte);
}

void Win32Platform::Schliessen(FensterHandle h, bool topLevel, bool warten, std::int64_t timeOut, std::uint32_t pause,
                               const std::function<bool()>& stop) {
    if (!h || !IsWindow(W(h))) return;
    FensterSchliessen(W(h), topLevel, warten, timeOut, pause, stop);
}

std::int32_t Win32Platform::PixelFarbe(FensterHandle h, std::int32_t x, std::int32_t y) {
    return PixelFarbeLesen(W(h), x, y);
}

void Win32Platform::BildErfassen(FensterHandle h, bool mitCursor, std::int32_t x, std::int32_t y, std::int32_t breite,
                                 std::int32_t hoehe, Pixelbild& bild) {
    // The bitmap belongs to us and is only a stopover: its pixels are copied into bild before it
    // is deleted. A failed capture passes null on, which empties bild.
    HBITMAP b = FensterBildErfassen(W(h), x, y, breite, hoehe, mitCursor);
    BildAusBitmap(b, bild);
    if (b) DeleteObject(b);
}

bool Win32Platform::AussenRechteck(FensterHandle h, Rechteck& r) {
    // On false, r is left untouched.
    if (!h || !IsWindow(W(h))) return false;
    const RECT a = Aussen(W(h));
    r = {a.left, a.top, a.right, a.bottom};
    return true;
}

Punkt Win32Platform::CursorPosition() {
    POINT p{};
    GetCursorPos(&p);
    return {p.x, p.y};
}

void Win32Platform::EingabeSenden(FensterHandle h, bool maus, bool relativX, bool relativY, std::int32_t x,
                                  std::int32_t y, std::int32_t code, std::int32_t zustand, bool erweitert) {
    interpreter::EingabeSenden(W(h), maus, relativX, relativY, x, y, code, zustand, erweitert);
}

void Win32Platform::SperrlisteMelden(std::int32_t code, std::int32_t zustand) {
    // The qualified name reaches the free function. Without it the name would find this method
    // first, which would call itself without end; the same holds for TextTippen below.
    interpreter::SperrlisteMelden(code, zustand);
}

void Win32Platform::TextTippen(const std::wstring& text, bool pos1, std::array<std::uint8_t, 6>* gehalten,
                               const std::function<bool()>& abgebrochen) {
    interpreter::TextTippen(text, pos1, gehalten, abgebrochen);
}

bool Win32Platform::TastenStatus(std::int32_t code, const std::wstring& modus) {
    return TastenStatusAbfragen(code, modus);
}

}  // namespace tx::interpreter
