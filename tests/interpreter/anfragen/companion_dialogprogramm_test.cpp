// What the dialog program reads from a request, what it answers, and the file
// search criteria it applies.
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "common/protokolltext.h"
#include "interpreter/anfragen/anfragen_texte.h"
#include "common/dialogprogramm.h"
#include "support/makrozeilen.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

using tx::test::Kw;
using tx::test::Lit;

// Stands in for the interpreter's resolver without knowing variables: it takes off one matching
// pair of brackets and returns everything else unchanged, so a result variable such as E passes
// through as its name.
std::wstring WertOhneKlammern(const std::wstring& a) {
    std::wstring s = a;
    if (s.size() >= 2 &&
        ((s.front() == L'\u2039' && s.back() == L'\u203A') || (s.front() == L'\u00AB' && s.back() == L'\u00BB')))
        s = s.substr(1, s.size() - 2);
    return s;
}
const std::wstring E = L"\u00B7e\u00B7";

// Every request the interpreter builds reaches the dialog program with its
// title first, its result variable last and a multi-line text intact.
TEST(Dialogprogramm, LiestJedeDialogAnfrageDesInterpreters) {
    // Felder counts what lies between the command and the closing 0, the result variable included.
    // The 13-argument message line therefore expects 14, because the builder adds the missing
    // field.
    struct Fall {
        std::wstring Befehl;
        std::vector<std::wstring> Args;
        size_t Felder;
        std::wstring Titel;  // field 0 as the program reads it
    };
    const Fall faelle[] = {
        {L"Dialog_Meldung",
         {Lit(L"Zwei\r\nZeilen"), Lit(L"T"), Kw(L"Ja"), Kw(L"Nein"), Kw(L"Ja"), Kw(L"Nein"), Lit(L"1"), Lit(L"2"),
          Lit(L"3"), Lit(L"4"), Kw(L"Ja"), Kw(L"Nein"), Kw(L"Ja"), E},
         14,
         L"Zwei\r\nZeilen"},
        {L"Dialog_Meldung",
         {Lit(L"A"), Lit(L"T"), Kw(L"Ja"), Kw(L"Nein"), Kw(L"Ja"), Kw(L"Nein"), Lit(L"1"), Lit(L"2"), Lit(L"3"),
          Lit(L"4"), Kw(L"Ja"), Kw(L"Nein"), E},
         14,
         L"A"},
        {L"Dialog_Eingabe",
         {Lit(L"A"), Lit(L"T"), Lit(L"40"), Lit(L"V"), Lit(L"1"), Lit(L"2"), Lit(L"3"), Lit(L"4"), Kw(L"Ja"), Kw(L"Ja"),
          E},
         11,
         L"A"},
        {L"Dialog_Verzeichniswahl",
         {Lit(L"A"), Lit(L"C:\\"), Lit(L"1"), Lit(L"2"), Lit(L"3"), Lit(L"4"), Kw(L"Ja"), Kw(L"Ja"), E},
         9,
         L"A"},
        {L"Dialog_Datei_\u00D6ffnen",
         {Lit(L"A"), Lit(L"x.txt"), Lit(L"1"), Lit(L"2"), Lit(L"3"), Lit(L"4"), Kw(L"Ja"), Kw(L"Ja"), E},
         9,
         L"A"},
        {L"Dialog_Farbwahl", {Lit(L"A"), Lit(L"$00FF0000"), Lit(L"1"), Lit(L"2"), Kw(L"Ja"), Kw(L"Ja"), E}, 7, L"A"},
        // The menu's configuration comes first although the line gives X and Y first.
        {L"Dialog_Men\u00FC", {Lit(L"10"), Lit(L"20"), Lit(L"A\r\n-\r\nB"), E}, 4, L"A\r\n-\r\nB"},
    };
    for (const Fall& f : faelle) {
        // Command names hold only characters below 256, so narrowing them one by one is enough for
        // a trace. The argument count tells the two message cases apart.
        SCOPED_TRACE(std::string(f.Befehl.begin(), f.Befehl.end()) + " " + std::to_string(f.Args.size()));
        const std::optional<std::wstring> text = DialogAnfrage(f.Befehl, f.Args, WertOhneKlammern);
        ASSERT_TRUE(text);
        const DialogprogrammAnfrage a = DialogAnfrageLesen(*text);
        EXPECT_EQ(a.Befehl, f.Befehl);
        EXPECT_EQ(a.Felder.size(), f.Felder);
        // Comparing with the real line breaks proves the whole way: the builder encodes them to
        // keep one field, and the reader decodes them again.
        EXPECT_EQ(a.Wert(0), f.Titel);
        EXPECT_EQ(a.Ergebnis(), E);
        // Reading past the last field gives an empty text, so a short request needs no length
        // check by its reader.
        EXPECT_EQ(a.Wert(99), L"");
    }
}

// The search request of Datei_Suchen carries every criterion to the place the
// dialog program reads it from.
TEST(Dialogprogramm, LiestDieSuchanfrageDesInterpreters) {
    // Arguments and request fields share the same index here, so args[18] is read back from field
    // 18. Those not set below stay empty and must lead to no restriction.
    std::vector<std::wstring> args(26, Lit(L""));
    args[0] = Lit(L"*.txt\r\n*.log");  // several lines become one field
    args[1] = Lit(L"C:\\Daten");
    args[2] = Kw(L"Ja");
    args[3] = Lit(L"Hallo");
    args[4] = Kw(L"Ja");
    args[5] = Kw(L"Nein");
    args[8] = Lit(L"01.02.2020");
    args[9] = Lit(L"10:00:00");
    args[18] = Lit(L"2");
    args[19] = Kw(L"KB");
    args[22] = Lit(L"221222222222222");
    args[23] = Lit(L">Briefe;Alt");
    args[24] = Lit(L"7");
    args[25] = E;
    const std::wstring text = DateiSuchAnfrage(args, WertOhneKlammern);
    // 14 is the length of "Datei_Suchen" plus its CRLF; the last three characters are the CRLF and
    // the closing 0.
    EXPECT_EQ(text.substr(0, 14), L"Datei_Suchen\r\n");
    EXPECT_EQ(text.substr(text.size() - 3), L"\r\n0");
    const DialogprogrammAnfrage a = DialogAnfrageLesen(text);
    EXPECT_EQ(a.Befehl, L"Datei_Suchen");
    // The criteria are found by position alone, so a lost or extra field would shift all that
    // follow; the count is settled before they are read.
    ASSERT_EQ(a.Felder.size(), 26u);
    const DateiSuche s = DateiSucheLesen(a);
    EXPECT_EQ(s.Masken, (std::vector<std::wstring>{L"*.txt", L"*.log"}));
    EXPECT_EQ(s.Orte, std::vector<std::wstring>{L"C:\\Daten"});
    EXPECT_TRUE(s.Unterordner);
    EXPECT_EQ(s.Phrase, L"Hallo");
    EXPECT_TRUE(s.GanzesWort);
    EXPECT_FALSE(s.GrossKlein);
    // Fields 8 and 9 combine to one moment, with the day written before the month: 01.02.2020 is 1
    // February. The empty fields 6 and 7 give 0, which means no upper limit.
    EXPECT_EQ(s.ErstelltNach, Zeitpunkt(2020, 2, 1, 10, 0, 0));
    EXPECT_EQ(s.ErstelltVor, 0);
    // Number and unit come from separate fields: 2 and KB give 2 * 1024 = 2048.
    EXPECT_EQ(s.GroesseMin, 2048u);
    EXPECT_EQ(s.Attribute, L"221222222222222");
    // The filter ">Briefe;Alt" splits at the semicolon; the leading ">" makes an entry including
    // and is removed, while an entry without it excludes.
    EXPECT_EQ(s.Einschliessen, std::vector<std::wstring>{L"Briefe"});
    EXPECT_EQ(s.Ausschliessen, std::vector<std::wstring>{L"Alt"});
    EXPECT_EQ(s.AbbruchTreffer, 7);
    EXPECT_EQ(s.Ergebnis, E);
}

// The print request puts the text, the picture file and each print argument
// where the dialog program reads them.
TEST(Dialogprogramm, LiestDieDruckanfrageDesInterpreters) {
    // The first two arguments do not travel: their places in the request are taken by the text and
    // the picture path. From index 2 on, each argument keeps its index as field number.
    std::vector<std::wstring> args = {E,
                                      Kw(L"Wert"),
                                      Lit(L"Drucker\r\nzwei"),
                                      Lit(L"Titel"),
                                      Lit(L"10"),
                                      Lit(L"20"),
                                      Lit(L"30"),
                                      Lit(L"40"),
                                      Lit(L"1"),
                                      Lit(L"2"),
                                      Kw(L"Ja"),
                                      Kw(L"Nein"),
                                      Lit(L"Arial"),
                                      Lit(L"12"),
                                      Lit(L"$000000FF"),
                                      Lit(L"fett kursiv")};
    const DialogprogrammAnfrage a =
        DialogAnfrageLesen(DruckAnfrage(L"Zeile 1\r\nZeile 2", L"C:\\Temp\\KXDrucken1.bmp", args, WertOhneKlammern));
    EXPECT_EQ(a.Befehl, L"Drucken");
    ASSERT_EQ(a.Felder.size(), 16u);
    const std::wstring erwartet[16] = {L"Zeile 1\r\nZeile 2",
                                       L"C:\\Temp\\KXDrucken1.bmp",
                                       L"Drucker\r\nzwei",
                                       L"Titel",
                                       L"10",
                                       L"20",
                                       L"30",
                                       L"40",
                                       L"1",
                                       L"2",
                                       L"Ja",
                                       L"Nein",
                                       L"Arial",
                                       L"12",
                                       L"$000000FF",
                                       L"fett kursiv"};
    for (size_t i = 0; i < 16; ++i) EXPECT_EQ(a.Wert(i), erwartet[i]) << i;
    // A short line's missing arguments are sent empty, not read beyond the line.
    EXPECT_EQ(DialogAnfrageLesen(DruckAnfrage(L"", L"", {E}, WertOhneKlammern)).Felder.size(), 16u);
}

TEST(Dialogprogramm, AntwortenHabenDieZeilenDieDasMakrofensterLiest) {
    // The value must stay on one line of the answer even when it contains a break, since the
    // result variable is expected in the third; ProtokollFeldWert brings the break back.
    const std::vector<std::wstring> antwort = ProtokollTextZerlegen(DialogAntwort(L"eins\r\nzwei", E));
    ASSERT_EQ(antwort.size(), 3u);
    EXPECT_EQ(antwort[0], L"KXDialog_Ergebnis");
    EXPECT_EQ(ProtokollFeldWert(antwort[1]), L"eins\r\nzwei");
    EXPECT_EQ(antwort[2], E);
    // An empty value still gives the three lines, so that the wait ends.
    EXPECT_EQ(ProtokollTextZerlegen(DialogAntwort(L"", L"")).size(), 3u);

    // All hits share one field, joined by CRLF. Unlike a dialog answer, this one has no third line
    // with a result variable.
    const std::vector<std::wstring> suche = ProtokollTextZerlegen(DateiSuchAntwort({L"C:\\a.txt", L"C:\\b.txt"}));
    ASSERT_EQ(suche.size(), 2u);
    EXPECT_EQ(suche[0], L"KXInterneDateiSuche");
    EXPECT_EQ(ProtokollFeldWert(suche[1]), L"C:\\a.txt\r\nC:\\b.txt");
}

TEST(Dialogprogramm, MenueUndListen) {
    // Four encoded lines give three entries: blanks around an entry are cut, so " -" is still a
    // separator, and the empty line is dropped.
    const std::vector<MenueEintrag> m = MenueLesen(L"Neu\u00AC\u00A4 -\u00AC\u00A4\u00AC\u00A4Beenden ");
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].Text, L"Neu");
    EXPECT_TRUE(m[1].Trenner);
    EXPECT_EQ(m[2].Text, L"Beenden");

    // Semicolons and line breaks separate alike; entries are trimmed, and those left empty
    // disappear, so a list of separators alone is empty.
    EXPECT_EQ(ListeTeilen(L" *.txt; *.log \r\n\r\n;a?.ini"),
              (std::vector<std::wstring>{L"*.txt", L"*.log", L"a?.ini"}));
    EXPECT_TRUE(ListeTeilen(L" ; \r\n").empty());
}

TEST(Dialogprogramm, Masken) {
    struct Fall {
        const wchar_t* Maske;
        const wchar_t* Name;
        bool Passt;
    };
    // A mask has to cover the whole name, regardless of case, umlauts included. A trailing ".*"
    // also accepts a name without a dot, "?" needs exactly one character, and an empty mask
    // matches nothing, whereas "*" matches even an empty name.
    const Fall faelle[] = {
        {L"*.*", L"ohnepunkt", true},
        {L"*.TXT", L"brief.txt", true},
        {L"*.txt", L"brief.txt.bak", false},
        {L"b?ief.*", L"Brief.doc", true},
        {L"b?ief.*", L"Brief", true},
        {L"a*b*c", L"axxbyyc", true},
        {L"a*b*c", L"axxbyy", false},
        {L"\u00E4*", L"\u00C4rger", true},
        {L"", L"x", false},
        {L"*", L"", true},
        {L"?", L"", false},
    };
    for (const Fall& f : faelle) EXPECT_EQ(MaskePasst(f.Maske, f.Name), f.Passt) << f.Maske << L" " << f.Name;
}

TEST(Dialogprogramm, GroessenEinheiten) {
    EXPECT_EQ(GroesseInBytes(L"5", L"Bytes"), 5u);
    EXPECT_EQ(GroesseInBytes(L"2", L"kb"), 2048u);
    EXPECT_EQ(GroesseInBytes(L"1", L"GB"), 1ull << 30);
    // Negative or unreadable sizes become 0, which as a bound restricts nothing.
    EXPECT_EQ(GroesseInBytes(L"-1", L"KB"), 0u);
    EXPECT_EQ(GroesseInBytes(L"viel", L"KB"), 0u);
    // Beyond 64 bits the bound is the largest size rather than a wrapped small one.
    EXPECT_EQ(GroesseInBytes(L"99999999999", L"TB"), UINT64_MAX);
}

// A search request with the fields the table names set; all others empty or neutral.
DialogprogrammAnfrage Suche(std::map<size_t, std::wstring> felder) {
    // Neutral means 0 for sizes and hits and the digit 2 for each attribute; the dates, the phrase
    // and the filter stay empty.
    std::vector<std::wstring> f(26);
    f[0] = L"*.*";
    f[2] = L"Nein";
    f[18] = L"0", f[19] = L"Bytes", f[20] = L"0", f[21] = L"Bytes";
    f[22] = L"222222222222222";
    f[24] = L"0";
    f[25] = E;
    for (auto& [i, w] : felder) f[i] = w;
    std::wstring text = L"Datei_Suchen";
    // Fields are joined without encoding, so a table value with several lines must already contain
    // U+00AC U+00A4; a bare CRLF would move every later field.
    for (const std::wstring& w : f) text += L"\r\n" + w;
    return DialogAnfrageLesen(text + L"\r\n0");
}

TEST(Dialogprogramm, SuchKriterien) {
    DateiEintrag datei;
    datei.Pfad = L"C:\\Daten\\Briefe\\Brief.txt";
    datei.Name = L"Brief.txt";
    datei.Groesse = 3000;
    datei.Attribute = 0x20 | 0x1;  // archive, read-only
    datei.Erstellt = Zeitpunkt(2020, 5, 1, 12, 0, 0);
    datei.Geaendert = Zeitpunkt(2021, 6, 2, 8, 30, 0);
    datei.Zugriff = Zeitpunkt(2022, 1, 1, 0, 0, 0);

    struct Fall {
        const char* Name;
        std::map<size_t, std::wstring> Felder;
        bool Passt;
    };
    // A date without a time means midnight: created at 12:00 on 1 May is not before 01.05.2020,
    // but it is before 12:00:01 that day. Size bounds are inclusive, so 3000 bytes pass a maximum
    // of 3000 and fail a minimum of 3 KB = 3072. In the attribute digits 1 demands, 0 forbids and
    // 2 leaves open; missing digits count as open. Filters search the path without regard to case,
    // and a matching exclusion outweighs a matching inclusion.
    const Fall faelle[] = {
        {"alles", {}, true},
        {"andere_Maske", {{0, L"*.doc;*.log"}}, false},
        {"zweite_Maske", {{0, L"*.doc\u00AC\u00A4*.txt"}}, true},
        {"erstellt_vor_Datum", {{6, L"01.05.2020"}}, false},
        {"erstellt_vor_Datum_und_Zeit", {{6, L"01.05.2020"}, {7, L"12:00:01"}}, true},
        {"erstellt_nach", {{8, L"30.04.2020"}}, true},
        {"geaendert_nach_spaeter", {{12, L"03.06.2021"}}, false},
        {"Zugriff_vor", {{14, L"02.01.2022"}}, true},
        {"ungueltiges_Datum_bindet_nicht", {{6, L"31.02.2020"}}, true},
        {"mindestens_3_KB", {{18, L"3"}, {19, L"KB"}}, false},
        {"hoechstens_3000_Bytes", {{20, L"3000"}}, true},
        {"hoechstens_2_KB", {{20, L"2"}, {21, L"KB"}}, false},
        {"muss_schreibgeschuetzt_sein", {{22, L"212222222222222"}}, true},
        {"darf_nicht_schreibgeschuetzt_sein", {{22, L"202222222222222"}}, false},
        {"muss_versteckt_sein", {{22, L"222221222222222"}}, false},
        {"normal_nur_ohne_andere_Attribute", {{22, L"222122222222222"}}, false},
        {"kurze_Attributfolge_laesst_den_Rest_offen", {{22, L"1"}}, true},
        {"ausschliessender_Filter", {{23, L"\\briefe\\"}}, false},
        {"einschliessender_Filter_trifft", {{23, L">C:\\Daten\\*"}}, true},
        {"einschliessender_Filter_trifft_nicht", {{23, L">\\Bilder\\"}}, false},
        {"ausschliessen_geht_vor", {{23, L">Daten;Brief"}}, false},
    };
    for (const Fall& f : faelle) {
        const DateiSuche s = DateiSucheLesen(Suche(f.Felder));
        EXPECT_EQ(EintragPasst(s, datei), f.Passt) << f.Name;
        EXPECT_EQ(s.Ergebnis, E);
    }

    // Folders are found only when the folder digit allows them; their size does not count.
    DateiEintrag ordner = datei;
    // The name still ends in .txt and the size is still the copied 3000, so only the folder flag
    // explains why the minimum of 1 GB does not exclude it. The third attribute digit, set to 0,
    // then does.
    ordner.Name = L"Briefe.txt";
    ordner.Attribute = 0x10;
    ordner.Ordner = true;
    EXPECT_TRUE(EintragPasst(DateiSucheLesen(Suche({{18, L"1"}, {19, L"GB"}})), ordner));
    EXPECT_FALSE(EintragPasst(DateiSucheLesen(Suche({{22, L"220222222222222"}})), ordner));
}

TEST(Dialogprogramm, Phrase) {
    struct Fall {
        const wchar_t* Phrase;
        const char* Wort;
        const char* GrossKlein;
        const wchar_t* Text;
        bool Gefunden;
    };
    // With whole words, both neighbours of a hit count: "Haustier" fails on the right,
    // "Gewächshaus" on the left, while a full stop or the edge of the text ends a word. After a
    // rejected hit the search goes on, which finds the second "Haus" in the longer sentence. An
    // empty phrase is contained even in an empty text.
    const Fall faelle[] = {
        {L"", "Nein", "Nein", L"", true},
        {L"m\u00FCller", "Nein", "Nein", L"Herr M\u00DCLLER kommt", true},
        {L"m\u00FCller", "Nein", "Ja", L"Herr M\u00DCLLER kommt", false},
        {L"Haus", "Ja", "Nein", L"Haustier", false},
        {L"Haus", "Ja", "Nein", L"Haustier und Haus.", true},
        {L"Haus", "Ja", "Nein", L"Haus", true},
        {L"Haus", "Ja", "Nein", L"Gew\u00E4chshaus", false},
    };
    for (const Fall& f : faelle) {
        // Widening char by char is enough because the two switches are plain ASCII; they go into
        // field 4 for whole words and field 5 for case.
        const std::wstring wort(f.Wort, f.Wort + strlen(f.Wort)), gk(f.GrossKlein, f.GrossKlein + strlen(f.GrossKlein));
        const DateiSuche s = DateiSucheLesen(Suche({{3, f.Phrase}, {4, wort}, {5, gk}}));
        EXPECT_EQ(PhraseEnthalten(s, f.Text), f.Gefunden) << f.Phrase << L" in " << f.Text;
    }
}

TEST(Dialogprogramm, KaputteAnfragenSindHarmlos) {
    // These range from nothing at all to a command without fields. Each must still give a usable
    // search: the missing mask becomes *.*, no place is invented, and the hit limit is 0.
    for (const wchar_t* text : {L"", L"\r\n", L"Datei_Suchen", L"Datei_Suchen\r\n0", L"0"}) {
        const DialogprogrammAnfrage a = DialogAnfrageLesen(text);
        const DateiSuche s = DateiSucheLesen(a);
        EXPECT_EQ(s.Masken, std::vector<std::wstring>{L"*.*"});
        EXPECT_TRUE(s.Orte.empty());
        EXPECT_EQ(s.AbbruchTreffer, 0);
    }
}

}  // namespace

}  // namespace tx::interpreter
