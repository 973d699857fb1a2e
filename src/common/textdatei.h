#pragma once
// Reading and writing the program's text files. Files are ANSI (Windows-1252) unless they
// start with a UTF-8 or UTF-16 byte-order mark; lines end with CRLF, CR or LF when read.

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tx::common {

// A file-system path for a path text. On Windows the text is the path; in the host build the
// text is encoded as UTF-8 whatever the process locale.
std::filesystem::path DateiPfad(const std::wstring& pfad);

// Opens a file (not a folder) to read its bytes; false for an empty path, a folder or a file that
// cannot be opened.
bool DateiZumLesenOeffnen(const std::wstring& pfad, std::ifstream& datei);

// Raw bytes of a file; nullopt when it cannot be opened or read.
std::optional<std::string> DateiBytesLesen(const std::wstring& pfad);

// Bytes to text: a UTF-8 (EF BB BF), UTF-16 LE (FF FE) or UTF-16 BE (FE FF) byte-order mark
// selects that encoding (the mark itself is dropped); anything else is Windows-1252.
std::wstring TextDekodieren(std::string_view bytes);

// Splits at CRLF, lone CR and lone LF; a line break at the very end gives no empty last line,
// and an empty text gives no line.
std::vector<std::wstring> ZeilenTeilen(std::wstring_view text);

// Joins lines with CRLF after each line, the last one too.
std::wstring ZeilenVerbinden(const std::vector<std::wstring>& zeilen);

// A whole text file (byte-order mark honoured); nullopt when it cannot be read.
std::optional<std::wstring> TextDateiLesen(const std::wstring& pfad);
std::optional<std::vector<std::wstring>> TextDateiZeilenLesen(const std::wstring& pfad);

// The lines of a text file, split as ZeilenTeilen splits them, one after the other without
// holding the whole text: f(line) returns false to stop; the view is valid during the call only.
// False when the file cannot be read. `stueck` is the number of bytes read at a time.
bool TextDateiZeilenDurchlaufen(const std::wstring& pfad, const std::function<bool(std::wstring_view)>& f,
                                size_t stueck = 65536);

// What became of a file written by DateiBytesErsetzen: replaced, or the step that failed (the old file
// then stays as it was) with the system's error number where there is one.
struct Ersetzung {
    enum Schritt { Ersetzt, Anlegen, Schreiben, Pruefung, Ersetzen };
    Schritt schritt = Ersetzt;
    int systemFehler = 0;
    explicit operator bool() const { return schritt == Ersetzt; }
};

// Puts the bytes in place of the file `pfad`: they go to a temporary file in the same folder, which
// `pruefen` (when given) may read and refuse, and which then replaces the file. While another program
// holds the file open (a scanner, a viewer) the replacement is tried again for up to a second. On every
// failure the old file stays whole and the temporary file is gone.
Ersetzung DateiBytesErsetzen(const std::wstring& pfad, std::string_view bytes,
                             const std::function<bool(const std::wstring& temp)>& pruefen = {});

// Writes the text as Windows-1252 without byte-order mark. The bytes go to a temporary file in
// the same folder which then replaces the target, so a failure never leaves half a file behind.
// A text whose Windows-1252 bytes would begin like a byte-order mark (its first characters "ÿþ",
// "þÿ" or "ï»¿") is written as UTF-8 with a byte-order mark instead, so that the readers above give
// it back as it was.
bool AnsiDateiSchreiben(const std::wstring& pfad, std::wstring_view text);

// Whether Windows-1252 has a byte for every character of the text.
bool IstAnsiText(std::wstring_view text);
// Writes the text as AnsiDateiSchreiben does when Windows-1252 holds all of it, else as UTF-8 with a
// byte-order mark (which the readers above honour), so that no character is lost.
bool TextDateiSchreiben(const std::wstring& pfad, std::wstring_view text);

}  // namespace tx::common
