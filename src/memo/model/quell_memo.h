#pragma once
#include <array>
#include <istream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "memo/model/markers.h"
#include "memo/model/memo_strings.h"
#include "memo/model/memo_styler.h"
#include "memo/model/paint_plan.h"
#include "memo/model/token_state.h"
#include "memo/model/undo_list.h"
#include "memo/model/view_port.h"
#include "common/drag.h"

namespace tx::memo {

class TQuellMemoSource;

// State characters of macro lines.
constexpr wchar_t kSuchTreffer = 0x007F;
constexpr wchar_t kMarke = 0x0081;
constexpr wchar_t kDeaktiviert = 0x008D;
constexpr wchar_t kKommentarBlock = 0x008F;
constexpr wchar_t kAuskommentiert = 0x0090;
constexpr wchar_t kMarkeHervorgehoben = 0x009D;
// The state characters of macro lines (one rule in common/notation.h).
bool IstZustandsZeichen(wchar_t c);

// Shift state of a key or mouse event; the button flags are set while that button is held.
enum TShiftState : unsigned {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64
};

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// Cursors the memo asks for.
enum class TCursor { crDefault, crArrow, crIBeam, crHandPoint };

// Scroll codes of a scroll bar (the platform's numbers).
namespace sb {
constexpr int LineUp = 0, LineDown = 1, PageUp = 2, PageDown = 3, ThumbPosition = 4, ThumbTrack = 5, Top = 6,
              Bottom = 7, EndScroll = 8;
}

// Virtual-key codes the memo reacts to.
namespace vk {
constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Escape = 27, Space = 32, Prior = 33,
              Next = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46;
}

enum class TScrollBars { ssNone, ssHorizontal, ssVertical, ssBoth };
enum class TScrollMode { smAuto, smStrict };
enum class TAutoHintParameters { hpAuto, hpManual, hpNone };
enum class HintPosition { hpBelowCode, hpAboveCode };
enum class TBorderStyle { bsNone, bsSingle };
enum class TWordWrap { wwNone, wwClientWidth, wwRightMargin };

class TQuellMemoChecker;

// Print settings: stored only, nothing prints.
struct TPrintOptions {
    std::wstring JobName, Title;
    int MarginLeft = 0, MarginRight = 0, MarginTop = 0, MarginBottom = 0;
    bool PageNr = false;
    std::wstring PagePrefix;
    bool PrintLineNumbers = false;
    bool operator==(const TPrintOptions&) const = default;
};

// Auto-correct: a word typed before a word-ending character that equals an entry of `OldValue`
// becomes the entry of the same index in `NewValue`.
struct TAutoCorrect {
    bool Active = true;
    std::vector<std::wstring> OldValue, NewValue;
};

// The text font: face, height in pixels (negative: character height), character set, pitch
// (0 default, 1 fixed, 2 variable), colour and style.
struct MemoFont {
    std::wstring Name = L"Courier New";
    int Height = -13;
    int CharSet = 1;  // DEFAULT_CHARSET
    int Pitch = 0;
    TColor Color = 0x000000;
    unsigned Style = 0;
    bool operator==(const MemoFont&) const = default;
};

struct TQuellActiveLineSettings {
    TColor ActiveLineColor = 0x800000;
    TColor ActiveLineTextColor = 0x00FFFF;
    bool ActiveLineAtCursor = false;
    bool ShowActiveLine = false;
    bool ShowActiveLineIndicator = false;
};

struct TQuellGutter {
    TColor GutterColor = clBtnFace;
    TColor GutterColorTo = 0xFFFFFF;
    bool ShowLeadingZeros = false;
    bool Visible = true;
    int DigitCount = 4;
    int GutterWidth = 45;
    int GutterMargin = 45;
    MemoFont Font{L"Courier New", -13, 1, 0, 0x000000, 0};
    std::wstring NumberSuffix;
    TColor LineNumberTextColor = 0x000000;
    bool ShowLineNumbers = true;
    bool ShowModified = false;
    int LineNumberStart = 1;
    TColor ModifiedColor = 0x00FFFF;
    TColor ModifiedColorBkg = 0x00FF00;
    TColor SavedColor = 0x000000;
    TColor BorderColor = 0x808080;
};

struct TCodeFolding {
    TColor LineColor = 0x808080;
};

// Auto-completion's switch. The list it would show takes its words from the styler: a memo without
// one shows none, yet Ctrl+Space still starts it and the blank of that key is not typed.
struct TAutoCompletion {
    bool Active = true;
};

struct ScrollBarState {
    bool Visible = false;
    int Max = 0;
    int Page = -1;
    int Pos = 0;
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

// The parameter hint as the window shows it: position relative to the memo's client origin.
struct HintZustand {
    bool Visible = false;
    HintTexte Texte;
    HintGroesse Groesse;
    int Left = 0, Top = 0;
    TColor TextColor = 0x000000, BkColor = clInfoBk;
    int Generation = 0;  // raised at every show or update: the delay starts again
};

// What the window does after a mouse event has been handled.
struct MausAntwort {
    bool DragBeginnen = false;  // start a drag of the selection through the drag layer
    std::wstring Url;           // open this with the shell
};

// One item of the built-in context menu; an empty text is a separator.
struct MenuEintrag {
    std::wstring Text;
    int Id = 0;
    bool Enabled = false;
};

// What Find Next comes to: the hit's character index (-1 none), the message to show for no hit
// (empty: none), whether the memo takes the focus, and which event fires.
struct FindNextAntwort {
    int Treffer = -1;
    std::wstring Meldung;
    bool Fokus = false;
    bool FindDone = false, FindText = false;
};

// Block highlight of one side: line (-1 none), column and length of its word.
struct BlockSeite {
    int Line = -1, Col = 0, Length = 0;
};

// The document and editing logic of the macro text control. A window shows it through a
// MemoViewPort; everything here works without one.
class TQuellCustomMemo : public common::DragSource {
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
    bool ShowHint = false;
    TScrollBars ScrollBars = TScrollBars::ssBoth;
    TScrollMode ScrollMode = TScrollMode::smAuto;
    TBorderStyle BorderStyle = TBorderStyle::bsSingle;
    bool Ctl3D = false;
    TAutoHintParameters AutoHintParameters = TAutoHintParameters::hpAuto;
    TAutoCompletion AutoCompletion;
    HintPosition AutoHintParameterPosition = HintPosition::hpBelowCode;
    TQuellActiveLineSettings ActiveLineSettings;
    TQuellGutter Gutter;
    TQuellMarkerList MarkerList;
    TCodeFolding CodeFolding;
    TCharStyle UrlStyle{0xFF0000, 0xFFFFFF, fsUnderline};
    bool BlockShow = true;
    TColor BlockColor = 0xFFFF00;
    TColor BlockLineColor = clNone;
    TColor BreakpointColor = 0x0000FF;  // stored only
    TColor BreakpointTextColor = 0xFFFFFF;
    TCursor Cursor = TCursor::crIBeam;
    TPrintOptions PrintOptions;
    TAutoCorrect AutoCorrect;
    // Shows "Row : " and the row while the vertical scroll bar's thumb is dragged.
    bool ScrollHint = false;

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

    // Colours: text background, selected text, selection background (one indexed setter that
    // repaints on change).
    TColor BkColor() const { return colors_[0]; }
    TColor SelColor() const { return colors_[1]; }
    TColor SelBkColor() const { return colors_[2]; }
    void SetColor(int index, TColor value);
    void SetBkColor(TColor v) { SetColor(0, v); }
    void SetSelColor(TColor v) { SetColor(1, v); }
    void SetSelBkColor(TColor v) { SetColor(2, v); }
    TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(TColor v);
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool v);
    bool HiddenCaret() const { return hiddenCaret_; }
    void SetHiddenCaret(bool v);
    int RightMargin() const { return rightMargin_; }
    void SetRightMargin(int v);
    TColor RightMarginColor() const { return rightMarginColor_; }
    void SetRightMarginColor(TColor v);
    bool ShowRightMargin() const { return showRightMargin_; }
    void SetShowRightMargin(bool v);
    int AutoHintParameterDelay() const { return hintDelay_; }
    void SetAutoHintParameterDelay(int ms);
    void SetAutoHintParameters(TAutoHintParameters v);
    const MemoFont& Font() const { return font_; }
    void SetFont(const MemoFont& font);
    void SetGutterWidth(int width);
    void SetGutterVisible(bool visible);
    // Gutter and border colours of a preset; 8 and indexes above 9 change only the gutter's border.
    void SetColorScheme(int index);
    // The gutter colours for the platform's visual style: its colour name when visual styles are
    // active ("NormalColor", "HomeStead", "Metallic"), empty otherwise.
    void ApplyThemeColors(const std::wstring& themeColorName);

    // ---- word wrap (3.105): continuation lines carry TLineProp::Wrapped
    TWordWrap WordWrap() const { return wordWrap_; }
    // Unwraps before switching off and wraps after switching on.
    void SetWordWrap(TWordWrap v);
    // Columns a wrapped line may take: the visible columns minus 1, or RightMargin; 0 without wrap.
    int WrapWidth() const;
    void WrapLines();
    void UnwrapLines();
    // Unwraps and wraps again (after loading, editing or a new width); the caret keeps its
    // character index.
    void ReWrap();
    bool IsWrapContinuation(int line) const;

    // ---- files (3.105): the memo's current lines from and to a file, tabs to blanks on the way in,
    // the undo list cleared and the caret at (0, 0) after loading. False when the file cannot be
    // read or written.
    bool LoadFromFile(const std::wstring& path);
    bool LoadFromStream(std::istream& stream);
    bool SaveToFile(const std::wstring& path);

    // ---- checker (3.121); referenced, not owned
    TQuellMemoChecker* MemoChecker() const { return checker_; }
    void SetMemoChecker(TQuellMemoChecker* checker);
    // A line's corrected text as one undo step (undo and redo exchange the two texts).
    void CorrectLineRecorded(int line, const std::wstring& text);
    static constexpr int GetVersionNr() { return 0x0201070A; }
    static std::wstring Version();           // "2.1.7.10"; writing it does nothing
    static std::wstring GetVersionString();  // "2.1.7.10 Mar, 2009"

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
    std::function<void()> OnChange, OnSelectionChange, OnStatusChange, OnTopLeftChanged, OnFind, OnReplace,
        OnCursorChange, OnDblClick;
    std::function<void(int)> OnActiveLineChange, OnColumnChange, OnGutterClick, OnGutterRightClick, OnGutterDblClick;
    std::function<void(bool, bool)> OnUndoChange;
    std::function<void(bool&)> OnOverwriteToggle;
    std::function<void(int&, unsigned)> OnKeyDown, OnKeyUp;
    std::function<void(wchar_t&)> OnKeyPress;
    std::function<void(TMouseButton, unsigned, int, int)> OnMouseDown, OnMouseUp;
    std::function<void(unsigned, int, int)> OnMouseMove;
    std::function<void(common::DragSource*, int, int, bool&)> OnDragOver;
    std::function<void(common::DragSource*, int, int)> OnDragDrop;
    std::function<void(const std::wstring&)> OnURLClick;
    // A word ends (auto-correct): the handler may change the replacement.
    std::function<void(const std::wstring& word, std::wstring& replacement)> OnWordComplete;
    // The scroll hint's text may be changed before it shows.
    std::function<void(std::wstring&)> OnScrollHint;
    // The parameter hint's template for the identifier before "(" (case-folded as the line is
    // compared): a handler that sets `handled` gives the template in `hint`, an empty one for none;
    // otherwise the styler's templates are searched.
    std::function<void(const std::wstring& identifier, bool& handled, std::wstring& hint)> OnGetParameterHint;
    // A marker came into or left the marker list (AddMarker, Add, RemoveMarker, Clear, deleted lines).
    std::function<void(const TQuellMarker&)> OnMarkerAdded, OnMarkerRemoved;
    // Clipboard of the platform; without it copy and paste do nothing.
    std::function<void(const std::wstring&)> ClipboardSetText;
    std::function<bool(std::wstring&)> ClipboardGetText;
    std::function<bool()> ClipboardHasText;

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
    // Painting waits while change notification is off or the line list is inside an update.
    bool PaintSuspended() const { return !changeNotification_ || Lines().UpdateCount > 0; }

    // ---- geometry (3.106)
    Rect GetTextRect() const;
    Rect GetCellRect(int col, int row) const;
    Rect GetLineRect(int row) const;
    void PointToCell(int x, int y, int& col, int& row) const;
    void PointToLineCol(int x, int y, int& line, int& col) const;
    void PointToRowCol(int x, int y, int& row, int& col) const { PointToCell(x, y, col, row); }
    int GetVisibleCount(int kind) const;
    Rect GutterRect() const;  // left, top, paint width and height of the gutter
    // Character cells: in macro mode the state characters take no cell. A column's cell counts the
    // drawn characters before it; a cell's column is that of the drawn character in it (cells right
    // of the text continue one column per cell).
    bool IsHiddenChar(wchar_t c) const { return Tavolex && IstZustandsZeichen(c); }
    int ColumnToCell(int line, int col) const;
    int CellToColumn(int line, int cell) const;
    // Client position of the caret (left, top of its cell + 1); false when it is out of view.
    bool CaretPoint(int& x, int& y) const;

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

    // ---- markers and gutter (3.103)
    int GetMarkerCount() const { return MarkerList.Markers.GetMarkerCount(); }
    bool HasMarkers() const { return GetMarkerCount() > 0; }
    bool LineHasMarker(int line) const { return MarkerList.Markers.HasMarker(line); }
    void DoGutterClick(int line);
    GutterPlan PaintGutter();

    // ---- folding (3.104)
    void UpdateCodeFolding();
    bool IsRegionStart(int line);
    bool IsExpanded(int line);
    int GetRegionEnd(int line);
    void SetExpanded(int line, bool flag);
    // SetExpanded for many lines at once: the flags first, then the view and the caret once.
    void SetExpandedLines(const std::vector<int>& lines, bool flag);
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

    // ---- styler, tokens and painting (3.120, 3.122)
    TTokenState GetLineStartState(int line);
    TTokenState ScanLineStartState(int line);  // from line 0 through the tokenizer, without caches
    std::vector<StyleRun> TokenizeLine(int line, TTokenState& state);
    std::vector<std::wstring> SplitUrlPieces(const std::wstring& text) const;
    virtual bool IsURL(const std::wstring& text) const;
    bool IsURLAtColumn(const std::wstring& text, int col) const;
    // The URL the caret stands in (a piece without scheme gets "http://"); fires OnURLClick when
    // assigned and then answers empty.
    std::wstring OpenURLAtCaret(const std::wstring& lineText);
    PaintPlan Paint();
    virtual void UpdateBlockHighlight();
    const BlockSeite& BlockStartHighlight() const { return blockStart_; }
    const BlockSeite& BlockEndHighlight() const { return blockEnd_; }

    // ---- keyboard and editing (3.121)
    void KeyDown(int key, unsigned shift);
    void KeyUp(int key, unsigned shift);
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
    // Deletes the whole lines first..last as one change and one undo record: their markers go and
    // the markers and bookmarks below move up, their breakpoints and regions go with them. A caret
    // on them ends on `first` (the line above when nothing follows). Deleting every line leaves
    // one empty line, as DeleteLine does.
    void DeleteLines(int first, int last);
    void NewLine();
    void TabKey(unsigned shift);
    std::wstring GetAutoIndent() const;
    std::wstring GetWordAt(int col, int line) const;
    std::wstring GetTokenAt(int col, int line) const;
    std::wstring GetWordAtCaret(int& startCol) const;
    std::wstring GetWordBeforeCaret() const;
    void FocusChanged(bool focused);

    // ---- mouse, drag and drop, scrolling (3.125)
    MausAntwort MouseDown(TMouseButton button, unsigned shift, int x, int y);
    MausAntwort MouseMove(unsigned shift, int x, int y);
    void MouseUp(TMouseButton button, unsigned shift, int x, int y);
    void SelectWordAtCaret(int x, int y);  // the double click, after its press
    void MouseWheel(int notches);          // > 0 up, < 0 down
    bool DragOver(common::DragSource* source, int x, int y);
    void DragDrop(common::DragSource* source, int x, int y, bool copy);
    // The drag the memo asked for is over; `begonnen` false: the button came up before it started.
    void DragEnded(bool begonnen, int x, int y);
    void ScrollBarScroll(bool vertical, int code, int trackPos);
    TCursor CursorAt(int x, int y) const;
    bool DragArmed() const { return dragArmed_; }
    bool MouseSelecting() const { return mouseSelecting_; }
    bool InGutter(int x, int y) const;
    bool InFoldColumn(int x, int y) const;
    // The line under a client point, -1 when no line is there.
    int LineAtPoint(int x, int y);

    // ---- undo (3.123)
    void Undo();
    void Redo();
    void ClearUndo() { GetUndoList().Clear(); }
    bool CanUndo() { return GetUndoList().Position < GetUndoList().Count(); }
    bool CanRedo() { return GetUndoList().Position > 0; }
    bool HasUndo() { return GetUndoList().Count() > 0; }
    void SetModified(bool flag);
    void DoUndoChange();
    // Replays a recorded replacement (used by undo records); false when the text no longer holds
    // what the record expects, and the list is then emptied.
    bool UndoReplay(const TUndo& record, bool undo);

    // ---- clipboard, insertion and context menu (3.126)
    void InsertText(const std::wstring& text);
    std::wstring CopyText() const;  // the selection as it goes to the clipboard
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();
    std::vector<MenuEintrag> ContextMenuItems();
    void DoMenuCommand(int id);

    // ---- search (3.124)
    int SearchText(const std::wstring& text, bool down, bool matchCase, bool wholeWord);
    // The find dialog's Find Next: searches, and says what the dialog shows and fires.
    FindNextAntwort FindNext(const std::wstring& text, bool down, bool matchCase, bool wholeWord,
                             const std::wstring& notFoundMessage, bool displayMessage, bool focusMemo);
    static int LastPos(const std::wstring& text, const std::wstring& lineText);

    // ---- parameter hints (3.140)
    static int ScanArgumentPosition(const std::wstring& line, int curX, wchar_t start, wchar_t end,
                                    wchar_t writeDelimiter, std::wstring& identifier, int& count);
    bool FindHintParameter(HintTexte& texte);
    HintGroesse HintWindowSize(const HintTexte& texte) const;
    void ShowHintParameter();
    void HideHint();
    void HintTimer() { HideHint(); }  // the delay ran out
    const HintZustand& Hint() const { return hint_; }
    // The scroll hint: shown while the thumb is dragged (ScrollHint), empty text when hidden.
    const std::wstring& ScrollHintText() const { return scrollHintText_; }
    bool HintFollow() const { return hintFollow_; }

    // ---- used by the line list and the document source
    void StringsPut(TQuellMemoStrings& list, int i, std::wstring text);
    void StringsInsert(TQuellMemoStrings& list, int i, std::wstring text);
    void StringsInsertRuns(TQuellMemoStrings& list, std::vector<TQuellMemoStrings::LineRun> runs);
    void StringsDelete(TQuellMemoStrings& list, int i);
    void StringsReset(TQuellMemoStrings& list);
    void StringsAssigned(TQuellMemoStrings& list);
    void NewLineProp(TQuellMemoStrings& list, int i, TLineProp& prop);
    void AttachLists(TQuellMemoStrings* lines, TQuellUndoList* undo, TQuellMemoSource* source);
    void RestoreView(int curX, int curY, int leftCol, int topLine, int ssx, int ssy, int sex, int sey);
    void UpdateEnded();

protected:
    // Plain edit primitives: they change the text, keep line properties, caches and widths in step,
    // and record nothing.
    void rawInsert(int col, int line, const std::wstring& text, int& endCol, int& endLine);
    std::wstring rawDelete(int col1, int line1, int col2, int line2);
    std::wstring rangeText(int col1, int line1, int col2, int line2) const;
    void recordUndo(TUndo record);
    void putLineRecorded(int line, const std::wstring& text);
    void setCaretRaw(int x, int y);
    // Puts the caret after an edit: clamped to the text, the active line follows it and reports the
    // change once.
    void placeCaret(int x, int y);
    void collapseSelection();
    void invalidate();
    void doSelectionChange();
    void doStatusChange();
    void doChange();
    void selectionStep(bool extend);
    void markModified(int line);
    void ensureLine();
    void ensureFolding() const;
    void foldsChanged() { visibleMapValid_ = false; }
    void buildVisibleMap();
    int nextVisibleLine(int line);
    void caretOffFoldedLines();
    void dissolveRegionStart(int line);
    void dissolveRegionEnd(int line);
    void setLineCount(int line);
    void applyColumn(int c, bool force);
    bool hasCollapsed();
    void refreshHint();
    void scrollRows(int delta);
    int maxTopVisible();
    bool setCaretFromMouse(int x, int y, TMouseButton button, unsigned shift, bool press, std::wstring* url);
    bool caretInView() const;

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
    TColor colors_[3] = {0xFFFFFF, 0xFFFFFF, 0x800000};
    TColor borderColor_ = 0x808080;
    bool hideSelection_ = true;
    bool hiddenCaret_ = false;
    int rightMargin_ = 80;
    TColor rightMarginColor_ = 0xE2E2E2;
    bool showRightMargin_ = true;
    int hintDelay_ = 2500;
    MemoFont font_;

    int curX_ = 0, curY_ = 0, leftCol_ = 0, topLine_ = 0;
    int selStartX_ = 0, selStartY_ = 0, selEndX_ = 0, selEndY_ = 0, anchorX_ = 0, anchorY_ = 0;
    int activeLine_ = -1;
    bool changeNotification_ = true;
    bool foldingDirty_ = false;
    // Set by every key-down, cleared when Ctrl+Space starts auto-completion: the character that
    // follows without a key-down of its own is then not typed.
    bool keyDown_ = true;
    mutable bool foldingStale_ = false;  // regions to rebuild before the next folding query
    bool overwrite_ = false;
    int regionCount_ = 0;
    int collapsedCount_ = 0;
    std::array<int, 10> bookmarks_{};
    ScrollBarState vBar_, hBar_;
    int topLineDepth_ = 0;
    int scrollUpdateDepth_ = 0;
    // Visible lines while regions are collapsed: the line of every visible row.
    std::vector<int> visibleMap_;
    bool visibleMapValid_ = false;
    unsigned visibleMapGeneration_ = 0;

    // Mouse state (3.125) and hints (3.140).
    bool mouseSelecting_ = false;
    bool dragArmed_ = false;
    bool skipNextMove_ = false;
    bool dragStarted_ = false;
    bool handCursor_ = false;
    bool hintFollow_ = false;
    bool focused_ = false;
    HintZustand hint_;
    BlockSeite blockStart_, blockEnd_;
    std::wstring scrollHintText_;

    TWordWrap wordWrap_ = TWordWrap::wwNone;
    int wrapDepth_ = 0;
    TQuellMemoChecker* checker_ = nullptr;
    // Characters between a line and the next in character indexes: 0 before a wrap continuation,
    // else 2 (CR LF).
    int umbruchLaenge(int line) const { return IsWrapContinuation(line + 1) ? 0 : 2; }
    void wordEnded(wchar_t c);
    void wrapChanged();
    bool undoReplayWrapped(const TUndo& record, bool undo);
    void loaded();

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

// The find dialog's message: Format's "%s" takes the search text, "%%" stands for "%".
std::wstring NichtGefundenText(const std::wstring& message, const std::wstring& searchText);

}  // namespace tx::memo
