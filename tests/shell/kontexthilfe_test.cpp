/*
 * Checks the context help from choosing a topic to writing its page. One group turns control names
 * or foreign window classes into a topic key, the next reads link files and picks the file a save
 * goes to, and the last writes RTF pages and prepares the pictures in them. The functions take and
 * return plain values, so the tests compare strings and bytes without opening a window or a help
 * file. The helpers Lauf and Dib build the runs and bitmaps that the writer and picture tests use.
 */
#include "shell/hilfe/kontexthilfe.h"

#include <gtest/gtest.h>

#include <chrono>

namespace tx::shell {

namespace {

TEST(KontextHilfeSchluessel, OwnControlsFollowTheRulesInOrder) {
    struct Fall {
        // The form comes first and the control last; the usual key is these names joined by dots.
        std::vector<std::wstring> namen;
        std::wstring formKlasse;
        // Counts only where the path is the form alone, which then gets MeldungsDesigner appended;
        // with panlX below the form the flag changes nothing.
        bool designerMenue;
        // The command is appended only for certain pairs of frame class and command: Web_Größe
        // counts with TframeWeb_3 but not with TframeWeb_2, where Web_Text does.
        std::wstring webKlasse, webBefehl;
        // No value means that the topic on show stays as it is, which differs from an empty key.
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
    // The form's name in a key is its class name without the leading T.
    EXPECT_EQ(FormSchluesselName(L"TformEinstellungenTavolex"), L"formEinstellungenTavolex");
}

TEST(KontextHilfeSchluessel, ForeignWindowsGiveMainOrTheWebModulesTwoTopics) {
    // The chain runs from the inner control out to the top window. An unknown or empty chain falls
    // back to Main, and a tools form inside the web module's main form selects the second topic.
    EXPECT_EQ(FremderSchluessel({L"Edit", L"Notepad"}), L"Main");
    EXPECT_EQ(FremderSchluessel({}), L"Main");
    EXPECT_EQ(FremderSchluessel({L"Internet Explorer_Server", L"TformMainSitorra"}), L"TavolexKXBrowser");
    EXPECT_EQ(FremderSchluessel({L"TEdit", L"TformToolsSitorra", L"TformMainSitorra"}), L"TavolexKXBrowser.Tools");
}

TEST(KontextHilfeVerweis, OnlyABareNameOfUpTo64SafeCharactersIsALink) {
    for (const std::wstring& ok :
         std::vector<std::wstring>{L"a", L"ab_C-9", L"0123456789abcdef0123456789abcdef", std::wstring(64, L'x')})
        EXPECT_TRUE(GueltigerVerweis(ok)) << ok;
    // Dots, slashes and colons are refused, so a name put behind a folder path stays a file name
    // in that folder. The explicit length 3 keeps the NUL inside the string; without it the test
    // would see only a valid "a".
    for (const std::wstring& schlecht :
         std::vector<std::wstring>{L"", L"..\\..\\x", L"../x", L"C:x", L"a b", L"a.rtf", L"\u00E4",
                                   std::wstring(65, L'x'), std::wstring(L"a\0b", 3)})
        EXPECT_FALSE(GueltigerVerweis(schlecht)) << schlecht;
}

TEST(KontextHilfeVerweis, TheFirstLineWithinItsLimitDecides) {
    struct Fall {
        std::string anfang;
        // istVerweis tells that the text starts with "Link=", gueltig that the name behind it is
        // acceptable. They are separate so that a broken link is not taken for a page: "Link="
        // alone is a link without a valid name.
        bool istVerweis, gueltig;
        std::wstring name;
    } faelle[] = {
        {"Link=abc\r\nmore", true, true, L"abc"}, {"Link=abc", true, true, L"abc"},
        {"Link=abc  \n", true, true, L"abc"},     {"\xEF\xBB\xBFLink=abc\r\n", true, true, L"abc"},
        {"Link=..\\..\\x\r\n", true, false, L""}, {"Link=\r\n", true, false, L""},
        {"{\\rtf1 Link=abc}", false, false, L""}, {"\r\nLink=abc", false, false, L""},
        {"link=abc", false, false, L""},          {"Link=" + std::string(5000, 'a'), true, false, L""},
    };
    // A byte order mark in front and blanks behind the name are dropped, but a blank first line or
    // a lower-case "link=" makes the text an ordinary page. The 5000 letters are still a link,
    // only an invalid one with an empty name.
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
    // Base situation: on the context window, help folder, topic, page name "seite", no link,
    // nothing loaded. The rows overwrite all but the folder and the page name.
    SpeicherLage lage{true, o, L"Aufnahme", L"seite", L"", L""};
    struct Fall {
        std::wstring thema, verweis, geladen;
        // Whether the link's target exists is passed in, so choosing the target needs no disk.
        bool existiert;
        bool aufFenster;
        // Datei saves a page, Verweis puts a link in place of the topic's own page,
        // UngueltigerVerweis refuses the name and Keins means there is nothing to save to.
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
    // With the link "ziel" the loaded file decides: while seite.rtf is loaded the link itself is
    // written there, but once ZIEL.rtf is loaded the text goes into that page. Main ignores its
    // link, and a link to a missing page saves to the topic's own file.
    for (const Fall& f : faelle) {
        lage.thema = f.thema;
        lage.verweis = f.verweis;
        lage.geladen = f.geladen;
        lage.aufKontextFenster = f.aufFenster;
        SpeicherZiel z = SpeicherZielWaehlen(lage, f.existiert);
        EXPECT_EQ(z.art, f.art) << f.thema << " " << f.verweis;
        // The other two kinds name no file, so there is no path to compare.
        if (z.art == SpeicherZiel::Datei || z.art == SpeicherZiel::Verweis) {
            EXPECT_TRUE(GleicheDatei(z.datei, f.datei)) << z.datei;
        }
    }
    // Without a page name there is no file to write, even on the context window.
    lage = {true, o, L"Aufnahme", L"", L"", L""};
    EXPECT_EQ(SpeicherZielWaehlen(lage, false).art, SpeicherZiel::Keins);
}

TEST(KontextHilfeEinzug, StepsOf300TwipsBetween0And3000) {
    EXPECT_EQ(EinzugNach(0, 1), 300);
    // 2900 + 300 would be 3200 and is cut to 3000; below, 200 - 300 is cut to 0.
    EXPECT_EQ(EinzugNach(2900, 1), 3000);
    EXPECT_EQ(EinzugNach(3000, 1), 3000);
    EXPECT_EQ(EinzugNach(200, -1), 0);
    EXPECT_EQ(EinzugNach(600, -1), 300);
}

// Without a second argument the run has the default format, which the tests below expect as
// \f0\fs16.
RtfLauf Lauf(std::wstring text, RtfZeichen z = {}) { return RtfLauf{std::move(text), std::move(z)}; }

TEST(HilfeSeitenSchreiber, WritesFormatsParagraphsAndEscapes) {
    RtfZeichen fett;
    fett.fett = true;
    fett.kursiv = true;
    fett.unterstrichen = true;
    fett.schrift = L"Arial";
    fett.halbpunkte = 24;
    // Red sits in the lowest byte, so 0x0000FF must come out as \red255 and 0x00FF00 as \green255.
    fett.farbe = 0x0000FF;        // red
    fett.hintergrund = 0x00FF00;  // green
    RtfAbsatz a;
    a.ausrichtung = AusrichtungBlock;
    a.startEinzug = 600;
    a.laeufe = {Lauf(L"Gr\u00FC\u00DFe {x} \\ \u20AC\tTab"), Lauf(L"fett", fett)};
    RtfAbsatz linie;
    linie.rahmenUnten = 30;
    linie.rahmenFarbe = 0x0000FF;
    // The paragraph has no runs, so its mark is the only place where a text colour can show.
    linie.marke.farbe = 0x0000FF;
    RtfAbsatz haengend;
    haengend.startEinzug = 100;
    // The offset hangs the lines after the first: \li is 100 + 200 = 300 and \fi is -200, which
    // puts the first line back at 100.
    haengend.versatz = 200;
    haengend.ausrichtung = AusrichtungMitte;
    haengend.laeufe = {Lauf(L"h")};
    haengend.hintergrund = 0x00FF00;  // "Zeilenfarbe" green

    const std::string rtf = RtfSchreiben({a, linie, haengend});
    EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi")) << rtf;
    EXPECT_NE(rtf.find("{\\f0\\fnil\\fcharset0 Tahoma;}{\\f1\\fnil\\fcharset0 Arial;}"), std::string::npos) << rtf;
    // The empty entry before the first semicolon is the automatic colour 0, so red is 1 and green
    // 2. Each is listed once, although red is used for text, border and mark.
    EXPECT_NE(rtf.find("{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green255\\blue0;}"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\pard\\qj\\li600 "), std::string::npos) << rtf;
    // Characters beyond ASCII are written as decimal code units, 0x20AC as 8364; the ? after each
    // is what a reader without Unicode shows instead. Braces and backslashes are escaped because
    // they are RTF syntax.
    EXPECT_NE(rtf.find("Gr\\u252?\\u223?e \\{x\\} \\\\ \\u8364?\\tab Tab"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\f1\\fs24\\b\\i\\ul\\cf1\\highlight2\\cb2 fett"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\brdrb\\brdrs\\brdrw30\\brdrcf1"), std::string::npos) << rtf;
    // The mark after the bold run has the plain format, so every property that run switched on has
    // to be switched off by name.
    EXPECT_NE(rtf.find("\\f0\\fs16\\b0\\i0\\ulnone\\cf0\\highlight0\\cb0 \\par"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\cf1 \\par"), std::string::npos) << "the line's colour on its mark: " << rtf;
    EXPECT_NE(rtf.find("\\pard\\qc\\li300\\fi-200\\cbpat2 "), std::string::npos) << rtf;
    // The final paragraph ends with its mark too, which carries the format of the document's final mark.
    EXPECT_TRUE(rtf.ends_with("\\cf0 h\\par\r\n}\r\n")) << rtf;
    // Braces balance and only ASCII is written.
    int tiefe = 0;
    for (size_t i = 0; i < rtf.size(); ++i) {
        ASSERT_LT(static_cast<unsigned char>(rtf[i]), 0x80);
        // A backslash takes the next character with it, so an escaped \{ or \} does not count as a
        // group.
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
    // The format stands once, before the first text: the two runs share it and join without codes
    // between them, and the later paragraphs inherit it.
    EXPECT_NE(rtf.find("\\viewkind4\r\n\\f0\\fs16 eins zwei\\par\r\neins zwei\\par\r\neins zwei\\par\r\n}"),
              std::string::npos)
        << rtf;
}

TEST(HilfeSeitenSchreiber, PicturesStandInTheirRunsAsHexadecimalGroups) {
    // The length 3 is given so that the zero byte at the end stays part of the picture.
    RtfBild dib{RtfBild::Dib, std::string("\x01\xAB\x00", 3), 2, 1, 30, 15};
    // 65 bytes are one more than fits a line, which forces a second line holding a single byte.
    RtfBild emf{RtfBild::Emf, std::string(65, '\x7F'), 1000, 500, 567, 283};
    RtfAbsatz a;
    a.laeufe = {Lauf(L"vor "), RtfLauf{L"\uFFFC", {}, dib}, Lauf(L" nach")};
    RtfAbsatz b;
    RtfZeichen fett;
    fett.fett = true;
    // A run with empty text must still write its picture; the run above carries U+FFFC as place
    // holder.
    b.laeufe = {RtfLauf{L"", fett, emf}};
    const std::string rtf = RtfSchreiben({a, b});
    EXPECT_NE(rtf.find("vor {\\pict\\dibitmap0\\picw2\\pich1\\picwgoal30\\pichgoal15\r\n01ab00} nach\\par"),
              std::string::npos)
        << rtf;
    // 64 bytes a line; the run's format stands before the picture.
    std::string zeile;
    for (int i = 0; i < 64; ++i) zeile += "7f";
    EXPECT_NE(rtf.find("\\b {\\pict\\emfblip\\picw1000\\pich500\\picwgoal567\\pichgoal283\r\n" + zeile + "\r\n7f}"),
              std::string::npos)
        << rtf;
    EXPECT_EQ(rtf.find("\\u65532"), std::string::npos) << "the picture's place holder is no text";
    EXPECT_EQ(RtfBildDokument(dib),
              "{\\rtf1\\ansi{\\pict\\dibitmap0\\picw2\\pich1\\picwgoal30\\pichgoal15\r\n01ab00}}");
}

TEST(HilfeBild, BitmapsAreMovedForAReaderThatSkipsFourBytesBehindTheirHeader) {
    // 28000000 is 40 in little-endian order, the size of the plain bitmap header; with the 72
    // zeros it makes 80 digits, which is 40 bytes.
    const std::string kopf = "28000000" + std::string(72, '0');
    struct Fall {
        // The expected text has eight more zeros, four bytes, right behind the header. A reader
        // that skips four bytes there then starts at the real data.
        std::string rtf, erwartet;
    } faelle[] = {
        // After the header's 80 digits, line breaks and all.
        {"{\\pict\\dibitmap0\\picw2\\pich1\\picwgoal30\\pichgoal15\r\n" + kopf.substr(0, 64) + "\r\n" +
             kopf.substr(64) + "ffeedd}",
         "{\\pict\\dibitmap0\\picw2\\pich1\\picwgoal30\\pichgoal15\r\n" + kopf.substr(0, 64) + "\r\n" +
             kopf.substr(64) + "00000000ffeedd}"},
        // Each picture; upper-case digits; other pictures as they are.
        {"{\\pict\\dibitmap0 " + kopf + "AA}{\\pict\\emfblip " + kopf + "}{\\pict\\dibitmap0 " + kopf + "}",
         "{\\pict\\dibitmap0 " + kopf + "00000000AA}{\\pict\\emfblip " + kopf + "}{\\pict\\dibitmap0 " + kopf +
             "00000000}"},
        // Another header size, or one cut short, stays.
        {"{\\pict\\dibitmap0 7c000000" + std::string(72, '0') + "}",
         "{\\pict\\dibitmap0 7c000000" + std::string(72, '0') + "}"},
        {"{\\pict\\dibitmap0 28000000}", "{\\pict\\dibitmap0 28000000}"},
        {"kein Bild \\dibitmap", "kein Bild \\dibitmap"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(BitmapsVersetzen(f.rtf), f.erwartet) << f.rtf;
}

// A packed DIB of `breite` × `hoehe` pixels of `bits` with a header of `kopf` bytes.
std::string Dib(uint32_t kopf, int32_t breite, int32_t hoehe, uint16_t bits, uint32_t art = 0, uint32_t farben = 0,
                size_t extra = 0) {
    // Zero-filled, so every header field not set below reads as 0.
    std::string b(kopf, '\0');
    // Writes the lowest n bytes of w at offset i, low byte first, as the bitmap format stores
    // numbers.
    auto setzen = [&](size_t i, uint32_t w, int n) {
        for (int k = 0; k < n; ++k) b[i + static_cast<size_t>(k)] = static_cast<char>((w >> (8 * k)) & 0xFF);
    };
    setzen(0, kopf, 4);
    // The cast keeps a negative value's bit pattern, so a height of -2 is stored as the format
    // expects for rows running top to bottom.
    setzen(4, static_cast<uint32_t>(breite), 4);
    setzen(8, static_cast<uint32_t>(hoehe), 4);
    setzen(12, 1, 2);
    setzen(14, bits, 2);
    setzen(16, art, 4);
    setzen(32, farben, 4);
    // Masks: inside a long header, else after it.
    if (art == 3 && kopf >= 52) setzen(40, 0xF800, 4), setzen(44, 0x07E0, 4), setzen(48, 0x001F, 4);
    if (art == 3 && kopf == 40) b += std::string("\x00\xF8\x00\x00\xE0\x07\x00\x00\x1F\x00\x00\x00", 12);
    // Four bytes per colour: the given count if there is one, else 2^bits up to 8 bits (256 * 4 =
    // 1024), and no table above that.
    const size_t tabelle = (farben ? farben : bits <= 8 ? 1u << bits : 0) * 4;
    // Rows are padded to whole 4-byte units: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3
    // units, 12 bytes.
    const size_t zeile = static_cast<size_t>((breite * bits + 31) / 32 * 4);
    // Table, pixels and surplus get different fill bytes, so a test can tell which part a byte
    // came from.
    b += std::string(tabelle, '\x11');
    b += std::string(zeile * static_cast<size_t>(hoehe < 0 ? -hoehe : hoehe), '\x22');
    return b + std::string(extra, '\x33');
}

TEST(HilfeBild, ABitmapFromTheClipboardIsCheckedAndGetsAPlainHeader) {
    struct Fall {
        const char* name;
        std::string dib;
        bool ok;
        int breite = 0, hoehe = 0;
        // The 40-byte header plus masks or table plus pixels. For 16 bits with masks that is 40 +
        // 12 + 2 rows of 4 = 60, even when the source header had 124 bytes.
        size_t groesse = 0;  // of the picture's bytes
    };
    // Each refused row breaks one rule: 20 of 24 pixel bytes are present, or three colours are
    // claimed where one bit can address two. The width of 40000 comes with all its pixel bytes, so
    // only the size can refuse it.
    const Fall faelle[] = {
        {"24 bits", Dib(40, 3, 2, 24), true, 3, 2, 40 + 12 * 2},
        {"top-down", Dib(40, 3, -2, 24), true, 3, 2, 40 + 12 * 2},
        {"palette of 256", Dib(40, 4, 4, 8), true, 4, 4, 40 + 1024 + 16},
        {"palette as used", Dib(40, 4, 1, 8, 0, 2), true, 4, 1, 40 + 8 + 4},
        {"masks after the header", Dib(40, 2, 2, 16, 3), true, 2, 2, 40 + 12 + 8},
        {"version 5, masks inside", Dib(124, 2, 2, 16, 3), true, 2, 2, 40 + 12 + 8},
        {"version 5, plain", Dib(124, 1, 1, 32), true, 1, 1, 40 + 4},
        {"bytes left over are dropped", Dib(40, 1, 1, 24, 0, 0, 100), true, 1, 1, 40 + 4},
        {"pixels cut short", Dib(40, 3, 2, 24).substr(0, 40 + 20), false},
        {"header cut short", Dib(40, 3, 2, 24).substr(0, 39), false},
        {"header longer than the bytes", Dib(124, 1, 1, 24).substr(0, 100), false},
        {"no width", Dib(40, 0, 2, 24), false},
        {"no height", Dib(40, 2, 0, 24), false},
        {"too wide", Dib(40, 40000, 1, 1), false},
        {"odd bits", Dib(40, 2, 2, 7), false},
        {"masks of 24 bits", Dib(40, 2, 2, 24, 3), false},
        {"a palette beyond its bits", Dib(40, 2, 2, 1, 0, 3), false},
        {"compression unknown", Dib(40, 2, 2, 24, 4), false},
        {"run-length pixels beyond the bytes", Dib(40, 2, 2, 8, 1), false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::optional<RtfBild> b = DibBild(f.dib);
        ASSERT_EQ(b.has_value(), f.ok);
        // A refused bitmap has no picture to look into.
        if (!b) continue;
        EXPECT_EQ(b->art, RtfBild::Dib);
        EXPECT_EQ(b->breite, f.breite);
        EXPECT_EQ(b->hoehe, f.hoehe);
        // 15 twips a pixel, which is 1440 twips an inch at 96 pixels an inch.
        EXPECT_EQ(b->zielBreite, f.breite * 15);
        EXPECT_EQ(b->zielHoehe, f.hoehe * 15);
        ASSERT_EQ(b->daten.size(), f.groesse);
        EXPECT_EQ(static_cast<unsigned char>(b->daten[0]), 40) << "a plain header";
        // These bytes include the sign of the height: a top-down bitmap keeps -2 in its data while
        // hoehe reports 2.
        EXPECT_EQ(b->daten.substr(4, 12), f.dib.substr(4, 12)) << "sizes, planes and bits as they were";
        // Byte 16 is the low byte of the compression field; 3 means colour masks, which must
        // follow the 40-byte header wherever the source kept them.
        if (f.dib[16] == 3) {
            EXPECT_EQ(b->daten.substr(40, 12), std::string("\x00\xF8\x00\x00\xE0\x07\x00\x00\x1F\x00\x00\x00", 12));
        }
        // Surplus bytes are 0x33, so ending on 0x22 shows that they were cut off and the pixels
        // were not.
        EXPECT_EQ(b->daten.back(), '\x22') << "the pixels end the bytes";
    }
}

TEST(HilfeSeitenSchreiber, AnEmptyDocumentIsOneEmptyParagraph) {
    const std::string rtf = RtfSchreiben({RtfAbsatz{}});
    // First and last match at the same place means that the paragraph mark occurs once.
    EXPECT_EQ(rtf.find("\\par\r\n"), rtf.rfind("\\par\r\n")) << "its mark alone: " << rtf;
    EXPECT_EQ(RtfSchreiben({}).find("\\pard"), std::string::npos);
}

}  // namespace
}  // namespace tx::shell
