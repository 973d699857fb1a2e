/*
 * Runs the window on which a message is designed: a real top-level form that stands in for the
 * message, with the message's elements as windows inside it. Verbinden ties it to a host and makes
 * the DesignerAblauf that carries out the menu commands. NeuesFormular and MeldungAufbauen then
 * fill the window from element records, with record 0 as the form, and hold laden_ so that the
 * size changes they cause are not taken for the user's. Afterwards aktiv_ names the selected
 * window. WM_NCHITTEST leaves in rahmenZiehen_ whether the mouse is on a movable edge, and
 * DesignerMaus decides by it whether a press may drag.
 */
#include "designer/designer_win.h"

#include <commctrl.h>

#include "designer/designer_gemeinsam_win.h"
#include "designer/designer_input_win.h"
#include "designer/designer_regeln.h"
#include "designer/makromeldung.h"

namespace tx::designer {

using namespace designer_intern;

namespace {

// Posted to itself: a deferred restore after a minimise or maximise.
constexpr UINT kWiederherstellen = WM_APP + 0x151;

// WS_CLIPCHILDREN keeps the form's own background painting off the element windows, which would
// flicker or vanish under the brush of WM_ERASEBKGND.
ui::FormStyle DesignerStil() {
    ui::FormStyle s;
    s.clientWidth = 384;
    s.clientHeight = 164;
    s.style =
        WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME | WS_CLIPCHILDREN;
    return s;
}

}  // namespace

// Null before the form is constructed and again once its destructor has run, so callers have to
// check it.
TformTavolexDesignerMeldung* DesignerForm() { return gDesigner; }

// ---------------------------------------------------------------- the form

TformTavolexDesignerMeldung::TformTavolexDesignerMeldung()
    : ui::Form(kDesignerKlasse, L"Tavolex II - Meldung", DesignerStil()) {
    gDesigner = this;
    // The timer fires once, 50 ms after it is enabled, and has to be enabled again for the next
    // time.
    timerDesigner_.SetInterval(50);
    timerDesigner_.SetPeriodic(false);
    timerDesigner_.OnTimer = [this](common::TMMTimer&, unsigned) { timerDesignerTimer(); };
    // Absolute mouse input counts from 0 to 65535 across the primary screen, so pixels are scaled
    // by the last pixel index. On a screen 1920 wide, x = 960 gives 960 * 65535 / 1919, rounded to
    // 32785. A size of one pixel or less would divide by zero and gives 0 instead.
    LinksLoslassen = [](int x, int y) {
        INPUT in{};
        in.type = INPUT_MOUSE;
        const int b = GetSystemMetrics(SM_CXSCREEN) - 1, h = GetSystemMetrics(SM_CYSCREEN) - 1;
        in.mi.dx = b > 0 ? MulDiv(x, 65535, b) : 0;
        in.mi.dy = h > 0 ? MulDiv(y, 65535, h) : 0;
        in.mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
        SendInput(1, &in, sizeof(in));
    };
}

TformTavolexDesignerMeldung::~TformTavolexDesignerMeldung() {
    // The timer stops first, because its handler calls into this object while the members below
    // are being taken apart.
    timerDesigner_.SetEnabled(false);
    // The grid's and the splitter's windows go with the view: their events find nothing from here on.
    grid_.OnSelectCell = nullptr;
    grid_.OnValidate = nullptr;
    grid_.OnKeyPress = nullptr;
    grid_.OnSetEditText = nullptr;
    grid_.OnEditButtonClick = nullptr;
    grid_.OnDrawCell = nullptr;
    grid_.DrawsCell = nullptr;
    splitter_.OnMoved = nullptr;
    if (gDesigner == this) gDesigner = nullptr;
    // A node may already have gone together with its parent window, hence the IsWindow test; the
    // same holds for the panel further down.
    for (HWND n : nodes_)
        if (n && IsWindow(n)) DestroyWindow(n);
    steuerungen_.clear();
    vorrat_.clear();
    if (panel_ && IsWindow(panel_)) DestroyWindow(panel_);
    if (Handle()) DestroyWindow(Handle());
    // Fonts and brushes go last: the windows destroyed above may use them up to their end, and a
    // GDI object must not be deleted while a window still paints with it.
    for (HGDIOBJ o : {static_cast<HGDIOBJ>(formSchrift_), static_cast<HGDIOBJ>(formPinsel_),
                      static_cast<HGDIOBJ>(labelSchrift_), static_cast<HGDIOBJ>(panelPinsel_)})
        if (o) DeleteObject(o);
}

// Builds the font, the nodes and both menus. The handlers look up ablauf_ when an item is clicked,
// not here, so the menus can be built before Verbinden has made it; no command may be chosen until
// then.
void TformTavolexDesignerMeldung::FormCreate() {
    LOGFONTW lf{};
    // A negative height means the height of the characters without the leading: 8 points at 96 dpi
    // are 8 * 96 / 72 = 10.67, so 11 pixels.
    lf.lfHeight = -11;
    lf.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(lf.lfFaceName, L"Tahoma", LF_FACESIZE);
    formSchrift_ = CreateFontIndirectW(&lf);
    SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(formSchrift_), FALSE);
    CreateNodes();

    popup_.OnPopup = [this] { PopupDesignerPopup(); };
    popup_.Add(L"itemPopupDesignerNeu", L"Neue Meldung", [this] { ablauf_->NeueMeldung(false); });
    popup_.AddSeparator();
    popup_.Add(L"itemPopupDesignerOeffnen", L"\u00D6ffnen (aus Makro)", [this] { ablauf_->Oeffnen(); });
    popup_.Add(L"itemPopupDesignerSpeichern", L"Speichern (in Makro)", [this] { ablauf_->MeldungSpeichern(L""); });
    popup_.AddSeparator();
    popup_.Add(L"itemPopupDesignerLoeschen", L"L\u00F6schen", [this] { ablauf_->Loeschen(); });
    popup_.AddSeparator();
    ui::PopupMenu& einfuegen = popup_.AddSubmenu(L"itemPopupDesignerElementEinfuegen", L"Element einf\u00FCgen");
    // The word serves both as the item's caption and as the end of its name: "Button" gives
    // "itemPopupDesignerButton". A new kind needs a row here, and its item name belongs to the
    // names that FormularTeilName reserves.
    const std::pair<const wchar_t*, ElementArt> arten[] = {
        {L"Button", ElementArt::Button},     {L"Panel", ElementArt::Panel},
        {L"Label", ElementArt::Label},       {L"Edit", ElementArt::Edit},
        {L"Memo", ElementArt::Memo},         {L"ComboBox", ElementArt::ComboBox},
        {L"ListBox", ElementArt::ListBox},   {L"Image", ElementArt::Image},
        {L"CheckBox", ElementArt::CheckBox}, {L"RadioButton", ElementArt::RadioButton},
    };
    for (const auto& [wort, art] : arten) {
        // The handler keeps its own copy of the kind, since it runs long after this table has
        // gone.
        const ElementArt a = art;
        einfuegen.Add(std::wstring(L"itemPopupDesigner") + wort, wort, [this, a] { ElementEinfuegen(a); });
    }
    popup_.Add(L"itemPopupDesignerElementLoeschen", L"Element l\u00F6schen",
               [this] { itemPopupDesignerElementLoeschenClick(); });
    popup_.AddSeparator();
    popup_.Add(L"itemPopupDesignerImportieren", L"Importieren (aus Datei)", [this] { ablauf_->Importieren(); });
    popup_.Add(L"itemPopupDesignerExportieren", L"Exportieren (in Datei)", [this] { ablauf_->Exportieren(); });
    popup_.AddSeparator();
    popup_.Add(L"itemPopupDesignerSchliessen", L"Schlie\u00DFen", [this] { itemPopupDesignerSchliessenClick(); });

    // Apart from the background colour, the items of this menu click their counterpart in the
    // pop-up menu by name, so the action is written down once. Renaming a pop-up item means
    // changing the name here too.
    ui::PopupMenu& menu = designerMenu_.AddSubmenu(L"itemDesigner", L"Designer");
    menu.Add(L"itemDesignerNeu", L"Neue Meldung", [this] { popup_.Click(L"itemPopupDesignerNeu"); });
    menu.AddSeparator();
    menu.Add(L"itemDesignerOeffnen", L"\u00D6ffnen (aus Makro)", [this] { popup_.Click(L"itemPopupDesignerOeffnen"); });
    menu.Add(L"itemDesignerSpeichern", L"Speichern (in Makro)",
             [this] { popup_.Click(L"itemPopupDesignerSpeichern"); });
    menu.AddSeparator();
    menu.Add(L"itemDesignerLoeschen", L"L\u00F6schen (aus Makro)",
             [this] { popup_.Click(L"itemPopupDesignerLoeschen"); });
    menu.AddSeparator();
    menu.Add(L"itemDesignerImportieren", L"Importieren (aus Datei)",
             [this] { popup_.Click(L"itemPopupDesignerImportieren"); });
    menu.Add(L"itemDesignerExportieren", L"Exportieren (in Datei)",
             [this] { popup_.Click(L"itemPopupDesignerExportieren"); });
    menu.AddSeparator();
    menu.Add(L"itemDesignerHintergrundfarbe", L"Hintergrundfarbe", [this] {
        // No answer, or no colour service at all, leaves colour and brush as they are. Otherwise
        // the new brush has to be in place before the panel is invalidated, so that the repaint
        // uses it.
        const std::optional<int32_t> f =
            dienste_.FarbeWaehlen ? dienste_.FarbeWaehlen(static_cast<int32_t>(panelFarbe_)) : std::nullopt;
        if (!f) return;
        panelFarbe_ = FarbeAus(*f);
        if (panelPinsel_) DeleteObject(panelPinsel_);
        panelPinsel_ = CreateSolidBrush(panelFarbe_);
        if (panel_) InvalidateRect(panel_, nullptr, TRUE);
    });
    menu.AddSeparator();
    menu.Add(L"itemDesignerSchliessen", L"Schlie\u00DFen", [this] { popup_.Click(L"itemPopupDesignerSchliessen"); });
}

void TformTavolexDesignerMeldung::FormClose(ui::CloseAction& action) {
    // The user cannot close the form; only the view's "Schließen" hides it.
    action = ui::CloseAction::None;
}

// Joins the form to its host and the view's parent window. The host is kept by address and so must
// outlive its use here.
void TformTavolexDesignerMeldung::Verbinden(DesignerHost& host, HWND parent, DesignerDienste dienste) {
    host_ = &host;
    dienste_ = std::move(dienste);
    // The built-in input window steps in when the caller brings none. This has to happen before
    // the DesignerAblauf is made, because that is given dienste_ as it stands then.
    if (!dienste_.TextEingeben)
        dienste_.TextEingeben = [this](const std::wstring& wert,
                                       const std::vector<std::wstring>& variablen) -> std::optional<std::wstring> {
            DesignerEingabeAnfrage a;
            a.editor = host_ ? static_cast<HWND>(host_->EditorFenster()) : nullptr;
            a.variablen = variablen;
            a.wert = wert;
            const DesignerEingabe e = DesignerEingabeZeigen(a);
            // An empty ErgebnisArt counts as no input. An empty value with a kind set is a real
            // result and is passed on, so a text can be cleared.
            if (e.ErgebnisArt.empty()) return std::nullopt;
            return e.ErgebnisWert;
        };
    ablauf_ = std::make_unique<DesignerAblauf>(host, *this, dienste_);
    if (Handle()) {
        // The owner of a top-level window must itself be top-level, hence the root of the parent.
        // Being owned keeps the form above the main window and hides it when that is minimised.
        HWND besitzer = GetAncestor(parent, GA_ROOT);
        SetWindowLongPtrW(Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(besitzer));
    }
    AnsichtErstellen(parent);
}

// Does nothing before Verbinden. The panel is raised after the view has opened, so that it lies
// above its sibling windows; position and size stay untouched.
void TformTavolexDesignerMeldung::DesignerOeffnen() {
    if (!ablauf_) return;
    ablauf_->AnsichtOeffnen();
    if (panel_) {
        ShowWindow(panel_, SW_SHOW);
        SetWindowPos(panel_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
}

bool TformTavolexDesignerMeldung::DesignerMenueAktiv() const { return ablauf_ && ablauf_->AnsichtOffen(); }

void TformTavolexDesignerMeldung::itemPopupDesignerSchliessenClick() {
    if (ablauf_) ablauf_->Schliessen();
}

bool TformTavolexDesignerMeldung::FormSichtbar() const { return Handle() && IsWindowVisible(Handle()); }

// ---------------------------------------------------------------- whole messages

void TformTavolexDesignerMeldung::NeuesFormular(TElementArray& elemente, const std::wstring& name) {
    // Starts a message that consists of the form alone. laden_ is set before the window is
    // touched, because SetWindowPos sends WM_SIZE at once and the handler would otherwise read
    // back a form that is half set up.
    HWND h = Handle();
    laden_ = true;
    SetNodesVisible(false);
    VorratLeeren();
    grid_.Clear();
    TMeldungsElement e;
    e.Name = name;
    e.Klasse = std::wstring(kDesignerFormKlasse);
    e.Position = L"Ohne";
    e.AnkerLinks = e.AnkerOben = true;
    // The outer size, frame and caption included, since SetWindowPos below takes these two numbers
    // as they are.
    e.Breite = 400;
    e.Hoehe = 200;
    e.Text = L"Tavolex II - Meldung";
    e.Schriftart = L"Tahoma";
    e.SchriftFarbe = 0;
    e.SchriftGroesse = 8;
    e.RahmenStil = L"Sizeable";
    e.IconSys = e.IconMin = e.IconMax = true;
    e.FormStil = L"Normal";
    e.Ctl3D = true;
    e.Farbe = kButtonFace;
    e.Magnetisch = true;
    e.Durchsichtigkeit = 0;
    e.TransparenteFarbe = -1;
    e.FensterStatus = L"Normal";
    e.TabIndex = -1;
    FormularSetzen(e);
    const POINT p = DesignerPunkt();
    SetWindowPos(h, nullptr, p.x, p.y, e.Breite, e.Hoehe, SWP_NOZORDER | SWP_NOACTIVATE);
    aktiv_ = h;
    rahmenZiehen_ = false;
    Zeigen();
    laden_ = false;
    // The old records are replaced by this single one only after the window has taken on its
    // values, and before the properties are shown. The form thereby gets index 0, which
    // MeldungAufbauen relies on.
    elemente.clear();
    elemente.push_back(e);
    ElementEigenschaftenAnzeigen(h, false, true);
    SendMessageW(combo_, CB_SETCURSEL, 0, 0);
    timerDesigner_.SetEnabled(true);
}

void TformTavolexDesignerMeldung::MeldungAufbauen(TElementArray& elemente) {
    // Builds the windows for a message that has been read. The list must hold at least one record,
    // and the first is taken as the form whatever class word it carries. Redrawing stays off
    // during the building, so that a large message does not appear piece by piece.
    HWND h = Handle();
    SetNodesVisible(false);
    laden_ = true;
    grid_.Clear();
    if (grid_.Handle()) SendMessageW(grid_.Handle(), WM_SETREDRAW, FALSE, 0);
    SendMessageW(h, WM_SETREDRAW, FALSE, 0);
    // The form first, then each element in the order of the text; a container named later or not at
    // all gives the form.
    elemente[0].Klasse = std::wstring(kDesignerFormKlasse);
    FormularSetzen(elemente[0]);
    const POINT p = DesignerPunkt();
    SetWindowPos(h, nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    rahmenZiehen_ = false;
    // Each step looks up what it needs by name or window, so that the building takes time in proportion
    // to the elements: the controls built so far by name, the released ones to take over by kind.
    std::unordered_map<std::wstring, HWND> gebaut;
    Uebernahme uebernahme;
    for (const Steuerung& s : steuerungen_)
        if (s.Fenster) {
            gebaut[s.Name] = s.Fenster->Hwnd;
            uebernahme.ZuletztIn[GetParent(s.Fenster->Hwnd)] = s.Fenster->Hwnd;
        }
    // Frei holds positions in vorrat_, not pointers. They are right only while that list keeps its
    // order, which is why it is emptied after the building and not during it.
    for (size_t v = 0; v < vorrat_.size(); ++v)
        if (vorrat_[v].Fenster) uebernahme.Frei[vorrat_[v].Fenster->Art].push_back(v);
    // The aligned elements of each container, laid out once all are built: a container before those
    // inside it, which it was built before.
    std::vector<std::pair<HWND, std::vector<std::pair<ui::Align, ElementFenster*>>>> ausrichten;
    // Gives a container's place in ausrichten. The vector keeps the order in which containers
    // first turned up, which the map alone would lose, and an index stays right when the vector
    // grows. With an aligned Panel1 on the form and an aligned button in it, the form gets place 0
    // and Panel1 place 1, so the panel has its final size before the button is fitted in.
    std::unordered_map<HWND, size_t> ausrichtenIn;
    for (size_t i = 1; i < elemente.size(); ++i) {
        const std::optional<ElementArt> art = common::ElementArtAusKlasse(elemente[i].Klasse);
        // A record with an unknown class, or a second form, gets no window but stays in the list,
        // so the positions of the other records do not shift.
        if (!art || *art == ElementArt::Formular) continue;
        // This loop does not enter the form's own name, so an element that names the form as its
        // container also arrives at h by way of the fallback.
        const auto c = gebaut.find(elemente[i].Kontainer);
        const HWND container = c == gebaut.end() ? h : c->second;
        // Made where the record puts it and with its text; ControlAnwenden then applies only the rest.
        Steuerung* s = ControlErstellen(*art, container, elemente[i].Name, &elemente[i], &uebernahme);
        // A control that could not be made is not entered by name either, so elements meant for it
        // fall back to the form unless an earlier control has that name.
        if (!s) continue;
        ControlAnwenden(*s, elemente[i], container);
        gebaut[elemente[i].Name] = s->Fenster->Hwnd;
        if (const std::optional<ui::Align> a = AusrichtungAus(elemente[i].Position); a && *a != ui::Align::None) {
            const auto [stelle, neu] = ausrichtenIn.try_emplace(container, ausrichten.size());
            if (neu) ausrichten.emplace_back(container, std::vector<std::pair<ui::Align, ElementFenster*>>{});
            // The pointer goes to the element window the Steuerung owns, not to the Steuerung, so
            // it survives further controls being added; s itself is not used beyond this pass.
            ausrichten[stelle->second].second.emplace_back(*a, s->Fenster.get());
        }
    }
    for (const auto& [container, liste] : ausrichten) ElementeAusrichten(container, liste);
    VorratLeeren();
    SendMessageW(h, WM_SETREDRAW, TRUE, 0);
    Zeigen();
    // Painted once, with the next messages.
    RedrawWindow(h, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
    // Released after the form has been shown, so that size messages from the steps above have
    // passed unheeded. From here on a change of size counts as the user's.
    laden_ = false;
    timerDesigner_.SetEnabled(true);
    aktiv_ = h;
    // The form with all its elements paints from the message loop, after the grid.
    malenAufschieben_ = true;
    ElementEigenschaftenAnzeigen(h, false, false);
    malenAufschieben_ = false;
    SendMessageW(combo_, CB_SETCURSEL, 0, 0);
    PositionNodes(h);
}

// ---------------------------------------------------------------- window messages and the mouse hook

void TformTavolexDesignerMeldung::FormRahmenNeuZeichnen() {
    // Makes Windows work out the frame afresh: caption and sizing border are taken away and put
    // back, with SWP_FRAMECHANGED both times, since a style change alone does not recalculate the
    // frame. Redrawing is off in between so that the bare window is not seen, and the final
    // RedrawWindow makes up for the painting that was held back.
    HWND h = Handle();
    SendMessageW(h, WM_SETREDRAW, FALSE, 0);
    const LONG_PTR stil = GetWindowLongPtrW(h, GWL_STYLE);
    SetWindowLongPtrW(h, GWL_STYLE, stil & ~static_cast<LONG_PTR>(WS_CAPTION | WS_THICKFRAME));
    SetWindowPos(h, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    SetWindowLongPtrW(h, GWL_STYLE, stil);
    SetWindowPos(h, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    SendMessageW(h, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(h, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

// Takes the mouse events: art 1 is the press, art 2 ends the drag of an edge, and art 0 comes in
// between, with taste 1 while the drag goes on. A hidden form ignores them.
void TformTavolexDesignerMeldung::DesignerMaus(int art, int taste, int x, int y) {
    if (!FormSichtbar()) return;
    HWND h = Handle();
    if (art == 1) {
        // WindowFromPoint hit-tests the form once more; RahmenZiehen keeps what the mouse's own hit
        // test said before the press.
        const bool rahmen = rahmenZiehen_;
        // A point over another window yields that window's handle, so a press there leaves the
        // selection alone.
        const bool getroffen = taste == 1 && WindowFromPoint(POINT{x, y}) == h;
        rahmenZiehen_ = rahmen;
        if (!getroffen) return;
        // Only the right edge, the bottom edge and their corner may be dragged. A press elsewhere
        // on the form, such as on the caption or the left edge, is released at once so that it
        // does not become a move or a resize.
        if (!rahmenZiehen_ && LinksLoslassen) LinksLoslassen(x, y);
        aktiv_ = h;
        ElementEigenschaftenAnzeigen(h, false, false);
        PositionNodes(h);
    } else if (art == 0) {
        // The rows and nodes follow the mouse only while the form itself is selected; with an
        // element selected, its rows stay as they are.
        if (aktiv_ != h) return;
        if (taste == 1) {
            ElementEigenschaftenAnzeigen(h, true, false);
            PositionNodes(h);
        } else {
            rahmenZiehen_ = false;
        }
    } else if (art == 2 && rahmenZiehen_) {
        // The frame is rebuilt only after a drag that began on a movable edge; other releases end
        // here without effect.
        rahmenZiehen_ = false;
        FormRahmenNeuZeichnen();
    }
}

// True means that result is the final answer; false hands the message on to the base class.
bool TformTavolexDesignerMeldung::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    HWND h = Handle();
    switch (msg) {
        case WM_NCHITTEST:
            // The default hit test is called here so that its answer can be remembered: HTRIGHT
            // sets rahmenZiehen_, HTCAPTION or HTLEFT clears it. As every hit test overwrites the
            // flag, code that causes one must save it first, as DesignerMaus does.
            result = DefWindowProcW(h, msg, wp, lp);
            rahmenZiehen_ = result == HTRIGHT || result == HTBOTTOM || result == HTBOTTOMRIGHT;
            return true;
        case WM_SIZE:
            if (wp == SIZE_MINIMIZED || wp == SIZE_MAXIMIZED) {
                // Posted and not sent, because the window is still in the middle of changing its
                // state; the restore runs once this message is done.
                PostMessageW(h, WM_SYSCOMMAND, SC_RESTORE, 0);
            } else if (!laden_ && FormSichtbar()) {
                // The selected element is refreshed as well as the form, since resizing the form
                // can change an element aligned to it. Its nodes are placed after the form's.
                if (aktiv_) ElementEigenschaftenAnzeigen(aktiv_, true, false);
                PositionNodes(h);
                if (aktiv_ && aktiv_ != h) PositionNodes(aktiv_);
            }
            return false;
        case WM_ERASEBKGND:
            if (formPinsel_) {
                RECT r;
                GetClientRect(h, &r);
                FillRect(reinterpret_cast<HDC>(wp), &r, formPinsel_);
                result = 1;
                return true;
            }
            return false;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            FormMouseDown();
            result = 0;
            return true;
        case WM_LBUTTONUP:
        case WM_MBUTTONUP:
            ControlMouseUp(h);
            result = 0;
            return true;
        case WM_RBUTTONUP:
            // The mouse step is finished before the menu opens, so the commands meet a settled
            // state.
            ControlMouseUp(h);
            popup_.ShowAtCursor(h);
            result = 0;
            return true;
        // The menu already opens on the release of the right button. Swallowing this message keeps
        // a second one from opening, for instance when a child window passes it up to the form.
        case WM_CONTEXTMENU: result = 0; return true;
        case WM_COMMAND:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX: {
            // The colours of the elements: their own brushes and text colours.
            if (msg == WM_COMMAND) return false;
            const ElementFenster* e = ElementFenster::Von(reinterpret_cast<HWND>(lp));
            if (!e) return false;
            HDC dc = reinterpret_cast<HDC>(wp);
            SetTextColor(dc, e->SchriftFarbe);
            // An element with its own brush gets the matching text background, so that no
            // differently coloured boxes show behind the letters. One without is drawn
            // transparently over the form's brush, or over the system's button colour as long as
            // the form has none. The brush returned stays with its owner; the caller does not
            // delete it.
            if (e->Pinsel) {
                SetBkColor(dc, e->Farbe);
                result = reinterpret_cast<LRESULT>(e->Pinsel);
                return true;
            }
            SetBkMode(dc, TRANSPARENT);
            result = reinterpret_cast<LRESULT>(formPinsel_ ? formPinsel_ : GetSysColorBrush(COLOR_BTNFACE));
            return true;
        }
    }
    return false;
}

}  // namespace tx::designer
