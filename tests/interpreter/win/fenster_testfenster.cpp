/*
 * Keeps a thread with its own message loop and hands it work through a message-only window. The
 * constructor registers both window classes, starts the thread and waits until that window exists.
 * Creating and destroying test windows then goes through Ausfuehren, because a window belongs to
 * the thread that created it and gets its messages there. The destructor removes the message-only
 * window, ends the loop and joins the thread.
 */
#include "fenster_testfenster.h"

#include <future>

namespace tx::interpreter {

namespace {
constexpr UINT kAusfuehren = WM_APP + 17;

LRESULT CALLBACK TestProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    switch (m) {
        case WM_NCCREATE: {
            const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lp);
            // The creation parameter is the colour value itself, not a pointer. It is stored this
            // early so that the first WM_ERASEBKGND already finds it.
            SetWindowLongPtrW(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
            break;
        }
        case WM_ERASEBKGND: {
            RECT r;
            GetClientRect(w, &r);
            HBRUSH b = CreateSolidBrush(static_cast<COLORREF>(GetWindowLongPtrW(w, GWLP_USERDATA)));
            FillRect(reinterpret_cast<HDC>(wp), &r, b);
            DeleteObject(b);
            return 1;
        }
        case WM_CLOSE: {
            wchar_t titel[16] = {};
            GetWindowTextW(w, titel, 16);
            // Returning 0 keeps the window open, since it is DefWindowProcW that would destroy it.
            // Schliessen still works on such a window because it calls DestroyWindow without
            // sending WM_CLOSE.
            if (wcsncmp(titel, L"Stur", 4) == 0) return 0;
            break;
        }
        default: break;
    }
    return DefWindowProcW(w, m, wp, lp);
}

LRESULT CALLBACK BoteProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == kAusfuehren) {
        (*reinterpret_cast<const std::function<void()>*>(lp))();
        return 0;
    }
    return DefWindowProcW(w, m, wp, lp);
}

void KlassenRegistrieren() {
    // The initialiser of a local static runs once per process, so further FensterThread objects
    // don't register the classes again.
    static const bool einmal = [] {
        WNDCLASSW k{};
        k.lpfnWndProc = TestProc;
        k.hInstance = GetModuleHandleW(nullptr);
        k.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        k.lpszClassName = kTestKlasse;
        RegisterClassW(&k);
        WNDCLASSW b{};
        b.lpfnWndProc = BoteProc;
        b.hInstance = GetModuleHandleW(nullptr);
        b.lpszClassName = L"TxFensterTestBote";
        RegisterClassW(&b);
        return true;
    }();
    (void)einmal;
}
}  // namespace

FensterThread::FensterThread() {
    KlassenRegistrieren();
    std::promise<void> bereit;
    thread_ = std::thread([this, &bereit] {
        threadId_ = GetCurrentThreadId();
        bote_ = CreateWindowW(L"TxFensterTestBote", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        // Signalled only after threadId_ and bote_ are set, so both are valid when the constructor
        // returns.
        bereit.set_value();
        MSG m;
        // Ends on WM_QUIT, which gives 0, and also on an error, which gives -1.
        while (GetMessageW(&m, nullptr, 0, 0) > 0) {
            TranslateMessage(&m);
            DispatchMessageW(&m);
        }
    });
    bereit.get_future().wait();
}

FensterThread::~FensterThread() {
    // DestroyWindow works only on the creating thread, so this must run while the loop still does,
    // before WM_QUIT.
    Ausfuehren([this] { DestroyWindow(bote_); });
    PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
    thread_.join();
}

void FensterThread::Ausfuehren(const std::function<void()>& f) {
    // SendMessageW returns only after BoteProc has run f. That is why passing the address of f is
    // enough, and why callers can capture locals by reference and read the results right
    // afterwards.
    SendMessageW(bote_, kAusfuehren, 0, reinterpret_cast<LPARAM>(&f));
}

HWND FensterThread::Fenster(const std::wstring& titel, int x, int y, int b, int h, COLORREF farbe, HWND owner,
                            const wchar_t* klasse) {
    HWND w = nullptr;
    Ausfuehren([&] {
        w = CreateWindowExW(0, klasse ? klasse : kTestKlasse, titel.c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, x, y, b,
                            h, owner, nullptr, GetModuleHandleW(nullptr),
                            reinterpret_cast<void*>(static_cast<LONG_PTR>(farbe)));
        // Paints at once instead of when the queue runs empty, so the client area has been drawn
        // when Fenster returns.
        UpdateWindow(w);
    });
    return w;
}

HWND FensterThread::Kind(HWND parent, const wchar_t* klasse, const std::wstring& text, int x, int y, int b, int h,
                         DWORD stil) {
    HWND w = nullptr;
    Ausfuehren([&] {
        w = CreateWindowExW(0, klasse, text.c_str(), WS_CHILD | WS_VISIBLE | stil, x, y, b, h, parent, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
    });
    return w;
}

void FensterThread::Schliessen(HWND w) {
    Ausfuehren([w] {
        if (IsWindow(w)) DestroyWindow(w);
    });
}

std::wstring TextVon(HWND w) {
    const int n = GetWindowTextLengthW(w);
    // One character more than the text, for the closing zero that GetWindowTextW writes; it is cut
    // off again below.
    std::wstring t(static_cast<std::size_t>(n) + 1, L'\0');
    GetWindowTextW(w, t.data(), n + 1);
    t.resize(static_cast<std::size_t>(n));
    return t;
}

}  // namespace tx::interpreter
