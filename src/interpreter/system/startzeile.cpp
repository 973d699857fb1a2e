/*
 * Splits the text of a start command into program and parameters, for two different quoting rules,
 * and supplies two small helpers for the same commands: a conversion of time units and a test for
 * web and mail addresses. The functions share no state.
 */
#include "interpreter/system/startzeile.h"

#include "common/deutsch.h"
#include "common/notation.h"

namespace tx::interpreter {

using namespace tx::common;

StartTeile DateiOeffnenZerlegen(const std::wstring& text) {
    StartTeile t;
    if (!text.empty() && text[0] == L'"') {
        const size_t ende = text.find(L'"', 1);
        if (ende == std::wstring::npos) {
            t.programm = text.substr(1);
        } else {
            t.programm = text.substr(1, ende - 1);
            t.parameter = Trimmen(text.substr(ende + 1));
        }
        return t;
    }
    // The search starts at index 1, so a blank in first place is not taken as the end; " a b"
    // gives "a" and "b".
    const size_t blank = text.empty() ? std::wstring::npos : text.find(L' ', 1);
    if (blank == std::wstring::npos) {
        t.programm = Trimmen(text);
    } else {
        t.programm = Trimmen(text.substr(0, blank));
        t.parameter = Trimmen(text.substr(blank + 1));
    }
    return t;
}

StartTeile ProgrammTextZerlegen(const std::wstring& text) {
    std::wstring s = Trimmen(text);
    // Resuming at i + 1 keeps the remaining quote from being paired again: """ becomes "", not ".
    for (size_t i = s.find(L"\"\""); i != std::wstring::npos; i = s.find(L"\"\"", i + 1)) s.erase(i, 1);
    StartTeile t;
    bool inAnfuehrung = false;
    size_t i = 0;
    for (; i < s.size(); ++i) {
        if (s[i] == L'"')
            inAnfuehrung = !inAnfuehrung;
        else if (s[i] == L' ' && !inAnfuehrung)
            break;
    }
    // Quotes go only now, because the loop above needs them to find the end; "a b" c gives a b and
    // c.
    for (size_t j = 0; j < i; ++j)
        if (s[j] != L'"') t.programm += s[j];
    if (i < s.size()) t.parameter = Trimmen(s.substr(i + 1));
    return t;
}

long long ZeitInMillisekunden(long long anzahl, const std::wstring& einheit) {
    if (einheit == L"STUNDEN") return anzahl * 3600000LL;
    if (einheit == L"MINUTEN") return anzahl * 60000LL;
    if (einheit == L"SEKUNDEN") return anzahl * 1000LL;
    return anzahl;
}

bool IstWebAdresse(const std::wstring& text) {
    const std::wstring gross = GrossSchreiben(text);
    return BeginntMit(gross, L"WWW.") || BeginntMit(gross, L"HTTP") || BeginntMit(gross, L"FTP") ||
           BeginntMit(gross, L"MAILTO:");
}

}  // namespace tx::interpreter
