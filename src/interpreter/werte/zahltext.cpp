/*
 * Converts between floating-point values and their written form. Both writers share Formatieren,
 * which lets the library round to 15 significant digits and then places those digits itself, so
 * that comma and zeros do not depend on the locale. The reader goes the other way without a
 * library parser: it gathers digits into an integer, tracks the power of ten and scales once at
 * the end.
 */
#include "interpreter/werte/zahltext.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace tx::interpreter {

namespace {

// Works on the digits and the exponent of the first one: 1234,5 yields the digits 12345 and
// exponent 3, so four digits stand before the comma.
std::wstring Formatieren(long double wert, bool festkomma) {
    if (std::isnan(wert)) return L"NAN";
    if (std::isinf(wert)) return wert < 0 ? L"-INF" : L"INF";
    // Catches negative zero too, which would otherwise be written with a minus sign.
    if (wert == 0) return L"0";

    // d.dddddddddddddde±x: the value rounded to 15 significant digits.
    char puffer[64];
    // One byte of the buffer is kept back for the terminator that atoi and the loops below rely
    // on.
    auto r = std::to_chars(puffer, puffer + sizeof puffer - 1, wert, std::chars_format::scientific, 14);
    *r.ptr = '\0';
    const char* p = puffer;
    std::wstring vorzeichen;
    if (*p == '-') {
        vorzeichen = L"-";
        ++p;
    }
    std::string ziffern;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') ziffern += *p;
    int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    while (ziffern.size() > 1 && ziffern.back() == '0') ziffern.pop_back();

    std::wstring text = vorzeichen;
    // The exponent is the one after rounding: 999999999999999,9 rounds up to 1 with exponent 15
    // and is written as 1E15.
    if (!festkomma && (exponent >= 15 || exponent < -4)) {
        text += static_cast<wchar_t>(ziffern[0]);
        if (ziffern.size() > 1) {
            text += L',';
            for (size_t i = 1; i < ziffern.size(); ++i) text += static_cast<wchar_t>(ziffern[i]);
        }
        text += L'E';
        text += std::to_wstring(exponent);
        return text;
    }
    if (exponent >= 0) {
        const size_t ganz = static_cast<size_t>(exponent) + 1;
        // Trailing zeros were removed from the digits, so missing integer places are filled up
        // again: 1200 has only the digits 12.
        for (size_t i = 0; i < ganz; ++i) text += i < ziffern.size() ? static_cast<wchar_t>(ziffern[i]) : L'0';
        if (ziffern.size() > ganz) {
            text += L',';
            for (size_t i = ganz; i < ziffern.size(); ++i) text += static_cast<wchar_t>(ziffern[i]);
        }
        return text;
    }
    text += L"0,";
    // The exponent counts the place of the first digit, so one zero fewer follows the comma:
    // 0,00025 has exponent -4 and gets three.
    text.append(static_cast<size_t>(-exponent - 1), L'0');
    for (char c : ziffern) text += static_cast<wchar_t>(c);
    return text;
}

}  // namespace

std::wstring GleitkommaText(long double wert) { return Formatieren(wert, false); }

std::wstring FestkommaText(long double wert) { return Formatieren(wert, true); }

std::optional<long double> GleitkommaLesen(const std::wstring& text) {
    const size_t a = 0, e = text.size();
    if (a == e) return std::nullopt;

    // The digits are gathered into a 64-bit mantissa and a decimal exponent and combined in
    // extended precision at the end, so that 1,005 is the extended number nearest to it (not the
    // double one) whatever the library's own conversion does.
    size_t i = a;
    bool negativ = false;
    if (text[i] == L'+' || text[i] == L'-') negativ = text[i++] == L'-';
    uint64_t mantisse = 0;
    int ziffernInMantisse = 0;
    long long exponent = 0;
    bool ziffer = false, komma = false;
    for (; i < e; ++i) {
        const wchar_t c = text[i];
        if (c >= L'0' && c <= L'9') {
            ziffer = true;
            // Nineteen digits always fit into 64 bits. Leading zeros do not use up this allowance,
            // but after the comma they still lower the exponent: 0,005 becomes 5 with exponent -3.
            // Past the limit, integer digits only raise the exponent and decimals are dropped.
            if (ziffernInMantisse < 19) {
                mantisse = mantisse * 10 + static_cast<uint64_t>(c - L'0');
                if (mantisse) ++ziffernInMantisse;
                if (komma) --exponent;
            } else if (!komma) {
                ++exponent;
            }
        } else if (c == L',' && !komma) {
            komma = true;
        } else {
            break;
        }
    }
    if (!ziffer) return std::nullopt;
    if (i < e && (text[i] == L'E' || text[i] == L'e')) {
        ++i;
        bool expNegativ = false;
        if (i < e && (text[i] == L'+' || text[i] == L'-')) expNegativ = text[i++] == L'-';
        long long x = 0;
        bool expZiffer = false;
        for (; i < e && text[i] >= L'0' && text[i] <= L'9'; ++i) {
            // Stops growing at six digits, which keeps x from overflowing and is still far beyond
            // the limit of 6000 below.
            if (x < 100000) x = x * 10 + (text[i] - L'0');
            expZiffer = true;
        }
        if (!expZiffer) return std::nullopt;
        exponent += expNegativ ? -x : x;
    }
    if (i != e) return std::nullopt;
    long double wert = static_cast<long double>(mantisse);
    // Zero is left unscaled, so 0E9999 reads as 0 and not as an overflow.
    if (mantisse != 0 && exponent != 0) {
        const long long betrag = exponent < 0 ? -exponent : exponent;
        if (betrag > 6000) {
            if (exponent > 0) return std::nullopt;
            wert = 0;
        } else if (exponent > 0) {
            wert *= std::pow(10.0L, static_cast<long double>(betrag));
        } else if (betrag <= 4900) {
            wert /= std::pow(10.0L, static_cast<long double>(betrag));
        } else {
            // Dividing in two steps keeps each power inside the extended range, which ends near
            // 1E4932; a single power of 5000 would be infinite and turn the result into 0.
            wert /= std::pow(10.0L, 4900.0L);
            wert /= std::pow(10.0L, static_cast<long double>(betrag - 4900));
        }
    }
    if (!std::isfinite(wert)) return std::nullopt;
    return negativ ? -wert : wert;
}

}  // namespace tx::interpreter
