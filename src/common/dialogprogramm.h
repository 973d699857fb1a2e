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
struct TDialogAnfrage {
    std::wstring Befehl;
    std::vector<std::wstring> Felder;

    // Field i with its "¬¤" turned back into line breaks; empty beyond the end.
    std::wstring Wert(size_t i) const;
    // Field i as written; empty beyond the end.
    const std::wstring& Roh(size_t i) const;
    // The result variable: the last field.
    std::wstring Ergebnis() const;
};

TDialogAnfrage DialogAnfrageLesen(std::wstring_view text);

// "KXDialog_Ergebnis", the value made one line, the variable.
std::wstring DialogAntwort(std::wstring_view wert, std::wstring_view variable);
// "KXInterneDateiSuche" and the found files made one line.
std::wstring DateiSuchAntwort(const std::vector<std::wstring>& dateien);

// A yes/no field: "Ja" in any case of letters.
bool JaFeld(std::wstring_view feld);

// The menu of Dialog_Menü: one entry per line of the configuration; a line
// "-" is a separator; empty lines are skipped. Entries keep their text.
struct TMenueEintrag {
    std::wstring Text;
    bool Trenner = false;
};
std::vector<TMenueEintrag> MenueLesen(std::wstring_view konfiguration);

// Names or folders separated by ";" or one per line, trimmed, empty ones dropped.
std::vector<std::wstring> ListeTeilen(std::wstring_view text);

// Wildcard match ("*" any run, "?" one character) without regard to case;
// "*.*" also matches a name without a dot, as the file system has it.
bool MaskePasst(std::wstring_view maske, std::wstring_view name);

// A moment as a comparable number yyyymmddhhnnss.
using TZeitpunkt = int64_t;
TZeitpunkt Zeitpunkt(int jahr, int monat, int tag, int stunde, int minute, int sekunde);

// What a found entry carries.
struct TDateiEintrag {
    std::wstring Pfad;  // full path
    std::wstring Name;  // file name
    uint64_t Groesse = 0;
    uint32_t Attribute = 0;                               // FILE_ATTRIBUTE_* bits
    TZeitpunkt Erstellt = 0, Geaendert = 0, Zugriff = 0;  // local time
    bool Ordner = false;
};

// The criteria of a file search, read from the 26 fields of a request.
struct TDateiSuche {
    std::vector<std::wstring> Masken;
    std::vector<std::wstring> Orte;
    bool Unterordner = false;
    std::wstring Phrase;
    bool GanzesWort = false;
    bool GrossKlein = false;
    // Bounds, 0 when not set; "vor" is exclusive from above, "nach" from below.
    TZeitpunkt ErstelltVor = 0, ErstelltNach = 0, GeaendertVor = 0, GeaendertNach = 0, ZugriffVor = 0, ZugriffNach = 0;
    uint64_t GroesseMin = 0, GroesseMax = 0;  // 0: not set
    std::wstring Attribute;                   // 15 digits 0/1/2
    std::vector<std::wstring> Einschliessen, Ausschliessen;
    int32_t AbbruchTreffer = 0;  // 0: no limit
    std::wstring Ergebnis;
};

// Fields in request order: FileName, Location, Subfolders, Phrase, ... Ergebnis.
TDateiSuche DateiSucheLesen(const TDialogAnfrage& anfrage);

// The size in bytes for a number and a unit word (Bytes, KB, MB, GB, TB); 0
// for a number that cannot be read.
uint64_t GroesseInBytes(std::wstring_view zahl, std::wstring_view einheit);

// Everything but the phrase: name, dates, size, attributes and path filters.
bool EintragPasst(const TDateiSuche& suche, const TDateiEintrag& eintrag);

// Whether the text holds the phrase (with the search's case and whole-word rules).
bool PhraseEnthalten(const TDateiSuche& suche, std::wstring_view text);

}  // namespace tx::common
