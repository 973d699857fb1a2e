#include "common/deutsch.h"

namespace tx::common {

// Covered: ASCII, Latin-1 (ä ö ü and the other accented letters), Latin Extended-A (the
// letters of the central and eastern European languages that macro texts may carry), and the
// Windows-1252 extras Š Œ Ž Ÿ. Everything else is left as it is.

wchar_t GrossBuchstabe(wchar_t c) {
    const auto u = static_cast<unsigned long>(c);
    if (u >= L'a' && u <= L'z') return static_cast<wchar_t>(u - 32);
    if (u < 0xE0) return c;
    if (u <= 0xFE) return u == 0xF7 ? c : static_cast<wchar_t>(u - 32);  // ÷ is no letter
    if (u == 0xFF) return static_cast<wchar_t>(0x178);                   // ÿ -> Ÿ
    if (u == 0x131) return L'I';                                         // dotless ı
    if (u >= 0x100 && u <= 0x137) return (u & 1) ? static_cast<wchar_t>(u - 1) : c;
    if (u >= 0x139 && u <= 0x148) return (u & 1) ? c : static_cast<wchar_t>(u - 1);
    if (u >= 0x14A && u <= 0x177) return (u & 1) ? static_cast<wchar_t>(u - 1) : c;
    if (u >= 0x179 && u <= 0x17E) return (u & 1) ? c : static_cast<wchar_t>(u - 1);
    return c;
}

wchar_t KleinBuchstabe(wchar_t c) {
    const auto u = static_cast<unsigned long>(c);
    if (u >= L'A' && u <= L'Z') return static_cast<wchar_t>(u + 32);
    if (u < 0xC0) return c;
    if (u <= 0xDE) return u == 0xD7 ? c : static_cast<wchar_t>(u + 32);  // × is no letter
    if (u == 0x178) return static_cast<wchar_t>(0xFF);
    if (u == 0x130) return L'i';  // İ
    if (u >= 0x100 && u <= 0x137) return (u & 1) ? c : static_cast<wchar_t>(u + 1);
    if (u >= 0x139 && u <= 0x148) return (u & 1) ? static_cast<wchar_t>(u + 1) : c;
    if (u >= 0x14A && u <= 0x177) return (u & 1) ? c : static_cast<wchar_t>(u + 1);
    if (u >= 0x179 && u <= 0x17E) return (u & 1) ? static_cast<wchar_t>(u + 1) : c;
    return c;
}

namespace {

template <wchar_t (*Buchstabe)(wchar_t)>
std::wstring Umschreiben(std::wstring_view text) {
    std::wstring ergebnis(text);
    for (auto& c : ergebnis) c = Buchstabe(c);
    return ergebnis;
}

}  // namespace

std::wstring GrossSchreiben(std::wstring_view text) { return Umschreiben<GrossBuchstabe>(text); }
std::wstring KleinSchreiben(std::wstring_view text) { return Umschreiben<KleinBuchstabe>(text); }
std::wstring AsciiGrossSchreiben(std::wstring_view text) { return Umschreiben<AsciiGrossBuchstabe>(text); }
std::wstring AsciiKleinSchreiben(std::wstring_view text) { return Umschreiben<AsciiKleinBuchstabe>(text); }

bool GleichOhneGrossKlein(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (KleinBuchstabe(a[i]) != KleinBuchstabe(b[i])) return false;
    }
    return true;
}

}  // namespace tx::common
