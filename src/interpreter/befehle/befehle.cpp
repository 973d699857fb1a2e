/*
 * Maps a macro line to the row of a command table, and so to the function that runs it. The
 * constructor splits the rows into an index of exact names, an ordered list of rows that test a
 * prefix or the line's text, and the first row for each kind of end. The lookup combines the first
 * two so that the answer is the one a walk from the top of the table would give. A separate helper
 * handles the time code of a line, using what the thread remembers about it.
 */
#include "interpreter/befehle/befehle.h"

#include <cwchar>

#include "interpreter/kern/makrothread.h"

namespace tx::interpreter {

namespace {

using A = BefehlsZeile;

// Row order carries meaning: when several rows match, the lowest index wins. The row testing the
// line's text stands at index 5, so a line containing one of its two texts goes there even if its
// name has an exact row further down, while the five Makro_ names above it keep precedence. A
// block or loop shares its function with its end row. A null second text means there is no
// alternative.
const BefehlsZeile kTabelle[] = {
    {A::Name, L"Makro_Aufnahme", nullptr, Befehl_Makro_Aufnahme},
    {A::Name, L"Makro_Wiedergabe", nullptr, Befehl_Makro_Wiedergabe},
    {A::Name, L"Makro_Hotkeys", nullptr, Befehl_Makro_Hotkeys},
    {A::Name, L"Makro_Tavolex_Beenden", nullptr, Befehl_Makro_Tavolex_Beenden},
    {A::Name, L"Makro_Nachricht", nullptr, Befehl_Makro_Nachricht},
    {A::ZeileEnthaelt, L"WiedergabePosition(\u00ABGeheZu", L"WiedergabePosition(\u00ABZur\u00FCck",
     Befehl_WiedergabePosition},
    {A::NameBeginnt, L"WiedergabeBlock", nullptr, Befehl_WiedergabeBlock},
    {A::BlockEnde, nullptr, nullptr, Befehl_WiedergabeBlock},
    {A::Name, L"Wiederholungen", nullptr, Befehl_Wiederholungen},
    {A::SchleifenEnde, nullptr, nullptr, Befehl_Wiederholungen},
    {A::Name, L"Pause_Intervall", nullptr, Befehl_Pause_Intervall},
    {A::Name, L"Pause_DatumZeit", nullptr, Befehl_Pause_DatumZeit},
    {A::Name, L"Pause_Fenster", nullptr, Befehl_Pause_Fenster},
    {A::Name, L"Pause_Maus", nullptr, Befehl_Pause_Maus},
    {A::Name, L"Pause_Nachricht", nullptr, Befehl_Pause_Nachricht},
    {A::Name, L"Pause_ScrollRad", nullptr, Befehl_Pause_ScrollRad},
    {A::Name, L"Pause_Zwischenablage", nullptr, Befehl_Pause_Zwischenablage},
    {A::Name, L"Pause_Tastatur", nullptr, Befehl_Pause_Tastatur},
    {A::Name, L"Maus_Taste_Senden", nullptr, Befehl_Maus_Taste_Senden},
    {A::Name, L"Maus_ScrollRad", nullptr, Befehl_Maus_ScrollRad},
    {A::Name, L"Maus_Position_Setzen", nullptr, Befehl_Maus_Position_Setzen},
    {A::Name, L"Maus_Position_Relativieren", nullptr, Befehl_Maus_Position_Relativieren},
    {A::Name, L"Maus_Taste_Abfragen", nullptr, Befehl_Maus_Taste_Abfragen},
    {A::Name, L"Maus_Position_Abfragen", nullptr, Befehl_Maus_Position_Abfragen},
    {A::Name, L"Tastatur_Taste_Senden", nullptr, Befehl_Tastatur_Taste_Senden},
    {A::Name, L"Tastatur_Text_Senden", nullptr, Befehl_Tastatur_Text_Senden},
    {A::Name, L"Tastatur_Taste_Abfragen", nullptr, Befehl_Tastatur_Taste_Abfragen},
    {A::Name, L"Var_Zuweisen", nullptr, Befehl_Var_Zuweisen},
    {A::Name, L"Var_Pr\u00FCfen", nullptr, Befehl_Var_Pruefen},
    {A::Name, L"Var_Wenn_Dann", nullptr, Befehl_Var_Wenn_Dann},
    {A::Name, L"Var_Zwischenablage", nullptr, Befehl_Var_Zwischenablage},
    {A::Name, L"Var_Datei", nullptr, Befehl_Var_Datei},
    {A::Name, L"Var_Drucken", nullptr, Befehl_Var_Drucken},
    {A::Name, L"Zwischenablage", nullptr, Befehl_Zwischenablage},
    {A::Name, L"Datei_Suchen", nullptr, Befehl_Datei_Suchen},
    {A::Name, L"Datei_\u00D6ffnen", nullptr, Befehl_Datei_Oeffnen},
    {A::Name, L"Datei_Operation", nullptr, Befehl_Datei_Operation},
    {A::Name, L"Strings_Suchen", nullptr, Befehl_Strings_Suchen},
    {A::Name, L"Strings_Kopieren", nullptr, Befehl_Strings_Kopieren},
    {A::Name, L"Strings_L\u00F6schen", nullptr, Befehl_Strings_Loeschen},
    {A::Name, L"Strings_Ersetzen", nullptr, Befehl_Strings_Ersetzen},
    {A::Name, L"Strings_Einf\u00FCgen", nullptr, Befehl_Strings_Einfuegen},
    {A::Name, L"Strings_Trimmen", nullptr, Befehl_Strings_Trimmen},
    {A::Name, L"Strings_Sortieren", nullptr, Befehl_Strings_Sortieren},
    {A::Name, L"Strings_Dateinamen", nullptr, Befehl_Strings_Dateinamen},
    {A::Name, L"Strings_GrossKleinschreibung", nullptr, Befehl_Strings_GrossKleinschreibung},
    {A::Name, L"Strings_Pr\u00FCfsumme", nullptr, Befehl_Strings_Pruefsumme},
    {A::Name, L"Zahlen_Rechnen", nullptr, Befehl_Zahlen_Rechnen},
    {A::Name, L"Infos_System", nullptr, Befehl_Infos_System},
    {A::Name, L"Infos_Makro", nullptr, Befehl_Infos_Makro},
    {A::Name, L"Fenster_Suchen_Standard", nullptr, Befehl_Fenster_Suchen_Standard},
    {A::Name, L"Fenster_Suchen_Details", nullptr, Befehl_Fenster_Suchen_Details},
    {A::Name, L"Fenster_Scrollen", nullptr, Befehl_Fenster_Scrollen},
    {A::Name, L"Fenster_Abfragen", nullptr, Befehl_Fenster_Abfragen},
    {A::Name, L"Fenster_Anpassen", nullptr, Befehl_Fenster_Anpassen},
    {A::Name, L"Fenster_Nachricht", nullptr, Befehl_Fenster_Nachricht},
    {A::Name, L"Fenster_Schlie\u00DFen", nullptr, Befehl_Fenster_Schliessen},
    {A::Name, L"Meldung_Anzeigen", nullptr, Befehl_Meldung_Anzeigen},
    {A::Name, L"Meldung_Schlie\u00DFen", nullptr, Befehl_Meldung_Schliessen},
    {A::Name, L"Meldung_Element_Anpassen", nullptr, Befehl_Meldung_Element_Anpassen},
    {A::Name, L"Meldung_Element_Abfragen", nullptr, Befehl_Meldung_Element_Abfragen},
    {A::Name, L"Dialog_Meldung", nullptr, Befehl_Dialog_Meldung},
    {A::Name, L"Dialog_Eingabe", nullptr, Befehl_Dialog_Eingabe},
    {A::Name, L"Dialog_Verzeichniswahl", nullptr, Befehl_Dialog_Verzeichniswahl},
    {A::Name, L"Dialog_Datei_\u00D6ffnen", nullptr, Befehl_Dialog_Datei_Oeffnen},
    {A::Name, L"Dialog_Datei_Speichern", nullptr, Befehl_Dialog_Datei_Speichern},
    {A::Name, L"Dialog_Farbwahl", nullptr, Befehl_Dialog_Farbwahl},
    {A::Name, L"Dialog_Men\u00FC", nullptr, Befehl_Dialog_Menue},
    {A::Name, L"FarbePr\u00FCfen", nullptr, Befehl_FarbePruefen},
    {A::Name, L"BildschirmFoto", nullptr, Befehl_BildschirmFoto},
    {A::Name, L"Addon_Ausf\u00FChren", nullptr, Befehl_Addon_Ausfuehren},
    {A::NameBeginnt, L"Web_", nullptr, Befehl_Web},
    {A::Name, L"Abschluss", nullptr, Befehl_Abschluss},
};

}  // namespace

namespace {

// True when the line contains one of the two texts (the second may be empty).
// One pass over the line: the texts are looked for only where their first
// character stands.
bool EnthaeltEinen(std::wstring_view zeile, std::wstring_view a, std::wstring_view b) {
    // An empty first text matches every line, an empty one included; this also keeps a[0] below
    // valid.
    if (a.empty()) return true;
    const wchar_t ca = a[0];
    // Without a second text, cb repeats ca, so the filter in the loop lets no additional positions
    // through.
    const wchar_t cb = b.empty() ? ca : b[0];
    for (size_t i = 0; i < zeile.size(); ++i) {
        const wchar_t c = zeile[i];
        if (c != ca && c != cb) continue;
        const std::wstring_view rest = zeile.substr(i);
        // substr cuts off at the end of the line, so a text that would run past it compares
        // unequal instead of reading beyond. The second text needs its own empty check, since an
        // empty text would match at any position.
        if (rest.substr(0, a.size()) == a || (!b.empty() && rest.substr(0, b.size()) == b)) return true;
    }
    return false;
}

// The view points at the caller's characters, so the texts of the rows must outlive the command
// set that keeps such views.
std::wstring_view Text(const wchar_t* text) { return text ? std::wstring_view(text) : std::wstring_view(); }

}  // namespace

Befehlssatz::Befehlssatz(std::span<const BefehlsZeile> zeilen) : zeilen_(zeilen.begin(), zeilen.end()) {
    for (int i = 0; i < Laenge(); ++i) {
        const BefehlsZeile& z = zeilen_[static_cast<size_t>(i)];
        switch (z.Test) {
            case A::Name: {
                const std::wstring_view n = Text(z.Text);
                // emplace does not replace an entry already there, so a repeated name keeps the
                // index of its earlier row.
                namen_.emplace(n, i);
                // The prefilter is a table over name length and first character: "Var_Datei" sets
                // the cell for length 9 and 'V'. A name that does not fit, being empty, too long
                // or starting outside ASCII, switches the prefilter off for all lookups, because
                // it would otherwise never be found. The empty check has to come before n[0].
                if (n.empty() || n.size() >= anfaenge_.size() || static_cast<uint32_t>(n[0]) >= 128)
                    alleNachschlagen_ = true;
                else
                    anfaenge_[n.size()][static_cast<size_t>(n[0])] = true;
                break;
            }
            case A::ZeileEnthaelt:
            // Appended in ascending index order, which the early return in Finden depends on.
            case A::NameBeginnt: sonderZeilen_.push_back({i, Text(z.Text), Text(z.Text2)}); break;
            case A::BlockEnde:
                // Only the first such row counts. End rows enter neither the name index nor the
                // special list, so Finden never returns them.
                if (blockEnde_ < 0) blockEnde_ = i;
                break;
            case A::SchleifenEnde:
                if (schleifenEnde_ < 0) schleifenEnde_ = i;
                break;
        }
    }
}

// Built on the first call, once even with several threads calling, and kept until the program
// ends, so the reference stays valid.
const Befehlssatz& Befehlssatz::Programm() {
    static const Befehlssatz satz(kTabelle);
    return satz;
}

// Returns the index of the matching row, or -1 when none matches. For Maus_Taste_Senden, index 18,
// the special rows 5 and 6 are tested first; the "Web_" row lies behind 18, so 18 is returned
// before that row is tested.
int Befehlssatz::Finden(std::wstring_view name, std::wstring_view zeile) const {
    // Rows that test the exact name, by name; the rows that test the line or
    // a prefix are taken in their order around them.
    const bool moeglich =
        alleNachschlagen_ || (!name.empty() && name.size() < anfaenge_.size() && static_cast<uint32_t>(name[0]) < 128 &&
                              anfaenge_[name.size()][static_cast<size_t>(name[0])]);
    int nachName = -1;
    if (moeglich) {
        // A hit in the prefilter only says that some name has this length and first character; the
        // index decides.
        const auto it = namen_.find(name);
        if (it != namen_.end()) nachName = it->second;
    }
    for (const SonderZeile& s : sonderZeilen_) {
        // The special rows ascend, so once one lies behind the exact match, no later one can come
        // before it.
        if (nachName >= 0 && nachName < s.Index) return nachName;
        // A name shorter than the prefix yields a shorter piece and does not match.
        if (zeilen_[static_cast<size_t>(s.Index)].Test == A::ZeileEnthaelt ? EnthaeltEinen(zeile, s.Text, s.Text2)
                                                                           : name.substr(0, s.Text.size()) == s.Text)
            return s.Index;
    }
    // Reached when no special row matched and none lies behind the exact match; still -1 if the
    // name was not found either.
    return nachName;
}

// True only when the line has a time code and ZeilenVerzoegerung returns false for it; a line
// without a time code gives false at once.
bool ZeitcodeAbwarten(TMakroThread& t, const std::wstring& zeile) {
    // The running line's time code is read at its first execution and kept.
    GemerkteZeile* gemerkt = t.GemerktFuer(zeile);
    // The separate flag also remembers that a line has no time code; testing the optional alone
    // would parse such a line again at each execution.
    if (gemerkt && !gemerkt->ZeitcodeGelesen) {
        gemerkt->Zeitcode = ZeitcodeLesen(zeile);
        gemerkt->ZeitcodeGelesen = true;
    }
    // With no remembered entry for the line, the time code is parsed afresh on each call.
    const std::optional<int32_t> zeitcode = gemerkt ? gemerkt->Zeitcode : ZeitcodeLesen(zeile);
    if (!zeitcode) return false;
    return !t.ZeilenVerzoegerung(*zeitcode);
}

void Befehl_Abschluss(TMakroThread& t, const std::wstring&) { t.AbschlussAusfuehren(); }

}  // namespace tx::interpreter
