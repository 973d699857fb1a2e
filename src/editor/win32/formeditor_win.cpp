/*
 * Builds the macro editor's main window and carries each user action to the editor objects and
 * back to the screen. FormCreate sets up the parts in a fixed order: text control, MakroEditor,
 * operations, palette, splitters, menus and layout. Menu actions run through wrappers that end in
 * Anzeigen, which compares the editor's state with what was last shown and renews tabs, recent
 * items and marks where they differ. Work that has to wait for the running handler is posted as a
 * window message and done in HandleMessage. The destructor takes the objects down again before the
 * controls they use.
 */
#include "editor/win32/formeditor_win.h"
#include "editor/win32/formeditor_masse_win.h"

#include <commctrl.h>
#include <windowsx.h>

#include "common/zwischenablage_text_win.h"
#include "editor/parameter_hinweise.h"
#include "memo/model/makro_memo.h"
#include "panels/beschreibung/panel_einstellungen.h"
#include "common/uhr.h"
#include "panels/rahmen/win32/panel_dienste_win.h"
#include "panels/rahmen/win32/panel_fabrik_win.h"
#include "ui/datei_dialog_win.h"
#include "ui/message_box_win.h"
#include "ui/tooltip_win.h"

namespace tx::editor {

namespace {

using ui::AnchorAll;
using ui::AnchorBottom;
using ui::AnchorLeft;
using ui::AnchorRight;
using ui::AnchorTop;
using ui::AnchorTopLeft;
using ui::Kind;
using ui::ModAlt;
using ui::ModCtrl;

// Width of the design only. The control table and the first creation use it; Anordnen works with
// the real client size.
constexpr int kBreite = 1000;
constexpr int kStatusHoehe = 35, kMenueHoehe = 30, kTabHoehe = 25;
// The window's own messages: the text takes the focus once activation is done; the menu bar is built
// anew once the menu command that changed the recent items has returned.
constexpr UINT kFokusNehmen = WM_APP + 40;
// Posted by Anzeigen under the flag menueNeu_, so that several changes in a row lead to one
// rebuild.
constexpr UINT kMenueNeu = WM_APP + 41;
// Another macro came to the front (opened, new, restored): its position marks once the operation is done.
constexpr UINT kMarkenLaden = WM_APP + 42;

// Starting sizes; the height of the details changes once the user drags the splitter below them.
constexpr int kDetailsHoehe = 350, kSplitter = 5;
constexpr int kEinrastAbstand = 10;  // moved this near to an edge of the work area, the window snaps to it
constexpr COLORREF kNavy = RGB(0, 0, 128);

// The parts are placed by Anordnen from the splitters' positions.
const ui::ControlSpec kControls[] = {
    {Kind::Panel, L"panlMakro", {0, 0, kBreite, kHoehe}},
    {Kind::Panel, L"panlBefehlsauswahl", {0, 0, kAuswahlBreite, kHoehe}, L"", AnchorTopLeft, L"panlMakro"},
    {Kind::Panel,
     L"panlHauptBereich",
     {kAuswahlBreite + kSplitter, 0, kBreite - kAuswahlBreite - kSplitter, kHoehe},
     L"",
     AnchorTopLeft,
     L"panlMakro"},
    {Kind::Panel, L"panlBefehlsDetails", {0, 0, kBreite, kDetailsHoehe}, L"", AnchorTopLeft, L"panlHauptBereich"},
    {Kind::Panel,
     L"panlEditor",
     {0, kDetailsHoehe + kSplitter, kBreite, kHoehe - kStatusHoehe},
     L"",
     AnchorTopLeft,
     L"panlHauptBereich"},
    {Kind::Panel, L"panlEditorMenu", {0, 0, kBreite, kMenueHoehe}, L"", AnchorTopLeft, L"panlEditor"},
    // A fixed list of 20 rows (CBS_DROPDOWN with CBS_SIMPLE is CBS_DROPDOWNLIST).
    {Kind::ComboBox,
     L"cmbxPositionsmarken",
     {4, 4, 230, 20 * 16 + 24},
     L"",
     AnchorTopLeft,
     L"panlEditorMenu",
     CBS_SIMPLE},
    {Kind::Button, L"imgeTestAusEditor", {242, 3, 24, 24}, L"", AnchorTopLeft, L"panlEditorMenu", BS_BITMAP},
    {Kind::Button,
     L"butnMarkierungenEntfernen",
     {276, 3, 190, 24},
     L"Alle Hervorhebungen entfernen",
     AnchorTopLeft,
     L"panlEditorMenu"},
    {Kind::CheckBox, L"chbxEditorDragDrop", {476, 6, 100, 18}, L"Drag && Drop", AnchorTopLeft, L"panlEditorMenu"},
    {Kind::CheckBox,
     L"chbxDetailsSofortAnzeigen",
     {586, 6, 220, 18},
     L"Befehlsdetails sofort anzeigen",
     AnchorTopLeft,
     L"panlEditorMenu"},
    {Kind::Panel,
     L"panlStatus",
     {0, kHoehe - kStatusHoehe, kBreite, kStatusHoehe},
     L"",
     AnchorTopLeft,
     L"panlHauptBereich"},
    {Kind::Label, L"lablSpeicherStatus", {10, 10, 150, 18}, L"ungespeichert", AnchorTopLeft, L"panlStatus"},
    {Kind::Label, L"lablEditorMarkierung", {180, 10, 400, 18}, L"0 Zeilen markiert", AnchorTopLeft, L"panlStatus"},
};

ui::FormStyle Stil() {
    ui::FormStyle s;
    s.clientWidth = kBreite;
    s.clientHeight = kHoehe;
    // WS_CLIPCHILDREN keeps the window from painting over its child controls, which would flicker
    // while the splitters move.
    s.style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    // No owner: the editor has a taskbar button of its own.
    s.exStyle = WS_EX_APPWINDOW;
    return s;
}

// The label of the saved state shows a hand over it: a click saves.
LRESULT HandZeiger(const ui::ProcMessage& m) {
    if (m.msg == WM_SETCURSOR) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        // TRUE ends the handling of the message. Passed on, it would let the default procedure set
        // its own cursor again.
        return TRUE;
    }
    return m.CallNext();
}

// The picture of the test-run button: a green triangle pointing right on the button face.
HBITMAP Wiedergabebild() {
    constexpr int n = 16;
    common::WindowDC bildschirm(nullptr);
    // Made from the screen's device context: a fresh memory context holds a monochrome bitmap, and
    // a bitmap compatible with that would have no colours.
    HBITMAP bild = CreateCompatibleBitmap(bildschirm.Get(), n, n);
    common::UniqueDC dc(CreateCompatibleDC(bildschirm.Get()));
    {
        // The inner block takes the bitmap out of the memory context before it is handed on. The
        // guards end in reverse order, so pen and brush are deselected before their owners delete
        // them.
        common::SelectGuard alt(dc.Get(), bild);
        RECT r{0, 0, n, n};
        FillRect(dc.Get(), &r, GetSysColorBrush(COLOR_BTNFACE));
        common::UniqueBrush gruen(CreateSolidBrush(RGB(0, 150, 0)));
        common::UniquePen rand(CreatePen(PS_SOLID, 1, RGB(0, 90, 0)));
        common::SelectGuard pinsel(dc.Get(), gruen.Get());
        common::SelectGuard stift(dc.Get(), rand.Get());
        const POINT ecken[] = {{3, 1}, {13, 7}, {3, 14}};
        Polygon(dc.Get(), ecken, 3);
    }
    // The caller owns the bitmap; FormCreate gives it to testBild_.
    return bild;
}

}  // namespace

// Only stores the services and the program; the controls and the editor objects come into being in
// FormCreate.
TformEditorTavolex::TformEditorTavolex(EditorDienste dienste, EditorProgramm& programm)
    : ui::Form(L"TformEditorTavolex", L"Tavolex II - Editor", Stil(), kControls),
      dienste_(std::move(dienste)),
      programm_(programm) {}

// Takes the window's objects down in the order their dependencies demand, and by hand instead of
// leaving it to the order of the members.
TformEditorTavolex::~TformEditorTavolex() {
    find_.CloseDialog();
    // The kept panels ask this window's host: they go first.
    panels::PanelsZerstoeren();
    lader_.reset();
    host_.reset();
    bereich_.reset();
    // The documents go before the text control that shows them.
    ops_.reset();
    editor_.reset();
    if (tooltip_) DestroyWindow(tooltip_);
    // The image list and the copied bitmaps are bare handles that no member frees, so they are
    // deleted here.
    if (bilder_) ImageList_Destroy(bilder_);
    for (HBITMAP b : bildKopien_)
        if (b) DeleteObject(b);
}

// Makes a menu action from a call on the editor, with a refresh of the window after it. The action
// can be copied, which lets the pop-up menu and the menu bar share it. editor_ is tested at each
// run.
std::function<void()> TformEditorTavolex::Aktion(std::function<void(MakroEditor&)> tun) {
    return [this, tun = std::move(tun)] {
        if (!editor_) return;
        tun(*editor_);
        Anzeigen();
    };
}

// Fills in the services the caller left empty with this window's own dialogs and messages. It must
// run before MakroEditor is built, because dienste_ is handed to it then.
void TformEditorTavolex::DiensteErgaenzen() {
    if (!dienste_.OeffnenDialog)
        dienste_.OeffnenDialog = [this](const std::wstring& vorgabe) { return DateiDialog(false, vorgabe); };
    if (!dienste_.SpeichernDialog)
        dienste_.SpeichernDialog = [this](const std::wstring& vorgabe) { return DateiDialog(true, vorgabe); };
    if (!dienste_.Hinweis)
        dienste_.Hinweis = [this](const std::wstring& text) {
            ui::PlatformMessageBox(Handle(), text, L"Tavolex II", MB_OK);
        };
    if (!dienste_.FensterSichtbar) dienste_.FensterSichtbar = [this] { return Visible(); };
    if (!dienste_.FensterSchliessen) dienste_.FensterSchliessen = [this] { ui::FormularSchliessen(*this); };
    // These two are set in any case, even over a given one: they are how the editor tells this
    // window to redraw its state and its marks.
    dienste_.StatusGeaendert = [this] { Anzeigen(); };
    dienste_.PositionsmarkenGeaendert = [this] { PositionsmarkenAnzeigen(); };
}

// The short form for macros, with the title that fits opening or saving.
std::optional<std::wstring> TformEditorTavolex::DateiDialog(bool speichern, const std::wstring& vorgabe) {
    return DateiDialog(speichern, vorgabe, speichern ? L"Makro speichern" : L"Makro \u00F6ffnen", true);
}

// Asks for one file and gives its path, or nothing when the dialog yields no choice. With makro
// set, the kx2 filter stands first and kx2 is the default extension; without it only the filter
// for all files is offered.
std::optional<std::wstring> TformEditorTavolex::DateiDialog(bool speichern, const std::wstring& vorgabe,
                                                            const std::wstring& titel, bool makro) {
    ui::DateiDialogAnfrage a;
    a.Besitzer = Handle();
    a.Speichern = speichern;
    a.Titel = titel;
    if (makro) a.Filter.push_back({L"Tavolex_II Makros (*.kx2)", L"*.kx2"});
    a.Filter.push_back({L"Alle Dateien (*.*)", L"*.*"});
    if (makro) a.StandardEndung = L"kx2";
    a.Name = vorgabe;
    // OFN_NOCHANGEDIR keeps the dialog from leaving the program in another current directory,
    // which would change the meaning of relative paths. Saving asks before overwriting; opening
    // demands an existing file.
    a.Optionen = OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_EXPLORER |
                 (speichern ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    const auto gewaehlt = ui::DateiDialogZeigen(a);
    if (!gewaehlt) return std::nullopt;
    return gewaehlt->Pfad;
}

// Sets up the whole window once. The order matters: the services are complete and the text control
// exists before the editor is built on them, and the menus come when the operations are there. The
// layout follows last, when all parts can be placed.
void TformEditorTavolex::FormCreate() {
    DiensteErgaenzen();
    MemoEinrichten();
    HWND panel = Control(L"panlEditor");
    // Position and size are provisional, as Anordnen at the end places both the text and the tabs.
    memo_.Create(panel, 0, kMenueHoehe + kTabHoehe, kBreite, kHoehe - kStatusHoehe - kMenueHoehe - kTabHoehe);
    tabs_.Create(panel, 0, kMenueHoehe, kBreite, kTabHoehe);
    tabs_.SelectedColour = 16432824;
    // A tab shows the file-name part of its caption after the first "_", and four blanks.
    tabs_.DisplayText = [](const std::wstring& caption) {
        // The caption "3_C:\Makros\a_b.kx2" first loses "3_" and then the folder, which leaves
        // "a_b.kx2". Only the first "_" counts, so those in the file name survive. Without any "_"
        // the cut starts at 0.
        std::wstring rest = caption.substr(caption.find(L'_') == std::wstring::npos ? 0 : caption.find(L'_') + 1);
        const size_t trenner = rest.find_last_of(L"\\/");
        if (trenner != std::wstring::npos) rest = rest.substr(trenner + 1);
        return rest + L"    ";
    };
    tabs_.OnMouseDown = [this](int tab, ui::TabButton b) { TabGedrueckt(tab, b); };
    tabs_.OnMouseUp = [this](int tab, ui::TabButton b, POINT p) { TabLosgelassen(tab, b, p); };

    editor_ = std::make_unique<MakroEditor>(memo_, &styler_, dienste_, programm_);
    OperationenEinrichten();
    PaletteEinrichten();
    SplitterEinrichten();

    testBild_.Reset(Wiedergabebild());
    HWND knopf = Control(L"imgeTestAusEditor");
    // The button only refers to the bitmap, so testBild_ keeps it for as long as the window lives.
    SendMessageW(knopf, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(testBild_.Get()));
    tooltip_ = ui::TooltipCreate(Handle());
    ui::TooltipAddTool(tooltip_, Handle(), knopf, L"Dieses Makro wiedergeben");
    SetFont(L"lablSpeicherStatus", statusFont_.Handle());
    // A static control shows the default arrow; its procedure is replaced to change that.
    // HandZeiger needs no window data, hence the null.
    ui::ReplaceProc(Control(L"lablSpeicherStatus"), HandZeiger, nullptr);

    BilderErstellen();
    find_.QuellMemo = &memo_;
    find_.NotFoundMessage = L"Suche beendet. Kein Treffer.";
    // A hit inside folded blocks: they unfold, so that the hit is seen.
    find_.OnFindText = [this] {
        const int zeile = memo_.SelStartY();
        std::vector<int> zu;
        for (int s = 0; s < zeile; ++s)
            if (memo_.IsRegionStart(s) && !memo_.IsExpanded(s) && memo_.GetRegionEnd(s) >= zeile) zu.push_back(s);
        if (zu.empty()) return;
        memo_.SetExpandedLines(zu, true);
        // Unfolding moves the rows below, so the caret has to be brought into view again.
        memo_.ScrollCaretIntoView();
        memo_.Invalidate();
    };
    MenuesAufbauen();
    // Top left of the screen, as large as the work area.
    RECT arbeit{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &arbeit, 0);
    SetWindowPos(Handle(), nullptr, arbeit.left, arbeit.top, arbeit.right - arbeit.left, arbeit.bottom - arbeit.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // Called outright as well: WM_SIZE reports real changes of size only, and the parts need their
    // places in any case.
    Anordnen();
    editor_->PositionsmarkenLaden();
    Anzeigen();
}

// Sets the text control's look and events before its window and the editor exist. That is why the
// handlers test editor_ when they run.
void TformEditorTavolex::MemoEinrichten() {
    memo::MakroMemoEinrichten(memo_, styler_, false);
    styler_.HintParameter.Parameters = ParameterHinweise();
    memo_.OnKeyUp = [this](int&, unsigned) {
        if (editor_) editor_->EditorStatusAktualisieren();
    };
    memo_.OnMouseUp = [this](memo::TMouseButton, unsigned, int, int) {
        if (editor_) editor_->EditorStatusAktualisieren();
    };
    // Key, mouse and selection all lead to the same status update, so the count of selected lines
    // follows however the selection changed.
    memo_.OnSelectionChange = [this] {
        if (editor_) editor_->EditorStatusAktualisieren();
    };
    memo_.OnActiveLineChange = [this](int zeile) { AktiveZeileGeaendert(zeile); };
    memo_.KontextMenue = [this](POINT p) {
        popupEditor_.ShowAt(Handle(), p);
        UndoKeysFrei();
    };
    memo_.OnMouseMove = [this](unsigned, int, int) {
        // The text takes the focus back from the palette (which takes it on mouse enter).
        if (GetFocus() == palette_.Handle()) memo_.SetFocus();
    };
}

// Builds all menus once. The text's pop-up menu must be complete before its entries are copied
// into the menu bar, and shortcuts are registered at the end, when each entry exists.
void TformEditorTavolex::MenuesAufbauen() {
    ui::PopupMenu& makro = mainMenu_.AddSubmenu(L"itemMainMakro", L"Makro");
    makro.Add(L"itemMainMakroNeu", L"Neu", Aktion([](MakroEditor& e) { e.MakroNeu(L"", L""); }), 'N', ModCtrl);
    makro.Add(L"itemMainMakroOeffnen", L"\u00D6ffnen", Aktion([](MakroEditor& e) { e.Oeffnen(); }), 'O', ModCtrl);
    ui::PopupMenu& zuletzt = makro.AddSubmenu(L"itemMainMakroZuletzt", L"Zuletzt bearbeitet");
    // Ten places are made in advance and stay hidden until Anzeigen fills them. The names count
    // from 1 to 10 while the index handed to the editor runs from 0 to 9.
    for (int i = 0; i < 10; ++i) {
        zuletzt
            .Add(L"itemMainMakroZuletzt_" + std::to_wstring(i + 1), L"",
                 Aktion([i](MakroEditor& e) { e.ZuletztGewaehlt(i); }))
            .visible = false;
    }
    makro.Add(L"itemMainMakroSicherungLaden", L"Automatische Sicherung laden",
              Aktion([](MakroEditor& e) { e.SicherungLaden(); }));
    makro.Add(L"itemMainMakroSchnelleAufnahme", L"Schnelle Aufnahme laden", Aktion([](MakroEditor& e) {
                  // Without a path for the quick recording the entry does nothing.
                  if (!e.Dienste().SchnelleAufnahmeDatei.empty())
                      e.MakroLaden(e.Dienste().SchnelleAufnahmeDatei, L"Schnelle Aufnahme");
              }));
    makro.AddSeparator();
    makro.Add(L"itemMainMakroSpeichern", L"Speichern", Aktion([](MakroEditor& e) { e.Speichern(); }), 'S', ModCtrl);
    makro.Add(L"itemMainMakroSpeichernUnter", L"Speichern unter", Aktion([](MakroEditor& e) { e.SpeichernUnter(); }));
    makro.Add(L"itemMainMakroAllesSpeichern", L"Alles speichern", Aktion([](MakroEditor& e) { e.AllesSpeichern(); }));
    makro.AddSeparator();
    makro.Add(L"itemMainMakroSchliessen", L"Schlie\u00DFen", Aktion([](MakroEditor& e) { e.MakroSchliessen(); }));
    makro.Add(L"itemMainMakroAlleAnderenSchliessen", L"Alle anderen Makros schlie\u00DFen",
              Aktion([](MakroEditor& e) { e.AlleAnderenSchliessen(); }));
    makro.Add(L"itemMainMakroAllesSchliessen", L"Alles schlie\u00DFen",
              Aktion([](MakroEditor& e) { e.AllesSchliessen(); }));
    makro.AddSeparator();
    makro.Add(L"itemMainMakroTest", L"Testen", Aktion([](MakroEditor& e) { e.Testen(); }), 'T', ModCtrl);
    makro.AddSeparator();
    makro.Add(L"itemMainMakroEditorSchliessen", L"Editor schlie\u00DFen", [this] { ui::FormularSchliessen(*this); });

    OperationenMenue();
    popupEditor_.Add(L"itemRueckgaengig", L"R\u00FCckg\u00E4ngig", Aktion([](MakroEditor& e) { e.Rueckgaengig(); }),
                     'Z', ModCtrl);
    // Redo uses the same key as undo with Alt added.
    popupEditor_.Add(L"itemWiederherstellen", L"Wiederherstellen", Aktion([](MakroEditor& e) { e.Wiederherstellen(); }),
                     'Z', ModCtrl | ModAlt);
    popupEditor_.AddSeparator();
    popupEditor_.Add(
        L"itemSuchen", L"Suchen", [this] { find_.Execute(); }, 'F', ModCtrl);
    popupEditor_.Add(L"itemAktualisieren", L"Aktualisieren", Aktion([](MakroEditor& e) { e.EditorAktualisieren(); }),
                     VK_F5);
    ui::PopupMenu& d = popupEditor_.AddSubmenu(L"itemFehlersuche", L"Fehlersuche (Debugging)");
    d.Add(L"itemHaltepunktUmschalten", L"Haltepunkt umschalten",
          OpAktion([](EditorOperationen& o) { o.HaltepunktUmschalten(); }));
    d.Add(L"itemAlleHaltepunkteLoeschen", L"Alle Haltepunkte l\u00F6schen",
          OpAktion([](EditorOperationen& o) { o.AlleHaltepunkteLoeschen(); }));
    AnsichtsMenue();
    // Brings the pop-up menu's entries up to date before they are copied below; later the same two
    // calls run each time a menu opens.
    popupEditorPopup();
    UndoKeysFrei();
    // "Bearbeiten" offers the pop-up menu's entries without their shortcuts.
    ui::PopupMenu& bearbeiten = mainMenu_.AddSubmenu(L"itemMainBearbeiten", L"Bearbeiten");
    // The copy is made once and goes one level deep. Actions and pictures are taken over, so an
    // entry added to the pop-up menu after this point would be missing in the bar. The prefix
    // itemMain keeps the names of the two menus apart.
    for (const auto& item : popupEditor_.Items()) {
        if (item->separator) {
            bearbeiten.AddSeparator();
            continue;
        }
        if (item->sub) {
            ui::PopupMenu& sub = bearbeiten.AddSubmenu(L"itemMain" + item->name, item->caption);
            for (const auto& unter : item->sub->Items()) {
                if (unter->separator)
                    sub.AddSeparator();
                else
                    sub.Add(L"itemMain" + unter->name, unter->caption, unter->action).bitmap = unter->bitmap;
            }
            continue;
        }
        bearbeiten.Add(L"itemMain" + item->name, item->caption, item->action).bitmap = item->bitmap;
    }

    // The entry is there even when nobody has set DesignerOeffnen; clicking it then has no effect.
    mainMenu_.Add(L"itemMainMeldungsDesigner", L"MeldungsDesigner", [this] {
        if (DesignerOeffnen) DesignerOeffnen();
    });

    popupMakros_.Add(L"itemMakroSchliessen", L"Dieses Makro schlie\u00DFen",
                     Aktion([](MakroEditor& e) { e.MakroSchliessen(); }));
    popupMakros_.Add(L"itemAlleAnderenSchliessen", L"Alle anderen Makros schlie\u00DFen",
                     Aktion([](MakroEditor& e) { e.AlleAnderenSchliessen(); }));
    popupMakros_.Add(L"itemKopieErstellen", L"Kopie dieses Makros erstellen",
                     Aktion([](MakroEditor& e) { e.KopieErstellen(); }));

    SetMenuBar(mainMenu_);
    // The main menu's keys whenever the window is active; the text's only while it has the focus (a
    // field of a panel keeps its own Del and Ctrl+Z).
    mainMenu_.RegisterShortcuts(*this);
    popupEditor_.RegisterShortcuts(*this, memo_.Handle());
}

// Places all parts from the client size and three stored measures: palette width, details height
// and status height. With 1000 by 700 and 264, 350 and 35, the right side is 731 wide, the editor
// panel starts at 355 and is 305 high, and the text gets 250 of that below menu and tabs.
void TformEditorTavolex::Anordnen() {
    RECT c{};
    GetClientRect(Handle(), &c);
    const int breite = c.right, hoehe = c.bottom;
    auto platz = [this](const wchar_t* name, int x, int y, int w, int h) {
        // A missing control is skipped and a negative size becomes 0, so a very small window does
        // no harm to the layout.
        if (HWND f = Control(name)) MoveWindow(f, x, y, std::max(0, w), std::max(0, h), TRUE);
    };
    platz(L"panlMakro", 0, 0, breite, hoehe);
    // Only the placed width is limited. auswahlBreite_ keeps the wished one, so the palette gets
    // it back when the window grows again.
    const int links = std::clamp(auswahlBreite_, 0, std::max(0, breite - kSplitter));
    platz(L"panlBefehlsauswahl", 0, 0, links, hoehe);
    // The handles are tested because WM_SIZE can arrive while FormCreate has not yet made all the
    // parts.
    if (palette_.Handle()) MoveWindow(palette_.Handle(), 0, 0, links, hoehe, TRUE);
    if (splitter1_.Handle()) splitter1_.Place(links, 0, kSplitter, hoehe);
    const int rechts = std::max(0, breite - links - kSplitter);
    platz(L"panlHauptBereich", links + kSplitter, 0, rechts, hoehe);
    const int status = std::clamp(statusHoehe_, 0, hoehe);
    // The status bar is served first and the details give way. At a height of 300 with a status of
    // 35, the details shrink from 350 to 255 and the editor panel is left with 0.
    const int details = std::clamp(detailsHoehe_, 0, std::max(0, hoehe - status - 2 * kSplitter));
    platz(L"panlBefehlsDetails", 0, 0, rechts, details);
    if (splitter2_.Handle()) splitter2_.Place(0, details, rechts, kSplitter);
    const int editorOben = details + kSplitter;
    const int editorHoehe = std::max(0, hoehe - editorOben - kSplitter - status);
    platz(L"panlEditor", 0, editorOben, rechts, editorHoehe);
    if (splitter3_.Handle()) splitter3_.Place(0, editorOben + editorHoehe, rechts, kSplitter);
    platz(L"panlStatus", 0, hoehe - status, rechts, status);
    platz(L"panlEditorMenu", 0, 0, rechts, kMenueHoehe);
    if (tabs_.Handle()) MoveWindow(tabs_.Handle(), 0, kMenueHoehe, rechts, kTabHoehe, TRUE);
    if (memo_.Handle())
        MoveWindow(memo_.Handle(), 0, kMenueHoehe + kTabHoehe, rechts,
                   std::max(0, editorHoehe - kMenueHoehe - kTabHoehe), TRUE);
    // A panel that is shown has to fit itself to the new details area, because moving the area
    // alone does not do it.
    if (bereich_ && bereich_->AktuellesPanel()) bereich_->AktuellesPanel()->Einpassen();
}

// Creates the three splitters. Each one only stores the new measure and calls Anordnen, which then
// moves the splitter and all that depends on it.
void TformEditorTavolex::SplitterEinrichten() {
    splitter1_.Create(Control(L"panlMakro"), kAuswahlBreite, 0, kSplitter, kHoehe, kNavy, true);
    splitter1_.OnMoved = [this](int x) {
        auswahlBreite_ = x;
        Anordnen();
    };
    // The two lower splitters lie in the main area and not in the window, so their positions count
    // from that area's top.
    HWND haupt = Control(L"panlHauptBereich");
    splitter2_.Create(haupt, 0, kDetailsHoehe, kBreite, kSplitter, kNavy, false);
    splitter2_.MinBefore = 150;
    splitter2_.OnMoved = [this](int y) {
        detailsHoehe_ = y;
        Anordnen();
    };
    splitter3_.Create(haupt, 0, kHoehe - kStatusHoehe - kSplitter, kBreite, kSplitter, kNavy, false);
    splitter3_.MinAfter = 35;
    splitter3_.OnMoved = [this, haupt](int y) {
        RECT r{};
        GetClientRect(haupt, &r);
        // The status height is measured from the bottom: in an area 700 high, a splitter moved to
        // 660 gives 700 - 660 - 5 = 35.
        statusHoehe_ = r.bottom - y - kSplitter;
        Anordnen();
    };
}

// Carries the editor's state to title, labels, tabs and recent items. It is called after nearly
// each action, so the costlier parts are renewed only when they differ from what was last shown.
// Without an editor or a window it does nothing.
void TformEditorTavolex::Anzeigen() {
    if (!editor_ || !Handle()) return;
    MakroEditor& e = *editor_;
    SetWindowTextW(Handle(), e.Caption().c_str());
    SetText(L"lablSpeicherStatus", e.SpeicherStatus());
    // The label's colour can change while its text stays the same, so it is always repainted.
    InvalidateRect(Control(L"lablSpeicherStatus"), nullptr, TRUE);
    SetText(L"lablEditorMarkierung", e.MarkierungsText());
    if (tabs_.Tabs() != e.Tabs() || tabs_.Active() != e.AktiverTab()) tabs_.SetTabs(e.Tabs(), e.AktiverTab());
    // The new index is stored first and the marks are loaded later by message, so further calls in
    // the meantime post nothing more.
    if (e.AktuellerMakroIndex() != gezeigterMakro_) {
        gezeigterMakro_ = e.AktuellerMakroIndex();
        PostMessageW(Handle(), kMarkenLaden, 0, 0);
    }
    if (e.Zuletzt() != gezeigteZuletzt_) {
        gezeigteZuletzt_ = e.Zuletzt();
        for (int i = 0; i < 10; ++i) {
            const std::wstring name = L"itemMainMakroZuletzt_" + std::to_wstring(i + 1);
            mainMenu_.SetCaption(name, gezeigteZuletzt_[i]);
            // An empty place in the list hides its entry.
            mainMenu_.SetVisible(name, !gezeigteZuletzt_[i].empty());
        }
        // Captions and visibility show once the bar is built anew, after the running command.
        if (!menueNeu_) {
            menueNeu_ = true;
            PostMessageW(Handle(), kMenueNeu, 0, 0);
        }
        // Reached only when the list has changed, so the receiver is not called at each refresh.
        if (ZuletztGeaendert) ZuletztGeaendert(ZuletztPfade());
    }
}

// Takes over the stored paths of the recent macros and shows them without reporting them as a
// change. It needs the editor, so a call before FormCreate has no effect.
void TformEditorTavolex::ZuletztSetzen(const std::array<std::wstring, 10>& pfade) {
    if (!editor_) return;
    ZuletztListe& liste = editor_->Zuletzt();
    // The editor's list holds menu texts, not bare paths: the first path "C:\a.kx2" becomes "&1
    // C:\a.kx2", where the ampersand marks the access key. Empty paths stay empty, so their
    // entries stay hidden.
    for (int i = 0; i < 10; ++i) liste[i] = pfade[i].empty() ? L"" : L"&" + std::to_wstring(i + 1) + L" " + pfade[i];
    gezeigteZuletzt_ = {};
    gezeigteZuletzt_[0] = L"-";  // differs from every list: the menu follows
    // The callback is set aside while Anzeigen runs, because it would otherwise report back the
    // very list that was just handed in.
    auto melden = std::move(ZuletztGeaendert);
    Anzeigen();
    ZuletztGeaendert = std::move(melden);
}

// The way back from ZuletztSetzen: the bare path is taken out of each menu text. Without an editor
// all ten are empty.
std::array<std::wstring, 10> TformEditorTavolex::ZuletztPfade() const {
    std::array<std::wstring, 10> pfade;
    if (!editor_) return pfade;
    for (int i = 0; i < 10; ++i) pfade[i] = ZuletztPfad(editor_->Zuletzt()[i]);
    return pfade;
}

// Fills the list of position marks anew only when the entries have changed, and puts it back on
// its first row in any case.
void TformEditorTavolex::PositionsmarkenAnzeigen() {
    HWND box = Control(L"cmbxPositionsmarken");
    if (!box || !editor_) return;
    const auto& eintraege = editor_->PositionsmarkenEintraege();
    if (eintraege != gezeigteMarken_) {
        gezeigteMarken_ = eintraege;
        // Redrawing is off while the rows are exchanged, so the box does not flicker with each
        // added string.
        SendMessageW(box, WM_SETREDRAW, FALSE, 0);
        SendMessageW(box, CB_RESETCONTENT, 0, 0);
        for (const auto& e : eintraege) SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(e.c_str()));
        SendMessageW(box, WM_SETREDRAW, TRUE, 0);
    }
    SendMessageW(box, CB_SETCURSEL, 0, 0);
}

// Follows the caret: the box shows the mark of the active line, and the command's details are
// loaded if the check box asks for it. Nothing happens while the window is hidden.
void TformEditorTavolex::AktiveZeileGeaendert(int zeile) {
    if (!editor_ || !Visible()) return;
    HWND box = Control(L"cmbxPositionsmarken");
    const std::wstring name = editor_->PositionsmarkeAnZeile(zeile);
    int eintrag = 0;
    if (!name.empty()) {
        const LRESULT gefunden =
            SendMessageW(box, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name.c_str()));
        // Row 0 stands for a line without a mark. A mark that the box does not contain gives -1,
        // which clears the selection instead of showing a wrong name.
        eintrag = gefunden == CB_ERR ? -1 : static_cast<int>(gefunden);
    }
    // CB_SETCURSEL sends no CBN_SELCHANGE, so showing a mark is not taken for choosing one.
    SendMessageW(box, CB_SETCURSEL, static_cast<WPARAM>(eintrag), 0);
    if (Checked(L"chbxDetailsSofortAnzeigen") && BefehlsDetailsAnzeigen) BefehlsDetailsAnzeigen(std::to_wstring(zeile));
}

// Notes where a drag may start and brings the pressed tab's macro to the front. This holds for
// each button, so the menu of a right click works on the tab under the mouse.
void TformEditorTavolex::TabGedrueckt(int tab, ui::TabButton) {
    if (!editor_) return;
    ziehQuelle_ = tab;
    if (tab != editor_->AktiverTab()) editor_->MakroAktivieren(tab);
    Anzeigen();
}

void TformEditorTavolex::TabLosgelassen(int tab, ui::TabButton button, POINT screen) {
    if (!editor_ || tab < 0) return;
    // Only a left button released over another tab moves the macro; released over the same tab it
    // was a plain click.
    if (button == ui::TabButton::Left && ziehQuelle_ >= 0 && tab != ziehQuelle_) {
        editor_->TabVerschieben(ziehQuelle_, tab);
        Anzeigen();
    } else if (button == ui::TabButton::Right) {
        popupMakros_.ShowAt(Handle(), screen);
    }
    ziehQuelle_ = -1;
}

// Shows the window and fetches it to the front. Windows may refuse SetForegroundWindow, so the
// result is checked after a short wait and a click on the caption bar is the second means.
void TformEditorTavolex::EditorNachVorne() {
    if (IsIconic(Handle())) ShowWindow(Handle(), SW_RESTORE);
    Show();
    SetForegroundWindow(Handle());
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    common::MillisekundenWarten(100);
    if (GetForegroundWindow() == Handle()) return;
    // One activating click on the middle of the caption bar, away from its buttons; the cursor goes back.
    POINT alt{};
    GetCursorPos(&alt);
    RECT r{};
    GetWindowRect(Handle(), &r);
    const POINT mitte{(r.left + r.right) / 2,
                      r.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2};
    // A set KlickSenden takes over the click; without it the mouse itself is moved and clicked.
    if (KlickSenden) {
        KlickSenden(mitte);
    } else {
        SetCursorPos(mitte.x, mitte.y);
        INPUT ein[2] = {};
        ein[0].type = ein[1].type = INPUT_MOUSE;
        ein[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        ein[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        // Press and release go in one call, so no other input can get between them.
        SendInput(2, ein, sizeof(INPUT));
        // Gives the click time to arrive before the cursor is moved back.
        common::MillisekundenWarten(20);
    }
    SetCursorPos(alt.x, alt.y);
}

void TformEditorTavolex::FormShow() {
    if (editor_) editor_->PositionsmarkenLaden();
    Anzeigen();
    SetForegroundWindow(Handle());
    // Posted, so that the text takes the focus after the messages of showing and activating are
    // done.
    PostMessageW(Handle(), kFokusNehmen, 0, 0);
}

// While the designer's menu is active, a close request shuts the designer and leaves the window
// open. Otherwise the backup is written and the window is merely hidden, so the editor and its
// macros live on until the destructor.
void TformEditorTavolex::FormClose(ui::CloseAction& action) {
    if (DesignerMenueAktiv && DesignerMenueAktiv()) {
        if (DesignerSchliessen) DesignerSchliessen();
        action = ui::CloseAction::None;
        return;
    }
    find_.CloseDialog();
    if (editor_) editor_->SicherungSchreiben();
    action = ui::CloseAction::Hide;
}

// Sorts the notifications of the named controls by name and code. Those of the position list are
// the delicate part, since one choice can send several of them.
void TformEditorTavolex::ControlCommand(const std::wstring& name, int code) {
    if (!editor_) return;
    if (name == L"cmbxPositionsmarken") {
        HWND box = Control(name);
        if (code == CBN_DROPDOWN) {
            // The marks are read again as the list opens, so it shows the text as it now stands.
            editor_->PositionsmarkenLaden();
        } else if (code == CBN_SELCHANGE) {
            const int eintrag = static_cast<int>(SendMessageW(box, CB_GETCURSEL, 0, 0));
            // While the list is open, arrows only move through it; the choice counts when it closes.
            if (SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0)) return;
            if (eintrag > 0) {
                editor_->PositionsmarkeGewaehlt(eintrag);
                // Back on row 0, so that the same mark can be chosen again; without a change of
                // row no notification would come.
                SendMessageW(box, CB_SETCURSEL, 0, 0);
                memo_.SetFocus();
                Anzeigen();
            }
        } else if (code == CBN_CLOSEUP) {
            // Windows gives no fixed order for closing and selecting. Whichever is handled first
            // sets row 0, and the test for a row above 0 then stops the other from jumping twice.
            const int eintrag = static_cast<int>(SendMessageW(box, CB_GETCURSEL, 0, 0));
            if (eintrag > 0) {
                editor_->PositionsmarkeGewaehlt(eintrag);
                SendMessageW(box, CB_SETCURSEL, 0, 0);
                memo_.SetFocus();
                Anzeigen();
            }
        }
    } else if ((name == L"chbxEditorDragDrop" || name == L"chbxDetailsSofortAnzeigen") && code == BN_CLICKED) {
        // chbxEditorDragDropClick: one handler for both boxes. Every region unfolds first: while lines
        // are dragged a fold box takes no click.
        memo_.ExpandAll();
        memo_.Invalidate();
        // Operations and text control each hold the drag setting, so both are set here from the
        // same box.
        ops_->DragDrop = Checked(L"chbxEditorDragDrop");
        memo_.DragDropAktiv = ops_->DragDrop;
        ops_->DetailsSofortAnzeigen = Checked(L"chbxDetailsSofortAnzeigen");
    } else if (name == L"butnMarkierungenEntfernen" && code == BN_CLICKED) {
        ops_->AlleHervorhebungenEntfernen();
        memo_.Invalidate();
        Anzeigen();
    } else if (name == L"imgeTestAusEditor" && code == BN_CLICKED) {
        // Goes through the menu entry, so button and menu share one action and its refresh.
        mainMenu_.Click(L"itemMainMakroTest");
    } else if (name == L"lablSpeicherStatus" && code == STN_CLICKED) {
        mainMenu_.Click(L"itemMainMakroSpeichern");
    }
}

// Returns true with a result when a message is finished here. The cases that break only add
// something of their own and return false, so the usual handling still follows.
bool TformEditorTavolex::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    switch (msg) {
        case WM_SIZE: Anordnen(); break;
        case WM_ACTIVATE:
            // Posted and not done at once, because the default handling of the activation sets the
            // focus itself afterwards.
            if (LOWORD(wp) != WA_INACTIVE) PostMessageW(Handle(), kFokusNehmen, 0, 0);
            break;
        case kFokusNehmen:
            // Active in its own thread is enough: which window is in front is told across processes
            // and may not say so yet when the activation is this window's.
            if (Visible() && (GetActiveWindow() == Handle() || GetForegroundWindow() == Handle())) memo_.SetFocus();
            result = 0;
            return true;
        case kLadenNachHandler: {
            // The queue is emptied before it runs, so a function that queues more work does not
            // change the list being walked through. One message runs all that waits; the messages
            // posted for the rest then find nothing.
            auto warten = std::move(nachHandler_);
            nachHandler_.clear();
            for (auto& f : warten) f();
            result = 0;
            return true;
        }
        case WM_INITMENUPOPUP:
            // The entries are brought up to date just before a menu opens, since the state of the
            // text may have changed since the last time.
            popupEditorPopup();
            UndoKeysFrei();
            break;
        case WM_NCHITTEST:
            // The hook may answer first; if it is not set or declines, the usual hit test goes on.
            if (NCHitTest && NCHitTest(wp, lp, result)) return true;
            break;
        case WM_MOVING:
            // Snapping to the screen edges while the window is dragged.
            ui::SnapToWorkArea(*reinterpret_cast<RECT*>(lp), kEinrastAbstand);
            // lp points to the rectangle Windows will use next. It has been changed in place, and
            // TRUE says that the message was handled.
            result = TRUE;
            return true;
        case kMarkenLaden:
            if (editor_) editor_->PositionsmarkenLaden();
            result = 0;
            return true;
        case kMenueNeu:
            // Cleared before the rebuild, so that a change from here on posts a message of its
            // own.
            menueNeu_ = false;
            // The designer's menu stays; the main menu is built anew when it comes back.
            if (!(DesignerMenueAktiv && DesignerMenueAktiv())) mainMenu_.AttachAsMenuBar(Handle());
            result = 0;
            return true;
    }
    (void)lp;
    return false;
}

// Colours the label of the saved state in the colour the editor gives. Null leaves the other
// controls to their default colours.
HBRUSH TformEditorTavolex::ControlColours(const std::wstring& name, HDC dc) {
    if (name != L"lablSpeicherStatus" || !editor_) return nullptr;
    SetTextColor(dc, static_cast<COLORREF>(editor_->SpeicherStatusFarbe()));
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    // The text's ground and the label's area have the same face colour, so no box shows behind the
    // letters. The system owns this brush, so nobody has to delete it.
    return GetSysColorBrush(COLOR_BTNFACE);
}

}  // namespace tx::editor
