/*
 * Builds the two panels that describe a window by 28 criteria from one table. Bauen makes the
 * rows, the functions that write and read a line's arguments, and the checks; `pause` chooses
 * between search and wait. Argumente packs the two check boxes of every criterion into two bit
 * masks, LeseFolge names the control for each argument, and NachLesen unpacks the masks into the
 * boxes. The table's order ties these together, since it fixes both the argument places and the
 * mask bits. The closures fetch the finished descriptions when first run, so they must not run
 * while Bauen is still building.
 */
#include <array>

#include "common/befehlszeile.h"
#include "common/zahlen.h"
#include "panels/beschreibung/panel_argumente.h"
#include "panels/fenster/panel_fenster.h"
#include "panels/fenster/steuerungsnamen.h"

namespace tx::panels {

namespace {

using K = KriteriumArt;

// clang-format off
const Kriterium kKriterien[28] = {
    {L"Handle",         L"cmbxHandle",         L"Handle",         K::Zahl},
    {L"Titel",          L"cmbxTitel",          L"Titel",          K::Text},
    {L"Klasse",         L"cmbxKlasse",         L"Klasse",         K::Text},
    {L"Index",          L"cmbxIndex",          L"Index",          K::Zahl},
    {L"Parent",         L"cmbxParent",         L"Parent",         K::Zahl},
    {L"ParentTitel",    L"cmbxParentTitel",    L"ParentTitel",    K::Text},
    {L"ParentKlasse",   L"cmbxParentKlasse",   L"ParentKlasse",   K::Text},
    {L"ParentIndex",    L"cmbxParentIndex",    L"ParentIndex",    K::Zahl},
    {L"X",              L"cmbxX",              L"X",              K::Zahl},
    {L"Y",              L"cmbxY",              L"Y",              K::Zahl},
    {L"Breite",         L"cmbxBreite",         L"Breite",         K::Zahl},
    {L"H\u00F6he",           L"cmbxHoehe",          L"Hoehe",          K::Zahl},
    {L"Screen X",       L"cmbxScreenX",        L"ScreenX",        K::Zahl},
    {L"Screen Y",       L"cmbxScreenY",        L"ScreenY",        K::Zahl},
    {L"Style",          L"cmbxStyle",          L"Style",          K::Zahl},
    {L"ExtendedStyle",  L"cmbxExStyle",        L"ExtendedStyle",  K::Zahl},
    {L"Freigeschaltet", L"cmbxEnabled",        L"Freigeschaltet", K::JaNein},
    {L"Sichtbar",       L"cmbxSichtbar",       L"Sichtbar",       K::JaNein},
    {L"Checked",        L"cmbxChecked",        L"Checked",        K::JaNein},
    {L"ItemIndex",      L"cmbxItemIndex",      L"ItemIndex",      K::Zahl},
    {L"ItemsCount",     L"cmbxItemsCount",     L"ItemsCount",     K::Zahl},
    {L"Items",          L"cmbxItems",          L"Items",          K::Text},
    {L"Farbe",          L"cmbxFarbe",          L"Farbe",          K::Zahl},
    {L"EingabeFokus",   L"cmbxEingabeFokus",   L"EingabeFokus",   K::JaNein},
    {L"ImVordergrund",  L"cmbxImVordergrund",  L"ImVordergrund",  K::JaNein},
    {L"ProzessID",      L"cmbxProzessID",      L"ProzessID",      K::Zahl},
    {L"ExeName",        L"cmbxExeName",        L"ExeName",        K::Text},
    {L"Fenstergr\u00F6\u00DFe",   L"cmbxFensterGroesse", L"FensterGroesse", K::Groesse},
};
// clang-format on

const std::wstring kLeerWort = L"\u00ABleer\u00BB";
// These two names serve both as row names and as keys for PlatzFuer and LeseFolge, so a row and
// its lookups cannot drift apart.
constexpr wchar_t kEreignis[] = L"cmbxEreignis";
constexpr wchar_t kTimeOut[] = L"editTimeOut";

// What the shared list filler offers before the variables.
std::vector<std::wstring> Angebot(KriteriumArt art) {
    // Every kind starts with the empty text, which the integer checks accept and AlsTextParameter
    // writes unchanged. Text also offers «leer», which AlsTextParameter leaves without brackets
    // too.
    switch (art) {
        case K::Text: return {L"", kLeerWort};
        case K::Zahl: return {L""};
        case K::JaNein: return {L"", Kw(L"Ja"), Kw(L"Nein")};
        case K::Groesse: return {L"", Kw(L"Minimiert"), Kw(L"Normal"), Kw(L"Maximiert")};
    }
    // Reached only by a value outside the enumeration, as the switch returns for all four kinds.
    return {L""};
}

// The list is built on the first call and kept, so the returned reference stays valid. Its order
// is the order of the entries handed to the event row.
const std::vector<std::wstring>& Ereignisse() {
    static const std::vector<std::wstring> liste = [] {
        std::vector<std::wstring> l;
        for (const wchar_t* w : {L"Create",
                                 L"Close",
                                 L"Destroy",
                                 L"Show",
                                 L"Hide",
                                 L"Activate",
                                 L"ActivateByMouse",
                                 L"Deactivate",
                                 L"SetFocus",
                                 L"KillFocus",
                                 L"Enable",
                                 L"Disable",
                                 L"Move",
                                 L"Size",
                                 L"SetFont",
                                 L"SetText",
                                 L"Paint",
                                 L"HScroll_LeftBy1Unit",
                                 L"HScroll_RightBy1Unit",
                                 L"HScroll_LeftByWidth",
                                 L"HScroll_RightByWidth",
                                 L"HScroll_UpperLeft",
                                 L"HScroll_LowerRight",
                                 L"HScroll_Dragging",
                                 L"HScroll_StopDragging",
                                 L"HScroll_EndScroll",
                                 L"VScroll_LineUp",
                                 L"VScroll_LineDown",
                                 L"VScroll_PageUp",
                                 L"VScroll_PageDown",
                                 L"VScroll_UpperLeft",
                                 L"VScroll_LowerRight",
                                 L"VScroll_Dragging",
                                 L"VScroll_StopDragging",
                                 L"VScroll_EndScroll",
                                 L"KeyDown",
                                 L"KeyUp",
                                 L"SysKeyDown",
                                 L"SysKeyUp",
                                 L"MouseMove",
                                 L"LeftMouseDown",
                                 L"LeftMouseUp",
                                 L"LeftMouseDoubleKlick",
                                 L"MiddleMouseDown",
                                 L"MiddleMouseUp",
                                 L"MiddleMouseDoubleKlick",
                                 L"RightMouseDown",
                                 L"RightMouseUp",
                                 L"RightMouseDoubleKlick",
                                 L"MouseWheelDown",
                                 L"MouseWheelUp",
                                 L"DropFiles",
                                 L"Cut",
                                 L"Copy",
                                 L"Paste",
                                 L"Clear",
                                 L"Undo"})
            l.push_back(Kw(w));
        return l;
    }();
    return liste;
}

// The values the criteria panels reach on every line they build or read, by their places: the
// criteria, their two check boxes each, the result, the event and the time-out.
struct Plaetze {
    std::array<WertPlatz, 28> Wert, GrossKlein, Genau;
    WertPlatz Ergebnis, Ereignis, TimeOut;
    // Looks every name up once, so that writing, reading and checking a line need no search by
    // name. The description must already hold its rows. The search panel has no event row;
    // accordingly Ereignis is read only by the check that Bauen adds for the wait panel.
    explicit Plaetze(const PanelBeschreibung& b)
        : Ergebnis(b.PlatzFuer(kErgebnis)), Ereignis(b.PlatzFuer(kEreignis)), TimeOut(b.PlatzFuer(kTimeOut)) {
        // Index i means the same criterion in all three arrays and in kKriterien, and it is also
        // the bit number in the masks.
        for (size_t i = 0; i < 28; ++i) {
            Wert[i] = b.PlatzFuer(kKriterien[i].Name);
            GrossKlein[i] = b.PlatzFuer(GrossKleinName(kKriterien[i]));
            Genau[i] = b.PlatzFuer(GenauName(kKriterien[i]));
        }
    }
};

// Keeps one set of places per panel, because the same control can stand at a different place in
// each: the wait panel has the event row in front. Each set is made when first asked for and
// fetches its description then, so a call from inside Bauen would enter the initialisation of that
// description a second time.
const Plaetze& PlaetzeVon(bool pause) {
    if (pause) {
        static const Plaetze warten(PauseFensterEreignisBeschreibung());
        return warten;
    }
    static const Plaetze suchen(FensterSuchenDetailsBeschreibung());
    return suchen;
}

// A mask of the checked boxes of one kind.
std::wstring Maske(const PanelState& st, const std::array<WertPlatz, 28>& kaesten) {
    // Bit i stands for criterion i. With the boxes of Handle (bit 0) and Klasse (bit 2) checked
    // the sum is 1 + 4 = 5, written as "«5»". All 28 boxes give 268435455, so nine digits and the
    // two marks fit the buffer easily.
    std::int64_t summe = 0;
    for (size_t i = 0; i < 28; ++i)
        if (kaesten[i].Gehakt(st)) summe += std::int64_t{1} << i;
    // "«" + the sum + "»", written in one piece.
    wchar_t ziffern[24];
    // The text is filled from the end, because the division yields the last digit first; n is the
    // index of the first character written so far.
    size_t n = std::size(ziffern);
    ziffern[--n] = L'\u00BB';
    // The loop runs its body before testing, so that no checked box still gives a digit: "«0»" and
    // not "«»".
    do {
        ziffern[--n] = static_cast<wchar_t>(L'0' + summe % 10);
        summe /= 10;
    } while (summe > 0);
    ziffern[--n] = L'\u00AB';
    return std::wstring(ziffern + n, std::size(ziffern) - n);
}

// Puts the rows in display order and attaches closures that hold only `pause` or an index, by
// value, and so stay valid when the description is returned. Argumente, LeseFolge and NachLesen
// each encode the argument order of the line; a new or moved argument has to be changed in all
// three.
PanelBeschreibung Bauen(bool pause) {
    PanelBeschreibung s;
    s.Befehl = pause ? L"Pause_FensterEreignis" : L"Fenster_Suchen_Details";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    s.Zeilen.push_back(
        {.Name = L"lablInfo",
         .Beschriftung =
             pause
                 ? L"Es wird pausiert, bis ein Fenster mit den folgenden Eigenschaften das ausgew\u00E4hlte Ereignis "
                   L"ausl\u00F6st. W\u00E4hlen Sie eine Kombination von Eigenschaften, die nur das gesuchte Fenster "
                   L"aufweist. "
                   L"Die Daten des gefundenen Fensters werden in einer Variablen gespeichert."
                 : L"Es wird das Fenster mit den folgenden Eigenschaften gesucht. W\u00E4hlen Sie eine Kombination von "
                   L"Eigenschaften, die nur das gesuchte Fenster aufweist. Die Daten des gefundenen Fensters werden "
                   L"in einer Variablen gespeichert.",
         .Art = Steuerung::Fest,
         .Breite = 600});
    // The event is also the first argument of the wait line, which moves the criteria and
    // everything after them one place further than in the search line.
    if (pause)
        s.Zeilen.push_back({.Name = kEreignis,
                            .Beschriftung = L"Ereignis",
                            .Art = Steuerung::Auswahlliste,
                            .Eintraege = Ereignisse(),
                            .MitVariablen = false,
                            .Lesen = Leseregel::Auswaehlen});
    for (const Kriterium& k : kKriterien) {
        // The reading rule has to match the way the value is written: Text goes out through
        // AlsTextParameter, which may add brackets, so it is read with Entklammern, while numbers
        // and sizes are taken unchanged.
        ArgRow r{.Name = k.Name,
                 .Beschriftung = k.Label,
                 .Art = k.Art == K::JaNein ? Steuerung::Auswahlliste : Steuerung::Kombibox,
                 .Eintraege = Angebot(k.Art),
                 .Lesen = k.Art == K::Text     ? Leseregel::Entklammern
                          : k.Art == K::JaNein ? Leseregel::Auswaehlen
                                               : Leseregel::Unveraendert,
                 .LabelName = std::wstring(L"labl") + k.Stamm,
                 .Breite = 230};
        // Needed for the comparison below: the key set Koordinate goes to the numbers, the size
        // and three of the yes/no criteria, but not to the two named there, so the kind alone
        // cannot decide it.
        const std::wstring name = k.Name;
        if (k.Art == K::Text)
            r.Schreiber = [](const std::wstring& wert, const PanelState&, const PanelHost& host) {
                return AlsTextParameter(wert, host);
            };
        else if (name != L"cmbxEingabeFokus" && name != L"cmbxImVordergrund")
            r.Tasten = Tastensatz::Koordinate;
        s.Zeilen.push_back(std::move(r));
        s.Zeilen.push_back(Flagge(GrossKleinName(k), L"Gro\u00DF-/Klein", 92, true));
        s.Zeilen.push_back(Flagge(GenauName(k), L"genau", 64, true));
    }
    s.Zeilen.push_back({.Name = kErgebnis,
                        .Beschriftung = L"Ergebnis speichern in:",
                        .Art = Steuerung::Auswahlliste,
                        .Eintraege = {L""},
                        .Lesen = Leseregel::Auswaehlen});
    if (!pause) s.Zeilen.push_back(Flagge(L"chbxWiederholung", L"Wiederholen bis Erfolg", 0));
    s.Zeilen.push_back({.Name = kTimeOut, .Beschriftung = L"TimeOut (Sek)", .Art = Steuerung::Eingabe, .Breite = 80});
    if (!pause) s.Zeilen.push_back(Flagge(L"chbxAlleFenster", L"Trefferliste", 0));

    // Copies a prepared list of sources and fills in the three arguments that are computed from
    // the state. Both lists are made on the first call for either panel, so that call also builds
    // both descriptions if they do not exist yet.
    s.Argumente = [pause](const PanelState& st) {
        const Plaetze& p = PlaetzeVon(pause);
        // The rows by themselves, looked up once per panel kind; the masks and the time-out after
        // the result, at fixed places.
        static const std::vector<ArgQuelle> vorlagen[2] = {
            [] {
                // Places in the search line: criteria 0 to 27, result 28, masks 29 and 30,
                // repetition 31, time-out 32, hit list 33. The empty sources hold the places of
                // the masks and the time-out.
                const PanelBeschreibung& b = FensterSuchenDetailsBeschreibung();
                std::vector<ArgQuelle> q;
                for (const Kriterium& k : kKriterien) q.push_back({{}, {}, b.Zeile(k.Name)});
                q.insert(q.end(), {{{}, {}, b.Zeile(kErgebnis)}, {}, {}, {{}, {}, b.Zeile(L"chbxWiederholung")}, {},
                                   {{}, {}, b.Zeile(L"chbxAlleFenster")}});
                return q;
            }(),
            [] {
                // Places in the wait line: event 0, criteria 1 to 28, result 29, masks 30 and 31,
                // time-out 32.
                const PanelBeschreibung& b = PauseFensterEreignisBeschreibung();
                std::vector<ArgQuelle> q = {{{}, {}, b.Zeile(kEreignis)}};
                for (const Kriterium& k : kKriterien) q.push_back({{}, {}, b.Zeile(k.Name)});
                q.insert(q.end(), {{{}, {}, b.Zeile(kErgebnis)}, {}, {}, {}});
                return q;
            }()};
        // A copy, because the prepared lists are shared by all calls and must keep their empty
        // places.
        std::vector<ArgQuelle> q = vorlagen[pause ? 1 : 0];
        // The place of the first mask, directly after the result; the second mask follows it.
        const size_t erste = pause ? 30 : 29;
        q[erste].Fest = Maske(st, p.GrossKlein);
        q[erste + 1].Fest = Maske(st, p.Genau);
        // In the search line the repetition flag stands between the masks and the time-out, hence
        // one place more: 29 + 3 and 30 + 2 both give 32. A time-out text that yields no integer
        // is written as 0.
        q[pause ? erste + 2 : erste + 3].Fest = std::to_wstring(common::GanzzahlLesen(p.TimeOut.Wert(st)).value_or(0));
        return q;
    };
    // The names follow the same places as Argumente. The two empty names keep the places of the
    // masks, which belong to no single control and are unpacked by NachLesen; dropping them would
    // shift the time-out and the flags behind them. The lists are static because a reference is
    // returned.
    s.LeseFolge = [pause](const common::TStringArray&) -> const std::vector<std::wstring>& {
        static const std::vector<std::wstring> folgen[2] = {
            [] {
                std::vector<std::wstring> f;
                for (const Kriterium& k : kKriterien) f.push_back(k.Name);
                f.insert(f.end(), {kErgebnis, L"", L"", L"chbxWiederholung", kTimeOut, L"chbxAlleFenster"});
                return f;
            }(),
            [] {
                std::vector<std::wstring> f = {kEreignis};
                for (const Kriterium& k : kKriterien) f.push_back(k.Name);
                f.insert(f.end(), {kErgebnis, L"", L"", kTimeOut});
                return f;
            }()};
        return folgen[pause ? 1 : 0];
    };
    // The reverse of Maske: each box is set from its bit, so boxes whose bit is missing are
    // unchecked as well and nothing remains from an earlier state.
    s.NachLesen = [pause](PanelState& st, const common::TStringArray& a) {
        const size_t erste = pause ? 30 : 29;
        // A line too short to have the argument counts as mask 0, which clears all boxes of that
        // kind instead of reading past the end.
        const auto maske = [&a](size_t i) { return i < a.size() ? common::MaskeAusText(a[i]) : 0; };
        const std::int32_t gross = maske(erste), genau = maske(erste + 1);
        const Plaetze& p = PlaetzeVon(pause);
        for (size_t i = 0; i < 28; ++i) {
            const std::int64_t bit = std::int64_t{1} << i;
            p.GrossKlein[i].Haken(st, common::FlagEnthalten(bit, gross));
            p.Genau[i].Haken(st, common::FlagEnthalten(bit, genau));
        }
    };
    // A check returns true when its message applies, that is, when the input is not acceptable.
    if (pause)
        s.Pruefungen.push_back(
            {[](const PanelState& st, const BauKontext&) { return PlaetzeVon(true).Ereignis.Wert(st).empty(); },
             L"Sie m\u00FCssen ein Ereignis w\u00E4hlen, auf dessen Eintreten gewartet werden soll."});
    s.Pruefungen.push_back(
        {[pause](const PanelState& st, const BauKontext& k) {
             return !k.Host.IstVariable(PlaetzeVon(pause).Ergebnis.Wert(st));
         },
         L"Sie m\u00FCssen eine Variable w\u00E4hlen, in der das Suchergebnis gespeichert werden soll."});
    // Only the number criteria are checked. An empty box, an integer and the name of a variable
    // pass; "12a" is reported unless a variable has that name. The label is put into the message,
    // so it names the box as the user sees it.
    for (size_t i = 0; i < 28; ++i) {
        const Kriterium& k = kKriterien[i];
        if (k.Art != K::Zahl) continue;
        s.Pruefungen.push_back({[i, pause](const PanelState& st, const BauKontext& b) {
                                    const std::wstring& w = PlaetzeVon(pause).Wert[i].Wert(st);
                                    return !w.empty() && !common::IstGanzzahl(w) && !b.Host.IstVariable(w);
                                },
                                std::wstring(k.Label) + L" muss als Integer (Ganzzahl) angegeben werden."});
    }
    return s;
}

}  // namespace

const Kriterium (&Kriterien())[28] { return kKriterien; }

// Built from Stamm and not from the combo box's name, as the two can differ: ExtendedStyle has the
// combo box cmbxExStyle but the check boxes chbxExtendedStyleGrossKlein and
// chbxExtendedStyleGenau.
std::wstring GrossKleinName(const Kriterium& k) { return std::wstring(L"chbx") + k.Stamm + L"GrossKlein"; }
std::wstring GenauName(const Kriterium& k) { return std::wstring(L"chbx") + k.Stamm + L"Genau"; }

// The variable test comes before the bracketing, so a text that equals a variable's name is
// written as that variable. The typed word leer without its marks is ordinary text and becomes
// "‹leer›", which keeps it apart from "«leer»".
std::wstring AlsTextParameter(const std::wstring& wert, const PanelHost& host) {
    if (wert.empty() || wert == kLeerWort || host.IstVariable(wert)) return wert;
    return Umschlossen(wert);
}

// Built on the first call and kept for the rest of the program, so callers may hold the reference,
// as the places and sources above rely on.
const PanelBeschreibung& FensterSuchenDetailsBeschreibung() {
    static const PanelBeschreibung b = Bauen(false);
    return b;
}
const PanelBeschreibung& PauseFensterEreignisBeschreibung() {
    static const PanelBeschreibung b = Bauen(true);
    return b;
}

}  // namespace tx::panels
