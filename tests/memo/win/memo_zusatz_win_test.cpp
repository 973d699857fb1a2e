// The control's features that the program's windows leave switched off, each switched on in a memo
// of its own: files dropped by another process, the theme colours of the gutter, the scroll hint
// while the thumb is dragged, a replaced gutter painting, the parameter hint's templates from a
// handler and the events of markers that come and go. The program's three memos keep them off.
#include <filesystem>
#include <fstream>

#include "drei_memos.h"
#include "support/prozess_win.h"
#include "support/testbin.h"

namespace tx::memo {
namespace {

class Zusatz : public DreiMemos {
protected:
    // A file in the test's temporary folder, written and closed before anything reads it.
    static std::wstring Datei(const std::wstring& name, const std::string& inhalt) {
        wchar_t ordner[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, ordner);
        const std::wstring pfad = std::wstring(ordner) + name;
        std::ofstream(std::filesystem::path(pfad), std::ios::binary) << inhalt;
        return pfad;
    }
    // The helper program drops the files onto the window and ends.
    void Ablegen(HWND ziel, const std::vector<std::wstring>& dateien) {
        std::wstring zeile = test::InAnfuehrungszeichen(test::BinDir() + L"\\tests\\DateiAbleger.exe") + L" " +
                             std::to_wstring(reinterpret_cast<INT_PTR>(ziel)) + L" 20 20";
        for (const auto& d : dateien) zeile += L" " + test::InAnfuehrungszeichen(d);
        test::Prozess helfer(zeile);
        ASSERT_TRUE(helfer.ok) << helfer.fehler;
        DWORD code = STILL_ACTIVE;
        EXPECT_TRUE(PumpenBis([&] { return (code = helfer.WaitExit(0)) != STILL_ACTIVE; }, 60000));
        EXPECT_EQ(code, 0u);
    }
};

TEST_F(Zusatz, AcceptFilesLoadsTheAllowedDroppedFile) {
    const std::wstring a = Datei(L"memo_ablage_a.txt", "erste\tDatei\r\n");
    const std::wstring b = Datei(L"memo_ablage_b.txt", "zweite Datei\r\nzweite Zeile\r\n");
    Zeilen(inspektor, {L"vorher"});
    std::vector<std::wstring> gemeldet;
    inspektor.OnFileDrop = [&](const std::wstring& datei, bool& erlaubt) {
        gemeldet.push_back(datei);
        erlaubt = datei == a;
    };
    // Without AcceptFiles a drop changes nothing.
    EXPECT_FALSE(GetWindowLongW(inspektor.Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    Ablegen(inspektor.Handle(), {a});
    Pumpen(200);
    EXPECT_TRUE(gemeldet.empty());
    EXPECT_EQ(inspektor.Lines().GetText(), L"vorher");

    inspektor.SetAcceptFiles(true);
    EXPECT_TRUE(GetWindowLongW(inspektor.Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    Ablegen(inspektor.Handle(), {a, b});
    ASSERT_TRUE(PumpenBis([&] { return gemeldet.size() == 2; }, 30000));
    EXPECT_EQ(gemeldet, (std::vector<std::wstring>{a, b}));
    EXPECT_EQ(inspektor.Lines().GetText(), L"erste    Datei");
    // Without a handler every file is taken: the last one is shown.
    inspektor.OnFileDrop = nullptr;
    Ablegen(inspektor.Handle(), {a, b});
    EXPECT_TRUE(PumpenBis([&] { return inspektor.Lines().GetText() == L"zweite Datei\r\nzweite Zeile"; }, 30000));
    DeleteFileW(a.c_str());
    DeleteFileW(b.c_str());
}

TEST_F(Zusatz, AutoThemeAdaptTakesTheThemeColoursAndFollowsThemeChanges) {
    // This platform's style has none of the three colour names of the presets: the gutter runs from
    // white to the button face.
    const std::wstring name = MemoWindow::ThemeColorName();
    ASSERT_TRUE(name != L"NormalColor" && name != L"HomeStead" && name != L"Metallic");
    inspektor.SetAutoThemeAdapt(true);
    EXPECT_EQ(inspektor.Gutter.GutterColor, 0xFFFFFFu);
    EXPECT_EQ(inspektor.Gutter.GutterColorTo, clBtnFace);
    const Abzug bild(inspektor.Handle());
    const GutterPlan g = inspektor.PaintGutter();
    const int y = g.Top + g.Height - 3;
    EXPECT_EQ(bild.Pixel(g.Left, y), RGB(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(bild.Pixel(g.Left + g.Width - 4, y), GetSysColor(COLOR_BTNFACE));
    // A theme change applies them again; a memo without AutoThemeAdapt keeps its own.
    inspektor.Gutter.GutterColor = 0x123456;
    editor.Gutter.GutterColor = 0x123456;
    SendMessageW(inspektor.Handle(), WM_THEMECHANGED, 0, 0);
    SendMessageW(editor.Handle(), WM_THEMECHANGED, 0, 0);
    EXPECT_EQ(inspektor.Gutter.GutterColor, 0xFFFFFFu);
    EXPECT_EQ(editor.Gutter.GutterColor, 0x123456u);
}

// What the scroll hint window showed, read by a timer while the scroll bar tracks its thumb.
struct HintProbe {
    static inline HWND fenster = nullptr;
    static inline std::vector<std::wstring> texte;
    static void CALLBACK Lesen(HWND, UINT, UINT_PTR, DWORD) {
        if (!fenster || !IsWindowVisible(fenster)) return;
        wchar_t t[64] = {};
        GetWindowTextW(fenster, t, 64);
        if (texte.empty() || texte.back() != t) texte.push_back(t);
    }
};

TEST_F(Zusatz, ScrollHintShowsTheRowWhileTheThumbIsDragged) {
    std::vector<std::wstring> z;
    for (int i = 0; i < 400; ++i) z.push_back(L"Zeile " + std::to_wstring(i));
    Zeilen(inspektor, z);
    inspektor.ScrollHint = true;
    ASSERT_TRUE(IsWindowVisible(inspektor.VScrollBarHandle()));
    HintProbe::fenster = inspektor.ScrollHintHandle();
    HintProbe::texte.clear();
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, &HintProbe::Lesen);
    RECT bar{};
    GetWindowRect(inspektor.VScrollBarHandle(), &bar);
    const int x = (bar.left + bar.right) / 2;
    const int y = bar.top + GetSystemMetrics(SM_CYVSCROLL) + 3;
    const auto m = [&](int yy) { return L"m:" + std::to_wstring(x) + L"," + std::to_wstring(yy); };
    Eingabe({m(y), L"ld", m(y + 20), L"s:300", m((bar.top + bar.bottom) / 2), L"s:300", L"lu"});
    KillTimer(nullptr, timer);
    ASSERT_FALSE(HintProbe::texte.empty());
    EXPECT_EQ(HintProbe::texte.back(), L"Row : " + std::to_wstring(inspektor.TopLine() + 1));
    for (const auto& t : HintProbe::texte) EXPECT_EQ(t.rfind(L"Row : ", 0), 0u) << std::string(t.begin(), t.end());
    EXPECT_GT(inspektor.TopLine(), 0);
    // The end of the drag hides it.
    EXPECT_TRUE(PumpenBis([&] { return !IsWindowVisible(inspektor.ScrollHintHandle()); }, 30000));

    // A memo without ScrollHint shows none.
    Zeilen(editor, z);
    HintProbe::fenster = editor.ScrollHintHandle();
    HintProbe::texte.clear();
    const UINT_PTR timer2 = SetTimer(nullptr, 0, 10, &HintProbe::Lesen);
    GetWindowRect(editor.VScrollBarHandle(), &bar);
    const int x2 = (bar.left + bar.right) / 2;
    const int y2 = bar.top + GetSystemMetrics(SM_CYVSCROLL) + 3;
    Eingabe({L"m:" + std::to_wstring(x2) + L"," + std::to_wstring(y2), L"ld",
             L"m:" + std::to_wstring(x2) + L"," + std::to_wstring(y2 + 40), L"s:300", L"lu"});
    KillTimer(nullptr, timer2);
    EXPECT_TRUE(HintProbe::texte.empty());
    EXPECT_GT(editor.TopLine(), 0);
}

TEST_F(Zusatz, GutterDrawIsTheDefaultCellPaintingAndCanBeReplaced) {
    Zeilen(editor, {kT + L"a()", kT + L"b()", kT + L"c()"});
    const GutterPlan g = editor.PaintGutter();
    ASSERT_EQ(g.Cells.size(), 3u);
    const auto weisseInZelle = [&](const Abzug& bild, const GutterCell& c) {
        int n = 0;
        for (const auto& [farbe, anzahl] : bild.Farben(g.Left, c.Top, g.CellRight - 4, c.Top + editor.LineHeight()))
            if (farbe == RGB(0xFF, 0xFF, 0xFF)) n += anzahl;
        return n;
    };
    const Abzug vorher(editor.Handle());
    EXPECT_GT(weisseInZelle(vorher, g.Cells[1]), 0);  // the white line number
    std::vector<int> gemalt;
    editor.OnGutterDraw = [&](HDC dc, const RECT& zelle, const GutterCell& c) {
        gemalt.push_back(c.Line);
        if (c.Line != 1) editor.GutterZelleMalen(dc, zelle, c);
    };
    const Abzug nachher(editor.Handle());
    EXPECT_EQ(gemalt, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(weisseInZelle(nachher, g.Cells[1]), 0);
    EXPECT_EQ(weisseInZelle(nachher, g.Cells[0]), weisseInZelle(vorher, g.Cells[0]));
}

// A handler of OnGetParameterHint gives the template for the identifier typed before "(" (upper-cased,
// as the memo compares the line); one that leaves the identifier to the memo lets the styler's templates
// count, one that gives no template lets no hint show.
TEST_F(Zusatz, GetParameterHintGivesTheTemplate) {
    editor.SetReadOnly(false);
    editorStyler.HintParameter.Parameters = {L"Pause_Intervall(Intervall\u201A Einheit);"};
    std::vector<std::wstring> gefragt;
    editor.OnGetParameterHint = [&](const std::wstring& name, bool& behandelt, std::wstring& hinweis) {
        gefragt.push_back(name);
        if (name == L"EIGENER") {
            behandelt = true;
            hinweis = L"Eigener(Erster\u201A Zweiter);";
        } else if (name == L"KEINER") {
            behandelt = true;
        }
    };
    HWND fenster = editor.HintForm().Handle();
    struct Fall {
        std::wstring tippen;
        bool sichtbar;
        std::wstring vorher, jetzt;
    };
    const Fall faelle[] = {{L"Eigener(7\u201A ", true, L"Erster\u201A", L" Zweiter"},
                           {L"Pause_Intervall(", true, L"", L"Intervall\u201A"},
                           {L"Keiner(", false, L"", L""}};
    for (const Fall& f : faelle) {
        Zeilen(editor, {kT, kT + L"x()"});
        editor.SetCaretXY(14, 0);
        ASSERT_TRUE(editor.SetFocus());
        Eingabe({L"t:" + f.tippen});
        const int fall = static_cast<int>(&f - faelle);
        EXPECT_EQ(IsWindowVisible(fenster) != FALSE, f.sichtbar) << fall;
        if (f.sichtbar) {
            EXPECT_EQ(editor.Hint().Texte.Before, f.vorher) << fall;
            EXPECT_EQ(editor.Hint().Texte.Current, f.jetzt) << fall;
        }
    }
    EXPECT_EQ(gefragt.back(), L"KEINER");
    EXPECT_NE(std::find(gefragt.begin(), gefragt.end(), L"PAUSE_INTERVALL"), gefragt.end());
}

// OnMarkerAdded and OnMarkerRemoved tell of every marker that comes or goes: added once for its line,
// gone when the memo deletes its line (one line or several), when it is removed or when the list is
// cleared. Taking another list's markers as a whole (the editor's switch of macros) tells nothing and
// keeps the events.
TEST_F(Zusatz, MarkerEventsTellOfEachMarker) {
    Zeilen(inspektor, {L"eins", L"zwei", L"drei", L"vier", L"f\u00FCnf"});
    std::vector<std::wstring> log;
    const auto eintrag = [](wchar_t art, const TQuellMarker& m) {
        return std::wstring(1, art) + std::to_wstring(m.LineNumber) + L"," + std::to_wstring(m.ImageIndex) + L"," +
               m.Text;
    };
    inspektor.OnMarkerAdded = [&](const TQuellMarker& m) { log.push_back(eintrag(L'+', m)); };
    inspektor.OnMarkerRemoved = [&](const TQuellMarker& m) { log.push_back(eintrag(L'-', m)); };
    TQuellMarkers& marker = inspektor.MarkerList.Markers;
    marker.AddMarker(1, 0, L"a");
    marker.AddMarker(1, 5, L"b");
    marker.AddMarker(3, 2, L"c");
    EXPECT_EQ(log, (std::vector<std::wstring>{L"+1,0,a", L"+3,2,c"}));

    inspektor.Lines().Delete(1);
    inspektor.DeleteLines(2, 3);
    EXPECT_EQ(inspektor.Lines().GetText(), L"eins\r\ndrei");
    EXPECT_EQ(log, (std::vector<std::wstring>{L"+1,0,a", L"+3,2,c", L"-1,0,a", L"-3,2,c"}));

    log.clear();
    TQuellMarkerList andere;
    andere.Markers.AddMarker(0, 1, L"x");
    andere.Markers.AddMarker(2, 1, L"y");
    marker = andere.Markers;
    EXPECT_TRUE(log.empty());
    marker.RemoveMarker(2);
    marker.AddMarker(1, 3, L"z");
    marker.Clear();
    EXPECT_EQ(log, (std::vector<std::wstring>{L"-2,1,y", L"+1,3,z", L"-0,1,x", L"-1,3,z"}));
    EXPECT_EQ(andere.Markers.GetMarkerCount(), 2);
}

TEST_F(Zusatz, TheProgramsMemosKeepTheFeaturesOff) {
    for (MemoWindow* m : {&editor, &debugger, &inspektor}) {
        EXPECT_EQ(m->WordWrap(), TWordWrap::wwNone);
        EXPECT_FALSE(m->AcceptFiles());
        EXPECT_FALSE(GetWindowLongW(m->Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
        EXPECT_FALSE(m->AutoThemeAdapt());
        EXPECT_FALSE(m->ScrollHint);
        EXPECT_EQ(m->MemoChecker(), nullptr);
        EXPECT_TRUE(m->AutoCorrect.OldValue.empty());
        EXPECT_TRUE(m->OnGutterDraw != nullptr);
        EXPECT_EQ(m->PrintOptions, TPrintOptions{});
        EXPECT_FALSE(m->OnGetParameterHint || m->OnMarkerAdded || m->OnMarkerRemoved);
        EXPECT_EQ(m->ExpandGlyph(), nullptr);
        EXPECT_EQ(m->CollapsedGlyph(), nullptr);
    }
}

}  // namespace
}  // namespace tx::memo
