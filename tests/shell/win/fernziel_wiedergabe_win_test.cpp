// The remote commands' pause, resume and stop against a macro that really runs in this process.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "common/deutsch.h"
#include "interpreter/kern/prg.h"
#include "interpreter/win/makro_umgebung_win.h"
#include "shell/start/programm_fern_ziel_win.h"
#include "support/makrozeilen.h"
#include "support/testbin.h"

namespace tx::shell {

using namespace tx::interpreter;
using tx::test::Kw;
using tx::test::Lit;
using tx::test::Zeile;

namespace {

class FernWiedergabe : public MakroUmgebung {
protected:
    std::wstring ordner;
    void SetUp() override {
        ordner = tx::test::TempDir(L"fernwiedergabe");
        UmgebungAufbauen(ordner);
    }
    void TearDown() override {
        LaufendeMakrosStoppen();
        UmgebungAbbauen();
    }
};

// A remote command names the macro's file as it was typed. Playback names files without regard to
// letter case, and so do the remote commands: the macro is found however its name is written.
TEST_F(FernWiedergabe, PauseResumeAndStopFindTheMacroWhateverTheLetterCase) {
    const std::wstring pfad = ordner + L"Lange.kx2";
    const int slot = MakroSchreibenUndStarten(pfad, {}, {Zeile(L"Pause_Intervall", {Lit(L"5"), Kw(L"Minuten")})});
    ASSERT_GE(slot, 0);
    TMakroDaten& d = *Prg().Wiedergabe.Slot(slot);
    ProgrammFernZiel ziel;

    ziel.WiedergabePause(common::GrossSchreiben(pfad));
    EXPECT_EQ(d.StatusLesen(), 1) << "the upper-cased name pauses the macro";
    ziel.WiedergabeFortsetzen(common::KleinSchreiben(pfad));
    EXPECT_EQ(d.StatusLesen(), 0) << "the lower-cased name lets it go on";
    ziel.WiedergabeStopp(common::GrossSchreiben(pfad));
    EXPECT_TRUE(Beendet(slot)) << "the upper-cased name stops it";
}

// Another file's name touches nothing.
TEST_F(FernWiedergabe, AnotherFileLeavesTheMacroAlone) {
    const std::wstring pfad = ordner + L"Lange.kx2";
    const int slot = MakroSchreibenUndStarten(pfad, {}, {Zeile(L"Pause_Intervall", {Lit(L"5"), Kw(L"Minuten")})});
    ASSERT_GE(slot, 0);
    ProgrammFernZiel ziel;
    ziel.WiedergabePause(ordner + L"Lange2.kx2");
    EXPECT_EQ(Prg().Wiedergabe.Slot(slot)->StatusLesen(), 0);
    ziel.WiedergabeStopp(ordner + L"Lange2.kx2");
    EXPECT_FALSE(Beendet(slot, 300));
}

}  // namespace
}  // namespace tx::shell
