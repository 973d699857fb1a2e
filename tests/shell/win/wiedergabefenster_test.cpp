// The playback window of the running program, used as a user uses it: opened
// from the tray menu, a macro chosen with the open dialog and started, hotkey
// switches changed; the settings written at shut-down show what it changed.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "common/textdatei.h"
#include "shell/basis/ini_file.h"
#include "support/kindfenster_win.h"
#include "support/programmordner_win.h"
#include "support/prozess_win.h"
#include "support/testbin.h"
#include "hilfen_win.h"

namespace tx::shell {

using namespace tx::common;
namespace {

using tx::shell::IniFile;
using tx::test::FensterVon;
using tx::test::KindMitText;
using tx::test::WarteBis;

const wchar_t kAbsatz[] = L"\u00AC\u00A4";

std::wstring Klasse(HWND h) {
    wchar_t puffer[64] = {};
    GetClassNameW(h, puffer, 64);
    return puffer;
}

// Direct children of a window.
std::vector<HWND> Kinder(HWND eltern) {
    std::vector<HWND> kinder;
    for (HWND h = GetWindow(eltern, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) kinder.push_back(h);
    return kinder;
}

// The control of a class (and, when given, caption) in the row of the label `zeile`.
HWND InZeile(HWND fenster, const std::wstring& zeile, const std::wstring& klasse, const std::wstring& text = L"") {
    HWND label = KindMitText(fenster, zeile);
    if (!label) return nullptr;
    RECT l{};
    GetWindowRect(label, &l);
    const LONG mitte = (l.top + l.bottom) / 2;
    for (HWND h : Kinder(fenster)) {
        if (h == label || lstrcmpiW(Klasse(h).c_str(), klasse.c_str()) != 0) continue;
        if (!text.empty() && FensterText(h) != text) continue;
        RECT r{};
        GetWindowRect(h, &r);
        if (r.top <= mitte && mitte <= r.bottom) return h;
    }
    return nullptr;
}

std::wstring ComboEintrag(HWND combo, int i) {
    DWORD_PTR len = 0;
    if (!SendMessageTimeoutW(combo, CB_GETLBTEXTLEN, i, 0, SMTO_BLOCK, 2000, &len) ||
        static_cast<LRESULT>(len) == CB_ERR)
        return L"?";
    std::wstring text(len + 1, L'\0');
    SendMessageTimeoutW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()), SMTO_BLOCK, 2000, nullptr);
    text.resize(len);
    return text;
}

int ComboAnzahl(HWND combo) { return static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0)); }

bool Angehakt(HWND box) { return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }

class Wiedergabefenster : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tx::test::KeinProgrammLaeuft());
        IniFile ini;
        // Without a stop hotkey no macro may start.
        ini.WriteInteger(L"HotKeys", L"Wiedergabe_Stoppen_Code", 123);
        ini.WriteString(L"HotKeys", L"Wiedergabe_Stoppen_Bezeichnung", L"F12");
        ini.WriteInteger(L"HotKeys", L"Wiedergabe_Pausieren_Code", 19);
        ini.WriteString(L"HotKeys", L"Wiedergabe_Pausieren_Bezeichnung", L"Pause");
        ini.WriteBool(L"HotKeys", L"Wiedergabe_Pausieren_Strg", true);
        ini.WriteInteger(L"HotKeys", L"SchnelleWiedergabe_Code", 114);
        ini.WriteBool(L"Wiedergabe", L"WiedergabeWaehrendAufnahme", true);
        ini.WriteString(L"Wiedergabe", L"Verlauf",
                        std::wstring(L"Test aus Editor") + kAbsatz + L"C:\\M\u00FCll\\b.kx2");
        const tx::test::ProgrammOrdner ordner =
            tx::test::ProgrammOrdnerAnlegen(L"wiedergabefenster", {L"Tavolex_II.exe", L"TavolexIISperrliste.exe"}, ini);
        ASSERT_TRUE(ordner.ok);
        dir_ = ordner.dir;
        ini_ = ordner.ini;
    }
    void TearDown() override {
        if (HWND s = FindWindowW(L"TformTavolexIISperrliste", L"Tavolex II - Sperrliste"))
            PostMessageW(s, WM_CLOSE, 0, 0);
    }

    std::wstring dir_, ini_;
};

TEST_F(Wiedergabefenster, OpenedFromTheTrayStartsTheChosenMacroAndKeepsItsSwitches) {
    const std::wstring ausgabe = dir_ + L"\\gelaufen.txt";
    const std::wstring makro = dir_ + L"\\schreibt.kx2";
    ASSERT_TRUE(AnsiDateiSchreiben(makro,
                                   L"[Variablen<]\r\n\u00B7v\u00B7\r\n[>Variablen]\r\n[QuellCode<]\r\n"
                                   L"[0000000000]  Var_Zuweisen(\u00B7v\u00B7\u201A \u2039ja\u203A)\r\n"
                                   L"[0000000000]  Var_Datei(\u00ABSpeichern\u00BB\u201A \u00B7v\u00B7\u201A "
                                   L"\u00ABWert\u00BB\u201A \u2039" +
                                       ausgabe + L"\u203A)\r\n[>QuellCode]\r\n"));
    std::unique_ptr<tx::test::Prozess> programm;
    HWND main = tx::test::ProgrammStarten(programm, dir_);
    tx::test::Prozess& p = *programm;
    ASSERT_TRUE(p.ok);
    const DWORD pid = p.pi.dwProcessId;
    ASSERT_NE(main, nullptr);

    // The tray menu, then its entry "Wiedergabe" (the second below the header).
    ASSERT_TRUE(tx::test::TrayEintragWaehlen(pid, main, 1));
    HWND fenster = nullptr;
    ASSERT_TRUE(WarteBis(5000, [&] {
        fenster = tx::test::FensterVon(pid, L"TformWiedergabeTavolex", L"Tavolex II - Wiedergabe");
        return fenster && IsWindowVisible(fenster);
    }));
    EXPECT_TRUE(UntenRechts(fenster));

    // What the settings file gave it.
    HWND combo = FindWindowExW(fenster, nullptr, L"ComboBox", nullptr);
    ASSERT_NE(combo, nullptr);
    // The start-up may still be filling it.
    EXPECT_TRUE(WarteBis(5000, [&] { return FensterText(combo) == L"Test aus Editor"; }));
    ASSERT_EQ(ComboAnzahl(combo), 2);
    EXPECT_EQ(ComboEintrag(combo, 1), L"C:\\M\u00FCll\\b.kx2");
    HWND stopp = InZeile(fenster, L"Wiedergabe stoppen", L"Edit");
    HWND pause = InZeile(fenster, L"Wiedergabe pausieren", L"Edit");
    ASSERT_NE(stopp, nullptr);
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(FensterText(stopp), L"F12");
    EXPECT_EQ(FensterText(pause), L"Pause");
    EXPECT_TRUE(Angehakt(InZeile(fenster, L"Wiedergabe pausieren", L"Button", L"STRG")));
    EXPECT_TRUE(Angehakt(KindMitText(fenster, L"Wiedergabe w\u00E4hrend einer Aufnahme zulassen")));
    // The focus is on the combo box (on its edit field).
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(WarteBis(3000, [&] {
        return GetGUIThreadInfo(p.pi.dwThreadId, &info) && info.hwndFocus &&
               (info.hwndFocus == combo || GetParent(info.hwndFocus) == combo);
    }));

    // Switches: Shift for the stop hotkey, the quick playback sped up, the pause hotkey cleared by Strg + click.
    HWND stoppShift = InZeile(fenster, L"Wiedergabe stoppen", L"Button", L"SHIFT");
    ASSERT_NE(stoppShift, nullptr);
    SendMessageW(stoppShift, BM_CLICK, 0, 0);
    EXPECT_TRUE(Angehakt(stoppShift));
    HWND schneller = KindMitText(fenster, L"Beschleunigen");
    ASSERT_NE(schneller, nullptr);
    SendMessageW(schneller, BM_CLICK, 0, 0);
    PostMessageW(stopp, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));  // without Strg: stays
    PostMessageW(stopp, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
    PostMessageW(pause, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, MAKELPARAM(4, 4));
    PostMessageW(pause, WM_LBUTTONUP, MK_CONTROL, MAKELPARAM(4, 4));
    EXPECT_TRUE(WarteBis(3000, [&] { return FensterText(pause).empty(); }));
    EXPECT_EQ(FensterText(stopp), L"F12");

    // The lock-list program hears of it: the quick-playback hotkey with Alt, and
    // the hotkey fields, which no hotkey may reach.
    HWND schnellAlt = InZeile(fenster, L"Schnelle Wiedergabe", L"Button", L"ALT");
    ASSERT_NE(schnellAlt, nullptr);
    SendMessageW(schnellAlt, BM_CLICK, 0, 0);
    HWND sperrText = nullptr;
    ASSERT_TRUE(WarteBis(10000, [&] {
        HWND sperr = FindWindowW(L"TformTavolexIISperrliste", L"Tavolex II - Sperrliste");
        return sperr && (sperrText = GetDlgItem(sperr, 1)) != nullptr;
    }));
    auto feldEintrag = [](HWND feld) {
        return std::to_wstring(static_cast<int32_t>(reinterpret_cast<intptr_t>(feld))) + L",-1,2,0000,1";
    };
    EXPECT_TRUE(WarteBis(5000, [&] {
        const std::wstring liste = FensterText(sperrText);
        return liste.find(L"0,114,2,0010,1") != std::wstring::npos &&
               liste.find(feldEintrag(stopp)) != std::wstring::npos;
    })) << FensterText(sperrText).size();

    // The open dialog sits at the corner and hands the chosen file to the combo box.
    PostMessageW(KindMitText(fenster, L"..."), BM_CLICK, 0, 0);
    HWND dialog = nullptr;
    ASSERT_TRUE(WarteBis(10000, [&] {
        dialog = tx::test::FensterVon(pid, L"#32770", L"Tavolex - Wiedergabe");
        return dialog && IsWindowVisible(dialog);
    }));
    EXPECT_TRUE(WarteBis(3000, [&] { return UntenRechts(dialog); }));
    HWND name = tx::test::DateinamenFeld(dialog);
    ASSERT_NE(name, nullptr);
    SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(makro.c_str()));
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WarteBis(10000, [&] { return !IsWindow(dialog); }));
    EXPECT_TRUE(WarteBis(3000, [&] { return lstrcmpiW(FensterText(combo).c_str(), makro.c_str()) == 0; }))
        << FensterText(combo).size();

    // Start: the macro runs, the window closes, the file leads the recent list.
    PostMessageW(KindMitText(fenster, L"Start"), BM_CLICK, 0, 0);
    EXPECT_TRUE(WarteBis(10000, [&] { return Existiert(ausgabe); }));
    // The macro's thread may write before the main thread has finished hiding the window.
    EXPECT_TRUE(WarteBis(5000, [&] { return !IsWindowVisible(fenster); }));
    ASSERT_EQ(ComboAnzahl(combo), 3);
    EXPECT_EQ(ComboEintrag(combo, 0), L"Test aus Editor");
    EXPECT_EQ(lstrcmpiW(ComboEintrag(combo, 1).c_str(), makro.c_str()), 0);
    EXPECT_EQ(ComboEintrag(combo, 2), L"C:\\M\u00FCll\\b.kx2");

    PostMessageW(main, WM_CLOSE, 0, 0);
    ASSERT_EQ(p.WaitExit(15000), 0u);
    const IniFile ini = IniLesen(ini_);
    EXPECT_EQ(ini.ReadInteger(L"HotKeys", L"Wiedergabe_Stoppen_Shift", -1), 1);
    EXPECT_EQ(ini.ReadInteger(L"HotKeys", L"Wiedergabe_Stoppen_Code", -1), 123);
    EXPECT_EQ(ini.ReadInteger(L"HotKeys", L"Wiedergabe_Pausieren_Code", -1), 0);
    EXPECT_EQ(ini.ReadString(L"HotKeys", L"Wiedergabe_Pausieren_Bezeichnung", L"?"), L"");
    EXPECT_EQ(ini.ReadInteger(L"Wiedergabe", L"SchnelleWiedergabeBeschleunigen", -1), 1);
    EXPECT_EQ(ini.ReadInteger(L"Wiedergabe", L"SchnelleWiedergabeRelativ", -1), 0);
    const std::wstring verlauf = ini.ReadString(L"Wiedergabe", L"Verlauf", L"");
    EXPECT_EQ(verlauf.substr(0, 15), L"Test aus Editor");
    EXPECT_NE(verlauf.find(L"schreibt.kx2"), std::wstring::npos);
    EXPECT_LT(verlauf.find(L"schreibt.kx2"), verlauf.find(L"b.kx2"));
}

}  // namespace

}  // namespace tx::shell
