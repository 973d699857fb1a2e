/*
 * Computes one arithmetic step on numbers given as text and hands the result back as text.
 * ZahlenRechnen upper-cases action and option first, because the helpers compare them exactly,
 * then reads both operands and picks the branch by the action. The rounding branch cuts or changes
 * written decimal digits, and half-up rounding to a power of ten finishes the job. Failures travel
 * as an empty optional up to the caller, and a last check on the result catches those that arise
 * in the calculation itself.
 */
#include "interpreter/werte/zahlen_rechnen.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "common/deutsch.h"
#include "interpreter/werte/zahltext.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// Also gives 0 for a number too large to be read, such as 1E9999, since GleitkommaLesen returns
// nothing for it.
long double Zahl(const std::wstring& text) { return GleitkommaLesen(text).value_or(0.0L); }

// Converts an angle to the radians the library functions expect: 180 with DEG and 200 with GRAD
// both become pi. With another option the value counts as radians already.
long double Winkel(long double a, const std::wstring& option) {
    if (option == L"DEG") return a * kPi / 180.0L;
    if (option == L"GRAD") return a * kPi / 200.0L;
    return a;
}

// Expects n >= 0 and an upper-cased option. Rounding up 2,301 to one place keeps the digits 30,
// turns the last into 9 and rounds 2,39 to 2,4; rounding down makes it 2,30 and gives 2,3.
std::optional<long double> RundenNachOption(long double a, int n, const std::wstring& option) {
    const bool auf = option == L"AUFRUNDEN";
    const bool ab = option == L"ABRUNDEN";
    const bool schneiden = option == L"ABSCHNEIDEN";
    if (!auf && !ab && !schneiden) return KaufmaennischRunden(a, n);

    // These modes look at the written digits of the fractional part. The magnitude is worked on,
    // the sign put back afterwards, so that negative numbers mirror positive ones.
    const bool negativ = a < 0;
    const std::wstring text = FestkommaText(negativ ? -a : a);
    const size_t komma = text.find(L',');
    const std::wstring ganz = text.substr(0, komma);
    std::wstring ziffern = komma == std::wstring::npos ? L"" : text.substr(komma + 1);
    std::wstring neu;
    // With no digit beyond place n there is nothing to round. Without this exit, rounding up 2,5
    // to one place would append a 9 and give 2,6.
    if (ziffern.size() <= static_cast<size_t>(n)) {
        neu = ziffern.empty() ? ganz : ganz + L"," + ziffern;
        auto wert = GleitkommaLesen(neu);
        if (!wert) return std::nullopt;
        return negativ ? -*wert : *wert;
    }
    if (schneiden) {
        ziffern.resize(static_cast<size_t>(n));
    } else {
        ziffern.resize(static_cast<size_t>(n) + 1);
        ziffern[static_cast<size_t>(n)] = auf ? L'9' : L'0';
    }
    neu = ziffern.empty() ? ganz : ganz + L"," + ziffern;
    auto wert = GleitkommaLesen(neu);
    if (!wert) return std::nullopt;
    auto gerundet = KaufmaennischRunden(*wert, n);
    if (!gerundet) return std::nullopt;
    return negativ ? -*gerundet : *gerundet;
}

}  // namespace

// Shifts by 10^n, adds half a unit away from zero and lets the integer cast drop the fraction:
// -2,5 to 0 places becomes -3,0 and then -3.
std::optional<long double> KaufmaennischRunden(long double x, int stellen) {
    const long double faktor = std::pow(10.0L, static_cast<long double>(stellen));
    if (!std::isfinite(faktor) || faktor == 0) return std::nullopt;
    long double t = x * faktor;
    t = x >= 0 ? t + 0.5L : t - 0.5L;
    // The cast to int64_t is undefined outside its range, so the limit lies just below 2^63 and is
    // tested first.
    if (!std::isfinite(t) || std::fabs(t) >= 9.2233720368547758e18L) return std::nullopt;
    const auto ganz = static_cast<int64_t>(t);
    return static_cast<long double>(ganz) / faktor;
}

std::optional<std::wstring> ZahlenRechnen(const std::wstring& aktionText, const std::wstring& aText,
                                          const std::wstring& bText, const std::wstring& optionText) {
    const std::wstring aktion = GrossSchreiben(aktionText);
    const std::wstring option = GrossSchreiben(optionText);
    const long double a = Zahl(aText);
    const long double b = Zahl(bText);
    long double r = 0;

    if (aktion == L"ADDITION") {
        r = a + b;
    } else if (aktion == L"SUBTRAKTION") {
        r = a - b;
    } else if (aktion == L"MULTIPLIKATION") {
        r = a * b;
    } else if (aktion == L"DIVISION") {
        if (b == 0) return std::nullopt;
        const long double q = a / b;
        // Both options cut toward zero: -7 by 2 gives -3 without the rest and -0,5 as the rest,
        // the fraction of the quotient.
        if (option == L"OHNE REST")
            r = std::trunc(q);
        else if (option == L"NUR REST")
            r = q - std::trunc(q);
        else
            r = q;
    } else if (aktion == L"QUADRATWURZEL") {
        if (a < 0) return std::nullopt;
        r = std::sqrt(a);
    } else if (aktion == L"SIN") {
        r = std::sin(Winkel(a, option));
    } else if (aktion == L"COS") {
        r = std::cos(Winkel(a, option));
    } else if (aktion == L"TAN") {
        r = std::tan(Winkel(a, option));
    } else if (aktion == L"ARCSIN" || aktion == L"ARCCOS") {
        const long double w = Winkel(a, option);
        if (w < -1.0L || w > 1.0L) return std::nullopt;
        r = aktion == L"ARCSIN" ? std::asin(w) : std::acos(w);
    } else if (aktion == L"ARCTAN") {
        r = std::atan(Winkel(a, option));
    } else if (aktion == L"RUNDEN") {
        // Sign and fraction of the place count are dropped, so -2,7 means 2 places. The limit is
        // checked before the cast to int, which could not hold every value.
        const long double stellen = std::trunc(std::fabs(b));
        if (stellen > 4000) return std::nullopt;
        auto g = RundenNachOption(a, static_cast<int>(stellen), option);
        if (!g) return std::nullopt;
        r = *g;
    } else {
        // An empty text is a result, unlike the empty optional of a failure.
        return std::wstring();
    }
    if (!std::isfinite(r)) return std::nullopt;
    return GleitkommaText(r);
}

}  // namespace tx::interpreter
