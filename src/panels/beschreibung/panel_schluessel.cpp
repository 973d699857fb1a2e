/*
 * Builds two keyword lists on first use and returns references to the same static vectors on later
 * calls. The second list copies the first behind two entries of its own, so a property added to
 * the first appears in both.
 */
#include "panels/beschreibung/panel_schluessel.h"

namespace tx::panels {

const std::vector<std::wstring>& FensterEigenschaften() {
    static const std::vector<std::wstring> liste = [] {
        const wchar_t* const namen[] = {
            L"Handle",      L"Titel",        L"Klasse",    L"Index",      L"Parent",          L"ParentTitel",
            L"ParentKlasse", L"ParentIndex", L"X",         L"Y",          L"Breite",          L"H\u00F6he",
            L"Screen_X",    L"Screen_Y",     L"Style",     L"ExStyle",    L"Freigeschaltet",  L"Sichtbar",
            L"Checked",     L"ItemIndex",    L"ItemsCount", L"Items",     L"Farbe",           L"EingabeFokus",
            L"ImVordergrund", L"ProzessID",  L"ExeName",   L"FensterGr\u00F6\u00DFe"};
        std::vector<std::wstring> l;
        // One operand must be a std::wstring, as two character pointers cannot be added; Titel
        // becomes «Titel».
        for (const wchar_t* n : namen) l.push_back(L"\u00AB" + std::wstring(n) + L"\u00BB");
        return l;
    }();
    return liste;
}

const std::vector<std::wstring>& FeldSchluessel() {
    static const std::vector<std::wstring> liste = [] {
        std::vector<std::wstring> l = {L"\u00ABWert\u00BB", L"\u00ABBild\u00BB"};
        // Positions shift by two: «Handle», 0 there, is 2 here.
        l.insert(l.end(), FensterEigenschaften().begin(), FensterEigenschaften().end());
        return l;
    }();
    return liste;
}

}  // namespace tx::panels
