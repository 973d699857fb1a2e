/*
 * Describes the panel for the command Maus_Position_Setzen: two coordinates, each with a check box
 * for relative values, and an optional window. Argumente turns the panel state into arguments,
 * while LeseFolge and NachLesen bring arguments back into the state, so the positions in all three
 * have to agree. The description is built once, on the first call.
 */
#include "panels/panel_eingabe.h"

namespace tx::panels {

namespace {

PanelBeschreibung Bauen() {
    PanelBeschreibung s;
    s.Befehl = L"Maus_Position_Setzen";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    s.Zeilen = {
        {.Name = L"lablKoordinaten", .Beschriftung = L"W\u00E4hlen Sie die Koordinaten:", .Art = Steuerung::Fest},
        KoordinatenBox(L"cmbxX", L"X"),
        RelativHaken(L"chbxRelativX"),
        KoordinatenBox(L"cmbxY", L"Y"),
        RelativHaken(L"chbxRelativY"),
        {.Name = L"cmbxFenster",
         .Beschriftung = L"Fenster (optional)",
         .Art = Steuerung::Auswahlliste,
         .Eintraege = {L""},
         .Lesen = Leseregel::Auswaehlen,
         .NurWennVorhanden = true},
    };
    s.Argumente = [](const PanelState& st) {
        std::vector<ArgQuelle> q = {{L"", KoordinateSchreiben(st, L"cmbxX", L"chbxRelativX")},
                                    {L"", KoordinateSchreiben(st, L"cmbxY", L"chbxRelativY")}};
        // Without a chosen window the argument is left out altogether, so the command has two
        // arguments instead of three.
        if (!st.Wert(L"cmbxFenster").empty()) q.push_back({L"cmbxFenster", L""});
        return q;
    };
    s.LeseFolge = [](const common::TStringArray&) -> const std::vector<std::wstring>& {
        // An empty name marks a position that no single field takes: each coordinate fills a box
        // and a check box, which NachLesen does. The list is static because a reference to it is
        // returned.
        static const std::vector<std::wstring> folge = {L"", L"", L"cmbxFenster"};
        return folge;
    };
    s.NachLesen = [](PanelState& st, const common::TStringArray& args) {
        // A missing argument is read as empty text, which clears the box and its check box.
        KoordinateLesen(st, L"cmbxX", L"chbxRelativX", !args.empty() ? args[0] : L"");
        KoordinateLesen(st, L"cmbxY", L"chbxRelativY", args.size() > 1 ? args[1] : L"");
    };
    s.Pruefungen = {
        {[](const PanelState& st, const BauKontext& k) { return KeineZahl(st, k, L"cmbxX"); },
         L"Sie m\u00FCssen die X-Koordinate als ganzzahligen (Integer) Wert eingeben."},
        {[](const PanelState& st, const BauKontext& k) { return KeineZahl(st, k, L"cmbxY"); },
         L"Sie m\u00FCssen die Y-Koordinate als ganzzahligen (Integer) Wert eingeben."},
    };
    return s;
}

}  // namespace

const PanelBeschreibung& MausPositionSetzenBeschreibung() {
    static const PanelBeschreibung beschreibung = Bauen();
    return beschreibung;
}

}  // namespace tx::panels
