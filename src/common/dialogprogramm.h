// What the dialog program reads from a request and writes back, and the file
// search it carries out, without windows: the fields of a request, the reply
// texts, the menu configuration and the search criteria with their tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tx::common {

// One request as received: its command word and the fields after it (the
// closing "0" is not a field).
struct DialogprogrammAnfrage {
    std::wstring Befehl;
    std::vector<std::wstring> Felder;

    // Field i with its "¬¤" turned back into line breaks; empty beyond the end.
    std::wstring Wert(size_t i) const;
    // Field i as written; empty beyond the end.
    const std::wstring& Roh(size_t i) const;
    // The result variable: the last field.
    std::wstring Ergebnis() const;
};

DialogprogrammAnfrage DialogAnfrageLesen(std::wstring_view text);

// "KXDialog_Ergebnis", the value made one line, the variable.
std::wstring DialogAntwort(std::wstring_view wert, std::wstring_view variable);
// "KXInterneDateiSuche" and the found files made one line.
std::wstring DateiSuchAntwort(const std::vector<std::wstring>& dateien);

// A yes/no field: "Ja" in any case of letters.
bool JaFeld(std::wstring_view feld);

// The menu of Dialog_Menü: one entry per line of the configuration; a line
// "-" is a separator; empty lines are skipped. Entries keep their text.
struct MenueEintrag {
    std::wstring Text;
    bool Trenner = false;
};
std::vector<MenueEintrag> MenueLesen(std::wstring_view konfiguration);

// Names or folders separated by ";" or one per line, trimmed, empty ones dropped.
std::vector<std::wstring> ListeTeilen(std::wstring_view text);

// Wildcard match ("*" any run, "?" one character) without regard to case;
// "*.*" also matches a name without a dot, as the file system has it.
bool MaskePasst(std::wstring_view maske, std::wstring_view name);

// A moment as a comparable number yyyymmddhhnnss.
using Zeitstempel = int64_t;
Zeitstempel Zeitpunkt(int jahr, int monat, int tag, int stunde, int minute, int sekunde);

// What a found entry carries.
struct DateiEintrag {
    std::wstring Pfad;  // full path
    std::wstring Name;  // file name
    uint64_t Groesse = 0;
    uint32_t Attribute = 0;                                // FILE_ATTRIBUTE_* bits
    Zeitstempel Erstellt = 0, Geaendert = 0, Zugriff = 0;  // local time
    bool Ordner = false;
};

// The criteria of a file search, read from the 26 fields of a request.
struct DateiSuche {
    std::vector<std::wstring> Masken;
    std::vector<std::wstring> Orte;
    bool Unterordner = false;
    std::wstring Phrase;
    bool GanzesWort = false;
    bool GrossKlein = false;
    // Bounds, 0 when not set; "vor" is exclusive from above, "nach" from below.
    Zeitstempel ErstelltVor = 0, ErstelltNach = 0, GeaendertVor = 0, GeaendertNach = 0, ZugriffVor = 0, ZugriffNach = 0;
    uint64_t GroesseMin = 0, GroesseMax = 0;  // 0: not set
    std::wstring Attribute;                   // 15 digits 0/1/2
    std::vector<std::wstring> Einschliessen, Ausschliessen;
    int32_t AbbruchTreffer = 0;  // 0: no limit
    std::wstring Ergebnis;
};

// Fields in request order: FileName, Location, Subfolders, Phrase, ... Ergebnis.
DateiSuche DateiSucheLesen(const DialogprogrammAnfrage& anfrage);

// The size in bytes for a number and a unit word (Bytes, KB, MB, GB, TB); 0
// for a number that cannot be read.
uint64_t GroesseInBytes(std::wstring_view zahl, std::wstring_view einheit);

// Everything but the phrase: name, dates, size, attributes and path filters.
bool EintragPasst(const DateiSuche& suche, const DateiEintrag& eintrag);

// Whether the text holds the phrase (with the search's case and whole-word rules).
bool PhraseEnthalten(const DateiSuche& suche, std::wstring_view text);

}  // namespace tx::common
