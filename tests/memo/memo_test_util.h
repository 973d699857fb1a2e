#pragma once
#include <string>
#include <vector>

#include "memo/model/quell_memo.h"

namespace tx::memo {

// The time code that begins a command line.
inline const std::wstring kT = L"[0000000000]  ";

// A view port that counts repaint requests, hint changes and focus requests, and can be sized per
// test.
class ZaehlPort : public MemoViewPort {
public:
    int width = 400, height = 16 * 10 + 6, invalidates = 0, hintChanges = 0, focusRequests = 0;
    bool focused = false;
    int Width() const override { return width; }
    int Height() const override { return height; }
    void Invalidate() override { ++invalidates; }
    bool Focused() const override { return focused; }
    void TakeFocus() override {
        ++focusRequests;
        focused = true;
    }
    void HintChanged() override { ++hintChanges; }
};

inline std::wstring Text(const TQuellCustomMemo& m) { return m.Lines().GetText(); }

// Sets the memo's lines from a text whose lines are separated by '\n'.
inline void SetzeText(TQuellCustomMemo& m, const std::wstring& text) { m.Lines().SetText(text); }

// Plays a key script: plain characters are typed; <Name> presses a key, with prefixes C- (Ctrl),
// S- (Shift) and A- (Alt), e.g. "ab<Enter><S-Right><C-Y>".
void Tasten(TQuellCustomMemo& m, const std::wstring& script);

// The memo as the macro editor sets it up (macro mode, read-only off for editing tests).
void MakroModus(TQuellCustomMemo& m);

}  // namespace tx::memo
