#include "common/notation.h"

#include <algorithm>

#include "common/deutsch.h"
#include "common/zahlen.h"

namespace tx::common {

namespace {

constexpr std::wstring_view kReservierteTokens[] = {
    L"\x00B7", L"\x2039", L"\x203A", L"\x00AB", L"\x00BB", L"\x2026", L"\x201E", L"\x201C", L"BEGIN", L"END",
};

constexpr wchar_t kLiteralAuf = L'\x2039';  // ‹
constexpr wchar_t kLiteralZu = L'\x203A';   // ›

}  // namespace

bool BeginntMit(std::wstring_view text, std::wstring_view anfang) { return text.starts_with(anfang); }

bool EndetMit(std::wstring_view text, std::wstring_view ende) { return text.ends_with(ende); }

std::wstring ZwischenablageText(std::wstring_view text) {
    std::wstring t(text);
    std::erase_if(t, [](wchar_t c) { return IstStatusZeichen(c) && c != kZeichenSuchtreffer; });
    return t;
}

std::wstring_view TrimmenAnsicht(std::wstring_view text) {
    size_t a = 0;
    size_t e = text.size();
    while (a < e && static_cast<unsigned long>(text[a]) <= 0x20) ++a;
    while (e > a && static_cast<unsigned long>(text[e - 1]) <= 0x20) --e;
    return text.substr(a, e - a);
}

std::wstring Trimmen(std::wstring_view text) { return std::wstring(TrimmenAnsicht(text)); }

std::wstring RechtsTrimmen(std::wstring_view text) {
    size_t e = text.size();
    while (e > 0 && static_cast<unsigned long>(text[e - 1]) <= 0x20) --e;
    return std::wstring(text.substr(0, e));
}

std::wstring Trimmen(std::wstring_view text, std::wstring_view zeichen) {
    const size_t a = text.find_first_not_of(zeichen);
    if (a == std::wstring_view::npos) return std::wstring();
    const size_t e = text.find_last_not_of(zeichen);
    return std::wstring(text.substr(a, e - a + 1));
}

std::wstring SprachText(std::wstring_view text, uint8_t) { return std::wstring(text); }

bool IstReserviertesZeichen(std::wstring_view text) {
    // Case changes keep the length, and no token is longer than "BEGIN".
    // Each token is compared with the text's capitals character by character, without a copy.
    if (text.empty() || text.size() > 5) return false;
    return std::any_of(std::begin(kReservierteTokens), std::end(kReservierteTokens), [text](std::wstring_view token) {
        if (token.size() != text.size()) return false;
        for (size_t i = 0; i < text.size(); ++i)
            if (GrossBuchstabe(text[i]) != token[i]) return false;
        return true;
    });
}

bool IstReserviertesZeichen(wchar_t c) {
    // A single character can only be one of the eight one-character tokens, which have no case.
    switch (c) {
        case L'\x00B7':
        case L'\x2039':
        case L'\x203A':
        case L'\x00AB':
        case L'\x00BB':
        case L'\x2026':
        case L'\x201E':
        case L'\x201C': return true;
        default: return false;
    }
}

namespace {

// Hands each argument of a command line to `stueck` as a view into the line or into `puffer`.
template <class Stueck>
void ParameterJe(std::wstring_view zeile, wchar_t trenner, bool trimmen, std::wstring& puffer, Stueck&& stueck) {
    const bool kommentarBlock = zeile.find(kZeichenKommentarBlock) != std::wstring_view::npos;
    // The line without its state characters; most lines have none and are used as they are.
    std::wstring_view arbeit = zeile;
    if (std::any_of(zeile.begin(), zeile.end(), [](wchar_t c) { return IstStatusZeichen(c); })) {
        puffer.clear();
        puffer.reserve(zeile.size());
        for (wchar_t c : zeile) {
            if (!IstStatusZeichen(c)) puffer.push_back(c);
        }
        arbeit = puffer;
    }
    if (!kommentarBlock) {
        const size_t klammer = arbeit.find(L'(');
        if (klammer != std::wstring_view::npos) {
            // From after the first "(" up to, not including, the closing last character.
            const size_t anfang = klammer + 1;
            arbeit =
                anfang + 1 <= arbeit.size() ? arbeit.substr(anfang, arbeit.size() - anfang - 1) : std::wstring_view();
        }
    }

    // Each argument is a stretch of the line between separators outside the delimiters; a final
    // separator opens no further argument.
    size_t anfang = 0;
    bool inBegrenzern = false;
    auto abschliessen = [&](size_t ende) {
        const std::wstring_view teil = arbeit.substr(anfang, ende - anfang);
        stueck(trimmen ? TrimmenAnsicht(teil) : teil);
    };
    for (size_t i = 0; i < arbeit.size(); ++i) {
        const wchar_t c = arbeit[i];
        // Every reserved character lies above U+00AA: the letters, digits and blanks before it
        // neither open nor close delimiters.
        if (c < 0xAB && c != trenner) continue;
        if (IstReserviertesZeichen(c)) inBegrenzern = !inBegrenzern;
        if (c == trenner && !inBegrenzern) {
            abschliessen(i);
            anfang = i + 1;
        }
    }
    // The rest after the last separator; a separator at the very end leaves none.
    if (anfang < arbeit.size()) abschliessen(arbeit.size());
}

}  // namespace

TStringArray ParameterZerlegen(std::wstring_view zeile, wchar_t trenner, bool trimmen) {
    TStringArray teile;
    // Room for every argument at once: there are at most as many as separators, and one more.
    if (!zeile.empty()) teile.reserve(1 + static_cast<size_t>(std::count(zeile.begin(), zeile.end(), trenner)));
    std::wstring puffer;
    ParameterJe(zeile, trenner, trimmen, puffer,
                [&teile](std::wstring_view teil) { teile.push_back(SprachText(teil)); });
    return teile;
}

bool ParameterGleich(std::wstring_view zeile, wchar_t trenner, const std::vector<std::wstring>& erwartet) {
    std::wstring puffer;
    size_t i = 0;
    bool gleich = true;
    ParameterJe(zeile, trenner, true, puffer, [&](std::wstring_view teil) {
        gleich = gleich && i < erwartet.size() && teil == TrimmenAnsicht(erwartet[i]);
        ++i;
    });
    // One empty argument is the same as none: "()" splits into nothing, "( )" into one empty
    // argument, and both are the line built from it.
    const bool keine = erwartet.size() == 1 && TrimmenAnsicht(erwartet.front()).empty();
    return gleich && (i == erwartet.size() || (keine && i == 0));
}

bool ZerlegtSicherWieGebaut(std::wstring_view name, wchar_t trenner, const std::vector<std::wstring>& argumente) {
    if (argumente.size() < 2 || name.find(L'(') != std::wstring_view::npos ||
        std::any_of(name.begin(), name.end(), [](wchar_t c) { return IstStatusZeichen(c); }))
        return false;
    // Each argument starts outside delimiters and must end there, as the splitter reads it.
    for (const std::wstring& a : argumente) {
        bool inBegrenzern = false;
        for (const wchar_t c : a) {
            if (c < kZeichenSuchtreffer && c != trenner) continue;
            if (IstStatusZeichen(c)) return false;
            if (IstReserviertesZeichen(c)) inBegrenzern = !inBegrenzern;
            if (c == trenner && !inBegrenzern) return false;
        }
        if (inBegrenzern) return false;
    }
    return true;
}

TStringArray ParameterZerlegen(std::wstring_view zeile, std::wstring_view trenner, bool trimmen) {
    // Without a separator nothing splits; U+FFFF never occurs in macro text.
    return ParameterZerlegen(zeile, trenner.empty() ? L'\xFFFF' : trenner.front(), trimmen);
}

const std::vector<std::wstring>& ReservierteZeichenMeldung() {
    static const std::vector<std::wstring> kMeldung = {
        L"", L"Die folgenden Zeichen sind reseviert und d\x00FCrfen nicht direkt im Makro verwendet werden:",
        L"", L"\x00B7 \x2039 \x203A \x00AB \x00BB \x2026 \x201E \x201C BEGIN END",
        L"", L"Sie k\x00F6nnen als Text in einer Variablen gespeichert, und diese dann verwendet werden.",
    };
    return kMeldung;
}

bool ReservierteZeichenPruefen(std::wstring_view zeile, std::vector<std::wstring>* fehlerText) {
    if (zeile.empty()) return false;
    bool sammeln = false;
    size_t anfang = 0;
    // The last character (the closing ")") is not looked at.
    for (size_t i = 0; i + 1 < zeile.size(); ++i) {
        const wchar_t c = zeile[i];
        if (c == kLiteralAuf) {
            sammeln = true;
            anfang = i + 1;
        } else if (c == kLiteralZu && sammeln) {
            sammeln = false;
            if (IstReserviertesZeichen(zeile.substr(anfang, i - anfang))) {
                if (fehlerText) *fehlerText = ReservierteZeichenMeldung();
                return true;
            }
        }
    }
    return false;
}

bool ReservierteZeichenInWert(std::wstring_view wert) {
    if (wert.empty()) return false;
    if (IstReserviertesZeichen(wert)) return true;
    if (wert.size() == 1) return false;
    static constexpr wchar_t kPaare[][2] = {
        {L'\x00B7', L'\x00B7'}, {L'\x2039', L'\x203A'}, {L'\x00AB', L'\x00BB'}, {L'\x201E', L'\x201C'}};
    std::wstring_view pruefen = wert;
    for (const auto& paar : kPaare) {
        if (wert.front() == paar[0] && wert.back() == paar[1]) {
            pruefen = wert.substr(1, wert.size() - 2);
            break;
        }
    }
    return std::any_of(pruefen.begin(), pruefen.end(), [](wchar_t c) { return IstReserviertesZeichen(c); });
}

bool ReservierteZeichenInListe(const std::vector<std::wstring>& liste) {
    // Every entry counts; an empty entry is no reason to stop looking at the ones after it.
    return std::any_of(liste.begin(), liste.end(), [](const std::wstring& w) { return ReservierteZeichenInWert(w); });
}

std::wstring ZeilenumbruchWandeln(std::wstring_view text, int modus) {
    if (modus == 0) {
        std::wstring ergebnis;
        size_t anfang = 0;
        bool ersteZeile = true;
        size_t i = 0;
        while (i < text.size()) {
            const wchar_t c = text[i];
            if (c == L'\r' || c == L'\n') {
                if (!ersteZeile) ergebnis += kZeilenumbruchZeichen;
                ergebnis.append(text.substr(anfang, i - anfang));
                ersteZeile = false;
                if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
                anfang = ++i;
            } else {
                ++i;
            }
        }
        if (anfang < text.size()) {
            if (!ersteZeile) ergebnis += kZeilenumbruchZeichen;
            ergebnis.append(text.substr(anfang));
        }
        return ergebnis;
    }
    if (modus == 1) {
        std::wstring ergebnis;
        size_t anfang = 0;
        while (true) {
            const size_t pos = text.find(kZeilenumbruchZeichen, anfang);
            if (pos == std::wstring_view::npos) break;
            ergebnis.append(text.substr(anfang, pos - anfang));
            ergebnis += L"\r\n";
            anfang = pos + kZeilenumbruchZeichen.size();
        }
        if (anfang < text.size()) {
            ergebnis.append(text.substr(anfang));
        } else if (!ergebnis.empty()) {
            // The line break after the last line is not part of the value. A leading empty line
            // is kept: it is a line of the value like any other.
            ergebnis.resize(ergebnis.size() - 2);
        }
        return ergebnis;
    }
    return std::wstring(text);
}

std::wstring BegrenzerEntfernen(std::wstring_view text, std::wstring_view vorne, std::wstring_view hinten,
                                int anzahlVorne, int anzahlHinten, bool grossKleinBeachten) {
    // Case mapping keeps lengths, so positions found in the folded copy hold in the text.
    std::wstring gross[3];
    if (!grossKleinBeachten)
        gross[0] = GrossSchreiben(text), gross[1] = GrossSchreiben(vorne), gross[2] = GrossSchreiben(hinten);
    const std::wstring_view vergleich = grossKleinBeachten ? text : gross[0];
    const std::wstring_view v = grossKleinBeachten ? vorne : gross[1];
    const std::wstring_view h = grossKleinBeachten ? hinten : gross[2];
    size_t anfang = 0;
    size_t ende = text.size();
    auto rest = [&] { return vergleich.substr(anfang, ende - anfang); };
    if (!v.empty()) {
        const long long grenze = anzahlVorne < 0 ? static_cast<long long>(text.size()) : anzahlVorne;
        for (long long n = 0; n < grenze && BeginntMit(rest(), v); ++n) anfang += v.size();
    }
    if (!h.empty()) {
        const long long grenze = anzahlHinten < 0 ? static_cast<long long>(text.size()) : anzahlHinten;
        for (long long n = 0; n < grenze && EndetMit(rest(), h); ++n) ende -= h.size();
    }
    return std::wstring(text.substr(anfang, ende - anfang));
}

std::wstring RandzeichenEntfernen(std::wstring_view text, std::wstring_view rand, int anzahl, bool grossKleinBeachten) {
    return BegrenzerEntfernen(text, rand, rand, anzahl, anzahl, grossKleinBeachten);
}

std::wstring AlleErsetzen(std::wstring_view text, std::wstring_view suche, std::wstring_view ersatz,
                          bool grossKleinBeachten) {
    if (suche.empty() || text.empty()) return std::wstring(text);
    const std::wstring t = grossKleinBeachten ? std::wstring(text) : KleinSchreiben(text);
    const std::wstring s = grossKleinBeachten ? std::wstring(suche) : KleinSchreiben(suche);
    std::wstring ergebnis;
    size_t anfang = 0;
    while (true) {
        const size_t pos = t.find(s, anfang);
        if (pos == std::wstring::npos) break;
        ergebnis.append(text.substr(anfang, pos - anfang));
        ergebnis.append(ersatz);
        anfang = pos + s.size();
    }
    ergebnis.append(text.substr(anfang));
    return ergebnis;
}

bool IstVariable(std::wstring_view name, std::wstring_view variablenListe) {
    // The name with a separator on each side, looked for where it stands in the list.
    for (size_t pos = variablenListe.find(name); pos != std::wstring_view::npos;
         pos = variablenListe.find(name, pos + 1)) {
        const size_t ende = pos + name.size();
        if (pos > 0 && variablenListe[pos - 1] == kArgumentTrenner && ende < variablenListe.size() &&
            variablenListe[ende] == kArgumentTrenner)
            return true;
    }
    return false;
}

bool NamensRegister::Enthaelt(std::wstring_view name) const {
    // A name holding the separator is found across entries: only the scan answers that.
    if (name.find(kArgumentTrenner) != std::wstring_view::npos) return IstVariable(name, text_);
    if (!namen_) {
        auto namen = std::make_unique<std::unordered_set<std::wstring_view>>();
        const std::wstring_view t = text_;
        for (size_t a = t.find(kArgumentTrenner); a != std::wstring_view::npos;) {
            const size_t e = t.find(kArgumentTrenner, a + 1);
            if (e == std::wstring_view::npos) break;
            namen->insert(t.substr(a + 1, e - a - 1));
            a = e;
        }
        namen_ = std::move(namen);
    }
    return namen_->count(name) > 0;
}

bool IstTextWert(std::wstring_view wert, std::wstring_view variablenListe) {
    if (wert.empty()) return true;
    if (IstVariable(wert, variablenListe)) return false;
    if (wert.find(L'\x00AB') != std::wstring_view::npos) return false;
    return !IstGanzzahl(wert) && !IstGleitkommazahl(wert);
}

std::wstring FuehrendeNullenEntfernen(std::wstring_view text) {
    size_t n = 0;
    while (n + 1 < text.size() && text[n] == L'0') ++n;
    return std::wstring(text.substr(n));
}

std::wstring ZeitspanneText(int64_t ms) {
    const int64_t stunden = ms / 3600000;
    ms %= 3600000;
    const int64_t minuten = ms / 60000;
    ms %= 60000;
    const int64_t sekunden = ms / 1000;
    ms %= 1000;
    return std::to_wstring(stunden) + L" Std, " + std::to_wstring(minuten) + L" Min, " + std::to_wstring(sekunden) +
           L" Sek, " + std::to_wstring(ms) + L" MSek";
}

int CheckboxStatusAusText(std::wstring_view text) {
    const std::wstring t = Trimmen(text);
    if (t == L"0" || t == L"cbUnchecked") return 0;
    if (t == L"1" || t == L"cbChecked") return 1;
    return 2;
}

std::optional<int> ZahlenVergleichen(std::wstring_view a, std::wstring_view b) {
    const auto x = GanzzahlLesen(a);
    const auto y = GanzzahlLesen(b);
    if (!x || !y) return std::nullopt;
    // Compared, not subtracted: the difference of two 32-bit values can overflow.
    return *x < *y ? -1 : (*x > *y ? 1 : 0);
}

}  // namespace tx::common
