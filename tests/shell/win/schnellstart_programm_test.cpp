// The quick-start bar in the whole program, used as a user uses it: the collection named in the settings
// file, its hotkey Strg+F11 and an entry's hotkey F7 typed with SendInput, a button clicked, another
// collection chosen from the bar's menu by keyboard, every kind of link clicked, a new collection made in
// the options window. Links write files through cmd.exe and macros.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/textdatei.h"
#include "shell/basis/ini_file.h"
#include "support/kindfenster_win.h"
#include "support/makrozeilen.h"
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
    // The X pointer there too: while a mouse hook runs, an injected move alone does not move it, and its
    // snapping back between press and release would make the click a drag.
    EXPECT_TRUE(tx::test::ZeigerAuf(p));
    INPUT i[2] = {tx::test::MausEingabe(unten | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, p),
                  tx::test::MausEingabe(oben | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, p)};
    SendInput(2, i, sizeof(INPUT));
}

// Waits for the condition while this thread handles its messages: the program gives the focus back to the
// test's work window, whose thread must answer.
bool Bis(const std::function<bool()>& f) { return tx::test::PumpenBis(f, static_cast<int>(tx::test::kLangeWarten)); }

// A left click in the middle of a control of another process, once its window is shown and has kept its
// place for 200 ms.
void KlickAuf(HWND control) {
    ASSERT_NE(control, nullptr);
    const HWND fenster = GetAncestor(control, GA_ROOT);
    RECT vorher{};
    GetWindowRect(fenster, &vorher);
    ASSERT_TRUE(Bis([&] {
        tx::test::PumpenBis(nullptr, 200);
        RECT jetzt{};
        GetWindowRect(fenster, &jetzt);
        const bool ruhig = IsWindowVisible(fenster) && EqualRect(&jetzt, &vorher);
        vorher = jetzt;
        return ruhig;
    }));
    RECT r{};
    GetWindowRect(control, &r);
    Klick({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

// The lines of a collection with font size 8 (rows of 22 and 24 pixels): one category, then a button per
// link, each captioned "Knopf <n>".
std::vector<std::wstring> SammlungMitLinks(const std::vector<std::wstring>& links) {
    std::vector<std::wstring> z = {L"220", L"0", L"50", L"800", L"8", L"0"};
    auto eintrag = [&](size_t i, const std::wstring& name, const std::wstring& link, bool kategorie) {
        for (const std::wstring& s : std::vector<std::wstring>{L"[" + std::to_wstring(i) + L"]", name, link, L"", L"-2",
                                                               L"Nein", L"Nein", L"Nein", L"8388608", L"16432824",
                                                               L"16777215", kategorie ? L"Ja" : L"Nein", L"Nein"})
            z.push_back(s);
    };
    eintrag(0, L"Alles", L"", true);
    for (size_t i = 0; i < links.size(); ++i) eintrag(i + 1, L"Knopf " + std::to_wstring(i + 1), links[i], false);
    return z;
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
        // Again should the window manager's focus have let go of the Ctrl key meanwhile (see WiederholenBis).
        return tx::test::WiederholenBis(
            [] {
                Tasten({{VK_LCONTROL, false}, {VK_F11, false}, {VK_F11, true}, {VK_LCONTROL, true}});
            },
            [&] { return IsWindowVisible(leiste_) != FALSE; });
    }
    std::wstring Aus(int n) const { return tx::test::SchnellStartAusgabe(ordner_.dir, n); }
    // The program's message box while it is shown, else null.
    HWND Meldung() {
        HWND box = tx::test::FensterVon(programm_->pi.dwProcessId, L"TformMeldungTavolex", nullptr);
        return box && IsWindowVisible(box) ? box : nullptr;
    }
    // Whether the window stands in front of the other one (both shown).
    static bool Davor(HWND vorne, HWND hinten) {
        for (HWND w = GetWindow(vorne, GW_HWNDNEXT); w; w = GetWindow(w, GW_HWNDNEXT))
            if (w == hinten) return true;
        return false;
    }
    // Clicks the box's "OK" as the user does; true once the box is gone.
    bool MeldungBestaetigen(HWND box) {
        KlickAuf(tx::test::KindMitText(box, L"OK"));
        return Bis([&] { return !IsWindowVisible(box); });
    }
    // Button n (from 1) of the bar's first category, clicked: below the title (20) and the category's
    // header (22), 24 pixels a button.
    void LeistenKnopfKlicken(int n) {
        HWND knoepfe = FindWindowExW(leiste_, nullptr, L"TCategoryButtons", nullptr);
        ASSERT_NE(knoepfe, nullptr);
        POINT p{40, 22 + 24 * (n - 1) + 12};
        ClientToScreen(knoepfe, &p);
        // The bar put the pointer back after the click before, and an injected move does not move the X
        // pointer while a mouse hook runs: the pointer is placed on the button, and once it has stayed
        // there for a while no late move of it turns the press into a drag.
        ASSERT_TRUE(Bis([&] {
            if (!tx::test::ZeigerAuf(p)) return false;
            tx::test::PumpenBis(nullptr, 300);
            POINT jetzt{};
            return GetCursorPos(&jetzt) && jetzt.x == p.x && jetzt.y == p.y;
        }));
        Klick(p);
    }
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

    LeistenKnopfKlicken(1);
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
    LeistenKnopfKlicken(1);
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

// Every kind of link through the bar's click, the bar pinned: a plain program name, a program by its
// path, macro files of the program's own type (which no program of the system opens) with and without
// parameters, and a missing file. What starts shows its effect; what starts nothing says so, naming the
// link and the reason, in front of the bar.
TEST_F(SchnellStartImProgramm, JedeVerknuepfungStartetOderSagtWarumNicht) {
    using tx::test::Kw;
    using tx::test::Lit;
    using tx::test::Var;
    using tx::test::Zeile;
    const std::wstring dir = ordner_.dir;
    // The macros write the parameters they were started with into a file of their own.
    for (const wchar_t* name : {L"ohne", L"mit"}) {
        const std::wstring aus = dir + L"\\" + name + L".txt";
        DeleteFileW(aus.c_str());
        ASSERT_TRUE(common::AnsiDateiSchreiben(
            dir + L"\\" + name + L".kx2",
            L"[Variablen<]\r\n" + Var(L"a") + L"\r\n[>Variablen]\r\n[QuellCode<]\r\n" +
                Zeile(L"Infos_Makro", {Kw(L"Startparameter"), Var(L"a")}) + L"\r\n" +
                Zeile(L"Var_Datei", {Kw(L"Speichern"), Var(L"a"), Kw(L"Wert"), Lit(aus)}) + L"\r\n[>QuellCode]\r\n"));
    }
    const std::vector<std::wstring> links = {
        L"notepad.exe",
        tx::test::SchnellStartLink(dir, 1),
        L"\"" + dir + L"\\ohne.kx2\"",
        L"\"mit.kx2\" eins zwei",  // beside the program
        L"\"" + dir + L"\\fehlt.exe\" -x",
    };
    ASSERT_TRUE(common::AnsiDateiSchreiben(test_, common::ZeilenVerbinden(SammlungMitLinks(links))));
    ASSERT_EQ(FindWindowW(L"Notepad", nullptr), nullptr);
    Starten(test_);
    ASSERT_TRUE(MitHotkeyZeigen());
    HWND titel = FindWindowExW(leiste_, nullptr, nullptr, nullptr);
    KlickAuf(FindWindowExW(titel, nullptr, L"Button", nullptr));  // the pin
    auto angeheftet = [&] {
        HWND pin = FindWindowExW(titel, nullptr, L"Button", nullptr);
        return SendMessageW(pin, BM_GETCHECK, 0, 0) == BST_CHECKED;
    };
    ASSERT_TRUE(Bis(angeheftet));

    // Those that start.
    LeistenKnopfKlicken(1);
    HWND notepad = nullptr;
    EXPECT_TRUE(Bis([&] { return (notepad = FindWindowW(L"Notepad", nullptr)) != nullptr; })) << "a plain program name";
    if (notepad) PostMessageW(notepad, WM_CLOSE, 0, 0);
    LeistenKnopfKlicken(2);
    EXPECT_TRUE(Bis([&] { return Existiert(Aus(1)); })) << "a program by its path";
    LeistenKnopfKlicken(3);
    const std::wstring ohne = dir + L"\\ohne.txt", mit = dir + L"\\mit.txt";
    EXPECT_TRUE(Bis([&] { return tx::test::DateiGeschlossen(ohne); })) << "a macro plays in the program";
    EXPECT_EQ(common::TextDateiLesen(ohne).value_or(L"<fehlt>"), L"");
    LeistenKnopfKlicken(4);
    EXPECT_TRUE(Bis([&] { return tx::test::DateiGeschlossen(mit); })) << "a macro with parameters";
    EXPECT_EQ(common::TextDateiLesen(mit).value_or(L"<fehlt>"), L"eins zwei\r\n");
    EXPECT_EQ(Meldung(), nullptr);

    // One that starts nothing: a message.
    LeistenKnopfKlicken(5);
    HWND box = nullptr;
    ASSERT_TRUE(Bis([&] { return (box = Meldung()) != nullptr; }));
    EXPECT_EQ(Text(FindWindowExW(box, nullptr, L"Edit", nullptr)),
              L"Die Verkn\u00FCpfung konnte nicht gestartet werden:\r\n\r\n" + links[4] +
                  L"\r\n\r\nDie Datei wurde nicht gefunden.");
    EXPECT_TRUE(Bis([&] { return Davor(box, leiste_); })) << "in front of the pinned bar";
    EXPECT_TRUE(MeldungBestaetigen(box));
    EXPECT_TRUE(IsWindowVisible(leiste_)) << "pinned";
}

// A new collection made in the options window by mouse and keyboard: a category and a button, saved
// under a name typed into the question. With the button still selected, "Neuer Button" adds another to
// its category. Without a selection the message answers, owned by the options window and in front of it,
// and its "OK" takes the user's click.
TEST_F(SchnellStartImProgramm, NachDemSpeichernKenntDerGewaehlteButtonSeineKategorie) {
    Starten(L"");
    ASSERT_TRUE(MitHotkeyZeigen());
    const DWORD pid = programm_->pi.dwProcessId;
    // "Optionen" from the bar's menu, by its keys: the first entry, then three down. Should the menu miss a
    // key, the entry chosen instead does no harm ("Sammlung wählen", "Alle einblenden", "Alle ausblenden"),
    // and the menu is opened again.
    HWND optionen = nullptr;
    auto offen = [&] {
        optionen = tx::test::FensterVon(pid, L"TformSchnellStartOptionen", nullptr);
        return optionen && IsWindowVisible(optionen);
    };
    for (int versuch = 0; versuch < 5 && !offen(); ++versuch) {
        if (tx::test::SichtbareMenues(pid) > 0) Tasten({{VK_ESCAPE, false}, {VK_ESCAPE, true}});
        if (!IsWindowVisible(leiste_)) {
            ASSERT_TRUE(MitHotkeyZeigen());
        }
        RECT r{};
        GetWindowRect(leiste_, &r);
        // A click on the title makes the bar the window in front, whose menu then gets the keys.
        Klick({r.left + 60, r.top + 8});
        tx::test::PumpenBis(
            [&] {
                DWORD vorne = 0;
                GetWindowThreadProcessId(GetForegroundWindow(), &vorne);
                return vorne == pid;
            },
            5000);
        const POINT menuePunkt{r.left + 40, r.bottom - 3};
        Klick(menuePunkt, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
        // Keys reach the menu once its thread tracks it and has the keyboard.
        const bool bereit = tx::test::PumpenBis(
            [&] {
                DWORD vorne = 0;
                GetWindowThreadProcessId(GetForegroundWindow(), &vorne);
                return tx::test::SichtbareMenues(pid) == 1 &&
                       (tx::test::ThreadZustand(leiste_).flags & GUI_INMENUMODE) && vorne == pid;
            },
            10000);
        if (!bereit) continue;
        Tasten({{VK_HOME, false},
                {VK_HOME, true},
                {VK_DOWN, false},
                {VK_DOWN, true},
                {VK_DOWN, false},
                {VK_DOWN, true},
                {VK_DOWN, false},
                {VK_DOWN, true},
                {VK_RETURN, false},
                {VK_RETURN, true}});
        tx::test::PumpenBis(offen, 3000);
    }
    ASSERT_TRUE(offen()) << "bar shown " << IsWindowVisible(leiste_) << ", menus " << tx::test::SichtbareMenues(pid);
    const std::wstring datei = sammlungen_ + L"meine.sam";
    DeleteFileW(datei.c_str());

    KlickAuf(tx::test::KindMitText(optionen, L"Neue Kategorie"));
    RECT vorher{};
    GetWindowRect(leiste_, &vorher);
    KlickAuf(tx::test::KindMitText(optionen, L"Neuer Button"));
    ASSERT_TRUE(Bis([&] {
        RECT r{};
        GetWindowRect(leiste_, &r);
        return r.bottom - r.top > vorher.bottom - vorher.top;
    })) << "the button shows";

    // "Speichern" asks for the collection's name.
    KlickAuf(tx::test::KindMitText(optionen, L"Speichern"));
    HWND frage = nullptr;
    ASSERT_TRUE(Bis([&] { return (frage = Meldung()) != nullptr; }));
    // Its input field: the edit that is not the text's memo.
    HWND eingabe = nullptr;
    EnumChildWindows(
        frage,
        [](HWND h, LPARAM lp) -> BOOL {
            wchar_t k[16] = {};
            GetClassNameW(h, k, 16);
            if (lstrcmpiW(k, L"Edit") != 0 || (GetWindowLongW(h, GWL_STYLE) & ES_READONLY)) return TRUE;
            *reinterpret_cast<HWND*>(lp) = h;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&eingabe));
    ASSERT_NE(eingabe, nullptr);
    ASSERT_TRUE(tx::test::ImVordergrund(frage));
    ASSERT_TRUE(Bis([&] { return tx::test::FokusVon(frage) == eingabe; }));
    Tasten({{'M', false},
            {'M', true},
            {'E', false},
            {'E', true},
            {'I', false},
            {'I', true},
            {'N', false},
            {'N', true},
            {'E', false},
            {'E', true},
            {VK_RETURN, false},
            {VK_RETURN, true}});
    ASSERT_TRUE(Bis([&] { return !IsWindowVisible(frage) && Existiert(datei); }));
    EXPECT_EQ(GetWindow(frage, GW_OWNER), nullptr) << "owned only while shown";

    // The selected button names its category: another button, no message.
    GetWindowRect(leiste_, &vorher);
    KlickAuf(tx::test::KindMitText(optionen, L"Neuer Button"));
    HWND box = nullptr;
    const bool gewachsen = Bis([&] {
        RECT r{};
        GetWindowRect(leiste_, &r);
        return (box = Meldung()) != nullptr || r.bottom - r.top > vorher.bottom - vorher.top;
    });
    EXPECT_TRUE(gewachsen);
    EXPECT_EQ(box, nullptr) << (box ? Text(FindWindowExW(box, nullptr, L"Edit", nullptr)) : L"");
    if (box) MeldungBestaetigen(box);
    KlickAuf(tx::test::KindMitText(optionen, L"Speichern"));
    EXPECT_TRUE(Bis([&] {
        const auto zeilen = common::TextDateiZeilenLesen(datei);
        return zeilen && zeilen->size() == 6 + 3 * 13;
    })) << "a category and two buttons";

    // "Löschen" takes the selected button and the selection: "Neuer Button" then has no category.
    KlickAuf(tx::test::KindMitText(optionen, L"L\u00F6schen"));
    ASSERT_TRUE(Bis([&] {
        RECT r{};
        GetWindowRect(leiste_, &r);
        return r.bottom - r.top < vorher.bottom - vorher.top + 24;
    }));
    KlickAuf(tx::test::KindMitText(optionen, L"Neuer Button"));
    ASSERT_TRUE(Bis([&] { return (box = Meldung()) != nullptr; }));
    EXPECT_NE(Text(FindWindowExW(box, nullptr, L"Edit", nullptr)).find(L"vorhanden Kategorie"), std::wstring::npos);
    EXPECT_EQ(GetWindow(box, GW_OWNER), optionen);
    const bool weg = MeldungBestaetigen(box);
    EXPECT_TRUE(weg) << "the click reaches the box's OK";
    if (!weg) PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
}

}  // namespace
}  // namespace tx::shell
