// The quick-start bar and its options in this process: a collection of two categories and three buttons
// whose links write files through cmd.exe, shown, clicked with real input, edited and saved.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "common/textdatei.h"
#include "interpreter/kern/platform.h"
#include "interpreter/kern/prg.h"
#include "shell/basis/anbindung.h"
#include "shell/basis/nachfrage.h"
#include "shell/start/programmfenster_win.h"
#include "shell/schnellstart/schnellstart.h"
#include "shell/schnellstart/schnellstart_win.h"
#include "shell/schnellstart/schnellstartoptionen_win.h"
#include "shell/start/shell_platform_win.h"
#include "support/prozess_win.h"
#include "schnellstart_sammlung.h"
#include "support/testbin.h"
#include "hilfen_win.h"

namespace tx::shell {

using namespace tx::interpreter;
using tx::test::PumpenBis;
namespace {

std::wstring Beschriftung(HWND h) {
    wchar_t t[512] = L"";
    GetWindowTextW(h, t, 512);
    return t;
}

// A low-level mouse hook on a thread of its own, as users have one (the lock-list program's): only then
// does an absolute mouse move sent with SendInput move the pointer under Wine.
class MausHaken {
public:
    MausHaken() {
        faden_ = std::thread([this] {
            thread_ = GetCurrentThreadId();
            HHOOK h = SetWindowsHookExW(
                WH_MOUSE_LL, [](int c, WPARAM w, LPARAM l) { return CallNextHookEx(nullptr, c, w, l); },
                GetModuleHandleW(nullptr), 0);
            bereit_ = true;
            MSG m;
            while (GetMessageW(&m, nullptr, 0, 0) > 0) DispatchMessageW(&m);
            if (h) UnhookWindowsHookEx(h);
        });
        while (!bereit_) Sleep(5);
    }
    ~MausHaken() {
        PostThreadMessageW(thread_, WM_QUIT, 0, 0);
        faden_.join();
    }

private:
    std::thread faden_;
    std::atomic<DWORD> thread_{0};
    std::atomic<bool> bereit_{false};
};

INPUT MausEingabeBei(POINT p, DWORD flags) {
    const int w = GetSystemMetrics(SM_CXSCREEN) - 1, h = GetSystemMetrics(SM_CYSCREEN) - 1;
    INPUT i{};
    i.type = INPUT_MOUSE;
    i.mi.dx = p.x * 65535 / w;
    i.mi.dy = p.y * 65535 / h;
    i.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
    return i;
}

void MausBewegen(POINT p) {
    INPUT i = MausEingabeBei(p, MOUSEEVENTF_MOVE);
    SendInput(1, &i, sizeof(INPUT));
}

void BewegenUndKlicken(POINT p) {
    MausBewegen(p);
    PumpenBis([] { return false; }, 150);
    INPUT in[2] = {MausEingabeBei(p, MOUSEEVENTF_LEFTDOWN), MausEingabeBei(p, MOUSEEVENTF_LEFTUP)};
    SendInput(2, in, sizeof(INPUT));
}

class SchnellStartImProzess : public ::testing::Test {
protected:
    void SetUp() override {
        InstallPlatform(&ProgramPlatform());
        dir_ = tx::test::TempDir(L"schnellstart_win");
        TPrg& prg = Prg();
        prg.Dirs.Programm = dir_ + L"\\";
        prg.Dirs.SchnellStart = dir_ + L"\\SchnellStart\\";
        CreateDirectoryW(prg.Dirs.SchnellStart.c_str(), nullptr);
        prg.HotKeys[HK_SchnellstartAnzeigen] = THotKey{L"F11", 122, 0, 1, 0};
        for (int n = 1; n <= 3; ++n) DeleteFileW(Aus(n).c_str());
        test_ = prg.Dirs.SchnellStart + L"Test.sam";
        DeleteFileW((prg.Dirs.SchnellStart + L"Neu.sam").c_str());
        ASSERT_TRUE(common::AnsiDateiSchreiben(test_, common::ZeilenVerbinden(Fixture())));
        ASSERT_EQ(SchnellStartLaden(SchnellStart(), test_), LadeErgebnis::Geladen);
        leiste_ = SchnellStartFenster();
        ASSERT_NE(leiste_, nullptr);
        optionen_ = static_cast<TformSchnellStartOptionen*>(FensterDesSatzes(L"TformSchnellStartOptionen"));
        ASSERT_NE(optionen_, nullptr);
        vorher_ = MeldungsDienstSetzen([this](const MeldungsAnfrage& a) {
            meldungen_.push_back(a.Text);
            MeldungsSchluss e;
            e.Knopf = MeldungKnopf::OK;
            if (!a.MitEingabe) return e;
            if (antworten_.empty()) e.Knopf = MeldungKnopf::Abbrechen;
            if (!antworten_.empty()) {
                e.Eingabe = antworten_.front();
                antworten_.erase(antworten_.begin());
            }
            return e;
        });
    }
    void TearDown() override {
        if (optionen_) optionen_->Hide();
        if (leiste_) leiste_->Hide();
        MeldungsDienstSetzen(vorher_);
        InstallPlatform(nullptr);
    }

    std::wstring Aus(int n) const { return tx::test::SchnellStartAusgabe(dir_, n); }
    std::wstring Link(int n) const { return tx::test::SchnellStartLink(dir_, n); }
    std::vector<std::wstring> Fixture() const { return tx::test::SchnellStartSammlung(dir_); }
    // The middle of a button on the screen, from the control's client rectangle and the model's metrics.
    POINT KnopfMitte(int kategorie, int knopf) {
        ui::CategoryButtonsControl& c = leiste_->Knoepfe();
        RECT rc{};
        GetClientRect(c.Handle(), &rc);
        const ui::ItemRect r = c.Model().ButtonRect(kategorie, knopf, rc.right, c.ScrollPos());
        POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ClientToScreen(c.Handle(), &p);
        return p;
    }

    std::wstring dir_, test_;
    TformSchnellStart* leiste_ = nullptr;
    TformSchnellStartOptionen* optionen_ = nullptr;
    MeldungsDienst vorher_;
    std::vector<std::wstring> meldungen_, antworten_;
};

TEST_F(SchnellStartImProzess, ShownCentredOnTheDesktopWithItsTitleAndHotkeyMark) {
    leiste_->SchnellStartAnzeigen(640, 512, true, false);
    ASSERT_TRUE(IsWindowVisible(leiste_->Handle()));
    RECT r{};
    GetWindowRect(leiste_->Handle(), &r);
    EXPECT_EQ(r.right - r.left, 220);
    EXPECT_EQ(r.left, 640 - 220 / 2);
    EXPECT_EQ(r.top, 512 - (r.bottom - r.top) / 2);
    EXPECT_EQ(Beschriftung(leiste_->Control(L"lablTitel")), L"Test");
    EXPECT_TRUE(GetWindowLongPtrW(leiste_->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(GetWindow(leiste_->Handle(), GW_OWNER), nullptr);

    // The mark of the F7 button differs from the same place on another button.
    UpdateWindow(leiste_->Knoepfe().Handle());
    auto pixel = [&](int k, int b) {
        ui::CategoryButtonsControl& c = leiste_->Knoepfe();
        RECT rc{};
        GetClientRect(c.Handle(), &rc);
        const ui::ItemRect ir = c.Model().ButtonRect(k, b, rc.right, c.ScrollPos());
        HDC dc = GetDC(c.Handle());
        const COLORREF farbe = GetPixel(dc, ir.right - 1 - 18 + 7, ir.top + 4 + 7);
        ReleaseDC(c.Handle(), dc);
        return farbe;
    };
    EXPECT_NE(pixel(1, 0), pixel(0, 0));
    EXPECT_NE(pixel(1, 0), pixel(0, 1));

    leiste_->Hide();
    leiste_->SchnellStartAnzeigen(1270, 1015, true, false);
    GetWindowRect(leiste_->Handle(), &r);
    EXPECT_GE(r.left, 0);
    EXPECT_GE(r.top, 0);
    EXPECT_LE(r.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_LE(r.bottom, GetSystemMetrics(SM_CYSCREEN));

    // Transparency: 255 is capped to 200, blended with alpha 55; 0 is not layered.
    SchnellStart().Transparenz = 255;
    leiste_->SchnellStartAnzeigen(0, 0, false, true);
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(leiste_->Handle(), nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, 55);
    EXPECT_EQ(SchnellStart().Transparenz, 200);
    SchnellStart().Transparenz = 0;
    leiste_->SchnellStartAnzeigen(0, 0, false, true);
    EXPECT_FALSE(GetWindowLongPtrW(leiste_->Handle(), GWL_EXSTYLE) & WS_EX_LAYERED);
}

TEST_F(SchnellStartImProzess, ARealClickStartsTheLinkAndHidesTheBarUnlessPinned) {
    MausHaken haken;
    leiste_->SetChecked(L"chbxAnheften", false);
    leiste_->SchnellStartAnzeigen(640, 512, true, false);
    PumpenBis([] { return false; }, 200);
    BewegenUndKlicken(KnopfMitte(0, 0));
    EXPECT_TRUE(PumpenBis([&] { return Existiert(Aus(1)); }, 15000));
    EXPECT_TRUE(PumpenBis([&] { return !IsWindowVisible(leiste_->Handle()); }, 5000));

    leiste_->SetChecked(L"chbxAnheften", true);
    leiste_->SchnellStartAnzeigen(640, 512, true, false);
    PumpenBis([] { return false; }, 200);
    BewegenUndKlicken(KnopfMitte(0, 1));
    EXPECT_TRUE(PumpenBis([&] { return Existiert(Aus(2)); }, 15000));
    EXPECT_TRUE(IsWindowVisible(leiste_->Handle()));

    // Resting on a button gives the bar's tooltip its link. Whether the tooltip then pops up is the common
    // control's own business; under Wine, after a long run of other window tests, it sometimes does not.
    MausBewegen(KnopfMitte(1, 0));
    std::wstring tip;
    bool sichtbar = false;
    PumpenBis(
        [&] {
            HWND t = nullptr;
            while ((t = FindWindowExW(nullptr, t, TOOLTIPS_CLASSW, nullptr)) != nullptr) {
                DWORD pid = 0;
                GetWindowThreadProcessId(t, &pid);
                if (pid != GetCurrentProcessId()) continue;
                wchar_t text[1024] = L"";
                TTTOOLINFOW ti{};
                ti.cbSize = sizeof(ti);
                ti.hwnd = leiste_->Knoepfe().Handle();
                ti.uId = reinterpret_cast<UINT_PTR>(leiste_->Knoepfe().Handle());
                ti.lpszText = text;
                SendMessageW(t, TTM_GETTEXTW, 1024, reinterpret_cast<LPARAM>(&ti));
                // Other tooltips of this process (earlier tests' windows) know nothing of the button.
                if (text[0]) {
                    tip = text;
                    sichtbar = IsWindowVisible(t) != FALSE;
                }
            }
            return sichtbar;
        },
        3000);
    // Shown or not, the bar's tooltip holds the link of the button under the pointer.
    EXPECT_EQ(tip, Link(3));
    leiste_->SetChecked(L"chbxAnheften", false);
}

TEST_F(SchnellStartImProzess, TheBarHidesOnceTheCursorLeftItUnlessPinnedOrItsMenuIsOpen) {
    ASSERT_TRUE(Anbindung().SchnellStart.MausBewegt);
    auto& bewegt = Anbindung().SchnellStart.MausBewegt;
    const struct {
        bool angeheftet, menueOffen, versteckt;
    } faelle[] = {{false, false, true}, {true, false, false}, {false, true, false}};
    for (const auto& f : faelle) {
        leiste_->Hide();
        leiste_->SchnellStartAnzeigen(640, 512, true, false);
        leiste_->SetChecked(L"chbxAnheften", f.angeheftet);
        bewegt(100, 100);  // outside before it was inside: nothing
        EXPECT_TRUE(IsWindowVisible(leiste_->Handle()));
        bewegt(640, 512);
        leiste_->MenueOffen = f.menueOffen;
        bewegt(100, 100);
        EXPECT_EQ(!IsWindowVisible(leiste_->Handle()), f.versteckt) << f.angeheftet << f.menueOffen;
        leiste_->MenueOffen = false;
    }
    leiste_->SetChecked(L"chbxAnheften", false);
}

TEST_F(SchnellStartImProzess, OptionsAddEditAndSaveTheCollection) {
    leiste_->SchnellStartAnzeigen(640, 512, true, false);
    ASSERT_TRUE(leiste_->Menue().Click(L"itemOptionen"));
    ASSERT_TRUE(IsWindowVisible(optionen_->Handle()));
    EXPECT_EQ(optionen_->Text(L"editSammlung"), L"Test");

    KnopfKlicken(*optionen_, L"butnNeuerButton");  // no category selected
    ASSERT_EQ(meldungen_.size(), 1u);
    EXPECT_EQ(meldungen_[0].rfind(L"Sie m\u00FCssen zuerst eine vorhanden Kategorie", 0), 0u);

    KnopfKlicken(*optionen_, L"butnNeueKategorie");
    EXPECT_EQ(leiste_->Auswahl(), (ui::HitResult{2, -1}));
    KnopfKlicken(*optionen_, L"butnNeuerButton");
    EXPECT_EQ(leiste_->Auswahl(), (ui::HitResult{2, 0}));
    EXPECT_EQ(optionen_->Text(L"editBezeichnung"), L"Neuer Eintrag");
    optionen_->SetText(L"editBezeichnung", L"Vier \u00DF");
    optionen_->SetText(L"editVerknuepfung", L"\"C:\\x.exe\" -a");
    optionen_->SetText(L"hkeySchnellStartEintrag", L"F8");
    optionen_->SetText(L"lablHotKeyCode", L"119");
    optionen_->SetChecked(L"chbxSchnellStartEintrag_SHIFT", true);
    optionen_->SetText(L"editFarbe1", L"255");
    optionen_->SetText(L"editTransparenz", L"255");
    KnopfKlicken(*optionen_, L"butnSpeichern");
    EXPECT_EQ(meldungen_.size(), 1u);

    std::vector<std::wstring> erwartet = Fixture();
    erwartet[5] = L"200";
    for (const wchar_t* s : {L"[5]", L"Neue Kategorie", L"", L"", L"-2", L"Nein", L"Nein", L"Nein", L"255",
                                  L"16432824", L"16777215", L"Ja", L"Nein", L"[6]", L"Vier \u00DF",
                                  L"\"C:\\x.exe\" -a", L"F8", L"119", L"Ja", L"Nein", L"Nein", L"8388608", L"16432824",
                                  L"16777215", L"Nein", L"Nein"})
        erwartet.push_back(s);
    EXPECT_EQ(common::TextDateiZeilenLesen(test_).value_or(std::vector<std::wstring>{}), erwartet);
    BYTE alpha = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(leiste_->Handle(), nullptr, &alpha, nullptr));
    EXPECT_EQ(alpha, 55);

    // A new collection may not take the name of an existing one, nor leave the folder.
    const std::string vorher = common::DateiBytesLesen(test_).value_or("");
    KnopfKlicken(*optionen_, L"butnNeueSammlung");
    EXPECT_TRUE(SchnellStart().SammlungsDatei.empty());
    antworten_ = {L"Test", L"..\\x", L"Neu"};
    KnopfKlicken(*optionen_, L"butnSpeichern");
    ASSERT_EQ(meldungen_.size(), 6u);
    EXPECT_EQ(meldungen_[2], L"Test ist kein g\u00FCltiger Dateiname oder schon vergeben.");
    EXPECT_EQ(meldungen_[4], L"..\\x ist kein g\u00FCltiger Dateiname oder schon vergeben.");
    EXPECT_EQ(common::DateiBytesLesen(test_).value_or(""), vorher);
    EXPECT_FALSE(Existiert(dir_ + L"\\x.sam"));
    EXPECT_EQ(SchnellStart().SammlungsDatei, Prg().Dirs.SchnellStart + L"Neu.sam");
    EXPECT_TRUE(Existiert(SchnellStart().SammlungsDatei));
}

// Selecting entries in the bar fills the options: an entry without a hotkey shows no code, and a
// collection name typed before the first "Speichern" stays and names the new file.
TEST_F(SchnellStartImProzess, OptionsShowNoCodeWithoutHotkeyAndKeepATypedCollectionName) {
    MausHaken haken;
    leiste_->SetChecked(L"chbxAnheften", true);
    leiste_->SchnellStartAnzeigen(640, 512, true, false);
    ASSERT_TRUE(leiste_->Menue().Click(L"itemOptionen"));
    ASSERT_TRUE(IsWindowVisible(optionen_->Handle()));
    // The options window lies over the middle of the screen: the bar goes to the left edge.
    leiste_->SchnellStartAnzeigen(0, 0, false, false);
    PumpenBis([] { return false; }, 200);

    const struct {
        int kategorie, knopf;
        const wchar_t* bezeichnung;
        const wchar_t* code;
    } faelle[] = {
        {1, 0, L"Drei \u00FC", L"118"},
        {0, 0, L"Eins \u00E4", L""},  // the file holds -2: no hotkey
        {1, 0, L"Drei \u00FC", L"118"},
    };
    for (const auto& f : faelle) {
        BewegenUndKlicken(KnopfMitte(f.kategorie, f.knopf));
        EXPECT_TRUE(PumpenBis([&] { return optionen_->Text(L"editBezeichnung") == f.bezeichnung; }, 15000));
        EXPECT_EQ(optionen_->Text(L"lablHotKeyCode"), f.code) << testing::PrintToString(std::wstring(f.bezeichnung));
    }

    KnopfKlicken(*optionen_, L"butnNeueSammlung");
    ASSERT_TRUE(SchnellStart().SammlungsDatei.empty());
    optionen_->SetText(L"editSammlung", L"Getippt");
    KnopfKlicken(*optionen_, L"butnNeueKategorie");
    ASSERT_EQ(leiste_->Auswahl(), (ui::HitResult{0, -1}));
    EXPECT_EQ(optionen_->Text(L"editSammlung"), L"Getippt");
    EXPECT_EQ(optionen_->Text(L"lablHotKeyCode"), L"");
    KnopfKlicken(*optionen_, L"butnSpeichern");
    EXPECT_TRUE(meldungen_.empty()) << "no name was asked for";
    EXPECT_EQ(SchnellStart().SammlungsDatei, Prg().Dirs.SchnellStart + L"Getippt.sam");
    EXPECT_TRUE(Existiert(Prg().Dirs.SchnellStart + L"Getippt.sam"));
    DeleteFileW((Prg().Dirs.SchnellStart + L"Getippt.sam").c_str());
    leiste_->SetChecked(L"chbxAnheften", false);
}

TEST_F(SchnellStartImProzess, CapturingATakenHotkeyShowsTheProgramsBoxAndKeepsTheField) {
    leiste_->SchnellStartAnzeigen(640, 512, true, false);
    ASSERT_TRUE(leiste_->Menue().Click(L"itemOptionen"));
    leiste_->AuswahlSetzen({1, 0});
    EXPECT_EQ(optionen_->Text(L"hkeySchnellStartEintrag"), L"F7");
    optionen_->FocusControl(L"hkeySchnellStartEintrag");
    ASSERT_TRUE(Anbindung().SchnellStart.TasteErfassen);
    // Strg+F11 shows the bar.
    EXPECT_TRUE(Anbindung().SchnellStart.TasteErfassen(122, true, false, true, false));
    EXPECT_TRUE(meldungen_.empty()) << "not inside the key handler";
    PumpenBis([&] { return !meldungen_.empty(); }, 3000);
    ASSERT_EQ(meldungen_.size(), 1u);
    EXPECT_EQ(meldungen_[0], L"Dieser HotKey ist schon vergeben:\r\n\r\nSchnellstart anzeigen");
    EXPECT_EQ(optionen_->Text(L"hkeySchnellStartEintrag"), L"F7");
    // Once the box closes the field has the focus again. The test's stand-in shows no box, and while it
    // waited, the window of a program an earlier test started can have taken the foreground (this
    // thread then has no focus at all): the field is given the focus back as the closed box would.
    optionen_->FocusControl(L"hkeySchnellStartEintrag");
    // The entry's own combination is its own to keep; another key is taken.
    EXPECT_TRUE(Anbindung().SchnellStart.TasteErfassen(118, true, false, false, false));
    EXPECT_TRUE(Anbindung().SchnellStart.TasteErfassen(121, true, false, true, true));
    PumpenBis([] { return false; }, 200);
    EXPECT_EQ(meldungen_.size(), 1u);
    EXPECT_EQ(optionen_->Text(L"hkeySchnellStartEintrag"), L"F10");
    EXPECT_EQ(optionen_->Text(L"lablHotKeyCode"), L"121");
    EXPECT_TRUE(optionen_->Checked(L"chbxSchnellStartEintrag_ALT"));
    EXPECT_FALSE(optionen_->Checked(L"chbxSchnellStartEintrag_SHIFT"));
}

}  // namespace
}  // namespace tx::shell
