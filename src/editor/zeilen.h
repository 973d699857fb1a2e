#pragma once
// What the editor asks of the lines of the macro it shows: command lines, blocks and ranges of
// whole lines, the caret and the selection. Line numbers are 0-based, text positions 1-based.

#include <string>
#include <string_view>
#include <vector>

#include "common/notation.h"

namespace tx::memo {
class TQuellCustomMemo;
}

namespace tx::editor {

// The line an empty macro consists of: " ", or "" once the text control has trimmed it.
bool IstPlatzhalterZeile(std::wstring_view zeile);
// The document holds no line, or only the placeholder.
bool IstLeererText(const memo::TQuellCustomMemo& memo);

// Appends the character unless the text already holds it somewhere.
void ZeichenAnhaengen(std::wstring& text, wchar_t zeichen);
// Removes every occurrence.
void ZeichenEntfernen(std::wstring& text, wchar_t zeichen);

// Indentation width of a line text: 0 below 2 characters or for one blank.
int Einzug(std::wstring_view text);
int ZeilenEinzug(const memo::TQuellCustomMemo& memo, int zeile);
bool IstBefehlsZeileNr(const memo::TQuellCustomMemo& memo, int zeile);
bool ZeileBeginntMit(const memo::TQuellCustomMemo& memo, std::wstring_view wort, int zeile);
// The line's command opens a block ("begin", "„") or closes one ("end", "“").
bool ZeileOeffnetBlock(const memo::TQuellCustomMemo& memo, int zeile);
bool ZeileSchliesstBlock(const memo::TQuellCustomMemo& memo, int zeile);
int PositionInZeile(const memo::TQuellCustomMemo& memo, int zeile, std::wstring_view text);

// The block around a line.
struct TEditorBlock {
    std::wstring Befehl;
    common::TStringArray Parameter;
    int BeginZeile = 0;
    int EndZeile = 0;
    int ErsteZeile = 0;
    int LetzteZeile = 0;
    int Anzahl = 0;
    int Gesamt = 0;  // 0: no complete block
    bool Eingeklappt = false;
};

// An "end" line belongs to the block it closes, a "begin" line and a header to the block they open,
// a body line to the innermost block around it. A line outside every block (also a line above an
// unbalanced "begin" on line 0) is a block of its own with `Gesamt` 0.
void BlockErmitteln(memo::TQuellCustomMemo& memo, int zeile, TEditorBlock& block);
bool IstKommentarBlock(memo::TQuellCustomMemo& memo, int zeile);

// For every line up to `bis`, the "begin" line of the innermost block still open above it (-1: none):
// what BlockErmitteln's scan upwards finds, for many lines in one pass from the top.
std::vector<int> OffeneBloecke(const memo::TQuellCustomMemo& memo, int bis);
// IstKommentarBlock with `offen` the entry of `zeile` in OffeneBloecke. It stays right while only
// lines from `zeile` on have changed since.
bool IstKommentarBlock(const memo::TQuellCustomMemo& memo, int zeile, int offen);

// "Kommentar" for a comment line, else the command name, else the owner command of its block.
std::wstring BefehlsnameEditorZeile(memo::TQuellCustomMemo& memo, int zeile);

struct TMarker {
    int Zeile = -1;  // -1: the line has no marker
    int Bild = 0;
    std::wstring Text;
};

// A range of whole lines.
struct TEditorMarkierung {
    int Von = 0;
    int Bis = 0;
    int Anzahl = 0;
    int AuswahlVon = 0;
    int AuswahlAnzahl = 0;
    std::wstring Text;            // every line Von..Bis joined with CRLF
    std::vector<TMarker> Marker;  // one per line when the text holds any marker, else empty
};

// The lines of a range's text: exactly as many as the range had (empty lines kept).
std::vector<std::wstring> MarkierungsZeilen(std::wstring_view text);

// Which line of a block makes a range grow to the whole block.
struct Erweiterung {
    bool Erweitern = true;
    bool AmKopf = false;
    bool AmBegin = false;
    int NurEingeklappt = 0;  // 1: only collapsed blocks
    bool AmEnde = false;
    // A range of several lines grows to every block whose header, "begin" or "end" it holds, so that the
    // operation never splits a block (cutting, deleting, replacing). Without it only one line grows.
    bool BloeckeGanz = false;
};
inline constexpr Erweiterung kRoh{false, false, false, 0, false};

// A single line grows to its block on the lines the flags name; a range of several lines only with
// `BloeckeGanz`.
void ZeileErmitteln(memo::TQuellCustomMemo& memo, int zeile, const Erweiterung& art, TEditorMarkierung& m);
void MarkierungErmitteln(memo::TQuellCustomMemo& memo, const Erweiterung& art, TEditorMarkierung& m);
// The same range without its text and markers (left empty), for callers that need only its lines.
void MarkierungsBereich(memo::TQuellCustomMemo& memo, const Erweiterung& art, TEditorMarkierung& m);

// Caret to a line (clamped); nothing with an empty text.
void ZeileAnwaehlen(memo::TQuellCustomMemo& memo, int zeile, bool auswahlAufheben);
// Selects whole lines first..last, without the last line break; caret line -1: caret stays.
void ZeilenAuswaehlen(memo::TQuellCustomMemo& memo, int erste, int letzte, int caretZeile);

}  // namespace tx::editor
