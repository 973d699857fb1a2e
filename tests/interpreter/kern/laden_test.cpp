// Loading a macro file into the thread, resolving arguments and shortening
// the time codes of the quick recording.
#include <gtest/gtest.h>

#include "common/makrodatei.h"
#include "common/textdatei.h"
#include "interpreter/fakehost.h"

namespace tx::interpreter {

namespace {

// Loads macro files from memory and checks what the thread makes of them: source lines, variables,
// named texts and breakpoints. Lade stores the lines in the fake host under a file name, points
// the thread at that name and host, and has it load; the tests then read the thread's fields. One
// thread serves all loads of a test, so a later load has to replace what an earlier one left. The
// tests without this fixture check the command table's lookup by name and line text, and the
// reading and shortening of time codes.
class Laden : public ::testing::Test {
protected:
    FakeHost host;
    // Must stay above t, which is constructed from it; members are built in this order and
    // destroyed in reverse.
    TMakroDaten daten;
    TMakroThread t{daten};

    void Lade(const std::vector<std::wstring>& datei) {
        host.Makrodateien[L"m.kx2"] = datei;
        // File name and host have to be set before Laden, which gets the file through them.
        t.Datei = L"m.kx2";
        t.Seam = &host;
        t.Laden();
    }
};

TEST_F(Laden, AbschnitteDerMakrodatei) {
    Lade({L"[Version<]1.34",
          L"[Texte<]",
          L"[Text<1]",
          L"Gruss",
          L"Hallo",
          L"",
          L"Welt",
          L"[1>Text]",
          L"[Text<2]",
          L"Leer",
          L"[2>Text]",
          L"[>Texte]",
          L"[Variablen<]",
          L"\u00B7a\u00B7",
          L"\u00B7B\u00B7",
          L"[>Variablen]",
          L"[HaltePunkte<]",
          L",0,2,",
          L"[>HaltePunkte]",
          L"[QuellCode<]",
          L"[0000000000]  Var_Zuweisen(\u00B7a\u00B7\u201A \u2039x\u203A)",
          L"[0000000000]  begin",
          L"[>QuellCode]",
          L"[Codefolding<]",
          L"x",
          L"[>Codefolding]"});
    ASSERT_EQ(t.LadeFehler, 0);
    // Loading adds the line "Abschluss" itself, so the source has one line even when the file
    // gives none. The sections around the source leave nothing in it.
    EXPECT_EQ(t.Quelltext.Zeilen(),
              (std::vector<std::wstring>{L"[0000000000]  Var_Zuweisen(\u00B7a\u00B7\u201A \u2039x\u203A)",
                                         L"[0000000000]  begin", L"Abschluss"}));
    EXPECT_EQ(t.Debug.Haltepunkte, L",0,2,");
    ASSERT_EQ(t.Variablen.size(), 2u);
    EXPECT_EQ(t.Variablen[1].Name, L"\u00B7B\u00B7");
    // The file lists only names, so a freshly loaded variable starts with an empty value and
    // default window data. The name keeps the letter case of the file.
    EXPECT_EQ(t.Variablen[1].Wert, L"");
    EXPECT_EQ(t.Variablen[1].Fenster, TFensterDaten());
    ASSERT_EQ(t.Texte.size(), 2u);
    EXPECT_EQ(t.Texte[0].Nummer, 1);
    EXPECT_EQ(t.Texte[0].Name, L"Gruss");
    // The first line of a text is its name, the rest its content. Lines are joined with CRLF, the
    // blank one is kept and none is added at the end; a text with only a name has empty content.
    EXPECT_EQ(t.Texte[0].Inhalt, L"Hallo\r\n\r\nWelt");
    EXPECT_EQ(t.Texte[1].Name, L"Leer");
    EXPECT_EQ(t.Texte[1].Inhalt, L"");
}

// A named text whose lines read like the file's tags, as the editor writes it: the player takes the
// text whole and its own source lines, not the text's.
TEST_F(Laden, EinTextMitAbschnittszeilenBleibtDerText) {
    // Section headers, one in other letter case, and closing lines. "[0>Text]" has the form that
    // closes a text numbered 0, the number used below.
    const std::wstring tags[] = {L"[QuellCode<]", L"[quellcode<]", L"[>Texte]",
                                 L"[0>Text]",     L"[Meldungen<]", L"[>Meldung]"};
    common::MakroDatei datei;
    datei.QuellCode = {L"[0000000000]  Var_Zuweisen(\u00B7v\u00B7\u201A Text: \u2039Q\u203A)"};
    datei.Variablen = {L"\u00B7v\u00B7"};
    for (const std::wstring& tag : tags) {
        SCOPED_TRACE(testing::PrintToString(tag));
        // The tag opens the content and a closing line of the source ends it, so a loader that
        // searched the whole file for either would cut the text or start the source too early.
        const std::wstring inhalt = tag + L"\r\nx\r\n[>QuellCode]";
        datei.Texte = {{0, L"Q", inhalt}};
        // A round trip: the writer yields the file as one string, which is split into lines again
        // as the host expects them.
        Lade(common::ZeilenTeilen(common::MakroDateiText(datei)));
        ASSERT_EQ(t.LadeFehler, 0);
        EXPECT_EQ(t.Quelltext.Zeilen(), (std::vector<std::wstring>{datei.QuellCode[0], L"Abschluss"}));
        ASSERT_EQ(t.Texte.size(), 1u);
        EXPECT_EQ(t.Texte[0].Name, L"Q");
        // Whatever the writer does to lines that look like tags has to be undone by the loader, as
        // the content must match to the character.
        EXPECT_EQ(t.Texte[0].Inhalt, inhalt);
        ASSERT_EQ(t.Variablen.size(), 1u);
    }
}

TEST_F(Laden, FehlendeAbschnitteTragenNichtsBei) {
    // The loose first line is dropped, because the file has a section header and no source
    // section.
    Lade({L"irgendwas", L"[Variablen<]", L"\u00B7v\u00B7"});
    EXPECT_EQ(t.Quelltext.Zeilen(), (std::vector<std::wstring>{L"Abschluss"}));
    EXPECT_EQ(t.Debug.Haltepunkte, L"");
    EXPECT_TRUE(t.Texte.empty());
    ASSERT_EQ(t.Variablen.size(), 1u) << "a section without its closing line runs to the end of the file";

    Lade({L"[QuellCode<]", L"[0000000000]  begin"});
    EXPECT_EQ(t.Quelltext.Zeilen(), (std::vector<std::wstring>{L"[0000000000]  begin", L"Abschluss"}));
    // Also shows that ·v· from the load before is gone.
    EXPECT_TRUE(t.Variablen.empty());
}

TEST_F(Laden, AbschnitteFolgenAufeinander) {
    // The sections one after the other: a header line inside a section is that section's content and
    // opens none; a second source section is not read; CR, LF and CRLF all end lines.
    Lade({L"[QuellCode<]", L"[0000000000]  a()\r[0000000000]  b()\n[Variablen<]", L"\u00B7v\u00B7", L"[>QuellCode]",
          L"[>Variablen]", L"[QuellCode<]", L"[0000000000]  zweite()", L"[>QuellCode]", L"[HaltePunkte<]"});
    // The second string holds three lines, split at CR and LF. The third is a variables header,
    // which counts as source here, and so does ·v· after it, up to the first closing line of the
    // source. With "Abschluss" that makes five lines.
    EXPECT_EQ(t.Quelltext.Zeilen(), (std::vector<std::wstring>{L"[0000000000]  a()", L"[0000000000]  b()",
                                                               L"[Variablen<]", L"\u00B7v\u00B7", L"Abschluss"}));
    // Its header was used up as source, and the closing line left over opens nothing.
    EXPECT_TRUE(t.Variablen.empty());
    EXPECT_EQ(t.Debug.Haltepunkte, L"") << "a breakpoint header as the last line gives no breakpoints";
    // Room for the lines' data is made as the loop reaches them; the closing line's is known from loading.
    t.Schleife();
    ASSERT_EQ(t.Zeilen.size(), 5u);
    EXPECT_EQ(t.Zeilen[4].Befehl, Befehlssatz::Programm().Finden(L"Abschluss", L"Abschluss"));
}

TEST_F(Laden, VariablenUndTexteEndenAmNaechstenKopf) {
    // A variables or texts section whose closing line is missing ends at the next section header,
    // as the editor reads it: the command lines after it are no variables and no text content.
    const std::wstring v = L"\u00B7a\u00B7";
    // In the last case the text lacks its own closing line as well as that of the section; the
    // variables header ends both, and "eins" is still kept under the name "Liste".
    const struct {
        const char* name;
        std::vector<std::wstring> datei;
        std::vector<std::wstring> quelle;
        std::vector<std::wstring> variablen;
        std::vector<std::wstring> texte;  // the contents
    } faelle[] = {
        {"variables cut short", {L"[Variablen<]", L"[QuellCode<]"}, {L"Abschluss"}, {}, {}},
        {"variables before the command lines",
         {L"[Variablen<]", v, L"[QuellCode<]", L"[0000000000]  begin", L"[>QuellCode]"},
         {L"[0000000000]  begin", L"Abschluss"},
         {v},
         {}},
        {"text before the variables",
         {L"[Texte<]", L"[Text<1]", L"Liste", L"eins", L"[Variablen<]", v, L"[>Variablen]", L"[QuellCode<]",
          L"[0000000000]  begin", L"[>QuellCode]"},
         {L"[0000000000]  begin", L"Abschluss"},
         {v},
         {L"eins"}},
    };
    // All cases load into the same thread, so variables or texts left from one case would show up
    // in the next.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Lade(f.datei);
        EXPECT_EQ(t.Quelltext.Zeilen(), f.quelle);
        std::vector<std::wstring> variablen, texte;
        for (const auto& var : t.Variablen) variablen.push_back(var.Name);
        for (const auto& text : t.Texte) texte.push_back(text.Inhalt);
        EXPECT_EQ(variablen, f.variablen);
        EXPECT_EQ(texte, f.texte);
    }
}

// The position row looks for its text anywhere in the line: even "WWiedergabePosition(«Zurück"
// under an unknown name hits it, and no closing » is needed. «Setzen» or an empty argument does
// not match. Makro_Aufnahme keeps its own body although its line holds the text, so its row has to
// stay ahead of the position row.
TEST(Befehlszeile, ZeilenAusnahmenVorDemNamen) {
    // Rows that test the line text or a prefix of the name come before the
    // rows after them in the table, whatever the name.
    const struct {
        std::wstring_view name, zeile;
        Befehlskoerper erwartet;
    } faelle[] = {
        {L"Var_Zuweisen", L"[0000000000]  Var_Zuweisen(\u2039WiedergabePosition(\u00ABGeheZu\u00BB\u203A)",
         Befehl_WiedergabePosition},
        {L"Var_Zuweisen", L"[0000000000]  Var_Zuweisen(\u2039WiedergabePosition(\u00ABZur\u00FCck\u203A)",
         Befehl_WiedergabePosition},
        {L"Var_Zuweisen", L"[0000000000]  Var_Zuweisen(\u2039WiedergabePosition(\u00ABSetzen\u00BB\u203A)",
         Befehl_Var_Zuweisen},
        {L"Makro_Aufnahme", L"[0000000000]  Makro_Aufnahme(WiedergabePosition(\u00ABGeheZu)", Befehl_Makro_Aufnahme},
        {L"WiedergabePosition", L"[0000000000]  WiedergabePosition(\u00ABSetzen\u00BB\u201A \u2039p\u203A)", nullptr},
        {L"WiedergabeBlock_x", L"[0000000000]  WiedergabeBlock_x()", Befehl_WiedergabeBlock},
        {L"Web_Irgendwas", L"[0000000000]  Web_Irgendwas()", Befehl_Web},
        {L"Unbekannt", L"[0000000000]  Unbekannt(WWiedergabePosition(\u00ABZur\u00FCck)", Befehl_WiedergabePosition},
        {L"Unbekannt", L"[0000000000]  Unbekannt(WiedergabePosition(\u00AB)", nullptr},
        {L"", L"", nullptr},
    };
    const Befehlssatz& befehle = Befehlssatz::Programm();
    for (size_t i = 0; i < std::size(faelle); ++i) {
        const int zeile = befehle.Finden(faelle[i].name, faelle[i].zeile);
        // Finden reports a missing row with a negative number, which must not be passed to Zeile.
        // A row without a body would give the same nullptr.
        EXPECT_EQ(zeile < 0 ? nullptr : befehle.Zeile(zeile).Koerper, faelle[i].erwartet) << "case " << i;
    }
}

TEST_F(Laden, FehlendeDateiSetztLadefehler) {
    // Set by hand instead of through Lade, which would store the file in the host.
    t.Datei = L"fehlt.kx2";
    t.Seam = &host;
    t.Laden();
    EXPECT_EQ(t.LadeFehler, 1);
    // A failed load leaves the thread finished, so LadeFehler is not the only sign of it.
    EXPECT_TRUE(t.Beendet());
}

TEST_F(Laden, ParameterWert) {
    Lade({L"[Variablen<]", L"\u00B7Name\u00B7", L"[>Variablen]"});
    // The variable is declared by the load above; the assertion stops the test if setting fails,
    // since the cases below need its value.
    ASSERT_TRUE(t.VariableSetzen(WertVariable(L"\u00B7Name\u00B7", L"Inhalt")));
    // At most one mark of each kind goes, ‹› before «»: ‹«x»› gives x, but ‹‹a›› keeps its inner
    // pair. An opening mark is removed even without its partner. Only the exact «leer» means
    // empty, «Leer» is plain text. Variable names ignore letter case, and an unknown one stands
    // for its own text.
    const std::pair<std::wstring, std::wstring> faelle[] = {
        {L"\u00ABleer\u00BB", L""},
        {L"\u00B7Name\u00B7", L"Inhalt"},
        {L"\u00B7NAME\u00B7", L"Inhalt"},
        {L"\u00B7Fehlt\u00B7", L"\u00B7Fehlt\u00B7"},
        {L"\u2039Text\u203A", L"Text"},
        {L"\u00ABJa\u00BB", L"Ja"},
        {L"\u2039\u00ABx\u00BB\u203A", L"x"},
        {L"\u2039\u2039a\u203A\u203A", L"\u2039a\u203A"},
        {L"\u00AB\u00ABa\u00BB\u00BB", L"\u00ABa\u00BB"},
        {L"\u2039offen", L"offen"},
        {L"", L""},
        {L"\u00ABLeer\u00BB", L"Leer"},
    };
    for (const auto& [argument, wert] : faelle) EXPECT_EQ(t.ParameterWert(argument), wert) << argument;
}

TEST(Zeitcodes, BeschleunigenNurBefehlszeilenDesQuellcodes) {
    // Two lines with 5000 ms mark the borders: one sits inside a text and looks like a command,
    // the other follows the source section. Both must stay as they are.
    const std::vector<std::wstring> datei = {
        L"[Texte<]",
        L"[Text<1]",
        L"Name",
        L"[0000005000]  Maus_Position_Setzen(kein Befehl, nur Text)",
        L"[1>Text]",
        L"[>Texte]",
        L"[QuellCode<]",
        L"[0000001500]  Maus_Taste_Senden(\u00ABLinks\u00BB\u201A \u00ABUnten\u00BB)",
        L"[0000003000]  Maus_Taste_Senden(\u00ABLinks\u00BB\u201A \u00ABUnten\u00BB)",
        L"[0000000200]  Maus_Taste_Senden(\u00ABLinks\u00BB\u201A \u00ABUnten\u00BB)",
        L"[0000001500]  Maus_Taste_Senden(\u00ABLinks\u00BB\u201A \u00ABOben\u00BB)",
        L"[0000000700]    Maus_Position_Setzen(\u20391\u203A\u201A \u20392\u203A)",
        L"[0000000700]  Tastatur_Taste_Senden(\u2039A\u203A\u201A \u00ABUnten\u00BB)",
        L"[0000000700]  Tastatur_Taste_Senden(\u2039A\u203A\u201A \u00ABOben\u00BB)",
        L"[0000000000]  Tastatur_Taste_Senden(\u2039A\u203A\u201A \u00ABOben\u00BB)",
        L"[00000abc00]  Tastatur_Taste_Senden(\u2039A\u203A\u201A \u00ABOben\u00BB)",
        L"[>QuellCode]",
        L"[0000005000]  nach dem Abschnitt",
    };
    // Mouse down takes a tenth, 1500 to 150, but not below 50: 200 would give 20. A long wait of
    // 3000 is kept. Mouse up becomes 25, a mouse move 5, key down 15 and key up 25. A code of 0 is
    // not raised to 25, and an unreadable one is left alone. Ten digits and the indentation are
    // preserved.
    const std::vector<std::wstring> erwartet = {
        datei[0],
        datei[1],
        datei[2],
        datei[3],
        datei[4],
        datei[5],
        datei[6],
        L"[0000000150]  Maus_Taste_Senden(\u00ABLinks\u00BB\u201A \u00ABUnten\u00BB)",
        L"[0000003000]  Maus_Taste_Senden(\u00ABLinks\u00BB\u201A \u00ABUnten\u00BB)",
        L"[0000000050]  Maus_Taste_Senden(\u00ABLinks\u00BB\u201A \u00ABUnten\u00BB)",
        L"[0000000025]  Maus_Taste_Senden(\u00ABLinks\u00BB\u201A \u00ABOben\u00BB)",
        L"[0000000005]    Maus_Position_Setzen(\u20391\u203A\u201A \u20392\u203A)",
        L"[0000000015]  Tastatur_Taste_Senden(\u2039A\u203A\u201A \u00ABUnten\u00BB)",
        L"[0000000025]  Tastatur_Taste_Senden(\u2039A\u203A\u201A \u00ABOben\u00BB)",
        datei[14],
        datei[15],
        datei[16],
        datei[17],
    };
    EXPECT_EQ(ZeitcodesBeschleunigen(datei), erwartet);
}

// A recording is saved as bare lines: without any section header the whole file is the source,
// up to a closing line of the source as the editor reads it; any header keeps the sections' rules.
TEST_F(Laden, DateiOhneAbschnittskopfIstGanzQuelltext) {
    const std::wstring a = L"[0000000000]  Aufnahme_Pausiert(\u203910:00:00\u203A)";
    const std::wstring b = L"[0000000120]  Aufnahme_Fortgesetzt(\u203910:00:01\u203A)";
    Lade({a, b});
    EXPECT_EQ(t.Quelltext.Zeilen(), (std::vector<std::wstring>{a, b, L"Abschluss"}));
    // A closing line is no header, so the file still counts as bare source; it ends there and b is
    // lost.
    Lade({a, L"[>QuellCode]", b});
    EXPECT_EQ(t.Quelltext.Zeilen(), (std::vector<std::wstring>{a, L"Abschluss"}));
    // One header anywhere switches to the section rules. As no source section exists, a and b both
    // drop out.
    Lade({a, L"[HaltePunkte<]", L",0,", L"[>HaltePunkte]", b});
    EXPECT_EQ(t.Quelltext.Zeilen(), (std::vector<std::wstring>{L"Abschluss"}));

    const std::vector<std::wstring> klick = {
        L"[0000000900]  Maus_Taste_Senden(\u00ABLinks\u00BB\u201A \u00ABUnten\u00BB\u201A 1\u201A 2)"};
    // The shortening follows the same rule for bare lines: 900 / 10 = 90, above the lower limit of
    // 50.
    EXPECT_EQ(ZeitcodesBeschleunigen(klick),
              (std::vector<std::wstring>{
                  L"[0000000090]  Maus_Taste_Senden(\u00ABLinks\u00BB\u201A \u00ABUnten\u00BB\u201A 1\u201A 2)"}));
}

TEST(Zeitcodes, LesenAlsGanzzahl) {
    EXPECT_EQ(ZeitcodeLesen(L"[0000002500]  X()"), 2500);
    // The largest value an int can hold is still read; ten digits can go beyond it, and such a
    // code gives no value instead of a wrapped one.
    EXPECT_EQ(ZeitcodeLesen(L"[2147483647]  X()"), 2147483647);
    EXPECT_EQ(ZeitcodeLesen(L"[9999999999]  X()"), std::nullopt);
    // Blanks between the digits make the code unreadable; the part before them is not taken as a
    // number.
    EXPECT_EQ(ZeitcodeLesen(L"[00000 2500]  X()"), std::nullopt);
    EXPECT_EQ(ZeitcodeLesen(L"X()"), std::nullopt);
    EXPECT_EQ(ZeitcodeLesen(L""), std::nullopt);
}

TEST(Dispatch, ZeilenFindenIhrenBefehl) {
    struct Fall {
        std::wstring Name, Zeile;
        Befehlskoerper Erwartet;
    };
    // Unlike variable names, command names must match in letter case: "var_zuweisen" finds
    // nothing. The state character behind WiedergabeBlock does not disturb the match. For
    // WiedergabePosition the line text decides, not the name: a jump has a body, setting a mark
    // has none.
    const Fall faelle[] = {
        {L"Var_Pr\u00FCfen", L"", Befehl_Var_Pruefen},
        {L"var_zuweisen", L"", nullptr},
        {L"Meldung_Schlie\u00DFen", L"", Befehl_Meldung_Schliessen},
        {L"Web_Navigieren", L"", Befehl_Web},
        {L"WiedergabeBlock\u0081", L"", Befehl_WiedergabeBlock},
        {L"WiedergabePosition", L"[0000000000]  WiedergabePosition(\u00ABGeheZu\u00BB\u201A \u2039p\u203A)",
         Befehl_WiedergabePosition},
        {L"WiedergabePosition", L"[0000000000]  WiedergabePosition(\u00ABSetzen\u00BB\u201A \u2039p\u203A)", nullptr},
        {L"Abschluss", L"Abschluss", Befehl_Abschluss},
        {L"", L"[0000000000]  end", nullptr},
    };
    const Befehlssatz& befehle = Befehlssatz::Programm();
    for (const Fall& f : faelle) {
        const int i = befehle.Finden(f.Name, f.Zeile);
        EXPECT_EQ(i < 0 ? nullptr : befehle.Zeile(i).Koerper, f.Erwartet) << f.Name;
    }
}

}  // namespace
}  // namespace tx::interpreter
