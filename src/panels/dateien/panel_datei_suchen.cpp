/*
 * Describes the Datei_Suchen panel: names and places, twelve date and time bounds, sizes,
 * attributes, filters and the result. The table of bounds drives the rows, the argument order, the
 * checks and the writing, so a bound is known throughout by its index there. Folge fixes the order
 * of the arguments for both directions; when a line has been read, NachLesen derives the check
 * boxes from it, and Argumente puts the attribute digits back in their place when a line is built.
 * GrenzeLesen interprets a bound for the check as well as for the writing, so the two agree on
 * what is valid. PlaetzeVon takes its places from the finished description and therefore must not
 * be used while that is being built.
 */
#include <array>

#include "common/notation.h"
#include "common/zahlen.h"
#include "panels/beschreibung/panel_argumente.h"
#include "panels/dateien/panel_datei.h"

namespace tx::panels {

namespace {

const std::wstring kSeiten = L"pgctSuchen";
// This second set of pages is entered in Seitensteuerungen with tabsDatum, a page of the first
// set.
const std::wstring kDatumSeiten = L"pgctDatum";

// The pointers refer to string literals, so rows and lambdas may hold on to them. datum decides
// whether the text is read as a date or as a time of day.
struct Grenze {
    const wchar_t* kuerzel;  // CBD, CBT, …
    const wchar_t* label;
    const wchar_t* wort;  // for the message
    const wchar_t* seite;
    bool datum;
};

// The order is the order of the arguments: the first bound, CBD, is argument 6 and the last, AAT,
// is argument 17. Moving a row changes which argument a box reads and writes.
const Grenze kGrenzen[] = {
    {L"CBD", L"Vor Datum:", L"ein ErstelltVorDatum", L"tabsErstellt", true},
    {L"CBT", L"Vor Zeit:", L"eine ErstelltVorZeit", L"tabsErstellt", false},
    {L"CAD", L"Nach Datum:", L"ein ErstelltNachDatum", L"tabsErstellt", true},
    {L"CAT", L"Nach Zeit", L"eine ErstelltNachZeit", L"tabsErstellt", false},
    {L"MBD", L"Vor Datum:", L"ein GeaendertVorDatum", L"tabsGeaendert", true},
    {L"MBT", L"Vor Zeit:", L"eine GeaendertVorZeit", L"tabsGeaendert", false},
    {L"MAD", L"Nach Datum:", L"ein GeaendertNachDatum", L"tabsGeaendert", true},
    {L"MAT", L"Nach Zeit", L"eine GeaendertNachZeit", L"tabsGeaendert", false},
    {L"ABD", L"Vor Datum:", L"ein ZugegriffenVorDatum", L"tabsZugegriffen", true},
    {L"ABT", L"Vor Zeit:", L"eine ZugegriffenVorZeit", L"tabsZugegriffen", false},
    {L"AAD", L"Nach Datum:", L"ein ZugegriffenNachDatum", L"tabsZugegriffen", true},
    {L"AAT", L"Nach Zeit", L"eine ZugegriffenNachZeit", L"tabsZugegriffen", false},
};

// Fifteen attribute boxes in the order of their digits; System, Hidden and Directory start
// unchecked, the others grayed.
const std::pair<const wchar_t*, const wchar_t*> kAttribute[] = {
    {L"chbxArchive", L"Archive"},     {L"chbxReadonly", L"Readonly"},
    {L"chbxDirectory", L"Directory"}, {L"chbxNormal", L"Normal"},
    {L"chbxSystem", L"System"},       {L"chbxHidden", L"Hidden"},
    {L"chbxOffline", L"Offline"},     {L"chbxVirtual", L"Virtual"},
    {L"chbxCompressed", L"Compressed"}, {L"chbxEncrypted", L"Encrypted"},
    {L"chbxTemporary", L"Temporary"}, {L"chbxNotContentIndexed", L"Not Content Indexed"},
    {L"chbxReparsePoint", L"Reparse Point"}, {L"chbxSparseFile", L"Sparse File"},
    {L"chbxDevice", L"Device"},
};

// The names of a bound's box and its check box, made once.
const std::wstring& Name(const Grenze& g, bool haken) {
    static const auto namen = [] {
        std::array<std::array<std::wstring, 2>, std::size(kGrenzen)> n;
        for (size_t i = 0; i < std::size(kGrenzen); ++i) {
            n[i][0] = std::wstring(L"cmbx") + kGrenzen[i].kuerzel;
            n[i][1] = std::wstring(L"chbx") + kGrenzen[i].kuerzel;
        }
        return n;
    }();
    // The index comes from the address, so g must be an element of kGrenzen itself; a copy would
    // give a meaningless offset.
    return namen[static_cast<size_t>(&g - kGrenzen)][haken ? 1 : 0];
}
const std::wstring& Cmbx(const Grenze& g) { return Name(g, false); }
const std::wstring& Chbx(const Grenze& g) { return Name(g, true); }

// Twelve bounds and fifteen attributes. NachLesen counts on both, so a new table row also shifts
// the fixed argument numbers there.
constexpr size_t kGrenzenAnzahl = std::size(kGrenzen), kAttributAnzahl = std::size(kAttribute);

// The values the panel reaches on every line it builds or reads, by their places: the bounds'
// boxes and check boxes and the attributes.
struct Plaetze {
    // Feld and Haken are indexed like kGrenzen, Attribut like kAttribute.
    std::array<WertPlatz, kGrenzenAnzahl> Feld, Haken;
    std::array<WertPlatz, kAttributAnzahl> Attribut;
};

// Declared ahead because the builder's lambdas need them, while their definitions rely on things
// that come further down.
const Plaetze& PlaetzeVon();
bool GrenzeGueltig(const std::wstring& text, bool datum, const PanelHost& host);

// Joins one digit per attribute in table order: 1 checked, 2 grayed, 0 for anything else. The
// default values give "220200222222222", with zeros for Directory, System and Hidden.
std::wstring AttributZiffern(const PanelState& st) {
    const Plaetze& p = PlaetzeVon();
    std::wstring z;
    z.reserve(kAttributAnzahl);
    for (size_t i = 0; i < kAttributAnzahl; ++i) {
        const std::wstring& w = p.Attribut[i].Wert(st);
        z += IstZeichen(w, L'1') ? L'1' : IstZeichen(w, L'2') ? L'2' : L'0';
    }
    return z;
}

// A bound is read only while its box is ticked.
const std::wstring& GrenzText(const PanelState& st, const Grenze& g) {
    // Static, because the function returns a reference and an unticked bound needs an empty text
    // to refer to.
    static const std::wstring keiner;
    const Plaetze& p = PlaetzeVon();
    const size_t i = static_cast<size_t>(&g - kGrenzen);
    return p.Haken[i].Gehakt(st) ? p.Feld[i].Wert(st) : keiner;
}

ArgRow Feld(std::wstring name, std::wstring label, const wchar_t* seite) {
    ArgRow row = TextFeld(std::move(name), std::move(label), Schreibregel::Umschlossen);
    row.Seite = seite;
    row.Breite = 360;
    return row;
}

ArgRow Groesse(const wchar_t* name, const wchar_t* label) {
    ArgRow row = RohFeld(name, label);
    row.Lesen = Leseregel::Entklammern;
    row.Tasten = Tastensatz::Ganzzahl;
    row.Seite = L"tabsGroesse";
    // An empty size is written as 0, so the argument keeps its place in the line with a number in
    // it.
    row.Schreiber = [](const std::wstring& wert, const PanelState&, const PanelHost&) {
        return wert.empty() ? std::wstring(L"0") : wert;
    };
    return row;
}

ArgRow Einheit(const wchar_t* name) {
    ArgRow row = Auswahl(name, L"Einheit", {Kw(L"Bytes"), Kw(L"KB"), Kw(L"MB"), Kw(L"GB")});
    row.Seite = L"tabsGroesse";
    row.Neben = false;
    // An empty unit is written as Bytes, which goes with the 0 of an empty size.
    row.Schreiber = [](const std::wstring& wert, const PanelState&, const PanelHost&) {
        return wert.empty() ? Kw(L"Bytes") : wert;
    };
    return row;
}

// Lists the box for each argument by position. NachLesen relies on the bounds starting at 6 and on
// the empty name being at 22: six boxes, twelve bounds and four size boxes come before it. An
// insertion ahead of either has to be matched there.
std::vector<std::wstring> Folge() {
    std::vector<std::wstring> f = {L"cmbxFileName", L"cmbxLocation", L"chbxSubfolders",
                                   L"cmbxPhrase",   L"chbxWholeWord", L"chbxCaseSenstitive"};
    for (const Grenze& g : kGrenzen) f.push_back(Cmbx(g));
    f.insert(f.end(), {L"cmbxSizeMin", L"cmbxSizeMinUnit", L"cmbxSizeMax", L"cmbxSizeMaxUnit", L"", L"cmbxFilter",
                       L"cmbxAbbruchTreffer", L"cmbxErgebnis"});
    return f;
}

PanelBeschreibung DateiSuchenBauen() {
    PanelBeschreibung s;
    s.Befehl = L"Datei_Suchen";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    s.Seitensteuerungen = {{kSeiten,
                            {{L"tabsName", L"Name und Verzeichnis"},
                             {L"tabsDatum", L"Datum und Zeit"},
                             {L"tabsGroesse", L"Gr\u00F6\u00DFe und Attribute"},
                             {L"tabsFilter", L"Filter"},
                             {L"tabsErgebnis", L"Ergebnis"}}},
                           {kDatumSeiten,
                            {{L"tabsErstellt", L"Erstellt"},
                             {L"tabsGeaendert", L"Ge\u00E4ndert"},
                             {L"tabsZugegriffen", L"Zugegriffen"}},
                            L"tabsDatum"}};
    ArgRow unter = Flagge(L"chbxSubfolders", L"Unterverzeichnisse durchsuchen");
    unter.Vorgabe = L"1";
    unter.Seite = L"tabsName";
    ArgRow ganz = Flagge(L"chbxWholeWord", L"Nur ganze W\u00F6rter");
    ganz.Seite = L"tabsName";
    ArgRow gross = Flagge(L"chbxCaseSenstitive", L"Gro\u00DF-/Kleinschreibung");
    gross.Seite = L"tabsName";
    s.Zeilen = {
        Feld(L"cmbxFileName",
             L"Name (mehrere Namen durch Semikolon trennen, und/oder pro Zeile in einer Variable)", L"tabsName"),
        Feld(L"cmbxLocation",
             L"Ort (mehrere Orte durch Semikolon trennen, und/oder pro Zeile in einer Variable)", L"tabsName"),
        unter,
        Feld(L"cmbxPhrase", L"Enthaltener Text", L"tabsName"),
        ganz,
        gross,
    };
    for (const wchar_t* seite : {L"tabsErstellt", L"tabsGeaendert", L"tabsZugegriffen"}) {
        for (const Grenze& g : kGrenzen) {
            // Made into a std::wstring so that the texts are compared and not the addresses of the
            // literals.
            if (std::wstring(g.seite) != seite) continue;
            s.Zeilen.push_back({.Name = Chbx(g), .Beschriftung = g.label, .Art = Steuerung::Haken,
                                .Seite = g.seite, .Breite = 120});
            ArgRow feld = RohFeld(Cmbx(g), L"");
            feld.Seite = g.seite;
            feld.Neben = true;
            feld.Breite = 160;
            feld.Lesen = Leseregel::Entklammern;
            // Capturing g by reference is sound because it refers to an element of the static
            // table, not to a loop variable that ends with the loop.
            feld.Schreiber = [&g](const std::wstring&, const PanelState& st, const PanelHost& host) {
                // The text is taken through GrenzText, so an unticked bound counts as empty and is
                // written as "‹›" even if its box still holds something.
                const std::wstring& t = GrenzText(st, g);
                // Text that is neither a date or time nor a variable is written as it stands;
                // reporting it is the job of the checks below.
                return GrenzeSchreiben(t, g.datum, host).value_or(t);
            };
            s.Zeilen.push_back(feld);
        }
        // seite + 4 skips the four letters "tabs": "tabsErstellt" gives the name
        // "lablBeispielDatumErstellt". The row has to be in the list before its page can be set
        // through back().
        s.Zeilen.push_back(Hinweis(std::wstring(L"lablBeispielDatum") + (seite + 4), L"Beispiel:   15.07.2008", 200));
        s.Zeilen.back().Seite = seite;
        s.Zeilen.push_back(Hinweis(std::wstring(L"lablBeispielZeit") + (seite + 4), L"Beispiel:   13:26:03", 200));
        s.Zeilen.back().Seite = seite;
    }
    s.Zeilen.push_back(Groesse(L"cmbxSizeMin", L"Mindestens"));
    s.Zeilen.push_back(Einheit(L"cmbxSizeMinUnit"));
    s.Zeilen.push_back(Groesse(L"cmbxSizeMax", L"Maximal"));
    s.Zeilen.push_back(Einheit(L"cmbxSizeMaxUnit"));
    s.Zeilen.push_back(Hinweis(L"lablAttribute", L" Attribute ", 200));
    s.Zeilen.back().Seite = L"tabsGroesse";
    for (const auto& [name, caption] : kAttribute) {
        const std::wstring n = name;
        const bool aus = n == L"chbxSystem" || n == L"chbxHidden" || n == L"chbxDirectory";
        s.Zeilen.push_back({.Name = n,
                            .Beschriftung = caption,
                            .Art = Steuerung::Haken,
                            .Vorgabe = aus ? L"" : L"2",
                            .Seite = L"tabsGroesse",
                            .Breite = 180,
                            .DreiStufen = true});
    }
    s.Zeilen.push_back(Feld(
        L"cmbxFilter", L"Filter (mehrere Filter durch Semikolon trennen, und/oder pro Zeile in einer Variable)",
        L"tabsFilter"));
    for (const wchar_t* t :
         {L"F\u00FCgen Sie ein \"Gr\u00F6\u00DFer Zeichen\" (>) vor dem Filter ein, um ihn als einschlie\u00DFenden Filter zu kennzeichnen.",
          L"Standardm\u00E4\u00DFig sind alle Filter ausschlie\u00DFende Filter (Treffer werden nicht ins Ergebnis aufgenommen). ",
          L"Filter beziehen sich immer auf den vollst\u00E4ndige Pfad der Datei, nicht nur auf den Dateinamen!"}) {
        // The current row count makes the names distinct, as it grows with each hint. With 57 rows
        // ahead of them the three hints end in 57, 58 and 59, so a row added earlier changes these
        // names.
        s.Zeilen.push_back(Hinweis(L"lablFilterHinweis" + std::to_wstring(s.Zeilen.size()), t));
        s.Zeilen.back().Seite = L"tabsFilter";
    }
    ArgRow abbruch = RohFeld(L"cmbxAbbruchTreffer", L"Abbruch nach X Treffern");
    abbruch.Seite = L"tabsErgebnis";
    abbruch.MitVariablen = false;
    abbruch.Lesen = Leseregel::Entklammern;
    // Text that is no whole number is replaced by 0 without a message, since no check covers this
    // box. That includes the name of a variable, and MitVariablen is off accordingly.
    abbruch.Schreiber = [](const std::wstring& wert, const PanelState&, const PanelHost&) {
        return common::IstGanzzahl(wert) ? wert : std::wstring(L"0");
    };
    s.Zeilen.push_back(abbruch);
    ArgRow ergebnis = Auswahl(L"cmbxErgebnis", L"Ergebnis");
    ergebnis.Seite = L"tabsErgebnis";
    s.Zeilen.push_back(ergebnis);
    NurVorhandeneLesen(s);

    s.Argumente = [](const PanelState& st) {
        // The rows once, each argument by its row; the attributes' digits in their place.
        static const std::vector<ArgQuelle> vorlage = [] {
            std::vector<ArgQuelle> q;
            for (const std::wstring& n : Folge())
                q.push_back(n.empty() ? ArgQuelle{} : ArgQuelle{{}, {}, DateiSuchenBeschreibung().Zeile(n)});
            return q;
        }();
        // Works on a copy, as the digits depend on this state and must not stay behind in the
        // shared template.
        std::vector<ArgQuelle> q = vorlage;
        for (ArgQuelle& a : q)
            if (!a.Row) a.Fest = AttributZiffern(st);
        return q;
    };
    s.LeseFolge = [](const common::TStringArray&) -> const std::vector<std::wstring>& {
        static const std::vector<std::wstring> folge = Folge();
        return folge;
    };
    s.NachLesen = [](PanelState& st, const common::TStringArray& a) {
        const Plaetze& p = PlaetzeVon();
        // Unchecked, checked, grayed.
        static const std::wstring kWerte[3] = {L"", L"1", L"2"};
        // A line holds no check box for a bound, so the tick follows from the text already read
        // into the box: "‹›" is read as empty and unticks it, a date ticks it. A bound whose
        // argument is absent from a shorter line keeps its tick as it was.
        for (size_t i = 0; i < kGrenzenAnzahl; ++i)
            if (6 + i < a.size()) p.Haken[i].Setzen(st, kWerte[p.Feld[i].Wert(st).empty() ? 0 : 1]);
        // Argument 22 holds the digits. With fewer than fifteen characters no attribute is
        // touched, which also keeps the index below in range; characters after the fifteenth are
        // ignored.
        if (a.size() > 22 && a[22].size() >= 15)
            for (size_t i = 0; i < kAttributAnzahl; ++i) {
                // One digit each: "0" unchecked, "1" checked, anything else grayed.
                const wchar_t z = a[22][i];
                p.Attribut[i].Setzen(st, kWerte[z == L'1' ? 1 : z == L'0' ? 0 : 2]);
            }
    };
    s.Pruefungen = {
        MussWert(L"cmbxLocation", L"Sie m\u00FCssen einen Ort (Verzeichnis) angeben, in dem gesucht werden soll."),
        MussWert(L"cmbxErgebnis", L"Sie m\u00FCssen eine Variable f\u00FCr das Suchergebnis w\u00E4hlen."),
    };
    // Goes through the table twice, so the six date checks stand in the list before the six time
    // checks.
    for (bool datum : {true, false})
        for (const Grenze& g : kGrenzen) {
            if (g.datum != datum) continue;
            // Unticked bounds pass, because GrenzText gives an empty text for them and
            // GrenzeGueltig accepts that.
            s.Pruefungen.push_back({[&g](const PanelState& st, const BauKontext& k) {
                                        return !GrenzeGueltig(GrenzText(st, g), g.datum, k.Host);
                                    },
                                    std::wstring(L"Geben Sie ") + g.wort + L" an (Beispiel: " +
                                        (datum ? L"12.03.2008" : L"13:26:03") + L")."});
        }
    return s;
}

}  // namespace

namespace {

// What a bound's text stands for: a date or a time of day (read from a date, optionally followed
// by a time; or a time, optionally after a date), or nothing when it is neither.
struct GrenzWert {
    // At most one of the two is set, the one that was asked for; neither means the text was not
    // valid.
    std::optional<common::Kalenderdatum> Datum;
    std::optional<common::Tageszeit> Zeit;
};
// Splits at the first blank after trimming. "12.03.2008 13:26:03" yields the date if datum is true
// and the time if it is false, whereas "12.03.2008 abc" yields nothing either way.
GrenzWert GrenzeLesen(std::wstring_view text, bool datum) {
    const std::wstring_view t = common::TrimmenAnsicht(text);
    const size_t blank = t.find(L' ');
    // Without a blank, find returns npos and substr takes the whole text, so vorne then holds
    // everything.
    const std::wstring_view vorne = t.substr(0, blank);
    const std::wstring_view hinten =
        blank == std::wstring_view::npos ? std::wstring_view() : common::TrimmenAnsicht(t.substr(blank + 1));
    GrenzWert w;
    if (datum) {
        w.Datum = common::DatumLesen(vorne);
        // The part after the date is not kept, but it must be a valid time, or the date is
        // rejected with it.
        if (w.Datum && !hinten.empty() && !common::UhrzeitLesen(hinten)) w.Datum.reset();
    } else if (hinten.empty()) {
        w.Zeit = common::UhrzeitLesen(vorne);
    } else if (common::DatumLesen(vorne)) {
        // Once there is a second part, the first must be a date; a time followed by more text is
        // refused.
        w.Zeit = common::UhrzeitLesen(hinten);
    }
    return w;
}

// The check of a bound: empty, a variable, or a date or time as GrenzeSchreiben writes it.
bool GrenzeGueltig(const std::wstring& text, bool datum, const PanelHost& host) {
    if (text.empty() || host.IstVariable(text)) return true;
    const GrenzWert w = GrenzeLesen(text, datum);
    return datum ? w.Datum.has_value() : w.Zeit.has_value();
}

}  // namespace

// Gives the argument text for a bound: "‹›" when empty, a variable unchanged, otherwise the date
// or time in its normal form. nullopt means the text is neither, and leaves it to the caller what
// to write.
std::optional<std::wstring> GrenzeSchreiben(const std::wstring& text, bool datum, const PanelHost& host) {
    if (text.empty()) return L"\u2039\u203A";
    if (host.IstVariable(text)) return text;
    const GrenzWert w = GrenzeLesen(text, datum);
    if (datum ? !w.Datum : !w.Zeit) return std::nullopt;
    // Written anew from the parsed value, so spacing is evened out and the part that was not asked
    // for is dropped: a date bound given as "12.03.2008 13:26:03" loses its time.
    return Umschlossen(datum ? common::DatumText(*w.Datum) : common::UhrzeitText(*w.Zeit));
}

// Built on the first call and kept until the program ends, which the row pointers and places taken
// from it rely on. The builder's lambdas may call this because they run later; the builder itself
// must not.
const PanelBeschreibung& DateiSuchenBeschreibung() {
    static const PanelBeschreibung beschreibung = DateiSuchenBauen();
    return beschreibung;
}

namespace {

const Plaetze& PlaetzeVon() {
    static const Plaetze plaetze = [] {
        const PanelBeschreibung& b = DateiSuchenBeschreibung();
        Plaetze p;
        for (size_t i = 0; i < kGrenzenAnzahl; ++i) {
            // The index has to match kGrenzen, since GrenzText and NachLesen use the same number
            // for the bound and for its places.
            p.Feld[i] = b.PlatzFuer(Cmbx(kGrenzen[i]));
            p.Haken[i] = b.PlatzFuer(Chbx(kGrenzen[i]));
        }
        for (size_t i = 0; i < kAttributAnzahl; ++i) p.Attribut[i] = b.PlatzFuer(kAttribute[i].first);
        return p;
    }();
    return plaetze;
}

}  // namespace

}  // namespace tx::panels
