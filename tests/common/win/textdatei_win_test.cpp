#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <thread>

#include "common/textdatei.h"
#include "support/datei_leser_win.h"
#include "support/testbin.h"

namespace tx::common {
namespace {

// The file's text, read back through the same reader the program uses.
std::wstring Lesen(const std::wstring& pfad) {
    std::wstring text;
    if (auto z = TextDateiZeilenLesen(pfad))
        for (const auto& l : *z) text += l;
    return text;
}

// A reader holding the file for a moment delays the write; one that holds it longer makes the write
// fail and leaves the old file whole, without a temporary file beside it.
TEST(TextDateiSchreiben, EinLeserImWegVerzoegertOderVerhindertDasErsetzen) {
    const std::wstring ordner = test::TempDir(L"textdatei_leser");
    const std::wstring pfad = ordner + L"\\makro.kx2";
    ASSERT_TRUE(AnsiDateiSchreiben(pfad, L"alt"));

    std::thread kurz = test::LeserHaelt(pfad, 300);
    EXPECT_TRUE(AnsiDateiSchreiben(pfad, L"neu"));
    kurz.join();
    EXPECT_EQ(Lesen(pfad), L"neu");

    std::thread lang = test::LeserHaelt(pfad, 3000);
    EXPECT_FALSE(AnsiDateiSchreiben(pfad, L"verloren"));
    lang.join();
    EXPECT_EQ(Lesen(pfad), L"neu");
    int dateien = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(ordner)) ++dateien;
    EXPECT_EQ(dateien, 1) << "a temporary file was left beside the macro";
}

}  // namespace
}  // namespace tx::common
