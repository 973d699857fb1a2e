/*
 * Carries one element snapshot between its stored values, the rows of the inspector grid and the
 * "Set Element" request, and prints whole lists of snapshots as text. A row is addressed by its
 * key: the place in the key table is the row number, and the key's value name leads to the slot of
 * the snapshot with the same position in SchnappschussNamen. Displaying cuts long texts, so the
 * multi-line view and the search read the snapshot again and not the grid. Edits go into the
 * snapshot the caller passes in; apart from constant tables no state is kept between calls.
 */
#include "webmodule/inspektor.h"

#include <algorithm>

#include "common/zahlen.h"

namespace tx::webmodule {

namespace {

const std::wstring kItems = L"Items";
const std::wstring kCrLf = L"\r\n";

// The rows X to Link of the grid, then those that take a typed text too.
bool GridSpeichert(int zeile) {
    static const std::wstring kWeitere[] = {L"Value", L"Checked", L"IsReady", L"Count", L"Index"};
    if (zeile >= 0 && zeile <= InspektorZeile(L"Link")) return true;
    const std::wstring s = InspektorSchluessel()[static_cast<size_t>(zeile)];
    return std::find(std::begin(kWeitere), std::end(kWeitere), s) != std::end(kWeitere);
}

// Gives the slot itself, so that a caller can also fill a value that was not read. The pointer
// leads into `e` and is valid no longer than its Werte.
std::optional<std::wstring>* WertFeld(TElemente& e, const std::wstring& name) {
    const auto& namen = SchnappschussNamen();
    for (size_t i = 0; i < namen.size(); ++i)
        if (name == namen[i]) return &e.Werte[i];
    return nullptr;
}

// CR LF, a lone CR and a lone LF each end a line, and empty lines in between are kept:
// "a\r\n\r\nb" gives "a", "" and "b", while "a\r\n" gives just "a".
std::vector<std::wstring> ItemZeilen(const std::wstring& text) {
    std::vector<std::wstring> zeilen;
    if (text.empty()) return zeilen;
    size_t anfang = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != L'\r' && text[i] != L'\n') continue;
        zeilen.push_back(text.substr(anfang, i - anfang));
        // Steps over the LF of a CR LF pair; otherwise "a\r\nb" would yield an empty line between
        // "a" and "b".
        if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
        anfang = i + 1;
    }
    // A last line break ends the last line; it starts none.
    if (anfang < text.size()) zeilen.push_back(text.substr(anfang));
    return zeilen;
}

std::wstring ItemTexte(const TElemente& e, const std::wstring& trenner) {
    std::wstring t;
    for (size_t i = 0; i < e.Items.size(); ++i) {
        if (i > 0) t += trenner;
        t += e.Items[i].Text;
    }
    return t;
}

}  // namespace

const std::array<const wchar_t*, kInspektorZeilen>& InspektorSchluessel() {
    // The order carries meaning: EigenschaftenAnzeigen takes the first eight rows as four pairs,
    // and GridSpeichert accepts everything from the first row to "Link".
    static const std::array<const wchar_t*, kInspektorZeilen> kSchluessel = {
        L"X",         L"Y",         L"Screen_X (ohne Frames)", L"Screen_Y (ohne Frames)", L"Breite",
        L"Hoehe",     L"HScrollPos", L"VScrollPos",            L"Form",                   L"Titel",
        L"Name",      L"Klasse",    L"ID",                     L"TagName",                L"Type",
        L"Link",      L"InnerHTML", L"InnerText",              L"OuterHTML",              L"OuterText",
        L"Value",     L"Checked",   L"IsReady",                L"Items",                  L"Count",
        L"Index"};
    return kSchluessel;
}

int InspektorZeile(const std::wstring& schluessel) {
    const auto& s = InspektorSchluessel();
    // The comparison is exact: "Screen_X" without its suffix is no key and gives -1.
    for (size_t i = 0; i < s.size(); ++i)
        if (schluessel == s[i]) return static_cast<int>(i);
    return -1;
}

std::optional<std::wstring> WertNameVon(const std::wstring& schluessel) {
    if (schluessel == kItems || InspektorZeile(schluessel) < 0) return std::nullopt;
    if (schluessel == L"Screen_X (ohne Frames)") return L"Screen_X";
    if (schluessel == L"Screen_Y (ohne Frames)") return L"Screen_Y";
    return schluessel;
}

bool IstLangerText(const std::wstring& schluessel) {
    return schluessel == L"InnerHTML" || schluessel == L"InnerText" || schluessel == L"OuterHTML" ||
           schluessel == L"OuterText";
}

std::optional<std::wstring> SchnappschussWert(const TElemente& e, const std::wstring& name) {
    const auto& namen = SchnappschussNamen();
    for (size_t i = 0; i < namen.size(); ++i)
        if (name == namen[i]) return e.Werte[i];
    return std::nullopt;
}

InspektorAnzeige EigenschaftenAnzeigen(const TElemente& e) {
    InspektorAnzeige a;
    const auto& schluessel = InspektorSchluessel();
    // The pairs come first in the grid, each pair in two rows one after the other.
    for (size_t i = 0; i < 8; i += 2) {
        const auto erster = SchnappschussWert(e, *WertNameVon(schluessel[i]));
        const auto zweiter = SchnappschussWert(e, *WertNameVon(schluessel[i + 1]));
        if (erster && zweiter) {
            a.Texte[i] = *erster;
            a.Texte[i + 1] = *zweiter;
        }
    }
    for (size_t i = 8; i < kInspektorZeilen; ++i) {
        const std::wstring s = schluessel[i];
        if (s == kItems) continue;
        std::wstring t = SchnappschussWert(e, *WertNameVon(s)).value_or(L"");
        // Only the display is cut to 50 characters; the snapshot keeps the full text. This is why
        // the grid must not write these rows back.
        if (IstLangerText(s)) t = t.substr(0, 50);
        a.Texte[i] = std::move(t);
    }
    for (const TItem& item : e.Items) a.Items.push_back(item.Text);
    // The row shows the first item only; the pick list above holds them all.
    if (!e.Items.empty()) a.Texte[static_cast<size_t>(InspektorZeile(kItems))] = e.Items.front().Text;
    return a;
}

std::wstring AnsichtText(const TElemente& e, const std::wstring& schluessel, const std::wstring& gridText) {
    if (schluessel == kItems) return ItemTexte(e, kCrLf);
    if (IstLangerText(schluessel)) return SchnappschussWert(e, schluessel).value_or(L"");
    return gridText;
}

bool GridTextSpeichern(TElemente& e, const std::wstring& schluessel, const std::wstring& text) {
    const int zeile = InspektorZeile(schluessel);
    if (zeile < 0 || !GridSpeichert(zeile)) return false;
    // Dereferencing is possible because GridSpeichert has already turned away "Items", the one
    // table key without a value name.
    std::optional<std::wstring>* feld = WertFeld(e, *WertNameVon(schluessel));
    if (!feld) return false;
    *feld = text;
    return true;
}

bool AnsichtSpeichern(TElemente& e, const std::wstring& schluessel, const std::wstring& text) {
    if (schluessel == kItems) {
        const std::vector<std::wstring> zeilen = ItemZeilen(text);
        std::vector<TItem> items;
        // Lines and old items are matched by position, not by text. With one item and two lines,
        // the second line gets an empty Wert; with three items and two lines, the third item is
        // dropped.
        for (size_t i = 0; i < zeilen.size(); ++i)
            items.push_back({i < e.Items.size() ? e.Items[i].Wert : std::wstring(), zeilen[i]});
        // Replaced only now, since the loop still reads the old items.
        e.Items = std::move(items);
        return true;
    }
    const auto name = WertNameVon(schluessel);
    std::optional<std::wstring>* feld = name ? WertFeld(e, *name) : nullptr;
    if (!feld) return false;
    // Breaks are removed without a substitute, so "a\r\nb" is stored as "ab".
    std::wstring t;
    for (wchar_t c : text)
        if (c != L'\r' && c != L'\n') t += c;
    *feld = std::move(t);
    return true;
}

SetElementPlan SetElementPlanen(const TElemente& e, const std::array<std::wstring, kInspektorZeilen>& gridTexte,
                                const TestEingaben& eingaben) {
    SetElementPlan plan;
    const auto& schluessel = InspektorSchluessel();
    const auto& kriterien = KriterienNamen();
    for (size_t i = 0; i < kInspektorZeilen; ++i) {
        // The grid text only decides whether the row takes part. The value searched for comes from
        // the snapshot, so a long text is compared in full and not by its 50 shown characters.
        if (gridTexte[i].empty()) continue;
        const std::wstring s = schluessel[i];
        std::optional<std::wstring> wert;
        std::wstring name;
        if (s == kItems) {
            name = kItems;
            wert = ItemTexte(e, kCrLf);
        } else {
            name = *WertNameVon(s);
            wert = SchnappschussWert(e, name);
        }
        // The position of the name in KriterienNamen is also the slot in plan.Kriterien, so both
        // must keep the same order.
        const auto k = std::find_if(kriterien.begin(), kriterien.end(), [&](const wchar_t* n) { return name == n; });
        // IsReady is no criterion; a value the snapshot does not hold gives none either.
        if (k == kriterien.end() || !wert) continue;
        plan.Kriterien[static_cast<size_t>(k - kriterien.begin())] =
            ElementKriterium{*wert, eingaben.CaseSensitiv, eingaben.Komplett};
    }
    auto text = [&](ElementAktion a, const std::wstring& t) {
        if (!t.empty()) plan.Aktionen.emplace_back(a, t);
    };
    auto mark = [&](ElementAktion a, bool an) {
        if (an) plan.Aktionen.emplace_back(a, L"True");
    };
    // The order of these calls is the order of the plan: Value "abc" with Klick set gives Value
    // "abc", then Klick "True".
    text(ElementAktion::Value, eingaben.Value);
    text(ElementAktion::Index, eingaben.Index);
    mark(ElementAktion::Fokus, eingaben.Fokus);
    mark(ElementAktion::ScrollIntoView, eingaben.ScrollIntoView);
    text(ElementAktion::HScrollPos, eingaben.HScrollPos);
    text(ElementAktion::VScrollPos, eingaben.VScrollPos);
    mark(ElementAktion::Checked, eingaben.Checked);
    mark(ElementAktion::Klick, eingaben.Klick);
    text(ElementAktion::Event, eingaben.Event);
    return plan;
}

std::wstring ElementListeText(const std::vector<TElemente>& liste, int anzahl) {
    std::vector<std::wstring> zeilen;
    // A negative count is raised to 0 before the cast, as -1 would become a huge size_t and print
    // the whole list. A count of 5 with three elements prints three.
    const size_t n = std::min(liste.size(), static_cast<size_t>(std::max(anzahl, 0)));
    for (size_t i = 0; i < n; ++i) {
        const TElemente& e = liste[i];
        auto wert = [&](const wchar_t* name) { return SchnappschussWert(e, name); };
        // Both labels are written in any case, but the values only if both were read, as in the
        // grid.
        auto paar = [&](const wchar_t* l1, const wchar_t* n1, const wchar_t* l2, const wchar_t* n2) {
            const auto a = wert(n1), b = wert(n2);
            zeilen.push_back(std::wstring(l1) + L":   " + (a && b ? *a : L""));
            zeilen.push_back(std::wstring(l2) + L":   " + (a && b ? *b : L""));
        };
        paar(L"X", L"X", L"Y", L"Y");
        paar(L"ScreenX", L"Screen_X", L"ScreenY", L"Screen_Y");
        paar(L"Breite", L"Breite", L"H\u00F6he", L"Hoehe");
        paar(L"HScrollPos", L"HScrollPos", L"VScrollPos", L"VScrollPos");
        for (const wchar_t* name : {L"Form", L"Titel", L"Name", L"Klasse", L"ID", L"TagName", L"Type", L"Link",
                                    L"InnerHTML", L"InnerText", L"OuterHTML", L"OuterText", L"Value", L"Checked",
                                    L"IsReady"}) {
            const auto w = wert(name);
            // Without a value the label stands alone; "ID" is then followed by two spaces instead
            // of three.
            if (w)
                zeilen.push_back(std::wstring(name) + L":   " + *w);
            else
                zeilen.push_back(std::wstring(name) + (std::wstring(name) == L"ID" ? L":  " : L":   "));
        }
        // Items are numbered from 0, so a single item also prints as Items(0), but in two lines
        // with .Value and .Text.
        if (e.Items.empty()) zeilen.push_back(L"Items(0):   ");
        for (size_t j = 0; j < e.Items.size(); ++j) {
            const std::wstring nr = std::to_wstring(j);
            zeilen.push_back(L"Items(" + nr + L").Value:   " + e.Items[j].Wert);
            zeilen.push_back(L"Items(" + nr + L").Text:   " + e.Items[j].Text);
        }
        zeilen.push_back(L"Count:   " + wert(L"Count").value_or(L""));
        zeilen.push_back(L"Index:   " + wert(L"Index").value_or(L""));
        zeilen.push_back(L"");
        zeilen.push_back(std::wstring(117, L'='));
        zeilen.push_back(L"");
    }
    std::wstring text;
    // Breaks go between lines only. As each block's last line is empty, a non-empty list ends in
    // one CR LF after the "=" line; with no elements the text is empty.
    for (size_t i = 0; i < zeilen.size(); ++i) {
        if (i > 0) text += kCrLf;
        text += zeilen[i];
    }
    return text;
}

// No range is checked here, so limits on the percentage are up to the caller.
int ZoomAusText(const std::wstring& text) { return common::GanzzahlLesen(text).value_or(-1); }

}  // namespace tx::webmodule
