/*
 * Edits the collection shown by the quick-start bar: its name, size, font and transparency, and
 * the entry selected in the bar. The bar holds the selection; SchnellStartOptionenFuellen copies
 * the stored values into the fields, and butnSpeichernClick takes them back, rebuilds the bar and
 * has SammlungSchreiben write the file. New and deleted entries change the shared collection at
 * once, without waiting for "Speichern". Because SchnellStartAnzeigen drops the selection, a place
 * that is to stay selected is noted before the rebuild and set again after it.
 */
#include "shell/schnellstart/schnellstartoptionen_win.h"

#include <memory>

#include <vector>

#include "common/deutsch.h"
#include "common/zahlen.h"
#include "interpreter/kern/platform.h"
#include "interpreter/kern/prg.h"
#include "interpreter/kern/wiedergabe.h"
#include "shell/wiedergabe/formwiedergabe_win.h"
#include "shell/basis/hotkey_belegung.h"
#include "shell/basis/nachfrage.h"
#include "shell/basis/nchittest_win.h"
#include "shell/schnellstart/schnellstart.h"
#include "shell/schnellstart/schnellstart_win.h"
#include "shell/basis/sperrliste_senden_win.h"
#include "shell/eingabe/systemhook.h"
#include "ui/farb_dialog_win.h"

namespace tx::shell {

using namespace tx::common;
using namespace tx::interpreter;
namespace {

using ui::ControlSpec;
using ui::Kind;

// The control names are the keys by which Text, SetText, Checked and ControlCommand find a
// control, so renaming one here means renaming it there as well.
const ControlSpec kSchnellStartOptionenControls[] = {
    {Kind::Label, L"lablSammlung", {8, 11, 88, 16}, L"Sammlung"},
    {Kind::Edit, L"editSammlung", {100, 8, 220, 21}},
    {Kind::Label, L"lablBreite", {16, 55, 80, 16}, L"Breite"},
    {Kind::Edit, L"editBreite", {100, 52, 60, 21}, L"200"},
    {Kind::Label, L"lablHoehe", {170, 55, 76, 16}, L"H\u00F6he"},
    {Kind::Edit, L"editHoehe", {250, 52, 60, 21}},
    {Kind::Label, L"lablHoeheMin", {16, 81, 80, 16}, L"H\u00F6he (Min)"},
    {Kind::Edit, L"editHoeheMin", {100, 78, 60, 21}, L"25"},
    {Kind::Label, L"lablHoeheMax", {170, 81, 76, 16}, L"H\u00F6he (Max)"},
    {Kind::Edit, L"editHoeheMax", {250, 78, 60, 21}},
    {Kind::Label, L"lablSchriftGroesse", {16, 107, 80, 16}, L"Schriftgr\u00F6\u00DFe"},
    {Kind::Edit, L"editSchriftGroesse", {100, 104, 60, 21}, L"10"},
    {Kind::Label, L"lablTransparenz", {170, 107, 76, 16}, L"Transparenz"},
    {Kind::Edit, L"editTransparenz", {250, 104, 60, 21}, L"0"},
    {Kind::Label, L"lablBezeichnung", {8, 145, 88, 16}, L"Bezeichnung"},
    {Kind::Edit, L"editBezeichnung", {100, 142, 220, 21}},
    {Kind::Label, L"lablVerknuepfung", {8, 171, 88, 16}, L"Verkn\u00FCpfung"},
    {Kind::Edit, L"editVerknuepfung", {100, 168, 190, 21}},
    {Kind::Button, L"butnVerknuepfung", {294, 168, 26, 21}, L"..."},
    {Kind::Label, L"lablHotKey", {8, 199, 88, 16}, L"HotKey"},
    {Kind::HotKey, L"hkeySchnellStartEintrag", {100, 196, 140, 22}},
    {Kind::Label, L"lablHotKeyCode", {248, 199, 72, 16}},
    {Kind::CheckBox, L"chbxSchnellStartEintrag_SHIFT", {100, 224, 66, 20}, L"SHIFT"},
    {Kind::CheckBox, L"chbxSchnellStartEintrag_STRG", {170, 224, 66, 20}, L"STRG"},
    {Kind::CheckBox, L"chbxSchnellStartEintrag_ALT", {240, 224, 66, 20}, L"ALT"},
    {Kind::Label, L"lablFarbe1", {16, 267, 80, 16}, L"Farbe 1"},
    {Kind::Edit, L"editFarbe1", {100, 264, 180, 21}, L"16432824"},
    {Kind::Button, L"butnFarbe1", {284, 264, 26, 21}, L"..."},
    {Kind::Label, L"lablFarbe2", {16, 291, 80, 16}, L"Farbe 2"},
    {Kind::Edit, L"editFarbe2", {100, 288, 180, 21}, L"8388608"},
    {Kind::Button, L"butnFarbe2", {284, 288, 26, 21}, L"..."},
    {Kind::Label, L"lablSchriftFarbe", {16, 315, 80, 16}, L"Schriftfarbe"},
    {Kind::Edit, L"editSchriftFarbe", {100, 312, 180, 21}, L"16777215"},
    {Kind::Button, L"butnSchriftFarbe", {284, 312, 26, 21}, L"..."},
    {Kind::Button, L"butnNeueSammlung", {8, 350, 100, 26}, L"Neue Sammlung"},
    {Kind::Button, L"butnNeueKategorie", {114, 350, 100, 26}, L"Neue Kategorie"},
    {Kind::Button, L"butnNeuerButton", {220, 350, 100, 26}, L"Neuer Button"},
    {Kind::Button, L"butnLoeschen", {8, 382, 100, 26}, L"L\u00F6schen"},
    {Kind::Button, L"butnSpeichern", {114, 382, 100, 26}, L"Speichern"},
    {Kind::Button, L"butnSchliessen", {220, 382, 100, 26}, L"Schlie\u00DFen"},
    // The frames last: below the controls they surround, which they must not paint over.
    {Kind::GroupBox, L"grpbLeiste", {8, 34, 312, 98}, L"", ui::AnchorTopLeft, nullptr, WS_CLIPSIBLINGS},
    {Kind::GroupBox, L"grpbFarben", {8, 248, 312, 92}, L"", ui::AnchorTopLeft, nullptr, WS_CLIPSIBLINGS},
};

ui::FormStyle SchnellStartOptionenStil() {
    ui::FormStyle s;
    s.clientWidth = 328;
    s.clientHeight = 416;
    s.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    // Topmost like the bar, which could otherwise cover this window.
    s.exStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
    return s;
}

const wchar_t kTitel[] = L"Tavolex II - Schnellstart";

// Requires that the bar's window exists, since the pointer is used without a test.
TformSchnellStart& Leiste() { return *SchnellStartFenster(); }

// The code beside the hotkey field; an entry without a hotkey (-2) shows none.
std::wstring HotkeyCodeText(int code) { return code < 0 ? std::wstring() : std::to_wstring(code); }

}  // namespace

TformSchnellStartOptionen::TformSchnellStartOptionen()
    : ui::Form(L"TformSchnellStartOptionen", L"SchnellStart - Optionen", SchnellStartOptionenStil(),
               kSchnellStartOptionenControls) {}

void TformSchnellStartOptionen::FormCreate() {
    RECT arbeit{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &arbeit, 0);
    const SIZE s = OuterSize();
    // Centred in the work area, which leaves out the taskbar; its left and top are added because a
    // taskbar there shifts the origin. With an area of 1920 by 1040 and a window of 340 by 450 the
    // corner is (790, 295).
    MoveTo(arbeit.left + (arbeit.right - arbeit.left - s.cx) / 2, arbeit.top + (arbeit.bottom - arbeit.top - s.cy) / 2);
}

void TformSchnellStartOptionen::Meldung(const std::wstring& text) {
    MeldungsAnfrage a;
    a.Ueberschrift = kTitel;
    a.Text = text;
    a.MitOK = true;
    // Makes this window the owner of the message box, so that the box belongs in front of it.
    a.Besitzer = reinterpret_cast<std::intptr_t>(Handle());
    MeldungFragen(a);
}

// Reads labels as well as edit fields; a text that GanzzahlLesen cannot read gives vorgabe. The
// emptied code label thus comes back as -2, no hotkey, in butnSpeichernClick.
int TformSchnellStartOptionen::Zahl(const std::wstring& edit, int vorgabe) const {
    return GanzzahlLesen(Text(edit)).value_or(vorgabe);
}

void TformSchnellStartOptionen::SchnellStartOptionenFuellen(int index, bool mitEintrag) {
    const TSchnellStart& s = SchnellStart();
    // Before the first "Speichern" the field holds what the user typed for the collection to come.
    if (!mitEintrag || !s.SammlungsDatei.empty()) SetText(L"editSammlung", SammlungsName(s.SammlungsDatei));
    SetText(L"editBreite", std::to_wstring(s.Breite));
    SetText(L"editHoehe", std::to_wstring(s.Hoehe));
    SetText(L"editHoeheMin", std::to_wstring(s.HoeheMin));
    SetText(L"editHoeheMax", std::to_wstring(s.HoeheMax));
    SetText(L"editSchriftGroesse", std::to_wstring(s.SchriftGroesse));
    SetText(L"editTransparenz", std::to_wstring(s.Transparenz));
    // Without mitEintrag, or with an index outside the collection, the entry's fields keep their
    // contents and only the collection's fields above are refreshed.
    if (!mitEintrag || index < 0 || index >= static_cast<int>(s.Eintraege.size())) return;
    const TSchnellStartEintrag& e = s.Eintraege[static_cast<size_t>(index)];
    SetText(L"editBezeichnung", e.Bezeichnung);
    SetText(L"editVerknuepfung", e.Verknuepfung);
    SetText(L"hkeySchnellStartEintrag", e.HotKey.Bezeichnung);
    // A code of 0 is shown as "0", while a negative one leaves the label empty.
    SetText(L"lablHotKeyCode", HotkeyCodeText(e.HotKey.Code));
    SetChecked(L"chbxSchnellStartEintrag_SHIFT", e.HotKey.Shift);
    SetChecked(L"chbxSchnellStartEintrag_STRG", e.HotKey.Strg);
    SetChecked(L"chbxSchnellStartEintrag_ALT", e.HotKey.Alt);
    SetText(L"editFarbe1", std::to_wstring(e.Farbe1));
    SetText(L"editFarbe2", std::to_wstring(e.Farbe2));
    SetText(L"editSchriftFarbe", std::to_wstring(e.SchriftFarbe));
}

bool TformSchnellStartOptionen::TasteErfassen(int code, bool unten, bool shift, bool strg, bool alt) {
    // Only the focused hotkey field captures keys. False means the key was not taken; the codes
    // 160 to 165 are passed on this way, so they do not become the hotkey themselves.
    if (FocusedName() != L"hkeySchnellStartEintrag" || (code >= 160 && code <= 165)) return false;
    // These two codes empty the field. The 0 in the code label is stored by "Speichern" and skips
    // its conflict check, which looks only at codes above 0.
    if (code == 91 || code == 92) {
        SetText(L"hkeySchnellStartEintrag", L"");
        SetText(L"lablHotKeyCode", L"0");
        for (const wchar_t* n : {L"chbxSchnellStartEintrag_SHIFT", L"chbxSchnellStartEintrag_STRG",
                                 L"chbxSchnellStartEintrag_ALT"})
            SetChecked(n, false);
        return true;
    }
    // The entry being edited may keep its own combination.
    const int eigener = SchnellStartEintragIndex(SchnellStart(), Leiste().Auswahl());
    // Tests the combination against the program's own hotkeys and those of the collection; the
    // result names the holder and is empty when the combination is free.
    const std::wstring belegt = HotkeyBelegung(ProgrammHotkeysBelegbar(), SchnellStartHotkeys(SchnellStart()), code, shift, strg, alt, eigener);
    if (!belegt.empty()) {
        // Not inside the key handler: the box waits for the user.
        if (unten) {
            // The text lives on the heap because it must outlast this call. Ownership passes to
            // HandleMessage with the posted message; if posting fails, nobody receives it and it
            // is deleted here.
            auto* text = new std::wstring(L"Dieser HotKey ist schon vergeben:\r\n\r\n" + belegt);
            if (!PostMessageW(Handle(), WM_APP + 20, 0, reinterpret_cast<LPARAM>(text))) delete text;
        }
        // A taken combination counts as handled too, but the fields keep what they showed before.
        return true;
    }
    // Only the fields change here; the entry gets the hotkey with "Speichern".
    SetText(L"hkeySchnellStartEintrag", TastenName(code));
    SetText(L"lablHotKeyCode", std::to_wstring(code));
    SetChecked(L"chbxSchnellStartEintrag_SHIFT", shift);
    SetChecked(L"chbxSchnellStartEintrag_STRG", strg);
    SetChecked(L"chbxSchnellStartEintrag_ALT", alt);
    return true;
}

void TformSchnellStartOptionen::ControlCommand(const std::wstring& name, int code) {
    // Other notifications, such as those of typing in an edit field, are dropped, so typed values
    // have no effect until they are saved.
    if (code != BN_CLICKED) return;
    if (name == L"butnVerknuepfung") return butnVerknuepfungClick();
    if (name == L"butnFarbe1") return FarbeWaehlen(L"editFarbe1");
    if (name == L"butnFarbe2") return FarbeWaehlen(L"editFarbe2");
    if (name == L"butnSchriftFarbe") return FarbeWaehlen(L"editSchriftFarbe");
    if (name == L"butnNeueSammlung") return butnNeueSammlungClick();
    if (name == L"butnNeueKategorie") return butnNeueKategorieClick();
    if (name == L"butnNeuerButton") return butnNeuerButtonClick();
    if (name == L"butnLoeschen") return butnLoeschenClick();
    if (name == L"butnSpeichern") return butnSpeichernClick();
    if (name == L"butnSchliessen") return ui::FormularSchliessen(*this);
}

bool TformSchnellStartOptionen::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (msg == WM_APP + 20) {
        // Takes over the string posted by TasteErfassen, so it is freed however this block is
        // left. Nothing else may post this message with a different lp.
        std::unique_ptr<std::wstring> text(reinterpret_cast<std::wstring*>(lp));
        Meldung(*text);
        result = 0;
        return true;
    }
    // Hit tests are answered by the shared helper; the remaining messages are left to the form.
    if (msg != WM_NCHITTEST) return false;
    result = NCHitTestBehandeln(*this, wp, lp);
    return true;
}

// A collection without a file is offered for saving before the window goes. Cancelling the name
// prompt does not stop the closing, as the close action is left untouched.
void TformSchnellStartOptionen::FormClose(ui::CloseAction&) {
    if (SchnellStart().SammlungsDatei.empty()) butnSpeichernClick();
}

void TformSchnellStartOptionen::butnVerknuepfungClick() {
    // Only a button has a link, so nothing happens with a category or no selection.
    if (!Leiste().Auswahl().IsButton()) return;
    std::wstring datei;
    // The quotes keep a path with spaces together as one piece. The entry itself changes only with
    // "Speichern".
    if (DateiWaehlen(Handle(), L"Tavolex II - SchnellStart - Verkn\u00FCpfung", L"", datei))
        SetText(L"editVerknuepfung", L"\"" + datei + L"\"");
}

void TformSchnellStartOptionen::FarbeWaehlen(const std::wstring& edit) {
    // Static, so the user's custom colours survive from one dialog to the next and are shared by
    // the three colour fields.
    static ui::EigeneFarben eigene{};
    // Without a chosen colour the field stays as it is; an unreadable field opens the dialog at 0.
    if (const auto farbe = ui::FarbDialogZeigen(Handle(), static_cast<COLORREF>(Zahl(edit, 0)), &eigene))
        SetText(edit, std::to_wstring(static_cast<int32_t>(*farbe)));
}

// Used after deleting, so that the fields do not go on showing the entry that is gone. The colours
// stay.
void TformSchnellStartOptionen::EintragFelderLeeren() {
    SetText(L"editBezeichnung", L"");
    SetText(L"editVerknuepfung", L"");
    SetText(L"hkeySchnellStartEintrag", L"");
    SetText(L"lablHotKeyCode", HotkeyCodeText(-2));
    for (const wchar_t* n :
         {L"chbxSchnellStartEintrag_SHIFT", L"chbxSchnellStartEintrag_STRG", L"chbxSchnellStartEintrag_ALT"})
        SetChecked(n, false);
}

void TformSchnellStartOptionen::butnNeueSammlungClick() {
    TSchnellStart& s = SchnellStart();
    SetText(L"editSammlung", L"");
    // Without a file name the collection counts as unsaved: SammlungUmbenennen then has nothing to
    // rename, and SammlungSchreiben takes the way through the name field or the prompt.
    s.SammlungsDatei.clear();
    SchnellStartLaden(s, L"");
    // Rebuilds the bar where it stands; the zeros are ignored because behalten is true.
    Leiste().SchnellStartAnzeigen(0, 0, false, true);
}

void TformSchnellStartOptionen::butnNeueKategorieClick() {
    TSchnellStart& s = SchnellStart();
    TformSchnellStart& leiste = Leiste();
    ui::CategoryButtonsModel& modell = leiste.Knoepfe().Model();
    ui::Category c;
    c.caption = L"Neue Kategorie";
    // The category goes into the control's model as well as into the entries, because
    // SchnellStartEintraegeUebernehmen matches the two. The index returned here ties them
    // together.
    const int k = modell.AddCategory(c);
    TSchnellStartEintrag e;
    e.Bezeichnung = c.caption;
    e.IsKategorie = 1;
    e.Kategorie = k;
    s.Eintraege.push_back(e);
    // Shows the new entry's caption and default colours at once, ready to be changed.
    SetText(L"editBezeichnung", e.Bezeichnung);
    SetText(L"editFarbe1", std::to_wstring(e.Farbe1));
    SetText(L"editFarbe2", std::to_wstring(e.Farbe2));
    SetText(L"editSchriftFarbe", std::to_wstring(e.SchriftFarbe));
    SchnellStartEintraegeUebernehmen(s, modell);
    leiste.SchnellStartAnzeigen(0, 0, false, true);
    // Must follow the rebuild, which clears the selection. A button of -1 means the category
    // itself: {2, -1} is the header of category 2.
    leiste.AuswahlSetzen({k, -1});
}

void TformSchnellStartOptionen::butnNeuerButtonClick() {
    TSchnellStart& s = SchnellStart();
    TformSchnellStart& leiste = Leiste();
    const int k = leiste.Auswahl().category;
    // A selected button will do as well, since only its category counts; what matters is that this
    // category has an entry in the collection.
    if (k < 0 || SchnellStartEintragIndex(s, {k, -1}) < 0) {
        Meldung(L"Sie m\u00FCssen zuerst eine vorhanden Kategorie w\u00E4hlen. Klicken Sie dazu auf einen Eintrag in der "
                L"Schnellstart-Liste.");
        return;
    }
    ui::CategoryButtonsModel& modell = leiste.Knoepfe().Model();
    ui::CategoryButton b;
    b.caption = L"Neuer Eintrag";
    TSchnellStartEintrag e;
    e.Bezeichnung = b.caption;
    e.Kategorie = k;
    // The model assigns the button's position within its category, and the entry takes it over, so
    // that both name the same place.
    e.Button = modell.AddButton(k, b);
    s.Eintraege.push_back(e);
    SchnellStartEintraegeUebernehmen(s, modell);
    leiste.SchnellStartAnzeigen(0, 0, false, true);
    leiste.AuswahlSetzen({k, e.Button});
}

void TformSchnellStartOptionen::butnLoeschenClick() {
    TSchnellStart& s = SchnellStart();
    TformSchnellStart& leiste = Leiste();
    const ui::HitResult platz = leiste.Auswahl();
    if (SchnellStartEintragIndex(s, platz) < 0) {
        Meldung(L"Sie m\u00FCssen zuerst einen Eintrag w\u00E4hlen. Klicken Sie dazu auf einen Eintrag in der "
                L"Schnellstart-Liste.");
        return;
    }
    // The bar's order first, then the entry goes, a category with its buttons.
    SchnellStartEintraegeUebernehmen(s, leiste.Knoepfe().Model());
    // With {2, -1} the category's own entry and all its buttons go, as they share Kategorie 2;
    // with {2, 1} only the entry with Button 1 in that category goes.
    std::erase_if(s.Eintraege, [&](const TSchnellStartEintrag& e) {
        return e.Kategorie == platz.category && (platz.button < 0 || e.Button == platz.button);
    });
    // Cleared before the rebuild, because the place now belongs to no entry or to another one. The
    // file is not written here.
    leiste.AuswahlSetzen({});
    leiste.SchnellStartAnzeigen(0, 0, false, true);
    EintragFelderLeeren();
}

// True means that saving may go on, also when there is nothing to rename; false means the new name
// was refused, the old one is back in the field and the user has been told.
bool TformSchnellStartOptionen::SammlungUmbenennen() {
    TSchnellStart& s = SchnellStart();
    const std::wstring neu = Text(L"editSammlung");
    if (s.SammlungsDatei.empty() || neu.empty() || !ActivePlatform().Dateien().DateiExistiert(s.SammlungsDatei))
        return true;
    const std::wstring alt = SammlungsName(s.SammlungsDatei);
    // Names that differ only in case count as the same, so no rename is tried.
    if (GleichOhneGrossKlein(neu, alt)) return true;
    // Cuts the file name off the end and keeps the backslash: "D:\sam\Alt.sam" has 14 characters,
    // "Alt.sam" 7, which leaves "D:\sam\".
    const std::wstring ordner = s.SammlungsDatei.substr(0, s.SammlungsDatei.size() - DateiNameOhneOrdner(s.SammlungsDatei).size());
    const std::wstring ziel = ordner + neu + L".sam";
    // The order counts: the name is checked before it is used as a path, and an existing target is
    // ruled out before the rename is tried.
    if (SammlungsNameGueltig(neu) && !ActivePlatform().Dateien().DateiExistiert(ziel) &&
        ActivePlatform().DateiUmbenennen(s.SammlungsDatei, ziel)) {
        // The stored path follows the file only after the rename has succeeded.
        s.SammlungsDatei = ziel;
        return true;
    }
    SetText(L"editSammlung", alt);
    Meldung(L"Der Name der Sammlung ist ung\u00FCltig:\r\n\r\n" + neu);
    return false;
}

void TformSchnellStartOptionen::SammlungSchreiben() {
    TSchnellStart& s = SchnellStart();
    // A path whose file has disappeared is not enough; such a collection is named anew below.
    if (!s.SammlungsDatei.empty() && ActivePlatform().Dateien().DateiExistiert(s.SammlungsDatei)) {
        SchnellStartSpeichern(s, s.SammlungsDatei);
        return;
    }
    std::wstring name = Text(L"editSammlung");
    // The first round tries the name from the field. A refused name is emptied at the end, so the
    // next round asks for another, until one is written or the user gives up.
    for (;;) {
        if (name.empty()) {
            MeldungsAnfrage a;
            a.Ueberschrift = L"Schnellstart - Sammlung speichern";
            a.Text = L"Geben Sie einen Namen f\u00FCr diese Sammlung an:";
            a.MitOK = a.MitAbbrechen = a.MitEingabe = true;
            a.Besitzer = reinterpret_cast<std::intptr_t>(Handle());
            const MeldungsErgebnis e = MeldungFragen(a);
            // Cancelling or entering nothing leaves the collection in memory, still without a
            // file.
            if (e.Antwort != L"Ok") return;
            name = e.Eingabe;
            if (name.empty()) return;
        }
        const std::wstring datei = Prg().Dirs.SchnellStart + name + L".sam";
        // A name that is no file name, or whose file exists, would overwrite or miss: refused.
        if (SammlungsNameGueltig(name) && !ActivePlatform().Dateien().DateiExistiert(datei) &&
            SchnellStartSpeichern(s, datei)) {
            // Set only once the file is written, so that a failed attempt does not leave a path
            // behind.
            s.SammlungsDatei = datei;
            SetText(L"editSammlung", name);
            // Rebuilt under its new title, the bar keeps what was selected: "Neuer Button" still knows
            // the category of a selected button.
            TformSchnellStart& leiste = Leiste();
            const ui::HitResult auswahl = leiste.Auswahl();
            leiste.SchnellStartAnzeigen(0, 0, false, true);
            if (SchnellStartEintragIndex(s, auswahl) >= 0) leiste.AuswahlSetzen(auswahl);
            return;
        }
        s.SammlungsDatei.clear();
        SetText(L"editSammlung", L"");
        Meldung(name + L" ist kein g\u00FCltiger Dateiname oder schon vergeben.");
        name.clear();
    }
}

void TformSchnellStartOptionen::butnSpeichernClick() {
    TSchnellStart& s = SchnellStart();
    TformSchnellStart& leiste = Leiste();
    // The rename comes first: if it is refused, none of the fields below has been taken over yet.
    if (!SammlungUmbenennen()) return;

    // Unreadable text gives the default, then the minimum applies: an empty width becomes 200,
    // while 10 becomes 25.
    s.Breite = std::max(Zahl(L"editBreite", 200), 25);
    s.Hoehe = Zahl(L"editHoehe", 0);
    s.HoeheMin = std::max(Zahl(L"editHoeheMin", 25), 25);
    s.HoeheMax = Zahl(L"editHoeheMax", 800);
    s.SchriftGroesse = Zahl(L"editSchriftGroesse", 10);
    s.Transparenz = Zahl(L"editTransparenz", 0);

    // Noted before the rebuild further down clears it.
    const ui::HitResult platz = leiste.Auswahl();
    const int i = SchnellStartEintragIndex(s, platz);
    if (i >= 0) {
        const int code = Zahl(L"lablHotKeyCode", -2);
        const bool shift = Checked(L"chbxSchnellStartEintrag_SHIFT"), strg = Checked(L"chbxSchnellStartEintrag_STRG"),
                   alt = Checked(L"chbxSchnellStartEintrag_ALT");
        if (code > 0) {
            // Checked again although TasteErfassen has done so, because the SHIFT, STRG and ALT
            // boxes can be changed by hand afterwards. Passing i lets the entry keep its own
            // combination.
            const std::wstring belegt = HotkeyBelegung(ProgrammHotkeysBelegbar(), SchnellStartHotkeys(SchnellStart()), code, shift, strg, alt, i);
            if (!belegt.empty()) {
                Meldung(L"Dieser HotKey ist schon vergeben:\r\n\r\n" + belegt);
                return;
            }
        }
        TSchnellStartEintrag& e = s.Eintraege[static_cast<size_t>(i)];
        e.Bezeichnung = Text(L"editBezeichnung");
        const int32_t f1 = Zahl(L"editFarbe1", kSchnellStartFarbe1), f2 = Zahl(L"editFarbe2", kSchnellStartFarbe2),
                      sf = Zahl(L"editSchriftFarbe", kSchnellStartSchriftFarbe);
        // Colours belong to the category. For a button at {2, 3} they are stored in the entry at
        // {2, -1}, so they change for the whole category.
        int kategorie = i;
        // A category has neither link nor hotkey, so those fields are not taken over for it.
        if (!e.IsKategorie) {
            e.Verknuepfung = Text(L"editVerknuepfung");
            e.HotKey.Bezeichnung = Text(L"hkeySchnellStartEintrag");
            e.HotKey.Code = code;
            e.HotKey.Shift = shift;
            e.HotKey.Strg = strg;
            e.HotKey.Alt = alt;
            kategorie = SchnellStartEintragIndex(s, {platz.category, -1});
        }
        if (kategorie >= 0) {
            TSchnellStartEintrag& k = s.Eintraege[static_cast<size_t>(kategorie)];
            k.Farbe1 = f1;
            k.Farbe2 = f2;
            k.SchriftFarbe = sf;
        }
        // The bar's order and collapsed state are taken over before the rebuild, which would
        // otherwise bring back the stored ones.
        SchnellStartEintraegeUebernehmen(s, leiste.Knoepfe().Model());
        leiste.SchnellStartAnzeigen(0, 0, false, true);
        leiste.AuswahlSetzen(platz);
        // Sent only on this path, because only here can an entry's hotkey have changed.
        SperrlisteSenden(0);
    } else {
        // With no entry selected only the collection's own values are saved.
        SchnellStartEintraegeUebernehmen(s, leiste.Knoepfe().Model());
        leiste.SchnellStartAnzeigen(0, 0, false, true);
    }
    // Comes last, so that the file receives the values set above; for a collection without a file
    // it may ask for a name.
    SammlungSchreiben();
}

}  // namespace tx::shell
