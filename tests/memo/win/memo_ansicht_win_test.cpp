// Shows the three memos with macro text for a while, to be looked at (run by hand with
// --gtest_also_run_disabled_tests and a screenshot).
#include "drei_memos.h"
#include "memo/quell_memo_find_dialog_win.h"

namespace tx::memo {
namespace {

TEST_F(DreiMemos, DISABLED_Ansicht) {
    // The characters from U+007F to U+009D are line states rather than text; the Pixel tests check
    // the colours of U+007F, U+008D, U+008F, U+0090 and U+009D.
    std::vector<std::wstring> z = {kT + L"Var_Wenn_Dann(\u00B7Zahl\u00B7\u201A 150\u201A \u00ABGleich\u00BB)",
                                   kT + L"begin",
                                   kT + L"  Var_Zuweisen(\u00B7Text\u00B7\u201A \u2039Hallo Welt\u203A)",
                                   kT + L"  Pause_Intervall(500\u201A \u00ABms\u00BB)\u007F",
                                   kT + L"end",
                                   kT + L"Tastatur_Text_Senden(\u2039abc\u203A\u201A \u00ABNein\u00BB)\u0090",
                                   L"  Kommentar\u008F",
                                   kT + L"Maus_Position_Setzen(100\u201A 200)\u008D",
                                   kT + L"WiedergabeBlock\u0081(1)\u009D",
                                   kT + L"begin",
                                   kT + L"  Web_\u00D6ffnen(\u2039www.example.de\u203A)",
                                   kT + L"end"};
    // With the twelve lines above this makes 52, so that there is something to scroll.
    for (int i = 0; i < 40; ++i) z.push_back(kT + L"Pause_Intervall(" + std::to_wstring(i) + L"\u201A \u00ABms\u00BB)");
    Zeilen(editor, z);
    Zeilen(debugger, z);
    Zeilen(inspektor, {L"Das Element:", L"  X:   12", L"  Titel:   \u00C4rger mit \u00DF", L"www.example.de"});
    editor.SetBreakPoint(3, true);
    editor.SetLineModified(2, true);
    editor.SetLineSaved(5, true);
    editor.MarkerList.Markers.AddMarker(6, -1, L"Marker");
    editor.SetCaretXY(0, 4);
    // Folds the block under the first line, so the debugger shows a collapsed region while the
    // editor shows the same one open.
    debugger.SetExpanded(0, false);
    debugger.SetCaretXY(0, 6);
    debugger.SetSelection(0, 7, 3, 8);
    editor.SetReadOnly(false);
    editorStyler.HintParameter.Parameters = {L"Pause_Intervall(Intervall\u201A Einheit);"};
    editor.SetCaretXY(static_cast<int>(kT.size()) + 21, 13);
    TQuellMemoFindDialog fd;
    fd.QuellMemo = &debugger;
    fd.SetFindText(L"end");
    fd.Execute();
    editor.SetFocus();
    editor.ShowHintParameter();
    // Messages are handled during the wait, so the windows go on painting and answering input.
    Pumpen(15000);
}

}  // namespace
}  // namespace tx::memo
