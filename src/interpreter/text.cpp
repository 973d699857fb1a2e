/*
 * Holds the interpreter's basic text work: strict parsing of 32-bit numbers, upper-casing, taking
 * the command name from a line, stripping delimiters, and reading and writing files in
 * Windows-1252. The two file functions use one table in opposite directions. Failures come back as
 * an empty optional or false, and the file functions also turn exceptions into these.
 */
#include "interpreter/text.h"

#include <cwctype>
#include <fstream>
#include <filesystem>

// Accepts an optional sign followed by digits and nothing else, so blanks, a lone sign and the
// empty text give no value.
std::optional<int32_t> Ganzzahl(const std::wstring& s) {
    if (s.empty()) return std::nullopt;
    size_t i = 0;
    bool neg = false;
    if (s[0] == L'+' || s[0] == L'-') { neg = s[0] == L'-'; i = 1; }
    if (i >= s.size()) return std::nullopt;
    int64_t v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < L'0' || s[i] > L'9') return std::nullopt;
        v = v * 10 + (s[i] - L'0');
        // Stopping here keeps v from overflowing on long digit strings. The limit is one above the
        // largest int32_t so that "-2147483648" gets through; "2147483648" is turned away after
        // the loop.
        if (v > 2147483648LL) return std::nullopt;
    }
    if (neg) v = -v;
    if (v > 2147483647LL || v < -2147483648LL) return std::nullopt;
    return static_cast<int32_t>(v);
}
int32_t GanzzahlOder(const std::wstring& t, int32_t e) { auto v = Ganzzahl(t); return v ? *v : e; }
std::wstring GrossSchreiben(const std::wstring& t) {
    std::wstring r = t;
    for (wchar_t& c : r) {
        if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - 32);
        else if (c == L'\u00E4') c = L'\u00C4';
        else if (c == L'\u00F6') c = L'\u00D6';
        else if (c == L'\u00FC') c = L'\u00DC';
    }
    return r;
}
// The first closing bracket must be at index 11, which leaves exactly ten characters between the
// brackets.
bool IstBefehlsZeile(const std::wstring& z) { return !z.empty() && z[0] == L'[' && z.find(L']') == 11; }
std::wstring BefehlsnameAusZeile(const std::wstring& z) {
    if (z.empty()) return {};
    // "[0123456789]  Name(1)" is read from index 14 and gives "Name"; a line without such a prefix
    // is read from its start.
    size_t p = (z.size() > 14 && IstBefehlsZeile(z)) ? 14 : 0;
    while (p < z.size() && z[p] == L' ') ++p;
    size_t k = z.find(L'(', p);
    if (k == std::wstring::npos) return {};
    return z.substr(p, k - p);
}
// A negative count removes without limit, an empty delimiter removes nothing. The front is done
// first: "((a))" with -1 and 1 gives "a)".
std::wstring BegrenzerEntfernen(const std::wstring& t, const std::wstring& v, const std::wstring& h, int av, int ah, bool) {
    std::wstring r = t;
    for (int i = 0; !v.empty() && (av < 0 || i < av) && r.compare(0, v.size(), v) == 0; ++i) r.erase(0, v.size());
    for (int i = 0; !h.empty() && (ah < 0 || i < ah) && r.size() >= h.size() && r.compare(r.size() - h.size(), h.size(), h) == 0; ++i) r.erase(r.size() - h.size());
    return r;
}
std::wstring MD5Text(const std::wstring&) { return std::wstring(32, L'0'); }
// ZeitspanneText comes from common/notation.cpp.
namespace {

// Windows-1252 characters of the bytes 0x80 to 0x9F; the five undefined bytes
// stand for themselves.
const wchar_t k1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::filesystem::path Pfad(const std::wstring& p) { return std::filesystem::path(p); }

}  // namespace

// An empty file gives an empty text, a file that cannot be read gives no value.
std::optional<std::wstring> AnsiDateiLesen(const std::wstring& pfad) {
    try {
        std::ifstream f(Pfad(pfad), std::ios::binary);
        if (!f) return std::nullopt;
        f.seekg(0, std::ios::end);
        const std::streamoff laenge = f.tellg();
        if (laenge < 0) return std::nullopt;
        f.seekg(0, std::ios::beg);
        std::string bytes(static_cast<size_t>(laenge), '\0');
        if (laenge > 0 && !f.read(bytes.data(), laenge)) return std::nullopt;
        std::wstring text(bytes.size(), L'\0');
        for (size_t i = 0; i < bytes.size(); ++i) {
            const unsigned char b = static_cast<unsigned char>(bytes[i]);
            text[i] = b >= 0x80 && b < 0xA0 ? k1252[b - 0x80] : static_cast<wchar_t>(b);
        }
        return text;
    } catch (...) {
        return std::nullopt;
    }
}

bool AnsiDateiSchreiben(const std::wstring& pfad, const std::wstring& text) {
    try {
        std::string bytes;
        bytes.reserve(text.size());
        for (wchar_t c : text) {
            if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
                bytes.push_back(static_cast<char>(c));
                continue;
            }
            // Characters without a Windows-1252 byte are written as a question mark; U+20AC is
            // found at index 0 and becomes 0x80.
            char b = '?';
            for (int i = 0; i < 32; ++i)
                if (k1252[i] == c) b = static_cast<char>(0x80 + i);
            bytes.push_back(b);
        }
        std::ofstream f(Pfad(pfad), std::ios::binary | std::ios::trunc);
        if (!f) return false;
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return static_cast<bool>(f);
    } catch (...) {
        return false;
    }
}

bool DateiVorhanden(const std::wstring& pfad) {
    try {
        // With the error code a failed query gives false instead of throwing; the catch covers the
        // conversion of the path.
        std::error_code fehler;
        return std::filesystem::is_regular_file(Pfad(pfad), fehler);
    } catch (...) {
        return false;
    }
}
