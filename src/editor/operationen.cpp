/*
 * Edits the active macro's text in the memo: commands are inserted or replaced, lines are cut,
 * copied, pasted, dragged, indented or commented out, and markers, breakpoints and time codes are
 * set. An operation first works out its target lines, from the selection or from the markers, and
 * the changes then go through a few line primitives that keep markers and modified flags in step
 * with the text. Target lists run bottom-up, so that a change at one target leaves the numbers of
 * those still to come valid. Edits of the text are framed by UndoSchritt(true) before and
 * UndoSchritt(false) after. Two states outlive a call: clip_, filled by copy and cut and read by
 * paste, and zieh_, filled on the mouse press and read while dragging and dropping.
 */
#include "editor/operationen.h"

#include <algorithm>
#include <utility>

#include "common/befehlszeile.h"
#include "common/notation.h"
#include "common/zahlen.h"
#include "memo/model/quell_memo.h"

namespace tx::editor {

using namespace tx::common;

namespace {

// A header, "begin" or "end" takes the block, in a range of several lines too: the lines go or move as one.
const Erweiterung kBlockGanz{true, true, true, 0, true, true};
// A lone header, "begin" or "end" line stands for its block; several lines are the lines selected.
const Erweiterung kBlockZeile{true, true, true, 0, true};
const Erweiterung kKopfUndBegin{true, true, true, 0, false};  // header and "begin" take the block
const Erweiterung kNurBegin{true, false, true, 0, false};

// Both target searches compare a marker's text with this one, so a marker with another text is
// never taken as a target.
const std::wstring kMarkerText = L"Marker";
const std::wstring kPositionSetzenAnfang = L"WiedergabePosition(\u00ABSetzen";
// The control character U+0081 before the parenthesis is part of the text searched for. The
// "GeheZu" form in EinfuegenAusfuehren is written without it, so one search string cannot serve
// both.
const std::wstring kBlockErstellenAnfang = L"WiedergabeBlock\u0081(\u00ABErstellen";
const std::wstring kEinfuegenTitel = L"Zeilen einf\u00FCgen";

// Targets are served bottom-up and their lines go in together at the end. The one line below a target
// that its comment-block question reads is the first line waiting to go in right below it; when that
// one opens a block, what waits goes in first, so that the question reads it as one insert at a time
// would.
bool VorherEinfuegen(const std::vector<memo::TQuellMemoStrings::LineRun>& runs, int t) {
    // runs is filled bottom-up, so its last entry is the one nearest to t. Before == t + 1 means
    // that its lines will stand directly below t: for t = 4 only a run with Before 5 counts.
    if (runs.empty() || runs.back().Before != t + 1 || runs.back().Lines.empty()) return false;
    const std::wstring_view text = BefehlsText(runs.back().Lines.front());
    return text.starts_with(L"begin") || text.starts_with(L"\u201E");
}

// Where lines inserted at target t begin: before t, and after it only when t is the last line and
// no "end": a closing line takes them into its block, as they are indented for.
int EinfuegeStelle(const memo::TQuellCustomMemo& m, int t) {
    return t == m.Lines().Count() - 1 && !ZeileSchliesstBlock(m, t) ? t + 1 : t;
}

// The break stands between lines and not after the last one. An empty list gives an empty text,
// which EinfuegenAusfuehren takes as nothing to paste.
std::wstring Verbinden(const std::vector<std::wstring>& zeilen) {
    std::wstring t;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (i) t += L"\r\n";
        t += zeilen[i];
    }
    return t;
}

// The name between the next "‹" after `schluessel` and the following "›".
std::optional<std::wstring> NameNach(std::wstring_view zeile, std::wstring_view schluessel) {
    const auto p = zeile.find(schluessel);
    if (p == std::wstring_view::npos) return std::nullopt;
    // Both brackets must follow the key in the same line, or there is no name. "‹›" gives an empty
    // name, which differs from nullopt.
    const auto a = zeile.find(L'\u2039', p);
    if (a == std::wstring_view::npos) return std::nullopt;
    const auto e = zeile.find(L'\u203A', a + 1);
    if (e == std::wstring_view::npos) return std::nullopt;
    return std::wstring(zeile.substr(a + 1, e - a - 1));
}

// Pads the number to at least three digits: "Start" and 7 give "Start_007", while 1234 stays
// "Start_1234".
std::wstring Nummeriert(const std::wstring& name, int n) {
    std::wstring z = std::to_wstring(n);
    while (z.size() < 3) z = L"0" + z;
    return name + L"_" + z;
}

// The command text of a line: what stands after its time code and indentation.
std::wstring AbBefehl(const std::wstring& zeile) {
    // BefehlsAnfang counts from 1, hence the p - 1 wherever it is used as an index.
    const int p = BefehlsAnfang(zeile);
    if (p <= 0 || static_cast<std::size_t>(p - 1) > zeile.size()) return {};
    // The time code fills the first 14 characters, so a start below 15 would lie inside it.
    // Returning such a piece would put part of the old time code behind the new one when callers
    // join the two again.
    if (IstBefehlsZeile(zeile) && p < 15) return {};
    return zeile.substr(static_cast<std::size_t>(p - 1));
}

}  // namespace

// Collects the names between pairs of U+00B7, with the dots included: "a ·x· b ·y·" gives "·x·"
// and "·y·". A name that occurs twice is listed twice, and a dot without a partner in its own line
// is ignored.
std::vector<std::wstring> VariablenImText(std::wstring_view text) {
    std::vector<std::wstring> namen;
    for (const auto& zeile : MarkierungsZeilen(text)) {
        std::size_t p = zeile.find(L'\u00B7');
        while (p != std::wstring::npos) {
            const std::size_t e = zeile.find(L'\u00B7', p + 1);
            if (e == std::wstring::npos) break;
            namen.push_back(zeile.substr(p, e - p + 1));
            // The search goes on behind the closing dot; otherwise that dot would open a false
            // name made of the text between two variables.
            p = zeile.find(L'\u00B7', e + 1);
        }
    }
    return namen;
}

// Brings input to exactly ten digits: "1500" becomes "0000001500", and eleven characters are
// refused. The width matters because "[", ten digits, "]" and two blanks make the 14 characters at
// which the other methods cut a line.
std::optional<std::wstring> TimeCodeWert(std::wstring_view eingabe) {
    std::wstring s(eingabe);
    if (s.size() < 10) s = std::wstring(10 - s.size(), L'0') + s;
    if (s.size() > 10 || !IstGanzzahl(s)) return std::nullopt;
    // Only digits: a sign would break the line's time code.
    if (!std::all_of(s.begin(), s.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; })) return std::nullopt;
    return s;
}

EditorOperationen::EditorOperationen(MakroEditor& editor, panels::PanelEinstellungen& einstellungen)
    : editor_(editor), einst_(einstellungen) {}

memo::TQuellMemo& EditorOperationen::Memo() { return editor_.Memo(); }

std::wstring EditorOperationen::Frage(const std::wstring& caption, const std::wstring& text, unsigned knoepfe) {
    return editor_.Programm().Frage(caption, text, knoepfe);
}

// This copy is for other programs. Pasting reads clip_, so it works the same when the callback is
// unset.
void EditorOperationen::WindowsText(const std::wstring& text) {
    if (WindowsZwischenablage) WindowsZwischenablage(ZwischenablageText(text));
}

// The list of highlighted commands is searched with a comma on both sides of the name, so that a
// name does not match inside a longer one. The list therefore needs a comma before its first and
// after its last entry.
void EditorOperationen::Hervorheben(std::wstring& ersteZeile) {
    const std::wstring name = BefehlsnameOderKommentar(ersteZeile);
    if (!name.empty() && einst_.HervorgehobeneBefehle.find(L"," + name + L",") != std::wstring::npos)
        ZeichenAnhaengen(ersteZeile, kZeichenSuchtreffer);
}

// ---------------------------------------------------------------- line primitives

void EditorOperationen::ZeileEinfuegen(int zeile, std::wstring text, bool timeCodeUebernehmen) {
    auto& memo = Memo();
    auto& lines = memo.Lines();
    memo.SetCurX(0);
    if (zeile < 0) zeile = 0;
    // A number equal to Count() appends, and larger ones are pulled back to that.
    if (zeile > lines.Count()) zeile = lines.Count();
    if (timeCodeUebernehmen && IstBefehlsZeile(text)) {
        // At the end there is no line below to take the time code from, so the last line gives it.
        // If the neighbour is no command line, the new line keeps its own time code.
        const int nachbar = zeile < lines.Count() ? zeile : lines.Count() - 1;
        if (lines.Valid(nachbar) && IstBefehlsZeile(lines.Get(nachbar)))
            text.replace(0, 14, lines.Get(nachbar).substr(0, 14));
    }
    // Markers hold line numbers, not lines, so the ones from here on have to move along with their
    // text.
    memo.MarkerList.Markers.MoveMarkersDown(zeile);
    lines.Insert(zeile, std::move(text));
    // Comes after the insertion, since before it this number still belongs to the line that is now
    // one further down.
    memo.SetLineModified(zeile, true);
}

// Inserts many runs in one step. Each Before is a line number of the text as it stands before the
// call, so callers need not add up the shifts of the other runs.
void EditorOperationen::ZeilenEinfuegen(std::vector<memo::TQuellMemoStrings::LineRun> runs, bool timeCodeUebernehmen) {
    auto& memo = Memo();
    auto& lines = memo.Lines();
    memo.SetCurX(0);
    const int n = lines.Count();
    for (auto& r : runs) r.Before = std::clamp(r.Before, 0, n);
    // The sort has to be stable: runs with the same Before go in one after the other in the order
    // given.
    std::stable_sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.Before < b.Before; });
    std::vector<int> vor;
    std::vector<std::pair<int, int>> neu;  // per run: its first line once inserted, its number of lines
    for (auto& r : runs) {
        neu.emplace_back(r.Before + static_cast<int>(vor.size()), static_cast<int>(r.Lines.size()));
        for (std::size_t i = 0; i < r.Lines.size(); ++i) {
            std::wstring& text = r.Lines[i];
            // The time code of the line the new one goes above; at the end, of the line it follows.
            if (timeCodeUebernehmen && IstBefehlsZeile(text) && n > 0) {
                // Within a run at the end of the text each line follows the one before it, which
                // has already taken its time code. The last old line's code is thus handed down
                // the run.
                const std::wstring& nachbar = r.Before < n ? lines.Get(r.Before)
                                              : i > 0      ? r.Lines[i - 1]
                                                           : lines.Get(n - 1);
                if (IstBefehlsZeile(nachbar)) text.replace(0, 14, nachbar.substr(0, 14));
            }
            vor.push_back(r.Before);
        }
    }
    memo.MarkerList.Markers.LinesInserted(vor);
    // The runs are moved away here, which is why neu keeps what the modified flags below need.
    lines.InsertRuns(std::move(runs));
    for (const auto& [von, anzahl] : neu)
        for (int i = 0; i < anzahl; ++i) memo.SetLineModified(von + i, true);
}

void EditorOperationen::ZeileErsetzen(int zeile, std::wstring text, bool timeCodeBehalten) {
    auto& memo = Memo();
    auto& lines = memo.Lines();
    memo.SetCurX(0);
    // A line number outside the text is ignored; nothing is appended in its place.
    if (!lines.Valid(zeile)) return;
    const std::wstring& alt = lines.Get(zeile);
    // The new text is taken to have its content from index 14 on. One of 14 characters or fewer
    // leaves the time code alone in the line.
    if (timeCodeBehalten && IstBefehlsZeile(alt))
        text = alt.substr(0, 14) + (text.size() > 14 ? text.substr(14) : std::wstring());
    lines.Put(zeile, std::move(text));
    memo.SetLineModified(zeile, true);
}

void EditorOperationen::ZeileLoeschen(int zeile, bool nachbarMarkieren) {
    auto& memo = Memo();
    auto& lines = memo.Lines();
    if (!lines.Valid(zeile)) return;
    // The caret leaves the last line before that line goes, or it would point behind the end of
    // the text. The first line has nothing above it and is left to the placeholder below.
    if (zeile == lines.Count() - 1 && zeile != 0) editor::ZeileAnwaehlen(memo, zeile - 1, true);
    lines.Delete(zeile);
    // The text keeps at least one line: deleting the last remaining one leaves a single blank in
    // its place.
    if (lines.Count() == 0) {
        lines.Insert(0, L" ");
    } else if (nachbarMarkieren) {
        memo.SetLineModified(zeile > 0 ? zeile - 1 : 0, true);
    }
    memo.MarkerList.Markers.RemoveMarker(zeile);
    memo.MarkerList.Markers.MoveMarkersUp(zeile + 1);
}

// Limits the range to the text and does nothing when no line is left in it, so callers may pass an
// end before the start.
void EditorOperationen::ZeilenLoeschen(int von, int bis, bool nachbarMarkieren) {
    auto& memo = Memo();
    const int n = memo.Lines().Count();
    von = std::max(von, 0);
    bis = std::min(bis, n - 1);
    if (von > bis) return;
    // A single line and the whole text go through ZeileLoeschen, which puts in the placeholder
    // once the text is empty. The number stays at von because the following lines move up each
    // time.
    if (von == bis || bis - von + 1 >= n) {
        for (int i = von; i <= bis; ++i) ZeileLoeschen(von, nachbarMarkieren);
        return;
    }
    memo.DeleteLines(von, bis);
    // The whole text was handled above, so von is at least 1 here and von - 1 is a valid line.
    if (bis == n - 1) editor::ZeileAnwaehlen(memo, von - 1, true);
    if (nachbarMarkieren) memo.SetLineModified(von > 0 ? von - 1 : 0, true);
}

// Shifts the new lines as one group to the indentation of target line t and keeps their steps
// against each other. With command lines indented by 4 and 6 and a target at 2 they get 2 and 4.
// offene may hold the open blocks per line, valid as long as the lines above t have not changed.
void EditorOperationen::EinzugAnpassen(std::vector<std::wstring>& zeilen, int t, const std::vector<int>* offene) {
    auto& memo = Memo();
    const std::wstring ziel = memo.Lines().Valid(t) ? memo.Lines().Get(t) : std::wstring();
    // Einzug counts a command line's blanks behind the time code, but those of any other line from
    // its start. Taking off the 14 characters of the time code makes the two comparable.
    const int r = IstBefehlsZeile(ziel) ? Einzug(ziel) : Einzug(ziel) - 14;
    int m = -1;
    // Finds the smallest indentation, and only command lines count for it; -1 stands for "none
    // yet" and becomes 0 if there is none.
    for (const auto& z : zeilen)
        if (IstBefehlsZeile(z)) m = m < 0 ? Einzug(z) : std::min(m, Einzug(z));
    if (m < 0) m = 0;
    // Lines put before an "end" go into its block and so stand one step of two blanks deeper than
    // the "end" itself.
    const int ende = ZeileBeginntMit(memo, L"end", t) ? 2 : 0;
    const bool zielAuskommentiert = !ziel.empty() && ziel[0] == kZeichenAuskommentiert;
    for (auto& z : zeilen) {
        std::wstring neu;
        if (IstBefehlsZeile(z)) {
            const int n = Einzug(z) + r - m + ende;
            neu = z.substr(0, 14) + std::wstring(n > 0 ? n : 0, L' ') + AbBefehl(z);
        } else {
            int j = Einzug(z) + r - m;
            // A line without a time code must not start left of the target's command text. With r
            // = 2 and m = 0, 16 leading blanks give 18, while none at all give 2, which is raised
            // to 16.
            j = std::max(j, r + 14) + ende;
            const auto p = z.find_first_not_of(L' ');
            neu = std::wstring(j > 0 ? j : 0, L' ') + (p == std::wstring::npos ? std::wstring() : z.substr(p));
        }
        if ((!neu.empty() && neu[0] == kZeichenKommentarBlock) || zielAuskommentiert) neu = L" " + neu;
        z = std::move(neu);
    }
    // A line in the body of a comment block (not its title) makes the new lines comments too.
    const bool imKommentar = !ZeileBeginntMit(memo, L"\u2026", t) &&
                             (ziel.find(kZeichenKommentarBlock) != std::wstring::npos ||
                              ziel.find(kZeichenAuskommentiert) != std::wstring::npos ||
                              ZeileBeginntMit(memo, L"\u201C", t));
    // Reached only for a target that looks like part of a comment. With offene the answer needs no
    // scan upwards; a line behind its end falls back to the scan.
    const bool kommentarBlock =
        imKommentar && memo.Lines().Valid(t) &&
        (offene && t < static_cast<int>(offene->size()) ? IstKommentarBlock(memo, t, (*offene)[static_cast<std::size_t>(t)])
                                                        : IstKommentarBlock(memo, t));
    if (kommentarBlock)
        for (auto& z : zeilen) ZeichenAnhaengen(z, kZeichenAuskommentiert);
}

void EditorOperationen::MarkerZielzeilenFuerEinfuegen(int& basis, std::vector<int>& ziele) {
    auto& memo = Memo();
    // Without markers both results stay as the caller set them, so they must be initialised before
    // the call.
    if (!memo.MarkerList.Markers.HasAnyMarker()) return;
    ziele.clear();
    basis = -1;
    std::vector<int> marken;
    for (int i = 0; i < memo.MarkerList.Markers.GetMarkerCount(); ++i) {
        const auto& mk = memo.MarkerList.Markers.Items(i);
        if (mk.Text == kMarkerText && memo.Lines().Valid(mk.LineNumber)) marken.push_back(mk.LineNumber);
    }
    // Sorting through reverse iterators gives descending order, so the targets come bottom-up.
    std::sort(marken.rbegin(), marken.rend());
    for (int z : marken) {
        if (std::find(ziele.begin(), ziele.end(), z) != ziele.end()) continue;
        // Only a "begin" line stands for its header; asking for the block costs a scan upwards.
        int ziel = z;
        if (ZeileOeffnetBlock(memo, z)) {
            TEditorMarkierung r;
            ZeileErmitteln(memo, z, kKopfUndBegin, r);
            // Lines put before a "begin" would part it from its header, so the header becomes the
            // target. Markers on header 6 and "begin" 7 then both mean 6, and the check below
            // takes it once.
            if (r.Von == z - 1) ziel = r.Von;
        }
        if (std::find(ziele.begin(), ziele.end(), ziel) != ziele.end()) continue;
        ziele.push_back(ziel);
        // The first target is the lowest one; the callers work out the new caret line from it.
        if (basis < 0) basis = ziel;
    }
}

void EditorOperationen::MarkerZielzeilenErmitteln(int& basis, std::vector<int>& ziele, bool kopfStattBlock) {
    auto& memo = Memo();
    // As in the search for insert targets, basis and ziele are left alone when there is no marker.
    if (!memo.MarkerList.Markers.HasAnyMarker()) return;
    ziele.clear();
    basis = -1;
    std::vector<int> marken;
    for (int i = 0; i < memo.MarkerList.Markers.GetMarkerCount(); ++i) {
        const auto& mk = memo.MarkerList.Markers.Items(i);
        if (mk.Text == kMarkerText && memo.Lines().Valid(mk.LineNumber)) marken.push_back(mk.LineNumber);
    }
    std::sort(marken.rbegin(), marken.rend());
    // One flag per line shows what an earlier marker has covered. With block 3 to 8 marked at 8
    // and at 5, the first marker takes 8 down to 3 and the second adds nothing.
    std::vector<char> genommen(static_cast<std::size_t>(memo.Lines().Count()), 0);
    for (int z : marken) {
        if (genommen[z]) continue;
        // A header, "begin" or "end" line covers its block; any other line only itself.
        TEditorMarkierung r;
        // The test of z + 1 recognises a header, which is known by the "begin" on the next line.
        if (ZeileOeffnetBlock(memo, z) || ZeileSchliesstBlock(memo, z) || ZeileOeffnetBlock(memo, z + 1)) {
            ZeileErmitteln(memo, z, kBlockGanz, r);
        } else {
            r.Von = r.Bis = z;
        }
        // With kopfStattBlock the loop runs for r.Von alone: the header is the one target, and the
        // block's other lines are merely flagged as taken, so that markers inside it give no
        // targets of their own.
        const int bis = kopfStattBlock ? r.Von : r.Bis;
        for (int l = bis; l >= r.Von; --l) {
            if (genommen[l]) continue;
            genommen[l] = 1;
            ziele.push_back(l);
        }
        if (kopfStattBlock)
            for (int l = r.Von; l <= r.Bis; ++l) genommen[l] = 1;
        if (basis < 0) basis = r.Bis;
    }
    // Ranges of blocks around a later mark may lie below earlier targets: keep bottom-up order.
    std::sort(ziele.rbegin(), ziele.rend());
}

// ---------------------------------------------------------------- insert and replace

void EditorOperationen::BefehlEinfuegen(const std::wstring& text, bool anAuswahl, bool timeCodeBehalten,
                                        const std::wstring& variante, bool nachLetzter) {
    // An empty variante means a complete insert with its own undo step and with indentation fitted
    // to each target. With a variante the lines go in as given and no undo step is taken here, so
    // the caller has to provide it.
    auto& memo = Memo();
    // A new macro's placeholder is replaced instead of pushed down. BefehlErsetzen takes its own
    // undo steps, so this has to return before the first one here.
    if (IstLeererText(memo)) {
        BefehlErsetzen(text, anAuswahl, timeCodeBehalten, L"");
        return;
    }
    if (variante.empty()) editor_.UndoSchritt(true);
    Aktiv().Gespeichert = false;
    editor_.BeginUpdate();
    int basis = 0, k = 0;
    std::vector<int> ziele;
    try {
        if (anAuswahl) {
            TEditorMarkierung r;
            MarkierungsBereich(memo, kNurBegin, r);
            for (int t = r.Bis; t >= r.Von; --t) ziele.push_back(t);
            basis = r.Bis;
        } else {
            MarkerZielzeilenFuerEinfuegen(basis, ziele);
        }
        // Targets come bottom-up: the lines above a target are still those of the pass, so one pass
        // from the top serves every target's block question.
        std::vector<int> offene;
        // One pass answers the block question for several targets; for a single one a lone scan
        // upwards will do.
        if (ziele.size() > 1 && variante.empty())
            offene = OffeneBloecke(memo, *std::max_element(ziele.begin(), ziele.end()));
        const auto muster = MarkierungsZeilen(text);
        // Every target's lines go in at once below: until then the lines above each target are
        // those of the text as it stands.
        std::vector<memo::TQuellMemoStrings::LineRun> runs;
        runs.reserve(ziele.size());
        int tiefe = 0;
        for (int t : ziele) {
            // Lines never go between a header and its "begin". Bottom-up, the "begin" is also
            // where a block entered at its "end" is left again.
            if (ZeileOeffnetBlock(memo, t)) {
                tiefe = std::max(0, tiefe - 1);
                continue;
            }
            if (ZeileSchliesstBlock(memo, t) && anAuswahl && ziele.size() > 1) ++tiefe;
            if (tiefe != 0) continue;
            auto zeilen = muster;
            Hervorheben(zeilen[0]);
            // The waiting runs all belong at t + 1 or lower, so inserting them now moves neither t
            // nor the targets above it, and offene stays valid for them.
            if (VorherEinfuegen(runs, t)) ZeilenEinfuegen(std::exchange(runs, {}), timeCodeBehalten);
            if (variante.empty()) EinzugAnpassen(zeilen, t, offene.empty() ? nullptr : &offene);
            // nachLetzter takes effect with a variante only; without one, EinfuegeStelle decides
            // about the last line.
            const bool anhaengen = nachLetzter && t == memo.Lines().Count() - 1;
            const int stelle = variante.empty() ? EinfuegeStelle(memo, t) : anhaengen ? t + 1 : t;
            k = static_cast<int>(zeilen.size());
            runs.push_back({stelle, std::move(zeilen)});
        }
        ZeilenEinfuegen(std::move(runs), timeCodeBehalten);
    } catch (...) {
    }
    // Puts the caret back on the lowest target, which the inserted lines have pushed down: basis 5
    // with 2 lines at each of 3 targets gives 11.
    const int caret = std::min(basis + k * static_cast<int>(ziele.size()), memo.Lines().Count() - 1);
    editor_.ZeileAnwaehlen(std::max(caret, 0), true);
    editor_.EndUpdate();
    einst_.EinfuegenAnAuswahl = anAuswahl;
    if (TextFokussieren) TextFokussieren();
    if (variante.empty()) editor_.UndoSchritt(false);
}

// Lists the lines to replace, bottom-up. With a variante a block is represented by its header and
// its body stays; without one all its lines are listed, and BefehlErsetzen deletes those below the
// header.
EditorOperationen::ErsetzZiele EditorOperationen::ZieleZumErsetzen(bool anAuswahl, bool mitVariante) {
    auto& memo = Memo();
    ErsetzZiele z;
    if (anAuswahl) {
        TEditorMarkierung r;
        MarkierungsBereich(memo, kBlockGanz, r);
        z.Basis = r.Bis;
        if (r.AuswahlAnzahl == 1 && mitVariante) {
            TEditorBlock b;
            BlockErmitteln(memo, r.AuswahlVon, b);
            if (b.Gesamt > 0 && (r.Von == b.BeginZeile - 1 || r.Von == b.BeginZeile || r.Von == b.EndZeile)) {
                z.Zeilen.push_back(b.BeginZeile - 1);
                z.NurKopf = true;
            } else {
                z.Zeilen.push_back(r.Von);
            }
            z.Basis = r.Von;
        } else {
            for (int t = r.Bis; t >= r.Von; --t) z.Zeilen.push_back(t);
        }
    } else {
        MarkerZielzeilenErmitteln(z.Basis, z.Zeilen, mitVariante);
    }
    return z;
}

// Replaces each target by the new lines. variante is the text for a target that heads a block
// which is to stay; when it is empty, the whole block gives way to text.
void EditorOperationen::BefehlErsetzen(const std::wstring& text, bool anAuswahl, bool timeCodeBehalten,
                                       const std::wstring& variante) {
    auto& memo = Memo();
    editor_.UndoSchritt(true);
    Aktiv().Gespeichert = false;
    const int vorher = memo.Lines().Count();
    editor_.BeginUpdate();
    int basis = 0;
    std::wstring neuerText = text;
    try {
        const ErsetzZiele z = ZieleZumErsetzen(anAuswahl, !variante.empty());
        const std::vector<int>& ziele = z.Zeilen;
        basis = z.Basis;
        // The target is a header whose block stays, so variante takes the place of text from here
        // on.
        if (z.NurKopf) neuerText = variante;
        // A plain replace at the markers marks each new line: the old marks go.
        if (!anAuswahl && variante.empty()) memo.MarkerList.Markers.Clear();
        int tiefe = 0;
        for (int t : ziele) {
            if (ZeileOeffnetBlock(memo, t)) {
                tiefe = std::max(0, tiefe - 1);
                ZeileLoeschen(t, true);
                continue;
            }
            if (ZeileSchliesstBlock(memo, t)) {
                ++tiefe;
                ZeileLoeschen(t, true);
                continue;
            }
            if (tiefe > 0) {
                ZeileLoeschen(t, true);
                continue;
            }
            // Asked anew at each target, because deletions further down may have made t the last
            // line.
            const bool letzte = t == memo.Lines().Count() - 1;
            const bool kopf = !letzte && ZeileOeffnetBlock(memo, t + 1);
            auto zeilen = MarkierungsZeilen(!variante.empty() && kopf ? variante : neuerText);
            Hervorheben(zeilen[0]);
            EinzugAnpassen(zeilen, t);
            // A marked line that a whole block replaces gets its one marker on the new first line.
            if (!anAuswahl && !variante.empty() && !kopf) memo.MarkerList.Markers.RemoveMarker(t);
            if (letzte) {
                // At the end the first new line replaces the old one and the rest are appended.
                // With timeCodeBehalten they then find the kept time code in the line above them.
                ZeileErsetzen(t, zeilen[0], timeCodeBehalten);
                for (std::size_t i = 1; i < zeilen.size(); ++i)
                    ZeileEinfuegen(t + static_cast<int>(i), zeilen[i], timeCodeBehalten);
                if (!anAuswahl) memo.MarkerList.Markers.AddMarker(t, 0, kMarkerText);
            } else {
                // Here the last new line replaces the old one and the others go in above it, where
                // they take the kept time code from the line below. Three lines at t = 5 put the
                // third on 5; the first goes in at 5 and the second at 6, which leaves the third
                // on 7.
                ZeileErsetzen(t, zeilen.back(), timeCodeBehalten);
                for (std::size_t i = 0; i + 1 < zeilen.size(); ++i)
                    ZeileEinfuegen(t + static_cast<int>(i), zeilen[i], timeCodeBehalten);
                if (!anAuswahl && !(!variante.empty() && kopf)) memo.MarkerList.Markers.AddMarker(t, 0, kMarkerText);
            }
        }
    } catch (...) {
    }
    // The caret follows the change in length: basis 6 with 12 lines before and 14 after gives 8.
    const int caret = std::min(basis + (memo.Lines().Count() - vorher), memo.Lines().Count() - 1);
    editor_.ZeileAnwaehlen(std::max(caret, 0), true);
    editor_.EndUpdate();
    einst_.EinfuegenAnAuswahl = anAuswahl;
    if (TextFokussieren) TextFokussieren();
    editor_.UndoSchritt(false);
}

void EditorOperationen::LeereKommentarZeile() {
    BefehlEinfuegen(std::wstring(1, kZeichenKommentarBlock), true, false, L"");
}

// ---------------------------------------------------------------- clipboard

void EditorOperationen::KopieFuellen(const TEditorMarkierung& r) {
    clip_.Markierung = r;
    clip_.QuellIndex = editor_.AktuellerMakroIndex();
    clip_.QuellPfad = Aktiv().Pfad;
    // A paste compares this Id to tell whether it goes into another macro, where the named texts
    // have to be brought along.
    clip_.QuellId = Aktiv().Id;
    clip_.Texte.clear();
    // An empty name is found in any text, so without the first test a nameless entry would be
    // copied every time.
    for (const auto& t : Aktiv().Texte)
        if (!t.Name.empty() && r.Text.find(t.Name) != std::wstring::npos) clip_.Texte.push_back(t);
}

// Takes the names that the lines define out of the registries; lines that merely jump to a name
// leave it alone. Without this, a position cut and pasted again would count as present and be
// renamed.
void EditorOperationen::NamenEntfernen(const std::wstring& text) {
    for (const auto& z : MarkierungsZeilen(text)) {
        if (auto n = NameNach(z, kPositionSetzenAnfang)) editor_.PositionsmarkeEntfernen(*n);
        if (auto n = NameNach(z, kBlockErstellenAnfang)) editor_.WiedergabeBlockEntfernen(*n);
    }
}

void EditorOperationen::Kopieren() {
    TEditorMarkierung r;
    MarkierungErmitteln(Memo(), kBlockGanz, r);
    KopieFuellen(r);
    WindowsText(r.Text);
}

void EditorOperationen::Ausschneiden() {
    auto& memo = Memo();
    editor_.UndoSchritt(true);
    Aktiv().Gespeichert = false;
    TEditorMarkierung r;
    MarkierungErmitteln(memo, kBlockGanz, r);
    KopieFuellen(r);
    NamenEntfernen(r.Text);
    WindowsText(r.Text);
    editor_.BeginUpdate();
    ZeilenLoeschen(r.Von, r.Bis, true);
    editor_.EndUpdate();
    editor_.UndoSchritt(false);
    editor_.EditorStatusAktualisieren();
}

void EditorOperationen::Loeschen() {
    auto& memo = Memo();
    TEditorMarkierung r;
    MarkierungErmitteln(memo, kBlockGanz, r);
    // The range may have grown to whole blocks, so it is selected to let the user see what the
    // question is about.
    editor_.ZeilenAuswaehlen(r.Von, r.Bis, r.Bis);
    // Anything but "Ok" leaves the macro as it was, also the empty answer of a box closed
    // otherwise. The undo step begins after this point.
    if (Frage(L"Zeilen l\u00F6schen", L"Sollen die ausgew\u00E4hlten Zeilen gel\u00F6scht werden?", kAbbrechen | kOk) !=
        L"Ok")
        return;
    editor_.UndoSchritt(true);
    Aktiv().Gespeichert = false;
    NamenEntfernen(r.Text);
    memo.ClearSelection();
    editor_.BeginUpdate();
    ZeilenLoeschen(r.Von, r.Bis - 1, true);
    editor_.EndUpdate();
    ZeileLoeschen(r.Von, true);
    editor_.UndoSchritt(false);
    editor_.EditorStatusAktualisieren();
}

void EditorOperationen::MarkerTextSammeln(bool loeschen) {
    auto& memo = Memo();
    int basis = 0;
    std::vector<int> ziele;
    MarkerZielzeilenErmitteln(basis, ziele, false);
    std::vector<std::wstring> zeilen;
    for (int t : ziele) {  // bottom-up: a deletion never moves a target still to come
        zeilen.push_back(memo.Lines().Get(t));
        if (loeschen) ZeileLoeschen(t, true);
    }
    // The lines were collected from the bottom; the clipboard needs them in text order.
    std::reverse(zeilen.begin(), zeilen.end());
    // The copy comes from the active macro like any other: its named texts travel with it.
    TEditorMarkierung m;
    m.Text = Verbinden(zeilen);
    // Without markers the text and the count stay empty, and this replaces the earlier clipboard
    // content all the same.
    m.Anzahl = static_cast<int>(zeilen.size());
    KopieFuellen(m);
}

void EditorOperationen::MarkerKopieren() {
    MarkerTextSammeln(false);
    WindowsText(clip_.Markierung.Text);
}

void EditorOperationen::MarkerAusschneiden() {
    editor_.UndoSchritt(true);
    Aktiv().Gespeichert = false;
    editor_.BeginUpdate();
    MarkerTextSammeln(true);
    editor_.EndUpdate();
    // The lines are gone from the memo by now, so their names are read from the copy in clip_.
    NamenEntfernen(clip_.Markierung.Text);
    WindowsText(clip_.Markierung.Text);
    editor_.UndoSchritt(false);
    editor_.EditorStatusAktualisieren();
}

void EditorOperationen::MarkerLoeschen() {
    auto& memo = Memo();
    editor_.UndoSchritt(true);
    Aktiv().Gespeichert = false;
    int basis = 0;
    std::vector<int> ziele;
    MarkerZielzeilenErmitteln(basis, ziele, false);
    // Runs in its own loop before the deletion, because the names are read from the lines that go
    // next.
    for (int t : ziele) NamenEntfernen(memo.Lines().Get(t));
    editor_.BeginUpdate();
    for (int t : ziele) ZeileLoeschen(t, true);
    editor_.EndUpdate();
    editor_.UndoSchritt(false);
    editor_.EditorStatusAktualisieren();
}

void EditorOperationen::Einfuegen() { EinfuegenAusfuehren(false); }
void EditorOperationen::MarkerEinfuegen() { EinfuegenAusfuehren(true); }

// Settles all questions first: missing variables, names that exist already, and texts from another
// macro. Only then is the memo changed. Renaming works on the local text, so the clipboard can be
// put back to T at the end.
void EditorOperationen::EinfuegenAusfuehren(bool marker) {
    auto& memo = Memo();
    editor_.UndoSchritt(true);
    Aktiv().Gespeichert = false;
    const std::wstring T = clip_.Markierung.Text;
    if (T.empty()) {
        editor_.UndoSchritt(false);
        return;
    }
    std::wstring text = T;
    std::vector<std::wstring> neuePositionen, neueBloecke;
    // Every way out leaves the clipboard and the registries as they were before this paste.
    auto zuruecknehmen = [&] {
        for (const auto& n : neuePositionen) editor_.PositionsmarkeEntfernen(n);
        for (const auto& n : neueBloecke) editor_.WiedergabeBlockEntfernen(n);
        clip_.Markierung.Text = T;
    };

    if (!marker) {
        for (const auto& name : VariablenImText(text)) {
            // A variable registered at its first occurrence passes this test at the later ones, so
            // agreeing once is enough.
            if (editor_.IstVariable(name)) continue;
            const std::wstring frage = L"Die einzuf\u00FCgenden Zeilen enthalten die Variable\r\n" + name +
                                       L"\r\nDiese ist im aktuellen Makro nicht vorhanden.\r\nSoll sie angelegt werden?";
            // Only "Nein" declines; the empty answer of a box closed otherwise registers the
            // variable too.
            if (Frage(kEinfuegenTitel, frage, kNein | kJa) != L"Nein") editor_.VariableRegistrieren(name);
        }
    }

    int basis = 0;
    std::vector<int> markerZiele;
    // Found once, before anything is inserted; the refusal for several targets and the insertion
    // both use this list.
    if (marker) MarkerZielzeilenFuerEinfuegen(basis, markerZiele);
    auto mehrereZiele = [&] {
        if (marker) return markerZiele.size() >= 2;
        TEditorMarkierung r;
        MarkierungErmitteln(memo, kKopfUndBegin, r);
        return r.AuswahlAnzahl >= 2;
    };
    const std::wstring mehrere = marker ? L"Es sind mehr als eine Zeile markiert," : L"Es sind mehr als eine Zeile ausgew\u00E4hlt,";

    // One description for each of the two kinds of named command. "%" in frage is replaced by the
    // name, and formen lists the command forms in which a renamed name has to be followed up.
    struct Art {
        const std::wstring& schluessel;
        const wchar_t* refusal;
        const wchar_t* frage;
        std::vector<std::wstring> formen;
        bool bloecke;
    };
    const Art arten[] = {
        {kPositionSetzenAnfang,
         L"\r\nund die einzuf\u00FCgenden Zeilen enthalten mindestens 1 WiedergabePosition.\r\n"
         L"Eine WiedergabePosition kann aber nur einmal eingef\u00FCgt werden.\r\n"
         L"Die Zwischenablage kann so nicht eingef\u00FCgt werden.",
         L"Die einzuf\u00FCgenden Zeilen enthalten die WiedergabePosition\r\n%\r\nDiese ist im aktuellen Makro schon "
         L"vorhanden.\r\nWenn Sie fortfahren, wird sie nummeriert und umbenannt.",
         {L"WiedergabePosition(\u00ABSetzen\u00BB", L"WiedergabePosition(\u00ABGeheZu\u00BB",
          L"WiedergabePosition(\u00ABZur\u00FCck\u00BB"},
         false},
        {kBlockErstellenAnfang,
         L"\r\nund die einzuf\u00FCgenden Zeilen enthalten mindestens 1 WiedergabeBlock.\r\n"
         L"Ein WiedergabeBlock kann aber nur einmal eingef\u00FCgt werden.\r\n"
         L"Die Zwischenablage kann so nicht eingef\u00FCgt werden.",
         L"Die einzuf\u00FCgenden Zeilen enthalten den WiedergabeBlock\r\n%\r\nDieser ist im aktuellen Makro schon "
         L"vorhanden.\r\nWenn Sie fortfahren, wird er nummeriert und umbenannt.",
         {L"WiedergabeBlock\u0081(\u00ABErstellen\u00BB", L"WiedergabeBlock(\u00ABGeheZu\u00BB"},
         true},
    };
    for (const Art& art : arten) {
        if (text.find(art.schluessel) == std::wstring::npos) continue;
        // A name may be defined once in a macro, and several targets would define it several
        // times.
        if (mehrereZiele()) {
            Frage(kEinfuegenTitel, mehrere + art.refusal, kOk);
            zuruecknehmen();
            return;
        }
        std::vector<std::wstring> neu;
        // The lines are split off before the loop starts, so the renaming below changes text but
        // not the lines being walked.
        for (const auto& z : MarkierungsZeilen(text)) {
            auto name = NameNach(z, art.schluessel);
            if (!name) continue;
            auto vorhanden = [&](const std::wstring& n) {
                // Names chosen earlier in this loop are not registered until it ends, so they have
                // to be looked up here as well.
                if (std::find(neu.begin(), neu.end(), n) != neu.end()) return true;
                return art.bloecke ? editor_.WiedergabeBlockVorhanden(n) : editor_.PositionsmarkeVorhanden(n);
            };
            // A name that is still free in the macro keeps its form and raises no question.
            if (!vorhanden(*name)) continue;
            std::wstring frage = art.frage;
            frage.replace(frage.find(L'%'), 1, *name);
            if (Frage(kEinfuegenTitel, frage, kNein | kJa) == L"Nein") {
                zuruecknehmen();
                return;
            }
            // Looks for the first free number: if "Start" and "Start_001" are taken, the result is
            // "Start_002".
            int n = 1;
            while (vorhanden(Nummeriert(*name, n))) ++n;
            const std::wstring neuerName = Nummeriert(*name, n);
            // Jumps among the pasted lines are renamed along with the definition, so they lead to
            // the pasted copy and not to the line that was there before.
            for (const auto& form : art.formen)
                text = AlleErsetzen(text, form + L"\u201A \u2039" + *name, form + L"\u201A \u2039" + neuerName, true);
            neu.push_back(neuerName);
        }
        clip_.Markierung.Text = text;
        for (const auto& n : neu) {
            if (art.bloecke) {
                editor_.WiedergabeBlockRegistrieren(n);
                // Kept so that cancelling at the second kind of command can unregister what the
                // first one has registered.
                neueBloecke.push_back(n);
            } else {
                editor_.PositionsmarkeRegistrieren(n);
                neuePositionen.push_back(n);
            }
        }
    }

    // Within the same macro the named texts are still at hand, so they are compared and copied
    // only for another one.
    if (!marker && Aktiv().Id != clip_.QuellId) {
        for (const auto& kopie : clip_.Texte) {
            bool gefunden = false;
            for (auto& t : Aktiv().Texte) {
                if (t.Name != kopie.Name) continue;
                gefunden = true;
                const std::wstring frage =
                    L"Die einzuf\u00FCgenden Zeilen enthalten eine Textzuweisung in eine Variable.\r\n"
                    L"In diesem Makro existiert bereits ein Text mit dieser Bezeichnung [" +
                    kopie.Name + L"].\r\nSoll der Text ersetzt werden?";
                // Any answer but "Nein" overwrites the macro's own text with the copied one.
                if (Frage(kEinfuegenTitel, frage, kNein | kJa) != L"Nein") t.Inhalt = kopie.Inhalt;
            }
            if (!gefunden) editor_.TextSpeichern(kopie.Name, kopie.Inhalt, false);
        }
    }

    const auto zeilen = MarkierungsZeilen(text);
    const int n = static_cast<int>(zeilen.size());
    editor_.BeginUpdate();
    int caret = 0;
    try {
        if (IstLeererText(memo)) {
            // The first lines of a new macro replace its placeholder.
            ZeileErsetzen(0, zeilen[0], false);
            // i is also the number of the next free line, so each line is appended behind the one
            // before it.
            for (int i = 1; i < n; ++i) ZeileEinfuegen(i, zeilen[i], false);
            caret = n - 1;
        } else {
            std::vector<int> ziele;
            bool endeZaehlt = false;
            int bis = 0;
            if (marker) {
                ziele = markerZiele;
            } else {
                TEditorMarkierung r;
                MarkierungErmitteln(memo, kKopfUndBegin, r);
                for (int t = r.Bis; t >= r.Von; --t) ziele.push_back(t);
                // In a range of several lines an "end" means that its block is skipped. A lone
                // "end" stays a target and takes the lines into its block, and so does an "end"
                // line carrying a marker.
                endeZaehlt = r.Anzahl > 1;
                bis = r.Bis;
            }
            // Targets come bottom-up: the lines above a target are still those of the pass.
            const auto offene = OffeneBloecke(memo, ziele.empty() ? -1 : *std::max_element(ziele.begin(), ziele.end()));
            std::vector<memo::TQuellMemoStrings::LineRun> runs;
            int tiefe = 0, k = 0;
            for (int t : ziele) {
                if (ZeileOeffnetBlock(memo, t)) {
                    // The same walk as in BefehlEinfuegen: a block entered at its "end" is left
                    // here, and the header above it becomes a target again.
                    tiefe = std::max(0, tiefe - 1);
                    continue;
                }
                if (ZeileSchliesstBlock(memo, t) && endeZaehlt) ++tiefe;
                if (tiefe != 0) continue;
                auto kopie = zeilen;  // each target re-indents its own copy
                if (VorherEinfuegen(runs, t)) ZeilenEinfuegen(std::exchange(runs, {}), false);
                EinzugAnpassen(kopie, t, &offene);
                runs.push_back({EinfuegeStelle(memo, t), std::move(kopie)});
                // Stays 0 when no target took any lines, so the caret is then not moved on from
                // basis.
                k = n;
            }
            ZeilenEinfuegen(std::move(runs), false);
            caret = marker ? basis + k * static_cast<int>(ziele.size()) : bis + n;
        }
    } catch (...) {
    }
    editor_.ZeileAnwaehlen(std::max(0, std::min(caret, memo.Lines().Count() - 1)), true);
    editor_.EditorAktualisieren();
    editor_.EndUpdate();
    editor_.UndoSchritt(false);
    // Brings back the copied names. The next paste then numbers "Start" anew and does not build on
    // "Start_001".
    clip_.Markierung.Text = T;
    if (marker) {
        if (TextFokussieren) TextFokussieren();
        editor_.EditorStatusAktualisieren();
    }
}

// ---------------------------------------------------------------- mouse and drag and drop

void EditorOperationen::ZeichenAnPunkt(int x, int y, int& spalte, int& zeile) {
    auto& memo = Memo();
    int reihe = 0;
    memo.PointToRowCol(x, y, reihe, spalte);
    // The row counts displayed lines from the top of the window, so it is added in visible numbers
    // and turned back into a text line. If the top line is the 15th visible one, row 3 means the
    // text line shown as the 18th.
    zeile = memo.VisibleToLine(memo.LineToVisible(memo.TopLine()) + reihe);
}

void EditorOperationen::MausGedrueckt(bool linkeTaste, int spalte, int zeile) {
    auto& memo = Memo();
    if (!linkeTaste) return;
    // A press left of the first character drops the selection and starts no drag.
    if (spalte <= 0) {
        memo.ClearSelection();
        editor_.EditorStatusAktualisieren();
        return;
    }
    TEditorMarkierung roh;
    MarkierungErmitteln(memo, kRoh, roh);
    if (zeile < roh.Von || zeile > roh.Bis) {
        memo.ClearSelection();
        editor_.EditorStatusAktualisieren();
        if (DetailsSofortAnzeigen && BefehlsDetailsAnzeigen) BefehlsDetailsAnzeigen(std::to_wstring(zeile));
    } else if (DragDrop) {
        // Without a selection one character of the pressed line is selected, which gives the drag
        // a line to work on.
        if (!memo.HasSelection()) memo.SetSelection(0, zeile, 1, zeile);
        // Filled before any dragging: ZiehenUeber and Ablegen know the source by zieh_ alone,
        // already extended to whole blocks.
        MarkierungErmitteln(memo, kBlockGanz, zieh_);
    } else {
        memo.ClearSelection();
        editor_.EditorStatusAktualisieren();
    }
}

// Tells whether the dragged lines may be dropped on this line, and scrolls by one visible line
// when the mouse is on the top line or just below the last one shown.
bool EditorOperationen::ZiehenUeber(int zeile) {
    auto& memo = Memo();
    const int oben = memo.TopLine();
    if (zeile == oben && zeile != 0) {
        memo.SetTopLine(memo.VisibleToLine(memo.LineToVisible(oben) - 1));
    } else {
        const int sichtbar = memo.GetVisibleCount(1);
        const int unter = memo.VisibleToLine(memo.LineToVisible(oben) + sichtbar);
        if (zeile == unter && zeile < memo.Lines().Count() - 1)
            memo.SetTopLine(memo.VisibleToLine(memo.LineToVisible(oben) + 1));
    }
    // A drop here would push the lines between a header and its "begin".
    if (ZeileOeffnetBlock(memo, zeile)) return false;
    return zieh_.Text.empty() ? false : zeile < zieh_.Von || zeile > zieh_.Bis;
}

void EditorOperationen::Ablegen(int t, bool kopieren) {
    auto& memo = Memo();
    // Repeats the rules of ZiehenUeber and adds the lower limit for t, so a drop not announced
    // there is refused before an undo step is taken.
    if (zieh_.Text.empty() || t < 0 || (t >= zieh_.Von && t <= zieh_.Bis) || ZeileOeffnetBlock(memo, t)) return;
    editor_.UndoSchritt(true);
    Aktiv().Gespeichert = false;
    auto zeilen = MarkierungsZeilen(zieh_.Text);
    // Has to run while t still means the line the user dropped on; the steps below move lines.
    EinzugAnpassen(zeilen, t);
    const int n = static_cast<int>(zeilen.size());
    editor_.BeginUpdate();
    // Marker[i] belongs to the i-th dragged line, and a negative Zeile means that there is no
    // marker to carry over.
    auto markerSetzen = [&] {
        for (std::size_t i = 0; i < zieh_.Marker.size(); ++i)
            if (zieh_.Marker[i].Zeile >= 0)
                memo.MarkerList.Markers.AddMarker(t + static_cast<int>(i), zieh_.Marker[i].Bild, zieh_.Marker[i].Text);
    };
    auto quelleLoeschen = [&] {
        ZeilenLoeschen(zieh_.Von, zieh_.Von + zieh_.Anzahl - 1, false);
    };
    if (t < zieh_.Von) {
        // The source lies below t, so deleting it first does not move the place of insertion.
        if (!kopieren) quelleLoeschen();
        for (int i = 0; i < n; ++i) ZeileEinfuegen(t + i, zeilen[i], false);
        markerSetzen();
    } else {
        const int anfang = std::min(t, memo.Lines().Count());
        for (int i = 0; i < n; ++i) ZeileEinfuegen(anfang + i, zeilen[i], false);
        // Set before the source is deleted, because the numbers from t on are right only until the
        // lines move up.
        markerSetzen();
        if (!kopieren) quelleLoeschen();
    }
    editor_.ZeileAnwaehlen(std::min(t, memo.Lines().Count() - 1), true);
    editor_.EndUpdate();
    editor_.UndoSchritt(false);
    editor_.EditorAktualisieren();
    // The lines under the caret changed, the caret line may not have: the block's words are sought
    // anew, or their underline stays where they stood before the move.
    memo.UpdateBlockHighlight();
}

// ---------------------------------------------------------------- marks, comments and time codes

std::vector<int> EditorOperationen::Ziele(bool marker, bool nurKopfUndBegin) {
    // Returns the targets bottom-up in both cases, which EinzugAendern relies on. nurKopfUndBegin
    // narrows the selection only; a marker on a block line takes the whole block either way.
    std::vector<int> ziele;
    if (marker) {
        int basis = 0;
        MarkerZielzeilenErmitteln(basis, ziele, false);
    } else {
        TEditorMarkierung r;
        MarkierungErmitteln(Memo(), nurKopfUndBegin ? kKopfUndBegin : kBlockGanz, r);
        for (int t = r.Bis; t >= r.Von; --t) ziele.push_back(t);
    }
    return ziele;
}

void EditorOperationen::ZeichenAendern(ZeilenZeichen art, bool marker) {
    auto& memo = Memo();
    editor_.UndoSchritt(true);
    Aktiv().Gespeichert = false;
    for (int t : Ziele(marker, false)) {
        // Works on a copy, which Put then writes back. The number of lines does not change, so the
        // targets stay valid throughout.
        std::wstring z = memo.Lines().Get(t);
        switch (art) {
            case ZeilenZeichen::Auskommentieren: ZeichenAnhaengen(z, kZeichenAuskommentiert); break;
            case ZeilenZeichen::Einkommentieren: editor::ZeichenEntfernen(z, kZeichenAuskommentiert); break;
            case ZeilenZeichen::Deaktivieren: ZeichenAnhaengen(z, kZeichenDeaktiviert); break;
            case ZeilenZeichen::Aktivieren: editor::ZeichenEntfernen(z, kZeichenDeaktiviert); break;
        }
        memo.Lines().Put(t, std::move(z));
        memo.SetLineModified(t, true);
    }
    editor_.UndoSchritt(false);
    editor_.EditorStatusAktualisieren();
    editor_.EditorAktualisieren();
}

void EditorOperationen::EinzugAendern(bool vergroessern, bool marker) {
    auto& memo = Memo();
    // Two blanks are one step, the same width that EinzugAnpassen adds inside a block.
    const int delta = vergroessern ? 2 : -2;
    editor_.UndoSchritt(true);
    Aktiv().Gespeichert = false;
    editor_.BeginUpdate();
    const auto ziele = Ziele(marker, false);
    if (!marker && !ziele.empty()) {
        // Targets from the selection are one unbroken range, bottom-up, so back() is its first and
        // front() its last line. Marked lines may lie apart and are indented one by one.
        memo.IndentLines(ziele.back(), ziele.front(), delta);
    } else {
        for (int t : ziele) memo.IndentLines(t, t, delta);
    }
    for (int t : ziele) memo.SetLineModified(t, true);
    editor_.UndoSchritt(false);
    editor_.EndUpdate();
}

// wert must be the ten digits from TimeCodeWert, or the line's columns no longer fit. Lines that
// are no commands are left as they are.
void EditorOperationen::ZeileNeuerTimeCode(int zeile, const std::wstring& wert) {
    auto& lines = Memo().Lines();
    if (!lines.Valid(zeile) || !IstBefehlsZeile(lines.Get(zeile))) return;
    const std::wstring& z = lines.Get(zeile);
    // Rebuilds the line: "0000000250" with an indentation of 2 gives "[0000000250]", four blanks
    // and the command. The last argument has to be false, or ZeileErsetzen would put the old time
    // code back.
    ZeileErsetzen(zeile, L"[" + wert + L"]  " + std::wstring(Einzug(z), L' ') + AbBefehl(z), false);
}

void EditorOperationen::TimeCodeAendern(bool marker) {
    const std::wstring erste = marker ? L"Geben Sie den neuen TimeCode f\u00FCr die markierten Befehle an:"
                                      : L"Geben Sie den neuen TimeCode f\u00FCr die ausgew\u00E4hlten Befehle an:";
    std::wstring text = erste;
    std::optional<std::wstring> wert;
    // Asks again until the value is valid, from the second time on with the rule in front of the
    // question. Cancelling, or a missing input service, ends it before an undo step is taken.
    while (!wert) {
        auto antwort = Eingabe ? Eingabe(L"TimeCode \u00E4ndern", text, L"") : std::nullopt;
        if (!antwort) return;
        wert = TimeCodeWert(*antwort);
        text = L"Der TimeCode muss als Integer mit maximal 10 Stellen angegeben werden.\r\n" + erste;
    }
    editor_.UndoSchritt(true);
    Aktiv().Gespeichert = false;
    editor_.BeginUpdate();
    for (int t : Ziele(marker, true)) ZeileNeuerTimeCode(t, *wert);
    editor_.EndUpdate();
    editor_.UndoSchritt(false);
    if (!marker) editor_.EditorStatusAktualisieren();
}

void EditorOperationen::AusgewaehlteZeilenMarkieren() {
    TEditorMarkierung r;
    MarkierungErmitteln(Memo(), kBlockZeile, r);
    editor_.BeginUpdate();
    for (int l = r.Von; l <= r.Bis; ++l) Memo().MarkerList.Markers.AddMarker(l, 0, kMarkerText);
    editor_.EndUpdate();
}

void EditorOperationen::AusgewaehlteMarkerLoeschen() {
    TEditorMarkierung r;
    MarkierungErmitteln(Memo(), kBlockZeile, r);
    editor_.BeginUpdate();
    for (int l = r.Von; l <= r.Bis; ++l) Memo().MarkerList.Markers.RemoveMarker(l);
    editor_.EndUpdate();
}

void EditorOperationen::AlleMarkerLoeschen() {
    // The snapshots hold the marker list too, so clearing all markers can be undone. Setting or
    // removing them for the selection takes no step here.
    editor_.UndoSchritt(true);
    Memo().MarkerList.Markers.Clear();
    editor_.UndoSchritt(false);
    editor_.EditorAktualisieren();
}

void EditorOperationen::HaltepunktUmschalten() {
    auto& memo = Memo();
    TEditorMarkierung r;
    MarkierungErmitteln(memo, kBlockZeile, r);
    editor_.BeginUpdate();
    // Each line is switched for itself: with a breakpoint on 3 and none on 4, the result is none
    // on 3 and one on 4.
    for (int l = r.Von; l <= r.Bis; ++l) memo.SetBreakPoint(l, !memo.GetBreakPoint(l));
    editor_.EndUpdate();
}

void EditorOperationen::AlleHaltepunkteLoeschen() { Memo().ClearBreakPoints(); }

void EditorOperationen::GutterKlick(int zeile, bool strg) {
    auto& memo = Memo();
    if (!memo.Lines().Valid(zeile)) return;
    if (strg) {
        memo.SetBreakPoint(zeile, !memo.GetBreakPoint(zeile));
        // A breakpoint counts as a change of the macro here, while the marker branches below leave
        // the saved state alone.
        Aktiv().Gespeichert = false;
        editor_.EditorStatusAktualisieren();
    } else if (memo.LineHasMarker(zeile)) {
        memo.MarkerList.Markers.RemoveMarker(zeile);
    } else {
        memo.MarkerList.Markers.AddMarker(zeile, 0, kMarkerText);
    }
}

DoppelKlickZiel EditorOperationen::DoppelKlick() {
    auto& memo = Memo();
    const int zeile = memo.CurY();
    if (!memo.Lines().Valid(zeile) || memo.Lines().Get(zeile).empty()) return DoppelKlickZiel::Nichts;
    // BefehlsAnfang counts from 1, so the test below takes off 1 for the index and 2 for the
    // blanks behind the bracket. Without indentation 15 gives 12, and columns 0 to 11, the
    // bracketed digits, open the time code field.
    const std::wstring& z = memo.Lines().Get(zeile);
    // Only a command line has digits to edit in place.
    if (IstBefehlsZeile(z) && memo.CurX() < BefehlsAnfang(z) - 1 - 2 &&
        BefehlsnameEditorZeile(memo, zeile) != L"Kommentar")
        return DoppelKlickZiel::TimeCodeFeld;
    // The details are opened from here, while for the time code field the caller learns from the
    // result that it has to act.
    if (BefehlsDetailsAnzeigen) BefehlsDetailsAnzeigen(std::to_wstring(zeile));
    return DoppelKlickZiel::BefehlsDetails;
}

bool EditorOperationen::TimeCodeFeldAnwenden(const std::wstring& text) {
    const auto wert = TimeCodeWert(text);
    // Invalid input changes nothing and takes no undo step; the caller sees it by the result.
    if (!wert) return false;
    editor_.UndoSchritt(true);
    Aktiv().Gespeichert = false;
    editor_.BeginUpdate();
    // The value goes to the caret line, and a line that is no command stays as it is.
    ZeileNeuerTimeCode(Memo().CurY(), *wert);
    editor_.EndUpdate();
    editor_.UndoSchritt(false);
    editor_.EditorStatusAktualisieren();
    return true;
}

void EditorOperationen::AlleHervorhebungenEntfernen() {
    auto& lines = Memo().Lines();
    editor_.BeginUpdate();
    editor_.PositionsmarkenHervorheben(false);
    for (int i = 0; i < lines.Count(); ++i) {
        // Lines without the sign are passed over, so they are neither copied nor written back.
        if (lines.Get(i).find(kZeichenSuchtreffer) == std::wstring::npos) continue;
        std::wstring z = lines.Get(i);
        editor::ZeichenEntfernen(z, kZeichenSuchtreffer);
        lines.Put(i, std::move(z));
    }
    editor_.EndUpdate();
    einst_.PositionsmarkenHervorgehoben = false;
    // Hervorheben looks commands up in this list; if it were kept, the next inserted line of such
    // a command would be highlighted again.
    einst_.HervorgehobeneBefehle.clear();
    editor_.EditorAktualisieren();
}

}  // namespace tx::editor
