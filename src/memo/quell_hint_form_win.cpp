/*
 * Shows and paints the memo's parameter hint. Zeigen keeps a copy of the hint and its colours,
 * places the window and marks it for repainting, and the paint message then runs doppeltMalen,
 * which lets malen draw into a bitmap before it is copied to the window. Layout and measuring
 * share the two fonts made in the constructor, so widths asked for through TextWidth fit what
 * malen draws. Create has to succeed before Zeigen has an effect, while measuring works without
 * the window.
 */
#include "memo/quell_hint_form_win.h"

#include <algorithm>

#include "common/notation.h"
#include "memo/fensterklasse_win.h"

namespace tx::memo {

namespace {

const wchar_t kKlasse[] = L"TQuellHintForm";
// The separator is U+201A, which looks like a comma but is not one, so an ordinary comma inside a
// parameter does not split it.
const std::wstring kTrenner = L"\u201A ";

HFONT Schrift(bool fett) {
    LOGFONTW lf{};
    // A negative height asks for the character height without internal leading: 8 points * 96 / 72
    // = 10.67, rounded to 11.
    lf.lfHeight = -11;  // 8 points on a 96-dpi screen, the forms' font
    lf.lfWeight = fett ? FW_BOLD : FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(lf.lfFaceName, L"Tahoma", LF_FACESIZE);
    return CreateFontIndirectW(&lf);
}

// One drawn line of the hint: three texts, one of them (1..3) bold or none (0).
struct HintZeile {
    // fett counts from 1 and this array from 0: fett == 2 makes t[1] the bold text.
    std::wstring t[3];
    int fett = 0;
};

}  // namespace

TQuellHintForm::TQuellHintForm() : normal_(Schrift(false)), fett_(Schrift(true)) {}

TQuellHintForm::~TQuellHintForm() {
    if (hwnd_) {
        // DestroyWindow sends messages to Proc; with the pointer cleared they no longer reach this
        // half-destroyed object.
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
}

bool TQuellHintForm::Create(HWND owner) {
    // A repeated call keeps the existing window and its first owner.
    if (hwnd_) return true;
    if (!FensterKlasseRegistrieren(kKlasse, &TQuellHintForm::Proc, CS_DROPSHADOW, LoadCursorW(nullptr, IDC_ARROW)))
        return false;
    hwnd_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, kKlasse, L"", WS_POPUP, 0, 0, 10, 10,
                            owner, nullptr, GetModuleHandleW(nullptr), this);
    if (!hwnd_) return false;
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    return true;
}

// Measures on a device context taken without a window, so it also answers before Create. If the
// measuring call fails, the size stays 0 by 0.
SIZE TQuellHintForm::messen(const std::wstring& text, bool bold) const {
    SIZE s{};
    const common::WindowDC dc(nullptr);
    const common::SelectGuard schrift(dc.Get(), bold ? fett_.Get() : normal_.Get());
    GetTextExtentPoint32W(dc.Get(), text.c_str(), static_cast<int>(text.size()), &s);
    return s;
}

int TQuellHintForm::TextWidth(const std::wstring& text, bool bold) const { return messen(text, bold).cx; }
int TQuellHintForm::TextHeight(const std::wstring& text, bool bold) const { return messen(text, bold).cy; }

void TQuellHintForm::Zeigen(const HintZustand& hint, int left, int top, COLORREF bk, COLORREF text) {
    if (!hwnd_) return;
    hint_ = hint;
    bk_ = bk;
    text_ = text;
    SetWindowPos(hwnd_, HWND_TOPMOST, left, top, hint.Groesse.Width, hint.Groesse.Height,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // Needed when place and size stay the same and only text or colours changed, since moving
    // alone would then repaint nothing.
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void TQuellHintForm::Verbergen() {
    if (hwnd_ && IsWindowVisible(hwnd_)) ShowWindow(hwnd_, SW_HIDE);
}

// Empty text gives one empty parameter, and a separator at the end gives an empty last one. The
// start position never passes the end of the text, so substr cannot throw.
std::vector<std::wstring> TQuellHintForm::SplitParameters(const std::wstring& text) {
    std::vector<std::wstring> teile;
    std::size_t a = 0;
    for (;;) {
        const std::size_t b = text.find(L'\u201A', a);
        teile.push_back(common::Trimmen(text.substr(a, b == std::wstring::npos ? std::wstring::npos : b - a)));
        if (b == std::wstring::npos) break;
        a = b + 1;
    }
    return teile;
}

void TQuellHintForm::malen(HDC dc) {
    RECT rc{};
    GetClientRect(hwnd_, &rc);
    SetDCBrushColor(dc, bk_);
    FillRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    SetDCBrushColor(dc, RGB(0x80, 0x80, 0x80));
    FrameRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, text_);
    // Leaves the chosen font selected; the guard in doppeltMalen puts the earlier one back.
    auto aus = [&](int x, int y, const std::wstring& t, bool bold) {
        SelectObject(dc, bold ? fett_.Get() : normal_.Get());
        TextOutW(dc, x, y, t.c_str(), static_cast<int>(t.size()));
    };
    // Draws one line from x = 3. The separator is only measured here, as the gap between parts: if
    // the first part with it is 40 wide and the bold part with it 30, the bold part starts at 42
    // and the rest at 72.
    auto zeile = [&](const HintZeile& z, int y) {
        switch (z.fett) {
            case 1: {
                aus(3, y, z.t[0], true);
                const int x1 = TextWidth(z.t[0] + kTrenner, true);
                aus(x1 + 2, y, z.t[1] + z.t[2], false);
                break;
            }
            case 2: {
                aus(3, y, z.t[0], false);
                int x1 = TextWidth(z.t[0] + kTrenner, false);
                aus(x1 + 2, y, z.t[1], true);
                x1 += TextWidth(z.t[1] + kTrenner, true);
                aus(x1 + 2, y, z.t[2], false);
                break;
            }
            case 3: {
                aus(3, y, z.t[0] + z.t[1], false);
                const int x1 = TextWidth(z.t[0] + z.t[1] + kTrenner, false);
                aus(x1 + 2, y, z.t[2], true);
                break;
            }
            default: aus(3, y, z.t[0] + z.t[1] + z.t[2], false); break;
        }
    };
    const HintTexte& tx = hint_.Texte;
    if (!hint_.Groesse.MultiLine) {
        zeile(HintZeile{{tx.Before, tx.Current, tx.After}, tx.BoldPart}, 2);
        return;
    }
    // Several lines: the parameters fill them in order, the bold one keeps its font.
    std::wstring fett = tx.BoldPart == 1   ? tx.Before
                        : tx.BoldPart == 2 ? tx.Current
                        : tx.BoldPart == 3 ? tx.After
                                           : L"";
    // Reduces the bold text to the bare parameter, because it is compared below with the trimmed
    // pieces of SplitParameters. A leading separator is dropped, otherwise the text ends at the
    // first one.
    fett = common::Trimmen(fett);
    if (!fett.empty() && fett[0] == L'\u201A')
        fett.erase(0, 1);
    else if (const std::size_t p = fett.find(L'\u201A'); p != std::wstring::npos)
        fett.erase(p);
    fett = common::Trimmen(fett);
    const std::vector<std::wstring> teile = SplitParameters(tx.Before + tx.Current + tx.After);
    // Line pitch: with a text height of 13 it is 18, so the second line starts at y = 20.
    const int hoehe = TextHeight(L"h,g_`", false) + 5;
    const int grenze = (rc.right - rc.left) - 100;
    // Starts with one empty line so that back() is valid for the first parameter.
    std::vector<HintZeile> zeilen(1);
    auto breite = [&](const HintZeile& z) {
        int w = 0;
        for (int i = 0; i < 3; ++i) w += TextWidth(z.t[i], z.fett == i + 1);
        return w;
    };
    for (std::size_t k = 0; k < teile.size(); ++k) {
        const bool letzter = k + 1 == teile.size();
        const std::wstring& p = teile[k];
        const bool istFett = !fett.empty() && p == fett;
        HintZeile& z = zeilen.back();
        const bool leer = z.t[0].empty() && z.t[1].empty() && z.t[2].empty();
        // The test for an empty line keeps a parameter wider than the limit on the line it starts;
        // without it an empty line would stand above.
        if (!leer && breite(z) + TextWidth(p, istFett) + 7 > grenze) {
            // push_back may move the lines and leave z dangling, so the loop goes on without
            // touching z again.
            zeilen.push_back(HintZeile{{p + (letzter ? L"" : kTrenner), L"", L""}, istFett ? 1 : 0});
            continue;
        }
        // Plain text goes behind the bold part once there is one. With B bold, the parameters a,
        // B, c fill t[0], t[1] and t[2] in turn and fett becomes 2.
        if (istFett) {
            if (leer) {
                z.t[0] = p + (letzter ? L"" : kTrenner);
                z.fett = 1;
            } else if (z.fett == 0) {
                z.t[1] = p + kTrenner;
                z.fett = 2;
            } else {
                z.t[2] = p;
                z.fett = 3;
            }
        } else if (z.fett == 0) {
            z.t[0] += p + (letzter ? L"" : kTrenner);
        } else if (z.fett == 1) {
            z.t[1] += p + kTrenner;
        } else {
            z.t[2] += p + (letzter ? L"" : kTrenner);
        }
    }
    for (std::size_t i = 0; i < zeilen.size(); ++i) zeile(zeilen[i], static_cast<int>(i) * hoehe + 2);
}

// Through a bitmap of its own, so that the window does not flicker.
void TQuellHintForm::doppeltMalen(HDC dc) {
    RECT rc{};
    GetClientRect(hwnd_, &rc);
    const common::UniqueDC mem(CreateCompatibleDC(dc));
    const common::UniqueBitmap bild(
        CreateCompatibleBitmap(dc, std::max<LONG>(rc.right, 1), std::max<LONG>(rc.bottom, 1)));
    // The guards are declared after the bitmap and so end first: bitmap and font leave the device
    // context before it and the bitmap are deleted.
    const common::SelectGuard mitBild(mem.Get(), bild.Get());
    const common::SelectGuard mitSchrift(mem.Get(), normal_.Get());
    malen(mem.Get());
    BitBlt(dc, 0, 0, rc.right, rc.bottom, mem.Get(), 0, 0, SRCCOPY);
}

LRESULT CALLBACK TQuellHintForm::Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* self = reinterpret_cast<TQuellHintForm*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    try {
        switch (msg) {
            case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
            // Claims the background as erased; malen fills the whole client area itself.
            case WM_ERASEBKGND: return 1;
            case WM_CLOSE:
                // Closing hides it: the window serves every later hint.
                ShowWindow(hwnd, SW_HIDE);
                return 0;
            case WM_LBUTTONDOWN:
                if (self && self->OnMausDruck) self->OnMausDruck();
                return 0;
            case WM_PAINT: {
                // Taken even without an object: it validates the window, which would otherwise
                // keep receiving WM_PAINT.
                const common::PaintDC dc(hwnd);
                if (self) self->doppeltMalen(dc.Get());
                return 0;
            }
            case WM_PRINTCLIENT:
                if (self) self->doppeltMalen(reinterpret_cast<HDC>(wp));
                return 0;
            default: break;
        }
    } catch (...) {
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace tx::memo
