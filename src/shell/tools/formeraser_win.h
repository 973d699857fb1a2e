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

// The program makes its eraser on first use: until then the request to repaint a rectangle makes it (on the
// main thread; other threads hand the request to the main window), and the eraser made takes the requests
// itself from then on.
void EraserBeiBedarfEinrichten();
// Main thread: the set's eraser, made now if need be, covers the rectangle.
void EraserBereich(const RECT& bereich);

}  // namespace tx::shell
