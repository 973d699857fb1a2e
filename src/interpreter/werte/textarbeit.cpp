/*
 * Searches, copies, deletes, replaces, inserts, sorts and splits text for the text commands, each
 * function working on its arguments alone and returning a new text or a position. Copying and
 * deleting share one path: the text is split into lines that remember their offsets, the line and
 * position pair becomes a 1-based range of the whole text, and that range is cut out or removed.
 * Whole-word searching and replacing share one boundary test. Sorting and file name parts split
 * the text into lines and join them again.
 */
#include "interpreter/werte/textarbeit.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "common/deutsch.h"
#include "common/textdatei.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

// Only capitals are listed, besides ß, because StringsErsetzen upper-cases each character before
// looking it up here.
const std::wstring kBuchstaben =
    L"ABCDEFGHIJKLMNOPQRSTUVWXYZ\u00DF\u00C4\u00D6\u00DC\u00C0\u00C1\u00C2\u00C3"
    L"\u00C4\u00C5\u00C8\u00C9\u00CA\u00CB\u00CC\u00CD\u00CE\u00CF\u00D1\u00D2"
    L"\u00D3\u00D4\u00D6\u00D9\u00DA\u00DB\u00DC\u00DD";

// Both ends of the text count as separators, so the neighbours are read only where they exist. For
// "x ab." with d = 2 and laenge = 2 the blank at 1 and the full stop at 4 bound the match.
bool Begrenzt(const std::wstring& w, size_t d, size_t laenge) {
    const bool vorne = d == 0 || IstWortTrenner(w[d - 1]);
    const bool hinten = d + laenge >= w.size() || IstWortTrenner(w[d + laenge]);
    return vorne && hinten;
}

// One line of the text: where it starts in the text and how long it is.
struct Zeile {
    size_t anfang;
    size_t laenge;
};

// The lines as a string list splits them, each separator (when given) splitting like a line
// break; positions stay those of the text itself, whatever the length of each break.
std::vector<Zeile> ZeilenMitPositionen(const std::wstring& s, const std::wstring& trenner) {
    std::vector<Zeile> zeilen;
    size_t i = 0, anfang = 0;
    const size_t n = s.size();
    while (i < n) {
        size_t umbruch = 0;
        // The separator is tested before CR and LF, so one that begins with a line break character
        // is taken whole.
        if (!trenner.empty() && s.compare(i, trenner.size(), trenner) == 0)
            umbruch = trenner.size();
        else if (s[i] == L'\r')
            umbruch = (i + 1 < n && s[i + 1] == L'\n') ? 2 : 1;
        else if (s[i] == L'\n')
            umbruch = 1;
        if (umbruch) {
            // The line ends before the break and the next one starts behind it: "a\r\nb" gives the
            // lines {0, 1} and {3, 1}.
            zeilen.push_back({anfang, i - anfang});
            i += umbruch;
            anfang = i;
        } else {
            ++i;
        }
    }
    // A break at the very end opens no further line, so "a\r\n" is one line and an empty text has
    // none.
    if (anfang < n) zeilen.push_back({anfang, n - anfang});
    return zeilen;
}

// The 1-based start and end positions of a range, or nothing for a to line beyond the last line.
struct Bereich {
    long long start;
    long long ende;
};

std::optional<Bereich> BereichBerechnen(const std::vector<Zeile>& zeilen, int vonZeile, int vonPos, int bisZeile,
                                        int bisPos) {
    const int anzahl = static_cast<int>(zeilen.size());
    // Both line numbers must be at least 1 here, because they are lowered by one to index the
    // list; the callers raise smaller ones first. A text without lines always ends here.
    if (vonZeile > anzahl || bisZeile > anzahl) return std::nullopt;
    const Zeile& von = zeilen[static_cast<size_t>(vonZeile - 1)];
    const Zeile& bis = zeilen[static_cast<size_t>(bisZeile - 1)];
    if (bisPos <= 0) bisPos = static_cast<int>(bis.laenge);
    return Bereich{static_cast<long long>(von.anfang) + vonPos, static_cast<long long>(bis.anfang) + bisPos};
}

// A start below 1 is raised to 1 without shortening the count. A count reaching past the end is
// cut off by substr, while a start past the end gives the empty text, since substr would throw
// there.
std::wstring Kopie(const std::wstring& s, long long start, long long anzahl) {
    if (start < 1) start = 1;
    if (anzahl <= 0 || start > static_cast<long long>(s.size())) return std::wstring();
    return s.substr(static_cast<size_t>(start - 1), static_cast<size_t>(anzahl));
}

}  // namespace

std::optional<std::wstring> SonderzeichenSchluesselwort(const std::wstring& roh, bool mitChr) {
    if (roh == L"\u00ABZeilenumbruch\u00BB") return std::wstring(L"\r\n");
    if (roh == L"\u00ABTabulator\u00BB") return std::wstring(L"\t");
    if (mitChr && roh == L"\u00ABChr(13)\u00BB") return std::wstring(L"\r");
    if (mitChr && roh == L"\u00ABChr(10)\u00BB") return std::wstring(L"\n");
    return std::nullopt;
}

bool IstWortTrenner(wchar_t c) {
    switch (c) {
        case L'\r':
        case L'\n':
        case L' ':
        case L'!':
        case L',':
        case L'.':
        case L':':
        case L';':
        case L'?': return true;
        default: return false;
    }
}

int StringsSuchen(const std::wstring& s, const std::wstring& t, int start, bool grossKlein, bool ganzesWort,
                  bool zeilennummer) {
    if (t.empty()) return 0;
    if (start < 1) start = 1;
    // The search runs on upper-cased copies, but the position found is used on s as well, so
    // GrossSchreiben has to keep the length of the text.
    const std::wstring S = grossKlein ? s : GrossSchreiben(s);
    const std::wstring T = grossKlein ? t : GrossSchreiben(t);
    size_t von = static_cast<size_t>(start - 1);
    size_t d;
    for (;;) {
        d = S.find(T, von);
        if (d == std::wstring::npos) return 0;
        if (!ganzesWort || Begrenzt(S, d, T.size())) break;
        // A match inside a longer word is skipped in full, so matches overlapping it are not
        // tried.
        von = d + T.size();
    }
    if (!zeilennummer) return static_cast<int>(d + 1);
    // Counts the breaks before the match, CR and LF together as one: for "b" in "a\r\nb" the match
    // is at 3, the CR at 1 raises the line to 2 and the LF is passed over.
    int zeile = 1;
    for (size_t i = 0; i < d; ++i) {
        if (s[i] == L'\r') {
            ++zeile;
            if (i + 1 < d && s[i + 1] == L'\n') ++i;
        } else if (s[i] == L'\n') {
            ++zeile;
        }
    }
    return zeile;
}

std::optional<std::wstring> StringsKopieren(const std::wstring& s, const StringsBereich& b) {
    const auto zeilen = ZeilenMitPositionen(s, b.trenner);
    const int vonZeile = std::max(b.vonZeile, 1);
    const int vonPos = std::max(b.vonPosition, 1);
    // A from line beyond the last copies the empty text, whereas a to line beyond it gives nothing
    // at all. StringsLoeschen gives nothing in both cases.
    if (vonZeile > static_cast<int>(zeilen.size())) return std::wstring();
    int bisZeile = b.bisZeile ? *b.bisZeile : static_cast<int>(zeilen.size());
    // A to line below 1 stands for the from line, so the copy stays within that line unless a
    // position or length says otherwise.
    if (bisZeile < 1) bisZeile = vonZeile;
    auto bereich = BereichBerechnen(zeilen, vonZeile, vonPos, bisZeile, b.bisPosition);
    if (!bereich) return std::nullopt;
    const long long laenge = b.laenge > 0 ? b.laenge : bereich->ende - bereich->start + 1;
    return Kopie(s, bereich->start, laenge);
}

std::optional<std::wstring> StringsLoeschen(const std::wstring& s, const StringsBereich& b) {
    const auto zeilen = ZeilenMitPositionen(s, b.trenner);
    const int vonZeile = std::max(b.vonZeile, 1);
    const int vonPos = std::max(b.vonPosition, 1);
    int bisZeile = b.bisZeile ? *b.bisZeile : static_cast<int>(zeilen.size());
    if (bisZeile < 1) bisZeile = 1;
    auto bereich = BereichBerechnen(zeilen, vonZeile, vonPos, bisZeile, b.bisPosition);
    if (!bereich) return std::nullopt;
    // A length of 0 takes the whole range and a negative one shortens it at its end: for the range
    // 5 to 6 of "ab\r\ncd", -1 gives 1 and only the "c" goes.
    const long long laenge = b.laenge > 0 ? b.laenge : b.laenge + bereich->ende - bereich->start + 1;
    std::wstring r = s;
    const long long start = bereich->start;
    // A range shortened to nothing, or one starting behind the text, leaves the text unchanged but
    // still counts as a result.
    if (laenge > 0 && start >= 1 && start <= static_cast<long long>(r.size()))
        r.erase(static_cast<size_t>(start - 1), static_cast<size_t>(laenge));
    return r;
}

ZeichenKlasse ZeichenKlasseAusSchluesselwort(const std::wstring& roh) {
    if (roh == L"\u00ABZiffern\u00BB") return ZeichenKlasse::Ziffern;
    if (roh == L"\u00ABBuchstaben\u00BB") return ZeichenKlasse::Buchstaben;
    if (roh == L"\u00ABSonstige Zeichen\u00BB") return ZeichenKlasse::Sonstige;
    return ZeichenKlasse::Keine;
}

std::wstring StringsErsetzen(const std::wstring& s, const std::wstring& alt, const std::wstring& neu,
                             ZeichenKlasse klasse, bool grossKlein, bool ganzesWort, bool zeilenumbruch) {
    // With a class, alt, neu and the other switches play no part; the characters not in the class
    // are collected in their order.
    if (klasse != ZeichenKlasse::Keine) {
        std::wstring r;
        for (wchar_t c : s) {
            const wchar_t g = GrossBuchstabe(c);
            const bool ziffer = g >= L'0' && g <= L'9';
            const bool buchstabe = kBuchstaben.find(g) != std::wstring::npos;
            bool weg = false;
            switch (klasse) {
                case ZeichenKlasse::Ziffern: weg = ziffer; break;
                case ZeichenKlasse::Buchstaben: weg = buchstabe; break;
                default: weg = !ziffer && !buchstabe; break;
            }
            if (!weg) r += c;
        }
        return r;
    }
    if (alt.empty()) return s;
    // With zeilenumbruch the letter case is ignored whatever grossKlein says.
    const bool gross = !grossKlein || zeilenumbruch;
    std::wstring S = s;
    // W is searched and S becomes the result. Each replacement is made in both, so a position
    // found in W stays valid in S while the untouched parts of S keep their letter case.
    std::wstring W = gross ? GrossSchreiben(s) : s;
    const std::wstring A = gross ? GrossSchreiben(alt) : alt;
    size_t d = W.find(A);
    while (d != std::wstring::npos) {
        size_t weiter;
        if (ganzesWort && !Begrenzt(W, d, A.size())) {
            weiter = d + A.size();
        } else {
            W.replace(d, A.size(), neu);
            S.replace(d, A.size(), neu);
            // The search goes on behind the inserted text. Otherwise a neu that contains alt, such
            // as "aa" for "a", would be replaced without end.
            weiter = d + neu.size();
        }
        d = W.find(A, weiter);
    }
    return S;
}

std::wstring StringsEinfuegen(const std::wstring& s, const std::wstring& t, int p) {
    // A position equal to the length still inserts before the last character: with "abc", p = 3
    // gives "ab", t, "c", and p = 4 appends.
    if (p == 0 || p > static_cast<int>(s.size())) return s + t;
    if (p < 1) p = 1;
    std::wstring r = s;
    r.insert(static_cast<size_t>(p - 1), t);
    return r;
}

std::wstring StringsSortieren(const std::wstring& s, const std::wstring& artText, const TextVergleich& vergleich) {
    const std::wstring art = GrossSchreiben(artText);
    std::vector<std::wstring> zeilen = ZeilenTeilen(s);
    if (art == L"DUBLETTEN L\u00D6SCHEN") {
        std::vector<std::wstring> ergebnis;
        std::unordered_set<std::wstring> gesehen;
        gesehen.reserve(zeilen.size());
        // The upper-cased copy is the key and the line itself stays as written; insert reports
        // true only for the first line with a key.
        for (auto& z : zeilen)
            if (gesehen.insert(GrossSchreiben(z)).second) ergebnis.push_back(std::move(z));
        return ZeilenVerbinden(ergebnis);
    }
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [&](const std::wstring& a, const std::wstring& b) { return vergleich(a, b) < 0; });
    // Reversing the ascending order also reverses lines that compare equal, so those end up
    // against their order in the source.
    if (art == L"ABSTEIGEND") std::reverse(zeilen.begin(), zeilen.end());
    return ZeilenVerbinden(zeilen);
}

std::wstring StringsGrossKlein(const std::wstring& s, const std::wstring& artText) {
    const std::wstring art = GrossSchreiben(artText);
    if (art == L"GROSS") return GrossSchreiben(s);
    if (art == L"KLEIN") return KleinSchreiben(s);
    return s;
}

std::wstring StringsDateinamen(const std::wstring& s, const std::wstring& teil, const PfadWandler& kurz,
                               const PfadWandler& lang) {
    std::vector<std::wstring> zeilen = ZeilenTeilen(s);
    for (auto& z : zeilen) {
        const size_t trenner = z.find_last_of(L"\\:");
        // The name starts behind the last backslash or colon: in "C:\dir\a.txt" at 7, which gives
        // the path "C:\dir\" and the name "a.txt". Without either character the whole line is the
        // name and the path is empty.
        const size_t nameAnfang = trenner == std::wstring::npos ? 0 : trenner + 1;
        if (teil == L"Pfad") {
            z = z.substr(0, nameAnfang);
        } else if (teil == L"Name") {
            z = z.substr(nameAnfang);
        } else if (teil == L"Erweiterung") {
            // A dot before the name belongs to a folder, so "C:\a.b\c" has no extension. The
            // extension keeps its dot.
            const size_t punkt = z.find_last_of(L'.');
            z = (punkt == std::wstring::npos || punkt < nameAnfang) ? std::wstring() : z.substr(punkt);
        } else if (teil == L"Kurz") {
            // An empty converter leaves the line as it is, because calling an empty std::function
            // throws.
            if (kurz) z = kurz(z);
        } else if (teil == L"Lang") {
            if (lang) z = lang(z);
        }
    }
    return ZeilenVerbinden(zeilen);
}

}  // namespace tx::interpreter
