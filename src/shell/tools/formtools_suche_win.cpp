// The inspector's tool bar: the search for the window under the cursor, "Parent", the photo and the
// frame drawn around the window while its button is held.
#include "shell/tools/formtools_win.h"

#include "common/uhr.h"
#include "common/zahlen.h"
#include "interpreter/win32/fenster_hilfen_win.h"
#include "interpreter/win32/fensterroutinen_win.h"
#include "shell/tools/formtools_gemeinsam_win.h"
#include "shell/tools/tools_aussehen_win.h"

namespace tx::shell {

using namespace tx::interpreter;
using namespace tx::shell::inspektor;

// ---------------------------------------------------------------- search under the cursor

void TformToolsTavolex::Verstecken() {
    // With the box unticked nothing flickers, and the stored foreground and focus windows keep
    // their previous values.
    if (!Checked(L"chbxImVordergrund")) return;
    ShowWindow(Handle(), SW_HIDE);
    // Hiding makes the system activate another window, and the pause gives it time to do so before
    // the two are read. SW_SHOWNA then brings the inspector back without activation, so the window
    // just found stays in front.
    common::MillisekundenWarten(15);
    gVordergrundFenster = GetForegroundWindow();
    gFokusFenster = FokusFensterLesen();
    ShowWindow(Handle(), SW_SHOWNA);
}

void TformToolsTavolex::butnFensterSuchenMouseDown(bool rechts) {
    // Taking the focus from an open editWert sends EN_KILLFOCUS, on which ControlCommand takes
    // over the value. This has to happen before the editor is hidden and the search replaces the
    // shown window.
    SetFocus(Control(L"chbxImVordergrund"));
    SetFocus(Control(L"gridviewMaus"));
    WertEditorUebernehmen();
    ShowWindow(Control(L"editWert"), SW_HIDE);
    Verstecken();
    ShowWindow(Control(L"panlNichtGefunden"), SW_HIDE);
    gSucheAktiv = true;
    gSucheRechteMaustaste = rechts;
    timerTools_->SetEnabled(true);
}

void TformToolsTavolex::butnFensterSuchenClick() {
    SetFocus(Control(L"chbxImVordergrund"));
    WertEditorUebernehmen();
    // A cell that holds no number counts as 0. A null handle or a window that no longer exists
    // leaves the current one in place.
    const HWND w = FensterAusHandle(common::GanzzahlLesen(Zelle(0)).value_or(0));
    if (!w || !IsWindow(w)) return;
    gAktuellesFenster = w;
    FensterDatenAnzeigen(w, true, false, false);
}

void TformToolsTavolex::timerToolsTimer() {
    if (gSucheAktiv) {
        const HWND w = FensterUnterMaus();
        bool eigeneLeiste = false;
        // While the mouse is over these five buttons the shown window is kept, so starting the
        // search on the tool bar does not select the bar itself.
        for (const wchar_t* n : {L"butnFensterSuchen", L"butnParent", L"butnFoto", L"butnRahmen", L"butnFensterListe"})
            eigeneLeiste = eigeneLeiste || w == Control(n);
        if (!eigeneLeiste) {
            const HWND vorne = GetForegroundWindow();
            const HWND fokus = FokusFensterLesen();
            // Only if window, foreground and focus are all unchanged does the second argument
            // become false; a change in one of them is stored first and passed on with true.
            if (w == gAktuellesFenster && vorne == gVordergrundFenster && fokus == gFokusFenster) {
                FensterDatenAnzeigen(gAktuellesFenster, false, true, true);
            } else {
                gAktuellesFenster = w;
                gVordergrundFenster = vorne;
                gFokusFenster = fokus;
                FensterDatenAnzeigen(w, true, true, true);
            }
        }
    }
    // The timer fires once per start, so it is armed again only after the work is done and ticks
    // cannot pile up. Once the search flag is cleared, the next tick lets it rest.
    timerTools_->SetEnabled(gSucheAktiv);
}

void TformToolsTavolex::butnParentClick() {
    Verstecken();
    ShowWindow(Control(L"panlNichtGefunden"), SW_HIDE);
    const HWND p = gAktuellesFenster ? ParentOderOwner(gAktuellesFenster) : nullptr;
    if (!p) return;
    gAktuellesFenster = p;
    FensterDatenAnzeigen(p, true, false, true);
}

// ---------------------------------------------------------------- photo and frame

void TformToolsTavolex::butnFotoClick() {
    if (!gAktuellesFenster || !IsWindow(gAktuellesFenster)) return;
    HBITMAP bild = FensterBildErfassen(gAktuellesFenster, 0, 0, 0, 0, false);
    if (!bild) return;
    bool abgegeben = false;
    if (OpenClipboard(Handle())) {
        EmptyClipboard();
        abgegeben = SetClipboardData(CF_BITMAP, bild) != nullptr;
        CloseClipboard();
    }
    // After a successful SetClipboardData the bitmap belongs to the system and must not be
    // deleted. In the other cases it is still owned here and would leak.
    if (!abgegeben) DeleteObject(bild);
}

void TformToolsTavolex::butnRahmenMouseDown() {
    RahmenGedrueckt = true;
    timerRahmen_->SetEnabled(true);
}

// Only the flag is cleared; the tick that follows stops the timer and removes the frame.
void TformToolsTavolex::butnRahmenMouseUp() { RahmenGedrueckt = false; }

void TformToolsTavolex::timerRahmenTimer() {
    if (gAktuellesFenster && IsWindow(gAktuellesFenster)) {
        RECT r = AussenRechteck(gAktuellesFenster);
        // One pixel comes off each side, so a window from 100 to 300 is framed from 101 to 299.
        InflateRect(&r, -1, -1);
        FensterRahmenZeichnen(gAktuellesFenster, r, kToolsRot, false, true, false);
    }
    timerRahmen_->SetEnabled(RahmenGedrueckt);
    // The frame is painted straight over another window, so after the release the screen area is
    // redrawn to wipe it off. This must follow the last drawing above.
    if (!RahmenGedrueckt) BereichNeuZeichnen(RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
}

}  // namespace tx::shell
