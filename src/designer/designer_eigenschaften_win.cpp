// The property grid: a record's rows shown, edited and written back to the element or the form.
#include "designer/designer_win.h"

#include <algorithm>

#include "common/zahlen.h"
#include "designer/designer_gemeinsam_win.h"
#include "designer/designer_regeln.h"
#include "designer/makromeldung.h"
#include "interpreter/kern/platform.h"
#include "interpreter/kern/prg.h"
#include "interpreter/system/dateipfad.h"
#include "interpreter/werte/bild.h"
#include "interpreter/win32/fensterroutinen_win.h"

namespace tx::designer {

using namespace designer_intern;

namespace {

std::wstring JaNein(bool b) { return b ? L"Ja" : L"Nein"; }

}  // namespace

// ---------------------------------------------------------------- records and rows

void TformTavolexDesignerMeldung::RecordAuffrischen(TMeldungsElement& e, HWND control, bool newMessage) {
    if (control == Handle()) {
        HWND h = Handle();
        e.Klasse = std::wstring(kDesignerFormKlasse);
        e.Kontainer.clear();
        const RECT r = NormalRechteck(h);
        e.Breite = r.right - r.left;
        e.Hoehe = r.bottom - r.top;
        e.Text = FensterText(h);
        e.RahmenStil = FormRahmenWort(h);
        const DWORD stil = static_cast<DWORD>(GetWindowLongPtrW(h, GWL_STYLE));
        e.IconSys = (stil & WS_SYSMENU) != 0;
        e.IconMin = (stil & WS_MINIMIZEBOX) != 0;
        e.IconMax = (stil & WS_MAXIMIZEBOX) != 0;
        const bool oben = (GetWindowLongPtrW(h, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
        e.FormStil = oben ? L"Vordergrund" : L"Normal";
        e.FensterStatus = IsIconic(h) ? L"Minimiert" : IsZoomed(h) ? L"Maximiert" : L"Normal";
        if (newMessage) {
            e.AnkerLinks = e.AnkerOben = true;
            e.AnkerRechts = e.AnkerUnten = false;
            e.X = e.Y = 0;
        }
        return;
    }
    if (const Steuerung* s = SteuerungVon(control)) ElementDatenAktualisieren(*s->Fenster, e, ContainerName(control));
    e.Klasse = KlassenWortVon(SteuerungVon(control)->Fenster->Art);
}

// Rows come in the order of ZeilenSchluessel for this kind. A key with no record field still gets
// a row, with an empty value.
void TformTavolexDesignerMeldung::ZeilenSetzen(const TMeldungsElement& e, ElementArt art) {
    for (std::wstring_view k : ZeilenSchluessel(art)) {
        const common::ElementSchluessel* s = common::SchluesselSuchen(k);
        grid_.AddRow(std::wstring(k), s ? common::FeldText(e, *s) : std::wstring());
    }
}

// Shows the control's record in the grid and selects its name in the combo box. With onlyBounds,
// as during a drag, the rows stay and only X, Y, Breite and Hoehe are refreshed. laden_ is on
// throughout, so the grid's callbacks don't write the values back; its former value is restored
// for a caller that had set it.
void TformTavolexDesignerMeldung::ElementEigenschaftenAnzeigen(HWND control, bool onlyBounds, bool newMessage) {
    if (!FormSichtbar() || !control || !ablauf_) return;
    if (!malenAufschieben_) UpdateWindow(Handle());
    const bool vorher = laden_;
    laden_ = true;
    if (grid_.Handle()) SendMessageW(grid_.Handle(), WM_SETREDRAW, FALSE, 0);
    if (!onlyBounds) grid_.Clear();
    TElementArray& elemente = ablauf_->Elemente;
    const std::wstring name = NameVon(control);
    int i = RecordIndex(name);
    // A control without a record gets one at the end of the list. The reference e is taken only
    // afterwards, because adding a record may move the others.
    if (i < 0) {
        elemente.emplace_back().Name = name;
        i = static_cast<int>(elemente.size()) - 1;
    }
    TMeldungsElement& e = elemente[static_cast<size_t>(i)];
    const bool form = control == Handle();
    const Steuerung* s = form ? nullptr : SteuerungVon(control);
    const ElementArt art = form ? ElementArt::Formular : s ? s->Fenster->Art : ElementArt::Button;
    if (!onlyBounds) {
        RecordAuffrischen(e, control, newMessage);
        ZeilenSetzen(e, art);
    }
    // Only the size is taken for the form. Its X and Y keep the record's values, since
    // FormPlatzieren decides where it stands in the designer.
    if (form) {
        const RECT r = FensterRechteck(Handle());
        e.Breite = r.right - r.left;
        e.Hoehe = r.bottom - r.top;
    } else {
        const ui::Bounds b = LageIn(control);
        e.X = b.x;
        e.Y = b.y;
        e.Breite = b.w;
        e.Hoehe = b.h;
    }
    grid_.SetValueOf(L"X", std::to_wstring(e.X));
    grid_.SetValueOf(L"Y", std::to_wstring(e.Y));
    grid_.SetValueOf(L"Breite", std::to_wstring(e.Breite));
    grid_.SetValueOf(L"Hoehe", std::to_wstring(e.Hoehe));
    if (!onlyBounds) {
        // The names come first, so that a record just added can be selected. CB_SELECTSTRING sends
        // no CBN_SELCHANGE, so the selection here doesn't lead back into ElementAuswaehlen.
        ElementeListen();
        SendMessageW(combo_, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name.c_str()));
    }
    if (grid_.Handle()) {
        SendMessageW(grid_.Handle(), WM_SETREDRAW, TRUE, 0);
        grid_.Redraw();
    }
    laden_ = vorher;
}

void TformTavolexDesignerMeldung::FormularSetzen(const TMeldungsElement& e) {
    HWND h = Handle();
    if (!h) return;
    if (FensterText(h) != e.Text) SetWindowTextW(h, e.Text.c_str());
    const bool rahmen = FormRahmenSetzen(h, e.RahmenStil, e.IconSys, e.IconMin, e.IconMax);
    const DWORD ex = static_cast<DWORD>(GetWindowLongPtrW(h, GWL_EXSTYLE));
    // Null leaves the stacking order alone. HWND_NOTOPMOST is used only for a form that is topmost
    // now, so an ordinary form isn't restacked at each change.
    HWND z = nullptr;
    if (e.FormStil == L"Vordergrund") z = HWND_TOPMOST;
    if (e.FormStil == L"Normal" && (ex & WS_EX_TOPMOST)) z = HWND_NOTOPMOST;
    const RECT r = FensterRechteck(h);
    if (z || rahmen || r.right - r.left != e.Breite || r.bottom - r.top != e.Hoehe)
        SetWindowPos(h, z, 0, 0, e.Breite, e.Hoehe,
                     SWP_NOMOVE | SWP_NOACTIVATE | (rahmen ? SWP_FRAMECHANGED : 0) | (z ? 0 : SWP_NOZORDER));

    const COLORREF farbe = FarbeAus(e.Farbe);
    if (!formPinsel_ || farbe != formFarbe_) {
        if (formPinsel_) DeleteObject(formPinsel_);
        formFarbe_ = farbe;
        formPinsel_ = CreateSolidBrush(farbe);
    }
    const Durchsicht d = DurchsichtAus(e.Durchsichtigkeit);
    const bool schluessel = FarbSchluesselAus(e.TransparenteFarbe).has_value();
    // A form that is still layered is passed on even with both effects off now, so that the
    // earlier setting can be replaced.
    if (d.Ein || schluessel || (ex & WS_EX_LAYERED))
        interpreter::FensterTransparenzSetzen(h, static_cast<COLORREF>(e.TransparenteFarbe), 255 - d.Alpha, d.Ein,
                                              schluessel);
    InvalidateRect(h, nullptr, TRUE);
}

// Collects the aligned elements of one container in the order of their records and hands them to
// ElementeAusrichten in one list. Unaligned ones are left out.
void TformTavolexDesignerMeldung::Ausrichten(HWND container) {
    if (!container || !ablauf_) return;
    const std::wstring name = NameVon(container);
    std::vector<std::pair<ui::Align, ElementFenster*>> ausgerichtet;
    for (const TMeldungsElement& e : ablauf_->Elemente) {
        if (e.Kontainer != name || &e == &ablauf_->Elemente[0]) continue;
        const std::optional<ui::Align> a = AusrichtungAus(e.Position);
        if (!a || *a == ui::Align::None) continue;
        // The name alone isn't enough: deleted controls stay in steuerungen_ with their flag, and
        // a control can sit in another window than the record's Kontainer when ControlSetzen had
        // to fall back to the form.
        for (Steuerung& s : steuerungen_)
            if (!s.Geloescht && s.Name == e.Name && s.Fenster && GetParent(s.Fenster->Hwnd) == container)
                ausgerichtet.emplace_back(*a, s.Fenster.get());
    }
    ElementeAusrichten(container, ausgerichtet);
}

void TformTavolexDesignerMeldung::ControlSetzen(Steuerung& s, TMeldungsElement& e) {
    // An unknown container name gives the form. If Panel1's record names Panel2, which lies inside
    // Panel1, the walk up from Panel2 meets Panel1 and the form is taken instead.
    HWND parent = ElementControlSuchen(e.Kontainer);
    // A container inside the element itself would take it out of the form.
    for (HWND p = parent; p && p != Handle(); p = GetParent(p))
        if (p == s.Fenster->Hwnd) parent = Handle();
    ControlAnwenden(s, e, parent);
    Ausrichten(GetParent(s.Fenster->Hwnd));
}

void TformTavolexDesignerMeldung::ControlAnwenden(Steuerung& s, TMeldungsElement& e, HWND parent) {
    ElementWerte werte;
    // The designer shows what is stored: a memo its own text, an image only its file.
    if (s.Fenster->Art == ElementArt::Memo) werte.MemoText = e.Text;
    if (s.Fenster->Art == ElementArt::Image) {
        // Set first, so an empty Datei, a path that can't be resolved or a file that fails to load
        // leaves an empty picture and not the one of an earlier record.
        werte.Bild = interpreter::Pixelbild{};
        const std::wstring makroPfad = ablauf_ ? ablauf_->MakroPfad() : std::wstring();
        if (!e.Datei.empty()) {
            interpreter::Platform& p = interpreter::ActivePlatform();
            const std::wstring pfad = interpreter::DateiPfadAufloesen(
                p.Dateien(), {interpreter::Prg().Dirs.Programm, interpreter::Prg().Dirs.Temp}, e.Datei, makroPfad, true,
                false, std::wstring());
            if (!pfad.empty() && p.FileExists(pfad))
                if (auto bild = interpreter::BildLaden(pfad)) werte.Bild = std::move(*bild);
        }
    }
    const HWND vorher = s.Fenster->Hwnd;
    ElementEigenschaftenSetzen(*s.Fenster, e, parent, werte);
    // A combo box whose style changed is a new window.
    if (s.Fenster->Hwnd != vorher) MausUmleiten(s.Fenster->Hwnd);
}

// The way back from the grid: the rows go into the record, then the record is applied to the form
// or the control. The rows are read even if only one was changed, so values placed in several rows
// beforehand take effect together. The message counts as unsaved from here on.
void TformTavolexDesignerMeldung::ElementEigenschaftenUebernehmen(HWND control) {
    if (!FormSichtbar() || !control || !ablauf_) return;
    SpeicherStatusAnzeigen(false);
    const int i = RecordIndex(NameVon(control));
    if (i < 0) return;
    const bool vorher = laden_;
    laden_ = true;
    TElementArray& elemente = ablauf_->Elemente;
    TMeldungsElement& e = elemente[static_cast<size_t>(i)];
    const bool form = control == Handle();
    Steuerung* s = form ? nullptr : SteuerungVon(control);
    const ElementArt art = form ? ElementArt::Formular : s ? s->Fenster->Art : ElementArt::Button;
    const std::wstring alterName = e.Name;
    for (std::wstring_view k : ZeilenSchluessel(art)) {
        if (k == L"Klasse") continue;
        const int row = grid_.FindRow(std::wstring(k));
        if (row < 0) continue;
        const std::wstring wert = grid_.Value(row);
        if (k == L"Kontainer") {
            if (form) continue;
            // Only an element of the list, and none inside this one.
            const int ziel = RecordIndex(wert);
            // For a Panel1 holding Button1, entering Button1 or Panel1 itself as Panel1's
            // container is refused, and the cell shows the former container again.
            if (ziel >= 0 && ziel != i && !LiegtIn(elemente, wert, e.Name))
                e.Kontainer = wert;
            else
                grid_.SetValue(row, e.Kontainer);
            continue;
        }
        const common::ElementSchluessel* sk = common::SchluesselSuchen(k);
        if (sk) common::FeldSetzen(e, *sk, wert);
    }
    // Records and controls find each other by name, and contained elements name their container.
    // After Panel1 becomes Panel2, its control and the Kontainer of the elements in it have to
    // follow, or the lookup would fall back to the form.
    if (e.Name != alterName) {
        if (s) s->Name = e.Name;
        for (TMeldungsElement& x : elemente)
            if (&x != &e && x.Kontainer == alterName) x.Kontainer = e.Name;
    }
    if (form) {
        FormularSetzen(e);
        Ausrichten(Handle());
    } else if (s) {
        ControlSetzen(*s, e);
        // Applying the record can replace the window, as with a combo box whose style changed. The
        // new handle is used for the nodes, and for aktiv_ if its window is gone.
        control = s->Fenster->Hwnd;
        if (aktiv_ != control && aktiv_ && !IsWindow(aktiv_)) aktiv_ = control;
    }
    laden_ = vorher;
    PositionNodes(control);
}

// Checks one input against the type and list of the selected row. An accepted value is stored as
// the one to return to, shown in its checked form and applied to the element; a refused one makes
// the cell show the last accepted value.
void TformTavolexDesignerMeldung::EigenschaftUebernehmen(int col, int row, const std::wstring& wert,
                                                         const std::wstring& key) {
    (void)key;
    if (laden_) return;
    const std::optional<std::wstring> gueltig = WertPruefen(zeilenTyp_, zeilenListe_, wert);
    if (gueltig) {
        zeilenWert_ = *gueltig;
        laden_ = true;
        if (grid_.Value(row) != *gueltig) grid_.SetValue(row, *gueltig);
        laden_ = false;
        ElementEigenschaftenUebernehmen(aktiv_);
        // Values that only the control decides (a Durchsichtigkeit's low byte) are listed as applied.
        if (aktiv_ == Handle() || SteuerungVon(aktiv_)) {
            const int i = RecordIndex(NameVon(aktiv_));
            if (i >= 0) {
                laden_ = true;
                TMeldungsElement& e = ablauf_->Elemente[static_cast<size_t>(i)];
                if (grid_.Key(row) == L"Durchsichtigkeit") {
                    // The number listed is the one FormularSetzen works out for the window as
                    // well: an Alpha of 55 gives 255 - 55 = 200.
                    e.Durchsichtigkeit = 255 - DurchsichtAus(e.Durchsichtigkeit).Alpha;
                    grid_.SetValue(row, std::to_wstring(e.Durchsichtigkeit));
                    zeilenWert_ = grid_.Value(row);
                }
                laden_ = false;
            }
        }
    } else {
        (void)col;
        laden_ = true;
        grid_.SetValue(row, zeilenWert_);
        laden_ = false;
    }
}

// Opens the dialog that fits the row. The results are written to the grid with laden_ on, then
// applied in one step, so the seven font rows cause one update and not seven. A cancelled dialog
// or one that isn't provided changes nothing.
void TformTavolexDesignerMeldung::EditButtonClick() {
    const int row = grid_.Row();
    if (row < 0 || !ablauf_) return;
    const std::wstring key = grid_.Key(row);
    const int i = RecordIndex(NameVon(aktiv_));
    if (i < 0) return;
    if (key == L"Name") {
        const std::optional<std::wstring> name = ablauf_->Umbenennen(static_cast<size_t>(i));
        if (!name) return;
        // The row has to hold the new name first, because applying reads it back into the record.
        laden_ = true;
        grid_.SetValue(row, *name);
        laden_ = false;
        ElementEigenschaftenUebernehmen(aktiv_);
        ElementeListen();
        SendMessageW(combo_, CB_SETCURSEL, 0, 0);
        return;
    }
    if (key == L"Schriftart") {
        const TMeldungsElement& e = ablauf_->Elemente[static_cast<size_t>(i)];
        SchriftWahl alt{e.Schriftart,    e.SchriftFarbe,         e.SchriftGroesse,        e.SchriftFett,
                        e.SchriftKursiv, e.SchriftUnterstrichen, e.SchriftDurchgestrichen};
        alt.Name = grid_.Value(row);
        const std::optional<SchriftWahl> neu = dienste_.SchriftWaehlen ? dienste_.SchriftWaehlen(alt) : std::nullopt;
        if (!neu) return;
        laden_ = true;
        grid_.SetValueOf(L"Schriftart", neu->Name);
        grid_.SetValueOf(L"SchriftFarbe", std::to_wstring(neu->Farbe));
        grid_.SetValueOf(L"SchriftGroesse", std::to_wstring(neu->Groesse));
        grid_.SetValueOf(L"SchriftFett", JaNein(neu->Fett));
        grid_.SetValueOf(L"SchriftKursiv", JaNein(neu->Kursiv));
        grid_.SetValueOf(L"SchriftUnterstrichen", JaNein(neu->Unterstrichen));
        grid_.SetValueOf(L"SchriftDurchgestrichen", JaNein(neu->Durchgestrichen));
        laden_ = false;
        ElementEigenschaftenUebernehmen(aktiv_);
        return;
    }
    if (key == L"SchriftFarbe" || key == L"Farbe") {
        const std::optional<int32_t> alt = common::GanzzahlLesen(grid_.Value(row));
        const std::optional<int32_t> neu =
            dienste_.FarbeWaehlen ? dienste_.FarbeWaehlen(alt.value_or(0)) : std::nullopt;
        if (!neu) return;
        laden_ = true;
        grid_.SetValue(row, std::to_wstring(*neu));
        laden_ = false;
        ElementEigenschaftenUebernehmen(aktiv_);
        return;
    }
    if (key == L"Text" || key == L"Items") {
        if (!dienste_.TextEingeben) return;
        const std::optional<std::wstring> neu = dienste_.TextEingeben(
            grid_.Value(row), host_ ? host_->Variablen(ablauf_->Makro()) : std::vector<std::wstring>{});
        if (!neu) return;
        laden_ = true;
        grid_.SetValue(row, *neu);
        laden_ = false;
        // Entered text goes through the same check as an input in the cell, unlike the colours and
        // fonts chosen in dialogs.
        EigenschaftUebernehmen(1, row, grid_.Value(row), key);
    }
}

// Names the same cells for which DrawCell returns true; the two conditions have to change
// together.
bool TformTavolexDesignerMeldung::EigeneZelle(int col, int row) const {
    const std::wstring& key = grid_.Key(row);
    return (col == 0 && key == L"Aktion") || (col == 1 && (key == L"SchriftFarbe" || key == L"Farbe"));
}

bool TformTavolexDesignerMeldung::DrawCell(HDC dc, int col, int row, const RECT& rect) {
    const std::wstring key = grid_.Key(row);
    if (col == 0 && key == L"Aktion") {
        HBRUSH b = CreateSolidBrush(grid_.Color());
        FillRect(dc, &rect, b);
        DeleteObject(b);
        SetBkMode(dc, TRANSPARENT);
        const wchar_t text[] = L"Aktion (bei Mausklick)";
        TextOutW(dc, rect.left + 2, rect.top + 2, text, static_cast<int>(std::size(text) - 1));
        return true;
    }
    if (col == 1 && (key == L"SchriftFarbe" || key == L"Farbe")) {
        HBRUSH b = CreateSolidBrush(grid_.Color());
        FillRect(dc, &rect, b);
        DeleteObject(b);
        const std::wstring wert = grid_.Value(row);
        HBRUSH f = CreateSolidBrush(FarbeAus(common::GanzzahlLesen(wert).value_or(0)));
        // The colour field is 15 wide, less in a narrow cell, and the number starts 2 after it:
        // with rect.left at 150 the field ends at 165 and the text begins at 167.
        RECT feld{rect.left, rect.top, std::min(rect.left + 15, rect.right), rect.bottom};
        FillRect(dc, &feld, f);
        DeleteObject(f);
        SetBkMode(dc, TRANSPARENT);
        TextOutW(dc, rect.left + 17, rect.top + 2, wert.c_str(), static_cast<int>(wert.size()));
        return true;
    }
    return false;
}

}  // namespace tx::designer
