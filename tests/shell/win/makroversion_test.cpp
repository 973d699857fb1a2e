// The version check before a playback: a macro written by a newer program
// version is refused; the version is the line after the first "[Version<]".
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "common/textdatei.h"
#include "interpreter/prg.h"
#include "shell/programm_win.h"
#include "support/testbin.h"

namespace {

TEST(MakroVersion, NewerMacrosAreRefused) {
  const std::wstring ordner = tx::test::TempDir(L"makroversion");
  Prg().ProgrammVersion = L"1.34";
  const struct {
    const char* fall;
    std::wstring text;
    bool erlaubt;
  } faelle[] = {
      {"no tag", L"[QuellCode<]\r\n[0000000000]  begin\r\n[>QuellCode]\r\n", true},
      {"same version", L"[Version<]\r\n1.34\r\n[QuellCode<]\r\n[>QuellCode]\r\n", true},
      {"older", L"[Version<]\r\n1.2\r\n", true},
      {"newer", L"[Version<]\r\n1.35\r\n[QuellCode<]\r\n[>QuellCode]\r\n", false},
      {"tag in any case, lone LF", L"x\n[VERSION<]\n1.40\n", false},
      {"first tag counts", L"[Version<]\r\n1.0\r\n[Version<]\r\n9.9\r\n", true},
      {"tag as the last line", L"[QuellCode<]\r\n[>QuellCode]\r\n[Version<]\r\n", false},
      {"not a number", L"[Version<]\r\nneu\r\n", true},
      {"tag with more on its line", L"[Version<]2.0\r\n", true},
  };
  for (const auto& f : faelle) {
    const std::wstring pfad = ordner + L"\\m.kx2";
    ASSERT_TRUE(AnsiDateiSchreiben(pfad, f.text));
    EXPECT_EQ(tx::shell::MakroVersionPruefen(pfad), f.erlaubt) << f.fall;
  }
  EXPECT_TRUE(tx::shell::MakroVersionPruefen(ordner + L"\\fehlt.kx2")) << "a missing file is the playback's concern";
}

}  // namespace
