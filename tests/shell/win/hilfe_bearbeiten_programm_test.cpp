// Help authoring in the running program as a user does it, with HilfeBearbeiten=1 in its settings: the
// help window's button opens the context help; Ctrl held while the mouse moves over a control shows the
// control's topic; a right click in the page opens the editing menu, whose entry "Sperren (ReadOnly)"
// makes the page writable; typed text, made bold with Strg+F, is saved with Strg+S into the topic's
// page file and shows again after a restart; pasted pictures and formats and "Zeilenfarbe" are saved and
// shown again too. With the window manager and with windows that Wine hands to the X server unmanaged.
// Keys and the mouse come from this process through SendInput.
#include <windows.h>
#include <richedit.h>
#include <richole.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/md5.h"
#include "shell/basis/ini_file.h"
#include "common/win32/gdi.h"
#include "support/datei_leser_win.h"
#include "support/kindfenster_win.h"
#include "support/maus_eingabe_win.h"
#include "support/programmordner_win.h"
#include "support/prozess_win.h"
#include "support/tastatur_win.h"
#include "support/unverwaltete_fenster_win.h"
#include "support/vordergrund_win.h"
#include "hilfen_win.h"

namespace tx::shell {

namespace {

using tx::test::kLangeWarten;
using tx::test::WarteBis;

constexpr int kTrayHilfe = 8;  // the tray menu's entry "Hilfe"

void Eingaben(std::vector<INPUT> ein) { SendInput(static_cast<UINT>(ein.size()), ein.data(), sizeof(INPUT)); }

using tx::test::TastenDruecken;
using tx::test::TastenEingabe;

// A click of the button (MOUSEEVENTF_LEFTDOWN or …RIGHTDOWN) at the screen point, the pointer put there first.
void SeiteKlicken(POINT p, DWORD runter) {
    EXPECT_TRUE(tx::test::ZeigerAuf(p));
    Eingaben({tx::test::MausEingabe(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, p), tx::test::MausEingabe(runter),
              tx::test::MausEingabe(runter << 1)});
}

// Puts the bytes on the clipboard in the format, as another program copies.
bool InZwischenablage(UINT format, const std::string& bytes) {
    HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (!g) return false;
    std::copy(bytes.begin(), bytes.end(), static_cast<char*>(GlobalLock(g)));
    GlobalUnlock(g);
    if (!OpenClipboard(nullptr)) return GlobalFree(g), false;
    EmptyClipboard();
    const bool ok = SetClipboardData(format, g) != nullptr;
    CloseClipboard();
    return ok;
}

// The page's pixels as they stand on the screen, row by row as 0xRRGGBB (another process's window is
// read from the screen).
std::vector<uint32_t> SeitenPixel(HWND seite) {
    RECT r{};
    GetClientRect(seite, &r);
    POINT ecke{0, 0};
    ClientToScreen(seite, &ecke);
    if (r.right <= 0 || r.bottom <= 0) return {};
    const common::WindowDC schirm(nullptr);
    const common::UniqueDC speicher(CreateCompatibleDC(schirm.Get()));
    void* bits = nullptr;
    const common::UniqueBitmap bild(common::TopDownBitmap(schirm.Get(), r.right, r.bottom, &bits));
    if (!bild.Get() || !bits) return {};
    const common::SelectGuard hinein(speicher.Get(), bild.Get());
    BitBlt(speicher.Get(), 0, 0, r.right, r.bottom, schirm.Get(), ecke.x, ecke.y, SRCCOPY);
    GdiFlush();
    const auto* p = static_cast<const uint32_t*>(bits);
    std::vector<uint32_t> pixel(p, p + static_cast<size_t>(r.right) * static_cast<size_t>(r.bottom));
    for (uint32_t& v : pixel) v &= 0xFFFFFF;
    return pixel;
}

// The colour 3 pixels left of the page's right edge, 4 below its row `zeile`'s top (rows of 13 pixels
// and more: the page's font).
COLORREF RechterRand(HWND seite, int zeile) {
    RECT r{};
    GetClientRect(seite, &r);
    const std::vector<uint32_t> p = SeitenPixel(seite);
    const size_t y = static_cast<size_t>(4 + zeile * 13);
    if (p.empty() || y >= static_cast<size_t>(r.bottom)) return CLR_INVALID;
    const uint32_t v = p[y * static_cast<size_t>(r.right) + static_cast<size_t>(r.right - 3)];
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

size_t BlauePixel(HWND seite) {
    const std::vector<uint32_t> p = SeitenPixel(seite);
    return static_cast<size_t>(std::count(p.begin(), p.end(), 0x0000FFu));
}

struct HilfeFall {
    const char* name;
    bool verwaltet;  // false: Wine hands the windows to the X server unmanaged
};

class HilfeBearbeitenImProgramm : public ::testing::TestWithParam<HilfeFall> {
protected:
    void SetUp() override {
        ASSERT_TRUE(tx::test::KeinProgrammLaeuft());
        if (!GetParam().verwaltet) unverwaltet_ = std::make_unique<tx::test::UnverwalteteFenster>(L"Tavolex_II.exe");
        IniFile ini = tx::test::TestEinstellungen();
        ini.WriteBool(L"Einstellungen", L"HilfeBearbeiten", true);
        ordner_ =
            tx::test::ProgrammOrdnerAnlegen(L"hilfebearbeiten", {L"Tavolex_II.exe", L"TavolexIISperrliste.exe"}, ini);
        ASSERT_TRUE(ordner_.ok);
    }
    void TearDown() override {
        tx::test::ProgrammUndSperrlisteSchliessen(programm_);
        unverwaltet_.reset();
    }

    void Starten() {
        main_ = tx::test::ProgrammMitHakenStarten(programm_, ordner_.dir);
        ASSERT_NE(main_, nullptr);
        pid_ = programm_->pi.dwProcessId;
    }

    // The help window, shown from the tray menu and in front.
    HWND HilfeZeigen() {
        HWND hilfe = nullptr;
        EXPECT_TRUE(tx::test::TrayEintragWaehlenBis(pid_, main_, kTrayHilfe, [&] {
            hilfe = tx::test::FensterVon(pid_, L"TformHilfeTavolex", L"Tavolex II - Hilfe");
            return hilfe && IsWindowVisible(hilfe);
        }));
        EXPECT_TRUE(tx::test::Ruhig(hilfe));
        return hilfe;
    }

    // The context help, opened with the help window's button "Hilfe".
    HWND KontextHilfeOeffnen() {
        HWND hilfe = HilfeZeigen();
        if (!hilfe) return nullptr;
        EXPECT_TRUE(tx::test::ImVordergrund(hilfe));
        HWND knopf = tx::test::KindMitText(hilfe, L"Hilfe");
        EXPECT_NE(knopf, nullptr);
        if (!knopf) return nullptr;
        HWND kontext = nullptr;
        EXPECT_TRUE(tx::test::WiederholenBis([&] { SeiteKlicken(Mitte(knopf), MOUSEEVENTF_LEFTDOWN); },
                                             [&] {
                                                 kontext =
                                                     tx::test::FensterVon(pid_, L"TformKontextHilfeTavolex", nullptr);
                                                 return kontext && IsWindowVisible(kontext);
                                             }));
        EXPECT_TRUE(tx::test::Ruhig(kontext));
        return kontext;
    }

    // Ctrl held while the mouse moves over the help window's button "Hilfe": the context help shows the
    // button's topic, which its read-only topic field names. The topic, or empty.
    std::wstring ThemaDesHilfeKnopfs(HWND kontext) {
        HWND hilfe = HilfeZeigen();
        HWND knopf = hilfe ? tx::test::KindMitText(hilfe, L"Hilfe") : nullptr;
        EXPECT_NE(knopf, nullptr);
        if (!knopf) return {};
        const POINT mitte = Mitte(knopf);
        HWND feld = nullptr;
        int schritt = 0;
        // Each round Ctrl goes down again and the mouse moves by one pixel: a move only reports a place
        // while Ctrl is among the pressed keys.
        const bool gezeigt = tx::test::WiederholenBis(
            [&] {
                const POINT p{mitte.x + (schritt++ % 2), mitte.y};
                Eingaben({TastenEingabe(VK_LCONTROL, false),
                          tx::test::MausEingabe(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, p)});
            },
            [&] { return (feld = tx::test::KindMitTextTeil(kontext, L".butnHilfe")) != nullptr; }, 1000);
        Eingaben({TastenEingabe(VK_LCONTROL, true)});
        EXPECT_TRUE(gezeigt);
        return feld ? FensterText(feld) : std::wstring();
    }

    // A right click in the page, then entry `n` (1: the first) of the editing menu chosen with the keys.
    bool MenueEintrag(HWND kontext, HWND seite, int n) {
        SeiteKlicken(Mitte(seite), MOUSEEVENTF_RIGHTDOWN);
        // Keys go to the menu once its window shows and the context help's thread tracks it.
        if (!WarteBis(kLangeWarten, [&] {
                return tx::test::SichtbareMenues(pid_) == 1 &&
                       (tx::test::ThreadZustand(kontext).flags & GUI_INMENUMODE);
            })) {
            ADD_FAILURE() << "no menu after a right click in the page";
            return false;
        }
        for (int i = 0; i < n; ++i) TastenDruecken({VK_DOWN});
        TastenDruecken({VK_RETURN});
        return WarteBis(kLangeWarten, [&] { return tx::test::SichtbareMenues(pid_) == 0; });
    }

    // The program started, the context help open and showing the topic of the help window's button:
    // `kontext_`, its page `seite_`, the topic `thema_` and its page file `datei_`.
    void ThemaZeigen() {
        ASSERT_NO_FATAL_FAILURE(Starten());
        kontext_ = KontextHilfeOeffnen();
        ASSERT_NE(kontext_, nullptr);
        seite_ = tx::test::KindDerKlasse(kontext_, L"RichEdit50W");
        ASSERT_NE(seite_, nullptr);
        thema_ = ThemaDesHilfeKnopfs(kontext_);
        ASSERT_EQ(thema_, L"formHilfeTavolex.butnHilfe");
        datei_ = ordner_.dir + L"\\Hilfe\\Kontext\\" + common::MD5TextPruefsumme(thema_) + L".rtf";
    }

    // A right click in the page opens the editing menu; its last entry, "Sperren (ReadOnly)", makes the
    // page writable; a click puts the caret into it.
    void Beschreibbar() {
        ASSERT_TRUE(tx::test::ImVordergrund(kontext_));
        ASSERT_TRUE(GetWindowLongW(seite_, GWL_STYLE) & ES_READONLY);
        ASSERT_TRUE(MenueEintrag(kontext_, seite_, 8));
        ASSERT_TRUE(WarteBis(kLangeWarten, [&] { return !(GetWindowLongW(seite_, GWL_STYLE) & ES_READONLY); }));
        InDieSeite();
    }

    // A click into the page, until it has the focus.
    void InDieSeite() {
        SeiteKlicken(Mitte(seite_), MOUSEEVENTF_LEFTDOWN);
        ASSERT_TRUE(WarteBis(kLangeWarten, [&] { return tx::test::FokusVon(kontext_) == seite_; }));
    }

    // The program ended and started again, the topic shown once more.
    void NeuStarten() {
        tx::test::ProgrammUndSperrlisteSchliessen(programm_);
        ASSERT_TRUE(tx::test::KeinProgrammLaeuft());
        const std::wstring vorher = thema_;
        ASSERT_NO_FATAL_FAILURE(ThemaZeigen());
        ASSERT_EQ(thema_, vorher);
    }

    HWND kontext_ = nullptr, seite_ = nullptr;
    std::wstring thema_, datei_;
    tx::test::ProgrammOrdner ordner_;
    std::unique_ptr<tx::test::UnverwalteteFenster> unverwaltet_;
    std::unique_ptr<tx::test::Prozess> programm_;
    HWND main_ = nullptr;
    DWORD pid_ = 0;
};

TEST_P(HilfeBearbeitenImProgramm, APageIsMadeWritableTypedFormattedSavedAndShownAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(ThemaZeigen());
    EXPECT_FALSE(Existiert(datei_));
    ASSERT_NO_FATAL_FAILURE(Beschreibbar());
    HWND seite = seite_;
    const std::wstring& datei = datei_;

    // Typed into the page, the line selected and made bold with Strg+F, saved with Strg+S.
    tx::test::TextTippen(L"Neue Hilfeseite");
    ASSERT_TRUE(WarteBis(kLangeWarten, [&] { return FensterText(seite) == L"Neue Hilfeseite"; }))
        << "the page shows: " << testing::PrintToString(FensterText(seite));
    TastenDruecken({VK_SHIFT, VK_HOME});
    ASSERT_TRUE(WarteBis(kLangeWarten, [&] {
        DWORD von = 1, bis = 0;
        SendMessageW(seite, EM_GETSEL, reinterpret_cast<WPARAM>(&von), reinterpret_cast<LPARAM>(&bis));
        return von == 0 && bis == 15;
    }));
    TastenDruecken({VK_CONTROL, 'F'});
    ASSERT_TRUE(tx::test::WiederholenBis(
        [] {
            TastenDruecken({VK_CONTROL, 'S'});
        },
        [&] { return tx::test::DateiGeschlossen(datei); }, 3000));
    const std::string rtf = tx::test::DateiBytes(datei).value_or("");
    EXPECT_NE(rtf.find("Neue Hilfeseite"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\b "), std::string::npos) << "bold: " << rtf;
    EXPECT_EQ(FensterText(seite), L"Neue Hilfeseite") << "no key reached the page as a letter";

    // After a restart the topic shows its page.
    ASSERT_NO_FATAL_FAILURE(NeuStarten());
    EXPECT_TRUE(WarteBis(kLangeWarten, [&] { return FensterText(seite_) == L"Neue Hilfeseite"; }))
        << testing::PrintToString(FensterText(seite_));
}

// What another program copied goes into the page as it was copied: a picture and formatted text;
// "Zeilenfarbe", with its colour mixed in the colour dialog, colours the paragraph's whole width; the page
// saves with its picture and shows it again after a restart.
TEST_P(HilfeBearbeitenImProgramm, APastedPictureAndALineColourAreSavedAndShownAgain) {
    ASSERT_NO_FATAL_FAILURE(ThemaZeigen());
    ASSERT_NO_FATAL_FAILURE(Beschreibbar());
    HWND kontext = kontext_, seite = seite_;
    const std::wstring& datei = datei_;

    // Formatted text and a bitmap of 40 × 30 blue pixels, each copied by this program.
    static const UINT rtf = RegisterClipboardFormatW(CF_RTF);
    ASSERT_TRUE(InZwischenablage(rtf, "{\\rtf1\\ansi Oben {\\b fett}\\par Bild: }"));
    TastenDruecken({VK_CONTROL, 'V'});
    ASSERT_TRUE(WarteBis(kLangeWarten, [&] { return FensterText(seite).find(L"Bild:") != std::wstring::npos; }));
    BITMAPINFOHEADER kopf{sizeof(BITMAPINFOHEADER), 40, 30, 1, 24, BI_RGB};
    std::string dib(reinterpret_cast<const char*>(&kopf), sizeof kopf);
    for (int i = 0; i < 40 * 30; ++i) dib += std::string("\xFF\0\0", 3);  // blue; rows of 120 bytes need no padding
    ASSERT_TRUE(InZwischenablage(CF_DIB, dib));
    TastenDruecken({VK_CONTROL, 'V'});
    ASSERT_TRUE(WarteBis(kLangeWarten, [&] { return BlauePixel(seite) >= 40 * 30; }))
        << testing::PrintToString(FensterText(seite));

    // "Zeilenfarbe" for the first paragraph: not transparent ("Nein"), then green mixed in the dialog.
    TastenDruecken({VK_CONTROL, VK_HOME});
    ASSERT_TRUE(MenueEintrag(kontext, seite, 6));
    HWND frage = nullptr;
    ASSERT_TRUE(WarteBis(kLangeWarten, [&] {
        frage = tx::test::ErstesFensterDerKlasse(pid_, L"#32770", true);
        return frage && tx::test::KindMitTextTeil(frage, L"Zeilenfarbe transparent") != nullptr;
    }));
    ASSERT_TRUE(tx::test::ImVordergrund(frage));
    TastenDruecken({'N'});
    HWND farben = nullptr;
    ASSERT_TRUE(WarteBis(kLangeWarten, [&] {
        farben = tx::test::ErstesFensterDerKlasse(pid_, L"#32770", true);
        return farben && farben != frage && GetDlgItem(farben, 706) != nullptr;
    }));
    ASSERT_TRUE(tx::test::Ruhig(farben));
    for (const auto& [id, wert] : {std::pair<int, const wchar_t*>{706, L"0"}, {707, L"160"}, {708, L"0"}}) {
        HWND feld = GetDlgItem(farben, id);
        ASSERT_NE(feld, nullptr);
        SeiteKlicken(Mitte(feld), MOUSEEVENTF_LEFTDOWN);
        ASSERT_TRUE(WarteBis(kLangeWarten, [&] { return tx::test::FokusVon(farben) == feld; }));
        TastenDruecken({VK_END});
        TastenDruecken({VK_SHIFT, VK_HOME});
        tx::test::TextTippen(wert);
        ASSERT_TRUE(WarteBis(kLangeWarten, [&] { return FensterText(feld) == wert; }));
    }
    TastenDruecken({VK_RETURN});
    ASSERT_TRUE(WarteBis(kLangeWarten, [&] { return !IsWindow(farben) || !IsWindowVisible(farben); }));
    EXPECT_TRUE(WarteBis(kLangeWarten, [&] { return RechterRand(seite, 0) == RGB(0, 160, 0); }))
        << std::hex << RechterRand(seite, 0);

    // Back in the page (without a window manager the closed dialog hands the focus to no one).
    ASSERT_NO_FATAL_FAILURE(InDieSeite());
    ASSERT_TRUE(tx::test::WiederholenBis(
        [] {
            TastenDruecken({VK_CONTROL, 'S'});
        },
        [&] { return tx::test::DateiGeschlossen(datei); }, 3000));
    const std::string gespeichert = tx::test::DateiBytes(datei).value_or("");
    EXPECT_NE(gespeichert.find("{\\pict\\dibitmap0\\picw40\\pich30"), std::string::npos) << gespeichert.substr(0, 600);
    EXPECT_NE(gespeichert.find("\\cbpat"), std::string::npos);
    EXPECT_NE(gespeichert.find("\\b "), std::string::npos);

    ASSERT_NO_FATAL_FAILURE(NeuStarten());
    EXPECT_TRUE(WarteBis(kLangeWarten, [&] { return RechterRand(seite_, 0) == RGB(0, 160, 0); }));
    EXPECT_TRUE(WarteBis(kLangeWarten, [&] { return BlauePixel(seite_) >= 40 * 30; })) << "the picture shows";
}

const HilfeFall kHilfeFaelle[] = {{"MitFenstermanager", true}, {"Unverwaltet", false}};

INSTANTIATE_TEST_SUITE_P(Fenster, HilfeBearbeitenImProgramm, ::testing::ValuesIn(kHilfeFaelle),
                         [](const ::testing::TestParamInfo<HilfeFall>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tx::shell
