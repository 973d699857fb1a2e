/*
 * Checks the text form of a macro file in both directions: MakroDateiText turns a MakroDatei into
 * one string of tagged sections, ZeilenTeilen cuts such a string into lines, and MakroDateiLesen
 * builds a MakroDatei from lines. Reading is tried in the modes Editor and Wiedergabe, which
 * differ in how they take the case of opening tags, files without tags and damaged text numbers.
 * Some tests write and read back, others feed hand-written lines to pin down what the reader makes
 * of odd or broken files. Each test builds its own data, and one goes through a real file in the
 * temporary directory.
 */
#include "common/makrodatei.h"

#include <gtest/gtest.h>

#include "common/textdatei.h"
#include "notationszeichen.h"

#include <filesystem>

namespace tx::common {

namespace {

using Zeilen = std::vector<std::wstring>;

// Sections without content are still written, in a fixed order with QuellCode last. The empty list
// sections have no line between their tags, while Codefolding and HaltePunkte hold one empty line
// each. The whole string is compared, so one line more or less fails.
TEST(MakroDateiText, OneCommandLineGivesTheFixedSkeleton) {
    MakroDatei datei;
    // The literal is split after \x2039 because a hex escape takes in every hex digit that
    // follows: joined, the "5" would become part of the character's number.
    datei.QuellCode = {
        L"[0000000000]  Pause_Intervall(\x2039"
        L"5\x203A)"};
    EXPECT_EQ(
        MakroDateiText(datei),
        ZeilenVerbinden({L"[Texte<]", L"[>Texte]", L"[Variablen<]", L"[>Variablen]", L"[WiedergabePositionen<]",
                         L"[>WiedergabePositionen]", L"[WiedergabeBloecke<]", L"[>WiedergabeBloecke]", L"[Meldungen<]",
                         L"[>Meldungen]", L"[Codefolding<]", L"", L"[>Codefolding]", L"[HaltePunkte<]", L"",
                         L"[>HaltePunkte]", L"[QuellCode<]", datei.QuellCode[0], L"[>QuellCode]"}));
}

TEST(MakroDateiText, WritesAndReadsBackEverySection) {
    MakroDatei datei;
    // The empty line and the control characters at the line ends are part of the macro text and
    // must come back exactly, so neither trimming nor skipping of blank lines is allowed here.
    datei.QuellCode = {L"[0000000000]  Var_Zuweisen(" + P + L"a" + P + L"\x201A Liste)", L"[0000000000]  begin\x0081",
                       L"", L"[0000000000]  end\x008D"};
    datei.Variablen = {P + L"a" + P, P + L"B" + P};
    datei.WiedergabePositionen = {L"Start"};
    datei.WiedergabeBloecke = {L"Block 1"};
    // "Liste" stands in the first command line, so texts 1 and 3 count as used although they share
    // a name; "Unbenutzt" stands in no line, so two of the three texts are expected below. Text 3
    // also shows that an empty content does not cost a text its place.
    datei.Texte = {{1, L"Liste", L"\r\nerste\r\n\r\nletzte\r\n"}, {2, L"Unbenutzt", L"weg"}, {3, L"Liste", L""}};
    datei.Meldungen = {{L"Hallo Welt", L"Form;1\r\nLabel;2\r\n"}, {L"", L"ohne Namen"}};
    datei.Codefolding = CodefoldingText({1});
    datei.HaltePunkte = HaltePunkteText({0, 3});

    // The writer spells its tags exactly, so the stricter playback mode must get the same result
    // as the editor.
    for (auto art : {MakroLeseArt::Wiedergabe, MakroLeseArt::Editor}) {
        const MakroDatei gelesen = MakroDateiLesen(ZeilenTeilen(MakroDateiText(datei)), art);
        EXPECT_FALSE(gelesen.Unvollstaendig);
        EXPECT_EQ(gelesen.QuellCode, datei.QuellCode);
        EXPECT_EQ(gelesen.Variablen, datei.Variablen);
        EXPECT_EQ(gelesen.WiedergabePositionen, datei.WiedergabePositionen);
        EXPECT_EQ(gelesen.WiedergabeBloecke, datei.WiedergabeBloecke);
        EXPECT_EQ(gelesen.Codefolding, L"1,");
        EXPECT_EQ(gelesen.HaltePunkte, L",0,,3,");
        // Version is optional: the writer put out no such section here, which must read as no
        // value.
        EXPECT_FALSE(gelesen.Version);
        // texts whose name is not in the macro text are left out; contents come back unchanged,
        // a leading empty line and a final line break included
        ASSERT_EQ(gelesen.Texte.size(), 2u);
        EXPECT_EQ(gelesen.Texte[0].Nummer, 1);
        EXPECT_EQ(gelesen.Texte[0].Name, L"Liste");
        EXPECT_EQ(gelesen.Texte[0].Inhalt, L"\r\nerste\r\n\r\nletzte\r\n");
        EXPECT_EQ(gelesen.Texte[1].Nummer, 3);
        EXPECT_EQ(gelesen.Texte[1].Inhalt, L"");
        // messages without a name are left out
        ASSERT_EQ(gelesen.Meldungen.size(), 1u);
        EXPECT_EQ(gelesen.Meldungen[0].Name, L"Hallo Welt");
        EXPECT_EQ(gelesen.Meldungen[0].Text, L"Form;1\r\nLabel;2\r\n");
    }
}

// A named text and a message's element text hold any lines, those of the file's own tags included,
// and reach no other section: written, read by the editor and by the player, and written again. Its
// own closing line in a text's content writes its number with a leading zero; a message that would
// not read back as it is is written numbered.
TEST(MakroDateiText, ATextHoldingTagLinesComesBackWhole) {
    // Among these are opening and closing tags of sections, one opening tag in lower case, which
    // the editor would accept as a section start, closing lines for the number 0 that text Q gets
    // below, and a line that only begins like the widened closing line [00>Text].
    const std::wstring tags[] = {L"[QuellCode<]", L"[quellcode<]", L"[>Texte]",     L"[0>Text]",
                                 L"[Meldungen<]", L"[>Meldung]",   L"[>QuellCode]", L"[00>Text] und mehr",
                                 L"[Meldung<]",   L"[>Meldungen]", L"[0>Meldung]",  L"[Meldung<0]"};
    MakroDatei datei;
    // The two commands name Q and R, so both texts count as used and are kept.
    datei.QuellCode = {L"[0000000000]  Var_Zuweisen(" + P + L"v" + P + L"\x201A Text: \x2039Q\x203A)",
                       L"[0000000000]  Var_Zuweisen(" + P + L"w" + P + L"\x201A Text: \x2039R\x203A)"};
    datei.Variablen = {P + L"v" + P, P + L"w" + P};
    // A known breakpoint value shows whether a tag line inside a text or message was taken for the
    // start or end of another section.
    datei.HaltePunkte = L",1,";
    std::wstring alle;
    for (const std::wstring& tag : tags) alle += tag + L"\r\nx\r\n";
    std::vector<std::wstring> inhalte;
    // The tag is both the first and the last line of the content. With no line break after it, the
    // real closing line follows directly.
    for (const std::wstring& tag : tags) inhalte.push_back(tag + L"\r\nx\r\n" + tag);
    inhalte.push_back(alle);
    // a message's leading empty lines would be dropped in the plain form
    inhalte.push_back(L"\r\n\r\nForm;1\r\n");
    // A content of one line break is not the same as an empty one and must not shrink to it.
    inhalte.push_back(L"\r\n");
    for (const std::wstring& inhalt : inhalte) {
        SCOPED_TRACE(testing::PrintToString(inhalt));
        // The same content goes into a text and a message, each followed by a plain second one. If
        // the first were closed too early or too late, the second would be wrong or missing.
        datei.Texte = {{0, L"Q", inhalt}, {1, L"R", L"danach"}};
        datei.Meldungen = {{L"M", inhalt}, {L"N", L"Form;1\r\n"}};
        const std::wstring erste = MakroDateiText(datei);
        for (auto art : {MakroLeseArt::Editor, MakroLeseArt::Wiedergabe}) {
            const MakroDatei gelesen = MakroDateiLesen(ZeilenTeilen(erste), art);
            EXPECT_FALSE(gelesen.Unvollstaendig);
            EXPECT_EQ(gelesen.QuellCode, datei.QuellCode);
            EXPECT_EQ(gelesen.Variablen, datei.Variablen);
            EXPECT_EQ(gelesen.HaltePunkte, datei.HaltePunkte);
            ASSERT_EQ(gelesen.Meldungen.size(), 2u);
            for (size_t i = 0; i < 2; ++i) {
                EXPECT_EQ(gelesen.Meldungen[i].Name, datei.Meldungen[i].Name);
                EXPECT_EQ(gelesen.Meldungen[i].Text, datei.Meldungen[i].Text);
            }
            ASSERT_EQ(gelesen.Texte.size(), 2u);
            for (size_t i = 0; i < 2; ++i) {
                EXPECT_EQ(gelesen.Texte[i].Nummer, datei.Texte[i].Nummer);
                EXPECT_EQ(gelesen.Texte[i].Name, datei.Texte[i].Name);
                EXPECT_EQ(gelesen.Texte[i].Inhalt, datei.Texte[i].Inhalt);
            }
            // Writing what was read must give the same string again, whichever mode read it;
            // otherwise a file would change a little with every save.
            EXPECT_EQ(MakroDateiText(gelesen), erste);
        }
    }
    // only lines that would not read back change how a message is written
    datei.Meldungen = {{L"M", L"[0>Meldung]\r\n[>Meldung]"}, {L"N", L"[0>Meldung]\r\nForm;1\r\n"}};
    // Message M holds [>Meldung], which would end the plain form, so it needs a number. Its other
    // line already uses up 0, which leaves 00. Message N holds only [0>Meldung], harmless between
    // plain tags, and keeps the plain form; its final line break shows as the empty line before
    // [>Meldung].
    EXPECT_NE(MakroDateiText(datei).find(L"[Meldungen<]\r\n[Meldung<00]\r\n\"M\"\r\n[0>Meldung]\r\n[>Meldung]\r\n"
                                         L"[00>Meldung]\r\n[Meldung<]\r\n\"N\"\r\n[0>Meldung]\r\nForm;1\r\n\r\n"
                                         L"[>Meldung]\r\n[>Meldungen]"),
              std::wstring::npos);
    // only a line that would close the text changes how it is numbered
    datei.Texte = {{0, L"Q", L"[0>Text]"}, {1, L"R", L"[>Texte]"}};
    // Text 0 holds its own closing line [0>Text], so its number becomes 00 in both tags. Text 1
    // holds [>Texte], which cannot close a text opened with [Text<1], so its number stays.
    EXPECT_NE(
        MakroDateiText(datei).find(L"[Text<00]\r\nQ\r\n[0>Text]\r\n[00>Text]\r\n[Text<1]\r\nR\r\n[>Texte]\r\n[1>Text]"),
        std::wstring::npos);
}

// A file written before texts were numbered that way, with tag lines inside a text, reads as the
// text it was and is written again byte for byte.
TEST(MakroDateiLesen, TagLinesInsideATextOfAnEarlierFileBelongToTheText) {
    // Text 0 runs until [0>Text], so the first [>Texte] is content and only the second one ends
    // the section.
    const Zeilen alt = {L"[Texte<]",
                        L"[Text<0]",
                        L"Q",
                        L"[QuellCode<]",
                        L"x",
                        L"[>QuellCode]",
                        L"[>Texte]",
                        L"[0>Text]",
                        L"[>Texte]",
                        L"[Variablen<]",
                        L"[>Variablen]",
                        L"[WiedergabePositionen<]",
                        L"[>WiedergabePositionen]",
                        L"[WiedergabeBloecke<]",
                        L"[>WiedergabeBloecke]",
                        L"[Meldungen<]",
                        L"[>Meldungen]",
                        L"[Codefolding<]",
                        L"",
                        L"[>Codefolding]",
                        L"[HaltePunkte<]",
                        L"",
                        L"[>HaltePunkte]",
                        L"[QuellCode<]",
                        L"[0000000000]  Text_Lesen(\x2039Q\x203A)",
                        L"[>QuellCode]"};
    for (auto art : {MakroLeseArt::Editor, MakroLeseArt::Wiedergabe}) {
        const MakroDatei d = MakroDateiLesen(alt, art);
        EXPECT_FALSE(d.Unvollstaendig);
        ASSERT_EQ(d.Texte.size(), 1u);
        EXPECT_EQ(d.Texte[0].Inhalt, L"[QuellCode<]\r\nx\r\n[>QuellCode]\r\n[>Texte]");
        // The command line stands just before the closing tag, hence size() - 2. Had the
        // [QuellCode<] inside the text opened the section, "x" would be found here instead.
        EXPECT_EQ(d.QuellCode, Zeilen{alt[alt.size() - 2]});
        // This holds because the lines above follow the writer's own order of sections, the empty
        // lines in Codefolding and HaltePunkte included.
        EXPECT_EQ(MakroDateiText(d), ZeilenVerbinden(alt));
    }
}

// A missing section is no sign of a broken file: its field stays empty, Unvollstaendig stays
// false, and the one section present is read as usual.
TEST(MakroDateiLesen, MissingSectionsContributeNothing) {
    const Zeilen zeilen = {L"[Variablen<]", P + L"x" + P, L"[>Variablen]"};
    const MakroDatei w = MakroDateiLesen(zeilen, MakroLeseArt::Wiedergabe);
    EXPECT_TRUE(w.QuellCode.empty());
    EXPECT_EQ(w.HaltePunkte, L"");
    EXPECT_TRUE(w.Texte.empty());
    EXPECT_TRUE(w.Meldungen.empty());
    EXPECT_EQ(w.Variablen, Zeilen{P + L"x" + P});
    EXPECT_FALSE(w.Unvollstaendig);
}

// Both opening tags are misspelt in case only, so playback finds neither section while the editor
// finds both.
TEST(MakroDateiLesen, PlaybackNeedsExactTagsTheEditorIgnoresCase) {
    const Zeilen zeilen = {L"[quellcode<]", L"a", L"[>QuellCode]", L"[VARIABLEN<]", L"v", L"[>Variablen]"};
    const MakroDatei w = MakroDateiLesen(zeilen, MakroLeseArt::Wiedergabe);
    EXPECT_TRUE(w.QuellCode.empty());
    EXPECT_TRUE(w.Variablen.empty());
    const MakroDatei e = MakroDateiLesen(zeilen, MakroLeseArt::Editor);
    EXPECT_EQ(e.QuellCode, Zeilen{L"a"});
    EXPECT_EQ(e.Variablen, Zeilen{L"v"});
    // closing tags must match exactly: a wrongly spelt one runs the section to the end
    const MakroDatei offen = MakroDateiLesen({L"[QuellCode<]", L"a", L"[>quellcode]", L"b"}, MakroLeseArt::Editor);
    // With no valid closing tag, the misspelt one and all lines after it become macro text.
    EXPECT_EQ(offen.QuellCode, (Zeilen{L"a", L"[>quellcode]", L"b"}));
}

TEST(MakroDateiLesen, FileWithoutTagsIsMacroTextForTheEditorOnly) {
    const Zeilen zeilen = {L"[0000000000]  A(1)", L"[0000000000]  B(2)"};
    EXPECT_EQ(MakroDateiLesen(zeilen, MakroLeseArt::Editor).QuellCode, zeilen);
    EXPECT_TRUE(MakroDateiLesen(zeilen, MakroLeseArt::Wiedergabe).QuellCode.empty());
    // Without an opening tag the editor starts at the first line, but a closing tag still ends the
    // macro text, so "y" is lost.
    EXPECT_EQ(MakroDateiLesen({L"x", L"[>QuellCode]", L"y"}, MakroLeseArt::Editor).QuellCode, Zeilen{L"x"});
}

// QuellCode comes first here, although the writer puts it last. Version has no closing tag: the
// one line after it is its value, and the next section may follow at once.
TEST(MakroDateiLesen, SectionsInAnyOrderAndTheVersionLine) {
    const Zeilen zeilen = {L"[QuellCode<]",   L"q",   L"[>QuellCode]",  L"[Version<]", L"1.34",
                           L"[HaltePunkte<]", L",0,", L"[>HaltePunkte]"};
    const MakroDatei d = MakroDateiLesen(zeilen, MakroLeseArt::Wiedergabe);
    EXPECT_EQ(d.QuellCode, Zeilen{L"q"});
    EXPECT_EQ(d.Version, L"1.34");
    EXPECT_EQ(d.HaltePunkte, L",0,");
}

TEST(MakroDateiLesen, TextsAndMessagesByTheirOwnRules) {
    const Zeilen zeilen = {
        L"[Texte<]",
        L"[Text<7]",
        L"Name",
        L"",
        L"Inhalt",
        L"[7>Text]",
        L"zwischen zwei Texten",
        L"[Text<8]",
        L"Offen",
        L"bis zum Ende",
        L"[>Texte]",
        L"[Meldungen<]",
        L"ausserhalb",
        L"[Meldung<]",
        L"\"M\"",
        L"",
        L"",
        L"Form",
        L"",
        L"[>Meldung]",
        L"[Meldung<]",
        L"ohne Anfuehrung",
        L"[>Meldung]",
        L"[>Meldungen]",
    };
    const MakroDatei d = MakroDateiLesen(zeilen, MakroLeseArt::Wiedergabe);
    // The line between the two texts belongs to neither. This file has no macro text at all, yet
    // both texts come back, so an empty macro text does not make the reader drop them.
    ASSERT_EQ(d.Texte.size(), 2u);
    // Unlike in a message, the empty line after the name is content: "" and "Inhalt" joined by a
    // line break give "\r\nInhalt".
    EXPECT_EQ(d.Texte[0].Inhalt, L"\r\nInhalt");
    // Text 8 has no closing line of its own, so [>Texte] ends both the text and the section, and
    // the messages after it are still found.
    EXPECT_EQ(d.Texte[1].Name, L"Offen");
    EXPECT_EQ(d.Texte[1].Inhalt, L"bis zum Ende");
    ASSERT_EQ(d.Meldungen.size(), 2u);
    // The quotes around a message's name are taken off, while the unquoted name further down is
    // taken as it stands.
    EXPECT_EQ(d.Meldungen[0].Name, L"M");
    // empty lines before the first element line are dropped, the one after the last kept
    EXPECT_EQ(d.Meldungen[0].Text, L"Form\r\n");
    EXPECT_EQ(d.Meldungen[1].Name, L"ohne Anfuehrung");
    EXPECT_EQ(d.Meldungen[1].Text, L"");
}

TEST(MakroDateiLesen, TruncatedAndHostileFilesEndTheReadingCleanly) {
    const struct {
        const char* name;
        Zeilen zeilen;
        // True where the file ends at a tag that needs another line, or where a text's number
        // cannot be read. An opening [QuellCode<] as the last line needs none: it is just an empty
        // section.
        bool editorUnvollstaendig;
    } faelle[] = {
        {"breakpoint tag last", {L"[QuellCode<]", L"a", L"[>QuellCode]", L"[HaltePunkte<]"}, true},
        {"fold tag last", {L"[Codefolding<]"}, true},
        {"version tag last", {L"[Version<]"}, true},
        {"message tag last", {L"[Meldungen<]", L"[Meldung<]"}, true},
        {"text tag last", {L"[Texte<]", L"[Text<1]"}, true},
        {"text number no integer", {L"[Texte<]", L"[Text<x]", L"N", L"i", L"[x>Text]", L"[>Texte]"}, true},
        {"text tag without bracket", {L"[Texte<]", L"[Text<", L"N", L"i", L"[>Texte]"}, true},
        {"empty file", {}, false},
        {"only tags", {L"[Texte<]", L"[>Texte]", L"[Meldung<]", L"[>Meldung]", L"[QuellCode<]"}, false},
    };
    for (const auto& f : faelle) {
        const MakroDatei e = MakroDateiLesen(f.zeilen, MakroLeseArt::Editor);
        EXPECT_EQ(e.Unvollstaendig, f.editorUnvollstaendig) << f.name;
        // Playback is only required to return from these files; what it makes of them is left open
        // here.
        const MakroDatei w = MakroDateiLesen(f.zeilen, MakroLeseArt::Wiedergabe);
        (void)w;
    }
    // playback reads on over a text number that is no integer, closing it by the same text
    const MakroDatei w =
        MakroDateiLesen({L"[Texte<]", L"[Text<x]", L"N", L"i", L"[x>Text]", L"[>Texte]"}, MakroLeseArt::Wiedergabe);
    ASSERT_EQ(w.Texte.size(), 1u);
    // -1 stands for a number that is no integer. The editor gives up on the same lines and reports
    // the file as incomplete.
    EXPECT_EQ(w.Texte[0].Nummer, -1);
    EXPECT_EQ(w.Texte[0].Inhalt, L"i");
    // what came before a bad text is kept
    const MakroDatei e =
        MakroDateiLesen({L"[Texte<]", L"[Text<1]", L"A", L"a", L"[1>Text]", L"[Text<?]", L"B"}, MakroLeseArt::Editor);
    ASSERT_EQ(e.Texte.size(), 1u);
    EXPECT_EQ(e.Texte[0].Name, L"A");
}

TEST(MakroDatei, BreakpointAndFoldLines) {
    // Each line number has a comma on both sides, so neighbours are parted by two. That lets a
    // lookup search for the number with its commas: ",17," is found, while ",1," is not, although
    // 17 begins with 1.
    EXPECT_EQ(HaltePunkteText({3, 17}), L",3,,17,");
    EXPECT_EQ(HaltePunkteText({}), L"");
    EXPECT_TRUE(HaltePunktGesetzt(L",3,,17,", 17));
    EXPECT_FALSE(HaltePunktGesetzt(L",3,,17,", 1));
    EXPECT_FALSE(HaltePunktGesetzt(L"3,17", 3));  // only between two commas
    // Fold lines have a comma only after each number, so the two formats cannot be exchanged.
    EXPECT_EQ(CodefoldingText({3, 17}), L"3,17,");
    EXPECT_EQ(CodefoldingZeilen(L"3,17,"), (std::vector<int>{3, 17}));
    // Entries that are empty or no number are skipped, and the ones after them still count.
    EXPECT_EQ(CodefoldingZeilen(L"3,x,,5"), (std::vector<int>{3, 5}));
    EXPECT_TRUE(CodefoldingZeilen(L"").empty());
}

TEST(MakroDatei, LoadsAFileWrittenAsAnsi) {
    const auto pfad = (std::filesystem::temp_directory_path() / L"tx_makrodatei_laden.kx2").wstring();
    MakroDatei datei;
    // The line mixes umlauts, quotation marks and the control character \x0090. All must survive
    // being stored as one byte each, the last one too, though Windows-1252 assigns it no
    // character.
    datei.QuellCode = {
        L"[0000000000]  Tastatur_Text_Senden(\x2039\x00E4\x00F6\x00FC\x00DF\x203A\x201A \x00ABNein\x00BB)\x0090"};
    ASSERT_TRUE(AnsiDateiSchreiben(pfad, MakroDateiText(datei)));
    const auto gelesen = MakroDateiLaden(pfad, MakroLeseArt::Wiedergabe);
    // Has to be an ASSERT, since the next line dereferences the result.
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->QuellCode, datei.QuellCode);
    // Besides cleaning up, this makes the path a missing file for the last check: loading must
    // then give no value instead of an empty MakroDatei.
    std::filesystem::remove(pfad);
    EXPECT_FALSE(MakroDateiLaden(pfad, MakroLeseArt::Wiedergabe));
}

}  // namespace

namespace {

TEST(MakroDateiLesen, EveryTruncationOfAFileIsReadWithoutFault) {
    MakroDatei datei;
    datei.QuellCode = {L"[0000000000]  A(1)", L"[0000000000]  B(2)"};
    datei.Variablen = {L"\x00B7v\x00B7"};
    datei.Texte = {{1, L"A", L"x\r\ny"}};
    datei.Meldungen = {{L"M", L"Form\r\n"}};
    datei.HaltePunkte = L",1,";
    datei.Codefolding = L"0,";
    // The writer adds no Version section here, so one is appended by hand to have cuts fall inside
    // it as well.
    const std::wstring text = MakroDateiText(datei) + L"[Version<]\r\n1.0\r\n";
    // cut after every character: a file broken off anywhere, also inside a tag
    for (size_t n = 0; n <= text.size(); ++n) {
        // n runs from 0, the empty file, up to the full length, so the uncut text is read too.
        // Some cuts fall between \r and \n.
        const auto zeilen = ZeilenTeilen(std::wstring_view(text).substr(0, n));
        for (auto art : {MakroLeseArt::Wiedergabe, MakroLeseArt::Editor}) {
            const MakroDatei d = MakroDateiLesen(zeilen, art);
            // The uncut file has one text and one message. A cut may lose them but must not
            // produce more, and the macro text cannot have more lines than were given.
            EXPECT_LE(d.Texte.size(), 1u);
            EXPECT_LE(d.Meldungen.size(), 1u);
            EXPECT_LE(d.QuellCode.size(), zeilen.size());
        }
    }
}

}  // namespace

}  // namespace tx::common
