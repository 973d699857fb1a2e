/*
 * Describes the panel for the command Pause_DatumZeit, which waits for a date and a time. Each
 * field holds either a variable or a literal. Datum and Uhrzeit parse a literal and put it into
 * the common text form, and both the checks and Schreiben use them, so what passes a check can
 * also be converted when the command is built.
 */
#include "common/zahlen.h"
#include "panels/pause/panel_pause.h"

namespace tx::panels {

namespace {

// A date or time that is no variable, converted; nullopt when it cannot be.
std::optional<std::wstring> Datum(const std::wstring& wert) {
    // Empty input is returned as an empty text, not as nullopt, so an empty field passes the check
    // below.
    if (wert.empty()) return wert;
    const auto d = common::DatumLesen(wert);
    if (!d) return std::nullopt;
    return common::DatumText(*d);
}

std::optional<std::wstring> Uhrzeit(const std::wstring& wert) {
    if (wert.empty()) return wert;
    const auto z = common::UhrzeitLesen(wert);
    if (!z) return std::nullopt;
    return common::UhrzeitText(*z);
}

std::wstring Schreiben(const std::wstring& wert, const PanelHost& host,
                       std::optional<std::wstring> (*umwandeln)(const std::wstring&)) {
    // A variable is written bare, since the brackets mark a literal.
    if (host.IstVariable(wert)) return wert;
    // If the conversion fails, the text is kept as typed within the brackets; value_or avoids
    // reading an empty optional when arguments are built from unchecked input.
    return L"\u2039" + umwandeln(wert).value_or(wert) + L"\u203A";
}

PanelBeschreibung PauseDatumZeitBauen() {
    PanelBeschreibung s;
    s.Befehl = L"Pause_DatumZeit";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    s.Zeilen = {
        {.Name = L"lablAnweisung",
         .Beschriftung = L"Geben Sie das Datum und die Uhrzeit ein:",
         .Art = Steuerung::Fest,
         .Breite = 560},
        {.Name = L"cmbxDatum",
         .Beschriftung = L"Datum",
         .Art = Steuerung::Kombibox,
         .Lesen = Leseregel::Entklammern,
         .Tasten = Tastensatz::Datum,
         .Breite = 160},
        {.Name = L"lablBeispielDatum", .Beschriftung = L"Beispiel:   15.07.2008", .Art = Steuerung::Fest, .Neben = true,
         .Breite = 180},
        {.Name = L"cmbxZeit",
         .Beschriftung = L"Zeit",
         .Art = Steuerung::Kombibox,
         .Lesen = Leseregel::Entklammern,
         .Tasten = Tastensatz::Uhrzeit,
         .Breite = 160},
        {.Name = L"lablBeispielZeit", .Beschriftung = L"Beispiel:   13:26:03", .Art = Steuerung::Fest, .Neben = true,
         .Breite = 180},
        {.Name = L"lablHinweis",
         .Beschriftung = L"Das Makro pausiert bis dieser Zeitpunkt erreicht wurde.",
         .Art = Steuerung::Fest,
         .Breite = 560},
    };
    // Uses the variant that receives the host, because only the host can tell a variable from a
    // literal.
    s.ArgumenteBeimBauen = [](const PanelState& st, const PanelHost& host) {
        return std::vector<ArgQuelle>{{L"", Schreiben(st.Wert(L"cmbxDatum"), host, Datum)},
                                      {L"", Schreiben(st.Wert(L"cmbxZeit"), host, Uhrzeit)}};
    };
    s.LeseFolge = [](const common::TStringArray&) -> const std::vector<std::wstring>& {
        static const std::vector<std::wstring> folge = {L"cmbxDatum", L"cmbxZeit"};
        return folge;
    };
    s.Pruefungen = {
        {[](const PanelState& st, const BauKontext& k) {
             const std::wstring& v = st.Wert(L"cmbxDatum");
             // The variable test comes first, as a variable's name need not read as a date. The
             // optional is tested for having a value, not for its text.
             return !k.Host.IstVariable(v) && !Datum(v);
         },
         L"Geben Sie ein Datum an (Beispiel: 12.03.2008)."},
        {[](const PanelState& st, const BauKontext& k) {
             const std::wstring& v = st.Wert(L"cmbxZeit");
             return !k.Host.IstVariable(v) && !Uhrzeit(v);
         },
         L"Geben Sie eine Uhrzeit an (Beispiel: 07:56:20)."},
    };
    return s;
}

}  // namespace

const PanelBeschreibung& PauseDatumZeitBeschreibung() {
    static const PanelBeschreibung beschreibung = PauseDatumZeitBauen();
    return beschreibung;
}

}  // namespace tx::panels
