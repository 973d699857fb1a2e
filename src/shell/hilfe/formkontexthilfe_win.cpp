/*
 * Shows rich text help pages, chosen from a topic list or by what lies under the mouse, and lets
 * them be edited and saved. A topic is hashed into a page name, and the file of that name holds
 * either the page or a reference to another one. Topic, page name, reference and file are shared
 * through Prg().Hilfe, which SeiteZeigen fills and Speichern reads. A change of topic first saves
 * a changed, unlocked page and stays on it if that fails. A busy counter keeps the mouse path and
 * the menu out meanwhile.
 */
#include "shell/hilfe/formkontexthilfe_win.h"

#include <commctrl.h>
#include <commdlg.h>
#include <windowsx.h>
#include <richedit.h>

#include <algorithm>
#include <array>
#include <vector>

#include "common/md5.h"
#include "interpreter/kern/prg.h"
#include "shell/basis/anbindung.h"
#include "shell/basis/einstellungen.h"
#include "shell/hilfe/hilfeseite_win.h"
#include "shell/hilfe/kontexthilfe.h"
#include "shell/basis/nchittest_win.h"
#include "shell/basis/fenstersatz_win.h"
#include "shell/basis/protokoll.h"
#include "ui/datei_dialog_win.h"
#include "ui/farb_dialog_win.h"
#include "ui/message_box_win.h"

namespace tx::shell {

using namespace tx::interpreter;
namespace {

using ui::AnchorTopLeft;
using ui::ControlSpec;
using ui::Kind;

// Stands for "no colour of its own": FarbeFragen returns it for transparent, and the two
// conversion methods turn it into the automatic background. It lies above 0xFFFFFF, so no RGB
// value can equal it.
constexpr COLORREF clNone = 0x1FFFFFFF;
constexpr int kKontextHilfeBreite = 635, kKontextHilfeHoehe = 339, kPanelHoehe = 42;
constexpr COLORREF kHellgruen = RGB(0xC0, 0xDC, 0xC0);

// A control that lies in another names it as its parent and is placed relative to it. The row in
// panlDatei fills its parent exactly: 201 + 229 + 201 = 631, which is the window's 635 less 4.
const ControlSpec kKontextHilfeControls[] = {
    {Kind::Panel, L"panlBearbeiten", {0, 0, kKontextHilfeBreite, kPanelHoehe}},
    {Kind::Edit, L"editID", {2, 1, kKontextHilfeBreite - 4, 19}, L"", AnchorTopLeft, L"panlBearbeiten", ES_READONLY},
    {Kind::Panel, L"panlDatei", {2, 21, kKontextHilfeBreite - 4, 20}, L"", AnchorTopLeft, L"panlBearbeiten"},
    {Kind::Edit, L"editMD5", {0, 0, 201, 20}, L"", AnchorTopLeft, L"panlDatei", ES_READONLY},
    {Kind::Label,
     L"",
     {201, 3, kKontextHilfeBreite - 4 - 402, 16},
     L"<--- Datei      ^ Element ^      Link --->",
     AnchorTopLeft,
     L"panlDatei",
     SS_CENTER},
    {Kind::Edit, L"editLink", {kKontextHilfeBreite - 4 - 201, 0, 201, 20}, L"", AnchorTopLeft, L"panlDatei"},
    // The help editor frame.
    {Kind::Gradient, L"frameKontextHilfeEditor", {0, 0, kKontextHilfeBreite, kKontextHilfeHoehe}},
    {Kind::ComboBox, L"cmbxHilfe", {4, 4, 320, 220}, L"", AnchorTopLeft, L"frameKontextHilfeEditor", CBS_DROPDOWNLIST},
    {Kind::RichEdit,
     L"rveHilfe",
     {4, 32, kKontextHilfeBreite - 8, kKontextHilfeHoehe - 36},
     L"",
     AnchorTopLeft,
     L"frameKontextHilfeEditor",
     ES_READONLY},
};

// Entry 0 is only a prompt and stands for the page "Main". The other texts are themselves the
// topics that are hashed into page names, so a changed wording leads to a different file.
const wchar_t* const kThemen[] = {
    L"Hier k\u00F6nnen Sie ein spezielles Hilfethema w\u00E4hlen...",
    L"Allgemeine Informationen",
    L"Aufnahme",
    L"Wiedergabe",
    L"Variablen",
    L"Editor",
    L"Fehlersuche (Debugging)",
    L"H\u00E4ufige Fragen (FAQ)",
    L"Beispiele",
    L"Videos",
};

// The open or save dialog for a page file; nullopt when cancelled.
std::optional<std::wstring> DateiDialog(HWND owner, bool speichern, const std::wstring& vorgabe = L"") {
    ui::DateiDialogAnfrage a;
    a.Besitzer = owner;
    a.Speichern = speichern;
    a.Filter = {{L"Hilfeseiten (*.rtf)", L"*.rtf"}};
    a.StandardEndung = L"rtf";
    a.Name = vorgabe;
    // Saving asks before it replaces a file and needs an existing folder; opening accepts only a
    // file that exists.
    a.Optionen = speichern ? OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST : OFN_FILEMUSTEXIST;
    const auto gewaehlt = ui::DateiDialogZeigen(a);
    if (!gewaehlt) return std::nullopt;
    return gewaehlt->Pfad;
}

// The window stays on top of others and has no sizing border, because Anordnen places everything
// by fixed measures.
ui::FormStyle KontextHilfeStil() {
    ui::FormStyle s;
    s.clientWidth = kKontextHilfeBreite;
    s.clientHeight = kKontextHilfeHoehe;
    s.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    s.exStyle = WS_EX_TOPMOST;
    return s;
}

// A folder of that name counts as missing, and so does a path whose attributes cannot be read.
bool Existiert(const std::wstring& datei) {
    DWORD a = GetFileAttributesW(datei.c_str());
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

// The buffer starts zeroed, so a class name that cannot be read comes back empty.
std::wstring Klasse(HWND w) {
    wchar_t name[256] = {};
    GetClassNameW(w, name, 256);
    return name;
}

// cpMin and cpMax are character positions, cpMax being one past the last selected character. Equal
// values mean a caret without a selection.
CHARRANGE Auswahl(HWND editor) {
    CHARRANGE r{};
    SendMessageW(editor, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&r));
    return r;
}

void AuswahlSetzen(HWND editor, LONG von, LONG bis) {
    CHARRANGE r{von, bis};
    SendMessageW(editor, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&r));
}

// Only the attributes named in dwMask change. The parameter is a copy, so cbSize, by which the
// control tells the structure's version, is filled in here and callers need not set it.
void ZeichenSetzen(HWND editor, CHARFORMAT2W cf) {
    cf.cbSize = sizeof(cf);
    SendMessageW(editor, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf));
}

CHARFORMAT2W ZeichenLesen(HWND editor) {
    CHARFORMAT2W cf{};
    cf.cbSize = sizeof(cf);
    SendMessageW(editor, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf));
    return cf;
}

PARAFORMAT2 AbsatzLesen(HWND editor) {
    PARAFORMAT2 pf{};
    pf.cbSize = sizeof(pf);
    SendMessageW(editor, EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&pf));
    return pf;
}

// Applies to every paragraph the selection touches, so a caret anywhere in a paragraph is enough.
// Again only what dwMask names is changed.
void AbsatzSetzen(HWND editor, PARAFORMAT2 pf) {
    pf.cbSize = sizeof(pf);
    SendMessageW(editor, EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&pf));
}

}  // namespace

// Marks the help as busy while a dialog, a load or a save runs: the mouse path then does nothing.
class TformKontextHilfeTavolex::Beschaeftigt {
public:
    // Counts instead of setting a flag, because the guards nest. When a topic change fails to
    // save, ThemaWechseln holds the first, Speichern the second and the message box in Frage a
    // third; leaving the inner ones must not end the busy state of the outer.
    explicit Beschaeftigt(TformKontextHilfeTavolex& f) : f_(f) { ++f_.beschaeftigt_; }
    ~Beschaeftigt() { --f_.beschaeftigt_; }
    Beschaeftigt(const Beschaeftigt&) = delete;
    Beschaeftigt& operator=(const Beschaeftigt&) = delete;

private:
    TformKontextHilfeTavolex& f_;
};

TformKontextHilfeTavolex::TformKontextHilfeTavolex()
    : ui::Form(L"TformKontextHilfeTavolex", L"Tavolex II - Kontexthilfe (STRG = Hilfe zu Objekt unter der Maus)",
               KontextHilfeStil(), kKontextHilfeControls) {}

// The callback set in FormCreate captures this window, so it is withdrawn before the window goes.
// The brush exists only if ControlColours was asked for it.
TformKontextHilfeTavolex::~TformKontextHilfeTavolex() {
    Anbindung().Hilfe.KontextHilfeAnMaus = nullptr;
    if (linkPinsel_) DeleteObject(linkPinsel_);
}

void TformKontextHilfeTavolex::FormCreate() {
    SetGradient(L"frameKontextHilfeEditor", RGB(0, 0, 128), RGB(255, 255, 255));
    HWND liste = Control(L"cmbxHilfe");
    for (const wchar_t* t : kThemen) SendMessageW(liste, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
    // Room for all ten entries of kThemen, so the open list needs no scrolling.
    SendMessageW(liste, CB_SETMINVISIBLE, 10, 0);
    HWND editor = Editor();
    // Raises the control's low default limit on how much text can be entered.
    SendMessageW(editor, EM_EXLIMITTEXT, 0, 0x7FFFFFFF);
    SendMessageW(editor, EM_SETEVENTMASK, 0, ENM_CHANGE);
    CHARFORMAT2W cf{};
    cf.dwMask = CFM_FACE | CFM_SIZE;
    lstrcpynW(cf.szFaceName, L"Tahoma", LF_FACESIZE);
    // Heights are in twips, 20 to the point: 8 points are 160.
    cf.yHeight = 8 * 20;
    cf.cbSize = sizeof(cf);
    SendMessageW(editor, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&cf));
    // Setting the font is no change of the page.
    SendMessageW(editor, EM_SETMODIFY, FALSE, 0);
    ZeilenfarbenZeigen(editor);
    // The menu has to exist before editing is first switched on, because BearbeitenSetzen(true)
    // registers its shortcuts.
    MenueAufbauen();
    BearbeitenSetzen(false);
    // Centred on the screen.
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    SIZE s = OuterSize();
    // Adding work.left and work.top matters when a taskbar at the left or top edge moves the start
    // of the work area away from zero.
    MoveTo(work.left + (work.right - work.left - s.cx) / 2, work.top + (work.bottom - work.top - s.cy) / 2);
    Anbindung().Hilfe.KontextHilfeAnMaus = [this](int x, int y) { KontextHilfeAnMaus(POINT{x, y}); };
}

// In edit mode the 42 pixel panel takes the top, and the frame and the page give up that height,
// so the window keeps its size: the frame gets 339 - 42 = 297 pixels and the page 339 - 42 - 36 =
// 261. The page is placed within the frame, so its own top stays at 32.
void TformKontextHilfeTavolex::Anordnen() {
    const int oben = bearbeiten_ ? kPanelHoehe : 0;
    ShowWindow(Control(L"panlBearbeiten"), bearbeiten_ ? SW_SHOWNA : SW_HIDE);
    MoveWindow(Control(L"frameKontextHilfeEditor"), 0, oben, kKontextHilfeBreite, kKontextHilfeHoehe - oben, TRUE);
    MoveWindow(Editor(), 4, 32, kKontextHilfeBreite - 8, kKontextHilfeHoehe - oben - 36, TRUE);
}

// Switches edit mode and sets up the shortcuts anew each time, so a repeated call does not
// register a key twice. The paste keys belong to both modes, the menu's keys only to editing.
void TformKontextHilfeTavolex::BearbeitenSetzen(bool an) {
    bearbeiten_ = an;
    Anordnen();
    ClearShortcuts();
    // Paste keeps what was copied: formatted text with its pictures, a picture, or text.
    HWND editor = Editor();
    for (auto [taste, mod] : {std::pair<UINT, unsigned>{'V', ui::ModCtrl}, {VK_INSERT, ui::ModShift}})
        AddShortcut({taste, mod, [editor] { SeiteEinfuegen(editor); }, editor});
    // The menu's shortcuts (Strg+F, K, U, S) are taken before the control's own keys.
    if (an) PopupMenu1->RegisterShortcuts(*this);
}

// The item names are keys as well as labels for the code: OnPopup finds "itemSperren" by its name.
// The entries capture this window, which owns the menu.
void TformKontextHilfeTavolex::MenueAufbauen() {
    PopupMenu1 = std::make_unique<ui::PopupMenu>();
    ui::PopupMenu& m = *PopupMenu1;
    ui::PopupMenu& datei = m.AddSubmenu(L"itemDatei", L"Datei");
    datei.Add(L"itemNeu", L"Neu", [this] { itemNeuClick(); });
    datei.Add(L"itemOeffnen", L"\u00D6ffnen", [this] { itemOeffnenClick(); });
    datei.Add(L"itemSpeichernUnter", L"Speichern unter", [this] { itemSpeichernUnterClick(); });
    ui::PopupMenu& ausrichtung = m.AddSubmenu(L"itemAusrichtung", L"Ausrichtung");
    ausrichtung.Add(L"itemLinks", L"Links", [this] { AusrichtungClick(AusrichtungLinks); });
    ausrichtung.Add(L"itemMitte", L"Mitte", [this] { AusrichtungClick(AusrichtungMitte); });
    ausrichtung.Add(L"itemRechts", L"Rechts", [this] { AusrichtungClick(AusrichtungRechts); });
    ausrichtung.Add(L"itemBlock", L"Block", [this] { AusrichtungClick(AusrichtungBlock); });
    ui::PopupMenu& einzug = m.AddSubmenu(L"itemEinzug", L"Einzug");
    einzug.Add(L"itemVergroessern", L"vergr\u00F6\u00DFern", [this] { EinzugClick(1); });
    einzug.Add(L"itemVerkleinern", L"verkleinern", [this] { EinzugClick(-1); });
    ui::PopupMenu& schrift = m.AddSubmenu(L"itemSchrift", L"Schrift");
    schrift.Add(
        L"itemFett", L"Fett", [this] { itemFettClick(); }, 'F', ui::ModCtrl);
    schrift.Add(
        L"itemKursiv", L"Kursiv", [this] { itemKursivClick(); }, 'K', ui::ModCtrl);
    schrift.Add(
        L"itemUnterstrichen", L"Unterstrichen", [this] { itemUnterstrichenClick(); }, 'U', ui::ModCtrl);
    schrift.Add(L"itemSchriftart", L"Schriftart", [this] { itemSchriftartClick(); });
    schrift.Add(L"itemVordergrundfarbe", L"Vordergrundfarbe", [this] { itemVordergrundfarbeClick(); });
    schrift.Add(L"itemHintergrundfarbe", L"Hintergrundfarbe", [this] { itemHintergrundfarbeClick(); });
    ui::PopupMenu& linie = m.AddSubmenu(L"itemLinieEinfuegen", L"Linie einf\u00FCgen");
    // The colours are COLORREF values with blue in the high byte: 0x800000 is a dark blue and
    // 0x0000FF is red.
    const std::pair<const wchar_t*, COLORREF> kLinien[] = {
        {L"Schwarz", 0x000000}, {L"Blau", 0x800000},      {L"Hellblau", 0xFABEB8},
        {L"Rot", 0x0000FF},     {L"Gr\u00FCn", 0x008000}, {L"Grau", 0x808080},
    };
    // The colour is captured by value, because kLinien is gone by the time an entry is clicked.
    for (const auto& [name, farbe] : kLinien)
        linie.Add(std::wstring(L"itemLinie") + name, name, [this, farbe] { LinieEinfuegenClick(farbe); });
    m.Add(L"itemZeilenfarbe", L"Zeilenfarbe", [this] { itemZeilenfarbeClick(); });
    m.Add(
        L"itemSpeichern", L"Speichern", [this] { itemSpeichernClick(); }, 'S', ui::ModCtrl);
    m.Add(L"itemSperren", L"Sperren (ReadOnly)", [this] { itemSperrenClick(); });
    // The check mark is set each time the menu opens, since the lock is kept only in the control's
    // style.
    m.OnPopup = [this] { PopupMenu1->SetChecked(L"itemSperren", Gesperrt()); };
}

// ---- topics and pages ------------------------------------------------------------------------------

void TformKontextHilfeTavolex::cmbxHilfeSelect() {
    // The control answers -1 when nothing is selected, which the range check turns away before
    // kThemen is indexed.
    const int i = static_cast<int>(SendMessageW(Control(L"cmbxHilfe"), CB_GETCURSEL, 0, 0));
    if (i < 0 || i >= static_cast<int>(std::size(kThemen))) return;
    HilfeThemaLaden(i == 0 ? L"Main" : kThemen[i]);
}

// EN_CHANGE comes for typed text and for text set by code alike, so Verweis follows the field.
// Whether it is a valid name is checked only when saving.
void TformKontextHilfeTavolex::editLinkChange() { Prg().Hilfe.Verweis = Text(L"editLink"); }

// Choosing the topic that is already shown does nothing, so edits in progress are not replaced by
// the page on disk.
void TformKontextHilfeTavolex::HilfeThemaLaden(const std::wstring& thema) {
    if (thema == Prg().Hilfe.Thema) return;
    ThemaWechseln(thema, false);
}

// Shows another topic and returns true, or returns false with the old page still shown. With maus
// set, problems in saving are only logged and no dialog appears.
bool TformKontextHilfeTavolex::ThemaWechseln(const std::wstring& thema, bool maus) {
    Beschaeftigt b(*this);
    HWND editor = Editor();
    // Only a changed page is saved; one that cannot be saved stays shown.
    if (!Gesperrt() && SendMessageW(editor, EM_GETMODIFY, 0, 0)) {
        // Only a failure or a cancel holds the old page. After Umgeleitet the change goes on as
        // after Gespeichert, and the referenced page that Speichern has just loaded is replaced at
        // once by the new topic.
        Ausgang a = Speichern(maus);
        if (a == Ausgang::Fehler || a == Ausgang::Abgebrochen) return false;
    }
    SeiteZeigen(thema);
    return true;
}

// Loads the page of a topic without asking about or saving the present one; callers have to settle
// that first. Field, reference and text are emptied before the file is looked at, because a
// reference left over from the last topic would be taken for this one at the next save.
void TformKontextHilfeTavolex::SeiteZeigen(const std::wstring& thema) {
    THilfe& h = Prg().Hilfe;
    h.Thema = thema;
    h.Seitenname = common::MD5TextPruefsumme(thema);
    SetText(L"editID", h.Thema);
    SetText(L"editMD5", h.Seitenname);
    SetText(L"editLink", L"");
    h.Verweis.clear();
    HWND editor = Editor();
    SetWindowTextW(editor, L"");
    std::wstring datei = SeitenDatei(Prg().Dirs.Kontext, h.Seitenname);
    if (Existiert(datei)) {
        // The start of the file is enough to tell a reference from a page. If the file of "Main"
        // refers to a page "Start", the file of "Start" is loaded and noted in h.Datei, while
        // h.Seitenname keeps the hash of "Main". Only this one step is taken here; the second file
        // is not examined for a further reference.
        const VerweisZeile z = VerweisLesen(DateiAnfangLesen(datei, kVerweisLeseGrenze));
        if (z.istVerweis && z.gueltig) {
            SetText(L"editLink", z.name);
            h.Verweis = z.name;
            datei = SeitenDatei(Prg().Dirs.Kontext, z.name);
        } else if (z.istVerweis) {
            // The invalid name is not used as a path: datei stays unchanged, and the topic's own
            // file is loaded below.
            ProtokollSchreiben(L"Kontexthilfe: ung\u00FCltiger Verweis in " + datei);
        }
    }
    SeiteLaden(editor, datei);
    // Noted even if no such file exists yet, so Speichern can take it into account when it chooses
    // the target.
    h.Datei = datei;
}

// Returns false and changes nothing while the help is busy. It goes straight to SeiteZeigen, so a
// changed page is not saved here; the help window's button calls SpeichernAbfragen beforehand for
// that reason.
bool TformKontextHilfeTavolex::HauptseiteZeigen() {
    if (beschaeftigt_) return false;
    // The setting is read at each opening, so a change of it shows the next time the main page is
    // called up.
    BearbeitenSetzen(ProgrammEinstellungen().HilfeBearbeiten);
    SendMessageW(Control(L"cmbxHilfe"), CB_SETCURSEL, 0, 0);
    {
        Beschaeftigt b(*this);
        SeiteZeigen(L"Main");
    }
    // Shown without being activated, so the window the user is working in keeps the focus.
    SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return true;
}

// Turns a screen point into a topic. Without a window there it is "Main". A window of this process
// that belongs to a form is described by its designed names, and everything else by its window
// classes.
std::optional<std::wstring> TformKontextHilfeTavolex::SchluesselAnPunkt(POINT punkt) {
    HWND w = WindowFromPoint(punkt);
    if (!w) return L"Main";
    DWORD prozess = 0;
    GetWindowThreadProcessId(w, &prozess);
    if (prozess == GetCurrentProcessId()) {
        // The deepest window at the point, disabled ones included.
        HWND tief = w;
        // WindowFromPoint passes over disabled windows, so the way down is searched here. The
        // point is converted anew at each level, because the call expects coordinates of the
        // window being searched. The search ends when no child lies at the point, or after 64
        // levels.
        for (int i = 0; i < 64; ++i) {
            POINT p = punkt;
            ScreenToClient(tief, &p);
            HWND kind = ChildWindowFromPointEx(tief, p, CWP_SKIPINVISIBLE);
            if (!kind || kind == tief) break;
            tief = kind;
        }
        // Designed names and classes stay with a window; moved into another window it starts anew.
        HWND wurzel = GetAncestor(tief, GA_ROOT);
        // The description is kept while the mouse stays on the same innermost window under the
        // same root, which spares the climb through the parents on each call. That no form was
        // found is remembered in the same way.
        if (tief != letzte_.tief || wurzel != letzte_.wurzel) {
            letzte_ = {};
            letzte_.tief = tief;
            letzte_.wurzel = wurzel;
            // Climbs until a form knows the window by name, so an inner window without a designed
            // name is described by its nearest named parent.
            for (HWND h = tief; h && !letzte_.eigen; h = GetParent(h)) {
                ui::Form* form = ui::Form::FromHandle(h);
                if (!form) continue;
                std::vector<std::wstring> namen = form->NamePath(h);
                if (namen.empty()) continue;
                letzte_.eigen = true;
                EigeneStelle& s = letzte_.stelle;
                s.formKlasse = form->ClassName();
                // Only the first element of the path is translated into the name used in keys; the
                // rest is taken over as it is. This has to happen before the move below empties
                // namen.
                namen.front() = FormSchluesselName(namen.front());
                s.namen = std::move(namen);
                // Looks outwards for the nearest web panel around the control. Its handle is kept
                // beside its class, because its command is asked for again on every call.
                for (HWND p = h; p; p = GetParent(p)) {
                    std::wstring k = Klasse(p);
                    if (k.find(L"TframeWeb_") == std::wstring::npos) continue;
                    s.webPanelKlasse = k;
                    letzte_.webPanel = p;
                    break;
                }
            }
        }
        if (letzte_.eigen) {
            EigeneStelle& s = letzte_.stelle;
            // The designer menu and the web panel's command can change while the mouse rests on
            // one window, so both are read each time and not kept with the names. An unset
            // callback counts as a hidden menu or an empty command.
            s.designerMenueSichtbar =
                Anbindung().Editor.DesignerMenueSichtbar && Anbindung().Editor.DesignerMenueSichtbar();
            s.webBefehl.clear();
            if (letzte_.webPanel && Anbindung().Editor.WebPanelBefehl)
                s.webBefehl = Anbindung().Editor.WebPanelBefehl(reinterpret_cast<intptr_t>(letzte_.webPanel));
            return EigenerSchluessel(s);
        }
    }
    // Another program's window (or one of ours that no form made): its class and those of its owners
    // and parents, without running in circles.
    std::vector<std::wstring> klassen;
    std::vector<HWND> gesehen;
    // GWLP_HWNDPARENT yields the parent of a child window and the owner of a top-level one, so one
    // loop follows both. The classes are collected from the window under the mouse outwards, 64 at
    // most.
    for (HWND h = w; h && klassen.size() < 64; h = reinterpret_cast<HWND>(GetWindowLongPtrW(h, GWLP_HWNDPARENT))) {
        if (std::find(gesehen.begin(), gesehen.end(), h) != gesehen.end()) break;
        gesehen.push_back(h);
        klassen.push_back(Klasse(h));
    }
    return FremderSchluessel(klassen);
}

// Called for a mouse position; does nothing while the help is busy or the window has no handle.
void TformKontextHilfeTavolex::KontextHilfeAnMaus(POINT punkt) {
    if (beschaeftigt_ || !Handle()) return;
    // Nothing reaches the mouse handler that calls this.
    try {
        std::optional<std::wstring> key = SchluesselAnPunkt(punkt);
        // A place without a topic of its own leaves the present page alone, as does the topic
        // already shown, so a mouse movement does not replace a page by the main page.
        if (!key || *key == L"Main" || *key == Prg().Hilfe.Thema) return;
        ThemaWechseln(*key, true);
    } catch (...) {
        ProtokollSchreiben(L"Kontexthilfe: die Seite unter der Maus konnte nicht gezeigt werden");
    }
}

// ---- saving ------------------------------------------------------------------------------------

void TformKontextHilfeTavolex::Fehler(const std::wstring& text, bool maus) {
    // Every failure is logged, but only an action in the window itself also brings a message box.
    // On the mouse path a box would interrupt someone who merely moved the mouse.
    ProtokollSchreiben(L"Kontexthilfe: " + text);
    if (!maus) Frage(text, L"Hilfedatei", MB_OK | MB_ICONWARNING);
}

// Puts the referenced page in place of the edited text once the reference is stored. The topic and
// its page name stay; only h.Datei moves on to the referenced file. The editor is emptied first,
// so no old text remains if the file yields none.
bool TformKontextHilfeTavolex::VerweisteSeiteLaden() {
    THilfe& h = Prg().Hilfe;
    const std::wstring datei = SeitenDatei(Prg().Dirs.Kontext, h.Verweis);
    SetWindowTextW(Editor(), L"");
    SeiteLaden(Editor(), datei);
    h.Datei = datei;
    return true;
}

// Collects the state of the page, lets SpeicherZielWaehlen decide where it goes and carries that
// out. The result tells the caller whether the page was written, a reference was written instead,
// the user cancelled or it failed. Failures have already been reported through Fehler or the log
// when it returns.
TformKontextHilfeTavolex::Ausgang TformKontextHilfeTavolex::Speichern(bool maus) {
    Beschaeftigt b(*this);
    THilfe& h = Prg().Hilfe;
    HWND editor = Editor();
    SpeicherLage lage{true, Prg().Dirs.Kontext, h.Thema, h.Seitenname, h.Verweis, h.Datei};
    // The name is checked first, so an invalid one is not made into a path to look for.
    const bool verweisDa = GueltigerVerweis(h.Verweis) && Existiert(SeitenDatei(lage.ordner, h.Verweis));
    SpeicherZiel ziel = SpeicherZielWaehlen(lage, verweisDa);
    std::wstring grund;
    switch (ziel.art) {
        case SpeicherZiel::UngueltigerVerweis:
            Fehler(L"Der Verweis \u201E" + h.Verweis +
                       L"\u201C ist kein g\u00FCltiger Seitenname (1 bis 64 Zeichen A-Z, a-z, 0-9, _ und -); "
                       L"nichts wurde gespeichert.",
                   maus);
            return Ausgang::Fehler;
        case SpeicherZiel::Verweis:
            // The topic's file receives only the reference. The text in the editor is not written
            // in this case, and the page referred to is shown instead, which Umgeleitet tells the
            // caller.
            if (!DateiErsetzen(ziel.datei, VerweisDatei(h.Verweis), grund)) {
                Fehler(L"Der Verweis konnte nicht gespeichert werden: " + grund, maus);
                return Ausgang::Fehler;
            }
            VerweisteSeiteLaden();
            return Ausgang::Umgeleitet;
        case SpeicherZiel::Keins: {
            // A file dialog must not open under a moving mouse. Reporting a failure makes
            // ThemaWechseln keep the page, so the edits are not lost.
            if (maus) {
                ProtokollSchreiben(L"Kontexthilfe: die ge\u00E4nderte Seite hat keine Datei und bleibt offen");
                return Ausgang::Fehler;
            }
            std::optional<std::wstring> pfad = DateiDialog(Handle(), true);
            if (!pfad) return Ausgang::Abgebrochen;
            // Remembered as the suggestion for the next "Speichern unter".
            Frame.Datei = *pfad;
            ziel.datei = *pfad;
            break;
        }
        case SpeicherZiel::Datei: break;
    }
    if (!SeiteSpeichern(editor, ziel.datei, grund)) {
        Fehler(L"Die Hilfeseite " + ziel.datei + L" wurde nicht gespeichert: " + grund, maus);
        return Ausgang::Fehler;
    }
    // Cleared only after the file was written. After a failure the page still counts as changed,
    // so the next change of topic tries to save it again.
    SendMessageW(editor, EM_SETMODIFY, FALSE, 0);
    return Ausgang::Gespeichert;
}

bool TformKontextHilfeTavolex::HilfeSpeichern() { return Speichern(false) == Ausgang::Gespeichert; }

// True means the caller may replace the page: it was unchanged, has been saved, or the user does
// not want to keep the changes. A "no" leaves the change mark set; callers that go on clear it
// themselves.
bool TformKontextHilfeTavolex::SpeichernAbfragen() {
    if (!SendMessageW(Editor(), EM_GETMODIFY, 0, 0)) return true;
    switch (Frage(L"Soll die Hilfedatei gespeichert werden?", L"Hilfedatei wurde ge\u00E4ndert",
                  MB_YESNOCANCEL | MB_ICONQUESTION)) {
        case IDYES: return HilfeSpeichern();
        case IDNO: return true;
        default: return false;
    }
}

// A message box handles messages while it is open, so without the guard the mouse path could
// change the page behind the question.
int TformKontextHilfeTavolex::Frage(const std::wstring& text, const std::wstring& titel, UINT art) {
    Beschaeftigt b(*this);
    return ui::PlatformMessageBox(Handle(), text, titel, art);
}

// ---- the editor frame's menu ---------------------------------------------------------------------

bool TformKontextHilfeTavolex::Gesperrt() const { return GetWindowLongW(Editor(), GWL_STYLE) & ES_READONLY; }

// The control's read-only style is the sole record of the lock: this message changes it and
// Gesperrt reads it back.
void TformKontextHilfeTavolex::itemSperrenClick() { SendMessageW(Editor(), EM_SETREADONLY, !Gesperrt(), 0); }

void TformKontextHilfeTavolex::itemSpeichernClick() {
    if (!Gesperrt()) HilfeSpeichern();
}

void TformKontextHilfeTavolex::itemNeuClick() {
    if (!SpeichernAbfragen()) return;
    HWND editor = Editor();
    Frame.Datei.clear();
    SendMessageW(editor, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(5, 5));
    // TRUE selects the system's window colour, and the colour in the last parameter is then
    // ignored.
    SendMessageW(editor, EM_SETBKGNDCOLOR, TRUE, 0);
    SetWindowTextW(editor, L"");
    SendMessageW(editor, EM_SETMODIFY, FALSE, 0);
}

void TformKontextHilfeTavolex::itemOeffnenClick() {
    if (!SpeichernAbfragen()) return;
    Beschaeftigt b(*this);
    // The user has already answered. If the answer was "no", the page is still marked as changed,
    // and itemNeuClick would ask a second time.
    SendMessageW(Editor(), EM_SETMODIFY, FALSE, 0);
    itemNeuClick();
    std::optional<std::wstring> pfad = DateiDialog(Handle(), false);
    if (!pfad) return;
    SeiteLaden(Editor(), *pfad);
    Frame.Datei = *pfad;
}

void TformKontextHilfeTavolex::itemSpeichernUnterClick() {
    Beschaeftigt b(*this);
    std::optional<std::wstring> pfad = DateiDialog(Handle(), true, Frame.Datei);
    if (!pfad) return;
    std::wstring grund;
    if (!SeiteSpeichern(Editor(), *pfad, grund)) {
        Fehler(L"Die Hilfeseite " + *pfad + L" wurde nicht gespeichert: " + grund, false);
        return;
    }
    // Both the suggested name and the change mark are updated only after a successful write, so a
    // failed attempt leaves them as they were.
    Frame.Datei = *pfad;
    SendMessageW(Editor(), EM_SETMODIFY, FALSE, 0);
}

// The choice travels in Frame.Ausrichtung, which therefore has to be set before the conversion
// reads it.
void TformKontextHilfeTavolex::AusrichtungClick(int ausrichtung) {
    Frame.Ausrichtung = ausrichtung;
    rveHilfeParaStyleConversion(1);
}

// Zero or more widens the indent (code 2), a negative value narrows it (code 3).
void TformKontextHilfeTavolex::EinzugClick(int richtung) { rveHilfeParaStyleConversion(richtung >= 0 ? 2 : 3); }

void TformKontextHilfeTavolex::itemFettClick() {
    // Flipped first, because code 1 takes the new state from Frame.Fett. Italic and underline work
    // the same way with codes 2 and 3.
    Frame.Fett = !Frame.Fett;
    rveHilfeStyleConversion(1);
}

void TformKontextHilfeTavolex::itemKursivClick() {
    Frame.Kursiv = !Frame.Kursiv;
    rveHilfeStyleConversion(2);
}

void TformKontextHilfeTavolex::itemUnterstrichenClick() {
    Frame.Unterstrichen = !Frame.Unterstrichen;
    rveHilfeStyleConversion(3);
}

void TformKontextHilfeTavolex::itemSchriftartClick() {
    Beschaeftigt b(*this);
    CHARFORMAT2W cf = ZeichenLesen(Editor());
    LOGFONTW lf{};
    lstrcpynW(lf.lfFaceName, cf.szFaceName, LF_FACESIZE);
    HDC dc = GetDC(Handle());
    // Converts twips, 1440 to the inch, into pixels: 8 points are 160 twips, and at 96 dpi 160 *
    // 96 / 1440 is 10.67, rounded to 11. The minus sign asks for the height of the characters, not
    // of the whole line cell.
    lf.lfHeight = -MulDiv(static_cast<int>(cf.yHeight), GetDeviceCaps(dc, LOGPIXELSY), 1440);
    ReleaseDC(Handle(), dc);
    lf.lfWeight = (cf.dwEffects & CFE_BOLD) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = (cf.dwEffects & CFE_ITALIC) ? TRUE : FALSE;
    lf.lfUnderline = (cf.dwEffects & CFE_UNDERLINE) ? TRUE : FALSE;
    CHOOSEFONTW c{};
    c.lStructSize = sizeof(c);
    c.hwndOwner = Handle();
    c.lpLogFont = &lf;
    c.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_LIMITSIZE | CF_EFFECTS;
    c.nSizeMin = 1;
    c.nSizeMax = 72;
    if (!ChooseFontW(&c)) return;
    // The dialog gives the size in tenths of a point, so 80 becomes 8, and 85 becomes 8 as well.
    Schrift s{lf.lfFaceName, std::clamp(c.iPointSize / 10, 1, 72), lf.lfWeight >= FW_BOLD, lf.lfItalic != 0,
              lf.lfUnderline != 0};
    rveHilfeStyleConversion(5, 0, &s);
}

std::optional<COLORREF> TformKontextHilfeTavolex::FarbeWaehlen(COLORREF vorgabe) {
    Beschaeftigt b(*this);
    // Static, so the user's own colours are offered again the next time either colour is chosen.
    static ui::EigeneFarben eigene{};
    // clNone is no colour the dialog could show, so it starts with white instead.
    return ui::FarbDialogZeigen(Handle(), vorgabe == clNone ? RGB(255, 255, 255) : vorgabe, &eigene);
}

// Tells three answers apart: clNone for transparent, a chosen colour, and nullopt when the
// question or the colour dialog was cancelled. Callers have to test the optional itself, as clNone
// is a real answer.
std::optional<COLORREF> TformKontextHilfeTavolex::FarbeFragen(const std::wstring& text, const std::wstring& titel,
                                                              COLORREF aktuell) {
    switch (Frage(text, titel, MB_YESNOCANCEL | MB_ICONQUESTION)) {
        case IDYES: return clNone;
        case IDNO: return FarbeWaehlen(aktuell);
        default: return std::nullopt;
    }
}

void TformKontextHilfeTavolex::itemVordergrundfarbeClick() {
    CHARFORMAT2W cf = ZeichenLesen(Editor());
    // With the automatic colour set, crTextColor does not hold the shown colour, so the system's
    // text colour is offered.
    if (auto f = FarbeWaehlen((cf.dwEffects & CFE_AUTOCOLOR) ? GetSysColor(COLOR_WINDOWTEXT) : cf.crTextColor))
        rveHilfeStyleConversion(7, *f);
}

void TformKontextHilfeTavolex::itemHintergrundfarbeClick() {
    CHARFORMAT2W cf = ZeichenLesen(Editor());
    if (auto f =
            FarbeFragen(L"Soll die Hintergrundfarbe transparent sein?\r(Ja = transparent; Nein = Farbe w\u00E4hlen)",
                        L"Hintergrundfarbe", (cf.dwEffects & CFE_AUTOBACKCOLOR) ? clNone : cf.crBackColor))
        rveHilfeStyleConversion(8, *f);
}

void TformKontextHilfeTavolex::itemZeilenfarbeClick() {
    // The line colour is stored as the background of the characters and their paragraph mark, so
    // the present value is read from the character format.
    CHARFORMAT2W cf = ZeichenLesen(Editor());
    if (auto f = FarbeFragen(L"Soll die Zeilenfarbe transparent sein?\r(Ja = transparent; Nein = Farbe w\u00E4hlen)",
                             L"Zeilenfarbe", (cf.dwEffects & CFE_AUTOBACKCOLOR) ? clNone : cf.crBackColor))
        rveHilfeParaStyleConversion(4, *f);
}

// Replaces the selection with a line and does nothing on a locked page.
void TformKontextHilfeTavolex::LinieEinfuegenClick(COLORREF farbe) {
    HWND editor = Editor();
    if (Gesperrt()) return;
    const CHARRANGE r = Auswahl(editor);
    // A new empty paragraph between two paragraph marks carries the line as its bottom border; its
    // colour travels on its own mark.
    // At the start of a paragraph one new mark is enough.
    const std::wstring text = EditorText(editor);
    // With the caret at 10 inside a paragraph, marks go in at 10 and 11: the first ends the
    // paragraph, the second at 11 carries the line. At the start of a paragraph a single mark at
    // 10 carries it. The text is read before the insertion, so the test sees the old neighbours.
    const bool amAnfang = r.cpMin <= 0 || (static_cast<size_t>(r.cpMin) <= text.size() &&
                                           text[static_cast<size_t>(r.cpMin) - 1] == L'\r');
    SendMessageW(editor, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(amAnfang ? L"\r" : L"\r\r"));
    const LONG marke = amAnfang ? r.cpMin : r.cpMin + 1;
    AuswahlSetzen(editor, marke, marke + 1);
    CHARFORMAT2W cf{};
    cf.dwMask = CFM_COLOR | CFM_BACKCOLOR;
    // Without the automatic background the new mark could take over the line colour of the
    // paragraph around it.
    cf.dwEffects = CFE_AUTOBACKCOLOR;
    cf.crTextColor = farbe;
    ZeichenSetzen(editor, cf);
    AuswahlSetzen(editor, marke, marke);
    PARAFORMAT2 pf{};
    pf.dwMask = PFM_BORDER;
    pf.wBorders = 8;  // bottom
    // In twips, so the line is 1.5 points thick.
    pf.wBorderWidth = 30;
    pf.wBorderSpace = 0;
    AbsatzSetzen(editor, pf);
    // Leaves the caret behind the line, so typing goes on below it.
    AuswahlSetzen(editor, marke + 1, marke + 1);
}

// Applies one kind of character format to the selection: codes 1 to 3 take the state from Frame, 5
// needs schrift, and 7 and 8 use farbe. Any other code, or 5 without schrift, changes nothing.
// Since dwMask names only the attributes concerned, bold text stays bold when its colour changes.
void TformKontextHilfeTavolex::rveHilfeStyleConversion(int code, COLORREF farbe, const Schrift* schrift) {
    HWND editor = Editor();
    CHARFORMAT2W cf{};
    switch (code) {
        case 1:
            cf.dwMask = CFM_BOLD;
            cf.dwEffects = Frame.Fett ? CFE_BOLD : 0;
            break;
        case 2:
            cf.dwMask = CFM_ITALIC;
            cf.dwEffects = Frame.Kursiv ? CFE_ITALIC : 0;
            break;
        case 3:
            cf.dwMask = CFM_UNDERLINE;
            cf.dwEffects = Frame.Unterstrichen ? CFE_UNDERLINE : 0;
            break;
        case 5:
            if (!schrift) return;
            cf.dwMask = CFM_FACE | CFM_SIZE | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE;
            lstrcpynW(cf.szFaceName, schrift->name.c_str(), LF_FACESIZE);
            // In twips: 12 points become 240.
            cf.yHeight = std::clamp(schrift->punkte, 1, 72) * 20;
            cf.dwEffects = (schrift->fett ? CFE_BOLD : 0) | (schrift->kursiv ? CFE_ITALIC : 0) |
                           (schrift->unterstrichen ? CFE_UNDERLINE : 0);
            break;
        case 7:
            cf.dwMask = CFM_COLOR;
            cf.crTextColor = farbe;
            break;
        case 8:
            cf.dwMask = CFM_BACKCOLOR;
            if (farbe == clNone)
                cf.dwEffects = CFE_AUTOBACKCOLOR;
            else
                cf.crBackColor = farbe;
            break;
        default: return;
    }
    if (code != 8) return ZeichenSetzen(editor, cf);
    // The text's background only: a paragraph mark in the selection keeps its own, which is the
    // paragraph's "Zeilenfarbe".
    const CHARRANGE r = Auswahl(editor);
    const std::wstring text = EditorText(editor);
    // The marks' formats are read before the new colour is set, since afterwards they would all
    // show the new one. For "ab", a mark and "cd", fully selected, the mark at 2 is noted, 0 to 5
    // is coloured, and the mark then gets its old background back.
    std::vector<std::pair<LONG, CHARFORMAT2W>> marken;
    SendMessageW(editor, EM_HIDESELECTION, TRUE, 0);
    // The selection can reach one position past the text, over the control's final mark, so the
    // loop is also bounded by the text's length.
    for (LONG i = std::max<LONG>(0, r.cpMin); i < r.cpMax && i < static_cast<LONG>(text.size()); ++i) {
        if (text[static_cast<size_t>(i)] != L'\r') continue;
        AuswahlSetzen(editor, i, i + 1);
        marken.emplace_back(i, ZeichenLesen(editor));
    }
    AuswahlSetzen(editor, r.cpMin, r.cpMax);
    ZeichenSetzen(editor, cf);
    for (auto& [i, alt] : marken) {
        AuswahlSetzen(editor, i, i + 1);
        CHARFORMAT2W zurueck{};
        // Only the background is put back, so the mark's other attributes are left alone.
        zurueck.dwMask = CFM_BACKCOLOR;
        zurueck.dwEffects = alt.dwEffects & CFE_AUTOBACKCOLOR;
        zurueck.crBackColor = alt.crBackColor;
        ZeichenSetzen(editor, zurueck);
    }
    // The steps above moved the selection, so the user's own is restored before it is made visible
    // again.
    AuswahlSetzen(editor, r.cpMin, r.cpMax);
    SendMessageW(editor, EM_HIDESELECTION, FALSE, 0);
}

// Applies paragraph formats: code 1 the alignment from Frame, 2 and 3 a wider or narrower indent,
// 4 the line colour. Only code 4 uses farbe, and other codes do nothing.
void TformKontextHilfeTavolex::rveHilfeParaStyleConversion(int code, COLORREF farbe) {
    HWND editor = Editor();
    PARAFORMAT2 pf{};
    switch (code) {
        case 1: {
            // Indexed by Frame.Ausrichtung, so the order has to match the values of the
            // Ausrichtung constants; right comes before centred. The clamp keeps a stray value
            // within the table.
            static const WORD kWerte[] = {PFA_LEFT, PFA_RIGHT, PFA_CENTER, PFA_JUSTIFY};
            pf.dwMask = PFM_ALIGNMENT;
            pf.wAlignment = kWerte[std::clamp(Frame.Ausrichtung, 0, 3)];
            AbsatzSetzen(editor, pf);
            return;
        }
        case 2:
        case 3: {
            const PARAFORMAT2 jetzt = AbsatzLesen(editor);
            pf.dwMask = PFM_STARTINDENT;
            // The new indent is worked out from the present one, which is why the paragraph is
            // read first.
            pf.dxStartIndent = EinzugNach(jetzt.dxStartIndent, code == 2 ? 1 : -1);
            AbsatzSetzen(editor, pf);
            return;
        }
        case 4: {
            // The background of the selected paragraphs: of their text and of their marks, which stand for
            // the whole width (ZeilenfarbenZeigen).
            const CHARRANGE r = Auswahl(editor);
            const std::wstring text = EditorText(editor);
            // Both ends are widened to whole paragraphs. For "ab", mark, "cd", mark, "ef" with the
            // caret at 4, von moves back to 3 and bis on to the mark at 5. Selecting 3 to 6 then
            // covers "cd" and its mark.
            LONG von = std::clamp<LONG>(r.cpMin, 0, static_cast<LONG>(text.size()));
            LONG bis = std::clamp<LONG>(std::max(r.cpMax, r.cpMin), 0, static_cast<LONG>(text.size()));
            while (von > 0 && text[static_cast<size_t>(von - 1)] != L'\r') --von;
            while (bis < static_cast<LONG>(text.size()) && text[static_cast<size_t>(bis)] != L'\r') ++bis;
            SendMessageW(editor, EM_HIDESELECTION, TRUE, 0);
            AuswahlSetzen(editor, von, bis + 1);
            CHARFORMAT2W cf{};
            cf.dwMask = CFM_BACKCOLOR;
            if (farbe == clNone)
                cf.dwEffects = CFE_AUTOBACKCOLOR;
            else
                cf.crBackColor = farbe;
            ZeichenSetzen(editor, cf);
            AuswahlSetzen(editor, r.cpMin, r.cpMax);
            SendMessageW(editor, EM_HIDESELECTION, FALSE, 0);
            // The rows' whole width, not only the text the control repaints.
            InvalidateRect(editor, nullptr, FALSE);
            return;
        }
        default: return;
    }
}

void TformKontextHilfeTavolex::MenueZeigen(POINT punkt) {
    // The menu exists for editing only, and a second one must not open over a running dialog.
    if (!bearbeiten_ || beschaeftigt_) return;
    Beschaeftigt b(*this);
    PopupMenu1->ShowAt(Handle(), punkt);
}

// ---- messages ---------------------------------------------------------------------------------

void TformKontextHilfeTavolex::ControlCommand(const std::wstring& name, int code) {
    if (name == L"cmbxHilfe" && code == CBN_SELCHANGE) return cmbxHilfeSelect();
    if (name == L"editLink" && code == EN_CHANGE) return editLinkChange();
}

HBRUSH TformKontextHilfeTavolex::ControlColours(const std::wstring& name, HDC dc) {
    if (name != L"editLink") return nullptr;
    // Created on first use and kept, because the control still paints with the brush after this
    // returns; the destructor frees it. SetBkColor covers the area behind the characters, the
    // brush the rest of the field.
    if (!linkPinsel_) linkPinsel_ = CreateSolidBrush(kHellgruen);
    SetBkColor(dc, kHellgruen);
    return linkPinsel_;
}

bool TformKontextHilfeTavolex::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    switch (msg) {
        case WM_NCHITTEST: result = NCHitTestBehandeln(*this, wp, lp); return true;
        case WM_MOVING: {
            // Snaps to the edges of the work area within 10 pixels.
            auto* r = reinterpret_cast<RECT*>(lp);
            RECT work{};
            SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
            // Measured before an edge is moved, so snapping shifts the window without resizing it.
            // With a work area 1920 wide and a window 641 wide, a right edge at 1913 is 7 away,
            // and the left edge becomes 1920 - 641 = 1279.
            const LONG w = r->right - r->left, h = r->bottom - r->top;
            if (std::abs(r->left - work.left) <= 10)
                r->left = work.left;
            else if (std::abs(r->right - work.right) <= 10)
                r->left = work.right - w;
            if (std::abs(r->top - work.top) <= 10)
                r->top = work.top;
            else if (std::abs(r->bottom - work.bottom) <= 10)
                r->top = work.bottom - h;
            r->right = r->left + w;
            r->bottom = r->top + h;
            // TRUE tells the system that the rectangle was changed.
            result = TRUE;
            return true;
        }
        case WM_CONTEXTMENU: {
            // The page's request reaches the window through the frame it lies on, which the system may
            // name as its sender instead of the page: the place of the click tells.
            HWND seite = Editor(), von = reinterpret_cast<HWND>(wp);
            if (von != seite && !IsChild(von, seite)) return false;
            POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
            RECT r{};
            GetWindowRect(seite, &r);
            // A request from the keyboard carries -1 in place of a position, so the caret stands
            // in for the mouse. Its position is relative to the page and has to be converted to
            // the screen.
            if (lp == -1) {
                // From the keyboard (Shift+F10, the menu key): at the caret of a focused page.
                if (GetFocus() != seite) return false;
                GetCaretPos(&p);
                ClientToScreen(seite, &p);
            } else if (!PtInRect(&r, p)) {
                return false;
            }
            // Outside edit mode no menu appears, but the request still counts as handled and goes
            // no further.
            if (bearbeiten_) MenueZeigen(p);
            result = 0;
            return true;
        }
        default: return false;
    }
}

// Looks the window up by the class name its constructor passes on, so the two names have to agree
// for the cast to hold. Callers have to expect null.
TformKontextHilfeTavolex* KontextHilfeFenster() {
    return static_cast<TformKontextHilfeTavolex*>(FensterDesSatzes(L"TformKontextHilfeTavolex"));
}

void KontextHilfeAnMaus(POINT punkt) {
    // Without a context help window the call has no effect.
    if (auto* f = KontextHilfeFenster()) f->KontextHilfeAnMaus(punkt);
}

}  // namespace tx::shell
