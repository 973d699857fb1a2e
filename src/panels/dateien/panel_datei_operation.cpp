/*
 * Describes the Datei_Operation panel from one table that gives each operation its option list and
 * the captions of its path boxes. The text in cmbxOperation is looked up in that table, and the
 * options, the visibility of the second path and the captions follow from the row found. The
 * callbacks share no state but the PanelState they are handed; the table and the finished
 * description are function-local statics made on first use. Because the options depend on the
 * operation, the operation has to be in place before an option is set, both after reading a line
 * and on a change in the panel.
 */
#include "panels/beschreibung/panel_argumente.h"
#include "panels/dateien/panel_datei.h"

namespace tx::panels {

namespace {

// p1 must be set in each row, because Beschriftungen turns it into a string without testing it. An
// empty optionen leaves the option box empty.
struct Layout {
    const wchar_t* operation;
    std::vector<std::wstring> optionen;
    const wchar_t* p1;
    const wchar_t* p2;  // nullptr: hidden
};

// The first entry of an option list is the default, because OperationGewaehlt selects it:
// «Kopieren» starts with Ersetzen, while the empty first entry of «Löschen» or «Läuft?» means no
// option. The order of the rows is also the order of the operation list.
const std::vector<Layout>& Layouts() {
    static const std::vector<std::wstring> benennung = {Kw(L"Ersetzen"), Kw(L"Nummer"), Kw(L"DatumZeit"),
                                                        Kw(L"Datum"), Kw(L"Zeit")};
    static const std::vector<std::wstring> pfad = {L"", Kw(L"Kompletter Pfadvergleich")};
    static const std::vector<Layout> layouts = {
        {L"\u00ABExistiert?\u00BB", {}, L"Datei oder Ordner", nullptr},
        {L"\u00ABKopieren\u00BB", benennung, L"Quelle (Datei oder Ordner)", L"Ziel (Datei oder Ordner)"},
        {L"\u00ABVerschieben\u00BB", benennung, L"Quelle (Datei oder Ordner)", L"Ziel (Datei oder Ordner)"},
        {L"\u00ABUmbenennen\u00BB", benennung, L"Quelle (Datei oder Ordner)", L"Neuer Name"},
        {L"\u00ABL\u00F6schen\u00BB", {L"", Kw(L"Papierkorb")}, L"Datei oder Ordner", nullptr},
        {L"\u00ABErstellen\u00BB", benennung, L"Datei oder Ordner", nullptr},
        {L"\u00ABL\u00E4uft?\u00BB", pfad, L"Datei (EXE)", nullptr},
        {L"\u00ABBeenden\u00BB", pfad, L"Datei (EXE)", nullptr},
        {L"\u00ABG\u00FCltigenNamenSuchen\u00BB", benennung, L"Datei oder Ordner", nullptr},
        {L"\u00ABPr\u00FCfsumme\u00BB", {}, L"Datei", nullptr},
    };
    return layouts;
}

// The whole text has to match, guillemets included. Anything else, an empty box too, gives
// nullptr, which callers must test for. A pointer that is returned stays valid, since the table is
// static and const.
const Layout* LayoutFuer(const std::wstring& operation) {
    for (const Layout& l : Layouts())
        if (operation == l.operation) return &l;
    return nullptr;
}

const std::vector<std::wstring>& Optionen(const PanelState& st) {
    // Gives the function something to refer to when the operation is unknown, as it returns a
    // reference.
    static const std::vector<std::wstring> keine;
    const Layout* l = LayoutFuer(st.Wert(L"cmbxOperation"));
    return l ? l->optionen : keine;
}

// Choosing an operation refills the option list and selects its first entry.
void OperationGewaehlt(PanelState& st) {
    const std::vector<std::wstring>& o = Optionen(st);
    st.Setzen(L"cmbxOption", o.empty() ? L"" : o.front());
    // A text kept under this box's name belongs to the previous choice and must not outlive it.
    st.Zusatz.erase(L"cmbxOption");
}

PanelBeschreibung DateiOperationBauen() {
    PanelBeschreibung s;
    s.Befehl = L"Datei_Operation";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    std::vector<std::wstring> operationen;
    for (const Layout& l : Layouts()) operationen.push_back(l.operation);
    ArgRow operation = Auswahl(L"cmbxOperation", L"Operation", operationen, false);
    operation.Vorgabe = L"\u00ABExistiert?\u00BB";
    // Has no entries of its own, since they change with the operation; FesteEintraege supplies
    // them.
    ArgRow option = Auswahl(L"cmbxOption", L"Option", {}, false);
    option.LabelName = L"lablOption";
    ArgRow p1 = TextFeld(L"cmbxP1", L"Datei oder Ordner", Schreibregel::Umschlossen);
    p1.LabelName = L"lablP1";
    p1.Breite = 360;
    ArgRow p2 = TextFeld(L"cmbxP2", L"", Schreibregel::Umschlossen);
    p2.LabelName = L"lablP2";
    p2.Breite = 360;
    ArgRow ergebnis = Auswahl(L"cmbxErgebnis", L"Ergebnis");
    ergebnis.LabelName = L"lablErgebnis";
    s.Zeilen = {
        Hinweis(L"lablInfo", L"Operationen mit Dateien und Ordnern (Pr\u00FCfen ob existiert, kopieren, erstellen, "
                             L"l\u00F6schen, Pr\u00FCfsumme, etc)."),
        operation, option, p1, p2, ergebnis,
        Hinweis(L"lablHinweis", L"Ordner mit abschlie\u00DFendem \"\\\" angeben."),
    };
    NurVorhandeneLesen(s);
    s.LeseFolge = [](const common::TStringArray&) -> const std::vector<std::wstring>& {
        // The empty name keeps the place of the second argument, the option, which NachLesen
        // handles once the operation is known.
        static const std::vector<std::wstring> folge = {L"cmbxOperation", L"", L"cmbxP1", L"cmbxP2", L"cmbxErgebnis"};
        return folge;
    };
    // The operation's click handler runs before its option is chosen: an option not in its list
    // leaves the first entry selected.
    s.NachLesen = [](PanelState& st, const common::TStringArray& a) {
        if (a.empty()) return;
        OperationGewaehlt(st);
        if (a.size() < 2) return;
        const std::vector<std::wstring>& o = Optionen(st);
        // An option from another operation's list is not taken over: Nummer after «Löschen» is not
        // found, so the empty first entry stays.
        if (std::find(o.begin(), o.end(), a[1]) != o.end()) st.Setzen(L"cmbxOption", a[1]);
    };
    s.Geaendert = [](const std::wstring& name, PanelState& st, PanelHost&) {
        if (name == L"cmbxOperation") OperationGewaehlt(st);
    };
    s.FesteEintraege = [](const std::wstring& zeile, const PanelState& st) -> std::vector<std::wstring> {
        if (zeile == L"cmbxOption") return Optionen(st);
        // Asking for the finished description works because this runs after the build. A call from
        // within DateiOperationBauen would enter the static's initialisation a second time.
        const ArgRow* row = DateiOperationBeschreibung().Zeile(zeile);
        return row ? row->Eintraege : std::vector<std::wstring>{};
    };
    s.Pruefungen = {
        MussWert(L"cmbxOperation", L"Sie m\u00FCssen eine Operation w\u00E4hlen."),
        {[](const PanelState& st, const BauKontext&) {
             // These four operations have to name a variable for their result; for the others the
             // box may stay empty.
             const std::wstring& o = st.Wert(L"cmbxOperation");
             return (o == L"\u00ABExistiert?\u00BB" || o == L"\u00ABL\u00E4uft?\u00BB" || o == L"\u00ABG\u00FCltigenNamenSuchen\u00BB" ||
                     o == L"\u00ABPr\u00FCfsumme\u00BB") &&
                    st.Wert(L"cmbxErgebnis").empty();
         },
         L"Sie m\u00FCssen eine Variable f\u00FCr das Ergebnis w\u00E4hlen."},
    };
    s.Sichtbarkeit = [](const PanelState& st) {
        const Layout* l = LayoutFuer(st.Wert(L"cmbxOperation"));
        const bool p2 = l && l->p2;
        return std::map<std::wstring, bool>{{L"lablP2", p2}, {L"cmbxP2", p2}};
    };
    s.Beschriftungen = [](const PanelState& st) {
        const Layout* l = LayoutFuer(st.Wert(L"cmbxOperation"));
        // An unknown operation gives no captions at all instead of empty ones.
        if (!l) return std::map<std::wstring, std::wstring>{};
        // A null p2 must become an empty text here, as a std::wstring cannot be made from a null
        // pointer.
        return std::map<std::wstring, std::wstring>{{L"lablP1", l->p1}, {L"lablP2", l->p2 ? l->p2 : L""}};
    };
    return s;
}

}  // namespace

const PanelBeschreibung& DateiOperationBeschreibung() {
    static const PanelBeschreibung beschreibung = DateiOperationBauen();
    return beschreibung;
}

}  // namespace tx::panels
