/*
 * Describes the panel that switches relative mouse positions on or off with two radio buttons,
 * where the option row writes the chosen word and a function run after the rows reads it back.
 */
#include "panels/eingabe/panel_eingabe.h"

namespace tx::panels {

namespace {

const std::wstring kAn = L"\u00ABAn\u00BB";

PanelBeschreibung MausPositionRelativierenBauen() {
    PanelBeschreibung s;
    s.Befehl = L"Maus_Position_Relativieren";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    s.Zeilen = {
        {.Name = L"Relativ",
         .Art = Steuerung::Optionen,
         .Schreiben = Schreibregel::OptionsWort,
         .Optionen = {{L"rbtnAN", L"AN", kAn, L""}, {L"rbtnAUS", L"AUS", L"\u00ABAus\u00BB", L""}},
         .Vorgabe = L"rbtnAN"},
    };
    // No argument is assigned to a row, which leaves the reading to NachLesen. The list is static
    // because the lambda returns a reference to it.
    s.LeseFolge = [](const common::TStringArray&) -> const std::vector<std::wstring>& {
        static const std::vector<std::wstring> keine;
        return keine;
    };
    s.NachLesen = [](PanelState& st, const common::TStringArray& args) {
        // A line without arguments, or with any other word than kAn, checks AUS.
        const bool an = !args.empty() && args[0] == kAn;
        st.Haken(L"rbtnAN", an);
        st.Haken(L"rbtnAUS", !an);
    };
    return s;
}

}  // namespace

const PanelBeschreibung& MausPositionRelativierenBeschreibung() {
    static const PanelBeschreibung beschreibung = MausPositionRelativierenBauen();
    return beschreibung;
}

}  // namespace tx::panels
