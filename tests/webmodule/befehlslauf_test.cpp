// Runs of the module's command interpreter against a module without windows, and its start
// arguments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "webmodule/modulstart.h"
#include "webmodule/web_kontext_fake.h"

namespace tx::webmodule {
namespace {

std::wstring Anfrage(const std::vector<std::wstring>& zeilen) {
    std::wstring t;
    for (const auto& z : zeilen) t += z + L"\r\n";
    return t + L"0";
}

const std::wstring kOeffnen = L"Web_\u00D6ffnen";

TEST(BefehlsLauf, LeereErsteZeileBleibtOhneAntwort) {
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
        int beendet;
    };
    const Fall faelle[] = {
        {L"Schlie\u00DFen", 1},
        {L"Web_Gibtsnicht", 1},
        {L"web_stopp", 1},  // names are compared exactly
        {L"Web_Stopp", 0},  // a command of the module: answered without result until its row exists
        {L"Web_Element_Abfragen", 0},
    };
    for (const Fall& f : faelle) {
        FakeWebKontext k;
        BefehlAusfuehren(Anfrage({f.befehl, L"Browser 1", L"\u00B7v\u00B7"}), k);
        EXPECT_EQ(k.beendet, f.beendet) << f.befehl.size();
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
    EXPECT_EQ(k.protokoll, (std::vector<std::wstring>{L"anordnung 2", L"anordnung 2"}));
    BefehlAusfuehren(Anfrage({L"Web_Anordnung_Abfragen", L"\u00B7a\u00B7"}), k);
    EXPECT_EQ(k.antworten.back().ergebnis, L"Untereinander");
}

TEST(BefehlsLauf, OeffnenLegtDieSeiteAnUndWartet) {
    FakeWebKontext k;
    BefehlAusfuehren(Anfrage({kOeffnen, L"Suche", L"file:///a.html", L"Einzeln", L"abc", L"2500"}), k);
    EXPECT_EQ(k.protokoll, (std::vector<std::wstring>{L"oeffnen Suche", L"anordnung 3", L"anordnung 0", L"zoom 100",
                                                      L"navigieren file:///a.html", L"warten 1000"}));
    ASSERT_EQ(k.antworten.size(), 1u);
    EXPECT_EQ(k.antworten[0].seite, k.seiten.WebVonName(L"Suche"));
    EXPECT_EQ(k.antworten[0].restWarten, 2500);
    EXPECT_EQ(k.antworten[0].variable, L"");
    // An existing page, found without regard to case, is not created again.
    k.protokoll.clear();
    BefehlAusfuehren(Anfrage({kOeffnen, L"suche", L"x", L"Kacheln", L"150", L"-"}), k);
    EXPECT_EQ(k.protokoll, (std::vector<std::wstring>{L"anordnung 3", L"zoom 150", L"navigieren x", L"warten 1000"}));
    EXPECT_EQ(k.antworten.back().restWarten, 1000);
}

TEST(BefehlsLauf, EinFehlerBeendetDieZeileDieAntwortKommtTrotzdem) {
    FakeWebKontext k;
    k.navigierenScheitert = true;
    BefehlAusfuehren(Anfrage({kOeffnen, L"Browser 1", L"kaputt", L"Kacheln", L"100", L"3000"}), k);
    ASSERT_EQ(k.antworten.size(), 1u);
    EXPECT_EQ(k.antworten[0].restWarten, -1);  // the wait was not set: the reply goes out at once
    EXPECT_EQ(k.protokoll.back(), L"navigieren kaputt");
    // A missing argument line ends the row before the variable is named.
    FakeWebKontext m;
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
    BefehlAusfuehren(Anfrage({L"Web_WarteBisGeladen", L"Fehlt", L"5000"}), k);
    EXPECT_EQ(k.antworten.back().restWarten, 42);
    BefehlAusfuehren(Anfrage({L"Web_WarteBisGeladen", L"Browser 1", L""}), k);
    EXPECT_EQ(k.antworten.back().restWarten, 1000);
    EXPECT_EQ(k.antworten.back().seite, k.seiten.IdVon(0));

    // The only page closes: a new one takes its place and goes with the reply.
    BefehlAusfuehren(Anfrage({L"Web_Schlie\u00DFen", L"Browser 1"}), k);
    ASSERT_EQ(k.seiten.Anzahl(), 1);
    EXPECT_EQ(k.seiten.Eintraege()[0].name, L"Browser 2");
    EXPECT_EQ(k.antworten.back().seite, k.seiten.IdVon(0));
    EXPECT_EQ(k.beendet, 0);
    BefehlAusfuehren(Anfrage({L"Web_Schlie\u00DFen", L"Alles"}), k);
    EXPECT_EQ(k.beendet, 2);  // without the stop message
    EXPECT_EQ(k.antworten.size(), 6u);
}

TEST(StartArgumente, KeineZweiUndKeineZahl) {
    const StartArgumente keine = StartArgumenteLesen({});
    EXPECT_TRUE(keine.beenden);
    const StartArgumente zwei = StartArgumenteLesen({L"C:\\m\u00FC\\a.kx2", L" 1234 "});
    EXPECT_FALSE(zwei.beenden);
    EXPECT_EQ(zwei.makroDatei, L"C:\\m\u00FC\\a.kx2");
    EXPECT_EQ(zwei.makroFenster, 1234);
    EXPECT_EQ(StartArgumenteLesen({L"a.kx2", L"abc"}).makroFenster, 0);
    EXPECT_EQ(StartArgumenteLesen({L"a.kx2", L"-5"}).makroFenster, -5);
    EXPECT_EQ(StartArgumenteLesen({L"a.kx2", L"4294967296"}).makroFenster, 0);
    const StartArgumente eins = StartArgumenteLesen({L"a.kx2"});
    EXPECT_FALSE(eins.beenden);
    EXPECT_EQ(eins.makroFenster, 0);
    EXPECT_EQ(ArbeitsOrdnerVon(ProgrammOrdnerVon(L"C:\\Programme\\Tavolex\\KXBrowser.exe")),
              L"C:\\Programme\\Tavolex\\Temp\\");
    EXPECT_EQ(NutzerAgent(L"Mozilla/5.0 (X11; Linux x86_64) HeadlessChrome/120.0 Safari/537.36"),
              L"Mozilla/5.0 (X11; Linux x86_64) Chrome/120.0 Safari/537.36");
}

}  // namespace
}  // namespace tx::webmodule
