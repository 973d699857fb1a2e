/*
 * Gives command panels their access to the macro editor: lists of names, the selection, line
 * texts, edits, stored texts and dialogs. Most calls pass straight to the editor or its
 * operations, with empty results where no macro is open. Calls that change lines or move the
 * selection hold a HandlerLaeuft, so panel loads asked meanwhile wait until the panel's handler is
 * done. Line edits then report through NachAenderung or clear the saved flag themselves.
 * ZeileAnwaehlen also leaves a note in zeileImText_ that the next BefehlEinfuegen uses up.
 */
#include "editor/editor_panel_host.h"

#include <algorithm>

#include "editor/zeilen.h"
#include "memo/model/quell_memo.h"
#include "panels/ablauf/panel_kommentar.h"

namespace tx::editor {

// Stores references only, so editor, operations, loader and settings must outlive the host.
EditorPanelHost::EditorPanelHost(MakroEditor& editor, EditorOperationen& ops, BefehlsDetailsLader& lader,
                                 panels::PanelEinstellungen& einstellungen)
    : editor_(editor), ops_(ops), lader_(lader), einstellungen_(einstellungen) {}

std::vector<std::wstring> EditorPanelHost::Variablen() const {
    std::vector<std::wstring> liste;
    const int index = editor_.AktuellerMakroIndex();
    // A negative index means there is no current macro, and the list stays empty; the lists of
    // position marks and playback blocks follow the same rule.
    if (index >= 0) editor_.VariablenAuflisten(index, liste);
    return liste;
}

bool EditorPanelHost::IstVariable(const std::wstring& name) const { return editor_.IstVariable(name); }

std::vector<std::wstring> EditorPanelHost::Positionsmarken() const {
    std::vector<std::wstring> liste;
    const int index = editor_.AktuellerMakroIndex();
    if (index >= 0) editor_.PositionsmarkenAuflisten(index, liste);
    return liste;
}

bool EditorPanelHost::PositionsmarkeVorhanden(const std::wstring& name) const {
    return editor_.PositionsmarkeVorhanden(name);
}

std::vector<std::wstring> EditorPanelHost::WiedergabeBloecke() const {
    std::vector<std::wstring> liste;
    const int index = editor_.AktuellerMakroIndex();
    if (index >= 0) editor_.WiedergabeBloeckeAuflisten(index, liste);
    return liste;
}

bool EditorPanelHost::WiedergabeBlockVorhanden(const std::wstring& name) const {
    return editor_.WiedergabeBlockVorhanden(name);
}

std::vector<std::wstring> EditorPanelHost::Meldungen() const {
    std::vector<std::wstring> namen;
    // Checked before Aktiv() is used, here and in the other methods that reach into the active
    // macro; without one the list is empty.
    if (!MakroDa()) return namen;
    for (const auto& m : editor_.Aktiv().Meldungen) namen.push_back(m.Name);
    return namen;
}

panels::PanelAuswahl EditorPanelHost::Auswahl() const {
    panels::PanelAuswahl a;
    memo::TQuellMemo& memo = editor_.Memo();
    if (memo.Lines().Count() == 0) return a;
    // A lone "begin" line stands for its block; a lone header or "end" line for itself. Several lines take
    // every block whose header, "begin" or "end" they hold: a block panel encloses whole blocks only.
    constexpr Erweiterung kAmBegin{true, false, true, 0, false, true};
    TEditorMarkierung roh, weit;
    // The first line and the count come from the raw mark, Von and Bis from the widened one.
    // Anzahl therefore need not equal Bis - Von + 1, for example when a lone "begin" line is
    // selected.
    MarkierungsBereich(memo, kRoh, roh);
    MarkierungsBereich(memo, kAmBegin, weit);
    if (memo.Lines().Valid(roh.Von)) a.ErsteZeile = memo.Lines().Get(roh.Von);
    a.Anzahl = roh.Anzahl;
    a.Von = weit.Von;
    a.Bis = weit.Bis;
    return a;
}

int EditorPanelHost::MarkerZeilen() const {
    memo::TQuellMemo& memo = editor_.Memo();
    int anzahl = 0;
    for (int z = 0; z < memo.Lines().Count(); ++z) {
        const memo::TQuellMarker* m = memo.MarkerList.Markers.GetMarker(z);
        // Lines without a marker give null, and markers with another text are not counted.
        if (m && m->Text == L"Marker") ++anzahl;
    }
    return anzahl;
}

std::wstring EditorPanelHost::ErsetzZiel(bool anAuswahl, bool block) const {
    const memo::TQuellMemoStrings& zeilen = editor_.Memo().Lines();
    std::wstring text;
    if (zeilen.Count() == 0) return text;
    // The lines the editor's replace takes, read top-down.
    const std::vector<int> ziele = ops_.ZieleZumErsetzen(anAuswahl, block).Zeilen;
    for (auto z = ziele.rbegin(); z != ziele.rend(); ++z) {
        if (!zeilen.Valid(*z)) continue;
        if (z != ziele.rbegin()) text += L"\r\n";
        text += zeilen.Get(*z);
    }
    return text;
}

panels::KommentarBlock EditorPanelHost::KommentarBlockUm(int zeile) const {
    const memo::TQuellMemoStrings& zeilen = editor_.Memo().Lines();
    return panels::KommentarBlockFinden(
        zeilen.Count(), [&](int i) -> const std::wstring& { return zeilen.Get(i); }, zeile);
}

std::wstring EditorPanelHost::MakroZeile(int zeile) const { return editor_.Memo().Lines().Get(zeile); }

std::vector<std::wstring> EditorPanelHost::MakroZeilen() const {
    memo::TQuellMemo& memo = editor_.Memo();
    std::vector<std::wstring> zeilen;
    zeilen.reserve(memo.Lines().Count());
    for (int z = 0; z < memo.Lines().Count(); ++z) zeilen.push_back(memo.Lines().Get(z));
    return zeilen;
}

void EditorPanelHost::BefehlEinfuegen(const std::wstring& text, bool anAuswahl, bool timeCodeBehalten,
                                      const std::wstring& blockVariante) {
    // Must be declared first: it is destroyed last, so a load asked by the insertion or by
    // NachAenderung is posted after both have finished.
    BefehlsDetailsLader::HandlerLaeuft handler(lader_);
    // The note from ZeileAnwaehlen counts for one insertion. After a valid line was chosen
    // nachLetzter is false; the flag is then reset, so a second insertion without a new choice
    // passes true.
    const bool nachLetzter = !zeileImText_;
    zeileImText_ = false;
    ops_.BefehlEinfuegen(text, anAuswahl, timeCodeBehalten, blockVariante, nachLetzter);
    if (NachAenderung) NachAenderung();
}

void EditorPanelHost::BefehlErsetzen(const std::wstring& text, bool anAuswahl, bool timeCodeBehalten,
                                     const std::wstring& blockVariante) {
    BefehlsDetailsLader::HandlerLaeuft handler(lader_);
    ops_.BefehlErsetzen(text, anAuswahl, timeCodeBehalten, blockVariante);
    if (NachAenderung) NachAenderung();
}

void EditorPanelHost::PositionsmarkeRegistrieren(const std::wstring& name) { editor_.PositionsmarkeRegistrieren(name); }

void EditorPanelHost::WiedergabeBlockRegistrieren(const std::wstring& name) {
    editor_.WiedergabeBlockRegistrieren(name);
}

void EditorPanelHost::UndoSchritt(bool vorher) { editor_.UndoSchritt(vorher); }

void EditorPanelHost::BereichEinruecken(int von, int bis) {
    BefehlsDetailsLader::HandlerLaeuft handler(lader_);
    memo::TQuellMemo& memo = editor_.Memo();
    if (von > bis || !memo.Lines().Valid(von)) return;
    // The end is cut to the last line: with 10 lines, a range of 7 to 12 becomes 7 to 9. A start
    // outside the text has already ended the call.
    bis = std::min(bis, memo.Lines().Count() - 1);
    editor_.BeginUpdate();
    memo.IndentLines(von, bis, 2);
    // The lines are marked as modified one by one, in addition to the indenting, and inside the
    // same update bracket.
    for (int z = von; z <= bis; ++z) memo.SetLineModified(z, true);
    editor_.EndUpdate();
    // NachAenderung is not called on this path, so the macro is marked as unsaved here.
    if (MakroDa()) editor_.Aktiv().Gespeichert = false;
}

void EditorPanelHost::ZeileAnwaehlen(int zeile) {
    BefehlsDetailsLader::HandlerLaeuft handler(lader_);
    // An index outside the text clears the note, so the next insertion is told to go after the
    // last line. The index is still passed on to the editor.
    zeileImText_ = zeile >= 0 && zeile < editor_.Memo().Lines().Count();
    editor_.ZeileAnwaehlen(zeile, true);
}

void EditorPanelHost::ZeilenAendern(const std::vector<std::pair<int, std::wstring>>& zeilen) {
    BefehlsDetailsLader::HandlerLaeuft handler(lader_);
    memo::TQuellMemo& memo = editor_.Memo();
    editor_.BeginUpdate();
    for (const auto& [index, text] : zeilen)
        if (memo.Lines().Valid(index)) memo.Lines().Put(index, text);
    editor_.EndUpdate();
    if (NachAenderung) NachAenderung();
}

void EditorPanelHost::EditorAktualisieren() { editor_.EditorAktualisieren(); }

void EditorPanelHost::EditorStatusAktualisieren() { editor_.EditorStatusAktualisieren(); }

void EditorPanelHost::FehlerAnzeigen(const std::vector<std::wstring>& zeilen) {
    if (Fehler) Fehler(zeilen);
}

std::optional<std::wstring> EditorPanelHost::DateiWaehlen(const std::wstring& titel) {
    if (DateiDialog) return DateiDialog(titel);
    // Without a dialog set the caller gets an empty optional, as with the save and font dialogs
    // below.
    return std::nullopt;
}

std::optional<std::wstring> EditorPanelHost::DateiSpeichernWaehlen(const std::wstring& titel) {
    if (SpeichernDialog) return SpeichernDialog(titel);
    return std::nullopt;
}

std::optional<panels::PanelSchrift> EditorPanelHost::SchriftWaehlen(const panels::PanelSchrift& vorgabe) {
    if (SchriftDialog) return SchriftDialog(vorgabe);
    return std::nullopt;
}

panels::PanelAntwort EditorPanelHost::Fragen(const panels::PanelFrage& frage) {
    if (Frage) return Frage(frage);
    // With no question handler set the answer is "Abbrechen", so a panel does not take silence for
    // consent.
    return {L"Abbrechen", L""};
}

// ---------------------------------------------------------------- named texts

namespace {

// A named text keeps its lines joined with CRLF; every line comes back, empty ones at either end too.
std::vector<std::wstring> TextZeilen(const std::wstring& inhalt) {
    std::vector<std::wstring> zeilen;
    // An empty text has no lines, not one empty line. A single empty line passed to TextSpeichern
    // therefore reads back as an empty list.
    if (inhalt.empty()) return zeilen;
    size_t anfang = 0;
    // Cuts at each CRLF and steps over its two characters. "a\r\n\r\nb" gives "a", an empty line
    // and "b"; "a\r\n" gives "a" and an empty line, which the push after the loop adds.
    for (size_t ende; (ende = inhalt.find(L"\r\n", anfang)) != std::wstring::npos; anfang = ende + 2)
        zeilen.push_back(inhalt.substr(anfang, ende - anfang));
    zeilen.push_back(inhalt.substr(anfang));
    return zeilen;
}

}  // namespace

std::vector<std::wstring> EditorPanelHost::TextNamen() const {
    std::vector<std::wstring> namen;
    if (!MakroDa()) return namen;
    for (const auto& t : editor_.Aktiv().Texte) namen.push_back(t.Name);
    return namen;
}

bool EditorPanelHost::TextVorhanden(const std::wstring& name) const { return MakroDa() && editor_.TextVorhanden(name); }

std::vector<std::wstring> EditorPanelHost::TextLesen(const std::wstring& name) const {
    if (!MakroDa()) return {};
    return TextZeilen(editor_.TextLesen(name));
}

void EditorPanelHost::TextSpeichern(const std::wstring& name, const std::vector<std::wstring>& zeilen) {
    if (!MakroDa()) return;
    std::wstring inhalt;
    // The separator goes before each line but the first, so no CRLF is added at the end and
    // TextZeilen gets the same number of lines back.
    for (size_t i = 0; i < zeilen.size(); ++i) inhalt += (i ? L"\r\n" : L"") + zeilen[i];
    const bool vorhanden = editor_.TextVorhanden(name);
    // Storing identical content ends here, so the macro is not marked as unsaved. A new name goes
    // on even when its content is empty.
    if (vorhanden && editor_.TextLesen(name) == inhalt) return;
    editor_.TextSpeichern(name, inhalt, vorhanden);
    // A stored text is part of the macro file: the macro is no longer as saved.
    editor_.Aktiv().Gespeichert = false;
    editor_.EditorStatusAktualisieren();
}

// ---------------------------------------------------------------- variables and the saved flag

void EditorPanelHost::VariableRegistrieren(const std::wstring& name) {
    if (MakroDa()) editor_.VariableRegistrieren(name);
}

void EditorPanelHost::VariableUmbenennen(const std::wstring& alt, const std::wstring& neu) {
    if (!MakroDa()) return;
    // Renaming may touch the macro's lines, so it is guarded and reported like the line edits;
    // registering and removing a variable are passed on without either.
    BefehlsDetailsLader::HandlerLaeuft handler(lader_);
    editor_.VariableUmbenennen(alt, neu);
    if (NachAenderung) NachAenderung();
}

void EditorPanelHost::VariableEntfernen(const std::wstring& name) {
    if (MakroDa()) editor_.VariableEntfernen(name);
}

void EditorPanelHost::Gespeichert(bool gespeichert) {
    // Sets the flag in both directions, so a panel can put back the state it found; without an
    // open macro nothing happens.
    if (MakroDa()) editor_.Aktiv().Gespeichert = gespeichert;
}

}  // namespace tx::editor
