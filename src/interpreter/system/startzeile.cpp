#include "interpreter/system/startzeile.h"

namespace tx::interpreter {

namespace {

std::wstring Getrimmt(const std::wstring& s) {
    size_t a = 0, e = s.size();
    while (a < e && (s[a] == L' ' || s[a] == L'\t' || s[a] < 32)) ++a;
    while (e > a && (s[e - 1] == L' ' || s[e - 1] == L'\t' || s[e - 1] < 32)) --e;
    return s.substr(a, e - a);
}

bool BeginntMitGross(const std::wstring& s, const wchar_t* anfang) {
    size_t i = 0;
    for (; anfang[i]; ++i) {
        if (i >= s.size()) return false;
        wchar_t c = s[i];
        if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - 32);
        if (c != anfang[i]) return false;
    }
    return true;
}

}  // namespace

TStartTeile DateiOeffnenZerlegen(const std::wstring& text) {
    TStartTeile t;
    if (!text.empty() && text[0] == L'"') {
        const size_t ende = text.find(L'"', 1);
        if (ende == std::wstring::npos) {
            t.programm = text.substr(1);
        } else {
            t.programm = text.substr(1, ende - 1);
            t.parameter = Getrimmt(text.substr(ende + 1));
        }
        return t;
    }
    const size_t blank = text.empty() ? std::wstring::npos : text.find(L' ', 1);
    if (blank == std::wstring::npos) {
        t.programm = Getrimmt(text);
    } else {
        t.programm = Getrimmt(text.substr(0, blank));
        t.parameter = Getrimmt(text.substr(blank + 1));
    }
    return t;
}

TStartTeile ProgrammTextZerlegen(const std::wstring& text) {
    std::wstring s = Getrimmt(text);
    for (size_t i = s.find(L"\"\""); i != std::wstring::npos; i = s.find(L"\"\"", i + 1)) s.erase(i, 1);
    TStartTeile t;
    bool inAnfuehrung = false;
    size_t i = 0;
    for (; i < s.size(); ++i) {
        if (s[i] == L'"')
            inAnfuehrung = !inAnfuehrung;
        else if (s[i] == L' ' && !inAnfuehrung)
            break;
    }
    for (size_t j = 0; j < i; ++j)
        if (s[j] != L'"') t.programm += s[j];
    if (i < s.size()) t.parameter = Getrimmt(s.substr(i + 1));
    return t;
}

long long ZeitInMillisekunden(long long anzahl, const std::wstring& einheit) {
    if (einheit == L"STUNDEN") return anzahl * 3600000LL;
    if (einheit == L"MINUTEN") return anzahl * 60000LL;
    if (einheit == L"SEKUNDEN") return anzahl * 1000LL;
    return anzahl;
}

bool IstWebAdresse(const std::wstring& text) {
    return BeginntMitGross(text, L"WWW.") || BeginntMitGross(text, L"HTTP") || BeginntMitGross(text, L"FTP") ||
           BeginntMitGross(text, L"MAILTO:");
}

}  // namespace tx::interpreter
