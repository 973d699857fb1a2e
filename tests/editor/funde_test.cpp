// The inputs of the editor's fuzz target (its start inputs and what fuzzing found), replayed through
// its check: line operations never leave a line break inside a line, and undoing them restores the
// macro.
#include <gtest/gtest.h>

#include "fuzz/pruefungen/editor.h"
#include "support/funde.h"

namespace tx::editor {

TEST(Funde, EditorOperationenLassenSichZuruecknehmen) { test::KorpusUndFundePruefen("editor", fuzz::EditorPruefen); }

}  // namespace tx::editor
