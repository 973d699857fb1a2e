/*
 * Builds the two bars of a command panel as child forms from fixed control tables and colours them
 * in FormCreate. The bottom bar keeps no settings itself: its radio buttons and check box write
 * straight into the PanelEinstellungen it points to, and AusEinstellungen copies them back to the
 * controls. Clicks arrive in ControlCommand, which handles the settings controls here and passes
 * the three push buttons on to the handlers set from outside.
 */
#include "panels/rahmen/win32/panel_bars_win.h"

namespace tx::panels {

namespace {

using ui::Kind;

constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kHell = RGB(184, 190, 250);
constexpr int kLeistenBreite = 600;

// Anchored left and right, a control grows with the width of the bar but keeps its height.
constexpr unsigned kBreit = ui::AnchorLeft | ui::AnchorTop | ui::AnchorRight;

const ui::ControlSpec kOben[] = {
    {Kind::Gradient, L"Gradient1", {0, 0, kLeistenBreite, TframeBefehlsDetailsMenueOben::kHoehe}, L"", ui::AnchorAll},
    {Kind::Label, L"lablBezeichnung", {8, 4, 560, 22}, L"", kBreit, L"Gradient1"},
};

// Two strips fill the bar: 32 high at the top and 29 below it, together the 61 of kHoehe.
// Positions count from the named parent, and each parent is listed before its children. WS_GROUP
// on rbtnAuswahl opens the radio group, and WS_GROUP on chbxTimeCode ends it after rbtnMarker. The
// right-hand button starts at 600 - 136 = 464 and is 128 wide, leaving a margin of 8.
const ui::ControlSpec kUnten[] = {
    {Kind::Gradient, L"panlOben", {0, 0, kLeistenBreite, 32}, L"", kBreit},
    {Kind::Gradient, L"Shape1", {0, 0, kLeistenBreite, 1}, L"", kBreit, L"panlOben"},
    {Kind::RadioButton, L"rbtnAuswahl", {8, 8, 80, 18}, L"Auswahl", ui::AnchorTopLeft, L"panlOben", WS_GROUP},
    {Kind::RadioButton, L"rbtnMarker", {96, 8, 70, 18}, L"Marker", ui::AnchorTopLeft, L"panlOben"},
    {Kind::Gradient, L"imgeMarker", {170, 11, 10, 10}, L"", ui::AnchorTopLeft, L"panlOben"},
    {Kind::CheckBox, L"chbxTimeCode", {200, 8, 16, 18}, L"", ui::AnchorTopLeft, L"panlOben", WS_GROUP},
    {Kind::Label, L"lablTimeCode", {216, 9, 140, 16}, L" TimeCode behalten", ui::AnchorTopLeft, L"panlOben"},
    {Kind::Panel, L"panlUnten", {0, 32, kLeistenBreite, 29}, L"", kBreit},
    {Kind::Gradient, L"Gradient1", {0, 0, kLeistenBreite, 29}, L"", ui::AnchorAll, L"panlUnten"},
    {Kind::Button, L"butnEinfuegen", {8, 3, 90, 23}, L"Einf\u00FCgen", ui::AnchorTopLeft, L"Gradient1"},
    {Kind::Button, L"butnErsetzen", {104, 3, 90, 23}, L"Ersetzen", ui::AnchorTopLeft, L"Gradient1"},
    {Kind::Button,
     L"butnAlleMarkieren",
     {kLeistenBreite - 136, 3, 128, 23},
     L"Hervorheben An/Aus",
     ui::AnchorTopRight,
     L"Gradient1"},
};

// WS_CHILD makes the bar part of another window, and WS_EX_CONTROLPARENT lets the Tab key move
// into its controls.
ui::FormStyle KindStil(int hoehe) {
    ui::FormStyle s;
    s.clientWidth = kLeistenBreite;
    s.clientHeight = hoehe;
    s.style = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    s.exStyle = WS_EX_CONTROLPARENT;
    return s;
}

}  // namespace

TframeBefehlsDetailsMenueOben::TframeBefehlsDetailsMenueOben()
    : Form(L"TframeBefehlsDetailsMenueOben", L"", KindStil(kHoehe), kOben), schrift_(L"Tahoma", 14, true) {}

// The font is a member because a Windows control does not own the font it is given; the font has
// to live as long as the label shows it.
void TframeBefehlsDetailsMenueOben::FormCreate() {
    SetGradient(L"Gradient1", kNavy, kHell, true);
    SetFont(L"lablBezeichnung", schrift_.Handle());
    SetTransparentCaption(L"lablBezeichnung", RGB(255, 255, 255));
}

TframeBefehlsDetailsMenueUnten::TframeBefehlsDetailsMenueUnten()
    : Form(L"TframeBefehlsDetailsMenueUnten", L"", KindStil(kHoehe), kUnten), schrift_(L"Tahoma", 8, true) {}

// Shape1 gets the same colour at both ends and so appears as a plain line. The selection target is
// checked as a starting value, which stands until AusEinstellungen is called with settings
// present.
void TframeBefehlsDetailsMenueUnten::FormCreate() {
    SetGradient(L"panlOben", kNavy, kHell, true);
    SetGradient(L"Shape1", kNavy, kNavy);
    SetGradient(L"imgeMarker", RGB(0, 96, 255), RGB(0, 0, 160));
    SetGradient(L"Gradient1", kNavy, kHell, true);
    SetFont(L"lablTimeCode", schrift_.Handle());
    for (const wchar_t* name : {L"rbtnAuswahl", L"rbtnMarker", L"chbxTimeCode", L"lablTimeCode"})
        SetTransparentCaption(name, RGB(255, 255, 255));
    SetChecked(L"rbtnAuswahl", true);
}

// Both radio buttons are set from the same flag, one as its opposite, so exactly one is on.
// Without settings the controls stay as they are.
void TframeBefehlsDetailsMenueUnten::AusEinstellungen() {
    if (!Einstellungen) return;
    SetChecked(L"rbtnAuswahl", Einstellungen->EinfuegenAnAuswahl);
    SetChecked(L"rbtnMarker", !Einstellungen->EinfuegenAnAuswahl);
    SetChecked(L"chbxTimeCode", Einstellungen->TimeCodeBehalten);
}

// The two radio buttons and the marker image stay visible.
void TframeBefehlsDetailsMenueUnten::NurAnzeigen() {
    for (const wchar_t* name :
         {L"butnEinfuegen", L"butnErsetzen", L"chbxTimeCode", L"lablTimeCode", L"butnAlleMarkieren"})
        SetVisible(name, false);
}

void TframeBefehlsDetailsMenueUnten::rbtnAuswahlClick() {
    if (Einstellungen) Einstellungen->EinfuegenAnAuswahl = true;
}

void TframeBefehlsDetailsMenueUnten::rbtnMarkerClick() {
    if (Einstellungen) Einstellungen->EinfuegenAnAuswahl = false;
}

void TframeBefehlsDetailsMenueUnten::chbxTimeCodeClick() {
    if (Einstellungen) Einstellungen->TimeCodeBehalten = Checked(L"chbxTimeCode");
}

// The caption is a separate label, so a click on it has to flip the box by hand. Setting the check
// from code sends no click, hence the direct call that stores the new value.
void TframeBefehlsDetailsMenueUnten::lablTimeCodeClick() {
    SetChecked(L"chbxTimeCode", !Checked(L"chbxTimeCode"));
    chbxTimeCodeClick();
}

// STN_CLICKED and BN_CLICKED are both 0, so the name has to tell the label from the buttons. The
// label is therefore dealt with first.
void TframeBefehlsDetailsMenueUnten::ControlCommand(const std::wstring& name, int code) {
    if (name == L"lablTimeCode") {
        if (code == STN_CLICKED) lablTimeCodeClick();
        return;
    }
    if (code != BN_CLICKED) return;
    if (name == L"rbtnAuswahl") rbtnAuswahlClick();
    if (name == L"rbtnMarker") rbtnMarkerClick();
    if (name == L"chbxTimeCode") chbxTimeCodeClick();
    // A copy: the handler may replace the panel and with it this bar's wiring.
    std::function<void()> handler;
    if (name == L"butnEinfuegen") handler = EinfuegenKlick;
    if (name == L"butnErsetzen") handler = ErsetzenKlick;
    if (name == L"butnAlleMarkieren") handler = AlleMarkierenKlick;
    // An unwired button leaves the handler empty, and calling an empty std::function would throw.
    if (handler) handler();
}

}  // namespace tx::panels
