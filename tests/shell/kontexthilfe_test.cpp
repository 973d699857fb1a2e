#include "shell/hilfe/kontexthilfe.h"

#include <gtest/gtest.h>

#include <chrono>

namespace tx::shell {

namespace {

TEST(KontextHilfeSchluessel, OwnControlsFollowTheRulesInOrder) {
    struct Fall {
        std::vector<std::wstring> namen;
        std::wstring formKlasse;
        bool designerMenue;
        std::wstring webKlasse, webBefehl;
        std::optional<std::wstring> key;
    } faelle[] = {
        {{L"formEinstellungenTavolex", L"pgctEinstellungen", L"tabsDebugging", L"chbxDebugModus"},
         L"TformEinstellungenTavolex",
         false,
         L"",
         L"",
         L"formEinstellungenTavolex.pgctEinstellungen.tabsDebugging.chbxDebugModus"},
        // Over the context-help window itself nothing changes.
        {{L"formKontextHilfeTavolex", L"frameKontextHilfeEditor", L"rveHilfe"},
         L"TformKontextHilfeTavolex",
         false,
         L"",
         L"",
         std::nullopt},
        {{L"formTavolexDesignerMeldung", L"panlX", L"butnY"},
         L"TformTavolexDesignerMeldung",
         false,
         L"",
         L"",
         L"TavolexDesignerMeldung"},
        // Every panel's bottom bar shares one set of topics.
        {{L"formEditorTavolex", L"frameMaus_Taste_Senden", L"frameBefehlsDetailsMenueUnten", L"butnEinfuegen"},
         L"TformEditorTavolex",
         false,
         L"",
         L"",
         L"frameBefehlsDetailsMenueUnten.butnEinfuegen"},
        {{L"formSchnellStart", L"panlKnoepfe", L"butn3"}, L"TformSchnellStart", false, L"", L"", L"formSchnellStart"},
        {{L"formEditorTavolex"}, L"TformEditorTavolex", true, L"", L"", L"formEditorTavolex.MeldungsDesigner"},
        {{L"formEditorTavolex"}, L"TformEditorTavolex", false, L"", L"", L"formEditorTavolex"},
        {{L"formEditorTavolex", L"panlX"}, L"TformEditorTavolex", true, L"", L"", L"formEditorTavolex.panlX"},
        {{L"formEditorTavolex", L"frameWeb_1", L"editWert"},
         L"TformEditorTavolex",
         false,
         L"TframeWeb_1",
         L"Web_Klicken",
         L"formEditorTavolex.frameWeb_1.editWert.Web_Klicken"},
        {{L"formEditorTavolex", L"frameWeb_3", L"editWert"},
         L"TformEditorTavolex",
         false,
         L"TframeWeb_3",
         L"Web_Gr\u00F6\u00DFe",
         L"formEditorTavolex.frameWeb_3.editWert.Web_Gr\u00F6\u00DFe"},
        {{L"formEditorTavolex", L"frameWeb_2", L"editWert"},
         L"TformEditorTavolex",
         false,
         L"TframeWeb_2",
         L"Web_Gr\u00F6\u00DFe",
         L"formEditorTavolex.frameWeb_2.editWert"},
        {{L"formEditorTavolex", L"frameWeb_2", L"editWert"},
         L"TformEditorTavolex",
         false,
         L"TframeWeb_2",
         L"Web_Text",
         L"formEditorTavolex.frameWeb_2.editWert.Web_Text"},
    };
    for (const Fall& f : faelle) {
        EigeneStelle s{f.namen, f.formKlasse, f.designerMenue, f.webKlasse, f.webBefehl};
        EXPECT_EQ(EigenerSchluessel(s), f.key) << f.namen.back();
    }
    EXPECT_EQ(FormSchluesselName(L"TformEinstellungenTavolex"), L"formEinstellungenTavolex");
}

TEST(KontextHilfeSchluessel, ForeignWindowsGiveMainOrTheWebModulesTwoTopics) {
    EXPECT_EQ(FremderSchluessel({L"Edit", L"Notepad"}), L"Main");
    EXPECT_EQ(FremderSchluessel({}), L"Main");
    EXPECT_EQ(FremderSchluessel({L"Internet Explorer_Server", L"TformMainSitorra"}), L"TavolexKXBrowser");
    EXPECT_EQ(FremderSchluessel({L"TEdit", L"TformToolsSitorra", L"TformMainSitorra"}), L"TavolexKXBrowser.Tools");
}

TEST(KontextHilfeVerweis, OnlyABareNameOfUpTo64SafeCharactersIsALink) {
    for (const std::wstring& ok :
         std::vector<std::wstring>{L"a", L"ab_C-9", L"0123456789abcdef0123456789abcdef", std::wstring(64, L'x')})
        EXPECT_TRUE(GueltigerVerweis(ok)) << ok;
    for (const std::wstring& schlecht :
         std::vector<std::wstring>{L"", L"..\\..\\x", L"../x", L"C:x", L"a b", L"a.rtf", L"\u00E4",
                                   std::wstring(65, L'x'), std::wstring(L"a\0b", 3)})
        EXPECT_FALSE(GueltigerVerweis(schlecht)) << schlecht;
}

TEST(KontextHilfeVerweis, TheFirstLineWithinItsLimitDecides) {
    struct Fall {
        std::string anfang;
        bool istVerweis, gueltig;
        std::wstring name;
    } faelle[] = {
        {"Link=abc\r\nmore", true, true, L"abc"}, {"Link=abc", true, true, L"abc"},
        {"Link=abc  \n", true, true, L"abc"},     {"\xEF\xBB\xBFLink=abc\r\n", true, true, L"abc"},
        {"Link=..\\..\\x\r\n", true, false, L""}, {"Link=\r\n", true, false, L""},
        {"{\\rtf1 Link=abc}", false, false, L""}, {"\r\nLink=abc", false, false, L""},
        {"link=abc", false, false, L""},          {"Link=" + std::string(5000, 'a'), true, false, L""},
    };
    for (const Fall& f : faelle) {
        VerweisZeile z = VerweisLesen(f.anfang);
        EXPECT_EQ(z.istVerweis, f.istVerweis) << f.anfang.substr(0, 30);
        EXPECT_EQ(z.gueltig, f.gueltig) << f.anfang.substr(0, 30);
        EXPECT_EQ(z.name, f.name) << f.anfang.substr(0, 30);
    }
    EXPECT_EQ(VerweisDatei(L"abc"), "Link=abc\r\n");
}

TEST(KontextHilfeSpeichern, TheTargetFollowsTopicLinkAndLoadedFile) {
    const std::wstring o = L"C:\\P\\Hilfe\\Kontext\\";
    SpeicherLage lage{true, o, L"Aufnahme", L"seite", L"", L""};
    struct Fall {
        std::wstring thema, verweis, geladen;
        bool existiert;
        bool aufFenster;
        SpeicherZiel::Art art;
        std::wstring datei;
    } faelle[] = {
        {L"Main", L"ziel", L"", true, true, SpeicherZiel::Datei, o + L"seite.rtf"},
        {L"Aufnahme", L"", L"", false, true, SpeicherZiel::Datei, o + L"seite.rtf"},
        {L"Aufnahme", L"ziel", o + L"seite.rtf", true, true, SpeicherZiel::Verweis, o + L"seite.rtf"},
        {L"Aufnahme", L"ziel", o + L"ZIEL.rtf", true, true, SpeicherZiel::Datei, o + L"ZIEL.rtf"},
        {L"Aufnahme", L"fehlt", o + L"seite.rtf", false, true, SpeicherZiel::Datei, o + L"seite.rtf"},
        {L"Aufnahme", L"..\\..\\x", L"", true, true, SpeicherZiel::UngueltigerVerweis, L""},
        {L"Aufnahme", L"", L"", false, false, SpeicherZiel::Keins, L""},
    };
    for (const Fall& f : faelle) {
        lage.thema = f.thema;
        lage.verweis = f.verweis;
        lage.geladen = f.geladen;
        lage.aufKontextFenster = f.aufFenster;
        SpeicherZiel z = SpeicherZielWaehlen(lage, f.existiert);
        EXPECT_EQ(z.art, f.art) << f.thema << " " << f.verweis;
        if (z.art == SpeicherZiel::Datei || z.art == SpeicherZiel::Verweis) {
            EXPECT_TRUE(GleicheDatei(z.datei, f.datei)) << z.datei;
        }
    }
    lage = {true, o, L"Aufnahme", L"", L"", L""};
    EXPECT_EQ(SpeicherZielWaehlen(lage, false).art, SpeicherZiel::Keins);
}

TEST(KontextHilfeEinzug, StepsOf300TwipsBetween0And3000) {
    EXPECT_EQ(EinzugNach(0, 1), 300);
    EXPECT_EQ(EinzugNach(2900, 1), 3000);
    EXPECT_EQ(EinzugNach(3000, 1), 3000);
    EXPECT_EQ(EinzugNach(200, -1), 0);
    EXPECT_EQ(EinzugNach(600, -1), 300);
}

RtfLauf Lauf(std::wstring text, RtfZeichen z = {}) { return RtfLauf{std::move(text), std::move(z)}; }

TEST(HilfeSeitenSchreiber, WritesFormatsParagraphsAndEscapes) {
    RtfZeichen fett;
    fett.fett = true;
    fett.kursiv = true;
    fett.unterstrichen = true;
    fett.schrift = L"Arial";
    fett.halbpunkte = 24;
    fett.farbe = 0x0000FF;        // red
    fett.hintergrund = 0x00FF00;  // green
    RtfAbsatz a;
    a.ausrichtung = AusrichtungBlock;
    a.startEinzug = 600;
    a.laeufe = {Lauf(L"Gr\u00FC\u00DFe {x} \\ \u20AC\tTab"), Lauf(L"fett", fett)};
    RtfAbsatz linie;
    linie.rahmenUnten = 30;
    linie.rahmenFarbe = 0x0000FF;
    linie.marke.farbe = 0x0000FF;
    RtfAbsatz haengend;
    haengend.startEinzug = 100;
    haengend.versatz = 200;
    haengend.ausrichtung = AusrichtungMitte;
    haengend.laeufe = {Lauf(L"h")};

    const std::string rtf = RtfSchreiben({a, linie, haengend});
    EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi")) << rtf;
    EXPECT_NE(rtf.find("{\\f0\\fnil\\fcharset0 Tahoma;}{\\f1\\fnil\\fcharset0 Arial;}"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green255\\blue0;}"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\pard\\qj\\li600 "), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("Gr\\u252?\\u223?e \\{x\\} \\\\ \\u8364?\\tab Tab"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\f1\\fs24\\b\\i\\ul\\cf1\\highlight2\\cb2 fett"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\brdrb\\brdrs\\brdrw30\\brdrcf1"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\f0\\fs16\\b0\\i0\\ulnone\\cf0\\highlight0\\cb0 \\par"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\cf1 \\par"), std::string::npos) << "the line's colour on its mark: " << rtf;
    EXPECT_NE(rtf.find("\\pard\\qc\\li300\\fi-200 "), std::string::npos) << rtf;
    // The final paragraph is the document's own last one: no paragraph mark after it.
    EXPECT_TRUE(rtf.ends_with("\\cf0 h}\r\n")) << rtf;
    // Braces balance and only ASCII is written.
    int tiefe = 0;
    for (size_t i = 0; i < rtf.size(); ++i) {
        ASSERT_LT(static_cast<unsigned char>(rtf[i]), 0x80);
        if (rtf[i] == '\\')
            ++i;
        else if (rtf[i] == '{')
            ++tiefe;
        else if (rtf[i] == '}')
            --tiefe;
        ASSERT_GE(tiefe, 0);
    }
    EXPECT_EQ(tiefe, 0);
}

TEST(HilfeSeitenSchreiber, WritesOnlyWhatChanges) {
    RtfAbsatz a;
    a.laeufe = {Lauf(L"eins "), Lauf(L"zwei")};
    const std::string rtf = RtfSchreiben({a, a, a});
    EXPECT_EQ(rtf.find("\\pard"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\viewkind4\r\n\\f0\\fs16 eins zwei\\par\r\neins zwei\\par\r\neins zwei}"), std::string::npos)
        << rtf;
}

TEST(HilfeSeitenSchreiber, AnEmptyDocumentIsOneEmptyParagraph) {
    const std::string rtf = RtfSchreiben({RtfAbsatz{}});
    EXPECT_EQ(rtf.find("\\par\r\n"), std::string::npos);
    EXPECT_EQ(RtfSchreiben({}).find("\\pard"), std::string::npos);
}

}  // namespace
}  // namespace tx::shell
