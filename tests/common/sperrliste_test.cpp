/*
 * Checks the blocked-key list in both directions: SperrlisteText writes it from a SperrlisteDaten,
 * SperrlisteLesen parses such text into rules, and SperrlisteBlockiert tests one key press against
 * those rules. Entries are separated by semicolons and carry the window, the key code and the
 * Shift, Strg and Alt digits between fixed fields. The writing tests change a few fields of
 * Grunddaten and compare the pieces cut out by Eintraege; the reading and matching tests start
 * from literal text.
 */
#include "common/sperrliste.h"

#include <gtest/gtest.h>

namespace tx::common {
namespace {

// Hotkey number nr gets code 111 + nr, which the expected texts rely on. Both flags must be true,
// or hotkeys 3 to 5 and 8 to 10 would go out as -2. With no window set, the text has exactly
// twelve entries.
SperrlisteDaten Grunddaten() {
    SperrlisteDaten d;
    for (int i = 0; i < 12; ++i) d.Hotkeys[i] = {112 + i, false, false, false};  // F1 .. F12
    d.AufnahmeExistiert = true;
    d.MakrosAktiv = true;
    return d;
}

// The <= gives an empty text one empty piece and a trailing semicolon an empty last piece, so a
// stray separator shows up in the entry counts.
std::vector<std::wstring> Eintraege(const std::wstring& text) {
    std::vector<std::wstring> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t pos = text.find(L';', start);
        if (pos == std::wstring::npos) pos = text.size();
        out.push_back(text.substr(start, pos - start));
        start = pos + 1;
    }
    return out;
}

TEST(SperrlisteText, EntriesInTheirOrder) {
    SperrlisteDaten d = Grunddaten();
    d.Fenster = 777;
    d.HotkeyFelder = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
    d.Palette = 555;
    d.Hotkeys[0] = {65, true, false, true};
    // The quick-start entry with code 0 leaves no trace in the expected list; only the one with
    // code 90 does.
    d.SchnellStart = {{0}, {90, false, true, false}};
    d.Eintraege = {{66, false, false, false}};
    const auto e = Eintraege(SperrlisteText(d));
    std::vector<std::wstring> expected = {L"777,-1,2,0000,1"};
    for (int h = 11; h <= 22; ++h) expected.push_back(std::to_wstring(h) + L",-1,2,0000,1");
    expected.push_back(L"555,37,2,0000,1");
    expected.push_back(L"555,39,2,0000,1");
    expected.push_back(L"0,65,2,1010,1");
    // Hotkey 1 was pushed above with its changed code 65. The text puts 5 before 4 and 10 before
    // 9.
    for (int nr : {2, 3, 5, 4, 6, 7, 8, 10, 9, 11, 12})
        expected.push_back(L"0," + std::to_wstring(111 + nr) + L",2,0000,1");
    expected.push_back(L"0,90,2,0100,1");
    expected.push_back(L"0,66,2,0000,1");
    EXPECT_EQ(e, expected);
}

TEST(SperrlisteText, ConditionsThatSendAHotkeyAsNothing) {
    struct Case {
        const char* what;
        void (*change)(SperrlisteDaten&);
        std::vector<int> minusTwo;  // hotkey numbers sent as -2
    } cases[] = {
        {"nothing", [](SperrlisteDaten&) {}, {}},
        {"no recording", [](SperrlisteDaten& d) { d.AufnahmeExistiert = false; }, {3, 4, 5}},
        {"no macro", [](SperrlisteDaten& d) { d.MakrosAktiv = false; }, {8, 9, 10}},
        {"switched off", [](SperrlisteDaten& d) { d.Aktiviert = false; }, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"suspended", [](SperrlisteDaten& d) { d.Ausgesetzt = true; }, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"cleared and damaged codes",
         [](SperrlisteDaten& d) {
             // Hotkeys counts from 0, so index 6 is hotkey 7.
             d.Hotkeys[0].Code = 0;
             d.Hotkeys[6].Code = -1;
         },
         {1, 7}},
        // A mouse-button hotkey is the program's own business: blocked, that button would be dead in
        // every window.
        {"mouse buttons",
         [](SperrlisteDaten& d) {
             d.Hotkeys[11].Code = 3;
             d.Hotkeys[10].Code = 2;
             d.Hotkeys[0].Code = 1;
         },
         {1, 11, 12}},
    };
    static const int kOrder[12] = {1, 2, 3, 5, 4, 6, 7, 8, 10, 9, 11, 12};
    for (const auto& c : cases) {
        SperrlisteDaten d = Grunddaten();
        c.change(d);
        const auto e = Eintraege(SperrlisteText(d));
        // Dead hotkeys keep their place: switched off, the text holds twelve equal -2 entries,
        // which are not merged.
        ASSERT_EQ(e.size(), 12u) << c.what;
        for (int i = 0; i < 12; ++i) {
            // Position 3 holds hotkey 5, so its live entry carries code 116.
            const int nr = kOrder[i];
            const bool dead = std::find(c.minusTwo.begin(), c.minusTwo.end(), nr) != c.minusTwo.end();
            EXPECT_EQ(e[i], L"0," + std::to_wstring(dead ? -2 : 111 + nr) + L",2,0000,1") << c.what << " hotkey " << nr;
        }
    }
}

TEST(SperrlisteText, MouseButtonCodesOfQuickStartEntriesGoOutAsNothingButLockEntriesStay) {
    SperrlisteDaten d = Grunddaten();
    d.SchnellStart = {{3, false, false, false}};
    d.Eintraege = {{1, false, false, false}, {254, false, false, false}};
    const auto e = Eintraege(SperrlisteText(d));
    ASSERT_EQ(e.size(), 12u + 3);
    EXPECT_EQ(e[12], L"0,-2,2,0000,1");
    EXPECT_EQ(e[13], L"0,1,2,0000,1");  // a locking wait on the left button still blocks it
    EXPECT_EQ(e[14], L"0,254,2,0000,1");
}

TEST(SperrlisteText, LockEntries) {
    SperrlisteDaten d = Grunddaten();
    d.Aktiviert = false;  // hotkeys off: lock entries still go out unchanged
    d.SchnellStart = {{70, false, false, false}};
    d.Eintraege = {{65, true, false, false}, {65, true, false, false}, {-1}, {0}, {113}};
    auto e = Eintraege(SperrlisteText(d));
    ASSERT_EQ(e.size(), 12u + 1 + 2);
    EXPECT_EQ(e[12], L"0,-2,2,0000,1");   // quick-start entry, hotkeys off
    EXPECT_EQ(e[13], L"0,65,2,1000,1");   // two waits on one key: one entry
    EXPECT_EQ(e[14], L"0,113,2,0000,1");  // F2 is not in force as a hotkey, so the lock goes out
    // Codes -1 (a damaged file) and 0 go out as -2, equal to the switched-off
    // hotkeys already in the text, so they add nothing; -1 never means "every key".
    for (const auto& entry : e) EXPECT_EQ(entry.find(L",-1,"), std::wstring::npos) << entry;

    // Suspending turns the lock entries into -2 as well, but they keep their modifiers. Shift+65
    // becomes -2 with 1000, which differs from the hotkeys' 0000 and goes out once; 113 now equals
    // an entry already there and drops out.
    d.Ausgesetzt = true;
    e = Eintraege(SperrlisteText(d));
    ASSERT_EQ(e.size(), 12u + 1 + 1);
    EXPECT_EQ(e.back(), L"0,-2,2,1000,1");
}

TEST(SperrlisteText, MissingWindowsAreLeftOut) {
    SperrlisteDaten d = Grunddaten();
    d.Fenster = -5;
    d.HotkeyFelder[3] = 99;
    const auto e = Eintraege(SperrlisteText(d));
    // Twelve hotkeys plus the single field 99; the negative main window adds nothing.
    ASSERT_EQ(e.size(), 13u);
    EXPECT_EQ(e[0], L"99,-1,2,0000,1");
}

TEST(SperrlisteLesen, ReadsWhatTheProgramSendsAndSkipsTheRest) {
    // Five of the eight pieces must be dropped: the word, the one with three modifier digits, the
    // one with a letter as code, the empty one and code -3. A negative window number is kept when
    // reading.
    const auto regeln = SperrlisteLesen(
        L"777,-1,2,0000,1;0,65,2,1010,1;garbage;0,66,2,000,1;0,x,2,0000,1;;-123456,37,2,0000,1;0,-3,2,0000,1");
    ASSERT_EQ(regeln.size(), 3u);
    EXPECT_EQ(regeln[0].Fenster, 777);
    EXPECT_EQ(regeln[0].Code, -1);
    EXPECT_TRUE(regeln[1].Shift);
    EXPECT_FALSE(regeln[1].Strg);
    EXPECT_TRUE(regeln[1].Alt);
    EXPECT_EQ(regeln[2].Fenster, -123456);
    EXPECT_TRUE(SperrlisteLesen(L"").empty());
}

TEST(SperrlisteBlockiert, Matching) {
    // The last rule joins window 0 with code -1. It must match nothing, otherwise the unblocked
    // cases below would come out blocked.
    const auto r = SperrlisteLesen(L"777,-1,2,0000,1;555,37,2,0000,1;0,65,2,1000,1;0,-2,2,0000,1;0,-1,2,0000,1");
    struct Case {
        int fokus, code;
        bool shift, strg, alt, blocked;
    } cases[] = {
        {777, 90, true, true, false, true},  // every key typed into the hotkey field
        {778, 90, false, false, false, false}, {555, 37, false, false, false, true},  // arrow keys in the palette
        {555, 38, false, false, false, false}, {1, 37, false, false, false, false},
        {0, 65, true, false, false, true},  // Shift+A anywhere
        {0, 65, false, false, false, false},   {0, 65, true, true, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SperrlisteBlockiert(r, c.fokus, c.code, c.shift, c.strg, c.alt), c.blocked)
            << c.fokus << " " << c.code;
}

}  // namespace
}  // namespace tx::common
