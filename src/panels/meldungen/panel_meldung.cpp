/*
 * Describes the four message panels as data: each builder fills a PanelBeschreibung with rows and
 * checks, and the exported functions hand out one instance of it, made at first use. The rows
 * carry the rules by which panel_beschreibung.cpp lists, writes and reads their values, so no
 * command line is put together here. These descriptions set no Argumente function, so the order of
 * the value rows is the order of the command's arguments. The property lists grow out of the
 * element text's key table, the changeable one filtered from the queryable one.
 */
#include "panels/meldungen/panel_meldung.h"

#include "common/elementtext.h"
#include "panels/ablauf/panel_makro.h"

namespace tx::panels {

namespace {

const std::wstring kMeldungFehlt =
    L"Sie m\u00FCssen eine Meldung w\u00E4hlen oder eine Variable, die den Namen der Meldung enth\u00E4lt.";
const std::wstring kElementFehlt =
    L"Sie m\u00FCssen ein Element w\u00E4hlen oder eine Variable, die den Namen des Elements enth\u00E4lt.";
const std::wstring kEigenschaftFehlt =
    L"Sie m\u00FCssen eine Eigenschaft w\u00E4hlen oder eine Variable, die den Namen der Eigenschaft "
    L"enth\u00E4lt.";

// Rows of Art Fest carry no value and ArgumenteFuer passes over them, so a hint can stand between
// value rows without shifting an argument.
ArgRow Text(const wchar_t* name, const std::wstring& text, int breite = 600) {
    return {.Name = name, .Beschriftung = text, .Art = Steuerung::Fest, .Breite = breite};
}

// ListeFuellen offers each message already enclosed, as "‹Name›", so no enclosing write rule is
// set here: Schreibregel::Umschlossen would put a second pair of brackets around it.
ArgRow Meldung() {
    return {.Name = L"cmbxMeldung",
            .Beschriftung = L"Meldung",
            .Art = Steuerung::Auswahlliste,
            .MitMeldungen = true,
            .Lesen = Leseregel::Auswaehlen};
}

// A typed name x is written "‹x›" and loses the brackets again when the line is read; the name of
// a variable is written bare.
ArgRow Element() {
    return {.Name = L"cmbxElement",
            .Beschriftung = L"Element",
            .Art = Steuerung::Kombibox,
            .Schreiben = Schreibregel::Umschlossen,
            .Lesen = Leseregel::Entklammern};
}

// A key such as "«Name»" must reach the line bare, and so must a variable; the write rule encloses
// other text only.
ArgRow Eigenschaft(const std::vector<std::wstring>& eintraege) {
    return {.Name = L"cmbxEigenschaft",
            .Beschriftung = L"Eigenschaft",
            .Art = Steuerung::Auswahlliste,
            .Eintraege = eintraege,
            .Schreiben = Schreibregel::UmschlossenAusserSchluessel,
            .Lesen = Leseregel::Auswaehlen};
}

// A check returns true for an error, so meldung is reported when Leer holds for the row. The name
// is copied into the lambda because the check lives on in the description after this call.
Pruefung NichtLeer(const wchar_t* name, const std::wstring& meldung) {
    const std::wstring n = name;
    return {[n](const PanelState& st, const BauKontext&) { return Leer(st, n); }, meldung};
}

PanelBeschreibung Anzeigen() {
    PanelBeschreibung s = PanelMitEinleitung(L"Meldung_Anzeigen", L"W\u00E4hlen Sie die Meldung, die Sie anzeigen wollen.");
    s.Zeilen.push_back(Meldung());
    s.Zeilen.push_back({.Name = L"chbxPause",
                        .Beschriftung = L"Makro pausieren, solange die Meldung angezeigt wird",
                        .Art = Steuerung::Haken,
                        .Schreiben = Schreibregel::JaNein,
                        .Lesen = Leseregel::HakenBeiJa});
    // Optional: no check asks for a result variable. Left empty, it still takes its place as the
    // third argument, after the message and the pause flag.
    s.Zeilen.push_back({.Name = L"cmbxErgebnis",
                        .Beschriftung = L"Ergebnis",
                        .Art = Steuerung::Auswahlliste,
                        .Lesen = Leseregel::Auswaehlen});
    s.Zeilen.push_back(Text(L"lablHinweis",
                            L"In der Ergebnisvariable wird der name des Elements gespeichert, das die Meldung "
                            L"geschlossen hat. Wurde sie auf andere Weise geschlossen ist das Ergebnis = \"\" "
                            L"(leer)."));
    s.Pruefungen = {NichtLeer(L"cmbxMeldung", kMeldungFehlt)};
    return s;
}

PanelBeschreibung Schliessen() {
    PanelBeschreibung s =
        PanelMitEinleitung(L"Meldung_Schlie\u00DFen", L"W\u00E4hlen Sie die Meldung die Sie schlie\u00DFen wollen.");
    s.Zeilen.push_back(Meldung());
    s.Pruefungen = {NichtLeer(L"cmbxMeldung", kMeldungFehlt)};
    return s;
}

// The element panels: message, element, property, then the result (query) or the new value (change).
PanelBeschreibung ElementPanel(const std::wstring& befehl, const std::wstring& was,
                               const std::vector<std::wstring>& eigenschaften, ArgRow letzte,
                               const std::vector<ArgRow>& hinweise) {
    PanelBeschreibung s = PanelMitEinleitung(
        befehl, L"W\u00E4hlen Sie die Meldung, deren Element und dessen Eigenschaft die Sie " + was + L" wollen.");
    s.Zeilen.push_back(Meldung());
    s.Zeilen.push_back(Element());
    s.Zeilen.push_back(Eigenschaft(eigenschaften));
    s.Zeilen.push_back(std::move(letzte));
    s.Zeilen.insert(s.Zeilen.end(), hinweise.begin(), hinweise.end());
    // Just the three rows shared by both commands are checked; the row passed as letzte may stay
    // empty.
    s.Pruefungen = {NichtLeer(L"cmbxMeldung", kMeldungFehlt), NichtLeer(L"cmbxElement", kElementFehlt),
                    NichtLeer(L"cmbxEigenschaft", kEigenschaftFehlt)};
    return s;
}

PanelBeschreibung Abfragen() {
    // Not checked: a result left empty is written "‹›".
    return ElementPanel(
        L"Meldung_Element_Abfragen", L"abfragen", AbfrageEigenschaften(),
        {.Name = L"cmbxVariable",
         .Beschriftung = L"Variable",
         .Art = Steuerung::Auswahlliste,
         .Schreiben = Schreibregel::Umschlossen,
         .Lesen = Leseregel::Auswaehlen},
        {Text(L"lablHinweis", L"Geben Sie au\u00DFerdem die Variable an, in der der Wert gespeichert werden soll.")});
}

PanelBeschreibung Anpassen() {
    return ElementPanel(
        L"Meldung_Element_Anpassen", L"anpassen", AnpassEigenschaften(),
        {.Name = L"cmbxWert",
         .Beschriftung = L"Wert",
         .Art = Steuerung::Kombibox,
         .Schreiben = Schreibregel::Umschlossen,
         .Lesen = Leseregel::Entklammern},
        {Text(L"lablHinweis", L"Geben Sie au\u00DFerdem den neuen Wert f\u00FCr diese Eigenschaft an."),
         Text(L"lablBilder", L"Beim Laden und Speichern von Bilder immer die richtige Dateiendung angeben!")});
}

}  // namespace

// Filled from the key table on the first call and kept, so the returned reference stays valid. A
// key added to the table turns up in the query panel by itself.
const std::vector<std::wstring>& AbfrageEigenschaften() {
    static const std::vector<std::wstring> liste = [] {
        std::vector<std::wstring> l = {L"\u00ABObjekt\u00BB"};
        for (const common::ElementSchluessel& k : common::ElementSchluesselTabelle())
            l.push_back(L"\u00AB" + std::wstring(k.Wort) + L"\u00BB");
        return l;
    }();
    return liste;
}

const std::vector<std::wstring>& AnpassEigenschaften() {
    static const std::vector<std::wstring> liste = [] {
        std::vector<std::wstring> l;
        // The entries already carry their guillemets, so the comparison needs them too. A new
        // table key counts as changeable unless it is excluded here.
        for (const std::wstring& k : AbfrageEigenschaften())
            if (k != L"\u00ABObjekt\u00BB" && k != L"\u00ABName\u00BB" && k != L"\u00ABKlasse\u00BB") l.push_back(k);
        return l;
    }();
    return liste;
}

// The description is built once, on the first call; later calls return the same object, so callers
// can keep the reference.
const PanelBeschreibung& MeldungAnzeigenBeschreibung() {
    static const PanelBeschreibung b = Anzeigen();
    return b;
}
const PanelBeschreibung& MeldungSchliessenBeschreibung() {
    static const PanelBeschreibung b = Schliessen();
    return b;
}
const PanelBeschreibung& MeldungElementAbfragenBeschreibung() {
    static const PanelBeschreibung b = Abfragen();
    return b;
}
const PanelBeschreibung& MeldungElementAnpassenBeschreibung() {
    static const PanelBeschreibung b = Anpassen();
    return b;
}

}  // namespace tx::panels
