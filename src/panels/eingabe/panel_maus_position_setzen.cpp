/*
 * Describes the panel that sets the mouse position from X, Y and an optional window, taking its
 * coordinate rows, arguments, read-back and checks from shared helpers.
 */
#include "panels/eingabe/panel_eingabe.h"

namespace tx::panels {

namespace {

PanelBeschreibung MausPositionSetzenBauen() {
    PanelBeschreibung s;
    s.Befehl = L"Maus_Position_Setzen";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    s.Zeilen = {
        {.Name = L"lablKoordinaten", .Beschriftung = L"W\u00E4hlen Sie die Koordinaten:", .Art = Steuerung::Fest},
    };
    for (ArgRow& r : KoordinatenZeilen()) s.Zeilen.push_back(std::move(r));
    s.Argumente = [](const PanelState& st) {
        std::vector<ArgQuelle> q;
        KoordinatenArgumente(st, q);
        return q;
    };
    // The empty names leave X and Y to KoordinatenLesen, since one argument holds both the value
    // and the state of its relative box. The window, third in the line, is read by its row.
    s.LeseFolge = [](const common::TStringArray&) -> const std::vector<std::wstring>& {
        static const std::vector<std::wstring> folge = {L"", L"", L"cmbxFenster"};
        return folge;
    };
    s.NachLesen = [](PanelState& st, const common::TStringArray& args) { KoordinatenLesen(st, args, 0); };
    s.Pruefungen = KoordinatenPruefungen(L"cmbxX", L"cmbxY");
    return s;
}

}  // namespace

const PanelBeschreibung& MausPositionSetzenBeschreibung() {
    static const PanelBeschreibung beschreibung = MausPositionSetzenBauen();
    return beschreibung;
}

}  // namespace tx::panels
