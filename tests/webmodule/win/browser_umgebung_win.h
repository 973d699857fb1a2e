// What the browser tests share: one browser for the test program, a window with a page view, a loopback
// HTTP server, and the look at the host's processes.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "common/utf8.h"
#include "support/http_server_win.h"
#include "support/testbin.h"
#include "webmodule/engine/browser_win.h"
#include "webmodule/engine/maschinen_warten_win.h"
#include "webmodule/engine/seite_win.h"
#include "webmodule/engine/seitenansicht_win.h"

namespace tx::webmodule {

// Skips the test when no browser is installed, unless TX_REQUIRE_BROWSER=1 asks for one (CI).
#define TX_BROWSER_NOETIG()                                                           \
    do {                                                                              \
        const auto suche_ = BrowserSuchen(L"");                                       \
        if (!suche_.programm) {                                                       \
            std::wstring orte_;                                                       \
            for (const auto& g_ : suche_.gesucht) orte_ += g_ + L" ";                 \
            const char* pflicht_ = std::getenv("TX_REQUIRE_BROWSER");                 \
            if (pflicht_ && std::string(pflicht_) == "1")                             \
                FAIL() << "kein Browser gefunden: " << common::Utf8Kodieren(orte_);   \
            GTEST_SKIP() << "kein Browser gefunden: " << common::Utf8Kodieren(orte_); \
        }                                                                             \
    } while (0)

inline int BrowserProzesseMitProfil(const std::wstring& profilUnix) { return ProzesseMitProfil(profilUnix); }

inline bool Warten(int64_t ms, const std::function<bool()>& f) { return MaschinenWarten(ms, f); }

// Runs the input helper (tests/standins/eingabe_helfer_win.cpp) with its commands, serving messages
// until it ends; false when it does not start.
inline bool EingabeHelfer(const std::wstring& befehle) {
    std::wstring zeile = L"\"" + test::BinDir() + L"\\tests\\EingabeHelfer.exe\" " + befehle;
    STARTUPINFOW si{sizeof si};
    PROCESS_INFORMATION pi{};
    // Once more after a moment: a start refused while the machine is busy says nothing of the program
    // under test. A second refusal is reported with its reason.
    if (!CreateProcessW(nullptr, zeile.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
        const DWORD erster = GetLastError();
        Sleep(200);
        if (!CreateProcessW(nullptr, zeile.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
            ADD_FAILURE() << "EingabeHelfer.exe did not start: error " << erster << ", then " << GetLastError();
            return false;
        }
    }
    Warten(20000, [&] { return WaitForSingleObject(pi.hProcess, 0) == WAIT_OBJECT_0; });
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return true;
}

// A top-level window holding a page view of the given client size.
class AnsichtsFenster {
public:
    AnsichtsFenster(int breite, int hoehe) {
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"TKXTestRahmen";
        RegisterClassW(&wc);
        RECT r{0, 0, breite, hoehe};
        AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, FALSE);
        rahmen_ = CreateWindowExW(0, wc.lpszClassName, L"Seitenansicht", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 20, 20,
                                  r.right - r.left, r.bottom - r.top, nullptr, nullptr, wc.hInstance, nullptr);
        ansicht.Erzeugen(rahmen_, 0, 0, breite, hoehe);
        ShowWindow(rahmen_, SW_SHOWNORMAL);
        SetForegroundWindow(rahmen_);
        UpdateWindow(rahmen_);
    }
    ~AnsichtsFenster() {
        ansicht.SeiteSetzen(nullptr);
        DestroyWindow(rahmen_);
    }
    HWND Rahmen() const { return rahmen_; }
    SeitenAnsicht ansicht;

private:
    HWND rahmen_ = nullptr;
};

// The one browser of a test program, started on first use in a profile folder of its own.
class GemeinsamerBrowser {
public:
    static Browser& Holen() {
        static std::unique_ptr<Browser> b = [] {
            BrowserOptionen o;
            o.profilOrdner = test::TempDir(L"kxbrowser");
            auto neu = std::make_unique<Browser>(o);
            neu->Starten();
            return neu;
        }();
        return *b;
    }
};

// A test with a new page of the shared browser, freed after it.
class SeitenTest : public ::testing::Test {
protected:
    void SetUp() override {
        TX_BROWSER_NOETIG();
        browser = &GemeinsamerBrowser::Holen();
        ASSERT_EQ(browser->Zustand(), BrowserZustand::Bereit) << common::Utf8Kodieren(browser->Grund());
        seite = browser->NeueSeite(640, 480);
        ASSERT_NE(seite, nullptr);
    }
    void TearDown() override {
        if (seite) browser->SeiteFreigeben(seite);
    }
    Browser* browser = nullptr;
    Seite* seite = nullptr;
};

}  // namespace tx::webmodule
