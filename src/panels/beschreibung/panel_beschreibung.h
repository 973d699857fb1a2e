#pragma once
// The description every command panel is made of: its controls in order, how each argument is
// written and read back, its checks, and what it shows for a state. The builder, the read-back,
// the list fillers and the key filters work on it without a window, so that a panel's whole
// behaviour is tested natively; the Win32 frame only carries it out.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/notation.h"
#include "panels/beschreibung/panel_host.h"

namespace tx::panels {

// The kind of one control.
enum class Steuerung {
    Auswahlliste,  // pick list: only its entries
    Kombibox,      // editable box with a list
    Eingabe,       // one-line edit
    Memo,          // several lines
    Haken,         // check box
    Optionen,      // radio group: the row itself has no window, its options do
    CodeLabel,     // a label showing "Code: " + number
    Fest,          // a label carrying no argument
    Knopf,         // a button carrying no argument
    Schalter,      // a button whose caption is its value, changed by its click handler
};

// How a value is written into the line.
enum class Schreibregel {
    WieAngezeigt,
    Umschlossen,                  // "‹" + value + "›" unless a variable; empty: "‹›"
    UmschlossenAusserGanzzahl,    // the same, integers stay as they are
    UmschlossenAusserSchluessel,  // the same, a value beginning with "«" stays as it is
    UmschlossenWennNichtLeer,     // always wrapped, an empty value stays empty
    UmschlossenWennText,          // wrapped when not empty, no variable, no "«" anywhere, no integer
    UmschlossenWennTextWert,      // wrapped when plain text: empty, or no variable, no "«", no number
    GanzzahlOhneNullen,           // leading zeros removed unless a variable
    JaNein,                       // "«Ja»" / "«Nein»"
    WortWennGehakt,               // the row's word when checked, else empty
    OptionsWort,                  // the word of the checked option
    TextOderSchluessel,           // wrapped, the empty text too, unless a variable or holding "«"
};

// How an argument is put back into its control.
enum class Leseregel {
    Auswaehlen,    // the list is filled, the equal entry selected
    Entklammern,   // one "‹" at the start removed, and with it one "›" at the end
    Unveraendert,  // as it stands
    HakenBeiJa,    // checked when "«Ja»"
    HakenBeiWort,  // checked when the row's word
    OptionNachWort,
    CodeLabel,  // "Code: " + argument
    // As OptionNachWort, but an argument no option carries checks none and is kept to be written
    // again until an option is clicked.
    OptionNachWortOderKeine,
    // For a box that writes its text unchanged: as Entklammern when what is left, written bare,
    // reads back as itself; else as it stands ("‹a ›" stays whole, as bare "a " would lose its blank).
    EntklammernWennVerlustfrei,
};

// Keys a box accepts when typed.
enum class Tastensatz { Alle, Ganzzahl, Koordinate, Datum, Uhrzeit };

struct Option {
    std::wstring Name;  // the radio button's designed name
    std::wstring Beschriftung;
    std::wstring Wort;      // what the line carries when it is checked
    std::wstring Variante;  // the palette's variant name that checks it
};

struct PanelState;

// One control of a panel, in the order the panel shows them.
struct ArgRow {
    std::wstring Name;          // designed name
    std::wstring Beschriftung;  // the label before it; for check boxes, buttons and labels the caption
    Steuerung Art = Steuerung::Eingabe;
    std::vector<std::wstring> Eintraege;  // fixed list entries (keywords), in order
    bool MitVariablen = true;             // the macro's variables follow the fixed entries
    bool MitMeldungen = false;            // the macro's designed messages ("‹" name "›") come first
    Schreibregel Schreiben = Schreibregel::WieAngezeigt;
    Leseregel Lesen = Leseregel::Unveraendert;
    bool NurWennVorhanden = false;  // read back only when the line carries the argument
    Tastensatz Tasten = Tastensatz::Alle;
    bool StrgFrei = true;  // a held Ctrl lets every key through
    std::wstring Wort;     // check box: the word written when checked
    std::vector<Option> Optionen;
    std::wstring Vorgabe;    // the value when the panel opens ("1" checks a box or option)
    std::wstring LabelName;  // designed name of the label before the control, when it has one
    std::wstring Seite;      // designed name of the tab page it lies on, when it lies on one
    bool Neben = false;      // placed beside the control before it; a radio group: its options side by side
    int Breite = 0;          // 0: the default width
    int Hoehe = 0;           // a memo's height; 0: the default
    // Placed where the row of this name stands, the two never shown together (a text box in place
    // of a list that another mode shows).
    std::wstring AnStelleVon;
    int Spalte = 0;          // 0: the whole width; 1, 2: the left or right half, the caption above
    // Writes the value in place of the rule, when set; the state gives the other controls' values
    // for an argument made of several.
    std::function<std::wstring(const std::wstring& wert, const PanelState& state, const PanelHost& host)> Schreiber;
    bool DreiStufen = false;  // check box: "2" is grayed
};

// No place: a name the state's set of names does not hold, or a state made without one.
inline constexpr size_t kKeinPlatz = static_cast<size_t>(-1);

// Designed names by their place in a panel's values, made once per description.
struct StateNamen {
    // Designed names differ in length or in a few characters after the kind prefix and at the end:
    // those few are hashed.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::wstring_view s) const {
            size_t h = s.size();
            for (const size_t i : {size_t{4}, size_t{5}, size_t{6}, s.size() / 2})
                if (i < s.size()) h = h * 131 + static_cast<size_t>(s[i]);
            for (size_t i = s.size() > 3 ? s.size() - 3 : 0; i < s.size(); ++i) h = h * 131 + static_cast<size_t>(s[i]);
            return h;
        }
    };
    std::unordered_map<std::wstring, size_t, Hash, std::equal_to<>> Platz;
    std::vector<std::wstring> Namen;  // by place
    // The place of a name; kKeinPlatz when it has none.
    size_t PlatzVon(std::wstring_view name) const {
        const auto it = Platz.find(name);
        return it == Platz.end() ? kKeinPlatz : it->second;
    }
};

// A value that is the single character `c` ("1": checked, "2": grayed), told without a text compare.
inline bool IstZeichen(std::wstring_view wert, wchar_t c) { return wert.size() == 1 && wert[0] == c; }

// The values of a panel's controls by designed name: texts; "1" for a checked box or option.
// A state made for a description keeps each of its names' values in a fixed place; other names
// are kept beside them.
struct PanelState {
    PanelState() = default;
    explicit PanelState(std::shared_ptr<const StateNamen> namen);

    // Read-back arguments that no list holds: kept as an extra last entry of their list.
    std::map<std::wstring, std::wstring, std::less<>> Zusatz;

    const std::wstring& Wert(std::wstring_view name) const;
    bool Gehakt(std::wstring_view name) const { return IstZeichen(Wert(name), L'1'); }
    void Setzen(std::wstring_view name, std::wstring_view wert);
    void Haken(std::wstring_view name, bool an) { Setzen(name, an ? std::wstring_view(L"1", 1) : std::wstring_view()); }

    // The same by place (a place of the description's names; see PanelBeschreibung::Platz).
    const std::wstring& WertAn(size_t platz) const { return werte_[platz]; }
    void SetzenAn(size_t platz, std::wstring_view wert) { werte_[platz].assign(wert); }
    // By place when `platz` is one, else by name.
    const std::wstring& WertBei(size_t platz, std::wstring_view name) const {
        return platz != kKeinPlatz ? WertAn(platz) : Wert(name);
    }
    void SetzenBei(size_t platz, std::wstring_view name, std::wstring_view wert) {
        if (platz != kKeinPlatz)
            SetzenAn(platz, wert);
        else
            Setzen(name, wert);
    }
    const StateNamen* Namen() const { return namen_.get(); }

private:
    std::shared_ptr<const StateNamen> namen_;
    std::vector<std::wstring> werte_;
    std::vector<std::pair<std::wstring, std::wstring>> weitere_;  // names without a place
};

// A value of a panel by its designed name, its place among a description's names looked up once:
// read and set by place in a state made for that description, by name in any other. For the
// values a panel's own handlers reach on every line it builds or reads.
class WertPlatz {
public:
    WertPlatz() = default;
    WertPlatz(std::shared_ptr<const StateNamen> namen, std::wstring name)
        : namen_(std::move(namen)), platz_(namen_ ? namen_->PlatzVon(name) : kKeinPlatz), name_(std::move(name)) {}

    const std::wstring& Name() const { return name_; }
    const std::wstring& Wert(const PanelState& state) const { return state.WertBei(PlatzIn(state), name_); }
    bool Gehakt(const PanelState& state) const { return IstZeichen(Wert(state), L'1'); }
    void Setzen(PanelState& state, std::wstring_view wert) const;
    void Haken(PanelState& state, bool an) const;

private:
    size_t PlatzIn(const PanelState& state) const {
        return state.Namen() && state.Namen() == namen_.get() ? platz_ : kKeinPlatz;
    }
    std::shared_ptr<const StateNamen> namen_;  // kept, so that its address is not taken by another set
    size_t platz_ = kKeinPlatz;
    std::wstring name_;
};

// One argument of the line: a row's value, or a fixed text.
struct ArgQuelle {
    std::wstring Zeile;
    std::wstring Fest;
    const ArgRow* Row = nullptr;  // the row itself, in place of its name, when the panel has it at hand
};

struct BauKontext {
    const PanelHost& Host;
    bool Einfuegen = true;  // "Einfügen" (else "Ersetzen")
    bool AnAuswahl = true;  // the bottom bar's target
};

struct Pruefung {
    // True when the input is wrong.
    std::function<bool(const PanelState&, const BauKontext&)> Fehler;
    std::wstring Meldung;
    // A message built from the state (captions that follow it); none: Meldung.
    std::function<std::wstring(const PanelState&)> MeldungFuer;
};

// A tab page control and its pages.
struct Seitensteuerung {
    std::wstring Name;
    std::vector<std::pair<std::wstring, std::wstring>> Seiten;  // designed name, caption
    std::wstring Eltern;  // the page it lies on, when it lies inside another page control
};

struct PanelBeschreibung {
    std::wstring Befehl;  // the command name written into the line
    std::wstring Klasse;  // Tframe + name
    std::wstring Titel;   // the top bar's caption
    std::vector<ArgRow> Zeilen;
    std::vector<Seitensteuerung> Seitensteuerungen;
    std::vector<Pruefung> Pruefungen;
    bool ReserviertPruefen = true;
    bool KnoepfeVerborgen = false;      // a panel that writes no line
    bool Kommentar = false;             // builds and reads its lines itself
    bool ListenBeimEinrichten = false;  // lists filled once when the panel is set up, not on drop-down

    // The arguments the line carries for a state; none: every argument row in order.
    std::function<std::vector<ArgQuelle>(const PanelState&)> Argumente;
    // The row each argument of a read line goes to (empty: not read); none: as Argumente for
    // the state the read starts from.
    std::function<const std::vector<std::wstring>&(const common::TStringArray&)> LeseFolge;
    // After the rows are read: the select, change and click handlers the panel runs.
    std::function<void(PanelState&, const common::TStringArray&)> NachLesen;
    // Fixed entries of a list that depend on the state; none: the row's own.
    std::function<std::vector<std::wstring>(const std::wstring& zeile, const PanelState&)> FesteEintraege;
    // Controls shown or hidden for a state (designed name → visible); names missing stay shown.
    std::function<std::map<std::wstring, bool>(const PanelState&)> Sichtbarkeit;
    // Captions that follow the state (designed name → caption).
    std::function<std::map<std::wstring, std::wstring>(const PanelState&)> Beschriftungen;
    // Controls enabled or disabled for a state (designed name → enabled); names missing stay enabled.
    std::function<std::map<std::wstring, bool>(const PanelState&)> Freigabe;
    // A user's edit, choice or click on the control `name` (its Change, Select or Click handler);
    // it may change other values that follow from it, and ask or tell the host. Not run while the
    // panel itself sets values.
    std::function<void(const std::wstring& name, PanelState&, PanelHost&)> Geaendert;
    // An entry of the list `name` chosen by the user (its Click handler), after Geaendert; typing
    // into the box does not run it.
    std::function<void(const std::wstring& name, PanelState&, PanelHost&)> Gewaehlt;

    // The arguments when writing them needs the host (a date converted unless it is a variable);
    // none: Argumente. A panel with it reads back by its LeseFolge.
    std::function<std::vector<ArgQuelle>(const PanelState&, const PanelHost&)> ArgumenteBeimBauen;
    // Entries a list takes from the host (names of the macro), after the fixed ones.
    std::function<std::vector<std::wstring>(const std::wstring& zeile, const PanelHost&)> HostEintraege;
    // The key set of a box that follows the state; none: the row's own.
    std::function<Tastensatz(const std::wstring& zeile, const PanelState&)> TastenFuer;
    // Boxes that are pick lists (true) or editable (false) for a state; names missing keep their kind.
    std::function<std::map<std::wstring, bool>(const PanelState&)> Listenart;
    // The text written before "(" when it is not the command name, and the text after ")".
    std::function<std::wstring(const PanelState&)> NameFuer;
    std::function<std::wstring(const PanelState&, const PanelHost&)> Anhang;
    // The line is inserted as a block: header, "begin" and "end", or around the selected lines.
    std::function<bool(const PanelState&)> Block;
    // After a successful insert or replace: the names the line defines go into their registry.
    std::function<void(const PanelState&, PanelHost&)> Registrieren;
    // After a line was built, before it is inserted or replaced: false ends silently.
    std::function<bool(const PanelState&, PanelHost&)> VorDemEinfuegen;
    // A list whose entries come from the host and follow the state (named texts, add-ons): its
    // whole list, or nothing for the row's usual one.
    std::function<std::optional<std::vector<std::wstring>>(const std::wstring& zeile, const PanelState&,
                                                           const PanelHost&)>
        EigeneListe;
    // After NachLesen: what the read-back takes from the host.
    std::function<void(PanelState&, const common::TStringArray&, const PanelHost&)> HostLesen;

    const ArgRow* Zeile(std::wstring_view name) const;
    // The row of each name of `folge` as Zeile gives it (none for an empty name); an order kept at
    // one place is looked up once and then only checked.
    const std::vector<const ArgRow*>& ZeilenFuer(const std::vector<std::wstring>& folge) const;
    // The places of the values of a state made for it: rows, options and tab controls.
    const std::shared_ptr<const StateNamen>& Namen() const;
    // The place of a row's value in a state made for this description; kKeinPlatz when it has none there.
    size_t Platz(const ArgRow& row, const PanelState& state) const;
    // The value of a designed name (a row, an option or a tab control), by its place in the states
    // made for this description.
    WertPlatz PlatzFuer(std::wstring name) const { return WertPlatz(Namen(), std::move(name)); }

private:
    void IndexMachen() const;
    // Row positions by name and the state's places, made at the first look-up.
    mutable std::unordered_map<std::wstring, size_t, StateNamen::Hash, std::equal_to<>> zeilenIndex_;
    mutable std::shared_ptr<const StateNamen> namen_;
    mutable std::vector<size_t> zeilenPlatz_;
    mutable size_t indexZeilen_ = static_cast<size_t>(-1);
    mutable size_t indexSeiten_ = static_cast<size_t>(-1);
    // The rows of the order last asked of ZeilenFuer, and where rows and order stood then.
    mutable const std::vector<std::wstring>* folge_ = nullptr;
    mutable const ArgRow* folgeDaten_ = nullptr;
    mutable size_t folgeAnzahl_ = 0;
    mutable std::vector<const ArgRow*> folgeZeilen_;
};

// A panel of `befehl` ("Tframe" + name, titled with the name) whose first control is its
// introductory text, the label `lablBeschreibung`.
PanelBeschreibung PanelMitEinleitung(const std::wstring& befehl, const std::wstring& einleitung);

// Runs the change handler of `name`, when the panel has one.
void Aendern(const PanelBeschreibung& beschreibung, const std::wstring& name, PanelState& state, PanelHost& host);
// Runs the change handler and then the choice handler of the list `name`: an entry was chosen.
void Waehlen(const PanelBeschreibung& beschreibung, const std::wstring& name, PanelState& state, PanelHost& host);

// The state a panel opens with.
PanelState Anfangszustand(const PanelBeschreibung& beschreibung);

// The arguments of the line for this state (default: every argument row in order).
std::vector<ArgQuelle> ArgumenteFuer(const PanelBeschreibung& beschreibung, const PanelState& state);

// Visibility and captions of every named control for a state, defaults filled in.
std::map<std::wstring, bool> SichtbarkeitFuer(const PanelBeschreibung& beschreibung, const PanelState& state);
std::map<std::wstring, std::wstring> BeschriftungenFuer(const PanelBeschreibung& beschreibung, const PanelState& state);
std::map<std::wstring, bool> FreigabeFuer(const PanelBeschreibung& beschreibung, const PanelState& state);

// ---- list fillers

// The host's variables sorted without regard to case.
std::vector<std::wstring> VariablenSortiert(const PanelHost& host);

// Fixed entries, then the host's variables sorted without regard to case (where the row takes
// them), then the row's kept extra entry.
std::vector<std::wstring> ListeFuellen(const PanelBeschreibung& beschreibung, const std::wstring& zeile,
                                       const PanelState& state, const PanelHost& host);
// The text is one of the list's entries (compared exactly).
bool IstEintrag(const PanelBeschreibung& beschreibung, const std::wstring& zeile, const PanelState& state,
                const PanelHost& host, const std::wstring& text);

// ---- key filters

// Backspace as the key filters see it.
inline constexpr wchar_t kRuecktaste = L'\b';
bool TasteErlaubt(Tastensatz satz, wchar_t zeichen, bool strgGedrueckt, bool strgFrei = true);
// The key set of a box for a state.
Tastensatz TastensatzFuer(const PanelBeschreibung& beschreibung, const ArgRow& row, const PanelState& state);

// ---- the builder

struct BauErgebnis {
    bool Ok = false;
    std::wstring Text;  // the line (Kommentar: the lines joined with CRLF)
    std::wstring BlockVariante;
    std::vector<std::wstring> Meldungen;
    std::vector<std::wstring> Argumente;
    std::vector<std::wstring> Registrieren;  // names the line defines
};

// "‹" + value + "›", made in one piece.
std::wstring Umschlossen(std::wstring_view wert);
// For a box whose value a line may carry bare (a variable, a keyword, a number): the value as it stands
// when `bloss` and, so written, it is read back as itself; else wrapped, so that " «x»" read from
// "‹ «x»›" does not lose its blank at the next read.
std::wstring BlossOderUmschlossen(std::wstring_view wert, bool bloss);

// One value written by its rule.
std::wstring WertSchreiben(const ArgRow& row, const PanelState& state, const PanelHost& host);

BauErgebnis BefehlErstellen(const PanelBeschreibung& beschreibung, const PanelState& state, const BauKontext& kontext);

// ---- reading a line back

// The arguments of a line as the loader passes them: trimmed, or untrimmed for comments.
common::TStringArray LadeArgumente(const PanelBeschreibung& beschreibung, const std::wstring& zeile);

// Puts the arguments into a state that starts from `state` (the panel's preset): each row's rule,
// then the beschreibung's handlers. A missing argument reads as empty; rows read "only when present"
// keep their preset.
void ZeileLesen(const PanelBeschreibung& beschreibung, const common::TStringArray& argumente, const PanelHost& host,
                PanelState& state);

// ---- storage of a panel kind

struct PanelArtSpeicher {
    std::wstring LetzteZeile;
    std::vector<std::wstring> Argumente;
};
PanelArtSpeicher& SpeicherFuer(const std::wstring& klasse);

// "Tframe" + the command name with ä, ö, ü, ß written ae, oe, ue, ss.
std::wstring KlassenName(const std::wstring& befehl);

}  // namespace tx::panels
