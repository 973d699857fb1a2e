// The lock-list program: keeps the lock-list text the main program sends,
// swallows input that matches an entry in force through its own low-level
// hooks, and remembers for a short time the keys that macros sent.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/protokolltext_win.h"
#include "common/sperrliste.h"

using namespace tx::common;

namespace {

struct GesendeteTaste {
    int code;
    int zustand;  // 1 down, 0 up
    DWORD zeit;
};

// How long a key sent by a macro counts as "sent by a macro".
constexpr DWORD kMerkdauer = 1000;

HWND gFenster = nullptr;
HWND gText = nullptr;
std::vector<SperrRegel> gRegeln;
std::vector<GesendeteTaste> gGesendet;     // answered and removed by the delete query
std::vector<GesendeteTaste> gDurchlassen;  // injected keys of macros pass the hooks
UINT gSetLastSentKey = 0, gIsLastSentKey = 0, gIsLastSentKeyDelete = 0;

void Veraltete(std::vector<GesendeteTaste>& liste) {
    const DWORD jetzt = GetTickCount();
    std::vector<GesendeteTaste> frisch;
    for (const auto& g : liste)
        if (jetzt - g.zeit <= kMerkdauer) frisch.push_back(g);
    liste.swap(frisch);
}

bool Finden(std::vector<GesendeteTaste>& liste, int code, int zustand, bool entfernen) {
    Veraltete(liste);
    for (size_t i = 0; i < liste.size(); ++i)
        if (liste[i].code == code && liste[i].zustand == zustand) {
            if (entfernen) liste.erase(liste.begin() + static_cast<long>(i));
            return true;
        }
    return false;
}

bool Gedrueckt(int vk) { return (GetAsyncKeyState(vk) & 0x8000) != 0; }

// The focused window of the thread in front, else the window in front. One question to the window
// system (thread 0 is the thread in front): the input waits while a hook decides.
std::int32_t FokusFenster() {
    GUITHREADINFO gti{};
    gti.cbSize = sizeof(gti);
    HWND fokus = nullptr;
    if (GetGUIThreadInfo(0, &gti)) fokus = gti.hwndFocus ? gti.hwndFocus : gti.hwndActive;
    return static_cast<std::int32_t>(reinterpret_cast<intptr_t>(fokus));
}

// Whether a rule for one window could block this key, so that the focus must be known.
bool FensterRegelMoeglich(int vk) {
    for (const auto& r : gRegeln)
        if (r.Fenster != 0 && (r.Code == -1 || r.Code == vk)) return true;
    return false;
}

// The keys whose press went through: their release goes through too, whatever the rules say by then.
// Blocked, it would leave the key held down for every program (a modifier held that way changes every
// key typed after it), as when the focus moves into a locked window while a key is held.
bool gUntenDurchgelassen[256] = {};

LRESULT CALLBACK TastaturHook(int code, WPARAM wp, LPARAM lp) {
    if (code == HC_ACTION) {
        const auto* k = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lp);
        const bool unten = wp == WM_KEYDOWN || wp == WM_SYSKEYDOWN;
        const int vk = static_cast<int>(k->vkCode);
        bool* durchgelassen = vk >= 0 && vk < 256 ? &gUntenDurchgelassen[vk] : nullptr;
        if (!unten && durchgelassen && *durchgelassen) {
            *durchgelassen = false;
            return CallNextHookEx(nullptr, code, wp, lp);
        }
        const bool vonMakro =
            !gRegeln.empty() && (k->flags & LLKHF_INJECTED) && Finden(gDurchlassen, vk, unten ? 1 : 0, false);
        // Without a focus (0) the rules for single windows pass; they are the only ones that need it.
        if (!gRegeln.empty() && !vonMakro &&
            tx::common::SperrlisteBlockiert(gRegeln, FensterRegelMoeglich(vk) ? FokusFenster() : 0, vk,
                                            Gedrueckt(VK_SHIFT), Gedrueckt(VK_CONTROL), Gedrueckt(VK_MENU))) {
            if (durchgelassen) *durchgelassen = false;
            // The hooks installed before this one (Tavolex's own) still see the key; it stays
            // blocked for the windows.
            CallNextHookEx(nullptr, code, wp, lp);
            return 1;
        }
        if (unten && durchgelassen) *durchgelassen = true;
    }
    return CallNextHookEx(nullptr, code, wp, lp);
}

int Maustaste(WPARAM wp) {
    switch (wp) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP: return 1;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP: return 2;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP: return 3;
        default: return 0;
    }
}

LRESULT CALLBACK MausHook(int code, WPARAM wp, LPARAM lp) {
    if (code == HC_ACTION && !gRegeln.empty()) {
        const auto* m = reinterpret_cast<const MSLLHOOKSTRUCT*>(lp);
        const int taste = Maustaste(wp);
        if (taste && !(m->flags & LLMHF_INJECTED)) {
            const bool shift = Gedrueckt(VK_SHIFT), strg = Gedrueckt(VK_CONTROL), alt = Gedrueckt(VK_MENU);
            if (tx::common::SperrlisteBlockiert(gRegeln, 0, taste, shift, strg, alt) ||
                tx::common::SperrlisteBlockiert(gRegeln, 0, 254, shift, strg, alt)) {
                CallNextHookEx(nullptr, code, wp, lp);
                return 1;
            }
        }
    }
    return CallNextHookEx(nullptr, code, wp, lp);
}

LRESULT CALLBACK FensterProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_COPYDATA) {
        const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(lp);
        if (cds && cds->dwData == tx::common::kSperrlisteKennung && cds->lpData) {
            // Read within the byte count, whatever the text claims.
            const std::wstring text = CopyDataTextLesen(cds);
            gRegeln = tx::common::SperrlisteLesen(text);
            if (gText) SetWindowTextW(gText, text.c_str());
            return 1;
        }
        return 0;
    }
    if (msg != 0 && msg == gSetLastSentKey) {
        const GesendeteTaste g{static_cast<int>(wp), static_cast<int>(lp), GetTickCount()};
        Veraltete(gGesendet);
        Veraltete(gDurchlassen);
        gGesendet.push_back(g);
        gDurchlassen.push_back(g);
        return 1;
    }
    if (msg != 0 && msg == gIsLastSentKeyDelete)
        return Finden(gGesendet, static_cast<int>(wp), static_cast<int>(lp), true) ? 1 : 0;
    if (msg != 0 && msg == gIsLastSentKey)
        return Finden(gGesendet, static_cast<int>(wp), static_cast<int>(lp), false) ? 1 : 0;
    switch (msg) {
        case WM_CLOSE: DestroyWindow(hwnd); return 0;
        case WM_DESTROY: PostQuitMessage(0); return 0;
        default: return DefWindowProcW(hwnd, msg, wp, lp);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    // One lock-list program at a time, also while the first is still starting. The first holds the mutex
    // until it ends; a second waits a moment for that, since the one before may be on its way out (the
    // program closed and started again at once), and gives way to one that stays.
    HANDLE einzig = CreateMutexW(nullptr, TRUE, L"Tavolex II - Sperrliste");
    if (!einzig) return 1;
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        const DWORD w = WaitForSingleObject(einzig, 3000);
        if (w != WAIT_OBJECT_0 && w != WAIT_ABANDONED) {
            CloseHandle(einzig);
            return 0;
        }
    }
    gSetLastSentKey = RegisterWindowMessageW(L"MSG_TavolexSetLastSentKey");
    gIsLastSentKey = RegisterWindowMessageW(L"MSG_TavolexIsLastSentKey");
    gIsLastSentKeyDelete = RegisterWindowMessageW(L"MSG_TavolexIsLastSentKey_Delete");

    // The hooks before the window: the program takes a window it finds as a lock-list program whose hooks
    // are set, and sets its own again after them.
    HHOOK tastatur = SetWindowsHookExW(WH_KEYBOARD_LL, TastaturHook, instance, 0);
    HHOOK maus = SetWindowsHookExW(WH_MOUSE_LL, MausHook, instance, 0);
    WNDCLASSW wc{};
    wc.lpfnWndProc = FensterProc;
    wc.hInstance = instance;
    wc.lpszClassName = tx::common::kSperrlisteKlasse;
    if (!RegisterClassW(&wc)) return 1;
    gFenster = CreateWindowExW(WS_EX_TOOLWINDOW, wc.lpszClassName, tx::common::kSperrlisteTitel, WS_POPUP, 0, 0, 0, 0,
                               nullptr, nullptr, instance, nullptr);
    if (!gFenster) return 1;
    // The last text received, for a look from outside.
    gText = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | ES_READONLY | ES_AUTOHSCROLL, 0, 0, 0, 0, gFenster,
                            reinterpret_cast<HMENU>(1), instance, nullptr);
    SetWindowLongPtrW(gText, GWLP_ID, 1);

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    if (tastatur) UnhookWindowsHookEx(tastatur);
    if (maus) UnhookWindowsHookEx(maus);
    ReleaseMutex(einzig);
    CloseHandle(einzig);
    return 0;
}
