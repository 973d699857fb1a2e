/*
 * Runs the quick-start bar: it turns the shared collection behind SchnellStart() into categories
 * and buttons, sizes and places the window, and starts the link of a clicked button.
 * SchnellStartAnzeigen is the central path: it rebuilds the control's model from the collection,
 * then fits size, place, transparency and title, and shows a hidden window last. Order and
 * collapsed state flow back through SchnellStartEintraegeUebernehmen, on collapsing and on
 * closing. MausBewegt closes an unpinned bar once the cursor has been inside and left, which an
 * open menu or a visible options window suspends. FormCreate must run before any of this.
 */
#include "shell/schnellstart/schnellstart_win.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include "interpreter/kern/platform.h"
#include "interpreter/kern/prg.h"
#include "interpreter/kern/wiedergabe.h"
#include "interpreter/win32/fensterroutinen_win.h"
#include "shell/basis/fenstersatz_win.h"
#include "shell/basis/nachfrage.h"
#include "shell/schnellstart/schnellstart.h"
#include "shell/schnellstart/schnellstartoptionen_win.h"

namespace tx::shell {

using namespace tx::interpreter;
namespace {

using ui::ControlSpec;
using ui::Kind;

// Shared by the title panel, the top edge of the category control and the height calculation, so
// that the three stay aligned.
constexpr int kTitelHoehe = 20;
constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kSilber = RGB(192, 192, 192);
constexpr COLORREF kWeiss = RGB(255, 255, 255);

const ControlSpec kControls[] = {
    {Kind::Gradient, L"panlTitel", {0, 0, 200, kTitelHoehe}, L"", ui::AnchorLeft | ui::AnchorTop | ui::AnchorRight},
    {Kind::Label,
     L"lablTitel",
     {4, 3, 170, 15},
     L"Schnellstart",
     ui::AnchorLeft | ui::AnchorTop | ui::AnchorRight,
     L"panlTitel"},
    {Kind::CheckBox, L"chbxAnheften", {182, 3, 14, 14}, L"", ui::AnchorTop | ui::AnchorRight, L"panlTitel"},
};

ui::FormStyle Stil() {
    ui::FormStyle s;
    s.clientWidth = 200;
    s.clientHeight = 200;
    // A popup without a caption has nothing to drag it by, which is why TitelProc moves the window
    // itself. WS_CLIPCHILDREN keeps the form's own painting off its controls.
    s.style = WS_POPUP | WS_CLIPCHILDREN;
    // Topmost from its creation; a tool window has no taskbar button and, here, no owner.
    s.exStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
    s.gradient = true;
    s.gradientTop = kNavy;
    s.gradientBottom = kNavy;
    return s;
}

// Stands for "nothing selected"; handing it to AuswahlSetzen clears the selection.
ui::HitResult Ohne() { return {}; }

// Looked up afresh on each call and possibly null, so callers test it or ask OptionenSichtbar
// first.
TformSchnellStartOptionen* Optionen() {
    return static_cast<TformSchnellStartOptionen*>(FensterDesSatzes(L"TformSchnellStartOptionen"));
}

bool OptionenSichtbar() {
    TformSchnellStartOptionen* o = Optionen();
    return o && o->Handle() && o->Visible();
}

// The virtual screen spans all monitors, and its origin can be negative: with a 1920 wide monitor
// left of an equal primary one, Links is -1920 and Rechts is -1920 + 3840 = 1920.
SchnellStartFlaeche Desktop() {
    const int l = GetSystemMetrics(SM_XVIRTUALSCREEN), o = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return {l, o, l + GetSystemMetrics(SM_CXVIRTUALSCREEN), o + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

}  // namespace

// The cast holds because the name looked up is the one the constructor registers; change both
// together.
TformSchnellStart* SchnellStartFenster() {
    return static_cast<TformSchnellStart*>(FensterDesSatzes(L"TformSchnellStart"));
}

void SchnellStartVerknuepfungAusfuehren(const std::wstring& verknuepfung) {
    // The result is the reason for a failure; an empty one means there is nothing to report.
    const std::wstring grund = SchnellStartVerknuepfungStarten(ActivePlatform(), Prg().Dirs.Programm, verknuepfung);
    if (grund.empty()) return;
    MeldungsAnfrage a;
    a.Ueberschrift = L"Tavolex II - Schnellstart";
    a.Text = SchnellStartFehlerText(verknuepfung, grund);
    a.MitOK = true;
    MeldungFragen(a);
}

TformSchnellStart::TformSchnellStart()
    : ui::Form(L"TformSchnellStart", L"Tavolex II - Schnellstart", Stil(), kControls) {}

// The seams hold lambdas that capture this object by reference, so they are emptied before it
// goes; a later call through them would reach a dead window.
TformSchnellStart::~TformSchnellStart() { SchnellStartAnbindungLoesen(); }

void TformSchnellStart::FormCreate() {
    MenueOffen = false;
    SetGradient(L"panlTitel", kNavy, kNavy);
    titelNormal_ = std::make_unique<ui::Font>(L"Tahoma", 8);
    titelFett_ = std::make_unique<ui::Font>(L"Tahoma", 8, true);
    TitelSchrift(false);
    SetTransparentCaption(L"chbxAnheften", kWeiss);
    // The label gets its own window procedure for dragging and hovering; TitelProc receives this
    // pointer back as m.data.
    ui::ReplaceProc(Control(L"lablTitel"), TitelProc, this);

    RECT r{0, kTitelHoehe, 200, 200};
    catbSchnellStart_.Create(Handle(), r, L"catbSchnellStart");
    auto& stil = catbSchnellStart_.Style();
    stil.allowReorder = true;
    stil.boldCaptions = true;
    stil.plusMinus = true;
    auto& on = catbSchnellStart_.On();
    on.click = [this](ui::HitResult p) { catbSchnellStartButtonClicked(p); };
    on.selectionChanged = [this](ui::HitResult p) { catbSchnellStartSelectedItemChange(p); };
    on.reordered = [this](ui::HitResult von, ui::HitResult nach) { catbSchnellStartReorderButton(von, nach); };
    on.collapsed = [this](int) { catbSchnellStartCategoryCollapase(); };
    on.drawButton = [this](HDC dc, ui::HitResult p, const RECT& rc, bool) {
        return catbSchnellStartAfterDrawButton(dc, p, rc);
    };
    MenueAufbauen();
    // Last on purpose: from here on other parts can call in, and they need the control, the fonts
    // and the menu to exist.
    SchnellStartAnbindungSetzen(*this);
}

// A fresh showing forgets earlier visits of the cursor, so a bar opened away from it is not closed
// by the first mouse move.
void TformSchnellStart::FormShow() {
    MenueOffen = false;
    MausWarDrin = false;
}

// Carries the control's order and collapsed state into the collection in memory; no file is
// written here.
void TformSchnellStart::FormClose(ui::CloseAction&) {
    SchnellStartEintraegeUebernehmen(SchnellStart(), catbSchnellStart_.Model());
}

void TformSchnellStart::TitelSchrift(bool hervorgehoben) {
    SetFont(L"lablTitel", (hervorgehoben ? titelFett_ : titelNormal_)->Handle());
    SetTransparentCaption(L"lablTitel", hervorgehoben ? kWeiss : kSilber);
    // The caption is transparent, so the panel behind it has to be repainted, or the old lettering
    // would show through the new.
    InvalidateRect(Control(L"panlTitel"), nullptr, TRUE);
}

void TformSchnellStart::MenueAufbauen() {
    ui::PopupMenu& m = popupSchnellStart_;
    // Left empty here; popupSchnellStartPopup fills it at each opening.
    m.AddSubmenu(L"itemSammlungWaehlen", L"Sammlung w\u00E4hlen");
    m.AddSeparator();
    m.Add(L"itemAlleEinblenden", L"Alle einblenden", [this] { itemAlleEinblendenClick(); });
    m.Add(L"itemAlleAusblenden", L"Alle ausblenden", [this] { itemAlleAusblendenClick(); });
    m.AddSeparator();
    m.Add(L"itemOptionen", L"Optionen", [this] { itemOptionenClick(); });
    m.AddSeparator();
    m.Add(L"itemSchliessen", L"Schlie\u00DFen", [this] { itemSchliessenClick(); });
    m.OnPopup = [this] { popupSchnellStartPopup(); };
}

bool TformSchnellStart::Angeheftet() const { return Checked(L"chbxAnheften"); }

void TformSchnellStart::SchriftSetzen() {
    const int punkte = SchnellStartSchriftGroesse(SchnellStart().SchriftGroesse);
    // An unchanged size keeps the font and the row heights; on the first call schrift_ is null, so
    // the font is created whatever the size.
    if (schrift_ && punkte == schriftPunkte_) return;
    schriftPunkte_ = punkte;
    schrift_ = std::make_unique<ui::Font>(L"Tahoma", punkte);
    // Rows grow with the font, so that a large caption still fits.
    const int pixel = punkte * 96 / 72;
    // Points are converted at 96 dpi: 10 points give 10 * 96 / 72 = 13 pixels, so a header of 23
    // and a button of 25; at 8 points (10 pixels) the minimums 22 and 24 apply.
    auto& m = catbSchnellStart_.Model().metrics;
    m.headerHeight = std::max(22, pixel + 10);
    m.buttonHeight = std::max(24, pixel + 12);
    catbSchnellStart_.SetFont(schrift_->Handle());
}

void TformSchnellStart::SchnellStartHoeheAnpassen() {
    TSchnellStart& s = SchnellStart();
    // The shell:: prefix is needed because this method hides the free function of the same name,
    // which does the calculation.
    SchnellStartGroesse g = shell::SchnellStartHoeheAnpassen(s, catbSchnellStart_.Model(), kTitelHoehe);
    // What the file asks for is kept; what is applied fits on the desktop.
    const SchnellStartFlaeche d = Desktop();
    // std::clamp requires its upper bound not to lie below the lower one, hence the inner
    // std::max. On a desktop 1920 wide, 5000 becomes 1920 and 10 becomes 25; the height never
    // drops below 20 + 6 = 26.
    g.Breite = std::clamp(g.Breite, 25, std::max(25, d.Rechts - d.Links));
    g.Hoehe = std::clamp(g.Hoehe, kTitelHoehe + 6, std::max(kTitelHoehe + 6, d.Unten - d.Oben));
    RECT jetzt{};
    GetWindowRect(Handle(), &jetzt);
    // At an unchanged size the children already fit, so moving and repainting them is skipped.
    if (jetzt.right - jetzt.left == g.Breite && jetzt.bottom - jetzt.top == g.Hoehe) return;
    SetWindowPos(Handle(), nullptr, 0, 0, g.Breite, g.Hoehe, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    MoveWindow(Control(L"panlTitel"), 0, 0, g.Breite, kTitelHoehe, TRUE);
    // The 30 leaves room for the 4 pixel margin and the pin at the right edge: 200 gives a label
    // of 170. At the smallest width 25 - 30 would be negative, so it stops at 0.
    MoveWindow(Control(L"lablTitel"), 4, 3, std::max(0, g.Breite - 30), 15, TRUE);
    MoveWindow(Control(L"chbxAnheften"), g.Breite - 18, 3, 14, 14, TRUE);
    MoveWindow(catbSchnellStart_.Handle(), 0, kTitelHoehe, g.Breite, g.Hoehe - kTitelHoehe, TRUE);
}

void TformSchnellStart::SchnellStartAnzeigen(int x, int y, bool zentriert, bool behalten) {
    if (!Handle()) return;
    const bool warSichtbar = Visible();
    // Remembered only when the bar goes from hidden to shown. A rebuild of a visible bar would
    // otherwise overwrite the place and window to which NachWahl returns.
    if (!warSichtbar) {
        GetCursorPos(&VorigeCursorPosition);
        VorigesFokusFenster = FokusFensterLesen();
    }
    TSchnellStart& s = SchnellStart();
    // The rebuild drops the selection; a caller that wants to keep it calls AuswahlSetzen
    // afterwards.
    auswahl_ = Ohne();
    catbSchnellStart_.Model().ClearSelection();
    // The order counts: the font sets the row heights, the model is then filled, and only the
    // finished model can be measured. The place is worked out after that, from the new size.
    SchriftSetzen();
    SchnellStartModellBauen(s, catbSchnellStart_.Model());
    catbSchnellStart_.Changed();
    SchnellStartHoeheAnpassen();

    RECT r{};
    GetWindowRect(Handle(), &r);
    int links = r.left, oben = r.top;
    // With behalten the present corner is passed as the wished one and centring is off, so a bar
    // that has grown is still fitted to the desktop.
    SchnellStartPlatz(behalten ? r.left : x, behalten ? r.top : y, zentriert && !behalten, r.right - r.left,
                      r.bottom - r.top, Desktop(), links, oben);
    if (links != r.left || oben != r.top || !warSichtbar)
        SetWindowPos(Handle(), HWND_TOPMOST, links, oben, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);

    // The cap is written into the collection, not merely applied: 230 becomes 200 there as well.
    if (s.Transparenz > 200) s.Transparenz = 200;
    const LONG_PTR ex = GetWindowLongPtrW(Handle(), GWL_EXSTYLE);
    // SetLayeredWindowAttributes works only on a window that already has WS_EX_LAYERED, so the
    // style comes first; at 0 the style is taken away again.
    if (s.Transparenz > 0) {
        SetWindowLongPtrW(Handle(), GWL_EXSTYLE, ex | WS_EX_LAYERED);
        SetLayeredWindowAttributes(Handle(), 0, static_cast<BYTE>(SchnellStartAlpha(s.Transparenz)), LWA_ALPHA);
    } else if (ex & WS_EX_LAYERED) {
        SetWindowLongPtrW(Handle(), GWL_EXSTYLE, ex & ~WS_EX_LAYERED);
    }

    std::wstring titel = L"Schnellstart";
    // A collection without an existing file shows the general title.
    if (!s.SammlungsDatei.empty() && ActivePlatform().Dateien().DateiExistiert(s.SammlungsDatei))
        titel = SammlungsName(s.SammlungsDatei);
    if (Text(L"lablTitel") != titel) {
        SetText(L"lablTitel", titel);
        InvalidateRect(Control(L"panlTitel"), nullptr, TRUE);
    }
    // Shown last, so that the bar appears in its final size, place and title.
    if (!warSichtbar) Show();
}

// The bar closes before the focus goes back, because hiding an active window makes Windows
// activate another one. A pinned bar stays open but returns focus and cursor too.
void TformSchnellStart::NachWahl() {
    if (!Angeheftet()) ui::FormularSchliessen(*this);
    if (VorigesFokusFenster) FokusSetzen(VorigesFokusFenster);
    SetCursorPos(VorigeCursorPosition.x, VorigeCursorPosition.y);
}

void TformSchnellStart::MausBewegt(int x, int y) {
    if (!Handle() || !Visible() || MenueOffen || OptionenSichtbar()) return;
    RECT r{};
    GetWindowRect(Handle(), &r);
    if (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom) {
        MausWarDrin = true;
    } else if (MausWarDrin && !Angeheftet()) {
        ui::FormularSchliessen(*this);
    }
}

void TformSchnellStart::AuswahlSetzen(ui::HitResult platz) {
    if (platz.category < 0) {
        catbSchnellStart_.Model().ClearSelection();
        auswahl_ = Ohne();
        catbSchnellStart_.Changed();
        return;
    }
    catbSchnellStart_.SelectItem(platz);
    // Read back from the model, so that auswahl_ holds what the control really selected.
    auswahl_ = catbSchnellStart_.Model().Selection();
}

void TformSchnellStart::catbSchnellStartButtonClicked(ui::HitResult platz) {
    // While the options are visible, a click only picks the entry to edit.
    if (OptionenSichtbar()) return;
    const int i = SchnellStartEintragIndex(SchnellStart(), platz);
    if (i < 0) return;
    // Copied before NachWahl, because closing writes the control's order into the collection,
    // after which the index may mean another entry. The link starts after the focus has gone back,
    // so that it is not taken from what the link opens.
    const std::wstring verknuepfung = SchnellStart().Eintraege[static_cast<size_t>(i)].Verknuepfung;
    NachWahl();
    SchnellStartVerknuepfungAusfuehren(verknuepfung);
}

void TformSchnellStart::catbSchnellStartSelectedItemChange(ui::HitResult platz) {
    auswahl_ = platz;
    if (!OptionenSichtbar()) return;
    const int i = SchnellStartEintragIndex(SchnellStart(), platz);
    // Optionen() cannot be null here, since OptionenSichtbar has just found the window.
    if (i >= 0) Optionen()->SchnellStartOptionenFuellen(i, true);
}

void TformSchnellStart::catbSchnellStartReorderButton(ui::HitResult von, ui::HitResult nach) {
    SchnellStartEintragVerschoben(SchnellStart(), von, nach);
    // The move may have changed the selected item's place, so it is read again.
    auswahl_ = catbSchnellStart_.Model().Selection();
}

void TformSchnellStart::catbSchnellStartCategoryCollapase() {
    // The entries keep the collapsed state, so that the height rule sees it.
    SchnellStartEintraegeUebernehmen(SchnellStart(), catbSchnellStart_.Model());
    SchnellStartHoeheAnpassen();
}

bool TformSchnellStart::catbSchnellStartAfterDrawButton(HDC dc, ui::HitResult platz, const RECT& r) {
    const int i = SchnellStartEintragIndex(SchnellStart(), platz);
    // Codes of 0 and below mean no hotkey, so such a button gets no mark.
    if (i < 0 || SchnellStart().Eintraege[static_cast<size_t>(i)].HotKey.Code <= 0) return false;
    // The hotkey mark: a small key cap.
    const RECT taste{r.right - 18, r.top + 4, r.right - 4, r.top + 18};
    HBRUSH fuellung = CreateSolidBrush(RGB(255, 200, 0));
    HPEN rand = CreatePen(PS_SOLID, 1, RGB(96, 64, 0));
    HGDIOBJ alterPinsel = SelectObject(dc, fuellung);
    HGDIOBJ alterStift = SelectObject(dc, rand);
    RoundRect(dc, taste.left, taste.top, taste.right, taste.bottom, 4, 4);
    MoveToEx(dc, taste.left + 3, taste.bottom - 4, nullptr);
    LineTo(dc, taste.right - 3, taste.bottom - 4);
    // GDI objects must not be deleted while selected into a device context, so the old ones go
    // back first.
    SelectObject(dc, alterPinsel);
    SelectObject(dc, alterStift);
    DeleteObject(fuellung);
    DeleteObject(rand);
    return false;
}

void TformSchnellStart::popupSchnellStartPopup() {
    // Suspends the auto-hide while the menu is open, as the cursor leaves the bar to reach the
    // items.
    MenueOffen = true;
    ui::PopupMenu::Item* sammlung = popupSchnellStart_.Find(L"itemSammlungWaehlen");
    if (sammlung && sammlung->sub) {
        ui::PopupMenu& sub = *sammlung->sub;
        // Built anew at each opening, so that collections added or renamed meanwhile appear.
        sub.Clear();
        std::vector<std::wstring> dateien;
        ActivePlatform().DateienAuflisten(Prg().Dirs.SchnellStart, L"*.sam", dateien);
        const std::wstring aktuell = DateiNameOhneOrdner(SchnellStart().SammlungsDatei);
        for (size_t i = 0; i < dateien.size(); ++i) {
            const std::wstring datei = DateiNameOhneOrdner(dateien[i]);
            const std::wstring name = SammlungsName(datei);
            // The index keeps the item names distinct, and the name is captured by value because
            // the loop's variable is gone when the click comes.
            sub.Add(L"itemSammlung" + std::to_wstring(i), name,
                    [this, name] { itemSammlungClick(Prg().Dirs.SchnellStart + name + L".sam"); })
                .checked = !aktuell.empty() && datei == aktuell;
        }
    }
    // After the menu the cursor must enter the bar again before leaving it can close it.
    MausWarDrin = false;
}

void TformSchnellStart::itemSammlungClick(const std::wstring& datei) {
    shell::SchnellStartLaden(SchnellStart(), datei);
    SchnellStartAnzeigen(0, 0, false, true);
}

void TformSchnellStart::itemAlleEinblendenClick() {
    catbSchnellStart_.Model().CollapseAll(false);
    catbSchnellStart_.Changed();
    catbSchnellStartCategoryCollapase();
}

void TformSchnellStart::itemAlleAusblendenClick() {
    // Cleared first, since a selected button would vanish inside its collapsed category.
    AuswahlSetzen(Ohne());
    catbSchnellStart_.Model().CollapseAll(true);
    catbSchnellStart_.Changed();
    catbSchnellStartCategoryCollapase();
}

void TformSchnellStart::itemOptionenClick() {
    AuswahlSetzen(Ohne());
    if (TformSchnellStartOptionen* o = Optionen()) {
        // With false only the collection's fields are filled, in keeping with the selection just
        // cleared.
        o->SchnellStartOptionenFuellen(0, false);
        o->Show();
        SetForegroundWindow(o->Handle());
    }
}

void TformSchnellStart::itemSchliessenClick() {
    // The options go first: closing them may save an unsaved collection, and that rebuilds and
    // shows the bar, which would reappear if it had closed before.
    if (TformSchnellStartOptionen* o = Optionen()) ui::FormularSchliessen(*o);
    ui::FormularSchliessen(*this);
}

void TformSchnellStart::lablTitelMouseEnter() { TitelSchrift(true); }

void TformSchnellStart::lablTitelMouseLeave() { TitelSchrift(false); }

LRESULT TformSchnellStart::TitelProc(const ui::ProcMessage& m) {
    auto* self = static_cast<TformSchnellStart*>(m.data);
    const HWND h = m.hwnd;
    switch (m.msg) {
        case WM_LBUTTONDOWN:
            // lablTitelMouseDown: the drag starts here.
            GetCursorPos(&self->ZiehStart);
            // The capture keeps the mouse messages coming when the cursor outruns the small label.
            SetCapture(h);
            return 0;
        case WM_LBUTTONUP:
            if (GetCapture() == h) ReleaseCapture();
            return 0;
        case WM_MOUSEMOVE: {
            if (!self->titelVerfolgt_) {
                // Windows reports leaving only once per request, so titelVerfolgt_ is reset on
                // WM_MOUSELEAVE and the next move asks again.
                TRACKMOUSEEVENT t{sizeof(t), TME_LEAVE, h, 0};
                self->titelVerfolgt_ = TrackMouseEvent(&t) != 0;
                self->lablTitelMouseEnter();
            }
            // lablTitelMouseMove: with the left button held the bar follows the cursor.
            if ((m.wp & MK_LBUTTON) && GetCapture() == h) {
                POINT p{};
                // Screen coordinates are needed, because the label moves along with the window.
                GetCursorPos(&p);
                RECT r{};
                GetWindowRect(self->Handle(), &r);
                self->MoveTo(r.left + p.x - self->ZiehStart.x, r.top + p.y - self->ZiehStart.y);
                // The start point moves on, so each message adds only the new step: from (100, 50)
                // to (110, 45) the bar shifts by +10 and -5.
                self->ZiehStart = p;
            }
            return 0;
        }
        case WM_MOUSELEAVE:
            self->titelVerfolgt_ = false;
            self->lablTitelMouseLeave();
            return 0;
    }
    return m.CallNext();
}

bool TformSchnellStart::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    switch (msg) {
        case WM_CONTEXTMENU: {
            POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
            // A context menu called from the keyboard arrives with -1, -1; it then opens at the
            // cursor.
            if (p.x == -1 && p.y == -1) GetCursorPos(&p);
            popupSchnellStart_.ShowAt(Handle(), p);
            // Undoes what popupSchnellStartPopup set, so that the auto-hide works again.
            MenueOffen = false;
            result = 0;
            return true;
        }
        case WM_ENTERMENULOOP: MenueOffen = true; return false;
        case WM_EXITMENULOOP: MenueOffen = false; return false;
        case WM_CLOSE:
            // Goes through the form's own closing; the default handling of WM_CLOSE would destroy
            // the window.
            Close();
            result = 0;
            return true;
    }
    (void)wp;
    return false;
}

}  // namespace tx::shell
