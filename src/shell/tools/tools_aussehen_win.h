// The look the tools windows share (the inspector, its message sender, the style editor and the
// eraser): their colours, their frames, the bold font of the inspector's small button and the colours
// of the inspector's message boxes.
#pragma once

#include <windows.h>

#include "ui/form_win.h"

namespace tx::shell {

struct MeldungsAnfrage;

// Green: a set flag, a row whose value can be applied, the frame around "Wert übernehmen".
inline constexpr COLORREF kToolsGruen = 0x008000;
// Red: a clear flag, the frame drawn around a window and the frame button's square.
inline constexpr COLORREF kToolsRot = 0x0000FF;
// Grey: a flag combination that is only partly set.
inline constexpr COLORREF kToolsGrau = 0x808080;
// Blue: the caption of the style editor's "Zurücksetzen".
inline constexpr COLORREF kToolsBlau = 0xFF0000;
// Navy: the splitter before the window list.
inline constexpr COLORREF kToolsNavy = 0x800000;
// Yellow: the inside of the frame button's square.
inline constexpr COLORREF kToolsGelb = 0x00FFFF;
inline constexpr COLORREF kToolsWeiss = 0xFFFFFF;
inline constexpr COLORREF kToolsSchwarz = 0x000000;
// The names column of the inspector's details.
inline constexpr COLORREF kToolsNamenFarbe = 0xFABEB8;
// A filled transparency or shape row of the inspector's details.
inline constexpr COLORREF kToolsFormFarbe = 0xC0DCC0;
// The message sender's result field.
inline constexpr COLORREF kToolsErgebnisFarbe = 0xD3E7D3;

// The frame of a tools window: its client size and window styles.
ui::FormStyle ToolsFensterStil(int breite, int hoehe, DWORD style, DWORD exStyle);
// The frame of the tools dialogs: a topmost popup with caption, close box and dialog border.
ui::FormStyle ToolsDialogStil(int breite, int hoehe);

// Tahoma 8 bold, made on first use and kept while the program runs.
HFONT ToolsFettSchrift();

// The inspector's message boxes show in the button-face colour with black text.
void ToolsMeldungsFarben(MeldungsAnfrage& a);

}  // namespace tx::shell
