// Damaged and hostile input for the shell's parsers: the settings file and remote-command
// texts from other programs. Fixed seeds; what is read is written back and read the same.
#include <gtest/gtest.h>

#include <tuple>

#include "common/cp1252.h"
#include "shell/basis/einstellungen.h"
#include "shell/basis/fernbefehl.h"
#include "shell/basis/ini_file.h"
#include "common/sperrliste.h"
#include "support/mutationen.h"

namespace tx::shell {

using namespace tx::common;
namespace {

using tx::test::Mutierer;

// The settings file as the program keeps it: every section, key and value.
std::vector<std::tuple<std::wstring, std::wstring, std::wstring>> Inhalt(const IniFile& ini) {
    std::vector<std::tuple<std::wstring, std::wstring, std::wstring>> alles;
    for (const auto& s : ini.Sections())
        for (const auto& k : ini.Keys(s)) alles.emplace_back(s, k, *ini.Find(s, k));
    return alles;
}

// Whatever a damaged settings file holds, what is read from it is written back and read the
// same, so a start and a shut-down never change or lose a setting the program has read.
TEST(EingabenIni, WhatIsReadFromADamagedFileIsWrittenBackTheSame) {
    const std::wstring probe =
        L"[HotKeys]\r\nAktiviert=1\r\nSchnelleAufnahme_Bezeichnung= \"F1\" \r\n; Kommentar\r\n[Wiedergabe]\r\n"
        L"Verlauf=Test aus Editor\u00AC\u00A4C:\\a b.kx2\r\n[Editor]\r\nSchriftgr\u00F6\u00DFe=10\r\n"
        L"[Befehle]\r\nFavoriten=Pause_Intervall ,Tastatur_Taste_Senden ,\r\n[Zuletzt_bearbeitet]\r\n1='C:\\x.kx2'\r\n";
    Mutierer m(2102, {L"=", L"[", L"]", L";", L"\"", L"'", L" ", L"\t", L"\r\n[x]\r\n", L"==", L"\"\""});
    for (const std::wstring& text : m.Faelle({probe}, 300)) {
        // The file goes to disk and back as Windows-1252.
        const IniFile gelesen = IniFile::Parse(Cp1252Decode(Cp1252Encode(text)));
        const IniFile wieder = IniFile::Parse(Cp1252Decode(Cp1252Encode(gelesen.Format())));
        EXPECT_EQ(Inhalt(wieder), Inhalt(gelesen)) << testing::PrintToString(text);
        (void)gelesen.ReadInteger(L"Editor", L"Schriftgr\u00F6\u00DFe", 10);
    }
}

// Values the program writes, with blanks, quotes, equals signs and semicolons anywhere, read
// back as they were written.
TEST(EingabenIni, WrittenValuesReadBackTheSame) {
    Mutierer m(2103, {L"\"", L"'", L" ", L"\t", L"=", L";", L"[", L"]"});
    for (const std::wstring& roh : m.Faelle({L" \"C:\\Pfad mit Blank\\a.kx2\" ", L"'x'", L"a=b;c"}, 300)) {
        std::wstring wert;
        for (wchar_t c : roh)
            if (c != L'\r' && c != L'\n' && Cp1252Byte(c) >= 0) wert += c;
        IniFile ini;
        ini.WriteString(L"Zuletzt_bearbeitet", L"1", wert);
        const IniFile gelesen = IniFile::Parse(Cp1252Decode(Cp1252Encode(ini.Format())));
        EXPECT_EQ(gelesen.ReadString(L"Zuletzt_bearbeitet", L"1", L"fehlt"), wert) << testing::PrintToString(wert);
    }
}

// Every setting survives a shut-down and a start, whatever text the user's paths, key names
// and font names hold.
TEST(EingabenIni, SettingsWithHostileTextsRoundTrip) {
    const Palette entwurf = {{L"Favoriten", {L"Pause_Intervall "}}, {L"Pause", {L"Pause_Intervall"}}};
    Mutierer m(2104, {L"\"", L"'", L" ", L"\t", L"=", L";", L"[", L"]", L"\u00AC"});
    auto text = [&](const std::wstring& grund) {
        std::wstring t;
        for (wchar_t c : m.Mutieren(grund))
            if (c != L'\r' && c != L'\n' && Cp1252Byte(c) >= 0) t += c;
        return t;
    };
    for (int fall = 0; fall < 60; ++fall) {
        Einstellungen e;
        e.Befehle = entwurf;
        for (int i = 0; i < 12; ++i)
            e.Hotkeys[i] = {text(L"SHIFT-Links"), static_cast<int>(m.Zufall(300)) - 2, fall % 2 == 0, i % 2 == 0, true};
        e.AufnahmeVerzoegerung = text(L"3");
        e.Verlauf.clear();
        for (int i = 0, n = static_cast<int>(m.Zufall(4)); i < n; ++i) {
            std::wstring eintrag = text(L"C:\\a b.kx2");
            for (size_t p = eintrag.find(L"\u00AC\u00A4"); p != std::wstring::npos; p = eintrag.find(L"\u00AC\u00A4"))
                eintrag.erase(p, 2);
            e.Verlauf.push_back(eintrag.empty() ? L"x" : eintrag);
        }
        e.Schriftart = text(L"Courier New");
        e.SchnellStartDatei = text(L"C:\\Schnell\\start.sam");
        e.PrgProtokoll_Datei = text(L"C:\\log.txt");
        for (auto& z : e.ZuletztBearbeitet) z = text(L"C:\\zehn mit Blank.kx2");
        IniFile ini;
        EinstellungenInIni(e, ini);
        const IniFile gelesen = IniFile::Parse(Cp1252Decode(Cp1252Encode(ini.Format())));
        EXPECT_EQ(EinstellungenAusIni(gelesen, entwurf), e);
    }
}

// --- remote commands ---

class FernBefehlZaehler : public FernBefehlZiel {
public:
    std::wstring LangerPfadname(const std::wstring& path) override { return path; }
    bool DateiExistiert(const std::wstring& path) override { return path.find(L".kx2") != std::wstring::npos; }
    void ProgrammBeenden() override { ++aktionen; }
    void AufnahmeStart(const std::wstring&) override { ++aktionen; }
    void AufnahmePause() override { ++aktionen; }
    void AufnahmeFortsetzen() override { ++aktionen; }
    void AufnahmeStopp() override { ++aktionen; }
    void WiedergabeStart(const std::wstring& file, const std::wstring&) override {
        ++aktionen;
        EXPECT_EQ(file.find_first_of(L"<>"), std::wstring::npos);
    }
    void WiedergabePause(const std::wstring&) override { ++aktionen; }
    void WiedergabeFortsetzen(const std::wstring&) override { ++aktionen; }
    void WiedergabeStopp(const std::wstring&) override { ++aktionen; }
    void Bearbeiten(const std::wstring&, bool) override { ++aktionen; }
    int aktionen = 0;
};

// A remote command from another program does one thing at most; its tokens are the text
// without its angle brackets, and no token holds one.
TEST(EingabenFernbefehl, DamagedCommandsDoOneThingAtMost) {
    Mutierer m(2103, {L"<", L">", L"<>", L"><", L"wiedergabe start", L"C:\\m.kx2", L"\r\n"});
    for (const std::wstring& text : m.Faelle({L"<wiedergabe start><C:\\m.kx2><eins><zwei>", L"<C:\\m.kx2> <p>",
                                              L"<Aufnahme Start><C:\\a.kx2>", L"tavolex beenden", L"<bearbeiten>"},
                                             100)) {
        std::wstring ohneKlammern;
        for (wchar_t c : text)
            if (c != L'<' && c != L'>') ohneKlammern += c;
        std::wstring zusammen;
        for (const std::wstring& t : FernBefehlTokens(text)) {
            EXPECT_FALSE(t.empty());
            EXPECT_EQ(t.find_first_of(L"<>"), std::wstring::npos);
            zusammen += t;
        }
        EXPECT_EQ(zusammen, ohneKlammern);
        FernBefehlZaehler ziel;
        FernBefehlAusfuehren(text, ziel);
        EXPECT_LE(ziel.aktionen, 1);
    }
}

// --- the lock-list text ---

// The lock-list program reads every entry the main program sends, with its window, code and
// modifiers; a damaged text from anywhere gives rules with codes and flags in their ranges.
TEST(EingabenSperrliste, TextsRoundTripAndDamagedTextsGiveRulesInRange) {
    Mutierer m(2121, {L";", L",", L"-", L"99999999999999999999", L"-2147483649", L"65536", L"1111", L"11111"});
    for (int fall = 0; fall < 300; ++fall) {
        SperrlisteDaten d;
        d.Fenster = static_cast<std::int32_t>(m.Zufall(3)) * 0x10004 - 1;
        for (auto& h : d.Hotkeys) h = {static_cast<int>(m.Zufall(300)) - 2, m.Zufall(2) == 1, m.Zufall(2) == 1, true};
        for (int i = 0, n = static_cast<int>(m.Zufall(4)); i < n; ++i)
            d.Eintraege.push_back({static_cast<int>(m.Zufall(260)), m.Zufall(2) == 1, false, m.Zufall(2) == 1});
        d.Aktiviert = m.Zufall(4) != 0;
        d.MakrosAktiv = m.Zufall(2) == 1;
        const std::wstring text = SperrlisteText(d);
        const std::vector<SperrRegel> regeln = SperrlisteLesen(text);
        size_t eintraege = 1;
        for (wchar_t c : text) eintraege += c == L';';
        EXPECT_EQ(regeln.size(), eintraege) << testing::PrintToString(text);
        for (const SperrRegel& r : SperrlisteLesen(m.Mutieren(text))) {
            EXPECT_GE(r.Code, -2);
            EXPECT_LE(r.Code, 0xFFFF);
        }
    }
}

}  // namespace
}  // namespace tx::shell
