/*
 * Describes the panel that sets a named playback position, jumps to one or goes back. The three
 * actions share the same two arguments; setting alone adds a marker, is tested against existing
 * names and registers its name with the host. PositionsDefinition gives the text a setting line
 * begins with, so that rewriting a line can be told apart from defining its name a second time.
 */
#include "common/notation.h"
#include "panels/ablauf/panel_block.h"

namespace tx::panels {

namespace {

// Used for the written action word and in PositionsDefinition, so that the search text matches the
// lines the panel produces.
const std::wstring kSetzen = L"\u00ABSetzen\u00BB";
const std::wstring kEinmal = L"Eine WiedergabePosition kann nur einmal eingef\u00FCgt werden.";

bool Setzen(const PanelState& st) { return st.Gehakt(L"rbtnSetzen"); }
const std::wstring& PositionsName(const PanelState& st) { return st.Wert(L"cmbxWiedergabePosition"); }

PanelBeschreibung WiedergabePositionBauen() {
    PanelBeschreibung s;
    s.Befehl = L"WiedergabePosition";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    s.Zeilen = {
        {.Name = L"Aktion",
         .Art = Steuerung::Optionen,
         .Schreiben = Schreibregel::OptionsWort,
         .Lesen = Leseregel::OptionNachWort,
         .Optionen = {{L"rbtnSetzen", L"Setzen", kSetzen, L"WiedergabePosition_Setzen"},
                      {L"rbtnGeheZu", L"GeheZu", L"\u00ABGeheZu\u00BB", L"WiedergabePosition_GeheZu"},
                      {L"rbtnZurueck", L"Zur\u00FCck", L"\u00ABZur\u00FCck\u00BB", L"WiedergabePosition_Zur\u00FCck"}},
         .Vorgabe = L"rbtnSetzen"},
        {.Name = L"cmbxWiedergabePosition",
         .Beschriftung = L"WiedergabePosition",
         .Art = Steuerung::Kombibox,
         .MitVariablen = false,
         .Lesen = Leseregel::Entklammern},
    };
    // The name is wrapped for every action.
    s.Argumente = [](const PanelState& st) {
        return std::vector<ArgQuelle>{{L"Aktion", L""}, {L"", L"\u2039" + PositionsName(st) + L"\u203A"}};
    };
    s.LeseFolge = [](const common::TStringArray&) -> const std::vector<std::wstring>& {
        static const std::vector<std::wstring> folge = {L"Aktion", L"cmbxWiedergabePosition"};
        return folge;
    };
    s.HostEintraege = [](const std::wstring&, const PanelHost& host) { return host.Positionsmarken(); };
    // The mark the interpreter finds a position by, highlighted while position marks are shown so.
    s.Anhang = [](const PanelState& st, const PanelHost& host) {
        if (!Setzen(st)) return std::wstring();
        // The plain mark comes first and the highlight mark is added behind it, so the plain one
        // is present with either setting.
        std::wstring anhang(1, common::kZeichenMarke);
        if (const_cast<PanelHost&>(host).Einstellungen().PositionsmarkenHervorgehoben)
            anhang += common::kZeichenMarkeHervorgehoben;
        return anhang;
    };
    s.Pruefungen = NamensPruefungen(L"cmbxWiedergabePosition", L"Sie m\u00FCssen eine WiedergabePosition w\u00E4hlen.",
                                    kEinmal);
    // Inserting at begin() + 2 needs at least two checks from NamensPruefungen and makes this one
    // the third. When the panel works on the selection, one selected line passes and two or more
    // are refused.
    s.Pruefungen.insert(
        s.Pruefungen.begin() + 2,
        Pruefung{[](const PanelState&, const BauKontext& k) { return k.AnAuswahl && k.Host.Auswahl().Anzahl > 1; },
                 L"Es sind zuviele Zeilen ausgew\u00E4hlt.\r\n" + kEinmal});
    s.Pruefungen.push_back(
        // A replace may rewrite the name's own defining line, not define it a second time.
        {[](const PanelState& st, const BauKontext& k) {
             // Jumping, going back and setting a name not yet known pass here without a look at
             // the text to be replaced.
             if (!Setzen(st) || !k.Host.PositionsmarkeVorhanden(PositionsName(st))) return false;
             if (k.Einfuegen) return true;
             // Reached just when a known name is set by a replacement: if the old text holds that
             // name's definition, the line is rewritten in place, otherwise the name would exist
             // twice.
             const std::wstring ziel = k.Host.ErsetzZiel(k.AnAuswahl, false);
             return ziel.find(PositionsDefinition(PositionsName(st))) == std::wstring::npos;
         },
         L"Es gibt schon eine WiedergabePosition mit diesem Namen."});
    s.Registrieren = [](const PanelState& st, PanelHost& host) {
        if (Setzen(st)) host.PositionsmarkeRegistrieren(PositionsName(st));
    };
    return s;
}

}  // namespace

// No mark stands between the command name and the bracket, unlike in a block definition, since
// this panel puts its mark into Anhang.
std::wstring PositionsDefinition(const std::wstring& name) {
    return L"WiedergabePosition(" + kSetzen + L"\u201A \u2039" + name + L"\u203A";
}

const PanelBeschreibung& WiedergabePositionBeschreibung() {
    static const PanelBeschreibung beschreibung = WiedergabePositionBauen();
    return beschreibung;
}

}  // namespace tx::panels
