/*
 * Stores the lines and keeps the figures derived from them in step: line widths, dirty points,
 * generation and text stamp. The Plain operations do this bookkeeping. Put, Insert, InsertRuns and
 * Delete hand the edit to the memo if one is set and otherwise go straight to their Plain
 * counterpart. Clear, SetText and Assign work on the plain level even with a memo, empty the undo
 * list and tell the memo once at the end.
 */
#include "memo/model/memo_strings.h"

#include <algorithm>
#include <atomic>

#include "memo/model/quell_memo.h"
#include "memo/model/undo_list.h"

namespace tx::memo {

// Tabs are not aligned to columns: with tabSize 4, "a\tb" becomes six characters long. A size of
// zero or less drops the tabs.
std::wstring TabsErsetzen(const std::wstring& text, int tabSize) {
    if (text.find(L'\t') == std::wstring::npos) return text;
    std::wstring out;
    out.reserve(text.size() + 8);
    for (wchar_t c : text) {
        if (c == L'\t')
            out.append(static_cast<std::size_t>(tabSize > 0 ? tabSize : 0), L' ');
        else
            out.push_back(c);
    }
    return out;
}

// Line breaks as CRLF, whatever the source wrote.
std::wstring ZeilenumbruecheCrLf(const std::wstring& t) {
    std::wstring out;
    out.reserve(t.size() + 8);
    for (std::size_t i = 0; i < t.size(); ++i) {
        const wchar_t c = t[i];
        if (c == L'\r' || c == L'\n') {
            // A CR LF pair is consumed as one break, so "a\r\n\nb" yields two breaks and not
            // three.
            if (c == L'\r' && i + 1 < t.size() && t[i + 1] == L'\n') ++i;
            out += L"\r\n";
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::uint64_t TQuellMemoStrings::NewTextStamp() {
    // One counter serves all lists, and being atomic it gives lists on different threads different
    // stamps. The first stamp is 1, so 0 matches no list.
    static std::atomic<std::uint64_t> letzter{0};
    return ++letzter;
}

const std::wstring& TQuellMemoStrings::Get(int i) const {
    // The result is a reference, so an invalid index needs an empty string that outlives the call.
    static const std::wstring leer;
    return Valid(i) ? zeilen_[i].text : leer;
}

std::wstring TQuellMemoStrings::GetText() const {
    std::wstring out;
    const int n = Count();
    for (int i = 0; i < n; ++i) {
        if (i > 0) out += L"\r\n";
        out += zeilen_[i].text;
    }
    return out;
}

// Counting lines per length gives the widest line without scanning the texts. With lengths 3, 7
// and 7, removing one 7 leaves widest_ at 7; removing the other walks it down to 3. Every -1 must
// name the length that was once counted with +1, or the walk stops at the wrong place.
void TQuellMemoStrings::countWidth(std::size_t len, int delta) {
    if (len >= widthCount_.size()) widthCount_.resize(len + 1, 0);
    widthCount_[len] += delta;
    if (delta > 0) {
        if (static_cast<int>(len) > widest_) widest_ = static_cast<int>(len);
    } else {
        while (widest_ > 0 && widthCount_[widest_] == 0) --widest_;
    }
}

std::wstring TQuellMemoStrings::prepareTabs(std::wstring text) const {
    // Most lines hold no tab: they are taken as they are, without a copy.
    if (Memo && text.find(L'\t') != std::wstring::npos) return TabsErsetzen(text, Memo->TabSize);
    return text;
}

void TQuellMemoStrings::PlainPut(int i, std::wstring text) {
    if (!Valid(i)) return;
    countWidth(zeilen_[i].text.size(), -1);
    countWidth(text.size(), +1);
    zeilen_[i].text = std::move(text);
    // The state cached for line i depends on the lines above it and stays right; the new text can
    // change what reaches line i + 1.
    AddDirty(i + 1);
    textStamp_ = NewTextStamp();
}

void TQuellMemoStrings::PlainInsert(int i, std::wstring text, std::unique_ptr<TLineProp> prop) {
    if (i < 0) i = 0;
    if (i > Count()) i = Count();
    countWidth(text.size(), +1);
    if (prop) prop->CachedValid = false;
    zeilen_.insert(static_cast<std::size_t>(i), Zeile{std::move(text), std::move(prop)});
    // Old points shift before the new one is added, or the new one would shift too. Inserting at 3
    // turns points 3 and 8 into 4 and 9, and AddDirty(4) then finds its point present.
    for (int& d : dirty_)
        if (d >= i) ++d;
    AddDirty(i + 1);
    ++generation_;
    textStamp_ = NewTextStamp();
}

void TQuellMemoStrings::PlainInsertRuns(std::vector<LineRun> runs) {
    std::size_t anzahl = 0;
    for (const LineRun& r : runs) anzahl += r.Lines.size();
    if (anzahl == 0) return;
    // The dirty points move down by the lines that go in at or above them.
    std::size_t davor = 0, lauf = 0;
    // Points and runs both ascend, so one pass with a running total is enough. With three lines
    // going in before 2 and one before 6, point 4 becomes 7 and point 6 becomes 10.
    for (int& d : dirty_) {
        while (lauf < runs.size() && runs[lauf].Before <= d) davor += runs[lauf++].Lines.size();
        d += static_cast<int>(davor);
    }
    // Per new line its place and its text, which moves straight from its run into the lines.
    std::vector<std::size_t> stellen;
    // These point into `runs`, which must stay unchanged until the texts have been moved out.
    std::vector<std::wstring*> texte;
    stellen.reserve(anzahl);
    texte.reserve(anzahl);
    std::vector<int> nachLaeufen;  // per run: the line after it once inserted
    nachLaeufen.reserve(runs.size());
    for (LineRun& r : runs) {
        for (std::wstring& text : r.Lines) {
            countWidth(text.size(), +1);
            stellen.push_back(static_cast<std::size_t>(r.Before));
            texte.push_back(&text);
        }
        if (!r.Lines.empty()) nachLaeufen.push_back(r.Before + static_cast<int>(stellen.size()));
    }
    if (runs.size() == 1) {
        // One place: the gap is there already after the first line.
        std::size_t stelle = stellen.front();
        for (std::wstring* text : texte) zeilen_.insert(stelle++, Zeile{std::move(*text), nullptr});
    } else {
        // insertSorted rebuilds the array once, which avoids dragging the gap from place to place.
        zeilen_.insertSorted(stellen, [&](std::size_t w) { return Zeile{std::move(*texte[w]), nullptr}; });
    }
    // Inserting line by line leaves the point after each run (the lines inside have no state yet).
    for (const int z : nachLaeufen) AddDirty(z);
    ++generation_;
    textStamp_ = NewTextStamp();
}

std::unique_ptr<TLineProp> TQuellMemoStrings::PlainDelete(int i) {
    if (!Valid(i)) return nullptr;
    countWidth(zeilen_[i].text.size(), -1);
    auto prop = std::move(zeilen_[i].prop);
    zeilen_.erase(static_cast<std::size_t>(i));
    for (int& d : dirty_)
        if (d > i) --d;
    dirty_.erase(std::unique(dirty_.begin(), dirty_.end()), dirty_.end());
    AddDirty(i);
    ++generation_;
    textStamp_ = NewTextStamp();
    return prop;
}

void TQuellMemoStrings::PlainClear() {
    zeilen_.clear();
    widthCount_.clear();
    widest_ = 0;
    dirty_.clear();
    ++generation_;
    textStamp_ = NewTextStamp();
}

int TQuellMemoStrings::NextDirtyAfter(int i) const {
    const auto it = std::upper_bound(dirty_.begin(), dirty_.end(), i);
    return it == dirty_.end() ? Count() : *it;
}

void TQuellMemoStrings::RemoveDirty(int i) {
    const auto it = std::lower_bound(dirty_.begin(), dirty_.end(), i);
    if (it != dirty_.end() && *it == i) dirty_.erase(it);
}

void TQuellMemoStrings::AddDirty(int i) {
    if (i < 0) i = 0;
    if (i >= Count()) return;  // no line there, nothing cached
    const auto it = std::lower_bound(dirty_.begin(), dirty_.end(), i);
    if (it != dirty_.end() && *it == i) return;
    dirty_.insert(it, i);
    // Scattered edits: past a few dozen points everything from the first one on is suspect.
    if (dirty_.size() > 64) dirty_.erase(dirty_.begin() + 1, dirty_.end());
}

void TQuellMemoStrings::ClearCachedStates() {
    // Another styler or setting: no old state may come back through a convergence.
    dirty_.clear();
    for (std::size_t i = 0; i < zeilen_.size(); ++i)
        if (TLineProp* p = zeilen_[i].prop.get()) p->CachedValid = false;
}

void TQuellMemoStrings::EndUpdate() {
    if (UpdateCount > 0) --UpdateCount;
    if (UpdateCount == 0 && Memo) Memo->UpdateEnded();
}

void TQuellMemoStrings::Changed() {
    if (Memo && ChangeHandlerAttached) Memo->LinesChanged();
}

void TQuellMemoStrings::Put(int i, std::wstring text) {
    if (!Valid(i)) return;
    if (Memo) {
        Memo->StringsPut(*this, i, prepareTabs(std::move(text)));
        return;
    }
    PlainPut(i, std::move(text));
}

void TQuellMemoStrings::Insert(int i, std::wstring text) {
    if (Memo) {
        Memo->StringsInsert(*this, i, prepareTabs(std::move(text)));
        return;
    }
    PlainInsert(i, std::move(text));
}

void TQuellMemoStrings::InsertRuns(std::vector<LineRun> runs) {
    for (LineRun& r : runs) {
        r.Before = std::clamp(r.Before, 0, Count());
        for (std::wstring& text : r.Lines) text = prepareTabs(std::move(text));
    }
    // The places are clamped before sorting, so runs past the end count as one place. The stable
    // sort then keeps their order.
    std::stable_sort(runs.begin(), runs.end(), [](const LineRun& a, const LineRun& b) { return a.Before < b.Before; });
    if (Memo) {
        Memo->StringsInsertRuns(*this, std::move(runs));
        return;
    }
    PlainInsertRuns(std::move(runs));
}

void TQuellMemoStrings::Delete(int i) {
    // With Deleting set, the line goes directly even though a memo is attached, and the memo just
    // hears of the change.
    if (Memo && !Deleting) {
        Memo->StringsDelete(*this, i);
        return;
    }
    PlainDelete(i);
    if (Memo) Changed();
}

int TQuellMemoStrings::addOne(std::wstring text, void* object) {
    // Line properties are created when a line first needs them; until then it reads as default.
    std::unique_ptr<TLineProp> prop;
    if (object) {
        prop = std::make_unique<TLineProp>();
        prop->UserObject = object;
    }
    PlainInsert(Count(), std::move(text), std::move(prop));
    return Count() - 1;
}

int TQuellMemoStrings::Add(std::wstring text) {
    // Without a memo the text is appended as one line, just as given. With one, LF characters are
    // dropped and CR separates lines: "a\r\nb" gives "a" and "b", and "a\r" gives "a" and an empty
    // line. The result is the index of the last line added.
    if (!Memo) return addOne(std::move(text), nullptr);
    text = prepareTabs(std::move(text));
    std::wstring ohneLf;
    ohneLf.reserve(text.size());
    for (wchar_t c : text)
        if (c != L'\n') ohneLf.push_back(c);
    int index = -1;
    std::size_t start = 0;
    for (;;) {
        const std::size_t cr = ohneLf.find(L'\r', start);
        if (cr == std::wstring::npos) {
            index = addOne(ohneLf.substr(start), nullptr);
            break;
        }
        addOne(ohneLf.substr(start, cr - start), nullptr);
        start = cr + 1;
    }
    Changed();
    return index;
}

int TQuellMemoStrings::AddObject(std::wstring text, void* object) {
    const int index = addOne(std::move(text), object);
    Changed();
    return index;
}

void TQuellMemoStrings::AddStrings(const std::vector<std::wstring>& lines) {
    // The old value is restored instead of plain true, so a caller that has already silenced the
    // handler keeps it silent. Meanwhile the Changed call inside Add has no effect.
    const bool attached = ChangeHandlerAttached;
    ChangeHandlerAttached = false;
    for (const auto& l : lines) Add(l);
    ChangeHandlerAttached = attached;
    if (UpdateCount == 0) Changed();
}

void TQuellMemoStrings::Clear() {
    PlainClear();
    if (Undo) Undo->Clear();
    if (Memo) Memo->StringsReset(*this);
    Changed();
}

void TQuellMemoStrings::Assign(std::vector<std::wstring> lines) {
    const bool attached = ChangeHandlerAttached;
    ChangeHandlerAttached = false;
    PlainClear();
    if (Undo) Undo->Clear();
    // A trimming memo takes the lines without their trailing blanks (U+0020 only).
    const bool trimmen = Memo && Memo->TrimTrailingSpaces();
    reserve(lines.size());
    for (auto& l : lines) {
        std::wstring z = prepareTabs(std::move(l));
        // For "ab  " the last other character is at 1, so erasing starts at 2. In a line of blanks
        // the search gives npos, and npos + 1 wraps to 0, which empties the line.
        if (trimmen) z.erase(z.find_last_not_of(L' ') + 1);
        addOne(std::move(z), nullptr);
    }
    ChangeHandlerAttached = attached;
    if (Memo) Memo->StringsAssigned(*this);
    Changed();
}

void TQuellMemoStrings::SetText(const std::wstring& text) {
    const bool attached = ChangeHandlerAttached;
    ChangeHandlerAttached = false;
    PlainClear();
    if (Undo) Undo->Clear();
    // Lines end at CRLF, CR or LF; a break at the very end adds no empty line.
    std::size_t start = 0;
    const std::size_t n = text.size();
    reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), L'\n')) + 1);
    // "a\r\n\r\nb" gives "a", an empty line and "b"; "a\r\n" gives just "a", and an empty text
    // leaves no lines at all.
    while (start < n) {
        std::size_t e = start;
        while (e < n && text[e] != L'\r' && text[e] != L'\n') ++e;
        std::wstring line(text, start, e - start);
        if (Memo && line.find(L'\t') != std::wstring::npos) line = TabsErsetzen(line, Memo->TabSize);
        addOne(std::move(line), nullptr);
        if (e < n && text[e] == L'\r' && e + 1 < n && text[e + 1] == L'\n') ++e;
        start = e + 1;
    }
    ChangeHandlerAttached = attached;
    if (Memo) Memo->StringsReset(*this);
    Changed();
}

void* TQuellMemoStrings::GetObject(int i) const {
    const TLineProp* p = Prop(i);
    return p ? p->UserObject : nullptr;
}

void TQuellMemoStrings::PutObject(int i, void* object) {
    if (!Valid(i)) return;
    EnsureProp(i).UserObject = object;
}

// The index must be valid; it is not checked here. The properties live on the heap, so the
// reference stays good when the line moves within the array.
TLineProp& TQuellMemoStrings::EnsureProp(int i) {
    auto& z = zeilen_[i];
    if (!z.prop) {
        z.prop = std::make_unique<TLineProp>();
        if (Memo) Memo->NewLineProp(*this, i, *z.prop);
    }
    return *z.prop;
}

bool TQuellMemoStrings::GetCachedState(int i, TTokenState& state) const {
    if (!Valid(i)) return false;
    const TLineProp* p = zeilen_[i].prop.get();
    if (!p || !p->CachedValid) return false;
    state = p->CachedState;
    return true;
}

// Storing a state leaves the dirty points alone: Trusted(i) can stay false until the caller
// removes the point with RemoveDirty.
void TQuellMemoStrings::SetCachedState(int i, const TTokenState& state) {
    if (!Valid(i)) return;
    auto& z = zeilen_[i];
    if (!z.prop) z.prop = std::make_unique<TLineProp>();
    z.prop->CachedState = state;
    z.prop->CachedValid = true;
}

}  // namespace tx::memo
