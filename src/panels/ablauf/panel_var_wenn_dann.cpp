/*
 * Describes the panel for a condition that tests a field of a variable against a value and opens a
 * block. The rows define the controls, Argumente turns their state into five arguments, and
 * LeseFolge assigns the same five positions to the rows when a line is read. Both lists must keep
 * the same order.
 */
#include "panels/ablauf/panel_block.h"
#include "panels/ablauf/panel_makro.h"
#include "panels/beschreibung/panel_schluessel.h"

namespace tx::panels {

namespace {

// One constant serves both the written argument and the word the checkbox is read by, so the two
// cannot drift apart.
const std::wstring kNicht = L"\u00ABNICHT\u00BB";

PanelBeschreibung VarWennDannBauen() {
    PanelBeschreibung s;
    s.Befehl = L"Var_Wenn_Dann";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    s.Zeilen = {
        {.Name = L"cmbxQuelle", .Beschriftung = L"Quelle", .Art = Steuerung::Auswahlliste, .Lesen = Leseregel::Auswaehlen},
        {.Name = L"cmbxFeld",
         .Beschriftung = L"Feld",
         .Art = Steuerung::Auswahlliste,
         .Eintraege = FeldSchluessel(),
         .Lesen = Leseregel::Auswaehlen},
        {.Name = L"chbxNegieren",
         .Beschriftung = L"negieren (Wenn NICHT)",
         .Art = Steuerung::Haken,
         .Lesen = Leseregel::HakenBeiWort,
         .Wort = kNicht},
        {.Name = L"cmbxOption",
         .Beschriftung = L"Option",
         .Art = Steuerung::Auswahlliste,
         .Eintraege = {L"\u00ABGro\u00DFKleinschreibung\u00BB"},
         .Lesen = Leseregel::Auswaehlen},
        {.Name = L"cmbxWert",
         .Beschriftung = L"Wert",
         .Art = Steuerung::Kombibox,
         .Schreiben = Schreibregel::UmschlossenAusserGanzzahl,
         .Lesen = Leseregel::Entklammern,
         .Breite = 360},
    };
    // The negation is supplied as ready text and not through its row, because an unticked box
    // still needs a placeholder: «» holds the third position, so option and value stay fourth and
    // fifth.
    s.Argumente = [](const PanelState& st) {
        return std::vector<ArgQuelle>{{L"cmbxQuelle", L""},
                                      {L"cmbxFeld", L""},
                                      {L"", st.Gehakt(L"chbxNegieren") ? kNicht : L"\u00AB\u00BB"},
                                      {L"cmbxOption", L""},
                                      {L"cmbxWert", L""}};
    };
    s.LeseFolge = [](const common::TStringArray&) -> const std::vector<std::wstring>& {
        static const std::vector<std::wstring> folge = {L"cmbxQuelle", L"cmbxFeld", L"chbxNegieren", L"cmbxOption",
                                                        L"cmbxWert"};
        return folge;
    };
    // A condition that returns true stands for a fault, so the source test is negated: text that
    // the host does not know as a variable is refused.
    s.Pruefungen = {
        {[](const PanelState& st, const BauKontext& k) { return !k.Host.IstVariable(st.Wert(L"cmbxQuelle")); },
         L"Sie m\u00FCssen eine Quell-Variable w\u00E4hlen."},
        {[](const PanelState& st, const BauKontext&) { return Leer(st, L"cmbxFeld"); },
         L"Sie m\u00FCssen ein Feld der Variable w\u00E4hlen."},
    };
    s.Block = [](const PanelState&) { return true; };
    return s;
}

}  // namespace

const PanelBeschreibung& VarWennDannBeschreibung() {
    static const PanelBeschreibung beschreibung = VarWennDannBauen();
    return beschreibung;
}

}  // namespace tx::panels
