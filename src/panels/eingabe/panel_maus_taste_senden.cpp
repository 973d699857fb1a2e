/*
 * Describes the panel that presses or releases a mouse button, optionally at a position and in a
 * window. Two rows of its own come first, and the shared coordinate helpers add the rest.
 * Arguments, read order and read-back all rely on that same sequence of button, status, X, Y and
 * window.
 */
#include "panels/eingabe/panel_eingabe.h"
#include "panels/ablauf/panel_makro.h"

namespace tx::panels {

namespace {

PanelBeschreibung MausTasteSendenBauen() {
    PanelBeschreibung s;
    s.Befehl = L"Maus_Taste_Senden";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    s.Zeilen = {
        {.Name = L"cmbxTaste",
         .Beschriftung = L"Taste",
         .Art = Steuerung::Auswahlliste,
         .Eintraege = MausTasten(),
         .Lesen = Leseregel::Auswaehlen},
        {.Name = L"cmbxStatus",
         .Beschriftung = L"Status",
         .Art = Steuerung::Auswahlliste,
         .Eintraege = {L"\u00ABUnten\u00BB", L"\u00ABOben\u00BB", L"\u00ABUnten + Oben\u00BB"},
         .Lesen = Leseregel::Auswaehlen},
    };
    for (ArgRow& r : KoordinatenZeilen()) s.Zeilen.push_back(std::move(r));
    s.Argumente = [](const PanelState& st) {
        // Button and status must come first, since KoordinatenArgumente appends to this list and
        // the reading below counts on two arguments ahead of X.
        std::vector<ArgQuelle> q = {{L"cmbxTaste", L""}, {L"cmbxStatus", L""}};
        KoordinatenArgumente(st, q);
        return q;
    };
    s.LeseFolge = [](const common::TStringArray&) -> const std::vector<std::wstring>& {
        static const std::vector<std::wstring> folge = {L"cmbxTaste", L"cmbxStatus", L"", L"", L"cmbxFenster"};
        return folge;
    };
    // The coordinates start at index 2: args[0] is the button, args[1] the status, args[2] X and
    // args[3] Y. Another argument ahead of them would shift this number and the read order above.
    s.NachLesen = [](PanelState& st, const common::TStringArray& args) { KoordinatenLesen(st, args, 2); };
    s.Pruefungen = {
        {[](const PanelState& st, const BauKontext&) { return Leer(st, L"cmbxTaste"); },
         L"Sie m\u00FCssen eine Taste w\u00E4hlen."},
        {[](const PanelState& st, const BauKontext&) { return Leer(st, L"cmbxStatus"); },
         L"Sie m\u00FCssen den Status der Taste angeben."},
    };
    for (Pruefung& p : KoordinatenPruefungen(L"cmbxX", L"cmbxY")) s.Pruefungen.push_back(std::move(p));
    return s;
}

}  // namespace

const PanelBeschreibung& MausTasteSendenBeschreibung() {
    static const PanelBeschreibung beschreibung = MausTasteSendenBauen();
    return beschreibung;
}

}  // namespace tx::panels
