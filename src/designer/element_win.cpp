/*
 * Turns message element records into real Win32 controls and reads the controls back into records.
 * A control is made from a record or taken over from an earlier message, then the remaining
 * properties are applied, and later its position, text and state are copied back. Two process-wide
 * tables carry the shared state, each behind its own mutex: one leads from a window handle to its
 * element and a pending mouse press, the other counts the users of shared fonts and brushes. The
 * window procedures look their element up in the first table on each message and post clicks to
 * the top-level window. A window must therefore be bound after it is made, and unbound before its
 * element or handle goes away. The last part translates between frame words and window styles for
 * the form itself.
 */
#include "designer/element_win.h"

#include <mutex>
#include <unordered_map>
#include <vector>

#include "common/notation.h"
#include "common/win32/gdi.h"
#include "designer/makromeldung.h"
#include "ui/window_proc_win.h"
#include "ui/form_win.h"

namespace tx::designer {

using namespace tx::common;

namespace {

// The element windows of this process. A lookup here costs no call into the window system: under
// Wine a window property asks the server on every message, which made building and changing a message
// several times slower.
struct Bindung {
    ElementFenster* Element = nullptr;  // for the control and its label or picture
    bool Gedrueckt = false;             // a left press waits for its release
};

// This mutex is not recursive. The helpers below each take it once and do not call one another
// while holding it; a new helper has to keep to that or it blocks itself.
std::mutex& BindungsSperre() {
    static std::mutex m;
    return m;
}

std::unordered_map<HWND, Bindung>& Bindungen() {
    static std::unordered_map<HWND, Bindung> m;
    return m;
}

// Returns a copy, so the caller works with it after the lock is released. An unknown window gives
// an empty binding with a null element, and no entry is created for it.
Bindung BindungLesen(HWND h) {
    std::lock_guard<std::mutex> sperre(BindungsSperre());
    const auto it = Bindungen().find(h);
    return it == Bindungen().end() ? Bindung{} : it->second;
}

// An entry that exists already keeps its pressed mark, since just the element pointer is replaced.
// Null is accepted because most kinds of element have no inner window.
void ElementBinden(HWND h, ElementFenster* e) {
    if (!h) return;
    std::lock_guard<std::mutex> sperre(BindungsSperre());
    Bindungen()[h].Element = e;
}

// Forgets the element of a window.
void ElementLoesen(HWND h, const ElementFenster* e) {
    // The entry goes only while it still belongs to this element. Windows reuses handle values, so
    // a handle remembered by an old element may by now stand for a window bound to another one.
    std::lock_guard<std::mutex> sperre(BindungsSperre());
    const auto it = Bindungen().find(h);
    if (it != Bindungen().end() && it->second.Element == e) Bindungen().erase(it);
}

void BindungEntfernen(HWND h) {
    std::lock_guard<std::mutex> sperre(BindungsSperre());
    Bindungen().erase(h);
}

// Marks a press only on a window that is bound; indexing the map instead would leave a stray entry
// without an element.
void GedruecktSetzen(HWND h) {
    std::lock_guard<std::mutex> sperre(BindungsSperre());
    const auto it = Bindungen().find(h);
    if (it != Bindungen().end()) it->second.Gedrueckt = true;
}

// Whether a press was waiting; it no longer does.
bool GedruecktNehmen(HWND h) {
    std::lock_guard<std::mutex> sperre(BindungsSperre());
    const auto it = Bindungen().find(h);
    if (it == Bindungen().end() || !it->second.Gedrueckt) return false;
    it->second.Gedrueckt = false;
    return true;
}

// Posted, not sent: the handler runs once the current key or mouse message has been dealt with.
// Going to the root window means a control nested in several panels reports to the same form as
// one placed directly on it.
void KlickMelden(HWND element) {
    if (HWND wurzel = GetAncestor(element, GA_ROOT))
        PostMessageW(wurzel, kElementKlick, 0, reinterpret_cast<LPARAM>(element));
}

bool EnterWirkt(ElementArt a) {
    return a != ElementArt::Panel && a != ElementArt::Label && a != ElementArt::Image;
}

// Edit controls send their parent no click notification, so for these two kinds the press and
// release are paired by hand.
bool KlickPerMaus(ElementArt a) {
    return a == ElementArt::Edit || a == ElementArt::Memo;
}

// Enter and, for edit boxes and memos, a left press and release: reported as a click of the element
// (the element's control is the handler's data).
LRESULT StandardProc(const ui::ProcMessage& m) {
    // The window that got the message and the element's control differ for the edit field inside a
    // combo box: the message goes on to the field, but the kind is looked up from the combo box
    // and a click is reported for it.
    HWND h = m.hwnd;
    HWND element = static_cast<HWND>(m.data);
    ElementFenster* e = ElementFenster::Von(element);
    if (e) {
        switch (m.msg) {
            case WM_GETDLGCODE:
                // With a null lp the question is a general one and the control's own answer
                // stands. With a message attached, Enter alone is claimed, so that the dialog
                // handling does not take it for a default button, while Tab and the arrows keep
                // the control's normal answer.
                if (EnterWirkt(e->Art) && m.lp && reinterpret_cast<const MSG*>(m.lp)->message == WM_KEYDOWN &&
                    reinterpret_cast<const MSG*>(m.lp)->wParam == VK_RETURN)
                    return m.CallNext() | DLGC_WANTMESSAGE;
                break;
            case WM_KEYDOWN:
                if (m.wp == VK_RETURN && EnterWirkt(e->Art)) {
                    KlickMelden(element);
                    // In a memo Enter both reports a click and goes on to the control, which
                    // inserts the line break. The other kinds stop it here.
                    if (e->Art != ElementArt::Memo) return 0;
                }
                break;
            case WM_CHAR:
                // No beep for the Enter that was taken as a click.
                if (m.wp == L'\r' && EnterWirkt(e->Art) && e->Art != ElementArt::Memo) return 0;
                break;
            case WM_LBUTTONDOWN:
                if (KlickPerMaus(e->Art)) GedruecktSetzen(h);
                break;
            case WM_LBUTTONUP:
                // A release counts if the press was noted on the same window: pressing on a label
                // and letting go over an edit box reports nothing for the edit box. The message
                // still reaches the control, which needs it for caret and selection.
                if (KlickPerMaus(e->Art) && GedruecktNehmen(h)) KlickMelden(element);
                break;
        }
    }
    // This is the last message a window receives. The control handles it first, then the entry is
    // dropped, so that a later window given the same handle does not inherit it.
    if (m.msg == WM_NCDESTROY) {
        const LRESULT r = m.CallNext();
        BindungEntfernen(h);
        return r;
    }
    return m.CallNext();
}

// Puts StandardProc in front of a standard control (or of the edit field inside a combo box);
// `element` is the element's control.
void Unterklassieren(HWND h, HWND element) {
    ui::ReplaceProc(h, StandardProc, element);
}

// Fonts and brushes made for elements: shared by every element with the same font or colour, and
// deleted with the last element that uses one.
struct GdiTeil {
    HGDIOBJ Objekt = nullptr;
    // How many elements hold the object; GdiFreigeben deletes it when this reaches zero.
    int Nutzer = 0;
};

std::mutex& GdiSperre() {
    static std::mutex m;
    return m;
}

std::unordered_map<std::wstring, GdiTeil>& GdiTeile() {
    static std::unordered_map<std::wstring, GdiTeil> m;
    return m;
}

// The way back from an object to its key, so that giving one up needs nothing but the handle. Both
// maps change together under GdiSperre.
std::unordered_map<HGDIOBJ, std::wstring>& GdiSchluessel() {
    static std::unordered_map<HGDIOBJ, std::wstring> m;
    return m;
}

template <class Machen>
HGDIOBJ GdiTeilen(const std::wstring& schluessel, Machen machen) {
    // The maker runs under the lock, so two callers cannot create the same object twice; it must
    // not come back into this function. If it fails, the entry just inserted is removed again, so
    // the next request with that key tries anew, and no use is counted.
    std::lock_guard<std::mutex> sperre(GdiSperre());
    GdiTeil& t = GdiTeile()[schluessel];
    if (!t.Objekt) {
        t.Objekt = machen();
        if (!t.Objekt) {
            GdiTeile().erase(schluessel);
            return nullptr;
        }
        GdiSchluessel()[t.Objekt] = schluessel;
    }
    ++t.Nutzer;
    return t.Objekt;
}

// Gives up one use of a shared font or brush; an object that is not shared is deleted.
void GdiFreigeben(HGDIOBJ o) {
    if (!o) return;
    {
        std::lock_guard<std::mutex> sperre(GdiSperre());
        const auto s = GdiSchluessel().find(o);
        // With two labels sharing a font the count is 2: the first release brings it to 1 and
        // returns, the second brings it to 0, removes both map entries and falls through to the
        // deletion. By then no lookup can hand the object out any more.
        if (s != GdiSchluessel().end()) {
            const auto t = GdiTeile().find(s->second);
            if (t != GdiTeile().end() && --t->second.Nutzer > 0) return;
            if (t != GdiTeile().end()) GdiTeile().erase(t);
            GdiSchluessel().erase(s);
        }
    }
    DeleteObject(o);
}

// The prefixes S and P keep fonts and brushes apart in the one map, which the casts back to HFONT
// and HBRUSH rely on. A pure red brush, for example, has the key P|255.
HFONT SchriftTeilen(const TMeldungsElement& e, const std::wstring& schluessel) {
    return static_cast<HFONT>(GdiTeilen(L"S|" + schluessel, [&] { return SchriftErstellen(e); }));
}

HBRUSH PinselTeilen(COLORREF farbe) {
    return static_cast<HBRUSH>(
        GdiTeilen(L"P|" + std::to_wstring(farbe), [&] { return CreateSolidBrush(farbe); }));
}

void BildMalen(const ElementFenster& e, const DRAWITEMSTRUCT& d) {
    const RECT& r = d.rcItem;
    HBRUSH hinter = e.Pinsel ? e.Pinsel : GetSysColorBrush(COLOR_BTNFACE);
    // The whole area is filled first, because a picture that is centred or kept in proportion may
    // leave borders uncovered.
    FillRect(d.hDC, &r, hinter);
    if (!e.Bild) return;
    const ui::Bounds platz = BildPlatz(e.BildBreite, e.BildHoehe, r.right - r.left, r.bottom - r.top, e.Zentrieren,
                                       e.Strecken, e.Proportional);
    HDC quelle = CreateCompatibleDC(d.hDC);
    HGDIOBJ alt = SelectObject(quelle, e.Bild);
    SetStretchBltMode(d.hDC, HALFTONE);
    StretchBlt(d.hDC, r.left + platz.x, r.top + platz.y, platz.w, platz.h, quelle, 0, 0, e.BildBreite, e.BildHoehe,
               SRCCOPY);
    // The old bitmap goes back into the memory context before that is deleted. The element keeps
    // its picture, and a bitmap still selected into a context could not be deleted later.
    SelectObject(quelle, alt);
    DeleteDC(quelle);
}

LRESULT CALLBACK PanelProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    // Null while CreateWindowEx is still running, as the binding is made afterwards, and again
    // once the element has let go of the window. That is why the branches test it before use.
    ElementFenster* e = ElementFenster::Von(h);
    try {
        switch (msg) {
            case WM_ERASEBKGND: {
                RECT r;
                GetClientRect(h, &r);
                FillRect(reinterpret_cast<HDC>(wp), &r,
                         e && e->Pinsel ? e->Pinsel : GetSysColorBrush(COLOR_BTNFACE));
                return 1;
            }
            case WM_PAINT: {
                PAINTSTRUCT ps;
                // BeginPaint and EndPaint run even when nothing is drawn, because they mark the
                // area as painted; without them the system would keep sending WM_PAINT. Labels and
                // pictures draw through their inner control, so just a panel paints its caption
                // here.
                HDC dc = BeginPaint(h, &ps);
                if (e && e->Art == ElementArt::Panel) {
                    RECT r;
                    GetClientRect(h, &r);
                    if (e->Kanten > 0) DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
                    const std::wstring text = FensterText(h);
                    HGDIOBJ alt = SelectObject(dc, e->Schrift ? e->Schrift : ui::DefaultFont());
                    SetBkMode(dc, TRANSPARENT);
                    SetTextColor(dc, e->SchriftFarbe);
                    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
                              DT_CENTER | DT_VCENTER | DT_SINGLELINE);
                    SelectObject(dc, alt);
                }
                EndPaint(h, &ps);
                return 0;
            }
            // The handle in the message is not stored: painting and WM_GETFONT use the font of the
            // element. ElementEigenschaftenSetzen sends this message before it stores the new
            // font, which works because the repaint is merely queued here.
            case WM_SETFONT:
                if (e && e->Art == ElementArt::Panel && lp) InvalidateRect(h, nullptr, TRUE);
                return 0;
            case WM_GETFONT: return reinterpret_cast<LRESULT>(e ? e->Schrift : nullptr);
            // The default procedure stores the caption, which WM_PAINT reads back through
            // FensterText. It knows nothing of the text painted in the client area, so the repaint
            // has to be asked for.
            case WM_SETTEXT: {
                const LRESULT r = DefWindowProcW(h, msg, wp, lp);
                InvalidateRect(h, nullptr, TRUE);
                return r;
            }
            case WM_SIZE:
                if (e && e->Innen) MoveWindow(e->Innen, 0, 0, LOWORD(lp), HIWORD(lp), TRUE);
                break;
            case WM_DRAWITEM:
                if (e && e->Art == ElementArt::Image) {
                    BildMalen(*e, *reinterpret_cast<const DRAWITEMSTRUCT*>(lp));
                    return TRUE;
                }
                break;
            case WM_CTLCOLORSTATIC:
                // The inner label or picture takes its colours from the element. The returned
                // brush stays owned by the element, so the system may use it after this call.
                // Controls placed on a panel do not match and are passed on to the form.
                if (e && reinterpret_cast<HWND>(lp) == e->Innen) {
                    HDC dc = reinterpret_cast<HDC>(wp);
                    SetTextColor(dc, e->SchriftFarbe);
                    SetBkMode(dc, TRANSPARENT);
                    return reinterpret_cast<LRESULT>(e->Pinsel ? e->Pinsel : GetSysColorBrush(COLOR_BTNFACE));
                }
                return SendMessageW(GetAncestor(h, GA_ROOT), msg, wp, lp);
            case WM_CTLCOLORBTN:
            case WM_CTLCOLOREDIT:
            case WM_CTLCOLORLISTBOX:
            case WM_COMMAND:
                // Four messages share this branch, and just a command from the inner control is
                // kept. Its click is reported with the outer window, the handle the element is
                // known by.
                if (e && msg == WM_COMMAND && reinterpret_cast<HWND>(lp) == e->Innen) {
                    if (HIWORD(wp) == STN_CLICKED) KlickMelden(h);
                    return 0;
                }
                // Notifications and colours of the controls on a panel go to the window.
                return SendMessageW(GetAncestor(h, GA_ROOT), msg, wp, lp);
            case WM_LBUTTONDOWN: GedruecktSetzen(h); return 0;
            case WM_LBUTTONUP:
                if (GedruecktNehmen(h)) KlickMelden(h);
                return 0;
            // The inner control is not given StandardProc when it is made, so it does not remove
            // its own entry; that happens here.
            case WM_NCDESTROY:
                // The label or picture went just before.
                if (e && e->Innen) ElementLoesen(e->Innen, e);
                BindungEntfernen(h);
                break;
        }
    } catch (...) {
    }
    return DefWindowProcW(h, msg, wp, lp);
}

// The caller owns the result, which is null for an empty picture. Pixels take four bytes, so 10 by
// 20 pixels copy 800 bytes. The copy is made only if the source holds enough pixels, otherwise it
// would read past their end.
HBITMAP BitmapAus(const interpreter::Pixelbild& bild) {
    if (bild.Leer()) return nullptr;
    void* bits = nullptr;
    HBITMAP b = common::TopDownBitmap(nullptr, bild.Breite, bild.Hoehe, &bits);
    if (!b || !bits) return b;
    const size_t n = static_cast<size_t>(bild.Breite) * static_cast<size_t>(bild.Hoehe);
    if (bild.Pixel.size() >= n) memcpy(bits, bild.Pixel.data(), n * 4);
    return b;
}

std::wstring ListenText(HWND h, UINT anzahl, UINT laenge, UINT lesen, int i) {
    (void)anzahl;
    // The reported length leaves out the terminating zero, hence one character more in the buffer.
    // The text is then cut to what was really copied, and an error at either step, a negative
    // result, gives an empty string.
    const LRESULT n = SendMessageW(h, laenge, static_cast<WPARAM>(i), 0);
    if (n < 0) return {};
    std::wstring t(static_cast<size_t>(n) + 1, L'\0');
    const LRESULT g = SendMessageW(h, lesen, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(t.data()));
    t.resize(g < 0 ? 0 : static_cast<size_t>(g));
    return t;
}

// The same seven operations as message numbers, so that list boxes and combo boxes share the code
// below. The two tables are filled by position and must follow this order.
struct ListenNachrichten {
    UINT Leeren, Hinzu, Anzahl, Laenge, Lesen, Waehlen, Gewaehlt;
};
constexpr ListenNachrichten kListBox{LB_RESETCONTENT, LB_ADDSTRING, LB_GETCOUNT, LB_GETTEXTLEN,
                                     LB_GETTEXT,      LB_SETCURSEL, LB_GETCURSEL};
constexpr ListenNachrichten kComboBox{CB_RESETCONTENT, CB_ADDSTRING, CB_GETCOUNT, CB_GETLBTEXTLEN,
                                      CB_GETLBTEXT,    CB_SETCURSEL, CB_GETCURSEL};

void ListeSetzen(HWND h, const ListenNachrichten& n, const std::wstring& items, int32_t index) {
    const std::vector<std::wstring> eintraege = ListenEintraege(items);
    // A list that holds these entries already is not filled again: that redraws it and its scroll bar.
    bool gleich = SendMessageW(h, n.Anzahl, 0, 0) == static_cast<LRESULT>(eintraege.size());
    // Stops at the first entry that differs. With equal counts and equal texts the control is left
    // as it is; otherwise it is emptied and filled from the start.
    for (size_t i = 0; gleich && i < eintraege.size(); ++i)
        gleich = ListenText(h, n.Anzahl, n.Laenge, n.Lesen, static_cast<int>(i)) == eintraege[i];
    if (!gleich) {
        SendMessageW(h, n.Leeren, 0, 0);
        for (const std::wstring& z : eintraege) SendMessageW(h, n.Hinzu, 0, reinterpret_cast<LPARAM>(z.c_str()));
    }
    // Set in both cases, since the selection may differ while the entries are the same. An index
    // of -1 clears the selection.
    SendMessageW(h, n.Waehlen, static_cast<WPARAM>(index), 0);
}

void ListeLesen(HWND h, const ListenNachrichten& n, TMeldungsElement& e) {
    const int anzahl = static_cast<int>(SendMessageW(h, n.Anzahl, 0, 0));
    std::wstring items;
    for (int i = 0; i < anzahl; ++i) {
        // The two-character separator stands between entries, not after the last one: three
        // entries give two separators, and an empty list gives an empty string.
        if (i > 0) items += L"\u00AC\u00A4";
        items += ListenText(h, n.Anzahl, n.Laenge, n.Lesen, i);
    }
    e.Items = items;
    e.ItemIndex = static_cast<int32_t>(SendMessageW(h, n.Gewaehlt, 0, 0));
}

// Name, size and styles: elements with the same key share one font.
std::wstring SchriftSchluesselVon(const TMeldungsElement& e) {
    // Tahoma in size 8, bold and nothing else, gives Tahoma|8|1000. The text colour is left out on
    // purpose of sharing: it is applied while painting and does not need a font of its own.
    return e.Schriftart + L"|" + std::to_wstring(e.SchriftGroesse) + L"|" + std::to_wstring(e.SchriftFett) +
           std::to_wstring(e.SchriftKursiv) + std::to_wstring(e.SchriftUnterstrichen) +
           std::to_wstring(e.SchriftDurchgestrichen);
}

// Makes the kinds that are plain system controls and returns null for the others. The flag for a
// pure selection list matters to combo boxes alone.
HWND StandardErstellen(ElementArt art, HWND parent, int id, bool nurListe, const ui::Bounds& b = {0, 0, 10, 10},
                       const std::wstring& text = std::wstring(), HFONT schrift = nullptr) {
    ui::ControlClass cc{};
    switch (art) {
        case ElementArt::Button: cc = ui::ClassFor(ui::Kind::Button); break;
        case ElementArt::CheckBox: cc = ui::ClassFor(ui::Kind::CheckBox); break;
        case ElementArt::RadioButton: cc = ui::ClassFor(ui::Kind::RadioButton); break;
        case ElementArt::Edit: cc = ui::ClassFor(ui::Kind::Edit); break;
        case ElementArt::Memo:
            cc = ui::ClassFor(ui::Kind::Memo);
            cc.style |= WS_HSCROLL | ES_AUTOHSCROLL;  // no word wrap, both scroll bars
            break;
        case ElementArt::ComboBox:
            cc = ui::ClassFor(ui::Kind::ComboBox);
            cc.style |= CBS_AUTOHSCROLL;
            // Both styles live in the lowest two bits, CBS_DROPDOWN as 2 and CBS_DROPDOWNLIST as
            // 3, so the first is taken out before the second is put in.
            if (nurListe) cc.style = (cc.style & ~static_cast<DWORD>(CBS_DROPDOWN)) | CBS_DROPDOWNLIST;
            break;
        case ElementArt::ListBox:
            cc = ui::ClassFor(ui::Kind::ListBox);
            cc.style |= LBS_NOINTEGRALHEIGHT;  // the height as given
            break;
        default: return nullptr;
    }
    HWND h = CreateWindowExW(cc.exStyle, cc.windowClass, text.c_str(), cc.style, b.x, b.y, b.w, b.h, parent,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    if (!h) return nullptr;
    // Made with its text, an edit box starts unmodified, as after setting the text.
    if (art == ElementArt::Edit && !text.empty()) SendMessageW(h, EM_SETMODIFY, FALSE, 0);
    SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(schrift ? schrift : ui::DefaultFont()), FALSE);
    Unterklassieren(h, h);
    // The edit field of an editable combo box takes the keys.
    if (art == ElementArt::ComboBox)
        if (HWND feld = GetWindow(h, GW_CHILD)) Unterklassieren(feld, h);
    return h;
}

// Both windows lead to the same element, so a lookup works from either. The table stores the
// address of the element, which must therefore stay where it is while it is bound.
void Verbinden(ElementFenster& e) {
    ElementBinden(e.Hwnd, &e);
    ElementBinden(e.Innen, &e);
}

// A combo box's style cannot be switched: a new one takes the old one's place and state.
void ComboNeuErstellen(ElementFenster& e, bool nurListe) {
    // State is read before the old control goes, and the new control is made before the old one is
    // destroyed: if creation fails, the old combo box simply stays. Afterwards the element has
    // another handle, so a copy of the old one must not be used any more.
    HWND alt = e.Hwnd;
    TMeldungsElement zustand;
    ListeLesen(alt, kComboBox, zustand);
    const std::wstring text = FensterText(alt);
    RECT r;
    GetWindowRect(alt, &r);
    HWND parent = GetParent(alt);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    const int id = GetDlgCtrlID(alt);
    HWND neu = StandardErstellen(ElementArt::ComboBox, parent, id, nurListe);
    if (!neu) return;
    // Placed directly behind the old control, so the new one holds its position among the
    // siblings, and with it the tab order, once the old one is gone.
    SetWindowPos(neu, alt, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOACTIVATE);
    // Unbound first, so that messages sent during the destruction find no element and just pass
    // through.
    ElementLoesen(alt, &e);
    DestroyWindow(alt);
    e.Hwnd = neu;
    Verbinden(e);
    if (e.Schrift) SendMessageW(neu, WM_SETFONT, reinterpret_cast<WPARAM>(e.Schrift), FALSE);
    ListeSetzen(neu, kComboBox, zustand.Items, zustand.ItemIndex);
    // Typed text that matches no entry is restored by hand. With an entry selected, setting the
    // selection has already put the text in place.
    if (!nurListe && zustand.ItemIndex < 0) SetWindowTextW(neu, text.c_str());
}

}  // namespace

// Gives up what the element holds but does not destroy its windows. Font and brush may have other
// users and go through the count, whereas the picture belongs to this element alone and is deleted
// directly.
ElementFenster::~ElementFenster() {
    ElementLoesen(Hwnd, this);
    ElementLoesen(Innen, this);
    GdiFreigeben(Schrift);
    GdiFreigeben(Pinsel);
    if (Bild) DeleteObject(Bild);
}

ElementFenster* ElementFenster::Von(HWND hwnd) {
    return hwnd ? BindungLesen(hwnd).Element : nullptr;
}

void ElementKlassenRegistrieren() {
    // The three classes are registered once per process. They have no background brush, as
    // PanelProc fills the background itself.
    static bool fertig = false;
    if (fertig) return;
    fertig = true;
    for (const wchar_t* name : {L"TPanel", L"TLabelPanel", L"TImagePanel"}) {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = PanelProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = name;
        RegisterClassExW(&wc);
    }
}

// Returns null for the form, which is no control, and when the window cannot be made. Without a
// record the control starts at 10 by 10 with no text and the default font. Colours, anchors, lists
// and pictures come later through ElementEigenschaftenSetzen.
std::unique_ptr<ElementFenster> ElementErstellen(ElementArt art, HWND parent, int id, const TMeldungsElement* e) {
    ElementKlassenRegistrieren();
    // Made at once where the record puts it and with its text: each later change is a call more.
    const ui::Bounds b = e ? ui::Bounds{e->X, e->Y, e->Breite, e->Hoehe} : ui::Bounds{0, 0, 10, 10};
    // The excluded kinds get their content later: a memo from the separate memo text, lists
    // together with their entries.
    const bool mitText = e && art != ElementArt::Memo && art != ElementArt::ComboBox && art != ElementArt::ListBox;
    const std::wstring text = mitText ? e->Text : std::wstring();
    // And with its font: setting it once more later measures the control again.
    const std::wstring schluessel = e && art != ElementArt::Image ? SchriftSchluesselVon(*e) : std::wstring();
    HFONT schrift = schluessel.empty() ? nullptr : SchriftTeilen(*e, schluessel);
    HWND h = nullptr, innen = nullptr;
    const DWORD kind = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    switch (art) {
        case ElementArt::Formular: return nullptr;
        case ElementArt::Panel:
        case ElementArt::Label:
        case ElementArt::Image: {
            const wchar_t* klasse = art == ElementArt::Panel ? L"TPanel"
                                    : art == ElementArt::Label ? L"TLabelPanel"
                                                               : L"TImagePanel";
            // Just a panel carries its caption on the outer window. A label's text goes to the
            // inner control, with its line breaks converted for display.
            h = CreateWindowExW(WS_EX_CONTROLPARENT, klasse, art == ElementArt::Panel ? text.c_str() : L"",
                                kind | WS_CLIPCHILDREN, b.x, b.y, b.w, b.h, parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
            if (h && art != ElementArt::Panel) {
                // The resize nodes stand over the inner control as its siblings: it paints around them.
                const DWORD stil =
                    (art == ElementArt::Label ? SS_LEFT | SS_NOTIFY : SS_OWNERDRAW | SS_NOTIFY) | WS_CLIPSIBLINGS;
                RECT k{};
                GetClientRect(h, &k);
                const std::wstring beschriftung = art == ElementArt::Label ? ZeilenumbruchWandeln(text, 1) : std::wstring();
                innen = CreateWindowExW(0, L"STATIC", beschriftung.c_str(), WS_CHILD | WS_VISIBLE | stil, 0, 0,
                                        k.right, k.bottom, h, nullptr, GetModuleHandleW(nullptr), nullptr);
                if (innen)
                    SendMessageW(innen, WM_SETFONT, reinterpret_cast<WPARAM>(schrift ? schrift : ui::DefaultFont()),
                                 FALSE);
            }
            break;
        }
        default: h = StandardErstellen(art, parent, id, false, b, text, schrift); break;
    }
    if (!h) {
        // The use of the font was counted before the window was made, and no element exists yet
        // whose destructor would give it back.
        GdiFreigeben(schrift);
        return nullptr;
    }
    auto el = std::make_unique<ElementFenster>(art, h, innen);
    if (schrift) {
        // The element takes over the counted use. With the key stored as well,
        // ElementEigenschaftenSetzen sees the same font and does not send it again.
        el->Schrift = schrift;
        el->SchriftSchluessel = schluessel;
    }
    el->SchriftFarbe = GetSysColor(COLOR_WINDOWTEXT);
    Verbinden(*el);
    return el;
}

COLORREF FarbeAus(int32_t farbe) {
    const FarbWert f = FarbWertAus(farbe);
    // A system colour is resolved to its present value here, so a later change of the system
    // colours shows when the properties are next applied.
    return f.System ? GetSysColor(f.SystemIndex) : static_cast<COLORREF>(f.Rgb);
}

HFONT SchriftErstellen(const TMeldungsElement& e) {
    LOGFONTW lf{};
    // Converts points to pixels at 96 dpi: 12 points give 16, and 8 points give 10.67, rounded to
    // 11. The minus sign asks for that character height instead of the cell height, which would
    // make the letters smaller.
    lf.lfHeight = -MulDiv(e.SchriftGroesse, 96, 72);
    lf.lfWeight = e.SchriftFett ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = e.SchriftKursiv;
    lf.lfUnderline = e.SchriftUnterstrichen;
    lf.lfStrikeOut = e.SchriftDurchgestrichen;
    lf.lfCharSet = DEFAULT_CHARSET;
    // Cuts a long name to what the structure holds, 31 characters and the terminating zero.
    lstrcpynW(lf.lfFaceName, e.Schriftart.empty() ? L"Tahoma" : e.Schriftart.c_str(), LF_FACESIZE);
    return CreateFontIndirectW(&lf);
}

void ElementLageSetzen(const ElementFenster& el, const ui::Bounds& b) {
    HWND h = el.Hwnd;
    RECT r;
    // The window rectangle of a closed combo box covers just the field, while the height it is set
    // to includes the opened list. Taking the height of the opened state makes the comparison
    // below meaningful; with the closed height it would find a difference on nearly every call.
    if (el.Art == ElementArt::ComboBox) {
        GetWindowRect(h, &r);
        RECT offen{};
        SendMessageW(h, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&offen));
        r.bottom = r.top + (offen.bottom - offen.top);
    } else {
        GetWindowRect(h, &r);
    }
    MapWindowPoints(nullptr, GetParent(h), reinterpret_cast<POINT*>(&r), 2);
    if (r.left != b.x || r.top != b.y || r.right - r.left != b.w || r.bottom - r.top != b.h)
        SetWindowPos(h, nullptr, b.x, b.y, b.w, b.h, SWP_NOZORDER | SWP_NOACTIVATE);
}

SIZE InnenGroesse(HWND container) {
    RECT k{};
    // A minimised window has no usable client area, so the size is worked out from its normal
    // rectangle less the frame. If the frame adds 16 by 39 pixels, a normal size of 400 by 300
    // gives 384 by 261. No menu bar is counted.
    if (IsIconic(container)) {
        WINDOWPLACEMENT wp{};
        wp.length = sizeof(wp);
        GetWindowPlacement(container, &wp);
        k = wp.rcNormalPosition;
        RECT rahmen{};
        AdjustWindowRectEx(&rahmen, static_cast<DWORD>(GetWindowLongPtrW(container, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongPtrW(container, GWL_EXSTYLE)));
        return SIZE{(k.right - k.left) - (rahmen.right - rahmen.left), (k.bottom - k.top) - (rahmen.bottom - rahmen.top)};
    }
    GetClientRect(container, &k);
    return SIZE{k.right, k.bottom};
}

std::wstring FensterText(HWND hwnd) {
    const int n = GetWindowTextLengthW(hwnd);
    std::wstring t(static_cast<size_t>(n) + 1, L'\0');
    // The buffer has room for the terminating zero, and the result is cut to the number of
    // characters really copied, which is zero for an empty text.
    t.resize(static_cast<size_t>(GetWindowTextW(hwnd, t.data(), n + 1)));
    return t;
}

namespace {

void TextSetzen(HWND h, const std::wstring& text) {
    // Setting the same text again would redraw the control and, in an edit box, put the caret back
    // to the start.
    if (FensterText(h) != text) SetWindowTextW(h, text.c_str());
}

}  // namespace

// Brings a control of an earlier message into the state of a new one: right parent, no old
// content, no pending press, visible and in order. Bounds, font, colours and list entries are left
// to ElementEigenschaftenSetzen. The sibling given in nach is the one it has to follow; null
// stands for no such sibling.
void ElementWiederverwenden(ElementFenster& el, HWND parent, HWND nach, const TMeldungsElement& e) {
    HWND h = el.Hwnd;
    const bool umgezogen = parent && GetParent(h) != parent;
    if (umgezogen) SetParent(h, parent);
    switch (el.Art) {
        case ElementArt::Panel: TextSetzen(h, e.Text); break;
        case ElementArt::Label:
            if (el.Innen) TextSetzen(el.Innen, ZeilenumbruchWandeln(e.Text, 1));
            break;
        case ElementArt::Image:
        case ElementArt::Formular: break;
        case ElementArt::ListBox: SendMessageW(h, LB_RESETCONTENT, 0, 0); break;
        case ElementArt::ComboBox:
            SendMessageW(h, CB_RESETCONTENT, 0, 0);
            SetWindowTextW(h, L"");
            break;
        case ElementArt::Memo: SetWindowTextW(h, L""); break;
        // Set even when the text is equal, because this also resets the modified mark and the
        // caret that the last user of the box left behind.
        case ElementArt::Edit: SetWindowTextW(h, e.Text.c_str()); break;
        default: TextSetzen(h, e.Text); break;
    }
    // A press begun in the previous message must not turn into a click in the new one.
    GedruecktNehmen(h);
    if (el.Innen) GedruecktNehmen(el.Innen);
    // A new child window comes after its siblings, and so after them in the tab order. Only what is
    // out of place moves: each move costs a call into the window system.
    UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    if (!(GetWindowLongPtrW(h, GWL_STYLE) & WS_VISIBLE)) flags |= SWP_SHOWWINDOW;
    // With a predecessor given, the order is right if that one stands directly before the control.
    // Without one, a control that kept its parent stays where it is, and one that changed it goes
    // to the end.
    if (nach ? GetWindow(h, GW_HWNDPREV) == nach : !umgezogen) flags |= SWP_NOZORDER;
    // A visible control in its right place has SWP_NOZORDER set and SWP_SHOWWINDOW clear, and the
    // call is skipped. A hidden one has both set and is shown without being moved in the order.
    if ((flags & (SWP_SHOWWINDOW | SWP_NOZORDER)) != SWP_NOZORDER)
        SetWindowPos(h, nach ? nach : HWND_BOTTOM, 0, 0, 0, 0, flags);
}

void ElementEigenschaftenSetzen(ElementFenster& el, const TMeldungsElement& e, HWND parent, const ElementWerte& w) {
    const ElementArt art = el.Art;
    if (art == ElementArt::ComboBox) {
        // The lowest two bits hold the combo box type, and 3 is the pure selection list.
        const bool nurListe = (GetWindowLongPtrW(el.Hwnd, GWL_STYLE) & 3) == CBS_DROPDOWNLIST;
        if (nurListe != e.NurListe) ComboNeuErstellen(el, e.NurListe);
    }
    // Read after the step above, which may have replaced the combo box and with it the handle.
    HWND h = el.Hwnd;
    if (parent && GetParent(h) != parent) SetParent(h, parent);
    // A control of a hidden window is drawn when the window shows; until then nothing is redrawn.
    const bool sichtbar = IsWindowVisible(h);
    ElementLageSetzen(el, {e.X, e.Y, e.Breite, e.Hoehe});
    el.Anker = (e.AnkerLinks ? ui::AnchorLeft : 0u) | (e.AnkerOben ? ui::AnchorTop : 0u) |
               (e.AnkerRechts ? ui::AnchorRight : 0u) | (e.AnkerUnten ? ui::AnchorBottom : 0u);
    // The bounds and the inner size of the container are stored as a pair, taken at the same
    // moment. The size is asked of the actual parent, so this has to follow the SetParent above.
    el.Ursprung = {e.X, e.Y, e.Breite, e.Hoehe};
    const SIZE innen = InnenGroesse(GetParent(h));
    el.UrsprungBreite = innen.cx;
    el.UrsprungHoehe = innen.cy;

    // Font and colours; made anew only when they change.
    if (art != ElementArt::Image) {
        const std::wstring schluessel = SchriftSchluesselVon(e);
        if (!el.Schrift || schluessel != el.SchriftSchluessel)
            if (HFONT f = SchriftTeilen(e, schluessel)) {
                // The control gets the new font before the old one is given up; in the other order
                // it could hold a deleted font for a moment. If no new font can be made, the old
                // one and its key stay.
                SendMessageW(el.Innen ? el.Innen : h, WM_SETFONT, reinterpret_cast<WPARAM>(f), sichtbar);
                GdiFreigeben(el.Schrift);
                el.Schrift = f;
                el.SchriftSchluessel = schluessel;
            }
        el.SchriftFarbe = FarbeAus(e.SchriftFarbe);
    }
    if (art != ElementArt::Button && art != ElementArt::Image) {
        const COLORREF farbe = FarbeAus(e.Farbe);
        // Buttons and pictures get no brush, and a picture's background falls back to the system
        // colour in BildMalen. If making a brush fails, the pointer stays null and the next call
        // tries again.
        if (!el.Pinsel || farbe != el.Farbe) {
            el.Farbe = farbe;
            GdiFreigeben(el.Pinsel);
            el.Pinsel = PinselTeilen(el.Farbe);
        }
    }

    switch (art) {
        case ElementArt::Button:
        case ElementArt::Edit: TextSetzen(h, e.Text); break;
        case ElementArt::Panel: {
            TextSetzen(h, e.Text);
            const bool aussen = !e.KanteAussen.empty() && e.KanteAussen != L"Ohne";
            const bool innen = !e.KanteInnen.empty() && e.KanteInnen != L"Ohne";
            // The width counts once for each edge that is set: at a width of 2, both edges give 4,
            // one gives 2, and none gives 0, at which PanelProc draws no edge.
            el.Kanten = (aussen ? e.KantenBreite : 0) + (innen ? e.KantenBreite : 0);
            break;
        }
        case ElementArt::Label:
            if (el.Innen) TextSetzen(el.Innen, ZeilenumbruchWandeln(e.Text, 1));
            break;
        case ElementArt::Memo: TextSetzen(h, ZeilenumbruchWandeln(w.MemoText, 1)); break;
        case ElementArt::ComboBox:
            ListeSetzen(h, kComboBox, e.Items, e.ItemIndex);
            // Has to come after the list, because clearing the selection with -1 also empties the
            // edit field.
            if (e.ItemIndex < 0 && !e.NurListe) SetWindowTextW(h, ZeilenumbruchWandeln(e.Text, 1).c_str());
            break;
        case ElementArt::ListBox: ListeSetzen(h, kListBox, e.Items, e.ItemIndex); break;
        case ElementArt::CheckBox:
        case ElementArt::RadioButton:
            TextSetzen(h, e.Text);
            SendMessageW(h, BM_SETCHECK, e.Checked ? BST_CHECKED : BST_UNCHECKED, 0);
            break;
        case ElementArt::Image:
            // Without a picture in the values the present one is kept, so a mere change of
            // properties does not need to load it again. An empty picture removes it and leaves
            // the background.
            if (w.Bild) {
                if (el.Bild) DeleteObject(el.Bild);
                el.Bild = BitmapAus(*w.Bild);
                el.BildBreite = w.Bild->Breite;
                el.BildHoehe = w.Bild->Hoehe;
            }
            el.Zentrieren = e.Zentrieren;
            el.Strecken = e.Strecken;
            el.Proportional = e.Proportional;
            break;
        case ElementArt::Formular: break;
    }
    if (el.Innen) {
        RECT k, i;
        GetClientRect(h, &k);
        GetWindowRect(el.Innen, &i);
        MapWindowPoints(nullptr, h, reinterpret_cast<POINT*>(&i), 2);
        // The inner control has to fill the outer one exactly. PanelProc sees to that on a change
        // of size, and this catches the remaining cases without moving a control that already
        // fits.
        if (i.left != 0 || i.top != 0 || i.right != k.right || i.bottom != k.bottom)
            MoveWindow(el.Innen, 0, 0, k.right, k.bottom, sichtbar);
    }
    // Changed colours alone cause no repaint in the control, so it is requested here, background
    // included.
    if (sichtbar) InvalidateRect(h, nullptr, TRUE);
}

// The opposite direction of ElementEigenschaftenSetzen. Font, colours, anchors and edges are not
// read from the window, so the record keeps what it held for them. Bounds are relative to the
// parent, and line breaks are converted back with 0 where they went in with 1.
void ElementDatenAktualisieren(const ElementFenster& el, TMeldungsElement& e, const std::wstring& kontainer) {
    HWND h = el.Hwnd;
    e.Klasse = std::wstring(KlassenWort(el.Art));
    e.Kontainer = kontainer;
    RECT r;
    GetWindowRect(h, &r);
    MapWindowPoints(nullptr, GetParent(h), reinterpret_cast<POINT*>(&r), 2);
    e.X = r.left;
    e.Y = r.top;
    e.Breite = r.right - r.left;
    e.Hoehe = r.bottom - r.top;
    switch (el.Art) {
        case ElementArt::Button:
        case ElementArt::Panel:
        case ElementArt::Edit: e.Text = FensterText(h); break;
        case ElementArt::Label:
            if (el.Innen) e.Text = ZeilenumbruchWandeln(FensterText(el.Innen), 0);
            break;
        case ElementArt::Memo: e.Text = ZeilenumbruchWandeln(FensterText(h), 0); break;
        case ElementArt::ComboBox:
            e.Text = ZeilenumbruchWandeln(FensterText(h), 0);
            ListeLesen(h, kComboBox, e);
            // Read from the window style, so it reflects the control as it stands, even after it
            // was replaced.
            e.NurListe = (GetWindowLongPtrW(h, GWL_STYLE) & 3) == CBS_DROPDOWNLIST;
            break;
        case ElementArt::ListBox: ListeLesen(h, kListBox, e); break;
        case ElementArt::CheckBox:
        case ElementArt::RadioButton:
            e.Text = FensterText(h);
            e.Checked = SendMessageW(h, BM_GETCHECK, 0, 0) == BST_CHECKED;
            break;
        case ElementArt::Image:
        case ElementArt::Formular: break;
    }
}

namespace {

struct RahmenWort {
    std::wstring_view Wort;
    DWORD Stil;
    DWORD ExStil;
};
// The two masks cover the frame bits used in the table. A new row with another bit must extend
// them, or that bit would survive a change to a different frame.
constexpr DWORD kRahmenBits = WS_POPUP | WS_CAPTION | WS_BORDER | WS_DLGFRAME | WS_THICKFRAME;
constexpr DWORD kRahmenExBits = WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
constexpr RahmenWort kRahmen[] = {
    {L"None", WS_POPUP, 0},
    {L"Single", WS_CAPTION, 0},
    {L"Sizeable", WS_CAPTION | WS_THICKFRAME, 0},
    {L"Dialog", WS_CAPTION, WS_EX_DLGMODALFRAME},
    {L"ToolWindow", WS_CAPTION, WS_EX_TOOLWINDOW},
    {L"SizeToolWin", WS_CAPTION | WS_THICKFRAME, WS_EX_TOOLWINDOW},
};

}  // namespace

// Writes the styles and tells whether anything changed. Windows keeps showing the old frame until
// SetWindowPos is called with SWP_FRAMECHANGED, which is left to the caller. A word that is not in
// the table leaves the frame bits alone, while the three title bar buttons are still applied.
bool FormRahmenSetzen(HWND h, std::wstring_view rahmenStil, bool iconSys, bool iconMin, bool iconMax) {
    const DWORD stilAlt = static_cast<DWORD>(GetWindowLongPtrW(h, GWL_STYLE));
    const DWORD exAlt = static_cast<DWORD>(GetWindowLongPtrW(h, GWL_EXSTYLE));
    DWORD stil = stilAlt, ex = exAlt;
    for (const RahmenWort& r : kRahmen)
        if (r.Wort == rahmenStil) {
            stil = (stil & ~kRahmenBits) | r.Stil;
            ex = (ex & ~kRahmenExBits) | r.ExStil;
        }
    stil &= ~static_cast<DWORD>(WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    if (iconSys) stil |= WS_SYSMENU;
    if (iconMin) stil |= WS_MINIMIZEBOX;
    if (iconMax) stil |= WS_MAXIMIZEBOX;
    if (stil != stilAlt) SetWindowLongPtrW(h, GWL_STYLE, stil);
    if (ex != exAlt) SetWindowLongPtrW(h, GWL_EXSTYLE, ex);
    return stil != stilAlt || ex != exAlt;
}

std::wstring FormRahmenWort(HWND h) {
    const DWORD stil = static_cast<DWORD>(GetWindowLongPtrW(h, GWL_STYLE));
    const DWORD ex = static_cast<DWORD>(GetWindowLongPtrW(h, GWL_EXSTYLE));
    // WS_CAPTION consists of two bits, so a window with just one of them does not count as
    // frameless.
    if (!(stil & WS_CAPTION)) return L"None";
    const bool groesse = (stil & WS_THICKFRAME) != 0;
    // The order of the tests decides: a tool window is recognised before a dialog frame, and a
    // dialog frame before the plain kinds. A caption with a sizing border and the tool window bit
    // gives SizeToolWin, and without that bit Sizeable.
    if (ex & WS_EX_TOOLWINDOW) return groesse ? L"SizeToolWin" : L"ToolWindow";
    if (ex & WS_EX_DLGMODALFRAME) return L"Dialog";
    return groesse ? L"Sizeable" : L"Single";
}

// For a minimised or maximised window this is the rectangle it returns to when restored, not the
// icon or the filled screen. The structure's length must be set before the call, or the call
// fails.
RECT NormalRechteck(HWND h) {
    RECT r{};
    if (IsIconic(h) || IsZoomed(h)) {
        WINDOWPLACEMENT wp{};
        wp.length = sizeof(wp);
        GetWindowPlacement(h, &wp);
        r = wp.rcNormalPosition;
    } else {
        GetWindowRect(h, &r);
    }
    return r;
}

}  // namespace tx::designer
