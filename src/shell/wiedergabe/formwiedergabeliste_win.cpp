/*
 * Shows the running macros in two lists, active and paused, and applies pause, resume, end or
 * debugger actions to the selected macro or to all of them. Zeigen refills the lists, notes that
 * the macros are frozen and shows the window, and FormShow asks for a later reload. An action
 * hides the window, runs, and hands its result to Abschliessen, which stores it in neuladen_ and
 * fehlersuche_ before it closes the form. FormClose reads both members, so they must be set before
 * the close.
 */
#include "shell/wiedergabe/formwiedergabeliste_win.h"

#include "common/mmtimer.h"
#include "interpreter/kern/prg.h"
#include "shell/basis/anbindung.h"
#include "shell/basis/nchittest_win.h"

namespace tx::shell {

using namespace tx::interpreter;
namespace {

using ui::ControlSpec;
using ui::Kind;

constexpr int kBreite = 300;
// The controls below the list are placed from this height: the buttons start at 250 + 46 = 296 and
// end at 321, and the client height of 329 leaves a margin of 8 under them.
constexpr int kListeHoehe = 250;

const ControlSpec kWiedergabeListeControls[] = {
    {Kind::Label,
     L"lablHinweis",
     {8, kListeHoehe + 8, kBreite - 16, 32},
     L"Solange dieses Fenster angezeigt wird, sind alle Makros eingefroren und die HotKeys deaktiviert."},
    {Kind::Button, L"butnOk", {8, kListeHoehe + 46, 80, 25}, L"Ok"},
    {Kind::Button, L"butnOptionen", {96, kListeHoehe + 46, 90, 25}, L"Optionen"},
    {Kind::Button, L"butnAllesBeenden", {194, kListeHoehe + 46, 98, 25}, L"Alles beenden"},
};

ui::FormStyle WiedergabeListeStyle() {
    ui::FormStyle s;
    s.clientWidth = kBreite;
    s.clientHeight = kListeHoehe + 79;
    s.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    s.exStyle = WS_EX_TOOLWINDOW;
    return s;
}

TformWiedergabeListeTavolex* gWiedergabeListenfenster = nullptr;

// Only caption and text colour are set here; the header gradient keeps the defaults of
// ui::Category.
ui::Category Kategorie(const wchar_t* titel, ui::Colour text) {
    ui::Category c;
    c.caption = titel;
    c.textColour = text;
    return c;
}

}  // namespace

TformWiedergabeListeTavolex* WiedergabeListenfenster() { return gWiedergabeListenfenster; }

TformWiedergabeListeTavolex::TformWiedergabeListeTavolex()
    : ui::Form(L"TformWiedergabeListeTavolex", L"Tavolex II - Aktive Makros", WiedergabeListeStyle(),
               kWiedergabeListeControls),
      timerReload_(std::make_unique<common::TMMTimer>()) {
    // Set in the constructor, so WiedergabeListenfenster() returns the object even before its
    // window is created; Zeigen tests Handle() for that reason.
    gWiedergabeListenfenster = this;
    timerReload_->SetInterval(10);
    timerReload_->SetResolution(1);
    // One shot: each close that wants a reload has to enable the timer again.
    timerReload_->SetPeriodic(false);
    timerReload_->OnTimer = [this](common::TMMTimer&, unsigned) { timerReloadTimer(); };

    using A = ListenAktion;
    // One row yields a submenu of the options menu and one entry of the context menu. "Pausieren"
    // gives itemPausieren with itemPausierenAuswahl and itemPausierenAlle, and
    // itemAuswahlPausieren in the context menu.
    struct Eintrag {
        const wchar_t* name;
        const wchar_t* titel;
        const wchar_t* auswahlTitel;
        A aktion;
    };
    const Eintrag eintraege[] = {
        {L"Pausieren", L"Pausieren", L"Pausieren", A::Pausieren},
        {L"Fortsetzen", L"Fortsetzen", L"Fortsetzen", A::Fortsetzen},
        {L"Beenden", L"Beenden", L"Beenden", A::Beenden},
        {L"Debugging", L"Fehlersuche (Debugging) anzeigen", L"Fehlersuche (Debugging)", A::Fehlersuche},
    };
    for (const Eintrag& e : eintraege) {
        const std::wstring name = e.name;
        // Copied out of the row because the menu callbacks run long after the loop, when the local
        // table is gone.
        const A aktion = e.aktion;
        ui::PopupMenu& sub = optionen_.AddSubmenu(L"item" + name, e.titel);
        sub.Add(L"item" + name + L"Auswahl", L"Auswahl", [this, aktion] { AuswahlAktion(aktion); });
        if (aktion == A::Beenden)
            sub.Add(L"item" + name + L"Alle", L"Alles", [this] { itemBeendenAlleClick(); });
        else
            sub.Add(L"item" + name + L"Alle", L"Alles", [this, aktion] { AlleAktion(aktion); });
        auswahl_.Add(L"itemAuswahl" + name, e.auswahlTitel, [this, aktion] { AuswahlAktion(aktion); });
    }
}

TformWiedergabeListeTavolex::~TformWiedergabeListeTavolex() {
    // A newer window may have taken the pointer over; then the pointer and the callback stay.
    // Otherwise the callback has to go, as it holds this object.
    if (gWiedergabeListenfenster == this) {
        gWiedergabeListenfenster = nullptr;
        Anbindung().WiedergabeListe.AlleMakrosStoppen = nullptr;
    }
}

void TformWiedergabeListeTavolex::FormCreate() {
    knoepfe_.Create(Handle(), RECT{0, 0, kBreite, kListeHoehe}, L"CategoryButtons");
    // The order is fixed: Zeigen fills category 0 with the active and category 1 with the paused
    // macros. Colours are 0x00BBGGRR, so 0x00FF00 is green and 0x0000FF is red.
    knoepfe_.Model().AddCategory(Kategorie(L"Aktive Makros", 0x00FF00));
    knoepfe_.Model().AddCategory(Kategorie(L"Pausierte Makros", 0x0000FF));
    knoepfe_.Changed();
    // Any mouse button selects the item under it (the control reports each press).
    knoepfe_.On().mouseDown = [this](ui::HitResult hit) { knoepfe_.SelectItem(hit); };
    Anbindung().WiedergabeListe.AlleMakrosStoppen = [this] { itemBeendenAlleClick(); };
}

bool TformWiedergabeListeTavolex::Zeigen(const std::vector<std::wstring>& aktiv,
                                         const std::vector<std::wstring>& pausiert) {
    if (!Handle()) return false;
    ui::CategoryButtonsModel& m = knoepfe_.Model();
    // Empties the categories but keeps them with their captions and colours. Removing button 0
    // until none is left avoids any index shift.
    for (int k = 0; k < 2; ++k)
        while (m.CategoryAt(k) && !m.CategoryAt(k)->buttons.empty()) m.RemoveButton(k, 0);
    // The button shows the file name alone and keeps the full path as its data, so two macros with
    // the same name in different folders still lead to the right path.
    for (const std::wstring& p : aktiv) m.AddButton(0, {DateiNameOhneOrdner(p), p});
    for (const std::wstring& p : pausiert) m.AddButton(1, {DateiNameOhneOrdner(p), p});
    // Removing the selected button leaves its category selected, so the selection is reset as a
    // whole.
    m.ClearSelection();
    knoepfe_.Changed();
    eingefroren_ = true;
    Show();
    return true;
}

// A selected header has no path and gives an empty string, just like no selection; AuswahlAktion
// relies on this.
std::wstring TformWiedergabeListeTavolex::AusgewaehlterPfad() const {
    const ui::HitResult sel = knoepfe_.Model().Selection();
    if (!sel.IsButton()) return L"";
    const ui::Category* c = knoepfe_.Model().CategoryAt(sel.category);
    if (!c || sel.button >= static_cast<int>(c->buttons.size())) return L"";
    return c->buttons[static_cast<size_t>(sel.button)].data;
}

void TformWiedergabeListeTavolex::FormShow() {
    const POINT p = ui::BottomRightOfWorkArea(OuterSize());
    MoveTo(p.x, p.y);
    // Each showing starts with the reload wanted; "Ok" or an action result without Neuladen takes
    // it back.
    neuladen_ = true;
}

void TformWiedergabeListeTavolex::FormClose(ui::CloseAction& action) {
    action = ui::CloseAction::Hide;
    timerReload_->SetEnabled(false);
    // A close while the list is not the one that froze the macros (hidden, a WM_CLOSE from elsewhere)
    // only hides it: a thaw would wake macros that wait for their event or stand in the debugger.
    if (!eingefroren_) return;
    // Cleared before the thaw, so a further close from here on ends at the test above and does not
    // thaw twice.
    eingefroren_ = false;
    WiedergabeListeGeschlossen();
    // The debuggers are woken after the thaw, and the slots are then forgotten so that the next
    // close does not wake them again.
    FehlersucheWecken(fehlersuche_);
    fehlersuche_.clear();
    if (neuladen_) timerReload_->SetEnabled(true);
}

void TformWiedergabeListeTavolex::timerReloadTimer() {
    // Shut-down waits for the macros to end: freezing them again would keep them.
    if (Prg().ProgrammStatus == 2) return;
    WiedergabeListeAnzeigen();
}

void TformWiedergabeListeTavolex::butnOkClick() {
    neuladen_ = false;
    ui::FormularSchliessen(*this);
}

void TformWiedergabeListeTavolex::butnOptionenClick() { optionen_.ShowAtCursor(Handle()); }

void TformWiedergabeListeTavolex::itemBeendenAlleClick() { AlleAktion(ListenAktion::Beenden); }

void TformWiedergabeListeTavolex::AuswahlAktion(ListenAktion aktion) {
    const std::wstring pfad = AusgewaehlterPfad();
    if (pfad.empty()) {
        ListeAuswahlAktion(aktion, pfad);  // the hint alone
        return;
    }
    // Hidden before the action runs; the form is closed, and the macros thawed, only through the
    // result in Abschliessen.
    Hide();
    Abschliessen(ListeAuswahlAktion(aktion, pfad));
}

void TformWiedergabeListeTavolex::AlleAktion(ListenAktion aktion) {
    Hide();
    Abschliessen(ListeAlleAktion(aktion));
}

void TformWiedergabeListeTavolex::Abschliessen(const ListenErgebnis& ergebnis) {
    // A result can only cancel the reload, never ask for it again, so an earlier cancellation
    // during the same showing stands.
    if (!ergebnis.Neuladen) neuladen_ = false;
    fehlersuche_.insert(fehlersuche_.end(), ergebnis.Fehlersuche.begin(), ergebnis.Fehlersuche.end());
    // Must come last, since FormClose uses the two members changed above. Without Schliessen the
    // macros stay marked as frozen.
    if (ergebnis.Schliessen) ui::FormularSchliessen(*this);
}

void TformWiedergabeListeTavolex::ControlCommand(const std::wstring& name, int code) {
    if (code != BN_CLICKED) return;
    if (name == L"butnOk") return butnOkClick();
    if (name == L"butnOptionen") return butnOptionenClick();
    if (name == L"butnAllesBeenden") return itemBeendenAlleClick();
}

bool TformWiedergabeListeTavolex::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    switch (msg) {
        case WM_NCHITTEST: result = NCHitTestBehandeln(*this, wp, lp); return true;
        case WM_CONTEXTMENU: {
            // The message arrives here from the list after the right button's release; by then the
            // press has selected the item the menu will act on. Other senders get the default
            // handling.
            if (reinterpret_cast<HWND>(wp) != knoepfe_.Handle()) return false;
            // The coordinates are signed: on a monitor left of the primary one the low word 65436
            // means x = -100. The pair -1, -1 marks a call by keyboard, where the cursor position
            // is used.
            POINT p{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
            if (p.x == -1 && p.y == -1) GetCursorPos(&p);
            auswahl_.ShowAt(Handle(), p);
            result = 0;
            return true;
        }
        default: return false;
    }
}

}  // namespace tx::shell
