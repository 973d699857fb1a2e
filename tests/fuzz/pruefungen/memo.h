/*
 * Plays a script taken from the input bytes against the text control and returns an empty string,
 * or a message for the first rule broken. One byte sets the options, then come the start text and
 * up to 200 steps, each a line, an operation and its arguments. Folds are checked at once against
 * the text before them; line states, undo and redo are checked after the last step, in that order,
 * since each check starts from the state the one before left.
 */
#pragma once
// The text control's model under a sequence of edits, folds and undo steps on any text: the cached
// line-start states always equal a scan from line 0, folding leaves the text (but for the caret's line
// with AutoExpand), undoing every
// step gives back the start text and redoing them the edited text.

#include <algorithm>

#include "fuzz/pruefungen/pruefung.h"
#include "memo/model/makro_memo.h"
#include "memo/model/quell_memo.h"

namespace tx::fuzz {

inline std::string MemoPruefen(std::string_view bytes) {
    using namespace memo;
    Skript s(bytes);
    TQuellMemo m;
    TQuellPascalMemoStyler st;
    MakroStylerEinrichten(st, false);
    m.SetSyntaxStyles(&st);
    m.SetCodeFoldingEnabled(true);
    // One bit per option, so the input picks any combination: 5 = 1 + 4 turns on Tavolex and
    // AutoIndent and leaves the other four off.
    const unsigned art = s.Byte();
    m.Tavolex = art & 1;
    m.AutoExpand = art & 2;
    m.AutoIndent = art & 4;
    m.SetTrimTrailingSpaces(art & 8);
    m.SmartTabs = art & 16;
    m.SelectFullLine = art & 32;
    m.Lines().SetText(AlsText(s.Text()));
    m.UpdateCodeFolding();
    // Drops whatever loading recorded, so that undoing everything stops at the start text and not
    // before it was loaded.
    m.ClearUndo();
    const std::wstring start = m.Lines().GetText();
    static const std::wstring kZeichen = L"ab {}\u2039\u203A\u00B7/()\u201A1\x81\t";
    static const std::wstring kEinfuegen[] = {L"x\r\n  y\tz", L"{q}", L"begin\r\nend", L"\r\n", L"  // c"};
    auto zustaende = [&](const char* wann) -> std::string {
        const int n = m.Lines().Count();
        // Probes the middle and the index one past the last line, 3 and 7 for 7 lines; the latter
        // is the state in which the whole text ends.
        for (int probe : {n / 2, n}) {
            if (probe < 0) continue;
            if (!(m.GetLineStartState(probe) == m.ScanLineStartState(probe)))
                return std::string("line-start state of line ") + std::to_string(probe) + " stale " + wann;
        }
        return {};
    };
    int schritte = 0;
    // Stops adding steps once the undo list holds 90 entries; the comparison with the start text
    // needs every step still in the list.
    for (int k = 0; k < 200 && !s.Ende() && m.GetUndoList().Count() < 90; ++k) {
        const int n = std::max(1, m.Lines().Count());
        const int y = s.Zahl(n);
        const int len = m.Lines().Valid(y) ? static_cast<int>(m.Lines().Get(y).size()) : 0;
        const std::wstring vorher = m.Lines().GetText();
        switch (s.Byte() % 18) {
            // Columns 0 to len + 2, so the caret is also put up to two places behind the line's
            // end.
            case 0: m.SetCaretXY(s.Zahl(len + 3), y); break;
            case 1: m.KeyPress(kZeichen[static_cast<size_t>(s.Zahl(static_cast<int>(kZeichen.size())))]); break;
            case 2: m.KeyPress(13); break;
            case 3: m.KeyDown(vk::Back, 0); break;
            case 4: m.KeyDown(vk::Delete, 0); break;
            case 5: m.DeleteLine(); break;
            case 6: m.InsertText(kEinfuegen[s.Zahl(5)]); break;
            case 7:
                m.SetSelection(s.Zahl(len + 1), y, s.Zahl(4), std::min(n - 1, y + s.Zahl(4)));
                m.KeyPress(L'w');
                break;
            case 8: m.KeyDown(vk::Tab, s.Zahl(2) ? 0 : 1); break;
            case 9: m.KeyDown(vk::Insert, 0); break;
            case 10: m.MoveCaret(s.Zahl(5) - 2, s.Zahl(5) - 2, s.Zahl(2)); break;
            case 11: m.DeleteLines(y, std::min(n - 1, y + s.Zahl(3))); break;
            case 12: m.NewLine(); break;
            case 13: m.Undo(); break;
            case 14: m.Redo(); break;
            // Remainders 15 to 17. Only folds are compared with the text before the step, as the
            // other operations may change it.
            default: {
                switch (s.Zahl(4)) {
                    case 0: m.ToggleExpanded(y); break;
                    case 1: m.CollapseAll(); break;
                    case 2: m.ExpandAll(); break;
                    default: m.UpdateCodeFolding(); break;
                }
                // With AutoExpand a fold trims the caret's line, as an undo step; else it leaves the text.
                if (!m.AutoExpand && m.Lines().GetText() != vorher)
                    return "a fold changed the text:\n" + Zeigen(vorher);
                break;
            }
        }
        ++schritte;
    }
    if (auto f = zustaende("after the edits"); !f.empty()) return f;
    const std::wstring ende = m.Lines().GetText();
    int zurueck = 0;
    // Counts the undo steps for the redo below; the bound ends the loop should CanUndo stay true.
    for (; m.CanUndo() && zurueck <= 200; ++zurueck) m.Undo();
    if (m.Lines().GetText() != start)
        return "undo of every step does not give the start text:\n" + Zeigen(m.Lines().GetText()) + "\n--\n" +
               Zeigen(start);
    if (auto f = zustaende("after undo"); !f.empty()) return f;
    // Redoes only as many steps as were undone here. After three edits and one scripted undo, the
    // edited text holds two edits; going on until CanRedo is false would bring back the third and
    // miss that text.
    for (int i = 0; i < zurueck && m.CanRedo(); ++i) m.Redo();
    if (m.Lines().GetText() != ende)
        return "redo of every step does not give the edited text:\n" + Zeigen(m.Lines().GetText()) + "\n--\n" +
               Zeigen(ende);
    return {};
}

}  // namespace tx::fuzz
