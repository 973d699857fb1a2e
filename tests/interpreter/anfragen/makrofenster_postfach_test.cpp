// The macro window's mailbox: which texts end which waits, what they store,
// what is listed, and the queries over the list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/protokolltext.h"
#include "interpreter/werte/bild.h"
#include "interpreter/anfragen/makrofenster_postfach.h"
#include "support/testbin.h"

namespace tx::interpreter {

namespace {

using Werte = std::vector<VariablenWert>;
// Companion replies and playback requests are recognised under this ID. The same kinds of text
// sent under 7 or 5 are treated as ordinary messages, as the two rows ending in
// fremder_Kennung_wird_gelistet show.
const uint32_t P = common::kProtokollKennung;

// Sets the event name and leaves every other field at its default. An empty name stands for a
// macro that awaits nothing.
ErwartetesEreignis Warten(const std::wstring& ereignis) {
    ErwartetesEreignis w;
    w.Ereignis = ereignis;
    return w;
}

// One row: the wait, ID and text go in, the last four fields are what must come out. The rows fill
// the fields by position, so a new field in the middle shifts all values after it, and two swapped
// neighbouring bools still compile.
struct TextFall {
    const char* Name;
    // Within the struct this name hides the function Warten. The rows are written outside it, so
    // their Warten(...) calls still reach the function.
    ErwartetesEreignis Warten;
    uint32_t ID;
    std::wstring Text;
    bool WarteEnde;
    bool Fortsetzen;
    Werte Speichern;
    bool Gelistet;
};

// GoogleTest finds this through the namespace of TextFall, so it has to stay beside the struct.
// Without it a failing row would be shown as raw bytes instead of by its name.
void PrintTo(const TextFall& f, std::ostream* os) { *os << f.Name; }

class Antworten : public ::testing::TestWithParam<TextFall> {};

// Every row gets a mailbox of its own, so the list holds one entry or none and no row depends on
// another.
TEST_P(Antworten, EndenNurIhreWarteUndSpeichernIhrErgebnis) {
    const TextFall& f = GetParam();
    MakroPostfach p;
    // The time comes in as finished text, which keeps the result independent of the clock.
    const PostfachErgebnis e = p.TextEmpfangen(f.ID, f.Text, f.Warten, L"12.12.2026 10:00:00");
    EXPECT_EQ(e.WarteEnde, f.WarteEnde);
    EXPECT_EQ(e.Fortsetzen, f.Fortsetzen);
    EXPECT_EQ(e.Speichern, f.Speichern);
    EXPECT_EQ(p.Empfangsliste().size(), f.Gelistet ? 1u : 0u);
}

ErwartetesEreignis NachrichtWarten(bool ign1, bool cmp1, const std::wstring& p1, bool ign2, bool cmp2,
                                   const std::wstring& p2) {
    ErwartetesEreignis w = Warten(L"Nachricht");
    w.Parameter1Ignorieren = ign1;
    w.Parameter1Vergleichen = cmp1;
    w.NachrichtParameter1 = p1;
    w.Parameter2Ignorieren = ign2;
    w.Parameter2Vergleichen = cmp2;
    w.NachrichtParameter2 = p2;
    return w;
}

// offeneKlicks is the number of clicks still unanswered. While it is above zero a one-line web
// reply counts as a click's reply and leaves the wait alone; at zero the same text ends the wait.
ErwartetesEreignis WebWarten(const std::wstring& befehl, int offeneKlicks) {
    ErwartetesEreignis w = Warten(L"KXWeb_Ergebnis");
    w.ErwarteterWebBefehl = befehl;
    w.OffeneKlickAntworten = offeneKlicks;
    return w;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Antworten,
    ::testing::Values(
        TextFall{"Dialogantwort_mit_Zeilenumbruch", Warten(L"KXDialog_Ergebnis"), P,
                 L"KXDialog_Ergebnis\r\neins\u00AC\u00A4zwei\r\n\u00B7x\u00B7\r\n", true, true,
                 Werte{{L"\u00B7x\u00B7", L"eins\r\nzwei"}}, false},
        TextFall{"Addonantwort_endet_ohne_zu_wecken", Warten(L"KXAddon_Ergebnis"), P,
                 L"KXAddon_Ergebnis\r\n42\r\n\u00B7r\u00B7", true, false, Werte{{L"\u00B7r\u00B7", L"42"}}, false},
        TextFall{"Addonantwort_mit_zwei_Zeilen_speichert_nichts", Warten(L"KXAddon_Ergebnis"), P,
                 L"KXAddon_Ergebnis\r\n42", true, false, Werte{}, false},
        TextFall{"Webantwort_waehrend_Dialogwarte_wird_gelistet", Warten(L"KXDialog_Ergebnis"), P,
                 L"KXWeb_Ergebnis\r\nWeb_URL_Abfragen\r\nx\r\n\u00B7u\u00B7", false, false, Werte{}, true},
        TextFall{"Dialogantwort_mit_fremder_Kennung_wird_gelistet", Warten(L"KXDialog_Ergebnis"), 7,
                 L"KXDialog_Ergebnis\r\nA\r\n\u00B7x\u00B7", false, false, Werte{}, true},
        TextFall{"Webantwort_vier_Zeilen", WebWarten(L"Web_URL_Abfragen", 0), P,
                 L"KXWeb_Ergebnis\r\nWeb_URL_Abfragen\r\nhttp://a\r\n\u00B7u\u00B7\r\n", true, true,
                 Werte{{L"\u00B7u\u00B7", L"http://a"}}, false},
        TextFall{"Webantwort_eine_Zeile_ohne_offenen_Klick", WebWarten(L"Web_Navigieren", 0), P, L"KXWeb_Ergebnis\r\n",
                 true, true, Werte{}, false},
        TextFall{"Spaete_Klickantwort_endet_die_naechste_Warte_nicht", WebWarten(L"Web_Navigieren", 1), P,
                 L"KXWeb_Ergebnis\r\n", false, false, Werte{}, false},
        TextFall{"Klickantwort_in_der_Pause_nach_dem_Klick_wird_nicht_gelistet", [] {
                     // No helper builds a click count without an awaited event, so the row makes
                     // its wait in a lambda that is called on the spot.
                     ErwartetesEreignis w = Warten(L"");
                     w.OffeneKlickAntworten = 1;
                     return w;
                 }(), P, L"KXWeb_Ergebnis\r\n", false, false, Werte{}, false},
        TextFall{"Einzeilige_Antwort_ohne_offenen_Klick_und_ohne_Warte_wird_gelistet", Warten(L""), P,
                 L"KXWeb_Ergebnis\r\n", false, false, Werte{}, true},
        TextFall{"Webantwort_eines_anderen_Befehls_endet_nichts", WebWarten(L"Web_URL_Abfragen", 0), P,
                 L"KXWeb_Ergebnis\r\nWeb_Titel_Abfragen\r\nT\r\n\u00B7t\u00B7", false, false, Werte{}, true},
        TextFall{"ID_vergleichen_passt", NachrichtWarten(false, true, L"7", true, false, L""), 7, L"hallo", true, true,
                 Werte{}, true},
        TextFall{"ID_vergleichen_passt_nicht_und_verworfen", NachrichtWarten(false, true, L"7", true, false, L""), 8,
                 L"KXWiedergabe_Stoppen\r\nC:\\a.kx2", false, false, Werte{}, false},
        TextFall{"ID_und_Text_speichern",
                 NachrichtWarten(false, false, L"\u00B7Id\u00B7", false, false, L"\u00B7T\u00B7"), 5, L"Text", true,
                 true, Werte{{L"\u00B7Id\u00B7", L"5"}, {L"\u00B7T\u00B7", L"Text"}}, true},
        TextFall{"Text_vergleichen_beachtet_Grossklein", NachrichtWarten(true, false, L"", false, true, L"abc"), 1,
                 L"ABC", false, false, Werte{}, false},
        TextFall{"Ohne_Warte_wird_gelistet", Warten(L""), 3, L"irgendwas", false, false, Werte{}, true},
        TextFall{"Stopp_mit_fremder_Kennung_wird_gelistet", Warten(L""), 5, L"KXWiedergabe_Stoppen\r\nC:\\a.kx2", false,
                 false, Werte{}, true},
        TextFall{"Wiedergabeanforderung_wird_nicht_gelistet", Warten(L""), P, L"KXWiedergabe_Pausieren\r\nC:\\a.kx2",
                 false, false, Werte{}, false},
        TextFall{"Wiedergabeanforderung_ohne_Datei_wird_gelistet", Warten(L""), P, L"KXWiedergabe_Stoppen", false,
                 false, Werte{}, true}),
    [](const auto& info) { return std::string(info.param.Name); });

// A click's reply that comes in the pause after the click is counted down there, so the next
// command's one-line reply (Web_Stopp) ends that command's wait.
TEST(Postfach, KlickantwortWirdAuchOhneWarteGezaehlt) {
    MakroPostfach p;
    ErwartetesEreignis pause = Warten(L"");
    pause.OffeneKlickAntworten = 1;
    // The result merely reports that a click was answered. Lowering the count is left to the
    // caller, a part the test plays by passing 0 with the next wait.
    EXPECT_TRUE(p.TextEmpfangen(P, L"KXWeb_Ergebnis\r\n", pause, L"").KlickAntwort);
    const PostfachErgebnis stopp = p.TextEmpfangen(P, L"KXWeb_Ergebnis\r\n", WebWarten(L"Web_Stopp", 0), L"");
    EXPECT_FALSE(stopp.KlickAntwort);
    EXPECT_TRUE(stopp.WarteEnde);
    // Neither reply may show up as a message: one belonged to the click, the other to the wait.
    EXPECT_TRUE(p.Empfangsliste().empty());
}

TEST(Postfach, DateiSucheDesDialogprogrammsEndetDieDialogwarte) {
    MakroPostfach p;
    const PostfachErgebnis e = p.TextEmpfangen(P, L"KXInterneDateiSuche\r\nC:\\a.txt\u00AC\u00A4C:\\b.txt\r\n",
                                               Warten(L"KXDialog_Ergebnis"), L"");
    EXPECT_TRUE(e.WarteEnde);
    EXPECT_TRUE(e.Fortsetzen);
    // ASSERT rather than EXPECT, because the next line dereferences the result.
    ASSERT_TRUE(e.DateiSuchergebnis);
    EXPECT_EQ(*e.DateiSuchergebnis, L"C:\\a.txt\r\nC:\\b.txt");
}

TEST(Postfach, BildAntwortNenntDieBilddatei) {
    MakroPostfach p;
    // The path is expected twice in the result: as the picture file to load and as the plain value
    // for the variable.
    const PostfachErgebnis e = p.TextEmpfangen(P, L"KXWeb_Ergebnis\r\nWeb_Bild\r\nC:\\t\\b.bmp\r\n\u00B7b\u00B7\r\n",
                                               WebWarten(L"Web_Bild", 0), L"");
    ASSERT_TRUE(e.BildDatei);
    EXPECT_EQ(*e.BildDatei, L"C:\\t\\b.bmp");
    EXPECT_EQ(e.Speichern, (Werte{{L"\u00B7b\u00B7", L"C:\\t\\b.bmp"}}));
}

// The picture a Web_Bild reply names is loaded into its variable; a file that
// is missing, broken or no picture leaves the picture empty, the value stored.
TEST(Postfach, BildAntwortLaedtDasBildInDieVariable) {
    const std::wstring ordner = tx::test::TempDir(L"webbild") + L"/";
    // The six pixels all differ, so a flipped row or swapped colour channels would give a picture
    // unlike this one.
    const Pixelbild muster =
        BildAusPixeln(3, 2, {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00FFFFFF, 0x00000000, 0x00123456});
    ASSERT_TRUE(BildSpeichern(muster, ordner + L"gut.bmp"));
    const std::vector<uint8_t> bmp = BildAlsBmp(muster);
    {
        // A BMP cut short inside its pixels, and a text file under a picture's name.
        std::ofstream kurz(std::filesystem::path(ordner + L"kurz.bmp"), std::ios::binary);
        // Ten bytes are left off the end, so the file still starts like a real picture and loading
        // has to notice the missing rest.
        kurz.write(reinterpret_cast<const char*>(bmp.data()), static_cast<std::streamsize>(bmp.size() - 10));
        std::ofstream text(std::filesystem::path(ordner + L"text.bmp"), std::ios::binary);
        // Both streams close at the end of this block, which puts the bytes on disk before the
        // loop below reads the files.
        text << "kein Bild";
    }
    struct Fall {
        std::wstring Datei;
        bool MitBild;
    };
    // Just the first file can be loaded. The last case is a reply whose path line is empty.
    for (const Fall& f : {Fall{L"gut.bmp", true}, Fall{L"fehlt.bmp", false}, Fall{L"kurz.bmp", false},
                          Fall{L"text.bmp", false}, Fall{L"", false}}) {
        // Names the file in any failure message of this round. Copying character by character is
        // enough because the names are plain ASCII.
        SCOPED_TRACE(std::string(f.Datei.begin(), f.Datei.end()));
        // Without this distinction the empty case would pass the folder's path instead of an empty
        // line.
        const std::wstring pfad = f.Datei.empty() ? std::wstring() : ordner + f.Datei;
        MakroPostfach p;
        const PostfachErgebnis e = p.TextEmpfangen(
            P, L"KXWeb_Ergebnis\r\nWeb_Bild\r\n" + pfad + L"\r\n\u00B7b\u00B7\r\n", WebWarten(L"Web_Bild", 0), L"");
        // Here the pairs to store become variable records, and the named picture file is read into
        // the record.
        const std::vector<TVariable> v = ZuSpeicherndeVariablen(e);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].Name, L"\u00B7b\u00B7");
        // The value is the path from the reply in every case, even when no picture could be read
        // from it.
        EXPECT_EQ(v[0].Wert, pfad);
        EXPECT_EQ(v[0].Fenster, TFensterDaten());
        if (f.MitBild)
            EXPECT_TRUE(BilderGleich(v[0].Bild, muster));
        else
            EXPECT_TRUE(v[0].Bild.Leer());
    }
    // Another query's value that happens to name a picture file loads nothing.
    MakroPostfach p;
    // The file is the one that loaded above and just the command differs, so this shows that the
    // command decides about loading and not the look of the value.
    const PostfachErgebnis e =
        p.TextEmpfangen(P, L"KXWeb_Ergebnis\r\nWeb_Text_Abfragen\r\n" + ordner + L"gut.bmp\r\n\u00B7b\u00B7\r\n",
                        WebWarten(L"Web_Text_Abfragen", 0), L"");
    const std::vector<TVariable> v = ZuSpeicherndeVariablen(e);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_TRUE(v[0].Bild.Leer());
    std::error_code fehler;
    // With an error code the call reports a failed removal there instead of throwing, so leftover
    // files do not fail the test.
    std::filesystem::remove_all(std::filesystem::path(ordner), fehler);
}

TEST(Postfach, Wiedergabeanforderungen) {
    MakroPostfach p;
    PostfachErgebnis e = p.TextEmpfangen(
        P, L"KXWiedergabe_Starten\r\nC:\\b.kx2\r\np1\u00AC\u00A4p2\r\nJa\r\nC:\\a.kx2\r\n", Warten(L""), L"");
    EXPECT_EQ(e.Wiedergabe.Art, WiedergabeArt::Starten);
    EXPECT_EQ(e.Wiedergabe.Datei, L"C:\\b.kx2");
    EXPECT_EQ(e.Wiedergabe.Parameter, L"p1\r\np2");
    EXPECT_TRUE(e.Wiedergabe.Relativ);
    EXPECT_EQ(e.Wiedergabe.Aufrufer, L"C:\\a.kx2");

    // A start without its caller line is not carried out, and so it is listed.
    e = p.TextEmpfangen(P, L"KXWiedergabe_Starten\r\nC:\\b.kx2", Warten(L""), L"");
    EXPECT_EQ(e.Wiedergabe.Art, WiedergabeArt::Keine);
    // The mailbox is the same as above, so a count of one also proves that the complete start
    // request was not listed.
    EXPECT_EQ(p.Empfangsliste().size(), 1u);

    // A message wait that matches lets the request through.
    e = p.TextEmpfangen(P, L"KXWiedergabe_Stoppen\r\nC:\\c.kx2", NachrichtWarten(true, false, L"", true, false, L""),
                        L"");
    // One message has two effects here: it ends the wait and is still handed on as a stop request.
    EXPECT_TRUE(e.WarteEnde);
    EXPECT_EQ(e.Wiedergabe.Art, WiedergabeArt::Stoppen);
    EXPECT_EQ(e.Wiedergabe.Datei, L"C:\\c.kx2");
}

TEST(Postfach, ProtokollkennungWirdGeschriebenUndGelistet) {
    MakroPostfach p;
    // This ID sets the logging flag without taking the message out of the normal path, so the flag
    // and the list entry are both checked.
    const PostfachErgebnis e = p.TextEmpfangen(99999, L"Zeile", Warten(L""), L"d");
    EXPECT_TRUE(e.Protokollieren);
    EXPECT_EQ(p.Empfangsliste().size(), 1u);
}

TEST(Postfach, AbfragenUeberDieEmpfangsliste) {
    MakroPostfach p;
    // An empty list is counted as the text "0"; an empty answer is kept for queries that cannot be
    // answered.
    EXPECT_EQ(p.Abfragen(L"Anzahl Nachrichten", L""), L"0");
    p.TextEmpfangen(11, L"erster", Warten(L""), L"01.02.2026 03:04:05");
    p.TextEmpfangen(22, L"zweiter", Warten(L""), L"01.02.2026 03:04:06");
    // The largest 32-bit ID has to come back as 4294967295; treated as a signed number it would
    // read -1.
    p.TextEmpfangen(4294967295u, L"dritter", Warten(L""), L"01.02.2026 03:04:07");

    struct Fall {
        std::wstring Art, Argument, Ergebnis;
    };
    // Positions count from 1, so 0, -1, 4 and the word "zwei" give an empty answer with three
    // messages listed. The two "vorhanden?" queries return a position, or "0" if nothing matches:
    // ID 22 is found at 2, while ID 2 is not found although a second message exists. Text is
    // compared with regard to case.
    const Fall faelle[] = {
        {L"Anzahl Nachrichten", L"", L"3"},
        {L"ID einer Nachricht", L"2", L"22"},
        {L"ID einer Nachricht", L"3", L"4294967295"},
        {L"Text einer Nachricht", L"1", L"erster"},
        {L"DatumZeit einer Nachricht", L"3", L"01.02.2026 03:04:07"},
        {L"ID einer Nachricht", L"0", L""},
        {L"ID einer Nachricht", L"-1", L""},
        {L"ID einer Nachricht", L"zwei", L""},
        {L"ID einer Nachricht", L"4", L""},
        {L"ID vorhanden?", L"22", L"2"},
        {L"ID vorhanden?", L"2", L"0"},
        {L"Text vorhanden?", L"dritter", L"3"},
        {L"Text vorhanden?", L"Dritter", L"0"},
        {L"Unbekannt", L"1", L""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(p.Abfragen(f.Art, f.Argument), f.Ergebnis) << std::string(f.Art.begin(), f.Art.end());

    // A query is answered, neither listed nor matched against a wait, and
    // resumes nothing: a thread parked on a message goes on waiting.
    const PostfachErgebnis e =
        p.TextEmpfangen(P, L"Makro_Nachricht_Abfragen\r\nText einer Nachricht\r\n2\r\n\u00B7t\u00B7\r\n0",
                        NachrichtWarten(true, false, L"", true, false, L""), L"");
    // The wait ignores both parameters and would accept any ordinary message, so its staying open
    // shows that queries are taken out before the matching.
    EXPECT_TRUE(e.Abfrage);
    EXPECT_FALSE(e.WarteEnde);
    EXPECT_FALSE(e.Fortsetzen);
    EXPECT_EQ(e.Speichern, (Werte{{L"\u00B7t\u00B7", L"zweiter"}}));
    EXPECT_EQ(p.Empfangsliste().size(), 3u);
}

// A companion's end ends only a wait for that program: for its announcement while it had not
// announced itself, for its reply once it had; an earlier instance that ends late ends nothing.
TEST(Postfach, BegleiterEndeEndetNurSeineWarte) {
    const std::wstring pfad = L"C:\\Tavolex\\KXBrowser.exe";
    // The log and the macro test of the companions rely on this exact wording, which starts with
    // the program's full path.
    const std::wstring gemeldet = pfad + L" wurde beendet, bevor es sich gemeldet hat";
    const std::wstring geantwortet = pfad + L" wurde beendet, bevor es geantwortet hat";
    // Gemeldet says whether the program that ended had announced itself. An empty Text means that
    // the wait goes on.
    struct Fall {
        Begleitprogramm Programm;
        bool Gemeldet;
        const wchar_t* Ereignis;
        std::optional<std::wstring> Text;
    };
    // Two things must fit for a wait to end: the program, and the stage it had reached. Not yet
    // announced goes with an _Initialisierung event, announced with an _Ergebnis event.
    const Fall faelle[] = {
        {Begleitprogramm::Browser, false, L"KXWeb_Initialisierung", gemeldet},
        {Begleitprogramm::Browser, true, L"KXWeb_Ergebnis", geantwortet},
        {Begleitprogramm::Addon, false, L"KXAddon_Initialisierung", gemeldet},
        {Begleitprogramm::Addon, true, L"KXAddon_Ergebnis", geantwortet},
        {Begleitprogramm::Dialog, false, L"KXDialog_Initialisierung", gemeldet},
        {Begleitprogramm::Dialog, true, L"KXDialog_Ergebnis", geantwortet},
        // An earlier instance ends while a new one is awaited, or a start that never announced
        // itself while a reply of another is awaited.
        {Begleitprogramm::Dialog, true, L"KXDialog_Initialisierung", std::nullopt},
        {Begleitprogramm::Dialog, false, L"KXDialog_Ergebnis", std::nullopt},
        // Another program's wait, another event, nothing awaited.
        {Begleitprogramm::Addon, false, L"KXWeb_Initialisierung", std::nullopt},
        {Begleitprogramm::Browser, true, L"KXDialog_Ergebnis", std::nullopt},
        {Begleitprogramm::Browser, false, L"Nachricht", std::nullopt},
        {Begleitprogramm::Browser, false, L"", std::nullopt},
        {Begleitprogramm::Keiner, false, L"KXWeb_Initialisierung", std::nullopt},
    };
    for (const Fall& f : faelle) {
        ErwartetesEreignis w;
        w.Ereignis = f.Ereignis;
        // The call is static, so the outcome rests on the arguments alone and needs no mailbox. On
        // failure the event is shown by its length, as a wide string cannot be written to this
        // narrow stream.
        EXPECT_EQ(MakroPostfach::BegleiterBeendet(f.Programm, f.Gemeldet, pfad, w), f.Text)
            << static_cast<int>(f.Programm) << " " << f.Gemeldet << " " << w.Ereignis.size();
    }
}

TEST(Postfach, AnkuendigungNurMitDerErwartetenNachricht) {
    ErwartetesEreignis w = Warten(L"KXDialog_Initialisierung");
    w.ErwarteteNachrichtID = 0xC123;
    // Everything but the message ID could pass here, and 0xC124 instead of 0xC123 is enough to
    // keep the wait open.
    PostfachErgebnis e = MakroPostfach::NachrichtEmpfangen(0xC124, 0, 0, 4711, true, w);
    EXPECT_FALSE(e.WarteEnde);
    // The awaited ID is accepted even with the registered flag false, unlike in the number test
    // below, where an unregistered message ends nothing.
    e = MakroPostfach::NachrichtEmpfangen(0xC123, 4711, 0, 4711, false, w);
    EXPECT_TRUE(e.WarteEnde);
    EXPECT_TRUE(e.Fortsetzen);
    // No argument but the wait points to the dialog program, so the companion is derived from what
    // was awaited.
    EXPECT_EQ(e.Begleiter, Begleitprogramm::Dialog);
    EXPECT_EQ(e.BegleiterFenster, 4711);
}

TEST(Postfach, RegistrierteNachrichtVergleichtUndSpeichertZahlen) {
    struct Fall {
        ErwartetesEreignis W;
        bool Registriert;
        // Both are signed, so that a negative parameter such as -3 is stored as "-3".
        int32_t WP, LP;
        bool Ende;
        Werte Speichern;
    };
    // The first row compares one parameter and stores the other. The next four must end nothing: a
    // different number, a comparison text that is no number, a message not registered even though
    // both parameters are ignored, and a wait for another event.
    const Fall faelle[] = {
        {NachrichtWarten(false, true, L"5", false, false, L"\u00B7l\u00B7"), true, 5, -3, true,
         Werte{{L"\u00B7l\u00B7", L"-3"}}},
        {NachrichtWarten(false, true, L"5", true, false, L""), true, 6, 0, false, Werte{}},
        {NachrichtWarten(false, true, L"fuenf", true, false, L""), true, 5, 0, false, Werte{}},
        {NachrichtWarten(true, false, L"", true, false, L""), false, 1, 1, false, Werte{}},
        {Warten(L"Zwischenablage"), true, 1, 1, false, Werte{}},
    };
    for (const Fall& f : faelle) {
        const PostfachErgebnis e = MakroPostfach::NachrichtEmpfangen(0xC200, f.WP, f.LP, f.WP, f.Registriert, f.W);
        EXPECT_EQ(e.WarteEnde, f.Ende);
        EXPECT_EQ(e.Speichern, f.Speichern);
    }
}

TEST(Postfach, ZwischenablageErstNach50ms) {
    ErwartetesEreignis w = Warten(L"Zwischenablage");
    w.WarteBeginn = 1000;
    // 1010 - 1000 gives 10, which is too early. The next call gives exactly 50, so the limit
    // itself already counts.
    EXPECT_FALSE(MakroPostfach::ZwischenablageWarteEnde(w, 1010));
    EXPECT_TRUE(MakroPostfach::ZwischenablageWarteEnde(w, 1050));
    // A wait for another event is not ended this way, whatever the time.
    EXPECT_FALSE(MakroPostfach::ZwischenablageWarteEnde(Warten(L"Nachricht"), 5000));
}

}  // namespace

}  // namespace tx::interpreter
