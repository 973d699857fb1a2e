#pragma once
// The editor's operations on whole lines of the active macro: inserting and replacing composed
// lines, the internal clipboard with paste, cut, copy, delete and drag and drop, comments,
// activation, indentation, time codes, gutter markers and breakpoints. Each change of text is one
// undo step of MakroEditor; the window wires its menu items, keys and mouse events to these calls.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/makrodatei.h"
#include "editor/makro_editor.h"
#include "editor/zeilen.h"
#include "memo/model/memo_strings.h"
#include "panels/beschreibung/panel_einstellungen.h"

namespace tx::editor {

// The editor's own clipboard: pasting reads only this.
struct TEditorClipBoard {
    int QuellIndex = -1;
    std::wstring QuellPfad;
    int QuellId = 0;
    TEditorMarkierung Markierung;
    common::TMakroTexte Texte;
};

// The three state characters a comment, a deactivation and a highlight append.
enum class ZeilenZeichen { Auskommentieren, Einkommentieren, Deaktivieren, Aktivieren };

// Where a double click in the text leads.
enum class DoppelKlickZiel { Nichts, TimeCodeFeld, BefehlsDetails };

class EditorOperationen {
public:
    EditorOperationen(MakroEditor& editor, panels::PanelEinstellungen& einstellungen);

    // Seams the window fills. Unset entries do nothing; `Eingabe` unset answers "Abbrechen".
    std::function<void(const std::wstring&)> WindowsZwischenablage;  // cleaned text for other programs
    std::function<void(const std::wstring&)> BefehlsDetailsAnzeigen;  // the line number as text
    std::function<void()> TextFokussieren;
    // An input box: caption, prompt, preset; nothing when it was not answered with OK.
    std::function<std::optional<std::wstring>(const std::wstring&, const std::wstring&, const std::wstring&)>
        Eingabe;

    // The check boxes "Drag && Drop" and "Befehlsdetails sofort anzeigen".
    bool DragDrop = false;
    bool DetailsSofortAnzeigen = false;

    TEditorClipBoard& ClipBoard() { return clip_; }
    const TEditorMarkierung& ZiehMarkierung() const { return zieh_; }

    // ---- line primitives
    void ZeileEinfuegen(int zeile, std::wstring text, bool timeCodeUebernehmen);
    // ZeileEinfuegen of the lines of every run, each run before line `Before` of the text as it stands
    // now (after the last line: appended), as one change of the memo.
    void ZeilenEinfuegen(std::vector<memo::TQuellMemoStrings::LineRun> runs, bool timeCodeUebernehmen);
    void ZeileErsetzen(int zeile, std::wstring text, bool timeCodeBehalten);
    void ZeileLoeschen(int zeile, bool nachbarMarkieren);
    // ZeileLoeschen of the lines von..bis, as one change of the memo.
    void ZeilenLoeschen(int von, int bis, bool nachbarMarkieren);
    // Re-indents lines for insertion before line t. `offene` (from OffeneBloecke) spares the scan
    // upwards for the comment-block test when many targets are served bottom-up.
    void EinzugAnpassen(std::vector<std::wstring>& zeilen, int t, const std::vector<int>* offene = nullptr);
    // Marker-mode targets bottom-up; `basis` the bottom-most target. Without any marker both stay.
    void MarkerZielzeilenFuerEinfuegen(int& basis, std::vector<int>& ziele);
    // Marker-mode targets of a replace, bottom-up: each marker line, grown to its block at a header, "begin" or
    // "end"; with `kopfStattBlock` such a block gives only its header (a variant keeps the body).
    void MarkerZielzeilenErmitteln(int& basis, std::vector<int>& ziele, bool kopfStattBlock);

    // ---- the panels' two calls
    // With a variant (part of a change its caller places line by line) the lines go before the
    // target, and after it only on the last line with `nachLetzter`: the caller meant the place
    // behind the text.
    void BefehlEinfuegen(const std::wstring& text, bool anAuswahl, bool timeCodeBehalten, const std::wstring& variante,
                         bool nachLetzter = true);
    void BefehlErsetzen(const std::wstring& text, bool anAuswahl, bool timeCodeBehalten,
                        const std::wstring& variante);
    // The lines BefehlErsetzen takes, bottom-up: the selection grown to whole blocks, or the marker lines.
    // With a variant a lone block line of the selection gives its header, which takes the variant.
    struct ErsetzZiele {
        std::vector<int> Zeilen;
        int Basis = 0;         // the caret's line after the replace, before the count of lines changed
        bool NurKopf = false;  // the one target is a block's header
    };
    ErsetzZiele ZieleZumErsetzen(bool anAuswahl, bool mitVariante);
    // Enter or Space in the text: an empty comment line at the selection.
    void LeereKommentarZeile();

    // ---- clipboard (selection and "Marker" forms)
    void Kopieren();
    void Ausschneiden();
    void Loeschen();
    void Einfuegen();
    void MarkerKopieren();
    void MarkerAusschneiden();
    void MarkerLoeschen();
    void MarkerEinfuegen();

    // ---- mouse and drag and drop
    void ZeichenAnPunkt(int x, int y, int& spalte, int& zeile);
    void MausGedrueckt(bool linkeTaste, int spalte, int zeile);
    // Scrolls at the edges; whether a drop on that line is accepted.
    bool ZiehenUeber(int zeile);
    void Ablegen(int zeile, bool kopieren);

    // ---- line marks, comments and time codes
    void ZeichenAendern(ZeilenZeichen art, bool marker);
    void EinzugAendern(bool vergroessern, bool marker);
    void TimeCodeAendern(bool marker);
    void AusgewaehlteZeilenMarkieren();
    void AusgewaehlteMarkerLoeschen();
    void AlleMarkerLoeschen();
    void HaltepunktUmschalten();
    void AlleHaltepunkteLoeschen();
    void GutterKlick(int zeile, bool strg);
    DoppelKlickZiel DoppelKlick();
    // The in-place field's Enter: false when the text is no time code (the field stays open).
    bool TimeCodeFeldAnwenden(const std::wstring& text);
    void AlleHervorhebungenEntfernen();

private:
    memo::TQuellMemo& Memo();
    TEditorMakro& Aktiv() { return editor_.Aktiv(); }
    std::wstring Frage(const std::wstring& caption, const std::wstring& text, unsigned knoepfe);
    void Hervorheben(std::wstring& ersteZeile);
    void KopieFuellen(const TEditorMarkierung& r);
    void MarkerTextSammeln(bool loeschen);
    void NamenEntfernen(const std::wstring& text);
    void EinfuegenAusfuehren(bool marker);
    void ZeileNeuerTimeCode(int zeile, const std::wstring& wert);
    std::vector<int> Ziele(bool marker, bool nurKopfUndBegin);
    void WindowsText(const std::wstring& text);

    MakroEditor& editor_;
    panels::PanelEinstellungen& einst_;
    TEditorClipBoard clip_;
    TEditorMarkierung zieh_;
};

// The names between pairs of "·" in each line: pairs taken left to right without overlap.
std::vector<std::wstring> VariablenImText(std::wstring_view text);
// The input made a ten-digit time code: "0" in front up to ten characters; nothing when it is no
// 32-bit integer or longer than ten characters.
std::optional<std::wstring> TimeCodeWert(std::wstring_view eingabe);

}  // namespace tx::editor
