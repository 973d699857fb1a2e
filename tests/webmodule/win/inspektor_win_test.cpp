// The element inspector and the zoom dialog with the module's main window in this process, its pages on
// pages the test serves, and a user's mouse and keys from the input helper: the windows, the live
// display of the element under the mouse, the grid and the multi-line view, Parent, Set Element, the
// element list and the page's texts, the pop-up menu and the zoom.
#include "webmodule/win/browser_umgebung_win.h"

#include <commctrl.h>

#include "common/protokolltext.h"
#include "common/protokolltext_win.h"
#include "common/utf8.h"
#include "common/zwischenablage_text_win.h"
#include "support/prozess_win.h"
#include "ui/form_win.h"
#include "webmodule/engine/maschinen_warten_win.h"
#include "webmodule/inspektor_win.h"
#include "webmodule/win/modul_umgebung_win.h"
#include "webmodule/zoom_win.h"

namespace tx::webmodule {
namespace {

const char kTestSeite[] =
    "<title>Test</title><body style='margin:0'>"
    "<input id=anders name=anders value=y style='position:absolute;left:10px;top:10px' "
    "onclick=\"document.getElementById('aus').textContent='falsch'\">"
    "<select id=farbe style='position:absolute;left:10px;top:60px'><option value=r>Rot</option>"
    "<option value=g>Gr\xC3\xBCn</option></select>"
    "<div id=aus style='position:absolute;left:300px;top:10px'>-</div>"
    "<input id=benutzer name=benutzer value=x title=Benutzer style='position:absolute;left:100px;top:200px;"
    "width:120px;height:20px' onclick=\"document.getElementById('aus').textContent='echt'\">"
    "</body>";

// Serves this thread's messages as the module's loop does: F12 released reaches the main window.
bool Pumpen(TformMainSitorra* haupt, const std::function<bool()>& bedingung, int ms) {
    return test::PumpenBis(bedingung, ms, [haupt](MSG& msg) {
        if (haupt && msg.message == WM_KEYUP && msg.wParam == VK_F12) haupt->F12Losgelassen();
        return ui::FilterMessage(msg);
    });
}

// The input helper's steps while this thread's messages go through the module's own loop, as a
// user's keys reach it; false when the helper does not start.
bool EingabeImLauf(TformMainSitorra* haupt, const std::wstring& befehle) {
    std::wstring zeile = L"\"" + test::BinDir() + L"\\tests\\EingabeHelfer.exe\" " + befehle;
    STARTUPINFOW si{sizeof si};
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, zeile.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return false;
    Pumpen(
        haupt, [&] { return WaitForSingleObject(pi.hProcess, 0) == WAIT_OBJECT_0; }, 20000);
    Pumpen(haupt, nullptr, 200);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return true;
}

// Brings `fenster` to the front and the focus to `fokus`, and waits until both hold as the window
// manager sees it.
bool VorneMitFokus(HWND fenster, HWND fokus) {
    SetForegroundWindow(fenster);
    if (!Pumpen(
            nullptr, [&] { return GetForegroundWindow() == fenster; }, 15000))
        return false;
    SetFocus(fokus);
    return Pumpen(
        nullptr, [&] { return GetFocus() == fokus; }, 5000);
}

std::wstring Punkt(HWND h, int x, int y) {
    POINT p{x, y};
    ClientToScreen(h, &p);
    return std::to_wstring(p.x) + L"," + std::to_wstring(p.y);
}

class Inspektor : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!BrowserSuchen(L"").programm) return;
        ordner_ = new std::wstring(test::TempDir(L"kxbrowser_inspektor") + L"\\");
        WritePrivateProfileStringW(L"Browser", L"Profilordner", (*ordner_ + L"Profil").c_str(),
                                   (*ordner_ + L"KXBrowser.ini").c_str());
        makro_ = new MakroFensterAttrappe();
        server_ = new test::HttpServer();
        server_->Seite("/test", kTestSeite);
        StartArgumente start;
        start.beenden = false;
        start.makroDatei = *ordner_ + L"test.kx2";
        start.makroFenster = static_cast<int32_t>(reinterpret_cast<intptr_t>(makro_->hwnd));
        haupt_ = new TformMainSitorra(start, *ordner_);
        haupt_->Create();
        tools_ = new TformTools(*haupt_);
        zoom_ = new TformZoom(*haupt_);
        WerkzeugeVerbinden(*haupt_, *tools_, *zoom_);
        WartenNachrichtenBeobachter() = [](const MSG& m) {
            if (m.message == WM_KEYUP && m.wParam == VK_F12) haupt_->F12Losgelassen();
        };
        haupt_->Anzeigen();
        ShowWindow(haupt_->Handle(), SW_RESTORE);
        MoveWindow(haupt_->Handle(), 0, 0, 540, 600, TRUE);
    }
    static void TearDownTestSuite() {
        WartenNachrichtenBeobachter() = nullptr;
        delete tools_;
        delete zoom_;
        if (haupt_) {
            haupt_->Close();
            Pumpen(nullptr, nullptr, 500);
        }
        delete haupt_;
        delete server_;
        delete makro_;
        delete ordner_;
        tools_ = nullptr, zoom_ = nullptr, haupt_ = nullptr, server_ = nullptr, makro_ = nullptr, ordner_ = nullptr;
    }
    void SetUp() override {
        TX_BROWSER_NOETIG();
        ASSERT_NE(haupt_, nullptr);
        // The first request runs once the browser is there.
        ASSERT_TRUE(Frage({L"Web_Anordnung_Abfragen", L"\u00B7a\u00B7"}).has_value());
        if (!tools_->Visible()) haupt_->werkzeugeZeigen();
        ASSERT_TRUE(tools_->Visible());
    }

    static std::optional<std::vector<std::wstring>> Frage(const std::vector<std::wstring>& zeilen, int ms = 60000) {
        makro_->antworten.clear();
        common::CopyDataSenden(haupt_->Handle(), nullptr, common::kProtokollKennung, Anfrage(zeilen));
        if (!Pumpen(
                haupt_, [] { return !makro_->antworten.empty(); }, ms))
            return std::nullopt;
        return common::ProtokollTextZerlegen(makro_->antworten.front());
    }
    static std::wstring Url(const std::string& pfad) { return common::Utf8Dekodieren(server_->Url(pfad)); }
    static bool Oeffnen(const std::wstring& url, const std::wstring& seite = L"Browser 1") {
        return Frage({L"Web_\u00D6ffnen", seite, url, L"Kacheln", L"100", L"8000"}).has_value();
    }
    static std::wstring Zoom(const std::wstring& seite) {
        const auto a = Frage({L"Web_Zoom_Abfragen", seite, L"\u00B7z\u00B7"});
        return a && a->size() >= 3 ? (*a)[2] : L"(keine Antwort)";
    }
    static TframeBrowser* Aktiv() { return haupt_->AktiverFrame(); }
    static HWND Ansicht() { return Aktiv() ? Aktiv()->Ansicht().Handle() : nullptr; }
    static std::wstring Wert(const std::wstring& schluessel) { return tools_->ValueListEditor1.ValueOf(schluessel); }
    // A script value of the active page's top document, as text.
    static std::wstring Skript(const std::string& ausdruck) {
        Seite* s = Aktiv() ? Aktiv()->Web() : nullptr;
        if (!s) return L"(keine Seite)";
        const auto w = s->Auswerten(s->ObersteDokument(), ausdruck);
        return w && w->IstText() ? w->AlsWText() : L"(kein Text)";
    }
    // The test page loaded and the live display on, with the inspector out of the page's way.
    void TestSeiteMitAnzeige() {
        ASSERT_TRUE(Oeffnen(Url("/test")));
        tools_->MoveTo(560, 0);
        if (!tools_->Checked(L"chbxEigenschaften")) tools_->EigenschaftenUmschalten();
        Pumpen(haupt_, nullptr, 300);
    }
    // The mouse onto the input (from elsewhere first, so that the engine sees it enter); whether the grid
    // shows the input within `ms`.
    static bool AufsEingabefeld(int ms = 30000) {
        tools_->ValueListEditor1.SetValueOf(L"Name", L"");
        if (!EingabeHelfer(L"m:" + Punkt(Ansicht(), 400, 400) + L" s:150 m:" + Punkt(Ansicht(), 110, 205) + L" s:150"))
            return false;
        return Pumpen(
            haupt_, [] { return Wert(L"Name") == L"benutzer"; }, ms);
    }

    static std::wstring* ordner_;
    static MakroFensterAttrappe* makro_;
    static test::HttpServer* server_;
    static TformMainSitorra* haupt_;
    static TformTools* tools_;
    static TformZoom* zoom_;
};
std::wstring* Inspektor::ordner_ = nullptr;
MakroFensterAttrappe* Inspektor::makro_ = nullptr;
test::HttpServer* Inspektor::server_ = nullptr;
TformMainSitorra* Inspektor::haupt_ = nullptr;
TformTools* Inspektor::tools_ = nullptr;
TformZoom* Inspektor::zoom_ = nullptr;

TEST_F(Inspektor, FensterUndReiter) {
    HWND t = FindWindowW(kToolsKlasse, kToolsTitel);
    ASSERT_EQ(t, tools_->Handle());
    haupt_->werkzeugeZeigen();
    EXPECT_TRUE(GetWindowLongW(t, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(GetWindow(t, GW_OWNER), nullptr);
    RECT c{};
    GetClientRect(t, &c);
    EXPECT_EQ(c.right, 698);
    EXPECT_EQ(c.bottom, 564);
    RECT h{}, w{};
    GetWindowRect(haupt_->Handle(), &h);
    GetWindowRect(t, &w);
    EXPECT_LE(std::abs((w.left + w.right) - (h.left + h.right)), 2);
    EXPECT_LE(std::abs((w.top + w.bottom) - (h.top + h.bottom)), 2);
    const wchar_t* reiter[] = {
        L"Mehrzeilige Ansicht", L"Elementmanipulation testen", L"Elemente", L"HTML", L"Text", L"Links"};
    ASSERT_EQ(tools_->PageCount(L"pageTools"), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(tools_->PageCaption(L"pageTools", i), reiter[i]);
    EXPECT_EQ(tools_->ActivePage(L"pageTools"), 1);
    EXPECT_FALSE(tools_->Timer1.Enabled());
    ASSERT_EQ(tools_->ValueListEditor1.RowCount(), 26);
    EXPECT_EQ(tools_->ValueListEditor1.Key(2), L"Screen_X (ohne Frames)");

    // The zoom dialog: topmost, at the screen's centre.
    haupt_->zoomZeigen();
    HWND z = FindWindowW(kZoomKlasse, kZoomTitel);
    ASSERT_EQ(z, zoom_->Handle());
    EXPECT_TRUE(IsWindowVisible(z));
    EXPECT_TRUE(GetWindowLongW(z, GWL_EXSTYLE) & WS_EX_TOPMOST);
    GetWindowRect(z, &w);
    EXPECT_LE(std::abs((w.left + w.right) - GetSystemMetrics(SM_CXSCREEN)), 2);
    EXPECT_LE(std::abs((w.top + w.bottom) - GetSystemMetrics(SM_CYSCREEN)), 2);
    EXPECT_TRUE(zoom_->Checked(L"rbtnAktuell"));
    zoom_->Hide();
}

TEST_F(Inspektor, LiveAnzeigeGridUndParent) {
    ASSERT_TRUE(Oeffnen(Url("/test")));
    tools_->MoveTo(560, 0);
    if (tools_->Checked(L"chbxEigenschaften")) tools_->EigenschaftenUmschalten();
    // F12 released over the page view switches the display on, also while the module waits. The key
    // goes to the window in front: the main window is there, with the view focused, before it is sent.
    ASSERT_TRUE(VorneMitFokus(haupt_->Handle(), Ansicht()));
    ASSERT_TRUE(EingabeHelfer(L"m:" + Punkt(Ansicht(), 400, 400) + L" ld lu s:100 k:F12"));
    EXPECT_TRUE(Pumpen(
        haupt_, [] { return tools_->Checked(L"chbxEigenschaften"); }, 15000));

    Pumpen(haupt_, nullptr, 300);
    ASSERT_TRUE(AufsEingabefeld());
    EXPECT_EQ(Wert(L"TagName"), L"INPUT");
    POINT ursprung{0, 0};
    ClientToScreen(Ansicht(), &ursprung);
    EXPECT_EQ(Wert(L"Screen_X (ohne Frames)"), std::to_wstring(ursprung.x + 100));
    EXPECT_EQ(Wert(L"X"), L"100");
    EXPECT_EQ(Wert(L"Y"), L"200");
    // The window moved: the screen position follows the view's new place.
    MoveWindow(haupt_->Handle(), 12, 0, 540, 600, TRUE);
    Pumpen(haupt_, nullptr, 300);
    ASSERT_TRUE(EingabeHelfer(L"m:" + Punkt(Ansicht(), 400, 400) + L" s:150"));
    ursprung = {0, 0};
    ClientToScreen(Ansicht(), &ursprung);
    ASSERT_TRUE(AufsEingabefeld());
    EXPECT_EQ(Wert(L"Screen_X (ohne Frames)"), std::to_wstring(ursprung.x + 100));
    MoveWindow(haupt_->Handle(), 0, 0, 540, 600, TRUE);
    Pumpen(haupt_, nullptr, 300);

    // Parent of the input is the body.
    SendMessageW(tools_->Control(L"butnParent"), BM_CLICK, 0, 0);
    EXPECT_TRUE(Pumpen(
        haupt_, [] { return Wert(L"TagName") == L"BODY"; }, 30000));
    const std::wstring body = tools_->AnzeigeElement.Werte[8].value_or(L"");  // InnerHTML
    ASSERT_GT(body.size(), 50u);
    // The row "InnerHTML": the grid shows 50 characters, the view all of it.
    ASSERT_TRUE(tools_->ValueListEditor1.SelectRow(16));
    EXPECT_EQ(Wert(L"InnerHTML"), body.substr(0, 50));
    EXPECT_EQ(tools_->memoMehrzeilig.Lines().GetText(), body);
    EXPECT_FALSE(tools_->ValueListEditor1.Editing());

    // With the box cleared nothing changes.
    tools_->EigenschaftenUmschalten();
    EXPECT_FALSE(AufsEingabefeld(1000));
    EXPECT_EQ(Wert(L"TagName"), L"BODY");
    tools_->EigenschaftenUmschalten();
}

TEST_F(Inspektor, AndereSeiteAendertNichts) {
    TestSeiteMitAnzeige();
    ASSERT_TRUE(AufsEingabefeld());
    // A second page becomes the active one: what the mouse meets on the first no longer shows.
    server_->Seite("/zwei", "<title>zwei</title><body><p id=p>zwei</p></body>");
    ASSERT_TRUE(Oeffnen(Url("/zwei"), L"Browser 2"));
    TframeBrowser* eins = nullptr;
    for (int i = 0; i < haupt_->SeitenListe().Anzahl(); ++i)
        if (haupt_->SeitenListe().IdVon(i) != haupt_->SeitenListe().AktiveSeite())
            eins = haupt_->FrameVon(haupt_->SeitenListe().IdVon(i));
    ASSERT_NE(eins, nullptr);
    tools_->MoveTo(560, 0);
    const TElemente vorher = tools_->AnzeigeElement;
    HWND ansichtEins = eins->Ansicht().Handle();
    ASSERT_TRUE(EingabeHelfer(L"m:" + Punkt(ansichtEins, 5, 5) + L" s:100 m:" + Punkt(ansichtEins, 110, 205)));
    Pumpen(haupt_, nullptr, 800);
    EXPECT_EQ(Wert(L"TagName"), L"INPUT");
    EXPECT_EQ(tools_->AnzeigeElement.Werte, vorher.Werte);
    ASSERT_TRUE(Frage({L"Web_Schlie\u00DFen", L"Browser 2"}).has_value());
}

TEST_F(Inspektor, MehrzeiligeAnsichtSchreibtZurueck) {
    TestSeiteMitAnzeige();
    ASSERT_TRUE(AufsEingabefeld());
    tools_->EigenschaftenUmschalten();  // the mouse may go now
    const int titel = 9;
    ASSERT_TRUE(tools_->ValueListEditor1.SelectRow(titel));
    EXPECT_EQ(tools_->memoMehrzeilig.Lines().GetText(), L"Benutzer");
    tools_->SelectPage(L"pageTools", 0);
    ASSERT_TRUE(VorneMitFokus(tools_->Handle(), tools_->memoMehrzeilig.Handle()));
    ASSERT_TRUE(tools_->memoMehrzeilig.SetFocus());
    POINT p{60, 30};
    ClientToScreen(tools_->memoMehrzeilig.Handle(), &p);
    ASSERT_TRUE(EingabeHelfer(L"klick " + std::to_wstring(p.x) + L" " + std::to_wstring(p.y) +
                              L" k:C+END t:neu k:ENTER t:zeile"));
    EXPECT_TRUE(Pumpen(
        haupt_, [] { return Wert(L"Titel") == L"Benutzerneuzeile"; }, 30000))
        << common::Utf8Kodieren(Wert(L"Titel"));
    EXPECT_EQ(tools_->AnzeigeElement.Werte[1], L"Benutzerneuzeile");

    // The IsReady value cell is painted grey.
    tools_->ValueListEditor1.Redraw();
    RECT zelle = tools_->ValueListEditor1.ValueCellRect(22);
    RECT w{};
    GetWindowRect(tools_->ValueListEditor1.Handle(), &w);
    HDC bildschirm = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(bildschirm);
    HBITMAP bild = CreateCompatibleBitmap(bildschirm, w.right - w.left, w.bottom - w.top);
    HGDIOBJ alt = SelectObject(dc, bild);
    PrintWindow(tools_->ValueListEditor1.Handle(), dc, PW_CLIENTONLY);
    const COLORREF c = GetPixel(dc, zelle.right - 3, zelle.bottom - 3);
    SelectObject(dc, alt);
    DeleteObject(bild);
    DeleteDC(dc);
    ReleaseDC(nullptr, bildschirm);
    EXPECT_EQ(c, RGB(192, 192, 192)) << std::hex << c;
    tools_->SelectPage(L"pageTools", 1);
    tools_->EigenschaftenUmschalten();
}

TEST_F(Inspektor, SetElement) {
    TestSeiteMitAnzeige();
    ASSERT_TRUE(AufsEingabefeld());
    tools_->EigenschaftenUmschalten();
    // Only TagName and Value left in the grid, Klick checked: the input whose value is x is clicked.
    for (int i = 0; i < 26; ++i)
        if (tools_->ValueListEditor1.Key(i) != L"TagName" && tools_->ValueListEditor1.Key(i) != L"Value")
            tools_->ValueListEditor1.SetValue(i, L"");
    for (const wchar_t* b : {L"chbxKlick", L"chbxChecked", L"chbxFocus", L"chbxKomplett"})
        tools_->SetChecked(b, std::wstring(b) == L"chbxKlick");
    for (const wchar_t* f : {L"editValue", L"editIndex", L"editScrollLeft", L"editScrollTop", L"editEvent"})
        tools_->SetText(f, L"");
    tools_->Timer1.SetEnabled(false);
    tools_->SetText(L"butnSetElement", L"Set Element");
    SendMessageW(tools_->Control(L"butnSetElement"), BM_CLICK, 0, 0);
    EXPECT_EQ(tools_->Text(L"butnSetElement"), L"OK");
    EXPECT_TRUE(Pumpen(
        haupt_, [] { return Skript("document.getElementById('aus').textContent") == L"echt"; }, 30000));
    // "OK" for three seconds; the timer's tick may come late on a busy machine.
    const DWORD ok = GetTickCount();
    EXPECT_TRUE(Pumpen(
        haupt_, [] { return tools_->Text(L"butnSetElement") == L"Set Element"; }, 30000));
    EXPECT_LE(GetTickCount() - ok, 4000u);

    // editValue "neu" writes the value.
    tools_->SetChecked(L"chbxKlick", false);
    tools_->SetText(L"editValue", L"neu");
    SendMessageW(tools_->Control(L"butnSetElement"), BM_CLICK, 0, 0);
    EXPECT_EQ(Skript("document.getElementById('benutzer').value"), L"neu");
    tools_->SetText(L"editValue", L"");

    // The criterion Items is the whole list of the select: a part of its option list, which finds it; with
    // "Komplett" it would have to be one of the list's lines, which a text of two lines is not.
    TElemente auswahl;
    auswahl.Frame = tools_->AnzeigeElement.Frame;
    auswahl.Werte[5] = L"SELECT";
    auswahl.Items = {{L"r", L"Rot"}, {L"g", L"Gr\u00FCn"}};
    tools_->AnzeigeElement = auswahl;
    tools_->EigenschaftenAnzeigen();
    tools_->Timer1.SetEnabled(false);
    tools_->SetText(L"butnSetElement", L"Set Element");
    tools_->SetChecked(L"chbxKomplett", true);
    tools_->SetText(L"editIndex", L"1");
    SendMessageW(tools_->Control(L"butnSetElement"), BM_CLICK, 0, 0);
    EXPECT_EQ(tools_->Text(L"butnSetElement"), L"Set Element");
    EXPECT_EQ(Skript("String(document.getElementById('farbe').selectedIndex)"), L"0");
    tools_->SetChecked(L"chbxKomplett", false);
    SendMessageW(tools_->Control(L"butnSetElement"), BM_CLICK, 0, 0);
    EXPECT_EQ(tools_->Text(L"butnSetElement"), L"OK");
    EXPECT_EQ(Skript("String(document.getElementById('farbe').selectedIndex)"), L"1");
    tools_->SetText(L"editIndex", L"");
}

TEST_F(Inspektor, ElementeHtmlTextUndLinks) {
    // 20 elements in the top document (html, head, title, body, two frames, 14 divs) and 10 in each frame.
    std::string oben = "<title>R</title><body>";
    for (int i = 0; i < 14; ++i) oben += "<div>d" + std::to_string(i) + "</div>";
    oben += "<iframe src=/rahmen1></iframe><iframe src=/rahmen2></iframe></body>";
    std::string rahmen = "<body>";
    for (int i = 0; i < 6; ++i) rahmen += "<span>s</span>";
    rahmen += "<a href=/ziel>z</a></body>";
    server_->Seite("/rahmen", oben);
    server_->Seite("/rahmen1", rahmen);
    server_->Seite("/rahmen2", rahmen);
    ASSERT_TRUE(Oeffnen(Url("/rahmen")));
    SendMessageW(tools_->Control(L"butnElementeAktualisieren"), BM_CLICK, 0, 0);
    const std::wstring dump = tools_->memoElemente.Lines().GetText();
    // The memo keeps no empty last line: each block ends in its line of "=" and the blank line after it.
    const std::wstring trenner = L"\r\n\r\n" + std::wstring(117, L'=');
    size_t bloecke = 0;
    for (size_t i = 0; (i = dump.find(trenner, i)) != std::wstring::npos; i += trenner.size()) ++bloecke;
    EXPECT_EQ(dump.rfind(trenner), dump.size() - trenner.size());
    EXPECT_EQ(bloecke, 40u);
    EXPECT_EQ(Aktiv()->ElementAnzahl, 40);
    EXPECT_EQ(Aktiv()->ElementListe[0].Werte[5], L"HTML");
    EXPECT_EQ(Aktiv()->ElementListe[19].Werte[5], L"IFRAME");
    EXPECT_EQ(Aktiv()->ElementListe[20].Werte[5], L"HTML");

    SendMessageW(tools_->Control(L"butnHTMLAktualisieren"), BM_CLICK, 0, 0);
    Aktiv()->HTMLSammeln();
    EXPECT_EQ(tools_->memoHTML.Lines().GetText(), Aktiv()->HTMLText);
    EXPECT_NE(Aktiv()->HTMLText.find(L"<div>d13</div>"), std::wstring::npos);
    SendMessageW(tools_->Control(L"butnAlleLinks"), BM_CLICK, 0, 0);
    Aktiv()->LinksSammeln();
    EXPECT_EQ(tools_->memoLinks.Lines().GetText() + L"\r\n", Aktiv()->LinksText);
    EXPECT_NE(Aktiv()->LinksText.find(L"/ziel"), std::wstring::npos);
    SendMessageW(tools_->Control(L"butnTextAktualisieren"), BM_CLICK, 0, 0);
    EXPECT_NE(tools_->memoText.Lines().GetText().find(L"d13"), std::wstring::npos);

    // The pop-up menu on the HTML tab: all of memoHTML to the clipboard.
    tools_->SelectPage(L"pageTools", 3);
    ASSERT_TRUE(tools_->PopupMenu1.Click(L"itemAllesMarkieren"));
    ASSERT_TRUE(tools_->PopupMenu1.Click(L"itemKopieren"));
    EXPECT_EQ(common::ZwischenablageTextLesen().value_or(L""), tools_->memoHTML.Lines().GetText());
    tools_->SelectPage(L"pageTools", 1);
}

// The links of all documents come exactly as each link's innerText (line breaks as CR LF) and href,
// whatever characters they hold: the same text the page itself puts together. A surrogate without its
// partner cannot cross to the module and arrives as U+FFFD.
TEST_F(Inspektor, LinksMitUnbequemenTexten) {
    const char* const links[] = {
        "<a href=/zeilen>erste<br>zweite\n dritte</a>",
        "<a href=/tab style='white-space:pre'>a\tb\r\nc  d</a>",
        "<a href='/q?x=\"y\"&amp;z=1'>\"Anf\" 'x' \\ </a>",
        "<a href=/form>12,0,5:1,2,3:4:</a>",
        "<a href=/form>0,0,0:</a>",
        "<a href='/gr\xC3\xBCn?\xC3\xA4'>Gr\xC3\xBCn \xC3\x9F \xE2\x82\xAC \xF0\x9F\x98\x80</a>",
        "<a href=/leer></a>",
        "<a href=/versteckt style=display:none>ver<b>steckt</b></a>",
        "<a href=/unsichtbar style=visibility:hidden>unsichtbar</a>",
        "<a href=/gross style=text-transform:uppercase>gro\xC3\x9F</a>",
        "<a href='http://[::1'>kaputt</a>",
        "<a href='http://[\nx'>kaputt mit Umbruch</a>",
        "<a href='http://[::1'>gleich</a>",
        "<a href=/surrogat id=surrogat>s</a>",
        "<map name=k><area href=/bereich shape=rect coords=0,0,5,5></map>",
        "<iframe src=/linkrahmen></iframe>",
    };
    std::string oben = "<meta charset=utf-8><title>L</title><body>";
    for (const char* a : links) oben += std::string(a) + "\n";
    oben += "<script>document.getElementById('surrogat').textContent = 'x\\uD800y\\uDC00';</script></body>";
    server_->Seite("/links", oben);
    server_->Seite("/linkrahmen",
                   "<meta charset=utf-8><a href=/rahmen?1>R\xC3\xA4hmchen\r\n</a><a href=/rahmen?12>R</a>");
    ASSERT_TRUE(Oeffnen(Url("/links")));
    Seite* s = Aktiv()->Web();
    std::wstring erwartet;
    for (const Dokument& d : s->Dokumente()) {
        std::wstring fehler;
        const auto w = s->Auswerten(d,
                                    "Array.from(document.links, a => String(a.innerText).replace(/\\r?\\n/g, "
                                    "'\\r\\n') + '\\r\\n' + a.href + '\\r\\n').join('')",
                                    &fehler);
        ASSERT_TRUE(w && w->IstText()) << common::Utf8Kodieren(d.url) << ": " << common::Utf8Kodieren(fehler);
        erwartet += w->AlsWText();
    }
    Aktiv()->LinksSammeln();
    EXPECT_EQ(Aktiv()->LinksText, erwartet);
    const std::wstring basis = Url("/");
    for (const std::wstring& teil : std::vector<std::wstring>{
             L"erste\r\nzweite dritte\r\n" + basis + L"zeilen\r\n", L"a\tb\r\nc  d\r\n" + basis + L"tab\r\n",
             L"12,0,5:1,2,3:4:\r\n" + basis + L"form\r\n0,0,0:\r\n" + basis + L"form\r\n",
             L"Gr\u00FCn \u00DF \u20AC \U0001F600\r\n" + basis + L"gr%C3%BCn?%C3%A4\r\n", L"\r\n" + basis + L"leer\r\n",
             L"kaputt\r\nhttp://[::1\r\n", L"kaputt mit Umbruch\r\nhttp://[\nx\r\n", L"gleich\r\nhttp://[::1\r\n",
             L"x\uFFFDy\uFFFD\r\n" + basis + L"surrogat\r\n", L"\r\n" + basis + L"bereich\r\n",
             L"R\u00E4hmchen \r\n" + basis + L"rahmen?1\r\nR\r\n" + basis + L"rahmen?12\r\n"})
        EXPECT_NE(Aktiv()->LinksText.find(teil), std::wstring::npos) << common::Utf8Kodieren(teil) << " in\n"
                                                                     << common::Utf8Kodieren(Aktiv()->LinksText);
}

TEST_F(Inspektor, SuchenAufDemTestReiterAlsErsteSuche) {
    tools_->SelectPage(L"pageTools", 1);
    ASSERT_EQ(tools_->FindDialog.QuellMemo, nullptr);
    EXPECT_TRUE(tools_->PopupMenu1.Click(L"itemSuchen"));
    EXPECT_EQ(tools_->FindDialog.DialogHandle(), nullptr);
}

TEST_F(Inspektor, Zoom) {
    ASSERT_TRUE(Oeffnen(Url("/test")));
    ASSERT_TRUE(Oeffnen(Url("/test"), L"Browser 2"));
    haupt_->zoomZeigen();
    zoom_->SetChecked(L"rbtnAktuell", false);
    zoom_->SetChecked(L"rbtnAlle", true);
    zoom_->SetText(L"editZoom", L"150");
    SendMessageW(zoom_->Control(L"butnOk"), BM_CLICK, 0, 0);
    EXPECT_EQ(Zoom(L"Browser 1"), L"150");
    EXPECT_EQ(Zoom(L"Browser 2"), L"150");
    for (const wchar_t* t : {L"abc", L"-5"}) {
        zoom_->SetText(L"editZoom", t);
        SendMessageW(zoom_->Control(L"butnOk"), BM_CLICK, 0, 0);
        EXPECT_EQ(Zoom(L"Browser 1"), L"150") << common::Utf8Kodieren(t);
    }
    // Enter in the field is the default button.
    zoom_->SetText(L"editZoom", L"80");
    zoom_->SetChecked(L"rbtnAlle", false);
    zoom_->SetChecked(L"rbtnAktuell", true);
    ASSERT_TRUE(VorneMitFokus(zoom_->Handle(), zoom_->Control(L"editZoom")));
    zoom_->FocusControl(L"editZoom");
    ASSERT_TRUE(EingabeImLauf(haupt_, L"m:" + Punkt(zoom_->Control(L"editZoom"), 5, 5) + L" ld lu s:100 k:ENTER"));
    EXPECT_TRUE(Pumpen(
        haupt_, [] { return Zoom(L"Browser 2") == L"80"; }, 30000));
    EXPECT_EQ(Zoom(L"Browser 1"), L"150");
    EXPECT_TRUE(zoom_->Visible());
    zoom_->Hide();
    ASSERT_TRUE(Frage({L"Web_Schlie\u00DFen", L"Browser 2"}).has_value());
    ASSERT_TRUE(Frage({L"Web_Zoom_Anpassen", L"Browser 1", L"100"}).has_value());
}

}  // namespace
}  // namespace tx::webmodule
