/*
 * Checks remote-command texts in two stages: FernBefehlZerlegen splits a text into command word,
 * file and parameters, and FernBefehlAusfuehren turns a text into a call on a FernBefehlZiel.
 * Aufzeichnung plays that target, logs each action as one line and answers questions about paths
 * from prepared data, without the disk.
 */
#include "shell/basis/fernbefehl.h"

#include <gtest/gtest.h>

#include <set>

namespace tx::shell {

namespace {

TEST(FernBefehlZerlegen, TokensCommandWordFileAndParameters) {
    // A path in first place is both the command word, in lower case, and the file, in its own
    // spelling. After a command word the next token is the file, and further ones are joined with
    // line breaks. Text between brackets counts too: the blank in "> <" becomes the file and
    // pushes the path into the parameters.
    struct Case {
        const wchar_t* text;
        const wchar_t* wort;
        const wchar_t* datei;
        const wchar_t* parameter;
    } cases[] = {
        {L"", L"", L"", L""},
        {L"<><>", L"", L"", L""},
        {L"C:\\a.kx2", L"c:\\a.kx2", L"C:\\a.kx2", L""},
        {L"<C:\\a.kx2><eins>", L"c:\\a.kx2", L"C:\\a.kx2", L"eins"},
        {L"<Wiedergabe Start><C:\\a.kx2><eins><zwei>", L"wiedergabe start", L"C:\\a.kx2", L"eins\r\nzwei"},
        {L"<wiedergabe start> <C:\\a.kx2>", L"wiedergabe start", L" ", L"C:\\a.kx2"},
        {L"<Bearbeiten>", L"bearbeiten", L"Bearbeiten", L""},
        {L"<AUFNAHME START><D:\\\u00DCbung.kx2>", L"aufnahme start", L"D:\\\u00DCbung.kx2", L""},
    };
    for (const auto& c : cases) {
        auto t = FernBefehlZerlegen(c.text);
        EXPECT_EQ(t.Befehlswort, c.wort) << c.text;
        EXPECT_EQ(t.Datei, c.datei) << c.text;
        EXPECT_EQ(t.Parameter, c.parameter) << c.text;
    }
}

struct Aufzeichnung : FernBefehlZiel {
    std::set<std::wstring> dateien;  // existing files, lower case as the file system ignores case
    std::vector<std::wstring> log;
    // The L(...) marks in the log which paths went through this call; the empty path of a lone
    // "aufnahme start" arrives without it.
    std::wstring LangerPfadname(const std::wstring& p) override { return L"L(" + p + L")"; }
    bool DateiExistiert(const std::wstring& p) override {
        std::wstring lower = p;
        for (auto& c : lower) c = static_cast<wchar_t>(towlower(c));
        return dateien.count(lower) > 0;
    }
    void ProgrammBeenden() override { log.push_back(L"beenden"); }
    void AufnahmeStart(const std::wstring& f) override { log.push_back(L"aufnahme start " + f); }
    void AufnahmePause() override { log.push_back(L"aufnahme pause"); }
    void AufnahmeFortsetzen() override { log.push_back(L"aufnahme fortsetzen"); }
    void AufnahmeStopp() override { log.push_back(L"aufnahme stopp"); }
    void WiedergabeStart(const std::wstring& f, const std::wstring& p) override {
        log.push_back(L"start " + f + L" [" + p + L"]");
    }
    void WiedergabePause(const std::wstring& f) override { log.push_back(L"pause " + f); }
    void WiedergabeFortsetzen(const std::wstring& f) override { log.push_back(L"fortsetzen " + f); }
    void WiedergabeStopp(const std::wstring& f) override { log.push_back(L"stopp " + f); }
    void Bearbeiten(const std::wstring& f, bool exists) override {
        log.push_back(L"bearbeiten " + f + (exists ? L" da" : L" fehlt"));
    }
};

TEST(FernBefehlAusfuehren, EachWordReachesItsAction) {
    // A bare path starts only if it exists, and arrives in lower case because it is taken from the
    // command word. "wiedergabe start" keeps the spelling and runs although x.kx2 is not in
    // dateien. "bearbeiten" reports "fehlt" even for Da.kx2, since the path wrapped in L(...) is
    // not in dateien.
    struct Case {
        const wchar_t* text;
        const wchar_t* action;  // empty: nothing happens
    } cases[] = {
        {L"", L""},
        {L"<Tavolex Beenden>", L"beenden"},
        {L"<tavolex  beenden>", L""},
        {L"<aufnahme start><C:\\neu.kx2>", L"aufnahme start L(C:\\neu.kx2)"},
        {L"<aufnahme start>", L"aufnahme start "},
        {L"<aufnahme pause>", L"aufnahme pause"},
        {L"<aufnahme fortsetzen>", L"aufnahme fortsetzen"},
        {L"<aufnahme stopp>", L"aufnahme stopp"},
        {L"<C:\\Makros\\Da.kx2><p1>", L"start L(c:\\makros\\da.kx2) [p1]"},
        {L"C:\\Makros\\Da.kx2", L"start L(c:\\makros\\da.kx2) []"},
        {L"<C:\\Makros\\Fehlt.kx2>", L""},
        {L"<wiedergabe start><C:\\x.kx2><a><b>", L"start L(C:\\x.kx2) [a\r\nb]"},
        {L"<wiedergabe pause><C:\\x.kx2>", L"pause L(C:\\x.kx2)"},
        {L"<wiedergabe fortsetzen><C:\\x.kx2>", L"fortsetzen L(C:\\x.kx2)"},
        {L"<wiedergabe stopp><C:\\x.kx2>", L"stopp L(C:\\x.kx2)"},
        {L"<bearbeiten><C:\\Makros\\Da.kx2>", L"bearbeiten L(C:\\Makros\\Da.kx2) fehlt"},
        {L"<bearbeiten>", L"bearbeiten L(bearbeiten) fehlt"},
        {L"<irgendwas><C:\\x.kx2>", L""},
    };
    for (const auto& c : cases) {
        Aufzeichnung z;
        z.dateien = {L"c:\\makros\\da.kx2"};
        FernBefehlAusfuehren(c.text, z);
        // The whole log is compared, so a second action after the right one fails as well.
        if (*c.action)
            EXPECT_EQ(z.log, std::vector<std::wstring>{c.action}) << c.text;
        else
            EXPECT_TRUE(z.log.empty()) << c.text;
    }
}

}  // namespace
}  // namespace tx::shell
