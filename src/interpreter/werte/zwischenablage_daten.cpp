/*
 * Turns clipboard entries, file lists and path lines into bytes or text and back. In the clipboard
 * file the numbers and names carry a tag byte naming their form; the writers choose the shortest
 * suitable form, and Leser accepts the same tags and moves one position through the buffer. The
 * data block itself has no tag, only its size in front. Multi-byte numbers are stored lowest byte
 * first throughout, and the file-drop functions use that order without tags.
 */
#include "interpreter/werte/zwischenablage_daten.h"

#include <cstring>
#include <optional>

namespace tx::interpreter {

namespace {

// These values are stored in the file, so changing one makes existing files unreadable. An entry
// starts with an integer tag, which is never 0, so the list end cannot be taken for an entry.
enum : uint8_t {
    kListenende = 0x00,
    kListenanfang = 0x01,
    kInt8 = 0x02,
    kInt16 = 0x03,
    kInt32 = 0x04,
    kKurzText = 0x06,
    kLangText = 0x0C,
    kBreitText = 0x12,
    kInt64 = 0x13,
    kUtf8Text = 0x14,
};

// Appends the low bytes of x, lowest first: 20 in four bytes is 14 00 00 00. Negative numbers
// arrive in two's complement, so cutting off the upper bytes keeps their value within the chosen
// width.
void Le(std::vector<uint8_t>& v, uint64_t x, int bytes) {
    for (int i = 0; i < bytes; ++i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}

// Takes the narrowest signed form that holds x. 200 does not fit into a signed byte and is written
// as 03 C8 00.
void GanzzahlSchreiben(std::vector<uint8_t>& v, int64_t x) {
    if (x >= -128 && x <= 127) {
        v.push_back(kInt8);
        Le(v, static_cast<uint64_t>(x), 1);
    } else if (x >= -32768 && x <= 32767) {
        v.push_back(kInt16);
        Le(v, static_cast<uint64_t>(x), 2);
    } else if (x >= INT32_MIN && x <= INT32_MAX) {
        v.push_back(kInt32);
        Le(v, static_cast<uint64_t>(x), 4);
    } else {
        v.push_back(kInt64);
        Le(v, static_cast<uint64_t>(x), 8);
    }
}

// Encodes each 16-bit unit by itself, in one to three bytes. The halves of a surrogate pair become
// two three-byte groups, which AusUtf8 turns back into the same two units.
std::string Utf8(const std::wstring& s) {
    std::string r;
    for (wchar_t w : s) {
        auto c = static_cast<uint32_t>(w) & 0xFFFF;
        if (c < 0x80) {
            r += static_cast<char>(c);
        } else if (c < 0x800) {
            r += static_cast<char>(0xC0 | (c >> 6));
            r += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            r += static_cast<char>(0xE0 | (c >> 12));
            r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            r += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return r;
}

// A byte that starts no sequence, or whose sequence would run past n, gives one replacement
// character and advances by one, so the loop always ends and p is not read beyond n.
std::wstring AusUtf8(const uint8_t* p, size_t n) {
    std::wstring r;
    size_t i = 0;
    while (i < n) {
        uint8_t b = p[i];
        uint32_t c = 0xFFFD;
        size_t laenge = 1;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0 && i + 1 < n) {
            c = ((b & 0x1Fu) << 6) | (p[i + 1] & 0x3Fu);
            laenge = 2;
        } else if ((b & 0xF0) == 0xE0 && i + 2 < n) {
            c = ((b & 0x0Fu) << 12) | ((p[i + 1] & 0x3Fu) << 6) | (p[i + 2] & 0x3Fu);
            laenge = 3;
        } else if ((b & 0xF8) == 0xF0 && i + 3 < n) {
            laenge = 4;  // beyond the Basic Multilingual Plane: a replacement character
        }
        r += static_cast<wchar_t>(c);
        i += laenge;
    }
    return r;
}

// Prefers one byte per character, then UTF-8 if it is shorter than two bytes per character, else
// wide characters. "Größe" needs 7 bytes instead of 10 and goes out as UTF-8, while a lone "€"
// needs 3 and stays wide. An empty text is a wide text of length 0.
void TextSchreiben(std::vector<uint8_t>& v, const std::wstring& s) {
    bool ascii = true;
    for (wchar_t c : s)
        if (static_cast<uint32_t>(c) > 0x7F) ascii = false;
    if (!s.empty() && ascii) {
        if (s.size() < 256) {
            v.push_back(kKurzText);
            v.push_back(static_cast<uint8_t>(s.size()));
        } else {
            v.push_back(kLangText);
            Le(v, s.size(), 4);
        }
        for (wchar_t c : s) v.push_back(static_cast<uint8_t>(c));
        return;
    }
    const std::string u = Utf8(s);
    if (!s.empty() && u.size() < 2 * s.size()) {
        v.push_back(kUtf8Text);
        // The length counts bytes here, but characters in the wide form; Leser::Text depends on
        // that difference.
        Le(v, u.size(), 4);
        v.insert(v.end(), u.begin(), u.end());
        return;
    }
    v.push_back(kBreitText);
    Le(v, s.size(), 4);
    for (wchar_t c : s) Le(v, static_cast<uint16_t>(c), 2);
}

// A reader over untrusted bytes: every read checks the bytes left.
class Leser {
public:
    explicit Leser(const std::vector<uint8_t>& d) : d_(d) {}
    // Looks at the next byte without consuming it, so that the list end can be told from an entry
    // whose tag Ganzzahl still has to read.
    std::optional<uint8_t> Naechstes() const {
        if (pos_ >= d_.size()) return std::nullopt;
        return d_[pos_];
    }
    std::optional<uint8_t> Byte() {
        if (pos_ >= d_.size()) return std::nullopt;
        return d_[pos_++];
    }
    std::optional<uint64_t> Le(int bytes) {
        if (d_.size() - pos_ < static_cast<size_t>(bytes)) return std::nullopt;
        uint64_t x = 0;
        for (int i = 0; i < bytes; ++i) x |= static_cast<uint64_t>(d_[pos_ + i]) << (8 * i);
        pos_ += bytes;
        return x;
    }
    // Compares with the bytes left instead of adding n to the position, since that sum could
    // overflow for a huge n. The pointer is valid as long as the buffer is.
    const uint8_t* Bytes(uint64_t n) {
        if (n > d_.size() - pos_) return nullptr;
        const uint8_t* p = d_.data() + pos_;
        pos_ += static_cast<size_t>(n);
        return p;
    }
    // The cast to the stored width restores the sign: the single byte FF becomes -1. On failure
    // the position is not put back, so the caller has to stop reading.
    std::optional<int64_t> Ganzzahl() {
        auto tag = Byte();
        if (!tag) return std::nullopt;
        switch (*tag) {
            case kInt8:
                if (auto x = Le(1)) return static_cast<int8_t>(*x);
                break;
            case kInt16:
                if (auto x = Le(2)) return static_cast<int16_t>(*x);
                break;
            case kInt32:
                if (auto x = Le(4)) return static_cast<int32_t>(*x);
                break;
            case kInt64:
                if (auto x = Le(8)) return static_cast<int64_t>(*x);
                break;
            default: break;
        }
        return std::nullopt;
    }
    std::optional<std::wstring> Text() {
        auto tag = Byte();
        if (!tag) return std::nullopt;
        std::optional<uint64_t> n;
        switch (*tag) {
            case kKurzText: n = Le(1); break;
            case kLangText:
            case kUtf8Text:
            case kBreitText: n = Le(4); break;
            default: return std::nullopt;
        }
        if (!n) return std::nullopt;
        if (*tag == kBreitText) {
            // Halving the rest instead of doubling n avoids an overflow, and it guarantees that
            // the Bytes call below succeeds.
            if (*n > (d_.size() - pos_) / 2) return std::nullopt;
            const uint8_t* p = Bytes(*n * 2);
            std::wstring s;
            for (uint64_t i = 0; i < *n; ++i) s += static_cast<wchar_t>(p[2 * i] | (p[2 * i + 1] << 8));
            return s;
        }
        const uint8_t* p = Bytes(*n);
        if (!p) return std::nullopt;
        if (*tag == kUtf8Text) return AusUtf8(p, static_cast<size_t>(*n));
        std::wstring s;
        for (uint64_t i = 0; i < *n; ++i) s += static_cast<wchar_t>(p[i]);
        return s;
    }

private:
    // Only a reference: the buffer must outlive the reader and keep its size meanwhile.
    const std::vector<uint8_t>& d_;
    // Never exceeds the buffer size, which keeps the unsigned subtractions above from wrapping
    // around.
    size_t pos_ = 0;
};

bool IstRand(wchar_t c) { return c <= L' '; }

}  // namespace

std::vector<uint8_t> ZwischenablageDateiSchreiben(const std::vector<ZwischenablageEintrag>& eintraege) {
    std::vector<uint8_t> v;
    v.push_back(kListenanfang);
    for (const auto& e : eintraege) {
        // Entries without data are left out, so they do not come back when the file is read.
        if (e.daten.empty()) continue;
        GanzzahlSchreiben(v, e.format);
        TextSchreiben(v, e.name);
        GanzzahlSchreiben(v, static_cast<int64_t>(e.daten.size()));
        v.insert(v.end(), e.daten.begin(), e.daten.end());
    }
    v.push_back(kListenende);
    return v;
}

std::vector<ZwischenablageEintrag> ZwischenablageDateiLesen(const std::vector<uint8_t>& datei) {
    std::vector<ZwischenablageEintrag> eintraege;
    Leser l(datei);
    auto anfang = l.Byte();
    if (!anfang || *anfang != kListenanfang) return eintraege;
    for (;;) {
        auto tag = l.Naechstes();
        // A file that simply stops after a complete entry is accepted like one with its end mark.
        if (!tag || *tag == kListenende) break;
        auto format = l.Ganzzahl();
        if (!format) break;
        auto name = l.Text();
        if (!name) break;
        auto groesse = l.Ganzzahl();
        // Must precede the cast to unsigned, which would turn a negative size into a huge one.
        if (!groesse || *groesse < 0 || *groesse > UINT32_MAX) break;
        const uint8_t* p = l.Bytes(static_cast<uint64_t>(*groesse));
        if (!p) break;
        ZwischenablageEintrag e;
        e.format = *format;
        e.name = std::move(*name);
        e.daten.assign(p, p + *groesse);
        eintraege.push_back(std::move(e));
    }
    return eintraege;
}

// A single name of four characters gives 20 + 10 + 2 + 4 = 36 bytes. Names must not be empty,
// because a lone zero character ends the list for the reader.
std::vector<uint8_t> DateilisteBlock(const std::vector<std::wstring>& namen) {
    std::vector<uint8_t> v;
    Le(v, 20, 4);  // offset of the list
    Le(v, 0, 4);   // drop point
    Le(v, 0, 4);
    Le(v, 0, 4);  // not in the non-client area
    Le(v, 1, 4);  // wide characters
    for (const auto& n : namen) {
        for (wchar_t c : n) Le(v, static_cast<uint16_t>(c), 2);
        Le(v, 0, 2);
    }
    Le(v, 0, 2);
    Le(v, 0, 4);
    return v;
}

std::vector<std::wstring> DateilisteLesen(const uint8_t* d, size_t n) {
    std::vector<std::wstring> namen;
    // The header fields read below reach up to byte 19.
    if (!d || n < 20) return namen;
    auto le32 = [&](size_t o) {
        return static_cast<uint32_t>(d[o]) | (static_cast<uint32_t>(d[o + 1]) << 8) |
               (static_cast<uint32_t>(d[o + 2]) << 16) | (static_cast<uint32_t>(d[o + 3]) << 24);
    };
    const uint32_t offset = le32(0);
    const bool breit = le32(16) != 0;
    if (offset < 20 || offset >= n) return namen;
    size_t i = offset;
    std::wstring name;
    const size_t schritt = breit ? 2 : 1;
    // Stops before an incomplete character. A name without its closing zero is not added.
    while (i + schritt <= n) {
        wchar_t c = breit ? static_cast<wchar_t>(d[i] | (d[i + 1] << 8)) : static_cast<wchar_t>(d[i]);
        i += schritt;
        if (c == 0) {
            if (name.empty()) break;
            if (name.size() > 260) name.resize(260);
            namen.push_back(std::move(name));
            // A moved-from string has an unspecified content, so it is emptied before the next
            // name.
            name.clear();
        } else {
            name += c;
        }
    }
    return namen;
}

// Splits at each CR and each LF, so CR LF leaves an empty line in between, which is dropped like
// other blank lines. Without a test function no line is returned.
std::vector<std::wstring> VorhandeneDateizeilen(const std::wstring& text,
                                                const std::function<bool(const std::wstring&)>& existiert) {
    std::vector<std::wstring> zeilen;
    size_t a = 0;
    while (a <= text.size()) {
        size_t e = text.find_first_of(L"\r\n", a);
        if (e == std::wstring::npos) e = text.size();
        std::wstring z = text.substr(a, e - a);
        size_t x = 0, y = z.size();
        while (x < y && IstRand(z[x])) ++x;
        while (y > x && IstRand(z[y - 1])) --y;
        z = z.substr(x, y - x);
        if (!z.empty() && existiert && existiert(z)) zeilen.push_back(z);
        if (e >= text.size()) break;
        a = e + 1;
    }
    return zeilen;
}

}  // namespace tx::interpreter
