#pragma once
// The anatomy of one macro line: "[" + ten digits + "]" + two blanks + indentation + command
// name + "(" + arguments + ")".

#include <cstdint>
#include <string>
#include <string_view>

namespace tx::common {

// "[" is the first character and the first "]" is the 12th.
bool IstBefehlsZeile(std::wstring_view zeile);

// 1-based position of the command text: 15 for a command line longer than 14 characters, else 1,
// then past the blanks; 0 for an empty line.
int BefehlsAnfang(std::wstring_view zeile);

// The text from `BefehlsAnfang` up to the next "("; empty when there is none.
std::wstring BefehlsnameAusZeile(std::wstring_view zeile);

// "Kommentar" for a comment-block line (U+008F) or a line whose command text begins with "…";
// else the command name.
std::wstring BefehlsnameOderKommentar(std::wstring_view zeile);

// The line without leading blanks and, when it then begins with "[", without its first 14
// characters and the blanks after them: where the command text of a line stands.
std::wstring_view BefehlsText(std::wstring_view zeile);

// `BefehlsText` of the line begins with `praefix`.
bool BeginntMitBefehl(std::wstring_view praefix, std::wstring_view zeile);

// 1-based position of the first occurrence (case-sensitive); 0 when absent or `teil` is empty.
int TextPosition(std::wstring_view text, std::wstring_view teil);

std::wstring ZeichenEntfernen(std::wstring_view text, wchar_t zeichen);

// `flag` (a power of two from 2^0 to 2^27) is one of the powers of two that make up `summe`,
// decomposed greedily from 2^27 down. A flag of 0 or a sum below 1 gives false; the flag
// 0x0FFFFFFF (all entries) gives true whatever the sum.
bool FlagEnthalten(int64_t flag, int64_t summe);

// A mask argument of a window search: one "«" and one "»" removed; "Ja" all 28 entries
// (0x0FFFFFFF), "Nein" none, else the number it reads as (0 when it is no integer).
int32_t MaskeAusText(std::wstring_view roh);

}  // namespace tx::common
