#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "memo/model/gap_vector.h"
#include "memo/model/token_state.h"

namespace tx::memo {

class TQuellCustomMemo;
class TQuellUndoList;

// Properties of one line. A line without them reads as: expanded, no region, no breakpoint,
// not modified, not saved, no cached state, not wrapped.
struct TLineProp {
    void* UserObject = nullptr;
    std::vector<int> ErrorStarts;
    std::vector<int> ErrorLengths;
    bool Expanded = true;
    int RegionEndCount = 0;
    bool InsideRegion = false;
    bool RegionStart = false;
    bool Breakpoint = false;
    bool Executable = false;
    bool Modified = false;
    bool Saved = false;
    TTokenState CachedState;
    bool CachedValid = false;
    bool Wrapped = false;
};

// The line list of a memo or of a document source. While `Memo` is set, changes go through the
// memo's rules (tabs, selection, bookmarks, folding, undo) and notify it.
class TQuellMemoStrings {
public:
    TQuellMemoStrings() = default;
    TQuellMemoStrings(const TQuellMemoStrings&) = delete;
    TQuellMemoStrings& operator=(const TQuellMemoStrings&) = delete;

    TQuellCustomMemo* Memo = nullptr;
    // The undo list of the same document: replacing the whole text ends its history.
    TQuellUndoList* Undo = nullptr;
    bool ChangeHandlerAttached = true;
    int UpdateCount = 0;
    bool Deleting = false;

    int Count() const { return static_cast<int>(zeilen_.size()); }
    bool Valid(int i) const { return i >= 0 && i < Count(); }
    const std::wstring& Get(int i) const;
    std::wstring GetText() const;  // lines joined with CRLF

    void SetText(const std::wstring& text);
    void Put(int i, std::wstring text);
    void Insert(int i, std::wstring text);
    // Lines for several places at once: each run goes in before line `Before` of the list as it
    // stands before the call (Count() appends), runs of one place in their order. The same as
    // inserting every line on its own, with the line array moved and the memo told once.
    struct LineRun {
        int Before = 0;
        std::vector<std::wstring> Lines;
    };
    void InsertRuns(std::vector<LineRun> runs);
    void Delete(int i);
    int Add(std::wstring text);
    int AddObject(std::wstring text, void* object);
    void AddStrings(const std::vector<std::wstring>& lines);
    void Assign(std::vector<std::wstring> lines);
    void Clear();

    void* GetObject(int i) const;
    void PutObject(int i, void* object);

    TLineProp* Prop(int i) { return Valid(i) ? zeilen_[i].prop.get() : nullptr; }
    const TLineProp* Prop(int i) const { return Valid(i) ? zeilen_[i].prop.get() : nullptr; }
    TLineProp& EnsureProp(int i);

    int WidestLine() const { return widest_; }

    // Token-state cache. A dirty point d says that the cached states from line d on may be stale
    // (an edit above changed what leads there); a state cached above every dirty point is right.
    // A scan that passes a dirty point and finds a cached state equal to its own has found the old
    // chain again: the point goes, and the states below it are trusted once more.
    bool GetCachedState(int i, TTokenState& state) const;  // as cached, trusted or not
    void SetCachedState(int i, const TTokenState& state);
    bool Trusted(int i) const { return dirty_.empty() || i < dirty_.front(); }
    int FirstDirty() const { return dirty_.empty() ? Count() : dirty_.front(); }
    // The first dirty point after `i`, or the line count.
    int NextDirtyAfter(int i) const;
    void RemoveDirty(int i);
    void AddDirty(int i);
    void ClearCachedStates();
    // Raised whenever lines are inserted, deleted or cleared.
    unsigned Generation() const { return generation_; }
    // Changes whenever any line text changes, is inserted, deleted or cleared, and is never the same
    // for two line lists: what is worked out from the text can be kept under it.
    std::uint64_t TextStamp() const { return textStamp_; }
    void BeginUpdate() { ++UpdateCount; }
    void EndUpdate();

    // Plain operations: no memo rules, no notification. Line properties travel with their lines.
    void PlainPut(int i, std::wstring text);
    void PlainInsert(int i, std::wstring text, std::unique_ptr<TLineProp> prop = nullptr);
    // The runs ordered by place, each place within 0..Count().
    void PlainInsertRuns(std::vector<LineRun> runs);
    std::unique_ptr<TLineProp> PlainDelete(int i);
    void PlainClear();

    // Fires the memo's line-change handler when attached.
    void Changed();

private:
    struct Zeile {
        std::wstring text;
        std::unique_ptr<TLineProp> prop;
    };
    void countWidth(std::size_t len, int delta);
    std::wstring prepareTabs(std::wstring text) const;
    int addOne(std::wstring text, void* object);
    void reserve(std::size_t n) { zeilen_.reserve(n); }

    GapVector<Zeile> zeilen_;
    std::vector<int> widthCount_;  // number of lines per length
    int widest_ = 0;
    std::vector<int> dirty_;  // ascending
    unsigned generation_ = 0;
    std::uint64_t textStamp_ = NewTextStamp();
    static std::uint64_t NewTextStamp();
};

// Replaces every tab by `tabSize` blanks.
std::wstring TabsErsetzen(const std::wstring& text, int tabSize);
// CR LF, lone CR and lone LF all become CR LF.
std::wstring ZeilenumbruecheCrLf(const std::wstring& text);

}  // namespace tx::memo
