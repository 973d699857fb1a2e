// The whole program recording the user's input: remote commands, the recorder's hotkeys, the tray
// icon and the recording window, with the input hooks and real input sent by this process.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "common/textdatei.h"
#include "shell/basis/ini_file.h"
#include "support/makrozeilen.h"
#include "support/programmordner_win.h"
#include "support/prozess_win.h"
#include "support/testbin.h"
#include "hilfen_win.h"

namespace tx::shell {
namespace {

using tx::test::Kw;
using tx::test::Lit;
using tx::test::PumpenBis;
using tx::test::WarteBis;
using tx::test::Zeile;

constexpr UINT kTrayRueckruf = WM_APP + 23;

// Input as a user's: each entry a key (vk > 0) or a mouse button flag (vk 0, `maus`).
void Eingabe(WORD vk, bool los) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = los ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &in, sizeof(INPUT));
}
// A move of the mouse to a screen point, as the user's mouse gives it.
void Bewegen(int x, int y) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    in.mi.dx = (x * 65535 + GetSystemMetrics(SM_CXSCREEN) / 2) / (GetSystemMetrics(SM_CXSCREEN) - 1);
    in.mi.dy = (y * 65535 + GetSystemMetrics(SM_CYSCREEN) / 2) / (GetSystemMetrics(SM_CYSCREEN) - 1);
    SendInput(1, &in, sizeof(INPUT));
}
// A hotkey with Strg: both pressed, both released, with the hook's time to see each.
void StrgTaste(WORD vk) {
    const std::pair<WORD, bool> folge[] = {{VK_LCONTROL, false}, {vk, false}, {vk, true}, {VK_LCONTROL, true}};
    for (const auto& [taste, los] : folge) {
        Eingabe(taste, los);
        Warten(60);
    }
}
void Tippen(WORD vk) {
    Eingabe(vk, false);
    Warten(40);
    Eingabe(vk, true);
    Warten(40);
}

std::vector<std::wstring> Zeilen(const std::wstring& pfad) {
    auto z = common::TextDateiZeilenLesen(pfad);
    return z ? *z : std::vector<std::wstring>{};
}

std::string Dateiinhalt(const std::wstring& pfad) {
    std::string b;
    HANDLE h =
        CreateFileW(pfad.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return b;
    char puffer[4096];
    DWORD n = 0;
    while (ReadFile(h, puffer, sizeof(puffer), &n, nullptr) && n > 0) b.append(puffer, n);
    CloseHandle(h);
    return b;
}

// The entries of the lock list's last text (its hidden edit, ID 1) that name no window: the program's
// hotkeys first, in their fixed order (quick recording, start recording, ...).
std::vector<std::wstring> SperrlistenHotkeys() {
    HWND sperrliste = FindWindowW(L"TformTavolexIISperrliste", L"Tavolex II - Sperrliste");
    HWND text = sperrliste ? GetDlgItem(sperrliste, 1) : nullptr;
    std::vector<std::wstring> eintraege;
    if (!text) return eintraege;
    std::wstring t(static_cast<size_t>(SendMessageW(text, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
    t.resize(static_cast<size_t>(SendMessageW(text, WM_GETTEXT, t.size(), reinterpret_cast<LPARAM>(t.data()))));
    size_t a = 0;
    while (a <= t.size()) {
        const size_t e = std::min(t.find(L';', a), t.size());
        const std::wstring eintrag = t.substr(a, e - a);
        if (eintrag.rfind(L"0,", 0) == 0) eintraege.push_back(eintrag);
        a = e + 1;
    }
    return eintraege;
}

// The command of a recorded line: the text after the time code.
std::wstring OhneZeitcode(const std::wstring& zeile) { return zeile.size() > 14 ? zeile.substr(14) : zeile; }

// An edit window of this process in front with the focus.
class Eingabefeld {
public:
    Eingabefeld() {
        fenster_ = CreateWindowExW(WS_EX_TOPMOST, L"EDIT", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 80,
                                   nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        SetForegroundWindow(fenster_);
        SetFocus(fenster_);
        Warten(200);
    }
    ~Eingabefeld() { DestroyWindow(fenster_); }
    HWND Handle() const { return fenster_; }
    std::wstring Text() const {
        wchar_t t[256] = {};
        GetWindowTextW(fenster_, t, 256);
        return t;
    }

private:
    HWND fenster_ = nullptr;
};

class Aufnahmeprogramm : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tx::test::KeinProgrammLaeuft());
        ordner_ = tx::test::ProgrammOrdnerAnlegen(L"aufnahmeprogramm", {L"Tavolex_II.exe", L"TavolexIISperrliste.exe"});
        ASSERT_TRUE(ordner_.ok);
        dir_ = ordner_.dir;
        log_ = dir_ + L"\\log.txt";
        IniFile& ini = ordner_.einstellungen;
        const struct {
            const wchar_t* name;
            int code;
            const wchar_t* bezeichnung;
            const wchar_t* umschalt;
        } hotkeys[] = {
            {L"SchnelleAufnahme", 117, L"F6", L"_Strg"},         {L"Aufnahme_Starten", 120, L"F9", L"_Strg"},
            {L"Aufnahme_Pausieren", 116, L"F5", L"_Strg"},       {L"Aufnahme_Stoppen", 121, L"F10", L"_Strg"},
            {L"Aufnahme_Positionsmarke", 122, L"F11", L"_Strg"}, {L"SchnelleWiedergabe", 118, L"F7", L"_Alt"}};
        for (const auto& h : hotkeys) {
            ini.WriteInteger(L"HotKeys", std::wstring(h.name) + L"_Code", h.code);
            ini.WriteString(L"HotKeys", std::wstring(h.name) + L"_Bezeichnung", h.bezeichnung);
            ini.WriteBool(L"HotKeys", std::wstring(h.name) + h.umschalt, true);
        }
        ini.WriteBool(L"Aufnahme", L"RecMausbewegung", false);
        ini.WriteString(L"Aufnahme", L"AufnahmeVerz\u00F6gerung", L"0");
        ini.WriteBool(L"Protokolle", L"PrgProtokoll_Aktiviert", true);
        ini.WriteBool(L"Protokolle", L"PrgProtokoll_DirektSchreiben", true);
        ini.WriteString(L"Protokolle", L"PrgProtokoll_Datei", log_);
        ASSERT_TRUE(common::AnsiDateiSchreiben(ordner_.ini, ini.Format()));
    }
    void TearDown() override {
        for (WORD vk : {WORD{VK_LCONTROL}, WORD{VK_LMENU}, WORD{VK_F5}, WORD{VK_F6}, WORD{VK_F9}, WORD{VK_F10},
                        WORD{VK_F11}, WORD{'A'}})
            if (GetAsyncKeyState(vk) & 0x8000) Eingabe(vk, true);
        tx::test::ProgrammUndSperrlisteSchliessen(prozess_);
    }

    HWND Starten() {
        main_ = tx::test::ProgrammMitHakenStarten(prozess_, dir_);
        return main_;
    }

    void Fernbefehl(const std::wstring& text) {
        COPYDATASTRUCT cds{1, static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)),
                           const_cast<wchar_t*>(text.c_str())};
        SendMessageTimeoutW(main_, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds), SMTO_BLOCK, 5000, nullptr);
    }

    // The recording window, opened by the tray menu's first entry, «Aufnahme»; nullptr when it did not show.
    HWND Aufnahmefenster() {
        HWND fenster = nullptr;
        tx::test::TrayEintragWaehlenBis(prozess_->pi.dwProcessId, main_, 0, [&] {
            fenster = tx::test::FensterVon(prozess_->pi.dwProcessId, L"TformAufnahmeTavolex", L"Tavolex II - Aufnahme");
            return fenster && IsWindowVisible(fenster);
        });
        return fenster && IsWindowVisible(fenster) ? fenster : nullptr;
    }
    // The window's only writable edit: the countdown seconds.
    static HWND Verzoegerungsfeld(HWND fenster) {
        HWND feld = nullptr;
        EnumChildWindows(
            fenster,
            [](HWND h, LPARAM lp) -> BOOL {
                wchar_t k[32] = {};
                GetClassNameW(h, k, 32);
                if (_wcsicmp(k, L"Edit") != 0 || (GetWindowLongW(h, GWL_STYLE) & ES_READONLY)) return TRUE;
                *reinterpret_cast<HWND*>(lp) = h;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&feld));
        return feld;
    }

    // Inputs ahead of the tray click: a tap of A and a left press held; or a pause and its resumption.
    void TippenUndDruecken() {
        Tippen('A');
        SetCursorPos(50, 50);
        Warten(100);
        Maustaste(MOUSEEVENTF_LEFTDOWN);
        Warten(300);
    }
    void PauseUndFortsetzen() {
        Fernbefehl(L"<aufnahme pause>");
        Fernbefehl(L"<aufnahme fortsetzen>");
        Warten(300);
    }
    // Ends the program as the user closes it; it exits with code 0 and its lock list goes with it.
    void Beenden() {
        PostMessageW(main_, WM_CLOSE, 0, 0);
        EXPECT_EQ(prozess_->WaitExit(15000), 0u);
        prozess_.reset();
        EXPECT_TRUE(
            WarteBis(10000, [] { return !FindWindowW(L"TformTavolexIISperrliste", L"Tavolex II - Sperrliste"); }));
    }

    bool ImProtokoll(const std::wstring& teil) { return ImProtokollAnzahl(teil) > 0; }
    size_t ImProtokollAnzahl(const std::wstring& teil) {
        size_t n = 0;
        for (const std::wstring& z : Zeilen(log_)) n += z.find(teil) != std::wstring::npos;
        return n;
    }

    tx::test::ProgrammOrdner ordner_;
    std::wstring dir_, log_;
    HWND main_ = nullptr;
    std::unique_ptr<tx::test::Prozess> prozess_;
};

// Remote start, pause, resume and stop: the file holds exactly the two lines, in the macro files'
// code page with CRLF, and plays although it has no sections.
TEST_F(Aufnahmeprogramm, RemoteWordsRecordPauseAndResumeLinesThatPlay) {
    ASSERT_NE(Starten(), nullptr);
    const std::wstring rec = dir_ + L"\\rec.kx2";
    Fernbefehl(L"<aufnahme start><" + rec + L">");
    Fernbefehl(L"<aufnahme pause>");
    Warten(1000);
    Fernbefehl(L"<aufnahme fortsetzen>");
    Fernbefehl(L"<aufnahme stopp>");
    ASSERT_TRUE(WarteBis(5000, [&] { return Existiert(rec); }));
    const std::vector<std::wstring> z = Zeilen(rec);
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(OhneZeitcode(z[0]).rfind(L"Aufnahme_Pausiert(\u2039", 0), 0u) << z[0];
    EXPECT_EQ(OhneZeitcode(z[1]).rfind(L"Aufnahme_Fortgesetzt(\u2039", 0), 0u) << z[1];
    const std::string b = Dateiinhalt(rec);
    EXPECT_NE(b.find('\x8B'), std::string::npos);
    EXPECT_EQ(b.substr(b.size() - 2), "\r\n");
    EXPECT_EQ(std::count(b.begin(), b.end(), '\n'), 2);

    // The recording plays, and so does any macro file of bare lines: this one ends the program.
    Fernbefehl(L"<wiedergabe start><" + rec + L">");
    const std::wstring makro = dir_ + L"\\nackt.kx2";
    ASSERT_TRUE(common::AnsiDateiSchreiben(makro, L"[0000000000]  Makro_Tavolex_Beenden()\r\n"));
    Fernbefehl(L"<wiedergabe start><" + makro + L">");
    EXPECT_EQ(prozess_->WaitExit(15000), 0u);
    prozess_.reset();
}

// Keys and a click, recorded by the hooks; the hotkeys' own keystrokes are not in the file; the
// recording without target lands in Temp\LetzteAufnahme.txt.
TEST_F(Aufnahmeprogramm, HotkeysRecordKeysAndClicksWithoutTheirOwnKeystrokes) {
    ASSERT_NE(Starten(), nullptr);
    Eingabefeld feld;
    const std::wstring rec = dir_ + L"\\rec.kx2";
    Fernbefehl(L"<aufnahme start><" + rec + L">");
    Warten(200);
    // The key is held 120 ms; the gap the recording must show is the one the input really had. Each
    // event gets its time while its SendInput runs, so the real gap lies between the time from the end
    // of the first call to the start of the second and the time from the start of the first to the end
    // of the second (on a busy machine the two can differ by a scheduling slice).
    LARGE_INTEGER frequenz{}, vorUnten{}, nachUnten{}, vorOben{}, nachOben{};
    QueryPerformanceFrequency(&frequenz);
    QueryPerformanceCounter(&vorUnten);
    Eingabe('A', false);
    QueryPerformanceCounter(&nachUnten);
    Warten(120);
    QueryPerformanceCounter(&vorOben);
    Eingabe('A', true);
    QueryPerformanceCounter(&nachOben);
    auto ms = [&](const LARGE_INTEGER& a, const LARGE_INTEGER& b) {
        return static_cast<int>((b.QuadPart - a.QuadPart) * 1000 / frequenz.QuadPart);
    };
    const int mindestens = ms(nachUnten, vorOben), hoechstens = ms(vorUnten, nachOben);
    Warten(100);
    SetCursorPos(200, 150);
    Warten(100);
    Maustaste(MOUSEEVENTF_LEFTDOWN);
    Warten(50);
    Maustaste(MOUSEEVENTF_LEFTUP);
    Warten(300);
    Fernbefehl(L"<aufnahme stopp>");
    ASSERT_TRUE(WarteBis(5000, [&] { return Existiert(rec); }));
    std::vector<std::wstring> z = Zeilen(rec);
    ASSERT_EQ(z.size(), 4u);
    EXPECT_EQ(OhneZeitcode(z[0]),
              L"Tastatur_Taste_Senden(\u2039A\u203A\u201A 65\u201A \u00ABUnten\u00BB\u201A \u2039\u203A)");
    EXPECT_EQ(OhneZeitcode(z[1]),
              L"Tastatur_Taste_Senden(\u2039A\u203A\u201A 65\u201A \u00ABOben\u00BB\u201A \u2039\u203A)");
    const int gehalten = std::stoi(z[1].substr(1, 10));
    // 20 ms for the steps of the tick count the times are taken from.
    EXPECT_GE(gehalten, mindestens - 20);
    EXPECT_LE(gehalten, hoechstens + 20);
    EXPECT_EQ(OhneZeitcode(z[2]), L"Maus_Taste_Senden(\u00ABLinks\u00BB\u201A \u00ABUnten\u00BB\u201A 200\u201A 150)");
    EXPECT_EQ(OhneZeitcode(z[3]), L"Maus_Taste_Senden(\u00ABLinks\u00BB\u201A \u00ABOben\u00BB\u201A 200\u201A 150)");

    // Strg+F9, a tap of A, a lone tap of F9, Strg+F10: the hotkeys' keys are gone, A and the lone F9 stay.
    const std::wstring letzte = dir_ + L"\\Temp\\LetzteAufnahme.txt";
    StrgTaste(VK_F9);
    Tippen('A');
    Tippen(VK_F9);
    StrgTaste(VK_F10);
    ASSERT_TRUE(WarteBis(5000, [&] { return Existiert(letzte); }));
    z = Zeilen(letzte);
    ASSERT_EQ(z.size(), 4u) << testing::PrintToString(z);
    EXPECT_EQ(OhneZeitcode(z[0]),
              L"Tastatur_Taste_Senden(\u2039A\u203A\u201A 65\u201A \u00ABUnten\u00BB\u201A \u2039\u203A)");
    EXPECT_EQ(OhneZeitcode(z[1]),
              L"Tastatur_Taste_Senden(\u2039A\u203A\u201A 65\u201A \u00ABOben\u00BB\u201A \u2039\u203A)");
    EXPECT_EQ(OhneZeitcode(z[2]),
              L"Tastatur_Taste_Senden(\u2039F9\u203A\u201A 120\u201A \u00ABUnten\u00BB\u201A \u2039\u203A)");
    EXPECT_EQ(OhneZeitcode(z[3]),
              L"Tastatur_Taste_Senden(\u2039F9\u203A\u201A 120\u201A \u00ABOben\u00BB\u201A \u2039\u203A)");

    // Pause, marks: the press after the pause counts without it; the marks carry no time code.
    DeleteFileW(letzte.c_str());
    StrgTaste(VK_F9);
    StrgTaste(VK_F5);
    Warten(1000);
    StrgTaste(VK_F5);
    Tippen('B');
    StrgTaste(VK_F11);
    StrgTaste(VK_F11);
    StrgTaste(VK_F10);
    ASSERT_TRUE(WarteBis(5000, [&] { return Existiert(letzte); }));
    z = Zeilen(letzte);
    std::vector<std::wstring> befehle;
    for (const std::wstring& zeile : z) befehle.push_back(zeile.rfind(L"* ", 0) == 0 ? zeile : OhneZeitcode(zeile));
    ASSERT_EQ(z.size(), 6u) << testing::PrintToString(befehle);
    EXPECT_EQ(befehle[0].rfind(L"Aufnahme_Pausiert(", 0), 0u);
    EXPECT_EQ(befehle[1].rfind(L"Aufnahme_Fortgesetzt(", 0), 0u);
    EXPECT_EQ(befehle[2], L"Tastatur_Taste_Senden(\u2039B\u203A\u201A 66\u201A \u00ABUnten\u00BB\u201A \u2039\u203A)");
    EXPECT_LT(std::stoi(z[2].substr(1, 10)), 500);
    EXPECT_EQ(z[4].rfind(L"* Aufnahme_Positionsmarke(1): \u2039", 0), 0u) << z[4];
    EXPECT_EQ(z[5].rfind(L"* Aufnahme_Positionsmarke(2): \u2039", 0), 0u) << z[5];
    EXPECT_EQ(z[5].back(), L'\u0081');
}

// A quick recording typed into an edit window plays back with the quick playback hotkey.
TEST_F(Aufnahmeprogramm, AQuickRecordingPlaysBackWithTheQuickPlaybackHotkey) {
    ASSERT_NE(Starten(), nullptr);
    Eingabefeld feld;
    StrgTaste(VK_F6);
    for (char c : std::string("HALLO")) Tippen(static_cast<WORD>(c));
    StrgTaste(VK_F10);
    ASSERT_TRUE(WarteBis(5000, [&] { return Existiert(dir_ + L"\\SchnelleAufnahme.kx2"); }));
    EXPECT_EQ(feld.Text(), L"hallo");
    SetWindowTextW(feld.Handle(), L"");
    SetForegroundWindow(feld.Handle());
    SetFocus(feld.Handle());
    Eingabe(VK_LMENU, false);
    Warten(50);
    Eingabe(VK_F7, false);
    Warten(50);
    Eingabe(VK_F7, true);
    Warten(50);
    Eingabe(VK_LMENU, true);
    EXPECT_TRUE(PumpenBis([&] { return feld.Text() == L"hallo"; }, 8000))
        << "read: " << testing::PrintToString(feld.Text());
    // The hotkey's Alt did not reach the window as a menu key.
    Warten(300);
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(GetGUIThreadInfo(GetCurrentThreadId(), &info));
    EXPECT_EQ(info.flags & (GUI_INMENUMODE | GUI_SYSTEMMENUMODE | GUI_POPUPMENUMODE), 0u);
}

// The tray callback ends the recording. A press recorded last is the tray click's own and is not in the
// file; any other last line stays. The save is reported.
TEST_F(Aufnahmeprogramm, TheTrayClickEndsTheRecordingWithoutItsOwnPress) {
    ASSERT_NE(Starten(), nullptr);
    const struct Fall {
        const char* name;
        std::function<void()> eingabe;
        const wchar_t* letzte;  // the file's last line, without its time code
    } faelle[] = {
        {"resumed last", [this] { PauseUndFortsetzen(); }, L"Aufnahme_Fortgesetzt(\u2039"},
        // Last: the press is let go after the recording; the hook reports that release to the
        // program on its own time, and a recording started meanwhile would take it.
        {"a press last", [this] { TippenUndDruecken(); },
         L"Tastatur_Taste_Senden(\u2039A\u203A\u201A 65\u201A \u00ABOben\u00BB\u201A \u2039\u203A)"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const std::wstring rec = dir_ + L"\\rec_" + std::to_wstring(&fall - faelle) + L".kx2";
        const size_t gespeichert = ImProtokollAnzahl(L"Das Makro wurde gespeichert:");
        Fernbefehl(L"<aufnahme start><" + rec + L">");
        fall.eingabe();
        PostMessageW(main_, kTrayRueckruf, 1, WM_LBUTTONDOWN);
        ASSERT_TRUE(WarteBis(30000, [&] { return Existiert(rec); }));
        if (GetAsyncKeyState(VK_LBUTTON) & 0x8000) Maustaste(MOUSEEVENTF_LEFTUP);  // belongs to no recording
        const std::vector<std::wstring> z = Zeilen(rec);
        ASSERT_EQ(z.size(), 2u) << testing::PrintToString(z);
        EXPECT_EQ(OhneZeitcode(z[1]).rfind(fall.letzte, 0), 0u) << z[1];
        EXPECT_TRUE(WarteBis(30000, [&] { return ImProtokollAnzahl(L"Das Makro wurde gespeichert:") > gespeichert; }));
    }
}

// The recording window: the move boxes, the settings file, the countdown of the Start button and a
// shut-down during it.
TEST_F(Aufnahmeprogramm, TheWindowsBoxesReachTheSettingsAndItsCountdownEndsWithTheProgram) {
    ASSERT_NE(Starten(), nullptr);
    const HWND fenster = Aufnahmefenster();
    ASSERT_NE(fenster, nullptr);
    RECT arbeit{}, r{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &arbeit, 0);
    GetWindowRect(fenster, &r);
    EXPECT_EQ(r.right, arbeit.right);
    EXPECT_EQ(r.bottom, arbeit.bottom);
    HWND tastatur = FindWindowExW(fenster, nullptr, L"Button", L"Tastatur");
    ASSERT_NE(tastatur, nullptr);
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    EXPECT_TRUE(
        WarteBis(3000, [&] { return GetGUIThreadInfo(prozess_->pi.dwThreadId, &info) && info.hwndFocus == tastatur; }));
    // Strg + click on the start hotkey's field empties it.
    HWND startFeld = nullptr;
    EnumChildWindows(
        fenster,
        [](HWND h, LPARAM lp) -> BOOL {
            wchar_t t[16] = {};
            SendMessageW(h, WM_GETTEXT, 16, reinterpret_cast<LPARAM>(t));
            if (std::wstring(t) != L"F9") return TRUE;
            *reinterpret_cast<HWND*>(lp) = h;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&startFeld));
    ASSERT_NE(startFeld, nullptr) << "the hotkeys come from the settings";
    ASSERT_TRUE(WarteBis(3000, [] {
        const auto h = SperrlistenHotkeys();
        return h.size() > 1 && h[1] == L"0,120,2,0100,1";
    })) << "the lock list holds Strg+F9";
    PostMessageW(startFeld, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, MAKELPARAM(4, 4));
    PostMessageW(startFeld, WM_LBUTTONUP, MK_CONTROL, MAKELPARAM(4, 4));
    EXPECT_TRUE(WarteBis(3000, [&] {
        wchar_t t[16] = {};
        SendMessageW(startFeld, WM_GETTEXT, 16, reinterpret_cast<LPARAM>(t));
        return t[0] == 0;
    }));
    EXPECT_TRUE(WarteBis(3000,
                         [] {
                             const auto h = SperrlistenHotkeys();
                             return h.size() > 1 && h[1].rfind(L"0,-2,", 0) == 0;
                         }))
        << "the cleared hotkey locks no key: " << testing::PrintToString(SperrlistenHotkeys());

    HWND bewegung = FindWindowExW(fenster, nullptr, L"Button", L"Mausbewegung");
    HWND nurMitTaste = FindWindowExW(fenster, nullptr, L"Button", L"Mausbewegung NUR bei gedr\u00FCckter Maustaste");
    ASSERT_NE(bewegung, nullptr);
    ASSERT_NE(nurMitTaste, nullptr);
    EXPECT_FALSE(IsWindowEnabled(nurMitTaste)) << "moves are off in the settings";
    SendMessageW(bewegung, BM_CLICK, 0, 0);
    EXPECT_TRUE(IsWindowEnabled(nurMitTaste));
    SendMessageW(nurMitTaste, BM_CLICK, 0, 0);
    SendMessageW(bewegung, BM_CLICK, 0, 0);
    EXPECT_FALSE(IsWindowEnabled(nurMitTaste));
    EXPECT_EQ(SendMessageW(nurMitTaste, BM_GETCHECK, 0, 0), BST_UNCHECKED);

    // Start with a delay of 2 s, then close the program during the countdown.
    HWND verzoegerung = Verzoegerungsfeld(fenster);
    ASSERT_NE(verzoegerung, nullptr);
    SendMessageW(verzoegerung, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"2"));
    PostMessageW(FindWindowExW(fenster, nullptr, L"Button", L"Start"), BM_CLICK, 0, 0);
    ASSERT_TRUE(WarteBis(3000, [&] { return ImProtokoll(L"Aufnahme in  2  Sekunden."); }));
    PostMessageW(main_, WM_CLOSE, 0, 0);
    EXPECT_EQ(prozess_->WaitExit(15000), 0u);
    prozess_.reset();
    EXPECT_FALSE(ImProtokoll(L"Aufnahme gestartet!"));
    const IniFile ini = IniFile::Parse(*common::TextDateiLesen(ordner_.ini));
    EXPECT_FALSE(ini.ReadBool(L"Aufnahme", L"RecMausbewegung", true));
    EXPECT_FALSE(ini.ReadBool(L"Aufnahme", L"RecMausNurMitTaste", true));
    EXPECT_EQ(ini.ReadInteger(L"HotKeys", L"Aufnahme_Starten_Code", -1), 0);
    EXPECT_EQ(ini.ReadString(L"Aufnahme", L"AufnahmeVerz\u00F6gerung", L""), L"2");
}

// The window's Start while a remote recording runs saves that recording to its file before the new one
// begins; the new one, without a target, outlives the program's end in Temp\LetzteAufnahme.txt.
TEST_F(Aufnahmeprogramm, StartInTheWindowSavesTheRunningRecordingAndClosingKeepsTheNewOne) {
    ASSERT_NE(Starten(), nullptr);
    const HWND fenster = Aufnahmefenster();
    ASSERT_NE(fenster, nullptr);
    Eingabefeld feld;
    const std::wstring rec = dir_ + L"\\rec.kx2";
    Fernbefehl(L"<aufnahme start><" + rec + L">");
    Warten(200);
    Tippen('A');
    SendMessageW(FindWindowExW(fenster, nullptr, L"Button", L"Start"), BM_CLICK, 0, 0);
    ASSERT_TRUE(WarteBis(5000, [&] { return Existiert(rec); }));
    std::vector<std::wstring> z = Zeilen(rec);
    ASSERT_EQ(z.size(), 2u) << testing::PrintToString(z);
    EXPECT_EQ(OhneZeitcode(z[0]),
              L"Tastatur_Taste_Senden(\u2039A\u203A\u201A 65\u201A \u00ABUnten\u00BB\u201A \u2039\u203A)");
    EXPECT_TRUE(WarteBis(3000, [&] { return ImProtokoll(L"Aufnahme gestartet!"); }));

    SetForegroundWindow(feld.Handle());
    SetFocus(feld.Handle());
    Warten(200);
    Tippen('B');
    PostMessageW(main_, WM_CLOSE, 0, 0);
    EXPECT_EQ(prozess_->WaitExit(15000), 0u);
    prozess_.reset();
    z = Zeilen(dir_ + L"\\Temp\\LetzteAufnahme.txt");
    ASSERT_EQ(z.size(), 2u) << testing::PrintToString(z);
    EXPECT_EQ(OhneZeitcode(z[1]),
              L"Tastatur_Taste_Senden(\u2039B\u203A\u201A 66\u201A \u00ABOben\u00BB\u201A \u2039\u203A)");
    EXPECT_EQ(Zeilen(rec).size(), 2u) << "the first recording's file stays as it was";
}

// Moves with "NUR bei gedrückter Maustaste": a plain move is not recorded, a drag is. The stop hotkey
// during the window's countdown: nothing starts.
TEST_F(Aufnahmeprogramm, MovesAreRecordedOnlyWithAButtonHeldAndTheStopHotkeyCancelsTheCountdown) {
    ordner_.einstellungen.WriteBool(L"Aufnahme", L"RecMausbewegung", true);
    ordner_.einstellungen.WriteBool(L"Aufnahme", L"RecMausNurMitTaste", true);
    ASSERT_TRUE(common::AnsiDateiSchreiben(ordner_.ini, ordner_.einstellungen.Format()));
    ASSERT_NE(Starten(), nullptr);
    Eingabefeld feld;
    const std::wstring rec = dir_ + L"\\rec.kx2";
    Fernbefehl(L"<aufnahme start><" + rec + L">");
    Warten(200);
    for (const POINT p : {POINT{300, 300}, POINT{320, 310}}) {
        Bewegen(p.x, p.y);
        Warten(80);
    }
    Maustaste(MOUSEEVENTF_LEFTDOWN);
    Warten(80);
    for (const POINT p : {POINT{350, 330}, POINT{380, 350}}) {
        Bewegen(p.x, p.y);
        Warten(80);
    }
    Maustaste(MOUSEEVENTF_LEFTUP);
    Warten(200);
    Fernbefehl(L"<aufnahme stopp>");
    ASSERT_TRUE(WarteBis(5000, [&] { return Existiert(rec); }));
    std::vector<std::wstring> befehle;
    for (const std::wstring& z : Zeilen(rec)) befehle.push_back(OhneZeitcode(z));
    ASSERT_GE(befehle.size(), 3u) << testing::PrintToString(befehle);
    EXPECT_EQ(befehle.front().rfind(L"Maus_Taste_Senden(\u00ABLinks\u00BB\u201A \u00ABUnten\u00BB", 0), 0u)
        << "no plain move before the press: " << testing::PrintToString(befehle);
    EXPECT_EQ(befehle.back().rfind(L"Maus_Taste_Senden(\u00ABLinks\u00BB\u201A \u00ABOben\u00BB", 0), 0u);
    for (size_t i = 1; i + 1 < befehle.size(); ++i)
        EXPECT_EQ(befehle[i].rfind(L"Maus_Position_Setzen(", 0), 0u) << "the drag is recorded: " << befehle[i];

    const HWND fenster = Aufnahmefenster();
    ASSERT_NE(fenster, nullptr);
    SendMessageW(Verzoegerungsfeld(fenster), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"3"));
    PostMessageW(FindWindowExW(fenster, nullptr, L"Button", L"Start"), BM_CLICK, 0, 0);
    const size_t gestartet = ImProtokollAnzahl(L"Aufnahme gestartet!");
    ASSERT_TRUE(WarteBis(3000, [&] { return ImProtokoll(L"Aufnahme in  3  Sekunden."); }));
    StrgTaste(VK_F10);
    Warten(4000);
    EXPECT_EQ(ImProtokollAnzahl(L"Aufnahme gestartet!"), gestartet) << "the stop hotkey ends the countdown";
}

// "Wiederholungen nicht aufnehmen": a held key's repeats are dropped; with "gilt nur für SHIFT, STRG und
// ALT" too, a letter's repeats stay.
TEST_F(Aufnahmeprogramm, TheRepeatBoxesDropOrKeepAHeldKeysRepeats) {
    ASSERT_NE(Starten(), nullptr);
    const HWND fenster = Aufnahmefenster();
    ASSERT_NE(fenster, nullptr);
    const HWND wiederholung = FindWindowExW(
        fenster, nullptr, L"Button", L"Durch das Festhalten einer Taste bedingte Wiederholungen nicht aufnehmen");
    const HWND nurShift = FindWindowExW(fenster, nullptr, L"Button", L"gilt nur f\u00FCr SHIFT, STRG und ALT");
    ASSERT_NE(wiederholung, nullptr);
    ASSERT_NE(nurShift, nullptr);
    struct Fall {
        HWND box;       // clicked before the recording
        size_t zeilen;  // lines of five downs of A and one up
    };
    const Fall faelle[] = {{wiederholung, 2u}, {nurShift, 6u}};
    for (const Fall& fall : faelle) {
        SendMessageW(fall.box, BM_CLICK, 0, 0);
        Eingabefeld feld;
        const std::wstring rec = dir_ + L"\\wiederholung" + std::to_wstring(fall.zeilen) + L".kx2";
        Fernbefehl(L"<aufnahme start><" + rec + L">");
        Warten(200);
        for (int i = 0; i < 5; ++i) {
            Eingabe('A', false);
            Warten(40);
        }
        Eingabe('A', true);
        Warten(200);
        Fernbefehl(L"<aufnahme stopp>");
        ASSERT_TRUE(WarteBis(5000, [&] { return Existiert(rec); }));
        const std::vector<std::wstring> z = Zeilen(rec);
        EXPECT_EQ(z.size(), fall.zeilen) << testing::PrintToString(z);
        ASSERT_FALSE(z.empty());
        EXPECT_EQ(OhneZeitcode(z.back()),
                  L"Tastatur_Taste_Senden(\u2039A\u203A\u201A 65\u201A \u00ABOben\u00BB\u201A \u2039\u203A)");
    }
}

// The window's countdown: its hints count the seconds down, the recording starts only once they have
// run out, a remote start meanwhile changes nothing, and the countdown starts its own recording again
// the second time.
TEST_F(Aufnahmeprogramm, TheCountdownStartsItsRecordingAlsoASecondTime) {
    ASSERT_NE(Starten(), nullptr);
    const std::wstring letzte = dir_ + L"\\Temp\\LetzteAufnahme.txt", fremd = dir_ + L"\\fremd.kx2";
    const auto anzahl = [&](const wchar_t* text) { return [this, text] { return ImProtokollAnzahl(text); }; };
    const auto gestartet = anzahl(L"Aufnahme gestartet!"), zwei = anzahl(L"Aufnahme in  2  Sekunden."),
               eins = anzahl(L"Aufnahme in  1  Sekunden.");
    for (const WORD taste : {WORD{'A'}, WORD{'B'}}) {
        SCOPED_TRACE(static_cast<char>(taste));
        DeleteFileW(letzte.c_str());
        const size_t gestartetVorher = gestartet(), zweiVorher = zwei(), einsVorher = eins();
        // Start hides the window: the user opens it from the tray each time.
        const HWND fenster = Aufnahmefenster();
        ASSERT_NE(fenster, nullptr);
        SendMessageW(Verzoegerungsfeld(fenster), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"2"));
        PostMessageW(FindWindowExW(fenster, nullptr, L"Button", L"Start"), BM_CLICK, 0, 0);
        // The countdown counts from its first hint: the click waits its turn while the window first shows.
        ASSERT_TRUE(WarteBis(5000, [&] { return zwei() > zweiVorher; }));
        const DWORD beginn = GetTickCount();
        Fernbefehl(L"<aufnahme start><" + fremd + L">");
        EXPECT_FALSE(WarteBis(1700 - std::min<DWORD>(GetTickCount() - beginn, 1700),
                              [&] { return gestartet() > gestartetVorher; }))
            << "started " << GetTickCount() - beginn << " ms after the first hint";
        EXPECT_GT(eins(), einsVorher);
        ASSERT_TRUE(WarteBis(3000, [&] { return gestartet() == gestartetVorher + 1; }));
        Eingabefeld feld;
        Tippen(taste);
        Fernbefehl(L"<aufnahme stopp>");
        ASSERT_TRUE(WarteBis(5000, [&] { return Existiert(letzte); }));
        const std::vector<std::wstring> z = Zeilen(letzte);
        ASSERT_EQ(z.size(), 2u) << testing::PrintToString(z);
        EXPECT_NE(OhneZeitcode(z[0]).find(std::wstring(L"\u2039") + static_cast<wchar_t>(taste) + L"\u203A"),
                  std::wstring::npos)
            << z[0];
        EXPECT_FALSE(Existiert(fremd)) << "the remote start during the countdown started nothing";
    }
}

// Refused starts of a user recording: while a macro runs (unless recording during playback is allowed)
// and without a hotkey that stops playback. The reason is logged and no file is written.
TEST_F(Aufnahmeprogramm, RefusedStartsLogTheReasonAndWriteNoFile) {
    const std::wstring makro = dir_ + L"\\warten.kx2", rec = dir_ + L"\\rec.kx2";
    ASSERT_TRUE(common::AnsiDateiSchreiben(makro, L"[QuellCode<]\r\n" +
                                                      Zeile(L"Pause_Intervall", {tx::test::Zahl(3), Kw(L"Sekunden")}) +
                                                      L"\r\n[>QuellCode]\r\n"));
    const struct Fall {
        const char* name;
        bool makroLaeuft, waehrendWiedergabe;
        int stoppCode;
        const wchar_t* grund;  // the logged refusal; nullptr: the recording is made
    } faelle[] = {
        {"a macro runs", true, false, 123, L"Es werden zurzeit Makros wiedergegeben."},
        {"a macro runs, recording during playback allowed", true, true, 123, nullptr},
        {"no stop hotkey", false, false, 0,
         L"Sie haben keinen Hotkey zum Beenden (Abbrechen) einer Wiedergabe vergeben!"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ordner_.einstellungen.WriteBool(L"Aufnahme", L"AufnahmeWaehrendWiedergabe", fall.waehrendWiedergabe);
        ordner_.einstellungen.WriteInteger(L"HotKeys", L"Wiedergabe_Stoppen_Code", fall.stoppCode);
        ASSERT_TRUE(common::AnsiDateiSchreiben(ordner_.ini, ordner_.einstellungen.Format()));
        DeleteFileW(rec.c_str());
        DeleteFileW(log_.c_str());
        ASSERT_NE(Starten(), nullptr);
        if (fall.makroLaeuft) {
            Fernbefehl(L"<wiedergabe start><" + makro + L">");
            Warten(300);
        }
        Fernbefehl(L"<aufnahme start><" + rec + L">");
        Fernbefehl(L"<aufnahme stopp>");
        if (fall.grund) {
            EXPECT_TRUE(WarteBis(3000, [&] { return ImProtokoll(fall.grund); }));
            Warten(500);
            EXPECT_FALSE(Existiert(rec));
        } else {
            EXPECT_TRUE(WarteBis(5000, [&] { return Existiert(rec); }));
            EXPECT_FALSE(ImProtokoll(L"Aufnahme kann nicht gestartet werden!"));
        }
        Beenden();
    }
}

// A macro's own recording: the keys typed while it runs are lines with three arguments, and the file
// plays them back.
TEST_F(Aufnahmeprogramm, AMacrosRecordingHoldsThreeArgumentLinesThatPlay) {
    ASSERT_NE(Starten(), nullptr);
    Eingabefeld feld;
    const std::wstring ziel = dir_ + L"\\makroaufnahme.kx2", fertig = dir_ + L"\\fertig.txt";
    const std::wstring ja = Kw(L"Ja"), nein = Kw(L"Nein");
    const std::wstring makro = dir_ + L"\\nehmen.kx2";
    ASSERT_TRUE(common::AnsiDateiSchreiben(
        makro, L"[Variablen<]\r\n\u00B7a\u00B7\r\n[>Variablen]\r\n[QuellCode<]\r\n" +
                   Zeile(L"Makro_Aufnahme", {Kw(L"Start"), Lit(ziel), ja, nein, nein, nein, nein, nein}) + L"\r\n" +
                   Zeile(L"Pause_Intervall", {tx::test::Zahl(2), Kw(L"Sekunden")}) + L"\r\n" +
                   Zeile(L"Makro_Aufnahme", {Kw(L"Stopp")}) + L"\r\n" +
                   Zeile(L"Var_Zuweisen", {tx::test::Var(L"a"), Lit(L"ja")}) + L"\r\n" +
                   Zeile(L"Var_Datei", {Kw(L"Speichern"), tx::test::Var(L"a"), Kw(L"Wert"), Lit(fertig)}) +
                   L"\r\n[>QuellCode]\r\n"));
    Fernbefehl(L"<wiedergabe start><" + makro + L">");
    Warten(500);
    SetForegroundWindow(feld.Handle());
    SetFocus(feld.Handle());
    Tippen('Q');
    ASSERT_TRUE(WarteBis(8000, [&] { return Existiert(fertig); }));
    EXPECT_EQ(feld.Text(), L"q");
    std::vector<std::wstring> befehle;
    for (const std::wstring& z : Zeilen(ziel)) befehle.push_back(OhneZeitcode(z));
    const std::vector<std::wstring> erwartet{L"Tastatur_Taste_Senden(\u2039Q\u203A\u201A 81\u201A \u00ABUnten\u00BB)",
                                             L"Tastatur_Taste_Senden(\u2039Q\u203A\u201A 81\u201A \u00ABOben\u00BB)"};
    ASSERT_EQ(befehle, erwartet);

    SetWindowTextW(feld.Handle(), L"");
    SetForegroundWindow(feld.Handle());
    SetFocus(feld.Handle());
    Fernbefehl(L"<wiedergabe start><" + ziel + L">");
    EXPECT_TRUE(PumpenBis([&] { return feld.Text() == L"q"; }, 5000))
        << "read: " << testing::PrintToString(feld.Text());
}

}  // namespace
}  // namespace tx::shell
