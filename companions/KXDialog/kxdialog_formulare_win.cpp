/*
 * Builds the two fixed-layout windows from control tables and runs each as a modal dialog. Each
 * Ausfuehren follows the same order: Create makes the window, DialogPlatzieren gives it its final
 * outer size, and only then are controls laid out from the actual client rectangle, because the
 * request may have changed the size. ShowModal then runs until ControlCommand sets a modal result
 * or the window is closed. The message window hands its answer over in ergebnis_, the input window
 * reads its edit field after Ok.
 */
#include "kxdialog_formulare_win.h"

#include <algorithm>
#include <vector>

namespace tx::kxdialog {

namespace {

constexpr int kBreite = 420, kHoehe = 170;
constexpr int kKnopfBreite = 88, kKnopfHoehe = 26, kRand = 10;

// The buttons all start at x = 0 because which of them appear is known only at run time;
// Ausfuehren hides the unwanted ones and spreads out the rest. The names must match those used in
// Ausfuehren and ControlCommand.
const ui::ControlSpec kMeldung[] = {
    {ui::Kind::Label,
     L"lablText",
     {kRand, kRand, kBreite - 2 * kRand, kHoehe - 3 * kRand - kKnopfHoehe},
     L"",
     ui::AnchorAll},
    {ui::Kind::Button,
     L"butnJa",
     {0, kHoehe - kRand - kKnopfHoehe, kKnopfBreite, kKnopfHoehe},
     L"Ja",
     ui::AnchorBottomLeft},
    {ui::Kind::Button,
     L"butnNein",
     {0, kHoehe - kRand - kKnopfHoehe, kKnopfBreite, kKnopfHoehe},
     L"Nein",
     ui::AnchorBottomLeft},
    {ui::Kind::Button,
     L"butnOk",
     {0, kHoehe - kRand - kKnopfHoehe, kKnopfBreite, kKnopfHoehe},
     L"Ok",
     ui::AnchorBottomLeft},
    {ui::Kind::Button,
     L"butnAbbrechen",
     {0, kHoehe - kRand - kKnopfHoehe, kKnopfBreite, kKnopfHoehe},
     L"Abbrechen",
     ui::AnchorBottomLeft},
};

// Both buttons are always shown here, so their places are fixed: with a width of 420 they start at
// 224 and 322, and the second ends 10 before the right edge.
const ui::ControlSpec kEingabe[] = {
    {ui::Kind::Label, L"lablText", {kRand, kRand, kBreite - 2 * kRand, 60}, L"", ui::AnchorTopLeft | ui::AnchorRight},
    {ui::Kind::Edit, L"editEingabe", {kRand, 78, kBreite - 2 * kRand, 24}, L"", ui::AnchorTopLeft | ui::AnchorRight},
    {ui::Kind::Button,
     L"butnOk",
     {kBreite - 2 * kKnopfBreite - 2 * kRand, kHoehe - kRand - kKnopfHoehe, kKnopfBreite, kKnopfHoehe},
     L"Ok",
     ui::AnchorBottomRight},
    {ui::Kind::Button,
     L"butnAbbrechen",
     {kBreite - kKnopfBreite - kRand, kHoehe - kRand - kKnopfHoehe, kKnopfBreite, kKnopfHoehe},
     L"Abbrechen",
     ui::AnchorBottomRight},
};

// There is no sizing border, so the user cannot change the size and a layout computed once before
// ShowModal stays valid.
ui::FormStyle Stil() {
    ui::FormStyle s;
    s.clientWidth = kBreite;
    s.clientHeight = kHoehe;
    s.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    s.exStyle = WS_EX_DLGMODALFRAME | WS_EX_TOPMOST;
    return s;
}

// Moves a control within its parent, keeping its size.
void Verschieben(HWND control, int x, int y) {
    SetWindowPos(control, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

// The size is settled before the position, since both centring and the limits depend on it. On a
// work area 1920 wide, a window 400 wide is centred at x = 760, and a requested X of 1800 becomes
// 1520.
void DialogPlatzieren(HWND fenster, const DialogPlatz& platz) {
    RECT r;
    GetWindowRect(fenster, &r);
    int breite = platz.Breite > 0 ? platz.Breite : r.right - r.left;
    int hoehe = platz.Hoehe > 0 ? platz.Hoehe : r.bottom - r.top;
    // The full screen serves as the fallback if the work area cannot be queried.
    RECT arbeit{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &arbeit, 0);
    // Limiting the size first also keeps the upper bound of each clamp below from falling under
    // its lower bound, which std::clamp requires.
    breite = std::min<int>(breite, arbeit.right - arbeit.left);
    hoehe = std::min<int>(hoehe, arbeit.bottom - arbeit.top);
    int x = platz.HZentrieren ? arbeit.left + (arbeit.right - arbeit.left - breite) / 2 : platz.X;
    int y = platz.VZentrieren ? arbeit.top + (arbeit.bottom - arbeit.top - hoehe) / 2 : platz.Y;
    x = std::clamp<int>(x, arbeit.left, arbeit.right - breite);
    y = std::clamp<int>(y, arbeit.top, arbeit.bottom - hoehe);
    SetWindowPos(fenster, nullptr, x, y, breite, hoehe, SWP_NOZORDER | SWP_NOACTIVATE);
}

// ---- message --------------------------------------------------------------------

TformKXDialogMeldung::TformKXDialogMeldung(const std::wstring& titel, const std::wstring& text, Knoepfe knoepfe,
                                           bool zeilenUmbruch)
    : ui::Form(L"TformKXDialogMeldung", titel.c_str(), Stil(), kMeldung),
      text_(text),
      knoepfe_(knoepfe),
      zeilenUmbruch_(zeilenUmbruch) {
    // A message without any button could not be closed by a click.
    if (!knoepfe_.Ja && !knoepfe_.Nein && !knoepfe_.Ok && !knoepfe_.Abbrechen) knoepfe_.Ok = true;
}

void TformKXDialogMeldung::FormCreate() {
    HWND label = Control(L"lablText");
    if (!zeilenUmbruch_) {
        LONG_PTR stil = GetWindowLongPtrW(label, GWL_STYLE);
        // The static control types are values within a mask, not single flags, so the old type
        // must be cleared before the new one is put in.
        stil = (stil & ~static_cast<LONG_PTR>(SS_TYPEMASK)) | SS_LEFTNOWORDWRAP;
        SetWindowLongPtrW(label, GWL_STYLE, stil);
    }
    SetText(L"lablText", text_);
}

// A window that cannot be created counts as cancelled. The value of ShowModal is not needed,
// because ergebnis_ starts as "Abbrechen" and changes only when a button is clicked.
std::wstring TformKXDialogMeldung::Ausfuehren(const DialogPlatz& platz) {
    if (!Create()) return L"Abbrechen";
    DialogPlatzieren(Handle(), platz);
    // The buttons asked for stand side by side at the bottom right, in the
    // order Ja, Nein, Ok, Abbrechen.
    const std::pair<const wchar_t*, bool> knoepfe[] = {{L"butnJa", knoepfe_.Ja},
                                                       {L"butnNein", knoepfe_.Nein},
                                                       {L"butnOk", knoepfe_.Ok},
                                                       {L"butnAbbrechen", knoepfe_.Abbrechen}};
    std::vector<HWND> sichtbar;
    for (const auto& [name, an] : knoepfe) {
        ShowWindow(Control(name), an ? SW_SHOW : SW_HIDE);
        if (an) sichtbar.push_back(Control(name));
    }
    RECT client;
    GetClientRect(Handle(), &client);
    // The last button has no gap after it, hence the final + kRand. Two buttons in a client area
    // 420 wide start at 420 - 10 - 196 + 10 = 224 and 322, so the row ends at 410.
    int x = client.right - kRand - static_cast<int>(sichtbar.size()) * (kKnopfBreite + kRand) + kRand;
    for (HWND k : sichtbar) {
        Verschieben(k, std::max(kRand, x), client.bottom - kRand - kKnopfHoehe);
        x += kKnopfBreite + kRand;
    }
    if (!sichtbar.empty()) SetFocus(sichtbar.front());
    ShowModal();
    return ergebnis_;
}

void TformKXDialogMeldung::ControlCommand(const std::wstring& name, int code) {
    if (code != BN_CLICKED) return;
    if (name == L"butnJa")
        ergebnis_ = L"Ja";
    else if (name == L"butnNein")
        ergebnis_ = L"Nein";
    else if (name == L"butnOk")
        ergebnis_ = L"Ok";
    else if (name == L"butnAbbrechen")
        ergebnis_ = L"Abbrechen";
    else
        return;
    // Every button uses the same modal result, even Abbrechen; the answer is the word in
    // ergebnis_. An unknown control has returned earlier and leaves the window open.
    SetModalResult(ui::mrOk);
}

// ---- input --------------------------------------------------------------------

TformKXDialogEingabe::TformKXDialogEingabe(const std::wstring& titel, const std::wstring& text, int textbereich,
                                           const std::wstring& vorgabe)
    : ui::Form(L"TformKXDialogEingabe", titel.c_str(), Stil(), kEingabe),
      text_(text),
      vorgabe_(vorgabe),
      textbereich_(textbereich) {}

void TformKXDialogEingabe::FormCreate() {
    SetText(L"lablText", text_);
    SetText(L"editEingabe", vorgabe_);
}

// On cancel or failure `eingabe` is left as the caller set it, so a caller that ignores the return
// value should pass in an empty string.
bool TformKXDialogEingabe::Ausfuehren(const DialogPlatz& platz, std::wstring& eingabe) {
    if (!Create()) return false;
    DialogPlatzieren(Handle(), platz);
    RECT client;
    GetClientRect(Handle(), &client);
    // The upper text area has the height asked for; the field follows it.
    if (textbereich_ > 0) {
        // The height is capped so that the field, 24 high, stays above the buttons. With a client
        // height of 170 the cap is 170 - 30 - 26 - 24 = 90: a request for 200 gives 90, and the
        // field runs from 104 to 128, above the buttons at 134. Zero or less keeps the designed
        // layout.
        const int hoehe = std::min<int>(textbereich_, std::max<int>(0, client.bottom - 3 * kRand - kKnopfHoehe - 24));
        SetWindowPos(Control(L"lablText"), nullptr, kRand, kRand, client.right - 2 * kRand, hoehe, SWP_NOZORDER);
        SetWindowPos(Control(L"editEingabe"), nullptr, kRand, kRand + hoehe + 4, client.right - 2 * kRand, 24,
                     SWP_NOZORDER);
    }
    HWND feld = Control(L"editEingabe");
    SetFocus(feld);
    // Selects the whole default text, so that typing replaces it.
    SendMessageW(feld, EM_SETSEL, 0, -1);
    const bool ok = ShowModal() == ui::mrOk;
    if (ok) eingabe = Text(L"editEingabe");
    return ok;
}

void TformKXDialogEingabe::ControlCommand(const std::wstring& name, int code) {
    if (code != BN_CLICKED) return;
    if (name == L"butnOk")
        SetModalResult(ui::mrOk);
    else if (name == L"butnAbbrechen")
        SetModalResult(ui::mrCancel);
}

}  // namespace tx::kxdialog
