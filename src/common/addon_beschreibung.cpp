/*
 * Derives add-on names from file names or typed text, and collects the bracketed entries of one
 * section of a description. Both section functions feed an AbschnittLeser line by line, one from
 * ready lines, the other from decoded file text that it splits itself. They stop at the reader's
 * first false and then move the entries out of it.
 */
#include "common/addon_beschreibung.h"

#include "common/deutsch.h"
#include "common/notation.h"
#include "common/textdatei.h"

namespace tx::common {

namespace {

constexpr std::wstring_view kExe = L".exe";

bool EndetMitExe(std::wstring_view name) {
    // The length test must come first: for a name under four characters the subtraction would wrap
    // and substr would throw.
    return name.size() >= kExe.size() && AsciiKleinSchreiben(name.substr(name.size() - kExe.size())) == kExe;
}

// The range ends at U+009F, so a no-break space (U+00A0) is not trimmed.
bool IstSteuerOderBlank(wchar_t c) { return c <= L' ' || (c >= 0x7F && c <= 0x9F); }

std::wstring_view OhneRand(std::wstring_view zeile) {
    size_t a = 0, e = zeile.size();
    while (a < e && IstSteuerOderBlank(zeile[a])) ++a;
    while (e > a && IstSteuerOderBlank(zeile[e - 1])) --e;
    return zeile.substr(a, e - a);
}

// A character inside an entry that would end it early or change how the line is split.
bool StoertImEintrag(wchar_t c) {
    if (c < L' ' || IstStatusZeichen(c) || (c >= 0x7F && c <= 0x9F)) return true;
    switch (c) {
        case L'\u00AB':
        case L'\u00BB':
        case L'\u2039':
        case L'\u203A':
        case L'\u00B7':
        case L'\u2026':
        case L'\u201E':
        case L'\u201C': return true;
        default: return false;
    }
}

// Reads lines one by one: returns false once the section has ended.
class AbschnittLeser {
public:
    explicit AbschnittLeser(std::wstring_view kopf) : kopf_(AsciiGrossSchreiben(kopf)) {}

    bool Zeile(std::wstring_view zeile) {
        // Until the section opens, lines are compared untrimmed, so a heading with a trailing
        // blank does not open it. True only means "keep feeding lines", not that something
        // matched.
        if (!drin_) {
            drin_ = zeile.size() == kopf_.size() && AsciiGrossSchreiben(zeile) == kopf_;
            return true;
        }
        const std::wstring_view t = OhneRand(zeile);
        if (t.size() >= 2 && t.front() == L'[' && t.back() == L']') return false;
        if (t.size() >= 2 && t.front() == L'\u00AB' && t.back() == L'\u00BB') {
            bool gut = true;
            // Checks only what lies between the outer marks. An unsuitable line is skipped without
            // ending the section, while "«»" passes as an entry because the loop has nothing to
            // check.
            for (size_t i = 1; gut && i + 1 < t.size(); ++i) gut = !StoertImEintrag(t[i]);
            if (gut) eintraege_.emplace_back(t);
        }
        return true;
    }
    // Callable only on an rvalue, since it empties the reader; callers write std::move(leser) once
    // they have finished reading.
    std::vector<std::wstring> Eintraege() && { return std::move(eintraege_); }

private:
    std::wstring kopf_;
    bool drin_ = false;
    std::vector<std::wstring> eintraege_;
};

}  // namespace

std::optional<std::wstring> AddonNameAusDatei(std::wstring_view dateiname) {
    if (!EndetMitExe(dateiname) || dateiname.size() == kExe.size()) return std::nullopt;
    return std::wstring(dateiname.substr(0, dateiname.size() - kExe.size()));
}

std::wstring AddonNameAusText(std::wstring_view text) {
    const size_t trenner = text.find_last_of(L"\\/:");
    std::wstring_view name = trenner == std::wstring_view::npos ? text : text.substr(trenner + 1);
    // A listed entry is the add-on's name as it stands; a typed file name loses its ".exe".
    const bool eintrag = name.size() >= 2 && name.front() == L'\u00AB' && name.back() == L'\u00BB';
    if (!name.empty() && name.front() == L'\u00AB') name.remove_prefix(1);
    if (!name.empty() && name.back() == L'\u00BB') name.remove_suffix(1);
    if (!eintrag && EndetMitExe(name)) name.remove_suffix(kExe.size());
    return std::wstring(name);
}

std::vector<std::wstring> AddonAbschnitt(const std::vector<std::wstring>& zeilen, std::wstring_view kopf) {
    AbschnittLeser leser(kopf);
    for (const std::wstring& z : zeilen)
        if (!leser.Zeile(z)) break;
    return std::move(leser).Eintraege();
}

std::optional<std::vector<std::wstring>> AddonAbschnittLesen(const std::wstring& pfad, std::wstring_view kopf) {
    // It runs on every keystroke in the add-on box: the text is decoded once and its lines are
    // looked at where they stand.
    const std::optional<std::string> bytes = DateiBytesLesen(pfad);
    // An unreadable file gives nothing, whereas a readable one without the section gives an empty
    // list.
    if (!bytes) return std::nullopt;
    const std::wstring text = TextDekodieren(*bytes);
    AbschnittLeser leser(kopf);
    for (size_t a = 0; a < text.size();) {
        size_t e = a;
        while (e < text.size() && text[e] != L'\r' && text[e] != L'\n') ++e;
        if (!leser.Zeile(std::wstring_view(text).substr(a, e - a))) break;
        // CR LF is skipped as one break, a lone CR or LF as one character. After a last line
        // without a break, a ends up one past the size, which stops the loop.
        a = e + (e + 1 < text.size() && text[e] == L'\r' && text[e + 1] == L'\n' ? 2 : 1);
    }
    return std::move(leser).Eintraege();
}

}  // namespace tx::common
