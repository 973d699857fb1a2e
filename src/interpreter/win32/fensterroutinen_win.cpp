/*
 * Reads, changes, captures and closes windows through Win32, and supplies a window search with
 * their data. Text, check state and list contents are requested by message with a time-out, while
 * position, style and the captions of other programs' top-level windows come from the window
 * manager. EintragEinlesen turns one entry number into one such read; FensterDatenLesen and
 * FensterEintragLesen use it directly, RundenEintragLesen goes through the search round first.
 * That round is held per thread: FensterListeErstellen has to start it before FensterSuchListe or
 * FensterPruefen has a list to work on. Each FensterPruefen call then opens a new pass, in which a
 * window's existence must be confirmed again.
 */
#include "interpreter/win32/fensterroutinen_win.h"

#include <algorithm>
#include <cwctype>
#include <memory>
#include <unordered_set>

#include "common/perthread.h"
#include "common/uhr.h"
#include "interpreter/fenster/fenster_geometrie.h"

namespace {
// Raises only a to z, by subtracting 32 from the code, so the result does not depend on the
// locale; a letter such as ä stays as it is.
std::wstring AsciiGross(std::wstring t) {
  for (auto& c : t)
    if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - 32);
  return t;
}

// Attaches the calling thread's input to another thread for the lifetime of the object.
class EingabeVerbindung {
 public:
  // Thread 0 and the calling thread itself are left out, since there is nothing to attach. In
  // those cases, and when the attach fails, verbunden_ stays false and the destructor detaches
  // nothing.
  explicit EingabeVerbindung(DWORD ziel) : eigen_(GetCurrentThreadId()), ziel_(ziel) {
    if (ziel_ != 0 && ziel_ != eigen_) verbunden_ = AttachThreadInput(eigen_, ziel_, TRUE) != FALSE;
  }
  ~EingabeVerbindung() {
    if (verbunden_) AttachThreadInput(eigen_, ziel_, FALSE);
  }
  // A copy would detach the same pair of threads a second time, so copying is ruled out.
  EingabeVerbindung(const EingabeVerbindung&) = delete;
  EingabeVerbindung& operator=(const EingabeVerbindung&) = delete;
  bool Verbunden() const { return verbunden_; }

 private:
  DWORD eigen_, ziel_;
  bool verbunden_ = false;
};

// Releases a device context on every way out of a scope. w must be the window the context was
// fetched for, or null for a screen context, because ReleaseDC needs the same pair.
struct DcFreigabe {
  HWND w;
  HDC dc;
  ~DcFreigabe() {
    if (dc) ReleaseDC(w, dc);
  }
};

// The outer rectangle in screen coordinates, borders included. If the window has gone, the zeroed
// rectangle comes back, so width and height are then 0.
RECT AussenRechteck(HWND w) {
  RECT r{};
  GetWindowRect(w, &r);
  return r;
}
}  // namespace

// A time-out or a failed send gives 0, the same as a genuine answer of 0. Callers for which the
// difference matters call SendMessageTimeoutW themselves, as FensterTextLesen does.
LRESULT NachrichtMitTimeOut(HWND fenster, UINT nachricht, WPARAM wParam, LPARAM lParam, UINT timeOutMs) {
  DWORD_PTR ergebnis = 0;
  if (!SendMessageTimeoutW(fenster, nachricht, wParam, lParam, kTimeOutFlags, timeOutMs, &ergebnis)) return 0;
  return static_cast<LRESULT>(ergebnis);
}

// The mode is compared without regard to ASCII case, and an unknown one sends nothing and gives 0.
// SEND waits without limit for the receiver; timeOutMs and flags count only for the two time-out
// modes. POST returns 1 once the message is queued, which says nothing about its handling.
LRESULT FensterNachrichtSenden(const std::wstring& modus, HWND fenster, UINT nachricht, WPARAM wParam,
                               LPARAM lParam, UINT timeOutMs, UINT flags) {
  const std::wstring m = AsciiGross(modus);
  if (m == L"SEND") return SendMessageW(fenster, nachricht, wParam, lParam);
  if (m == L"POST") return PostMessageW(fenster, nachricht, wParam, lParam) ? 1 : 0;
  if (m == L"TIMEOUT" || m == L"SENDTIMEOUT") {
    DWORD_PTR ergebnis = 0;
    if (!SendMessageTimeoutW(fenster, nachricht, wParam, lParam, flags, timeOutMs, &ergebnis)) return 0;
    return static_cast<LRESULT>(ergebnis);
  }
  return 0;
}

std::wstring FensterTextLesen(HWND fenster, UINT timeOutMs) {
  // Most texts fit a small buffer and take one message; a longer one asks for its length first.
  wchar_t kurz[256] = {};
  DWORD_PTR n = 0;
  if (!SendMessageTimeoutW(fenster, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(kurz), kTimeOutFlags, timeOutMs, &n))
    return {};
  // The 256 places include the terminator, so at most 255 characters arrive. An answer of 254 is
  // surely complete; 255 may be a cut text and takes the longer way, even if the text happens to
  // be exactly that long.
  if (n < 255) return std::wstring(kurz, wcsnlen(kurz, 255));
  const LRESULT laenge = NachrichtMitTimeOut(fenster, WM_GETTEXTLENGTH, 0, 0, timeOutMs);
  if (laenge <= 0) return {};
  // One place more than the reported length, for the terminator.
  std::wstring puffer(static_cast<std::size_t>(laenge) + 1, L'\0');
  NachrichtMitTimeOut(fenster, WM_GETTEXT, puffer.size(), reinterpret_cast<LPARAM>(puffer.data()), timeOutMs);
  // The reported length may exceed the real text, and the text may change between the two
  // messages, so the result is cut at the first null. A second message that times out leaves only
  // nulls and thus an empty text.
  puffer.resize(wcsnlen(puffer.c_str(), puffer.size()));
  return puffer;
}

// Success is judged by reading the text back, not by the answers to the messages. With ersetzen
// the whole text must match afterwards; without it, the text is inserted at the selection and only
// has to occur somewhere in the result.
bool FensterTextSetzen(HWND fenster, const std::wstring& text, bool ersetzen) {
  const std::wstring alt = FensterTextLesen(fenster, 250);
  auto ganzErsetzen = [&] {
    NachrichtMitTimeOut(fenster, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), 250);
    return FensterTextLesen(fenster, 250) == text;
  };
  if (ersetzen) return ganzErsetzen();
  // The 1 in wParam lets the user undo the insertion. The answer is ignored, as the comparison of
  // old and new text below decides what happened.
  NachrichtMitTimeOut(fenster, EM_REPLACESEL, 1, reinterpret_cast<LPARAM>(text.c_str()), 15);
  const std::wstring neu = FensterTextLesen(fenster, 250);
  if (neu == alt) {
    // The control took nothing in. Inserting nothing is done; otherwise the control does not know
    // EM_REPLACESEL and gets the whole text instead.
    if (text.empty()) return true;
    return ganzErsetzen();
  }
  // The insert arrived, also when it replaced a selection; the rest of the control stays as it is.
  return neu.find(text) != std::wstring::npos;
}

// Button 1 is left, 2 middle and 3 right; another number does nothing. The position travels in the
// message as client coordinates and the real pointer does not move. With senden each of the two
// messages is waited for up to 250 ms, otherwise both are only queued, in the order down and up.
void MausKlickNachricht(HWND fenster, int x, int y, int taste, bool senden) {
  UINT runter = 0, hoch = 0;
  WPARAM w = 0;
  switch (taste) {
    case 1: runter = WM_LBUTTONDOWN; hoch = WM_LBUTTONUP; w = MK_LBUTTON; break;
    case 2: runter = WM_MBUTTONDOWN; hoch = WM_MBUTTONUP; w = MK_MBUTTON; break;
    case 3: runter = WM_RBUTTONDOWN; hoch = WM_RBUTTONUP; w = MK_RBUTTON; break;
    default: return;
  }
  // Only the low 16 bits of each coordinate fit. A negative value survives this: -5 becomes
  // 0xFFFB, which a receiver reading signed 16-bit values takes as -5 again.
  const LPARAM l = MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
  if (senden) {
    NachrichtMitTimeOut(fenster, runter, w, l, 250);
    NachrichtMitTimeOut(fenster, hoch, w, l, 250);
  } else {
    PostMessageW(fenster, runter, w, l);
    PostMessageW(fenster, hoch, w, l);
  }
}

// Only the state checked counts: a box in the third, indeterminate state gives false, as does a
// null window.
bool CheckboxMarkiert(HWND fenster) {
  return fenster && NachrichtMitTimeOut(fenster, BM_GETCHECK, 0, 0, 0) == BST_CHECKED;
}

// Clicks until the wanted state shows, then reads it once more for the result. A box already in
// that state gets no click.
bool CheckboxSetzen(HWND fenster, bool zustand) {
  if (!fenster) return false;
  FokusSetzen(fenster);
  // Two clicks are needed for an automatic three-state box that runs unchecked, checked,
  // indeterminate, unchecked: from indeterminate, the first click leads to unchecked and the
  // second to checked.
  for (int i = 0; i < 2 && CheckboxMarkiert(fenster) != zustand; ++i) MausKlickNachricht(fenster, 0, 0, 1, true);
  return CheckboxMarkiert(fenster) == zustand;
}

// Asks as a combobox first. A window that does not know the message usually answers 0, so 0 is
// ambiguous and the list box question follows. A combobox at entry 0 still ends up with 0 when it
// ignores the second message, and -1 for no selection is passed on at once.
int ListenAuswahlIndex(HWND fenster) {
  const LRESULT c = NachrichtMitTimeOut(fenster, CB_GETCURSEL, 0, 0, 0);
  if (c != 0) return static_cast<int>(c);
  return static_cast<int>(NachrichtMitTimeOut(fenster, LB_GETCURSEL, 0, 0, 0));
}

// The same two-step question as for the selection: a combobox count of 0 may only mean that the
// window is no combobox.
int ListenAnzahl(HWND fenster) {
  const LRESULT c = NachrichtMitTimeOut(fenster, CB_GETCOUNT, 0, 0, 0);
  if (c != 0) return static_cast<int>(c);
  return static_cast<int>(NachrichtMitTimeOut(fenster, LB_GETCOUNT, 0, 0, 0));
}

std::wstring ListenEintraegeLesen(HWND fenster) {
  const LRESULT l = NachrichtMitTimeOut(fenster, LB_GETCOUNT, 0, 0, 0);
  const LRESULT c = NachrichtMitTimeOut(fenster, CB_GETCOUNT, 0, 0, 0);
  UINT laenge = 0, text = 0;
  LRESULT anzahl = 0;
  // The message set with the larger count wins, since a control normally answers only its own set.
  // A list box with five entries gives l = 5 and c = 0 and is read with the LB messages; two zeros
  // mean there is nothing to read.
  if (c < l) {
    laenge = LB_GETTEXTLEN; text = LB_GETTEXT; anzahl = l;
  } else if (c > 0) {
    laenge = CB_GETLBTEXTLEN; text = CB_GETLBTEXT; anzahl = c;
  } else {
    return {};
  }
  std::wstring ergebnis;
  for (LRESULT i = 0; i < anzahl; ++i) {
    // The separator is added before an empty or unreadable entry is skipped, so line numbers keep
    // matching entry numbers: a, nothing, c gives a, an empty line, c.
    if (i > 0) ergebnis += L"\r\n";
    const LRESULT n = NachrichtMitTimeOut(fenster, laenge, static_cast<WPARAM>(i), 0, 0);
    if (n <= 0) continue;
    std::wstring puffer(static_cast<std::size_t>(n) + 1, L'\0');
    NachrichtMitTimeOut(fenster, text, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(puffer.data()), 0);
    puffer.resize(wcsnlen(puffer.c_str(), puffer.size()));
    ergebnis += puffer;
  }
  return ergebnis;
}

// The selection is read back to confirm it. An index past the end clears the selection, so -1
// comes back and the result is false; index -1 clears it on purpose and counts as success.
bool ComboboxAuswaehlen(HWND fenster, int index) {
  NachrichtMitTimeOut(fenster, CB_SETCURSEL, static_cast<WPARAM>(index), 0, 250);
  return ListenAuswahlIndex(fenster) == index;
}

// With an existing window, x and y count from its outer top left corner; otherwise they are screen
// coordinates. The colour comes back as a COLORREF, red in the lowest byte, and -1 stands for a
// failed read.
std::int32_t PixelFarbeLesen(HWND fenster, int x, int y) {
  if (fenster && IsWindow(fenster)) {
    const RECT r = AussenRechteck(fenster);
    x += r.left;
    y += r.top;
  }
  const int vx = GetSystemMetrics(SM_XVIRTUALSCREEN), vy = GetSystemMetrics(SM_YVIRTUALSCREEN);
  const int vb = GetSystemMetrics(SM_CXVIRTUALSCREEN), vh = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  // The virtual screen spans all monitors and may begin below zero. With vx = -1920 and vb = 3840
  // the valid x run from -1920 to 1919; the far edge itself is outside.
  if (x < vx || y < vy || x >= vx + vb || y >= vy + vh) return -1;
  DcFreigabe dc{nullptr, GetDC(nullptr)};
  if (!dc.dc) return -1;
  const COLORREF f = GetPixel(dc.dc, x, y);
  return f == CLR_INVALID ? -1 : static_cast<std::int32_t>(f);
}

HWND FensterUnterMaus() {
  POINT p{};
  GetCursorPos(&p);
  return WindowFromPoint(p);
}

// GetFocus only knows the input state of the calling thread, so that thread is joined to the
// foreground window's thread while it asks. Without a foreground window nothing is attached and
// the answer is the caller's own focus window.
HWND FokusFensterLesen() {
  const HWND vorne = GetForegroundWindow();
  const DWORD thread = vorne ? GetWindowThreadProcessId(vorne, nullptr) : 0;
  EingabeVerbindung v(thread);
  return GetFocus();
}

bool FokusSetzen(HWND fenster) {
  if (!fenster || !IsWindow(fenster)) return false;
  HWND oben = fenster;
  // GetParent also leads from an owned popup to its owner, so the climb ends at the outermost
  // window of the chain, which is the one to raise.
  for (HWND p = GetParent(oben); p; p = GetParent(p)) oben = p;
  BringWindowToTop(oben);
  // The focus belongs to the input state of the window's thread: share it for the call.
  EingabeVerbindung v(GetWindowThreadProcessId(fenster, nullptr));
  SetFocus(fenster);
  // The check has to run while v is still attached; afterwards GetFocus would again see only the
  // calling thread's own state.
  return GetFocus() == fenster;
}

bool FensterInVordergrund(HWND fenster) {
  if (!fenster || !IsWindow(fenster)) return false;
  const HWND vorne = GetForegroundWindow();
  {
    // Joined to the input of both the present foreground thread and the target's thread, the call
    // has a better chance that the system grants the change. The block ends both attachments
    // before the result is checked.
    EingabeVerbindung v(vorne ? GetWindowThreadProcessId(vorne, nullptr) : 0);
    EingabeVerbindung z(GetWindowThreadProcessId(fenster, nullptr));
    SetForegroundWindow(fenster);
    BringWindowToTop(fenster);
    // A minimised window has to be restored, as SW_SHOW would leave it minimised; for the others
    // SW_SHOW keeps size and position, so a maximised window stays maximised.
    ShowWindow(fenster, IsIconic(fenster) ? SW_RESTORE : SW_SHOW);
  }
  return GetForegroundWindow() == fenster;
}

void FensterTransparenzSetzen(HWND fenster, COLORREF farbe, int menge, bool alpha, bool farbschluessel) {
  const Transparenz t = TransparenzBerechnen(menge, alpha, farbschluessel);
  const LONG_PTR ex = GetWindowLongPtrW(fenster, GWL_EXSTYLE);
  if (t.layered) {
    // The layered style has to be set first, because SetLayeredWindowAttributes fails on a window
    // without it.
    if (!(ex & WS_EX_LAYERED)) SetWindowLongPtrW(fenster, GWL_EXSTYLE, ex | WS_EX_LAYERED);
    COLORREF rgb = farbe;
    // A set top bit marks a system colour whose index sits in the low byte: 0x8000000F asks for
    // index 15. The value -1 has that bit too but is left out here, and the mask below turns it
    // into 0x00FFFFFF, white.
    if (static_cast<std::int32_t>(farbe) < 0 && static_cast<std::int32_t>(farbe) != -1)
      rgb = GetSysColor(static_cast<int>(farbe & 0xFF));   // a system colour
    DWORD flags = 0;
    if (t.alphaFlag) flags |= LWA_ALPHA;
    if (t.farbschluessel) flags |= LWA_COLORKEY;
    SetLayeredWindowAttributes(fenster, rgb & 0x00FFFFFF, t.alpha, flags);
  } else {
    // Once the style is gone the window has to paint itself in the normal way again, so frame,
    // background and children are invalidated together.
    if (ex & WS_EX_LAYERED) SetWindowLongPtrW(fenster, GWL_EXSTYLE, ex & ~static_cast<LONG_PTR>(WS_EX_LAYERED));
    RedrawWindow(fenster, nullptr, nullptr, RDW_FRAME | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE);
  }
}

// Begins with the full rectangle of the bitmap and cuts out the runs that FarbLaeufe reports for
// the given colour. An unusable bitmap gives an empty region. The caller owns the returned region.
HRGN RegionAusBitmap(HBITMAP bitmap, COLORREF farbe) {
  BITMAP bm{};
  if (!bitmap || !GetObjectW(bitmap, sizeof bm, &bm) || bm.bmWidth <= 0 || bm.bmHeight <= 0)
    return CreateRectRgn(0, 0, 0, 0);
  const int b = bm.bmWidth, h = bm.bmHeight;
  // Rows of a DIB are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes
  // 16, a width of 4 needs exactly 12.
  const int schritt = ((b * 3 + 3) / 4) * 4;
  std::vector<std::uint8_t> pixel(static_cast<std::size_t>(schritt) * h);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = b;
  info.bmiHeader.biHeight = -h;   // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  HDC dc = GetDC(nullptr);
  const int zeilen = GetDIBits(dc, bitmap, 0, h, pixel.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, dc);
  HRGN region = CreateRectRgn(0, 0, b, h);
  // If not all rows could be read, the pixel buffer is incomplete, so the region stays the full
  // rectangle instead of being cut by partial data.
  if (zeilen != h) return region;
  for (const Rechteck& r : FarbLaeufe(pixel.data(), b, h, schritt, farbe)) {
    HRGN loch = CreateRectRgn(r.links, r.oben, r.rechts, r.unten);
    CombineRgn(region, region, loch, RGN_DIFF);
    DeleteObject(loch);
  }
  return region;
}

// Copies from the screen, so whatever covers the window is in the picture too. x and y count from
// the corner of the window, or of the virtual screen when there is no valid window. The caller
// owns the returned bitmap; null means an empty area or a failed allocation.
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
  // A size of 0 means up to the far edge: for a window 800 wide and x = 100 the width becomes 700.
  // An offset beyond the edge makes it zero or negative, which ends the call just below.
  if (breite == 0) breite = (bereich.right - bereich.left) - x;
  if (hoehe == 0) hoehe = (bereich.bottom - bereich.top) - y;
  if (breite <= 0 || hoehe <= 0) return nullptr;

  DcFreigabe schirm{nullptr, GetDC(nullptr)};
  if (!schirm.dc) return nullptr;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = breite;
  info.bmiHeader.biHeight = -hoehe;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  // A DIB section holds its own pixels: the copy no longer depends on the screen.
  HBITMAP bild = CreateDIBSection(schirm.dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bild) return nullptr;
  HDC speicher = CreateCompatibleDC(schirm.dc);
  HGDIOBJ alt = SelectObject(speicher, bild);
  // CAPTUREBLT takes in layered windows lying over the area, which a plain copy may leave out.
  BitBlt(speicher, 0, 0, breite, hoehe, schirm.dc, bereich.left + x, bereich.top + y, SRCCOPY | CAPTUREBLT);
  if (mitCursor) {
    POINT p{};
    GetCursorPos(&p);
    const HWND unter = WindowFromPoint(p);
    CURSORINFO ci{};
    ci.cbSize = sizeof ci;
    HCURSOR cursor = nullptr;
    {
      // GetCursor reports the cursor of the calling thread's input state, hence the short
      // attachment to the thread of the window under the mouse. If that yields nothing, the
      // system-wide cursor is used, provided it is showing.
      EingabeVerbindung v(unter ? GetWindowThreadProcessId(unter, nullptr) : 0);
      cursor = GetCursor();
    }
    if (!cursor && GetCursorInfo(&ci) && (ci.flags & CURSOR_SHOWING)) cursor = ci.hCursor;
    if (cursor) {
      ICONINFO ii{};
      if (GetIconInfo(cursor, &ii)) {
        // The hot spot, not the picture's corner, lies at the mouse position. With the mouse at x
        // 500, a hot spot of 4 and an area starting at 300 + 100, the cursor is drawn at 96.
        DrawIconEx(speicher, p.x - static_cast<int>(ii.xHotspot) - (bereich.left + x),
                   p.y - static_cast<int>(ii.yHotspot) - (bereich.top + y), cursor, 0, 0, 0, nullptr, DI_NORMAL);
        // GetIconInfo creates these bitmaps for the caller, so they would leak here. A monochrome
        // cursor has no colour bitmap, hence the null tests.
        if (ii.hbmMask) DeleteObject(ii.hbmMask);
        if (ii.hbmColor) DeleteObject(ii.hbmColor);
      }
    }
  }
  // GDI may still hold drawing calls in its batch; flushing them makes sure the pixels of the DIB
  // section are complete before the bitmap is handed out.
  GdiFlush();
  // The bitmap must leave the memory context before that is deleted, so that the caller gets it
  // free to select elsewhere.
  SelectObject(speicher, alt);
  DeleteDC(speicher);
  return bild;
}

// Draws straight onto the screen or the window's own context, so the frame lasts only until the
// area is painted again. A null or hidden window is skipped. Unless ohneFuellung is set, the
// inside is tinted as well.
void FensterRahmenZeichnen(HWND fenster, const RECT& rechteck, COLORREF farbe, bool fensterDC,
                           bool rechteckNutzen, bool ohneFuellung) {
  if (!fenster || !IsWindowVisible(fenster)) return;
  DcFreigabe dc{fensterDC ? fenster : nullptr, fensterDC ? GetWindowDC(fenster) : GetDC(nullptr)};
  if (!dc.dc) return;
  RECT r = rechteck;
  if (!rechteckNutzen) {
    r = AussenRechteck(fenster);
    // One pixel inwards on each side: a pen of width 3 is centred on the line and would otherwise
    // reach further beyond the window's edge.
    InflateRect(&r, -1, -1);
  }
  HPEN stift = CreatePen(PS_SOLID, 3, farbe);
  HGDIOBJ altStift = SelectObject(dc.dc, stift);
  HGDIOBJ altPinsel = SelectObject(dc.dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc.dc, r.left, r.top, r.right, r.bottom);
  if (!ohneFuellung) {
    // A COLORREF has blue in the third byte, so 0x0000FFFF is full red and green: yellow.
    // R2_MASKPEN combines it with the screen by AND, which removes only the blue: white turns
    // yellow, black text stays black and readable.
    HBRUSH gelb = CreateSolidBrush(0x0000FFFF);
    SelectObject(dc.dc, gelb);
    const int altMix = SetROP2(dc.dc, R2_MASKPEN);
    Rectangle(dc.dc, r.left, r.top, r.right, r.bottom);
    SetROP2(dc.dc, altMix);
    // A brush must not be deleted while it is selected, so the stock brush takes its place first.
    SelectObject(dc.dc, GetStockObject(NULL_BRUSH));
    DeleteObject(gelb);
  }
  SelectObject(dc.dc, altPinsel);
  SelectObject(dc.dc, altStift);
  DeleteObject(stift);
}

// This one value holds the parent of a child window and the owner of a top-level window; null
// means neither exists.
HWND ParentOderOwner(HWND fenster) {
  return reinterpret_cast<HWND>(GetWindowLongPtrW(fenster, GWLP_HWNDPARENT));
}

// Asks the window to close, gives it time, and ends its process if it is still there. With
// topLevel the outermost parent or owner is closed instead of w. A stop request ends the waiting
// and prevents the forced end, but not the first WM_CLOSE.
void FensterSchliessen(HWND w, bool topLevel, bool warten, std::int64_t timeOutMs, std::uint32_t erstePauseMs,
                       const std::function<bool()>& stop) {
  const auto gestoppt = [&stop] { return stop && stop(); };
  // Taken before the first pause, so that pause counts towards the limit: with a first pause of
  // 500 ms and a time-out of 2000 ms, about 1500 ms are left for the loop.
  const std::int64_t start = MillisekundenZaehler();
  if (topLevel) {
    for (HWND p = ParentOderOwner(w); p && IsWindow(p); p = ParentOderOwner(p)) w = p;
  }
  // The program that owns the window now is the only one that may be ended for it.
  DWORD prozess = 0;
  if (IsWindow(w)) GetWindowThreadProcessId(w, &prozess);
  PostMessageW(w, WM_CLOSE, 0, 0);
  MillisekundenWarten(erstePauseMs, gestoppt);
  bool haengt;
  if (warten) {
    while (IsWindow(w) && MillisekundenZaehler() - start < timeOutMs && !gestoppt())
      MillisekundenWarten(100, gestoppt);
    // With a time-out of 0 or less the loop does not run and the window never counts as hanging,
    // so nothing is forced.
    haengt = IsWindow(w) && timeOutMs > 0;
  } else {
    haengt = IsWindow(w) != FALSE;
  }
  if (!haengt || gestoppt()) return;
  DWORD jetzt = 0;
  GetWindowThreadProcessId(w, &jetzt);
  // A window handle can be reused after the window is gone. The process is ended only if the
  // handle still belongs to the one noted before WM_CLOSE, and never if that is our own.
  const bool beenden = prozess != 0 && jetzt == prozess && prozess != GetCurrentProcessId();
  if (beenden) {
    HANDLE h = OpenProcess(PROCESS_TERMINATE | PROCESS_QUERY_INFORMATION, FALSE, prozess);
    if (h) {
      TerminateProcess(h, 0);
      CloseHandle(h);
      return;
    }
  }
  // Reached for a window of our own process or when the process could not be opened: the window
  // gets WM_CLOSE once more, this time sent directly instead of queued.
  if (jetzt == prozess) NachrichtMitTimeOut(w, WM_CLOSE, 0, 0, 0);
}

// x and y are screen coordinates, also for a child window. A negative width or height keeps the
// present one.
void FensterBewegenBildschirm(HWND fenster, int x, int y, int breite, int hoehe) {
  const RECT r = AussenRechteck(fenster);
  if (breite < 0) breite = r.right - r.left;
  if (hoehe < 0) hoehe = r.bottom - r.top;
  POINT p{x, y};
  // MoveWindow expects the client coordinates of the parent for a child window, so the point is
  // converted only in that case.
  if ((GetWindowLongPtrW(fenster, GWL_STYLE) & WS_CHILD) && GetParent(fenster))
    ScreenToClient(GetParent(fenster), &p);
  MoveWindow(fenster, p.x, p.y, breite, hoehe, TRUE);
}

// The reference is bezug if it exists, else the parent or owner of the window, else the desktop.
// The position is worked out from both rectangles and the size of the primary screen.
void FensterZentrieren(HWND bezug, HWND fenster) {
  const RECT r = AussenRechteck(fenster);
  HWND basis = ParentOderOwner(fenster);
  if (!basis || !IsWindow(basis)) basis = GetDesktopWindow();
  if (!bezug || !IsWindow(bezug)) bezug = basis;
  const RECT b = AussenRechteck(bezug);
  const Punkt p = ZentriertePosition({r.left, r.top, r.right, r.bottom}, {b.left, b.top, b.right, b.bottom},
                                     GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  // Only a child window is placed in its parent's client coordinates; an owned window stays on the screen.
  FensterBewegenBildschirm(fenster, p.x, p.y);
}

std::wstring ProzessPfadLesen(DWORD prozessId) {
  // The limited query right is enough for the path and is granted for more processes than the full
  // one. If it is refused, the path stays empty.
  HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, prozessId);
  if (!h) return {};
  std::wstring pfad(32768, L'\0');
  // n goes in as the room in the buffer and comes back as the length without the terminator, to
  // which the text is cut.
  DWORD n = static_cast<DWORD>(pfad.size());
  const BOOL ok = QueryFullProcessImageNameW(h, 0, pfad.data(), &n);
  CloseHandle(h);
  if (!ok) return {};
  pfad.resize(n);
  return pfad;
}

std::wstring KlassenName(HWND fenster) {
  wchar_t puffer[256];
  const int n = GetClassNameW(fenster, puffer, 256);
  return n > 0 ? std::wstring(puffer, static_cast<std::size_t>(n)) : std::wstring();
}

// ---------------------------------------------------------------- window lists

namespace {
// l carries the address of the list to fill, and TRUE keeps the enumeration going. The list only
// has to live until the enumerating call returns.
BOOL CALLBACK ListeSammeln(HWND w, LPARAM l) {
  reinterpret_cast<std::vector<FensterHandle>*>(l)->push_back(HandleAusFenster(w));
  return TRUE;
}

// The search round of the calling thread: every thread keeps its own, so searches of several macros do
// not disturb each other.
SuchRunde& Runde() { return PerThread<SuchRunde>(); }
}  // namespace

std::vector<FensterHandle> Win32FensterQuelle::TopLevelFenster() {
  std::vector<FensterHandle> liste;
  liste.reserve(512);
  EnumWindows(ListeSammeln, reinterpret_cast<LPARAM>(&liste));
  return liste;
}

std::vector<FensterHandle> Win32FensterQuelle::Nachfahren(FensterHandle fenster) {
  std::vector<FensterHandle> liste;
  EnumChildWindows(FensterAusHandle(fenster), ListeSammeln, reinterpret_cast<LPARAM>(&liste));
  return liste;
}

// The same order as the system's child enumeration (each window, then its descendants, then its next
// sibling), walked window by window: that costs no more requests to the window manager and tells every
// window's parent on the way. Should a window go or come back during the walk, the system's enumeration
// is taken instead.
std::vector<FensterHandle> Win32FensterQuelle::NachfahrenMitParents(FensterHandle oben,
                                                                    std::vector<FensterHandle>& parents) {
  std::vector<FensterHandle> liste;
  parents.clear();
  bool gestoert = false;
  auto relativ = [&gestoert](HWND w, UINT wie) {
    // GetWindow returns null both when there is no such relative and when w no longer exists. Only
    // the last error tells them apart, so it must be cleared before each call.
    SetLastError(ERROR_SUCCESS);
    const HWND r = GetWindow(w, wie);
    if (!r && GetLastError() != ERROR_SUCCESS) gestoert = true;   // w is gone
    return r;
  };
  // One level of the walk: the parent, and the child of it to visit next. A null naechster means
  // the level is finished and gets popped.
  struct Ebene {
    HWND parent, naechster;
  };
  std::vector<Ebene> stapel;
  std::unordered_set<HWND> gesehen;
  const HWND top = FensterAusHandle(oben);
  if (const HWND erstes = relativ(top, GW_CHILD)) stapel.push_back({top, erstes});
  while (!stapel.empty() && !gestoert) {
    const HWND w = stapel.back().naechster;
    const HWND parent = stapel.back().parent;
    if (!w) {
      stapel.pop_back();
      continue;
    }
    // A window met twice: the order changed under the walk.
    if (!gesehen.insert(w).second) {
      gestoert = true;
      break;
    }
    liste.push_back(HandleAusFenster(w));
    parents.push_back(HandleAusFenster(parent));
    // The next sibling has to be stored before the child level is pushed, because stapel.back() is
    // another level afterwards. If top has A and B, and A has A1, the list becomes A, A1, B and
    // the parents top, A, top.
    stapel.back().naechster = relativ(w, GW_HWNDNEXT);
    if (const HWND kind = relativ(w, GW_CHILD)) stapel.push_back({w, kind});
  }
  // The partial list is dropped. Cleared parents tell the caller that they are unknown for the
  // list returned here; otherwise parents[i] belongs to liste[i].
  if (gestoert) {
    parents.clear();
    return Nachfahren(oben);
  }
  return liste;
}

FensterHandle Win32FensterQuelle::ParentVon(FensterHandle fenster) {
  return HandleAusFenster(ParentOderOwner(FensterAusHandle(fenster)));
}

std::wstring Win32FensterQuelle::KlasseVon(FensterHandle fenster) { return KlassenName(FensterAusHandle(fenster)); }

// The class atom: one request to the window manager, where the name takes two.
std::uint32_t Win32FensterQuelle::KlassenSchluessel(FensterHandle fenster) {
  return static_cast<ATOM>(GetClassLongW(FensterAusHandle(fenster), GCW_ATOM));
}

// Starts the calling thread's round afresh. The source q is needed only for this call, as the
// later reads bring their own.
void FensterListeErstellen(FensterHandle filter) {
  Win32FensterQuelle q;
  Runde().Beginnen(q, filter);
}

const std::vector<FensterHandle>& FensterSuchListe() { return Runde().Liste(); }

std::int32_t FensterIndexErmitteln(HWND fenster) {
  if (!fenster) return 0;
  Win32FensterQuelle q;
  return FensterIndexZaehlen(q, HandleAusFenster(fenster));
}

// ---------------------------------------------------------------- window data

namespace {
// 2 is maximised, 0 minimised and 1 neither.
std::int32_t FensterGroesse(HWND w) {
  if (IsZoomed(w)) return 2;
  if (IsIconic(w)) return 0;
  return 1;
}

// The caption of another program's top-level window is kept by the window manager and read from there:
// asking the program would cost a message round trip per window and could wait on a busy program. The
// text of a child control may live in the control alone, and our own windows answer on their own
// threads, so those are asked by message with the time-out.
std::wstring TopLevelTitelLesen(HWND w) {
  DWORD prozess = 0;
  // Our own windows, and those whose process cannot be found out, are asked by message with the
  // time-out.
  if (!GetWindowThreadProcessId(w, &prozess) || prozess == GetCurrentProcessId()) return FensterTextLesen(w, 250);
  std::wstring puffer(256, L'\0');
  for (;;) {
    const int n = GetWindowTextW(w, puffer.data(), static_cast<int>(puffer.size()));
    if (n < 0) return {};
    // A caption that fills the buffer may go on: read it again with more room.
    if (static_cast<std::size_t>(n) + 1 < puffer.size() || puffer.size() >= (1u << 20)) {
      puffer.resize(wcsnlen(puffer.c_str(), static_cast<std::size_t>(n)));
      return puffer;
    }
    // 256 grows to 1024, 4096 and so on. At 1048576 the test above accepts whatever was read, so
    // the loop ends even for a huge caption.
    puffer.assign(puffer.size() * 4, L'\0');
  }
}

std::wstring TitelLesen(HWND w) {
  if (GetWindowLongPtrW(w, GWL_STYLE) & WS_CHILD) return FensterTextLesen(w, 250);
  return TopLevelTitelLesen(w);
}

// Reads entry i of w into d.
void EintragEinlesen(HWND w, int i, TFensterDaten& d) {
  TFensterDatenSatz& s = d[i];
  switch (i) {
    case FD_Handle: DatenSatzAusZahl(s, HandleAusFenster(w)); break;
    case FD_Titel: DatenSatzAusText(s, TitelLesen(w)); break;
    case FD_Klasse: DatenSatzAusText(s, KlassenName(w)); break;
    case FD_Index: DatenSatzAusZahl(s, FensterIndexErmitteln(w)); break;
    case FD_Parent: DatenSatzAusZahl(s, HandleAusFenster(ParentOderOwner(w))); break;
    case FD_ParentTitel: {
      const HWND p = ParentOderOwner(w);
      DatenSatzAusText(s, p ? TitelLesen(p) : std::wstring());
      break;
    }
    case FD_ParentKlasse: DatenSatzAusText(s, KlassenName(ParentOderOwner(w))); break;
    case FD_ParentIndex: DatenSatzAusZahl(s, FensterIndexErmitteln(ParentOderOwner(w))); break;
    case FD_X:
    case FD_Y: {
      HWND p = ParentOderOwner(w);
      // The offset is measured from the outer corner of the parent or owner, not from its client
      // area, and from the desktop when there is neither.
      const RECT r = AussenRechteck(w), b = AussenRechteck(p ? p : GetDesktopWindow());
      DatenSatzAusZahl(s, i == FD_X ? r.left - b.left : r.top - b.top);
      break;
    }
    case FD_Breite: { const RECT r = AussenRechteck(w); DatenSatzAusZahl(s, r.right - r.left); break; }
    case FD_Hoehe: { const RECT r = AussenRechteck(w); DatenSatzAusZahl(s, r.bottom - r.top); break; }
    case FD_Screen_X: DatenSatzAusZahl(s, AussenRechteck(w).left); break;
    case FD_Screen_Y: DatenSatzAusZahl(s, AussenRechteck(w).top); break;
    case FD_Style: DatenSatzAusZahl(s, static_cast<std::int32_t>(GetWindowLongPtrW(w, GWL_STYLE))); break;
    case FD_ExStyle: DatenSatzAusZahl(s, static_cast<std::int32_t>(GetWindowLongPtrW(w, GWL_EXSTYLE))); break;
    case FD_Enabled: DatenSatzAusBool(s, IsWindowEnabled(w) != FALSE); break;
    case FD_Sichtbar: DatenSatzAusBool(s, IsWindowVisible(w) != FALSE); break;
    case FD_Checked: DatenSatzAusBool(s, CheckboxMarkiert(w)); break;
    case FD_ItemIndex: DatenSatzAusZahl(s, ListenAuswahlIndex(w)); break;
    case FD_ItemsCount: DatenSatzAusZahl(s, ListenAnzahl(w)); break;
    case FD_Items: DatenSatzAusText(s, ListenEintraegeLesen(w)); break;
    case FD_Farbe: {
      const RECT r = AussenRechteck(w);
      // The desktop's corner is the origin here, so this reads the screen pixel at the window's
      // top left corner, whatever window is visible there.
      DatenSatzAusZahl(s, PixelFarbeLesen(GetDesktopWindow(), r.left, r.top));
      break;
    }
    case FD_EingabeFokus: DatenSatzAusBool(s, FokusFensterLesen() == w); break;
    case FD_ImVordergrund: DatenSatzAusBool(s, GetForegroundWindow() == w); break;
    case FD_ProzessID: {
      DWORD pid = 0;
      GetWindowThreadProcessId(w, &pid);
      DatenSatzAusZahl(s, static_cast<std::int32_t>(pid));
      break;
    }
    case FD_ExeName: {
      DWORD pid = 0;
      GetWindowThreadProcessId(w, &pid);
      DatenSatzAusText(s, pid ? ProzessPfadLesen(pid) : std::wstring());
      break;
    }
    case FD_FensterGroesse: DatenSatzAusZahl(s, FensterGroesse(w)); break;
    default: break;
  }
}
}  // namespace

// The entries are set to their defaults first, so a null window or an unread entry leaves no old
// data behind. kurz stops after FD_Parent and so relies on the numbering of the entries; a given
// name limits the reading to the entry of exactly that name.
void FensterDatenLesen(HWND fenster, bool kurz, const std::wstring& name, TFensterDaten& daten) {
  FensterDatenInitialisieren(daten);
  if (!fenster) return;
  const int letzter = kurz ? FD_Parent : FensterEintragAnzahl - 1;
  for (int i = 0; i <= letzter; ++i) {
    if (!name.empty() && name != kFensterEintraege[i].Name) continue;
    // A vanished window leaves the entries not yet read at their defaults.
    if (!IsWindow(fenster)) return;
    EintragEinlesen(fenster, i, daten);
  }
}

TFensterDatenSatz FensterEintragLesen(HWND fenster, int eintrag) {
  TFensterDaten d;
  // An unknown entry number gives a record still at its default, as does a window that does not
  // exist.
  if (eintrag < 0 || eintrag >= FensterEintragAnzahl) return d[0];
  if (fenster && IsWindow(fenster)) EintragEinlesen(fenster, eintrag, d);
  return d[eintrag];
}

namespace {
// The title of a window on this round's list: a top-level window's from the window manager when it
// belongs to another program, a window below one by message.
std::wstring RundenTitel(FensterHandle h) {
  return Runde().Titel(h, [h] {
    const HWND w = FensterAusHandle(h);
    // The round already knows which windows are descendants and which are top-level, which saves
    // the style request that TitelLesen makes for the rest.
    if (Runde().IstNachfahre(h)) return FensterTextLesen(w, 250);
    if (Runde().IstTopLevel(h)) return TopLevelTitelLesen(w);
    return TitelLesen(w);
  });
}

// Whether the window exists in this pass. Reading its class answers that with the one request that a
// search for its index or class needs anyway.
bool BestehtJetzt(Win32FensterQuelle& q, FensterHandle h) {
  if (Runde().Bestaetigt(h)) return true;
  // Called for its effect on the round, not for the name: a successful read confirms the window.
  // If the class was already known, no read may take place, and IsWindow has to decide below.
  Runde().Klasse(q, h);
  if (Runde().Bestaetigt(h)) return true;
  if (!IsWindow(FensterAusHandle(h))) return false;
  Runde().Bestaetigen(h);
  return true;
}

// Entry i of the window at the current pass of the round, each datum read at most once in the round.
TFensterDatenSatz RundenEintragLesen(FensterHandle h, int i) {
  TFensterDaten d;
  if (i < 0 || i >= FensterEintragAnzahl) return d[0];
  // s refers to the record inside d, so what EintragEinlesen writes into d further down is also
  // what gets returned.
  TFensterDatenSatz& s = d[i];
  if (h == 0) return s;
  Win32FensterQuelle q;
  switch (i) {
    // Read from the window now, these give their defaults when it has gone: only what the round knew
    // from before needs the window to be seen in this pass.
    case FD_Titel: {
      const std::wstring t = RundenTitel(h);
      // The title has to be fetched before this test, since only then is it known whether it was
      // read just now. If it came from an earlier pass, the window must still exist for it to
      // count.
      if (Runde().TitelJetztGelesen(h) || BestehtJetzt(q, h)) DatenSatzAusText(s, t);
      return s;
    }
    case FD_Klasse: {
      const std::wstring k = Runde().Klasse(q, h);
      if (Runde().KlasseJetztGelesen(h) || BestehtJetzt(q, h)) DatenSatzAusText(s, k);
      return s;
    }
    case FD_Parent:
    case FD_ParentTitel:
    case FD_ParentKlasse: {
      const FensterHandle p = Runde().Parent(q, h);
      // The same rule for the parent: a remembered value counts only while the window still
      // exists. The parent's title and class depend on this check of the child as well.
      if (!Runde().ParentJetztGelesen(h) && !BestehtJetzt(q, h)) return s;
      if (i == FD_Parent) DatenSatzAusZahl(s, p);
      else if (i == FD_ParentKlasse) DatenSatzAusText(s, Runde().Klasse(q, p));
      else DatenSatzAusText(s, p ? RundenTitel(p) : std::wstring());
      return s;
    }
    default: break;
  }
  // A vanished window keeps the defaults of the others.
  if (!BestehtJetzt(q, h)) return s;
  switch (i) {
    case FD_Index: DatenSatzAusZahl(s, Runde().Index(q, h)); break;
    case FD_ParentIndex: DatenSatzAusZahl(s, Runde().Index(q, Runde().Parent(q, h))); break;
    default: EintragEinlesen(FensterAusHandle(h), i, d); break;
  }
  return s;
}
}  // namespace

// Checks one window of the current list against the criteria; index is its place in that list.
// RundenEintragLesen is handed over as the reader, so an entry is fetched when the comparison asks
// for it.
std::wstring FensterPruefen(const TFensterDaten& kriterien, std::int32_t grossMaske, std::int32_t exaktMaske,
                            std::size_t index) {
  // Confirmations of earlier passes must not count any longer, so the new pass begins before the
  // first entry is read.
  Runde().NeuerDurchgang();
  return ::FensterPruefen(kriterien, grossMaske, exaktMaske, Runde().Liste(), index, RundenEintragLesen);
}

// The count returned belongs to the list just built for this thread, the same one that Pruefen
// indexes into.
std::size_t Win32SuchUmgebung::ListeErstellen() {
  FensterListeErstellen(-1);
  return Runde().Liste().size();
}

std::wstring Win32SuchUmgebung::Pruefen(const TFenster_Suchen_Details& d, std::size_t index) {
  return FensterPruefen(d.Kriterien, d.GrossMaske, d.ExaktMaske, index);
}

// Reads from the window itself, past the round, so the data show its state now and not what the
// search remembered.
void Win32SuchUmgebung::DatenLesen(FensterHandle fenster, TFensterDaten& daten) {
  FensterDatenLesen(FensterAusHandle(fenster), false, L"", daten);
}

std::int64_t Win32SuchUmgebung::Jetzt() { return MillisekundenZaehler(); }

void Win32SuchUmgebung::RundenPause() { Sleep(50); }
