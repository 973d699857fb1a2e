/*
 * Checks MD5 digests against known values for the three kinds of input: bytes fed to an Md5
 * object, text hashed by its Windows-1252 bytes, and files on disk. A digest is a wide string of
 * lower-case hex digits. The byte tests also compare feeding in one call with feeding in pieces,
 * and the file tests work in a directory that their fixture sets up and removes.
 */
#include "common/md5.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tx::common {

namespace {

// Feeds everything in a single call. For "" that is a call of length 0, which must leave the
// digest of no bytes.
std::wstring Digest(const std::string& bytes) {
    Md5 md5;
    md5.Hinzufuegen(bytes.data(), bytes.size());
    return md5.HexErgebnis();
}

TEST(Md5, Rfc1321TestSuite) {
    const std::pair<std::string, std::wstring> faelle[] = {
        {"", L"d41d8cd98f00b204e9800998ecf8427e"},
        {"a", L"0cc175b9c0f1b6a831c399e269772661"},
        {"abc", L"900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", L"f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", L"c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", L"d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         L"57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [eingabe, erwartet] : faelle) {
        EXPECT_EQ(Digest(eingabe), erwartet) << eingabe;
        // These inputs are plain ASCII, so widening them and hashing them as text must give the
        // same bytes. The flag false means text, true a file path.
        EXPECT_EQ(MD5Pruefsumme(std::wstring(eingabe.begin(), eingabe.end()), false), erwartet) << eingabe;
    }
}

TEST(Md5, LengthsAroundTheBlockBoundaryAndPiecewiseFeeding) {
    // MD5 pads with at least one byte and an 8-byte length to blocks of 64. 55 + 1 + 8 = 64 just
    // fits one block, 56 needs a second; 119 and 120 are the same edge one block later.
    const std::pair<size_t, std::wstring> faelle[] = {
        {55, L"ef1772b6dff9a122358552954ad0df65"},  {56, L"3b0c8ac703f828b04c6c197006d17218"},
        {63, L"b06521f39153d618550606be297466d5"},  {64, L"014842d480b571495a4a0363793f7367"},
        {65, L"c743a45e0d2e6a95cb859adae0248435"},  {119, L"8a7bd0732ed6a28ce75f6dabc90e1613"},
        {120, L"5f61c0ccad4cac44c75ff505e1f1e537"}, {128, L"e510683b3f5ffe4093d021808bc6ff70"},
    };
    for (const auto& [laenge, erwartet] : faelle) {
        const std::string a(laenge, 'a');
        EXPECT_EQ(Digest(a), erwartet) << laenge;
        // the same bytes in uneven pieces
        Md5 md5;
        // 7 does not divide 64, so a block fills up in the middle of a piece and the rest must
        // carry over. For 64 bytes that is nine pieces of 7 and one of 1, which the min keeps
        // inside the string.
        for (size_t i = 0; i < a.size(); i += 7) md5.Hinzufuegen(a.data() + i, std::min<size_t>(7, a.size() - i));
        EXPECT_EQ(md5.HexErgebnis(), erwartet) << laenge;
    }
}

// The second literal is split before "c" because c is a hex digit and would otherwise be read into
// the escape \x4E2D.
TEST(Md5, TextIsHashedAsWindows1252Bytes) {
    // ä ö ü ß € ‚ ¬ ¤ and two state characters: one byte each
    EXPECT_EQ(MD5TextPruefsumme(L"\x00E4\x00F6\x00FC\x00DF\x20AC\x201A\x00AC\x00A4\x0081\x009D"),
              L"ad0c9d29ed97b37d47c3d8c4d912374e");
    // a character the code page lacks counts as "?"
    EXPECT_EQ(MD5TextPruefsumme(L"ab\x4E2D"
                                L"c"),
              L"ec9ee34d2514e99eb1f94e3e028d0c86");
}

// Gives each test a directory named after it, so that the tests do not meet each other's files.
class Md5DateiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ordner_ = std::filesystem::temp_directory_path() /
                  ("tx_md5_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what a run that broke off may have left; a directory that does not exist is no
        // error here.
        std::filesystem::remove_all(ordner_);
        std::filesystem::create_directories(ordner_);
    }
    void TearDown() override { std::filesystem::remove_all(ordner_); }
    std::wstring Schreiben(const std::wstring& name, const std::string& bytes) {
        const auto pfad = ordner_ / name;
        // Binary mode keeps line breaks from being translated, which would change the digest. The
        // temporary stream closes at the end of the statement, so the file is complete before its
        // path is returned.
        std::ofstream(pfad, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return pfad.wstring();
    }
    std::filesystem::path ordner_;
};

TEST_F(Md5DateiTest, FileReadInPiecesGivesTheDigestOfItsBytes) {
    std::string bytes;
    // Every byte value occurs, zero and line breaks included, so a reader that stopped at or
    // translated one of them would give another digest.
    for (int i = 0; i < 300; ++i)
        for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));  // 76800 bytes, more than one piece
    const std::wstring pfad = Schreiben(L"gross.bin", bytes);
    EXPECT_EQ(MD5DateiPruefsumme(pfad), L"97ab7d414a0df5138afc887ee74a0aff");
    EXPECT_EQ(MD5Pruefsumme(pfad, true), L"97ab7d414a0df5138afc887ee74a0aff");
}

TEST_F(Md5DateiTest, UnreadableFileIsToldApartFromAnEmptyOne) {
    const std::wstring leer = Schreiben(L"leer.bin", "");
    EXPECT_EQ(MD5DateiPruefsumme(leer), L"d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(MD5DateiPruefsumme((ordner_ / L"fehlt.bin").wstring()), std::nullopt);
    // A directory exists but has no bytes to read as a file, so it counts as unreadable, not as
    // empty.
    EXPECT_EQ(MD5DateiPruefsumme(ordner_.wstring()), std::nullopt);
    EXPECT_EQ(MD5DateiPruefsumme(L""), std::nullopt);
    // the text form keeps its old answer for callers that name files by the digest
    EXPECT_EQ(MD5Pruefsumme((ordner_ / L"fehlt.bin").wstring(), true), L"d41d8cd98f00b204e9800998ecf8427e");
}

}  // namespace

}  // namespace tx::common
