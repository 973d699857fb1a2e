// The macro window as the web module's benchmarks play it: the module's announcement and its replies,
// a module started from a folder of its own, and requests sent as the interpreter sends them.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/protokolltext.h"
#include "common/protokolltext_win.h"
#include "messung.h"
#include "webmodule/engine/browserprozess_win.h"

namespace tx::bench {

inline HWND gModul = nullptr;
inline std::vector<std::wstring> gAntworten;
inline UINT gAnkuendigung = 0;

inline LRESULT CALLBACK MakroFensterProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == gAnkuendigung && gAnkuendigung) {
        gModul = reinterpret_cast<HWND>(wp);
        return 0;
    }
    if (msg == WM_COPYDATA) {
        const auto* d = reinterpret_cast<const COPYDATASTRUCT*>(lp);
        if (d && d->dwData == common::kProtokollKennung) gAntworten.push_back(common::CopyDataTextLesen(d));
        return 0;
    }
    return DefWindowProcW(h, msg, wp, lp);
}

// Serves this thread's messages until `fertig` holds or `ms` have passed.
template <class F>
bool Pumpen(double ms, F fertig) {
    const double ende = Jetzt() + ms;
    for (;;) {
        MSG m;
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
        if (fertig()) return true;
        if (Jetzt() > ende) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
    }
}

// A new folder in the temporary folder, named `name` and a number, with a copy of KXBrowser.exe from
// the build and its settings: the profiles below the folder. Its path, without a trailing backslash.
inline std::wstring ModulOrdner(const wchar_t* name) {
    wchar_t pfad[MAX_PATH];
    GetModuleFileNameW(nullptr, pfad, MAX_PATH);
    const std::filesystem::path bin = std::filesystem::path(pfad).parent_path().parent_path();
    wchar_t tmp[MAX_PATH];
    GetTempPathW(MAX_PATH, tmp);
    const std::wstring ordner = std::wstring(tmp) + name + std::to_wstring(GetTickCount64());
    std::filesystem::create_directories(ordner + L"\\Temp");
    std::filesystem::copy_file(bin / L"KXBrowser.exe", ordner + L"\\KXBrowser.exe");
    WritePrivateProfileStringW(L"Browser", L"Profilordner", (ordner + L"\\Profil").c_str(),
                               (ordner + L"\\KXBrowser.ini").c_str());
    return ordner;
}

struct Modul {
    PROCESS_INFORMATION pi{};
    std::wstring ordner;

    bool Starten(const std::wstring& exe, HWND makro) {
        gModul = nullptr;
        std::wstring cmd = L"\"" + exe + L"\" \"" + ordner + L"\\bench.kx2\" \"" +
                           std::to_wstring(static_cast<int32_t>(reinterpret_cast<intptr_t>(makro))) + L"\"";
        STARTUPINFOW si{};
        si.cb = sizeof si;
        return CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi) != 0;
    }
    // A request as the interpreter sends it; the reply it gives, or empty after 30 s.
    std::wstring Fragen(const std::wstring& text, double* dauer = nullptr) {
        const size_t vorher = gAntworten.size();
        const double t = Jetzt();
        common::CopyDataSenden(gModul, nullptr, common::kProtokollKennung, text);
        Pumpen(30000, [&] { return gAntworten.size() > vorher; });
        if (dauer) *dauer = Jetzt() - t;
        return gAntworten.size() > vorher ? gAntworten[vorher] : L"";
    }
    void Beenden() {
        if (gModul)
            common::CopyDataSenden(gModul, nullptr, common::kProtokollKennung, L"Schlie\u00DFen",
                                   common::CopyDataSendeArt::Zeitlimit, 100);
        if (WaitForSingleObject(pi.hProcess, 5000) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
        CloseHandle(pi.hProcess);
        CloseHandle(pi.hThread);
        Pumpen(5000, [&] {
            return webmodule::ProzesseMitProfil(webmodule::UnixPfad(ordner + L"\\Profil\\Profil1")) == 0;
        });
    }
};

}  // namespace tx::bench
