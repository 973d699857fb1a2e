#include "shell/basis/fenstersatz_win.h"

#include <atomic>
#include <cstdlib>
#include <vector>

namespace tx::shell {

namespace {

// Never destroyed itself: windows made on first use outside start-up (tests) live until the process ends.
std::vector<std::unique_ptr<ui::Form>>& Satz() {
    static auto* satz = new std::vector<std::unique_ptr<ui::Form>>();
    return *satz;
}

std::span<const FensterZeile> gZeilen;
std::atomic<HWND> gMainHandle{nullptr};

const FensterZeile* Zeile(const std::wstring& klasse) {
    for (const FensterZeile& z : gZeilen)
        if (klasse == z.klasse) return &z;
    return nullptr;
}

}  // namespace

void FensterZeilenSetzen(std::span<const FensterZeile> zeilen) { gZeilen = zeilen; }

ui::Form* ImFenstersatz(const std::wstring& klasse) {
    for (const auto& f : Satz())
        if (f->ClassName() == klasse) return f.get();
    return nullptr;
}

ui::Form* FensterErzeugen(const FensterZeile& zeile, bool& erstellt) {
    ui::Form* form = Satz().emplace_back(zeile.erstellen(zeile)).get();
    erstellt = form->Create();
    return form;
}

ui::Form* FensterDesSatzes(const wchar_t* klasse) {
    if (ui::Form* f = ImFenstersatz(klasse)) return f;
    if (gZeilen.empty()) {
        // A window asked for before the window table handed its rows over: a fault of the start-up
        // order, which must not pass as a window that does not exist.
        OutputDebugStringW(L"Tavolex II: the window table has not handed its rows to the window set\n");
        std::abort();
    }
    const FensterZeile* zeile = Zeile(klasse);
    if (!zeile) return nullptr;
    bool erstellt = false;
    return FensterErzeugen(*zeile, erstellt);
}

ui::Form* FensterVonKlasse(const std::wstring& className) {
    if (ui::Form* f = ImFenstersatz(className)) return f;
    // A window of the form layer made outside the set.
    struct Suche {
        const std::wstring* cls;
        ui::Form* form = nullptr;
    } suche{&className};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND w, LPARAM lp) -> BOOL {
            auto* s = reinterpret_cast<Suche*>(lp);
            // The class name of a window of this process is read without asking the window system;
            // the form behind a window is not, so only windows of the class are asked for it.
            wchar_t klasse[256];
            const int laenge = GetClassNameW(w, klasse, 256);
            if (laenge <= 0 || s->cls->compare(0, std::wstring::npos, klasse, static_cast<size_t>(laenge)) != 0)
                return TRUE;
            ui::Form* f = ui::Form::FromHandle(w);
            if (f && f->ClassName() == *s->cls) {
                s->form = f;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&suche));
    return suche.form;
}

void FensterFreigeben() {
    // Macro threads that have not ended yet may still ask for the main window: from here on they find none.
    gMainHandle = nullptr;
    auto& satz = Satz();
    while (!satz.empty()) satz.pop_back();
}

HWND HauptfensterHandle() { return gMainHandle.load(); }

void HauptfensterHandleSetzen(HWND main) { gMainHandle = main; }

bool AufHauptThread() {
    const HWND main = gMainHandle.load();
    return main && GetWindowThreadProcessId(main, nullptr) == GetCurrentThreadId();
}

}  // namespace tx::shell
