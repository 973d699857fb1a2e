// Lines built by the panels, run by the real interpreter under the Windows platform: files,
// the clipboard, system facts, a waited-for program with a time-out, the dialog program's file
// search and the example add-on.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "common/datumzeit.h"
#include "common/textdatei.h"
#include "interpreter/kern/prg.h"
#include "interpreter/win/makro_umgebung_win.h"
#include "panels/addons/panel_addon.h"
#include "panels/dateien/panel_datei.h"
#include "panels/variablen/panel_variablen.h"
#include "support/makrozeilen.h"
#include "support/testbin.h"
#include "../befehls_host.h"

namespace tx::panels {

namespace {

using test::Kw;
using test::Var;
namespace fs = std::filesystem;

const std::wstring A = Var(L"a"), B = Var(L"b");
// Starten appends this line to each macro. Its five minutes outlast the longest wait here, 20
// seconds, so the macro is still running while a test polls its variables.
const std::wstring kWarten = L"[0000000000]  Pause_Intervall(\u20395\u203A\u201A \u00ABMinuten\u00BB)";

// Joins panels and interpreter without a window: Gebaut turns control values into a command line,
// Starten writes the lines to a file and runs them, and the test pumps messages until Wert shows
// the expected result or the time is up.
class PanelLauf : public interpreter::MakroUmgebung {
protected:
    // Ends with a backslash, so file names are appended directly.
    std::wstring ordner;
    // Used for building the lines; the running macro has its variables from Starten.
    BefehlsHost panelHost;

    void SetUp() override {
        ordner = test::TempDir(L"panel_lauf") + L"\\";
        const std::wstring bin = test::BinDir() + L"\\";
        fs::create_directories(fs::path(ordner + L"Addons"));
        // The dialog program and the add-on are put in place before the environment is built on
        // this folder. copy_file throws when a source is missing, which ends SetUp here.
        fs::copy_file(fs::path(bin + L"KXDialog.exe"), fs::path(ordner + L"KXDialog.exe"));
        fs::copy_file(fs::path(bin + L"Addons\\Textwerkzeug.exe"), fs::path(ordner + L"Addons\\Textwerkzeug.exe"));
        UmgebungAufbauen(ordner);
        // The same two names that Starten declares in the macro, so a line built with them refers
        // to variables that exist at run time.
        panelHost.VariablenListe = {A, B};
    }
    void TearDown() override {
        LaufendeMakrosStoppen();
        UmgebungAbbauen();
        // The condition is never true, so this pumps for the full 300 ms and lets messages still
        // under way arrive before the folder goes.
        Pumpen([] { return false; }, 300);
        std::error_code f;
        // With the error code a file that is still held does not throw; the folder may then stay
        // behind.
        fs::remove_all(ordner, f);
    }

    std::wstring Gebaut(const PanelBeschreibung& b, const std::map<std::wstring, std::wstring>& werte) {
        // Starts from the panel's initial state, so `werte` names just what differs from it. A
        // radio button that is on at the start has to be switched off explicitly, as the clipboard
        // test does with rbtnSpeichern. The map hands the values over sorted by control name, not
        // in the order written.
        PanelState st = Anfangszustand(b);
        for (const auto& [n, w] : werte) st.Setzen(n, w);
        const BauErgebnis e = BefehlErstellen(b, st, BauKontext{panelHost, true});
        // EXPECT and not ASSERT, because a fatal check returns without a value and this method
        // returns a string.
        EXPECT_TRUE(e.Ok);
        return e.Text;
    }
    int Starten(const std::vector<std::wstring>& quelle) {
        std::vector<std::wstring> q = quelle;
        q.push_back(kWarten);
        // The result identifies the macro for Wert; the tests take a negative one as a failed
        // start. The file name is fixed, so a second start in the same test overwrites the first
        // macro's file.
        return MakroSchreibenUndStarten(ordner + L"m.kx2", {A, B}, q);
    }
};

}  // namespace

TEST_F(PanelLauf, AddonUndSystemfakten) {
    const int m = Starten(
        {Gebaut(AddonsBeschreibung(), {{L"cmbxAddon", Kw(L"Textwerkzeug")},
                                      {L"cmbxDaten", L"Hallo Welt"},
                                      {L"cmbxOptionen", Kw(L"Umkehren")},
                                      {L"cmbxErgebnis", A}}),
         Gebaut(InfosSystemBeschreibung(), {{L"cmbxInformation", Kw(L"Bildschirm Breite")}, {L"cmbxZielVar", B}})});
    ASSERT_GE(m, 0);
    // Waits for both variables, as the two lines finish one after the other.
    ASSERT_TRUE(Pumpen([&] { return !Wert(m, A).empty() && !Wert(m, B).empty(); }, 15000));
    EXPECT_EQ(Wert(m, A), L"tleW ollaH");
    // Asked from Windows at test time, so the check does not depend on a certain screen size.
    EXPECT_EQ(Wert(m, B), std::to_wstring(GetSystemMetrics(SM_CXSCREEN)));
}

TEST_F(PanelLauf, LaufwerkTypUndMakrostartInOrtszeit) {
    // The macro starts between this reading and `nachher`. Either text is accepted, so a clock
    // that moves on during the run does not fail the test.
    const std::wstring vorher = common::DatumZeitText(common::LokaleZeitJetzt());
    const int m = Starten(
        {Gebaut(InfosSystemBeschreibung(),
                {{L"cmbxInformation", Kw(L"Laufwerk Typ")}, {L"cmbxOption", L"c"}, {L"cmbxZielVar", A}}),
         Gebaut(InfosMakroBeschreibung(), {{L"cmbxInformation", Kw(L"Datum, Zeit des Makrostarts")},
                                          {L"cmbxZielVar", B}})});
    ASSERT_GE(m, 0);
    ASSERT_TRUE(Pumpen([&] { return !Wert(m, A).empty() && !Wert(m, B).empty(); }, 15000));
    const std::wstring nachher = common::DatumZeitText(common::LokaleZeitJetzt());
    // Needs a machine whose drive C is a fixed disk.
    EXPECT_EQ(Wert(m, A), L"DRIVE_FIXED");
    EXPECT_TRUE(Wert(m, B) == vorher || Wert(m, B) == nachher) << testing::PrintToString(Wert(m, B));
}

// Copying onto an existing target with «Nummer» gives the target's name with a number.
TEST_F(PanelLauf, KopierenMitNummer) {
    ASSERT_TRUE(common::AnsiDateiSchreiben(ordner + L"quelle.txt", L"neu"));
    ASSERT_TRUE(common::AnsiDateiSchreiben(ordner + L"ziel.txt", L"alt"));
    PanelState st = Anfangszustand(DateiOperationBeschreibung());
    st.Setzen(L"cmbxOperation", Kw(L"Kopieren"));
    // The reason this test does not use Gebaut, which has no such step: the change of operation is
    // reported to the description before option and paths are set, as happens when a user picks it
    // first.
    DateiOperationBeschreibung().Geaendert(L"cmbxOperation", st, panelHost);
    st.Setzen(L"cmbxOption", Kw(L"Nummer"));
    st.Setzen(L"cmbxP1", ordner + L"quelle.txt");
    st.Setzen(L"cmbxP2", ordner + L"ziel.txt");
    const BauErgebnis e = BefehlErstellen(DateiOperationBeschreibung(), st, BauKontext{panelHost, true});
    ASSERT_TRUE(e.Ok);
    // Runs after the copy line, so "fertig" in A tells that copying is over and the folder can be
    // read.
    const int m = Starten({e.Text, L"[0000000000]  Var_Zuweisen(" + A + L"\u201A \u2039fertig\u203A)"});
    ASSERT_GE(m, 0);
    ASSERT_TRUE(Pumpen([&] { return Wert(m, A) == L"fertig"; }, 15000));
    std::vector<std::wstring> namen;
    for (const auto& d : fs::directory_iterator(fs::path(ordner))) namen.push_back(d.path().filename().wstring());
    // The number goes before the extension: "ziel.txt" becomes "ziel 00001.txt".
    EXPECT_NE(std::find(namen.begin(), namen.end(), L"ziel 00001.txt"), namen.end()) << testing::PrintToString(namen);
    // The existing target must keep its old content, which shows that the copy went to the new
    // name.
    EXPECT_EQ(common::TextDateiLesen(ordner + L"ziel.txt"), L"alt");
}

// The clipboard and a file each way: what is stored comes back.
TEST_F(PanelLauf, ZwischenablageUndDateiHinUndZurueck) {
    const std::wstring datei = ordner + L"wert.txt", ablage = ordner + L"ablage.clp";
    // "Hallo" goes from A to the clipboard, from there to ablage.clp, and back into B. The
    // clipboard is emptied in between, so B can get the text just from the reloaded file. The last
    // two lines then save A to wert.txt and load it again.
    const int m = Starten({
        L"[0000000000]  Var_Zuweisen(" + A + L"\u201A \u2039Hallo\u203A)",
        Gebaut(VarZwischenablageBeschreibung(), {{L"cmbxVariable", A}, {L"cmbxFeld", Kw(L"Wert")}}),
        Gebaut(ZwischenablageBeschreibung(), {{L"cmbxDatei", ablage}}),
        Gebaut(ZwischenablageBeschreibung(), {{L"rbtnSpeichern", L""}, {L"rbtnLeeren", L"1"}}),
        Gebaut(ZwischenablageBeschreibung(), {{L"rbtnSpeichern", L""}, {L"rbtnLaden", L"1"}, {L"cmbxDatei", ablage}}),
        Gebaut(VarZwischenablageBeschreibung(),
               {{L"rbtnSpeichern", L""}, {L"rbtnLaden", L"1"}, {L"cmbxVariable", B}, {L"cmbxFeld", Kw(L"Wert")}}),
        Gebaut(VarDateiBeschreibung(), {{L"cmbxVariable", A}, {L"cmbxFeld", Kw(L"Wert")}, {L"cmbxDatei", datei}}),
        Gebaut(VarDateiBeschreibung(),
               {{L"rbtnSpeichern", L""}, {L"rbtnLaden", L"1"}, {L"cmbxVariable", A}, {L"cmbxFeld", Kw(L"Wert")},
                {L"cmbxDatei", datei}}),
    });
    ASSERT_GE(m, 0);
    // Polls B first, since its line comes before the two file lines that change A.
    ASSERT_TRUE(Pumpen([&] { return Wert(m, B) == L"Hallo"; }, 15000)) << testing::PrintToString(Wert(m, B));
    EXPECT_TRUE(fs::exists(fs::path(ablage)));
    // A field's file ends every line with a line break, and loading keeps it (the file lines run
    // after the clipboard's).
    EXPECT_TRUE(Pumpen([&] { return Wert(m, A) == L"Hallo\r\n"; }, 15000)) << testing::PrintToString(Wert(m, A));
    EXPECT_EQ(common::TextDateiLesen(datei), L"Hallo\r\n");
}

// Waiting for a program with a time-out of one second goes on after about a second while the
// program still runs.
TEST_F(PanelLauf, DateiOeffnenWartetBisZumTimeOut) {
    // The second line sets A once the wait is over, so the moment A changes marks the end of the
    // time-out.
    const int m = Starten({Gebaut(DateiOeffnenBeschreibung(), {{L"cmbxDatei", L"notepad.exe"},
                                                              {L"chbxWarten", L"1"},
                                                              {L"cmbxTimeOut", L"1"},
                                                              {L"cmbxEinheit", Kw(L"Sekunden")}}),
                           L"[0000000000]  Var_Zuweisen(" + A + L"\u201A \u2039weiter\u203A)"});
    ASSERT_GE(m, 0);
    // Taken after the start, when part of the second may already have passed; hence the lower
    // limit of 800 ms. The upper one leaves room for a slow program start.
    const DWORD start = GetTickCount();
    ASSERT_TRUE(Pumpen([&] { return Wert(m, A) == L"weiter"; }, 20000));
    const DWORD dauer = GetTickCount() - start;
    // A window that is still there shows that the time-out ended the wait and not the end of the
    // program.
    HWND notepad = FindWindowW(L"Notepad", nullptr);
    EXPECT_TRUE(notepad);
    EXPECT_GE(dauer, 800u);
    EXPECT_LE(dauer, 8000u);
    // The program this test started goes again.
    if (notepad) PostMessageW(notepad, WM_CLOSE, 0, 0);
}

// The file search goes through the dialog program and brings its hits back.
TEST_F(PanelLauf, DateiSucheDurchDasDialogprogramm) {
    // Two files match *.txt, one of them in a subfolder, and b.log must be left out. The result
    // therefore checks both the pattern and the descent into folders.
    const std::wstring suche = ordner + L"Suche\\";
    fs::create_directories(fs::path(suche + L"unter"));
    for (const wchar_t* name : {L"a.txt", L"b.log", L"unter\\c.txt"})
        ASSERT_TRUE(common::AnsiDateiSchreiben(suche + name, L"Inhalt"));
    const int m = Starten({Gebaut(DateiSuchenBeschreibung(), {{L"cmbxFileName", L"*.txt"},
                                                             {L"cmbxLocation", suche},
                                                             {L"cmbxErgebnis", A}})});
    ASSERT_GE(m, 0);
    ASSERT_TRUE(Pumpen([&] { return !Wert(m, A).empty(); }, 15000));
    // Full paths joined by CR LF, with no break after the last one.
    EXPECT_EQ(Wert(m, A), suche + L"a.txt\r\n" + suche + L"unter\\c.txt");
}

}  // namespace tx::panels
