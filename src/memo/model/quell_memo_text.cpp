// Text insertion, clipboard, search and parameter hints.
#include <algorithm>

#include "memo/model/quell_memo.h"
#include "common/deutsch.h"
#include "common/notation.h"

namespace tx::memo {

// Replacing a selection leaves two undo records, the deletion and then the insertion. Read-only is
// not checked here; PasteFromClipboard does that before it calls.
void TQuellCustomMemo::InsertText(const std::wstring& text) {
    // Tabs are expanded before anything is measured, so caret and undo range fit the stored text.
    const std::wstring t = ZeilenumbruecheCrLf(TabsErsetzen(text, TabSize));
    DeleteSelection(false);
    // The clamp below needs at least one line: with a count of 0 its upper bound would be -1,
    // below the lower bound.
    ensureLine();
    TQuellMemoStrings& lines = Lines();
    curY_ = std::clamp(curY_, 0, lines.Count() - 1);
    // A caret behind the end of the line inserts at the end. The undo record still keeps the
    // unclamped column as the caret position to return to.
    const int x = std::clamp(curX_, 0, static_cast<int>(lines.Get(curY_).size()));
    const int y = curY_;
    TUndo r;
    r.Kind = UndoKind::Paste;
    r.ColBefore = curX_;
    r.LineBefore = y;
    r.StartCol = x;
    r.StartLine = y;
    r.Inserted = t;
    int ec = 0, el = 0;
    rawInsert(x, y, t, ec, el);
    placeCaret(ec, el);
    r.ColAfter = curX_;
    r.LineAfter = curY_;
    if (!t.empty()) recordUndo(std::move(r));
    ReWrap();
    ClearSelection();
    // Taken from the caret after ReWrap and not from ec and el, so the collapsed selection lies
    // where the caret is now.
    selStartX_ = selEndX_ = anchorX_ = curX_;
    selStartY_ = selEndY_ = anchorY_ = curY_;
    invalidate();
    LinesChanged();
}

std::wstring TQuellCustomMemo::CopyText() const {
    // On the clipboard a macro line keeps only the search-hit mark of its state characters.
    return Tavolex ? common::ZwischenablageText(GetSelText()) : GetSelText();
}

void TQuellCustomMemo::CopyToClipboard() {
    if (ClipboardSetText) ClipboardSetText(CopyText());
}

// The check is needed here because DeleteSelection lets a macro memo through even when it is
// read-only. Copying comes first, since the deletion collapses the selection.
void TQuellCustomMemo::CutToClipboard() {
    if (readOnly_ || !CanModify()) return;
    CopyToClipboard();
    DeleteSelection(true);
}

void TQuellCustomMemo::PasteFromClipboard() {
    if (readOnly_ || !CanModify()) return;
    const int firstLine = curY_;
    TQuellMemoStrings& lines = Lines();
    // A caret behind the end of the line gets blanks up to its column, or InsertText would move
    // the text back to the line end. With 3 characters and the caret at 7, four blanks are added.
    if (AutoExpand && lines.Valid(curY_) && curX_ > static_cast<int>(lines.Get(curY_).size()))
        putLineRecorded(curY_, lines.Get(curY_) + std::wstring(std::size_t(curX_) - lines.Get(curY_).size(), L' '));
    std::wstring text;
    if (!ClipboardGetText || !ClipboardGetText(text) || text.empty()) return;
    InsertText(text);
    for (int i = std::min(firstLine, curY_); i <= curY_; ++i) markModified(i);
    selStartX_ = selEndX_ = anchorX_ = curX_;
    selStartY_ = selEndY_ = anchorY_ = curY_;
    invalidate();
}

// ---------------------------------------------------------------- search

int TQuellCustomMemo::LastPos(const std::wstring& text, const std::wstring& lineText) {
    if (lineText.size() < text.size()) return 0;
    if (lineText == text) return 1;
    const std::size_t p = lineText.rfind(text);
    return p == std::wstring::npos ? 0 : static_cast<int>(p) + 1;
}

// Searches line by line from the caret line and selects the hit, so that the next call continues
// behind or before it. Returns the selection start or -1. There is no wrap-around: past either end
// of the text the selection is reset and the search stops.
int TQuellCustomMemo::SearchText(const std::wstring& text, bool down, bool matchCase, bool wholeWord) {
    if (text.empty()) return -1;
    const std::wstring t = matchCase ? text : common::AsciiKleinSchreiben(text);
    int L = curY_;
    for (;;) {
        if (L < 0 || L >= Lines().Count()) {
            selStartX_ = selStartY_ = selEndX_ = selEndY_ = 0;
            invalidate();
            return -1;
        }
        std::wstring s = GetTrimmedLine(L);
        int offset = 0;
        // A selection within this line is taken as the last hit. In "abcabc" with columns 0 to 3
        // selected, the search down looks at the second "abc" with offset 3, and the search up
        // looks only at what lies before the selection.
        if (selStartY_ == L && selEndY_ == L) {
            if (down) {
                if (selEndX_ >= static_cast<int>(s.size())) {
                    ++L;
                    continue;
                }
                s.erase(0, std::size_t(std::max(selEndX_, 0)));
                offset = std::max(selEndX_, 0);
            } else {
                s.resize(std::min(s.size(), std::size_t(std::max(selStartX_, 0))));
            }
        }
        // Positions found in the folded copy are used in the line itself, so the folding must keep
        // the length of the text.
        const std::wstring hay = matchCase ? s : common::AsciiKleinSchreiben(s);
        int p = -1;
        if (down) {
            const std::size_t q = hay.find(t);
            if (q != std::wstring::npos) p = static_cast<int>(q);
        } else {
            p = LastPos(t, hay) - 1;
        }
        if (p >= 0 && wholeWord) {
            // The neighbours in the line decide, not the cut-off part: a line start or end, a blank
            // or a state character bounds a word.
            const std::wstring& full = Lines().Get(L);
            const std::size_t a = std::size_t(offset + p), e = a + t.size();
            auto grenze = [](wchar_t c) { return c == L' ' || IstZustandsZeichen(c); };
            const bool links = a == 0 || grenze(full[a - 1]);
            const bool rechts = e >= full.size() || grenze(full[e]);
            if (!links || !rechts) p = -1;
        }
        if (p >= 0) {
            SetCurY(L);
            SetCurX(offset + p);
            selStartX_ = curX_;
            selStartY_ = L;
            selEndX_ = curX_ + static_cast<int>(t.size());
            selEndY_ = L;
            anchorX_ = selEndX_;
            anchorY_ = L;
            invalidate();
            return GetSelStart();
        }
        L += down ? 1 : -1;
    }
}

// Shows nothing itself: the answer tells the caller which message to display and whether to set
// the focus. FindDone and FindText exclude each other.
FindNextAntwort TQuellCustomMemo::FindNext(const std::wstring& text, bool down, bool matchCase, bool wholeWord,
                                           const std::wstring& notFoundMessage, bool displayMessage, bool focusMemo) {
    FindNextAntwort f;
    f.Treffer = SearchText(text, down, matchCase, wholeWord);
    if (f.Treffer == -1) {
        if (displayMessage) f.Meldung = NichtGefundenText(notFoundMessage, text);
        f.FindDone = true;
    } else {
        f.Fokus = focusMemo;
        f.FindText = true;
    }
    return f;
}

// ---------------------------------------------------------------- parameter hints

int TQuellCustomMemo::ScanArgumentPosition(const std::wstring& line, int curX, wchar_t start, wchar_t end,
                                           wchar_t writeDelimiter, std::wstring& identifier, int& count) {
    count = 0;
    identifier.clear();
    int a = std::clamp(curX, 0, static_cast<int>(line.size()));
    bool found = false;
    int blanks = 0;
    while (a >= 1 && !found && blanks <= 4) {
        const wchar_t c = line[std::size_t(a - 1)];
        if (c == writeDelimiter) ++count;
        if (c == L' ')
            ++blanks;
        else
            blanks = 0;
        if (c == end) return -1;
        if (c == start) found = true;
        --a;
    }
    if (blanks > 4) return -1;
    if (found) {
        for (int k = a; k >= 1; --k) {
            const wchar_t c = line[std::size_t(k - 1)];
            // A blank directly before the start character leaves the identifier empty, and
            // FindHintParameter then finds no hint.
            if (c == L' ' || c == start || c == end) break;
            identifier.insert(identifier.begin(), c);
        }
    }
    return a;
}

bool TQuellCustomMemo::FindHintParameter(HintTexte& texte) {
    TQuellCustomMemoStyler* st = CurrentStyler();
    if (!st || !useStyler_ || Lines().Count() == 0) return false;
    const THintParameter& hp = st->HintParameter;
    // Line and templates are folded the same way so that they can be compared. The handler
    // therefore receives the identifier in folded form too.
    auto fold = [this](const std::wstring& s) { return caseSensitive_ ? s : common::GrossSchreiben(s); };
    const std::wstring line = fold(Lines().Get(curY_));
    std::wstring ident;
    int count = 0;
    if (ScanArgumentPosition(line, curX_, hp.HintCharStart, hp.HintCharEnd, hp.HintCharWriteDelimiter, ident, count) <
        0)
        return false;
    ident = common::Trimmen(ident);
    if (ident.empty()) return false;
    std::wstring s;
    bool gegeben = false;
    if (OnGetParameterHint) OnGetParameterHint(ident, gegeben, s);
    if (!gegeben) {
        // The first template that begins with the identifier is taken, so the order of the list
        // decides when several do.
        const auto tpl = std::find_if(hp.Parameters.begin(), hp.Parameters.end(),
                                      [&](const std::wstring& p) { return fold(p).starts_with(ident); });
        if (tpl == hp.Parameters.end()) return false;
        s = *tpl;
    }
    if (s.empty()) return false;
    const std::size_t a = s.find(hp.HintCharStart);
    if (a != std::wstring::npos) s.erase(0, a + 1);
    const std::size_t b = s.find(hp.HintCharEnd);
    if (b != std::wstring::npos) s.erase(b);
    // Splits the list around the argument the caret is in. For "a,b,c" and count 1, start becomes
    // 2 and stop 4, giving "a,", "b," and "c". If count exceeds the delimiters present, start
    // stays 0 and the whole list is the current part.
    int start = 0, stop = static_cast<int>(s.size());
    int k = 0;
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
        const wchar_t c = s[std::size_t(i)];
        if (c == hp.HintCharWriteDelimiter || c == hp.HintCharDelimiter) {
            ++k;
            if (k == count) start = i + 1;
            if (k == count + 1) {
                stop = i + 1;
                break;
            }
        }
    }
    texte.Before = s.substr(0, std::size_t(start));
    texte.Current = s.substr(std::size_t(start), std::size_t(std::max(stop - start, 0)));
    texte.After = s.substr(std::size_t(std::max(stop, start)));
    texte.BoldPart = texte.Current.empty() ? 1 : 2;
    return true;
}

// The highlighted part is measured in bold and the rest in normal type, because the two differ in
// width.
HintGroesse TQuellCustomMemo::HintWindowSize(const HintTexte& texte) const {
    std::wstring normal, bold;
    switch (texte.BoldPart) {
        case 1:
            bold = texte.Before;
            normal = texte.Current + texte.After;
            break;
        case 2:
            bold = texte.Current;
            normal = texte.Before + texte.After;
            break;
        case 3:
            bold = texte.After;
            normal = texte.Before + texte.Current;
            break;
        default: normal = texte.Before + texte.Current + texte.After; break;
    }
    HintGroesse g;
    g.Height = port_->TextHeight(L"h,g_`", false) + 5;
    g.Width = port_->TextWidth(normal + L"\u201A ", false) + port_->TextWidth(bold + L"\u201A ", true) + 7;
    const int avail = port_->Width() - 100;
    if (avail < g.Width) {
        // A memo of 100 pixels or less still gets a window of at least one pixel per line.
        const int breite = std::max(avail, 1);
        // Rounds up to whole lines: a width of 450 with 200 available gives (450 + 199) / 200 = 3
        // lines.
        const int zeilen = (g.Width + breite - 1) / breite;
        g.MultiLine = true;
        g.Height *= zeilen;
        g.Width = breite;
    }
    return g;
}

}  // namespace tx::memo

namespace tx::memo {

void TQuellCustomMemo::refreshHint() {
    if (hintFollow_ && AutoHintParameters == TAutoHintParameters::hpAuto) ShowHintParameter();
}

void TQuellCustomMemo::HideHint() {
    if (!hint_.Visible) return;
    hint_.Visible = false;
    port_->HintChanged();
}

// Computes the hint anew from the caret and shows or hides it. HintChanged is called when a hint
// appears or a visible one goes away, but not when there was none and still is none.
void TQuellCustomMemo::ShowHintParameter() {
    const bool warSichtbar = hint_.Visible;
    hint_.Visible = false;
    const TQuellCustomMemoStyler* st = CurrentStyler();
    const int lh = port_->LineHeight(), cw = port_->CharWidth();
    HintTexte texte;
    bool zeigen = st && useStyler_ && lh > 0;
    int zeile = 0;
    if (zeigen) {
        zeile = LineToVisible(curY_) - LineToVisible(topLine_);
        // The caret row must lie in the visible range before the text is searched, so a caret
        // scrolled out of view shows no hint.
        zeigen = zeile >= 0 && zeile <= GetVisibleCount(1) && FindHintParameter(texte);
    }
    if (!zeigen) {
        if (warSichtbar) port_->HintChanged();
        return;
    }
    hint_.Texte = texte;
    hint_.Groesse = HintWindowSize(texte);
    hint_.Left = (Gutter.Visible ? Gutter.GutterWidth : 0) + (ColumnToCell(curY_, curX_) - leftCol_) * cw;
    // zeile counts rows from the top visible line. With zeile 3 and a line height of 16, the
    // window starts at 64 below the code or at 32 above it.
    hint_.Top = (AutoHintParameterPosition == HintPosition::hpBelowCode ? zeile + 1 : zeile - 1) * lh;
    // A window that would pass the memo's right edge ends 50 pixels before it.
    if (hint_.Left + hint_.Groesse.Width > port_->Width()) hint_.Left = port_->Width() - hint_.Groesse.Width - 50;
    hint_.TextColor = st->HintParameter.TextColor;
    hint_.BkColor = st->HintParameter.BkColor;
    hint_.Visible = true;
    // Counts each showing, so a new hint can be told from the previous one even if text and place
    // are equal.
    ++hint_.Generation;
    port_->HintChanged();
}

// Replaces %s by the search text and %% by a single percent sign; other percent signs stay as they
// are. The inserted text is not scanned again, so a search for "%s" appears literally in the
// message.
std::wstring NichtGefundenText(const std::wstring& message, const std::wstring& searchText) {
    std::wstring out;
    for (std::size_t i = 0; i < message.size(); ++i) {
        if (message[i] == L'%' && i + 1 < message.size()) {
            if (message[i + 1] == L's') {
                out += searchText;
                ++i;
                continue;
            }
            if (message[i + 1] == L'%') {
                out += L'%';
                ++i;
                continue;
            }
        }
        out += message[i];
    }
    return out;
}

}  // namespace tx::memo
