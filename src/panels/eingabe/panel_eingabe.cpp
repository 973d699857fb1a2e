/*
 * Supplies the parts that keyboard and mouse panels share: rows, reading, writing and checks for a
 * key with its code and for a pair of coordinates. A key lives in two places of the state, its
 * name in cmbxTaste and its code as text in lablCode, and the two have to be kept in step. A
 * coordinate is likewise split into a box and a check box, which become a single argument with the
 * prefix "rel " when written and are separated again when read.
 */
#include "panels/eingabe/panel_eingabe.h"

#include "common/notation.h"
#include "common/zahlen.h"

namespace tx::panels {

std::vector<ArgRow> TastenZeilen(const std::vector<std::wstring>& eintraege) {
    return {
        {.Name = L"cmbxTaste",
         .Beschriftung = L"Taste",
         .Art = Steuerung::Kombibox,
         .Eintraege = eintraege,
         .Lesen = Leseregel::Unveraendert},
        {.Name = L"lablKlicken", .Beschriftung = L"Klicken und Taste dr\u00FCcken", .Art = Steuerung::Fest, .Neben = true,
         .Breite = 160},
        {.Name = L"lablCode", .Art = Steuerung::CodeLabel, .Lesen = Leseregel::CodeLabel, .Vorgabe = kTasteCodeFehlt,
         .Breite = 120},
    };
}

std::wstring TastenCode(const PanelState& state) {
    const std::wstring& text = state.Wert(L"lablCode");
    // Trimmed as the line's split trims it, so that a code read from a damaged line ("65   7") is written
    // as the next read of the written line would take it.
    return text.size() > 6 ? common::Trimmen(text.substr(6, 5)) : std::wstring();
}

// Stores a captured key as name and code together. Running TastenboxGeaendert for cmbxTaste
// afterwards would replace the code again.
void TasteErfasst(PanelState& state, const std::wstring& name, int code) {
    state.Setzen(L"cmbxTaste", L"\u2039" + name + L"\u203A");
    state.Setzen(L"lablCode", L"Code: " + std::to_wstring(code));
}

void TastenboxGeaendert(const std::wstring& name, PanelState& state, PanelHost&) {
    // Once the name is edited, the captured code no longer belongs to it, so it goes back to the
    // missing state.
    if (name == L"cmbxTaste") state.Setzen(L"lablCode", kTasteCodeFehlt);
}

// The class names must match exactly, upper and lower case included.
bool IstTastenPanel(const std::wstring& klasse) {
    return klasse == L"TframeTastatur_Taste_Senden" || klasse == L"TframeTastatur_Taste_Abfragen" ||
           klasse == L"TframePause_Tastatur";
}

ArgRow KoordinatenBox(const wchar_t* name, const wchar_t* label) {
    return {.Name = name, .Beschriftung = label, .Art = Steuerung::Kombibox, .Tasten = Tastensatz::Koordinate,
            .Breite = 120};
}

ArgRow RelativHaken(const wchar_t* name) {
    return {.Name = name, .Beschriftung = L"relativ zur akt. Position", .Art = Steuerung::Haken, .Breite = 200};
}

// With the box ticked, 10 becomes "rel 10"; KoordinateLesen is the counterpart and expects the
// same prefix, blank included.
std::wstring KoordinateSchreiben(const PanelState& state, const std::wstring& box, const std::wstring& haken) {
    const std::wstring& wert = state.Wert(box);
    return state.Gehakt(haken) ? L"rel " + wert : wert;
}

void KoordinateLesen(PanelState& state, const std::wstring& box, const std::wstring& haken, const std::wstring& arg) {
    const bool relativ = common::BeginntMit(arg, L"rel ");
    state.Haken(haken, relativ);
    // 4 is the length of "rel ": "rel 10" ticks the check box and leaves 10 in the box.
    state.Setzen(box, relativ ? arg.substr(4) : arg);
}

// True means a fault. The box is tested without "rel ", which lives in the check box, and a
// variable is accepted in place of a number.
bool KeineZahl(const PanelState& state, const BauKontext& kontext, const std::wstring& name) {
    const std::wstring& wert = state.Wert(name);
    return !kontext.Host.IstVariable(wert) && !common::IstGanzzahl(wert);
}

}  // namespace tx::panels

namespace tx::panels {

std::vector<ArgRow> KoordinatenZeilen() {
    return {KoordinatenBox(L"cmbxX", L"X"),
            RelativHaken(L"chbxRelativX"),
            KoordinatenBox(L"cmbxY", L"Y"),
            RelativHaken(L"chbxRelativY"),
            {.Name = L"cmbxFenster",
             .Beschriftung = L"Fenster (optional)",
             .Art = Steuerung::Auswahlliste,
             .Eintraege = {L""},
             .Lesen = Leseregel::Auswaehlen,
             .NurWennVorhanden = true}};
}

void KoordinatenArgumente(const PanelState& state, std::vector<ArgQuelle>& quellen) {
    quellen.push_back({L"", KoordinateSchreiben(state, L"cmbxX", L"chbxRelativX")});
    quellen.push_back({L"", KoordinateSchreiben(state, L"cmbxY", L"chbxRelativY")});
    // The window is added just when one is chosen, so the coordinates contribute two arguments or
    // three.
    if (!state.Wert(L"cmbxFenster").empty()) quellen.push_back({L"cmbxFenster", L""});
}

// erstes is the index of the X argument, with Y right after it. A missing argument counts as
// empty, which clears the box and its tick. The window is not read here.
void KoordinatenLesen(PanelState& state, const common::TStringArray& args, size_t erstes) {
    KoordinateLesen(state, L"cmbxX", L"chbxRelativX", args.size() > erstes ? args[erstes] : L"");
    KoordinateLesen(state, L"cmbxY", L"chbxRelativY", args.size() > erstes + 1 ? args[erstes + 1] : L"");
}

std::vector<Pruefung> KoordinatenPruefungen(const std::wstring& x, const std::wstring& y) {
    // The names are captured by value because the checks outlive this call and its parameters.
    return {{[x](const PanelState& st, const BauKontext& k) { return KeineZahl(st, k, x); },
             L"Sie m\u00FCssen die X-Koordinate als ganzzahligen (Integer) Wert eingeben."},
            {[y](const PanelState& st, const BauKontext& k) { return KeineZahl(st, k, y); },
             L"Sie m\u00FCssen die Y-Koordinate als ganzzahligen (Integer) Wert eingeben."}};
}

std::vector<std::wstring> MausTasten() { return {L"\u00ABLinks\u00BB", L"\u00ABMitte\u00BB", L"\u00ABRechts\u00BB"}; }

bool TasteFehlt(const PanelState& state, const BauKontext& kontext) {
    // A variable needs no captured code, as its key is not known in the panel. Otherwise the code
    // "0" counts as no key.
    return !kontext.Host.IstVariable(state.Wert(L"cmbxTaste")) && TastenCode(state) == L"0";
}

}  // namespace tx::panels
