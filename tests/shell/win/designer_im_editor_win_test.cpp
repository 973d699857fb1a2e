// The message designer in the program's own editor window, made by the window set as at start-up:
// its property grid under the designer's menu bar, with real keys.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/designer_win.h"
#include "editor/win32/formeditor_win.h"
#include "interpreter/kern/prg.h"
#include "shell/basis/fenstersatz_win.h"
#include "shell/basis/nachfrage.h"
#include "shell/start/formmain_win.h"
#include "shell/start/programmfenster_win.h"
#include "support/programm_eingabe_win.h"
#include "support/programm_pumpe_win.h"
#include "ui/value_list_win.h"

namespace tx::shell {
namespace {

using test::ProgrammPumpenBis;

class DesignerImEditor : public ::testing::Test {
protected:
    void SetUp() override {
        status_ = interpreter::Prg().ProgrammStatus;
        ASSERT_TRUE(FensterErstellen());
        // The windows only: the start-up that the main window's timers would now run (settings, the
        // lock list, the hooks, a macro to start) is not this test's.
        ASSERT_NE(Hauptfenster(), nullptr);
        for (auto t : {TformMainTavolex_II::timerProgrammStart, TformMainTavolex_II::timerIcon})
            Hauptfenster()->TimerAus(t);
        editor_ = dynamic_cast<editor::TformEditorTavolex*>(FensterDesSatzes(L"TformEditorTavolex"));
        ASSERT_NE(editor_, nullptr);
        vorher_ = MeldungsDienstSetzen([this](const MeldungsAnfrage& a) {
            fragen_.push_back(a.Ueberschrift);
            return MeldungsSchluss{fragen_.size() == 1 ? MeldungKnopf::OK : MeldungKnopf::Abbrechen, L"Start", L""};
        });
    }

    void TearDown() override {
        if (designer_ && designer_->DesignerMenueAktiv()) {
            MeldungsDienstSetzen([](const MeldungsAnfrage&) { return MeldungsSchluss{MeldungKnopf::Nein, L"", L""}; });
            designer_->itemPopupDesignerSchliessenClick();
        }
        MeldungsDienstSetzen(vorher_);
        FensterFreigeben();
        MSG msg;
        while (PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
        interpreter::Prg().ProgrammStatus = status_;
    }

    // "MeldungsDesigner", a new message and a button in it, which is selected: the button.
    HWND ButtonImDesigner() {
        editor_->Show();
        EXPECT_TRUE(editor_->MainMenu().Click(L"itemMainMeldungsDesigner"));
        designer_ = designer::DesignerForm();
        if (!designer_) {
            ADD_FAILURE() << "no designer";
            return nullptr;
        }
        EXPECT_TRUE(designer_->DesignerMenueAktiv());
        EXPECT_EQ(GetMenu(editor_->Handle()), designer_->DesignerMenu().Handle());
        EXPECT_TRUE(designer_->DesignerMenu().Click(L"itemDesignerNeu"));
        EXPECT_TRUE(ProgrammPumpenBis([&] { return designer_->FormSichtbar(); }, 30000));
        POINT p{20, 30};
        ClientToScreen(designer_->Handle(), &p);
        designer_->SetPopupPosition(p);
        EXPECT_TRUE(designer_->PopupDesigner().Click(L"itemPopupDesignerButton"));
        HWND knopf = designer_->AktivesElement();
        EXPECT_NE(knopf, designer_->Handle());
        EXPECT_EQ(designer_->ValueListEditor().ValueOf(L"Breite"), L"75");
        return knopf;
    }

    // Selects the grid's row and waits until its cell has the keyboard focus in the editor in front.
    HWND ZelleMitFokus(const wchar_t* zeile) {
        ui::ValueListEditor& grid = designer_->ValueListEditor();
        const int row = grid.FindRow(zeile);
        EXPECT_GE(row, 0);
        EXPECT_TRUE(grid.SelectRow(row));
        HWND zelle = grid.CellEdit();
        EXPECT_TRUE(ProgrammPumpenBis(
            [&] {
                if (GetForegroundWindow() != editor_->Handle()) SetForegroundWindow(editor_->Handle());
                if (GetFocus() != zelle) SetFocus(zelle);
                return GetForegroundWindow() == editor_->Handle() && GetFocus() == zelle && IsWindowVisible(zelle);
            },
            30000));
        return zelle;
    }

    editor::TformEditorTavolex* editor_ = nullptr;
    designer::TformTavolexDesignerMeldung* designer_ = nullptr;
    std::vector<std::wstring> fragen_;
    MeldungsDienst vorher_;
    int status_ = 0;
};

// Enter and Escape in a cell of the property grid run no item of the designer's menu bar (the
// platform turns them into the dialog commands 1 and 2, where "Neue Meldung" once was); Enter applies
// the typed value to the element.
TEST_F(DesignerImEditor, EnterUndEscapeImGitterLaufenKeinenMenuebefehl) {
    HWND knopf = ButtonImDesigner();
    ASSERT_NE(knopf, nullptr);
    ui::ValueListEditor& grid = designer_->ValueListEditor();

    std::vector<std::wstring> gelaufen;
    test::MenueLaeufeZaehlen(designer_->DesignerMenu(), gelaufen);
    fragen_.clear();
    struct Fall {
        const wchar_t* zeile;
        const wchar_t* taste;
        int breite, hoehe;  // of the element afterwards
    } const faelle[] = {{L"Breite", L"k:ENTER", 90, 25}, {L"Hoehe", L"k:ESC", 90, 25}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::wstring(f.zeile) + L" " + f.taste);
        HWND zelle = ZelleMitFokus(f.zeile);
        SendMessageW(zelle, EM_SETSEL, 0, -1);
        // The digit after the key shows that the key has been handled: it lands in the cell.
        test::ProgrammEingabe({L"t:90", f.taste, L"t:7"});
        ASSERT_TRUE(ProgrammPumpenBis(
            [&] {
                const int n = GetWindowTextLengthW(zelle);
                std::wstring text(static_cast<size_t>(n) + 1, L'\0');
                text.resize(static_cast<size_t>(GetWindowTextW(zelle, text.data(), n + 1)));
                return !text.empty() && text.back() == L'7';
            },
            30000));
        RECT r{};
        GetWindowRect(knopf, &r);
        EXPECT_EQ(r.right - r.left, f.breite);
        EXPECT_EQ(r.bottom - r.top, f.hoehe);
        EXPECT_EQ(gelaufen, std::vector<std::wstring>{});
        EXPECT_EQ(fragen_, std::vector<std::wstring>{});
        EXPECT_EQ(GetMenu(editor_->Handle()), designer_->DesignerMenu().Handle());
        // The marker digit taken back: the cell holds the element's value when it is left.
        SetWindowTextW(zelle, std::to_wstring(f.zeile == std::wstring(L"Breite") ? f.breite : f.hoehe).c_str());
    }
    ASSERT_TRUE(grid.SelectRow(grid.FindRow(L"X")));
    RECT r{};
    GetWindowRect(knopf, &r);
    EXPECT_EQ(r.right - r.left, 90);
    EXPECT_EQ(r.bottom - r.top, 25);
    EXPECT_EQ(designer_->Ablauf().Elemente.size(), 2u);
    EXPECT_EQ(designer_->Ablauf().Elemente[1].Breite, 90);
}

// Ctrl+A in a cell of the property grid selects the cell's text: what is typed then replaces the value,
// whether the caret stood at its start or at its end.
TEST_F(DesignerImEditor, StrgAImGitterWaehltDenZellenTextAus) {
    HWND knopf = ButtonImDesigner();
    ASSERT_NE(knopf, nullptr);
    struct Fall {
        bool amEnde;
        const wchar_t* breite;
    } const faelle[] = {{false, L"91"}, {true, L"92"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.breite);
        HWND zelle = ZelleMitFokus(L"Breite");
        const WPARAM caret = f.amEnde ? static_cast<WPARAM>(GetWindowTextLengthW(zelle)) : 0;
        SendMessageW(zelle, EM_SETSEL, caret, static_cast<LPARAM>(caret));
        test::ProgrammEingabe({L"k:C+A", std::wstring(L"t:") + f.breite, L"k:ENTER"});
        ui::ValueListEditor& grid = designer_->ValueListEditor();
        EXPECT_TRUE(ProgrammPumpenBis([&] { return grid.ValueOf(L"Breite") == f.breite; }, 30000))
            << "the cell holds " << [&] {
                   const std::wstring w = grid.ValueOf(L"Breite");
                   return std::string(w.begin(), w.end());
               }();
        RECT r{};
        GetWindowRect(knopf, &r);
        EXPECT_EQ(std::to_wstring(r.right - r.left), f.breite);
    }
}

}  // namespace
}  // namespace tx::shell
