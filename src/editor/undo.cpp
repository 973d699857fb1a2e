// Undo snapshots of the editor's macros.

#include <algorithm>

#include "editor/makro_editor.h"
#include "memo/model/memo_source.h"
#include "memo/model/quell_memo.h"
#include "memo/model/undo_list.h"

namespace tx::editor {

namespace {

struct GleicheRaender {
    int vorne = 0, hinten = 0;
};

// How many lines at the start and, of the rest, at the end of a snapshot equal the text's.
GleicheRaender RaenderVergleichen(const std::vector<TUndoZeile>& schnappschuss, const memo::TQuellMemoStrings& lines) {
    const int n = lines.Count(), k = static_cast<int>(schnappschuss.size());
    GleicheRaender r;
    while (r.vorne < n && r.vorne < k && *schnappschuss[r.vorne] == lines.Get(r.vorne)) ++r.vorne;
    while (r.hinten < n - r.vorne && r.hinten < k - r.vorne &&
           *schnappschuss[k - 1 - r.hinten] == lines.Get(n - 1 - r.hinten))
        ++r.hinten;
    return r;
}

}  // namespace

void MakroEditor::SchnappschussAnhaengen(TEditorMakro& m) {
    TUndoDaten d;
    d.Variablen = m.Variablen.Text();
    d.WiedergabePositionen = m.WiedergabePositionen;
    d.WiedergabeBloecke = m.WiedergabeBloecke;
    d.Texte = m.Texte;
    const auto& lines = memo_.Lines();
    const int n = lines.Count();
    // Lines equal to the current snapshot's at the start and at the end are shared with it.
    static const std::vector<TUndoZeile> keine;
    const auto& vorher = m.Undo.Index >= 0 ? m.Undo.Daten[m.Undo.Index].Text : keine;
    const int k = static_cast<int>(vorher.size());
    const auto [vorne, hinten] = RaenderVergleichen(vorher, lines);
    d.Text.reserve(n);
    for (int z = 0; z < vorne; ++z) d.Text.push_back(vorher[z]);
    // Between them, a line equal to the next unused line of the snapshot shares it too: lines that
    // went in or out between old ones leave the old ones shared, so a change at many places copies
    // only what it changed. The others are copied (-1).
    std::vector<int> geteilt(static_cast<std::size_t>(n - hinten - vorne), -1);
    size_t zeichen = 0;
    for (int z = vorne, j = vorne; z < n - hinten; ++z) {
        const auto& zeile = lines.Get(z);
        if (j < k - hinten && *vorher[j] == zeile)
            geteilt[z - vorne] = j++;
        else
            zeichen += zeile.size();
    }
    // The characters of the copied lines live in one block; each line shares the block's lifetime.
    auto block = std::make_shared<std::wstring>();
    block->reserve(zeichen);  // reserved whole, so the block's data does not move while it is filled
    for (int z = vorne; z < n - hinten; ++z) {
        if (const int j = geteilt[z - vorne]; j >= 0) {
            d.Text.push_back(vorher[j]);
            continue;
        }
        const auto& zeile = lines.Get(z);
        const size_t von = block->size();
        block->append(zeile);
        d.Text.emplace_back(std::shared_ptr<const wchar_t>(block, block->data() + von), zeile.size());
    }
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
    MarkierungsBereich(memo_, kRoh, d.Markierung);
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
    EditorAktualisieren();
    memo_.SetExpandedLines(eingeklappt, false);
}

// Brings the text to a snapshot's lines. Only the lines between the equal start and end are replaced;
// the others keep their places, their folding and their cached styling, and lose every other line
// property, as a whole new text would. A change over most of the text sets the whole text instead.
void MakroEditor::TextAngleichen(const std::vector<TUndoZeile>& ziel) {
    auto& lines = memo_.Lines();
    const int n = lines.Count(), k = static_cast<int>(ziel.size());
    const auto [vorne, hinten] = RaenderVergleichen(ziel, lines);
    const int alt = n - vorne - hinten, neu = k - vorne - hinten;
    if (n == 0 || std::max(alt, neu) > n / 2) {
        std::vector<std::wstring> zeilen;
        zeilen.reserve(ziel.size());
        for (const auto& z : ziel) zeilen.emplace_back(*z);
        GanzenTextSetzen(zeilen);
        return;
    }
    const bool trimmen = memo_.TrimTrailingSpaces();
    auto zeile = [&](int i) {
        std::wstring z(*ziel[i]);
        if (trimmen) z.erase(z.find_last_not_of(L' ') + 1);
        return z;
    };
    const bool angehaengt = lines.ChangeHandlerAttached;
    lines.ChangeHandlerAttached = false;
    for (int i = 0; i < std::min(alt, neu); ++i) {
        lines.PlainDelete(vorne + i);
        lines.PlainInsert(vorne + i, zeile(vorne + i));
    }
    for (int i = neu; i < alt; ++i) lines.PlainDelete(vorne + neu);
    for (int i = alt; i < neu; ++i) lines.PlainInsert(vorne + i, zeile(vorne + i));
    if (lines.Undo) lines.Undo->Clear();
    for (int z = 0; z < lines.Count(); ++z)
        if (memo::TLineProp* p = lines.Prop(z)) {
            p->UserObject = nullptr;
            p->ErrorStarts.clear();
            p->ErrorLengths.clear();
            p->Executable = false;
            p->Modified = false;
            p->Saved = false;
        }
    memo_.ClearBreakPoints();
    lines.ChangeHandlerAttached = angehaengt;
    // Folding is rebuilt from the lines; region starts that kept their line keep their state.
    EditorAktualisieren();
    lines.Changed();
}

// Restoring the text refreshes the editor (folding) before the view is placed; nothing after it
// changes a line, so undo and redo need no second refresh.
void MakroEditor::SchnappschussHerstellen(TEditorMakro& m, int ziel) {
    const TUndoDaten& d = m.Undo.Daten[ziel];
    BeginUpdate();
    TextAngleichen(d.Text);
    editor::ZeilenAuswaehlen(memo_, d.Markierung.Von, d.Markierung.Bis, d.Markierung.Bis);
    memo_.SetTopLine(d.ObersteZeile);
    EndUpdate();
    memo_.MarkerList.Markers = d.Markerliste.Markers;
    m.Markerliste->Markers = d.Markerliste.Markers;
    memo_.ClearBreakPoints();
    for (int z : d.Haltepunkte) memo_.SetBreakPoint(z, true);
    for (int z : d.GeaenderteZeilen) memo_.SetLineModified(z, true);
    for (int z : d.GespeicherteZeilen) memo_.SetLineSaved(z, true);
    m.Variablen.Setzen(d.Variablen);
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
}

void MakroEditor::Wiederherstellen() {
    const int index = AktuellerMakroIndex();
    if (index < 0) return;
    TEditorMakro& m = makros_[index];
    if (m.Undo.Index + 1 >= static_cast<int>(m.Undo.Daten.size())) return;
    SchnappschussHerstellen(m, m.Undo.Index + 1);
}

}  // namespace tx::editor
