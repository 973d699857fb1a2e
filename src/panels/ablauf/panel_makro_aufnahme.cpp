/*
 * Describes the panel for the command Makro_Aufnahme: an action, a file and six check boxes for
 * what is recorded. The action governs the rest: with «Start» the line carries all eight arguments
 * and the other rows are shown, with another action it carries the action alone. Writing and
 * reading go through the one list from AlleArgumente, so both keep the same argument order. The
 * action list and the Leer test defined at the end are shared with the other macro panels.
 */
#include "panels/ablauf/panel_makro.h"

namespace tx::panels {

namespace {

// The order counts: it is the order of the arguments in the macro line, and MakroAufnahmeBauen
// pairs names with captions by index. Inserting a name in the middle shifts the arguments of lines
// already written. The captions of the last two form one sentence, with the bracket opened in one
// and closed in the other.
const wchar_t* const kHaken[] = {L"chbxRecTastatur",        L"chbxRecMausklick",      L"chbxRecMausbewegung",
                                 L"chbxRecMausNurMitTaste", L"chbxKeineWiederholung", L"chbxKeineWiederholungShift"};

// A ticked default is "1", an unticked one is empty.
ArgRow Haken(const wchar_t* name, const wchar_t* text, bool an) {
    return {.Name = name,
            .Beschriftung = text,
            .Art = Steuerung::Haken,
            .Schreiben = Schreibregel::JaNein,
            .Lesen = Leseregel::HakenBeiJa,
            .Vorgabe = an ? L"1" : L"",
            .Breite = 560};
}

const std::vector<std::wstring>& AlleArgumente() {
    static const std::vector<std::wstring> namen = [] {
        std::vector<std::wstring> n = {L"cmbxAktion", L"cmbxDatei"};
        for (const wchar_t* h : kHaken) n.push_back(h);
        return n;
    }();
    return namen;
}

PanelBeschreibung MakroAufnahmeBauen() {
    PanelBeschreibung s;
    s.Befehl = L"Makro_Aufnahme";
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
         .Beschriftung = L"Datei",
         .Art = Steuerung::Kombibox,
         .Schreiben = Schreibregel::Umschlossen,
         .Lesen = Leseregel::Entklammern,
         .LabelName = L"lablDatei",
         .Breite = 360},
        {.Name = L"butnDatei", .Beschriftung = L"...", .Art = Steuerung::Knopf, .Neben = true, .Breite = 28},
        {.Name = L"labelEreignisse",
         .Beschriftung = L"W\u00E4hlen Sie welche Ereignisse Sie aufnehmen wollen:",
         .Art = Steuerung::Fest,
         .Breite = 400},
        Haken(kHaken[0], L"Tastatur", true),
        Haken(kHaken[1], L"Mausklick", true),
        Haken(kHaken[2], L"Mausbewegung", true),
        Haken(kHaken[3], L"Mausbewegung NUR bei gedr\u00FCckter Maustaste", false),
        Haken(kHaken[4], L"Durch das Festhalten einer Taste bedingte Wiederholungen nicht aufnehmen (", false),
        Haken(kHaken[5], L"gilt nur f\u00FCr SHIFT, STRG und ALT  )", false),
    };
    // The action is added before the test, so «Pause» yields one argument and «Start» yields
    // eight.
    s.Argumente = [](const PanelState& st) {
        std::vector<ArgQuelle> q;
        for (const std::wstring& n : AlleArgumente()) {
            q.push_back({n, L""});
            if (st.Wert(L"cmbxAktion") != kStart) break;
        }
        return q;
    };
    // Returns a reference, hence the static lists. A line without arguments is read like one with
    // another action.
    s.LeseFolge = [](const common::TStringArray& args) -> const std::vector<std::wstring>& {
        static const std::vector<std::wstring> nurAktion = {L"cmbxAktion"};
        return !args.empty() && args[0] == kStart ? AlleArgumente() : nurAktion;
    };
    s.Pruefungen = {{[](const PanelState& st, const BauKontext&) { return Leer(st, L"cmbxAktion"); },
                     L"Sie m\u00FCssen eine Aktion ausw\u00E4hlen."}};
    // The file's label and button and the line above the boxes carry names of their own, so they
    // have to be hidden along with the inputs.
    s.Sichtbarkeit = [](const PanelState& st) {
        const bool start = st.Wert(L"cmbxAktion") == kStart;
        std::map<std::wstring, bool> v = {
            {L"lablDatei", start}, {L"cmbxDatei", start}, {L"butnDatei", start}, {L"labelEreignisse", start}};
        for (const wchar_t* h : kHaken) v[h] = start;
        return v;
    };
    return s;
}

}  // namespace

// The texts are also the values compared with: kStart must stay an entry here, or the recording
// options could not be reached.
std::vector<std::wstring> AktionsEintraege() {
    return {kStart, L"\u00ABPause\u00BB", L"\u00ABFortsetzen\u00BB", L"\u00ABStopp\u00BB"};
}

bool Leer(const PanelState& s, std::wstring_view name) { return s.Wert(name).empty(); }

const PanelBeschreibung& MakroAufnahmeBeschreibung() {
    static const PanelBeschreibung beschreibung = MakroAufnahmeBauen();
    return beschreibung;
}

}  // namespace tx::panels
