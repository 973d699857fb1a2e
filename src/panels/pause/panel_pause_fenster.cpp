/*
 * Describes the panel for the command Pause_Fenster, which waits until a property of a window has
 * a given value. The state is written as five arguments: window, property, value, and two yes/no
 * options for the comparison. LeseFolge names the same fields in the same order, so each argument
 * returns to the field it came from. Only window and property are required by the checks.
 */
#include "panels/ablauf/panel_makro.h"
#include "panels/pause/panel_pause.h"
#include "panels/beschreibung/panel_schluessel.h"

namespace tx::panels {

namespace {

PanelBeschreibung PauseFensterBauen() {
    PanelBeschreibung s;
    s.Befehl = L"Pause_Fenster";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    s.Zeilen = {
        {.Name = L"lablHinweis",
         .Beschriftung = L"Das Makro pausiert, bis die Eigenschaft des Fensters den entsprechenden Wert hat.",
         .Art = Steuerung::Fest,
         .Breite = 560},
        {.Name = L"cmbxFenster",
         .Beschriftung = L"Fenster",
         .Art = Steuerung::Auswahlliste,
         .Eintraege = {L"\u00ABDesktop\u00BB", L"\u00ABFenster im Vordergrund\u00BB",
                       L"\u00ABFenster unter Mausposition\u00BB", L"\u00ABFenster mit Eingabefokus\u00BB",
                       L"\u00ABKXWebBrowser\u00BB"},
         .Lesen = Leseregel::Auswaehlen},
        {.Name = L"cmbxEigenschaft",
         .Beschriftung = L"Eigenschaft",
         .Art = Steuerung::Auswahlliste,
         .Eintraege = FensterEigenschaften(),
         .Lesen = Leseregel::Auswaehlen},
        {.Name = L"cmbxWert", .Beschriftung = L"Wert", .Art = Steuerung::Kombibox, .Lesen = Leseregel::Entklammern},
        {.Name = L"chbxGrossKlein",
         .Beschriftung = L"Gross- Kleinschreibung",
         .Art = Steuerung::Haken,
         .Schreiben = Schreibregel::JaNein,
         .Lesen = Leseregel::HakenBeiJa},
        {.Name = L"chbxGenau",
         .Beschriftung = L"Genau",
         .Art = Steuerung::Haken,
         .Schreiben = Schreibregel::JaNein,
         .Lesen = Leseregel::HakenBeiJa},
    };
    // The value: a variable, or a text holding a keyword ("«leer»"), as it stands unless it would not
    // read back as itself so; any other text wrapped.
    s.ArgumenteBeimBauen = [](const PanelState& st, const PanelHost& host) {
        const std::wstring& wert = st.Wert(L"cmbxWert");
        // One opening guillemet anywhere in the text is enough to count as a keyword, so both
        // "«leer»" and "a «leer»" set roh, while plain "leer" does not.
        const bool roh = host.IstVariable(wert) || wert.find(L'\u00AB') != std::wstring::npos;
        // The value alone is passed as finished text, because its form depends on the host; the
        // other four are taken from their fields by name.
        return std::vector<ArgQuelle>{{L"cmbxFenster", L""},
                                      {L"cmbxEigenschaft", L""},
                                      {L"", BlossOderUmschlossen(wert, roh)},
                                      {L"chbxGrossKlein", L""},
                                      {L"chbxGenau", L""}};
    };
    s.LeseFolge = [](const common::TStringArray&) -> const std::vector<std::wstring>& {
        // All five positions have a name, so no step after reading is needed. A change to the
        // order in ArgumenteBeimBauen has to be made here too, or saved commands would fill the
        // wrong fields.
        static const std::vector<std::wstring> folge = {L"cmbxFenster", L"cmbxEigenschaft", L"cmbxWert",
                                                        L"chbxGrossKlein", L"chbxGenau"};
        return folge;
    };
    // The value has no check: an empty one is accepted.
    s.Pruefungen = {
        {[](const PanelState& st, const BauKontext&) { return Leer(st, L"cmbxFenster"); },
         L"Sie m\u00FCssen eine Variable w\u00E4hlen, die die Daten des Fenster enth\u00E4lt."},
        {[](const PanelState& st, const BauKontext&) { return Leer(st, L"cmbxEigenschaft"); },
         L"Sie m\u00FCssen eine Eigenschaft w\u00E4hlen, die \u00FCberwacht werden soll."},
    };
    return s;
}

}  // namespace

const PanelBeschreibung& PauseFensterBeschreibung() {
    static const PanelBeschreibung beschreibung = PauseFensterBauen();
    return beschreibung;
}

}  // namespace tx::panels
