// Tokens of the syntax styler: URL pieces, the tokenizer, runs and the cached line-start states.
#include <algorithm>

#include "memo/model/quell_memo.h"
#include "common/deutsch.h"

namespace tx::memo {

namespace {
const std::wstring kUrlTrenner = L" \"',\u2039\u203A\u00AB\u00BB";
}

bool TQuellCustomMemo::IsURL(const std::wstring& text) const {
    const std::wstring s = common::AsciiKleinSchreiben(text);
    for (const wchar_t* p : {L"http://", L"mailto:", L"www.", L"https://", L"ftp://", L"nntp://"})
        if (s.rfind(p, 0) == 0) return true;
    return false;
}

std::vector<std::wstring> TQuellCustomMemo::SplitUrlPieces(const std::wstring& text) const {
    std::vector<std::wstring> pieces;
    if (!UrlAware) {
        pieces.push_back(text);
        return pieces;
    }
    TQuellCustomMemoStyler* st = CurrentStyler();
    const wchar_t esc = st ? st->EscapeChar() : 0;
    std::wstring cur;
    int kind = 0;  // 0 none, 1 plain, 2 delimiter
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (esc != 0 && c == esc) {
            cur.push_back(c);
            if (i + 1 < text.size()) cur.push_back(text[++i]);
            continue;
        }
        const bool delim = kUrlTrenner.find(c) != std::wstring::npos;
        if (!delim) {
            if (kind == 2 && !cur.empty()) {
                pieces.push_back(cur);
                cur.clear();
            }
            kind = 1;
        } else {
            if (kind == 1 && !cur.empty()) {
                pieces.push_back(cur);
                cur.clear();
            }
            kind = 2;
        }
        cur.push_back(c);
    }
    if (!cur.empty()) pieces.push_back(cur);
    return pieces;
}

bool TQuellCustomMemo::IsURLAtColumn(const std::wstring& text, int col) const {
    if (!UrlAware) return false;
    int start = 0;
    for (const auto& piece : SplitUrlPieces(text)) {
        const int end = start + static_cast<int>(piece.size());
        if (col >= start && col < end) return IsURL(piece);
        start = end;
    }
    return false;
}

namespace {

// The tokenizer of one piece. `emit` receives each token with the state it is coloured by; the
// per-token flags are cleared after every token. Painting and the line-start scan both run it, so
// the state carried to the next line is the same for both.
class Tokenizer {
public:
    Tokenizer(const TQuellCustomMemo& memo, const TQuellCustomMemoStyler* st, std::vector<StyleRun>* runs)
        : memo_(memo), st_(st), runs_(runs) {
        if (st_) {
            delims_ = st_->DelimiterChars();
            esc_ = st_->EscapeChar();
            numStart_ = common::AsciiGrossSchreiben(st_->NumberChars + st_->HexIdentifier);
            numChars_ = common::AsciiGrossSchreiben(st_->NumberChars) + L"E";
            hex_ = common::AsciiGrossSchreiben(st_->HexIdentifier);
        }
    }

    bool lineCommentSeen = false;

    void piece(const std::wstring& text, TTokenState& state, int col) {
        col_ = col;
        if (text.empty()) return;
        if (!st_ || !memo_.UseStyler() || (state.IsURL && memo_.UrlAware)) {
            emit(text, state);
            return;
        }
        const std::wstring& mcl = st_->MultiCommentLeft;
        const std::wstring& mcr = st_->MultiCommentRight;
        const std::wstring& lc = st_->LineComment;
        std::wstring t = text;
        std::size_t i = 0;
        bool cont = false, wordStart = true;
        auto at = [&](std::size_t pos, const std::wstring& d) {
            return !d.empty() && t.compare(pos, d.size(), d) == 0;
        };
        while (!t.empty() && i < t.size()) {
            if (!cont) wordStart = i == 0 || t[i] == L' ' || delims_.empty() || isDelim(t[i]);
            cont = false;
            if (!state.InBracket && !mcl.empty() && !mcr.empty()) {
                if (state.InComment) {
                    const std::size_t q = t.find(mcr, i);
                    if (q == std::wstring::npos) {
                        emit(t.substr(i), state);
                        return;
                    }
                    emit(t.substr(i, q + mcr.size() - i), state);
                    t.erase(0, q + mcr.size());
                    i = 0;
                    state.InComment = false;
                    if (t.empty()) return;
                } else if (at(i, mcl)) {
                    emitRaw(i);
                    t.erase(0, i + mcl.size());
                    i = 0;
                    state.InComment = true;
                    emit(mcl, state);
                    if (t.empty()) return;
                    cont = true;
                }
            }
            if (!cont && !state.InComment) {
                if (!state.InBracket) {
                    if (at(i, lc)) {
                        state.InComment = true;
                        emit(t.substr(i), state);
                        lineCommentSeen = true;
                        return;
                    }
                    state.BracketEnd = state.BracketStart = 0;
                    bool opened = false;
                    for (int k = 0; k < static_cast<int>(st_->AllStyles.size()); ++k) {
                        const auto& s = st_->AllStyles[k];
                        if (s.StyleType != TStyleType::stBracket) continue;
                        state.BracketEnd = s.BracketEnd;
                        state.BracketStart = s.BracketStart;
                        state.StyleIndex = k;
                        if (state.BracketEnd != 0 && t[i] == state.BracketStart) {
                            state.InBracket = true;
                            opened = true;
                            break;
                        }
                    }
                    if (opened) {
                        emit(std::wstring(1, t[i]), state);
                        t.erase(i, 1);
                        continue;
                    }
                } else if (state.BracketStart != 0) {
                    if (esc_ != 0 && t[i] == esc_) {
                        for (int k = 0; k < 2 && i < t.size(); ++k) {
                            emit(std::wstring(1, t[i]), state);
                            t.erase(i, 1);
                        }
                    } else if (t[i] == state.BracketEnd) {
                        emit(std::wstring(1, t[i]), state);
                        t.erase(i, 1);
                        state.InBracket = false;
                        wordStart = false;
                    } else {
                        emit(std::wstring(1, t[i]), state);
                        ++i;
                    }
                    if (i >= t.size()) {
                        if (state.InBracket && state.BracketEnd == L' ') {
                            state.InBracket = false;
                            state.BracketEnd = state.BracketStart = 0;
                        }
                        return;
                    }
                    cont = true;
                }
            }
            if (t.empty() || i >= t.size()) break;
            if (!cont) {
                for (int k = 0; k < static_cast<int>(st_->AllStyles.size()); ++k) {
                    const auto& s = st_->AllStyles[k];
                    if (s.StyleType == TStyleType::stSymbol && s.Symbols.find(t[i]) != std::wstring::npos) {
                        state.IsSymbol = true;
                        state.StyleIndex = k;
                        emit(std::wstring(1, t[i]), state);
                        t.erase(i, 1);
                        wordStart = true;
                        cont = true;
                        break;
                    }
                }
            }
            if (!cont && wordStart && numStart_.find(common::AsciiGrossBuchstabe(t[i])) != std::wstring::npos) {
                std::wstring allowed = numChars_;
                std::size_t j = i;
                if (!hex_.empty() && common::AsciiGrossSchreiben(t.substr(i, hex_.size())) == hex_) {
                    allowed += L"ABCDEF";
                    j = i + hex_.size();
                }
                const std::size_t scanStart = j;
                std::size_t firstDot = std::wstring::npos;
                while (j < t.size() && allowed.find(common::AsciiGrossBuchstabe(t[j])) != std::wstring::npos) {
                    if (t[j] == L'.') {
                        if (firstDot != std::wstring::npos) {
                            j = firstDot;
                            break;
                        }
                        firstDot = j;
                    }
                    ++j;
                }
                if (j > scanStart) {
                    state.IsSymbol = false;
                    state.IsNumber = true;
                    emit(t.substr(i, j - i), state);
                    t.erase(i, j - i);
                    wordStart = false;
                    cont = true;
                }
            }
            if (!cont && i < t.size()) {
                std::size_t j = i + 1;
                while (j < t.size() && t[j] != L' ' && t[j] != L';' && t[j] != L':' && !isDelim(t[j])) ++j;
                const std::wstring word = t.substr(i, j - i);
                if (wordStart) {
                    const std::wstring key = memo_.CaseSensitive() ? word : common::KleinSchreiben(word);
                    for (int k = 0; k < static_cast<int>(st_->AllStyles.size()); ++k) {
                        const auto& s = st_->AllStyles[k];
                        if (s.StyleType == TStyleType::stKeyword && s.HasKeyWord(key)) {
                            state.IsKeyword = true;
                            state.StyleIndex = k;
                            emit(word, state);
                            t.erase(i, j - i);
                            cont = true;
                            break;
                        }
                    }
                }
            }
            if (!cont && i < t.size()) {
                emit(std::wstring(1, t[i]), state);
                ++i;
            }
        }
    }

private:
    bool isDelim(wchar_t c) const { return delims_.find(c) != std::wstring::npos; }

    // Text before i was already emitted and is dropped; nothing to do but keep the column count.
    void emitRaw(std::size_t) {}

    void emit(const std::wstring& text, TTokenState& state) {
        if (runs_ && !text.empty()) {
            if (!runs_->empty() && runs_->back().State == state) {
                runs_->back().Text += text;
            } else {
                runs_->push_back(StyleRun{col_, text, state});
            }
        }
        col_ += static_cast<int>(text.size());
        state.IsNumber = state.IsKeyword = state.IsSymbol = state.IsURL = false;
    }

    const TQuellCustomMemo& memo_;
    const TQuellCustomMemoStyler* st_;
    std::vector<StyleRun>* runs_;
    std::wstring delims_, numStart_, numChars_, hex_;
    wchar_t esc_ = 0;
    int col_ = 0;
};

}  // namespace

namespace {
// One line through the tokenizer, piece by piece as it is painted; the state leaves the line as the
// next line starts with it.
void ZeileZerlegen(TQuellCustomMemo& memo, int line, TTokenState& state, std::vector<StyleRun>* runs) {
    const std::wstring& text = memo.Lines().Get(line);
    Tokenizer tok(memo, memo.CurrentStyler(), runs);
    if (memo.UrlAware) {
        int col = 0;
        for (const auto& p : memo.SplitUrlPieces(text)) {
            state.IsURL = memo.IsURL(p);
            tok.piece(p, state, col);
            col += static_cast<int>(p.size());
        }
    } else {
        tok.piece(text, state, 0);
    }
    state.IsURL = false;
    if (tok.lineCommentSeen) state.InComment = false;
}
}  // namespace

std::vector<StyleRun> TQuellCustomMemo::TokenizeLine(int line, TTokenState& state) {
    std::vector<StyleRun> runs;
    ZeileZerlegen(*this, line, state, &runs);
    return runs;
}

TTokenState TQuellCustomMemo::GetLineStartState(int line) {
    TQuellMemoStrings& lines = Lines();
    TTokenState state;
    if (line <= 0 || lines.Count() == 0) return state;
    line = std::min(line, lines.Count());
    int from = 0;
    for (int k = line - 1; k >= 0; --k) {
        TTokenState cached;
        if (lines.GetCachedState(k, cached)) {
            state = cached;
            from = k;
            break;
        }
    }
    for (int k = from; k < line; ++k) {
        if (k % 20 == 0) lines.SetCachedState(k, state);
        ZeileZerlegen(*this, k, state, nullptr);
    }
    if (line < lines.Count()) lines.SetCachedState(line, state);
    // Every state between `from` and `line` was just recomputed; caches there are valid again.
    for (int k = from + 1; k < line; ++k) {
        TLineProp* p = lines.Prop(k);
        if (p && p->CachedValid && k % 20 != 0) p->CachedValid = false;
    }
    lines.MarkStatesValidBelow(line + 1);
    return state;
}

TTokenState TQuellCustomMemo::ScanLineStartState(int line) {
    TTokenState state;
    const int n = std::min(line, Lines().Count());
    for (int k = 0; k < n; ++k) ZeileZerlegen(*this, k, state, nullptr);
    return state;
}

}  // namespace tx::memo
