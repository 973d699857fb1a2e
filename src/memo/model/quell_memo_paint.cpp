// Painting worked out as a plan: the rows of the text area with their coloured parts, the gutter,
// and the block highlight that painting shows.
#include <algorithm>

#include "memo/model/quell_memo.h"
#include "common/deutsch.h"

namespace tx::memo {

namespace {

constexpr TColor kDeaktiviertFarbe = 0x808080;
constexpr TColor kMarkeHintergrund = 0x03DDFC;
constexpr TColor kTrefferHintergrund = 0xDFDFDF;
// Where a line number may start at the earliest, from the left of a cell: the breakpoint (2..12) and the
// arrow (13..21) are drawn there.
constexpr int kZeichenNachMarke = 23;

// A style may leave its background at clNone; the fallback bk then takes its place, so the plan's
// parts get a colour that can be painted.
TColor Hinter(TColor c, TColor bk) { return c == clNone ? bk : c; }

bool Enthaelt(const std::wstring& s, wchar_t c) { return s.find(c) != std::wstring::npos; }

// Colours of one run before the selection splits it.
struct RunFarben {
    TColor font = 0, bk = 0;
    unsigned style = 0;
    TColor bkOhneBlock = 0;  // the background of rules 1 to 5, for the part after the selection
};

}  // namespace

// The line of the next visible row: a collapsed region is one row, the walk goes on after its end.
int TQuellCustomMemo::nextVisibleLine(int line) {
    const TLineProp* p = Lines().Prop(line);
    if (foldingEnabled_ && p && p->RegionStart && !p->Expanded) {
        const int e = GetRegionEnd(line);
        return e >= 0 ? e + 1 : line + 1;
    }
    return line + 1;
}

// Works out the whole text area without drawing: general settings first, then one PaintRow per
// row. The lambdas build on each other: zeileMalen tokenizes a line and hands its runs to
// runMalen, which picks the colours, splits the run at the selection and appends the parts.
PaintPlan TQuellCustomMemo::Paint() {
    PaintPlan plan;
    const Rect t = GetTextRect();
    const int cw = port_->CharWidth(), lh = port_->LineHeight();
    plan.Text = t;
    plan.CharWidth = cw;
    plan.LineHeight = lh;
    plan.BkColor = BkColor();
    plan.FoldColumn = foldingEnabled_;
    plan.FoldLineColor = CodeFolding.LineColor;
    plan.Border = BorderStyle == TBorderStyle::bsSingle;
    plan.Border3D = plan.Border && Ctl3D;
    plan.BorderColor = borderColor_;
    if (rightMargin_ > 0 && showRightMargin_) {
        // The font has one width for every character: "w" is as wide as the cell.
        plan.RightMarginX = t.Left + (rightMargin_ - leftCol_) * cw;
        plan.RightMarginColor = rightMarginColor_;
    }
    // Without usable font metrics the plan goes out with its general settings but no rows.
    if (cw <= 0 || lh <= 0) return plan;

    TQuellMemoStrings& lines = Lines();
    const int count = lines.Count();
    const TQuellCustomMemoStyler* st = CurrentStyler();
    const bool mitStyler = st && useStyler_;
    // The selection disappears only when hideSelection_ is set, the focus is elsewhere and no find
    // dialog is open; the dialog keeps a hit visible although it holds the focus.
    const bool selektionSichtbar = !(hideSelection_ && !port_->Focused() && !FindDialogOpen) && HasSelection();
    int sx = selStartX_, sy = selStartY_, ex = selEndX_, ey = selEndY_;
    // The selection may have been made backwards. Only the local copies are put in order, so the
    // members still tell where it started; the split below relies on (sx, sy) coming first.
    if (sy > ey || (sy == ey && sx > ex)) {
        std::swap(sx, ex);
        std::swap(sy, ey);
    }

    auto element = [&](int index, RunFarben& f) {
        // The style index comes from the token state and need not fit the current styler. Without
        // a styler, or with an index out of range, the memo's own font and colours apply.
        if (!mitStyler || index < 0 || index >= static_cast<int>(st->AllStyles.size())) {
            f.font = font_.Color;
            f.style = font_.Style;
            f.bk = BkColor();
            return;
        }
        const TElementStyle& el = st->AllStyles[std::size_t(index)];
        f.font = el.FontColor;
        f.style = el.FontStyle;
        f.bk = Hinter(el.BGColor, BkColor());
    };
    auto zeichenstil = [&](const TCharStyle& c, RunFarben& f) {
        f.font = c.TextColor;
        f.style = c.Style;
        f.bk = Hinter(c.BkColor, BkColor());
    };

    // One run of line `line` (its full text `z`): rules 1 to 9 of the run painter.
    auto runMalen = [&](PaintRow& row, int line, const std::wstring& z, const StyleRun& run, bool caption, int& zelle) {
        const TTokenState& s = run.State;
        const bool aktiv = line == activeLine_ && ActiveLineSettings.ShowActiveLine;
        RunFarben f;
        f.font = font_.Color;
        f.style = font_.Style;
        f.bk = BkColor();
        const bool deaktiviert = Enthaelt(z, kDeaktiviert);
        const bool kommentiert = Enthaelt(z, kKommentarBlock) || Enthaelt(z, kAuskommentiert);
        // Comment colouring comes before brackets, numbers and keywords. A URL inside a comment
        // falls through to the last branch and keeps its own style, unless the line carries one of
        // the state characters: then the whole line is coloured alike, URLs included.
        if (deaktiviert || kommentiert || (s.InComment && !s.IsURL)) {
            if (Tavolex && deaktiviert) {
                f.font = kDeaktiviertFarbe;
                f.style = 0;
            } else if (mitStyler) {
                zeichenstil(st->CommentStyle, f);
            }
        } else if (s.InBracket && !s.IsURL) {
            element(s.StyleIndex, f);
        } else {
            // These are separate tests on purpose of order: each one overwrites font, style and
            // background, so a keyword or symbol wins over a number, and a URL wins over both.
            if (s.IsNumber && mitStyler) zeichenstil(st->NumberStyle, f);
            if (s.IsSymbol || s.IsKeyword) element(s.StyleIndex, f);
            if (s.IsURL) zeichenstil(UrlStyle, f);
        }
        if (Enthaelt(z, kMarkeHervorgehoben))
            f.bk = kMarkeHintergrund;
        else if (Enthaelt(z, kSuchTreffer))
            f.bk = kTrefferHintergrund;
        // Set after the two marks, so on the active line its colour covers a highlighted mark or a
        // search hit.
        if (aktiv) f.bk = ActiveLineSettings.ActiveLineColor;
        if (caption) f.font = CodeFolding.LineColor;
        // Must be taken before the block colour is applied, as the text after the selection is
        // painted without it.
        f.bkOhneBlock = f.bk;
        // Only a run that starts exactly at the found end word gets the block background. The
        // start word is marked by the underline in zeileMalen alone.
        if (BlockShow && blockEnd_.Line == line && run.Col == blockEnd_.Col)
            f.bk = BlockColor != clNone ? BlockColor : (line == activeLine_ ? SelBkColor() : BkColor());

        // Selection split by columns; state characters count here and are dropped only afterwards.
        const int c = run.Col, n = static_cast<int>(run.Text.size());
        int von = n, bis = n;  // [von, bis) selected; before it "before", after it "after"
        if (selektionSichtbar && !caption && line >= sy && line <= ey) {
            if (line > sy && line < ey) {
                von = 0;
                bis = n;
            } else if (sy == ey) {
                // On a one-line selection, runs wholly before or after it are sorted out first, so
                // SelectFullLine extends only a run that the selection touches. Without it, a run
                // at column 4 with 10 characters and a selection from 6 to 9 gives von = 2 and bis
                // = 5: two characters before, three selected, five after.
                if (sx >= c + n) {
                    von = bis = n;
                } else if (c >= ex) {
                    von = bis = 0;
                } else if (SelectFullLine) {
                    von = 0;
                    bis = n;
                } else {
                    von = sx - c;
                    bis = ex - c;
                }
            } else if (SelectFullLine) {
                von = 0;
                bis = n;
            } else if (line == sy) {
                von = sx - c;
                bis = n;
            } else {
                von = 0;
                bis = ex - c;
            }
            // The differences can fall outside the run. A selection starting at column 3 gives a
            // run at column 10 von = -7, which becomes 0: all of it is selected. The lower limit
            // `von` for `bis` keeps the three parts from overlapping.
            von = std::clamp(von, 0, n);
            bis = std::clamp(bis, von, n);
        }
        auto teil = [&](int a, int b, TColor font, TColor bk, unsigned style) {
            if (b <= a) return;
            std::wstring text = run.Text.substr(std::size_t(a), std::size_t(b - a));
            // The split used raw columns, so state characters may go only now. `zelle` then grows
            // by what is left, which is why it can fall behind the column in the line.
            if (Tavolex) std::erase_if(text, [](wchar_t ch) { return IstZustandsZeichen(ch); });
            if (text.empty()) return;
            // The cell is relative to the scrolled view and turns negative for text left of it;
            // such parts stay in the plan.
            row.Parts.push_back(PaintPart{zelle - leftCol_, text, font, bk, style});
            zelle += static_cast<int>(text.size());
        };
        teil(0, von, f.font, f.bk, f.style);
        // The active line already has a background of its own, so a selection there shows as
        // swapped font and background colours. With SelectFullLine the active line keeps its
        // normal colours.
        if (aktiv)
            SelectFullLine ? teil(von, bis, f.font, f.bk, f.style) : teil(von, bis, f.bk, f.font, f.style);
        else
            teil(von, bis, f.font, SelBkColor(), f.style);
        teil(bis, n, f.font, f.bkOhneBlock, f.style);
    };

    auto zeileMalen = [&](PaintRow& row, int line) {
        const std::wstring& z = lines.Get(line);
        const TLineProp* p = lines.Prop(line);
        const bool zugeklappt = foldingEnabled_ && p && p->RegionStart && !p->Expanded;
        TTokenState state = GetLineStartState(line);
        int zelle = 0;
        int def = -1;
        std::wstring caption;
        // A collapsed region shows its caption in place of the line's text. If no caption can be
        // had, the first line is painted as usual and the ellipsis marks the hidden rest.
        if (zugeklappt && GetRegionCaption(line, def, caption)) {
            runMalen(row, line, caption, StyleRun{0, caption, state}, true, zelle);
        } else {
            for (const StyleRun& run : TokenizeLine(line, state)) runMalen(row, line, z, run, false, zelle);
            if (zugeklappt) row.Ellipsis = true;
        }
        // `zelle` now stands behind the last part, so the rest of the row is filled from there; an
        // empty line at leftCol_ 0 is filled from cell 0.
        row.FillCell = zelle - leftCol_;
        row.FillColor =
            line == activeLine_ && ActiveLineSettings.ShowActiveLine ? ActiveLineSettings.ActiveLineColor : BkColor();
        if (p) {
            // The two lists are read as pairs, so the shorter one sets the limit.
            for (std::size_t k = 0; k < p->ErrorStarts.size() && k < p->ErrorLengths.size(); ++k) {
                // Both ends are cut at the left edge. With leftCol_ at 10, an error on cells 8 to
                // 14 becomes 0 to 4, while one on cells 4 to 8 becomes 0 to 0 and is dropped.
                const int a = std::max(ColumnToCell(line, p->ErrorStarts[k]) - leftCol_, 0);
                const int b = std::max(ColumnToCell(line, p->ErrorStarts[k] + p->ErrorLengths[k]) - leftCol_, 0);
                if (a != b) row.Underlines.push_back(PaintUnderline{a, b, 0x0000FF, true});
            }
        }
        if (BlockShow && BlockLineColor != clNone) {
            for (const BlockSeite* seite : {&blockStart_, &blockEnd_}) {
                if (seite->Line != line || seite->Col < 0) continue;
                row.Underlines.push_back(PaintUnderline{ColumnToCell(line, seite->Col) - leftCol_,
                                                        ColumnToCell(line, seite->Col + seite->Length) - leftCol_,
                                                        BlockLineColor, false});
            }
        }
        if (foldingEnabled_ && p) {
            if (p->InsideRegion) {
                row.Fold.Line = true;
                if (zugeklappt) {
                    const int e = GetRegionEnd(line);
                    // A collapsed region that reaches the last line has no text row below it, so
                    // its fold line stops at the centre.
                    row.Fold.LineToCenter = e == count - 1;
                }
            }
            if (p->RegionEndCount > 0) row.Fold.Tick = true;
            if (p->RegionStart) row.Fold.Box = p->Expanded ? 1 : 2;
        }
    };

    // The rows follow the visible lines from the top line down, one walk: a collapsed region is
    // one row and the walk goes on after its end.
    const int zeilen = GetVisibleCount(1) + 1;
    // Going to the visible row and back gives the line that stands for that row, in case the top
    // line itself is hidden in a collapsed region.
    int line = count > 0 ? VisibleToLine(LineToVisible(std::clamp(topLine_, 0, count - 1))) : 0;
    for (int r = 0; r < zeilen; ++r) {
        PaintRow row;
        row.Top = t.Top + r * lh;
        // Rows below the text, or all rows of an empty one, are still planned so that their
        // background gets painted. Line -1 tells them from text rows.
        if (line >= count) {
            row.Line = -1;
            row.FillCell = -leftCol_ - 1;
            row.FillColor = BkColor();
            plan.Rows.push_back(std::move(row));
            continue;
        }
        row.Line = line;
        zeileMalen(row, line);
        plan.Rows.push_back(std::move(row));
        line = nextVisibleLine(line);
    }
    return plan;
}

// Walks the visible lines from the same starting line as Paint, so both must change together.
// Cells exist only for whole lines, and each carries its own Top, so a cell's index is not its row
// number.
GutterPlan TQuellCustomMemo::PaintGutter() {
    GutterPlan g;
    g.Visible = Gutter.Visible && Gutter.GutterWidth > 1;
    if (!g.Visible) return g;
    const Rect r = GutterRect();
    g.Left = r.Left;
    g.Top = r.Top;
    g.Width = r.Right - r.Left;
    g.Height = r.Bottom - r.Top;
    g.BorderColor = Gutter.BorderColor;
    g.CellRight = g.Left + g.Width - 2;
    g.LineHeight = port_->LineHeight();
    g.NumberColor = Gutter.LineNumberTextColor;
    if (Gutter.GutterColorTo == clNone) {
        g.Gradient = false;
        g.Color = Gutter.GutterColor;
    } else {
        // 48 bands from GutterColor at the left to GutterColorTo at the right, each channel rounded.
        const TColor a = port_->ResolveColor(Gutter.GutterColor), b = port_->ResolveColor(Gutter.GutterColorTo);
        const int breite = g.Width - 1;
        for (int i = 0; i < 48; ++i) {
            auto kanal = [&](int shift) {
                const int ka = int((a >> shift) & 0xFF), kb = int((b >> shift) & 0xFF);
                // The weights add up to 47, so band 0 is exactly the first colour and band 47
                // exactly the second. Adding 23 rounds to the nearest: from 0 to 255, band 2 gives
                // (510 + 23) / 47 = 11 for 10.85.
                return TColor((ka * (47 - i) + kb * i + 23) / 47) << shift;
            };
            GutterBand band;
            band.Left = g.Left + breite * i / 48;
            band.Right = g.Left + breite * (i + 1) / 48;
            band.Color = kanal(0) | kanal(8) | kanal(16);
            // A narrow gutter has fewer pixels than bands. At breite = 30, band 0 runs from 0 to
            // 30 / 48 = 0 and is left out; neighbours share their edge, so no gap arises.
            if (band.Right > band.Left) g.Bands.push_back(band);
        }
    }
    const int lh = port_->LineHeight();
    if (lh <= 0) return g;
    const TQuellMemoStrings& lines = Lines();
    const int count = lines.Count();
    const int letzte = count > 0 ? count - 1 : 0;
    int line = count > 0 ? VisibleToLine(LineToVisible(std::clamp(topLine_, 0, letzte))) : 0;
    // Wrap continuations get no cell and no number of their own: numbers count whole lines.
    int nummerZeile = line;
    if (wordWrap_ != TWordWrap::wwNone)
        for (int i = 0; i < line; ++i)
            if (IsWrapContinuation(i)) --nummerZeile;
    for (int y = g.Top; y < g.Top + g.Height && line <= letzte; y += lh) {
        // The next row's line, counting the whole lines passed on the way.
        const auto weiter = [&] {
            const int naechste = nextVisibleLine(line);
            for (int k = line + 1; k <= naechste && k <= letzte; ++k)
                if (!IsWrapContinuation(k)) ++nummerZeile;
            line = naechste;
        };
        // The `continue` still adds lh to y, so the continuation keeps its blank row in the
        // gutter.
        if (IsWrapContinuation(line)) {
            weiter();
            continue;
        }
        GutterCell c;
        c.Line = line;
        c.Top = y;
        c.X = g.Left;
        if (const TQuellMarker* m = MarkerList.Markers.GetMarker(line)) {
            const int bild = MarkerList.UseDefaultMarkerImageIndex ? MarkerList.DefaultMarkerImageIndex : m->ImageIndex;
            c.Marker = true;
            c.ImageIndex = bild >= 0 ? bild : -1;
            c.X += 16;
        }
        if (Gutter.ShowLineNumbers) {
            std::wstring nummer = std::to_wstring(nummerZeile + Gutter.LineNumberStart);
            // Zeros are added before the suffix, so DigitCount covers digits only: 57 with a
            // DigitCount of 4 becomes 0057. The size test also keeps the unsigned subtraction from
            // wrapping round.
            if (Gutter.ShowLeadingZeros && static_cast<int>(nummer.size()) < Gutter.DigitCount)
                nummer.insert(0, std::size_t(Gutter.DigitCount) - nummer.size(), L'0');
            nummer += Gutter.NumberSuffix;
            static const int kVersatz[] = {24, 16, 8};
            const int len = static_cast<int>(nummer.size());
            c.Number = nummer;
            // Short numbers move right by 8 for each character short of four, suffix and zeros
            // included. With a GutterWidth of 60 and a margin up to 45, "7" starts at 15 + 24 = 39
            // and "123" at 15 + 8 = 23.
            c.NumberX =
                Gutter.GutterWidth - std::max(Gutter.GutterMargin, 45) + (len >= 1 && len <= 3 ? kVersatz[len - 1] : 0);
            // Beside a marker the number keeps its place, right of the breakpoint and the arrow drawn
            // after the marker; pushed on by the marker's whole width it would be cut off at the edge.
            if (c.Marker) c.NumberX = std::max(c.NumberX, c.X + kZeichenNachMarke);
        }
        c.Exists = line < count || (count == 0 && line == 0);
        if (c.Exists) {
            if (Gutter.ShowModified) {
                // Modified is asked first, so a line that counts as both shows the modified
                // colour.
                const TColor bar = GetLineModified(line) ? Gutter.ModifiedColor
                                   : GetLineSaved(line)  ? Gutter.SavedColor
                                                         : Gutter.ModifiedColorBkg;
                c.BarColor = bar;
            }
            c.Breakpoint = GetBreakPoint(line);
            c.Arrow = line == activeLine_ && ActiveLineSettings.ShowActiveLineIndicator;
        }
        g.Cells.push_back(c);
        weiter();
    }
    return g;
}

// ---------------------------------------------------------------- block highlight

namespace {

// Where a word (or the first matching word of a ","-separated list) stands in an upper-cased text:
// at its first occurrence, bounded by the text's ends or delimiters; -1 when it does not.
int WortFinden(const TQuellCustomMemo& memo, const std::wstring& text, const std::wstring& liste, int& laenge) {
    std::size_t a = 0;
    while (a <= liste.size()) {
        std::size_t b = liste.find(L',', a);
        if (b == std::wstring::npos) b = liste.size();
        const std::wstring wort = liste.substr(a, b - a);
        // An empty entry, as from a doubled comma, would be found at position 0 of any text and
        // must be skipped.
        if (!wort.empty()) {
            const std::size_t p = text.find(wort);
            if (p != std::wstring::npos) {
                const bool links = p == 0 || memo.IsDelimiter(text[p - 1]);
                const std::size_t e = p + wort.size();
                const bool rechts = e >= text.size() || memo.IsDelimiter(text[e]);
                if (links && rechts) {
                    laenge = static_cast<int>(wort.size());
                    return static_cast<int>(p);
                }
            }
        }
        a = b + 1;
    }
    return -1;
}

}  // namespace

// Finds the block words around the caret line and stores them for Paint. With no block words in
// the styler, or a caret outside the text, both sides stay unset and an earlier highlight is
// cleared.
void TQuellCustomMemo::UpdateBlockHighlight() {
    BlockSeite start, ende;
    const TQuellCustomMemoStyler* st = CurrentStyler();
    const std::wstring B = st ? common::AsciiGrossSchreiben(st->BlockStart) : L"";
    const std::wstring E = st ? common::AsciiGrossSchreiben(st->BlockEnd) : L"";
    const int count = Lines().Count();
    if (!B.empty() && !E.empty() && count > 0 && curY_ >= 0 && curY_ < count) {
        const int oben = std::clamp(topLine_, 0, count - 1);
        const int unten = std::min(count - 1, VisibleToLine(LineToVisible(oben) + GetVisibleCount(1)));
        auto gross = [&](int line) { return common::AsciiGrossSchreiben(Lines().Get(line)); };
        int len = 0;
        // Searches from the caret line in one direction for the word `such` that balances the
        // words `gegen` on the way; `ziel` is 0 when the caret line holds `gegen` itself.
        auto suchen = [&](const std::wstring& gegen, const std::wstring& such, int schritt, int grenze) {
            BlockSeite seite;
            const std::wstring z0 = gross(curY_);
            const int ziel = WortFinden(*this, z0, gegen, len) >= 0 ? 0 : -1;
            int zaehler = 0;
            for (int line = curY_; schritt > 0 ? line <= grenze : line >= grenze; line += schritt) {
                std::wstring rest = line == curY_ ? z0 : gross(line);
                int versatz = 0;
                for (;;) {
                    int lb = 0, le = 0;
                    const int b = WortFinden(*this, rest, gegen, lb);
                    const int e = WortFinden(*this, rest, such, le);
                    if (b < 0 && e < 0) break;
                    if (b >= 0 && (e < 0 || b < e))
                        ++zaehler;
                    else
                        --zaehler;
                    if (e >= 0 && zaehler == ziel) {
                        seite.Line = line;
                        seite.Col = versatz + e;
                        seite.Length = le;
                        return seite;
                    }
                    if (b < 0) break;
                    const int weg = b + lb;
                    rest.erase(0, std::size_t(weg));
                    // Keeps the column relative to the whole line. For "BEGIN X END" the first
                    // pass cuts 5 characters, the second finds END at 3 in the rest, and Col
                    // becomes 5 + 3 = 8.
                    versatz += weg;
                }
            }
            return seite;
        };
        // The same search serves both ways: downwards for the end word, upwards with the roles of
        // the words exchanged. Both stop at the visible rows.
        ende = suchen(B, E, 1, unten);
        start = suchen(E, B, -1, oben);
        // Half a pair is not shown: if one side lies outside the searched rows, the other is
        // dropped too.
        if (start.Line < 0 || ende.Line < 0) start = ende = BlockSeite{};
    }
    const bool geaendert = start.Line != blockStart_.Line || start.Col != blockStart_.Col ||
                           ende.Line != blockEnd_.Line || ende.Col != blockEnd_.Col;
    // Stored before the repaint request and the event, so a handler already sees the new pair. The
    // event fires on every call, even if the highlight stayed where it was.
    blockStart_ = start;
    blockEnd_ = ende;
    if (geaendert) invalidate();
    if (OnCursorChange) OnCursorChange();
}

}  // namespace tx::memo
