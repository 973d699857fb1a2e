/*
 * Builds the lock-list text and, for the receiver, parses it and decides whether a key is blocked.
 * Entries are separated by semicolons and have five comma-separated fields, of which window, code
 * and the flag digits vary. SperrlisteText writes them, SperrlisteLesen turns them into rules, and
 * SperrlisteBlockiert tests a key against those rules. Code -2 marks an entry that blocks nothing,
 * so a switched-off program hotkey still keeps its place in the text.
 */
#include "common/sperrliste.h"

#include <cstdint>

namespace tx::common {
namespace {

// The fourth digit is always 0, but it must be there: SperrlisteLesen drops an entry whose flag
// field is not four characters long.
std::wstring Flags(bool shift, bool strg, bool alt) {
    std::wstring f;
    f += shift ? L'1' : L'0';
    f += strg ? L'1' : L'0';
    f += alt ? L'1' : L'0';
    f += L'0';
    return f;
}

// Window 0 with code 65 and flags 0100 gives "0,65,2,0100,1".
std::wstring Entry(std::int32_t window, int code, const std::wstring& flags) {
    return std::to_wstring(window) + L"," + std::to_wstring(code) + L",2," + flags + L",1";
}

// A code below 1 can only come from a cleared hotkey or a damaged file; sent
// as it is, -1 would block every key.
int Sendbar(int code) { return code < 1 ? -2 : code; }

// Codes 1 to 3 of a hotkey are mouse buttons (the quick-start hotkey may be one); the program acts on
// them itself, and blocking them would block that button everywhere.
int HotkeySendbar(int code) { return code <= 3 ? -2 : code; }

}  // namespace

std::wstring SperrlisteText(const SperrlisteDaten& d) {
    std::vector<std::wstring> entries;
    if (d.Fenster > 0) entries.push_back(Entry(d.Fenster, -1, L"0000"));
    // A field that does not exist must not turn into window 0, "every window".
    for (std::int32_t feld : d.HotkeyFelder)
        if (feld != 0) entries.push_back(Entry(feld, -1, L"0000"));
    if (d.Palette != 0) {
        entries.push_back(Entry(d.Palette, 37, L"0000"));
        entries.push_back(Entry(d.Palette, 39, L"0000"));
    }
    // Holds hotkey numbers counted from 1, hence the nr - 1 below; 5 is written before 4 and 10
    // before 9.
    static const int kOrder[12] = {1, 2, 3, 5, 4, 6, 7, 8, 10, 9, 11, 12};
    for (int nr : kOrder) {
        const SperrHotkey& h = d.Hotkeys[nr - 1];
        int code = HotkeySendbar(h.Code);
        if (!d.Aktiviert || d.Ausgesetzt) code = -2;
        // These checks can only turn the code into -2, never back, so a hotkey stays active only
        // if every condition that applies to it holds.
        if ((nr == 3 || nr == 4 || nr == 5) && !d.AufnahmeExistiert) code = -2;
        if ((nr == 8 || nr == 9 || nr == 10) && !d.MakrosAktiv) code = -2;
        entries.push_back(Entry(0, code, Flags(h.Shift, h.Strg, h.Alt)));
    }
    // Quick-start hotkeys without a code are left out entirely, unlike the twelve above, which
    // always give one entry each.
    for (const SperrHotkey& h : d.SchnellStart) {
        if (h.Code <= 0) continue;
        int code = (!d.Aktiviert || d.Ausgesetzt) ? -2 : HotkeySendbar(h.Code);
        entries.push_back(Entry(0, code, Flags(h.Shift, h.Strg, h.Alt)));
    }
    for (const SperrEintrag& e : d.Eintraege) {
        // Aktiviert plays no part here: lock entries keep blocking while the hotkeys are off, and
        // only Ausgesetzt silences them.
        int code = d.Ausgesetzt ? -2 : Sendbar(e.Code);
        std::wstring text = Entry(0, code, Flags(e.Shift, e.Strg, e.Alt));
        // Compared with everything written so far, hotkeys included. While suspended, entries for
        // codes 65 and 66 without modifiers both become "0,-2,2,0000,1", which is then added at
        // most once.
        bool known = false;
        for (const auto& earlier : entries)
            if (earlier == text) known = true;
        if (!known) entries.push_back(text);
    }
    std::wstring out;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i) out += L";";
        out += entries[i];
    }
    return out;
}

namespace {

bool Zahl(const std::wstring& text, long long lo, long long hi, long long& out) {
    // Twelve characters hold any 32-bit number with its sign and keep v far from overflowing.
    // `out` is written only on success.
    if (text.empty() || text.size() > 12) return false;
    size_t i = text[0] == L'-' ? 1 : 0;
    if (i == text.size()) return false;
    long long v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < L'0' || text[i] > L'9') return false;
        v = v * 10 + (text[i] - L'0');
    }
    if (text[0] == L'-') v = -v;
    if (v < lo || v > hi) return false;
    out = v;
    return true;
}

// Empty parts are kept, so "a,,b" gives three and the field count stays meaningful; an empty text
// gives one empty part.
std::vector<std::wstring> Teile(const std::wstring& text, wchar_t sep) {
    std::vector<std::wstring> parts;
    size_t start = 0;
    while (true) {
        size_t pos = text.find(sep, start);
        parts.push_back(text.substr(start, pos == std::wstring::npos ? std::wstring::npos : pos - start));
        if (pos == std::wstring::npos) break;
        start = pos + 1;
    }
    return parts;
}

}  // namespace

std::vector<SperrRegel> SperrlisteLesen(const std::wstring& text) {
    std::vector<SperrRegel> regeln;
    if (text.empty()) return regeln;
    for (const auto& entry : Teile(text, L';')) {
        auto f = Teile(entry, L',');
        if (f.size() != 5 || f[3].size() != 4) continue;
        long long window = 0, code = 0;
        if (!Zahl(f[0], INT32_MIN, INT32_MAX, window) || !Zahl(f[1], -2, 0xFFFF, code)) continue;
        SperrRegel r;
        r.Fenster = static_cast<std::int32_t>(window);
        r.Code = static_cast<int>(code);
        r.Shift = f[3][0] == L'1';
        r.Strg = f[3][1] == L'1';
        r.Alt = f[3][2] == L'1';
        regeln.push_back(r);
    }
    return regeln;
}

bool SperrlisteBlockiert(const std::vector<SperrRegel>& regeln, std::int32_t fokus, int code, bool shift, bool strg,
                         bool alt) {
    for (const auto& r : regeln) {
        if (r.Code == -2) continue;
        // With an unknown focus (0), a rule for a specific window cannot match; only rules for
        // window 0 remain.
        if (r.Fenster != 0 && r.Fenster != fokus) continue;
        if (r.Code == -1) {
            if (r.Fenster != 0) return true;  // every key typed into that window
            continue;                         // "every key everywhere" is never honoured
        }
        if (r.Code == code && r.Shift == shift && r.Strg == strg && r.Alt == alt) return true;
    }
    return false;
}

}  // namespace tx::common
