// Messages to windows with time-outs, and through them texts, clicks, check boxes and lists.
#include <cwchar>

#include "common/deutsch.h"
#include "common/protokolltext_win.h"
#include "interpreter/win32/fensterroutinen_win.h"

namespace tx::interpreter {

// Returns 0 both when the window answers 0 and when the call fails or times out; callers cannot
// tell these apart.
LRESULT NachrichtMitTimeOut(HWND fenster, UINT nachricht, WPARAM wParam, LPARAM lParam, UINT timeOutMs) {
    DWORD_PTR ergebnis = 0;
    if (!SendMessageTimeoutW(fenster, nachricht, wParam, lParam, kTimeOutFlags, timeOutMs, &ergebnis)) return 0;
    return static_cast<LRESULT>(ergebnis);
}

// SEND waits without limit for the window, while POST returns 1 or 0 only for whether the message
// was queued. An unknown mode sends nothing and gives 0. Only the time-out modes use timeOutMs and
// flags.
LRESULT FensterNachrichtSenden(const std::wstring& modus, HWND fenster, UINT nachricht, WPARAM wParam, LPARAM lParam,
                               UINT timeOutMs, UINT flags) {
    const std::wstring m = common::GrossSchreiben(modus);
    if (m == L"SEND") return SendMessageW(fenster, nachricht, wParam, lParam);
    if (m == L"POST") return PostMessageW(fenster, nachricht, wParam, lParam) ? 1 : 0;
    if (m == L"TIMEOUT" || m == L"SENDTIMEOUT") {
        DWORD_PTR ergebnis = 0;
        if (!SendMessageTimeoutW(fenster, nachricht, wParam, lParam, flags, timeOutMs, &ergebnis)) return 0;
        return static_cast<LRESULT>(ergebnis);
    }
    return 0;
}

// An empty result means that the mode is not supported, POST included, or that sending failed. An
// answer of 0 from the receiver therefore stays distinct from a failure.
std::optional<LRESULT> FensterCopyDataSenden(const std::wstring& modus, HWND fenster, ULONG_PTR kennung,
                                             const std::wstring& text, UINT timeOutMs) {
    const std::wstring m = common::GrossSchreiben(modus);
    common::CopyDataSendeArt art;
    if (m == L"SEND")
        art = common::CopyDataSendeArt::Senden;
    else if (m == L"TIMEOUT" || m == L"SENDTIMEOUT")
        art = common::CopyDataSendeArt::Zeitlimit;
    else
        return std::nullopt;
    LRESULT antwort = 0;
    if (!common::CopyDataSenden(fenster, nullptr, kennung, text, art, timeOutMs, &antwort)) return std::nullopt;
    return antwort;
}

std::wstring FensterTextLesen(HWND fenster, UINT timeOutMs) {
    // Most texts fit a small buffer and take one message; a longer one asks for its length first.
    wchar_t kurz[256] = {};
    DWORD_PTR n = 0;
    if (!SendMessageTimeoutW(fenster, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(kurz), kTimeOutFlags, timeOutMs, &n))
        return {};
    // WM_GETTEXT copies at most 255 characters plus the terminator into this buffer. An answer of
    // 254 is thus the complete text, while 255 may be a cut one and takes the longer way below.
    if (n < 255) return std::wstring(kurz, wcsnlen(kurz, 255));
    const LRESULT laenge = NachrichtMitTimeOut(fenster, WM_GETTEXTLENGTH, 0, 0, timeOutMs);
    if (laenge <= 0) return {};
    std::wstring puffer(static_cast<std::size_t>(laenge) + 1, L'\0');
    NachrichtMitTimeOut(fenster, WM_GETTEXT, puffer.size(), reinterpret_cast<LPARAM>(puffer.data()), timeOutMs);
    // The reported length may exceed the real text, so the string is cut at its first terminator.
    // If the second read fails, the buffer still holds only zeros and the result is empty.
    puffer.resize(wcsnlen(puffer.c_str(), puffer.size()));
    return puffer;
}

// EM_REPLACESEL gives no usable answer, so success is judged by comparing the text before and
// after. With ersetzen the whole text is exchanged and must then read back exactly; otherwise the
// insert goes to the selection or caret, and the new text only has to contain it.
bool FensterTextSetzen(HWND fenster, const std::wstring& text, bool ersetzen) {
    const std::wstring alt = FensterTextLesen(fenster, 250);
    auto ganzErsetzen = [&] {
        NachrichtMitTimeOut(fenster, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), 250);
        return FensterTextLesen(fenster, 250) == text;
    };
    if (ersetzen) return ganzErsetzen();
    DWORD_PTR ergebnis = 0;
    if (!SendMessageTimeoutW(fenster, EM_REPLACESEL, 1, reinterpret_cast<LPARAM>(text.c_str()), kTimeOutFlags, 15,
                             &ergebnis)) {
        // The control is busy: the insert still arrives once it gets to its messages. Replacing the whole
        // text now would throw away the other program's text (and the late insert would land on top).
        if (text.empty()) return true;
        const ULONGLONG bis = GetTickCount64() + 1000;
        std::wstring neu = FensterTextLesen(fenster, 250);
        // Ends at the first change, when the window goes, or after about a second; a slow read can
        // stretch this, since the clock is checked only between reads.
        while (neu == alt && IsWindow(fenster) && GetTickCount64() < bis) {
            Sleep(10);
            neu = FensterTextLesen(fenster, 250);
        }
        return neu != alt && neu.find(text) != std::wstring::npos;
    }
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

// Button 1 is left, 2 middle and 3 right; any other number does nothing. The messages go straight
// to the window, so the real mouse pointer does not move.
void MausKlickNachricht(HWND fenster, int x, int y, int taste, bool senden) {
    UINT runter = 0, hoch = 0;
    WPARAM w = 0;
    switch (taste) {
        case 1:
            runter = WM_LBUTTONDOWN;
            hoch = WM_LBUTTONUP;
            w = MK_LBUTTON;
            break;
        case 2:
            runter = WM_MBUTTONDOWN;
            hoch = WM_MBUTTONUP;
            w = MK_MBUTTON;
            break;
        case 3:
            runter = WM_RBUTTONDOWN;
            hoch = WM_RBUTTONUP;
            w = MK_RBUTTON;
            break;
        default: return;
    }
    // The client position is packed with x in the low word and y in the high word: (10, 20)
    // becomes 0x0014000A.
    const LPARAM l = MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
    // Sending returns once the window has handled the click or the time-out has passed, so
    // CheckboxSetzen can query the state right afterwards. Posting returns before the click is
    // handled.
    if (senden) {
        NachrichtMitTimeOut(fenster, runter, w, l, 250);
        NachrichtMitTimeOut(fenster, hoch, w, l, 250);
    } else {
        PostMessageW(fenster, runter, w, l);
        PostMessageW(fenster, hoch, w, l);
    }
}

// The indeterminate state of a three-state box counts as not checked, and so does a missing
// answer.
bool CheckboxMarkiert(HWND fenster) {
    return fenster && NachrichtMitTimeOut(fenster, BM_GETCHECK, 0, 0, 0) == BST_CHECKED;
}

bool CheckboxSetzen(HWND fenster, bool zustand) {
    if (!fenster) return false;
    FokusSetzen(fenster);
    // Two clicks can be needed on an automatic three-state box: from indeterminate, the first
    // leads to unchecked and the second to checked. No click is made when the state already fits.
    for (int i = 0; i < 2 && CheckboxMarkiert(fenster) != zustand; ++i) MausKlickNachricht(fenster, 0, 0, 1, true);
    return CheckboxMarkiert(fenster) == zustand;
}

// Works for combo boxes and list boxes without knowing the class. A control that does not know the
// CB_ message normally answers 0, and then the LB_ message decides: a list box with entry 3
// selected gives 0, then 3. A combo box without a selection gives -1 at once.
int ListenAuswahlIndex(HWND fenster) {
    const LRESULT c = NachrichtMitTimeOut(fenster, CB_GETCURSEL, 0, 0, 0);
    if (c != 0) return static_cast<int>(c);
    return static_cast<int>(NachrichtMitTimeOut(fenster, LB_GETCURSEL, 0, 0, 0));
}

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
    // The kind of control with the larger count wins: a list box with 5 entries gives l = 5 and c
    // = 0, a combo box with 4 gives l = 0 and c = 4. If both are 0 there is nothing to read.
    if (c < l) {
        laenge = LB_GETTEXTLEN;
        text = LB_GETTEXT;
        anzahl = l;
    } else if (c > 0) {
        laenge = CB_GETLBTEXTLEN;
        text = CB_GETLBTEXT;
        anzahl = c;
    } else {
        return {};
    }
    std::wstring ergebnis;
    for (LRESULT i = 0; i < anzahl; ++i) {
        // The separator comes before the length check, so an empty or unreadable entry still keeps
        // its line and later lines match their index: "A", "", "C" gives "A\r\n\r\nC".
        if (i > 0) ergebnis += L"\r\n";
        const LRESULT n = NachrichtMitTimeOut(fenster, laenge, static_cast<WPARAM>(i), 0, 0);
        if (n <= 0) continue;
        // The message carries no buffer size, so there must be room for the whole entry and its
        // terminator.
        std::wstring puffer(static_cast<std::size_t>(n) + 1, L'\0');
        NachrichtMitTimeOut(fenster, text, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(puffer.data()), 0);
        puffer.resize(wcsnlen(puffer.c_str(), puffer.size()));
        ergebnis += puffer;
    }
    return ergebnis;
}

// The selection is read back to confirm it, so an index beyond the list gives false. CB_SETCURSEL
// does not make the combo box notify its parent with CBN_SELCHANGE.
bool ComboboxAuswaehlen(HWND fenster, int index) {
    NachrichtMitTimeOut(fenster, CB_SETCURSEL, static_cast<WPARAM>(index), 0, 250);
    return ListenAuswahlIndex(fenster) == index;
}

}  // namespace tx::interpreter
