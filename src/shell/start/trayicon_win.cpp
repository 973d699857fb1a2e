/*
 * Draws four 16 × 16 disc pictures, puts the icon into the notification area and keeps its picture
 * and tip current. The constructor leaves the adding to a thread; later changes and the removal go
 * through Hinzugefuegt, which waits for that thread. On the timer, lauf_ works out the picture
 * from the state the Zustand callback reports, and SymbolZeigen sends it. Mouse events enter
 * through Nachricht. AufnahmeStoppen gets no default here, so the click handler checks that it is
 * set.
 */
#include "shell/start/trayicon_win.h"

#include <shellapi.h>

#include <algorithm>

#include "common/win32/gdi.h"
#include "interpreter/aufnahme/aufnahme.h"
#include "interpreter/kern/prg.h"
#include "interpreter/kern/wiedergabe.h"
#include "shell/basis/anbindung.h"
#include "shell/aufnahme/aufnahme_steuerung.h"
#include "shell/fenster/formhinweis_win.h"
#include "shell/fenster/formmenue_win.h"

namespace tx::shell {

using namespace tx::common;
using namespace tx::interpreter;

namespace {

// A 16 × 16 icon: a coloured disc with a white rim.
HICON Bild(COLORREF farbe) {
    UniqueDC dc;
    UniqueBitmap color;
    {
        const WindowDC screen(nullptr);
        dc.Reset(CreateCompatibleDC(screen.Get()));
        // Made from the screen's DC: a new memory DC holds a monochrome bitmap, and a bitmap
        // compatible with it would have no colours.
        color.Reset(CreateCompatibleBitmap(screen.Get(), 16, 16));
    }
    const UniqueBitmap mask(CreateBitmap(16, 16, 1, 1, nullptr));
    {
        const SelectGuard bild(dc.Get(), mask.Get());
        PatBlt(dc.Get(), 0, 0, 16, 16, WHITENESS);  // transparent everywhere ...
        const SelectGuard pinsel(dc.Get(), GetStockObject(BLACK_BRUSH));
        const SelectGuard stift(dc.Get(), GetStockObject(BLACK_PEN));
        Ellipse(dc.Get(), 0, 0, 16, 16);  // ... but the disc
    }
    {
        // Brush and pen come before the guards, so they outlive them: locals go in reverse order,
        // and a pen or brush must not be deleted while a DC has it selected.
        const UniqueBrush brush(CreateSolidBrush(farbe));
        const UniquePen pen(CreatePen(PS_SOLID, 2, RGB(255, 255, 255)));
        const SelectGuard bild(dc.Get(), color.Get());
        // Black outside the disc: where the mask is white, the colour is XORed onto the screen,
        // and only black leaves the screen as it is.
        PatBlt(dc.Get(), 0, 0, 16, 16, BLACKNESS);
        const SelectGuard pinsel(dc.Get(), brush.Get());
        const SelectGuard stift(dc.Get(), pen.Get());
        // The 2 pixel pen is centred on the outline; the inset of one pixel keeps the rim inside
        // the bitmap.
        Ellipse(dc.Get(), 1, 1, 15, 15);
    }
    ICONINFO ii{};
    ii.fIcon = TRUE;
    ii.hbmMask = mask.Get();
    ii.hbmColor = color.Get();
    // The icon gets copies of both bitmaps, so they can go at the end of the function; the caller
    // owns the icon.
    return CreateIconIndirect(&ii);
}

}  // namespace

TrayIcon::TrayIcon(HWND owner, UINT callbackMessage) : owner_(owner), callback_(callbackMessage) {
    bilder_[static_cast<int>(TraySymbol::Normal)].Reset(Bild(RGB(0, 0, 128)));
    bilder_[static_cast<int>(TraySymbol::Aufnahme)].Reset(Bild(RGB(220, 0, 0)));
    bilder_[static_cast<int>(TraySymbol::Wiedergabe)].Reset(Bild(RGB(0, 170, 0)));
    bilder_[static_cast<int>(TraySymbol::Pause)].Reset(Bild(RGB(240, 170, 0)));

    anbindung_.Zustand = [] {
        TrayZustand z;
        z.aufnahme = Prg().Aufnahme.AufnahmeStatus != 2;
        z.aktiv = AnzahlAktiveMakros();
        z.pausiert = AnzahlPausierteMakros();
        return z;
    };
    anbindung_.KlicksAufnehmen = [] { return Prg().Aufnahme.RecMausklick != 0; };
    anbindung_.LetzteAufnahmeLaden = [] {
        if (tx::shell::Anbindung().Editor.LetzteAufnahmeLaden) tx::shell::Anbindung().Editor.LetzteAufnahmeLaden();
    };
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
    nid.hIcon = bilder_[0].Get();
    wcscpy_s(nid.szTip, L"Tavolex II");
    // Kept in a member because the thread may read it after the constructor has returned.
    hinzufuegenDaten_ = nid;
    hinzufuegen_.Reset(CreateThread(
        nullptr, 0,
        [](void* p) -> DWORD {
            auto* self = static_cast<TrayIcon*>(p);
            self->hinzugefuegt_ = Shell_NotifyIconW(NIM_ADD, &self->hinzufuegenDaten_) != 0;
            return 0;
        },
        this, 0, nullptr));
    // Without a thread the icon is added right here; hinzufuegen_ stays empty, so Hinzugefuegt has
    // nothing to wait for.
    if (!hinzufuegen_) hinzugefuegt_ = Shell_NotifyIconW(NIM_ADD, &hinzufuegenDaten_) != 0;
}

bool TrayIcon::Hinzugefuegt() {
    if (hinzufuegen_) {
        // Messages sent to this thread meanwhile are answered: the notification area may ask the
        // icon's window while it adds the icon.
        const HANDLE faden = hinzufuegen_.Get();
        // The second result means a sent message is waiting. PeekMessageW delivers it as a side
        // effect, and PM_NOREMOVE leaves the queue as it is.
        while (MsgWaitForMultipleObjects(1, &faden, FALSE, INFINITE, QS_SENDMESSAGE) ==
               WAIT_OBJECT_0 + 1) {
            MSG msg;
            PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        }
        // The empty handle marks the wait as done; later calls return the stored result at once.
        hinzufuegen_.Reset();
    }
    return hinzugefuegt_;
}

TrayIcon::~TrayIcon() {
    // The wait is needed even if adding failed, as the thread writes to this object.
    if (Hinzugefuegt()) {
        NOTIFYICONDATAW nid{};
        nid.cbSize = sizeof(nid);
        nid.hWnd = owner_;
        nid.uID = 1;
        Shell_NotifyIconW(NIM_DELETE, &nid);
    }
}

void TrayIcon::Ruhezustand() {
    lauf_ = {};
    SymbolZeigen(TraySymbol::Normal);
}

void TrayIcon::SymbolZeigen(TraySymbol s) {
    Prg().AktuellesTraySymbol = static_cast<int>(s);
    if (!Hinzugefuegt()) return;
    NOTIFYICONDATAW nid{};
    nid.cbSize = sizeof(nid);
    nid.hWnd = owner_;
    nid.uID = 1;
    nid.uFlags = NIF_ICON;
    nid.hIcon = bilder_[static_cast<int>(s)].Get();
    Shell_NotifyIconW(NIM_MODIFY, &nid);
}

void TrayIcon::timerIconTimer() {
    bool closing = Prg().ProgrammStatus == 2;
    TrayZustand z = closing ? TrayZustand{} : anbindung_.Zustand();
    // Read before Tick changes it: the end of the blinking must show the picture even when Tick
    // itself reports no change.
    bool vorher = lauf_.blinkt;
    if (lauf_.Tick(closing, z) || (vorher && !lauf_.blinkt)) SymbolZeigen(lauf_.symbol);
}

void TrayIcon::TrayIconMouseDown() {
    const TPrg& prg = Prg();
    const TrayKlick k = TrayIconKlick(prg.ProgrammStatus, prg.Aufnahme.AufnahmeStatus, anbindung_.KlicksAufnehmen(),
                                      LetzteZeileIstMausDruck(prg.Aufnahme.Aufzeichnung));
    if (k.aktion == TrayKlickAktion::AufnahmeBeenden) {
        // Without a callback the result is false, as for a recording whose file was not written.
        const bool geschrieben = anbindung_.AufnahmeStoppen && anbindung_.AufnahmeStoppen(k.letzteZeilenVerwerfen);
        NachAufnahmeStoppAusfuehren(geschrieben, anbindung_.LetzteAufnahmeLaden);
        return;
    }
    if (anbindung_.MenueZeigen) anbindung_.MenueZeigen();
}

void TrayIcon::TrayIconMouseMove() {
    hinweis_ = TrayHinweisText(anbindung_.Zustand());
    if (!Hinzugefuegt()) return;
    NOTIFYICONDATAW nid{};
    nid.cbSize = sizeof(nid);
    nid.hWnd = owner_;
    nid.uID = 1;
    nid.uFlags = NIF_TIP;
    // szTip holds 128 characters: at most 127 are copied, and the zeroed structure supplies the
    // terminator. hinweis_ keeps the full text.
    std::wstring tip = hinweis_.substr(0, std::size(nid.szTip) - 1);
    std::copy(tip.begin(), tip.end(), nid.szTip);
    Shell_NotifyIconW(NIM_MODIFY, &nid);
}

bool TrayIcon::Nachricht(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg != callback_) return false;
    // lp carries the mouse message. Events not handled here still return true, since the message
    // was the icon's own.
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
