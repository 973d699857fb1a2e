/*
 * Shows a stopped macro thread's source, breakpoints and variables in a window, and hands the
 * user's choices back when it closes. A debug message leads through DebugFensterNachricht to
 * Zeigen, which loads the source and fills the lists and the grid; FormClose writes breakpoints
 * and jump target back and resumes the thread. The window keeps no pointer to its thread but finds
 * it anew through Slot. Variables are read under the run's lock, while source and breakpoints rely
 * on the thread waiting in its stop. Finished windows are destroyed by message and their objects
 * freed when another is created.
 */
#include "shell/debugger/formdebugging_win.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "common/win32/gdi.h"
#include "common/zwischenablage_text_win.h"
#include "editor/parameter_hinweise.h"
#include "editor/win32/formeditor_win.h"
#include "interpreter/kern/platform.h"
#include "interpreter/kern/prg.h"
#include "interpreter/kern/sync.h"
#include "interpreter/kern/wiedergabe.h"
#include "interpreter/win32/platform_win.h"
#include "memo/model/makro_memo.h"
#include "shell/basis/nchittest_win.h"
#include "shell/basis/fenstersatz_win.h"
#include "ui/layout.h"
#include "ui/list_view_win.h"

namespace tx::shell {

using namespace tx::interpreter;

namespace {

using ui::ControlSpec;
using ui::Kind;

constexpr int kBreite = 784;
constexpr int kHoehe = 562;
constexpr int kLeisteHoehe = 40;
constexpr int kSplitterBreite = 3;
constexpr int kEinrastAbstand = 10;  // moved this near to an edge of the work area, the window snaps to it
constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kLeisteFarbe = 0xFABEB8;

const wchar_t kKlasse[] = L"TformDebuggingTavolex";

// Bounds here are those of the designed size; Anordnen places them at every size.
const ControlSpec kControls[] = {
    {Kind::Panel, L"panlLinks", {0, 0, 185, kHoehe - kLeisteHoehe}},
    {Kind::Label, L"lablVariablen", {4, 4, 177, 16}, L"Variablen anzeigen", ui::AnchorTopLeft, L"panlLinks"},
    {Kind::CheckList, L"libxVariablen", {4, 22, 177, 230}, L"", ui::AnchorTopLeft, L"panlLinks"},
    {Kind::Label, L"lablFelder", {4, 258, 177, 16}, L"Felder der Variablen anzeigen", ui::AnchorTopLeft, L"panlLinks"},
    {Kind::CheckList, L"libxFelder", {4, 276, 177, 240}, L"", ui::AnchorTopLeft, L"panlLinks"},
    {Kind::Tabs, L"Tabs", {188, 0, kBreite - 188, kHoehe - kLeisteHoehe}},
    {Kind::TabPage, L"tabsQuellCode", {}, L"QuellCode", ui::AnchorTopLeft, L"Tabs"},
    {Kind::TabPage, L"tabsVariablen", {}, L"Variablen", ui::AnchorTopLeft, L"Tabs"},
    {Kind::Gradient, L"panlUnten", {0, kHoehe - kLeisteHoehe, kBreite, kLeisteHoehe}},
    {Kind::Button, L"butnAbbrechen", {8, 8, 170, 25}, L"Wiedergabe abbrechen", ui::AnchorTopLeft, L"panlUnten"},
    {Kind::Button, L"butnWeiter", {186, 8, 170, 25}, L"Wiedergabe fortsetzen", ui::AnchorTopLeft, L"panlUnten"},
    {Kind::CheckBox,
     L"chbxMakroZeile",
     {372, 10, 300, 20},
     L"Makro in aktueller Zeile fortsetzen",
     ui::AnchorTopLeft,
     L"panlUnten"},
};

ui::FormStyle Stil() {
    ui::FormStyle s;
    s.clientWidth = kBreite;
    s.clientHeight = kHoehe;
    s.style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    s.exStyle = WS_EX_TOPMOST;
    return s;
}

// The forms made so far. A form whose window is gone is freed when the next one is made: the window
// goes by a posted message, the object only once nothing of it can still run.
std::vector<std::unique_ptr<TformDebuggingTavolex>>& Formulare() {
    // The vector is allocated once and never deleted, so no form is destroyed by static
    // destruction when the process ends.
    static auto* formulare = new std::vector<std::unique_ptr<TformDebuggingTavolex>>();
    return *formulare;
}

// The stop marker of the gutter: a small arrow.
HIMAGELIST MarkerBilderErstellen() {
    HIMAGELIST liste = ImageList_Create(12, 12, ILC_COLOR24 | ILC_MASK, 1, 1);
    if (!liste) return nullptr;
    common::WindowDC bildschirm(nullptr);
    common::UniqueDC dc(CreateCompatibleDC(bildschirm.Get()));
    common::UniqueBitmap bild(CreateCompatibleBitmap(bildschirm.Get(), 12, 12));
    {
        // The block ends the selections before the bitmap goes to the image list, since a bitmap
        // still selected into a device context cannot be used there. Inside it, the guards are
        // declared after pen and brush and so end first, before those objects are deleted.
        common::SelectGuard b(dc.Get(), bild.Get());
        const RECT r{0, 0, 12, 12};
        common::UniqueBrush maske(CreateSolidBrush(RGB(255, 0, 255)));
        FillRect(dc.Get(), &r, maske.Get());
        common::UniqueBrush rot(CreateSolidBrush(RGB(220, 0, 0)));
        common::UniquePen rand(CreatePen(PS_SOLID, 1, RGB(120, 0, 0)));
        common::SelectGuard p(dc.Get(), rand.Get());
        common::SelectGuard f(dc.Get(), rot.Get());
        const POINT pfeil[] = {{1, 3}, {6, 3}, {6, 0}, {11, 6}, {6, 11}, {6, 8}, {1, 8}};
        Polygon(dc.Get(), pfeil, 7);
    }
    // Magenta is the mask colour: the background filled with it above becomes transparent and only
    // the arrow remains.
    ImageList_AddMasked(liste, bild.Get(), RGB(255, 0, 255));
    return liste;
}

// Draws a picture scaled to this size at a point.
void BildMalen(HDC dc, const Pixelbild& bild, int x, int y, const Groesse& g) {
    if (bild.Leer() || g.Breite <= 0 || g.Hoehe <= 0) return;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = bild.Breite;
    // A negative height tells GDI that the pixel rows run from top to bottom; a positive one would
    // draw the picture upside down.
    info.bmiHeader.biHeight = -bild.Hoehe;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetStretchBltMode(dc, HALFTONE);
    // Windows asks for the brush origin to be set again after switching to HALFTONE, otherwise
    // brushes may be misaligned.
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchDIBits(dc, x, y, g.Breite, g.Hoehe, 0, 0, bild.Breite, bild.Hoehe, bild.Pixel.data(), &info, DIB_RGB_COLORS,
                  SRCCOPY);
}

}  // namespace

TformDebuggingTavolex::TformDebuggingTavolex(const std::wstring& makroDatei, std::optional<DebugSchrift> schrift)
    : ui::Form(kKlasse, L"Tavolex II - Debugging", Stil(), kControls),
      MakroDatei(makroDatei),
      font_(L"Tahoma", 10),
      schrift_(std::move(schrift)) {}

// These three handles belong to the form. The icon was created separately from the image list, so
// it needs its own DestroyIcon.
TformDebuggingTavolex::~TformDebuggingTavolex() {
    if (leisteBrush_) DeleteObject(leisteBrush_);
    if (markerBilder_) ImageList_Destroy(markerBilder_);
    if (symbol_) DestroyIcon(symbol_);
}

// Sets up the source view, grid, menus and splitter once the window exists. The memo gets its
// styles, font and marker images before its own window is created, and its window procedure is
// replaced afterwards because that needs the handle. The layout comes last, when every child is
// there to be placed.
void TformDebuggingTavolex::FormCreate() {
    SetWindowTextW(Handle(), (L"Tavolex II - Debugging  [" + MakroDatei + L"]").c_str());
    for (const ControlSpec& c : kControls) SetFont(c.name, font_.Handle());
    SetGradient(L"panlUnten", kLeisteFarbe, kLeisteFarbe);
    leisteBrush_ = CreateSolidBrush(kLeisteFarbe);

    // Source view.
    memo::MakroMemoEinrichten(memo_, styler_, true);
    memo_.Tavolex = true;
    memo_.TabSize = 4;
    memo_.DragDropAktiv = false;
    // The source view hints a command's parameters as the editor's text does, from the same templates.
    memo_.AutoHintParameters = memo::TAutoHintParameters::hpAuto;
    styler_.HintParameter.Parameters = editor::ParameterHinweise();
    memo_.ActiveLineSettings = {kLeisteFarbe, 0x000000, true, true, true};
    if (schrift_) {
        memo_.SetFont(schrift_->Font);
        // Styles 0 and 5 are both taken over, so the list must hold at least six entries.
        if (styler_.AllStyles.size() > 5) {
            styler_.AllStyles[0].FontStyle = schrift_->Stil0;
            styler_.AllStyles[5].FontStyle = schrift_->Stil5;
        }
    }
    markerBilder_ = MarkerBilderErstellen();
    memo_.MarkerImageList = markerBilder_;
    // The window's icon is the stop marker's arrow.
    if (markerBilder_) symbol_ = ImageList_GetIcon(markerBilder_, 0, ILD_NORMAL);
    if (symbol_) {
        SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(symbol_));
        SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(symbol_));
    }
    memo_.Create(Control(L"tabsQuellCode"), 0, 0, 100, 100);
    memo_.OnGutterClick = [this](int zeile) { memoDebugEditorGutterClick(zeile); };
    memo_.OnActiveLineChange = [this](int zeile) { memoDebugEditorActiveLineChange(zeile); };
    memo_.OnMouseDown = [this](memo::TMouseButton taste, unsigned, int x, int y) {
        memoDebugEditorMouseDown(taste, x, y);
    };
    memo_.OnKeyDown = [this](int&, unsigned) { memoDebugEditorKeyDown(); };
    memo_.OnSelectionChange = [this] { memoDebugEditorSelectionChange(); };
    ui::ReplaceProc(memo_.Handle(), &TformDebuggingTavolex::MemoSubclass, this);

    // Variables grid: two columns and two rows, the first row fixed, rows and columns sizable.
    grid_.Create(Control(L"tabsVariablen"), 0, 0, 100, 100);
    grid_.SetFont(font_.Handle());
    grid_.Model().SetColCount(2);
    grid_.Model().SetRowCount(2);
    grid_.Model().SetFixedRows(1);
    grid_.Model().SetFixedCols(0);
    grid_.OnDrawCell = [this](HDC dc, int spalte, int zeile, const RECT& r) {
        return gridVariablenDrawCell(dc, spalte, zeile, r);
    };
    grid_.OnMouseMove = [this](int x, int y) { gridVariablenMouseMove(x, y); };
    grid_.OnContextMenu = [this](POINT p) { MenueZeigen(gridMenue_, p); };

    quellMenue_.Add(L"itemAlleHaltepunkteEntfernen", L"Alle Haltepunkte entfernen",
                    [this] { itemAlleHaltepunkteEntfernenClick(); });
    gridMenue_.Add(
        L"itemKopieren", L"Kopieren", [this] { itemKopierenClick(); }, 'C', ui::ModCtrl);
    gridMenue_.RegisterShortcuts(*this, grid_.Handle());

    ui::ListView felder(Control(L"libxFelder"));
    // Adding rows can raise the same notifications as a user's tick. The flag makes ControlNotify
    // ignore them while the list is being filled.
    listenFuellen_ = true;
    for (const DebugFeld& f : kDebugFelder) felder.AddRow({f.Name});
    listenFuellen_ = false;

    splitter_.Create(Handle(), linksBreite_, 0, kSplitterBreite, kHoehe - kLeisteHoehe, kNavy);
    splitter_.MinBefore = 60;
    splitter_.MinAfter = 120;
    // Only the new width is stored here; Anordnen limits it and moves everything that depends on
    // it.
    splitter_.OnMoved = [this](int position) {
        linksBreite_ = position;
        Anordnen();
    };

    // Centred on the screen.
    RECT arbeit{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &arbeit, 0);
    const SIZE aussen = OuterSize();
    // The work area leaves out the taskbar. Half of the space left over goes before the window:
    // 1920 wide with an outer width of 800 puts it 560 from the left edge.
    MoveTo(arbeit.left + (arbeit.right - arbeit.left - aussen.cx) / 2,
           arbeit.top + (arbeit.bottom - arbeit.top - aussen.cy) / 2);
    Anordnen();
}

void TformDebuggingTavolex::Anordnen() {
    if (!Handle()) return;
    RECT rc{};
    GetClientRect(Handle(), &rc);
    const int w = rc.right, h = rc.bottom;
    // The stored width is limited again at every layout, so a window made narrower also pulls the
    // splitter in.
    linksBreite_ = ui::SplitterPosition(linksBreite_, kSplitterBreite, w, splitter_.MinBefore, splitter_.MinAfter);
    const int oben = std::max(0, h - kLeisteHoehe);
    MoveWindow(Control(L"panlLinks"), 0, 0, linksBreite_, oben, TRUE);
    splitter_.Place(linksBreite_, 0, kSplitterBreite, oben);
    const int rechts = linksBreite_ + kSplitterBreite;
    MoveWindow(Control(L"Tabs"), rechts, 0, std::max(0, w - rechts), oben, TRUE);
    MoveWindow(Control(L"panlUnten"), 0, oben, w, kLeisteHoehe, TRUE);

    // The two lists share the left panel's height.
    const int innen = std::max(0, linksBreite_ - 8);
    // Subtracts the top margin, two label rows of 18 and a gap of 10, then halves the rest. At the
    // designed height oben is 522, so each list gets (522 - 4 - 36 - 10) / 2 = 236, and the lower
    // one runs from 282 to 518.
    const int listenHoehe = std::max(0, (oben - 4 - 2 * 18 - 10) / 2);
    MoveWindow(Control(L"lablVariablen"), 4, 4, innen, 16, TRUE);
    MoveWindow(Control(L"libxVariablen"), 4, 22, innen, listenHoehe, TRUE);
    MoveWindow(Control(L"lablFelder"), 4, 28 + listenHoehe, innen, 16, TRUE);
    MoveWindow(Control(L"libxFelder"), 4, 46 + listenHoehe, innen, std::max(0, oben - 50 - listenHoehe), TRUE);
    for (const wchar_t* liste : {L"libxVariablen", L"libxFelder"}) {
        HWND l = Control(liste);
        RECT lr{};
        GetClientRect(l, &lr);
        // The column follows the client width after the move, so a vertical scroll bar is already
        // taken off.
        ui::ListView(l).SetColumnWidth(0, lr.right);
    }

    // The pages fill their tabs; the memo and the grid fill their pages.
    HWND tabs = Control(L"Tabs");
    RECT tr{0, 0, std::max(0, w - rechts), oben};
    // With FALSE the message turns the tab control's whole rectangle into the area left for a
    // page. The result is relative to the tab control, hence rechts is added when the pages are
    // placed.
    SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&tr));
    const int pw = std::max(0L, tr.right - tr.left), ph = std::max(0L, tr.bottom - tr.top);
    for (const wchar_t* seite : {L"tabsQuellCode", L"tabsVariablen"})
        MoveWindow(Control(seite), rechts + tr.left, tr.top, pw, ph, TRUE);
    if (memo_.Handle()) MoveWindow(memo_.Handle(), 0, 0, pw, ph, TRUE);
    if (grid_.Handle()) MoveWindow(grid_.Handle(), 0, 0, pw, ph, TRUE);
}

// Finds the run whose thread names this window as its debug window, or null if there is none. The
// handle comparison keeps the window from acting on another run of the same file. Callers look it
// up for each action instead of storing the result, because the run may have ended in between.
TMakroDaten* TformDebuggingTavolex::Slot() const {
    const intptr_t eigen = reinterpret_cast<intptr_t>(Handle());
    if (!eigen) return nullptr;
    auto passt = [eigen](TMakroDaten* d) { return d && d->Thread && d->Thread->DebugFenster == eigen; };
    TMakroDaten* d = Prg().Wiedergabe.Slot(MakroIndexSuchen(MakroDatei));
    if (passt(d)) return d;
    // An ended run of the same file may hold an earlier slot: the slot whose thread this window serves.
    for (int i = 0; i < Prg().Wiedergabe.Anzahl(); ++i)
        if (passt(Prg().Wiedergabe.Slot(i))) return Prg().Wiedergabe.Slot(i);
    return nullptr;
}

// Status 2 means the program is closing; from then on the window no longer acts on its thread.
bool TformDebuggingTavolex::EigeneBehandlung() const { return Prg().ProgrammStatus != 2 && Slot() != nullptr; }

bool TformDebuggingTavolex::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    // Logging off is never vetoed.
    if (msg == WM_QUERYENDSESSION) {
        result = TRUE;
        return true;
    }
    if (msg == kDebugFensterFreigeben) {
        Freigeben();
        result = 0;
        return true;
    }
    if (msg == WM_SIZE) {
        Anordnen();
        result = 0;
        return true;
    }
    const UINT debugNachricht = Prg().Nachrichten[MSG_KXDebugFenster];
    // The number is looked up at run time and is 0 when it was not set. Without the first test,
    // WM_NULL, which is also 0, would count as a debug message.
    if (debugNachricht != 0 && msg == debugNachricht) {
        // The message counts as handled even when no thread belongs to the window, so it does not
        // reach the default processing.
        if (EigeneBehandlung()) DebugFensterNachricht(wp, lp);
        result = 0;
        return true;
    }
    if (msg == WM_NCHITTEST && EigeneBehandlung()) {
        result = NCHitTestBehandeln(*this, wp, lp);
        return true;
    }
    if (msg == WM_MOVING && EigeneBehandlung()) {
        // Snaps to the edges of the work area of the screen it is moved on.
        ui::SnapToWorkArea(*reinterpret_cast<RECT*>(lp), kEinrastAbstand);
        result = TRUE;
        return true;
    }
    return false;
}

void TformDebuggingTavolex::DebugFensterNachricht(WPARAM wp, LPARAM lp) {
    TMakroDaten* d = Slot();
    if (!d) return;
    if (wp == 1) {
        // The announcement is checked when the message arrives, not when it was sent: a late
        // request for a stop that has already ended shows nothing.
        const DebugAntwort a =
            DebugEreignisBehandeln(gezeigt_, d->Thread->Debug.StoppAngekuendigt.load(), DebugEreignis::Zeigen);
        if (a.Zeigen) Zeigen(*d, static_cast<int>(lp));
    } else {
        // Goes the same way as the buttons. With abbruch_ unset, FormClose treats it as going on.
        ui::FormularSchliessen(*this);
    }
}

// Prepares everything for this stop before the window becomes visible. The source must be loaded
// first, because marker and current line are limited to its line count. The list of variables is
// filled only the first time, so the user's ticks last from one stop to the next.
void TformDebuggingTavolex::Zeigen(TMakroDaten& d, int zeile) {
    TMakroThread& t = *d.Thread;
    // Leftovers of an earlier stop are cleared, so that an old abort request cannot end the macro
    // at this one.
    abbruch_ = false;
    mausAuswahl_ = false;
    QuelltextLaden(t);
    // The stop marker stands at the line the macro stopped at.
    memo_.MarkerList.Markers.Clear();
    const int markerZeile = ZeileBegrenzen(zeile, memo_.Lines().Count());
    if (markerZeile >= 0) memo_.MarkerList.Markers.AddMarker(markerZeile, 0, L"Marker");
    ZeileZeigen(zeile);
    if (erstesZeigen_) {
        std::vector<std::wstring> namen;
        {
            // The names are copied under the read lock and the list is filled after it is
            // released, so the lock is not held during window calls.
            LeseSperre s(d.SyncVariablen);
            namen.reserve(t.Variablen.size());
            for (const TVariable& v : t.Variablen) namen.push_back(v.Name);
        }
        ui::ListView liste(Control(L"libxVariablen"));
        listenFuellen_ = true;
        liste.BeginUpdate();
        liste.Clear();
        for (const std::wstring& n : namen) liste.AddRow({n});
        liste.EndUpdate();
        listenFuellen_ = false;
    }
    VariablenAnzeigen();
    erstesZeigen_ = false;
    // The fold regions of a source shown before stand as they were built, with the user's folds.
    if (!faltungGebaut_) {
        memo_.UpdateCodeFolding();
        faltungGebaut_ = true;
    }
    memo_.Invalidate();
    Show();
    SetForegroundWindow(Handle());
}

void TformDebuggingTavolex::QuelltextLaden(TMakroThread& t) {
    // The thread waits in its stop: its source text and breakpoints stay as they are meanwhile.
    memo_.BeginUpdate();
    // The source of a run does not change: it is taken again only when it differs from the last one.
    if (!quelleGeladen_ || t.Debug.DebugQuelltext != geladeneQuelle_) {
        geladeneQuelle_ = t.Debug.DebugQuelltext;
        quelleGeladen_ = true;
        memo_.Lines().SetText(geladeneQuelle_);
        // The last line of the thread's text is not shown, and the line counts used afterwards
        // leave it out: a text of 11 lines leaves 10, with indexes 0 to 9.
        if (memo_.Lines().Count() > 0) memo_.Lines().Delete(memo_.Lines().Count() - 1);
        // New text makes the old fold regions worthless; Zeigen builds them again when it finds
        // this flag cleared.
        faltungGebaut_ = false;
    }
    // The thread's text decides which breakpoints are shown, so marks left in the view from before
    // are removed first.
    memo_.ClearBreakPoints();
    const int n = memo_.Lines().Count();
    for (int zeile : HaltepunkteLesen(t.Debug.Haltepunkte)) {
        // The lines come in ascending order, so everything after the first one past the end is
        // past it as well.
        if (zeile >= n) break;
        memo_.SetBreakPoint(zeile, true);
    }
    memo_.EndUpdate();
}

void TformDebuggingTavolex::ZeileZeigen(int zeile) {
    // A line outside the source is moved to the nearest existing one; an empty source leaves the
    // view as it is.
    const int l = ZeileBegrenzen(zeile, memo_.Lines().Count());
    if (l < 0) return;
    memo_.ClearSelection();
    memo_.SetCurY(l);
    memo_.SetActiveLine(l);
}

int TformDebuggingTavolex::ZeileAnPunkt(int x, int y) {
    int zeile = 0, spalte = 0;
    memo_.PointToRowCol(x, y, zeile, spalte);
    // The row under the point counts from the top of the view and skips folded lines. Adding
    // TopLine gives the visible row, and VisibleToLine turns that into the source line.
    return memo_.VisibleToLine(zeile + memo_.TopLine());
}

void TformDebuggingTavolex::FormClose(ui::CloseAction& action) {
    // The window is hidden and not destroyed, so the next stop finds the loaded source, the folds
    // and the ticks again.
    action = ui::CloseAction::Hide;
    TMakroDaten* d = Prg().ProgrammStatus != 2 ? Slot() : nullptr;
    if (!d) {
        // Without a thread there is nothing to write back, but the stop still has to count as
        // over.
        gezeigt_ = false;
        return;
    }
    TMakroThread& t = *d->Thread;
    const DebugAntwort a = DebugEreignisBehandeln(gezeigt_, t.Debug.StoppAngekuendigt.load(),
                                                  abbruch_ ? DebugEreignis::Abbrechen : DebugEreignis::Weiter);
    // The abort request holds for this one close only. It is cleared before the early return, so
    // that a close that changes nothing does not leave it behind.
    abbruch_ = false;
    if (!a.Zurueckschreiben) return;

    // The thread waits in its stop until it is resumed below: its breakpoints and jump target are
    // written before it wakes.
    std::vector<int> zeilen;
    for (int i = 0; i < memo_.Lines().Count(); ++i)
        if (memo_.GetBreakPoint(i)) zeilen.push_back(i);
    t.Debug.Haltepunkte = HaltepunkteSchreiben(zeilen);
    // With the box ticked the thread goes on at the cursor's line instead of where it stopped. Its
    // status and the event it was expecting belong to the old place and are reset, each under its
    // own lock and never both at once.
    if (Checked(L"chbxMakroZeile")) {
        t.Debug.DebugSprungziel = memo_.CurY();
        {
            SchreibSperre s(d->SyncStatus);
            t.Status = 0;
        }
        {
            SchreibSperre s(d->SyncEreignis);
            t.Erwartet.Ereignis.clear();
        }
    }
    // The order matters here: the end is requested first, so the thread finds the request on
    // waking. The announcement is cleared before the resume, because a thread already running
    // could announce its next stop and have it wiped out.
    if (a.Abbruch) t.Beenden();
    t.Debug.StoppAngekuendigt.store(false);
    if (a.Fortsetzen) MakroFortsetzen(t.Slot, false);
}

void TformDebuggingTavolex::butnWeiterClick() {
    // The counter tells Freigeben that a handler of this form is still on the stack. It is a
    // counter and not a flag because such handlers can nest.
    ++besetzt_;
    ui::FormularSchliessen(*this);
    --besetzt_;
}

void TformDebuggingTavolex::butnAbbrechenClick() {
    ++besetzt_;
    // Has to be set before closing, since FormClose reads it to choose between aborting and going
    // on.
    abbruch_ = true;
    ui::FormularSchliessen(*this);
    --besetzt_;
}

void TformDebuggingTavolex::ControlCommand(const std::wstring& name, int code) {
    if (code != BN_CLICKED || !EigeneBehandlung()) return;
    if (name == L"butnWeiter") butnWeiterClick();
    if (name == L"butnAbbrechen") butnAbbrechenClick();
}

bool TformDebuggingTavolex::ControlNotify(const std::wstring& name, NMHDR* header, LRESULT& result) {
    (void)result;
    // Ignores notifications caused by filling the lists, and those that come when no thread
    // belongs to the window.
    if (listenFuellen_ || !EigeneBehandlung()) return false;
    if (name != L"libxVariablen" && name != L"libxFelder") return false;
    int zeile = 0;
    bool an = false;
    // CheckChanged picks out real changes of a tick from the list's other notifications; the whole
    // table is then rebuilt.
    if (ui::ListView::CheckChanged(header, zeile, an)) VariablenAnzeigen();
    return false;
}

HBRUSH TformDebuggingTavolex::ControlColours(const std::wstring& name, HDC dc) {
    if (name != L"chbxMakroZeile") return nullptr;
    SetBkColor(dc, kLeisteFarbe);
    SetTextColor(dc, RGB(0, 0, 0));
    // The brush stays owned by the form and lives as long as it does, so the checkbox can be
    // painted with it again and again. Text and background colours are set to match the bar.
    return leisteBrush_;
}

void TformDebuggingTavolex::itemAlleHaltepunkteEntfernenClick() {
    // Changes the view only. The thread gets the new set when FormClose writes the breakpoints
    // back.
    memo_.ClearBreakPoints();
    memo_.Invalidate();
    memo_.InvalidateGutter();
}

void TformDebuggingTavolex::memoDebugEditorGutterClick(int zeile) {
    if (!memo_.Lines().Valid(zeile)) return;
    memo_.SetBreakPoint(zeile, !memo_.GetBreakPoint(zeile));
    memo_.Invalidate();
    memo_.InvalidateGutter();
}

void TformDebuggingTavolex::memoDebugEditorActiveLineChange(int zeile) {
    // Moving the cursor can change the active line and call this handler again; the flag ends that
    // circle after one round.
    if (aktiveZeileSetzen_) return;
    aktiveZeileSetzen_ = true;
    memo_.SetCurY(zeile);
    aktiveZeileSetzen_ = false;
}

void TformDebuggingTavolex::memoDebugEditorMouseDown(memo::TMouseButton taste, int x, int y) {
    // Every button marks the selection changes that follow as made by the mouse, but only the left
    // one moves the current line.
    mausAuswahl_ = true;
    if (taste == memo::TMouseButton::mbLeft) ZeileZeigen(ZeileAnPunkt(x, y));
}

void TformDebuggingTavolex::memoDebugEditorKeyDown() { mausAuswahl_ = false; }

void TformDebuggingTavolex::memoDebugEditorSelectionChange() {
    // While the mouse is in use, a change of selection makes the line under the pointer current
    // and, through ZeileZeigen, clears the selection. After a key press the flag is off, so
    // selecting by keyboard still works.
    if (!mausAuswahl_ || !memo_.Handle()) return;
    POINT p{};
    GetCursorPos(&p);
    ScreenToClient(memo_.Handle(), &p);
    ZeileZeigen(ZeileAnPunkt(p.x, p.y));
}

// Rebuilds the table from the ticks and the thread's variables and copies it into the grid. Row i
// of the list has to stand for variable i of the thread, which holds because Zeigen adds the names
// in that order. The lock covers only the building; the grid is filled from the finished copy.
void TformDebuggingTavolex::VariablenAnzeigen() {
    TMakroDaten* d = Slot();
    ui::ListView variablen(Control(L"libxVariablen")), felder(Control(L"libxFelder"));
    std::vector<bool> vGewaehlt(static_cast<size_t>(std::max(0, variablen.RowCount())));
    for (size_t i = 0; i < vGewaehlt.size(); ++i) vGewaehlt[i] = variablen.Checked(static_cast<int>(i));
    std::vector<bool> fGewaehlt(static_cast<size_t>(std::max(0, felder.RowCount())));
    for (size_t i = 0; i < fGewaehlt.size(); ++i) fGewaehlt[i] = felder.Checked(static_cast<int>(i));
    if (d && d->Thread) {
        LeseSperre s(d->SyncVariablen);
        tabelle_ = VariablenTabelleBauen(d->Thread->Variablen, vGewaehlt, fGewaehlt);
    } else {
        // Without a thread the grid falls back to an empty table of two rows and two columns, so
        // no values of an ended run stay visible.
        tabelle_ = VariablenTabelleBauen({}, {}, {});
    }
    ui::GridModel& m = grid_.Model();
    m.SetRowCount(tabelle_.Zeilen());
    m.SetColCount(tabelle_.Spalten());
    for (int z = 0; z < tabelle_.Zeilen(); ++z)
        for (int s = 0; s < tabelle_.Spalten(); ++s) m.SetCell(s, z, tabelle_.Zelle(z, s));
    grid_.Refresh();
}

// Returns true when the cell has been drawn here, and false to leave it to the grid. The name
// column and picture cells are drawn here.
bool TformDebuggingTavolex::gridVariablenDrawCell(HDC dc, int spalte, int zeile, const RECT& r) {
    if (spalte == 0) {
        FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0, 0, 0));
        const std::wstring& text = grid_.Model().Cell(spalte, zeile);
        TextOutW(dc, r.left + 2, r.top + 2, text.c_str(), static_cast<int>(std::min<size_t>(text.size(), 4096)));
        return true;
    }
    if (!tabelle_.IstBildZelle(zeile, spalte)) return false;
    FillRect(dc, &r, GetSysColorBrush(COLOR_WINDOW));
    TMakroDaten* d = Slot();
    if (!d || !d->Thread) return true;
    const std::wstring& name = grid_.Model().Cell(0, zeile);
    LeseSperre s(d->SyncVariablen);
    // The variable is searched by name because the grid holds only ticked ones: with the first and
    // fourth ticked, row 2 shows the fourth. The lock stays held while drawing, since the picture
    // is used in place.
    for (const TVariable& v : d->Thread->Variablen) {
        if (v.Name != name) continue;
        BildMalen(dc, v.Bild, r.left, r.top,
                  BildInZelle(r.right - r.left, r.bottom - r.top, v.Bild.Breite, v.Bild.Hoehe));
        break;
    }
    return true;
}

void TformDebuggingTavolex::gridVariablenMouseMove(int x, int y) {
    const ui::GridModel& m = grid_.Model();
    const ui::GridHit hit = m.HitTest(x, y);
    // Only the selected cell has a hint; anywhere else an empty text removes the last one.
    if (hit.kind == ui::GridHit::Cell && hit.col == m.Col() && hit.row == m.Row())
        grid_.SetHint(HinweisKuerzen(m.Cell(hit.col, hit.row)));
    else
        grid_.SetHint(L"");
}

void TformDebuggingTavolex::itemKopierenClick() {
    const ui::GridModel& m = grid_.Model();
    const int spalte = m.Col(), zeile = m.Row();
    // Text cells are copied from the grid itself and need no thread. A picture cell holds only a
    // placeholder text, so its picture is fetched from the thread's variable.
    if (!tabelle_.IstBildZelle(zeile, spalte)) {
        common::ZwischenablageTextSetzen(m.Cell(spalte, zeile));
        return;
    }
    TMakroDaten* d = Slot();
    if (!d || !d->Thread) return;
    const std::wstring name = m.Cell(0, zeile);
    Pixelbild bild;
    {
        LeseSperre s(d->SyncVariablen);
        for (const TVariable& v : d->Thread->Variablen)
            if (v.Name == name) {
                bild = v.Bild;
                break;
            }
    }
    // No lock is held across the clipboard.
    if (!bild.Leer()) ActivePlatform().ZwischenablageBildSetzen(bild);
}

void TformDebuggingTavolex::MenueZeigen(ui::PopupMenu& menue, POINT bildschirm) {
    if (!EigeneBehandlung()) return;
    // A pop-up menu runs its own message loop, so the message that frees the window can arrive
    // while it is open. The counter makes Freigeben wait until the menue has returned.
    ++besetzt_;
    menue.ShowAt(Handle(), bildschirm);
    --besetzt_;
}

LRESULT TformDebuggingTavolex::MemoSubclass(const ui::ProcMessage& m) {
    if (m.msg == WM_CONTEXTMENU) {
        auto* form = static_cast<TformDebuggingTavolex*>(m.data);
        // The coordinates are read as signed, because screens to the left of or above the main one
        // have negative positions.
        POINT p{static_cast<short>(LOWORD(m.lp)), static_cast<short>(HIWORD(m.lp))};
        // Both values are -1 when the menu was opened by keyboard; it then appears at the memo's
        // top left corner.
        if (p.x == -1 && p.y == -1) {
            p = {0, 0};
            ClientToScreen(m.hwnd, &p);
        }
        // An exception must not leave a window procedure, as Windows called it and cannot pass it
        // on.
        try {
            form->MenueZeigen(form->quellMenue_, p);
        } catch (...) {
        }
        return 0;
    }
    return m.CallNext();
}

void TformDebuggingTavolex::Freigeben() {
    // Not under one of the window's own handlers: a pop-up menu or a button click still running
    // gets the message again once it has returned.
    if (besetzt_ > 0) {
        // Posting instead of waiting lets the running handler finish; the message comes round
        // again until the counter is back at zero.
        PostMessageW(Handle(), kDebugFensterFreigeben, 0, 0);
        return;
    }
    // Only the window goes here. The object stays in the list until DebugFensterErstellen finds it
    // without a handle.
    DestroyWindow(Handle());
}

std::optional<DebugSchrift> EditorSchrift() {
    ui::Form* form = FensterVonKlasse(L"TformEditorTavolex");
    // The program makes its editor on first use: the source takes its font all the same.
    if (!form && AufHauptThread()) form = FensterDesSatzes(L"TformEditorTavolex");
    // A missing form, one of another type or one without a window gives no font, and the source
    // view then keeps its own.
    auto* editor = dynamic_cast<editor::TformEditorTavolex*>(form);
    if (!editor || !editor->Handle()) return std::nullopt;
    DebugSchrift s;
    s.Font = editor->memoEditor().Font();
    const auto& stile = editor->EditorStyler().AllStyles;
    if (stile.size() > 5) {
        s.Stil0 = stile[0].FontStyle;
        s.Stil5 = stile[5].FontStyle;
    }
    return s;
}

HWND DebugFensterErstellen(const std::wstring& makroDatei) {
    auto& formulare = Formulare();
    // Clears out forms whose windows are gone before making a new one, so ended runs do not pile
    // up.
    formulare.erase(std::remove_if(formulare.begin(), formulare.end(),
                                   [](const std::unique_ptr<TformDebuggingTavolex>& f) { return !f->Handle(); }),
                    formulare.end());
    auto form = std::make_unique<TformDebuggingTavolex>(makroDatei, EditorSchrift());
    // If the window cannot be created, the form is freed on return and never enters the list.
    if (!form->Create(nullptr)) return nullptr;
    const HWND h = form->Handle();
    formulare.push_back(std::move(form));
    return h;
}

TformDebuggingTavolex* DebugFensterVon(HWND fenster) {
    for (const auto& f : Formulare())
        if (f->Handle() && f->Handle() == fenster) return f.get();
    return nullptr;
}

}  // namespace tx::shell
