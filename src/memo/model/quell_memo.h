#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "memo/model/markers.h"
#include "memo/model/memo_strings.h"
#include "memo/model/memo_styler.h"
#include "memo/model/token_state.h"
#include "memo/model/undo_list.h"
#include "memo/model/view_port.h"

namespace tx::memo {

class TQuellMemoSource;

// State characters of macro lines.
constexpr wchar_t kSuchTreffer = 0x007F;
constexpr wchar_t kMarke = 0x0081;
constexpr wchar_t kDeaktiviert = 0x008D;
constexpr wchar_t kKommentarBlock = 0x008F;
constexpr wchar_t kAuskommentiert = 0x0090;
constexpr wchar_t kMarkeHervorgehoben = 0x009D;
bool IstZustandsZeichen(wchar_t c);

// Shift state of a key or mouse event.
enum TShiftState : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4 };

// Virtual-key codes the memo reacts to.
namespace vk {
constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Escape = 27, Space = 32, Prior = 33,
              Next = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46;
}

enum class TScrollBars { ssNone, ssHorizontal, ssVertical, ssBoth };
enum class TScrollMode { smAuto, smStrict };
enum class TAutoHintParameters { hpAuto, hpManual, hpNone };
enum class TBorderStyle { bsNone, bsSingle };

struct TQuellActiveLineSettings {
    TColor ActiveLineColor = 0x800000;
    TColor ActiveLineTextColor = 0x00FFFF;
    bool ActiveLineAtCursor = false;
    bool ShowActiveLine = false;
    bool ShowActiveLineIndicator = false;
};

struct TQuellGutter {
    bool Visible = true;
    int GutterWidth = 45;
};

struct ScrollBarState {
    bool Visible = false;
    int Max = 0;
    int Page = -1;
    int Pos = 0;
};

struct Rect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// One run of equally styled text of a line, as the painter draws it.
struct StyleRun {
    int Col = 0;  // first column in the line
    std::wstring Text;
    TTokenState State;
};

// The parameter hint's texts around the current parameter.
struct HintTexte {
    std::wstring Before, Current, After;
    int BoldPart = 0;  // 0 none, 1 before, 2 current, 3 after
};

struct HintGroesse {
    int Width = 0, Height = 0;
    bool MultiLine = false;
};

// The document and editing logic of the macro text control. A window shows it through a
// MemoViewPort; everything here works without one.
class TQuellCustomMemo {
public:
    TQuellCustomMemo();
    virtual ~TQuellCustomMemo();
    TQuellCustomMemo(const TQuellCustomMemo&) = delete;
    TQuellCustomMemo& operator=(const TQuellCustomMemo&) = delete;

    // ---- settings (initial values of a new control)
    bool Tavolex = false;  // macro mode
    bool DragDropAktiv = false;
    bool AutoIndent = true;
    bool AutoExpand = true;
    bool SelectFullLine = false;
    bool SmartTabs = false;
    int TabSize = 4;
    bool DelErase = true;
    bool EnhancedHomeKey = false;
    bool WantTab = true;
    bool UrlAware = true;
    TScrollBars ScrollBars = TScrollBars::ssBoth;
    TScrollMode ScrollMode = TScrollMode::smAuto;
    TBorderStyle BorderStyle = TBorderStyle::bsSingle;
    bool Ctl3D = false;
    TAutoHintParameters AutoHintParameters = TAutoHintParameters::hpAuto;
    TQuellActiveLineSettings ActiveLineSettings;
    TQuellGutter Gutter;
    TQuellMarkerList MarkerList;

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v) { readOnly_ = v; }
    bool TrimTrailingSpaces() const { return trimTrailing_; }
    void SetTrimTrailingSpaces(bool v) { trimTrailing_ = v; }
    bool CaseSensitive() const { return caseSensitive_; }
    void SetCaseSensitive(bool v);
    bool UseStyler() const { return useStyler_; }
    void SetUseStyler(bool v);
    void SetUrlAware(bool v);
    int UndoLimit() const { return undoLimit_; }
    void SetUndoLimit(int v);
    bool CodeFoldingEnabled() const { return foldingEnabled_; }
    void SetCodeFoldingEnabled(bool v);

    virtual bool CanModify() const { return true; }
    virtual bool IsDelimiter(wchar_t c) const;
    bool IsWordDelimiter(wchar_t c) const;
    bool IsSymbolChar(wchar_t c);

    // ---- styler and document
    void SetSyntaxStyles(TQuellCustomMemoStyler* styler);
    TQuellCustomMemoStyler* SyntaxStyles() const { return styler_; }
    TQuellCustomMemoStyler* CurrentStyler() const;
    TQuellMemoStrings& Lines() { return *currentLines_; }
    const TQuellMemoStrings& Lines() const { return *currentLines_; }
    TQuellMemoStrings& OwnLines() { return ownLines_; }
    TQuellUndoList& GetUndoList() { return *currentUndo_; }
    TQuellMemoSource* MemoSource() const { return source_; }

    // ---- view port and events
    void SetViewPort(MemoViewPort* port);
    MemoViewPort& ViewPort() const { return *port_; }
    std::function<void()> OnChange, OnSelectionChange, OnStatusChange, OnTopLeftChanged, OnFind, OnReplace;
    std::function<void(int)> OnActiveLineChange, OnColumnChange, OnGutterClick;
    std::function<void(bool, bool)> OnUndoChange;
    std::function<void(bool&)> OnOverwriteToggle;
    std::function<void(int&, unsigned)> OnKeyDown;
    std::function<void(wchar_t&)> OnKeyPress;
    // Clipboard of the platform; without it copy and paste do nothing.
    std::function<void(const std::wstring&)> ClipboardSetText;
    std::function<bool(std::wstring&)> ClipboardGetText;

    // ---- caret, selection, view (state)
    int CurX() const { return curX_; }
    int CurY() const { return curY_; }
    int TopLine() const { return topLine_; }
    int LeftCol() const { return leftCol_; }
    int SelStartX() const { return selStartX_; }
    int SelStartY() const { return selStartY_; }
    int SelEndX() const { return selEndX_; }
    int SelEndY() const { return selEndY_; }
    int AnchorX() const { return anchorX_; }
    int AnchorY() const { return anchorY_; }
    int ActiveLine() const { return activeLine_; }
    bool Overwrite() const { return overwrite_; }
    bool FoldingDirty() const { return foldingDirty_; }
    bool ChangeNotification() const { return changeNotification_; }
    const ScrollBarState& VScroll() const { return vBar_; }
    const ScrollBarState& HScroll() const { return hBar_; }
    int Bookmark(int i) const { return bookmarks_[i]; }
    void SetBookmark(int i, int line) { bookmarks_[i] = line; }
    bool HasSelection() const { return selStartX_ != selEndX_ || selStartY_ != selEndY_; }
    void SetSelection(int startX, int startY, int endX, int endY);
    bool FindDialogOpen = false;

    // ---- geometry (3.106)
    Rect GetTextRect() const;
    Rect GetCellRect(int col, int row) const;
    Rect GetLineRect(int row) const;
    void PointToCell(int x, int y, int& col, int& row) const;
    void PointToLineCol(int x, int y, int& line, int& col) const;
    void PointToRowCol(int x, int y, int& row, int& col) const { PointToCell(x, y, col, row); }
    int GetVisibleCount(int kind) const;

    // ---- caret and view operations
    void SetCurX(int c);
    void SetCurY(int l);
    void SetCaretXY(int x, int y);
    void SetTopLine(int t);
    void SetLeftCol(int c);
    void SetActiveLine(int a);
    void ScrollCaretIntoView();
    void UpdateScrollBars(bool repaint);
    void Relayout();
    void Clear();
    void ClearSelection();
    void SelectAll();
    std::wstring GetSelText() const;
    int GetSelLength() const { return static_cast<int>(GetSelText().size()); }
    int XYToCharIndex(int col, int line) const;
    void CharIndexToXY(int index, int& col, int& line) const;
    int GetSelStart() const;
    void SetSelStart(int index);
    void SetSelLength(int length);
    std::wstring GetTrimmedLine(int line) const;
    void BeginUpdate() { changeNotification_ = false; }
    void EndUpdate();
    void LinesChanged();

    // ---- macro line rules (3.102)
    bool LineStartsWithWord(const std::wstring& word, int line) const;
    void FindEnclosingBlock(int line, int& h, int& c, int& e) const;
    bool IsInBlock(int line) const;
    void UpdateSelectionEnd();
    void IndentLines(int first, int last, int delta);
    void DeleteSelection(bool repaint);

    // ---- line flags (3.105)
    bool GetBreakPoint(int line) const;
    void SetBreakPoint(int line, bool flag);
    void ClearBreakPoints();
    bool GetLineModified(int line) const;
    void SetLineModified(int line, bool flag);
    bool GetLineSaved(int line) const;
    void SetLineSaved(int line, bool flag);
    void ClearModifiedLines();
    void ClearErrors(int line);

    // ---- markers (3.103)
    int GetMarkerCount() const { return MarkerList.Markers.GetMarkerCount(); }
    bool HasMarkers() const { return GetMarkerCount() > 0; }
    bool LineHasMarker(int line) const { return MarkerList.Markers.HasMarker(line); }

    // ---- folding (3.104)
    void UpdateCodeFolding();
    bool IsRegionStart(int line);
    bool IsExpanded(int line);
    int GetRegionEnd(int line);
    void SetExpanded(int line, bool flag);
    void ToggleExpanded(int line);
    void ExpandAll();
    void CollapseAll();
    int VisibleToLine(int v);
    int LineToVisible(int l);
    void AddRegion(int s, int e);
    void addRegion(int s, int e);
    void ClearFolding();
    int RegionCount() const { return regionCount_; }
    bool GetRegionCaption(int line, int& definition, std::wstring& caption);

    // ---- styler and tokens (3.120)
    TTokenState GetLineStartState(int line);
    TTokenState ScanLineStartState(int line);  // from line 0, without caches
    std::vector<StyleRun> TokenizeLine(int line, TTokenState& state);
    std::vector<std::wstring> SplitUrlPieces(const std::wstring& text) const;
    virtual bool IsURL(const std::wstring& text) const;
    bool IsURLAtColumn(const std::wstring& text, int col) const;

    // ---- keyboard and editing (3.121)
    void KeyDown(int key, unsigned shift);
    void KeyPress(wchar_t c);
    void DoKeyCommand(int code, unsigned shift);
    void MoveCaret(int dx, int dy, unsigned shift);
    void PageMove(int direction, unsigned shift);
    void HomeKey(unsigned shift);
    void EndKey(unsigned shift);
    void InsertChar(wchar_t c);
    void DeleteChar(int col = -1, int line = -1);
    void Backspace();
    void DeleteWordLeft();
    void DeleteLine();
    void NewLine();
    void TabKey(unsigned shift);
    std::wstring GetAutoIndent() const;
    std::wstring GetWordAt(int col, int line) const;
    std::wstring GetTokenAt(int col, int line) const;
    std::wstring GetWordAtCaret(int& startCol) const;
    std::wstring GetWordBeforeCaret() const;

    // ---- undo (3.123)
    void Undo();
    void Redo();
    void ClearUndo() { GetUndoList().Clear(); }
    bool CanUndo() { return GetUndoList().Position < GetUndoList().Count(); }
    bool CanRedo() { return GetUndoList().Position > 0; }
    bool HasUndo() { return GetUndoList().Count() > 0; }
    void SetModified(bool flag);
    void DoUndoChange();
    // Replays a recorded replacement (used by undo records).
    void UndoReplay(const TUndo& record, bool undo);

    // ---- clipboard and insertion (3.126)
    void InsertText(const std::wstring& text);
    std::wstring CopyText() const;  // the selection as it goes to the clipboard
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();

    // ---- search (3.124)
    int SearchText(const std::wstring& text, bool down, bool matchCase, bool wholeWord);
    static int LastPos(const std::wstring& text, const std::wstring& lineText);

    // ---- parameter hints (3.140)
    static int ScanArgumentPosition(const std::wstring& line, int curX, wchar_t start, wchar_t end,
                                    wchar_t writeDelimiter, std::wstring& identifier, int& count);
    bool FindHintParameter(HintTexte& texte);
    HintGroesse HintWindowSize(const HintTexte& texte) const;

    // ---- used by the line list and the document source
    void StringsPut(TQuellMemoStrings& list, int i, std::wstring text);
    void StringsInsert(TQuellMemoStrings& list, int i, std::wstring text);
    void StringsDelete(TQuellMemoStrings& list, int i);
    void StringsReset(TQuellMemoStrings& list);
    void NewLineProp(TQuellMemoStrings& list, int i, TLineProp& prop);
    void AttachLists(TQuellMemoStrings* lines, TQuellUndoList* undo, TQuellMemoSource* source);
    void RestoreView(int curX, int curY, int leftCol, int topLine, int ssx, int ssy, int sex, int sey);

protected:
    // Plain edit primitives: they change the text, keep line properties, caches and widths in step,
    // and record nothing.
    void rawInsert(int col, int line, const std::wstring& text, int& endCol, int& endLine);
    std::wstring rawDelete(int col1, int line1, int col2, int line2);
    std::wstring rangeText(int col1, int line1, int col2, int line2) const;
    void recordUndo(TUndo record);
    void putLineRecorded(int line, const std::wstring& text);
    void setCaretRaw(int x, int y);
    void invalidate();
    void doSelectionChange();
    void doStatusChange();
    void doChange();
    void selectionStep(bool extend);
    void markModified(int line);
    void ensureLine();
    void ensureFolding();
    void dissolveRegionStart(int line);
    void dissolveRegionEnd(int line);
    void setLineCount(int line);
    void applyColumn(int c, bool force);
    bool hasCollapsed();

    MemoViewPort defaultPort_;
    MemoViewPort* port_ = &defaultPort_;
    TQuellMemoStrings ownLines_;
    TQuellUndoList ownUndo_;
    TQuellMemoStrings* currentLines_ = &ownLines_;
    TQuellUndoList* currentUndo_ = &ownUndo_;
    TQuellMemoSource* source_ = nullptr;
    TQuellCustomMemoStyler* styler_ = nullptr;

    bool readOnly_ = false;
    bool trimTrailing_ = false;
    bool caseSensitive_ = false;
    bool useStyler_ = true;
    int undoLimit_ = 100;
    bool foldingEnabled_ = false;
    std::wstring symbolCache_;

    int curX_ = 0, curY_ = 0, leftCol_ = 0, topLine_ = 0;
    int selStartX_ = 0, selStartY_ = 0, selEndX_ = 0, selEndY_ = 0, anchorX_ = 0, anchorY_ = 0;
    int activeLine_ = -1;
    bool changeNotification_ = true;
    bool foldingDirty_ = false;
    bool foldingStale_ = false;  // regions to rebuild before the next folding query
    bool overwrite_ = false;
    int regionCount_ = 0;
    int collapsedCount_ = 0;
    std::array<int, 10> bookmarks_{};
    ScrollBarState vBar_, hBar_;
    int topLineDepth_ = 0;
    int scrollUpdateDepth_ = 0;

    friend class TQuellMemoSource;
    friend class TQuellUndoList;
};

// The control as placed on the windows: with a styler in use, the styler's symbol and bracket
// characters are delimiters too.
class TQuellMemo : public TQuellCustomMemo {
public:
    bool IsDelimiter(wchar_t c) const override;
    void SetMemoSource(TQuellMemoSource* source);
};

}  // namespace tx::memo
