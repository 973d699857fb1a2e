// The memo control as the program's windows set it up: the macro editor's and the debugger's memo
// (macro mode, read-only, whole lines, navy gutter, folding, the macro styler) and a memo of the
// web module's element inspector (writable plain text).
#pragma once

#include "memo/model/quell_memo.h"

namespace tx::memo {

// Sets the memo and its styler (MakroStylerEinrichten) as the editor's or the debugger's form
// description has them.
void MakroMemoEinrichten(TQuellCustomMemo& memo, TQuellCustomMemoStyler& styler, bool debugger);

// Sets a memo as the element inspector's memos are: no macro mode, no styler, no drag, no smart tabs
// and no auto indent, Tab typed into the text, writable.
void InspektorMemoEinrichten(TQuellCustomMemo& memo);

}  // namespace tx::memo
