#include "editor/editor_panel_host.h"

#include "editor/zeilen.h"
#include "memo/model/quell_memo.h"
#include "panels/panel_kommentar.h"

namespace tx::editor {

EditorPanelHost::EditorPanelHost(MakroEditor& editor, EditorOperationen& ops, BefehlsDetailsLader& lader,
                                 panels::PanelEinstellungen& einstellungen)
    : editor_(editor), ops_(ops), lader_(lader), einstellungen_(einstellungen) {}

std::vector<std::wstring> EditorPanelHost::Variablen() const {
    std::vector<std::wstring> liste;
    const int index = editor_.AktuellerMakroIndex();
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

panels::PanelAuswahl EditorPanelHost::Auswahl() const {
    panels::PanelAuswahl a;
    memo::TQuellMemo& memo = editor_.Memo();
    if (memo.Lines().Count() == 0) return a;
    TEditorMarkierung roh, weit;
    MarkierungErmitteln(memo, kRoh, roh);
    MarkierungErmitteln(memo, Erweiterung{}, weit);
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
        if (m && m->Text == L"Marker") ++anzahl;
    }
    return anzahl;
}

std::wstring EditorPanelHost::ErsetzZiel() const {
    memo::TQuellMemo& memo = editor_.Memo();
    if (memo.Lines().Count() == 0) return {};
    TEditorMarkierung m;
    MarkierungErmitteln(memo, Erweiterung{}, m);
    return m.Text;
}

panels::KommentarBlock EditorPanelHost::KommentarBlockUm(int zeile) const {
    return panels::KommentarBlockFinden(MakroZeilen(), zeile);
}

std::vector<std::wstring> EditorPanelHost::MakroZeilen() const {
    memo::TQuellMemo& memo = editor_.Memo();
    std::vector<std::wstring> zeilen;
    zeilen.reserve(memo.Lines().Count());
    for (int z = 0; z < memo.Lines().Count(); ++z) zeilen.push_back(memo.Lines().Get(z));
    return zeilen;
}

void EditorPanelHost::BefehlEinfuegen(const std::wstring& text, bool anAuswahl, bool timeCodeBehalten,
                                      const std::wstring& blockVariante) {
    BefehlsDetailsLader::HandlerLaeuft handler(lader_);
    ops_.BefehlEinfuegen(text, anAuswahl, timeCodeBehalten, blockVariante);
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

void EditorPanelHost::ZeileAnwaehlen(int zeile) {
    BefehlsDetailsLader::HandlerLaeuft handler(lader_);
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
    return std::nullopt;
}

}  // namespace tx::editor
