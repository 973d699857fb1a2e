#include "shell/fenster/formmeldung.h"

#include <gtest/gtest.h>

namespace tx::shell {

namespace {

TEST(Meldung, AnswerByButtonAndChoiceList) {
    struct Case {
        MeldungKnopf knopf;
        bool mitAuswahl;
        const wchar_t* expected;
    } cases[] = {
        {MeldungKnopf::Ja, false, L"Ja"},
        {MeldungKnopf::Ja, true, L"Zweite Wahl"},
        {MeldungKnopf::OK, false, L"Ok"},
        {MeldungKnopf::OK, true, L"Zweite Wahl"},
        {MeldungKnopf::Nein, true, L"Nein"},
        {MeldungKnopf::Abbrechen, true, L"Abbrechen"},
        {MeldungKnopf::Keiner, false, L"Abbrechen"},  // closed by the caption button or Esc
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MeldungAntwort(c.knopf, c.mitAuswahl, L"Zweite Wahl"), c.expected);
    }
}

TEST(Meldung, FocusGoesOnlyToAShownButton) {
    EXPECT_EQ(MeldungFokusKnopf(true, true, true, true), MeldungKnopf::Ja);
    EXPECT_EQ(MeldungFokusKnopf(true, true, false, false), MeldungKnopf::OK);
    EXPECT_EQ(MeldungFokusKnopf(true, false, true, false), MeldungKnopf::Abbrechen);
    EXPECT_EQ(MeldungFokusKnopf(false, false, true, false), MeldungKnopf::Nein);
    EXPECT_EQ(MeldungFokusKnopf(false, false, false, false), MeldungKnopf::Keiner);
}

}  // namespace
}  // namespace tx::shell
