/*
 * Drives one memo through thousands of random keys, insertions and deletions and compares it with
 * slower or earlier answers: cached styler states with a fresh scan, and the text with copies
 * taken before and after the round. Each round goes on from the text the last one left, so damage
 * can build up and show later.
 */
#include <gtest/gtest.h>

#include <random>

#include "memo_test_util.h"

namespace tx::memo {
namespace {

// Random editing in rounds: after each round every cached line-start state equals a scan from
// line 0, undoing the round gives back its starting text and redoing it gives the edited text.
TEST(MemoInvariante, RandomEditsKeepStatesAndUndoExact) {
    // The fixed seed replays the same edits on every run, so the round and line in a failure
    // message can be reproduced.
    std::mt19937 rng(20261212);
    // Gives 0 to n - 1, and 0 when n is 0 or less, which keeps the modulo from dividing by zero.
    auto zufall = [&](int n) { return n <= 0 ? 0 : static_cast<int>(rng() % unsigned(n)); };
    TQuellMemo m;
    TQuellPascalMemoStyler st;
    MakroStylerEinrichten(st, false);
    m.SetSyntaxStyles(&st);
    m.SetCodeFoldingEnabled(true);
    m.AutoExpand = false;
    m.AutoIndent = true;
    m.SetTrimTrailingSpaces(true);
    // The lines with an open brace, a closing brace and an unclosed quote matter most: an edit
    // there can change the state of lines further down.
    const std::wstring vorlage[] = {L"[0000000000]  Var_Wenn_Dann(\u00B7X\u00B7\u201A 1)",
                                    L"[0000000000]  begin",
                                    L"[0000000000]    Pause_Intervall(\u2039a b\u203A)  ",
                                    L"[0000000000]  end",
                                    L"  // note",
                                    L"{ open",
                                    L"close }",
                                    L"\u2039unclosed"};
    std::wstring text;
    for (int i = 0; i < 60; ++i) text += vorlage[i % 8] + L"\n";
    SetzeText(m, text);
    const std::wstring zeichen = L"ab {}\u2039\u203A\u00B7/()\u201A1";
    int edits = 0;
    for (int round = 0; round < 40; ++round) {
        m.ClearUndo();
        const std::wstring start = Text(m);
        // Getting back to the starting text takes every record of the round, so a round ends after
        // 80 steps or once the undo list holds 90 records.
        for (int k = 0; k < 80 && m.GetUndoList().Count() < 90; ++k, ++edits) {
            const int n = m.Lines().Count();
            const int y = zufall(n);
            const int len = static_cast<int>(m.Lines().Get(y).size());
            switch (zufall(10)) {
                case 0: m.SetCaretXY(zufall(len + 1), y); break;
                case 1: m.KeyPress(zeichen[std::size_t(zufall(int(zeichen.size())))]); break;
                case 2: m.KeyPress(13); break;
                case 3: m.KeyDown(vk::Back, 0); break;
                case 4: m.KeyDown(vk::Delete, 0); break;
                case 5: m.DeleteLine(); break;
                case 6: m.InsertText(zufall(2) ? L"x\r\n  y\tz" : L"{q}"); break;
                case 7:
                    // The end column is 0 to 2, and the end may lie on the starting line, so
                    // selections that run backwards occur too.
                    m.SetSelection(zufall(len + 1), y, zufall(3), std::min(n - 1, y + zufall(3)));
                    m.KeyPress(L'w');
                    break;
                case 8: m.KeyDown(vk::Tab, 0); break;
                default: m.KeyDown(vk::Insert, 0); break;
            }
        }
        const std::wstring end = Text(m);
        const int n = m.Lines().Count();
        for (int probe = 0; probe < 12; ++probe) {
            // May also ask for line n, the state behind the last line.
            const int line = zufall(n + 1);
            ASSERT_EQ(m.GetLineStartState(line), m.ScanLineStartState(line)) << "round " << round << " line " << line;
        }
        for (int line = 0; line < n; line += 7)
            ASSERT_EQ(m.GetLineStartState(line), m.ScanLineStartState(line)) << "round " << round << " line " << line;
        while (m.CanUndo()) m.Undo();
        ASSERT_EQ(Text(m), start) << "round " << round;
        while (m.CanRedo()) m.Redo();
        ASSERT_EQ(Text(m), end) << "round " << round;
    }
    // At most 40 x 80 = 3200 steps are possible. More than 2000 shows that the record limit did
    // not cut the rounds so short that little was tested.
    EXPECT_GT(edits, 2000);
}

}  // namespace
}  // namespace tx::memo
