#include "ui/window_proc_win.h"

#include <climits>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace tx::ui {

namespace {

struct Layer {
    ProcHandler handler = nullptr;
    void* data = nullptr;
    unsigned stamp = 0;  // grows with each handler put on a window: the lower handlers have smaller ones
};

struct Entry {
    WNDPROC original = nullptr;
    std::vector<Layer> layers;  // the oldest first
};

// One table for the process. A window's procedure runs only on the thread that made it, and handlers
// are put on and taken off only there; the lock keeps windows of different threads apart and is never
// held while a handler or a replaced procedure runs, so a handler may send messages, destroy its window
// or change the handlers freely.
std::mutex& TableLock() {
    static std::mutex m;
    return m;
}

std::unordered_map<HWND, Entry>& Table() {
    static auto* t = new std::unordered_map<HWND, Entry>;  // outlives every window, also at exit
    return *t;
}

unsigned gNextStamp = 0;

bool OwnThread(HWND hwnd) {
    return hwnd && GetWindowThreadProcessId(hwnd, nullptr) == GetCurrentThreadId();
}

// Calls the highest handler below `below`, else the replaced procedure. `original` is what the caller
// knew of it, for a window whose entry is gone.
LRESULT Run(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, unsigned below, WNDPROC original) {
    Layer next;
    bool found = false;
    bool known = false;
    {
        std::lock_guard<std::mutex> lock(TableLock());
        const auto it = Table().find(hwnd);
        if (it != Table().end()) {
            known = true;
            original = it->second.original;
            const auto& layers = it->second.layers;
            for (auto l = layers.rbegin(); l != layers.rend(); ++l)
                if (l->stamp < below) {
                    next = *l;
                    found = true;
                    break;
                }
        }
    }
    try {
        if (found) {
            ProcMessage m;
            m.hwnd = hwnd;
            m.msg = msg;
            m.wp = wp;
            m.lp = lp;
            m.data = next.data;
            m.layer = next.stamp;
            m.original = original;
            return next.handler(m);
        }
        // Gone from the table: the handlers were taken off (the window has its own procedure back) or the
        // window was destroyed from inside a handler, after which its procedure must not run again.
        if (!known && !IsWindow(hwnd)) return 0;
        if (!original) return DefWindowProcW(hwnd, msg, wp, lp);
        return CallWindowProcW(original, hwnd, msg, wp, lp);
    } catch (...) {
        return 0;
    }
}

LRESULT CALLBACK Dispatch(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    const LRESULT r = Run(hwnd, msg, wp, lp, UINT_MAX, nullptr);
    if (msg == WM_NCDESTROY) {
        std::lock_guard<std::mutex> lock(TableLock());
        Table().erase(hwnd);
    }
    return r;
}

}  // namespace

LRESULT ProcMessage::CallNext() const {
    return Run(hwnd, msg, wp, lp, layer, original);
}

bool ReplaceProc(HWND hwnd, ProcHandler handler, void* data) {
    if (!handler || !OwnThread(hwnd)) return false;
    const auto current = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC));
    std::lock_guard<std::mutex> lock(TableLock());
    const auto [it, neu] = Table().try_emplace(hwnd);
    Entry& e = it->second;
    if (neu) e.original = current == Dispatch ? DefWindowProcW : current;
    for (Layer& l : e.layers)
        if (l.handler == handler) {
            l.data = data;
            return true;
        }
    e.layers.push_back({handler, data, ++gNextStamp});
    // A window already in the table has Dispatch in its chain: as its procedure, or below a procedure
    // put in front of it since.
    if (neu) SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Dispatch));
    return true;
}

bool RestoreProc(HWND hwnd, ProcHandler handler) {
    if (!OwnThread(hwnd)) return false;
    std::lock_guard<std::mutex> lock(TableLock());
    const auto it = Table().find(hwnd);
    if (it == Table().end()) return false;
    auto& layers = it->second.layers;
    bool found = false;
    for (auto l = layers.begin(); l != layers.end(); ++l)
        if (l->handler == handler) {
            layers.erase(l);
            found = true;
            break;
        }
    if (!found) return false;
    // With a procedure put in front of Dispatch since, the entry stays and Dispatch passes messages through.
    if (layers.empty() && reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC)) == Dispatch) {
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(it->second.original));
        Table().erase(it);
    }
    return true;
}

bool HasProc(HWND hwnd, ProcHandler handler) {
    std::lock_guard<std::mutex> lock(TableLock());
    const auto it = Table().find(hwnd);
    if (it == Table().end()) return false;
    for (const Layer& l : it->second.layers)
        if (l.handler == handler) return true;
    return false;
}

void* ProcData(HWND hwnd, ProcHandler handler) {
    std::lock_guard<std::mutex> lock(TableLock());
    const auto it = Table().find(hwnd);
    if (it == Table().end()) return nullptr;
    for (const Layer& l : it->second.layers)
        if (l.handler == handler) return l.data;
    return nullptr;
}

}  // namespace tx::ui
