// The designer's input dialog: its layout, the two radio buttons switching list and memo, and the
// results of "Ok" and "Abbrechen" as the user gives them with real clicks and keys while it is modal.
#include "designer/designer_input_win.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/meldungen.h"
#include "support/prozess_win.h"
#include "support/testbin.h"
#include "ui/combo_box_win.h"

namespace tx::designer {
namespace {

class EingabeDialog : public ::testing::Test {
protected:
    void SetUp() override {
        ui::FormStyle stil;
        stil.clientWidth = 780;
        stil.clientHeight = 560;
        editor = std::make_unique<ui::Form>(L"TformEingabeTestEditor", L"Editor", stil);
        ASSERT_TRUE(editor->Create());
        editor->MoveTo(150, 120);
        editor->Show();
        if (!TformDesignerInputTavolex::Instanz()) {
            eigenerDialog = std::make_unique<TformDesignerInputTavolex>();
            ASSERT_TRUE(eigenerDialog->Create());
        }
        dialog = TformDesignerInputTavolex::Instanz();
        ASSERT_NE(dialog, nullptr);
        // Where the dialog will stand: centred by sizes alone, as screen coordinates.
        RECT e{}, d{};
        GetWindowRect(editor->Handle(), &e);
        GetWindowRect(dialog->Handle(), &d);
        lage = {((e.right - e.left) - (d.right - d.left)) / 2, ((e.bottom - e.top) - (d.bottom - d.top)) / 2};
        dialog->MoveTo(lage.x, lage.y);
    }
    void TearDown() override {
        eigenerDialog.reset();
        editor.reset();
    }

    // The centre of a control on the screen, as a helper step.
    std::wstring Mitte(const wchar_t* name) {
        RECT r{};
        GetWindowRect(dialog->Control(name), &r);
        return L"m:" + std::to_wstring((r.left + r.right) / 2) + L"," + std::to_wstring((r.top + r.bottom) / 2);
    }

    // Shows the dialog modally while a helper process gives the input; `schliessen` closes it by its
    // caption's close command instead. What the dialog shows is noted while it is up.
    DesignerEingabe Zeigen(const std::vector<std::wstring>& variablen, const std::wstring& wert,
                           const std::vector<std::wstring>& schritte, bool schliessen = false) {
        std::wstring zeile = test::InAnfuehrungszeichen(test::BinDir() + L"\\tests\\EingabeHelfer.exe") + L" s:700";
        for (const auto& s : schritte) zeile += L" " + test::InAnfuehrungszeichen(s);
        test::Prozess helfer(zeile);
        EXPECT_TRUE(helfer.ok);
        // Whatever the helper did, the dialog is closed after it has ended.
        struct Wache {
            test::Prozess* helfer;
            TformDesignerInputTavolex* dialog;
            RECT* gesehen;
            bool* varAn;
            bool* memoAn;
            bool schliessen;
            DWORD helferEnde = 0;
        };
        static Wache* aktiv = nullptr;
        Wache w{&helfer, dialog, &gesehenLage, &listeFrei, &memoFrei, schliessen};
        aktiv = &w;
        const UINT_PTR timer = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR, DWORD) {
            if (!aktiv) return;
            GetWindowRect(aktiv->dialog->Handle(), aktiv->gesehen);
            *aktiv->varAn = IsWindowEnabled(aktiv->dialog->Control(L"cmbxVariable"));
            *aktiv->memoAn = IsWindowEnabled(aktiv->dialog->Control(L"memoText"));
            if (aktiv->schliessen && aktiv->dialog->Visible()) {
                aktiv->schliessen = false;
                PostMessageW(aktiv->dialog->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
            }
            // The helper's last input may still be on its way when it has ended: the dialog is given
            // a generous time to handle it before it is cancelled.
            if (aktiv->helfer->WaitExit(0) != STILL_ACTIVE) {
                if (aktiv->helferEnde == 0) aktiv->helferEnde = GetTickCount() | 1;
                if (GetTickCount() - aktiv->helferEnde > 10000 && aktiv->dialog->Visible())
                    aktiv->dialog->butnAbbrechenClick();
            }
        });
        const DesignerEingabe e = DesignerEingabeZeigen({editor->Handle(), variablen, wert});
        KillTimer(nullptr, timer);
        aktiv = nullptr;
        // The kept dialog's controls as it was closed: a busy machine may deliver no timer tick between
        // the helper's last clicks.
        listeFrei = IsWindowEnabled(dialog->Control(L"cmbxVariable"));
        memoFrei = IsWindowEnabled(dialog->Control(L"memoText"));
        return e;
    }

    std::unique_ptr<ui::Form> editor;
    std::unique_ptr<TformDesignerInputTavolex> eigenerDialog;
    TformDesignerInputTavolex* dialog = nullptr;
    POINT lage{};
    RECT gesehenLage{};
    bool listeFrei = false, memoFrei = false;
};

TEST_F(EingabeDialog, LayoutWieEntworfen) {
    wchar_t titel[64]{};
    GetWindowTextW(dialog->Handle(), titel, 64);
    EXPECT_STREQ(titel, L"Tavolex II - Editor");
    RECT client{};
    GetClientRect(dialog->Handle(), &client);
    EXPECT_EQ(client.right, 381);
    EXPECT_EQ(client.bottom, 272);
    struct Steuer {
        const wchar_t* name;
        const wchar_t* text;
        int breite, hoehe;  // 0: not checked
    } steuer[] = {
        {L"rbtnVariable", L"Text / Inhalt aus Variable übernehmen", 365, 0},
        {L"rbtnText", L"Text eingeben", 365, 0},
        {L"cmbxVariable", nullptr, 365, 0},
        {L"memoText", L"", 365, 167},
        {L"butnAbbrechen", L"Abbrechen", 0, 0},
        {L"butnOk", L"Ok", 0, 0},
    };
    for (const Steuer& s : steuer) {
        const HWND h = dialog->Control(s.name);
        ASSERT_NE(h, nullptr) << s.name;
        RECT r{};
        GetWindowRect(h, &r);
        MapWindowPoints(nullptr, dialog->Handle(), reinterpret_cast<POINT*>(&r), 2);
        // Every control lies inside the client area.
        EXPECT_GE(r.left, 0) << s.name;
        EXPECT_GE(r.top, 0) << s.name;
        EXPECT_LE(r.right, 381) << s.name;
        EXPECT_LE(r.bottom, 272) << s.name;
        if (s.breite) EXPECT_EQ(r.right - r.left, s.breite) << s.name;
        if (s.hoehe) EXPECT_EQ(r.bottom - r.top, s.hoehe) << s.name;
        if (s.text) EXPECT_EQ(dialog->Text(s.name), s.text) << s.name;
        // Tahoma of height -13.
        LOGFONTW lf{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(h, WM_GETFONT, 0, 0)), sizeof lf, &lf);
        EXPECT_STREQ(lf.lfFaceName, L"Tahoma") << s.name;
        EXPECT_EQ(lf.lfHeight, -13) << s.name;
    }
    EXPECT_TRUE(ui::IsPickList(dialog->Control(L"cmbxVariable")));
    // The buttons at the bottom right, "Ok" last; the memo under its radio button, the list under its own.
    auto oben = [&](const wchar_t* n) {
        RECT r{};
        GetWindowRect(dialog->Control(n), &r);
        return r;
    };
    EXPECT_LT(oben(L"rbtnVariable").bottom, oben(L"cmbxVariable").top + 1);
    EXPECT_LT(oben(L"cmbxVariable").top, oben(L"rbtnText").top);
    EXPECT_LE(oben(L"rbtnText").bottom, oben(L"memoText").top);
    EXPECT_LE(oben(L"memoText").bottom, oben(L"butnOk").top);
    EXPECT_LT(oben(L"butnAbbrechen").right, oben(L"butnOk").left + 1);
}

TEST_F(EingabeDialog, VariableAlsWertIstGewaehltUndOkGibtSieZurueck) {
    const DesignerEingabe e =
        Zeigen({L"\u00B7a\u00B7", L"\u00B7b\u00B7"}, L"\u00B7b\u00B7", {Mitte(L"butnOk"), L"ld", L"lu"});
    EXPECT_EQ(e.ErgebnisArt, L"Variable");
    EXPECT_EQ(e.ErgebnisWert, L"\u00B7b\u00B7");
    EXPECT_TRUE(listeFrei);
    EXPECT_FALSE(memoFrei);
    EXPECT_EQ(gesehenLage.left, lage.x);
    EXPECT_EQ(gesehenLage.top, lage.y);
    EXPECT_FALSE(dialog->Visible());
    EXPECT_TRUE(IsWindowEnabled(editor->Handle()));  // the modal loop gave the editor back
}

TEST_F(EingabeDialog, TextWirdImMemoGezeigtUndZeilenweiseVerbunden) {
    // The memo shows the stored one-line form; the user replaces it by two lines.
    const std::wstring& U = test::kZeilenTrenner;
    const std::wstring gespeichert = L"eins" + U + L"zwei";
    std::wstring imMemo;
    const DesignerEingabe e = Zeigen({L"\u00B7a\u00B7"}, gespeichert,
                                     {Mitte(L"memoText"), L"ld", L"lu", L"k:C+HOME", L"k:C+S+END", L"t:rot", L"k:ENTER",
                                      L"t:gruen", Mitte(L"butnOk"), L"ld", L"lu"});
    EXPECT_EQ(e.ErgebnisArt, L"Text");
    EXPECT_EQ(e.ErgebnisWert, L"rot" + U + L"gruen");
    EXPECT_FALSE(listeFrei);
    EXPECT_TRUE(memoFrei);
    // Prepared again for a stored multi-line text, the memo holds it as stored.
    dialog->Vorbereiten({}, gespeichert);
    EXPECT_EQ(dialog->Text(L"memoText"), gespeichert);
    EXPECT_TRUE(dialog->Checked(L"rbtnText"));
}

TEST_F(EingabeDialog, RadioKnoepfeSchaltenListeUndMemo) {
    // From text to variable by a click: the list is enabled, the chosen variable comes back.
    const DesignerEingabe e = Zeigen({L"\u00B7a\u00B7", L"\u00B7b\u00B7"}, L"frei",
                                     {Mitte(L"rbtnVariable"), L"ld", L"lu", Mitte(L"cmbxVariable"), L"ld", L"lu",
                                      L"s:300", L"k:DOWN", L"k:ENTER", Mitte(L"butnOk"), L"ld", L"lu"});
    EXPECT_EQ(e.ErgebnisArt, L"Variable");
    EXPECT_EQ(e.ErgebnisWert, L"\u00B7a\u00B7");
    EXPECT_TRUE(listeFrei);
    EXPECT_FALSE(memoFrei);
    // And back: the memo's text is taken.
    const DesignerEingabe t = Zeigen({L"\u00B7a\u00B7"}, L"\u00B7a\u00B7",
                                     {Mitte(L"rbtnText"), L"ld", L"lu", Mitte(L"memoText"), L"ld", L"lu", L"t:hallo",
                                      Mitte(L"butnOk"), L"ld", L"lu"});
    EXPECT_EQ(t.ErgebnisArt, L"Text");
    EXPECT_EQ(t.ErgebnisWert, L"hallo");
    EXPECT_TRUE(memoFrei);
    EXPECT_FALSE(listeFrei);
}

TEST_F(EingabeDialog, AbbrechenUndSchliessenGebenNichts) {
    const DesignerEingabe a = Zeigen({L"\u00B7a\u00B7"}, L"\u00B7a\u00B7", {Mitte(L"butnAbbrechen"), L"ld", L"lu"});
    EXPECT_EQ(a.ErgebnisArt, L"");
    EXPECT_EQ(a.ErgebnisWert, L"");
    // Closed by its caption's close command: nothing either, even after an earlier "Ok".
    dialog->ErgebnisArt = L"Text";
    dialog->ErgebnisWert = L"alt";
    const DesignerEingabe s = Zeigen({}, L"x", {}, true);
    EXPECT_EQ(s.ErgebnisArt, L"");
    EXPECT_EQ(s.ErgebnisWert, L"");
    EXPECT_FALSE(dialog->Visible());
}

TEST_F(EingabeDialog, DienstAntwortetImVoraus) {
    std::vector<std::wstring> gefragt;
    DesignerEingabeDienstSetzen([&](const DesignerEingabeAnfrage& a) {
        gefragt.push_back(a.wert);
        return DesignerEingabe{L"Text", L"vorab"};
    });
    const DesignerEingabe e = DesignerEingabeZeigen({editor->Handle(), {L"\u00B7a\u00B7"}, L"wert"});
    DesignerEingabeDienstSetzen(nullptr);
    EXPECT_EQ(e.ErgebnisArt, L"Text");
    EXPECT_EQ(e.ErgebnisWert, L"vorab");
    ASSERT_EQ(gefragt.size(), 1u);
    EXPECT_EQ(gefragt[0], L"wert");
    EXPECT_FALSE(dialog->Visible());
}

}  // namespace
}  // namespace tx::designer
