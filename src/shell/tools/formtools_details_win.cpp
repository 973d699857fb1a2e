// The inspector's left side below the tool bar: the mouse and details grids with the value editor,
// applying the values to the window, the "..." button, the message sender and closing the window.
#include "shell/tools/formtools_win.h"

#include <algorithm>

#include "common/zahlen.h"
#include "interpreter/win32/fensterroutinen_win.h"
#include "shell/basis/nachfrage.h"
#include "shell/tools/fensterlistethread_win.h"
#include "shell/basis/fenstersatz_win.h"
#include "shell/tools/formtools_gemeinsam_win.h"
#include "shell/tools/formtoolsnachricht_win.h"
#include "shell/tools/formwindowstyle_win.h"
#include "shell/tools/tools_aussehen_win.h"
#include "ui/datei_dialog_win.h"
#include "ui/list_view_win.h"
#include "ui/message_box_win.h"

namespace tx::shell {

using namespace tx::interpreter;
using namespace tx::shell::inspektor;

namespace {

const wchar_t kBoxTitel[] = L"Tavolex II - Tools";

std::wstring Zahl(long long z) { return std::to_wstring(z); }

// False for a null handle and for a window that is gone, as GetWindowThreadProcessId then returns
// 0.
bool EigenerProzess(HWND w) {
    DWORD pid = 0;
    return w && GetWindowThreadProcessId(w, &pid) && pid == GetCurrentProcessId();
}

// Returns the id of the button pressed, or 0 when the box could not be shown; callers take 0 as no
// answer.
int Frage(HWND owner, const std::wstring& text, UINT art) {
    return ui::PlatformMessageBox(owner, text, kBoxTitel, art | MB_ICONQUESTION);
}

}  // namespace

// ---------------------------------------------------------------- grids

std::wstring TformToolsTavolex::Zelle(int zeile, int spalte) const {
    // The grid control itself stores the values, so text still in the value editor is not seen
    // here until WertEditorUebernehmen has run.
    return ui::ListView(Control(L"gridviewDetails")).Cell(zeile, spalte);
}

std::wstring TformToolsTavolex::MausZelle(int zeile) const {
    return ui::ListView(Control(L"gridviewMaus")).Cell(zeile, 2);
}

void TformToolsTavolex::ZelleSetzen(int zeile, const std::wstring& text) {
    ui::ListView(Control(L"gridviewDetails")).SetCell(zeile, 1, text);
    // An open editor on this row must get the text too, or the next WertEditorUebernehmen would
    // write its old text back over the new value.
    if (zeile == editZeile_ && IsWindowVisible(Control(L"editWert"))) SetText(L"editWert", text);
}

void TformToolsTavolex::ZeileSetzen(int zeile, const std::wstring& name, const std::wstring& wert, bool gruen) {
    ui::ListView grid(Control(L"gridviewDetails"));
    grid.SetCell(zeile, 0, name);
    grid.SetCell(zeile, 1, wert);
    // The flag decides the colours of the row and whether selecting it offers the apply button.
    // The row is used as an index unchecked, so callers must pass a valid one.
    gruen_[static_cast<std::size_t>(zeile)] = gruen;
}

DetailTexte TformToolsTavolex::AktuelleTexte() const {
    DetailTexte t;
    for (int i = 0; i < kDetailZeilenAnzahl; ++i) t[static_cast<std::size_t>(i)] = Zelle(i);
    return t;
}

void TformToolsTavolex::FensterDatenAnzeigen(HWND fenster, bool datenLesen, bool mausLesen, bool farbeLesen) {
    // The editor is closed before the rows are filled anew: left open, it would later write its
    // old text over a value just read.
    WertEditorUebernehmen();
    ShowWindow(Control(L"editWert"), SW_HIDE);
    editZeile_ = -1;
    POINT cursor{};
    GetCursorPos(&cursor);
    if (mausLesen) {
        RECT r{};
        GetWindowRect(fenster, &r);
        ui::ListView maus(Control(L"gridviewMaus"));
        // The window's coordinates are counted from its outer top left corner: with the cursor at
        // x = 500 and the left edge at 120, "Fenster X" is 380.
        const std::pair<const wchar_t*, long> zeilen[] = {{L"Screen X", cursor.x},
                                                          {L"Screen Y", cursor.y},
                                                          {L"Fenster X", cursor.x - r.left},
                                                          {L"Fenster Y", cursor.y - r.top}};
        for (int i = 0; i < 4; ++i) {
            maus.SetCell(i, 1, zeilen[i].first);
            maus.SetCell(i, 2, Zahl(zeilen[i].second));
        }
    }
    TFensterDaten daten;
    if (datenLesen) {
        // Waits until the worker has ended. For a window that no longer exists the data come back
        // empty, and the rows are filled from that.
        daten = FensterDatenDesThreads(fenster);
        const DetailTexte t = ZeilenTexte(daten, 0);
        for (int i = 0; i <= kZeileItems; ++i)
            ZeileSetzen(i, kDetailZeilen[static_cast<std::size_t>(i)].name, t[static_cast<std::size_t>(i)],
                        kDetailZeilen[static_cast<std::size_t>(i)].gruen);
    }
    if (farbeLesen) {
        int x = cursor.x, y = cursor.y;
        if (!mausLesen) {
            // Without the mouse position the point comes from the grid, which may have been filled
            // just above; hence the colour is read after those rows. Text that is no number counts
            // as 0.
            x = common::GanzzahlLesen(Zelle(12)).value_or(0);
            y = common::GanzzahlLesen(Zelle(13)).value_or(0);
        }
        farbe_ = PixelFarbeLesen(GetDesktopWindow(), x, y);
        // From now on DetailsFarben paints the value cell of the colour row in the colour read.
        farbeGezeigt_ = true;
        ZeileSetzen(kZeileFarbe, L"Farbe", Zahl(farbe_), false);
    }
    if (datenLesen) {
        // While the inspector is in front, asking the system would name the inspector as the
        // foreground window. With the box ticked, the handle is therefore compared with the
        // windows kept in gFokusFenster and gVordergrundFenster; otherwise the worker's texts
        // stand.
        const bool erfassen = Checked(L"chbxImVordergrund") && GetForegroundWindow() == Handle();
        const std::int32_t handle = daten[FD_Handle].Zahl;
        const auto jaNein = [](bool b) { return std::wstring(b ? L"Ja" : L"Nein"); };
        ZeileSetzen(kZeileFokus, L"EingabeFokus",
                    erfassen ? jaNein(handle == HandleAusFenster(gFokusFenster)) : daten[FD_EingabeFokus].Text, true);
        ZeileSetzen(kZeileVordergrund, L"ImVorderGrund",
                    erfassen ? jaNein(handle == HandleAusFenster(gVordergrundFenster)) : daten[FD_ImVordergrund].Text,
                    true);
        ZeileSetzen(25, L"ProzessID", daten[FD_ProzessID].Text, false);
        ZeileSetzen(26, L"ExeName", daten[FD_ExeName].Text, false);
        ZeileSetzen(kZeileGroesse, kDetailZeilen[kZeileGroesse].name, daten[FD_FensterGroesse].Text, true);
    }
    // Nothing is read from the window for these rows. They are emptied on each call, whatever the
    // flags, so that text in them is something entered since.
    for (int i = kZeileTransparenz; i <= kZeileTranspFarbe; ++i)
        ZeileSetzen(i, kDetailZeilen[static_cast<std::size_t>(i)].name, L"", true);
    // Must come after all rows are filled: butnAnpassenClick compares the grid with this copy to
    // find what was changed.
    letzteTexte_ = AktuelleTexte();
    InvalidateRect(Control(L"gridviewDetails"), nullptr, FALSE);
}

LRESULT TformToolsTavolex::DetailsFarben(NMLVCUSTOMDRAW& draw) {
    switch (draw.nmcd.dwDrawStage) {
        // The control reports the finer stages only on request: this answer asks for the rows and
        // the next one for the cells. Without both, the cell branch below would never run.
        case CDDS_PREPAINT: return CDRF_NOTIFYITEMDRAW;
        case CDDS_ITEMPREPAINT: return CDRF_NOTIFYSUBITEMDRAW;
        case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
            const int zeile = static_cast<int>(draw.nmcd.dwItemSpec);
            // Also keeps the index into gruen_ within range.
            if (zeile < 0 || zeile >= kDetailZeilenAnzahl) return CDRF_DODEFAULT;
            // The selection would paint over the colours that carry the meaning.
            draw.nmcd.uItemState &= ~static_cast<UINT>(CDIS_SELECTED | CDIS_FOCUS);
            if (draw.iSubItem == 0) {
                const bool gruen = gruen_[static_cast<std::size_t>(zeile)];
                draw.clrTextBk = gruen ? kToolsGruen : kToolsNamenFarbe;
                draw.clrText = gruen ? kToolsWeiss : kToolsSchwarz;
            } else if (zeile == kZeileFarbe && farbeGezeigt_) {
                // A negative value stands for a system colour with its index in the low byte:
                // 0xFF00000F gives 15, the button face. Other values are used as RGB colours
                // directly.
                draw.clrTextBk = farbe_ < 0 ? GetSysColor(farbe_ & 0xFF) : static_cast<COLORREF>(farbe_);
                draw.clrText = KontrastFarbe(farbe_);
            } else if (zeile >= kZeileTransparenz && gruen_[static_cast<std::size_t>(zeile)]) {
                draw.clrTextBk = kToolsFormFarbe;
                draw.clrText = kToolsSchwarz;
            } else {
                draw.clrTextBk = GetSysColor(COLOR_WINDOW);
                draw.clrText = GetSysColor(COLOR_WINDOWTEXT);
            }
            return CDRF_NEWFONT;
        }
        default: return CDRF_DODEFAULT;
    }
}

void TformToolsTavolex::gridviewDetailsSelectCell(int spalte, int zeile) {
    // Must come first: editZeile_ still names the row left, and WertEditorZeigen below replaces
    // both the row and the text.
    WertEditorUebernehmen();
    HWND details = Control(L"butnDetails");
    if (zeile < 0 || zeile >= kDetailZeilenAnzahl) {
        ShowWindow(details, SW_HIDE);
        ShowWindow(Control(L"editWert"), SW_HIDE);
        return;
    }
    // butnAnpassenClick later takes this selection as the row to apply when only one property is
    // wanted.
    ui::ListView(Control(L"gridviewDetails")).SelectRow(zeile);
    if (spalte == 1) WertEditorZeigen(zeile);
    if (spalte == 1 && kDetailZeilen[static_cast<std::size_t>(zeile)].details) {
        HWND grid = Control(L"gridviewDetails");
        RECT zelle = ui::ListView(grid).CellRect(zeile, 1);
        // The cell's rectangle is in the grid's coordinates, but the button is placed in those of
        // the form. The RECT is converted as two points.
        MapWindowPoints(grid, Handle(), reinterpret_cast<POINT*>(&zelle), 2);
        // butnDetailsClick goes by this row, not by the grid's selection.
        detailsZeile_ = zeile;
        // With the cell's right edge at 300 the button covers 280 to 300, and the value editor
        // ends at 280.
        SetWindowPos(details, HWND_TOP, zelle.right - 20, zelle.top, 20, 16, SWP_SHOWWINDOW);
    } else {
        ShowWindow(details, SW_HIDE);
    }
    const bool gruen = gruen_[static_cast<std::size_t>(zeile)];
    ShowWindow(Control(L"shpeAnpassen"), gruen ? SW_SHOW : SW_HIDE);
    ShowWindow(Control(L"butnAnpassen"), gruen ? SW_SHOW : SW_HIDE);
}

void TformToolsTavolex::WertEditorZeigen(int zeile) {
    HWND grid = Control(L"gridviewDetails");
    HWND edit = Control(L"editWert");
    RECT zelle = ui::ListView(grid).CellRect(zeile, 1);
    MapWindowPoints(grid, Handle(), reinterpret_cast<POINT*>(&zelle), 2);
    // Ties the editor to its row; WertEditorUebernehmen writes the text back to exactly this one.
    editZeile_ = zeile;
    SetText(L"editWert", Zelle(zeile));
    // The "..." button keeps the right end of the cell.
    const int rechts = kDetailZeilen[static_cast<std::size_t>(zeile)].details ? 20 : 0;
    SetWindowPos(edit, HWND_TOP, zelle.left, zelle.top, zelle.right - zelle.left - rechts, zelle.bottom - zelle.top,
                 SWP_SHOWWINDOW);
    SetFocus(edit);
    // Selects the whole text, so that typing replaces the value.
    SendMessageW(edit, EM_SETSEL, 0, -1);
}

void TformToolsTavolex::WertEditorUebernehmen() {
    // Does nothing without an open editor. IsWindowVisible is also false while the form itself is
    // hidden, so the text must be taken over before the form goes. The editor stays open, and a
    // repeated call just writes the same text again.
    if (editZeile_ < 0 || !IsWindowVisible(Control(L"editWert"))) return;
    ui::ListView(Control(L"gridviewDetails")).SetCell(editZeile_, 1, Text(L"editWert"));
}

// ---------------------------------------------------------------- applying values

void TformToolsTavolex::butnAnpassenClick() {
    // Brings a value still being typed into the grid, or the comparison below would miss it.
    WertEditorUebernehmen();
    // Window and row are fixed before the questions: messages are still handled while a box is
    // open, and the global could change meanwhile.
    const HWND w = gAktuellesFenster;
    const int zeile = ui::ListView(Control(L"gridviewDetails")).SelectedRow();
    const int a = Frage(Handle(),
                        L"Sollen alle Eigenschaften \u00FCbernommen werden (= Ja)?\n\rW\u00E4hlen Sie \"Nein\" wenn "
                        L"nur die ausgew\u00E4hlte Eigenschaft ge\u00E4ndert werden soll.",
                        MB_YESNOCANCEL);
    if (a == IDCANCEL || a == 0) return;
    const bool alle = a == IDYES;
    const DetailTexte jetzt = AktuelleTexte();
    // The plan is drawn up from the base texts, the texts now, the first answer and the selected
    // row. The code below goes by its rows and flags.
    const AnwendenPlan plan = AnwendenPlanen(letzteTexte_, jetzt, alle, zeile);
    const auto& zeilen = plan.zeilen;
    const bool titel = std::find(zeilen.begin(), zeilen.end(), kZeileTitel) != zeilen.end();
    bool titelErsetzen = true;
    if (titel) {
        const int t = Frage(Handle(),
                            L"Soll der Titel/Text des Fensters komplett ersetzt werden?\n\rW\u00E4hlen Sie \"Nein\" "
                            L"um den neuen Text an der Cursorposition einzuf\u00FCgen.",
                            MB_YESNOCANCEL);
        // Nothing has been applied yet, so leaving here keeps the window as it was.
        if (t == IDCANCEL || t == 0) return;
        titelErsetzen = t == IDYES;
    } else if (!alle) {
        // A single property other than the title gets this confirmation; the title has had its own
        // question, and "Ja" to all properties needs no second one.
        if (Frage(Handle(), L"Soll das Fenster angepasst werden?", MB_YESNO) != IDYES) return;
    }
    // Checked after the questions, as the window may have closed while they were open.
    if (!w || !IsWindow(w)) return;
    for (int r : zeilen) {
        AnpassenWerte werte;
        werte.wert = jetzt[static_cast<std::size_t>(r)];
        switch (r) {
            case kZeileTitel: FensterTextSetzen(w, werte.wert, titelErsetzen); break;
            case kZeileParent: FensterAnpassen(w, Anpassung::Parent, werte); break;
            case kZeileX: FensterAnpassen(w, Anpassung::X, werte); break;
            case kZeileY: FensterAnpassen(w, Anpassung::Y, werte); break;
            case kZeileBreite: FensterAnpassen(w, Anpassung::Breite, werte); break;
            case kZeileHoehe: FensterAnpassen(w, Anpassung::Hoehe, werte); break;
            case kZeileStyle: FensterAnpassen(w, Anpassung::Style, werte); break;
            case kZeileExStyle: FensterAnpassen(w, Anpassung::ExStyle, werte); break;
            case 16: FensterAnpassen(w, Anpassung::Freigeschaltet, werte); break;
            case 17: FensterAnpassen(w, Anpassung::Sichtbar, werte); break;
            case 18: FensterAnpassen(w, Anpassung::Checked, werte); break;
            case 19: FensterAnpassen(w, Anpassung::ItemIndex, werte); break;
            case kZeileFokus:
                // Only a text read as true acts. "Nein" or an unreadable text does nothing: the
                // focus can be given to the window here, but not taken away.
                if (WahrheitAusText(werte.wert).value_or(false)) FokusSetzen(w);
                break;
            case kZeileVordergrund:
                if (WahrheitAusText(werte.wert).value_or(false)) FensterInVordergrund(w);
                break;
            case kZeileGroesse: {
                // Unreadable text counts as 1, the normal size; numbers other than 0, 1 and 2
                // change nothing.
                const std::int32_t g = common::GanzzahlLesen(werte.wert).value_or(1);
                if (g == 1) ShowWindow(w, SW_SHOWNORMAL);
                if (g == 0) ShowWindow(w, SW_MINIMIZE);
                if (g == 2) ShowWindow(w, SW_MAXIMIZE);
                break;
            }
            default: break;
        }
    }
    // Shared by transparency and window shape; -1, also for an empty or unreadable cell, means no
    // colour.
    const std::int32_t schluessel = common::GanzzahlLesen(jetzt[kZeileTranspFarbe]).value_or(-1);
    if (plan.transparenz) {
        const std::int32_t menge = common::GanzzahlLesen(jetzt[kZeileTransparenz]).value_or(0);
        // The two flags tell which of the values count: with the transparency cell empty and 255
        // as the colour, the call gets the amount 0, then false and true.
        FensterTransparenzSetzen(w, static_cast<COLORREF>(schluessel), menge, menge > 0, schluessel >= 0);
    }
    if (plan.fensterform) {
        AnpassenWerte werte;
        werte.wert = jetzt[kZeileFensterform];
        werte.farbe = schluessel;
        FensterformSetzen(w, werte);
    }
    // The question is asked only if the plan calls for it, and after the changes above have been
    // made.
    if (plan.rahmenFrage &&
        Frage(Handle(),
              L"Unter Vista (au\u00DFer bei klassischer Ansicht) ist der Fensterrahmen nicht von Fensterform und "
              L"Transp. Farbe betroffen.\n\rSie k\u00F6nnen den Rahmen mit den Style-Einstellungen DLGFRAME und "
              L"SIZEBOX beinflussen.\n\rSoll der Rahmen des Fensters jetzt entfernt werden?",
              MB_YESNO) == IDYES) {
        AnpassenWerte werte;
        // The style is read from the window, not the grid, as the steps above may have changed it.
        // Clearing both bits turns 0x00CF0000 into 0x008B0000, passed on as the decimal text
        // 9109504, the same form as in the Style row.
        werte.wert = std::to_wstring(static_cast<std::int32_t>(GetWindowLongPtrW(w, GWL_STYLE) &
                                                               ~static_cast<LONG_PTR>(WS_DLGFRAME | WS_THICKFRAME)));
        FensterAnpassen(w, Anpassung::Style, werte);
    }
    UpdateWindow(w);
    // What the window has now is the base of the next "Wert übernehmen".
    letzteTexte_ = jetzt;
    // Cleared in the base only, not in the grid: text still standing in these rows differs from
    // the base at the next click as well.
    for (int i = kZeileTransparenz; i <= kZeileTranspFarbe; ++i) letzteTexte_[static_cast<std::size_t>(i)].clear();
}

// ---------------------------------------------------------------- details, message, close

void TformToolsTavolex::butnDetailsClick() {
    // Ensures that a value being typed reaches the grid, from which the branches below read.
    WertEditorUebernehmen();
    RECT r{};
    GetWindowRect(Handle(), &r);
    const int mx = (r.left + r.right) / 2, my = (r.top + r.bottom) / 2;
    switch (detailsZeile_) {
        case kZeileStyle:
        case kZeileExStyle: {
            auto* editor = dynamic_cast<TformWindowStyleTavolex*>(FensterDesSatzes(L"TformWindowStyleTavolex"));
            if (!editor) return;
            // The grid shows styles as signed 32-bit numbers, the editor works with unsigned ones:
            // -1798373376 becomes 0x94CF0000. The way back below casts the other way.
            editor->Modell.StyleVorgabe =
                static_cast<std::uint32_t>(common::GanzzahlLesen(Zelle(kZeileStyle)).value_or(0));
            editor->Modell.ExStyleVorgabe =
                static_cast<std::uint32_t>(common::GanzzahlLesen(Zelle(kZeileExStyle)).value_or(0));
            FensterZentrieren(Handle(), editor->Handle());
            editor->ShowModal();
            // Both rows are written whichever of the two was opened, since the editor handles both
            // styles at once. ZelleSetzen also refreshes the open value editor.
            ZelleSetzen(kZeileStyle, std::to_wstring(static_cast<std::int32_t>(editor->Modell.StyleErgebnis)));
            ZelleSetzen(kZeileExStyle, std::to_wstring(static_cast<std::int32_t>(editor->Modell.ExStyleErgebnis)));
            break;
        }
        case kZeileItems: {
            MeldungsAnfrage a;
            a.Ueberschrift = L"Tools - FensterItems";
            a.Text = Zelle(kZeileItems);
            ToolsMeldungsFarben(a);
            a.MitOK = true;
            a.Breite = 300;
            a.Hoehe = 400;
            // Half the width and half the height off the form's centre, so the box opens in the
            // middle of the inspector.
            a.Links = mx - 150;
            a.Oben = my - 200;
            MeldungFragen(a);
            break;
        }
        case kZeileFensterform: {
            ShowWindow(Handle(), SW_HIDE);
            ui::DateiDialogAnfrage a;
            a.Titel = L"Tavolex II - Tools - Fensterform";
            a.Filter = {{L"Bitmaps (*.bmp)", L"*.bmp"}, {L"Alle Dateien (*.*)", L"*.*"}};
            a.Optionen = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
            const auto datei = ui::DateiDialogZeigen(a);
            // Must come before ZelleSetzen: while the form is hidden its value editor counts as
            // invisible and would keep the old text, which the next WertEditorUebernehmen would
            // write over the chosen path.
            Show();
            // Without a chosen file the cell keeps its value.
            if (datei) ZelleSetzen(kZeileFensterform, datei->Pfad);
            break;
        }
        default: break;
    }
}

void TformToolsTavolex::butnNachrichtClick() {
    auto* sender = dynamic_cast<TformToolsNachricht*>(FensterDesSatzes(L"TformToolsNachricht"));
    // Without the sender's window the button does nothing.
    if (!sender) return;
    FensterZentrieren(Handle(), sender->Handle());
    sender->ShowModal();
}

void TformToolsTavolex::butnSchliessenClick() {
    // The window is fixed before the boxes open, so the question and the closing concern the same
    // one.
    const HWND w = gAktuellesFenster;
    if (!w || !IsWindow(w)) return;
    if (EigenerProzess(w)) {
        // Closing one of our own windows from here would run its close path (or end the program) inside
        // this handler.
        ui::PlatformMessageBox(Handle(),
                               L"Dieses Fenster geh\u00F6rt zu Tavolex II und kann hier nicht geschlossen werden.",
                               kBoxTitel, MB_OK | MB_ICONINFORMATION);
        return;
    }
    const int a =
        Frage(Handle(), L"Das Fenster wird geschlossen, soll auch die zugeh\u00F6rige Anwendung geschlossen werden?",
              MB_YESNO);
    // 0 means the question could not be shown, and then nothing is closed. The box has no cancel
    // button: "Nein" spares the application, but the window is still closed.
    if (a == 0) return;
    FensterSchliessen(w, a == IDYES, true, 1000, 0);
}

}  // namespace tx::shell
