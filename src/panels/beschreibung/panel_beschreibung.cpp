/*
 * Turns a panel description into a working panel: it makes the starting state, fills lists, builds
 * the command line and reads such a line back into the state. The description holds rows and
 * optional callbacks, and where a callback is set it replaces or extends the default taken from
 * the rows. Values live in PanelState, by place when the state was made from the description's
 * current names and by name otherwise. Schreiben and ZeileLesen are counterparts: what one writes,
 * the other has to read back as the same value, and words no control knows travel through Zusatz.
 * A successful build also leaves its result in a store kept per panel class.
 */
#include "panels/beschreibung/panel_beschreibung.h"

#include <algorithm>
#include <functional>

#include "common/deutsch.h"
#include "common/zahlen.h"

namespace tx::panels {

using namespace tx::common;

namespace {

// Stands in for missing values and missing arguments. PanelState::Wert returns it by reference, so
// it must outlive the call and cannot be a local.
const std::wstring kLeer;
const std::wstring kTrenner = L"\u201A ";

// Labels and buttons hold no value. A CodeLabel passes here, so that it can take a preset, and the
// places that list arguments by default exclude it themselves.
bool Traegt(const ArgRow& row) { return row.Art != Steuerung::Fest && row.Art != Steuerung::Knopf; }

std::wstring Klammern(const std::wstring& wert) { return Umschlossen(wert); }

// One "‹" in front taken off, and then one "›" at the end when a "‹" was taken off: a lone "›" at the
// end closes nothing and stays part of the value ("«x» ›" taken as "«x» " would be written back bare
// and lose its blank at the next read).
std::wstring_view OhneKlammern(std::wstring_view arg) {
    // "‹a›" and "‹a" both give "a", "a›" stays as it is, and "‹‹x››" loses one pair only and gives
    // "‹x›".
    if (!arg.starts_with(L'\u2039')) return arg;
    arg.remove_prefix(1);
    if (arg.ends_with(L'\u203A')) arg.remove_suffix(1);
    return arg;
}

// True when `wert`, written unchanged as an argument, is read back as itself: nothing up to U+0020
// at either end (the split trims it), no "‹" in front (the read takes it off, and a "›" at the end
// with it), and every separator between a pair of reserved characters.
bool OhneKlammernLesbar(std::wstring_view wert) {
    if (TrimmenAnsicht(wert).size() != wert.size() || OhneKlammern(wert).size() != wert.size()) return false;
    // Each reserved character flips the flag, whether it opens or closes. "a›b" ends inside and
    // fails; in "a›b‚c›d" the separator stands between two of them and passes.
    bool innen = false;
    for (const wchar_t c : wert) {
        if (IstReserviertesZeichen(c))
            innen = !innen;
        else if (c == kArgumentTrenner && !innen)
            return false;
    }
    return !innen;
}

// A row's value, by its place when the state was made for the description.
const std::wstring& WertVon(const PanelBeschreibung* beschreibung, const ArgRow& row, const PanelState& state) {
    return state.WertBei(beschreibung ? beschreibung->Platz(row, state) : kKeinPlatz, row.Name);
}

void SetzenVon(const PanelBeschreibung& beschreibung, const ArgRow& row, PanelState& state, std::wstring_view wert) {
    state.SetzenBei(beschreibung.Platz(row, state), row.Name, wert);
}

void HakenVon(const PanelBeschreibung& beschreibung, const ArgRow& row, PanelState& state, bool an) {
    SetzenVon(beschreibung, row, state, an ? std::wstring_view(L"1", 1) : std::wstring_view());
}

// An argument's row as the description has it: a row of another description (the one a copy was
// made of) is looked up by its name. Pointers into different arrays are compared by std::less, whose
// order is total where the built-in comparison is not defined.
const ArgRow* EigeneZeile(const PanelBeschreibung& beschreibung, const ArgRow* row) {
    const std::less<const ArgRow*> vor;
    const ArgRow* erste = beschreibung.Zeilen.data();
    // The range is half open, so a pointer just past the last row counts as foreign. A foreign row
    // must still be alive, because its name is read here; when no own row has that name the result
    // is null.
    return !vor(row, erste) && vor(row, erste + beschreibung.Zeilen.size()) ? row : beschreibung.Zeile(row->Name);
}

}  // namespace

PanelState::PanelState(std::shared_ptr<const StateNamen> namen) : namen_(std::move(namen)) {
    // One slot for each distinct name. Without a name table there are no slots, and every value
    // goes to weitere_ by name.
    if (namen_) werte_.resize(namen_->Platz.size());
}

// Looks in the slots first and then among the extra names, the same order Setzen uses, so a name
// is found where it was stored. The result is a reference into the state, not a copy.
const std::wstring& PanelState::Wert(std::wstring_view name) const {
    if (namen_)
        if (const size_t platz = namen_->PlatzVon(name); platz < werte_.size()) return werte_[platz];
    for (const auto& [n, w] : weitere_)
        if (n == name) return w;
    return kLeer;
}

void PanelState::Setzen(std::wstring_view name, std::wstring_view wert) {
    if (namen_)
        if (const size_t platz = namen_->PlatzVon(name); platz < werte_.size()) {
            werte_[platz].assign(wert);
            return;
        }
    // Reached for names the table does not know. An entry already there is overwritten even with
    // an empty value, so clearing it works.
    for (auto& [n, w] : weitere_)
        if (n == name) {
            w.assign(wert);
            return;
        }
    if (!wert.empty()) weitere_.emplace_back(name, wert);  // a missing value reads as empty
}

void WertPlatz::Setzen(PanelState& state, std::wstring_view wert) const {
    state.SetzenBei(PlatzIn(state), name_, wert);
}

void WertPlatz::Haken(PanelState& state, bool an) const {
    Setzen(state, an ? std::wstring_view(L"1", 1) : std::wstring_view());
}

// Builds the name lookup and the value places together, on first need and again when the number of
// rows or side controls changes. A rename in place does not change the counts, so Zeile and Platz
// compare names themselves. A rebuild makes a new name table; states made earlier still hold the
// old one, and Platz then sends them to the lookup by name.
void PanelBeschreibung::IndexMachen() const {
    if (indexZeilen_ == Zeilen.size() && indexSeiten_ == Seitensteuerungen.size()) return;
    zeilenIndex_.clear();
    auto namen = std::make_shared<StateNamen>();
    const auto platz = [&namen](const std::wstring& name) {
        // A name seen before gets its first place again: A, B, A become 0, 1, 0. Rows, options and
        // side controls share these places, so equal names among them share one value.
        const auto [it, neu] = namen->Platz.emplace(name, namen->Namen.size());
        if (neu) namen->Namen.push_back(name);
        return it->second;
    };
    zeilenPlatz_.clear();
    for (size_t i = 0; i < Zeilen.size(); ++i) {
        // emplace keeps the first of several rows with one name, which is also the row the
        // one-by-one search in Zeile would find.
        zeilenIndex_.emplace(Zeilen[i].Name, i);
        zeilenPlatz_.push_back(platz(Zeilen[i].Name));
        // Options need places of their own, since a group's choice is stored as a tick under each
        // option's name and not under the row's name.
        for (const Option& o : Zeilen[i].Optionen) platz(o.Name);
    }
    for (const Seitensteuerung& s : Seitensteuerungen) platz(s.Name);
    namen_ = std::move(namen);
    indexZeilen_ = Zeilen.size();
    indexSeiten_ = Seitensteuerungen.size();
}

const ArgRow* PanelBeschreibung::Zeile(std::wstring_view name) const {
    IndexMachen();
    const auto it = zeilenIndex_.find(name);
    // The index cannot run past the rows here, because IndexMachen has just matched the counts;
    // only the name may be out of date.
    if (it != zeilenIndex_.end() && Zeilen[it->second].Name == name) return &Zeilen[it->second];
    // Rows changed in place since the index was made are looked for one by one.
    for (const ArgRow& row : Zeilen)
        if (row.Name == name) return &row;
    return nullptr;
}

// Resolves an order of names to rows and keeps the result for the next read with the same order.
// An empty name gives a null entry, which holds the position of an argument without a row.
const std::vector<const ArgRow*>& PanelBeschreibung::ZeilenFuer(const std::vector<std::wstring>& folge) const {
    // The data pointer is compared before the loop follows the kept row pointers: once the rows
    // have moved in memory, those pointers may no longer be used.
    bool gilt = folge_ == &folge && folgeDaten_ == Zeilen.data() && folgeAnzahl_ == Zeilen.size() &&
                folgeZeilen_.size() == folge.size();
    // A row renamed in place, or an order changed where it stands, is looked up again.
    for (size_t i = 0; gilt && i < folge.size(); ++i)
        gilt = folgeZeilen_[i] ? folgeZeilen_[i]->Name == folge[i] : folge[i].empty();
    if (!gilt) {
        folgeZeilen_.clear();
        // A name that no row has is kept as null too, but the check above accepts null just for an
        // empty name, so it is looked up again on the next call.
        for (const std::wstring& name : folge) folgeZeilen_.push_back(name.empty() ? nullptr : Zeile(name));
        folge_ = &folge;
        folgeDaten_ = Zeilen.data();
        folgeAnzahl_ = Zeilen.size();
    }
    return folgeZeilen_;
}

const std::shared_ptr<const StateNamen>& PanelBeschreibung::Namen() const {
    IndexMachen();
    return namen_;
}

// Gives a place only when the state was made with the very name table in use now; equal contents
// in another table do not count. It does not build the index itself. kKeinPlatz is a normal answer
// and makes the caller go by name.
size_t PanelBeschreibung::Platz(const ArgRow& row, const PanelState& state) const {
    if (!state.Namen() || state.Namen() != namen_.get() || &row < Zeilen.data() ||
        &row >= Zeilen.data() + Zeilen.size())
        return kKeinPlatz;
    const size_t zeile = static_cast<size_t>(&row - Zeilen.data());
    // Rows added since the index was made have no place yet.
    if (zeile >= zeilenPlatz_.size()) return kKeinPlatz;
    // A row renamed in place since the places were made keeps its value by name.
    const size_t platz = zeilenPlatz_[zeile];
    return namen_->Namen[platz] == row.Name ? platz : kKeinPlatz;
}

PanelBeschreibung PanelMitEinleitung(const std::wstring& befehl, const std::wstring& einleitung) {
    PanelBeschreibung s;
    s.Befehl = befehl;
    // The class name is also the key under which BefehlErstellen stores the last line of this
    // kind.
    s.Klasse = KlassenName(befehl);
    s.Titel = befehl;
    s.Zeilen = {{.Name = L"lablBeschreibung", .Beschriftung = einleitung, .Art = Steuerung::Fest, .Breite = 600}};
    return s;
}

PanelState Anfangszustand(const PanelBeschreibung& beschreibung) {
    // A new state holds empty values: only the presets that are not are set.
    PanelState state(beschreibung.Namen());
    // For an option group the preset is the name of an option, which gets the tick; for other rows
    // it is the value itself. Presets of labels and buttons are ignored.
    for (const ArgRow& row : beschreibung.Zeilen) {
        if (row.Vorgabe.empty()) continue;
        if (row.Art == Steuerung::Optionen) {
            for (const Option& o : row.Optionen)
                if (o.Name == row.Vorgabe) state.Haken(o.Name, true);
        } else if (Traegt(row)) {
            SetzenVon(beschreibung, row, state, row.Vorgabe);
        }
    }
    // A side control starts on its first page; one without pages stays empty.
    for (const Seitensteuerung& s : beschreibung.Seitensteuerungen)
        if (!s.Seiten.empty()) state.Setzen(s.Name, s.Seiten.front().first);
    return state;
}

std::vector<ArgQuelle> ArgumenteFuer(const PanelBeschreibung& beschreibung, const PanelState& state) {
    if (beschreibung.Argumente) return beschreibung.Argumente(state);
    std::vector<ArgQuelle> quellen;
    for (const ArgRow& row : beschreibung.Zeilen)
        if (Traegt(row) && row.Art != Steuerung::CodeLabel) quellen.push_back({row.Name, L""});
    return quellen;
}

// Everything starts visible and the callback then overrides single names, so it needs to mention
// only what differs. It may also add names that are no rows.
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
    // Unlike the visibility, this has no entry for a name the description does not mention; the
    // caller decides what a missing one means.
    return beschreibung.Freigabe ? beschreibung.Freigabe(state) : std::map<std::wstring, bool>{};
}

// ---- list fillers -----------------------------------------------------------------------------

std::vector<std::wstring> VariablenSortiert(const PanelHost& host) {
    std::vector<std::wstring> variablen = host.Variablen();
    // Compared without regard to case; the stable sort keeps names that differ only in case in the
    // host's order.
    std::stable_sort(variablen.begin(), variablen.end(), [](const std::wstring& a, const std::wstring& b) {
        return KleinSchreiben(a) < KleinSchreiben(b);
    });
    return variablen;
}

// Collects the entries as messages, fixed entries, host entries and variables, and adds the entry
// kept from reading last unless it is already there. Without that last one, a value the lists do
// not know could not be shown as selected. EigeneListe replaces all the other sources, but when it
// returns nothing the normal ones are used.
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
    // A message whose name the designer emptied is deleted: neither offered nor taken.
    if (row->MitMeldungen)
        for (const std::wstring& m : host.Meldungen())
            if (!m.empty()) liste.push_back(Klammern(m));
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

// Asks the same sources as ListeFuellen without building the list, so a source added there has to
// be added here as well. The kept extra entry is left out on purpose: ZeileLesen uses this answer
// to decide whether an argument must become that entry.
bool IstEintrag(const PanelBeschreibung& beschreibung, const std::wstring& zeile, const PanelState& state,
                const PanelHost& host, const std::wstring& text) {
    const ArgRow* row = beschreibung.Zeile(zeile);
    if (!row) return false;
    if (beschreibung.EigeneListe)
        if (const auto eigene = beschreibung.EigeneListe(zeile, state, host))
            return std::find(eigene->begin(), eigene->end(), text) != eigene->end();
    // Messages are listed in brackets, so the name is compared without them. The length test comes
    // first because front() and back() need a non-empty text.
    if (row->MitMeldungen && text.size() >= 2 && text.front() == L'\u2039' && text.back() == L'\u203A') {
        const std::wstring name = text.substr(1, text.size() - 2);
        for (const std::wstring& m : host.Meldungen())
            if (!m.empty() && m == name) return true;
    }
    // The callback replaces the row's own entries, as in ListeFuellen; they are not searched in
    // addition.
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
    if (strgGedrueckt && strgFrei) return true;
    // Digits and the backspace key pass in every restricted set; the cases below add the
    // punctuation of each, and a set without a case of its own gets digits only.
    if ((zeichen >= L'0' && zeichen <= L'9') || zeichen == kRuecktaste) return true;
    switch (satz) {
        case Tastensatz::Koordinate: return zeichen == L'+' || zeichen == L',' || zeichen == L'-' || zeichen == L'.';
        case Tastensatz::Datum: return zeichen == L'.';
        case Tastensatz::Uhrzeit: return zeichen == L':';
        default: return false;
    }
}

Tastensatz TastensatzFuer(const PanelBeschreibung& beschreibung, const ArgRow& row, const PanelState& state) {
    // The callback's answer replaces the row's set entirely, so it has to answer for every row it
    // is asked about.
    return beschreibung.TastenFuer ? beschreibung.TastenFuer(row.Name, state) : row.Tasten;
}

void Aendern(const PanelBeschreibung& beschreibung, const std::wstring& name, PanelState& state, PanelHost& host) {
    if (beschreibung.Geaendert) beschreibung.Geaendert(name, state, host);
}

void Waehlen(const PanelBeschreibung& beschreibung, const std::wstring& name, PanelState& state, PanelHost& host) {
    // Geaendert runs before Gewaehlt, so the second callback sees the state as the first one left
    // it.
    Aendern(beschreibung, name, state, host);
    if (beschreibung.Gewaehlt) beschreibung.Gewaehlt(name, state, host);
}

// ---- the builder ------------------------------------------------------------------------------

namespace {

// Writes one argument, and the first that applies decides: the option group, the kept extra entry
// of a pick list, the row's own Schreiber, then the write rule. A Schreiber therefore never sees a
// value that is to go back as it was read.
std::wstring Schreiben(const PanelBeschreibung* beschreibung, const ArgRow& row, const PanelState& state,
                       const PanelHost& host) {
    if (row.Art == Steuerung::Optionen || row.Schreiben == Schreibregel::OptionsWort) {
        if (row.Schreiber) return row.Schreiber(L"", state, host);
        // The first ticked option gives the word. With none ticked, the word kept by
        // OptionNachWortOderKeine is written, so an unknown word survives reading and writing.
        for (const Option& o : row.Optionen)
            if (state.Gehakt(o.Name)) return o.Wort;
        const auto gelesen = state.Zusatz.find(row.Name);
        return gelesen == state.Zusatz.end() ? L"" : gelesen->second;
    }
    const std::wstring& wert = WertVon(beschreibung, row, state);
    // A pick list's kept extra entry came from the line read: it goes back as it stood, so that
    // "‹x›" does not become "‹‹x››" nor an undeclared "·z·" a literal "‹·z·›".
    if (row.Art == Steuerung::Auswahlliste && !wert.empty()) {
        const auto zusatz = state.Zusatz.find(row.Name);
        if (zusatz != state.Zusatz.end() && zusatz->second == wert) return wert;
    }
    if (row.Schreiber) return row.Schreiber(wert, state, host);
    // The rules differ in what may stay without brackets. For "b «A»", UmschlossenAusserSchluessel
    // adds them because "«" is not in front, while UmschlossenWennText and TextOderSchluessel
    // accept it anywhere. An empty value stays empty under UmschlossenWennText but becomes "‹›"
    // under TextOderSchluessel, unless the host takes it for a variable.
    switch (row.Schreiben) {
        case Schreibregel::WieAngezeigt: return wert;
        case Schreibregel::Umschlossen: return host.IstVariable(wert) ? wert : Klammern(wert);
        case Schreibregel::UmschlossenAusserGanzzahl:
            return host.IstVariable(wert) || IstGanzzahl(wert) ? wert : Klammern(wert);
        case Schreibregel::UmschlossenAusserSchluessel:
            return BlossOderUmschlossen(wert, host.IstVariable(wert) || BeginntMit(wert, L"\u00AB"));
        case Schreibregel::UmschlossenWennNichtLeer: return wert.empty() ? wert : Klammern(wert);
        case Schreibregel::UmschlossenWennText:
            return BlossOderUmschlossen(wert, wert.empty() || host.IstVariable(wert) ||
                                                  wert.find(L'\u00AB') != std::wstring::npos || IstGanzzahl(wert));
        case Schreibregel::UmschlossenWennTextWert:
            return BlossOderUmschlossen(wert, host.IstVariable(wert) || !IstTextWert(wert, L""));
        case Schreibregel::GanzzahlOhneNullen: return host.IstVariable(wert) ? wert : FuehrendeNullenEntfernen(wert);
        case Schreibregel::JaNein: return IstZeichen(wert, L'1') ? L"\u00ABJa\u00BB" : L"\u00ABNein\u00BB";
        case Schreibregel::WortWennGehakt: return IstZeichen(wert, L'1') ? row.Wort : L"";
        case Schreibregel::TextOderSchluessel:
            return BlossOderUmschlossen(wert, host.IstVariable(wert) || wert.find(L'\u00AB') != std::wstring::npos);
        // Handled at the top of the function.
        case Schreibregel::OptionsWort: break;
    }
    return wert;
}

}  // namespace

// Adds a pair without looking for one already there. "‹x›" becomes "‹‹x››", and since OhneKlammern
// takes off one pair, the read gives "‹x›" again.
std::wstring Umschlossen(std::wstring_view wert) {
    std::wstring text;
    text.reserve(wert.size() + 2);
    text += L'\u2039';
    text += wert;
    text += L'\u203A';
    return text;
}

// `bloss` is a wish, not an order: a value that would not come back unchanged gets brackets
// anyway. "a " is written "‹a ›", because bare it would lose its blank.
std::wstring BlossOderUmschlossen(std::wstring_view wert, bool bloss) {
    return bloss && OhneKlammernLesbar(wert) ? std::wstring(wert) : Umschlossen(wert);
}

std::wstring WertSchreiben(const ArgRow& row, const PanelState& state, const PanelHost& host) {
    return Schreiben(nullptr, row, state, host);
}

// Works in a fixed order: arguments, checks, line, reserved characters, appendix, store. Ok is set
// only at the end; after a refusal Argumente and even Text may already be filled, so a caller has
// to go by Ok.
BauErgebnis BefehlErstellen(const PanelBeschreibung& beschreibung, const PanelState& state, const BauKontext& kontext) {
    BauErgebnis ergebnis;
    const auto schreiben = [&](ArgQuelle& q) {
        // A row pointer goes before a row name, and the fixed text is used when neither leads to a
        // row, also for a name that is not found. The text is moved out, so the source is spent
        // afterwards.
        const ArgRow* row = q.Row             ? EigeneZeile(beschreibung, q.Row)
                            : q.Zeile.empty() ? nullptr
                                              : beschreibung.Zeile(q.Zeile);
        ergebnis.Argumente.push_back(row ? Schreiben(&beschreibung, *row, state, kontext.Host) : std::move(q.Fest));
    };
    // ArgumenteBeimBauen goes before Argumente, but ZeileLesen does not ask it. A description that
    // uses it needs LeseFolge, Argumente or the row order to name the same positions for reading.
    if (beschreibung.ArgumenteBeimBauen || beschreibung.Argumente) {
        std::vector<ArgQuelle> quellen = beschreibung.ArgumenteBeimBauen
                                             ? beschreibung.ArgumenteBeimBauen(state, kontext.Host)
                                             : beschreibung.Argumente(state);
        ergebnis.Argumente.reserve(quellen.size());
        for (ArgQuelle& q : quellen) schreiben(q);
    } else {
        // Every argument row in order, as ArgumenteFuer lists them.
        for (const ArgRow& row : beschreibung.Zeilen)
            if (Traegt(row) && row.Art != Steuerung::CodeLabel)
                ergebnis.Argumente.push_back(Schreiben(&beschreibung, row, state, kontext.Host));
    }
    // Every check runs, so that the error window lists every problem at once.
    for (const Pruefung& p : beschreibung.Pruefungen)
        if (p.Fehler && p.Fehler(state, kontext))
            ergebnis.Meldungen.push_back(p.MeldungFuer ? p.MeldungFuer(state) : p.Meldung);
    if (!ergebnis.Meldungen.empty()) return ergebnis;

    std::wstring& zeile = ergebnis.Text;
    const std::wstring name = beschreibung.NameFuer ? beschreibung.NameFuer(state) : SprachText(beschreibung.Befehl);
    // The whole line at once, so that a long one is not copied as it grows.
    size_t laenge = 16 + name.size() + kTrenner.size() * ergebnis.Argumente.size();
    for (const std::wstring& a : ergebnis.Argumente) laenge += a.size();
    zeile.reserve(laenge);
    zeile = L"[0000000000]  ";
    zeile += name;
    zeile += L'(';
    for (size_t i = 0; i < ergebnis.Argumente.size(); ++i) {
        if (i) zeile += kTrenner;
        zeile += ergebnis.Argumente[i];
    }
    zeile += L')';
    if (beschreibung.ReserviertPruefen) {
        // Runs before the appendix is added, since the line is compared with the arguments alone.
        // The full comparison by ParameterGleich is made only when ZerlegtSicherWieGebaut does not
        // settle the matter from the parts.
        if (ReservierteZeichenPruefen(zeile, &ergebnis.Meldungen)) return ergebnis;
        // A literal with an unpaired reserved character ("a›b", "Hallo…") would make the
        // interpreter split the line elsewhere than it was built: refuse it the same way.
        if (!ZerlegtSicherWieGebaut(name, kArgumentTrenner, ergebnis.Argumente) &&
            !ParameterGleich(zeile, kArgumentTrenner, ergebnis.Argumente)) {
            ergebnis.Meldungen = ReservierteZeichenMeldung();
            return ergebnis;
        }
    }
    // The appendix becomes part of Text and of the stored line, but not of Argumente.
    if (beschreibung.Anhang) zeile += beschreibung.Anhang(state, kontext.Host);
    ergebnis.Ok = true;
    // Assigned member by member, so that the kept strings reuse their storage.
    PanelArtSpeicher& speicher = SpeicherFuer(beschreibung.Klasse);
    // Reached by successful builds only, so a refused one leaves the previous line and arguments
    // of this kind in the store.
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
    const auto lesen = [&](size_t i, const ArgRow* row) {
        if (!row) return;
        const bool vorhanden = i < argumente.size();
        if (!vorhanden && row->NurWennVorhanden) return;
        // A missing argument reads as empty and so clears its control, unless the row asks to be
        // left alone. With two arguments and three rows, the third row gets the empty text.
        const std::wstring& arg = vorhanden ? argumente[i] : kLeer;
        switch (row->Lesen) {
            case Leseregel::Auswaehlen:
                // The old extra entry goes first, or it would stay in the list after a known value
                // is read. An argument that is no entry is then kept, to be offered by
                // ListeFuellen and written back unchanged by Schreiben. IstEintrag sees the state
                // as read so far, so lists that depend on another row need that row read earlier.
                if (!state.Zusatz.empty()) state.Zusatz.erase(row->Name);
                if (!arg.empty() && !IstEintrag(beschreibung, row->Name, state, host, arg))
                    state.Zusatz[row->Name] = arg;
                SetzenVon(beschreibung, *row, state, arg);
                break;
            case Leseregel::Entklammern: SetzenVon(beschreibung, *row, state, OhneKlammern(arg)); break;
            case Leseregel::EntklammernWennVerlustfrei: {
                // "‹a›" is shown as "a", but "‹ a›" keeps its brackets, because " a" without them
                // would lose its blank at the next read.
                const std::wstring_view ohne = OhneKlammern(arg);
                SetzenVon(beschreibung, *row, state, OhneKlammernLesbar(ohne) ? ohne : std::wstring_view(arg));
                break;
            }
            case Leseregel::Unveraendert: SetzenVon(beschreibung, *row, state, arg); break;
            case Leseregel::HakenBeiJa: HakenVon(beschreibung, *row, state, arg == L"\u00ABJa\u00BB"); break;
            case Leseregel::HakenBeiWort:
                // Without the test for an empty word, a missing argument would equal it and set
                // the tick.
                HakenVon(beschreibung, *row, state, !row->Wort.empty() && arg == row->Wort);
                break;
            case Leseregel::OptionNachWort: {
                const Option* gewaehlt = nullptr;
                // The last option with the word wins. The loop below compares addresses, not
                // words, so two options sharing a word are not both ticked; with no match the tick
                // goes to the preset.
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
                // An unknown word leaves every option unticked and is kept for Schreiben; a known
                // one removes what an earlier read kept.
                if (gefunden)
                    state.Zusatz.erase(row->Name);
                else
                    state.Zusatz[row->Name] = arg;
                break;
            }
            case Leseregel::CodeLabel: SetzenVon(beschreibung, *row, state, L"Code: " + arg); break;
        }
    };
    const auto zeileVon = [&beschreibung](const std::wstring& name) {
        return name.empty() ? nullptr : beschreibung.Zeile(name);
    };
    // LeseFolge can choose the order from the arguments themselves, so it goes before the order
    // derived from the state.
    if (beschreibung.LeseFolge) {
        const std::vector<const ArgRow*>& zeilen = beschreibung.ZeilenFuer(beschreibung.LeseFolge(argumente));
        for (size_t i = 0; i < zeilen.size(); ++i) lesen(i, zeilen[i]);
    } else if (beschreibung.Argumente) {
        // In the order of the arguments for the state the read starts from.
        const std::vector<ArgQuelle> quellen = beschreibung.Argumente(state);
        // The sources were fetched before the first value is set, so values read here cannot shift
        // the positions. A source without a row is skipped but still uses up its argument.
        for (size_t i = 0; i < quellen.size(); ++i)
            lesen(i, quellen[i].Row ? EigeneZeile(beschreibung, quellen[i].Row) : zeileVon(quellen[i].Zeile));
    } else {
        // Counts argument rows only: for a label followed by two fields, the fields get arguments
        // 0 and 1.
        size_t i = 0;
        for (const ArgRow& row : beschreibung.Zeilen)
            if (Traegt(row) && row.Art != Steuerung::CodeLabel) lesen(i++, &row);
    }
    // Both callbacks run after all rows are read, so they can correct values; HostLesen comes last
    // and has the final say.
    if (beschreibung.NachLesen) beschreibung.NachLesen(state, argumente);
    if (beschreibung.HostLesen) beschreibung.HostLesen(state, argumente, host);
}

// ---- storage ----------------------------------------------------------------------------------

PanelArtSpeicher& SpeicherFuer(const std::wstring& klasse) {
    // Entries stay where they are when others are added.
    static std::unordered_map<std::wstring, PanelArtSpeicher> speicher;
    // Lines are built over and over for the same kind: its entry is kept at hand.
    static std::pair<const std::wstring, PanelArtSpeicher>* zuletzt = nullptr;
    // try_emplace adds an empty entry for a new class and leaves an existing one untouched.
    // Nothing is ever erased from the map, so the kept pointer and the returned references stay
    // valid.
    if (!zuletzt || zuletzt->first != klasse) zuletzt = &*speicher.try_emplace(klasse).first;
    return zuletzt->second;
}

// Spells out umlauts and "ß" and copies every other character, blanks included: "Größe ändern"
// gives "TframeGroesse aendern".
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
