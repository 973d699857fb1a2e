#include "interpreter/win32/eingabe_win.h"

#include <shellapi.h>

#include <atomic>

#include "interpreter/eingabe/eingabe_plan.h"
#include "interpreter/eingabe/gesendete_tasten.h"
#include "interpreter/kern/prg.h"

namespace tx::interpreter {

namespace {
void Gehalten(GehalteneTastenFlags* g, int code, bool unten) {
    if (g && code >= 160 && code <= 165) (*g)[static_cast<std::size_t>(code - 160)] = unten ? 1 : 0;
}

INPUT Tastatur(WORD vk, WORD scan, DWORD flags) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = scan;
    in.ki.dwFlags = flags;
    return in;
}

void Warten(DWORD ms) { Sleep(ms); }
}  // namespace

int TastaturEreignisSenden(GehalteneTastenFlags* gehalten, int code, int anzahl, int zustand) {
    int angenommen = 0;
    const WORD vk = static_cast<WORD>(code & 0xFF);
    for (int i = 0; i < anzahl; ++i) {
        Gehalten(gehalten, code, zustand == kTasteUnten);
        if (zustand == kTasteUnten || zustand == kTasteOben) {
            INPUT in = Tastatur(vk, 0, zustand == kTasteOben ? KEYEVENTF_KEYUP : 0);
            angenommen += static_cast<int>(SendInput(1, &in, sizeof(INPUT)));
        } else if (zustand == kTasteUntenOben) {
            INPUT in[2] = {Tastatur(vk, 0, 0), Tastatur(vk, 0, KEYEVENTF_KEYUP)};
            angenommen += static_cast<int>(SendInput(2, in, sizeof(INPUT)));
        }
    }
    return angenommen;
}

int TasteSenden(int code, int anzahl, int zustand, bool erweitert) {
    if (zustand < kTasteOben || zustand > kTasteUntenOben) return 0;
    const WORD vk = static_cast<WORD>(code & 0xFF);
    UINT scan = MapVirtualKeyW(vk, MAPVK_VK_TO_VSC);
    if (scan == 0) scan = static_cast<UINT>(code);
    DWORD flags = KEYEVENTF_SCANCODE;
    if (erweitert || IstErweiterteTaste(code)) flags |= KEYEVENTF_EXTENDEDKEY;
    int angenommen = 0;
    for (int i = 0; i < anzahl; ++i) {
        // The virtual-key code goes along with the scan code: a scan code alone types nothing on some systems.
        if (zustand == kTasteUntenOben) {
            INPUT in[2] = {Tastatur(vk, static_cast<WORD>(scan), flags),
                           Tastatur(vk, static_cast<WORD>(scan), flags | KEYEVENTF_KEYUP)};
            angenommen += static_cast<int>(SendInput(2, in, sizeof(INPUT)));
        } else {
            INPUT in = Tastatur(vk, static_cast<WORD>(scan), flags | (zustand == kTasteOben ? KEYEVENTF_KEYUP : 0));
            angenommen += static_cast<int>(SendInput(1, &in, sizeof(INPUT)));
        }
    }
    return angenommen;
}

int UnicodeZeichenSenden(wchar_t zeichen) {
    INPUT in[2] = {Tastatur(0, static_cast<WORD>(zeichen), KEYEVENTF_UNICODE),
                   Tastatur(0, static_cast<WORD>(zeichen), KEYEVENTF_UNICODE | KEYEVENTF_KEYUP)};
    return static_cast<int>(SendInput(2, in, sizeof(INPUT)));
}

void TextTippen(const std::wstring& text, bool pos1NachEingabe, GehalteneTastenFlags* gehalten,
                const std::function<bool()>& abgebrochen) {
    const HKL layout = GetKeyboardLayout(0);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (abgebrochen && abgebrochen()) return;
        const auto plan = ZeichenTippen(text, i, VkKeyScanExW(text[i], layout), pos1NachEingabe);
        if (plan.empty()) continue;
        for (const TippSchritt& s : plan) {
            if (s.art == TippSchritt::Art::Unicode)
                UnicodeZeichenSenden(s.zeichen);
            else
                TastaturEreignisSenden(gehalten, s.vk, 1, s.zustand);
        }
        Warten(25);
    }
}

void MausSenden(int x, int y, int taste, int zustand) {
    const int breite = GetSystemMetrics(SM_CXSCREEN), hoehe = GetSystemMetrics(SM_CYSCREEN);
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dx = MausKoordinateNormieren(x, breite);
    in.mi.dy = MausKoordinateNormieren(y, hoehe);
    const DWORD basis = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    DWORD runter = 0, hoch = 0;
    switch (taste) {
        case 0: break;
        case 1:
            runter = MOUSEEVENTF_LEFTDOWN;
            hoch = MOUSEEVENTF_LEFTUP;
            break;
        case 2:
            runter = MOUSEEVENTF_MIDDLEDOWN;
            hoch = MOUSEEVENTF_MIDDLEUP;
            break;
        case 3:
            runter = MOUSEEVENTF_RIGHTDOWN;
            hoch = MOUSEEVENTF_RIGHTUP;
            break;
        default: return;  // no such button: nothing is sent
    }
    if (taste != 0 && zustand != 0 && zustand != 1 && zustand != 2) return;  // no such state: nothing either
    // The pointer is put on the point before the events go out. While any process holds a low-level
    // mouse hook (the lock-list program holds one from the start), Wine moves only its own record of the
    // cursor on an injected absolute move, and the display's pointer, which it reads back a moment later,
    // stays where it was; set afterwards, the position would equal that record and be left alone. On
    // Windows the events that follow move to where the pointer already is.
    SetCursorPos(x, y);
    if (taste == 0) {
        in.mi.dwFlags = basis;
        SendInput(1, &in, sizeof(INPUT));
    } else if (zustand == 1 || zustand == 0) {
        in.mi.dwFlags = basis | (zustand == 1 ? runter : hoch);
        SendInput(1, &in, sizeof(INPUT));
    } else if (zustand == 2) {
        INPUT zwei[2] = {in, in};
        zwei[0].mi.dwFlags = basis | runter;
        zwei[1].mi.dwFlags = basis | hoch;
        SendInput(2, zwei, sizeof(INPUT));
    }
}

void EingabeSenden(HWND fenster, bool maus, bool relativX, bool relativY, int x, int y, int code, int zustand,
                   bool erweitert) {
    if (!maus) {
        TasteSenden(code, 1, zustand, erweitert);
        return;
    }
    // The pointer is read only for a move relative to it.
    POINT c{};
    if (relativX || relativY) GetCursorPos(&c);
    if (relativX) x += c.x;
    if (relativY) y += c.y;
    if (fenster && IsWindow(fenster)) {
        RECT r{};
        GetWindowRect(fenster, &r);
        if (!relativX) x += r.left;
        if (!relativY) y += r.top;
    }
    MausSenden(x, y, code, zustand);
}

bool TastenStatusAbfragen(int code, const std::wstring& modus) {
    const HWND vorne = GetForegroundWindow();
    const DWORD ziel = vorne ? GetWindowThreadProcessId(vorne, nullptr) : 0;
    const DWORD eigen = GetCurrentThreadId();
    const bool verbinden = ziel != 0 && ziel != eigen && AttachThreadInput(eigen, ziel, TRUE);
    bool unten;
    if (modus == L"UntenOben") {
        unten = GetAsyncKeyState(code & 0xFF) != 0;
    } else {
        BYTE zustand[256] = {};
        unten = GetKeyboardState(zustand) && zustand[code & 0xFF] != 0;
    }
    if (verbinden) AttachThreadInput(eigen, ziel, FALSE);
    return unten;
}

namespace {
// The lock-list program's window, one handle for the whole program (the shell keeps it too); a stale
// handle only causes a fresh lookup.
std::atomic_ref<std::intptr_t> SperrlisteHandle() { return std::atomic_ref<std::intptr_t>(Prg().SperrlisteFenster); }

HWND SperrlisteSuchen() { return FindWindowW(L"TformTavolexIISperrliste", L"Tavolex II - Sperrliste"); }

std::wstring ProgrammOrdner() {
    wchar_t pfad[MAX_PATH * 2];
    const DWORD n = GetModuleFileNameW(nullptr, pfad, MAX_PATH * 2);
    std::wstring p(pfad, n);
    const auto s = p.find_last_of(L"\\/");
    return s == std::wstring::npos ? std::wstring() : p.substr(0, s + 1);
}
}  // namespace

void SperrlisteMelden(int code, int zustand) {
    // The key handler asks this record; the lock-list program lets the key pass its hooks.
    GesendeteTastenListe().Merken(code, zustand);
    HWND w = reinterpret_cast<HWND>(SperrlisteHandle().load());
    if (!w || !IsWindow(w)) {
        w = SperrlisteSuchen();
        if (!w) {
            const std::wstring programm = L"\"" + ProgrammOrdner() + L"TavolexIISperrliste.exe\"";
            ShellExecuteW(nullptr, L"open", programm.c_str(), nullptr, nullptr, SW_HIDE);
            w = SperrlisteSuchen();
        }
        SperrlisteHandle().store(reinterpret_cast<std::intptr_t>(w));
    }
    if (!w) return;  // the program has not created its window yet: this report is lost
    static const UINT nachricht = RegisterWindowMessageW(L"MSG_TavolexSetLastSentKey");
    DWORD_PTR r = 0;
    SendMessageTimeoutW(w, nachricht, static_cast<WPARAM>(code), zustand, SMTO_BLOCK | SMTO_ABORTIFHUNG, 250, &r);
}

}  // namespace tx::interpreter
