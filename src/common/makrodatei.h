#pragma once
// The macro file (".kx2"): tagged sections of ANSI lines, read by the player and the editor and
// written by the editor.
//
//   [Texte<] [Variablen<] [WiedergabePositionen<] [WiedergabeBloecke<] [Meldungen<]
//   [Codefolding<] [HaltePunkte<] [QuellCode<]   each closed by "[>Texte]" and so on,
//   and an optional "[Version<]" line followed by the version of the writing program.
//
// Both readers go through the lines once, section after section as they stand: a header opens its
// section only between sections, and every line of a named text up to its own closing line is the
// text's, whatever it reads.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tx::common {

// One named text of a macro.
struct TMakroText {
    int Nummer = 0;  // -1 when the number in the file is no integer (playback reads on)
    std::wstring Name;
    std::wstring Inhalt;  // lines joined with CRLF
};
using TMakroTexte = std::vector<TMakroText>;

// One designed message as the file holds it.
struct MakroDateiMeldung {
    std::wstring Name;  // without its double quotes
    std::wstring Text;  // the element text, lines joined with CRLF
};

struct MakroDatei {
    TMakroTexte Texte;
    std::vector<std::wstring> Variablen;
    std::vector<std::wstring> WiedergabePositionen;
    std::vector<std::wstring> WiedergabeBloecke;
    std::vector<MakroDateiMeldung> Meldungen;
    std::wstring Codefolding;  // "3,17," : collapsed region start lines
    std::wstring HaltePunkte;  // ",3,,17," : breakpoint lines
    std::vector<std::wstring> QuellCode;
    std::optional<std::wstring> Version;
    // The file ended right after a tag that needs a following line, a section header stands where
    // a section's closing line or a tag's following line belongs, or a text had a number that is
    // no integer where one is required; everything before that point has been read.
    bool Unvollstaendig = false;
};

enum class MakroLeseArt {
    // As a playing macro reads it: section headers are lines equal to the tag; a missing
    // section contributes nothing (no "[QuellCode<]": no command lines).
    Wiedergabe,
    // As the editor opens it: opening tags are found without regard to letter case (closing
    // tags must match exactly); a file without "[QuellCode<]" is macro text from its first line
    // up to a "[>QuellCode]" line, if any; a text number must be an integer.
    Editor,
};

MakroDatei MakroDateiLesen(const std::vector<std::wstring>& zeilen, MakroLeseArt art);

// Where the command lines stand in the file's lines: [Von, Bis).
struct ZeilenBereich {
    size_t Von = 0;
    size_t Bis = 0;
};

// As MakroDateiLesen, but `QuellCode` stays empty: `quelle` tells which of `zeilen` it would hold,
// for a caller that owns the lines to take them over without a copy.
MakroDatei MakroDateiLesen(const std::vector<std::wstring>& zeilen, MakroLeseArt art, ZeilenBereich& quelle);
// The same over views of the lines (a player that keeps the file's text whole).
MakroDatei MakroDateiLesen(const std::vector<std::wstring_view>& zeilen, MakroLeseArt art, ZeilenBereich& quelle);

// Reads and parses a file (byte-order mark honoured, else Windows-1252); nullopt when unreadable.
std::optional<MakroDatei> MakroDateiLaden(const std::wstring& pfad, MakroLeseArt art);

// Whether a line is one of the headers that open the file's sections ("[Variablen<]", …,
// "[QuellCode<]", "[Version<]"), compared ignoring letter case when asked.
bool IstAbschnittsKopf(std::wstring_view zeile, bool ohneGrossKlein);

// The file text in the editor's layout: all eight sections in their order, each line ended by
// CRLF. A named text is written only when its name occurs in the command lines (case-sensitive),
// a message only when its name is not empty; the lists are written as given, no "[Version<]". A text
// with a line that begins with its closing line is numbered with leading zeros ("[Text<00]" …
// "[00>Text]") until none does; a message whose lines would not read back in "[Meldung<]" …
// "[>Meldung]" (a tag line, a leading empty line) is written as "[Meldung<0]" … "[0>Meldung]", with
// zeros added until no line closes it: any content reads back as it was.
std::wstring MakroDateiText(const MakroDatei& datei);

// ",3,,17," for breakpoints on lines 3 and 17; true when "," + line + "," occurs in the text.
std::wstring HaltePunkteText(const std::vector<int>& zeilen);
bool HaltePunktGesetzt(std::wstring_view haltePunkte, int zeile);

// "3,17," for collapsed regions starting on lines 3 and 17; reading skips pieces that are no
// number, as they stand for no line.
std::wstring CodefoldingText(const std::vector<int>& zeilen);
std::vector<int> CodefoldingZeilen(std::wstring_view codefolding);

}  // namespace tx::common
