// An example add-on: started by a macro with its macro file and the handle of
// its macro window, it announces its window, turns the text of the request's
// data by its options and hands the result to the macro window while it still
// handles the request. The description Textwerkzeug.info lies beside it.
#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/deutsch.h"
#include "common/notation.h"
#include "common/protokolltext.h"
#include "common/protokolltext_win.h"
#include "common/zahlen.h"

using namespace tx::common;

namespace {

// The id of the timer that watches the macro window; WM_TIMER compares against it.
constexpr UINT_PTR kWaechter = 1;
// Both handles are set in wWinMain before the add-on announces itself, because a request can
// arrive from that moment on and its handling needs them.
HWND gFenster = nullptr;
HWND gMakroFenster = nullptr;

// An option as written in the description, with or without its « ».
std::wstring OptionWort(std::wstring option) {
    // Trimmed before and after the marks are removed, so "« Umkehren »" becomes UMKEHREN. At most
    // one mark is taken off each side.
    option = Trimmen(option);
    if (!option.empty() && option.front() == L'\u00AB') option.erase(0, 1);
    if (!option.empty() && option.back() == L'\u00BB') option.pop_back();
    return GrossSchreiben(Trimmen(option));
}

// Counts the steps from separator to word. Everything up to the space character separates, so tabs
// and line breaks do too, as does the no-break space: " ab  cd" gives 2.
size_t Woerter(const std::wstring& text) {
    size_t anzahl = 0;
    bool imWort = false;
    for (wchar_t c : text) {
        const bool trenner = c <= L' ' || c == 0xA0;
        if (!trenner && !imWort) ++anzahl;
        imWort = !trenner;
    }
    return anzahl;
}

// Each option works on the result of the one before, so their order matters: "abc" with UMKEHREN
// and then ANZAHL ZEICHEN becomes "cba" and then "3". An unknown option changes nothing.
std::wstring Anwenden(std::wstring text, const std::vector<std::wstring>& optionen) {
    for (const std::wstring& o : optionen) {
        const std::wstring wort = OptionWort(o);
        // Accepts the word with SS and with ß, so it matches whichever of the two the upper-casing
        // yields.
        if (wort == L"GROSSBUCHSTABEN" || wort == L"GRO\u00DFBUCHSTABEN")
            text = GrossSchreiben(text);
        else if (wort == L"KLEINBUCHSTABEN")
            text = KleinSchreiben(text);
        else if (wort == L"UMKEHREN")
            std::reverse(text.begin(), text.end());
        else if (wort == L"ANZAHL ZEICHEN")
            text = std::to_wstring(text.size());
        else if (wort == L"ANZAHL W\u00D6RTER")
            text = std::to_wstring(Woerter(text));
    }
    return text;
}

// The request: options, data, result variable, "0".
void Bearbeiten(const std::wstring& anfrage) {
    const std::vector<std::wstring> zeilen = ProtokollTextZerlegen(anfrage);
    // A missing line counts as empty, so a short request does not read past the end.
    auto zeile = [&](size_t i) { return i < zeilen.size() ? zeilen[i] : std::wstring(); };
    std::vector<std::wstring> optionen;
    // The first line holds several options packed into one field; it is unpacked and split again,
    // and blank ones are dropped.
    for (const std::wstring& o : ProtokollTextZerlegen(ProtokollFeldWert(zeile(0))))
        if (!Trimmen(o).empty()) optionen.push_back(o);
    const std::wstring ergebnis = Anwenden(ProtokollFeldWert(zeile(1)), optionen);
    CopyDataSenden(gMakroFenster, gFenster, kProtokollKennung,
                   ProtokollTextBauen({L"KXAddon_Ergebnis", ergebnis, zeile(2)}, true));
}

LRESULT CALLBACK FensterProzedur(HWND fenster, UINT nachricht, WPARAM wp, LPARAM lp) {
    switch (nachricht) {
        case WM_COPYDATA: {
            const auto* daten = reinterpret_cast<const COPYDATASTRUCT*>(lp);
            // Messages with another identifier are refused and do not use up the one request.
            if (!daten || daten->dwData != kProtokollKennung) return FALSE;
            // The data is copied out here because its memory is valid only while this message is
            // handled.
            const std::wstring text = CopyDataTextLesen(daten);
            const std::vector<std::wstring> zeilen = ProtokollTextZerlegen(text);
            if (!zeilen.empty() && zeilen.front() != L"Schlie\u00DFen") {
                // An exception must not leave a window procedure. The sender gets TRUE even when
                // the work failed.
                try {
                    Bearbeiten(text);
                } catch (...) {
                }
            }
            // One request per start.
            PostQuitMessage(0);
            return TRUE;
        }
        case WM_TIMER:
            // Without this check the process would wait for good if the macro window vanished
            // before sending its request.
            if (wp == kWaechter && !IsWindow(gMakroFenster)) PostQuitMessage(0);
            return 0;
        case WM_CLOSE: PostQuitMessage(0); return 0;
        default: return DefWindowProcW(fenster, nachricht, wp, lp);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instanz, HINSTANCE, PWSTR, int) {
    int anzahl = 0;
    LPWSTR* argumente = CommandLineToArgvW(GetCommandLineW(), &anzahl);
    // The program name and the macro file come first, so the handle is the third entry. It is read
    // before the array is freed.
    const std::optional<int32_t> handle =
        argumente && anzahl >= 3 ? GanzzahlLesen(Trimmen(argumente[2])) : std::nullopt;
    if (argumente) LocalFree(argumente);
    if (!handle) return 0;
    // Window handles carry 32 significant bits; going through intptr_t widens the number with its
    // sign in a 64-bit process.
    gMakroFenster = reinterpret_cast<HWND>(static_cast<intptr_t>(*handle));
    if (!IsWindow(gMakroFenster)) return 0;

    WNDCLASSW klasse{};
    klasse.lpfnWndProc = FensterProzedur;
    klasse.hInstance = instanz;
    klasse.lpszClassName = L"TformTextwerkzeug";
    RegisterClassW(&klasse);
    gFenster = CreateWindowExW(WS_EX_TOOLWINDOW, klasse.lpszClassName, L"Textwerkzeug", WS_POPUP, 0, 0, 0, 0, nullptr,
                               nullptr, instanz, nullptr);
    if (!gFenster) return 1;
    // Lets WM_COPYDATA in from a process of lower integrity, which Windows would otherwise hold
    // back.
    ChangeWindowMessageFilterEx(gFenster, WM_COPYDATA, MSGFLT_ALLOW, nullptr);
    SetTimer(gFenster, kWaechter, 1000, nullptr);
    // SendMessageW waits for the answer, and the request may already come in during this call. So
    // the window, the filter and the timer have to be ready first. A quit posted meanwhile is
    // found by the loop below.
    SendMessageW(gMakroFenster, RegisterWindowMessageW(L"KXAddon_Initialisierung"), reinterpret_cast<WPARAM>(gFenster),
                 0);

    MSG m;
    while (GetMessageW(&m, nullptr, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
    DestroyWindow(gFenster);
    return 0;
}
