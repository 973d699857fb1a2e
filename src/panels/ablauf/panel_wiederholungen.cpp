/*
 * Describes the panel for a repeat loop with four modes: by interval, by date and time, by count,
 * or until a variable has a value. Two generic boxes serve the modes, and the ticked radio button
 * decides their labels, entries, permitted keys, checks and written form. ModusVon is the common
 * source for that decision, while ModusSetzen changes it and empties the boxes. On reading,
 * NachLesen sets mode and values itself, as the reading order is left empty.
 */
#include <algorithm>

#include "common/notation.h"
#include "panels/ablauf/panel_block.h"

namespace tx::panels {

namespace {

// One mode: the radio button that selects it, the word written into the line, and the labels of
// the two boxes.
struct Modus {
    const wchar_t* Radio;
    const wchar_t* Wort;
    const wchar_t* Label1;
    const wchar_t* Label2;
};

// The first entry must stay the interval: it is the fallback in ModusVon, and NachLesen recognises
// the interval by comparing with it. The texts in WiederholungenBauen are matched to this table by
// index, so both need the same order and length.
const Modus kModi[] = {
    {L"rbtnIntervall", L"\u00ABIntervall\u00BB", L"Intervall", L"Einheit"},
    {L"rbtnDatumZeit", L"\u00ABDatumZeit\u00BB", L"Datum", L"Zeit"},
    {L"rbtnAnzahl", L"\u00ABAnzahl\u00BB", L"Anzahl", L""},
    {L"rbtnBisVar", L"\u00ABBisVariable\u00BB", L"QuellVariable", L"Wert"},
};

const Modus& ModusVon(const PanelState& st) {
    for (const Modus& m : kModi)
        if (st.Gehakt(m.Radio)) return m;
    return kModi[0];
}

// Turning one side into a std::wstring makes this compare the characters and not the two pointers.
bool Ist(const PanelState& st, const wchar_t* radio) { return std::wstring(ModusVon(st).Radio) == radio; }

const std::vector<std::wstring>& Einheiten() {
    static const std::vector<std::wstring> e = {L"\u00ABMilliSekunden\u00BB", L"\u00ABSekunden\u00BB",
                                                L"\u00ABMinuten\u00BB", L"\u00ABStunden\u00BB"};
    return e;
}

// Ticks the matching button and unticks the rest, then drops both values, because a count left
// over from one mode would make no sense as a date in another. The extra entry goes too, so a unit
// kept from an earlier line does not linger.
void ModusSetzen(PanelState& st, const std::wstring& radio) {
    for (const Modus& m : kModi) st.Haken(m.Radio, radio == m.Radio);
    st.Setzen(L"cmbxParam1", L"");
    st.Setzen(L"cmbxParam2", L"");
    st.Zusatz.erase(L"cmbxParam2");
}

PanelBeschreibung WiederholungenBauen() {
    PanelBeschreibung s;
    s.Befehl = L"Wiederholungen";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    ArgRow modi{.Name = L"Modus", .Art = Steuerung::Optionen, .Vorgabe = L"rbtnIntervall"};
    const wchar_t* const texte[] = {L"Intervall", L"DatumZeit", L"Anzahl", L"BisVariable"};
    for (size_t i = 0; i < std::size(kModi); ++i)
        modi.Optionen.push_back({kModi[i].Radio, texte[i], kModi[i].Wort, L"Wiederholungen_" + std::wstring(texte[i])});
    s.Zeilen = {
        modi,
        {.Name = L"cmbxParam1",
         .Beschriftung = L"Intervall",
         .Art = Steuerung::Kombibox,
         .Schreiben = Schreibregel::UmschlossenAusserGanzzahl,
         .StrgFrei = false,
         .LabelName = L"lablParam1"},
        {.Name = L"cmbxParam2",
         .Beschriftung = L"Einheit",
         .Art = Steuerung::Auswahlliste,
         .Schreiben = Schreibregel::UmschlossenAusserGanzzahl,
         .StrgFrei = false,
         .LabelName = L"lablParam2"},
    };
    // There are three arguments in every mode. The interval's unit is passed as it stands, so
    // «Sekunden» gets no ‹ › around it, and a count fills the unused third place with ‹›. The
    // other two modes leave both values to the writing rules of their rows.
    s.Argumente = [](const PanelState& st) {
        std::vector<ArgQuelle> q = {{L"", ModusVon(st).Wort}, {L"cmbxParam1", L""}, {L"cmbxParam2", L""}};
        if (Ist(st, L"rbtnIntervall")) q[2] = {L"", st.Wert(L"cmbxParam2")};
        if (Ist(st, L"rbtnAnzahl")) q[2] = {L"", L"\u2039\u203A"};
        return q;
    };
    s.LeseFolge = [](const common::TStringArray&) -> const std::vector<std::wstring>& {
        static const std::vector<std::wstring> keine;
        return keine;
    };
    // The mode's radio button first (it empties both boxes), then the values: the unit list is
    // filled before its entry is chosen, so that a read unit shows.
    s.NachLesen = [](PanelState& st, const common::TStringArray& args) {
        // A missing or unknown mode word leaves the interval selected.
        std::wstring radio = kModi[0].Radio;
        for (const Modus& m : kModi)
            if (!args.empty() && args[0] == m.Wort) radio = m.Radio;
        ModusSetzen(st, radio);
        const auto ohneKlammern = [](const std::wstring& a) {
            return common::BegrenzerEntfernen(a, L"\u2039", L"\u203A", 1, 1, true);
        };
        st.Setzen(L"cmbxParam1", args.size() > 1 ? ohneKlammern(args[1]) : L"");
        // The interval's unit is written back as it stands in the box, so it is read as it stands in the
        // line: "‹‹Sekunden››" or "‹ ›" stripped of one pair would be written back without it.
        const bool intervall = radio == kModi[0].Radio;
        const std::wstring zwei = args.size() > 2 ? (intervall ? args[2] : ohneKlammern(args[2])) : L"";
        st.Setzen(L"cmbxParam2", zwei);
        // A unit that is not among the four known ones is stored as an extra entry for the box, so
        // that reading the line does not lose it.
        if (intervall && !zwei.empty() && std::find(Einheiten().begin(), Einheiten().end(), zwei) == Einheiten().end())
            st.Zusatz[L"cmbxParam2"] = zwei;
    };
    s.FesteEintraege = [](const std::wstring& zeile, const PanelState& st) {
        return zeile == L"cmbxParam2" && Ist(st, L"rbtnIntervall") ? Einheiten() : std::vector<std::wstring>{};
    };
    s.Listenart = [](const PanelState& st) {
        return std::map<std::wstring, bool>{{L"cmbxParam2", Ist(st, L"rbtnIntervall")}};
    };
    s.Sichtbarkeit = [](const PanelState& st) {
        const bool zwei = !Ist(st, L"rbtnAnzahl");
        return std::map<std::wstring, bool>{{L"lablParam2", zwei}, {L"cmbxParam2", zwei}};
    };
    s.Beschriftungen = [](const PanelState& st) {
        const Modus& m = ModusVon(st);
        return std::map<std::wstring, std::wstring>{{L"lablParam1", m.Label1}, {L"lablParam2", m.Label2}};
    };
    s.Geaendert = [](const std::wstring& name, PanelState& st, PanelHost&) {
        for (const Modus& m : kModi)
            if (name == m.Radio) ModusSetzen(st, name);
    };
    // Ctrl is no exception here.
    s.TastenFuer = [](const std::wstring& zeile, const PanelState& st) {
        const std::wstring radio = ModusVon(st).Radio;
        // The until-variable mode falls through to all keys for both boxes, as does the unit box
        // of an interval.
        if (zeile == L"cmbxParam1") {
            if (radio == L"rbtnIntervall" || radio == L"rbtnAnzahl") return Tastensatz::Ganzzahl;
            if (radio == L"rbtnDatumZeit") return Tastensatz::Datum;
        }
        if (zeile == L"cmbxParam2" && radio == L"rbtnDatumZeit") return Tastensatz::Uhrzeit;
        return Tastensatz::Alle;
    };
    // The fixed messages are empty because the text depends on the mode: a missing first value is
    // called Intervall in interval mode and QuellVariable in until-variable mode. Date and time
    // are exempt from both checks, so these two may stay blank.
    s.Pruefungen = {
        {[](const PanelState& st, const BauKontext&) {
             return !Ist(st, L"rbtnDatumZeit") && st.Wert(L"cmbxParam1").empty();
         },
         L"",
         [](const PanelState& st) {
             return L"Sie m\u00FCssen " + std::wstring(ModusVon(st).Label1) + L" w\u00E4hlen.";
         }},
        {[](const PanelState& st, const BauKontext&) {
             return (Ist(st, L"rbtnIntervall") || Ist(st, L"rbtnBisVar")) && st.Wert(L"cmbxParam2").empty();
         },
         L"",
         [](const PanelState& st) {
             return L"Sie m\u00FCssen " + std::wstring(ModusVon(st).Label2) + L" w\u00E4hlen.";
         }},
    };
    s.Block = [](const PanelState&) { return true; };
    return s;
}

}  // namespace

const PanelBeschreibung& WiederholungenBeschreibung() {
    static const PanelBeschreibung beschreibung = WiederholungenBauen();
    return beschreibung;
}

}  // namespace tx::panels
