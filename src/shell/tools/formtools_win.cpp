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
#include "shell/tools/tools_aussehen_win.h"
#include "shell/basis/nachfrage.h"
#include "shell/basis/nchittest_win.h"
#include "shell/start/programmfenster_win.h"
#include "ui/datei_dialog_win.h"
#include "ui/list_view_win.h"
#include "ui/message_box_win.h"
#include "ui/tooltip_win.h"
#include "ui/tree_view_win.h"

namespace tx::shell {

using namespace tx::interpreter;
using ui::ControlSpec;
using ui::Kind;

namespace {

constexpr int kLinksBreite = 316;
constexpr int kVolleBreite = 800;
constexpr int kHoehe = 719;
const wchar_t kBoxTitel[] = L"Tavolex II - Tools";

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
    return ToolsFensterStil(kLinksBreite, kHoehe,
                            WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN,
                            WS_EX_TOPMOST | WS_EX_APPWINDOW);
}

// State of the unit, main thread only.
HWND gAktuellesFenster = nullptr;
HWND gVordergrundFenster = nullptr;
HWND gFokusFenster = nullptr;
bool gSucheAktiv = false;
bool gSucheRechteMaustaste = false;
TformToolsTavolex* gTools = nullptr;

std::wstring Zahl(long long z) { return std::to_wstring(z); }

bool EigenerProzess(HWND w) {
    DWORD pid = 0;
    return w && GetWindowThreadProcessId(w, &pid) && pid == GetCurrentProcessId();
}

int Frage(HWND owner, const std::wstring& text, UINT art) {
    return ui::PlatformMessageBox(owner, text, kBoxTitel, art | MB_ICONQUESTION);
}

// The finder's cross-hair and the frame button's red square.
void FadenkreuzZeichnen(HDC dc, const RECT& r) {
    const int mx = (r.left + r.right) / 2, my = (r.top + r.bottom) / 2;
    HPEN stift = CreatePen(PS_SOLID, 1, kToolsSchwarz);
    HGDIOBJ alt = SelectObject(dc, stift);
    HGDIOBJ altPinsel = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Ellipse(dc, r.left + 2, r.top + 2, r.right - 2, r.bottom - 2);
    MoveToEx(dc, mx, r.top, nullptr);
    LineTo(dc, mx, r.bottom);
    MoveToEx(dc, r.left, my, nullptr);
    LineTo(dc, r.right, my);
    SelectObject(dc, altPinsel);
    SelectObject(dc, alt);
    DeleteObject(stift);
}

void RahmenGlyphZeichnen(HDC dc, const RECT& r) {
    HPEN stift = CreatePen(PS_SOLID, 2, kToolsRot);
    HBRUSH gelb = CreateSolidBrush(kToolsGelb);
    HGDIOBJ alt = SelectObject(dc, stift);
    HGDIOBJ altPinsel = SelectObject(dc, gelb);
    Rectangle(dc, r.left + 3, r.top + 3, r.right - 3, r.bottom - 3);
    SelectObject(dc, altPinsel);
    SelectObject(dc, alt);
    DeleteObject(gelb);
    DeleteObject(stift);
}

}  // namespace

HWND ToolsAktuellesFenster() { return gAktuellesFenster; }
void ToolsAktuellesFensterSetzen(HWND fenster) { gAktuellesFenster = fenster; }
bool ToolsSucheAktiv() { return gSucheAktiv; }
bool ToolsSucheRechteMaustaste() { return gSucheRechteMaustaste; }

void ToolsMaustasteLosgelassen() {
    if (gSucheAktiv && !gSucheRechteMaustaste) gSucheAktiv = false;
}

void ToolsStrgGedrueckt() {
    if (gSucheAktiv && gSucheRechteMaustaste) gSucheAktiv = false;
}

TformToolsTavolex* ToolsFenster() { return gTools; }

TformToolsTavolex::TformToolsTavolex()
    : ui::Form(L"TformToolsTavolex", L"Tavolex II - Tools", Stil(), kControls),
      timerTools_(std::make_unique<common::TMMTimer>()),
      timerRahmen_(std::make_unique<common::TMMTimer>()) {
    for (auto* t : {timerTools_.get(), timerRahmen_.get()}) {
        t->SetInterval(50);
        t->SetResolution(1);
        t->SetPeriodic(false);
    }
    timerTools_->OnTimer = [this](common::TMMTimer&, unsigned) { timerToolsTimer(); };
    timerRahmen_->OnTimer = [this](common::TMMTimer&, unsigned) { timerRahmenTimer(); };
}

TformToolsTavolex::~TformToolsTavolex() {
    if (gTools == this) {
        gTools = nullptr;
        Anbindung().Inspektor.SucheBeenden = nullptr;
    }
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
    for (int i = 0; i < 4; ++i) maus.AddRow({L"", L"", L""});
    ui::ListView details(Control(L"gridviewDetails"));
    details.AddColumn(L"Eigenschaft", 108);
    details.AddColumn(L"Wert", 170);
    for (int i = 0; i < kDetailZeilenAnzahl; ++i) details.AddRow({L"", L""});

    SetFont(L"butnDetails", ToolsFettSchrift());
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
        const bool offen = c.right >= kVolleBreite;
        const int my = (r.top + r.bottom) / 2, mx = (r.left + r.right) / 2;
        POINT p[3];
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
    MoveTo((GetSystemMetrics(SM_CXSCREEN) - aussen.cx) / 2, (GetSystemMetrics(SM_CYSCREEN) - aussen.cy) / 2);
}

void TformToolsTavolex::FormClose(ui::CloseAction& action) {
    gSucheAktiv = false;
    ShowWindow(Control(L"butnDetails"), SW_HIDE);
    action = ui::CloseAction::Hide;
}

// ---------------------------------------------------------------- grids

std::wstring TformToolsTavolex::Zelle(int zeile, int spalte) const {
    return ui::ListView(Control(L"gridviewDetails")).Cell(zeile, spalte);
}

std::wstring TformToolsTavolex::MausZelle(int zeile) const {
    return ui::ListView(Control(L"gridviewMaus")).Cell(zeile, 2);
}

void TformToolsTavolex::ZelleSetzen(int zeile, const std::wstring& text) {
    ui::ListView(Control(L"gridviewDetails")).SetCell(zeile, 1, text);
    if (zeile == editZeile_ && IsWindowVisible(Control(L"editWert"))) SetText(L"editWert", text);
}

void TformToolsTavolex::ZeileSetzen(int zeile, const std::wstring& name, const std::wstring& wert, bool gruen) {
    ui::ListView grid(Control(L"gridviewDetails"));
    grid.SetCell(zeile, 0, name);
    grid.SetCell(zeile, 1, wert);
    gruen_[static_cast<std::size_t>(zeile)] = gruen;
}

DetailTexte TformToolsTavolex::AktuelleTexte() const {
    DetailTexte t;
    for (int i = 0; i < kDetailZeilenAnzahl; ++i) t[static_cast<std::size_t>(i)] = Zelle(i);
    return t;
}

void TformToolsTavolex::FensterDatenAnzeigen(HWND fenster, bool datenLesen, bool mausLesen, bool farbeLesen) {
    WertEditorUebernehmen();
    ShowWindow(Control(L"editWert"), SW_HIDE);
    editZeile_ = -1;
    POINT cursor{};
    GetCursorPos(&cursor);
    if (mausLesen) {
        RECT r{};
        GetWindowRect(fenster, &r);
        ui::ListView maus(Control(L"gridviewMaus"));
        const std::pair<const wchar_t*, long> zeilen[] = {{L"Screen X", cursor.x},
                                                          {L"Screen Y", cursor.y},
                                                          {L"Fenster X", cursor.x - r.left},
                                                          {L"Fenster Y", cursor.y - r.top}};
        for (int i = 0; i < 4; ++i) {
            maus.SetCell(i, 1, zeilen[i].first);
            maus.SetCell(i, 2, Zahl(zeilen[i].second));
        }
    }
    TFensterDaten daten;
    if (datenLesen) {
        daten = FensterDatenDesThreads(fenster);
        const DetailTexte t = ZeilenTexte(daten, 0);
        for (int i = 0; i <= kZeileItems; ++i)
            ZeileSetzen(i, kDetailZeilen[static_cast<std::size_t>(i)].name, t[static_cast<std::size_t>(i)],
                        kDetailZeilen[static_cast<std::size_t>(i)].gruen);
    }
    if (farbeLesen) {
        int x = cursor.x, y = cursor.y;
        if (!mausLesen) {
            x = common::GanzzahlLesen(Zelle(12)).value_or(0);
            y = common::GanzzahlLesen(Zelle(13)).value_or(0);
        }
        farbe_ = PixelFarbeLesen(GetDesktopWindow(), x, y);
        farbeGezeigt_ = true;
        ZeileSetzen(kZeileFarbe, L"Farbe", Zahl(farbe_), false);
    }
    if (datenLesen) {
        const bool erfassen = Checked(L"chbxImVordergrund") && GetForegroundWindow() == Handle();
        const std::int32_t handle = daten[FD_Handle].Zahl;
        const auto jaNein = [](bool b) { return std::wstring(b ? L"Ja" : L"Nein"); };
        ZeileSetzen(kZeileFokus, L"EingabeFokus",
                    erfassen ? jaNein(handle == HandleAusFenster(gFokusFenster)) : daten[FD_EingabeFokus].Text, true);
        ZeileSetzen(kZeileVordergrund, L"ImVorderGrund",
                    erfassen ? jaNein(handle == HandleAusFenster(gVordergrundFenster)) : daten[FD_ImVordergrund].Text,
                    true);
        ZeileSetzen(25, L"ProzessID", daten[FD_ProzessID].Text, false);
        ZeileSetzen(26, L"ExeName", daten[FD_ExeName].Text, false);
        ZeileSetzen(kZeileGroesse, kDetailZeilen[kZeileGroesse].name, daten[FD_FensterGroesse].Text, true);
    }
    for (int i = kZeileTransparenz; i <= kZeileTranspFarbe; ++i)
        ZeileSetzen(i, kDetailZeilen[static_cast<std::size_t>(i)].name, L"", true);
    letzteTexte_ = AktuelleTexte();
    InvalidateRect(Control(L"gridviewDetails"), nullptr, FALSE);
}

LRESULT TformToolsTavolex::DetailsFarben(NMLVCUSTOMDRAW& draw) {
    switch (draw.nmcd.dwDrawStage) {
        case CDDS_PREPAINT: return CDRF_NOTIFYITEMDRAW;
        case CDDS_ITEMPREPAINT: return CDRF_NOTIFYSUBITEMDRAW;
        case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
            const int zeile = static_cast<int>(draw.nmcd.dwItemSpec);
            if (zeile < 0 || zeile >= kDetailZeilenAnzahl) return CDRF_DODEFAULT;
            // The selection would paint over the colours that carry the meaning.
            draw.nmcd.uItemState &= ~static_cast<UINT>(CDIS_SELECTED | CDIS_FOCUS);
            if (draw.iSubItem == 0) {
                const bool gruen = gruen_[static_cast<std::size_t>(zeile)];
                draw.clrTextBk = gruen ? kToolsGruen : kToolsNamenFarbe;
                draw.clrText = gruen ? kToolsWeiss : kToolsSchwarz;
            } else if (zeile == kZeileFarbe && farbeGezeigt_) {
                draw.clrTextBk = farbe_ < 0 ? GetSysColor(farbe_ & 0xFF) : static_cast<COLORREF>(farbe_);
                draw.clrText = KontrastFarbe(farbe_);
            } else if (zeile >= kZeileTransparenz && gruen_[static_cast<std::size_t>(zeile)]) {
                draw.clrTextBk = kToolsFormFarbe;
                draw.clrText = kToolsSchwarz;
            } else {
                draw.clrTextBk = GetSysColor(COLOR_WINDOW);
                draw.clrText = GetSysColor(COLOR_WINDOWTEXT);
            }
            return CDRF_NEWFONT;
        }
        default: return CDRF_DODEFAULT;
    }
}

void TformToolsTavolex::gridviewDetailsSelectCell(int spalte, int zeile) {
    WertEditorUebernehmen();
    HWND details = Control(L"butnDetails");
    if (zeile < 0 || zeile >= kDetailZeilenAnzahl) {
        ShowWindow(details, SW_HIDE);
        ShowWindow(Control(L"editWert"), SW_HIDE);
        return;
    }
    ui::ListView(Control(L"gridviewDetails")).SelectRow(zeile);
    if (spalte == 1) WertEditorZeigen(zeile);
    if (spalte == 1 && kDetailZeilen[static_cast<std::size_t>(zeile)].details) {
        HWND grid = Control(L"gridviewDetails");
        RECT zelle = ui::ListView(grid).CellRect(zeile, 1);
        MapWindowPoints(grid, Handle(), reinterpret_cast<POINT*>(&zelle), 2);
        detailsZeile_ = zeile;
        SetWindowPos(details, HWND_TOP, zelle.right - 20, zelle.top, 20, 16, SWP_SHOWWINDOW);
    } else {
        ShowWindow(details, SW_HIDE);
    }
    const bool gruen = gruen_[static_cast<std::size_t>(zeile)];
    ShowWindow(Control(L"shpeAnpassen"), gruen ? SW_SHOW : SW_HIDE);
    ShowWindow(Control(L"butnAnpassen"), gruen ? SW_SHOW : SW_HIDE);
}

void TformToolsTavolex::WertEditorZeigen(int zeile) {
    HWND grid = Control(L"gridviewDetails");
    HWND edit = Control(L"editWert");
    RECT zelle = ui::ListView(grid).CellRect(zeile, 1);
    MapWindowPoints(grid, Handle(), reinterpret_cast<POINT*>(&zelle), 2);
    editZeile_ = zeile;
    SetText(L"editWert", Zelle(zeile));
    // The "..." button keeps the right end of the cell.
    const int rechts = kDetailZeilen[static_cast<std::size_t>(zeile)].details ? 20 : 0;
    SetWindowPos(edit, HWND_TOP, zelle.left, zelle.top, zelle.right - zelle.left - rechts, zelle.bottom - zelle.top,
                 SWP_SHOWWINDOW);
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0, -1);
}

void TformToolsTavolex::WertEditorUebernehmen() {
    if (editZeile_ < 0 || !IsWindowVisible(Control(L"editWert"))) return;
    ui::ListView(Control(L"gridviewDetails")).SetCell(editZeile_, 1, Text(L"editWert"));
}

// ---------------------------------------------------------------- search under the cursor

void TformToolsTavolex::Verstecken() {
    if (!Checked(L"chbxImVordergrund")) return;
    ShowWindow(Handle(), SW_HIDE);
    common::MillisekundenWarten(15);
    gVordergrundFenster = GetForegroundWindow();
    gFokusFenster = FokusFensterLesen();
    ShowWindow(Handle(), SW_SHOWNA);
}

void TformToolsTavolex::butnFensterSuchenMouseDown(bool rechts) {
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
    const HWND w = FensterAusHandle(common::GanzzahlLesen(Zelle(0)).value_or(0));
    if (!w || !IsWindow(w)) return;
    gAktuellesFenster = w;
    FensterDatenAnzeigen(w, true, false, false);
}

void TformToolsTavolex::timerToolsTimer() {
    if (gSucheAktiv) {
        const HWND w = FensterUnterMaus();
        bool eigeneLeiste = false;
        for (const wchar_t* n : {L"butnFensterSuchen", L"butnParent", L"butnFoto", L"butnRahmen", L"butnFensterListe"})
            eigeneLeiste = eigeneLeiste || w == Control(n);
        if (!eigeneLeiste) {
            const HWND vorne = GetForegroundWindow();
            const HWND fokus = FokusFensterLesen();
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
    if (!abgegeben) DeleteObject(bild);
}

void TformToolsTavolex::butnRahmenMouseDown() {
    RahmenGedrueckt = true;
    timerRahmen_->SetEnabled(true);
}

void TformToolsTavolex::butnRahmenMouseUp() { RahmenGedrueckt = false; }

void TformToolsTavolex::timerRahmenTimer() {
    if (gAktuellesFenster && IsWindow(gAktuellesFenster)) {
        RECT r = AussenRechteck(gAktuellesFenster);
        InflateRect(&r, -1, -1);
        FensterRahmenZeichnen(gAktuellesFenster, r, kToolsRot, false, true, false);
    }
    timerRahmen_->SetEnabled(RahmenGedrueckt);
    if (!RahmenGedrueckt) BereichNeuZeichnen(RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
}

// ---------------------------------------------------------------- applying values

void TformToolsTavolex::butnAnpassenClick() {
    WertEditorUebernehmen();
    const HWND w = gAktuellesFenster;
    const int zeile = ui::ListView(Control(L"gridviewDetails")).SelectedRow();
    const int a = Frage(Handle(),
                        L"Sollen alle Eigenschaften \u00FCbernommen werden (= Ja)?\n\rW\u00E4hlen Sie \"Nein\" wenn "
                        L"nur die ausgew\u00E4hlte Eigenschaft ge\u00E4ndert werden soll.",
                        MB_YESNOCANCEL);
    if (a == IDCANCEL || a == 0) return;
    const bool alle = a == IDYES;
    const DetailTexte jetzt = AktuelleTexte();
    const AnwendenPlan plan = AnwendenPlanen(letzteTexte_, jetzt, alle, zeile);
    const auto& zeilen = plan.zeilen;
    const bool titel = std::find(zeilen.begin(), zeilen.end(), kZeileTitel) != zeilen.end();
    bool titelErsetzen = true;
    if (titel) {
        const int t = Frage(Handle(),
                            L"Soll der Titel/Text des Fensters komplett ersetzt werden?\n\rW\u00E4hlen Sie \"Nein\" "
                            L"um den neuen Text an der Cursorposition einzuf\u00FCgen.",
                            MB_YESNOCANCEL);
        if (t == IDCANCEL || t == 0) return;
        titelErsetzen = t == IDYES;
    } else if (!alle) {
        if (Frage(Handle(), L"Soll das Fenster angepasst werden?", MB_YESNO) != IDYES) return;
    }
    if (!w || !IsWindow(w)) return;
    for (int r : zeilen) {
        AnpassenWerte werte;
        werte.wert = jetzt[static_cast<std::size_t>(r)];
        switch (r) {
            case kZeileTitel: FensterTextSetzen(w, werte.wert, titelErsetzen); break;
            case kZeileParent: FensterAnpassen(w, Anpassung::Parent, werte); break;
            case kZeileX: FensterAnpassen(w, Anpassung::X, werte); break;
            case kZeileY: FensterAnpassen(w, Anpassung::Y, werte); break;
            case kZeileBreite: FensterAnpassen(w, Anpassung::Breite, werte); break;
            case kZeileHoehe: FensterAnpassen(w, Anpassung::Hoehe, werte); break;
            case kZeileStyle: FensterAnpassen(w, Anpassung::Style, werte); break;
            case kZeileExStyle: FensterAnpassen(w, Anpassung::ExStyle, werte); break;
            case 16: FensterAnpassen(w, Anpassung::Freigeschaltet, werte); break;
            case 17: FensterAnpassen(w, Anpassung::Sichtbar, werte); break;
            case 18: FensterAnpassen(w, Anpassung::Checked, werte); break;
            case 19: FensterAnpassen(w, Anpassung::ItemIndex, werte); break;
            case kZeileFokus:
                if (WahrheitAusText(werte.wert).value_or(false)) FokusSetzen(w);
                break;
            case kZeileVordergrund:
                if (WahrheitAusText(werte.wert).value_or(false)) FensterInVordergrund(w);
                break;
            case kZeileGroesse: {
                const std::int32_t g = common::GanzzahlLesen(werte.wert).value_or(1);
                if (g == 1) ShowWindow(w, SW_SHOWNORMAL);
                if (g == 0) ShowWindow(w, SW_MINIMIZE);
                if (g == 2) ShowWindow(w, SW_MAXIMIZE);
                break;
            }
            default: break;
        }
    }
    const std::int32_t schluessel = common::GanzzahlLesen(jetzt[kZeileTranspFarbe]).value_or(-1);
    if (plan.transparenz) {
        const std::int32_t menge = common::GanzzahlLesen(jetzt[kZeileTransparenz]).value_or(0);
        FensterTransparenzSetzen(w, static_cast<COLORREF>(schluessel), menge, menge > 0, schluessel >= 0);
    }
    if (plan.fensterform) {
        AnpassenWerte werte;
        werte.wert = jetzt[kZeileFensterform];
        werte.farbe = schluessel;
        FensterformSetzen(w, werte);
    }
    if (plan.rahmenFrage &&
        Frage(Handle(),
              L"Unter Vista (au\u00DFer bei klassischer Ansicht) ist der Fensterrahmen nicht von Fensterform und "
              L"Transp. Farbe betroffen.\n\rSie k\u00F6nnen den Rahmen mit den Style-Einstellungen DLGFRAME und "
              L"SIZEBOX beinflussen.\n\rSoll der Rahmen des Fensters jetzt entfernt werden?",
              MB_YESNO) == IDYES) {
        AnpassenWerte werte;
        werte.wert = std::to_wstring(static_cast<std::int32_t>(GetWindowLongPtrW(w, GWL_STYLE) &
                                                               ~static_cast<LONG_PTR>(WS_DLGFRAME | WS_THICKFRAME)));
        FensterAnpassen(w, Anpassung::Style, werte);
    }
    UpdateWindow(w);
    // What the window has now is the base of the next "Wert übernehmen".
    letzteTexte_ = jetzt;
    for (int i = kZeileTransparenz; i <= kZeileTranspFarbe; ++i) letzteTexte_[static_cast<std::size_t>(i)].clear();
}

// ---------------------------------------------------------------- details, message, close

void TformToolsTavolex::butnDetailsClick() {
    WertEditorUebernehmen();
    RECT r{};
    GetWindowRect(Handle(), &r);
    const int mx = (r.left + r.right) / 2, my = (r.top + r.bottom) / 2;
    switch (detailsZeile_) {
        case kZeileStyle:
        case kZeileExStyle: {
            auto* editor = dynamic_cast<TformWindowStyleTavolex*>(FensterDesSatzes(L"TformWindowStyleTavolex"));
            if (!editor) return;
            editor->Modell.StyleVorgabe =
                static_cast<std::uint32_t>(common::GanzzahlLesen(Zelle(kZeileStyle)).value_or(0));
            editor->Modell.ExStyleVorgabe =
                static_cast<std::uint32_t>(common::GanzzahlLesen(Zelle(kZeileExStyle)).value_or(0));
            FensterZentrieren(Handle(), editor->Handle());
            editor->ShowModal();
            ZelleSetzen(kZeileStyle, std::to_wstring(static_cast<std::int32_t>(editor->Modell.StyleErgebnis)));
            ZelleSetzen(kZeileExStyle, std::to_wstring(static_cast<std::int32_t>(editor->Modell.ExStyleErgebnis)));
            break;
        }
        case kZeileItems: {
            MeldungsAnfrage a;
            a.Ueberschrift = L"Tools - FensterItems";
            a.Text = Zelle(kZeileItems);
            ToolsMeldungsFarben(a);
            a.MitOK = true;
            a.Breite = 300;
            a.Hoehe = 400;
            a.Links = mx - 150;
            a.Oben = my - 200;
            MeldungFragen(a);
            break;
        }
        case kZeileFensterform: {
            ShowWindow(Handle(), SW_HIDE);
            ui::DateiDialogAnfrage a;
            a.Titel = L"Tavolex II - Tools - Fensterform";
            a.Filter = {{L"Bitmaps (*.bmp)", L"*.bmp"}, {L"Alle Dateien (*.*)", L"*.*"}};
            a.Optionen = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
            const auto datei = ui::DateiDialogZeigen(a);
            Show();
            if (datei) ZelleSetzen(kZeileFensterform, datei->Pfad);
            break;
        }
        default: break;
    }
}

void TformToolsTavolex::butnNachrichtClick() {
    auto* sender = dynamic_cast<TformToolsNachricht*>(FensterDesSatzes(L"TformToolsNachricht"));
    if (!sender) return;
    FensterZentrieren(Handle(), sender->Handle());
    sender->ShowModal();
}

void TformToolsTavolex::butnSchliessenClick() {
    const HWND w = gAktuellesFenster;
    if (!w || !IsWindow(w)) return;
    if (EigenerProzess(w)) {
        // Closing one of our own windows from here would run its close path (or end the program) inside
        // this handler.
        ui::PlatformMessageBox(Handle(),
                               L"Dieses Fenster geh\u00F6rt zu Tavolex II und kann hier nicht geschlossen werden.",
                               kBoxTitel, MB_OK | MB_ICONINFORMATION);
        return;
    }
    const int a =
        Frage(Handle(), L"Das Fenster wird geschlossen, soll auch die zugeh\u00F6rige Anwendung geschlossen werden?",
              MB_YESNO);
    if (a == 0) return;
    FensterSchliessen(w, a == IDYES, true, 1000, 0);
}

// ---------------------------------------------------------------- window tree

void TformToolsTavolex::ClientBreiteSetzen(int breite) {
    RECT r{0, 0, breite, kHoehe};
    AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_EXSTYLE)));
    SetWindowPos(Handle(), nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(Control(L"butnFensterListe"), nullptr, TRUE);
}

void TformToolsTavolex::butnFensterListeClick() {
    RECT c{};
    GetClientRect(Handle(), &c);
    ClientBreiteSetzen(c.right >= kVolleBreite ? kLinksBreite : kVolleBreite);
}

void TformToolsTavolex::butnListeAktualisierenClick() {
    Verstecken();
    ShowWindow(Control(L"panlNichtGefunden"), SW_HIDE);
    ui::TreeView tree(Control(L"treeFensterListe"));
    tree.Clear();
    baum_.clear();
    baumKnoten_.clear();
    HWND bar = Control(L"pbarFensterListe");
    RECT t{};
    GetWindowRect(tree.Handle(), &t);
    MapWindowPoints(nullptr, GetParent(bar), reinterpret_cast<POINT*>(&t), 2);
    SetWindowPos(bar, HWND_TOP, (t.left + t.right) / 2 - 150, (t.top + t.bottom) / 2 - 10, 300, 20, SWP_SHOWWINDOW);
    SendMessageW(bar, PBM_SETRANGE32, 0, 100);
    SendMessageW(bar, PBM_SETPOS, 1, 0);
    UpdateWindow(Handle());
    UpdateWindow(bar);

    const auto liste = FensterListeDesThreads(bar);
    std::vector<ListenFenster> fenster;
    fenster.reserve(liste.size());
    for (const auto& e : liste)
        fenster.push_back({e.handle, e.daten[FD_Parent].Zahl, e.daten[FD_Handle].Text, e.daten[FD_Parent].Text,
                           e.daten[FD_Klasse].Text, e.daten[FD_Index].Text, e.daten[FD_Titel].Text});
    // A node is a step; the bar repaints on every change, so the steps of a few milliseconds go together.
    int offen = 0;
    std::uint64_t letzter = GetTickCount64();
    baum_ = FensterBaumBauen(fenster, [bar, &offen, &letzter] {
        ++offen;
        const std::uint64_t jetzt = GetTickCount64();
        if (jetzt - letzter < 15) return;
        letzter = jetzt;
        SendMessageW(bar, PBM_DELTAPOS, static_cast<WPARAM>(offen), 0);
        offen = 0;
    });
    if (offen > 0) SendMessageW(bar, PBM_DELTAPOS, static_cast<WPARAM>(offen), 0);
    tree.BeginUpdate();
    baumKnoten_.reserve(baum_.size());
    for (const BaumKnoten& k : baum_)
        baumKnoten_.push_back(
            tree.Add(k.eltern < 0 ? nullptr : baumKnoten_[static_cast<std::size_t>(k.eltern)], k.text));
    tree.EndUpdate();
    ShowWindow(bar, SW_HIDE);
}

void TformToolsTavolex::KnotenZeigen(HTREEITEM knoten) {
    ui::TreeView tree(Control(L"treeFensterListe"));
    RECT c{};
    GetClientRect(tree.Handle(), &c);
    HTREEITEM erster = tree.NodeAt({5, 5});
    HTREEITEM letzter = tree.NodeAt({5, c.bottom - 5});
    if (!letzter) letzter = tree.NodeAt({5, c.bottom - 23});
    const int i = tree.AbsoluteIndex(knoten);
    if (!erster || !letzter || i < tree.AbsoluteIndex(erster) || i > tree.AbsoluteIndex(letzter))
        tree.EnsureVisible(knoten);
}

void TformToolsTavolex::butnMarkierenClick() {
    ShowWindow(Control(L"panlNichtGefunden"), SW_HIDE);
    const std::int32_t aktuell = HandleAusFenster(gAktuellesFenster);
    const std::int32_t oben =
        ObersterVorfahr(aktuell, [](std::int32_t h) { return HandleAusFenster(ParentOderOwner(FensterAusHandle(h))); });
    const MarkierenErgebnis m = Markieren(baum_, aktuell, oben);
    ui::TreeView tree(Control(L"treeFensterListe"));
    if (m.treffer < 0) {
        HWND panel = Control(L"panlNichtGefunden");
        SetWindowPos(panel, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        return;
    }
    tree.BeginUpdate();
    for (int k : m.aufklappen) tree.ExpandAll(baumKnoten_[static_cast<std::size_t>(k)]);
    tree.Select(baumKnoten_[static_cast<std::size_t>(m.treffer)]);
    tree.EndUpdate();
    KnotenZeigen(baumKnoten_[static_cast<std::size_t>(m.treffer)]);
    SetFocus(tree.Handle());
}

void TformToolsTavolex::butnNichtGefundenOkClick() { ShowWindow(Control(L"panlNichtGefunden"), SW_HIDE); }

void TformToolsTavolex::butnSuchenClick() {
    RECT r{};
    GetWindowRect(Handle(), &r);
    MeldungsAnfrage a;
    a.Ueberschrift = L"Tavolex II - Tools - Suchen";
    ToolsMeldungsFarben(a);
    a.Text = L"Geben Sie eine Zeichenfolge ein.\r\nEs wird ab der aktuellen Position, nach unten gesucht.";
    a.EingabeVorgabe = Suchtext;
    a.MitAbbrechen = a.MitOK = a.MitEingabe = true;
    a.Breite = 300;
    a.Hoehe = 200;
    a.Links = (r.left + r.right) / 2 - 150;
    a.Oben = (r.top + r.bottom) / 2 - 200;
    const MeldungsErgebnis e = MeldungFragen(a);
    if (e.Antwort == L"Abbrechen") return;
    Suchtext = e.Eingabe;
    if (Suchtext.empty()) return;
    ShowWindow(Control(L"panlNichtGefunden"), SW_HIDE);
    const int treffer = BaumSuchen(baum_, Suchtext, Suchposition);
    if (treffer < 0) return;
    ui::TreeView tree(Control(L"treeFensterListe"));
    HTREEITEM knoten = baumKnoten_[static_cast<std::size_t>(treffer)];
    tree.BeginUpdate();
    tree.ExpandAll(knoten);
    tree.Select(knoten);
    tree.EndUpdate();
    KnotenZeigen(knoten);
    SetFocus(tree.Handle());
}

bool TformToolsTavolex::FensterListeSpeichern(const std::wstring& datei) const {
    const std::wstring text = BaumAlsText(baum_);
    const int n =
        WideCharToMultiByte(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(std::max(0, n)), '\0');
    if (n > 0)
        WideCharToMultiByte(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(), n, nullptr, nullptr);
    HANDLE h = CreateFileW(datei.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    DWORD geschrieben = 0;
    const BOOL ok =
        bytes.empty() || WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &geschrieben, nullptr);
    CloseHandle(h);
    return ok && geschrieben == bytes.size();
}

void TformToolsTavolex::butnAlsTXTClick() {
    ui::DateiDialogAnfrage a;
    a.Speichern = true;
    a.Titel = L"Tavolex - Tools: Fensterliste speichern";
    a.Filter = {{L"Textdatei", L"*.txt"}};
    a.StandardEndung = L"txt";
    a.Ordner = Prg().Dirs.Programm;
    a.Optionen = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
    ShowWindow(Handle(), SW_HIDE);
    const auto datei = ui::DateiDialogZeigen(a);
    Show();
    if (datei) FensterListeSpeichern(datei->Pfad);
}

void TformToolsTavolex::treeFensterListeClick(HTREEITEM knoten) {
    if (!knoten) return;
    const HWND w = FensterAusHandle(KnotenHandle(ui::TreeView(Control(L"treeFensterListe")).Text(knoten)));
    gAktuellesFenster = w;
    FensterDatenAnzeigen(w, true, false, true);
}

std::vector<std::wstring> TformToolsTavolex::BaumTexte() const {
    ui::TreeView tree(Control(L"treeFensterListe"));
    std::vector<std::wstring> texte;
    for (HTREEITEM k : tree.Nodes()) texte.push_back(tree.Text(k));
    return texte;
}

std::wstring TformToolsTavolex::AusgewaehlterKnoten() const {
    ui::TreeView tree(Control(L"treeFensterListe"));
    return tree.Text(tree.Selected());
}

// ---------------------------------------------------------------- messages

void TformToolsTavolex::ControlCommand(const std::wstring& name, int code) {
    if (name == L"editWert") {
        if (code == EN_KILLFOCUS) WertEditorUebernehmen();
        return;
    }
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
            GetCursorPos(&p);
            ScreenToClient(header->hwndFrom, &p);
            HTREEITEM k = tree.NodeAt(p);
            if (!k) k = tree.Selected();
            if (k) tree.Select(k);
            treeFensterListeClick(k);
            return true;
        }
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
            case WM_LBUTTONDBLCLK: butnFensterSuchenMouseDown(false); break;
            case WM_RBUTTONDOWN:
                butnFensterSuchenMouseDown(true);
                // The button captures only the left button itself.
                SetCapture(Control(L"butnFensterSuchen"));
                return true;
            case WM_LBUTTONUP: ToolsMaustasteLosgelassen(); break;
            case WM_RBUTTONUP:
                if (GetCapture() == Control(L"butnFensterSuchen")) ReleaseCapture();
                return true;
            default: break;
        }
        return false;
    }
    if (name == L"butnRahmen") {
        if (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK) butnRahmenMouseDown();
        if (msg == WM_LBUTTONUP) butnRahmenMouseUp();
    }
    return false;
}

bool TformToolsTavolex::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (msg == WM_NCHITTEST) {
        result = NCHitTestBehandeln(*this, wp, lp);
        return true;
    }
    return false;
}

}  // namespace tx::shell
