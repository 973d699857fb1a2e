// The version check before a playback: a macro written by a newer program
// version is refused; the version is the line after the first "[Version<]".
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/textdatei.h"
#include "interpreter/kern/prg.h"
#include "shell/basis/nachfrage.h"
#include "shell/basis/makroversion_win.h"
#include "support/testbin.h"

namespace tx::shell {

using namespace tx::common;
using namespace tx::interpreter;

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
    // A refusal tells the user in the message box, with only its OK button.
    std::vector<tx::shell::MeldungsAnfrage> gefragt;
    auto vorher = tx::shell::MeldungsDienstSetzen([&](const tx::shell::MeldungsAnfrage& a) {
        gefragt.push_back(a);
        return tx::shell::MeldungsSchluss{tx::shell::MeldungKnopf::OK, L"", L""};
    });
    for (const auto& f : faelle) {
        const std::wstring pfad = ordner + L"\\m.kx2";
        ASSERT_TRUE(AnsiDateiSchreiben(pfad, f.text));
        gefragt.clear();
        EXPECT_EQ(tx::shell::MakroVersionPruefen(pfad), f.erlaubt) << f.fall;
        // A tag on the last line is a broken file: refused without a message.
        const bool meldung = !f.erlaubt && std::string(f.fall) != "tag as the last line";
        ASSERT_EQ(gefragt.size(), meldung ? 1u : 0u) << f.fall;
        if (!meldung) continue;
        const auto& a = gefragt[0];
        EXPECT_EQ(a.Ueberschrift, L"Falsche Programmversion!");
        EXPECT_EQ(a.Text,
                  L"Das Makro wurde mit einer neueren Version von Tavolex II erstellt.\r\n"
                  L"Bitte aktualisieren Sie Tavolex II, um das Makro zu laden.");
        EXPECT_TRUE(a.MitOK && !a.MitAbbrechen && !a.MitJa && !a.MitNein && !a.MitEingabe) << f.fall;
        EXPECT_EQ(a.Hoehe, 200);
        EXPECT_EQ(a.Breite, 400);
        EXPECT_EQ(a.Oben, -1);
        EXPECT_EQ(a.Links, -1);
    }
    tx::shell::MeldungsDienstSetzen(vorher);
    EXPECT_TRUE(tx::shell::MakroVersionPruefen(ordner + L"\\fehlt.kx2")) << "a missing file is the playback's concern";
}

}  // namespace

}  // namespace tx::shell
