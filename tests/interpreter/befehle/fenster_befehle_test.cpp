// The window, keyboard and mouse commands as macro lines, against a fake platform that records what
// they ask of the window system.

#include <gtest/gtest.h>

#include "interpreter/fakehost.h"
#include "interpreter/makrozeile.h"
#include "interpreter/kern/platform.h"
#include "interpreter/kern/makrothread.h"
#include "support/makrozeilen.h"

namespace tx::interpreter {

namespace {

using tx::test::Kw;
using tx::test::Lit;

// A desktop of six windows for searches; records messages and input.
class FakeSystem : public FakeHost, public SuchUmgebung {
public:
    // A desktop entry. Class and title are all a search can test against here; Pruefen leaves
    // every other criterion's record as it was constructed.
    struct Fenster {
        FensterHandle h;
        std::wstring klasse, titel;
    };
    // The order fixes the expected number of passes, since a search looks at one entry per pass:
    // window 20 at index 2 is reached in pass 3, window 30 at index 4 in pass 5. The classes of 20
    // and 30 differ only in case, so the case flag decides which of them is found first.
    std::vector<Fenster> fenster = {{10, L"Notepad", L"Unbenannt - Editor"}, {11, L"Edit", L""},
                                    {20, L"TestFenster", L"Erstes"},         {21, L"Button", L"Ok"},
                                    {30, L"testfenster", L"Zweites"},        {31, L"Button", L"Ok"}};
    // One line per call in a fixed text form that the tests compare literally, so changing a
    // format here means changing the expectations. Searches and window queries write nothing to
    // it.
    std::vector<std::wstring> log;
    // Milliseconds that move only in Pruefen and RundenPause, so a time-out of seconds is tested
    // without waiting for real.
    std::int64_t uhr = 0;
    int pausen = 0;
    // Both stay 0 until a test sets them, so no window of the table counts as ours by default.
    FensterHandle eigenes = 0;              // of our process, its class ours
    FensterHandle eigenesFremdeKlasse = 0;  // of our process, a class of the system
    Punkt cursor{500, 400};

    void Log(std::wstring s) { log.push_back(std::move(s)); }
    // Only handles of the table exist. MausScrollRad uses 99 as a handle that names no window.
    bool IstFenster(std::intptr_t h) override {
        for (auto& f : fenster)
            if (f.h == h) return true;
        return false;
    }

    // --- search ---
    SuchUmgebung& Suche() override { return *this; }
    // The count bounds a search: six entries give six passes when nothing matches or when all
    // matches are wanted.
    std::size_t ListeErstellen() override { return fenster.size(); }
    // Hands the comparison to the real FensterPruefen, so the tests cover the interpreter's own
    // matching rules and only the window data is faked. The lambda supplies the data of one window
    // for one criterion.
    std::wstring Pruefen(const TFenster_Suchen_Details& d, std::size_t i) override {
        // Each pass costs 100 ms, which lets a search that repeats run into its time-out.
        uhr += 100;
        // Rebuilt in table order on every call, so index i means the same window in each pass.
        std::vector<FensterHandle> liste;
        for (auto& f : fenster) liste.push_back(f.h);
        return interpreter::FensterPruefen(d.Kriterien, d.GrossMaske, d.ExaktMaske, liste, i,
                                           [this](FensterHandle h, int e) {
                                               // Remains as constructed for an unknown handle or
                                               // for a criterion other than class and title.
                                               TFensterDatenSatz s;
                                               for (auto& f : fenster)
                                                   if (f.h == h) {
                                                       if (e == FD_Klasse) DatenSatzAusText(s, f.klasse);
                                                       if (e == FD_Titel) DatenSatzAusText(s, f.titel);
                                                   }
                                               return s;
                                           });
    }
    // Initialises the whole record before the lookup, so a handle missing from the table leaves
    // nothing behind from a window read earlier. For a known one only handle, class and title are
    // filled.
    void DatenLesen(FensterHandle h, TFensterDaten& d) override {
        FensterDatenInitialisieren(d);
        for (auto& f : fenster)
            if (f.h == h) {
                DatenSatzAusZahl(d[FD_Handle], h);
                DatenSatzAusText(d[FD_Klasse], f.klasse);
                DatenSatzAusText(d[FD_Titel], f.titel);
            }
    }
    std::int64_t Jetzt() override { return uhr; }
    // Moves the clock by 50 ms instead of sleeping, and counts the call so that tests can tell a
    // repeating search from one that goes through the list once.
    void RundenPause() override {
        ++pausen;
        uhr += 50;
    }

    // --- windows ---
    bool IstEigenesFenster(FensterHandle h) override { return h == eigenes || h == eigenesFremdeKlasse; }
    // Narrower than IstEigenesFenster: a window in eigenesFremdeKlasse is ours, but its class is
    // not. The message test depends on this difference, because WM_USER + 1 goes to window 30 and
    // is refused for window 31.
    bool KlasseVonUns(FensterHandle h) override { return h == eigenes; }
    // An unknown handle gives an empty name.
    std::wstring KlassenName(FensterHandle h) override {
        for (auto& f : fenster)
            if (f.h == h) return f.klasse;
        return {};
    }
    // The parent is the source plus 1000, so a result of 1031 proves that source 31 was passed on.
    // Types other than foreground and parent give 0, so the 77 expected for the macro window can't
    // come from here.
    FensterHandle StandardFenster(FensterTyp typ, FensterHandle quelle) override {
        return typ == FensterTyp::Vordergrund ? 20 : typ == FensterTyp::Parent ? quelle + 1000 : 0;
    }
    // Logs mode, handle, message, wParam, lParam and time-out in that order. The answer 42 differs
    // from the 0 a refused message leaves in the result variable.
    std::intptr_t NachrichtSenden(const std::wstring& modus, FensterHandle h, std::uint32_t n, std::intptr_t w,
                                  std::intptr_t l, std::uint32_t to) override {
        Log(L"msg " + modus + L" " + std::to_wstring(h) + L" " + std::to_wstring(n) + L" " + std::to_wstring(w) + L" " +
            std::to_wstring(l) + L" " + std::to_wstring(to));
        return 42;
    }
    // The time-out is not logged. The returned 1 is what the test expects to find in the result
    // variable.
    std::optional<std::intptr_t> CopyDataSenden(const std::wstring& modus, std::intptr_t h, std::intptr_t dw,
                                                const std::wstring& text, std::uint32_t to) override {
        Log(L"copydata " + modus + L" " + std::to_wstring(h) + L" " + std::to_wstring(dw) + L" " + text);
        return 1;
    }
    // 0xC123 is 49443 in decimal, the number the log shows when the registered message is then
    // sent.
    std::uint32_t NachrichtRegistrieren(const std::wstring& name) override {
        Log(L"register " + name);
        return 0xC123;
    }
    // Value and option stand in brackets so that empty ones remain visible. Of a picture only its
    // presence is logged, not its content.
    void Anpassen(FensterHandle h, Anpassung was, const AnpassenWerte& w) override {
        Log(L"anpassen " + std::to_wstring(h) + L" " + std::to_wstring(static_cast<int>(was)) + L" [" + w.wert +
            L"] [" + w.option + L"] " + std::to_wstring(w.farbe) + (w.bild ? L" bild" : L""));
    }
    // The flags appear as 1 or 0, followed by time-out and pause. The callback is neither called
    // nor logged.
    void Schliessen(FensterHandle h, bool top, bool warten, std::int64_t to, std::uint32_t pause,
                    const std::function<bool()>&) override {
        Log(L"schliessen " + std::to_wstring(h) + L" " + std::to_wstring(top) + L" " + std::to_wstring(warten) + L" " +
            std::to_wstring(to) + L" " + std::to_wstring(pause));
    }
    // The sum shows that handle and both coordinates arrived: 20 + 3 + 4 = 27. It would not show x
    // and y being swapped.
    std::int32_t PixelFarbe(FensterHandle h, std::int32_t x, std::int32_t y) override { return h + x + y; }
    // Fills the picture with b * h pixels of one colour, 4 by 2 giving 8. Window and origin are
    // ignored, so a test can check only the size.
    void BildErfassen(FensterHandle, bool, std::int32_t, std::int32_t, std::int32_t b, std::int32_t h,
                      Pixelbild& bild) override {
        bild.Breite = b;
        bild.Hoehe = h;
        bild.Pixel.assign(static_cast<std::size_t>(b * h), 0x123456);
    }
    // Only window 20 has a rectangle. Its first two values, 100 and 200, return in the lParam that
    // MausScrollRad expects.
    bool AussenRechteck(FensterHandle h, Rechteck& r) override {
        if (h != 20) return false;
        r = {100, 200, 300, 400};
        return true;
    }

    // --- input ---
    Punkt CursorPosition() override { return cursor; }
    // The two relative flags are logged as one pair of digits, x first: "10" means x relative and
    // y absolute. The window is logged only for the mouse, the extended flag only for keys.
    void EingabeSenden(FensterHandle h, bool maus, bool rx, bool ry, std::int32_t x, std::int32_t y, std::int32_t code,
                       std::int32_t zustand, bool ext) override {
        if (maus)
            Log(L"maus " + std::to_wstring(h) + L" " + std::to_wstring(rx) + std::to_wstring(ry) + L" " +
                std::to_wstring(x) + L"," + std::to_wstring(y) + L" " + std::to_wstring(code) + L" " +
                std::to_wstring(zustand));
        else
            Log(L"taste " + std::to_wstring(code) + L" " + std::to_wstring(zustand) + L" " + std::to_wstring(ext));
    }
    // Writes to the same log as EingabeSenden, which lets a test check that the report comes
    // before its event.
    void SperrlisteMelden(std::int32_t code, std::int32_t zustand) override {
        Log(L"sperrliste " + std::to_wstring(code) + L" " + std::to_wstring(zustand));
    }
    // Types nothing; it logs the text unchanged and the flag as 1 or 0. The held-key array and the
    // callback are not used.
    void TextTippen(const std::wstring& text, bool pos1, std::array<std::uint8_t, 6>*,
                    const std::function<bool()>&) override {
        Log(L"tippen [" + text + L"] " + std::to_wstring(pos1));
    }
    // Only code 20, Caps Lock on Windows, answers true, whatever the mode. The mode is logged so
    // that a test can see which question was asked.
    bool TastenStatus(std::int32_t code, const std::wstring& modus) override {
        Log(L"status " + std::to_wstring(code) + L" " + modus);
        return code == 20;
    }
};

// Builds a whole macro line, for example "[0000000000]  Name(" plus the arguments and ")". The
// arguments go in as they are, so callers wrap them with Lit or Kw. The time code is the delay
// before the command in milliseconds.
std::wstring FensterBefehlZeile(const std::wstring& befehl, const std::vector<std::wstring>& args,
                                const std::wstring& zeitcode = L"0000000000") {
    std::wstring z = L"[" + zeitcode + L"]  " + befehl + L"(";
    // T separates the arguments and is left out before the first, so an empty list gives "()".
    for (std::size_t i = 0; i < args.size(); ++i) z += (i ? T : L"") + args[i];
    return z + L")";
}

// Runs command bodies directly on a thread object in the test's own thread, without the macro
// loop. Every test gets a new desktop, log and set of variables.
class Befehle : public ::testing::Test {
protected:
    FakeSystem sys;
    // The same object as sys, seen as the plain host; the tests read waits and log messages
    // through it.
    FakeHost& host = sys;
    // Must be declared before t, which is constructed from it; members are built in the order of
    // their declaration.
    TMakroDaten daten;
    TMakroThread t{daten};

    // The fake is connected in two places, as the installed platform and as the thread's Seam. A
    // test that needs other search behaviour can replace the Seam alone.
    void SetUp() override {
        InstallPlatform(&sys);
        t.Seam = &sys;
        // The macro lines and the helpers below refer to these four variables by name, so they are
        // created before any command runs.
        for (const wchar_t* n : {L"\u00B7E\u00B7", L"\u00B7X\u00B7", L"\u00B7Y\u00B7", L"\u00B7Code\u00B7"}) {
            TVariable v;
            v.Name = n;
            t.Variablen.push_back(v);
        }
    }
    // The installed pointer outlives the fixture, so it is cleared before sys is destroyed.
    void TearDown() override { InstallPlatform(nullptr); }
    // Returns a copy, which a later command does not change. The name must be one of those created
    // in SetUp, because the index is used unchecked.
    TVariable Var(const wchar_t* name) { return t.Variablen[static_cast<std::size_t>(t.VariablenIndex(name))]; }
    void Setzen(const wchar_t* name, const std::wstring& wert) { t.VariableSetzen(WertVariable(name, wert)); }

    // Runs a body like the loop does: again and again while it asks for its line to run again.
    int Ausfuehren(Befehlskoerper befehl, const std::wstring& zeile, int hoechstens = 1000) {
        // Counts the passes, and the count is the return value. A command that never stops asking
        // for its line ends at hoechstens, so the test fails instead of hanging.
        int n = 0;
        // The flags are read only after the body has run, because it is the body that sets or
        // clears them for its own line.
        do {
            befehl(t, zeile);
            ++n;
        } while ((t.ZeileErneut || t.ZeileWiederholen) && n < hoechstens);
        return n;
    }
};

// 34 arguments of Fenster_Suchen_Details: the criteria by position, then the rest.
std::wstring DetailsucheZeile(const std::vector<std::pair<int, std::wstring>>& kriterien, const std::wstring& gross,
                              const std::wstring& exakt, const std::wstring& wiederholen, const std::wstring& timeOut,
                              const std::wstring& alle, const std::wstring& zeitcode = L"0000000000") {
    // The first 28 arguments are the criteria slots, addressed by their FD_ index; those not named
    // stay empty. The six added below make up the 34.
    std::vector<std::wstring> a(28);
    for (const auto& [i, k] : kriterien) a[static_cast<std::size_t>(i)] = k;
    // This order is fixed by position in the command: result variable, case mask, exact mask,
    // repeat, time-out, all matches.
    a.insert(a.end(), {L"\u00B7E\u00B7", gross, exakt, wiederholen, timeOut, alle});
    return FensterBefehlZeile(L"Fenster_Suchen_Details", a, zeitcode);
}

// Checks result and number of passes together. A search for one window ends at the first match, a
// search for all goes through the whole list.
TEST_F(Befehle, FensterSuchenDetailsEinFensterJeDurchlauf) {
    // The masks can be a truth word or a number, and wert is the text expected in the result
    // variable. For a single match at index i, durchlaeufe is i + 1; otherwise it is 6.
    struct Fall {
        std::vector<std::pair<int, std::wstring>> k;
        std::wstring gross, exakt, alle;
        std::wstring wert;
        int durchlaeufe;
    };
    // In the first row an exact "testfenster" without case finds window 20 in pass 3; with case,
    // in the third row, it passes over 20 and finds 30 in pass 5. All matches are joined by a line
    // break, 20 and 30. Finding nothing gives an empty text when all are wanted and "0" when one
    // is.
    const Fall faelle[] = {
        {{{FD_Klasse, Lit(L"testfenster")}}, Kw(L"Nein"), Kw(L"Ja"), Kw(L"Nein"), L"20", 3},
        {{{FD_Klasse, Lit(L"Test")}}, Kw(L"Nein"), Kw(L"Nein"), Kw(L"Nein"), L"20", 3},
        {{{FD_Klasse, Lit(L"testfenster")}}, Kw(L"Ja"), Kw(L"Ja"), Kw(L"Nein"), L"30", 5},
        {{{FD_Klasse, Lit(L"TestFenster")}}, L"0", L"0", Kw(L"Ja"), L"20\r\n30", 6},
        {{{FD_Klasse, Lit(L"Gibtsnicht")}}, L"0", L"0", Kw(L"Ja"), L"", 6},
        {{{FD_Klasse, Lit(L"Gibtsnicht")}}, L"0", L"0", Kw(L"Nein"), L"0", 6},
        // Mask 2 makes only the title case-sensitive.
        {{{FD_Klasse, Lit(L"button")}, {FD_Titel, Lit(L"ok")}}, L"2", L"0", Kw(L"Nein"), L"0", 6},
        {{{FD_Klasse, Lit(L"button")}, {FD_Titel, Lit(L"Ok")}}, L"2", L"0", Kw(L"Nein"), L"21", 4},
        // «leer» is an empty-text criterion: with the exact bit it finds an empty title, without none.
        {{{FD_Titel, Kw(L"leer")}}, L"0", L"2", Kw(L"Nein"), L"11", 2},
        {{{FD_Titel, Kw(L"leer")}}, L"0", L"0", Kw(L"Nein"), L"0", 6},
        // A criterion from a variable.
        {{{FD_Titel, L"\u00B7X\u00B7"}}, L"0", L"0", Kw(L"Nein"), L"30", 5},
    };
    // Lower case and only the start of "Zweites", so the last row matches only because both its
    // masks are 0.
    Setzen(L"\u00B7X\u00B7", L"zweit");
    for (const auto& f : faelle) {
        // No case expects "alt", so a command that left its result unwritten would be noticed.
        Setzen(L"\u00B7E\u00B7", L"alt");
        const std::wstring z = DetailsucheZeile(f.k, f.gross, f.exakt, Kw(L"Nein"), Lit(L"0"), f.alle);
        EXPECT_EQ(Ausfuehren(Befehl_Fenster_Suchen_Details, z), f.durchlaeufe) << z;
        EXPECT_EQ(t.ZeileErneut, 0);
        const TVariable e = Var(L"\u00B7E\u00B7");
        EXPECT_EQ(e.Wert, f.wert) << z;
        // Window data accompanies a single match only. After a list or a failed search the record
        // must equal a new one, so data from the case before can't linger.
        if (f.alle == Kw(L"Nein") && f.wert != L"0")
            EXPECT_EQ(e.Fenster[FD_Handle].Text, f.wert);
        else
            EXPECT_EQ(e.Fenster, TFensterDaten());
    }
    // Without repeat no search starts a second round, so the pause between rounds must not occur
    // in any case.
    EXPECT_EQ(sys.pausen, 0);
}

TEST_F(Befehle, FensterSuchenDetailsVorlaufNurEinmalUndTimeOut) {
    // Repeat with a time-out of 2 s: ends after about 2 s of its clock, the pre-delay waited once.
    const std::wstring z = DetailsucheZeile({{FD_Klasse, Lit(L"Gibtsnicht")}}, L"0", L"0", Kw(L"Ja"), Lit(L"2"),
                                            Kw(L"Nein"), L"0000000500");
    // The cap lies far above the roughly twenty passes that fit into 2 s, so the time-out has to
    // end the loop.
    Ausfuehren(Befehl_Fenster_Suchen_Details, z, 100000);
    EXPECT_EQ(t.ZeileErneut, 0);
    // Six passes and one pause make a round of 650 ms, so three rounds end at 1950 ms and a fourth
    // would end at 2600 ms. The upper limit of 2300 therefore requires the time-out to act inside
    // a round, not just at its end.
    EXPECT_GT(sys.uhr, 2000);
    EXPECT_LT(sys.uhr, 2300);
    EXPECT_GT(sys.pausen, 2);
    // The line runs many times, but its time code of 500 ms may be waited only in the first pass;
    // a second entry here would mean it was repeated.
    EXPECT_EQ(host.Waits(), (std::vector<int64_t>{500}));
    // Running out of time gives the same "0" as a search that found nothing.
    EXPECT_EQ(Var(L"\u00B7E\u00B7").Wert, L"0");
}

TEST_F(Befehle, FensterSuchenDetailsFehlerhafteArgumente) {
    // Differs from the "0" of a search without a match, so it shows that the command ended before
    // writing a result. Class "Edit" does exist, and a search that ran would have found window 11.
    Setzen(L"\u00B7E\u00B7", L"unberuehrt");
    // A truth word that is none ends the command without a result.
    for (const auto& z :
         {DetailsucheZeile({{FD_Klasse, Lit(L"Edit")}}, L"0", L"0", Kw(L"Vielleicht"), Lit(L"0"), Kw(L"Nein")),
          DetailsucheZeile({{FD_Klasse, Lit(L"Edit")}}, L"0", L"0", Kw(L"Nein"), Lit(L"0"), Lit(L"x")),
          FensterBefehlZeile(L"Fenster_Suchen_Details", {Lit(L"a"), Lit(L"b")})}) {
        EXPECT_EQ(Ausfuehren(Befehl_Fenster_Suchen_Details, z), 1);
        EXPECT_EQ(t.ZeileErneut, 0);
        EXPECT_EQ(Var(L"\u00B7E\u00B7").Wert, L"unberuehrt");
    }
    // A pass that fails inside ends the search instead of repeating its line for ever.
    struct Kaputt : FakeSystem {
        // Fails on the first pass. Ausfuehren catches nothing, so the command itself has to deal
        // with the exception.
        std::wstring Pruefen(const TFenster_Suchen_Details&, std::size_t) override { throw std::runtime_error("weg"); }
    } kaputt;
    // Only the Seam changes; sys stays installed as the platform.
    t.Seam = &kaputt;
    // Repeat is on, so a failed pass treated as "not found" would ask for the line again and
    // Ausfuehren would return its cap of 1000 instead of 1.
    const auto z = DetailsucheZeile({{FD_Klasse, Lit(L"Edit")}}, L"0", L"0", Kw(L"Ja"), Lit(L"0"), Kw(L"Nein"));
    EXPECT_EQ(Ausfuehren(Befehl_Fenster_Suchen_Details, z), 1);
    EXPECT_EQ(t.ZeileErneut, 0);
}

TEST_F(Befehle, FensterSuchenStandardUndAbfragen) {
    // Not a window of the table, so the result can only have come from the thread itself.
    t.MakroFenster = 77;
    struct Fall {
        std::wstring typ;
        std::wstring wert;
    };
    // The type words are case-sensitive: the last row is the first in lower case and gives 0. All
    // rows pass 31 as source, which only the parent uses.
    const Fall faelle[] = {{Lit(L"Fenster im Vordergrund"), L"20"},
                           {Lit(L"MakroFenster"), L"77"},
                           {Lit(L"Parent"), L"1031"},
                           {Lit(L"fenster im vordergrund"), L"0"}};
    for (const auto& f : faelle) {
        Ausfuehren(Befehl_Fenster_Suchen_Standard,
                   FensterBefehlZeile(L"Fenster_Suchen_Standard", {f.typ, Lit(L"31"), L"\u00B7E\u00B7"}));
        EXPECT_EQ(Var(L"\u00B7E\u00B7").Wert, f.wert) << f.typ;
    }
    // The foreground window needs no source, so «leer» is accepted here. The title shows that the
    // result carries the window's data as well as its handle.
    Ausfuehren(Befehl_Fenster_Suchen_Standard,
               FensterBefehlZeile(L"Fenster_Suchen_Standard",
                                  {Lit(L"Fenster im Vordergrund"), Kw(L"leer"), L"\u00B7E\u00B7"}));
    EXPECT_EQ(Var(L"\u00B7E\u00B7").Fenster[FD_Titel].Text, L"Erstes");
    // Takes the handle as text and fills the variable with the data of that window.
    Ausfuehren(Befehl_Fenster_Abfragen, FensterBefehlZeile(L"Fenster_Abfragen", {Lit(L"30"), L"\u00B7E\u00B7"}));
    EXPECT_EQ(Var(L"\u00B7E\u00B7").Wert, L"30");
    EXPECT_EQ(Var(L"\u00B7E\u00B7").Fenster[FD_Titel].Text, L"Zweites");
}

TEST_F(Befehle, FensterScrollenNachrichtUndSchliessen) {
    // The count of 3 becomes three separate messages, each 277 (WM_VSCROLL) with wParam 3
    // (SB_PAGEDOWN).
    Ausfuehren(Befehl_Fenster_Scrollen,
               FensterBefehlZeile(L"Fenster_Scrollen", {Lit(L"21"), Kw(L"Seite nach unten"), Lit(L"3")}));
    // The keyword in lower case is not recognised and posts nothing.
    Ausfuehren(Befehl_Fenster_Scrollen,
               FensterBefehlZeile(L"Fenster_Scrollen", {Lit(L"21"), Kw(L"seite nach unten"), Lit(L"3")}));
    // A negative count posts nothing either, so all three expected log lines come from the first
    // call.
    Ausfuehren(Befehl_Fenster_Scrollen,
               FensterBefehlZeile(L"Fenster_Scrollen", {Lit(L"21"), Kw(L"Links"), Lit(L"-1")}));
    EXPECT_EQ(sys.log, std::vector<std::wstring>(3, L"msg Post 21 277 3 0 0"));
    sys.log.clear();

    // Each parameter is followed by two further arguments, kept at "0" here. The time-out is 250
    // and the result goes to the first variable.
    auto nachricht = [&](const std::wstring& fenster, const std::wstring& n, const std::wstring& p1,
                         const std::wstring& p2, const std::wstring& modus) {
        Ausfuehren(Befehl_Fenster_Nachricht,
                   FensterBefehlZeile(L"Fenster_Nachricht", {fenster, n, p1, L"0", L"0", p2, L"0", L"0", modus,
                                                             Lit(L"250"), L"\u00B7E\u00B7"}));
    };
    // WM_COPYDATA takes its own path: the first parameter is sent as a number and the second as
    // text, through CopyDataSenden instead of NachrichtSenden.
    nachricht(Lit(L"30"), Kw(L"WM_COPYDATA"), Lit(L"1234554321"), Lit(L"Hallo Welt"), Kw(L"SendTimeOut"));
    EXPECT_EQ(Var(L"\u00B7E\u00B7").Wert, L"1");
    EXPECT_EQ(Var(L"\u00B7E\u00B7").Fenster[FD_Titel].Text, L"Zweites");
    // 655370 is 10 * 65536 + 10, the position 10,10 packed into an lParam.
    nachricht(Lit(L"30"), Kw(L"WM_LBUTTONDOWN"), Lit(L"1"), Lit(L"655370"), Kw(L"Post"));
    // A number given as text is used directly as the message, here 16 (WM_CLOSE).
    nachricht(Lit(L"30"), Lit(L"16"), Lit(L"0"), Lit(L"0"), Kw(L"Send"));
    // Neither a known name nor a number, so the name is registered first and the number returned,
    // 49443, is sent.
    nachricht(Lit(L"30"), Lit(L"Meine_Nachricht"), Lit(L"-1"), Lit(L"2"), Kw(L"Send"));
    EXPECT_EQ(sys.log, (std::vector<std::wstring>{L"copydata SendTimeOut 30 1234554321 Hallo Welt",
                                                  L"msg Post 30 513 1 655370 250", L"msg Send 30 16 0 0 250",
                                                  L"register Meine_Nachricht", L"msg Send 30 49443 -1 2 250"}));
    sys.log.clear();
    // To a window of our own process only messages that carry no pointer of the macro's making.
    sys.eigenes = 30;
    // The non-zero lParam would be read as a text pointer, so the message is held back and the
    // result is 0.
    nachricht(Lit(L"30"), Lit(L"12"), Lit(L"0"), Lit(L"1234"), Kw(L"Send"));  // WM_SETTEXT
    EXPECT_EQ(Var(L"\u00B7E\u00B7").Wert, L"0");
    nachricht(Lit(L"30"), Lit(L"13"), Lit(L"100"), Lit(L"1234"), Kw(L"Send"));  // WM_GETTEXT
    // Passes because the class of window 30 is ours, so the meaning of its WM_USER messages is
    // known.
    nachricht(Lit(L"30"), Lit(L"1025"), Lit(L"1"), Lit(L"2"), Kw(L"Send"));     // WM_USER + 1
    // Passes although it carries data, because the text is handed over as a string and not as an
    // address written in the macro.
    nachricht(Lit(L"30"), Kw(L"WM_COPYDATA"), Lit(L"7"), Lit(L"x"), Kw(L"Send"));
    EXPECT_EQ(sys.log, (std::vector<std::wstring>{L"msg Send 30 1025 1 2 250", L"copydata Send 30 7 x"}));
    sys.log.clear();
    // A button of our own process is a system class: its WM_USER messages take pointers.
    sys.eigenesFremdeKlasse = 31;
    // The same message that window 30 was sent is refused here, since KlasseVonUns is false for
    // 31.
    nachricht(Lit(L"31"), Lit(L"1025"), Lit(L"1"), Lit(L"2"), Kw(L"Send"));
    // Carries no pointer, so it is sent whatever the class.
    nachricht(Lit(L"31"), Kw(L"WM_LBUTTONDOWN"), Lit(L"1"), Lit(L"0"), Kw(L"Post"));
    EXPECT_EQ(sys.log, (std::vector<std::wstring>{L"msg Post 31 513 1 0 250"}));
    sys.log.clear();

    // To another program's window a message whose lParam the system copies as a pointer goes only with
    // lParam 0; otherwise it is refused with a log line naming it, and the result says nothing was sent.
    struct Zeigerfall {
        // Kept as text because the values go into the macro line and are searched for in the log
        // message afterwards.
        const wchar_t *nachricht, *p2;
        bool gesendet;
    };
    // Any value other than 0 counts as a pointer, including -1 and a small 7. The last two rows
    // show the limits of the rule: a pointer message with lParam 0 and a message without a pointer
    // both go out.
    const Zeigerfall zeigerfaelle[] = {
        {L"12", L"12345", false},  // WM_SETTEXT
        {L"13", L"12345", false},  // WM_GETTEXT
        {L"384", L"-1", false},    // LB_ADDSTRING
        {L"328", L"7", false},     // CB_GETLBTEXT
        {L"13", L"0", true},       // WM_GETTEXT without a buffer copies nothing
        {L"14", L"12345", true},   // WM_GETTEXTLENGTH carries no pointer
    };
    for (const auto& f : zeigerfaelle) {
        // Both logs are emptied for each case because their exact sizes are compared below.
        sys.log.clear();
        host.Protokolle.clear();
        // Window 11 is in neither of the own-process fields, so it stands for a window of another
        // program.
        nachricht(Lit(L"11"), Lit(f.nachricht), Lit(L"100"), Lit(f.p2), Kw(L"Send"));
        // Exactly one of the two logs grows: a sent message reaches the platform silently, a
        // refused one leaves a log line and nothing else.
        EXPECT_EQ(sys.log.size(), f.gesendet ? 1u : 0u) << f.nachricht << L" " << f.p2;
        EXPECT_EQ(host.Protokolle.size(), f.gesendet ? 0u : 1u) << f.nachricht << L" " << f.p2;
        if (!f.gesendet) {
            EXPECT_EQ(Var(L"\u00B7E\u00B7").Wert, L"0");
            // The window's data is filled in even when the message was refused.
            EXPECT_EQ(Var(L"\u00B7E\u00B7").Fenster[FD_Klasse].Text, L"Edit");
            // An assertion, since the lines below read element 0.
            ASSERT_EQ(host.Protokolle.size(), 1u);
            EXPECT_NE(host.Protokolle[0].find(L"Fenster_Nachricht: Nachricht " + std::wstring(f.nachricht)),
                      std::wstring::npos)
                << host.Protokolle[0];
            EXPECT_NE(host.Protokolle[0].find(f.p2), std::wstring::npos) << host.Protokolle[0];
        }
    }
    sys.log.clear();
    host.Protokolle.clear();

    // The unit scales the number to milliseconds, and log holds the whole line expected from
    // Schliessen.
    struct Fall {
        std::wstring zahl, einheit, anwendung, log;
    };
    // 2 minutes become 120000 ms. A time of 0 switches waiting off, the second flag in the log.
    // 1000 hours would be 3600000000 ms and are limited to 2147483647, the largest signed 32-bit
    // value. «Ja» in the last argument sets the first flag.
    const Fall faelle[] = {
        {Lit(L"2"), Kw(L"Minuten"), Kw(L"Ja"), L"schliessen 30 1 1 120000 1000"},
        {Lit(L"0"), Kw(L"Sekunden"), Kw(L"Nein"), L"schliessen 30 0 0 0 1000"},
        {Lit(L"1500"), Kw(L"Millisekunden"), Kw(L"Nein"), L"schliessen 30 0 1 1500 1000"},
        {Lit(L"1000"), Kw(L"Stunden"), Kw(L"Nein"), L"schliessen 30 0 1 2147483647 1000"},
    };
    for (const auto& f : faelle) {
        Ausfuehren(Befehl_Fenster_Schliessen,
                   FensterBefehlZeile(L"Fenster_Schlie\u00DFen", {Lit(L"30"), f.zahl, f.einheit, f.anwendung}));
        // Calling back() on an empty vector is undefined, so an empty log has to end the test
        // first. The log is not cleared between cases, which is why only its last line is
        // compared.
        ASSERT_FALSE(sys.log.empty());
        EXPECT_EQ(sys.log.back(), f.log);
    }
}

TEST_F(Befehle, FensterAnpassenFarbeUndFoto) {
    // With all five arguments given, value, colour and option each reach the platform.
    Ausfuehren(Befehl_Fenster_Anpassen,
               FensterBefehlZeile(L"Fenster_Anpassen", {Lit(L"21"), Kw(L"Fenstergr\u00F6\u00DFe"), Lit(L"2"),
                                                        Lit(L"255"), Kw(L"Ersetzen")}));
    // Without a colour argument the platform receives 536870911, and the variable, still empty,
    // gives an empty value.
    Ausfuehren(Befehl_Fenster_Anpassen,
               FensterBefehlZeile(L"Fenster_Anpassen", {Lit(L"21"), Kw(L"H\u00F6he"), L"\u00B7X\u00B7"}));
    // For the window shape the variable is passed as a picture, not as text: the log ends in
    // "bild" and the value stays empty.
    Ausfuehren(Befehl_Fenster_Anpassen,
               FensterBefehlZeile(L"Fenster_Anpassen", {Lit(L"21"), Kw(L"Fensterform"), L"\u00B7Y\u00B7"}));
    // "Klasse" is no property that can be changed, so this line adds nothing to the log and three
    // entries are expected from four commands.
    Ausfuehren(Befehl_Fenster_Anpassen,
               FensterBefehlZeile(L"Fenster_Anpassen", {Lit(L"21"), Kw(L"Klasse"), Lit(L"x")}));
    EXPECT_EQ(
        sys.log,
        (std::vector<std::wstring>{
            L"anpassen 21 " + std::to_wstring(static_cast<int>(Anpassung::FensterGroesse)) + L" [2] [Ersetzen] 255",
            L"anpassen 21 " + std::to_wstring(static_cast<int>(Anpassung::Hoehe)) + L" [] [] 536870911",
            L"anpassen 21 " + std::to_wstring(static_cast<int>(Anpassung::Fensterform)) + L" [] [] 536870911 bild"}));
    // The fake answers with 20 + 3 + 4, so 27 shows that window and position arrived.
    Ausfuehren(Befehl_FarbePruefen,
               FensterBefehlZeile(L"FarbePr\u00FCfen", {Lit(L"20"), Lit(L"3"), Lit(L"4"), L"\u00B7E\u00B7"}));
    EXPECT_EQ(Var(L"\u00B7E\u00B7").Wert, L"27");
    // The last two numbers are width and height. The picture goes into the variable's Bild while
    // its text becomes empty.
    Ausfuehren(Befehl_BildschirmFoto, FensterBefehlZeile(L"BildschirmFoto", {Lit(L"0"), Kw(L"Ja"), Lit(L"0"), Lit(L"0"),
                                                                             Lit(L"4"), Lit(L"2"), L"\u00B7E\u00B7"}));
    const TVariable e = Var(L"\u00B7E\u00B7");
    EXPECT_EQ(e.Wert, L"");
    EXPECT_EQ(e.Bild.Breite, 4);
    EXPECT_EQ(e.Bild.Pixel.size(), 8u);
}

TEST_F(Befehle, TastaturTasteSenden) {
    // Set to a code different from the 66 in the Code argument below, so the log shows which of
    // the two was used.
    Setzen(L"\u00B7Code\u00B7", L"65");
    struct Fall {
        std::vector<std::wstring> args;
        std::vector<std::wstring> log;
    };
    // In both kinds of log line the second number is 1 for down and 0 for up, and a key line ends
    // with the extended flag. An unknown action word such as "Irgendwas" acts like down and up.
    // Too few arguments send nothing.
    const std::vector<Fall> faelle = {
        // Down and up with the lock-list reports before each event; the wait between them is 50 ms.
        {{Lit(L"A"), L"65", Kw(L"Unten + Oben"), Kw(L"Normal")},
         {L"sperrliste 65 1", L"taste 65 1 0", L"sperrliste 65 0", L"taste 65 0 0"}},
        {{Lit(L"A"), L"65", Kw(L"Irgendwas"), Kw(L"Erweitert")},
         {L"sperrliste 65 1", L"taste 65 1 1", L"sperrliste 65 0", L"taste 65 0 1"}},
        {{Lit(L"STRG"), L"163", Kw(L"Unten"), Kw(L"Normal")}, {L"sperrliste 163 1", L"taste 163 1 0"}},
        {{Lit(L"STRG"), L"163", Kw(L"Oben"), Kw(L"Normal")}, {L"sperrliste 163 0", L"taste 163 0 0"}},
        // The code of a variable named by the Taste argument wins over the Code argument.
        {{L"\u00B7Code\u00B7", L"66", Kw(L"Unten"), Kw(L"Normal")}, {L"sperrliste 65 1", L"taste 65 1 0"}},
        // A code that is no integer sends nothing.
        {{Lit(L"A"), L"x", Kw(L"Unten"), Kw(L"Normal")}, {}},
        {{Lit(L"A")}, {}},
    };
    for (const auto& f : faelle) {
        sys.log.clear();
        host.Wartezeiten.clear();
        Ausfuehren(Befehl_Tastatur_Taste_Senden, FensterBefehlZeile(L"Tastatur_Taste_Senden", f.args));
        EXPECT_EQ(sys.log, f.log) << f.args[0];
        // Four log lines mean a press and a release, the only cases where a wait between the
        // events is checked.
        if (f.log.size() == 4) {
            EXPECT_EQ(host.Waits(), (std::vector<int64_t>{50}));
        }
    }
    // The held flag of right Ctrl followed the down and up events.
    Ausfuehren(Befehl_Tastatur_Taste_Senden,
               FensterBefehlZeile(L"Tastatur_Taste_Senden", {Lit(L"S"), L"161", Kw(L"Unten"), L""}));
    // Code 161 occupies slot 1 of the six. Code 163 was pressed and released in the table above,
    // so its slot is clear again.
    EXPECT_EQ(t.GehalteneTasten, (std::array<std::uint8_t, 6>{0, 1, 0, 0, 0, 0}));
    // The release clears the same slot, leaving the whole array at zero.
    Ausfuehren(Befehl_Tastatur_Taste_Senden,
               FensterBefehlZeile(L"Tastatur_Taste_Senden", {Lit(L"S"), L"161", Kw(L"Oben"), L""}));
    EXPECT_EQ(t.GehalteneTasten, (std::array<std::uint8_t, 6>{}));
}

TEST_F(Befehle, TastaturTextUndAbfragen) {
    // The line break has to reach the platform unchanged, inside a single call.
    Setzen(L"\u00B7X\u00B7", L"Zeile 1\r\nZeile 2");
    Ausfuehren(Befehl_Tastatur_Text_Senden, FensterBefehlZeile(L"Tastatur_Text_Senden", {L"\u00B7X\u00B7", Kw(L"Ja")}));
    // The truth word is case-sensitive: "ja" does not count as «Ja», so the flag is logged as 0.
    Ausfuehren(Befehl_Tastatur_Text_Senden, FensterBefehlZeile(L"Tastatur_Text_Senden", {Lit(L"ab"), Kw(L"ja")}));
    EXPECT_EQ(sys.log, (std::vector<std::wstring>{L"tippen [Zeile 1\r\nZeile 2] 1", L"tippen [ab] 0"}));
    struct Fall {
        std::vector<std::wstring> args;
        std::wstring wert;
    };
    // The mode chooses the pair of words for the same answer: An or Aus for AnAus, Unten or Oben
    // otherwise. The third row shows that Unten and Oben also apply when the mode is left out.
    const std::vector<Fall> faelle = {
        {{Lit(L"CAPS"), L"20", L"\u00B7E\u00B7", Kw(L"AnAus")}, L"An"},
        {{Lit(L"A"), L"65", L"\u00B7E\u00B7", Kw(L"AnAus")}, L"Aus"},
        {{Lit(L"CAPS"), L"20", L"\u00B7E\u00B7"}, L"Unten"},
        {{Lit(L"A"), L"65", L"\u00B7E\u00B7", Kw(L"UntenOben")}, L"Oben"},
    };
    for (const auto& f : faelle) {
        Ausfuehren(Befehl_Tastatur_Taste_Abfragen, FensterBefehlZeile(L"Tastatur_Taste_Abfragen", f.args));
        EXPECT_EQ(Var(L"\u00B7E\u00B7").Wert, f.wert);
    }
    // The key queries above were logged as well and would otherwise stand before the two mouse
    // queries.
    sys.log.clear();
    // "Irgendeine" leads to a single query for code 1, the left button on Windows; «Rechts» asks
    // for code 2.
    Ausfuehren(Befehl_Maus_Taste_Abfragen,
               FensterBefehlZeile(L"Maus_Taste_Abfragen", {Kw(L"Irgendeine"), L"\u00B7E\u00B7"}));
    Ausfuehren(Befehl_Maus_Taste_Abfragen,
               FensterBefehlZeile(L"Maus_Taste_Abfragen", {Kw(L"Rechts"), L"\u00B7E\u00B7"}));
    EXPECT_EQ(sys.log, (std::vector<std::wstring>{L"status 1 UntenOben", L"status 2 UntenOben"}));
    // Both coordinates are written as text, replacing what the first variable held before.
    Ausfuehren(Befehl_Maus_Position_Abfragen,
               FensterBefehlZeile(L"Maus_Position_Abfragen", {L"\u00B7X\u00B7", L"\u00B7Y\u00B7"}));
    EXPECT_EQ(Var(L"\u00B7X\u00B7").Wert, L"500");
    EXPECT_EQ(Var(L"\u00B7Y\u00B7").Wert, L"400");
}

TEST_F(Befehle, MausPositionenRelUndRelativerModus) {
    // befehl serves twice, as the name in the line and to choose the body that is run.
    struct Fall {
        std::wstring befehl;
        std::vector<std::wstring> args;
        std::vector<std::wstring> log;
    };
    // The log ends with button and state: 1 is left, 3 right and 0 a plain move. "rel" works on
    // each axis separately. A window argument that is no number becomes window 0, while a
    // coordinate that is no number sends nothing at all.
    const std::vector<Fall> faelle = {
        {L"Maus_Taste_Senden",
         {Kw(L"Links"), Kw(L"Unten + Oben"), L"rel 10", L"0"},
         {L"maus 0 10 10,0 1 1", L"maus 0 10 10,0 1 0"}},
        {L"Maus_Taste_Senden", {Kw(L"Rechts"), Kw(L"Unten"), L"5", L"6", Lit(L"20")}, {L"maus 20 00 5,6 3 1"}},
        {L"Maus_Taste_Senden", {Kw(L"Rechts"), Kw(L"Unten"), L"5", L"6", Lit(L"abc")}, {L"maus 0 00 5,6 3 1"}},
        {L"Maus_Taste_Senden", {Kw(L"Rechts"), Kw(L"Unten"), L"5", L"sechs"}, {}},
        {L"Maus_Position_Setzen", {L"7", L"rel -3"}, {L"maus 0 01 7,-3 0 0"}},
        {L"Maus_Position_Setzen", {L"\u00B7X\u00B7", L"8"}, {L"maus 0 00 123,8 0 0"}},
    };
    Setzen(L"\u00B7X\u00B7", L"123");
    for (const auto& f : faelle) {
        sys.log.clear();
        // Every name other than Maus_Taste_Senden selects the position command, so a row for a
        // third command needs this line extended.
        const Befehlskoerper b =
            f.befehl == L"Maus_Taste_Senden" ? Befehl_Maus_Taste_Senden : Befehl_Maus_Position_Setzen;
        Ausfuehren(b, FensterBefehlZeile(f.befehl, f.args));
        EXPECT_EQ(sys.log, f.log) << f.args[0];
    }
    // Relative mode: the first position lands at the cursor (500, 400), later ones keep their distance.
    sys.log.clear();
    Ausfuehren(Befehl_Maus_Position_Relativieren, FensterBefehlZeile(L"Maus_Position_Relativieren", {Kw(L"An")}));
    Ausfuehren(Befehl_Maus_Position_Setzen, FensterBefehlZeile(L"Maus_Position_Setzen", {L"100", L"100"}));
    // Moving the cursor shows that the starting point is fixed by the first position and not read
    // again.
    sys.cursor = {0, 0};
    // 150 lies 50 to the right of the first x of 100, so the pointer goes to 500 + 50 = 550.
    Ausfuehren(Befehl_Maus_Position_Setzen, FensterBefehlZeile(L"Maus_Position_Setzen", {L"150", L"100"}));
    Ausfuehren(Befehl_Maus_Position_Setzen,
               FensterBefehlZeile(L"Maus_Position_Setzen", {L"rel 150", L"100"}));  // "rel " ignored
    // Switching the mode off drops the offset, and the next position is used as written.
    Ausfuehren(Befehl_Maus_Position_Relativieren, FensterBefehlZeile(L"Maus_Position_Relativieren", {Kw(L"Aus")}));
    Ausfuehren(Befehl_Maus_Position_Setzen, FensterBefehlZeile(L"Maus_Position_Setzen", {L"150", L"100"}));
    EXPECT_EQ(sys.log, (std::vector<std::wstring>{L"maus 0 00 500,400 0 0", L"maus 0 00 550,400 0 0",
                                                  L"maus 0 00 550,400 0 0", L"maus 0 00 150,100 0 0"}));
}

TEST_F(Befehle, MausScrollRad) {
    // The wheel amount goes into the high word of wParam, the corner of window 20 into lParam.
    Ausfuehren(Befehl_Maus_ScrollRad, FensterBefehlZeile(L"Maus_ScrollRad", {Lit(L"20"), Lit(L"-120")}));
    Ausfuehren(Befehl_Maus_ScrollRad, FensterBefehlZeile(L"Maus_ScrollRad", {Lit(L"99"), Lit(L"x")}));
    // -120 as a 16-bit value is 0xFF88. The shift is unsigned, so a 64-bit build gets the positive
    // 4287102976, without the sign spread into the upper half.
    const std::wstring w = std::to_wstring(static_cast<std::intptr_t>(0xFF88u << 16));
    // The y of 200 is in the high word and the x of 100 in the low word, giving 13107300.
    const std::wstring l = std::to_wstring((200 << 16) | 100);
    // 99 names no window: nothing is posted.
    EXPECT_EQ(sys.log, (std::vector<std::wstring>{L"msg Post 20 522 " + w + L" " + l + L" 0"}));
}

}  // namespace

}  // namespace tx::interpreter
