/*
 * Checks how ProtokollSchreiben adds a time-stamped entry to a log that is kept in memory or
 * written directly to a file. The clock, the file writer and the window's callback come in through
 * ProtokollUmgebung, so the tests set the time and record or fail each output.
 */
#include "shell/basis/protokoll.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "interpreter/kern/prg.h"

namespace tx::shell {

using namespace tx::interpreter;
namespace {

TEST(Protokoll, InMemoryEntriesAreSeparatedByADottedLine) {
    common::DatumZeit jetzt{2026, 3, 7, 9, 5, 4};
    std::vector<std::wstring> gemeldet;
    // The clock reads jetzt by reference, so assigning to it below dates the next entry.
    ProtokollUmgebung u{[&] { return jetzt; }, nullptr, [&](const std::wstring& t) { gemeldet.push_back(t); }};
    TProtokoll p;
    ProtokollSchreiben(p, L"", L"aus", u);  // switched off: nothing
    EXPECT_EQ(p.Speicher, L"");
    EXPECT_TRUE(gemeldet.empty());
    p.Aktiv = true;
    ProtokollSchreiben(p, L"", L"eins", u);
    EXPECT_EQ(p.Speicher, L"07.03.2026 09:05:04   eins\r\n");
    jetzt = {2026, 12, 31, 23, 59, 59};
    ProtokollSchreiben(p, L"", L"zwei", u);
    // From the second entry on, a blank line and 76 dots come first; the first entry has no
    // separator.
    const std::wstring zweiter = L"\r\n" + std::wstring(76, L'.') + L"\r\n31.12.2026 23:59:59   zwei\r\n";
    EXPECT_EQ(p.Speicher, L"07.03.2026 09:05:04   eins\r\n" + zweiter);
    // The window is told only what was appended, each entry once: what it shows after an emptying
    // is what came since, and a long log is not copied per entry.
    EXPECT_EQ(gemeldet, (std::vector<std::wstring>{L"07.03.2026 09:05:04   eins\r\n", zweiter}));
    std::wstring zusammen;
    for (const std::wstring& g : gemeldet) zusammen += g;
    EXPECT_EQ(zusammen, p.Speicher);
}

TEST(Protokoll, DirectWritingGoesToTheFileOrTheWorkFolder) {
    std::vector<std::pair<std::wstring, std::wstring>> zeilen;
    ProtokollUmgebung u{[] { return common::DatumZeit{2026, 1, 2, 3, 4, 5}; },
                        [&](const std::wstring& f, const std::wstring& z) {
                            zeilen.push_back({f, z});
                            return true;
                        },
                        nullptr};
    TProtokoll p;
    p.Aktiv = true;
    p.DirektSchreiben = true;
    // With no file named, the entry goes to PrgProtokoll.txt in the given folder; once Datei is
    // set, the folder plays no part.
    ProtokollSchreiben(p, L"C:\\Prg\\Temp\\", L"a", u);
    p.Datei = L"D:\\log.txt";
    ProtokollSchreiben(p, L"C:\\Prg\\Temp\\", L"b", u);
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0].first, L"C:\\Prg\\Temp\\PrgProtokoll.txt");
    // The line is handed over without a line break, unlike the entries kept in memory.
    EXPECT_EQ(zeilen[0].second, L"02.01.2026 03:04:05   a");
    EXPECT_EQ(zeilen[1].first, L"D:\\log.txt");
    EXPECT_EQ(p.Speicher, L"");
}

TEST(Protokoll, AFailingLogNeverReachesItsCaller) {
    ProtokollUmgebung u{[] { return common::DatumZeit{}; },
                        [](const std::wstring&, const std::wstring&) -> bool { throw std::runtime_error("disk full"); },
                        [](const std::wstring&) { throw std::runtime_error("window gone"); }};
    TProtokoll p;
    p.Aktiv = true;
    p.DirektSchreiben = true;
    EXPECT_NO_THROW(ProtokollSchreiben(p, L"", L"x", u));
    // The first call fails in the file writer, this second one in the window's callback; neither
    // exception may come out.
    p.DirektSchreiben = false;
    EXPECT_NO_THROW(ProtokollSchreiben(p, L"", L"x", u));
}

}  // namespace
}  // namespace tx::shell
