// Runs of the module's command interpreter against a module without windows, and its start
// arguments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "webmodule/modulstart.h"
#include "webmodule/web_kontext_fake.h"

namespace tx::webmodule {
namespace {

// Builds request texts, one line per entry with a closing 0, and runs them through
// BefehlAusfuehren on a FakeWebKontext. The first line names the command, the lines after it are
// its arguments. The fake starts with one page, Browser 1, logs the actions in protokoll and
// collects the replies in antworten. Tests that run several commands on one fake see both lists
// grow, so they clear the log or look at the last reply. A reply with an empty variable carries no
// result for the macro.
std::wstring Anfrage(const std::vector<std::wstring>& zeilen) {
    std::wstring t;
    for (const auto& z : zeilen) t += z + L"\r\n";
    return t + L"0";
}

const std::wstring kOeffnen = L"Web_\u00D6ffnen";

TEST(BefehlsLauf, LeereErsteZeileBleibtOhneAntwort) {
    // The second text has a valid command in its second line: an empty first line ends the run,
    // and the command is not looked for further down.
    for (const std::wstring& text : {std::wstring(), std::wstring(L"\r\nWeb_Stopp\r\n0"), std::wstring(L"\n")}) {
        FakeWebKontext k;
        BefehlAusfuehren(text, k);
        EXPECT_TRUE(k.antworten.empty());
        EXPECT_EQ(k.restWarten, 777);  // not even the wait is touched
    }
}

TEST(BefehlsLauf, UnbekannteNamenBeendenDasModul) {
    struct Fall {
        std::wstring befehl;
        // 0 keeps the module running and 1 ends it; closing everything, tested further down, gives
        // 2.
        int beendet;
    };
    const Fall faelle[] = {
        {L"Schlie\u00DFen", 1},
        {L"Web_Gibtsnicht", 1},
        {L"web_stopp", 1},  // names are compared exactly
        {L"Web_Stopp", 0},
        {L"Web_Element_Abfragen", 0},
    };
    for (const Fall& f : faelle) {
        FakeWebKontext k;
        BefehlAusfuehren(Anfrage({f.befehl, L"Browser 1", L"\u00B7v\u00B7"}), k);
        EXPECT_EQ(k.beendet, f.beendet) << f.befehl.size();
        // An unknown name is answered too, once and without a result. The known
        // Web_Element_Abfragen lacks most of its arguments here, which also empties the variable
        // but does not end the module.
        ASSERT_EQ(k.antworten.size(), 1u);
        EXPECT_EQ(k.antworten[0].variable, L"");
        EXPECT_EQ(k.antworten[0].befehl, f.befehl);
        EXPECT_EQ(k.antworten[0].restWarten, -1);
    }
}

TEST(BefehlsLauf, Anordnung) {
    FakeWebKontext k;
    BefehlAusfuehren(Anfrage({L"Web_Anordnung_Abfragen", L"\u00B7a\u00B7"}), k);
    ASSERT_EQ(k.antworten.size(), 1u);
    EXPECT_EQ(k.antworten[0].ergebnis, L"Kacheln");
    EXPECT_EQ(k.antworten[0].variable, L"\u00B7a\u00B7");
    BefehlAusfuehren(Anfrage({L"Web_Anordnung_Anpassen", L"Untereinander"}), k);
    // An unknown arrangement keeps the current one, and it is laid out again.
    BefehlAusfuehren(Anfrage({L"Web_Anordnung_Anpassen", L"quer"}), k);
    // Both entries carry the 2 of Untereinander: the unknown word changed nothing but still caused
    // a layout.
    EXPECT_EQ(k.protokoll, (std::vector<std::wstring>{L"anordnung 2", L"anordnung 2"}));
    BefehlAusfuehren(Anfrage({L"Web_Anordnung_Abfragen", L"\u00B7a\u00B7"}), k);
    EXPECT_EQ(k.antworten.back().ergebnis, L"Untereinander");
}

TEST(BefehlsLauf, OeffnenLegtDieSeiteAnUndWartet) {
    FakeWebKontext k;
    BefehlAusfuehren(Anfrage({kOeffnen, L"Suche", L"file:///a.html", L"Einzeln", L"abc", L"2500"}), k);
    // A new page is laid out once on creation, with the current arrangement 3, and again with the
    // requested Einzeln, 0. The zoom abc is no number and becomes 100. The logged wait of 1000 is
    // separate from the 2500 ms that go with the reply.
    EXPECT_EQ(k.protokoll, (std::vector<std::wstring>{L"oeffnen Suche", L"anordnung 3", L"anordnung 0", L"zoom 100",
                                                      L"navigieren file:///a.html", L"warten 1000"}));
    ASSERT_EQ(k.antworten.size(), 1u);
    EXPECT_EQ(k.antworten[0].seite, k.seiten.WebVonName(L"Suche"));
    EXPECT_EQ(k.antworten[0].restWarten, 2500);
    EXPECT_EQ(k.antworten[0].variable, L"");
    // An existing page, found without regard to case, is not created again.
    k.protokoll.clear();
    BefehlAusfuehren(Anfrage({kOeffnen, L"suche", L"x", L"Kacheln", L"150", L"-"}), k);
    // No opening and no layout for creation this time, just the requested Kacheln, which is 3. The
    // wait "-" is no number, so the reply below falls back to 1000.
    EXPECT_EQ(k.protokoll, (std::vector<std::wstring>{L"anordnung 3", L"zoom 150", L"navigieren x", L"warten 1000"}));
    EXPECT_EQ(k.antworten.back().restWarten, 1000);
}

TEST(BefehlsLauf, EinFehlerBeendetDieZeileDieAntwortKommtTrotzdem) {
    FakeWebKontext k;
    k.navigierenScheitert = true;
    BefehlAusfuehren(Anfrage({kOeffnen, L"Browser 1", L"kaputt", L"Kacheln", L"100", L"3000"}), k);
    ASSERT_EQ(k.antworten.size(), 1u);
    EXPECT_EQ(k.antworten[0].restWarten, -1);  // the wait was not set: the reply goes out at once
    // Nothing follows the failed navigation in the log, so the steps after it were skipped.
    EXPECT_EQ(k.protokoll.back(), L"navigieren kaputt");
    // A missing argument line ends the row before the variable is named.
    FakeWebKontext m;
    // Written out by hand because Anfrage would add the closing 0, which would then stand where
    // the variable is expected.
    BefehlAusfuehren(L"Web_URL_Abfragen\r\nBrowser 1", m);
    ASSERT_EQ(m.antworten.size(), 1u);
    EXPECT_EQ(m.antworten[0].variable, L"");
    // Without a browser every row fails, but the module still answers.
    FakeWebKontext ohne;
    ohne.bereit = false;
    for (const auto& a :
         {Anfrage({kOeffnen, L"B", L"u", L"Kacheln", L"100", L"100"}),
          Anfrage({L"Web_URL_Abfragen", L"Browser 1", L"\u00B7u\u00B7"}),
          Anfrage({L"Web_Anordnung_Abfragen", L"\u00B7a\u00B7"}), Anfrage({L"Web_Schlie\u00DFen", L"Browser 1"})})
        BefehlAusfuehren(a, ohne);
    ASSERT_EQ(ohne.antworten.size(), 4u);
    for (const auto& a : ohne.antworten) EXPECT_EQ(a.variable, L"");
    EXPECT_TRUE(ohne.protokoll.empty());
    // The opening command added no page and the closing command removed none.
    EXPECT_EQ(ohne.seiten.Anzahl(), 1);
}

TEST(BefehlsLauf, UrlWarteBisGeladenUndSchliessen) {
    FakeWebKontext k;
    BefehlAusfuehren(Anfrage({L"Web_URL_Abfragen", L"BROWSER 1", L"\u00B7u\u00B7"}), k);
    EXPECT_EQ(k.antworten.back().ergebnis, L"file:///seite.html");
    EXPECT_EQ(k.antworten.back().variable, L"\u00B7u\u00B7");
    // A missing page: no result, the macro's variable stays.
    BefehlAusfuehren(Anfrage({L"Web_URL_Abfragen", L"Fehlt", L"\u00B7u\u00B7"}), k);
    EXPECT_EQ(k.antworten.back().variable, L"");

    // Web_WarteBisGeladen keeps a wait it does not set.
    k.restWarten = 42;
    // The missing page ends the row before its 5000 is read into the wait, so the 42 from before
    // goes with the reply.
    BefehlAusfuehren(Anfrage({L"Web_WarteBisGeladen", L"Fehlt", L"5000"}), k);
    EXPECT_EQ(k.antworten.back().restWarten, 42);
    // An empty wait counts as 1000.
    BefehlAusfuehren(Anfrage({L"Web_WarteBisGeladen", L"Browser 1", L""}), k);
    EXPECT_EQ(k.antworten.back().restWarten, 1000);
    EXPECT_EQ(k.antworten.back().seite, k.seiten.IdVon(0));

    // The only page closes: a new one takes its place and goes with the reply.
    BefehlAusfuehren(Anfrage({L"Web_Schlie\u00DFen", L"Browser 1"}), k);
    ASSERT_EQ(k.seiten.Anzahl(), 1);
    // The numbering goes on; the closed page's name is not given out again.
    EXPECT_EQ(k.seiten.Eintraege()[0].name, L"Browser 2");
    EXPECT_EQ(k.antworten.back().seite, k.seiten.IdVon(0));
    EXPECT_EQ(k.beendet, 0);
    BefehlAusfuehren(Anfrage({L"Web_Schlie\u00DFen", L"Alles"}), k);
    EXPECT_EQ(k.beendet, 2);  // without the stop message
    // Six commands, six replies: closing everything is answered as well.
    EXPECT_EQ(k.antworten.size(), 6u);
}

TEST(StartArgumente, KeineZweiUndKeineZahl) {
    const StartArgumente keine = StartArgumenteLesen({});
    EXPECT_TRUE(keine.beenden);
    // Blanks around the window number are ignored.
    const StartArgumente zwei = StartArgumenteLesen({L"C:\\m\u00FC\\a.kx2", L" 1234 "});
    EXPECT_FALSE(zwei.beenden);
    EXPECT_EQ(zwei.makroDatei, L"C:\\m\u00FC\\a.kx2");
    EXPECT_EQ(zwei.makroFenster, 1234);
    EXPECT_EQ(StartArgumenteLesen({L"a.kx2", L"abc"}).makroFenster, 0);
    EXPECT_EQ(StartArgumenteLesen({L"a.kx2", L"-5"}).makroFenster, -5);
    // 2^32 does not fit into 32 bits and gives 0, the same as text that is no number.
    EXPECT_EQ(StartArgumenteLesen({L"a.kx2", L"4294967296"}).makroFenster, 0);
    const StartArgumente eins = StartArgumenteLesen({L"a.kx2"});
    EXPECT_FALSE(eins.beenden);
    EXPECT_EQ(eins.makroFenster, 0);
    // The working folder is Temp beside the program, with a closing backslash so that a file name
    // can follow directly.
    EXPECT_EQ(ArbeitsOrdnerVon(ProgrammOrdnerVon(L"C:\\Programme\\Tavolex\\KXBrowser.exe")),
              L"C:\\Programme\\Tavolex\\Temp\\");
    EXPECT_EQ(NutzerAgent(L"Mozilla/5.0 (X11; Linux x86_64) HeadlessChrome/120.0 Safari/537.36"),
              L"Mozilla/5.0 (X11; Linux x86_64) Chrome/120.0 Safari/537.36");
}

// The 30 arguments of an element command: page, 25 criteria, A27, case, complete match, A30.
std::vector<std::wstring> ElementZeilen(const std::wstring& befehl, const std::wstring& seite, const std::wstring& a27,
                                        const std::wstring& a30) {
    // The order is fixed, since arguments are read by position: 1 page + 25 criteria + 4 = 30
    // lines after the command.
    std::vector<std::wstring> z = {befehl, seite};
    // Just the criterion with index 1 is filled; the query test looks for it in
    // letzteKriterien[1].
    for (int i = 0; i < 25; ++i) z.push_back(i == 1 ? L"Benutzer" : L"");
    z.insert(z.end(), {a27, L"Nein", L"Ja", a30});
    return z;
}

TEST(BefehlsLauf, ElementAbfragenLeertDieVariableOhneTreffer) {
    const std::wstring v = L"\u00B7v\u00B7";
    struct Fall {
        std::optional<std::wstring> wert;
        std::wstring seite, ergebnis, variable;
    };
    // The first two rows return the variable, so without a hit the macro's variable is overwritten
    // with an empty text. Without the page the variable is left out of the reply, and the macro
    // keeps its old value.
    const Fall faelle[] = {
        {L"Benutzername", L"Browser 1", L"Benutzername", v},
        {std::nullopt, L"browser 1", L"", v},  // no hit: emptied
        {L"x", L"Fehlt", L"", L""},            // no page: unchanged
    };
    for (const Fall& f : faelle) {
        FakeWebKontext k;
        k.elementWert = f.wert;
        BefehlAusfuehren(Anfrage(ElementZeilen(L"Web_Element_Abfragen", f.seite, L"Titel", v)), k);
        ASSERT_EQ(k.antworten.size(), 1u);
        EXPECT_EQ(k.antworten[0].ergebnis, f.ergebnis);
        EXPECT_EQ(k.antworten[0].variable, f.variable);
        if (f.seite != L"Fehlt") {
            EXPECT_EQ(k.protokoll, std::vector<std::wstring>{L"abfragen Titel"});
            ASSERT_TRUE(k.letzteKriterien[1]);
            // The Nein and Ja of ElementZeilen arrive here as case false and complete match true.
            EXPECT_EQ(*k.letzteKriterien[1], (ElementKriterium{L"Benutzer", false, true}));
        }
    }
}

TEST(BefehlsLauf, ElementAnpassenGibtGenauEineAktion) {
    // Stands for an empty text: as the last argument it reaches the page as nothing, not as these
    // characters.
    const std::wstring leer = L"\u00ABleer\u00BB";
    struct Fall {
        std::wstring a27, a30, protokoll;
    };
    // The number is the action chosen by A27: Value 0, Checked 6, click 7, event 8. The click
    // drops its last argument, so "egal" does not show up. An encoded line break passes through
    // undecoded. An unknown property does nothing but is still answered.
    const Fall faelle[] = {
        {L"Value", leer, L"anpassen 0 "},
        {L"Value", L"a\u00AC\u00A4b", L"anpassen 0 a\u00AC\u00A4b"},
        {L"Klick ausl\u00F6sen", L"egal", L"anpassen 7 "},
        {L"Checked", L"e", L"anpassen 6 e"},
        {L"Event ausl\u00F6sen", L"onclick", L"anpassen 8 onclick"},
        {L"Unbekannt", L"x", L""},
    };
    for (const Fall& f : faelle) {
        FakeWebKontext k;
        BefehlAusfuehren(Anfrage(ElementZeilen(L"Web_Element_Anpassen", L"Browser 1", f.a27, f.a30)), k);
        EXPECT_EQ(k.protokoll, f.protokoll.empty() ? std::vector<std::wstring>{}
                                                   : std::vector<std::wstring>{f.protokoll});
        ASSERT_EQ(k.antworten.size(), 1u);
        EXPECT_EQ(k.antworten[0].variable, L"");
    }
}

TEST(BefehlsLauf, TexteDerSeite) {
    const std::wstring v = L"\u00B7t\u00B7";
    FakeWebKontext k;
    BefehlAusfuehren(Anfrage({L"Web_Links_Abfragen", L"Browser 1", v}), k);
    EXPECT_EQ(k.antworten.back().ergebnis, L"text 3");
    BefehlAusfuehren(Anfrage({L"Web_Auswahl_Abfragen", L"Browser 1", L"HTML", v}), k);
    EXPECT_EQ(k.antworten.back().ergebnis, L"text 6");
    // Just the exact spelling HTML asks for text 6; other spellings get 5.
    BefehlAusfuehren(Anfrage({L"Web_Auswahl_Abfragen", L"Browser 1", L"html", v}), k);
    EXPECT_EQ(k.antworten.back().ergebnis, L"text 5");
    // A title that cannot be read is empty; another text that fails leaves the reply without result.
    k.texteScheitern = true;
    BefehlAusfuehren(Anfrage({L"Web_Titel_Abfragen", L"Browser 1", v}), k);
    // The variable is returned with an empty result, so a failed title empties the macro's
    // variable, while the failed page text below leaves it alone.
    EXPECT_EQ(k.antworten.back().variable, v);
    EXPECT_EQ(k.antworten.back().ergebnis, L"");
    BefehlAusfuehren(Anfrage({L"Web_Text_Abfragen", L"Browser 1", v}), k);
    EXPECT_EQ(k.antworten.back().variable, L"");
}

TEST(BefehlsLauf, ZoomUndSeitenbefehle) {
    FakeWebKontext k;
    BefehlAusfuehren(Anfrage({L"Web_Zoom_Anpassen", L"Browser 1", L"abc"}), k);
    BefehlAusfuehren(Anfrage({L"Web_Zoom_Anpassen", L"Browser 1", L"200"}), k);
    BefehlAusfuehren(Anfrage({L"Web_Zur\u00FCck", L"Browser 1"}), k);
    BefehlAusfuehren(Anfrage({L"Web_L\u00F6schen", L"Fehlt"}), k);
    // The zoom abc leaves no entry, unlike in the opening command, where it becomes 100. The
    // command for the missing page leaves none either.
    EXPECT_EQ(k.protokoll, (std::vector<std::wstring>{L"zoom 200", L"aktion 2"}));
    BefehlAusfuehren(Anfrage({L"Web_Zoom_Abfragen", L"Browser 1", L"\u00B7z\u00B7"}), k);
    // Still 100 although 200 was set above: the fake logs a zoom without handing it back.
    EXPECT_EQ(k.antworten.back().ergebnis, L"100");
    // The page options make a missing page; only "Ja" is yes; sound has no option of its own.
    k.protokoll.clear();
    BefehlAusfuehren(Anfrage({L"Web_Optionen", L"Neu", L"Ja", L"ja", L"Nein", L"Ja"}), k);
    // The missing page is created and laid out first, as with the opening command. Of Ja, ja, Nein
    // and Ja the two exact ones give the 1s in 101.
    EXPECT_EQ(k.protokoll, (std::vector<std::wstring>{L"oeffnen Neu", L"anordnung 3", L"optionen 101"}));
    EXPECT_EQ(k.antworten.back().seite, k.seiten.WebVonName(L"Neu"));
    k.protokoll.clear();
    for (const wchar_t* ziel : {L"Body", L"Browser", L"body", L"Fenster"})
        BefehlAusfuehren(Anfrage({L"Web_Fokus", L"Browser 1", ziel}), k);
    // Body gives 1 and Browser 3; the lower-case body and the unknown Fenster move no focus.
    EXPECT_EQ(k.protokoll, (std::vector<std::wstring>{L"fokus 1", L"fokus 3"}));
    // A dialog command's reply goes with its page.
    BefehlAusfuehren(Anfrage({L"Web_Suchen_Dialog", L"Browser 1"}), k);
    EXPECT_EQ(k.antworten.back().seite, k.seiten.WebVonName(L"Browser 1"));
}

}  // namespace
}  // namespace tx::webmodule
