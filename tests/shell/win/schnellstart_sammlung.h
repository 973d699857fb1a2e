// The collection the quick-start tests use: two categories with umlauts and colours of their own, three
// buttons whose links write out<n>.txt into a folder through cmd.exe, the third with the hotkey F7.
#pragma once

#include <string>
#include <vector>

namespace tx::test {

inline std::wstring SchnellStartAusgabe(const std::wstring& ordner, int n) {
    return ordner + L"\\out" + std::to_wstring(n) + L".txt";
}

inline std::wstring SchnellStartLink(const std::wstring& ordner, int n) {
    return L"\"C:\\windows\\system32\\cmd.exe\" /c echo " + std::to_wstring(n) + L" > \"" +
           SchnellStartAusgabe(ordner, n) + L"\"";
}

inline std::vector<std::wstring> SchnellStartSammlung(const std::wstring& ordner) {
    std::vector<std::wstring> z = {L"220", L"0", L"50", L"800", L"10", L"0"};
    auto eintrag = [&](int i, const std::wstring& name, const std::wstring& link, const wchar_t* taste,
                       const wchar_t* code, bool kategorie, const wchar_t* farbe) {
        for (const std::wstring& s :
             std::vector<std::wstring>{L"[" + std::to_wstring(i) + L"]", name, link, taste, code, L"Nein", L"Nein",
                                       L"Nein", farbe, L"16432824", L"16777215", kategorie ? L"Ja" : L"Nein", L"Nein"})
            z.push_back(s);
    };
    eintrag(0, L"Pr\u00FCfungen", L"", L"", L"-2", true, L"32768");
    eintrag(1, L"Eins \u00E4", SchnellStartLink(ordner, 1), L"", L"-2", false, L"8388608");
    eintrag(2, L"Zwei \u00F6", SchnellStartLink(ordner, 2), L"", L"-2", false, L"8388608");
    eintrag(3, L"Gr\u00FC\u00DFe", L"", L"", L"-2", true, L"128");
    eintrag(4, L"Drei \u00FC", SchnellStartLink(ordner, 3), L"F7", L"118", false, L"8388608");
    return z;
}

}  // namespace tx::test
