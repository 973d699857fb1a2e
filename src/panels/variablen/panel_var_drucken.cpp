/*
 * Describes the panel that prints a variable, and converts between its font fields and a
 * PanelSchrift. The description is built once and handed out by reference. SchriftAusZustand reads
 * the four font fields of the state into a font, and SchriftInZustand writes a font back into the
 * same fields. The two share the field names and the German style words, so a change in one has to
 * be made in the other.
 */
#include "common/deutsch.h"
#include "common/zahlen.h"
#include "panels/beschreibung/panel_argumente.h"
#include "panels/variablen/panel_variablen.h"

namespace tx::panels {

namespace {

PanelBeschreibung VarDruckenBauen() {
    PanelBeschreibung s;
    s.Befehl = L"Var_Drucken";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    ArgRow drucker = TextFeld(L"cmbxDrucker", L"Drucker (leer = Standard)", Schreibregel::Umschlossen);
    drucker.Breite = 360;
    s.Zeilen = {
        Hinweis(L"lablInfo", L"Druckt den Inhalt der Variable auf dem gew\u00E4hlten Drucker."),
        Auswahl(L"cmbxVariable", L"Variable"),
        Auswahl(L"cmbxFeld", L"Feld", FeldSchluessel()),
        drucker,
        TextFeld(L"cmbxTitel", L"Titel (Druckauftrag)", Schreibregel::Umschlossen),
        RohFeld(L"cmbxX", L"X   (1/10 mm)"),
        RohFeld(L"cmbxY", L"Y   (1/10 mm)"),
        RohFeld(L"cmbxBreite", L"Breite (nur f\u00FCr Bilder)    (1/10 mm)"),
        RohFeld(L"cmbxHoehe", L"H\u00F6he (nur f\u00FCr Bilder)   (1/10 mm)"),
        RohFeld(L"cmbxOffsetX", L"OffsetKorrektur X   (1/10 mm)"),
        RohFeld(L"cmbxOffsetY", L"OffsetKorrektur Y   (1/10 mm)"),
        Flagge(L"chbxProportional", L"Proportional"),
        Flagge(L"chbxDialog", L"Druckerdialog"),
        TextFeld(L"cmbxSchriftart", L"Schriftart", Schreibregel::Umschlossen),
        RohFeld(L"cmbxSchriftgroesse", L"Schriftgr\u00F6\u00DFe"),
        RohFeld(L"cmbxSchriftfarbe", L"Schriftfarbe"),
        TextFeld(L"cmbxSchriftstyle", L"Schriftstyle", Schreibregel::Umschlossen),
        {.Name = L"butnSchriftart", .Beschriftung = L"Schriftoptionen", .Art = Steuerung::Knopf, .Breite = 140},
    };
    NurVorhandeneLesen(s);
    // Only the variable and the field are compulsory. The printer may stay empty, which its label
    // explains as the standard printer, and position, size and font carry no check.
    s.Pruefungen = {
        MussWert(L"cmbxVariable", L"Sie m\u00FCssen eine Variable w\u00E4hlen."),
        MussWert(L"cmbxFeld", L"Sie m\u00FCssen ein Feld w\u00E4hlen."),
    };
    // The printers come first, then the variables.
    s.HostEintraege = [](const std::wstring& zeile, const PanelHost& host) {
        // Only the printer row is filled from the host; for the others the list is empty.
        return zeile == L"cmbxDrucker" ? host.Drucker() : std::vector<std::wstring>{};
    };
    return s;
}

}  // namespace

const PanelBeschreibung& VarDruckenBeschreibung() {
    static const PanelBeschreibung beschreibung = VarDruckenBauen();
    return beschreibung;
}

PanelSchrift SchriftAusZustand(const PanelState& st) {
    PanelSchrift f;
    f.Name = st.Wert(L"cmbxSchriftart");
    // A size that cannot be read as a whole number, for example an empty field, becomes 10. The
    // colour falls back to 0 in the same way.
    f.Groesse = common::GanzzahlLesen(st.Wert(L"cmbxSchriftgroesse")).value_or(10);
    f.Farbe = common::GanzzahlLesen(st.Wert(L"cmbxSchriftfarbe")).value_or(0);
    // Upper case makes the search independent of spelling, and the substring search makes it
    // independent of separators: "fett, Kursiv" sets Fett and Kursiv. None of the four words
    // contains another, so no style switches on a second one.
    const std::wstring stil = common::GrossSchreiben(st.Wert(L"cmbxSchriftstyle"));
    f.Fett = stil.find(L"FETT") != std::wstring::npos;
    f.Kursiv = stil.find(L"KURSIV") != std::wstring::npos;
    f.Unterstrichen = stil.find(L"UNTERSTRICHEN") != std::wstring::npos;
    f.Durchgestrichen = stil.find(L"DURCHGESTRICHEN") != std::wstring::npos;
    return f;
}

// Overwrites all four fields. A field that was empty before reading comes back with the fallback
// written out, so an empty size returns as "10".
void SchriftInZustand(const PanelSchrift& f, PanelState& st) {
    st.Setzen(L"cmbxSchriftart", f.Name);
    st.Setzen(L"cmbxSchriftgroesse", std::to_wstring(f.Groesse));
    st.Setzen(L"cmbxSchriftfarbe", std::to_wstring(f.Farbe));
    std::wstring stil;
    // The words have to match those SchriftAusZustand looks for, apart from case.
    const std::pair<bool, const wchar_t*> worte[] = {
        {f.Fett, L"Fett"}, {f.Kursiv, L"Kursiv"}, {f.Unterstrichen, L"Unterstrichen"}, {f.Durchgestrichen, L"Durchgestrichen"}};
    // The separator goes in front of a word only when one is already there: bold and underlined
    // give "Fett, Unterstrichen", and no style gives an empty text.
    for (const auto& [an, wort] : worte)
        if (an) stil += (stil.empty() ? L"" : L", ") + std::wstring(wort);
    st.Setzen(L"cmbxSchriftstyle", stil);
}

}  // namespace tx::panels
