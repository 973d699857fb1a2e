/*
 * Builds the descriptions of the Strings_ command panels: rows of controls, checks with their
 * messages, and rules for reading and writing a line's arguments. Each builder starts from Panel,
 * which sets the names and the introductory row, and hands its rows and checks to Abschliessen.
 * The public functions at the end keep each finished description in a function-local static, so it
 * is built on the first call and shared by later ones. The control names tie the parts together:
 * checks, reading order and writers find a box by the name its row was given.
 */
#include "panels/texte/panel_strings.h"

#include "common/notation.h"
#include "panels/beschreibung/panel_argumente.h"

namespace tx::panels {

namespace {

// Used by Suchen, Ersetzen and GrossKlein, so a change of wording shows in all three panels.
const wchar_t* kQuelleSuchen = L"Sie m\u00FCssen eine QuellVariable w\u00E4hlen, in deren Inhalt Sie suchen wollen.";
const wchar_t* kQuelle = L"Sie m\u00FCssen eine QuellVariable w\u00E4hlen.";
const wchar_t* kErgebnis = L"Sie m\u00FCssen eine Ergebnis-Variable w\u00E4hlen.";

// The entries a Text row gets by default; a caller's own list replaces them rather than adding to
// them. The vector is constructed at program start, so the builders must not be called from static
// initialisers of other source files, which may run earlier.
const std::vector<std::wstring> kUmbruchTab = {L"\u00ABZeilenumbruch\u00BB", L"\u00ABTabulator\u00BB"};

PanelBeschreibung Panel(const wchar_t* befehl, const wchar_t* einleitung) {
    PanelBeschreibung s;
    s.Befehl = befehl;
    // Befehl has to be set before this, since both the class name and the title are derived from
    // it.
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    // The introduction becomes the first row; Abschliessen appends behind it and must not assign
    // Zeilen anew.
    s.Zeilen = {Hinweis(L"lablInfo", einleitung)};
    return s;
}

ArgRow Quelle() { return Auswahl(L"cmbxQuelle", L"Quelle"); }
ArgRow Ergebnis() { return Auswahl(L"cmbxErgebnis", L"Ergebnis"); }
// Gives the row the rule TextOderSchluessel for writing, so typed text and the keyword entries of
// the list can share one box.
ArgRow Text(const wchar_t* name, const wchar_t* label, std::vector<std::wstring> eintraege = kUmbruchTab) {
    return TextFeld(name, label, Schreibregel::TextOderSchluessel, std::move(eintraege));
}
// An integer box: leading zeros go, a variable (and a keyword, where the check allows one) stays.
ArgRow Zahl(const wchar_t* name, const wchar_t* label, std::vector<std::wstring> eintraege = {}) {
    // Starts as a raw field and changes the writing rule alone, so 007 is written as 7. A caller
    // that needs another reading rule sets Lesen on the returned row, as Ausschnitt does.
    ArgRow row = RohFeld(name, label, std::move(eintraege));
    row.Schreiben = Schreibregel::GanzzahlOhneNullen;
    return row;
}

void Abschliessen(PanelBeschreibung& s, std::vector<ArgRow> zeilen, std::vector<Pruefung> pruefungen) {
    s.Zeilen.insert(s.Zeilen.end(), zeilen.begin(), zeilen.end());
    s.Pruefungen = std::move(pruefungen);
    // Comes last because it works on the finished description; a row added after this call would
    // not be seen by it.
    NurVorhandeneLesen(s);
}

PanelBeschreibung Suchen() {
    PanelBeschreibung s = Panel(L"Strings_Suchen",
                                L"Sie k\u00F6nnen einen Teilstring im Feld \"Wert\" der Quellvariable suchen. Gesucht wird "
                                L"ab der Startposition.");
    Abschliessen(s,
                 {Quelle(), Text(L"cmbxTeilstring", L"Teilstring"), Zahl(L"cmbxStartposition", L"Startposition"),
                  Flagge(L"chbxGrossKlein", L"GROSSkleinschreibung"), Flagge(L"chbxGanzesWort", L"Nur ganze W\u00F6rter"),
                  Flagge(L"chbxZeilenNr", L"ZeilenNr als Ergebnis (sonst BuchstabenPos)"), Ergebnis()},
                 {MussVariable(L"cmbxQuelle", kQuelleSuchen),
                  MussGanzzahl(L"cmbxStartposition",
                               L"Sie m\u00FCssen die Startposition als ganzzahligen (Integer) Wert eingeben.", false),
                  MussVariable(L"cmbxErgebnis", kErgebnis)});
    // The older form without "ZeilenNr" has six arguments.
    s.LeseFolge = [](const common::TStringArray& a) -> const std::vector<std::wstring>& {
        // Both lists are static because the lambda returns a reference, which would dangle with
        // plain locals. Their order is the order of the arguments in the line, and the names must
        // match those of the rows above.
        static const std::vector<std::wstring> sieben = {L"cmbxQuelle",     L"cmbxTeilstring", L"cmbxStartposition",
                                                         L"chbxGrossKlein", L"chbxGanzesWort", L"chbxZeilenNr",
                                                         L"cmbxErgebnis"};
        static const std::vector<std::wstring> sechs = {L"cmbxQuelle",     L"cmbxTeilstring", L"cmbxStartposition",
                                                        L"chbxGrossKlein", L"chbxGanzesWort", L"cmbxErgebnis"};
        // With six arguments the last one is the result variable; the longer list would give it to
        // chbxZeilenNr and leave cmbxErgebnis without a value. Any count other than six is read
        // with the seven names.
        return a.size() == 6 ? sechs : sieben;
    };
    return s;
}

PanelBeschreibung Pruefsumme() {
    PanelBeschreibung s = Panel(
        L"Strings_Pr\u00FCfsumme", L"Sie k\u00F6nnen eine eindeutige Pr\u00FCfsumme (MD5) des Textes in der QuellVariable erstellen.");
    Abschliessen(s, {Quelle(), Ergebnis()},
                 {MussVariable(L"cmbxQuelle", kQuelle), MussVariable(L"cmbxErgebnis", kErgebnis)});
    return s;
}

PanelBeschreibung Trimmen() {
    PanelBeschreibung s = Panel(
        L"Strings_Trimmen",
        L"Sie k\u00F6nnen jeweils eine Zeichenfolge von links und von rechts aus dem Quelltext entfernen.");
    // Both counts offer the keyword "Alle", so their checks pass true to let a keyword through.
    // The start position in Suchen offers none and passes false. A box that gains or loses its
    // keyword needs this argument changed with it.
    Abschliessen(
        s,
        {Quelle(), Text(L"cmbxTextLinks", L"Text von links"), Zahl(L"cmbxAnzahlLinks", L"Anzahl links", {Kw(L"Alle")}),
         Text(L"cmbxTextRechts", L"Text von rechts"),
         Zahl(L"cmbxAnzahlRechts", L"Anzahl rechts", {Kw(L"Alle")}), Flagge(L"chbxGrossKlein", L"GrossKleinschreibung"),
         Ergebnis()},
        {MussVariable(L"cmbxQuelle", kQuelle),
         MussGanzzahl(L"cmbxAnzahlLinks", L"Sie m\u00FCssen \"Anzahl links\" als ganzzahligen (Integer) Wert eingeben.", true),
         MussGanzzahl(L"cmbxAnzahlRechts", L"Sie m\u00FCssen \"Anzahl rechts\" als ganzzahligen (Integer) Wert eingeben.",
                      true),
         MussVariable(L"cmbxErgebnis", kErgebnis)});
    return s;
}

PanelBeschreibung Einfuegen() {
    PanelBeschreibung s =
        Panel(L"Strings_Einf\u00FCgen", L"Sie k\u00F6nnen einen Zeichenfolge im Feld \"Wert\" der Quellvariable einf\u00FCgen.");
    // The position may be a number, a variable or the keyword offered in its list, hence the true
    // in its check.
    Abschliessen(s,
                 {Quelle(), Text(L"cmbxZeichenfolge", L"Zeichenfolge"),
                  Zahl(L"cmbxPosition", L"Position (0 = Anh\u00E4ngen)", {Kw(L"Anh\u00E4ngen")}), Ergebnis()},
                 {MussVariable(L"cmbxQuelle", kQuelle),
                  MussGanzzahl(L"cmbxPosition", L"Sie m\u00FCssen die Position als ganzzahligen (Integer) Wert eingeben.",
                               true),
                  MussVariable(L"cmbxErgebnis", kErgebnis)});
    return s;
}

PanelBeschreibung Ersetzen() {
    PanelBeschreibung s = Panel(L"Strings_Ersetzen", L"Sie k\u00F6nnen einen Teilstring im Feld \"Wert\" der Quellvariable "
                                                     L"durch eine Zeichenfolge ersetzen.");
    // Both text boxes bring their own lists, so the default entries do not appear. Alt also offers
    // kinds of characters, such as "Ziffern", which can be searched for but are no text to put in,
    // so Neu lacks them. Neu has no check and may stay empty.
    Abschliessen(s,
                 {Quelle(),
                  Text(L"cmbxAlt", L"Alt",
                       {Kw(L"Zeilenumbruch"), Kw(L"Chr(13)"), Kw(L"Chr(10)"), Kw(L"Tabulator"), Kw(L"Ziffern"),
                        Kw(L"Buchstaben"), Kw(L"Sonstige Zeichen")}),
                  Text(L"cmbxNeu", L"Neu", {Kw(L"Zeilenumbruch"), Kw(L"Chr(13)"), Kw(L"Chr(10)"), Kw(L"Tabulator")}),
                  Flagge(L"chbxGrossKlein", L"GROSSkleinschreibung"), Flagge(L"chbxGanzesWort", L"Nur ganze W\u00F6rter"),
                  Ergebnis()},
                 {MussVariable(L"cmbxQuelle", kQuelleSuchen), MussVariable(L"cmbxErgebnis", kErgebnis)});
    return s;
}

// Kopieren and Löschen differ only in the command name.
PanelBeschreibung Ausschnitt(const wchar_t* befehl, const wchar_t* einleitung) {
    // Serves two panels, so a change to a row or check here alters Kopieren and Löschen alike.
    PanelBeschreibung s = Panel(befehl, einleitung);
    // Made with RohFeld directly, so the integer writing rule that Zahl sets for the other four
    // boxes does not apply here.
    ArgRow vonZeile = RohFeld(L"cmbxVonZeile", L"Von Zeile");
    // Neither RohFeld nor Zahl is told of this reading rule, so it is assigned separately to each
    // of the five range boxes.
    vonZeile.Lesen = Leseregel::Entklammern;
    ArgRow vonPos = Zahl(L"cmbxVonPos", L"Von Position");
    vonPos.Lesen = Leseregel::Entklammern;
    ArgRow bisZeile = Zahl(L"cmbxBisZeile", L"Bis Zeile", {Kw(L"Ende")});
    bisZeile.Lesen = Leseregel::Entklammern;
    ArgRow bisPos = Zahl(L"cmbxBisPos", L"Bis Position", {Kw(L"Ende")});
    bisPos.Lesen = Leseregel::Entklammern;
    // With a length, the end position is not used and stays as typed.
    bisPos.Schreiber = [](const std::wstring&, const PanelState& st, const PanelHost& host) {
        const std::wstring& b = st.Wert(L"cmbxBisPos");
        if (!st.Wert(L"cmbxLaenge").empty() || host.IstVariable(b)) return b;
        return common::FuehrendeNullenEntfernen(b);
    };
    ArgRow laenge = Zahl(L"cmbxLaenge", L"L\u00E4nge");
    laenge.Lesen = Leseregel::Entklammern;
    Abschliessen(
        s,
        {Quelle(), vonZeile, vonPos, bisZeile, bisPos, laenge, Text(L"cmbxTrenner", L"Trenner", {Kw(L"Tabulator")}),
         Ergebnis(), Hinweis(L"lablHinweisLaenge", L"L\u00E4nge (ignoriert BisZeile und BisPosition)"),
         Hinweis(L"lablHinweisTrenner", L"Trenner (beachtet GrossKleinschreibung)"),
         Hinweis(L"lablHinweisUmbruch", L"* Ein Zeilenumbruch z\u00E4hlt 2 Zeichen!")},
        {MussVariable(L"cmbxQuelle", L"Sie m\u00FCssen eine QuellVariable w\u00E4hlen, aus deren Inhalt Sie kopieren wollen."),
         MussGanzzahl(L"cmbxVonPos", L"Sie m\u00FCssen \"Von Position\" als ganzzahligen (Integer) Wert eingeben.", false),
         {[](const PanelState& st, const BauKontext& k) {
              // True means the check has failed and the message applies. The end position matters
              // only while the length is empty: with a length of 5, "abc" as end position passes.
              // The keyword "Ende" is accepted through the final true.
              return st.Wert(L"cmbxLaenge").empty() && !GanzzahlArgument(st.Wert(L"cmbxBisPos"), k.Host, true);
          },
          L"Sie m\u00FCssen \"Bis Position\" als ganzzahligen (Integer) Wert eingeben."},
         {[](const PanelState& st, const BauKontext& k) {
              // The counterpart to the check before: an empty length is valid and leaves the end
              // position in force, while a filled one must be an integer or a variable. No keyword
              // is allowed, as the box offers none.
              const std::wstring& l = st.Wert(L"cmbxLaenge");
              return !l.empty() && !GanzzahlArgument(l, k.Host, false);
          },
          L"Sie m\u00FCssen die L\u00E4nge als ganzzahligen (Integer) Wert eingeben."},
         MussVariable(L"cmbxErgebnis", kErgebnis)});
    return s;
}

PanelBeschreibung GrossKlein() {
    PanelBeschreibung s = Panel(L"Strings_GrossKleinschreibung",
                                L"Sie k\u00F6nnen den Text in der QuellVariable in GROSS- oder Kleinbuchstaben wandeln.");
    Abschliessen(
        s, {Quelle(), Auswahl(L"cmbxOption", L"Option", {Kw(L"Gross"), Kw(L"Klein")}), Ergebnis()},
        {MussVariable(L"cmbxQuelle", kQuelleSuchen),
         MussVariable(L"cmbxErgebnis",
                      L"Sie m\u00FCssen eine Ergebnis-Variable w\u00E4hlen, die die neuen Fensterdaten aufnehmen soll.")});
    return s;
}

PanelBeschreibung Sortieren() {
    PanelBeschreibung s =
        Panel(L"Strings_Sortieren", L"Sie k\u00F6nnen den Text in der Quellvariable zeilenweise sortieren.");
    // Removing duplicates is an entry of the same box as the two directions, so it is chosen
    // instead of a direction, not along with one. The option has a check of its own because the
    // command needs one of them.
    Abschliessen(s,
                 {Quelle(),
                  Auswahl(L"cmbxOption", L"Option", {Kw(L"Aufsteigend"), Kw(L"Absteigend"), Kw(L"Dubletten l\u00F6schen")}),
                  Ergebnis()},
                 {MussVariable(L"cmbxQuelle", L"Sie m\u00FCssen eine Quell-Variable w\u00E4hlen."),
                  MussWert(L"cmbxOption", L"Sie m\u00FCssen eine Option w\u00E4hlen."), MussVariable(L"cmbxErgebnis", kErgebnis)});
    return s;
}

PanelBeschreibung Dateinamen() {
    PanelBeschreibung s = Panel(L"Strings_Dateinamen", L"Formatiert die Dateinamen in der QuellVariable");
    // One row holds the whole radio group. Each option pairs a button's name and label with the
    // word that stands for it in the line, such as ‹Pfad› for rbtnPfad. Vorgabe takes the name of
    // a button, not its word, and must match one in the list. The designated initialisers have to
    // follow the order in which ArgRow declares its members; members not named keep their
    // defaults.
    Abschliessen(s,
                 {Quelle(),
                  {.Name = L"grpbFormat",
                   .Art = Steuerung::Optionen,
                   .Lesen = Leseregel::OptionNachWortOderKeine,
                   .Optionen = {{L"rbtnPfad", L"Nur Pfad ohne Dateiname (inkl. Schr\u00E4gstrich am Ende \"\\\")",
                                 L"\u2039Pfad\u203A", L""},
                                {L"rbtnName", L"Nur Dateiname ohne Pfad", L"\u2039Name\u203A", L""},
                                {L"rbtnErweiterung", L"Nur Dateierweiterung inkl. Punkt (z.B. \".txt\")",
                                 L"\u2039Erweiterung\u203A", L""},
                                {L"rbtnKurz", L"Kurzer Pfad und Name (8.3)", L"\u2039Kurz\u203A", L""},
                                {L"rbtnLang", L"Langer Pfad und Name", L"\u2039Lang\u203A", L""}},
                   .Vorgabe = L"rbtnName"},
                  Ergebnis()},
                 {MussVariable(L"cmbxQuelle", kQuelle), MussVariable(L"cmbxErgebnis", kErgebnis)});
    return s;
}

}  // namespace

// PanelFrame stores just a reference to its description, so the object must outlive the frames; a
// static does, where a returned temporary would not. The language also guarantees that it is
// initialised once, even when threads race for the first call.
const PanelBeschreibung& StringsSuchenBeschreibung() {
    static const PanelBeschreibung b = Suchen();
    return b;
}
const PanelBeschreibung& StringsPruefsummeBeschreibung() {
    static const PanelBeschreibung b = Pruefsumme();
    return b;
}
const PanelBeschreibung& StringsTrimmenBeschreibung() {
    static const PanelBeschreibung b = Trimmen();
    return b;
}
const PanelBeschreibung& StringsEinfuegenBeschreibung() {
    static const PanelBeschreibung b = Einfuegen();
    return b;
}
const PanelBeschreibung& StringsErsetzenBeschreibung() {
    static const PanelBeschreibung b = Ersetzen();
    return b;
}
const PanelBeschreibung& StringsKopierenBeschreibung() {
    // Kopieren and Löschen each hold a separate object, although one builder makes both.
    static const PanelBeschreibung b =
        Ausschnitt(L"Strings_Kopieren", L"Sie k\u00F6nnen einen Teilstring aus dem Feld \"Wert\" der Quellvariable kopieren.");
    return b;
}
const PanelBeschreibung& StringsLoeschenBeschreibung() {
    static const PanelBeschreibung b =
        Ausschnitt(L"Strings_L\u00F6schen", L"Sie k\u00F6nnen einen Teilstring aus dem Feld \"Wert\" der Quellvariable l\u00F6schen.");
    return b;
}
const PanelBeschreibung& StringsGrossKleinschreibungBeschreibung() {
    static const PanelBeschreibung b = GrossKlein();
    return b;
}
const PanelBeschreibung& StringsSortierenBeschreibung() {
    static const PanelBeschreibung b = Sortieren();
    return b;
}
const PanelBeschreibung& StringsDateinamenBeschreibung() {
    static const PanelBeschreibung b = Dateinamen();
    return b;
}

}  // namespace tx::panels
