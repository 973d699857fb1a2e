// What one paint of the memo draws, worked out without a device: the rows with their coloured
// text parts, fills, underlines and fold marks, and the gutter with its bands and cells. The window
// draws a plan as it stands; tests read it.
#pragma once
#include <string>
#include <vector>

#include "memo/model/memo_styler.h"

namespace tx::memo {

struct Rect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const Rect&) const = default;
};

// Text drawn in one colour and style, starting at a character cell of the text area (0 = its left
// edge; negative cells lie left of it, scrolled away).
struct PaintPart {
    int Cell = 0;
    std::wstring Text;
    TColor FontColor = 0;
    TColor BkColor = 0xFFFFFF;
    unsigned Style = 0;  // fsBold, fsItalic, fsUnderline
    bool operator==(const PaintPart&) const = default;
};

// A straight or zigzag line under cells [FromCell, ToCell) of a row, at its bottom - 2.
struct PaintUnderline {
    int FromCell = 0, ToCell = 0;
    TColor Color = 0;
    bool Zigzag = false;
    bool operator==(const PaintUnderline&) const = default;
};

// The marks of one row in the folding column.
struct FoldMark {
    bool Line = false;          // vertical line at x + 6 through the row
    bool LineToCenter = false;  // only down to the box centre (collapsed region that reaches the last line)
    bool Tick = false;          // the last line of a region: a tick at the row's bottom
    int Box = 0;                // 0 none, 1 expanded (minus, line down to the bottom), 2 collapsed (plus)
    bool operator==(const FoldMark&) const = default;
};

struct PaintRow {
    int Line = -1;  // -1: below the text
    int Top = 0;    // pixel y in the client area
    std::vector<PaintPart> Parts;
    int FillCell = 0;  // the row right of its text from this cell on
    TColor FillColor = 0xFFFFFF;
    bool Ellipsis = false;  // collapsed region without caption: a box after the text
    std::vector<PaintUnderline> Underlines;
    FoldMark Fold;
};

struct PaintPlan {
    Rect Text;  // the text area
    int CharWidth = 0, LineHeight = 0;
    TColor BkColor = 0xFFFFFF;
    bool FoldColumn = false;  // folding enabled: the 16-pixel column left of the text
    TColor FoldLineColor = 0x808080;
    std::vector<PaintRow> Rows;
    int RightMarginX = -1;  // x of the right margin line, -1 without
    TColor RightMarginColor = 0;
    bool Border = false;  // a 1-pixel frame (3D frame with Ctl3D)
    bool Border3D = false;
    TColor BorderColor = 0x808080;
};

struct GutterBand {
    int Left = 0, Right = 0;  // [Left, Right)
    TColor Color = 0;
    bool operator==(const GutterBand&) const = default;
};

struct GutterCell {
    int Line = 0;
    int Top = 0;
    int X = 0;  // left of the cell, moved right by 16 for a marker
    bool Marker = false;
    int ImageIndex = -1;  // image to draw at (cell left + 1, top + 2); -1 none
    std::wstring Number;
    int NumberX = 0;
    bool Exists = false;       // bar, breakpoint and arrow only for an existing line
    TColor BarColor = clNone;  // the modified bar at the cell's right - 4 .. right
    bool Breakpoint = false;   // circle in (X + 2, Top + 4) .. (X + 12, Top + 14)
    bool Arrow = false;        // active line arrow from X + 13 to X + 21
};

struct GutterPlan {
    bool Visible = false;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    TColor BorderColor = 0x808080;
    bool Gradient = true;
    TColor Color = 0;  // plain fill when not a gradient
    std::vector<GutterBand> Bands;
    std::vector<GutterCell> Cells;
    int CellRight = 0;  // right edge of every cell
    int LineHeight = 0;
    TColor NumberColor = 0;
};

}  // namespace tx::memo
