/*
 * Builds the inspector window from a table of controls and turns their messages into calls of the
 * button methods. A press on the finder button starts the search, a one-shot timer polls the
 * window under the cursor while the search flag stands, and the button's release or Ctrl clears
 * that flag. The shown window and the search flags are shared state outside the form, so the input
 * hook's callback and other code reach them through free functions. FormCreate must have run
 * before the grids, glyphs and that callback work. Closing merely hides the form; its destructor
 * detaches the callback and stops the timers.
 */
#include "shell/tools/formtools_win.h"

#include <algorithm>

#include "common/uhr.h"
#include "common/zahlen.h"
#include "interpreter/kern/prg.h"
#include "interpreter/win32/fenster_hilfen_win.h"
#include "interpreter/win32/fensterroutinen_win.h"
#include "shell/basis/anbindung.h"
#include "shell/tools/fensterlistethread_win.h"
#include "shell/tools/formtoolsnachricht_win.h"
#include "shell/tools/formwindowstyle_win.h"
#include "shell/tools/formtools_gemeinsam_win.h"
#include "shell/tools/tools_aussehen_win.h"
#include "shell/basis/nachfrage.h"
#include "shell/basis/nchittest_win.h"
#include "shell/basis/fenstersatz_win.h"
#include "ui/datei_dialog_win.h"
#include "ui/list_view_win.h"
#include "ui/message_box_win.h"
#include "ui/tooltip_win.h"
#include "ui/tree_view_win.h"

namespace tx::shell {

using namespace tx::interpreter;
using namespace tx::shell::inspektor;
using ui::ControlSpec;
using ui::Kind;

namespace {

// Positions count from the parent named last in an entry, or from the form if none is named, and a
// parent stands before its children. The list panel begins at 316 + 4 = 320 and is 800 - 316 - 4 =
// 480 wide, so it lies outside the client area until the window is widened. The tree fits into it
// with a margin of 6 on both sides: 6 + 468 + 6 = 480.
const ControlSpec kControls[] = {
    {Kind::ImageButton, L"butnFensterSuchen", {8, 6, 25, 25}},
    {Kind::Button, L"butnParent", {38, 6, 58, 25}, L"Parent"},
    {Kind::Button, L"butnFoto", {100, 6, 50, 25}, L"Foto"},
    {Kind::ImageButton, L"butnRahmen", {154, 6, 25, 25}},
    {Kind::ImageButton, L"butnFensterListe", {200, 6, 108, 25}, L"Fensterliste"},
    {Kind::CheckBox, L"chbxImVordergrund", {8, 36, 300, 18}, L"VordergrundFenster und EingabeFokus erfassen"},
    {Kind::ListView, L"gridviewMaus", {8, 58, 300, 88}},
    {Kind::ListView, L"gridviewDetails", {8, 150, 300, 494}},
    {Kind::Edit, L"editWert", {0, 0, 10, 10}},
    {Kind::Button, L"butnDetails", {0, 0, 20, 16}, L"..."},
    {Kind::Label, L"shpeAnpassen", {5, 649, 156, 32}},
    {Kind::Button, L"butnAnpassen", {8, 652, 150, 26}, L"Wert \u00FCbernehmen"},
    {Kind::Button, L"butnNachricht", {166, 652, 142, 26}, L"Nachricht"},
    {Kind::Button, L"butnSchliessen", {166, 686, 142, 26}, L"Fenster schlie\u00DFen"},
    {Kind::Label, L"spltFensterListe", {kLinksBreite, 0, 4, kHoehe}},
    {Kind::Panel, L"panlFensterListe", {kLinksBreite + 4, 0, kVolleBreite - kLinksBreite - 4, kHoehe}},
    {Kind::Button, L"butnListeAktualisieren", {6, 6, 96, 25}, L"Aktualisieren", ui::AnchorTopLeft, L"panlFensterListe"},
    {Kind::Button, L"butnMarkieren", {106, 6, 80, 25}, L"Markieren", ui::AnchorTopLeft, L"panlFensterListe"},
    {Kind::Button, L"butnAlsTXT", {190, 6, 120, 25}, L"Als TXT speichern", ui::AnchorTopLeft, L"panlFensterListe"},
    {Kind::Button, L"butnSuchen", {314, 6, 70, 25}, L"Suchen", ui::AnchorTopLeft, L"panlFensterListe"},
    {Kind::Label,
     L"lablLegende",
     {6, 36, 468, 18},
     L" Handle  |  Parent  |  Klasse  |  Index  |  Titel",
     ui::AnchorTopLeft,
     L"panlFensterListe"},
    {Kind::ProgressBar, L"pbarFensterListe", {90, 300, 300, 20}, L"", ui::AnchorTopLeft, L"panlFensterListe"},
    {Kind::Panel, L"panlNichtGefunden", {40, 200, 400, 110}, L"", ui::AnchorTopLeft, L"panlFensterListe"},
    {Kind::Label,
     L"lablNichtGefunden",
     {8, 8, 384, 64},
     L"Das Fenster mit den links angezeigten Daten ist nicht in dieser Liste enthalten, bitte aktualisieren Sie "
     L"die Liste, und klicken Sie anschlie\u00DFend erneut auf den Button \"markieren\".",
     ui::AnchorTopLeft,
     L"panlNichtGefunden"},
    {Kind::Button, L"butnNichtGefundenOk", {160, 78, 80, 24}, L"Ok", ui::AnchorTopLeft, L"panlNichtGefunden"},
    {Kind::TreeView, L"treeFensterListe", {6, 56, 468, kHoehe - 62}, L"", ui::AnchorTopLeft, L"panlFensterListe"},
};

// Always on top, with its own taskbar button.
ui::FormStyle Stil() {
    // The window starts at the narrow width, with the list closed. No sizing border is requested,
    // as the open or closed state is read from the width.
    return ToolsFensterStil(kLinksBreite, kHoehe,
                            WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN,
                            WS_EX_TOPMOST | WS_EX_APPWINDOW);
}

// The finder's cross-hair and the frame button's red square.
void FadenkreuzZeichnen(HDC dc, const RECT& r) {
    const int mx = (r.left + r.right) / 2, my = (r.top + r.bottom) / 2;
    HPEN stift = CreatePen(PS_SOLID, 1, kToolsSchwarz);
    HGDIOBJ alt = SelectObject(dc, stift);
    // The hollow brush leaves the button's own background visible inside the circle.
    HGDIOBJ altPinsel = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Ellipse(dc, r.left + 2, r.top + 2, r.right - 2, r.bottom - 2);
    MoveToEx(dc, mx, r.top, nullptr);
    // LineTo leaves out its end point, so ending at r.bottom still draws the last row of the
    // button, which is r.bottom - 1.
    LineTo(dc, mx, r.bottom);
    MoveToEx(dc, r.left, my, nullptr);
    LineTo(dc, r.right, my);
    // The old objects go back into the device context first, because a pen that is still selected
    // cannot be deleted and each repaint would leak one. The stock brush needs no deletion.
    SelectObject(dc, altPinsel);
    SelectObject(dc, alt);
    DeleteObject(stift);
}

void RahmenGlyphZeichnen(HDC dc, const RECT& r) {
    HPEN stift = CreatePen(PS_SOLID, 2, kToolsRot);
    HBRUSH gelb = CreateSolidBrush(kToolsGelb);
    HGDIOBJ alt = SelectObject(dc, stift);
    HGDIOBJ altPinsel = SelectObject(dc, gelb);
    // The inset of 3 leaves room for the pen, 2 pixels wide: on a button of 25 by 25 the square is
    // drawn from 3 to 22.
    Rectangle(dc, r.left + 3, r.top + 3, r.right - 3, r.bottom - 3);
    SelectObject(dc, altPinsel);
    SelectObject(dc, alt);
    DeleteObject(gelb);
    DeleteObject(stift);
}

// The registered inspector, not owned here: set in FormCreate and null again after its destructor,
// so callers of ToolsFenster have to expect null.
TformToolsTavolex* gTools = nullptr;

}  // namespace

HWND ToolsAktuellesFenster() { return gAktuellesFenster; }
// Changes only the stored window; the grids keep their contents until FensterDatenAnzeigen is
// called.
void ToolsAktuellesFensterSetzen(HWND fenster) { gAktuellesFenster = fenster; }
bool ToolsSucheAktiv() { return gSucheAktiv; }
bool ToolsSucheRechteMaustaste() { return gSucheRechteMaustaste; }

// A search started with the right button ignores this, so the user can click elsewhere while it
// runs. The timer notices the cleared flag at its next tick.
void ToolsMaustasteLosgelassen() {
    if (gSucheAktiv && !gSucheRechteMaustaste) gSucheAktiv = false;
}

// The counterpart for searches started with the right button; Ctrl during a left-button search has
// no effect.
void ToolsStrgGedrueckt() {
    if (gSucheAktiv && gSucheRechteMaustaste) gSucheAktiv = false;
}

TformToolsTavolex* ToolsFenster() { return gTools; }

TformToolsTavolex::TformToolsTavolex()
    : ui::Form(L"TformToolsTavolex", L"Tavolex II - Tools", Stil(), kControls),
      timerTools_(std::make_unique<common::TMMTimer>()),
      timerRahmen_(std::make_unique<common::TMMTimer>()) {
    for (auto* t : {timerTools_.get(), timerRahmen_.get()}) {
        // Both timers fire once, 50 ms after being enabled, and their handlers enable them again
        // as long as the search or the held button lasts. That gives at most about 20 rounds a
        // second.
        t->SetInterval(50);
        t->SetResolution(1);
        t->SetPeriodic(false);
    }
    timerTools_->OnTimer = [this](common::TMMTimer&, unsigned) { timerToolsTimer(); };
    timerRahmen_->OnTimer = [this](common::TMMTimer&, unsigned) { timerRahmenTimer(); };
}

TformToolsTavolex::~TformToolsTavolex() {
    // Only the registered instance detaches the callback, so destroying another one does not cut
    // off the inspector in use.
    if (gTools == this) {
        gTools = nullptr;
        Anbindung().Inspektor.SucheBeenden = nullptr;
    }
    // The flag falls before the timers stop, because timerToolsTimer enables its timer again while
    // the flag is set. The timer handlers hold this pointer and must not run after the destructor.
    gSucheAktiv = false;
    timerTools_->SetEnabled(false);
    timerRahmen_->SetEnabled(false);
}

void TformToolsTavolex::FormCreate() {
    gTools = this;
    // The input hook's handlers end a search: the left button's release, or Ctrl for one started
    // with the right button.
    Anbindung().Inspektor.SucheBeenden = [](bool rechteTaste) {
        if (rechteTaste)
            ToolsStrgGedrueckt();
        else
            ToolsMaustasteLosgelassen();
    };
    ui::ListView maus(Control(L"gridviewMaus"));
    maus.AddColumn(L"", 12);
    maus.AddColumn(L"Mausposition", 140);
    maus.AddColumn(L"Koordinate", 140);
    // The rows are created blank up front, so that values can later be written to fixed row
    // numbers, as Zelle(0) reads one.
    for (int i = 0; i < 4; ++i) maus.AddRow({L"", L"", L""});
    ui::ListView details(Control(L"gridviewDetails"));
    details.AddColumn(L"Eigenschaft", 108);
    details.AddColumn(L"Wert", 170);
    for (int i = 0; i < kDetailZeilenAnzahl; ++i) details.AddRow({L"", L""});

    SetFont(L"butnDetails", ToolsFettSchrift());
    // These appear only when needed: the bar during a refresh, the panel after a failed marking,
    // the others while a value is being edited.
    for (const wchar_t* n :
         {L"butnDetails", L"butnAnpassen", L"shpeAnpassen", L"editWert", L"pbarFensterListe", L"panlNichtGefunden"})
        ShowWindow(Control(n), SW_HIDE);
    SetControlColours(L"shpeAnpassen", ui::kNoColour, kToolsGruen);
    SetControlColours(L"spltFensterListe", ui::kNoColour, kToolsNavy);
    SetControlColours(L"lablLegende", kToolsSchwarz, kToolsWeiss);
    SetGlyph(L"butnFensterSuchen", FadenkreuzZeichnen);
    SetGlyph(L"butnRahmen", RahmenGlyphZeichnen);
    SetGlyph(L"butnFensterListe", [this](HDC dc, const RECT& r) {
        // An arrow pointing where the list part will go: right while it is closed, left while open.
        RECT c{};
        GetClientRect(Handle(), &c);
        // The same width test as in butnFensterListeClick, made at each painting, so the arrow and
        // the button's effect agree.
        const bool offen = c.right >= kVolleBreite;
        const int my = (r.top + r.bottom) / 2, mx = (r.left + r.right) / 2;
        POINT p[3];
        // On a button of 108 by 25 the middle is 54, 12. Closed gives the corners 51,7 and 51,17
        // with the tip at 57,12; open mirrors this, with the tip at 51,12.
        if (offen)
            p[0] = {mx + 3, my - 5}, p[1] = {mx + 3, my + 5}, p[2] = {mx - 3, my};
        else
            p[0] = {mx - 3, my - 5}, p[1] = {mx - 3, my + 5}, p[2] = {mx + 3, my};
        HGDIOBJ alt = SelectObject(dc, GetStockObject(BLACK_BRUSH));
        Polygon(dc, p, 3);
        SelectObject(dc, alt);
    });
    SendMessageW(Control(L"pbarFensterListe"), PBM_SETSTEP, 1, 0);
    // The form's cursor is the help cursor.
    SetClassLongPtrW(Handle(), GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(LoadCursorW(nullptr, IDC_HELP)));

    // Hints.
    hinweise_ = ui::TooltipCreate(Handle());
    // Hints stay for 30 seconds, as several run over many lines; the tooltip control takes this
    // time as a signed 16-bit number, so 32767 is the ceiling.
    SendMessageW(hinweise_, TTM_SETDELAYTIME, TTDT_AUTOPOP, 30000);
    const std::pair<const wchar_t*, const wchar_t*> hinweise[] = {
        {L"butnFensterSuchen",
         L"Fenster unter dem Mauscursor suchen:\r\nKlicken Sie mit der linken Maustaste auf diesen Button und "
         L"halten Sie die Maustaste gedr\u00FCckt.\r\nBewegen Sie nun die Maus \u00FCber ein Fenster oder "
         L"Steuerelement, um dessen Eigenschaften anzuzeigen.\r\nWenn Sie statt dessen die rechte Maustaste "
         L"verwenden, bleibt die Suche aktiv bis Sie STRG dr\u00FCcken."},
        {L"butnParent",
         L"W\u00E4hlt das \u00FCbergeordnete Fenster (Parent) des aktuellen Fensters aus, wenn eins existiert."},
        {L"butnFoto",
         L"Erstellt ein Bildschirmfoto vom aktuellen Fenster und speichert es in der Zwischenablage.\r\n"
         L"Tats\u00E4chlich wird ein Foto des Bildschirms gemacht, an den Koordinaten des Fensters.\r\nWenn das "
         L"Fenster nicht sichtbar ist, wird trotzdem der entsprechende Bereich des Bildschirms fotografiert."},
        {L"butnRahmen",
         L"Das aktuelle Fenster wird gelb markiert und rot umrandet, solange dieser Button gedr\u00FCckt wird."},
        {L"butnListeAktualisieren", L"Es werden alle Fenster im System gesucht und in einer Baumstruktur dargestellt."},
        {L"butnMarkieren", L"Das aktuelle Fenster wird in der Fensterliste (unten) gesucht und markiert."},
        {L"butnAlsTXT", L"Die Fensterliste wird als Textdatei gespeichert."},
        {L"butnSuchen", L"Sucht eine Zeichenfolge in der Fensterliste."},
        {L"chbxImVordergrund",
         L"Das tats\u00E4chliche VordergrundFenster (nicht dieses ToolsFenster) wird ermittelt.\r\nDazu wird das "
         L"ToolsFenster zu Begin einer FensterSuche (mit Maus, Parent oder Liste)\r\nkurz aus- und wieder "
         L"eingeblendet. Dies wird als Flackern wahrgenommen, erm\u00F6glicht jedoch die\r\nAnzeige der "
         L"Eigenschaft \"ImVordergrund\" des jeweils ausgew\u00E4hlten Fensters."},
    };
    for (const auto& [name, text] : hinweise) ui::TooltipAddTool(hinweise_, Handle(), Control(name), text);

    // Centred on the screen.
    const SIZE aussen = OuterSize();
    // The outer size, frame included, is what gets centred: 320 wide on a screen of 1920 gives a
    // left edge of 800.
    MoveTo((GetSystemMetrics(SM_CXSCREEN) - aussen.cx) / 2, (GetSystemMetrics(SM_CYSCREEN) - aussen.cy) / 2);
}

// The form is hidden rather than destroyed, so its tree, its search text and the shown window are
// still there when it is opened again. The search ends here, or the timer would go on polling
// behind the hidden window.
void TformToolsTavolex::FormClose(ui::CloseAction& action) {
    gSucheAktiv = false;
    ShowWindow(Control(L"butnDetails"), SW_HIDE);
    action = ui::CloseAction::Hide;
}

// ---------------------------------------------------------------- messages

void TformToolsTavolex::ControlCommand(const std::wstring& name, int code) {
    // The edit field is handled before the filter for clicks, since its notifications have codes
    // of their own. Losing the focus is what commits the value.
    if (name == L"editWert") {
        if (code == EN_KILLFOCUS) WertEditorUebernehmen();
        return;
    }
    // The frame button and the check box have no branch below: the first works by press and
    // release in ControlMouse, the second is simply read when needed.
    if (code != BN_CLICKED) return;
    if (name == L"butnFensterSuchen")
        butnFensterSuchenClick();
    else if (name == L"butnParent")
        butnParentClick();
    else if (name == L"butnFoto")
        butnFotoClick();
    else if (name == L"butnFensterListe")
        butnFensterListeClick();
    else if (name == L"butnAnpassen")
        butnAnpassenClick();
    else if (name == L"butnDetails")
        butnDetailsClick();
    else if (name == L"butnNachricht")
        butnNachrichtClick();
    else if (name == L"butnSchliessen")
        butnSchliessenClick();
    else if (name == L"butnListeAktualisieren")
        butnListeAktualisierenClick();
    else if (name == L"butnMarkieren")
        butnMarkierenClick();
    else if (name == L"butnNichtGefundenOk")
        butnNichtGefundenOkClick();
    else if (name == L"butnAlsTXT")
        butnAlsTXTClick();
    else if (name == L"butnSuchen")
        butnSuchenClick();
}

bool TformToolsTavolex::ControlNotify(const std::wstring& name, NMHDR* header, LRESULT& result) {
    if (name == L"gridviewDetails") {
        if (header->code == NM_CUSTOMDRAW) {
            result = DetailsFarben(*reinterpret_cast<NMLVCUSTOMDRAW*>(header));
            return true;
        }
        if (header->code == NM_CLICK) {
            const auto* item = reinterpret_cast<NMITEMACTIVATE*>(header);
            LVHITTESTINFO hit{};
            hit.pt = item->ptAction;
            // The hit test turns the click point into row and column. A click beside the rows
            // yields row -1, which is passed on, so gridviewDetailsSelectCell has to cope with it.
            SendMessageW(header->hwndFrom, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit));
            gridviewDetailsSelectCell(hit.iSubItem, hit.iItem);
            return true;
        }
        return false;
    }
    if (name == L"treeFensterListe") {
        ui::TreeView tree(header->hwndFrom);
        if (header->code == NM_CLICK) {
            POINT p{};
            // A tree's NM_CLICK carries neither item nor position, so the node is found from the
            // cursor. Beside the labels the selected node is used instead, and if there is none,
            // treeFensterListeClick returns at once.
            GetCursorPos(&p);
            ScreenToClient(header->hwndFrom, &p);
            HTREEITEM k = tree.NodeAt(p);
            if (!k) k = tree.Selected();
            if (k) tree.Select(k);
            treeFensterListeClick(k);
            return true;
        }
        // Enter loads the selected node just as a click does; moving with the arrow keys alone
        // changes only the selection.
        if (header->code == TVN_KEYDOWN && reinterpret_cast<NMTVKEYDOWN*>(header)->wVKey == VK_RETURN) {
            treeFensterListeClick(tree.Selected());
            return true;
        }
    }
    return false;
}

bool TformToolsTavolex::ControlMouse(const std::wstring& name, UINT msg, WPARAM, LPARAM) {
    if (name == L"butnFensterSuchen") {
        switch (msg) {
            case WM_LBUTTONDOWN:
            // The second press of a quick pair arrives as a double click instead of a button-down,
            // so without this case it would start no search. Returning false leaves the press to
            // the button, which later reports the click handled in ControlCommand.
            case WM_LBUTTONDBLCLK: butnFensterSuchenMouseDown(false); break;
            case WM_RBUTTONDOWN:
                butnFensterSuchenMouseDown(true);
                // The button captures only the left button itself.
                SetCapture(Control(L"butnFensterSuchen"));
                return true;
            case WM_LBUTTONUP: ToolsMaustasteLosgelassen(); break;
            case WM_RBUTTONUP:
                // Releasing the right button gives up the capture but not the search, which runs
                // on until Ctrl is pressed.
                if (GetCapture() == Control(L"butnFensterSuchen")) ReleaseCapture();
                return true;
            default: break;
        }
        return false;
    }
    if (name == L"butnRahmen") {
        // As with the finder, a double click counts as a press, so the frame also shows when the
        // button is pressed twice in quick succession.
        if (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK) butnRahmenMouseDown();
        if (msg == WM_LBUTTONUP) butnRahmenMouseUp();
    }
    return false;
}

bool TformToolsTavolex::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    // Only the hit test is answered here, and its result decides which part of the window the
    // system takes the mouse to be on. Other messages return false and are left to the form.
    if (msg == WM_NCHITTEST) {
        result = NCHitTestBehandeln(*this, wp, lp);
        return true;
    }
    return false;
}

}  // namespace tx::shell
