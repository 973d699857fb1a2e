/*
 * Checks, without a window, how leaving a message box becomes an answer. MeldungAntwort gives the
 * text for a button, MeldungsErgebnisAus combines a request with the way its box was left, and
 * MeldungFokusKnopf picks the button that gets the focus. MeldungFragen is called once, for the
 * case where nobody answers.
 */
#include "shell/fenster/formmeldung.h"

#include <gtest/gtest.h>

namespace tx::shell {

namespace {

TEST(Meldung, AnswerByButtonAndChoiceList) {
    // With a choice list, Ja and OK answer with the chosen entry, while Nein and Abbrechen keep
    // their own text.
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

// What the box or a stand-in reports becomes the answer by one rule: a stand-in cannot answer "Ok" to a
// choice list, type into a hidden input field or choose an entry the list does not hold.
TEST(Meldung, ResultOfHowTheBoxWasLeft) {
    // The answer text alone does not show a cancel: an entry called "Abbrechen" gives the same
    // Antwort as the button, and only Knopf tells them apart. A cancelled choice still reports the
    // entry that was selected.
    struct Case {
        const char* fall;
        const wchar_t* liste;
        bool eingabe;
        MeldungsSchluss schluss;
        MeldungsErgebnis erwartet;
    } const cases[] = {
        {"OK on a choice",
         L"Start\r\nEnde\r\n",
         false,
         {MeldungKnopf::OK, L"", L"Ende"},
         {L"Ende", L"vorgabe", L"Ende", MeldungKnopf::OK}},
        {"an entry named like a button",
         L"Abbrechen\r\nEnde",
         false,
         {MeldungKnopf::OK, L"", L"Abbrechen"},
         {L"Abbrechen", L"vorgabe", L"Abbrechen", MeldungKnopf::OK}},
        {"no such entry: the first stays chosen",
         L"Start\r\nEnde",
         false,
         {MeldungKnopf::OK, L"", L"Mitte"},
         {L"Start", L"vorgabe", L"Start", MeldungKnopf::OK}},
        {"cancelled choice",
         L"Start\r\nEnde",
         false,
         {MeldungKnopf::Abbrechen, L"", L"Ende"},
         {L"Abbrechen", L"vorgabe", L"Ende", MeldungKnopf::Abbrechen}},
        {"closed by Esc",
         L"",
         true,
         {MeldungKnopf::Keiner, L"getippt", L""},
         {L"Abbrechen", L"getippt", L"", MeldungKnopf::Keiner}},
        {"typed into the shown field",
         L"",
         true,
         {MeldungKnopf::OK, L"Name", L"Ende"},
         {L"Ok", L"Name", L"", MeldungKnopf::OK}},
        {"the hidden field keeps its default",
         L"",
         false,
         {MeldungKnopf::Ja, L"Name", L""},
         {L"Ja", L"vorgabe", L"", MeldungKnopf::Ja}},
    };
    for (const Case& c : cases) {
        MeldungsAnfrage a;
        a.AuswahlListe = c.liste;
        a.MitEingabe = c.eingabe;
        // Set for each case, even with the field hidden; there the typed "Name" must give way to
        // this default.
        a.EingabeVorgabe = L"vorgabe";
        const MeldungsErgebnis e = MeldungsErgebnisAus(a, c.schluss);
        EXPECT_EQ(e.Antwort, c.erwartet.Antwort) << c.fall;
        EXPECT_EQ(e.Eingabe, c.erwartet.Eingabe) << c.fall;
        EXPECT_EQ(e.Auswahl, c.erwartet.Auswahl) << c.fall;
        EXPECT_EQ(e.Knopf, c.erwartet.Knopf) << c.fall;
    }
    // Asked with no box and no stand-in: as if closed at once.
    MeldungsAnfrage a;
    a.EingabeVorgabe = L"x";
    const MeldungsErgebnis leer = MeldungFragen(a);
    EXPECT_EQ(leer.Antwort, L"Abbrechen");
    // The default text comes back as the input even though nothing was confirmed.
    EXPECT_EQ(leer.Eingabe, L"x");
}

TEST(Meldung, FocusGoesOnlyToAShownButton) {
    // The arguments say whether Abbrechen, OK, Nein and Ja are shown, in that order. Ja is
    // preferred, then OK, then Abbrechen, so Nein gets the focus only when it stands alone.
    EXPECT_EQ(MeldungFokusKnopf(true, true, true, true), MeldungKnopf::Ja);
    EXPECT_EQ(MeldungFokusKnopf(true, true, false, false), MeldungKnopf::OK);
    EXPECT_EQ(MeldungFokusKnopf(true, false, true, false), MeldungKnopf::Abbrechen);
    EXPECT_EQ(MeldungFokusKnopf(false, false, true, false), MeldungKnopf::Nein);
    EXPECT_EQ(MeldungFokusKnopf(false, false, false, false), MeldungKnopf::Keiner);
}

}  // namespace
}  // namespace tx::shell
