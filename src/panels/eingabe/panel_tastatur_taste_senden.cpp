/*
 * Describes the panel that sends a key as pressed, released or both. It shares the key box, the
 * code label and their handling with the panel that asks for a key's state, and adds the status
 * and a box for extended keys. The line carries key, code, status and the extended word, in the
 * same order for writing and reading.
 */
#include "panels/eingabe/panel_eingabe.h"
#include "panels/ablauf/panel_makro.h"

namespace tx::panels {

namespace {

PanelBeschreibung TastaturTasteSendenBauen() {
    PanelBeschreibung s;
    s.Befehl = L"Tastatur_Taste_Senden";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    s.Zeilen = TastenZeilen({});
    s.Zeilen.push_back({.Name = L"cmbxStatus",
                        .Beschriftung = L"Status",
                        .Art = Steuerung::Auswahlliste,
                        .Eintraege = {L"\u00ABUnten\u00BB", L"\u00ABOben\u00BB", L"\u00ABUnten + Oben\u00BB"},
                        .Lesen = Leseregel::Auswaehlen});
    s.Zeilen.push_back({.Name = L"lablStatusHinweis",
                        .Beschriftung = L"unten, oben oder beides hintereinander",
                        .Art = Steuerung::Fest,
                        .Neben = true,
                        .Breite = 210});
    s.Zeilen.push_back({.Name = L"chbxExt",
                        .Beschriftung = L"als erweiterte Taste (extended key) senden (z.B. Multimediatasten, "
                                        L"Mikrofon, etc.)",
                        .Art = Steuerung::Haken,
                        .Schreiben = Schreibregel::WortWennGehakt,
                        .Lesen = Leseregel::HakenBeiWort,
                        .Wort = L"\u00ABErweitert\u00BB",
                        .Breite = 560});
    // The second entry passes the code as finished text cut from the label; the other three name
    // the control that supplies the value.
    s.Argumente = [](const PanelState& st) {
        return std::vector<ArgQuelle>{{L"cmbxTaste", L""}, {L"", TastenCode(st)}, {L"cmbxStatus", L""}, {L"chbxExt", L""}};
    };
    // Has to keep the order of the arguments above. All four are covered by names here, so no
    // function is needed after the rows.
    s.LeseFolge = [](const common::TStringArray&) -> const std::vector<std::wstring>& {
        static const std::vector<std::wstring> folge = {L"cmbxTaste", L"lablCode", L"cmbxStatus", L"chbxExt"};
        return folge;
    };
    s.Pruefungen = {
        {TasteFehlt,
         L"Sie m\u00FCssen eine Taste w\u00E4hlen, deren Status Sie \u00E4ndern wollen."},
        {[](const PanelState& st, const BauKontext&) { return Leer(st, L"cmbxStatus"); },
         L"Sie m\u00FCssen den Status der Taste angeben."},
    };
    s.Geaendert = TastenboxGeaendert;
    return s;
}

}  // namespace

const PanelBeschreibung& TastaturTasteSendenBeschreibung() {
    static const PanelBeschreibung beschreibung = TastaturTasteSendenBauen();
    return beschreibung;
}

}  // namespace tx::panels
