// The editor window's line operations: their menu and keys, and the time code field over the text.
#include "editor/win32/formeditor_win.h"

#include "common/zwischenablage_text_win.h"
#include "panels/rahmen/win32/panel_dienste_win.h"

namespace tx::editor {

using ui::ModCtrl;

// Builds the line operations and ties the text control's events to them. FormCreate calls it once
// editor_ exists and memo_ has its window: the operations hold the editor, and the time code field
// becomes a child of the text. PaletteEinrichten must follow, since its panel host is built on
// ops_.
void TformEditorTavolex::OperationenEinrichten() {
    ops_ = std::make_unique<EditorOperationen>(*editor_, panels::Panels());
    ops_->WindowsZwischenablage = [](const std::wstring& text) { common::ZwischenablageTextSetzen(text); };
    ops_->TextFokussieren = [this] { memo_.SetFocus(); };
    // The window's own BefehlsDetailsAnzeigen is looked up at each call, because PaletteEinrichten
    // sets it only later.
    ops_->BefehlsDetailsAnzeigen = [this](const std::wstring& zeile) {
        if (BefehlsDetailsAnzeigen) BefehlsDetailsAnzeigen(zeile);
    };

    memo_.OnKeyDown = [this](int& taste, unsigned shift) {
        // Enter or Space puts an empty comment line at the selection; the text itself is read-only.
        if ((taste == memo::vk::Return || taste == memo::vk::Space) && !(shift & (memo::ssCtrl | memo::ssAlt))) {
            // The key comes by reference. Zero takes it away from the caller, so that Enter or
            // Space is not handled a second time.
            taste = 0;
            ops_->LeereKommentarZeile();
            Anzeigen();
        }
    };
    // Each button press is reported to the operations with its column and line, but only the left
    // one changes the active line. The status is refreshed after both steps, so that it shows
    // their result.
    memo_.OnMouseDown = [this](memo::TMouseButton knopf, unsigned, int x, int y) {
        int spalte = 0, zeile = 0;
        ops_->ZeichenAnPunkt(x, y, spalte, zeile);
        ops_->MausGedrueckt(knopf == memo::TMouseButton::mbLeft, spalte, zeile);
        if (knopf == memo::TMouseButton::mbLeft) AktiveZeileGeaendert(zeile);
        editor_->EditorStatusAktualisieren();
    };
    memo_.OnDragOver = [this](common::DragSource* quelle, int x, int y, bool& annehmen) {
        int spalte = 0, zeile = 0;
        ops_->ZeichenAnPunkt(x, y, spalte, zeile);
        // Only lines dragged out of this same text are taken. For another source ZiehenUeber is
        // not even asked, because && stops at the first false.
        annehmen = quelle == &memo_ && ops_->ZiehenUeber(zeile);
    };
    memo_.OnDragDrop = [this](common::DragSource* quelle, int x, int y) {
        if (quelle != &memo_) return;
        int spalte = 0, zeile = 0;
        ops_->ZeichenAnPunkt(x, y, spalte, zeile);
        // Ctrl as the drop's own key state: held, the lines are copied.
        ops_->Ablegen(zeile, GetKeyState(VK_CONTROL) < 0);
        memo_.Invalidate();
        Anzeigen();
    };
    // The operations decide what the double click meant; the window acts only when the answer is
    // the time code field.
    memo_.OnDblClick = [this] {
        if (ops_->DoppelKlick() == DoppelKlickZiel::TimeCodeFeld) TimeCodeFeldZeigen();
    };
    memo_.OnGutterClick = [this](int zeile) {
        // GetKeyState sets the high bit while a key is down, so the signed result is negative when
        // Ctrl is held.
        ops_->GutterKlick(zeile, GetKeyState(VK_CONTROL) < 0);
        memo_.Invalidate();
        memo_.InvalidateGutter();
        Anzeigen();
    };

    // Kept as a member because MemoFarbenProc hands this brush to Windows at each painting; it
    // must live as long as the field does.
    gelb_.Reset(CreateSolidBrush(RGB(255, 255, 0)));
    // The field starts with no size and without WS_VISIBLE; TimeCodeFeldZeigen places and shows
    // it. As a child of the text control it moves with it and sends its colour requests there.
    // ES_NUMBER lets only digits be typed.
    timecode_ = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | ES_NUMBER | ES_AUTOHSCROLL, 0, 0, 0, 0, memo_.Handle(),
                                nullptr, GetModuleHandleW(nullptr), nullptr);
    if (timecode_) {
        // Ten characters, as many as TimeCodeFeldZeigen cuts out of the line.
        SendMessageW(timecode_, EM_LIMITTEXT, 10, 0);
        ui::ReplaceProc(timecode_, TimeCodeFeldProc, this);
        // The text control's procedure is replaced as well, since an edit control asks its parent
        // for its colours. Both procedures get this window back through m.data.
        ui::ReplaceProc(memo_.Handle(), MemoFarbenProc, this);
    }
}

// Wraps one operation as a menu action that repaints the text and refreshes the window afterwards.
// ops_ is tested when the action runs, not when it is made, because the menus keep the action for
// later.
std::function<void()> TformEditorTavolex::OpAktion(std::function<void(EditorOperationen&)> tun) {
    return [this, tun = std::move(tun)] {
        if (!ops_) return;
        tun(*ops_);
        memo_.Invalidate();
        Anzeigen();
    };
}

// Fills the first part of the text's pop-up menu. MenuesAufbauen calls it before adding undo,
// search and debugging, so the order of the calls is the order of the entries. It also copies the
// finished entries into the menu bar.
void TformEditorTavolex::OperationenMenue() {
    auto op = [this](std::function<void(EditorOperationen&)> tun) { return OpAktion(std::move(tun)); };
    ui::PopupMenu& p = popupEditor_;
    p.Add(L"itemAusschneiden", L"Ausschneiden", op([](EditorOperationen& o) { o.Ausschneiden(); }), 'X', ModCtrl);
    p.Add(L"itemKopieren", L"Kopieren", op([](EditorOperationen& o) { o.Kopieren(); }), 'C', ModCtrl);
    p.Add(L"itemEinfuegen", L"Einf\u00FCgen", op([](EditorOperationen& o) { o.Einfuegen(); }), 'V', ModCtrl);
    p.Add(L"itemLoeschen", L"L\u00F6schen", op([](EditorOperationen& o) { o.Loeschen(); }), VK_DELETE);
    // Selecting works on the text control itself and not through ops_, so this entry does not use
    // op and refreshes the editor's status on its own.
    p.Add(
        L"itemAllesAuswaehlen", L"Alles ausw\u00E4hlen",
        [this] {
            memo_.SelectAll();
            if (editor_) editor_->EditorStatusAktualisieren();
            Anzeigen();
        },
        'A', ModCtrl);
    p.AddSeparator();
    // The last argument is false for the entries of this level and true for the same operations in
    // the Marker submenu, where they act on the marked lines.
    p.Add(L"itemBefehlAktivieren", L"Befehl aktivieren",
          op([](EditorOperationen& o) { o.ZeichenAendern(ZeilenZeichen::Aktivieren, false); }));
    p.Add(L"itemBefehlDeaktivieren", L"Befehl deaktivieren",
          op([](EditorOperationen& o) { o.ZeichenAendern(ZeilenZeichen::Deaktivieren, false); }));
    p.Add(L"itemKommentarEin", L"Kommentar umschalten (EIN)",
          op([](EditorOperationen& o) { o.ZeichenAendern(ZeilenZeichen::Auskommentieren, false); }));
    p.Add(L"itemKommentarAus", L"Kommentar umschalten (AUS)",
          op([](EditorOperationen& o) { o.ZeichenAendern(ZeilenZeichen::Einkommentieren, false); }));
    p.Add(L"itemTimeCodeAendern", L"TimeCode \u00E4ndern", op([](EditorOperationen& o) { o.TimeCodeAendern(false); }));
    p.Add(L"itemEinzugVergroessern", L"Einzug vergr\u00F6\u00DFern         ",
          op([](EditorOperationen& o) { o.EinzugAendern(true, false); }), VK_INSERT, ModCtrl);
    // Ctrl+Del shares its key with the plain Del of the delete entry; the modifier alone tells the
    // two apart.
    p.Add(L"itemEinzugVerkleinern", L"Einzug verkleinern",
          op([](EditorOperationen& o) { o.EinzugAendern(false, false); }), VK_DELETE, ModCtrl);
    // The captions repeat those above, so the entries carry names of their own that start with
    // itemMarker. They have no shortcuts, as the keys belong to the entries of the upper level.
    ui::PopupMenu& m = p.AddSubmenu(L"itemMarker", L"Marker");
    m.Add(L"itemMarkerAusschneiden", L"Ausschneiden", op([](EditorOperationen& o) { o.MarkerAusschneiden(); }));
    m.Add(L"itemMarkerKopieren", L"Kopieren", op([](EditorOperationen& o) { o.MarkerKopieren(); }));
    m.Add(L"itemMarkerEinfuegen", L"Einf\u00FCgen", op([](EditorOperationen& o) { o.MarkerEinfuegen(); }));
    m.Add(L"itemMarkerLoeschen", L"L\u00F6schen", op([](EditorOperationen& o) { o.MarkerLoeschen(); }));
    m.AddSeparator();
    m.Add(L"itemMarkerZeilenMarkieren", L"Ausgew\u00E4hlte Zeilen markieren",
          op([](EditorOperationen& o) { o.AusgewaehlteZeilenMarkieren(); }));
    m.Add(L"itemMarkerAusgewaehlteLoeschen", L"Ausgew\u00E4hlte Marker l\u00F6schen",
          op([](EditorOperationen& o) { o.AusgewaehlteMarkerLoeschen(); }));
    m.Add(L"itemMarkerAlleLoeschen", L"Alle Marker l\u00F6schen",
          op([](EditorOperationen& o) { o.AlleMarkerLoeschen(); }));
    m.AddSeparator();
    m.Add(L"itemMarkerBefehlAktivieren", L"Befehl aktivieren",
          op([](EditorOperationen& o) { o.ZeichenAendern(ZeilenZeichen::Aktivieren, true); }));
    m.Add(L"itemMarkerBefehlDeaktivieren", L"Befehl deaktivieren",
          op([](EditorOperationen& o) { o.ZeichenAendern(ZeilenZeichen::Deaktivieren, true); }));
    m.Add(L"itemMarkerKommentarEin", L"Kommentar umschalten (EIN)",
          op([](EditorOperationen& o) { o.ZeichenAendern(ZeilenZeichen::Auskommentieren, true); }));
    m.Add(L"itemMarkerKommentarAus", L"Kommentar umschalten (AUS)",
          op([](EditorOperationen& o) { o.ZeichenAendern(ZeilenZeichen::Einkommentieren, true); }));
    m.Add(L"itemMarkerTimeCodeAendern", L"TimeCode \u00E4ndern",
          op([](EditorOperationen& o) { o.TimeCodeAendern(true); }));
    m.Add(L"itemMarkerEinzugVergroessern", L"Einzug vergr\u00F6\u00DFern",
          op([](EditorOperationen& o) { o.EinzugAendern(true, true); }));
    m.Add(L"itemMarkerEinzugVerkleinern", L"Einzug verkleinern",
          op([](EditorOperationen& o) { o.EinzugAendern(false, true); }));
}

// Lays the edit field exactly over the ten digits of the caret's line. It measures the bracket and
// the digits in the text's font and shifts the result by the horizontal scroll. Nothing happens
// without a valid line.
void TformEditorTavolex::TimeCodeFeldZeigen() {
    if (!timecode_ || !editor_) return;
    const int zeile = memo_.CurY();
    if (!memo_.Lines().Valid(zeile)) return;
    const std::wstring text = memo_.Lines().Get(zeile);
    // Twelve characters are the least a line with a time code has: bracket, ten digits and one
    // more. From "[0000001500]" the field gets "0000001500"; a line of 11 characters opens no
    // field.
    if (text.size() < 12) return;
    const std::wstring ziffern = text.substr(1, 10);
    const memo::MemoFont& mf = memo_.Font();
    // The font is made anew at each opening from the text's current font, so the field follows a
    // changed size or face.
    LOGFONTW lf{};
    lf.lfHeight = mf.Height;
    lf.lfCharSet = static_cast<BYTE>(mf.CharSet);
    lf.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    lstrcpynW(lf.lfFaceName, mf.Name.c_str(), LF_FACESIZE);
    timecodeFont_.Reset(CreateFontIndirectW(&lf));
    SendMessageW(timecode_, WM_SETFONT, reinterpret_cast<WPARAM>(timecodeFont_.Get()), FALSE);
    SIZE klammer{}, breite{};
    {
        // The inner block ends the measuring: the guard puts the old font back first, then the
        // device context is released.
        common::WindowDC dc(memo_.Handle());
        common::SelectGuard alt(dc.Get(), timecodeFont_.Get());
        GetTextExtentPoint32W(dc.Get(), L"[", 1, &klammer);
        GetTextExtentPoint32W(dc.Get(), ziffern.c_str(), static_cast<int>(ziffern.size()), &breite);
    }
    // Folded blocks take no rows, so the line number is turned into a visible row before its
    // rectangle is asked for.
    const memo::Rect r = memo_.GetLineRect(memo_.LineToVisible(zeile));
    // With the line starting at 40, a bracket 8 wide, three columns scrolled away and characters 8
    // wide, the field starts at 40 + 8 - 24 = 24.
    const int links = r.Left + klammer.cx - memo_.LeftCol() * memo_.CharWidth();
    SetWindowTextW(timecode_, ziffern.c_str());
    SetWindowPos(timecode_, HWND_TOP, links, r.Top + 1, breite.cx + 1, memo_.LineHeight() + 1, SWP_SHOWWINDOW);
    SetFocus(timecode_);
    SendMessageW(timecode_, EM_SETSEL, 0, -1);
}

// Takes the field's text over into the line. The operations judge the text; only when they accept
// it does the field close and the focus go back to the text.
void TformEditorTavolex::TimeCodeFeldAnwenden() {
    wchar_t puffer[16] = L"";
    GetWindowTextW(timecode_, puffer, 16);
    if (!ops_->TimeCodeFeldAnwenden(puffer)) {
        // No time code: the field stays open with its text selected.
        SendMessageW(timecode_, EM_SETSEL, 0, -1);
        return;
    }
    ShowWindow(timecode_, SW_HIDE);
    memo_.SetFocus();
    memo_.Invalidate();
    Anzeigen();
}

LRESULT TformEditorTavolex::TimeCodeFeldProc(const ui::ProcMessage& m) {
    auto* self = static_cast<TformEditorTavolex*>(m.data);
    switch (m.msg) {
        // Claims all keys for the field, so that dialog key handling does not take Enter and
        // Escape before WM_KEYDOWN sees them.
        case WM_GETDLGCODE: return DLGC_WANTALLKEYS | m.CallNext();
        case WM_KEYDOWN:
            if (m.wp == VK_RETURN) {
                self->TimeCodeFeldAnwenden();
                return 0;
            }
            if (m.wp == VK_ESCAPE) {
                // Moving the focus is enough to cancel: the field then gets WM_KILLFOCUS and
                // hides, and nothing is written to the line.
                self->memo_.SetFocus();
                return 0;
            }
            break;
        case WM_CHAR:
            if (m.wp == L'\r' || m.wp == 27) return 0;  // no beep for the keys handled above
            break;
        // Losing the focus for whatever reason drops the input. The message still goes on to the
        // edit control, which has its own work to do on it.
        case WM_KILLFOCUS: ShowWindow(m.hwnd, SW_HIDE); break;
    }
    return m.CallNext();
}

LRESULT TformEditorTavolex::MemoFarbenProc(const ui::ProcMessage& m) {
    auto* self = static_cast<TformEditorTavolex*>(m.data);
    // wp carries the device context and lp the asking window. The handle is compared so that other
    // edit controls under the text keep their colours.
    if (m.msg == WM_CTLCOLOREDIT && reinterpret_cast<HWND>(m.lp) == self->timecode_) {
        HDC dc = reinterpret_cast<HDC>(m.wp);
        SetBkColor(dc, RGB(255, 255, 0));
        SetTextColor(dc, RGB(0, 0, 0));
        // The brush fills the field's free area, while SetBkColor colours the ground behind the
        // characters; both are the same yellow.
        return reinterpret_cast<LRESULT>(self->gelb_.Get());
    }
    return m.CallNext();
}

}  // namespace tx::editor
