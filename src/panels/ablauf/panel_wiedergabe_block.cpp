/*
 * Describes the panel that either creates a named playback block or jumps to one. The ticked radio
 * button drives the rest: creating adds a mark to the command name, offers the skip option, opens
 * a block and registers the name with the host, while jumping does none of these. BlockDefinition
 * rebuilds the start of a creating line as text, which the duplicate check searches for when a
 * line is being replaced.
 */
#include "common/notation.h"
#include "panels/ablauf/panel_block.h"

namespace tx::panels {

namespace {

const std::wstring kErstellen = L"\u00ABErstellen\u00BB";

bool Erstellen(const PanelState& st) { return st.Gehakt(L"rbtnErstellen"); }
const std::wstring& Name(const PanelState& st) { return st.Wert(L"cmbxWiedergabeBlock"); }

PanelBeschreibung WiedergabeBlockBauen() {
    PanelBeschreibung s;
    s.Befehl = L"WiedergabeBlock";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    s.Zeilen = {
        {.Name = L"Aktion",
         .Art = Steuerung::Optionen,
         .Schreiben = Schreibregel::OptionsWort,
         .Lesen = Leseregel::OptionNachWort,
         .Optionen = {{L"rbtnErstellen", L"Erstellen", kErstellen, L"WiedergabeBlock_Erstellen"},
                      {L"rbtnGeheZu", L"GeheZu", L"\u00ABGeheZu\u00BB", L"WiedergabeBlock_GeheZu"}},
         .Vorgabe = L"rbtnErstellen"},
        {.Name = L"cmbxWiedergabeBlock",
         .Beschriftung = L"WiedergabeBlock",
         .Art = Steuerung::Kombibox,
         .MitVariablen = false,
         .Lesen = Leseregel::Entklammern},
        {.Name = L"chbxUeberspringen",
         .Beschriftung = L"WiedergabeBlock \u00FCberspringen, wenn er nicht aufgerufen wurde",
         .Art = Steuerung::Haken,
         .Schreiben = Schreibregel::WortWennGehakt,
         .Lesen = Leseregel::HakenBeiWort,
         .Wort = L"\u00AB\u00DCberspringen\u00BB",
         .Breite = 460},
    };
    // The name goes in as ready text with ‹ › around it, so a block named A is written as ‹A› and
    // an empty box as ‹›.
    s.Argumente = [](const PanelState& st) {
        return std::vector<ArgQuelle>{{L"Aktion", L""}, {L"", L"\u2039" + Name(st) + L"\u203A"}, {L"chbxUeberspringen", L""}};
    };
    s.LeseFolge = [](const common::TStringArray&) -> const std::vector<std::wstring>& {
        static const std::vector<std::wstring> folge = {L"Aktion", L"cmbxWiedergabeBlock", L"chbxUeberspringen"};
        return folge;
    };
    s.HostEintraege = [](const std::wstring&, const PanelHost& host) { return host.WiedergabeBloecke(); };
    // The mark the interpreter finds a block by stands before "(".
    s.NameFuer = [](const PanelState& st) {
        return Erstellen(st) ? L"WiedergabeBlock" + std::wstring(1, common::kZeichenMarke) : std::wstring(L"WiedergabeBlock");
    };
    s.Sichtbarkeit = [](const PanelState& st) {
        return std::map<std::wstring, bool>{{L"chbxUeberspringen", Erstellen(st)}};
    };
    // The skip box is hidden for a jump but stays in the argument list, so its tick has to be
    // cleared here or its word would still be written.
    s.Geaendert = [](const std::wstring& name, PanelState& st, PanelHost&) {
        if (name == L"rbtnGeheZu") st.Haken(L"chbxUeberspringen", false);
    };
    s.Pruefungen = NamensPruefungen(L"cmbxWiedergabeBlock", L"Sie m\u00FCssen einen WiedergabeBlock w\u00E4hlen.",
                                    L"Ein WiedergabeBlock kann nur einmal eingef\u00FCgt werden.");
    // A replace may rewrite the name's own defining line, not define it a second time.
    s.Pruefungen.push_back(
        {[](const PanelState& st, const BauKontext& k) {
             if (!Erstellen(st) || !k.Host.WiedergabeBlockVorhanden(Name(st))) return false;
             // Inserting a known name is a duplicate at once; for a replacement it depends on
             // whether the text to be replaced holds the definition itself.
             if (k.Einfuegen) return true;
             return k.Host.ErsetzZiel(k.AnAuswahl, true).find(BlockDefinition(Name(st))) == std::wstring::npos;
         },
         L"Es gibt schon einen WiedergabeBlock mit diesem Namen."});
    s.Block = Erstellen;
    s.Registrieren = [](const PanelState& st, PanelHost& host) {
        if (Erstellen(st)) host.WiedergabeBlockRegistrieren(Name(st));
    };
    return s;
}

}  // namespace

// The text stops right after the closing ›, without a bracket, so it matches whether or not a skip
// argument follows, and a search for A does not hit a block named AB. The mark, action word and
// separators must stay in step with what the panel writes.
std::wstring BlockDefinition(const std::wstring& name) {
    return L"WiedergabeBlock" + std::wstring(1, common::kZeichenMarke) + L"(" + kErstellen + L"\u201A \u2039" + name +
           L"\u203A";
}

const PanelBeschreibung& WiedergabeBlockBeschreibung() {
    static const PanelBeschreibung beschreibung = WiedergabeBlockBauen();
    return beschreibung;
}

}  // namespace tx::panels
