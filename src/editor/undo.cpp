// Undo snapshots of the editor's macros.

#include <algorithm>

#include "editor/makro_editor.h"
#include "memo/model/memo_source.h"
#include "memo/model/quell_memo.h"

namespace tx::editor {

void MakroEditor::SchnappschussAnhaengen(TEditorMakro& m) {
    TUndoDaten d;
    d.Variablen = m.Variablen;
    d.WiedergabePositionen = m.WiedergabePositionen;
    d.WiedergabeBloecke = m.WiedergabeBloecke;
    d.Texte = m.Texte;
    const auto& lines = memo_.Lines();
    const int n = lines.Count();
    // Lines equal to the current snapshot's at the start and at the end are shared with it.
    static const std::vector<std::shared_ptr<const std::wstring>> keine;
    const auto& vorher = m.Undo.Index >= 0 ? m.Undo.Daten[m.Undo.Index].Text : keine;
    const int k = static_cast<int>(vorher.size());
    int vorne = 0;
    while (vorne < n && vorne < k && *vorher[vorne] == lines.Get(vorne)) ++vorne;
    int hinten = 0;
    while (hinten < n - vorne && hinten < k - vorne && *vorher[k - 1 - hinten] == lines.Get(n - 1 - hinten)) ++hinten;
    d.Text.reserve(n);
    for (int z = 0; z < vorne; ++z) d.Text.push_back(vorher[z]);
    for (int z = vorne; z < n - hinten; ++z) d.Text.push_back(std::make_shared<const std::wstring>(lines.Get(z)));
    for (int z = n - hinten; z < n; ++z) d.Text.push_back(vorher[k - n + z]);
    for (int z = 0; z < n; ++z)
        if (const auto* p = lines.Prop(z); p && p->Breakpoint) d.Haltepunkte.push_back(z);
    m.Undo.Daten.push_back(std::move(d));
}

void MakroEditor::SchnappschussAuffrischen(TEditorMakro& m) {
    TUndoDaten& d = m.Undo.Daten[m.Undo.Index];
    d.ObersteZeile = memo_.TopLine();
    d.Gespeichert = m.Gespeichert;
    d.Markierung = {};
    MarkierungErmitteln(memo_, kRoh, d.Markierung);
    d.Markerliste.Markers = memo_.MarkerList.Markers;
    d.GeaenderteZeilen.clear();
    d.GespeicherteZeilen.clear();
    const auto& lines = memo_.Lines();
    for (int z = 0; z < lines.Count(); ++z) {
        const auto* p = lines.Prop(z);
        if (!p) continue;
        if (p->Modified) d.GeaenderteZeilen.push_back(z);
        if (p->Saved) d.GespeicherteZeilen.push_back(z);
    }
}

void MakroEditor::UndoSchritt(bool vorher) {
    const int index = AktuellerMakroIndex();
    if (index < 0) return;
    TEditorMakro& m = makros_[index];
    TEditorUndo& u = m.Undo;
    if (u.Daten.empty()) vorher = false;
    if (!vorher) {
        const int n = u.Index + 1;
        if (n < static_cast<int>(u.Daten.size())) {
            u.Daten.resize(n);
            if (u.GespeichertBei >= n) u.GespeichertBei = -1;
        }
        SchnappschussAnhaengen(m);
        u.Index = n;
    }
    SchnappschussAuffrischen(m);
}

void MakroEditor::GanzenTextSetzen(const std::vector<std::wstring>& zeilen) {
    // Setting the whole text drops every line property: the collapsed regions are collapsed again.
    std::vector<int> eingeklappt;
    for (int z = 0; z < memo_.Lines().Count(); ++z)
        if (memo_.IsRegionStart(z) && !memo_.IsExpanded(z)) eingeklappt.push_back(z);
    memo_.Lines().Assign(zeilen);
    memo_.UpdateCodeFolding();
    memo_.SetExpandedLines(eingeklappt, false);
}

void MakroEditor::SchnappschussHerstellen(TEditorMakro& m, int ziel) {
    const TUndoDaten& d = m.Undo.Daten[ziel];
    BeginUpdate();
    std::vector<std::wstring> zeilen;
    zeilen.reserve(d.Text.size());
    for (const auto& z : d.Text) zeilen.push_back(*z);
    GanzenTextSetzen(zeilen);
    editor::ZeilenAuswaehlen(memo_, d.Markierung.Von, d.Markierung.Bis, d.Markierung.Bis);
    memo_.SetTopLine(d.ObersteZeile);
    EndUpdate();
    memo_.MarkerList.Markers = d.Markerliste.Markers;
    m.Markerliste->Markers = d.Markerliste.Markers;
    memo_.ClearBreakPoints();
    for (int z : d.Haltepunkte) memo_.SetBreakPoint(z, true);
    for (int z : d.GeaenderteZeilen) memo_.SetLineModified(z, true);
    for (int z : d.GespeicherteZeilen) memo_.SetLineSaved(z, true);
    m.Variablen = d.Variablen;
    m.WiedergabePositionen = d.WiedergabePositionen;
    m.WiedergabeBloecke = d.WiedergabeBloecke;
    m.Texte = d.Texte;
    // Saved is only the state the file holds.
    m.Gespeichert = ziel == m.Undo.GespeichertBei;
    m.Undo.Index = ziel;
    ZeilenAuswaehlen(d.Markierung.Von, d.Markierung.Bis, d.Markierung.Bis);
}

void MakroEditor::Rueckgaengig() {
    const int index = AktuellerMakroIndex();
    if (index < 0 || makros_[index].Undo.Index < 1) return;
    SchnappschussHerstellen(makros_[index], makros_[index].Undo.Index - 1);
    EditorAktualisieren();
}

void MakroEditor::Wiederherstellen() {
    const int index = AktuellerMakroIndex();
    if (index < 0) return;
    TEditorMakro& m = makros_[index];
    if (m.Undo.Index + 1 >= static_cast<int>(m.Undo.Daten.size())) return;
    SchnappschussHerstellen(m, m.Undo.Index + 1);
    EditorAktualisieren();
}

}  // namespace tx::editor
