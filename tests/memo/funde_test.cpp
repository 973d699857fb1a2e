// The inputs of the text control's fuzz target (its start inputs and what fuzzing found), replayed
// through its check: edits, folds and undo steps keep the line-start states and undo exact.
#include <gtest/gtest.h>

#include "fuzz/pruefungen/memo.h"
#include "support/funde.h"

namespace tx::memo {

TEST(Funde, MemoBleibtBeiBearbeitungUndUndoStimmig) { test::KorpusUndFundePruefen("memo", fuzz::MemoPruefen); }

}  // namespace tx::memo
