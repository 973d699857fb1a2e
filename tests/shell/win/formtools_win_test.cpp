// The window tools inside the test process: the inspector showing and changing test windows, its window
// tree, the refusal to close our own windows, the photo, the style editor's labels, the message sender
// with its filters and its thread, and the eraser.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "common/uhr.h"
#include "interpreter/win32/fenster_hilfen_win.h"
#include "interpreter/win32/fensterroutinen_win.h"
#include "shell/tools/formeraser_win.h"
#include "shell/fenster/formmeldung_win.h"
#include "shell/basis/nachfrage.h"
#include "shell/start/programmfenster_win.h"
#include "shell/tools/formtools_win.h"
#include "shell/tools/formtoolsnachricht_win.h"
#include "shell/tools/formwindowstyle_win.h"
#include "ui/list_view_win.h"
#include "support/prozess_win.h"
#include "support/testbin.h"
#include "ui/message_box_win.h"

namespace tx::shell {

using namespace tx::interpreter;
namespace {

using tx::test::Pumpen;
using tx::test::PumpenBis;

// Shown itself, whether or not its form is.
bool Sichtbar(HWND w) { return (GetWindowLongPtrW(w, GWL_STYLE) & WS_VISIBLE) != 0; }

// What the test windows received.
struct Empfang {
    UINT nachricht = 0;
    WPARAM wParam = 0;
    ULONG_PTR dwData = 0;
    DWORD cbData = 0;
    std::wstring text;
};
Empfang gEmpfang;
UINT gTxTest = 0;

LRESULT CALLBACK TestProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_COPYDATA) {
        const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(lp);
        gEmpfang = {msg, wp, cds->dwData, cds->cbData,
                    std::wstring(static_cast<const wchar_t*>(cds->lpData), cds->cbData / 2 ? cds->cbData / 2 - 1 : 0)};
        return 77;
    }
    if (gTxTest && msg == gTxTest) {
        gEmpfang = {msg, wp};
        return 0xFFFFFFFF;
    }
    return DefWindowProcW(w, msg, wp, lp);
}

const wchar_t* TestKlasse() {
    static const bool registriert = [] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = TestProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"TxToolsTestFenster";
        wc.hbrBackground = CreateSolidBrush(RGB(0, 0, 255));
        return RegisterClassW(&wc) != 0;
    }();
    (void)registriert;
    return L"TxToolsTestFenster";
}

HWND TestFenster(DWORD stil = WS_OVERLAPPEDWINDOW | WS_VISIBLE, HWND parent = nullptr, int x = 100, int y = 100) {
    return CreateWindowExW(0, TestKlasse(), L"Werkzeugtest", stil, x, y, 200, 150, parent, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

class ToolsImProzess : public ::testing::Test {
protected:
    void SetUp() override {
        alteBox_ = ui::SetPlatformMessageBox([this](HWND, const std::wstring& text, const std::wstring&, UINT) {
            boxen_.push_back(text);
            return antwort_;
        });
        ASSERT_TRUE(eraser_.Create());
        ASSERT_TRUE(tools_.Create());
    }
    void TearDown() override {
        ui::SetPlatformMessageBox(alteBox_);
        for (HWND w : fenster_)
            if (IsWindow(w)) DestroyWindow(w);
    }
    HWND Neu(DWORD stil = WS_OVERLAPPEDWINDOW | WS_VISIBLE, HWND parent = nullptr, int x = 100, int y = 100) {
        HWND w = TestFenster(stil, parent, x, y);
        fenster_.push_back(w);
        return w;
    }
    // Types the handle into row 0 and clicks the finder.
    void Zeigen(HWND w) {
        tools_.ZelleSetzen(0, std::to_wstring(HandleAusFenster(w)));
        tools_.butnFensterSuchenClick();
    }

    ui::MessageBoxFunction alteBox_;
    std::vector<std::wstring> boxen_;
    int antwort_ = IDYES;
    std::vector<HWND> fenster_;
    TformEraser eraser_;
    TformToolsTavolex tools_;
};

TEST_F(ToolsImProzess, ATypedHandleShowsTheWindowsDataAsTheReaderReadsIt) {
    HWND w = Neu();
    HWND kind = Neu(WS_CHILD | WS_VISIBLE, w, 10, 20);
    TFensterDaten d;
    FensterDatenLesen(kind, false, L"", d);
    const auto gleich = [&] {
        for (int zeile = 0; zeile < kDetailZeilenAnzahl; ++zeile) {
            const int e = kDetailZeilen[static_cast<std::size_t>(zeile)].eintrag;
            if (e >= 0 && zeile != kZeileFokus && zeile != kZeileVordergrund && tools_.Zelle(zeile) != d[e].Text)
                return false;
        }
        return true;
    };
    // The reader asks the window with no time to wait, as the tools do for every window; on a busy machine
    // this thread can miss that, and the user reads the window again.
    EXPECT_TRUE(PumpenBis(
        [&] {
            Zeigen(kind);
            return gleich();
        },
        60000));
    for (int zeile = 0; zeile < kDetailZeilenAnzahl; ++zeile) {
        const int e = kDetailZeilen[static_cast<std::size_t>(zeile)].eintrag;
        if (e < 0 || zeile == kZeileFokus || zeile == kZeileVordergrund) continue;
        EXPECT_EQ(tools_.Zelle(zeile), d[e].Text) << zeile;
        EXPECT_EQ(tools_.Zelle(zeile, 0), kDetailZeilen[static_cast<std::size_t>(zeile)].name) << zeile;
    }
    EXPECT_EQ(tools_.Zelle(kZeileFokus), L"Nein");
    EXPECT_EQ(tools_.Zelle(17), L"Ja");
    EXPECT_TRUE(tools_.ZeileGruen(kZeileX));
    EXPECT_FALSE(tools_.ZeileGruen(0));
    EXPECT_EQ(ToolsAktuellesFenster(), kind);

    // "Parent" shows the parent; a handle that is no window is ignored.
    tools_.butnParentClick();
    EXPECT_EQ(ToolsAktuellesFenster(), w);
    EXPECT_EQ(tools_.Zelle(0), std::to_wstring(HandleAusFenster(w)));
    tools_.ZelleSetzen(0, L"1");
    tools_.butnFensterSuchenClick();
    EXPECT_EQ(ToolsAktuellesFenster(), w);
}

TEST_F(ToolsImProzess, ApplyingUntouchedValuesLeavesTheWindowAsItIs) {
    // A hidden, layered, shaped top-level window.
    HWND w = Neu(WS_OVERLAPPEDWINDOW);
    SetWindowLongPtrW(w, GWL_EXSTYLE, GetWindowLongPtrW(w, GWL_EXSTYLE) | WS_EX_LAYERED);
    SetLayeredWindowAttributes(w, 0, 200, LWA_ALPHA);
    SetWindowRgn(w, CreateEllipticRgn(0, 0, 150, 100), TRUE);
    Zeigen(w);
    tools_.gridviewDetailsSelectCell(1, 17);
    antwort_ = IDYES;
    tools_.butnAnpassenClick();
    EXPECT_FALSE(IsWindowVisible(w));
    EXPECT_TRUE(GetWindowLongPtrW(w, GWL_EXSTYLE) & WS_EX_LAYERED);
    HRGN r = CreateRectRgn(0, 0, 0, 0);
    EXPECT_NE(GetWindowRgn(w, r), ERROR);
    DeleteObject(r);
    ASSERT_EQ(boxen_.size(), 1u);  // only the question "all or one"

    // A child keeps its place; X + 10 moves it exactly 10 px.
    HWND kind = Neu(WS_CHILD | WS_VISIBLE, w, 10, 20);
    Zeigen(kind);
    const RECT vorher = AussenRechteck(kind);
    tools_.butnAnpassenClick();
    EXPECT_EQ(AussenRechteck(kind).left, vorher.left);
    EXPECT_EQ(AussenRechteck(kind).top, vorher.top);
    tools_.ZelleSetzen(kZeileX, std::to_wstring(std::stoi(tools_.Zelle(kZeileX)) + 10));
    tools_.butnAnpassenClick();
    EXPECT_EQ(AussenRechteck(kind).left, vorher.left + 10);
    EXPECT_EQ(AussenRechteck(kind).top, vorher.top);

    // "Nein" applies the selected row alone, after its own question.
    tools_.ZelleSetzen(17, L"Nein");
    tools_.gridviewDetailsSelectCell(1, 17);
    boxen_.clear();
    antwort_ = IDNO;
    tools_.butnAnpassenClick();  // "Nein" to the first box also ends at the second
    EXPECT_TRUE(Sichtbar(kind));
    EXPECT_EQ(boxen_.size(), 2u);
}

TEST_F(ToolsImProzess, TransparencyAndShapeOnlyWhenFilled) {
    HWND w = Neu();
    Zeigen(w);
    tools_.ZelleSetzen(kZeileTransparenz, L"128");
    tools_.ZelleSetzen(kZeileFensterform, L"kein Fenster und keine Datei");
    antwort_ = IDNO;  // the frame stays
    boxen_.clear();
    // All rows: the first box answered with "Ja", later ones "Nein".
    ui::SetPlatformMessageBox([this](HWND, const std::wstring& text, const std::wstring&, UINT) {
        boxen_.push_back(text);
        return boxen_.size() == 1 ? IDYES : IDNO;
    });
    tools_.butnAnpassenClick();
    EXPECT_TRUE(GetWindowLongPtrW(w, GWL_EXSTYLE) & WS_EX_LAYERED);
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(w, nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, 255 - 128);   // the amount is how transparent it is
    EXPECT_EQ(boxen_.size(), 2u);  // all-or-one, then the frame question
    EXPECT_TRUE(GetWindowLongPtrW(w, GWL_STYLE) & WS_THICKFRAME);
}

// The pixels of a window's client area as the screen shows them.
std::vector<COLORREF> BildschirmPunkte(HWND w) {
    RECT r{};
    GetClientRect(w, &r);
    MapWindowPoints(w, nullptr, reinterpret_cast<POINT*>(&r), 2);
    std::vector<COLORREF> punkte;
    HDC dc = GetDC(nullptr);
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) punkte.push_back(GetPixel(dc, x, y));
    ReleaseDC(nullptr, dc);
    return punkte;
}

// Runs the check from the modal loop of the box once it has been up a moment, then closes the box.
std::function<void()> gImKasten;
void ImKastenPruefen(std::function<void()> pruefen) {
    gImKasten = std::move(pruefen);
    SetTimer(nullptr, 0, 400, [](HWND, UINT, UINT_PTR id, DWORD) {
        KillTimer(nullptr, id);
        TformMeldungTavolex& box = MeldungFenster();
        UpdateWindow(box.Handle());
        if (auto f = std::move(gImKasten)) f();
        HWND ok = box.Control(L"butnOK");
        PostMessageW(box.Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(ok), BN_CLICKED), reinterpret_cast<LPARAM>(ok));
    });
}

// Of the box's text field, the share of pixels in the colour and the number of pixels darker than 60.
std::pair<double, std::size_t> TextFeldFarben(COLORREF farbe) {
    const std::vector<COLORREF> punkte = BildschirmPunkte(MeldungFenster().Control(L"memoText"));
    std::size_t gleich = 0, dunkel = 0;
    for (COLORREF c : punkte) {
        if (c == farbe) ++gleich;
        if (GetRValue(c) < 60 && GetGValue(c) < 60 && GetBValue(c) < 60) ++dunkel;
    }
    return {punkte.empty() ? 0.0 : double(gleich) / double(punkte.size()), dunkel};
}

// The "..." of the Items row shows the items in the box, in the button-face colour with black text; the
// box is navy again for the next caller.
TEST_F(ToolsImProzess, TheItemsBoxIsButtonFaceWithBlackText) {
    FensterDiensteEinrichten();
    HWND w = Neu();
    HWND liste = CreateWindowW(L"LISTBOX", L"", WS_CHILD | WS_VISIBLE, 5, 5, 100, 80, w, nullptr, nullptr, nullptr);
    for (const wchar_t* e : {L"Erster Eintrag", L"Zweiter Eintrag"})
        SendMessageW(liste, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(e));
    // The items are asked for with no time to wait, as the tools do for every window; on a busy machine
    // the list's thread can miss that, and the user reads the window again.
    ASSERT_TRUE(PumpenBis(
        [&] {
            Zeigen(liste);
            return tools_.Zelle(21) == L"Erster Eintrag\r\nZweiter Eintrag";
        },
        60000));
    tools_.gridviewDetailsSelectCell(1, 21);
    const COLORREF knopfFarbe = GetSysColor(COLOR_BTNFACE);
    std::wstring titel, text;
    std::pair<double, std::size_t> farben;
    ImKastenPruefen([&] {
        wchar_t t[128] = {};
        GetWindowTextW(MeldungFenster().Handle(), t, 128);
        titel = t;
        text = MeldungFenster().Text(L"memoText");
        farben = TextFeldFarben(knopfFarbe);
    });
    tools_.butnDetailsClick();
    EXPECT_EQ(titel, L"Tools - FensterItems");
    EXPECT_EQ(text, L"Erster Eintrag\r\nZweiter Eintrag");
    EXPECT_GT(farben.first, 0.6);
    EXPECT_GT(farben.second, 20u);

    std::wstring antwort;
    std::pair<double, std::size_t> danach;
    ImKastenPruefen([&] { danach = TextFeldFarben(RGB(0, 0, 128)); });
    MeldungModalZeigen(L"Hinweis", L"Wieder wie immer", L"", antwort, L"", L"", false, true, false, false, false, 200,
                       400, 10, 10);
    EXPECT_GT(danach.first, 0.6);
}

TEST_F(ToolsImProzess, TheTreeHoldsEveryWindowOnceAndMarksAndSearches) {
    HWND w = Neu();
    HWND kind = Neu(WS_CHILD | WS_VISIBLE, w, 5, 5);
    SetWindowTextW(kind, L"Suchziel");
    tools_.butnFensterListeClick();
    RECT c{};
    GetClientRect(tools_.Handle(), &c);
    EXPECT_EQ(c.right, 800);
    // Other programs may open or close windows meanwhile: a few tries for one quiet moment.
    std::vector<std::wstring> texte;
    std::size_t alle = 0;
    for (int versuch = 0; versuch < 3 && (texte.empty() || texte.size() != alle); ++versuch) {
        tools_.butnListeAktualisierenClick();
        texte = tools_.BaumTexte();
        Win32FensterQuelle q;
        alle = 0;
        for (FensterHandle h : q.TopLevelFenster()) alle += 1 + q.Nachfahren(h).size();
    }
    EXPECT_EQ(texte.size(), alle);
    std::set<std::int32_t> handles;
    for (const auto& t : texte) handles.insert(KnotenHandle(t));
    EXPECT_EQ(handles.size(), texte.size());
    // Index as FensterIndexErmitteln counts it.
    const std::wstring kindText = std::to_wstring(HandleAusFenster(kind)) + L"  |  " +
                                  std::to_wstring(HandleAusFenster(w)) + L"  |  TxToolsTestFenster  |  " +
                                  std::to_wstring(FensterIndexErmitteln(kind)) + L"  |  Suchziel";
    EXPECT_NE(std::find(texte.begin(), texte.end(), kindText), texte.end());

    ToolsAktuellesFensterSetzen(kind);
    tools_.butnMarkierenClick();
    EXPECT_EQ(tools_.AusgewaehlterKnoten(), kindText);
    EXPECT_FALSE(Sichtbar(tools_.Control(L"panlNichtGefunden")));

    // The file holds the nodes in tree order.
    wchar_t pfad[MAX_PATH], datei[MAX_PATH];
    GetTempPathW(MAX_PATH, pfad);
    GetTempFileNameW(pfad, L"txl", 0, datei);
    ASSERT_TRUE(tools_.FensterListeSpeichern(datei));
    std::ifstream in(datei, std::ios::binary);
    std::stringstream inhalt;
    inhalt << in.rdbuf();
    in.close();
    DeleteFileW(datei);
    std::size_t zeilen = 0;
    for (std::size_t p = 0; (p = inhalt.str().find("\r\n", p)) != std::string::npos; p += 2) ++zeilen;
    EXPECT_EQ(zeilen, texte.size());

    // A window not in the list shows the panel.
    HWND neu = Neu();
    ToolsAktuellesFensterSetzen(neu);
    tools_.butnMarkierenClick();
    EXPECT_TRUE(Sichtbar(tools_.Control(L"panlNichtGefunden")));
    tools_.butnNichtGefundenOkClick();
    tools_.butnFensterListeClick();
    GetClientRect(tools_.Handle(), &c);
    EXPECT_EQ(c.right, 316);
}

// Widened for the list, the window stays on the work area wherever it stood.
TEST_F(ToolsImProzess, WidenedForTheListTheWindowStaysOnTheWorkArea) {
    RECT arbeit{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &arbeit, 0);
    RECT schmal{};
    GetWindowRect(tools_.Handle(), &schmal);
    const LONG breite = schmal.right - schmal.left, hoehe = schmal.bottom - schmal.top;
    const struct {
        const char* name;
        POINT ort;  // (-1, -1): where the window placed itself
    } faelle[] = {
        {"centred", {-1, -1}},
        {"at the right edge", {arbeit.right - breite, 100}},
        {"at the bottom right", {arbeit.right - breite, arbeit.bottom - hoehe}},
        {"at the top left", {arbeit.left, arbeit.top}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.ort.x >= 0) tools_.MoveTo(f.ort.x, f.ort.y);
        tools_.butnFensterListeClick();
        RECT r{}, c{};
        GetWindowRect(tools_.Handle(), &r);
        GetClientRect(tools_.Handle(), &c);
        EXPECT_EQ(c.right, 800);
        EXPECT_GE(r.left, arbeit.left);
        EXPECT_GE(r.top, arbeit.top);
        EXPECT_LE(r.right, arbeit.right);
        EXPECT_LE(r.bottom, arbeit.bottom);
        tools_.butnFensterListeClick();
    }
}

TEST_F(ToolsImProzess, OurOwnWindowsAreNotClosedFromHere) {
    HWND w = Neu();
    Zeigen(w);
    boxen_.clear();
    tools_.butnSchliessenClick();
    EXPECT_TRUE(IsWindow(w));
    ASSERT_EQ(boxen_.size(), 1u);
    EXPECT_NE(boxen_[0].find(L"nicht geschlossen"), std::wstring::npos);
}

TEST_F(ToolsImProzess, AProgramIgnoringTheCloseRequestEndsAllTheSame) {
    tx::test::Prozess p(L"\"" + tx::test::BinDir() + L"\\tests\\SchliessenIgnorierer.exe\"");
    ASSERT_TRUE(p.ok);
    HWND w = nullptr;
    ASSERT_TRUE(PumpenBis(
        [&] { return (w = tx::test::FensterVon(p.pi.dwProcessId, L"TxSchliessenIgnorierer", nullptr)) != nullptr; },
        10000));
    Zeigen(w);
    boxen_.clear();
    antwort_ = IDYES;  // the program as well
    const auto start = std::chrono::steady_clock::now();
    tools_.butnSchliessenClick();
    EXPECT_NE(p.WaitExit(2500), static_cast<DWORD>(STILL_ACTIVE));
    EXPECT_LE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
    EXPECT_EQ(boxen_.size(), 1u);  // the question only
}

TEST_F(ToolsImProzess, ThePhotoIsABitmapOfTheWindowsSize) {
    HWND w = Neu(WS_POPUP | WS_VISIBLE, nullptr, 50, 50);
    SetWindowPos(w, HWND_TOPMOST, 50, 50, 120, 80, SWP_SHOWWINDOW);
    UpdateWindow(w);
    Pumpen();
    Zeigen(w);
    tools_.butnFotoClick();
    ASSERT_TRUE(OpenClipboard(nullptr));
    auto* bild = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
    BITMAP bm{};
    if (bild) GetObjectW(bild, sizeof bm, &bm);
    CloseClipboard();
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bm.bmWidth, 120);
    EXPECT_EQ(bm.bmHeight, 80);
}

TEST_F(ToolsImProzess, TheFrameIsRedOnScreenWhileHeldAndGoneOnceReleased) {
    HWND w = Neu(WS_POPUP | WS_VISIBLE, nullptr, 300, 300);
    SetWindowPos(w, HWND_TOPMOST, 300, 300, 120, 90, SWP_SHOWWINDOW);
    UpdateWindow(w);
    Pumpen();
    Zeigen(w);
    auto punkt = [](POINT p) {
        HDC dc = GetDC(nullptr);
        const COLORREF c = GetPixel(dc, p.x, p.y);
        ReleaseDC(nullptr, dc);
        return c;
    };
    // A point on each edge of the window, one pixel inside.
    const POINT rand[] = {{301, 345}, {418, 345}, {360, 301}, {360, 388}};
    auto alle = [&](COLORREF farbe) {
        for (const POINT& p : rand)
            if (punkt(p) != farbe) return false;
        return true;
    };
    ASSERT_TRUE(PumpenBis([&] { return alle(RGB(0, 0, 255)); }, 2000));  // the test window's own colour

    HWND knopf = tools_.Control(L"butnRahmen");
    SendMessageW(knopf, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_TRUE(PumpenBis([&] { return alle(RGB(255, 0, 0)); }, 2000));
    SendMessageW(knopf, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(PumpenBis([&] { return alle(RGB(0, 0, 255)); }, 2000));
}

TEST_F(ToolsImProzess, TheEraserCoversTheRectangleForAMomentFromAnyThread) {
    std::thread([] { BereichNeuZeichnen(RECT{10, 20, 110, 70}); }).join();
    Pumpen();
    const RECT r = AussenRechteck(eraser_.Handle());
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 20);
    EXPECT_EQ(r.right, 110);
    EXPECT_EQ(r.bottom, 70);
    EXPECT_FALSE(IsWindowVisible(eraser_.Handle()));
    const LONG_PTR ex = GetWindowLongPtrW(eraser_.Handle(), GWL_EXSTYLE);
    EXPECT_TRUE((ex & WS_EX_LAYERED) && (ex & WS_EX_TOPMOST) && (ex & WS_EX_TOOLWINDOW));
}

TEST_F(ToolsImProzess, TheDetailsButtonWritesInBoldTahomaAlsoInAnInspectorMadeAfterAnotherWent) {
    // The font the button holds; an empty face where it holds none or one that was deleted.
    auto schrift = [](const TformToolsTavolex& t) {
        LOGFONTW lf{};
        const auto f = reinterpret_cast<HFONT>(SendMessageW(t.Control(L"butnDetails"), WM_GETFONT, 0, 0));
        if (!f || GetObjectW(f, sizeof lf, &lf) != sizeof lf) return LOGFONTW{};
        return lf;
    };
    auto fettesTahoma8 = [](const LOGFONTW& lf) {
        EXPECT_STREQ(lf.lfFaceName, L"Tahoma");
        EXPECT_EQ(lf.lfHeight, -11);
        EXPECT_EQ(lf.lfWeight, FW_BOLD);
    };
    fettesTahoma8(schrift(tools_));
    {
        TformToolsTavolex weiterer;
        ASSERT_TRUE(weiterer.Create());
        fettesTahoma8(schrift(weiterer));
    }
    fettesTahoma8(schrift(tools_));
    TformToolsTavolex spaeter;
    ASSERT_TRUE(spaeter.Create());
    fettesTahoma8(schrift(spaeter));
}

TEST_F(ToolsImProzess, SearchEndsByTheirEntries) {
    tools_.butnFensterSuchenMouseDown(false);
    EXPECT_TRUE(ToolsSucheAktiv());
    ToolsStrgGedrueckt();
    EXPECT_TRUE(ToolsSucheAktiv());
    ToolsMaustasteLosgelassen();
    EXPECT_FALSE(ToolsSucheAktiv());
    tools_.butnFensterSuchenMouseDown(true);
    ToolsMaustasteLosgelassen();
    EXPECT_TRUE(ToolsSucheAktiv());
    // The tick shows the window under the cursor meanwhile.
    HWND w = Neu(WS_POPUP | WS_VISIBLE, nullptr, 300, 300);
    SetWindowPos(w, HWND_TOPMOST, 300, 300, 100, 100, SWP_SHOWWINDOW);
    SetCursorPos(350, 350);
    EXPECT_TRUE(PumpenBis([&] { return ToolsAktuellesFenster() == w; }, 2000));
    ToolsStrgGedrueckt();
    EXPECT_FALSE(ToolsSucheAktiv());
}

TEST(StyleEditorFenster, LabelClicksColourAndOkReturnsTheBits) {
    TformWindowStyleTavolex editor;
    ASSERT_TRUE(editor.Create());
    editor.Modell.StyleVorgabe = 0x50010044u;  // a multi-line edit's own bits
    editor.Modell.ExStyleVorgabe = 0;
    editor.butnZuruecksetzenClick();
    // A release on the label runs its click.
    HWND visible = editor.Control(L"lablVISIBLE");
    ASSERT_NE(visible, nullptr);
    SendMessageW(visible, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    EXPECT_EQ(editor.Modell.Farbe(StyleLabelIndex(L"VISIBLE")), LabelFarbe::Rot);
    editor.butnOkClick();
    EXPECT_EQ(editor.Modell.StyleErgebnis, 0x40010044u);
}

TEST(StyleEditorFenster, ResetButtonShowsItsTextInBlue) {
    TformWindowStyleTavolex editor;
    ASSERT_TRUE(editor.Create());
    editor.Show();
    SetWindowPos(editor.Handle(), HWND_TOPMOST, 10, 10, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    UpdateWindow(editor.Handle());
    PumpenBis([] { return false; }, 300);
    std::size_t blau = 0;
    for (COLORREF c : BildschirmPunkte(editor.Control(L"butnZuruecksetzen")))
        if (GetBValue(c) > 160 && GetRValue(c) < 100 && GetGValue(c) < 100) ++blau;
    EXPECT_GT(blau, 20u);
    // Its caption in the forms' Tahoma whose character cell is 13 pixels high (8 points; where the system
    // puts another face in its place the cell may come out a pixel smaller), and the blue text on screen
    // within that height.
    HWND zuruecksetzen = editor.Control(L"butnZuruecksetzen");
    HDC dc = GetDC(zuruecksetzen);
    HFONT alt =
        static_cast<HFONT>(SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(zuruecksetzen, WM_GETFONT, 0, 0))));
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    SelectObject(dc, alt);
    ReleaseDC(zuruecksetzen, dc);
    LOGFONTW lf{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(zuruecksetzen, WM_GETFONT, 0, 0)), sizeof lf, &lf);
    EXPECT_STREQ(lf.lfFaceName, L"Tahoma");
    EXPECT_EQ(lf.lfHeight, -11);
    EXPECT_GE(tm.tmHeight, 12);
    EXPECT_LE(tm.tmHeight, 13);
    RECT k{};
    GetClientRect(zuruecksetzen, &k);
    int oben = k.bottom, unten = -1;
    const std::vector<COLORREF> punkte = BildschirmPunkte(zuruecksetzen);
    for (int y = 0; y < k.bottom; ++y)
        for (int x = 0; x < k.right; ++x) {
            const COLORREF c = punkte[static_cast<std::size_t>(y * k.right + x)];
            if (GetBValue(c) > 160 && GetRValue(c) < 100 && GetGValue(c) < 100) {
                oben = std::min(oben, y);
                unten = std::max(unten, y);
            }
        }
    EXPECT_GE(unten - oben + 1, 7);
    EXPECT_LE(unten - oben + 1, 13);
    // The Ok button beside it writes in the ordinary colour.
    std::size_t blauOk = 0;
    for (COLORREF c : BildschirmPunkte(editor.Control(L"butnOk")))
        if (GetBValue(c) > 160 && GetRValue(c) < 100 && GetGValue(c) < 100) ++blauOk;
    EXPECT_EQ(blauOk, 0u);
}

class SenderImProzess : public ToolsImProzess {
protected:
    void SetUp() override {
        ToolsImProzess::SetUp();
        ASSERT_TRUE(sender_.Create());
    }
    std::wstring SendenUndWarten(int ms = 3000) {
        sender_.butnSendenClick();
        EXPECT_FALSE(IsWindowEnabled(sender_.Control(L"butnSenden")));
        PumpenBis([&] { return !sender_.Sendet(); }, ms);
        return sender_.Text(L"editErgebnis");
    }
    void Nachricht(const wchar_t* text) {
        sender_.SetText(L"cmbxNachricht", text);
        sender_.cmbxNachrichtChange();
    }
    TformToolsNachricht sender_;
};

TEST_F(SenderImProzess, CopyDataAndRegisteredMessagesArrive) {
    HWND w = Neu();
    ToolsAktuellesFensterSetzen(w);
    Nachricht(L"WM_COPYDATA");
    EXPECT_EQ(sender_.Text(L"lablParameter1"), L"ID (Integer)");
    sender_.SetText(L"editParameter1", L"7");
    sender_.SetText(L"editParameter2", L"abc");
    EXPECT_EQ(SendenUndWarten(), L"77");
    EXPECT_EQ(gEmpfang.dwData, 7u);
    EXPECT_EQ(gEmpfang.cbData, 8u);
    EXPECT_EQ(gEmpfang.text, L"abc");

    gTxTest = RegisterWindowMessageW(L"TxTest");
    Nachricht(L"TxTest");
    sender_.SetChecked(L"chbxLowHigh1", true);
    sender_.chbxLowHigh1Click();
    sender_.SetText(L"editParameter1_Low", L"65535");
    sender_.SetText(L"editParameter1_High", L"1");
    sender_.SetText(L"editParameter2", L"0");
    EXPECT_EQ(SendenUndWarten(), L"4294967295");
    EXPECT_EQ(gEmpfang.nachricht, gTxTest);
    EXPECT_EQ(gEmpfang.wParam, 0x0001FFFFu);
}

TEST_F(SenderImProzess, PointerMessagesToOurOwnControlsAreRefused) {
    HWND w = Neu();
    HWND tabs = CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 100, 30, w, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    ToolsAktuellesFensterSetzen(tabs);
    Nachricht(L"4924");
    sender_.SetText(L"editParameter1", L"0");
    sender_.SetText(L"editParameter2", L"4660");
    boxen_.clear();
    EXPECT_EQ(SendenUndWarten(), L"");
    EXPECT_EQ(boxen_.size(), 1u);
    EXPECT_TRUE(IsWindowEnabled(sender_.Control(L"butnSenden")));
}

TEST_F(SenderImProzess, AHungWindowHoldsOnlyTheSendingThread) {
    // A window on a thread that stops answering.
    std::atomic<HWND> haengt{nullptr};
    HANDLE los = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread t([&] {
        haengt = TestFenster(WS_OVERLAPPEDWINDOW);
        WaitForSingleObject(los, 10000);
        DestroyWindow(haengt.load());
    });
    while (!haengt.load()) Sleep(1);
    ToolsAktuellesFensterSetzen(haengt.load());
    Nachricht(L"WM_KEYDOWN");
    sender_.SetText(L"editParameter1", L"65");
    sender_.SetText(L"editParameter2", L"0");
    SendMessageW(sender_.Control(L"cmbxSendeOption"), CB_SETCURSEL, 2, 0);
    sender_.cmbxSendeOptionSelect();
    EXPECT_TRUE(Sichtbar(sender_.Control(L"panlTimeOut")));
    sender_.SetText(L"editTimeOut", L"300");
    const auto start = common::MillisekundenZaehler();
    EXPECT_EQ(SendenUndWarten(), L"0");
    const auto dauer = common::MillisekundenZaehler() - start;
    EXPECT_GE(dauer, 250 + 300 - 50);
    EXPECT_LT(dauer, 2000);

    // "Send" waits on its thread: the main thread goes on, "Senden" stays disabled.
    SendMessageW(sender_.Control(L"cmbxSendeOption"), CB_SETCURSEL, 0, 0);
    sender_.butnSendenClick();
    EXPECT_FALSE(PumpenBis([&] { return !sender_.Sendet(); }, 600));
    EXPECT_FALSE(IsWindowEnabled(sender_.Control(L"butnSenden")));
    SetEvent(los);
    t.join();
    EXPECT_TRUE(PumpenBis([&] { return !sender_.Sendet(); }, 3000));
    CloseHandle(los);
}

}  // namespace

}  // namespace tx::shell
