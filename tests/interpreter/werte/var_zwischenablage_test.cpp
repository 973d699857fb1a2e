#include <gtest/gtest.h>

#include "interpreter/werte/zwischenablage_daten.h"

namespace tx::interpreter {

namespace {

bool operator==(const ZwischenablageEintrag& a, const ZwischenablageEintrag& b) {
    return a.format == b.format && a.name == b.name && a.daten == b.daten;
}

TEST(ZwischenablageDatei, RoundTripWithEveryTagKind) {
    std::vector<ZwischenablageEintrag> e = {
        {13, L"", {'h', 0, 'i', 0, 0, 0}},
        {300, L"HTML Format", std::vector<uint8_t>(70000, 'x')},  // 16-bit format, 32-bit size
        {49999, std::wstring(300, L'n'), {1}},                    // long ASCII name
        {-5, L"Gr\u00F6\u00DFe", {2, 3}},                         // UTF-8 name
        {int64_t(1) << 40, L"\u4E2D\u6587", {4}},                 // 64-bit number, UTF-16 name
        {1, L"leer", {}},                                         // no data: left out
    };
    auto datei = ZwischenablageDateiSchreiben(e);
    EXPECT_EQ(datei.front(), 0x01);
    EXPECT_EQ(datei.back(), 0x00);
    // the first entry: format 13 as int8, the empty name as a wide string of 0 characters, size 6 as int8
    const std::vector<uint8_t> anfang = {0x01, 0x02, 13, 0x12, 0, 0, 0, 0, 0x02, 6};
    EXPECT_TRUE(std::equal(anfang.begin(), anfang.end(), datei.begin()));
    auto gelesen = ZwischenablageDateiLesen(datei);
    e.pop_back();
    ASSERT_EQ(gelesen.size(), e.size());
    for (size_t i = 0; i < e.size(); ++i) EXPECT_TRUE(gelesen[i] == e[i]) << i;
}

TEST(ZwischenablageDatei, CorruptFilesKeepTheEntriesBeforeTheFault) {
    const std::vector<ZwischenablageEintrag> e = {{1, L"", {'a', 'b', 0}}, {2, L"Name", {1, 2, 3, 4}}};
    const auto datei = ZwischenablageDateiSchreiben(e);
    // every truncation reads a prefix of the entries and never beyond the end
    for (size_t n = 0; n <= datei.size(); ++n) {
        auto g = ZwischenablageDateiLesen(std::vector<uint8_t>(datei.begin(), datei.begin() + static_cast<long>(n)));
        EXPECT_LE(g.size(), e.size());
        for (size_t i = 0; i < g.size(); ++i) EXPECT_TRUE(g[i] == e[i]);
    }
    // a size beyond 32 bits, a negative size, a size beyond the file, an unknown tag
    auto mitGroesse = [&](std::vector<uint8_t> groesse) {
        std::vector<uint8_t> d = {0x01, 0x02, 1, 0x06, 0, 0x02, 1, 'x', 0x02, 2, 0x06, 0};
        for (uint8_t b : groesse) d.push_back(b);
        d.push_back(0x00);
        return ZwischenablageDateiLesen(d).size();
    };
    EXPECT_EQ(mitGroesse({0x13, 0, 0, 0, 0, 1, 0, 0, 0}), 1u);
    EXPECT_EQ(mitGroesse({0x02, 0xFF}), 1u);
    EXPECT_EQ(mitGroesse({0x04, 0xFF, 0xFF, 0xFF, 0x7F}), 1u);
    EXPECT_EQ(mitGroesse({0x07}), 1u);
    EXPECT_TRUE(ZwischenablageDateiLesen({0x05, 0x00}).empty());
    EXPECT_TRUE(ZwischenablageDateiLesen({}).empty());
    // a wide name that claims more characters than the file holds
    EXPECT_TRUE(ZwischenablageDateiLesen({0x01, 0x02, 1, 0x12, 0xFF, 0xFF, 0xFF, 0xFF, 0x41, 0}).empty());
}

TEST(Dateiliste, BlockLayoutAndReadBack) {
    auto block = DateilisteBlock({L"C:\\a.txt", L"C:\\\u00E4"});
    const std::vector<uint8_t> kopf = {20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    ASSERT_GE(block.size(), 20u);
    EXPECT_TRUE(std::equal(kopf.begin(), kopf.end(), block.begin()));
    EXPECT_EQ(block.size(), 20u + 2 * (8 + 1 + 4 + 1 + 1) + 4);
    EXPECT_EQ(DateilisteLesen(block.data(), block.size()), (std::vector<std::wstring>{L"C:\\a.txt", L"C:\\\u00E4"}));
    // an offset beyond the block, a list without its end, a name longer than 260 characters
    auto falsch = block;
    falsch[0] = 200;
    EXPECT_TRUE(DateilisteLesen(falsch.data(), falsch.size()).empty());
    EXPECT_EQ(DateilisteLesen(block.data(), 20 + 6).size(), 0u);
    auto lang = DateilisteBlock({std::wstring(400, L'x')});
    EXPECT_EQ(DateilisteLesen(lang.data(), lang.size()).at(0).size(), 260u);
}

TEST(Dateiliste, OnlyExistingLinesGoOnTheList) {
    auto existiert = [](const std::wstring& p) { return p == L"C:\\da.txt" || p == L"C:\\ordner"; };
    EXPECT_EQ(VorhandeneDateizeilen(L"C:\\da.txt\r\nC:\\fehlt.txt\r\n  C:\\ordner \r\n", existiert),
              (std::vector<std::wstring>{L"C:\\da.txt", L"C:\\ordner"}));
    EXPECT_TRUE(VorhandeneDateizeilen(L"", existiert).empty());
}

}  // namespace

}  // namespace tx::interpreter
