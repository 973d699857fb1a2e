/*
 * Builds the tray menu and runs its entries. The constructor fills a table of actions, FormCreate
 * adds one category whose buttons stand in the same order, and a click on button n runs action n
 * and then hides the menu. Showing it counts the running macros, moves the window to its corner
 * and renews the hotkey caption; the custom drawing relies on that count.
 */
#include "shell/fenster/formmenue_win.h"

#include "interpreter/kern/prg.h"
#include "interpreter/kern/wiedergabe.h"
#include "shell/basis/anbindung.h"
#include "shell/basis/fenstersatz_win.h"
#include "shell/fenster/farben_win.h"
#include "shell/basis/sperrliste_senden_win.h"

namespace tx::shell {

using namespace tx::interpreter;

namespace {

ui::FormStyle MenueStil() {
    ui::FormStyle s;
    s.clientWidth = 188;
    s.clientHeight = 265;
    s.style = WS_POPUP;
    s.exStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
    s.gradient = true;
    s.gradientTop = kNavy;
    s.gradientBottom = kNavy;
    return s;
}

// The order must follow TrayMenueEintrag, because a button's index serves directly as its entry
// number. Index 2, for example, is both "Aktive Makros" here and kMenueAktiveMakros in the drawing
// code.
const wchar_t* const kEintraege[kMenueAnzahl] = {
    L"Aufnahme",      L"Wiedergabe", L"Aktive Makros",        L"Editor", L"Tools",
    L"Einstellungen", L"Protokoll",  L"HotKeys deaktivieren", L"Hilfe",  L"Beenden",
};

// The window of this process with that class, or nullptr.
HWND EigenesFenster(const wchar_t* klasse) {
    HWND w = nullptr;
    // Handing the last hit back as the starting point continues the search behind it, so a window
    // of the same class in another process is passed over.
    while ((w = FindWindowExW(nullptr, w, klasse, nullptr)) != nullptr) {
        DWORD pid = 0;
        GetWindowThreadProcessId(w, &pid);
        if (pid == GetCurrentProcessId()) return w;
    }
    return nullptr;
}

void FensterZeigen(const wchar_t* klasse) {
    // A window of the set is made here should it not exist yet (the tools, for one, are made on first use).
    HWND w = nullptr;
    // The form set is asked first; only when it yields no handle are the top-level windows
    // searched. If both fail, nothing happens.
    if (ui::Form* form = FensterDesSatzes(klasse)) w = form->Handle();
    if (!w) w = EigenesFenster(klasse);
    if (w) {
        // A window of the form layer shows itself, so that it takes its place and focus.
        if (ui::Form* form = ui::Form::FromHandle(w))
            form->Show();
        else
            ShowWindow(w, SW_SHOW);
        SetForegroundWindow(w);
    }
}

}  // namespace

TformMenueTavolex::TformMenueTavolex() : ui::Form(L"TformMenueTavolex", L"Tavolex II", MenueStil()) {
    aktionen_[kMenueAufnahme] = [] { FensterZeigen(L"TformAufnahmeTavolex"); };
    aktionen_[kMenueWiedergabe] = [] { FensterZeigen(L"TformWiedergabeTavolex"); };
    aktionen_[kMenueAktiveMakros] = [] { WiedergabeListeAnzeigen(); };
    // The editor comes to the front as its other callers bring it.
    aktionen_[kMenueEditor] = [] {
        // Tested at the click, not in the constructor, so a handler set later still counts.
        if (Anbindung().Editor.NachVorne)
            Anbindung().Editor.NachVorne();
        else
            FensterZeigen(L"TformEditorTavolex");
    };
    aktionen_[kMenueTools] = [] { FensterZeigen(L"TformToolsTavolex"); };
    aktionen_[kMenueEinstellungen] = [] { FensterZeigen(L"TformEinstellungenTavolex"); };
    aktionen_[kMenueProtokoll] = [] { FensterZeigen(L"TformProtokollTavolex"); };
    aktionen_[kMenueHotKeys] = [] {
        // The menu caption is left alone here, since the menu hides after the click and FormShow
        // picks the caption anew.
        Prg().HotKeys.Aktiviert = !Prg().HotKeys.Aktiviert;
        SperrlisteSenden(0);
    };
    aktionen_[kMenueHilfe] = [] { FensterZeigen(L"TformHilfeTavolex"); };
    aktionen_[kMenueBeenden] = [] {
        // The ordinary shut-down: close the main window.
        if (HWND main = EigenesFenster(L"TformMainTavolex_II")) PostMessageW(main, WM_CLOSE, 0, 0);
    };
}

TformMenueTavolex::~TformMenueTavolex() = default;

void TformMenueTavolex::AktionSetzen(int eintrag, Aktion aktion) {
    // An index out of range is ignored. An empty action is accepted, and its entry then only hides
    // the menu.
    if (eintrag >= 0 && eintrag < kMenueAnzahl) aktionen_[eintrag] = std::move(aktion);
}

void TformMenueTavolex::FormCreate() {
    RECT rc;
    GetClientRect(Handle(), &rc);
    knoepfe_.Create(Handle(), rc, L"CategoryButtons");
    knoepfe_.Style().background = kNavy;
    knoepfe_.Style().plusMinus = false;
    ui::Category c;
    c.caption = L"Tavolex II";
    c.colour = 0x800000;
    c.gradientColour = 0xFABEB8;
    c.textColour = 0xFFFFFF;
    int cat = knoepfe_.Model().AddCategory(c);
    for (const wchar_t* e : kEintraege) knoepfe_.Model().AddButton(cat, {e});
    knoepfe_.Changed();

    LOGFONTW lf{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
    // Only the weight differs from the stock GUI font, so the highlighted entry keeps its face and
    // size.
    lf.lfWeight = FW_BOLD;
    fett_.Reset(CreateFontIndirectW(&lf));

    auto& on = knoepfe_.On();
    on.mouseMove = [this](ui::HitResult hit) {
        // The entry under the mouse is the selected one; with none, the first.
        if (hit.IsButton()) {
            knoepfe_.SelectItem(hit);
        } else {
            knoepfe_.SelectItem({0, 0});
        }
    };
    on.mouseLeave = [this] { Hide(); };
    on.collapseChanging = [this](int, bool collapse) {
        // The selection returns to the first entry even though the collapse itself is refused.
        if (collapse) knoepfe_.SelectItem({0, 0});
        return false;  // never collapsed
    };
    on.click = [this](ui::HitResult hit) {
        // The button index alone is enough, as the menu has a single category.
        if (hit.IsButton()) EintragAusfuehren(hit.button);
    };
    on.drawButton = [this](HDC dc, ui::HitResult item, const RECT& r, bool hot) {
        return ZeichneEintrag(dc, item, r, hot);
    };
}

bool TformMenueTavolex::ZeichneEintrag(HDC dc, ui::HitResult item, const RECT& r, bool hot) {
    // While macros run, "Aktive Makros" is drawn green and bold, except under the mouse.
    if (item.button != kMenueAktiveMakros || aktiveMakros_ <= 0 || hot) return false;
    // The green stays 3 pixels inside the entry on each side: an entry of 180 by 24 gets a fill of
    // 174 by 18.
    RECT fill{r.left + 3, r.top + 3, r.right - 3, r.bottom - 3};
    const common::UniqueBrush gruen(CreateSolidBrush(RGB(0, 0xAA, 0)));
    FillRect(dc, &fill, gruen.Get());
    const common::SelectGuard schrift(dc, fett_.Get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    TextOutW(dc, r.left + 9, r.top + 5, kEintraege[kMenueAktiveMakros],
             static_cast<int>(wcslen(kEintraege[kMenueAktiveMakros])));
    return true;
}

void TformMenueTavolex::FormShow() {
    // The count is taken once per showing, so a macro that starts or ends while the menu is open
    // changes the highlight only at the next showing.
    aktiveMakros_ = AnzahlAktiveMakros();
    POINT p = ui::BottomRightOfWorkArea(OuterSize());
    MoveTo(p.x, p.y);
    // The caption names what a click will do, not the present state: with hotkeys active it reads
    // "HotKeys deaktivieren".
    knoepfe_.Model().SetButtonCaption(0, kMenueHotKeys,
                                      Prg().HotKeys.Aktiviert ? L"HotKeys deaktivieren" : L"HotKeys aktivieren");
    knoepfe_.Changed();
}

void TformMenueTavolex::EintragAusfuehren(int eintrag) {
    if (eintrag < 0 || eintrag >= kMenueAnzahl) return;
    // The action runs while the menu is still visible, and the menu hides afterwards even when the
    // entry has no action.
    if (aktionen_[eintrag]) aktionen_[eintrag]();
    Hide();
}

TformMenueTavolex& MenueFenster() { return static_cast<TformMenueTavolex&>(*FensterDesSatzes(L"TformMenueTavolex")); }

}  // namespace tx::shell
