/*
 * Holds the designer's rules as functions on plain data: valid and free names, the places of the
 * resize nodes, the effect of a drag, the property rows with their editors, and the reading of a
 * stored message. ZeilenSchluessel gives the row keys of a kind, ZeilenEditorFuer turns a key into
 * an editor, and WertPruefen tests an entered value against a list and a type word such as that
 * editor carries. Entered names pass through NameAnnehmbar, while MeldungLesen applies the same
 * basic name checks to records from a text and renames those that fail. Nothing is kept between
 * calls; apart from constant tables, the functions work on their arguments.
 */
#include "designer/designer_regeln.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "common/deutsch.h"
#include "common/notation.h"
#include "common/zahlen.h"

namespace tx::designer {

using common::ElementArt;
using common::TElementArray;

namespace {

// Compares with the ASCII ranges so that the answer does not depend on the locale and umlauts do
// not count as letters.
bool AsciiBuchstabe(wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); }

// Names that belong to the form itself. FormularTeilName keeps elements from taking them, so a new
// part of the form has to be entered here too.
constexpr std::wstring_view kFormularTeile[] = {
    L"Node0", L"Node1", L"Node2", L"Node3", L"Node4", L"Node5", L"Node6", L"Node7",
    L"PopupDesigner", L"SaveDialog", L"OpenDialog",
    L"itemPopupDesignerNeu", L"itemPopupDesignerOeffnen", L"itemPopupDesignerSpeichern",
    L"itemPopupDesignerLoeschen", L"itemPopupDesignerElementEinfuegen", L"itemPopupDesignerButton",
    L"itemPopupDesignerPanel", L"itemPopupDesignerLabel", L"itemPopupDesignerEdit", L"itemPopupDesignerMemo",
    L"itemPopupDesignerComboBox", L"itemPopupDesignerListBox", L"itemPopupDesignerImage",
    L"itemPopupDesignerCheckBox", L"itemPopupDesignerRadioButton", L"itemPopupDesignerElementLoeschen",
    L"itemPopupDesignerImportieren", L"itemPopupDesignerExportieren", L"itemPopupDesignerSchliessen",
    L"N1", L"N2", L"N3", L"N4", L"N5",
};

// The rows shared by every control up to the size, and the tail most of them end with.
#define TX_KOPF L"Klasse", L"Name", L"Kontainer", L"Position", L"AnkerLinks", L"AnkerOben", L"AnkerRechts", \
                L"AnkerUnten", L"X", L"Y", L"Breite", L"Hoehe"
#define TX_SCHRIFT L"Schriftart", L"SchriftFarbe", L"SchriftGroesse", L"SchriftFett", L"SchriftKursiv", \
                   L"SchriftUnterstrichen", L"SchriftDurchgestrichen"

// ZeilenSchluessel hands these tables out in the order written. A key added to one of them also
// needs a branch in ZeilenEditorFuer or an entry in kJaNeinZeilen or kZahlZeilen, or it gets the
// default editor.
constexpr std::wstring_view kFormZeilen[] = {
    TX_KOPF, L"Text", TX_SCHRIFT, L"RahmenStil", L"IconSys", L"IconMin", L"IconMax", L"FormStil", L"Ctl3D",
    L"Farbe", L"Magnetisch", L"Durchsichtigkeit", L"TransparenteFarbe", L"FensterStatus", L"TabIndex",
    L"Variable", L"Aktion"};
constexpr std::wstring_view kButtonZeilen[] = {TX_KOPF, L"Text", TX_SCHRIFT, L"TabIndex", L"Variable", L"Aktion"};
constexpr std::wstring_view kPanelZeilen[] = {TX_KOPF,        L"Text",       TX_SCHRIFT, L"Farbe",
                                              L"KanteAussen", L"KanteInnen", L"KantenBreite",
                                              L"TabIndex",    L"Variable",   L"Aktion"};
constexpr std::wstring_view kLabelZeilen[] = {TX_KOPF, L"Text", TX_SCHRIFT, L"Farbe", L"Variable", L"Aktion"};
constexpr std::wstring_view kEditZeilen[] = {TX_KOPF,     L"Text",     TX_SCHRIFT,
                                             L"Farbe",    L"TabIndex", L"Variable",
                                             L"Aktion"};
constexpr std::wstring_view kComboZeilen[] = {TX_KOPF,    L"Text",     L"Items",    L"ItemIndex", TX_SCHRIFT,
                                              L"Farbe",   L"NurListe", L"TabIndex", L"Variable",  L"Aktion"};
constexpr std::wstring_view kListZeilen[] = {TX_KOPF,  L"Items",    L"ItemIndex", TX_SCHRIFT,
                                             L"Farbe", L"TabIndex", L"Variable",  L"Aktion"};
constexpr std::wstring_view kImageZeilen[] = {TX_KOPF,           L"BildVariable", L"Datei",    L"Zentrieren",
                                              L"Strecken",       L"Proportional", L"Variable", L"Aktion"};
constexpr std::wstring_view kCheckZeilen[] = {TX_KOPF,    L"Text",     TX_SCHRIFT, L"Farbe",
                                              L"Checked", L"TabIndex", L"Variable", L"Aktion"};
#undef TX_KOPF
#undef TX_SCHRIFT

constexpr std::wstring_view kJaNein[] = {L"Ja", L"Nein"};
constexpr std::wstring_view kPositionen[] = {L"Ohne", L"Oben", L"Unten", L"Links", L"Rechts", L"F\u00FCllend"};
constexpr std::wstring_view kRahmen[] = {L"None", L"Dialog", L"Single", L"Sizeable", L"SizeToolWin", L"ToolWindow"};
constexpr std::wstring_view kKanten[] = {L"Ohne", L"Gesenkt", L"Erhoben", L"Abstand"};
constexpr std::wstring_view kFormStile[] = {L"Normal", L"Vordergrund"};
constexpr std::wstring_view kFensterStati[] = {L"Normal", L"Minimiert", L"Maximiert"};
// The empty first entry lets the user take an action away again.
constexpr std::wstring_view kAktionen[] = {L"",
                                           L"Meldung schlie\u00DFen",
                                           L"Makro fortsetzen",
                                           L"Makro beenden",
                                           L"Tavolex beenden",
                                           L"Makro aus Variable starten",
                                           L"Datei aus Variable starten",
                                           L"Elementname in Variable speichern",
                                           L"Daten in Variable speichern"};

// Keys listed here get the pick list "Ja"/"Nein" and the type word Boolean, without a branch of
// their own in ZeilenEditorFuer.
constexpr std::wstring_view kJaNeinZeilen[] = {
    L"AnkerLinks", L"AnkerOben",     L"AnkerRechts", L"AnkerUnten",           L"IconSys",
    L"IconMin",    L"IconMax",       L"Ctl3D",       L"Zentrieren",           L"Strecken",
    L"Proportional", L"SchriftFett", L"SchriftKursiv", L"SchriftUnterstrichen", L"SchriftDurchgestrichen",
    L"Magnetisch", L"NurListe",      L"Checked"};
// Keys listed here are typed in freely and have to be whole numbers. `TransparenteFarbe` is among
// them, while `Farbe` and `SchriftFarbe` get an ellipsis button.
constexpr std::wstring_view kZahlZeilen[] = {L"X",           L"Y",        L"Breite",           L"Hoehe",
                                             L"KantenBreite", L"SchriftGroesse", L"Durchsichtigkeit",
                                             L"TransparenteFarbe", L"TabIndex", L"ItemIndex"};

template <size_t N>
bool In(const std::wstring_view (&tabelle)[N], std::wstring_view wort) {
    // Keys are compared exactly, including case.
    return std::find(std::begin(tabelle), std::end(tabelle), wort) != std::end(tabelle);
}

template <size_t N>
std::vector<std::wstring> Liste(const std::wstring_view (&tabelle)[N]) {
    return {std::begin(tabelle), std::end(tabelle)};
}

// The filled list matters more than the type word: WertPruefen goes by the list whenever there is
// one.
ZeilenEditor Auswahl(std::vector<std::wstring> liste, std::wstring typ = L"String") {
    ZeilenEditor e;
    e.Prop.editStyle = ui::EditStyle::PickList;
    e.Prop.pickList = std::move(liste);
    e.Typ = std::move(typ);
    return e;
}

ZeilenEditor Einfach(std::wstring typ) {
    ZeilenEditor e;
    e.Typ = std::move(typ);
    return e;
}

ZeilenEditor Ellipse(std::wstring typ, bool nurLesen = false) {
    ZeilenEditor e;
    e.Prop.editStyle = ui::EditStyle::Ellipsis;
    e.Typ = std::move(typ);
    e.Prop.readOnly = nurLesen;
    return e;
}

}  // namespace

// ---------------------------------------------------------------- names

bool KomponentenNameGueltig(std::wstring_view name) {
    // The test for an empty name comes first because name[0] is read right after it. "Label1" and
    // "_x" pass; "1Label", "Mein Feld" and "Größe" do not.
    if (name.empty() || !(AsciiBuchstabe(name[0]) || name[0] == L'_')) return false;
    return std::all_of(name.begin(), name.end(),
                       [](wchar_t c) { return AsciiBuchstabe(c) || (c >= L'0' && c <= L'9') || c == L'_'; });
}

bool FormularTeilName(std::wstring_view name) {
    // Case is ignored, so "node0" is refused just like "Node0".
    return std::any_of(std::begin(kFormularTeile), std::end(kFormularTeile),
                       [&](std::wstring_view t) { return common::GleichOhneGrossKlein(t, name); });
}

bool ElementNameVorhanden(const TElementArray& elemente, std::wstring_view name) {
    return std::any_of(elemente.begin(), elemente.end(),
                       [&](const common::TMeldungsElement& e) { return common::GleichOhneGrossKlein(e.Name, name); });
}

std::wstring_view DesignerKlasse(ElementArt art) {
    return art == ElementArt::Formular ? kDesignerFormKlasse : common::KlassenWort(art);
}

namespace {

// The class words that count for a new element's number: the class it is named after (TLabel and TImage
// for a label and a picture element) and its own class word.
std::array<std::wstring_view, 2> GezaehlteKlassen(ElementArt art) {
    // For kinds other than label and picture both entries are the same word. Code that adds up
    // counts per entry must notice this, or it counts such records twice.
    const std::wstring_view klasse = DesignerKlasse(art);
    if (art == ElementArt::Label) return {L"TLabel", klasse};
    if (art == ElementArt::Image) return {L"TImage", klasse};
    return {klasse, klasse};
}

bool GezaehlteKlasse(ElementArt art, std::wstring_view klasse) {
    const auto k = GezaehlteKlassen(art);
    return common::GleichOhneGrossKlein(klasse, k[0]) || common::GleichOhneGrossKlein(klasse, k[1]);
}

// Stem + n, from n = `gezaehlt` + 1 on, the first that is no part of the form and not `vergeben`.
std::wstring ElementNameAb(ElementArt art, long long gezaehlt, const std::function<bool(std::wstring_view)>& vergeben) {
    // Dropping the first letter of the class gives the stem: "TLabel" becomes "Label".
    const std::wstring_view stamm = GezaehlteKlassen(art)[0].substr(1);
    // The loop needs no upper limit, since each round tries a new number and the names in use run
    // out. With `gezaehlt` = 2 a label tries "Label3" first and, if that is taken, "Label4".
    for (long long n = gezaehlt + 1;; ++n) {
        std::wstring name = std::wstring(stamm) + std::to_wstring(n);
        if (!FormularTeilName(name) && !(vergeben && vergeben(name))) return name;
    }
}

}  // namespace

std::wstring NeuerElementName(const TElementArray& elemente, ElementArt art,
                              const std::function<bool(std::wstring_view)>& vergeben) {
    // This is the number of such elements, not the highest number in use. If "Label1" and "Label3"
    // are left, the count is 2 and the search starts at "Label3". The names in `elemente` are not
    // compared here, so `vergeben` has to report them as taken.
    const long long gezaehlt =
        std::count_if(elemente.begin(), elemente.end(),
                      [art](const common::TMeldungsElement& e) { return GezaehlteKlasse(art, e.Klasse); });
    return ElementNameAb(art, gezaehlt, vergeben);
}

bool NameAnnehmbar(std::wstring_view name, const TElementArray& elemente,
                   std::span<const std::wstring> andereMeldungen) {
    // The comparison with present elements ignores case: beside "Label1" the name "label1" is
    // refused.
    if (!KomponentenNameGueltig(name) || FormularTeilName(name) || ElementNameVorhanden(elemente, name)) return false;
    if (common::ReservierteZeichenInWert(name)) return false;
    return std::none_of(andereMeldungen.begin(), andereMeldungen.end(),
                        [&](const std::wstring& m) { return common::GleichOhneGrossKlein(m, name); });
}

// ---------------------------------------------------------------- nodes

std::array<Punkt, 8> ControlNodes(const ui::Bounds& b, int breite, int hoehe) {
    // Keeps a node of 5 pixels inside the container. The outer max wins, so a container narrower
    // than a node gives 0 and not a negative place.
    const auto waagrecht = [&](int x) { return std::max(0, std::min(x, breite - 5)); };
    const auto senkrecht = [&](int y) { return std::max(0, std::min(y, hoehe - 5)); };
    // For bounds {10, 10, 100, 20} in a container of 200 by 100, x becomes 5, 57 and 110, and y
    // becomes 5, 17 and 30. The left node ends where the control begins and the right one starts
    // where it ends. For a control at x = 0 the left node would stand at -5 and is moved to 0.
    const int a = waagrecht(b.x - 5), m = waagrecht(b.x + b.w / 2 - 3), r = waagrecht(b.x + b.w);
    const int t = senkrecht(b.y - 5), c = senkrecht(b.y + b.h / 2 - 3), u = senkrecht(b.y + b.h);
    // Clockwise from the top left corner. NodeGezogen and the pointer table of the node windows
    // rely on this numbering.
    return {{{a, t}, {m, t}, {r, t}, {r, c}, {r, u}, {m, u}, {a, u}, {a, c}}};
}

std::array<Punkt, 8> FormNodes(Punkt formEcke, int w, int h) {
    int a = formEcke.x, t = formEcke.y;
    // The middle is worked out before the edges are moved outwards below. A form of 400 by 300 at
    // (225, 20) gives the middle (422, 167), then left 215, top 10, right 630 and bottom 325.
    const int m = a + w / 2 - 3, c = t + h / 2 - 3;
    int r = a + w, u = t + h;
    // Ten pixels to the left and top, but five to the right and bottom: a node is placed by its
    // own top left corner, so its 5 pixels count on one side and a gap of 5 remains on each.
    a -= 10;
    t -= 10;
    r += 5;
    u += 5;
    return {{{a, t}, {m, t}, {r, t}, {r, c}, {r, u}, {m, u}, {a, u}, {a, c}}};
}

Punkt DesignerPosition(int splitterRechts, int panelOben) { return {splitterRechts + 20, panelOben + 20}; }

ui::Bounds NodeGezogen(const ui::Bounds& alt, int node, int dx, int dy, bool formular) {
    // Works with four edges instead of position and size, so a dragged edge moves while the
    // opposite one stays where it is.
    int l = alt.x, t = alt.y, r = alt.x + alt.w, u = alt.y + alt.h;
    // A corner node belongs to two of the four groups and a middle node to one: node 0 moves left
    // and top, node 3 just the right edge.
    const bool links = node == 0 || node == 6 || node == 7;
    const bool oben = node == 0 || node == 1 || node == 2;
    const bool rechts = node == 2 || node == 3 || node == 4;
    const bool unten = node == 4 || node == 5 || node == 6;
    // The form's left and top edges stay put, so its nodes 0, 1 and 7 change nothing, and nodes 2
    // and 6 move one edge each.
    if (links && !formular) l += dx;
    if (oben && !formular) t += dy;
    if (rechts) r += dx;
    if (unten) u += dy;
    // A step that would go below the minimum is dropped for this axis and the old extent stays; it
    // is not cut down to the minimum. Width and height are judged separately. If both pass, {10,
    // 10, 100, 20} dragged at node 0 by (5, -3) becomes {15, 7, 95, 23}.
    if (r - l < kMindestGroesse) {
        l = alt.x;
        r = alt.x + alt.w;
    }
    if (u - t < kMindestGroesse) {
        t = alt.y;
        u = alt.y + alt.h;
    }
    return {l, t, r - l, u - t};
}

// ---------------------------------------------------------------- property rows

std::span<const std::wstring_view> ZeilenSchluessel(ElementArt art) {
    // The spans point to constant tables and stay valid for the whole run. A value outside the
    // enumeration gets an empty span.
    switch (art) {
        case ElementArt::Formular: return kFormZeilen;
        case ElementArt::Button: return kButtonZeilen;
        case ElementArt::Panel: return kPanelZeilen;
        case ElementArt::Label: return kLabelZeilen;
        case ElementArt::Edit:
        case ElementArt::Memo: return kEditZeilen;
        case ElementArt::ComboBox: return kComboZeilen;
        case ElementArt::ListBox: return kListZeilen;
        case ElementArt::Image: return kImageZeilen;
        case ElementArt::CheckBox:
        case ElementArt::RadioButton: return kCheckZeilen;
    }
    return {};
}

// Follows the container names upwards from `kandidat` until `element` turns up, at any depth. If
// "Button1" is in "Panel2" and that is in "Panel1", then "Button1" lies in "Panel1" after two
// steps. Names are compared exactly here. An unknown name or an empty container ends the walk with
// false.
bool LiegtIn(const TElementArray& elemente, std::wstring_view kandidat, std::wstring_view element) {
    std::wstring_view aktuell = kandidat;
    // A chain longer than the list has a cycle in it already; it ends there.
    for (size_t schritt = 0; schritt <= elemente.size(); ++schritt) {
        auto it = std::find_if(elemente.begin(), elemente.end(),
                               [&](const common::TMeldungsElement& e) { return e.Name == aktuell; });
        if (it == elemente.end() || it->Kontainer.empty()) return false;
        if (it->Kontainer == element) return true;
        aktuell = it->Kontainer;
    }
    return false;
}

std::vector<size_t> ElementMitInhalt(const TElementArray& elemente, size_t index) {
    std::vector<size_t> ergebnis;
    if (index >= elemente.size()) return ergebnis;
    // The indices come out in ascending order, so a caller that erases by them has to go from the
    // back. With the form at 0, "Panel1" at 1, its button at 2 and a label on the form at 3, index
    // 1 gives {1, 2}. Record 0 appears when it is asked for itself, never as another element's
    // content.
    for (size_t i = 0; i < elemente.size(); ++i)
        if (i == index || (i != 0 && LiegtIn(elemente, elemente[i].Name, elemente[index].Name))) ergebnis.push_back(i);
    return ergebnis;
}

ZeilenEditor ZeilenEditorFuer(std::wstring_view schluessel, const TElementArray& elemente, size_t ausgewaehlt,
                              std::span<const std::wstring> variablen) {
    if (schluessel == L"Klasse") {
        ZeilenEditor e = Einfach(L"String");
        e.Prop.readOnly = true;
        e.Waehlbar = false;
        return e;
    }
    if (schluessel == L"Name") return Ellipse(L"String", true);
    if (schluessel == L"Kontainer") {
        std::vector<std::wstring> liste;
        // An index past the end means that nothing is selected; the name then stays empty and
        // nobody is left out for lying inside it.
        const std::wstring eigener = ausgewaehlt < elemente.size() ? elemente[ausgewaehlt].Name : std::wstring();
        for (size_t i = 0; i < elemente.size(); ++i) {
            if (i == ausgewaehlt || elemente[i].Name.empty()) continue;
            // An element must not be put into something it contains. If "Panel2" is in "Panel1",
            // offering "Panel2" as the container of "Panel1" would close a circle that no longer
            // leads up to the form.
            if (!eigener.empty() && LiegtIn(elemente, elemente[i].Name, eigener)) continue;
            liste.push_back(elemente[i].Name);
        }
        return Auswahl(std::move(liste));
    }
    if (schluessel == L"Position") return Auswahl(Liste(kPositionen));
    if (In(kJaNeinZeilen, schluessel)) return Auswahl(Liste(kJaNein), L"Boolean");
    if (In(kZahlZeilen, schluessel)) return Einfach(L"Integer");
    if (schluessel == L"Text" || schluessel == L"Items") return Ellipse(L"String");
    if (schluessel == L"RahmenStil") return Auswahl(Liste(kRahmen));
    if (schluessel == L"KanteAussen" || schluessel == L"KanteInnen") return Auswahl(Liste(kKanten));
    if (schluessel == L"FormStil") return Auswahl(Liste(kFormStile));
    if (schluessel == L"FensterStatus") return Auswahl(Liste(kFensterStati));
    if (schluessel == L"Schriftart") return Ellipse(L"String");
    if (schluessel == L"SchriftFarbe" || schluessel == L"Farbe") return Ellipse(L"Integer");
    if (schluessel == L"Datei") return Einfach(L"String");
    if (schluessel == L"BildVariable" || schluessel == L"Variable") {
        // The empty entry in front lets the user detach the row from its variable.
        std::vector<std::wstring> liste{L""};
        liste.insert(liste.end(), variablen.begin(), variablen.end());
        return Auswahl(std::move(liste));
    }
    if (schluessel == L"Aktion") return Auswahl(Liste(kAktionen));
    return {};
}

std::optional<std::wstring> WertPruefen(std::wstring_view typ, const std::vector<std::wstring>& liste,
                                        std::wstring_view wert) {
    // The list decides before the type, which is why the Boolean rows need no branch below.
    // Without a list, a type other than String or Integer is refused, and `nullopt` stands for a
    // refused value.
    if (!liste.empty()) return ui::PickListEntry(liste, wert);
    if (typ == L"String") return common::ZeilenumbruchWandeln(wert, 0);
    if (typ == L"Integer" && common::IstGanzzahl(wert)) return std::wstring(wert);
    return std::nullopt;
}

// ---------------------------------------------------------------- opening

GeleseneMeldung MeldungLesen(std::wstring_view text) {
    common::GelesenerElementText gelesen = common::ElementTextLesen(text);
    GeleseneMeldung ergebnis;
    // Values that could not be read are reported and do not stop the reading; the records go on to
    // the name check below.
    for (const common::ElementTextSchaden& s : gelesen.Schaeden)
        ergebnis.Fehler.push_back(L"Zeile " + std::to_wstring(s.Zeile) + L": Wert nicht lesbar: " + s.Text);
    TElementArray& elemente = ergebnis.Elemente = std::move(gelesen.Elemente);
    // Folded names and class words, looked up in time independent of the message's size: the names the
    // records read so far have, those the records still to come are written with, and how many of the
    // records read so far carry each class word.
    std::unordered_set<std::wstring> vergeben;
    std::unordered_map<std::wstring, size_t> kommend, klassen;
    // Counts instead of a mere set, because several records may be written with the same name.
    for (const common::TMeldungsElement& e : elemente) ++kommend[common::KleinSchreiben(e.Name)];
    // A replacement name must also stay clear of records still to come. If record 1 is a label
    // named "1x" and record 2 a label named "Label1", record 1 becomes "Label2" and record 2 keeps
    // its name.
    const auto genommen = [&](std::wstring_view n) {
        const std::wstring k = common::KleinSchreiben(n);
        const auto spaeter = kommend.find(k);
        return vergeben.count(k) > 0 || (spaeter != kommend.end() && spaeter->second > 0);
    };
    for (size_t i = 0; i < elemente.size(); ++i) {
        common::TMeldungsElement& e = elemente[i];
        std::wstring gefaltet = common::KleinSchreiben(e.Name);
        // The current record no longer counts as one to come; otherwise its own written name would
        // be blocked for good.
        --kommend[gefaltet];
        const std::optional<ElementArt> art = common::ElementArtAusKlasse(e.Klasse);
        // Looks just at the names of earlier records, so among duplicates the first keeps the name
        // and the later ones are renamed.
        const bool gut = KomponentenNameGueltig(e.Name) && !FormularTeilName(e.Name) && vergeben.count(gefaltet) == 0;
        // A record of an unknown class builds no control; its name stays as written.
        if (!gut && (i == 0 || art)) {
            // Record 0 comes first, so only an invalid name brings it here. Another is numbered as a new
            // element would be after the records before it.
            std::wstring neu = std::wstring(kLeereMeldungName);
            if (i > 0) {
                size_t gezaehlt = 0;
                // `art` holds a value here: past record 0, the condition above lets in just
                // records of a known class.
                const auto k = GezaehlteKlassen(*art);
                // When both class words are the same, one round is enough; a second would add the
                // same count again.
                for (size_t j = 0; j < (common::GleichOhneGrossKlein(k[0], k[1]) ? 1u : 2u); ++j)
                    if (const auto z = klassen.find(common::KleinSchreiben(k[j])); z != klassen.end())
                        gezaehlt += z->second;
                neu = ElementNameAb(*art, static_cast<long long>(gezaehlt), genommen);
            }
            // The report is built before the assignment below, while the record still has its old
            // name.
            ergebnis.Fehler.push_back(L"Element \"" + e.Name +
                                      L"\": Name ung\u00FCltig oder vergeben, umbenannt in \"" + neu + L"\"");
            e.Name = std::move(neu);
            // The set must hold the name the record ends up with, so the new one is folded again.
            gefaltet = common::KleinSchreiben(e.Name);
        }
        vergeben.insert(std::move(gefaltet));
        // Counted after the naming, so a record is numbered by those before it and not by itself.
        // Records of an unknown class are entered as well, and their names are taken for later
        // ones.
        ++klassen[common::KleinSchreiben(e.Klasse)];
    }
    return ergebnis;
}

}  // namespace tx::designer
