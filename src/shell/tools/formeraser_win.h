// The invisible, borderless, topmost window that makes the windows below a rectangle repaint it: shown
// over the rectangle and hidden again at once.
#pragma once

#include "ui/form_win.h"

namespace tx::shell {

class TformEraser : public ui::Form {
public:
    TformEraser();
    ~TformEraser() override;

    // Main thread: covers the rectangle for a moment without taking the activation.
    void Bereich(const RECT& bereich);

protected:
    void FormCreate() override;
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
};

}  // namespace tx::shell
