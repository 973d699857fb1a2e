#include "common/deutsch.h"

#include <gtest/gtest.h>

namespace tx::common {

namespace {

TEST(Deutsch, GermanLettersAndSharpS) {
    EXPECT_EQ(GrossSchreiben(L"stra\x00DF"
                             L"e \x00E4\x00F6\x00FC abc"),
              L"STRA\x00DF"
              L"E \x00C4\x00D6\x00DC ABC");
    EXPECT_EQ(KleinSchreiben(L"STRA\x00DF"
                             L"E \x00C4\x00D6\x00DC ABC"),
              L"stra\x00DF"
              L"e \x00E4\x00F6\x00FC abc");
    EXPECT_EQ(GrossBuchstabe(L'\x00DF'), L'\x00DF');
    EXPECT_EQ(KleinBuchstabe(L'\x00DF'), L'\x00DF');
}

TEST(Deutsch, NonLettersAndNotationCharactersStay) {
    const std::wstring zeichen =
        L"0123456789 .,;:!?()[]{}\x00D7\x00F7\x00B5\x00AA\x00BA\x00B7\x2039\x203A\x00AB\x00BB"
        L"\x2026\x201E\x201C\x201A\x00AC\x00A4\x0081\x008D\x008F\x0090\x009D\x007F\x20AC";
    EXPECT_EQ(GrossSchreiben(zeichen), zeichen);
    EXPECT_EQ(KleinSchreiben(zeichen), zeichen);
}

TEST(Deutsch, CaseMappingIsAPairingThroughLatinRanges) {
    // Every character maps to one character, and a letter that changes under one mapping comes
    // back under the other, so case-folded copies line up with the text they came from.
    for (wchar_t c = 0; c < 0x250; ++c) {
        const wchar_t g = GrossBuchstabe(c);
        const wchar_t k = KleinBuchstabe(c);
        if (g != c && c != L'\x0131') {
            EXPECT_EQ(KleinBuchstabe(g), c) << std::hex << static_cast<int>(c);
        }
        if (k != c && c != L'\x0130') {
            EXPECT_EQ(GrossBuchstabe(k), c) << std::hex << static_cast<int>(c);
        }
    }
    const struct {
        wchar_t klein, gross;
    } paare[] = {{L'a', L'A'},           {L'z', L'Z'},           {L'\x00E0', L'\x00C0'}, {L'\x00FE', L'\x00DE'},
                 {L'\x00FF', L'\x0178'}, {L'\x0161', L'\x0160'}, {L'\x0153', L'\x0152'}, {L'\x017E', L'\x017D'},
                 {L'\x0142', L'\x0141'}, {L'\x0107', L'\x0106'}};
    for (const auto& p : paare) {
        EXPECT_EQ(GrossBuchstabe(p.klein), p.gross);
        EXPECT_EQ(KleinBuchstabe(p.gross), p.klein);
    }
}

// The two foldings side by side: the program's case (names, settings keys, remote command words, the
// text control's keywords and hints) takes every Latin letter of Windows-1252 and Latin Extended-A;
// the ASCII folding (the text control's search, fold regions and numbers) changes "a"-"z" only.
TEST(Deutsch, TheTwoFoldingsLetterByLetter) {
    const struct {
        wchar_t c, gross, klein, asciiGross, asciiKlein;
    } faelle[] = {
        {L'a', L'A', L'a', L'A', L'a'},
        {L'Z', L'Z', L'z', L'Z', L'z'},
        {L'\x00E4', L'\x00C4', L'\x00E4', L'\x00E4', L'\x00E4'},  // ä
        {L'\x00D6', L'\x00D6', L'\x00F6', L'\x00D6', L'\x00D6'},  // Ö
        {L'\x00DF', L'\x00DF', L'\x00DF', L'\x00DF', L'\x00DF'},  // ß stays in every folding
        {L'\x00E9', L'\x00C9', L'\x00E9', L'\x00E9', L'\x00E9'},  // é
        {L'\x00FF', L'\x0178', L'\x00FF', L'\x00FF', L'\x00FF'},  // ÿ
        {L'\x0142', L'\x0141', L'\x0142', L'\x0142', L'\x0142'},  // ł
        {L'\x017D', L'\x017D', L'\x017E', L'\x017D', L'\x017D'},  // Ž
        {L'\x0131', L'I', L'\x0131', L'\x0131', L'\x0131'},       // dotless ı
        {L'\x0130', L'\x0130', L'i', L'\x0130', L'\x0130'},       // dotted İ
        {L'\x00D7', L'\x00D7', L'\x00D7', L'\x00D7', L'\x00D7'},  // × is no letter
        {L'\x00B5', L'\x00B5', L'\x00B5', L'\x00B5', L'\x00B5'},  // µ has no upper case of its own here
        {L'7', L'7', L'7', L'7', L'7'},
    };
    for (const auto& f : faelle) {
        const std::wstring c(1, f.c);
        EXPECT_EQ(GrossBuchstabe(f.c), f.gross) << std::hex << static_cast<int>(f.c);
        EXPECT_EQ(KleinBuchstabe(f.c), f.klein) << std::hex << static_cast<int>(f.c);
        EXPECT_EQ(AsciiGrossBuchstabe(f.c), f.asciiGross) << std::hex << static_cast<int>(f.c);
        EXPECT_EQ(AsciiKleinBuchstabe(f.c), f.asciiKlein) << std::hex << static_cast<int>(f.c);
        EXPECT_EQ(GrossSchreiben(c), std::wstring(1, f.gross));
        EXPECT_EQ(KleinSchreiben(c), std::wstring(1, f.klein));
        EXPECT_EQ(AsciiGrossSchreiben(c), std::wstring(1, f.asciiGross));
        EXPECT_EQ(AsciiKleinSchreiben(c), std::wstring(1, f.asciiKlein));
    }
}

TEST(Deutsch, ComparisonIgnoringCase) {
    EXPECT_TRUE(GleichOhneGrossKlein(L"[quellcode<]", L"[QuellCode<]"));
    EXPECT_TRUE(GleichOhneGrossKlein(L"\x00C4rger", L"\x00E4RGER"));
    EXPECT_FALSE(
        GleichOhneGrossKlein(L"Stra\x00DF"
                             L"e",
                             L"STRASSE"));
    EXPECT_FALSE(GleichOhneGrossKlein(L"ab", L"abc"));
    // Settings sections and keys are compared this way too: "[Général]" is "[GÉNÉRAL]".
    EXPECT_TRUE(GleichOhneGrossKlein(L"G\x00E9n\x00E9ral", L"G\x00C9N\x00C9RAL"));
}

}  // namespace

}  // namespace tx::common
