#include "common/protokolltext.h"

#include <gtest/gtest.h>

#include "notationszeichen.h"

#include <cstring>
#include <memory>

namespace tx::common {

namespace {

TEST(ProtokollText, RequestAndReplyLayout) {
    // request: command, one line per argument, "0", no break at the end
    EXPECT_EQ(ProtokollTextBauen({L"Web_Navigieren", L"Browser 1", L"http://x", L"0"}, false),
              L"Web_Navigieren\r\nBrowser 1\r\nhttp://x\r\n0");
    // reply: every line ended by CRLF, the result's line breaks written as "¬¤"
    EXPECT_EQ(ProtokollTextBauen({L"KXWeb_Ergebnis", L"Web_Text_Abfragen", L"a\r\nb", L"\x00B7v\x00B7"}, true),
              L"KXWeb_Ergebnis\r\nWeb_Text_Abfragen\r\na" + NL + L"b\r\n\x00B7v\x00B7\r\n");
    EXPECT_EQ(ProtokollTextBauen({}, true), L"");
}

TEST(ProtokollText, FieldsSurviveTheRoundTrip) {
    const std::vector<std::wstring> werte = {
        L"KXWeb_Ergebnis",           L"Web_Text_Abfragen",   L"\r\nZeile 2\r\n\r\nZeile 4", L"",
        L"\x00E4\x00DF\x2039\x203A", L"\x00AC allein \x00A4"};
    for (bool amEnde : {false, true}) {
        const auto felder = ProtokollTextZerlegen(ProtokollTextBauen(werte, amEnde));
        ASSERT_EQ(felder.size(), werte.size());
        for (size_t i = 0; i < werte.size(); ++i) EXPECT_EQ(ProtokollFeldWert(felder[i]), werte[i]) << i;
    }
}

TEST(ProtokollText, ReplyOfFourLinesIsRecognisedWithAnEmptyResult) {
    const auto felder = ProtokollTextZerlegen(L"KXWeb_Ergebnis\r\nWeb_Titel_Abfragen\r\n\r\n\x00B7t\x00B7\r\n");
    ASSERT_EQ(felder.size(), 4u);
    EXPECT_EQ(felder[2], L"");
    EXPECT_EQ(ProtokollTextZerlegen(L"KXWeb_Ergebnis\r\n").size(), 1u);
}

TEST(CopyDataPuffer, SizeIsCharactersPlusOneTimesTwo) {
    const auto puffer = CopyDataPuffer(L"Ab\x00E4\x201A");
    ASSERT_EQ(puffer.size() * sizeof(char16_t), (4u + 1u) * 2u);
    EXPECT_EQ(puffer[2], u'\x00E4');
    EXPECT_EQ(puffer[3], u'\x201A');
    EXPECT_EQ(puffer.back(), u'\0');
    EXPECT_EQ(CopyDataTextLesen(puffer.data(), puffer.size() * 2), L"Ab\x00E4\x201A");
}

TEST(CopyDataTextLesen, ReadsWithinTheGivenSizeWhateverTheSenderClaims) {
    // A block without a terminating zero, followed by bytes that must never be read: the
    // sanitizer build catches any read past `groesse` as well.
    const std::u16string text = u"KXWeb_Ergebnis";
    const size_t bytes = text.size() * 2;
    const struct {
        const char* name;
        size_t groesse;
        std::wstring erwartet;
    } faelle[] = {
        {"exact size, no zero", bytes, L"KXWeb_Ergebnis"},
        {"odd size drops the half unit", bytes - 1, L"KXWeb_Ergebni"},
        {"smaller than claimed", 4, L"KX"},
        {"one byte", 1, L""},
        {"zero bytes", 0, L""},
    };
    for (const auto& f : faelle) {
        // exactly `groesse` bytes on the heap, so that reading one more is caught
        auto block = std::make_unique<unsigned char[]>(f.groesse);
        if (f.groesse > 0) std::memcpy(block.get(), text.data(), f.groesse);
        EXPECT_EQ(CopyDataTextLesen(block.get(), f.groesse), f.erwartet) << f.name;
    }
    EXPECT_EQ(CopyDataTextLesen(nullptr, 1000), L"");
}

TEST(CopyDataTextLesen, StopsAtTheFirstZeroAndReadsUnalignedBlocks) {
    const std::u16string mitNull(u"ab\0cd", 5);
    EXPECT_EQ(CopyDataTextLesen(mitNull.data(), mitNull.size() * 2), L"ab");
    std::vector<unsigned char> block(1 + 3 * 2);
    const std::u16string text = u"x\x00E4z";
    std::memcpy(block.data() + 1, text.data(), 6);
    EXPECT_EQ(CopyDataTextLesen(block.data() + 1, 6), L"x\x00E4z");
}

}  // namespace

}  // namespace tx::common
