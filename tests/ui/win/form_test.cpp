/*
 * Tests of a form built from a table of controls, run against real windows. One test form is
 * shared by the tests: its command handler records the button clicked, ends the modal loop for one
 * button and throws for another, and its close handler counts. Create comes first in each test,
 * since the window and its controls are looked up after it. The modal tests set a thread timer
 * before ShowModal, because that call blocks and the timer callback is what ends it.
 */
#include "ui/form_win.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "support/prozess_win.h"
#include "support/vordergrund_win.h"

namespace tx::ui {

namespace {

// A parent's row stands before the rows that name it. The tab pages give no bounds of their own.
const ControlSpec kControls[] = {
    {Kind::Tabs, L"pgctSeiten", {8, 8, 284, 200}, L"", AnchorAll},
    {Kind::TabPage, L"tabsEins", {}, L"Eins", AnchorAll, L"pgctSeiten"},
    {Kind::CheckBox, L"chbxEins", {8, 8, 200, 20}, L"Erste Seite", AnchorTopLeft, L"tabsEins"},
    {Kind::TabPage, L"tabsZwei", {}, L"Zwei", AnchorAll, L"pgctSeiten"},
    {Kind::HotKey, L"hkeyZwei", {8, 8, 120, 21}, L"", AnchorTopLeft, L"tabsZwei"},
    {Kind::Button, L"butnOk", {200, 220, 90, 26}, L"Ok", AnchorBottomRight},
    {Kind::Button, L"butnFehler", {8, 220, 90, 26}, L"Fehler"},
};

class TestForm : public Form {
public:
    // Style is static because it is called for the base constructor's argument, before the form
    // exists.
    TestForm() : Form(L"TformUiTest", L"Ui Test", Style(), kControls) {}
    static FormStyle Style() {
        FormStyle s;
        s.clientWidth = 300;
        s.clientHeight = 260;
        s.style |= WS_THICKFRAME;
        s.gradient = true;
        return s;
    }
    std::wstring lastCommand;
    int closes = 0;

protected:
    // Notifications other than a click leave lastCommand alone. The name is stored before the
    // throw, so a test can tell that the failing handler ran.
    void ControlCommand(const std::wstring& name, int code) override {
        if (code != BN_CLICKED) return;
        lastCommand = name;
        if (name == L"butnOk") SetModalResult(mrOk);
        if (name == L"butnFehler") throw std::runtime_error("handler failed");
    }
    void FormClose(CloseAction&) override { ++closes; }
};

TEST(Form, ControlsKeepTheirDesignedNamesAndParents) {
    TestForm f;
    ASSERT_TRUE(f.Create());
    wchar_t cls[64] = {};
    GetClassNameW(f.Handle(), cls, 64);
    EXPECT_STREQ(cls, L"TformUiTest");
    for (const auto& row : kControls) {
        HWND h = f.Control(row.name);
        ASSERT_NE(h, nullptr) << row.name;
        EXPECT_EQ(f.NameOf(h), row.name);
        EXPECT_EQ(Form::FromHandle(h), &f);
    }
    EXPECT_EQ(GetParent(f.Control(L"chbxEins")), f.Control(L"tabsEins"));
    EXPECT_EQ(f.Text(L"chbxEins"), L"Erste Seite");
    EXPECT_EQ(f.NameOf(f.Handle()), L"TformUiTest");
    EXPECT_EQ(f.Control(L"unknown"), nullptr);
}

TEST(Form, PagesShowOneAtATime) {
    TestForm f;
    ASSERT_TRUE(f.Create());
    f.Show();
    ASSERT_EQ(f.PageCount(L"pgctSeiten"), 2);
    EXPECT_EQ(f.PageCaption(L"pgctSeiten", 1), L"Zwei");
    EXPECT_TRUE(IsWindowVisible(f.Control(L"tabsEins")));
    EXPECT_FALSE(IsWindowVisible(f.Control(L"tabsZwei")));
    f.SelectPage(L"pgctSeiten", 1);
    EXPECT_EQ(f.ActivePage(L"pgctSeiten"), 1);
    EXPECT_FALSE(IsWindowVisible(f.Control(L"tabsEins")));
    // IsWindowVisible also requires visible ancestors, so this shows that the second page itself
    // is up.
    EXPECT_TRUE(IsWindowVisible(f.Control(L"hkeyZwei")));
}

TEST(Form, AnchoredControlsFollowAResize) {
    TestForm f;
    ASSERT_TRUE(f.Create());
    RECT before{}, after{};
    GetWindowRect(f.Control(L"butnOk"), &before);
    RECT outer{};
    GetWindowRect(f.Handle(), &outer);
    // The top left corner stays put, so the button's screen coordinates move only by its
    // anchoring: the client area grows from 300 x 260 to 400 x 300 and the button goes from (200,
    // 220) to (300, 260).
    SetWindowPos(f.Handle(), nullptr, 0, 0, outer.right - outer.left + 100, outer.bottom - outer.top + 40,
                 SWP_NOMOVE | SWP_NOZORDER);
    GetWindowRect(f.Control(L"butnOk"), &after);
    EXPECT_EQ(after.left - before.left, 100);
    EXPECT_EQ(after.top - before.top, 40);
}

TEST(Form, ModalLoopDisablesOtherWindowsUntilAResult) {
    TestForm owner;
    ASSERT_TRUE(owner.Create());
    owner.Show();
    TestForm dialog;
    ASSERT_TRUE(dialog.Create());

    // Static, because a lambda passed as a timer procedure cannot capture.
    static HWND ownerHwnd, okButton;
    static bool ownerWasEnabled;
    ownerHwnd = owner.Handle();
    okButton = dialog.Control(L"butnOk");
    // Starts true, so only the callback's look at the owner during the modal loop can make it
    // false.
    ownerWasEnabled = true;
    SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
        // A timer repeats until killed, so it is stopped before the click that ends the loop.
        KillTimer(nullptr, id);
        ownerWasEnabled = IsWindowEnabled(ownerHwnd) != 0;
        SendMessageW(okButton, BM_CLICK, 0, 0);
    });
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_FALSE(ownerWasEnabled);
    EXPECT_TRUE(IsWindowEnabled(owner.Handle()));
    EXPECT_FALSE(dialog.Visible());
}

TEST(Form, ClosingAModalFormCancelsIt) {
    TestForm dialog;
    ASSERT_TRUE(dialog.Create());
    static HWND target;
    target = dialog.Handle();
    SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
        KillTimer(nullptr, id);
        SendMessageW(target, WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    EXPECT_EQ(dialog.closes, 1);
}

TEST(Form, AFailingHandlerDoesNotEscapeTheWindowProcedure) {
    TestForm f;
    ASSERT_TRUE(f.Create());
    SendMessageW(f.Control(L"butnFehler"), BM_CLICK, 0, 0);
    EXPECT_EQ(f.lastCommand, L"butnFehler");
    // A second click shows that the form still handles commands after the exception.
    SendMessageW(f.Control(L"butnOk"), BM_CLICK, 0, 0);
    EXPECT_EQ(f.lastCommand, L"butnOk");
}

TEST(Form, FormularSchliessenHidesAndCloses) {
    TestForm f;
    ASSERT_TRUE(f.Create());
    f.Show();
    FormularSchliessen(f);
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(f.closes, 1);
    // Closed here means hidden: the window still exists afterwards.
    EXPECT_TRUE(IsWindow(f.Handle()));
}

// As in a dialog, the control that had the focus when the window was left has it again when the window
// is activated again: after switching to another window and back, typing reaches the same control.
TEST(Form, TheFocusedControlGetsTheFocusBackWhenTheWindowIsActivatedAgain) {
    TestForm f, anderes;
    ASSERT_TRUE(f.Create());
    ASSERT_TRUE(anderes.Create());
    f.Show();
    const HWND feld = f.Control(L"butnFehler");
    // Activation and focus are asked for again on each check, until both hold at once.
    ASSERT_TRUE(test::PumpenBis(
        [&] {
            SetActiveWindow(f.Handle());
            SetFocus(feld);
            return GetActiveWindow() == f.Handle() && GetFocus() == feld;
        },
        test::kLangeWarten));
    anderes.Show();
    ASSERT_TRUE(test::PumpenBis(
        [&] {
            SetActiveWindow(anderes.Handle());
            return GetActiveWindow() == anderes.Handle();
        },
        test::kLangeWarten));
    // Without this the last check would prove nothing, as the focus might never have left the
    // form.
    EXPECT_FALSE(IsChild(f.Handle(), GetFocus()));
    ASSERT_TRUE(test::PumpenBis(
        [&] {
            // SetFocus is left out on purpose: the focus has to come back through activation
            // alone. Default handling of WM_ACTIVATE would give it to the form's window, not to
            // the button.
            if (GetActiveWindow() != f.Handle()) SetActiveWindow(f.Handle());
            return GetActiveWindow() == f.Handle();
        },
        test::kLangeWarten));
    EXPECT_EQ(GetFocus(), feld) << "the window took the focus itself";
}

}  // namespace
}  // namespace tx::ui
