/*
 * Pins down, mostly in tables, the text rules of the macro line notation: splitting a line into
 * arguments, spotting reserved tokens, folding line breaks into marks and back, and finding names
 * in a list framed by separators. Smaller helpers for trimming, replacing and comparing numbers
 * follow. Where two routes answer the same question, the tests hold them to each other: the quick
 * check of a built line against the real split, and the registry against the scan of its text. The
 * tests share no state, and the table loops attach the row's name or text to most failures.
 */
#include "common/notation.h"

#include <gtest/gtest.h>

#include "notationszeichen.h"
#include "support/makrozeilen.h"

namespace tx::common {

namespace {

using tx::test::Kw;
using tx::test::Lit;

// The text between the first "(" and the closing ")" is cut at each separator outside a delimited
// stretch, and the delimiters stay in the pieces. In the pause line everything up to the
// parenthesis falls away, leaving the literal 5 and the keyword. A line ending in \x008F is not
// cut at its parenthesis: "a(b‚c)" gives "a(b" and "c)".
TEST(ParameterZerlegen, SplitsArgumentsOutsideDelimiters) {
    using A = TStringArray;
    const struct {
        const char* name;
        std::wstring zeile;
        // Strips the blanks around each piece. When false, the blank written after a separator
        // remains the first character of the next piece.
        bool trimmen;
        // Empty pieces are not treated alike at both ends: "X(‚b)" gives "" and "b", but "X(a‚)"
        // gives only "a", and "X()" gives no piece at all.
        A teile;
    } faelle[] = {
        {"pause line",
         L"[0000000000]  Pause_Intervall(" + Lit(L"5") + T + L" " + Kw(L"Sekunden") + L")",
         true,
         {Lit(L"5"), Kw(L"Sekunden")}},
        {"untrimmed keeps the blank",
         L"X(" + Lit(L"5") + T + L" " + Kw(L"S") + L")",
         false,
         {Lit(L"5"), L" " + Kw(L"S")}},
        {"separator inside a literal", L"X(" + Lit(L"a" + T + L" b") + L")", true, {Lit(L"a" + T + L" b")}},
        {"separator inside a keyword and a variable",
         L"X(" + Kw(L"a" + T + L"b") + T + L" " + P + L"v" + T + L"w" + P + L")",
         true,
         {Kw(L"a" + T + L"b"), P + L"v" + T + L"w" + P}},
        {"leer and variable stay as written",
         L"X(" + Kw(L"leer") + T + L" " + P + L"Name" + P + L")",
         true,
         {Kw(L"leer"), P + L"Name" + P}},
        {"empty argument text", L"X()", true, {}},
        {"no parenthesis: whole line", L"a" + T + L"b", true, {L"a", L"b"}},
        {"trailing separator adds no empty piece", L"X(a" + T + L")", true, {L"a"}},
        {"leading separator gives an empty piece", L"X(" + T + L"b)", true, {L"", L"b"}},
        {"state characters removed first",
         L"X(" + Lit(L"a") + T + L" b)\x0081\x009D\x007F\x008D\x0090",
         true,
         {Lit(L"a"), L"b"}},
        // "…" opens a delimited stretch, so the title's separator does not split either
        {"comment block line is taken whole",
         L"\x2026( Titel" + T + L" zwei )\x008F",
         true,
         {L"\x2026( Titel" + T + L" zwei )"}},
        {"comment block line keeps its parenthesis", L"a(b" + T + L"c)\x008F", true, {L"a(b", L"c)"}},
        {"parenthesis as last character", L"X(", true, {}},
        {"inner parentheses belong to the argument", L"X(" + Lit(L"f(x)") + T + L" 2)", true, {Lit(L"f(x)"), L"2"}},
    };
    for (const auto& f : faelle) EXPECT_EQ(ParameterZerlegen(f.zeile, T, f.trimmen), f.teile) << f.name;
}

TEST(ParameterZerlegen, SeparatorIsTheCallersSetting) {
    // With ";" as the separator the usual ‚ is ordinary text, so the second piece is "b‚c".
    EXPECT_EQ(ParameterZerlegen(L"X(a;b" + T + L"c)", L";", true), (TStringArray{L"a", L"b" + T + L"c"}));
    // An empty separator splits nothing; the argument text comes back as one piece.
    EXPECT_EQ(ParameterZerlegen(L"X(a;b)", L"", true), (TStringArray{L"a;b"}));
}

TEST(ReservierteZeichen, TokensCompareUpperCased) {
    for (const std::wstring& t :
         {P, LA, LZ, KA, KZ, std::wstring(L"\x2026"), std::wstring(L"\x201E"), std::wstring(L"\x201C"),
          std::wstring(L"BEGIN"), std::wstring(L"end"), std::wstring(L"Begin")}) {
        EXPECT_TRUE(IstReserviertesZeichen(t)) << testing::PrintToString(t);
    }
    // The whole token has to match and is not trimmed, so "BEGINN" and " END" with its blank are
    // free. The argument separator is not a reserved token either.
    for (const std::wstring& t :
         {std::wstring(L""), std::wstring(L"BEGINN"), std::wstring(L" END"), T, std::wstring(L"\x00AC")}) {
        EXPECT_FALSE(IstReserviertesZeichen(t)) << testing::PrintToString(t);
    }
}

// The full content of a literal decides: ‹·› is a hit, ‹a·b› is not, and END inside a keyword does
// not count. Later arguments are tested like the first.
TEST(ReservierteZeichenPruefen, OnlyAWholeLiteralCounts) {
    const struct {
        const char* name;
        std::wstring zeile;
        bool treffer;
    } faelle[] = {
        {"END literal", L"X(" + Lit(L"END") + L")", true},
        {"lower-case begin literal", L"X(" + Lit(L"begin") + L")", true},
        {"single middle dot", L"X(" + Lit(P) + L")", true},
        {"second argument", L"X(" + Lit(L"ok") + T + L" " + Lit(L"\x201E") + L")", true},
        {"dot among other characters", L"X(" + Lit(L"a" + P + L"b") + L")", false},
        {"END outside a literal", L"X(" + Kw(L"END") + L")", false},
        {"ordinary literal", L"X(" + Lit(L"Hallo") + L")", false},
        {"empty line", L"", false},
    };
    for (const auto& f : faelle) {
        // The old entry shows what happens to the memo: a hit replaces its content with the
        // message, a miss leaves it alone.
        std::vector<std::wstring> memo = {L"alt"};
        EXPECT_EQ(ReservierteZeichenPruefen(f.zeile, &memo), f.treffer) << f.name;
        if (f.treffer) {
            EXPECT_EQ(memo, ReservierteZeichenMeldung()) << f.name;
        } else {
            EXPECT_EQ(memo, std::vector<std::wstring>{L"alt"}) << f.name;
        }
    }
    // ASSERT rather than EXPECT, so that a shorter message ends the test before element 1 is read.
    ASSERT_EQ(ReservierteZeichenMeldung().size(), 6u);
    EXPECT_EQ(ReservierteZeichenMeldung()[1],
              L"Die folgenden Zeichen sind reseviert und d\x00FCrfen nicht direkt im Makro verwendet werden:");
}

// Stricter than the check of a whole line: a reserved character within the value counts too, so
// "a·b" is reserved here. A matching pair around the value is allowed, as in ·Name· or ‹abc›, but
// what lies between is still tested: ‹a«› is reserved. An opening mark without its partner is
// reserved as well.
TEST(ReservierteZeichenInWert, WholeTokenOrReservedCharacterInside) {
    const struct {
        std::wstring wert;
        bool reserviert;
    } faelle[] = {
        {L"", false},
        {L"END", true},
        {L"Begin", true},
        {P, true},
        {L"a", false},
        {L"Text", false},
        {L"a" + P + L"b", true},
        {P + L"Name" + P, false},
        {Lit(L"abc"), false},
        {Lit(L"a" + KA), true},
        {Kw(L"leer"), false},
        {L"\x201E"
         L"x\x201C",
         false},
        {Lit(L""), false},
        {L"Ende", false},
        {LA + L"abc", true},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ReservierteZeichenInWert(f.wert), f.reserviert) << testing::PrintToString(f.wert);
}

TEST(ReservierteZeichenInListe, EveryEntryIsTested) {
    // An empty entry once ended the scan, letting the reserved entries after it through.
    EXPECT_TRUE(ReservierteZeichenInListe({L"a", L"", L"END"}));
    // A reserved character inside an entry is enough; the entry need not be a reserved token as a
    // whole.
    EXPECT_TRUE(ReservierteZeichenInListe({L"", L"x" + P}));
    EXPECT_FALSE(ReservierteZeichenInListe({L"a", L"", L"b"}));
    EXPECT_FALSE(ReservierteZeichenInListe({}));
}

TEST(ZeilenumbruchWandeln, JoinAndSplit) {
    const struct {
        std::wstring text;
        // 0 turns CR LF, a lone CR or a lone LF into ¬¤, 1 turns ¬¤ back into CR LF, and 2 returns
        // the text as it is. In mode 1 the two marks count only side by side, so "¬ x ¤" stays.
        int modus;
        // One line end at the very end is dropped in both directions: "a\r\nb\r\n" joins to
        // "a¬¤b", and "a¬¤" splits to "a". Empty lines at the start or in the middle are kept.
        std::wstring ergebnis;
    } faelle[] = {
        {L"", 0, L""},
        {L"a\r\nb\r\n", 0, L"a" + NL + L"b"},
        {L"a\rb\nc", 0, L"a" + NL + L"b" + NL + L"c"},
        {L"\r\nb", 0, NL + L"b"},
        {L"a\r\n\r\nb", 0, L"a" + NL + NL + L"b"},
        {L"\r\n", 0, L""},
        {L"a" + NL + L"b", 1, L"a\r\nb"},
        {NL, 1, L""},
        {L"a" + NL, 1, L"a"},
        {NL + L"b", 1, L"\r\nb"},  // the leading empty line is a line of the value
        {NL + NL + L"c", 1, L"\r\n\r\nc"},
        {L"a" + NL + NL + L"b", 1, L"a\r\n\r\nb"},
        {L"ohne", 1, L"ohne"},
        {L"\x00AC x \x00A4", 1, L"\x00AC x \x00A4"},
        {L"a\r\nb", 2, L"a\r\nb"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ZeilenumbruchWandeln(f.text, f.modus), f.ergebnis)
            << testing::PrintToString(f.text) << " mode " << f.modus;
}

TEST(ZeilenumbruchWandeln, JoiningThenSplittingKeepsEveryLine) {
    // None of these values ends in a line break. Joining drops a final one, so "a\r\n" would come
    // back as "a".
    for (const std::wstring& wert : {std::wstring(L"a"), std::wstring(L"a\r\nb"), std::wstring(L"\r\nb"),
                                     std::wstring(L"\r\n\r\nb\r\n\r\nc"), std::wstring(L"x\r\n\r\ny")}) {
        EXPECT_EQ(ZeilenumbruchWandeln(ZeilenumbruchWandeln(wert, 0), 1), wert) << testing::PrintToString(wert);
    }
}

TEST(BegrenzerEntfernen, CountsCaseAndIndependentEnds) {
    const struct {
        const char* name;
        std::wstring text, vorne, hinten;
        // How many copies to take off at each end, at most: 0 takes none, -1 as many as there are.
        // With 1 and 1, ‹‹x›› becomes ‹x›; with -1 and 0, "   x " becomes "x ". Each end is
        // handled on its own, so a missing closing mark does not protect the opening one.
        int nVorne, nHinten;
        // False ignores case when matching, but the remaining text keeps its own letters. With
        // true, "« X " does not match "« x ", so only the tail goes and "« x Wert" is left.
        bool gross;
        std::wstring ergebnis;
    } faelle[] = {
        {"literal", Lit(L"abc"), LA, LZ, 1, 1, true, L"abc"},
        {"only a leading delimiter", LA + L"abc", LA, LZ, 1, 1, true, L"abc"},
        {"one of each", LA + LA + L"x" + LZ + LZ, LA, LZ, 1, 1, true, LA + L"x" + LZ},
        {"all leading blanks", L"   x ", L" ", L"", -1, 0, true, L"x "},
        {"count zero", L"\"a\"", L"\"", L"\"", 0, 0, true, L"\"a\""},
        {"quotes of a message name", L"\"Meldung 1\"", L"\"", L"\"", 1, 1, true, L"Meldung 1"},
        {"case ignored keeps the text's letters", L"« x Wert »", L"« X ", L" »", 1, 1, false, L"Wert"},
        {"case respected", L"« x Wert »", L"« X ", L" »", 1, 1, true, L"« x Wert"},
        {"delimiter that is the whole text", LA, LA, LZ, 1, 1, true, L""},
        {"empty delimiters", L"abc", L"", L"", -1, -1, true, L"abc"},
        {"repeated up to the text length", L"aaaab", L"a", L"", -1, 0, true, L"b"},
        {"umlaut ignoring case", L"\x00C4x\x00E4", L"\x00E4", L"\x00C4", 1, 1, false, L"x"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(BegrenzerEntfernen(f.text, f.vorne, f.hinten, f.nVorne, f.nHinten, f.gross), f.ergebnis) << f.name;
    // One string serves for both ends here and is removed as a unit: one CR LF goes in front and
    // one behind, which leaves the second trailing one.
    EXPECT_EQ(RandzeichenEntfernen(L"\r\na\r\n\r\n", L"\r\n", 1, true), L"a\r\n");
}

TEST(AlleErsetzen, NonOverlappingLeftToRight) {
    // The search goes on behind each match: in "aaa" the first "aa" becomes "b" and the single "a"
    // left over stays, giving "ba". An empty search text changes nothing.
    const struct {
        std::wstring text, suche, ersatz;
        // True respects case. False also equates umlauts, so Ä and ä both match in the last row.
        bool gross;
        std::wstring ergebnis;
    } faelle[] = {
        {L"aXbxc", L"x", L"-", false, L"a-b-c"},
        {L"aXbxc", L"x", L"-", true, L"aXb-c"},
        {L"aaaa", L"aa", L"b", true, L"bb"},
        {L"aaa", L"aa", L"b", true, L"ba"},
        {L"abc", L"", L"x", true, L"abc"},
        {L"", L"a", L"x", true, L""},
        {L"abc", L"abc", L"", true, L""},
        {L"a\r\nb\tc", L"\r\n", L"", true, L"ab\tc"},
        {L"x", L"x", L"xx", true, L"xx"},  // the replacement is not searched again
        {L"\x00C4pfel \x00E4pfel", L"\x00E4PFEL", L"Birnen", false, L"Birnen Birnen"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(AlleErsetzen(f.text, f.suche, f.ersatz, f.gross), f.ergebnis) << testing::PrintToString(f.text);
}

// The quick answer for a built line is never yes where splitting the line says no, and it is yes
// for the usual lines.
TEST(ParameterGleich, QuickAnswerForBuiltLinesAgreesWithTheSplit) {
    using A = std::vector<std::wstring>;
    const struct {
        std::wstring name;
        A argumente;
        // True promises that the built line splits back into exactly these arguments. False only
        // means that the quick check cannot tell, and the real split has to decide.
        bool sicher;
    } faelle[] = {
        {L"Cmd", {Lit(L"a"), P + L"v" + P, Kw(L"Ja"), L"12", L""}, true},
        {L"Cmd", {Lit(L"a" + T + L"b"), L"  "}, true},  // separator inside a literal
        {L"Cmd", {L"a" + T + L"b", L"c"}, false},       // separator outside
        {L"Cmd", {Lit(L"a") + LZ, L"c"}, false},        // unpaired closing mark
        {L"Cmd", {LA + L"a", L"c"}, false},             // unpaired opening mark
        {L"Cmd", {L"a\x0090", L"c"}, false},            // state character
        {L"C(md", {L"a", L"c"}, false},                 // "(" before the arguments
        {L"Cmd", {L"  "}, false},                       // one argument: the split decides
        {L"Cmd", {}, false},
    };
    for (const auto& f : faelle) {
        std::wstring zeile = L"[0000000000]  " + f.name + L"(";
        // Builds the line in its usual form, with a separator and a blank before every argument
        // but the first.
        for (size_t i = 0; i < f.argumente.size(); ++i) zeile += (i ? T + L" " : L"") + f.argumente[i];
        zeile += L")";
        const bool sicher = ZerlegtSicherWieGebaut(f.name, T[0], f.argumente);
        EXPECT_EQ(sicher, f.sicher) << testing::PrintToString(zeile);
        // Only a yes is checked against the line, since a no claims nothing. The second row shows
        // that an argument of mere blanks must still compare equal here.
        if (sicher) EXPECT_TRUE(ParameterGleich(zeile, T[0], f.argumente)) << testing::PrintToString(zeile);
    }
    // The unprotected separator makes three pieces, a, b and c, so a list of two cannot match.
    EXPECT_FALSE(ParameterGleich(L"[0000000000]  Cmd(a" + T + L"b" + T + L" c)", T[0], A{L"a" + T + L"b", L"c"}));
}

// Every line compares equal to its own split, trimmed or not; one argument of blanks included.
TEST(ParameterGleich, ALineEqualsItsOwnSplit) {
    const std::wstring zeilen[] = {
        L"[0000000000]  X( )",
        L"[0000000000]  X(   )",
        L"[0000000000]  X(\t)",
        L"[0000000000]  X()",
        L"[0000000000]  X(a)",
        L"[0000000000]  X(  a  )",
        L"[0000000000]  X(a" + T + L" b)",
        L"[0000000000]  X( " + T + L" )",
        L"[0000000000]  X(" + Lit(L"a" + T + L"b") + T + L" )",
        L"[0000000000]  X(" + Lit(L" ") + L")",
    };
    for (const std::wstring& zeile : zeilen) {
        // Both splits have to match the same line: "X(  a  )" gives "a" when trimmed and "  a  "
        // when not, so blanks around an argument must not decide the comparison.
        EXPECT_TRUE(ParameterGleich(zeile, T[0], ParameterZerlegen(zeile, T[0], true)))
            << testing::PrintToString(zeile);
        EXPECT_TRUE(ParameterGleich(zeile, T[0], ParameterZerlegen(zeile, T[0], false)))
            << testing::PrintToString(zeile);
    }
    // One argument of blanks is still one argument: it is not equal to two.
    EXPECT_FALSE(ParameterGleich(L"[0000000000]  X( )", T[0], {L" ", L" "}));
    EXPECT_FALSE(ParameterGleich(L"[0000000000]  X( )", T[0], {L"a"}));
    // An empty list matches "X()", whose split has no pieces, but not a line with a blank between
    // the parentheses.
    EXPECT_FALSE(ParameterGleich(L"[0000000000]  X( )", T[0], {}));
}

TEST(IstTextWert, PlainTextOnly) {
    // The list starts and ends with a separator, and each name keeps its dots: ‚·a·‚·Zahl·‚.
    const std::wstring liste = T + P + L"a" + P + T + P + L"Zahl" + P + T;
    // Text is whatever is neither a number, a keyword nor a listed variable. So ·b· is text
    // because the list lacks it, "-3,5" is a number with its decimal comma while "1.5" is text,
    // and leading zeros do not stop "0000002500" from being a number.
    const struct {
        std::wstring wert;
        bool text;
    } faelle[] = {
        {L"", true},      {L"Hallo", true},     {P + L"a" + P, false}, {P + L"b" + P, true}, {L"12", false},
        {L"-3,5", false}, {Kw(L"leer"), false}, {L"1.5", true},        {L"a", true},         {L"0000002500", false},
    };
    for (const auto& f : faelle) EXPECT_EQ(IstTextWert(f.wert, liste), f.text) << testing::PrintToString(f.wert);
    EXPECT_TRUE(IstVariable(P + L"Zahl" + P, liste));
    // Case counts, and the line below shows that the dots belong to the name.
    EXPECT_FALSE(IstVariable(P + L"zahl" + P, liste));
    EXPECT_FALSE(IstVariable(L"Zahl", liste));
}

// A name counts only where a separator stands on both sides of it, also when it first occurs
// inside another name.
TEST(IstVariable, WholeEntriesOnly) {
    // The first ·v· lies inside x·v· and has no separator before it, so a search must go on to the
    // second occurrence instead of giving up there.
    const std::wstring liste = T + L"x" + P + L"v" + P + T + P + L"v" + P + T + P + L"ab" + P + T;
    const struct {
        std::wstring name;
        bool variable;
    } faelle[] = {
        {P + L"v" + P, true},
        {P + L"ab" + P, true},
        {L"v" + P, false},
        {P + L"a", false},
        {L"x" + P + L"v" + P, true},
        {T, false},
        {L"", false},
        {P + L"b" + P, false},
        {P + L"v" + P + T + P + L"ab" + P, true},  // spans two entries
    };
    // The registry's set answers as the scan does.
    const NamensRegister register_(liste);
    for (const auto& f : faelle) {
        EXPECT_EQ(IstVariable(f.name, liste), f.variable) << testing::PrintToString(f.name);
        EXPECT_EQ(register_.Enthaelt(f.name), f.variable) << testing::PrintToString(f.name);
    }
    // The empty name is found only where two separators stand side by side, which the list above
    // never has.
    EXPECT_TRUE(IstVariable(L"", T + T));
    // Without separators around it even the identical text is no entry.
    EXPECT_FALSE(IstVariable(P + L"v" + P, P + L"v" + P));
    EXPECT_TRUE(NamensRegister(T + T).Enthaelt(L""));
    EXPECT_FALSE(NamensRegister(P + L"v" + P).Enthaelt(P + L"v" + P));
}

// Every change of the registry's text counts at the next lookup, also one that keeps its length
// and storage; copies and moved-to registries answer from their own text.
TEST(IstVariable, RegistryFollowsItsChanges) {
    const std::wstring a = P + L"a" + P, b = P + L"b" + P, c = P + L"c" + P;
    NamensRegister r(T + a + T);
    EXPECT_TRUE(r.Enthaelt(a));
    r.Setzen(T + b + T);  // same length
    EXPECT_FALSE(r.Enthaelt(a));
    EXPECT_TRUE(r.Enthaelt(b));
    // Copied after a lookup, so the source has already answered once; the copy must go on finding
    // b when r is changed next.
    NamensRegister kopie = r;
    r.Setzen(T + a + T + c + T);
    EXPECT_TRUE(kopie.Enthaelt(b));
    EXPECT_TRUE(r.Enthaelt(c));
    // Assignment to a registry that has already answered: its old entry b has to vanish along with
    // the old text.
    kopie = r;
    EXPECT_TRUE(kopie.Enthaelt(c));
    EXPECT_FALSE(kopie.Enthaelt(b));
    // Short texts lie inside the object: a moved registry makes its set anew from its own text.
    NamensRegister kurz(T + L"x" + T);
    EXPECT_TRUE(kurz.Enthaelt(L"x"));
    NamensRegister bewegt = std::move(kurz);
    EXPECT_TRUE(bewegt.Enthaelt(L"x"));
    // The same for move assignment: the target has already answered for x and must now know only
    // y.
    bewegt = NamensRegister(T + L"y" + T);
    EXPECT_TRUE(bewegt.Enthaelt(L"y"));
    EXPECT_FALSE(bewegt.Enthaelt(L"x"));
}

TEST(KleineHelfer, LeadingZerosTimeSpanCheckboxAndNumericOrder) {
    // Zeros go only from the very front, and a text of nothing but zeros keeps one: "000" gives
    // "0". A sign or a blank in front stops the removal, so "-007" stays.
    const std::pair<std::wstring, std::wstring> nullen[] = {{L"0012", L"12"},      {L"000", L"0"},     {L"", L""},
                                                            {L"0000000000", L"0"}, {L"-007", L"-007"}, {L" 07", L" 07"},
                                                            {L"0050", L"50"},      {L"0", L"0"},       {L"00a", L"a"}};
    for (const auto& [ein, aus] : nullen) EXPECT_EQ(FuehrendeNullenEntfernen(ein), aus);

    EXPECT_EQ(ZeitspanneText(0), L"0 Std, 0 Min, 0 Sek, 0 MSek");
    // 3723004 ms = 1 × 3600000 + 2 × 60000 + 3 × 1000 + 4.
    EXPECT_EQ(ZeitspanneText(3723004), L"1 Std, 2 Min, 3 Sek, 4 MSek");
    // Hours are the largest unit and do not roll over into days.
    EXPECT_EQ(ZeitspanneText(100LL * 3600000), L"100 Std, 0 Min, 0 Sek, 0 MSek");

    // 0 is unchecked, 1 is checked, and 2 stands for any other text, the empty one included.
    // Blanks and tabs around the word are ignored, but case counts: "cbchecked" gives 2.
    const std::pair<std::wstring, int> status[] = {
        {L"0", 0}, {L"cbUnchecked", 0}, {L"1", 1}, {L" cbChecked \t", 1}, {L"Ja", 2}, {L"", 2}, {L"cbchecked", 2}};
    for (const auto& [text, wert] : status)
        EXPECT_EQ(CheckboxStatusAusText(text), wert) << testing::PrintToString(text);

    // Compared as numbers; as text "10" would come before "2".
    EXPECT_LT(*ZahlenVergleichen(L"2", L"10"), 0);
    EXPECT_EQ(*ZahlenVergleichen(L"007", L"7"), 0);
    // The difference of these two does not fit 32 bits; the order must still be right.
    EXPECT_GT(*ZahlenVergleichen(L"2147483647", L"-5"), 0);
    EXPECT_LT(*ZahlenVergleichen(L"-2147483648", L"1"), 0);
    // A text that is no number gives no order at all, so callers have to test the result before
    // they dereference it.
    EXPECT_EQ(ZahlenVergleichen(L"a", L"1"), std::nullopt);

    EXPECT_EQ(SprachText(L"Pause_Intervall", 1), L"Pause_Intervall");
    EXPECT_EQ(Trimmen(L" \t a b \r\n"), L"a b");
}

// Trimming takes every character up to U+0020 unless the caller names its own set (the settings
// file trims blanks and tabs, dates blanks); the no-break space is text.
TEST(KleineHelfer, TrimmingAndTheEndsOfATextTable) {
    const struct {
        // The last column trims both ends with a set of blank and tab only. In the first row the
        // line feed at the end is not in that set, so trimming stops there and the blank before
        // the CR stays too.
        const wchar_t *text, *getrimmt, *rechts, *blanksUndTabs;
    } faelle[] = {
        {L" \t a b \r\n", L"a b", L" \t a b", L"a b \r\n"},
        {L"\x01x\x1F", L"x", L"\x01x", L"\x01x\x1F"},
        {L" \t ", L"", L"", L""},
        {L"", L"", L"", L""},
        {L"\x00A0x\x00A0", L"\x00A0x\x00A0", L"\x00A0x\x00A0", L"\x00A0x\x00A0"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Trimmen(f.text), f.getrimmt) << testing::PrintToString(std::wstring(f.text));
        EXPECT_EQ(RechtsTrimmen(f.text), f.rechts) << testing::PrintToString(std::wstring(f.text));
        EXPECT_EQ(Trimmen(f.text, L" \t"), f.blanksUndTabs) << testing::PrintToString(std::wstring(f.text));
    }
    EXPECT_TRUE(BeginntMit(L"Strings_Trimmen", L"Strings_"));
    EXPECT_FALSE(BeginntMit(L"Strings_Trimmen", L"strings_"));  // case counts
    // The empty prefix fits any text.
    EXPECT_TRUE(BeginntMit(L"x", L""));
    EXPECT_FALSE(BeginntMit(L"Str", L"Strings_"));
    EXPECT_TRUE(EndetMit(L"\u00ABMaus ignorieren\u00BB", L" ignorieren\u00BB"));
    EXPECT_FALSE(EndetMit(L"A.BMP", L".bmp"));
    // An ending longer than the text is simply no match.
    EXPECT_FALSE(EndetMit(L"MP", L".BMP"));
}

}  // namespace

}  // namespace tx::common
