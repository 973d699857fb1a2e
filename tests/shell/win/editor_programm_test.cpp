// The editor in the running program: files opened by the remote command "bearbeiten", saved with the
// keyboard, and the recent files kept across a restart. Keys come from this process through SendInput;
// expected files are written as the program's code page has them.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "common/elementtext.h"
#include "common/textdatei.h"
#include "shell/basis/ini_file.h"
#include "support/datei_leser_win.h"
#include "support/kindfenster_win.h"
#include "support/maus_eingabe_win.h"
#include "support/meldungen.h"
#include "support/programmordner_win.h"
#include "support/prozess_win.h"
#include "support/tastatur_win.h"
#include "support/testbin.h"
#include "support/vordergrund_win.h"

namespace tx::shell {

namespace {

using tx::test::KindMitTextTeil;

using namespace tx::common;
using tx::test::WarteAufFenster;
using tx::test::WarteBis;

using tx::test::DateiBytes;

std::string Bytes(const std::wstring& pfad) { return DateiBytes(pfad).value_or(std::string()); }

FILETIME Geschrieben(const std::wstring& pfad) {
    WIN32_FILE_ATTRIBUTE_DATA d{};
    GetFileAttributesExW(pfad.c_str(), GetFileExInfoStandard, &d);
    return d.ftLastWriteTime;
}

// True once the file has been written after `vorher` (its time then) and its writer has closed it.
bool GeschriebenSeit(const std::wstring& pfad, const FILETIME& vorher) {
    const FILETIME jetzt = Geschrieben(pfad);
    if (CompareFileTime(&jetzt, &vorher) == 0) return false;
    return tx::test::DateiGeschlossen(pfad);
}

// Presses the keys in order and releases them in reverse.
void Druecken(std::initializer_list<WORD> tasten) {
    std::vector<INPUT> ein;
    for (WORD k : tasten) {
        INPUT i{};
        i.type = INPUT_KEYBOARD;
        i.ki.wVk = k;
        ein.push_back(i);
    }
    for (auto it = tasten.end(); it != tasten.begin();) {
        --it;
        INPUT i{};
        i.type = INPUT_KEYBOARD;
        i.ki.wVk = *it;
        i.ki.dwFlags = KEYEVENTF_KEYUP;
        ein.push_back(i);
    }
    SendInput(static_cast<UINT>(ein.size()), ein.data(), sizeof(INPUT));
}

std::string Schmal(const std::wstring& text);

// Saves the macro open in the editor with Ctrl+S and waits until the file holds other bytes than
// `vorher`, which then holds the new ones. Ctrl+S is pressed again while nothing is written: when the
// X focus reaches the editor after the key went out, Wine takes the keys' state from the X server
// again and lets go of the Ctrl. While the program puts the new file in place of the old one it may
// not open for a moment: that counts as unchanged, not as an empty file.
// Ctrl+S, pressed again every 3 s, until the file holds other bytes than `vorher` or `ms` have passed.
bool GespeichertBinnen(const std::wstring& pfad, const std::string& vorher, DWORD ms) {
    return tx::test::WiederholenBis(
        [] {
            Druecken({VK_CONTROL, 'S'});
        },
        [&] {
            const auto jetzt = DateiBytes(pfad);
            return jetzt && *jetzt != vorher;
        },
        3000, ms);
}

bool Speichern(const std::wstring& pfad, std::string& vorher) {
    const bool geschrieben = GespeichertBinnen(pfad, vorher, 30000);
    if (!geschrieben) {
        // Where the keys went, for the failure's message.
        GUITHREADINFO info{};
        info.cbSize = sizeof(info);
        wchar_t vorne[64] = {}, fokus[64] = {}, titel[256] = {};
        const HWND vg = GetForegroundWindow();
        GetClassNameW(vg, vorne, 64);
        GetWindowTextW(vg, titel, 256);
        if (GetGUIThreadInfo(GetWindowThreadProcessId(vg, nullptr), &info) && info.hwndFocus)
            GetClassNameW(info.hwndFocus, fokus, 64);
        ADD_FAILURE() << "nothing saved; in front: " << Schmal(vorne) << " \"" << Schmal(titel)
                      << "\", focus: " << Schmal(fokus) << ", thread flags " << info.flags;
    }
    vorher = Bytes(pfad);
    return geschrieben;
}

// The selection of a text control of the program: its start and end.
std::pair<DWORD, DWORD> Auswahl(HWND text) {
    DWORD von = 0, bis = 0;
    SendMessageW(text, EM_GETSEL, reinterpret_cast<WPARAM>(&von), reinterpret_cast<LPARAM>(&bis));
    return {von, bis};
}

// Left clicks (two: a double click) at a screen point, with Ctrl held when asked.
void LinksKlicks(POINT pt, bool strg, int anzahl = 1) {
    EXPECT_TRUE(tx::test::ZeigerAuf(pt));
    std::vector<INPUT> ein;
    auto taste = [&](WORD vk, DWORD flags) {
        INPUT i{};
        i.type = INPUT_KEYBOARD;
        i.ki.wVk = vk;
        i.ki.dwFlags = flags;
        ein.push_back(i);
    };
    auto maus = [&](DWORD flags) {
        INPUT i{};
        i.type = INPUT_MOUSE;
        i.mi.dwFlags = flags;
        ein.push_back(i);
    };
    if (strg) taste(VK_CONTROL, 0);
    // The click carries its point, so that a pointer event still on its way cannot move it.
    ein.push_back(tx::test::MausEingabe(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, pt));
    for (int k = 0; k < anzahl; ++k) {
        maus(MOUSEEVENTF_LEFTDOWN);
        maus(MOUSEEVENTF_LEFTUP);
    }
    if (strg) taste(VK_CONTROL, KEYEVENTF_KEYUP);
    SendInput(static_cast<UINT>(ein.size()), ein.data(), sizeof(INPUT));
}

// The caret rectangle of the window's thread, in screen coordinates.
bool CaretRechteck(HWND fenster, RECT& r) {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(fenster, nullptr), &info) || !info.hwndCaret ||
        info.rcCaret.bottom <= info.rcCaret.top)
        return false;
    r = info.rcCaret;
    MapWindowPoints(info.hwndCaret, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return true;
}

// Presses the keys and waits until the caret has left `vorher` (its rectangle before them): the
// keys have reached the text. True once it has; `vorher` is then the new rectangle.
bool CaretBewegen(HWND fenster, std::initializer_list<WORD> tasten, RECT& vorher) {
    Druecken(tasten);
    return WarteBis(30000, [&] {
        RECT jetzt{};
        if (!CaretRechteck(fenster, jetzt) || EqualRect(&jetzt, &vorher)) return false;
        vorher = jetzt;
        return true;
    });
}

// True once the caret stands at the start of a line: `anfang` is the first line's start, `zeile` lines
// of `hoehe` pixels below it.
bool CaretAmZeilenanfang(HWND fenster, const RECT& anfang, int hoehe, int zeile) {
    return WarteBis(30000, [&] {
        RECT jetzt{};
        return CaretRechteck(fenster, jetzt) && jetzt.left == anfang.left && jetzt.top == anfang.top + zeile * hoehe;
    });
}

// From the first line's start `anfang`: Down, then Home, once the caret shows on the second line. The
// line height, or 0 when the caret did not get there.
int ZweiteZeile(HWND fenster, const RECT& anfang) {
    RECT caret = anfang;
    if (!CaretBewegen(fenster, {VK_DOWN}, caret)) return 0;
    Druecken({VK_HOME});
    const int hoehe = caret.top - anfang.top;
    return hoehe > 0 && CaretAmZeilenanfang(fenster, anfang, hoehe, 1) ? hoehe : 0;
}

// The visible edit field lying on the text (the time-code field).
HWND TimeCodeFeld(HWND fenster) {
    HWND gefunden = nullptr;
    EnumChildWindows(
        fenster,
        [](HWND h, LPARAM lp) -> BOOL {
            wchar_t klasse[32] = {}, eltern[32] = {};
            GetClassNameW(h, klasse, 32);
            // The command panel beside the text has edit fields of its own.
            GetClassNameW(GetParent(h), eltern, 32);
            if (lstrcmpiW(klasse, L"Edit") != 0 || lstrcmpW(eltern, L"TQuellMemo") != 0 || !IsWindowVisible(h))
                return TRUE;
            *reinterpret_cast<HWND*>(lp) = h;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&gefunden));
    return gefunden;
}

// The caret amid the digits of the caret line's time code, then a double click there: the field that
// opens over the digits, or null.
HWND TimeCodeFeldOeffnen(HWND editor) {
    RECT caret{};
    if (!WarteBis(30000, [&] { return CaretRechteck(editor, caret); })) return nullptr;
    Druecken({VK_HOME});
    // Each Right moves the caret on: once the fifth has, all keys before it have been handled.
    for (int i = 0; i < 5; ++i)
        if (!CaretBewegen(editor, {VK_RIGHT}, caret)) return nullptr;
    LinksKlicks(POINT{caret.left, (caret.top + caret.bottom) / 2}, false, 2);
    HWND feld = nullptr;
    WarteBis(30000, [&] { return (feld = TimeCodeFeld(editor)) != nullptr; });
    return feld;
}

// The caret at the text's start as the editor shows it once opened.
bool TextAnfang(HWND editor, RECT& anfang) {
    return WarteBis(30000, [&] { return CaretRechteck(editor, anfang); });
}

// True while the editor's text has the keyboard focus.
bool TextHatDenFokus(HWND fenster) {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    wchar_t klasse[32] = {};
    return GetGUIThreadInfo(GetWindowThreadProcessId(fenster, nullptr), &info) && info.hwndFocus &&
           GetClassNameW(info.hwndFocus, klasse, 32) && lstrcmpW(klasse, L"TQuellMemo") == 0;
}

// The editor in front as the user finds it after a message box: active, its text with the keyboard
// focus. Keys sent before the focus is back would go to the window that had it, the closed box's button.
bool ImVordergrundMitFokus(HWND editor) {
    // The foreground must hold a moment: with a window manager the X focus follows a little later, and
    // where it lands first Wine makes that window the foreground window, and the keys go there.
    return WarteBis(60000, [&] {
        if (!tx::test::ImVordergrund(editor) || !WarteBis(30000, [&] { return TextHatDenFokus(editor); })) return false;
        for (int i = 0; i < 3; ++i) {
            Sleep(150);
            if (GetForegroundWindow() != editor) return false;
        }
        return true;
    });
}

std::wstring Titel(HWND w) {
    wchar_t t[1024] = L"";
    GetWindowTextW(w, t, 1024);
    return t;
}

// A title for a test's message, read once (characters above 255 keep only their low byte).
std::string Schmal(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// Types a text into the focused field as Unicode characters.
void Eintippen(const std::wstring& text) { tx::test::TextTippen(text); }

class EditorImProgramm : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tx::test::KeinProgrammLaeuft());
        tx::test::ProgrammOrdner ordner = tx::test::ProgrammOrdnerAnlegen(
            L"editorprogramm", {L"Tavolex_II.exe", L"TavolexIISperrliste.exe", L"Quellarin.exe"});
        ASSERT_TRUE(ordner.ok);
        dir_ = ordner.dir;
        ini_ = ordner.ini;
    }
    void TearDown() override {
        if (HWND main = FindWindowW(L"TformMainTavolex_II", L"Tavolex_II")) Fernbefehl(main, L"<tavolex beenden>");
        tx::test::KeinProgrammLaeuft();
        if (HWND s = FindWindowW(L"TformTavolexIISperrliste", L"Tavolex II - Sperrliste"))
            PostMessageW(s, WM_CLOSE, 0, 0);
        if (HWND q = FindWindowW(L"TformTavolex2Quellarin", nullptr)) PostMessageW(q, WM_CLOSE, 0, 0);
    }
    // Starts the program and waits until its start-up is through; the main window.
    HWND Starten() { return tx::test::ProgrammStarten(programm_, dir_); }
    // The program's editor window, or null: not one that a test of this process made itself.
    HWND ProgrammEditor() const {
        return programm_ ? tx::test::ErstesFensterDerKlasse(programm_->pi.dwProcessId, L"TformEditorTavolex", false)
                         : nullptr;
    }
    static void Fernbefehl(HWND main, const std::wstring& text) {
        COPYDATASTRUCT cds{};
        cds.dwData = 1;
        cds.cbData = static_cast<DWORD>(text.size() * sizeof(wchar_t));
        cds.lpData = const_cast<wchar_t*>(text.data());
        DWORD_PTR r = 0;
        SendMessageTimeoutW(main, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds), SMTO_BLOCK, 10000, &r);
    }
    // Starts the program and opens the file in its editor, in front with the focus in the text: the
    // editor, or null (the failing step said) when the program or the editor does not come.
    HWND StartenUndBearbeiten(const std::wstring& pfad, HWND* mainAus = nullptr) {
        const HWND main = Starten();
        if (!programm_ || !programm_->ok || !main) {
            ADD_FAILURE() << "the program did not start";
            return nullptr;
        }
        if (mainAus) *mainAus = main;
        const HWND editor = Bearbeiten(main, pfad);
        if (!editor) ADD_FAILURE() << "the editor did not show " << Schmal(pfad);
        return editor;
    }
    // Opens the file in the editor and waits until the editor shows it in front.
    HWND Bearbeiten(HWND main, const std::wstring& pfad) {
        Fernbefehl(main, L"<bearbeiten><" + pfad + L">");
        HWND editor = nullptr;
        WarteBis(20000, [&] {
            editor = ProgrammEditor();
            return editor && IsWindowVisible(editor) && Titel(editor).find(pfad) != std::wstring::npos;
        });
        if (editor) {
            // The pointer over the text: over the palette, the palette takes the keyboard focus.
            RECT r{};
            GetWindowRect(editor, &r);
            SetCursorPos(r.right - 200, r.bottom - 200);
            // The text takes the focus once the window is active; the keys of its menu need it.
            ImVordergrundMitFokus(editor);
        }
        return editor;
    }
    // The tray entry "Editor" chosen: the editor, made then if it was not, once it shows in front; or null.
    static HWND EditorVomTray(DWORD pid, HWND main) {
        HWND editor = nullptr;
        if (!tx::test::TrayEintragWaehlen(pid, main, 3)) return nullptr;
        WarteBis(30000, [&] {
            editor = tx::test::ErstesFensterDerKlasse(pid, L"TformEditorTavolex", true);
            return editor && GetForegroundWindow() == editor;
        });
        return editor && GetForegroundWindow() == editor ? editor : nullptr;
    }
    static bool VomTrayGezeigt(DWORD pid, HWND main, HWND editor) { return EditorVomTray(pid, main) == editor; }
    // The file dialog of the program with this caption, once it shows.
    static HWND DateiDialog(DWORD pid, const wchar_t* titel) {
        HWND dialog = nullptr;
        WarteBis(30000, [&] {
            dialog = tx::test::FensterVon(pid, L"#32770", titel);
            return dialog && IsWindowVisible(dialog);
        });
        return dialog;
    }
    std::wstring dir_, ini_;
    std::unique_ptr<tx::test::Prozess> programm_;
};

const std::wstring kT = L"[0000000000]  ";

// A macro file with every section as the editor writes it, empty but for the given lines.
// The declared variables and the breakpoints are written as they stand, one per line.
std::wstring VolleDatei(const std::wstring& quelle, const std::wstring& variablen = L"",
                        const std::wstring& haltepunkte = L"") {
    return L"[Texte<]\r\n[>Texte]\r\n[Variablen<]\r\n" + variablen +
           L"[>Variablen]\r\n"
           L"[WiedergabePositionen<]\r\n[>WiedergabePositionen]\r\n[WiedergabeBloecke<]\r\n[>WiedergabeBloecke]\r\n"
           L"[Meldungen<]\r\n[>Meldungen]\r\n[Codefolding<]\r\n\r\n[>Codefolding]\r\n[HaltePunkte<]\r\n" +
           haltepunkte + L"\r\n[>HaltePunkte]\r\n[QuellCode<]\r\n" + quelle + L"[>QuellCode]\r\n";
}

std::wstring IniText(const std::wstring& pfad) {
    std::wstring text;
    if (auto z = TextDateiZeilenLesen(pfad))
        for (const auto& l : *z) text += l + L"\r\n";
    return text;
}

// The menu bar taken into keyboard use (as F10 or Alt does), its first entry highlighted: true once
// the editor's thread tracks its menu. Keys sent before would reach the text.
bool MenueLeiste(HWND fenster) {
    PostMessageW(fenster, WM_SYSCOMMAND, SC_KEYMENU, 0);
    return WarteBis(tx::test::kLangeWarten, [&] { return tx::test::ImMenueModus(fenster); });
}

// In the menu bar taken into keyboard use: `rechts` entries further right, that entry's drop-down
// opened with Down; true once it shows.
bool Aufklappen(HWND fenster, int rechts = 0) {
    DWORD pid = 0;
    GetWindowThreadProcessId(fenster, &pid);
    for (int i = 0; i < rechts; ++i) Druecken({VK_RIGHT});
    Druecken({VK_DOWN});
    return WarteBis(tx::test::kLangeWarten, [&] { return tx::test::SichtbareMenues(pid) > 0; });
}

// True once the window's thread has left its menu and no menu of its process shows.
bool MenueZu(HWND fenster) {
    DWORD pid = 0;
    GetWindowThreadProcessId(fenster, &pid);
    return WarteBis(tx::test::kLangeWarten,
                    [&] { return !tx::test::ImMenueModus(fenster) && tx::test::SichtbareMenues(pid) == 0; });
}

// One mouse event where the cursor is.
void MausEreignis(DWORD flags) {
    INPUT i{};
    i.type = INPUT_MOUSE;
    i.mi.dwFlags = flags;
    SendInput(1, &i, sizeof(INPUT));
}

// The shape the pointer shows now.
HCURSOR ZeigerForm() {
    CURSORINFO info{};
    info.cbSize = sizeof(info);
    return GetCursorInfo(&info) ? info.hCursor : nullptr;
}

// The start of a drag with the left button in `fenster`'s thread: pressed at `von`, then moved
// `weg` pixels down (a pixel more on each try), until the pointer takes the drag's shape. Moves that
// wait in the queue together reach the program as one, and a drag needs a move after its start.
bool ZiehenBeginnen(HWND fenster, POINT von, int weg) {
    if (!tx::test::ZeigerAuf(von)) return false;
    // The shape before the press: once the press is taken, a move that came with it may have begun the drag
    // already, and the drag's shape would then be taken for the pressed one.
    const HCURSOR vorher = ZeigerForm();
    // The press carries its point: a pointer event still on its way (the end of the drag before) would
    // otherwise put it where the pointer was.
    INPUT druck[2] = {tx::test::MausEingabe(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, von),
                      tx::test::MausEingabe(MOUSEEVENTF_LEFTDOWN)};
    SendInput(2, druck, sizeof(INPUT));
    if (!WarteBis(30000, [&] { return tx::test::HatMausCapture(fenster); })) {
        ADD_FAILURE() << "the press at " << von.x << "," << von.y << " took no mouse capture";
        MausEreignis(MOUSEEVENTF_LEFTUP);
        return false;
    }
    int schritt = 0;
    const bool begonnen = tx::test::WiederholenBis(
        [&] {
            SetCursorPos(von.x, von.y + weg + schritt++ % 2);
            MausEreignis(MOUSEEVENTF_MOVE);
        },
        [&] {
            // Not the arrow either, which the text shows over its selection.
            const HCURSOR jetzt = ZeigerForm();
            return jetzt != vorher && jetzt != LoadCursorW(nullptr, IDC_ARROW) &&
                   jetzt != LoadCursorW(nullptr, IDC_IBEAM);
        },
        300);
    if (!begonnen) {
        auto name = [](HCURSOR c) -> std::string {
            if (c == LoadCursorW(nullptr, IDC_ARROW)) return "arrow";
            if (c == LoadCursorW(nullptr, IDC_IBEAM)) return "I-beam";
            if (c == LoadCursorW(nullptr, IDC_NO)) return "no-drop";
            return c ? "other" : "none";
        };
        ADD_FAILURE() << "no drag pointer after the press at " << von.x << "," << von.y << ": before the press "
                      << name(vorher) << ", now " << name(ZeigerForm()) << (ZeigerForm() == vorher ? " (the same)" : "")
                      << ", capture " << (tx::test::HatMausCapture(fenster) ? "held" : "gone");
        MausEreignis(MOUSEEVENTF_LEFTUP);
    }
    return begonnen;
}

// Releases the left button of a drag begun in `fenster`'s thread at the screen point `wo` (Ctrl held
// when asked) and waits until the drag is over: the capture ended and the pointer no longer in the
// drag's shape, which the next drag would otherwise take for its own.
bool ZiehenBeenden(HWND fenster, POINT wo, bool strg = false) {
    const HCURSOR ziehend = ZeigerForm();
    INPUT ein[4]{};
    ein[0].type = INPUT_KEYBOARD;
    ein[0].ki.wVk = VK_CONTROL;
    // The release carries its point: a move still on its way from the steps before would otherwise
    // put it, and so the drop, where the pointer was a step earlier.
    ein[1] = tx::test::MausEingabe(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, wo);
    ein[2] = tx::test::MausEingabe(MOUSEEVENTF_LEFTUP);
    ein[3].type = INPUT_KEYBOARD;
    ein[3].ki.wVk = VK_CONTROL;
    ein[3].ki.dwFlags = KEYEVENTF_KEYUP;
    if (strg)
        SendInput(4, ein, sizeof(INPUT));
    else
        SendInput(2, &ein[1], sizeof(INPUT));
    return WarteBis(30000, [&] { return !tx::test::HatMausCapture(fenster) && ZeigerForm() != ziehend; });
}

// Drags with the left button from one screen point to another in `fenster`'s thread, in steps at a
// hand's pace: the palette follows the pointer over the buttons it passes.
bool MausZiehen(HWND fenster, POINT von, POINT nach) {
    if (!ZiehenBeginnen(fenster, von, (nach.y - von.y) / 6)) return false;
    for (int schritt = 2; schritt <= 6; ++schritt) {
        Sleep(80);
        SetCursorPos(von.x + (nach.x - von.x) * schritt / 6, von.y + (nach.y - von.y) * schritt / 6);
        MausEreignis(MOUSEEVENTF_MOVE);
    }
    tx::test::ZeigerAuf(nach);
    return ZiehenBeenden(fenster, nach);
}

std::wstring Abschnitte(const std::wstring& texte, const std::wstring& rest) {
    return L"[Texte<]\r\n" + texte + L"[>Texte]\r\n" + rest;
}

}  // namespace

// Every section, the notation and state characters, an unused named text (not written again), a text
// that starts with an empty line, a collapsed region, a breakpoint and a version section (not written),
// saved with Ctrl+S once the editor is shown from the tray.
TEST_F(EditorImProgramm, EinGeoeffneterMakroWirdMitStrgSUnveraendertGespeichert) {
    const std::wstring benutzt =
        L"[Text<0]\r\nGruss\r\nHallo\r\nWelt\r\n[0>Text]\r\n[Text<2]\r\nLeerzeile\r\n\r\nzweite\r\n[2>Text]\r\n";
    const std::wstring rest =
        L"[Variablen<]\r\n\u00B7Zahl\u00B7\r\n[>Variablen]\r\n"
        L"[WiedergabePositionen<]\r\nP1\r\n[>WiedergabePositionen]\r\n"
        L"[WiedergabeBloecke<]\r\nB1\r\n[>WiedergabeBloecke]\r\n"
        L"[Meldungen<]\r\n[Meldung<]\r\n\"Frage\"\r\nElement1\r\nElement2\r\n[>Meldung]\r\n[>Meldungen]\r\n"
        L"[Codefolding<]\r\n0,6,\r\n[>Codefolding]\r\n[HaltePunkte<]\r\n,5,\r\n[>HaltePunkte]\r\n[QuellCode<]\r\n" +
        kT + L"Var_Wenn_Dann(\u00B7Zahl\u00B7\u201A 150\u201A \u00ABGleich\u00BB)\r\n" + kT + L"begin\r\n" + kT +
        L"  Text_Lesen(\u2039Gruss\u203A)\r\n" + kT + L"  Text_Lesen(\u2039Leerzeile\u203A)\r\n" + kT + L"end\r\n" +
        kT + L"WiedergabePosition(\u00ABSetzen\u00BB\u201A \u2039P1\u203A)\u0081\r\n" + kT +
        L"WiedergabeBlock\u0081(\u00ABErstellen\u00BB\u201A \u2039B1\u203A)\r\n" + kT + L"begin\r\n" + kT +
        L"  Pause_Intervall(500\u201A \u00ABms\u00BB)\u009D\r\n" + kT + L"end\r\n" + L"  Kommentar\u008F\r\n" + kT +
        L"Tastatur_Text_Senden(\u2039abc\u203A\u201A \u00ABNein\u00BB)\u0090\r\n[>QuellCode]\r\n";
    const std::wstring pfad = dir_ + L"\\alles.kx2", erwartet = dir_ + L"\\erwartet.kx2";
    ASSERT_TRUE(AnsiDateiSchreiben(
        pfad, Abschnitte(benutzt + L"[Text<1]\r\nUnbenutzt\r\nweg\r\n[1>Text]\r\n", rest) + L"[Version<]\r\n1.0\r\n"));
    ASSERT_TRUE(AnsiDateiSchreiben(erwartet, Abschnitte(benutzt, rest)));
    std::string vorher = Bytes(pfad);

    HWND main = nullptr;
    HWND editor = StartenUndBearbeiten(pfad, &main);
    ASSERT_NE(editor, nullptr);
    tx::test::Prozess& p = *programm_;
    EXPECT_EQ(Titel(editor), L"Tavolex II - Editor   [" + pfad + L"]");
    // Hidden, then shown again from the tray entry "Editor".
    PostMessageW(editor, WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_TRUE(WarteBis(30000, [&] { return !IsWindowVisible(editor); }));
    ASSERT_TRUE(VomTrayGezeigt(p.pi.dwProcessId, main, editor));
    EXPECT_TRUE(ImVordergrundMitFokus(editor));

    EXPECT_TRUE(Speichern(pfad, vorher));
    EXPECT_EQ(Bytes(pfad), Bytes(erwartet));
}

TEST_F(EditorImProgramm, ZuletztBearbeitetUeberlebtDenNeustart) {
    const std::wstring a = dir_ + L"\\A.kx2", b = dir_ + L"\\B.kx2";
    ASSERT_TRUE(AnsiDateiSchreiben(
        a, L"[QuellCode<]\r\n" + kT + L"Pause_Intervall(1\u201A \u00ABms\u00BB)\r\n[>QuellCode]\r\n"));
    ASSERT_TRUE(AnsiDateiSchreiben(
        b, L"[QuellCode<]\r\n" + kT + L"Pause_Intervall(2\u201A \u00ABms\u00BB)\r\n[>QuellCode]\r\n"));
    {
        HWND main = Starten();
        tx::test::Prozess& p = *programm_;
        ASSERT_TRUE(p.ok);
        ASSERT_NE(main, nullptr);
        for (const std::wstring& pfad : {a, b, a}) {
            HWND editor = Bearbeiten(main, pfad);
            ASSERT_NE(editor, nullptr);
            const FILETIME vorher = Geschrieben(pfad);
            EXPECT_TRUE(tx::test::WiederholenBis(
                [] {
                    Druecken({VK_CONTROL, 'S'});
                },
                [&] { return GeschriebenSeit(pfad, vorher); }, 3000));
        }
        Fernbefehl(main, L"<tavolex beenden>");
        ASSERT_EQ(p.WaitExit(20000), 0u);
    }
    std::wstring text;
    if (auto z = TextDateiZeilenLesen(ini_))
        for (const auto& l : *z) text += l + L"\r\n";
    const IniFile ini = IniFile::Parse(text);
    EXPECT_EQ(ini.ReadString(L"Zuletzt_bearbeitet", L"1", L""), a);
    EXPECT_EQ(ini.ReadString(L"Zuletzt_bearbeitet", L"2", L""), b);
    EXPECT_EQ(ini.ReadString(L"Zuletzt_bearbeitet", L"3", L""), a);

    // The next start makes no editor until the user opens it; it then shows the newest one.
    HWND main = Starten();
    tx::test::Prozess& p = *programm_;
    ASSERT_TRUE(p.ok);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(ProgrammEditor(), nullptr) << "made before the user opened it";
    ASSERT_TRUE(tx::test::TrayEintragWaehlen(p.pi.dwProcessId, main, 3));
    HWND editor = nullptr;
    EXPECT_TRUE(WarteBis(30000, [&] {
        editor = ProgrammEditor();
        return editor && Titel(editor) == L"Tavolex II - Editor   [" + a + L"]";
    })) << (editor ? Schmal(Titel(editor)) : std::string());
}

}  // namespace tx::shell

namespace tx::shell {

// Space puts an empty comment line before the caret line; Ctrl+X cuts a whole block from its "end"
// line and gives other programs its lines without state characters; Ctrl+Z brings it back.
TEST_F(EditorImProgramm, LeertasteUndAusschneidenMitDerTastatur) {
    auto datei = [](const std::wstring& quelle) { return VolleDatei(quelle, L"\u00B7Zahl\u00B7\r\n"); };
    const std::wstring block = kT + L"Var_Wenn_Dann(\u00B7Zahl\u00B7\u201A 1\u201A \u00ABGleich\u00BB)\r\n" + kT +
                               L"begin\r\n" + kT + L"  Pause_Intervall(5\u201A \u00ABms\u00BB)\u007F\u0090\r\n" + kT +
                               L"end\r\n";
    const std::wstring eins = kT + L"Pause_Intervall(1\u201A \u00ABms\u00BB)\r\n";
    const std::wstring pfad = dir_ + L"\\tasten.kx2", erwartet = dir_ + L"\\erwartet.kx2";
    ASSERT_TRUE(AnsiDateiSchreiben(pfad, datei(eins + block)));

    HWND editor = StartenUndBearbeiten(pfad);
    ASSERT_NE(editor, nullptr);
    std::string vorher = Bytes(pfad);
    auto speichern = [&] { EXPECT_TRUE(Speichern(pfad, vorher)); };

    Druecken({VK_DOWN});
    Druecken({VK_SPACE});
    speichern();
    const std::wstring kommentar = std::wstring(14, L' ') + L"\u008F\r\n";
    ASSERT_TRUE(AnsiDateiSchreiben(erwartet, datei(eins + kommentar + block)));
    EXPECT_EQ(vorher, Bytes(erwartet));

    // Onto the block's "end" line: the caret stands on its header after the insertion.
    Druecken({VK_DOWN});
    Druecken({VK_DOWN});
    Druecken({VK_DOWN});
    // Emptied first: an earlier test may have left these very lines there.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    Druecken({VK_CONTROL, 'X'});
    std::wstring ablage;
    EXPECT_TRUE(WarteBis(30000, [&] {
        if (!OpenClipboard(nullptr)) return false;
        HANDLE h = GetClipboardData(CF_UNICODETEXT);
        ablage = h ? static_cast<const wchar_t*>(GlobalLock(h)) : L"";
        if (h) GlobalUnlock(h);
        CloseClipboard();
        return ablage.find(L"begin") != std::wstring::npos;
    }));
    EXPECT_EQ(ablage, kT + L"Var_Wenn_Dann(\u00B7Zahl\u00B7\u201A 1\u201A \u00ABGleich\u00BB)\r\n" + kT + L"begin\r\n" +
                          kT + L"  Pause_Intervall(5\u201A \u00ABms\u00BB)\u007F\r\n" + kT + L"end");
    speichern();
    ASSERT_TRUE(AnsiDateiSchreiben(erwartet, datei(eins + kommentar)));
    EXPECT_EQ(vorher, Bytes(erwartet));
    Druecken({VK_CONTROL, 'Z'});
    speichern();
    ASSERT_TRUE(AnsiDateiSchreiben(erwartet, datei(eins + kommentar + block)));
    EXPECT_EQ(vorher, Bytes(erwartet));
    // Ctrl+Alt+Z cuts it again.
    Druecken({VK_CONTROL, VK_MENU, 'Z'});
    speichern();
    ASSERT_TRUE(AnsiDateiSchreiben(erwartet, datei(eins + kommentar)));
    EXPECT_EQ(vorher, Bytes(erwartet));
}

// Del asks before deleting the selected lines: "Abbrechen" keeps them, OK deletes them all at once.
TEST_F(EditorImProgramm, EntfFragtUndLoeschtDieAusgewaehltenZeilen) {
    auto datei = [](const std::wstring& quelle) { return VolleDatei(quelle); };
    auto zeile = [](int n) { return kT + L"Pause_Intervall(" + std::to_wstring(n) + L"\u201A \u00ABms\u00BB)\r\n"; };
    const std::wstring pfad = dir_ + L"\\entf.kx2", erwartet = dir_ + L"\\erwartet.kx2";
    ASSERT_TRUE(AnsiDateiSchreiben(pfad, datei(zeile(1) + zeile(2) + zeile(3) + zeile(4) + zeile(5))));

    HWND editor = StartenUndBearbeiten(pfad);
    ASSERT_NE(editor, nullptr);
    std::string vorher = Bytes(pfad);

    auto frage = [&] {
        HWND box = nullptr;
        EXPECT_TRUE(WarteBis(30000, [&] {
            box = FindWindowW(L"TformMeldungTavolex", nullptr);
            return box && IsWindowVisible(box);
        }));
        if (box) {
            EXPECT_EQ(Titel(box), L"Zeilen l\u00F6schen");
        }
        return box;
    };
    // Lines 2 to 4 selected with Shift+Down.
    Druecken({VK_DOWN});
    Druecken({VK_SHIFT, VK_DOWN});
    Druecken({VK_SHIFT, VK_DOWN});
    Druecken({VK_DELETE});
    HWND box = frage();
    ASSERT_NE(box, nullptr);
    HWND abbrechen = KindMitTextTeil(box, L"Abbrechen");
    ASSERT_NE(abbrechen, nullptr);
    PostMessageW(abbrechen, BM_CLICK, 0, 0);
    EXPECT_TRUE(WarteBis(30000, [&] { return !IsWindowVisible(box) || !IsWindow(box); }));
    EXPECT_TRUE(ImVordergrundMitFokus(editor));

    Druecken({VK_DELETE});
    box = frage();
    ASSERT_NE(box, nullptr);
    HWND ok = nullptr;
    EnumChildWindows(
        box,
        [](HWND h, LPARAM lp) -> BOOL {
            wchar_t t[64] = {};
            GetWindowTextW(h, t, 64);
            if (std::wstring(t) != L"OK" && std::wstring(t) != L"Ok") return TRUE;
            *reinterpret_cast<HWND*>(lp) = h;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&ok));
    ASSERT_NE(ok, nullptr);
    PostMessageW(ok, BM_CLICK, 0, 0);
    EXPECT_TRUE(WarteBis(30000, [&] { return !IsWindowVisible(box) || !IsWindow(box); }));
    EXPECT_TRUE(ImVordergrundMitFokus(editor));
    EXPECT_TRUE(Speichern(pfad, vorher));
    // "Abbrechen" kept the lines: OK deleted exactly the three selected ones.
    ASSERT_TRUE(AnsiDateiSchreiben(erwartet, datei(zeile(1) + zeile(5))));
    EXPECT_EQ(Bytes(pfad), Bytes(erwartet));
}

// A Ctrl+click into the gutter beside the caret line sets a breakpoint there, which the file keeps.
TEST_F(EditorImProgramm, StrgKlickInDieLeisteSetztEinenHaltepunkt) {
    auto datei = [](const std::wstring& haltepunkte, const std::wstring& quelle) {
        return VolleDatei(quelle, L"", haltepunkte);
    };
    std::wstring quelle;
    for (int n = 1; n <= 3; ++n)
        quelle += kT + L"Pause_Intervall(" + std::to_wstring(n) + L"\u201A \u00ABms\u00BB)\r\n";
    const std::wstring pfad = dir_ + L"\\leiste.kx2", erwartet = dir_ + L"\\erwartet.kx2";
    ASSERT_TRUE(AnsiDateiSchreiben(pfad, datei(L"", quelle)));

    HWND editor = StartenUndBearbeiten(pfad);
    ASSERT_NE(editor, nullptr);
    std::string vorher = Bytes(pfad);

    // The caret on the second line, at its start: the gutter lies left of it.
    RECT anfang{};
    ASSERT_TRUE(TextAnfang(editor, anfang));
    const int hoehe = ZweiteZeile(editor, anfang);
    ASSERT_GT(hoehe, 0);
    // The Ctrl may be let go of on the way, as WiederholenBis says: a plain click into the gutter only
    // marks the line, which the file does not keep. So clicked and saved again until the file changes;
    // the bytes below show that it holds the one breakpoint.
    const POINT leiste{anfang.left - 8, (anfang.top + anfang.bottom) / 2 + hoehe};
    EXPECT_TRUE(tx::test::WiederholenBis(
        [&] {
            LinksKlicks(leiste, true);
            Druecken({VK_CONTROL, 'S'});
        },
        [&] {
            const auto jetzt = DateiBytes(pfad);
            return jetzt && *jetzt != vorher;
        },
        3000));
    ASSERT_TRUE(AnsiDateiSchreiben(erwartet, datei(L",1,", quelle)));
    EXPECT_EQ(Bytes(pfad), Bytes(erwartet));
}

// A double click on a line's time code opens the field over its digits; it takes digits only, and
// Enter gives the line the new time code with its indentation kept.
TEST_F(EditorImProgramm, DoppelklickAufDenTimeCodeAendertIhn) {
    auto datei = [](const std::wstring& quelle) { return VolleDatei(quelle); };
    const std::wstring rest = L"  Pause_Intervall(2\u201A \u00ABms\u00BB)\r\n";
    const std::wstring eins = kT + L"Pause_Intervall(1\u201A \u00ABms\u00BB)\r\n";
    const std::wstring pfad = dir_ + L"\\timecode.kx2", erwartet = dir_ + L"\\erwartet.kx2";
    ASSERT_TRUE(AnsiDateiSchreiben(pfad, datei(eins + kT + rest)));

    HWND editor = StartenUndBearbeiten(pfad);
    ASSERT_NE(editor, nullptr);
    std::string vorher = Bytes(pfad);

    // The field over the digits of the second line.
    RECT caret{};
    ASSERT_TRUE(WarteBis(30000, [&] { return CaretRechteck(editor, caret); }));
    ASSERT_TRUE(CaretBewegen(editor, {VK_DOWN}, caret));
    const HWND feld = TimeCodeFeldOeffnen(editor);
    ASSERT_NE(feld, nullptr);
    wchar_t text[32] = {};
    // Another process's edit field gives its text only when asked by message.
    SendMessageW(feld, WM_GETTEXT, 32, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, L"0000000000");
    // The ten digits are selected: typing replaces them; the letter is refused.
    for (WORD k : {WORD('5'), WORD('X'), WORD('0'), WORD('0')}) Druecken({k});
    // A refused letter leaves "500" once the last digit is in; an accepted one never gives it.
    WarteBis(30000, [&] {
        SendMessageW(feld, WM_GETTEXT, 32, reinterpret_cast<LPARAM>(text));
        const std::wstring t = text;
        return t.size() >= 3 && t.front() == L'5' && t.compare(t.size() - 2, 2, L"00") == 0;
    });
    EXPECT_STREQ(text, L"500");
    Druecken({VK_RETURN});
    EXPECT_TRUE(WarteBis(30000, [&] { return !IsWindowVisible(feld); }));
    EXPECT_TRUE(Speichern(pfad, vorher));
    ASSERT_TRUE(AnsiDateiSchreiben(erwartet, datei(eins + L"[0000000500]  " + rest)));
    EXPECT_EQ(Bytes(pfad), Bytes(erwartet));
}

// While the time-code field has the focus the keys belong to it: a hotkey does nothing there, and
// works again once Esc has closed the field.
TEST_F(EditorImProgramm, HotkeysRuhenWaehrendDasTimeCodeFeldDenFokusHat) {
    shell::IniFile ini = tx::test::TestEinstellungen();
    ini.WriteInteger(L"HotKeys", L"SchnellStart_Code", VK_F8);
    ini.WriteString(L"HotKeys", L"SchnellStart_Bezeichnung", L"F8");
    ASSERT_TRUE(AnsiDateiSchreiben(ini_, ini.Format()));
    const std::wstring pfad = dir_ + L"\\timecode_hotkey.kx2";
    ASSERT_TRUE(AnsiDateiSchreiben(pfad, VolleDatei(kT + L"Pause_Intervall(1\u201A \u00ABms\u00BB)\r\n")));
    HWND editor = StartenUndBearbeiten(pfad);
    ASSERT_NE(editor, nullptr);
    HWND leiste = tx::test::FensterVon(programm_->pi.dwProcessId, L"TformSchnellStart", nullptr);
    ASSERT_NE(leiste, nullptr);

    // The field over the digits of the first line.
    const HWND feld = TimeCodeFeldOeffnen(editor);
    ASSERT_NE(feld, nullptr);
    ASSERT_TRUE(WarteBis(30000, [&] { return tx::test::FokusVon(editor) == feld; }));

    // F8, then a digit: once the field shows the digit, the F8 before it has been handled.
    Druecken({VK_F8});
    Druecken({'7'});
    ASSERT_TRUE(WarteBis(30000, [&] {
        wchar_t text[32] = {};
        SendMessageW(feld, WM_GETTEXT, 32, reinterpret_cast<LPARAM>(text));
        return std::wstring(text) == L"7";
    }));
    EXPECT_FALSE(WarteBis(1000, [&] { return IsWindowVisible(leiste) != FALSE; })) << "the hotkey fired";

    Druecken({VK_ESCAPE});
    ASSERT_TRUE(WarteBis(30000, [&] { return !IsWindowVisible(feld); }));
    Druecken({VK_F8});
    EXPECT_TRUE(WarteBis(30000, [&] { return IsWindowVisible(leiste) != FALSE; }));
}

// Ctrl+Ins and Ctrl+Del shift the selected lines' indentation behind the time code by two spaces;
// a line without indentation stays as it is.
TEST_F(EditorImProgramm, StrgEinfgUndStrgEntfAendernDenEinzug) {
    auto datei = [](const std::wstring& quelle) { return VolleDatei(quelle); };
    auto zeile = [](int n, int einzug) {
        return kT + std::wstring(std::size_t(einzug), L' ') + L"Pause_Intervall(" + std::to_wstring(n) +
               L"\u201A \u00ABms\u00BB)\r\n";
    };
    const std::wstring pfad = dir_ + L"\\einzug.kx2", erwartet = dir_ + L"\\erwartet.kx2";
    ASSERT_TRUE(AnsiDateiSchreiben(pfad, datei(zeile(1, 0) + zeile(2, 2) + zeile(3, 0) + zeile(4, 0))));

    HWND editor = StartenUndBearbeiten(pfad);
    ASSERT_NE(editor, nullptr);
    std::string vorher = Bytes(pfad);
    auto speichern = [&] { EXPECT_TRUE(Speichern(pfad, vorher)); };

    // Lines 2 and 3 selected with Shift+Down.
    Druecken({VK_DOWN});
    Druecken({VK_SHIFT, VK_DOWN});
    Druecken({VK_CONTROL, VK_INSERT});
    speichern();
    ASSERT_TRUE(AnsiDateiSchreiben(erwartet, datei(zeile(1, 0) + zeile(2, 4) + zeile(3, 2) + zeile(4, 0))));
    EXPECT_EQ(vorher, Bytes(erwartet));

    Druecken({VK_CONTROL, VK_DELETE});
    Druecken({VK_CONTROL, VK_DELETE});
    speichern();
    ASSERT_TRUE(AnsiDateiSchreiben(erwartet, datei(zeile(1, 0) + zeile(2, 0) + zeile(3, 0) + zeile(4, 0))));
    EXPECT_EQ(vorher, Bytes(erwartet));
}

// With "Drag && Drop" checked, lines selected with Shift+Down are pressed on and dropped over another
// line: they move there, with Ctrl held they are copied, and over a "begin" line nothing changes.
TEST_F(EditorImProgramm, ZiehenVerschiebtUndKopiertAusgewaehlteZeilen) {
    auto datei = [](const std::wstring& quelle) { return VolleDatei(quelle, L"\u00B7Zahl\u00B7\r\n"); };
    auto zeile = [](int n) { return kT + L"Pause_Intervall(" + std::to_wstring(n) + L"\u201A \u00ABms\u00BB)\r\n"; };
    const std::wstring block = kT + L"Var_Wenn_Dann(\u00B7Zahl\u00B7\u201A 1\u201A \u00ABGleich\u00BB)\r\n" + kT +
                               L"begin\r\n" + kT + L"  Pause_Intervall(9\u201A \u00ABms\u00BB)\r\n" + kT + L"end\r\n";
    const std::wstring pfad = dir_ + L"\\ziehen.kx2", erwartet = dir_ + L"\\erwartet.kx2";
    ASSERT_TRUE(AnsiDateiSchreiben(pfad, datei(zeile(1) + zeile(2) + zeile(3) + block)));

    HWND editor = StartenUndBearbeiten(pfad);
    ASSERT_NE(editor, nullptr);
    RECT anfang{};
    ASSERT_TRUE(TextAnfang(editor, anfang));
    HWND box = KindMitTextTeil(editor, L"Drag");
    ASSERT_NE(box, nullptr);
    PostMessageW(box, BM_CLICK, 0, 0);
    ASSERT_TRUE(WarteBis(30000, [&] { return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }));
    // The box took the focus: a click into the first line gives it back to the text.
    ASSERT_TRUE(tx::test::ImVordergrund(editor));
    LinksKlicks(POINT{anfang.left + 20, (anfang.top + anfang.bottom) / 2}, false);
    ASSERT_TRUE(WarteBis(30000, [&] { return TextHatDenFokus(editor); }));
    std::string vorher = Bytes(pfad);
    auto speichern = [&] { EXPECT_TRUE(Speichern(pfad, vorher)); };
    // Selects the first two lines, presses on the second one, moves 10 pixels and releases `zeilen`
    // lines further down, Ctrl held for the release when asked.
    int druecke = 0;
    auto ziehen = [&](int zeilen, bool strg) {
        // Each key once the text's selection shows the one before it: with "Drag && Drop" on, the caret
        // shows on one line after Ctrl+Home and after Shift+Down alike. Pressed on lines the keys had not
        // yet selected, the press would select text, not drag it. Wine can let go of a Ctrl or Shift sent
        // as input just before the X focus arrives (see WiederholenBis): both keys go again until a
        // selection shows.
        const HWND text = tx::test::FokusVon(editor);
        ASSERT_NE(text, nullptr);
        ASSERT_TRUE(tx::test::WiederholenBis(
            [&] {
                Druecken({VK_CONTROL, VK_HOME});
                if (WarteBis(5000, [&] { return Auswahl(text) == std::pair<DWORD, DWORD>{0, 0}; }))
                    Druecken({VK_SHIFT, VK_DOWN});
            },
            [&] {
                const auto [von, bis] = Auswahl(text);
                return bis > von;
            },
            5000));
        RECT caret{};
        ASSERT_TRUE(WarteBis(30000, [&] { return CaretRechteck(editor, caret); }));
        // The caret is lower than a line: the line height is the step from the first line's caret.
        const int hoehe = caret.top - anfang.top;
        // Each press a little beside the one before: two presses at one point within the double-click
        // time are a double click, which opens the line's time-code field instead of a drag.
        const POINT pt{caret.left + 20 + (druecke++ % 2) * 2 * GetSystemMetrics(SM_CXDOUBLECLK),
                       (caret.top + caret.bottom) / 2};
        ASSERT_TRUE(ZiehenBeginnen(editor, pt, 10));
        SetCursorPos(pt.x, pt.y + zeilen * hoehe);
        MausEreignis(MOUSEEVENTF_MOVE);
        ASSERT_TRUE(tx::test::ZeigerAuf(POINT{pt.x, pt.y + zeilen * hoehe}));
        ASSERT_TRUE(ZiehenBeenden(editor, POINT{pt.x, pt.y + zeilen * hoehe}, strg));
    };

    // Lines 1 and 2 dropped over line 4 (the block's header): they now stand before it.
    ziehen(2, false);
    speichern();
    ASSERT_TRUE(AnsiDateiSchreiben(erwartet, datei(zeile(3) + zeile(1) + zeile(2) + block)));
    EXPECT_EQ(vorher, Bytes(erwartet));

    // With Ctrl the two lines are copied before the third one and also stay where they were. Wine can
    // let go of a Ctrl sent as input before the drop (see WiederholenBis): the drop then moves the lines
    // onto their own place, which changes nothing, and the drag is done again.
    bool kopiert = false;
    for (int versuch = 0; versuch < 5 && !kopiert; ++versuch) {
        ziehen(1, true);
        kopiert = GespeichertBinnen(pfad, vorher, 10000);
    }
    ASSERT_TRUE(kopiert);
    vorher = Bytes(pfad);
    ASSERT_TRUE(AnsiDateiSchreiben(erwartet, datei(zeile(3) + zeile(1) + zeile(3) + zeile(1) + zeile(2) + block)));
    EXPECT_EQ(vorher, Bytes(erwartet));

    // Over the "begin" line (the seventh) nothing changes: saved again, the file keeps its bytes.
    ziehen(5, false);
    const FILETIME gespeichert = Geschrieben(pfad);
    EXPECT_TRUE(tx::test::WiederholenBis(
        [] {
            Druecken({VK_CONTROL, 'S'});
        },
        [&] { return GeschriebenSeit(pfad, gespeichert); }, 3000));
    EXPECT_EQ(Bytes(pfad), Bytes(erwartet));
}

// Gutter clicks mark two lines; "Marker" -> "Kommentar umschalten (EIN)" from the pop-up menu, opened
// with Shift+F10 and walked with the arrow keys, comments out exactly those lines.
TEST_F(EditorImProgramm, MarkerKommentarUeberDasKontextmenue) {
    auto datei = [](const std::wstring& quelle) { return VolleDatei(quelle); };
    auto zeile = [](int n, bool kommentar) {
        return kT + L"Pause_Intervall(" + std::to_wstring(n) + L"\u201A \u00ABms\u00BB)" +
               (kommentar ? L"\u0090" : L"") + L"\r\n";
    };
    const std::wstring pfad = dir_ + L"\\marker.kx2", erwartet = dir_ + L"\\erwartet.kx2";
    ASSERT_TRUE(AnsiDateiSchreiben(pfad, datei(zeile(1, false) + zeile(2, false) + zeile(3, false) + zeile(4, false))));

    HWND editor = StartenUndBearbeiten(pfad);
    ASSERT_NE(editor, nullptr);
    std::string vorher = Bytes(pfad);

    // Gutter clicks beside the second and the fourth line, each once the caret stands there.
    RECT anfang{};
    ASSERT_TRUE(TextAnfang(editor, anfang));
    const int hoehe = ZweiteZeile(editor, anfang);
    ASSERT_GT(hoehe, 0);
    for (int zeile : {1, 3}) {
        if (zeile == 3)
            for (WORD taste : {VK_DOWN, VK_DOWN, VK_HOME}) Druecken({taste});
        ASSERT_TRUE(CaretAmZeilenanfang(editor, anfang, hoehe, zeile));
        LinksKlicks(POINT{anfang.left - 8, (anfang.top + anfang.bottom) / 2 + zeile * hoehe}, false);
    }
    // The pop-up menus on screen: the menu, then also its sub-menu. Keys go to a menu only once it
    // shows; before, they would move the caret.
    auto menues = [] {
        int n = 0;
        EnumWindows(
            [](HWND h, LPARAM z) {
                wchar_t klasse[16] = {};
                GetClassNameW(h, klasse, 16);
                if (IsWindowVisible(h) && std::wstring(klasse) == L"#32768") ++*reinterpret_cast<int*>(z);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&n));
        return n;
    };
    // Pressed again while no menu shows: when the X focus reaches the editor meanwhile, Wine takes the
    // keys' state from the X server again and lets go of the Shift, and a plain F10 opens the menu bar.
    ASSERT_TRUE(tx::test::WiederholenBis(
        [&] {
            if (menues() != 0) return;
            if (tx::test::ImMenueModus(editor)) Druecken({VK_ESCAPE});
            if (ImVordergrundMitFokus(editor)) Druecken({VK_SHIFT, VK_F10});
        },
        [&] { return menues() == 1; }, 5000));
    // "Marker" is the thirteenth entry; its "Kommentar umschalten (EIN)" the tenth.
    for (int i = 0; i < 13; ++i) Druecken({VK_DOWN});
    Druecken({VK_RIGHT});
    ASSERT_TRUE(WarteBis(30000, [&] { return menues() == 2; }));
    for (int i = 0; i < 9; ++i) Druecken({VK_DOWN});
    Druecken({VK_RETURN});
    ASSERT_TRUE(WarteBis(30000, [&] { return menues() == 0; }));
    EXPECT_TRUE(Speichern(pfad, vorher));
    ASSERT_TRUE(
        AnsiDateiSchreiben(erwartet, datei(zeile(1, false) + zeile(2, true) + zeile(3, false) + zeile(4, true))));
    EXPECT_EQ(Bytes(pfad), Bytes(erwartet));
}

// A block cut from one macro and pasted into a new one replaces its placeholder; the block's variable,
// unknown there, is declared once the question is answered with "Ja", and saved with it.
TEST_F(EditorImProgramm, EinfuegenInEinenNeuenMakroUebernimmtDieVariable) {
    const std::wstring block = kT + L"Var_Wenn_Dann(\u00B7Zahl\u00B7\u201A 1\u201A \u00ABGleich\u00BB)\r\n" + kT +
                               L"begin\r\n" + kT + L"  Pause_Intervall(5\u201A \u00ABms\u00BB)\r\n" + kT + L"end\r\n";
    const std::wstring pfad = dir_ + L"\\quelle.kx2", neu = dir_ + L"\\neu.kx2", erwartet = dir_ + L"\\erwartet.kx2";
    ASSERT_TRUE(AnsiDateiSchreiben(
        pfad, L"[Variablen<]\r\n\u00B7Zahl\u00B7\r\n[>Variablen]\r\n[QuellCode<]\r\n" + block + L"[>QuellCode]\r\n"));

    HWND editor = StartenUndBearbeiten(pfad);
    ASSERT_NE(editor, nullptr);
    tx::test::Prozess& p = *programm_;

    // Ctrl+X on the "end" line cuts the whole block; the clipboard emptied first to see it arrive.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    for (int i = 0; i < 3; ++i) Druecken({VK_DOWN});
    Druecken({VK_CONTROL, 'X'});
    ASSERT_TRUE(WarteBis(30000, [&] { return IsClipboardFormatAvailable(CF_UNICODETEXT) != FALSE; }));
    // The new macro shows in the title, its text with the focus.
    Druecken({VK_CONTROL, 'N'});
    ASSERT_TRUE(WarteBis(30000, [&] { return Titel(editor).find(pfad) == std::wstring::npos; }))
        << Schmal(Titel(editor));
    ASSERT_TRUE(ImVordergrundMitFokus(editor));
    Druecken({VK_CONTROL, 'V'});
    HWND box = nullptr;
    ASSERT_TRUE(WarteBis(30000, [&] {
        box = FindWindowW(L"TformMeldungTavolex", nullptr);
        return box && IsWindowVisible(box);
    }));
    HWND ja = KindMitTextTeil(box, L"Ja");
    ASSERT_NE(ja, nullptr);
    PostMessageW(ja, BM_CLICK, 0, 0);
    EXPECT_TRUE(WarteBis(30000, [&] { return !IsWindow(box) || !IsWindowVisible(box); }));
    EXPECT_TRUE(ImVordergrundMitFokus(editor));

    // The new macro has no file yet: Ctrl+S asks for one.
    Druecken({VK_CONTROL, 'S'});
    HWND dialog = nullptr;
    ASSERT_TRUE(WarteBis(30000, [&] {
        dialog = FindWindowW(L"#32770", nullptr);
        DWORD pid = 0;
        if (dialog) GetWindowThreadProcessId(dialog, &pid);
        return dialog && IsWindowVisible(dialog) && pid == p.pi.dwProcessId;
    }));
    HWND feld = GetDlgItem(dialog, 0x47C);  // the file name box
    if (!feld) feld = GetDlgItem(dialog, 0x480);
    ASSERT_NE(feld, nullptr);
    SendMessageW(feld, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(neu.c_str()));
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WarteBis(30000, [&] { return tx::test::DateiGeschlossen(neu); }));
    const std::string datei = Bytes(neu);
    ASSERT_TRUE(AnsiDateiSchreiben(erwartet, L"[Variablen<]\r\n\u00B7Zahl\u00B7\r\n[>Variablen]\r\n"));
    EXPECT_NE(datei.find(Bytes(erwartet)), std::string::npos) << datei;
    ASSERT_TRUE(AnsiDateiSchreiben(erwartet, L"[QuellCode<]\r\n" + block + L"[>QuellCode]\r\n"));
    EXPECT_NE(datei.find(Bytes(erwartet)), std::string::npos) << datei;
}

// The tray's entry and the remote command bring the editor to the front: visible, foreground, no
// owner, over the work area, the cursor where it was.
TEST_F(EditorImProgramm, TrayUndFernbefehlBringenDenEditorNachVorne) {
    const std::wstring pfad = dir_ + L"\\vorne.kx2";
    ASSERT_TRUE(AnsiDateiSchreiben(pfad, VolleDatei(kT + L"Pause_Intervall(1\u201A \u00ABms\u00BB)\r\n")));
    HWND main = Starten();
    tx::test::Prozess& p = *programm_;
    ASSERT_TRUE(p.ok);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(ProgrammEditor(), nullptr) << "made before the user opened it";
    SetCursorPos(200, 300);
    HWND editor = EditorVomTray(p.pi.dwProcessId, main);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(GetWindow(editor, GW_OWNER), nullptr);
    RECT arbeit{}, r{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &arbeit, 0);
    GetWindowRect(editor, &r);
    EXPECT_EQ(r.left, arbeit.left);
    EXPECT_EQ(r.top, arbeit.top);
    EXPECT_EQ(r.right - r.left, arbeit.right - arbeit.left);
    // The cursor stays where it was while the editor settles in front.
    POINT cursor{200, 300};
    EXPECT_FALSE(WarteBis(300, [&] { return GetCursorPos(&cursor) && (cursor.x != 200 || cursor.y != 300); }));
    EXPECT_EQ(cursor.x, 200);
    EXPECT_EQ(cursor.y, 300);

    // Hidden again, a remote "bearbeiten" opens the file and brings it back.
    PostMessageW(editor, WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_TRUE(WarteBis(30000, [&] { return !IsWindowVisible(editor); }));
    Fernbefehl(main, L"<bearbeiten><" + pfad + L">");
    EXPECT_TRUE(WarteBis(30000, [&] {
        return IsWindowVisible(editor) && GetForegroundWindow() == editor &&
               Titel(editor).find(pfad) != std::wstring::npos;
    }));
}

// Ctrl+A, then "Befehl deaktivieren" from the "Bearbeiten" menu walked with the keyboard, Ctrl+S.
TEST_F(EditorImProgramm, BefehlDeaktivierenAusDemMenueBearbeiten) {
    auto zeile = [](int n, bool aus) {
        return kT + L"Pause_Intervall(" + std::to_wstring(n) + L"\u201A \u00ABms\u00BB)" + (aus ? L"\u008D" : L"") +
               L"\r\n";
    };
    const std::wstring pfad = dir_ + L"\\deaktivieren.kx2", erwartet = dir_ + L"\\erwartet.kx2";
    ASSERT_TRUE(AnsiDateiSchreiben(pfad, VolleDatei(zeile(1, false) + zeile(2, true) + zeile(3, false))));
    HWND editor = StartenUndBearbeiten(pfad);
    ASSERT_NE(editor, nullptr);
    std::string vorher = Bytes(pfad);
    RECT caret{};
    ASSERT_TRUE(WarteBis(30000, [&] { return CaretRechteck(editor, caret); })) << "the text has the focus";
    // All selected once the text says so: the menu bar below is opened by a posted message, which
    // would come before keys still waiting.
    const HWND text = tx::test::FokusVon(editor);
    Druecken({VK_CONTROL, 'A'});
    ASSERT_TRUE(WarteBis(30000, [&] {
        const auto [von, bis] = Auswahl(text);
        return von == 0 && bis > 0;
    }));
    // The menu bar: "Makro", then "Bearbeiten"; its seventh entry is "Befehl deaktivieren".
    ASSERT_TRUE(MenueLeiste(editor));
    ASSERT_TRUE(Aufklappen(editor, 1));
    for (int i = 0; i < 6; ++i) Druecken({VK_DOWN});
    Druecken({VK_RETURN});
    ASSERT_TRUE(MenueZu(editor));
    EXPECT_TRUE(Speichern(pfad, vorher));
    ASSERT_TRUE(AnsiDateiSchreiben(erwartet, VolleDatei(zeile(1, true) + zeile(2, true) + zeile(3, true))));
    EXPECT_EQ(Bytes(pfad), Bytes(erwartet));
}

// A button dragged from its category onto "Favoriten" is kept there once in the settings; the next
// start shows it and writes it back, with the font size of the settings.
TEST_F(EditorImProgramm, FavoritenUndSchriftUeberlebenDenNeustart) {
    // The palette at start (the test folder's settings hold two Favoriten, the design adds two more):
    // Favoriten open (header 22, four buttons of 24, gap 2), the categories below folded to their
    // headers (24 each) except Pause, which shows Pause_Intervall.
    auto start = [&](HWND& main, HWND& editor) {
        main = Starten();
        ASSERT_TRUE(programm_->ok);
        ASSERT_NE(main, nullptr);
        // The hooks start after the settings: a drag must not span their start.
        ASSERT_TRUE(tx::test::HakenGesetzt(programm_->pi.dwProcessId));
        editor = EditorVomTray(programm_->pi.dwProcessId, main);
        ASSERT_NE(editor, nullptr);
        // A press aimed while the window is still being placed lands elsewhere.
        ASSERT_TRUE(tx::test::Ruhig(editor));
    };
    auto palettePunkt = [](HWND editor, int y) {
        POINT pt{60, y};
        ClientToScreen(tx::test::KindDerKlasse(editor, L"TCategoryButtons"), &pt);
        return pt;
    };
    const int pauseMaus = 120 + 5 * 24 + 22 + 3 * 24 + 12;  // Kommentar .. Wiederholungen, Pause's fourth
    const std::wstring entwurf = L"Pause_Intervall ,Tastatur_Taste_Senden ,Maus_Taste_Senden ,Maus_Position_Setzen ,";
    {
        HWND main = nullptr, editor = nullptr;
        start(main, editor);
        tx::test::Prozess& p = *programm_;
        EXPECT_TRUE(MausZiehen(editor, palettePunkt(editor, pauseMaus), palettePunkt(editor, 22 + 12)));
        // Favoriten has grown by one button: the same button lies 24 pixels lower now.
        EXPECT_TRUE(MausZiehen(editor, palettePunkt(editor, pauseMaus + 24), palettePunkt(editor, 22 + 24 + 12)));
        Fernbefehl(main, L"<tavolex beenden>");
        ASSERT_EQ(p.WaitExit(20000), 0u);
    }
    IniFile ini = IniFile::Parse(IniText(ini_));
    EXPECT_EQ(ini.ReadString(L"Befehle", L"Favoriten", L""), L"Pause_Maus ," + entwurf);
    EXPECT_NE(ini.ReadString(L"Befehle", L"Pause", L"").find(L"Pause_Fenster,Pause_Maus,"), std::wstring::npos)
        << "it stays in its category";
    EXPECT_EQ(ini.ReadString(L"Editor", L"Schriftgr\u00F6\u00DFe", L""), L"13");
    EXPECT_EQ(ini.ReadString(L"Editor", L"BefehlsnamenFett", L""), L"1");
    // The next start applies the settings: Pause_Maus is Favoriten's first button, and dragged from
    // there onto another category it leaves Favoriten (and only Favoriten).
    {
        HWND main = nullptr, editor = nullptr;
        start(main, editor);
        tx::test::Prozess& p = *programm_;
        EXPECT_TRUE(MausZiehen(editor, palettePunkt(editor, 22 + 12), palettePunkt(editor, pauseMaus + 24)));
        Fernbefehl(main, L"<tavolex beenden>");
        ASSERT_EQ(p.WaitExit(20000), 0u);
    }
    ini = IniFile::Parse(IniText(ini_));
    EXPECT_EQ(ini.ReadString(L"Befehle", L"Favoriten", L""), entwurf);
    EXPECT_NE(ini.ReadString(L"Befehle", L"Pause", L"").find(L"Pause_Fenster,Pause_Maus,"), std::wstring::npos);
    EXPECT_EQ(ini.ReadString(L"Editor", L"Schriftgr\u00F6\u00DFe", L""), L"13");
}

// "Editor schließen" and Alt+F4 hide the window and write the backup; a search for an absent text
// ends with the program's message.
TEST_F(EditorImProgramm, SchliessenSchreibtDieSicherungUndSuchenMeldetKeinenTreffer) {
    const std::wstring pfad = dir_ + L"\\sicher.kx2";
    const std::wstring quelle = kT + L"Pause_Intervall(1\u201A \u00ABms\u00BB)\r\n";
    ASSERT_TRUE(AnsiDateiSchreiben(pfad, VolleDatei(quelle)));
    HWND main = nullptr;
    HWND editor = StartenUndBearbeiten(pfad, &main);
    ASSERT_NE(editor, nullptr);
    tx::test::Prozess& p = *programm_;
    RECT caret{};
    ASSERT_TRUE(WarteBis(30000, [&] { return CaretRechteck(editor, caret); })) << "the text has the focus";

    Druecken({VK_CONTROL, 'F'});
    HWND suche = nullptr;
    ASSERT_TRUE(WarteBis(30000, [&] {
        suche = GetForegroundWindow();
        return suche && suche != editor && IsWindowVisible(suche);
    }));
    for (wchar_t c : std::wstring(L"QQQ")) Druecken({static_cast<WORD>(c)});
    Druecken({VK_RETURN});
    HWND kein = nullptr;
    EXPECT_TRUE(WarteBis(30000, [&] {
        kein = GetForegroundWindow();
        return kein && KindMitTextTeil(kein, L"Suche beendet. Kein Treffer.");
    }));
    Druecken({VK_RETURN});
    if (kein && kein != suche) EXPECT_TRUE(WarteBis(30000, [&] { return !IsWindow(kein) || !IsWindowVisible(kein); }));
    if (IsWindow(suche)) PostMessageW(suche, WM_CLOSE, 0, 0);
    EXPECT_TRUE(ImVordergrundMitFokus(editor));

    const std::wstring sicherung = dir_ + L"\\AutomatischeSicherung.~kx2~";
    DeleteFileW(sicherung.c_str());
    // "Makro" -> "Editor schließen", the last entry.
    MenueLeiste(editor);
    Aufklappen(editor);
    Druecken({VK_UP});
    Druecken({VK_RETURN});
    EXPECT_TRUE(WarteBis(30000, [&] { return !IsWindowVisible(editor); }));
    EXPECT_TRUE(WarteBis(30000, [&] { return GetFileAttributesW(sicherung.c_str()) != INVALID_FILE_ATTRIBUTES; }));
    const std::string erste = Bytes(sicherung);
    EXPECT_NE(erste.find("[Makro<"), std::string::npos);
    EXPECT_NE(erste.find("Pause_Intervall(1"), std::string::npos);

    DeleteFileW(sicherung.c_str());
    ASSERT_TRUE(VomTrayGezeigt(p.pi.dwProcessId, main, editor));
    Druecken({VK_MENU, VK_F4});
    EXPECT_TRUE(WarteBis(30000, [&] { return !IsWindowVisible(editor); }));
    EXPECT_TRUE(WarteBis(30000, [&] { return Bytes(sicherung) == erste; }));
    EXPECT_TRUE(IsWindow(main)) << "the program goes on";
}

// A new macro from Ctrl+N, saved with Ctrl+S under a path typed into the save dialog: the file holds
// every section and the one placeholder line.
TEST_F(EditorImProgramm, NeuerMakroWirdUnterDemGetipptenPfadGespeichert) {
    const std::wstring neu = dir_ + L"\\getippt.kx2", erwartet = dir_ + L"\\erwartet.kx2";
    HWND main = Starten();
    tx::test::Prozess& p = *programm_;
    ASSERT_TRUE(p.ok);
    ASSERT_NE(main, nullptr);
    HWND editor = EditorVomTray(p.pi.dwProcessId, main);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(ImVordergrundMitFokus(editor));
    const std::wstring titel = Titel(editor);
    // On a busy machine a key now and then goes to a window that is just losing the activation: pressed
    // again, as a user would, while the editor is in front.
    ASSERT_TRUE(tx::test::WiederholenBis(
        [&] {
            if (ImVordergrundMitFokus(editor)) Druecken({VK_CONTROL, 'N'});
        },
        [&] { return Titel(editor) != titel; }, 5000))
        << Schmal(titel);
    Druecken({VK_CONTROL, 'S'});
    HWND dialog = DateiDialog(p.pi.dwProcessId, L"Makro speichern");
    ASSERT_NE(dialog, nullptr);
    // The name box has the focus: its proposal is replaced by the typed path.
    ASSERT_TRUE(WarteBis(30000, [&] {
        HWND fokus = tx::test::FokusVon(dialog);
        wchar_t klasse[32] = {};
        return GetForegroundWindow() == dialog && fokus && IsChild(dialog, fokus) && GetClassNameW(fokus, klasse, 32) &&
               (lstrcmpiW(klasse, L"Edit") == 0 || lstrcmpiW(klasse, L"ComboBox") == 0);
    }));
    Druecken({VK_CONTROL, 'A'});
    Eintippen(neu);
    Druecken({VK_RETURN});
    ASSERT_TRUE(WarteBis(30000, [&] { return tx::test::DateiGeschlossen(neu); }));
    ASSERT_TRUE(AnsiDateiSchreiben(erwartet, VolleDatei(L" \r\n")));
    EXPECT_EQ(Bytes(neu), Bytes(erwartet));
    EXPECT_EQ(Titel(editor), L"Tavolex II - Editor   [" + neu + L"]");
}

// Ctrl+T saves the macro and the backup, hides the editor and plays the macro, which writes its
// file. Shown again from the tray, "Automatische Sicherung laden" chosen with the keyboard opens the
// backup's macros from the work folder; Ctrl+S there asks for a file.
TEST_F(EditorImProgramm, TestenUndAutomatischeSicherungLaden) {
    const std::wstring ausgabe = dir_ + L"\\gelaufen.txt";
    const std::wstring pfad = dir_ + L"\\schreibt.kx2", erwartet = dir_ + L"\\erwartet.kx2";
    const std::wstring quelle =
        kT + L"Var_Zuweisen(\u00B7v\u00B7\u201A \u2039ja\u203A)\r\n" + kT +
        L"Var_Datei(\u00ABSpeichern\u00BB\u201A \u00B7v\u00B7\u201A \u00ABWert\u00BB\u201A \u2039" + ausgabe +
        L"\u203A)\r\n";
    auto datei = [&](const std::wstring& zeilen) {
        std::wstring t = VolleDatei(zeilen);
        return t.replace(t.find(L"[>Variablen]"), 0, L"\u00B7v\u00B7\r\n");
    };
    ASSERT_TRUE(AnsiDateiSchreiben(pfad, datei(quelle)));
    HWND main = nullptr;
    HWND editor = StartenUndBearbeiten(pfad, &main);
    ASSERT_NE(editor, nullptr);
    tx::test::Prozess& p = *programm_;
    const std::wstring sicherung = dir_ + L"\\AutomatischeSicherung.~kx2~";
    DeleteFileW(sicherung.c_str());

    // Space puts an empty comment line first: the test run saves the changed macro.
    RECT caret{};
    ASSERT_TRUE(WarteBis(30000, [&] { return CaretRechteck(editor, caret); }));
    ASSERT_TRUE(CaretBewegen(editor, {VK_SPACE}, caret)) << "the caret line moves down";
    const std::wstring geaendert = std::wstring(14, L' ') + L"\u008F\r\n" + quelle;
    Druecken({VK_CONTROL, 'T'});
    EXPECT_TRUE(WarteBis(30000, [&] { return GetFileAttributesW(ausgabe.c_str()) != INVALID_FILE_ATTRIBUTES; }));
    EXPECT_TRUE(WarteBis(30000, [&] { return !IsWindowVisible(editor); }));
    ASSERT_TRUE(AnsiDateiSchreiben(erwartet, datei(geaendert)));
    EXPECT_EQ(Bytes(pfad), Bytes(erwartet));
    const std::string makro = Bytes(erwartet);
    ASSERT_TRUE(AnsiDateiSchreiben(erwartet, L"[Makro<Neues Makro 1>]\r\n" + VolleDatei(L" \r\n") +
                                                 L"\r\n[Makro<schreibt.kx2>]\r\n" + datei(geaendert) + L"\r\n"));
    EXPECT_EQ(Bytes(sicherung), Bytes(erwartet));

    // The tray entry "Editor" shows it again.
    ASSERT_TRUE(VomTrayGezeigt(p.pi.dwProcessId, main, editor));
    EXPECT_TRUE(ImVordergrundMitFokus(editor));
    // "Makro": "Neu", "\u00D6ffnen", "Zuletzt bearbeitet", "Automatische Sicherung laden".
    MenueLeiste(editor);
    Aufklappen(editor);
    for (int i = 0; i < 3; ++i) Druecken({VK_DOWN});
    Druecken({VK_RETURN});
    const std::wstring temp = dir_ + L"\\Temp\\";
    const std::wstring zweite = temp + L"~Sicherung2 schreibt.kx2~";
    EXPECT_TRUE(WarteBis(30000, [&] { return Titel(editor) == L"Tavolex II - Editor   [" + zweite + L"]"; }))
        << Schmal(Titel(editor));
    // Each part as gathered: the empty line after a macro's text ends only the last part.
    ASSERT_TRUE(AnsiDateiSchreiben(erwartet, VolleDatei(L" \r\n") + L"\r\n"));
    EXPECT_EQ(Bytes(temp + L"~Sicherung1 Neues Makro 1~"), Bytes(erwartet));
    EXPECT_EQ(Bytes(zweite), makro);
    EXPECT_TRUE(ImVordergrundMitFokus(editor));
    Druecken({VK_CONTROL, 'S'});
    HWND dialog = DateiDialog(p.pi.dwProcessId, L"Makro speichern");
    ASSERT_NE(dialog, nullptr);
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(WarteBis(30000, [&] { return !IsWindow(dialog); }));
}

// A file cut short opens with the message; Ctrl+S writes what was read.
TEST_F(EditorImProgramm, BeschaedigteDateiOeffnetMitMeldung) {
    const std::wstring pfad = dir_ + L"\\kaputt.kx2", erwartet = dir_ + L"\\erwartet.kx2";
    const std::wstring quelle = kT + L"Pause_Intervall(7\u201A \u00ABms\u00BB)\r\n";
    ASSERT_TRUE(AnsiDateiSchreiben(pfad, L"[Variablen<]\r\n\u00B7Zahl\u00B7\r\n[>Variablen]\r\n[QuellCode<]\r\n" +
                                             quelle + L"[>QuellCode]\r\n[HaltePunkte<]\r\n"));
    HWND main = Starten();
    tx::test::Prozess& p = *programm_;
    ASSERT_TRUE(p.ok);
    ASSERT_NE(main, nullptr);
    // The message is modal inside the remote command: it is sent from a thread of its own.
    std::thread befehl([&] { Fernbefehl(main, L"<bearbeiten><" + pfad + L">"); });
    HWND meldung = nullptr;
    EXPECT_TRUE(WarteBis(15000, [&] {
        meldung = tx::test::FensterVon(p.pi.dwProcessId, L"#32770", L"Tavolex II");
        return meldung && IsWindowVisible(meldung) &&
               KindMitTextTeil(meldung, L"Die Datei konnte nicht vollst\u00E4ndig gelesen werden.");
    }));
    if (meldung) PostMessageW(meldung, WM_COMMAND, IDOK, 0);
    befehl.join();
    HWND editor = ProgrammEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(
        WarteBis(30000, [&] { return IsWindowVisible(editor) && Titel(editor).find(pfad) != std::wstring::npos; }));
    RECT r{};
    GetWindowRect(editor, &r);
    SetCursorPos(r.right - 200, r.bottom - 200);
    EXPECT_TRUE(ImVordergrundMitFokus(editor));
    std::string vorher = Bytes(pfad);
    EXPECT_TRUE(Speichern(pfad, vorher));
    std::wstring gelesen = VolleDatei(quelle);
    gelesen.replace(gelesen.find(L"[>Variablen]"), 0, L"\u00B7Zahl\u00B7\r\n");
    ASSERT_TRUE(AnsiDateiSchreiben(erwartet, gelesen));
    EXPECT_EQ(Bytes(pfad), Bytes(erwartet));
}

// The "Editor öffnen" hotkey (Strg+Alt+F11 in the test folder's settings), pressed while another
// program's window is in front, brings the editor to the front through the input hook.
TEST_F(EditorImProgramm, HotkeyEditorOeffnenBringtDenEditorNachVorne) {
    HWND main = Starten();
    tx::test::Prozess& p = *programm_;
    ASSERT_TRUE(p.ok);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(tx::test::HakenGesetzt(p.pi.dwProcessId));  // the hooks start after the settings
    HWND arbeit = CreateWindowExW(0, L"STATIC", L"Arbeit", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 300, 200, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(arbeit, nullptr);
    SetForegroundWindow(arbeit);
    ASSERT_TRUE(WarteBis(30000, [&] { return GetForegroundWindow() == arbeit; }));
    ASSERT_EQ(ProgrammEditor(), nullptr);
    Druecken({VK_LCONTROL, VK_LMENU, VK_F11});
    HWND editor = nullptr;
    EXPECT_TRUE(WarteBis(30000, [&] {
        editor = tx::test::ErstesFensterDerKlasse(p.pi.dwProcessId, L"TformEditorTavolex", true);
        return editor && GetForegroundWindow() == editor;
    }));
    EXPECT_EQ(GetWindow(editor, GW_OWNER), nullptr);
    DestroyWindow(arbeit);
}

namespace {

// True while the editor shows the designer's panel.
bool DesignerAnsichtGezeigt(HWND editor) {
    HWND panel = FindWindowExW(editor, nullptr, nullptr, L"panlMeldungsDesigner");
    return panel && IsWindowVisible(panel);
}

// The menu bar's third entry, "MeldungsDesigner", brings the designer's panel in front: true once it
// shows and the menu is left.
bool DesignerAnsichtZeigen(HWND editor) {
    if (!MenueLeiste(editor)) return false;
    Druecken({VK_RIGHT});
    Druecken({VK_RIGHT});
    Druecken({VK_RETURN});
    return WarteBis(30000, [&] { return DesignerAnsichtGezeigt(editor); }) && MenueZu(editor);
}

// The program's message box once it shows with this title; null when it does not come.
HWND MeldungsBoxMitTitel(const std::wstring& titel) {
    HWND box = nullptr;
    const bool da = WarteBis(30000, [&] {
        box = FindWindowW(L"TformMeldungTavolex", nullptr);
        return box && IsWindowVisible(box) && Titel(box) == titel;
    });
    if (!da) ADD_FAILURE() << "no message box \"" << Schmal(titel) << "\"";
    return da ? box : nullptr;
}

// "Designer": "Neue Meldung", named in the prompt: the designer's form once it shows; null when it does not.
HWND DesignerNeueMeldung(HWND editor, const std::wstring& meldung) {
    if (!MenueLeiste(editor) || !Aufklappen(editor)) return nullptr;
    Druecken({VK_RETURN});
    HWND box = MeldungsBoxMitTitel(L"Neue Meldung");
    if (!box) return nullptr;
    // Typed once the prompt's field has the focus; clicked once the field shows the name.
    HWND name = nullptr;
    if (!WarteBis(30000, [&] {
            name = tx::test::FokusVon(box);
            return GetForegroundWindow() == box && name && IsChild(box, name);
        }))
        return nullptr;
    Eintippen(meldung);
    if (!WarteBis(30000, [&] {
            wchar_t t[64] = {};
            SendMessageW(name, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(t));
            return std::wstring(t) == meldung;
        }))
        return nullptr;
    HWND ok = KindMitTextTeil(box, L"OK");
    if (!ok) return nullptr;
    PostMessageW(ok, BM_CLICK, 0, 0);
    HWND form = nullptr;
    WarteBis(30000, [&] {
        form = FindWindowW(L"TformTavolexDesignerMeldung", nullptr);
        return form && IsWindowVisible(form);
    });
    return form && IsWindowVisible(form) ? form : nullptr;
}

// A designed message for a macro file's "[Meldungen<]" section: a form of that caption with a button.
common::TElementArray EinKnopfMeldung(const std::wstring& name, const std::wstring& titel, const std::wstring& knopf) {
    common::TMeldungsElement form = tx::test::MeldungsFormular(name);
    form.Text = titel;
    form.FormStil = L"Normal";
    form.Durchsichtigkeit = 0;
    common::TMeldungsElement b = tx::test::MeldungsElement(knopf, L"TButton", 8, 8, 75, 25);
    b.Kontainer = name;
    b.Text = knopf;
    return {form, b};
}

}  // namespace

// "Öffnen (aus Makro)" in the designer, as a user does it: the program's own box lists the macro's
// messages "Start" and "Ende"; "Ende" chosen in its list and Enter pressed, the designer's form shows
// "Ende" with its elements.
TEST_F(EditorImProgramm, DesignerOeffnetDieGewaehlteMeldungDesMakros) {
    const std::wstring pfad = dir_ + L"\\zwei_meldungen.kx2";
    std::wstring meldungen = L"[Meldungen<]\r\n";
    for (const auto& [name, elemente] : {std::pair{L"Start", EinKnopfMeldung(L"Start", L"Anfang", L"Los")},
                                         std::pair{L"Ende", EinKnopfMeldung(L"Ende", L"Abschluss", L"Fertig")}})
        meldungen += L"[Meldung<]\r\n\"" + std::wstring(name) + L"\"\r\n" + common::ElementText(elemente) +
                     L"\r\n[>Meldung]\r\n";
    meldungen += L"[>Meldungen]\r\n";
    std::wstring datei = VolleDatei(kT + L"Meldung_Anzeigen(\u2039Ende\u203A\u201A \u00ABJa\u00BB)\r\n");
    const std::wstring leer = L"[Meldungen<]\r\n[>Meldungen]\r\n";
    datei.replace(datei.find(leer), leer.size(), meldungen);
    ASSERT_TRUE(AnsiDateiSchreiben(pfad, datei));
    HWND editor = StartenUndBearbeiten(pfad);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(DesignerAnsichtZeigen(editor));

    // "Designer": "Öffnen (aus Makro)".
    ASSERT_TRUE(MenueLeiste(editor));
    ASSERT_TRUE(Aufklappen(editor));
    Druecken({VK_DOWN});
    Druecken({VK_RETURN});
    HWND box = MeldungsBoxMitTitel(L"Meldung \u00F6ffnen");
    ASSERT_NE(box, nullptr);
    HWND liste = tx::test::KindDerKlasse(box, L"ComboBox");
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(SendMessageW(liste, CB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(SendMessageW(liste, CB_GETCURSEL, 0, 0), 0) << "the first message is chosen";
    // The list opened with a click, "Ende" taken with Down and Enter; then Enter on the box.
    ASSERT_TRUE(tx::test::ImVordergrund(box));
    ASSERT_TRUE(tx::test::Ruhig(box));
    RECT r{};
    GetWindowRect(liste, &r);
    ASSERT_TRUE(tx::test::WiederholenBis(
        [&] {
            LinksKlicks({(r.left + r.right) / 2, (r.top + r.bottom) / 2}, false);
        },
        [&] { return SendMessageW(liste, CB_GETDROPPEDSTATE, 0, 0) != 0; }, 3000));
    Druecken({VK_DOWN});
    Druecken({VK_RETURN});
    ASSERT_TRUE(WarteBis(30000, [&] {
        return SendMessageW(liste, CB_GETCURSEL, 0, 0) == 1 && !SendMessageW(liste, CB_GETDROPPEDSTATE, 0, 0);
    }));
    Druecken({VK_RETURN});
    EXPECT_TRUE(WarteBis(30000, [&] { return !IsWindowVisible(box); }));
    HWND form = nullptr;
    ASSERT_TRUE(WarteBis(30000, [&] {
        form = FindWindowW(L"TformTavolexDesignerMeldung", nullptr);
        return form && IsWindowVisible(form) && KindMitTextTeil(form, L"Fertig");
    })) << "the form of \"Ende\" does not show";
    EXPECT_EQ(Titel(form), L"Abschluss");
    EXPECT_EQ(KindMitTextTeil(form, L"Los"), nullptr);
}

// "Beenden" in the tray's menu while the designer holds a new message that was never saved into the
// macro: the program ends without a question, and the automatic backup holds the message with its macro.
TEST_F(EditorImProgramm, BeendenBehaeltDieUngespeicherteMeldungInDerSicherung) {
    const std::wstring pfad = dir_ + L"\\entwurf.kx2";
    ASSERT_TRUE(
        AnsiDateiSchreiben(pfad, VolleDatei(kT + L"Meldung_Anzeigen(\u2039Entwurf\u203A\u201A \u00ABJa\u00BB)\r\n")));
    HWND main = nullptr;
    HWND editor = StartenUndBearbeiten(pfad, &main);
    ASSERT_NE(editor, nullptr);
    tx::test::Prozess& p = *programm_;
    ASSERT_TRUE(DesignerAnsichtZeigen(editor));
    ASSERT_NE(DesignerNeueMeldung(editor, L"Entwurf"), nullptr);

    ASSERT_TRUE(tx::test::TrayEintragWaehlen(p.pi.dwProcessId, main, 9));  // "Beenden"
    ASSERT_EQ(p.WaitExit(tx::test::kLangeWarten), 0u) << "the program did not end";
    const std::optional<std::wstring> sicherung = TextDateiLesen(dir_ + L"\\AutomatischeSicherung.~kx2~");
    ASSERT_TRUE(sicherung.has_value());
    const size_t makro = sicherung->find(L"[Makro<entwurf.kx2>]\r\n");
    ASSERT_NE(makro, std::wstring::npos) << Schmal(*sicherung);
    const size_t meldung = sicherung->find(L"[Meldungen<]\r\n[Meldung<]\r\n\"Entwurf\"\r\n[<\"Entwurf\"]\r\n", makro);
    EXPECT_NE(meldung, std::wstring::npos) << Schmal(*sicherung);
    EXPECT_EQ(p.WaitExit(0), 0u);
}

// "MeldungsDesigner" in the editor: a new message with one button, saved into the macro and the macro
// saved with Ctrl+S; the file holds the message, and the test run shows it.
TEST_F(EditorImProgramm, MeldungAusDemDesignerWirdGespeichertUndGezeigt) {
    const std::wstring pfad = dir_ + L"\\meldung.kx2";
    ASSERT_TRUE(
        AnsiDateiSchreiben(pfad, VolleDatei(kT + L"Meldung_Anzeigen(\u2039Start\u203A\u201A \u00ABJa\u00BB)\r\n")));
    HWND editor = StartenUndBearbeiten(pfad);
    ASSERT_NE(editor, nullptr);
    tx::test::Prozess& p = *programm_;
    std::string vorher = Bytes(pfad);

    // The menu bar's third entry, "MeldungsDesigner", brings the designer's panel in front.
    EXPECT_FALSE(DesignerAnsichtGezeigt(editor));
    ASSERT_TRUE(DesignerAnsichtZeigen(editor));

    // "Designer": "Neue Meldung", named "Start" in the prompt.
    HWND form = DesignerNeueMeldung(editor, L"Start");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Titel(form), L"Tavolex II - Meldung");

    // The form's pop-up menu: "Element einfügen", "Button"; once the form has settled beside the panel.
    ASSERT_TRUE(tx::test::Ruhig(form));
    RECT r{};
    GetWindowRect(form, &r);
    ASSERT_TRUE(tx::test::ZeigerAuf(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}));
    MausEreignis(MOUSEEVENTF_RIGHTDOWN);
    MausEreignis(MOUSEEVENTF_RIGHTUP);
    ASSERT_TRUE(WarteBis(30000, [&] { return tx::test::SichtbareMenues(p.pi.dwProcessId) == 1; }));
    // The menu opens under the pointer, whose arrival over it the menu may hear late, after keys sent
    // before: a move onto its border takes the selection away. So the walk starts at the first entry
    // (Home) and goes again while no sub-menu shows ("Element einfügen" is the only entry with one); in the
    // sub-menu Home names "Button".
    ASSERT_TRUE(tx::test::WiederholenBis(
        [] {
            for (WORD taste : {VK_HOME, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT}) Druecken({taste});
        },
        [&] { return tx::test::SichtbareMenues(p.pi.dwProcessId) == 2; }, 3000));
    Druecken({VK_HOME});
    Druecken({VK_RETURN});
    ASSERT_TRUE(WarteBis(30000, [&] { return KindMitTextTeil(form, L"Button1") != nullptr; }));

    // "Designer": "Speichern (in Makro)", then the macro with Ctrl+S.
    ASSERT_TRUE(tx::test::ImVordergrund(editor));
    ASSERT_TRUE(MenueLeiste(editor));
    ASSERT_TRUE(Aufklappen(editor));
    Druecken({VK_DOWN});
    Druecken({VK_DOWN});
    Druecken({VK_RETURN});
    ASSERT_TRUE(MenueZu(editor));
    ASSERT_TRUE(tx::test::ImVordergrund(editor));
    ASSERT_TRUE(Speichern(pfad, vorher));
    const std::string datei = Bytes(pfad);
    const size_t abschnitt = datei.find("[Meldungen<]\r\n[Meldung<]\r\n");
    ASSERT_NE(abschnitt, std::string::npos) << datei;
    EXPECT_LT(datei.find("Start", abschnitt), datei.find("[>Meldungen]")) << datei;
    EXPECT_LT(datei.find("Button1", abschnitt), datei.find("[>Meldungen]")) << datei;

    // The test run closes the editor window: with the designer open, that is the designer's
    // "Schließen", which asks first; then the run shows the message as designed.
    // Pressed again should it have been lost on the way (the question comes within moments once it
    // arrives; a second press goes to the question, which ignores it).
    ASSERT_TRUE(tx::test::ImVordergrund(editor));
    HWND box = nullptr;
    ASSERT_TRUE(tx::test::WiederholenBis(
        [] {
            Druecken({VK_CONTROL, 'T'});
        },
        [&] {
            box = FindWindowW(L"TformMeldungTavolex", nullptr);
            return box && IsWindowVisible(box) && Titel(box) == L"Designer schlie\u00DFen";
        },
        10000, 60000));
    HWND nein = KindMitTextTeil(box, L"Nein");
    ASSERT_NE(nein, nullptr);
    PostMessageW(nein, BM_CLICK, 0, 0);
    HWND meldung = nullptr;
    EXPECT_TRUE(WarteBis(tx::test::kLangeWarten, [&] {
        meldung = tx::test::FensterVon(p.pi.dwProcessId, L"TformMakroMeldung", nullptr);
        return meldung && IsWindowVisible(meldung) && KindMitTextTeil(meldung, L"Button1");
    }));
}

// A named text whose lines read like the file's tags, in a file as it was written before such a text
// got a number of its own: the editor opens it without a complaint, and the test run saves it
// unchanged and plays its own lines, the one that writes the text out taking the text whole.
TEST_F(EditorImProgramm, EinTextMitAbschnittszeilenBleibtBeimOeffnenUndTesten) {
    const std::wstring ausgabe = dir_ + L"\\text.txt";
    const std::vector<std::wstring> text = {L"[QuellCode<]", L"[0000000000]  Tastatur_Text_Senden(\u2039x\u203A)",
                                            L"[>QuellCode]", L"[quellcode<]",
                                            L"[>Texte]",     L"[Meldungen<]",
                                            L"[>Meldung]",   L"Ende"};
    const std::wstring quelle =
        kT + L"Var_Zuweisen(\u00B7v\u00B7\u201A Text: \u2039Q\u203A)\r\n" + kT +
        L"Var_Datei(\u00ABSpeichern\u00BB\u201A \u00B7v\u00B7\u201A \u00ABWert\u00BB\u201A \u2039" + ausgabe +
        L"\u203A)\r\n";
    std::wstring datei = VolleDatei(quelle, L"\u00B7v\u00B7\r\n");
    datei.replace(datei.find(L"[>Texte]"), 0, L"[Text<0]\r\nQ\r\n" + ZeilenVerbinden(text) + L"[0>Text]\r\n");
    const std::wstring pfad = dir_ + L"\\text.kx2", erwartet = dir_ + L"\\erwartet.txt";
    ASSERT_TRUE(AnsiDateiSchreiben(pfad, datei));
    const std::string vorher = Bytes(pfad);

    HWND editor = StartenUndBearbeiten(pfad);
    ASSERT_NE(editor, nullptr);
    tx::test::Prozess& p = *programm_;
    EXPECT_EQ(tx::test::FensterVon(p.pi.dwProcessId, L"#32770", L"Tavolex II"), nullptr)
        << "the file opens without a message";
    ASSERT_TRUE(ImVordergrundMitFokus(editor));
    Druecken({VK_CONTROL, 'T'});
    EXPECT_TRUE(WarteBis(30000, [&] { return !IsWindowVisible(editor); }));
    ASSERT_TRUE(WarteBis(30000, [&] { return GetFileAttributesW(ausgabe.c_str()) != INVALID_FILE_ATTRIBUTES; }));
    ASSERT_TRUE(AnsiDateiSchreiben(erwartet, ZeilenVerbinden(text)));
    EXPECT_TRUE(WarteBis(30000, [&] { return Bytes(ausgabe) == Bytes(erwartet); })) << Bytes(ausgabe);
    EXPECT_EQ(Bytes(pfad), vorher);
}

}  // namespace tx::shell
