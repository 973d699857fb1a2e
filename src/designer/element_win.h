// The live controls of a designed message's elements: creating one per class word, applying a record
// to it and reading its state back. Button, CheckBox, RadioButton, Edit, Memo, ComboBox and ListBox
// are the form layer's standard controls; Panel, Label and Image are windows of the classes "TPanel",
// "TLabelPanel" (a word-wrapping transparent label fills it) and "TImagePanel" (a picture fills it).
// Clicks and Enter reach the top-level window as kElementKlick with the control in lParam.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include "common/elementtext.h"
#include "interpreter/werte/bild.h"
#include "ui/layout.h"

namespace tx::designer {

// Posted to the top-level window: lParam is the control (or the window itself) that was clicked or
// got Enter.
inline constexpr UINT kElementKlick = WM_APP + 0x140;

// One live control. What only the program sets (font in points, colours as given, bevels) stays in
// the record; the control keeps the GDI objects made from it. Its font and brush are shared with the
// other elements of the same font or colour and given up when the element goes.
class ElementFenster {
public:
    ElementFenster(common::ElementArt art, HWND hwnd, HWND innen) : Art(art), Hwnd(hwnd), Innen(innen) {}
    ~ElementFenster();
    ElementFenster(const ElementFenster&) = delete;
    ElementFenster& operator=(const ElementFenster&) = delete;

    const common::ElementArt Art;
    HWND Hwnd = nullptr;
    HWND Innen = nullptr;  // the label of a label element, the picture of an image element
    HFONT Schrift = nullptr;
    std::wstring SchriftSchluessel;  // name, size and styles the font was made for
    HBRUSH Pinsel = nullptr;  // the background colour; nullptr: the parent's
    COLORREF Farbe = 0;
    COLORREF SchriftFarbe = 0;
    int Kanten = 0;  // bevel width in pixels the panel draws inside its edge (both bevels together)
    HBITMAP Bild = nullptr;
    int BildBreite = 0, BildHoehe = 0;
    bool Zentrieren = false, Strecken = false, Proportional = false;
    // The anchors, and the bounds and parent client size they were last set for: a resized parent
    // moves and sizes the control from there.
    unsigned Anker = 0;
    ui::Bounds Ursprung;
    int UrsprungBreite = 0, UrsprungHoehe = 0;

    // The element of a control made by ElementErstellen (its label or picture counts), or nullptr.
    static ElementFenster* Von(HWND hwnd);
};

// Registers "TPanel", "TLabelPanel" and "TImagePanel" (once).
void ElementKlassenRegistrieren();

// A visible control for the kind, child of `parent`, with the control ID `id`; nullptr for the form.
// Given a record, the control is made at its bounds, with its text and font (its other values are applied
// by ElementEigenschaftenSetzen).
std::unique_ptr<ElementFenster> ElementErstellen(common::ElementArt art, HWND parent, int id,
                                                 const common::TMeldungsElement* e = nullptr);

// Makes a control made before for another record of its class as ElementErstellen makes one for this
// record: a shown child of `parent` right after `nach` (nullptr: it comes first among the controls built
// into `parent` and keeps its place before those released, or goes last when it changes parent), with the text
// it is made with (an edit box's set anew, which also clears its selection, scroll position and undo)
// and its lists empty. ElementEigenschaftenSetzen then applies the rest, the bounds included.
void ElementWiederverwenden(ElementFenster& element, HWND parent, HWND nach, const common::TMeldungsElement& e);

// A system colour for a negative colour value, else the colour itself.
COLORREF FarbeAus(int32_t farbe);

// What the caller resolved for a record: the memo's text, and the picture (nothing: unchanged; an
// empty picture clears it).
struct ElementWerte {
    std::wstring MemoText;
    std::optional<interpreter::Pixelbild> Bild;
};

// Applies the record to its control; `parent` is the control's new parent window.
void ElementEigenschaftenSetzen(ElementFenster& element, const common::TMeldungsElement& e, HWND parent,
                                const ElementWerte& werte);

// Copies what the control holds back into the record: bounds, and as the class has them text, items,
// selection and check state. `kontainer` is the name of the parent's element.
void ElementDatenAktualisieren(const ElementFenster& element, common::TMeldungsElement& e,
                               const std::wstring& kontainer);

// The font of a record: name, size in points, the four styles; nullptr when it cannot be made.
HFONT SchriftErstellen(const common::TMeldungsElement& e);

// Moves and sizes a control in its parent unless it is there already; a combo box's height is that of
// its open list.
void ElementLageSetzen(const ElementFenster& element, const ui::Bounds& b);

// The client size of a container; for a minimised window the size it has when restored.
SIZE InnenGroesse(HWND container);

// The window's text and a control's text.
std::wstring FensterText(HWND hwnd);

// The border of a message form ("None", "Single", "Sizeable", "Dialog", "ToolWindow", "SizeToolWin";
// another word leaves it) and its border icons, set on the window's styles. True when a style changed:
// the frame then wants SWP_FRAMECHANGED.
bool FormRahmenSetzen(HWND fenster, std::wstring_view rahmenStil, bool iconSys, bool iconMin, bool iconMax);
// The border word of the window's styles.
std::wstring FormRahmenWort(HWND fenster);
// The window's rectangle as it is when neither minimised nor maximised.
RECT NormalRechteck(HWND fenster);

}  // namespace tx::designer
