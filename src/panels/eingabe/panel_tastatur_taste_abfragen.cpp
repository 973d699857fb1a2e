/*
 * Describes the panel that asks whether a key is pressed or switched on and stores the answer in a
 * variable. The shared helpers supply the key box with its code label, to which the target
 * variable and a choice between two kinds of state are added. The line carries key, code, variable
 * and option in that order, and only the first three are read by rows.
 */
#include "panels/eingabe/panel_eingabe.h"

namespace tx::panels {

namespace {

// Used both as the word the option writes and for the comparison on reading, so the two cannot
// drift apart.
const std::wstring kUntenOben = L"\u00ABUntenOben\u00BB";

PanelBeschreibung TastaturTasteAbfragenBauen() {
    PanelBeschreibung s;
    s.Befehl = L"Tastatur_Taste_Abfragen";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    s.Zeilen = TastenZeilen({});
    s.Zeilen.push_back({.Name = L"cmbxStatus",
                        .Beschriftung = L"ZielVariable (Status)",
                        .Art = Steuerung::Auswahlliste,
                        .Lesen = Leseregel::Auswaehlen});
    s.Zeilen.push_back({.Name = L"Option",
                        .Art = Steuerung::Optionen,
                        .Schreiben = Schreibregel::OptionsWort,
                        .Optionen = {{L"rbtnUntenOben", L"Unten / Oben, pr\u00FCfen ob die Taste gedr\u00FCckt ist",
                                      kUntenOben, L""},
                                     {L"rbtnAnAus",
                                      L"An / Aus, pr\u00FCfen ob die Taste bzw. Funktion an- oder ausgeschaltet ist "
                                      L"(z.B. NumLock oder CapsLock)",
                                      L"\u00ABAnAus\u00BB", L""}},
                        .Vorgabe = L"rbtnUntenOben"});
    s.Zeilen.push_back({.Name = L"lablHinweis",
                        .Beschriftung = L"Der Status wird als Unten oder Oben, bzw. An oder Aus gespeichert "
                                        L"(ohne Anf\u00FChrungszeichen).",
                        .Art = Steuerung::Fest,
                        .Breite = 560});
    // The code has no box of its own, so it is passed as finished text with an empty control name:
    // a label "Code: 65" gives the argument "65".
    s.Argumente = [](const PanelState& st) {
        return std::vector<ArgQuelle>{{L"cmbxTaste", L""}, {L"", TastenCode(st)}, {L"cmbxStatus", L""}, {L"Option", L""}};
    };
    s.LeseFolge = [](const common::TStringArray&) -> const std::vector<std::wstring>& {
        static const std::vector<std::wstring> folge = {L"cmbxTaste", L"lablCode", L"cmbxStatus"};
        return folge;
    };
    // The option only when the line carries it: an older line of three arguments keeps "Unten / Oben".
    s.NachLesen = [](PanelState& st, const common::TStringArray& args) {
        if (args.size() < 4) return;
        // Any other fourth argument checks "An / Aus", so exactly one of the two buttons is set.
        const bool untenOben = args[3] == kUntenOben;
        st.Haken(L"rbtnUntenOben", untenOben);
        st.Haken(L"rbtnAnAus", !untenOben);
    };
    s.Pruefungen = {
        {TasteFehlt,
         L"Sie m\u00FCssen eine Taste w\u00E4hlen, deren Status Sie abfragen wollen."},
    };
    // Without this, a key name typed by hand would be written together with the code of the key
    // captured before.
    s.Geaendert = TastenboxGeaendert;
    return s;
}

}  // namespace

const PanelBeschreibung& TastaturTasteAbfragenBeschreibung() {
    static const PanelBeschreibung beschreibung = TastaturTasteAbfragenBauen();
    return beschreibung;
}

}  // namespace tx::panels
