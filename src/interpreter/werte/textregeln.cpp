/*
 * Orders two texts by comparing them in levels: base letters, then accents, then letter case, and
 * last the plain character codes. Each character is turned into its weights once, and each level
 * reads another part of them over the whole text, so a later level counts only when all earlier
 * ones are equal. No state or locale is involved.
 */
#include "interpreter/werte/textregeln.h"

#include <cstdint>
#include <vector>

#include "common/deutsch.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

// Sort weights of one character: up to two primary elements, an accent and a case flag.
struct Gewicht {
    uint16_t primaer[2] = {0, 0};
    int anzahl = 1;
    uint8_t akzent = 0;
    uint8_t gross = 0;
};

// Base letters and accents of U+00C0..U+00FF (capital and small forms share their rows).
// Accents: 1 grave, 2 acute, 3 circumflex, 4 tilde, 5 diaeresis, 6 ring, 7 cedilla, 8 stroke.
struct Zerlegung {
    char basis[3];
    uint8_t akzent;
};
// The row is the low five bits of the code; the row without letters belongs to the multiplication
// and division signs, which GewichtVon never looks up here.
const Zerlegung kLatein1[32] = {
    {"a", 1}, {"a", 2}, {"a", 3}, {"a", 4}, {"a", 5}, {"a", 6}, {"ae", 0}, {"c", 7}, {"e", 1},  {"e", 2},  {"e", 3},
    {"e", 5}, {"i", 1}, {"i", 2}, {"i", 3}, {"i", 5}, {"d", 8}, {"n", 4},  {"o", 1}, {"o", 2},  {"o", 3},  {"o", 4},
    {"o", 5}, {"", 0},  {"o", 8}, {"u", 1}, {"u", 2}, {"u", 3}, {"u", 5},  {"y", 2}, {"th", 0}, {"ss", 0},
};

// The primary weights lie in bands that set the order: other ASCII characters from 0x100, digits
// from 0x1000, letters from 0x2000, the remaining characters from 0x4000.
uint16_t Buchstabe(char c) { return static_cast<uint16_t>(0x2000 + (c - 'a')); }

Gewicht GewichtVon(wchar_t c) {
    Gewicht g;
    if (c >= L'0' && c <= L'9') {
        g.primaer[0] = static_cast<uint16_t>(0x1000 + (c - L'0'));
    } else if ((c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z')) {
        g.primaer[0] = Buchstabe(static_cast<char>(KleinBuchstabe(c)));
        g.gross = c <= L'Z';
    } else if (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7) {
        const bool klein = c >= 0xE0 && c != 0xDF;
        // For ä (0xE4) the distance 0x24 masked with 31 is 4, the row {"a", 5}, the same as for Ä
        // (0xC4).
        const Zerlegung& z = kLatein1[(c - 0xC0) & 31];
        // ÿ would land in row 31, which belongs to ß, and is therefore set by hand.
        if (c == 0xFF) {
            g.primaer[0] = Buchstabe('y');
            g.akzent = 5;
        } else {
            g.primaer[0] = Buchstabe(z.basis[0]);
            if (z.basis[1]) {
                g.primaer[1] = Buchstabe(z.basis[1]);
                g.anzahl = 2;
            }
            g.akzent = z.akzent;
            g.gross = !klein && c != 0xDF;
        }
    } else if (c < 0x80) {
        g.primaer[0] = static_cast<uint16_t>(0x100 + c);
    } else {
        const wchar_t k = KleinBuchstabe(c);
        // The mask keeps the sum within 16 bits. Different characters can share a weight this way;
        // the code comparison at the end of TextVergleichen tells them apart.
        g.primaer[0] = static_cast<uint16_t>(0x4000 + (k & 0xBFFF));
        g.gross = k != c;
    }
    return g;
}

std::vector<Gewicht> Gewichte(const std::wstring& s) {
    std::vector<Gewicht> v;
    v.reserve(s.size());
    for (wchar_t c : s) v.push_back(GewichtVon(c));
    return v;
}

template <typename Feld>
int Stufe(const std::vector<Gewicht>& a, const std::vector<Gewicht>& b, Feld feld) {
    std::vector<uint16_t> x, y;
    for (const auto& g : a) feld(g, x);
    for (const auto& g : b) feld(g, y);
    // The first difference decides; if one list is the beginning of the other, the shorter comes
    // first.
    for (size_t i = 0; i < x.size() && i < y.size(); ++i)
        if (x[i] != y[i]) return x[i] < y[i] ? -1 : 1;
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    return 0;
}

}  // namespace

int TextVergleichen(const std::wstring& a, const std::wstring& b) {
    const auto ga = Gewichte(a);
    const auto gb = Gewichte(b);
    if (int r = Stufe(ga, gb, [](const Gewicht& g, std::vector<uint16_t>& v) {
            for (int i = 0; i < g.anzahl; ++i) v.push_back(g.primaer[i]);
        }))
        return r;
    if (int r = Stufe(ga, gb, [](const Gewicht& g, std::vector<uint16_t>& v) {
            // Pushed once per primary element, as in the first level, so the lists line up:
            // "Straße" and "strasse" both have seven entries, tie on letters and accents, and the
            // capital S puts "Straße" behind.
            for (int i = 0; i < g.anzahl; ++i) v.push_back(g.akzent);
        }))
        return r;
    if (int r = Stufe(ga, gb, [](const Gewicht& g, std::vector<uint16_t>& v) {
            for (int i = 0; i < g.anzahl; ++i) v.push_back(g.gross);
        }))
        return r;
    // Reached by texts with equal weights, such as "ß" and "ss"; only identical texts give 0,
    // which keeps the order definite.
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

}  // namespace tx::interpreter
