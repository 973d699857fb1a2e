// The whole-variable file with window entries loaded one by one from text files: every entry
// keeps its place in the file, whatever line breaks the loaded text brought with it.
#include <windows.h>

#include <gtest/gtest.h>

#include "common/textdatei.h"
#include "interpreter/system/dateiroutinen.h"
#include "interpreter/kern/prg.h"
#include "interpreter/win/makro_umgebung_win.h"
#include "support/makrozeilen.h"
#include "support/testbin.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

using tx::test::Kw;
using tx::test::Lit;
using tx::test::Var;
using tx::test::Zeile;

class VarDateiEintraege : public MakroUmgebung {
protected:
    std::wstring programmOrdner;
    std::wstring ordner;  // where the macro and its files lie

    void SetUp() override {
        programmOrdner = tx::test::TempDir(L"vardatei_eintraege");
        UmgebungAufbauen(programmOrdner);
        ordner = programmOrdner + L"makros\\";
        ASSERT_TRUE(host->VerzeichnisErstellen(ordner));
        ASSERT_TRUE(host->VerzeichnisErstellen(Prg().Dirs.Temp));
    }
    void TearDown() override {
        host->DateiLoeschen(programmOrdner, false);
        UmgebungAbbauen();
    }
    std::wstring Inhalt(const std::wstring& name) { return TextDateiLesen(ordner + name).value_or(L"<keine Datei>"); }
};

// A class name loaded from a file ends with the file's line break, one of two lines even more;
// saved whole and loaded into another variable, the entries after it are still their own.
TEST_F(VarDateiEintraege, AnEntryWithLineBreaksKeepsTheOthersInTheirPlaces) {
    const struct {
        const wchar_t* klasse;   // the text file's content
        const wchar_t* gelesen;  // the class entry after the round trip
    } faelle[] = {
        {L"Notepad", L"Notepad\r\n"},
        {L"Notepad\r\n", L"Notepad\r\n"},
        {L"Erste\r\nZweite\r\n", L"Erste\u00AC\u00A4Zweite\r\n"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(f.klasse)));
        ASSERT_TRUE(AnsiDateiSchreiben(ordner + L"klasse.txt", f.klasse));
        auto datei = [](const wchar_t* aktion, const wchar_t* v, const wchar_t* feld, const wchar_t* name) {
            return Zeile(L"Var_Datei", {Kw(aktion), Var(v), Kw(feld), Lit(name)});
        };
        const int slot = MakroSchreibenUndStarten(
            ordner + L"eintraege.kx2", {Var(L"a"), Var(L"b")},
            {datei(L"Laden", L"a", L"Klasse", L"klasse.txt"), datei(L"Speichern", L"a", L"Alles", L"a.var"),
             datei(L"Laden", L"b", L"Alles", L"a.var"), datei(L"Speichern", L"b", L"Klasse", L"klasse2.txt"),
             datei(L"Speichern", L"b", L"Index", L"index.txt"),
             datei(L"Speichern", L"b", L"FensterGr\u00F6\u00DFe", L"groesse.txt")});
        ASSERT_GE(slot, 0);
        ASSERT_TRUE(Beendet(slot, 20000));
        EXPECT_EQ(Inhalt(L"klasse2.txt"), f.gelesen);
        EXPECT_EQ(Inhalt(L"index.txt"), L"-1\r\n");
        EXPECT_EQ(Inhalt(L"groesse.txt"), L"0\r\n");
    }
}

}  // namespace

}  // namespace tx::interpreter
