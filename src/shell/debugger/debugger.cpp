/*
 * Holds the debugger's rules as plain functions: reading and writing breakpoint text, building the
 * variables table, scaling pictures, limiting hints and lines, and deciding what a stop event
 * leads to. The table keeps, beside its texts, which field each column shows, so that picture
 * cells can be recognised later. The only state that outlives a call is the shown flag, which the
 * caller owns and passes to DebugEreignisBehandeln.
 */
#include "shell/debugger/debugger.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace tx::shell {

using namespace tx::interpreter;

// ---- breakpoints ----

namespace {

// A canonical decimal of a line index: digits only, no leading zero unless it is "0", within int.
bool ZeileLesen(std::wstring_view t, int& zeile) {
    // Ten digits are enough for INT_MAX (2147483647) and cannot overflow the long long below; a
    // ten-digit number above INT_MAX is refused after the loop.
    if (t.empty() || t.size() > 10) return false;
    if (t.size() > 1 && t[0] == L'0') return false;
    long long wert = 0;
    for (wchar_t c : t) {
        if (c < L'0' || c > L'9') return false;
        wert = wert * 10 + (c - L'0');
    }
    if (wert > INT_MAX) return false;
    zeile = static_cast<int>(wert);
    return true;
}

}  // namespace

std::vector<int> HaltepunkteLesen(std::wstring_view text) {
    std::vector<int> zeilen;
    // Each comma closes one piece and opens the next. For ",3,,17," the pieces are "3", "" and
    // "17", and the empty one is refused by ZeileLesen. Text before the first or after the last
    // comma is ignored.
    size_t komma = text.find(L',');
    while (komma != std::wstring_view::npos) {
        const size_t naechstes = text.find(L',', komma + 1);
        if (naechstes == std::wstring_view::npos) break;
        int zeile = 0;
        if (ZeileLesen(text.substr(komma + 1, naechstes - komma - 1), zeile)) zeilen.push_back(zeile);
        komma = naechstes;
    }
    // unique removes only neighbouring duplicates, so the sort has to come first. Callers may rely
    // on the ascending order.
    std::sort(zeilen.begin(), zeilen.end());
    zeilen.erase(std::unique(zeilen.begin(), zeilen.end()), zeilen.end());
    return zeilen;
}

std::wstring HaltepunkteSchreiben(const std::vector<int>& zeilen) {
    std::wstring text;
    text.reserve(zeilen.size() * 8);
    wchar_t puffer[16];
    for (int zeile : zeilen) {
        if (zeile < 0) continue;
        // The digits are written backwards from the end of the buffer: 17 puts down "7", then "1"
        // before it. The do loop makes 0 come out as "0", and 16 places are ample for an int's ten
        // digits.
        wchar_t* ende = puffer + 16;
        wchar_t* p = ende;
        unsigned wert = static_cast<unsigned>(zeile);
        do {
            *--p = static_cast<wchar_t>(L'0' + wert % 10);
            wert /= 10;
        } while (wert != 0);
        text += L',';
        text.append(p, static_cast<size_t>(ende - p));
        text += L',';
    }
    return text;
}

// ---- fields ----

const std::array<DebugFeld, kDebugFeldAnzahl> kDebugFelder = {{
    {L"Wert", kFeldWert},
    {L"Bild", kFeldBild},
    {L"Handle", FD_Handle},
    {L"Titel", FD_Titel},
    {L"Klasse", FD_Klasse},
    {L"Index", FD_Index},
    {L"Parent", FD_Parent},
    {L"ParentTitel", FD_ParentTitel},
    {L"ParentKlasse", FD_ParentKlasse},
    {L"ParentIndex", FD_ParentIndex},
    {L"X", FD_X},
    {L"Y", FD_Y},
    {L"Breite", FD_Breite},
    {L"H\u00F6he", FD_Hoehe},
    {L"Screen_X", FD_Screen_X},
    {L"Screen_Y", FD_Screen_Y},
    {L"Style", FD_Style},
    {L"ExStyle", FD_ExStyle},
    {L"Freigeschaltet", FD_Enabled},
    {L"Sichtbar", FD_Sichtbar},
    {L"Checked", FD_Checked},
    {L"ItemIndex", FD_ItemIndex},
    {L"ItemsCount", FD_ItemsCount},
    {L"Items", FD_Items},
    {L"Farbe", FD_Farbe},
    {L"EingabeFokus", FD_EingabeFokus},
    {L"ImVordergrund", FD_ImVordergrund},
    {L"ProzessID", FD_ProzessID},
    {L"ExeName", FD_ExeName},
    {L"FensterGr\u00F6\u00DFe", FD_FensterGroesse},
}};

// ---- the variables table ----

const std::wstring& VariablenTabelle::Zelle(int zeile, int spalte) const {
    // The result is a reference, so a position outside the table needs an empty string that
    // outlives the call.
    static const std::wstring leer;
    if (zeile < 0 || zeile >= Zeilen() || spalte < 0 || spalte >= Spalten()) return leer;
    return Zellen[static_cast<size_t>(zeile)][static_cast<size_t>(spalte)];
}

bool VariablenTabelle::IstBildZelle(int zeile, int spalte) const {
    if (zeile < 1 || zeile >= Zeilen() || spalte < 0 || spalte >= Spalten()) return false;
    const int feld = SpaltenFeld[static_cast<size_t>(spalte)];
    return feld >= 0 && kDebugFelder[static_cast<size_t>(feld)].Eintrag == kFeldBild && !Zelle(zeile, spalte).empty();
}

VariablenTabelle VariablenTabelleBauen(const std::vector<TVariable>& variablen,
                                       const std::vector<bool>& variablenGewaehlt,
                                       const std::vector<bool>& felderGewaehlt) {
    VariablenTabelle t;
    std::vector<int> felder;
    for (size_t i = 0; i < felderGewaehlt.size() && i < kDebugFelder.size(); ++i)
        if (felderGewaehlt[i]) felder.push_back(static_cast<int>(i));
    // The extra column is for the names. With no field ticked the table still has two columns, the
    // second one unused and marked -1.
    const size_t spalten = std::max<size_t>(2, felder.size() + 1);
    t.SpaltenFeld.assign(spalten, -1);
    t.Zellen.assign(2, std::vector<std::wstring>(spalten));

    bool erste = true;
    for (size_t i = 0; i < variablenGewaehlt.size() && i < variablen.size(); ++i) {
        if (!variablenGewaehlt[i]) continue;
        const TVariable& v = variablen[i];
        // The first ticked variable fills the body row that already exists, and later ones append
        // their own. Three ticked variables therefore give four rows, header included.
        if (!erste) t.Zellen.emplace_back(spalten);
        erste = false;
        std::vector<std::wstring>& zeile = t.Zellen.back();
        zeile[0] = v.Name;
        for (size_t s = 0; s < felder.size(); ++s) {
            const DebugFeld& f = kDebugFelder[static_cast<size_t>(felder[s])];
            // Header texts and column fields are set along with a variable's row, so without a
            // ticked variable the header stays blank and every column keeps -1.
            t.Zellen[0][s + 1] = f.Name;
            t.SpaltenFeld[s + 1] = felder[s];
            if (f.Eintrag == kFeldWert)
                zeile[s + 1] = v.Wert;
            else if (f.Eintrag == kFeldBild)
                zeile[s + 1] = kBildZelle;
            else
                zeile[s + 1] = v.Fenster[f.Eintrag].Text;
        }
    }
    return t;
}

// ---- painting and hints ----

Groesse BildInZelle(int zelleBreite, int zelleHoehe, int bildBreite, int bildHoehe) {
    if (bildBreite <= 0 || bildHoehe <= 0 || zelleBreite <= 0 || zelleHoehe <= 0) return {};
    // The smaller ratio makes the picture fit both ways: 200 x 50 in a cell of 100 x 50 gives
    // min(0.5, 1) = 0.5, so 100 x 25.
    const double faktor =
        std::min(static_cast<double>(zelleBreite) / bildBreite, static_cast<double>(zelleHoehe) / bildHoehe);
    return {static_cast<int>(std::lround(bildBreite * faktor)), static_cast<int>(std::lround(bildHoehe * faktor))};
}

std::wstring HinweisKuerzen(const std::wstring& text) {
    constexpr size_t kHoechstens = 1000;
    if (text.size() <= kHoechstens) return text;
    return text.substr(0, kHoechstens) + L"...";
}

int ZeileBegrenzen(int zeile, int zeilen) {
    if (zeilen <= 0) return -1;
    return std::clamp(zeile, 0, zeilen - 1);
}

// ---- one stop ----

DebugAntwort DebugEreignisBehandeln(bool& gezeigt, bool angekuendigt, DebugEreignis ereignis) {
    DebugAntwort a;
    if (ereignis == DebugEreignis::Zeigen) {
        if (angekuendigt) {
            a.Zeigen = true;
            gezeigt = true;
        }
        return a;
    }
    // Every event other than Zeigen hides the window, but the thread is resumed only if this stop
    // was both shown and is still announced. Clearing gezeigt makes a second close of the same
    // stop leave the thread alone.
    a.Verbergen = true;
    if (gezeigt && angekuendigt) {
        a.Zurueckschreiben = true;
        a.Fortsetzen = true;
        a.Abbruch = ereignis == DebugEreignis::Abbrechen;
    }
    gezeigt = false;
    return a;
}

}  // namespace tx::shell
