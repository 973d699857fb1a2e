// Lines that run more than once through the loop: what a line keeps from its
// first execution (time code, arguments, the variables they name) must give
// the same results as reading the line afresh on every pass.
#include <gtest/gtest.h>

#include "interpreter/fakehost.h"
#include "interpreter/makrozeile.h"

namespace tx::interpreter {

namespace {

std::wstring Zuweisen(const std::wstring& ziel, const std::wstring& quelle, const wchar_t* zeitcode = L"0000000000") {
    return Zeile(zeitcode, L"Var_Zuweisen(" + ziel + T + quelle + L")");
}
std::wstring Runden(int n) {
    return Z(L"Wiederholungen(\u00ABAnzahl\u00BB" + T + L"\u2039" + std::to_wstring(n) + L"\u203A" + T +
             L"\u00ABleer\u00BB)");
}

class GemerkteZeilen : public ::testing::Test {
protected:
    FakeHost host;
    TMakroDaten daten;
    TMakroThread t{daten};

    void SetUp() override { InstallPlatform(&host); }
    void TearDown() override {
        Prg().Editor.Trennzeichen = trennerVorher;
        InstallPlatform(nullptr);
    }

    void Ausfuehren(const std::vector<std::wstring>& datei) {
        host.Makrodateien[L"m.kx2"] = datei;
        t.Datei = L"m.kx2";
        t.Seam = &host;
        t.Laden();
        t.Schleife();
    }
    std::wstring Wert(const wchar_t* name) { return t.VariablenFeldLesen(name, L"Wert"); }

    const std::wstring trennerVorher = Prg().Editor.Trennzeichen;
};

TEST_F(GemerkteZeilen, VariablenWerdenBeiJedemDurchlaufGelesenUndGeschrieben) {
    // Round 1 copies ·a· as set before the loop, round 2 the value the loop set since.
    Ausfuehren({L"[Variablen<]", L"\u00B7a\u00B7", L"\u00B7b\u00B7", L"\u00B7c\u00B7", L"\u00B7d\u00B7",
                L"[>Variablen]", L"[QuellCode<]", Zuweisen(L"\u00B7a\u00B7", L"\u2039x\u203A"), Runden(2), Z(L"begin"),
                Zuweisen(L"\u00B7B\u00B7", L"\u00B7A\u00B7" + T + L"\u00ABWert\u00BB"),  // names in other letter case
                Zuweisen(L"\u00B7a\u00B7", L"\u2039y\u203A"),
                Zuweisen(L"\u00B7c\u00B7", L"\u00B7unbekannt\u00B7"),  // no variable: the text itself
                Zuweisen(L"\u00B7z\u00B7", L"\u2039q\u203A"),          // undeclared target: nothing
                Zuweisen(L"\u00B7d\u00B7", L"\u00B7c\u00B7" + T + L"\u00ABWert\u00BB"), Z(L"end"), L"[>QuellCode]"});
    const struct {
        const wchar_t* name;
        const wchar_t* wert;
    } faelle[] = {
        {L"\u00B7a\u00B7", L"y"},
        {L"\u00B7b\u00B7", L"y"},
        {L"\u00B7c\u00B7", L"\u00B7unbekannt\u00B7"},
        {L"\u00B7d\u00B7", L"\u00B7unbekannt\u00B7"},
    };
    for (const auto& f : faelle) EXPECT_EQ(Wert(f.name), f.wert) << f.name;
    EXPECT_EQ(t.Variablen.size(), 4u);
}

TEST_F(GemerkteZeilen, EinGeaenderterTrennerGiltAbDemNaechstenDurchlauf) {
    // The separator setting changes while the macro runs (the waits of the lines
    // around the assignment set it): the assignment's line, split into one
    // argument in rounds 1 and 2 (where it keeps that split), splits into two in
    // round 3; the waits of its neighbours happen in every round.
    int warten = 0;
    host.BeiWarten = [&](int64_t) {
        ++warten;
        if (warten == 5) Prg().Editor.Trennzeichen = L";";
        if (warten == 6) Prg().Editor.Trennzeichen = trennerVorher;
    };
    Ausfuehren({L"[Variablen<]", L"\u00B7a\u00B7", L"\u00B7n\u00B7", L"[>Variablen]", L"[QuellCode<]", Runden(3),
                Z(L"begin"), Zuweisen(L"\u00B7n\u00B7", L"\u2039vor\u203A", L"0000000005"),
                Z(L"Var_Zuweisen(\u00B7a\u00B7; \u2039x\u203A)"),
                Zuweisen(L"\u00B7n\u00B7", L"\u2039nach\u203A", L"0000000005"), Z(L"end"), L"[>QuellCode]"});
    EXPECT_EQ(warten, 6);
    EXPECT_EQ(Wert(L"\u00B7a\u00B7"), L"x");
    EXPECT_EQ(Wert(L"\u00B7n\u00B7"), L"nach");
}

TEST_F(GemerkteZeilen, SprungWeitUeberDieBisherErreichtenZeilenHinaus) {
    // The jump lands thousands of lines beyond every line run so far; the lines in between never run.
    std::vector<std::wstring> datei = {L"[Variablen<]",
                                       L"\u00B7a\u00B7",
                                       L"\u00B7b\u00B7",
                                       L"[>Variablen]",
                                       L"[QuellCode<]",
                                       Zuweisen(L"\u00B7a\u00B7", L"\u2039eins\u203A"),
                                       Z(L"WiedergabePosition(\u00ABGeheZu\u00BB" + T + L"\u2039weit\u203A)")};
    for (int i = 0; i < 5000; ++i) datei.push_back(Zuweisen(L"\u00B7a\u00B7", L"\u2039\u00FCbersprungen\u203A"));
    datei.push_back(Z(L"WiedergabePosition(\u00ABSetzen\u00BB" + T + L"\u2039weit\u203A)"));
    datei.push_back(Zuweisen(L"\u00B7b\u00B7", L"\u00B7a\u00B7" + T + L"\u00ABWert\u00BB"));
    datei.push_back(L"[>QuellCode]");
    Ausfuehren(datei);
    EXPECT_EQ(Wert(L"\u00B7a\u00B7"), L"eins");
    EXPECT_EQ(Wert(L"\u00B7b\u00B7"), L"eins");
    EXPECT_EQ(t.Zeile, static_cast<int>(t.Quelltext.size())) << "the loop ran through to the closing line";
    ASSERT_EQ(t.Zeilen.size(), t.Quelltext.size());
    EXPECT_EQ(t.Zeilen.back().Befehl, Befehlssatz::Programm().Finden(L"Abschluss", L"Abschluss"))
        << "the closing line is dispatched as such";
}

}  // namespace

}  // namespace tx::interpreter
