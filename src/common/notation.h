#pragma once
// The argument notation of command lines and the small text routines that the interpreter,
// the editor, the command panels and the web module share.
//
// Notation: arguments separated by the argument separator (by default "‚" U+201A) and a
// blank; literal text in "‹" "›"; a variable between two "·"; a keyword in "«" "»";
// several lines of one argument joined with "¬¤".

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace tx::common {

using TStringArray = std::vector<std::wstring>;

// The default argument separator.
inline constexpr wchar_t kArgumentTrenner = L'\x201A';
// Line break inside one argument or one protocol field.
inline constexpr std::wstring_view kZeilenumbruchZeichen = L"\x00AC\x00A4";  // "¬¤"

// State characters appended to lines.
inline constexpr wchar_t kZeichenAuskommentiert = L'\x0090';
inline constexpr wchar_t kZeichenDeaktiviert = L'\x008D';
inline constexpr wchar_t kZeichenKommentarBlock = L'\x008F';
inline constexpr wchar_t kZeichenMarke = L'\x0081';
inline constexpr wchar_t kZeichenMarkeHervorgehoben = L'\x009D';
inline constexpr wchar_t kZeichenSuchtreffer = L'\x007F';
// Inline: the line splitter asks it of every character.
inline bool IstStatusZeichen(wchar_t c) {
    return c >= kZeichenSuchtreffer && c <= kZeichenMarkeHervorgehoben &&
           (c == kZeichenAuskommentiert || c == kZeichenDeaktiviert || c == kZeichenKommentarBlock ||
            c == kZeichenMarke || c == kZeichenMarkeHervorgehoben || c == kZeichenSuchtreffer);
}
// Macro lines as other programs get them on the clipboard: every state character removed except
// the highlight U+007F.
std::wstring ZwischenablageText(std::wstring_view text);

// Removes characters up to and including U+0020 (blanks, tabs, line breaks) at both ends.
std::wstring Trimmen(std::wstring_view text);
// The same as a view into `text`, for comparing without a copy.
std::wstring_view TrimmenAnsicht(std::wstring_view text);
// The same at the end only.
std::wstring RechtsTrimmen(std::wstring_view text);
// Removes the characters of `zeichen` at both ends (the settings file trims only blanks and tabs,
// dates and times only blanks).
std::wstring Trimmen(std::wstring_view text, std::wstring_view zeichen);

// Case-sensitive; ignoring case: compare GrossSchreiben copies.
bool BeginntMit(std::wstring_view text, std::wstring_view anfang);
bool EndetMit(std::wstring_view text, std::wstring_view ende);

// The text of a command name or keyword in the program language (0 German, 1 the other).
// Both languages in use read the text unchanged.
std::wstring SprachText(std::wstring_view text, uint8_t sprache = 0);

// The reserved tokens "·", "‹", "›", "«", "»", "…", "„", "“", "BEGIN", "END":
// the text, upper-cased, equals one of them.
bool IstReserviertesZeichen(std::wstring_view text);
bool IstReserviertesZeichen(wchar_t c);

// Splits the arguments of a command line. State characters are removed first; unless the line
// is a comment-block line (U+008F), only the text between the first "(" and the last character
// is split. A separator between two reserved characters (inside ‹…›, «…», ·…·) does not split.
// Only the first character of `trenner` counts.
TStringArray ParameterZerlegen(std::wstring_view zeile, std::wstring_view trenner, bool trimmen);
TStringArray ParameterZerlegen(std::wstring_view zeile, wchar_t trenner, bool trimmen);
// The line splits, trimmed, into exactly the trimmed `erwartet` (one empty entry: one empty
// argument or none, as in "( )" and "()").
bool ParameterGleich(std::wstring_view zeile, wchar_t trenner, const std::vector<std::wstring>& erwartet);
// True when a line "name(" + the arguments joined by the separator and a blank + ")" certainly
// splits back into them: two or more arguments, none holding a state character, a separator
// outside delimiters or an unpaired reserved character, and a name without "(" or state characters.
// False says nothing: ParameterGleich answers then.
bool ZerlegtSicherWieGebaut(std::wstring_view name, wchar_t trenner, const std::vector<std::wstring>& argumente);

// The six lines the error window shows when a literal is a reserved token.
const std::vector<std::wstring>& ReservierteZeichenMeldung();

// True when a ‹…› literal of the built line is, as a whole and upper-cased, a reserved token.
// On a hit the message lines are stored in `fehlerText` when given (replacing its lines).
bool ReservierteZeichenPruefen(std::wstring_view zeile, std::vector<std::wstring>* fehlerText = nullptr);

// True when the value is a reserved token or holds a reserved character (inside its own
// delimiter pair only the characters between the delimiters count).
bool ReservierteZeichenInWert(std::wstring_view wert);
// True when any entry of the list holds a reserved token (empty entries hold none).
bool ReservierteZeichenInListe(const std::vector<std::wstring>& liste);

// Mode 0: line breaks (CRLF, CR, LF) become "¬¤"; a final line break adds nothing.
// Mode 1: every "¬¤" becomes CRLF; an empty rest after the last "¬¤" adds no line.
// An empty first line survives both directions. Other modes return the text unchanged.
std::wstring ZeilenumbruchWandeln(std::wstring_view text, int modus);

// Removes `vorne` from the start up to `anzahlVorne` times and then `hinten` from the end up to
// `anzahlHinten` times (-1: as often as they stand there). Without `grossKleinBeachten` the
// comparisons ignore letter case.
std::wstring BegrenzerEntfernen(std::wstring_view text, std::wstring_view vorne, std::wstring_view hinten,
                                int anzahlVorne, int anzahlHinten, bool grossKleinBeachten);
std::wstring RandzeichenEntfernen(std::wstring_view text, std::wstring_view rand, int anzahl, bool grossKleinBeachten);

// Replaces every non-overlapping occurrence (left to right); without `grossKleinBeachten` the
// occurrences are found ignoring letter case while the other characters keep theirs.
// An empty search text changes nothing.
std::wstring AlleErsetzen(std::wstring_view text, std::wstring_view suche, std::wstring_view ersatz,
                          bool grossKleinBeachten);

// True when "‚" + name + "‚" occurs in a name registry ("‚" followed by each name and "‚").
bool IstVariable(std::wstring_view name, std::wstring_view variablenListe);

// A name registry as a macro keeps it, text and lookups: Enthaelt answers as IstVariable over the
// text, from a set of its names that is made at the first lookup after a change of the text (every
// change goes through Setzen or an assignment), not on every lookup.
class NamensRegister {
public:
    NamensRegister() = default;
    explicit NamensRegister(std::wstring text) : text_(std::move(text)) {}
    NamensRegister(const NamensRegister& o) : text_(o.text_) {}
    NamensRegister(NamensRegister&& o) noexcept : text_(std::move(o.text_)) { o.namen_.reset(); }
    NamensRegister& operator=(const NamensRegister& o) {
        if (this != &o) Setzen(o.text_);
        return *this;
    }
    NamensRegister& operator=(NamensRegister&& o) noexcept {
        text_ = std::move(o.text_);
        namen_.reset();
        o.namen_.reset();
        return *this;
    }

    const std::wstring& Text() const { return text_; }
    void Setzen(std::wstring text) {
        text_ = std::move(text);
        namen_.reset();
    }
    bool Enthaelt(std::wstring_view name) const;

private:
    std::wstring text_;
    // The stretches of text_ between neighbouring separators; none until asked after a change.
    mutable std::unique_ptr<const std::unordered_set<std::wstring_view>> namen_;
};

// Plain text: empty, or not a registered variable, holding no "«", and neither an integer nor a
// floating-point number.
bool IstTextWert(std::wstring_view wert, std::wstring_view variablenListe);

// "0012" gives "12", "000" gives "0", "" stays ""; a sign or blank in front stops the removal.
std::wstring FuehrendeNullenEntfernen(std::wstring_view text);

// h + " Std, " + m + " Min, " + s + " Sek, " + ms + " MSek".
std::wstring ZeitspanneText(int64_t millisekunden);

// After trimming: "0"/"cbUnchecked" 0, "1"/"cbChecked" 1, anything else 2.
int CheckboxStatusAusText(std::wstring_view text);

// Numeric order of two list entries: negative, 0 or positive; nullopt when one of them is not an
// integer (the caller decides what an unreadable entry means).
std::optional<int> ZahlenVergleichen(std::wstring_view a, std::wstring_view b);

}  // namespace tx::common
