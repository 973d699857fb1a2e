/*
 * Sends the settings record to its other forms and back: ini text, the global TPrg state and the
 * palette of command buttons. The main path is EinstellungenInIni, Format, Parse and
 * EinstellungenAusIni, and the result is compared with the starting record. Reading takes kEntwurf
 * as the design palette, so the palettes expected after a read are a merge of file and design. One
 * test measures running time instead, and a few pin exact texts, captions and colours.
 */
#include "shell/basis/einstellungen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "interpreter/kern/prg.h"
#include "support/laufzeit.h"

namespace tx::shell {

using namespace tx::interpreter;
namespace {

// The blanks before the closing quotes belong to the texts: "Pause_Intervall " in Favoriten and
// "Pause_Intervall" in Pause are different strings, and the tests compare them exactly. Addons has
// no buttons, which covers a category whose value is empty.
const Palette kEntwurf = {
    {L"Favoriten", {L"Pause_Intervall ", L"Tastatur_Taste_Senden "}},
    {L"Pause", {L"Pause_Intervall", L"Pause_Tastatur", L"Pause_Maus"}},
    {L"Addons", {}},
};

TEST(Einstellungen, MissingFileGivesTheDefaults) {
    const auto e = EinstellungenAusIni(IniFile{}, kEntwurf);
    // With nothing in the file, only the palette differs from a default-constructed record,
    // because it is filled from the design.
    EXPECT_EQ(e, [] {
        Einstellungen d;
        d.Befehle = kEntwurf;
        return d;
    }());
    // These pin the default values themselves; the comparison above would still hold if a default
    // in Einstellungen were changed.
    EXPECT_EQ(e.Hotkeys[8].Code, -2);
    EXPECT_EQ(e.Verlauf, std::vector<std::wstring>{L"Test aus Editor"});
    EXPECT_EQ(e.Schriftgroesse, 10);
    EXPECT_TRUE(e.HinweiseWiedergabe);
}

TEST(Einstellungen, RoundTripKeepsEveryValue) {
    Einstellungen e;
    e.Befehle = kEntwurf;
    e.HotkeysAktiviert = false;
    // The three divisors give the flags different patterns, so two swapped flags are noticed: i =
    // 2 sets only the first, i = 3 only the second, i = 5 only the third. The codes run from 112
    // to 123 without a repeat.
    for (int i = 0; i < 12; ++i)
        e.Hotkeys[i] = {L"F" + std::to_wstring(i + 1), 112 + i, i % 2 == 0, i % 3 == 0, i % 5 == 0};
    e.RecMausNurMitTaste = true;
    e.AufnahmeWaehrendWiedergabe = true;
    e.AufnahmeVerzoegerung = L"3";
    e.Verlauf = {L"Test aus Editor", L"C:\\M\u00FCll\\a b.kx2", L"D:\\x.kx2"};
    e.Schriftart = L"Lucida Console";
    e.Schriftgroesse = 14;
    e.BefehlsnamenFett = false;
    e.HinweiseWiedergabe = false;
    e.DebugModus = true;
    e.SchnellStartDatei = L"C:\\Schnell\\start.sam";
    e.PrgProtokoll_Datei = L"C:\\log.txt";
    e.PrgProtokoll_DirektSchreiben = true;
    e.PrgProtokoll_Aktiviert = true;
    e.ZuletztBearbeitet[0] = L"C:\\eins.kx2";
    e.ZuletztBearbeitet[9] = L"C:\\zehn mit Blank.kx2";

    IniFile ini;
    EinstellungenInIni(e, ini);
    EXPECT_EQ(EinstellungenAusIni(IniFile::Parse(ini.Format()), kEntwurf), e);
}

// The playback history keeps its items, empty ones too, through a shut-down and two starts; a
// file whose text ends with a line break (as a list's text does) reads the same as one without.
TEST(Einstellungen, PlaybackHistoryKeepsEmptyItems) {
    using Liste = std::vector<std::wstring>;
    // Z ends an item rather than standing between two, but a last item without it counts too. So
    // "a" + Z is one item, a second Z adds an empty one, Z alone is one empty item and an empty
    // value is no item at all.
    const std::wstring Z = L"\u00AC\u00A4";
    const struct {
        std::wstring wert;
        Liste verlauf;
    } faelle[] = {
        {L"a" + Z + Z, {L"a", L""}},
        {L"a" + Z, {L"a"}},
        {L"a", {L"a"}},
        {L"a" + Z + L"b", {L"a", L"b"}},
        {L"a" + Z + Z + L"b", {L"a", L"", L"b"}},
        {Z, {L""}},
        {Z + Z + Z, {L"", L"", L""}},
        {L"", {}},
    };
    for (const auto& f : faelle) {
        const auto e = EinstellungenAusIni(IniFile::Parse(L"[Wiedergabe]\r\nVerlauf=" + f.wert + L"\r\n"), kEntwurf);
        EXPECT_EQ(e.Verlauf, f.verlauf) << testing::PrintToString(f.wert);
        IniFile ini;
        EinstellungenInIni(e, ini);
        const auto wieder = EinstellungenAusIni(IniFile::Parse(ini.Format()), kEntwurf);
        EXPECT_EQ(wieder.Verlauf, f.verlauf) << testing::PrintToString(f.wert);
        IniFile nochmal;
        EinstellungenInIni(wieder, nochmal);
        // The first save may differ from f.wert, since "a" and "a" + Z read the same. The text is
        // therefore compared only between the first and the second save, which must agree.
        EXPECT_EQ(nochmal.ReadString(L"Wiedergabe", L"Verlauf", L"?"), ini.ReadString(L"Wiedergabe", L"Verlauf", L"?"))
            << testing::PrintToString(f.wert);
    }
}

TEST(Einstellungen, GlobalStatePartGoesThereAndBack) {
    Einstellungen e;
    e.Hotkeys[8] = {L"F9", 120, true, false, true};
    e.HotkeysAktiviert = false;
    e.Verlauf = {L"Test aus Editor", L"C:\\a.kx2"};
    e.DebugModus = true;
    e.PrgProtokoll_Aktiviert = true;
    e.HinweiseFehlerImmer = false;
    e.AufnahmeWaehrendWiedergabe = true;
    TPrg prg;
    EinstellungenNachPrg(e, prg);
    EXPECT_EQ(prg.HotKeys[HK_WiedergabeStoppen].Code, 120);
    EXPECT_EQ(prg.HotKeys[HK_WiedergabeStoppen].Alt, 1);
    EXPECT_TRUE(prg.Wiedergabe.DebugModus);
    Einstellungen zurueck;
    // The palette is copied by hand, so the final comparison says nothing about it. The other
    // fields of zurueck start at their defaults: a value changed in e above that fails to come
    // back through prg makes the comparison fail.
    zurueck.Befehle = e.Befehle;
    EinstellungenAusPrg(prg, zurueck);
    EXPECT_EQ(zurueck, e);
}

TEST(Einstellungen, KeySpellingsAndSectionOrderOfANewFile) {
    Einstellungen e;
    e.Befehle = kEntwurf;
    IniFile ini;
    EinstellungenInIni(e, ini);
    // The ini starts empty, so this is the order in which EinstellungenInIni creates the sections.
    EXPECT_EQ(ini.Sections(),
              (std::vector<std::wstring>{L"HotKeys", L"Aufnahme", L"Wiedergabe", L"Editor", L"Befehle",
                                         L"Einstellungen", L"SchnellStart", L"Protokolle", L"Zuletzt_bearbeitet"}));
    const std::wstring text = ini.Format();
    // The search is case-sensitive, so the capital W in HinWeiseWiedergabe counts. The last piece
    // requires key 10 at the start of a line with nothing after the equals sign.
    for (const wchar_t* key : {L"AufnahmeVerz\u00F6gerung=0", L"Schriftgr\u00F6\u00DFe=10", L"HinWeiseWiedergabe=1",
                               L"SchnelleAufnahme_Bezeichnung=", L"SchnellStart_Code=-2", L"Wiedergabe_Stoppen_Alt=0",
                               L"Verlauf=Test aus Editor", L"\r\n10=\r\n"})
        EXPECT_NE(text.find(key), std::wstring::npos) << key;
    // Each button is followed by a comma, the last one too, and a blank at the end of a button
    // stays in front of its comma. A category without buttons is still written, as a bare key.
    EXPECT_NE(text.find(L"[Befehle]\r\nFavoriten=Pause_Intervall ,Tastatur_Taste_Senden ,\r\n"
                        L"Pause=Pause_Intervall,Pause_Tastatur,Pause_Maus,\r\nAddons=\r\n"),
              std::wstring::npos);
}

// The file is read at every start and every save, and keys the program does not know are kept: however
// many keys or sections it holds, reading and writing take time in proportion to its length. Eight times
// the keys take about eight times as long (compared with each earlier key, it was 64 times); the bound
// in milliseconds allows for this build's sanitizers and a busy machine (compared with each earlier key,
// 20,000 keys took minutes).
TEST(Einstellungen, VieleSchluesselOderAbschnitteLesenUndSchreibenLinear) {
    struct Datei {
        std::wstring text, erste, letzte;  // the file, and its first and last key line as written back
    };
    // Three ways to grow a file: many unknown keys in one known section, many unknown sections,
    // and many palette categories. Numbering starts at 0, so for 2,500 the last key is
    // Schluessel2499.
    auto dateien = [](int anzahl) {
        const std::wstring l = std::to_wstring(anzahl - 1);
        std::vector<Datei> d = {
            {L"[Einstellungen]\r\n", L"Schluessel0=Wert\r\n", L"Schluessel" + l + L"=Wert\r\n"},
            {L"", L"[Abschnitt0]\r\nk=0\r\n", L"[Abschnitt" + l + L"]\r\nk=" + l + L"\r\n"},
            {L"[Befehle]\r\n", L"Kategorie0=Pause_Intervall,\r\n", L"Kategorie" + l + L"=Pause_Intervall,\r\n"}};
        for (int i = 0; i < anzahl; ++i) {
            const std::wstring n = std::to_wstring(i);
            d[0].text += L"Schluessel" + n + L"=Wert\r\n";
            d[1].text += L"[Abschnitt" + n + L"]\r\nk=" + n + L"\r\n";
            d[2].text += L"Kategorie" + n + L"=Pause_Intervall,\r\n";
        }
        return d;
    };
    // Read as the program reads it, then written back as it saves.
    auto lesenUndSchreiben = [](const Datei& d) {
        std::wstring geschrieben;
        const long long ms = test::KuerzesteRechenzeitMs([&] {
            const Einstellungen e = EinstellungenAusIni(IniFile::Parse(d.text), kEntwurf);
            // Parsed a second time because Einstellungen has no place for unknown keys; they
            // survive only in the IniFile that the settings are written into. Both parses count
            // towards the measured time.
            IniFile ini = IniFile::Parse(d.text);
            EinstellungenInIni(e, ini);
            geschrieben = ini.Format();
        });
        EXPECT_NE(geschrieben.find(d.erste), std::wstring::npos) << "kept";
        EXPECT_NE(geschrieben.find(d.letzte), std::wstring::npos) << "kept";
        return ms;
    };
    const std::vector<Datei> klein = dateien(2500), gross = dateien(20000);
    for (size_t i = 0; i < gross.size(); ++i) {
        // Below 50 ms the smaller file's time says more about the machine than about the reading.
        const long long a = std::max(lesenUndSchreiben(klein[i]), 50LL), b = lesenUndSchreiben(gross[i]);
        // Linear growth gives about 8 * a, so 24 leaves a factor of three for noise and still
        // fails at 64. With a raised to 50 ms, the larger file must stay under 1,200 ms.
        EXPECT_LT(b, 24 * a) << gross[i].erste << a << " ms for 2,500, " << b << " ms for 20,000";
        // This limit is the tighter one only from a = 417 ms on, as 24 * 416 is 9,984.
        EXPECT_LT(b, 10000) << gross[i].erste;
    }
}

TEST(Einstellungen, RecentItemsCaptionAndPath) {
    // The path may hold blanks itself, so only the number in front and the one blank after it are
    // taken off again. An empty slot gives an empty caption, without a number.
    EXPECT_EQ(ZuletztCaption(10, L"C:\\a b.kx2"), L"&10 C:\\a b.kx2");
    EXPECT_EQ(ZuletztPfad(L"&10 C:\\a b.kx2"), L"C:\\a b.kx2");
    EXPECT_EQ(ZuletztCaption(1, L""), L"");
    EXPECT_EQ(ZuletztPfad(L""), L"");
}

// A comma closes a button, so "," is one empty button and "a,b," is two, not three. Text after the
// last comma still counts as a button.
TEST(Palette, ButtonCaptionsFromAValue) {
    struct Case {
        const wchar_t* value;
        std::vector<std::wstring> buttons;
    } cases[] = {
        {L"", {}},
        {L"a,b,", {L"a", L"b"}},
        {L"a,,b,", {L"a", L"", L"b"}},
        {L"a,b", {L"a", L"b"}},
        {L",", {L""}},
        {L"Pause_Intervall ,", {L"Pause_Intervall "}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ButtonsAusWert(c.value), c.buttons) << c.value;
        // Lists are compared rather than texts, because "a,b" and "a,b," give the same list.
        EXPECT_EQ(ButtonsAusWert(WertAusButtons(c.buttons)), c.buttons) << c.value;
    }
}

TEST(Palette, FileOrderFirstThenWhatTheDesignAdds) {
    auto ini = IniFile::Parse(
        L"[Befehle]\r\n"
        L"pause=Pause_Maus,Eigener,\r\n"
        L"Favoriten=Tastatur_Taste_Senden ,\r\n"
        L"Alt=x,\r\n");
    const auto e = EinstellungenAusIni(ini, kEntwurf);
    // The file's "pause" is matched with the design's "Pause" regardless of case and keeps its own
    // spelling. Its buttons come first, then the design's missing ones in design order; Pause_Maus
    // is already there and is not repeated. Alt is unknown to the design and stays, while Addons
    // is missing from the file and goes to the end.
    const Palette expected = {
        {L"pause", {L"Pause_Maus", L"Eigener", L"Pause_Intervall", L"Pause_Tastatur"}},
        {L"Favoriten", {L"Tastatur_Taste_Senden ", L"Pause_Intervall "}},
        {L"Alt", {L"x"}},
        {L"Addons", {}},
    };
    EXPECT_EQ(e.Befehle, expected);
}

// Each round feeds the palette it read into the next save, so a button wrongly read from "Addons="
// or after a closing comma would still be there at the end.
TEST(Palette, StartingAgainAddsNoEmptyButtons) {
    Palette p = kEntwurf;
    for (int start = 0; start < 3; ++start) {
        Einstellungen e;
        e.Befehle = p;
        IniFile ini;
        EinstellungenInIni(e, ini);
        p = EinstellungenAusIni(IniFile::Parse(ini.Format()), kEntwurf).Befehle;
    }
    EXPECT_EQ(p, kEntwurf);
}

TEST(Palette, MissingCategoryComesBackWithItsDesignAndColours) {
    const auto e = EinstellungenAusIni(IniFile::Parse(L"[Befehle]\r\nFavoriten=\r\n"), kEntwurf);
    // The checks below index the second category, so a wrong size must stop the test here.
    ASSERT_EQ(e.Befehle.size(), 3u);
    EXPECT_EQ(e.Befehle[1].Caption, L"Pause");
    EXPECT_EQ(e.Befehle[1].Buttons, kEntwurf[1].Buttons);
    // The colours are looked up by caption alone, so a category that comes back from the design
    // needs nothing more than its name to get them.
    EXPECT_EQ(FarbenFuerKategorie(L"Pause").Farbe, 0x800000u);
    EXPECT_EQ(FarbenFuerKategorie(L"Pause").Verlauf, 0xFABEB8u);
    EXPECT_EQ(FarbenFuerKategorie(L"Favoriten").Farbe, 0x008000u);
    EXPECT_EQ(FarbenFuerKategorie(L"Favoriten").Verlauf, 0xC0DCC0u);
}

}  // namespace
}  // namespace tx::shell
