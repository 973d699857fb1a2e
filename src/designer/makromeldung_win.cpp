/*
 * Builds and drives the run-time window of a designed message. Element text becomes a list of
 * records, and a parallel list holds the control of each record at the same index, with a null
 * entry where there is none; index 0 stands for the window itself. Commands reach BefehlAusfuehren
 * through WM_COPYDATA, while clicks are posted back to the window and end in ControlClick. Values
 * travel from record to control through ElementEigenschaftenSetzen and back through
 * ElementDatenAktualisieren, and Ausrichten places aligned and anchored controls afterwards. The
 * window has to be created before the element text is applied, and the object is deleted by its
 * own kMeldungsfensterFreigeben message.
 */
#include "designer/makromeldung_win.h"

#include <algorithm>

#include "common/protokolltext_win.h"
#include "designer/makromeldung.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/kern/platform.h"
#include "interpreter/kern/prg.h"
#include "interpreter/kern/sync.h"
#include "interpreter/kern/wiedergabe.h"
#include "interpreter/system/dateipfad.h"
#include "interpreter/werte/variablen.h"
#include "interpreter/win32/fensterroutinen_win.h"
#include "interpreter/win32/platform_win.h"

namespace tx::designer {

using namespace tx::common;
using interpreter::Pixelbild;
using interpreter::Prg;

namespace {

// Distance handed to ui::SnappedTo together with the work area while a magnetic window is dragged.
constexpr int kEinrastAbstand = 10;

// The size is a starting value that FensterSetzen replaces with the one in record 0. WS_VISIBLE is
// left out because showing is the job of the Einblenden command, and WS_CLIPCHILDREN keeps the
// background fill from painting over the controls.
ui::FormStyle MakroMeldungStil() {
    ui::FormStyle s;
    s.clientWidth = 578;
    s.clientHeight = 329;
    s.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME |
              WS_CLIPCHILDREN;
    return s;
}

// SPI_GETWORKAREA describes the primary monitor, so window alignment and snapping refer to that
// one even when the window is on another. If the call fails, the rectangle stays all zero.
RECT Arbeitsflaeche() {
    RECT r{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &r, 0);
    return r;
}

// Built anew for each path lookup, so a change to either directory counts from the next lookup on.
interpreter::Ausweichordner Ordner() { return {Prg().Dirs.Programm, Prg().Dirs.Temp}; }

}  // namespace

TformMakroMeldung::TformMakroMeldung(int slot, int index, std::wstring makroPfad)
    : ui::Form(kMakroMeldungKlasse, L"Tavolex II - Meldung", MakroMeldungStil()),
      slot_(slot),
      index_(index),
      makroPfad_(std::move(makroPfad)) {
    // The pointer serves as an identity for MakroLebt and is not dereferenced. If the slot has no
    // macro it stays null, and MakroLebt then reports false because it requires an existing
    // thread.
    if (interpreter::TMakroDaten* d = Prg().Wiedergabe.Slot(slot)) thread_ = d->Thread.get();
}

TformMakroMeldung::~TformMakroMeldung() {
    // The controls go with the window, before the fonts and brushes they use.
    if (Handle()) DestroyWindow(Handle());
    steuerungen_.clear();
}

// A slot can be taken over by another macro, so an occupied slot is not enough: its thread must be
// the one seen by the constructor. A status of 2 counts as no longer alive, and so does a window
// that has received Schliessen.
bool TformMakroMeldung::MakroLebt() const {
    if (geschlossen_) return false;
    interpreter::TMakroDaten* d = Prg().Wiedergabe.Slot(slot_);
    return d && d->Thread && d->Thread.get() == thread_ && d->StatusLesen() != 2;
}

// Gives nullptr both for an unknown name and for a record without a control, for example one whose
// class word was not recognised.
HWND TformMakroMeldung::ElementHandle(const std::wstring& name) const {
    const std::optional<size_t> i = ElementIndex(elemente_, name);
    if (!i) return nullptr;
    if (*i == 0) return Handle();
    return *i < steuerungen_.size() && steuerungen_[*i] ? steuerungen_[*i]->Hwnd : nullptr;
}

HWND TformMakroMeldung::ElementSuchen(HWND standard, const std::wstring& name) const {
    HWND h = ElementHandle(name);
    return h ? h : standard;
}

// The reverse of ElementHandle: finds the record name for a window handle. A handle that belongs
// to no record gives an empty name.
std::wstring TformMakroMeldung::ContainerName(HWND control) const {
    if (control == Handle()) return elemente_.empty() ? std::wstring() : elemente_[0].Name;
    for (size_t i = 0; i < steuerungen_.size(); ++i)
        if (steuerungen_[i] && steuerungen_[i]->Hwnd == control) return elemente_[i].Name;
    return {};
}

void TformMakroMeldung::MeldungErstellen(const std::wstring& elementText, const std::wstring& name) {
    GelesenerElementText gelesen = ElementTextLesen(elementText);
    // Unreadable values are logged with their line, and the build goes on with the elements that
    // were read.
    for (const ElementTextSchaden& s : gelesen.Schaeden)
        interpreter::ActivePlatform().Protokoll(L"Meldung \"" + name + L"\", Zeile " + std::to_wstring(s.Zeile) +
                                                L": Wert nicht lesbar: " + s.Text);
    elemente_ = std::move(gelesen.Elemente);
    // Clearing first makes all entries null again; resize alone would keep controls from an
    // earlier build next to the new records.
    steuerungen_.clear();
    steuerungen_.resize(elemente_.size());
    tabReihen_.assign(elemente_.size(), {});
    if (elemente_.empty()) return;
    // The first block is the window, whatever its class word says.
    elemente_[0].Klasse = std::wstring(KlassenWort(ElementArt::Formular));
    // Resizing here can already trigger WM_SIZE and thus Ausrichten. With no control built yet,
    // that finds nothing to place and returns.
    FensterSetzen(elemente_[0]);
    // Each element is applied as it is built: a container named later in the text is not there yet.
    sammeln_ = true;
    for (size_t i = 1; i < elemente_.size(); ++i) {
        const std::optional<ElementArt> art = ElementArtAusKlasse(elemente_[i].Klasse);
        // The record stays in the list with a null control, so the indexes of both lists keep
        // matching. This is why other loops test steuerungen_[i] before using it.
        if (!art || *art == ElementArt::Formular) continue;
        // The container must have been built before; otherwise the element goes on the window.
        HWND parent = Handle();
        // The search starts at 1 because the window is already the default parent. With duplicate
        // names the earliest built element wins.
        for (size_t j = 1; j < i; ++j)
            if (steuerungen_[j] && elemente_[j].Name == elemente_[i].Kontainer) {
                parent = steuerungen_[j]->Hwnd;
                break;
            }
        steuerungen_[i] = ElementErstellen(*art, parent, static_cast<int>(i), &elemente_[i]);
        if (steuerungen_[i]) ElementEigenschaftenSetzen(i);
    }
    // From here on the tab rows are complete, so each container is ordered once instead of after
    // each element.
    sammeln_ = false;
    for (size_t c = 0; c < tabReihen_.size(); ++c)
        if (!tabReihen_[c].empty()) TabOrdnen(c);
    Ausrichten();
}

// Pushes one record to its control, or to the window for index 0. It neither aligns nor anchors;
// callers run Ausrichten afterwards because one changed element can move its neighbours.
void TformMakroMeldung::ElementEigenschaftenSetzen(size_t i) {
    if (i >= elemente_.size()) return;
    const TMeldungsElement& e = elemente_[i];
    if (i == 0) {
        FensterSetzen(e);
        return;
    }
    ElementFenster* el = i < steuerungen_.size() ? steuerungen_[i].get() : nullptr;
    if (!el) return;
    // A container that is the element itself or lies inside it would lose the element: the window
    // takes it.
    HWND parent = ElementSuchen(Handle(), e.Kontainer);
    // Walks from the wanted parent up to the window. If panel A holds B and A is now to go into B,
    // the walk visits B, then A, meets the element itself and falls back to the window.
    for (HWND p = parent; p && p != Handle(); p = GetParent(p))
        if (p == el->Hwnd) parent = Handle();

    ElementWerte werte;
    // A memo's text goes through a lookup in the variables of this slot; the lookup answers
    // nullopt when the variable is not found.
    if (el->Art == ElementArt::Memo)
        werte.MemoText = WertAusVariable(e.Text, [this](const std::wstring& name) -> std::optional<std::wstring> {
            if (auto v = interpreter::MakroVariableLesen(name, slot_)) return v->Wert;
            return std::nullopt;
        });
    if (el->Art == ElementArt::Image) {
        // A picture variable takes precedence over a file name. If the variable is not found,
        // werte.Bild stays as constructed.
        if (!e.BildVariable.empty()) {
            if (auto v = interpreter::MakroVariableLesen(e.BildVariable, slot_)) werte.Bild = v->Bild;
        } else {
            interpreter::Platform& p = interpreter::ActivePlatform();
            const std::wstring pfad =
                e.Datei.empty() ? std::wstring()
                                : interpreter::DateiPfadAufloesen(p.Dateien(), Ordner(), e.Datei, makroPfad_, true,
                                                                  false, std::wstring());
            // Three outcomes are kept apart: no path or no file gives an empty picture, a readable
            // file gives its picture, and a file that exists but fails to load leaves werte.Bild
            // untouched.
            if (pfad.empty() || !p.FileExists(pfad))
                werte.Bild = Pixelbild{};
            else if (auto bild = interpreter::BildLaden(pfad))
                werte.Bild = std::move(*bild);
        }
    }
    // The namespace is needed because the member of the same name hides the free function.
    designer::ElementEigenschaftenSetzen(*el, e, parent, werte);
    const std::optional<ElementArt> art = ElementArtAusKlasse(e.Klasse);
    // Has to follow the call above, which receives the new parent: TabReihenfolge asks the control
    // for its actual parent. Classes without a TabIndex key do not enter a row.
    if (art && SchluesselGilt(*SchluesselSuchen(L"TabIndex"), *art)) TabReihenfolge(i, e.TabIndex);
}

// Files element i in the tab row of the container it now sits in. The element must have a control,
// since its handle is used unchecked.
void TformMakroMeldung::TabReihenfolge(size_t i, int32_t tabIndex) {
    HWND parent = GetParent(steuerungen_[i]->Hwnd);
    // Stays 0, the window's own row, when no element's handle matches the parent.
    size_t container = 0;
    for (size_t j = 1; j < steuerungen_.size(); ++j)
        if (steuerungen_[j] && steuerungen_[j]->Hwnd == parent) container = j;
    // Removed from all rows, not just the target, so an element that changed its container leaves
    // no entry in the old row and appears once in the new one.
    for (auto& reihe : tabReihen_) reihe.erase(std::remove(reihe.begin(), reihe.end(), i), reihe.end());
    std::vector<size_t>& reihe = tabReihen_[container];
    reihe.push_back(i);
    TabIndexSetzen(reihe, i, tabIndex);
    // While all records are being applied, the caller orders the rows at the end. A single change
    // has to be ordered at once.
    if (!sammeln_) TabOrdnen(container);
}

void TformMakroMeldung::TabOrdnen(size_t container) {
    // The order of the siblings is the order of the Tab key. Nothing moves when the controls of the
    // row already follow each other in its order (made in that order), whatever lies between them.
    const std::vector<size_t>& reihe = tabReihen_[container];
    HWND parent = container == 0 ? Handle() : steuerungen_[container] ? steuerungen_[container]->Hwnd : nullptr;
    if (!parent) return;
    size_t n = 0;
    // Skips entries without a control, so that reihe[n] can be dereferenced in the comparison
    // below whenever n is still inside the row.
    const auto weiter = [&] {
        while (n < reihe.size() && !steuerungen_[reihe[n]]) ++n;
    };
    weiter();
    // Checks whether the row is a subsequence of the children in z-order. Row {3, 5} with children
    // 3, 4, 5 matches at 3, passes 4, matches at 5 and ends with n = 2, so nothing moves. With
    // children 5, 3 only the 3 matches, n stays 1 and the row is rebuilt.
    for (HWND c = GetWindow(parent, GW_CHILD); c && n < reihe.size(); c = GetWindow(c, GW_HWNDNEXT))
        if (c == steuerungen_[reihe[n]]->Hwnd) {
            ++n;
            weiter();
        }
    if (n == reihe.size()) return;
    // The first control goes to the top and each further one directly behind its predecessor,
    // which yields the row's order.
    HWND davor = HWND_TOP;
    for (size_t k : reihe) {
        if (!steuerungen_[k]) continue;
        HWND h = steuerungen_[k]->Hwnd;
        SetWindowPos(h, davor, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        davor = h;
    }
}

// Runs in record order, so the window gets its size and frame before its controls. Setting
// sammeln_ holds back the tab ordering until all controls have their parents.
void TformMakroMeldung::AlleAnwenden() {
    sammeln_ = true;
    for (size_t i = 0; i < elemente_.size(); ++i) ElementEigenschaftenSetzen(i);
    sammeln_ = false;
    for (size_t c = 0; c < tabReihen_.size(); ++c)
        if (!tabReihen_[c].empty()) TabOrdnen(c);
    Ausrichten();
}

void TformMakroMeldung::FensterSetzen(const TMeldungsElement& e) {
    HWND h = Handle();
    if (!h) return;
    SetWindowTextW(h, e.Text.c_str());
    FormRahmenSetzen(h, e.RahmenStil, e.IconSys, e.IconMin, e.IconMax);

    // Null means that the record asks for no particular level. Since null equals HWND_TOP,
    // SWP_NOZORDER is added below in that case; without it each property change would raise the
    // window.
    HWND z = nullptr;
    if (e.FormStil == L"Vordergrund") z = HWND_TOPMOST;
    if (e.FormStil == L"Normal") z = HWND_NOTOPMOST;
    ui::Bounds b{e.X, e.Y, e.Breite, e.Hoehe};
    // An aligned window is treated as the sole aligned item inside the work area, so the record's
    // own bounds are just the input to AlignWithin.
    if (const std::optional<ui::Align> a = AusrichtungAus(e.Position); a && *a != ui::Align::None) {
        const RECT w = Arbeitsflaeche();
        ui::Aligned fenster{*a, b};
        ui::AlignWithin({w.left, w.top, w.right - w.left, w.bottom - w.top}, &fenster, 1);
        b = fenster.bounds;
    }
    // SWP_FRAMECHANGED makes Windows recalculate the frame after the border settings above.
    SetWindowPos(h, z, b.x, b.y, b.w, b.h, SWP_NOACTIVATE | SWP_FRAMECHANGED | (z ? 0 : SWP_NOZORDER));
    magnetisch_ = e.Magnetisch;

    const Durchsicht d = DurchsichtAus(e.Durchsichtigkeit);
    const bool schluessel = FarbSchluesselAus(e.TransparenteFarbe).has_value();
    // The function receives the complement of Alpha: an Alpha of 200 is passed as 55. The colour
    // counts as a key only if FarbSchluesselAus yields a value for it.
    interpreter::FensterTransparenzSetzen(h, static_cast<COLORREF>(e.TransparenteFarbe), 255 - d.Alpha, d.Ein,
                                          schluessel);
    // ShowWindow would make a hidden window appear, so the state is applied to a visible one only.
    // For a hidden window the Einblenden command does it.
    if (IsWindowVisible(h)) {
        if (e.FensterStatus == L"Normal") ShowWindow(h, SW_SHOWNORMAL);
        if (e.FensterStatus == L"Minimiert") ShowWindow(h, SW_SHOWMINIMIZED);
        if (e.FensterStatus == L"Maximiert") ShowWindow(h, SW_SHOWMAXIMIZED);
    }
    InvalidateRect(h, nullptr, TRUE);
}

// Refreshes what the user or Windows can change: place, size, text and state. Colours, border and
// transparency keep the values last written to the record.
void TformMakroMeldung::FensterLesen(TMeldungsElement& e) {
    HWND h = Handle();
    e.Klasse = std::wstring(KlassenWort(ElementArt::Formular));
    e.Kontainer.clear();
    const RECT r = NormalRechteck(h);
    e.X = r.left;
    e.Y = r.top;
    e.Breite = r.right - r.left;
    e.Hoehe = r.bottom - r.top;
    e.Text = FensterText(h);
    e.FensterStatus = IsIconic(h) ? L"Minimiert" : IsZoomed(h) ? L"Maximiert" : L"Normal";
}

// Places controls whose position depends on the size of their parent. Called after building, after
// property changes and on WM_SIZE.
void TformMakroMeldung::Ausrichten() {
    const auto ausgerichtet = [this](size_t i) {
        const auto a = AusrichtungAus(elemente_[i].Position);
        return a && *a != ui::Align::None;
    };
    bool noetig = false;
    for (size_t i = 1; i < elemente_.size() && !noetig; ++i)
        noetig = steuerungen_[i] && (ausgerichtet(i) || steuerungen_[i]->Anker != ui::AnchorTopLeft);
    // Returns early when each control is unaligned and anchored top left, because a resize cannot
    // move any of them.
    if (!noetig) return;
    std::vector<HWND> eltern(elemente_.size(), nullptr);
    for (size_t i = 1; i < elemente_.size(); ++i)
        if (steuerungen_[i]) eltern[i] = GetParent(steuerungen_[i]->Hwnd);
    // From the window down: a container has its new size before its own elements are placed.
    std::vector<std::pair<HWND, size_t>> container{{Handle(), 0}};
    // The list grows while it is walked: each child is appended behind its parent. An element
    // without children adds nothing when its turn comes.
    for (size_t n = 0; n < container.size(); ++n) {
        // The pair is copied on purpose. The emplace_back below may reallocate the list, and a
        // reference into it would then dangle.
        const auto [hwnd, c] = container[n];
        const SIZE k = InnenGroesse(hwnd);
        std::vector<ui::Aligned> liste;
        std::vector<size_t> welche;
        for (size_t i = 1; i < elemente_.size(); ++i) {
            if (eltern[i] != hwnd) continue;
            const ElementFenster& el = *steuerungen_[i];
            container.emplace_back(el.Hwnd, i);
            if (ausgerichtet(i)) {
                RECT r;
                // The alignment starts from the control's current rectangle, converted from screen
                // to parent coordinates.
                GetWindowRect(el.Hwnd, &r);
                MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&r), 2);
                liste.push_back({*AusrichtungAus(elemente_[i].Position), {r.left, r.top, r.right - r.left, r.bottom - r.top}});
                welche.push_back(i);
            } else if (el.Anker != ui::AnchorTopLeft) {
                // Calculated from the stored original place and the stored original parent size,
                // not from the current place, so repeated resizing does not add up rounding
                // errors.
                ElementLageSetzen(el, ui::Anchored(el.Ursprung, el.Anker, el.UrsprungBreite, el.UrsprungHoehe, k.cx, k.cy));
            }
        }
        if (liste.empty()) continue;
        // The window uses its whole inner area, while a container keeps an edge free on all four
        // sides. With an inner size of 200 by 100 and an edge of 2, the area is 196 by 96 starting
        // at 2, 2.
        const int kante = c == 0 ? 0 : steuerungen_[c]->Kanten;
        ui::AlignWithin({kante, kante, k.cx - 2 * kante, k.cy - 2 * kante}, liste.data(), static_cast<int>(liste.size()));
        // welche holds the record index of each entry in liste, so both must be filled in step.
        for (size_t j = 0; j < liste.size(); ++j) ElementLageSetzen(*steuerungen_[welche[j]], liste[j].bounds);
    }
}

void TformMakroMeldung::ElementeAktualisieren() { AlleAnwenden(); }

// Pulls the current state of a control or the window into its record. The container name comes
// from the real parent, which may be the window even though the record named something else.
void TformMakroMeldung::ElementDatenAktualisieren(size_t i) {
    if (i >= elemente_.size()) return;
    if (i == 0) {
        FensterLesen(elemente_[0]);
        return;
    }
    if (i < steuerungen_.size() && steuerungen_[i])
        designer::ElementDatenAktualisieren(*steuerungen_[i], elemente_[i],
                                            ContainerName(GetParent(steuerungen_[i]->Hwnd)));
}

// The callback lets the free function refresh a record from its control, so that a query can see
// what the user has entered.
std::wstring TformMakroMeldung::EigenschaftLesen(const std::wstring& element, const std::wstring& schluessel) {
    return designer::EigenschaftLesen(elemente_, element, schluessel,
                                      [this](size_t i) { ElementDatenAktualisieren(i); });
}

bool TformMakroMeldung::EigenschaftSchreiben(const std::wstring& element, const std::wstring& schluessel,
                                             const std::wstring& wert) {
    // The callback applies the changed record and then aligns again, since a new size, position or
    // container can shift other controls.
    return designer::EigenschaftSchreiben(elemente_, element, schluessel, wert, [this](size_t i) {
        ElementEigenschaftenSetzen(i);
        Ausrichten();
    });
}

void TformMakroMeldung::VariableSetzen(const std::wstring& name, const std::wstring& wert, const Pixelbild* bild) {
    // An empty name means that no variable was asked for, so callers need not check it.
    if (name.empty()) return;
    interpreter::TVariable v = interpreter::WertVariable(name, wert);
    if (bild) v.Bild = *bild;
    interpreter::MakroVariableSetzen(v, slot_);
}

void TformMakroMeldung::Ausblenden() {
    if (Visible()) Hide();
}

// Resumes a macro that is waiting for its messages. Clearing the expected event under the lock
// makes a second hide find nothing to resume.
void TformMakroMeldung::FormHide() {
    if (!MakroLebt()) return;
    interpreter::TMakroDaten& d = *Prg().Wiedergabe.Slot(slot_);
    bool fortsetzen = false;
    {
        // The lock ends with this block, before MakroFortsetzen is called, so the resume does not
        // run while SyncEreignis is held here.
        interpreter::SchreibSperre s(d.SyncEreignis);
        if (d.Thread->Erwartet.Ereignis == L"Meldung") {
            d.Thread->Erwartet.Ereignis.clear();
            fortsetzen = true;
        }
    }
    if (fortsetzen) interpreter::MakroFortsetzen(slot_, false);
}

void TformMakroMeldung::FormClose(ui::CloseAction& action) {
    // The close button merely hides the window. Its controls and records survive, and a later
    // Einblenden can show it again.
    action = ui::CloseAction::None;
    Ausblenden();
}

void TformMakroMeldung::BefehlAusfuehren(const std::wstring& text) {
    const MeldungsBefehl b = MeldungsBefehlLesen(text);
    HWND h = Handle();
    switch (b.Art) {
        case MeldungsBefehlArt::Einblenden: {
            ergebnisVariable_ = b.Variable;
            // Emptied before showing, so the macro cannot mistake the result of an earlier display
            // for a new one.
            VariableSetzen(ergebnisVariable_, L"");
            ElementeAktualisieren();
            const std::wstring status = elemente_.empty() ? std::wstring() : elemente_[0].FensterStatus;
            bool malen = false;
            // Also taken when the wanted state is normal but the window is still minimized or
            // maximized; SW_SHOWNORMAL then restores it.
            if (status == L"Minimiert" || status == L"Maximiert" || IsIconic(h) || IsZoomed(h)) {
                ShowWindow(h, status == L"Minimiert"   ? SW_SHOWMINIMIZED
                              : status == L"Maximiert" ? SW_SHOWMAXIMIZED
                                                       : SW_SHOWNORMAL);
            } else if (!IsWindowVisible(h)) {
                // Shown without painting on the spot and invalidated once it is in front: the window and
                // its elements paint from the message loop, and the macro's send does not wait for that.
                SetWindowPos(h, nullptr, 0, 0, 0, 0,
                             SWP_SHOWWINDOW | SWP_NOREDRAW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
                malen = true;
            }
            interpreter::FensterInVordergrund(h);
            if (malen) RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
            break;
        }
        case MeldungsBefehlArt::Ausblenden: Ausblenden(); break;
        case MeldungsBefehlArt::Position: {
            RECT r;
            GetWindowRect(h, &r);
            // A missing Oben keeps the current top: a window at 300, 200 with Links 50 alone moves
            // to 50, 200.
            if (b.Links) r.left = *b.Links;
            if (b.Oben) r.top = *b.Oben;
            if (b.Links) SetWindowPos(h, nullptr, r.left, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            break;
        }
        case MeldungsBefehlArt::Schliessen:
            // Has to come before geschlossen_ is set. Hiding leads to FormHide, which does nothing
            // once MakroLebt is false, and a waiting macro would not be resumed.
            Ausblenden();
            geschlossen_ = true;
            // Posted rather than deleted here, because this code still runs inside a message
            // handler of the same object.
            PostMessageW(h, interpreter::kMeldungsfensterFreigeben, 0, 0);
            break;
        case MeldungsBefehlArt::ElementAnpassen: EigenschaftSchreiben(b.Element, b.Schluessel, b.Wert); break;
        case MeldungsBefehlArt::ElementAbfragen:
            VariableSetzen(b.Variable, AbfrageWert(b.Schluessel, EigenschaftLesen(b.Element, b.Schluessel)));
            break;
        case MeldungsBefehlArt::Keiner: break;
    }
}

void TformMakroMeldung::ControlClick(HWND control) {
    if (!MakroLebt() || elemente_.empty()) return;
    size_t i = 0;
    if (control != Handle()) {
        // The list size serves as the mark for "not found". Clicks arrive by post, so the control
        // may be gone by now, and an unknown handle is ignored.
        i = steuerungen_.size();
        for (size_t j = 1; j < steuerungen_.size(); ++j)
            if (steuerungen_[j] && (steuerungen_[j]->Hwnd == control || steuerungen_[j]->Innen == control)) i = j;
        if (i == steuerungen_.size()) return;
    }
    // The plan is made from the record, so the record first has to take over the control's current
    // content.
    ElementDatenAktualisieren(i);
    const AktionsPlan plan = AktionPlanen(elemente_[i], ergebnisVariable_);
    const auto pfadAusVariable = [&] {
        const auto v = interpreter::MakroVariableLesen(plan.Variable, slot_);
        return interpreter::DateiPfadAufloesen(interpreter::ActivePlatform().Dateien(), Ordner(), v ? v->Wert : L"",
                                               makroPfad_, false, false, std::wstring());
    };
    switch (plan.Aktion) {
        case ElementAktion::MeldungSchliessen:
            // Written before hiding, because hiding can resume the macro, which may read the
            // variable at once.
            VariableSetzen(plan.Variable, plan.Wert);
            Ausblenden();
            break;
        case ElementAktion::MakroFortsetzen:
            // Unlike FormHide, this ends the wait for whatever event is expected, and the window
            // stays visible.
            if (interpreter::MakroWartet(slot_)) {
                interpreter::TMakroDaten& d = *Prg().Wiedergabe.Slot(slot_);
                {
                    interpreter::SchreibSperre s(d.SyncEreignis);
                    d.Thread->Erwartet.Ereignis.clear();
                }
                interpreter::MakroFortsetzen(slot_, false);
            }
            break;
        case ElementAktion::MakroBeenden: interpreter::WiedergabeStoppen(makroPfad_); break;
        case ElementAktion::TavolexBeenden: interpreter::ActivePlatform().ProgrammBeendenAusloesen(); break;
        case ElementAktion::MakroAusVariable: {
            const std::wstring pfad = pfadAusVariable();
            if (!pfad.empty()) interpreter::MakroStarten(pfad, L"", false, false, L"");
            break;
        }
        case ElementAktion::DateiAusVariable: {
            const std::wstring pfad = pfadAusVariable();
            if (!pfad.empty())
                interpreter::ActivePlatform().ProgrammStarten(
                    pfad, false, 0, [] { return false; }, nullptr);
            break;
        }
        case ElementAktion::ElementnameSpeichern: VariableSetzen(plan.Variable, plan.Wert); break;
        case ElementAktion::DatenSpeichern: {
            Pixelbild bild;
            if (plan.BildAusDatei && !plan.Wert.empty()) {
                const std::wstring pfad = interpreter::DateiPfadAufloesen(
                    interpreter::ActivePlatform().Dateien(), Ordner(), plan.Wert, makroPfad_, true, false, L"");
                // If the picture cannot be loaded, bild stays empty and the text is stored all the
                // same.
                if (auto b = interpreter::BildLaden(pfad)) bild = std::move(*b);
            }
            VariableSetzen(plan.Variable, plan.Wert, &bild);
            break;
        }
        case ElementAktion::Keine: break;
    }
}

// Returning true means that result holds the answer; false leaves the message to the caller, also
// in cases that merely take note of it.
bool TformMakroMeldung::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    HWND h = Handle();
    switch (msg) {
        case WM_COPYDATA:
            result = TRUE;
            // The sender gets TRUE even when the macro no longer lives; the command is then
            // dropped.
            if (MakroLebt()) BefehlAusfuehren(CopyDataTextLesen(reinterpret_cast<const COPYDATASTRUCT*>(lp)));
            return true;
        case kElementKlick:
            ControlClick(reinterpret_cast<HWND>(lp));
            result = 0;
            return true;
        case interpreter::kMeldungsfensterFreigeben:
            result = 0;
            delete this;  // nothing of this object is touched afterwards
            return true;
        case WM_COMMAND: {
            HWND control = reinterpret_cast<HWND>(lp);
            ElementFenster* e = ElementFenster::Von(control);
            if (!e) return false;
            const int code = HIWORD(wp);
            // The class has to be checked along with the code, because LBN_SELCHANGE and
            // CBN_SELCHANGE share the value 1 and a static control's STN_CLICKED equals
            // BN_CLICKED.
            const bool klick =
                (code == BN_CLICKED && (e->Art == ElementArt::Button || e->Art == ElementArt::CheckBox ||
                                        e->Art == ElementArt::RadioButton)) ||
                (code == LBN_SELCHANGE && e->Art == ElementArt::ListBox) ||
                (code == CBN_SELCHANGE && e->Art == ElementArt::ComboBox);
            // Posting lets the control finish its own click handling before an action hides the
            // window or changes the control.
            if (klick) PostMessageW(h, kElementKlick, 0, reinterpret_cast<LPARAM>(e->Hwnd));
            result = 0;
            return true;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX: {
            ElementFenster* e = ElementFenster::Von(reinterpret_cast<HWND>(lp));
            if (!e) {
                // The list of a combo box belongs to the combo box.
                HWND besitzer = GetParent(reinterpret_cast<HWND>(lp));
                e = ElementFenster::Von(besitzer);
            }
            if (!e || !e->Pinsel) return false;
            HDC dc = reinterpret_cast<HDC>(wp);
            SetTextColor(dc, e->SchriftFarbe);
            SetBkColor(dc, e->Farbe);
            // Windows uses the returned brush without taking ownership. It stays with the element
            // and has to outlive the control's painting.
            result = reinterpret_cast<LRESULT>(e->Pinsel);
            return true;
        }
        case WM_ERASEBKGND: {
            if (elemente_.empty()) return false;
            RECT r;
            GetClientRect(h, &r);
            // Made from the record at each erase, so a changed colour shows as soon as
            // FensterSetzen invalidates the window.
            HBRUSH b = CreateSolidBrush(FarbeAus(elemente_[0].Farbe));
            FillRect(reinterpret_cast<HDC>(wp), &r, b);
            DeleteObject(b);
            result = 1;
            return true;
        }
        // Marks that the press began on the window itself. A release without this mark, after a
        // press elsewhere, is not a click.
        case WM_LBUTTONDOWN: SetPropW(h, L"TxMeldungGedrueckt", reinterpret_cast<HANDLE>(1)); return false;
        case WM_LBUTTONUP:
            // RemovePropW returns the former value or null, so one call both tests and clears the
            // mark.
            if (RemovePropW(h, L"TxMeldungGedrueckt")) PostMessageW(h, kElementKlick, 0, reinterpret_cast<LPARAM>(h));
            return false;
        case WM_KEYDOWN:
            // Return counts as a click on the window, provided the window itself has the keyboard
            // focus and not one of its controls.
            if (wp == VK_RETURN) PostMessageW(h, kElementKlick, 0, reinterpret_cast<LPARAM>(h));
            return false;
        case WM_MOVING:
            if (magnetisch_) {
                // The rectangle is in screen coordinates and is read back by Windows, so writing
                // to it moves the drag outline or window.
                RECT* r = reinterpret_cast<RECT*>(lp);
                const RECT w = Arbeitsflaeche();
                const ui::Bounds b = ui::SnappedTo({r->left, r->top, r->right - r->left, r->bottom - r->top},
                                                   {w.left, w.top, w.right - w.left, w.bottom - w.top},
                                                   kEinrastAbstand);
                *r = RECT{b.x, b.y, b.x + b.w, b.y + b.h};
                result = TRUE;
                return true;
            }
            return false;
        case WM_SIZE:
            // A minimized window has no usable client area, and aligning to it would squash the
            // controls.
            if (wp != SIZE_MINIMIZED) Ausrichten();
            return false;
        case WM_SHOWWINDOW:
            // However the window is hidden, a macro waiting for its messages goes on.
            if (!wp) FormHide();
            return false;
        case WM_NCHITTEST:
            if (NCHitTest && NCHitTest(wp, lp, result)) return true;
            return false;
        // Window properties have to be removed before the window is gone; a press without a
        // release would leave one behind.
        case WM_NCDESTROY: RemovePropW(h, L"TxMeldungGedrueckt"); return false;
        default: return false;
    }
}

std::intptr_t MeldungsfensterErstellen(int slot, int index, const std::wstring& makroPfad) {
    auto* fenster = new TformMakroMeldung(slot, index, makroPfad);
    // Without a window no release message can arrive, so the object is deleted here. The caller
    // sees the failure as 0.
    if (!fenster->Create(nullptr)) {
        delete fenster;
        return 0;
    }
    // The window frees itself once it is told to (after "Schließen", or when its macro's windows go).
    return reinterpret_cast<std::intptr_t>(fenster->Handle());
}

// Looks up the text by name in the slot's messages and uses the first match. A foreign handle, an
// empty slot or an unknown name leaves everything unchanged.
void MeldungErstellen(int slot, std::intptr_t fenster, const std::wstring& name) {
    TformMakroMeldung* form = MakroMeldungVon(reinterpret_cast<HWND>(fenster));
    interpreter::TMakroDaten* d = Prg().Wiedergabe.Slot(slot);
    if (!form || !d) return;
    for (const interpreter::TMakroMeldung& m : d->Meldungen)
        if (m.Name == name) {
            form->MeldungErstellen(m.ElementText, name);
            return;
        }
}

std::intptr_t MeldungsPlattform::MeldungsfensterErstellen(interpreter::TMakroDaten& daten, int slot, int index) {
    // Without a thread the macro path is empty. The qualified name reaches the free function,
    // which the member of the same name would otherwise hide.
    return designer::MeldungsfensterErstellen(slot, index, daten.Thread ? daten.Thread->Datei : std::wstring());
}

void MeldungsPlattform::MeldungErstellen(interpreter::TMakroDaten&, int slot, std::intptr_t fenster,
                                         const std::wstring& name) {
    designer::MeldungErstellen(slot, fenster, name);
}

// The cast gives nullptr both for a handle without a form and for a form of another class.
TformMakroMeldung* MakroMeldungVon(HWND hwnd) {
    return dynamic_cast<TformMakroMeldung*>(ui::Form::FromHandle(hwnd));
}

}  // namespace tx::designer
