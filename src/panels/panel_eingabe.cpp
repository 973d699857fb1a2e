/*
 * Builds the rows and text conversions shared by panels that take a key or coordinates. For a key,
 * TasteErfasst writes name and code into the panel state, TastenCode reads the code back, and
 * TastenboxGeaendert drops it when the key box changes. For a coordinate, KoordinateSchreiben
 * folds value and check box into one argument and KoordinateLesen splits it again.
 */
#include "panels/panel_eingabe.h"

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
    // The prefix "Code: " written by TasteErfasst is six characters long, so "Code: 65" gives
    // "65". At most five characters are taken, and a text of six or fewer gives an empty string.
    return text.size() > 6 ? text.substr(6, 5) : std::wstring();
}

void TasteErfasst(PanelState& state, const std::wstring& name, int code) {
    state.Setzen(L"cmbxTaste", L"\u2039" + name + L"\u203A");
    state.Setzen(L"lablCode", L"Code: " + std::to_wstring(code));
}

void TastenboxGeaendert(const std::wstring& name, PanelState& state) {
    // The code belongs to the captured key, so a changed key box must not keep the old one.
    if (name == L"cmbxTaste") state.Setzen(L"lablCode", kTasteCodeFehlt);
}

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

std::wstring KoordinateSchreiben(const PanelState& state, const std::wstring& box, const std::wstring& haken) {
    const std::wstring& wert = state.Wert(box);
    return state.Gehakt(haken) ? L"rel " + wert : wert;
}

void KoordinateLesen(PanelState& state, const std::wstring& box, const std::wstring& haken, const std::wstring& arg) {
    const bool relativ = common::BeginntMit(arg, L"rel ");
    state.Haken(haken, relativ);
    // "rel 10" ticks the check box and leaves "10" in the box; four is the length of "rel ".
    state.Setzen(box, relativ ? arg.substr(4) : arg);
}

bool KeineZahl(const PanelState& state, const BauKontext& kontext, const std::wstring& name) {
    const std::wstring& wert = state.Wert(name);
    return !kontext.Host.IstVariable(wert) && !common::IstGanzzahl(wert);
}

}  // namespace tx::panels
