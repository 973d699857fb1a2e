/*
 * Holds the designed command palette and maps command names to panel classes, and applies the
 * palette's editing rules to a category-buttons model. The designed list is built once and also
 * serves PanelKlasse as the register of ordinary commands, so a button added there gains a panel
 * class as well. Variant groups are recognised by the start of the name, which lets the bare
 * command and its variants share one panel. The remaining functions work on the model passed in
 * and keep no state of their own; several treat Favoriten apart from the other categories.
 */
#include "editor/befehls_palette.h"

#include "common/deutsch.h"
#include "common/notation.h"
#include "common/webbefehle.h"
#include "panels/beschreibung/panel_beschreibung.h"

namespace tx::editor {

namespace {

constexpr ui::Colour kGruen = 0x008000, kGeldgruen = 0xC0DCC0, kNavy = 0x800000, kHellblau = 0xFABEB8;
constexpr ui::Colour kWeiss = 0xFFFFFF, kSchwarz = 0x000000;
const wchar_t kFavoriten[] = L"Favoriten";

// Builds a category that starts folded and has the common navy look; categories that start open or
// use other colours are written out in full in EntworfenePalette.
PalettenKategorie Eingeklappt(std::wstring caption, std::vector<std::wstring> buttons) {
    return {std::move(caption), std::move(buttons), kNavy, kHellblau, kWeiss, true};
}

// One row of the variant table: a line whose name starts with Gruppe and whose first argument
// equals Argument is shown under Name.
struct Variante {
    const wchar_t* Gruppe;
    const wchar_t* Argument;
    const wchar_t* Name;
};

// The names cannot be derived from the keywords: «Formate lesen» leads to
// "Zwischenablage_Formate". The guillemets are part of the argument text and must match too.
const Variante kVarianten[] = {
    {L"WiedergabePosition", L"\u00ABSetzen\u00BB", L"WiedergabePosition_Setzen"},
    {L"WiedergabePosition", L"\u00ABGeheZu\u00BB", L"WiedergabePosition_GeheZu"},
    {L"WiedergabePosition", L"\u00ABZur\u00FCck\u00BB", L"WiedergabePosition_Zur\u00FCck"},
    {L"WiedergabeBlock", L"\u00ABErstellen\u00BB", L"WiedergabeBlock_Erstellen"},
    {L"WiedergabeBlock", L"\u00ABGeheZu\u00BB", L"WiedergabeBlock_GeheZu"},
    {L"Wiederholungen", L"\u00ABIntervall\u00BB", L"Wiederholungen_Intervall"},
    {L"Wiederholungen", L"\u00ABDatumZeit\u00BB", L"Wiederholungen_DatumZeit"},
    {L"Wiederholungen", L"\u00ABAnzahl\u00BB", L"Wiederholungen_Anzahl"},
    {L"Wiederholungen", L"\u00ABBisVariable\u00BB", L"Wiederholungen_BisVariable"},
    {L"Zwischenablage", L"\u00ABSpeichern\u00BB", L"Zwischenablage_Speichern"},
    {L"Zwischenablage", L"\u00ABLaden\u00BB", L"Zwischenablage_Laden"},
    {L"Zwischenablage", L"\u00ABLeeren\u00BB", L"Zwischenablage_Leeren"},
    {L"Zwischenablage", L"\u00ABFormate lesen\u00BB", L"Zwischenablage_Formate"},
};

// A text shorter than the prefix compares unequal, so no length check is needed; an empty prefix
// would match whatever text is given.
bool BeginntMit(const std::wstring& text, const std::wstring& anfang) {
    return text.compare(0, anfang.size(), anfang) == 0;
}

// The commands of this list share one panel class, as do those of kWeb3. Web commands in neither
// list fall through to WebBefehlSuchen in PanelKlasse.
const std::vector<std::wstring> kWeb1 = {L"Web_Suchen_Dialog", L"Web_Drucken_Dialog", L"Web_Speichern_Dialog",
                                         L"Web_Seiten_Dialog", L"Web_DruckVorschau",  L"Web_CacheLeeren"};
const std::vector<std::wstring> kWeb3 = {L"Web_Element_Abfragen", L"Web_Element_Anpassen"};

bool Enthalten(const std::vector<std::wstring>& liste, const std::wstring& name) {
    for (const auto& e : liste)
        if (e == name) return true;
    return false;
}

}  // namespace

const std::vector<PalettenKategorie>& EntworfenePalette() {
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference.
    static const std::vector<PalettenKategorie> palette = [] {
        std::vector<PalettenKategorie> p;
        // The favourites carry a trailing blank, which keeps their captions different from the
        // same commands in their own categories. PaletteAblegen adds the blank as well, and Laden
        // trims it off before it asks for a panel.
        p.push_back({kFavoriten,
                     {L"Maus_Taste_Senden ", L"Maus_Position_Setzen ", L"Tastatur_Taste_Senden ", L"Pause_Intervall "},
                     kGruen,
                     kGeldgruen,
                     kWeiss,
                     false});
        p.push_back(Eingeklappt(L"Kommentar", {L"Kommentar"}));
        p.push_back(Eingeklappt(L"Makrosteuerung", {L"Makro_Aufnahme", L"Makro_Wiedergabe", L"Makro_Hotkeys",
                                                    L"Makro_Tavolex_Beenden", L"Makro_Nachricht"}));
        p.push_back(Eingeklappt(L"WiedergabePosition", {L"WiedergabePosition_Setzen", L"WiedergabePosition_GeheZu",
                                                        L"WiedergabePosition_Zur\u00FCck"}));
        p.push_back(Eingeklappt(L"WiedergabeBlock", {L"WiedergabeBlock_Erstellen", L"WiedergabeBlock_GeheZu"}));
        p.push_back(Eingeklappt(L"Wiederholungen", {L"Wiederholungen_Intervall", L"Wiederholungen_DatumZeit",
                                                    L"Wiederholungen_Anzahl", L"Wiederholungen_BisVariable"}));
        p.push_back(Eingeklappt(
            L"Pause", {L"Pause_Intervall", L"Pause_DatumZeit", L"Pause_Fenster", L"Pause_Maus", L"Pause_Tastatur",
                       L"Pause_Nachricht", L"Pause_ScrollRad", L"Pause_Zwischenablage"}));
        p.push_back(
            Eingeklappt(L"Maus", {L"Maus_Taste_Senden", L"Maus_Position_Setzen", L"Maus_ScrollRad",
                                  L"Maus_Position_Relativieren", L"Maus_Taste_Abfragen", L"Maus_Position_Abfragen"}));
        p.push_back(
            Eingeklappt(L"Tastatur", {L"Tastatur_Taste_Senden", L"Tastatur_Text_Senden", L"Tastatur_Taste_Abfragen"}));
        p.push_back(Eingeklappt(L"Variablen", {L"Var_Verwalten", L"Var_Zuweisen", L"Var_Pr\u00FCfen", L"Var_Wenn_Dann",
                                               L"Var_Zwischenablage", L"Var_Datei", L"Var_Drucken"}));
        p.push_back(Eingeklappt(L"Zwischenablage", {L"Zwischenablage_Speichern", L"Zwischenablage_Laden",
                                                    L"Zwischenablage_Leeren", L"Zwischenablage_Formate"}));
        p.push_back(Eingeklappt(L"Datei / Ordner", {L"Datei_\u00D6ffnen", L"Datei_Suchen", L"Datei_Operation"}));
        p.push_back(Eingeklappt(L"Strings",
                                {L"Strings_Suchen", L"Strings_Kopieren", L"Strings_L\u00F6schen", L"Strings_Ersetzen",
                                 L"Strings_Einf\u00FCgen", L"Strings_Trimmen", L"Strings_Sortieren",
                                 L"Strings_GrossKleinschreibung", L"Strings_Pr\u00FCfsumme", L"Strings_Dateinamen"}));
        p.push_back(Eingeklappt(L"Zahlen", {L"Zahlen_Rechnen"}));
        p.push_back(Eingeklappt(L"Informationen", {L"Infos_System", L"Infos_Makro"}));
        p.push_back(Eingeklappt(
            L"Fenster", {L"Fenster_Suchen_Standard", L"Fenster_Suchen_Details", L"Fenster_Scrollen",
                         L"Fenster_Abfragen", L"Fenster_Anpassen", L"Fenster_Nachricht", L"Fenster_Schlie\u00DFen"}));
        p.push_back(Eingeklappt(L"Meldungen", {L"Meldung_Anzeigen", L"Meldung_Schlie\u00DFen",
                                               L"Meldung_Element_Anpassen", L"Meldung_Element_Abfragen"}));
        p.push_back(Eingeklappt(
            L"Dialoge", {L"Dialog_Meldung", L"Dialog_Eingabe", L"Dialog_Verzeichniswahl", L"Dialog_Datei_\u00D6ffnen",
                         L"Dialog_Datei_Speichern", L"Dialog_Farbwahl", L"Dialog_Men\u00FC"}));
        p.push_back(Eingeklappt(L"Sonstiges", {L"FarbePr\u00FCfen", L"BildschirmFoto"}));
        p.push_back({L"Sitorra",
                     {L"Web_Gr\u00F6\u00DFe",
                      L"Web_Anordnung_Abfragen",
                      L"Web_Anordnung_Anpassen",
                      L"Web_Optionen",
                      L"Web_CacheLeeren",
                      L"Web_\u00D6ffnen",
                      L"Web_WarteBisGeladen",
                      L"Web_Stopp",
                      L"Web_Aktualisieren",
                      L"Web_Schlie\u00DFen",
                      L"Web_Zur\u00FCck",
                      L"Web_Vorw\u00E4rts",
                      L"Web_Download",
                      L"Web_URL_Abfragen",
                      L"Web_Element_Abfragen",
                      L"Web_Element_Anpassen",
                      L"Web_Zoom_Abfragen",
                      L"Web_Zoom_Anpassen",
                      L"Web_Auswahl_Abfragen",
                      L"Web_Auswahl_Anpassen",
                      L"Web_Titel_Abfragen",
                      L"Web_StatusText_Abfragen",
                      L"Web_HTMLCode_Abfragen",
                      L"Web_Text_Abfragen",
                      L"Web_Links_Abfragen",
                      L"Web_Fokus",
                      L"Web_WortXY_Abfragen",
                      L"Web_AllesMarkieren",
                      L"Web_MarkierungEntfernen",
                      L"Web_Bild",
                      L"Web_Ausschneiden",
                      L"Web_Kopieren",
                      L"Web_Einf\u00FCgen",
                      L"Web_L\u00F6schen",
                      L"Web_Speichern_Dialog",
                      L"Web_Suchen_Dialog",
                      L"Web_Drucken_Dialog",
                      L"Web_Seiten_Dialog",
                      L"Web_DruckVorschau"},
                     4227327,
                     9816831,
                     kSchwarz,
                     false});
        p.push_back({L"Addons", {L"Addon_Ausf\u00FChren"}, kNavy, kHellblau, kWeiss, false});
        return p;
    }();
    return palette;
}

const std::vector<std::wstring>& VariantenGruppen() {
    // PanelKlasse appends these strings to "Tframe", so they are part of the class names as well
    // as prefixes. None is the start of another, so their order does not affect the result.
    static const std::vector<std::wstring> gruppen = {L"WiedergabePosition", L"WiedergabeBlock", L"Wiederholungen",
                                                      L"Zwischenablage"};
    return gruppen;
}

bool IstVariantenName(const std::wstring& name) {
    // A prefix test accepts both forms, "Zwischenablage" and "Zwischenablage_Laden", but not
    // "Var_Zwischenablage", where the group name stands at the end.
    for (const auto& g : VariantenGruppen())
        if (BeginntMit(name, g)) return true;
    return false;
}

std::wstring VarianteAusArgument(const std::wstring& name, const std::wstring& erstesArgument) {
    // Group and argument must both fit, because «GeheZu» occurs in two groups: it gives
    // "WiedergabePosition_GeheZu" for one and "WiedergabeBlock_GeheZu" for the other.
    for (const auto& v : kVarianten)
        if (BeginntMit(name, v.Gruppe) && erstesArgument == v.Argument) return v.Name;
    return name;
}

// Goes from the special cases to the general rule and takes the first hit. "Wiederholungen_Anzahl"
// ends at the group test as "TframeWiederholungen", and "Web_CacheLeeren" ends at kWeb1, although
// both are palette buttons that the last loop would also find. Moving the loop forward would
// change their classes.
std::wstring PanelKlasse(const std::wstring& roh) {
    const std::wstring name = common::Trimmen(roh);
    if (name.empty()) return {};
    if (name == L"Kommentar") return L"TframeKommentar";
    // This command has no button in the designed palette, so without its own line the loop below
    // would not find it and the result would be empty.
    if (name == L"Pause_FensterEreignis") return L"TframePause_FensterEreignis";
    if (name == L"Addon_Ausf\u00FChren") return L"TframeAddons";
    if (name == L"Fenster_Schlie\u00DFen") return L"TframeFenster_Schlie\u00DFen";
    for (const auto& g : VariantenGruppen())
        if (BeginntMit(name, g)) return L"Tframe" + g;
    if (Enthalten(kWeb1, name)) return L"TframeWeb_1";
    if (Enthalten(kWeb3, name)) return L"TframeWeb_3";
    if (common::WebBefehlSuchen(name)) return L"TframeWeb_2";
    for (const auto& k : EntworfenePalette()) {
        // The trailing blank keeps favourites from equalling the trimmed name; each designed
        // favourite also stands in a category of its own, where it is found.
        if (k.Caption == kFavoriten) continue;
        for (const auto& b : k.Buttons)
            if (b == name) return panels::KlassenName(name);
    }
    return {};
}

int KategorieSuchen(const ui::CategoryButtonsModel& palette, const std::wstring& caption) {
    return palette.FindCategory(caption);
}

ui::HitResult BefehlsButtonSuchen(const ui::CategoryButtonsModel& palette, const std::wstring& caption) {
    // The text is compared with its blanks, so "pause_intervall" passes over the favourite
    // "Pause_Intervall " and finds the button in the Pause category.
    const std::wstring gross = common::GrossSchreiben(caption);
    for (int k = 0; k < palette.CategoryCount(); ++k) {
        const auto& buttons = palette.CategoryAt(k)->buttons;
        for (int b = 0; b < static_cast<int>(buttons.size()); ++b)
            if (common::GrossSchreiben(buttons[b].caption) == gross) return {k, b};
    }
    return {};
}

std::optional<std::wstring> SelektionAufButton(ui::CategoryButtonsModel& palette, bool hoch) {
    ui::HitResult auswahl = palette.Selection();
    if (auswahl.category < 0) return std::nullopt;
    const ui::Category* aktuell = palette.CategoryAt(auswahl.category);
    const std::wstring eintrag = auswahl.button >= 0 ? aktuell->buttons[auswahl.button].caption : aktuell->caption;
    // The caption of a selected button is looked up as a category too. For an ordinary command
    // this gives -1 and the selection stays; "Kommentar" is both button and category, so it is
    // handled like a heading.
    const int k = KategorieSuchen(palette, eintrag);
    if (k >= 0) {
        const ui::Category* kat = palette.CategoryAt(k);
        if (hoch && kat->caption != kFavoriten) {
            // The first category has nothing above it; the lookup at k - 1 then yields null and
            // the selection stays where it is.
            const ui::Category* davor = palette.CategoryAt(k - 1);
            // In the designed palette, going up from "Kommentar" (category 1) selects button 3 of
            // Favoriten. A category without buttons gives index -1, which stands for its heading.
            if (davor) palette.Select(k - 1, static_cast<int>(davor->buttons.size()) - 1);
        } else if (!kat->buttons.empty()) {
            // Upward movement also ends here when the heading is Favoriten, so the selection goes
            // to its first button.
            palette.Select(k, 0);
        } else if (palette.CategoryAt(k + 1)) {
            palette.Select(k + 1, 0);
        }
    }
    // Read again because Select may have moved the selection; the name returned must be that of
    // the new entry.
    auswahl = palette.Selection();
    if (auswahl.category < 0) return std::nullopt;
    const ui::Category* kat = palette.CategoryAt(auswahl.category);
    return common::SprachText(auswahl.button >= 0 ? kat->buttons[auswahl.button].caption : kat->caption);
}

bool PaletteAblegen(ui::CategoryButtonsModel& palette, ui::HitResult gezogen, ui::HitResult ziel) {
    // A heading cannot be dragged, and an index the model no longer has is refused here and below
    // before the button is read.
    if (!gezogen.IsButton() || !palette.CategoryAt(gezogen.category)) return false;
    const auto& quelle = palette.CategoryAt(gezogen.category)->buttons;
    if (gezogen.button >= static_cast<int>(quelle.size())) return false;
    if (ziel == gezogen) return false;
    // Copied before the model changes, since quelle refers to the model's own button list.
    const std::wstring caption = quelle[gezogen.button].caption;
    const bool ausFavoriten = palette.CategoryAt(gezogen.category)->caption == kFavoriten;
    // Null when the drop lands on empty space, hence the test before its caption is read.
    const ui::Category* zielKat = palette.CategoryAt(ziel.category);
    if (ziel.category == gezogen.category) {
        if (!ziel.IsButton()) return false;
        // Put in at the target's place, then the dragged one taken out.
        const int nach = gezogen.button < ziel.button ? ziel.button - 1 : ziel.button;
        return nach != gezogen.button && palette.MoveButton(gezogen.category, gezogen.button, ziel.category, nach);
    }
    if (zielKat && zielKat->caption == kFavoriten) {
        const std::wstring favorit = caption + L" ";
        // A command already among the favourites is refused, so the category gets no duplicate
        // from a drop.
        for (const auto& b : zielKat->buttons)
            if (b.caption == favorit) return false;
        // A drop on the Favoriten heading has no button index and puts the new entry first.
        const int index = ziel.IsButton() ? ziel.button : 0;
        // The model adds at the end only: add, then move into place.
        const int am = palette.AddButton(ziel.category, {favorit, {}});
        palette.MoveButton(ziel.category, am, ziel.category, index);
        return true;
    }
    // Moves inside Favoriten have returned above, so here the button was dropped on another
    // category or on empty space. The command itself keeps its button in its own category.
    if (ausFavoriten) {
        palette.RemoveButton(gezogen.category, gezogen.button);
        return true;
    }
    return false;
}

bool KategorienNachLaden(ui::CategoryButtonsModel& palette, bool automatisch) {
    const ui::HitResult auswahl = palette.Selection();
    bool geaendert = false;
    for (int k = 0; k < palette.CategoryCount(); ++k) {
        const ui::Category* kat = palette.CategoryAt(k);
        if (kat->caption == kFavoriten) continue;
        bool zu = kat->collapsed;
        // The selected button's category comes first, so it opens even when automatic folding is
        // on. A selected heading does not count and its category folds with the others.
        if (auswahl.IsButton() && k == auswahl.category)
            zu = false;
        else if (automatisch)
            zu = true;
        // Categories already in the wanted state are passed over, so the result reports real
        // changes only.
        if (zu == kat->collapsed) continue;
        palette.SetCollapsed(k, zu);
        geaendert = true;
    }
    return geaendert;
}

}  // namespace tx::editor
