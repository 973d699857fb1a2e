#include "shell/tools/formeraser_win.h"

#include <memory>

#include "interpreter/win32/fensterroutinen_win.h"
#include "shell/basis/fenstersatz_win.h"
#include "shell/tools/tools_aussehen_win.h"

namespace tx::shell {

namespace {
// Posted by other threads: lParam is a RECT the receiver deletes.
constexpr UINT WM_TX_BEREICH = WM_APP + 61;

TformEraser* gEraser = nullptr;
}  // namespace

TformEraser::TformEraser()
    : ui::Form(L"TformEraser", L"",
               ToolsFensterStil(1, 1, WS_POPUP, WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_TOOLWINDOW)) {}

TformEraser::~TformEraser() {
    if (gEraser == this) {
        gEraser = nullptr;
        interpreter::BereichNeuZeichnenEinrichten({});
    }
}

void TformEraser::FormCreate() {
    // Fully transparent: the windows below show through, and repaint once it goes.
    SetLayeredWindowAttributes(Handle(), 0, 0, LWA_ALPHA);
    gEraser = this;
    const HWND eigen = Handle();
    const DWORD thread = GetWindowThreadProcessId(eigen, nullptr);
    interpreter::BereichNeuZeichnenEinrichten([eigen, thread](const RECT& r) {
        if (GetCurrentThreadId() == thread) {
            if (gEraser && gEraser->Handle() == eigen) gEraser->Bereich(r);
            return;
        }
        auto kopie = std::make_unique<RECT>(r);
        if (PostMessageW(eigen, WM_TX_BEREICH, 0, reinterpret_cast<LPARAM>(kopie.get()))) kopie.release();
    });
}

void TformEraser::Bereich(const RECT& r) {
    if (!Handle()) return;
    SetWindowPos(Handle(), HWND_TOPMOST, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
    ShowWindow(Handle(), SW_HIDE);
    // Where the system composes layered windows on their own, hiding this one leaves the windows below
    // untouched: they are asked to repaint the area as well.
    RedrawWindow(nullptr, &r, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}

bool TformEraser::HandleMessage(UINT msg, WPARAM, LPARAM lp, LRESULT& result) {
    if (msg != WM_TX_BEREICH) return false;
    std::unique_ptr<RECT> r(reinterpret_cast<RECT*>(lp));
    if (r) Bereich(*r);
    result = 0;
    return true;
}

void EraserBereich(const RECT& bereich) {
    if (auto* eraser = dynamic_cast<TformEraser*>(FensterDesSatzes(L"TformEraser"))) eraser->Bereich(bereich);
}

void EraserBeiBedarfEinrichten() {
    if (gEraser) return;
    interpreter::BereichNeuZeichnenEinrichten([](const RECT& r) {
        if (AufHauptThread()) {
            EraserBereich(r);
            return;
        }
        const HWND main = HauptfensterHandle();
        auto kopie = std::make_unique<RECT>(r);
        if (main && PostMessageW(main, WM_TX_NEUZEICHNEN, 0, reinterpret_cast<LPARAM>(kopie.get()))) kopie.release();
    });
}

}  // namespace tx::shell
