#pragma once
// The keyboard and mouse panels: sending and querying keys, texts, mouse buttons, positions and
// the wheel. One source file each; the key panels share the key box and its code label.

#include "panels/beschreibung/panel_beschreibung.h"

namespace tx::panels {

const PanelBeschreibung& TastaturTasteSendenBeschreibung();
const PanelBeschreibung& TastaturTextSendenBeschreibung();
const PanelBeschreibung& TastaturTasteAbfragenBeschreibung();
const PanelBeschreibung& MausTasteSendenBeschreibung();
const PanelBeschreibung& MausPositionSetzenBeschreibung();
const PanelBeschreibung& MausScrollRadBeschreibung();
const PanelBeschreibung& MausPositionRelativierenBeschreibung();
const PanelBeschreibung& MausTasteAbfragenBeschreibung();
const PanelBeschreibung& MausPositionAbfragenBeschreibung();

// ---- what the panels share

// The key box with its code label ("Code: 0"), and the caption beside it.
std::vector<ArgRow> TastenZeilen(const std::vector<std::wstring>& eintraege);
// The code a key panel writes: its label's caption from the 7th character, at most five.
std::wstring TastenCode(const PanelState& state);
// A pressed key: the box shows "‹" + name + "›", the label "Code: " + code.
void TasteErfasst(PanelState& state, const std::wstring& name, int code);
// A user's edit of the key box: the captured code no longer holds.
void TastenboxGeaendert(const std::wstring& name, PanelState& state, PanelHost& host);
// The panels that capture keys.
bool IstTastenPanel(const std::wstring& klasse);

// A mouse coordinate: "rel " + value when its box is checked; read back the other way.
ArgRow KoordinatenBox(const wchar_t* name, const wchar_t* label);
ArgRow RelativHaken(const wchar_t* name);
std::wstring KoordinateSchreiben(const PanelState& state, const std::wstring& box, const std::wstring& haken);
void KoordinateLesen(PanelState& state, const std::wstring& box, const std::wstring& haken, const std::wstring& arg);
// Neither a variable nor an integer.
bool KeineZahl(const PanelState& state, const BauKontext& kontext, const std::wstring& name);
// X, Y (each with its relative box) and the optional window of the mouse commands; their arguments
// (the window only when picked), their read-back from `erstes` on, and the two coordinate checks.
std::vector<ArgRow> KoordinatenZeilen();
void KoordinatenArgumente(const PanelState& state, std::vector<ArgQuelle>& quellen);
void KoordinatenLesen(PanelState& state, const common::TStringArray& args, size_t erstes);
std::vector<Pruefung> KoordinatenPruefungen(const std::wstring& x, const std::wstring& y);
// The mouse buttons of a pick list.
std::vector<std::wstring> MausTasten();
// The key box holds no variable and no captured key (code 0).
bool TasteFehlt(const PanelState& state, const BauKontext& kontext);

inline const std::wstring kTasteCodeFehlt = L"Code: 0";

}  // namespace tx::panels
