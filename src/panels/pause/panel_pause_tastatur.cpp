/*
 * Describes the panel of the command that waits for a key to reach a chosen state. Its rows are
 * put together from ready-made groups for the key and the modifier check boxes, with its own
 * status and result lists between and after them. Writing a line and reading one back use two
 * parallel lists of nine places, which have to keep the same order.
 */
#include "panels/eingabe/panel_eingabe.h"
#include "panels/ablauf/panel_makro.h"
#include "panels/pause/panel_pause.h"

namespace tx::panels {

namespace {

// Serves both as the extra entry of the key list and as the value the check compares with, so both
// places use the same spelling.
const std::wstring kJedeTaste = L"\u00ABJede Taste\u00BB";

PanelBeschreibung PauseTastaturBauen() {
    PanelBeschreibung s;
    s.Befehl = L"Pause_Tastatur";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    s.Zeilen = {{.Name = L"lablHinweis",
                 .Beschriftung = L"W\u00E4hlen Sie die Taste und den Status der Taste. Die Pause wird beedet, sobald "
                                 L"die Taste den Status hat.",
                 .Art = Steuerung::Fest,
                 .Breite = 560}};
    for (ArgRow& r : TastenZeilen({kJedeTaste})) s.Zeilen.push_back(std::move(r));
    s.Zeilen.push_back({.Name = L"cmbxStatus",
                        .Beschriftung = L"Status",
                        .Art = Steuerung::Auswahlliste,
                        .Eintraege = {L"\u00ABUnten\u00BB", L"\u00ABOben\u00BB", L"\u00ABUnten oder Oben\u00BB"},
                        .Lesen = Leseregel::Auswaehlen});
    for (ArgRow& r : ModifikatorHaken()) s.Zeilen.push_back(std::move(r));
    s.Zeilen.push_back(ErgebnisListe(L"cmbxErgebnisTaste", L"Ergebnis - TastenCode"));
    s.Zeilen.push_back(ErgebnisListe(L"cmbxErgebnisStatus", L"Ergebnis - Status"));
    // Builds the arguments in line order. An entry with a name points to a field, while the second
    // one has no name and carries the key code computed from the state.
    s.Argumente = [](const PanelState& st) {
        return std::vector<ArgQuelle>{{L"cmbxTaste", L""},      {L"", TastenCode(st)},       {L"cmbxStatus", L""},
                                      {L"chbxSHIFT", L""},      {L"chbxSTRG", L""},          {L"chbxALT", L""},
                                      {L"chbxSperren", L""},    {L"cmbxErgebnisTaste", L""}, {L"cmbxErgebnisStatus", L""}};
    };
    // Mirrors the order of Argumente: the second place, written from TastenCode, is read back into
    // lablCode. The list is static because a reference to it is returned.
    s.LeseFolge = [](const common::TStringArray&) -> const std::vector<std::wstring>& {
        static const std::vector<std::wstring> folge = {L"cmbxTaste", L"lablCode",    L"cmbxStatus",
                                                        L"chbxSHIFT", L"chbxSTRG",    L"chbxALT",
                                                        L"chbxSperren", L"cmbxErgebnisTaste", L"cmbxErgebnisStatus"};
        return folge;
    };
    s.Pruefungen = {
        {[](const PanelState& st, const BauKontext& k) {
             // A fault needs all three conditions: the text is no variable, it is not the any-key
             // entry, and its code is "0". The any-key entry therefore passes whatever its code
             // is.
             const std::wstring& taste = st.Wert(L"cmbxTaste");
             return !k.Host.IstVariable(taste) && taste != kJedeTaste && TastenCode(st) == L"0";
         },
         L"Sie m\u00FCssen eine Taste w\u00E4hlen."},
        {[](const PanelState& st, const BauKontext&) { return Leer(st, L"cmbxStatus"); },
         L"Sie m\u00FCssen den erwarteten Status der Taste w\u00E4hlen."},
    };
    s.Geaendert = TastenboxGeaendert;
    return s;
}

}  // namespace

const PanelBeschreibung& PauseTastaturBeschreibung() {
    static const PanelBeschreibung beschreibung = PauseTastaturBauen();
    return beschreibung;
}

}  // namespace tx::panels
