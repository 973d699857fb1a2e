// The list of running macros and the protocol window in the whole program, used as a user uses them:
// opened from the tray menu, items chosen with the mouse, the options menu driven by its keys. Macro L
// appends to a counter file in a loop; macro W waits for a window message and then writes "weiter".
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/protokolltext_win.h"
#include "common/textdatei.h"
#include "shell/basis/ini_file.h"
#include "support/kindfenster_win.h"
#include "support/makrozeilen.h"
#include "support/programmordner_win.h"
#include "support/prozess_win.h"
#include "support/vordergrund_win.h"
#include "hilfen_win.h"

namespace tx::shell {

namespace {

using tx::test::KindMitText;
using tx::test::kLangeWarten;
using tx::test::Kw;
using tx::test::Lit;
using tx::test::Var;
using tx::test::WarteBis;
using tx::test::Zeile;

constexpr int kAktiveMakros = 2, kProtokoll = 6;      // tray menu entries
constexpr int kKopf = 22, kKnopf = 24, kAbstand = 2;  // the category-buttons control's metrics

size_t Groesse(const std::wstring& pfad) {
    WIN32_FILE_ATTRIBUTE_DATA d{};
    if (!GetFileAttributesExW(pfad.c_str(), GetFileExInfoStandard, &d)) return 0;
    return d.nFileSizeLow;
}

// True when `geschieht` does not come true within `ms`: what must not happen is looked for that long.
bool BleibtAus(DWORD ms, const std::function<bool()>& geschieht) { return !WarteBis(ms, geschieht); }

class ListeImProgramm : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tx::test::KeinProgrammLaeuft());
        ordner_ = tx::test::ProgrammOrdnerAnlegen(L"wiedergabeliste_programm",
                                                  {L"Tavolex_II.exe", L"TavolexIISperrliste.exe"});
        log_ = ordner_.dir + L"\\log.txt";
        DeleteFileW(log_.c_str());
        ordner_.einstellungen.WriteBool(L"Protokolle", L"PrgProtokoll_Aktiviert", true);
        if (!imSpeicher_) {
            ordner_.einstellungen.WriteBool(L"Protokolle", L"PrgProtokoll_DirektSchreiben", true);
            ordner_.einstellungen.WriteString(L"Protokolle", L"PrgProtokoll_Datei", log_);
        }
        ASSERT_TRUE(common::AnsiDateiSchreiben(ordner_.ini, ordner_.einstellungen.Format()));
        main_ = tx::test::ProgrammStarten(programm_, ordner_.dir);
        ASSERT_TRUE(programm_->ok);
        ASSERT_NE(main_, nullptr);
    }
    void TearDown() override { Beenden(); }
    void Beenden() {
        if (main_) PostMessageW(main_, WM_CLOSE, 0, 0);
        main_ = nullptr;
        if (programm_ && programm_->ok) programm_->WaitExit(20000);
        if (HWND s = FindWindowW(L"TformTavolexIISperrliste", L"Tavolex II - Sperrliste"))
            PostMessageW(s, WM_CLOSE, 0, 0);
    }

    DWORD Pid() const { return programm_->pi.dwProcessId; }
    std::wstring Datei(const wchar_t* name) const { return ordner_.dir + L"\\" + name; }

    std::wstring Makro(const wchar_t* name, const std::vector<std::wstring>& zeilen) {
        std::wstring text =
            L"[Variablen<]\r\n" + Var(L"a") + L"\r\n" + Var(L"b") + L"\r\n[>Variablen]\r\n[QuellCode<]\r\n";
        for (const std::wstring& z : zeilen) text += z + L"\r\n";
        text += L"[>QuellCode]\r\n";
        const std::wstring pfad = Datei(name);
        EXPECT_TRUE(common::AnsiDateiSchreiben(pfad, text));
        return pfad;
    }
    // L: appends an "x" to the counter file, again and again.
    std::wstring MakroL() {
        zaehler_ = Datei(L"zaehler.txt");
        return Makro(L"l.kx2",
                     {Zeile(L"WiedergabePosition", {Kw(L"Setzen"), Lit(L"p")}),
                      Zeile(L"Strings_Einf\u00FCgen", {Var(L"a"), Lit(L"x"), Kw(L"Anh\u00E4ngen"), Var(L"a")}),
                      Zeile(L"Var_Datei", {Kw(L"Speichern"), Var(L"a"), Kw(L"Wert"), Lit(zaehler_)}),
                      Zeile(L"WiedergabePosition", {Kw(L"GeheZu"), Lit(L"p")})});
    }
    // W: waits for the message "KX_Liste_Test", then writes "weiter".
    std::wstring MakroW() {
        weiter_ = Datei(L"weiter.txt");
        DeleteFileW(weiter_.c_str());
        return Makro(L"w.kx2", {Zeile(L"Pause_Nachricht", {Lit(L"KX_Liste_Test"), Kw(L"P1 ignorieren"), Lit(L"0"),
                                                           Kw(L"P2 ignorieren"), Lit(L"0")}),
                                Zeile(L"Var_Zuweisen", {Var(L"b"), Lit(L"weiter")}),
                                Zeile(L"Var_Datei", {Kw(L"Speichern"), Var(L"b"), Kw(L"Wert"), Lit(weiter_)})});
    }
    void Fernbefehl(const std::wstring& befehl) {
        common::CopyDataSenden(main_, nullptr, 1, befehl, common::CopyDataSendeArt::Zeitlimit, 5000);
    }
    void Starten(const std::wstring& pfad) { Fernbefehl(L"<wiedergabe start><" + pfad + L">"); }
    // The message W waits for, to every macro window.
    void NachrichtAnW() {
        const UINT n = RegisterWindowMessageW(L"KX_Liste_Test");
        EnumWindows(
            [](HWND h, LPARAM lp) -> BOOL {
                wchar_t k[64] = {};
                GetClassNameW(h, k, 64);
                if (std::wstring(k) == L"TformTavolexMakroFenster") PostMessageW(h, static_cast<UINT>(lp), 0, 0);
                return TRUE;
            },
            static_cast<LPARAM>(n));
    }
    // Under Wine without a window manager every hide holds the program's main thread about two seconds,
    // so the waits below allow for one or two hides.
    bool ZaehlerWaechst(DWORD ms = 6000) {
        const size_t vorher = Groesse(zaehler_);
        return WarteBis(ms, [&] { return Groesse(zaehler_) > vorher + 2; });
    }
    // Still for 300 ms after settling for up to 1 s.
    bool ZaehlerSteht() {
        return WarteBis(5000, [&] {
            const size_t a = Groesse(zaehler_);
            Sleep(300);
            return Groesse(zaehler_) == a;
        });
    }
    HWND Liste(bool sichtbar = true) {
        HWND h = tx::test::FensterVon(Pid(), L"TformWiedergabeListeTavolex", nullptr);
        return h && (!sichtbar || IsWindowVisible(h)) ? h : nullptr;
    }
    HWND ListeAbwarten(DWORD ms) {
        HWND h = nullptr;
        WarteBis(ms, [&] { return (h = Liste()) != nullptr; });
        return h;
    }
    // Each opening places the list at the bottom right of the work area. An action that closes it shows
    // it again 10 ms later, too short a hide for a look from outside to catch on a busy machine; moved
    // away first, the list back in its corner shows that it was closed and opened again.
    void WegSchieben(HWND liste) {
        ASSERT_TRUE(SetWindowPos(liste, nullptr, 40, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
        ASSERT_TRUE(WarteBis(kLangeWarten, [&] {
            RECT r{};
            GetWindowRect(liste, &r);
            return r.left == 40 && r.top == 40;
        }));
    }
    bool WiederInDerEcke(HWND liste) {
        return WarteBis(kLangeWarten, [&] {
            RECT r{}, arbeit{};
            GetWindowRect(liste, &r);
            SystemParametersInfoW(SPI_GETWORKAREA, 0, &arbeit, 0);
            return IsWindowVisible(liste) && r.right == arbeit.right && r.bottom == arbeit.bottom;
        });
    }
    HWND Kind(HWND eltern, const wchar_t* klasse, const wchar_t* text) {
        return FindWindowExW(eltern, nullptr, klasse, text);
    }
    // A press and release on item `knopf` of category `kategorie`; `davor` items in the categories above.
    void ItemKlicken(HWND liste, int kategorie, int knopf, int davor) {
        HWND k = Kind(liste, L"TCategoryButtons", nullptr);
        ASSERT_NE(k, nullptr);
        const int y = kategorie * (kKopf + kAbstand) + davor * kKnopf + kKopf + knopf * kKnopf + kKnopf / 2;
        PostMessageW(k, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, y));
        PostMessageW(k, WM_LBUTTONUP, 0, MAKELPARAM(40, y));
    }
    void Knopf(HWND fenster, const wchar_t* text) {
        HWND b = Kind(fenster, L"Button", text);
        ASSERT_NE(b, nullptr) << std::string(text, text + wcslen(text));
        PostMessageW(b, BM_CLICK, 0, 0);
    }
    // "Optionen", then the entry (0 Pausieren, 1 Fortsetzen, 2 Beenden, 3 Fehlersuche) and its
    // "Auswahl" (0) or "Alles" (1), by the menu's keys. The list is in front first (the menu gets the
    // keys of the window in front), and each menu is walked once it shows.
    void Optionen(HWND liste, int eintrag, int unterpunkt) {
        ASSERT_TRUE(tx::test::ImVordergrund(liste));
        Knopf(liste, L"Optionen");
        ASSERT_TRUE(WarteBis(kLangeWarten, [&] { return tx::test::SichtbareMenues(Pid()) == 1; }));
        auto taste = [&](WORD vk) {
            INPUT e[2] = {};
            e[0].type = e[1].type = INPUT_KEYBOARD;
            e[0].ki.wVk = e[1].ki.wVk = vk;
            e[1].ki.dwFlags = KEYEVENTF_KEYUP;
            SendInput(2, e, sizeof(INPUT));
        };
        for (int i = 0; i <= eintrag; ++i) taste(VK_DOWN);
        taste(VK_RIGHT);
        ASSERT_TRUE(WarteBis(kLangeWarten, [&] { return tx::test::SichtbareMenues(Pid()) == 2; }));
        for (int i = 0; i < unterpunkt; ++i) taste(VK_DOWN);
        taste(VK_RETURN);
        ASSERT_TRUE(WarteBis(kLangeWarten, [&] { return tx::test::SichtbareMenues(Pid()) == 0; }));
    }
    // True once a macro runs: its macro window is there.
    bool MakroLaeuft() {
        return WarteBis(kLangeWarten,
                        [&] { return !tx::test::FensterDerKlasse(Pid(), L"TformTavolexMakroFenster", false).empty(); });
    }
    std::wstring Log() { return common::TextDateiLesen(log_).value_or(L""); }

    bool imSpeicher_ = false;
    tx::test::ProgrammOrdner ordner_;
    std::unique_ptr<tx::test::Prozess> programm_;
    HWND main_ = nullptr;
    std::wstring log_, zaehler_, weiter_;
};

TEST_F(ListeImProgramm, HaeltAnPausiertSetztFortUndErscheintWieder) {
    const std::wstring l = MakroL(), w = MakroW();
    Starten(l);
    Starten(w);
    ASSERT_TRUE(ZaehlerWaechst(5000)) << "L runs";

    // "Aktive Makros": the list at the bottom right, L halted, starts refused.
    ASSERT_TRUE(tx::test::TrayEintragWaehlen(Pid(), main_, kAktiveMakros));
    HWND liste = ListeAbwarten(kLangeWarten);
    ASSERT_NE(liste, nullptr);
    RECT r{}, arbeit{};
    GetWindowRect(liste, &r);
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &arbeit, 0);
    EXPECT_EQ(r.right, arbeit.right);
    EXPECT_EQ(r.bottom, arbeit.bottom);
    EXPECT_TRUE(ZaehlerSteht()) << "the counter stops within 1 s";
    Starten(MakroW());  // W's file again: refused silently while frozen
    const std::wstring zweiter = Makro(
        L"zweiter.kx2", {Zeile(L"Var_Datei", {Kw(L"Speichern"), Var(L"a"), Kw(L"Wert"), Lit(Datei(L"zweiter.txt"))})});
    Starten(zweiter);
    EXPECT_TRUE(BleibtAus(300, [&] { return Existiert(Datei(L"zweiter.txt")); }))
        << "a remote start creates nothing while frozen";

    // "Ok": L goes on, the list stays away.
    Knopf(liste, L"Ok");
    EXPECT_TRUE(ZaehlerWaechst()) << "L goes on after Ok";
    EXPECT_TRUE(BleibtAus(500, [&] { return Liste() != nullptr; }));

    // L, Optionen → Pausieren → Auswahl: the list comes back with L paused.
    ASSERT_TRUE(tx::test::TrayEintragWaehlen(Pid(), main_, kAktiveMakros));
    liste = ListeAbwarten(kLangeWarten);
    ASSERT_NE(liste, nullptr);
    ItemKlicken(liste, 0, 0, 0);
    WegSchieben(liste);
    Optionen(liste, 0, 0);
    ASSERT_TRUE(WiederInDerEcke(liste)) << "the list closes and shows itself again";
    // Its categories: L under "Pausierte Makros" now, W still active (read by selecting each).
    Knopf(liste, L"Ok");
    EXPECT_TRUE(ZaehlerSteht()) << "L stays paused after Ok";

    // Fortsetzen → Auswahl on L (second category now, below W), "Ok": L runs again.
    ASSERT_TRUE(tx::test::TrayEintragWaehlen(Pid(), main_, kAktiveMakros));
    liste = ListeAbwarten(kLangeWarten);
    ASSERT_NE(liste, nullptr);
    ItemKlicken(liste, 1, 0, 1);
    Optionen(liste, 1, 0);
    ASSERT_NE(ListeAbwarten(kLangeWarten), nullptr);
    Knopf(liste, L"Ok");
    EXPECT_TRUE(ZaehlerWaechst()) << "L runs after Fortsetzen";

    // Pausieren without a selection: the hint, nothing else.
    ASSERT_TRUE(tx::test::TrayEintragWaehlen(Pid(), main_, kAktiveMakros));
    liste = ListeAbwarten(kLangeWarten);
    ASSERT_NE(liste, nullptr);
    Optionen(liste, 0, 0);
    EXPECT_TRUE(WarteBis(
        kLangeWarten, [&] { return Log().find(L"Sie m\u00FCssen ein Makro ausw\u00E4hlen!") != std::wstring::npos; }));
    EXPECT_NE(Liste(), nullptr) << "the list stays";

    // WM_CLOSE to the visible list: it thaws and comes back within 100 ms (plus the test's polling).
    WegSchieben(liste);
    PostMessageW(liste, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WiederInDerEcke(liste));
    Knopf(liste, L"Ok");
    ASSERT_TRUE(WarteBis(kLangeWarten, [&] { return Liste() == nullptr; }));
    // To the hidden one: nothing shows, W keeps waiting.
    PostMessageW(liste, WM_CLOSE, 0, 0);
    EXPECT_TRUE(BleibtAus(300, [&] { return Liste() != nullptr; }));
    EXPECT_FALSE(Existiert(weiter_));

    // Beenden → Auswahl on W: its side file appears, L runs on.
    ASSERT_TRUE(tx::test::TrayEintragWaehlen(Pid(), main_, kAktiveMakros));
    liste = ListeAbwarten(kLangeWarten);
    ASSERT_NE(liste, nullptr);
    ItemKlicken(liste, 0, 1, 0);
    Optionen(liste, 2, 0);
    EXPECT_TRUE(WarteBis(kLangeWarten, [&] {
        WIN32_FIND_DATAW fd{};
        HANDLE f = FindFirstFileW((ordner_.dir + L"\\Temp\\WP_*").c_str(), &fd);
        if (f == INVALID_HANDLE_VALUE) return false;
        FindClose(f);
        return true;
    })) << "W ended and wrote its side file";
    ASSERT_NE(ListeAbwarten(kLangeWarten), nullptr);
    Knopf(liste, L"Ok");
    // Under Wine without a window manager the list's hide alone can take two seconds.
    EXPECT_TRUE(ZaehlerWaechst(10000)) << "L unchanged";
    EXPECT_FALSE(Existiert(weiter_));

    // "Alles beenden": all end, logged, no re-open.
    ASSERT_TRUE(tx::test::TrayEintragWaehlen(Pid(), main_, kAktiveMakros));
    liste = ListeAbwarten(kLangeWarten);
    ASSERT_NE(liste, nullptr);
    Knopf(liste, L"Alles beenden");
    EXPECT_TRUE(WarteBis(kLangeWarten, [&] { return Log().find(L"Alle Wiedergaben beendet!") != std::wstring::npos; }));
    EXPECT_TRUE(ZaehlerSteht());
    EXPECT_TRUE(BleibtAus(500, [&] { return Liste() != nullptr; }));
}

TEST_F(ListeImProgramm, FortsetzenUndFehlersucheBeendenKeinWartenOhneNachricht) {
    const std::wstring w = MakroW();
    Starten(w);
    ASSERT_TRUE(MakroLaeuft());
    Fernbefehl(L"<wiedergabe pause><" + w + L">");
    ASSERT_TRUE(WarteBis(kLangeWarten, [&] { return Log().find(L"Wiedergabe pausiert!") != std::wstring::npos; }));

    // "Fortsetzen" on the paused W: it waits on.
    ASSERT_TRUE(tx::test::TrayEintragWaehlen(Pid(), main_, kAktiveMakros));
    HWND liste = ListeAbwarten(kLangeWarten);
    ASSERT_NE(liste, nullptr);
    ItemKlicken(liste, 1, 0, 0);
    Optionen(liste, 1, 0);
    ASSERT_NE(ListeAbwarten(kLangeWarten), nullptr);
    Knopf(liste, L"Ok");
    EXPECT_TRUE(BleibtAus(500, [&] { return Existiert(weiter_); })) << "not let go without its message";

    // "Fehlersuche" on W: its debugger shows, a message meanwhile is not taken.
    ASSERT_TRUE(tx::test::TrayEintragWaehlen(Pid(), main_, kAktiveMakros));
    liste = ListeAbwarten(kLangeWarten);
    ASSERT_NE(liste, nullptr);
    ItemKlicken(liste, 0, 0, 0);
    Optionen(liste, 3, 0);

    HWND debugger = nullptr;
    ASSERT_TRUE(WarteBis(kLangeWarten, [&] {
        debugger = tx::test::FensterVon(Pid(), L"TformDebuggingTavolex", nullptr);
        return debugger && IsWindowVisible(debugger);
    })) << "W's debugger shows";
    // The list shows itself again meanwhile: "Ok" lets the macros go on.
    liste = ListeAbwarten(kLangeWarten);
    ASSERT_NE(liste, nullptr);
    Knopf(liste, L"Ok");
    ASSERT_TRUE(WarteBis(kLangeWarten, [&] { return Liste() == nullptr; }));
    NachrichtAnW();
    EXPECT_TRUE(BleibtAus(300, [&] { return Existiert(weiter_); }));
    HWND weiterKnopf = KindMitText(debugger, L"Wiedergabe fortsetzen");
    ASSERT_NE(weiterKnopf, nullptr);
    PostMessageW(weiterKnopf, BM_CLICK, 0, 0);
    ASSERT_TRUE(WarteBis(kLangeWarten, [&] { return !IsWindowVisible(debugger); }));
    // The hide holds the program's thread (Wine without a window manager) before the macro goes on.
    EXPECT_TRUE(BleibtAus(2500, [&] { return Existiert(weiter_); })) << "back in its wait, not past it";
    NachrichtAnW();
    EXPECT_TRUE(WarteBis(5000, [&] { return Existiert(weiter_); })) << "one message lets it go on";

    // Debug mode stays on and reaches the settings file at shut-down.
    Beenden();
    const IniFile ini = IniFile::Parse(common::TextDateiLesen(ordner_.ini).value_or(L""));
    EXPECT_TRUE(ini.ReadBool(L"Einstellungen", L"DebugModus", false));
}

class ProtokollImProgramm : public ListeImProgramm {
protected:
    void SetUp() override {
        imSpeicher_ = true;
        ListeImProgramm::SetUp();
    }
};

TEST_F(ProtokollImProgramm, ZeigtDasProtokollUndSchaltetEsAus) {
    const std::wstring w = MakroW();
    Starten(w);  // its start toast is the first entry
    ASSERT_TRUE(MakroLaeuft());
    ASSERT_TRUE(tx::test::TrayEintragWaehlen(Pid(), main_, kProtokoll));
    HWND fenster = nullptr;
    ASSERT_TRUE(WarteBis(kLangeWarten, [&] {
        fenster = tx::test::FensterVon(Pid(), L"TformProtokollTavolex", nullptr);
        return fenster && IsWindowVisible(fenster);
    }));
    RECT r{}, arbeit{};
    GetWindowRect(fenster, &r);
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &arbeit, 0);
    EXPECT_EQ(r.right, arbeit.right);
    EXPECT_EQ(r.bottom, arbeit.bottom);
    HWND memo = FindWindowExW(fenster, nullptr, L"Edit", nullptr);
    ASSERT_NE(memo, nullptr);
    const std::wstring alles = Text(memo);
    EXPECT_NE(alles.find(L"Tavolex - Wiedergabe\n\rWiedergabe gestartet!"), std::wstring::npos);
    EXPECT_NE(alles.find(L"w.kx2"), std::wstring::npos);
    EXPECT_EQ(alles.find(L"."), 2u) << "starts with the stamp dd.mm.yyyy";

    // "löschen", then the next toast: only its entry.
    PostMessageW(fenster, WM_COMMAND,
                 MAKEWPARAM(GetDlgCtrlID(FindWindowExW(fenster, nullptr, L"Static", L"l\u00F6schen")), STN_CLICKED),
                 reinterpret_cast<LPARAM>(FindWindowExW(fenster, nullptr, L"Static", L"l\u00F6schen")));
    ASSERT_TRUE(WarteBis(kLangeWarten, [&] { return Text(memo).empty(); }));
    Fernbefehl(L"<wiedergabe pause><" + w + L">");
    ASSERT_TRUE(WarteBis(kLangeWarten, [&] { return !Text(memo).empty(); }));
    const std::wstring neu = Text(memo);
    EXPECT_EQ(neu.find(L"Wiedergabe gestartet!"), std::wstring::npos);
    EXPECT_NE(neu.find(L"Wiedergabe pausiert!"), std::wstring::npos);
    EXPECT_EQ(neu.rfind(L"\r\n" + std::wstring(76, L'.') + L"\r\n", 0), 0u) << "its separator, then the entry";

    // Hidden and shown again: all of it.
    PostMessageW(fenster, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WarteBis(kLangeWarten, [&] { return !IsWindowVisible(fenster); }));
    ASSERT_TRUE(tx::test::TrayEintragWaehlen(Pid(), main_, kProtokoll));
    ASSERT_TRUE(WarteBis(kLangeWarten, [&] { return IsWindowVisible(fenster) != FALSE; }));
    EXPECT_NE(Text(memo).find(L"Wiedergabe gestartet!"), std::wstring::npos);
    EXPECT_NE(Text(memo).find(L"Wiedergabe pausiert!"), std::wstring::npos);

    // "Aktiviert" off: nothing more is added, and the setting is written so.
    HWND box = FindWindowExW(fenster, nullptr, L"Button", L"Aktiviert");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_CHECKED);
    PostMessageW(box, BM_CLICK, 0, 0);
    ASSERT_TRUE(WarteBis(kLangeWarten, [&] { return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_UNCHECKED; }));
    const std::wstring vorher = Text(memo);
    Fernbefehl(L"<wiedergabe fortsetzen><" + w + L">");
    EXPECT_TRUE(BleibtAus(500, [&] { return Text(memo) != vorher; }));
    Beenden();
    const IniFile ini = IniFile::Parse(common::TextDateiLesen(ordner_.ini).value_or(L""));
    EXPECT_FALSE(ini.ReadBool(L"Protokolle", L"PrgProtokoll_Aktiviert", true));
}

}  // namespace

}  // namespace tx::shell
