// The quick-start bar in the whole program, used as a user uses it: the collection named in the settings
// file, its hotkey Strg+F11 and an entry's hotkey F7 typed with SendInput, a button clicked, another
// collection chosen from the bar's menu by keyboard. Links write files through cmd.exe.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/textdatei.h"
#include "shell/basis/ini_file.h"
#include "support/maus_eingabe_win.h"
#include "support/programmordner_win.h"
#include "support/prozess_win.h"
#include "support/vordergrund_win.h"
#include "schnellstart_sammlung.h"
#include "hilfen_win.h"

namespace tx::shell {

namespace {

using tx::test::WarteBis;

// The key events in order, each pressed (false) or released (true), at a typist's pace: the bar's
// menu did not take all of a batch sent at once.
void Tasten(std::initializer_list<std::pair<WORD, bool>> folge) {
    for (const auto& [vk, los] : folge) {
        INPUT i{};
        i.type = INPUT_KEYBOARD;
        i.ki.wVk = vk;
        i.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
        i.ki.dwFlags = los ? KEYEVENTF_KEYUP : 0;
        SendInput(1, &i, sizeof(INPUT));
        Sleep(30);
    }
}

// The pointer moved to the screen point as the user's mouse moves it; true once it is there. The move
// is sent again while the pointer is elsewhere: a window that appeared under its old place may still
// report the pointer's arrival there and put it back.
bool MausNach(POINT p) {
    INPUT i = tx::test::MausEingabe(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, p);
    SendInput(1, &i, sizeof(INPUT));
    DWORD gesendet = GetTickCount();
    return WarteBis(tx::test::kLangeWarten, [&] {
        POINT jetzt{};
        if (GetCursorPos(&jetzt) && jetzt.x == p.x && jetzt.y == p.y) return true;
        if (GetTickCount() - gesendet >= 500) {
            SendInput(1, &i, sizeof(INPUT));
            gesendet = GetTickCount();
        }
        return false;
    });
}

// Press and release carry the point, so that they land there even should the pointer be put back.
void Klick(POINT p, DWORD unten = MOUSEEVENTF_LEFTDOWN, DWORD oben = MOUSEEVENTF_LEFTUP) {
    EXPECT_TRUE(MausNach(p));
    INPUT i[2] = {tx::test::MausEingabe(unten | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, p),
                  tx::test::MausEingabe(oben | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, p)};
    SendInput(2, i, sizeof(INPUT));
}

class SchnellStartImProgramm : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tx::test::KeinProgrammLaeuft());
        ordner_ =
            tx::test::ProgrammOrdnerAnlegen(L"schnellstart_programm", {L"Tavolex_II.exe", L"TavolexIISperrliste.exe"});
        ASSERT_TRUE(ordner_.ok);
        sammlungen_ = ordner_.dir + L"\\SchnellStart\\";
        CreateDirectoryW(sammlungen_.c_str(), nullptr);
        test_ = sammlungen_ + L"Test.sam";
        for (int n = 1; n <= 3; ++n) DeleteFileW(Aus(n).c_str());
        ASSERT_TRUE(common::AnsiDateiSchreiben(test_, common::ZeilenVerbinden(Fixture())));
        // A small window of the test in front, as the user's work.
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"TxSchnellStartArbeit";
        RegisterClassW(&wc);
        arbeit_ = CreateWindowExW(0, L"TxSchnellStartArbeit", L"Arbeit", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 300,
                                  200, nullptr, nullptr, nullptr, nullptr);
    }
    void TearDown() override {
        Beenden();
        if (arbeit_) DestroyWindow(arbeit_);
    }
    void Starten(const std::wstring& sammlung) {
        ordner_.einstellungen.WriteString(L"SchnellStart", L"Datei", sammlung);
        ordner_.einstellungen.WriteInteger(L"HotKeys", L"SchnellStart_Code", 122);
        ordner_.einstellungen.WriteString(L"HotKeys", L"SchnellStart_Bezeichnung", L"F11");
        ordner_.einstellungen.WriteBool(L"HotKeys", L"SchnellStart_Strg", true);
        ASSERT_TRUE(common::AnsiDateiSchreiben(ordner_.ini, ordner_.einstellungen.Format()));
        main_ = tx::test::ProgrammStarten(programm_, ordner_.dir);
        ASSERT_TRUE(programm_->ok);
        ASSERT_NE(main_, nullptr);
        leiste_ = tx::test::FensterVon(programm_->pi.dwProcessId, L"TformSchnellStart", nullptr);
        ASSERT_NE(leiste_, nullptr);
        ASSERT_TRUE(tx::test::HakenGesetzt(programm_->pi.dwProcessId));  // the hooks start after the settings
    }
    void Beenden() {
        if (main_) PostMessageW(main_, WM_CLOSE, 0, 0);
        main_ = nullptr;
        if (programm_ && programm_->ok) programm_->WaitExit(20000);
        programm_.reset();
        if (HWND s = FindWindowW(L"TformTavolexIISperrliste", L"Tavolex II - Sperrliste"))
            PostMessageW(s, WM_CLOSE, 0, 0);
    }
    bool Vorne() {
        SetForegroundWindow(arbeit_);
        SetFocus(arbeit_);
        return tx::test::ImVordergrund(arbeit_);
    }
    // Strg+F11 with the cursor at (640, 512) and the work window in front.
    bool MitHotkeyZeigen() {
        if (!Vorne() || !MausNach({640, 512})) return false;
        Tasten({{VK_LCONTROL, false}, {VK_F11, false}, {VK_F11, true}, {VK_LCONTROL, true}});
        return WarteBis(tx::test::kLangeWarten, [&] { return IsWindowVisible(leiste_); });
    }
    std::wstring Aus(int n) const { return tx::test::SchnellStartAusgabe(ordner_.dir, n); }
    std::vector<std::wstring> Fixture() const { return tx::test::SchnellStartSammlung(ordner_.dir); }
    std::wstring Sperrliste() {
        HWND s = FindWindowW(L"TformTavolexIISperrliste", L"Tavolex II - Sperrliste");
        return s ? Text(GetDlgItem(s, 1)) : L"";
    }

    tx::test::ProgrammOrdner ordner_;
    std::wstring sammlungen_, test_;
    std::unique_ptr<tx::test::Prozess> programm_;
    HWND main_ = nullptr, leiste_ = nullptr, arbeit_ = nullptr;
};

// Start and shut-down leave a collection as it was, also one the program cannot read or shows only in
// part.
TEST_F(SchnellStartImProgramm, StartAndCloseKeepTheFileByteForByte) {
    std::vector<std::vector<std::wstring>> faelle = {Fixture(), Fixture(), Fixture(), Fixture()};
    faelle[1][6 + 13 + 6] = L"Vielleicht";
    // A button before any category: entry 0 made a button.
    faelle[2][6 + 11] = L"Nein";
    faelle[3][6 + 13 + 1] = L"[2]";
    for (size_t i = 0; i < faelle.size(); ++i) {
        ASSERT_TRUE(common::AnsiDateiSchreiben(test_, common::ZeilenVerbinden(faelle[i])));
        const std::string vorher = common::DateiBytesLesen(test_).value_or("");
        Starten(test_);
        Beenden();
        EXPECT_EQ(common::DateiBytesLesen(test_).value_or("<fehlt>"), vorher) << "case " << i;
    }
}

TEST_F(SchnellStartImProgramm, HotkeysShowTheBarAndStartEntriesAClickStartsAButton) {
    Starten(test_);
    ASSERT_TRUE(MitHotkeyZeigen());
    RECT r{};
    GetWindowRect(leiste_, &r);
    EXPECT_EQ(r.left, 640 - (r.right - r.left) / 2);
    EXPECT_EQ(r.top, 512 - (r.bottom - r.top) / 2);
    HWND titel = FindWindowExW(FindWindowExW(leiste_, nullptr, nullptr, nullptr), nullptr, L"STATIC", nullptr);
    EXPECT_EQ(Text(titel), L"Test");

    // Button 1 lies below the title (20) and its category's header (22).
    HWND knoepfe = FindWindowExW(leiste_, nullptr, L"TCategoryButtons", nullptr);
    ASSERT_NE(knoepfe, nullptr);
    POINT p{40, 22 + 12};
    ClientToScreen(knoepfe, &p);
    Klick(p);
    // The work window's thread takes its focus back: it must keep handling its messages, as programs do.
    EXPECT_TRUE(tx::test::PumpenBis([&] { return Existiert(Aus(1)); }, tx::test::kLangeWarten));
    EXPECT_TRUE(tx::test::PumpenBis([&] { return !IsWindowVisible(leiste_); }, tx::test::kLangeWarten));
    EXPECT_TRUE(tx::test::PumpenBis([&] { return GetForegroundWindow() == arbeit_; }, tx::test::kLangeWarten));

    // F7 starts entry 3 once released; the lock list blocks it while hotkeys are on.
    Tasten({{VK_F7, false}, {VK_F7, true}});
    EXPECT_TRUE(WarteBis(tx::test::kLangeWarten, [&] { return Existiert(Aus(3)); }));
    EXPECT_TRUE(WarteBis(tx::test::kLangeWarten, [&] {
        return Sperrliste().find(L"0,118,2,0000,1") != std::wstring::npos;
    })) << Sperrliste();
    ASSERT_TRUE(tx::test::TrayEintragWaehlen(programm_->pi.dwProcessId, main_, 7));  // "HotKeys deaktivieren"
    EXPECT_TRUE(WarteBis(tx::test::kLangeWarten, [&] { return Sperrliste().find(L"0,118,2") == std::wstring::npos; }))
        << Sperrliste();
}

// A link that is a plain program name is found on the system's search path, as the shell finds it.
TEST_F(SchnellStartImProgramm, AButtonWithAPlainProgramNameStartsThatProgram) {
    std::vector<std::wstring> sammlung = Fixture();
    sammlung[6 + 13 + 2] = L"notepad.exe";  // the link of button 1
    ASSERT_TRUE(common::AnsiDateiSchreiben(test_, common::ZeilenVerbinden(sammlung)));
    ASSERT_EQ(FindWindowW(L"Notepad", nullptr), nullptr);
    Starten(test_);
    ASSERT_TRUE(MitHotkeyZeigen());
    HWND knoepfe = FindWindowExW(leiste_, nullptr, L"TCategoryButtons", nullptr);
    ASSERT_NE(knoepfe, nullptr);
    POINT p{40, 22 + 12};
    ClientToScreen(knoepfe, &p);
    Klick(p);
    HWND notepad = nullptr;
    EXPECT_TRUE(tx::test::PumpenBis([&] { return (notepad = FindWindowW(L"Notepad", nullptr)) != nullptr; },
                                    tx::test::kLangeWarten));
    if (notepad) PostMessageW(notepad, WM_CLOSE, 0, 0);
}

TEST_F(SchnellStartImProgramm, ACollectionChosenFromTheMenuOpensOnTheNextStart) {
    std::vector<std::wstring> andere = Fixture();
    andere[6 + 1] = L"Andere Kategorie";
    const std::wstring zweite = sammlungen_ + L"Zweite.sam";
    ASSERT_TRUE(common::AnsiDateiSchreiben(zweite, common::ZeilenVerbinden(andere)));
    Starten(test_);
    ASSERT_TRUE(MitHotkeyZeigen());
    // The menu on the first category's header, then by keyboard: the sub-menu, its last entry
    // ("Zweite" after "Test").
    HWND knoepfe = FindWindowExW(leiste_, nullptr, L"TCategoryButtons", nullptr);
    ASSERT_NE(knoepfe, nullptr);
    POINT p{40, 10};
    ClientToScreen(knoepfe, &p);
    Klick(p, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
    const DWORD pid = programm_->pi.dwProcessId;
    // Keys reach the menu once it shows, its thread tracks it and has the keyboard (the click made the
    // bar the active window); before, they would go to the work window.
    ASSERT_TRUE(WarteBis(tx::test::kLangeWarten, [&] {
        DWORD vorne = 0;
        GetWindowThreadProcessId(GetForegroundWindow(), &vorne);
        return tx::test::SichtbareMenues(pid) == 1 && (tx::test::ThreadZustand(leiste_).flags & GUI_INMENUMODE) &&
               vorne == pid;
    }));
    // The menu opens under the pointer, whose arrival over it the menu may hear late, after keys sent
    // before: a move onto its border takes the selection away. So the keys name the entry outright
    // (Home: the first, End: the last), and Home and Right go again while no sub-menu shows.
    ASSERT_TRUE(tx::test::WiederholenBis(
        [] {
            Tasten({{VK_HOME, false}, {VK_HOME, true}, {VK_RIGHT, false}, {VK_RIGHT, true}});
        },
        [&] { return tx::test::SichtbareMenues(pid) == 2; }, 3000));
    Tasten({{VK_END, false}, {VK_END, true}, {VK_RETURN, false}, {VK_RETURN, true}});
    HWND titel = FindWindowExW(FindWindowExW(leiste_, nullptr, nullptr, nullptr), nullptr, L"STATIC", nullptr);
    EXPECT_TRUE(WarteBis(tx::test::kLangeWarten, [&] { return Text(titel) == L"Zweite"; })) << Text(titel);
    Beenden();
    const IniFile ini = IniFile::Parse(common::TextDateiLesen(ordner_.ini).value_or(L""));
    EXPECT_EQ(ini.Find(L"SchnellStart", L"Datei").value_or(L""), zweite);
}

}  // namespace
}  // namespace tx::shell
