// What the panels' window tests share: a message pump with a limit, controls found and filled by
// designed name as a user fills them, and a fixture with the test host in front and input sent
// from a helper process.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../ascii_text.h"
#include "formpaneltesthost_win.h"
#include "shell/start/programmfenster_win.h"
#include "support/programm_pumpe_win.h"
#include "support/prozess_win.h"
#include "support/testbin.h"
#include "ui/combo_box_win.h"

namespace tx::panels {

inline bool PumpenBis(const std::function<bool()>& bedingung, int ms) { return test::ProgrammPumpenBis(bedingung, ms); }
inline void Pumpen(int ms) { PumpenBis(nullptr, ms); }

inline std::wstring Klasse(HWND h) {
    wchar_t name[128] = {};
    GetClassNameW(h, name, 128);
    return name;
}

// The child window of a class below `eltern` (the bars are windows of their own classes).
inline HWND KindDerKlasse(HWND eltern, const wchar_t* klasse) {
    return FindWindowExW(eltern, nullptr, klasse, nullptr);
}

// A control of the panel or its bars by designed name, whichever holds it.
inline HWND Steuerelement(PanelFrame& p, const std::wstring& name) {
    if (HWND h = p.Control(name)) return h;
    if (p.frameBefehlsDetailsMenueUnten())
        if (HWND h = p.frameBefehlsDetailsMenueUnten()->Control(name)) return h;
    return p.frameBefehlsDetailsMenueOben() ? p.frameBefehlsDetailsMenueOben()->Control(name) : nullptr;
}

inline void Befehl(HWND control, int code) {
    SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
                 reinterpret_cast<LPARAM>(control));
}

// Puts a value into a control as a user would: pick lists drop down and choose, boxes are typed
// into, "1" checks.
inline void Eintragen(PanelFrame& p, const std::wstring& name, const std::wstring& wert) {
    HWND h = Steuerelement(p, name);
    ASSERT_NE(h, nullptr) << std::string(name.begin(), name.end());
    const std::wstring k = Klasse(h);
    if (k == L"ComboBox" || k == L"COMBOBOX") {
        Befehl(h, CBN_DROPDOWN);
        if (ui::IsPickList(h)) {
            ASSERT_GE(ui::ComboSelectExact(h, wert), 0) << std::string(name.begin(), name.end());
            Befehl(h, CBN_SELCHANGE);
        } else {
            SetWindowTextW(h, wert.c_str());
            Befehl(h, CBN_EDITCHANGE);
        }
    } else if (k == L"Button" || k == L"BUTTON") {
        if (wert == L"1") SendMessageW(h, BM_CLICK, 0, 0);
    } else {
        SetWindowTextW(h, wert.c_str());
    }
}

inline std::wstring Wert(PanelFrame& p, const std::wstring& name) {
    HWND h = Steuerelement(p, name);
    const std::wstring k = Klasse(h);
    if (k == L"Button" || k == L"BUTTON") return SendMessageW(h, BM_GETCHECK, 0, 0) == BST_CHECKED ? L"1" : L"";
    if (k == L"ComboBox" || k == L"COMBOBOX") return ui::ComboText(h);
    wchar_t text[1024] = {};
    GetWindowTextW(h, text, 1024);
    return text;
}

class PanelFensterTest : public ::testing::Test {
protected:
    static inline TformPanelTestHost* host = nullptr;

    static void SetUpTestSuite() {
        shell::FensterDiensteEinrichten();
        host = new TformPanelTestHost;
        ASSERT_TRUE(host->Create());
        host->MoveTo(30, 30);
        host->Show();
        Vordergrund();
    }
    static void TearDownTestSuite() {
        delete host;
        host = nullptr;
    }
    void SetUp() override {
        host->Log.clear();
        host->Zeilen.clear();
        host->VariablenListe.clear();
        host->MeldungsNamen.clear();
        host->Werte = PanelEinstellungen{};
        host->NachEinfuegen = nullptr;
        host->Antworten.clear();
        host->Texte.clear();
        host->Addons.clear();
        host->Datei.reset();
        host->Gewaehlt = {};
    }

    // Brings the host to the front and waits until it is there: with a window manager the activation
    // arrives some time after the request.
    static void Vordergrund() {
        DWORD angefragt = 0;
        PumpenBis(
            [&] {
                if (GetForegroundWindow() == host->Handle()) return true;
                if (angefragt == 0 || GetTickCount() - angefragt > 250) {
                    SetForegroundWindow(host->Handle());
                    angefragt = GetTickCount() | 1;
                }
                return false;
            },
            20000);
    }

    // Sends input from a process of its own and handles it until the helper has ended.
    static void Eingabe(const std::vector<std::wstring>& schritte) {
        Vordergrund();
        std::wstring zeile = test::InAnfuehrungszeichen(test::BinDir() + L"\\tests\\EingabeHelfer.exe");
        for (const auto& s : schritte) zeile += L" " + test::InAnfuehrungszeichen(s);
        test::Prozess helfer(zeile);
        ASSERT_TRUE(helfer.ok) << helfer.fehler;
        // The helper types a key every 15 ms or more: long texts take a while under load.
        EXPECT_TRUE(PumpenBis([&] { return helfer.WaitExit(0) != STILL_ACTIVE; }, 60000));
        Pumpen(100);
    }

    // Types into an edit combo from another process, its edit field focused.
    static void Tippen(PanelFrame& p, const std::wstring& box, const std::wstring& text) {
        HWND feld = ui::ComboEditField(p.Control(box));
        ASSERT_NE(feld, nullptr);
        Vordergrund();
        SetFocus(feld);
        Eingabe({L"t:" + text});
    }

    // Fills the opened panel `p` as a user does and inserts: the line is `text`. Opened again with
    // that line (its lines split at line breaks), the controls read it back and Ersetzen writes the
    // same line, the options followed by `ersetzAnhang`.
    static void EinfuegenWiederOeffnenErsetzen(PanelFrame* p,
                                               const std::vector<std::pair<std::wstring, std::wstring>>& werte,
                                               const std::wstring& text, const std::wstring& ersetzAnhang = L"") {
        const std::wstring klasse = p->Beschreibung().Klasse;
        for (const auto& [name, wert] : werte) Eintragen(*p, name, wert);
        host->Log.clear();
        SendMessageW(Steuerelement(*p, L"butnEinfuegen"), BM_CLICK, 0, 0);
        Pumpen(20);
        ASSERT_FALSE(host->Log.empty());
        EXPECT_EQ(host->Log[0], L"Einfuegen|" + text + L"|Auswahl,TimeCode|");

        host->Zeilen.clear();
        for (size_t a = 0, b; a <= text.size(); a = b + 2) {
            b = text.find(L"\r\n", a);
            if (b == std::wstring::npos) b = text.size();
            host->Zeilen.push_back(text.substr(a, b - a));
        }
        p = host->Oeffnen(klasse, 0);
        ASSERT_NE(p, nullptr);
        for (const auto& [name, wert] : werte) EXPECT_EQ(Wert(*p, name), wert) << S(name);
        host->Log.clear();
        SendMessageW(Steuerelement(*p, L"butnErsetzen"), BM_CLICK, 0, 0);
        ASSERT_FALSE(host->Log.empty());
        EXPECT_EQ(host->Log[0], L"Ersetzen|" + text + L"|Auswahl,TimeCode|" + ersetzAnhang);
    }

    static std::wstring Mitte(HWND h) {
        RECT r{};
        GetWindowRect(h, &r);
        return std::to_wstring((r.left + r.right) / 2) + L"," + std::to_wstring((r.top + r.bottom) / 2);
    }
};

}  // namespace tx::panels
