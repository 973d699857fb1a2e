// Tokens of the syntax styler: URL pieces, the tokenizer, runs and the cached line-start states.
#include <algorithm>

#include "memo/model/quell_memo.h"
#include "common/deutsch.h"

namespace tx::memo {

namespace {
// The same eight characters are listed in IstUrlTrenner. Both sets must agree, or the state pass
// cuts a line at other places than SplitUrlPieces does.
const std::wstring kUrlTrenner = L" \"',\u2039\u203A\u00AB\u00BB";
}

// A known beginning is enough; what follows it is not checked. UrlAnfang in the state pass holds
// the same six beginnings and has to change together with this list.
bool TQuellCustomMemo::IsURL(const std::wstring& text) const {
    const std::wstring s = common::AsciiKleinSchreiben(text);
    for (const wchar_t* p : {L"http://", L"mailto:", L"www.", L"https://", L"ftp://", L"nntp://"})
        if (s.rfind(p, 0) == 0) return true;
    return false;
}

// Cuts the text where delimiters and other characters meet, so "a, b" gives "a", ", " and "b". No
// character is lost: the pieces joined together are the text again, and callers add up their sizes
// to get columns. An empty text gives no piece when UrlAware is set and one empty piece when it is
// not.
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
        // The escape character and the one after it stay in the current piece without changing its
        // kind, so an escaped quote does not cut the piece in two.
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

// Columns count from 0 and a piece covers its start but not its end, so a column at or behind the
// end of the line is on no URL.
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
    // Without runs only the state is carried forward and no text is stored. Without a styler each
    // piece passes through as a single token.
    Tokenizer(const TQuellCustomMemo& memo, const TQuellCustomMemoStyler* st, std::vector<StyleRun>* runs)
        : memo_(memo), st_(st), runs_(runs) {
        if (st_) {
            delims_ = st_->DelimiterChars();
            esc_ = st_->EscapeChar();
            numStart_ = common::AsciiGrossSchreiben(st_->NumberChars + st_->HexIdentifier);
            // E is added to the characters that continue a number but not to those that start one,
            // so an exponent can follow digits without a word beginning with E being taken for a
            // number, unless the styler lists E itself.
            numChars_ = common::AsciiGrossSchreiben(st_->NumberChars) + L"E";
            hex_ = common::AsciiGrossSchreiben(st_->HexIdentifier);
        }
    }

    // A line comment sets the same InComment as a block comment. This flag lasts for all pieces of
    // the line and tells ZeileZerlegen that the comment must not reach the next line.
    bool lineCommentSeen = false;

    // Works on a copy: a recognised token is mostly erased from t while i stays, and an ordinary
    // character is passed by raising i. The order of the tests decides what wins: comments, then
    // brackets, symbols, numbers and keywords. cont says that a round has already consumed its
    // token, so the later tests are skipped.
    void piece(const std::wstring& text, TTokenState& state, int col) {
        col_ = col;
        if (text.empty()) return;
        // A URL is emitted whole, so comment or bracket marks inside it do not change the state.
        // The double slash behind a scheme therefore starts no line comment.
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
            // After a round that set cont, the value chosen by that round stays. A number sets it
            // to false, so in "12if" the "if" is not looked up as a keyword; a symbol sets it to
            // true, so a keyword directly behind a symbol is found.
            if (!cont) wordStart = i == 0 || t[i] == L' ' || delims_.empty() || isDelim(t[i]);
            cont = false;
            if (!state.InBracket && !mcl.empty() && !mcr.empty()) {
                if (state.InComment) {
                    // If the end mark is not in this piece, the rest is comment and InComment
                    // stays set for the next piece or line.
                    const std::size_t q = t.find(mcr, i);
                    if (q == std::wstring::npos) {
                        emit(t.substr(i), state);
                        return;
                    }
                    // Emitted before InComment is cleared, so the end mark still gets the comment
                    // colour.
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
                    // The loop below writes the marks and index of each bracket style it tries,
                    // matching or not. Outside a bracket these fields therefore say nothing, and
                    // InBracket alone tells whether one is open.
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
                        // The escape character and its successor are consumed as a pair, so an
                        // escaped end mark does not close the bracket. At the end of the piece
                        // there may be only one of them left.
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
                        // A bracket that ends at a blank also ends with the piece, because the
                        // blank it waits for may not be there. Other brackets stay open and
                        // continue in the next piece or line.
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
                // Behind the hex identifier the letters A to F count as digits too. The identifier
                // alone is no number, since j then does not get past scanStart.
                if (!hex_.empty() && common::AsciiGrossSchreiben(t.substr(i, hex_.size())) == hex_) {
                    allowed += L"ABCDEF";
                    j = i + hex_.size();
                }
                const std::size_t scanStart = j;
                std::size_t firstDot = std::wstring::npos;
                while (j < t.size() && allowed.find(common::AsciiGrossBuchstabe(t[j])) != std::wstring::npos) {
                    if (t[j] == L'.') {
                        if (firstDot != std::wstring::npos) {
                            // A second dot cuts the number back to before the first one. If the
                            // styler lists the dot as a number character, "1..5" gives the number
                            // "1" and leaves "..5" to be scanned further.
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
                // The search starts at i + 1, so the first character belongs to the word even when
                // it is a blank or delimiter itself.
                std::size_t j = i + 1;
                while (j < t.size() && t[j] != L' ' && t[j] != L';' && t[j] != L':' && !isDelim(t[j])) ++j;
                const std::wstring word = t.substr(i, j - i);
                if (wordStart) {
                    const std::wstring key = memo_.CaseSensitive() ? word : common::KleinSchreiben(word);
                    // The styles are asked in their order and the first one that knows the word
                    // gives the colour. Unless the memo is case-sensitive the word is looked up in
                    // lower case.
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
                // Only one character is taken, not the whole word, so a comment mark, bracket or
                // symbol in the middle of a word is still found in the next round. emit joins the
                // single characters again.
                emit(std::wstring(1, t[i]), state);
                ++i;
            }
        }
    }

private:
    bool isDelim(wchar_t c) const { return delims_.find(c) != std::wstring::npos; }

    // Text before i was already emitted and is dropped; nothing to do but keep the column count.
    void emitRaw(std::size_t) {}

    // The comparison with the last run comes before the flags are cleared, so neighbouring tokens
    // join only if they are coloured alike. The column advances even when no runs are collected.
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
    // Only a line comment is ended here; an open block comment or bracket goes on into the next
    // line.
    if (tok.lineCommentSeen) state.InComment = false;
}
}  // namespace

// The caller passes the state the line starts with and gets back the one after it, so successive
// lines can be tokenized with the same variable. An empty line gives no runs.
std::vector<StyleRun> TQuellCustomMemo::TokenizeLine(int line, TTokenState& state) {
    std::vector<StyleRun> runs;
    ZeileZerlegen(*this, line, state, &runs);
    return runs;
}

namespace {

bool IstUrlTrenner(wchar_t c) {
    switch (c) {
        case L' ':
        case L'"':
        case L'\'':
        case L',':
        case L'\u2039':
        case L'\u203A':
        case L'\u00AB':
        case L'\u00BB': return true;
        default: return false;
    }
}

// The state a line hands on, without cutting it into tokens: only comment and bracket marks can
// change it. Symbols, numbers and keywords swallow characters the tokenizer does not look at
// again; when none of those can hold a comment or bracket mark after its first character,
// stepping over them one character at a time finds the same marks. The pass is used only then.
class ZustandsPass {
public:
    // Reads the styler once and decides whether the quick scan may replace the tokenizer. The
    // result holds for the styler as it is now, so a pass must not be kept across a change of
    // styles.
    ZustandsPass(const TQuellCustomMemo& memo, const TQuellCustomMemoStyler* st) : memo_(memo), st_(st) {
        aktiv_ = st_ && memo_.UseStyler();
        if (!aktiv_) return;
        mcl_ = st_->MultiCommentLeft;
        mcr_ = st_->MultiCommentRight;
        lc_ = st_->LineComment;
        bloecke_ = !mcl_.empty() && !mcr_.empty();
        std::wstring marken;
        if (bloecke_) marken += mcl_[0];
        // The first character of each mark is sufficient: a mark that cannot begin inside a
        // swallowed token cannot be missed or found wrongly there.
        if (!lc_.empty()) marken += lc_[0];
        for (int k = 0; k < static_cast<int>(st_->AllStyles.size()); ++k) {
            const auto& el = st_->AllStyles[k];
            if (el.StyleType == TStyleType::stBracket && el.BracketEnd != 0) {
                klammern_.push_back(k);
                marken += el.BracketStart;
            }
        }
        // Numbers, and keywords in a memo that ignores case, are matched in either case, so a mark
        // has to be looked for in both.
        auto markeIn = [&](wchar_t c) {
            return marken.find(c) != std::wstring::npos ||
                   marken.find(common::GrossBuchstabe(c)) != std::wstring::npos ||
                   marken.find(common::KleinBuchstabe(c)) != std::wstring::npos;
        };
        // The quick scan knows no escape pairs, and anfang_ has room for eight bracket starts.
        // Beyond either limit the tokenizer does the work.
        schnell_ = st_->EscapeChar() == 0 && klammern_.size() <= 8;
        const std::wstring zahl = st_->NumberChars + st_->HexIdentifier + L"EeABCDEFabcdef";
        for (wchar_t c : zahl) schnell_ = schnell_ && !markeIn(c);
        for (const auto& el : st_->AllStyles) {
            if (el.StyleType != TStyleType::stKeyword) continue;
            // The first character is left out because the tokenizer tests it for comments and
            // brackets before it looks for a keyword. A later one is swallowed: if a quote opens a
            // bracket, a keyword with a quote inside would make the quick scan open one that the
            // tokenizer does not see.
            for (const auto& w : el.KeyWords)
                for (std::size_t i = 1; i < w.size() && schnell_; ++i) schnell_ = !markeIn(w[i]);
        }
        for (std::size_t k = 0; k < klammern_.size() && k < 8; ++k)
            anfang_[k] = st_->AllStyles[klammern_[k]].BracketStart;
    }

    // The state after line `line`, from the state before it.
    void Zeile(TQuellCustomMemo& memo, int line, TTokenState& state) const {
        if (!aktiv_) return;
        if (!schnell_) {
            ZeileZerlegen(memo, line, state, nullptr);
            // Weitergabe is applied on both ways, so that states compared or cached later have
            // been through the same step.
            state = Weitergabe(state);
            return;
        }
        const std::wstring& text = memo.Lines().Get(line);
        bool zeilenKommentar = false;
        const std::size_t n = text.size();
        const wchar_t* z = text.data();
        std::size_t a = 0;
        while (a < n) {
            std::size_t b = n;
            if (memo_.UrlAware) {
                const bool trenner = IstUrlTrenner(z[a]);
                b = a + 1;
                while (b < n && IstUrlTrenner(z[b]) == trenner) ++b;
                // The tokenizer emits a URL whole, so the scan has to step over it without looking
                // for marks.
                if (!trenner && UrlAnfang(std::wstring_view(z + a, b - a))) {
                    a = b;
                    continue;
                }
            }
            stueckScannen(std::wstring_view(z + a, b - a), state, zeilenKommentar);
            a = b;
        }
        if (zeilenKommentar) state.InComment = false;
        state = Weitergabe(state);
    }

private:
    static bool UrlAnfang(std::wstring_view s) {
        static constexpr std::wstring_view kAnfaenge[] = {L"http://",  L"mailto:", L"www.",
                                                          L"https://", L"ftp://",  L"nntp://"};
        if (s.size() < 4) return false;
        const wchar_t c = common::AsciiKleinBuchstabe(s[0]);
        if (c != L'h' && c != L'm' && c != L'w' && c != L'f' && c != L'n') return false;
        for (const std::wstring_view v : kAnfaenge) {
            if (s.size() < v.size() || v[0] != c) continue;
            bool gleich = true;
            for (std::size_t i = 1; i < v.size() && gleich; ++i) gleich = common::AsciiKleinBuchstabe(s[i]) == v[i];
            if (gleich) return true;
        }
        return false;
    }

    // Needs i below the size of t. Comparing the first character first avoids the longer
    // comparison at most positions, and a mark cut off by the end of t does not match.
    static bool Bei(std::wstring_view t, std::size_t i, const std::wstring& d) {
        return !d.empty() && t[i] == d[0] && t.substr(i, d.size()) == d;
    }

    // Follows the order of tests in Tokenizer::piece but moves i instead of erasing text. A change
    // to comments or brackets there has to be repeated here, or cached states and painted colours
    // drift apart.
    void stueckScannen(std::wstring_view t, TTokenState& state, bool& zeilenKommentar) const {
        const std::size_t n = t.size();
        std::size_t i = 0;
        // A line comment without block comments: nothing can end it before the line does.
        if (state.InComment && !bloecke_) return;
        while (i < n) {
            bool weiter = false;
            if (!state.InBracket && bloecke_) {
                if (state.InComment) {
                    const std::size_t q = t.find(mcr_, i);
                    if (q == std::wstring_view::npos) return;
                    // Scanning goes on in the same round with the character behind the end mark,
                    // which may itself start a line comment or bracket.
                    i = q + mcr_.size();
                    state.InComment = false;
                    if (i >= n) return;
                } else if (Bei(t, i, mcl_)) {
                    i += mcl_.size();
                    state.InComment = true;
                    if (i >= n) return;
                    weiter = true;
                }
            }
            if (!weiter && !state.InComment) {
                if (state.InBracket) {
                    // Inside a bracket only its end counts.
                    while (i < n && t[i] != state.BracketEnd) ++i;
                    if (i < n) {
                        state.InBracket = false;
                        ++i;
                        continue;
                    }
                    if (state.BracketEnd == L' ') {
                        state.InBracket = false;
                        state.BracketEnd = state.BracketStart = 0;
                    }
                    return;
                }
                if (Bei(t, i, lc_)) {
                    state.InComment = true;
                    zeilenKommentar = true;
                    return;
                }
                const wchar_t c = t[i];
                // The first matching style wins, as in the tokenizer, so two styles with the same
                // start character resolve alike.
                for (std::size_t k = 0; k < klammern_.size(); ++k) {
                    if (c != anfang_[k]) continue;
                    const auto& el = st_->AllStyles[klammern_[k]];
                    state.InBracket = true;
                    state.BracketStart = el.BracketStart;
                    state.BracketEnd = el.BracketEnd;
                    state.StyleIndex = klammern_[k];
                    break;
                }
                ++i;
                continue;
            }
            if (!weiter) ++i;
        }
    }

    const TQuellCustomMemo& memo_;
    const TQuellCustomMemoStyler* st_;
    bool aktiv_ = false, schnell_ = false, bloecke_ = false;
    std::wstring mcl_, mcr_, lc_;
    // Indices into AllStyles of the brackets that have an end mark. anfang_ holds their start
    // characters in the same order.
    std::vector<int> klammern_;
    wchar_t anfang_[8] = {};
};

}  // namespace

// Gives the state before the line, which is the state after all lines above it; the number of
// lines is allowed too and means the end of the text. States are cached at each 20th line passed
// and at the lines asked for. A dirty point means that cached states from there on may be out of
// date, so the walk starts above the first one and checks the old states as it goes down.
TTokenState TQuellCustomMemo::GetLineStartState(int line) {
    TQuellMemoStrings& lines = Lines();
    TTokenState state;
    if (line <= 0 || lines.Count() == 0) return state;
    line = std::min(line, lines.Count());
    const ZustandsPass pass(*this, CurrentStyler());
    // Start at the nearest state that is cached above every dirty point.
    int j = 0;
    for (int k = std::min(line, lines.FirstDirty() - 1); k > 0; --k) {
        TTokenState cached;
        if (lines.GetCachedState(k, cached)) {
            state = cached;
            j = k;
            break;
        }
    }
    const int start = j;
    bool abweichend = false;  // past a dirty point, the old chain not found again yet
    while (j < line) {
        if (j > start) {
            TTokenState alt;
            const bool hatAlt = lines.GetCachedState(j, alt);
            // Up to here the cached states held. The mark is taken away because the walk now
            // recomputes what follows, and abweichend remembers that the old states are in doubt.
            if (j == lines.FirstDirty()) {
                lines.RemoveDirty(j);
                abweichend = true;
            } else if (abweichend && hatAlt && alt == state) {
                // The old chain again: what is cached below here up to the next dirty point holds.
                abweichend = false;
                // An equal state means that the lines below lead to the same states as before, so
                // the walk may jump to the last cached line before the next dirty point or to the
                // target.
                int c = std::min(line, lines.FirstDirty() - 1);
                for (; c > j; --c)
                    if (lines.GetCachedState(c, alt)) break;
                if (c > j) {
                    state = alt;
                    j = c;
                    continue;
                }
            }
            // An old entry is replaced even between the 20-line steps, otherwise an outdated state
            // would remain once the dirty mark is gone.
            if (hatAlt || j % 20 == 0) lines.SetCachedState(j, state);
        } else if (j % 20 == 0) {
            lines.SetCachedState(j, state);
        }
        pass.Zeile(*this, j, state);
        ++j;
    }
    // For the end of the text there is no line to store a state at.
    if (line < lines.Count()) {
        if (line == lines.FirstDirty()) {
            lines.RemoveDirty(line);
            abweichend = true;
        }
        lines.SetCachedState(line, state);
        if (abweichend) lines.AddDirty(line + 1);
    }
    return state;
}

TTokenState TQuellCustomMemo::ScanLineStartState(int line) {
    TTokenState state;
    const int n = std::min(line, Lines().Count());
    for (int k = 0; k < n; ++k) {
        ZeileZerlegen(*this, k, state, nullptr);
        state = Weitergabe(state);
    }
    return state;
}

// Returns the address to open, or an empty text if there is none or if OnURLClick has taken it.
// The handler gets the piece as it stands in the line, without an added scheme.
std::wstring TQuellCustomMemo::OpenURLAtCaret(const std::wstring& lineText) {
    if (!UrlAware) return L"";
    int start = 0;
    for (const auto& piece : SplitUrlPieces(lineText)) {
        const int end = start + static_cast<int>(piece.size());
        if (curX_ >= start && curX_ < end) {
            if (!IsURL(piece)) return L"";
            if (OnURLClick) {
                OnURLClick(piece);
                return L"";
            }
            // A piece without its scheme is a web address, not a file.
            return common::AsciiKleinSchreiben(piece).rfind(L"www.", 0) == 0 ? L"http://" + piece : piece;
        }
        start = end;
    }
    return L"";
}

}  // namespace tx::memo
