// The context help inside the test process: topics from the list and from the control under a point,
// redirects, authoring mode's saving rules and the page format's round trip through the control.
#include <windows.h>
#include <richedit.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "common/md5.h"
#include "editor/win32/formeditor_win.h"
#include "interpreter/kern/prg.h"
#include "panels/rahmen/win32/panel_frame_win.h"
#include "shell/basis/einstellungen.h"
#include "shell/basis/fenstersatz_win.h"
#include "shell/basis/gedrueckte_tasten.h"
#include "shell/eingabe/mausereignis_win.h"
#include "shell/fenster/formeinstellungen_win.h"
#include "shell/hilfe/formkontexthilfe_win.h"
#include "shell/hilfe/hilfeseite_win.h"
#include "shell/hilfe/kontexthilfe.h"
#include "shell/start/programmfenster_win.h"
#include "support/datei_leser_win.h"
#include "support/gezeigte_pixel_win.h"
#include "support/prozess_win.h"
#include "support/testbin.h"
#include "ui/message_box_win.h"
#include "hilfen_win.h"

namespace tx::shell {

using namespace tx::interpreter;
namespace {

namespace fs = std::filesystem;

void PumpenMitFilter() { test::Pumpen(ui::FilterMessage); }

std::string BytesLesen(const std::wstring& pfad) {
    std::ifstream f(fs::path(pfad), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

void Schreiben(const std::wstring& pfad, const std::string& bytes) {
    std::ofstream f(fs::path(pfad), std::ios::binary | std::ios::trunc);
    f << bytes;
}

std::string Ascii(const std::wstring& text) { return std::string(text.begin(), text.end()); }

class KontextHilfe : public ::testing::Test {
protected:
    void SetUp() override {
        ordner_ = test::TempDir(L"kontexthilfe");
        TPrg& prg = Prg();
        altOrdner_ = prg.Dirs.Kontext;
        prg.Dirs.Kontext = ordner_ + L"\\Hilfe\\Kontext\\";
        fs::create_directories(fs::path(prg.Dirs.Kontext));
        prg.Hilfe = {};
        prg.Protokoll.Aktiv = true;
        prg.Protokoll.DirektSchreiben = false;
        prg.Protokoll.Speicher.clear();
        ProgrammEinstellungen().HilfeBearbeiten = false;
        fenster_ = KontextHilfeFenster();
        ASSERT_NE(fenster_, nullptr);
        ASSERT_NE(fenster_->Editor(), nullptr);
        ui::SetPlatformMessageBox([this](HWND, const std::wstring& text, const std::wstring&, UINT) {
            boxen_.push_back(text);
            return antwort_;
        });
        // Out of the way of the settings window, which shows itself at the bottom-right corner.
        fenster_->MoveTo(0, 0);
    }
    void TearDown() override {
        ui::SetPlatformMessageBox({});
        if (fenster_) {
            SendMessageW(fenster_->Editor(), EM_SETMODIFY, FALSE, 0);
            SendMessageW(fenster_->Editor(), EM_SETREADONLY, TRUE, 0);
            fenster_->BearbeitenSetzen(false);
            fenster_->Hide();
        }
        Prg().Hilfe = {};
        Prg().Protokoll.Aktiv = false;
        Prg().Dirs.Kontext = altOrdner_;
        for (auto& e : fs::recursive_directory_iterator(fs::path(ordner_)))
            SetFileAttributesW(e.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        std::error_code ec;
        fs::remove_all(fs::path(ordner_), ec);
    }
    std::wstring Datei(const std::wstring& seite) { return SeitenDatei(Prg().Dirs.Kontext, seite); }
    std::wstring SeiteVon(const std::wstring& thema) { return common::MD5TextPruefsumme(thema); }
    // A page with one paragraph of known text.
    void Seite(const std::wstring& thema, const std::string& text) {
        Schreiben(Datei(SeiteVon(thema)), "{\\rtf1\\ansi{\\fonttbl{\\f0 Tahoma;}}\\f0\\fs16 " + text + "}");
    }
    std::wstring Angezeigt() { return MemoText(fenster_->Editor()); }
    size_t DateienImOrdner() {
        size_t n = 0;
        for (auto& e : fs::recursive_directory_iterator(fs::path(ordner_))) n += e.is_regular_file();
        return n;
    }
    void Waehlen(int eintrag) {
        SendMessageW(fenster_->Control(L"cmbxHilfe"), CB_SETCURSEL, eintrag, 0);
        fenster_->cmbxHilfeSelect();
    }

    std::wstring ordner_, altOrdner_;
    TformKontextHilfeTavolex* fenster_ = nullptr;
    std::vector<std::wstring> boxen_;
    int antwort_ = IDCANCEL;
};

TEST_F(KontextHilfe, ListTopicsRedirectsAndTheMainPage) {
    Seite(L"Main", "Hauptseite");
    Seite(L"Aufnahme", "Seite Aufnahme");
    Seite(L"Wiedergabe", "Seite Wiedergabe");
    Schreiben(Datei(SeiteVon(L"Variablen")), "Link=" + Ascii(SeiteVon(L"Wiedergabe")) + "\r\n");
    ASSERT_TRUE(fenster_->HauptseiteZeigen());
    EXPECT_TRUE(IsWindowVisible(fenster_->Handle()));
    EXPECT_TRUE(GetWindowLongW(fenster_->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(Angezeigt(), L"Hauptseite");

    Waehlen(2);
    EXPECT_EQ(Prg().Hilfe.Thema, L"Aufnahme");
    EXPECT_EQ(Angezeigt(), L"Seite Aufnahme");
    EXPECT_EQ(fenster_->Text(L"editID"), L"Aufnahme");
    EXPECT_EQ(fenster_->Text(L"editMD5"), SeiteVon(L"Aufnahme"));

    Waehlen(4);
    EXPECT_EQ(Angezeigt(), L"Seite Wiedergabe");
    EXPECT_EQ(fenster_->Text(L"editLink"), SeiteVon(L"Wiedergabe"));
    EXPECT_EQ(Prg().Hilfe.Verweis, SeiteVon(L"Wiedergabe"));

    Waehlen(1);  // a topic without a page shows an empty one
    EXPECT_EQ(Angezeigt(), L"");
    EXPECT_EQ(fenster_->Text(L"editLink"), L"");

    // Main as a redirect: the first item and the button show the same page, the button also when Main
    // is the current topic.
    Schreiben(Datei(SeiteVon(L"Main")), "Link=" + Ascii(SeiteVon(L"Aufnahme")) + "\r\n");
    Waehlen(0);
    EXPECT_EQ(Angezeigt(), L"Seite Aufnahme");
    SetWindowTextW(fenster_->Editor(), L"");
    ASSERT_TRUE(fenster_->HauptseiteZeigen());
    EXPECT_EQ(Angezeigt(), L"Seite Aufnahme");
    EXPECT_EQ(fenster_->Text(L"editLink"), SeiteVon(L"Aufnahme"));

    // A redirect that names a path is no redirect: nothing outside the help folder is read.
    Schreiben(ordner_ + L"\\Hilfe\\geheim.rtf", "{\\rtf1 geheim}");
    Schreiben(Datei(SeiteVon(L"Editor")), "Link=..\\geheim\r\n");
    Waehlen(5);
    EXPECT_EQ(fenster_->Text(L"editLink"), L"");
    EXPECT_EQ(Angezeigt().find(L"geheim"), std::wstring::npos);
}

TEST_F(KontextHilfe, KeysOfControlsUnderThePoint) {
    ui::Form* einstellungen = FensterDesSatzes(L"TformEinstellungenTavolex");
    ASSERT_NE(einstellungen, nullptr);
    einstellungen->MoveTo(0, 0);
    einstellungen->Show();
    ASSERT_TRUE(fenster_->HauptseiteZeigen());
    const std::wstring debugKey = L"formEinstellungenTavolex.pgctEinstellungen.tabsDebugging.chbxDebugModus";
    Seite(debugKey, "Debugmodus");
    Seite(L"Main", "Hauptseite");

    einstellungen->SelectPage(L"pgctEinstellungen", 3);
    PumpenMitFilter();
    fenster_->KontextHilfeAnMaus(Mitte(einstellungen->Control(L"chbxDebugModus")));
    EXPECT_EQ(Prg().Hilfe.Thema, debugKey);
    EXPECT_EQ(Angezeigt(), L"Debugmodus");

    // Over a label the key ends with the label's name, also while it is disabled.
    einstellungen->SelectPage(L"pgctEinstellungen", 1);
    EnableWindow(einstellungen->Control(L"lablEditor_Oeffnen"), FALSE);
    PumpenMitFilter();
    fenster_->KontextHilfeAnMaus(Mitte(einstellungen->Control(L"lablEditor_Oeffnen")));
    EXPECT_EQ(Prg().Hilfe.Thema, L"formEinstellungenTavolex.pgctEinstellungen.tabsEditor.lablEditor_Oeffnen");
    EnableWindow(einstellungen->Control(L"lablEditor_Oeffnen"), TRUE);

    // Over the context help itself and over another program the page stays.
    const std::wstring vorher = Prg().Hilfe.Thema;
    fenster_->KontextHilfeAnMaus(Mitte(fenster_->Editor()));
    EXPECT_EQ(Prg().Hilfe.Thema, vorher);
    test::Prozess notepad(L"notepad.exe");
    ASSERT_TRUE(notepad.ok);
    HWND fremd = test::WarteAufFenster(L"Notepad", nullptr, 10000);
    ASSERT_NE(fremd, nullptr);
    SetWindowPos(fremd, HWND_TOPMOST, 0, 0, 300, 200, SWP_NOACTIVATE);
    ASSERT_TRUE(test::WarteBis(3000, [&] {
        return WindowFromPoint(POINT{150, 100}) != nullptr &&
               GetAncestor(WindowFromPoint(POINT{150, 100}), GA_ROOT) == fremd;
    }));
    fenster_->KontextHilfeAnMaus(POINT{150, 100});
    EXPECT_EQ(Prg().Hilfe.Thema, vorher);
    einstellungen->Hide();
}

// Ctrl + mouse move, as the input hook reports it, switches the page only while the window shows.
TEST_F(KontextHilfe, CtrlAndMouseMoveActOnlyWhileTheWindowShows) {
    ui::Form* einstellungen = FensterDesSatzes(L"TformEinstellungenTavolex");
    ASSERT_NE(einstellungen, nullptr);
    einstellungen->MoveTo(0, 0);
    einstellungen->Show();
    einstellungen->SelectPage(L"pgctEinstellungen", 3);
    fenster_->MoveTo(700, 0);
    const std::wstring debugKey = L"formEinstellungenTavolex.pgctEinstellungen.tabsDebugging.chbxDebugModus";
    Seite(debugKey, "Debugmodus");
    PumpenMitFilter();
    const POINT punkt = Mitte(einstellungen->Control(L"chbxDebugModus"));
    const std::wstring vorher = Angezeigt();
    TasteMerken(162, true);
    for (const bool sichtbar : {false, true}) {
        SCOPED_TRACE(sichtbar ? "shown" : "hidden");
        if (sichtbar) fenster_->Show();
        PumpenMitFilter();
        ASSERT_EQ(IsWindowVisible(fenster_->Handle()) != FALSE, sichtbar);
        MausBewegungBehandeln(ssCtrl, punkt.x, punkt.y);
        EXPECT_EQ(Prg().Hilfe.Thema, sichtbar ? debugKey : L"");
        EXPECT_EQ(Angezeigt(), sichtbar ? L"Debugmodus" : vorher);
    }
    TasteMerken(162, false);
    einstellungen->Hide();
}

// Ctrl + mouse over a web panel of the program's editor window: the editor tells the help which command
// the panel under the mouse was made for, so web commands that share a panel class have pages of their
// own; "Web_Größe" keeps the page of its panel.
TEST_F(KontextHilfe, AWebPanelOfTheEditorNamesItsCommandInTheTopic) {
    auto* editor = dynamic_cast<editor::TformEditorTavolex*>(FensterDesSatzes(L"TformEditorTavolex"));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->BefehlsDetailsAnzeigen);
    editor->MoveTo(0, 0);
    editor->Show();
    ASSERT_TRUE(fenster_->HauptseiteZeigen());
    // Beside the editor, not over its details.
    RECT r{};
    GetWindowRect(editor->Handle(), &r);
    fenster_->MoveTo(r.right + 10, 0);
    struct Fall {
        const wchar_t* befehl;
        const wchar_t* feld;  // a box of its panel
        bool angehaengt;      // the command ends the topic
    };
    const Fall faelle[] = {
        {L"Web_Zur\u00FCck", L"cmbxParam_1", true},          {L"Web_Stopp", L"cmbxParam_1", true},
        {L"Web_Gr\u00F6\u00DFe", L"cmbxParam_1", false},     {L"Web_Suchen_Dialog", L"cmbxParam_1", true},
        {L"Web_Element_Abfragen", L"cmbxNameFenster", true},
    };
    struct StrgGehalten {
        StrgGehalten() { TasteMerken(162, true); }
        ~StrgGehalten() { TasteMerken(162, false); }
    } strg;
    std::vector<std::wstring> themen;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(Ascii(f.befehl));
        editor->BefehlsDetailsAnzeigen(f.befehl);
        PumpenMitFilter();
        panels::PanelFrame* panel = editor->BefehlsDetailsBereich().AktuellesPanel();
        ASSERT_NE(panel, nullptr);
        HWND feld = panel->Control(f.feld);
        ASSERT_NE(feld, nullptr);
        ASSERT_TRUE(IsWindowVisible(feld));
        const POINT p = Mitte(feld);
        ASSERT_TRUE(
            test::PumpenBis([&] { return GetAncestor(WindowFromPoint(p), GA_ROOT) == editor->Handle(); }, 30000));
        MausBewegungBehandeln(ssCtrl, p.x, p.y);
        const std::wstring& thema = Prg().Hilfe.Thema;
        EXPECT_NE(thema.find(L"frameWeb_"), std::wstring::npos) << Ascii(thema);
        EXPECT_EQ(thema.ends_with(L"." + std::wstring(f.befehl)), f.angehaengt) << Ascii(thema);
        EXPECT_EQ(fenster_->Text(L"editID"), thema);
        themen.push_back(thema);
    }
    // Two commands of one panel class, two topics; the panel without its command is the third.
    EXPECT_NE(themen[0], themen[1]);
    EXPECT_EQ(themen[0], themen[2] + L".Web_Zur\u00FCck");
    editor->Hide();
}

TEST_F(KontextHilfe, AuthoringSavesOnlyChangedPagesAndOnlyInsideTheHelpFolder) {
    ui::Form* einstellungen = FensterDesSatzes(L"TformEinstellungenTavolex");
    ASSERT_NE(einstellungen, nullptr);
    einstellungen->MoveTo(0, 0);
    einstellungen->Show();
    einstellungen->SelectPage(L"pgctEinstellungen", 0);
    PumpenMitFilter();
    ProgrammEinstellungen().HilfeBearbeiten = true;
    ASSERT_TRUE(fenster_->HauptseiteZeigen());
    ASSERT_TRUE(fenster_->Bearbeiten());
    EXPECT_TRUE(IsWindowVisible(fenster_->Control(L"panlBearbeiten")));
    fenster_->itemSperrenClick();
    ASSERT_FALSE(fenster_->Gesperrt());
    const size_t anfang = DateienImOrdner();

    // Passing topics without typing writes nothing.
    const POINT a = Mitte(einstellungen->Control(L"chbxHinweiseAufnahme"));
    const POINT b = Mitte(einstellungen->Control(L"chbxHinweiseWiedergabe"));
    for (int i = 0; i < 20; ++i) fenster_->KontextHilfeAnMaus(i % 2 ? a : b);
    EXPECT_EQ(Prg().Hilfe.Thema, L"formEinstellungenTavolex.pgctEinstellungen.tabsAllgemein.chbxHinweiseAufnahme");
    EXPECT_EQ(DateienImOrdner(), anfang);

    // A link that names a path writes nothing and says so.
    fenster_->SetText(L"editLink", L"..\\..\\x");
    antwort_ = IDOK;
    // Strg+S as the message loop sees it: the window's shortcut takes it before the control.
    BYTE tasten[256] = {};
    GetKeyboardState(tasten);
    tasten[VK_CONTROL] = 0x80;
    SetKeyboardState(tasten);
    MSG strgS{fenster_->Editor(), WM_KEYDOWN, 'S', 0};
    EXPECT_TRUE(ui::FilterMessage(strgS));
    tasten[VK_CONTROL] = 0;
    SetKeyboardState(tasten);
    ASSERT_EQ(boxen_.size(), 1u) << "Strg+S reaches the window's shortcut";
    EXPECT_NE(boxen_[0].find(L"..\\..\\x"), std::wstring::npos);
    EXPECT_EQ(DateienImOrdner(), anfang);
    EXPECT_FALSE(fs::exists(fs::path(ordner_ + L"\\x.rtf")));
    EXPECT_NE(Prg().Protokoll.Speicher.find(L"..\\..\\x"), std::wstring::npos);

    // A valid link writes the redirect alone and shows the linked page.
    Schreiben(Datei(L"gemeinsam"), "{\\rtf1 Gemeinsame Seite}");
    const std::wstring thema = Prg().Hilfe.Thema;
    fenster_->SetText(L"editLink", L"gemeinsam");
    fenster_->itemSpeichernClick();
    EXPECT_EQ(BytesLesen(Datei(SeiteVon(thema))), "Link=gemeinsam\r\n");
    EXPECT_EQ(Angezeigt(), L"Gemeinsame Seite");

    // A changed page whose file cannot be written stays shown when the mouse moves on.
    const std::wstring schreibgeschuetzt =
        L"formEinstellungenTavolex.pgctEinstellungen.tabsAllgemein.chbxHinweiseWiedergabe";
    Seite(schreibgeschuetzt, "alt");
    fenster_->KontextHilfeAnMaus(b);
    ASSERT_EQ(Prg().Hilfe.Thema, schreibgeschuetzt);
    SetFileAttributesW(Datei(SeiteVon(schreibgeschuetzt)).c_str(), FILE_ATTRIBUTE_READONLY);
    SendMessageW(fenster_->Editor(), EM_SETSEL, 0, -1);
    SendMessageW(fenster_->Editor(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"neu"));
    const size_t boxenVorher = boxen_.size();
    fenster_->KontextHilfeAnMaus(a);
    EXPECT_EQ(Prg().Hilfe.Thema, schreibgeschuetzt);
    EXPECT_EQ(Angezeigt(), L"neu");
    EXPECT_TRUE(SendMessageW(fenster_->Editor(), EM_GETMODIFY, 0, 0));
    EXPECT_EQ(boxen_.size(), boxenVorher) << "no box on the mouse path";
    EXPECT_NE(Prg().Protokoll.Speicher.find(L"nicht gespeichert"), std::wstring::npos);
    EXPECT_EQ(BytesLesen(Datei(SeiteVon(schreibgeschuetzt))).find("neu"), std::string::npos);
    einstellungen->Hide();
}

TEST_F(KontextHilfe, BusyHelpIgnoresTheMouse) {
    ui::Form* einstellungen = FensterDesSatzes(L"TformEinstellungenTavolex");
    einstellungen->MoveTo(0, 0);
    einstellungen->Show();
    einstellungen->SelectPage(L"pgctEinstellungen", 0);
    ASSERT_TRUE(fenster_->HauptseiteZeigen());
    fenster_->BearbeitenSetzen(true);
    fenster_->itemSperrenClick();
    SendMessageW(fenster_->Editor(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"x"));
    // While the question about the background colour is open, Ctrl+mouse switches nothing.
    std::wstring themaWaehrend;
    ui::SetPlatformMessageBox([&](HWND, const std::wstring&, const std::wstring&, UINT) {
        fenster_->KontextHilfeAnMaus(Mitte(einstellungen->Control(L"chbxHinweiseAufnahme")));
        themaWaehrend = Prg().Hilfe.Thema;
        return IDCANCEL;
    });
    fenster_->itemHintergrundfarbeClick();
    EXPECT_EQ(themaWaehrend, L"Main");
    EXPECT_EQ(Angezeigt(), L"x");
    einstellungen->Hide();
}

// The colour the page shows 3 pixels left of its right edge, in the middle of the row of character `cp`.
COLORREF AmRechtenRand(HWND e, LONG cp) {
    UpdateWindow(e);
    PumpenMitFilter();
    POINTL p{};
    SendMessageW(e, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&p), cp);
    RECT r{};
    GetClientRect(e, &r);
    const std::vector<uint32_t> pixel = test::GezeigtePixel(e, false);
    const LONG y = std::clamp<LONG>(p.y + 4, 0, r.bottom - 1);
    if (pixel.empty()) return CLR_INVALID;
    const uint32_t bgr =
        pixel[static_cast<size_t>(y) * static_cast<size_t>(r.right) + static_cast<size_t>(r.right - 3)];
    return RGB((bgr >> 16) & 0xFF, (bgr >> 8) & 0xFF, bgr & 0xFF);
}

TEST_F(KontextHilfe, FormatsSurviveSavingAndLoading) {
    ASSERT_TRUE(fenster_->HauptseiteZeigen());
    fenster_->BearbeitenSetzen(true);
    fenster_->itemSperrenClick();
    HWND e = fenster_->Editor();
    // Paragraphs: "fett kursiv unter", "schrift farbe grund", "rechts", "mitte", "block", "einzug",
    // "zeile", "ende", "schluss" (the final paragraph, whose mark has a format of its own).
    SetWindowTextW(e, L"fett kursiv unter\rschrift farbe grund\rrechts\rmitte\rblock\reinzug\rzeile\rende\rschluss");
    auto sel = [&](LONG a, LONG b) { SendMessageW(e, EM_SETSEL, a, b); };
    sel(0, 4);
    fenster_->itemFettClick();
    sel(5, 11);
    fenster_->itemKursivClick();
    sel(12, 17);
    fenster_->itemUnterstrichenClick();
    sel(18, 25);
    TformKontextHilfeTavolex::Schrift arial{L"Arial", 14};
    fenster_->rveHilfeStyleConversion(5, 0, &arial);
    sel(26, 31);
    fenster_->rveHilfeStyleConversion(7, RGB(0, 0, 255));
    sel(32, 37);
    fenster_->rveHilfeStyleConversion(8, RGB(255, 255, 0));
    // Through the editing menu, as a user picks its entries.
    ui::PopupMenu& menue = fenster_->Menue();
    sel(38, 38);
    EXPECT_TRUE(menue.Click(L"itemRechts"));
    sel(45, 45);
    EXPECT_TRUE(menue.Click(L"itemMitte"));
    sel(51, 51);
    EXPECT_TRUE(menue.Click(L"itemBlock"));
    sel(57, 57);
    EXPECT_TRUE(menue.Click(L"itemVergroessern"));
    EXPECT_TRUE(menue.Click(L"itemVergroessern"));
    sel(64, 66);
    ui::SetPlatformMessageBox([](HWND, const std::wstring&, const std::wstring&, UINT) { return IDYES; });
    fenster_->rveHilfeParaStyleConversion(4, RGB(0, 255, 0));  // "Zeilenfarbe" with the colour chosen
    sel(77, 77);
    fenster_->rveHilfeParaStyleConversion(4, RGB(255, 0, 255));  // and of the final paragraph
    sel(70, 70);
    EXPECT_TRUE(menue.Click(L"itemLinieRot"));
    // "Zeilenfarbe" fills the rows to the page's right edge, "Hintergrundfarbe" only the text.
    EXPECT_EQ(AmRechtenRand(e, 64), RGB(0, 255, 0));
    EXPECT_EQ(AmRechtenRand(e, 32), GetSysColor(COLOR_WINDOW));

    const std::wstring text = EditorText(e);
    const std::wstring datei = Datei(L"rundreise");
    std::wstring grund;
    ASSERT_TRUE(SeiteSpeichern(e, datei, grund)) << grund;
    const std::string rtf = BytesLesen(datei);
    EXPECT_NE(rtf.find("\\qj"), std::string::npos);
    EXPECT_NE(rtf.find("\\li600"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\brdrb\\brdrs\\brdrw30\\brdrcf"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\red255\\green0\\blue0"), std::string::npos) << rtf;

    SetWindowTextW(e, L"");
    ASSERT_TRUE(SeiteLaden(e, datei));
    EXPECT_EQ(EditorText(e), text);
    auto zeichen = [&](LONG a, LONG b) {
        sel(a, b);
        CHARFORMAT2W cf{};
        cf.cbSize = sizeof(cf);
        SendMessageW(e, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf));
        return cf;
    };
    auto absatz = [&](LONG a) {
        sel(a, a);
        PARAFORMAT2 pf{};
        pf.cbSize = sizeof(pf);
        SendMessageW(e, EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&pf));
        return pf;
    };
    EXPECT_TRUE(zeichen(0, 4).dwEffects & CFE_BOLD);
    EXPECT_FALSE(zeichen(5, 11).dwEffects & CFE_BOLD);
    EXPECT_TRUE(zeichen(5, 11).dwEffects & CFE_ITALIC);
    EXPECT_TRUE(zeichen(12, 17).dwEffects & CFE_UNDERLINE);
    EXPECT_EQ(std::wstring(zeichen(18, 25).szFaceName), L"Arial");
    EXPECT_EQ(zeichen(18, 25).yHeight, 14 * 20);
    EXPECT_EQ(zeichen(26, 31).crTextColor & 0xFFFFFF, RGB(0, 0, 255));
    EXPECT_FALSE(zeichen(26, 31).dwEffects & CFE_AUTOCOLOR);
    EXPECT_EQ(zeichen(32, 37).crBackColor & 0xFFFFFF, RGB(255, 255, 0));
    EXPECT_FALSE(zeichen(32, 37).dwEffects & CFE_AUTOBACKCOLOR);
    EXPECT_EQ(absatz(0).wAlignment, PFA_LEFT);
    EXPECT_EQ(absatz(38).wAlignment, PFA_RIGHT);
    EXPECT_EQ(absatz(45).wAlignment, PFA_CENTER);
    // Wine's reader drops justification ("\\qj" is in the file, checked above): it reads back as left.
    EXPECT_TRUE(absatz(51).wAlignment == PFA_JUSTIFY || absatz(51).wAlignment == PFA_LEFT);
    EXPECT_EQ(absatz(57).dxStartIndent, 600);
    EXPECT_EQ(zeichen(64, 69).crBackColor & 0xFFFFFF, RGB(0, 255, 0)) << "the whole paragraph's text";
    EXPECT_FALSE(zeichen(64, 69).dwEffects & CFE_AUTOBACKCOLOR);
    EXPECT_EQ(zeichen(69, 70).crBackColor & 0xFFFFFF, RGB(0, 255, 0)) << "and its mark";
    EXPECT_NE(rtf.find("\\cbpat"), std::string::npos) << "the paragraph's background for other readers";
    const LONG ende = static_cast<LONG>(EditorText(e).size());
    EXPECT_EQ(zeichen(ende, ende + 1).crBackColor & 0xFFFFFF, RGB(255, 0, 255)) << "the final mark's";
    EXPECT_EQ(AmRechtenRand(e, 64), RGB(0, 255, 0));
    EXPECT_EQ(AmRechtenRand(e, ende - 1), RGB(255, 0, 255));
    EXPECT_EQ(AmRechtenRand(e, 32), GetSysColor(COLOR_WINDOW));
    // The line: an empty paragraph with a bottom border whose colour rides on its mark.
    EXPECT_EQ(text.substr(69, 6), L"\r\rende") << "ende moved below the line";
    const PARAFORMAT2 linie = absatz(70);
    EXPECT_TRUE(linie.wBorders & 8);
    EXPECT_EQ(linie.wBorderWidth, 30);
    EXPECT_EQ(zeichen(70, 71).crTextColor & 0xFFFFFF, RGB(255, 0, 0));
    EXPECT_FALSE(absatz(71).wBorders & 8);
}

// A page and a redirect are saved while a reader holds the old file for a moment; a reader that holds it
// longer makes the save fail with the old file whole, a reason given and nothing left beside it.
TEST_F(KontextHilfe, AReaderHoldingThePageDelaysItsSaveOrLeavesItWhole) {
    ASSERT_TRUE(fenster_->HauptseiteZeigen());
    HWND e = fenster_->Editor();
    SetWindowTextW(e, L"neue Fassung");
    struct Fall {
        const char* name;
        std::function<bool(const std::wstring&, std::wstring&)> speichern;
        const char* geschrieben;  // part of the written file
    };
    const Fall faelle[] = {
        {"page", [&](const std::wstring& d, std::wstring& g) { return SeiteSpeichern(e, d, g); }, "neue Fassung"},
        {"redirect", [](const std::wstring& d, std::wstring& g) { return DateiErsetzen(d, "Link=gemeinsam\r\n", g); },
         "Link=gemeinsam"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::wstring datei = Datei(L"gehalten");
        Schreiben(datei, "alt");
        const size_t dateien = DateienImOrdner();
        std::wstring grund;
        std::thread kurz = test::LeserHaelt(datei, 300);
        EXPECT_TRUE(f.speichern(datei, grund)) << Ascii(grund);
        kurz.join();
        EXPECT_NE(BytesLesen(datei).find(f.geschrieben), std::string::npos);

        const std::string vorher = BytesLesen(datei);
        std::thread lang = test::LeserHaelt(datei, 3000);
        EXPECT_FALSE(f.speichern(datei, grund));
        lang.join();
        EXPECT_NE(grund.find(L"ersetzt"), std::wstring::npos) << Ascii(grund);
        EXPECT_EQ(BytesLesen(datei), vorher);
        EXPECT_EQ(DateienImOrdner(), dateien) << "a temporary file was left beside the page";
    }
}

// What another program copied, pasted with Strg+V as the window's shortcut takes it: a bitmap, a metafile
// and formatted text keep their pictures and formats, and the page saves and loads again with them.
TEST_F(KontextHilfe, PastedPicturesAndFormatsAreSavedWithThePage) {
    ASSERT_TRUE(fenster_->HauptseiteZeigen());
    fenster_->BearbeitenSetzen(true);
    fenster_->itemSperrenClick();
    HWND e = fenster_->Editor();
    SetFocus(e);
    auto einfuegen = [&](UINT format, HANDLE daten) {
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        SetClipboardData(format, daten);
        CloseClipboard();
        BYTE tasten[256] = {};
        GetKeyboardState(tasten);
        tasten[VK_CONTROL] = 0x80;
        SetKeyboardState(tasten);
        MSG strgV{e, WM_KEYDOWN, 'V', 0};
        EXPECT_TRUE(ui::FilterMessage(strgV));
        tasten[VK_CONTROL] = 0;
        SetKeyboardState(tasten);
    };
    auto speicher = [](const std::string& bytes) {
        HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
        std::copy(bytes.begin(), bytes.end(), static_cast<char*>(GlobalLock(g)));
        GlobalUnlock(g);
        return g;
    };
    // A bitmap of 6 × 4 red pixels, as a paint program copies it.
    BITMAPINFOHEADER kopf{sizeof(BITMAPINFOHEADER), 6, 4, 1, 24, BI_RGB};
    std::string dib(reinterpret_cast<const char*>(&kopf), sizeof kopf);
    for (int zeile = 0; zeile < 4; ++zeile) {
        for (int x = 0; x < 6; ++x) dib += std::string("\0\0\xFF", 3);
        dib += std::string(2, '\0');  // rows of whole 4 bytes
    }
    einfuegen(CF_DIB, speicher(dib));
    SendMessageW(e, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L" "));
    // A metafile of a rectangle.
    HDC mf = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
    Rectangle(mf, 0, 0, 40, 20);
    einfuegen(CF_ENHMETAFILE, CloseEnhMetaFile(mf));
    // Formatted text.
    static const UINT rtf = RegisterClipboardFormatW(CF_RTF);
    einfuegen(rtf, speicher("{\\rtf1\\ansi Text {\\b fett}\\par zweiter Absatz}"));
    const std::wstring text = EditorText(e);
    int ohneBild = -1;
    ASSERT_EQ(BilderLesen(e, ohneBild).size(), 2u) << "both pictures arrived";
    ASSERT_NE(text.find(L"Text fett"), std::wstring::npos);

    // A text background behind the pictures is kept with them.
    const LONG zweiter = static_cast<LONG>(text.find(L"zweiter"));
    SendMessageW(e, EM_SETSEL, zweiter, zweiter + 7);
    fenster_->rveHilfeStyleConversion(8, RGB(255, 255, 0));
    antwort_ = IDOK;
    ASSERT_TRUE(fenster_->HilfeSpeichern()) << (boxen_.empty() ? "" : Ascii(boxen_.back()));
    const std::string datei = BytesLesen(Datei(SeiteVon(L"Main")));
    EXPECT_NE(datei.find("{\\pict\\dibitmap0\\picw6\\pich4\\picwgoal90\\pichgoal60"), std::string::npos) << datei;
    SetWindowTextW(e, L"");
    ASSERT_TRUE(SeiteLaden(e, Datei(SeiteVon(L"Main"))));
    EXPECT_EQ(EditorText(e), text);
    const std::map<LONG, RtfBild> bilder = BilderLesen(e, ohneBild);
    EXPECT_EQ(ohneBild, 0);
    ASSERT_EQ(bilder.size(), 2u);
    // The metafile too, drawn into a bitmap: not every control shows metafiles.
    for (const auto& [stelle, bild] : bilder) EXPECT_EQ(bild.art, RtfBild::Dib);
    EXPECT_EQ(bilder.begin()->second.zielBreite, 6 * 15) << "shown as large as copied";
    EXPECT_EQ(bilder.begin()->second.zielHoehe, 4 * 15);
    // The red pixels of the bitmap show as they were copied (no caret blinks beside them: a word is
    // selected).
    const LONG fett = static_cast<LONG>(EditorText(e).find(L"fett"));
    SendMessageW(e, EM_SETSEL, fett, fett + 4);
    UpdateWindow(e);
    PumpenMitFilter();
    const std::vector<uint32_t> pixel = test::GezeigtePixel(e, false);
    EXPECT_EQ(std::count(pixel.begin(), pixel.end(), 0xFF0000u), 6 * 4);
    EXPECT_EQ(bilder.begin()->second.daten.substr(40), dib.substr(40)) << "the pixels as copied";
    CHARFORMAT2W cf{};
    cf.cbSize = sizeof(cf);
    SendMessageW(e, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf));
    EXPECT_TRUE(cf.dwEffects & CFE_BOLD);
    SendMessageW(e, EM_SETSEL, zweiter, zweiter + 7);
    SendMessageW(e, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf));
    EXPECT_EQ(cf.crBackColor & 0xFFFFFF, RGB(255, 255, 0));
    EXPECT_FALSE(cf.dwEffects & CFE_AUTOBACKCOLOR);
}

}  // namespace
}  // namespace tx::shell
