// The recorder: line format and time codes, pauses, removal of the hotkeys'
// own keystrokes, the saved file, refusals and the countdown of the user's
// recording, and a macro's own recording through Makro_Aufnahme.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "interpreter/ablauf_fixture.h"
#include "interpreter/aufnahme/aufnahme.h"
#include "support/testbin.h"

namespace tx::interpreter {

namespace {
using Zeilen = std::vector<std::wstring>;

const std::wstring kOben = L"\u00ABOben\u00BB", kUnten = L"\u00ABUnten\u00BB";

// A key line as the hook handlers record it for the user.
std::wstring Taste(const std::wstring& name, int code, bool unten, const std::wstring& zeit = L"0000000010") {
    return L"[" + zeit + L"]  Tastatur_Taste_Senden(\u2039" + name + L"\u203A\u201A " + std::to_wstring(code) +
           L"\u201A " + (unten ? kUnten : kOben) + L"\u201A \u2039\u203A)";
}
std::wstring Klick() {
    return L"[0000000010]  Maus_Taste_Senden(\u00ABLinks\u00BB\u201A \u00ABUnten\u00BB\u201A 5\u201A 6)";
}
std::wstring Text(const Zeilen& z) {
    std::wstring t;
    for (const std::wstring& s : z) t += s + L"\r\n";
    return t;
}

TEST(AufnahmeFormat, ZeitcodesUndZeilen) {
    const std::pair<int64_t, const wchar_t*> zeitcodes[] = {{0, L"0000000000"},          {120, L"0000000120"},
                                                            {9999999999, L"9999999999"}, {10000000000, L"9999999999"},
                                                            {INT64_MAX, L"9999999999"},  {-5, L"0000000000"}};
    for (const auto& [ms, text] : zeitcodes) EXPECT_EQ(AufnahmeZeitcode(ms), text) << ms;

    // The user's and a macro's key line for the same press of A.
    EXPECT_EQ(
        AufnahmeZeile(L"0000000120", L"Tastatur_Taste_Senden", {L"\u2039A\u203A", L"65", kUnten, L"\u2039\u203A"}),
        L"[0000000120]  Tastatur_Taste_Senden(\u2039A\u203A\u201A 65\u201A \u00ABUnten\u00BB\u201A \u2039\u203A)");
    EXPECT_EQ(AufnahmeZeile(L"0000000120", L"Tastatur_Taste_Senden", {L"\u2039A\u203A", L"65", kUnten}),
              L"[0000000120]  Tastatur_Taste_Senden(\u2039A\u203A\u201A 65\u201A \u00ABUnten\u00BB)");
    // Without arguments the text stays as given.
    EXPECT_EQ(AufnahmeZeile(L"0000000120", L"* frei", {}), L"* frei");
    EXPECT_EQ(AufnahmePositionsmarkeZeile(3, L"10:11:12"), L"* Aufnahme_Positionsmarke(3): \u203910:11:12\u203A\u0081");
    EXPECT_EQ(HotkeySpurEintrag(7, 120, false, true, false, L"zur\u00FCck"), L"7\u201A120\u201A010\u201Azur\u00FCck");
}

struct BereinigenFall {
    const char* Name;
    Zeilen Aufzeichnung;
    Zeilen Spur;
    int Verwerfen;
    Zeilen Ergebnis;
};
void PrintTo(const BereinigenFall& f, std::ostream* os) { *os << f.Name; }

class Bereinigen : public ::testing::TestWithParam<BereinigenFall> {};

TEST_P(Bereinigen, EntferntNurDieTastenDerHotkeys) {
    const BereinigenFall& f = GetParam();
    std::wstring spur;
    for (const std::wstring& e : f.Spur) spur += (spur.empty() ? L"" : L"\r\n") + e;
    EXPECT_EQ(AufnahmeBereinigen(Text(f.Aufzeichnung), spur, f.Verwerfen), f.Ergebnis);
}

const std::wstring F9 = L"F9", STRG = L"STRG-Links";

INSTANTIATE_TEST_SUITE_P(
    Faelle, Bereinigen,
    ::testing::Values(
        // Started with Strg+F9: the releases of F9 and Strg go, a later release of F9 stays.
        BereinigenFall{"Start_mit_Strg_F9",
                       {Taste(F9, 120, false), Taste(STRG, 162, false), Taste(L"A", 65, true), Taste(L"A", 65, false),
                        Taste(F9, 120, false)},
                       {L"0\u201A120\u201A010\u201Avor"},
                       0,
                       {Taste(L"A", 65, true), Taste(L"A", 65, false), Taste(F9, 120, false)}},
        // Stopped with Strg+F10: the press of Strg just before the end goes.
        BereinigenFall{"Stopp_mit_Strg_F10",
                       {Taste(L"A", 65, true), Taste(L"A", 65, false), Taste(STRG, 162, true)},
                       {L"2\u201A0\u201A010\u201Azur\u00FCck"},
                       0,
                       {Taste(L"A", 65, true), Taste(L"A", 65, false)}},
        // Mouse lines are passed over; the first other key ends the walk.
        BereinigenFall{"Andere_Taste_beendet_die_Suche",
                       {Taste(F9, 120, false), Klick(), Taste(L"B", 66, false), Taste(STRG, 162, false)},
                       {L"0\u201A120\u201A010\u201Avor"},
                       0,
                       {Klick(), Taste(L"B", 66, false), Taste(STRG, 162, false)}},
        // A press met on the way forward ends the walk too.
        BereinigenFall{"Druck_beendet_vor",
                       {Taste(STRG, 162, true), Taste(STRG, 162, false)},
                       {L"0\u201A0\u201A010\u201Avor"},
                       0,
                       {Taste(STRG, 162, true), Taste(STRG, 162, false)}},
        // Pause line with the presses of Shift+Alt+P before it: both modifiers of either side go.
        BereinigenFall{"Zurueck_ueber_die_Pausenzeile",
                       {Taste(L"X", 88, true), Taste(L"SHIFT-Rechts", 161, true), Taste(L"ALT-Links", 164, true),
                        Taste(L"P", 80, true), L"[0000000010]  Aufnahme_Pausiert(\u203910:00:00\u203A)"},
                       {L"4\u201A80\u201A101\u201Azur\u00FCck"},
                       0,
                       {Taste(L"X", 88, true), L"[0000000010]  Aufnahme_Pausiert(\u203910:00:00\u203A)"}},
        // A macro's key lines have three arguments.
        BereinigenFall{"Makrozeilen_mit_drei_Argumenten",
                       {L"[0000000005]  Tastatur_Taste_Senden(\u2039F9\u203A\u201A 120\u201A \u00ABOben\u00BB)",
                        L"[0000000005]  Tastatur_Taste_Senden(\u2039A\u203A\u201A 65\u201A \u00ABOben\u00BB)"},
                       {L"0\u201A120\u201A000\u201Avor"},
                       0,
                       {L"[0000000005]  Tastatur_Taste_Senden(\u2039A\u203A\u201A 65\u201A \u00ABOben\u00BB)"}},
        // Two entries naming the same line remove it once; then the last line is dropped.
        BereinigenFall{"Doppelt_markiert_und_letzte_verworfen",
                       {Taste(F9, 120, false), Taste(L"A", 65, true), Taste(L"A", 65, false), Klick()},
                       {L"0\u201A120\u201A000\u201Avor", L"0\u201A120\u201A100\u201Avor"},
                       1,
                       {Taste(L"A", 65, true), Taste(L"A", 65, false)}},
        // Entries that name no line or cannot be read are skipped.
        BereinigenFall{
            "Unlesbare_Eintraege",
            {Taste(F9, 120, false)},
            {L"5\u201A120\u201A000\u201Avor", L"-1\u201A120\u201A000\u201Azur\u00FCck", L"x\u201A120\u201A000\u201Avor",
             L"0\u201A120\u201A000\u201Aseitw\u00E4rts", L"0\u201A120\u201Avor", L""},
            0,
            {Taste(F9, 120, false)}},
        BereinigenFall{"Leere_Aufnahme_wird_eine_Leerzeile", {}, {}, 0, {L" "}},
        BereinigenFall{"Alles_entfernt_wird_eine_Leerzeile",
                       {Taste(F9, 120, false), Klick()},
                       {L"0\u201A120\u201A000\u201Avor"},
                       3,
                       {L" "}}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------
// The user's recording against a fake clock and hint window.

class AufnahmeHost : public FakeHost {
public:
    struct Hinweis {
        std::wstring Titel, Text;
        bool Immer;
    };
    std::vector<Hinweis> Aufnahmehinweise;
    int Ausgeblendet = 0;
    int Wartungen = 0;
    std::function<void()> BeimWarten;
    bool EchteDateien = false;

    void HinweisAnzeigen(const std::wstring& titel, const std::wstring& text, bool immer) override {
        Aufnahmehinweise.push_back({titel, text, immer});
    }
    void HinweisAusblenden() override { ++Ausgeblendet; }
    bool MillisekundenWarten(int64_t ms) override {
        Jetzt += ms;
        ++Wartungen;
        if (BeimWarten) BeimWarten();
        return true;
    }
    bool SaveText(const std::wstring& path, const std::wstring& text) override {
        return EchteDateien ? Platform::SaveText(path, text) : FakeHost::SaveText(path, text);
    }
    std::vector<std::wstring> Texte() const {
        std::vector<std::wstring> t;
        for (const Hinweis& h : Aufnahmehinweise) t.push_back(h.Text);
        return t;
    }
};

class Benutzeraufnahme : public ::testing::Test {
protected:
    AufnahmeHost host;

    void SetUp() override {
        InstallPlatform(&host);
        TPrg& prg = Prg();
        prg.Aufnahme = TAufnahme{};
        prg.HotKeys[HK_WiedergabeStoppen].Code = 27;
        prg.Dirs.Setzen(L"C:\\Tavolex\\");
        host.Jetzt = 5000;
    }
    void TearDown() override {
        AufnahmeFenster() = AufnahmeFensterAnbindung{};
        Prg().Aufnahme = TAufnahme{};
        InstallPlatform(nullptr);
    }
    static TAufnahme& A() { return Prg().Aufnahme; }
    void Vergehen(int64_t ms) { host.Jetzt += ms; }
    static void Tippen(const std::wstring& name, int code, bool unten) {
        AufnahmeZeileHinzufuegen(
            L"Tastatur_Taste_Senden",
            {L"\u2039" + name + L"\u203A", std::to_wstring(code), unten ? kUnten : kOben, L"\u2039\u203A"}, -1);
    }
};

TEST_F(Benutzeraufnahme, ZeitcodesZaehlenVonZeileZuZeileOhnePause) {
    ASSERT_TRUE(AufnahmeStarten(L"C:\\Makros\\neu.kx2", 0, false, -1));
    EXPECT_EQ(A().AufnahmeStatus, 0);
    Vergehen(120);
    Tippen(L"A", 65, true);  // since the start
    Vergehen(30);
    AufnahmeZeileHinzufuegen(AufnahmePositionsmarkeZeile(1, L"10:00:00"), {}, -1);
    Vergehen(20);
    Tippen(L"A", 65, false);  // counts from the line before the mark
    Vergehen(40);
    AufnahmePausieren(-1);
    Vergehen(60000);        // a minute paused does not count
    AufnahmePausieren(-1);  // pausing again changes nothing
    AufnahmeFortsetzen(-1);
    Vergehen(25);
    AufnahmeZeileHinzufuegen(L"Maus_Taste_Senden", {L"\u00ABLinks\u00BB", kUnten, L"5", L"6"}, -1);
    Vergehen(10000000001);
    AufnahmeZeileHinzufuegen(L"Maus_Position_Setzen", {L"1", L"2"}, -1);

    EXPECT_EQ(A().AnzahlZeilen, 5);
    EXPECT_EQ(A().Aufzeichnung,
              Text({Taste(L"A", 65, true, L"0000000120"), L"* Aufnahme_Positionsmarke(1): \u203910:00:00\u203A\u0081",
                    Taste(L"A", 65, false, L"0000000050"),
                    L"[0000000065]  Maus_Taste_Senden(\u00ABLinks\u00BB\u201A \u00ABUnten\u00BB\u201A 5\u201A 6)",
                    L"[9999999999]  Maus_Position_Setzen(1\u201A 2)"}));
    EXPECT_EQ(host.Texte(), (std::vector<std::wstring>{L"Aufnahme gestartet!", L"Aufnahme pausiert!",
                                                       L"Aufnahme wird fortgesetzt!"}));
    EXPECT_EQ(host.Aufnahmehinweise[0].Titel, L"Tavolex - Aufnahme");
}

// Input handled late (the program is busy) keeps the timing it had: the lines go by when the hook saw
// each event. Without such a time a line goes by when it is added.
TEST_F(Benutzeraufnahme, ZeilenNehmenDieZeitDesEreignissesNichtDieDerBehandlung) {
    {
        AufnahmeEreignisZeit zeit(4950);  // the start hotkey, handled at 5000
        ASSERT_TRUE(AufnahmeStarten(L"", 0, false, -1));
    }
    host.Jetzt = 5180;
    {
        AufnahmeEreignisZeit zeit(5100);
        Tippen(L"A", 65, true);
    }
    host.Jetzt = 5400;  // both handled late; seen 120 ms apart
    {
        AufnahmeEreignisZeit zeit(5220);
        Tippen(L"A", 65, false);
    }
    {
        AufnahmeEreignisZeit zeit(5300);
        {
            AufnahmeEreignisZeit eigene(std::nullopt);  // a remote command handled meanwhile
        }
        Tippen(L"B", 66, true);  // the event's time is back
    }
    host.Jetzt = 5500;
    Tippen(L"B", 66, false);  // no time of its own: when it is added
    host.Jetzt = 5700;
    {
        AufnahmeEreignisZeit zeit(5600);
        std::thread([] { Tippen(L"C", 67, true); }).join();  // another thread goes by the clock
    }
    // Pause and resume by hotkey, each handled late: the pause lasts from one event to the other.
    host.Jetzt = 5800;
    {
        AufnahmeEreignisZeit zeit(5750);
        AufnahmePausieren(-1);
    }
    host.Jetzt = 9100;
    {
        AufnahmeEreignisZeit zeit(9000);
        AufnahmeFortsetzen(-1);
    }
    host.Jetzt = 9300;
    {
        AufnahmeEreignisZeit zeit(9050);
        Tippen(L"C", 67, false);
    }
    EXPECT_EQ(A().Aufzeichnung, Text({Taste(L"A", 65, true, L"0000000150"), Taste(L"A", 65, false, L"0000000120"),
                                      Taste(L"B", 66, true, L"0000000080"), Taste(L"B", 66, false, L"0000000200"),
                                      Taste(L"C", 67, true, L"0000000200"), Taste(L"C", 67, false, L"0000000100")}));

    // Started by a hotkey with a countdown: the recording runs from the countdown's end.
    ASSERT_TRUE(AufnahmeStoppen(0, -1));
    host.Jetzt = 20000;
    {
        AufnahmeEreignisZeit zeit(19900);
        ASSERT_TRUE(AufnahmeStarten(L"", 1, false, -1));  // ends at 21000
    }
    host.Jetzt = 21100;
    {
        AufnahmeEreignisZeit zeit(21040);
        Tippen(L"D", 68, true);
    }
    EXPECT_EQ(A().Aufzeichnung, Text({Taste(L"D", 68, true, L"0000000040")}));
}

TEST_F(Benutzeraufnahme, StoppSpeichertOhneHotkeytastenInDieRichtigeDatei) {
    struct Fall {
        std::wstring Zieldatei;
        bool Schnell;
        std::wstring Datei;
        const wchar_t* Hinweis;
    };
    for (const Fall& f :
         {Fall{L"C:\\Makros\\ziel.kx2", false, L"C:\\Makros\\ziel.kx2", L"Aufnahme gestoppt!"},
          Fall{L"", false, L"C:\\Tavolex\\Temp\\LetzteAufnahme.txt", L"Aufnahme gestoppt!"},
          Fall{L"C:\\Makros\\ziel.kx2", true, L"C:\\Tavolex\\SchnelleAufnahme.kx2", L"Schnelle Aufnahme gestoppt!"}}) {
        host.Gespeichert.clear();
        host.Aufnahmehinweise.clear();
        const int listen = host.SperrlistenGesendet;
        ASSERT_TRUE(AufnahmeStarten(f.Zieldatei, 0, f.Schnell, -1));
        HotkeySpurMerken(0, 120, false, true, false, L"vor");
        Tippen(F9, 120, false);
        Tippen(STRG, 162, false);
        Tippen(L"A", 65, true);
        Tippen(STRG, 162, true);
        HotkeySpurMerken(A().AnzahlZeilen - 1, 0, false, true, false, L"zur\u00FCck");
        EXPECT_EQ(A().HotkeySpur, L"0\u201A120\u201A010\u201Avor\r\n3\u201A0\u201A010\u201Azur\u00FCck");
        EXPECT_TRUE(AufnahmeStoppen(0, -1));
        EXPECT_EQ(A().AufnahmeStatus, 2);
        EXPECT_EQ(host.Gespeichert.size(), 1u);
        EXPECT_EQ(host.Gespeichert[f.Datei], Text({Taste(L"A", 65, true, L"0000000000")}));
        EXPECT_EQ(host.Texte().back(), f.Hinweis);
        EXPECT_EQ(host.SperrlistenGesendet, listen + 2);  // on start and on stop
        // With no recording a stop saves nothing.
        EXPECT_FALSE(AufnahmeStoppen(0, -1));
        EXPECT_EQ(host.Gespeichert.size(), 1u);
    }
}

TEST_F(Benutzeraufnahme, DateiInWindows1252MitCrlfUndFehlerHinweis) {
    host.EchteDateien = true;
    const std::wstring ordner = tx::test::TempDir(L"aufnahme");
    const std::wstring datei = ordner + L"/aufnahme.kx2";
    auto bytes = [&] {
        std::ifstream f(std::filesystem::path(datei), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };

    ASSERT_TRUE(AufnahmeStarten(datei, 0, false, -1));
    AufnahmeZeileHinzufuegen(L"Tastatur_Taste_Senden", {L"\u2039\u00C4\u203A", L"222", kUnten}, -1);
    ASSERT_TRUE(AufnahmeStoppen(0, -1));
    EXPECT_EQ(bytes(), "[0000000000]  Tastatur_Taste_Senden(\x8B\xC4\x9B\x82 222\x82 \xABUnten\xBB)\r\n");

    // An empty recording is one line holding a blank.
    ASSERT_TRUE(AufnahmeStarten(datei, 0, false, -1));
    ASSERT_TRUE(AufnahmeStoppen(0, -1));
    EXPECT_EQ(bytes(), " \r\n");

    // A file that cannot be written: the hint names it, the state is already 2.
    const std::wstring fehlt = ordner + L"/fehlt/aufnahme.kx2";
    ASSERT_TRUE(AufnahmeStarten(fehlt, 0, false, -1));
    Tippen(L"A", 65, true);
    EXPECT_FALSE(AufnahmeStoppen(0, -1));
    EXPECT_EQ(A().AufnahmeStatus, 2);
    ASSERT_FALSE(host.Aufnahmehinweise.empty());
    EXPECT_EQ(host.Aufnahmehinweise.back().Text, L"Speichern in Datei nicht m\u00F6glich!\r\n[" + fehlt + L"]");
    EXPECT_TRUE(host.Aufnahmehinweise.back().Immer);
    std::error_code e;
    std::filesystem::remove_all(std::filesystem::path(ordner), e);
}

TEST_F(Benutzeraufnahme, VerweigerungenStartenNichts) {
    // No hotkey to stop a playback, in both of its "none" forms.
    for (int code : {-2, 0}) {
        Prg().HotKeys[HK_WiedergabeStoppen].Code = code;
        EXPECT_FALSE(AufnahmeStarten(L"", 0, false, -1));
        EXPECT_EQ(A().AufnahmeStatus, 2);
        ASSERT_FALSE(host.Aufnahmehinweise.empty());
        EXPECT_EQ(host.Aufnahmehinweise.back().Text,
                  L"Aufnahme kann nicht gestartet werden!\r\n\r\n"
                  L"Sie haben keinen Hotkey zum Beenden (Abbrechen) einer Wiedergabe vergeben!");
        EXPECT_TRUE(host.Aufnahmehinweise.back().Immer);
    }
    Prg().HotKeys[HK_WiedergabeStoppen].Code = 27;

    // Nothing chosen in the recording window: the window is shown with the hint.
    int gezeigt = 0;
    AufnahmeFenster().Auswahl = [] { return AufnahmeAuswahl{false, false, false, false}; };
    AufnahmeFenster().Zeigen = [&] { ++gezeigt; };
    EXPECT_FALSE(AufnahmeStarten(L"", 0, false, -1));
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(
        host.Aufnahmehinweise.back().Text,
        L"Sie haben keine Ereignisse f\u00FCr die Aufnahme ausgew\u00E4hlt.\r\n\r\nDie Aufnahme wird nicht gestartet!");
    EXPECT_EQ(A().AufnahmeStatus, 2);

    // The window's choice becomes the recording's flags.
    AufnahmeFenster().Auswahl = [] { return AufnahmeAuswahl{false, true, true, true}; };
    ASSERT_TRUE(AufnahmeStarten(L"", 0, false, -1));
    EXPECT_EQ(A().RecTastatur, 0);
    EXPECT_EQ(A().RecMausklick, 1);
    EXPECT_EQ(A().RecMausNurMitTaste, 1);
    EXPECT_EQ(host.SperrlistenGesendet, 1);
}

TEST_F(Benutzeraufnahme, CountdownZaehltHerunterUndDerStoppHotkeyBrichtIhnAb) {
    ASSERT_TRUE(AufnahmeStarten(L"", 3, true, -1));
    EXPECT_EQ(host.Texte(),
              (std::vector<std::wstring>{L"Schnelle Aufnahme in  3  Sekunden.", L"Schnelle Aufnahme in  2  Sekunden.",
                                         L"Schnelle Aufnahme in  1  Sekunden.", L"Schnelle Aufnahme gestartet!"}));
    EXPECT_EQ(host.Wartungen, 12);
    // The first line counts from the end of the countdown.
    Vergehen(70);
    Tippen(L"A", 65, true);
    EXPECT_EQ(A().Aufzeichnung, Text({Taste(L"A", 65, true, L"0000000070")}));
    ASSERT_TRUE(AufnahmeStoppen(0, -1));

    // The stop hotkey during the second second: the hint goes and nothing records.
    host.Aufnahmehinweise.clear();
    host.Wartungen = 0;
    host.BeimWarten = [&] {
        if (host.Wartungen == 5) A().StoppAngefordert = 1;
    };
    EXPECT_FALSE(AufnahmeStarten(L"", 3, false, -1));
    EXPECT_EQ(host.Wartungen, 5);
    EXPECT_EQ(host.Texte(), (std::vector<std::wstring>{L"Aufnahme in  3  Sekunden.", L"Aufnahme in  2  Sekunden."}));
    EXPECT_EQ(host.Ausgeblendet, 1);
    EXPECT_EQ(A().AufnahmeStatus, 2);
}

TEST_F(Benutzeraufnahme, EinStartWaehrendDesCountdownsWirdVerweigertUndDasEndeDesProgrammsBrichtIhnAb) {
    // A start hotkey or remote command while the countdown processes messages: refused, the outer
    // countdown goes on and starts its recording.
    bool innen = true;
    host.BeimWarten = [&] {
        if (host.Wartungen == 2) {
            EXPECT_TRUE(AufnahmeCountdownLaeuft());
            innen = AufnahmeStarten(L"C:\\Makros\\innen.kx2", 0, false, -1);
        }
    };
    ASSERT_TRUE(AufnahmeStarten(L"C:\\Makros\\aussen.kx2", 2, false, -1));
    EXPECT_FALSE(innen);
    EXPECT_FALSE(AufnahmeCountdownLaeuft());
    EXPECT_EQ(A().Zieldatei, L"C:\\Makros\\aussen.kx2");
    EXPECT_EQ(A().AufnahmeStatus, 0);
    ASSERT_TRUE(AufnahmeStoppen(0, -1));

    // The program closes during the countdown: it ends at once and nothing starts.
    const uint8_t status = Prg().ProgrammStatus;
    host.Wartungen = 0;
    host.BeimWarten = [&] {
        if (host.Wartungen == 3) Prg().ProgrammStatus = 2;
    };
    EXPECT_FALSE(AufnahmeStarten(L"", 3, false, -1));
    Prg().ProgrammStatus = status;
    EXPECT_EQ(host.Wartungen, 3);
    EXPECT_EQ(A().AufnahmeStatus, 2);
    EXPECT_FALSE(AufnahmeCountdownLaeuft());
}

TEST(AufnahmeTrayKlick, NurEinMausdruckAmEndeGiltAlsDerKlickAufDasSymbol) {
    const struct {
        const wchar_t* aufzeichnung;
        bool druck;
    } faelle[] = {
        {L"[0000000010]  Maus_Taste_Senden(\u00ABLinks\u00BB\u201A \u00ABUnten\u00BB\u201A 200\u201A 150)\r\n", true},
        {L"[0000000010]  Maus_Taste_Senden(\u00ABRechts\u00BB\u201A \u00ABUnten\u00BB\u201A 1\u201A 2)\r\n", true},
        // The hook's notification of the press came after the tray callback: the last line is another.
        {L"[0000000010]  Maus_Taste_Senden(\u00ABLinks\u00BB\u201A \u00ABUnten\u00BB\u201A 200\u201A 150)\r\n"
         L"[0000000020]  Tastatur_Taste_Senden(\u2039A\u203A\u201A 65\u201A \u00ABUnten\u00BB\u201A \u2039\u203A)\r\n",
         false},
        {L"[0000000010]  Maus_Taste_Senden(\u00ABLinks\u00BB\u201A \u00ABOben\u00BB\u201A 200\u201A 150)\r\n", false},
        {L"[0000000010]  Maus_Position_Setzen(200\u201A 150)\r\n", false},
        {L"[0000000010]  Aufnahme_Fortgesetzt(\u203910:00:00\u203A)\r\n", false},
        {L"", false},
    };
    for (const auto& f : faelle) EXPECT_EQ(LetzteZeileIstMausDruck(f.aufzeichnung), f.druck) << f.aufzeichnung;
}

// ---------------------------------------------------------------------------
// A macro's own recording through Makro_Aufnahme.

class MakroAufnahme : public Ablauf {
protected:
    static std::wstring Befehl(const std::wstring& args) { return Z(L"Makro_Aufnahme(" + args + L")"); }
    static std::wstring Start(const std::wstring& datei, bool tastatur) {
        const std::wstring ja = L"\u00ABJa\u00BB", nein = L"\u00ABNein\u00BB";
        return Befehl(L"\u00ABStart\u00BB" + T + L"\u2039" + datei + L"\u203A" + T + (tastatur ? ja : nein) + T + nein +
                      T + nein + T + nein + T + ja + T + nein);
    }
    // A key line as the hook handlers record it for a macro, at the given line of the macro.
    void TasteBei(int zeile, int64_t vorher, const std::wstring& name, int code, bool unten) {
        auto alt = beiZeile;
        beiZeile = [=, this](TMakroThread& t, int z) {
            if (alt) alt(t, z);
            if (z != zeile) return;
            host.Jetzt += vorher;
            AufnahmeZeileHinzufuegen(L"Tastatur_Taste_Senden",
                                     {L"\u2039" + name + L"\u203A", std::to_wstring(code), unten ? kUnten : kOben},
                                     t.Slot);
        };
    }
    std::wstring Gespeichert(const std::wstring& datei) {
        std::lock_guard<std::mutex> l(host.M);
        auto it = host.Gespeichert.find(datei);
        return it == host.Gespeichert.end() ? L"<keine Datei>" : it->second;
    }
};

const std::wstring kStopp = L"\u00ABStopp\u00BB";

TEST_F(MakroAufnahme, StartUndStoppSchreibenDieZieldateiOhneDieZeitDerPause) {
    host.Jetzt = 1000;
    TasteBei(1, 40, L"A", 65, true);
    beiZeile = [alt = beiZeile, this](TMakroThread& t, int z) {
        alt(t, z);
        if (z == 1) host.Jetzt += 15;     // before the pause: counts
        if (z == 2) host.Jetzt += 60000;  // paused: does not count
    };
    TasteBei(3, 25, L"A", 65, false);
    Lauf({Start(L"C:\\Makros\\rec.kx2", true), Befehl(L"\u00ABPause\u00BB"), Befehl(L"\u00ABFortsetzen\u00BB"),
          Befehl(kStopp)});
    EXPECT_EQ(Gespeichert(L"C:\\Makros\\rec.kx2"),
              L"[0000000040]  Tastatur_Taste_Senden(\u2039A\u203A\u201A 65\u201A \u00ABUnten\u00BB)\r\n"
              L"[0000000040]  Tastatur_Taste_Senden(\u2039A\u203A\u201A 65\u201A \u00ABOben\u00BB)\r\n");
}

TEST_F(MakroAufnahme, NeuerStartSpeichertDieLaufendeUndEinEndeOhneStoppSpeichertNichts) {
    host.Jetzt = 1000;
    TasteBei(1, 5, L"B", 66, true);
    const int slot = StartenMitVariablen({Start(L"C:\\Makros\\eins.kx2", true), Befehl(L"\u00ABNichts\u00BB"),
                                          Start(L"C:\\Makros\\zwei.kx2", true), Befehl(L"\u00ABNichts\u00BB")});
    ASSERT_GE(slot, 0);
    ASSERT_TRUE(Ende(slot));
    EXPECT_EQ(Gespeichert(L"C:\\Makros\\eins.kx2"),
              L"[0000000005]  Tastatur_Taste_Senden(\u2039B\u203A\u201A 66\u201A \u00ABUnten\u00BB)\r\n");
    EXPECT_EQ(Gespeichert(L"C:\\Makros\\zwei.kx2"), L"<keine Datei>");
    // The macro's settings were taken from its arguments.
    TAufnahme& a = Prg().Wiedergabe.Slot(slot)->Thread->Aufnahme;
    EXPECT_EQ(a.AufnahmeStatus, 0);
    EXPECT_EQ(a.RecTastatur, 1);
    EXPECT_EQ(a.RecMausklick, 0);
    EXPECT_EQ(a.KeineWiederholung, 1);
    EXPECT_EQ(a.KeineWiederholungShift, 0);
}

TEST_F(MakroAufnahme, OhneGewaehlteEreignisseOderStopphotkeyLaeuftKeineAufnahme) {
    Lauf({Start(L"C:\\Makros\\nichts.kx2", false), Befehl(kStopp)});
    EXPECT_EQ(Gespeichert(L"C:\\Makros\\nichts.kx2"), L"<keine Datei>");

    // The stop hotkey cleared while the macro runs.
    beiZeile = [](TMakroThread&, int z) {
        if (z == 0) Prg().HotKeys[HK_WiedergabeStoppen].Code = 0;
    };
    zeilen.clear();
    Lauf({Start(L"C:\\Makros\\ohnehotkey.kx2", true), Befehl(kStopp)});
    EXPECT_EQ(Gespeichert(L"C:\\Makros\\ohnehotkey.kx2"), L"<keine Datei>");
    Prg().HotKeys[HK_WiedergabeStoppen].Code = 27;
}

}  // namespace

}  // namespace tx::interpreter
