// The playback window inside the test process, with the program's own host:
// its start button's two ways, the list of running macros blocking it, the
// recent list following the starts, and where a click puts the focus.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "interpreter/kern/platform.h"
#include "interpreter/kern/prg.h"
#include "interpreter/kern/wiedergabe.h"
#include "shell/wiedergabe/formwiedergabe_win.h"
#include "shell/basis/anbindung.h"
#include "shell/start/shell_platform_win.h"
#include "support/prozess_win.h"
#include "hilfen_win.h"

namespace tx::shell {

using namespace tx::interpreter;
namespace {

using test::Pumpen;

// Each test gets a fresh window built over program state that the fixture has just set, then
// drives it with window messages and reads the result back from its controls. The state lives
// outside the fixture and is shared by all tests here, so SetUp fills it before creating the
// window and TearDown takes its hooks out again. Editor test runs only raise a counter, so no
// macro is played.
std::wstring Eintrag(HWND combo, int i) {
    const LRESULT len = SendMessageW(combo, CB_GETLBTEXTLEN, i, 0);
    if (len == CB_ERR) return L"?";
    std::wstring text(static_cast<size_t>(len) + 1, L'\0');
    SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(len));
    return text;
}

class WiedergabefensterImProzess : public ::testing::Test {
protected:
    void SetUp() override {
        InstallPlatform(&ProgramPlatform());
        TPrg& prg = Prg();
        prg.Eingefroren = false;
        // Has to be set before Create, because the window is expected to show this list and the
        // hotkey below as soon as it exists.
        prg.Wiedergabe.ZuletztGestartet = {L"Test aus Editor", L"C:\\a.kx2"};
        prg.HotKeys[HK_WiedergabeStarten] = THotKey{L"F9", 120, 1, 0, 1};
        Anbindung().Editor.Testlauf = [this] { ++testlaeufe_; };
        ASSERT_TRUE(fenster_.Create());
    }
    void TearDown() override {
        // The callback captures this fixture, so it must not stay installed after the fixture is
        // gone.
        Anbindung().Editor.Testlauf = nullptr;
        InstallPlatform(nullptr);
    }

    TformWiedergabeTavolex fenster_;
    int testlaeufe_ = 0;
};

TEST_F(WiedergabefensterImProzess, ShowsTheProgramStateWhenCreated) {
    HWND combo = fenster_.Control(L"cmbxWiedergabeMakro");
    EXPECT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(fenster_.MakroText(), L"Test aus Editor");
    EXPECT_EQ(fenster_.Text(L"hkeyWiedergabe_Starten"), L"F9");
    EXPECT_TRUE(fenster_.Checked(L"chbxWiedergabe_Starten_SHIFT"));
    EXPECT_FALSE(fenster_.Checked(L"chbxWiedergabe_Starten_STRG"));
    EXPECT_TRUE(fenster_.Checked(L"chbxWiedergabe_Starten_ALT"));
}

TEST_F(WiedergabefensterImProzess, StartRunsTheEditorTestUnlessTheListOfRunningMacrosIsShown) {
    ui::FormStyle stil;
    // A bare form with this class name and caption is enough to block the start; it needs no macro
    // entries.
    ui::Form liste(L"TformWiedergabeListeTavolex", L"Tavolex II - Aktive Makros", stil);
    ASSERT_TRUE(liste.Create());
    fenster_.Show();
    liste.Show();
    KnopfKlicken(fenster_, L"imgeWiedergabeStart");
    EXPECT_EQ(testlaeufe_, 0);
    EXPECT_TRUE(fenster_.Visible());

    liste.Hide();
    KnopfKlicken(fenster_, L"imgeWiedergabeStart");
    EXPECT_EQ(testlaeufe_, 1);
    EXPECT_FALSE(fenster_.Visible());
    // The editor's test run is not a file: the recent list stays as it was.
    EXPECT_EQ(Prg().Wiedergabe.ZuletztGestartet.size(), 2u);
}

// Entries match regardless of case, and the editor entry keeps first place: from {editor, a},
// starting b and then A gives {editor, A, b}, three entries and not four.
TEST_F(WiedergabefensterImProzess, TheRecentListFollowsStartsAndKeepsWhatTheUserTyped) {
    HWND combo = fenster_.Control(L"cmbxWiedergabeMakro");
    fenster_.SetText(L"cmbxWiedergabeMakro", L"C:\\halb");
    ZuletztGestartetEintragen(L"C:\\b.kx2");
    ZuletztGestartetEintragen(L"c:\\A.kx2");
    ASSERT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(Eintrag(combo, 0), L"Test aus Editor");
    EXPECT_EQ(Eintrag(combo, 1), L"c:\\A.kx2");
    EXPECT_EQ(Eintrag(combo, 2), L"C:\\b.kx2");
    EXPECT_EQ(fenster_.MakroText(), L"C:\\halb");
}

TEST_F(WiedergabefensterImProzess, ClicksOnTheFormOrALabelPutTheFocusOnTheComboBox) {
    fenster_.Show();
    SetForegroundWindow(fenster_.Handle());
    Pumpen();
    HWND combo = fenster_.Control(L"cmbxWiedergabeMakro");
    auto imCombo = [&] {
        HWND f = GetFocus();
        // The focus may sit on the combo box itself or on a direct child such as its edit field,
        // so both count.
        return f && (f == combo || GetParent(f) == combo);
    };
    EXPECT_TRUE(imCombo());  // on showing

    // The focus is moved away first, as otherwise the check after the click would pass without the
    // click doing anything.
    SetFocus(fenster_.Control(L"chbxSchnelleWiedergabeRelativ"));
    ASSERT_FALSE(imCombo());
    KnopfKlicken(fenster_, L"lablWiedergabe_Stoppen");
    EXPECT_TRUE(imCombo());

    SetFocus(fenster_.Control(L"hkeyWiedergabe_Stoppen"));
    ASSERT_FALSE(imCombo());
    // Sent straight to the form's handle, so Windows does no hit test and no child control can
    // take the click.
    SendMessageW(fenster_.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(440, 100));
    EXPECT_TRUE(imCombo());

    // A click on a check box leaves the focus where the click put it.
    SetFocus(fenster_.Control(L"hkeyWiedergabe_Stoppen"));
    KnopfKlicken(fenster_, L"chbxWiedergabe_Stoppen_ALT");
    EXPECT_FALSE(imCombo());
    fenster_.Hide();
}

}  // namespace
}  // namespace tx::shell
