#include "common/cp1252.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "common/textdatei.h"

namespace tx::common {

namespace {

TEST(Cp1252, EveryByteSurvivesDecodeAndEncode) {
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::wstring text = Cp1252Decode(byte);
        ASSERT_EQ(text.size(), 1u) << b;
        EXPECT_EQ(Cp1252Encode(text), byte) << "byte " << b;
        EXPECT_EQ(Cp1252Byte(text[0]), b) << "byte " << b;
    }
}

TEST(Cp1252, NotationAndStateCharactersHaveTheirBytes) {
    const struct {
        wchar_t zeichen;
        int byte;
    } faelle[] = {
        {L'\x201A', 0x82},
        {L'\x2039', 0x8B},
        {L'\x203A', 0x9B},
        {L'\x00AB', 0xAB},
        {L'\x00BB', 0xBB},
        {L'\x00B7', 0xB7},
        {L'\x2026', 0x85},
        {L'\x201E', 0x84},
        {L'\x201C', 0x93},
        {L'\x00AC', 0xAC},
        {L'\x00A4', 0xA4},
        {L'\x007F', 0x7F},
        {L'\x20AC', 0x80},
        {L'\x00E4', 0xE4},
        {L'\x00DF', 0xDF},
        // the five bytes the code page leaves unassigned stand for themselves
        {L'\x0081', 0x81},
        {L'\x008D', 0x8D},
        {L'\x008F', 0x8F},
        {L'\x0090', 0x90},
        {L'\x009D', 0x9D},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Cp1252Byte(f.zeichen), f.byte) << std::hex << static_cast<int>(f.zeichen);
        EXPECT_EQ(Cp1252Zeichen(static_cast<unsigned char>(f.byte)), f.zeichen);
    }
}

TEST(Cp1252, CharactersWithoutAByteBecomeTheReplacement) {
    // C1 controls other than the five, and characters outside the code page.
    for (wchar_t c : {L'\x0080', L'\x0085', L'\x009F', L'\x0100', L'\x4E2D', L'\xFFFD'}) {
        EXPECT_EQ(Cp1252Byte(c), -1) << std::hex << static_cast<int>(c);
    }
    EXPECT_EQ(Cp1252Encode(L"a\x0100"
                           L"b\x4E2D"),
              "a?b?");
    EXPECT_EQ(Cp1252Encode(L"\x0100", '_'), "_");
}

TEST(TextDekodieren, ByteOrderMarkSelectsTheEncoding) {
    const struct {
        const char* name;
        std::string bytes;
        std::wstring text;
    } faelle[] = {
        {"ansi", "\xE4\x82\x8F", L"\x00E4\x201A\x008F"},
        {"utf8", "\xEF\xBB\xBF\xC3\xA4\xE2\x80\x9A", L"\x00E4\x201A"},
        {"utf8 ascii runs around multi-byte ones",
         "\xEF\xBB\xBF"
         "ab\xC3\xA4"
         "cd\xF0\x9F\x98\x80"
         "ef\x80g",
         L"ab\x00E4"
         L"cd\xD83D\xDE00"
         L"ef\xFFFDg"},
        {"utf8 malformed",
         "\xEF\xBB\xBF"
         "a\xC3",
         L"a\xFFFD"},
        {"utf16le", std::string("\xFF\xFE\xE4\x00\x1A\x20", 6), L"\x00E4\x201A"},
        {"utf16be", std::string("\xFE\xFF\x00\xE4\x20\x1A", 6), L"\x00E4\x201A"},
        {"utf16le odd tail",
         std::string("\xFF\xFE"
                     "a\x00"
                     "b",
                     5),
         L"a"},
        {"only a mark", "\xEF\xBB\xBF", L""},
        {"empty", "", L""},
    };
    for (const auto& f : faelle) EXPECT_EQ(TextDekodieren(f.bytes), f.text) << f.name;
}

TEST(ZeilenTeilen, BreaksAtCrLfCrAndLfWithoutEmptyLastLine) {
    using Z = std::vector<std::wstring>;
    const struct {
        std::wstring text;
        Z zeilen;
    } faelle[] = {
        {L"", {}},
        {L"a", {L"a"}},
        {L"a\r\n", {L"a"}},
        {L"a\r\nb", {L"a", L"b"}},
        {L"a\rb\nc\r\n", {L"a", L"b", L"c"}},
        {L"\r\n", {L""}},
        {L"\r\n\r\n", {L"", L""}},
        {L"a\n\rb", {L"a", L"", L"b"}},
        {L"a\r\n\r\nb", {L"a", L"", L"b"}},
    };
    for (const auto& f : faelle) EXPECT_EQ(ZeilenTeilen(f.text), f.zeilen);
}

class TextDateiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ordner_ = std::filesystem::temp_directory_path() /
                  ("tx_textdatei_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(ordner_);
        std::filesystem::create_directories(ordner_);
    }
    void TearDown() override { std::filesystem::remove_all(ordner_); }
    // The folder name is plain ASCII; the file name may hold umlauts.
    std::wstring Pfad(const std::wstring& name) const { return ordner_.wstring() + L"/" + name; }
    std::filesystem::path ordner_;
};

TEST_F(TextDateiTest, WritesAnsiBytesAndReadsThemBack) {
    const std::wstring text =
        L"[QuellCode<]\r\n[0000000000]  Pause_Intervall(\x2039"
        L"5\x203A\x201A \x00ABSekunden\x00BB)\x0081\r\n"
        L"\x00E4\x00F6\x00FC\x00DF \x008D\x008F\x0090\x009D \x00AC\x00A4\r\n";
    const std::wstring pfad = Pfad(L"m\x00E4kro.kx2");
    ASSERT_TRUE(AnsiDateiSchreiben(pfad, text));
    const auto bytes = DateiBytesLesen(pfad);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, Cp1252Encode(text));
    EXPECT_EQ(TextDateiLesen(pfad), text);
    const auto zeilen = TextDateiZeilenLesen(pfad);
    ASSERT_TRUE(zeilen);
    EXPECT_EQ(zeilen->size(), 3u);
}

// A text whose first characters are "ÿþ", "þÿ" or "ï»¿" would begin with the bytes of a byte-order
// mark: both writers put it down as UTF-8 with a mark, so that every reader gives it back as it was.
// Every other text keeps its bytes: Windows-1252, or UTF-8 with a mark when Windows-1252 lacks a
// character.
TEST_F(TextDateiTest, TextsThatBeginLikeAByteOrderMarkReadBackAsThemselves) {
    const struct {
        const wchar_t* text;
        bool wieMarke;
    } faelle[] = {
        {L"\u00FF\u00FEabcd", true},
        {L"\u00FE\u00FFabcd\r\nzwei", true},
        {L"\u00EF\u00BB\u00BFabc", true},
        {L"\u00FF\u00FE", true},
        {L"\u00FE\u00FF\u20AC\u0100", true},  // with a character Windows-1252 lacks
        {L"\u00EF\u00BB", false},
        {L"\u00FF", false},
        {L"a\u00FF\u00FE", false},
        {L"\u00FE\u00FE", false},
        {L"Gr\u00FC\u00DFe\r\n", false},
        {L"", false},
    };
    using Schreiber = bool (*)(const std::wstring&, std::wstring_view);
    const std::pair<const char*, Schreiber> schreiber[] = {{"ANSI", AnsiDateiSchreiben}, {"Text", TextDateiSchreiben}};
    for (const auto& f : faelle) {
        const std::wstring text = f.text;
        for (const auto& [name, schreiben] : schreiber) {
            SCOPED_TRACE(std::string(name) + " " + testing::PrintToString(text));
            const std::wstring pfad = Pfad(L"t.txt");
            ASSERT_TRUE(schreiben(pfad, text));
            const std::string bytes = DateiBytesLesen(pfad).value_or("<fehlt>");
            EXPECT_EQ(TextDekodieren(bytes), text);
            EXPECT_EQ(TextDateiLesen(pfad), text);
            EXPECT_EQ(TextDateiZeilenLesen(pfad), ZeilenTeilen(text));
            if (f.wieMarke || !IstAnsiText(text))
                EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
            else
                EXPECT_EQ(bytes, Cp1252Encode(text)) << "byte for byte as Windows-1252";
        }
    }
}

TEST_F(TextDateiTest, ReplacesAnExistingFileAndLeavesNoTemporaryFile) {
    const std::wstring pfad = Pfad(L"a.txt");
    ASSERT_TRUE(AnsiDateiSchreiben(pfad, L"eine lange alte Fassung\r\n"));
    ASSERT_TRUE(AnsiDateiSchreiben(pfad, L"neu"));
    EXPECT_EQ(TextDateiLesen(pfad), L"neu");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner_), std::filesystem::directory_iterator()), 1);
}

TEST_F(TextDateiTest, FailuresAreReportedNotHidden) {
    EXPECT_FALSE(AnsiDateiSchreiben(Pfad(L"fehlt/a.txt"), L"x"));
    EXPECT_FALSE(AnsiDateiSchreiben(L"", L"x"));
    EXPECT_FALSE(DateiBytesLesen(Pfad(L"gibtsnicht.txt")));
    EXPECT_FALSE(TextDateiLesen(ordner_.wstring()));  // a folder is no file
    // an empty file is readable and empty
    ASSERT_TRUE(AnsiDateiSchreiben(Pfad(L"leer.txt"), L""));
    EXPECT_EQ(TextDateiLesen(Pfad(L"leer.txt")), L"");
}

// The check reads the new bytes beside the file before they replace it; a refusal leaves the old file
// whole and nothing beside it, and says which step failed.
TEST_F(TextDateiTest, ACheckOfTheWrittenBytesDecidesWhetherTheyReplaceTheFile) {
    const std::wstring pfad = Pfad(L"seite.rtf");
    ASSERT_TRUE(AnsiDateiSchreiben(pfad, L"alt"));
    for (const bool annehmen : {false, true}) {
        SCOPED_TRACE(annehmen ? "accepted" : "refused");
        std::optional<std::string> gesehen;
        std::wstring temp;
        const Ersetzung e = DateiBytesErsetzen(pfad, "neu", [&](const std::wstring& t) {
            temp = t;
            gesehen = DateiBytesLesen(t);
            return annehmen;
        });
        EXPECT_EQ(gesehen, std::optional<std::string>("neu"));
        EXPECT_NE(temp, pfad);
        EXPECT_EQ(e.schritt, annehmen ? Ersetzung::Ersetzt : Ersetzung::Pruefung);
        EXPECT_EQ(static_cast<bool>(e), annehmen);
        EXPECT_EQ(DateiBytesLesen(pfad), std::optional<std::string>(annehmen ? "neu" : "alt"));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner_), std::filesystem::directory_iterator()),
                  1);
    }
    EXPECT_EQ(DateiBytesErsetzen(Pfad(L"fehlt/a.txt"), "x").schritt, Ersetzung::Anlegen);
}

// Reading in pieces: every way a line break can fall on a piece boundary must
// give the lines the whole text gives (CRLF, LF and CR alone, byte-order marks, non-ASCII bytes).
TEST_F(TextDateiTest, LinesReadInPiecesAreTheLinesOfTheWholeText) {
    const std::string faelle[] = {
        "",
        "a",
        "a\r\nb",
        "a\rb\nc\r\n",
        "\r\n\r\n",
        "\r\r\n\n",
        "ab\r",
        "\x81\x8D\x8F\x90\x9D\xE4\r\n\x82x",
        "lang: 0123456789\r\nzweite\n\ndritte ohne Ende",
        // marked files are read whole, the mark dropped
        "\xEF\xBB\xBF"
        "a\r\n\xC3\xA4",
        std::string("\xFF\xFE"
                    "a\x00\r\x00\n\x00"
                    "b\x00",
                    10),
    };
    const std::wstring pfad = Pfad(L"stuecke.txt");
    for (const std::string& f : faelle) {
        {
            std::ofstream datei(std::filesystem::path(pfad), std::ios::binary);
            datei << f;
        }
        const std::vector<std::wstring> erwartet = ZeilenTeilen(TextDekodieren(f));
        for (const size_t stueck : {1, 2, 3, 5, 65536}) {
            std::vector<std::wstring> zeilen;
            ASSERT_TRUE(TextDateiZeilenDurchlaufen(
                pfad,
                [&](std::wstring_view z) {
                    zeilen.emplace_back(z);
                    return true;
                },
                stueck));
            EXPECT_EQ(zeilen, erwartet) << "piece " << stueck << " of \"" << f << "\"";
        }
        // The lines of a whole file, as a macro is opened, are the same.
        const auto ganz = TextDateiZeilenLesen(pfad);
        ASSERT_TRUE(ganz);
        EXPECT_EQ(*ganz, erwartet) << "\"" << f << "\"";
    }
    // Stopping early, and a file that cannot be read.
    ASSERT_TRUE(AnsiDateiSchreiben(pfad, L"a\r\nb\r\nc\r\n"));
    int gesehen = 0;
    EXPECT_TRUE(TextDateiZeilenDurchlaufen(
        pfad, [&](std::wstring_view z) { return ++gesehen, z != L"b"; }, 2));
    EXPECT_EQ(gesehen, 2);
    EXPECT_FALSE(TextDateiZeilenDurchlaufen(Pfad(L"fehlt.txt"), [](std::wstring_view) { return true; }));
    EXPECT_FALSE(TextDateiZeilenDurchlaufen(ordner_.wstring(), [](std::wstring_view) { return true; }));
}

}  // namespace

}  // namespace tx::common
