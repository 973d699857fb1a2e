// Code folding: regions from the styler's region definitions, visible rows, expanding and collapsing.
#include <algorithm>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_set>

#include "memo/model/quell_memo.h"
#include "common/deutsch.h"
#include "common/notation.h"

namespace tx::memo {

namespace {

// One region noticed during a fold pass: the line it begins on, the index of its definition and
// the line it ends on. An end of -1 means that no end has been found yet.
struct Eintrag {
    int start = 0;
    int def = 0;
    int end = -1;
};

// The words are stored upper-cased because the pass upper-cases every line it reads, so ASCII case
// plays no part in matching.
struct Definition {
    std::wstring ident, start, end;
    TRegionType type;
};

// An empty definition word matches nothing, so a definition may leave out its start or end word.
bool Gleich(std::wstring_view a, const std::wstring& b) { return !b.empty() && a == b; }

// What a fold pass asks of the styler for every character and word, prepared once: the pass runs
// after every edit, and preparing it each time cost more than the pass over a short text.
struct RegionTafel {
    // Held as a copy, so that a definition edited in place in the styler still shows up as a
    // difference at the next call.
    std::vector<TRegionDefinition> quelle;              // the styler's definitions it was made from
    std::wstring quellSymbole;                          // the styler's delimiter characters it was made from
    std::wstring symbole;                               // those and the braces
    std::vector<Definition> defs;                       // upper-cased
    // The views point at the strings inside defs, so defs must not grow or change once this set is
    // filled.
    std::unordered_set<std::wstring_view> regionWords;  // views into defs
    // regionStarts is a coarse filter over the low 16 bits of a first character; a false hit is
    // settled by regionWords. delimTab is exact for the characters it covers.
    std::bitset<0x10000> regionStarts, delimTab;
};

// The order of the definitions counts too, since the pass refers to them by index. ShowComments is
// left out because the table holds nothing made from it.
bool GleicheDefinitionen(const std::vector<TRegionDefinition>& a, const std::vector<TRegionDefinition>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.Identifier == y.Identifier && x.RegionStart == y.RegionStart && x.RegionEnd == y.RegionEnd &&
               x.RegionType == y.RegionType;
    });
}

// The table of the styler's current definitions; made again whenever they differ from the last one's.
const RegionTafel& TafelVon(const TQuellCustomMemoStyler& st) {
    // One table per thread. The reference handed out stays valid until a later call on the same
    // thread meets different definitions and replaces the table.
    thread_local std::unique_ptr<RegionTafel> letzte;
    std::wstring symbole = st.DelimiterChars();
    if (letzte && letzte->quellSymbole == symbole && GleicheDefinitionen(letzte->quelle, st.RegionDefinitions))
        return *letzte;
    auto t = std::make_unique<RegionTafel>();
    t->quelle = st.RegionDefinitions;
    t->symbole = symbole;
    // This keeps the characters as the styler gave them, without the added braces. Comparing
    // against symbole instead would fail on every call whenever a brace had to be added.
    t->quellSymbole = std::move(symbole);
    // Braces must split words even if the styler does not list them: "A{" has to give the tokens A
    // and {.
    if (t->symbole.find(L'{') == std::wstring::npos) t->symbole += L'{';
    if (t->symbole.find(L'}') == std::wstring::npos) t->symbole += L'}';
    for (wchar_t c : t->symbole)
        if (static_cast<std::uint32_t>(c) < t->delimTab.size()) t->delimTab.set(static_cast<std::uint32_t>(c));
    for (const auto& d : st.RegionDefinitions)
        t->defs.push_back({common::AsciiGrossSchreiben(d.Identifier), common::AsciiGrossSchreiben(d.RegionStart),
                           common::AsciiGrossSchreiben(d.RegionEnd), d.RegionType});
    // Runs after defs is complete, because growing the vector would move the strings the views
    // refer to.
    for (const auto& d : t->defs)
        for (const std::wstring* w : {&d.ident, &d.start, &d.end}) {
            if (w->empty()) continue;
            t->regionWords.insert(*w);
            t->regionStarts.set(static_cast<std::uint32_t>((*w)[0]) & 0xFFFF);
        }
    letzte = std::move(t);
    return *letzte;
}

}  // namespace

// Switching off leaves the flags on the lines; hasCollapsed then answers false, so rows and lines
// coincide. Switching on again runs a pass, which carries over the collapsed state still stored
// there.
void TQuellCustomMemo::SetCodeFoldingEnabled(bool v) {
    if (v == foldingEnabled_) return;
    foldingEnabled_ = v;
    if (v) UpdateCodeFolding();
    port_->CaretChanged();
    invalidate();
}

// Brings the regions up to date on first use after they went stale. The cast lets const callers
// trigger the pass.
void TQuellCustomMemo::ensureFolding() const {
    if (foldingStale_) const_cast<TQuellCustomMemo*>(this)->UpdateCodeFolding();
}

// The count is tested before the pass so that text without collapsed regions costs nothing here: a
// pass restores collapsed states but creates none. It is tested again afterwards because the pass
// may have dropped the last one.
bool TQuellCustomMemo::hasCollapsed() {
    if (!foldingEnabled_ || collapsedCount_ == 0) return false;
    ensureFolding();
    return collapsedCount_ > 0;
}

void TQuellCustomMemo::ClearFolding() {
    regionCount_ = 0;
    collapsedCount_ = 0;
    foldsChanged();
    TQuellMemoStrings& lines = Lines();
    const int n = lines.Count();
    for (int i = 0; i < n; ++i) {
        if (TLineProp* p = lines.Prop(i)) {
            p->Expanded = true;
            p->RegionEndCount = 0;
            p->InsideRegion = false;
            p->RegionStart = false;
        }
    }
    invalidate();
}

// Collects regions in three lists while reading the text once, then enters them through addRegion.
// The order closed, opened, files matters: addRegion keeps the first region for a start line, so a
// closed region wins over the others there.
void TQuellCustomMemo::UpdateCodeFolding() {
    // Cleared before any work, so that an ensureFolding reached from within the pass does not
    // start it again.
    foldingStale_ = false;
    TQuellCustomMemoStyler* st = CurrentStyler();
    if (!foldingEnabled_ || !st || !useStyler_ || st->RegionDefinitions.empty()) return;
    TQuellMemoStrings& lines = Lines();
    const int n = lines.Count();

    // The collapsed states must be read before ClearFolding, which sets every line back to
    // expanded and the counters to zero.
    std::vector<std::pair<int, bool>> remembered;
    for (int i = 0; i < n; ++i) {
        const TLineProp* p = lines.Prop(i);
        if (p && p->RegionStart) remembered.emplace_back(i, p->Expanded);
    }
    ClearFolding();

    const RegionTafel& tafel = TafelVon(*st);
    const std::vector<Definition>& defs = tafel.defs;
    auto isDelim = [&](wchar_t c) {
        const auto u = static_cast<std::uint32_t>(c);
        return u < tafel.delimTab.size() ? tafel.delimTab.test(u) : tafel.symbole.find(c) != std::wstring::npos;
    };
    const std::wstring lc = st->LineComment, mcl = st->MultiCommentLeft, mcr = st->MultiCommentRight;
    // Most words of a line are none of the region words: those are passed over at once, most of
    // them by their first character.
    auto isRegionWord = [&](std::wstring_view t) {
        return !t.empty() && tafel.regionStarts.test(static_cast<std::uint32_t>(t[0]) & 0xFFFF) &&
               tafel.regionWords.count(t) > 0;
    };

    // Counts open start words that no header was waiting for, such as a nested BEGIN. Their end
    // words use up this count instead of closing a region.
    int skip = 0;
    int p1Line = -1, p1Def = -1, p2Line = -1, p2Def = -1;
    // True while the region made from p2 is open. A further start word then belongs to its body
    // and raises skip rather than taking p1.
    bool p2Used = false;
    std::vector<Eintrag> closed, opened, files;
    auto reset = [&] {
        p1Line = p1Def = p2Line = p2Def = -1;
        p2Used = false;
    };

    bool inComment = false;
    // The tokens are views into s or ersterWort, so neither may change between filling this list
    // and the end of the token loop.
    std::vector<std::wstring_view> tokens;
    std::wstring ersterWort;  // the word before a comment on the same line
    std::wstring s;
    for (int line = 0; line < n; ++line) {
        const std::wstring& raw = lines.Get(line);
        // A line carrying either marker is passed over completely: it yields no tokens and leaves
        // inComment as it was.
        if (raw.find(kKommentarBlock) != std::wstring::npos || raw.find(kAuskommentiert) != std::wstring::npos)
            continue;
        {
            std::size_t a0 = 0, b0 = raw.size();
            while (a0 < b0 && raw[a0] <= L' ') ++a0;
            while (b0 > a0 && raw[b0 - 1] <= L' ') --b0;
            s.assign(raw, a0, b0 - a0);
            for (auto& c : s) c = common::AsciiGrossBuchstabe(c);
        }
        tokens.clear();
        bool skipLine = false;
        if (inComment) {
            // If the styler defines no closing mark, a block comment once opened runs to the end
            // of the text.
            const std::size_t q = mcr.empty() ? std::wstring::npos : s.find(mcr);
            if (q == std::wstring::npos)
                skipLine = true;
            else {
                inComment = false;
                s.erase(0, q + mcr.size());
            }
        } else {
            const std::size_t a = mcl.empty() ? std::wstring::npos : s.find(mcl);
            const std::size_t b = lc.empty() ? std::wstring::npos : s.find(lc);
            // The line comment comes first, so a block opener behind it is mere text and must not
            // set inComment.
            if (a != std::wstring::npos && b != std::wstring::npos && b < a) {
                s.erase(b);
            } else if (a != std::wstring::npos && b != std::wstring::npos) {
                const std::size_t q = s.find(mcr, a);
                if (q != std::wstring::npos) {
                    s.erase(a, q + mcr.size() - a);
                    // Searched again because the erase shifted the text, and the first hit may
                    // have lain within the block comment. In "X (* // *) END" the slashes vanish
                    // with the comment and END survives.
                    const std::size_t b2 = s.find(lc);
                    if (b2 != std::wstring::npos) s.erase(b2);
                } else {
                    inComment = true;
                    s.erase(a);
                }
            } else if (a != std::wstring::npos) {
                const std::size_t q = mcr.empty() ? std::wstring::npos : s.find(mcr, a);
                if (q == std::wstring::npos) {
                    inComment = true;
                    s.erase(a);
                } else {
                    // A region word may itself be part of the comment, as in "{$REGION 'A'}" with
                    // braces as comment marks. It is taken out here, before the erase below
                    // removes it along with the comment.
                    std::size_t stop = 0;
                    while (stop < s.size() && s[stop] != L' ' && s[stop] != L';' && s[stop] != L':' &&
                           s.compare(stop, mcr.size(), mcr) != 0)
                        ++stop;
                    const std::wstring word = common::Trimmen(s.substr(0, stop));
                    ersterWort.clear();
                    if (isRegionWord(word)) {
                        // Copied to a string of its own, since a view into s would not survive the
                        // erase.
                        ersterWort = word;
                    } else if (stop < s.size() && !word.empty()) {
                        const std::wstring w2 = word.substr(0, word.size() - 1);
                        if (!w2.empty() && w2 != L";" && w2 != L":" && isRegionWord(w2)) ersterWort = w2;
                    }
                    if (!ersterWort.empty()) tokens.push_back(ersterWort);
                    s.erase(a, q + mcr.size() - a);
                }
            } else if (b != std::wstring::npos) {
                s.erase(b);
            }
        }
        if (skipLine) continue;
        // Splits what is left at spaces, delimiters, semicolons and colons. Delimiters become
        // tokens of one character, so that a brace can serve as a region word; semicolons and
        // colons only separate. "IF A{B;}" gives IF, A, {, B and }.
        for (std::size_t i = 0; i < s.size();) {
            const wchar_t c = s[i];
            if (c == L' ') {
                ++i;
                continue;
            }
            if (isDelim(c) || c == L';' || c == L':') {
                if (c != L';' && c != L':') tokens.emplace_back(s.data() + i, 1);
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < s.size() && s[j] != L' ' && s[j] != L';' && s[j] != L':' && !isDelim(s[j])) ++j;
            std::size_t a1 = i, b1 = j;
            while (a1 < b1 && s[a1] <= L' ') ++a1;
            while (b1 > a1 && s[b1 - 1] <= L' ') --b1;
            if (b1 > a1) tokens.emplace_back(s.data() + a1, b1 - a1);
            i = j;
            if (i < s.size() && (s[i] == L';' || s[i] == L':')) ++i;
        }

        // Each token is tried against the definitions in order. A break ends the search for that
        // token, while continue lets a later definition react to the same word.
        for (const auto& t : tokens) {
            if (!isRegionWord(t)) continue;
            for (int j = 0; j < static_cast<int>(defs.size()); ++j) {
                const Definition& d = defs[j];
                // Ignored regions are paired up like closed ones so that their end words do not
                // close something else; they are dropped when the regions are entered.
                const bool closedKind = d.type == TRegionType::rtClosed || d.type == TRegionType::rtIgnore;
                if (Gleich(t, d.ident)) {
                    if (d.type == TRegionType::rtOpen) {
                        if (line > 0 && !opened.empty()) opened.back().end = line - 1;
                        opened.push_back({line, j, -1});
                        continue;
                    }
                    if (d.type == TRegionType::rtFile) {
                        files.push_back({line, j, -1});
                        continue;
                    }
                    // The identifier is its own start word, so the region opens at once instead of
                    // waiting as a header.
                    if (d.ident == d.start) {
                        closed.push_back({line, j, -1});
                    } else if (p1Line < 0) {
                        p1Line = line;
                        p1Def = j;
                    } else {
                        // With both places taken, the newer header moves to p1 and the oldest is
                        // given up.
                        if (p2Line >= 0) {
                            p1Line = p2Line;
                            p1Def = p2Def;
                        }
                        p2Line = line;
                        p2Def = j;
                    }
                    break;
                }
                if (closedKind && Gleich(t, d.start)) {
                    // The newer header has first claim on a start word, which makes the inner of
                    // two nested headers open before the outer.
                    if (skip == 0 && p2Line >= 0 && !p2Used) {
                        closed.push_back({p2Line, p2Def, -1});
                        p2Used = true;
                    } else if (skip == 0 && p1Line >= 0 && !p2Used) {
                        closed.push_back({p1Line, p1Def, -1});
                        reset();
                    } else {
                        ++skip;
                    }
                    break;
                }
                if (closedKind && Gleich(t, d.end)) {
                    if (skip > 0) {
                        --skip;
                    } else {
                        bool done = false;
                        // Searched from the back so that an end word closes the innermost open
                        // region that uses this word.
                        for (auto it = closed.rbegin(); it != closed.rend(); ++it) {
                            if (it->end < 0 && defs[it->def].end == t) {
                                it->end = line;
                                // The inner body is finished, so p2 is freed and the next start
                                // word can go to the header waiting in p1.
                                if (it->start == p2Line && p2Used) {
                                    p2Line = p2Def = -1;
                                    p2Used = false;
                                }
                                done = true;
                                break;
                            }
                        }
                        // An end word that closes nothing shows that the waiting headers have no
                        // body to come, so they are forgotten.
                        if (!done) reset();
                    }
                    break;
                }
            }
        }
    }

    // Closed regions whose end word was not found are left out, unlike open and file regions,
    // which extend to the last line.
    for (const auto& e : closed)
        if (e.end >= 0 && defs[e.def].type != TRegionType::rtIgnore) addRegion(e.start, e.end);
    for (const auto& e : opened) addRegion(e.start, e.end >= 0 ? e.end : n - 1);
    for (const auto& e : files) addRegion(e.start, n - 1);

    // A collapsed state is restored where the same line still starts a region; elsewhere it is
    // lost and the line stays expanded.
    for (const auto& [line, expanded] : remembered) {
        TLineProp* p = lines.Prop(line);
        if (p && p->RegionStart) {
            p->Expanded = expanded;
            if (!expanded) ++collapsedCount_;
        }
    }
    foldsChanged();
    UpdateScrollBars(true);
    invalidate();
}

void TQuellCustomMemo::addRegion(int s, int e) {
    TQuellMemoStrings& lines = Lines();
    if (!(0 <= s && s < e && e < lines.Count())) return;
    if (const TLineProp* p = lines.Prop(s); p && p->RegionStart) return;
    TLineProp& ps = lines.EnsureProp(s);
    ps.RegionStart = true;
    TLineProp& pe = lines.EnsureProp(e);
    pe.InsideRegion = true;
    ++pe.RegionEndCount;
    for (int i = s + 1; i < e; ++i) lines.EnsureProp(i).InsideRegion = true;
    ++regionCount_;
    foldsChanged();
}

// Adds a region by hand. The next full pass clears it unless the styler's definitions yield it as
// well.
void TQuellCustomMemo::AddRegion(int s, int e) {
    addRegion(s, e);
    UpdateScrollBars(true);
    invalidate();
}

bool TQuellCustomMemo::IsRegionStart(int line) {
    ensureFolding();
    const TLineProp* p = Lines().Prop(line);
    return p && p->RegionStart;
}

// A line without properties counts as expanded.
bool TQuellCustomMemo::IsExpanded(int line) {
    ensureFolding();
    const TLineProp* p = Lines().Prop(line);
    return !p || p->Expanded;
}

int TQuellCustomMemo::GetRegionEnd(int s) {
    ensureFolding();
    const TQuellMemoStrings& lines = Lines();
    const TLineProp* ps = lines.Prop(s);
    if (!ps || !ps->RegionStart) return -1;
    int depth = 1, ends = 0;
    for (int k = s + 1; k < lines.Count(); ++k) {
        const TLineProp* p = lines.Prop(k);
        if (!p) continue;
        // Ends are counted before a start on the same line, so a line like "} else {" closes the
        // upper region before it opens the lower one.
        if (p->RegionEndCount > 0) {
            ends += p->RegionEndCount;
            if (ends >= depth) return k;
        }
        if (p->RegionStart) ++depth;
    }
    return -1;
}

// The line of every visible row, built once per change of the folds or the line count, so that
// mapping rows and lines does not walk the text from its start each time.
void TQuellCustomMemo::buildVisibleMap() {
    const TQuellMemoStrings& lines = Lines();
    if (visibleMapValid_ && visibleMapGeneration_ == lines.Generation()) return;
    visibleMap_.clear();
    const int n = lines.Count();
    for (int l = 0; l < n; l = nextVisibleLine(l)) visibleMap_.push_back(l);
    visibleMapValid_ = true;
    visibleMapGeneration_ = lines.Generation();
}

// Without collapsed regions a row is its line and no map is needed. A row outside the map is
// returned unchanged.
int TQuellCustomMemo::VisibleToLine(int v) {
    if (!hasCollapsed()) return v;
    buildVisibleMap();
    return v >= 0 && v < static_cast<int>(visibleMap_.size()) ? visibleMap_[std::size_t(v)] : v;
}

int TQuellCustomMemo::LineToVisible(int target) {
    if (!hasCollapsed()) return target;
    const int n = Lines().Count();
    if (target < 0 || target >= n) return target;
    buildVisibleMap();
    // The row whose line is the last one at or before the target: a hidden line belongs to the row
    // of its region's start.
    const auto it = std::upper_bound(visibleMap_.begin(), visibleMap_.end(), target);
    return static_cast<int>(it - visibleMap_.begin()) - 1;
}

// After a region collapsed, a caret inside it moves to the region's start line, its column
// clamped to that line, and the selection is cleared: typing never lands in a hidden line.
void TQuellCustomMemo::caretOffFoldedLines() {
    // Going to the row and back leaves a visible line as it is and turns a hidden one into the
    // start line of its fold.
    const int sichtbar = VisibleToLine(LineToVisible(curY_));
    if (sichtbar == curY_) return;
    ClearSelection();
    // The line is set before the column, because the clamp reads the length of the line the caret
    // is now on.
    SetCurY(sichtbar);
    SetCurX(std::min(curX_, static_cast<int>(Lines().Get(curY_).size())));
    collapseSelection();
}

void TQuellCustomMemo::SetExpanded(int line, bool flag) {
    ensureFolding();
    TLineProp* p = Lines().Prop(line);
    // Leaving early when the flag already has this value keeps collapsedCount_ exact; a repeated
    // call would otherwise count the region twice.
    if (!p || !foldingEnabled_ || !p->RegionStart || p->Expanded == flag) return;
    p->Expanded = flag;
    collapsedCount_ += flag ? -1 : 1;
    foldsChanged();
    UpdateScrollBars(true);
    invalidate();
    // Must follow foldsChanged, since it maps the caret through the visible rows; the lines below
    // then work with the caret's final line.
    caretOffFoldedLines();
    if (AutoExpand) putLineRecorded(curY_, GetTrimmedLine(curY_));
    port_->CaretChanged();
}

// Does what SetExpanded does for many lines but updates view and caret once. A line listed twice
// is counted once, as its flag already matches the second time, and if nothing changed nothing is
// notified.
void TQuellCustomMemo::SetExpandedLines(const std::vector<int>& lines, bool flag) {
    if (!foldingEnabled_) return;
    ensureFolding();
    bool geaendert = false;
    for (int line : lines) {
        TLineProp* p = Lines().Prop(line);
        if (!p || !p->RegionStart || p->Expanded == flag) continue;
        p->Expanded = flag;
        collapsedCount_ += flag ? -1 : 1;
        geaendert = true;
    }
    if (!geaendert) return;
    foldsChanged();
    UpdateScrollBars(true);
    invalidate();
    caretOffFoldedLines();
    if (AutoExpand) putLineRecorded(curY_, GetTrimmedLine(curY_));
    port_->CaretChanged();
}

void TQuellCustomMemo::ToggleExpanded(int line) { SetExpanded(line, !IsExpanded(line)); }

// Expands or collapses every region in one pass: the flags first, then the view and the caret once.
static void AlleSetzen(TQuellMemoStrings& lines, bool flag, int& collapsed) {
    for (int i = 0; i < lines.Count(); ++i) {
        TLineProp* p = lines.Prop(i);
        if (p && p->RegionStart && p->Expanded != flag) {
            p->Expanded = flag;
            collapsed += flag ? -1 : 1;
        }
    }
}

// Expanding hides no line, so the caret can stay where it is, unlike in CollapseAll.
void TQuellCustomMemo::ExpandAll() {
    if (!foldingEnabled_) return;
    ensureFolding();
    AlleSetzen(Lines(), true, collapsedCount_);
    collapsedCount_ = 0;
    foldsChanged();
    UpdateScrollBars(true);
    invalidate();
    port_->CaretChanged();
}

// Nested regions are collapsed as well, so opening an outer one afterwards shows its inner ones
// still closed.
void TQuellCustomMemo::CollapseAll() {
    if (!foldingEnabled_) return;
    ensureFolding();
    AlleSetzen(Lines(), false, collapsedCount_);
    foldsChanged();
    UpdateScrollBars(true);
    invalidate();
    caretOffFoldedLines();
    port_->CaretChanged();
}

// Takes away the region starting on this line without a new pass, finding its end by the same
// count of starts and ends as GetRegionEnd.
void TQuellCustomMemo::dissolveRegionStart(int line) {
    TQuellMemoStrings& lines = Lines();
    TLineProp* ps = lines.Prop(line);
    if (!ps || !ps->RegionStart) return;
    // If the start lies within an outer region, the lines remain inside that one and keep their
    // InsideRegion flag.
    const bool startInside = ps->InsideRegion;
    int depth = 1, ends = 0;
    for (int k = line + 1; k < lines.Count(); ++k) {
        TLineProp* p = lines.Prop(k);
        if (!p) continue;
        const bool topLevel = depth == 1;
        if (p->RegionEndCount > 0) {
            ends += p->RegionEndCount;
            if (ends >= depth) {
                // One end is taken off, not all: other regions may end on the same line.
                --p->RegionEndCount;
                if (!startInside && p->RegionEndCount == 0) p->InsideRegion = false;
                break;
            }
        }
        if (topLevel && !startInside && !p->RegionStart) p->InsideRegion = false;
        if (p->RegionStart) ++depth;
    }
    --regionCount_;
    // The count must be corrected while Expanded still tells whether the region was collapsed; the
    // flag is then reset for any later region on this line.
    if (!ps->Expanded) --collapsedCount_;
    ps->RegionStart = false;
    ps->Expanded = true;
    foldsChanged();
}

// The counterpart for an end line: it looks upwards for the matching start and removes that
// region.
void TQuellCustomMemo::dissolveRegionEnd(int line) {
    TQuellMemoStrings& lines = Lines();
    TLineProp* pe = lines.Prop(line);
    if (!pe || pe->RegionEndCount <= 0) return;
    int nest = 0, start = -1;
    for (int k = line - 1; k >= 0; --k) {
        const TLineProp* p = lines.Prop(k);
        if (!p) continue;
        // The start is tested before the ends of the same line, the reverse of the downward walk:
        // in "} else {" the start lies nearer to the line being dissolved.
        if (p->RegionStart) {
            if (nest == 0) {
                start = k;
                break;
            }
            --nest;
        }
        if (p->RegionEndCount > 0) nest += p->RegionEndCount;
    }
    if (start < 0) return;
    --regionCount_;
    --pe->RegionEndCount;
    TLineProp* ps = lines.Prop(start);
    if (!ps->Expanded) --collapsedCount_;
    ps->RegionStart = false;
    ps->Expanded = true;
    foldsChanged();
    // A next line that is inside a region is taken to mean that an outer region surrounds this
    // one, so the flags in between stay.
    const TLineProp* after = lines.Prop(line + 1);
    if (!(after && after->InsideRegion))
        for (int k = start + 1; k < line; ++k)
            if (TLineProp* p = lines.Prop(k)) p->InsideRegion = false;
    invalidate();
}

// Builds the text for a region's start line from what follows its region word. With "}" as closing
// mark, "  {$REGION 'Setup'}" gives "  ['Setup']". On failure definition is -1 and caption is
// empty.
bool TQuellCustomMemo::GetRegionCaption(int line, int& definition, std::wstring& caption) {
    definition = -1;
    caption.clear();
    TQuellCustomMemoStyler* st = CurrentStyler();
    if (!foldingEnabled_ || !st || !IsRegionStart(line)) return false;
    const std::wstring& raw = Lines().Get(line);
    const std::size_t lead = raw.find_first_not_of(L' ');
    const std::wstring indent = raw.substr(0, lead == std::wstring::npos ? raw.size() : lead);
    const std::wstring t = common::Trimmen(raw);
    const std::wstring& mcr = st->MultiCommentRight;
    std::size_t stop = 0;
    // The word also ends at the closing comment mark, so that a region word directly followed by
    // it is still recognised.
    while (stop < t.size() && t[stop] != L' ' && t[stop] != L';' && t[stop] != L':' &&
           (mcr.empty() || t.compare(stop, mcr.size(), mcr) != 0))
        ++stop;
    const std::wstring word = common::AsciiGrossSchreiben(t.substr(0, stop));
    for (int j = 0; j < static_cast<int>(st->RegionDefinitions.size()); ++j) {
        const auto& d = st->RegionDefinitions[j];
        auto up = [](const std::wstring& s) { return common::AsciiGrossSchreiben(s); };
        if (Gleich(word, up(d.Identifier)) || Gleich(word, up(d.RegionStart)) || Gleich(word, up(d.RegionEnd))) {
            // The first definition that matches decides; if it shows no comments, later ones are
            // not tried.
            if (!d.ShowComments) return false;
            std::wstring rest = t.substr(stop);
            if (!mcr.empty()) {
                const std::size_t q = rest.find(mcr);
                if (q != std::wstring::npos) rest.erase(q);
            }
            definition = j;
            caption = indent + L"[" + common::Trimmen(rest) + L"]";
            return true;
        }
    }
    return false;
}

}  // namespace tx::memo
