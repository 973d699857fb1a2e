/*
 * Builds the one description from which the Var_Zuweisen panel works: its rows, how a macro line
 * is written from them and read back, its checks and its reactions. Four option buttons choose the
 * mode, and the callbacks ask the state for it to decide on arguments, lists, labels and visible
 * rows. ZuweisungSchreiben writes the second argument and HostLesen takes it apart again, so a
 * change to one form needs the matching change in the other. In the text mode the line carries a
 * name, while the text itself is kept by the host.
 */
#include <algorithm>

#include "common/notation.h"
#include "common/textdatei.h"
#include "common/zahlen.h"
#include "panels/beschreibung/panel_argumente.h"
#include "panels/variablen/panel_variablen.h"

namespace tx::panels {

namespace {

const std::wstring kEingabe = L"rbtnEingabe";
const std::wstring kVariable = L"rbtnVariable";
const std::wstring kDatei = L"rbtnDatei";
const std::wstring kText = L"rbtnText";
const std::wstring kModus = L"grpbZuweisung";

std::wstring Klammern(const std::wstring& t) { return L"\u2039" + t + L"\u203A"; }
std::wstring OhneKlammern(const std::wstring& t) { return common::BegrenzerEntfernen(t, L"\u2039", L"\u203A", 1, 1, true); }

bool Modus(const PanelState& st, const std::wstring& rbtn) { return st.Gehakt(rbtn); }

void ModusSetzen(PanelState& st, const std::wstring& rbtn) {
    // The loop also unchecks the other three, so one button of the four remains checked.
    for (const std::wstring& r : {kEingabe, kVariable, kDatei, kText}) st.Haken(r, r == rbtn);
    // Every mode click empties the assignment box.
    st.Setzen(L"cmbxZuweisung", L"");
    // An extra entry noted for the old value would otherwise outlast it and turn up in the new
    // mode.
    st.Zusatz.erase(L"cmbxZuweisung");
}

// Gives each mode a form that HostLesen can recognise by its beginning: a variable stays bare, a
// file or a text gets a prefix. In the file mode a variable may supply the name and stays bare
// too; a literal a.bmp becomes Datei: ‹a.bmp›.
std::wstring ZuweisungSchreiben(const std::wstring&, const PanelState& st, const PanelHost& host) {
    const std::wstring& z = st.Wert(L"cmbxZuweisung");
    if (Modus(st, kVariable)) return z;
    if (Modus(st, kDatei)) return L"Datei: " + (host.IstVariable(z) ? z : Klammern(z));
    if (Modus(st, kText)) return L"Text: " + Klammern(z);
    // The plain mode leaves a whole number bare, so 42 stays 42, and brackets the rest, so Hallo
    // becomes ‹Hallo›. The bracket also keeps a typed "Text: x" from being taken for the text mode
    // when the line is read back.
    return common::IstGanzzahl(z) ? z : Klammern(z);
}

// The value is trimmed before the test, so a box holding nothing but blanks counts as empty.
bool Leer(const PanelState& st, const wchar_t* name) { return common::TrimmenAnsicht(st.Wert(name)).empty(); }

// The checks before the one of the "Text" mode, which runs only when they all pass.
bool VorigeFehler(const PanelState& st, const BauKontext& k) {
    // These conditions repeat the entries of Pruefungen that stand before the text check, so a
    // check added or changed there has to be carried over here.
    if (!k.Host.IstVariable(st.Wert(L"cmbxVariable"))) return true;
    if (Modus(st, kVariable) && (Leer(st, L"cmbxZuweisung") || st.Wert(L"cmbxVariableFelder").empty())) return true;
    return Modus(st, kDatei) && Leer(st, L"cmbxZuweisung");
}

std::wstring Verbunden(const std::vector<std::wstring>& zeilen) {
    std::wstring text;
    // The break goes between two lines and not after the last: a and b give "a\r\nb". An empty
    // vector gives an empty text.
    for (size_t i = 0; i < zeilen.size(); ++i) text += (i ? L"\r\n" : L"") + zeilen[i];
    return text;
}

PanelBeschreibung VarZuweisenBauen() {
    PanelBeschreibung s;
    s.Befehl = L"Var_Zuweisen";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    std::vector<std::wstring> felder = {Kw(L"Alles kopieren")};
    // The two iterators come from separate calls, so FeldSchluessel has to hand out the same
    // container each time.
    felder.insert(felder.end(), FeldSchluessel().begin(), FeldSchluessel().end());
    ArgRow zuweisung = RohFeld(L"cmbxZuweisung", L"Zuweisung");
    // Beschriftungen finds the label by this name when the mode changes, so both places must use
    // the same one.
    zuweisung.LabelName = L"lablZuweisung";
    zuweisung.Breite = 360;
    zuweisung.Schreiber = ZuweisungSchreiben;
    ArgRow feld = Auswahl(L"cmbxVariableFelder", L"Welches Feld der Variable soll kopiert werden?", felder, false);
    feld.LabelName = L"lablVariableFelder";
    s.Zeilen = {
        Hinweis(L"lablInfo",
                L"Sie k\u00F6nnen der Variable eine Zahl, einen Text, ein Bild oder einen Standardwert zuweisen."),
        Auswahl(L"cmbxVariable", L"Variable"),
        {.Name = kModus,
         .Art = Steuerung::Optionen,
         .Optionen = {{kEingabe, L"Einfache Zeichenfolge", L"", L""},
                      {kVariable, L"Variable", L"", L""},
                      {kDatei, L"aus Datei laden", L"", L""},
                      {kText, L"Text", L"", L""}},
         .Vorgabe = kEingabe,
         .Neben = true},
        zuweisung,
        {.Name = L"butnDatei", .Beschriftung = L"...", .Art = Steuerung::Knopf, .Neben = true, .Breite = 28},
        feld,
        // The text box takes the place of the field list, which only the "Variable" mode shows: with
        // the note below it, the "Text" mode fits the panel area unscrolled.
        {.Name = L"memoText",
         .Beschriftung = L"Text",
         .Art = Steuerung::Memo,
         .LabelName = L"lablText",
         .Breite = 400,
         .Hoehe = 112,
         .AnStelleVon = L"cmbxVariableFelder"},
        Hinweis(L"lablHinweis", L"Beim Laden von Bilder immer die richtige Dateiendung angeben!"),
    };
    NurVorhandeneLesen(s);
    s.Argumente = [](const PanelState& st) {
        std::vector<ArgQuelle> q = {{L"cmbxVariable", L""}, {L"cmbxZuweisung", L""}};
        // The field to copy is a third argument that exists in the variable mode alone; the other
        // modes write two.
        if (Modus(st, kVariable)) q.push_back({L"cmbxVariableFelder", L""});
        return q;
    };
    // General reading is given just the target variable, because the meaning of the later
    // arguments depends on the mode; HostLesen handles those. The list is static since the
    // callback returns a reference to it.
    s.LeseFolge = [](const common::TStringArray&) -> const std::vector<std::wstring>& {
        static const std::vector<std::wstring> folge = {L"cmbxVariable"};
        return folge;
    };
    // The second argument chooses the mode (its click handler runs first), then fills the box.
    s.HostLesen = [](PanelState& st, const common::TStringArray& a, const PanelHost& host) {
        // With fewer than two arguments the mode and the assignment box stay as they are.
        if (a.size() < 2) return;
        const std::wstring& z = a[1];
        if (common::BeginntMit(z, L"Datei: ")) {
            // In each branch the mode has to be set before the box, because ModusSetzen empties
            // it.
            ModusSetzen(st, kDatei);
            // "Datei: " has 7 characters, so "Datei: ‹a.bmp›" leaves ‹a.bmp›, from which the
            // brackets are then taken.
            st.Setzen(L"cmbxZuweisung", OhneKlammern(z.substr(7)));
        } else if (common::BeginntMit(z, L"Text: ")) {
            ModusSetzen(st, kText);
            const std::wstring name = OhneKlammern(z.substr(6));
            st.Setzen(L"cmbxZuweisung", name);
            // The line holds the name alone, so the content has to be fetched from the host.
            st.Setzen(L"memoText", Verbunden(host.TextLesen(name)));
        } else if (common::BeginntMit(z, L"\u00B7")) {
            ModusSetzen(st, kVariable);
            st.Setzen(L"cmbxZuweisung", z);
            // A name the host does not know as a variable is noted as an extra entry. This must
            // come after ModusSetzen, which erases that note.
            if (!host.IstVariable(z)) st.Zusatz[L"cmbxZuweisung"] = z;
            if (a.size() > 2) {
                st.Setzen(L"cmbxVariableFelder", a[2]);
                const auto& f = FeldSchluessel();
                // "Alles kopieren" is tested apart because it was put in front of the field keys
                // and is not one of them.
                if (a[2] != Kw(L"Alles kopieren") && std::find(f.begin(), f.end(), a[2]) == f.end())
                    st.Zusatz[L"cmbxVariableFelder"] = a[2];
            }
        } else {
            // Anything without one of the three beginnings is a plain value, either bracketed or a
            // bare number.
            ModusSetzen(st, kEingabe);
            st.Setzen(L"cmbxZuweisung", OhneKlammern(z));
        }
    };
    s.EigeneListe = [](const std::wstring& zeile, const PanelState& st,
                       const PanelHost& host) -> std::optional<std::vector<std::wstring>> {
        // nullopt says that this callback has no list for the row, whereas the empty vector at the
        // end is a real list without entries, used in the plain mode.
        if (zeile != L"cmbxZuweisung") return std::nullopt;
        if (Modus(st, kText)) return host.TextNamen();
        // The file mode offers variables as well, since ZuweisungSchreiben accepts one in place of
        // a file name.
        if (Modus(st, kVariable) || Modus(st, kDatei)) {
            std::vector<std::wstring> v = VariablenSortiert(host);
            return v;
        }
        return std::vector<std::wstring>{};
    };
    s.Pruefungen = {
        MussVariable(L"cmbxVariable", L"Sie m\u00FCssen eine Variable w\u00E4hlen."),
        {[](const PanelState& st, const BauKontext&) { return Modus(st, kVariable) && Leer(st, L"cmbxZuweisung"); },
         L"Sie haben die Option \"Variable\" gew\u00E4hlt, aber keine Variable ausgew\u00E4hlt."},
        {[](const PanelState& st, const BauKontext&) {
             return Modus(st, kVariable) && st.Wert(L"cmbxVariableFelder").empty();
         },
         L"Sie haben die Option \"Variable\" gew\u00E4hlt, aber kein Feld der Variable ausgew\u00E4hlt."},
        {[](const PanelState& st, const BauKontext&) { return Modus(st, kDatei) && Leer(st, L"cmbxZuweisung"); },
         L"Sie haben die Option \"aus Datei laden\" gew\u00E4hlt, aber keine Datei angegeben."},
        {[](const PanelState& st, const BauKontext& k) {
             // Stays silent while an earlier condition fails: with neither a target variable nor a
             // text name, the missing variable is reported and not the name.
             return Modus(st, kText) && st.Wert(L"cmbxZuweisung").empty() && !VorigeFehler(st, k);
         },
         L"Sie m\u00FCssen eine Bezeichnung f\u00FCr den Text angeben. Diese dient nur der Identifikation, und wird nicht in "
         L"der Variable gespeichert."},
    };
    // The named text is stored only for a line that passed every check, the reserved-character
    // check included.
    s.VorDemEinfuegen = [](const PanelState& st, PanelHost& host) {
        if (!Modus(st, kText)) return true;
        const std::wstring& name = st.Wert(L"cmbxZuweisung");
        const std::vector<std::wstring> zeilen = common::ZeilenTeilen(st.Wert(L"memoText"));
        // A new name is stored without a question; the question below is for a name already taken.
        if (!host.TextVorhanden(name)) {
            host.TextSpeichern(name, zeilen);
            return true;
        }
        const PanelAntwort a = host.Fragen(
            {.Ueberschrift = L"Text in Variable speichern",
             .Text = L"In diesem Makro existiert bereits ein Text mit dieser Bezeichnung [" + name +
                     L"].\r\nSoll der Text ersetzt werden?\r\n\r\nJa = neuen Text speichern\r\nNein = alten Text "
                     L"beibehalten",
             .MitOK = false,
             .MitNein = true,
             .MitJa = true});
        if (a.Antwort == L"Ja") {
            host.TextSpeichern(name, zeilen);
            return true;
        }
        // "Nein" also returns true: the line goes in and refers to the old text, which stays
        // untouched. Any other answer returns false with nothing stored.
        return a.Antwort == L"Nein";
    };
    s.Geaendert = [](const std::wstring& name, PanelState& st, PanelHost&) {
        // A change to any other control matches none of the four names and has no effect here.
        for (const std::wstring& r : {kEingabe, kVariable, kDatei, kText})
            if (name == r) ModusSetzen(st, r);
    };
    // cmbxZuweisungClick: only an entry chosen from the list loads its text; typing asks nothing.
    s.Gewaehlt = [](const std::wstring& name, PanelState& st, PanelHost& host) {
        if (name != L"cmbxZuweisung") return;
        const std::wstring& z = st.Wert(L"cmbxZuweisung");
        const std::vector<std::wstring> namen = host.TextNamen();
        // A value that is not the name of a stored text ends here, before any question is asked.
        if (z.empty() || std::find(namen.begin(), namen.end(), z) == namen.end()) return;
        if (host.Fragen({.Ueberschrift = L"Best\u00E4tigen",
                         .Text = L"Soll der zugeh\u00F6rige Text geladen werden?",
                         .MitOK = false,
                         .MitNein = true,
                         .MitJa = true,
                         .MitAbbrechen = false})
                .Antwort == L"Ja")
            st.Setzen(L"memoText", Verbunden(host.TextLesen(z)));
    };
    // In the "Variable" mode the assignment is chosen from the variables only.
    s.Listenart = [](const PanelState& st) {
        return std::map<std::wstring, bool>{{L"cmbxZuweisung", Modus(st, kVariable)}};
    };
    s.Sichtbarkeit = [](const PanelState& st) {
        // The field list and the text box share one place, and their conditions exclude each other
        // as long as one mode is checked.
        const bool variable = Modus(st, kVariable), text = Modus(st, kText);
        return std::map<std::wstring, bool>{{L"butnDatei", Modus(st, kDatei)},
                                            {L"lablVariableFelder", variable},
                                            {L"cmbxVariableFelder", variable},
                                            {L"lablText", text},
                                            {L"memoText", text}};
    };
    s.Beschriftungen = [](const PanelState& st) {
        const wchar_t* b = Modus(st, kVariable) ? L"Quell-Variable"
                           : Modus(st, kDatei)  ? L"Datei"
                           : Modus(st, kText)   ? L"Bezeichnung"
                                                : L"Zuweisung";
        return std::map<std::wstring, std::wstring>{{L"lablZuweisung", b}};
    };
    return s;
}

}  // namespace

const PanelBeschreibung& VarZuweisenBeschreibung() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const PanelBeschreibung beschreibung = VarZuweisenBauen();
    return beschreibung;
}

}  // namespace tx::panels
