// Designed messages in the whole program: a macro given on the command line shows its message window,
// the user's real clicks and keys (SendInput from this process) fill and close it, and the macro goes
// on with what the window gave it.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/elementtext.h"
#include "common/textdatei.h"
#include "support/kindfenster_win.h"
#include "support/makrozeilen.h"
#include "support/meldungen.h"
#include "support/maus_eingabe_win.h"
#include "support/programmordner_win.h"
#include "support/vordergrund_win.h"
#include "support/prozess_win.h"
#include "support/tastatur_win.h"
#include "support/unverwaltete_fenster_win.h"

namespace tx::shell {

namespace {

using namespace tx::common;
using tx::test::Kw;
using tx::test::Lit;
using tx::test::Var;
using tx::test::WarteBis;
using tx::test::Zeile;

using tx::test::MeldungsElement;

std::wstring MeldungsText(HWND h) {
    wchar_t t[256] = {};
    SendMessageTimeoutW(h, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(t), SMTO_BLOCK, 2000, nullptr);
    return t;
}

// A left click in the middle of the window, as the user's mouse gives it, once the pointer is there;
// the click carries its point, so that a pointer event still on its way cannot move it. The tick count
// it was sent at.
DWORD KlickenMitZeit(HWND h) {
    RECT r{};
    GetWindowRect(h, &r);
    const POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    EXPECT_TRUE(tx::test::ZeigerAuf(p));
    INPUT e[3] = {tx::test::MausEingabe(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, p),
                  tx::test::MausEingabe(MOUSEEVENTF_LEFTDOWN), tx::test::MausEingabe(MOUSEEVENTF_LEFTUP)};
    const DWORD jetzt = GetTickCount();
    SendInput(3, e, sizeof(INPUT));
    return jetzt;
}

// Clicks the window as a user does until `gewirkt` holds: a user whose click went to a window that was
// just losing the activation to another (on a busy display the activation can swing back and forth
// for a while after a window shows) clicks once more.
template <class Bedingung>
bool KlickenBis(HWND h, Bedingung gewirkt) {
    return tx::test::WiederholenBis([&] { KlickenMitZeit(h); }, gewirkt, 10000);
}

class MeldungImProgramm : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tx::test::KeinProgrammLaeuft());
        // A macro's end hides its message windows: the times measured here are the program's own.
        unverwaltet_ = std::make_unique<tx::test::UnverwalteteFenster>(L"Tavolex_II.exe");
        ordner_ = tx::test::ProgrammOrdnerAnlegen(L"meldung_programm", {L"Tavolex_II.exe", L"TavolexIISperrliste.exe"});
        ASSERT_TRUE(ordner_.ok);
    }
    void TearDown() override {
        if (HWND main = FindWindowW(L"TformMainTavolex_II", L"Tavolex_II")) PostMessageW(main, WM_CLOSE, 0, 0);
        if (programm_ && programm_->ok) programm_->WaitExit(15000);
        if (HWND s = FindWindowW(L"TformTavolexIISperrliste", L"Tavolex II - Sperrliste"))
            PostMessageW(s, WM_CLOSE, 0, 0);
        unverwaltet_.reset();
    }

    std::wstring Datei(const std::wstring& name) const { return ordner_.dir + L"\\" + name; }

    // Writes the macro with its message and starts the program with it on the command line.
    void Starten(const std::wstring& name, const std::wstring& meldung, const TElementArray& elemente,
                 const std::vector<std::wstring>& variablen, const std::vector<std::wstring>& zeilen) {
        std::wstring text = L"[Variablen<]\r\n";
        for (const std::wstring& v : variablen) text += v + L"\r\n";
        text += L"[>Variablen]\r\n[Meldungen<]\r\n[Meldung<]\r\n\"" + meldung + L"\"\r\n" + ElementText(elemente) +
                L"\r\n[>Meldung]\r\n[>Meldungen]\r\n[QuellCode<]\r\n";
        for (const std::wstring& z : zeilen) text += z + L"\r\n";
        text += L"[>QuellCode]\r\n";
        ASSERT_TRUE(AnsiDateiSchreiben(Datei(name), text));
        tx::test::ProgrammStarten(programm_, ordner_.dir, tx::test::InAnfuehrungszeichen(Datei(name)));
        ASSERT_TRUE(programm_->ok);
    }

    // The program's message window with the caption, once it shows.
    HWND WarteAufMeldung(const wchar_t* titel) {
        HWND h = nullptr;
        WarteBis(20000, [&] {
            h = tx::test::FensterVon(programm_->pi.dwProcessId, L"TformMakroMeldung", titel);
            return h && IsWindowVisible(h);
        });
        return h && IsWindowVisible(h) ? h : nullptr;
    }

    std::wstring Gespeichert(const std::wstring& name) {
        const auto z = TextDateiZeilenLesen(Datei(name));
        return z && !z->empty() ? (*z)[0] : std::wstring();
    }

    tx::test::ProgrammOrdner ordner_;
    std::unique_ptr<tx::test::Prozess> programm_;
    std::unique_ptr<tx::test::UnverwalteteFenster> unverwaltet_;
};

TEST_F(MeldungImProgramm, TheUsersInputReachesTheWaitingMacro) {
    const auto speichern = [&](const wchar_t* v) {
        return Zeile(L"Var_Datei", {Kw(L"Speichern"), Var(v), Kw(L"Wert"), Lit(Datei(v))});
    };
    std::vector<std::wstring> zeilen = tx::test::FrageZeilen();
    for (const wchar_t* v : {L"e", L"d", L"t", L"c"}) zeilen.push_back(speichern(v));
    Starten(L"frage.kx2", L"Frage", tx::test::FrageMeldung(), {Var(L"e"), Var(L"d"), Var(L"t"), Var(L"c"), Var(L"l")},
            zeilen);
    const HWND fenster = WarteAufMeldung(L"Bitte antworten");
    ASSERT_NE(fenster, nullptr);

    // The window as the records and the macro's changes made it.
    EXPECT_EQ(GetWindow(fenster, GW_OWNER), nullptr);
    EXPECT_EQ(MeldungsText(fenster), L"Bitte antworten");
    RECT r{};
    GetWindowRect(fenster, &r);
    EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}), (std::vector<LONG>{200, 150, 620, 410}));
    EXPECT_TRUE(GetWindowLongPtrW(fenster, GWL_EXSTYLE) & WS_EX_TOPMOST);
    BYTE alpha = 0;
    DWORD art = 0;
    EXPECT_TRUE(GetLayeredWindowAttributes(fenster, nullptr, &alpha, &art));
    EXPECT_EQ(alpha, 235);
    const HWND edit = tx::test::KindMitId(fenster, 2), liste = tx::test::KindMitId(fenster, 3),
               haken = tx::test::KindMitId(fenster, 4);
    const HWND panel = tx::test::KindMitId(fenster, 5), zwei = tx::test::KindMitId(fenster, 6),
               eins = tx::test::KindMitId(fenster, 7);
    ASSERT_TRUE(edit && liste && haken && panel && zwei && eins);
    EXPECT_EQ(MeldungsText(edit), L"neu");
    ASSERT_EQ(SendMessageW(liste, LB_GETCOUNT, 0, 0), 2);
    for (int i = 0; i < 2; ++i) {
        wchar_t eintrag[16] = {};
        SendMessageW(liste, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(eintrag));
        EXPECT_EQ(std::wstring(eintrag), i == 0 ? L"x" : L"y");
    }
    EXPECT_EQ(SendMessageW(haken, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(GetParent(zwei), panel);
    GetWindowRect(zwei, &r);
    MapWindowPoints(nullptr, panel, reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, 60);

    // The user replaces the text, clicks "Zwei", then "OK".
    ASSERT_TRUE(KlickenBis(edit, [&] { return tx::test::FokusVon(edit) == edit; }));
    SendMessageW(edit, EM_SETSEL, 0, -1);
    tx::test::TextTippen(L"Gr\u00FC\u00DFe");
    // Once the last character is in, the text is what was typed over the selected one.
    WarteBis(tx::test::kLangeWarten, [&] {
        const std::wstring t = MeldungsText(edit);
        return !t.empty() && t.back() == L'e' && t != L"neu";
    });
    EXPECT_EQ(MeldungsText(edit), L"Gr\u00FC\u00DFe");
    // The pressed button takes the focus: the click has been handled before the next one comes.
    ASSERT_TRUE(KlickenBis(zwei, [&] { return tx::test::FokusVon(zwei) == zwei; }));
    EXPECT_TRUE(KlickenBis(eins, [&] { return !IsWindowVisible(fenster); })) << "OK hides the window";
    ASSERT_TRUE(WarteBis(tx::test::kLangeWarten, [&] { return !Gespeichert(L"c").empty(); })) << "the macro went on";
    EXPECT_EQ(Gespeichert(L"e"), L"Button1");
    EXPECT_EQ(Gespeichert(L"d"), L"Zwei");
    EXPECT_EQ(Gespeichert(L"t"), L"Gr\u00FC\u00DFe");
    EXPECT_EQ(Gespeichert(L"c"), L"Ja");
    EXPECT_TRUE(WarteBis(10000, [&] {
        return tx::test::FensterVon(programm_->pi.dwProcessId, L"TformMakroMeldung", nullptr) == nullptr;
    })) << "no message window outlives its macro";
}

TEST_F(MeldungImProgramm, MakroBeendenEndsAMacroThatWaitsLong) {
    TMeldungsElement f = MeldungsElement(L"Ende", L"TformTavolexDesignerMeldung", 100, 100, 300, 150);
    f.Text = L"Ende";
    f.RahmenStil = L"Single";
    f.FensterStatus = L"Normal";
    TElementArray m = {f};
    m.push_back(MeldungsElement(L"Stopp", L"TButton", 8, 8, 120, 25));
    m.back().Text = L"Beenden";
    m.back().Aktion = L"Makro beenden";
    Starten(L"ende.kx2", L"Ende", m, {Var(L"a")},
            {Zeile(L"Meldung_Anzeigen", {Lit(L"Ende"), Kw(L"Nein")}),
             Zeile(L"Pause_Intervall", {Lit(L"60"), Kw(L"Sekunden")}),
             Zeile(L"Var_Datei", {Kw(L"Speichern"), Var(L"a"), Kw(L"Wert"), Lit(Datei(L"danach"))})});
    const HWND fenster = WarteAufMeldung(L"Ende");
    ASSERT_NE(fenster, nullptr);
    const HWND knopf = tx::test::KindMitId(fenster, 1);
    ASSERT_NE(knopf, nullptr);
    Sleep(500);  // the macro is in its pause
    const DWORD start = KlickenMitZeit(knopf);
    // The macro's end frees its message window.
    ASSERT_TRUE(WarteBis(10000, [&] { return !IsWindow(fenster); }));
    const DWORD dauer = GetTickCount() - start;
    EXPECT_LT(dauer, 1000u) << "from the click to the macro's end";
    EXPECT_FALSE(WarteBis(500, [&] { return GetFileAttributesW(Datei(L"danach").c_str()) != INVALID_FILE_ATTRIBUTES; }))
        << "the pause was not sat out";
}

}  // namespace

}  // namespace tx::shell
