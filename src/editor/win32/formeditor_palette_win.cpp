// The editor window's command palette and the details of the chosen command.
#include "editor/win32/formeditor_win.h"

#include <windowsx.h>

#include "editor/win32/formeditor_masse_win.h"
#include "panels/rahmen/win32/panel_dienste_win.h"
#include "panels/rahmen/win32/panel_fabrik_win.h"

namespace tx::editor {

// Creates the palette, its menu and timer, then the objects that show a command's details. It
// needs editor_ and ops_, so FormCreate calls it after OperationenEinrichten. bereich_, lader_ and
// host_ are built in this order because each later one is given the earlier.
void TformEditorTavolex::PaletteEinrichten() {
    palette_.Create(Control(L"panlBefehlsauswahl"), RECT{0, 0, kAuswahlBreite, kHoehe}, L"catbtnBefehle");
    AdoptControl(L"catbtnBefehle", palette_.Handle(), L"panlBefehlsauswahl");
    auto& stil = palette_.Style();
    stil.boldCaptions = true;
    stil.plusMinus = true;
    stil.buttonColour = 0xFFFFFF;
    stil.buttonGradient = 0xFFFFFF;
    stil.hotColour = 16247265;
    stil.selectedColour = 16432824;
    stil.background = 0xFFFFFF;
    auto& on = palette_.On();
    on.keyUp = [this](UINT taste) {
        if (taste == VK_UP) CatButnSelektieren(true);
        if (taste == VK_DOWN) CatButnSelektieren(false);
    };
    on.mouseUp = [this](ui::HitResult) { CatButnSelektieren(false); };
    on.mouseEnter = [this] {
        // The palette takes the focus from the text only. A panel's field that is being filled in
        // keeps it when the mouse merely passes over.
        if (GetFocus() == memo_.Handle()) SetFocus(palette_.Handle());
    };
    // A drop onto the very place the drag began is refused.
    on.dragOver = [](ui::HitResult von, ui::HitResult nach, bool& annehmen) { annehmen = !(von == nach); };
    on.dragDrop = [this](ui::HitResult von, ui::HitResult nach) {
        if (PaletteAblegen(palette_.Model(), von, nach)) palette_.Changed();
        // Positions may have moved with the drop, so the current command's button is looked up
        // again by name and selected.
        const ui::HitResult b = BefehlsButtonSuchen(palette_.Model(), panels::Panels().AktuellerBefehl);
        palette_.Model().Select(b.category, b.button);
        palette_.Changed();
    };
    ui::ReplaceProc(
        palette_.Handle(),
        [](const ui::ProcMessage& m) -> LRESULT {
            // The lambda captures nothing; the window reaches it as the data given at the end of
            // this call.
            auto* self = static_cast<TformEditorTavolex*>(m.data);
            // The control reports a right button's release first, then asks for the menu.
            if (m.msg == WM_CONTEXTMENU) {
                POINT p{GET_X_LPARAM(m.lp), GET_Y_LPARAM(m.lp)};
                // The menu key and Shift+F10 send -1 for both coordinates; the menu then opens at
                // the mouse pointer.
                if (p.x == -1 && p.y == -1) GetCursorPos(&p);
                self->popupBefehle_.ShowAt(self->Handle(), p);
                return 0;
            }
            return m.CallNext();
        },
        this);

    popupBefehle_
        .Add(L"itemBefehle_AutomAusblenden", L"Automatisch ausblenden",
             [this] {
                 // Clicking only flips the tick. It starts out ticked, and timerBefehlCollapsTimer
                 // reads it each time it runs.
                 popupBefehle_.SetChecked(L"itemBefehle_AutomAusblenden",
                                          !popupBefehle_.Checked(L"itemBefehle_AutomAusblenden"));
             })
        .checked = true;
    popupBefehle_.AddSeparator();
    popupBefehle_.Add(L"itemBefehle_AlleEinblenden", L"Alle einblenden", [this] {
        // The automatic folding is switched off too, since the timer would otherwise pass its tick
        // on at the next load and work against the user's choice.
        popupBefehle_.SetChecked(L"itemBefehle_AutomAusblenden", false);
        palette_.Model().CollapseAll(false);
        palette_.Changed();
    });
    popupBefehle_.Add(L"itemBefehle_AlleAusblenden", L"Alle ausblenden", [this] {
        popupBefehle_.SetChecked(L"itemBefehle_AutomAusblenden", false);
        palette_.Model().ClearSelection();
        palette_.Model().CollapseAll(true);
        palette_.Changed();
    });

    PaletteSetzen(EntworfenePalette());

    // A single shot of 10 ms: the loader starts it through TimerStarten, and each start leads to
    // one pass of timerBefehlCollapsTimer.
    timerBefehlCollaps_.SetInterval(10);
    timerBefehlCollaps_.SetResolution(1);
    timerBefehlCollaps_.SetPeriodic(false);
    timerBefehlCollaps_.OnTimer = [this](common::TMMTimer&, unsigned) { timerBefehlCollapsTimer(); };

    bereich_ = std::make_unique<PanelBereichWin>(Control(L"panlBefehlsDetails"));
    lader_ = std::make_unique<BefehlsDetailsLader>(memo_, *bereich_, panels::Panels());
    host_ = std::make_unique<EditorPanelHost>(*editor_, *ops_, *lader_, panels::Panels());
    bereich_->Host = host_.get();
    host_->Fenster = reinterpret_cast<intptr_t>(Handle());
    // The outer callback is tested at the time of the call, so it may be set after this point or
    // stay empty.
    host_->Fehler = [this](const std::vector<std::wstring>& zeilen) {
        if (FehlerAnzeigen) FehlerAnzeigen(zeilen);
    };
    host_->StrgGedrueckt = [] { return GetKeyState(VK_CONTROL) < 0; };
    // The panels' dialogs use the long form of DateiDialog with false at the end: no macro filter
    // and no kx2 extension.
    host_->DateiDialog = [this](const std::wstring& titel) { return DateiDialog(false, L"", titel, false); };
    host_->SpeichernDialog = [this](const std::wstring& titel) { return DateiDialog(true, L"", titel, false); };
    host_->SchriftDialog = [this](const panels::PanelSchrift& vorgabe) {
        return panels::SchriftDialog(Handle(), vorgabe);
    };
    host_->DruckerListe = [] { return panels::InstallierteDrucker(); };
    host_->NachAenderung = [this] {
        memo_.Invalidate();
        Anzeigen();
    };
    lader_->SperrlisteSenden = [this](intptr_t feld) {
        if (SperrlisteSenden) SperrlisteSenden(feld);
    };
    lader_->ButtonWaehlen = [this](const std::wstring& name) {
        const ui::HitResult b = BefehlsButtonSuchen(palette_.Model(), name);
        // A negative category means that no button has this name; the old selection is then taken
        // away rather than left on a wrong command.
        if (b.category < 0) {
            palette_.ClearSelection();
        } else {
            palette_.SelectItem(b);
        }
    };
    lader_->TimerStarten = [this] { timerBefehlCollaps_.SetEnabled(true); };
    // The work is queued before the message is posted. HandleMessage runs the queue once the
    // panel's handler has returned, so a load does not replace a panel whose code is still
    // running.
    lader_->Posten = [this](std::function<void()> f) {
        nachHandler_.push_back(std::move(f));
        PostMessageW(Handle(), kLadenNachHandler, 0, 0);
    };
    BefehlsDetailsAnzeigen = [this](const std::wstring& text) { lader_->BefehlsDetailsAnzeigen(text); };
}

// Moves the selection onto a button in the given direction and shows that command's details.
// Without a name there is nothing to load, but the palette is repainted all the same.
void TformEditorTavolex::CatButnSelektieren(bool hoch) {
    const std::optional<std::wstring> name = SelektionAufButton(palette_.Model(), hoch);
    palette_.Changed();
    if (!name) return;
    // "Kommentar" takes the ordinary path even if IstVariantenName accepts it; the other variant
    // names go to the loader directly.
    if (*name != L"Kommentar" && IstVariantenName(*name))
        lader_->VarianteAnzeigen(*name);
    else if (BefehlsDetailsAnzeigen)
        BefehlsDetailsAnzeigen(*name);
}

void TformEditorTavolex::timerBefehlCollapsTimer() {
    // Painted again only when a category opened or folded.
    if (!KategorienNachLaden(palette_.Model(), popupBefehle_.Checked(L"itemBefehle_AutomAusblenden"))) return;
    palette_.Changed();
    const ui::HitResult auswahl = palette_.Model().Selection();
    if (auswahl.category >= 0) {
        // Scrolled into view once the categories have their new heights.
        palette_.Model().ClearSelection();
        palette_.SelectItem(auswahl);
    }
}

// Replaces the palette's whole content, folded states included. PaletteLesen is the counterpart
// and gives back the same fields from the model.
void TformEditorTavolex::PaletteSetzen(const std::vector<PalettenKategorie>& kategorien) {
    ui::CategoryButtonsModel& m = palette_.Model();
    m.Clear();
    for (const auto& k : kategorien) {
        ui::Category c;
        c.caption = k.Caption;
        c.colour = k.Farbe;
        c.gradientColour = k.Verlauf;
        c.textColour = k.Text;
        c.collapsed = k.Eingeklappt;
        for (const auto& b : k.Buttons) c.buttons.push_back({b, {}});
        m.AddCategory(c);
    }
    palette_.Changed();
}

std::vector<PalettenKategorie> TformEditorTavolex::PaletteLesen() const {
    std::vector<PalettenKategorie> kategorien;
    for (const auto& c : palette_.Model().Categories()) {
        // The fields are filled by position; the empty braces stand for the button list, which the
        // loop fills next.
        PalettenKategorie k{c.caption, {}, c.colour, c.gradientColour, c.textColour, c.collapsed};
        for (const auto& b : c.buttons) k.Buttons.push_back(b.caption);
        kategorien.push_back(std::move(k));
    }
    return kategorien;
}

// Puts palette, details and panel settings on the starting command Pause_Intervall. If the palette
// has no category "Pause", only the selecting is skipped; details and settings are set all the
// same.
void TformEditorTavolex::Initialisieren() {
    ui::CategoryButtonsModel& m = palette_.Model();
    const int pause = KategorieSuchen(m, L"Pause");
    if (pause >= 0) {
        // The category is unfolded before its button is selected, so that the selection falls on a
        // row that is shown.
        m.SetCollapsed(pause, false);
        palette_.SelectItem({pause, m.FindButton(pause, L"Pause_Intervall")});
    }
    palette_.Changed();
    if (BefehlsDetailsAnzeigen) BefehlsDetailsAnzeigen(L"Pause_Intervall");
    panels::PanelEinstellungen& p = panels::Panels();
    p.AktuellerBefehl = L"Pause_Intervall";
    p.EinfuegenAnAuswahl = true;
    p.HervorgehobeneBefehle.clear();
}

}  // namespace tx::editor
