/*
 * Locates the command text and command name within a macro line, and offers small helpers for text
 * search and bit masks. Positions handed out are 1-based with 0 for "none", so the name functions
 * subtract one before indexing. BefehlsText finds the text separately, by stripping a view instead
 * of computing a position.
 */
#include "common/befehlszeile.h"

#include <algorithm>

#include "common/notation.h"
#include "common/zahlen.h"

namespace tx::common {

bool IstBefehlsZeile(std::wstring_view zeile) {
    if (zeile.empty() || zeile.front() != L'[') return false;
    // A line without "]" yields npos and fails too; the ten characters between the brackets are
    // not checked for being digits.
    return zeile.find(L']') == 11;
}

int BefehlsAnfang(std::wstring_view zeile) {
    if (zeile.empty()) return 0;
    size_t pos = zeile.size() > 14 && IstBefehlsZeile(zeile) ? 14 : 0;  // 0-based
    while (pos < zeile.size() && zeile[pos] == L' ') ++pos;
    return static_cast<int>(pos) + 1;
}

std::wstring BefehlsnameAusZeile(std::wstring_view zeile) {
    const int anfang = BefehlsAnfang(zeile);
    if (anfang < 1 || static_cast<size_t>(anfang) > zeile.size()) return {};
    const size_t von = static_cast<size_t>(anfang) - 1;
    const size_t klammer = zeile.find(L'(', von);
    if (klammer == std::wstring_view::npos) return {};
    return std::wstring(zeile.substr(von, klammer - von));
}

std::wstring BefehlsnameOderKommentar(std::wstring_view zeile) {
    if (zeile.find(kZeichenKommentarBlock) != std::wstring_view::npos) return L"Kommentar";
    const int anfang = BefehlsAnfang(zeile);
    // A line of blanks only gives a position one past its end, so the range test has to precede
    // the index.
    if (anfang >= 1 && static_cast<size_t>(anfang) <= zeile.size() &&
        zeile[static_cast<size_t>(anfang) - 1] == L'\x2026')
        return L"Kommentar";
    return BefehlsnameAusZeile(zeile);
}

std::wstring_view BefehlsText(std::wstring_view zeile) {
    auto blankeWeg = [](std::wstring_view t) {
        while (!t.empty() && t.front() == L' ') t.remove_prefix(1);
        return t;
    };
    std::wstring_view rest = blankeWeg(zeile);
    // Unlike BefehlsAnfang, a leading "[" alone is enough here, even after blanks. The minimum
    // keeps substr from throwing on a line shorter than 14 characters.
    if (!rest.empty() && rest.front() == L'[') rest = blankeWeg(rest.substr(std::min<size_t>(14, rest.size())));
    return rest;
}

bool BeginntMitBefehl(std::wstring_view praefix, std::wstring_view zeile) {
    return BefehlsText(zeile).substr(0, praefix.size()) == praefix;
}

int TextPosition(std::wstring_view text, std::wstring_view teil) {
    if (teil.empty()) return 0;
    const size_t pos = text.find(teil);
    return pos == std::wstring_view::npos ? 0 : static_cast<int>(pos) + 1;
}

std::wstring ZeichenEntfernen(std::wstring_view text, wchar_t zeichen) {
    std::wstring ergebnis;
    ergebnis.reserve(text.size());
    for (wchar_t c : text) {
        if (c != zeichen) ergebnis.push_back(c);
    }
    return ergebnis;
}

bool FlagEnthalten(int64_t flag, int64_t summe) {
    if (flag == 0x0FFFFFFF) return true;
    if (flag == 0 || summe < 1) return false;
    // Below 2^28 the greedy decomposition is the sum's binary digits.
    if (summe < (int64_t{1} << 28)) return flag <= (int64_t{1} << 27) && (flag & (flag - 1)) == 0 && (summe & flag) != 0;
    // Each power is subtracted at most once, so from 2^28 upward the remainder always covers the
    // next power: every single flag from 2^0 to 2^27 is found, but a flag such as 3 is not.
    for (int64_t potenz = int64_t{1} << 27; potenz >= 1; potenz >>= 1) {
        if (summe >= potenz) {
            summe -= potenz;
            if (potenz == flag) return true;
        }
    }
    return false;
}

int32_t MaskeAusText(std::wstring_view roh) {
    std::wstring_view t = roh;
    if (t.starts_with(L'\u00AB')) t.remove_prefix(1);
    if (t.ends_with(L'\u00BB')) t.remove_suffix(1);
    if (t == L"Ja") return 0x0FFFFFFF;
    if (t == L"Nein") return 0;
    // "«5»" gives 5, the entries 1 and 4. "Ja" and "Nein" match only in this exact case; "ja" is
    // read as a number.
    return GanzzahlLesen(t).value_or(0);
}

}  // namespace tx::common
