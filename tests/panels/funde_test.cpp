// The macro lines fuzzing found that drifted when read back into their panel and built again, replayed
// through the check of the panels' fuzz target.
#include <gtest/gtest.h>

#include "common/cp1252.h"
#include "editor/befehls_palette.h"
#include "fuzz/pruefungen/panels.h"
#include "panels/web/panel_web.h"
#include "support/funde.h"
#include "support/makrozeilen.h"

namespace tx::panels {

TEST(Funde, PanelZeilenKommenBeimZweitenMalGleichZurueck) {
    const auto funde = test::Funde("panels");
    EXPECT_FALSE(funde.empty());
    for (const auto& [name, bytes] : funde) EXPECT_EQ(fuzz::PanelZeilenPruefen(bytes), "") << name;
}

// Brackets at a value's ends: a "›" at the end without a "‹" in front closes no pair and stays part of
// the value; a value read from inside a pair that a box writes bare (a keyword, a variable) but that
// would not read back as itself bare ("‹ «x»›") is written wrapped again. Every command of the palette
// and of the web module, with such a value in each of its arguments, comes back the same from the
// second read and build.
TEST(Funde, KlammernAmWertKommenGleichZurueck) {
    using test::Kw;
    using test::Lit;
    using test::Var;
    std::vector<std::wstring> befehle;
    for (const editor::PalettenKategorie& k : editor::EntworfenePalette())
        for (const std::wstring& b : k.Buttons) befehle.push_back(b);
    for (const WebSchema& s : WebSchemata()) befehle.push_back(s.Befehl);
    const std::wstring werte[] = {Kw(L"x") + L" \u203A", Var(L"a") + L" \u203A",     L"abc\u203A",         L"5 \u203A",
                                  Kw(L"x") + L"\u203A",  Lit(L" " + Kw(L"x")),       Lit(Kw(L"x") + L" "), Lit(L" 5"),
                                  Lit(L" " + Var(L"a")), Lit(Kw(L"x") + L"\u201A y")};
    for (const std::wstring& befehl : befehle)
        for (const std::wstring& wert : werte)
            for (const size_t anzahl : {1u, 3u, 8u}) {
                const std::wstring zeile = test::Zeile(befehl, std::vector<std::wstring>(anzahl, wert));
                EXPECT_EQ(fuzz::PanelZeilenPruefen(common::Cp1252Encode(zeile)), "") << fuzz::Zeigen(zeile);
            }
}

// The page name box: what it shows of the argument read (a bracket pair or a lone "‹" in front taken
// off as before, a lone "›" at the end kept), and what it writes of that again (a keyword, a variable or
// a number bare as long as it reads back as itself so, else wrapped like any text).
TEST(Funde, SeitennameGelesenUndGeschrieben) {
    TestPanelHost host;
    host.VariablenListe = {test::Var(L"a")};
    const PanelBeschreibung* b = PanelBeschreibungFuer(editor::PanelKlasse(L"Web_Stopp"), L"Web_Stopp");
    ASSERT_NE(b, nullptr);
    const struct {
        std::wstring arg, wert, geschrieben;
    } faelle[] = {
        {L"\u2039abc\u203A", L"abc", L"\u2039abc\u203A"},
        {L"\u2039abc", L"abc", L"\u2039abc\u203A"},
        {L"\u2039\u203A", L"", L"\u2039\u203A"},
        {L"abc\u203A", L"abc\u203A", L"\u2039abc\u203A\u203A"},
        {L"\u00ABx\u00BB \u203A", L"\u00ABx\u00BB \u203A", L"\u2039\u00ABx\u00BB \u203A\u203A"},
        {L"\u203A", L"\u203A", L"\u2039\u203A\u203A"},
        {L"\u00ABx\u00BB", L"\u00ABx\u00BB", L"\u00ABx\u00BB"},
        {test::Var(L"a"), test::Var(L"a"), test::Var(L"a")},
        {L"5", L"5", L"5"},
        {L"\u2039 \u00ABx\u00BB\u203A", L" \u00ABx\u00BB", L"\u2039 \u00ABx\u00BB\u203A"},
        {L"\u2039\u00ABx\u00BB \u203A", L"\u00ABx\u00BB ", L"\u2039\u00ABx\u00BB \u203A"},
        {L"\u2039\u2039\u00ABx\u00BB\u203A", L"\u2039\u00ABx\u00BB", L"\u2039\u2039\u00ABx\u00BB\u203A"},
    };
    for (const auto& f : faelle) {
        const std::wstring zeile = test::Zeile(L"Web_Stopp", {f.arg});
        const PanelState st = LeseZeile(*b, host, zeile);
        EXPECT_EQ(st.Wert(L"cmbxParam_1"), f.wert) << fuzz::Zeigen(zeile);
        EXPECT_EQ(WertSchreiben(*b->Zeile(L"cmbxParam_1"), st, host), f.geschrieben) << fuzz::Zeigen(zeile);
    }
}

}  // namespace tx::panels
