#pragma once
// The command palette: its designed categories and buttons, the panel class of a command name, the
// variant groups, and the palette's rules over the category-buttons model (searching, moving the
// selection off a heading, dropping a dragged button, collapsing after a load).

#include <optional>
#include <string>
#include <vector>

#include "ui/category_buttons.h"

namespace tx::editor {

struct PalettenKategorie {
    std::wstring Caption;
    std::vector<std::wstring> Buttons;
    ui::Colour Farbe = 0x800000;
    ui::Colour Verlauf = 0xFABEB8;
    ui::Colour Text = 0xFFFFFF;
    bool Eingeklappt = true;
};

// The palette as designed, Favoriten first.
const std::vector<PalettenKategorie>& EntworfenePalette();

// The four commands whose first argument picks the panel's mode, and whether a name belongs to one.
const std::vector<std::wstring>& VariantenGruppen();
bool IstVariantenName(const std::wstring& name);
// The variant name of a group's line by its first argument; the name unchanged when the argument is
// none of the group's keywords.
std::wstring VarianteAusArgument(const std::wstring& name, const std::wstring& erstesArgument);

// The panel class of a command name (surrounding blanks ignored, compared exactly); empty when the
// name has no panel.
std::wstring PanelKlasse(const std::wstring& name);

// The first category with this caption, or -1.
int KategorieSuchen(const ui::CategoryButtonsModel& palette, const std::wstring& caption);
// The first button whose caption equals the text without regard to case, categories and buttons in
// order; none: category -1.
ui::HitResult BefehlsButtonSuchen(const ui::CategoryButtonsModel& palette, const std::wstring& caption);

// Moves a selection that stands on a heading (or on "Kommentar", whose category has the same caption)
// onto a button: going up, the last button of the category above (not from Favoriten); otherwise the
// category's first button, or the first button of the category below. Then the name of the selected
// entry; nothing without a selection.
std::optional<std::wstring> SelektionAufButton(ui::CategoryButtonsModel& palette, bool hoch);

// A dragged button dropped on `ziel` (category -1: empty space): within its category onto another
// button it moves there; onto Favoriten from elsewhere it is added once with a trailing blank; out of
// Favoriten it is removed. Between two other categories nothing changes. True when the palette changed.
bool PaletteAblegen(ui::CategoryButtonsModel& palette, ui::HitResult gezogen, ui::HitResult ziel);

// After a load: every category but Favoriten folds, except the one of the selected button, which
// opens; with `automatisch` off the others stay as they are. True when a category changed.
bool KategorienNachLaden(ui::CategoryButtonsModel& palette, bool automatisch);

}  // namespace tx::editor
