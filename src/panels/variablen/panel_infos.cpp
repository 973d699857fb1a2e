// The panels that store a fact about the system or the running macro in a variable.
#include "panels/beschreibung/panel_argumente.h"
#include "panels/variablen/panel_variablen.h"

namespace tx::panels {

namespace {

// Compared with the value of cmbxInformation, so it has to keep the spelling of the entry
// «Laufwerk Typ» in the list below; otherwise the option row would never appear for it. The same
// holds for kVerzeichnis.
const std::wstring kLaufwerkTyp = L"\u00ABLaufwerk Typ\u00BB";
const std::wstring kVerzeichnis = L"\u00ABVerzeichnis\u00BB";
const wchar_t* kEinleitung =
    L"W\u00E4hlen Sie die gew\u00FCnschte Information und die Variable, in der die Information gespeichert werden soll.";
const wchar_t* kZielMeldung = L"Sie m\u00FCssen eine Variable w\u00E4hlen, in der die Information gespeichert werden soll.";

// Turns plain words into keyword entries with Kw and keeps their order, which becomes the order of
// the list.
std::vector<std::wstring> Schluessel(std::initializer_list<const wchar_t*> worte) {
    std::vector<std::wstring> liste;
    for (const wchar_t* w : worte) liste.push_back(Kw(w));
    return liste;
}

const std::vector<std::wstring>& Ordnerschluessel() {
    // Built on the first call and then shared. FesteEintraege returns its own copy, so a caller
    // cannot alter this list.
    static const std::vector<std::wstring> liste = Schluessel(
        {L"CSIDL_ADMINTOOLS", L"CSIDL_ALTSTARTUP", L"CSIDL_APPDATA", L"CSIDL_CDBURN_AREA", L"CSIDL_COMMON_ADMINTOOLS",
         L"CSIDL_COMMON_ALTSTARTUP", L"CSIDL_COMMON_APPDATA", L"CSIDL_COMMON_DESKTOPDIRECTORY",
         L"CSIDL_COMMON_DOCUMENTS", L"CSIDL_COMMON_FAVORITES", L"CSIDL_COMMON_MUSIC", L"CSIDL_COMMON_PICTURES",
         L"CSIDL_COMMON_PROGRAMS", L"CSIDL_COMMON_STARTMENU", L"CSIDL_COMMON_STARTUP", L"CSIDL_COMMON_TEMPLATES",
         L"CSIDL_COMMON_VIDEO", L"CSIDL_COOKIES", L"CSIDL_DESKTOP", L"CSIDL_DESKTOPDIRECTORY", L"CSIDL_FAVORITES",
         L"CSIDL_FLAG_DONT_UNEXPAND", L"CSIDL_FLAG_DONT_VERIFY", L"CSIDL_FONTS", L"CSIDL_HISTORY",
         L"CSIDL_INTERNET_CACHE", L"CSIDL_LOCAL_APPDATA", L"CSIDL_MYMUSIC", L"CSIDL_MYPICTURES", L"CSIDL_MYVIDEO",
         L"CSIDL_NETHOOD", L"CSIDL_PERSONAL", L"CSIDL_PHOTOALBUMS", L"CSIDL_PLAYLISTS", L"CSIDL_PRINTHOOD",
         L"CSIDL_PROFILE", L"CSIDL_PROGRAM_FILES", L"CSIDL_PROGRAM_FILES_COMMON", L"CSIDL_PROGRAMS", L"CSIDL_RECENT",
         L"CSIDL_RESOURCES", L"CSIDL_SAMPLE_MUSIC", L"CSIDL_SAMPLE_PLAYLISTS", L"CSIDL_SAMPLE_PICTURES",
         L"CSIDL_SAMPLE_VIDEOS", L"CSIDL_SENDTO", L"CSIDL_STARTMENU", L"CSIDL_STARTUP", L"CSIDL_SYSTEM",
         L"CSIDL_TEMPLATES", L"CSIDL_WINDOWS"});
    return liste;
}

// Accepts the plain Latin letters only. An umlaut, a digit or the dot that opens a variable name
// is refused.
bool IstBuchstabe(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

// The change handler of the information: only the drive and the folder type take an option, and
// every change empties it.
void InformationGewechselt(PanelState& st) {
    // The value and its Zusatz entry are cleared together, so that a folder key is not taken for a
    // drive after the information changes.
    st.Setzen(L"cmbxOption", L"");
    st.Zusatz.erase(L"cmbxOption");
}

PanelBeschreibung System() {
    PanelBeschreibung s;
    s.Befehl = L"Infos_System";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    // One row serves two purposes: a drive for «Laufwerk Typ» and a folder key for «Verzeichnis».
    // Label, visibility, entries and writing all follow cmbxInformation.
    ArgRow option = RohFeld(L"cmbxOption", L"Laufwerk");
    option.LabelName = L"lablOption";
    option.Schreiber = [](const std::wstring&, const PanelState& st, const PanelHost&) {
        const std::wstring& o = st.Wert(L"cmbxOption");
        // Only the first letter counts for a drive: both "d" and "d:\Daten" are written as "d:\".
        // The test for an empty text has to come before o[0] is judged. Anything that is not a
        // drive goes out unchanged.
        if (st.Wert(L"cmbxInformation") == kLaufwerkTyp && !o.empty() && IstBuchstabe(o[0]))
            return std::wstring(1, o[0]) + L":\\";
        return o;
    };
    s.Zeilen = {
        Hinweis(L"lablInfo", kEinleitung),
        Auswahl(L"cmbxInformation", L"Information",
                Schluessel({L"Datum und Zeit", L"Datum, Zeit des Systemstarts", L"Zeit in Msek. seit Systemstart",
                            L"Windows Laufwerk", L"Verzeichnis", L"Benutzername", L"Schriftgr\u00F6\u00DFe",
                            L"Bildschirm Breite", L"Bildschirm H\u00F6he", L"Desktop X", L"Desktop Y", L"Desktop Breite",
                            L"Desktop H\u00F6he", L"Arbeitsbereich X", L"Arbeitsbereich Y", L"Arbeitsbereich Breite",
                            L"Arbeitsbereich H\u00F6he", L"Farbtiefe", L"Laufwerk Typ"})),
        option,
        Auswahl(L"cmbxZielVar", L"Ergebnis:"),
    };
    // Relies on cmbxZielVar being the last row; a row appended after it would receive the label
    // name instead.
    s.Zeilen.back().LabelName = L"lablZielVar";
    NurVorhandeneLesen(s);
    // The blank name leaves out the second argument, because NachLesen puts that one into
    // cmbxOption itself.
    s.LeseFolge = [](const common::TStringArray&) -> const std::vector<std::wstring>& {
        static const std::vector<std::wstring> folge = {L"cmbxInformation", L"", L"cmbxZielVar"};
        return folge;
    };
    s.NachLesen = [](PanelState& st, const common::TStringArray& a) {
        // Without arguments the state stays as it is, including an option already set.
        if (a.empty()) return;
        // Clears first and sets afterwards; the other way round would wipe the option just read.
        // With a single argument the option therefore ends up empty.
        InformationGewechselt(st);
        if (a.size() > 1) st.Setzen(L"cmbxOption", a[1]);
    };
    s.Geaendert = [](const std::wstring& name, PanelState& st, PanelHost&) {
        if (name == L"cmbxInformation") InformationGewechselt(st);
    };
    // Only «Verzeichnis» has ready entries for the option. The other rows return the entries they
    // were built with, and an unknown row name gives an empty list.
    s.FesteEintraege = [](const std::wstring& zeile, const PanelState& st) -> std::vector<std::wstring> {
        if (zeile == L"cmbxOption") {
            if (st.Wert(L"cmbxInformation") == kVerzeichnis) return Ordnerschluessel();
            return {};
        }
        // Goes through the finished description, so this callback must not run while System is
        // still building it.
        const ArgRow* row = InfosSystemBeschreibung().Zeile(zeile);
        return row ? row->Eintraege : std::vector<std::wstring>{};
    };
    s.Pruefungen = {
        MussWert(L"cmbxInformation", L"Sie m\u00FCssen einen Informationstyp w\u00E4hlen."),
        {[](const PanelState& st, const BauKontext&) {
             const std::wstring& o = st.Wert(L"cmbxOption");
             // Uses the same letter test as the option's Schreiber, so a value that passes is also
             // one that gets shortened to a drive root. "D" passes, while "1:" or an empty text
             // brings the message.
             return st.Wert(L"cmbxInformation") == kLaufwerkTyp && (o.empty() || !IstBuchstabe(o[0]));
         },
         L"Sie m\u00FCssen ein Laufwerk (A..Z) angeben."},
        MussWert(L"cmbxZielVar", kZielMeldung),
    };
    s.Sichtbarkeit = [](const PanelState& st) {
        const std::wstring& info = st.Wert(L"cmbxInformation");
        // Must name the same two information types that the option's label, entries and writing
        // deal with. The label is hidden along with its field.
        const bool option = info == kLaufwerkTyp || info == kVerzeichnis;
        return std::map<std::wstring, bool>{{L"lablOption", option}, {L"cmbxOption", option}};
    };
    s.Beschriftungen = [](const PanelState& st) {
        // While the row is hidden the label reads "Laufwerk" as well, which has no visible effect.
        return std::map<std::wstring, std::wstring>{
            {L"lablOption", st.Wert(L"cmbxInformation") == kVerzeichnis ? L"Typ" : L"Laufwerk"}};
    };
    return s;
}

// No row depends on another here, so the rows and two checks are enough and no callback for
// changes, visibility or labels is set.
PanelBeschreibung Makro() {
    PanelBeschreibung s;
    s.Befehl = L"Infos_Makro";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    s.Zeilen = {
        Hinweis(L"lablInfo", kEinleitung),
        Auswahl(L"cmbxInformation", L"Information",
                Schluessel({L"Datum, Zeit des Makrostarts", L"Zeit in Msek. seit Makrostart", L"Tavolex Ordner",
                            L"Makro Name", L"Makro Datei", L"Makro Ordner", L"Startparameter"})),
        Auswahl(L"cmbxZielVar", L"Ergebnis:"),
    };
    // As in System, the result row has to stay last for this to name the right label.
    s.Zeilen.back().LabelName = L"lablZielVar";
    NurVorhandeneLesen(s);
    s.Pruefungen = {
        MussWert(L"cmbxInformation", L"Sie m\u00FCssen einen Informationstyp w\u00E4hlen."),
        MussWert(L"cmbxZielVar", kZielMeldung),
    };
    return s;
}

}  // namespace

const PanelBeschreibung& InfosSystemBeschreibung() {
    // Built on the first call. The callbacks of System come back through this function and find
    // the finished object.
    static const PanelBeschreibung beschreibung = System();
    return beschreibung;
}

const PanelBeschreibung& InfosMakroBeschreibung() {
    static const PanelBeschreibung beschreibung = Makro();
    return beschreibung;
}

}  // namespace tx::panels
