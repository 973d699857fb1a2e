// What the memo draws, read back from WM_PRINTCLIENT into a bitmap: colours are COLORREFs as the
// Parts give them ($00BBGGRR); cells come from the measured font.
#include "drei_memos.h"

namespace tx::memo {
namespace {

// Loads ten lines that each show a different state and turns rows and cells into client pixels, so
// that a test can name a place as "cell 12 of row 4". Row and line index are the same as long as
// nothing is folded or scrolled.
class Pixel : public DreiMemos {
protected:
    void SetUp() override {
        DreiMemos::SetUp();
        // Rows 0 to 3 form a foldable block, rows 4 to 7 end in one state character each, row 8
        // has no prefix, so its text starts at cell 0, and row 9 is plain.
        Zeilen(editor, {kT + L"Var_Wenn_Dann(1)", kT + L"begin", kT + L"  x()", kT + L"end",
                        kT + L"Pause_Intervall(5)\u007F", kT + L"Pause_Intervall(5)\u009D",
                        kT + L"Pause_Intervall(5)\u008D", kT + L"Pause_Intervall(5)\u008F", L"abc\u0090", kT + L"y()"});
        // The caret goes to the plain last line, because the active line's background would
        // otherwise cover the colours of the row it stands on.
        editor.SetCaretXY(0, 9);
        // The measures are taken once. A test that changes the font or the window size has to read
        // them again before it uses Oben or Links.
        t = editor.GetTextRect();
        cw = editor.CharWidth();
        lh = editor.LineHeight();
    }
    int Oben(int row) const { return t.Top + row * lh; }
    int Links(int cell) const { return t.Left + cell * cw; }
    // The colours of cells [von, bis) of a row, without the row's last pixel line.
    std::vector<std::pair<COLORREF, int>> Farben(const Abzug& a, int row, int von, int bis) const {
        return a.Farben(Links(von), Oben(row), Links(bis), Oben(row) + lh - 1);
    }
    // Also true for an area that shows nothing but background, which is why the glyph tests pair
    // it with Mit to prove that something was drawn.
    static bool Nur(const std::vector<std::pair<COLORREF, int>>& farben, std::initializer_list<COLORREF> erlaubt) {
        for (const auto& [c, n] : farben)
            if (std::find(erlaubt.begin(), erlaubt.end(), c) == erlaubt.end()) return false;
        return true;
    }
    static bool Mit(const std::vector<std::pair<COLORREF, int>>& farben, COLORREF c) {
        return std::any_of(farben.begin(), farben.end(), [&](const auto& e) { return e.first == c; });
    }
    Rect t;
    int cw = 0, lh = 0;
};

TEST_F(Pixel, CellsAreMeasuredFromTheFont) {
    ASSERT_GT(cw, 0);
    ASSERT_GT(lh, cw);
    // The sum is 89, and the folding column therefore starts at 73. The gutter and fold tests
    // below sample at offsets that rest on this layout.
    EXPECT_EQ(t.Left, 1 + 70 + 2 + 16);  // border, gutter, margin, folding column
}

TEST_F(Pixel, LineBackgrounds) {
    const Abzug a(editor.Handle());
    // Row 9 has 14 + 3 = 17 characters, so cell 30 is well past its end.
    EXPECT_EQ(a.Pixel(Links(30), Oben(9) + 3), 0xFABEB8u) << "active line right of its text";
    // The prefix has its brackets and digits in cells 0 to 11 and spaces in cells 12 and 13. Cell
    // 12 therefore shows pure background, with no glyph to hit by chance.
    EXPECT_EQ(a.Pixel(Links(12) + 1, Oben(4) + 2), 0xDFDFDFu) << "search hit behind characters";
    EXPECT_EQ(a.Pixel(Links(12) + 1, Oben(5) + 2), 0x03DDFCu) << "mark behind characters";
    EXPECT_EQ(a.Pixel(Links(40), Oben(5) + 2), 0xFFFFFFu) << "mark: not right of the text";
}

TEST_F(Pixel, StateCharactersColourTheGlyphs) {
    const Abzug a(editor.Handle());
    // 14 prefix characters and the 18 of "Pause_Intervall(5)" make 32, which leaves out the cell
    // of the state character itself.
    const int n = static_cast<int>(kT.size()) + 18;
    const auto deaktiviert = Farben(a, 6, 0, n);
    // Allowing two colours only also means that glyph edges must not be blended; smoothed text
    // would bring in shades between them and fail here.
    EXPECT_TRUE(Nur(deaktiviert, {0xFFFFFF, 0x808080}));
    EXPECT_TRUE(Mit(deaktiviert, 0x808080));
    const auto kommentar = Farben(a, 7, 0, n);
    EXPECT_TRUE(Nur(kommentar, {0xFFFFFF, 0xFF0000}));
    EXPECT_TRUE(Mit(kommentar, 0xFF0000));
    // "abc" and U+0090: three cells in the comment style, the fourth plain.
    const auto abc = Farben(a, 8, 0, 3);
    EXPECT_TRUE(Nur(abc, {0xFFFFFF, 0xFF0000}));
    EXPECT_TRUE(Mit(abc, 0xFF0000));
    EXPECT_TRUE(Nur(Farben(a, 8, 3, 4), {0xFFFFFF}));
    EXPECT_TRUE(Mit(Farben(a, 8, 2, 3), 0xFF0000));
}

TEST_F(Pixel, Gutter) {
    // Each state gets a row of its own, so that no mark can cover another at the sampled points.
    // Row 6 stays free of marks for the digit check.
    editor.SetBreakPoint(4, true);
    editor.SetLineModified(2, true);
    editor.SetLineSaved(3, true);
    const Abzug a(editor.Handle());
    EXPECT_EQ(a.Pixel(1, Oben(0) + 5), 0x800000u) << "navy at the left";
    // "7" (line index 6) is white between x 49 and 57; nothing else in its row is white.
    int weiss = 0;
    for (int y = Oben(6); y < Oben(6) + lh; ++y)
        for (int x = 2; x < 68; ++x)
            if (a.Pixel(x, y) == 0xFFFFFF) {
                ++weiss;
                EXPECT_GE(x, 49);
                EXPECT_LT(x, 57);
            }
    // Without this the loop would also pass when no line number was drawn at all.
    EXPECT_GT(weiss, 3);
    EXPECT_EQ(a.Pixel(1 + 7, Oben(4) + 9), 0x0000FFu) << "breakpoint";
    EXPECT_EQ(a.Pixel(1 + 18, Oben(9) + 9), 0x00FF00u) << "arrow on the active line";
    EXPECT_NE(a.Pixel(1 + 18, Oben(8) + 9), 0x00FF00u);
    EXPECT_EQ(a.Pixel(67, Oben(2) + 8), 0x00FFFFu) << "modified";
    EXPECT_EQ(a.Pixel(67, Oben(3) + 8), 0x00EC00u) << "saved";
}

TEST_F(Pixel, FoldBoxShowsPlusWhenCollapsed) {
    // Centres a nine-pixel box in the line: with a line height of 15 the margin is 3. The box
    // starts 2 pixels into the column, so its middle is at 6 and m + 4. The point two pixels above
    // the middle lies on the upright stroke of a plus and is blank in a minus.
    const int m = (lh - 9) / 2;
    const int x = t.Left - 16 + 6, y = Oben(0) + m + 2;
    {
        const Abzug a(editor.Handle());
        EXPECT_EQ(a.Pixel(x, y), 0xFFFFFFu);
    }
    editor.SetExpanded(0, false);
    const Abzug a(editor.Handle());
    EXPECT_EQ(a.Pixel(x, y), 0x808080u);
}

// A picture of one colour, as the window takes it to own.
HBITMAP Einfarbig(int w, int h, COLORREF farbe) {
    std::uint32_t* bits = nullptr;
    HBITMAP bild = common::TopDownBitmap(nullptr, w, h, reinterpret_cast<void**>(&bits));
    // A COLORREF keeps red in the lowest byte, the bitmap's pixels keep it in bits 16 to 23, so
    // red and blue change places: RGB(0xFF, 0, 0) is stored as 0xFF0000. Abzug::Pixel turns it
    // back when reading.
    if (bits) std::fill(bits, bits + w * h, (GetRValue(farbe) << 16) | (GetGValue(farbe) << 8) | GetBValue(farbe));
    return bild;
}

// Folding pictures take the box's place where they are set: the one for an expanded region beside an
// expanded region, the other beside a collapsed one; a picture wider than the column fills its width.
TEST_F(Pixel, FoldGlyphsTakeTheBoxsPlace) {
    const int m = (lh - 9) / 2;
    const int x0 = t.Left - 16, y = Oben(0) + m;
    const COLORREF rot = RGB(0xFF, 0, 0), blau = RGB(0, 0, 0xFF), gruen = RGB(0, 0x80, 0);
    // The names run crosswise to the state they are shown in: the collapsed glyph stands beside an
    // expanded region, the expand glyph beside a collapsed one. The bitmaps belong to the window
    // from here on, so the test doesn't delete them.
    editor.SetCollapsedGlyph(Einfarbig(9, 9, rot));
    editor.SetExpandGlyph(Einfarbig(9, 9, blau));
    {
        const Abzug a(editor.Handle());
        EXPECT_EQ(a.Pixel(x0 + 2, y), rot) << "where the box's frame was";
        EXPECT_EQ(a.Pixel(x0 + 6, y + 4), rot) << "where the minus sign was";
        EXPECT_EQ(a.Pixel(x0 + 6, Oben(1)), 0x808080u) << "the region's line goes on below";
    }
    editor.SetExpanded(0, false);
    {
        const Abzug a(editor.Handle());
        EXPECT_EQ(a.Pixel(x0 + 6, y + 2), blau) << "where the plus sign was";
        // The last pixel of the nine by nine picture, which starts at x0 + 2 like the box: 2 + 8 =
        // 10.
        EXPECT_EQ(a.Pixel(x0 + 10, y + 8), blau);
    }
    editor.SetExpandGlyph(Einfarbig(32, 32, gruen));
    {
        const Abzug a(editor.Handle());
        // At 32 pixels the picture is twice as wide as the column, so it covers x0 to x0 + 15, and
        // x0 + 16 already belongs to the text.
        EXPECT_EQ(a.Pixel(x0, y), gruen);
        EXPECT_EQ(a.Pixel(x0 + 15, y + 7), gruen);
        EXPECT_NE(a.Pixel(x0 + 16, y + 7), gruen) << "the text area stays the text's";
    }
    // Without a picture the box is drawn again.
    editor.SetExpandGlyph(nullptr);
    const Abzug a(editor.Handle());
    // The region is still collapsed, so the box comes back with a plus: its stroke is grey, and
    // the point two pixels to the left is the white inside.
    EXPECT_EQ(a.Pixel(x0 + 6, y + 2), 0x808080u);
    EXPECT_EQ(a.Pixel(x0 + 4, y + 2), 0xFFFFFFu);
}

TEST_F(Pixel, SelectedLines) {
    editor.SetSelection(0, 1, 5, 2);
    const Abzug a(editor.Handle());
    EXPECT_EQ(a.Pixel(Links(12) + 1, Oben(1) + 2), 0xFABEB8u);
    EXPECT_EQ(a.Pixel(Links(12) + 1, Oben(2) + 2), 0xFABEB8u);
    EXPECT_EQ(a.Pixel(Links(12) + 1, Oben(0) + 2), 0xFFFFFFu);
}

// A paint after a step draws only the rows that changed into what the window showed before; what
// it shows must be what a drawing of everything shows (the scroll bars, child windows, left out).
class Nachzeichnen : public DreiMemos {
protected:
    void SetUp() override {
        DreiMemos::SetUp();
        std::vector<std::wstring> z;
        // Fifty blocks of five lines: a header at each multiple of 5, then begin, a body, end and
        // an empty line. The steps of the test compute their lines from this period.
        for (int i = 0; i < 50; ++i) {
            z.push_back(kT + L"Var_Wenn_Dann(" + std::to_wstring(i) + L")");
            z.push_back(kT + L"begin");
            // The run of x grows by four per block from 0 to 32 and then starts over, so
            // neighbouring blocks differ in width and leftovers of a longer line would show up.
            z.push_back(kT + L"  Pause_Intervall(" + std::to_wstring(i * 7) + L")" + std::wstring(i % 9 * 4, L'x'));
            z.push_back(kT + L"end");
            z.push_back(L"");
        }
        Zeilen(editor, z);
        bilder_ = ImageList_Create(16, 16, ILC_COLOR32, 1, 1);
        void* bits = nullptr;
        common::UniqueBitmap bild(common::TopDownBitmap(nullptr, 16, 16, &bits));
        // Opaque pixels, the left eight columns reddish and the right eight greenish, so that a
        // picture drawn shifted can be told from one in place.
        for (int i = 0; i < 256; ++i)
            static_cast<std::uint32_t*>(bits)[i] = 0xFF000000u | (i % 16 < 8 ? 0xFF2020 : 0x20C020);
        ImageList_Add(bilder_, bild.Get(), nullptr);
        editor.MarkerImageList = bilder_;
        editor.SetCaretXY(0, 0);
        editor.SetFocus();
        // Paints everything now, so that the later partial paints start from a complete picture.
        UpdateWindow(editor.Handle());
    }
    void TearDown() override {
        // The memo outlives this call, so it has to let go of the image list before the list is
        // destroyed.
        editor.MarkerImageList = nullptr;
        if (bilder_) ImageList_Destroy(bilder_);
        DreiMemos::TearDown();
    }
    // Pixels that differ between the screen and a whole drawing, with the first of them.
    std::wstring Unterschied() {
        // Carries out the pending partial paint at once; otherwise the screen copy would show the
        // state before the step.
        UpdateWindow(editor.Handle());
        Pumpen(10);
        const Abzug gezeigt(editor.Handle(), true), ganz(editor.Handle());
        RECT rc{};
        GetClientRect(editor.Handle(), &rc);
        std::vector<RECT> balken;
        // The bars appear in the copy from the screen but not in the drawing, which is asked for
        // with PRF_CLIENT and no children. Their rectangles are brought into client coordinates
        // and skipped.
        for (HWND bar : {editor.VScrollBarHandle(), editor.HScrollBarHandle()}) {
            if (!IsWindowVisible(bar)) continue;
            RECT r{};
            GetWindowRect(bar, &r);
            MapWindowPoints(nullptr, editor.Handle(), reinterpret_cast<POINT*>(&r), 2);
            balken.push_back(r);
        }
        int n = 0;
        std::wstring erstes;
        for (int y = 0; y < rc.bottom; ++y)
            for (int x = 0; x < rc.right; ++x) {
                const POINT p{x, y};
                if (std::any_of(balken.begin(), balken.end(), [&](const RECT& r) { return PtInRect(&r, p); })) continue;
                if (gezeigt.Pixel(x, y) == ganz.Pixel(x, y)) continue;
                if (n++ == 0) erstes = L" first at " + std::to_wstring(x) + L"," + std::to_wstring(y);
            }
        return n ? std::to_wstring(n) + L" pixels" + erstes : L"";
    }
    // WM_KEYDOWN carries no Shift or Ctrl state, so steps that need one call KeyDown with the
    // modifier instead.
    void Taste(int key) { SendMessageW(editor.Handle(), WM_KEYDOWN, static_cast<WPARAM>(key), 0); }
    HIMAGELIST bilder_ = nullptr;
};

TEST_F(Nachzeichnen, EveryStepShowsWhatAWholeDrawingShows) {
    // The fold step needs headers that were recognised as regions, one for each block.
    ASSERT_EQ(editor.RegionCount(), 50);
    // Rows count from 0, so the caret set to this number less 3 comes to a line past the counted
    // rows after three times Down, which makes the view scroll.
    const int sichtbar = editor.GetTextRect().Bottom / editor.LineHeight();
    using Schritt = std::function<void()>;
    // The step runs later, when this call has long returned, so the key is captured by value.
    auto taste = [&](int key) -> Schritt { return [this, key] { Taste(key); }; };
    auto pfeil = [&](bool an) -> Schritt {
        return [this, an] {
            editor.ActiveLineSettings.ShowActiveLineIndicator = an;
            editor.Invalidate();
        };
    };
    auto schrift = [&](int hoehe) -> Schritt {
        return [this, hoehe] {
            MemoFont f = editor.Font();
            f.Height = hoehe;
            editor.SetFont(f);
        };
    };
    const std::vector<std::pair<std::wstring, Schritt>> schritte = {
        {L"Up at the top", taste(VK_UP)},
        {L"Down", taste(VK_DOWN)},
        {L"Down", taste(VK_DOWN)},
        {L"Down", taste(VK_DOWN)},
        {L"Down onto an empty line", taste(VK_DOWN)},
        {L"Down off an empty line", taste(VK_DOWN)},
        {L"without the active line arrow", pfeil(false)},
        {L"Down", taste(VK_DOWN)},
        {L"Down", taste(VK_DOWN)},
        {L"Down", taste(VK_DOWN)},
        {L"Down onto an empty line, only its fill colour changes", taste(VK_DOWN)},
        {L"Down off an empty line", taste(VK_DOWN)},
        {L"with the active line arrow", pfeil(true)},
        {L"caret to the bottom row", [&] { editor.SetCaretXY(0, sichtbar - 3); }},
        {L"Down at the bottom", taste(VK_DOWN)},
        {L"Down at the bottom", taste(VK_DOWN)},
        {L"Down at the bottom", taste(VK_DOWN)},
        {L"Page Down", taste(VK_NEXT)},
        {L"Page Down", taste(VK_NEXT)},
        {L"Up", taste(VK_UP)},
        {L"Page Up", taste(VK_PRIOR)},
        {L"marker with an image two lines below the caret",
         [&] {
             const int zeile = editor.CurY() + 2;
             editor.MarkerList.Markers.AddMarker(zeile, 0, L"Marke");
             editor.Invalidate();
             const Abzug a(editor.Handle());
             // Proves that the image is drawn at all. If it were missing from both the screen and
             // the whole drawing, the comparison after the step would find no difference.
             EXPECT_EQ(a.Pixel(2, editor.GetTextRect().Top + (zeile - editor.TopLine()) * editor.LineHeight() + 4),
                       RGB(0xFF, 0x20, 0x20));
         }},
        {L"Down onto the marker", taste(VK_DOWN)},
        {L"active line arrow", [&] { editor.SetActiveLine(editor.CurY() + 1); }},
        {L"Down", taste(VK_DOWN)},
        {L"caret above an empty line", [&] { editor.SetCaretXY(2, editor.TopLine() / 5 * 5 + 8); }},
        {L"Shift+Down", [&] { editor.KeyDown(VK_DOWN, ssShift); }},
        {L"Shift+Down over an empty line", [&] { editor.KeyDown(VK_DOWN, ssShift); }},
        {L"Shift+Up", [&] { editor.KeyDown(VK_UP, ssShift); }},
        {L"Down ends the selection", taste(VK_DOWN)},
        {L"region folded",
         [&] {
             // The first header below the block at the top of the view: a top line of 12 gives 10
             // + 5 = 15. It is at most five lines down.
             const int zeile = editor.TopLine() / 5 * 5 + 5;
             editor.SetExpanded(zeile, false);
             EXPECT_FALSE(editor.Lines().Prop(zeile)->Expanded);
         }},
        {L"Down", taste(VK_DOWN)},
        {L"Page Down over the folded region", taste(VK_NEXT)},
        {L"Page Up back", taste(VK_PRIOR)},
        {L"scrolled to the right", [&] { editor.SetLeftCol(6); }},
        {L"Down scrolled to the right", taste(VK_DOWN)},
        {L"scrolled back", [&] { editor.SetLeftCol(0); }},
        {L"typed on a line", [&] { editor.KeyPress(L'Q'); }},
        {L"typed on a line", [&] { editor.KeyPress(L'('); }},
        {L"deleted on a line", taste(VK_BACK)},
        {L"line broken", taste(VK_RETURN)},
        {L"line joined again", taste(VK_BACK)},
        {L"larger font", schrift(-16)},
        {L"Down with the larger font", taste(VK_DOWN)},
        {L"smaller font", schrift(-13)},
        {L"narrower and lower", [&] { MoveWindow(editor.Handle(), 10, 10, 420, 250, TRUE); }},
        {L"Down in the smaller window", taste(VK_DOWN)},
        {L"Up in the smaller window", taste(VK_UP)},
        {L"Ctrl+End", [&] { editor.KeyDown(VK_END, ssCtrl); }},
        {L"Down at the end of the text", taste(VK_DOWN)},
        {L"Up at the end of the text", taste(VK_UP)},
        {L"Page Up at the end of the text", taste(VK_PRIOR)},
        {L"Ctrl+Home", [&] { editor.KeyDown(VK_HOME, ssCtrl); }},
        {L"Down at the top", taste(VK_DOWN)},
    };
    EXPECT_EQ(Unterschied(), L"") << "at the start";
    for (const auto& [name, schritt] : schritte) {
        schritt();
        // A mismatch doesn't end the loop, so one faulty paint can also show in later steps until
        // it is painted over; the first one reported is the one to look at. The names are plain
        // ASCII, so narrowing them character by character loses nothing.
        EXPECT_EQ(Unterschied(), L"") << std::string(name.begin(), name.end()) << ", caret line " << editor.CurY()
                                      << ", top line " << editor.TopLine();
    }
}

}  // namespace
}  // namespace tx::memo
