/*
 * Describes the panel that controls the playback of a macro, with the chosen action deciding which
 * arguments are written, read and shown. Starting takes four values, while the other actions take
 * just the action and the file. Argumente, LeseFolge and Sichtbarkeit test for the same start
 * word, and they have to agree or a written line could not be read back into the same boxes.
 * Callers share one description, built on the first call.
 */
#include "panels/ablauf/panel_makro.h"

namespace tx::panels {

namespace {

PanelBeschreibung MakroWiedergabeBauen() {
    PanelBeschreibung s;
    s.Befehl = L"Makro_Wiedergabe";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    s.Zeilen = {
        {.Name = L"cmbxAktion",
         .Beschriftung = L"Aktion",
         .Art = Steuerung::Auswahlliste,
         .Eintraege = AktionsEintraege(),
         .MitVariablen = false,
         .Lesen = Leseregel::Auswaehlen},
        {.Name = L"cmbxDatei",
         .Beschriftung = L"Makrodatei",
         .Art = Steuerung::Kombibox,
         .Schreiben = Schreibregel::UmschlossenAusserSchluessel,
         .Lesen = Leseregel::Entklammern,
         .LabelName = L"lablDatei",
         .Breite = 360},
        {.Name = L"butnDatei", .Beschriftung = L"...", .Art = Steuerung::Knopf, .Neben = true, .Breite = 28},
        {.Name = L"cmbxParameter",
         .Beschriftung = L"Startparameter (beliebige Zeichenfolge, die im Makro abgefragt werden kann)",
         .Art = Steuerung::Kombibox,
         .Schreiben = Schreibregel::UmschlossenWennNichtLeer,
         .Lesen = Leseregel::Entklammern,
         .LabelName = L"lablParameter",
         .Breite = 360},
        {.Name = L"chbxPause",
         .Beschriftung = L"Das aktuelle Makro pausieren, solange das neue Makro l\u00E4uft",
         .Art = Steuerung::Haken,
         .Schreiben = Schreibregel::JaNein,
         .Lesen = Leseregel::HakenBeiJa,
         .Breite = 480},
    };
    // Parameter and pause are appended after the two fixed arguments, so their positions match the
    // reading order below. For a stop the list ends after the file, whatever the two hidden
    // controls still hold.
    s.Argumente = [](const PanelState& st) {
        std::vector<ArgQuelle> q = {{L"cmbxAktion", L""}, {L"cmbxDatei", L""}};
        if (st.Wert(L"cmbxAktion") == kStart) {
            q.push_back({L"cmbxParameter", L""});
            q.push_back({L"chbxPause", L""});
        }
        return q;
    };
    // A reference is returned, so both lists are static and outlive the call. A line without
    // arguments gets the short list; the empty test has to come before the look at args[0].
    s.LeseFolge = [](const common::TStringArray& args) -> const std::vector<std::wstring>& {
        static const std::vector<std::wstring> kurz = {L"cmbxAktion", L"cmbxDatei"};
        static const std::vector<std::wstring> start = {L"cmbxAktion", L"cmbxDatei", L"cmbxParameter", L"chbxPause"};
        return !args.empty() && args[0] == kStart ? start : kurz;
    };
    s.FesteEintraege = [](const std::wstring& zeile, const PanelState& st) -> std::vector<std::wstring> {
        if (zeile == L"cmbxAktion") return AktionsEintraege();
        if (zeile != L"cmbxDatei") return {};
        // The file box's fixed entries follow the action: «Stopp» offers this macro or all macros,
        // «Pause» this macro alone, and the other actions none.
        const std::wstring& aktion = st.Wert(L"cmbxAktion");
        if (aktion == L"\u00ABStopp\u00BB")
            return {
                L"\u00AB"
                L"Dieses Makro\u00BB",
                L"\u00AB"
                L"Alle Makros\u00BB"};
        if (aktion == L"\u00ABPause\u00BB")
            return {
                L"\u00AB"
                L"Dieses Makro\u00BB"};
        return {};
    };
    s.Pruefungen = {{[](const PanelState& st, const BauKontext&) { return Leer(st, L"cmbxAktion"); },
                     L"Sie m\u00FCssen eine Aktion ausw\u00E4hlen."},
                    {[](const PanelState& st, const BauKontext&) { return Leer(st, L"cmbxDatei"); },
                     L"Sie m\u00FCssen die Datei des Makros angeben."}};
    s.Sichtbarkeit = [](const PanelState& st) {
        const bool start = st.Wert(L"cmbxAktion") == kStart;
        return std::map<std::wstring, bool>{
            {L"lablParameter", start}, {L"cmbxParameter", start}, {L"chbxPause", start}};
    };
    return s;
}

}  // namespace

const PanelBeschreibung& MakroWiedergabeBeschreibung() {
    static const PanelBeschreibung beschreibung = MakroWiedergabeBauen();
    return beschreibung;
}

}  // namespace tx::panels
