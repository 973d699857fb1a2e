/*
 * Reads and writes whole files as byte vectors. Both functions reject an empty path, open the file
 * in binary mode through one helper, and hold it in an owning pointer that closes it on early
 * exits. Failure is reported by an empty optional or false, so an empty file stays distinct from a
 * failed read.
 */
#include "interpreter/dateibytes.h"

#include <cstdio>
#include <memory>

namespace {

struct DateiSchliessen {
    void operator()(FILE* f) const { if (f) std::fclose(f); }
};
using DateiZeiger = std::unique_ptr<FILE, DateiSchliessen>;

DateiZeiger Oeffnen(const std::wstring& pfad, bool schreiben) {
#ifdef _WIN32
    return DateiZeiger(_wfopen(pfad.c_str(), schreiben ? L"wb" : L"rb"));
#else
    std::string utf8;
    for (wchar_t w : pfad) {
        auto c = static_cast<uint32_t>(w);
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else if (c < 0x800) {
            // Two bytes for U+0080 to U+07FF: U+00FC becomes C3 BC.
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            utf8 += static_cast<char>(0xE0 | ((c >> 12) & 0x0F));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return DateiZeiger(std::fopen(utf8.c_str(), schreiben ? "wb" : "rb"));
#endif
}

}  // namespace

std::optional<std::vector<uint8_t>> DateiBytesLesen(const std::wstring& pfad) {
    if (pfad.empty()) return std::nullopt;
    DateiZeiger f = Oeffnen(pfad, false);
    if (!f) return std::nullopt;
    std::vector<uint8_t> daten;
    uint8_t puffer[65536];
    for (;;) {
        size_t n = std::fread(puffer, 1, sizeof puffer, f.get());
        daten.insert(daten.end(), puffer, puffer + n);
        // A short read means end or error, which ferror separates below. A file of exactly 65536
        // bytes takes a second read that returns 0.
        if (n < sizeof puffer) break;
    }
    if (std::ferror(f.get())) return std::nullopt;
    return daten;
}

bool DateiBytesSchreiben(const std::wstring& pfad, const std::vector<uint8_t>& daten) {
    if (pfad.empty()) return false;
    // Opening already empties an existing file, so a later failure does not bring back the old
    // content.
    DateiZeiger f = Oeffnen(pfad, true);
    if (!f) return false;
    if (!daten.empty() && std::fwrite(daten.data(), 1, daten.size(), f.get()) != daten.size()) return false;
    // fclose writes out buffered data, so its result counts as well. release keeps the deleter
    // from closing the file twice.
    return std::fclose(f.release()) == 0;
}
