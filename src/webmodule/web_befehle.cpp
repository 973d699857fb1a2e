/*
 * Turns the texts of web commands into typed values, addresses, file names and print strips. The
 * functions keep nothing between calls beyond constant tables; whether a file exists and how a
 * path becomes a URL come in as callbacks, so this logic runs without a browser. Flags go through
 * JaNein, and kLeer separates a wanted empty text from an argument left out. The two name tables
 * fix positions that callers index by, so their order is part of the interface.
 */
#include "webmodule/web_befehle.h"

#include <algorithm>
#include <string_view>

#include "common/utf8.h"
#include "common/zahlen.h"

namespace tx::webmodule {

namespace {
// Needed because an empty argument already means that its criterion is unused.
const std::wstring kLeer = L"\u00ABleer\u00BB";
}

bool JaNein(const std::wstring& text) { return text == L"Ja"; }

// Position i names the criterion that KriterienLesen fills from argumente[i]. A list shorter than
// kKriterienAnzahl would still compile and leave null pointers at its end.
const std::array<const wchar_t*, kKriterienAnzahl>& KriterienNamen() {
    static const std::array<const wchar_t*, kKriterienAnzahl> kNamen = {
        L"Form",      L"Titel",     L"Name",      L"Klasse",     L"ID",         L"TagName", L"Type",
        L"Link",      L"InnerHTML", L"InnerText", L"OuterHTML",  L"OuterText",  L"Value",   L"X",
        L"Y",         L"Screen_X",  L"Screen_Y",  L"HScrollPos", L"VScrollPos", L"Breite",  L"Hoehe",
        L"Checked",   L"Items",     L"Index",     L"Count"};
    return kNamen;
}

// As long as KriterienNamen but in another order: position 17 is Breite here and HScrollPos there,
// Items is absent and IsReady is added. An index into one table must not be used in the other.
const std::array<const wchar_t*, kSchnappschussWerte>& SchnappschussNamen() {
    static const std::array<const wchar_t*, kSchnappschussWerte> kNamen = {
        L"Form",     L"Titel",     L"Name",       L"Klasse",     L"ID",       L"TagName", L"Type",
        L"Link",     L"InnerHTML", L"InnerText",  L"OuterHTML",  L"OuterText", L"Value",  L"X",
        L"Y",        L"Screen_X",  L"Screen_Y",   L"Breite",     L"Hoehe",    L"HScrollPos",
        L"VScrollPos", L"Checked", L"Index",      L"Count",      L"IsReady"};
    return kNamen;
}

ElementSuchDaten KriterienLesen(const std::vector<std::wstring>& argumente, const std::wstring& gross,
                                const std::wstring& ganz) {
    ElementSuchDaten k;
    // A short argument list leaves the remaining criteria unused, and arguments past the 25th are
    // ignored.
    for (size_t i = 0; i < kKriterienAnzahl && i < argumente.size(); ++i) {
        const std::wstring& a = argumente[i];
        if (a.empty()) continue;
        k[i] = ElementKriterium{a == kLeer ? std::wstring() : a, JaNein(gross), JaNein(ganz)};
    }
    return k;
}

// Unlike in KriterienLesen, an empty argument is a value too: it and the marker both give the
// empty text.
std::wstring NeuerWert(const std::wstring& a30) { return a30 == kLeer ? std::wstring() : a30; }

std::optional<ElementAktion> ElementAktionVon(const std::wstring& a27) {
    static const std::pair<const wchar_t*, ElementAktion> kAktionen[] = {
        {L"Value", ElementAktion::Value},
        {L"Index", ElementAktion::Index},
        {L"Fokus setzen", ElementAktion::Fokus},
        {L"In Sichtbereich scrollen", ElementAktion::ScrollIntoView},
        {L"HScrollPos", ElementAktion::HScrollPos},
        {L"VScrollPos", ElementAktion::VScrollPos},
        {L"Checked", ElementAktion::Checked},
        {L"Klick ausl\u00F6sen", ElementAktion::Klick},
        {L"Event ausl\u00F6sen", ElementAktion::Event},
    };
    for (const auto& [name, aktion] : kAktionen)
        if (a27 == name) return aktion;
    return std::nullopt;
}

const char* AktionsSchluessel(ElementAktion a) {
    switch (a) {
        case ElementAktion::Value: return "Value";
        case ElementAktion::Index: return "Index";
        case ElementAktion::Fokus: return "Fokus";
        case ElementAktion::ScrollIntoView: return "ScrollIntoView";
        case ElementAktion::HScrollPos: return "HScrollPos";
        case ElementAktion::VScrollPos: return "VScrollPos";
        case ElementAktion::Checked: return "Checked";
        case ElementAktion::Klick: return "Klick";
        case ElementAktion::Event: return "Event";
    }
    // Reached for a value outside the enumerators; with no default above, a compiler can warn when
    // a new action has no key.
    return "";
}

GroessenPlan GroessePlanen(const std::wstring& groesse, const std::wstring& rahmen, const std::wstring& menue,
                           const std::wstring& adresse, const std::wstring& status) {
    // The state starts as Bleibt and keeps that for a size text that matches none of the three;
    // vorne still becomes true then.
    GroessenPlan p;
    if (groesse == L"Minimiert") p.zustand = GroessenPlan::Zustand::Minimiert;
    if (groesse == L"Normal") p.zustand = GroessenPlan::Zustand::Normal;
    if (groesse == L"Maximiert") p.zustand = GroessenPlan::Zustand::Maximiert;
    p.rahmen = JaNein(rahmen);
    p.menue = JaNein(menue);
    p.adresse = JaNein(adresse);
    p.status = JaNein(status);
    p.vorne = groesse != L"Minimiert";
    return p;
}

std::wstring AdresseVon(const std::wstring& eingabe,
                        const std::function<std::wstring(const std::wstring&)>& dateiUrl) {
    const std::wstring& e = eingabe;
    const bool laufwerk = e.size() >= 3 && ((e[0] >= L'A' && e[0] <= L'Z') || (e[0] >= L'a' && e[0] <= L'z')) &&
                          e[1] == L':' && (e[2] == L'\\' || e[2] == L'/');
    const bool unc = e.size() >= 2 && e[0] == L'\\' && e[1] == L'\\';
    if (laufwerk || unc) return dateiUrl(e);
    // A scheme: letters, digits, "+", "-", "." up to a ":", beginning with a letter; "host:8080" is
    // a host with its port.
    auto buchstabe = [](wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); };
    auto ziffer = [](wchar_t c) { return c >= L'0' && c <= L'9'; };
    size_t i = 0;
    while (i < e.size() && (buchstabe(e[i]) || ziffer(e[i]) || e[i] == L'+' || e[i] == L'-' || e[i] == L'.')) ++i;
    // With i > 1 a single letter before the colon does not count as a scheme.
    bool schema = i > 1 && i < e.size() && e[i] == L':' && buchstabe(e[0]);
    if (schema) {
        size_t j = i + 1;
        while (j < e.size() && ziffer(e[j])) ++j;
        if (j > i + 1 && (j == e.size() || e[j] == L'/')) schema = false;
    }
    if (schema || e.empty()) return e;
    return L"http://" + e;
}

std::wstring DateiUrl(const std::wstring& pfad) {
    std::wstring url = L"file://";
    if (pfad.empty() || (pfad[0] != L'/' && pfad[0] != L'\\')) url += L'/';
    static const wchar_t* const kZiffern = L"0123456789ABCDEF";
    for (unsigned char b : common::Utf8Kodieren(pfad)) {
        const wchar_t c = b == '\\' ? L'/' : static_cast<wchar_t>(b);
        // The characters %, # and ? are not in the list, so a path holding them is not read as an
        // escape, fragment or query. Other letters are escaped byte by byte: "ö" becomes "%C3%B6".
        const bool frei = (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') ||
                          std::wstring_view(L"/-._~:!$&'()*+,;=@").find(c) != std::wstring_view::npos;
        if (frei) {
            url += c;
        } else {
            url += L'%';
            url += kZiffern[b >> 4];
            url += kZiffern[b & 15];
        }
    }
    return url;
}

std::wstring WebBildDatei(const std::wstring& ordner, const std::wstring& uhrzeit,
                          const std::function<bool(const std::wstring&)>& existiert) {
    std::wstring ziffern;
    for (wchar_t c : uhrzeit)
        if (c != L':') ziffern += c;
    // "09:05:07" gives 90507, without the leading zero; a text that yields no number starts at 0.
    int64_t n = common::GanzzahlLesen(ziffern).value_or(0);
    auto name = [&] { return ordner + std::to_wstring(n) + L".bmp"; };
    while (existiert(name())) ++n;
    return name();
}

std::vector<DruckStreifen> DruckSeitenTeilen(int bildHoehe, int seitenHoehe) {
    std::vector<DruckStreifen> streifen;
    // Also keeps the loop below from stepping by 0 forever; a page height of 0 gives the whole
    // picture as one strip.
    if (bildHoehe <= 0 || seitenHoehe <= 0) return {DruckStreifen{0, std::max(bildHoehe, 0)}};
    // A picture 2500 high on pages of 1000 gives strips at 0, 1000 and 2000, the last one 500
    // high.
    for (int oben = 0; oben < bildHoehe; oben += seitenHoehe)
        streifen.push_back({oben, std::min(seitenHoehe, bildHoehe - oben)});
    return streifen;
}

std::wstring SeitenZaehler(int seite, int seiten) {
    return L"Seite " + std::to_wstring(seite) + L" von " + std::to_wstring(seiten);
}

std::wstring DateinameAusTitel(const std::wstring& titel) {
    std::wstring name;
    for (wchar_t c : titel) name += (c < 32 || std::wstring_view(L"\\/:*?\"<>|").find(c) != std::wstring_view::npos) ? L'_' : c;
    // Blanks and dots at either end do not survive as a file name.
    const size_t a = name.find_first_not_of(L" ."), e = name.find_last_not_of(L" .");
    if (a == std::wstring::npos || name.find_first_not_of(L"_ .") == std::wstring::npos) return L"Webseite";
    return name.substr(a, e - a + 1);
}

}  // namespace tx::webmodule
