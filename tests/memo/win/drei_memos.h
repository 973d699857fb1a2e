// A form with the program's three memo configurations (macro editor, debugger, element inspector),
// a default button and an edit field; input comes from the helper program through SendInput.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "memo/model/makro_memo.h"
#include "common/win32/gdi.h"
#include "memo/quell_memo_win.h"
#include "support/programm_pumpe_win.h"
#include "support/prozess_win.h"
#include "support/testbin.h"
#include "ui/form_win.h"
#include "ui/message_box_win.h"

namespace tx::memo {

inline const std::wstring kT = L"[0000000000]  ";

class MemoTestForm : public ui::Form {
public:
    MemoTestForm() : Form(L"TformMemoTest", L"Memo Test", Stil(), Steuerelemente()) {}
    int standardKlicks = 0;

private:
    static ui::FormStyle Stil() {
        ui::FormStyle s;
        s.clientWidth = 960;
        s.clientHeight = 600;
        return s;
    }
    static std::span<const ui::ControlSpec> Steuerelemente() {
        static const ui::ControlSpec kControls[] = {
            {ui::Kind::Button,
             L"butnStandard",
             {860, 560, 90, 26},
             L"Ok",
             ui::AnchorTopLeft,
             nullptr,
             BS_DEFPUSHBUTTON},
            {ui::Kind::Edit, L"editFeld", {700, 560, 150, 22}},
        };
        return kControls;
    }
    void ControlCommand(const std::wstring& name, int code) override {
        if (name == L"butnStandard" && code == BN_CLICKED) ++standardKlicks;
    }
};

class DreiMemos : public ::testing::Test {
protected:
    // One form for all tests: under Wine on a display without a window manager, hiding a shown
    // window waits two seconds for the server.
    static void SetUpTestSuite() {
        formular = new MemoTestForm;
        formular->Create();
        formular->MoveTo(40, 40);
        formular->Show();
    }
    static void TearDownTestSuite() {
        delete formular;
        formular = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(formular && formular->Handle());
        formular->standardKlicks = 0;
        formular->ClearShortcuts();
        ASSERT_TRUE(editor.Create(form.Handle(), 10, 10, 560, 330, 101));
        ASSERT_TRUE(debugger.Create(form.Handle(), 580, 10, 370, 330, 102));
        ASSERT_TRUE(inspektor.Create(form.Handle(), 10, 350, 560, 200, 103));
        MakroMemoEinrichten(editor, editorStyler, false);
        MakroMemoEinrichten(debugger, debugStyler, true);
        InspektorMemoEinrichten(inspektor);
        Vordergrund(form.Handle());
    }
    void TearDown() override { ui::SetPlatformMessageBox(nullptr); }

    // Runs this thread's messages through the program's filter, as the program's loops do.
    static bool PumpenBis(const std::function<bool()>& bedingung, int ms) {
        return test::ProgrammPumpenBis(bedingung, ms);
    }
    static void Pumpen(int ms) { PumpenBis(nullptr, ms); }

    // Brings the window to the front and waits until it is there: with a window manager the
    // activation arrives some time after the request.
    static void Vordergrund(HWND h) {
        DWORD angefragt = 0;
        PumpenBis(
            [&] {
                if (GetForegroundWindow() == h) return true;
                if (angefragt == 0 || GetTickCount() - angefragt > 250) {
                    SetForegroundWindow(h);
                    angefragt = GetTickCount() | 1;
                }
                return false;
            },
            20000);
    }

    // Sends input through the helper program and handles it until the helper has ended.
    void Eingabe(const std::vector<std::wstring>& schritte) {
        // The input goes to the foreground window: the window with the focus must be it.
        HWND fokus = GetFocus();
        Vordergrund(fokus ? GetAncestor(fokus, GA_ROOT) : form.Handle());
        std::wstring zeile = test::InAnfuehrungszeichen(test::BinDir() + L"\\tests\\EingabeHelfer.exe");
        for (const auto& s : schritte) zeile += L" " + test::InAnfuehrungszeichen(s);
        test::Prozess helfer(zeile);
        ASSERT_TRUE(helfer.ok) << GetLastError();
        EXPECT_TRUE(PumpenBis([&] { return helfer.WaitExit(0) != STILL_ACTIVE; }, 60000));
        Pumpen(80);
    }

    // Screen point of a client point of a memo.
    static POINT Bildschirm(const MemoWindow& m, int x, int y) {
        POINT p{x, y};
        ClientToScreen(m.Handle(), &p);
        return p;
    }
    // Client point in the middle of a character cell: cell column relative to the view, row from
    // the top line.
    static POINT Zelle(const MemoWindow& m, int cell, int row) {
        const Rect t = m.GetTextRect();
        return POINT{t.Left + cell * m.CharWidth() + m.CharWidth() / 2,
                     t.Top + row * m.LineHeight() + m.LineHeight() / 2};
    }
    static std::wstring Bewegen(const MemoWindow& m, POINT client) {
        const POINT p = Bildschirm(m, client.x, client.y);
        return L"m:" + std::to_wstring(p.x) + L"," + std::to_wstring(p.y);
    }
    static void Zeilen(MemoWindow& m, const std::vector<std::wstring>& zeilen) {
        std::wstring t;
        for (const auto& z : zeilen) t += z + L"\r\n";
        m.Lines().SetText(t);
    }

    static inline MemoTestForm* formular = nullptr;
    MemoTestForm& form = *formular;
    MemoWindow editor, debugger, inspektor;
    TQuellPascalMemoStyler editorStyler, debugStyler;
};

// The client area of a window drawn into a 32-bit bitmap through WM_PRINTCLIENT, or, `gezeigt`, as
// it stands on the screen (the caret hidden meanwhile).
class Abzug {
public:
    explicit Abzug(HWND h, bool gezeigt = false) {
        RECT rc{};
        GetClientRect(h, &rc);
        w_ = rc.right;
        h_ = rc.bottom;
        dc_.Reset(CreateCompatibleDC(nullptr));
        bild_.Reset(common::TopDownBitmap(dc_.Get(), w_, h_, reinterpret_cast<void**>(&bits_)));
        const common::SelectGuard mitBild(dc_.Get(), bild_.Get());
        if (gezeigt) {
            const bool ohneCaret = HideCaret(h);
            const common::WindowDC fenster(h);
            BitBlt(dc_.Get(), 0, 0, w_, h_, fenster.Get(), 0, 0, SRCCOPY);
            if (ohneCaret) ShowCaret(h);
        } else {
            SendMessageW(h, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc_.Get()), PRF_CLIENT);
        }
        GdiFlush();
    }
    // The pixel as a COLORREF ($00BBGGRR).
    COLORREF Pixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= w_ || y >= h_) return CLR_INVALID;
        const std::uint32_t v = bits_[y * w_ + x];
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }
    // Every colour in a rectangle, with how often it occurs.
    std::vector<std::pair<COLORREF, int>> Farben(int l, int t, int r, int b) const {
        std::vector<std::pair<COLORREF, int>> out;
        for (int y = t; y < b; ++y)
            for (int x = l; x < r; ++x) {
                const COLORREF c = Pixel(x, y);
                auto it = std::find_if(out.begin(), out.end(), [&](const auto& e) { return e.first == c; });
                if (it == out.end())
                    out.push_back({c, 1});
                else
                    ++it->second;
            }
        return out;
    }

private:
    common::UniqueDC dc_;
    common::UniqueBitmap bild_;
    std::uint32_t* bits_ = nullptr;
    int w_ = 0, h_ = 0;
};

}  // namespace tx::memo
