#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tx::memo {

using TColor = std::uint32_t;  // COLORREF, $00BBGGRR
constexpr TColor clNone = 0x1FFFFFFF;
// System colours, as the platform's colour index below the flag byte.
constexpr TColor clSystemColor = 0xFF000000;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clInfoBk = clSystemColor | 24;
constexpr bool IstSystemfarbe(TColor c) { return (c & 0xFF000000) == clSystemColor; }

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

struct TCharStyle {
    TColor TextColor = 0x000000;
    TColor BkColor = 0xFFFFFF;
    unsigned Style = 0;
};

enum class TStyleType { stKeyword, stBracket, stSymbol };

struct TElementStyle {
    std::vector<std::wstring> KeyWords;  // kept sorted for the lookup
    TColor FontColor = 0x000000;
    unsigned FontStyle = 0;
    TColor BGColor = 0xFFFFFF;
    TStyleType StyleType = TStyleType::stKeyword;
    wchar_t BracketStart = 0;
    wchar_t BracketEnd = 0;
    std::wstring Symbols;
    std::wstring Info;

    void SortKeyWords();
    bool HasKeyWord(const std::wstring& word) const;
};

enum class TRegionType { rtOpen, rtClosed, rtFile, rtIgnore };

struct TRegionDefinition {
    std::wstring Identifier;
    std::wstring RegionStart;
    std::wstring RegionEnd;
    TRegionType RegionType = TRegionType::rtClosed;
    bool ShowComments = false;
};

// Setters of the region texts drop leading and trailing characters up to U+0020.
TRegionDefinition RegionDefinition(const std::wstring& identifier, const std::wstring& start, const std::wstring& end,
                                   TRegionType type);

struct THintParameter {
    TColor TextColor = 0x000000;
    TColor BkColor = clInfoBk;
    wchar_t HintCharStart = L'(';
    wchar_t HintCharEnd = L')';
    wchar_t HintCharDelimiter = L';';
    wchar_t HintCharWriteDelimiter = L',';
    std::vector<std::wstring> Parameters;
};

class TQuellCustomMemoStyler {
public:
    virtual ~TQuellCustomMemoStyler() = default;

    std::vector<TElementStyle> AllStyles;
    std::wstring LineComment;
    std::wstring MultiCommentLeft;
    std::wstring MultiCommentRight;
    TCharStyle CommentStyle{0xC0C0C0, 0xFFFFFF, fsItalic};
    TCharStyle NumberStyle{0x800000, 0xFFFFFF, fsBold};
    std::vector<std::wstring> AutoCompletion;
    THintParameter HintParameter;
    std::wstring NumberChars = L"+-.0123456789";
    std::wstring HexIdentifier;
    std::wstring BlockEnd;
    std::wstring BlockStart;
    std::wstring EscapeText;
    std::wstring Description;
    std::wstring StylerName;
    std::wstring Filter;
    std::wstring DefaultExtension;
    std::wstring Extensions;
    std::vector<TRegionDefinition> RegionDefinitions;

    // True for a symbol character of a symbol style or a bracket character of a bracket style.
    bool IsDelimiterChar(wchar_t c) const;
    // The symbols of every symbol style, in collection order.
    std::wstring DelimiterChars() const;
    wchar_t EscapeChar() const { return EscapeText.empty() ? 0 : EscapeText[0]; }
};

class TQuellPascalMemoStyler : public TQuellCustomMemoStyler {};

// Fills a styler with the configuration of the macro editor (or of the debugger, whose keyword list
// lacks "pause_fensterereignis"), with the block command's keyword and region already completed.
void MakroStylerEinrichten(TQuellCustomMemoStyler& styler, bool debugger);

}  // namespace tx::memo
