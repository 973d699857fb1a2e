// The main program driven from outside, as other programs and a user's
// second start drive it: each test runs its own copy of the program folder.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/protokolltext.h"
#include "common/protokolltext_win.h"
#include "common/textdatei.h"
#include "shell/basis/ini_file.h"
#include "support/programmordner_win.h"
#include "support/prozess_win.h"
#include "support/testbin.h"
#include "hilfen_win.h"

namespace tx::shell {

using namespace tx::common;

namespace {

using tx::shell::IniFile;
using tx::test::WarteAufFenster;
using tx::test::WarteBis;

// A copy of the program folder with its settings file.
class Hauptprogramm : public ::testing::Test {
protected:
    void SetUp() override {
        // Nothing of an earlier test may still run.
        ASSERT_TRUE(tx::test::KeinProgrammLaeuft());
        tx::test::ProgrammOrdner ordner = tx::test::ProgrammOrdnerAnlegen(
            L"hauptprogramm", {L"Tavolex_II.exe", L"TavolexIISperrliste.exe", L"Quellarin.exe"});
        ASSERT_TRUE(ordner.ok);
        dir_ = ordner.dir;
        ini_ = ordner.ini;
        geschrieben_ = ordner.einstellungen;
    }
    void TearDown() override {
        // The lock-list program of this copy ends with the main program.
        if (HWND s = FindWindowW(L"TformTavolexIISperrliste", L"Tavolex II - Sperrliste"))
            PostMessageW(s, WM_CLOSE, 0, 0);
        if (HWND q = FindWindowW(L"TformTavolex2Quellarin", nullptr)) PostMessageW(q, WM_CLOSE, 0, 0);
    }
    std::wstring Exe() const { return dir_ + L"\\Tavolex_II.exe"; }
    std::wstring Makro(const std::wstring& name, const std::wstring& zeilen) {
        const std::wstring path = dir_ + L"\\" + name;
        AnsiDateiSchreiben(path, L"[QuellCode<]\r\n" + zeilen + L"[>QuellCode]\r\n");
        return path;
    }
    // Starts the program and waits until its deferred start-up has run (it creates the work folder).
    HWND Starten(const std::wstring& argumente = L"") { return tx::test::ProgrammStarten(programm_, dir_, argumente); }

    // Switches the program log on, written straight to a file of the folder; the file, or "" when the
    // settings could not be written.
    std::wstring ProtokollInDatei() {
        const std::wstring log = dir_ + L"\\log.txt";
        IniFile ini = geschrieben_;
        ini.WriteBool(L"Protokolle", L"PrgProtokoll_Aktiviert", true);
        ini.WriteBool(L"Protokolle", L"PrgProtokoll_DirektSchreiben", true);
        ini.WriteString(L"Protokolle", L"PrgProtokoll_Datei", log);
        return AnsiDateiSchreiben(ini_, ini.Format()) ? log : std::wstring();
    }
    // Plays the macro file `pfad` given on the command line, whose last line ends the program, and reads
    // the log file `log` once the program has ended.
    void SpielenUndProtokollLesen(const std::wstring& pfad, const std::wstring& log, DWORD ms,
                                  std::vector<std::wstring>& zeilen) {
        tx::test::Prozess p(tx::test::InAnfuehrungszeichen(Exe()) + L" \"" + pfad + L"\"");
        ASSERT_TRUE(p.ok) << "CreateProcessW: GetLastError() = " << p.fehler;
        EXPECT_EQ(p.WaitExit(ms), 0u) << "the macro's last line ends the program";
        const auto gelesen = TextDateiZeilenLesen(log);
        ASSERT_TRUE(gelesen);
        zeilen = *gelesen;
    }

    std::wstring dir_, ini_;
    IniFile geschrieben_;
    std::unique_ptr<tx::test::Prozess> programm_;
};

TEST_F(Hauptprogramm, AMacroGivenOnTheCommandLinePlaysAndEndsTheProgram) {
    const std::wstring makro = Makro(L"ende.kx2", L"[0000000000]  Makro_Tavolex_Beenden()\r\n");
    tx::test::Prozess p(tx::test::InAnfuehrungszeichen(Exe()) + L" \"" + makro + L"\"");
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.WaitExit(20000), 0u);
    // The ordinary shut-down ran: settings written, work folder gone.
    EXPECT_EQ(IniLesen(ini_).ReadInteger(L"HotKeys", L"Wiedergabe_Stoppen_Code", 0), 123);
    EXPECT_FALSE(Existiert(dir_ + L"\\Temp"));
}

// Texts sent to a macro's window for the log and the interpreter's own notes reach the program log,
// written from the main thread, also when they come from a macro's thread.
TEST_F(Hauptprogramm, MacroLogTextsAndInterpreterNotesReachTheProgramLog) {
    const std::wstring log = ProtokollInDatei();
    ASSERT_FALSE(log.empty());
    const std::wstring pfad = dir_ + L"\\notiz.kx2";
    const std::wstring T = L"\u201A ";
    Makro(L"notiz.kx2", L"[0000000000]  Makro_Nachricht(\u2039" + pfad + L"\u203A" + T + L"\u203916\u203A" + T +
                            L"\u20390\u203A" + T + L"\u20390\u203A" + T + L"\u2039Send\u203A" + T +
                            L"\u2039100\u203A)\r\n[0000000000]  Pause_Intervall(20000\u201A \u00ABms\u00BB)\r\n");
    const HWND main = Starten(L"\"" + pfad + L"\"");
    tx::test::Prozess& p = *programm_;
    ASSERT_TRUE(p.ok) << "CreateProcessW: GetLastError() = " << p.fehler;
    ASSERT_NE(main, nullptr);
    const HWND makro = WarteAufFenster(L"TformTavolexMakroFenster", nullptr, 10000);
    ASSERT_NE(makro, nullptr);
    ASSERT_TRUE(CopyDataSenden(makro, nullptr, 99999, L"Hallo aus dem Protokolltest", CopyDataSendeArt::Senden, 2000));
    const auto enthaelt = [&](const std::wstring& teil) {
        const auto zeilen = TextDateiZeilenLesen(log);
        if (!zeilen) return false;
        for (const auto& z : *zeilen)
            if (z.find(teil) != std::wstring::npos) return true;
        return false;
    };
    EXPECT_TRUE(WarteBis(5000, [&] { return enthaelt(L"Hallo aus dem Protokolltest"); }));
    EXPECT_TRUE(WarteBis(5000, [&] { return enthaelt(L"Makro_Nachricht: Nachricht 16 wird nicht"); }));
}

// A macro's Fenster_Nachricht with a text message whose lParam the system would copy as a pointer
// (WM_GETTEXT, WM_SETTEXT with lParam 12345) to notepad's edit control is not sent: the control keeps its
// text, each refusal is one log line, and the macro goes on. Its next line sets notepad's title through
// Fenster_Anpassen «Titel» (a WM_SETTEXT the program builds itself) to the first result, "0".
TEST_F(Hauptprogramm, AWindowMessageWithAMadeUpTextPointerIsRefusedAndLogged) {
    const std::wstring log = ProtokollInDatei();
    ASSERT_FALSE(log.empty());
    tx::test::Prozess notepad(L"notepad.exe");
    ASSERT_TRUE(notepad.ok) << "CreateProcessW: GetLastError() = " << notepad.fehler;
    HWND fenster = nullptr, edit = nullptr;
    ASSERT_TRUE(WarteBis(30000, [&] {
        struct Suche {
            DWORD pid;
            HWND gefunden;
        } s{notepad.pi.dwProcessId, nullptr};
        EnumWindows(
            [](HWND w, LPARAM l) {
                auto* s = reinterpret_cast<Suche*>(l);
                DWORD pid = 0;
                GetWindowThreadProcessId(w, &pid);
                wchar_t klasse[32] = {};
                GetClassNameW(w, klasse, 32);
                if (pid == s->pid && std::wstring(klasse) == L"Notepad") s->gefunden = w;
                return s->gefunden ? FALSE : TRUE;
            },
            reinterpret_cast<LPARAM>(&s));
        fenster = s.gefunden;
        edit = fenster ? FindWindowExW(fenster, nullptr, L"Edit", nullptr) : nullptr;
        return edit != nullptr;
    })) << "notepad's edit control";
    ASSERT_TRUE(SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Vorher")));
    const auto handle = [](HWND w) {
        return L"\u2039" + std::to_wstring(static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(w))) + L"\u203A";
    };
    const auto nachricht = [&](int n, int p1, const wchar_t* var) {
        const std::wstring T = L"\u201A ", z = L"\u20390\u203A";
        return L"[0000000000]  Fenster_Nachricht(" + handle(edit) + T + L"\u2039" + std::to_wstring(n) + L"\u203A" + T +
               L"\u2039" + std::to_wstring(p1) + L"\u203A" + T + z + T + z + T + L"\u203912345\u203A" + T + z + T + z +
               T + L"\u00ABSend\u00BB" + T + L"\u2039250\u203A" + T + var + L")\r\n";
    };
    const std::wstring pfad = dir_ + L"\\zeiger.kx2";
    ASSERT_TRUE(AnsiDateiSchreiben(pfad,
                                   L"[Variablen<]\r\n\u00B7a\u00B7\r\n\u00B7b\u00B7\r\n[>Variablen]\r\n"
                                   L"[QuellCode<]\r\n" +
                                       nachricht(WM_GETTEXT, 100, L"\u00B7a\u00B7") +
                                       nachricht(WM_SETTEXT, 0, L"\u00B7b\u00B7") + L"[0000000000]  Fenster_Anpassen(" +
                                       handle(fenster) +
                                       L"\u201A \u00ABTitel\u00BB\u201A \u00B7a\u00B7\u201A \u20390\u203A"
                                       L"\u201A \u00ABErsetzen\u00BB)\r\n"
                                       L"[0000000000]  Makro_Tavolex_Beenden()\r\n[>QuellCode]\r\n"));
    // The macro goes on to its last line, which ends the program.
    std::vector<std::wstring> zeilen;
    ASSERT_NO_FATAL_FAILURE(SpielenUndProtokollLesen(pfad, log, 60000, zeilen));
    // Another process's control answers for its text only when asked by message.
    wchar_t text[64] = {};
    SendMessageW(edit, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, L"Vorher");
    GetWindowTextW(fenster, text, 64);
    EXPECT_STREQ(text, L"0");
    for (const int n : {WM_GETTEXT, WM_SETTEXT}) {
        int gefunden = 0;
        for (const auto& z : zeilen)
            if (z.find(L"Fenster_Nachricht: Nachricht " + std::to_wstring(n) + L" ") != std::wstring::npos &&
                z.find(L"12345") != std::wstring::npos)
                ++gefunden;
        EXPECT_EQ(gefunden, 1) << "log lines refusing message " << n;
    }
}

// The web module, started with a macro's file and window, ends without announcing itself (a stand-in
// that ends at once plays a web module that fails to start): the macro's wait for it ends, the log
// names the program, and the next line (here: end the program) runs.
TEST_F(Hauptprogramm, AWebLineGoesOnWhenTheWebModuleEndsWithoutAnnouncingItself) {
    const std::wstring log = ProtokollInDatei();
    ASSERT_FALSE(log.empty());
    ASSERT_TRUE(CopyFileW((tx::test::BinDir() + L"\\tests\\AddonOhneAntwort.exe").c_str(),
                          (dir_ + L"\\KXBrowser.exe").c_str(), FALSE));
    const std::wstring pfad = dir_ + L"\\web.kx2";
    ASSERT_TRUE(AnsiDateiSchreiben(pfad,
                                   L"[Variablen<]\r\n\u00B7a\u00B7\r\n[>Variablen]\r\n[QuellCode<]\r\n"
                                   L"[0000000000]  Web_Text_Abfragen(\u2039Seite\u203A\u201A \u00ABleer\u00BB\u201A "
                                   L"\u00B7a\u00B7)\r\n[0000000000]  Makro_Tavolex_Beenden()\r\n[>QuellCode]\r\n"));
    std::vector<std::wstring> zeilen;
    ASSERT_NO_FATAL_FAILURE(SpielenUndProtokollLesen(pfad, log, 20000, zeilen));
    std::wstring alles;
    for (const auto& z : zeilen) alles += z + L"\n";
    bool genannt = false;
    for (const auto& z : zeilen)
        genannt = genannt || z.find(L"KXBrowser.exe wurde beendet, bevor es sich gemeldet hat") != std::wstring::npos;
    EXPECT_TRUE(genannt) << std::string(alles.begin(), alles.end());
}

TEST_F(Hauptprogramm, ASecondStartHandsItsParametersToTheFirst) {
    const HWND main = Starten();
    tx::test::Prozess& erste = *programm_;
    ASSERT_TRUE(erste.ok);
    ASSERT_NE(main, nullptr);
    const std::wstring makro = Makro(L"ende2.kx2", L"[0000000000]  Makro_Tavolex_Beenden()\r\n");
    tx::test::Prozess zweite(tx::test::InAnfuehrungszeichen(Exe()) + L" \"<wiedergabe start>\" \"<" + makro + L">\"");
    ASSERT_TRUE(zweite.ok);
    EXPECT_EQ(zweite.WaitExit(10000), 0u);
    // The first instance reads the remote-start window, closes it and plays the macro, which ends it.
    EXPECT_EQ(erste.WaitExit(20000), 0u);
    EXPECT_EQ(FindWindowW(L"TformTavolex2Quellarin", nullptr), nullptr);
}

TEST_F(Hauptprogramm, LogOffThenCloseRunsTheShutDownOnce) {
    HWND main = Starten();
    tx::test::Prozess& p = *programm_;
    ASSERT_TRUE(p.ok);
    ASSERT_NE(main, nullptr);
    // The start-up may still be reading it.
    ASSERT_TRUE(WarteBis(3000, [&] { return DeleteFileW(ini_.c_str()) != 0; }));
    DWORD_PTR antwort = 0;
    ASSERT_TRUE(SendMessageTimeoutW(main, WM_QUERYENDSESSION, 0, 0, SMTO_BLOCK, 5000, &antwort));
    EXPECT_EQ(antwort, 1u);
    EXPECT_TRUE(Existiert(ini_));
    ASSERT_TRUE(WarteBis(3000, [&] { return DeleteFileW(ini_.c_str()) != 0; }));
    PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(p.WaitExit(10000), 0u);
    EXPECT_FALSE(Existiert(ini_));  // not written a second time
}

TEST_F(Hauptprogramm, SettingsComeBackAsTheyWereRead) {
    HWND main = Starten();
    tx::test::Prozess& p = *programm_;
    ASSERT_TRUE(p.ok);
    ASSERT_NE(main, nullptr);
    PostMessageW(main, WM_CLOSE, 0, 0);
    ASSERT_EQ(p.WaitExit(10000), 0u);
    const IniFile zurueck = IniLesen(ini_);
    for (const auto& section : geschrieben_.Sections()) {
        if (section == L"Befehle") continue;
        for (const auto& key : geschrieben_.Keys(section))
            EXPECT_EQ(zurueck.Find(section, key), geschrieben_.Find(section, key))
                << section.c_str() << " " << key.size();
    }
    // A stored palette category keeps its buttons in its order; the designed buttons it lacks are
    // added after them, so commands of a newer program show up.
    EXPECT_EQ(zurueck.ReadString(L"Befehle", L"Favoriten", L""),
              geschrieben_.ReadString(L"Befehle", L"Favoriten", L"") + L"Maus_Taste_Senden ,Maus_Position_Setzen ,");
    // Every key is written, in the file's own spelling.
    EXPECT_EQ(zurueck.ReadString(L"Einstellungen", L"HinWeiseWiedergabe", L"?"), L"1");
    EXPECT_EQ(zurueck.Sections().front(), L"HotKeys");
}

TEST_F(Hauptprogramm, TheLockListProgramHearsOfAHotkeyChange) {
    HWND main = Starten();
    tx::test::Prozess& p = *programm_;
    ASSERT_TRUE(p.ok);
    ASSERT_NE(main, nullptr);
    HWND sperr = WarteAufFenster(L"TformTavolexIISperrliste", L"Tavolex II - Sperrliste", 30000);
    ASSERT_NE(sperr, nullptr);
    HWND text = nullptr;
    ASSERT_TRUE(WarteBis(30000, [&] {
        sperr = FindWindowW(L"TformTavolexIISperrliste", L"Tavolex II - Sperrliste");
        return (text = GetDlgItem(sperr, 1)) != nullptr;
    }));
    auto Gesendet = [&] {
        wchar_t buffer[4096] = {};
        // The control lives in another process: ask it for its text.
        SendMessageTimeoutW(text, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(buffer), SMTO_BLOCK, 2000, nullptr);
        return std::wstring(buffer);
    };
    // Hotkey 11 ("Editor öffnen", Strg+Alt+F11) goes out with its modifiers ...
    ASSERT_TRUE(WarteBis(30000, [&] { return Gesendet().find(L"0,122,2,0110,1") != std::wstring::npos; }))
        << Gesendet().size();
    // ... and with Shift once its box on the settings window is clicked.
    HWND einstellungen = FindWindowW(L"TformEinstellungenTavolex", L"Tavolex II - Einstellungen");
    ASSERT_NE(einstellungen, nullptr);
    HWND shift = nullptr;
    EnumChildWindows(
        einstellungen,
        [](HWND h, LPARAM lp) -> BOOL {
            wchar_t t[32] = {};
            GetWindowTextW(h, t, 32);
            wchar_t seite[32] = {};
            GetWindowTextW(GetParent(h), seite, 32);
            if (std::wstring(t) != L"SHIFT" || std::wstring(seite) != L"Editor") return TRUE;
            *reinterpret_cast<HWND*>(lp) = h;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&shift));
    ASSERT_NE(shift, nullptr);
    // What a click does: the box turns checked and tells its parent.
    SendMessageW(shift, BM_SETCHECK, BST_CHECKED, 0);
    SendMessageW(GetParent(shift), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(shift), BN_CLICKED),
                 reinterpret_cast<LPARAM>(shift));
    EXPECT_TRUE(WarteBis(30000, [&] { return Gesendet().find(L"0,122,2,1110,1") != std::wstring::npos; }))
        << Gesendet().size();
    // Ended from outside while the program runs, the lock-list program comes back with the list as it is.
    PostMessageW(sperr, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WarteBis(30000, [&] { return !IsWindow(sperr); }));
    EXPECT_TRUE(WarteBis(30000, [&] {
        sperr = FindWindowW(L"TformTavolexIISperrliste", L"Tavolex II - Sperrliste");
        text = sperr ? GetDlgItem(sperr, 1) : nullptr;
        return text && Gesendet().find(L"0,122,2,1110,1") != std::wstring::npos;
    })) << "no lock-list program with the list";
    PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(p.WaitExit(10000), 0u);
    EXPECT_EQ(IniLesen(ini_).ReadInteger(L"HotKeys", L"Editor_Oeffnen_Shift", 0), 1);
    // The program's end ends the lock-list program with it.
    EXPECT_TRUE(WarteBis(5000, [] { return !FindWindowW(L"TformTavolexIISperrliste", L"Tavolex II - Sperrliste"); }));
}

TEST_F(Hauptprogramm, RemoteTextIsReadWithinItsByteCount) {
    HWND main = Starten();
    tx::test::Prozess& p = *programm_;
    ASSERT_TRUE(p.ok);
    ASSERT_NE(main, nullptr);
    // "tavolex beenden" followed by garbage without a terminating zero: only the
    // counted characters are read, and the command still ends the program.
    std::wstring text = L"<tavolex beenden>";
    std::wstring daten = text + L"XXXXXXXX";
    COPYDATASTRUCT cds{};
    cds.dwData = common::kProtokollKennung;  // protocol texts are not remote commands
    cds.cbData = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    cds.lpData = daten.data();
    DWORD_PTR r = 0;
    SendMessageTimeoutW(main, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds), SMTO_BLOCK, 5000, &r);
    EXPECT_EQ(p.WaitExit(1000), static_cast<DWORD>(STILL_ACTIVE));
    cds.dwData = 1;
    SendMessageTimeoutW(main, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds), SMTO_BLOCK, 5000, &r);
    EXPECT_EQ(p.WaitExit(10000), 0u);
    // The ordinary shut-down ran.
    EXPECT_EQ(IniLesen(ini_).ReadString(L"Eigenes", L"Fremd", L""), L"bleibt");
    EXPECT_FALSE(Existiert(dir_ + L"\\Temp"));
}

}  // namespace

}  // namespace tx::shell
