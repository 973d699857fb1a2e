// Damaged copies of valid inputs for the parser tests: cut at every position, characters
// changed, delimiters removed or doubled, huge numbers and very long fields put in. A fixed
// seed gives the same copies on every run and in both builds.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace tx::test {

// Characters that mean something to one parser or another: the notation's delimiters and
// state characters, line ends, section and INI brackets, signs and digits, a byte-order mark,
// lone surrogates and a non-character.
inline const std::wstring kHeikleZeichen =
    L"\u00AB\u00BB\u2039\u203A\u00B7\u201A\u2026\u201E\u201C\u00AC\u00A4\r\n()[]<>=;\",.-+09Ee \t"
    L"\u0081\u008D\u008F\u0090\u009D\u007F\u00DF\u00E4\uFEFF"
    L"\xD800"
    L"\xDFFF"
    L"\uFFFF\u20AC" +
    std::wstring(1, L'\0');

// Texts that are put in whole: numbers beyond every range, the joined-lines mark, line ends,
// section tags.
inline const std::vector<std::wstring> kHeikleStuecke = {
    L"99999999999999999999", L"2147483648",   L"-2147483649",  L"1e99999",      L"-1E-99999",        L"0,",
    L"\u00AC\u00A4",         L"\r\n",         L"\r",           L"\n\n",         L"\u00ABleer\u00BB", L"\u2039\u203A",
    L"\u00B7\u00B7",         L"[QuellCode<]", L"[>QuellCode]", L"[Text<1]",     L"[1>Text]",         L"[>Texte]",
    L"[Meldung<]",           L"[>Meldung]",   L"[Variablen<]", L"[>Variablen]", L"[Texte<]",         L"[Meldungen<]",
    L"[HaltePunkte<]",       L"<>",           L"<<",
};

class Mutierer {
public:
    explicit Mutierer(uint32_t seed, std::vector<std::wstring> stuecke = kHeikleStuecke)
        : rng_(seed), stuecke_(std::move(stuecke)) {}

    // Every cut of the text: the empty text up to the text without its last character.
    static std::vector<std::wstring> Abschnitte(const std::wstring& text) {
        std::vector<std::wstring> teile;
        for (size_t n = 0; n < text.size(); ++n) teile.push_back(text.substr(0, n));
        return teile;
    }

    // The text with one to four damages.
    std::wstring Mutieren(std::wstring text) {
        const int anzahl = 1 + static_cast<int>(Zufall(4));
        for (int i = 0; i < anzahl; ++i) text = EinSchaden(std::move(text));
        return text;
    }

    // `anzahl` damaged copies of each sample, with the cuts of each sample before them.
    std::vector<std::wstring> Faelle(const std::vector<std::wstring>& proben, size_t anzahl) {
        std::vector<std::wstring> faelle;
        for (const std::wstring& p : proben) {
            faelle.push_back(p);
            for (std::wstring& a : Abschnitte(p)) faelle.push_back(std::move(a));
            for (size_t i = 0; i < anzahl; ++i) faelle.push_back(Mutieren(p));
        }
        return faelle;
    }

    uint32_t Zufall(uint32_t grenze) { return grenze == 0 ? 0 : static_cast<uint32_t>(rng_() % grenze); }

private:
    wchar_t HeiklesZeichen() { return kHeikleZeichen[Zufall(static_cast<uint32_t>(kHeikleZeichen.size()))]; }

    std::wstring EinSchaden(std::wstring t) {
        const size_t pos = t.empty() ? 0 : Zufall(static_cast<uint32_t>(t.size() + 1));
        const size_t an = t.empty() ? 0 : std::min(pos, t.size() - 1);
        switch (Zufall(10)) {
            case 0:  // a character changed
                if (!t.empty()) t[an] = HeiklesZeichen();
                break;
            case 1:  // a character put in
                t.insert(pos, 1, HeiklesZeichen());
                break;
            case 2:  // a character taken out
                if (!t.empty()) t.erase(an, 1);
                break;
            case 3:  // a character doubled
                if (!t.empty()) t.insert(an, 1, t[an]);
                break;
            case 4: {  // a delimiter taken out, wherever the first one after the position stands
                const size_t d = t.find_first_of(kHeikleZeichen.substr(0, 14), pos);
                if (d != std::wstring::npos) t.erase(d, 1);
                break;
            }
            case 5: {  // a delimiter doubled
                const size_t d = t.find_first_of(kHeikleZeichen.substr(0, 14), pos);
                if (d != std::wstring::npos) t.insert(d, 1, t[d]);
                break;
            }
            case 6:  // a whole piece put in
                t.insert(pos, stuecke_[Zufall(static_cast<uint32_t>(stuecke_.size()))]);
                break;
            case 7:  // a very long field
                t.insert(pos, std::wstring(1000 + Zufall(20000), Zufall(2) ? L'9' : L'x'));
                break;
            case 8:  // the line ends changed
                for (auto& c : t)
                    if (c == L'\n' && Zufall(2)) c = L'\r';
                break;
            default:  // the rest cut off
                t.resize(pos);
                break;
        }
        return t;
    }

    std::mt19937 rng_;
    std::vector<std::wstring> stuecke_;
};

// The same for byte inputs (files read as bytes, data blocks): bytes flipped, cut, repeated,
// byte-order marks put in.
class ByteMutierer {
public:
    explicit ByteMutierer(uint32_t seed) : rng_(seed) {}

    std::string Mutieren(std::string b) {
        const int anzahl = 1 + static_cast<int>(Zufall(4));
        for (int i = 0; i < anzahl; ++i) b = EinSchaden(std::move(b));
        return b;
    }

    uint32_t Zufall(uint32_t grenze) { return grenze == 0 ? 0 : static_cast<uint32_t>(rng_() % grenze); }

private:
    std::string EinSchaden(std::string b) {
        static const char* const kMarken[] = {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF", "\r\n", "\r", "\x00\xD8"};
        const size_t pos = b.empty() ? 0 : Zufall(static_cast<uint32_t>(b.size() + 1));
        const size_t an = b.empty() ? 0 : std::min(pos, b.size() - 1);
        switch (Zufall(7)) {
            case 0:
                if (!b.empty()) b[an] = static_cast<char>(b[an] ^ (1 << Zufall(8)));
                break;
            case 1:
                if (!b.empty()) b[an] = static_cast<char>(Zufall(256));
                break;
            case 2: b.insert(pos, 1, static_cast<char>(Zufall(256))); break;
            case 3:
                if (!b.empty()) b.erase(an, 1 + Zufall(8));
                break;
            case 4: {
                const char* m = kMarken[Zufall(6)];
                b.insert(pos, std::string(m, m[0] == 0 ? 2 : std::char_traits<char>::length(m)));
                break;
            }
            case 5:
                if (!b.empty()) b.insert(an, b.substr(an, 1 + Zufall(16)));
                break;
            default: b.resize(pos); break;
        }
        return b;
    }

    std::mt19937 rng_;
};

}  // namespace tx::test
