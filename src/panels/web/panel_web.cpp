/*
 * Describes the panels of the web commands from one table instead of one function per command.
 * SchemataBauen lists each command with its class, its explanation and its parameters;
 * EinfachesPanel turns such an entry into numbered boxes, while ElementPanel lays out the two
 * element commands, whose parameter lists are empty. Alle runs this once, on first use, and keeps
 * schemata, finished panels and a name index side by side under the same positions. The public
 * functions at the end are lookups in those tables and hand out references or pointers into them.
 */
#include "panels/web/panel_web.h"

#include <deque>
#include <map>
#include <memory>

#include "common/webbefehle.h"
#include "panels/ablauf/panel_makro.h"

namespace tx::panels {

namespace {

using P = WebParameter;

const std::wstring kJa = L"\u00ABJa\u00BB";
const std::wstring kNein = L"\u00ABNein\u00BB";
// Offered as the ready-made entry of the element criteria and of the new value, where the user may
// otherwise type freely.
const std::wstring kLeerWort = L"\u00ABleer\u00BB";
// The empty first entry lets a choice be left open. The list copies kJa and kNein, so it has to be
// defined after them.
const std::vector<std::wstring> kLeerJaNein = {L"", kJa, kNein};
const std::vector<std::wstring> kAnordnungen = {L"\u00ABEinzeln\u00BB", L"\u00ABNebeneinander\u00BB", L"\u00ABUntereinander\u00BB",
                                                L"\u00ABKacheln\u00BB"};
const std::vector<std::wstring> kTextHtml = {L"\u00ABText\u00BB", L"\u00ABHTML\u00BB"};

// Sets nothing, so the kind of box comes from the defaults declared in WebParameter; changing
// those changes each row made this way.
P Name() { return {}; }
// Without a caption the row keeps the word "Ergebnis" that ParameterZeile gives it.
P Ergebnis(const std::wstring& beschriftung = L"") { return {.Typ = WebTyp::Ergebnis, .Beschriftung = beschriftung}; }
// The message doubles as a switch: EinfachesPanel adds a check for the list when there is one, and
// without it the box may stay empty.
P Liste(const std::wstring& beschriftung, std::vector<std::wstring> eintraege, const std::wstring& meldung = L"") {
    return {.Typ = WebTyp::Schluessel, .Beschriftung = beschriftung, .Eintraege = std::move(eintraege), .Meldung = meldung};
}
// umschlossen decides on the pair of write and read rules in ParameterZeile. As with Liste, an
// empty message means that no check is made.
P Frei(const std::wstring& beschriftung, bool umschlossen, const std::wstring& meldung = L"") {
    return {.Typ = WebTyp::FreierText, .Beschriftung = beschriftung, .Meldung = meldung, .Umschlossen = umschlossen};
}

// The order of the parameters in an entry is the order of the arguments in the macro line and also
// fixes the box numbers. Moving a parameter therefore changes how existing lines are read.
std::vector<WebSchema> SchemataBauen() {
    const std::wstring& w1 = kWebKlasse1;
    const std::wstring& w2 = kWebKlasse2;
    const std::wstring& w3 = kWebKlasse3;
    // Covers the commands that differ in one phrase: "den Suchen-Dialog" becomes "Zeigt den
    // Suchen-Dialog für das Dokument im angegebenen Fenster an." Their one parameter is the window
    // name.
    const auto dialog = [&](const wchar_t* befehl, const wchar_t* was) {
        return WebSchema{befehl, w1, std::wstring(L"Zeigt ") + was + L" f\u00FCr das Dokument im angegebenen Fenster an.",
                         {Name()}};
    };
    // Entries with special treatment: Web_WarteBisGeladen replaces an empty TimeOut by 0,
    // Web_Schließen adds «Alles» to the window name box, and the two element commands leave their
    // parameters empty because their class sends them to ElementPanel. Web_CacheLeeren is empty
    // too but stays a simple panel.
    std::vector<WebSchema> s = {
        {L"Web_Gr\u00F6\u00DFe", w2,
         L"W\u00E4hlen Sie die Gr\u00F6\u00DFe des Webbrowser-Anwendungsfensters (minimiert, normal, maximiert).",
         {Liste(L"Gr\u00F6\u00DFe", {L"\u00ABMinimiert\u00BB", L"\u00ABNormal\u00BB", L"\u00ABMaximiert\u00BB"}, L"Sie m\u00FCssen die Fenstergr\u00F6\u00DFe w\u00E4hlen."),
          Liste(L"Rahmen", kLeerJaNein), Liste(L"Men\u00FC", kLeerJaNein), Liste(L"Adressleiste", kLeerJaNein),
          Liste(L"Statusleiste", kLeerJaNein)}},
        {L"Web_Optionen", w2, L"Verschiedene Einstellungen zum Verhalten des Browsers.",
         {Name(), Liste(L"Bilder laden", {kJa, kNein}, L"Sie m\u00FCssen festlegen, ob Bilder geladen werden sollen."),
          Liste(L"Videos/Java/ActiveX laden", kLeerJaNein,
                L"Sie m\u00FCssen festlegen, ob Videos/Java/ActiveX und  geladen werden sollen."),
          Liste(L"Sound laden", kLeerJaNein, L"Sie m\u00FCssen festlegen, ob Sound(Musik) geladen werden soll."),
          Liste(L"Cache verwenden", kLeerJaNein, L"Sie m\u00FCssen festlegen, ob der Browsercache verwendet werden soll.")}},
        {L"Web_Anordnung_Abfragen", w2,
         L"Ermittelt die Anordnung der einzelnen BrowserFenster innerhalb der Anwendung.", {Ergebnis(L"Anordnung")}},
        {L"Web_Anordnung_Anpassen", w2,
         L"Bestimmt die Anordnung der einzelnen BrowserFenster innerhalb der Anwendung.",
         {Liste(L"Anordnung", kAnordnungen, L"Wie sollen die Seiten angeordnet werden?")}},
        {L"Web_\u00D6ffnen", w2,
         L"\u00D6ffnet ein Dokument im angegebenen Fenster. Existiert das Fenster noch nicht, wird es erstellt.",
         {Name(), Frei(L"URL/Adresse", true, L"Sie m\u00FCssen angeben, welche Seite (URL) geladen werden soll."),
          Liste(L"Anordnung", kAnordnungen, L"Sie m\u00FCssen die Anordnung der Browserfensters festlegen."),
          Frei(L"Zoom", true, L"Sie m\u00FCssen den Zoom des Browserfensters angeben."),
          Frei(L"TimeOut", false, L"Sie m\u00FCssen angeben, wie lange maximal auf die Seite gewartet wird (TimeOut).")}},
        {L"Web_WarteBisGeladen", w2,
         L"Wartet bis das Dokument im angegebenen Fenster komplett geladen, oder TimeOut erreicht ist.",
         {Name(), {.Typ = WebTyp::FreierText, .Beschriftung = L"TimeOut", .LeerAls = L"0"}}},
        {L"Web_Stopp", w2, L"Stoppt den Ladevorgang des Dokuments im angegebenen Fenster.", {Name()}},
        {L"Web_Aktualisieren", w2, L"L\u00E4d das Dokument im angegebenen Fenster erneut.", {Name()}},
        {L"Web_CacheLeeren", w1, L"Leert den Cache des Browsers. Das betrifft auch den Internet Explorer!", {}},
        {L"Web_Schlie\u00DFen", w2,
         L"Schlie\u00DFt das angegebene Fenster. Ist nur ein Fenster vorhanden, wird es geschlossen und durch ein neues "
         L"Fenster ohne Inhalt ersetzt (Site = blank).",
         {{.Eintraege = {L"\u00ABAlles\u00BB"}}}},
        {L"Web_Zur\u00FCck", w2, L"Geht im Verlauf der aufgerufenen Dokumente dieses Fensters einen Schritt zur\u00FCck.",
         {Name()}},
        {L"Web_Vorw\u00E4rts", w2, L"Geht im Verlauf der aufgerufenen Dokumente dieses Fensters einen Schritt vorw\u00E4rts.",
         {Name()}},
        {L"Web_Download", w2, L"Download einer URL (Bild, Datei oder Dokument) in eine Datei.",
         {Name(), Frei(L"URL/Adresse", true, L"Sie m\u00FCssen eine URL angeben."),
          Frei(L"Ziel (Datei)", true, L"Sie m\u00FCssen eine Zieldatei angeben.")}},
        {L"Web_URL_Abfragen", w2, L"Ermittelt die URL des angegebenen Fensters und speichert sie in der Variablen.",
         {Name(), Ergebnis()}},
        {L"Web_Element_Abfragen", w3,
         L"Sucht das Element das den angegebenen Kriterien entspricht und ermittelt den Wert der gesuchten "
         L"Eigenschaft.",
         {}},
        {L"Web_Element_Anpassen", w3,
         L"Sucht das Element das den angegebenen Kriterien entspricht und \u00E4ndert den Wert der Eigenschaft.", {}},
        {L"Web_Zoom_Abfragen", w2,
         L"Ermittelt die Vergr\u00F6\u00DFerung (Zoom) des angegebenen Fensters und speichert sie in der Variablen.",
         {Name(), Ergebnis()}},
        {L"Web_Zoom_Anpassen", w2, L"\u00C4ndert die Vergr\u00F6\u00DFerung (Zoom) des angegebenen Fensters.",
         {Name(), Frei(L"Zoom", false, L"Sie m\u00FCssen die Vergr\u00F6\u00DFerung (Zoom) angeben.")}},
        {L"Web_Auswahl_Abfragen", w2, L"Text oder HTMLCode der aktuellen Auswahl im Dokument des Fensters abfragen.",
         {Name(), Liste(L"Text oder HTML", kTextHtml, L"Sie m\u00FCssen den Ergebnistyp (Text oder HTML) w\u00E4hlen."),
          Ergebnis()}},
        {L"Web_Auswahl_Anpassen", w2, L"Text oder HTMLCode der aktuellen Auswahl im Dokument des Fensters anpassen.",
         {Name(), Liste(L"Text oder HTML", kTextHtml, L"Sie m\u00FCssen den Einf\u00FCgetyp (Text oder HTML) w\u00E4hlen."),
          Frei(L"Neuer Wert", true)}},
        {L"Web_Titel_Abfragen", w2,
         L"Ermittelt den Titel des Dokuments im angegebenen Fenster und speichert ihn in der Variablen.",
         {Name(), Ergebnis()}},
        {L"Web_StatusText_Abfragen", w2,
         L"Ermittelt den StatusText des Dokuments im angegebenen Fenster und speichert ihn in der Variablen.",
         {Name(), Ergebnis()}},
        {L"Web_HTMLCode_Abfragen", w2,
         L"Ermittelt den kompletten HTMLCode (alle Frames) im Dokument des angegebenen Fensters und speichert ihn "
         L"in der Variablen.",
         {Name(), Ergebnis()}},
        {L"Web_Text_Abfragen", w2,
         L"Ermittelt den kompletten Text (alle Frames) im Dokument des angegebenen Fensters und speichert ihn in der "
         L"Variablen.",
         {Name(), Ergebnis()}},
        {L"Web_Links_Abfragen", w2,
         L"Ermittelt alle Links (in allen Frames) im Dokument des angegebenen Fensters und speichert ihn in der "
         L"Variablen.",
         {Name(), Ergebnis()}},
        {L"Web_Fokus", w2, L"Setzt den Eingabefokus.",
         {Name(), Liste(L"Ziel", {L"\u00ABDokument\u00BB", L"\u00ABBody\u00BB", L"\u00ABParent\u00BB", L"\u00ABBrowser\u00BB"},
                        L"Was soll den Fokus erhalten?")}},
        {L"Web_WortXY_Abfragen", w2,
         L"Ermittelt das Wort an den Bildschirm!-Koordinaten, im Dokument des angegebenen Fensters.",
         {Name(), Frei(L"X", false, L"Sie m\u00FCssen die X-Koordinate (Screen) des Worts angeben."),
          Frei(L"Y", false, L"Sie m\u00FCssen die Y-Koordinate (Screen) des Worts angeben."), Ergebnis()}},
        {L"Web_AllesMarkieren", w2, L"Markiert alles innerhalb des aktuellen Dokuments.", {Name()}},
        {L"Web_MarkierungEntfernen", w2, L"Entfernt alle Markierungen.", {Name()}},
        {L"Web_Ausschneiden", w2,
         L"Schneidet die aktuelle Markierung aus dem Dokument aus und kopiert den Inhalt in die Zwischenablage.",
         {Name()}},
        {L"Web_Kopieren", w2,
         L"Kopiert den Inhalt der aktuellen Markierung aus dem Dokument in die Zwischenablage.", {Name()}},
        {L"Web_Einf\u00FCgen", w2, L"F\u00FCgt den Inhalt der Zwischenablage an der aktuellen Markierung im Dokument ein.",
         {Name()}},
        {L"Web_L\u00F6schen", w2, L"Entfernt den Inhalt der aktuellen Markierung aus dem Dokument.", {Name()}},
        {L"Web_Bild", w2, L"Erstellt ein Bild des aktuellen Dokuments und speichert es in der Variablen.",
         {Name(), Ergebnis()}},
        dialog(L"Web_Speichern_Dialog", L"den Speichern-Dialog"),
        dialog(L"Web_Suchen_Dialog", L"den Suchen-Dialog"),
        dialog(L"Web_Drucken_Dialog", L"den Drucken-Dialog"),
        dialog(L"Web_Seiten_Dialog", L"den Seiten-Dialog"),
        dialog(L"Web_DruckVorschau", L"die DruckVorschau"),
    };
    return s;
}

// ---- TframeWeb_1 and TframeWeb_2

ArgRow ParameterZeile(const WebSchema& schema, size_t i) {
    // i counts from 0 and must lie within the schema's parameters, while the names count from 1:
    // parameter 0 gets cmbxParam_1 and lablParam_1.
    const WebParameter& p = schema.Parameter[i];
    const std::wstring nr = std::to_wstring(i + 1);
    ArgRow row{.Name = L"cmbxParam_" + nr, .LabelName = L"lablParam_" + nr};
    row.Eintraege = p.Eintraege;
    // Each kind sets writing and reading as a pair, because a line written by one rule has to come
    // back through its counterpart. Where a case sets no write rule, the default of ArgRow
    // applies.
    switch (p.Typ) {
        case WebTyp::Seitenname:
            row.Beschriftung = L"Name des Fensters";
            row.Art = Steuerung::Kombibox;
            row.Schreiben = Schreibregel::UmschlossenWennTextWert;
            row.Lesen = Leseregel::Entklammern;
            // A fresh panel thus starts with a window name already filled in, which satisfies the
            // check for an empty name.
            row.Vorgabe = L"Browser 1";
            break;
        case WebTyp::Ergebnis:
            row.Beschriftung = L"Ergebnis";
            row.Art = Steuerung::Auswahlliste;
            row.Lesen = Leseregel::Auswaehlen;
            break;
        // No caption is set here, so it has to come from the schema through the assignment after
        // the switch.
        case WebTyp::Schluessel:
            row.Art = Steuerung::Auswahlliste;
            row.Lesen = Leseregel::Auswaehlen;
            break;
        case WebTyp::FreierText:
            row.Art = Steuerung::Kombibox;
            // For free text the schema chooses: a URL is enclosed when it is a text value, while a
            // number such as X is written as it stands.
            row.Schreiben = p.Umschlossen ? Schreibregel::UmschlossenWennTextWert : Schreibregel::WieAngezeigt;
            row.Lesen = p.Umschlossen ? Leseregel::Entklammern : Leseregel::EntklammernWennVerlustfrei;
            break;
    }
    // Runs after the switch so that the schema's caption replaces the default one; an empty
    // caption leaves the default in place.
    if (!p.Beschriftung.empty()) row.Beschriftung = p.Beschriftung;
    // Boxes 1, 3, 5 in the left column, 2 and 4 in the right one.
    if (schema.Klasse == kWebKlasse2) row.Spalte = i % 2 == 0 ? 1 : 2;
    return row;
}

// Supplies the start of both kinds of panel. The introduction takes up the first row, which is why
// later code finds parameter i at position i + 1.
PanelBeschreibung Grundform(const WebSchema& schema) {
    PanelBeschreibung s = PanelMitEinleitung(schema.Befehl, schema.Beschreibung);
    s.Klasse = schema.Klasse;
    return s;
}

// Adds one row per parameter, then derives the arguments, the read order and the checks from the
// same list, so that all of them follow the parameter order.
PanelBeschreibung EinfachesPanel(const WebSchema& schema) {
    PanelBeschreibung s = Grundform(schema);
    s.ListenBeimEinrichten = true;
    for (size_t i = 0; i < schema.Parameter.size(); ++i) s.Zeilen.push_back(ParameterZeile(schema, i));
    const common::WebBefehl* befehl = common::WebBefehlSuchen(schema.Befehl);
    // The command table has the say on how many arguments a line has; a command it does not know
    // falls back to its number of parameters. The count can add arguments but does not cut any
    // off.
    const size_t anzahl = befehl ? static_cast<size_t>(befehl->argumente) : schema.Parameter.size();
    // Held by shared pointer because LeseFolge returns a reference to the vector: it lives as long
    // as a copy of either callback does, and copies of the description share it.
    auto folge = std::make_shared<std::vector<std::wstring>>();
    // The + 1 skips the introduction row: parameter 0 stands at Zeilen[1].
    for (size_t i = 0; i < schema.Parameter.size(); ++i) folge->push_back(s.Zeilen[i + 1].Name);
    // Runs parallel to folge, one entry per parameter. The values are copied so that the callback
    // does not depend on the schema staying alive.
    std::vector<std::wstring> leerAls;
    for (const WebParameter& p : schema.Parameter) leerAls.push_back(p.LeerAls);
    s.Argumente = [folge, leerAls, anzahl](const PanelState& st) {
        std::vector<ArgQuelle> q;
        for (size_t i = 0; i < folge->size(); ++i) {
            // An empty box with a replacement contributes a literal in place of its own content:
            // Web_WarteBisGeladen with no TimeOut writes 0. The second field of ArgQuelle carries
            // the literal, the first the name of a box.
            if (!leerAls[i].empty() && st.Wert((*folge)[i]).empty())
                q.push_back({L"", leerAls[i]});
            else
                q.push_back({(*folge)[i], L""});
        }
        // An argument without a box (Web_CacheLeeren's) is an empty literal.
        while (q.size() < anzahl) q.push_back({L"", L"\u2039\u203A"});
        return q;
    };
    s.LeseFolge = [folge](const common::TStringArray&) -> const std::vector<std::wstring>& { return *folge; };
    // The checks are added in parameter order. A window name must not be empty, a result must be a
    // known variable, and other kinds are checked if the schema brings a message.
    for (size_t i = 0; i < schema.Parameter.size(); ++i) {
        const WebParameter& p = schema.Parameter[i];
        // Copied on purpose: the checks capture this string and are called long after the loop has
        // ended.
        const std::wstring name = (*folge)[i];
        if (p.Typ == WebTyp::Seitenname)
            s.Pruefungen.push_back({[name](const PanelState& st, const BauKontext&) { return Leer(st, name); },
                                    L"Sie m\u00FCssen den Namen des Browserfensters angeben."});
        else if (p.Typ == WebTyp::Ergebnis)
            s.Pruefungen.push_back(
                {[name](const PanelState& st, const BauKontext& k) { return !k.Host.IstVariable(st.Wert(name)); },
                 L"Sie m\u00FCssen eine Variable w\u00E4hlen."});
        else if (!p.Meldung.empty())
            s.Pruefungen.push_back(
                {[name](const PanelState& st, const BauKontext&) { return Leer(st, name); }, p.Meldung});
    }
    return s;
}

// ---- TframeWeb_3

struct Kriterium {
    // Has to begin with the four letters cmbx, because ElementPanel cuts them off to form the
    // property word.
    const wchar_t* Name;
    const wchar_t* Beschriftung;
};
// Arguments 2 to 26: 2 to 14 written by the "\u2039\u203A" rule, 15 to 26 as typed.
const Kriterium kKriterien[] = {
    {L"cmbxForm", L"Form"},           {L"cmbxTitel", L"Titel"},         {L"cmbxName", L"Name"},
    {L"cmbxKlasse", L"Klasse"},       {L"cmbxID", L"ID"},               {L"cmbxTagName", L"TagName"},
    {L"cmbxType", L"Type"},           {L"cmbxLink", L"Link"},           {L"cmbxInnerHTML", L"InnerHTML"},
    {L"cmbxInnerText", L"InnerText"}, {L"cmbxOuterHTML", L"OuterHTML"}, {L"cmbxOuterText", L"OuterText"},
    {L"cmbxValue", L"Value"},         {L"cmbxX", L"X"},                 {L"cmbxY", L"Y"},
    {L"cmbxScreen_X", L"Screen X"},   {L"cmbxScreen_Y", L"Screen Y"},   {L"cmbxHScrollPos", L"HScrollPos"},
    {L"cmbxVScrollPos", L"VScrollPos"}, {L"cmbxBreite", L"Breite"},     {L"cmbxHoehe", L"H\u00F6he"},
    {L"cmbxChecked", L"Checked"},     {L"cmbxItems", L"Items"},         {L"cmbxIndex", L"Index"},
    {L"cmbxCount", L"Count"},
};
// The first 13 criteria, cmbxForm to cmbxValue at positions 0 to 12, are arguments 2 to 14. cmbxX
// at position 13 is the first one written as typed, so a criterion inserted before it requires a
// new number here.
constexpr size_t kUmschlosseneKriterien = 13;

// Serves both element commands; anpassen separates changing a property from querying it. The rows
// on the screen and the arguments in the line have different orders, and folge holds the latter.
PanelBeschreibung ElementPanel(const WebSchema& schema) {
    const bool anpassen = schema.Befehl == L"Web_Element_Anpassen";
    PanelBeschreibung s = Grundform(schema);
    // Common form of the text boxes: free typing, enclosed when written and freed of the brackets
    // when read. Rows that need something else overwrite it afterwards.
    const auto box = [](const wchar_t* name, const wchar_t* label, const wchar_t* labelName) {
        return ArgRow{.Name = name,
                      .Beschriftung = label,
                      .Art = Steuerung::Kombibox,
                      .Schreiben = Schreibregel::UmschlossenWennTextWert,
                      .Lesen = Leseregel::Entklammern,
                      .LabelName = labelName};
    };
    ArgRow fenster = box(L"cmbxNameFenster", L"Name des Fensters", L"lablNameFenster");
    fenster.Vorgabe = L"Browser 1";
    ArgRow eigenschaft = box(L"cmbxEigenschaft", L"Eigenschaft des Elements", L"lablEigenschaft");
    ArgRow wert = box(L"cmbxWertErgebnis", anpassen ? L"Neuer Wert" : L"Ergebnis", L"lablWertErgebnis");
    // Changing offers a fixed set of words, some of them actions such as «Klick auslösen», and
    // both boxes still accept typed input.
    if (anpassen) {
        eigenschaft.Eintraege = {L"\u00ABValue\u00BB",        L"\u00ABHScrollPos\u00BB",  L"\u00ABVScrollPos\u00BB",
                                 L"\u00ABChecked\u00BB",      L"\u00ABIndex\u00BB",       L"\u00ABFokus setzen\u00BB",
                                 L"\u00ABIn Sichtbereich scrollen\u00BB", L"\u00ABKlick ausl\u00F6sen\u00BB", L"\u00ABEvent ausl\u00F6sen\u00BB"};
        wert.Eintraege = {kLeerWort};
    } else {
        for (const Kriterium& k : kKriterien) {
            // Skips "cmbx", so cmbxScreen_X yields «Screen_X». The caption would not do, since it
            // reads "Screen X" with a blank.
            std::wstring wort = k.Name + 4;
            eigenschaft.Eintraege.push_back(L"\u00AB" + wort + L"\u00BB");
        }
        // A query allows a choice from the lists alone, as the property must be one of the words
        // above and the result a variable.
        eigenschaft.Art = wert.Art = Steuerung::Auswahlliste;
        eigenschaft.Lesen = wert.Lesen = Leseregel::Auswaehlen;
    }
    s.Zeilen.push_back(fenster);
    s.Zeilen.push_back(eigenschaft);
    s.Zeilen.push_back(wert);
    // Both check boxes are written as yes or no and get checked on reading when the argument is
    // yes.
    for (const auto& [name, text] : {std::pair{L"chbxGrossKlein", L"Gro\u00DF-/Kleinschreibung"},
                                     std::pair{L"chbxGenau", L"genaue \u00DCbereinstimmung"}})
        s.Zeilen.push_back({.Name = name,
                            .Beschriftung = text,
                            .Art = Steuerung::Haken,
                            .Schreiben = Schreibregel::JaNein,
                            .Lesen = Leseregel::HakenBeiJa,
                            .Breite = 260});
    // A fixed heading above the criteria. It is not entered in folge and so adds no argument.
    s.Zeilen.push_back({.Name = L"lablIdentifikation",
                        .Beschriftung = L"Identifikation des Zielelements \u00FCber Angabe eindeutiger Eigenschaftswerte:",
                        .Art = Steuerung::Fest,
                        .Breite = 600});
    // Collects the argument order: the window name first, then the 25 criteria, then four more, 30
    // in all. Property and value stand near the top of the panel but close to the end of the line.
    std::vector<std::wstring> folge = {L"cmbxNameFenster"};
    for (size_t i = 0; i < std::size(kKriterien); ++i) {
        const Kriterium& k = kKriterien[i];
        ArgRow row = box(k.Name, k.Beschriftung, L"");
        row.Eintraege = {kLeerWort};
        // From position 13 on, the form set by box is replaced for writing and reading together.
        if (i >= kUmschlosseneKriterien) {
            row.Schreiben = Schreibregel::WieAngezeigt;
            row.Lesen = Leseregel::EntklammernWennVerlustfrei;
        }
        // Even positions go to the left column and odd ones to the right, so Form and Titel stand
        // side by side.
        row.Spalte = i % 2 == 0 ? 1 : 2;
        s.Zeilen.push_back(row);
        folge.push_back(k.Name);
    }
    // These become arguments 27 to 30 in this order; swapping two of them would change the meaning
    // of lines already written.
    for (const wchar_t* n : {L"cmbxEigenschaft", L"chbxGrossKlein", L"chbxGenau", L"cmbxWertErgebnis"})
        folge.push_back(n);
    // Both callbacks share this one list, so writing and reading cannot drift apart. It is
    // constant because LeseFolge gives out a reference to it.
    auto gemeinsam = std::make_shared<const std::vector<std::wstring>>(std::move(folge));
    // Names the sources by box. Alle puts a version with direct row references in its place once
    // the panel is stored.
    s.Argumente = [gemeinsam](const PanelState&) {
        std::vector<ArgQuelle> q;
        q.reserve(gemeinsam->size());
        for (const std::wstring& n : *gemeinsam) q.push_back({n, L""});
        return q;
    };
    s.LeseFolge = [gemeinsam](const common::TStringArray&) -> const std::vector<std::wstring>& { return *gemeinsam; };
    s.Pruefungen = {
        {[](const PanelState& st, const BauKontext&) { return Leer(st, L"cmbxNameFenster"); },
         L"Sie m\u00FCssen den Namen des Zielfensters angeben."},
        {[](const PanelState& st, const BauKontext&) { return Leer(st, L"cmbxEigenschaft"); },
         anpassen ? L"Sie m\u00FCssen zu \u00E4ndernde Eigenschaft angeben." : L"Sie m\u00FCssen die gesuchte Eigenschaft angeben."},
    };
    // A query needs a variable to put its result in. When changing, the new value may be anything,
    // even empty, so no check is added.
    if (!anpassen)
        s.Pruefungen.push_back({[](const PanelState& st, const BauKontext& k) {
                                    return !k.Host.IstVariable(st.Wert(L"cmbxWertErgebnis"));
                                },
                                L"Sie m\u00FCssen eine Variable w\u00E4hlen."});
    return s;
}

// Once the element panel lies where it stays: its arguments, always the rows of its read order,
// name their rows, so that a line is built without looking each one up by name.
void ArgumenteAlsZeilen(PanelBeschreibung& s) {
    // Filled once and shared by the copies of the callback. The third field refers to a row inside
    // s, so the rows must not be added to, removed or moved afterwards.
    auto quellen = std::make_shared<std::vector<ArgQuelle>>();
    // The read order of the element panel ignores its argument, so an empty list will do. It has
    // to be set before this function is called.
    for (const std::wstring& name : s.LeseFolge({})) quellen->push_back({{}, {}, s.Zeile(name)});
    // Replaces the version that names boxes; callers receive a copy of the prepared list.
    s.Argumente = [quellen](const PanelState&) { return *quellen; };
}

struct Tabellen {
    // Not changed after the build, so pointers to its entries, as WebSchemaSuchen returns them,
    // remain valid.
    std::vector<WebSchema> schemata;
    // A deque leaves its elements in place when it grows at the end. In a vector the earlier
    // panels could be relocated, and the row references made by ArgumenteAlsZeilen depend on them
    // staying put.
    std::deque<PanelBeschreibung> panels;  // parallel to schemata
    // Maps a command to its position, which is valid for schemata and panels alike.
    std::map<std::wstring, size_t, std::less<>> index;
};

// The tables are built on the first call; C++ guarantees that this happens once even if several
// threads arrive together. Later calls just return the reference.
const Tabellen& Alle() {
    static const Tabellen t = [] {
        Tabellen t;
        t.schemata = SchemataBauen();
        for (size_t i = 0; i < t.schemata.size(); ++i) {
            const WebSchema& w = t.schemata[i];
            t.panels.push_back(w.Klasse == kWebKlasse3 ? ElementPanel(w) : EinfachesPanel(w));
            // Must follow push_back: the rows to refer to are those of the stored panel, not those
            // of the temporary it was made from.
            if (w.Klasse == kWebKlasse3) ArgumenteAlsZeilen(t.panels.back());
            // emplace keeps an existing key, so if a command were listed twice, the name would
            // lead to the first entry.
            t.index.emplace(w.Befehl, i);
        }
        // Handing the tables out of the lambda does not disturb the row references, because moving
        // a deque takes over its elements where they are.
        return t;
    }();
    return t;
}

}  // namespace

const std::vector<WebSchema>& WebSchemata() { return Alle().schemata; }

// An unknown command gives nullptr. Otherwise the pointer leads into the static table, so the
// caller must not delete it and may keep it.
const WebSchema* WebSchemaSuchen(const std::wstring& befehl) {
    const Tabellen& t = Alle();
    const auto it = t.index.find(befehl);
    return it == t.index.end() ? nullptr : &t.schemata[it->second];
}

// An unknown command gives an empty string, so callers can ask without checking first that the
// command exists.
std::wstring WebPanelKlasse(const std::wstring& befehl) {
    const WebSchema* w = WebSchemaSuchen(befehl);
    return w ? w->Klasse : std::wstring();
}

bool IstWebKlasse(const std::wstring& klasse) {
    return klasse == kWebKlasse1 || klasse == kWebKlasse2 || klasse == kWebKlasse3;
}

// Gives the panel for a class and command that belong together, and nullptr for a pair that does
// not match. The pointer stays valid until the program ends.
const PanelBeschreibung* WebBeschreibung(const std::wstring& klasse, const std::wstring& befehl) {
    const Tabellen& t = Alle();
    // The element class does not fail on a foreign command: anything but Web_Element_Anpassen gets
    // the query panel. at would throw if either name were missing, so both entries must stay in
    // SchemataBauen.
    if (klasse == kWebKlasse3)
        return &t.panels[t.index.at(befehl == L"Web_Element_Anpassen" ? befehl : L"Web_Element_Abfragen")];
    const auto it = t.index.find(befehl);
    // The command alone is not enough: Web_Stopp belongs to kWebKlasse2, so asking for it with
    // kWebKlasse1 gives nullptr.
    if (it == t.index.end() || t.schemata[it->second].Klasse != klasse) return nullptr;
    return &t.panels[it->second];
}

}  // namespace tx::panels
