// The text work of the text commands, free of the interpreter: each function takes the resolved
// arguments and gives the new text.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tx::interpreter {

// Keywords for special characters, compared with the argument as written: "«Zeilenumbruch»",
// "«Tabulator»" and, with mitChr, "«Chr(13)»" and "«Chr(10)»". Nothing for other arguments.
std::optional<std::wstring> SonderzeichenSchluesselwort(const std::wstring& roh, bool mitChr);

// CR, LF, blank, "!", ",", ".", ":", ";" and "?".
bool IstWortTrenner(wchar_t c);

// Position (1-based) of the first match of t in s at or after start, or with zeilennummer the
// 1-based line in which it starts; 0 when none. An empty t never matches.
int StringsSuchen(const std::wstring& s, const std::wstring& t, int start, bool grossKlein, bool ganzesWort,
                  bool zeilennummer);

struct StringsBereich {
    int vonZeile = 1;
    int vonPosition = 1;
    std::optional<int> bisZeile;  // nothing: the last line ("«Ende»")
    int bisPosition = 0;          // 0 or less: the end of the to line
    int laenge = 0;               // 0 or less: the whole range (shortened by a negative length when deleting)
    std::wstring trenner;         // splits lines like a line break when not empty
};

// Nothing when a line beyond the last one is named (the command then stores nothing).
std::optional<std::wstring> StringsKopieren(const std::wstring& s, const StringsBereich& b);
std::optional<std::wstring> StringsLoeschen(const std::wstring& s, const StringsBereich& b);

enum class ZeichenKlasse { Keine, Ziffern, Buchstaben, Sonstige };
// The class keywords "«Ziffern»", "«Buchstaben»" and "«Sonstige Zeichen»", as written.
ZeichenKlasse ZeichenKlasseAusSchluesselwort(const std::wstring& roh);

// Replaces every match of alt by neu; with a class, deletes every character of that class.
std::wstring StringsErsetzen(const std::wstring& s, const std::wstring& alt, const std::wstring& neu,
                             ZeichenKlasse klasse, bool grossKlein, bool ganzesWort, bool zeilenumbruch);

// Inserts t before position p (1-based); p = 0 or beyond the end appends, below 1 prefixes.
std::wstring StringsEinfuegen(const std::wstring& s, const std::wstring& t, int p);

// The order of two texts: below, equal to or above 0.
using TextVergleich = std::function<int(const std::wstring&, const std::wstring&)>;

// Kind "Dubletten löschen", "Absteigend" or anything else for ascending (compared upper-cased). The
// sorts put the lines in the order of `vergleich`; removing duplicates keeps the first of the lines
// that are equal but for letter case, in the source's order.
std::wstring StringsSortieren(const std::wstring& s, const std::wstring& art, const TextVergleich& vergleich);

// Kind "Gross" or "Klein" (upper-cased); any other kind leaves the text unchanged.
std::wstring StringsGrossKlein(const std::wstring& s, const std::wstring& art);

// Part "Pfad", "Name", "Erweiterung", "Kurz" or "Lang" of every line; other parts leave the lines.
using PfadWandler = std::function<std::wstring(const std::wstring&)>;
std::wstring StringsDateinamen(const std::wstring& s, const std::wstring& teil, const PfadWandler& kurz,
                               const PfadWandler& lang);

}  // namespace tx::interpreter
