// The editor window's pictures, fonts and views: the marker pictures, the font menus and the view
// that is saved with the settings.
#include "editor/win32/formeditor_win.h"

#include <commctrl.h>

#include <cstdint>

namespace tx::editor {

namespace {

// Edge length in pixels of each picture. The shapes in BildZeichnen use fixed coordinates inside
// this square, so another size needs new coordinates too.
constexpr int kBild = 16;
// No shape may use this colour, because both the marker list and MenueBild turn its pixels
// transparent.
constexpr COLORREF kMaske = RGB(255, 0, 255);

// One picture of the marker list, drawn on the mask colour.
HBITMAP BildZeichnen(HDC bildschirm, int index) {
    // Ownership of the bitmap passes to the caller, which has to delete it or keep it.
    HBITMAP bild = CreateCompatibleBitmap(bildschirm, kBild, kBild);
    common::UniqueDC dc(CreateCompatibleDC(bildschirm));
    common::SelectGuard alt(dc.Get(), bild);
    RECT r{0, 0, kBild, kBild};
    common::UniqueBrush grund(CreateSolidBrush(kMaske));
    FillRect(dc.Get(), &r, grund.Get());
    auto flaeche = [&](COLORREF farbe, COLORREF rand) {
        common::UniqueBrush b(CreateSolidBrush(farbe));
        common::UniquePen p(CreatePen(PS_SOLID, 1, rand));
        return std::make_pair(std::move(b), std::move(p));
    };
    switch (index) {
        case 0: {  // marker: a blue arrow pointing right
            // The brush and pen are declared before the guards that select them. Locals are
            // destroyed in reverse order, so the guards end first; keep this order in each case.
            auto [b, p] = flaeche(RGB(0, 90, 220), RGB(0, 40, 140));
            common::SelectGuard sb(dc.Get(), b.Get());
            common::SelectGuard sp(dc.Get(), p.Get());
            const POINT ecken[] = {{2, 4}, {8, 4}, {8, 1}, {14, 7}, {8, 13}, {8, 10}, {2, 10}};
            Polygon(dc.Get(), ecken, 7);
            break;
        }
        case 2: {  // the line flag: a red flag on a pole
            auto [b, p] = flaeche(RGB(220, 0, 0), RGB(120, 0, 0));
            common::SelectGuard sb(dc.Get(), b.Get());
            common::SelectGuard sp(dc.Get(), p.Get());
            MoveToEx(dc.Get(), 3, 1, nullptr);
            LineTo(dc.Get(), 3, 15);
            const POINT ecken[] = {{4, 2}, {13, 5}, {4, 8}};
            Polygon(dc.Get(), ecken, 3);
            break;
        }
        case 4: {  // chosen: a green dot in a box
            auto [b, p] = flaeche(RGB(0, 160, 0), RGB(0, 90, 0));
            common::SelectGuard sb(dc.Get(), b.Get());
            common::SelectGuard sp(dc.Get(), p.Get());
            Ellipse(dc.Get(), 3, 3, 13, 13);
            break;
        }
        case 5: {  // not chosen: an empty grey ring
            auto [b, p] = flaeche(RGB(255, 255, 255), RGB(128, 128, 128));
            common::SelectGuard sb(dc.Get(), b.Get());
            common::SelectGuard sp(dc.Get(), p.Get());
            Ellipse(dc.Get(), 3, 3, 13, 13);
            break;
        }
        // Indexes 1 and 3 come here and stay a plain mask-coloured square, which shows as nothing.
        // They still take a place in the list, so 2, 4 and 5 keep their numbers.
        default: break;
    }
    return bild;
}

// The picture for a menu: 32 bits, the mask colour fully transparent and the rest opaque; the pop-up
// menu draws it with its alpha.
HBITMAP MenueBild(HDC bildschirm, int index) {
    HBITMAP bild = BildZeichnen(bildschirm, index);
    void* bits = nullptr;
    HBITMAP mitAlpha = common::TopDownBitmap(bildschirm, kBild, kBild, &bits);
    BITMAPINFO info{};
    // The negative height asks for rows from top to bottom, so that row 0 of the buffer is the top
    // of the picture.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), kBild, -kBild, 1, 32, BI_RGB};
    // GetDIBits returns the number of rows copied, so anything but 16 is a failure. The picture
    // without alpha is then returned, and the caller owns whichever bitmap it gets.
    if (!mitAlpha || !bits || GetDIBits(bildschirm, bild, 0, kBild, bits, &info, DIB_RGB_COLORS) != kBild) {
        if (mitAlpha) DeleteObject(mitAlpha);
        return bild;
    }
    DeleteObject(bild);
    // A COLORREF keeps red in the lowest byte, a 32-bit pixel keeps blue there, so the channels
    // are reassembled before comparing.
    const uint32_t maske = (uint32_t{GetRValue(kMaske)} << 16) | (uint32_t{GetGValue(kMaske)} << 8) | GetBValue(kMaske);
    auto* punkte = static_cast<uint32_t*>(bits);
    for (int i = 0; i < kBild * kBild; ++i) {
        const uint32_t farbe = punkte[i] & 0x00FFFFFF;
        // The top byte is the alpha. The arrow's fill, RGB(0, 90, 220), becomes 0xFF005ADC, while
        // a mask pixel becomes 0 in all four bytes, as blending with premultiplied alpha expects.
        punkte[i] = farbe == maske ? 0 : farbe | 0xFF000000;
    }
    GdiFlush();
    return mitAlpha;
}

// Being called at all proves that the font exists; returning 0 ends the enumeration at the first
// hit.
int CALLBACK SchriftGefunden(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM gefunden) {
    *reinterpret_cast<bool*>(gefunden) = true;
    return 0;
}

// Runs parallel to kSchriftItems: the same index names the font and its menu item. The loops over
// both count to a literal 3, so a new font means changing both arrays and those loops.
const wchar_t* const kSchriften[] = {L"Courier New", L"Liberation Mono", L"Consolas"};
const wchar_t* const kSchriftItems[] = {L"itemCourierNew", L"itemLiberationMono", L"itemConsolas"};

// Point size at a fixed 96 dpi, for negative and positive heights alike: -13 gives 9.75, which
// MulDiv rounds to 10.
int PunktAusHoehe(int hoehe) { return MulDiv(hoehe < 0 ? -hoehe : hoehe, 72, 96); }

}  // namespace

void TformEditorTavolex::BilderErstellen() {
    common::WindowDC bildschirm(nullptr);
    bilder_ = ImageList_Create(kBild, kBild, ILC_COLOR24 | ILC_MASK, 6, 0);
    for (int i = 0; i < 6; ++i) {
        bildKopien_[i] = MenueBild(bildschirm.Get(), i);
        HBITMAP fuerListe = BildZeichnen(bildschirm.Get(), i);
        // The list copies the picture and may overwrite its mask pixels, so it gets a drawing of
        // its own, deleted afterwards, and not the menu's copy.
        ImageList_AddMasked(bilder_, fuerListe, kMaske);
        DeleteObject(fuerListe);
    }
    memo_.MarkerImageList = bilder_;
}

// The handle is only lent: several menu items show the same bitmap, so a caller must not delete
// it. An index outside 0 to 5 gives no picture.
HBITMAP TformEditorTavolex::MarkerBild(int index) const {
    return index >= 0 && index < 6 ? bildKopien_[index] : nullptr;
}

bool TformEditorTavolex::SchriftInstalliert(const std::wstring& name) {
    LOGFONTW lf{};
    // With this character set the search by name accepts the font in whichever character set it
    // offers.
    lf.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(lf.lfFaceName, name.c_str(), LF_FACESIZE);
    bool gefunden = false;
    common::WindowDC dc(nullptr);
    EnumFontFamiliesExW(dc.Get(), &lf, SchriftGefunden, reinterpret_cast<LPARAM>(&gefunden), 0);
    return gefunden;
}

// The item names given here are keys: popupEditorPopup looks the items up by them to set pictures
// and enabled states.
void TformEditorTavolex::AnsichtsMenue() {
    ui::PopupMenu& p = popupEditor_;
    p.AddSeparator();
    p.Add(L"itemAllesEinblenden", L"Alles einblenden", [this] {
        memo_.ExpandAll();
        memo_.Invalidate();
    });
    p.Add(L"itemAllesAusblenden", L"Alles ausblenden", [this] {
        // While drag and drop is switched on, collapsing everything is refused.
        if (Checked(L"chbxEditorDragDrop")) return;
        memo_.CollapseAll();
        memo_.Invalidate();
    });
    p.AddSeparator();
    ui::PopupMenu& schrift = p.AddSubmenu(L"itemSchriftart", L"Schriftart");
    schrift.Add(L"itemBefehlsnamenFett", L"Befehlsnamen, Fett", [this] { itemBefehlsnamenFettClick(); });
    schrift.AddSeparator();
    for (int i = 0; i < 3; ++i) {
        const std::wstring name = kSchriften[i];
        // The name is captured by value, since the handler runs long after the loop variable is
        // gone.
        schrift.Add(kSchriftItems[i], name, [this, name] { SchriftartWaehlen(name); });
    }
    ui::PopupMenu& groesse = p.AddSubmenu(L"itemSchriftGroesse", L"Schriftgr\u00F6\u00DFe");
    for (int g = 8; g <= 20; ++g)
        groesse.Add(L"itemSchriftGroesse_" + std::to_wstring(g), std::to_wstring(g),
                    [this, g] { SchriftGroesseWaehlen(g); });
    p.OnPopup = [this] { popupEditorPopup(); };
}

void TformEditorTavolex::itemBefehlsnamenFettClick() {
    auto& stile = styler_.AllStyles;
    if (stile.size() < 6) return;
    // Style 0 alone decides the direction, and styles 0 and 5 are set together so that it can
    // speak for both. The assignment replaces the whole font style, not just the bold bit.
    const unsigned neu = stile[0].FontStyle == memo::fsBold ? 0u : static_cast<unsigned>(memo::fsBold);
    stile[0].FontStyle = neu;
    stile[5].FontStyle = neu;
    if (editor_) editor_->EditorAktualisieren();
    memo_.Invalidate();
}

void TformEditorTavolex::SchriftartWaehlen(const std::wstring& name) {
    // The scroll bars are off while the font changes, then both return and are recalculated for
    // the new font.
    memo_.ScrollBars = memo::TScrollBars::ssNone;
    memo::MemoFont f = memo_.Font();
    f.CharSet = ANSI_CHARSET;
    f.Pitch = FIXED_PITCH;
    f.Name = name;
    memo_.SetFont(f);
    memo_.ScrollBars = memo::TScrollBars::ssBoth;
    memo_.UpdateScrollBars(true);
}

void TformEditorTavolex::SchriftGroesseWaehlen(int groesse) {
    memo::MemoFont f = memo_.Font();
    // Inverse of PunktAusHoehe: size 8 gives 10.67, rounded to a height of -11, which reads back
    // as 8. Each size from 8 to 20 survives this round trip, so its menu item is found again.
    f.Height = -MulDiv(groesse, 96, 72);
    memo_.SetFont(f);
    // The time-code field takes the memo's font when it is next shown.
    memo_.Invalidate();
}

void TformEditorTavolex::popupEditorPopup() {
    auto bild = [this](const std::wstring& item, bool gewaehlt) {
        if (ui::PopupMenu::Item* i = popupEditor_.Find(item)) i->bitmap = MarkerBild(gewaehlt ? 4 : 5);
    };
    bild(L"itemBefehlsnamenFett", !styler_.AllStyles.empty() && styler_.AllStyles[0].FontStyle == memo::fsBold);
    for (int i = 0; i < 3; ++i) {
        popupEditor_.SetEnabled(kSchriftItems[i], SchriftInstalliert(kSchriften[i]));
        bild(kSchriftItems[i], memo_.Font().Name == kSchriften[i]);
    }
    const int groesse = PunktAusHoehe(memo_.Font().Height);
    // A font size outside 8 to 20 leaves every size item unchosen.
    for (int g = 8; g <= 20; ++g) bild(L"itemSchriftGroesse_" + std::to_wstring(g), g == groesse);
    if (editor_) {
        // Snapshot 0 has no predecessor, so undo needs an index of at least 1, the same bound
        // Rueckgaengig checks.
        popupEditor_.SetEnabled(L"itemRueckgaengig", editor_->Aktiv().Undo.Index > 0);
        popupEditor_.SetEnabled(L"itemWiederherstellen",
                                editor_->Aktiv().Undo.Index + 1 < static_cast<int>(editor_->Aktiv().Undo.Daten.size()));
    }
    // "Bearbeiten" shows the same states.
    std::function<void(const ui::PopupMenu&)> spiegeln = [&](const ui::PopupMenu& menue) {
        for (const auto& item : menue.Items()) {
            if (item->separator) continue;
            // The counterpart's name is the prefix plus the full item name, so "itemRueckgaengig"
            // is sought as "itemMainitemRueckgaengig". Items without a counterpart are skipped,
            // but their submenus are still visited.
            if (ui::PopupMenu::Item* kopie = mainMenu_.Find(L"itemMain" + item->name)) {
                kopie->bitmap = item->bitmap;
                mainMenu_.SetEnabled(kopie->name, item->enabled);
            }
            if (item->sub) spiegeln(*item->sub);
        }
    };
    // Has to come last, because it copies the pictures and enabled states set above.
    spiegeln(popupEditor_);
}

void TformEditorTavolex::UndoKeysFrei() {
    // The states shown in the menu do not bind the keys: an undo with nothing to undo does nothing.
    popupEditor_.SetEnabled(L"itemRueckgaengig", true);
    popupEditor_.SetEnabled(L"itemWiederherstellen", true);
}

void TformEditorTavolex::AnsichtSetzen(const EditorAnsicht& ansicht) {
    // A font that is neither installed nor already in use is ignored, and the memo keeps its
    // present one.
    if (SchriftInstalliert(ansicht.Schriftart) || ansicht.Schriftart == memo_.Font().Name) {
        memo::MemoFont f = memo_.Font();
        f.Name = ansicht.Schriftart;
        memo_.SetFont(f);
    }
    // Zero or a negative size keeps the present size.
    if (ansicht.Schriftgroesse > 0) SchriftGroesseWaehlen(ansicht.Schriftgroesse);
    if (styler_.AllStyles.size() >= 6) {
        const unsigned stil = ansicht.BefehlsnamenFett ? static_cast<unsigned>(memo::fsBold) : 0u;
        styler_.AllStyles[0].FontStyle = stil;
        styler_.AllStyles[5].FontStyle = stil;
    }
    popupBefehle_.SetChecked(L"itemBefehle_AutomAusblenden", ansicht.AutomAusblenden);
    if (editor_) editor_->EditorAktualisieren();
    memo_.Invalidate();
}

// Counterpart of AnsichtSetzen: the size is stored in points and the bold state is read from style
// 0 only.
EditorAnsicht TformEditorTavolex::Ansicht() const {
    EditorAnsicht a;
    a.Schriftart = memo_.Font().Name;
    a.Schriftgroesse = PunktAusHoehe(memo_.Font().Height);
    a.BefehlsnamenFett = !styler_.AllStyles.empty() && styler_.AllStyles[0].FontStyle == memo::fsBold;
    a.AutomAusblenden = popupBefehle_.Checked(L"itemBefehle_AutomAusblenden");
    return a;
}

}  // namespace tx::editor
