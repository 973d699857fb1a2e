#include "shell/protokoll.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tx::shell {
namespace {

struct Uhr {
  Zeitpunkt jetzt{2026, 3, 7, 9, 5, 4};
};

TEST(Protokoll, InMemoryEntriesAreSeparatedByADottedLine) {
  Uhr uhr;
  std::wstring gemeldet;
  Protokoll p({[&] { return uhr.jetzt; }, nullptr, [&](const std::wstring& t) { gemeldet = t; }});
  p.Schreiben(L"aus");  // switched off: nothing
  EXPECT_EQ(p.Text(), L"");
  p.Aktiviert = true;
  p.Schreiben(L"eins");
  EXPECT_EQ(p.Text(), L"07.03.2026 09:05:04   eins\r\n");
  uhr.jetzt = {2026, 12, 31, 23, 59, 59};
  p.Schreiben(L"zwei");
  EXPECT_EQ(p.Text(), L"07.03.2026 09:05:04   eins\r\n\r\n" + std::wstring(76, L'.') +
                          L"\r\n31.12.2026 23:59:59   zwei\r\n");
  EXPECT_EQ(gemeldet, p.Text());
}

TEST(Protokoll, DirectWritingGoesToTheFileOrTheWorkFolder) {
  std::vector<std::pair<std::wstring, std::wstring>> zeilen;
  Protokoll p({[] { return Zeitpunkt{2026, 1, 2, 3, 4, 5}; },
               [&](const std::wstring& f, const std::wstring& z) {
                 zeilen.push_back({f, z});
                 return true;
               },
               nullptr});
  p.Aktiviert = true;
  p.DirektSchreiben = true;
  p.Arbeitsordner = L"C:\\Prg\\Temp\\";
  p.Schreiben(L"a");
  p.Datei = L"D:\\log.txt";
  p.Schreiben(L"b");
  ASSERT_EQ(zeilen.size(), 2u);
  EXPECT_EQ(zeilen[0].first, L"C:\\Prg\\Temp\\PrgProtokoll.txt");
  EXPECT_EQ(zeilen[0].second, L"02.01.2026 03:04:05   a");
  EXPECT_EQ(zeilen[1].first, L"D:\\log.txt");
  EXPECT_EQ(p.Text(), L"");
}

TEST(Protokoll, AFailingLogNeverReachesItsCaller) {
  Protokoll p({[] { return Zeitpunkt{}; },
               [](const std::wstring&, const std::wstring&) -> bool { throw std::runtime_error("disk full"); },
               nullptr});
  p.Aktiviert = true;
  p.DirektSchreiben = true;
  EXPECT_NO_THROW(p.Schreiben(L"x"));
}

}  // namespace
}  // namespace tx::shell
