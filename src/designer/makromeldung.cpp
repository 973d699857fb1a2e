/*
 * Works on texts and element records alone: a command text becomes a MeldungsBefehl, whose
 * element, key and value have the form EigenschaftLesen and EigenschaftSchreiben take, and a click
 * becomes an AktionsPlan. Live controls are reached through two callbacks, auffrischen before a
 * record is read and anwenden after one is written. Nothing is remembered between calls; the only
 * shared data are two constant word tables. The remaining functions turn stored numbers and words
 * into colours, transparency, alignment, picture bounds and tab order.
 */
#include "designer/makromeldung.h"

#include <algorithm>

#include "common/notation.h"
#include "common/textdatei.h"
#include "common/zahlen.h"

namespace tx::designer {

using namespace tx::common;

namespace {

// The position after the n-th line break of the text (CRLF counts once); nothing when it has fewer.
std::optional<size_t> NachZeilenumbruch(std::wstring_view text, int n) {
    // For "a\r\nb" and n = 1, p is 1 and i goes to 2, then 3, the start of "b". The result may
    // equal text.size(), which substr accepts and answers with an empty view.
    size_t i = 0;
    while (n > 0) {
        const size_t p = text.find_first_of(L"\r\n", i);
        if (p == std::wstring_view::npos) return std::nullopt;
        i = p + 1;
        if (text[p] == L'\r' && i < text.size() && text[i] == L'\n') ++i;
        --n;
    }
    return i;
}

struct AktionsWort {
    std::wstring_view Wort;
    ElementAktion Aktion;
};
// A new ElementAktion needs a row here and, if it carries a variable or value, a case in
// AktionPlanen.
constexpr AktionsWort kAktionsWoerter[] = {
    {L"Meldung schlie\u00DFen", ElementAktion::MeldungSchliessen},
    {L"Makro fortsetzen", ElementAktion::MakroFortsetzen},
    {L"Makro beenden", ElementAktion::MakroBeenden},
    {L"Tavolex beenden", ElementAktion::TavolexBeenden},
    {L"Makro aus Variable starten", ElementAktion::MakroAusVariable},
    {L"Datei aus Variable starten", ElementAktion::DateiAusVariable},
    {L"Elementname in Variable speichern", ElementAktion::ElementnameSpeichern},
    {L"Daten in Variable speichern", ElementAktion::DatenSpeichern},
};

struct PositionsEintrag {
    std::wstring_view Wort;
    ui::Align Ausrichtung;
};
// Searched by word and by alignment, so each may occur only once: of duplicates the first row
// wins.
constexpr PositionsEintrag kPositionsEintraege[] = {
    {L"Ohne", ui::Align::None},  {L"Oben", ui::Align::Top},     {L"Unten", ui::Align::Bottom},
    {L"Links", ui::Align::Left}, {L"Rechts", ui::Align::Right}, {L"F\u00FCllend", ui::Align::Client},
};

}  // namespace

MeldungsBefehl MeldungsBefehlLesen(std::wstring_view text) {
    MeldungsBefehl b;
    const std::vector<std::wstring> z = ZeilenTeilen(text);
    if (z.empty()) return b;
    const std::wstring& wort = z[0];
    if (wort == L"Einblenden") {
        b.Art = MeldungsBefehlArt::Einblenden;
        if (z.size() > 1) b.Variable = z[1];
    } else if (wort == L"Ausblenden") {
        b.Art = MeldungsBefehlArt::Ausblenden;
    } else if (wort == L"Schlie\u00DFen") {
        b.Art = MeldungsBefehlArt::Schliessen;
    } else if (wort == L"Position") {
        b.Art = MeldungsBefehlArt::Position;
        if (z.size() > 1) b.Links = GanzzahlLesen(z[1]);
        // Oben stays empty when Links did not convert, even if the third line holds a good number.
        if (b.Links && z.size() > 2) b.Oben = GanzzahlLesen(z[2]);
    } else if (wort == L"Element_Anpassen") {
        // The value is all that follows the third line break, so an empty value still arrives.
        const std::optional<size_t> wert = NachZeilenumbruch(text, 3);
        // Art is set only after this check, so a command cut short stays Keiner.
        // "Element_Anpassen\nA\nText\n" passes with an empty value; without the last break it is
        // Keiner.
        if (z.size() < 3 || !wert) return b;
        b.Art = MeldungsBefehlArt::ElementAnpassen;
        b.Element = z[1];
        b.Schluessel = z[2];
        // Only one break comes off, so "x\r\n\r\n" keeps its first. CRLF is tested before the
        // single characters, or a "\r" would stay behind.
        std::wstring_view roh = text.substr(*wert);
        // A line break at the very end opens no further line.
        if (roh.ends_with(L"\r\n"))
            roh.remove_suffix(2);
        else if (roh.ends_with(L'\r') || roh.ends_with(L'\n'))
            roh.remove_suffix(1);
        // Converted after the trimming, so a "¬¤" at the end of the value survives as a line
        // break.
        b.Wert = ZeilenumbruchWandeln(roh, 1);
    } else if (wort == L"Element_Abfragen") {
        if (z.size() < 4) return b;
        b.Art = MeldungsBefehlArt::ElementAbfragen;
        b.Element = z[1];
        b.Schluessel = z[2];
        b.Variable = z[3];
    }
    return b;
}

std::optional<size_t> ElementIndex(const TElementArray& elemente, std::wstring_view element) {
    for (size_t i = 0; i < elemente.size(); ++i)
        if (elemente[i].Name == element) return i;
    return std::nullopt;
}

std::wstring EigenschaftLesen(TElementArray& elemente, std::wstring_view element, std::wstring_view schluessel,
                              const Auffrischen& auffrischen) {
    const std::optional<size_t> i = ElementIndex(elemente, element);
    if (!i) return {};
    if (auffrischen) auffrischen(*i);
    // The callback may have changed the array, so the index is checked again and the reference
    // taken only now.
    if (*i >= elemente.size()) return {};
    const TMeldungsElement& e = elemente[*i];
    if (schluessel == L"Objekt") return e.Name;
    const ElementSchluessel* s = SchluesselSuchen(schluessel);
    return s ? FeldText(e, *s) : std::wstring();
}

bool EigenschaftSchreiben(TElementArray& elemente, std::wstring_view element, std::wstring_view schluessel,
                          std::wstring_view wert, const Anwenden& anwenden) {
    const std::optional<size_t> i = ElementIndex(elemente, element);
    const ElementSchluessel* s = SchluesselSuchen(schluessel);
    if (!i || !s || s->Wort == L"Name" || s->Wort == L"Klasse") return false;
    TMeldungsElement& e = elemente[*i];
    // FeldSetzen runs for every kind of field; its failure ends the call only for a truth value.
    if (!FeldSetzen(e, *s, wert) && s->Art == FeldArt::Wahrheit) return false;
    // Both clearings come before anwenden, so the control is never given two picture sources at
    // once. Writing an empty value clears the other field too.
    if (s->Wort == L"BildVariable") e.Datei.clear();
    if (s->Wort == L"Datei") e.BildVariable.clear();
    if (anwenden) anwenden(*i);
    return true;
}

std::wstring AbfrageWert(std::wstring_view schluessel, const std::wstring& wert) {
    if (schluessel == L"Text" || schluessel == L"Items") return ZeilenumbruchWandeln(wert, 1);
    return wert;
}

std::vector<std::wstring> ListenEintraege(std::wstring_view items) {
    std::vector<std::wstring> eintraege;
    if (items.empty()) return eintraege;
    for (std::wstring& z : ZeilenTeilen(ZeilenumbruchWandeln(items, 1))) eintraege.push_back(std::move(z));
    return eintraege;
}

ElementAktion AktionAusText(std::wstring_view aktion) {
    for (const AktionsWort& a : kAktionsWoerter)
        if (a.Wort == aktion) return a.Aktion;
    return ElementAktion::Keine;
}

AktionsPlan AktionPlanen(const TMeldungsElement& e, std::wstring_view ergebnisVariable) {
    AktionsPlan p;
    p.Aktion = AktionAusText(e.Aktion);
    switch (p.Aktion) {
        case ElementAktion::MeldungSchliessen:
            p.Variable = ergebnisVariable;
            p.Wert = e.Name;
            break;
        case ElementAktion::MakroAusVariable:
        case ElementAktion::DateiAusVariable: p.Variable = e.Variable; break;
        case ElementAktion::ElementnameSpeichern:
            p.Variable = e.Variable;
            p.Wert = e.Name;
            break;
        case ElementAktion::DatenSpeichern: {
            p.Variable = e.Variable;
            // An empty result equals neither kind below, so such an element is stored by its Text.
            const std::optional<ElementArt> art = ElementArtAusKlasse(e.Klasse);
            if (art == ElementArt::ListBox) {
                const std::vector<std::wstring> eintraege = ListenEintraege(e.Items);
                // With three entries 0 to 2 are taken; -1 or 3 leaves Wert empty.
                if (e.ItemIndex >= 0 && static_cast<size_t>(e.ItemIndex) < eintraege.size())
                    p.Wert = eintraege[static_cast<size_t>(e.ItemIndex)];
            } else if (art == ElementArt::Image) {
                p.Wert = e.Datei;
                p.BildAusDatei = true;
            } else {
                p.Wert = ZeilenumbruchWandeln(e.Text, 1);
            }
            break;
        }
        default: break;
    }
    return p;
}

std::wstring WertAusVariable(const std::wstring& text,
                             const std::function<std::optional<std::wstring>(const std::wstring&)>& variable) {
    std::wstring t = text == L"\u00ABleer\u00BB" ? std::wstring() : text;
    // The lookup sees the text with its delimiters still on; they are removed afterwards, from a
    // variable's value as well.
    if (variable)
        if (std::optional<std::wstring> wert = variable(t)) t = std::move(*wert);
    t = BegrenzerEntfernen(t, L"\u2039", L"\u203A", 1, 1, true);
    return BegrenzerEntfernen(t, L"\u00AB", L"\u00BB", 1, 1, true);
}

// 100 gives on with alpha 155, 0 gives off with 255. Only the low byte counts for alpha, so 256 is
// on but fully opaque.
Durchsicht DurchsichtAus(int32_t d) { return {d > 0, static_cast<uint8_t>(255 - (static_cast<uint32_t>(d) & 0xFFu))}; }

std::optional<uint32_t> FarbSchluesselAus(int32_t farbe) {
    // 0 is a valid key, black; only negative values switch it off.
    if (farbe < 0) return std::nullopt;
    return FarbWertAus(farbe).Rgb;
}

FarbWert FarbWertAus(int32_t farbe) {
    // -2147483643 is 0x80000005 and gives index 5.
    if (farbe < 0) return {true, static_cast<int>(static_cast<uint32_t>(farbe) & 0xFFu), 0};
    return {false, 0, static_cast<uint32_t>(farbe) & 0xFFFFFFu};
}

// A 400x200 picture in a 100x100 field, proportional and centred: 100*200 <= 100*400, so b = 100,
// h = 100*200/400 = 50, placed at (0, 25). The products are 64-bit because two large sides can
// overflow int. Division rounds down, so a very flat picture can end with height 0.
ui::Bounds BildPlatz(int bildB, int bildH, int feldB, int feldH, bool zentriert, bool gestreckt, bool proportional) {
    int b = bildB, h = bildH;
    const bool groesser = bildB > feldB || bildH > feldH;
    // The tests for sides above 0 also keep the divisions below from dividing by zero.
    if (proportional && bildB > 0 && bildH > 0 && (gestreckt || groesser)) {
        // The larger factor that still fits both sides, in whole pixels.
        if (static_cast<int64_t>(feldB) * bildH <= static_cast<int64_t>(feldH) * bildB) {
            b = feldB;
            h = static_cast<int>(static_cast<int64_t>(feldB) * bildH / bildB);
        } else {
            h = feldH;
            b = static_cast<int>(static_cast<int64_t>(feldH) * bildB / bildH);
        }
    } else if (gestreckt) {
        b = feldB;
        h = feldH;
    }
    if (!zentriert) return {0, 0, b, h};
    // An unscaled picture larger than the field gets a negative origin, so its middle is shown:
    // width 400 in 100 starts at -150.
    return {(feldB - b) / 2, (feldH - h) / 2, b, h};
}

void TabIndexSetzen(std::vector<size_t>& reihe, size_t element, int32_t index) {
    const auto it = std::find(reihe.begin(), reihe.end(), element);
    if (it == reihe.end()) return;
    reihe.erase(it);
    // The index counts in the list without the element: moving 5 to index 1 in {5, 6, 7} gives {6,
    // 5, 7}. The upper limit is the shortened size, which means the end.
    const size_t ziel = static_cast<size_t>(std::clamp<int64_t>(index, 0, static_cast<int64_t>(reihe.size())));
    reihe.insert(reihe.begin() + static_cast<std::ptrdiff_t>(ziel), element);
}

std::optional<ui::Align> AusrichtungAus(std::wstring_view position) {
    for (const PositionsEintrag& p : kPositionsEintraege)
        if (p.Wort == position) return p.Ausrichtung;
    return std::nullopt;
}

// The view points into the constant table and stays valid; an alignment without a row gives an
// empty one.
std::wstring_view PositionsWort(ui::Align ausrichtung) {
    for (const PositionsEintrag& p : kPositionsEintraege)
        if (p.Ausrichtung == ausrichtung) return p.Wort;
    return {};
}

}  // namespace tx::designer
