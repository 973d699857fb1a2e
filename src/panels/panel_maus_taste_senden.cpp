/*
 * Describes the panel for the command Maus_Taste_Senden: a mouse button, its state, two
 * coordinates that can be relative, and an optional window. Argumente writes the state out in that
 * order, and LeseFolge and NachLesen read it back by position. The checks at the end hold a
 * message for each required field, with a predicate that is true when the message applies.
 */
#include "panels/panel_eingabe.h"
#include "panels/panel_makro.h"

namespace tx::panels {

namespace {

PanelBeschreibung Bauen() {
    PanelBeschreibung s;
    s.Befehl = L"Maus_Taste_Senden";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    s.Zeilen = {
        {.Name = L"cmbxTaste",
         .Beschriftung = L"Taste",
         .Art = Steuerung::Auswahlliste,
         .Eintraege = {L"\u00ABLinks\u00BB", L"\u00ABMitte\u00BB", L"\u00ABRechts\u00BB"},
         .Lesen = Leseregel::Auswaehlen},
        {.Name = L"cmbxStatus",
         .Beschriftung = L"Status",
         .Art = Steuerung::Auswahlliste,
         .Eintraege = {L"\u00ABUnten\u00BB", L"\u00ABOben\u00BB", L"\u00ABUnten + Oben\u00BB"},
         .Lesen = Leseregel::Auswaehlen},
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
        // An entry with a name refers to a field of the panel; one with an empty name carries
        // finished text, needed here because a coordinate combines two fields, as in "rel 10".
        std::vector<ArgQuelle> q = {{L"cmbxTaste", L""},
                                    {L"cmbxStatus", L""},
                                    {L"", KoordinateSchreiben(st, L"cmbxX", L"chbxRelativX")},
                                    {L"", KoordinateSchreiben(st, L"cmbxY", L"chbxRelativY")}};
        // The window has to stay last: it is dropped when empty, and dropping an argument in the
        // middle would shift those after it.
        if (!st.Wert(L"cmbxFenster").empty()) q.push_back({L"cmbxFenster", L""});
        return q;
    };
    s.LeseFolge = [](const common::TStringArray&) -> const std::vector<std::wstring>& {
        // Positions 2 and 3 are blank because NachLesen splits the coordinates itself.
        static const std::vector<std::wstring> folge = {L"cmbxTaste", L"cmbxStatus", L"", L"", L"cmbxFenster"};
        return folge;
    };
    s.NachLesen = [](PanelState& st, const common::TStringArray& args) {
        // The indexes follow the order in Argumente, counted from 0: button, state, X, Y. A
        // shorter argument list leaves the coordinate empty and not relative.
        KoordinateLesen(st, L"cmbxX", L"chbxRelativX", args.size() > 2 ? args[2] : L"");
        KoordinateLesen(st, L"cmbxY", L"chbxRelativY", args.size() > 3 ? args[3] : L"");
    };
    s.Pruefungen = {
        {[](const PanelState& st, const BauKontext&) { return Leer(st, L"cmbxTaste"); },
         L"Sie m\u00FCssen eine Taste w\u00E4hlen."},
        {[](const PanelState& st, const BauKontext&) { return Leer(st, L"cmbxStatus"); },
         L"Sie m\u00FCssen den Status der Taste angeben."},
        {[](const PanelState& st, const BauKontext& k) { return KeineZahl(st, k, L"cmbxX"); },
         L"Sie m\u00FCssen die X-Koordinate als ganzzahligen (Integer) Wert eingeben."},
        {[](const PanelState& st, const BauKontext& k) { return KeineZahl(st, k, L"cmbxY"); },
         L"Sie m\u00FCssen die Y-Koordinate als ganzzahligen (Integer) Wert eingeben."},
    };
    return s;
}

}  // namespace

const PanelBeschreibung& MausTasteSendenBeschreibung() {
    static const PanelBeschreibung beschreibung = Bauen();
    return beschreibung;
}

}  // namespace tx::panels
