/*
 * Configures a memo through its public fields and setters, in one set-up for the macro windows and
 * one for plain editing. The editor and the debugger share a function; its flag changes the
 * styler, the selection background and the font's charset.
 */
#include "memo/model/makro_memo.h"

namespace tx::memo {

void MakroMemoEinrichten(TQuellCustomMemo& m, TQuellCustomMemoStyler& st, bool debugger) {
    // The styler is set up before the memo receives it. The memo gets a pointer, so the caller
    // keeps the styler alive while the memo uses it.
    MakroStylerEinrichten(st, debugger);
    m.SetSyntaxStyles(&st);
    m.Tavolex = true;
    m.SetReadOnly(true);
    m.SelectFullLine = true;
    m.AutoIndent = false;
    m.AutoExpand = false;
    m.SmartTabs = true;
    m.WantTab = false;
    m.SetTrimTrailingSpaces(true);
    m.SetHideSelection(false);
    m.SetShowRightMargin(false);
    m.BlockColor = clNone;
    m.BlockLineColor = 0x0000FF;
    m.SetSelColor(clNone);
    m.SetSelBkColor(debugger ? 0xFFFFFF : 0xFABEB8);
    m.SetAutoHintParameterDelay(15000);
    m.AutoCompletion.Active = false;
    m.ActiveLineSettings = {0xFABEB8, 0x000000, true, true, true};
    // Colour values are in 0xBBGGRR order, which makes 0x800000 the navy.
    m.Gutter.GutterColor = 0x800000;
    m.Gutter.GutterColorTo = 0xFABEB8;
    m.Gutter.LineNumberTextColor = 0xFFFFFF;
    m.Gutter.DigitCount = 6;
    m.Gutter.Font = MemoFont{L"Courier New", -13, 1, 1, 0xFFFFFF, 0};
    m.Gutter.ShowModified = true;
    m.Gutter.SavedColor = 0x00EC00;
    m.Gutter.ModifiedColorBkg = clNone;
    m.SetGutterWidth(70);
    // Editor: EASTEUROPE_CHARSET, debugger: ANSI_CHARSET; fixed pitch.
    m.SetFont(MemoFont{L"Courier New", -13, debugger ? 0 : 238, 1, 0x000000, 0});
    m.SetCodeFoldingEnabled(true);
}

void InspektorMemoEinrichten(TQuellCustomMemo& m) {
    m.Tavolex = false;
    m.DragDropAktiv = false;
    m.SmartTabs = false;
    m.AutoIndent = false;
    m.DelErase = true;
    m.WantTab = true;
    m.SetUseStyler(false);
    m.SetReadOnly(false);
}

}  // namespace tx::memo
