// The elements on the designed form: their controls and records, the mouse input they pass to the
// designer, moving them, inserting and deleting them.
#include "designer/designer_win.h"

#include <algorithm>

#include "common/deutsch.h"
#include "designer/designer_gemeinsam_win.h"
#include "designer/designer_regeln.h"

namespace tx::designer {

using namespace designer_intern;

namespace {

constexpr int32_t kWindowFarbe = -16777211;

// First size and text of a new element (the table of the insert items).
struct NeuesElement {
    ElementArt Art;
    int Breite, Hoehe;
};
// ElementEinfuegen takes the size from the row of the kind, so each kind that can be inserted
// needs its row here.
constexpr NeuesElement kNeu[] = {
    {ElementArt::Button, 75, 25},       {ElementArt::Panel, 75, 25},  {ElementArt::Label, 75, 13},
    {ElementArt::Edit, 120, 21},        {ElementArt::Memo, 100, 100}, {ElementArt::ComboBox, 120, 21},
    {ElementArt::ListBox, 150, 75},     {ElementArt::Image, 50, 50},  {ElementArt::CheckBox, 100, 17},
    {ElementArt::RadioButton, 100, 17},
};

}  // namespace

// ---------------------------------------------------------------- elements

TformTavolexDesignerMeldung::Steuerung* TformTavolexDesignerMeldung::SteuerungVon(HWND control) {
    // Matches an element's outer window or its inner one, so a parent handle of either sort finds
    // its element. The test for Innen keeps a null handle from matching through an element that
    // has no inner window. Geloescht isn't considered.
    for (Steuerung& s : steuerungen_)
        if (s.Fenster && (s.Fenster->Hwnd == control || (s.Fenster->Innen && s.Fenster->Innen == control))) return &s;
    return nullptr;
}

const TformTavolexDesignerMeldung::Steuerung* TformTavolexDesignerMeldung::SteuerungVon(HWND control) const {
    return const_cast<TformTavolexDesignerMeldung*>(this)->SteuerungVon(control);
}

int TformTavolexDesignerMeldung::RecordIndex(const std::wstring& name) const {
    if (!ablauf_) return -1;
    const TElementArray& e = ablauf_->Elemente;
    for (size_t i = 0; i < e.size(); ++i)
        if (e[i].Name == name) return static_cast<int>(i);
    return -1;
}

std::wstring TformTavolexDesignerMeldung::NameVon(HWND control) const {
    if (control && control == Handle()) return ablauf_ && !ablauf_->Elemente.empty() ? ablauf_->Elemente[0].Name : L"";
    const Steuerung* s = SteuerungVon(control);
    return s ? s->Name : std::wstring();
}

HWND TformTavolexDesignerMeldung::ElementControlSuchen(const std::wstring& name) const {
    const int i = RecordIndex(name);
    // Index 0 is the form, -1 an unknown name. Both give the form, as does a record whose control
    // is deleted, so a caller gets a window to place things in as long as the form exists.
    if (i <= 0) return Handle();
    for (const Steuerung& s : steuerungen_)
        if (!s.Geloescht && s.Name == name && s.Fenster) return s.Fenster->Hwnd;
    return Handle();
}

HWND TformTavolexDesignerMeldung::Container(HWND control) const {
    return control == Handle() ? nullptr : GetParent(control);
}

std::wstring TformTavolexDesignerMeldung::ContainerName(HWND control) const {
    HWND c = Container(control);
    return c ? NameVon(c) : std::wstring();
}

// The mouse input of an element's windows goes to the designer; the handler's data is the element's control.
LRESULT TformTavolexDesignerMeldung::ElementProc(const ui::ProcMessage& m) {
    // A static procedure reaches the designer through gDesigner. Mouse button messages end here
    // even without one, so a designed button isn't pressed and an edit field gets no caret.
    TformTavolexDesignerMeldung* self = gDesigner;
    HWND element = static_cast<HWND>(m.data);
    try {
        switch (m.msg) {
            case WM_LBUTTONDOWN:
            case WM_RBUTTONDOWN:
            case WM_MBUTTONDOWN:
            case WM_LBUTTONDBLCLK:
            case WM_RBUTTONDBLCLK:
            case WM_MBUTTONDBLCLK:
                if (self) self->ControlMouseDown(element);
                return 0;
            case WM_MOUSEMOVE:
                if (self) self->ControlMouseMove(element);
                return 0;
            case WM_LBUTTONUP:
            case WM_MBUTTONUP:
                if (self) self->ControlMouseUp(element);
                return 0;
            case WM_RBUTTONUP:
                if (self) {
                    self->ControlMouseUp(element);
                    self->popup_.ShowAtCursor(self->Handle());
                }
                return 0;
            // Dropped, so a control shows no menu of its own, as an edit field would.
            case WM_CONTEXTMENU: return 0;
            case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
            case WM_SETCURSOR: SetCursor(LoadCursorW(nullptr, IDC_ARROW)); return TRUE;
        }
    } catch (...) {
    }
    return m.CallNext();
}

void TformTavolexDesignerMeldung::MausUmleiten(HWND control) {
    // A window redirected before (a control taken over by the next message) keeps its place.
    const auto umleiten = [control](HWND h) { ui::ReplaceProc(h, ElementProc, control); };
    umleiten(control);
    // The edit field of a combo box, the label of a label element, the picture of an image.
    for (HWND kind = GetWindow(control, GW_CHILD); kind; kind = GetWindow(kind, GW_HWNDNEXT))
        if (!SteuerungVon(kind) && std::find(nodes_.begin(), nodes_.end(), kind) == nodes_.end()) umleiten(kind);
}

// Gives an element a window, from the store if one of the same kind is free there, else a new one.
// Reuse needs both a record and an Uebernahme; ElementEinfuegen passes neither and so gets a new
// window. Null means the window couldn't be made, and then steuerungen_ has no new entry.
TformTavolexDesignerMeldung::Steuerung* TformTavolexDesignerMeldung::ControlErstellen(ElementArt art, HWND parent,
                                                                                      const std::wstring& name,
                                                                                      const TMeldungsElement* e,
                                                                                      Uebernahme* uebernahme) {
    // Making a window costs far more than applying a record to one the last message left.
    if (e && uebernahme) {
        // The queue holds indices into vorrat_, so entries there may not be removed while it is in
        // use. Indices whose window is gone are skipped.
        std::deque<size_t>& frei = uebernahme->Frei[art];
        while (!frei.empty() && !(vorrat_[frei.front()].Fenster && IsWindow(vorrat_[frei.front()].Fenster->Hwnd)))
            frei.pop_front();
        if (!frei.empty()) {
            // After the last control built into the same parent, as a new window would come; the first
            // after the label or picture of an element that holds one.
            HWND nach = nullptr;
            if (const auto zuletzt = uebernahme->ZuletztIn.find(parent); zuletzt != uebernahme->ZuletztIn.end())
                nach = zuletzt->second;
            if (const ElementFenster* c = ElementFenster::Von(parent); !nach && c && c->Hwnd == parent) nach = c->Innen;
            Steuerung& s = steuerungen_.emplace_back();
            s.Name = name;
            // Its place in the store stays, empty, until the store goes.
            s.Fenster = std::move(vorrat_[frei.front()].Fenster);
            frei.pop_front();
            // Its mouse input goes to the designer already.
            ElementWiederverwenden(*s.Fenster, parent, nach, *e);
            // Remembered so that the next stored window put into the same parent is placed after
            // this one.
            uebernahme->ZuletztIn[parent] = s.Fenster->Hwnd;
            return &s;
        }
    }
    std::unique_ptr<ElementFenster> f = ElementErstellen(art, parent, 0, e);
    if (!f) return nullptr;
    Steuerung& s = steuerungen_.emplace_back();
    s.Name = name;
    s.Fenster = std::move(f);
    MausUmleiten(s.Fenster->Hwnd);
    if (uebernahme) uebernahme->ZuletztIn[parent] = s.Fenster->Hwnd;
    return &s;
}

void TformTavolexDesignerMeldung::VorratLeeren() {
    // The innermost first: a container's window takes its children with it.
    for (auto it = vorrat_.rbegin(); it != vorrat_.rend(); ++it)
        if (it->Fenster && IsWindow(it->Fenster->Hwnd)) DestroyWindow(it->Fenster->Hwnd);
    vorrat_.clear();
}

void TformTavolexDesignerMeldung::ControlsFreigeben() { ControlsAbgeben(true); }

void TformTavolexDesignerMeldung::ControlsWeitergeben() {
    // What is built next redraws the form once, when it is done.
    ControlsAbgeben(false);
}

// Moves the controls with a living window into vorrat_, the deleted ones included, and makes the
// form the active element, since steuerungen_ is then empty. With verbergen they are also hidden,
// with the form's redrawing off, so the form repaints once at the end and not for each control.
void TformTavolexDesignerMeldung::ControlsAbgeben(bool verbergen) {
    SetNodesVisible(false);
    ReleaseCapture();
    ziehen_ = nodeZiehen_ = false;
    // The form stays where it is: what follows either builds the next message into it or hides it.
    HWND h = Handle();
    if (verbergen) SendMessageW(h, WM_SETREDRAW, FALSE, 0);
    // Kept for the next message.
    for (Steuerung& s : steuerungen_) {
        if (!s.Fenster || !IsWindow(s.Fenster->Hwnd)) continue;
        if (verbergen)
            SetWindowPos(s.Fenster->Hwnd, nullptr, 0, 0, 0, 0,
                         SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
        vorrat_.push_back(std::move(s));
    }
    steuerungen_.clear();
    if (verbergen) {
        SendMessageW(h, WM_SETREDRAW, TRUE, 0);
        if (IsWindowVisible(h)) RedrawWindow(h, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
    aktiv_ = h;
}

// Starts a drag and selects the element. ElementAuswaehlen also stores the cursor position, from
// which ControlMouseMove measures its first step.
void TformTavolexDesignerMeldung::ControlMouseDown(HWND control) {
    ziehen_ = true;
    SetCapture(control);
    ElementAuswaehlen(control);
}

// Moves the element by the cursor's way since the last step, which is the same in screen and
// container coordinates. A cursor that went from 400 to 407 shifts an element at X 20 to 27.
void TformTavolexDesignerMeldung::ControlMouseMove(HWND control) {
    if (!ziehen_ || control == Handle()) return;
    const POINT p = Cursor();
    // Windows also sends WM_MOUSEMOVE without a movement, for instance when a window moves under
    // the cursor, as this one does.
    if (p.x == mausPosition_.x && p.y == mausPosition_.y) return;
    SetCursor(LoadCursorW(nullptr, IDC_SIZEALL));
    const ui::Bounds b = LageIn(control);
    SetWindowPos(control, nullptr, b.x + p.x - mausPosition_.x, b.y + p.y - mausPosition_.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Without this the next step would count the same way again.
    mausPosition_ = p;
    PositionNodes(control);
    ElementEigenschaftenAnzeigen(control, true, false);
}

void TformTavolexDesignerMeldung::ControlMouseUp(HWND control) {
    if (!ziehen_) return;
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    ReleaseCapture();
    ziehen_ = false;
    ElementEigenschaftenAnzeigen(control, false, false);
}

void TformTavolexDesignerMeldung::FormMouseDown() {
    SetNodesVisible(false);
    aktiv_ = Handle();
    ElementEigenschaftenAnzeigen(Handle(), false, false);
    ziehen_ = true;
    SetCapture(Handle());
    ElementAuswaehlen(Handle());
}

void TformTavolexDesignerMeldung::ElementAuswaehlen(HWND control) {
    if (!control || !IsWindow(control)) return;
    mausPosition_ = Cursor();
    aktiv_ = control;
    PositionNodes(control);
    ElementEigenschaftenAnzeigen(control, false, false);
}

void TformTavolexDesignerMeldung::PopupDesignerPopup() {
    // Kept from the opening of the menu, because the cursor has moved to the item by the time
    // ElementEinfuegen needs the place.
    popupPosition_ = Cursor();
    const bool sichtbar = FormSichtbar();
    popup_.SetEnabled(L"itemPopupDesignerElementLoeschen", sichtbar && aktiv_ && aktiv_ != Handle());
}

// Puts a new element into the selected one, or into the form if nothing is selected. The control
// is created first, without a record; the record is then filled with starting values and applied
// to it by ControlSetzen, as an edit in the grid would be.
void TformTavolexDesignerMeldung::ElementEinfuegen(ElementArt art) {
    if (!FormSichtbar() || !ablauf_) return;
    HWND container = aktiv_ && IsWindow(aktiv_) ? aktiv_ : Handle();
    TElementArray& elemente = ablauf_->Elemente;
    // Names are compared without regard to case with the form and the controls, the deleted ones
    // included, because controls are looked up by name.
    const std::wstring name = NeuerElementName(elemente, art, [this](std::wstring_view n) {
        for (const Steuerung& s : steuerungen_)
            if (common::GleichOhneGrossKlein(s.Name, n)) return true;
        return !ablauf_->Elemente.empty() && common::GleichOhneGrossKlein(ablauf_->Elemente[0].Name, n);
    });
    Steuerung* s = ControlErstellen(art, container, name);
    if (!s) return;
    // Screen to client coordinates: a menu opened at 500, 300 over a container whose client area
    // starts at 450, 280 gives X 50 and Y 20.
    POINT p = popupPosition_;
    ScreenToClient(container, &p);
    const NeuesElement* groesse =
        std::find_if(std::begin(kNeu), std::end(kNeu), [&](const NeuesElement& n) { return n.Art == art; });

    // What a new control has: its container's font, anchors left and top, no alignment.
    TMeldungsElement e;
    const int c = RecordIndex(NameVon(container));
    if (c >= 0) {
        // k refers into the list, so its font values are copied before push_back below, which may
        // move the records.
        const TMeldungsElement& k = elemente[static_cast<size_t>(c)];
        e.Schriftart = k.Schriftart;
        e.SchriftFarbe = k.SchriftFarbe;
        e.SchriftGroesse = k.SchriftGroesse;
        e.SchriftFett = k.SchriftFett;
        e.SchriftKursiv = k.SchriftKursiv;
        e.SchriftUnterstrichen = k.SchriftUnterstrichen;
        e.SchriftDurchgestrichen = k.SchriftDurchgestrichen;
    }
    e.Name = name;
    e.Klasse = KlassenWortVon(art);
    e.Kontainer = NameVon(container);
    e.Position = L"Ohne";
    e.AnkerLinks = e.AnkerOben = true;
    e.X = p.x;
    e.Y = p.y;
    e.Breite = groesse->Breite;
    e.Hoehe = groesse->Hoehe;
    switch (art) {
        case ElementArt::Panel:
            e.Text = name;
            e.Farbe = kButtonFace;
            e.KanteAussen = L"Erhoben";
            e.KanteInnen = L"Ohne";
            e.KantenBreite = 1;
            break;
        case ElementArt::Label:
        case ElementArt::Image:
            e.Text = art == ElementArt::Label ? name : L"";
            e.Farbe = kButtonFace;
            break;
        case ElementArt::Edit:
        case ElementArt::Memo:
        case ElementArt::ComboBox:
        case ElementArt::ListBox:
            e.Farbe = kWindowFarbe;
            // A list box shows entries and no text of its own, so the name becomes its entry.
            if (art == ElementArt::ListBox)
                e.Items = name;
            else
                e.Text = name;
            e.ItemIndex = -1;
            break;
        case ElementArt::CheckBox:
        case ElementArt::RadioButton:
            e.Text = name;
            e.Farbe = kButtonFace;
            break;
        default: e.Text = name; break;
    }
    // The new element comes last in its container: with three elements there already it gets
    // TabIndex 3, counting from 0. The form's record isn't counted.
    int tab = 0;
    for (const TMeldungsElement& x : elemente)
        if (x.Kontainer == e.Kontainer && &x != &elemente[0]) ++tab;
    e.TabIndex = tab;
    elemente.push_back(e);
    // The stored record is passed, not the local e, so whatever applying changes ends up in the
    // list.
    ControlSetzen(*s, elemente.back());
    aktiv_ = s->Fenster->Hwnd;
    PositionNodes(aktiv_);
    ElementEigenschaftenAnzeigen(aktiv_, false, false);
}

// Removes the selected element with its contents from the records and hides its control. The
// window isn't destroyed here: the entry stays in steuerungen_ with Geloescht set, and
// ControlsAbgeben later moves it to the store for reuse.
void TformTavolexDesignerMeldung::itemPopupDesignerElementLoeschenClick() {
    if (!FormSichtbar() || !aktiv_ || aktiv_ == Handle() || !ablauf_) return;
    Steuerung* s = SteuerungVon(aktiv_);
    if (!s) return;
    laden_ = true;
    HWND control = s->Fenster->Hwnd;
    HWND container = GetParent(control);
    // The container is selected next. A parent that is neither an element nor the form gives the
    // form.
    aktiv_ = SteuerungVon(container) || container == Handle() ? container : Handle();
    grid_.Clear();
    SetNodesVisible(false);
    // The elements inside go with their container: their records would place them on the form at
    // the next opening.
    TElementArray& elemente = ablauf_->Elemente;
    const int index = RecordIndex(s->Name);
    if (index > 0) {
        const std::vector<size_t> weg = ElementMitInhalt(elemente, static_cast<size_t>(index));
        // Flagged before the records are erased, as the names are read from them.
        for (size_t w : weg)
            for (Steuerung& x : steuerungen_)
                if (x.Name == elemente[w].Name && x.Fenster) x.Geloescht = true;
        // From the back, so the remaining indices stay right: of 2, 5 and 6, erasing 2 first would
        // make 5 point to the former 6. This needs the indices in ascending order.
        for (auto it = weg.rbegin(); it != weg.rend(); ++it)
            elemente.erase(elemente.begin() + static_cast<std::ptrdiff_t>(*it));
    }
    s->Geloescht = true;
    ShowWindow(control, SW_HIDE);
    laden_ = false;
    if (aktiv_ != Handle()) PositionNodes(aktiv_);
    ElementEigenschaftenAnzeigen(aktiv_, false, false);
}

}  // namespace tx::designer
