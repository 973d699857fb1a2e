#pragma once
#include <cstdint>

namespace tx::memo {

// Running state of the tokenizer, carried from token to token and from line to line.
struct TTokenState {
    bool InComment = false;  // inside a multi-line comment, or a line comment up to its line end
    bool InBracket = false;  // inside a bracket pair of a bracket style
    bool IsNumber = false;   // the four per-token flags describe one token only
    bool IsKeyword = false;
    bool IsSymbol = false;
    bool IsURL = false;
    wchar_t BracketEnd = 0;
    wchar_t BracketStart = 0;
    std::int32_t StyleIndex = -1;

    bool operator==(const TTokenState&) const = default;
};

// What one line hands on to the next: only comments and brackets reach across a line end. The
// per-token flags, and outside a bracket its characters and style, describe the last token alone
// and are dropped.
inline TTokenState Weitergabe(TTokenState s) {
    s.IsNumber = s.IsKeyword = s.IsSymbol = s.IsURL = false;
    if (!s.InBracket) {
        s.BracketStart = s.BracketEnd = 0;
        s.StyleIndex = -1;
    }
    return s;
}

}  // namespace tx::memo
