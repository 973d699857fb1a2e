// Malformed macro lines and damaged macro files: every command body and the
// loading of a macro must come through them without a crash, a sanitizer
// report, a hang or an absurd allocation, and a line that makes no sense does
// nothing dangerous.
//
// Every case runs as a real macro through the interpreter loop against the
// fake host (its clock advances by the waits asked for, nothing really
// sleeps). A macro that waits for an outside event parks its thread; the
// fixture then stops it, as the user's stop hotkey would. A macro that keeps
// running (a huge pause, a loop without end) is stopped after a budget of
// passes or fake time. What must never happen is a body that does not return.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>

#include "interpreter/ablauf_fixture.h"
#include "common/notation.h"
#include "common/textdatei.h"
#include "interpreter/fenster/fenster_geometrie.h"
#include "interpreter/kern/platform.h"
#include "support/makrozeilen.h"

namespace tx::interpreter {

using namespace tx::common;
namespace {

using tx::test::Kw;
using tx::test::Lit;
using tx::test::Var;

std::wstring ArgumenteVerbunden(const std::vector<std::wstring>& args) {
    std::wstring s;
    for (size_t i = 0; i < args.size(); ++i) s += (i ? T : L"") + args[i];
    return s;
}

// Values no command expects where it finds them.
std::vector<std::wstring> BoeseWerte() {
    return {
        L"",
        Lit(L""),
        L"\u2039",
        L"\u203A",
        Kw(L""),
        L"\u00AB",
        Kw(L"Unbekannt"),
        Var(L"nichtda"),
        L"\u00B7",
        Var(L"a"),
        Lit(L"-1"),
        Lit(L"0"),
        Lit(L"99999999999999999999"),
        Lit(L"2147483647"),
        Lit(L"-2147483648"),
        Lit(L"abc"),
        Lit(L"1,5"),
        Lit(L"-0,0001"),
        Lit(L"1e308"),
        Lit(L"\x01\x02\t\r\n\x1B"),
        Lit(L"\u00AC\u00A4\u00AC\u00A4"),
        L"\u2026",
        L"\u201E\u201C",
        L"((" + Lit(L"a") + L"))",
        L"(" + Lit(L"a"),
        Lit(L"\u201A"),
        Kw(L"leer"),
        L"\u2039\u00AB\u00B7\u203A",
        Lit(L"C:\\"),
        Lit(L"*"),
        Lit(L"-99999"),
    };
}

// Keywords and values the commands know, so that mixed lines get past their
// first checks into the deeper branches.
const wchar_t* const kGueltig[] = {
    L"\u00ABJa\u00BB",
    L"\u00ABNein\u00BB",
    L"\u00ABleer\u00BB",
    L"\u00ABSekunden\u00BB",
    L"\u00ABMinuten\u00BB",
    L"\u00ABStunden\u00BB",
    L"\u00ABAn\u00BB",
    L"\u00ABAus\u00BB",
    L"\u00ABStart\u00BB",
    L"\u00ABStopp\u00BB",
    L"\u00ABPause\u00BB",
    L"\u00ABFortsetzen\u00BB",
    L"\u00ABEnde\u00BB",
    L"\u00ABAnh\u00E4ngen\u00BB",
    L"\u00ABTabulator\u00BB",
    L"\u00ABZeilenumbruch\u00BB",
    L"\u00ABZiffern\u00BB",
    L"\u00ABBuchstaben\u00BB",
    L"\u00ABChr(13)\u00BB",
    L"\u00ABGeheZu\u00BB",
    L"\u00ABZur\u00FCck\u00BB",
    L"\u00ABSetzen\u00BB",
    L"\u00ABErstellen\u00BB",
    L"\u00ABAufrufen\u00BB",
    L"\u00ABAnzahl\u00BB",
    L"\u00ABIntervall\u00BB",
    L"\u00ABDatumZeit\u00BB",
    L"\u00ABBisVariable\u00BB",
    L"\u00ABUnten\u00BB",
    L"\u00ABOben\u00BB",
    L"\u00ABUntenOben\u00BB",
    L"\u00ABLinks\u00BB",
    L"\u00ABRechts\u00BB",
    L"\u00ABMitte\u00BB",
    L"\u00ABHoch\u00BB",
    L"\u00ABRunter\u00BB",
    L"\u00ABSeite nach unten\u00BB",
    L"\u00ABGanz oben\u00BB",
    L"\u00ABHandle\u00BB",
    L"\u00ABTitel\u00BB",
    L"\u00ABKlasse\u00BB",
    L"\u00ABIndex\u00BB",
    L"\u00ABParent\u00BB",
    L"\u00ABParentIndex\u00BB",
    L"\u00ABProzessID\u00BB",
    L"\u00ABExeName\u00BB",
    L"\u00ABStyle\u00BB",
    L"\u00ABBreite\u00BB",
    L"\u00ABH\u00F6he\u00BB",
    L"\u00ABX\u00BB",
    L"\u00ABY\u00BB",
    L"\u00ABScreen_X\u00BB",
    L"\u00ABScreen_Y\u00BB",
    L"\u00ABSichtbar\u00BB",
    L"\u00ABFensterGr\u00F6\u00DFe\u00BB",
    L"\u00ABTRANSPARENZ\u00BB",
    L"\u00ABIMMER IM VORDERGRUND\u00BB",
    L"\u00ABMITTIG ZENTRIEREN\u00BB",
    L"\u00ABFENSTERFORM\u00BB",
    L"\u00ABFenster im Vordergrund\u00BB",
    L"\u00ABFenster unter Mausposition\u00BB",
    L"\u00ABDesktop\u00BB",
    L"\u00ABPost\u00BB",
    L"\u00ABWM_COPYDATA\u00BB",
    L"\u00ABWM_KEYDOWN\u00BB",
    L"\u00ABWM_LBUTTONDOWN\u00BB",
    L"\u00ABMakroFenster\u00BB",
    L"\u00ABADDITION\u00BB",
    L"\u00ABDIVISION\u00BB",
    L"\u00ABNur Rest\u00BB",
    L"\u00ABQUADRATWURZEL\u00BB",
    L"\u00ABARCCOS\u00BB",
    L"\u00ABTAN\u00BB",
    L"\u00ABRUNDEN\u00BB",
    L"\u00ABAufsteigend\u00BB",
    L"\u00ABAbsteigend\u00BB",
    L"\u00ABDubletten l\u00F6schen\u00BB",
    L"\u00ABGross\u00BB",
    L"\u00ABKlein\u00BB",
    L"\u00ABErweiterung\u00BB",
    L"\u00ABPfad\u00BB",
    L"\u00ABAlle\u00BB",
    L"\u00ABAlles\u00BB",
    L"\u00ABKopieren\u00BB",
    L"\u00ABVerschieben\u00BB",
    L"\u00ABL\u00F6schen\u00BB",
    L"\u00ABUmbenennen\u00BB",
    L"\u00ABErsetzen\u00BB",
    L"\u00ABLaden\u00BB",
    L"\u00ABSpeichern\u00BB",
    L"\u00ABLeeren\u00BB",
    L"\u00ABBild\u00BB",
    L"\u00ABText\u00BB",
    L"\u00ABDatei\u00BB",
    L"\u00ABExistiert?\u00BB",
    L"\u00ABL\u00E4uft?\u00BB",
    L"\u00ABBeenden\u00BB",
    L"\u00ABDieses Makro\u00BB",
    L"\u00ABAlle Makros\u00BB",
    L"\u00ABZeit\u00BB",
    L"\u00ABDatum\u00BB",
    L"\u00ABTastatur\u00BB",
    L"\u00ABMaus\u00BB",
    L"\u00ABScrollRad\u00BB",
    L"\u00ABNachricht\u00BB",
    L"\u00ABGLEICH\u00BB",
    L"\u00ABUNGLEICH\u00BB",
    L"\u00ABJEDE TASTE\u00BB",
    L"\u00ABEinblenden\u00BB",
    L"\u00ABAusblenden\u00BB",
    L"\u00ABItems\u00BB",
    L"\u00ABItemIndex\u00BB",
    L"\u00ABChecked\u00BB",
    L"\u00ABKlick ausl\u00F6sen\u00BB",
    L"\u00ABAktivieren\u00BB",
    L"\u00ABStrg\u00BB",
    L"\u00ABShift\u00BB",
    L"\u00ABAlt\u00BB",
    L"\u00ABEnter\u00BB",
    L"\u00ABF1\u00BB",
    L"\u00ABLinke Maustaste\u00BB",
    L"\u2039a\u203A",
    L"\u2039"
    L"1\u203A",
    L"\u2039"
    L"5\u203A",
    L"\u2039"
    L"100\u203A",
    L"\u2039"
    L"2,5\u203A",
    L"\u00B7a\u00B7",
    L"\u00B7b\u00B7",
    L"\u2039"
    L"01.01.2000\u203A",
    L"\u2039"
    L"12:00:00\u203A",
};

// The name of every row of the dispatch table as a line spells it, with the
// first arguments that select the row where the row tests more than the name.
struct Befehl {
    std::wstring name;
    std::vector<std::wstring> vorne;
};

std::vector<Befehl> AlleBefehle() {
    std::vector<Befehl> b;
    const Befehlssatz& befehle = Befehlssatz::Programm();
    for (int i = 0; i < befehle.Laenge(); ++i) {
        const BefehlsZeile& r = befehle.Zeile(i);
        switch (r.Test) {
            case BefehlsZeile::Name:
                if (std::wstring(r.Text) != L"Abschluss") b.push_back({r.Text, {}});
                break;
            case BefehlsZeile::ZeileEnthaelt:
                b.push_back({L"WiedergabePosition", {Kw(L"GeheZu")}});
                b.push_back({L"WiedergabePosition", {Kw(L"Zur\u00FCck")}});
                break;
            case BefehlsZeile::NameBeginnt:
                if (std::wstring(r.Text) == L"Web_") {
                    for (const wchar_t* w :
                         {L"Web_", L"Web_Unbekannt", L"Web_Element_Anpassen", L"Web_WarteBisGeladen"})
                        b.push_back({w, {}});
                } else {
                    b.push_back({r.Text, {Kw(L"Erstellen")}});
                    b.push_back({r.Text, {Kw(L"Aufrufen")}});
                    b.push_back({r.Text, {}});
                }
                break;
            default:  // the "end" rows are reached by the block structures below
                break;
        }
    }
    return b;
}

// A platform on which every handle but 0 is a live window (or, when Einziges is
// set, only that one), so that the window, mouse and keyboard commands run
// their whole way; it notes the largest request it was handed and the windows
// messages were sent to.
class JedesFensterLebt : public FakeHost {
public:
    std::atomic<int64_t> GroessteFlaeche{0};
    std::atomic<int64_t> GroessteKoordinate{0};
    std::atomic<int64_t> Eingaben{0};
    std::atomic<int64_t> Getippt{0};

    std::optional<std::intptr_t> Einziges;
    std::mutex ZieleSperre;
    std::vector<FensterHandle> Ziele;

    bool IstFenster(std::intptr_t f) override { return Einziges ? f == *Einziges : f != 0; }
    std::intptr_t NachrichtSenden(const std::wstring&, FensterHandle f, std::uint32_t, std::intptr_t, std::intptr_t,
                                  std::uint32_t) override {
        std::lock_guard<std::mutex> l(ZieleSperre);
        Ziele.push_back(f);
        return 0;
    }
    FensterHandle StandardFenster(FensterTyp, FensterHandle) override { return 4711; }
    bool AussenRechteck(FensterHandle f, Rechteck& r) override {
        if (f == 0) return false;
        r = {10, 20, 110, 220};
        return true;
    }
    Punkt CursorPosition() override { return {50, 60}; }
    std::int32_t PixelFarbe(FensterHandle, std::int32_t x, std::int32_t y) override {
        Hoechstens(GroessteKoordinate, std::max(std::abs(int64_t{x}), std::abs(int64_t{y})));
        return 0x123456;
    }
    void BildErfassen(FensterHandle, bool, std::int32_t x, std::int32_t y, std::int32_t breite, std::int32_t hoehe,
                      Pixelbild& bild) override {
        Hoechstens(GroessteKoordinate, std::max(std::abs(int64_t{x}), std::abs(int64_t{y})));
        Hoechstens(GroessteFlaeche, std::abs(int64_t{breite} * hoehe));
        bild.Leeren();
    }
    static void Hoechstens(std::atomic<int64_t>& max, int64_t wert) {
        int64_t alt = max.load();
        while (wert > alt && !max.compare_exchange_weak(alt, wert)) {
        }
    }
    // What any screen can have: sides of 32767 pixels, positions within 2^24.
    void GrenzenPruefen() {
        EXPECT_LE(GroessteFlaeche.load(), int64_t{1} << 28) << "a capture of an absurd size was asked for";
        EXPECT_LT(GroessteKoordinate.load(), int64_t{1} << 24) << "a position off every screen was handed on";
    }
    void EingabeSenden(FensterHandle, bool, bool, bool, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                       bool) override {
        ++Eingaben;
    }
    void TextTippen(const std::wstring& text, bool, std::array<std::uint8_t, 6>*,
                    const std::function<bool()>&) override {
        Getippt += static_cast<int64_t>(text.size());
    }
};

// At most this many passes of the loop, or this much time on the fake clock,
// before the fixture stops a macro that keeps running.
constexpr int kDurchlaeufe = 500;
constexpr int64_t kFakeZeitMs = 6LL * 3600 * 1000;
// A macro still running after this much real time is stopped, as the user
// would stop it; one that has not ended this long after the stop hangs.
constexpr auto kStoppNach = std::chrono::milliseconds(250);
constexpr auto kHaengt = std::chrono::seconds(5);

class Robustheit : public LaufMit<JedesFensterLebt> {
protected:
    std::mutex zm;
    std::vector<int> zeilen;

    std::filesystem::path ordner, vorher;
    std::atomic<TMakroThread*> aktiv{nullptr};
    std::atomic<int> durchlaeufe{0};
    std::atomic<int> ausgefuehrt{0};
    int budget = kDurchlaeufe;
    std::chrono::milliseconds stoppNach = kStoppNach;
    std::atomic<size_t> groessterStapel{0};

    void SetUp() override {
        LaufMit::SetUp();
        // Commands that write files write them into a folder of their own.
        vorher = std::filesystem::current_path();
        ordner = std::filesystem::temp_directory_path() /
                 ("tx_robustheit_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(ordner);
        std::filesystem::current_path(ordner);
        host.BeimStart = [this](TMakroThread& t) {
            aktiv = &t;
            t.Verteiler = [this](TMakroThread& th, int z, Befehlskoerper koerper) {
                if (durchlaeufe++ == 0) {
                    th.VariableSetzen(WertVariable(Var(L"a"), L"2147483647"));
                    th.VariableSetzen(WertVariable(Var(L"b"), L"ab\r\ncd\r\n\r\nef"));
                }
                if (durchlaeufe > budget) th.Beenden();
                if (koerper != Befehl_Abschluss) {
                    ++ausgefuehrt;
                    std::lock_guard<std::mutex> l(zm);
                    zeilen.push_back(z);
                }
                koerper(th, std::wstring(th.Quelltext[static_cast<size_t>(z)]));
                size_t stapel = th.PositionsStapel.size();
                for (const TWiedergabeBlock& b : th.Bloecke) stapel = std::max(stapel, b.Ruecksprung.size());
                if (stapel > groessterStapel) groessterStapel = stapel;
            };
        };
        const auto budget = [this] {
            if (host.Jetzt.load() > kFakeZeitMs)
                if (TMakroThread* t = aktiv.load()) t->Beenden();
        };
        host.BeiWarten = [budget](int64_t) { budget(); };
        host.BeiLeerlauf = budget;
    }

    void TearDown() override {
        LaufMit::TearDown();
        std::filesystem::current_path(vorher);
        std::error_code e;
        std::filesystem::remove_all(ordner, e);
    }

    // Runs one macro to its end, noting the lines (of `quelle`, from `erste` on)
    // whose bodies were called; false when it hung.
    bool Ausfuehren(const std::vector<std::wstring>& quelle, size_t erste, std::set<size_t>& gelaufen) {
        durchlaeufe = 0;
        host.Jetzt = 0;
        {
            std::lock_guard<std::mutex> l(host.M);
            host.Wartezeiten.clear();
            host.Hinweise.clear();
        }
        {
            std::lock_guard<std::mutex> l(zm);
            zeilen.clear();
        }
        Prg().Wiedergabe.Makros.clear();
        const std::vector<std::wstring> teil(quelle.begin() + static_cast<std::ptrdiff_t>(erste), quelle.end());
        const int slot = Starten(Makrodatei(teil, {L"[Variablen<]", Var(L"a"), Var(L"b"), L"[>Variablen]"}));
        if (slot < 0) return true;  // not started: nothing ran
        TMakroDaten* d = Prg().Wiedergabe.Slot(slot);
        const auto start = std::chrono::steady_clock::now();
        auto bis = start + stoppNach + kHaengt;
        bool fertig = true;
        bool gestoppt = false;
        while (d->StatusLesen() != 2) {
            bool geparkt;
            {
                LeseSperre s(d->SyncAngehalten);
                geparkt = d->Thread->Angehalten != 0;
            }
            // Waiting for an event that will never come: the user stops it.
            if ((geparkt || std::chrono::steady_clock::now() > start + stoppNach) && !gestoppt) {
                d->Thread->Beenden();
                gestoppt = true;
                bis = std::chrono::steady_clock::now() + kHaengt;
            }
            if (std::chrono::steady_clock::now() > bis) {
                d->Thread->Beenden();
                fertig = false;
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        d->Thread->Verbinden();
        aktiv = nullptr;
        std::lock_guard<std::mutex> l(zm);
        for (int z : zeilen) gelaufen.insert(erste + static_cast<size_t>(z));
        return fertig;
    }

    // Runs the lines as one macro; when a line stops the macro (a wait that
    // had to be stopped, a jump away, an end of the macro), the next macro
    // begins at the first line not yet run, until every line has had its turn.
    void Pruefen(const std::vector<std::wstring>& quelle) {
        std::set<size_t> versucht;
        size_t erste = 0;
        while (erste < quelle.size()) {
            versucht.insert(erste);
            if (!Ausfuehren(quelle, erste, versucht)) {
                const std::wstring z = quelle[erste].substr(0, 200);
                ADD_FAILURE() << "a macro from this line on hangs: " << std::string(z.begin(), z.end());
            }
            while (erste < quelle.size() && versucht.count(erste)) ++erste;
        }
    }
};

std::wstring ZeileVon(const Befehl& b, const std::vector<std::wstring>& args) {
    std::vector<std::wstring> alle = b.vorne;
    alle.insert(alle.end(), args.begin(), args.end());
    return Z(b.name + L"(" + ArgumenteVerbunden(alle) + L")");
}

// Lines that are damaged as a whole rather than in one argument.
std::vector<std::wstring> KaputteZeilen(const Befehl& b) {
    const std::wstring n = b.name + L"(" + ArgumenteVerbunden(b.vorne);
    const std::wstring mitTrenner = b.vorne.empty() ? n : n + T;
    return {
        Z(n + L")"),
        Z(n),
        Z(mitTrenner + L"\u2039unterminiert"),
        Z(mitTrenner + L"\u2039a" + T + L"b)"),
        Z(mitTrenner + L"\u00ABa" + T + L"b)"),
        Z(mitTrenner + L"\u2039a\u203A"),
        Z(mitTrenner + T + T + T + L")"),
        Z(mitTrenner + L"((((\u2039a\u203A" + T + L"(\u2039b\u203A)))"),
        Z(n + L")))))"),
        Z(n + L"\u0081)\u009D\u007F"),
        L"[0000000000]" + b.name + L"(\u2039a\u203A)",
        L"[9999999999]  " + n + L")",
        L"[-000000001]  " + n + L")",
        L"[abcdefghij]  " + n + L")",
        L"[00000",
        // Texts far longer than any line a user writes.
        Z(mitTrenner + Lit(std::wstring(100000, L'x')) + L")"),
        Z(mitTrenner + L"\u2039" + std::wstring(10000, L'\u00AB') + L")"),
        Z(n + std::wstring(5000, L'(') + L")"),
        Z(n + std::wstring(5000, L'\u201A') + L")"),
    };
}

std::string Schmal(const std::wstring& w) { return std::string(w.begin(), w.end()); }

// Every command with every bad value in all its places, one, a few and many
// of them; with damaged lines; and with a fixed-seed mix of bad values and
// keywords the commands know.
TEST_F(Robustheit, EveryCommandSurvivesMalformedLines) {
#ifdef _WIN32
    GTEST_SKIP() << "the file and process routines act on the real system in the Windows build";
#endif
    const std::vector<std::wstring> boese = BoeseWerte();
    std::mt19937 zufall(20261212);
    for (const Befehl& b : AlleBefehle()) {
        SCOPED_TRACE(Schmal(b.name));
        std::vector<std::wstring> quelle = KaputteZeilen(b);
        quelle.push_back(ZeileVon(b, {}));
        for (const std::wstring& w : boese)
            for (size_t n : {1u, 12u}) {
                quelle.push_back(ZeileVon(b, std::vector<std::wstring>(n, w)));
            }
        for (int i = 0; i < 16; ++i) {
            std::vector<std::wstring> args(zufall() % 13);
            for (std::wstring& a : args) {
                if (zufall() % 3 == 0)
                    a = boese[zufall() % boese.size()];
                else
                    a = kGueltig[zufall() % std::size(kGueltig)];
            }
            quelle.push_back(ZeileVon(b, args));
        }
        for (size_t i = 0; i < quelle.size(); i += 16)
            Pruefen(std::vector<std::wstring>(
                quelle.begin() + static_cast<std::ptrdiff_t>(i),
                quelle.begin() + static_cast<std::ptrdiff_t>(std::min(i + 16, quelle.size()))));
    }
    EXPECT_GT(ausgefuehrt.load(), 0);
    host.GrenzenPruefen();
}

// Well-formed lines of the commands whose numbers reach windows, input, files
// and loops; each argument in turn is replaced by a bad number or value.
struct Vorlage {
    const wchar_t* name;
    std::vector<std::wstring> args;
    std::vector<std::wstring> danach;  // lines that follow (a block for a loop)
};

std::vector<Vorlage> Vorlagen() {
    const std::wstring H = Lit(L"4711");
    const std::wstring A = Var(L"a"), B = Var(L"b");
    const std::wstring Begin = L"[0000000000]  begin", End = L"[0000000000]  end";
    const std::wstring Rumpf = Z(L"Var_Zuweisen(" + Var(L"b") + T + Lit(L"x") + L")");
    return {
        {L"Fenster_Scrollen", {H, Kw(L"Seite nach unten"), Lit(L"3")}},
        {L"Fenster_Anpassen", {H, Kw(L"Breite"), Lit(L"100"), Lit(L"0"), Kw(L"leer")}},
        {L"Fenster_Anpassen", {H, Kw(L"X"), Lit(L"100"), Lit(L"0"), Kw(L"Ganz links")}},
        {L"Fenster_Anpassen", {H, Kw(L"TRANSPARENZ"), Lit(L"50"), Lit(L"0"), Kw(L"leer")}},
        {L"Fenster_Anpassen", {H, Kw(L"TRANSP. FARBE"), Lit(L"50"), Lit(L"255"), Kw(L"leer")}},
        {L"Fenster_Anpassen", {H, Kw(L"MITTIG ZENTRIEREN"), Lit(L"0"), Lit(L"0"), Kw(L"leer")}},
        {L"Fenster_Anpassen", {H, Kw(L"FENSTERFORM"), A, Lit(L"0"), Kw(L"leer")}},
        {L"Fenster_Nachricht",
         {H, Kw(L"WM_KEYDOWN"), Lit(L"65"), Lit(L"0"), Lit(L"0"), Lit(L"0"), Lit(L"0"), Lit(L"0"), Kw(L"Post"),
          Lit(L"10"), A}},
        {L"Fenster_Nachricht",
         {H, Kw(L"WM_COPYDATA"), Lit(L"65"), Lit(L"0"), Lit(L"0"), Lit(L"0"), Lit(L"0"), Lit(L"0"), Kw(L"Senden"),
          Lit(L"10"), A}},
        {L"Fenster_Schlie\u00DFen", {H, Lit(L"5"), Kw(L"Sekunden"), Kw(L"Nein")}},
        {L"Fenster_Abfragen", {H, A}},
        {L"Fenster_Suchen_Standard", {Kw(L"Parent"), A, B}},
        {L"FarbePr\u00FCfen", {H, Lit(L"5"), Lit(L"5"), A}},
        {L"BildschirmFoto", {H, Kw(L"Ja"), Lit(L"0"), Lit(L"0"), Lit(L"10"), Lit(L"10"), A}},
        {L"Maus_Taste_Senden", {Kw(L"Links"), Kw(L"Unten"), Lit(L"10"), Lit(L"10"), H}},
        {L"Maus_Taste_Senden", {Kw(L"Links"), Kw(L"UntenOben"), Lit(L"rel 10"), Lit(L"rel -10")}},
        {L"Maus_Position_Setzen", {Lit(L"10"), Lit(L"10"), H}},
        {L"Maus_ScrollRad", {H, Lit(L"120")}},
        {L"Tastatur_Taste_Senden", {Lit(L"A"), Lit(L"65"), Kw(L"UntenOben"), Kw(L"Nein")}},
        {L"Tastatur_Text_Senden", {Lit(L"abc"), Kw(L"Ja")}},
        {L"Tastatur_Taste_Abfragen", {Lit(L"A"), Lit(L"65"), A, Kw(L"UntenOben")}},
        {L"Pause_Intervall", {Lit(L"5"), Kw(L"Sekunden")}},
        {L"Pause_DatumZeit", {Lit(L"01.01.2000"), Lit(L"12:00:00")}},
        {L"Strings_Kopieren", {B, Lit(L"1"), Lit(L"2"), Kw(L"Ende"), Kw(L"Ende"), Lit(L"0"), Kw(L"leer"), A}},
        {L"Strings_L\u00F6schen", {B, Lit(L"1"), Lit(L"2"), Lit(L"2"), Lit(L"1"), Lit(L"3"), Kw(L"leer"), A}},
        {L"Strings_Einf\u00FCgen", {B, Lit(L"X"), Lit(L"2"), A}},
        {L"Strings_Suchen", {B, Lit(L"c"), Lit(L"1"), Kw(L"Nein"), Kw(L"Nein"), Kw(L"Ja"), A}},
        {L"Strings_Trimmen", {B, Lit(L"a"), Lit(L"1"), Lit(L"f"), Kw(L"Alle"), Kw(L"Ja"), A}},
        {L"Strings_Ersetzen", {B, Kw(L"Zeilenumbruch"), Lit(L";"), Kw(L"Nein"), Kw(L"Nein"), A}},
        {L"Zahlen_Rechnen", {Kw(L"Division"), Lit(L"7"), Kw(L"leer"), Lit(L"2"), Kw(L"Nur Rest"), A}},
        {L"Zahlen_Rechnen", {Kw(L"Quadratwurzel"), Lit(L"7"), Kw(L"leer"), Lit(L"2"), Kw(L"Runden"), A}},
        {L"Zahlen_Rechnen", {Kw(L"Multiplikation"), Lit(L"7"), Kw(L"leer"), Lit(L"2"), Kw(L"leer"), A}},
        {L"Datei_\u00D6ffnen", {Lit(L"x.exe"), Kw(L"Ja"), Lit(L"5"), Kw(L"Sekunden"), Kw(L"leer")}},
        {L"Var_Datei", {Kw(L"Speichern"), A, Kw(L"Alles"), Lit(L"datei.txt")}},
        {L"Var_Datei", {Kw(L"Laden"), A, Kw(L"Alles"), Lit(L"datei.txt")}},
        {L"Infos_Makro", {Kw(L"Zeit"), A}},
        {L"Makro_Nachricht", {Kw(L"Post"), H, Lit(L"1024"), Lit(L"1"), Lit(L"2"), Lit(L"10"), A}},
        {L"Wiederholungen", {Kw(L"Anzahl"), Lit(L"3"), Kw(L"leer")}, {Begin, Rumpf, End}},
        {L"Wiederholungen", {Kw(L"Intervall"), Lit(L"2"), Kw(L"Sekunden")}, {Begin, Rumpf, End}},
        {L"Wiederholungen", {Kw(L"BisVariable"), A, B}, {Begin, Rumpf, End}},
        {L"WiedergabeBlock\u0081",
         {Kw(L"Erstellen"), Lit(L"B"), Kw(L"leer")},
         {Begin, Rumpf, End, Z(L"WiedergabeBlock(" + Kw(L"GeheZu") + T + Lit(L"B") + L")")}},
    };
}

std::vector<std::wstring> Zahlwerte() {
    return {Lit(L"-1"),
            Lit(L"0"),
            Lit(L"99999999999999999999"),
            Lit(L"2147483647"),
            Lit(L"-2147483648"),
            Lit(L"abc"),
            Lit(L"1,5"),
            Lit(L""),
            Var(L"nichtda"),
            Var(L"a"),
            Lit(L"65536"),
            L"\u2039",
            Lit(L"rel 2147483647"),
            Lit(L"rel -2147483648")};
}

TEST_F(Robustheit, BadNumbersInWellFormedLinesDoNothingHarmful) {
#ifdef _WIN32
    GTEST_SKIP() << "the file and process routines act on the real system in the Windows build";
#endif
    for (const Vorlage& v : Vorlagen()) {
        SCOPED_TRACE(Schmal(v.name));
        std::vector<std::vector<std::wstring>> laeufe;
        for (size_t stelle = 0; stelle < v.args.size(); ++stelle)
            for (const std::wstring& w : Zahlwerte()) {
                std::vector<std::wstring> args = v.args;
                args[stelle] = w;
                std::vector<std::wstring> quelle{Z(std::wstring(v.name) + L"(" + ArgumenteVerbunden(args) + L")")};
                quelle.insert(quelle.end(), v.danach.begin(), v.danach.end());
                laeufe.push_back(quelle);
            }
        if (v.danach.empty()) {
            // Independent lines: run them together.
            std::vector<std::wstring> alle;
            for (const auto& q : laeufe) alle.push_back(q.front());
            for (size_t i = 0; i < alle.size(); i += 16)
                Pruefen(std::vector<std::wstring>(
                    alle.begin() + static_cast<std::ptrdiff_t>(i),
                    alle.begin() + static_cast<std::ptrdiff_t>(std::min(i + 16, alle.size()))));
        } else {
            for (const auto& q : laeufe) Pruefen(q);
        }
    }
    host.GrenzenPruefen();
}

// The target of a move far off the screen: it stays far off instead of
// wrapping around to the other side.
TEST(FensterGeometrie, MoveTargetsBeyondThe32BitRangeAreHeldAtItsEnds) {
    const Rechteck bezug{100, 200, 300, 400};
    EXPECT_EQ(VerschiebeZiel(2147483647, -2147483647 - 1, bezug, false, {}),
              (Punkt{2147483647, -2147483647 - 1 + 200}));
    EXPECT_EQ(VerschiebeZiel(-2147483647 - 1, 2147483647, bezug, true, {-50, 60}),
              (Punkt{-2147483647 - 1 + 150, 2147483647}));
    EXPECT_EQ(VerschiebeZiel(5, 6, bezug, true, {10, 20}), (Punkt{95, 186}));
}

// Messages go only to windows: handle 0 would post into the interpreter
// thread's own queue and 0xFFFF reach every window of the desktop.
TEST_F(Robustheit, MessagesToHandlesThatNameNoWindowAreNotSent) {
    host.Einziges = 4711;
    std::vector<std::wstring> quelle;
    for (const wchar_t* h : {L"0", L"65535", L"-1", L"4712", L"4711"}) {
        quelle.push_back(Z(L"Maus_ScrollRad(" + Lit(h) + T + Lit(L"120") + L")"));
        quelle.push_back(Z(L"Fenster_Scrollen(" + Lit(h) + T + Kw(L"Seite nach unten") + T + Lit(L"3") + L")"));
        quelle.push_back(Z(L"Fenster_Nachricht(" +
                           ArgumenteVerbunden({Lit(h), Kw(L"WM_KEYDOWN"), Lit(L"65"), Lit(L"0"), Lit(L"0"), Lit(L"0"),
                                               Lit(L"0"), Lit(L"0"), Kw(L"Post"), Lit(L"10"), Var(L"a")}) +
                           L")"));
    }
    Pruefen(quelle);
    std::lock_guard<std::mutex> l(host.ZieleSperre);
    EXPECT_EQ(host.Ziele, std::vector<FensterHandle>(5, 4711)) << "one wheel, three scrolls and one key, all to 4711";
}

// A jump used as a plain loop never returns: its return lines must not pile
// up for as long as the macro runs.
TEST_F(Robustheit, JumpsThatNeverReturnKeepTheirReturnStackBounded) {
    budget = 20000;
    stoppNach = std::chrono::seconds(20);
    const std::vector<std::vector<std::wstring>> makros = {
        {Z(L"WiedergabePosition(" + Kw(L"Setzen") + T + Lit(L"P") + L")"),
         Z(L"WiedergabePosition(" + Kw(L"GeheZu") + T + Lit(L"P") + L")")},
        {Z(L"WiedergabeBlock\u0081(" + Kw(L"Erstellen") + T + Lit(L"B") + T + Kw(L"leer") + L")"),
         L"[0000000000]  begin", Z(L"WiedergabeBlock(" + Kw(L"GeheZu") + T + Lit(L"B") + L")"), L"[0000000000]  end",
         Z(L"WiedergabeBlock(" + Kw(L"GeheZu") + T + Lit(L"B") + L")")},
    };
    for (const auto& m : makros) {
        groessterStapel = 0;
        std::set<size_t> gelaufen;
        EXPECT_TRUE(Ausfuehren(m, 0, gelaufen));
        EXPECT_GT(groessterStapel.load(), 15000u) << "the loop ran long enough to fill the stack";
        EXPECT_LE(groessterStapel.load(), 16384u);
    }
}

// --- damaged macro files ---

// A macro file with every section the player reads, as the editor writes it.
std::wstring VollstaendigeDatei() {
    return L"[Version<]1.34\r\n[Texte<]\r\n[Text<1]\r\nGruss\r\nHallo\r\n\r\nWelt\r\n[1>Text]\r\n[>Texte]\r\n"
           L"[Variablen<]\r\n\u00B7a\u00B7\r\n\u00B7b\u00B7\r\n[>Variablen]\r\n"
           L"[Meldungen<]\r\n[Meldung<]\r\n\"M\"\r\nText\r\n[>Meldung]\r\n[>Meldungen]\r\n"
           L"[HaltePunkte<]\r\n,0,\r\n[>HaltePunkte]\r\n[QuellCode<]\r\n"
           L"[0000000000]  Var_Zuweisen(\u00B7a\u00B7\u201A \u2039x\u203A)\r\n"
           L"[0000000000]  Wiederholungen(\u00ABAnzahl\u00BB\u201A \u20392\u203A\u201A \u00ABleer\u00BB)\r\n"
           L"[0000000000]  begin\r\n[0000000100]  Strings_Trimmen(\u00B7a\u00B7\u201A \u00ABleer\u00BB)\r\n"
           L"[0000000000]  end\r\n[>QuellCode]\r\n[Codefolding<]\r\n1,\r\n[>Codefolding]\r\n";
}

class DefekteDatei : public Robustheit {
protected:
    // Loads the text as the thread loads its macro file.
    void Laden(const std::wstring& text) {
        TMakroDaten daten;
        TMakroThread t{daten};
        host.Makrodateien[L"d.kx2"] = {text};
        t.Datei = L"d.kx2";
        t.Seam = &host;
        t.Laden();
        ASSERT_EQ(t.LadeFehler, 0);
        ASSERT_FALSE(t.Quelltext.empty());
        EXPECT_EQ(t.Quelltext[t.Quelltext.size() - 1], L"Abschluss");
    }

    // Plays the file as a macro to its end.
    void Abspielen(const std::wstring& text) {
        host.Makrodateien[L"C:\\Makros\\a.kx2"] = {text};
        Prg().Wiedergabe.Makros.clear();
        durchlaeufe = 0;
        host.Jetzt = 0;
        const int slot = MakroStarten(L"C:\\Makros\\a.kx2", L"", false, false, L"");
        if (slot < 0) return;
        TMakroDaten* d = Prg().Wiedergabe.Slot(slot);
        const auto bis = std::chrono::steady_clock::now() + kStoppNach;
        while (d->StatusLesen() != 2 && std::chrono::steady_clock::now() < bis)
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        d->Thread->Beenden();
        const auto ende = std::chrono::steady_clock::now() + kHaengt;
        while (d->StatusLesen() != 2 && std::chrono::steady_clock::now() < ende)
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        EXPECT_EQ(d->StatusLesen(), 2) << "the macro did not end after its stop";
        d->Thread->Verbinden();
        aktiv = nullptr;
    }
};

TEST_F(DefekteDatei, EveryTruncationLoadsAndPlays) {
    const std::wstring datei = VollstaendigeDatei();
    for (size_t n = 0; n <= datei.size(); ++n) {
        SCOPED_TRACE(n);
        Laden(datei.substr(0, n));
    }
    // Played: cut within the source section, after it, and inside the message section.
    for (size_t n : {datei.size() / 4, datei.size() / 2, datei.size() * 3 / 4, datei.size() - 30})
        Abspielen(datei.substr(0, n));
}

TEST_F(DefekteDatei, BinaryAndWronglyEncodedBytesLoadAndPlay) {
    std::mt19937 zufall(1212);
    std::vector<std::string> dateien = {
        "",
        "\xEF\xBB\xBF",
        "\xFF\xFE",
        "\xFE\xFF",
        "\xFF\xFE\x41",
        "\xFE\xFF\x00",
        "\xEF\xBB\xBF\xC3",
        "\xEF\xBB\xBF\xF4\x90\x80\x80\xED\xA0\x80\xE2\x82",
        std::string("\0\0\0\r\n\0[QuellCode<]\0", 18),
        "\xFF\xFE[\0Q\0u\0e\0l\0l\0C\0o\0d\0e\0<\0]\0\r\0\n\0",
    };
    const std::string ansi =
        "[QuellCode<]\r\n[0000000000]  Var_Zuweisen(\xB7"
        "a\xB7\x82 \x8B"
        "x\x9B)\r\n";
    for (int i = 0; i < 48; ++i) {
        std::string b(zufall() % 3000, '\0');
        for (char& c : b) c = static_cast<char>(zufall());
        // Half of them carry a source section header and a command in front of the noise.
        if (i % 2) b = ansi + b;
        if (i % 8 == 1) b = "\xFF\xFE" + b;
        if (i % 8 == 3) b = "\xEF\xBB\xBF" + b;
        dateien.push_back(b);
    }
    for (size_t i = 0; i < dateien.size(); ++i) {
        SCOPED_TRACE(i);
        const std::wstring text = TextDekodieren(dateien[i]);
        Laden(text);
        if (i % 4 == 0) Abspielen(text);
    }
    EXPECT_EQ(TextDekodieren("\xEF\xBB\xBF"), L"") << "a file of nothing but its byte-order mark is empty";
    EXPECT_EQ(TextDekodieren("\xFF\xFE"), L"");
    EXPECT_EQ(TextDekodieren("\xFF\xFE\x41"), L"") << "an odd last byte of UTF-16 is no character";
}

TEST_F(DefekteDatei, HugeLinesMixedLineEndsAndUnbalancedSections) {
    const std::wstring Q = L"[QuellCode<]\r\n";
    const std::wstring Zuw = L"[0000000000]  Var_Zuweisen(\u00B7a\u00B7\u201A \u2039x\u203A)";
    const std::wstring faelle[] = {
        // a source line of a million characters, and one without any line end
        Q + L"[0000000000]  Strings_Trimmen(\u2039" + std::wstring(1000000, L'x') + L"\u203A)\r\n",
        Q + std::wstring(1000000, L'\u2039'),
        // line ends of every kind in one file
        L"[QuellCode<]\r" + Zuw + L"\n" + Zuw + L"\r\n\r\n\n\r" + Zuw + L"\r\r\n\n",
        // sections that never close, close before they open, or open twice
        L"[Texte<]\r\n[Text<1\r\nName\r\nInhalt\r\n" + Q + Zuw,
        L"[Texte<]\r\n[Text<99999999999999999999]\r\nName\r\n[Text<-5]\r\n[Text<]\r\n[>Text]\r\n[>Texte]\r\n" + Q + Zuw,
        L"[>QuellCode]\r\n" + Q + Zuw + L"\r\n" + Q + Zuw + L"\r\n[>QuellCode]\r\n[>QuellCode]",
        L"[Variablen<]\r\n\u00B7a\u00B7\r\n" + Q + Zuw,
        L"[Meldungen<]\r\n[Meldung<]\r\n[Meldung<]\r\n[Meldung<]\r\n" + Q + Zuw,
        Q + Zuw + L"\r\n[HaltePunkte<]",
        L"[HaltePunkte<]\r\n,,,-1,99999999999999999999,0\r\n" + Q + Zuw,
        // a control-flow structure torn apart
        Q + L"[0000000000]  end\r\n[0000000000]  begin\r\n[0000000000]  Wiederholungen(\u00ABAnzahl\u00BB\u201A "
            L"\u20392\u203A)\r\n"
            L"[0000000000]  WiedergabeBlock(\u00ABGeheZu\u00BB\u201A \u2039B\u203A)\r\n[0000000000]  "
            L"begin\r\n[0000000000]  begin",
        Q + L"[0000000000]  WiedergabeBlock\u0081(\u00ABErstellen\u00BB\u201A \u2039B\u203A\u201A \u00ABleer\u00BB)\r\n"
            L"[0000000000]  end\r\n[0000000000]  end\r\n[0000000000]  WiedergabeBlock(\u00ABGeheZu\u00BB\u201A "
            L"\u2039B\u203A)",
    };
    for (const std::wstring& f : faelle) {
        SCOPED_TRACE(Schmal(f.substr(0, 60)));
        Laden(f);
        Abspielen(f);
    }

    // The line ends split as written: CR, LF and CR LF each end one line, LF CR two.
    TMakroDaten daten;
    TMakroThread t{daten};
    host.Makrodateien[L"e.kx2"] = {faelle[2]};
    t.Datei = L"e.kx2";
    t.Seam = &host;
    t.Laden();
    EXPECT_EQ(t.Quelltext.Zeilen(),
              (std::vector<std::wstring>{Zuw, Zuw, L"", L"", L"", Zuw, L"", L"", L"", L"Abschluss"}));
}
}  // namespace
}  // namespace tx::interpreter
