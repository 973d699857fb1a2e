#pragma once
// Add-ons and their ".info" description files: the name an add-on program is offered under, the
// description file a typed name leads to, and the keyword lists the description declares in its
// "[Daten]", "[Optionen]" and "[Ergebnis]" sections.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tx::common {

// The add-on name of a program file: the file name without its final ".exe" (any case); nothing
// for a file that does not end in ".exe" or has no name before it.
std::optional<std::wstring> AddonNameAusDatei(std::wstring_view dateiname);

// The name a text of the add-on box leads to: the part after the last "\\", "/" or ":"; a listed
// entry "«name»" is that name, any other text loses one leading "«", one trailing "»" and a
// final ".exe" (any case).
std::wstring AddonNameAusText(std::wstring_view text);

// The entries of a section: the first line equal to `kopf` (any case, nothing else on the line)
// opens it; each following line, less blanks and control characters at both ends, that begins
// with "«" and ends with "»" is an entry, unless it holds a reserved, state or control character
// inside; the next line "[…]" or the end of the lines ends it.
std::vector<std::wstring> AddonAbschnitt(const std::vector<std::wstring>& zeilen, std::wstring_view kopf);
// The same over a file, reading it only up to the section's end; nothing when it cannot be read.
std::optional<std::vector<std::wstring>> AddonAbschnittLesen(const std::wstring& pfad, std::wstring_view kopf);

}  // namespace tx::common
