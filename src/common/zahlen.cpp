#include "common/zahlen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "common/deutsch.h"
#include "common/notation.h"

namespace tx::common {

namespace {

bool IstZiffer(wchar_t c) { return c >= L'0' && c <= L'9'; }

// Optional sign and at least one digit, within [min, max]; no other character.
std::optional<int64_t> DezimalLesen(std::wstring_view text, int64_t min, int64_t max) {
    size_t i = 0;
    bool negativ = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) {
        negativ = text[i] == L'-';
        ++i;
    }
    if (i == text.size()) return std::nullopt;
    // The magnitude may reach |min| for negative numbers and max for the others.
    const uint64_t grenze = negativ ? static_cast<uint64_t>(-(min + 1)) + 1 : static_cast<uint64_t>(max);
    uint64_t betrag = 0;
    for (; i < text.size(); ++i) {
        if (!IstZiffer(text[i])) return std::nullopt;
        const auto ziffer = static_cast<uint64_t>(text[i] - L'0');
        if (betrag > (grenze - ziffer) / 10) return std::nullopt;
        betrag = betrag * 10 + ziffer;
    }
    if (!negativ) return static_cast<int64_t>(betrag);
    if (betrag == 0) return 0;
    return -static_cast<int64_t>(betrag - 1) - 1;
}

// The decimal order of magnitude of a number text of digits with an optional "." and "e"
// exponent (as GleitkommazahlLesen builds it): 1 for 1 to 9, 2 for 10 to 99, 0 for 0,1 to
// 0,9, -1 for 0,01 ..., saturated far beyond any double; 0 for a text without a digit other
// than 0.
int64_t DezimalGroessenordnung(std::string_view ascii) {
    constexpr int64_t kGrenze = int64_t{1} << 40;
    int64_t stelle = 0;  // position of the first significant digit relative to the point
    bool gefunden = false, punkt = false;
    int64_t vorPunkt = 0, nullenNachPunkt = 0;
    size_t i = 0;
    if (i < ascii.size() && (ascii[i] == '-' || ascii[i] == '+')) ++i;
    for (; i < ascii.size() && ascii[i] != 'e'; ++i) {
        const char c = ascii[i];
        if (c == '.') {
            punkt = true;
        } else if (!gefunden && c == '0') {
            if (punkt) nullenNachPunkt = std::min(nullenNachPunkt + 1, kGrenze);
        } else if (!gefunden) {
            gefunden = true;
            if (punkt)
                stelle = -nullenNachPunkt;
            else
                vorPunkt = 1;
        } else if (!punkt) {
            vorPunkt = std::min(vorPunkt + 1, kGrenze);
        }
    }
    if (!gefunden) return 0;
    if (vorPunkt > 0) stelle = vorPunkt;
    int64_t exponent = 0;
    if (i < ascii.size() && ascii[i] == 'e') {
        ++i;
        bool negativ = false;
        if (i < ascii.size() && (ascii[i] == '-' || ascii[i] == '+')) negativ = ascii[i++] == '-';
        for (; i < ascii.size(); ++i) exponent = std::min(exponent * 10 + (ascii[i] - '0'), kGrenze);
        if (negativ) exponent = -exponent;
    }
    return stelle + exponent;
}

}  // namespace

std::optional<int32_t> GanzzahlLesen(std::wstring_view text) {
    auto wert = DezimalLesen(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    if (!wert) return std::nullopt;
    return static_cast<int32_t>(*wert);
}

std::optional<bool> WahrheitAusText(std::wstring_view text) {
    static constexpr std::wstring_view kWahr[] = {L"Ja", L"1", L"True", L"Richtig", L"Wahr"};
    static constexpr std::wstring_view kFalsch[] = {L"Nein", L"0", L"False", L"Falsch", L"Unwahr"};
    for (auto w : kWahr)
        if (GleichOhneGrossKlein(w, text)) return true;
    for (auto w : kFalsch)
        if (GleichOhneGrossKlein(w, text)) return false;
    if (const auto n = GanzzahlLesen(text)) return *n != 0;
    return std::nullopt;
}

bool IstGanzzahl(std::wstring_view text) { return GanzzahlLesen(text).has_value(); }

std::optional<int64_t> Ganzzahl64Lesen(std::wstring_view text) {
    return DezimalLesen(text, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
}

std::optional<double> GleitkommazahlLesen(std::wstring_view text) {
    size_t i = 0;
    std::string ascii;
    ascii.reserve(text.size());
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) ascii.push_back(static_cast<char>(text[i++]));
    size_t ziffern = 0;
    bool komma = false;
    for (; i < text.size(); ++i) {
        if (IstZiffer(text[i])) {
            ascii.push_back(static_cast<char>(text[i]));
            ++ziffern;
        } else if (text[i] == L',' && !komma) {
            komma = true;
            ascii.push_back('.');
        } else {
            break;
        }
    }
    if (ziffern == 0) return std::nullopt;
    if (i < text.size() && (text[i] == L'E' || text[i] == L'e')) {
        ascii.push_back('e');
        ++i;
        if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) ascii.push_back(static_cast<char>(text[i++]));
        size_t exponentZiffern = 0;
        for (; i < text.size() && IstZiffer(text[i]); ++i) {
            ascii.push_back(static_cast<char>(text[i]));
            ++exponentZiffern;
        }
        if (exponentZiffern == 0) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    // from_chars reads the same whatever the process locale; strtod would take the decimal
    // point of a German locale and refuse ".".
    double wert = 0.0;
    const char* anfang = ascii.data();
    const char* ende = anfang + ascii.size();
    if (*anfang == '+') ++anfang;  // from_chars takes no plus sign
    const auto [stelle, fehler] = std::from_chars(anfang, ende, wert, std::chars_format::general);
    if (stelle != ende) return std::nullopt;
    if (fehler == std::errc::result_out_of_range) {
        // Too small to hold is zero; too large is no number. Which of the two it is follows
        // from where the first digit other than 0 stands and from the exponent, not from the
        // exponent's sign alone: 1000...0e-1 with 400 digits is far too large.
        if (DezimalGroessenordnung(ascii) > 0) return std::nullopt;
        return ascii[0] == '-' ? -0.0 : 0.0;
    }
    if (fehler != std::errc() || !std::isfinite(wert)) return std::nullopt;
    return wert;
}

bool IstGleitkommazahl(std::wstring_view text) { return GleitkommazahlLesen(text).has_value(); }

bool IstSchaltjahr(int jahr) { return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0; }

int TageImMonat(int jahr, int monat) {
    static constexpr int kTage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (monat < 1 || monat > 12) return 0;
    return monat == 2 && IstSchaltjahr(jahr) ? 29 : kTage[monat - 1];
}

namespace {

// Splits "a<sep>b<sep>c" into up to `max` pieces of digits of the given maximum widths.
bool TeileLesen(std::wstring_view text, wchar_t trenner, const int* breiten, int minTeile, int maxTeile, int* werte) {
    int teil = 0;
    size_t i = 0;
    while (true) {
        if (teil == maxTeile) return false;
        size_t anfang = i;
        while (i < text.size() && IstZiffer(text[i])) ++i;
        const size_t laenge = i - anfang;
        if (laenge == 0 || laenge > static_cast<size_t>(breiten[teil])) return false;
        int wert = 0;
        for (size_t k = anfang; k < i; ++k) wert = wert * 10 + static_cast<int>(text[k] - L'0');
        werte[teil++] = wert;
        if (i == text.size()) break;
        if (text[i] != trenner) return false;
        ++i;
    }
    return teil >= minTeile;
}

// The decimal text of a value, as std::to_wstring writes it, with zeros in front up to `stellen`
// characters; written here without the formatted output's cost, since dates are written per line.
void Anhaengen(std::wstring& text, int wert, size_t stellen) {
    wchar_t puffer[12];
    wchar_t* const ende = puffer + std::size(puffer);
    wchar_t* p = ende;
    unsigned betrag = wert < 0 ? 0u - static_cast<unsigned>(wert) : static_cast<unsigned>(wert);
    do {
        *--p = static_cast<wchar_t>(L'0' + betrag % 10);
        betrag /= 10;
    } while (betrag);
    if (wert < 0) *--p = L'-';
    const size_t laenge = static_cast<size_t>(ende - p);
    if (laenge < stellen) text.append(stellen - laenge, L'0');
    text.append(p, laenge);
}

// Three values joined by `trenner`, the first two at least two digits wide, the last `stellenLetzter`.
std::wstring DreiFelder(int a, int b, int c, wchar_t trenner, size_t stellenLetzter) {
    std::wstring text;
    text.reserve(6 + stellenLetzter);
    Anhaengen(text, a, 2);
    text += trenner;
    Anhaengen(text, b, 2);
    text += trenner;
    Anhaengen(text, c, stellenLetzter);
    return text;
}

// The text without the blanks at either end, as a view into it.
std::wstring_view BlanksWeg(std::wstring_view text) {
    const size_t a = text.find_first_not_of(L' ');
    if (a == std::wstring_view::npos) return {};
    return text.substr(a, text.find_last_not_of(L' ') - a + 1);
}

}  // namespace

std::optional<Kalenderdatum> DatumLesen(std::wstring_view text) {
    static constexpr int kBreiten[3] = {2, 2, 4};
    int w[3] = {};
    text = BlanksWeg(text);
    if (!TeileLesen(text, L'.', kBreiten, 3, 3, w)) return std::nullopt;
    // The year must be written in full: "1.2.20" is not year 20.
    if (text.size() - text.rfind(L'.') - 1 != 4) return std::nullopt;
    Kalenderdatum d;
    d.Tag = w[0];
    d.Monat = w[1];
    d.Jahr = w[2];
    if (d.Jahr < 1 || d.Monat < 1 || d.Monat > 12 || d.Tag < 1 || d.Tag > TageImMonat(d.Jahr, d.Monat))
        return std::nullopt;
    return d;
}

std::optional<Tageszeit> UhrzeitLesen(std::wstring_view text) {
    static constexpr int kBreiten[3] = {2, 2, 2};
    int w[3] = {};
    if (!TeileLesen(BlanksWeg(text), L':', kBreiten, 2, 3, w)) return std::nullopt;
    Tageszeit z;
    z.Stunde = w[0];
    z.Minute = w[1];
    z.Sekunde = w[2];
    if (z.Stunde > 23 || z.Minute > 59 || z.Sekunde > 59) return std::nullopt;
    return z;
}

std::wstring DatumText(const Kalenderdatum& datum) { return DreiFelder(datum.Tag, datum.Monat, datum.Jahr, L'.', 4); }

std::wstring UhrzeitText(const Tageszeit& zeit) { return DreiFelder(zeit.Stunde, zeit.Minute, zeit.Sekunde, L':', 2); }

}  // namespace tx::common
