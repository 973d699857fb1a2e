#include "ui/combo_pool_win.h"

#include <vector>

#include "ui/form_win.h"

namespace tx::ui {

namespace {

constexpr wchar_t kParkKlasse[] = L"TxComboPoolPark";
// Marks a box made here: it keeps the parking window as the receiver of its messages.
constexpr wchar_t kAusDemVorrat[] = L"TxComboPool";
constexpr UINT_PTR kFuellTimer = 1;

struct ComboSorte {
    DWORD style = 0;
    int width = 0;
    int height = 0;
    size_t wanted = 0;
    std::vector<HWND> ready;
};

struct ComboVorrat {
    HWND park = nullptr;  // hidden, never shown: the boxes wait in it
    bool timer = false;
    std::vector<ComboSorte> sorten;
};

ComboVorrat& Vorrat() {
    thread_local ComboVorrat vorrat;
    return vorrat;
}

// The box that a message to the parking window is about: the box itself, its edit field or its
// drop-down list (whose owner it is).
HWND BoxVon(HWND h) {
    for (int stufe = 0; h && stufe < 2; ++stufe, h = GetParent(h))
        if (GetPropW(h, kAusDemVorrat)) return h;
    return nullptr;
}

double Millisekunden() {
    LARGE_INTEGER f, z;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&z);
    return 1000.0 * static_cast<double>(z.QuadPart) / static_cast<double>(f.QuadPart);
}

bool EingabeWartet() { return HIWORD(GetQueueStatus(QS_INPUT)) != 0; }

// Makes one missing box; false when none is missing.
bool EineBoxMachen() {
    ComboVorrat& v = Vorrat();
    for (ComboSorte& s : v.sorten) {
        if (s.ready.size() >= s.wanted) continue;
        HWND box = CreateWindowExW(0, L"COMBOBOX", L"", s.style, 0, 0, s.width, s.height, v.park, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
        if (!box) return false;
        SetPropW(box, kAusDemVorrat, reinterpret_cast<HANDLE>(1));
        SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(DefaultFont()), FALSE);
        s.ready.push_back(box);
        return true;
    }
    return false;
}

void TimerStarten() {
    ComboVorrat& v = Vorrat();
    if (v.timer || !v.park) return;
    v.timer = SetTimer(v.park, kFuellTimer, USER_TIMER_MINIMUM, nullptr) != 0;
}

LRESULT CALLBACK ParkProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_TIMER:
            if (wp == kFuellTimer) {
                // A slice of a few milliseconds, and none while input waits: the user never waits
                // for a box made ahead.
                if (EingabeWartet()) return 0;
                const double anfang = Millisekunden();
                bool fehlt = true;
                while ((fehlt = EineBoxMachen()) && Millisekunden() - anfang < 2.0 && !EingabeWartet()) {
                }
                if (!fehlt) {
                    KillTimer(hwnd, kFuellTimer);
                    Vorrat().timer = false;
                }
                return 0;
            }
            break;
        case WM_COMMAND:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSTATIC: {
            // A box sends these to the window it was made in, wherever it stands now: they go on to
            // the window it stands in.
            const HWND box = BoxVon(reinterpret_cast<HWND>(lp));
            const HWND parent = box ? GetParent(box) : nullptr;
            if (parent && parent != hwnd) return SendMessageW(parent, msg, wp, lp);
            break;
        }
        default: break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

bool ParkMachen() {
    ComboVorrat& v = Vorrat();
    if (v.park && IsWindow(v.park)) return true;
    // Gone with its boxes (the thread's windows were destroyed): made anew.
    for (ComboSorte& s : v.sorten) s.ready.clear();
    v.timer = false;
    const HINSTANCE inst = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    if (!GetClassInfoExW(inst, kParkKlasse, &wc)) {
        wc = WNDCLASSEXW{};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = ParkProc;
        wc.hInstance = inst;
        wc.lpszClassName = kParkKlasse;
        if (!RegisterClassExW(&wc)) return false;
    }
    v.park = CreateWindowExW(WS_EX_TOOLWINDOW, kParkKlasse, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, inst, nullptr);
    return v.park != nullptr;
}

}  // namespace

void ComboPoolReserve(DWORD style, int width, int height, size_t count) {
    if (count == 0 || !ParkMachen()) return;
    ComboVorrat& v = Vorrat();
    ComboSorte* sorte = nullptr;
    for (ComboSorte& s : v.sorten)
        if (s.style == style && s.width == width && s.height == height) sorte = &s;
    if (!sorte) {
        v.sorten.push_back({style, width, height, 0, {}});
        sorte = &v.sorten.back();
    }
    if (count > sorte->wanted) sorte->wanted = count;
    TimerStarten();
}

HWND ComboPoolTake(DWORD style, HWND parent, const RECT& bounds, int id) {
    ComboVorrat& v = Vorrat();
    const int width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
    // A box of the size asked for is only moved; one of another size is sized as well.
    ComboSorte* sorte = nullptr;
    for (ComboSorte& s : v.sorten) {
        if (s.style != style || s.ready.empty()) continue;
        if (s.width == width && s.height == height) {
            sorte = &s;
            break;
        }
        if (!sorte) sorte = &s;
    }
    if (!sorte || !parent) return nullptr;
    const HWND box = sorte->ready.back();
    sorte->ready.pop_back();
    TimerStarten();
    if (!IsWindow(box)) return nullptr;
    SetWindowLongPtrW(box, GWLP_ID, id);
    SetParent(box, parent);
    if (sorte->width == width && sorte->height == height) {
        SetWindowPos(box, HWND_BOTTOM, bounds.left, bounds.top, 0, 0, SWP_NOACTIVATE | SWP_NOSIZE);
    } else {
        // A box stands as high as its edit field; the height it was made with is that of its open list.
        // With that height kept, the box takes the new width as a box made so wide does.
        RECT r{};
        GetWindowRect(box, &r);
        const int hoehe = sorte->height == height ? r.bottom - r.top : height;
        SetWindowPos(box, HWND_BOTTOM, bounds.left, bounds.top, width, hoehe, SWP_NOACTIVATE);
    }
    return box;
}

bool ComboPoolFull() {
    for (const ComboSorte& s : Vorrat().sorten)
        if (s.ready.size() < s.wanted) return false;
    return true;
}

}  // namespace tx::ui
