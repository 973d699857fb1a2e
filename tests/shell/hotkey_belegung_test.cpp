/*
 * Checks two keyboard helpers. HotkeyBelegung names what already uses a key combination, and the
 * TastenText functions keep the pressed keys as text. In the second test each step builds on the
 * text left by the one before.
 */
#include "shell/basis/hotkey_belegung.h"

#include <gtest/gtest.h>

namespace tx::shell {

namespace {

TEST(HotkeyBelegung, ProgramHotkeysBeforeQuickStartEntries) {
    // These names are empty because a program hotkey is named by its position: 10 gives "Editor
    // öffnen", 5 "Schnelle Wiedergabe".
    std::array<BelegbarerHotkey, 12> programm{};
    programm[10] = {L"", 69, false, true, false};  // Editor öffnen: Strg+E
    programm[4] = {L"", 0, false, false, false};   // cleared
    const std::vector<BelegbarerHotkey> schnell = {{L"Erster", 69, false, true, false},
                                                   {L"Zweiter", 70, false, false, false},
                                                   {L"Dritter", 70, false, false, false}};
    struct Case {
        int code;
        bool shift, strg, alt;
        // Index of the quick-start entry to skip, -1 for none: with 1, Zweiter is passed over and
        // Dritter found. Code 0 finds nothing, although cleared slots hold it.
        int ausgenommen;
        const wchar_t* name;
    } cases[] = {
        {69, false, true, false, -1, L"Editor \u00F6ffnen"},
        {70, false, false, false, -1, L"Zweiter"},
        {70, false, false, false, 1, L"Dritter"},
        {70, true, false, false, -1, L""},
        {0, false, false, false, -1, L""},
        {-2, false, false, false, -1, L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HotkeyBelegung(programm, schnell, c.code, c.shift, c.strg, c.alt, c.ausgenommen), c.name) << c.code;
    programm[5] = {L"", 70, false, false, false};
    EXPECT_EQ(HotkeyBelegung(programm, schnell, 70, false, false, false, -1), L"Schnelle Wiedergabe");
}

}  // namespace
}  // namespace tx::shell

#include "shell/basis/gedrueckte_tasten.h"

namespace tx::shell {
namespace {

TEST(GedrueckteTasten, PiecesAreKeptOnceAndMissedReleasesOfModifiersAreDropped) {
    bool ctrlDown = true;
    AsyncTastenAbfrage abfrage = [&](int vk) { return vk == 0x11 ? ctrlDown : true; };
    std::wstring t;
    TastenTextMerken(t, 160, true);
    TastenTextMerken(t, 65, true);
    TastenTextMerken(t, 65, true);
    TastenTextMerken(t, 5, true);
    // Each code has its own pair of commas, so 5 is not found inside 65.
    EXPECT_EQ(t, L",160,,65,,5,");
    TastenTextMerken(t, 65, false);
    EXPECT_EQ(t, L",160,,5,");
    EXPECT_FALSE(TastenTextGedrueckt(t, 65, abfrage));
    EXPECT_TRUE(TastenTextGedrueckt(t, 5, abfrage));

    TastenTextMerken(t, 162, true);
    EXPECT_TRUE(TastenTextGedrueckt(t, 162, abfrage));
    ctrlDown = false;  // the hook missed the release
    // Left Ctrl (162) is checked through the general code 0x11, and the question itself removes
    // the stale entry from t.
    EXPECT_FALSE(TastenTextGedrueckt(t, 162, abfrage));
    EXPECT_EQ(t, L",160,,5,");
    TastenTextMerken(t, 164, true);
    EXPECT_TRUE(TastenTextGedrueckt(t, 164, abfrage));  // Alt is still down
}

}  // namespace
}  // namespace tx::shell
