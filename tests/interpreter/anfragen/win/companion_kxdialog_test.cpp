// The dialog program as a real process, spoken to directly by its protocol:
// announcement, the reply after the request returned, the file search and the
// folder list for checksums, an unknown request, "Schließen" and a start
// without a macro window.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>

#include "common/protokolltext.h"
#include "common/protokolltext_win.h"
#include "support/prozess_win.h"
#include "support/testbin.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

// The receiving end: a window of the test that stands where a macro window would.
struct Empfaenger {
    // Its handle goes to the program on the command line and is also named as the sender of each
    // request, so replies arrive here.
    HWND Fenster = nullptr;
    // Taken from wParam of the announcement. Null means not announced yet, so it must be reset
    // before another start in the same test; otherwise the wait would end at once with the
    // previous process's window.
    HWND Angemeldet = nullptr;
    std::vector<std::wstring> Texte;
    bool ImSenden = false;         // a request is being sent right now
    bool AntwortImSenden = false;  // a reply came while it was
};
// The window procedure is a plain callback without a context pointer and reaches the fixture's
// receiver through this. It is null outside a running test, and messages then fall through to
// DefWindowProcW.
Empfaenger* gEmpfaenger = nullptr;
UINT gAnmeldung = 0;

// Runs on the test's own thread, since that thread created the window. Nothing arrives unless the
// thread pumps messages or waits inside a send, which is why the waits here go through PumpenBis.
LRESULT CALLBACK EmpfaengerProzedur(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    if (gEmpfaenger && m == gAnmeldung) {
        gEmpfaenger->Angemeldet = reinterpret_cast<HWND>(wp);
        return 0;
    }
    if (gEmpfaenger && m == WM_COPYDATA) {
        const auto* d = reinterpret_cast<const COPYDATASTRUCT*>(lp);
        if (d->dwData == kProtokollKennung) {
            // The text is read before returning because WM_COPYDATA data is valid only while the
            // message is being handled.
            gEmpfaenger->Texte.push_back(CopyDataTextLesen(d));
            if (gEmpfaenger->ImSenden) gEmpfaenger->AntwortImSenden = true;
        }
        return TRUE;
    }
    return DefWindowProcW(h, m, wp, lp);
}

using test::PumpenBis;

class KXDialog : public ::testing::Test {
protected:
    Empfaenger e;
    PROCESS_INFORMATION prozess{};
    std::wstring ordner;

    void SetUp() override {
        // Registering the same string yields the same message number in every process of the
        // session, so the number is not fixed in the code.
        gAnmeldung = RegisterWindowMessageW(L"KXDialog_Initialisierung");
        WNDCLASSW k{};
        k.lpfnWndProc = EmpfaengerProzedur;
        k.hInstance = GetModuleHandleW(nullptr);
        k.lpszClassName = L"TxTestDialogEmpfaenger";
        // The class outlives a single test, so from the second test on this call fails and the
        // class already registered is used; the result is therefore not checked.
        RegisterClassW(&k);
        e.Fenster =
            CreateWindowExW(0, k.lpszClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, k.hInstance, nullptr);
        gEmpfaenger = &e;
        // The trailing backslash lets file names be appended directly, and Sortiert cuts off
        // exactly this prefix.
        ordner = tx::test::TempDir(L"kxdialog") + L"\\";
    }

    // The process goes first and the window after it, so a late message still finds its receiver.
    // Tests that have closed the handles themselves leave prozess zeroed, and the first block is
    // then skipped.
    void TearDown() override {
        if (prozess.hProcess) {
            if (!Beendet(3000)) TerminateProcess(prozess.hProcess, 1);
            CloseHandle(prozess.hProcess);
            CloseHandle(prozess.hThread);
        }
        gEmpfaenger = nullptr;
        DestroyWindow(e.Fenster);
        std::error_code f;
        // The overload with an error code does not throw when a file is still held open.
        std::filesystem::remove_all(ordner, f);
    }

    // Fills prozess with two handles that the caller owns. They must be closed and prozess zeroed
    // before the next start, or the old handles are overwritten and leak.
    bool Starten(const std::wstring& argumente) {
        // CreateProcessW may write into the command line, so it needs a modifiable string and not
        // a literal.
        std::wstring zeile = L"\"" + tx::test::BinDir() + L"\\KXDialog.exe\" " + argumente;
        STARTUPINFOW si{};
        si.cb = sizeof si;
        return CreateProcessW(nullptr, zeile.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &prozess) !=
               FALSE;
    }

    // Starts the program for this window and waits for its announcement.
    void StartenUndAnmelden() {
        // Window handles carry 32 significant bits, so the handle is passed as a signed decimal
        // number: 0x000A0B2C becomes "658220", and one with the top bit set becomes negative. The
        // macro file is only named; no test creates it.
        ASSERT_TRUE(Starten(L"\"" + ordner + L"m.kx2\" \"" +
                            std::to_wstring(static_cast<int32_t>(reinterpret_cast<intptr_t>(e.Fenster))) + L"\""));
        ASSERT_TRUE(PumpenBis([&] { return e.Angemeldet != nullptr; }, 60000));
        wchar_t klasse[64] = {};
        GetClassNameW(e.Angemeldet, klasse, 64);
        EXPECT_STREQ(klasse, L"TformKXDialog");
    }

    // Polls with a zero timeout while pumping. A blocking wait could hang, because the process may
    // itself be waiting for this window to handle a message.
    bool Beendet(int ms) {
        return PumpenBis([&] { return WaitForSingleObject(prozess.hProcess, 0) == WAIT_OBJECT_0; }, ms);
    }

    // Sends a request and returns the lines of the one reply to it.
    std::vector<std::wstring> Fragen(const std::wstring& text) {
        // Old texts go first, so that the front entry below is the reply to this request.
        // StartenUndAnmelden must have run, as it supplies the target window.
        e.Texte.clear();
        e.ImSenden = true;
        EXPECT_TRUE(CopyDataSenden(e.Angemeldet, e.Fenster, kProtokollKennung, text));
        e.ImSenden = false;
        EXPECT_TRUE(PumpenBis([&] { return !e.Texte.empty(); }, 60000));
        EXPECT_FALSE(e.AntwortImSenden) << "the reply must follow after the request has returned";
        return e.Texte.empty() ? std::vector<std::wstring>{} : ProtokollTextZerlegen(e.Texte.front());
    }

    void Datei(const std::wstring& name, const char* inhalt) {
        // Creates missing parent folders as well: "unter\\tief\\d.txt" makes both levels.
        std::filesystem::create_directories(std::filesystem::path(ordner + name).parent_path());
        std::ofstream(std::filesystem::path(ordner + name), std::ios::binary) << inhalt;
    }
};

// A file search request with the given fields over the 26 of the panel.
std::wstring SuchAnfrage(const wchar_t* wort, std::map<size_t, std::wstring> felder) {
    // Fields are found by position, so empty ones still take a line. The finished text has 28
    // lines: the request word, these 26 fields and a closing "0".
    std::vector<std::wstring> f(26);
    f[0] = L"*.*";
    f[2] = L"Nein";
    f[4] = f[5] = L"Nein";
    f[18] = L"0", f[19] = L"Bytes", f[20] = L"0", f[21] = L"Bytes";
    f[22] = L"222222222222222";
    f[24] = L"0";
    f[25] = L"\u00B7treffer\u00B7";
    // The indices must stay below 26, because the access is not range-checked.
    for (auto& [i, w] : felder) f[i] = w;
    std::wstring text = wort;
    for (const std::wstring& w : f) text += L"\r\n" + w;
    return text + L"\r\n0";
}

std::vector<std::wstring> Sortiert(const std::wstring& feld, const std::wstring& ordner) {
    std::vector<std::wstring> pfade = ProtokollTextZerlegen(ProtokollFeldWert(feld));
    for (std::wstring& p : pfade) {
        // Each hit must be a full path below the search folder. What remains is relative: the
        // folder followed by "unter\\c.txt" becomes "unter\\c.txt".
        EXPECT_EQ(p.rfind(ordner, 0), 0u) << p;
        // The minimum keeps substr from throwing when a path is shorter than the folder, so the
        // failed check above is reported instead.
        p = p.substr(std::min(p.size(), ordner.size()));
    }
    // Sorting makes the comparison independent of the order in which the search finds files.
    std::sort(pfade.begin(), pfade.end());
    return pfade;
}

TEST_F(KXDialog, DateiSucheDurchsuchtOrdnerNachDenKriterien) {
    Datei(L"a.txt", "Hallo Welt");
    Datei(L"b.log", "nichts");
    Datei(L"unter\\c.txt", "hallo");
    Datei(L"unter\\tief\\d.txt", "x");
    using V = std::vector<std::wstring>;
    struct Fall {
        const char* Name;
        std::map<size_t, std::wstring> Felder;
        V Erwartet;
    };
    // Fields not listed keep the defaults of SuchAnfrage. The first case thus leaves field 2 at
    // "Nein" and finds only a.txt, while "Ja" in the second adds both deeper levels. In the last
    // case the semicolon separates two masks: b.log matches the first, c.txt the second.
    const Fall faelle[] = {
        {"nur_der_Ordner", {{0, L"*.txt"}, {1, ordner}}, V{L"a.txt"}},
        {"mit_Unterordnern",
         {{0, L"*.txt"}, {1, ordner}, {2, L"Ja"}},
         V{L"a.txt", L"unter\\c.txt", L"unter\\tief\\d.txt"}},
        {"Phrase_ohne_Gross_Klein", {{1, ordner}, {2, L"Ja"}, {3, L"HALLO"}}, V{L"a.txt", L"unter\\c.txt"}},
        {"Ordner_ausgeschlossen", {{1, ordner}, {22, L"220222222222222"}}, V{L"a.txt", L"b.log"}},
        {"zwei_Masken_und_Filter",
         {{0, L"*.log;c.*"}, {1, ordner}, {2, L"Ja"}, {23, L"\\tief\\"}},
         V{L"b.log", L"unter\\c.txt"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        e.Angemeldet = nullptr;
        StartenUndAnmelden();
        const std::vector<std::wstring> antwort = Fragen(SuchAnfrage(L"Datei_Suchen", f.Felder));
        ASSERT_EQ(antwort.size(), 3u);
        EXPECT_EQ(antwort[0], L"KXDialog_Ergebnis");
        EXPECT_EQ(Sortiert(antwort[1], ordner), f.Erwartet);
        EXPECT_EQ(antwort[2], L"\u00B7treffer\u00B7");
        // One request per instance: the program ends after its answer.
        EXPECT_TRUE(Beendet(30000));
        CloseHandle(prozess.hProcess);
        CloseHandle(prozess.hThread);
        // Zeroed so that TearDown does not wait on or close handles that are already closed.
        prozess = {};
    }
}

TEST_F(KXDialog, OrdnerListeFuerPruefsummeUndTrefferGrenze) {
    Datei(L"a.txt", "1");
    Datei(L"b.txt", "2");
    Datei(L"unter\\c.txt", "3");
    StartenUndAnmelden();
    // This reply has two lines, not three: the result variable from field 25 is not sent back.
    std::vector<std::wstring> antwort = Fragen(SuchAnfrage(L"Datei_Pr\u00FCfsumme", {{1, ordner}, {2, L"Ja"}}));
    ASSERT_EQ(antwort.size(), 2u);
    EXPECT_EQ(antwort[0], L"KXInterneDateiSuche");
    const std::vector<std::wstring> liste = Sortiert(antwort[1], ordner);
    // Only the presence of the three files is checked, so further entries in the list do not fail
    // the test.
    for (const wchar_t* datei : {L"a.txt", L"b.txt", L"unter\\c.txt"})
        EXPECT_NE(std::find(liste.begin(), liste.end(), datei), liste.end()) << datei;
    ASSERT_TRUE(Beendet(30000));
    CloseHandle(prozess.hProcess);
    CloseHandle(prozess.hThread);
    prozess = {};

    e.Angemeldet = nullptr;
    StartenUndAnmelden();
    // Three files match but field 24 allows two. Which two come back is left open, so only the
    // number is compared.
    antwort = Fragen(SuchAnfrage(L"Datei_Suchen", {{0, L"*.txt"}, {1, ordner}, {2, L"Ja"}, {24, L"2"}}));
    ASSERT_EQ(antwort.size(), 3u);
    EXPECT_EQ(ProtokollTextZerlegen(ProtokollFeldWert(antwort[1])).size(), 2u);
}

TEST_F(KXDialog, UnbekannteAnfrageWirdLeerBeantwortet) {
    StartenUndAnmelden();
    // Even for an unknown word the variable name from the second to last line comes back, with an
    // empty value between it and the reply word.
    const std::vector<std::wstring> antwort = Fragen(L"Dialog_Gibtsnicht\r\nTitel\r\n\u00B7x\u00B7\r\n0");
    ASSERT_EQ(antwort.size(), 3u);
    EXPECT_EQ(antwort[0], L"KXDialog_Ergebnis");
    EXPECT_EQ(antwort[1], L"");
    EXPECT_EQ(antwort[2], L"\u00B7x\u00B7");
}

TEST_F(KXDialog, SchliessenBeendetEinenOffenenDialogOhneAntwort) {
    StartenUndAnmelden();
    // Sent without Fragen, which would wait for a reply that must not come here.
    e.Texte.clear();
    EXPECT_TRUE(CopyDataSenden(
        e.Angemeldet, e.Fenster, kProtokollKennung,
        L"Dialog_Eingabe\r\nOffen\r\nText\r\n0\r\n\r\n0\r\n0\r\n0\r\n0\r\nJa\r\nJa\r\n\u00B7x\u00B7\r\n0"));
    // The caption is the second line of the request. Waiting for the window ensures that the next
    // request meets an open dialog.
    ASSERT_TRUE(PumpenBis([] { return FindWindowW(L"TformKXDialogEingabe", L"Offen") != nullptr; }, 60000));
    EXPECT_TRUE(CopyDataSenden(e.Angemeldet, e.Fenster, kProtokollKennung, L"Schlie\u00DFen"));
    EXPECT_TRUE(Beendet(30000));
    // A condition that is never true simply pumps for 100 ms, so a reply still in the queue would
    // be delivered before the check.
    PumpenBis([] { return false; }, 100);
    EXPECT_TRUE(e.Texte.empty());
}

TEST_F(KXDialog, OhneMakrofensterEndetEsSofort) {
    // No arguments, a window argument that is not a number, and a zero handle.
    for (const wchar_t* argumente : {L"", L"\"m.kx2\" \"kein Fenster\"", L"\"m.kx2\" \"0\""}) {
        ASSERT_TRUE(Starten(argumente));
        EXPECT_TRUE(Beendet(30000)) << argumente;
        CloseHandle(prozess.hProcess);
        CloseHandle(prozess.hThread);
        prozess = {};
    }
}

// A request whose dialog the test answers: the window with this caption (or a
// popup menu when none is given) is found and sent its keys or button.
TEST_F(KXDialog, SystemDialogeGebenDieWahlZurueck) {
    Datei(L"a.txt", "1");
    // The folder dialog is expected to return its path without a trailing backslash.
    const std::wstring ordnerOhne = ordner.substr(0, ordner.size() - 1);
    struct Fall {
        const char* Name;
        std::wstring Anfrage;
        const wchar_t* Titel;  // nullptr: the popup menu
        int Knopf;             // IDOK or IDCANCEL; for the menu the number of Down keys
        std::wstring Erwartet;
    };
    const std::wstring pos = L"\r\n0\r\n0\r\n0\r\n0\r\nJa\r\nJa\r\n\u00B7x\u00B7\r\n0";
    const Fall faelle[] = {
        {"Farbe", L"Dialog_Farbwahl\r\nFarbe w\u00E4hlen\r\n$00123456\r\n0\r\n0\r\nJa\r\nJa\r\n\u00B7x\u00B7\r\n0",
         L"Farbe w\u00E4hlen", IDOK, L"$00123456"},
        {"Farbe_abgebrochen",
         L"Dialog_Farbwahl\r\nFarbe w\u00E4hlen\r\n$00123456\r\n0\r\n0\r\nJa\r\nJa\r\n\u00B7x\u00B7\r\n0",
         L"Farbe w\u00E4hlen", IDCANCEL, L""},
        {"Datei_oeffnen", L"Dialog_Datei_\u00D6ffnen\r\nDatei w\u00E4hlen\r\n" + ordner + L"a.txt" + pos,
         L"Datei w\u00E4hlen", IDOK, ordner + L"a.txt"},
        {"Datei_speichern_abgebrochen", L"Dialog_Datei_Speichern\r\nSpeichern unter\r\n" + ordner + L"neu.txt" + pos,
         L"Speichern unter", IDCANCEL, L""},
        {"Verzeichnis", L"Dialog_Verzeichniswahl\r\nOrdner w\u00E4hlen\r\n" + ordnerOhne + pos, L"Ordner w\u00E4hlen",
         IDOK, ordnerOhne},
        {"Menue", L"Dialog_Men\u00FC\r\nEins\u00AC\u00A4-\u00AC\u00A4Zwei\r\n100\r\n100\r\n\u00B7x\u00B7\r\n0", nullptr,
         2, L"Zwei"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        e.Angemeldet = nullptr;
        StartenUndAnmelden();
        e.Texte.clear();
        ASSERT_TRUE(CopyDataSenden(e.Angemeldet, e.Fenster, kProtokollKennung, f.Anfrage));
        HWND dialog = nullptr;
        ASSERT_TRUE(PumpenBis(
            [&] {
                // These are the system's window classes for dialog boxes and for popup menus. A
                // null title matches any caption.
                dialog = FindWindowW(f.Titel ? L"#32770" : L"#32768", f.Titel);
                return dialog && IsWindowVisible(dialog);
            },
            60000));
        PumpenBis([] { return false; }, 300);
        if (f.Titel) {
            // Imitates the button's own click notification: its id in the low word, the code in
            // the high word, its handle in lParam.
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(f.Knopf, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(dialog, f.Knopf)));
        } else {
            // The first Down selects "Eins"; the second passes over the separator to "Zwei", which
            // Return then chooses.
            for (int i = 0; i < f.Knopf; ++i) PostMessageW(dialog, WM_KEYDOWN, VK_DOWN, 0);
            PostMessageW(dialog, WM_KEYDOWN, VK_RETURN, 0);
        }
        ASSERT_TRUE(PumpenBis([&] { return !e.Texte.empty(); }, 60000));
        const std::vector<std::wstring> antwort = ProtokollTextZerlegen(e.Texte.front());
        ASSERT_EQ(antwort.size(), 3u);
        std::wstring wert = ProtokollFeldWert(antwort[1]);
        // Compared without regard to case, as Windows paths are.
        EXPECT_TRUE(_wcsicmp(wert.c_str(), f.Erwartet.c_str()) == 0) << std::string(wert.begin(), wert.end());
        EXPECT_EQ(antwort[2], L"\u00B7x\u00B7");
        EXPECT_TRUE(Beendet(30000));
        CloseHandle(prozess.hProcess);
        CloseHandle(prozess.hThread);
        prozess = {};
    }
}

}  // namespace

}  // namespace tx::interpreter
