// The command set: one body per command, all with the same signature, and the
// dispatch from a line's exact command name to its body.
//
// Every body receives the whole line text. It begins with the pre-delay
// protocol (ZeitcodeAbwarten) and does its work only when that lets it.
#pragma once

#include <array>
#include <bitset>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tx::interpreter {

class TMakroThread;

using Befehlskoerper = void (*)(TMakroThread& t, const std::wstring& zeile);

// Pre-delay protocol of a command body: reads the line's time code and calls
// ZeilenVerzoegerung. True when the body may do its work now; false when it
// must return at once (the line runs again, or the time code is unreadable).
bool ZeitcodeAbwarten(TMakroThread& t, const std::wstring& zeile);

// Dispatch rows, in the order they are tested.
struct BefehlsZeile {
    enum Art : unsigned char {
        Name,           // the command name equals Text
        ZeileEnthaelt,  // the line contains Text (or Text2)
        NameBeginnt,    // the command name begins with Text
        BlockEnde,      // empty name, "end" line of a called block
        SchleifenEnde,  // empty name, "end" line of a loop
    };
    Art Test;
    const wchar_t* Text;
    const wchar_t* Text2;
    Befehlskoerper Koerper;
};

// A dispatch table with what the loop looks up in it, worked out once: the
// rows by exact name, the rows that test the line or a prefix, and the rows
// of the two "end" kinds. The loop addresses rows only through it, so rows
// may be added anywhere in the table.
class Befehlssatz {
public:
    explicit Befehlssatz(std::span<const BefehlsZeile> zeilen);

    // The program's command set over its dispatch table.
    static const Befehlssatz& Programm();

    int Laenge() const { return static_cast<int>(zeilen_.size()); }
    const BefehlsZeile& Zeile(int i) const { return zeilen_[static_cast<size_t>(i)]; }

    // The first row whose static test matches (rows testing the name or the
    // line text); -1 when none. Rows BlockEnde and SchleifenEnde are decided per pass.
    int Finden(std::wstring_view name, std::wstring_view zeile) const;

    // The row that runs an "end" line (empty name, begins with "end") whose
    // static row is `befehl`: the end rows are tested at their place in the
    // table, so a matching row above them wins. The tests are asked only
    // where their row is reached.
    template <class BlockEndet, class SchleifeEndet>
    int EndeZeile(int befehl, BlockEndet blockEndet, SchleifeEndet schleifeEndet) const {
        const auto erreicht = [befehl](int zeile) { return zeile >= 0 && (befehl < 0 || befehl > zeile); };
        if (erreicht(blockEnde_) && blockEndet()) return blockEnde_;
        if (erreicht(schleifenEnde_) && schleifeEndet()) return schleifenEnde_;
        return befehl;
    }

private:
    std::vector<BefehlsZeile> zeilen_;
    std::unordered_map<std::wstring_view, int> namen_;
    // Length and first character of the names, to pass over most unknown
    // names without hashing them.
    std::array<std::bitset<128>, 64> anfaenge_{};
    bool alleNachschlagen_ = false;  // a name that does not fit: always look up
    // The rows that test the line or a prefix, in their order, with their texts.
    struct SonderZeile {
        int Index;
        std::wstring_view Text, Text2;
    };
    std::vector<SonderZeile> sonderZeilen_;
    int blockEnde_ = -1;
    int schleifenEnde_ = -1;
};

// --- bodies, by group ---

// Control flow and macro control (befehle_steuerung.cpp)
void Befehl_Makro_Aufnahme(TMakroThread& t, const std::wstring& zeile);
void Befehl_Makro_Wiedergabe(TMakroThread& t, const std::wstring& zeile);
void Befehl_Makro_Hotkeys(TMakroThread& t, const std::wstring& zeile);
void Befehl_Makro_Tavolex_Beenden(TMakroThread& t, const std::wstring& zeile);
void Befehl_Makro_Nachricht(TMakroThread& t, const std::wstring& zeile);
void Befehl_WiedergabePosition(TMakroThread& t, const std::wstring& zeile);
void Befehl_WiedergabeBlock(TMakroThread& t, const std::wstring& zeile);
void Befehl_Wiederholungen(TMakroThread& t, const std::wstring& zeile);
void Befehl_Var_Wenn_Dann(TMakroThread& t, const std::wstring& zeile);

// Pause commands (befehle_pause.cpp)
void Befehl_Pause_Intervall(TMakroThread& t, const std::wstring& zeile);
void Befehl_Pause_DatumZeit(TMakroThread& t, const std::wstring& zeile);
void Befehl_Pause_Fenster(TMakroThread& t, const std::wstring& zeile);
void Befehl_Pause_Maus(TMakroThread& t, const std::wstring& zeile);
void Befehl_Pause_Nachricht(TMakroThread& t, const std::wstring& zeile);
void Befehl_Pause_ScrollRad(TMakroThread& t, const std::wstring& zeile);
void Befehl_Pause_Zwischenablage(TMakroThread& t, const std::wstring& zeile);
void Befehl_Pause_Tastatur(TMakroThread& t, const std::wstring& zeile);

// Keyboard and mouse (befehle_eingabe.cpp)
void Befehl_Maus_Taste_Senden(TMakroThread& t, const std::wstring& zeile);
void Befehl_Maus_ScrollRad(TMakroThread& t, const std::wstring& zeile);
void Befehl_Maus_Position_Setzen(TMakroThread& t, const std::wstring& zeile);
void Befehl_Maus_Position_Relativieren(TMakroThread& t, const std::wstring& zeile);
void Befehl_Maus_Taste_Abfragen(TMakroThread& t, const std::wstring& zeile);
void Befehl_Maus_Position_Abfragen(TMakroThread& t, const std::wstring& zeile);
void Befehl_Tastatur_Taste_Senden(TMakroThread& t, const std::wstring& zeile);
void Befehl_Tastatur_Text_Senden(TMakroThread& t, const std::wstring& zeile);
void Befehl_Tastatur_Taste_Abfragen(TMakroThread& t, const std::wstring& zeile);

// Assignment, test and print (befehle_zuweisung.cpp)
void Befehl_Var_Zuweisen(TMakroThread& t, const std::wstring& zeile);
void Befehl_Var_Pruefen(TMakroThread& t, const std::wstring& zeile);
void Befehl_Var_Drucken(TMakroThread& t, const std::wstring& zeile);

// Variable files and clipboard (befehle_vardatei.cpp)
void Befehl_Var_Zwischenablage(TMakroThread& t, const std::wstring& zeile);
void Befehl_Var_Datei(TMakroThread& t, const std::wstring& zeile);
void Befehl_Zwischenablage(TMakroThread& t, const std::wstring& zeile);

// Files, processes and information (befehle_datei.cpp)
void Befehl_Datei_Suchen(TMakroThread& t, const std::wstring& zeile);
void Befehl_Datei_Oeffnen(TMakroThread& t, const std::wstring& zeile);
void Befehl_Datei_Operation(TMakroThread& t, const std::wstring& zeile);
void Befehl_Infos_System(TMakroThread& t, const std::wstring& zeile);
void Befehl_Infos_Makro(TMakroThread& t, const std::wstring& zeile);

// Texts and numbers (befehle_text.cpp)
void Befehl_Strings_Suchen(TMakroThread& t, const std::wstring& zeile);
void Befehl_Strings_Kopieren(TMakroThread& t, const std::wstring& zeile);
void Befehl_Strings_Loeschen(TMakroThread& t, const std::wstring& zeile);
void Befehl_Strings_Ersetzen(TMakroThread& t, const std::wstring& zeile);
void Befehl_Strings_Einfuegen(TMakroThread& t, const std::wstring& zeile);
void Befehl_Strings_Trimmen(TMakroThread& t, const std::wstring& zeile);
void Befehl_Strings_Sortieren(TMakroThread& t, const std::wstring& zeile);
void Befehl_Strings_Dateinamen(TMakroThread& t, const std::wstring& zeile);
void Befehl_Strings_GrossKleinschreibung(TMakroThread& t, const std::wstring& zeile);
void Befehl_Strings_Pruefsumme(TMakroThread& t, const std::wstring& zeile);
void Befehl_Zahlen_Rechnen(TMakroThread& t, const std::wstring& zeile);

// Window commands (befehle_fenster.cpp)
void Befehl_Fenster_Suchen_Standard(TMakroThread& t, const std::wstring& zeile);
void Befehl_Fenster_Suchen_Details(TMakroThread& t, const std::wstring& zeile);
void Befehl_Fenster_Scrollen(TMakroThread& t, const std::wstring& zeile);
void Befehl_Fenster_Abfragen(TMakroThread& t, const std::wstring& zeile);
void Befehl_Fenster_Anpassen(TMakroThread& t, const std::wstring& zeile);
void Befehl_Fenster_Nachricht(TMakroThread& t, const std::wstring& zeile);
void Befehl_Fenster_Schliessen(TMakroThread& t, const std::wstring& zeile);
void Befehl_FarbePruefen(TMakroThread& t, const std::wstring& zeile);
void Befehl_BildschirmFoto(TMakroThread& t, const std::wstring& zeile);

// Message windows and companion programs (befehle_anfragen.cpp)
void Befehl_Meldung_Anzeigen(TMakroThread& t, const std::wstring& zeile);
void Befehl_Meldung_Schliessen(TMakroThread& t, const std::wstring& zeile);
void Befehl_Meldung_Element_Anpassen(TMakroThread& t, const std::wstring& zeile);
void Befehl_Meldung_Element_Abfragen(TMakroThread& t, const std::wstring& zeile);
void Befehl_Dialog_Meldung(TMakroThread& t, const std::wstring& zeile);
void Befehl_Dialog_Eingabe(TMakroThread& t, const std::wstring& zeile);
void Befehl_Dialog_Verzeichniswahl(TMakroThread& t, const std::wstring& zeile);
void Befehl_Dialog_Datei_Oeffnen(TMakroThread& t, const std::wstring& zeile);
void Befehl_Dialog_Datei_Speichern(TMakroThread& t, const std::wstring& zeile);
void Befehl_Dialog_Farbwahl(TMakroThread& t, const std::wstring& zeile);
void Befehl_Dialog_Menue(TMakroThread& t, const std::wstring& zeile);
void Befehl_Addon_Ausfuehren(TMakroThread& t, const std::wstring& zeile);
void Befehl_Web(TMakroThread& t, const std::wstring& zeile);

// The closing line "Abschluss".
void Befehl_Abschluss(TMakroThread& t, const std::wstring& zeile);

}  // namespace tx::interpreter
