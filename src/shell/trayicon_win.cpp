/*
 * Keeps one icon in the notification area in step with recording and playback. The constructor
 * draws the symbols, fills in default callbacks and adds the icon; the destructor takes it away
 * again. Each timer tick feeds the current state to lauf_, which decides on the symbol to show.
 * Mouse messages come in through Nachricht: a button press ends a recording or opens the menu, a
 * move refreshes the tooltip. The pair of owner_ and uID 1 names the icon in every shell call, and
 * hinzugefuegt_ tells whether there is an icon to change.
 */
#include "shell/trayicon_win.h"

#include <shellapi.h>

#include <algorithm>

#include "interpreter/kern/prg.h"
#include "interpreter/kern/wiedergabe.h"
#include "shell/formhinweis_win.h"
#include "shell/formmenue_win.h"

namespace tx::shell {

using namespace tx::interpreter;

namespace {

// A 16 × 16 icon: a coloured disc with a white rim.
HICON Bild(COLORREF farbe) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // Made from the screen DC: a new memory DC holds a monochrome bitmap, so a bitmap compatible
    // with it would have no colours.
    HBITMAP color = CreateCompatibleBitmap(screen, 16, 16);
    HBITMAP mask = CreateBitmap(16, 16, 1, 1, nullptr);
    ReleaseDC(nullptr, screen);

    HGDIOBJ old = SelectObject(dc, mask);
    PatBlt(dc, 0, 0, 16, 16, WHITENESS);  // transparent everywhere ...
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    Ellipse(dc, 0, 0, 16, 16);  // ... but the disc
    SelectObject(dc, color);
    // Where the mask is white the colour bitmap is combined with the background, so it has to be
    // black outside the disc to leave the background unchanged.
    PatBlt(dc, 0, 0, 16, 16, BLACKNESS);
    HBRUSH brush = CreateSolidBrush(farbe);
    HPEN pen = CreatePen(PS_SOLID, 2, RGB(255, 255, 255));
    SelectObject(dc, brush);
    SelectObject(dc, pen);
    // The pen is 2 wide and centred on the outline; the inset of 1 keeps the rim inside the 16 ×
    // 16 bitmap.
    Ellipse(dc, 1, 1, 15, 15);
    SelectObject(dc, old);
    DeleteObject(brush);
    DeleteObject(pen);
    DeleteDC(dc);

    ICONINFO ii{};
    ii.fIcon = TRUE;
    ii.hbmMask = mask;
    ii.hbmColor = color;
    // CreateIconIndirect copies both bitmaps, so they are deleted here, while the icon belongs to
    // the caller and needs DestroyIcon.
    HICON icon = CreateIconIndirect(&ii);
    DeleteObject(mask);
    DeleteObject(color);
    return icon;
}

}  // namespace

TrayIcon::TrayIcon(HWND owner, UINT callbackMessage) : owner_(owner), callback_(callbackMessage) {
    bilder_[static_cast<int>(TraySymbol::Normal)] = Bild(RGB(0, 0, 128));
    bilder_[static_cast<int>(TraySymbol::Aufnahme)] = Bild(RGB(220, 0, 0));
    bilder_[static_cast<int>(TraySymbol::Wiedergabe)] = Bild(RGB(0, 170, 0));
    bilder_[static_cast<int>(TraySymbol::Pause)] = Bild(RGB(240, 170, 0));

    // Any AufnahmeStatus other than 2 counts as recording. AufnahmeStoppen and LetzteAufnahmeLaden
    // get no default here, which is why the click handler tests them before calling.
    anbindung_.Zustand = [] {
        TrayZustand z;
        z.aufnahme = Prg().Aufnahme.AufnahmeStatus != 2;
        z.aktiv = AnzahlAktiveMakros();
        z.pausiert = AnzahlPausierteMakros();
        return z;
    };
    anbindung_.KlicksAufnehmen = [] { return Prg().Aufnahme.RecMausklick != 0; };
    anbindung_.MenueZeigen = [] {
        TformMenueTavolex& m = MenueFenster();
        m.Show();
        SetWindowPos(m.Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetForegroundWindow(m.Handle());
    };

    NOTIFYICONDATAW nid{};
    nid.cbSize = sizeof(nid);
    nid.hWnd = owner_;
    nid.uID = 1;
    nid.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
    nid.uCallbackMessage = callback_;
    nid.hIcon = bilder_[0];
    wcscpy_s(nid.szTip, L"Tavolex II");
    hinzugefuegt_ = Shell_NotifyIconW(NIM_ADD, &nid) != 0;
}

TrayIcon::~TrayIcon() {
    if (hinzugefuegt_) {
        NOTIFYICONDATAW nid{};
        nid.cbSize = sizeof(nid);
        nid.hWnd = owner_;
        nid.uID = 1;
        Shell_NotifyIconW(NIM_DELETE, &nid);
    }
    for (HICON i : bilder_)
        if (i) DestroyIcon(i);
}

void TrayIcon::Ruhezustand() {
    lauf_ = {};
    SymbolZeigen(TraySymbol::Normal);
}

// The symbol's number is stored before the check, so Prg() stays current even when the icon could
// not be added.
void TrayIcon::SymbolZeigen(TraySymbol s) {
    Prg().AktuellesTraySymbol = static_cast<int>(s);
    if (!hinzugefuegt_) return;
    NOTIFYICONDATAW nid{};
    nid.cbSize = sizeof(nid);
    nid.hWnd = owner_;
    nid.uID = 1;
    nid.uFlags = NIF_ICON;
    nid.hIcon = bilder_[static_cast<int>(s)];
    Shell_NotifyIconW(NIM_MODIFY, &nid);
}

// While closing (ProgrammStatus 2) the callback is not asked and an empty state is used. The
// second condition redraws on the tick that ends the blinking, even if Tick itself returns false.
void TrayIcon::timerIconTimer() {
    bool closing = Prg().ProgrammStatus == 2;
    TrayZustand z = closing ? TrayZustand{} : anbindung_.Zustand();
    bool vorher = lauf_.blinkt;
    if (lauf_.Tick(closing, z) || (vorher && !lauf_.blinkt)) SymbolZeigen(lauf_.symbol);
}

void TrayIcon::TrayIconMouseDown() {
    const TPrg& prg = Prg();
    TrayKlick k = TrayIconKlick(prg.ProgrammStatus, prg.Aufnahme.AufnahmeStatus, anbindung_.KlicksAufnehmen());
    if (k.aktion == TrayKlickAktion::AufnahmeBeenden) {
        if (anbindung_.AufnahmeStoppen) anbindung_.AufnahmeStoppen(k.letzteZeilenVerwerfen);
        // Read only after the stop callback has run, so that the target file is looked for once
        // the recording has ended.
        const TAufnahme& a = Prg().Aufnahme;
        bool existiert = !a.Zieldatei.empty() && GetFileAttributesW(a.Zieldatei.c_str()) != INVALID_FILE_ATTRIBUTES;
        switch (NachAufnahmeStopp(existiert, a.IstSchnelleAufnahme != 0)) {
            case NachAufnahme::GespeichertMelden:
                HinweisAnzeigen(L"Tavolex - Aufnahme", L"Das Makro wurde gespeichert:\r\n\r\n" + a.Zieldatei, false);
                break;
            case NachAufnahme::LetzteAufnahmeLaden:
                if (anbindung_.LetzteAufnahmeLaden) anbindung_.LetzteAufnahmeLaden();
                break;
            case NachAufnahme::Nichts: break;
        }
        return;
    }
    if (anbindung_.MenueZeigen) anbindung_.MenueZeigen();
}

void TrayIcon::TrayIconMouseMove() {
    hinweis_ = TrayHinweisText(anbindung_.Zustand());
    if (!hinzugefuegt_) return;
    NOTIFYICONDATAW nid{};
    nid.cbSize = sizeof(nid);
    nid.hWnd = owner_;
    nid.uID = 1;
    nid.uFlags = NIF_TIP;
    // One element is left for the terminator, which the zeroed nid supplies: with 128 elements, a
    // text of 200 characters is cut to 127. hinweis_ keeps the full text.
    std::wstring tip = hinweis_.substr(0, std::size(nid.szTip) - 1);
    std::copy(tip.begin(), tip.end(), nid.szTip);
    Shell_NotifyIconW(NIM_MODIFY, &nid);
}

// For this icon lp carries the mouse message. Every callback message is reported as handled, also
// those that cause no action.
bool TrayIcon::Nachricht(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg != callback_) return false;
    switch (LOWORD(lp)) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN: TrayIconMouseDown(); break;
        case WM_MOUSEMOVE: TrayIconMouseMove(); break;
        default: break;
    }
    return true;
}

}  // namespace tx::shell
