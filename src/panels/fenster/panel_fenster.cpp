/*
 * Describes the panels for finding, querying, changing, closing and scrolling windows, for sending
 * them messages, and for the colour test and the screenshot. Small helpers build the recurring
 * kinds of rows and tests, and one builder per command assembles them into a description. Where
 * arguments depend on each other, the builder adds functions that arrange them for writing, read
 * them back, and show, caption or enable controls to match. These functions work only on the panel
 * state they are given, so what they read must already have been stored there. The public
 * functions at the end each keep one finished description.
 */
#include "panels/fenster/panel_fenster.h"

#include <cstdint>

#include "common/zahlen.h"
#include "panels/beschreibung/panel_argumente.h"
#include "panels/fenster/steuerungsnamen.h"

namespace tx::panels {

namespace {

using common::IstGanzzahl;

bool IstLeer(const PanelState& st, const wchar_t* name) { return st.Wert(name).empty(); }

// A pick list of the macro's variables (after the given keywords).
ArgRow Liste(const wchar_t* name, const wchar_t* label, std::vector<std::wstring> eintraege = {},
             const wchar_t* labelName = L"") {
    return {.Name = name,
            .Beschriftung = label,
            .Art = Steuerung::Auswahlliste,
            .Eintraege = std::move(eintraege),
            .Lesen = Leseregel::Auswaehlen,
            .LabelName = labelName};
}

// An editable box whose value loses its leading zeros unless it is a variable.
ArgRow Zahlbox(const wchar_t* name, const wchar_t* label, Tastensatz tasten = Tastensatz::Alle) {
    // The key set only differs where a caller passes one; the integer tests in the checks are
    // needed all the same, because a box without that argument takes every key.
    return {.Name = name,
            .Beschriftung = label,
            .Art = Steuerung::Kombibox,
            .Schreiben = Schreibregel::GanzzahlOhneNullen,
            .Lesen = Leseregel::Entklammern,
            .Tasten = tasten};
}

ArgRow Hinweis(const wchar_t* name, const wchar_t* text) {
    return {.Name = name, .Beschriftung = text, .Art = Steuerung::Fest, .Breite = 600};
}

using Test = bool (*)(const PanelState&, const BauKontext&);

// The value of the control is no declared variable.
template <const wchar_t* Name>
bool KeineVariable(const PanelState& st, const BauKontext& k) {
    // The name is a template argument so that each use is a plain function that fits into a list
    // of checks without a capture.
    return !k.Host.IstVariable(st.Wert(Name));
}
// The value is neither a variable nor an integer (the empty text included).
bool KeineZahl(const PanelState& st, const BauKontext& k, const wchar_t* name) {
    // Variables are asked for first, so a declared name passes although it is no number: "12"
    // passes, "" does not. Callers with an optional box therefore test IstLeer beforehand.
    const std::wstring& w = st.Wert(name);
    return !k.Host.IstVariable(w) && !IstGanzzahl(w);
}

// The command name also serves as title and as the source of the class name. The caller adds rows
// and checks, and may replace any of these fields afterwards, as Schliessen does with the class.
PanelBeschreibung Grundgeruest(const wchar_t* befehl) {
    PanelBeschreibung s;
    s.Befehl = befehl;
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    return s;
}

// Arrays instead of wstring objects, because KeineVariable takes the name as a template argument
// and needs the address of an object with static storage.
constexpr wchar_t kFenster[] = L"cmbxFenster";
constexpr wchar_t kZielVariable[] = L"cmbxZielVariable";

const std::wstring kFensterWaehlen = L"Sie m\u00FCssen ein Fenster w\u00E4hlen.";

// ---- Fenster_Suchen_Standard

const std::wstring kParent = Kw(L"Parent");

PanelBeschreibung SuchenStandard() {
    PanelBeschreibung s = Grundgeruest(L"Fenster_Suchen_Standard");
    s.Zeilen = {
        Hinweis(L"lablInfo",
                L"W\u00E4hlen Sie das Fenster,  und die Variable in der die Fensterinformationen gespeichert werden "
                L"sollen:"),
        Liste(L"cmbxFensterTyp", L"Fenstertyp",
              {Kw(L"Desktop"), Kw(L"Fenster im Vordergrund"), Kw(L"Fenster unter Mausposition"),
               Kw(L"Fenster mit Eingabefokus"), kParent, Kw(L"MakroFenster"), Kw(L"KXWebBrowser")}),
        Liste(L"cmbxQuellVariable", L"Quellvariable mit Fensterdaten", {}, L"lablQuellVariable"),
        Liste(kZielVariable, L"Ergebnis:"),
    };
    // The source variable counts only for kParent. Otherwise the middle argument stays empty but
    // keeps its place, so the target is the third argument in either case and the fixed read order
    // below fits both.
    s.Argumente = [](const PanelState& st) {
        std::vector<ArgQuelle> q = {{L"cmbxFensterTyp", L""}, {L"", L""}, {kZielVariable, L""}};
        if (st.Wert(L"cmbxFensterTyp") == kParent) q[1] = {L"cmbxQuellVariable", L""};
        return q;
    };
    s.LeseFolge = [](const common::TStringArray&) -> const std::vector<std::wstring>& {
        static const std::vector<std::wstring> folge = {L"cmbxFensterTyp", L"cmbxQuellVariable", kZielVariable};
        return folge;
    };
    s.Pruefungen = {
        {[](const PanelState& st, const BauKontext&) { return IstLeer(st, L"cmbxFensterTyp"); },
         L"Sie m\u00FCssen w\u00E4hlen welches Fenster gesucht werden soll."},
        {[](const PanelState& st, const BauKontext&) {
             // Tested only while the box is visible; for the other window types the user could not
             // see what the message asks for.
             return st.Wert(L"cmbxFensterTyp") == kParent && IstLeer(st, L"cmbxQuellVariable");
         },
         L"Sie m\u00FCssen eine Quellvariable w\u00E4hlen."},
        {KeineVariable<kZielVariable>,
         L"Sie m\u00FCssen eine Variable w\u00E4hlen, in der die Fensterdaten gespeichert werden sollen."},
    };
    // Label and box are separate controls and must be switched together.
    s.Sichtbarkeit = [](const PanelState& st) {
        const bool parent = st.Wert(L"cmbxFensterTyp") == kParent;
        return std::map<std::wstring, bool>{{L"lablQuellVariable", parent}, {L"cmbxQuellVariable", parent}};
    };
    return s;
}

// ---- Fenster_Abfragen

PanelBeschreibung Abfragen() {
    PanelBeschreibung s = Grundgeruest(L"Fenster_Abfragen");
    s.Zeilen = {
        Hinweis(
            L"lablInfo",
            L"W\u00E4hlen Sie die Variable die das Fensterhandle enth\u00E4lt, und die Variable in der die aktuellen "
            L"Fensterdaten gespeichert werden sollen."),
        Liste(kFenster, L"Fenster"),
        Liste(kErgebnis, L"Ergebnis"),
    };
    // Both boxes need declared variables: one supplies the window data, the other receives the new
    // data. A window handle typed as a number is refused.
    s.Pruefungen = {
        {KeineVariable<kFenster>, kFensterWaehlen},
        {KeineVariable<kErgebnis>,
         L"Sie m\u00FCssen eine Ergebnis-Variable w\u00E4hlen, die die neuen Fensterdaten aufnehmen soll."},
    };
    return s;
}

// ---- Fenster_Anpassen

const std::wstring kTitel = Kw(L"Titel");
// These properties change what the panel shows or writes. The pick list is filled from the same
// constants, so the comparisons below match its entries exactly.
const std::wstring kFensterform = Kw(L"Fensterform");
const std::wstring kTranspFarbe = Kw(L"Transp. Farbe");
const std::wstring kStyle = Kw(L"Style");
const std::wstring kExStyle = Kw(L"ExStyle");
constexpr wchar_t kEigenschaft[] = L"cmbxEigenschaft";

// One value box serves the many properties, and the chosen property decides which further controls
// appear and which arguments they fill. Argumente, Sichtbarkeit, Beschriftungen and the checks all
// branch on it, so a new property with controls of its own has to be considered in each of them.
PanelBeschreibung Anpassen() {
    PanelBeschreibung s = Grundgeruest(L"Fenster_Anpassen");
    s.Zeilen = {
        Hinweis(L"lablInfo", L"W\u00E4hlen Sie das Fenster, die zu \u00E4ndernde Eigenschaft und den neuen Wert."),
        Liste(kFenster, L"Fenster"),
        Liste(kEigenschaft, L"Eigenschaft",
              {kTitel,
               Kw(L"Parent"),
               Kw(L"X"),
               Kw(L"Y"),
               Kw(L"Breite"),
               Kw(L"H\u00F6he"),
               Kw(L"horizontal zentrieren"),
               Kw(L"vertikal zentrieren"),
               Kw(L"mittig zentrieren"),
               kStyle,
               kExStyle,
               Kw(L"Freigeschaltet"),
               Kw(L"Sichtbar"),
               Kw(L"Checked"),
               Kw(L"ItemIndex"),
               Kw(L"EingabeFokus"),
               Kw(L"ImVordergrund"),
               Kw(L"Immer im Vordergrund"),
               Kw(L"Fenstergr\u00F6\u00DFe"),
               Kw(L"Transparenz"),
               kFensterform,
               kTranspFarbe}),
        // Opens the list of the style flags (TframeFenster_Anpassen).
        {.Name = L"butnStyle",
         .Beschriftung = L"Style ausw\u00E4hlen",
         .Art = Steuerung::Knopf,
         .Neben = true,
         .Breite = 110},
        {.Name = L"cmbxWert",
         .Beschriftung = L"Wert",
         .Art = Steuerung::Kombibox,
         .Schreiben = Schreibregel::UmschlossenAusserGanzzahl,
         .Lesen = Leseregel::Entklammern,
         .LabelName = L"lablWert"},
        {.Name = L"cmbxTranspFarbe",
         .Beschriftung = L"Transparente Farbe",
         .Art = Steuerung::Kombibox,
         .Lesen = Leseregel::Entklammern,
         .LabelName = L"lablTranspFarbe"},
        {.Name = L"grpTextOption",
         .Art = Steuerung::Optionen,
         .Optionen = {{L"rbtnErsetzen", L"Text ersetzen", Kw(L"Ersetzen"), L""},
                      {L"rbtnEinfuegen", L"Text am Cursor einf\u00FCgen", Kw(L"Einf\u00FCgen"), L""}},
         .Vorgabe = L"rbtnErsetzen"},
        {.Name = L"chbxFensterRahmen", .Beschriftung = L"Fensterrahmen entfernen", .Art = Steuerung::Haken},
    };
    s.Argumente = [](const PanelState& st) {
        const std::wstring& e = st.Wert(kEigenschaft);
        // Five fixed places: window, property, value, transparent colour, option. The last two
        // start empty and are filled below, so the places keep their meaning for every property.
        std::vector<ArgQuelle> q = {{kFenster, L""}, {kEigenschaft, L""}, {L"cmbxWert", L""}, {L"", L""}, {L"", L""}};
        // Only the property shown writes the controls that belong to it.
        if (e == kFensterform) q[3] = {L"cmbxTranspFarbe", L""};
        // The fifth place has two uses. For kTitel it tells whether the text is replaced or
        // inserted, for kFensterform and kTranspFarbe whether the window frame goes. Other
        // properties leave it empty.
        if (e == kTitel)
            q[4] = {L"grpTextOption", L""};
        else if (e == kFensterform || e == kTranspFarbe)
            q[4] = {L"", st.Gehakt(L"chbxFensterRahmen") ? Kw(L"kein Fensterrahmen") : Kw(L"")};
        return q;
    };
    // Stops after four names, because the fifth argument belongs to either the radio buttons or
    // the frame box and is sorted out in NachLesen.
    s.LeseFolge = [](const common::TStringArray&) -> const std::vector<std::wstring>& {
        static const std::vector<std::wstring> folge = {kFenster, kEigenschaft, L"cmbxWert", L"cmbxTranspFarbe"};
        return folge;
    };
    s.NachLesen = [](PanelState& st, const common::TStringArray& a) {
        // A line with fewer than five arguments gives an empty option here instead of an access
        // past the end.
        const std::wstring option = a.size() > 4 ? a[4] : L"";
        const bool ersetzen = option == Kw(L"Ersetzen");
        st.Haken(L"rbtnErsetzen", ersetzen);
        st.Haken(L"rbtnEinfuegen", !ersetzen);
        st.Haken(L"chbxFensterRahmen", option == Kw(L"kein Fensterrahmen"));
    };
    // The colour is required only for kFensterform, the one property that shows and writes its
    // box. A value left there from an earlier choice does not block other properties.
    s.Pruefungen = {
        {KeineVariable<kFenster>, kFensterWaehlen},
        {[](const PanelState& st, const BauKontext&) { return IstLeer(st, kEigenschaft); },
         L"Sie m\u00FCssen eine Eigenschaft w\u00E4hlen, die Sie anpassen wollen."},
        {[](const PanelState& st, const BauKontext& k) {
             return st.Wert(kEigenschaft) == kFensterform && KeineZahl(st, k, L"cmbxTranspFarbe");
         },
         L"Sie m\u00FCssen die transparente Farbe als Integer angeben."},
    };
    // Follows the same conditions as Argumente: a control is shown for the properties that use it.
    // The frame box serves two properties, the colour box with its label only one.
    s.Sichtbarkeit = [](const PanelState& st) {
        const std::wstring& e = st.Wert(kEigenschaft);
        const bool form = e == kFensterform;
        return std::map<std::wstring, bool>{{L"butnStyle", e == kStyle || e == kExStyle},
                                            {L"rbtnErsetzen", e == kTitel},
                                            {L"rbtnEinfuegen", e == kTitel},
                                            {L"chbxFensterRahmen", form || e == kTranspFarbe},
                                            {L"lablTranspFarbe", form},
                                            {L"cmbxTranspFarbe", form}};
    };
    // For kFensterform the value box names the picture that gives the window its shape, hence the
    // other caption.
    s.Beschriftungen = [](const PanelState& st) {
        return std::map<std::wstring, std::wstring>{
            {L"lablWert", st.Wert(kEigenschaft) == kFensterform ? L"Bild als Vorlage" : L"Wert"}};
    };
    return s;
}

// ---- Fenster_Schließen

PanelBeschreibung Schliessen() {
    PanelBeschreibung s = Grundgeruest(L"Fenster_Schlie\u00DFen");
    // Replaces the class name that Grundgeruest derived from the command, so it has to come after
    // that call.
    s.Klasse = L"TframeFenster_Schlie\u00DFen";
    ArgRow einheit =
        Liste(L"cmbxEinheit", L"Einheit", {Kw(L"MilliSekunden"), Kw(L"Sekunden"), Kw(L"Minuten"), Kw(L"Stunden")});
    // Built ahead of the rows because Liste takes no default. The text must equal one of the
    // entries above.
    einheit.Vorgabe = Kw(L"MilliSekunden");
    s.Zeilen = {
        Hinweis(L"lablInfo", L"Schlie\u00DFt das Fenster und / oder die zugeh\u00F6rige Anwendung."),
        Liste(kFenster, L"Fenster"),
        Zahlbox(L"cmbxTimeOut", L"TimeOut", Tastensatz::Ganzzahl),
        einheit,
        Flagge(L"chbxAnwendung", L"Inklusive der zugeh\u00F6rigen Anwendung", 0),
    };
    s.Pruefungen = {
        {KeineVariable<kFenster>, kFensterWaehlen},
        {[](const PanelState& st, const BauKontext& k) {
             // The timeout may be left empty. Only a filled box is tested, so "" and "500" pass,
             // while a word that is no variable fails.
             return !IstLeer(st, L"cmbxTimeOut") && KeineZahl(st, k, L"cmbxTimeOut");
         },
         L"Sie m\u00FCssen TimeOut als ganzzahligen (Integer) Wert angeben."},
    };
    return s;
}

// ---- Fenster_Scrollen

PanelBeschreibung Scrollen() {
    PanelBeschreibung s = Grundgeruest(L"Fenster_Scrollen");
    s.Zeilen = {
        Hinweis(L"lablInfo", L"W\u00E4hlen Sie das Fenster, die Richtung, und die Einheiten."),
        Liste(kFenster, L"Fenster"),
        Liste(L"cmbxRichtung", L"Richtung",
              {Kw(L"Links"), Kw(L"Rechts"), Kw(L"Oben"), Kw(L"Unten"), Kw(L"Ganz links"), Kw(L"Ganz rechts"),
               Kw(L"Ganz oben"), Kw(L"Ganz unten"), Kw(L"Seite nach links"), Kw(L"Seite nach rechts"),
               Kw(L"Seite nach oben"), Kw(L"Seite nach unten")}),
        {.Name = L"cmbxEinheiten", .Beschriftung = L"Einheiten", .Art = Steuerung::Kombibox},
        Hinweis(L"lablHinweis",
                L"Dies funktioniert nicht bei allen Fenstern bzw. Elementen. Siehe auch \"Maus_ScrollRad\"."),
    };
    // The window only has to be filled in here, without the test for a variable. The units are
    // mandatory, since KeineZahl also refuses the empty text.
    s.Pruefungen = {
        {[](const PanelState& st, const BauKontext&) { return IstLeer(st, kFenster); },
         L"Sie m\u00FCssen das Fenster angeben."},
        {[](const PanelState& st, const BauKontext&) { return IstLeer(st, L"cmbxRichtung"); },
         L"Sie m\u00FCssen die Richtung angeben."},
        {[](const PanelState& st, const BauKontext& k) { return KeineZahl(st, k, L"cmbxEinheiten"); },
         L"Sie m\u00FCssen die Einheiten als ganzzahligen (Integer) Wert eingeben."},
    };
    return s;
}

// ---- Fenster_Nachricht

const std::wstring kWmCopyData = Kw(L"WM_COPYDATA");
const std::wstring kSendTimeOut = Kw(L"SendTimeOut");
// Stands in the parameter box while the two words supply the value. It is only for display:
// Argumente writes the combined number in its place as long as the box is checked.
const std::wstring kSieheLowHigh = L"siehe Low/High";

// The control names of one parameter that can be entered whole or as two 16-bit words. The word
// names must begin with a prefix of four characters, because the names of their labels are derived
// by cutting it off.
struct Wortpaar {
    const wchar_t* haken;
    const wchar_t* parameter;
    const wchar_t* low;
    const wchar_t* high;
};
// The order is that of the arguments: NachLesen uses the index to find the three arguments of a
// pair.
constexpr Wortpaar kPaare[] = {
    {L"chbxLowHigh1", L"cmbxParameter_1", L"cmbxParameter_1LOW", L"cmbxParameter_1HIGH"},
    {L"chbxLowHigh2", L"cmbxParameter_2", L"cmbxParameter_2LOW", L"cmbxParameter_2HIGH"},
};

ArgRow TextOderZahl(const wchar_t* name, const wchar_t* label, const wchar_t* labelName = L"") {
    return {.Name = name,
            .Beschriftung = label,
            .Art = Steuerung::Kombibox,
            .Schreiben = Schreibregel::UmschlossenWennText,
            .Lesen = Leseregel::Entklammern,
            .LabelName = labelName};
}

// A low or high word: combined when the line is built, so a variable would count 0; none offered.
ArgRow Wort(const wchar_t* name, const wchar_t* label) {
    ArgRow r = TextOderZahl(name, label, L"");
    // Skips "cmbx" and puts "labl" in front: "cmbxParameter_1LOW" gives "lablParameter_1LOW".
    // Sichtbarkeit forms the same name to hide the label along with its box.
    r.LabelName = std::wstring(L"labl") + (name + 4);
    r.MitVariablen = false;
    return r;
}

// What the click on a "Low/High-Word" box does to the values.
void WortpaarUmschalten(PanelState& st, const Wortpaar& p) {
    // Reads the new state of the box, so that must be stored before the call. Unchecking clears
    // the parameter as well as both words, so neither the display text nor an old word reaches the
    // line.
    if (st.Gehakt(p.haken)) {
        st.Setzen(p.parameter, kSieheLowHigh);
    } else {
        st.Setzen(p.parameter, L"");
        st.Setzen(p.low, L"");
        st.Setzen(p.high, L"");
    }
}

// Each of the two parameters comes as a single value or as low and high word, and the checked box
// decides which. WM_COPYDATA excludes the words, because its second parameter is a text. All
// functions below keep to these two rules, and writing and reading agree on eleven arguments: two
// at the start, three per parameter, three at the end.
PanelBeschreibung Nachricht() {
    PanelBeschreibung s = Grundgeruest(L"Fenster_Nachricht");
    ArgRow nachricht = TextOderZahl(L"cmbxNachricht", L"Nachricht");
    nachricht.Eintraege = {kWmCopyData,           Kw(L"WM_KEYDOWN"),     Kw(L"WM_KEYUP"),
                           Kw(L"WM_LBUTTONDOWN"), Kw(L"WM_LBUTTONUP"),   Kw(L"WM_MBUTTONDOWN"),
                           Kw(L"WM_MBUTTONUP"),   Kw(L"WM_RBUTTONDOWN"), Kw(L"WM_RBUTTONUP")};
    s.Zeilen = {
        Hinweis(L"lablInfo", L"Sendet eine Nachricht an das Zielfenster. "),
        Liste(kFenster, L"Fenster"),
        nachricht,
        TextOderZahl(L"cmbxParameter_1", L"Parameter 1 (Integer)", L"lablParameter1"),
        {.Name = L"chbxLowHigh1",
         .Beschriftung = L"Low/High-Word",
         .Art = Steuerung::Haken,
         .Neben = true,
         .Breite = 120},
        Wort(L"cmbxParameter_1LOW", L"Low-Word"),
        Wort(L"cmbxParameter_1HIGH", L"High-Word"),
        TextOderZahl(L"cmbxParameter_2", L"Parameter 2 (Integer)", L"lablParameter2"),
        {.Name = L"chbxLowHigh2",
         .Beschriftung = L"Low/High-Word",
         .Art = Steuerung::Haken,
         .Neben = true,
         .Breite = 120},
        Wort(L"cmbxParameter_2LOW", L"Low-Word"),
        Wort(L"cmbxParameter_2HIGH", L"High-Word"),
        Liste(L"cmbxSendeOption", L"SendeOption", {Kw(L"Send"), Kw(L"Post"), kSendTimeOut}),
        {.Name = L"cmbxTimeOut", .Beschriftung = L"TimeOut (MSek)", .Art = Steuerung::Kombibox},
        Liste(kErgebnis, L"Ergebnis"),
    };
    s.Argumente = [](const PanelState& st) {
        std::vector<ArgQuelle> q = {{kFenster, L""}, {L"cmbxNachricht", L""}};
        // Each pair fills three places: the value, the low word and the high word. The words are
        // written in addition to the combined number so that reading can restore the input; low
        // "5" and high "1" give 65541, "5", "1".
        for (const Wortpaar& p : kPaare) {
            if (st.Gehakt(p.haken))
                q.push_back({L"", WoerterVerbinden(st.Wert(p.low), st.Wert(p.high))});
            else
                q.push_back({p.parameter, L""});
            q.push_back({p.low, L""});
            q.push_back({p.high, L""});
        }
        q.insert(q.end(), {{L"cmbxSendeOption", L""}, {L"cmbxTimeOut", L""}, {kErgebnis, L""}});
        return q;
    };
    s.LeseFolge = [](const common::TStringArray&) -> const std::vector<std::wstring>& {
        // Arguments 3 to 8 follow from each other: read after the rows.
        static const std::vector<std::wstring> folge = {
            kFenster, L"cmbxNachricht", L"", L"", L"", L"", L"", L"", L"cmbxSendeOption", L"cmbxTimeOut", kErgebnis};
        return folge;
    };
    s.NachLesen = [](PanelState& st, const common::TStringArray& a) {
        // Returns an argument without its enclosing ‹ and ›, or an empty text if the line is too
        // short.
        const auto arg = [&a](size_t i) {
            return i < a.size() ? common::BegrenzerEntfernen(a[i], L"\u2039", L"\u203A", 1, 1, true) : std::wstring();
        };
        // Relies on the message box having been filled already, which the read order does before
        // this function runs.
        const bool copyData = st.Wert(L"cmbxNachricht") == kWmCopyData;
        for (size_t k = 0; k < 2; ++k) {
            const Wortpaar& p = kPaare[k];
            // Parameter 1 starts at index 2 with its words at 3 and 4, parameter 2 at index 5 with
            // its words at 6 and 7.
            const size_t erstes = 2 + 3 * k;
            const std::wstring low = arg(erstes + 1), high = arg(erstes + 2);
            // A line that carries either word was built from them.
            const bool woerter = !copyData && (!low.empty() || !high.empty());
            st.Haken(p.haken, woerter);
            // With words present, the combined number in the line is dropped; it is calculated
            // anew from the words on the next writing.
            st.Setzen(p.parameter, woerter ? kSieheLowHigh : arg(erstes));
            st.Setzen(p.low, woerter ? low : L"");
            st.Setzen(p.high, woerter ? high : L"");
        }
    };
    s.Geaendert = [](const std::wstring& name, PanelState& st, PanelHost&) {
        // Choosing WM_COPYDATA hides the Low/High boxes, so checked ones are reset first.
        // Otherwise the line would still be built from words the message cannot use.
        if (name == L"cmbxNachricht" && st.Wert(name) == kWmCopyData) {
            for (const Wortpaar& p : kPaare) {
                // Essential for pairs in single-value mode: WortpaarUmschalten would take the
                // unchecked box as just cleared and delete the parameter the user typed.
                if (!st.Gehakt(p.haken)) continue;
                st.Haken(p.haken, false);
                WortpaarUmschalten(st, p);
            }
        }
        // Covers the click on a Low/High box itself, whose new state is already in the panel
        // state.
        for (const Wortpaar& p : kPaare)
            if (name == p.haken) WortpaarUmschalten(st, p);
    };
    s.Pruefungen = {
        {KeineVariable<kFenster>, kFensterWaehlen},
        {[](const PanelState& st, const BauKontext&) { return IstLeer(st, L"cmbxSendeOption"); },
         L"Sie m\u00FCssen eine SendeOption w\u00E4hlen."},
        {[](const PanelState& st, const BauKontext& k) {
             // The timeout matters only to kSendTimeOut; with the other options the box may stay
             // empty or hold anything.
             return st.Wert(L"cmbxSendeOption") == kSendTimeOut && KeineZahl(st, k, L"cmbxTimeOut");
         },
         L"Sie m\u00FCssen \"TimeOut\" als Integer angeben."},
        {[](const PanelState& st, const BauKontext&) { return IstLeer(st, L"cmbxNachricht"); },
         L"Sie m\u00FCssen eine Nachricht w\u00E4hlen."},
    };
    s.Sichtbarkeit = [](const PanelState& st) {
        const bool copyData = st.Wert(L"cmbxNachricht") == kWmCopyData;
        std::map<std::wstring, bool> v;
        for (const Wortpaar& p : kPaare) {
            const bool woerter = st.Gehakt(p.haken);
            v[p.haken] = !copyData;
            // The words and their labels appear only while the box of their pair is checked,
            // regardless of the message. They vanish for WM_COPYDATA because Geaendert and
            // NachLesen uncheck the boxes.
            for (const wchar_t* n : {p.low, p.high}) {
                v[n] = woerter;
                v[std::wstring(L"labl") + (n + 4)] = woerter;
            }
        }
        return v;
    };
    // With WM_COPYDATA the same two boxes hold an ID and a text, so only their captions change,
    // not the places of their arguments.
    s.Beschriftungen = [](const PanelState& st) {
        const bool copyData = st.Wert(L"cmbxNachricht") == kWmCopyData;
        return std::map<std::wstring, std::wstring>{
            {L"lablParameter1", copyData ? L"ID (Integer)" : L"Parameter 1 (Integer)"},
            {L"lablParameter2", copyData ? L"Text" : L"Parameter 2 (Integer)"}};
    };
    // Locks the parameter box while the words are in use, so the display text in it cannot be
    // edited into a value that would not be written.
    s.Freigabe = [](const PanelState& st) {
        std::map<std::wstring, bool> f;
        for (const Wortpaar& p : kPaare) f[p.parameter] = !st.Gehakt(p.haken);
        return f;
    };
    return s;
}

// ---- FarbePrüfen and BildschirmFoto

constexpr wchar_t kX[] = L"cmbxX";
constexpr wchar_t kY[] = L"cmbxY";

// The lambda keeps the pointer, not a copy of the name. The name must therefore outlive the
// description, as the literals and constexpr arrays passed here do.
Pruefung ZahlPruefung(const wchar_t* name, const wchar_t* meldung) {
    return {[name](const PanelState& st, const BauKontext& k) { return KeineZahl(st, k, name); }, meldung};
}

// Common checks of the colour test and the screenshot. The window is optional, X and Y are
// mandatory, and the result must be a declared variable. An empty window passes because it is
// excluded before KeineZahl, which would refuse it.
std::vector<Pruefung> BildPruefungen(bool mitGroesse) {
    std::vector<Pruefung> p = {
        {[](const PanelState& st, const BauKontext& k) { return !IstLeer(st, kFenster) && KeineZahl(st, k, kFenster); },
         L"Sie m\u00FCssen das Fenster als Variable oder ganzzahligen (Integer) Wert eingeben."},
        ZahlPruefung(kX, L"Sie m\u00FCssen X als ganzzahligen (Integer) Wert eingeben."),
        ZahlPruefung(kY, L"Sie m\u00FCssen Y als ganzzahligen (Integer) Wert eingeben."),
    };
    // Width and height are tested only for the screenshot, since the colour test has no such
    // boxes. A 0 is a valid entry here, as their labels announce.
    if (mitGroesse) {
        p.push_back(
            ZahlPruefung(L"cmbxBreite", L"Sie m\u00FCssen die Breite als ganzzahligen (Integer) Wert eingeben."));
        p.push_back(
            ZahlPruefung(L"cmbxHoehe", L"Sie m\u00FCssen die H\u00F6he als ganzzahligen (Integer) Wert eingeben."));
    }
    p.push_back({KeineVariable<kErgebnis>,
                 L"Sie m\u00FCssen eine Variable w\u00E4hlen, in der das Ergebnis gespeichert werden soll."});
    return p;
}

PanelBeschreibung FarbePruefen() {
    PanelBeschreibung s = Grundgeruest(L"FarbePr\u00FCfen");
    s.Zeilen = {
        Hinweis(
            L"lablInfo",
            L"Der Farbwert an den Koordinaten wird gepr\u00FCft. Wird ein Fenster angegeben, werden X,Y relativ zur "
            L"linken, oberen Ecke des Fenster angenommen."),
        Zahlbox(kFenster, L"Fenster"),
        Zahlbox(kX, L"X", Tastensatz::Ganzzahl),
        Zahlbox(kY, L"Y", Tastensatz::Ganzzahl),
        Liste(kErgebnis, L"Ergebnis"),
    };
    // Without size checks, which would ask for boxes missing from the rows above.
    s.Pruefungen = BildPruefungen(false);
    return s;
}

PanelBeschreibung BildschirmFoto() {
    PanelBeschreibung s = Grundgeruest(L"BildschirmFoto");
    s.Zeilen = {
        Hinweis(L"lablInfo",
                L"Es wird ein Foto des angegebenen Bereichs erstellt. Wird ein Fenster angegeben, werden X,Y relativ "
                L"zur linken, oberen Ecke des Fenster angenommen."),
        Zahlbox(kFenster, L"Fenster (0 = Desktop)"),
        Flagge(L"chbxMauszeiger", L"Mit Mauszeiger", 0),
        Zahlbox(kX, L"X"),
        Zahlbox(kY, L"Y"),
        Zahlbox(L"cmbxBreite", L"Breite (0 = Breite des Fensters)"),
        Zahlbox(L"cmbxHoehe", L"H\u00F6he (0 = H\u00F6he des Fensters)"),
        Liste(kErgebnis, L"Ergebnis"),
    };
    s.Pruefungen = BildPruefungen(true);
    return s;
}

}  // namespace

// Joins two 16-bit words into the decimal text of a signed 32-bit number, the high word in the
// upper half. Low "100" and high "200" give 200 * 65536 + 100 = 13107300. If the top bit is set
// the result is negative: twice "65535" gives "-1".
std::wstring WoerterVerbinden(const std::wstring& low, const std::wstring& high) {
    const auto wort = [](const std::wstring& t) {
        // Text that is no integer, an empty box included, counts as 0. The mask keeps the lower 16
        // bits, so "-1" becomes 65535 and "65536" becomes 0, and a low word cannot spill into the
        // high one.
        return static_cast<std::uint32_t>(common::GanzzahlLesen(t).value_or(0)) & 0xFFFFu;
    };
    return std::to_wstring(static_cast<std::int32_t>(wort(high) << 16 | wort(low)));
}

// As with the functions below, the description is built on the first call and then kept, so
// callers may hold on to the reference. The language guarantees a single initialisation even if
// several threads make that first call.
const PanelBeschreibung& FensterSuchenStandardBeschreibung() {
    static const PanelBeschreibung b = SuchenStandard();
    return b;
}
const PanelBeschreibung& FensterAbfragenBeschreibung() {
    static const PanelBeschreibung b = Abfragen();
    return b;
}
const PanelBeschreibung& FensterAnpassenBeschreibung() {
    static const PanelBeschreibung b = Anpassen();
    return b;
}
const PanelBeschreibung& FensterSchliessenBeschreibung() {
    static const PanelBeschreibung b = Schliessen();
    return b;
}
const PanelBeschreibung& FensterScrollenBeschreibung() {
    static const PanelBeschreibung b = Scrollen();
    return b;
}
const PanelBeschreibung& FensterNachrichtBeschreibung() {
    static const PanelBeschreibung b = Nachricht();
    return b;
}
const PanelBeschreibung& FarbePruefenBeschreibung() {
    static const PanelBeschreibung b = FarbePruefen();
    return b;
}
const PanelBeschreibung& BildschirmFotoBeschreibung() {
    static const PanelBeschreibung b = BildschirmFoto();
    return b;
}

}  // namespace tx::panels
