#pragma once
// Test windows that live on a thread of their own with a message loop, so that the routines under test
// reach them the way they reach another program's windows: by messages across threads.

#include <windows.h>

#include <functional>
#include <string>
#include <thread>

namespace tx::interpreter {

class FensterThread {
public:
    FensterThread();
    ~FensterThread();
    FensterThread(const FensterThread&) = delete;
    FensterThread& operator=(const FensterThread&) = delete;

    // Runs f on the window thread and returns when it has run.
    void Ausfuehren(const std::function<void()>& f);

    // A visible top-level window of the test class (or the given class), painted in the colour.
    HWND Fenster(const std::wstring& titel, int x, int y, int b, int h, COLORREF farbe = RGB(240, 240, 240),
                 HWND owner = nullptr, const wchar_t* klasse = nullptr);
    // A child control of a standard class.
    HWND Kind(HWND parent, const wchar_t* klasse, const std::wstring& text, int x, int y, int b, int h, DWORD stil = 0);
    void Schliessen(HWND w);

    DWORD ThreadId() const { return threadId_; }

private:
    std::thread thread_;
    DWORD threadId_ = 0;
    HWND bote_ = nullptr;
};

// The test window class: paints its background in the colour given at creation and, when its title
// begins with "Stur", ignores WM_CLOSE.
inline constexpr wchar_t kTestKlasse[] = L"TxFensterTest";

// Reads the text of an edit control (or any window) directly.
std::wstring TextVon(HWND w);

}  // namespace tx::interpreter
