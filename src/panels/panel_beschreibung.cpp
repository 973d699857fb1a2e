/*
 * Turns a declarative panel description into behaviour: start values, list contents, key filters,
 * the command line built from a state, and the state read back from a line. PanelState holds the
 * values by row name, and its Zusatz map keeps arguments that matched no list entry or option, so
 * that reading and rebuilding a line does not lose them. BefehlErstellen and ZeileLesen are
 * counterparts that both go by the argument order from ArgumenteFuer unless the description
 * supplies its own. Callbacks in the description replace or extend the default at nearly every
 * step. A successful build also stores its line and arguments per panel class.
 */
#include "panels/panel_beschreibung.h"

#include <algorithm>

#include "common/deutsch.h"
#include "common/zahlen.h"

namespace tx::panels {

using namespace tx::common;

namespace {

const std::wstring kLeer;
// The first character is U+201A, the low quotation mark, not a comma, so an ordinary comma inside
// an argument does not look like this separator.
const std::wstring kTrenner = L"\u201A ";

// Tells whether a row holds a value; fixed texts and buttons do not, so they get no start value
// and no argument.
bool Traegt(const ArgRow& row) { return row.Art != Steuerung::Fest && row.Art != Steuerung::Knopf; }

std::wstring Klammern(const std::wstring& wert) { return L"\u2039" + wert + L"\u203A"; }

}  // namespace

// Returns a reference, either into the map or to the shared empty string, so a missing name needs
// no special case. A later Setzen for the same name changes the string the caller sees.
const std::wstring& PanelState::Wert(std::wstring_view name) const {
    const auto it = Werte.find(name);
    return it == Werte.end() ? kLeer : it->second;
}

// An existing entry is overwritten even by an empty value, as otherwise the old text would stay;
// only a missing entry is not created for one.
void PanelState::Setzen(std::wstring_view name, std::wstring_view wert) {
    const auto it = Werte.find(name);
    if (it != Werte.end())
        it->second.assign(wert);
    else if (!wert.empty())  // a missing value reads as empty
        Werte.emplace(std::wstring(name), std::wstring(wert));
}

// Finds a row through an index that is rebuilt when the number of rows changes; with duplicate
// names emplace keeps the first. Renaming a row from a to b leaves the count alone: a then hits
// the index but fails the name comparison, b misses it, and both go on to the linear search. The
// pointer is good only until Zeilen is changed.
const ArgRow* PanelBeschreibung::Zeile(const std::wstring& name) const {
    if (indexZeilen_ != Zeilen.size()) {
        zeilenIndex_.clear();
        for (size_t i = 0; i < Zeilen.size(); ++i) zeilenIndex_.emplace(Zeilen[i].Name, i);
        indexZeilen_ = Zeilen.size();
    }
    const auto it = zeilenIndex_.find(name);
    if (it != zeilenIndex_.end() && Zeilen[it->second].Name == name) return &Zeilen[it->second];
    // Rows changed in place since the index was made are looked for one by one.
    for (const ArgRow& row : Zeilen)
        if (row.Name == name) return &row;
    return nullptr;
}

// The introduction becomes the first row, so builders append their own rows after it. Klasse is
// derived from the command and later selects the storage in BefehlErstellen.
PanelBeschreibung PanelMitEinleitung(const std::wstring& befehl, const std::wstring& einleitung) {
    PanelBeschreibung s;
    s.Befehl = befehl;
    s.Klasse = KlassenName(befehl);
    s.Titel = befehl;
    s.Zeilen = {{.Name = L"lablBeschreibung", .Beschriftung = einleitung, .Art = Steuerung::Fest, .Breite = 600}};
    return s;
}

// For an options row Vorgabe names the option to check, and the others are cleared; for other
// value rows it is the value itself. Page controls come last and start on their first page, so
// they override a row default of the same name.
PanelState Anfangszustand(const PanelBeschreibung& beschreibung) {
    PanelState state;
    for (const ArgRow& row : beschreibung.Zeilen) {
        if (row.Art == Steuerung::Optionen) {
            for (const Option& o : row.Optionen) state.Haken(o.Name, o.Name == row.Vorgabe);
        } else if (Traegt(row)) {
            state.Setzen(row.Name, row.Vorgabe);
        }
    }
    for (const Seitensteuerung& s : beschreibung.Seitensteuerungen)
        if (!s.Seiten.empty()) state.Setzen(s.Name, s.Seiten.front().first);
    return state;
}

// The default takes the value rows in the order of Zeilen, so moving a row moves its argument.
// Code labels have a value but are left out. A description whose arguments depend on the state
// supplies Argumente instead.
std::vector<ArgQuelle> ArgumenteFuer(const PanelBeschreibung& beschreibung, const PanelState& state) {
    if (beschreibung.Argumente) return beschreibung.Argumente(state);
    std::vector<ArgQuelle> quellen;
    for (const ArgRow& row : beschreibung.Zeilen)
        if (Traegt(row) && row.Art != Steuerung::CodeLabel) quellen.push_back({row.Name, L""});
    return quellen;
}

// Everything starts visible and the callback's answers are laid over that. Hiding a row does not
// hide its label here: the callback must name LabelName as well.
std::map<std::wstring, bool> SichtbarkeitFuer(const PanelBeschreibung& beschreibung, const PanelState& state) {
    std::map<std::wstring, bool> sichtbar;
    for (const ArgRow& row : beschreibung.Zeilen) {
        sichtbar[row.Name] = true;
        if (!row.LabelName.empty()) sichtbar[row.LabelName] = true;
    }
    if (beschreibung.Sichtbarkeit)
        for (const auto& [name, an] : beschreibung.Sichtbarkeit(state)) sichtbar[name] = an;
    return sichtbar;
}

std::map<std::wstring, std::wstring> BeschriftungenFuer(const PanelBeschreibung& beschreibung,
                                                        const PanelState& state) {
    return beschreibung.Beschriftungen ? beschreibung.Beschriftungen(state) : std::map<std::wstring, std::wstring>{};
}

std::map<std::wstring, bool> FreigabeFuer(const PanelBeschreibung& beschreibung, const PanelState& state) {
    return beschreibung.Freigabe ? beschreibung.Freigabe(state) : std::map<std::wstring, bool>{};
}

// ---- list fillers -----------------------------------------------------------------------------

std::vector<std::wstring> VariablenSortiert(const PanelHost& host) {
    std::vector<std::wstring> variablen = host.Variablen();
    // Sorted by the lower-case form; being stable, the sort leaves names that differ only in case
    // in the host's order.
    std::stable_sort(variablen.begin(), variablen.end(),
                     [](const std::wstring& a, const std::wstring& b) { return KleinSchreiben(a) < KleinSchreiben(b); });
    return variablen;
}

// An own list replaces the standard one, unless the callback returns no list for this row. The
// standard order is messages, fixed entries, host entries, then variables. In both cases the extra
// entry kept from reading goes last, and only if it is not there already. An unknown row gives an
// empty list.
std::vector<std::wstring> ListeFuellen(const PanelBeschreibung& beschreibung, const std::wstring& zeile,
                                       const PanelState& state, const PanelHost& host) {
    const ArgRow* row = beschreibung.Zeile(zeile);
    if (!row) return {};
    if (beschreibung.EigeneListe)
        if (auto eigene = beschreibung.EigeneListe(zeile, state, host)) {
            const auto zusatz = state.Zusatz.find(zeile);
            if (zusatz != state.Zusatz.end() && !zusatz->second.empty() &&
                std::find(eigene->begin(), eigene->end(), zusatz->second) == eigene->end())
                eigene->push_back(zusatz->second);
            return std::move(*eigene);
        }
    std::vector<std::wstring> liste;
    if (row->MitMeldungen)
        for (const std::wstring& m : host.Meldungen()) liste.push_back(Klammern(m));
    const std::vector<std::wstring> fest =
        beschreibung.FesteEintraege ? beschreibung.FesteEintraege(zeile, state) : row->Eintraege;
    liste.insert(liste.end(), fest.begin(), fest.end());
    if (beschreibung.HostEintraege) {
        const std::vector<std::wstring> namen = beschreibung.HostEintraege(zeile, host);
        liste.insert(liste.end(), namen.begin(), namen.end());
    }
    if (row->MitVariablen) {
        const std::vector<std::wstring> variablen = VariablenSortiert(host);
        liste.insert(liste.end(), variablen.begin(), variablen.end());
    }
    const auto zusatz = state.Zusatz.find(zeile);
    if (zusatz != state.Zusatz.end() && !zusatz->second.empty() &&
        std::find(liste.begin(), liste.end(), zusatz->second) == liste.end())
        liste.push_back(zusatz->second);
    return liste;
}

// Answers whether text would be in the list of ListeFuellen, without building and sorting it. The
// sources must stay the same in both functions, or ZeileLesen would take a regular entry for an
// extra one. The extra entry itself does not count here.
bool IstEintrag(const PanelBeschreibung& beschreibung, const std::wstring& zeile, const PanelState& state,
                const PanelHost& host, const std::wstring& text) {
    const ArgRow* row = beschreibung.Zeile(zeile);
    if (!row) return false;
    if (beschreibung.EigeneListe)
        if (const auto eigene = beschreibung.EigeneListe(zeile, state, host))
            return std::find(eigene->begin(), eigene->end(), text) != eigene->end();
    // Messages are listed with brackets but the host knows them without, so "‹x›" is compared as
    // x. The length test keeps a lone bracket out of substr.
    if (row->MitMeldungen && text.size() >= 2 && text.front() == L'\u2039' && text.back() == L'\u203A') {
        const std::wstring name = text.substr(1, text.size() - 2);
        for (const std::wstring& m : host.Meldungen())
            if (m == name) return true;
    }
    if (beschreibung.FesteEintraege) {
        const std::vector<std::wstring> fest = beschreibung.FesteEintraege(zeile, state);
        if (std::find(fest.begin(), fest.end(), text) != fest.end()) return true;
    } else if (std::find(row->Eintraege.begin(), row->Eintraege.end(), text) != row->Eintraege.end()) {
        return true;
    }
    if (beschreibung.HostEintraege) {
        const std::vector<std::wstring> namen = beschreibung.HostEintraege(zeile, host);
        if (std::find(namen.begin(), namen.end(), text) != namen.end()) return true;
    }
    return row->MitVariablen && host.IstVariable(text);
}

// ---- key filters ------------------------------------------------------------------------------

bool TasteErlaubt(Tastensatz satz, wchar_t zeichen, bool strgGedrueckt, bool strgFrei) {
    if (satz == Tastensatz::Alle) return true;
    // With strgFrei set, a character typed while Ctrl is held passes whatever the set.
    if (strgGedrueckt && strgFrei) return true;
    if ((zeichen >= L'0' && zeichen <= L'9') || zeichen == kRuecktaste) return true;
    // Digits and backspace have passed by now; the cases add the signs of each set, and a set
    // without a case admits nothing more.
    switch (satz) {
        case Tastensatz::Koordinate: return zeichen == L'+' || zeichen == L',' || zeichen == L'-' || zeichen == L'.';
        case Tastensatz::Datum: return zeichen == L'.';
        case Tastensatz::Uhrzeit: return zeichen == L':';
        default: return false;
    }
}

// The callback, if there is one, decides for every row of the panel, and row.Tasten is then
// ignored.
Tastensatz TastensatzFuer(const PanelBeschreibung& beschreibung, const ArgRow& row, const PanelState& state) {
    return beschreibung.TastenFuer ? beschreibung.TastenFuer(row.Name, state) : row.Tasten;
}

void Aendern(const PanelBeschreibung& beschreibung, const std::wstring& name, PanelState& state, PanelHost& host) {
    if (beschreibung.Geaendert) beschreibung.Geaendert(name, state, host);
}

// ---- the builder ------------------------------------------------------------------------------

std::wstring WertSchreiben(const ArgRow& row, const PanelState& state, const PanelHost& host) {
    // Options are written as the word of the first checked one. With none checked, the argument
    // kept by OptionNachWortOderKeine goes back, so an unknown word survives a round trip.
    if (row.Art == Steuerung::Optionen || row.Schreiben == Schreibregel::OptionsWort) {
        if (row.Schreiber) return row.Schreiber(L"", state, host);
        for (const Option& o : row.Optionen)
            if (state.Gehakt(o.Name)) return o.Wort;
        const auto gelesen = state.Zusatz.find(row.Name);
        return gelesen == state.Zusatz.end() ? L"" : gelesen->second;
    }
    const std::wstring& wert = state.Wert(row.Name);
    // A pick list's kept extra entry came from the line read: it goes back as it stood, so that
    // "‹x›" does not become "‹‹x››" nor an undeclared "·z·" a literal "‹·z·›".
    if (row.Art == Steuerung::Auswahlliste && !wert.empty()) {
        const auto zusatz = state.Zusatz.find(row.Name);
        if (zusatz != state.Zusatz.end() && zusatz->second == wert) return wert;
    }
    if (row.Schreiber) return row.Schreiber(wert, state, host);
    switch (row.Schreiben) {
        case Schreibregel::WieAngezeigt: return wert;
        // A variable must stay bare to be taken as one; other text is marked as a literal, so abc
        // becomes "‹abc›".
        case Schreibregel::Umschlossen: return host.IstVariable(wert) ? wert : Klammern(wert);
        case Schreibregel::UmschlossenAusserGanzzahl:
            return host.IstVariable(wert) || IstGanzzahl(wert) ? wert : Klammern(wert);
        case Schreibregel::UmschlossenAusserSchluessel:
            // The key has to stand at the start here: "x «Name»" is enclosed, whereas
            // TextOderSchluessel accepts "«" anywhere and leaves it bare.
            return host.IstVariable(wert) || BeginntMit(wert, L"\u00AB") ? wert : Klammern(wert);
        // There is no variable test in this rule, so the name of a variable is enclosed like other
        // text.
        case Schreibregel::UmschlossenWennNichtLeer: return wert.empty() ? wert : Klammern(wert);
        case Schreibregel::UmschlossenWennText:
            if (wert.empty() || host.IstVariable(wert) || wert.find(L'\u00AB') != std::wstring::npos ||
                IstGanzzahl(wert))
                return wert;
            return Klammern(wert);
        case Schreibregel::UmschlossenWennTextWert:
            return !host.IstVariable(wert) && IstTextWert(wert, L"") ? Klammern(wert) : wert;
        case Schreibregel::GanzzahlOhneNullen: return host.IstVariable(wert) ? wert : FuehrendeNullenEntfernen(wert);
        // This rule and the next go by the check mark and ignore the text in wert.
        case Schreibregel::JaNein: return state.Gehakt(row.Name) ? L"\u00ABJa\u00BB" : L"\u00ABNein\u00BB";
        case Schreibregel::WortWennGehakt: return state.Gehakt(row.Name) ? row.Wort : L"";
        case Schreibregel::TextOderSchluessel:
            return host.IstVariable(wert) || wert.find(L'\u00AB') != std::wstring::npos ? wert : Klammern(wert);
        case Schreibregel::OptionsWort: break;
    }
    return wert;
}

// Collects the arguments, runs the checks, then joins name and arguments into a line such as
// "[0000000000]  Name(a‚ b)". Callers must go by Ok: after a failed check Text is still empty, but
// after a reserved-character error it already holds the rejected line. The stored last line and
// arguments change only on success, so a failed attempt leaves the earlier ones in place.
BauErgebnis BefehlErstellen(const PanelBeschreibung& beschreibung, const PanelState& state, const BauKontext& kontext) {
    BauErgebnis ergebnis;
    const std::vector<ArgQuelle> quellen = beschreibung.ArgumenteBeimBauen
                                               ? beschreibung.ArgumenteBeimBauen(state, kontext.Host)
                                               : ArgumenteFuer(beschreibung, state);
    for (const ArgQuelle& q : quellen) {
        // A source without a row, or with a name no row has, contributes its fixed text.
        const ArgRow* row = q.Zeile.empty() ? nullptr : beschreibung.Zeile(q.Zeile);
        ergebnis.Argumente.push_back(row ? WertSchreiben(*row, state, kontext.Host) : q.Fest);
    }
    // Every check runs, so that the error window lists every problem at once.
    for (const Pruefung& p : beschreibung.Pruefungen)
        if (p.Fehler && p.Fehler(state, kontext))
            ergebnis.Meldungen.push_back(p.MeldungFuer ? p.MeldungFuer(state) : p.Meldung);
    if (!ergebnis.Meldungen.empty()) return ergebnis;

    std::wstring& zeile = ergebnis.Text;
    zeile = L"[0000000000]  ";
    zeile += beschreibung.NameFuer ? beschreibung.NameFuer(state) : SprachText(beschreibung.Befehl);
    zeile += L'(';
    for (size_t i = 0; i < ergebnis.Argumente.size(); ++i) {
        if (i) zeile += kTrenner;
        zeile += ergebnis.Argumente[i];
    }
    zeile += L')';
    if (beschreibung.ReserviertPruefen) {
        if (ReservierteZeichenPruefen(zeile, &ergebnis.Meldungen)) return ergebnis;
        // A literal with an unpaired reserved character ("a›b", "Hallo…") would make the
        // interpreter split the line elsewhere than it was built: refuse it the same way.
        const TStringArray zerlegt = ParameterZerlegen(zeile, kArgumentTrenner, true);
        const std::vector<std::wstring>& args = ergebnis.Argumente;
        // One empty argument is the same as none: "()".
        const bool keine = args.size() == 1 && TrimmenAnsicht(args.front()).empty();
        // Sizes are compared first, which keeps args[i] in range below. With two empty arguments
        // two parts are expected; with a single empty one, none.
        bool gleich = zerlegt.size() == (keine ? 0 : args.size());
        // The split parts are compared with the trimmed arguments, so blanks around an argument do
        // not count as a difference.
        for (size_t i = 0; gleich && i < zerlegt.size(); ++i) gleich = zerlegt[i] == TrimmenAnsicht(args[i]);
        if (!gleich) {
            ergebnis.Meldungen = ReservierteZeichenMeldung();
            return ergebnis;
        }
    }
    // Appended only after the split check, which compares the line with the arguments alone.
    if (beschreibung.Anhang) zeile += beschreibung.Anhang(state, kontext.Host);
    ergebnis.Ok = true;
    // Assigned member by member, so that the kept strings reuse their storage.
    PanelArtSpeicher& speicher = SpeicherFuer(beschreibung.Klasse);
    speicher.LetzteZeile = ergebnis.Text;
    speicher.Argumente = ergebnis.Argumente;
    return ergebnis;
}

// ---- reading back -----------------------------------------------------------------------------

TStringArray LadeArgumente(const PanelBeschreibung& beschreibung, const std::wstring& zeile) {
    return ParameterZerlegen(zeile, kArgumentTrenner, !beschreibung.Kommentar);
}

void ZeileLesen(const PanelBeschreibung& beschreibung, const TStringArray& argumente, const PanelHost& host,
                PanelState& state) {
    std::vector<std::wstring> eigeneFolge;
    // The default order is worked out from the state as it stands before reading, so a description
    // whose arguments depend on the state needs it set suitably, or its own LeseFolge.
    if (!beschreibung.LeseFolge)
        for (const ArgQuelle& q : ArgumenteFuer(beschreibung, state)) eigeneFolge.push_back(q.Zeile);
    const std::vector<std::wstring>& folge = beschreibung.LeseFolge ? beschreibung.LeseFolge(argumente) : eigeneFolge;
    for (size_t i = 0; i < folge.size(); ++i) {
        const ArgRow* row = folge[i].empty() ? nullptr : beschreibung.Zeile(folge[i]);
        // An empty or unknown name skips its argument but still uses up the position, which keeps
        // the following ones aligned.
        if (!row) continue;
        const bool vorhanden = i < argumente.size();
        // Normally a missing argument reads as empty and resets the row; rows marked
        // NurWennVorhanden keep their value.
        if (!vorhanden && row->NurWennVorhanden) continue;
        const std::wstring& arg = vorhanden ? argumente[i] : kLeer;
        switch (row->Lesen) {
            case Leseregel::Auswaehlen:
                // Clears the extra entry of an earlier line, which would otherwise stay in the
                // list.
                state.Zusatz.erase(row->Name);
                // The list may depend on the state, and at this point that holds only the rows
                // read so far, so the order in folge matters.
                if (!arg.empty() && !IstEintrag(beschreibung, row->Name, state, host, arg))
                    state.Zusatz[row->Name] = arg;
                state.Setzen(row->Name, arg);
                break;
            case Leseregel::Entklammern:
                state.Setzen(row->Name, BegrenzerEntfernen(arg, L"\u2039", L"\u203A", 1, 1, true));
                break;
            case Leseregel::Unveraendert: state.Setzen(row->Name, arg); break;
            case Leseregel::HakenBeiJa: state.Haken(row->Name, arg == L"\u00ABJa\u00BB"); break;
            case Leseregel::HakenBeiWort: state.Haken(row->Name, !row->Wort.empty() && arg == row->Wort); break;
            case Leseregel::OptionNachWort: {
                // If no word matches, the default option is checked, so the unknown word is not
                // kept. When several options share a word, the last one wins.
                const Option* gewaehlt = nullptr;
                for (const Option& o : row->Optionen)
                    if (o.Wort == arg) gewaehlt = &o;
                for (const Option& o : row->Optionen)
                    state.Haken(o.Name, gewaehlt ? &o == gewaehlt : o.Name == row->Vorgabe);
                break;
            }
            case Leseregel::OptionNachWortOderKeine: {
                bool gefunden = false;
                for (const Option& o : row->Optionen) {
                    state.Haken(o.Name, o.Wort == arg);
                    gefunden = gefunden || o.Wort == arg;
                }
                // Without a match all options are left unchecked and the argument is kept, for
                // WertSchreiben to write back.
                if (gefunden)
                    state.Zusatz.erase(row->Name);
                else
                    state.Zusatz[row->Name] = arg;
                break;
            }
            // The value shown gets a prefix that is not part of the argument. Rows of Art
            // CodeLabel are missing from the default order, so they are read only if a callback
            // names them.
            case Leseregel::CodeLabel: state.Setzen(row->Name, L"Code: " + arg); break;
        }
    }
    // Both hooks run after all rows are set, so they can correct values that depend on several
    // arguments; HostLesen sees what NachLesen changed.
    if (beschreibung.NachLesen) beschreibung.NachLesen(state, argumente);
    if (beschreibung.HostLesen) beschreibung.HostLesen(state, argumente, host);
}

// ---- storage ----------------------------------------------------------------------------------

PanelArtSpeicher& SpeicherFuer(const std::wstring& klasse) {
    // One entry per class for the whole run, created empty on first access. References into a
    // std::map stay valid when other classes are added.
    static std::map<std::wstring, PanelArtSpeicher> speicher;
    return speicher[klasse];
}

// Replaces umlauts and sharp s, so that "Meldung_Schließen" gives "TframeMeldung_Schliessen";
// other characters are kept. Since the result is the storage key, two commands that differ only in
// ä against ae would share an entry.
std::wstring KlassenName(const std::wstring& befehl) {
    std::wstring name = L"Tframe";
    for (wchar_t c : befehl) {
        switch (c) {
            case L'\u00E4': name += L"ae"; break;
            case L'\u00F6': name += L"oe"; break;
            case L'\u00FC': name += L"ue"; break;
            case L'\u00C4': name += L"Ae"; break;
            case L'\u00D6': name += L"Oe"; break;
            case L'\u00DC': name += L"Ue"; break;
            case L'\u00DF': name += L"ss"; break;
            default: name += c;
        }
    }
    return name;
}

}  // namespace tx::panels
