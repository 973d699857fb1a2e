// The test programs' temporary folders: what a program made goes at its end, what an earlier program
// left behind goes once it is old, and nothing else is touched.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#ifdef _WIN32
#include <windows.h>
#endif

#include "support/testbin.h"

namespace fs = std::filesystem;

namespace {

void DateiAnlegen(const fs::path& p) { std::ofstream(p) << "x"; }

// Dates a folder back; the library cannot set a folder's time under Windows.
void Zurueckdatieren(const fs::path& p, std::chrono::hours um) {
#ifdef _WIN32
    HANDLE h = CreateFileW(p.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    FILETIME jetzt;
    GetSystemTimeAsFileTime(&jetzt);
    ULARGE_INTEGER t{};
    t.LowPart = jetzt.dwLowDateTime;
    t.HighPart = jetzt.dwHighDateTime;
    t.QuadPart -= static_cast<ULONGLONG>(um.count()) * 3600ull * 10000000ull;  // 100-ns steps
    const FILETIME damals{t.LowPart, t.HighPart};
    EXPECT_TRUE(SetFileTime(h, nullptr, nullptr, &damals));
    CloseHandle(h);
#else
    fs::last_write_time(p, fs::file_time_type::clock::now() - um);
#endif
}

TEST(TempOrdner, GemachteOrdnerGehenMitIhremInhalt) {
    const fs::path a = tx::test::TempDir(L"aufraeumen");
    const fs::path b = tx::test::TempDir(L"aufraeumen");
    fs::create_directories(a / L"unter");
    DateiAnlegen(a / L"unter" / L"datei.txt");
    DateiAnlegen(b / L"datei.txt");
    fs::remove_all(b);  // the caller may remove its own first

    tx::test::TempOrdnerEntfernen();
    EXPECT_FALSE(fs::exists(a));
    EXPECT_FALSE(fs::exists(b));
    tx::test::TempOrdnerEntfernen();  // nothing left to do
}

#ifndef _WIN32
// A link in a test's folder goes with it; what it points to stays.
TEST(TempOrdner, VerweiseWerdenEntferntNichtVerfolgt) {
    const fs::path draussen = fs::temp_directory_path() / L"fremd_ziel_eines_verweises";
    fs::create_directories(draussen);
    DateiAnlegen(draussen / L"bleibt.txt");
    const fs::path a = tx::test::TempDir(L"verweis");
    fs::create_directory_symlink(draussen, a / L"verweis");
    fs::create_symlink(draussen / L"bleibt.txt", a / L"dateiverweis");

    tx::test::TempOrdnerEntfernen();
    EXPECT_FALSE(fs::exists(fs::symlink_status(a)));
    EXPECT_TRUE(fs::exists(draussen / L"bleibt.txt"));
    fs::remove_all(draussen);
}
#endif

TEST(TempOrdner, NurAlteOrdnerFruehererTestprogrammeGehen) {
    const fs::path temp = fs::temp_directory_path();
    struct Fall {
        const wchar_t* name;
        std::chrono::hours alter;
        bool bleibt;
    } faelle[] = {
        {L"tx_alt_liegengeblieben_1", std::chrono::hours(30), false},
        {L"tx_jung_laeuft_noch_1", std::chrono::hours(1), true},  // may belong to a program running now
        {L"fremd_alt_1", std::chrono::hours(30), true},           // not a test folder
    };
    for (const Fall& f : faelle) {
        const fs::path p = temp / f.name;
        fs::create_directories(p);
        DateiAnlegen(p / L"datei.txt");
        Zurueckdatieren(p, f.alter);
    }

    tx::test::AlteTempOrdnerEntfernen(std::chrono::hours(6));
    for (const Fall& f : faelle) {
        EXPECT_EQ(fs::exists(temp / f.name), f.bleibt) << fs::path(f.name).string();
        fs::remove_all(temp / f.name);
    }
}

}  // namespace
